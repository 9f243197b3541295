// The checks of the alternations, calendars and calendar periods over the real services: the numerator
// within the year's weeks, the week set an empty code or the links give, the frequency choice of the
// predefined fortnights tied to the whole year or not; the whole-year links of a calendar created once,
// "Creation impossible" when they still miss; the periods outside any calendar or the school year
// deleted, never the whole-year one; and the single check of the calendars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "verify/catalogue_partage_a_l.h"
#include "verify/catalogue_partage_m_p.h"
#include "verify/support/catalogue_partage_essai.h"

namespace nv {
namespace NV_FICHIER {

using O = TypeOrigineCreationAlternance;
using F = TypeFrequencePlace;
using Choix = TypeChoixFrequencePlace;

// The no-argument Semaines() reads the week count from the year's parameters at each call. It
// hides the base's Semaines(first, last), which builds a week set, so the tests below have to
// write test::CataloguePartageEssai::Semaines(1, 10) in full.
struct CalendriersPartage : test::CataloguePartageEssai {
  uint32_t Semaines() { return B().FParametresAnnee->NombreSemaines(); }
};

// One alternation sits exactly on the limit and one above it. The pass without correction comes
// first, because the correcting pass mends the record that both passes read.
TEST_F(CalendriersPartage, NumerateurRameneAuNombreDeSemaines) {
  B().FParametresAnnee->SetNombreSemaines(36);
  const uint32_t bonne = Alternance("B");
  const uint32_t trop = Alternance("T");
  for (uint32_t a : {bonne, trop}) {
    TypeAlternance x = B().FAlternance->Get(a);
    // With the count set to 36 above, bonne stores 36 and trop stores 39. Only 39 is reported, so
    // a numerator equal to the number of weeks is accepted.
    x.Numerateur = a == trop ? Semaines() + 3 : Semaines();
    B().FAlternance->ModifierArticle(a, x);
  }
  const std::string message = Num("Numérateur incorrect pour l'alternance ", trop);
  EXPECT_EQ(VerifierSeul(B().FAlternance, Creer<TVerificateurNumerateurAlternance>(nullptr), Sans),
            std::vector<std::string>{message});
  EXPECT_EQ(B().FAlternance->Get(trop).Numerateur, Semaines() + 3);
  EXPECT_EQ(VerifierSeul(B().FAlternance, Creer<TVerificateurNumerateurAlternance>(nullptr), Avec),
            (std::vector<std::string>{message, Num("Mise nombreSemaines pour l'alternance ", trop)}));
  EXPECT_EQ(B().FAlternance->Get(trop).Numerateur, Semaines());
  EXPECT_EQ(B().FAlternance->Get(bonne).Numerateur, Semaines());
}

// An alternation with an empty code must have an empty week set, whatever is stored; one with a
// code must have the weeks of the periods it is linked to. The links have to be in place before
// the check runs.
TEST_F(CalendriersPartage, DomaineVidePourUnCodeVideSinonCeluiDesLiens) {
  const uint32_t annee = AnneeComplete();
  const uint32_t dix = Periode("Dix", test::CataloguePartageEssai::Semaines(1, 10));
  const uint32_t vide = Alternance("", O::OCA_Utilisateur, Choix{F::H}, test::CataloguePartageEssai::Semaines(3, 4));
  const uint32_t liee = Alternance("L", O::OCA_Utilisateur, Choix{F::H}, TypeDomaine::DomaineVide());
  const uint32_t juste = Alternance("J", O::OCA_Utilisateur, Choix{F::H}, test::CataloguePartageEssai::Semaines(1, 52));
  Relier(liee, dix, 0);
  Relier(juste, annee, 0);
  // Each faulty alternation gives two lines: its number, then its code, stored set and expected
  // set. juste adds none, as its weeks 1 to 52 agree with its link to the whole year.
  const std::vector<std::string> attendu = {
      "Domaine incorrect pour l'Alternance " + std::to_string(vide),
      "code : , dom : [3,4], domaine attendu : []",
      "Domaine incorrect pour l'Alternance " + std::to_string(liee),
      "code : L, dom : [], domaine attendu : [1,2,3,4,5,6,7,8,9,10]",
  };
  EXPECT_EQ(VerifierSeul(B().FAlternance, Creer<TVerificateurDomaineAlternance>(nullptr), Sans), attendu);
  // The correction line follows the two report lines of its own alternation; the corrections are
  // not gathered at the end of the pass.
  EXPECT_EQ(
      VerifierSeul(B().FAlternance, Creer<TVerificateurDomaineAlternance>(nullptr), Avec),
      (std::vector<std::string>{attendu[0], attendu[1], Num("Correction DomaineAlternance pour l'alternance ", vide),
                                attendu[2], attendu[3], Num("Correction DomaineAlternance pour l'alternance ", liee)}));
  EXPECT_TRUE(B().FAlternance->Get(vide).DomaineAlternance.EstVide());
  EXPECT_EQ(B().FAlternance->Get(liee).DomaineAlternance, test::CataloguePartageEssai::Semaines(1, 10));
  EXPECT_TRUE(VerifierSeul(B().FAlternance, Creer<TVerificateurDomaineAlternance>(nullptr), Sans).empty());
}

TEST_F(CalendriersPartage, ChoixDeFrequenceDesQuinzainesLieesALAnnee) {
  const uint32_t annee = AnneeComplete();
  struct Cas {
    std::string Code;
    O Origine;
    bool Liee;
    Choix Stocke;
    std::string Texte, Genre;
    Choix Attendu;
  };
  // Q, stored as [H] and linked to the year, becomes {QZ1, QZ2}; Q1, linked with an empty choice,
  // becomes {QZ1}. Q2 has a predefined origin but no link, so it falls back to {H}. The user
  // alternations U and T get {H} too, T although H was already among its members.
  const std::vector<Cas> cas = {
      {"Q", O::OCA_Pre_Q, true, Choix{F::H}, "[H]", "annuelle", Choix{F::QZ1, F::QZ2}},
      {"Q1", O::OCA_Pre_Q1, true, Choix{}, "[]", "annuelle", Choix{F::QZ1}},
      {"Q2", O::OCA_Pre_Q2, false, Choix{F::QZ1, F::QZ2}, "[Qz1,Qz2]", "spéciale", Choix{F::H}},
      {"U", O::OCA_Utilisateur, false, Choix{F::QZ1}, "[Qz1]", "annuelle", Choix{F::H}},
      {"T", O::OCA_Utilisateur, false, Choix{F::H, F::QZ1, F::QZ2}, "[H,Qz1,Qz2]", "annuelle", Choix{F::H}},
  };
  std::vector<uint32_t> numeros;
  std::vector<std::string> sans, avec;
  for (const Cas& c : cas) {
    const uint32_t a = Alternance(c.Code, c.Origine, c.Stocke);
    if (c.Liee) Relier(a, annee, 0);
    numeros.push_back(a);
    const std::string n = std::to_string(a);
    for (std::vector<std::string>* l : {&sans, &avec}) {
      l->push_back("Frequence incorrecte pour l'alternance " + n);
      l->push_back("  code : " + c.Code + ", choixfrequence : " + c.Texte + " - alternance " + c.Genre);
    }
    avec.push_back(Num("Correction YYY pour le Alternance ", a));
  }
  // A weekly alternation with [H] passes.
  Alternance("H", O::OCA_Pre_H, Choix{F::H});
  // Sans has to run before Avec: once corrected, the stored choices would give this pass nothing
  // to list. Comparing whole lists also shows that the alternation H adds no line.
  EXPECT_EQ(VerifierSeul(B().FAlternance, Creer<TVerificateurChoixFrequenceAlternance>(nullptr), Sans), sans);
  EXPECT_EQ(VerifierSeul(B().FAlternance, Creer<TVerificateurChoixFrequenceAlternance>(nullptr), Avec), avec);
  for (size_t i = 0; i < cas.size(); ++i) {
    SCOPED_TRACE(cas[i].Code);
    EXPECT_EQ(B().FAlternance->Get(numeros[i]).ChoixFrequence, cas[i].Attendu);
  }
}

// The text follows the order of the frequencies, not the order they were given in: {QZ2, H} prints
// as [H,Qz2], with a comma and no blank. An empty choice still prints its brackets.
TEST(TexteChoixFrequence, MembresDansLOrdre) {
  EXPECT_EQ(TexteChoixFrequence(Choix{}), "[]");
  EXPECT_EQ(TexteChoixFrequence(Choix{F::QZ2, F::H}), "[H,Qz2]");
}

// The members are initialised in the order they are declared, after the base fixture, so the
// period and both alternations exist when the constructor body links them. Those links carry
// calendar 0; each test then adds, or leaves out, the same links for a real calendar.
struct LiensAnneeComplete : CalendriersPartage {
  uint32_t Annee = AnneeComplete();
  uint32_t Vide = Alternance("", O::OCA_Vide);
  uint32_t H = Alternance("H", O::OCA_Pre_H);
  LiensAnneeComplete() {
    Relier(Vide, Annee, 0);
    Relier(H, Annee, 0);
  }
  std::string Manque(uint32_t ACalendrier) {
    return "Il manque des relation necessaires entre l'annee complete et le calendrier" + std::to_string(ACalendrier);
  }
};

// complet has both links and must stay silent, while nu has none. The pass without correction
// creates nothing, so the correcting pass reports nu again before adding its links.
TEST_F(LiensAnneeComplete, LiensCreesParLeService) {
  const uint32_t complet = Calendrier("Complet");
  Relier(Vide, Annee, complet);
  Relier(H, Annee, complet);
  const uint32_t nu = Calendrier("Nu");
  EXPECT_EQ(Verifier(B().FCalendrier, Sans), std::vector<std::string>{Manque(nu)});
  EXPECT_EQ(
      Verifier(B().FCalendrier, Avec),
      (std::vector<std::string>{Manque(nu), Num("Correction ajout periode annee complete dans calendrier ", nu)}));
  auto* liens = B().FRelationAlternancePeriodeCalendrierCalendrier;
  EXPECT_NE(liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(Vide, Annee, nu), 0u);
  EXPECT_NE(liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(H, Annee, nu), 0u);
  // The single check: sound now.
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Avec, false));
  EXPECT_TRUE(VerifierRelationsOKAvecAnneeComplete(B(), options.get()));
}

TEST_F(LiensAnneeComplete, CreationImpossibleAuSecondPassage) {
  // A fortnight recorded in its slot whose record says a user origin: the calendar needs its whole-year
  // link (its set is empty), which the service, going by the records' origins, never makes.
  const uint32_t q = Alternance("Q");
  B().FAlternance->_AffecterAlternanceStd(O::OCA_Pre_Q, q);
  const uint32_t c = Calendrier("C");
  Relier(Vide, Annee, c);
  Relier(H, Annee, c);
  // The first pass reports the gap and calls the service; the second finds the same gap and ends
  // with "Creation impossible" instead of another correction line.
  EXPECT_EQ(Verifier(B().FCalendrier, Avec),
            (std::vector<std::string>{Manque(c), Num("Correction ajout periode annee complete dans calendrier ", c),
                                      Manque(c), "Creation impossible"}));
  EXPECT_EQ(
      B().FRelationAlternancePeriodeCalendrierCalendrier->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(
          q, Annee, c),
      0u);
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Sans, false));
  EXPECT_FALSE(VerifierRelationsOKAvecAnneeComplete(B(), options.get()));
}

// bonne lies in the year and in a calendar; seule is in no calendar and outside the year; hors is
// in a calendar but reaches outside the year. annee is linked to no calendar here, so its survival
// shows that the whole-year period is exempt.
TEST_F(CalendriersPartage, PeriodesHorsCalendrierOuHorsAnneeSupprimees) {
  const uint32_t annee = AnneeComplete();
  const uint32_t a = Alternance("A");
  const uint32_t c = Calendrier("C");
  const uint32_t bonne = Periode("Bonne", test::CataloguePartageEssai::Semaines(1, 4));
  Relier(a, bonne, c);
  const uint32_t seule = Periode("Seule", test::CataloguePartageEssai::Semaines(52, 52));
  const uint32_t hors = Periode("Hors", test::CataloguePartageEssai::Semaines(51, 52));
  Relier(a, hors, c);
  // The cases using week 52 mean something only if the school year leaves that week out. ASSERT
  // stops the test here rather than letting the lists below differ for an unclear reason.
  ASSERT_FALSE(B().FParametresAnnee->DomaineAnneeScolaire().Contient(52));
  const std::string t = "TXiPeriodeCalendrier";
  EXPECT_EQ(Verifier(B().FPeriodeCalendrier, Sans),
            (std::vector<std::string>{Num("Aucun calendrier n'existe pour le Periode ", seule),
                                      Num("Domaine hors année scolaire pour la Periode ", seule),
                                      Num("Domaine hors année scolaire pour la Periode ", hors)}));
  // Deleted by the first check, the period alone is not tested by the second.
  EXPECT_EQ(
      Verifier(B().FPeriodeCalendrier, Avec),
      (std::vector<std::string>{
          Num("Aucun calendrier n'existe pour le Periode ", seule), Std("Suppression article effectuée", t, seule),
          Num("Domaine hors année scolaire pour la Periode ", hors), Std("Suppression article effectuée", t, hors)}));
  EXPECT_TRUE(B().FPeriodeCalendrier->Existe(annee));
  EXPECT_TRUE(B().FPeriodeCalendrier->Existe(bonne));
  EXPECT_FALSE(B().FPeriodeCalendrier->Existe(seule));
}

}  // namespace NV_FICHIER
}  // namespace nv
