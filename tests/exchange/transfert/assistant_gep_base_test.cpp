// The GEP export assistant over a small product base made current (`TBaseAssistantGEP`): a GEP constant
// of the year's weeks lets step 1 pass to step 2; step 2 lists a course with two teachers and one with
// none but not one with a single teacher, nor a child course nor one of another status; with two
// establishments the courses of the other one are ignored; lessons of one course whose weeks together
// make an alternation are not listed as without alternation, a lesson alone is.
#include "exchange/transfert/assistant_gep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/etablissements.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;

class TOperateurMuet : public IVueTransfertGEP {
 public:
  bool ModeAssistant() const override { return false; }
  void AjouterNonConforme(TypeControleGEP, uint32_t) override {}
  void AfficherNombreNonConformes(TypeControleGEP) override {}
  void DeplacerJauge(TypeControleGEP, uint32_t) override {}
  void Alerte(const std::string& AMessage, const std::string&) override { Messages.push_back(AMessage); }
  bool AssistantOuvert() const override { return false; }
  bool RenommerGroupes() const override { return false; }
  void Information(const std::string& AMessage) override { Messages.push_back(AMessage); }
  bool Question(const std::string&) override { return false; }
  void Patienter(const std::string&, const std::function<void()>& ATraitement) override { ATraitement(); }
  std::vector<std::string> Messages;
};

class AssistantGEPBase : public ::testing::Test {
 protected:
  AssistantGEPBase() {
    FixerChainesImportExport("GEP", "");
    Etablissement = NumeroEtablissementCourant(*Base.operator->());
    Classe = Base.Article(*Base->FClasse, [&](TypeClasse& c) {
      c.Nom = TypeChaineCourte16("3A");
      c.NumeroEtablissement = Etablissement;
    });
  }
  ~AssistantGEPBase() override { FixerChainesImportExport("", ""); }
  uint32_t Professeur(const std::string& ANom) {
    return Base.Article(*Base->FProfesseur, [&](TypeProfesseur& x) { x.Nom = ANom; });
  }
  uint32_t Cours(uint32_t AClasse, std::vector<uint32_t> AProfesseurs,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    const uint32_t c = Base.Article(*Base->FCours, [&](TypeCours& x) {
      x.StatutCours = AStatut;
      x.Parente = AParente;
      x.IdentifiantCours = ++Identifiant;
      x.DomainePotentiel = TypeDomaine::DomainePlein();
    });
    Base.Relation(c, G::Classe, AClasse);
    for (uint32_t p : AProfesseurs) Base.Relation(c, G::Professeur, p);
    return c;
  }
  TCardinalDynArray Complexes() {
    TCardinalDynArray cours;
    std::vector<uint32_t> jauge;
    TBaseAssistantGEP().CoursComplexes(cours, [&jauge](uint32_t p) { jauge.push_back(p); });
    if (!jauge.empty()) EXPECT_EQ(jauge.back(), 100u);
    return cours;
  }

  test::TBaseZyvCourante Base;
  uint32_t Etablissement = 0, Classe = 0, Identifiant = 100;
};

// Equal weeks: from P0A, Next shows P1A and goes straight on to P2A and beyond; differing: P1A keeps the
// weeks' result with Next closing on the GEP services' list.
TEST_F(AssistantGEPBase, SemainesEgalesPuisDifferentes) {
  const uint32_t constante = Base.Article(*Base->FConstanteGEP, [&](TypeConstanteGEP& c) {
    c.NombreSemainesAnnuelles = Base->FParametresAnnee->NombreSemaines();
  });
  Base->FConstanteGEP->AccederParNumero(constante);
  TBaseAssistantGEP base;
  EXPECT_FALSE(base.SemainesDifferentes());
  TOperateurMuet operateur;
  {
    TEtapeGep assistant(base, operateur, TypeDossiersGEP());
    assistant.FormShow();
    assistant.CliquerSuivant();
    ASSERT_GE(assistant.PanelsMontres().size(), 3u);
    EXPECT_EQ(assistant.PanelsMontres()[2], ValeurFenetre(TFenetre::P2A));
    EXPECT_TRUE(assistant.Texte("Panel3").empty());
  }
  TypeConstanteGEP autre = Base->FConstanteGEP->Get(constante);
  autre.NombreSemainesAnnuelles += 1;
  Base->FConstanteGEP->ModifierArticle(constante, autre);
  Base->FConstanteGEP->AccederParNumero(constante);
  EXPECT_TRUE(base.SemainesDifferentes());
  TEtapeGep assistant(base, operateur, TypeDossiersGEP());
  assistant.FormShow();
  assistant.CliquerSuivant();
  EXPECT_EQ(assistant.PanelAffiche(), ValeurFenetre(TFenetre::P1A));
  EXPECT_EQ(assistant.ActionSuivant(), 8);
  EXPECT_TRUE(operateur.Messages.empty()) << "the assistant's panel says it, no box";
}

// Two teachers or none: listed; one: not; a child course or another status: not.
TEST_F(AssistantGEPBase, DeuxOuAucunProfesseurALEtape2) {
  const uint32_t p = Professeur("MARTIN"), q = Professeur("DURAND");
  const uint32_t deux = Cours(Classe, {p, q});
  const uint32_t aucun = Cours(Classe, {});
  Cours(Classe, {p});
  Cours(Classe, {}, TypeParenteCours::CoursFils);
  Cours(Classe, {}, TypeParenteCours::CoursSimple, TypeStatutCours::EnseignementRemplacement);
  EXPECT_EQ(Complexes(), (TCardinalDynArray{deux, aucun}));
}

// With two establishments, a course whose classes are all of the other one is ignored at step 2.
TEST_F(AssistantGEPBase, AutresEtablissementsIgnores) {
  const uint32_t principal = Base.Article(
      *Base->FEtablissementBase, [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
  const uint32_t second = Base.Article(*Base->FEtablissementBase,
                                       [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Secondaire; });
  ASSERT_TRUE(ChoisirEtablissementCourant(*Base.operator->(), principal));
  const auto classe = [&](const char* ANom, uint32_t AEtablissement) {
    return Base.Article(*Base->FClasse, [&](TypeClasse& c) {
      c.Nom = TypeChaineCourte16(ANom);
      c.NumeroEtablissement = AEtablissement;
    });
  };
  const uint32_t ici = Cours(classe("3B", principal), {});
  Cours(classe("AUTRE", second), {});
  ASSERT_TRUE(TBaseAssistantGEP().PlusieursEtablissements());
  EXPECT_EQ(Complexes(), TCardinalDynArray{ici});
}

// Two lessons of one course on the first and the last weeks of the year, each in weeks A: together a
// fortnight, so none is listed; a lesson of another course alone on the first weeks is.
TEST_F(AssistantGEPBase, AlternanceConjointeNonListee) {
  const uint32_t p = Professeur("MARTIN");
  // The fortnight of weeks A on the whole year, linked to the courses' calendar (a first alternation
  // before it, the numbers 0 and 1 standing for none).
  Base.Article(*Base->FAlternance, [](TypeAlternance& a) { a.Code = "H"; });
  const uint32_t quinzaine = Base.Article(*Base->FAlternance, [](TypeAlternance& a) {
    a.Code = "Q1";
    a.DomaineAlternance = TypeDomaine::DomainePlein();
    a.ChoixFrequence = {TypeFrequencePlace::QZ1};
  });
  const uint32_t calendrier = Base.Article(*Base->FCalendrier, [](TypeCalendrier& c) { c.Rang = 1; });
  const uint32_t periode = Base.Article(
      *Base->FPeriodeCalendrier, [](TypePeriodeCalendrier& c) { c.DomainePeriode = TypeDomaine::DomainePlein(); });
  Base.Article(*Base->FRelationAlternancePeriodeCalendrierCalendrier,
               [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                 l.NumeroAlternance = quinzaine;
                 l.NumeroCalendrier = calendrier;
                 l.NumeroPeriodeCalendrier = periode;
               });
  const uint32_t annee = 52;
  const auto lecon = [&](uint32_t AIdentifiant, int ADebut, int AFin) {
    const uint32_t c = Base.Article(*Base->FCours, [&](TypeCours& x) {
      x.StatutCours = TypeStatutCours::EnseignementNormal;
      x.IdentifiantCours = AIdentifiant;
      x.Periode = TypeGenrePeriode::SemaineA;
      x.DomainePotentiel = test::SemainesEssai(ADebut, AFin);
      x.DomaineCours = x.DomainePotentiel;
      x.NumeroCalendrier = calendrier;
    });
    Base.Relation(c, G::Classe, Classe);
    Base.Relation(c, G::Professeur, p);
    return c;
  };
  const int moitie = static_cast<int>(annee / 2);
  lecon(500, 1, moitie);
  lecon(500, moitie + 1, 52);
  const uint32_t seule = lecon(600, 1, moitie);
  TCardinalDynArray cours;
  TBaseAssistantGEP().CoursSansAlternance(cours, {});
  EXPECT_EQ(cours, TCardinalDynArray{seule});
}

}  // namespace NV_FICHIER
}  // namespace nv
