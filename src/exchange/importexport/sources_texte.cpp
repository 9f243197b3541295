/*
 * Turns delimited text into import tuples and export records into delimited text. For import, a
 * reader loads the whole stream and cuts it into lines; the text source skips the headings, splits
 * one line per tuple and gives its fields to the correspondence by position. The clipboard source
 * feeds the same path from a memory stream of its own. InitialiserSource has to come before the
 * tuples, because InitialiserCorrespondance moves the same reader. For export, encoded lines
 * gather in a buffer that goes to the stream in blocks, and TerminerCible sends the remainder.
 */
#include "exchange/importexport/sources_texte.h"

#include "app/flux_texte.h"
#include "core/encodage.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "exchange/importexport/lignes_delimitees.h"

namespace nv {

namespace {

const TChaineRessource& GMsgFinDesDonnees =
    DeclarerChaineRessource("ImportExport", "FinDesDonnees", "Import demandé après fin des données");
const TChaineRessource& GMsgTexteBinaire = DeclarerChaineRessource(
    "ImportExport", "TexteBinaire", "Le texte à importer contient des octets nuls (ligne %s) : ce n'est pas un texte.");
const TChaineRessource& GMsgLigneTropLongue =
    DeclarerChaineRessource("ImportExport", "LigneTropLongue", "La ligne %s du texte à importer dépasse %s octets.");

// A threshold, not a capacity: the buffer is flushed once it holds at least this many bytes, and a
// longer line leaves in a single write.
constexpr size_t TailleTamponEcriture = 1024;

// Built at the first call, so a reader can be installed even during another source file's static
// initialisation.
TLecteurPressePapiers& LecteurPressePapiers() {
  static TLecteurPressePapiers lecteur;
  return lecteur;
}

// The lines of a text; ETexteImportIllisible for a null character or a line too long.
std::vector<std::string> CouperEnLignes(const std::string& ATexte) {
  // For "a", CR, LF, "b": the CR at 1 closes "a", the LF is stepped over and debut becomes 3, then
  // the end at 4 closes "b". Two LFs in a row give an empty line.
  std::vector<std::string> lignes;
  size_t debut = 0;
  const size_t n = ATexte.size();
  auto ajouter = [&](size_t AFin) {
    // The length is tested when a line closes, and exactly 1048576 bytes still passes. Messages
    // count lines from 1, hence size() + 1.
    if (AFin - debut > static_cast<size_t>(LongueurMaxLigneTexte))
      throw ETexteImportIllisible(
          FormaterMessage(ChargerChaineRessource(GMsgLigneTropLongue),
                          {std::to_string(lignes.size() + 1), std::to_string(LongueurMaxLigneTexte)}));
    lignes.emplace_back(ATexte, debut, AFin - debut);
  };
  for (size_t i = 0; i < n; ++i) {
    const char c = ATexte[i];
    if (c == '\0')
      throw ETexteImportIllisible(
          FormaterMessage(ChargerChaineRessource(GMsgTexteBinaire), {std::to_string(lignes.size() + 1)}));
    if (c != '\r' && c != '\n') continue;
    ajouter(i);
    if (c == '\r' && i + 1 < n && ATexte[i + 1] == '\n') ++i;
    debut = i + 1;
  }
  if (debut < n) ajouter(n);
  return lignes;
}

}  // namespace

// ---- Reader ------------------------------------------------------------------------------------------

TTextStreamReader::TTextStreamReader(TStream* AStream, TEncodage* AEncodingSiPasBOM)
    : FStream(AStream), FDefaultEncoding(AEncodingSiPasBOM ? AEncodingSiPasBOM : EncodageDepuisPageDeCode(0)) {
  Rembobiner();
}

// The cursor alone cannot be reset: ReadLine moves each text out of FStrs, so a second pass has to
// read the stream again.
void TTextStreamReader::Rembobiner() {
  FStream->SetPosition(0);
  FStrs.clear();
  FChargees = false;
  FCurseur = 0;
}

void TTextStreamReader::Charger() {
  if (FChargees) return;
  std::string texte;
  flux_texte::LireContenu(*FStream, texte, FDefaultEncoding);
  FStrs = CouperEnLignes(texte);
  // Set last, so that a text refused by an exception is not taken for a loaded one.
  FChargees = true;
}

std::string TTextStreamReader::ReadLine() {
  Charger();
  if (FCurseur >= FStrs.size()) return {};
  return std::move(FStrs[FCurseur++]);
}

// Lines already handed out still count, because ReadLine empties their text but keeps their
// entries.
int32_t TTextStreamReader::GetNbLignes() {
  Charger();
  return static_cast<int32_t>(FStrs.size());
}

// ---- Text source -------------------------------------------------------------------------------------

TSourceImportTxt::TSourceImportTxt(TStream* AStream, char ASeparateurChamps, int32_t ANbLignesIgnorees,
                                   const TOptionsFormatImportExport* AOptionsFormat, TEncodage* AEncodingSiPasBOM)
    : FSeparateurChamps(ASeparateurChamps),
      FNbLignesIgnorees(ANbLignesIgnorees),
      FReader(std::make_unique<TTextStreamReader>(AStream, AEncodingSiPasBOM)) {
  FOptionsFormat = AOptionsFormat;
}

void TSourceImportTxt::SauterEntetes() {
  FReader->Rembobiner();
  // Asking for the count also loads the text, without which Eof answers false even for an empty
  // stream. With 5 headings to skip in a text of 3 lines, 3 are read and Eof becomes true.
  const int32_t lignes = FReader->GetNbLignes();
  for (int32_t i = 0; i < FNbLignesIgnorees && i < lignes; ++i) FReader->ReadLine();
}

void TSourceImportTxt::InitialiserSource() {
  TChampImportExport::SetLocaleMode(0);
  SauterEntetes();
  if (FProgression) {
    // The maximum includes the headings, as Position does: with 2 headings among 10 lines, the
    // first tuple brings the progress to 3 of 10.
    FProgression->SetValeurMax(static_cast<uint32_t>(FReader->GetNbLignes()));
    FProgression->SetValeur(0);
  }
  FCompteur = 0;
}

bool TSourceImportTxt::ProchainTupleImport() {
  // With FNombreTuple at 0, one tuple passes (0 < 0 is false), then the counter at 1 ends the run.
  if (FNombreTuple != -1 && FNombreTuple < FCompteur) return false;
  return !FReader->Eof();
}

void TSourceImportTxt::ImporterTuple(TCorrespondanceImport* ACorresp) {
  if (!ProchainTupleImport()) throw EExceptionImportExport(ChargerChaineRessource(GMsgFinDesDonnees));
  // The line is consumed before any field is given, so a tuple that fails is not read a second
  // time.
  DecouperLigneDelimitee(FReader->ReadLine(), FSeparateurChamps, FChamps);
  auto terminer = [this] {
    if (FProgression) FProgression->SetValeur(static_cast<uint32_t>(FReader->Position()));
    ++FCompteur;
  };
  try {
    const int32_t colonnes = ACorresp->NbChampsSources();
    for (int32_t i = 0; i < colonnes; ++i) {
      const size_t indice = static_cast<size_t>(i);
      const std::string& colonne = indice < FChampSource.size() ? FChampSource[indice] : FVide;
      ACorresp->NotifierDonneeImport(colonne, FOptionsFormat, indice < FChamps.size() ? FChamps[indice] : FVide);
    }
  } catch (...) {
    // A failed tuple also advances the progress and the counter, so a caller that catches the
    // exception can go on with the next line.
    terminer();
    throw;
  }
  terminer();
}

// Rewinds the reader and leaves it after the sample line. When no line follows the headings, the
// correspondence and FChampSource stay as they were; otherwise the caller's object is emptied and
// refilled, or a new one is handed back through the reference.
void TSourceImportTxt::InitialiserCorrespondance(TCorrespondanceImport*& ACorrespondance) {
  SauterEntetes();
  if (FReader->Eof()) return;
  const std::vector<std::string> champs = DecouperLigneDelimitee(FReader->ReadLine(), FSeparateurChamps);
  if (champs.empty()) return;
  if (ACorrespondance)
    ACorrespondance->Vider();
  else
    ACorrespondance = Creer<TCorrespondanceImport>(true);
  FChampSource.clear();
  for (size_t i = 0; i < champs.size(); ++i) {
    FChampSource.push_back(std::to_string(i + 1));
    ACorrespondance->Ajouter(FChampSource.back(), nullptr);
  }
}

// ---- Clipboard source --------------------------------------------------------------------------------

TLecteurPressePapiers DefinirLecteurPressePapiers(TLecteurPressePapiers ALecteur) {
  TLecteurPressePapiers precedent = std::move(LecteurPressePapiers());
  LecteurPressePapiers() = std::move(ALecteur);
  return precedent;
}

namespace {
// The text is converted to UTF-16 LE, matching code page 1200 that the constructor gives the
// reader. No installed reader, or an empty text, gives an empty stream and hence a source without
// lines.
UniqueObjet<TMemoryStream> MemoirePressePapiers() {
  UniqueObjet<TMemoryStream> memoire(Creer<TMemoryStream>());
  const std::string texte = LecteurPressePapiers() ? LecteurPressePapiers()() : std::string();
  if (!texte.empty()) {
    const std::string octets = Utf8VersOctetsUtf16LE(texte);
    memoire->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    memoire->SetPosition(0);
  }
  return memoire;
}
}  // namespace

TSourceImportClipboard::TSourceImportClipboard(char ASeparateurChamps, int32_t ANbLignesIgnorees,
                                               const TOptionsFormatImportExport* AOptionsFormat)
    : TSourceImportClipboard(MemoirePressePapiers(), ASeparateurChamps, ANbLignesIgnorees, AOptionsFormat) {}

// The base is initialised before FMemory, so get() is read while AMemoire still owns the stream;
// the move then changes the owner but not the address the reader keeps.
TSourceImportClipboard::TSourceImportClipboard(UniqueObjet<TMemoryStream> AMemoire, char ASeparateurChamps,
                                               int32_t ANbLignesIgnorees,
                                               const TOptionsFormatImportExport* AOptionsFormat)
    : TSourceImportTxt(AMemoire.get(), ASeparateurChamps, ANbLignesIgnorees, AOptionsFormat,
                       EncodageDepuisPageDeCode(1200)),
      FMemory(std::move(AMemoire)) {}

// ---- Text target -------------------------------------------------------------------------------------

TCibleExportTxt::TCibleExportTxt(TStream* AStream, TEncodage* AEncoding, char ASeparateurChamps,
                                 const TOptionsFormatImportExport* AOptionsFormat)
    : FSeparateurChamps(ASeparateurChamps),
      FOptionsFormat(AOptionsFormat),
      FStream(AStream),
      FEncoding(AEncoding ? AEncoding : EncodageDepuisPageDeCode(65001)) {
  // The byte-order mark waits in the buffer ahead of the first line, so it reaches the stream even
  // when no record is exported.
  FTampon = FEncoding->GetPreambule();
}

// Writes what is left, but a failure here stays silent; only a call to TerminerCible lets the
// caller learn of it. The stream must still exist at this point.
TCibleExportTxt::~TCibleExportTxt() {
  try {
    Vider();
  } catch (...) {
    // A target freed while an exception passes: the stream's own error was reported already.
  }
}

void TCibleExportTxt::Vider() {
  if (FTampon.empty()) return;
  FStream->WriteBuffer(FTampon.data(), static_cast<int64_t>(FTampon.size()));
  FTampon.clear();
}

void TCibleExportTxt::EcrireLigne(const std::vector<std::string>& AChamps) {
  // Each line is encoded whole before it joins the buffer, so a flush does not cut a character in
  // two.
  FTampon += FEncoding->GetBytes(EcrireLigneDelimitee(AChamps, FSeparateurChamps) + "\r\n");
  if (FTampon.size() >= TailleTamponEcriture) Vider();
}

void TCibleExportTxt::InitialiserCible(TCorrespondanceExport* ACorresp) {
  // Done even without headings, since ExporterTuple walks this same tree without preparing it.
  ACorresp->InitialiserArbre(FOptionsFormat);
  if (!FAvecEntete) return;
  std::vector<std::string> entetes;
  ACorresp->InitialiserParcoursArbre();
  TChampExport* champ = nullptr;
  std::string nom;
  while (ACorresp->GetNextNomColonne(champ, nom)) entetes.push_back(nom);
  ACorresp->FinaliserParcoursArbre();
  EcrireLigne(entetes);
}

void TCibleExportTxt::ExporterTuple(TCorrespondanceExport* ACorresp) {
  std::vector<std::string> valeurs;
  ACorresp->InitialiserParcoursArbre();
  TChampExport* champ = nullptr;
  std::string valeur;
  while (ACorresp->GetNextDonneeExport(FOptionsFormat, champ, valeur)) valeurs.push_back(std::move(valeur));
  ACorresp->FinaliserParcoursArbre();
  EcrireLigne(valeurs);
}

void TCibleExportTxt::TerminerCible() { Vider(); }

}  // namespace nv
