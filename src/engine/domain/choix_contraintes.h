// The choice of tolerated constraints when the selection form lists the candidates of a course sheet,
// below the windows: the diagnostics that matter for each kind, the diagnostics each kind tolerates
// (`ContraintesAcceptees`), the eleven constraint rows with their check box, key, tag, group and legend,
// which rows a kind shows and where, the handlers' effects on the tolerated sets, and the rules that turn
// per-course answers into a candidate's availability: the tolerated diagnostics, "free for every course"
// or "for some", the headcount a room must hold, the free occurrences of a room, the occurrences of rooms chosen
// together, the rubric conflicts of a candidate, the rules of a multiple selection (calendars, linked resources, groups
// sharing a component), the legend button, the course sheet's clicks on its period lists, the
// council-mode line.
//
// Kinds are those of the selection (`TypeGenreSelection`): 2 teachers, 3 groups, 4 classes, 5 class
// parts, 6 rooms, 7 components; any other kind has no diagnostic and tolerates nothing.
//
// The tolerated sets and the two choice flags of each kind live for the process (the form's choices kept
// between two openings), empty and off at start-up. "Uniquement les libres" tolerates {0 no diagnostic,
// 2 resource wish, 52 establishment unavailability}; "Avec les contraintes ci-dessous :" the kind's
// significant diagnostics. The base's parameters take out of a set the half-board diagnostics (40, 41)
// without half-board, the site diagnostics (37 to 39) without active sites, and for kinds 4, 5 and 7 the
// pedagogical weights (33 to 36) when the three weight limits add up to 0; rooms keep their set whole.
// Threads: the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/domaine.h"
#include "engine/domain/table_selection.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TBaseXiZYV;

// The kind's diagnostics before the base's parameters (the table of kinds).
TypeDiagnostics DiagnosticsDeBaseDuGenre(TypeGenreSelection AGenre);
// The kind's diagnostics under the base's parameters (the base nil: every parameter off).
TypeDiagnostics DiagnosticsSignificatifs(TBaseXiZYV* ABase, TypeGenreSelection AGenre);
// {0, 2, 52}.
TypeDiagnostics DiagnosticsUniquementLibres();

struct TypeEtatChoixContraintes {
  TypeDiagnostics ContraintesAcceptees;
  bool AvecChoixContraintes = false;
  bool AvecChoixDetaille = false;
};
// The state of a kind 2 to 7; kinds outside share one state that nothing keeps (emptied at each call).
TypeEtatChoixContraintes& EtatChoixContraintes(TypeGenreSelection AGenre);
inline TypeDiagnostics& ContraintesAcceptees(TypeGenreSelection AGenre) {
  return EtatChoixContraintes(AGenre).ContraintesAcceptees;
}
// Every kind back to its start-up state (empty sets, no choice).
void ReinitialiserChoixContraintes();
// The diagnostics the base's parameters leave out taken out of the sets of the six kinds (the layout of the
// controls with the diagnostics shown).
void RetirerDiagnosticsInactifs(TBaseXiZYV* ABase);

// The constraint rows, in the order of the panel.
enum class TypeLigneContrainte : uint8_t {
  Voeux,
  Indisponibilite,
  IndisponibiliteSouple,
  MaximumHoraire,
  PlagesGaranties,
  DemiJournees,
  Matiere,
  PoidsPedagogiques,
  DemiPension,
  Sites,
  JoursEcourtes
};
inline constexpr size_t NombreLignesContraintes = 11;

struct TypeDescriptionLigneContrainte {
  TypeLigneContrainte Ligne;
  const char* CheckBox;
  const char* Cle;      // the translation key of its caption
  int32_t Tag;          // the diagnostic that stands for the group; -1 for the wishes
  const char* Legende;  // the picture of the legend, or "" for a colour of the grid
  bool ToujoursPresente;
};
std::span<const TypeDescriptionLigneContrainte> LignesContraintes();
// The tag of the optional-unavailability row as the form is shown for the kind: 30 teachers, 31 rooms, 29
// groups, classes and parts; kind 7 keeps the tag of the previous showing (30 at start-up).
int32_t TagIndisponibiliteSouple(TypeGenreSelection AGenre);
// The diagnostics of a row (the optional-unavailability row by its tag: 29 to 32 for the tag 30, the tag
// alone otherwise); the wishes row has none.
TypeDiagnostics GroupeDeLigne(TypeLigneContrainte ALigne, int32_t ATag);

// The rows a kind shows, each with its top in pixels, and the panel's height.
struct TypeDispositionContraintes {
  std::vector<TypeLigneContrainte> Lignes;
  std::vector<int32_t> Hauts;
  int32_t HauteurPanel = 0;
};
// The first three rows always, then each row whose group meets the kind's significant diagnostics; a row
// left out is unticked: its group leaves the kind's tolerated set.
TypeDispositionContraintes DisposerLignesContraintes(TBaseXiZYV* ABase, TypeGenreSelection AGenre);

// The handlers: "Uniquement les libres", "Avec les contraintes ci-dessous :", a row ticked or unticked
// (its group cut to the kind's base set). Nothing for kinds outside 2 to 7.
void ChoisirUniquementLibres(TypeGenreSelection AGenre);
void ChoisirAvecContraintes(TBaseXiZYV* ABase, TypeGenreSelection AGenre);
void CocherLigneContrainte(TypeGenreSelection AGenre, TypeLigneContrainte ALigne, bool ACoche);
// Ticks of the rows and choice of the radio buttons as the form is shown: a row is ticked when the set
// meets its group (the subject row also for 48, the optional-unavailability row for 29 to 31);
// "Uniquement les libres" when the set lacks one of {0, 2, 52} or equals it (the choice flag then off).
struct TypeCochesContraintes {
  std::array<bool, NombreLignesContraintes> Coches{};
  bool AvecContraintes = false;
};
TypeCochesContraintes InitialiserChoixContraintes(TypeGenreSelection AGenre);

// A candidate's diagnostics are all tolerated by the kind.
bool DiagnosticsTolerees(TypeGenreSelection AGenre, const TypeDiagnostics& ADiagnostics);

// The answer of the per-course test for one course (the course sheet and the engine answer it).
struct TypeReponseCours {
  bool Accepte = false;
  TypeDiagnostics Diagnostics;
};
// Several edited courses: the candidate is free when its diagnostics over the courses that accept it are
// tolerated and it is accepted by every course (`TotalementLibre`) or by one at least; ADiagnostics receives
// the union of those courses' diagnostics. False without course.
bool RessourceLibrePourCours(TypeGenreSelection AGenre, std::span<const TypeReponseCours> AReponses,
                             bool ATotalementLibre, TypeDiagnostics& ADiagnostics);

// A course as the rooms' headcount sees it: the sizes of its groups, classes and parts; the capacities of
// its other rooms (0 for a room without capacity).
struct TypeBesoinSalleCours {
  std::vector<uint32_t> Effectifs;
  std::vector<uint32_t> CapacitesAutresSalles;
};
// The headcount of one course: its sizes less its other rooms' capacities, 0 when one of them has no
// capacity, never negative; of several (mode 0), the largest.
uint32_t EffectifNecessaire(std::span<const TypeBesoinSalleCours> ACours);
// `ChampInteger` of a room line: -1 when its capacity is below the need, else 1.
int32_t MarqueCapaciteSalle(uint32_t ACapacite, uint32_t ABesoin);

// The per-course test of a resource of several occurrences in a course not placed: refused when the
// occurrences the course needs of it reach its occurrences, counting one more when the resource replaced
// is of its kind and a teacher, or a room of this room group.
bool OccurrencesEpuiseesDansCours(uint32_t ANecessaires, uint32_t AOccurrences, bool ARemplaceCompteEnPlus);

// A course as the free occurrences of a room of several occurrences see it (mode 0): placed or not, the
// occurrences the course needs of it, and for a placed course the overlap analyser's free occurrences.
struct TypeOccurrencesCours {
  bool Place = false;
  uint32_t Necessaires = 0;
  int32_t LibresAnalyseur = 0;
};
// The free occurrences of a room line: 1 for a room of one occurrence; in mode 0 the largest over the
// edited courses of its occurrences less the course's needs (not placed) or the analyser's free
// occurrences (placed), one more for a placed course when the room replaced belongs to this group. Never
// below 0; a line of 0 is not made.
uint32_t OccurrencesLibresSalleMode0(uint32_t AOccurrences, std::span<const TypeOccurrencesCours> ACours,
                                     bool ARemplaceeDansLeGroupe);
// Modes 1 and 4: its occurrences less those the course's rubrics hold already (one more for the room
// replaced), raised to what an enclosing room group gives.
uint32_t OccurrencesLibresSalleFiche(uint32_t AOccurrences, uint32_t ADansRubriques, bool ARemplacee,
                                     uint32_t AParGroupesEnglobants);

// A room line as the multi-selection of rooms sees it: the outermost group of its family (the group itself
// when it is outermost, the room itself when it is in no group), whether it has several occurrences or
// belongs to a group, the occurrences it adds, its free occurrences (the outermost group's when that group
// has a line).
struct TypeSalleEnSelection {
  bool Selectionnee = false;
  uint32_t Famille = 0;
  bool Multiple = false;
  uint32_t NbOccurencesAAjouter = 1;
  uint32_t NbOccurencesLibres = 0;
  bool EstDispo = true;
};
// A room that is not selected and has several occurrences or a group becomes unavailable when the
// occurrences the selected rooms of its family add, with its own, exceed its free occurrences. The others
// keep their flag.
void AppliquerOccurrencesSalles(std::span<TypeSalleEnSelection> ASalles);

// What the rubric conflicts ask of the resources' links (the course sheet's base answers them; tests fake
// them).
struct ILiensRessources {
  virtual ~ILiensRessources() = default;
  // Walking the linked resources of A (groups of a class or part, components of a group, parts of a
  // class) reaches B.
  virtual bool EstLiee(TypeGenreRessource AGenreA, uint32_t A, TypeGenreRessource AGenreB, uint32_t B) = 0;
  virtual bool EstComposante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  virtual bool PartagentUneComposante(uint32_t AGroupe1, uint32_t AGroupe2) = 0;
  virtual uint32_t ClasseDePartie(uint32_t APartie) = 0;
  // The two parts are related in the class parts' relation.
  virtual bool PartiesLiees(uint32_t APartie1, uint32_t APartie2) = 0;
  virtual uint32_t NombreOccurrences(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
};
// A rubric of the course sheet's one course: its resource (number 0: none; a subject rubric never
// conflicts) and the number of courses it stands for.
struct TypeRubriqueRessource {
  bool EstMatiere = false;
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
  uint32_t NombreCoursAssocies = 0;
};
// Whether a rubric of the course conflicts with the candidate (the resource being replaced given as kind
// and number, 0 for none): only rubrics of the candidate's family (teachers; groups, classes and parts;
// rooms) can. A group conflicts with the same group or one sharing a component, with a class that is
// not its component but is linked to it, with a part that is not its component but is linked to it or
// whose class is its component; a class with itself, a part of it and a group linked to it; a part with
// its class and a part related to it (unless that rubric is the resource replaced) and a group linked to
// it; a teacher or room with its own rubric once the rubric's courses reach its occurrences.
bool RubriqueEnConflit(ILiensRessources& ALiens, TypeGenreRessource AGenre, uint32_t ANumero,
                       const TypeRubriqueRessource& ARubrique, TypeGenreRessource AGenreRemplace, uint32_t ARemplace);

// A line of the form's list as the rules of a multiple selection see it.
struct TypeLigneEnSelection {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
  bool Selectionnee = false;
  bool EstPartition = false;
  bool EstAucun = false;  // the line for no item
  bool EstCalendrier = true;
  uint32_t RangCalendrier = 0;
  bool EstLibre = true;
  bool EstDispo = true;
};
// With the calendar titles: the selected lines of no compatible calendar are unselected (not in the
// consultation mode, never the line for no item); then, with several selected lines left, those of
// another calendar rank than the first selected line.
void AppliquerCalendriersSelection(std::span<TypeLigneEnSelection> ALignes, bool AAvecTitres, bool AModeConsultation);
// Linked resources: every line's availability back to its freedom, then the lines whose resource a
// selected line (not a partition) reaches through its links (a class part also its related parts)
// unavailable; with several selected lines, the partition lines unselected.
void AppliquerRessourcesLiees(ILiensRessources& ALiens, std::span<TypeLigneEnSelection> ALignes);
// Groups chosen together: a group sharing a component with a selected group becomes unavailable.
void AppliquerGroupesPartages(ILiensRessources& ALiens, std::span<TypeLigneEnSelection> ALignes);

// The legend button of the form: down or up and its hint key. With the substitute's period the legend of
// the substitute folds ("FicSelecMasquerLegendeRemplacant" unfolded, "FicSelecAfficherLegendeRemplacant"
// folded); else, with the constraint choice active, the constraint rows ("FicSelecMasquerChoixContraintes"
// / "FicSelecAfficherChoixContraintes"); else the button keeps no hint ("" and up).
struct TypeBoutonLegende {
  bool Enfonce = false;
  const char* Conseil = "";
};
TypeBoutonLegende EtatBoutonLegende(bool AAvecPeriodeRemplacant, bool AAvecChoixContraintes, bool ADeplie);

// What a click on a row of the course sheet's period lists stands for: the calendar (1 or 2) and the
// period's position in its list (from 0), or the calendar as a whole (`Periode` -1). With both lists
// shown, rows up to the first list's count are periods of calendar 1, the next row calendar 2 as a whole,
// later rows periods of calendar 2; with one list (of calendar ACalendrierSeul), row 0 is its calendar as a
// whole and row r its period r - 1. Calendar 0 for a row past the lists.
struct TypeClicPeriode {
  uint32_t Calendrier = 0;
  int32_t Periode = -1;
};
TypeClicPeriode ClicListePeriodes(uint32_t ARang, bool ADeuxListes, uint32_t ANombre1, uint32_t ANombre2,
                                  uint32_t ACalendrierSeul);
// The weeks of a period toggled in a working domain: added when they are not all there, taken out
// otherwise; the weeks outside the year's teaching weeks stay as they were. Nothing for empty weeks.
TypeDomaine BasculerSemainesPeriode(const TypeDomaine& ADomaineTravail, const TypeDomaine& ASemaines,
                                    const TypeDomaine& ASemainesAnnee);

// The council-mode line of a resource (teachers and rooms of one occurrence): no line for a room a council
// course occupies during the council; a teacher then is not available; diagnostic 46 when a teaching
// course occupies the resource. False when the resource gets no line.
bool LigneModeConseil(TypeGenreRessource AGenre, bool AOccupeParConseil, bool AOccupeParEnseignement,
                      TypeSelection& ALigne);

}  // namespace nv
