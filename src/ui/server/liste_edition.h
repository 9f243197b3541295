// The list editor's rules without widgets: the kinds of reference list it edits (`TypeGenreEdition`),
// the private table of the numbers it shows (`TXiEdition`, over `TypeEdition`) and the model of the
// window (`TModeleListeEdition`): the columns a column-definition procedure gives it, with what each
// cell shows and what typing, deleting and selecting do; the list's options and fixed rows after the
// operator's rights (`AppliquerDroitsListeEdition`); the filling by kind; the size (`CalculTailleFenetreEdition`:
// 8 visible rows up to 7 records, the record count from 8 to 12, 12 with a scroll bar above) and the
// buttons by kind; the activities' filter of the national files (`BasculerFiltreAHE`, held activities
// first).
//
// The private table: articles of (record number, sort value) shown in the order of the sort value, then
// of the record number; row k of the list is the article of rank k. It is emptied and filled again at
// each filling; the form owns it through the model.
//
// Ownership: the model owns its table and columns; the base and rights are borrowed for a call. Main
// thread only; the activities' filter is the process's (it starts off).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernel/utilisateurs_droits.h"
#include "ui/controls/lists/modele_liste.h"

namespace nv {

class TBaseXiZYV;

// The kind of reference list the editor shows.
enum class TypeGenreEdition : uint8_t {
  EditionGrade,
  EditionModaliteAffectation,
  EditionModaliteService,
  EditionFonctionProf,
  EditionNatureSupport,
  EditionAHE_E,
  EditionAHE_A,
  EditionGenreEtablissement,
  EditionVille,
  EditionNationalite,
  EditionPays,
  EditionFormation,
  EditionStatutProfesseur,
  EditionEtablissementVS,
  EditionRegime,
  EditionRegimeSortie,
  EditionStatutEleve,
  EditionProvenance,
  EditionProfession,
  EditionSituation,
  EditionMotifDeSortie,
  EditionEtiquetteCours,
  EditionLienParente,
};

// An article of the private table: the record of the edited table (0: the "none" line) and its sort value.
struct TypeEdition {
  uint32_t NumeroPointeur = 0;
  int32_t ValeurTriEdition = 0;
};

// The private table with its two orders and its current article.
class TXiEdition {
 public:
  void Vider();
  // The article appended; its number (from 1).
  uint32_t Ajouter(const TypeEdition& AArticle);
  uint32_t NombreArticles() const { return static_cast<uint32_t>(FIndexParValeurTriEtNumeroArticle.size()); }
  // The article of rank ARang (from 1) by sort value then record number; nil out of range.
  const TypeEdition* ArticleDuRang(uint32_t ARang) const;
  // The rank (from 1) of the article that names ANumeroPointeur; 0 when none.
  uint32_t RangDeNumeroPointeur(uint32_t ANumeroPointeur) const;
  // The article of rank ARang taken out.
  void SupprimerRang(uint32_t ARang);
  // The current article by rank (0: none).
  bool AccederRang(uint32_t ARang);
  uint32_t RangCourant() const { return FRangCourant; }
  uint32_t NumeroPointeurCourant() const;

 private:
  std::vector<TypeEdition> FArticles;
  // Article indexes, ordered by (ValeurTriEdition, NumeroPointeur).
  std::vector<uint32_t> FIndexParValeurTriEtNumeroArticle;
  uint32_t FRangCourant = 0;
};

// A column of the list as the column-definition procedure describes it.
struct TColonneEdition {
  std::string Nom;
  int32_t Largeur = 0;
  std::string TitreHint;
  // The text of the title row (no title row: unused).
  std::string Titre;
  // The text of data row ALigne (from 1).
  std::function<std::string(uint32_t ALigne)> Texte;
  // Drawn in the non-editable colour.
  std::function<bool(uint32_t ALigne)> NonEditable;
  // Typing on a row (0: the creation line): false when there is no entry there.
  std::function<bool(uint32_t ALigne)> PeutSaisir;
  // The text an entry starts from.
  std::function<std::string(uint32_t ALigne)> TexteInitial;
  // The entry validated: whether it is accepted (refused: the text stays in the cell when AGarderTexte).
  std::function<bool(uint32_t ALigne, const std::string& ATexte)> Valider;
  uint16_t LongueurMax = 25;
  bool GarderTexteSiRefus = false;
};

// The sizes of the window (pixels) and whether the list scrolls.
struct TTailleFenetreEdition {
  int32_t LignesVisibles = 0;
  int32_t LargeurFiche = 0, HauteurFiche = 0;
  int32_t LargeurListe = 0, HauteurListe = 0;
  bool AvecAscenseur = false;
};

// What the buttons show.
struct TBoutonsListeEdition {
  bool QuitterVisible = false;
  std::string CleQuitter, CleValider;
};

class TModeleListeEdition {
 public:
  static constexpr int32_t HauteurLigneDefaut = 19;
  static constexpr int32_t HauteurPanelBoutons = 33;
  static constexpr int32_t HauteurPanelBasListe = 17;

  TypeGenreEdition GenreEdition = TypeGenreEdition::EditionGrade;
  bool DepuisListe = false;
  std::string Titre;
  TXiEdition Table;
  std::vector<TColonneEdition> Colonnes;
  TZyVOptions Options = AvecCreation | AvecModification;
  int32_t LignesFixes = 1;
  // A title row above the creation line (a second fixed row that is no creation line).
  bool AvecLigneTitre = false;
  bool AvecHints = false;
  // The list's selected rows (from 1).
  std::vector<uint32_t> LignesSelectionnees;
  // The entry buffer of a record typed over several cells (empty: none).
  std::vector<std::string> TamponSaisie;
  // The text of the last refused entry when its column keeps it in the cell (else empty).
  std::string TexteGarde;

  // The routines the column-definition procedure sets (nil: nothing).
  std::function<void()> SurSelection;
  std::function<void(uint32_t ALigne)> SurSuppression;
  std::function<void()> SauverPointeurs, RestaurerPointeurs;
  std::function<std::string(uint32_t AColonne, uint32_t ALigne)> SurAccederInfoFantome;
  // Told after each change of the rows (the window refreshes).
  std::function<void()> SurActualisation;

  // The activities: the teachers whose activities are held (from the display list's selection when
  // opened from a list, else the current teacher), and the main establishment's construction origin.
  std::vector<uint32_t> ProfesseursReference;
  int32_t OrigineConstructionEtablissementPrincipal = 0;

  // Emptied and filled for the kind from the base.
  void Remplir(TBaseXiZYV& ABase);
  uint32_t NombreLignes() const { return Table.NombreArticles(); }
  // Whether the creation line is shown (the options hold AvecCreation).
  bool AvecCreationLigne() const { return (Options & AvecCreation) != 0; }

  // Options and fixed rows after the rights on AQuoi (nil rights: all granted).
  void AppliquerDroitsListeEdition(int32_t ALignesFixesVoulues, TZyVOptions AOptions, TypeDroitQuoi AQuoi,
                                   IDroitDeZYV* ADroits);
  // The list's total width: its columns'.
  int32_t LargeurTotale() const;
  TTailleFenetreEdition CalculTailleFenetreEdition(bool AHauteurIndefini, int32_t AHauteurActuelle = 0) const;
  static TBoutonsListeEdition BoutonsDuGenre(TypeGenreEdition AGenre);
  // The activity kinds: ListeTotalite shown and the close button hidden unless opened from a list with
  // at least two items selected in the display list.
  bool AvecListeTotalite(uint32_t ANombreSelectionnesListeCourante) const;
  // The filter panel shows for the establishment's activities of a base built from the national files.
  bool AvecPanelHaut() const;

  // The process's activities' filter inverted, the options changed and the activities filled again.
  void BasculerFiltreAHE(TBaseXiZYV& ABase, IDroitDeZYV* ADroits);

  // Typing validated in column AColonne (from 0) of row ALigne (0: the creation line).
  bool ValiderSaisie(uint32_t AColonne, uint32_t ALigne, const std::string& ATexte);
  // The selection changed: the selection routine told.
  void Selectionner(const std::vector<uint32_t>& ALignes);
  // The deletion key on the first selected row.
  void Supprimer();
  void Actualiser() {
    if (SurActualisation) SurActualisation();
  }
};

// The process's activities' filter (off at start).
bool& FiltreAHEActif();

// The visible rows of a list of ANombre rows: 8 up to 7, the count from 8 to 12, 12 above.
int32_t LignesVisiblesEdition(uint32_t ANombre);

}  // namespace nv
