// The GEP correspondences: the disciplines keep a link that still matches by name (case ignored), are
// relinked by name when the link is stale, or unlinked; the year's week count, changed at the start of a
// run, is put back when the run ends and when it throws. On a small current base with national tables of
// the test's own: the teachers (a link without GEP teacher resolved by its individual number then
// deleted, the name and first name, an individual number taken, the import modes that leave them, a link
// to a vanished GEP teacher), the divisions of classes and parts (an empty division name, a name declared
// by another class, a division left), the groups of several establishment bases (a match stands), the
// rooms and MEF, the alternations, the subjects, the service rows merged and numbered, the course passes
// (a course of two teachers never linked, a group linked by composition), a whole run with services, the
// wait window, the modality service whose failure is ignored, the election modality of a course from
// the subject-MEF relations of its classes' divisions.
#include "engine/domain/correspondances_gep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenetres_attente.h"
#include "core/extensions.h"
#include "core/textes_traduits.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/services_evs.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/echanges_gep_essai.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "model/params/parametres_configuration.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/services_parametres_zyv.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/services_annee_absences_essai.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

// The discipline service, writing the GEP link into the table as the service does.
class TServiceDisciplineEssai : public TObjetInterfacable,
                                public TEnregistreurServices,
                                public virtual TNonAttendu<IServiceDiscipline> {
  // The first argument names this class and the second the base that ObtenirInterface falls back
  // on.
  NV_CLASSE(TServiceDisciplineEssai, TObjetInterfacable)
 public:
  TServiceDisciplineEssai() : TObjetInterfacable(false) {}
  // The base was given a pointer to this object, so the registration has to end with it.
  ~TServiceDisciplineEssai() override { Desinscrire(); }
  // FBase must be set before the first service call, which reads and writes through it. It is null
  // until then.
  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    Inscrire(ABase, {{IServiceDiscipline::IID, static_cast<IServiceDiscipline*>(this)}});
  }
  // The discipline is read, changed and written back, so the code under test reads the new link
  // afterwards. When Entrer answers false the table is left alone. The result is null in both
  // cases.
  IPtr<IResultat> ModifierDisciplineGEP(uint32_t ANumero, uint32_t ANumeroGEP) override {
    if (Entrer("Discipline.ModifierDisciplineGEP " + std::to_string(ANumero) + " " + std::to_string(ANumeroGEP))) {
      TypeDiscipline d = FBase->FDiscipline->Get(ANumero);
      d.NumeroDisciplineGEP = ANumeroGEP;
      FBase->FDiscipline->ModifierArticle(ANumero, d);
    }
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceDiscipline>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXiZYV* FBase = nullptr;
};

// GEP exchanges whose weeks of the GEP constants are 36, set through the year service, and whose course
// splitting may raise.
class TEchangesSemainesEssai : public TEchangesGEPEssai {
 public:
  // The run dereferences this pointer when it applies the week count, so a test sets it before
  // starting.
  TBaseZyvEssai* Essai = nullptr;
  bool LeverAuFractionnement = false;
  // The inherited method is called first, then 36 is set through the year service of the base.
  // Going through the service puts the change in its list of calls, where the test can see it.
  void AppliquerNombreSemainesGEP() override {
    TEchangesGEPEssai::AppliquerNombreSemainesGEP();
    (*Essai)->GetService<IServiceParametresAnnee>()->ModifierNombreSemaines(36);
  }
  // The raise comes in the step that splits courses, at a point where the week count has already
  // been changed. That is what makes the restoration after an exception worth testing.
  TCardinalDynArray FractionnerCoursPourServices(bool AAvecSalles, bool AMulti) override {
    if (LeverAuFractionnement) throw std::runtime_error("fractionnement impossible");
    return TEchangesGEPEssai::FractionnerCoursPourServices(AAvecSalles, AMulti);
  }
};

struct TCorrespondancesEssai : ::testing::Test {
  TBaseZyvEssai B;
  // Disciplines and GEP disciplines draw their identifiers from this one counter, so no two
  // articles made by the helpers share one.
  uint32_t FIdent = 700;

  uint32_t DisciplineGEP(const char* ANom) {
    TypeDisciplineGEP d;
    B->FDisciplineGEP->InitialiserArticle(d);
    d.Ident = ++FIdent;
    d.Nom = ANom;
    return B->FDisciplineGEP->CreerArticle(d);
  }
  // AGEP is the article number of a GEP discipline, and 0 stands for no link. The link is stored
  // as given, even if the names differ, which is how the test makes a stale one.
  uint32_t Discipline(const char* ANom, uint32_t AGEP) {
    TypeDiscipline d;
    B->FDiscipline->InitialiserArticle(d);
    d.Ident = ++FIdent;
    d.Nom = ANom;
    d.NumeroDisciplineGEP = AGEP;
    return B->FDiscipline->CreerArticle(d);
  }
  uint32_t Lien(uint32_t ADiscipline) { return B->FDiscipline->Get(ADiscipline).NumeroDisciplineGEP; }
};

// Four disciplines cover the cases: link right, link wrong but name known, link wrong and name
// unknown, and no link. A link is judged by comparing the names on both sides, not by its mere
// presence.
TEST_F(TCorrespondancesEssai, DisciplinesKeepAMatchingLinkAndAreRelinkedByName) {
  const uint32_t maths = DisciplineGEP("MATHS"), lettres = DisciplineGEP("LETTR"), physique = DisciplineGEP("PHYS");
  const uint32_t garde = Discipline("maths", maths);      // same name, case ignored: kept
  const uint32_t perime = Discipline("LETTR", maths);     // stale: relinked by name
  const uint32_t absente = Discipline("HISTO", lettres);  // no GEP discipline of its name: 0
  const uint32_t nouvelle = Discipline("PHYS", 0);        // no link: found by name
  TServiceDisciplineEssai service;
  service.Enregistrer(&*B);

  CorrespondancesDisciplines(*B);
  EXPECT_EQ(Lien(garde), maths);
  EXPECT_EQ(Lien(perime), lettres);
  EXPECT_EQ(Lien(absente), 0u);
  EXPECT_EQ(Lien(nouvelle), physique);
  // The calls are those for the stale link, the one cleared to 0 and the new one. A fourth call
  // would mean that the right link had been rewritten for nothing.
  EXPECT_EQ(service.Appels.size(), 3u);  // nothing written for the link kept
}

// The run works with another number of weeks than the year's, so the year's own value has to come
// back on both ways out, the normal end and an exception.
TEST_F(TCorrespondancesEssai, TheYearsWeekCountIsPutBackAfterTheRunAndAfterAThrow) {
  TServicesAnneeAbsencesEssai annee;
  annee.Enregistrer(&*B);
  annee.ModifierNombreSemaines(40);
  // Setting 40 above was noted as a call too. Clearing the list leaves just the calls of the run
  // to compare.
  annee.Appels.clear();
  TEchangesSemainesEssai echanges;
  echanges.Essai = &B;

  // The second argument false leaves the services out of this run. The expected calls show the
  // order: 36 at the start, then the 40 that was there before.
  ExecuterCorrespondances(*B, false);
  EXPECT_EQ(B.Annee->NombreSemaines(), 40u);
  EXPECT_EQ(annee.Appels,
            (std::vector<std::string>{"Annee.ModifierNombreSemaines 36", "Annee.ModifierNombreSemaines 40"}));

  echanges.LeverAuFractionnement = true;
  // This run includes the services, since the splitting that raises belongs to them, and is
  // immediate, so no wait window is involved. The exception must reach the caller, and the count
  // must still be 40 afterwards.
  EXPECT_THROW(EtablirCorrespondances(*B, true, true), std::runtime_error);
  EXPECT_EQ(B.Annee->NombreSemaines(), 40u);
}

// --- On a current base ---

using G = TypeGenreRessource;

}  // namespace NV_FICHIER

namespace NV_FICHIER {

// A recording double of one service interface I, on the base it is registered with; the methods the
// runs call note a line and, unless the test said otherwise, write the change into the table.
template <class I>
class TDoubleService : public TObjetInterfacable, public TEnregistreurServices, public virtual TNonAttendu<I> {
 public:
  // A double is built without a base. Enregistrer has to be called before any service method,
  // because FBase stays null until then.
  TDoubleService() : TObjetInterfacable(false) {}
  ~TDoubleService() override { Desinscrire(); }
  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    // The interface is named by the template argument, so the doubles derived from this class need
    // no registration code of their own.
    Inscrire(ABase, {{I::IID, static_cast<I*>(this)}});
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
  // The article is copied, changed by the callback and stored again with ModifierArticle. Changing
  // the copy alone would leave the table as it was.
  template <class TTable, class F>
  void Ecrire(TTable* ATable, uint32_t ANumero, F AModifier) {
    auto article = ATable->Get(ANumero);
    AModifier(article);
    ATable->ModifierArticle(ANumero, article);
  }
  TBaseXiZYV* FBase = nullptr;
};

// The doubles below share one pattern: note the call as text, and write it into the table if
// Entrer agrees. The runs read back what they have just written, so a double that only noted the
// call would alter what the later steps find.
class TDoubleClasse : public TDoubleService<IServiceClasse> {
 public:
  void ModifierDivisionGEP(uint32_t AClasse, uint32_t ADivision) override {
    if (Entrer("Classe.ModifierDivisionGEP " + N(AClasse) + " " + N(ADivision)))
      Ecrire(FBase->FClasse, AClasse, [&](TypeClasse& c) { c.NumeroDivisionGEP = ADivision; });
  }
};
class TDoublePartie : public TDoubleService<IServicePartieDeClasse> {
 public:
  void ModifierDivisionGEP(uint32_t APartie, uint32_t ADivision) override {
    if (Entrer("Partie.ModifierDivisionGEP " + N(APartie) + " " + N(ADivision)))
      Ecrire(FBase->FPartieDeClasse, APartie, [&](TypePartieDeClasse& p) { p.NumeroDivisionGEP = ADivision; });
  }
};
// The group's GEP link is written as asked, including 0, which is how a run clears a link.
class TDoubleGroupe : public TDoubleService<IServiceGroupe> {
 public:
  void ModifierGEPGroupe(uint32_t AGroupe, uint32_t AGroupeGEP) override {
    if (Entrer("Groupe.ModifierGEPGroupe " + N(AGroupe) + " " + N(AGroupeGEP)))
      Ecrire(FBase->FGroupe, AGroupe, [&](TypeGroupe& g) { g.NumeroGroupeGEP = AGroupeGEP; });
  }
};
class TDoubleDivisionGEP : public TDoubleService<IServiceDivisionGEP> {
 public:
  void ModifierTraite(uint32_t ADivision, bool ATraite) override {
    if (Entrer("DivisionGEP.ModifierTraite " + N(ADivision) + " " + N(ATraite)))
      Ecrire(FBase->FDivisionGEP, ADivision, [&](TypeDivisionGEP& d) { d.Traite = ATraite; });
  }
  // A list of divisions gives one noted line that holds their number and not their numbers. Each
  // division of the list is then written separately.
  IPtr<IResultat> ModifierTraiteTableau(const TCardinalDynArray& ADivisions, bool ATraite,
                                        TypeOptionOperationTableau) override {
    if (Entrer("DivisionGEP.ModifierTraiteTableau " + N(static_cast<uint32_t>(ADivisions.size())) + " " + N(ATraite)))
      for (uint32_t d : ADivisions) Ecrire(FBase->FDivisionGEP, d, [&](TypeDivisionGEP& a) { a.Traite = ATraite; });
    return nullptr;
  }
};
class TDoubleGroupeGEP : public TDoubleService<IServiceGroupeGEP> {
 public:
  void ModifierTraite(uint32_t AGroupe, bool ATraite) override {
    if (Entrer("GroupeGEP.ModifierTraite " + N(AGroupe) + " " + N(ATraite)))
      Ecrire(FBase->FGroupeGEP, AGroupe, [&](TypeGroupeGEP& g) { g.Traite = ATraite; });
  }
};
// The two methods differ: the discipline is written to the table, whereas the civility is only
// noted. A test on the civility must therefore look at the calls and not at the teacher's article.
class TDoubleProfesseur : public TDoubleService<IServiceProfesseur> {
 public:
  void ModifierCivilite(uint32_t AProf, uint32_t ACivilite) override {
    Entrer("Professeur.ModifierCivilite " + N(AProf) + " " + N(ACivilite));
  }
  void ModifierDiscipline(uint32_t AProf, uint32_t ADiscipline) override {
    if (Entrer("Professeur.ModifierDiscipline " + N(AProf) + " " + N(ADiscipline)))
      Ecrire(FBase->FProfesseur, AProf, [&](TypeProfesseur& p) { p.NumeroDiscipline = ADiscipline; });
  }
};
class TDoubleProfesseurGEP : public TDoubleService<IServiceProfesseurGEP> {
 public:
  void ModifierTraite(uint32_t AProf, bool ATraite) override {
    if (Entrer("ProfesseurGEP.ModifierTraite " + N(AProf) + " " + N(ATraite)))
      Ecrire(FBase->FProfesseurGEP, AProf, [&](TypeProfesseurGEP& p) { p.Traite = ATraite; });
  }
};
class TDoubleLienProfesseur : public TDoubleService<IServiceRelationProfesseurProfesseurGEP> {
 public:
  // ACree is set to 0 first, so a creation that is not applied reports no article. The identifier
  // is 5000 plus the number of calls noted so far, which grows with each call and thus differs
  // between links as long as the list is not cleared.
  void Creer(uint32_t AProf, uint32_t AProfGEP, const std::string& AIndividu, uint32_t& ACree) override {
    ACree = 0;
    if (!Entrer("Lien.Creer " + N(AProf) + " " + N(AProfGEP) + " " + AIndividu)) return;
    TypeRelationProfesseurProfesseurGEP r;
    FBase->FRelationProfesseurProfesseurGEP->InitialiserArticle(r);
    r.Ident = 5000 + static_cast<uint32_t>(Appels.size());
    r.NumeroProfesseur = AProf;
    r.NumeroProfesseurGEP = AProfGEP;
    r.NumeroIndividuGEP = AIndividu;
    ACree = FBase->FRelationProfesseurProfesseurGEP->CreerArticle(r);
  }
  void Supprimer(uint32_t ALien) override {
    if (Entrer("Lien.Supprimer " + N(ALien))) FBase->FRelationProfesseurProfesseurGEP->DetruireArticle(ALien);
  }
  // Deleting a list is noted as one line with the number of links, unlike Supprimer, which notes
  // the link itself.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ALiens, TypeOptionOperationTableau) override {
    if (Entrer("Lien.SupprimerTableau " + N(static_cast<uint32_t>(ALiens.size()))))
      for (uint32_t l : ALiens) FBase->FRelationProfesseurProfesseurGEP->DetruireArticle(l);
    return nullptr;
  }
};
class TDoubleServiceGEP : public TDoubleService<IServiceServiceGEP> {
 public:
  void ModifierTraite(uint32_t AService, bool ATraite) override {
    if (Entrer("ServiceGEP.ModifierTraite " + N(AService) + " " + N(ATraite)))
      Ecrire(FBase->FServiceGEP, AService, [&](TypeServiceGEP& s) { s.Traite = ATraite; });
  }
};
// No relation is stored and ACree stays 0, so the tests check the link between a course and a GEP
// service by the line noted.
class TDoubleLienCours : public TDoubleService<IServiceRelationCoursServiceGEP> {
 public:
  void Creer(uint32_t ACours, uint32_t AService, uint32_t& ACree) override {
    ACree = 0;
    Entrer("LienCours.Creer " + N(ACours) + " " + N(AService));
  }
};
// The counter is written into the parameters as well as noted, so what follows in the run reads
// the new value.
class TDoubleParametresGEP : public TDoubleService<IServiceParametresGEP> {
 public:
  void ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) override {
    if (Entrer("ParametresGEP.ModifierNumeroServiceGEPAGenerer " + N(AValeur)))
      FBase->FParametresGEP->SetNumeroServiceGEPAGenerer(AValeur);
  }
};

// GEP exchanges whose composition test answers true for the pairs (group, GEP group) the test lists.
class TEchangesCompositionsEssai : public TEchangesGEPEssai {
 public:
  std::set<std::pair<uint32_t, uint32_t>> Correspondent;
  // The inherited method is called so that the request is noted, but its answer is dropped. The
  // pair is looked up in the set, where a group that is not listed does not correspond.
  bool GroupeCorrespondAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP) override {
    TEchangesGEPEssai::GroupeCorrespondAuGroupeGEP(AGroupe, AGroupeGEP);
    return Correspondent.count({AGroupe, AGroupeGEP}) != 0;
  }
};

// A current base of one establishment (made current) with every double registered.
class TCorrespondancesBase {
 public:
  // The establishment is made and chosen before anything else, since the helpers below attach
  // their articles to it. This body runs once the members are built, so the doubles exist when
  // they are registered.
  TCorrespondancesBase() {
    Etablissement = NouvelEtablissement();
    ChoisirEtablissementCourant(*B.B, Etablissement);
    Classes.Enregistrer(B.B);
    Parties.Enregistrer(B.B);
    Groupes.Enregistrer(B.B);
    DivisionsGEP.Enregistrer(B.B);
    GroupesGEP.Enregistrer(B.B);
    Profs.Enregistrer(B.B);
    ProfsGEP.Enregistrer(B.B);
    LiensProfs.Enregistrer(B.B);
    ServicesGEP.Enregistrer(B.B);
    LiensCours.Enregistrer(B.B);
    ParametresGEP.Enregistrer(B.B);
  }

  // The main establishment base first, then a secondary one (one base of each rank).
  uint32_t NouvelEtablissement() {
    // The rank depends on whether the table is empty: the constructor's call gets the main one and
    // a later call the secondary one. A third call would give a second base of secondary rank.
    const bool principal = B->FEtablissementBase->NombreArticles() == 0;
    return B.Article(*B->FEtablissementBase, [&](TypeEtablissementBase& e) {
      e.Rang = principal ? TypeRangEtablissement::Et_Principal : TypeRangEtablissement::Et_Secondaire;
    });
  }
  uint32_t Prof(const char* ANom, const char* APrenom) {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = ANom;
      p.Prenom = APrenom;
    });
  }
  // The GEP teacher is attached to the current establishment. A search by establishment and
  // individual number, as the tests do, needs both to match.
  uint32_t ProfGEP(const char* AIndividu, const char* ANom, const char* APrenom) {
    return B.Article(*B->FProfesseurGEP, [&](TypeProfesseurGEP& p) {
      p.NumeroIndividu = AIndividu;
      p.Nom = ANom;
      p.Prenom = APrenom;
      p.NumeroEtablissementBase = Etablissement;
    });
  }
  // AProfGEP may be 0 while AIndividu is filled. Such a link names a GEP teacher by individual
  // number without pointing to an article.
  uint32_t Lien(uint32_t AProf, uint32_t AProfGEP, const char* AIndividu) {
    return B.Article(*B->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
      r.NumeroProfesseur = AProf;
      r.NumeroProfesseurGEP = AProfGEP;
      r.NumeroIndividuGEP = AIndividu;
    });
  }
  // The individual numbers of the teacher's links, "-" for a link without GEP teacher, in link order.
  std::vector<std::string> LiensDe(uint32_t AProf) {
    std::vector<std::string> liens;
    for (uint32_t l : B->FRelationProfesseurProfesseurGEP->NumerosArticlesDeProfesseurNumero(AProf)) {
      const TypeRelationProfesseurProfesseurGEP r = B->FRelationProfesseurProfesseurGEP->Get(l);
      liens.push_back(r.NumeroProfesseurGEP == 0 ? "-" : r.NumeroIndividuGEP.VersChaine());
    }
    return liens;
  }
  // AEtablissement at 0 means the current establishment. APartie tells a division for class parts
  // from a division for whole classes, and the matching keeps the two apart.
  uint32_t Division(const char* ANom, bool APartie = false, uint32_t AEtablissement = 0) {
    return B.Article(*B->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = ANom;
      d.Partie = APartie;
      d.NumeroEtablissementBase = AEtablissement ? AEtablissement : Etablissement;
    });
  }
  // ANomDivision is the division name the class declares and ADivision the link it already has.
  // Both can be absent, and the tests combine them to get a class that is unlinked, linked or
  // wrongly linked.
  uint32_t Classe(const char* ANom, const char* ANomDivision = "", uint32_t ADivision = 0) {
    return B.Article(*B->FClasse, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NomDivisionGEP = ANomDivision;
      c.NumeroDivisionGEP = ADivision;
      c.NumeroEtablissement = Etablissement;
    });
  }
  // The part is made by the base's own helper, which takes no division name, so the name is added
  // in a second step.
  uint32_t Partie(uint32_t AClasse, const char* ANomDivision) {
    const uint32_t partie = B.Partie(AClasse);
    TypePartieDeClasse p = B->FPartieDeClasse->Get(partie);
    p.NomDivisionGEP = ANomDivision;
    B->FPartieDeClasse->ModifierArticle(partie, p);
    return partie;
  }
  uint32_t GroupeGEP(const char* ANom, uint32_t AEtablissement) {
    return B.Article(*B->FGroupeGEP, [&](TypeGroupeGEP& g) {
      g.Nom = ANom;
      g.NumeroEtablissementBase = AEtablissement;
    });
  }
  uint32_t DivisionDe(uint32_t AClasse) { return B->FClasse->Get(AClasse).NumeroDivisionGEP; }

  // The base is declared before the doubles. Members are destroyed in reverse order, so the
  // doubles undo their registration while the base still exists.
  TBaseZyvCourante B;
  uint32_t Etablissement = 0;
  TDoubleClasse Classes;
  TDoublePartie Parties;
  TDoubleGroupe Groupes;
  TDoubleDivisionGEP DivisionsGEP;
  TDoubleGroupeGEP GroupesGEP;
  TDoubleProfesseur Profs;
  TDoubleProfesseurGEP ProfsGEP;
  TDoubleLienProfesseur LiensProfs;
  TDoubleServiceGEP ServicesGEP;
  TDoubleLienCours LiensCours;
  TDoubleParametresGEP ParametresGEP;
};

// The teacher carries the name of GEP teacher 222. Ending with 111 can thus come only from a link,
// and ending with 222 only from the name. Each case starts from a new base, so no link passes from
// one to the next.
TEST(CorrespondancesProfesseurs, EachTeacherFindsItsGEPTeacherByLinkIndividualNumberOrName) {
  struct TCas {
    const char* Nom;
    const char* IndividuSansGEP;  // the individual number of a link without GEP teacher; "" for none
    bool NumeroPrisParUnAutre;    // another teacher is linked to the GEP teacher of the same name
    uint32_t ModeImport;
    std::vector<std::string> LiensAttendus;
    bool CiviliteModifiee;
  };
  const TCas cas[] = {
      {"the link's individual number wins over the name", "111", false, 0, {"111"}, false},
      {"a link to an unknown individual number falls back on the name, and goes", "999", false, 0, {"222"}, true},
      {"name and first name, the civility following", "", false, 0, {"222"}, true},
      {"an individual number taken by another teacher", "", true, 0, {}, false},
      {"mode 0x20 leaves the teachers", "111", false, 0x20, {"-"}, false},
      {"mode 0x90 leaves the teachers", "", false, 0x90, {}, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEchangesGEPEssai echanges;
    // The import mode is what the GEP exchanges will answer when the run asks for it. The two
    // non-zero modes leave the links exactly as they are.
    echanges.Reponses["ModeImportGEP"] = c.ModeImport;
    TCorrespondancesBase b;
    b.ProfGEP("111", "MARTIN", "Paul");
    b.ProfGEP("222", "DUPONT", "Jean");
    const uint32_t prof = b.Prof("DUPONT", "Jean");
    // The test is on the first character: an empty string means that the case starts with no link
    // at all.
    if (*c.IndividuSansGEP) b.Lien(prof, 0, c.IndividuSansGEP);
    uint32_t autre = 0;
    // Teacher 222 is linked to somebody else beforehand. The name still matches, but the
    // individual number is taken, so our teacher must end without a link and the other must keep
    // his.
    if (c.NumeroPrisParUnAutre) {
      autre = b.Prof("AUTRE", "Luc");
      b.Lien(autre, b.B->FProfesseurGEP->NumeroArticleDEtablissementEtNumeroIndividu(b.Etablissement, "222"), "222");
    }

    CorrespondancesProfesseurs(*b.B.B);
    // For the unknown number 999 the list holds "222" alone: the old link is gone and has not
    // stayed as a "-" next to the new one.
    EXPECT_EQ(b.LiensDe(prof), c.LiensAttendus);
    if (autre) {
      EXPECT_EQ(b.LiensDe(autre), std::vector<std::string>{"222"});
    }
    // The civility double stores nothing, so the calls are searched for its prefix. It is expected
    // in the two cases where the match came from the name.
    bool civilite = false;
    for (const std::string& appel : b.Profs.Appels) civilite |= appel.rfind("Professeur.ModifierCivilite", 0) == 0;
    EXPECT_EQ(civilite, c.CiviliteModifiee);
    // When a GEP teacher was found, he must be marked as treated. An empty list or "-" means that
    // there is no such teacher to look up.
    if (!c.LiensAttendus.empty() && c.LiensAttendus[0] != "-") {
      const uint32_t gep =
          b.B->FProfesseurGEP->NumeroArticleDEtablissementEtNumeroIndividu(b.Etablissement, c.LiensAttendus[0]);
      EXPECT_TRUE(b.B->FProfesseurGEP->Get(gep).Traite);
    }
  }
}

// The GEP teacher is removed after the link was made. The individual number and the name then lead
// nowhere either, so the link cannot be mended and is deleted, in a single call on a list of one.
TEST(CorrespondancesProfesseurs, ALinkToAGEPTeacherNoLongerThereIsDeleted) {
  TEchangesGEPEssai echanges;
  TCorrespondancesBase b;
  const uint32_t prof = b.Prof("DURAND", "Ana");
  const uint32_t gep = b.ProfGEP("333", "DURAND", "Ana");
  b.Lien(prof, gep, "333");
  b.B->FProfesseurGEP->DetruireArticle(gep);

  CorrespondancesProfesseurs(*b.B.B);
  EXPECT_TRUE(b.LiensDe(prof).empty());
  EXPECT_EQ(b.LiensProfs.Appels, std::vector<std::string>{"Lien.SupprimerTableau 1"});
}

// A class looks for a division by the name it declares or, if it declares none, by its own name. A
// name declared by one class is reserved for it, and divisions for parts stay out of the classes'
// reach.
TEST(CorrespondancesDivisions, ClassesAndPartsTakeTheirDivisionByDeclaredOrOwnName) {
  TEchangesGEPEssai echanges;
  TCorrespondancesBase b;
  // Four of the six divisions find a taker: 6A, 6B, 5-C and the part division 6A-G1. The return
  // value counts the other two.
  const uint32_t d6A = b.Division("6A"), d6B = b.Division("6B"), d5C = b.Division("5-C"), d2F = b.Division("2F");
  const uint32_t d6AG1 = b.Division("6A-G1", true), perimee = b.Division("ANCIENNE");
  const uint32_t c6A = b.Classe("6A");               // empty division name: its own name
  const uint32_t c6B = b.Classe("6B");               // its own name is declared by another class
  // This class is made after the one called 6B, so the result does not come from the order of
  // creation: the declared name wins over the earlier class's own name.
  const uint32_t declare = b.Classe("X", "6B");      // declares 6B
  const uint32_t c5C = b.Classe("5C", "5-C");        // a declared name
  // The class starts linked to a division of another name. No division is called 4D, so the old
  // link must be cleared and not kept for want of better.
  const uint32_t c4D = b.Classe("4D", "", perimee);  // nothing of its name: unlinked
  const uint32_t p1 = b.Partie(c6A, "6A-G1"), p2 = b.Partie(c6A, "");
  const uint32_t p3 = b.Partie(c6A, "6A");  // a class division is not a part's

  EXPECT_EQ(CorrespondancesDivisions(*b.B.B), 2u);  // 2F and ANCIENNE are left
  EXPECT_EQ(b.DivisionDe(c6A), d6A);
  EXPECT_EQ(b.DivisionDe(c6B), 0u);
  EXPECT_EQ(b.DivisionDe(declare), d6B);
  EXPECT_EQ(b.DivisionDe(c5C), d5C);
  EXPECT_EQ(b.DivisionDe(c4D), 0u);
  EXPECT_EQ(b.B->FPartieDeClasse->Get(p1).NumeroDivisionGEP, d6AG1);
  EXPECT_EQ(b.B->FPartieDeClasse->Get(p2).NumeroDivisionGEP, 0u);
  EXPECT_EQ(b.B->FPartieDeClasse->Get(p3).NumeroDivisionGEP, 0u);
  for (uint32_t d : {d6A, d6B, d5C}) EXPECT_TRUE(b.B->FDivisionGEP->Get(d).Traite) << d;
  EXPECT_FALSE(b.B->FDivisionGEP->Get(d2F).Traite);
}

// The first search fails, because the class declares a name that no division has. The division
// left over is then compared, without its leading space, with the class's own name. The class has
// no division, so it receives this one and none remains, hence 0.
TEST(CorrespondancesDivisions, ADivisionLeftGoesToTheClassOfItsTrimmedNameWithoutDivision) {
  TEchangesGEPEssai echanges;
  TCorrespondancesBase b;
  const uint32_t classe = b.Classe("3E", "AUTRE");  // declares a name that matches nothing
  const uint32_t division = b.Division(" 3E");

  EXPECT_EQ(CorrespondancesDivisions(*b.B.B), 0u);
  EXPECT_EQ(b.DivisionDe(classe), division);
  EXPECT_TRUE(b.B->FDivisionGEP->Get(division).Traite);
}

// The group's GEP name exists in two establishments, so two GEP groups are candidates and the
// composition decides. A later establishment that does not match must not undo an earlier match.
TEST(CorrespondanceGroupeCourant, AMatchOfOneEstablishmentBaseStandsWhateverTheOthersSay) {
  struct TCas {
    const char* Nom;
    bool Premier, Second;  // the composition matches the GEP group of that base
    int Attendu;           // 1, 2: that base's GEP group; 0: none
  };
  const TCas cas[] = {
      {"the first matches, the second not", true, false, 1},
      {"the second matches, the first not", false, true, 2},
      {"both match: the first", true, true, 1},
      {"none matches", false, false, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEchangesCompositionsEssai echanges;
    // Any non-zero answer means that an establishment takes part in the import, so both are
    // examined.
    echanges.Reponses["EtablissementParticipeAImport"] = 1;
    TCorrespondancesBase b;
    const uint32_t second = b.NouvelEtablissement();
    ASSERT_NE(second, 0u);
    const uint32_t g1 = b.GroupeGEP("LV2", b.Etablissement), g2 = b.GroupeGEP("LV2", second);
    // The two classes are linked to a division, but only the second declares its division's name.
    // This difference decides which link survives when no GEP group matches.
    const uint32_t sansNom = b.Classe("4A", "", b.Division("4A")), avecNom = b.Classe("4B", "4B", b.Division("4B"));
    const uint32_t groupe = b.B.Groupe();
    b.B.Composante(groupe, G::Classe, sansNom);
    b.B.Composante(groupe, G::Classe, avecNom);
    TypeGroupe g = b.B->FGroupe->Get(groupe);
    g.NomGroupeGEP = "LV2";
    // No GEP group has this number, so the final value cannot be a leftover: it is a group found
    // in this run, or 0.
    g.NumeroGroupeGEP = 9999;  // stale
    b.B->FGroupe->ModifierArticle(groupe, g);
    if (c.Premier) echanges.Correspondent.insert({groupe, g1});
    if (c.Second) echanges.Correspondent.insert({groupe, g2});
    // The links are noted before the run, since the run may rewrite them.
    const uint32_t divisionSansNom = b.DivisionDe(sansNom), divisionAvecNom = b.DivisionDe(avecNom);

    CorrespondancesGroupes(*b.B.B);
    // When both match, the expected group is that of the first establishment. When none does, the
    // stale 9999 must have become 0.
    const uint32_t attendu = c.Attendu == 1 ? g1 : (c.Attendu == 2 ? g2 : 0);
    EXPECT_EQ(b.B->FGroupe->Get(groupe).NumeroGroupeGEP, attendu);
    if (attendu != 0) {
      EXPECT_TRUE(b.B->FGroupeGEP->Get(attendu).Traite);
    }
    // A match writes the components' links again as they are; no match clears those without a name.
    EXPECT_EQ(b.DivisionDe(sansNom), attendu != 0 ? divisionSansNom : 0u);
    EXPECT_EQ(b.DivisionDe(avecNom), divisionAvecNom);
  }
}

// The service rows of the current base's table, made by hand.
class TLignesEssai {
 public:
  // The table is created for the given base and kept by reference, so rows added here are those
  // the routines under test read.
  explicit TLignesEssai(TBaseXiZYV& ABase) : Table(ServicesEVS(ABase).Creer()) {}
  // The four durations are 1, 2, 3 and 4 times ADuree. As they differ, a sum that went into the
  // wrong field would show.
  uint32_t Ligne(uint32_t AProf, uint32_t AMatiere, uint32_t AModalite, TypeGenreGroupe AGenre, uint32_t AGroupe,
                 double ADuree = 1) {
    TypeServiceEVS l;
    l.NumeroProfesseur = AProf;
    l.NumeroMatiere = AMatiere;
    l.NumeroModalite = AModalite;
    l.GenreGroupe = AGenre;
    l.NumeroGroupe = AGroupe;
    l.ModaliteDElection = TypeModaliteDElection::Sans;
    l.DureeEnseignementGroupe = TypeDuree::Create(ADuree);
    l.DureeEnseigneProfesseur = TypeDuree::Create(ADuree * 2);
    l.DureeProfesseurPonderee = TypeDuree::Create(ADuree * 3);
    l.DureeCoursPlaces = TypeDuree::Create(ADuree * 4);
    // The row is filled in the table's current article and then created, and its number is read
    // from the position the creation leaves. Another call on the table in between would break the
    // sequence.
    Table.ArticleCourant() = l;
    Table.CreerArticleCourant();
    return Table.NumArticleCourant();
  }
  TypeServiceEVS Get(uint32_t ALigne) { return Table.Get(ALigne); }
  TXiServiceEVS& Table;
};

// The last statement of the filling says that NumeroGroupe holds a division and not a GEP group.
// Without it the number alone would be ambiguous.
uint32_t ServiceGEP(TCorrespondancesBase& b, uint32_t AProfGEP, uint32_t AMatiere, uint32_t AModalite,
                    uint32_t ADivision, const char* AMatricule = "") {
  return b.B.Article(*b.B->FServiceGEP, [&](TypeServiceGEP& s) {
    s.NumeroEtablissement = b.Etablissement;
    s.NumeroProfesseur = AProfGEP;
    s.NumeroMatiere = AMatiere;
    s.NumeroModalite = AModalite;
    s.NumeroGroupe = ADivision;
    s.Matricule = AMatricule;
    s.ModaliteDElection = TypeModaliteDElection::Sans;
    DefinirDonneAUnGroupe(s, false);
  });
}

// The rows of service 7 differ in teacher and in group. They are merged all the same, which shows
// that the GEP service number alone decides.
TEST(FusionnerServicesEVS, RowsOfOneGEPServiceBecomeOneWithTheirDurationsAdded) {
  TCorrespondancesBase b;
  TLignesEssai lignes(*b.B.B);
  const uint32_t r1 = lignes.Ligne(1, 1, 1, TypeGenreGroupe::DivisionGEP, 1, 1);
  const uint32_t r2 = lignes.Ligne(1, 1, 1, TypeGenreGroupe::ClasseZyV, 2, 2);
  const uint32_t seule = lignes.Ligne(2, 1, 1, TypeGenreGroupe::ClasseZyV, 2, 5);
  const uint32_t r3 = lignes.Ligne(3, 1, 1, TypeGenreGroupe::ClasseZyV, 2, 0.5);
  const uint32_t sans1 = lignes.Ligne(4, 1, 1, TypeGenreGroupe::ClasseZyV, 2, 1);
  const uint32_t sans2 = lignes.Ligne(5, 1, 1, TypeGenreGroupe::ClasseZyV, 2, 1);
  // The GEP service is given by hand here, a step that the matching does in a real run. The last
  // two rows are left out on purpose and keep no service.
  for (auto [ligne, service] : {std::pair{r1, 7u}, {r2, 7u}, {r3, 7u}, {seule, 8u}}) {
    lignes.Table.AccederParNumero(ligne);
    lignes.Table.ArticleCourant().NumeroServiceGEP = service;
    lignes.Table.ModifierArticleCourant();
  }

  FusionnerServicesEVS(*b.B.B);
  // Six rows less the two absorbed leave four. The first row of the service receives the sums: 1 +
  // 2 + 0.5 = 3.5, then 7, 10.5 and 14 for the multiples 2, 3 and 4.
  EXPECT_EQ(lignes.Table.NombreArticles(), 4u);  // r2 and r3 merged into r1; rows without service stay
  const TypeServiceEVS fusion = lignes.Get(r1);
  EXPECT_EQ(fusion.DureeEnseignementGroupe, TypeDuree::Create(3.5));
  EXPECT_EQ(fusion.DureeEnseigneProfesseur, TypeDuree::Create(7));
  EXPECT_EQ(fusion.DureeProfesseurPonderee, TypeDuree::Create(10.5));
  EXPECT_EQ(fusion.DureeCoursPlaces, TypeDuree::Create(14));
  EXPECT_EQ(lignes.Get(seule).DureeEnseignementGroupe, TypeDuree::Create(5));
  // The two rows without service share that absence but are not one service, so they must not be
  // merged with each other.
  EXPECT_TRUE(lignes.Table.GetArticle(sans1) && lignes.Table.GetArticle(sans2));
}

// A row first looks for a GEP service equal in every part of the key, then for one that agrees
// without the teacher. A row that finds neither gets a generated number, each one higher than the
// last.
TEST(ApparierServicesEVS, RowsTakeTheExactThenLooseGEPServiceOrANumberCountingOnFromTheParameter) {
  struct TCas {
    const char* Nom;
    uint32_t Compteur;
    bool AvecServices, Multi;
    std::vector<uint32_t> Generes;  // per row, 0 for a row given a GEP service
  };
  const TCas cas[] = {
      {"no GEP service: every row numbered", 40, false, false, {41, 42, 43}},
      {"exact and loose matches", 40, true, false, {41, 0, 0}},
      {"multi-establishment: the counter from the matricules", 40, true, true, {1, 0, 0}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEchangesGEPEssai echanges;
    TCorrespondancesBase b;
    // With the counter at 40 and no GEP service the three rows receive 41, 42 and 43. When two
    // rows are matched, they use up no number and the first still gets 41.
    b.B->FParametresGEP->SetNumeroServiceGEPAGenerer(c.Compteur);
    TLignesEssai lignes(*b.B.B);
    const uint32_t d = b.Division("6A"), autreProf = b.ProfGEP("777", "X", "Y");
    b.Classe("6A", "", d);
    // The row has subject 5 and modality 1 like the exact service, but its group is a timetable
    // class. The kind of group is part of the comparison, so it is always numbered.
    const uint32_t r1 = lignes.Ligne(0, 5, 1, TypeGenreGroupe::ClasseZyV, 3);  // a timetable class: no match
    const uint32_t r2 = lignes.Ligne(0, 5, 1, TypeGenreGroupe::DivisionGEP, d);
    const uint32_t r3 = lignes.Ligne(0, 6, 1, TypeGenreGroupe::DivisionGEP, d);
    uint32_t exact = 0, lache = 0;
    if (c.AvecServices) {
      // The first service agrees with the second row in full, both having teacher 0. The other
      // differs from the third row by its teacher only, so it is reached by the loose search.
      exact = ServiceGEP(b, 0, 5, 1, d, "A12");
      lache = ServiceGEP(b, autreProf, 6, 1, d, "7");  // another teacher: only the loose key
    }

    ApparierServicesEVS(*b.B.B, c.Multi);
    const uint32_t rangees[] = {r1, r2, r3};
    // In the multi-establishment case the expected number is 1 and not 41: the parameter's 40 is
    // not the starting point there. Rows given a GEP service must show 0.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lignes.Get(rangees[i]).NumeroServiceGenere, c.Generes[i]) << i;
    if (c.AvecServices) {
      EXPECT_EQ(lignes.Get(r2).NumeroServiceGEP, exact);
      EXPECT_EQ(lignes.Get(r3).NumeroServiceGEP, lache);
      EXPECT_TRUE(b.B->FServiceGEP->Get(exact).Traite);
      EXPECT_TRUE(b.B->FServiceGEP->Get(lache).Traite);
    }
    // The matricules are read in the multi-establishment case only, and the same goes for the one
    // write of the parameter checked just below.
    const bool releve = std::find(echanges.Appels.begin(), echanges.Appels.end(),
                                  "ReleverNumeroServiceGEPAGenerer A12") != echanges.Appels.end();
    EXPECT_EQ(releve, c.Multi);
    EXPECT_EQ(b.ParametresGEP.Appels.size(), c.Multi ? 1u : 0u);
  }
}

// The row is found through the course, and the GEP service through the course's teacher, subject,
// modality and division. Each case changes one condition, so a failure points at the one that
// broke.
TEST(ApparierCoursDesClasses, OnlyACourseOfOneTeacherIsLinkedToItsTeachersGEPService) {
  struct TCas {
    const char* Nom;
    uint32_t Professeurs;
    const char* LibelleMatiere;  // the timetable subject's label (the GEP subject's is "Maths")
    bool Lie;
  };
  const TCas cas[] = {
      {"one teacher", 1, "Maths", true},
      {"two teachers: never linked", 2, "Maths", false},
      {"no subject of the GEP subject's code and label", 1, "Algebre", false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEchangesGEPEssai echanges;
    TCorrespondancesBase b;
    const uint32_t d = b.Division("6A");
    const uint32_t classe = b.Classe("6A", "", d);
    const uint32_t profGEP = b.ProfGEP("111", "DUPONT", "Jean");
    const uint32_t prof = b.Prof("DUPONT", "Jean");
    // The GEP service names the GEP teacher while the course names the timetable one. This link
    // lets the two be compared.
    b.Lien(prof, profGEP, "111");
    const uint32_t matiereGEP = b.B.Article(*b.B->FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = "MAT";
      m.Libelle = "Maths";
      m.NumeroEtablissementBase = b.Etablissement;
    });
    // Code and relation are the same in the three cases, and only the label varies. With "Algebre"
    // the relation still exists, yet the course is not linked, so the label counts.
    const uint32_t matiere = b.B.Article(*b.B->FMatiere, [&](TypeMatiere& m) {
      m.Code = "MAT";
      m.Libelle = c.LibelleMatiere;
    });
    b.B.Article(*b.B->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = matiere;
      r.NumeroMatiereGEP = matiereGEP;
    });
    const uint32_t cg = b.B.Article(*b.B->FModaliteGEP, [](TypeModaliteGEP& m) { m.Code = "CG"; });
    const uint32_t service = ServiceGEP(b, profGEP, matiereGEP, cg, d);

    TLignesEssai lignes(*b.B.B);
    // The row already agrees with the GEP service. What is left to establish is whether the course
    // allows the link.
    const uint32_t ligne = lignes.Ligne(prof, matiereGEP, cg, TypeGenreGroupe::DivisionGEP, d);
    const uint32_t cours = b.B.Cours();
    TypeCours article = b.B->FCours->Get(cours);
    article.StatutCours = TypeStatutCours::EnseignementNormal;
    article.NumeroMatiere = matiere;
    article.ModaliteDElection = TypeModaliteDElection::Sans;
    // The course points to its row by this number. Without it the result could not be written to a
    // row.
    article.NumeroServiceEVS = ligne;
    b.B->FCours->ModifierArticle(cours, article);
    b.B.Relation(cours, G::Classe, classe);
    b.B.Relation(cours, G::Professeur, prof);
    // The second teacher is added to a course that would match otherwise. With two teachers the
    // course is no longer one teacher's service.
    if (c.Professeurs == 2) b.B.Relation(cours, G::Professeur, b.Prof("MARTIN", "Paul"));

    ApparierCoursDesClasses(*b.B.B);
    // A link leaves three traces that must agree: the service in the row, the mark on the GEP
    // service and the relation asked for the course. Without a link none of them may appear.
    EXPECT_EQ(lignes.Get(ligne).NumeroServiceGEP, c.Lie ? service : 0u);
    EXPECT_EQ(b.B->FServiceGEP->Get(service).Traite, c.Lie);
    EXPECT_EQ(b.LiensCours.Appels, c.Lie ? std::vector<std::string>{"LienCours.Creer " + std::to_string(cours) + " " +
                                                                    std::to_string(service)}
                                         : std::vector<std::string>{});
  }
}

// The group has neither a GEP group nor a GEP name. It can be recognised only by comparing its
// composition with the group that the GEP service is given to.
TEST(ApparierCoursDesGroupes, AGroupWithoutGEPGroupIsLinkedToTheServicesGEPGroupOfItsComposition) {
  struct TCas {
    const char* Nom;
    bool Composition;  // the group's composition matches the service's GEP group
    bool Lie;
  };
  const TCas cas[] = {{"the composition matches", true, true}, {"it does not", false, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEchangesCompositionsEssai echanges;
    TCorrespondancesBase b;
    // The class is linked to a division but declares no division name, which is why its link is at
    // risk when the group finds no match.
    const uint32_t classe = b.Classe("6A", "", b.Division("6A"));
    const uint32_t groupe = b.B.Groupe();
    b.B.Composante(groupe, G::Classe, classe);
    const uint32_t groupeGEP = b.GroupeGEP("LV2", b.Etablissement);
    // The composition test is answered from this set. The single pair added makes the whole
    // difference between the two cases.
    if (c.Composition) echanges.Correspondent.insert({groupe, groupeGEP});
    const uint32_t profGEP = b.ProfGEP("111", "DUPONT", "Jean");
    const uint32_t prof = b.Prof("DUPONT", "Jean");
    b.Lien(prof, profGEP, "111");
    const uint32_t matiereGEP = b.B.Article(*b.B->FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = "ESP";
      m.Libelle = "Espagnol";
      m.NumeroEtablissementBase = b.Etablissement;
    });
    const uint32_t matiere = b.B.Article(*b.B->FMatiere, [&](TypeMatiere& m) {
      m.Code = "ESP";
      m.Libelle = "Espagnol";
    });
    b.B.Article(*b.B->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = matiere;
      r.NumeroMatiereGEP = matiereGEP;
    });
    const uint32_t cg = b.B.Article(*b.B->FModaliteGEP, [](TypeModaliteGEP& m) { m.Code = "CG"; });
    // This service is given to a GEP group, so it is written out here: the shared helper always
    // marks its number as a division.
    const uint32_t service = b.B.Article(*b.B->FServiceGEP, [&](TypeServiceGEP& s) {
      s.NumeroEtablissement = b.Etablissement;
      s.NumeroProfesseur = profGEP;
      s.NumeroMatiere = matiereGEP;
      s.NumeroModalite = cg;
      s.NumeroGroupe = groupeGEP;
      s.ModaliteDElection = TypeModaliteDElection::Sans;
      DefinirDonneAUnGroupe(s, true);
    });
    TLignesEssai lignes(*b.B.B);
    // The row refers to the timetable group and the service to the GEP group. They can be brought
    // together only once the group has been linked.
    const uint32_t ligne = lignes.Ligne(prof, matiereGEP, cg, TypeGenreGroupe::GroupeZyV, groupe);
    const uint32_t cours = b.B.Cours();
    TypeCours article = b.B->FCours->Get(cours);
    article.StatutCours = TypeStatutCours::EnseignementNormal;
    article.NumeroMatiere = matiere;
    article.ModaliteDElection = TypeModaliteDElection::Sans;
    article.NumeroServiceEVS = ligne;
    b.B->FCours->ModifierArticle(cours, article);
    // The course has relations with the class, the group and one teacher. The group is what makes
    // it a group course although the class is present.
    b.B.Relation(cours, G::Classe, classe);
    b.B.Relation(cours, G::Groupe, groupe);
    b.B.Relation(cours, G::Professeur, prof);

    ApparierCoursDesGroupes(*b.B.B);
    // The group's link, the mark on the GEP group and the row's service come together: the group
    // is linked first, and the row then finds the service through it.
    EXPECT_EQ(b.B->FGroupe->Get(groupe).NumeroGroupeGEP, c.Lie ? groupeGEP : 0u);
    EXPECT_EQ(b.B->FGroupeGEP->Get(groupeGEP).Traite, c.Lie);
    EXPECT_EQ(lignes.Get(ligne).NumeroServiceGEP, c.Lie ? service : 0u);
    // Without a match the class of the group, declaring no division name, loses its division.
    EXPECT_EQ(b.DivisionDe(classe) != 0, c.Lie);
  }
}

class TDoubleAlternance : public TDoubleService<IServiceAlternance> {
 public:
  // The numerator is written to the table, so the test can tell a real change from an alternation
  // left as it was.
  void ModifierNumerateur(uint32_t AAlternance, uint32_t ANumerateur) override {
    if (Entrer("Alternance.ModifierNumerateur " + N(AAlternance) + " " + N(ANumerateur)))
      Ecrire(FBase->FAlternance, AAlternance, [&](TypeAlternance& a) { a.Numerateur = ANumerateur; });
  }
  // Only the call is noted, no alternation is stored and ACree is 0. The frequencies become three
  // digits in the order H, QZ1, QZ2, so "011" means both fortnight halves and "100" the weekly
  // one. The weeks received are not noted.
  void Creer(TypeOrigineCreationAlternance AOrigine, const std::string& ACode, uint32_t ANumerateur,
             TypeChoixFrequencePlace AFrequences, const TypeDomaineHebdomadaire&, uint32_t& ACree) override {
    ACree = 0;
    std::string frequences;
    for (TypeFrequencePlace f : {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2})
      frequences += AFrequences.Contient(f) ? "1" : "0";
    Entrer("Alternance.Creer " + N(static_cast<uint32_t>(AOrigine)) + " " + ACode + " " + N(ANumerateur) + " " +
           frequences);
  }
};
class TDoubleMatiere : public TDoubleService<IServiceMatiere> {
 public:
  // The label comes before the code both in the arguments and in the noted line. The subject is
  // really stored, because the run goes on to link and change it by the number returned.
  void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t, TColor, bool, uint32_t& ACree) override {
    ACree = 0;
    if (!Entrer("Matiere.Creer " + ALibelle + " " + ACode)) return;
    TypeMatiere m;
    FBase->FMatiere->InitialiserArticle(m);
    m.Ident = 6000 + static_cast<uint32_t>(Appels.size());
    m.Code = ACode;
    m.Libelle = ALibelle;
    ACree = FBase->FMatiere->CreerArticle(m);
  }
};
class TDoubleMatiereGEP : public TDoubleService<IServiceMatiereGEP> {
 public:
  void ModifierTraite(uint32_t AMatiere, bool ATraite) override {
    if (Entrer("MatiereGEP.ModifierTraite " + N(AMatiere) + " " + N(ATraite)))
      Ecrire(FBase->FMatiereGEP, AMatiere, [&](TypeMatiereGEP& m) { m.Traite = ATraite; });
  }
};
class TDoubleLienMatiere : public TDoubleService<IServiceRelationMatiereMatiereGEP> {
 public:
  // The code and the matricule are stored with the link, but the noted line shows the two subjects
  // only. Identifiers start from 7000, apart from those of the subjects made by the double above.
  void Creer(uint32_t AMatiere, uint32_t AMatiereGEP, const std::string& ACode, const std::string& AMatricule,
             uint32_t& ACree) override {
    ACree = 0;
    if (!Entrer("LienMatiere.Creer " + N(AMatiere) + " " + N(AMatiereGEP))) return;
    TypeRelationMatiereMatiereGEP r;
    FBase->FRelationMatiereMatiereGEP->InitialiserArticle(r);
    r.Ident = 7000 + static_cast<uint32_t>(Appels.size());
    r.NumeroMatiere = AMatiere;
    r.NumeroMatiereGEP = AMatiereGEP;
    r.CodeMatiereGEP = ACode;
    r.MatriculeMatiereGEP = AMatricule;
    ACree = FBase->FRelationMatiereMatiereGEP->CreerArticle(r);
  }
  // The link is really removed, so a link that is made anew does not leave its predecessor in the
  // table.
  void Supprimer(uint32_t ALien) override {
    if (Entrer("LienMatiere.Supprimer " + N(ALien))) FBase->FRelationMatiereMatiereGEP->DetruireArticle(ALien);
  }
};
class TDoubleContrainteMatiere : public TDoubleService<IServiceContrainteMatiereClasse> {
 public:
  // The two subjects and the kind are noted in the order received, and nothing is stored.
  void InitialiserContrainteMatiere(uint32_t A, uint32_t B, TypeIncompatibiliteMatiereClasse AGenre) override {
    Entrer("Contrainte.Initialiser " + N(A) + " " + N(B) + " " + N(static_cast<uint32_t>(AGenre)));
  }
};

// The translations of the alternation codes: H, Q, Q1, Q2 for the GEP ones, H for the timetable's weekly.
std::string TraductionAlternances(const std::string& ACle) {
  if (ACle == "ZyvDeGepAlternanceH" || ACle == "EVSDeGepAlternanceH") return "H";
  if (ACle == "EVSDeGepAlternanceQ") return "Q";
  if (ACle == "EVSDeGepAlternanceQ1") return "Q1";
  if (ACle == "EVSDeGepAlternanceQ2") return "Q2";
  return {};
}

// The hook in place before is kept and put back by the destructor, including when an assertion
// leaves the test early. Tests run in the same process, so a hook left installed would reach the
// following ones.
class TTraductionsInstallees {
 public:
  explicit TTraductionsInstallees(THookTexteTraduit AHook) : FPrecedent(InstallerHookTexteTraduit(AHook)) {}
  ~TTraductionsInstallees() { InstallerHookTexteTraduit(FPrecedent); }

 private:
  THookTexteTraduit FPrecedent;
};

// Alternations are compared with the GEP's by code. An existing one takes the GEP's numerator if
// this fits the year, and a code that is missing leads to a creation.
TEST(CorrespondancesAlternances, NumeratorsFollowTheGEPAndMissingAlternationsAreMade) {
  TTraductionsInstallees traductions(&TraductionAlternances);
  TCorrespondancesBase b;
  TDoubleAlternance alternances;
  alternances.Enregistrer(b.B.B);
  // The limit for the numerators is 36 weeks. The GEP's 40 for H exceeds it, so H keeps 36, while
  // 17 for Q1 is accepted.
  b.B->FParametresAnnee->SetNombreSemaines(36);
  using O = TypeOrigineCreationAlternance;
  auto alternance = [&](O AOrigine, const char* ACode, uint32_t ANumerateur) {
    return b.B.Article(*b.B->FAlternance, [&](TypeAlternance& a) {
      a.OrigineCreation = AOrigine;
      a.Code = ACode;
      a.Numerateur = ANumerateur;
    });
  };
  // The GEP alternations are made after the timetable's, and their order here, Q before XY, is
  // that of the creations expected.
  auto gep = [&](const char* ACode, uint32_t ANumerateur) {
    b.B.Article(*b.B->FAlternanceGEP, [&](TypeAlternanceGEP& a) {
      a.Code = ACode;
      a.Numerateur = ANumerateur;
    });
  };
  const uint32_t h = alternance(O::OCA_Pre_H, "H", 36);            // the GEP's 40 weeks are more than the year's
  const uint32_t q1 = alternance(O::OCA_Pre_Q1, "Q1", 18);         // takes 17
  alternance(O::OCA_Vide, "V", 0);                                 // the empty one is left
  const uint32_t perso = alternance(O::OCA_Utilisateur, "AB", 3);  // already right
  gep("H", 40);
  gep("Q1", 17);
  gep("V", 9);
  gep("AB", 3);
  gep("Q", 18);   // no fortnightly alternation: made
  gep("XY", 12);  // a user code: made

  CorrespondancesAlternances(*b.B.B);
  // Three calls make up the whole list: the change comes before the creations, and H, the empty
  // alternation and AB cause none. AB already has the right value, so it is not written again.
  EXPECT_EQ(alternances.Appels,
            (std::vector<std::string>{"Alternance.ModifierNumerateur " + std::to_string(q1) + " 17",
                                      "Alternance.Creer 3 Q 18 011", "Alternance.Creer 0 XY 12 100"}));
  EXPECT_EQ(b.B->FAlternance->Get(h).Numerateur, 36u);
  EXPECT_EQ(b.B->FAlternance->Get(perso).Numerateur, 3u);
}

// The subjects show the three ways to a GEP subject: a complete link, a link that has only a code,
// and the subject's own code. The GEP subject that nobody claims then produces a new subject.
TEST(CorrespondancesMatieres, SubjectsAreLinkedByLinkCodeOrOwnCodeAndGEPSubjectsLeftMakeSubjects) {
  TCorrespondancesBase b;
  TDoubleMatiere matieres;
  TDoubleMatiereGEP matieresGEP;
  TDoubleLienMatiere liens;
  TDoubleContrainteMatiere contraintes;
  matieres.Enregistrer(b.B.B);
  matieresGEP.Enregistrer(b.B.B);
  liens.Enregistrer(b.B.B);
  contraintes.Enregistrer(b.B.B);
  // The code serves as matricule too, and the long label is optional. A GEP subject with an empty
  // short label tests which label the new subject takes.
  auto gep = [&](const char* ACode, const char* ALibelle, const char* ALibelleLong = "") {
    return b.B.Article(*b.B->FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = m.Matricule = ACode;
      m.Libelle = ALibelle;
      m.LibelleLong = ALibelleLong;
      m.NumeroEtablissementBase = b.Etablissement;
    });
  };
  auto matiere = [&](const char* ACode, const char* ALibelle) {
    return b.B.Article(*b.B->FMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ALibelle;
    });
  };
  auto lien = [&](uint32_t AMatiere, uint32_t AMatiereGEP, const char* ACode) {
    b.B.Article(*b.B->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = AMatiere;
      r.NumeroMatiereGEP = AMatiereGEP;
      r.CodeMatiereGEP = ACode;
    });
  };
  // The answer depends on the establishment as well as on the subject, since one subject may have
  // a GEP subject in each.
  auto gepDe = [&](uint32_t AMatiere) {
    return b.B->FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(AMatiere, b.Etablissement);
  };
  const uint32_t maths = gep("MAT", "Maths"), lettres = gep("FRA", "Francais"), svt = gep("SVT", "SVT");
  const uint32_t longue = gep("PHC", "", "Physique-chimie");
  // Code and label both differ from those of the GEP subject, so this subject can find it through
  // its link only.
  const uint32_t liee = matiere("M1", "Mathematiques");
  lien(liee, maths, "MAT");  // linked in the establishment: made anew
  const uint32_t parLien = matiere("F1", "Lettres");
  // The link points to no GEP subject but keeps the code FRA. The subject's own code F1 exists
  // nowhere in the GEP, so the link's code has to be used.
  lien(parLien, 0, "FRA");                              // a link without GEP subject carries the code
  const uint32_t parCode = matiere("SVT", "Sciences");  // its own code

  CorrespondancesMatieres(*b.B.B);
  EXPECT_EQ(gepDe(liee), maths);
  EXPECT_EQ(gepDe(parLien), lettres);
  EXPECT_EQ(gepDe(parCode), svt);
  // The GEP subject with a long label only made a subject of that label, extracted, with its constraint.
  uint32_t creee = 0;
  // The number of the new subject is not known to the test, so it is searched for by the GEP code
  // it must have received. The assertion that follows stops the test before 0 is used as an
  // article number.
  for (uint32_t m : b.B->FMatiere->NumerosArticles())
    if (b.B->FMatiere->Get(m).Code == "PHC") creee = m;
  ASSERT_NE(creee, 0u);
  EXPECT_EQ(b.B->FMatiere->Get(creee).Libelle, "Physique-chimie");
  // The double that creates subjects does not set this mark, so it comes from the run itself after
  // the creation.
  EXPECT_TRUE(b.B->FMatiere->Get(creee).EstExtraite);
  EXPECT_EQ(gepDe(creee), longue);
  // The constraint is set between the new subject and itself. It is the only one, so the subjects
  // that were already there are not given one again.
  EXPECT_EQ(contraintes.Appels, std::vector<std::string>{"Contrainte.Initialiser " + std::to_string(creee) + " " +
                                                         std::to_string(creee) + " 1"});
  // The four GEP subjects are marked as treated, whichever way they were matched, the one that
  // made a subject included.
  for (uint32_t g : {maths, lettres, svt, longue}) EXPECT_TRUE(b.B->FMatiereGEP->Get(g).Traite) << g;
}

// The room's GEP link is written as asked, and 0 clears it.
class TDoubleSalle : public TDoubleService<IServiceSalle> {
 public:
  void ModifierGEPSalle(uint32_t ASalle, uint32_t ASalleGEP) override {
    if (Entrer("Salle.ModifierGEPSalle " + N(ASalle) + " " + N(ASalleGEP)))
      Ecrire(FBase->FSalle, ASalle, [&](TypeSalle& s) { s.NumeroSalleGEP = ASalleGEP; });
  }
};
// This works like the double for rooms, on the MEF table.
class TDoubleMEF : public TDoubleService<IServiceMEF> {
 public:
  void ModifierMEFGEP(uint32_t AMEF, uint32_t AMEFGEP) override {
    if (Entrer("MEF.ModifierMEFGEP " + N(AMEF) + " " + N(AMEFGEP)))
      Ecrire(FBase->FMEF, AMEF, [&](TypeMEF& m) { m.NumeroMEFGEP = AMEFGEP; });
  }
};

// Rooms are compared by name and MEF by code and second code. Both follow the same rule: a link
// whose two sides still agree is not touched, any other is searched again and set to 0 if nothing
// is found.
TEST(CorrespondancesSallesEtMEF, ALinkThatStillMatchesStaysAStaleOneIsRelinkedOrCleared) {
  TEchangesGEPEssai echanges;
  TCorrespondancesBase b;
  TDoubleSalle salles;
  TDoubleMEF mefs;
  salles.Enregistrer(b.B.B);
  mefs.Enregistrer(b.B.B);
  auto salleGEP = [&](const char* ANom) {
    return b.B.Article(*b.B->FSalleGEP, [&](TypeSalleGEP& s) { s.Nom = ANom; });
  };
  auto salle = [&](const char* ANom, uint32_t AGEP) {
    return b.B.Article(*b.B->FSalle, [&](TypeSalle& s) {
      s.Nom = ANom;
      s.NumeroSalleGEP = AGEP;
    });
  };
  const uint32_t s101 = salleGEP("S101"), cdi = salleGEP("CDI");
  const uint32_t garde = salle("s101", s101);   // same name, case aside: kept
  const uint32_t perimee = salle("CDI", s101);  // relinked by name
  // The link leads to CDI although the room is called GYM, so it is stale from the start and has
  // no replacement.
  const uint32_t sans = salle("GYM", cdi);      // no GEP room of its name: 0
  auto mefGEP = [&](const char* ACode, const char* ACode2) {
    return b.B.Article(*b.B->FMEFGEP, [&](TypeMEFGEP& m) {
      m.Code = ACode;
      m.Code2 = ACode2;
    });
  };
  auto mef = [&](const char* ACode, const char* ACode2, uint32_t AGEP) {
    return b.B.Article(*b.B->FMEF, [&](TypeMEF& m) {
      m.Code = ACode;
      m.Code2 = ACode2;
      m.NumeroMEFGEP = AGEP;
    });
  };
  const uint32_t m6 = mefGEP("100", "6EME"), m5 = mefGEP("101", "5EME");
  // The first differs from its GEP record only by the case of the second code and is kept. The
  // second points to m6 but has the codes of m5. The third has codes found nowhere, so it loses
  // its link.
  const uint32_t mefGarde = mef("100", "6eme", m6), mefPerime = mef("101", "5EME", m6),
                 mefSans = mef("102", "4EME", m5);

  CorrespondancesSalles(*b.B.B);
  CorrespondancesMEF(*b.B.B);
  EXPECT_EQ(b.B->FSalle->Get(garde).NumeroSalleGEP, s101);
  EXPECT_EQ(b.B->FSalle->Get(perimee).NumeroSalleGEP, cdi);
  EXPECT_EQ(b.B->FSalle->Get(sans).NumeroSalleGEP, 0u);
  EXPECT_EQ(salles.Appels.size(), 2u);  // nothing written for the link kept
  // Two GEP rooms are marked as treated, one for the link that was kept and one for the link found
  // by name. The room without match marks none.
  EXPECT_EQ(std::count(echanges.Appels.begin(), echanges.Appels.end(), "ModifierTraiteViaServiceSalleGEPCourant 1"), 2);
  EXPECT_EQ(b.B->FMEF->Get(mefGarde).NumeroMEFGEP, m6);
  EXPECT_EQ(b.B->FMEF->Get(mefPerime).NumeroMEFGEP, m5);
  EXPECT_EQ(b.B->FMEF->Get(mefSans).NumeroMEFGEP, 0u);
  // As with the rooms, two writes are expected: one relinks and one clears.
  EXPECT_EQ(mefs.Appels.size(), 2u);
}

// This follows a whole run from the courses to the numbered rows. One course has a GEP service,
// one has none and one has two teachers, so the three possible ends appear in the same table.
TEST(ExecuterCorrespondances, WithServicesTheCoursesRowsAreMatchedOrNumberedAndTheWeekCountPutBack) {
  TEchangesGEPEssai echanges;
  TCorrespondancesBase b;
  TServicesAnneeAbsencesEssai annee;
  annee.Enregistrer(b.B.B);
  // Full working domains keep the weeks from reducing the courses, as does the full potential
  // domain given to each course below.
  DefinirDomainesTravail(*b.B.B, TypeDomaine::DomainePlein(), TypeDomaine::DomainePlein());
  b.B->FParametresAnnee->SetNombreSemaines(0);  // the filling sets 36, the run puts 0 back
  // The first generated number is the parameter plus one, so 21 is expected for the row that finds
  // no GEP service.
  b.B->FParametresGEP->SetNumeroServiceGEPAGenerer(20);
  const uint32_t d = b.Division("6A");
  const uint32_t classe = b.Classe("6A", "", d);
  const uint32_t profGEP = b.ProfGEP("111", "DUPONT", "Jean");
  const uint32_t prof = b.Prof("DUPONT", "Jean");
  b.Lien(prof, profGEP, "111");
  // Two numbers are needed from one call: the subject is returned and its GEP subject is given
  // back through AGEP. The relation between them is made here, so both are linked before the run.
  auto matiereLiee = [&](const char* ACode, uint32_t& AGEP) {
    AGEP = b.B.Article(*b.B->FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = ACode;
      m.Libelle = ACode;
      m.NumeroEtablissementBase = b.Etablissement;
    });
    const uint32_t matiere = b.B.Article(*b.B->FMatiere, [&](TypeMatiere& m) { m.Code = m.Libelle = ACode; });
    b.B.Article(*b.B->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = matiere;
      r.NumeroMatiereGEP = AGEP;
      r.CodeMatiereGEP = ACode;
    });
    return matiere;
  };
  uint32_t mathsGEP = 0, artsGEP = 0;
  const uint32_t maths = matiereLiee("MAT", mathsGEP), arts = matiereLiee("ART", artsGEP);
  const uint32_t cg = b.B.Article(*b.B->FModaliteGEP, [](TypeModaliteGEP& m) { m.Code = "CG"; });
  // A GEP service exists for mathematics only. The arts course has the same teacher, class and
  // modality, so the subject alone explains why it is numbered.
  const uint32_t service = ServiceGEP(b, profGEP, mathsGEP, cg, d);
  // The courses share everything except the subject and the teachers. The alternation number
  // matters for the rows: above 1, each course gets a row of its own.
  auto cours = [&](uint32_t AMatiere, std::initializer_list<uint32_t> AProfs) {
    const uint32_t numero = b.B.Cours();
    TypeCours article = b.B->FCours->Get(numero);
    article.StatutCours = TypeStatutCours::EnseignementNormal;
    article.NumeroMatiere = AMatiere;
    article.ModaliteDElection = TypeModaliteDElection::Sans;
    article.Duree = 2;
    article.DomainePotentiel = TypeDomaine::DomainePlein();
    article.NumeroAlternance = 2;  // above 1: a row of its own without namesakes
    b.B->FCours->ModifierArticle(numero, article);
    b.B.Relation(numero, G::Classe, classe);
    for (uint32_t p : AProfs) b.B.Relation(numero, G::Professeur, p);
    return numero;
  };
  const uint32_t coursMaths = cours(maths, {prof}), coursArts = cours(arts, {prof});
  // Two teachers make this course ineligible for a row, although its subject, class and first
  // teacher are those of the course that is matched.
  const uint32_t coursDeDeux = cours(maths, {prof, b.Prof("MARTIN", "Paul")});

  ExecuterCorrespondances(*b.B.B, true);
  // The run builds the table itself, so it is fetched afterwards and checked for null before being
  // read.
  TXiServiceEVS* table = TableServicesEVS();
  ASSERT_NE(table, nullptr);
  const uint32_t ligneMaths = b.B->FCours->Get(coursMaths).NumeroServiceEVS;
  const uint32_t ligneArts = b.B->FCours->Get(coursArts).NumeroServiceEVS;
  // No row number means that the course with two teachers was left out, which is also why the
  // table has two rows and not three.
  EXPECT_EQ(b.B->FCours->Get(coursDeDeux).NumeroServiceEVS, 0u);
  EXPECT_EQ(table->NombreArticles(), 2u);
  // A row has either a GEP service or a generated number: the first row has the service and 0, the
  // second 0 and 21.
  EXPECT_EQ(table->Get(ligneMaths).NumeroServiceGEP, service);
  EXPECT_EQ(table->Get(ligneMaths).NumeroServiceGenere, 0u);
  EXPECT_EQ(table->Get(ligneArts).NumeroServiceGEP, 0u);
  EXPECT_EQ(table->Get(ligneArts).NumeroServiceGenere, 21u);
  EXPECT_TRUE(b.B->FServiceGEP->Get(service).Traite);
  // Zero is an unusual week count but it is the value found at the start, so it is what must be
  // put back.
  EXPECT_EQ(b.B->FParametresAnnee->NombreSemaines(), 0u);
  // The class has the same name as its division, so the run leaves this link as it was.
  EXPECT_EQ(b.DivisionDe(classe), d);
}

// The wait window, noting what it shows.
class TFenetrePatienceEssai : public TObjetInterfacable, public virtual IFenetrePatience {
 public:
  // The window makes itself known in the dictionary of extensions, where the code under test looks
  // it up, and the destructor takes it out again. The dictionary outlives the test, so an entry
  // left there would point to a destroyed object.
  TFenetrePatienceEssai() : TObjetInterfacable(false) {
    TSingletonDictionnaireExtensions::AjouterExtension(IFenetrePatience::IID, static_cast<IFenetrePatience*>(this));
  }
  ~TFenetrePatienceEssai() override { TSingletonDictionnaireExtensions::SupprimerExtension(IFenetrePatience::IID); }
  // The text is noted and the treatment runs at once, in the same thread. When the call returns
  // the work is done, so the test can check the result straight away.
  void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) override {
    Textes.push_back(ATexte);
    ATraitement();
  }
  std::vector<std::string> Textes;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetrePatience>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Two runs on the same base differ only by the last argument. The immediate one must not touch the
// window, and the other must do the same work inside it.
TEST(EtablirCorrespondances, ARunThatIsNotImmediateGoesThroughTheWaitWindow) {
  TEchangesGEPEssai echanges;
  TFenetrePatienceEssai fenetre;
  TCorrespondancesBase b;

  EtablirCorrespondances(*b.B.B, false, true);
  EXPECT_TRUE(fenetre.Textes.empty());
  // The number of calls of the first run serves as the measure. If the window skipped the
  // treatment the total would stay the same, and if it ran twice the total would triple.
  const size_t appels = echanges.Appels.size();
  EtablirCorrespondances(*b.B.B, false, false);
  EXPECT_EQ(fenetre.Textes, std::vector<std::string>{"Correspondance en cours ..."});
  EXPECT_EQ(echanges.Appels.size(), 2 * appels);  // the same run inside the window
}

class TDoubleModalite : public TDoubleService<IServiceModalite> {
 public:
  void TraiterCorrespondances() override { Entrer("Modalite.TraiterCorrespondances"); }
};

// The loop covers a service that answers and one that raises. The call is noted in both, so the
// second case proves that the exception was met and swallowed, not that the service was left out.
TEST(CorrespondancesModalites, TheModalityServiceIsCalledAndItsFailureIgnored) {
  for (TypeReponseDouble reponse : {TypeReponseDouble::Appliquer, TypeReponseDouble::Lever}) {
    TCorrespondancesBase b;
    TDoubleModalite modalites;
    modalites.Enregistrer(b.B.B);
    modalites.Reponse = reponse;
    EXPECT_NO_THROW(CorrespondancesModalites(*b.B.B));
    EXPECT_EQ(modalites.Appels, std::vector<std::string>{"Modalite.TraiterCorrespondances"});
  }
}

class TDoubleCours : public TDoubleService<IServiceCours> {
 public:
  // The change is noted but the course is not modified, and an empty refusal is returned. The
  // course keeps its own modality in the table, so the tests read the choice from the noted line.
  TypeRefus ModifierMatiereEtModalite(uint32_t ACours, uint32_t AMatiere, TypeModaliteDElection AModalite) override {
    Entrer("Cours.ModifierMatiereEtModalite " + N(ACours) + " " + N(AMatiere) + " " +
           N(static_cast<uint32_t>(AModalite)));
    return {};
  }
};

using M = TypeModaliteDElection;

// A subject linked to a GEP subject of the establishment; classes 1 and 2 with a GEP division each
// following one MEF, class 3 without a division; the subject-MEF relations each case lists.
class TModalitesElectionEssai {
 public:
  // The division of a class leads to a MEF, and the MEF with the GEP subject leads to the
  // modalities. This sets up the first part of the path and leaves the relations of the last step
  // to each case.
  TModalitesElectionEssai() {
    MatiereGEP = MatiereGEPDe(b.Etablissement);
    Matiere = b.B.Article(*b.B->FMatiere, [](TypeMatiere& m) { m.Code = m.Libelle = "MAT"; });
    b.B.Article(*b.B->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = Matiere;
      r.NumeroMatiereGEP = MatiereGEP;
    });
    // Each turn makes a MEF, a division that follows it and a class linked to that division. The
    // two classes can thus be given different modalities by relations on different MEF.
    for (int i = 0; i < 2; ++i) {
      MEF[i] = b.B.Article(*b.B->FMEFGEP, [&](TypeMEFGEP& m) { m.Code = i == 0 ? "M1" : "M2"; });
      const uint32_t division = b.Division(i == 0 ? "D1" : "D2");
      b.B.Article(*b.B->FRelationDivisionMEFGEP, [&](TypeRelationDivisionMEFGEP& r) {
        r.NumeroDivision = division;
        r.NumeroMEF = MEF[i];
      });
      Classes[i] = b.Classe(i == 0 ? "C1" : "C2", "", division);
    }
    Classes[2] = b.Classe("C3");
  }
  // The code is always MAT, whatever the establishment, so two GEP subjects made here differ by
  // number and not by code.
  uint32_t MatiereGEPDe(uint32_t AEtablissement) {
    return b.B.Article(*b.B->FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = "MAT";
      m.NumeroEtablissementBase = AEtablissement;
    });
  }
  // Several relations for the same subject and MEF add up to the set of modalities offered to the
  // class.
  void RelationMEF(uint32_t AMatiereGEP, uint32_t AMEF, M AModalite) {
    b.B.Article(*b.B->FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) {
      r.NumeroMatiere = AMatiereGEP;
      r.NumeroMEF = AMEF;
      r.ModaliteDElection = AModalite;
    });
  }
  // APropre is the modality the course already has. By default the course is simple and of normal
  // teaching, and the other arguments make a council, a replacement, a father or a son of APere.
  uint32_t Cours(M APropre, TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    const uint32_t cours = b.B.Cours(AParente, APere);
    TypeCours article = b.B->FCours->Get(cours);
    article.NumeroMatiere = Matiere;
    article.ModaliteDElection = APropre;
    article.StatutCours = AStatut;
    b.B->FCours->ModifierArticle(cours, article);
    return cours;
  }

  TCorrespondancesBase b;
  uint32_t MatiereGEP = 0, Matiere = 0;
  uint32_t MEF[2] = {};
  uint32_t Classes[3] = {};
};

// The modalities of the classes are intersected, and their union is used if the intersection is
// empty. The course keeps its own modality if the set holds it, otherwise it takes the smallest.
// Example: {Obligatoire, Facultative} and {Facultative, Normale} share Facultative, so a course
// with Sans gets Facultative.
TEST(ModaliteElectionGEPDuCoursCourant, TheOwnModalityUnlessTheClassesRelationsOfferASetWithoutIt) {
  struct TRelation {
    int MEF;  // 0 or 1
    M Modalite;
    bool AutreMatiere = false;  // of a GEP subject the course's subject is not linked to
  };
  struct TCas {
    const char* Nom;
    M Propre;
    std::vector<int> Classes;  // 0, 1: classes with a division; 2: without; 10 + i: a part of class i
    std::vector<TRelation> Relations;
    M Attendue;
  };
  const TCas cas[] = {
      {"no relation at all: its own", M::Facultative, {0, 1}, {}, M::Facultative},
      {"relations of another subject only: its own", M::Sans, {0}, {{0, M::Obligatoire, true}}, M::Sans},
      {"the intersection over the classes, lacking its own",
       M::Sans,
       {0, 1},
       {{0, M::Obligatoire}, {0, M::Facultative}, {1, M::Facultative}, {1, M::Normale}},
       M::Facultative},
      {"an empty intersection: the smallest of the union",
       M::Sans,
       {0, 1},
       {{0, M::Normale}, {1, M::Facultative}},
       M::Facultative},
      {"the union holds its own: kept", M::Normale, {0, 1}, {{0, M::Normale}, {1, M::Facultative}}, M::Normale},
      {"the set holds its own: kept", M::Normale, {0}, {{0, M::Obligatoire}, {0, M::Normale}}, M::Normale},
      {"the smallest when the set lacks its own",
       M::Extra,
       {0},
       {{0, M::Normale}, {0, M::Facultative}},
       M::Facultative},
      {"a class without a division does not empty the intersection",
       M::Sans,
       {0, 2},
       {{0, M::Obligatoire}, {1, M::Normale}},
       M::Obligatoire},
      {"a class part counts for its class", M::Sans, {11}, {{0, M::Obligatoire}, {1, M::Normale}}, M::Normale},
      {"a class whose division follows no MEF of the subject: its own", M::Extra, {1}, {{0, M::Normale}}, M::Extra},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TModalitesElectionEssai e;
    // This second GEP subject has the same code and establishment as the right one but no relation
    // with the course's subject. Relations on it must have no effect, which shows that the link is
    // followed and not the code.
    const uint32_t autre = e.MatiereGEPDe(e.b.Etablissement);
    for (const TRelation& r : c.Relations)
      e.RelationMEF(r.AutreMatiere ? autre : e.MatiereGEP, e.MEF[r.MEF], r.Modalite);
    const uint32_t cours = e.Cours(c.Propre);
    // Numbers from 10 on stand for a class part: 11 is a part of class 1. The part is made on the
    // spot and related to the course in place of its class.
    for (int classe : c.Classes) {
      if (classe >= 10)
        e.b.B.Relation(cours, G::PartieDivision, e.b.B.Partie(e.Classes[classe - 10]));
      else
        e.b.B.Relation(cours, G::Classe, e.Classes[classe]);
    }
    // The function reads the current course, so it has to be positioned after the relations have
    // been made.
    ASSERT_TRUE(e.b.B->FCours->AccederParNumero(cours));
    EXPECT_EQ(ModaliteElectionGEPDuCoursCourant(*e.b.B.B), c.Attendue);
  }
}

// Six courses have the same class, whose MEF offers Obligatoire. The selection is therefore what
// separates them: status, parentage and the presence of a GEP subject in the establishment.
TEST(CorrespondancesModalitesElectionCours, NormalCoursesNotFathersWithAGEPSubjectGetTheirChoice) {
  TModalitesElectionEssai e;
  e.RelationMEF(e.MatiereGEP, e.MEF[0], M::Obligatoire);
  TDoubleCours service;
  service.Enregistrer(e.b.B.B);
  // The class is added after the course has been made, and the number is passed through so that
  // the call can be used in an initialiser.
  const auto avecClasse = [&](uint32_t cours) {
    e.b.B.Relation(cours, G::Classe, e.Classes[0]);
    return cours;
  };
  const uint32_t simple = avecClasse(e.Cours(M::Sans));
  const uint32_t pere = avecClasse(e.Cours(M::Sans, TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere));
  // The son is kept although its father is left out. Its own modality, Normale, is not among those
  // offered, so it changes to Obligatoire like the simple course.
  const uint32_t fils =
      avecClasse(e.Cours(M::Normale, TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere));
  avecClasse(e.Cours(M::Sans, TypeStatutCours::ConseilDeClasse));
  avecClasse(e.Cours(M::Sans, TypeStatutCours::EnseignementRemplacement));
  // A subject without a GEP subject in the establishment (only in another one): skipped.
  const uint32_t ailleurs = e.b.NouvelEtablissement();
  const uint32_t matiere = e.b.B.Article(*e.b.B->FMatiere, [](TypeMatiere& m) { m.Code = m.Libelle = "AUT"; });
  e.b.B.Article(*e.b.B->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
    r.NumeroMatiere = matiere;
    r.NumeroMatiereGEP = e.MatiereGEPDe(ailleurs);
  });
  // The course is first made with the subject that has a GEP subject, then moved to the other one.
  // Its status, parentage and class would have let it through.
  const uint32_t sansMatiereGEP = avecClasse(e.Cours(M::Sans));
  TypeCours article = e.b.B->FCours->Get(sansMatiereGEP);
  article.NumeroMatiere = matiere;
  e.b.B->FCours->ModifierArticle(sansMatiereGEP, article);
  // A course is made current before the run, which has to move through the courses table, so that
  // the last check can see the position restored.
  ASSERT_TRUE(e.b.B->FCours->AccederParNumero(simple));

  CorrespondancesModalitesElectionCours(*e.b.B.B);
  // The expected line has 0 in the place of the subject and not the course's subject number: the
  // run passes no subject along with the modality.
  const auto appel = [](uint32_t cours) {
    return "Cours.ModifierMatiereEtModalite " + std::to_string(cours) + " 0 " +
           std::to_string(static_cast<uint32_t>(M::Obligatoire));
  };
  EXPECT_EQ(service.Appels, (std::vector<std::string>{appel(simple), appel(fils)}));
  EXPECT_EQ(e.b.B->FCours->NumArticleCourant(), simple);  // the current course is put back
}

}  // namespace NV_FICHIER
}  // namespace nv::test
