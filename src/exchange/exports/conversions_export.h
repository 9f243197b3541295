// The conversions and words of the export of the whole base to dBase files: places and durations of the
// grid in minutes, the start of the day from the first time label, council places in minutes from the
// session's first date, working days counted forward, the words of the enumerations the files write, and
// the idents that stand for references (0 for none or for an article that does not exist).
//
// The export's context (`TContexteExportDBase`) is process-wide: set by the driver of the export and read
// by the files' fill routines; one export runs at a time, on the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/date_heure.h"
#include "core/duree.h"

namespace nv {

class TBaseXiZYV;
class TParametresGrille;
class TParametresLibelle;
class TXiClientServeur_;
enum class TypeEtatCours : uint8_t;
enum class TypeGenrePeriode : uint8_t;
enum class TypeModeRepartition : uint8_t;
enum class TypeParenteCours : uint8_t;
enum class TypeModaliteDElection : uint8_t;
enum class TypeGenreParticipantConseil : uint8_t;
enum class TypePositionPlage : uint8_t;
enum class TypeStatutMotif : uint8_t;
enum class TypeSupport : uint8_t;
enum class TypeModeleCalendrier : uint8_t;
enum class TypeGenreRessource : uint8_t;
enum class TypeIncompatibiliteMatiereClasse : uint8_t;

// The state of the export under way.
struct TContexteExportDBase {
  bool FiltreEtablissement = false;
  uint32_t EtablissementExporte = 0;  // article of EtablissementBase
  TDateTime DateExport = 0;
  int32_t DebutJourneeEnMinutes = 0;
  int32_t DebutSessionEnMinutes = 0;
  int32_t NombreColonnesGroupes = 0;
  int32_t CompteurArticleUnique = 0;
  uint32_t RangLibelleHeure = 0;
  // The STS-Web names of the groups that have one (group number to name), prepared before the files.
  std::map<uint32_t, std::string> NomsGroupesSTS;
};
TContexteExportDBase& ContexteExportDBase();

// --- The grid ---
// The value "no value" of a number of places.
inline constexpr uint32_t PlacesSansValeur = 0xFFFFFFFFu;
// Hours and minutes of the first start label's first 6 characters split at the hour separator; 8:00 when
// the text does not read.
int32_t DebutJourneeDeLibelle(const std::string& ALibelle);
// DebutJourneeEnMinutes of the context from the base's first start label.
void CalculerDebutJournee(TBaseXiZYV& ABase);
// -1 for a place not below the week's places; else minutes from midnight of the grid week's first day.
int64_t PlaceEnMinutes(const TParametresGrille& AGrille, uint32_t APlace, int32_t ADebutJourneeEnMinutes);
int64_t PlaceEnMinutes(TBaseXiZYV& ABase, uint32_t APlace);
// 0 for PlacesSansValeur; else the duration of n places in minutes.
int64_t NombrePlacesEnMinutes(const TParametresGrille& AGrille, uint32_t ANombre);
// 0 for PlacesSansValeur; else n times the place's duration in minutes.
int64_t DureePlacesEnMinutes(const TParametresGrille& AGrille, uint32_t ANombre);
// Whole minutes of a duration; 0 for a duration without value.
int64_t DureeEnMinutes(const TypeDuree& ADuree);
// The whole days from ADate to the date reached by moving n working days forward.
int32_t NombreJoursPourJoursOuvres(const TParametresGrille& AGrille, int32_t ANombre, TDateTime ADate);

// --- Council sessions ---
// DebutSessionEnMinutes of the context from the session's slot at place 0, start position; unchanged
// when the session has none.
void ChargerDebutSessionConseil(TBaseXiZYV& ABase, uint32_t ASession);
int64_t DureeConseilEnMinutes(TBaseXiZYV& ABase, uint32_t ANombre, uint32_t ASession);
// -1 for place 65535; else minutes from midnight of the session's first date.
int64_t PlaceConseilEnMinutes(TBaseXiZYV& ABase, uint32_t APlace, uint32_t ASession);

// --- Words ---
// "Rien" for a value that writes nothing (the field stays blank).
struct TMotExport {
  bool Rien = false;
  std::string Texte;
};
std::string MotEtatCours(TypeEtatCours AValeur);
std::string MotPeriodeCours(TypeGenrePeriode AValeur);
TMotExport MotModeRepartition(TypeModeRepartition AValeur);
std::string MotParenteCours(TypeParenteCours AValeur);
std::string LettreModaliteDElection(TypeModaliteDElection AValeur);
std::string MotGenreParticipantConseil(TypeGenreParticipantConseil AValeur);
std::string MotPositionPlage(TypePositionPlage AValeur);
std::string MotStatutMotif(TypeStatutMotif AValeur);
std::string MotSupportProfesseur(TypeSupport AValeur);
std::string MotGenreRessourceExport(TypeGenreRessource AValeur);
TMotExport LettreModeleCalendrier(TypeModeleCalendrier AValeur);
// The text of a subject-class incompatibility (translated keys, "Ordre hebdomadaire", empty).
std::string MotIncompatibilite(TypeIncompatibiliteMatiereClasse AValeur);

// --- Idents ---
// The ident of an article number of the table; 0 for 0, no table or no article.
uint32_t IdentDe(const TXiClientServeur_* ATable, uint32_t ANumero);
uint32_t IdentDeMatiere(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeCivilite(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeDepartement(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeVille(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDePays(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeProfession(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeSituation(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeDiscipline(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeSite(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeNiveau(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeAuthentifiant(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeInspecteurPedagogique(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeGroupe(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeClasse(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDePartition(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDePartieDeClasse(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeSalle(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeCalendrier(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeEtablissement(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeGenreEtablissement(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeGrade(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeModaliteAffectation(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeModaliteService(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeFonctionProf(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeNatureSupport(TBaseXiZYV& ABase, uint32_t ANumero);
uint32_t IdentDeCours(TBaseXiZYV& ABase, uint32_t ANumero);
// By genre: teacher, group, class, class part, room; 0 for another genre.
uint32_t IdentDeRessource(TBaseXiZYV& ABase, uint8_t AGenre, uint32_t ANumero);
// By genre: teacher, council president, pupil, responsible, other participant; 0 for another genre.
uint32_t IdentDeParticipantConseil(TBaseXiZYV& ABase, uint8_t AGenre, uint32_t ANumero);

}  // namespace nv
