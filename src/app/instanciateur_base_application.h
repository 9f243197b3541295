// The base of the objects that create, for each base rank, the base of tables and its network base,
// and that customise a network base during its life (local proxies, publication, formatters). It
// keeps the one published base: the base of rank 0 once it is read, whose serialisation context the
// local interlocutor follows.
//
// Life of a network base with its instantiator (calls made by the network base): at its construction
// `GetListeNetFormatterClass`; when opened (unless loaded from a stream) `DefinirProxiesServicesLocaux`;
// at the end of a load from a stream `FaireApresLectureDepuisStream`, which publishes it; before it
// closes `FaireAvantFermetureBase`, which withdraws its publication.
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
#include "kernel/formatters_net.h"
#include "kernel/instanciateur_base.h"
#include "kernel/net_base.h"

namespace nv {

class TInterlocuteur;

inline constexpr const char* MsgAucuneBasePubliee = "Aucune base n'est publiée";
inline constexpr const char* MsgPublierDeuxBases = "Impossible de publier deux bases";
// The name under which the serialisation context of the published base knows it.
inline constexpr const char* NomObjetNetBasePubliee = "NetBase";

class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IPersonnalisationNetBase,
                                 public virtual IInstanciateurBase {
  NV_CLASSE(TCustomInstanciateurBase, TObjetInterfacable)
 public:
  TCustomInstanciateurBase() : TObjetInterfacable(true) {}

  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override = 0;
  void DefinirProxiesServicesLocaux(TNetBase*) override {}
  void FaireApresLectureDepuisStream(TNetBase* ANetBase) override { PublierNetBase(ANetBase); }
  void FaireAvantFermetureBase(TNetBase* ANetBase) override { DepublierNetBase(ANetBase); }
  // No formatter list of its own: the bases use the default one.
  IPtr<IListeNetFormatterClass> GetListeNetFormatterClass() override { return nullptr; }
  // Publishes the base when it is of rank 0.
  virtual void PublierNetBase(TNetBase* ANetBase);
  // Publishes none when the base is the published one.
  virtual void DepublierNetBase(TNetBase* ANetBase);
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
