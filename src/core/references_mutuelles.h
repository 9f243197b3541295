// Mutual references between interfaces: objects that must reach each other without keeping each
// other alive.
//
// A `TReferencementMutuelDInterfaces` is a small registry of links keyed by GUID. Each link
// (`ILienInterfaces`) holds an uncounted pointer to its source object; whoever holds a link (with a
// counted reference) reaches the source of any other link of the same registry by its GUID. Set-up for
// two objects A and B:
//   auto* r = Creer<TReferencementMutuelDInterfaces>();
//   IPtr<ILienInterfaces> la = r->GetLienInterfaces(GA), lb = r->GetLienInterfaces(GB);
//   la->SetSource(A); lb->SetSource(B);
//   A's side keeps lb, B's side keeps la   (each reaches the other through GetSource)
//
// Lifetime: a link lives while something holds a counted reference to it and unregisters itself when
// it dies; the registry belongs to its links from the first one on and destroys itself when its last
// link goes. So a registry whose links were all released is gone: take the links to keep before
// dropping the first one. A link whose source died answers a dangling source: holders drop their links
// no later than the other side's source dies. A registry freed explicitly while links still live
// leaves them detached (they answer nil for every other GUID) instead of dangling.
//
// Threads: one thread (the counts are not atomic).
#pragma once

#include <cstdint>
#include <map>

#include "core/objet_interfacable.h"

namespace nv {

struct ILienInterfaces : virtual IInterface {
  static constexpr TGUID IID = Guid("{AD4279C9-5EB6-4632-A027-22506A81D04F}");
  // The source, with a reference for the caller; nil when none was set.
  virtual IPtr<IInterface> GetSource() = 0;
  // Stores the source without taking a reference.
  virtual void SetSource(IInterface* ASource) = 0;
  // The source of the link registered under AGuid in the same registry; nil when there is none.
  virtual IPtr<IInterface> GetSourceLiee(const TGUID& AGuid) = 0;
  // Sets the source of the link under AGuid; a link created for that lives only while held.
  virtual void SetSourceLiee(const TGUID& AGuid, IInterface* ASource) = 0;
};

class TLienInterfaces;

class TReferencementMutuelDInterfaces : public TObject {
  NV_CLASSE(TReferencementMutuelDInterfaces, TObject)
 public:
  TReferencementMutuelDInterfaces() = default;
  // Detaches the links still registered.
  ~TReferencementMutuelDInterfaces() override;

  int32_t NombreLiens() const { return static_cast<int32_t>(FAssociations.size()); }

  // The link registered under AGuid; when there is none, a new link of this registry under AGuid.
  IPtr<ILienInterfaces> GetLienInterfaces(const TGUID& AGuid);
  // Registers ALien under AGuid (EListError "Doublons non autorisés" when the GUID is taken); nil
  // removes the entry of AGuid.
  void EnregistrerLien(const TGUID& AGuid, ILienInterfaces* ALien);

 private:
  friend class TLienInterfaces;
  std::map<TGUID, ILienInterfaces*> FAssociations;  // uncounted
};

// Created self-destroying.
class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces {
  NV_CLASSE(TLienInterfaces, TObjetInterfacable)
 public:
  // Registers itself under AGuid in the registry.
  TLienInterfaces(TReferencementMutuelDInterfaces* AReferencementMutuel, const TGUID& AGuid);
  // Unregisters itself; the registry is destroyed with its last link.
  ~TLienInterfaces() override;

  IPtr<IInterface> GetSource() override { return IPtr<IInterface>(FSource); }
  void SetSource(IInterface* ASource) override { FSource = ASource; }
  IPtr<IInterface> GetSourceLiee(const TGUID& AGuid) override;
  void SetSourceLiee(const TGUID& AGuid, IInterface* ASource) override;

  const TGUID& Guid() const { return FGuid; }
  TReferencementMutuelDInterfaces* ReferencementMutuel() const { return FReferencementMutuel; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  friend class TReferencementMutuelDInterfaces;
  TReferencementMutuelDInterfaces* FReferencementMutuel;  // nil once the registry was freed
  TGUID FGuid;
  IInterface* FSource = nullptr;  // uncounted
};

}  // namespace nv
