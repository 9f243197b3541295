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

#include "core/binary_formatter.h"
#include "core/services_application.h"
#include "kernel/net_donnees.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_libelle_cours.h"

namespace nv::fuzz {

// The stored side of the table, as far as a result needs it: its name.
class TNetXiFuzz : public TNetXiMonoFichier {
  NV_CLASSE(TNetXiFuzz, TNetXiMonoFichier)
 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override { AInfos.TailleNetArticle = 4; }
  IPtr<IErreur> DeserialiserArticle_(TOctetsNetArticle, void*, TypeNetCommande) override { return nullptr; }
  IPtr<IErreur> SerialiserArticle_(const void*, TByteDynArray&, TypeNetCommande, uint32_t) override { return nullptr; }
};

namespace {

struct TMonde {
  TMonde() : Table(Creer<TXiLibelleCours>()), NetXi(Creer<TNetXiFuzz>(nullptr, nullptr, Table, "LIBELLES")) {
    for (uint32_t ident = 1; ident <= 5; ++ident) {
      TypeLibelleCours libelle{};
      libelle.Ident = ident;
      libelle.Libelle = std::to_string(ident);
      Table->CreerArticle(libelle);
    }
  }
  ~TMonde() {
    Liberer(NetXi);
    Liberer(Table);
  }
  TXiLibelleCours* Table;
  TNetXiFuzz* NetXi;
  UniqueObjet<TObjetInterfacable> Autre{Creer<TObjetInterfacable>(false)};
};

IPtr<IBinaryFormatter> Formatter(uint8_t AConfiguration, TStream& AFlux) {
  const bool exceptions = (AConfiguration & 2) == 0;
  if (AConfiguration & 1)
    return IPtr<IBinaryFormatter>(Creer<TBinaryFormatterWithSize>(nullptr, exceptions, &AFlux, false));
  return IPtr<IBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, exceptions, &AFlux, false));
}

}  // namespace
}  // namespace nv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  using namespace nv::fuzz;
  if (size < 1) return 0;
  static TMonde* monde = new TMonde();
  const uint8_t configuration = data[0];
  TStringStream flux(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  try {
    IPtr<IBinaryFormatter> lecture = Formatter(configuration, flux);
    IPtr<IContexteSerialisation> contexte(Creer<TContexteSerialisation>());
    contexte->SetObjetConnu("LIBELLES", monde->NetXi);
    contexte->SetObjetConnu("AUTRE", monde->Autre.get());
    lecture->SetContexte(contexte.get());
    IPtr<IResultat> resultat = LireResultat(lecture.get(), TFSComplet::ClasseFormat());
    if (resultat) {
      TMemoryStream sortie;
      Formatter(configuration, sortie)->SerialiserInterface(resultat.get(), TFSComplet::ClasseFormat());
    }
  } catch (const Exception&) {
    // the system's own errors: expected on arbitrary input
  }
  TServicesApplication::Invoquer(S_Defaut);
  return 0;
}
