// The base of the objects that create, for each base rank, the base of tables and its network base,
// and that customise a network base during its life (local proxies, publication, formatters). It
// keeps the one published base: the base of rank 0 once it is read, whose serialisation context the
// local interlocutor follows.
//
// Life of a network base with its instantiator (calls made by the network base): at its construction
// `ListeNetFormatterClass`; when opened (unless loaded from a stream) `DefinirProxiesServicesLocaux`;
// at the end of a load from a stream `PublierNetBase`; when closed `DepublierNetBase`.
//
// Invariant: at most one base is published; publishing another while one is published raises
// "Impossible de publier deux bases" and the first stays published.
//
// Ownership: destroyed at its last release; the published base is not owned (the list of open bases
// owns it). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "core/serialisation.h"
#include "kernel/instanciateur_base.h"
#include "kernel/net_base.h"

namespace nv {

class TInterlocuteur;

inline constexpr const char* MsgAucuneBasePubliee = "Aucune base n'est publiée";
inline constexpr const char* MsgPublierDeuxBases = "Impossible de publier deux bases";
// The name under which the serialisation context of the published base knows it.
inline constexpr const char* NomObjetNetBasePubliee = "NetBase";

// The network base's view of its instantiator.
struct IPersonnalisationNetBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{45DFB8A5-6756-4C53-9ECA-E6CB874A16B4}");
  virtual void DefinirProxiesServicesLocaux(TNetBase* ANetBase) = 0;
  virtual void PublierNetBase(TNetBase* ANetBase) = 0;
  virtual void DepublierNetBase(TNetBase* ANetBase) = 0;
  virtual void ListeNetFormatterClass(std::vector<TClasse>& AListe) = 0;
};

// The serialisation context over a network base: the base is known under "NetBase".
class TContexteSerialisationNetBase : public TContexteSerialisation {
  NV_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)
 public:
  explicit TContexteSerialisationNetBase(TNetBase* ANetBase) : FNetBase(ANetBase) {
    SetObjetConnu(NomObjetNetBasePubliee, ANetBase);
  }
  TNetBase* NetBase() const { return FNetBase; }

 private:
  TNetBase* FNetBase;  // not owned
};

class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IPersonnalisationNetBase,
                                 public virtual IInstanciateurBase {
  NV_CLASSE(TCustomInstanciateurBase, TObjetInterfacable)
 public:
  TCustomInstanciateurBase() : TObjetInterfacable(true) {}

  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override = 0;
  void DefinirProxiesServicesLocaux(TNetBase*) override {}
  // Publishes the base when it is of rank 0.
  void PublierNetBase(TNetBase* ANetBase) override;
  // Publishes none when the base is the published one.
  void DepublierNetBase(TNetBase* ANetBase) override;
  void ListeNetFormatterClass(std::vector<TClasse>& AListe) override { AListe.clear(); }
  // The local interlocutor whose serialisation context follows the published base.
  virtual TInterlocuteur* GetInterlocuteur() = 0;

  // Raises "Aucune base n'est publiée" when none is published.
  TNetBase* GetNetBasePubliee() override;
  void SetNetBasePubliee(TNetBase* Value) override;
  TNetBase* NetBasePubliee() const { return FNetBasePubliee; }

 protected:
  // The rank of the base in the list of open bases (-1 when absent).
  virtual int32_t RangDeLaNetBase(TNetBase* ANetBase);
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TNetBase* FNetBasePubliee = nullptr;
};

}  // namespace nv
