// Relaxations: the rule comparing a delta with a stored one, by diagnostic; the plus threshold only when
// on, wrapping in 8 bits; switching on puts a threshold still 0 to 1, through the calculator service and
// read back from the block; the pseudo relaxation's own switch and count; the set's defaults and switch;
// the look-up by diagnostic, kind and weeks; the forced-violation cover and re-increment.
#include "engine/placement/assouplissements.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/assouplissements_essai.h"
#include "engine/placement/support/gestion_violations_double.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {
namespace NV_FICHIER {

using A = TypeGenreAssouplissement;
using D = TypeDiagnostic;
using G = TypeGenreRessource;
using test::DefinirReglage;
using test::Reglage;
using test::TBaseZyvCourante;
using test::TGestionViolationsDouble;
using test::TServicesAssouplissementsEssai;
using Appels = std::vector<std::string>;

TypeDomaine W(int ADebut, int AFin) { return test::SemainesEssai(ADebut, AFin); }
const TypeDomaine Tout = TypeDomaine::DomainePlein();

// The fields depend on each other and must stay consistent: 8 sequences of 1 place make 8 places a
// day, and 5 days of 8 make 40 a week.
TypeInfoGrilleCalcul GrilleCinqJours() {
  TypeInfoGrilleCalcul info;
  info.JoursParSemaine = 5;
  info.SequencesParJour = 8;
  info.PlacesParSequence = 1;
  info.PlacesParJour = 8;
  info.PlacesParSemaine = 40;
  return info;
}

// Fills the raw bytes, which different diagnostics read differently: a maximum-hours diagnostic
// takes the first as places beyond the threshold, worked half-days use all four. The flag saying
// whether the threshold is respected is not set here.
TypeDeltaSeuilViolation Delta(int8_t A, int8_t B = 0, int8_t C = 0, int8_t E = 0) {
  TypeDeltaSeuilViolation d;
  d.FOctets[0] = A;
  d.FOctets[1] = B;
  d.FOctets[2] = C;
  d.FOctets[3] = E;
  return d;
}
TypeQuantiteViolation Places(int8_t APlaces) {
  TypeQuantiteViolation q;
  q.SetPlaces(APlaces);
  return q;
}
// Defaults to teacher 1, which is also the resource of the forced record in the fixture further
// down; a forced record is looked up by its identity.
TypeIdentiteViolation Identite(D ADiagnostic, G AGenre = G::Professeur, uint32_t ANumero = 1) {
  TypeIdentiteViolation i;
  i.FDiagnostic = ADiagnostic;
  i.FGenreRessource = AGenre;
  i.FNumeroRessource = ANumero;
  return i;
}

// The base class's own rules, its plus threshold Seuil1 put to 1 when still 0.
class TAssouplissementEssai : public TAssouplissement {
  NV_CLASSE(TAssouplissementEssai, TAssouplissement)
 public:
  using TAssouplissement::TAssouplissement;
  void MettreSeuilPlusParDefaut(bool AForcer) override {
    // Keeps a threshold already chosen unless forced: 0 becomes 1, 3 stays 3, and with the force
    // flag 3 becomes 1 as well.
    if (AForcer || Reglages().Seuil1 == 0) ModifierSeuil1(1);
  }
};

// Fixture with a base, a recording double of the services and a double of the violation manager.
// The relaxations keep no settings themselves, apart from the pseudo one: they read the block of
// the base and change it through the service, so tests look both at the recorded calls and at the
// block.
class Assouplissements : public ::testing::Test {
 protected:
  // Changes of settings go through the services registered on the base; a base without them
  // ignores the change, as a later test shows on a second base.
  Assouplissements() { Services.Enregistrer(Base.B); }

  template <class T, class... Args>
  UniqueObjet<T> Nouveau(Args&&... AArgs) {
    return UniqueObjet<T>(Creer<T>(*Base.B, std::forward<Args>(AArgs)...));
  }
  // Writes the block directly, without going through the service, so preparing a case leaves no
  // entry in the recorded calls.
  void Regler(A AGenre, bool AActif, uint8_t ANb, int8_t ASeuil1, int8_t ASeuil2 = 0) {
    DefinirReglage(*Base.B, AGenre, {AActif, ANb, ASeuil1, ASeuil2});
  }

  TBaseZyvCourante Base;
  TServicesAssouplissementsEssai Services;  // after the base: gone first
  TGestionViolationsDouble Gestion;
};

// --- the rule comparing deltas --------------------------------------------------------------------------

TEST(DeltaDansLimite, EachDiagnosticComparesItsReadingSigned) {
  // The delta must not exceed the limit in the fields that its diagnostic reads. The limit has the
  // same layout as the delta, so the same bytes are compared pairwise.
  struct Cas {
    D diagnostic;
    TypeDeltaSeuilViolation delta, limite;
    bool attendu;
  };
  // One field over is enough to refuse: (0, 3) against (1, 2) fails on the second although the
  // first is smaller. The rows with -128 catch an unsigned reading: as unsigned bytes -128 would
  // be 128, beyond 1, and 127 would be within it, the reverse of what is expected. Diagnostics
  // without a rule accept 100 against 0.
  const Cas cas[] = {
      // guaranteed free time: both fields
      {D::DiagPlageHoraireGarantie, Delta(1, 2), Delta(1, 2), true},
      {D::DiagPlageHoraireGarantie, Delta(2, 0), Delta(1, 5), false},
      {D::DiagPlageHoraireGarantie, Delta(0, 3), Delta(1, 2), false},
      {D::DiagPlageHoraireGarantie, Delta(1, 2, 9, 9), Delta(1, 2, 0, 0), true},  // the other bytes unread
      // worked half-days: all four
      {D::DiagDemiJourneeTravaillee, Delta(1, 1, 1, 1), Delta(1, 1, 1, 1), true},
      {D::DiagDemiJourneeTravaillee, Delta(0, 0, 0, 2), Delta(1, 1, 1, 1), false},
      {D::DiagDemiJourneeTravaillee, Delta(0, 2, 0, 0), Delta(1, 1, 1, 1), false},
      // shortened days: both
      {D::DiagJoursEcourtesGarantis, Delta(1, 1), Delta(2, 1), true},
      {D::DiagJoursEcourtesGarantis, Delta(1, 2), Delta(2, 1), false},
      // places beyond the threshold, signed: -128 is the least
      {D::DiagMaximumHoraireRessourceJourneeAB, Delta(2), Delta(2), true},
      {D::DiagMaximumHoraireRessourceMatinOuSoirQ, Delta(3), Delta(2), false},
      {D::DiagMaximumHoraireRessourceSoirAB, Delta(-128), Delta(1), true},
      {D::DiagMaximumHoraireRessourceSoirAB, Delta(127), Delta(-128), false},
      {D::DiagMatieresIncompatiblesJournee, Delta(3), Delta(2), false},
      {D::DiagMatieresIncompatiblesDeuxJours, Delta(3), Delta(2), false},
      {D::DiagMaximumHoraireMatiereJourneeAB, Delta(3), Delta(2), false},
      {D::DiagMaximumHoraireMatiereMatinOuSoirQ, Delta(3), Delta(2), false},
      {D::DiagPoidsPedagogiquesJournee, Delta(3), Delta(2), false},
      {D::DiagPoidsPedagogiquesMatinOuSoir, Delta(3), Delta(2), false},
      // any other diagnostic: always, even between the ranges compared
      {D::DiagSuccessionMatiere, Delta(100), Delta(0), true},
      {D::DiagRecreation, Delta(100), Delta(0), true},
      {D::DiagIndisponibiliteSoupleCours, Delta(100), Delta(0), true},
      {D::DiagSitesIncompatiblesHeureTransition, Delta(100), Delta(0), true},
      {D::DiagPicOccupation, Delta(100), Delta(0), true},
      {D::DiagOrdreHebdo, Delta(100), Delta(0), true},
      {D::DiagEnchainementImposeDemiJournee, Delta(100), Delta(0), true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "diagnostic " << static_cast<int>(c.diagnostic) << ", delta "
                                    << int{c.delta.FOctets[0]} << " " << int{c.delta.FOctets[1]});
    EXPECT_EQ(DeltaDansLimite(c.diagnostic, c.delta, c.limite), c.attendu);
  }
}

// --- deltas and the plus threshold ----------------------------------------------------------------------

TEST_F(Assouplissements, OffThePlusDeltaIsTheNormalOneOnItWrapsInEightBits) {
  struct Cas {
    bool actif;
    int8_t plus, places;
    int8_t supp;  // after the plus threshold
    bool respecte, dansPlus;
  };
  // When on, the plus threshold is subtracted from the normal delta and the result is respected
  // when it is not above zero: 5 - 3 = 2 fails, 5 - 5 = 0 passes. The subtraction stays in a
  // signed byte: 127 - (-1) = 128 becomes -128 and passes, -127 - 3 = -130 becomes 126 and fails.
  const Cas cas[] = {
      {false, 3, 5, 5, false, false},      // off: the normal delta
      {false, 3, 0, 0, true, true},        // off, nothing beyond
      {false, 5, 5, 5, false, false},      // off: a plus threshold that would cover it is not applied
      {true, 3, 5, 2, false, false},       // on: 5 - 3
      {true, 5, 5, 0, true, true},         //
      {true, -1, 127, -128, true, true},   // 127 + 1 wraps to -128
      {true, 3, -127, 126, false, false},  // -127 - 3 wraps to 126
  };
  // Built for the group kind so that the threshold does not come from a resource's own maximum,
  // and the places passed in can be compared directly with the normal delta.
  auto relaxation = Nouveau<TAssouplissementMaxHoraireRessource>(
      A::aspMaxHoraireProf, D::DiagMaximumHoraireRessourceJourneeAB, TypeGenresRessource{G::Groupe}, Tout);
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "on " << c.actif << ", plus " << int{c.plus} << ", places " << int{c.places});
    Regler(A::aspMaxHoraireProf, c.actif, 1, c.plus);
    // A group has no maximum: the normal delta is the places.
    const TypeIdentiteViolation id = Identite(D::DiagMaximumHoraireRessourceMatinAB, G::Groupe);
    const TypeDeltaSeuilViolation normal = relaxation->DeltaSeuilNormal(id, Places(c.places));
    EXPECT_EQ(normal.FPlacesSupp, c.places);
    const TypeDeltaSeuilViolation plus = relaxation->DeltaSeuilPlus(id, Places(c.places));
    EXPECT_EQ(plus.FPlacesSupp, c.supp);
    EXPECT_EQ(plus.FRespecte, c.respecte);
    // Takes the normal delta, not the one already reduced: the function applies the plus threshold
    // itself, and passing the reduced delta would count it twice.
    EXPECT_EQ(relaxation->DansSeuilPlus(normal), c.dansPlus);
  }
}

TEST_F(Assouplissements, TheBaseRuleCountsPlacesAndItsPlusThresholdCoversEverything) {
  auto relaxation = Nouveau<TAssouplissementEssai>(A::aspSuccessionMatiere, D::DiagSuccessionMatiere,
                                                   TypeGenresRessource{G::Classe}, Tout);
  const TypeIdentiteViolation id = Identite(D::DiagSuccessionMatiere, G::Classe);
  EXPECT_TRUE(relaxation->DeltaSeuilNormal(id, Places(0)).FRespecte);
  const TypeDeltaSeuilViolation normal = relaxation->DeltaSeuilNormal(id, Places(4));
  EXPECT_EQ(normal.FPlacesSupp, 4);
  EXPECT_FALSE(normal.FRespecte);
  EXPECT_FALSE(relaxation->DansSeuilPlus(normal));
  // Switched on with a threshold of 0, which shows that for the base rule being on is what
  // matters, not the size of the margin.
  Regler(A::aspSuccessionMatiere, true, 1, 0);
  EXPECT_TRUE(relaxation->DansSeuilPlus(normal));
  const TypeDeltaSeuilViolation plus = relaxation->DeltaSeuilPlus(id, Places(4));
  EXPECT_TRUE(plus.FRespecte);
  EXPECT_EQ(plus.FPlacesSupp, 4) << "the places are left as they are";
  // Being on also makes the plus condition hold for this identity.
  EXPECT_TRUE(relaxation->ConditionEnPlus(id));
}

// --- settings -------------------------------------------------------------------------------------------

TEST_F(Assouplissements, SwitchingOnPutsAThresholdStillZeroToOneThroughTheService) {
  struct Cas {
    bool actif;
    int8_t seuil;
    int8_t seuilApres;
    Appels appels;
  };
  // The calls are compared in order: the switch first, then the threshold if it is still 0. The
  // first number is the entry, the second the value sent. A threshold of 3 is kept, and switching
  // off sends no threshold even when it is 0.
  const Cas cas[] = {
      {true, 0, 1, {"Calculateur.SetActif 0 1", "Calculateur.SetSeuil1 0 1"}},
      {true, 3, 3, {"Calculateur.SetActif 0 1"}},
      {false, 0, 0, {"Calculateur.SetActif 0 0"}},
  };
  auto relaxation = Nouveau<TAssouplissementMaxHoraireRessource>(
      A::aspMaxHoraireProf, D::DiagMaximumHoraireRessourceJourneeAB, TypeGenresRessource{G::Professeur}, Tout);
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "on " << c.actif << ", threshold " << int{c.seuil});
    // Starts from the opposite state, so the switch is a real change in each case and reading it
    // back cannot succeed by chance.
    Regler(A::aspMaxHoraireProf, !c.actif, 2, c.seuil);
    Services.Appels.clear();
    relaxation->SetActif(c.actif);
    EXPECT_EQ(Services.Appels, c.appels);
    EXPECT_EQ(relaxation->Actif(), c.actif) << "read back from the block";
    EXPECT_EQ(relaxation->Plus(), c.seuilApres);
    // The entry of the classes was never set in this test, so it must still equal a default one; a
    // service call sent to the wrong entry would show here.
    EXPECT_EQ(Reglage(*Base.B, A::aspMaxHoraireClasse), TypeAssouplissement{}) << "no other entry touched";
  }
  Services.Appels.clear();
  relaxation->SetNbViolations(4);
  EXPECT_EQ(Services.Appels, Appels{"Calculateur.SetNbViolations 0 4"});
  EXPECT_EQ(relaxation->NbViolationsAutoriseesParRessource(), 4);
}

TEST_F(Assouplissements, TheWorkedHalfDaysTakeBothThresholdsAtOnce) {
  auto relaxation = Nouveau<TAssouplissementDJT>(A::aspDemiJourneesTravailleesClasse, D::DiagDemiJourneeTravaillee,
                                                 TypeGenresRessource{G::Classe}, Tout);
  Regler(A::aspDemiJourneesTravailleesClasse, false, 0, 0, 0);
  relaxation->SetActif(true);
  // Both thresholds travel in a single call, unlike the simple relaxations that send one.
  EXPECT_EQ(Services.Appels, (Appels{"Calculateur.SetActif 4 1", "Calculateur.SetSeuils 4 1 1"}));
  // Morning 0 and evening 2: the default applies only while both are 0, so the 0 here is a chosen
  // value and is not raised to 1.
  Regler(A::aspDemiJourneesTravailleesClasse, false, 0, 0, 2);
  Services.Appels.clear();
  relaxation->SetActif(true);
  EXPECT_EQ(Services.Appels, Appels{"Calculateur.SetActif 4 1"}) << "one threshold set is enough";
  EXPECT_EQ(relaxation->PlusMatin(), 0);
  EXPECT_EQ(relaxation->PlusSoir(), 2);
}

TEST_F(Assouplissements, AServiceFailurePassesThroughAndNoServiceChangesNothing) {
  auto relaxation = Nouveau<TAssouplissementMaxHoraireRessource>(
      A::aspMaxHoraireProf, D::DiagMaximumHoraireRessourceJourneeAB, TypeGenresRessource{G::Professeur}, Tout);
  // From here the service double raises on each call. The relaxation must let the exception out
  // and must not have written anything to the block beforehand.
  Services.Reponse = test::TypeReponseDouble::Lever;
  EXPECT_THROW(relaxation->SetActif(true), Exception);
  EXPECT_THROW(relaxation->SetNbViolations(1), Exception);
  EXPECT_THROW(relaxation->SetPlus(2), Exception);
  EXPECT_EQ(Reglage(*Base.B, A::aspMaxHoraireProf), TypeAssouplissement{});

  // A second base on which no services were registered. The setters return without an error and
  // the block keeps its defaults, so a caller cannot rely on an exception to learn that nothing
  // was changed.
  TBaseZyvCourante sansService(8);
  UniqueObjet<TAssouplissementMaxHoraireRessource> ailleurs(Creer<TAssouplissementMaxHoraireRessource>(
      *sansService.B, A::aspMaxHoraireProf, D::DiagMaximumHoraireRessourceJourneeAB, TypeGenresRessource{G::Professeur},
      Tout));
  ailleurs->SetActif(true);
  ailleurs->SetNbViolations(1);
  EXPECT_EQ(Reglage(*sansService.B, A::aspMaxHoraireProf), TypeAssouplissement{});
}

TEST_F(Assouplissements, APseudoRelaxationKeepsItsSwitchAndCountItself) {
  // Takes no genre, unlike the others, since it has no entry of its own in the settings block.
  auto pseudo = Nouveau<TPseudoAssouplissementPicOccupation>(D::DiagPicOccupation, TypeGenresRessource{G::Salle}, Tout);
  EXPECT_FALSE(pseudo->EstPersistant());
  EXPECT_FALSE(pseudo->Actif());
  EXPECT_EQ(pseudo->NbViolationsAutoriseesParRessource(), 0);
  // Switching on raises a count of 0 to 1, because on with nothing allowed would have no effect. A
  // count already set, such as 3 below, is kept, and switching off does not clear it.
  pseudo->SetActif(true);
  EXPECT_TRUE(pseudo->Actif());
  EXPECT_EQ(pseudo->NbViolationsAutoriseesParRessource(), 1) << "on with none allowed allows one";
  pseudo->SetNbViolations(3);
  pseudo->SetActif(true);
  EXPECT_EQ(pseudo->NbViolationsAutoriseesParRessource(), 3);
  pseudo->SetActif(false);
  EXPECT_EQ(pseudo->NbViolationsAutoriseesParRessource(), 3);
  pseudo->SetActif(true);
  // The count and the switch are tied in this direction too: setting 0 turns the relaxation off,
  // so code that sets both should set the count before switching on, or accept the 1 it is given.
  pseudo->SetNbViolations(0);
  EXPECT_FALSE(pseudo->Actif()) << "none allowed switches it off";
  EXPECT_TRUE(Services.Appels.empty());
  EXPECT_EQ(Reglage(*Base.B, A::aspMaxHoraireProf), TypeAssouplissement{}) << "the entry its genre names untouched";

  // No plus margin: respected only with nothing beyond; no re-increment even on a forced week.
  pseudo->SetActif(true);
  TypeDeltaSeuilViolation d = Delta(1);
  pseudo->AjusterDeltaPourSeuilPlus(d);
  EXPECT_FALSE(d.FRespecte);
  d = Delta(0);
  pseudo->AjusterDeltaPourSeuilPlus(d);
  EXPECT_TRUE(d.FRespecte);
  Gestion.Installer(*Base.B);
  Gestion.AjouterViolationForcee(Identite(D::DiagPicOccupation, G::Salle), Tout, Delta(10));
  Gestion.PositionnerForcee(0);
  // 77 is an arbitrary marker used throughout these tests: a refusal must leave the output
  // argument as the caller had it.
  int32_t increment = 77;
  EXPECT_FALSE(pseudo->CalculerReincrement(5, 0, true, nullptr, increment));
  EXPECT_EQ(increment, 77);
}

// --- the set --------------------------------------------------------------------------------------------

TEST_F(Assouplissements, DefaultsGiveTheRealOnesThresholdOneAndOneViolationThePseudoNone) {
  UniqueObjet<TJeuDAssouplissements> jeu(ConstruireJeuDAssouplissements(*Base.B));
  // Gives the settings values other than the defaults, so an entry that was skipped would be
  // noticed. They start switched off, so the reset has no need to switch them.
  for (uint32_t g = 0; g < NombreGenresAssouplissement; ++g) Regler(static_cast<A>(g), false, 5, 3, 4);
  // Element 11 is the pseudo relaxation, just after the real ones at 0 to 10. It is switched on
  // with two violations so that the reset has something to undo.
  jeu->Element(11)->SetActif(true);
  jeu->Element(11)->SetNbViolations(2);
  ASSERT_TRUE(jeu->Element(11)->Actif());
  Services.Appels.clear();
  jeu->MettreSeuilsParDefaut();
  for (uint32_t g = 0; g < NombreGenresAssouplissement; ++g) {
    SCOPED_TRACE(testing::Message() << "entry " << g);
    const TypeAssouplissement r = Reglage(*Base.B, static_cast<A>(g));
    // The worked half-days are the two entries whose second threshold has a meaning, so it returns
    // to 1 there. Elsewhere the reset leaves the 4 written above as it was.
    const bool djt = g == static_cast<uint32_t>(A::aspDemiJourneesTravailleesProf) ||
                     g == static_cast<uint32_t>(A::aspDemiJourneesTravailleesClasse);
    EXPECT_EQ(r, (TypeAssouplissement{false, 1, 1, static_cast<int8_t>(djt ? 1 : 4)}));
  }
  // Eleven real entries with two calls each give 22. The pseudo relaxation adds none, as it keeps
  // its values itself.
  EXPECT_EQ(Services.Appels.size(), 22u) << "one threshold call and one count call each";
  EXPECT_EQ(jeu->Element(11)->NbViolationsAutoriseesParRessource(), 0);
  EXPECT_FALSE(jeu->Element(11)->Actif());

  // The set's switch and the real ones'; the pseudo one keeps its own.
  jeu->ToutActiver(false);
  EXPECT_FALSE(jeu->JeuActif());
  jeu->ToutActiver(true);
  EXPECT_TRUE(jeu->JeuActif());
  for (int32_t i = 0; i < jeu->IndicePremierPseudo(); ++i) EXPECT_TRUE(jeu->Element(i)->Actif()) << i;
  EXPECT_FALSE(jeu->Element(11)->Actif());
}

TEST_F(Assouplissements, ElementByDiagnosticKindAndWeeksFirstInOrder) {
  const D x = D::DiagMaximumHoraireRessourceJourneeAB;
  // The first and third differ in their weeks alone, 1 to 10 and 11 to 52, so the look-up has to
  // use the weeks to tell them apart. The null comes last, so dropping it does not shift the
  // others and the positions in this vector remain those of the set.
  std::vector<TAssouplissement*> liste{
      Creer<TAssouplissementEssai>(*Base.B, A::aspMaxHoraireProf, x, TypeGenresRessource{G::Professeur}, W(1, 10)),
      Creer<TAssouplissementEssai>(*Base.B, A::aspMaxHoraireClasse, x,
                                   TypeGenresRessource{G::Classe, G::PartieDivision}, Tout),
      Creer<TAssouplissementEssai>(*Base.B, A::aspMaxHoraireProf, x, TypeGenresRessource{G::Professeur}, W(11, 52)),
      Creer<TPseudoAssouplissementPicOccupation>(*Base.B, D::DiagPicOccupation, TypeGenresRessource{G::Salle}, Tout),
      nullptr};
  TJeuDAssouplissements jeu(liste);
  ASSERT_EQ(jeu.Count(), 4) << "the nil entry dropped";
  EXPECT_EQ(jeu.IndicePremierPseudo(), 3);
  // An index outside the set gives null rather than an error, on both sides of the range.
  EXPECT_EQ(jeu.Element(-1), nullptr);
  EXPECT_EQ(jeu.Element(4), nullptr);
  EXPECT_EQ(jeu.Element(2), liste[2]);

  struct Cas {
    D diagnostic;
    G genre;
    TypeDomaine semaines;
    int attendu;  // -1: none
  };
  // An element matches when its diagnostic is the same, the kind is among its kinds and its weeks
  // meet those asked. Weeks 10 and 11 touch both teacher elements and give the first. An empty set
  // of weeks meets none, and a kind number too large for the set of kinds must answer none instead
  // of matching by accident.
  const Cas cas[] = {
      {x, G::Professeur, W(5, 5), 0},
      {x, G::Professeur, W(20, 20), 2},
      {x, G::Professeur, W(10, 11), 0},  // both meet: the first
      {x, G::PartieDivision, W(3, 3), 1},
      {x, G::Groupe, Tout, -1},                                          // a kind of none
      {x, static_cast<G>(9), Tout, -1},                                  // a kind past the set
      {D::DiagMaximumHoraireRessourceMatinAB, G::Professeur, Tout, -1},  // the exact diagnostic only
      {x, G::Professeur, TypeDomaine(), -1},
      {x, G::Professeur, TypeDomaine::DepuisValeur(1), -1},  // week 0 is outside the mask
      {D::DiagPicOccupation, G::Salle, W(52, 52), 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "diagnostic " << static_cast<int>(c.diagnostic) << ", kind "
                                    << static_cast<int>(c.genre) << ", weeks " << c.semaines.ToString());
    EXPECT_EQ(jeu.Element(c.diagnostic, c.genre, c.semaines), c.attendu < 0 ? nullptr : liste[c.attendu]);
  }

  // By a potential violation and by a stored one: their identity and weeks.
  TypePreViolation pre;
  pre.FIdentite = Identite(x, G::Professeur);
  // Weeks 30 and 31 fall in the second teacher range, so the answer is element 2; the stored
  // violation below, on week 2, falls in the first.
  pre.FDomaine = W(30, 31);
  UniqueObjet<TViolationPotentielle> potentielle(Creer<TViolationPotentielle>(pre));
  EXPECT_EQ(jeu.Element(potentielle.get()), liste[2]);
  EXPECT_EQ(jeu.Element(static_cast<const TViolationPotentielle*>(nullptr)), nullptr);
  TypeViolation stockee{};
  stockee.FIdentite = Identite(x, G::Professeur);
  stockee.FDomaineViole = W(2, 2);
  EXPECT_EQ(jeu.Element(stockee), liste[0]);
  // A room element does exist in the set, but for the peak diagnostic. The diagnostic and the kind
  // must match in the same element.
  stockee.FIdentite.FGenreRessource = G::Salle;
  EXPECT_EQ(jeu.Element(stockee), nullptr);

  // With no pseudo relaxation the index of the first one equals the count, here 0, so a loop over
  // the real ones up to that index still works.
  TJeuDAssouplissements sansPseudo({});
  EXPECT_EQ(sansPseudo.IndicePremierPseudo(), 0);
  EXPECT_EQ(sansPseudo.Element(0), nullptr);
}

TEST_F(Assouplissements, TheSetOfTheEngineStateIsFoundInItsSlot) {
  EXPECT_EQ(JeuDAssouplissementsCourant(*Base.B), nullptr);
  TJeuDAssouplissements* jeu = ConstruireJeuDAssouplissements(*Base.B);
  TEtatMoteur& etat = EtatMoteur(*Base.B);
  // The exchange returns what the slot held before, null here because it was empty.
  EXPECT_EQ(etat.EchangerObjet(TypeObjetMoteur::JeuDAssouplissementsCourant, jeu), nullptr);
  EXPECT_EQ(JeuDAssouplissementsCourant(*Base.B), jeu);
  // Taken out of the slot before it is freed, so the engine state does not keep a pointer to a
  // destroyed object. The test owns the set from start to finish and frees it by hand.
  EXPECT_EQ(etat.EchangerObjet(TypeObjetMoteur::JeuDAssouplissementsCourant, nullptr), jeu);
  jeu->Free();
}

// --- forced violations ----------------------------------------------------------------------------------

TEST(CalculerReincrementForce, AnExcessWithinTheStoredPlacesGivesTheirDifferencePlusOne) {
  TBaseZyvCourante base;
  UniqueObjet<TAssouplissementEssai> relaxation(Creer<TAssouplissementEssai>(*base.B, A::aspMaxHoraireProf,
                                                                             D::DiagMaximumHoraireRessourceJourneeAB,
                                                                             TypeGenresRessource{G::Professeur}, Tout));
  struct Cas {
    int32_t depassement;
    int8_t supp;
    bool attendu;
    int32_t increment;  // 77: untouched
  };
  // Accepted when the excess does not go beyond the stored places, and the increment is then
  // stored - excess + 1: 3 - 2 + 1 = 2, 3 - (-1) + 1 = 5, -3 - (-5) + 1 = 3. Equality still gives
  // 1. In the last row 127 + MaxInt + 1 does not fit 32 bits and the result is held at MaxInt.
  const Cas cas[] = {
      {2, 3, true, 2},   {4, 3, false, 77},   {3, 3, true, 1},          {-1, 3, true, 5},
      {-5, -3, true, 3}, {-2, -3, false, 77}, {MaxInt, 127, false, 77}, {-MaxInt, 127, true, MaxInt},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "excess " << c.depassement << ", stored " << int{c.supp});
    int32_t increment = 77;
    EXPECT_EQ(relaxation->CalculerReincrementForce(c.depassement, Delta(c.supp), increment), c.attendu);
    EXPECT_EQ(increment, c.increment);
  }
}

// Adds to the base fixture one forced record for teacher 1 and a value counter attached to a
// violable, which is what a re-increment needs: the record says how far a week may go, the counter
// how far it already is.
class AssouplissementsForces : public Assouplissements {
 protected:
  AssouplissementsForces() {
    Gestion.Installer(*Base.B);
    // Weeks 10 to 12; 3 places beyond on weeks 10 and 11, 1 on week 12.
    TypeViolationForcee forcee;
    forcee.FIdentite = Identite(D::DiagMaximumHoraireRessourceJourneeAB);
    forcee.FDomaineForce = W(10, 12);
    // The weekly deltas are indexed from 0 while weeks count from 1, so week 10 is element 9 and
    // week 12 is element 11.
    forcee.FDeltaHebdo[9] = Delta(3);
    forcee.FDeltaHebdo[10] = Delta(3);
    forcee.FDeltaHebdo[11] = Delta(1);
    Gestion.AjouterViolationForcee(forcee);
    EXPECT_NE(Gestion.ChercherViolationForcee(forcee.FIdentite), nullptr);
    // The value store must be initialised before it can hand out a counter.
    Valeurs.Initialiser(nullptr, nullptr, Tout, false);
    Compteur = Valeurs.InstancierValeursIntermediaires();
    Violable.reset(Creer<TViolable>(D::DiagMaximumHoraireRessourceJourneeAB, nullptr));
  }
  // The counter belongs to the store and goes back to it here; the destructor body runs before the
  // members are destroyed, so the store is still alive.
  ~AssouplissementsForces() override { Valeurs.LibererValeursIntermediaires(Compteur); }

  // The counter's excess at every week and place.
  void Depassement(int32_t AValeur) { Compteur->InitialiserValeurs(1 - AValeur, Tout); }
  // Built as the maximum-hours relaxation and returned as the simple-threshold class, whose rule
  // adds the plus margin to the forced weeks. The weeks can be narrowed to test a relaxation that
  // does not meet the record.
  UniqueObjet<TAssouplissementSeuilSimple> Relaxation(const TypeDomaine& ADomaine = Tout) {
    return UniqueObjet<TAssouplissementSeuilSimple>(Creer<TAssouplissementMaxHoraireRessource>(
        *Base.B, A::aspMaxHoraireProf, D::DiagMaximumHoraireRessourceJourneeAB, TypeGenresRessource{G::Professeur},
        ADomaine));
  }

  // Declared before the store that is constructed with it, and therefore destroyed after it.
  TReservesValeurs Reserves;
  TValeursPlaces Valeurs{GrilleCinqJours(), Reserves};
  TValeursIntermediaires* Compteur = nullptr;
  UniqueObjet<TViolable> Violable;
};

TEST_F(AssouplissementsForces, TheForcedCoverHoldsOnEveryCommonWeekAndOnNone) {
  auto relaxation = Relaxation();
  struct Cas {
    TypeDomaine semaines;
    int8_t supp;
    bool attendu;
  };
  // The delta is compared with the record on the weeks common to the question, the record and the
  // relaxation, and has to fit on each of them. On 11 and 12 a delta of 2 fits the 3 of week 11
  // but not the 1 of week 12. With no common week there is nothing to contradict it, so even 100
  // is covered.
  const Cas cas[] = {
      {W(1, 5), 100, true},   // no week in common with the forced ones
      {W(10, 11), 3, true},   //
      {W(10, 11), 4, false},  //
      {W(11, 12), 2, false},  // week 12 allows 1
      {W(12, 20), 1, true},   //
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "weeks " << c.semaines.ToString() << ", delta " << int{c.supp});
    EXPECT_EQ(relaxation->DansSeuilForce(Delta(c.supp), c.semaines), c.attendu);
  }
  EXPECT_TRUE(Relaxation(W(1, 9))->DansSeuilForce(Delta(100), W(10, 12))) << "the relaxation's weeks meet none";
  // Having no current record is different from having no common week: here even a delta of 0 is
  // refused.
  Gestion.PositionnerForcee(-1);
  EXPECT_FALSE(relaxation->DansSeuilForce(Delta(0), W(10, 12))) << "no current record covers nothing";
  Gestion.Desinstaller();
  EXPECT_FALSE(relaxation->DansSeuilForce(Delta(0), W(10, 12))) << "no manager covers nothing";
}

TEST_F(AssouplissementsForces, AForcedWeekReincrementsByTheStoredDeltaTheOthersByPlus) {
  auto relaxation = Relaxation();
  // On, with a plus threshold of 1: this is the margin used for weeks that are not forced, and the
  // fallback for forced weeks whose own delta is exceeded.
  Regler(A::aspMaxHoraireProf, true, 1, 1);
  Violable->ValeursIntermediairesResponsable = Compteur;
  struct Cas {
    uint32_t semaine;
    bool forcee;
    int32_t depassement;
    bool attendu;
    int32_t increment;  // 77: untouched
  };
  // Week 12 allows 1 when forced, so an excess of 2 fails there, then fails again against the plus
  // threshold of 1. Week 10 with an excess of 2 passes through its stored 3 when asked as forced,
  // and is refused when it is not, since the record is then not consulted.
  const Cas cas[] = {
      {10, true, 2, true, 2},     // forced: 3 - 2 + 1
      {12, true, 1, true, 1},     // forced: 1 - 1 + 1
      {12, true, 2, false, 77},   // beyond the forced delta and Plus 1
      {11, true, 4, false, 77},   //
      {20, true, 1, true, 1},     // not a forced week: Plus 1 - 1 + 1
      {10, false, 2, false, 77},  // not asked as forced: Plus 1 < 2
      {10, false, 0, true, 2},    // Plus 1 - 0 + 1
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "week " << c.semaine << ", forced " << c.forcee << ", excess " << c.depassement);
    Depassement(c.depassement);
    int32_t increment = 77;
    EXPECT_EQ(relaxation->CalculerReincrement(c.semaine, 3, c.forcee, Violable.get(), increment), c.attendu);
    EXPECT_EQ(increment, c.increment);
  }
  // The base rule alone: only forced weeks.
  UniqueObjet<TAssouplissementEssai> base(Creer<TAssouplissementEssai>(*Base.B, A::aspMaxHoraireProf,
                                                                       D::DiagMaximumHoraireRessourceJourneeAB,
                                                                       TypeGenresRessource{G::Professeur}, Tout));
  Depassement(0);
  int32_t increment = 77;
  EXPECT_FALSE(base->CalculerReincrement(20, 3, true, Violable.get(), increment));
  EXPECT_FALSE(base->CalculerReincrement(60, 3, true, Violable.get(), increment)) << "no week past 52 is forced";
  EXPECT_TRUE(base->CalculerReincrement(10, 3, true, Violable.get(), increment));
  // The stored delta of week 10 and no excess give 3 - 0 + 1 = 4.
  EXPECT_EQ(increment, 4);
  // Without a responsible counter the excess is unknown, so a forced week that was accepted just
  // above is refused, by both classes. The violable itself may also be null.
  Violable->ValeursIntermediairesResponsable = nullptr;
  EXPECT_FALSE(base->CalculerReincrement(10, 3, true, Violable.get(), increment)) << "no counter responsible";
  EXPECT_FALSE(relaxation->CalculerReincrement(10, 3, true, Violable.get(), increment));
  EXPECT_FALSE(base->CalculerReincrement(10, 3, true, nullptr, increment));
}

TEST_F(AssouplissementsForces, WeighingTheWeeksAtOnceAnswersAsWeekByWeek) {
  auto simple = Relaxation();
  UniqueObjet<TAssouplissementEssai> base(Creer<TAssouplissementEssai>(*Base.B, A::aspMaxHoraireProf,
                                                                       D::DiagMaximumHoraireRessourceJourneeAB,
                                                                       TypeGenresRessource{G::Professeur}, Tout));
  Regler(A::aspMaxHoraireProf, true, 1, 1);
  // An excess that changes from week to week at place 3: -1, 0, 1, 2, 3 and again.
  for (int32_t w = 1; w <= 52; ++w) Compteur->AffecterValeur(w, 3, 1 - ((w % 5) - 1));
  // Both classes are tested, since the simple-threshold one combines the forced rule with its
  // margin while the base one has the forced rule alone.
  const TAssouplissement* relaxations[] = {simple.get(), base.get()};
  struct Cas {
    TypeDomaine semaines, forcees;
    bool responsable;
  };
  // In the second case weeks 10, 11 and 12 have an excess of -1, 0 and 1 and pass by the record
  // with 5, 4 and 1. Weeks 15 and 16 have -1 and 0 and pass by the margin with 3 and 2, for the
  // simple-threshold class alone. Weeks 8, 9, 13 and 14 exceed the margin of 1 and are refused.
  const Cas cas[] = {
      {Tout, W(10, 12), true},     // forced weeks beyond their delta fall back on Plus
      {W(8, 16), W(9, 16), true},  // asked forced outside the record's weeks: by Plus (15 and 16)
      {W(1, 52), TypeDomaine(), true},
      {W(10, 12), W(10, 12), false},  // no counter responsible: nothing
  };
  for (const TAssouplissement* relaxation : relaxations)
    for (const Cas& c : cas) {
      SCOPED_TRACE(testing::Message() << relaxation->ClassType().Nom << ", weeks " << c.semaines.ToString()
                                      << ", forced " << c.forcees.ToString() << ", responsible " << c.responsable);
      Violable->ValeursIntermediairesResponsable = c.responsable ? Compteur : nullptr;
      uint64_t attendues = 0;
      std::array<int32_t, TypeDomaine::SemaineMax> attendus;
      attendus.fill(77);
      // The single-week method serves as the reference. Weeks outside the question are not asked
      // at all, so their element keeps the marker, as the grouped call must also leave it.
      for (int32_t w = 1; w <= 52; ++w)
        if (c.semaines.Contient(w) &&
            relaxation->CalculerReincrement(static_cast<uint32_t>(w), 3, c.forcees.Contient(w), Violable.get(),
                                            attendus[w - 1]))
          attendues |= uint64_t{1} << w;
      // Two numberings are in play: a week w is bit w of the returned mask, bit 0 staying unused,
      // but element w - 1 of the increments.
      std::array<int32_t, TypeDomaine::SemaineMax> increments;
      increments.fill(77);
      // The weeks go in as masks in the same layout as the result, so accepted weeks can be
      // compared in one go.
      EXPECT_EQ(relaxation->CalculerReincrements(c.semaines.ValeurMasquee(), c.forcees.ValeurMasquee(), 3,
                                                 Violable.get(), increments),
                attendues);
      EXPECT_EQ(increments, attendus) << "the refused weeks' elements are left as they are";
    }
}

}  // namespace NV_FICHIER
}  // namespace nv
