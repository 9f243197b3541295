// The selection table of the selection form: every line the form's list shows is a record of this
// in-memory table (`TXiSelection` of `TypeSelection`), filled for the current kind of selection.
//
// Indexes (a search on level N compares the first N keys):
//   1 display (unique): shown lines first, category value, category name (locale order, without case),
//     header before its members, the three sort values (signed), genre, number, first extra value,
//     calendar rank;
//   2 an item's line: genre, number, partition flag;  3 the three sort values;  4 the ticked flag;
//   5 display with the calendar titles: as 1 with the calendar rank second (after the shown flag).
// Display row r (1-based, after the list's fixed rows) is the line of rank r of index 1, or, with the
// calendar titles, of index 5 around the title rows: row 1 is the line for no item when the choice of
// no item is allowed; past the shown lines of calendar rank 1 (and that line, and the first title) a row
// r is the line of rank r - DecalageCalendrier2, any other the line of rank r - 1. `RangAffichageCourant`
// is the exact inverse. Hidden lines (`EstExtrait` false) are never rows.
//
// Categories: when the sort panel is shown, each line added asks the sort menu for its category under the
// chosen option; a "DEFAUT" line is shown at once, a line of any other category starts hidden under the
// category's header (created with the first member), which is shown. The line for no item has every sort
// value and category empty, so it precedes every line of category value 0 or more.
//
// Calendar titles: the first calendar rank a (of the second line when the first is the line for no item)
// against the last shown line's: equal, one title row (`DecalageCalendrier2` 1 when a is 2, else 2);
// different, two (2); no title without a second line.
//
// The per-kind options (`OptionsGenreSelection`) live for the whole process, set at start-up as the
// table of kinds says. `TContexteSelection` holds one table with the state of its opening (the form's
// unit holds one, `ContexteSelection`). Threads: the main thread.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernel/utilisateurs_droits.h"
#include "kernel/xi_courant.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TAffichageOptionsTri;
class TBaseXiZYV;
struct IDonneesConformiteMEF;
struct IFicheCoursSelection;
class TIndexXi;

enum class TypeConformiteMEF : uint8_t { cfIndefinie, cfConforme, cfNonConforme };

enum class TypeGenreSelection : uint8_t {
  SelectionSimple,
  SelectionMatieres,
  SelectionProfesseurs,
  SelectionGroupes,
  SelectionClasses,
  SelectionParties,
  SelectionSalles,
  SelectionComposantes,
  SelectionProfConseil,
  SelectionProfRencontre,
  SelectionRempAbs,
  SelectionClassePourCorrespondance,
  SelectionCoordPoleDisciplinaire,
  SelectionProfPoleDisciplinaire,
  SelectionPonderation,
  SelectionModalite,
  SelectionExportTambrix
};
inline constexpr size_t NombreGenresSelection = 17;

struct TypeSelection {
  bool EstLibre = false;
  bool EstDispo = false;
  bool EstClasse = false;
  bool EstCoche = false;
  bool AvecPartition = false;
  bool EstExtrait = false;
  bool EstPartition = false;
  TypeGenreRessource GenrePointeur = TypeGenreRessource::Professeur;
  uint32_t NumeroPointeur = 0;
  uint32_t InfoComplementaire1 = 0;
  uint32_t InfoComplementaire2 = 0;
  TypeConformiteMEF ConformeMEF = TypeConformiteMEF::cfIndefinie;
  int32_t ChampInteger = 0;
  int32_t ValeurTriRessource = 0;
  int32_t ValeurTriPartition = 0;
  int32_t ValeurTriPartie = 0;
  uint32_t CouleurPourSite = 0;
  std::bitset<65> Diagnostics;
  uint32_t RangCalendrier = 0;
  bool EstCalendrier = false;
  uint32_t NbOccurencesLibres = 0;
  uint32_t NbOccurencesAAjouter = 1;
  std::string NomCategorie;
  bool EstCategorie = false;
  bool EstDeployee = false;
  int32_t ValeurCategorieSpeciale = 0;
  uint32_t Niveau = 0;
};

class TXiSelection : public TXiCourantType<TypeSelection> {
  NV_CLASSE(TXiSelection, TXiCourant)
 public:
  // The empty table and its five indexes.
  TXiSelection();
  TIndexXi* IndexAffichage() const { return IndexParNumero(1); }
  TIndexXi* Index2() const { return IndexParNumero(2); }
  TIndexXi* Index3() const { return IndexParNumero(3); }
  TIndexXi* Index4() const { return IndexParNumero(4); }
  TIndexXi* IndexAffichageAvecCalendriers() const { return IndexParNumero(5); }
};

struct TypeOptionsGenreSelection {
  bool AvecConformiteMEF = false;
  bool ConformiteMEFApplicable = false;
  bool AvecFiltreExtraits = false;
  bool AvecConformiteSTSWEB = false;
  bool AvecPonderationsNonConformes = false;
  bool AvecConformiteCoEnseignement = false;
  bool AvecModalitesNonConformes = false;
  bool TotalementLibre = false;
  bool UniquementExtraits = false;
  bool AvecAffectationSimultanee = false;
  bool AvecPeriodeRemplacant = false;
  bool AvecCorrespondance = false;
  bool AffecterTout = false;
  bool AffecterSelection = false;
  bool AffecterSelectionPermis = false;
  TypeDroitDe DroitDe = TypeDroitDe::DE_Voir;
  TypeDroitQuoi DroitQuoi{};
};

// The options of a kind, as start-up sets them until the operator changes them.
TypeOptionsGenreSelection& OptionsGenreSelection(TypeGenreSelection AGenre);
// The options every kind has at start-up.
TypeOptionsGenreSelection OptionsGenreSelectionInitiales(TypeGenreSelection AGenre);

// The resource kind of a selection kind (`Classe` for the kinds without one of their own).
TypeGenreRessource GenreSelectionRessource(TypeGenreSelection AGenre);

class TContexteSelection {
 public:
  TContexteSelection();
  ~TContexteSelection();
  TContexteSelection(const TContexteSelection&) = delete;
  TContexteSelection& operator=(const TContexteSelection&) = delete;

  TXiSelection& Table() { return *FTable; }
  void RecreerTableSelection();

  // The opening's state.
  TypeGenreSelection GenreSelectionCourant = TypeGenreSelection::SelectionSimple;
  bool SelectionAvecAucun = false;
  bool AvecTitresCalendriers = false;
  // The sort panel: shown with a menu; the option chosen in it.
  bool PanelTriVisible = false;
  TAffichageOptionsTri* MenuOptionsTri = nullptr;
  int32_t NoOptionTriChoisie = 0;
  // The pole of the current list, for the pole kinds (12 and 13).
  uint32_t NumeroPoleCourant = 0;
  // The display's work mode (6 the class councils) and whether a (work group, tab, display) is shown
  // (nil: none is), which the windows give.
  int32_t ModeTravail = 0;
  std::function<bool(const std::string& AGroupe, const std::string& AOnglet, const std::string& AAffichage)>
      EstAffichageCourant;
  // The planning display is open (the windows give it): the classes are then those of the planning.
  bool PlanningOuvert = false;
  // The form serves a course sheet: what the sheet and the engine answer for its candidates (borrowed;
  // nil: the form serves no sheet).
  IFicheCoursSelection* FicheCours = nullptr;
  // The subjects' MEF data (borrowed; nil: the base's product data) and "Conformes aux MEF", which keeps
  // only the conforming subject lines.
  IDonneesConformiteMEF* DonneesConformiteMEF = nullptr;
  bool ConformesMEFSeulement = false;
  // True while the classes of the planning are listed: every class counts as free.
  bool IgnorerDiagRessourceLibre() const { return FIgnorerDiagRessourceLibre; }
  // Whether a (work group, tab) is shown (nil: none is).
  std::function<bool(const std::string& AGroupe, const std::string& AOnglet)> EstOngletCourant;
  // The current list's kind and items (pupils or responsibles) and the current meeting session, which
  // the windows give for the parents' meetings.
  int32_t GenreListeCourante = -1;
  std::vector<uint32_t> ElementsListeCourante;
  uint32_t SessionRencontreCourante = 0;
  // "Uniquement les classes sans conseil", on at start-up and kept for the process.
  bool UniquementClassesSansConseil = true;
  // The items the list shows as chosen: their ranks in their table's name index, sorted, each once.
  std::vector<uint32_t> RessourcesChoisies;
  void ChoisirRessource(uint32_t ARangNom);

  uint32_t NombreLignesVisibles();
  uint32_t NombreLignesAffichees();
  uint32_t NbTitresCalendriers() const { return FNbTitresCalendriers; }
  uint32_t DecalageCalendrier2() const { return FDecalageCalendrier2; }
  void CalculerTitresCalendriers();

  // False when no line is shown at that row (a title row reaches the line beside it).
  bool AllerALigne(uint32_t ARang);
  // 0 when the current line is not shown.
  uint32_t RangAffichageCourant();
  bool EstTitreCalendrier(uint32_t ARang);

  // A click on a category header's row: the header expands (its members one level down are shown) or
  // collapses (its members at every deeper level are hidden). False when the row is no header.
  bool BasculerCategorie(uint32_t ARang);

  bool CreerLigneSelection(const TypeSelection& ALigne);
  // True when the sort panel gave the line a category (the line then stored, or refused as a duplicate).
  bool AjouterLigneSelection(TBaseXiZYV& ABase, const TypeSelection& ALigne);
  void AjouterLigneAucun(TBaseXiZYV& ABase);
  // The line stands for no item (the choice of no item allowed).
  bool EstLigneAucun(const TypeSelection& ALigne) const;
  std::string LibelleDeLigne(TBaseXiZYV& ABase, const TypeSelection& ALigne);

  // Every item of the current kind's resource table, in creation order (the reserved empty article only
  // with the choice of no item; on the distribution tab ("PRER", "REPAR"), in an alignment of teachers
  // ("PRER", "PREPARATIONCOURS" or "REPAR", "ALIGNPROF"), with the planning open or in the councils mode,
  // no teacher of several occurrences and the rooms only with the planning open or, in the councils
  // mode, of a single occurrence; with `UniquementExtraits` only extracted items; only those the rights
  // object accepts, nil accepting all), each with its sort value: 100 x its rank in the table's name
  // index, 150 for a teacher of two occurrences or more; with the calendar titles, the groups, classes
  // and parts with the rank of their calendar.
  void RemplirRessourcesDuGenre(TBaseXiZYV& ABase, IDroitDeZYV* ADroits);
  // The type-ahead search of a resource: from the first resource of the kind's name index that does not
  // sort before the text (a lower bound, by the index's comparison), the first that has a line gives its
  // rank in the display index (in index 5 with the calendar titles); none: `NombreLignesVisibles`.
  uint32_t ChercherRessourceParNom(TBaseXiZYV& ABase, const std::string& ATexte);

  // The teachers of the current pole (kinds 12 and 13, when the pole exists): every teacher but the one
  // not designated, in creation order (with `UniquementExtraits` only the extracted ones and the
  // reserved empty one), each free and shown with its rank in the index by name and first name; the
  // pole's coordinator (12) or members (13) have that rank put in `RessourcesChoisies`.
  void RemplirProfesseursDuPole(TBaseXiZYV& ABase);
  // In the class-councils work mode, over the current council session: the classes but the empty one
  // (with the filter, those without a council in the session; with `UniquementExtraits` of kind 4 the
  // extracted ones), each a free, available class line sorted by name; every class when ATous.
  void RemplirClassesDuConseil(TBaseXiZYV& ABase, bool ATous);
  // The teachers but the empty one that hold a course resource of a council of the session (with
  // `UniquementExtraits` of kind 8 the extracted ones), sorted by name, the one not designated at 150.
  void RemplirProfesseursDuConseil(TBaseXiZYV& ABase);
  // In the parents'-meetings work mode: every real teacher the rights accept (kind 9's right), in
  // creation order, when an item of the current list still lacks a meeting with him in the meeting
  // session: a listed pupil one of whose responsibles has none about that pupil (pupils' list, kind 4),
  // a listed responsible who has none for one of his pupils (responsibles' list, kind 17).
  void RemplirProfesseursDeRencontre(TBaseXiZYV& ABase, IDroitDeZYV* ADroits);

  // The table recreated and filled for the current kind, in this order: the weightings (14) and the
  // modalities (15); the subjects (1, `RemplirMatieres`); for a course sheet (`FicheCours`), the
  // candidates of the kinds 2 to 7 (`RemplirCandidatsFicheCours`, the components as a class tree); nothing
  // for the components without a sheet nor for 0 and 10, which their callers fill; with the planning open, for a kind
  // of classes other than the correspondence (11), the classes of the planning; the teachers of the parents' meeting on
  // its responsibles' or pupils' tab; in the class-councils work mode the classes (every one on the councils' pupils
  // lists) or the teachers of the council session; otherwise the pole teachers (12, 13), for the class parts (5)
  // the current class's partitions and parts on the pupils' list, nothing for the correspondence, every item of
  // the kind's table for the others.
  void RemplirTableSelection(TBaseXiZYV& ABase, IDroitDeZYV* ADroits);

 private:
  uint32_t NombreVisiblesDeRangCalendrier(uint32_t ARangCalendrier);

  TXiSelection* FTable = nullptr;
  uint32_t FNbTitresCalendriers = 0;
  uint32_t FDecalageCalendrier2 = 0;
  TypeGenreRessource FGenreAucun = TypeGenreRessource::Professeur;
  uint32_t FNumeroAucun = 0;
  bool FIgnorerDiagRessourceLibre = false;
};

TContexteSelection& ContexteSelection();

}  // namespace nv
