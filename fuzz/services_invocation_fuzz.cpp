// Fuzz target of the remote service layer's readers of outside input: a received call run by a serving
// proxy, and a received proxy description.
//
// Input layout: one byte of choice, then the bytes read. Choice bit 0 clear: the call of method slot
// (second byte) of a test service, the rest being the request's parameter bytes, run by its serving
// proxy (`InvoquerLocalement`); the test interface has a parameter of every kind (raw values, strings,
// wide strings, interfaces, objects, records with strings, dynamic and fixed arrays, arrays of records)
// and every passing. Choice bit 0 set: a proxy description read (`LireProxyServiceInvocable`); when one
// is read it is written back, and its calling side is called through an invoker that hands the
// request's bytes back as the reply.
//
// The errors of this system (Exception and its descendants) are expected outcomes; anything else
// escaping (a standard exception such as bad_alloc or length_error), a crash, an out-of-bounds access
// or a leak is a finding. The garbage collector runs after every input. Run with -malloc_limit_mb to
// catch allocations that the input cannot justify.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/erreur.h"
#include "core/services_application.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/serialisateurs_parametres.h"
#include "net/services/services_invocables.h"

namespace nv {

struct TypeFuzzRecord {
  uint32_t Numero = 0;
  std::string Texte;
  uint8_t Octets[3] = {};
  double Reel = 0;
};

class TObjetFuzz : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TObjetFuzz, TObjetSerialisable)
 public:
  explicit TObjetFuzz(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}
  std::string Texte;
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
    AFormatter->WriteString(Texte);
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
    AFormatter->ReadString(Texte);
  }
};

}  // namespace nv

NV_RECORD(nv::TypeFuzzRecord, Numero, Texte, Octets, Reel)

namespace nv {

using TypeFuzzRecords = std::vector<TypeFuzzRecord>;
using TypeFuzzMots = std::array<uint16_t, 4>;

#define NV_INTERFACE_IServiceFuzz(E)                                                                       \
  E(Guid, "{5E0A71C2-93B4-4F8D-8A61-2C7D9E4B0F13}")                                                        \
  E(Methode, Tout, IPtr<IResultat>, (Valeur, uint32_t, ANombre), (Const, std::string, ATexte),             \
    (Const, std::u16string, ALarge), (Var, TypeFuzzRecord, ARecord), (Const, TCardinalDynArray, ANumeros), \
    (Out, TypeFuzzRecords, ARecords), (Const, TypeFuzzMots, AMots), (Valeur, TObjetFuzz*, AObjet),         \
    (Const, IPtr<IResultat>, AResultat))                                                                   \
  E(MethodeSafecall, Compter, int32_t, (Valeur, int64_t, AValeur), (Var, std::string, ATexte))             \
  E(Methode, Rien, void)
NV_INTERFACE(IServiceFuzz, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceFuzz)

class TServiceFuzz : public TServiceInvocable, public virtual IServiceFuzz {
  NV_CLASSE(TServiceFuzz, TServiceInvocable)
 public:
  explicit TServiceFuzz(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  IPtr<IResultat> Tout(uint32_t ANombre, const std::string& ATexte, const std::u16string&, TypeFuzzRecord& ARecord,
                       const TCardinalDynArray& ANumeros, TypeFuzzRecords& ARecords, const TypeFuzzMots&,
                       TObjetFuzz* AObjet, const IPtr<IResultat>& AResultat) override {
    ARecord.Numero += ANombre;
    ARecord.Texte += ATexte;
    ARecords.assign(ANumeros.size() % 4, ARecord);
    if (AObjet) AObjet->Texte += "!";
    return AResultat;
  }
  int32_t Compter(int64_t AValeur, std::string& ATexte) override {
    ATexte += "x";
    if (AValeur == 0) throw EArgumentInvalide("zéro");
    return static_cast<int32_t>(ATexte.size());
  }
  void Rien() override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceFuzz>(this, iid, obj) || TServiceInvocable::ObtenirInterface(iid, obj);
  }
  void DefinirProxies() override { AjouterProxy(IServiceFuzz::IID, ProxyAuto<IServiceFuzz>(), 2); }
};

// Hands the request back as the reply.
class TInvocateurMiroir : public TObjetInterfacable, public virtual IInvocateurService {
  NV_CLASSE(TInvocateurMiroir, TObjetInterfacable)
 public:
  TInvocateurMiroir() : TObjetInterfacable(true) {}
  void InvoquerService(const TGUID&, int32_t, int32_t, TStream& AFlux) override { AFlux.Seek(0, soBeginning); }
  IPtr<IContexteSerialisation> ContexteSerialisation() override { return nullptr; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInvocateurService>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv

NV_SERIALISABLE(nv::TObjetFuzz)

namespace {

using namespace nv;

void AppelerClient(IServiceFuzz* AClient) {
  TypeFuzzRecord record{1, "r", {1, 2, 3}, 0.5};
  TypeFuzzRecords records;
  UniqueObjet<TObjetFuzz> objet(Creer<TObjetFuzz>());
  std::string texte = "t";
  try {
    AClient->Tout(3, "a", u"b", record, {1, 2}, records, {1, 2, 3, 4}, objet.get(), nullptr);
  } catch (const Exception&) {
  }
  try {
    AClient->Compter(5, texte);
  } catch (const Exception&) {
  }
  try {
    AClient->Rien();
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  if (ATaille < 2) return 0;
  static TListeProxiesServicesInvocables* const serveur = [] {
    DeclarerProxiesGeneriques();
    DeclarerExceptionsServices();
    DeclarerResultats();
    auto* liste = Creer<TListeProxiesServicesInvocables>();
    Creer<TServiceFuzz>(liste);
    return liste;
  }();
  const std::string octets(reinterpret_cast<const char*>(AData) + 2, ATaille - 2);
  try {
    if ((AData[0] & 1) == 0) {
      TStringStream flux(octets);
      serveur->GetProxy(IServiceFuzz::IID)->InvoquerLocalement(static_cast<int8_t>(AData[1]), nullptr, flux);
    } else {
      TStringStream flux(std::string(reinterpret_cast<const char*>(AData) + 1, ATaille - 1));
      IPtr<IBinaryFormatter> formatter(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
      IPtr<TProxyServiceInvocable> proxy = LireProxyServiceInvocable(formatter.get());
      if (proxy) {
        TMemoryStream sortie;
        IPtr<IBinaryFormatter> ecriture(Creer<TBinaryFormatter>(nullptr, true, &sortie, false));
        ecriture->SerialiserObjet(proxy.get(), TFSComplet::ClasseFormat());
        proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurMiroir>()));
        if (IPtr<IServiceFuzz> client = Supports<IServiceFuzz>(proxy.get())) AppelerClient(client.get());
      }
    }
  } catch (const Exception&) {
    // A refused input.
  }
  TServicesApplication::Invoquer(S_Defaut);
  return 0;
}
