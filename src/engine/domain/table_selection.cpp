// The selection table: its indexes, the per-kind options, the mapping of display rows to lines, the
// category lines and the fill of a kind from its resource table.
#include "engine/domain/table_selection.h"

#include <algorithm>
#include <array>

#include "core/chaine_courte.h"
#include "engine/domain/arbres_selection.h"
#include "engine/domain/candidats_fiche_cours.h"
#include "engine/domain/matieres_selection.h"
#include "engine/domain/options_tri_categories.h"
#include "engine/domain/supports_selection.h"
#include "kernel/index_xi.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_ressource.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_rencontre.h"

namespace nv {
namespace {
namespace table_selection_detail {

// Three-way comparison built on operator< alone: -1, 0 or 1. For a bool, false comes before true,
// so the comparers below swap the arguments where the true value must come first.
template <class T>
int Cmp(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

// The keys of the display indexes, in order; ACalendrierDabord puts the calendar rank second.
int ComparerAffichage(const TypeSelection& A, const TypeSelection& B, int32_t ANiveau, bool ACalendrierDabord) {
  // ANiveau is the number of leading keys to compare, 0 meaning all of them. Because of the
  // short-circuit in `r || fini()`, the counter moves only when a key is equal. With ANiveau 1,
  // two lines with the same EstExtrait already compare as 0.
  int32_t niveau = 0;
  auto fini = [&] { return ANiveau > 0 && ++niveau >= ANiveau; };
  // Arguments swapped so that the shown lines come first: they hold ranks 1 to
  // NombreLignesVisibles in both display indexes, and the hidden ones follow. The display rows and
  // the calendar titles rest on this.
  if (int r = Cmp(B.EstExtrait, A.EstExtrait); r || fini()) return r;
  if (ACalendrierDabord)
    if (int r = Cmp(A.RangCalendrier, B.RangCalendrier); r || fini()) return r;
  if (int r = Cmp(A.ValeurCategorieSpeciale, B.ValeurCategorieSpeciale); r || fini()) return r;
  int texte = 0;
  // ComparerTextes gives its result through the third argument, hence the separate variable and
  // the test on the next line.
  ComparerTextes(A.NomCategorie, B.NomCategorie, texte);
  if (texte || fini()) return texte;
  // Swapped too, so a category's header precedes the lines of the same category. Without the
  // calendar this is the fourth key, which is why AjouterLigneSelection looks for a header with
  // level 4.
  if (int r = Cmp(B.EstCategorie, A.EstCategorie); r || fini()) return r;
  if (int r = Cmp(A.ValeurTriRessource, B.ValeurTriRessource); r || fini()) return r;
  if (int r = Cmp(A.ValeurTriPartition, B.ValeurTriPartition); r || fini()) return r;
  if (int r = Cmp(A.ValeurTriPartie, B.ValeurTriPartie); r || fini()) return r;
  // From here the keys tell apart lines with equal sort values, so that two different resources of
  // the same rank can both be stored under the unique index.
  if (int r = Cmp(A.GenrePointeur, B.GenrePointeur); r || fini()) return r;
  if (int r = Cmp(A.NumeroPointeur, B.NumeroPointeur); r || fini()) return r;
  if (int r = Cmp(A.InfoComplementaire1, B.InfoComplementaire1); r || fini()) return r;
  // The calendar rank still counts as the last key when it was not the second, so the same
  // resource under two calendars gives two distinct lines.
  return ACalendrierDabord ? 0 : Cmp(A.RangCalendrier, B.RangCalendrier);
}

// Finds a line by what it points to, whatever its category, calendar or visibility. Any level
// other than 1 and 2, thus 0 as well, compares all three keys.
int ComparerLigneItem(const TypeSelection& A, const TypeSelection& B, int32_t ANiveau) {
  if (int r = Cmp(A.GenrePointeur, B.GenrePointeur); r || ANiveau == 1) return r;
  if (int r = Cmp(A.NumeroPointeur, B.NumeroPointeur); r || ANiveau == 2) return r;
  return Cmp(A.EstPartition, B.EstPartition);
}

// Orders by the three sort values alone. Several lines can be equal here, for instance the
// unranked ones, so its index must not be unique.
int ComparerValeursTri(const TypeSelection& A, const TypeSelection& B, int32_t ANiveau) {
  if (int r = Cmp(A.ValeurTriRessource, B.ValeurTriRessource); r || ANiveau == 1) return r;
  if (int r = Cmp(A.ValeurTriPartition, B.ValeurTriPartition); r || ANiveau == 2) return r;
  return Cmp(A.ValeurTriPartie, B.ValeurTriPartie);
}

// One class serves the five indexes of the table: the number given at construction selects the key
// order in ComparaisonArticles.
class TIndexSelection : public TIndexComparaison_ {
 public:
  TIndexSelection(TXi& AXi, int32_t ANum, bool AUnique)
      : TIndexComparaison_(AXi, ANum, ProcModeIndexationParDefaut(AUnique)), FNum(ANum) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const TypeSelection*>(AContenuA);
    const auto& b = *static_cast<const TypeSelection*>(AContenuB);
    switch (FNum) {
      case 1: return ComparerAffichage(a, b, ANiveau, false);
      case 2: return ComparerLigneItem(a, b, ANiveau);
      case 3: return ComparerValeursTri(a, b, ANiveau);
      // A single key, so the level has no effect.
      case 4: return Cmp(a.EstCoche, b.EstCoche);
      default: return ComparerAffichage(a, b, ANiveau, true);
    }
  }

 private:
  int32_t FNum;
};

// Builds the starting options of each kind from its number. Kind 2, for example, gets
// AvecFiltreExtraits, TotalementLibre and UniquementExtraits, while kind 5 gets the first two
// without UniquementExtraits. Reordering the enumeration would move these options to other kinds.
std::array<TypeOptionsGenreSelection, NombreGenresSelection> OptionsInitiales() {
  std::array<TypeOptionsGenreSelection, NombreGenresSelection> options{};
  for (size_t g = 0; g < NombreGenresSelection; ++g) {
    TypeOptionsGenreSelection& o = options[g];
    o.AvecFiltreExtraits = (g >= 1 && g <= 8) || g == 12 || g == 13;
    o.AvecPonderationsNonConformes = g == 14;
    o.AvecModalitesNonConformes = g == 15;
    o.TotalementLibre = g >= 2 && g <= 6;
    o.UniquementExtraits = g == 2 || g == 3 || g == 4 || g == 6 || g == 7;
    o.AvecPeriodeRemplacant = g == 10;
    o.AvecCorrespondance = g == 11;
    o.AffecterSelection = g == 0;
  }
  return options;
}

// The live options, shared by all contexts and changed through the reference that
// OptionsGenreSelection returns.
std::array<TypeOptionsGenreSelection, NombreGenresSelection> GOptions = OptionsInitiales();

// Chosen at compile time from the field the item type really has, EstExtrait or EstExtraite. An
// item type with neither counts as extracted, so the UniquementExtraits filter never drops its
// items.
template <class TArticle>
bool EstExtraitDansSaTable(const TArticle& A) {
  if constexpr (requires { A.EstExtrait; })
    return A.EstExtrait;
  else if constexpr (requires { A.EstExtraite; })
    return A.EstExtraite;
  else
    return true;
}

// The table's articles in creation order, with their rank in the name index.
template <class TTable, class F>
void ParcourirTable(TTable* ATable, TIndexXi* AIndexNom, F&& AFaire) {
  // A null table is an empty one, so callers pass their table pointer untested. A null name index
  // gives rank 0 to each item.
  if (!ATable) return;
  for (const uint32_t numero : ATable->NumerosArticles()) {
    const auto* article = ATable->GetArticle(numero);
    if (article)
      AFaire(numero, EstExtraitDansSaTable(article->FContenu), AIndexNom ? AIndexNom->RangDuNumero(numero) : 0);
  }
}

}  // namespace table_selection_detail
}  // namespace

// Index 1 alone is unique: it refuses two lines equal on all its display keys. The other four
// order the same lines for lookups and for the display by calendar, and accept equal keys.
TXiSelection::TXiSelection() {
  using table_selection_detail::TIndexSelection;
  new TIndexSelection(*this, 1, true);
  new TIndexSelection(*this, 2, false);
  new TIndexSelection(*this, 3, false);
  new TIndexSelection(*this, 4, false);
  new TIndexSelection(*this, 5, false);
}

// Returns a reference: a write through it holds for later fills until changed again. The modulo
// keeps a kind beyond the array inside it by wrapping around.
TypeOptionsGenreSelection& OptionsGenreSelection(TypeGenreSelection AGenre) {
  return table_selection_detail::GOptions[static_cast<size_t>(AGenre) % NombreGenresSelection];
}

// Rebuilds the starting array at each call and returns a copy, so changes made through
// OptionsGenreSelection do not show here.
TypeOptionsGenreSelection OptionsGenreSelectionInitiales(TypeGenreSelection AGenre) {
  return table_selection_detail::OptionsInitiales()[static_cast<size_t>(AGenre) % NombreGenresSelection];
}

TypeGenreRessource GenreSelectionRessource(TypeGenreSelection AGenre) {
  using GS = TypeGenreSelection;
  using G = TypeGenreRessource;
  switch (AGenre) {
    case GS::SelectionProfesseurs:
    case GS::SelectionProfConseil:
    case GS::SelectionProfRencontre:
    case GS::SelectionRempAbs:
    case GS::SelectionCoordPoleDisciplinaire:
    case GS::SelectionProfPoleDisciplinaire: return G::Professeur;
    case GS::SelectionGroupes: return G::Groupe;
    case GS::SelectionParties: return G::PartieDivision;
    case GS::SelectionSalles: return G::Salle;
    // Every kind not listed falls back to classes, even those that are not a resource, such as
    // subjects. RemplirTableSelection therefore handles these before it relies on the mapping.
    default: return G::Classe;
  }
}

// The context owns the table: created here, released by the destructor, and replaced as a whole by
// RecreerTableSelection.
TContexteSelection::TContexteSelection() : FTable(Creer<TXiSelection>()) {}
TContexteSelection::~TContexteSelection() { Liberer(FTable); }

// Replaces the table instead of emptying it, so any pointer to the old table, its indexes or its
// lines is dead afterwards. The title counters go back to 0 because they described the old lines.
void TContexteSelection::RecreerTableSelection() {
  Liberer(FTable);
  FTable = Creer<TXiSelection>();
  FNbTitresCalendriers = 0;
  FDecalageCalendrier2 = 0;
}

// Counts with a mask compared on the first key only: all lines with EstExtrait true, category
// headers and the none line included, calendar titles not.
uint32_t TContexteSelection::NombreLignesVisibles() {
  TypeSelection masque;
  masque.EstExtrait = true;
  return static_cast<uint32_t>(FTable->IndexAffichage()->NombreArticlesEgaux_(&masque, 1));
}

uint32_t TContexteSelection::NombreLignesAffichees() {
  return NombreLignesVisibles() + (AvecTitresCalendriers ? FNbTitresCalendriers : 0);
}

// Works out how many titles are displayed from just the first and last shown lines: the calendar
// index sorts shown lines by calendar rank, so equal ranks at both ends mean a single calendar. It
// must run after the lines are stored.
void TContexteSelection::CalculerTitresCalendriers() {
  FNbTitresCalendriers = 0;
  FDecalageCalendrier2 = 0;
  TIndexXi* index = FTable->IndexAffichageAvecCalendriers();
  const uint32_t visibles = NombreLignesVisibles();
  if (visibles == 0) return;
  const TypeSelection* premiere = &FTable->GetArticle(index->NumeroDuRang(1))->FContenu;
  // Rank 0 in first place is read as the none line, which stands above the titles; the second line
  // then gives the first calendar. With ranks 0, 1, 1, 2 the comparison is between 1 and 2, hence
  // two titles.
  if (premiere->RangCalendrier == 0) {
    if (visibles < 2) return;
    premiere = &FTable->GetArticle(index->NumeroDuRang(2))->FContenu;
  }
  const uint32_t a = premiere->RangCalendrier;
  const uint32_t derniere = FTable->GetArticle(index->NumeroDuRang(visibles))->FContenu.RangCalendrier;
  if (a == derniere) {
    FNbTitresCalendriers = 1;
    // The offset is chosen so that RangAffichageCourant adds one row in both cases: calendar 1
    // gives 1 + 2 - 2 = 1, calendar 2 gives 2 + 1 - 2 = 1.
    FDecalageCalendrier2 = a == 2 ? 1 : 2;
  } else {
    FNbTitresCalendriers = 2;
    FDecalageCalendrier2 = 2;
  }
}

// Level 2 of the calendar index covers EstExtrait then RangCalendrier, so hidden lines of that
// calendar are not counted.
uint32_t TContexteSelection::NombreVisiblesDeRangCalendrier(uint32_t ARangCalendrier) {
  TypeSelection masque;
  masque.EstExtrait = true;
  masque.RangCalendrier = ARangCalendrier;
  return static_cast<uint32_t>(FTable->IndexAffichageAvecCalendriers()->NombreArticlesEgaux_(&masque, 2));
}

// Turns a display row, counted from 1, into a line and makes that line current. With calendar
// titles, a true result does not prove that the row is a line: a title's row can lead to the line
// before it, which EstTitreCalendrier detects.
bool TContexteSelection::AllerALigne(uint32_t ARang) {
  const uint32_t visibles = NombreLignesVisibles();
  if (ARang == 0) return false;
  if (!AvecTitresCalendriers) {
    if (ARang > visibles) return false;
    return FTable->AccederParNumero(FTable->IndexAffichage()->NumeroDuRang(ARang));
  }
  if (ARang > visibles + FNbTitresCalendriers) return false;
  uint32_t rang = 0;
  // The none line is above the first title, so its row and its rank are both 1.
  if (SelectionAvecAucun && ARang == 1) {
    rang = 1;
  } else {
    // The last row of the first calendar's block, title and none line included. With a none line,
    // three lines of calendar 1 and two of calendar 2, it is 3 + 1 + 1 = 5: row 5 gives rank 4 and
    // row 7 gives rank 5.
    const uint32_t avant = NombreVisiblesDeRangCalendrier(1) + (SelectionAvecAucun ? 1 : 0) + 1;
    const uint32_t decalage = ARang > avant ? FDecalageCalendrier2 : 1;
    // Rows are unsigned: without this test the subtraction would wrap around. Row 1 without a none
    // line, which is the first title, stops here.
    if (ARang <= decalage) return false;
    rang = ARang - decalage;
  }
  if (rang == 0 || rang > visibles) return false;
  return FTable->AccederParNumero(FTable->IndexAffichageAvecCalendriers()->NumeroDuRang(rang));
}

// The reverse of AllerALigne for the current line. Gives 0 when there is no current line or when
// it is hidden, since a hidden line has no row.
uint32_t TContexteSelection::RangAffichageCourant() {
  const uint32_t numero = FTable->NumArticleCourant();
  const auto* article = numero ? FTable->GetArticle(numero) : nullptr;
  if (!article || !article->FContenu.EstExtrait) return 0;
  if (!AvecTitresCalendriers) return FTable->IndexAffichage()->RangDuNumero(numero);
  if (EstLigneAucun(article->FContenu)) return 1;
  // Adds the titles above the line. With two calendars the offset is 2, so a line of calendar 1
  // moves down by 1 and a line of calendar 2 by 2; the 2 is taken off last, with a guard because
  // the values are unsigned.
  const uint32_t rang = FTable->IndexAffichageAvecCalendriers()->RangDuNumero(numero) +
                        article->FContenu.RangCalendrier + FDecalageCalendrier2;
  return rang > 2 ? rang - 2 : 0;
}

// Tests a row by going to it and asking the line reached for its own row. As this moves the
// current line, the earlier one is kept and made current again.
bool TContexteSelection::EstTitreCalendrier(uint32_t ARang) {
  if (!AvecTitresCalendriers || ARang == 0 || ARang > NombreLignesAffichees()) return false;
  const uint32_t courant = FTable->NumArticleCourant();
  // With a none line and three lines of calendar 1, row 6 is the second title: AllerALigne leads
  // to rank 4, whose own row is 5, so the rows differ and the answer is true.
  const bool titre = !AllerALigne(ARang) || RangAffichageCourant() != ARang;
  if (courant) FTable->AccederParNumero(courant);
  return titre;
}

// Compares with the kind and number recorded by AjouterLigneAucun, so that one must run first.
// Requiring calendar rank 0, no category name and no header keeps ordinary lines for the same item
// from matching.
bool TContexteSelection::EstLigneAucun(const TypeSelection& ALigne) const {
  return SelectionAvecAucun && ALigne.GenrePointeur == FGenreAucun && ALigne.NumeroPointeur == FNumeroAucun &&
         ALigne.RangCalendrier == 0 && !ALigne.EstCategorie && ALigne.NomCategorie.empty();
}

// Opens or closes the category whose header is on the row; false if the row leads to no line or to
// an ordinary one. Changing EstExtrait moves lines in the display indexes, so ranks read before
// the call no longer hold.
bool TContexteSelection::BasculerCategorie(uint32_t ARang) {
  if (!AllerALigne(ARang)) return false;
  // A copy: the stored line changes only through ModifierArticle, which is given the whole new
  // content.
  TypeSelection entete = FTable->ArticleCourant();
  if (!entete.EstCategorie) return false;
  entete.EstDeployee = !entete.EstDeployee;
  FTable->ModifierArticle(FTable->NumArticleCourant(), entete);
  // Goes through the line numbers, hidden lines included, and not through display ranks, which
  // shift as lines are shown or hidden.
  for (const uint32_t numero : FTable->NumerosArticles()) {
    TypeSelection ligne = FTable->GetArticle(numero)->FContenu;
    if (ligne.EstCategorie || ligne.NomCategorie != entete.NomCategorie) continue;
    // Opening shows the level just below the header, closing hides every deeper one. For a header
    // at level 0, opening shows level 1, while closing hides levels 1, 2 and beyond.
    const bool touchee = entete.EstDeployee ? ligne.Niveau == entete.Niveau + 1 : ligne.Niveau > entete.Niveau;
    // Lines already in the wanted state are left alone, which spares a needless table update.
    if (!touchee || ligne.EstExtrait == entete.EstDeployee) continue;
    ligne.EstExtrait = entete.EstDeployee;
    FTable->ModifierArticle(numero, ligne);
  }
  return true;
}

// Looks up the full display key first, so a duplicate is refused with false before the table is
// touched. False also when the creation itself gives no line.
bool TContexteSelection::CreerLigneSelection(const TypeSelection& ALigne) {
  if (FTable->IndexAffichage()->TrouverNumero_(&ALigne, 0) != 0) return false;
  return FTable->CreerArticle(ALigne) != nullptr;
}

// Files a line under its sort category. False means that no category applies and nothing was
// stored, so the callers then create the line themselves. True means the line was handled, even if
// CreerLigneSelection refused it as a duplicate.
bool TContexteSelection::AjouterLigneSelection(TBaseXiZYV& ABase, const TypeSelection& ALigne) {
  if (!PanelTriVisible || !MenuOptionsTri) return false;
  const TypeCategorieTri categorie =
      MenuOptionsTri->NomCategorieDeTri(LibelleDeLigne(ABase, ALigne), ALigne.NumeroPointeur, NoOptionTriChoisie);
  if (categorie.Nom.empty()) return false;
  // Lines of the default category get no header and are shown at once; the others start hidden
  // under theirs.
  const bool parDefaut = categorie.Nom == CategorieTriDefaut;
  if (!parDefaut) {
    TypeSelection entete;
    entete.EstExtrait = true;
    entete.EstCategorie = true;
    entete.NomCategorie = categorie.Nom;
    entete.ValeurCategorieSpeciale = categorie.ValeurSpeciale;
    // Level 4 compares visibility, special value, name and header flag, not the calendar. The
    // first line of a category thus creates the header and gives it its calendar rank; later lines
    // find it.
    if (FTable->IndexAffichage()->TrouverNumero_(&entete, 4) == 0) {
      entete.RangCalendrier = ALigne.RangCalendrier;
      CreerLigneSelection(entete);
    }
  }
  TypeSelection ligne = ALigne;
  ligne.NomCategorie = categorie.Nom;
  ligne.ValeurCategorieSpeciale = categorie.ValeurSpeciale;
  // One level below the header, which is what lets BasculerCategorie show the line when the
  // category is opened.
  ligne.Niveau = 1;
  ligne.EstExtrait = parDefaut;
  CreerLigneSelection(ligne);
  return true;
}

// Stores the line that stands for no resource, if the selection offers one. The kind and number
// are kept in the context because EstLigneAucun recognises the line by them.
void TContexteSelection::AjouterLigneAucun(TBaseXiZYV& ABase) {
  if (!SelectionAvecAucun) return;
  FGenreAucun = GenreSelectionRessource(GenreSelectionCourant);
  FNumeroAucun = ABase.FRequetesRessource ? ABase.FRequetesRessource->NumeroArticleVideDuGenre(FGenreAucun) : 0;
  TypeSelection ligne;
  ligne.GenrePointeur = FGenreAucun;
  ligne.NumeroPointeur = FNumeroAucun;
  ligne.EstLibre = ligne.EstDispo = ligne.EstExtrait = ligne.EstCalendrier = true;
  // Rank 0 sorts before calendars 1 and 2, so the line comes first in the calendar index, where
  // AllerALigne expects it.
  ligne.RangCalendrier = 0;
  ligne.NbOccurencesAAjouter = 1;
  CreerLigneSelection(ligne);
}

// The text from which the menu derives the line's category in AjouterLigneSelection. An item or
// table that cannot be found gives an empty text, not an error.
std::string TContexteSelection::LibelleDeLigne(TBaseXiZYV& ABase, const TypeSelection& ALigne) {
  using GS = TypeGenreSelection;
  using G = TypeGenreRessource;
  if (GenreSelectionCourant == GS::SelectionMatieres) {
    const auto* matiere = ABase.FMatiere ? ABase.FMatiere->GetArticle(ALigne.NumeroPointeur) : nullptr;
    return matiere ? std::string(matiere->FContenu.Libelle) : std::string();
  }
  // Parts and components take the name of their class, so the parts of one class are sorted into
  // categories by the same text.
  if (GenreSelectionCourant == GS::SelectionParties || GenreSelectionCourant == GS::SelectionComposantes) {
    uint32_t classe = ALigne.GenrePointeur == G::Classe ? ALigne.NumeroPointeur : 0;
    if (ALigne.GenrePointeur == G::PartieDivision && ABase.FPartieDeClasse)
      classe = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ALigne.NumeroPointeur);
    const auto* article = ABase.FClasse ? ABase.FClasse->GetArticle(classe) : nullptr;
    return article ? std::string(article->FContenu.Nom) : std::string();
  }
  if (!ABase.FRequetesVisuRessource) return {};
  return ABase.FRequetesVisuRessource->StrNomRessourceDuGenre(ALigne.GenrePointeur, ALigne.NumeroPointeur,
                                                              TypeNomEtPrenomProfesseur::Prof_Nom_Prenom,
                                                              TypeChainePartieDeClasse::Partie_Nom);
}

// Fills the table from the resource table of the current kind. Each item passes the same chain:
// none line, occurrence restriction, extraction filter, rights, then creation, under a category
// where one applies.
void TContexteSelection::RemplirRessourcesDuGenre(TBaseXiZYV& ABase, IDroitDeZYV* ADroits) {
  using G = TypeGenreRessource;
  const G genre = GenreSelectionRessource(GenreSelectionCourant);
  const TypeOptionsGenreSelection& options = OptionsGenreSelection(GenreSelectionCourant);
  const uint32_t vide = ABase.FRequetesRessource ? ABase.FRequetesRessource->NumeroArticleVideDuGenre(genre) : 0;
  // On the distribution tab, in an alignment of teachers, with the planning open or in the councils
  // mode, the teachers of several occurrences are left out and the rooms kept only with the planning open
  // or, in the councils mode, for a single occurrence.
  const bool restreint = (EstOngletCourant && EstOngletCourant("PRER", "REPAR")) ||
                         (EstAffichageCourant && (EstAffichageCourant("PRER", "PREPARATIONCOURS", "ALIGNPROF") ||
                                                  EstAffichageCourant("PRER", "REPAR", "ALIGNPROF"))) ||
                         PlanningOuvert || ModeTravail == 6;
  // Without the resource queries each item counts as a single occurrence, so the restriction below
  // drops no teacher.
  auto occurrences = [&](uint32_t ANumero) {
    return ABase.FRequetesRessource ? ABase.FRequetesRessource->NombreOccurrences(genre, ANumero) : 1;
  };
  // Concerns teachers and rooms alone. Under the restriction a teacher of 2 occurrences is
  // dropped; a room of 2 stays if the planning is open, but not in mode 6 without it.
  auto garde = [&](uint32_t ANumero) {
    if (!restreint || (genre != G::Professeur && genre != G::Salle)) return true;
    if (genre == G::Professeur) return occurrences(ANumero) < 2;
    return PlanningOuvert || (ModeTravail == 6 && occurrences(ANumero) < 2);
  };
  auto ajouter = [&](uint32_t ANumero, bool AExtrait, uint32_t ARangNom) {
    // Comes before the filters and rights, so the none line does not depend on them. The empty
    // item is never listed as a resource; 0 means that the kind has none.
    if (ANumero == vide && vide != 0) {
      if (SelectionAvecAucun) AjouterLigneAucun(ABase);
      return;
    }
    if (!garde(ANumero)) return;
    if (options.UniquementExtraits && !AExtrait) return;
    if (ADroits) {
      // The right is asked teacher by teacher; for the other kinds one answer holds for the whole
      // kind.
      const bool permis = genre == G::Professeur
                              ? ADroits->AutoriseActionPourProfesseur(options.DroitDe, options.DroitQuoi, ANumero)
                              : ADroits->AutoriseAction(options.DroitDe, options.DroitQuoi);
      if (!permis) return;
    }
    TypeSelection ligne;
    // A line is created only for an item whose calendar fits.
    ligne.EstLibre = ligne.EstDispo = ligne.EstExtrait = ligne.EstCalendrier = true;
    ligne.GenrePointeur = genre;
    ligne.NumeroPointeur = ANumero;
    // Multiplying by 100 leaves gaps between ranks: the first name gets 100 and the second 200. A
    // teacher of several occurrences gets 150 instead and so falls between them, whatever the
    // name.
    ligne.ValeurTriRessource = static_cast<int32_t>(100 * ARangNom);
    if (genre == G::Professeur && ABase.FRequetesRessource &&
        ABase.FRequetesRessource->NombreOccurrences(genre, ANumero) >= 2)
      ligne.ValeurTriRessource = 150;
    // With the calendar titles, each line goes under its calendar's title.
    if (AvecTitresCalendriers && genre != G::Professeur && genre != G::Salle && ABase.FRequetesRessource &&
        ABase.FCalendrier)
      ligne.RangCalendrier =
          ABase.FCalendrier->RangDuCalendrierOuZero(ABase.FRequetesRessource->NumeroCalendrier(genre, ANumero));
    if (!AjouterLigneSelection(ABase, ligne)) CreerLigneSelection(ligne);
  };
  using table_selection_detail::ParcourirTable;
  switch (genre) {
    case G::Professeur:
      // The index is read behind a null test because arguments are evaluated before ParcourirTable
      // can check the table.
      ParcourirTable(ABase.FProfesseur, ABase.FProfesseur ? ABase.FProfesseur->FIndexParNomEtPrenom : nullptr, ajouter);
      break;
    case G::Groupe:
      ParcourirTable(ABase.FGroupe, ABase.FGroupe ? ABase.FGroupe->FIndexParNom : nullptr, ajouter);
      break;
    case G::Classe:
      ParcourirTable(ABase.FClasse, ABase.FClasse ? ABase.FClasse->FIndexParNom : nullptr, ajouter);
      break;
    case G::PartieDivision:
      ParcourirTable(ABase.FPartieDeClasse,
                     ABase.FPartieDeClasse ? ABase.FPartieDeClasse->FIndexParPartitionEtNom : nullptr, ajouter);
      break;
    case G::Salle: ParcourirTable(ABase.FSalle, ABase.FSalle ? ABase.FSalle->FIndexParNom : nullptr, ajouter); break;
    default: break;
  }
}

// Walks the names matching the text and returns the display rank of the first one that has a line.
// The rank is that of the index, so calendar titles are not counted in it. With no match the
// answer is the number of shown lines, thus the last one, or 0 if none is shown.
uint32_t TContexteSelection::ChercherRessourceParNom(TBaseXiZYV& ABase, const std::string& ATexte) {
  using GS = TypeGenreSelection;
  using G = TypeGenreRessource;
  // Parts and components are searched by the name of their class, as LibelleDeLigne labels them.
  const G genre = GenreSelectionCourant == GS::SelectionParties || GenreSelectionCourant == GS::SelectionComposantes
                      ? G::Classe
                      : GenreSelectionRessource(GenreSelectionCourant);
  TIndexXi* affichage = AvecTitresCalendriers ? FTable->IndexAffichageAvecCalendriers() : FTable->IndexAffichage();
  auto rangDeLigne = [&](uint32_t ANumero) -> uint32_t {
    TypeSelection masque;
    masque.GenrePointeur = genre;
    masque.NumeroPointeur = ANumero;
    // Goes through index 2 because only the kind and number are known here, not the category or
    // sort values that the display indexes need.
    const uint32_t ligne = FTable->Index2()->TrouverNumero_(&masque, 3);
    return ligne ? affichage->RangDuNumero(ligne) : 0;
  };
  auto chercher = [&](TIndexXi* AIndexNom, const auto& AMasque) -> uint32_t {
    if (!AIndexNom) return 0;
    TypeXiSearch_ recherche;
    recherche.InitMasque(AIndexNom, &AMasque, 0);
    // A matching name may have been left out of the list by the filters, so the search goes on
    // until one has a line.
    while (recherche.Suivant())
      if (const uint32_t rang = rangDeLigne(recherche.FNumero)) return rang;
    return 0;
  };
  uint32_t rang = 0;
  switch (genre) {
    case G::Professeur:
      if (ABase.FProfesseur) {
        TypeProfesseur masque;
        masque.Nom = ATexte;
        rang = chercher(ABase.FProfesseur->FIndexParNomEtPrenom, masque);
      }
      break;
    case G::Groupe:
      if (ABase.FGroupe) {
        TypeGroupe masque;
        masque.Nom = ATexte;
        rang = chercher(ABase.FGroupe->FIndexParNom, masque);
      }
      break;
    case G::Classe:
      if (ABase.FClasse) {
        TypeClasse masque;
        masque.Nom = ATexte;
        rang = chercher(ABase.FClasse->FIndexParNom, masque);
      }
      break;
    case G::Salle:
      if (ABase.FSalle) {
        TypeSalle masque;
        masque.Nom = ATexte;
        rang = chercher(ABase.FSalle->FIndexParNom, masque);
      }
      break;
    default: break;
  }
  return rang ? rang : NombreLignesVisibles();
}

// Keeps the chosen ranks sorted and without duplicates, which lower_bound depends on. Adding 5 to
// 3, 8 gives 3, 5, 8; adding 8 again changes nothing.
void TContexteSelection::ChoisirRessource(uint32_t ARangNom) {
  const auto position = std::lower_bound(RessourcesChoisies.begin(), RessourcesChoisies.end(), ARangNom);
  if (position == RessourcesChoisies.end() || *position != ARangNom) RessourcesChoisies.insert(position, ARangNom);
}

// Lists the teachers for the current pole and marks those already attached to it as chosen.
// Without a teacher table, a pole table or an existing current pole, the list stays empty.
void TContexteSelection::RemplirProfesseursDuPole(TBaseXiZYV& ABase) {
  using G = TypeGenreRessource;
  if (!ABase.FProfesseur || !ABase.FPoleDisciplinaire || NumeroPoleCourant == 0) return;
  const auto* pole = ABase.FPoleDisciplinaire->GetArticle(NumeroPoleCourant);
  if (!pole) return;
  const bool coordinateur = GenreSelectionCourant == TypeGenreSelection::SelectionCoordPoleDisciplinaire;
  const bool extraits = OptionsGenreSelection(GenreSelectionCourant).UniquementExtraits;
  TXiProfesseur& profs = *ABase.FProfesseur;
  const uint32_t vide =
      ABase.FRequetesRessource ? ABase.FRequetesRessource->NumeroArticleVideDuGenre(G::Professeur) : 0;
  for (const uint32_t numero : profs.NumerosArticles()) {
    const auto* article = profs.GetArticle(numero);
    if (!article || numero == profs.NumeroProfesseurNonDesigne()) continue;
    // The empty item passes the extraction filter, so it can still be picked, for instance to
    // leave the pole without a coordinator.
    if (extraits && !article->FContenu.EstExtrait && numero != vide) continue;
    const uint32_t rang = profs.FIndexParNomEtPrenom ? profs.FIndexParNomEtPrenom->RangDuNumero(numero) : 0;
    TypeSelection ligne;
    ligne.EstLibre = ligne.EstExtrait = true;
    ligne.GenrePointeur = G::Professeur;
    ligne.NumeroPointeur = numero;
    // The plain rank, not multiplied by 100: the same value goes into RessourcesChoisies, so lines
    // and choices can be matched.
    ligne.ValeurTriRessource = static_cast<int32_t>(rang);
    const bool stockee = AjouterLigneSelection(ABase, ligne) || CreerLigneSelection(ligne);
    // One coordinator is compared directly, while members are found through their link to the
    // pole. The variant used leaves the current article of the link table in place during the
    // loop.
    const bool choisi = coordinateur ? pole->FContenu.NumeroCoordinateur == numero
                                     : RelationProfPoleExisteSansDeplacer(ABase, NumeroPoleCourant, numero);
    // A teacher is chosen only if its line was stored, so the choices do not refer to a line that
    // was refused.
    if (stockee && choisi) ChoisirRessource(rang);
  }
}

// Lists the classes for the councils of the current session. ATous lifts both the extraction
// filter and the exclusion of classes that already have a council.
void TContexteSelection::RemplirClassesDuConseil(TBaseXiZYV& ABase, bool ATous) {
  using G = TypeGenreRessource;
  if (!ABase.FClasse) return;
  const uint32_t session = ABase.FSessionConseil ? ABase.FSessionConseil->NumArticleCourant() : 0;
  std::vector<uint32_t> avecConseil;
  // Collects the classes held by the courses of the session's councils. The list may contain
  // duplicates, which do not matter as it is only searched.
  if (!ATous && UniquementClassesSansConseil && ABase.FConseilDeClasse && ABase.FRelationCoursRessource)
    for (const uint32_t conseil : ABase.FConseilDeClasse->NumerosArticlesDeSessionNumero(session)) {
      const auto* article = ABase.FConseilDeClasse->GetArticle(conseil);
      if (!article) continue;
      for (const uint32_t relation :
           ABase.FRelationCoursRessource->NumerosArticlesDeCoursNumero(article->FContenu.NumeroCours)) {
        const auto* r = ABase.FRelationCoursRessource->GetArticle(relation);
        if (r && r->FContenu.GenreRessource == G::Classe) avecConseil.push_back(r->FContenu.NumeroRessource);
      }
    }
  const bool extraites = OptionsGenreSelection(TypeGenreSelection::SelectionClasses).UniquementExtraits;
  const uint32_t vide = ABase.FRequetesRessource ? ABase.FRequetesRessource->NumeroArticleVideDuGenre(G::Classe) : 0;
  table_selection_detail::ParcourirTable(
      ABase.FClasse, ABase.FClasse->FIndexParNom, [&](uint32_t ANumero, bool AExtrait, uint32_t ARangNom) {
        if (ANumero == vide && vide != 0) return;
        if (!ATous && extraites && !AExtrait) return;
        if (std::find(avecConseil.begin(), avecConseil.end(), ANumero) != avecConseil.end()) return;
        TypeSelection ligne;
        ligne.EstDispo = ligne.EstExtrait = ligne.EstClasse = ligne.EstLibre = true;
        ligne.EstCalendrier = true;
        ligne.GenrePointeur = G::Classe;
        ligne.NumeroPointeur = ANumero;
        ligne.ValeurTriRessource = static_cast<int32_t>(100 * ARangNom);
        if (!AjouterLigneSelection(ABase, ligne)) CreerLigneSelection(ligne);
      });
}

// Lists the teachers who take part in at least one council of the current session, found by a
// non-empty list of relations.
void TContexteSelection::RemplirProfesseursDuConseil(TBaseXiZYV& ABase) {
  using G = TypeGenreRessource;
  if (!ABase.FProfesseur || !ABase.FRequetesConseils) return;
  const uint32_t session = ABase.FSessionConseil ? ABase.FSessionConseil->NumArticleCourant() : 0;
  const bool extraits = OptionsGenreSelection(TypeGenreSelection::SelectionProfConseil).UniquementExtraits;
  const uint32_t vide =
      ABase.FRequetesRessource ? ABase.FRequetesRessource->NumeroArticleVideDuGenre(G::Professeur) : 0;
  const uint32_t nonDesigne = ABase.FProfesseur->NumeroProfesseurNonDesigne();
  table_selection_detail::ParcourirTable(
      ABase.FProfesseur, ABase.FProfesseur->FIndexParNomEtPrenom,
      [&](uint32_t ANumero, bool AExtrait, uint32_t ARangNom) {
        if ((ANumero == vide && vide != 0) || (extraits && !AExtrait)) return;
        if (ABase.FRequetesConseils
                ->GetTableauRelationsCoursRessourcesAvecRessourceDansUnConseil(session, G::Professeur, ANumero)
                .empty())
          return;
        TypeSelection ligne;
        ligne.EstLibre = ligne.EstDispo = ligne.EstExtrait = ligne.EstCalendrier = true;
        ligne.GenrePointeur = G::Professeur;
        ligne.NumeroPointeur = ANumero;
        // The undesignated teacher gets 150, between the first name at 100 and the second at 200,
        // instead of its alphabetical place.
        ligne.ValeurTriRessource =
            ANumero == nonDesigne && nonDesigne != 0 ? 150 : static_cast<int32_t>(100 * ARangNom);
        if (!AjouterLigneSelection(ABase, ligne)) CreerLigneSelection(ligne);
      });
}

// Lists the real teachers who still lack a meeting with at least one element of the current list,
// in the current meeting session and within the user's rights.
void TContexteSelection::RemplirProfesseursDeRencontre(TBaseXiZYV& ABase, IDroitDeZYV* ADroits) {
  using G = TypeGenreRessource;
  if (!ABase.FProfesseur || !ABase.FResponsablesEleve || !ABase.FRelationRencontreResponsable) return;
  const TypeOptionsGenreSelection& options = OptionsGenreSelection(TypeGenreSelection::SelectionProfRencontre);
  TXiResponsablesEleve& responsables = *ABase.FResponsablesEleve;
  TXiRelationRencontreResponsable& rencontres = *ABase.FRelationRencontreResponsable;
  // Number 0 means that the pupil has no such responsible person, so no meeting can be lacking for
  // it.
  auto sansRencontre = [&](uint32_t AResponsable, uint32_t AProf, uint32_t AEleve) {
    return AResponsable != 0 && !rencontres.LaRencontreProfesseurEleveDansLaSessionExisteDejaPourLeResponsable(
                                    SessionRencontreCourante, AResponsable, AProf, AEleve);
  };
  // One lacking meeting is enough to keep the teacher. In list kind 4 the elements are pupils and
  // both responsible persons are tested; in kind 17 they are responsible persons and each of their
  // pupils is tested. Any other kind, or an empty list, keeps no teacher.
  auto manque = [&](uint32_t AProf) {
    for (const uint32_t element : ElementsListeCourante) {
      if (GenreListeCourante == 4) {
        if (sansRencontre(responsables.NumeroResponsable1DEleveNumero(element), AProf, element) ||
            sansRencontre(responsables.NumeroResponsable2DEleveNumero(element), AProf, element))
          return true;
      } else if (GenreListeCourante == 17) {
        for (const uint32_t eleve : responsables.NumerosElevesDeResponsableNumero(element))
          if (sansRencontre(element, AProf, eleve)) return true;
      }
    }
    return false;
  };
  TXiProfesseur& profs = *ABase.FProfesseur;
  table_selection_detail::ParcourirTable(
      &profs, profs.FIndexParNomEtPrenom, [&](uint32_t ANumero, bool, uint32_t ARangNom) {
        if (!profs.EstUnProfReel(ANumero)) return;
        if (ADroits && !ADroits->AutoriseActionPourProfesseur(options.DroitDe, options.DroitQuoi, ANumero)) return;
        if (!manque(ANumero)) return;
        TypeSelection ligne;
        ligne.EstLibre = ligne.EstDispo = ligne.EstExtrait = ligne.EstCalendrier = true;
        ligne.GenrePointeur = G::Professeur;
        ligne.NumeroPointeur = ANumero;
        ligne.ValeurTriRessource = static_cast<int32_t>(100 * ARangNom);
        if (!AjouterLigneSelection(ABase, ligne)) CreerLigneSelection(ligne);
      });
}

// Rebuilds the table for the current kind. The order of the tests sets the priority: special kinds
// and the course sheet, then the open planning, then the working modes, and last the plain fill of
// the kind.
void TContexteSelection::RemplirTableSelection(TBaseXiZYV& ABase, IDroitDeZYV* ADroits) {
  using GS = TypeGenreSelection;
  RecreerTableSelection();
  const GS genre = GenreSelectionCourant;
  // The destructor computes the titles on leaving the function, so each of the many returns below
  // gets them once the lines are stored.
  struct TTitres {
    TContexteSelection& FContexte;
    ~TTitres() {
      if (FContexte.AvecTitresCalendriers) FContexte.CalculerTitresCalendriers();
    }
  } titres{*this};
  switch (genre) {
    case GS::SelectionPonderation: return RemplirPonderations(*this, ABase);
    case GS::SelectionModalite: return RemplirModalites(*this, ABase);
    case GS::SelectionMatieres: return RemplirMatieres(*this, ABase, FicheCours, DonneesConformiteMEF);
    case GS::SelectionProfesseurs:
    case GS::SelectionGroupes:
    case GS::SelectionClasses:
    case GS::SelectionParties:
    case GS::SelectionSalles:
      // With a course sheet the candidates depend on the course. Without one these kinds go on to
      // the planning, mode and resource fills below.
      if (FicheCours) return RemplirCandidatsFicheCours(*this, ABase, *FicheCours);
      break;
    // The components of a sheet's group; kinds 0 and 10 listed by their callers.
    case GS::SelectionComposantes:
      if (FicheCours) RemplirCandidatsFicheCours(*this, ABase, *FicheCours);
      return;
    // These kinds leave here with a fresh, empty table, to be filled by the caller.
    case GS::SelectionSimple:
    case GS::SelectionRempAbs: return;
    default: break;
  }
  // The correspondence kind also maps to Classe, so it has to be excluded by name or it would
  // receive the planning's classes.
  if (PlanningOuvert && genre != GS::SelectionClassePourCorrespondance &&
      GenreSelectionRessource(genre) == TypeGenreRessource::Classe) {
    // Every class of the planning counts as free while it is listed.
    FIgnorerDiagRessourceLibre = true;
    RemplirClassesPlanning(*this, ABase);
    FIgnorerDiagRessourceLibre = false;
    return;
  }
  const bool rencontres =
      ModeTravail == 7 && EstOngletCourant && (EstOngletCourant("RENC", "RESP") || EstOngletCourant("RENC", "ELEVE"));
  if (rencontres) return RemplirProfesseursDeRencontre(ABase, ADroits);
  // In this mode the kind only decides between classes and teachers: any kind that does not map to
  // Classe lists the council teachers.
  if (ModeTravail == 6) {
    auto affiche = [&](const char* AAffichage) {
      return EstAffichageCourant && EstAffichageCourant("CONS", "ELEVE", AAffichage);
    };
    if (GenreSelectionRessource(genre) == TypeGenreRessource::Classe)
      return RemplirClassesDuConseil(ABase, affiche("LISTE") || affiche("LISTEDELEGUE"));
    return RemplirProfesseursDuConseil(ABase);
  }
  switch (genre) {
    case GS::SelectionParties: RemplirPartiesDeClasseCourante(*this, ABase); break;
    // Leaves the table empty instead of falling into the default, which would list every class.
    case GS::SelectionClassePourCorrespondance: break;
    case GS::SelectionCoordPoleDisciplinaire:
    case GS::SelectionProfPoleDisciplinaire: RemplirProfesseursDuPole(ABase); break;
    default: RemplirRessourcesDuGenre(ABase, ADroits); break;
  }
}

// The single context, created at the first call and shared by all callers. The language protects
// its creation between threads, but its later use has no lock here.
TContexteSelection& ContexteSelection() {
  static TContexteSelection contexte;
  return contexte;
}

}  // namespace nv
