/*
 * Runs imports and exports record by record and keeps the link between columns and fields that
 * both need. In an import, the source receives the correspondence, whose `NotifierDonneeImport`
 * passes a column's text to its field; the mandatory values and the table's own check then decide
 * whether the record counts, and one last step validates and transfers the whole. In an export,
 * the chosen fields hang under a root field and one shared iterator yields them in turn. An
 * EExceptionImportExport raised while a record is handled costs that record only; other exceptions
 * end the run after the closing calls.
 */
#include "exchange/importexport/import_export.h"

#include <algorithm>

#include "app/proprietes.h"

namespace nv {

// ---- Correspondences ---------------------------------------------------------------------------------

int32_t TCorrespondanceImportExport::NbChampsAssocies() const {
  // Columns without a field stay in the list with a null pointer and are not counted; a field fed
  // by two columns counts twice.
  return static_cast<int32_t>(
      std::count_if(FListe.begin(), FListe.end(), [](const TypeEntree& AEntree) { return AEntree.Champ != nullptr; }));
}

std::string TCorrespondanceImportExport::GetChampSource(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= NbChampsSources()) return {};
  return FListe[static_cast<size_t>(AIndex)].Nom;
}

int32_t TCorrespondanceImportExport::IndexDuChamp(const TChampImportExport* AChamp) const {
  if (!AChamp) return -1;
  // Compares pointers, not names, and gives the first position when several columns feed the same
  // field.
  for (size_t i = 0; i < FListe.size(); ++i)
    if (FListe[i].Champ == AChamp) return static_cast<int32_t>(i);
  return -1;
}

std::string TCorrespondanceImportExport::ChampSourceOf(const TChampImportExport* AChamp) const {
  return GetChampSource(IndexDuChamp(AChamp));
}

// True when the field or a descendant at any depth is associated. AChamp must not be null here,
// although `IndexDuChamp` accepts null.
bool TCorrespondanceImportExport::ConcerneChamp(const TChampImportExport* AChamp) const {
  if (IndexDuChamp(AChamp) >= 0) return true;
  for (const TChampImportExport* sousChamp : AChamp->FSousChamps)
    if (ConcerneChamp(sousChamp)) return true;
  return false;
}

bool TCorrespondanceImportExport::RequiertChamp(const TChampImportExport* AChamp) const {
  const TChampImportExport* pere = AChamp->FPereComposite;
  // A mandatory field inside a composite is required only if the composite is. For an optional
  // top-level composite with mandatory A and optional B, nothing is required until a column feeds
  // one of them; once B is associated, A becomes required.
  if (AChamp->FEstObligatoire) return !pere || RequiertChamp(pere);
  if (AChamp->EstComposite()) {
    if (ConcerneChamp(AChamp)) return true;
    if (!pere) return false;
    // An untouched optional composite is required only under a mandatory parent of which nothing
    // is associated yet.
    return pere->FEstObligatoire && !ConcerneChamp(pere);
  }
  if (!pere) return false;
  // When a required parent has no mandatory direct child, each of its optional simple children is
  // a candidate to fill it, so all of them count as required.
  return RequiertChamp(pere) && !pere->AUnFilsDirectObligatoire();
}

bool TCorrespondanceImportExport::ChampEstManquant(const TChampImportExport* AChamp) const {
  const TChampImportExport* pere = AChamp->FPereComposite;
  // For such a parent one associated descendant is enough. With optional X and Y under a mandatory
  // parent, both are missing at first; associating X leaves Y required but no longer missing.
  if (pere && RequiertChamp(pere) && !pere->AUnFilsDirectObligatoire())
    return RequiertChamp(AChamp) && !ConcerneChamp(pere);
  return RequiertChamp(AChamp) && !ConcerneChamp(AChamp);
}

void TCorrespondanceImportExport::Sauvegarder(TProprietes* AProprietes) const {
  // Unassociated columns are written too, with an empty field name, so the tree keeps the list of
  // columns.
  for (const TypeEntree& entree : FListe)
    AProprietes->Affecter(entree.Nom,
                          TProprietes::TypeValeurProp::DepuisString(entree.Champ ? entree.Champ->FNom : std::string()));
}

int32_t TCorrespondanceImport::Chercher(std::string_view AChampSource) const {
  // The binary search relies on FListe being sorted by `ComparerNomsChamps`; each insertion below
  // goes where this search says, to keep that order.
  int32_t bas = 0, haut = NbChampsSources() - 1;
  while (bas <= haut) {
    const int32_t milieu = (bas + haut) / 2;
    const int c = ComparerNomsChamps(FListe[static_cast<size_t>(milieu)].Nom, AChampSource);
    if (c == 0) return milieu;
    if (c < 0)
      bas = milieu + 1;
    else
      haut = milieu - 1;
  }
  // A miss encodes the insertion point, shifted by one so that position 0 still gives a negative
  // result. Looking for B in A, C, E ends with bas = 1 and returns -2; the callers get 1 back from
  // -position - 1. An empty list gives -1, hence position 0.
  return -(bas + 1);
}

void TCorrespondanceImport::Ajouter(std::string_view AChampSource, TChampImport* AChamp) {
  const int32_t position = Chercher(AChampSource);
  if (position >= 0) throw EListError(MsgDoublonsNonAutorises);
  FListe.insert(FListe.begin() + (-position - 1), TypeEntree{std::string(AChampSource), AChamp});
}

void TCorrespondanceImport::Associer(std::string_view AChampSource, TChampImport* AChamp) {
  // A field that accepts one column only is first taken from its former column, which stays in the
  // list without a field. Clearing the pointer moves no entry, so the search that follows is
  // unaffected.
  if (AChamp && !AChamp->AutoriseAssociationMultiple()) {
    const int32_t ancien = IndexDuChamp(AChamp);
    if (ancien >= 0) FListe[static_cast<size_t>(ancien)].Champ = nullptr;
  }
  const int32_t position = Chercher(AChampSource);
  // A known column has its field replaced, and a null AChamp dissociates it; an unknown column is
  // added, even with a null field.
  if (position >= 0)
    FListe[static_cast<size_t>(position)].Champ = AChamp;
  else
    FListe.insert(FListe.begin() + (-position - 1), TypeEntree{std::string(AChampSource), AChamp});
}

TChampImport* TCorrespondanceImport::GetAssocie(std::string_view AChampSource) const {
  const int32_t position = Chercher(AChampSource);
  return position >= 0 ? GetAssocie(position) : nullptr;
}

TChampImport* TCorrespondanceImport::GetAssocie(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= NbChampsSources()) return nullptr;
  // Only import fields are associated here (Associer takes a TChampImport).
  return static_cast<TChampImport*>(FListe[static_cast<size_t>(AIndex)].Champ);
}

void TCorrespondanceImport::ChangerChampSource(std::string_view AOldChampSource, std::string_view ANewChampSource) {
  const int32_t ancien = Chercher(AOldChampSource);
  if (ancien < 0) return;
  TChampImport* champ = GetAssocie(ancien);
  // Checked before the removal, so a refused name leaves the list as it was. A new name that
  // compares equal to the old one is let through, because the search would find the entry being
  // renamed.
  if (ComparerNomsChamps(AOldChampSource, ANewChampSource) != 0 && Chercher(ANewChampSource) >= 0)
    throw EListError(MsgDoublonsNonAutorises);
  // Removed and inserted again rather than renamed in place, which could break the sort order. The
  // field was read beforehand because the index is no longer valid after this.
  FListe.erase(FListe.begin() + ancien);
  Ajouter(ANewChampSource, champ);
}

bool TCorrespondanceImport::NotifierDonneeImport(std::string_view AChampSource,
                                                 const TOptionsFormatImportExport* AFormat, const std::string& AData) {
  const int32_t position = Chercher(AChampSource);
  return position >= 0 && NotifierDonneeImport(position, AFormat, AData);
}

bool TCorrespondanceImport::NotifierDonneeImport(int32_t AIndex, const TOptionsFormatImportExport* AFormat,
                                                 const std::string& AData) {
  TChampImport* champ = GetAssocie(AIndex);
  // A column without a field is ignored: false means that nothing was stored, not that the value
  // was refused.
  if (!champ) return false;
  try {
    champ->SetFrom(AData, AFormat, FAutoCorrection);
  } catch (const EExceptionImportExport&) {
    // Import errors pass unchanged; the handler below wraps the others to add the name of the
    // column.
    throw;
  } catch (const std::exception& e) {
    throw EWrappeurExceptionChampImportExport(GetChampSource(AIndex), e);
  }
  return true;
}

TCorrespondanceExport::TCorrespondanceExport(std::string ANomRacine)
    : FChampRacine(Creer<TChampExport>(std::move(ANomRacine), true)) {}

TCorrespondanceExport::~TCorrespondanceExport() {
  // The iterator came from the root field, so it goes first. The chosen fields are then detached,
  // so that freeing the root does not reach them.
  FIterArbre.reset();
  FChampRacine->DetacherSousChamp();
  FChampRacine->Free();
}

void TCorrespondanceExport::AjouterChampAExporter(TChampImportExport* AChamp) {
  // Adding a field already chosen moves it to the end instead of doubling it: A, B, C becomes B,
  // C, A. This list keeps the order of choice and is not sorted.
  SupprimerChampAExporter(AChamp);
  FListe.push_back(TypeEntree{AChamp->FNom, AChamp});
}

void TCorrespondanceExport::SupprimerChampAExporter(TChampImportExport* AChamp) {
  const int32_t position = IndexDuChamp(AChamp);
  if (position >= 0) FListe.erase(FListe.begin() + position);
}

int32_t TCorrespondanceExport::NbChampsExport() const {
  int32_t nombre = 0;
  // No null test, because `AjouterChampAExporter` stores no entry without a field.
  for (const TypeEntree& entree : FListe) nombre += entree.Champ->GetNbChamps();
  return nombre;
}

void TCorrespondanceExport::InitialiserArbre(const TOptionsFormatImportExport* AFormat) {
  // Detached first, so that a second call rebuilds the tree from the list instead of hanging the
  // same fields twice.
  FChampRacine->DetacherSousChamp();
  for (const TypeEntree& entree : FListe) FChampRacine->AddSousChamp(entree.Champ);
  FChampRacine->Initialiser(AFormat);
}

void TCorrespondanceExport::InitialiserParcoursArbre() { FIterArbre = FChampRacine->GetIterateur(); }

void TCorrespondanceExport::FinaliserParcoursArbre() { FIterArbre.reset(); }

TChampExport* TCorrespondanceExport::Avancer() {
  // Starts a pass when none is under way. The iterator is kept after the last field, so the next
  // record needs `InitialiserParcoursArbre` or `FinaliserParcoursArbre` before it.
  if (!FIterArbre) InitialiserParcoursArbre();
  if (!FIterArbre->MoveNext()) return nullptr;
  TChampImportExport* champ = FIterArbre->GetCurrent();
  if (!champ->InheritsFrom(TChampExport::ClasseStatique())) throw EChampExportVide(std::string());
  return static_cast<TChampExport*>(champ);
}

bool TCorrespondanceExport::GetNextNomColonne(TChampExport*& AChamp, std::string& ANomColonne) {
  // Headings and data advance the same iterator: mixing the two calls within one pass would make
  // each skip the fields the other took.
  AChamp = Avancer();
  if (!AChamp) return false;
  ANomColonne = AChamp->GetNomColonne();
  return true;
}

bool TCorrespondanceExport::GetNextDonneeExport(const TOptionsFormatImportExport* AFormat, TChampExport*& AChamp,
                                                std::string& AData) {
  AChamp = Avancer();
  if (!AChamp) return false;
  try {
    AChamp->GetAs(AData, AFormat);
  } catch (const EExceptionImportExport&) {
    throw;
  } catch (const std::exception& e) {
    throw EWrappeurExceptionChampImportExport(AChamp->FNom, e);
  }
  return true;
}

// ---- Sources and targets -----------------------------------------------------------------------------

void TSourceImport::TerminerSource() {}

const TOptionsFormatImportExport* TSourceImport::GetOptionsFormat() { return FOptionsFormat; }

std::string TSourceImport::GetChampSource(int32_t AIndex) {
  if (AIndex < 0 || AIndex >= GetNbChampsSources()) return {};
  return FChampSource[static_cast<size_t>(AIndex)];
}

int32_t TSourceImport::GetNbChampsSources() { return static_cast<int32_t>(FChampSource.size()); }

// Creates the correspondence when the caller has none, otherwise drops its associations. The
// entries end up sorted by name, so an index in it need not be the column's index in FChampSource.
void TSourceImportChampsNommes::InitialiserCorrespondance(TCorrespondanceImport*& ACorrespondance) {
  if (!ACorrespondance)
    ACorrespondance = Creer<TCorrespondanceImport>(true);
  else
    ACorrespondance->Vider();
  // `Associer` rather than `Ajouter`: a repeated column name then keeps a single entry instead of
  // raising an error.
  for (const std::string& nom : FChampSource) ACorrespondance->Associer(nom, nullptr);
}

void TCibleExport::TerminerCible() {}

// ---- Tables ------------------------------------------------------------------------------------------

TImportExport::~TImportExport() {
  // The table owns its fields, so correspondences must not use them after this.
  for (TChampImportExport* champ : FChamps) champ->Free();
}

bool TImportExport::ValiderCorrespondance(TCorrespondanceImport* ACorresp,
                                          const TypeHandlerImportExport& AHandlerErreur) {
  auto associe = [ACorresp](TChampImportExport* AChamp) { return ACorresp->IndexDuChamp(AChamp) >= 0; };
  bool valide = true;
  for (TChampImportExport* champ : FChamps) {
    if (TChampImportExport::VerifierObligation(champ, associe, &AHandlerErreur, 0)) continue;
    valide = false;
    // Without a handler the first failure settles the answer; with one, the loop goes on so that
    // all the failures are reported.
    if (!AHandlerErreur) return false;
  }
  // Can be false only with a handler present, given the early return above. This closing call sums
  // up the failures, with 0 because no record is concerned.
  if (!valide) AHandlerErreur(CodeCorrespondanceIncomplete, ACorresp, nullptr, 0);
  return valide;
}

int32_t TImportExport::AjouterChamp(TChampImportExport* AChamp) {
  const auto trouve = std::find(FChamps.begin(), FChamps.end(), AChamp);
  // Adding a field again returns its first index. A second entry would make the destructor free it
  // twice.
  if (trouve != FChamps.end()) return static_cast<int32_t>(trouve - FChamps.begin());
  FChamps.push_back(AChamp);
  return static_cast<int32_t>(FChamps.size()) - 1;
}

TChampImportExport* TImportExport::GetChamp(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= GetNbChamps()) return nullptr;
  return FChamps[static_cast<size_t>(AIndex)];
}

int32_t TImportExport::GetNbChampsEtSousChamps() const {
  int32_t nombre = 0;
  for (const TChampImportExport* champ : FChamps) nombre += champ->GetNbChamps();
  return nombre;
}

void TImportExport::InitialiserChamps() {
  for (TChampImportExport* champ : FChamps) champ->InitialiserValeur();
}

namespace {
TChampImportExport* ChercherSimpleParNom(const TListeChampsImportExport& AChamps, std::string_view ANom) {
  for (TChampImportExport* champ : AChamps) {
    // Searches depth first and never returns a composite, even when its name matches. When two
    // composites hold a simple field of the same name, the first in order wins.
    if (champ->EstComposite()) {
      if (TChampImportExport* trouve = ChercherSimpleParNom(champ->FSousChamps, ANom)) return trouve;
    } else if (MemesNomsChamps(champ->FNom, ANom)) {
      return champ;
    }
  }
  return nullptr;
}
}  // namespace

TChampImportExport* TImportExport::ChercherChampParNom(std::string_view ANom) const {
  return ChercherSimpleParNom(FChamps, ANom);
}

std::string TImportExport::GetPathChampParNomRef(std::string_view ANom) const {
  const TChampImportExport* champ = ChercherChampParNom(ANom);
  return champ ? champ->GetPath() : std::string();
}

TChampImportExport* TImportExport::ChercherChampParPath(std::string_view APath) const {
  // Splits at the first tilde: "A~B~C" gives "A" and "B~C", and a path without a tilde leaves the
  // rest empty.
  const size_t tilde = APath.find('~');
  const std::string_view tete = APath.substr(0, tilde);
  const std::string_view reste = tilde == std::string_view::npos ? std::string_view() : APath.substr(tilde + 1);
  for (TChampImportExport* champ : FChamps)
    if (MemesNomsChamps(champ->FNom, tete)) return champ->GetSousChamp(reste);
  return nullptr;
}

void TImportExport::ChargerCorrespondance(TCorrespondanceImport* ACorresp, const TProprietes* AProprietes) const {
  ACorresp->Vider();
  for (int i = 0; i < AProprietes->NbProprietes(); ++i) {
    std::string nom;
    TProprietes::TypeValeurProp valeur;
    AProprietes->GetPropNumero(i, nom, valeur);
    // Only text values describe a column; nested nodes and other types are passed over.
    if (valeur.TypeProp != TProprietes::tvString) continue;
    TChampImportExport* champ = ChercherChampParNom(valeur.VString);
    // An unknown name, or a field that is not an import field, still records the column, without a
    // field. If two columns name the same single-column field, the later one takes it.
    ACorresp->Associer(nom, champ && champ->InheritsFrom(TChampImport::ClasseStatique())
                                ? static_cast<TChampImport*>(champ)
                                : nullptr);
  }
}

// ---- Import ------------------------------------------------------------------------------------------

void TImport::TerminerImport() {}

// Refuses nothing by default: acceptance then rests on the reading and the mandatory values alone.
bool TImport::ValiderTuple(int32_t, TCorrespondanceImport*, const TypeHandlerImportExport&) { return true; }

void TImport::PreparerImport(const TOptionsFormatImportExport*) {}

bool TImport::ValiderChampsObligatoires(const TypeHandlerImportExport& AHandlerErreur, int32_t) {
  bool valide = true;
  for (TChampImportExport* champ : FChamps) {
    if (champ->ObligationsValeursValidees(AHandlerErreur)) continue;
    valide = false;
    // With a handler the remaining fields are checked too, so that one pass reports everything
    // wrong with the record.
    if (!AHandlerErreur) break;
  }
  return valide;
}

int32_t TImport::LancerImport(TSourceImport* ASource, TCorrespondanceImport* ACorresp,
                              const TypeHandlerImportExport& AHandlerErreur) {
  FNbLigneIgnoree = 0;
  // Outside the try block: if this throws, neither closing call is made.
  DebuterImport(ACorresp);
  bool sourceInitialisee = false;
  auto terminer = [&] {
    // The source is closed only if its opening succeeded, whereas `TerminerImport` answers
    // `DebuterImport` in either case.
    if (sourceInitialisee) ASource->TerminerSource();
    TerminerImport();
  };
  int32_t numero = 0, acceptes = 0;
  try {
    ASource->InitialiserSource();
    sourceInitialisee = true;
    while (ASource->ProchainTupleImport()) {
      // Counts each record read, refused ones included, so the handler receives its position from
      // 1. With five records of which two are refused, numero ends at 5 and acceptes at 3.
      ++numero;
      // Without this reset, a field whose column brings nothing for this record would keep the
      // value of the previous one.
      InitialiserChamps();
      try {
        ASource->ImporterTuple(ACorresp);
      } catch (const EExceptionImportExport& e) {
        if (AHandlerErreur) AHandlerErreur(CodeTupleIllisible, this, &e, numero);
        continue;
      }
      if (!ValiderChampsObligatoires(AHandlerErreur, numero)) {
        if (AHandlerErreur) AHandlerErreur(CodeTupleSansValeurObligatoire, ASource, nullptr, numero);
        continue;
      }
      bool accepte = false;
      try {
        accepte = ValiderTuple(numero, ACorresp, AHandlerErreur);
      } catch (const EExceptionImportExport& e) {
        // A line the table refuses with its reason: reported once, with the reason.
        if (AHandlerErreur) AHandlerErreur(CodeTupleRefuse, this, &e, numero);
        continue;
      }
      if (accepte)
        ++acceptes;
      else if (AHandlerErreur)
        AHandlerErreur(CodeTupleRefuse, ASource, nullptr, numero);
    }
    // Runs once after the last record, even if none was accepted. An exception here ends the run
    // whatever its type, since the per-record handlers no longer apply.
    ValiderEtTransfererImport(ACorresp, AHandlerErreur);
  } catch (...) {
    terminer();
    throw;
  }
  terminer();
  return acceptes;
}

TChampImport* TImport::GetChampParPath(std::string_view APath) const {
  TChampImportExport* champ = ChercherChampParPath(APath);
  return champ && champ->InheritsFrom(TChampImport::ClasseStatique()) ? static_cast<TChampImport*>(champ) : nullptr;
}

// ---- Export ------------------------------------------------------------------------------------------

void TExport::TerminerExport() {}

std::vector<std::string> TExport::ChampsANePasSelectionnerAutomatiquement() { return {}; }

int32_t TExport::LancerExport(TCibleExport* ACible, TCorrespondanceExport* ACorresp,
                              const TypeHandlerImportExport& AHandlerErreur, IPtr<IProgression> AProgression) {
  FProgression = std::move(AProgression);
  DebuterExport(ACible);
  bool cibleInitialisee = false;
  auto terminer = [&] {
    if (cibleInitialisee) ACible->TerminerCible();
    TerminerExport();
  };
  int32_t ligne = 0, ecrites = 0;
  try {
    ACible->InitialiserCible(ACorresp);
    cibleInitialisee = true;
    while (ChargerProchainTuple(ACible, ACorresp)) {
      // The record is loaded before the limit is tested: with a limit of 2, a third is loaded and
      // then dropped. -1 means no limit, and 0 writes nothing.
      if (FNombreTuple != -1 && ligne >= FNombreTuple) break;
      if (FProgression) FProgression->SetValeur(static_cast<uint32_t>(FCptData));
      // Counts attempts, so a failed line uses up the limit: with a limit of 10 and 3 failures, 7
      // is returned.
      ++ligne;
      try {
        ACible->ExporterTuple(ACorresp);
        ++ecrites;
      } catch (const EExceptionImportExport& e) {
        if (AHandlerErreur) AHandlerErreur(CodeLigneNonEcrite, this, &e, ligne);
      }
    }
  } catch (...) {
    // Closes the target, if it was opened, and the export before the exception goes on to the
    // caller.
    terminer();
    throw;
  }
  terminer();
  return ecrites;
}

TChampExport* TExport::GetChampParPath(std::string_view APath) const {
  TChampImportExport* champ = ChercherChampParPath(APath);
  // The type is checked before the cast; a field of another kind gives null, like an unknown path.
  return champ && champ->InheritsFrom(TChampExport::ClasseStatique()) ? static_cast<TChampExport*>(champ) : nullptr;
}

}  // namespace nv
