/*
 * Turns the typed values of export fields into text. The target's format picks the written form:
 * `FDureeEnDecimal` for durations, `FOptionListe` and `FSeparateurListe` for lists. A format other
 * than text leaves the caller's `AVal` untouched.
 */
#include "exchange/importexport/champs_types_export.h"

#include "exchange/importexport/champs_types_import.h"

namespace nv {

void TChampExportString::GetAs(std::string& AVal, const TOptionsFormatImportExport* AFormat) {
  if (EstFormatTexte(AFormat)) AVal = FVal;
}

void TChampExportDuree::GetAs(std::string& AVal, const TOptionsFormatImportExport* AFormat) {
  if (!EstFormatTexte(AFormat)) return;
  if (AFormat && AFormat->FDureeEnDecimal) {
    std::string texte = TFormateurDureeEnNombreDecimalDHeures().DureeEnChaine(FVal);
    for (char& c : texte)
      if (c == ',' || c == '.') c = FormatsChamps().SeparateurDecimal;
    AVal = texte;
  } else {
    AVal = DureeEnHeuresPointMinutes(FVal);
  }
}

void TChampExportListe::GetAs(std::string& AVal, const TOptionsFormatImportExport* AFormat) {
  if (!EstFormatTexte(AFormat)) return;
  AVal.clear();
  if (FVal.empty()) return;
  const TypeFormatExportListe option = AFormat ? AFormat->FOptionListe : tfelValeurUnique;
  if (option == tfelValeurUnique || option == tfelUneParLigne) {
    // Reading moves `FCurrentIndex` on, so it must be set to 0 first (it starts at -1): with
    // values a and b, successive calls give a, b, then empty.
    if (FCurrentIndex >= 0 && FCurrentIndex < GetNombreDeValeurs()) AVal = FVal[static_cast<size_t>(FCurrentIndex++)];
    return;
  }
  const char separateur = AFormat ? AFormat->FSeparateurListe : '\0';
  for (size_t i = 0; i < FVal.size(); ++i) {
    if (i > 0) {
      AVal += separateur;
      AVal += ' ';
    }
    AVal += FVal[i];
  }
}

}  // namespace nv
