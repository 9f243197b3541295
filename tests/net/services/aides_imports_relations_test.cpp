// The relation, meeting, course and relaxation helpers of the imports, on a product base made current with
// recording doubles of the services they call: each call is noted, then made on the in-memory table, or
// refused (raised) when the test asks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_heure.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/types_cours.h"
#include "net/services/aides_imports.h"
#include "net/services/support/doubles_relations_essai.h"

namespace nv {
namespace NV_FICHIER {

using test::N;
using test::TDoubleAide;
using test::TJournalAppels;
using test::TNonAttendu;
using test::TRelationProfMatiereEssai;
using test::TRelationProfNiveauEssai;
using G = TypeGenreRessource;

// Journal.Noter runs before the table is touched, so a refused call still appears in the journal
// while the table keeps its former content. The tests rely on this to tell a refusal from a call
// that was never made. The other service doubles below that write to a table keep the same order.
class TRelationMatiereEleveEssai : public TDoubleAide, public virtual TNonAttendu<IServiceRelationMatiereEleve> {
  NV_CLASSE(TRelationMatiereEleveEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  // The text holds subject, pupil, order and modality, in that order. The year kind goes only into
  // the created row, so a test that cares about it must read the table.
  void Creer(uint32_t AMatiere, uint32_t AEleve, uint32_t AOrdre, TypeGenreAnnee AGenre,
             TypeModaliteDElection AModalite, uint32_t& ANumeroCree) override {
    Journal.Noter("MatiereEleve.Creer " + N(AMatiere) + " " + N(AEleve) + " " + N(AOrdre) + " " +
                  N(static_cast<uint32_t>(AModalite)));
    TypeRelationMatiereEleve r;
    // InitialiserArticle comes first so that the fields not set below hold the table's own initial
    // values rather than whatever was on the stack.
    Base.FRelationMatiereEleve->InitialiserArticle(r);
    r.NumeroMatiere = AMatiere;
    r.NumeroEleve = AEleve;
    r.Ordre = AOrdre;
    r.GenreAnnee = AGenre;
    r.ModaliteDElection = AModalite;
    ANumeroCree = Base.FRelationMatiereEleve->CreerCS(r);
  }
  // Only the subject of the link is replaced: the row is read, changed and written back whole, so
  // its order, pupil and year stay as they were. The modality is neither noted nor stored.
  void ModifierMatiere(uint32_t ALien, uint32_t AMatiere, TypeModaliteDElection) override {
    Journal.Noter("MatiereEleve.ModifierMatiere " + N(ALien) + " " + N(AMatiere));
    TypeRelationMatiereEleve r = Base.FRelationMatiereEleve->Get(ALien);
    r.NumeroMatiere = AMatiere;
    Base.FRelationMatiereEleve->ModifierCS(ALien, r);
  }

 protected:
  // The double answers for its own service interface first and leaves any other identifier to the
  // base class. Each double must name its interface here as well as inherit it.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationMatiereEleve>(this, iid, obj) || TDoubleAide::ObtenirInterface(iid, obj);
  }
};

// Of the three methods, only the single deletion changes the table. The two others just note their
// arguments and return a null result, so the links seen by a test after them are the ones it set
// up itself.
class TRelationRessourceEleveEssai : public TDoubleAide, public virtual TNonAttendu<IServiceRelationRessourceEleve> {
  NV_CLASSE(TRelationRessourceEleveEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  // The three flags are written as digits without separators, in parameter order. "101" means
  // AParEleve true, ALiensAuto false and ADelegue true.
  void Supprimer(uint32_t ALien, bool AParEleve, bool ALiensAuto, bool ADelegue) override {
    Journal.Noter("RessourceEleve.Supprimer " + N(ALien) + " " + (AParEleve ? "1" : "0") + (ALiensAuto ? "1" : "0") +
                  (ADelegue ? "1" : "0"));
    Base.FRelationRessourceEleve->DetruireArticle(ALien);
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ALiens, bool AParEleve, bool ALiensAuto, bool ADelegue,
                                   TypeOptionOperationTableau) override {
    std::string liste;
    // A comma follows every number, the last included, and a space comes before the flags. Links 4
    // and 7 with flags false, true, true give "4,7, 011".
    for (uint32_t lien : ALiens) liste += N(lien) + ",";
    Journal.Noter("RessourceEleve.SupprimerTableau " + liste + " " + (AParEleve ? "1" : "0") +
                  (ALiensAuto ? "1" : "0") + (ADelegue ? "1" : "0"));
    return nullptr;
  }
  IPtr<IResultat> CreationRelationRessourceEleve(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource,
                                                 bool ADelegue) override {
    // The resource kind is left out of the text. The final digit is ADelegue.
    Journal.Noter("RessourceEleve.CreationRelationRessourceEleve " + N(AEleve) + " " + N(ARessource) + " " +
                  (ADelegue ? "1" : "0"));
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationRessourceEleve>(this, iid, obj) || TDoubleAide::ObtenirInterface(iid, obj);
  }
};

class TDisciplineEssai : public TDoubleAide, public virtual TNonAttendu<IServiceDiscipline> {
  NV_CLASSE(TDisciplineEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  // The discipline is stored as received and its new number handed back through ANumeroCree. The
  // text ends with the GEP discipline number, which shows what the new discipline was tied to.
  IPtr<IResultat> CreerSurModele(TypeDiscipline& ADiscipline, uint32_t& ANumeroCree) override {
    Journal.Noter("Discipline.CreerSurModele " + ADiscipline.Nom.VersChaine() + " " +
                  N(ADiscipline.NumeroDisciplineGEP));
    ANumeroCree = Base.FDiscipline->CreerCS(ADiscipline);
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceDiscipline>(this, iid, obj) || TDoubleAide::ObtenirInterface(iid, obj);
  }
};

// Creation and deletion are both really made on the table, so a test can check the outcome with
// the existence helper as well as through the journal.
class TAssouplissementEssai : public TDoubleAide,
                              public virtual TNonAttendu<IServiceRelationAssouplissementMatiereRessource> {
  NV_CLASSE(TAssouplissementEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  void Creer(TypeDiagnostic ADiagnostic, uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AMatiere,
             uint32_t& ANumeroCree) override {
    // The diagnostic and the resource kind are stored but not noted. The journal shows the
    // resource and the subject only.
    Journal.Noter("Assouplissement.Creer " + N(ARessource) + " " + N(AMatiere));
    TypeRelationAssouplissementMatiereRessource r;
    Base.FRelationAssouplissementMatiereRessource->InitialiserArticle(r);
    r.Diagnostic = ADiagnostic;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroMatiere = AMatiere;
    ANumeroCree = Base.FRelationAssouplissementMatiereRessource->CreerCS(r);
  }
  void Supprimer(uint32_t ARelation) override {
    Journal.Noter("Assouplissement.Supprimer " + N(ARelation));
    Base.FRelationAssouplissementMatiereRessource->DetruireArticle(ARelation);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationAssouplissementMatiereRessource>(this, iid, obj) ||
           TDoubleAide::ObtenirInterface(iid, obj);
  }
};

// One object stands for two services, the meeting and its guardian link, so their calls land in
// one journal in the order they were made. Both methods only note: the meeting and its link stay
// in place, which lets a test run the helper twice on the same link.
class TRencontresEssai : public TDoubleAide,
                         public virtual TNonAttendu<IServiceRencontre>,
                         public virtual TNonAttendu<IServiceRelationRencontreResponsable> {
  NV_CLASSE(TRencontresEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  void SupprimerOuDetacherResponsable(uint32_t ARencontre, uint32_t AResponsable) override {
    Journal.Noter("Rencontre.SupprimerOuDetacherResponsable " + N(ARencontre) + " " + N(AResponsable));
  }
  void ModifierResponsable(uint32_t ALien, uint32_t AResponsable) override {
    Journal.Noter("RencontreResponsable.ModifierResponsable " + N(ALien) + " " + N(AResponsable));
  }

 protected:
  // Both service interfaces have to be tried before the base class, since the object is registered
  // under each of them.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRencontre>(this, iid, obj) ||
           TrouverInterface<IServiceRelationRencontreResponsable>(this, iid, obj) ||
           TDoubleAide::ObtenirInterface(iid, obj);
  }
};

// Stands in for the timetable grid. It writes straight into the list of calls instead of going
// through Noter, so Journal.Echec has no part in its answers; Bloque alone decides them.
class TPlacementEssai : public IPlacementRencontres {
 public:
  explicit TPlacementEssai(TJournalAppels& AJournal) : Journal(AJournal) {}
  bool RessourceBloqueeSurRencontreCourante(TBaseXiZYV& ABase, uint32_t AResponsable) override {
    // The number noted is that of the current meeting, not of an argument. It thereby proves that
    // the caller made the right meeting current before asking.
    Journal.Appels.push_back("Bloque? " + N(ABase.FRencontre->NumArticleCourant()) + " " + N(AResponsable));
    return Bloque;
  }
  void RetirerRencontreCouranteDeLaGrille(TBaseXiZYV& ABase) override {
    Journal.Appels.push_back("Retirer " + N(ABase.FRencontre->NumArticleCourant()));
  }
  // Held by reference and shared with the service doubles, so that the order between grid calls
  // and service calls can be compared in a single list.
  TJournalAppels& Journal;
  bool Bloque = false;
};

// Common ground for the tests: a base with its proxies pointed at the doubles, plus one pupil, one
// teacher and one level. The helpers are free functions that receive neither base nor service, so
// everything they reach has to be put in place here before the test body runs.
class AidesImportsRelations : public ::testing::Test, public test::TBaseAvecProxiesEssai {
 protected:
  void SetUp() override {
    Proxy<IServiceRelationMatiereEleve>(&MatiereEleve);
    Proxy<IServiceRelationProfNiveau>(&ProfNiveau);
    Proxy<IServiceRelationRessourceEleve>(&RessourceEleve);
    Proxy<IServiceRelationAssouplissementMatiereRessource>(&Assouplissements);
    Proxy<IServiceRelationProfMatiere>(&ProfMatiere);
    Proxy<IServiceDiscipline>(&Disciplines);
    // The same double is registered twice. Each cast selects the base subobject for that
    // interface, as the two lie at different places within the object.
    Proxy<IServiceRencontre>(static_cast<IServiceRencontre*>(&Rencontres));
    Proxy<IServiceRelationRencontreResponsable>(static_cast<IServiceRelationRencontreResponsable*>(&Rencontres));
    Eleve = Base.Article(*Base->FEleve, [](TypeEleve&) {});
    Prof = Base.Article(*Base->FProfesseur, [](TypeProfesseur&) {});
    Niveau = Base.Article(*Base->FNiveau, [](TypeNiveau& n) { n.Libelle = "6E"; });
  }
  // The code serves as label too, so a test needs a different code for each subject it wants to
  // tell apart.
  uint32_t Matiere(const char* ACode) {
    return Base.Article(*Base->FMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
    });
  }
  // Adds a link for the fixture's pupil in the current year directly in the table. It bypasses the
  // service, so preparing data leaves no trace in the journal.
  uint32_t LienMatiere(uint32_t AMatiere, uint32_t AOrdre) {
    return Base.Article(*Base->FRelationMatiereEleve, [&](TypeRelationMatiereEleve& r) {
      r.NumeroMatiere = AMatiere;
      r.NumeroEleve = Eleve;
      r.Ordre = AOrdre;
      r.GenreAnnee = TypeGenreAnnee::IA_EnCours;
    });
  }

 public:
  // Declared before the doubles because each of them is built with a reference to it, and members
  // are constructed in order of declaration.
  TJournalAppels Journal;
  TRelationMatiereEleveEssai MatiereEleve{Journal, *Base.B};
  TRelationProfNiveauEssai ProfNiveau{Journal, *Base.B};
  TRelationRessourceEleveEssai RessourceEleve{Journal, *Base.B};
  TAssouplissementEssai Assouplissements{Journal, *Base.B};
  TRelationProfMatiereEssai ProfMatiere{Journal, *Base.B};
  TDisciplineEssai Disciplines{Journal, *Base.B};
  TRencontresEssai Rencontres{Journal, *Base.B};
  uint32_t Eleve = 0, Prof = 0, Niveau = 0;
};

// Only class and class-part links are deleted; the current articles are put back.
TEST_F(AidesImportsRelations, SupprimerRelationRessourceEleveSiExistante) {
  // The pupil joins only the first class. The second gives a class number that exists but has no
  // link with the pupil.
  const uint32_t classe = Base.Classe();
  const uint32_t autreClasse = Base.Classe();
  Base.Membre(G::Classe, classe, Eleve);
  const uint32_t lien = Base->FRelationRessourceEleve->NumeroArticleDeGenreRessourceEtEleve(G::Classe, classe, Eleve);
  ASSERT_NE(lien, 0u);
  // The number is that of a class really linked to the pupil, but the kind says group, so the kind
  // alone must stop the deletion. The next call has the right kind and no link to find.
  SupprimerRelationRessourceEleveSiExistante(G::Groupe, classe, Eleve, true);
  SupprimerRelationRessourceEleveSiExistante(G::Classe, autreClasse, Eleve, true);
  EXPECT_TRUE(Journal.Appels.empty());
  // The current class and pupil are set to values other than those of the coming call, otherwise
  // the checks that they are put back would pass even if the helper moved them.
  Base->FClasse->AccederParNumero(autreClasse);
  Base->FEleve->AccederParNumero(0);
  SupprimerRelationRessourceEleveSiExistante(G::Classe, classe, Eleve, true);
  // The digits read AParEleve true, ALiensAuto false, ADelegue true.
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"RessourceEleve.Supprimer " + N(lien) + " 101"}));
  EXPECT_EQ(Base->FClasse->NumArticleCourant(), autreClasse);
  EXPECT_EQ(Base->FEleve->NumArticleCourant(), 0u);
}

// The class links of the current pupil in one array call; none, no call.
TEST_F(AidesImportsRelations, SupprimerClassesDeEleveCourant) {
  const uint32_t c1 = Base.Classe(), c2 = Base.Classe();
  Base->FEleve->AccederParNumero(Eleve);
  // The pupil has no class yet, so the helper must not send an empty list to the service.
  SupprimerClassesDeEleveCourant(true, false);
  EXPECT_TRUE(Journal.Appels.empty());
  // The pupil is put in two classes and in a part of one of them. The part's link must not be in
  // the list: only l1 and l2 are expected.
  Base.Membre(G::Classe, c2, Eleve);
  Base.Membre(G::Classe, c1, Eleve);
  Base.Membre(G::PartieDivision, Base.Partie(c1), Eleve);
  auto& liens = *Base->FRelationRessourceEleve;
  const uint32_t l1 = liens.NumeroArticleDeGenreRessourceEtEleve(G::Classe, c1, Eleve);
  const uint32_t l2 = liens.NumeroArticleDeGenreRessourceEtEleve(G::Classe, c2, Eleve);
  SupprimerClassesDeEleveCourant(false, true);
  ASSERT_EQ(Journal.Appels.size(), 1u);
  const std::string a = "RessourceEleve.SupprimerTableau ";
  // Both orders of the two links are accepted, since only the content of the list matters. The
  // flags "011" are AParEleve false, ALiensAuto true, ADelegue true.
  EXPECT_TRUE(Journal.Appels[0] == a + N(l1) + "," + N(l2) + ", 011" ||
              Journal.Appels[0] == a + N(l2) + "," + N(l1) + ", 011")
      << Journal.Appels[0];
}

// The parts of the list that belong to the pupil's class; a refusal sets the flag, the others still go.
TEST_F(AidesImportsRelations, PartiesDeSaClasse) {
  const uint32_t classe = Base.Classe(), autre = Base.Classe();
  // The foreign part sits between the two parts of the class, so the helper has to skip it and
  // carry on rather than stop there.
  const uint32_t p1 = Base.Partie(classe), pAutre = Base.Partie(autre), p2 = Base.Partie(classe);
  bool erreur = false;
  // The structure keeps the address of the flag, not its value. A refusal is reported through
  // erreur, while the return value is false in all three calls of this test, whether or not links
  // were requested.
  TDonneesPartiesDeClasse donnees{{p1, pAutre, p2}, &erreur};
  Base->FEleve->AccederParNumero(Eleve);
  // The current pupil has no class at this point, so no part can be one of his class and nothing
  // is requested.
  EXPECT_FALSE(CreerRelationsEleveCourantAvecPartiesDeSaClasse(&donnees));
  EXPECT_TRUE(Journal.Appels.empty());
  Base.Membre(G::Classe, classe, Eleve);
  EXPECT_FALSE(CreerRelationsEleveCourantAvecPartiesDeSaClasse(&donnees));
  const std::string a = "RessourceEleve.CreationRelationRessourceEleve " + N(Eleve) + " ";
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{a + N(p1) + " 1", a + N(p2) + " 1"}));
  EXPECT_FALSE(erreur);
  Journal.Echec = true;
  EXPECT_FALSE(CreerRelationsEleveCourantAvecPartiesDeSaClasse(&donnees));
  EXPECT_TRUE(erreur);
  // Two calls from the accepted run and two from the refused one. The count of four shows that the
  // refusal of p1 did not prevent the attempt on p2.
  EXPECT_EQ(Journal.Appels.size(), 4u);
}

// The subjects associated with the GEP subjects of the teacher's GEP services, created once each.
TEST_F(AidesImportsRelations, ProfMatiereDepuisServicesGEP) {
  // Two paths lead from the teacher to a subject: "G1" to one he is not linked with, "G2" to one
  // he already has. Only the first may give rise to a creation.
  const uint32_t matiere = Matiere("MA"), dejaLiee = Matiere("MB");
  const uint32_t profGEP = Base.Article(*Base->FProfesseurGEP, [](TypeProfesseurGEP&) {});
  // The GEP services carry the number of the GEP teacher, so this relation is what lets the helper
  // go from the teacher to his services.
  Base.Article(*Base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
    r.NumeroProfesseur = Prof;
    r.NumeroProfesseurGEP = profGEP;
  });
  for (auto [m, code] : {std::pair<uint32_t, const char*>{matiere, "G1"}, {dejaLiee, "G2"}}) {
    // The lambda reads code through an explicit capture because, before C++20, a structured
    // binding cannot be captured by the plain default. The same holds for m just below.
    const uint32_t matiereGEP =
        Base.Article(*Base->FMatiereGEP, [&, &code = code](TypeMatiereGEP& g) { g.Code = code; });
    Base.Article(*Base->FRelationMatiereMatiereGEP, [&, &m = m](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = m;
      r.NumeroMatiereGEP = matiereGEP;
    });
    // Two services differ only by their group, 0 and 1, so the same GEP subject is met twice. The
    // second meeting must not request a second creation.
    for (int i = 0; i < 2; ++i)
      Base.Article(*Base->FServiceGEP, [&](TypeServiceGEP& s) {
        s.NumeroProfesseur = profGEP;
        s.NumeroMatiere = matiereGEP;
        s.NumeroGroupe = static_cast<uint32_t>(i);
      });
  }
  Base.Article(*Base->FRelationProfMatiere, [&](TypeRelationProfMatiere& r) {
    r.NumeroProf = Prof;
    r.NumeroMatiere = dejaLiee;
  });
  // Teacher 0 stands for no teacher: nothing is looked up or created.
  CreerRelationsProfMatiereDepuisServicesGEP(0);
  EXPECT_TRUE(Journal.Appels.empty());
  CreerRelationsProfMatiereDepuisServicesGEP(Prof);
  // Four services come down to one call: the two on "G1" merge, and the two on "G2" are dropped
  // because the teacher already has that subject.
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"ProfMatiere.Creer " + N(Prof) + " " + N(matiere) + " 0"}));
}

// Three outcomes are covered: a GEP discipline already tied to a discipline makes that one
// current, an unknown number changes nothing, and a known but free one leads to a creation.
TEST_F(AidesImportsRelations, DisciplineDeDisciplineGEP) {
  const uint32_t liee = Base.Article(*Base->FDisciplineGEP, [](TypeDisciplineGEP& d) { d.Nom = "LIEE"; });
  const uint32_t libre = Base.Article(*Base->FDisciplineGEP, [](TypeDisciplineGEP& d) { d.Nom = "LIBRE"; });
  const uint32_t discipline = Base.Article(*Base->FDiscipline, [&](TypeDiscipline& d) {
    d.Nom = "D1";
    d.NumeroDisciplineGEP = liee;
  });
  AccederOuCreerDisciplineDeDisciplineGEP(liee);
  EXPECT_EQ(Base->FDiscipline->NumArticleCourant(), discipline);
  // No GEP discipline bears this number. The discipline made current by the previous call must
  // stay current and nothing may be created from it.
  AccederOuCreerDisciplineDeDisciplineGEP(libre + 50);
  EXPECT_EQ(Base->FDiscipline->NumArticleCourant(), discipline);
  EXPECT_TRUE(Journal.Appels.empty());
  AccederOuCreerDisciplineDeDisciplineGEP(libre);
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"Discipline.CreerSurModele LIBRE " + N(libre)}));
  // The created discipline must also have become the current one, since callers of the helper go
  // on working with the current article.
  EXPECT_NE(Base->FDiscipline->NumArticleCourant(), discipline);
  EXPECT_EQ(Base->FDiscipline->ArticleCourant().NumeroDisciplineGEP, libre);
}

// The subject at an order: created there when the pupil has no subject from that order on, the later ones
// shifted otherwise; nothing beyond order 12.
TEST_F(AidesImportsRelations, AjouterMatiereAEleve) {
  // The steps build on each other: the links left by one call are the starting point of the next,
  // so their order cannot be changed freely.
  const uint32_t m1 = Matiere("M1"), m2 = Matiere("M2"), nouvelle = Matiere("NV");
  const auto sm = N(static_cast<uint32_t>(TypeModaliteDElection::SansModalite));
  EXPECT_FALSE(
      AjouterMatiereAEleve(nouvelle, Eleve, 13, TypeGenreAnnee::IA_EnCours, TypeModaliteDElection::SansModalite));
  EXPECT_TRUE(Journal.Appels.empty());
  // With no subject from order 5 on, the new one goes exactly there and orders 1 to 4 stay empty.
  // This link belongs to the previous year, so it plays no part in the current-year insertions
  // that follow.
  EXPECT_TRUE(
      AjouterMatiereAEleve(nouvelle, Eleve, 5, TypeGenreAnnee::IA_Precedente, TypeModaliteDElection::SansModalite));
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"MatiereEleve.Creer " + N(nouvelle) + " " + N(Eleve) + " 5 " + sm}));
  EXPECT_EQ(Base->FRelationMatiereEleve->ArticleCourant().Ordre, 5u);
  Journal.Appels.clear();
  const uint32_t l2 = LienMatiere(m1, 2), l3 = LienMatiere(m2, 3);
  EXPECT_TRUE(
      AjouterMatiereAEleve(nouvelle, Eleve, 2, TypeGenreAnnee::IA_EnCours, TypeModaliteDElection::SansModalite));
  // Before, order 2 holds M1 and order 3 holds M2. The links keep their orders and the subjects
  // move down: order 2 takes NV, order 3 takes M1, and M2, pushed off the end, gets a new link at
  // order 4.
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"MatiereEleve.ModifierMatiere " + N(l2) + " " + N(nouvelle),
                                                      "MatiereEleve.ModifierMatiere " + N(l3) + " " + N(m1),
                                                      "MatiereEleve.Creer " + N(m2) + " " + N(Eleve) + " 4 " + sm}));
  // A pupil whose last subject is at order 12 gets nothing more before it.
  Journal.Appels.clear();
  // The current year now has orders 2, 3, 4 and 12. The insertion at 3 is refused although 5 to 11
  // are free: the occupied order 12 is enough, and no link may have been altered before the
  // refusal.
  ASSERT_NE(LienMatiere(Matiere("M3"), 12), 0u);
  EXPECT_FALSE(
      AjouterMatiereAEleve(nouvelle, Eleve, 3, TypeGenreAnnee::IA_EnCours, TypeModaliteDElection::SansModalite));
  EXPECT_TRUE(Journal.Appels.empty());
}

// Each row prepares at most one link at order 3, calls the helper with order 3, then compares its
// answer, the call made and the order left in the table. The helper answers true only where a
// write was made.
TEST_F(AidesImportsRelations, AssurerRelationProfNiveau) {
  struct Cas {
    const char* Nom;
    int Existant;  // -1 none, 0 automatic, 1 manual
    bool NiveauExiste;
    bool Echec;
    bool Attendu;
    const char* Appel;  // "" none
    uint32_t OrdreApres;
  };
  // The last row shows that an automatic link is not simply given the requested order: the call
  // asks for 3, the link is already at 3, and it is set to 1. With the same order, a manual link
  // stays at 3 and the answer is false.
  const Cas cas[] = {
      {"niveau inexistant", -1, false, false, false, "", 0},
      {"aucun lien: créé à l'ordre demandé", -1, true, false, true, "ProfNiveau.Creer <prof> <niv> 3 0", 3},
      {"création refusée", -1, true, true, false, "ProfNiveau.Creer <prof> <niv> 3 0", 0},
      {"lien manuel laissé tel quel", 1, true, false, false, "", 3},
      {"lien automatique d'ordre 3 mis à 1", 0, true, false, true, "ProfNiveau.ModifierOrdre <lien> 1", 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The link table is emptied for each case, otherwise a link created by the previous row would
    // be taken for an existing one. The journal and its refusal flag are set anew for the same
    // reason.
    Base->FRelationProfNiveau->Vider();
    Journal.Appels.clear();
    Journal.Echec = c.Echec;
    uint32_t lien = 0;
    if (c.Existant >= 0)
      lien = Base.Article(*Base->FRelationProfNiveau, [&](TypeRelationProfNiveau& r) {
        r.NumeroProf = Prof;
        r.NumeroNiveau = Niveau;
        r.Ordre = 3;
        r.CreationManuelle = c.Existant == 1;
      });
    // Adding 50 gives a number without a level record, which the helper must detect before calling
    // the service.
    const uint32_t niveau = c.NiveauExiste ? Niveau : Niveau + 50;
    EXPECT_EQ(AssurerRelationProfNiveau(Prof, niveau, 3), c.Attendu);
    std::string appel = c.Appel;
    // Record numbers are known only at run time, so the table holds placeholders that are filled
    // in here. Each placeholder is replaced once, which suits texts where none occurs twice.
    for (auto [cle, valeur] : {std::pair<std::string, uint32_t>{"<prof>", Prof}, {"<niv>", Niveau}, {"<lien>", lien}})
      if (auto p = appel.find(cle); p != std::string::npos) appel.replace(p, cle.size(), N(valeur));
    EXPECT_EQ(Journal.Appels, appel.empty() ? std::vector<std::string>{} : std::vector<std::string>{appel});
    const uint32_t apres = Base->FRelationProfNiveau->NumeroArticleParProfEtNiveau(Prof, Niveau);
    // An order of 0 stands for the absence of a link. That is what a refused creation must leave,
    // even though its call is in the journal.
    EXPECT_EQ(apres ? Base->FRelationProfNiveau->Get(apres).Ordre : 0u, c.OrdreApres);
  }
}

// Two kinship rows are present, so finding the right one depends on the code and not on there
// being a single candidate. An unknown code answers false.
TEST_F(AidesImportsRelations, LienParenteParCodeSconet) {
  const uint32_t pere = Base.Article(*Base->FLienParente, [](TypeLienParente& l) {
    l.LibelleLong = "PERE";
    l.CodeSconet = "1";
  });
  Base.Article(*Base->FLienParente, [](TypeLienParente& l) {
    l.LibelleLong = "MERE";
    l.CodeSconet = "2";
  });
  EXPECT_TRUE(AccederLienParenteDeCodeSconet(TypeChaineCourte1("1")));
  EXPECT_EQ(Base->FLienParente->NumArticleCourant(), pere);
  EXPECT_FALSE(AccederLienParenteDeCodeSconet(TypeChaineCourte1("9")));
}

// --- meetings -----------------------------------------------------------------------------------------------

class AidesImportsRencontres : public AidesImportsRelations {
 protected:
  // The parent's set-up has to run first: it points the proxies at the doubles and creates the
  // pupil and teacher that every meeting below refers to.
  void SetUp() override {
    AidesImportsRelations::SetUp();
    Ancien = Base.Article(*Base->FResponsable, [](TypeResponsable& r) { r.Nom = "Ancien"; });
    Nouveau = Base.Article(*Base->FResponsable, [](TypeResponsable& r) { r.Nom = "Nouveau"; });
  }
  // A meeting of the pupil in a session of that day, with its guardian link made current.
  uint32_t LienRencontre(TDateTime AJour) {
    const uint32_t session = Base.Article(*Base->FSessionRencontre, [&](TypeSessionRencontre& s) {
      // The counter gives each session its own label, and further down each subject its own code,
      // so that several meetings can be prepared in one test.
      s.Libelle = "S" + N(++FSessions);
      s.Jour = AJour;
    });
    const uint32_t classe = Base.Classe();
    const uint32_t matiere = Matiere(("R" + N(FSessions)).c_str());
    // The member keeps the number of the latest meeting only. A test that prepares several must
    // make its checks before preparing the next.
    Rencontre = Base.Article(*Base->FRencontre, [&](TypeRencontre& r) {
      r.NumeroSessionRencontre = session;
      r.NumeroEleve = Eleve;
      r.NumeroClasse = classe;
      r.NumeroProfesseur = Prof;
      r.NumeroMatiere = matiere;
    });
    const uint32_t lien = Base.Article(*Base->FRelationRencontreResponsable, [&](TypeRelationRencontreResponsable& l) {
      l.NumeroRencontre = Rencontre;
      l.NumeroResponsable = Ancien;
    });
    EXPECT_NE(lien, 0u);
    // The replacement receives nothing but the new guardian's number. The link it works on is the
    // current one, so this step is part of its input.
    Base->FRelationRencontreResponsable->AccederParNumero(lien);
    return lien;
  }

 public:
  // Today is 15 June 2026, at a quarter past ten.
  const TDateTime Aujourdhui = EncoderDate(2026, 6, 15);
  TPlacementEssai Placement{Journal};
  // The clock is passed in so that the tests do not depend on the real date. It gives midnight
  // plus 10.25 / 24, about 0.43 of a day, while a session's day is at midnight: today's meetings
  // count only if whole days are compared. The lambda reads Aujourdhui, and the grid double is
  // given by address, so both are declared before it.
  TRemplacementResponsableRencontre Remplacement{[this] { return Aujourdhui + 10.25 / 24; }, &Placement};
  uint32_t Ancien = 0, Nouveau = 0, Rencontre = 0;

 private:
  uint32_t FSessions = 0;
};

// The limit is tested on either side and on the day itself, each time with a fresh meeting and
// link.
TEST_F(AidesImportsRencontres, SeulesLesRencontresDAujourdhuiEtApres) {
  struct Cas {
    const char* Nom;
    double Decalage;  // days from today
    bool Traitee;
  };
  const Cas cas[] = {{"hier", -1, false}, {"aujourd'hui", 0, true}, {"demain", 1, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Journal.Appels.clear();
    const uint32_t lien = LienRencontre(Aujourdhui + c.Decalage);
    uint32_t nouveau = Nouveau;
    // The answer is false whether the meeting was handled or passed over. Only the journal tells
    // the two apart.
    EXPECT_FALSE(Remplacement(&nouveau));
    // A meeting that counts gives the question to the grid, then the change of guardian. As Bloque
    // is false, no withdrawal comes between them.
    const std::vector<std::string> attendus{"Bloque? " + N(Rencontre) + " " + N(Nouveau),
                                            "RencontreResponsable.ModifierResponsable " + N(lien) + " " + N(Nouveau)};
    EXPECT_EQ(Journal.Appels, c.Traitee ? attendus : std::vector<std::string>{});
  }
}

TEST_F(AidesImportsRencontres, RemplacantBloqueOuRetraitDuResponsable) {
  const uint32_t lien = LienRencontre(Aujourdhui);
  // The current meeting is cleared although the link stays current. The helper must reach the
  // meeting through the link, and put this 0 back afterwards.
  Base->FRencontre->AccederParNumero(0);
  Placement.Bloque = true;
  uint32_t nouveau = Nouveau;
  EXPECT_FALSE(Remplacement(&nouveau));
  // The order matters: the meeting leaves the grid before the busy guardian is attached to it.
  // Being blocked does not prevent the replacement.
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"Bloque? " + N(Rencontre) + " " + N(Nouveau), "Retirer " + N(Rencontre),
                                      "RencontreResponsable.ModifierResponsable " + N(lien) + " " + N(Nouveau)}));
  EXPECT_EQ(Base->FRencontre->NumArticleCourant(), 0u);
  // A removal: the meeting's service detaches the guardian, when his record can be made current.
  Journal.Appels.clear();
  // A new number of 0 asks for a removal. The grid is not consulted, and the call names the
  // guardian found on the link, not a replacement.
  uint32_t aucun = 0;
  EXPECT_FALSE(Remplacement(&aucun));
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"Rencontre.SupprimerOuDetacherResponsable " + N(Rencontre) + " " + N(Ancien)}));
  Journal.Appels.clear();
  // The link still bears the number of the former guardian, but his record is gone, so no call is
  // made at all.
  Base->FResponsable->DetruireArticle(Ancien);
  EXPECT_FALSE(Remplacement(&aucun));
  EXPECT_TRUE(Journal.Appels.empty());
}

// The plain routine reads the local time; a meeting off the grid blocks nobody.
TEST_F(AidesImportsRencontres, RoutineALHeureLocale) {
  uint32_t nouveau = Nouveau;
  // The years 2000 and 2999 lie far enough on either side of the present for the result not to
  // depend on the day the test is run.
  LienRencontre(EncoderDate(2000, 1, 1));
  EXPECT_FALSE(RemplacerOuDetacherResponsableDeRencontre(&nouveau));
  EXPECT_TRUE(Journal.Appels.empty());
  const uint32_t lien = LienRencontre(EncoderDate(2999, 1, 1));
  EXPECT_FALSE(RemplacerOuDetacherResponsableDeRencontre(&nouveau));
  // The grid double of the fixture is not handed to this routine, so its question does not appear
  // in the journal even though the meeting is handled.
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"RencontreResponsable.ModifierResponsable " + N(lien) + " " + N(Nouveau)}));
}

// --- courses and relaxations ------------------------------------------------------------------------------------

TEST_F(AidesImportsRelations, Famille7AjouteeAuxCours) {
  // This course already has family 7 and one more, which makes it possible to check that adding is
  // without effect the second time and that other families are kept.
  const uint32_t dejaDans7 = Base.Article(*Base->FCours, [](TypeCours& c) {
    c.Familles.Inclure(7);
    c.Familles.Inclure(2);
  });
  const uint32_t sansFamille = Base.Cours();
  // Kept as a copy taken before the call, so that the comparison below covers every compared field
  // of the course and not just its families.
  const TypeCours avant = Base->FCours->Get(dejaDans7);
  AjouterFamille7AuxCours({dejaDans7, sansFamille});
  const TypeCours apres = Base->FCours->Get(dejaDans7);
  EXPECT_TRUE(Base->FCours->GetInfosChamps()->CompareContenus(&avant, &apres).empty());
  EXPECT_TRUE(Base->FCours->Get(sansFamille).Familles.Contient(7));
  EXPECT_FALSE(Base->FCours->Get(sansFamille).Familles.Contient(2));
  // Unlike the helpers above, which answer false or do nothing on an unknown number, this one
  // raises an exception when a course does not exist.
  EXPECT_THROW(AjouterFamille7AuxCours({sansFamille + 100}), EExceptionArticleInexistant);
  EXPECT_TRUE(Journal.Appels.empty());
}

TEST_F(AidesImportsRelations, DefinirRelationAssouplissement) {
  const uint32_t matiere = Matiere("MA");
  const uint32_t classe = Base.Classe();
  // The value only has to be the same throughout the test, as it is one of the four items that
  // identify a relation together with the kind, the resource and the subject.
  const auto diag = static_cast<TypeDiagnostic>(3);
  const uint32_t existante = Base.Article(*Base->FRelationAssouplissementMatiereRessource,
                                          [&](TypeRelationAssouplissementMatiereRessource& r) {
                                            r.Diagnostic = diag;
                                            r.GenreRessource = G::Classe;
                                            r.NumeroRessource = classe;
                                            r.NumeroMatiere = matiere;
                                          });
  // Created after the relation and without one of its own. The two classes give, with true and
  // false, the four combinations of present or absent and wanted or not.
  const uint32_t autreClasse = Base.Classe();
  // Present and wanted, absent and unwanted: true without any call.
  EXPECT_TRUE(DefinirRelationAssouplissementMatiereRessource(diag, G::Classe, classe, true, matiere));
  EXPECT_TRUE(DefinirRelationAssouplissementMatiereRessource(diag, G::Classe, autreClasse, false, matiere));
  EXPECT_TRUE(Journal.Appels.empty());
  EXPECT_TRUE(ExisteRelationAssouplissementMatiereRessource(diag, G::Classe, classe, matiere));
  EXPECT_FALSE(ExisteRelationAssouplissementMatiereRessource(diag, G::Classe, autreClasse, matiere));
  // Wanted and missing: created; present and unwanted: exactly that relation deleted; the current article
  // put back each time.
  Base->FRelationAssouplissementMatiereRessource->AccederParNumero(existante);
  EXPECT_TRUE(DefinirRelationAssouplissementMatiereRessource(diag, G::Classe, autreClasse, true, matiere));
  EXPECT_EQ(Base->FRelationAssouplissementMatiereRessource->NumArticleCourant(), existante);
  EXPECT_TRUE(DefinirRelationAssouplissementMatiereRessource(diag, G::Classe, classe, false, matiere));
  // The journal has exactly two entries for the four calls made so far, one for each combination
  // where the wanted state differed from the table. The deletion names the relation by its own
  // number, so the one just created for the other class is not concerned.
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"Assouplissement.Creer " + N(autreClasse) + " " + N(matiere),
                                                      "Assouplissement.Supprimer " + N(existante)}));
  EXPECT_FALSE(ExisteRelationAssouplissementMatiereRessource(diag, G::Classe, classe, matiere));
  Journal.Echec = true;
  // The relation of this class was deleted above, so the helper has to try a creation. The refusal
  // comes back as false and the exception does not reach the caller.
  EXPECT_FALSE(DefinirRelationAssouplissementMatiereRessource(diag, G::Classe, classe, true, matiere));
}

}  // namespace NV_FICHIER
}  // namespace nv
