// The identity card of a product base: a short XML text summarising what the base holds (subjects,
// teachers, classes, parts, groups, rooms, sites, pupils, guardians, staff, teaching courses, class
// councils, meetings wanted, absences, MEF codes, forecast services), when the card was made and the
// base's name. It is made again each time the properties block "PROP" is written and stored there, and
// can be read back without opening the base.
//
// Text (UTF-8): a byte-order mark, `<?xml version="1.0" encoding="UTF-8"?>`, then the element
// "CARTEIDENTITEZYV" holding, in this order, "NBMATIERES", "NBPROFS", "NBCLASSES", "NBPARTIES",
// "NBGROUPES", "NBSALLES", "NBSITES", "NBELEVES", "NBRESPONSABLES", "NBPERSONNELS", "NBCOURS",
// "NBCONSEILS", "NBRENCONTRES", "NBABSENCES", "NBMEFS", "NBSERVICEPREISIONNELS" (decimal counts),
// "DATEECRITURE" (yyyy-mm-ddThh:nn:ss) and "NOMBASEORIGINAL" (its "&", "<", ">" as entities), with no
// blank or line break anywhere.
//
// Counts from a base: the subjects minus 1, the teachers minus 2, the classes, parts, groups and rooms
// minus 1 (each table's predefined articles), the other tables as they are (never below 0).
//
// Reading (`ChargerLaCarteIdentite`) never raises: a text that is not XML, another root, or a count
// that is not an integer stops the filling there (the fields filled keep their new values, the others
// their old ones); a missing count reads 0; a date missing or not in the form above reads 0.
//
// Threads: the caller's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/formatter.h"

namespace nv {

class TBaseXiZYV;

inline constexpr const char* RacineCarteIdentiteZYV = "CARTEIDENTITEZYV";
inline constexpr const char* MsgErreurLectureCarteIdentite = "Erreur Lecture Carte identite XML";
inline constexpr const char* MsgNoeudRacineInvalide = "Noeud racine invalide";

class TCarteIdentiteZYV {
 public:
  static constexpr size_t NombreCompteurs = 16;
  static constexpr const char* NomsCompteurs[NombreCompteurs] = {
      "NBMATIERES",     "NBPROFS",      "NBCLASSES", "NBPARTIES",
      "NBGROUPES",      "NBSALLES",     "NBSITES",   "NBELEVES",
      "NBRESPONSABLES", "NBPERSONNELS", "NBCOURS",   "NBCONSEILS",
      "NBRENCONTRES",   "NBABSENCES",   "NBMEFS",    "NBSERVICEPREISIONNELS"};

  // In the order of NomsCompteurs: FNbMatieres, FNbProfs, FNbClasses, FNbParties, FNbGroupes, FNbSalles,
  // FNbSites, FNbEleves, FNbResponsables, FNbPersonnels, FNbCours, FNbConseils, FNbRencontres,
  // FNbAbsences, FNbMefs, FNbServPrev.
  std::array<uint32_t, NombreCompteurs> FCompteurs{};
  TDateTime FDateEcriture = 0;
  std::string FNomBaseOriginal;

  // The elements through a formatter (the root, each count, the date, the name) and back.
  void SerialiserValeur(IFormatter* AFormatter) const;
  void DeserialiserValeur(IFormatter* AFormatter);
  // The card's text through the XML formatter, decoded with the default encoding (UTF-8 when nil).
  std::string EnXML(TEncodage* AEncodageDefaut = nullptr) const;
  // Fills the card from an XML text; nothing for the empty text; never raises.
  void ChargerLaCarteIdentite(const std::string& ATexte);
};

// The clock of the card's date ("now" by default).
using THorlogeCarteIdentite = std::function<TDateTime()>;

class TCarteIdentiteBaseZYV : public TCarteIdentiteZYV {
 public:
  // Fills the card from the base (counts, now, the name given) and answers its text.
  std::string EcrireXML(TBaseXiZYV* ABaseXi, TEncodage* AEncodageDefaut, const std::string& ANomBase);
  // Replaces the clock of every card made from a base (nil: the local time); answers the previous one.
  static THorlogeCarteIdentite InstallerHorloge(THorlogeCarteIdentite AHorloge);
};

}  // namespace nv
