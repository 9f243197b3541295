// The relaxation of each rule, over a small base whose resources carry the limits the deltas read: the
// maximum hours by range (a class part as its class, a group with none, limits truncated to 8 bits); the
// pedagogical weights by range in places; the subject rules, granted the plus threshold only when both
// subjects are relaxed subjects of the class, and the relaxed subjects added and removed through their
// service; the guaranteed free time (days free in the grid used first, the days to ignore, a midday
// course giving a half-day back, a missing day traded for a half-day); the shortened days; the worked
// half-days; the room occupation peaks; and the twelve entries of the set in order.
#include "engine/placement/classes_assouplissements.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/domain/relations_assouplissement.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/placement/contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/support/assouplissements_essai.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {
namespace NV_FICHIER {

using A = TypeGenreAssouplissement;
using D = TypeDiagnostic;
using G = TypeGenreRessource;
using P = TypePlageViolation;
using test::DefinirReglage;
using test::Reglage;
using test::TBaseZyvCourante;
using test::TEcoleEssai;
using test::TServicesAssouplissementsEssai;
using Appels = std::vector<std::string>;

// The same full domain serves as the expected domain of the set's entries and as the span over
// which the pedagogical weight counters are filled, so the values written there hold for whichever
// week is read.
const TypeDomaine Tout = TypeDomaine::DomainePlein();

// Fills nothing but the count of places; the rules that read half-days or early and late counts
// need the two helpers below.
TypeQuantiteViolation Places(int8_t APlaces) {
  TypeQuantiteViolation q;
  q.SetPlaces(APlaces);
  return q;
}
// Morning, midday and afternoon counts of days 0 to 6.
TypeQuantiteViolation DemiJours(std::array<TypeNbCoursJour, 7> AJours) {
  // All seven days are written although the fixture's grid has five, which lets a test put
  // something in days 5 and 6 and check whether the rule counts it.
  TypeQuantiteViolation q;
  for (int d = 0; d < 7; ++d) q.SetDemiJours(d, AJours[d]);
  return q;
}
// Earliest and latest counts of days 0 to 6.
TypeQuantiteViolation AuPlus(std::array<TypeLimitesAuPlusJour, 7> AJours) {
  TypeQuantiteViolation q;
  for (int d = 0; d < 7; ++d) q.SetLimitesAuPlus(d, AJours[d]);
  return q;
}
// The defaults suit rules that read neither a range nor a subject rule: the whole day, and rule
// number 0.
TypeIdentiteViolation Identite(D ADiagnostic, G AGenre, uint32_t ANumero, P APlage = P::pvJournee,
                               uint32_t AContrainte = 0) {
  TypeIdentiteViolation i;
  i.FDiagnostic = ADiagnostic;
  i.FGenreRessource = AGenre;
  i.FNumeroRessource = ANumero;
  i.FPlage = APlage;
  i.FNumeroContrainteMatiere = AContrainte;
  return i;
}

// The values go morning, midday, afternoon, so Midi is a day with both halves empty and a course
// between them. It is what tells a free day from one merely without morning and afternoon courses.
constexpr TypeNbCoursJour Plein{1, 0, 1}, Matin{1, 0, 0}, Midi{0, 1, 0}, Libre{0, 0, 0};

// Builds a small base, recording services and one set of relaxations for each test. The set is
// built once, before the test adds its resources, thresholds and parameters, so these tests also
// require the relaxations to read such values when asked and not when built.
class ClassesAssouplissements : public ::testing::Test {
 protected:
  ClassesAssouplissements() {
    Base.DefinirGrille(TEcoleEssai::Grille);  // 5 days of 8 places
    Services.Enregistrer(Base.B);
    Jeu.reset(ConstruireJeuDAssouplissements(*Base.B));
  }

  // The constraints record is created first because the teacher has to carry its number. That
  // number also makes the name distinct. What comes back is the teacher's number, the one a
  // violation refers to, not the number of the constraints.
  template <class F>
  uint32_t Prof(F AContraintes) {
    const uint32_t c = Base.Article(*Base->FContraintesProfesseur, AContraintes);
    return Base.Article(*Base->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = "Prof " + std::to_string(c);
      p.NumeroContraintes = c;
    });
  }
  // Unlike the teacher, the class is made whole by the base's helper, so its record is fetched
  // into a local copy, given the constraints number and written back. Without ModifierArticle the
  // link would stay in the copy and the class would look as if it had no limits.
  template <class F>
  uint32_t ClasseLimitee(F AContraintes) {
    const uint32_t c = Base.Article(*Base->FContraintesClasse, AContraintes);
    const uint32_t classe = Base.Classe();
    TypeClasse article = Base->FClasse->Get(classe);
    article.NumeroContraintes = c;
    Base->FClasse->ModifierArticle(classe, article);
    return classe;
  }
  uint32_t Matiere(const std::string& ACode) {
    return Base.Article(*Base->FMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
    });
  }
  // Sets the plus thresholds of one kind of relaxation in the shared base; a later call for the
  // same kind replaces the earlier one, which lets a test go through several thresholds. The
  // second threshold is used for worked half-days, where the first is for mornings and the second
  // for afternoons.
  void Plus(A AGenre, int8_t ASeuil1, int8_t ASeuil2 = 0) {
    DefinirReglage(*Base.B, AGenre, {true, 1, ASeuil1, ASeuil2});
  }
  // Entries are named by position throughout the tests: 0 and 1 for maximum hours, 2 for free
  // time, 3 and 4 for half-days, 5 to 7 for subjects, 8 for weights, 9 and 10 for shortened days,
  // 11 for peaks. Changing the order of the set therefore means changing these numbers too.
  TAssouplissement& R(int32_t ANumero) const { return *Jeu->Element(ANumero); }

  TBaseZyvCourante Base;
  TServicesAssouplissementsEssai Services;  // after the base: gone first
  // Declared last, so destroyed before the services and the base it was built over.
  UniqueObjet<TJeuDAssouplissements> Jeu;
};

// --- the set --------------------------------------------------------------------------------------------

TEST_F(ClassesAssouplissements, TheSetHoldsTwelveEntriesInOrderOverTheWholeYear) {
  struct Cas {
    const TClasse& classe;
    A genre;
    D diagnostic;
    uint8_t genres;
  };
  // The last column is the first raw byte of the set of resource kinds: 1 and 16 have one bit set,
  // 12 has two (8 + 4). The kind given for the last entry merely fills the column, since the loop
  // does not compare it.
  const Cas cas[] = {
      {TAssouplissementMaxHoraireRessource::ClasseStatique(), A::aspMaxHoraireProf,
       D::DiagMaximumHoraireRessourceJourneeAB, 1},
      {TAssouplissementMaxHoraireRessource::ClasseStatique(), A::aspMaxHoraireClasse,
       D::DiagMaximumHoraireRessourceJourneeAB, 12},
      {TAssouplissementPLG::ClasseStatique(), A::aspPlageLibreGarantie, D::DiagPlageHoraireGarantie, 1},
      {TAssouplissementDJT::ClasseStatique(), A::aspDemiJourneesTravailleesProf, D::DiagDemiJourneeTravaillee, 1},
      {TAssouplissementDJT::ClasseStatique(), A::aspDemiJourneesTravailleesClasse, D::DiagDemiJourneeTravaillee, 12},
      {TAssouplissementMatieres::ClasseStatique(), A::aspSuccessionMatiere, D::DiagSuccessionMatiere, 12},
      {TAssouplissementMatieres::ClasseStatique(), A::aspMatieresIncompatiblesJournees,
       D::DiagMatieresIncompatiblesJournee, 12},
      {TAssouplissementMatieres::ClasseStatique(), A::aspMaxHoraireMatiereAB, D::DiagMaximumHoraireMatiereJourneeAB,
       12},
      {TAssouplissementPoidsPedagogiques::ClasseStatique(), A::aspPoidsPedagogiqueJournee,
       D::DiagPoidsPedagogiquesJournee, 12},
      {TAssouplissementJEG::ClasseStatique(), A::aspJoursEcourtesGarantisProf, D::DiagJoursEcourtesGarantis, 1},
      {TAssouplissementJEG::ClasseStatique(), A::aspJoursEcourtesGarantisClasse, D::DiagJoursEcourtesGarantis, 12},
      {TPseudoAssouplissementPicOccupation::ClasseStatique(), A::aspMaxHoraireProf, D::DiagPicOccupation, 16},
  };
  // Fatal on purpose: the loop below reads entries 0 to 11 and must not run on a shorter set.
  ASSERT_EQ(Jeu->Count(), 12);
  EXPECT_TRUE(Jeu->JeuActif());
  // The eleven true relaxations come first and the pseudo one closes the set; the tests on 11 in
  // the loop depend on this boundary.
  EXPECT_EQ(Jeu->IndicePremierPseudo(), 11);
  for (int32_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(testing::Message() << "entry " << i);
    const Cas& c = cas[i];
    // Compares addresses, so the entry must be of exactly this class; a derived class with its own
    // class object would not pass.
    EXPECT_EQ(&R(i).ClassType(), &c.classe);
    if (i < 11) {
      EXPECT_EQ(R(i).Genre(), c.genre);
    }
    EXPECT_EQ(R(i).Diagnostic(), c.diagnostic);
    EXPECT_EQ(R(i).GenresRessource().Octets[0], c.genres);
    EXPECT_EQ(R(i).Domaine(), Tout);
    EXPECT_EQ(R(i).EstPersistant(), i < 11);
  }
  // The factory has to give the same class of set as the direct construction used by the fixture.
  // The null check is fatal because the next line dereferences the result.
  UniqueObjet<TObject> fabrique(FabriquerJeuDAssouplissements(*Base.B, {}));
  ASSERT_NE(fabrique, nullptr);
  EXPECT_EQ(&fabrique->ClassType(), &TJeuDAssouplissements::ClasseStatique());
}

// --- maximum hours of a resource ------------------------------------------------------------------------

TEST_F(ClassesAssouplissements, MaximumHoursAgainstTheRangesMaximum) {
  // Generic because teacher and class constraints are separate types that share these field names.
  // Both get 4 in the morning, 3 in the afternoon and 6 in the day; the day's limit is
  // deliberately below 4 + 3, so the table can tell the two apart.
  auto limites = [](auto& c) {
    c.MaxHeuresMatin = 4;
    c.MaxHeuresApresMidi = 3;
    c.MaxHeuresParJour = 6;
  };
  const uint32_t prof = Prof([&](TypeContraintesProfesseur& c) { limites(c); });
  // The low byte of 300 is 300 - 256 = 44, hence 50 - 44 = 6 places beyond. Read in full, the
  // limit would not be reached and the excess would be negative.
  const uint32_t profLarge = Prof([](TypeContraintesProfesseur& c) { c.MaxHeuresMatin = 300; });
  const uint32_t classe = ClasseLimitee([&](TypeContraintesClasse& c) { limites(c); });
  const uint32_t partie = Base.Partie(classe);
  const uint32_t groupe = Base.Groupe();
  struct Cas {
    int32_t relaxation;
    G genre;
    uint32_t numero;
    P plage;
    int8_t places;
    int8_t supp;
  };
  // The excess is the places minus the maximum of the range: 6 - 4 = 2 in the morning, 3 - 3 = 0
  // in the afternoon, 7 - 6 = 1 over the day. The week has no maximum here and counts as 0, so its
  // 2 places are all beyond. The part has no limits of its own and takes 4 + 3 = 7 from its class.
  const Cas cas[] = {
      {0, G::Professeur, prof, P::pvMatin, 6, 2},
      {0, G::Professeur, prof, P::pvSoir, 3, 0},
      {0, G::Professeur, prof, P::pvJournee, 7, 1},
      {0, G::Professeur, prof, P::pvSemaine, 2, 2},
      {0, G::Professeur, profLarge, P::pvMatin, 50, 6},  // 300 read as its low byte, 44
      {1, G::Classe, classe, P::pvMatinOuSoir, 8, 1},    // 4 + 3
      {1, G::PartieDivision, partie, P::pvMatinOuSoir, 7, 0},
      {1, G::Groupe, groupe, P::pvMatin, 2, 2},  // no maximum
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.genre) << ", range " << static_cast<int>(c.plage)
                                    << ", places " << int{c.places});
    const TypeDeltaSeuilViolation d =
        R(c.relaxation)
            .DeltaSeuilNormal(Identite(D::DiagMaximumHoraireRessourceJourneeAB, c.genre, c.numero, c.plage),
                              Places(c.places));
    EXPECT_EQ(d.FPlacesSupp, c.supp);
    // Reaching the maximum exactly still respects the rule; the excess has to be above zero to
    // break it.
    EXPECT_EQ(d.FRespecte, c.supp <= 0);
  }
  // Four hours in the morning, six places: two beyond; a plus threshold of 2 covers them.
  const TypeIdentiteViolation matin =
      Identite(D::DiagMaximumHoraireRessourceJourneeAB, G::Professeur, prof, P::pvMatin);
  // Checked before a threshold is set in this test: the two places beyond are then not forgiven.
  EXPECT_FALSE(R(0).DeltaSeuilPlus(matin, Places(6)).FRespecte);
  Plus(A::aspMaxHoraireProf, 1);
  // DansSeuilPlus takes the normal delta and compares it with the threshold itself, here 2 against
  // 1. It must not be given a delta from DeltaSeuilPlus, from which the threshold has already been
  // taken off.
  EXPECT_FALSE(R(0).DansSeuilPlus(R(0).DeltaSeuilNormal(matin, Places(6))));
  Plus(A::aspMaxHoraireProf, 2);
  EXPECT_TRUE(R(0).DeltaSeuilPlus(matin, Places(6)).FRespecte);
  // What is left after the threshold is 2 - 2 = 0, not the original excess.
  EXPECT_EQ(R(0).DeltaSeuilPlus(matin, Places(6)).FPlacesSupp, 0);
}

// --- pedagogical weights --------------------------------------------------------------------------------

class IndirecteEssai : public TContrainteIndirecte {
  NV_CLASSE(IndirecteEssai, TContrainteIndirecte)
 public:
  // Three slots, one for each counter the reincrement test drives.
  IndirecteEssai() : TContrainteIndirecte(nullptr, TypeDiagnostics(), nullptr) { DimensionnerValeursIntermediaires(3); }
  // Returns a reference to the pointer itself, so that the test can empty a slot and later put the
  // counter back.
  TValeursIntermediaires*& Compteur(size_t ARang) { return FValeursIntermediaires[ARang]; }
};

TEST_F(ClassesAssouplissements, PedagogicalWeightsAgainstTheLimitOfTheRangeInPlaces) {
  Base.Grille()->InitialiserPlacesParSequence(2);
  // The limits are in sequences and a sequence is 2 places here, so the morning allows 3 x 2 = 6
  // places, the day 5 x 2 = 10 and the afternoon 2 x 2 = 4.
  Base->FParametresCalculateur->SetInfosPoids({10, 3, 5, 2});  // maximum, morning, day, afternoon
  struct Cas {
    P plage;
    int8_t places, supp;
  };
  // Morning 7 - 6 = 1, afternoon 4 - 4 = 0, day 10 - 10 = 0, and for the week 3 - 2 = 1. Morning
  // or afternoon gives 11 - 10 = 1; with these weights 3 + 2 and the day's 5 come to the same
  // limit.
  const Cas cas[] = {{P::pvMatin, 7, 1},
                     {P::pvSoir, 4, 0},
                     {P::pvMatinOuSoir, 11, 1},
                     {P::pvJournee, 10, 0},
                     {P::pvSemaine, 3, 1}};  // any other range: one sequence
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "range " << static_cast<int>(c.plage));
    // This test creates no class: the limits come from the calculator's parameters, so class
    // number 1 is just a label.
    const TypeDeltaSeuilViolation d =
        R(8).DeltaSeuilNormal(Identite(D::DiagPoidsPedagogiquesJournee, G::Classe, 1, c.plage), Places(c.places));
    EXPECT_EQ(d.FPlacesSupp, c.supp);
    EXPECT_EQ(d.FRespecte, c.supp <= 0);
  }
}

TEST_F(ClassesAssouplissements, PedagogicalWeightsReincrementByOneWhenTheRulesCountersExceedWithinPlus) {
  TReservesValeurs reserves;
  TypeInfoGrilleCalcul grille;
  // The sizes have to agree with one another: 5 days of 8 places make the 40 places of the week,
  // with one place per sequence.
  grille.JoursParSemaine = 5;
  grille.PlacesParJour = grille.SequencesParJour = 8;
  grille.PlacesParSequence = 1;
  grille.PlacesParSemaine = 40;
  TValeursPlaces valeurs(grille, reserves);
  valeurs.Initialiser(nullptr, nullptr, Tout, false);
  UniqueObjet<IndirecteEssai> regle(Creer<IndirecteEssai>());
  // Must come before the counters are touched, since the loop goes through the rule's slots and
  // writes into what they point to.
  regle->Initialiser(valeurs, Tout);
  // Holds a plain pointer to the rule, hence its declaration after it: it is destroyed first.
  UniqueObjet<TViolable> violable(Creer<TViolable>(D::DiagPoidsPedagogiquesJournee, regle.get()));
  Plus(A::aspPoidsPedagogiqueJournee, 2);
  struct Cas {
    int32_t excesA, excesB, excesC;
    bool sansSecond;  // the second slot empty: the third is not read
    bool attendu;
  };
  // The outcomes agree with adding up the excesses and comparing the sum with the plus threshold
  // of 2: 1 + 1 + 0 = 2 passes, 2 + 1 + 0 = 3 and 1 + 0 + 5 = 6 do not. In the last case the empty
  // second slot ends the reading, so the sum stays at 2 and the third counter's 9 is not seen.
  const Cas cas[] = {{1, 1, 0, false, true}, {2, 1, 0, false, false}, {1, 0, 5, false, false}, {2, 9, 9, true, true}};
  // Kept aside because some cases empty slot 1. It lets the counter be filled in every case and
  // put back afterwards.
  TValeursIntermediaires* second = regle->Compteur(1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.excesA << " " << c.excesB << " " << c.excesC << " " << c.sansSecond);
    // A counter's excess is 1 minus its value, so an excess e is written as 1 - e: 0 for an excess
    // of 1, -1 for an excess of 2.
    regle->Compteur(0)->InitialiserValeurs(1 - c.excesA, Tout);
    second->InitialiserValeurs(1 - c.excesB, Tout);
    regle->Compteur(2)->InitialiserValeurs(1 - c.excesC, Tout);
    regle->Compteur(1) = c.sansSecond ? nullptr : second;
    // 77 is a marker no rule here produces: a refusal must leave the caller's increment as it was,
    // not set it to zero.
    int32_t increment = 77;
    EXPECT_EQ(R(8).CalculerReincrement(5, 3, false, violable.get(), increment), c.attendu);
    EXPECT_EQ(increment, c.attendu ? 1 : 77);
    // Weighed with other weeks, by the same rule.
    std::array<int32_t, TypeDomaine::SemaineMax> increments;
    increments.fill(77);
    // Weeks are bits numbered from 1 while the increments are an array from 0, so week 5 is bit 5
    // here and index 4 below.
    const uint64_t semaines = uint64_t{1} << 5 | uint64_t{1} << 6;
    // The counters hold one value over the whole domain, so both weeks get the same answer: the
    // mask comes back complete or empty.
    EXPECT_EQ(R(8).CalculerReincrements(semaines, 0, 3, violable.get(), increments), c.attendu ? semaines : 0);
    EXPECT_EQ(increments[4], c.attendu ? 1 : 77);
  }
  // The last case left this slot empty. The rule gets its own counter back before it is used again
  // and finalised.
  regle->Compteur(1) = second;
  // With a responsible counter the simple rule answers first: Plus 2 - excess 1 + 1.
  violable->ValeursIntermediairesResponsable = regle->Compteur(0);
  regle->Compteur(0)->InitialiserValeurs(0, Tout);
  int32_t increment = 0;
  EXPECT_TRUE(R(8).CalculerReincrement(5, 3, false, violable.get(), increment));
  EXPECT_EQ(increment, 2);
  // Done by hand while the values given to Initialiser still exist and with all three slots filled
  // again.
  regle->Finaliser(valeurs, Tout);
}

// --- subjects -------------------------------------------------------------------------------------------

class AssouplissementsMatieres : public ClassesAssouplissements {
 protected:
  // Two rules share M1: R12 with M2, allowing 2, and R13 with M3, allowing 1. Only M1 and M2 are
  // relaxed for the class, so R12 has both its subjects relaxed and R13 just one. This contrast is
  // what the following tests rest on.
  AssouplissementsMatieres() {
    M1 = Matiere("M1");
    M2 = Matiere("M2");
    M3 = Matiere("M3");
    Classe = Base.Classe();
    Partie = Base.Partie(Classe);
    R12 = Regle(M1, M2, 2);
    R13 = Regle(M1, M3, 1);
    for (uint32_t m : {M1, M2})
      Base.Article(*Base->FRelationAssouplissementMatiereRessource,
                   [&](TypeRelationAssouplissementMatiereRessource& r) {
                     // The relations are stored under the diagnostic of entry 6. Entry 5 works for
                     // another diagnostic and must not find them.
                     r.Diagnostic = D::DiagMatieresIncompatiblesJournee;
                     r.GenreRessource = G::Classe;
                     r.NumeroRessource = Classe;
                     r.NumeroMatiere = m;
                   });
  }
  uint32_t Regle(uint32_t AMatiere1, uint32_t AMatiere2, uint32_t AMaxHeures) {
    return Base.Article(*Base->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
      r.NumeroClasse = Classe;
      r.NumeroMatiere1 = AMatiere1;
      r.NumeroMatiere2 = AMatiere2;
      r.MaxHeures = AMaxHeures;
    });
  }
  // The cast is valid because the set keeps a subject relaxation at position 6, as the test of the
  // set checks.
  TAssouplissementMatieres& Incompatibles() const { return static_cast<TAssouplissementMatieres&>(R(6)); }

  uint32_t M1 = 0, M2 = 0, M3 = 0, Classe = 0, Partie = 0, R12 = 0, R13 = 0;
};

TEST_F(AssouplissementsMatieres, ThePlusThresholdNeedsBothSubjectsRelaxedForTheClass) {
  struct Cas {
    int32_t relaxation;
    D diagnostic;
    G genre;
    uint32_t numero, regle;
    bool attendu;
  };
  // The first case asks about a morning violation while the relations are stored for the whole
  // day, and still passes: the relaxed subjects are looked up by the relaxation's own diagnostic,
  // not by the violation's. The last case gives the other side, with entry 5 finding nothing for
  // the same rule R12. A diagnostic that is not about subjects skips the condition altogether,
  // which is why R13 is accepted there.
  const Cas cas[] = {
      {6, D::DiagMatieresIncompatiblesMatin, G::Classe, Classe, R12, true},
      {6, D::DiagMatieresIncompatiblesMatin, G::Classe, Classe, R13, false},                // one subject of two
      {6, D::DiagMaximumHoraireMatiereSoirQ, G::PartieDivision, Partie, R12, true},         // as its class
      {6, D::DiagMatieresIncompatiblesMatin, G::PartieDivision, Partie + 100, R12, false},  // no such part
      {6, D::DiagMatieresIncompatiblesMatin, G::Classe, Classe, R12 + 100, false},          // no such rule
      {6, D::DiagOrdreHebdo, G::Classe, Classe, R13, false},
      {6, D::DiagEnchainementImposeDemiJournee, G::Classe, Classe, R12, true},
      {6, D::DiagMaximumHoraireRessourceJourneeAB, G::Classe, Classe, R13, true},  // no subject rule
      {5, D::DiagSuccessionMatiere, G::Classe, Classe, R12, false},                // relaxed for another diagnostic
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "relaxation " << c.relaxation << ", diagnostic "
                                    << static_cast<int>(c.diagnostic) << ", kind " << static_cast<int>(c.genre));
    EXPECT_EQ(R(c.relaxation).ConditionEnPlus(Identite(c.diagnostic, c.genre, c.numero, P::pvJournee, c.regle)),
              c.attendu);
  }
  // The lookup behind the condition, one subject at a time: M3 has no relation, which is what
  // refuses R13 above.
  EXPECT_TRUE(Incompatibles().MatiereAssouplie(G::Classe, Classe, M1));
  EXPECT_FALSE(Incompatibles().MatiereAssouplie(G::Classe, Classe, M3));
}

TEST_F(AssouplissementsMatieres, TheDeltaOfEachSubjectRule) {
  struct Cas {
    D diagnostic;
    uint32_t regle;
    int8_t places, supp;
  };
  // What is allowed depends on the violation's diagnostic, even though entry 7 answers for them
  // all: a succession allows nothing (3 - 0 = 3), incompatible subjects allow one place (2 - 1 =
  // 1), a maximum allows what its rule says (3 - 2 = 1). A missing rule counts as a maximum of 0,
  // so all 3 places are beyond.
  const Cas cas[] = {
      {D::DiagSuccessionMatiere, 0, 3, 3},
      {D::DiagMatieresIncompatiblesSoir, 0, 2, 1},
      {D::DiagMaximumHoraireMatiereSoirQ, R12, 3, 1},            // its rule allows 2
      {D::DiagMaximumHoraireMatiereJourneeAB, R12 + 100, 3, 3},  // no rule: nothing allowed
      {D::DiagOrdreHebdo, 0, 5, 0},                              // not a counted rule
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "diagnostic " << static_cast<int>(c.diagnostic));
    const TypeDeltaSeuilViolation d =
        R(7).DeltaSeuilNormal(Identite(c.diagnostic, G::Classe, Classe, P::pvJournee, c.regle), Places(c.places));
    EXPECT_EQ(d.FPlacesSupp, c.supp);
    EXPECT_EQ(d.FRespecte, c.supp <= 0);
  }
}

TEST_F(AssouplissementsMatieres, RelaxedSubjectsAddedAndRemovedThroughTheirService) {
  // M1 is already relaxed and M3 is not, so two subjects are given but a single call to the
  // service is expected.
  const uint32_t ajoutees[] = {M1, M3};
  EXPECT_TRUE(Incompatibles().AjouterMatieres(Classe, ajoutees));
  const std::string classe = std::to_string(Classe);
  EXPECT_EQ(Services.Appels, Appels{"Assouplissement.Creer 15 " + classe + " 2 " + std::to_string(M3)})
      << "a relation already there is not created again";
  // R13 was refused with M3 not relaxed; the new relation is enough to grant it, which shows that
  // the condition follows the base without rebuilding the set.
  EXPECT_TRUE(Incompatibles().ConditionEnPlus(
      Identite(D::DiagMatieresIncompatiblesMatin, G::Classe, Classe, P::pvJournee, R13)));

  Services.Appels.clear();
  // Looked up before the removal, since the number could no longer be found afterwards and the
  // recorded call is compared with it.
  const uint32_t relation = NumeroRelationAssouplissementMatiereRessource(*Base.B, D::DiagMatieresIncompatiblesJournee,
                                                                          G::Classe, Classe, M1);
  Base->FRelationAssouplissementMatiereRessource->AccederParNumero(relation);
  const uint32_t enlevees[] = {M1, M2};
  // One call for each existing relation, in the order of the array, so the first call is for M1.
  // The relation of M3, created above, must survive.
  EXPECT_TRUE(Incompatibles().EnleverMatieres(Classe, enlevees));
  EXPECT_EQ(Services.Appels.size(), 2u);
  EXPECT_EQ(Services.Appels[0], "Assouplissement.Supprimer " + std::to_string(relation));
  EXPECT_FALSE(Incompatibles().MatiereAssouplie(G::Classe, Classe, M1));
  EXPECT_FALSE(Incompatibles().MatiereAssouplie(G::Classe, Classe, M2));
  EXPECT_TRUE(Incompatibles().MatiereAssouplie(G::Classe, Classe, M3));

  // From here the service raises when called. The relaxation has to turn that into a false answer
  // and go on with the next subject, not let the failure out or stop at the first.
  Services.Reponse = test::TypeReponseDouble::Lever;
  EXPECT_FALSE(Incompatibles().AjouterMatieres(Classe, enlevees)) << "a service failure answers false";
  // The two removals are still in the list, as it was not cleared: 2 + 2 attempts make 4.
  EXPECT_EQ(Services.Appels.size(), 4u) << "the second subject is still asked for";
  // True although the service would still raise: M1 and M2 have no relation left, so it is not
  // called at all.
  EXPECT_TRUE(Incompatibles().EnleverMatieres(Classe, enlevees)) << "already absent: nothing to do";
}

// --- guaranteed free time -------------------------------------------------------------------------------

TEST_F(ClassesAssouplissements, FreeTimeUsesTheGridsFreeDaysFirstAndSkipsTheDaysToIgnore) {
  const uint32_t unJourDeuxDemi = Prof([](TypeContraintesProfesseur& c) {
    c.JoursLibresGarantis = 1;
    c.DemiJoursLibresGarantis = 2;
  });
  const uint32_t unDemi = Prof([](TypeContraintesProfesseur& c) { c.DemiJoursLibresGarantis = 1; });
  const uint32_t unJour = Prof([](TypeContraintesProfesseur& c) { c.JoursLibresGarantis = 1; });
  // Days 0 and 2, Monday and Wednesday, are wholly free. Days 5 and 6 are empty too but lie past
  // the five-day grid.
  const auto lundiMercrediLibres = DemiJours({Libre, Plein, Libre, Plein, Plein, Libre, Libre});
  struct Cas {
    const char* nom;
    uint32_t prof;
    bool mercrediApresMidiLibreGrille;
    bool ignorerMercredi;
    TypeQuantiteViolation quantite;
    int8_t jours, demiJours;
  };
  // The expected numbers are what is still missing; a negative one is free time to spare. One
  // guaranteed half-day against the two halves of a free Tuesday gives 1 - 2 = -1; with a midday
  // course one half is given back and 1 - 1 = 0. A day with a morning course alone leaves its
  // afternoon free, which is one half-day to spare but no free day.
  const Cas cas[] = {
      // Wednesday, half free in the grid, is the free day; Monday gives the two half-days.
      {"grid first", unJourDeuxDemi, true, false, lundiMercrediLibres, 0, 0},
      // Wednesday ignored: Monday is the free day, Wednesday morning only one half-day.
      {"ignored day", unJourDeuxDemi, true, true, lundiMercrediLibres, 0, 1},
      // No grid mark: Monday first in order; Wednesday gives both halves.
      {"in order", unJourDeuxDemi, false, false, lundiMercrediLibres, 0, 0},
      // A course at midday between two free halves gives one back.
      {"midday", unDemi, false, false, DemiJours({Plein, Midi, Plein, Plein, Plein, Libre, Libre}), 0, 0},
      {"no midday", unDemi, false, false, DemiJours({Plein, Libre, Plein, Plein, Plein, Libre, Libre}), 0, -1},
      // The days past the grid's count for nothing.
      {"days past the grid", unJour, false, false, DemiJours({Plein, Plein, Plein, Plein, Plein, Libre, Libre}), 1, 0},
      {"a morning only", unJour, false, false, DemiJours({Matin, Plein, Plein, Plein, Plein, Libre, Libre}), 1, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Rebuilt for each case, like the days to ignore below, so that the marks of one case do not
    // reach the next. The first index is the half-day, the second the day, 2 being Wednesday.
    TypeDemiJoursLibres libres{};
    libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][2] = c.mercrediApresMidiLibreGrille;
    Base.Grille()->InitialiserJoursLibres(libres);
    Base->FParametresCalculateur->SetJourneesAIgnorer(c.ignorerMercredi ? TypeJoursSemaine{2} : TypeJoursSemaine{});
    const TypeDeltaSeuilViolation d =
        R(2).DeltaSeuilNormal(Identite(D::DiagPlageHoraireGarantie, G::Professeur, c.prof), c.quantite);
    EXPECT_EQ(d.FPLG.FNbJoursHorsGarantie, c.jours);
    EXPECT_EQ(d.FPLG.FNbDemiJoursHorsGarantie, c.demiJours);
    // Both counts must be met: in the last case the spare half-day does not make up for the
    // missing day.
    EXPECT_EQ(d.FRespecte, c.jours <= 0 && c.demiJours <= 0);
  }
}

// Starts from two guaranteed days and a week without free time. Each unit of the threshold first
// turns a missing day into a missing half-day and, once no day is missing, removes a half-day.
TEST_F(ClassesAssouplissements, FreeTimeTradesAMissingDayForAMissingHalfDay) {
  const uint32_t prof = Prof([](TypeContraintesProfesseur& c) { c.JoursLibresGarantis = 2; });
  const TypeDeltaSeuilViolation normal =
      R(2).DeltaSeuilNormal(Identite(D::DiagPlageHoraireGarantie, G::Professeur, prof),
                            DemiJours({Plein, Plein, Plein, Plein, Plein, Plein, Plein}));
  // Fatal because the cases below are all worked out from this starting point of 2 days and 0
  // half-days.
  ASSERT_EQ(normal.FPLG.FNbJoursHorsGarantie, 2);
  ASSERT_EQ(normal.FPLG.FNbDemiJoursHorsGarantie, 0);
  struct Cas {
    int8_t seuil, jours, demiJours;
  };
  // From (2, 0): one unit gives (1, 1), two give (0, 2), and the third takes off a half-day to
  // leave (0, 1). A negative threshold changes nothing, so it does not make the rule stricter.
  for (const Cas& c : {Cas{0, 2, 0}, Cas{1, 1, 1}, Cas{2, 0, 2}, Cas{3, 0, 1}, Cas{-2, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << "threshold " << int{c.seuil});
    // AjusterDeltaPourSeuilPlus changes its argument, so each threshold works on a fresh copy of
    // the normal delta.
    TypeDeltaSeuilViolation d = normal;
    Plus(A::aspPlageLibreGarantie, c.seuil);
    R(2).AjusterDeltaPourSeuilPlus(d);
    EXPECT_EQ(d.FPLG.FNbJoursHorsGarantie, c.jours);
    EXPECT_EQ(d.FPLG.FNbDemiJoursHorsGarantie, c.demiJours);
    EXPECT_FALSE(d.FRespecte);
    EXPECT_FALSE(R(2).DansSeuilPlus(normal));
  }
}

// --- guaranteed shortened days --------------------------------------------------------------------------

TEST_F(ClassesAssouplissements, ShortenedDaysEarlyBeforeLate) {
  const uint32_t prof = Prof([](TypeContraintesProfesseur& c) {
    c.JoursEcourtesAuPlusTotGarantis = 3;
    c.NombreHeuresEcourteesAuPlusTot = 1;
    c.JoursEcourtesAuPlusTardGarantis = 1;
    c.NombreHeuresEcourteesAuPlusTard = 1;
  });
  const uint32_t sansHeures = Prof([](TypeContraintesProfesseur& c) {
    c.JoursEcourtesAuPlusTotGarantis = 3;
    c.NombreHeuresEcourteesAuPlusTot = 0;
  });
  const uint32_t classe = ClasseLimitee([](TypeContraintesClasse& c) {
    c.JoursEcourtesAuPlusTotGarantis = 2;
    c.NombreHeuresEcourteesAuPlusTot = 1;
  });
  const uint32_t partie = Base.Partie(classe);
  // The first value is for the early side and the second for the late side; a zero means the day
  // is shortened on that side.
  const TypeLimitesAuPlusJour occupe{1, 1}, tot{0, 1}, tard{1, 0};
  const auto semaine = AuPlus({occupe, occupe, occupe, occupe, occupe, {}, {}});
  struct Cas {
    int32_t relaxation;
    G genre;
    uint32_t numero;
    TypeQuantiteViolation quantite;
    int8_t tot, tard;
  };
  // Guaranteed days minus shortened days. The full week gives 3 and 1: the last two days, left
  // empty past the grid, do not count as shortened. In the second case two days are shortened
  // early and one late, hence 3 - 2 = 1 and 1 - 1 = 0. The part uses its class's 2 days, 2 - 1 =
  // 1, and the group has no guarantee, so its shortened day is one to spare, 0 - 1 = -1.
  const Cas cas[] = {
      {9, G::Professeur, prof, semaine, 3, 1},
      {9, G::Professeur, prof, AuPlus({tot, occupe, tard, tot, occupe, {}, {}}), 1, 0},
      {9, G::Professeur, sansHeures, semaine, 0, 0},  // no hours shortened: nothing guaranteed
      {10, G::PartieDivision, partie, AuPlus({tot, occupe, occupe, occupe, occupe, {}, {}}), 1, 0},
      {10, G::Groupe, 1, AuPlus({tot, occupe, occupe, occupe, occupe, {}, {}}), -1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.genre) << " " << c.numero);
    const TypeDeltaSeuilViolation d =
        R(c.relaxation).DeltaSeuilNormal(Identite(D::DiagJoursEcourtesGarantis, c.genre, c.numero), c.quantite);
    EXPECT_EQ(d.FJEG.FNbJoursHorsGarantieAuPlusTot, c.tot);
    EXPECT_EQ(d.FJEG.FNbJoursHorsGarantieAuPlusTard, c.tard);
    EXPECT_EQ(d.FRespecte, c.tot <= 0 && c.tard <= 0);
  }

  // (3 early, 1 late): the early ones go first while they are more.
  const TypeDeltaSeuilViolation normal =
      R(9).DeltaSeuilNormal(Identite(D::DiagJoursEcourtesGarantis, G::Professeur, prof), semaine);
  // The underscore keeps the name apart from the fixture's Plus, which is called in the loop and
  // would be hidden by a type of the same name.
  struct Plus_ {
    int8_t seuil, tot, tard;
    bool respecte;
  };
  // From (3, 1) the threshold is spent one day at a time: (2, 1), then (1, 1). With the two sides
  // equal the late one goes, giving (1, 0), and a fourth unit would settle the rest. A threshold
  // of 5 exceeds the 4 missing days and the counts stop at 0 without going negative.
  for (const Plus_& p : {Plus_{1, 2, 1, false}, Plus_{2, 1, 1, false}, Plus_{3, 1, 0, false}, Plus_{5, 0, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "threshold " << int{p.seuil});
    Plus(A::aspJoursEcourtesGarantisProf, p.seuil);
    const TypeDeltaSeuilViolation d =
        R(9).DeltaSeuilPlus(Identite(D::DiagJoursEcourtesGarantis, G::Professeur, prof), semaine);
    EXPECT_EQ(d.FJEG.FNbJoursHorsGarantieAuPlusTot, p.tot);
    EXPECT_EQ(d.FJEG.FNbJoursHorsGarantieAuPlusTard, p.tard);
    EXPECT_EQ(d.FRespecte, p.respecte);
    // Asked with the normal delta, this must agree with the adjusted delta above: one is true
    // exactly when the other is respected.
    EXPECT_EQ(R(9).DansSeuilPlus(normal), p.respecte);
  }
}

// --- worked half-days -----------------------------------------------------------------------------------

TEST_F(ClassesAssouplissements, WorkedHalfDaysBeyondTheMaxima) {
  const uint32_t prof = Prof([](TypeContraintesProfesseur& c) {
    // The 8 still enters the total of half-days as a number, as the first case shows, even though
    // it sets no real limit on mornings.
    c.MaxMatinsTravailles = 8;  // no maximum
    c.MaxApresMidisTravailles = 3;
    c.TravailEnDemiJournee = true;
  });
  const uint32_t classe = ClasseLimitee([](TypeContraintesClasse& c) {
    c.MaxMatinsTravailles = 2;
    c.MaxApresMidisTravailles = 2;
  });
  const auto semaine = DemiJours({Plein, Plein, Plein, Plein, Matin, Midi, Libre});  // 5 mornings, 4 afternoons
  const auto septMatins = DemiJours({Matin, Matin, Matin, Matin, Matin, Matin, Matin});
  struct Cas {
    int32_t relaxation;
    G genre;
    uint32_t numero;
    TypeQuantiteViolation quantite;
    std::array<int8_t, 4> delta;
  };
  // The four numbers are mornings, afternoons, all half-days and full days beyond their maximum.
  // For the teacher: 5 - 8 = -3, 4 - 3 = 1, 10 - 11 = -1, and four full days, which count because
  // half-day work is asked for. For the class: 5 - 2 = 3, 4 - 2 = 2 and 10 - 4 = 6. A midday
  // course on an otherwise empty day counts in the total alone, and all seven mornings count,
  // unlike free time, which stops at the grid's days.
  const Cas cas[] = {
      {3, G::Professeur, prof, semaine, {-3, 1, -1, 4}},                   // 5+4+1 - 8 - 3; four full days
      {3, G::Professeur, prof, septMatins, {-1, -3, -4, 0}},               // any morning count stays within 8
      {4, G::PartieDivision, Base.Partie(classe), semaine, {3, 2, 6, 0}},  // its class's maxima; no half-day work
      {4, G::Groupe, 1, septMatins, {7, 0, 7, 0}},                         // no maxima: every worked half-day counts
      {4, G::Salle, 1, DemiJours({Midi, Libre, Libre, Libre, Libre, Libre, Libre}), {0, 0, 1, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.genre));
    const TypeDeltaSeuilViolation d =
        R(c.relaxation).DeltaSeuilNormal(Identite(D::DiagDemiJourneeTravaillee, c.genre, c.numero), c.quantite);
    EXPECT_EQ((std::array<int8_t, 4>{d.FDJT.FDeltaMatinsTravailles, d.FDJT.FDeltaSoirsTravailles,
                                     d.FDJT.FDeltaDemiJoursTravailles, d.FDJT.FDeltaJoursPleinsTravailles}),
              c.delta);
    EXPECT_EQ(d.FRespecte, c.delta[0] <= 0 && c.delta[1] <= 0 && c.delta[2] <= 0 && c.delta[3] <= 0);
  }
  // Plus 1 in the morning, 2 in the afternoon: the full days lose the larger.
  Plus(A::aspDemiJourneesTravailleesProf, 1, 2);
  const TypeDeltaSeuilViolation d =
      R(3).DeltaSeuilPlus(Identite(D::DiagDemiJourneeTravaillee, G::Professeur, prof), semaine);
  // From (-3, 1, -1, 4): -3 - 1 = -4, 1 - 2 = -1, -1 - (1 + 2) = -4 and 4 - 2 = 2. Two full days
  // remain beyond, so the rule is still broken.
  EXPECT_EQ((std::array<int8_t, 4>{d.FDJT.FDeltaMatinsTravailles, d.FDJT.FDeltaSoirsTravailles,
                                   d.FDJT.FDeltaDemiJoursTravailles, d.FDJT.FDeltaJoursPleinsTravailles}),
            (std::array<int8_t, 4>{-4, -1, -4, 2}));
  EXPECT_FALSE(d.FRespecte);
  // With 4 as the larger threshold the full days come down to 4 - 4 = 0, the last count that was
  // above zero.
  Plus(A::aspDemiJourneesTravailleesProf, 4, 2);
  EXPECT_TRUE(R(3).DeltaSeuilPlus(Identite(D::DiagDemiJourneeTravaillee, G::Professeur, prof), semaine).FRespecte);
}

// --- occupation peaks -----------------------------------------------------------------------------------

TEST_F(ClassesAssouplissements, APeakBeyondTheRoomsOccurrences) {
  const uint32_t salle = Base.Article(*Base->FSalle, [](TypeSalle& s) {
    s.Nom = "Labo";
    s.NombreDOccurences = 3;
  });
  struct Cas {
    int8_t places, supp;
  };
  // The excess is the peak minus the 3 occurrences: 5 - 3 = 2, 3 - 3 = 0, 1 - 3 = -2. Unused
  // occurrences show as a negative number and are not cut off at 0.
  for (const Cas& c : {Cas{5, 2}, Cas{3, 0}, Cas{1, -2}}) {
    const TypeDeltaSeuilViolation d =
        R(11).DeltaSeuilNormal(Identite(D::DiagPicOccupation, G::Salle, salle), Places(c.places));
    EXPECT_EQ(d.FPlacesSupp, c.supp) << int{c.places};
    EXPECT_EQ(d.FRespecte, c.supp <= 0);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
