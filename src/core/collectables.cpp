// Collectable trees and the text forms of the collection options.
#include "core/collectables.h"
#include "core/conversion_dynamique.h"

#include <iterator>
#include <vector>

namespace nv {

namespace {

// The trace delegate of a node: keeps the trace's active flag and writes the node's paragraph with
// the node's class name, its attributes and its elements, as every traceable object does.
class TDelegueTracableCollectable final : public TCustomTracable {
 public:
  explicit TDelegueTracableCollectable(TCustomCollectable& AProprietaire) : FProprietaire(AProprietaire) {}

  // The paragraph is named after the node, not after its delegate.
  const TClasse& ClassType() const override { return FProprietaire.ClassType(); }
  // The node's Tracer goes to the delegate, which comes back here for the content. The calls on
  // the node are virtual, so a descendant's own attributes and elements are the ones written.
  std::string TracerAttributs(TCustomTraceur* ATraceur) override { return FProprietaire.TracerAttributs(ATraceur); }
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override {
    return FProprietaire.TracerElements(AComplet, ATraceur);
  }
  std::string TraceDebug() override { return FProprietaire.TraceDebug(); }

 private:
  // Not owned: the node owns this delegate and frees it in its own destructor, so the reference
  // stays valid for the delegate's life.
  TCustomCollectable& FProprietaire;
};

ICollectable* CollectableDe(TObject* AInstance) { return ConversionDynamique<ICollectable>(AInstance); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TCustomCollectable

TCustomCollectable::TCustomCollectable(bool ATenirListe, IInterface* AConteneur)
    : TListeObjetsInterfacable(ATenirListe, AConteneur) {}

// The delegate goes first, while the node it refers to and the list beneath are still whole.
TCustomCollectable::~TCustomCollectable() { FDelegueTracable.reset(); }

HRESULT TCustomCollectable::QueryInterface(const TGUID& iid, IInterface** obj) {
  // The list has the first say; the node's own interfaces are tried only when it does not answer
  // S_OK.
  if (TListeObjetsInterfacable::QueryInterface(iid, obj) == S_OK) return S_OK;
  return TrouverInterface<ICollectable, ITracable>(this, iid, obj) ? S_OK : E_NOINTERFACE;
}

bool TCustomCollectable::IsCollectable(TObject* AInstance) { return CollectableDe(AInstance) != nullptr; }

void TCustomCollectable::CollectInstance(TObject* AInstance, TypeOptionsCollecte AModeCollectable,
                                         IPtr<IErreur>& AErreur) {
  if (ICollectable* collectable = CollectableDe(AInstance)) collectable->Collecter(AModeCollectable, AErreur);
}

int32_t TCustomCollectable::Add(ICollectable* ACollectable) {
  // The list stores TObject pointers, so the interface is converted back to its object before it
  // can be added.
  auto* objet = ConversionDynamique<TObject>(ACollectable);
  if (!objet) return -1;
  return TListeObjetsInterfacable::Add(objet);
}

void TCustomCollectable::SetCollecteActive(bool Value) {
  if (Value == FCollecteActive) return;
  // Stored before the call, so a handler that reads GetCollecteActive sees the new value. Setting
  // the same value again calls nothing.
  FCollecteActive = Value;
  if (FOnCollecteActiveChange) FOnCollecteActiveChange(this);
}

void TCustomCollectable::ActiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) {
  // Unlike SetOptionsCollecte, which changes this node alone, the change goes down through the
  // children, whether or not their collection is active.
  FOptionsCollecte = FOptionsCollecte + AOptionsCollecte;
  for (TObject* fils : Elements())
    if (ICollectable* collectable = CollectableDe(fils)) collectable->ActiverOptionsCollecte(AOptionsCollecte);
}

void TCustomCollectable::DesactiverOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) {
  // The children lose the options even when this node did not have them.
  FOptionsCollecte = FOptionsCollecte - AOptionsCollecte;
  for (TObject* fils : Elements())
    if (ICollectable* collectable = CollectableDe(fils)) collectable->DesactiverOptionsCollecte(AOptionsCollecte);
}

void TCustomCollectable::Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur) {
  if (!FCollecteActive) return;
  // Options can only narrow on the way down. With the default options, a mode of OC_Globale and
  // OC_AvecDestruction reaches the children as OC_Globale alone, and OC_AvecDestruction by itself
  // stops here. Destruction therefore needs the option on each node along the path.
  const TypeOptionsCollecte mode = AModeCollectable * FOptionsCollecte;
  if (mode.EstVide()) return;
  // A child may leave the list during the pass (a collection with destruction): the pass walks the
  // children present at its start and skips those gone meanwhile.
  const std::vector<TObject*> enfants = Elements();
  for (TObject* fils : enfants) {
    // This test must precede the conversion: a child that has left may already be freed, and
    // IndexOf is given only its pointer, while the conversion looks into the object.
    if (IndexOf(fils) < 0) continue;
    ICollectable* collectable = CollectableDe(fils);
    if (!collectable) continue;
    // A fresh error for each child keeps their reports apart; one child's error does not stop the
    // pass over the next ones.
    IPtr<IErreur> erreur;
    collectable->Collecter(mode, erreur);
    if (erreur) erreur->AjouterAErreur(AErreur, MsgErreurCollecte);
  }
  // Called once after all the children, not once per error. An error already set by the caller
  // also counts.
  if (AErreur && FOnErreurCollecte) FOnErreurCollecte(this, AErreur);
}

TCustomTracable& TCustomCollectable::DelegueTracable() {
  if (!FDelegueTracable) FDelegueTracable.reset(Creer<TDelegueTracableCollectable>(*this));
  return *FDelegueTracable;
}

bool TCustomCollectable::GetTraceActive() { return DelegueTracable().GetTraceActive(); }

void TCustomCollectable::SetTraceActive(bool AValeur) { DelegueTracable().SetTraceActive(AValeur); }

std::string TCustomCollectable::TracerAttributs(TCustomTraceur* ATraceur) {
  // The flag lives in the delegate, so merely asking for it creates the delegate.
  if (!GetTraceActive()) return std::string();
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  // Two separate statements fix the order in which the tracer is called, options first; joining
  // the calls in one sum would leave that order unspecified. The answer is then assembled the
  // other way round.
  const std::string options =
      traceur->TracerAttribut("Options", TChaineCollectable::StrOptionsCollecte(FOptionsCollecte));
  const std::string active = traceur->TracerAttribut("CollecteActive", FCollecteActive ? "True" : "False");
  return active + options;
}

std::string TCustomCollectable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return std::string();
  std::string r;
  for (TObject* fils : Elements()) r += TCustomTracable::TraceInstance(fils, AComplet, ATraceur);
  return r;
}

std::string TCustomCollectable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  return DelegueTracable().Tracer(AComplet, ATraceur);
}

// ---------------------------------------------------------------------------------------------------
// TChaineCollectable

std::string TChaineCollectable::StrOptionCollecte(TypeOptionCollecte AOptionCollecte) {
  switch (AOptionCollecte) {
    case OC_Globale: return "OC_Globale";
    case OC_AvecDestruction: return "OC_AvecDestruction";
    case OC_AvecTrace: return "OC_AvecTrace";
    case OC_AvecMessage: return "OC_AvecMessage";
  }
  return "Inconnu";
}

std::string TChaineCollectable::StrOptionsCollecte(TypeOptionsCollecte AOptionsCollecte) {
  // Runs are formed from neighbours in this array, so its order decides what may be joined by
  // "..". A new option needs an entry here and a case in StrOptionCollecte.
  constexpr TypeOptionCollecte valeurs[] = {OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage};
  constexpr int n = static_cast<int>(std::size(valeurs));
  std::string r = "[";
  for (int i = 0; i < n;) {
    if (!AOptionsCollecte.Contient(valeurs[i])) {
      ++i;
      continue;
    }
    // Extends the run to its last present member. For the set without OC_AvecDestruction, i = 0
    // gives a run of one, i = 1 is skipped, and i = 2 reaches fin = 3, written
    // "OC_AvecTrace..OC_AvecMessage".
    int fin = i;
    while (fin + 1 < n && AOptionsCollecte.Contient(valeurs[fin + 1])) ++fin;
    // The opening bracket counts for one character, so a greater size means a run is already
    // written. An empty set gives "[]".
    if (r.size() > 1) r += ",";
    r += StrOptionCollecte(valeurs[i]);
    if (fin > i) r += ".." + StrOptionCollecte(valeurs[fin]);
    i = fin + 1;
  }
  return r + "]";
}

}  // namespace nv
