// The export filter of the STS-Web records: which individuals go under "INDIVIDUS" and which teachers of
// a service under "ENSEIGNANTS".
#include <vector>

#include "core/chaines.h"
#include "exchange/national/articles_import_export.h"
#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"

namespace nv {

namespace {

constexpr uint32_t AucuneReferenceFiltre = static_cast<uint32_t>(AucunArticle);

// A teacher's function: none, or one whose code is "ENS" or "FIJ"; the look-up's error kept.
bool FonctionDEnseignant(sts::TImportExport* AImportExport, uint32_t ANumeroFonction, IPtr<IErreurStatut>& AErreur) {
  if (ANumeroFonction == 0 || ANumeroFonction == AucuneReferenceFiltre) return true;
  if (!AImportExport) return false;
  const std::string code =
      MajusculesAscii(AImportExport->GetClePrimaireArticle(ANumeroFonction, TypeArticle::AR_FONCTION, &AErreur));
  return code == "ENS" || code == "FIJ";
}

// The record has children in the engine's table of that kind; false without the table.
bool ADesEnfants(TArticleImportExport& AArticle, TypeArticle AType) {
  TTableImportExport* table = AArticle.GetTableDeTypeArticle(AType);
  std::vector<TypeNumeroArticle> enfants;
  return table && table->GetListeArticleParNumeroParent(&AArticle, enfants) && !enfants.empty();
}

// An individual: of kind "EPP", a teacher's function, and with additional hours or, failing them, an
// allowance (when the engine has the additional hours' table).
bool IndividuAExporter(TArticleImportExport& AArticle, IPtr<IErreurStatut>& AErreur) {
  if (MajusculesAscii(AArticle.GetChampString(0)) != "EPP") return false;
  if (!FonctionDEnseignant(AArticle.ImportExport(), AArticle.GetChampCardinal(9), AErreur)) return false;
  if (!AArticle.GetTableDeTypeArticle(TypeArticle::AR_ARE)) return true;
  return ADesEnfants(AArticle, TypeArticle::AR_ARE) || (AArticle.GetTableDeTypeArticle(TypeArticle::AR_INDEMNITE) &&
                                                        ADesEnfants(AArticle, TypeArticle::AR_INDEMNITE));
}

// A teacher of a service: "LOCAL", or "EPP" whose individual has a teacher's function.
bool EnseignantAExporter(TArticleImportExport& AArticle, IPtr<IErreurStatut>& AErreur) {
  const std::string type = MajusculesAscii(AArticle.GetChampString(1));
  if (type == "LOCAL") return true;
  if (type != "EPP") return false;
  TTableImportExport* individus = AArticle.GetTableDeTypeArticle(TypeArticle::AR_INDIVIDU);
  const auto numero = static_cast<TypeNumeroArticle>(AArticle.GetChampCardinal(2));
  if (!individus || !individus->EstNumeroValide(numero)) return true;
  TArticle* individu = individus->AccederParNumero(numero, maTable);
  return !individu || FonctionDEnseignant(AArticle.ImportExport(), individu->GetChampCardinal(9), AErreur);
}

}  // namespace

bool TArticleImportExport::QueryAvantExport(IPtr<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // exact: the filters are those of the two classes themselves.
  if (&ClassType() == &TArticleIndividu::ClasseStatique()) return IndividuAExporter(*this, AErreur);
  if (&ClassType() == &TArticleEnseignant::ClasseStatique()) return EnseignantAExporter(*this, AErreur);
  return true;
}

}  // namespace nv
