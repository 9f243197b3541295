/*
 * Finds which weekday is the n-th working day of a base's grid and supplies the translated day and
 * month names. The names sit in one process-wide cache that fills on the first valid request and
 * serves every later one. Weekday lookups take the grid of a base rank, turn its weekday number
 * into a system day 1..7 and pass that to the name lookup. A missing grid or a number out of range
 * gives an empty name or a fallback number, not an error.
 */
#include "engine/domain/jours_ouvres.h"

#include "core/textes_traduits.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/liste_net_bases.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_places.h"

namespace nv {

namespace {

// The order matters: the name lookup indexes this table with system day minus 1, so Sunday must
// stay first.
constexpr const char* JoursCles[7] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
constexpr const char* MoisCles[12] = {"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                                      "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};

struct TTextesJoursOuvres {
  bool Charges = false;
  std::array<std::string, 7> JoursLongs, JoursCourts;
  std::array<std::string, 12> MoisCourts, MoisLongs;
};

TTextesJoursOuvres& Textes() {
  static TTextesJoursOuvres textes;
  return textes;
}

const TTextesJoursOuvres& TextesCharges() {
  if (!Textes().Charges) ChargerTextesJoursOuvres();
  return Textes();
}

const TParametresGrille* GrilleDeRang(uint32_t ARang) { return BlocParametresDeRang<TParametresGrille>(ARang); }

}  // namespace

void ChargerTextesJoursOuvres() {
  TTextesJoursOuvres& textes = Textes();
  for (size_t i = 0; i < 7; ++i) {
    textes.JoursLongs[i] = TexteTraduit(std::string("WinParamLong") + JoursCles[i]);
    textes.JoursCourts[i] = TexteTraduit(std::string("WinParamShort") + JoursCles[i]);
  }
  for (size_t i = 0; i < 12; ++i) {
    textes.MoisCourts[i] = TexteTraduit(std::string("WinParamShort") + MoisCles[i]);
    textes.MoisLongs[i] = TexteTraduit(std::string("WinParamLong") + MoisCles[i]);
  }
  // Set last: if a translation throws during the first load, the flag stays false and the next
  // request loads again.
  textes.Charges = true;
}

// The fresh value also clears the loaded flag, so the next valid name request reads the
// translations again.
void LibererTextesJoursOuvres() { Textes() = TTextesJoursOuvres{}; }

std::string NomJourSysteme(int32_t AJourSysteme, bool ALong) {
  if (AJourSysteme < 1 || AJourSysteme > 7) return {};
  const TTextesJoursOuvres& textes = TextesCharges();
  return (ALong ? textes.JoursLongs : textes.JoursCourts)[static_cast<size_t>(AJourSysteme - 1)];
}

std::string NomMois(int32_t AMois, bool ALong) {
  if (AMois < 1 || AMois > 12) return {};
  const TTextesJoursOuvres& textes = TextesCharges();
  return (ALong ? textes.MoisLongs : textes.MoisCourts)[static_cast<size_t>(AMois - 1)];
}

uint32_t NiemeVrai(uint32_t AN, const std::array<bool, 7>& AFlags) {
  uint32_t vus = 0;
  // The counter advances on true flags alone. With flags true at 1, 2 and 4 and AN = 1, position 1
  // is seen as number 0 and position 2 is returned.
  for (uint32_t i = 0; i < 7; ++i)
    if (AFlags[i] && vus++ == AN) return i;
  return 7;
}

uint32_t NiemeJourOuvre(uint32_t ARangBase, uint32_t AN) {
  const TParametresGrille* grille = GrilleDeRang(ARangBase);
  if (!grille) return 7;
  const uint32_t jour = NiemeVrai(AN, grille->JoursOuvres());
  // This fallback can itself be below 7, for example 5 for five working days, so a result under 7
  // does not prove that the day exists.
  return jour < 7 ? jour : grille->JoursParSemaine();
}

uint32_t NiemeJourOuvreBaseCourante(uint32_t AN) {
  const TParametresGrille* grille = GrilleDeRang(RangBaseCourante());
  return grille ? NiemeVrai(AN, grille->JoursOuvres()) : 7;
}

std::string StrNomJourHebdo(int32_t AJourHebdo, bool ALong) {
  const TParametresGrille* grille = GrilleDeRang(RangBaseCourante());
  if (!grille || AJourHebdo < 0 || AJourHebdo > 6) return {};
  return NomJourSysteme(grille->JourHebdoEnJourSemaineSysteme(AJourHebdo), ALong);
}

std::string StrNomJourDecale(int32_t APremierJourSysteme, int32_t ADecalage, bool ALong) {
  // First day 6 with offset 3 gives 9, brought back to 2, Monday.
  int32_t jour = APremierJourSysteme + ADecalage;
  while (jour > 7) jour -= 7;
  return NomJourSysteme(jour, ALong);
}

std::string StrNomNiemeJourOuvre(uint32_t AN) {
  const uint32_t jour = NiemeJourOuvreBaseCourante(AN);
  return jour < 7 ? StrNomJourHebdo(static_cast<int32_t>(jour), true) : std::string();
}

int32_t DateEnIJoursOuvresBaseCourante(TDateTime ADate) {
  TBaseXiZYV* base = BaseZyvCourante();
  auto* places = base ? base->FRequetesPlaces : nullptr;
  return places ? static_cast<int32_t>(places->DateEnIJoursOuvres(ADate)) : 0;
}

}  // namespace nv
