// Collectable trees: a list of child collectables over which a collection pass runs with options,
// the children's errors gathered as one error tree.
//
// `TCustomCollectable` is a node: its children are the objects of its list (`Add` takes collectables).
// A pass (`Collecter`) runs only when the node's collection is active and the mode asked shares an
// option with the node's own options; the children then run with the mode restricted to those common
// options. Descendants override `Collecter` to do their own work around the inherited pass. The
// options are changed along the whole subtree with `ActiverOptionsCollecte` and
// `DesactiverOptionsCollecte`. The garbage collector switches a node's collection off when the node is
// handed to it.
//
// Ownership: as the object lists, a node created with ATenirListe frees its children with itself; a
// node counts no references (its owner frees it), and its container is held with a reference. The
// trace delegate is created on first use of the trace and freed with the node.
// Threads: one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/erreur.h"
#include "core/objet_interfacable.h"
#include "core/ramasse_miettes.h"
#include "core/traceur.h"

namespace nv {

// The message of the error under which a node gathers its children's errors.
inline constexpr const char* MsgErreurCollecte = "TCustomCollectable.Collecter";

using TOnCollecteActiveChange = std::function<void(ICollectable* Sender)>;
using TOnErreurCollecte = std::function<void(ICollectable* Sender, const IPtr<IErreur>& AErreur)>;

class TCustomCollectable : public TListeObjetsInterfacable, public virtual ICollectable, public virtual ITracable {
  NV_CLASSE(TCustomCollectable, TListeObjetsInterfacable)
 public:
  TCustomCollectable(bool ATenirListe, IInterface* AConteneur);
  ~TCustomCollectable() override;

  // Its own interfaces after the list's (the container's when one is set).
  HRESULT QueryInterface(const TGUID& iid, IInterface** obj) override;

  // Whether the object implements ICollectable.
  static bool IsCollectable(TObject* AInstance);
  // Collecter on the object when it implements ICollectable; nothing otherwise.
  static void CollectInstance(TObject* AInstance, TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur);

  // Appends a child: -1 for nil or an object that is no list element (not a TObject); otherwise
  // its position.
  int32_t Add(ICollectable* ACollectable);

  bool GetCollecteActive() override { return FCollecteActive; }
  // When the value changes: stores it and calls OnCollecteActiveChange.
  void SetCollecteActive(bool Value) override;
  TypeOptionsCollecte GetOptionsCollecte() override { return FOptionsCollecte; }
  void SetOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) override { FOptionsCollecte = AOptionsCollecte; }
  // Adds (removes) the options to its own, then to every child's, in order.
  void ActiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) override;
  void DesactiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) override;
  // The pass over the children; their errors go under AErreur (created with MsgErreurCollecte when
  // nil), then OnErreurCollecte is called when AErreur is set.
  void Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur) override;

  const TOnCollecteActiveChange& OnCollecteActiveChange() const { return FOnCollecteActiveChange; }
  void SetOnCollecteActiveChange(TOnCollecteActiveChange AValeur) { FOnCollecteActiveChange = std::move(AValeur); }
  const TOnErreurCollecte& OnErreurCollecte() const { return FOnErreurCollecte; }
  void SetOnErreurCollecte(TOnErreurCollecte AValeur) { FOnErreurCollecte = std::move(AValeur); }

  // Trace, through the delegate that keeps the trace's active flag.
  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;
  // "Options" then "CollecteActive" written; the text answered holds the "CollecteActive" line
  // first. Empty when the trace is off.
  std::string TracerAttributs(TCustomTraceur* ATraceur) override;
  // The children's traces, in order.
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  // The node's paragraph, as a TCustomTracable writes it.
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string TraceDebug() override { return std::string(); }

 private:
  TCustomTracable& DelegueTracable();

  UniqueObjet<TCustomTracable> FDelegueTracable;
  bool FCollecteActive = true;
  TOnCollecteActiveChange FOnCollecteActiveChange;
  TOnErreurCollecte FOnErreurCollecte;
  TypeOptionsCollecte FOptionsCollecte{OC_Globale, OC_AvecTrace, OC_AvecMessage};
};

// Text forms of the collection options.
class TChaineCollectable : public TClasseNonInstanciable {
 public:
  // The value's name; "Inconnu" for a value outside the type.
  static std::string StrOptionCollecte(TypeOptionCollecte AOptionCollecte);
  // "[" runs "]": runs of consecutive members separated by ",", a run of one written as its name, a
  // longer one as first ".." last: [OC_Globale,OC_AvecTrace..OC_AvecMessage].
  static std::string StrOptionsCollecte(TypeOptionsCollecte AOptionsCollecte);
};

}  // namespace nv
