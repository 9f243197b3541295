/*
 * Keeps a column mapping, its preview and its field menu in step, and answers the questions a grid
 * asks when it paints. Both `Init` overloads, `ColonnesChoisies` and `Actualiser` go through
 * `Reconstruire`, which restores saved links if asked, rebuilds the menu and ends in `Simuler`.
 * `Simuler` fills the preview view with rows; `Cellule`, `Bulle` and `Largeur` then read those
 * rows by column name, so they reflect the last run. The second model edits private copies of a
 * source's column lists and writes to the source only in `Valider`, after which the mapping has to
 * be rebuilt through `ColonnesChoisies`.
 */
#include "exchange/importexport/selection_champs.h"

#include <algorithm>
#include <utility>

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "exchange/importexport/simulation_import.h"
#include "exchange/importexport/source_ldap.h"
#include "exchange/importexport/source_sql.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

namespace {

// The name given here is both the end of the constant's name and the key of the resource, so
// renaming an entry also changes the key its text is registered under.
#define NV_MESSAGE_SELECTION(Nom, Texte) \
  const TChaineRessource& GMsg##Nom = DeclarerChaineRessource("ImportExport", #Nom, Texte);
NV_MESSAGE_SELECTION(ChampIgnore, "Champ ignoré")
NV_MESSAGE_SELECTION(ChampsManquants, "%d champ(s) manquant(s).")
NV_MESSAGE_SELECTION(Vide, "<vide>")
NV_MESSAGE_SELECTION(BulleModification, "Ce champ sera modifié !")
NV_MESSAGE_SELECTION(BulleNonImporte, "Ce champ ne sera pas importé !")
NV_MESSAGE_SELECTION(BulleLigneNonImportee, "Cette ligne ne sera pas importée !")
NV_MESSAGE_SELECTION(BulleImportImpossible, "Import impossible")
#undef NV_MESSAGE_SELECTION

constexpr int32_t MargeEntete = 50;
constexpr int32_t MargeCellule = 15;
constexpr int32_t MargeListe = 100;

// Strips plain spaces only; tabs and line breaks stay. For "  Client " the first kept index is 2
// and the last 7, so 6 characters are copied. A text made only of spaces gives an empty string.
std::string SansBlancsAutour(std::string_view ATexte) {
  const size_t debut = ATexte.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return std::string(ATexte.substr(debut, ATexte.find_last_not_of(' ') - debut + 1));
}

// The full and the chosen columns of an SQL or LDAP source; EInvalidCast for another.
struct TColonnesSource {
  // A null source is refused like one of another class. Once built, one pointer is set and the
  // other null, which is why the methods below test `Sql` and otherwise use `Ldap` without a
  // check.
  explicit TColonnesSource(TSourceImport* ASource) {
    if (ASource && ASource->InheritsFrom(TSourceImportSQL::ClasseStatique()))
      Sql = static_cast<TSourceImportSQL*>(ASource);
    else if (ASource && ASource->InheritsFrom(TSourceImportLDAP::ClasseStatique()))
      Ldap = static_cast<TSourceImportLDAP*>(ASource);
    else
      throw EInvalidCast("La source n'est ni une source SQL ni une source LDAP");
  }
  const std::vector<std::string>& Toutes() const {
    return Sql ? Sql->TousLesChampsSource() : Ldap->TousLesChampsSource();
  }
  const std::vector<std::string>& Choisies() const { return Sql ? Sql->GetListeChamps() : Ldap->GetListeChamps(); }
  void Choisir(const std::vector<std::string>& AListe) const {
    if (Sql)
      Sql->SetListeChamps(AListe);
    else
      Ldap->SetListeChamps(AListe);
  }
  TSourceImportSQL* Sql = nullptr;
  TSourceImportLDAP* Ldap = nullptr;
};

}  // namespace

TModeleSelectionChamps::TModeleSelectionChamps() = default;

// With a source supplied by the caller `FOwnSource` is false and nothing is freed here.
TModeleSelectionChamps::~TModeleSelectionChamps() {
  if (!FOwnSource) return;
  if (FCorrespondance) FCorrespondance->Free();
  if (FSource) FSource->Free();
}

// Without a source change the current source and mapping stay, and only the views, table and saved
// mapping are replaced before the preview runs again. With one, the model frees what it owned,
// becomes the owner and asks the view for a source.
void TModeleSelectionChamps::Init(TViewImportSimulation* ASource, TViewImportExportTable* AViewDestin,
                                  TImport* ATableDestin, TCorrespondanceImport* ACorrespSauvee,
                                  bool AChangementSource) {
  FViewSimul = ASource;
  FTableDestin = ATableDestin;
  FViewTable = AViewDestin;
  if (FViewSimul) FViewSimul->FViewTable = AViewDestin;
  FCorrespSauvee = ACorrespSauvee;
  if (AChangementSource) {
    if (FOwnSource) {
      if (FSource) FSource->Free();
      if (FCorrespondance) FCorrespondance->Free();
    }
    // Cleared before the new request because `InitSourceImport` can return null: the old pointers,
    // already freed, would otherwise be used by the preview and freed again by the destructor.
    FSource = nullptr;
    FCorrespondance = nullptr;
    FOwnSource = true;
    // The true argument limits the source to the number of lines the view wants to preview.
    if (FViewSimul) FSource = FViewSimul->InitSourceImport(true);
    if (FSource) FSource->InitialiserCorrespondance(FCorrespondance);
  }
  Reconstruire(AChangementSource);
}

void TModeleSelectionChamps::Init(TViewImportSimulation* AViewSource, TViewImportExportTable* AViewDestin,
                                  TSourceImport* ASource, TImport* ATableDestin, TCorrespondanceImport* ACorrespondance,
                                  TCorrespondanceImport* ACorrespSauvee) {
  // What the model owned has to go before the pointers are overwritten. Setting `FOwnSource` to
  // false afterwards keeps the destructor and later calls away from the caller's objects.
  if (FOwnSource) {
    if (FSource) FSource->Free();
    if (FCorrespondance) FCorrespondance->Free();
  }
  FOwnSource = false;
  FViewSimul = AViewSource;
  FViewTable = AViewDestin;
  if (FViewSimul) FViewSimul->FViewTable = AViewDestin;
  FSource = ASource;
  FTableDestin = ATableDestin;
  FCorrespondance = ACorrespondance;
  FCorrespSauvee = ACorrespSauvee;
  if (FSource && FCorrespondance) FSource->InitialiserCorrespondance(FCorrespondance);
  Reconstruire(FSource != nullptr);
}

void TModeleSelectionChamps::Reconstruire(bool ARestaurer) {
  // Links are restored by column name, so a source that lists A, B and later B, A keeps each field
  // on its own column. A column with no saved field is left as the mapping has it. This comes
  // before the preview, which reads the mapping.
  if (ARestaurer && FCorrespondance && FCorrespSauvee)
    for (int32_t i = 0; i < FCorrespondance->NbChampsSources(); ++i) {
      const std::string nom = FCorrespondance->GetChampSource(i);
      if (TChampImport* champ = FCorrespSauvee->GetAssocie(nom)) FCorrespondance->Associer(nom, champ);
    }
  ConstruireMenu();
  Simuler();
}

void TModeleSelectionChamps::Simuler() {
  // Cleared before the early return, so a model that lacks a source or a view doesn't keep showing
  // an old count.
  FMessageManquants.clear();
  if (!FCorrespondance || !FSource || !FTableDestin || !FViewSimul) return;
  // The flag and the source's gauge are changed for the run only. Both the normal exit and the
  // catch block put them back; a table left in simulation mode would carry that state into its
  // next use.
  FTableDestin->FEnSimulation = true;
  UniqueObjet<TImportSimulation> simulation(Creer<TImportSimulation>(FTableDestin, FCorrespondance));
  const IPtr<IProgression> precedente = FSource->FProgression;
  if (FProgression) FSource->FProgression = FProgression;
  try {
    // Has to come first: it empties the rows and zeroes the counters, while the mapping check on
    // the next line increments the missing-field count and the run after it appends rows.
    FViewSimul->InitSimulation(FCorrespondance);
    FTableDestin->ValiderCorrespondance(FCorrespondance, FViewSimul->HandlerCorrespondance());
    simulation->LancerImportSimulation(FSource, FViewSimul, FViewSimul->HandlerSimulation());
  } catch (...) {
    FTableDestin->FEnSimulation = false;
    FSource->FProgression = precedente;
    throw;
  }
  FTableDestin->FEnSimulation = false;
  FSource->FProgression = precedente;
  if (const int32_t manquants = FViewSimul->FNbChampsObligatoiresManquants; manquants > 0) {
    FMessageManquants = ChargerChaineRessource(GMsgChampsManquants);
    // With 3 missing fields the message becomes "3 champ(s) manquant(s).". A translation has to
    // keep the "%d", since its position is where the number goes.
    FMessageManquants.replace(FMessageManquants.find("%d"), 2, std::to_string(manquants));
  }
}

void TModeleSelectionChamps::ConstruireMenu() {
  FMenu.clear();
  FMenu.push_back({"  " + ChargerChaineRessource(GMsgChampIgnore), TagChampIgnore, {}});
  FMenu.push_back({"-", TagSeparateur, {}});
  // Without a table view the menu holds just the ignore item and the separator.
  if (!FViewTable) return;
  for (int32_t position = 0; position < FViewTable->GetNombreChamps(); ++position) {
    // Points to the list being filled, starting at the root and going down one level per category.
    // Each insertion touches the current list only, so the lists above it don't move while a field
    // is being placed.
    std::vector<TypeElementMenuChamp>* niveau = &FMenu;
    for (const std::string& categorie : FViewTable->GetCategoriesChampParPosition(position)) {
      auto sousMenu = std::find_if(niveau->begin(), niveau->end(), [&](const TypeElementMenuChamp& e) {
        // The tag is tested as well as the caption, so a field whose label equals a category name
        // is not taken for the submenu.
        return e.Tag == TagSousMenu && EgauxSansCasseAscii(SansBlancsAutour(e.Libelle), SansBlancsAutour(categorie));
      });
      if (sousMenu == niveau->end()) {
        niveau->push_back({"  " + categorie, TagSousMenu, {}});
        // `push_back` may reallocate the list, which invalidates the iterator, so it is taken
        // again from the end.
        sousMenu = niveau->end() - 1;
      }
      niveau = &sousMenu->SousMenu;
    }
    niveau->push_back({"  " + FViewTable->GetLibelleChampParPosition(position, false), position, {}});
  }
}

// The negative tags (ignore, separator, submenu) have no field and give null. The three tests
// below turn a null field or mapping into false.
TChampImportExport* TModeleSelectionChamps::ChampDuTag(int32_t ATag) const {
  if (ATag < 0 || !FViewTable || !FTableDestin) return nullptr;
  return FTableDestin->ChercherChampParPath(FViewTable->GetNomChampParPosition(ATag));
}

bool TModeleSelectionChamps::Requis(int32_t ATag) const {
  const TChampImportExport* champ = ChampDuTag(ATag);
  return champ && FCorrespondance && FCorrespondance->RequiertChamp(champ);
}

bool TModeleSelectionChamps::Manquant(int32_t ATag) const {
  const TChampImportExport* champ = ChampDuTag(ATag);
  return champ && FCorrespondance && FCorrespondance->ChampEstManquant(champ);
}

bool TModeleSelectionChamps::Utilise(int32_t ATag) const {
  const TChampImportExport* champ = ChampDuTag(ATag);
  return champ && FCorrespondance && FCorrespondance->ConcerneChamp(champ);
}

// A field item is tested directly; a submenu answers true as soon as one field at any depth does.
// A category holding one missing field is therefore red too. The ignore item has no children and
// gives false.
bool TModeleSelectionChamps::EtatSousArbre(const TypeElementMenuChamp& AElement,
                                           bool (TModeleSelectionChamps::*ATest)(int32_t) const) const {
  if (AElement.Tag >= 0) return (this->*ATest)(AElement.Tag);
  for (const TypeElementMenuChamp& e : AElement.SousMenu)
    if (EtatSousArbre(e, ATest)) return true;
  return false;
}

TypeEtatElementMenu TModeleSelectionChamps::EtatElement(const TypeElementMenuChamp& AElement) const {
  TypeEtatElementMenu etat;
  etat.Texte = AElement.Libelle;
  if (AElement.Tag == TagSeparateur) return etat;
  // For a field, `substr(2)` removes the two spaces `ConstruireMenu` put in front, so "  Nom"
  // becomes "* Nom" and the label stays aligned.
  if (EtatSousArbre(AElement, &TModeleSelectionChamps::Requis))
    etat.Texte = AElement.Tag >= 0 ? "* " + AElement.Libelle.substr(2) : "* " + AElement.Libelle;
  etat.Rouge = EtatSousArbre(AElement, &TModeleSelectionChamps::Manquant);
  etat.Utilise = EtatSousArbre(AElement, &TModeleSelectionChamps::Utilise);
  return etat;
}

// A column out of range is ignored. A negative tag leaves `champ` null, and associating null with
// the column is how it becomes ignored.
void TModeleSelectionChamps::ChoisirChamp(int32_t ACol, int32_t ATag) {
  if (!FCorrespondance || ACol < 0 || ACol >= NbColonnes()) return;
  TChampImport* champ = nullptr;
  if (ATag >= 0 && FViewTable && FTableDestin)
    champ = FTableDestin->GetChampParPath(FViewTable->GetNomChampParPosition(ATag));
  const std::string nom = NomColonne(ACol);
  FCorrespondance->Associer(nom, champ);
  // The saved mapping gets the same choice, otherwise the next restoring rebuild would bring the
  // former field back. The callback runs before the preview, so it sees the new mapping but the
  // old rows.
  if (FCorrespSauvee) FCorrespSauvee->Associer(nom, champ);
  if (FSurListeChange) FSurListeChange();
  Simuler();
}

// Zero without a source, which makes the range checks in `ChoisirChamp` and `SupprimerColonne`
// reject any column.
int32_t TModeleSelectionChamps::NbColonnes() const { return FSource ? FSource->GetNbChampsSources() : 0; }

std::string TModeleSelectionChamps::NomColonne(int32_t ACol) const {
  return FSource ? FSource->GetChampSource(ACol) : std::string();
}

int32_t TModeleSelectionChamps::NbLignes() const { return FViewSimul && FSource ? FViewSimul->GetNbLignes() : 0; }

TChampImport* TModeleSelectionChamps::ChampDeColonne(int32_t ACol) const {
  return FCorrespondance ? FCorrespondance->GetAssocie(NomColonne(ACol)) : nullptr;
}

std::string TModeleSelectionChamps::TexteEnteteChamp(int32_t ACol) const {
  const TChampImport* champ = ChampDeColonne(ACol);
  if (!champ) return ChargerChaineRessource(GMsgChampIgnore);
  const std::string libelle = FViewTable ? FViewTable->GetLibelleChampParNom(champ->GetPath(), false) : champ->FNom;
  return (champ->EstEffectivementObligatoire() ? "* " : "") + libelle;
}

std::vector<std::string> TModeleSelectionChamps::Entetes(int32_t ACol) const {
  if (FModeSuppression) return {NomColonne(ACol), TexteEnteteChamp(ACol)};
  return {TexteEnteteChamp(ACol)};
}

TypeCelluleSelection TModeleSelectionChamps::Cellule(int32_t ACol, int32_t ARow) const {
  TypeCelluleSelection cellule;
  if (!FViewSimul) return cellule;
  // Rows count from 0 here and from 1 in `GetInfosChamp`, hence the + 1.
  FViewSimul->GetInfosChamp(NomColonne(ACol), ARow + 1, cellule.Texte, cellule.Solution, nullptr);
  cellule.NonEditable = ChampDeColonne(ACol) == nullptr;
  if (cellule.Solution != SEI_OK) {
    cellule.Rouge = true;
    // Bold marks a refusal of the line or of the whole import; italic marks a value that is
    // changed or replaced. A cell with a problem has one or the other, never both.
    cellule.Gras = cellule.Solution == SEI_PasDeSolution || cellule.Solution == SEI_ImportImpossible;
    cellule.Italique = !cellule.Gras;
    // An empty cell would leave the red style nothing to show on, so the placeholder stands in.
    // `Largeur` measures it as well, since it goes through this method.
    if (cellule.Texte.empty()) cellule.Texte = ChargerChaineRessource(GMsgVide);
  }
  return cellule;
}

std::string TModeleSelectionChamps::Bulle(int32_t ACol, int32_t ARow) const {
  if (!FViewSimul) return {};
  std::string valeur, message;
  TypeSolutionErreurImportation solution = SEI_OK;
  FViewSimul->GetInfosChamp(NomColonne(ACol), ARow + 1, valeur, solution, &message);
  std::string phrase;
  switch (solution) {
    case SEI_Modification: phrase = ChargerChaineRessource(GMsgBulleModification); break;
    case SEI_AIgnorer:
    case SEI_ValeurDefaut: phrase = ChargerChaineRessource(GMsgBulleNonImporte); break;
    case SEI_PasDeSolution: phrase = ChargerChaineRessource(GMsgBulleLigneNonImportee); break;
    case SEI_ImportImpossible: phrase = ChargerChaineRessource(GMsgBulleImportImpossible); break;
    default: break;
  }
  // A value without a problem has no phrase, so the detail is returned alone, which is usually an
  // empty text.
  return phrase.empty() ? message : phrase + "\n" + message;
}

int32_t TModeleSelectionChamps::Largeur(int32_t ACol, int32_t ALargeurListe, const TLargeurTexte& ALargeurTexte) const {
  const std::string nom = NomColonne(ACol);
  // A width set by the user is returned as it is, without the upper limit applied below.
  for (const TypeSimulTailleColonne& taille : FTailleColonne)
    if (taille.NomColonne == nom) return taille.Taille;
  // With a header of 120 pixels and a widest cell of 200, the result is the larger of 170 and 215,
  // so 215. In a list 300 wide the limit is 200 and wins.
  int32_t largeur = 0;
  for (const std::string& entete : Entetes(ACol))
    largeur = std::max(largeur, ALargeurTexte(entete, true) + MargeEntete);
  for (int32_t rang = 0; rang < NbLignes(); ++rang)
    largeur = std::max(largeur, ALargeurTexte(Cellule(ACol, rang).Texte, false) + MargeCellule);
  return std::min(largeur, ALargeurListe - MargeListe);
}

// Keeps one entry per column name, because `Largeur` stops at the first match and would not see a
// second one.
void TModeleSelectionChamps::LargeurChangee(int32_t ACol, int32_t ATaille) {
  const std::string nom = NomColonne(ACol);
  for (TypeSimulTailleColonne& taille : FTailleColonne)
    if (taille.NomColonne == nom) {
      taille.Taille = ATaille;
      return;
    }
  FTailleColonne.push_back({nom, ATaille});
}

void TModeleSelectionChamps::SupprimerColonne(int32_t ACol) {
  if (!FSource || ACol < 0 || ACol >= NbColonnes()) return;
  FSource->FChampSource.erase(FSource->FChampSource.begin() + ACol);
  // Keeps the selection on an existing column: with column 2 selected out of three, removing one
  // leaves two and the selection moves to 1. With no column left it is 0.
  if (FSelectCol >= NbColonnes()) FSelectCol = std::max(NbColonnes() - 1, 0);
  ColonnesChoisies();
}

void TModeleSelectionChamps::ColonnesChoisies() {
  if (!FSource) return;
  // The mapping has to follow the new column list before the saved fields are put back on it. Here
  // the callback runs after the preview, unlike in `ChoisirChamp`.
  FSource->InitialiserCorrespondance(FCorrespondance);
  Reconstruire(true);
  if (FSurListeChange) FSurListeChange();
}

// ---- The column choice ---------------------------------------------------------------------------------

void TModeleChoixColonnes::InitChamps(TSourceImport* ASource) {
  // Built first so that an unsupported source throws before the model's own state changes.
  const TColonnesSource colonnes(ASource);
  FSourceImport = ASource;
  FListeChamps = colonnes.Toutes();
  FChampsSelect = colonnes.Choisies();
}

bool TModeleChoixColonnes::EstCoche(int32_t ARow) const {
  if (ARow < 0 || static_cast<size_t>(ARow) >= FListeChamps.size()) return false;
  return std::find(FChampsSelect.begin(), FChampsSelect.end(), FListeChamps[static_cast<size_t>(ARow)]) !=
         FChampsSelect.end();
}

TModeleChoixColonnes::TypeCocheEntete TModeleChoixColonnes::CocheEntete() const {
  int32_t cochees = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(FListeChamps.size()); ++i) cochees += EstCoche(i) ? 1 : 0;
  // Tested before the zero case, so an empty list counts as fully checked.
  if (cochees == static_cast<int32_t>(FListeChamps.size())) return tceToutes;
  return cochees == 0 ? tceAucune : tceCertaines;
}

void TModeleChoixColonnes::Basculer(int32_t ARow) {
  if (ARow < 0 || static_cast<size_t>(ARow) >= FListeChamps.size()) return;
  const std::string& nom = FListeChamps[static_cast<size_t>(ARow)];
  const auto trouve = std::find(FChampsSelect.begin(), FChampsSelect.end(), nom);
  // A newly checked name goes to the end. This order doesn't reach the source, since `Valider`
  // rebuilds the list.
  if (trouve == FChampsSelect.end())
    FChampsSelect.push_back(nom);
  else
    FChampsSelect.erase(trouve);
}

void TModeleChoixColonnes::BasculerTout() {
  // A partly checked list becomes fully checked; only a full one is cleared.
  if (CocheEntete() == tceToutes)
    FChampsSelect.clear();
  else
    FChampsSelect = FListeChamps;
}

void TModeleChoixColonnes::Valider() {
  // Walking the full list restores its order: with A, B, C available and C then A checked, the
  // source gets A, C. It also drops a chosen name that the full list doesn't contain.
  std::vector<std::string> choisies;
  for (int32_t i = 0; i < static_cast<int32_t>(FListeChamps.size()); ++i)
    if (EstCoche(i)) choisies.push_back(FListeChamps[static_cast<size_t>(i)]);
  // Throws EInvalidCast if `InitChamps` has not been given a source, as the pointer is then null.
  TColonnesSource(FSourceImport).Choisir(choisies);
}

}  // namespace nv
