// Fuzz target of the reader of saved import/export formats: arbitrary bytes read as a format (the
// first byte chooses an import or an export), and a tree that was read is written back as a format and
// read again, which must give the same text; then the views of a text and of a directory source, and
// of an export target, take their settings from its "GENERAL" node.
//
// A text that is not a format is refused with an exception of the `Exception` family; no other
// exception may escape. A crash, an exception escaping, or a tree that changes through writing is a
// finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/proprietes.h"
#include "app/proprietes_xml.h"
#include "core/document_xml.h"
#include "exchange/importexport/formats_import_export.h"
#include "exchange/importexport/simulation_import.h"
#include "exchange/importexport/views_import_export.h"

namespace {

using namespace nv;

std::string EnTexte(const TProprietes& AProprietes, const char* ARacine) {
  TDocumentXML document;
  TSauvegardeurXML::EcrireXML(&AProprietes, document.CreerRacine(ARacine));
  return document.Texte();
}

void LireLesReglages(const TProprietes& AProprietes) {
  const TProprietes* general = AProprietes.Get(NoeudGeneralFormat, static_cast<TProprietes*>(nullptr));
  if (!general) return;
  for (const TypeSourceImport type : {tsiTexteAvecSeparateur, tsiLDAP, tsiSQL}) {
    UniqueObjet<TViewImportSimulation> vue(Creer<TViewImportSimulation>(type));
    vue->LireOptions(general);
    vue->LireOptionsTable(&AProprietes, "Table");
  }
  UniqueObjet<TViewExportCible> cible(Creer<TViewExportCible>());
  cible->LireOptions(general);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* racine = data[0] % 2 ? RacineFormatExport : RacineFormatImport;
  const std::string texte(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::unique_ptr<TProprietes> lues;
  try {
    lues = LireFormatImportExport(texte, racine);
  } catch (const Exception&) {
    return 0;
  }
  if (!lues) return 0;
  std::string ecrit;
  try {
    ecrit = EnTexte(*lues, racine);
  } catch (const EExceptionSauvegardeurXML&) {
    return 0;  // a name or text that XML cannot carry, read from a character reference
  }
  const std::unique_ptr<TProprietes> relues = LireFormatImportExport(ecrit, racine);
  if (!relues || EnTexte(*relues, racine) != ecrit) __builtin_trap();
  try {
    LireLesReglages(*lues);
  } catch (const EExceptionPropriete&) {
    // A setting of another kind than expected: the format's reader reports it.
  }
  return 0;
}
