// Fuzz target of the binary formatters: arbitrary bytes read through every Read operation.
//
// Input layout: one configuration byte (bit 0: TBinaryFormatterWithSize, bit 1: with exceptions,
// bits 2-3: the string encoding), one byte giving the number of operations (modulo 32), that many
// operation bytes (low 6 bits: the read operation, high 2 bits: the serialisation format of object
// reads), then the bytes read. The operations are run in turn, up to four rounds, on one formatter.
//
// The formatter's own errors (Exception and its descendants) are expected outcomes; anything else
// escaping (a standard exception such as bad_alloc or length_error), a crash, an out-of-bounds
// access or a leak is a finding. Run with -malloc_limit_mb to catch allocations that the input
// cannot justify.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/objet_serialisable.h"

namespace nv::fuzz {

NV_ENUM(TypeCouleurFuzz, uint8_t, Rouge, Vert, Bleu)
NV_ENUM(TypeLargeFuzz, uint16_t, A, B, C, D, E)
NV_ENUM(TypeDixFuzz, uint8_t, V0, V1, V2, V3, V4, V5, V6, V7, V8, V9)
using EnsembleFuzz = TEnsemble<TypeDixFuzz, 10>;
struct TypeRecordFuzz {
  int32_t A;
  uint8_t B;
};

}  // namespace nv::fuzz

NV_RECORD(nv::fuzz::TypeRecordFuzz, A, B)

namespace nv::fuzz {

// A serialisable object with fields of every family and a nested object.
class TObjetFuzz : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TObjetFuzz, TObjetSerialisable)
 public:
  explicit TObjetFuzz(bool ADetacher) : TObjetSerialisable(ADetacher) {}
  ~TObjetFuzz() override { Liberer(Enfant); }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
    AFormatter->PrmWrite(&Tableau, InfoType<std::vector<uint32_t>>());
    AFormatter->PrmWrite(&Couleur, InfoType<TypeCouleurFuzz>());
    AFormatter->PrmWrite(&Ensemble, InfoType<EnsembleFuzz>());
    AFormatter->WriteString(Texte);
    AFormatter->SerialiserObjet(Enfant, AFormat);
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
    AFormatter->PrmRead(&Tableau, InfoType<std::vector<uint32_t>>());
    AFormatter->PrmRead(&Couleur, InfoType<TypeCouleurFuzz>());
    AFormatter->PrmRead(&Ensemble, InfoType<EnsembleFuzz>());
    AFormatter->ReadString(Texte);
    Liberer(Enfant);
    Enfant = AFormatter->DeserialiserObjet(AFormat);
  }

  std::vector<uint32_t> Tableau;
  TypeCouleurFuzz Couleur = TypeCouleurFuzz::Rouge;
  EnsembleFuzz Ensemble;
  std::string Texte;
  TObject* Enfant = nullptr;  // owned
};

namespace {

constexpr int NbOperations = 36;

TypeClasseFormatSerialisation Format(uint8_t AChoix) {
  switch (AChoix & 3) {
    case 1: return TFSElements::ClasseFormat();
    case 2: return TFSDeclarationObjet::ClasseFormat();
    case 3: return TFSTraceInfoInvocation::ClasseFormat();
    default: return TFSComplet::ClasseFormat();
  }
}

// Frees what an interface read produced: the objects our instantiators make are owned.
void LibererInterface(IPtr<IInterface> AInterface) {
  auto* objet = dynamic_cast<TObject*>(AInterface.get());
  auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet);
  const bool autoDestruction = interfacable && interfacable->DetruireSiNonReference();
  AInterface = nullptr;
  if (objet && !autoDestruction) objet->Free();
}

template <class T>
void Prm(IBinaryFormatter& f) {
  T valeur{};
  f.PrmRead(&valeur, InfoType<T>());
}

void Executer(IBinaryFormatter& f, uint8_t AOperation) {
  bool b;
  char16_t c;
  int8_t i8;
  int16_t i16;
  int32_t i32;
  int64_t i64;
  uint8_t u8;
  uint16_t u16;
  uint32_t u32;
  float fl;
  double d;
  long double ld;
  std::string s;
  const TClasse* classe;
  TGUID guid;
  uint8_t tampon[16];
  switch (AOperation % NbOperations) {
    case 0: f.ReadBool(b); break;
    case 1: f.ReadChar(c); break;
    case 2: f.ReadShortInt(i8); break;
    case 3: f.ReadSmallInt(i16); break;
    case 4: f.ReadLongInt(i32); break;
    case 5: f.ReadInt64(i64); break;
    case 6: f.ReadInteger(i32); break;
    case 7: f.ReadByte(u8); break;
    case 8: f.ReadWord(u16); break;
    case 9: f.ReadLongWord(u32); break;
    case 10: f.ReadCardinal(u32); break;
    case 11: f.ReadSingle(fl); break;
    case 12: f.ReadDouble(d); break;
    case 13: f.ReadExtended(ld); break;
    case 14: f.ReadReal(d); break;
    case 15: f.ReadTDateTime(d); break;
    case 16: f.ReadString(s); break;
    case 17: f.ReadTClass(classe); break;
    case 18: f.ReadGUID(guid); break;
    case 19: f.ReadStartingBlock("BLOC"); break;
    case 20: f.ReadEndingBlock(); break;
    case 21: f.ReadBuffer(tampon, 3); break;
    case 22: {
      TMemoryStream destination;
      f.ReadStream(destination);
      break;
    }
    case 23: Prm<TypeRecordFuzz>(f); break;
    case 24: Prm<std::vector<uint32_t>>(f); break;
    case 25: Prm<std::vector<std::string>>(f); break;
    case 26: Prm<std::vector<std::vector<uint8_t>>>(f); break;
    case 27: Prm<TypeCouleurFuzz>(f); break;
    case 28: Prm<EnsembleFuzz>(f); break;
    case 29: Prm<TypeLargeFuzz>(f); break;
    case 30: {
      UniqueObjet<TObject> objet(f.DeserialiserObjet(Format(AOperation >> 6)));
      break;
    }
    case 31: LibererInterface(f.DeserialiserInterface(Format(AOperation >> 6))); break;
    case 32: Prm<std::string>(f); break;
    case 33: Prm<long double>(f); break;
    case 34: Prm<bool>(f); break;
    case 35: f.ReadBuffer(tampon, 16); break;
  }
}

TEncodage* Encodage(uint8_t AConfiguration) {
  static const int pages[] = {65001, 0, 1200, 65001};
  return EncodageDepuisPageDeCode(pages[(AConfiguration >> 2) & 3]);
}

}  // namespace
}  // namespace nv::fuzz

NV_SERIALISABLE(nv::fuzz::TObjetFuzz)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  using namespace nv::fuzz;
  if (size < 2) return 0;
  const uint8_t configuration = data[0];
  const size_t nbOperations = data[1] % 32;
  if (size < 2 + nbOperations) return 0;
  const uint8_t* operations = data + 2;
  const std::string_view charge(reinterpret_cast<const char*>(data + 2 + nbOperations), size - 2 - nbOperations);

  TStringStream flux(charge);
  const bool exceptions = (configuration & 2) != 0;
  IPtr<IBinaryFormatter> f((configuration & 1)
                               ? static_cast<TBinaryFormatter*>(
                                     Creer<TBinaryFormatterWithSize>(Encodage(configuration), exceptions, &flux, false))
                               : Creer<TBinaryFormatter>(Encodage(configuration), exceptions, &flux, false));
  for (int tour = 0; tour < 4 && nbOperations > 0; ++tour) {
    for (size_t i = 0; i < nbOperations; ++i) {
      try {
        Executer(*f, operations[i]);
      } catch (const Exception&) {
        // the formatter's own errors: expected on arbitrary input
      }
    }
  }
  return 0;
}
