// The calculator block's own rules: its new-base values, the three states of the spreading of
// courses, the diagnostics not to apply (what travels is what both sides keep), and a negative
// relaxation threshold on the wire. Also the site block's breaks of a new base.
#include <gtest/gtest.h>

#include "model/params/support/parametres_zyv_essai.h"
#include "model/timetable/diagnostic.h"

namespace nv::test_parametres_calculateur {
namespace {

using namespace ::nv::test;
using Statut = TypeStatutOptionsEtalementCours;

// The upper weight limit is ten times the grid's sequences per day, so 10 sequences give 100. The
// check on the grid comes first because the expected 100 rests on it.
TEST(ParametresCalculateur, ANewBlockTakesTenWeightUnitsPerSequenceAndItsDefaults) {
  TBlocsZyv blocs;
  ASSERT_EQ(blocs.Grille->SequencesParJour(), 10u);
  const TParametresCalculateur& c = *blocs.Calculateur_();
  EXPECT_EQ(c.InfosPoids(), (TypeInfosPoids{100, 0, 0, 0}));
  EXPECT_EQ(c.OptionsCalcul(), (TypeOptions{{10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30}}));
  // This value is read from the table of defaults itself; it is not among the eleven weights
  // checked above.
  EXPECT_EQ(OptionsCalculDef()[TypeGenreOption::DemiHeureStupide], -200);
  EXPECT_TRUE(c.RepartitionServicesDP());
  EXPECT_EQ(c.RegroupementRencontres(), TypeRegroupementRencontre{TypeElementRegroupementRencontre::rrResponsables});
  for (const TypeListePrioOptim& l : c.PrioritesOptimisation().Elements)
    EXPECT_EQ(l,
              (TypeListePrioOptim{TypeChoixOptim::tcoDJLibres, TypeChoixOptim::tcoTrous, TypeChoixOptim::tcoIsoles}));
  EXPECT_EQ(c.GetStatutOptionsEtalementCours(), Statut::cEtalementCoursDefaut);

  // The limit is worked out from the grid when Initialiser runs: 7 sequences give 70. The
  // reference c still points to the same block, so it shows the new value.
  blocs.Grille->SetSequencesParJour(7);
  blocs.Calculateur_()->Initialiser();
  EXPECT_EQ(c.InfosPoids().LimiteMax, 70u);
}

// The status is derived from the grouping and free-day weights. Both at their defaults give the
// default status, both at the spreading values give the secondary one, and a change to just one of
// them gives custom; other weights have no effect.
TEST(ParametresCalculateur, TheSpreadingStatusFollowsTheTwoWeights) {
  struct Cas {
    const char* Nom;
    std::function<void(TParametresCalculateur&)> Action;
    Statut Attendu;
  };
  // A free-day weight of -50 is the very value the spreading uses, yet alone it gives custom: the
  // pair has to match. Turning the spreading on and off again must restore both default weights,
  // otherwise the second case would not return to the default status.
  const std::vector<Cas> cas = {
      {"spread for teachers", [](auto& c) { c.EtalerCoursSurSemaine_Auto(true, false); },
       Statut::cEtalementCoursSecondaire},
      {"spread, then back",
       [](auto& c) {
         c.EtalerCoursSurSemaine_Auto(true, true);
         c.EtalerCoursSurSemaine_Auto(false, true);
       },
       Statut::cEtalementCoursDefaut},
      {"grouping changed", [](auto& c) { c.SetOptionCalcul(TypeGenreOption::Regroupement, 29); },
       Statut::cEtalementCoursCustom},
      {"free day changed", [](auto& c) { c.SetOptionCalcul(TypeGenreOption::JourneeLibre, -50); },
       Statut::cEtalementCoursCustom},
      {"another weight changed", [](auto& c) { c.SetOptionCalcul(TypeGenreOption::Esthetique, 0); },
       Statut::cEtalementCoursDefaut},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Each case gets its own blocks, so weights changed by one action do not influence the status
    // read in the next.
    TBlocsZyv blocs;
    c.Action(*blocs.Calculateur_());
    EXPECT_EQ(blocs.Calculateur_()->GetStatutOptionsEtalementCours(), c.Attendu);
  }
  // The spreading sends the two weights, grouping first.
  TBlocsZyv blocs;
  blocs.Calculateur_()->EtalerCoursSurSemaine_Auto(true, false);
  const auto& commandes = blocs.Espions[TBlocsZyv::Calculateur]->Commandes;
  // GR carries the kind of weight and VL its value. The size is asserted before the elements are
  // read, as indexing a shorter list would be undefined.
  ASSERT_EQ(commandes.size(), 2u);
  EXPECT_EQ(commandes[0].Parametres->GetCardinal("GR"), 1u);
  EXPECT_EQ(commandes[0].Parametres->GetInteger("VL"), -10);
  EXPECT_EQ(commandes[1].Parametres->GetCardinal("GR"), 5u);
  EXPECT_EQ(commandes[1].Parametres->GetInteger("VL"), -50);
}

// Each of the five diagnostics has its own bit, from 1 to 16, so a full mask is 31. Diagnostics
// without a bit vanish in the conversion, as the pair in the last case shows with a mask of 0.
TEST(ParametresCalculateur, TheDiagnosticsMaskCarriesFiveDiagnostics) {
  using M = TMethodesDiagnosticsANePasAppliquer;
  struct Cas {
    TypeDiagnostics Ensemble;
    int64_t Masque;
  };
  const std::vector<Cas> cas = {
      {{}, 0},
      {{TypeDiagnostic::DiagIndisponibiliteSoupleClasse}, 1},
      {{TypeDiagnostic::DiagIndisponibiliteSoupleProf}, 2},
      {{TypeDiagnostic::DiagIndisponibiliteSoupleSalle}, 4},
      {{TypeDiagnostic::DiagIndisponibiliteSoupleCours}, 8},
      {{TypeDiagnostic::DiagRecreation}, 16},
      {{TypeDiagnostic::DiagOccupe, TypeDiagnostic::DiagAucun}, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(M::EnsembleEnInt64(c.Ensemble), c.Masque);
    // The way back is checked for non-zero masks only: the last set converts to 0, and 0 cannot
    // give its two diagnostics back.
    if (c.Masque) {
      EXPECT_EQ(M::Int64EnEnsemble(c.Masque), c.Ensemble);
    }
  }
  // All bits of -1 are set, and reading it gives the same set as 31: bits above the fifth are
  // ignored. CheckValue is stricter and refuses such a value, accepting 31 but neither 32 nor -1.
  EXPECT_EQ(M::Int64EnEnsemble(-1), M::Int64EnEnsemble(31));
  EXPECT_TRUE(M::CheckValue(31));
  EXPECT_FALSE(M::CheckValue(32));
  EXPECT_FALSE(M::CheckValue(-1));
}

// The setter drops what has no bit before it stores, so the sender holds the same set as the
// receiver. Storing the full set would leave the two sides different after the replay.
TEST(ParametresCalculateur, DiagnosticsTheMaskCannotCarryAreKeptNowhere) {
  TBlocsZyv blocs;
  TBlocsZyv pair(false);
  const TypeDiagnostics recreation{TypeDiagnostic::DiagRecreation};
  blocs.Calculateur_()->SetIndispANePasAppliquer({TypeDiagnostic::DiagOccupe, TypeDiagnostic::DiagRecreation});
  const auto& commandes = blocs.Espions[TBlocsZyv::Calculateur]->Commandes;
  ASSERT_EQ(commandes.size(), 1u);
  EXPECT_EQ(commandes[0].Parametres->GetInt64(""), 16);
  // Replaying hands the recorded commands to the second set of blocks, which stands for the
  // receiving side.
  blocs.Rejouer(pair);
  EXPECT_EQ(blocs.Calculateur_()->IndispANePasAppliquer(), recreation);
  EXPECT_EQ(pair.Calculateur_()->IndispANePasAppliquer(), recreation);

  // Adding a diagnostic the mask cannot carry changes nothing and sends nothing.
  blocs.OublierCommandes();
  // Once DiagJourFerie is dropped the set equals the stored one, so the setter sees no change.
  blocs.Calculateur_()->SetIndispANePasAppliquer({TypeDiagnostic::DiagRecreation, TypeDiagnostic::DiagJourFerie});
  EXPECT_TRUE(blocs.Commandes().empty());
}

TEST(ParametresCalculateur, ANegativeThresholdTravelsAsANegativeInteger) {
  TBlocsZyv blocs;
  TBlocsZyv pair(false);
  // The threshold is the last member, Seuil2, and travels as S2. It must be read as a signed
  // integer on both sides, or -128 would turn into a large positive number.
  blocs.Calculateur_()->SetAssouplissement(TypeGenreAssouplissement::aspMaxHoraireProf, {false, 0, 0, -128});
  const auto& commandes = blocs.Espions[TBlocsZyv::Calculateur]->Commandes;
  ASSERT_EQ(commandes.size(), 1u);
  EXPECT_EQ(commandes[0].Parametres->GetInteger("S2"), -128);
  blocs.Rejouer(pair);
  EXPECT_EQ(pair.Calculateur_()->Assouplissements()[TypeGenreAssouplissement::aspMaxHoraireProf].Seuil2, -128);

  // The whole-table copy stores without comparing or sending.
  blocs.OublierCommandes();
  // The braces zero every entry, so the table differs from an empty one only in the entry set
  // next.
  TypeTableauAssouplissements tableau{};
  tableau[TypeGenreAssouplissement::aspPlageLibreGarantie] = {true, 2, 1, 1};
  blocs.Calculateur_()->SetAssouplissements(tableau);
  EXPECT_EQ(blocs.Calculateur_()->Assouplissements(), tableau);
  EXPECT_TRUE(blocs.Commandes().empty());
  EXPECT_EQ(blocs.Espions[TBlocsZyv::Calculateur]->Sauvegardes, 1);
}

// A modification command may carry only part of the bounds. Those it omits keep their stored
// values instead of falling back to zero.
TEST(ParametresCalculateur, AReceivedBoundKeepsTheBoundsItDoesNotCarry) {
  TBlocsZyv blocs(false);
  // Three distinct non-zero bounds are stored first, so a bound that was reset or swapped would
  // show.
  blocs.Calculateur_()->SetOptionMultiCalcul(4, 1, 2, 3);
  TDictionnaireParametres p(true, false);
  p.AjouterParametre(MakeInteger(4, "CR"));
  p.AjouterParametre(MakeInteger(9, "PS"));
  blocs.Calculateur_()->TraiterCommandeModification(TParametresCalculateur::idSetOptionMultiCalcul, &p);
  // The calculation number on the wire starts at 1 and the table at 0, so CR = 4 lands in element
  // 3. Only PS was sent: 3 becomes 9 while 1 and 2 stay.
  EXPECT_EQ(blocs.Calculateur_()->OptionsMultiCalcul()[3], (TypeBornesMultiCalcul{1, 2, 9}));
}

TEST(ParametresSite, TheBreaksOfANewBaseFollowThePlacesPerDay) {
  struct Cas {
    uint32_t Places;
    uint32_t P1, P2, P3, Max;
  };
  // The figures fit half the places for the second break and the places less one for the third,
  // neither below 1: 8 places give 4 and 7. The maximum is the places less one, held to 3; where
  // that leaves nothing, with 1 or 0 places, it is 3 again.
  const std::vector<Cas> cas = {{8, 1, 4, 7, 3}, {3, 1, 1, 2, 2}, {2, 1, 1, 1, 1}, {1, 1, 1, 1, 3}, {0, 1, 1, 1, 3}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Places);
    TBlocsZyv blocs;
    TParametresSite& site = *blocs.Site_();
    // The activation and the first break are switched on beforehand, so the checks prove that
    // InitialiserSite resets them and does not merely leave them alone.
    site.SetGenreActivation(TypeGenreActivation::ToutMoment);
    site.SetPause1Activation(true);
    site.InitialiserSite(c.Places);
    EXPECT_EQ(site.GenreActivation(), TypeGenreActivation::Aucune);
    EXPECT_EQ(site.Pause(1), (TypePauseSite{false, c.P1}));
    EXPECT_EQ(site.Pause(2), (TypePauseSite{false, c.P2}));
    EXPECT_EQ(site.Pause(3), (TypePauseSite{false, c.P3}));
    EXPECT_EQ(site.MaxChangementsProfs(), c.Max);
    EXPECT_EQ(site.MaxChangementsEleves(), c.Max);
  }
}

TEST(ParametresSite, AReceivedBreakPositionGoesToThatBreakOnly) {
  TBlocsZyv blocs;
  TBlocsZyv pair(false);
  // The command names the break in PAU, and the receiver must use that number to pick which
  // position to change. Breaks 1 and 3 must still match on both sides.
  blocs.Site_()->SetPause2Position(11);
  ASSERT_EQ(blocs.Espions[TBlocsZyv::Site]->Commandes.size(), 1u);
  EXPECT_EQ(blocs.Espions[TBlocsZyv::Site]->Commandes[0].Parametres->GetCardinal("PAU"), 2u);
  blocs.Rejouer(pair);
  EXPECT_EQ(pair.Site_()->Pause(1), blocs.Site_()->Pause(1));
  EXPECT_EQ(pair.Site_()->Pause(2).Position, 11u);
  EXPECT_EQ(pair.Site_()->Pause(3), blocs.Site_()->Pause(3));

  // A merged base keeps the source's kinds and maxima with the positions given.
  UniqueObjet<TParametresSite> fusion(Creer<TParametresSite>());
  // The three numbers are the positions of breaks 1, 2 and 3 in that order, so break 2 gets 3 and
  // not the 11 set on the source.
  fusion->InitialiserSite(*blocs.Site_(), 2, 3, 4);
  EXPECT_EQ(fusion->Pause(2), (TypePauseSite{false, 3}));
  EXPECT_EQ(fusion->MaxChangementsProfs(), blocs.Site_()->MaxChangementsProfs());
}

}  // namespace
}  // namespace nv::test_parametres_calculateur
