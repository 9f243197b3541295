// The durations of the timetable model (`TOutilDuree`): the one place where durations (`TypeDuree`,
// a fraction of a day) become text and back in the display mode the user chose, where they convert to
// and from numbers of places, and where they are rounded to the time step of a grid. Course lengths,
// teacher quotas, subject hours and imported hours all go through it.
//
// Display mode: 0 hours and minutes ("1h30"), 1 hours and hundredths ("1,50"); any other value makes
// the mode-dependent operations answer nothing (an empty text, no error object, 0 minutes).
//
// Rounding to a step (`DureeArrondieEnNombrePlacesSelonPasHoraire`): q = duration / step; an exact
// multiple (within the duration tolerance) gives its number of steps; otherwise a duration shorter
// than one step gives 1 with `asph_ExcesSiInferieurPasHoraire`; otherwise q is rounded down with
// `asph_Defaut`, up with `asph_Exces` alone, down in every other case. A zero step gives 2147483647
// (-2147483647 for a negative duration) and a null duration or step 0 steps.
//
// The five formatters are created on first use and freed by the class's finaliser at program end.
// `ChargerAbreviationsDuree` reads the translated hour and minute abbreviations ("h" when the hour's
// is missing, so that hours and minutes never run together), hands the hour's to the hour texts of
// the core, and drops the formatters already built so that the next use takes the new units.
//
// Process-wide state: the display mode and the abbreviations (settings), the formatters (singletons);
// main thread only, unguarded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/duree.h"
#include "core/objet_interfacable.h"
#include "core/resultat.h"
#include "core/type_info.h"

namespace nv {

enum class TypeArrondiSelonPasHoraire : uint8_t {
  asph_Defaut,
  asph_Exces,
  asph_PlusProche,
  asph_ExcesSiInferieurPasHoraire
};
using TypeArrondisSelonPasHoraire = TEnsemble<TypeArrondiSelonPasHoraire, 4>;

// Hours and hundredths without trailing zeros: 1 h 30 min is "1,5" (the parent's form is "1,50"),
// 2 h is "2"; empty for a null or infinite duration.
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
  NV_CLASSE(TFormateurDureeEnHeuresEtCentiemesMinimise, TFormateurDureeEnHeuresEtCentiemes)
 public:
  std::string DureeEnChaine(TypeDuree ADuree) const override;
};

class TOutilDuree : public TClasseFinalisable {
 public:
  // --- texts ---
  static std::string DureeEnChaine(TypeDuree ADuree);
  // Nil and the duration, or the formatter's error; nil and ADuree untouched in another mode.
  static IPtr<IErreur> TryChaineEnDuree(std::string_view AChaine, TypeDuree& ADuree);
  static std::string DureeEnChaineHeuresEtMinutes(TypeDuree ADuree);
  // The formatter's parse; Exception with its message for a text that is not a duration.
  static TypeDuree ChaineHeuresEtMinutesEnDuree(std::string_view AChaine);
  static std::string DureeEnChaineHeuresEtCentiemes(TypeDuree ADuree);
  static TypeDuree ChaineHeuresEtCentiemesEnDuree(std::string_view AChaine);
  static std::string DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree ADuree);
  static std::string DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree ADuree);
  static std::string DureeEnChaineDebug(TypeDuree ADuree);
  // The text of that many places of the grid of the open base of rank ARangBase; empty when the rank
  // holds no base with a grid.
  static std::string DureePlacesCoursEnChaine(uint32_t ARangBase, double ANombrePlaces);
  static std::string DureePlacesEnChaine(TypeDuree ADureePlace, double ANombrePlaces);
  static std::string DureePlacesSHEnChaine(double APlacesParHeure, double ANombrePlaces);
  static std::string DureeMinutesEnChaine(int32_t AMinutes);
  static std::string DureeMinutesEnChaineHeuresEtMinutes(int32_t AMinutes);
  // The parsed duration in whole minutes (nearest); 0 when the text does not parse.
  static int32_t DureeChaineEnMinutes(std::string_view AChaine);

  // --- places ---
  static TypeDuree NombrePlacesEnDuree(TypeDuree ADureePlace, double ANombrePlaces);
  // Whole places in the duration; 2147483647 for a zero place duration.
  static int32_t DureeEnNombrePlaces(TypeDuree ADuree, TypeDuree ADureePlace);
  // That many places of 1 / APlacesParHeure hour each.
  static TypeDuree NombrePlacesSHEnDuree(double APlacesParHeure, double ANombrePlaces);
  // The duration in such places, nearest whole number.
  static int32_t DureeEnNombrePlacesSH(TypeDuree ADuree, double APlacesParHeure);

  // --- rounding to a step (see the top of this file) ---
  static int32_t DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree ADuree, TypeDuree APas,
                                                            TypeArrondisSelonPasHoraire AArrondis);
  static TypeDuree DureeArrondieSelonPasHoraire(TypeDuree ADuree, TypeDuree APas,
                                                TypeArrondisSelonPasHoraire AArrondis);
  // The target steps for the duration of ANombrePlacesSource source steps.
  static int32_t NombrePlacesArrondieSelonPasHoraire(double ANombrePlacesSource, TypeDuree APasSource,
                                                     TypeDuree APasCible, TypeArrondisSelonPasHoraire AArrondis);
  // Twice the places of AHeures hours in the grid of the base of that rank (rounded down to the place
  // duration, a duration shorter than one place counting as one); 0 when the rank holds no grid.
  static int32_t HeuresEnDoubleNombrePlaces(uint32_t ARangBase, double AHeures);

  // --- settings ---
  static void DefinirModeAffichageDurees(uint8_t AMode);
  static uint8_t ModeAffichageDurees();
  static void ChargerAbreviationsDuree();
  static const std::string& AbreviationHeure();
  static const std::string& AbreviationMinute();

  // Frees the formatters (the finalisation sweep calls it).
  static void Finaliser();

 private:
  static const TCustomFormateurDuree& FormateurHeuresEtMinutes();
  static const TCustomFormateurDuree& FormateurHeuresEtMinutesEtSecondes();
  static const TCustomFormateurDuree& FormateurHeuresEtCentiemes();
  static const TCustomFormateurDuree& FormateurHeuresEtCentiemesMinimise();
  static const TCustomFormateurDuree& FormateurDebogage();
  // The formatter of the display mode; nil for another mode.
  static const TCustomFormateurDuree* FormateurDuMode();
};

}  // namespace nv
