// The generic service proxy, the automatic proxy built from an interface's declaration, and the
// run-time implementation of a service interface on a calling side.
//
// One proxy serves both directions of a call. On the calling side, a caller that asks the proxy for
// the service's interface gets its run-time implementation (a `TConcentrateurServiceInvocable`, the
// class made for that interface by NV_INTERFACE_INVOCABLE_DEFINITIONS): each method lays its
// arguments' addresses out in a stack image and hands the slot to `Distribuer`, which for slots above
// 2 calls `InvoquerADistance`: the in-parameters are written into a stream, the invoker carries it to
// the peer and back, and the out-parameters are read back into the caller's variables, the last
// first. On the serving side, `InvoquerLocalement` reads the in-parameters where the stream holds them
// into containers, calls the implementing object's method through the interface's serving-side call,
// and replaces the stream's content by the out-parameters, the last first (an ordinary method's result
// last of all). Each side keeps its formatter and each method its containers, and a call of plain values
// and strings its plan by words (`TReserveFormatter`, `TReserveConteneurs`): a call in the steady state
// allocates nothing of its own. No machine code is generated: the stack image is a table of addresses
// (parametres_services.h) and its offsets a wire-level description.
//
// Slots 0 to 2 of `Distribuer` are those of IInterface (interface query, add reference, release);
// any other slot that the proxy has no method for raises "L'indice de méthode %d est invalide", as
// does a slot received from a peer. A description read from a peer becomes callable at once when its
// interface is declared in this program: each method must then match the declaration (offsets, modes,
// sizes) and its serialisers handle the declared types; a method that does not is refused when called.
//
// Serialised form: the base proxy's part (temporary flag, service GUID), `FNomService`, the count of
// method descriptors and each of them (parametres_services.h). Trace: "Classe", "Service",
// "NomService", "Methodes" with one "Methode" block per method from slot 3.
//
// Ownership: a proxy owns its descriptors and its run-time implementation, whose references are
// counted on the proxy (the proxy is its container). Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/proxies_services.h"
#include "net/services/parametres_services.h"

namespace nv {

inline constexpr const char* MsgIndiceMethodeInvalide = "L'indice de méthode %d est invalide";
inline constexpr const char* MsgMethodeNonConforme =
    "La méthode %s du service %s ne correspond pas à la déclaration de son interface";
inline constexpr const char* MsgServiceSansImplementation = "Le service %s n'a pas d'implémentation de son interface";

// The message for slot AIndice.
std::string MessageIndiceMethodeInvalide(int32_t AIndice);

class TBinaryFormatter;
class TProxyGeneriqueServiceInvocable;
struct TInterfaceDeclaree;
struct TMethodeDeclaree;

// The binary formatter of one call site, over a memory stream of its own, kept between calls: a call
// takes it (a call made while it is taken gets a new one) and gives it back. One that served a call
// ending in an error, or holding a large stream, is not kept.
class TReserveFormatter {
 public:
  TReserveFormatter();
  ~TReserveFormatter();
  TReserveFormatter(const TReserveFormatter&) = delete;
  TReserveFormatter& operator=(const TReserveFormatter&) = delete;

  // A formatter of calls (UTF-8, with exceptions) over an empty stream, AContexte its context.
  IPtr<TBinaryFormatter> Prendre(IContexteSerialisation* AContexte);
  // AFormatter: one Prendre gave; AIntact: the call that used it ended without an error.
  void Rendre(IPtr<TBinaryFormatter> AFormatter, bool AIntact);

 private:
  IPtr<TBinaryFormatter> FLibre;
};

// The run-time implementation of one interface: an aggregated object whose counting and other
// interfaces are its container's.
class TConcentrateurDInterface : public TObjetInterfacable {
  NV_CLASSE(TConcentrateurDInterface, TObjetInterfacable)
 public:
  explicit TConcentrateurDInterface(const TGUID& AInterface);

  const TGUID& Interface() const { return FInterface; }
  // The dispatcher: slot 0 answers the interface query (GUID address at image word 3, output address
  // at word 4, the result code stored where word 0 points), slot 1 the add reference and slot 2 the
  // release (their results stored where word 0 points); any other slot raises.
  virtual void Distribuer(int32_t AIndiceMethode, int32_t ATailleImage, TImagePile AImage);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TGUID FInterface;
};

class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
  NV_CLASSE(TConcentrateurServiceInvocable, TConcentrateurDInterface)
 public:
  TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProxy, const TGUID& AInterface);

  // Slots above 2 go to the proxy's InvoquerADistance.
  void Distribuer(int32_t AIndiceMethode, int32_t ATailleImage, TImagePile AImage) override;

 protected:
  // Lays out the addresses of a declared method's arguments (in declaration order) and of its result
  // (nil for none) in a new image, then dispatches the slot.
  void AppelerMethode(int32_t AIndiceMethode, const TMethodeDeclaree& AMethode, void* const* AArguments,
                      void* AResultat);

 private:
  TProxyGeneriqueServiceInvocable* FProxy;  // not owned: the proxy owns us
};

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable {
  NV_OBJET_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
 public:
  explicit TProxyGeneriqueServiceInvocable(bool ADetacher = true);
  ~TProxyGeneriqueServiceInvocable() override;

  const std::string& NomService() const { return FNomService; }
  void SetNomService(std::string ANom) { FNomService = std::move(ANom); }
  int32_t NombreMethodes() const { return static_cast<int32_t>(FInfoMethodes.size()); }
  // Grows with fresh descriptors or drops the surplus ones.
  void SetNombreMethodes(int32_t ANombre);
  TInfoMethodeServiceInvocable* Methode(int32_t AIndice) const { return FInfoMethodes[AIndice].get(); }
  // The first method whose name equals ANom ignoring ASCII case; nil when none.
  TInfoMethodeServiceInvocable* ChercherMethode(const std::string& ANom) const;

  // The calling side of slot AIndiceMethode (see above).
  virtual void InvoquerADistance(int32_t AIndiceMethode, int32_t ATailleImage, TImagePile AImage);
  // The serving side (see above).
  void InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexte, TStream& AFlux) override;

  // Builds the run-time implementation of the declared interface of the service (or of FDeclaration)
  // and binds the method descriptors to the declaration; nothing is built for an interface this
  // program does not declare. Answers the proxy.
  IPtr<IInterface> CreerConcentrateur();
  // The declaration the proxy was built from or bound to; nil when none.
  const TInterfaceDeclaree* Declaration() const { return FDeclaration; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Reading resizes to the counts read (bounded by the bytes left), lets every serialiser resolve
  // sibling names after each method, then builds the run-time implementation.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  // The inherited interfaces, then the service GUID: the run-time implementation.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void SetDeclaration(const TInterfaceDeclaree* ADeclaration) { FDeclaration = ADeclaration; }
  // The method descriptor of a callable slot; MsgIndiceMethodeInvalide or MsgMethodeNonConforme.
  TInfoMethodeServiceInvocable* MethodeAppelable(int32_t AIndiceMethode) const;

 private:
  void LibererConcentrateur();

  TReserveFormatter FFormatterDistant;                       // the calling side's
  TReserveFormatter FFormatterLocal;                         // the serving side's
  TConcentrateurServiceInvocable* FConcentrateur = nullptr;  // owned
  IInterface* FDelegueService = nullptr;                     // FConcentrateur's, no reference taken
  std::vector<IPtr<TInfoMethodeServiceInvocable>> FInfoMethodes;
  std::string FNomService;
  const TInterfaceDeclaree* FDeclaration = nullptr;
};

// The proxy whose descriptors come from the declaration of its interface.
class TProxyAutoServiceInvocable : public TProxyGeneriqueServiceInvocable {
  NV_OBJET_SERIALISABLE(TProxyAutoServiceInvocable, TProxyGeneriqueServiceInvocable)
 public:
  explicit TProxyAutoServiceInvocable(bool ADetacher = true) : TProxyGeneriqueServiceInvocable(ADetacher) {}

  // Fills the proxy from the declaration (loading again replaces every descriptor), declares the
  // meta-information of the object classes its parameters name, and builds the run-time
  // implementation. The service GUID is set by the registration. Answers the proxy.
  IPtr<IInterface> ChargerDepuisDeclaration(const TInterfaceDeclaree& ADeclaration);
};

// Declares the proxy classes (done at start-up; again after the registry was finalised).
void DeclarerProxiesGeneriques();

}  // namespace nv
