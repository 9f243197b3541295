/*
 * Runs an import as a preview and records, for each row and cell, the text read and what would
 * happen to it. `TViewImportSimulation` keeps the source options, builds text and clipboard
 * sources and holds the result grid; `TImportSimulation` reads each column as plain text and hands
 * it to the real table's fields. Refusals go to the view's handler, which finds the cell and
 * writes a solution and message there. `InitSimulation` comes first, then the mapping check with
 * `HandlerCorrespondance`, then `LancerImportSimulation` with `HandlerSimulation`. Mapping errors
 * are spread over the rows at the end.
 */
#include "exchange/importexport/simulation_import.h"

#include <utility>

#include "app/proprietes.h"
#include "core/aleatoire.h"
#include "core/encodage.h"
#include "core/textes_traduits.h"
#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/source_sql.h"
#include "exchange/importexport/sources_texte.h"

namespace nv {

namespace {

#define NV_MESSAGE_SIMULATION(Nom, Texte) \
  const TChaineRessource& GMsg##Nom = DeclarerChaineRessource("ImportExport", #Nom, Texte);
NV_MESSAGE_SIMULATION(FiltreFichierTexte, "Fichier texte (*.txt) |*.Txt|")
NV_MESSAGE_SIMULATION(FiltreAutreTexte, "Autre format texte |*.*|")
NV_MESSAGE_SIMULATION(ChampObligatoireNonSpecifie, "Le champ obligatoire %s n'est pas spécifié")
NV_MESSAGE_SIMULATION(ChampsObligatoiresNonSpecifies, "Les champs obligatoires %s ne sont pas spécifiés")
NV_MESSAGE_SIMULATION(SimuChampObligatoireVide, "Le champ obligatoire \"%s\" est vide")
NV_MESSAGE_SIMULATION(SimuComposite, "Champ composite incomplet : champ complémentaire manquant ou vide")
NV_MESSAGE_SIMULATION(SimuCorrespondance, "Problème de correspondance")
NV_MESSAGE_SIMULATION(SimuNonRepertoriee, "Erreur non répertoriée. La ligne sera ignorée")
NV_MESSAGE_SIMULATION(SimuTropLongue, "La valeur \"%s\" est trop longue (%d caractères pour %d caractères maximum)")
NV_MESSAGE_SIMULATION(SimuTropCourte,
                      "La valeur \"%s\" n'est pas assez longue (%d caractères pour %d caractères minimum)")
NV_MESSAGE_SIMULATION(SimuHorsBornes,
                      "La valeur \"%s\" est hors bornes.%sElle doit être supérieure ou égale à %s et inférieure ou "
                      "égale à %s.")
NV_MESSAGE_SIMULATION(SimuChaineVide, "Le champ est vide et sera remplacé par la valeur par défaut")
NV_MESSAGE_SIMULATION(SimuDureeIncorrecte,
                      "La valeur \"%s\" ne peut être convertie en durée.%sExemples corrects : 1%s15 pour 75 minutes "
                      "ou 1%s25 pour 75 minutes.")
NV_MESSAGE_SIMULATION(SimuTrim, "Les espaces présents au début ou à la fin seront supprimés.%s\"%s\" devient \"%s\"")
#undef NV_MESSAGE_SIMULATION

constexpr std::string_view CleRequetes = "REQUETES";

// The length in characters of a UTF-8 text.
std::string LongueurEnCaracteres(std::string_view ATexte) { return std::to_string(NombreCaracteresUtf8(ATexte)); }

// The field that sent a problem, or null.
const TChampImportExport* ChampEmetteur(const TObject* ASender) {
  // The class test makes the static cast valid. A null sender, or one that is not a field, gives
  // null, and the handlers then work without a label or column.
  return ASender && ASender->InheritsFrom(TChampImportExport::ClasseStatique())
             ? static_cast<const TChampImportExport*>(ASender)
             : nullptr;
}

// The exception as one of the engine's classes, or null.
template <class E>
const E* EnClasse(const EExceptionImportExport* AExcept) {
  // varies: the handler receives any exception of the engine's family, each field raising its own.
  return dynamic_cast<const E*>(AExcept);
}

// Strips tabs and line breaks as well as spaces, to show what a trimmed value becomes: "\t Paris "
// gives "Paris". A blank text gives an empty one.
std::string SansBlancsAuxBords(std::string_view ATexte) {
  const size_t debut = ATexte.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos) return {};
  return std::string(ATexte.substr(debut, ATexte.find_last_not_of(" \t\r\n") - debut + 1));
}

}  // namespace

// ---- The simulation's view ---------------------------------------------------------------------------

TViewImportSimulation::TViewImportSimulation(TypeSourceImport ATypeSource)
    : FTypeSource(ATypeSource),
      FViewSource(ATypeSource == tsiTexteAvecSeparateur || ATypeSource == tsiClipboard ? Creer<TViewSourceImportTxt>()
                                                                                       : Creer<TViewImportSource>()) {}

// The constructor makes a text view for the separated-text and clipboard types, so null here also
// tells the option methods that the source is of another type.
TViewSourceImportTxt* TViewImportSimulation::GetViewSourceTxt() const {
  return FViewSource->InheritsFrom(TViewSourceImportTxt::ClasseStatique())
             ? static_cast<TViewSourceImportTxt*>(FViewSource.get())
             : nullptr;
}

// Has to be called before `InitSourceImport` for a separated-text source, which is not built
// without a stream.
void TViewImportSimulation::SetFichier(TStream* AStream, std::string ANomFichier) {
  FStream = AStream;
  FNomFichier = std::move(ANomFichier);
}

std::string TViewImportSimulation::GetExtensionSource() const {
  return FTypeSource == tsiTexteAvecSeparateur ? "txt" : "";
}

std::string TViewImportSimulation::GetFiltreSource() const {
  if (FTypeSource != tsiTexteAvecSeparateur) return {};
  // Each text is a caption and a pattern closed by a bar, so the two can be joined without adding
  // a separator.
  return ChargerChaineRessource(GMsgFiltreFichierTexte) + ChargerChaineRessource(GMsgFiltreAutreTexte);
}

// Builds a source for separated text with a stream, or for the clipboard. Any other case returns
// null, which callers have to test. The text view is present in both branches because the
// constructor chose it by the same types.
TSourceImport* TViewImportSimulation::InitSourceImport(bool EnSimulation) {
  TViewSourceImportTxt* vue = GetViewSourceTxt();
  TSourceImportTxt* source = nullptr;
  if (FTypeSource == tsiTexteAvecSeparateur && FStream)
    source = Creer<TSourceImportTxt>(FStream, vue->FSeparateurChamps, vue->NbLignesIgnorees(), FOptionsFormat.get());
  else if (FTypeSource == tsiClipboard)
    source = Creer<TSourceImportClipboard>(vue->FSeparateurChamps, vue->NbLignesIgnorees(), FOptionsFormat.get());
  if (!source) return nullptr;
  // A preview reads as many lines as the view asks for, while a real import passes -1, the value
  // that also stands for showing everything in the options.
  source->FNombreTuple = EnSimulation ? FViewSource->FNombreLignesASimuler : -1;
  FViewSource->FSource = source;
  return source;
}

// Each option has a default, so a file without these keys still gives a complete state. The
// branches match those of `EcrireOptions`, and a key added to one has to be added to the other.
void TViewImportSimulation::LireOptions(const TProprietes* AProprietes) {
  if (TViewSourceImportTxt* vue = GetViewSourceTxt()) {
    vue->FAvecEntete = AProprietes->Get("AVECENTETE", true);
    vue->FNePasImporterXPremieresLignes = AProprietes->Get("LIGNESENTETE", int32_t{1});
    // The separator is stored as a character code, so 59 gives ";". The default is a tab.
    vue->FSeparateurChamps = static_cast<char>(AProprietes->Get("SEPARATEUR", int32_t{'\t'}));
  } else if (FTypeSource == tsiSQL) {
    FConnexion = AProprietes->Get("CONNEXION", "");
  } else {
    FUrl = AProprietes->Get("URL", "");
    FRacine = AProprietes->Get("RACINE", "");
    FLogin = AProprietes->Get("LOGIN", "");
    FAnonyme = AProprietes->Get("ANONYME", true);
    FMemoriserMdp = AProprietes->Get("MEMORISERMDP", false);
    // Both forms are emptied first, so a password from an earlier read doesn't remain when the new
    // options hold none.
    FMotDePasse.clear();
    FMotDePasseBrouille.clear();
    if (FMemoriserMdp) {
      FMotDePasseBrouille = AProprietes->GetBlob("PWD");
      // Decryption works on a block of exactly this size. A blob of another length is dropped,
      // leaving the password empty.
      if (FMotDePasseBrouille.size() == TailleMotDePasseFormat)
        FMotDePasse = DecrypterTamponEnChaine(FMotDePasseBrouille.data(), TailleMotDePasseFormat);
      else
        FMotDePasseBrouille.clear();
    }
  }
  // Shows every line (-1) when the option is set, ten otherwise.
  FViewSource->FNombreLignesASimuler = AProprietes->Get("TOUTVOIR", false) ? -1 : 10;
}

void TViewImportSimulation::EcrireOptions(TProprietes* AProprietes) {
  using TValeur = TProprietes::TypeValeurProp;
  if (const TViewSourceImportTxt* vue = GetViewSourceTxt()) {
    AProprietes->Affecter("AVECENTETE", TValeur::DepuisBoolean(vue->FAvecEntete));
    AProprietes->Affecter("LIGNESENTETE", TValeur::DepuisInteger(vue->FNePasImporterXPremieresLignes));
    // Going through unsigned char keeps the code positive: byte 0xE9 is written as 233 rather than
    // -23 where char is signed, and reading casts it back to the same byte.
    AProprietes->Affecter("SEPARATEUR", TValeur::DepuisInteger(static_cast<unsigned char>(vue->FSeparateurChamps)));
  } else if (FTypeSource == tsiSQL) {
    // A password typed for the run stays out of the file.
    AProprietes->Affecter("CONNEXION", TValeur::DepuisString(ConnexionSansMotDePasse(FConnexion)));
  } else {
    AProprietes->Affecter("URL", TValeur::DepuisString(FUrl));
    AProprietes->Affecter("RACINE", TValeur::DepuisString(FRacine));
    AProprietes->Affecter("LOGIN", TValeur::DepuisString(FLogin));
    AProprietes->Affecter("ANONYME", TValeur::DepuisBoolean(FAnonyme));
    AProprietes->Affecter("MEMORISERMDP", TValeur::DepuisBoolean(FMemoriserMdp));
    // The blob is written only when remembering is on and there is a password; otherwise the "PWD"
    // entry is not touched by this method.
    if (FMemoriserMdp && !FMotDePasse.empty()) {
      // The password read, unchanged, keeps its scrambled bytes: the file is written back as it was.
      if (FMotDePasseBrouille.empty() ||
          DecrypterTamponEnChaine(FMotDePasseBrouille.data(), TailleMotDePasseFormat) != FMotDePasse) {
        // The buffer gets its full size before the call, which writes through a raw pointer.
        FMotDePasseBrouille.assign(TailleMotDePasseFormat, 0);
        CrypterChaineDansTampon(FMotDePasse, FMotDePasseBrouille.data(), TailleMotDePasseFormat);
      }
      AProprietes->AffecterBlob("PWD", FMotDePasseBrouille.data(), TailleMotDePasseFormat);
    }
  }
  // Stores the choice between all lines and a limited number, not the number itself.
  AProprietes->Affecter("TOUTVOIR", TValeur::DepuisBoolean(FViewSource->FNombreLignesASimuler == -1));
}

// Keys carry the table name, so one options file can hold queries for several tables: for CLIENT
// and an SQL source the key is "REQUETES.REQ_CLIENT". Text and clipboard sources have nothing to
// read here.
void TViewImportSimulation::LireOptionsTable(const TProprietes* AProprietes, std::string_view ANomTable) {
  const std::string requetes = std::string(CleRequetes) + ".";
  const std::string nom(ANomTable);
  if (FTypeSource == tsiSQL) {
    FRequete = AProprietes->Get(requetes + "REQ_" + nom, "");
  } else if (FTypeSource == tsiLDAP) {
    FObjet = AProprietes->Get(requetes + "OBJET_" + nom, "");
    FFiltre = AProprietes->Get(requetes + "FILTRE_" + nom, "");
  }
}

// Writes the keys `LireOptionsTable` reads; the prefixes have to stay identical in both.
void TViewImportSimulation::EcrireOptionsTable(TProprietes* AProprietes, std::string_view ANomTable) const {
  using TValeur = TProprietes::TypeValeurProp;
  const std::string requetes = std::string(CleRequetes) + ".";
  const std::string nom(ANomTable);
  if (FTypeSource == tsiSQL) {
    AProprietes->Affecter(requetes + "REQ_" + nom, TValeur::DepuisString(FRequete));
  } else if (FTypeSource == tsiLDAP) {
    AProprietes->Affecter(requetes + "OBJET_" + nom, TValeur::DepuisString(FObjet));
    AProprietes->Affecter(requetes + "FILTRE_" + nom, TValeur::DepuisString(FFiltre));
  }
}

void TViewImportSimulation::InitSimulation(TCorrespondanceImport* ACorres) {
  FCorrespondance = ACorres;
  // Dropping the column order makes `ValiderTuple` rebuild it from the new mapping on the first
  // row. An order kept from another mapping would send names to the wrong cells.
  FOrdreInfos.reset();
  FListInfosVisualisation.clear();
  // `HandlerErreurImportCorrespondance` adds to the count and the text, so without this reset each
  // new preview would pile its missing fields on those of the last one.
  FNbChampsObligatoiresManquants = 0;
  FErreursCorrespondance = false;
  FMsgErreurCorrespondance.clear();
}

int32_t TViewImportSimulation::GetNbColonnes() const {
  return FListInfosVisualisation.empty() ? 0 : FListInfosVisualisation.front()->GetNbColonnes();
}

// Rows count from 0. Cell 0 of a row holds the state of the row itself, and column i sits at i +
// 1: with Nom then Age in the mapping, "Age" gives cell 2. An empty or unknown name gives cell 0.
// A row outside the grid gives null.
const TypeInfosVisualisationCellule* TViewImportSimulation::Cellule(std::string_view AChampSource, int32_t ARow) const {
  if (ARow < 0 || static_cast<size_t>(ARow) >= FListInfosVisualisation.size()) return nullptr;
  TInfosVisualisationLigne& ligne = *FListInfosVisualisation[static_cast<size_t>(ARow)];
  size_t indice = 0;
  if (!AChampSource.empty() && FOrdreInfos) {
    const auto trouve = FOrdreInfos->find(std::string(AChampSource));
    if (trouve != FOrdreInfos->end()) indice = static_cast<size_t>(trouve->second) + 1;
  }
  return indice < ligne.FTableau.size() ? &ligne.FTableau[indice] : nullptr;
}

TypeInfosVisualisationCellule* TViewImportSimulation::Cellule(std::string_view AChampSource, int32_t ARow) {
  // Reuses the const search. Removing const is valid because this overload is called on a
  // non-const view, whose cells are themselves modifiable.
  return const_cast<TypeInfosVisualisationCellule*>(std::as_const(*this).Cellule(AChampSource, ARow));
}

// Rows count from 1 here, so row 1 reads index 0. The outputs are reset first, and a row that
// doesn't exist leaves an empty text with SEI_OK.
void TViewImportSimulation::GetInfosChamp(std::string_view AChampSource, int32_t ARow, std::string& AValeur,
                                          TypeSolutionErreurImportation& ASolution, std::string* APtrMessage) const {
  AValeur.clear();
  ASolution = SEI_OK;
  if (APtrMessage) APtrMessage->clear();
  const TypeInfosVisualisationCellule* ligne = Cellule("", ARow - 1);
  const TypeInfosVisualisationCellule* cellule = Cellule(AChampSource, ARow - 1);
  if (!ligne || !cellule) return;
  AValeur = cellule->Valeur;
  // A problem of the row hides that of the cell: if the row has SEI_PasDeSolution and the cell
  // SEI_Modification, the first is returned with its message. The value is still the cell's own.
  const TypeInfosVisualisationCellule& etat = ligne->Solution != SEI_OK ? *ligne : *cellule;
  ASolution = etat.Solution;
  if (APtrMessage) *APtrMessage = etat.StrMessage;
}

// Rows count from 0, unlike in `GetInfosChamp`. An empty column name marks the whole row. A later
// call on the same cell replaces the earlier solution and message, and a row outside the grid is
// ignored.
void TViewImportSimulation::SetInfosChamp(std::string_view AChampSource, int32_t ARow,
                                          TypeSolutionErreurImportation ASolution, std::string AMessage) {
  if (TypeInfosVisualisationCellule* cellule = Cellule(AChampSource, ARow)) {
    cellule->Solution = ASolution;
    cellule->StrMessage = std::move(AMessage);
  }
}

std::string TViewImportSimulation::LibelleAvecCategories(std::string_view APath) const {
  return FViewTable ? FViewTable->GetLibelleChampParNom(APath, true) : std::string();
}

// The handler captures this view by pointer, so the view has to outlive the run that uses it.
TypeHandlerImportExport TViewImportSimulation::HandlerSimulation() {
  return [this](TypeCodeValidationImportExport ACode, TObject* ASender, const EExceptionImportExport* AExcept,
                int32_t ANumero) { HandlerErreurImportSimulation(ACode, ASender, AExcept, ANumero); };
}

TypeHandlerImportExport TViewImportSimulation::HandlerCorrespondance() {
  return [this](TypeCodeValidationImportExport ACode, TObject* ASender, const EExceptionImportExport* AExcept,
                int32_t ANumero) { HandlerErreurImportCorrespondance(ACode, ASender, AExcept, ANumero); };
}

void TViewImportSimulation::HandlerErreurImportCorrespondance(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                              const EExceptionImportExport*, int32_t) {
  // Only a missing mandatory field is counted and named, giving a list such as "Nom", "Age" with
  // each label in quotes. A sender that is not a field still counts, with an empty label.
  if (ACode == CodeChampObligatoireSansValeur) {
    ++FNbChampsObligatoiresManquants;
    if (!FMsgErreurCorrespondance.empty()) FMsgErreurCorrespondance += ", ";
    const TChampImportExport* champ = ChampEmetteur(ASender);
    FMsgErreurCorrespondance += "\"" + (champ ? LibelleAvecCategories(champ->FNom) : std::string()) + "\"";
  }
  // Set for every code, so another kind of mapping error also makes `ValiderEtTransfererImport`
  // mark the rows.
  FErreursCorrespondance = true;
}

// `ANumeroTuple` is the row's index in the grid, from 0, as `ValiderTuple` passes it. The row has
// to be in the grid before this is called, or the report is lost.
void TViewImportSimulation::HandlerErreurImportSimulation(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                          const EExceptionImportExport* AExcept, int32_t ANumeroTuple) {
  const TChampImportExport* champ = ChampEmetteur(ASender);
  // Goes back from the real field to the source column it is mapped to, since cells are found by
  // column name.
  const std::string colonne = champ && FCorrespondance ? FCorrespondance->ChampSourceOf(champ) : std::string();
  auto ligne = [&](TypeSolutionErreurImportation ASolution, std::string AMessage) {
    SetInfosChamp("", ANumeroTuple, ASolution, std::move(AMessage));
  };
  // Without a column there is no cell to mark. The test is needed because an empty name would mark
  // the whole row instead.
  auto cellule = [&](TypeSolutionErreurImportation ASolution, std::string AMessage) {
    if (!colonne.empty()) SetInfosChamp(colonne, ANumeroTuple, ASolution, std::move(AMessage));
  };
  auto texte = [](const TChaineRessource& AModele, std::initializer_list<std::string_view> AArguments) {
    return TexteRessourceImport(AModele, AArguments);
  };
  switch (ACode) {
    case CodeChampObligatoireSansValeur: {
      // The field's name is turned into a path for the label lookup; with no view or no field the
      // label is looked up with an empty path.
      const std::string path = champ && FViewTable ? FViewTable->FTable->GetPathChampParNomRef(champ->FNom) : "";
      return ligne(SEI_PasDeSolution, texte(GMsgSimuChampObligatoireVide, {LibelleAvecCategories(path)}));
    }
    case CodeGroupeIncomplet: return cellule(SEI_ValeurDefaut, ChargerChaineRessource(GMsgSimuComposite));
    case CodeCorrespondanceIncomplete: return ligne(SEI_PasDeSolution, ChargerChaineRessource(GMsgSimuCorrespondance));
    // The one code whose exception is examined below; the others are settled in this switch.
    case CodeValeurRefuseeOuCorrigee: break;
    default: return ligne(SEI_PasDeSolution, ChargerChaineRessource(GMsgSimuNonRepertoriee));
  }
  const auto* refus = EnClasse<EExceptionImportStatut>(AExcept);
  // Also taken when there is no exception, since a dynamic cast of null gives null. Inside the
  // nested test the exception is known to exist, so its text can be read.
  if (!refus) {
    if (EnClasse<EWrappeurExceptionChampImportExport>(AExcept))
      return ligne(SEI_PasDeSolution,
                   ChargerChaineRessource(GMsgSimuNonRepertoriee) + SautDeLigneImport + AExcept->what());
    return ligne(SEI_PasDeSolution, AExcept ? AExcept->what() : "");
  }
  // The solution comes from the refusal itself. The tests below choose the wording and whether the
  // cell or the whole row is marked.
  const TypeSolutionErreurImportation solution = refus->FSolution;
  const std::string& valeur = refus->FValeur;
  // Lengths are counted in characters, not bytes: "Zoé" with a maximum of 2 reads 3 characters for
  // 2, although it takes 4 bytes in UTF-8.
  if (const auto* e = EnClasse<EExceptionImportExportChaineTropLongue>(refus))
    return cellule(solution,
                   texte(GMsgSimuTropLongue, {valeur, LongueurEnCaracteres(valeur), std::to_string(e->FLongueurMax)}));
  if (const auto* e = EnClasse<EExceptionImportExportChaineTropCourte>(refus))
    return cellule(solution,
                   texte(GMsgSimuTropCourte, {valeur, LongueurEnCaracteres(valeur), std::to_string(e->FLongueurMin)}));
  // Arguments fill the text in order, so the line break has to stay second, between the value and
  // the bounds.
  if (const auto* e = EnClasse<EExceptionImportExportHorsBornes>(refus))
    return cellule(solution, texte(GMsgSimuHorsBornes, {valeur, SautDeLigneImport, e->FValMin, e->FValMax}));
  // Marks the row rather than the cell, and uses the field's path directly for the label.
  if (EnClasse<EExceptionImportExportChaineObligatoireVide>(refus))
    return ligne(solution, texte(GMsgSimuChampObligatoireVide,
                                 {champ ? LibelleAvecCategories(champ->GetPath()) : std::string()}));
  if (EnClasse<EExceptionImportExportChaineVide>(refus))
    return cellule(solution, ChargerChaineRessource(GMsgSimuChaineVide));
  // The two examples are the same duration written in hours and minutes, then in decimal hours.
  // With a comma as decimal separator they read 1.15 and 1,25, both 75 minutes.
  if (EnClasse<EExceptionImportExportDureeIncorrecte>(refus))
    return cellule(solution,
                   texte(GMsgSimuDureeIncorrecte,
                         {valeur, SautDeLigneImport, ".", std::string(1, FormatsChampsDemarrage().SeparateurDecimal)}));
  // Shows the value before and after trimming, in quotes so that the spaces at the ends are
  // visible.
  if (EnClasse<EExceptionImportExportTrim>(refus))
    return cellule(solution, texte(GMsgSimuTrim, {SautDeLigneImport, valeur, SansBlancsAuxBords(valeur)}));
  // The enumeration, step, date, integer and real refusals already carry the grid's message.
  if (solution == SEI_PasDeSolution || solution == SEI_ImportImpossible) return ligne(solution, refus->what());
  // What remains can be corrected or replaced, so the rest of the row is still importable and only
  // the cell is marked.
  return cellule(solution, refus->what());
}

// ---- The stand-by table ------------------------------------------------------------------------------

TImportSimulation::TImportSimulation(TImport* AImportASimuler, TCorrespondanceImport* ACorrespondance)
    : FImportASimuler(AImportASimuler),
      FCorrespondance(ACorrespondance),
      FCorrespondanceSimu(Creer<TCorrespondanceImport>(true)) {}

TImportSimulation::~TImportSimulation() = default;

// Creates one text field per entry of the real mapping, named after the source column. Entries
// without a field are included, so the preview also shows the content of ignored columns.
void TImportSimulation::DeclarerChamps() {
  for (const TCorrespondanceImportExport::TypeEntree& entree : FCorrespondance->Entrees()) {
    auto* champ = Creer<TChampImportString>(entree.Nom, false);
    AjouterChamp(champ);
    FCorrespondanceSimu->Associer(entree.Nom, champ);
  }
}

int32_t TImportSimulation::LancerImportSimulation(TSourceImport* ASource, TViewImportSimulation* AViewSource,
                                                  const TypeHandlerImportExport& AHandlerErreur) {
  FOptions = ASource->GetOptionsFormat();
  FViewSimulation = AViewSource;
  return LancerImport(ASource, FCorrespondanceSimu.get(), AHandlerErreur);
}

// Adds one row to the grid and tries each of its texts on the real field. The result is true even
// for a refused row: problems are recorded in the grid and don't stop the preview.
bool TImportSimulation::ValiderTuple(int32_t, TCorrespondanceImport*, const TypeHandlerImportExport& AHandlerErreur) {
  TViewImportSimulation& vue = *FViewSimulation;
  const std::vector<TCorrespondanceImportExport::TypeEntree>& entrees = FCorrespondance->Entrees();
  const int32_t nombre = static_cast<int32_t>(entrees.size());
  // Done once per simulation, on the first row, after `InitSimulation` has dropped the former
  // order. If a name appears twice, `emplace` keeps the first position.
  if (!vue.FOrdreInfos) {
    vue.FOrdreInfos = std::make_unique<std::map<std::string, int32_t, TViewImportSimulation::TComparaisonNoms>>();
    for (int32_t i = 0; i < nombre; ++i) vue.FOrdreInfos->emplace(entrees[static_cast<size_t>(i)].Nom, i);
  }
  // The real fields serve for every row, so this precedes the first `SetFrom` of the new one.
  FImportASimuler->InitialiserChamps();
  // The row is added before any field is tried, because the handler looks it up by its index.
  vue.FListInfosVisualisation.push_back(std::make_unique<TInfosVisualisationLigne>(nombre));
  const int32_t rang = vue.GetNbLignes() - 1;
  TInfosVisualisationLigne& ligne = *vue.FListInfosVisualisation.back();
  for (int32_t i = 0; i < nombre; ++i) {
    const TCorrespondanceImportExport::TypeEntree& entree = entrees[static_cast<size_t>(i)];
    const auto* lu = static_cast<const TChampImportString*>(FCorrespondanceSimu->GetAssocie(entree.Nom));
    // Shifted by one because cell 0 belongs to the row.
    TypeInfosVisualisationCellule& cellule = ligne.FTableau[static_cast<size_t>(i) + 1];
    // The cell shows the text as read, before the real field trims, cuts or converts it.
    cellule.Valeur = lu ? lu->FVal : std::string();
    TChampImport* reel = FCorrespondance->GetAssocie(i);
    // An ignored column keeps its text in the grid but has nothing to check it.
    if (!reel) continue;
    try {
      // Each field has its own try block, so one refusal doesn't hide those of the columns after
      // it. The refusal class is caught before std::exception, which would otherwise take it too.
      reel->SetFrom(cellule.Valeur, FOptions, false);
    } catch (const EExceptionImportStatut& e) {
      if (AHandlerErreur) AHandlerErreur(CodeValeurRefuseeOuCorrigee, reel, &e, rang);
    } catch (const std::exception& e) {
      // Any other standard exception bypasses the handler and condemns the whole row with its own
      // text.
      ligne.FTableau[0].Solution = SEI_PasDeSolution;
      ligne.FTableau[0].StrMessage = e.what();
    }
  }
  // Runs once all the mapped fields of the row have been tried, since a check between fields needs
  // the values of the later columns too.
  for (const TCorrespondanceImportExport::TypeEntree& entree : entrees)
    if (entree.Champ) entree.Champ->VerificationDependances(AHandlerErreur, rang);
  return true;
}

// Transfers nothing to the real table. It only reports mapping errors, which concern the import as
// a whole and not one row.
void TImportSimulation::ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) {
  TViewImportSimulation& vue = *FViewSimulation;
  if (!vue.FErreursCorrespondance) return;
  // One missing field selects the singular text; any other count, zero included, selects the
  // plural. Two give: Les champs obligatoires "Nom", "Age" ne sont pas spécifiés.
  const std::string message = TexteRessourceImport(
      vue.FNbChampsObligatoiresManquants == 1 ? GMsgChampObligatoireNonSpecifie : GMsgChampsObligatoiresNonSpecifies,
      {vue.FMsgErreurCorrespondance});
  for (const std::unique_ptr<TInfosVisualisationLigne>& ligne : vue.FListInfosVisualisation) {
    // Replaces whatever state the row had. As `GetInfosChamp` prefers the row's state, each cell
    // then shows that the import is impossible, while the cells' own solutions stay stored
    // underneath.
    ligne->FTableau[0].Solution = SEI_ImportImpossible;
    ligne->FTableau[0].StrMessage = message;
  }
}

}  // namespace nv
