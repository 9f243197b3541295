// The checks before the GEP transfer on a small product base made current, shown through a recording view:
// the assistant's tables, counts and gauges, the first fault's exact message otherwise, the weeks check
// with its title, the other establishments left aside and the base unchanged.
#include "exchange/gep/controles_gep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/etablissements.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using C = TypeControleGEP;

// Runs the checks against a recording view and compares what they reported. The fixture lays a
// base with one class of the current establishment and one of another, and its helpers add
// subjects, teachers and courses with or without their GEP links, so a test chooses its faults by
// leaving links out. The checks answer through the view: rows, counts and gauges in assistant
// mode, an alert when a check stops. ListerCoursSansAlternance is tried last and works on a list
// of course numbers, without a view.
class TVueEssai : public IVueControlesGEP {
 public:
  explicit TVueEssai(bool AAssistant) : FAssistant(AAssistant) {}
  bool ModeAssistant() const override { return FAssistant; }
  // A set, so a number reported twice is kept once and the comparison does not depend on the order
  // of the reports.
  void AjouterNonConforme(C AControle, uint32_t ANumero) override { Tables[AControle].insert(ANumero); }
  // The count is the size of the table at the time of the call, so rows reported after it would
  // not be in it.
  void AfficherNombreNonConformes(C AControle) override { Nombres[AControle] = Tables[AControle].size(); }
  void DeplacerJauge(C AControle, uint32_t APourcentage) override { Jauges[AControle].push_back(APourcentage); }
  void Alerte(const std::string& AMessage, const std::string& ATitre) override {
    // Title and message are joined as "title: message", so one string comparison covers both.
    Alertes.push_back(ATitre.empty() ? AMessage : ATitre + ": " + AMessage);
  }
  // Reading a map with [] adds an empty entry; a test that wants to know whether a check reported
  // at all must use empty() or count() before any such read.
  std::map<C, std::set<uint32_t>> Tables;
  std::map<C, size_t> Nombres;
  std::map<C, std::vector<uint32_t>> Jauges;
  std::vector<std::string> Alertes;

 private:
  bool FAssistant;
};

// Common ground of the tests. The import and export strings are set through a free function and
// outlive the fixture, so the destructor sets them again after each test. Base is a member: it
// exists before the constructor body fills it and is still there when the destructor body runs.
class ControlesGEP : public ::testing::Test {
 protected:
  ControlesGEP() {
    FixerChainesImportExport("GEP", "");
    Etablissement = NumeroEtablissementCourant(*Base.operator->());
    Classe = Base.Article(*Base->FClasse, [&](TypeClasse& c) {
      c.Nom = TypeChaineCourte16("3A");
      c.NumeroEtablissement = Etablissement;
      // The number alone is enough for the class check: 3A passes although no division 7 is added
      // to the base.
      c.NumeroDivisionGEP = 7;
    });
    // Left without a division number on purpose of the class check: it would be reported if it
    // were in the current establishment, and is passed over because it is not.
    Ailleurs = Base.Article(*Base->FClasse, [&](TypeClasse& c) {
      c.Nom = TypeChaineCourte16("AUTRE");
      c.NumeroEtablissement = Etablissement + 5;
    });
  }
  ~ControlesGEP() override { FixerChainesImportExport("", ""); }
  // Adds a subject and, if asked, a GEP subject and the relation between them. The label repeats
  // the code, so "FRA" shows in a message as 'FRA Libelle FRA'.
  uint32_t Matiere(const std::string& ACode, bool AvecGEP) {
    const uint32_t m = Base.Article(*Base->FMatiere, [&](TypeMatiere& x) {
      x.Code = ACode;
      x.Libelle = "Libelle " + ACode;
    });
    if (AvecGEP) {
      const uint32_t gep = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& g) {
        g.Code = TypeChaineCourte6(ACode);
        g.Matricule = TypeChaineCourte6(ACode);
        g.NumeroEtablissementBase = Etablissement;
      });
      Base.Article(*Base->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
        r.NumeroMatiere = m;
        r.NumeroMatiereGEP = gep;
      });
    }
    return m;
  }
  // Works like Matiere, but the GEP teacher gets no name: the relation is what makes the teacher
  // known to GEP, not a match of names.
  uint32_t Professeur(const std::string& ANom, bool AvecGEP) {
    const uint32_t p = Base.Article(*Base->FProfesseur, [&](TypeProfesseur& x) { x.Nom = ANom; });
    if (AvecGEP) {
      const uint32_t gep =
          Base.Article(*Base->FProfesseurGEP, [&](TypeProfesseurGEP& g) { g.NumeroEtablissementBase = Etablissement; });
      Base.Article(*Base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
        r.NumeroProfesseur = p;
        r.NumeroProfesseurGEP = gep;
      });
    }
    return p;
  }
  // A course of normal teaching on every week of the subject, with the class and the teacher.
  uint32_t Cours(uint32_t AMatiere, uint32_t AClasse, uint32_t AProfesseur = 0) {
    const uint32_t c = Base.Article(*Base->FCours, [&](TypeCours& x) {
      x.StatutCours = TypeStatutCours::EnseignementNormal;
      x.NumeroMatiere = AMatiere;
      x.DomainePotentiel = TypeDomaine::DomainePlein();
    });
    Base.Relation(c, G::Classe, AClasse);
    // 0 stands for no teacher, and no relation is added for it.
    if (AProfesseur != 0) Base.Relation(c, G::Professeur, AProfesseur);
    return c;
  }
  // Number of articles in five tables, compared before and after the checks. It shows an article
  // added or removed, not one changed in place.
  std::vector<uint32_t> Comptes() {
    return {Base->FMatiere->NombreArticles(), Base->FProfesseur->NombreArticles(), Base->FClasse->NombreArticles(),
            Base->FRelationMatiereMatiereGEP->NombreArticles(),
            Base->FRelationProfesseurProfesseurGEP->NombreArticles()};
  }

  test::TBaseZyvCourante Base;
  uint32_t Etablissement = 0, Classe = 0, Ailleurs = 0;
};

// In assistant mode nothing stops: 3 subjects and 2 teachers faulty, no class; counts shown, gauges to 100.
TEST_F(ControlesGEP, ModeAssistant) {
  // Three subjects lack a GEP link and each has a course. INUTILE, added below, lacks one too but
  // has no course, and must stay out of the table.
  const uint32_t m1 = Matiere("FRA", false), m2 = Matiere("ANG", false), m3 = Matiere("HIS", false);
  const uint32_t bonne = Matiere("MAT", true);
  const uint32_t p1 = Professeur("MARTIN", false), p2 = Professeur("DURAND", false), p3 = Professeur("PETIT", true);
  Cours(m1, Classe, p1);
  Cours(m2, Classe, p2);
  Cours(m3, Classe, p3);
  Cours(bonne, Classe, p3);
  Matiere("INUTILE", false);
  const std::vector<uint32_t> avant = Comptes();
  TVueEssai vue(true);
  // In assistant mode the result is true in spite of the faults; they have to be read from the
  // view.
  EXPECT_TRUE(ControlerMatieresPourGEP(false, vue));
  EXPECT_TRUE(ControlerProfesseursPourGEP(false, vue));
  EXPECT_TRUE(ControlerClassesPourGEP(vue));
  EXPECT_EQ(vue.Tables[C::ControleMatieres], (std::set<uint32_t>{m1, m2, m3}));
  EXPECT_EQ(vue.Tables[C::ControleProfesseurs], (std::set<uint32_t>{p1, p2}));
  EXPECT_EQ(vue.Tables[C::ControleClasses], std::set<uint32_t>{});
  EXPECT_EQ(vue.Nombres[C::ControleMatieres], 3u);
  EXPECT_EQ(vue.Nombres[C::ControleProfesseurs], 2u);
  // With no faulty class, AfficherNombreNonConformes is not called for the classes. The read of
  // Tables just above does not touch Nombres.
  EXPECT_EQ(vue.Nombres.count(C::ControleClasses), 0u);
  for (C controle : {C::ControleMatieres, C::ControleProfesseurs, C::ControleClasses}) {
    SCOPED_TRACE(static_cast<int>(controle));
    ASSERT_FALSE(vue.Jauges[controle].empty());
    EXPECT_TRUE(std::is_sorted(vue.Jauges[controle].begin(), vue.Jauges[controle].end()));
    // The values are in ascending order, so the last one bounds them all.
    EXPECT_LE(vue.Jauges[controle].back(), 100u);
  }
  EXPECT_TRUE(vue.Alertes.empty());
  EXPECT_EQ(Comptes(), avant);
}

// Outside the assistant the first fault stops the check with its message.
TEST_F(ControlesGEP, LePremierDefautArrete) {
  const uint32_t m = Matiere("FRA", false);
  const uint32_t ang = Matiere("ANG", false);
  const uint32_t p = Professeur("MARTIN", false);
  Cours(m, Classe, p);
  Cours(ang, Classe, p);
  // In the current establishment but without a division number, which makes it the faulty class.
  // Its course takes a linked subject and a linked teacher, so it adds no other fault.
  const uint32_t sansDivision = Base.Article(*Base->FClasse, [&](TypeClasse& c) {
    c.Nom = TypeChaineCourte16("4B");
    c.NumeroEtablissement = Etablissement;
  });
  Cours(Matiere("MAT", true), sansDivision, Professeur("PETIT", true));
  // Lambdas without capture convert to the function pointer, which gives checks with different
  // parameters one signature.
  struct Cas {
    const char* Nom;
    bool (*Controle)(IVueControlesGEP&);
    std::string Message;
  };
  // The "tous" row expects the subject's message although a teacher and a class are faulty too:
  // the subjects are checked first, and a single alert comes out.
  const std::vector<Cas> cas{
      {"matieres", [](IVueControlesGEP& v) { return ControlerMatieresPourGEP(false, v); },
       "La matière 'FRA Libelle FRA' n'a pas de correspondant dans GEP !"},
      {"professeurs", [](IVueControlesGEP& v) { return ControlerProfesseursPourGEP(false, v); },
       "Le professeur 'MARTIN' n'existe pas dans GEP !"},
      {"classes", [](IVueControlesGEP& v) { return ControlerClassesPourGEP(v); },
       "La classe '4B' n'existe pas dans GEP !"},
      {"tous", [](IVueControlesGEP& v) { return ControlesAvantTransfertGEP(v); },
       "La matière 'FRA Libelle FRA' n'a pas de correspondant dans GEP !"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TVueEssai vue(false);
    EXPECT_FALSE(c.Controle(vue));
    ASSERT_EQ(vue.Alertes.size(), 1u);
    // The beginning alone is compared, so text after the expected message is allowed.
    EXPECT_EQ(vue.Alertes.front().substr(0, c.Message.size()), c.Message);
    EXPECT_TRUE(vue.Tables.empty());
  }
}

// The weeks of the GEP constant against the school year's, with its title.
TEST_F(ControlesGEP, NombreDeSemaines) {
  TVueEssai sans(false);
  EXPECT_TRUE(ControlerNombreDeSemainesPourGEP(sans));
  // One week more than the school year's, the smallest difference the check has to notice. Without
  // a GEP constant, just before, the check passes.
  const uint32_t constante = Base.Article(*Base->FConstanteGEP, [&](TypeConstanteGEP& c) {
    c.NombreSemainesAnnuelles = Base->FParametresAnnee->NombreSemaines() + 1;
  });
  Base->FConstanteGEP->AccederParNumero(constante);
  TVueEssai vue(true);  // no assistant mode for the weeks
  EXPECT_FALSE(ControlerNombreDeSemainesPourGEP(vue));
  EXPECT_EQ(vue.Alertes,
            (std::vector<std::string>{"Transfert impossible !: Le nombre de semaines de l'année défini "
                                      "dans ZYV ne correspond pas au nombre de semaines importé de GEP."}));
}

// A subject used only by another establishment's courses is not reported with the filter; a class of
// another establishment never is.
TEST_F(ControlesGEP, AutresEtablissementsIgnores) {
  const uint32_t m = Matiere("FRA", false);
  Cours(m, Ailleurs, Professeur("MARTIN", true));
  TVueEssai vue(true);
  EXPECT_TRUE(ControlerMatieresPourGEP(true, vue));
  EXPECT_TRUE(vue.Tables[C::ControleMatieres].empty());
  // The same view serves again: its table was still empty, so the subject found now comes from
  // this call alone.
  EXPECT_TRUE(ControlerMatieresPourGEP(false, vue));
  EXPECT_EQ(vue.Tables[C::ControleMatieres], std::set<uint32_t>{m});
  EXPECT_TRUE(ControlerClassesPourGEP(vue));
  EXPECT_TRUE(vue.Tables[C::ControleClasses].empty());
}

// The courses without alternation: listed once each, a child by its parent; a course of an alternation of
// its own above 1, a parent, another status are not.
TEST_F(ControlesGEP, CoursSansAlternance) {
  const uint32_t p = Professeur("MARTIN", true), q = Professeur("DURAND", true);
  uint32_t identifiant = 100;
  const auto cours = [&](TypeParenteCours AParente, uint32_t APere, uint32_t AAlternance,
                         TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    const uint32_t c = Base.Article(*Base->FCours, [&](TypeCours& x) {
      x.StatutCours = AStatut;
      x.Parente = AParente;
      x.NumeroCoursPere = APere;
      x.NumeroAlternance = AAlternance;
      x.IdentifiantCours = ++identifiant;
      x.DomainePotentiel = TypeDomaine::DomainePlein();
    });
    Base.Relation(c, G::Classe, Classe);
    Base.Relation(c, G::Professeur, p);
    return c;
  };
  const uint32_t sans = cours(TypeParenteCours::CoursSimple, 0, 0);
  const uint32_t hebdomadaire = cours(TypeParenteCours::CoursSimple, 0, 1);
  // A second teacher gives the course one more relation, which must not list it twice.
  const uint32_t deuxProfs = cours(TypeParenteCours::CoursSimple, 0, 0);
  Base.Relation(deuxProfs, G::Professeur, q);
  cours(TypeParenteCours::CoursSimple, 0, 5);
  const uint32_t pere = cours(TypeParenteCours::CoursPere, 0, 0);
  const uint32_t fils1 = cours(TypeParenteCours::CoursFils, pere, 0);
  cours(TypeParenteCours::CoursFils, pere, 0);
  cours(TypeParenteCours::CoursSimple, 0, 0, TypeStatutCours::EnseignementRemplacement);
  Base->FCours->AccederParNumero(fils1);
  // Alternation 1 counts as none; the parent was in the table already and stays once.
  TCardinalDynArray liste{pere};
  // Only the expected list is sorted here, so the function itself must leave its result in
  // ascending order.
  TCardinalDynArray attendus{sans, hebdomadaire, deuxProfs, pere};
  std::sort(attendus.begin(), attendus.end());
  // True because three numbers join the parent already in the list; the second call finds nothing
  // to add and returns false.
  EXPECT_TRUE(ListerCoursSansAlternance(liste));
  EXPECT_EQ(liste, attendus);
  EXPECT_EQ(Base->FCours->NumArticleCourant(), fils1);
  EXPECT_FALSE(ListerCoursSansAlternance(liste)) << "each once";
}

}  // namespace NV_FICHIER
}  // namespace nv
