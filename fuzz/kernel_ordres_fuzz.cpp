// Fuzz target of the order reader: arbitrary bytes read as a received order (request form) or as the
// reply to a sent order.
//
// Input layout: one configuration byte (bit 0: read a reply into an order instead of a request;
// bit 1: TBinaryFormatterWithSize; bit 2: formatter without exceptions), then the bytes read. A
// request read is then written back in both forms and run locally; a reply that names an exception
// order raises the exception it carries. Every order class of this program has parameters of each
// family that an order carries (numbers, text, durations, domains, results, arrays of numbers, sorted
// number arrays, exceptions).
//
// The errors of this system (Exception and its descendants) are expected outcomes; anything else
// escaping (a standard exception such as bad_alloc or length_error), a crash, an out-of-bounds
// access or a leak is a finding. The garbage collector runs after every input, as the main loop
// would, so that objects read marked temporary are collected (and freed twice if anything else still
// owned them). Run with -malloc_limit_mb to catch allocations that the input cannot justify.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/binary_formatter.h"
#include "core/services_application.h"
#include "formatter_fuzz.h"
#include "kernel/interlocuteurs.h"
#include "kernel/ordres_reseau.h"

namespace nv::fuzz {

class TOrdreFuzz : public TOrdreReseau {
  NV_ORDRE_RESEAU(TOrdreFuzz, TOrdreReseau, (1, Nombre, Cardinal), (2, Texte, String), (3, Longueur, Duree),
                  (4, Semaines, Domaine), (5, Numeros, Objet<TArrayOfNumero>), (6, Indices, Objet<TTableauIndices>),
                  (7, Erreur, Interface<IErreur>), (8, Exception, Objet<EExceptionSerialisable>))
 public:
  explicit TOrdreFuzz(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}
  void TraiterOrdre(IPtr<IResultat>& AResultat) override {
    AResultat = IPtr<IResultat>(NouvelleErreur(GetTexte()));
    if (TArrayOfNumero* numeros = GetNumeros())
      AResultat->Add(IPtr<IResultat>(NouvelleErreur(std::to_string(numeros->NombreElements()))));
  }
  // The whole state travels back in the reply.
  bool ParametreDansReponse(int32_t, TypeClasseFormatSerialisation&) override { return true; }
};

// An order that carries an exception and raises it when it runs.
class TOrdreExceptionFuzz : public TOrdreReseau {
  NV_ORDRE_RESEAU(TOrdreExceptionFuzz, TOrdreReseau)
 public:
  explicit TOrdreExceptionFuzz(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}
  void TraiterOrdre(IPtr<IResultat>&) override {
    if (FException) FException->Relancer();
  }
  void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TOrdreReseau::SerialiserReponse(AFormatter, AFormat);
    if (FException)
      EcrireException(AFormatter, *FException);
    else
      AFormatter->WriteString(NomMetaInfoNil);
  }
  void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TOrdreReseau::DeserialiserReponse(AFormatter, AFormat);
    FException = LireException(AFormatter);
  }

 private:
  UniqueObjet<EExceptionSerialisable> FException;
};

namespace {

IPtr<IBinaryFormatter> Formatter(uint8_t AConfiguration, TStream& AFlux) {
  return FormatterFuzz(AConfiguration & 2, (AConfiguration & 4) == 0, AFlux);
}

void LireRequete(uint8_t AConfiguration, TStream& AFlux) {
  UniqueObjet<TOrdreReseau> ordre =
      LireOrdreReseau(Formatter(AConfiguration, AFlux).get(), TFSModeRequete::ClasseFormat());
  TMemoryStream sortie;
  IPtr<IBinaryFormatter> ecriture = Formatter(AConfiguration, sortie);
  ecriture->SerialiserObjet(ordre.get(), TFSModeRequete::ClasseFormat());
  ordre->TraiterLocalement(ordre.get());
  ecriture->SerialiserObjet(ordre.get(), TFSModeReponse::ClasseFormat());
}

void LireReponse(uint8_t AConfiguration, TStream& AFlux) {
  UniqueObjet<TOrdreFuzz> ordre(Creer<TOrdreFuzz>(nullptr));
  LireReponseOrdreReseau(Formatter(AConfiguration, AFlux).get(), *ordre);
}

}  // namespace
}  // namespace nv::fuzz

NV_SERIALISABLE(nv::fuzz::TOrdreFuzz)
NV_SERIALISABLE(nv::fuzz::TOrdreExceptionFuzz)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  using namespace nv::fuzz;
  if (size < 1) return 0;
  const uint8_t configuration = data[0];
  TStringStream flux(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  try {
    if (configuration & 1)
      LireReponse(configuration, flux);
    else
      LireRequete(configuration, flux);
  } catch (const Exception&) {
    // the system's own errors: expected on arbitrary input
  }
  TServicesApplication::Invoquer(S_Defaut);
  return 0;
}
