// The durations of the timetable model: texts in the display mode, places, rounding to a step.
#include "engine/domain/outil_duree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/heures.h"
#include "core/textes_traduits.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_grille.h"

namespace nv {

namespace {

// The thousands separator of the French texts.
constexpr const char* SeparateurMilliers = " ";
constexpr const char* UniteSecondes = "s";

// 0 selects hours and minutes, 1 hours and hundredths. It is read at each conversion, so a change
// of mode takes effect at once and needs no rebuilding of the formatters.
uint8_t GModeAffichageDurees = 0;
std::string GAbreviationHeure = "h";
std::string GAbreviationMinute;

// Formatters built on first use and owned here. A new one must also be added to the list in
// Finaliser, or it would neither be freed nor pick up new abbreviations.
TCustomFormateurDuree* GFormateurHeuresEtMinutes = nullptr;
TCustomFormateurDuree* GFormateurHeuresEtMinutesEtSecondes = nullptr;
TCustomFormateurDuree* GFormateurHeuresEtCentiemes = nullptr;
TCustomFormateurDuree* GFormateurHeuresEtCentiemesMinimise = nullptr;
TCustomFormateurDuree* GFormateurDebogage = nullptr;

// Returns the formatter held in the given slot, creating it if the slot is null. The slot is a
// reference to the pointer, so the new object is stored in the global itself. The arguments count
// only at creation; later calls ignore them. The returned reference is valid until Finaliser runs,
// so callers should use it at once and not keep it. Nothing is locked here, so calls must not
// overlap between threads.
template <class F, class... A>
const TCustomFormateurDuree& Formateur(TCustomFormateurDuree*& AFormateur, A&&... AArguments) {
  if (!AFormateur) {
    // Runs for each slot that gets built, and again after Finaliser has emptied them, so
    // TClasseFinalisable must accept the same class several times.
    TClasseFinalisable::AjouterClasse<TOutilDuree>();
    AFormateur = Creer<F>(std::forward<A>(AArguments)...);
  }
  return *AFormateur;
}

// The first character (one UTF-8 sequence) of a text.
std::string PremierCaractere(const std::string& ATexte) {
  if (ATexte.empty()) return {};
  const auto premier = static_cast<unsigned char>(ATexte[0]);
  size_t longueur = 1;
  // The lead byte gives the length of the sequence, tested from the highest range down: "é" starts
  // with 0xC3 and takes 2 bytes, "€" starts with 0xE2 and takes 3.
  if (premier >= 0xF0)
    longueur = 4;
  else if (premier >= 0xE0)
    longueur = 3;
  else if (premier >= 0xC0)
    longueur = 2;
  // The minimum covers a text that ends in the middle of a sequence.
  return ATexte.substr(0, std::min(longueur, ATexte.size()));
}

// Clamps before the cast, because converting a double outside the int32_t range is undefined
// behaviour. NaN passes both comparisons, so callers must exclude it beforehand. A fraction is cut
// towards zero.
int32_t Sature(double AValeur) {
  if (AValeur >= EntierPlusInfini) return EntierPlusInfini;
  if (AValeur <= EntierMoinsInfini) return EntierMoinsInfini;
  return static_cast<int32_t>(AValeur);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

std::string TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree ADuree) const {
  // A zero duration gives an empty text, not "0", and so does an infinite one.
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return {};
  const int32_t centiemes = ADuree.EnCentiemesDHeure();
  // Widened to 64 bits first, as the absolute value of the smallest int32_t does not fit in 32
  // bits.
  const int64_t absolu = std::llabs(int64_t{centiemes});
  // The sign is written apart from the hours, otherwise -50 hundredths would lose it: 50 / 100 is
  // 0, and the result must be "-0,5".
  std::string texte = (centiemes < 0 ? "-" : "") + std::to_string(absolu / 100);
  const int64_t reste = absolu % 100;
  if (reste != 0) {
    texte += ',';
    // The tenths digit is written even when it is 0, the hundredths digit only when it is not: 105
    // gives "1,05", 150 gives "1,5" and 200 stays "2".
    texte += static_cast<char>('0' + reste / 10);
    if (reste % 10 != 0) texte += static_cast<char>('0' + reste % 10);
  }
  return texte;
}

// ---------------------------------------------------------------------------------------------------
// Formatters and settings

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtMinutes() {
  return Formateur<TFormateurDureeEnHeuresEtMinutes>(GFormateurHeuresEtMinutes, GAbreviationHeure, std::string(),
                                                     std::string(SeparateurMilliers));
}

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtMinutesEtSecondes() {
  return Formateur<TFormateurDureeEnHeuresEtMinutesEtSecondes>(GFormateurHeuresEtMinutesEtSecondes, GAbreviationHeure,
                                                               GAbreviationMinute, std::string(UniteSecondes),
                                                               std::string(SeparateurMilliers));
}

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtCentiemes() {
  return Formateur<TFormateurDureeEnHeuresEtCentiemes>(GFormateurHeuresEtCentiemes);
}

const TCustomFormateurDuree& TOutilDuree::FormateurHeuresEtCentiemesMinimise() {
  return Formateur<TFormateurDureeEnHeuresEtCentiemesMinimise>(GFormateurHeuresEtCentiemesMinimise);
}

const TCustomFormateurDuree& TOutilDuree::FormateurDebogage() {
  return Formateur<TFormateurDureePourDebogage>(GFormateurDebogage);
}

// Returns a pointer, unlike the other getters, because a mode other than 0 or 1 has no formatter.
// Callers must test for null.
const TCustomFormateurDuree* TOutilDuree::FormateurDuMode() {
  switch (GModeAffichageDurees) {
    case 0: return &FormateurHeuresEtMinutes();
    case 1: return &FormateurHeuresEtCentiemes();
    default: return nullptr;
  }
}

// Walks the addresses of the slots so that the globals themselves go back to null, which lets
// Formateur build them afresh at the next call.
void TOutilDuree::Finaliser() {
  for (TCustomFormateurDuree** formateur :
       {&GFormateurHeuresEtMinutes, &GFormateurHeuresEtMinutesEtSecondes, &GFormateurHeuresEtCentiemes,
        &GFormateurHeuresEtCentiemesMinimise, &GFormateurDebogage}) {
    Liberer(*formateur);
    *formateur = nullptr;
  }
}

void TOutilDuree::DefinirModeAffichageDurees(uint8_t AMode) { GModeAffichageDurees = AMode; }

uint8_t TOutilDuree::ModeAffichageDurees() { return GModeAffichageDurees; }

// The new abbreviations must be in place before the formatters are dropped, since the next ones
// are built from them. The hour unit is reduced to its first character, with "h" when the
// translation is empty, and also becomes the separator of clock times; the minute unit is taken as
// it is.
void TOutilDuree::ChargerAbreviationsDuree() {
  GAbreviationHeure = PremierCaractere(TexteTraduit("WinConstAbreviationHeure"));
  if (GAbreviationHeure.empty()) GAbreviationHeure = "h";
  GAbreviationMinute = TexteTraduit("WinConstAbreviationMinute");
  TCustomTime::SetSeparateurHeure(GAbreviationHeure);
  // Formatters built earlier would keep the former units.
  Finaliser();
}

const std::string& TOutilDuree::AbreviationHeure() { return GAbreviationHeure; }

const std::string& TOutilDuree::AbreviationMinute() { return GAbreviationMinute; }

// ---------------------------------------------------------------------------------------------------
// Texts

std::string TOutilDuree::DureeEnChaine(TypeDuree ADuree) {
  const TCustomFormateurDuree* formateur = FormateurDuMode();
  return formateur ? formateur->DureeEnChaine(ADuree) : std::string();
}

IPtr<IErreur> TOutilDuree::TryChaineEnDuree(std::string_view AChaine, TypeDuree& ADuree) {
  const TCustomFormateurDuree* formateur = FormateurDuMode();
  return formateur ? formateur->TryChaineEnDuree(AChaine, ADuree) : nullptr;
}

// This and the other functions that name a format ignore the display mode, so their texts keep the
// same form when the mode changes.
std::string TOutilDuree::DureeEnChaineHeuresEtMinutes(TypeDuree ADuree) {
  return FormateurHeuresEtMinutes().DureeEnChaine(ADuree);
}

TypeDuree TOutilDuree::ChaineHeuresEtMinutesEnDuree(std::string_view AChaine) {
  return FormateurHeuresEtMinutes().ChaineEnDuree(AChaine);
}

std::string TOutilDuree::DureeEnChaineHeuresEtCentiemes(TypeDuree ADuree) {
  return FormateurHeuresEtCentiemes().DureeEnChaine(ADuree);
}

TypeDuree TOutilDuree::ChaineHeuresEtCentiemesEnDuree(std::string_view AChaine) {
  return FormateurHeuresEtCentiemes().ChaineEnDuree(AChaine);
}

std::string TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree ADuree) {
  return FormateurHeuresEtMinutesEtSecondes().DureeEnChaine(ADuree);
}

std::string TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree ADuree) {
  return FormateurHeuresEtCentiemesMinimise().DureeEnChaine(ADuree);
}

std::string TOutilDuree::DureeEnChaineDebug(TypeDuree ADuree) { return FormateurDebogage().DureeEnChaine(ADuree); }

// The length of a place comes from the grid parameters of the base at this rank; without them the
// text is empty.
std::string TOutilDuree::DureePlacesCoursEnChaine(uint32_t ARangBase, double ANombrePlaces) {
  const TParametresGrille* grille = BlocParametresDeRang<TParametresGrille>(ARangBase);
  return grille ? DureeEnChaine(grille->NombrePlacesEnDuree(ANombrePlaces)) : std::string();
}

std::string TOutilDuree::DureePlacesEnChaine(TypeDuree ADureePlace, double ANombrePlaces) {
  return DureeEnChaine(NombrePlacesEnDuree(ADureePlace, ANombrePlaces));
}

std::string TOutilDuree::DureePlacesSHEnChaine(double APlacesParHeure, double ANombrePlaces) {
  return DureeEnChaine(NombrePlacesSHEnDuree(APlacesParHeure, ANombrePlaces));
}

std::string TOutilDuree::DureeMinutesEnChaine(int32_t AMinutes) {
  return DureeEnChaine(TypeDuree::CreerDepuisEntier(AMinutes, TypeDuree::UnitesMinutes));
}

std::string TOutilDuree::DureeMinutesEnChaineHeuresEtMinutes(int32_t AMinutes) {
  return DureeEnChaineHeuresEtMinutes(TypeDuree::CreerDepuisEntier(AMinutes, TypeDuree::UnitesMinutes));
}

// Reads the text in the current display mode. A result of 0 can mean a zero duration, a text that
// could not be analysed or a mode without formatter, and the caller cannot tell them apart.
int32_t TOutilDuree::DureeChaineEnMinutes(std::string_view AChaine) {
  const TCustomFormateurDuree* formateur = FormateurDuMode();
  if (!formateur) return 0;
  TypeDuree duree;
  if (formateur->AnalyserChaine(AChaine, duree)) return 0;
  return duree.EnEntier(TypeDuree::UnitesMinutes);
}

// ---------------------------------------------------------------------------------------------------
// Places and steps

TypeDuree TOutilDuree::NombrePlacesEnDuree(TypeDuree ADureePlace, double ANombrePlaces) {
  return ADureePlace * ANombrePlaces;
}

int32_t TOutilDuree::DureeEnNombrePlaces(TypeDuree ADuree, TypeDuree ADureePlace) {
  return TypeDuree::IntDivide(ADuree, ADureePlace);
}

// Three places at 2 places per hour make 1.5 hours. The number of places per hour is a divisor and
// must not be zero.
TypeDuree TOutilDuree::NombrePlacesSHEnDuree(double APlacesParHeure, double ANombrePlaces) {
  return TypeDuree::CreerDepuisReel(ANombrePlaces / APlacesParHeure, TypeDuree::UnitesHeures);
}

int32_t TOutilDuree::DureeEnNombrePlacesSH(TypeDuree ADuree, double APlacesParHeure) {
  return TMethodesMathematique::ReelEnEntier(ADuree.EnReel(TypeDuree::UnitesHeures) * APlacesParHeure,
                                             TypeArrondi::ArrondiAuPlusProche);
}

// Counts the steps in a duration. An exact multiple is returned as it is; otherwise the options
// decide, in the order tested below. With a 30-minute step, 50 minutes give 1 rounded down and 2
// rounded up.
int32_t TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree ADuree, TypeDuree APas,
                                                                TypeArrondisSelonPasHoraire AArrondis) {
  const double q = ADuree / APas;
  // A ratio without a value counts as no place, and an infinite one becomes the integer infinity
  // of the same sign. Neither may reach the rounding below.
  if (std::isnan(q)) return 0;
  if (std::isinf(q)) return q > 0 ? EntierPlusInfini : EntierMoinsInfini;
  // Halves to even, so that the exact test below sees the true multiple.
  const double proche = std::nearbyint(q);
  // Compared as durations, not on the quotient: a true 3 that comes out as 2.9999999 would
  // otherwise be rounded down to 2.
  if (ADuree == APas * proche) return Sature(proche);
  // Tested before asph_Defaut so that it wins when both are given: 20 minutes on a 30-minute step
  // give 1, not 0. A zero duration has already left as an exact multiple and stays 0.
  if (AArrondis.Contient(TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire) && q > 0 && q < 1) return 1;
  if (AArrondis.Contient(TypeArrondiSelonPasHoraire::asph_Defaut)) return TMethodesMathematique::PartieEntiere(q);
  // Rounds up by negating twice: 1.67 becomes -1.67, then -2, then 2. This depends on
  // PartieEntiere rounding towards minus infinity. When asph_Defaut is also given, the line above
  // has already returned.
  if (AArrondis.Contient(TypeArrondiSelonPasHoraire::asph_Exces)) return -TMethodesMathematique::PartieEntiere(-q);
  return TMethodesMathematique::PartieEntiere(q);
}

// Turns the rounded count back into a duration: 50 minutes on a 30-minute step become 30 minutes
// rounded down, 60 rounded up.
TypeDuree TOutilDuree::DureeArrondieSelonPasHoraire(TypeDuree ADuree, TypeDuree APas,
                                                    TypeArrondisSelonPasHoraire AArrondis) {
  return APas * static_cast<double>(DureeArrondieEnNombrePlacesSelonPasHoraire(ADuree, APas, AArrondis));
}

// Moves a count from one step to another through the duration: 3 places of 30 minutes are 90
// minutes, or 1.5 places of an hour, hence 1 or 2 depending on the rounding.
int32_t TOutilDuree::NombrePlacesArrondieSelonPasHoraire(double ANombrePlacesSource, TypeDuree APasSource,
                                                         TypeDuree APasCible, TypeArrondisSelonPasHoraire AArrondis) {
  return DureeArrondieEnNombrePlacesSelonPasHoraire(APasSource * ANombrePlacesSource, APasCible, AArrondis);
}

int32_t TOutilDuree::HeuresEnDoubleNombrePlaces(uint32_t ARangBase, double AHeures) {
  const TParametresGrille* grille = BlocParametresDeRang<TParametresGrille>(ARangBase);
  if (!grille) return 0;
  const TypeDuree arrondie = DureeArrondieSelonPasHoraire(
      TypeDuree::CreerDepuisReel(AHeures, TypeDuree::UnitesHeures), grille->DureePlace(),
      {TypeArrondiSelonPasHoraire::asph_Defaut, TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire});
  // Doubled as a real number and then clamped, so that a very large count cannot overflow int32_t.
  return Sature(2.0 * grille->DureeEnNombrePlaces(arrondie));
}

}  // namespace nv
