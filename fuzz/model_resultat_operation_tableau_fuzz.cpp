// Fuzz target of the reader of batch results: arbitrary bytes read as a result in the complete format
// (any result class, the batch result among them) against a stored table of course labels holding the
// idents 1 to 5, then, when a result was read, written back.
//
// Input layout: one configuration byte (bit 0: TBinaryFormatterWithSize; bit 1: formatter without
// exceptions), then the bytes read. The context knows the table as "LIBELLES" and one object that is
// no table as "AUTRE".
//
// The errors of this system (Exception and its descendants) are expected outcomes; anything else
// escaping (bad_alloc, length_error...), a crash, an out-of-bounds access or a leak is a finding.
// Run with -malloc_limit_mb to catch allocations that the input cannot justify.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formatter_fuzz.h"
#include "libelles_fuzz.h"
#include "model/timetable/resultat_operation_tableau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  using namespace nv::fuzz;
  if (size < 1) return 0;
  static TMondeLibelles* monde = new TMondeLibelles();
  const uint8_t configuration = data[0];
  TStringStream flux(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  try {
    IPtr<IBinaryFormatter> lecture = FormatterFuzz(configuration & 1, (configuration & 2) == 0, flux);
    IPtr<IContexteSerialisation> contexte = monde->Contexte();
    lecture->SetContexte(contexte.get());
    IPtr<IResultat> resultat = LireResultat(lecture.get(), TFSComplet::ClasseFormat());
    if (resultat) {
      TMemoryStream sortie;
      FormatterFuzz(configuration & 1, (configuration & 2) == 0, sortie)
          ->SerialiserInterface(resultat.get(), TFSComplet::ClasseFormat());
    }
  } catch (const Exception&) {
    // the system's own errors: expected on arbitrary input
  }
  TServicesApplication::Invoquer(S_Defaut);
  return 0;
}
