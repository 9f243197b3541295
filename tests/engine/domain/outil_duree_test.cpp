// The durations of the timetable model: rounding to a step from one table of cases (exact multiples,
// shorter than one step, zero and null durations, a zero step, halves), the texts of both display
// modes and of the minimised form ("1,25", "1,50", "1,5"), a mode that answers nothing, parsing into
// minutes, the abbreviations taken from the translations (formatters built earlier dropped), and the
// places of the grid of an open base.
#include "engine/domain/outil_duree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/heures.h"
#include "core/textes_traduits.h"
#include "kernel/liste_net_bases.h"
#include "model/params/support/parametres_drv_essai.h"

namespace nv::test_outil_duree {
namespace {

using namespace ::nv::test;
using A = TypeArrondiSelonPasHoraire;

// Pins the conversions of TOutilDuree between durations, grid places, minutes and texts, mostly
// through tables of cases. The display mode, the abbreviations and the hour separator are static
// state shared by the whole process, so tests choose a mode before converting and the fixture puts
// the settings back after each one. The last test covers conversions that take a rank and depend
// on the base open there: it supplies that base through its own instantiator, then frees it to
// check the answers without one.
TypeDuree Minutes(double AMinutes) { return TypeDuree::CreerDepuisReel(AMinutes, TypeDuree::UnitesMinutes); }

// Restores the process-wide settings the tests change.
class OutilDuree : public ::testing::Test {
 protected:
  // The separator is saved before the abbreviations are loaded, because loading them also sets the
  // separator of TCustomTime; in the other order the original would be lost.
  void SetUp() override {
    FSeparateur = TCustomTime::SeparateurHeure();
    TOutilDuree::ChargerAbreviationsDuree();
  }
  // The hook is removed before the reload so that the abbreviations return to their untranslated
  // form, and the separator is restored last because the reload overwrites it.
  void TearDown() override {
    TOutilDuree::DefinirModeAffichageDurees(0);
    InstallerHookTexteTraduit(nullptr);
    TOutilDuree::ChargerAbreviationsDuree();
    TCustomTime::SetSeparateurHeure(FSeparateur);
  }
  std::string FSeparateur;
};

// Makes, for each rank, a base of tables holding the shared blocks and its network base.
class TInstanciateurParametres : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurParametres, TObjetInterfacable)
 public:
  TInstanciateurParametres() : TObjetInterfacable(true) {}
  // The table base is created first because the network base takes it as an argument; both carry
  // the same rank.
  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    auto* base = Creer<TBaseXiParametresDrv>(ARang);
    ABaseXi = base;
    ANetBase = Creer<TNetBaseParametresDrv>(base, ARang);
  }
  // No base is published here, so an unexpected call ends in an exception rather than handing back
  // a null pointer.
  TNetBase* GetNetBasePubliee() override { throw Exception("Aucune base publiée"); }

 protected:
  // The parent class is asked only when the interface is not the one added here.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInstanciateurBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

TEST_F(OutilDuree, RoundingToAStep) {
  struct Cas {
    const char* Nom;
    TypeDuree Duree, Pas;
    TypeArrondisSelonPasHoraire Arrondis;
    int32_t Nombre;
  };
  // The count is the duration divided by the step, then rounded: 70 / 30 = 2.33 gives 2 down and 3
  // up, while 90 / 30 is exactly 3 either way. The shorter-than-a-step option lifts 20 min by 1 h
  // from 0 to 1 but leaves a zero duration at 0. A zero step gives an infinite count with the sign
  // of the duration.
  const std::vector<Cas> cas = {
      {"1h10 by 30 min, down", Minutes(70), Minutes(30), {A::asph_Defaut}, 2},
      {"1h10 by 30 min, up", Minutes(70), Minutes(30), {A::asph_Exces}, 3},
      {"1h10 by 30 min, down wins over up", Minutes(70), Minutes(30), {A::asph_Defaut, A::asph_Exces}, 2},
      {"1h10 by 30 min, nearest alone rounds down", Minutes(70), Minutes(30), {A::asph_PlusProche}, 2},
      {"1h10 by 30 min, no option", Minutes(70), Minutes(30), {}, 2},
      {"1h30 by 30 min, up", Minutes(90), Minutes(30), {A::asph_Exces}, 3},
      {"1h30 by 30 min, down", Minutes(90), Minutes(30), {A::asph_Defaut}, 3},
      {"1h30 by 30 min, shorter-than-a-step", Minutes(90), Minutes(30), {A::asph_ExcesSiInferieurPasHoraire}, 3},
      {"7 x 10 min by 10 min, up: no eighth step from rounding", Minutes(10) * 7.0, Minutes(10), {A::asph_Exces}, 7},
      {"20 min by 1 h, down and shorter",
       Minutes(20),
       Minutes(60),
       {A::asph_Defaut, A::asph_ExcesSiInferieurPasHoraire},
       1},
      {"20 min by 1 h, down", Minutes(20), Minutes(60), {A::asph_Defaut}, 0},
      {"2.5 steps, up", Minutes(75), Minutes(30), {A::asph_Exces}, 3},
      {"2.5 steps, down", Minutes(75), Minutes(30), {A::asph_Defaut}, 2},
      {"0 with every option",
       Minutes(0),
       Minutes(30),
       {A::asph_Defaut, A::asph_Exces, A::asph_PlusProche, A::asph_ExcesSiInferieurPasHoraire},
       0},
      {"0, up", Minutes(0), Minutes(30), {A::asph_Exces}, 0},
      {"a zero step", Minutes(30), Minutes(0), {A::asph_Defaut}, EntierPlusInfini},
      {"a zero step, negative duration", Minutes(-30), Minutes(0), {A::asph_Defaut}, EntierMoinsInfini},
      {"a null duration", TypeDuree::Nulle(), Minutes(30), {A::asph_Exces}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(c.Duree, c.Pas, c.Arrondis), c.Nombre);
  }
  // The same rounding expressed as a duration: 3 steps of 30 min.
  EXPECT_EQ(TOutilDuree::DureeArrondieSelonPasHoraire(Minutes(70), Minutes(30), {A::asph_Exces}), Minutes(90));
  // Between grids of other steps: 4 places of 20 min are 80 min, 2 or 3 places of 30 min.
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(4, Minutes(20), Minutes(30), {A::asph_Exces}), 3);
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(4, Minutes(20), Minutes(30), {A::asph_Defaut}), 2);
  // 3 places of 20 min are exactly 2 of 30 min, so rounding up adds nothing.
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(3, Minutes(20), Minutes(30), {A::asph_Exces}), 2);
}

TEST_F(OutilDuree, TextsOfBothModesAndOfTheMinimisedForm) {
  struct Cas {
    TypeDuree Duree;
    const char* HeuresMinutes;
    const char* Centiemes;
    const char* Minimise;
  };
  // Mode 0 writes hours and minutes, mode 1 hours and hundredths of an hour: 75 min is 1.25 h,
  // hence "1,25". The minimised form drops trailing zeros, and the comma when nothing follows it.
  // A negative text has a space after the sign in mode 0 only. Null and infinite durations give an
  // empty text.
  for (const Cas& c : {Cas{Minutes(75), "1h15", "1,25", "1,25"}, Cas{Minutes(90), "1h30", "1,50", "1,5"},
                       Cas{Minutes(120), "2h00", "2,00", "2"}, Cas{Minutes(6), "0h06", "0,10", "0,1"},
                       Cas{Minutes(-90), "- 1h30", "-1,50", "-1,5"}, Cas{TypeDuree::Nulle(), "", "", ""},
                       Cas{TypeDuree::PlusInfini(), "", "", ""}}) {
    SCOPED_TRACE(c.HeuresMinutes);
    TOutilDuree::DefinirModeAffichageDurees(0);
    EXPECT_EQ(TOutilDuree::DureeEnChaine(c.Duree), c.HeuresMinutes);
    TOutilDuree::DefinirModeAffichageDurees(1);
    EXPECT_EQ(TOutilDuree::DureeEnChaine(c.Duree), c.Centiemes);
    EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(c.Duree), c.Minimise);
  }
  // Mode 1 is still set from the loop, yet this method names its form and keeps to it.
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(75)), "1h15");
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtCentiemes(Minutes(75)), "1,25");
  // Hours are not wrapped at the end of a day: 1500 min is 25 h.
  EXPECT_EQ(TOutilDuree::DureeMinutesEnChaineHeuresEtMinutes(1500), "25h00");
  EXPECT_EQ(TOutilDuree::DureeEnChaineDebug(TypeDuree::Create(0)), "0");
  TOutilDuree::DefinirModeAffichageDurees(0);
  EXPECT_EQ(TOutilDuree::DureeMinutesEnChaine(1234 * 60), "1 234h00");
  EXPECT_EQ(TOutilDuree::DureePlacesEnChaine(Minutes(30), 3), "1h30");
  // The first argument is the number of places in an hour, the second the number of places: 6
  // places of 15 min are 90 min.
  EXPECT_EQ(TOutilDuree::DureePlacesSHEnChaine(4, 6), "1h30");
  EXPECT_EQ(TOutilDuree::NombrePlacesSHEnDuree(4, 6), Minutes(90));
  // At 4 places an hour, 50 min is 3.33 places, and the part place is dropped.
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(Minutes(50), 4), 3);
}

TEST_F(OutilDuree, ParsingInTheDisplayModeAndAModeThatAnswersNothing) {
  struct Cas {
    uint8_t Mode;
    const char* Texte;
    int32_t Minutes;
  };
  // Parsing follows the current mode: a text in the other mode's form gives 0, just as an
  // unreadable one does. Mode 2 has no form of its own, so even "1h15" gives 0.
  for (const Cas& c :
       {Cas{0, "1h15", 75}, Cas{0, "abc", 0}, Cas{1, "1,25", 75}, Cas{1, "1h15", 0}, Cas{2, "1h15", 0}}) {
    SCOPED_TRACE(c.Texte);
    TOutilDuree::DefinirModeAffichageDurees(c.Mode);
    EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(c.Texte), c.Minutes);
  }
  TOutilDuree::DefinirModeAffichageDurees(2);
  EXPECT_EQ(TOutilDuree::DureeEnChaine(Minutes(75)), "");
  // The preset 5 min shows whether the duration was written. The result is true for the unreadable
  // "1x" and false both when "1h15" is read as 75 min and in mode 2, where the duration stays at
  // 5.
  TypeDuree duree = Minutes(5);
  EXPECT_FALSE(TOutilDuree::TryChaineEnDuree("1h15", duree));
  EXPECT_EQ(duree, Minutes(5));
  TOutilDuree::DefinirModeAffichageDurees(0);
  EXPECT_FALSE(TOutilDuree::TryChaineEnDuree("1h15", duree));
  EXPECT_EQ(duree, Minutes(75));
  EXPECT_TRUE(TOutilDuree::TryChaineEnDuree("1x", duree));
  EXPECT_EQ(TOutilDuree::ChaineHeuresEtCentiemesEnDuree("1,5"), Minutes(90));
}

TEST_F(OutilDuree, TheAbbreviationsComeFromTheTranslationsAndRebuildTheFormatters) {
  // A formatter built before the abbreviations are loaded.
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(75)), "1h15");
  // Other keys get an empty text, which counts as no translation: the seconds below keep their
  // "s".
  InstallerHookTexteTraduit([](const std::string& ACle) -> std::string {
    if (ACle == "WinConstAbreviationHeure") return "ч.";
    if (ACle == "WinConstAbreviationMinute") return "min";
    return {};
  });
  // Must follow the installation of the hook whose texts it loads. A formatter kept from the first
  // call would still write "1h15" below.
  TOutilDuree::ChargerAbreviationsDuree();
  // The final point of the translation "ч." is removed.
  EXPECT_EQ(TOutilDuree::AbreviationHeure(), "ч");
  EXPECT_EQ(TCustomTime::SeparateurHeure(), "ч");
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(75)), "1ч15");
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(Minutes(75)), "1ч 15min 00s");
  // Without a translation the hour stays "h".
  InstallerHookTexteTraduit(nullptr);
  TOutilDuree::ChargerAbreviationsDuree();
  EXPECT_EQ(TOutilDuree::AbreviationHeure(), "h");
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(75)), "1h15");
}

TEST_F(OutilDuree, PlacesOfTheGridOfAnOpenBase) {
  constexpr uint32_t rang = 5;
  IPtr<IInstanciateurBase> instanciateur(Creer<TInstanciateurParametres>());
  // The conversions below pass only the rank, so the base must be in the global list before they
  // run.
  ASSERT_NE(ListeNetBasesGlobale()->GetNetBase(rang, instanciateur.get()), nullptr);
  // 30-minute places: 1.5 hours are 3 places, twice 6; 20 minutes take one place.
  EXPECT_EQ(TOutilDuree::HeuresEnDoubleNombrePlaces(rang, 1.5), 6);
  EXPECT_EQ(TOutilDuree::HeuresEnDoubleNombrePlaces(rang, 1.0 / 3), 2);
  // 1.25 h is 2.5 places: the half place is dropped before doubling, giving 4, where doubling
  // first would give 5.
  EXPECT_EQ(TOutilDuree::HeuresEnDoubleNombrePlaces(rang, 1.25), 4);
  EXPECT_EQ(TOutilDuree::DureePlacesCoursEnChaine(rang, 3), "1h30");
  // Empties the rank for later tests and sets up the last two checks: without a base the answers
  // are 0 and an empty text, not an error.
  LibererNetBaseDeRang(rang);
  EXPECT_EQ(TOutilDuree::HeuresEnDoubleNombrePlaces(rang, 1.5), 0);
  EXPECT_EQ(TOutilDuree::DureePlacesCoursEnChaine(rang, 3), "");
}

}  // namespace nv::test_outil_duree
