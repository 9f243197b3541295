/*
 * Implements the tree of import and export fields: ownership, search by path, checks of mandatory
 * values and a walk over the leaves. A composite is linked to its sub-fields both ways, through
 * FSousChamps downwards and FPereComposite upwards; the checks follow these links and ask
 * ValeurEstRenseignee at the leaves. The formats in force are one state shared by all fields,
 * apart from the tree.
 */
#include "exchange/importexport/champs_import_export.h"

#include "core/chaines.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

const TChaineRessource& GMsgChampExportVide =
    DeclarerChaineRessource("ImportExport", "ChampExportVide", "*DEBUG* Champ d'export vide : \"%s\"");

// The function-local static is built at first use, so a call made while another file's statics are
// being initialised still finds it constructed.
TypeFormatsChamps& FormatsEnVigueur() {
  static TypeFormatsChamps formats;
  return formats;
}

}  // namespace

// The base class is initialised before FChampSource, so the message is formatted before the name
// is moved away.
EChampExportVide::EChampExportVide(std::string AChampSource)
    : EExceptionImportExport(FormaterMessage(ChargerChaineRessource(GMsgChampExportVide), {AChampSource})),
      FChampSource(std::move(AChampSource)) {}

int ComparerNomsChamps(std::string_view a, std::string_view b) {
  int resultat = 0;
  if (ComparerAsciiSansCasse(a, b, resultat)) return resultat;
  return ComparerChainesSelonLocale(a, b, TypeComparaisonLocale::IgnorerCasse);
}

bool EstFormatTexte(const TOptionsFormatImportExport* AFormat) {
  // A missing format counts as text.
  return !AFormat || AFormat->FTypeFormat == ieFormatString;
}

void TOptionsFormatImportExport::LireOptions(TProprietes*) {}
void TOptionsFormatImportExport::EcrireOptions(TProprietes*) {}

const TypeFormatsChamps& FormatsChamps() { return FormatsEnVigueur(); }

const TypeFormatsChamps& FormatsChampsDemarrage() {
  static const TypeFormatsChamps formats;
  return formats;
}

TypeFormatsChamps DefinirFormatsChamps(const TypeFormatsChamps& AFormats) {
  // Copied before the assignment, so that the caller can pass the result back later to restore the
  // former formats.
  TypeFormatsChamps precedents = FormatsEnVigueur();
  FormatsEnVigueur() = AFormats;
  return precedents;
}

// The argument is ignored: whatever its value, the formats return to the startup ones.
void TChampImportExport::SetLocaleMode(int32_t) { FormatsEnVigueur() = FormatsChampsDemarrage(); }

TChampImportExport::TChampImportExport(std::string ANom, bool AObligatoire)
    : FNom(std::move(ANom)), FEstObligatoire(AObligatoire) {}

TChampImportExport::~TChampImportExport() { DeleteTousLesSousChamps(); }

// A class that does not override this counts as filled, so its mandatory check passes.
bool TChampImportExport::ValeurEstRenseignee() { return true; }

void TChampImportExport::Initialiser(const TOptionsFormatImportExport* AFormat) {
  for (TChampImportExport* champ : FSousChamps) champ->Initialiser(AFormat);
}

void TChampImportExport::InitialiserValeur() {
  for (TChampImportExport* champ : FSousChamps) champ->InitialiserValeur();
}

bool TChampImportExport::AutoriseAssociationMultiple() { return false; }

std::string TChampImportExport::GetPath() const {
  return FPereComposite ? FPereComposite->GetPath() + "~" + FNom : FNom;
}

int32_t TChampImportExport::GetNbChamps() const {
  if (!EstComposite()) return 1;
  int32_t nombre = 0;
  for (const TChampImportExport* champ : FSousChamps) nombre += champ->GetNbChamps();
  return nombre;
}

bool TChampImportExport::AUnFilsDirectObligatoire() const {
  for (const TChampImportExport* champ : FSousChamps)
    if (champ->FEstObligatoire) return true;
  return false;
}

std::unique_ptr<TIterateurSousChamps> TChampImportExport::GetIterateur() const {
  return std::make_unique<TIterateurSousChamps>(FSousChamps);
}

// From here on the parent frees the sub-field on destruction; a field added to two parents would
// be freed twice.
void TChampImportExport::AddSousChamp(TChampImportExport* ASousChamp) {
  FSousChamps.push_back(ASousChamp);
  ASousChamp->FPereComposite = this;
}

void TChampImportExport::DeleteTousLesSousChamps() {
  TListeChampsImportExport sousChamps;
  // The member list is emptied before the first Free, so code running during the deletions finds
  // no dangling pointer in it.
  sousChamps.swap(FSousChamps);
  for (TChampImportExport* champ : sousChamps) champ->Free();
}

// Cuts the links without freeing, so the sub-fields need another owner afterwards.
void TChampImportExport::DetacherSousChamp() {
  for (TChampImportExport* champ : FSousChamps) champ->FPereComposite = nullptr;
  FSousChamps.clear();
}

namespace {

// The parts of a path: cut at every "~" and blank.
std::vector<std::string_view> PartiesDuChemin(std::string_view AChemin) {
  std::vector<std::string_view> parties;
  size_t debut = 0;
  // Going one step past the end closes the last part. Empty parts are dropped: "A~~B C" gives A, B
  // and C. The views point into AChemin, which must outlive them.
  for (size_t i = 0; i <= AChemin.size(); ++i) {
    if (i == AChemin.size() || AChemin[i] == '~' || AChemin[i] == ' ') {
      if (i > debut) parties.push_back(AChemin.substr(debut, i - debut));
      debut = i + 1;
    }
  }
  return parties;
}

// Goes down one level per part without stopping at the first match: the last match wins, and a
// branch that lacks the remaining parts leaves an earlier find in place. AIndice must be within
// AParties.
TChampImportExport* ChercherParParties(const TListeChampsImportExport& ASousChamps,
                                       const std::vector<std::string_view>& AParties, size_t AIndice) {
  TChampImportExport* trouve = nullptr;
  for (TChampImportExport* champ : ASousChamps) {
    if (!MemesNomsChamps(champ->FNom, AParties[AIndice])) continue;
    if (AIndice + 1 == AParties.size())
      trouve = champ;
    else if (TChampImportExport* descendant = ChercherParParties(champ->FSousChamps, AParties, AIndice + 1))
      trouve = descendant;
  }
  return trouve;
}

}  // namespace

TChampImportExport* TChampImportExport::GetSousChamp(std::string_view ASousNoms) {
  if (ASousNoms.empty()) return this;
  const std::vector<std::string_view> parties = PartiesDuChemin(ASousNoms);
  if (parties.empty()) return nullptr;
  return ChercherParParties(FSousChamps, parties, 0);
}

bool TChampImportExport::EstEffectivementObligatoire() const {
  // Only the direct parent is consulted: a mandatory leaf under a mandatory parent qualifies even
  // when the grandparent is optional.
  return !EstComposite() && FEstObligatoire && (!FPereComposite || FPereComposite->FEstObligatoire);
}

// A leaf fails only when it is mandatory and the predicate rejects it. An optional composite at
// the top of the tree passes outright. Any other composite needs all its sub-fields to pass if one
// of them is mandatory, otherwise at least one filled: with optional A and B, filling B is enough,
// and leaving both empty fails.
bool TChampImportExport::VerifierObligation(TChampImportExport* AChamp,
                                            const std::function<bool(TChampImportExport*)>& APredicat,
                                            const TypeHandlerImportExport* AHandlerErreur, int32_t ANumTuple) {
  auto echec = [&] {
    if (AHandlerErreur && *AHandlerErreur)
      (*AHandlerErreur)(CodeChampObligatoireSansValeur, AChamp, nullptr, ANumTuple);
    return false;
  };
  if (!AChamp->EstComposite()) return !AChamp->FEstObligatoire || APredicat(AChamp) ? true : echec();
  if (!AChamp->FEstObligatoire && !AChamp->FPereComposite) return true;
  if (AChamp->AUnFilsDirectObligatoire()) {
    // The null handler keeps nested failures silent, so the handler is called once, for the field
    // the check started from.
    for (TChampImportExport* sousChamp : AChamp->FSousChamps)
      if (!VerifierObligation(sousChamp, APredicat, nullptr, ANumTuple)) return echec();
    return true;
  }
  for (TChampImportExport* sousChamp : AChamp->FSousChamps) {
    // A leaf goes straight to the predicate here, because VerifierObligation would accept an
    // optional leaf even when it is empty.
    const bool renseigne =
        sousChamp->EstComposite() ? VerifierObligation(sousChamp, APredicat, nullptr, ANumTuple) : APredicat(sousChamp);
    if (renseigne) return true;
  }
  return echec();
}

namespace {
bool Renseigne(TChampImportExport* AChamp) { return AChamp->ValeurEstRenseignee(); }
}  // namespace

bool TChampImportExport::ObligationsValeursValidees(const TypeHandlerImportExport& AHandlerErreur) {
  return VerifierObligation(this, &Renseigne, &AHandlerErreur, 0);
}

bool TChampImportExport::VerificationDependances(const TypeHandlerImportExport& AHandlerErreur, int32_t ANumTuple) {
  if (EstComposite() || !FPereComposite) return true;
  TChampImportExport* pere = FPereComposite;
  if (pere->FEstObligatoire && pere->AUnFilsDirectObligatoire()) return true;
  if (!pere->FEstObligatoire && !ValeurEstRenseignee()) return true;
  // Climbs as long as the next parent is optional. For a leaf under optional P, under optional G,
  // under mandatory R, groupe moves from P to G and stops there.
  TChampImportExport* groupe = pere;
  while (groupe->FPereComposite && !groupe->FPereComposite->FEstObligatoire) groupe = groupe->FPereComposite;
  auto signaler = [&](TypeCodeValidationImportExport ACode) {
    if (AHandlerErreur) AHandlerErreur(ACode, this, nullptr, ANumTuple);
    return false;
  };
  if (!groupe->FEstObligatoire) {
    // Within an optional group only the mandatory direct sub-fields are checked; an empty optional
    // one does not make the group incomplete.
    for (TChampImportExport* sousChamp : groupe->FSousChamps)
      if (sousChamp->FEstObligatoire && !VerifierObligation(sousChamp, &Renseigne, nullptr, ANumTuple))
        return signaler(CodeGroupeIncomplet);
    return true;
  }
  // groupe is still the direct parent here, since the climb only moves to optional ones. It is
  // mandatory without a mandatory direct sub-field, so one filled sub-field satisfies it.
  const bool renseigne = groupe->EstComposite() ? VerifierObligation(groupe, &Renseigne, nullptr, ANumTuple)
                                                : groupe->ValeurEstRenseignee();
  if (renseigne) return true;
  return signaler(groupe == pere && !groupe->FPereComposite ? CodeChampObligatoireSansValeur : CodeGroupeIncomplet);
}

void TChampImport::SetFrom(const std::string&, const TOptionsFormatImportExport*, bool) {}

TChampExport::TChampExport(std::string ANom, std::string ANomColonne, bool AObligatoire)
    : TChampImportExport(std::move(ANom), AObligatoire), FNomColonne(std::move(ANomColonne)) {}

void TChampExport::GetAs(std::string&, const TOptionsFormatImportExport*) {}

std::string TChampExport::GetNomColonne() { return FNomColonne; }

// Walks the leaves depth first, handing over to a nested iterator for each composite: sub-fields
// A, B (B1, B2) and C give A, B1, B2, C. A composite that yields no leaf is skipped. After the end
// GetCurrent returns null.
bool TIterateurSousChamps::MoveNext() {
  if (FIterComposite) {
    if (FIterComposite->MoveNext()) return true;
    FIterComposite.reset();
  }
  while (++FIdxCourant < static_cast<int32_t>(FSousChamps.size())) {
    TChampImportExport* champ = FSousChamps[static_cast<size_t>(FIdxCourant)];
    if (!champ->EstComposite()) return true;
    FIterComposite = champ->GetIterateur();
    if (FIterComposite->MoveNext()) return true;
    FIterComposite.reset();
  }
  return false;
}

TChampImportExport* TIterateurSousChamps::GetCurrent() const {
  if (FIterComposite) return FIterComposite->GetCurrent();
  if (FIdxCourant < 0 || FIdxCourant >= static_cast<int32_t>(FSousChamps.size())) return nullptr;
  return FSousChamps[static_cast<size_t>(FIdxCourant)];
}

}  // namespace nv
