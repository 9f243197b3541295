// The GEP import into the timetable, over the GEP tables the reading filled: the year's weeks from the
// GEP constants, the timetable's alternations, teachers, classes and rooms from the GEP ones. Every change goes
// through the base's services (a refused one is passed over without message).
//
// Threads: the main thread, on the current base.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/listes.h"

namespace nv {

class TBaseXiZYV;
class TTablesTemporairesGEP;
struct TypeDuree;
struct TypeRelationMatiereMEF;
struct TypeRelationMatiereMEFGEP;

// The year takes the annual weeks of the first GEP constant when it gives some; a year of 37 weeks then
// takes 36.
void ImporterConstantesGEP(TBaseXiZYV& ABase);
// The empty alternation made when the base has none; each GEP alternation made as the timetable's weekly,
// fortnightly or fortnight-1 or -2 alternation by its code (the translated texts "ZyvDeGepAlternanceH",
// "...Q", "...Q1", "...Q2"), weekly's numerator at most the year's weeks, or as a user alternation of an
// empty domain, unless an alternation of that origin or code exists; the weekly and the fortnightly ones
// made when still missing (the fortnightly of (weeks + 1) div 2); then the alternations brought in line
// with the GEP ones (`CorrespondancesAlternances`).
void ImporterAlternancesGEP(TBaseXiZYV& ABase);
// A room of the GEP name for each GEP room, linked to it, marked extracted and the GEP room processed: a
// name of 14 characters or more cut to 14; while the name is taken (or the creation refused), its
// character at min(length, 13) becomes "2", "3" and so on up to "~". A room for which every name is
// taken is not imported: its GEP name is journalled (MsgSalleGEPNonImportee) and answered. A GEP room
// that has its room already is left as it is.
std::vector<std::string> ImporterSallesGEP(TBaseXiZYV& ABase);

// A discipline of each GEP discipline some GEP teacher has, of its name and label, unless one of the GEP
// discipline exists.
void ImporterDisciplinesGEP(TBaseXiZYV& ABase);
// Each GEP subject of the current establishment linked to the subject of its code and label (its label,
// else its long label), created extracted in grey with the discipline of its first GEP service that has
// one when missing; the subject's link to another GEP subject of the establishment replaced; the GEP
// subject then processed. The subjects created are added to AMatieresCreees when given.
void ImporterMatieresGEP(TBaseXiZYV& ABase, TCardinalDynArray* AMatieresCreees = nullptr);
// A teacher of each GEP teacher of the current establishment, created through the service with the GEP
// names, abbreviation, individual number, discipline and civility, linked to its GEP teacher and marked
// extracted; the GEP teachers so imported then processed. A homonym of another individual number gets a
// numbered name: after the name, or over the last characters of a name that fills its 30 characters
// (1 to 999); the numbering stops where no number fits or the refusal is not the homonym's. Answers the
// names and first names of the GEP teachers not imported. A GEP teacher linked to a teacher already is
// left as it is.
// With the GEP details (ATables), a teacher created gets its AHE entries and its administrative data
// (`CompleterProfesseurCreeGEP`); each created teacher gets its default levels and its subjects from its GEP
// services.
std::vector<std::string> ImporterProfesseursGEP(TBaseXiZYV& ABase, const TTablesTemporairesGEP* ATables = nullptr);
// A teacher just created for a GEP teacher: its AHE entries, then, when the GEP teacher has details, its
// address, town and telephone, and in one change of its record its maiden name (when not its name), dates,
// modalities, support, echelon, function, recruitment discipline (also its discipline when it has none),
// grade and service share.
void CompleterProfesseurCreeGEP(TBaseXiZYV& ABase, const TTablesTemporairesGEP& ATables, uint32_t AProfesseur,
                                uint32_t AProfesseurGEP);
// The administrative data of the teachers of the GEP teachers of the current establishment that have GEP
// details (ATables): the teacher linked to the GEP teacher, else the one of its name and first name whose
// individual number is the GEP teacher's. Its address, telephone, service share, maiden name (when not its
// name), dates, modalities, function, support, echelon, birth date, recruitment discipline (also its
// discipline when it has none) and grade, each through its own method of the service, and its AHE entries;
// the GEP teachers so updated then processed. Answers the teachers updated.
size_t MettreAJourProfesseursGEP(TBaseXiZYV& ABase, const TTablesTemporairesGEP& ATables);
// A class of each GEP division of the current establishment that is not a class part: its name without
// its leading blanks, the level of its name, its size, its principal teacher (the one linked to the GEP
// one), its division and establishment, extracted; a class refused whose name exists takes the division
// and its establishment. ACorrespondances maps each GEP division to its class; the divisions so
// imported are then processed. A division that has its class already keeps it.
void ImporterClassesGEP(TBaseXiZYV& ABase, std::map<uint32_t, uint32_t>& ACorrespondances);

// The courses of the GEP services of the current establishment not processed yet that teach some time
// (in half places): each a course to place of the time left halved, at most a day's places, until less
// than a place is left, of the subject of the service's GEP subject, with the teacher linked to its GEP
// teacher and the class of its division (ACorrespondances); a course that gets no resource deleted, the
// others linked to their service. Each service is then processed. Answers the courses kept.
size_t ImporterCoursGEP(TBaseXiZYV& ABase, const std::map<uint32_t, uint32_t>& ACorrespondances);

// A GEP duration (in half places) as a duration: the grid's place halved, times the value.
TypeDuree DureeGEP(TBaseXiZYV& ABase, uint32_t AValeur);
// The durations and election modality of a subject-MEF relation from its GEP one: with a service time s,
// the minimum and maximum s and the class's s less the split time (none when the split time is the
// larger); without one, the maximum and, for the minimum and the class's, the smaller of the minimum
// and the maximum; the split time for both split durations.
void DureesRelationMatiereMEFGEP(TBaseXiZYV& ABase, const TypeRelationMatiereMEFGEP& AGEP,
                                 TypeRelationMatiereMEF& ARelation);
// A MEF of each GEP MEF whose codes no MEF has, with its matricule, codes, labels, the level of its long
// label and its size; answers the MEF made.
size_t ImporterMEFGEP(TBaseXiZYV& ABase);
// The same, each GEP MEF whose MEF it made added to AMEFGEPCrees (when given).
size_t ImporterMEFGEP(TBaseXiZYV& ABase, std::set<uint32_t>* AMEFGEPCrees);
// A subject-MEF relation of each GEP one of a GEP subject of the current establishment whose subject and
// MEF exist, unless they have one, with the GEP durations; answers the relations made.
size_t ImporterRelationsMatiereMEFGEP(TBaseXiZYV& ABase);
// The same, with AMEFGEPCrees (a pupils' processing) only for the GEP MEF whose MEF the run made.
size_t ImporterRelationsMatiereMEFGEP(TBaseXiZYV& ABase, const std::set<uint32_t>* AMEFGEPCrees);
// The establishment durations of each subject-MEF relation (with AMEFGEPCrees, only those of a MEF the run
// made) from the group-teaching time D of the GEP services of its subject in the current establishment, its
// election modality and its MEF's classes' divisions: the first service that teaches gives D, a later one
// replaces it when it is the minimum and split times together or, for a relation of a range, within the
// range when D is not. When D is not the class's C and split S times together: without a class time but a
// split one, the split time becomes D; above C + S, the class time D - S; from C, the split time D - C;
// below C, no split time and the class time D. Answers the relations changed.
size_t ImporterDureesEtablissementGEP(TBaseXiZYV& ABase, const std::set<uint32_t>* AMEFGEPCrees = nullptr);

// A class-MEF relation of each GEP division-MEF one of the current establishment whose division has its
// class and whose GEP MEF its MEF, unless they have one; answers the relations made.
size_t ImporterRelationsClasseMEFGEP(TBaseXiZYV& ABase);

// What the whole import made, and what it could not bring in.
struct TBilanImportGEP {
  // The teachers, classes, rooms and courses the run created.
  size_t Professeurs = 0, Classes = 0, Salles = 0, Cours = 0;
  std::vector<std::string> ProfesseursNonImportes;
  std::vector<std::string> SallesNonImportees;
  // In a supplementary GEP base (64), the subjects created, in their order.
  TCardinalDynArray MatieresCreees;
};
// The whole import of the GEP tables into the timetable, inside one batch of resource changes: the
// constants, the disciplines, the subjects, the alternations, the modalities transferred by their
// service, the teachers, the classes, the MEF and their subjects' relations,
// the rooms, with AAvecCours the courses of the GEP services; every resource then marked to be brought up
// to date.
TBilanImportGEP ImporterBaseGEP(TBaseXiZYV& ABase, bool AAvecCours);
// The same with the GEP details of the reading for the teachers created.
TBilanImportGEP ImporterBaseGEP(TBaseXiZYV& ABase, bool AAvecCours, const TTablesTemporairesGEP* ATables);

// The GEP pupils to process, each brought to the stored pupil it designates (by its fields, first first
// name, national number, number in the establishment; for an update also by its three first names with an
// empty date or without the date): with an update or the synchronisation (the modes 32 and 128), the
// fields that differ through their own methods of the service (AMisAJour counts the pupils changed),
// otherwise only its link to the GEP pupil; a pupil found nowhere created with its contact details,
// extracted, in the class of its division's name (AImportes), unless it left before the school year or
// the processing is the update alone (32 without 16), which creates no pupil.
void ImporterElevesDeGEP(TBaseXiZYV& ABase, int32_t& AMisAJour, int32_t& AImportes);
// The guardian of each GEP guardian: the one of its names and first address line, of its civility or of
// another, else (but in the synchronisation) one created extracted with its contact details;
// ACorrespondances maps each GEP guardian to its guardian. Answers the guardians created.
size_t ImporterResponsablesGEP(TBaseXiZYV& ABase, std::map<uint32_t, uint32_t>& ACorrespondances);
// The pupils of each GEP pupil of a GEP family get the family's guardians (their kinships, convoked) and
// number, through the service of the pupils' families: without an update, an extracted pupil that has no
// family yet; with one (32), every pupil whose family differs, then marked extracted, its meetings'
// participations following its guardians (`DeplacementsRencontresResponsables`; from no guardian, the new
// one added to each of the pupil's sessions; a new family takes part in them all). Answers the pupils so
// linked.
size_t LierResponsablesElevesGEP(TBaseXiZYV& ABase, const std::map<uint32_t, uint32_t>& ACorrespondances);
// The meetings' participations a change of a pupil's guardians (old O1, O2, new N1, N2) moves, each as
// (old rank, new rank): O1's to N1 when N1 differs from O1 and N2 is O2 or neither new one takes the other
// old place; O1's to N2 when N2 takes O1's place and N1 not O2's; O2's to N1 when N1 takes O2's place and
// N2 not O1's; O2's to N2 when N2 is neither O2 nor O1.
std::vector<std::pair<int, int>> DeplacementsRencontresResponsables(uint32_t AO1, uint32_t AO2, uint32_t AN1,
                                                                    uint32_t AN2);
// Whether the second guardian is convoked beside the first: always when the first has no name, never when the
// second has no civility; otherwise when an address line or the postal code of the second is given and
// differs from the first's (blanks, case and accents aside), else when its town is given and another.
bool ConvoquerResponsable2(TBaseXiZYV& ABase, uint32_t AResponsable1, uint32_t AResponsable2);
// The guardians, then (but in the synchronisation) their links to the pupils and the guardians left
// without pupil that are not delegates deleted.
void ImporterEtLierResponsablesGEP(TBaseXiZYV& ABase);
// The report of a pupils' processing: for an import (16) the pupils imported, for an update (32), on a
// line of its own, the pupils updated.
std::string TexteBilanElevesGEP(uint16_t AModes, int32_t AImportes, int32_t AMisAJour);
struct TBilanElevesGEP {
  int32_t Importes = 0, MisAJour = 0;
  // The base does not manage pupils and could not be switched to it: nothing was done.
  bool Abandonne = false;
  std::string Texte;
  // What the group correspondences had to say (renamed groups, groups that match none), in order.
  std::vector<std::string> Messages;
};
// The operator's choices for the group correspondences of a synchronisation.
struct TOptionsGroupesGEP {
  // The groups take the name of their GEP group.
  bool NomsGEP = false;
  // The question put before pupils change class parts; none answers no.
  std::function<bool(const std::string&)> Confirmer;
};
// The pupils' processing of the GEP import (the mode the caller set): on a base that manages pupils (a
// base that does not is switched when AAccepterGestionParEleves, the student-management step then
// ending), the MEF and their subjects' relations of the MEF made, then the pupils, with their report.
// With the option 256 of a synchronisation over establishments, the groups of those establishments then
// matched with their GEP groups and their pupils assigned (AGroupes).
TBilanElevesGEP ImporterElevesGEP(TBaseXiZYV& ABase, bool AAccepterGestionParEleves,
                                  const TOptionsGroupesGEP& AGroupes = {});
// The pupils' processing run over the establishments given (`EtablissementsImportes` for the time of the
// run, cleared after it); AAbandonne when the base does not manage pupils.
TBilanElevesGEP ImporterElevesSCONET(TBaseXiZYV& ABase, const TCardinalDynArray& AEtablissements, bool& AAbandonne,
                                     const TOptionsGroupesGEP& AGroupes = {});
// Each group of the base (not the empty one) that comes from no GEP group yet, named like a GEP group of the
// establishment (by the GEP name it remembers, else its own) and holding a class of it, linked to that GEP
// group when its composition matches and its classes' courses accept it: its parts' service
// correspondences removed, the GEP group processed, with AOptions.NomsGEP the GEP name taken (one more
// "_" before it each time the name is refused, and a message saying so), then the link. The count of
// groups that match none in a message. With AConfirmerAffectation, their pupils then assigned. Answers the
// groups linked.
std::vector<uint32_t> MettreEnCorrespondanceGroupesGEP(TBaseXiZYV& ABase, uint32_t AEtablissement,
                                                       bool AConfirmerAffectation, const TOptionsGroupesGEP& AOptions,
                                                       std::vector<std::string>& AMessages);
// The pupils of the groups' class parts aligned on their GEP groups' pupils once the operator confirms
// (AOptions.Confirmer, asked "ConfirmationPbGepAffectationEleveGroupe"); with nothing to change, the
// message "WinGepMessageAffectationEleve". Answers the pupils concerned when applied.
size_t AffecterElevesGroupesGEP(TBaseXiZYV& ABase, const std::vector<uint32_t>& AGroupes,
                                const TOptionsGroupesGEP& AOptions, std::vector<std::string>& AMessages);
// The groups linked to a GEP group of one of the establishments, in creation order.
std::vector<uint32_t> GroupesDesGroupesGEPDEtablissements(TBaseXiZYV& ABase, const TCardinalDynArray& AEtablissements);

inline constexpr const char* CleDejaUnGroupeNomme = "WinGEPDejaUnGroupeNomme";
inline constexpr const char* CleLeGroupe = "WinGEPLeGroupe";
inline constexpr const char* CleSAppelleraDesormais = "WinGEPSAppelleraDesormais";
inline constexpr const char* CleGroupesCorrespondanceImpossible = "WinGEPNgroupesCorrespondanceImpossible";
inline constexpr const char* CleConfirmationAffectationEleveGroupe = "ConfirmationPbGepAffectationEleveGroupe";
inline constexpr const char* CleMessageAffectationEleve = "WinGepMessageAffectationEleve";

inline constexpr const char* MsgAucunEleveImporte = "Aucun élève n'a été importé.";
inline constexpr const char* MsgUnEleveImporte = "%d élève extrait a été importé.";
inline constexpr const char* MsgElevesImportes = "%d élèves extraits ont été importés.";
inline constexpr const char* CleAucunEleveMisAJour = "ZyVDeGEPAucunEleveMisAJour";
inline constexpr const char* MsgUnEleveMisAJour = "%d élève extrait a été mis à jour.";
inline constexpr const char* MsgElevesMisAJour = "%d élèves extraits ont été mis à jour.";
inline constexpr const char* MsgTitreBilanElevesGEP = "Récupération des données des élèves";
inline constexpr const char* MsgSalleGEPNonImportee = "Salle GEP non importée : aucun nom libre pour %s";

}  // namespace nv
