// Rooms, room groups and room relations seen from the model: the groups above a room and the rooms
// below a group, room names and fields as text, rooms and national rooms by name, the site of a course,
// the rooms teachers use in meeting sessions, and the check that decides whether a room may join a room
// group.
//
// A room group is a room of two occurrences or more whose members (rooms or groups) are listed by the
// room relations; a room is in at most one direct group and groups nest on two levels at most (room,
// group, group of groups), which the joining check keeps.
//
// Everything reads the current base (`BaseZyvCourante`) unless a base rank is given; without a base the
// answers are empty, 0 or false. Missing rooms give the empty list, the empty text, 0 or false, except
// `TSalle::EstUneSalleParDefaut` and `TSalle::StrNom` of a record, which read with the table's `Get`
// (the missing-article error for a number that does not exist). A routine that moves a table's current
// article puts it back before returning, also when an exception passes; only the Acceder routines leave
// their table on the article found.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet_interfacable.h"
#include "core/tableau_indices.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"

namespace nv {

class TBaseXiZYV;
class TZyVAnnuelRessource;

class TRelationSalles : public TClasseNonInstanciable {
 public:
  // The room itself when AInclureSalle, then its direct group, that group's group and so on up to the
  // outermost; empty when the room does not exist in the base (of rank AIBase in the second form).
  static TCardinalDynArray ListeGroupes(uint32_t ANumeroSalle, bool AInclureSalle);
  static TCardinalDynArray ListeGroupes(uint32_t ANumeroSalle, bool AInclureSalle, uint32_t AIBase);
  // Some room relation has the room as its group.
  static bool ExisteAuMoinsUneSalleFille(uint32_t ANumeroSalle);
  // The members of the room, by ascending member number.
  static TCardinalDynArray ListeSallesFilles(uint32_t ANumeroSalle);
  // Empty for 0; otherwise the room with TOGS_Racine, then its members with TOGS_Filles, then with
  // TOGS_PetitesFilles the members of each member, member after member.
  static TCardinalDynArray ListeDescendants(uint32_t ANumeroSalle, TypeOptionsGroupeDeSalle AOptions);
  // Empty when the number is not a room group; else the group followed, depth first, by the same list
  // for each member that is a room group.
  static TCardinalDynArray ListeGroupesDeSallesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe);
  // The relation (group, member) exists; ANumeroArticle its number, 0 when none.
  static bool ExisteParGroupeEtSalle(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t& ANumeroArticle);
};

class TSalle : public TClasseNonInstanciable {
 public:
  // A room of exactly that name (case counts); ANumSalle its number, else 0.
  static bool SalleDeNomExiste(const std::string& ANom, uint32_t& ANumSalle);
  // The room's direct group, or the room itself when it is in none.
  static uint32_t NumeroSalleMere(uint32_t ANumeroSalle);
  // NumeroSalleMere twice: enough for the two levels of groups.
  static uint32_t NumeroSalleRacine(uint32_t ANumeroSalle);
  static TCardinalDynArray ListeSallesFilles(uint32_t ANumeroSalle);
  // ListeDescendants with the three options.
  static TCardinalDynArray ListeDescendants(uint32_t ANumeroSalle);
  // The room's name is empty (raises for a number that does not exist).
  static bool EstUneSalleParDefaut(uint32_t ANumeroSalle);
  static std::string StrNom(const TypeSalle& ASalle);
  // Empty when the room does not exist.
  static std::string StrNom(uint32_t ANumero);
  // The names joined: each name after the separator when the text so far is not empty, else as the
  // text (empty names at the start leave no separator).
  static std::string StrNoms(std::span<const uint32_t> ANumeros, const std::string& ASeparateur);
};

// --- Rooms (the current room is the current article of the room table) ---

// Positions the room table on the room of that name; true when its name is exactly that.
bool AccederSalleDeNom(const std::string& ANom);
// ANombre := the occurrences; true when they are 2 or more (false for a room that does not exist).
bool SalleCouranteAPlusieursOccurrences(uint32_t& ANombre);
bool SalleNumeroAPlusieursOccurrences(uint32_t ANumeroSalle, uint32_t& ANombre);
bool SalleCouranteEstSimple();
bool SalleNumeroEstSimple(uint32_t ANumeroSalle);
uint32_t NombreSalles();
uint32_t NombreOccurrencesSalleCourante();
uint32_t NombreOccurrencesSalleNumero(uint32_t ANumeroSalle);
uint32_t NumeroSiteSalle(uint32_t ANumeroSalle);
std::string StrNomSalleNumero(uint32_t ANumeroSalle);
std::string StrNombreOccurrencesSalleCourante();
// "-" for a capacity of 0.
std::string StrCapaciteSalleCourante();
std::string StrInfosSalleCourante();
std::string StrEmailResponsableSalleCourante();
// The distinct teachers whose room in the meeting session is the current room.
uint32_t NombreProfesseursDeSalleCouranteEnSession(uint32_t ANumeroSession);
// The course's site; when it has none, the first site among its rooms on the domain; 0 when none.
uint32_t NumeroSiteDeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
uint32_t NumeroSiteDuCoursCourant(const TypeDomaine& ADomaine);

// --- Sites ---

uint32_t NombreSites();
std::string StrNomSiteCourant();
std::string StrNomSiteNumero(uint32_t ANumeroSite);
std::string StrNomSiteDeSalleCourante();

// --- Room groups ---

// The outermost group of the current room, without positioning; 0 when it is in none.
uint32_t NumeroGroupeDeSallesRacineSalleCourante();
bool SalleCouranteEstGroupeDeSalles();
bool SalleNumeroEstGroupeDeSalles(uint32_t ANumeroSalle);
// A member of the current room group (rooms, member groups and their rooms) is itself a room group.
bool GroupeDeSallesCourantContientGroupe();
// Adds to the array the group of every room relation whose group has fewer than 2 occurrences (relations
// in creation order).
void GroupesDeSallesAMoinsDeDeuxOccurrences(TypeTableauIndices& AEnsemble);

// --- Meeting rooms and national rooms ---

// Positions the teacher-room-session table on the first relation of the teacher in the session.
bool AccederRelationProfSalleSession(uint32_t ANumeroProfesseur, uint32_t ANumeroSession);
// The room's teacher-room-session relations, the table positioned on each; stops at the first true.
bool ParcoursRelationsProfSalleDeSalle(uint32_t ANumeroSalle, const std::function<bool(void*)>& ARoutine,
                                       void* ADonnees);
bool ParcoursRelationsProfSalleDeSalleCourante(const std::function<bool(void*)>& ARoutine, void* ADonnees);
// The name of the teacher's room in the session; empty when none.
std::string StrNomSalleDeProfesseurEnSession(uint32_t ANumeroProfesseur, uint32_t ANumeroSession);
bool AccederSalleGEPDeNom(const std::string& ANom);
std::string StrNomSalleGEPCourante();

// --- Joining a room group ---

// Why a room Y may not join a room group X (VerifierAjoutSalleAuGroupe), as bits.
inline constexpr uint32_t RefusAjoutSalleEstLeGroupe = 0x001;       // Y is X
inline constexpr uint32_t RefusAjoutSalleAutreSite = 0x002;         // Y lies on another site
inline constexpr uint32_t RefusAjoutSalleCapacite = 0x004;          // Y holds fewer than X
inline constexpr uint32_t RefusAjoutSalleDansAutreGroupe = 0x008;   // Y is in another group
inline constexpr uint32_t RefusAjoutSalleDejaDansGroupe = 0x010;    // Y is already in X
inline constexpr uint32_t RefusAjoutSalleOccurrences = 0x020;       // X has too few occurrences
inline constexpr uint32_t RefusAjoutSalleGroupeDansGroupe = 0x040;  // Y a group, X in a group
inline constexpr uint32_t RefusAjoutSalleGroupeDeGroupes = 0x080;   // Y a group holding a group
inline constexpr uint32_t RefusAjoutSalleIndisponibilite = 0x100;   // Y unavailable where X is not
inline constexpr uint32_t RefusAjoutSalleCours = 0x200;             // a course of Y does not fit

// Whether room Y may join room group X (when room relations are merged from another base): X's annual
// timetable (counts of courses) is built on X's calendar and the check below runs with the total tested.
bool SalleAjoutableAuGroupeDeSalles(uint32_t ANumeroGroupe, uint32_t ANumeroSalle);
// The check itself, given X's capacity, occurrences, site and annual timetable. Without AMotifs the first
// refusal answers false; with it every condition is tested and its bit set in *AMotifs (emptied first).
// The courses of Y (with its rooms when Y is a group) fit when each needs no more of X than X holds and,
// placed, finds X free of unavailability and with room enough at each of its places.
bool VerifierAjoutSalleAuGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t ACapaciteGroupe,
                                bool ATesterTotal, uint32_t* AMotifs, const TZyVAnnuelRessource& AZyVGroupe,
                                uint32_t AOccurrencesGroupe, uint32_t ASiteGroupe);

}  // namespace nv
