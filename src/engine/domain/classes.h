// Classes (school forms) seen from the model: look-up by name or national division, the partitions and
// the parts of a class, the classes of a level, the class sizes; the positioning of the class table and
// the texts the class lists show for the current class (name, information, calendar, and the summaries
// of its daily-load constraints).
//
// `TClasse` works on the current base (`BaseZyvCourante`) like `TPartieDeClasse`, on which its part
// counts rest. Missing classes answer 0, false, an empty array or the empty text, except
// `EffectifSaisi` and `EffectifRetenu`, which raise the table's missing-article error
// (EExceptionArticleInexistant). The Acceder routines leave the class table on the class found (and where
// it was when none is); the other routines put back what they move, also when an exception passes.
//
// Durations of places: a number of places of the grid is shown as whole hours when it makes a whole
// number of hours (rounded to the minute), otherwise as the duration text of the display mode; "*"
// stands for "no limit" (0 places, 0 days, or 8 half-days).
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/listes.h"
#include "model/timetable/table_zyv_classe.h"

namespace nv {

class TBaseXiZYV;

// `nv::TClasse` is the object model's class reference (core/objet.h): the model's class routines live
// in `nv::modele`.
namespace modele {

class TClasse {
 public:
  TClasse() = delete;

  // The class named ANom (the name index's comparison); ANumClasse 0 when none.
  static bool ClasseDeNomExiste(const TypeChaineCourte16& ANom, uint32_t& ANumClasse);
  // The class's partitions in name order.
  static TCardinalDynArray ListePartitions(uint32_t ANumeroClasse);
  // The classes of the level; every class for level 0.
  static EnsembleCardinal EnsembleClassesDuNiveau(uint32_t ANumeroNiveau);
  static uint32_t NombreParties(uint32_t ANumeroClasse);
  // The computed number of pupils.
  static uint32_t NombreEleves(uint32_t ANumeroClasse);
  // The entered size; raises for a missing class.
  static uint32_t EffectifSaisi(uint32_t ANumeroClasse);
  // The entered size when not 0, else the computed one; raises for a missing class.
  static uint32_t EffectifRetenu(uint32_t ANumeroClasse);
  // The first class (creation order) linked to that national division; 0 when none.
  static uint32_t DeDivisionGEP(uint32_t ANoDivisionGEP);
  // The linked national division's name, else the class's own division name.
  static std::string StrNomDivisionGEP(const TypeClasse& AClasse);
};

}  // namespace modele

// --- Positioning (the class table left on the class found) ---
bool AccederClasseDeNom(const TypeChaineCourte16& ANom);
bool AccederClasseParDivisionGEP(uint32_t ANumeroDivisionGEP);
// A class (creation order) holds exactly that division name; the current class is kept.
bool ExisteClasseDeNomDivisionGEP(const TypeChaineCourte16& ANomDivisionGEP);

// --- The current class ---
uint32_t NombreClasses();
std::string StrNomClasseCourante();
std::string StrInfosClasseCourante();
std::string StrNomCalendrierClasseCourante();
// Hours per day, per morning, per afternoon, joined by "-".
std::string StrMaxHeuresClasseCourante();
std::string StrMaxHeuresParJourClasseCourante();
std::string StrMaxHeuresMatinClasseCourante();
std::string StrMaxHeuresApresMidiClasseCourante();
// Mornings and afternoons worked, joined by "-".
std::string StrMaxDemiJourneesClasseCourante();
std::string StrMaxMatinsClasseCourante();
std::string StrMaxApresMidisClasseCourante();
// Shortened days at the earliest and at the latest, joined by "-".
std::string StrJoursEcourtesClasseCourante();
std::string StrJoursEcourtesAuPlusTotClasseCourante();
std::string StrJoursEcourtesAuPlusTardClasseCourante();

// --- Texts ---
// "*" for 0; whole hours as a number; otherwise the duration text.
std::string StrDureePlaces(uint32_t ANombrePlaces);
// "*" for 8 (every half-day), else the number.
std::string StrNombreDemiJournees(uint32_t ANombre);
// "*" when either is 0; at the earliest "d>=start of place p", at the latest "d<=start of place
// (places per day - p)", the place's label read from the base (the current base without one).
std::string StrJoursEcourtes(TBaseXiZYV& ABase, uint32_t ANombreJours, uint32_t ANombrePlaces, bool AAuPlusTot);
std::string StrJoursEcourtes(uint32_t ANombreJours, uint32_t ANombrePlaces, bool AAuPlusTot);

// --- Walk routines (the current class) ---
bool ClasseCouranteDuCalendrier(uint32_t ANumeroCalendrier);
// Compared as fixed strings, byte for byte.
bool ClasseCouranteDeNomDivisionGEP(const TypeChaineCourte16& ANomDivisionGEP);

}  // namespace nv
