/*
 * Holds the user's settings for an import or export: which table is active, the order of its
 * fields, those chosen for export, and the saved form of all this. Tables are first declared as
 * descriptions; SetTableActive then builds the view of one of them, on which the options and the
 * correspondence depend. That view keeps two ordered lists of field paths, the available and the
 * chosen, and its reordering methods work on both. LireOptions and EcrireOptions exchange these
 * lists with a property node named after the table's NomRef, so each table keeps its own settings.
 */
#include "exchange/importexport/views_import_export.h"

#include <algorithm>
#include <utility>

#include "app/proprietes.h"
#include "exchange/importexport/sources_texte.h"

namespace nv {

namespace {

constexpr std::string_view CleDernierFichier = "DernierFichier";
// A table's node holds two keys for each field: the path alone gives its position, and the path
// behind this prefix tells whether it is exported. Changing either form makes the settings already
// saved unreadable.
constexpr std::string_view PrefixeExporter = "Exporter_";

bool PositionValide(int32_t APosition, size_t ATaille) {
  return APosition >= 0 && static_cast<size_t>(APosition) < ATaille;
}

// Exact comparison, case included; the first match wins and -1 means absent.
int32_t IndexDe(const std::vector<std::string>& AListe, std::string_view ANom) {
  const auto trouve = std::find(AListe.begin(), AListe.end(), ANom);
  return trouve == AListe.end() ? -1 : static_cast<int32_t>(trouve - AListe.begin());
}

// Moves the entry at AOrig to ADestin, the others shifting.
void Deplacer(std::vector<std::string>& AListe, size_t AOrig, size_t ADestin) {
  // In A B C D, moving 0 to 2 rotates the first three entries into B C A D; moving 3 to 1 rotates
  // the last three into A D B C. Equal positions change nothing.
  if (AOrig < ADestin)
    std::rotate(AListe.begin() + static_cast<ptrdiff_t>(AOrig), AListe.begin() + static_cast<ptrdiff_t>(AOrig) + 1,
                AListe.begin() + static_cast<ptrdiff_t>(ADestin) + 1);
  else if (ADestin < AOrig)
    std::rotate(AListe.begin() + static_cast<ptrdiff_t>(ADestin), AListe.begin() + static_cast<ptrdiff_t>(AOrig),
                AListe.begin() + static_cast<ptrdiff_t>(AOrig) + 1);
}

}  // namespace

// ---- Source view -------------------------------------------------------------------------------------

int32_t TViewImportSource::GetNbChampsSources() { return FSource ? FSource->GetNbChampsSources() : 0; }

std::string TViewImportSource::GetChampSource(int32_t AIndex) {
  return FSource ? FSource->GetChampSource(AIndex) : std::string();
}

// Names are compared by MemesNomsChamps rather than by plain equality, and the first match wins.
// Without a source the count is 0, so the answer is -1.
int32_t TViewImportSource::IndexDuChamp(std::string_view AChampSource) {
  const int32_t nombre = GetNbChampsSources();
  for (int32_t i = 0; i < nombre; ++i)
    if (MemesNomsChamps(GetChampSource(i), AChampSource)) return i;
  return -1;
}

// Null both without a source and for a source of another class. A clipboard source passes the test
// too, since its class derives from TSourceImportTxt.
TSourceImportTxt* TViewSourceImportTxt::SourceTxt() const {
  return FSource && FSource->InheritsFrom(TSourceImportTxt::ClasseStatique()) ? static_cast<TSourceImportTxt*>(FSource)
                                                                              : nullptr;
}

// ---- Table view --------------------------------------------------------------------------------------

TViewImportExportTable::TViewImportExportTable(std::string ALibelle,
                                               const std::vector<TypeViewImportExportChampCategorie>& ACategories,
                                               const std::vector<TypeViewImportExportChamp>& AChamps,
                                               const TImportExportClass& AClasse)
    : FTable(AClasse()), FLibelle(std::move(ALibelle)) {
  // The fields come first, because the categories are attached to entries that must already be in
  // FListeViewChamps.
  AjouterChamps(AChamps);
  for (const TypeViewImportExportChampCategorie& categorie : ACategories) {
    // Fields are stored under their path, so the category's NomRef has to be turned into a path
    // before the two can be compared. A reference the table does not know is dropped without an
    // error.
    const std::string path = FTable->GetPathChampParNomRef(categorie.NomRef);
    if (path.empty()) continue;
    for (TypeViewImportExportChampComplet& champ : FListeViewChamps)
      if (champ.NomRef == path) {
        // A field named by several categories collects them in the order of their declaration,
        // which is also their order in its label.
        champ.Categories.push_back(categorie.Categorie);
        break;
      }
  }
}

// Each field the table knows enters both lists under the same path. FListeViewChamps then keeps
// the order of declaration, while FChampsDisponibles follows the user's reordering.
void TViewImportExportTable::AjouterChamps(const std::vector<TypeViewImportExportChamp>& AChamps) {
  for (const TypeViewImportExportChamp& champ : AChamps) {
    std::string path = FTable->GetPathChampParNomRef(champ.NomRef);
    if (path.empty()) continue;
    FListeViewChamps.push_back({path, {}, champ.NomAffichage, champ.TailleFixe});
    // The path is moved only here, after the line above has copied it into the description.
    FChampsDisponibles.push_back(std::move(path));
  }
}

void TViewImportExportTable::SupprimerLesDerniersChamps(int32_t ANbChamps) {
  for (int32_t i = 0; i < ANbChamps && !FListeViewChamps.empty(); ++i) {
    // The last declared field may stand anywhere in the available list after a reordering, so it
    // is looked up by path instead of being taken from the end.
    const int32_t position = IndexDe(FChampsDisponibles, FListeViewChamps.back().NomRef);
    if (position >= 0) FChampsDisponibles.erase(FChampsDisponibles.begin() + position);
    FListeViewChamps.pop_back();
  }
}

std::string TViewImportExportTable::GetNomChampParPosition(int32_t APosition) const {
  return PositionValide(APosition, FChampsDisponibles.size()) ? FChampsDisponibles[static_cast<size_t>(APosition)]
                                                              : std::string();
}

int32_t TViewImportExportTable::GetPositionChampParNom(std::string_view ANomChamp) const {
  // An unknown name gives 0, the position of the first field, and not -1.
  return std::max(IndexDe(FChampsDisponibles, ANomChamp), 0);
}

// The pointer leads into FListeViewChamps, so it holds only until a field is added or removed.
const TypeViewImportExportChampComplet* TViewImportExportTable::ViewChamp(std::string_view ANomChamp) const {
  for (const TypeViewImportExportChampComplet& champ : FListeViewChamps)
    if (champ.NomRef == ANomChamp) return &champ;
  return nullptr;
}

std::string TViewImportExportTable::GetLibelleChampParPosition(int32_t APosition, bool AAvecCategorie) const {
  // A position out of range gives an empty name. Since AjouterChamps refuses empty paths, no field
  // matches it and the label is empty too.
  return GetLibelleChampParNom(GetNomChampParPosition(APosition), AAvecCategorie);
}

std::string TViewImportExportTable::GetLibelleChampParNom(std::string_view ANomChamp, bool AAvecCategorie) const {
  const TypeViewImportExportChampComplet* champ = ViewChamp(ANomChamp);
  if (!champ) return {};
  std::string libelle;
  // With the categories "Client" and "Adresse" and the display name "Ville", the label is "Client
  // - Adresse - Ville".
  if (AAvecCategorie)
    for (const std::string& categorie : champ->Categories) libelle += categorie + " - ";
  return libelle + champ->NomAffichage;
}

std::vector<std::string> TViewImportExportTable::GetCategoriesChampParPosition(int32_t APosition) const {
  const TypeViewImportExportChampComplet* champ = ViewChamp(GetNomChampParPosition(APosition));
  return champ ? champ->Categories : std::vector<std::string>();
}

// Swaps two available fields, and swaps them in the export list as well when both are chosen. With
// A B C available and A C chosen, exchanging 0 and 2 gives C B A and C A. If only one is chosen,
// the export list stays as it is.
void TViewImportExportTable::Exchange(int32_t AOrig, int32_t ADestin) {
  if (!PositionValide(AOrig, FChampsDisponibles.size()) || !PositionValide(ADestin, FChampsDisponibles.size())) return;
  const int32_t exportOrig = GetPositionExportParNom(FChampsDisponibles[static_cast<size_t>(AOrig)]);
  const int32_t exportDestin = GetPositionExportParNom(FChampsDisponibles[static_cast<size_t>(ADestin)]);
  std::swap(FChampsDisponibles[static_cast<size_t>(AOrig)], FChampsDisponibles[static_cast<size_t>(ADestin)]);
  if (exportOrig >= 0 && exportDestin >= 0)
    std::swap(FChampsAExporter[static_cast<size_t>(exportOrig)], FChampsAExporter[static_cast<size_t>(exportDestin)]);
}

void TViewImportExportTable::SetExportChampParPosition(int32_t APosition) {
  if (!PositionValide(APosition, FChampsDisponibles.size())) return;
  // Just after the last chosen field that comes before it in the available list.
  size_t insertion = 0;
  // With A B C D available and A D chosen, choosing C finds A at 0, so insertion becomes 1; B is
  // not chosen and changes nothing. The result is A C D, in the order of the available list.
  for (int32_t i = 0; i < APosition; ++i) {
    const int32_t position = GetPositionExportParNom(FChampsDisponibles[static_cast<size_t>(i)]);
    if (position >= 0) insertion = std::max(insertion, static_cast<size_t>(position) + 1);
  }
  FChampsAExporter.insert(FChampsAExporter.begin() + static_cast<ptrdiff_t>(insertion),
                          FChampsDisponibles[static_cast<size_t>(APosition)]);
}

void TViewImportExportTable::SetExportChampParNom(std::string_view ANom) {
  SetExportChampParPosition(GetPositionChampParNom(ANom));
}

void TViewImportExportTable::SetChoixTous(bool AEstAExporter) {
  FChampsAExporter.clear();
  if (AEstAExporter) FChampsAExporter = FChampsDisponibles;
}

// ASauf holds paths, the form used in FChampsDisponibles; an entry that matches no field has no
// effect.
void TViewImportExportTable::SetChoixTousSauf(const std::vector<std::string>& ASauf) {
  FChampsAExporter.clear();
  for (const std::string& path : FChampsDisponibles)
    if (IndexDe(ASauf, path) < 0) FChampsAExporter.push_back(path);
}

// The answer -1 also serves as the test for a field that is not chosen, as in EcrireOptions.
int32_t TViewImportExportTable::GetPositionExportParNom(std::string_view ANom) const {
  return IndexDe(FChampsAExporter, ANom);
}

std::string TViewImportExportTable::GetNomChampParPositionExport(int32_t APosition) const {
  return PositionValide(APosition, FChampsAExporter.size()) ? FChampsAExporter[static_cast<size_t>(APosition)]
                                                            : std::string();
}

void TViewImportExportTable::SetNotExportChampParPositionExport(int32_t APosition) {
  // Unlike the other methods taking a position, which ignore one out of range or answer an empty
  // text, this one throws.
  if (!PositionValide(APosition, FChampsAExporter.size()))
    throw EListError("Indice de liste hors limites (" + std::to_string(APosition) + ")");
  FChampsAExporter.erase(FChampsAExporter.begin() + APosition);
}

// Moves one chosen field to another place, the ones between shifting, whereas Exchange swaps two.
// With A B C D available and A C D chosen, moving 0 to 2 gives C D A, and the available list
// follows as B C D A.
void TViewImportExportTable::ExchangeExport(int32_t AOrig, int32_t ADestin) {
  if (!PositionValide(AOrig, FChampsAExporter.size()) || !PositionValide(ADestin, FChampsAExporter.size())) return;
  // Both places in the available list are found before the move, because afterwards the same
  // export positions hold other fields.
  const int32_t disponibleOrig = IndexDe(FChampsDisponibles, FChampsAExporter[static_cast<size_t>(AOrig)]);
  const int32_t disponibleDestin = IndexDe(FChampsDisponibles, FChampsAExporter[static_cast<size_t>(ADestin)]);
  Deplacer(FChampsAExporter, static_cast<size_t>(AOrig), static_cast<size_t>(ADestin));
  if (disponibleOrig >= 0 && disponibleDestin >= 0)
    Deplacer(FChampsDisponibles, static_cast<size_t>(disponibleOrig), static_cast<size_t>(disponibleDestin));
}

// The caller receives a new correspondence whose fields follow the order of the export list. A
// path the table can no longer find is left out.
TCorrespondanceExport* TViewImportExportTable::CreerCorrespondanceExport() {
  TCorrespondanceExport* corresp = Creer<TCorrespondanceExport>(FLibelle);
  for (const std::string& path : FChampsAExporter)
    if (TChampImportExport* champ = FTable->ChercherChampParPath(path)) corresp->AjouterChampAExporter(champ);
  return corresp;
}

// ---- Base view ---------------------------------------------------------------------------------------

void TViewImportExportBase::DeclarerTables() {}

void TViewImportExportBase::SetTableActive(int32_t APosition) {
  if (!PositionValide(APosition, FListeDescTable.size())) return;
  // The former view goes before the new one is built. Should the construction throw, no view is
  // left and DescriptionCourante answers null instead of describing a table that is not there.
  FViewTable.reset();
  const TypeDescriptionTable& description = FListeDescTable[static_cast<size_t>(APosition)];
  FViewTable.reset(Creer<TViewImportExportTable>(description.Libelle, description.Categories, description.Champs,
                                                 description.IETable));
  FPositionCourante = APosition;
}

void TViewImportExportBase::DeclarerTable(std::string ANomRef, std::string ALibelle, std::string ANomFic,
                                          std::vector<TypeViewImportExportChamp> AChamps, TImportExportClass AClasse) {
  DeclarerTableAvecCategories(std::move(ANomRef), std::move(ALibelle), std::move(ANomFic), {}, std::move(AChamps),
                              std::move(AClasse));
}

void TViewImportExportBase::DeclarerTableAvecCategories(std::string ANomRef, std::string ALibelle, std::string ANomFic,
                                                        std::vector<TypeViewImportExportChampCategorie> ACategories,
                                                        std::vector<TypeViewImportExportChamp> AChamps,
                                                        TImportExportClass AClasse) {
  FListeDescTable.push_back({std::move(ANomRef), std::move(ALibelle), std::move(AClasse), std::move(AChamps),
                             std::move(ACategories), std::move(ANomFic)});
}

std::string TViewImportExportBase::GetLibelleTableParPosition(int32_t APosition) const {
  return PositionValide(APosition, FListeDescTable.size()) ? FListeDescTable[static_cast<size_t>(APosition)].Libelle
                                                           : std::string();
}

int32_t TViewImportExportBase::GetPositionParNomRefTable(std::string_view ALibelle) const {
  // The text is compared with NomRef, not with the label. When nothing matches, the answer is 0,
  // as for the first table.
  for (size_t i = 0; i < FListeDescTable.size(); ++i)
    if (FListeDescTable[i].NomRef == ALibelle) return static_cast<int32_t>(i);
  return 0;
}

// Null until SetTableActive has succeeded, which the option methods take as a sign to do nothing.
// The pointer leads into FListeDescTable, so a later declaration may invalidate it.
const TypeDescriptionTable* TViewImportExportBase::DescriptionCourante() const {
  return FViewTable && PositionValide(FPositionCourante, FListeDescTable.size())
             ? &FListeDescTable[static_cast<size_t>(FPositionCourante)]
             : nullptr;
}

std::string TViewImportExportBase::GetNomFichierTableCourante() const {
  const TypeDescriptionTable* description = DescriptionCourante();
  return description ? description->NomFic : std::string();
}

std::string TViewImportExportBase::GetNomRefTableCourante() const {
  const TypeDescriptionTable* description = DescriptionCourante();
  return description ? description->NomRef : std::string();
}

// Finds the active table's node and adds one when it is missing, which is why only the writing
// methods use it; the reading ones must leave the properties unchanged.
TProprietes* TViewImportExportBase::NoeudTable(TProprietes* AProprietes) const {
  const TypeDescriptionTable* description = DescriptionCourante();
  if (!description) return nullptr;
  if (!AProprietes->Get(description->NomRef, static_cast<TProprietes*>(nullptr)))
    AProprietes->Affecter(description->NomRef, TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
  // Asked again because the node may have been added just above.
  return AProprietes->Get(description->NomRef, static_cast<TProprietes*>(nullptr));
}

// ---- Export view -------------------------------------------------------------------------------------

void TViewExportBase::SetNombreDeLignes(bool AToutes) {
  TImportExport* table = GetTable();
  // Without an active table, or with one that is not a TExport, nothing is set. Otherwise the
  // limit becomes -1 or 10.
  if (table && table->InheritsFrom(TExport::ClasseStatique()))
    static_cast<TExport*>(table)->FNombreTuple = AToutes ? -1 : 10;
}

TCorrespondanceExport* TViewExportBase::CreerCorrespondanceExport() {
  return FViewTable ? FViewTable->CreerCorrespondanceExport() : nullptr;
}

// Restores the order of the fields and the chosen ones. Without a node for this table, the file
// name and the order stay as they are, and the default choice below applies if nothing is chosen
// yet.
void TViewExportBase::LireOptions(const TProprietes* AProprietes) {
  const TypeDescriptionTable* description = DescriptionCourante();
  if (!description) return;
  TViewImportExportTable& vue = *FViewTable;
  if (const TProprietes* noeud = AProprietes->Get(description->NomRef, static_cast<TProprietes*>(nullptr))) {
    vue.FNomFichier = noeud->Get(CleDernierFichier, description->NomFic);
    vue.SetChoixTous(false);
    // A copy, because Exchange reorders the original while the loop runs.
    const std::vector<std::string> disponibles = vue.FChampsDisponibles;
    const int32_t nombre = vue.GetNombreChamps();
    for (const std::string& path : disponibles) {
      // Saved positions start at 1, so the default 0 marks a field the node does not know; it is
      // skipped, as is a position beyond the present number of fields.
      const int32_t position = noeud->Get(path, int32_t{0});
      if (position < 1 || position > nombre) continue;
      const int32_t courante = IndexDe(vue.FChampsDisponibles, path);
      // Puts the field straight into its saved place. With A B C available and the saved positions
      // A 3, B 1, C 2, handling A gives C B A, handling B gives B C A, and C is then already in
      // place. As long as the saved positions differ, a field once placed is not moved again.
      if (position != courante + 1) vue.Exchange(position - 1, courante);
      // Choosing comes after placing, since the place in the export list is worked out from the
      // field's position among the available ones.
      if (noeud->Get(std::string(PrefixeExporter) + path, false)) vue.SetExportChampParPosition(position - 1);
    }
  }
  // Reached with an empty choice when the node is absent or marks no field: all the fields are
  // then chosen, except those the export itself asks to leave out.
  if (vue.GetNombreChampsAExporter() == 0) {
    TImportExport* table = GetTable();
    vue.SetChoixTousSauf(table->InheritsFrom(TExport::ClasseStatique())
                             ? static_cast<TExport*>(table)->ChampsANePasSelectionnerAutomatiquement()
                             : std::vector<std::string>());
  }
}

void TViewExportBase::EcrireOptions(TProprietes* AProprietes) {
  TProprietes* noeud = NoeudTable(AProprietes);
  if (!noeud) return;
  const TViewImportExportTable& vue = *FViewTable;
  noeud->Affecter(CleDernierFichier, TProprietes::TypeValeurProp::DepuisString(vue.FNomFichier));
  for (size_t i = 0; i < vue.FChampsDisponibles.size(); ++i) {
    const std::string& path = vue.FChampsDisponibles[i];
    // Stored from 1, as LireOptions expects: the first field gets 1, which keeps 0 free for "not
    // saved".
    noeud->Affecter(path, TProprietes::TypeValeurProp::DepuisInteger(static_cast<int32_t>(i) + 1));
    noeud->Affecter(std::string(PrefixeExporter) + path,
                    TProprietes::TypeValeurProp::DepuisBoolean(vue.GetPositionExportParNom(path) >= 0));
  }
}

// ---- Import view -------------------------------------------------------------------------------------

void TViewImportBase::LireOptions(const TProprietes* AProprietes, TCorrespondanceImport* ACorresp) {
  const TypeDescriptionTable* description = DescriptionCourante();
  if (!description) return;
  const TProprietes* noeud = AProprietes->Get(description->NomRef, static_cast<TProprietes*>(nullptr));
  if (!noeud) {
    // With nothing saved for this table, the correspondence is emptied so that it does not keep
    // the pairs of a table used before.
    if (ACorresp) ACorresp->Vider();
    return;
  }
  FViewTable->FNomFichier = noeud->Get(CleDernierFichier, description->NomFic);
  if (ACorresp) GetTable()->ChargerCorrespondance(ACorresp, noeud);
}

void TViewImportBase::EcrireOptions(TProprietes* AProprietes, const TCorrespondanceImport* ACorresp) {
  TProprietes* noeud = NoeudTable(AProprietes);
  if (!noeud) return;
  // Emptied first, so that entries of an earlier correspondence do not remain beside the new ones.
  // The file name therefore has to be written after this.
  noeud->Vider();
  noeud->Affecter(CleDernierFichier, TProprietes::TypeValeurProp::DepuisString(FViewTable->FNomFichier));
  if (ACorresp) ACorresp->Sauvegarder(noeud);
}

// ---- Export target's view ----------------------------------------------------------------------------

TCibleExport* TViewExportCible::InitCibleExport(TStream*, TViewImportExportTable*, bool) { return nullptr; }

std::string TViewExportCible::GetExtensionCible() { return {}; }

std::string TViewExportCible::GetFiltreCible() { return {}; }

void TViewExportCible::LireOptions(const TProprietes* AProprietes) {
  const int32_t type = AProprietes->Get("TYPECIBLE", int32_t{tceTexteAvecSeparateur});
  // The saved number is checked before the cast: one outside the range from tceTexteLongueurFixe
  // to tceSimulation falls back to text with a separator. The test relies on these two being the
  // ends of the enumeration.
  FTypeCible = type >= tceTexteLongueurFixe && type <= tceSimulation ? static_cast<TypeCibleExport>(type)
                                                                     : tceTexteAvecSeparateur;
  FAvecEntete = AProprietes->Get("AVECENTETE", true);
  // The separator is kept as a character code, so a tab is read back from 9, which is also the
  // default.
  FSeparateur = static_cast<char>(AProprietes->Get("SEPARATEUR", int32_t{'\t'}));
}

void TViewExportCible::EcrireOptions(TProprietes* AProprietes) {
  AProprietes->Affecter("TYPECIBLE", TProprietes::TypeValeurProp::DepuisInteger(FTypeCible));
  AProprietes->Affecter("AVECENTETE", TProprietes::TypeValeurProp::DepuisBoolean(FAvecEntete));
  // Passing through unsigned char keeps the stored code between 0 and 255: where char is signed,
  // the byte 0xA7 is saved as 167 and not as -89. The cast in LireOptions gives the same byte
  // back.
  AProprietes->Affecter("SEPARATEUR",
                        TProprietes::TypeValeurProp::DepuisInteger(static_cast<unsigned char>(FSeparateur)));
}

}  // namespace nv
