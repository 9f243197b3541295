#include "core/objet_interfacable.h"
#include "core/conversion_dynamique.h"

#include <algorithm>

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TObjetInterfacable

TObjetInterfacable::TObjetInterfacable(bool ADetacher) : FDetruireSiNonReference(ADetacher) {}

TObjetInterfacable::TObjetInterfacable(IInterface* AConteneur, bool ADetacher)
    : FConteneur(AConteneur), FDetruireSiNonReference(ADetacher) {}

TObjetInterfacable::~TObjetInterfacable() {
  for (TTemoinDestruction* t = FTemoins; t; t = t->Precedent) t->Detruit = true;
  FConteneur = nullptr;
}

void TObjetInterfacable::AfterConstruction() {
  FConstruit = true;
  TObject::AfterConstruction();
}

void TObjetInterfacable::BeforeDestruction() {
  TObject::BeforeDestruction();
  FDestructionEnCours = true;
  FDetruireSiNonReference = false;
}

bool TObjetInterfacable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInterface, IAvecConteneur>(this, iid, obj);
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& iid, IInterface** obj) {
  if (FConteneur) return FConteneur->QueryInterface(iid, obj);
  *obj = nullptr;
  return ObtenirInterface(iid, obj) ? S_OK : E_NOINTERFACE;
}

int32_t TObjetInterfacable::_AddRef() {
  if (FConteneur) return FConteneur->_AddRef();
  return ++FCompteurReferences;
}

int32_t TObjetInterfacable::_Release() {
  int32_t resultat = -1;
  // The container's release may destroy the container and, with it, this object (an extension dies
  // with its owner): the witness tells us so, and then no member is read again.
  TTemoinDestruction temoin{false, FTemoins};
  FTemoins = &temoin;
  try {
    if (FConteneur)
      resultat = FConteneur->_Release();
    else
      resultat = --FCompteurReferences;
    if (temoin.Detruit) return resultat;
    FTemoins = temoin.Precedent;
    if (resultat == 0 && FDetruireSiNonReference && FConstruit) {
      try {
        Free();
      } catch (...) {
        // a failing destructor still counts as a completed release
      }
    }
  } catch (...) {
    if (!temoin.Detruit) FTemoins = temoin.Precedent;
  }
  return resultat;
}

void TObjetInterfacable::Detacher() {
  if (FConteneur || FCompteurReferences != 0)
    FDetruireSiNonReference = true;
  else
    Free();
}

bool TObjetInterfacable::SetConteneur(IInterface* AConteneur) {
  if (FConteneur) return false;
  FConteneur = AConteneur;
  for (int32_t i = 0; i < FCompteurReferences; ++i) FConteneur->_AddRef();
  FCompteurReferences = 0;
  return true;
}

// ---------------------------------------------------------------------------------------------------
// TListeObjetsInterfacable

TListeObjetsInterfacable::TListeObjetsInterfacable(bool ATenirListe, IInterface* AConteneur)
    : TObjectList(ATenirListe), FConteneur(AConteneur) {}

TListeObjetsInterfacable::~TListeObjetsInterfacable() { FConteneur = nullptr; }

HRESULT TListeObjetsInterfacable::QueryInterface(const TGUID& iid, IInterface** obj) {
  if (FConteneur) return FConteneur->QueryInterface(iid, obj);
  *obj = nullptr;
  return TrouverInterface<IInterface>(this, iid, obj) ? S_OK : E_NOINTERFACE;
}

// ---------------------------------------------------------------------------------------------------
// TObjetInterfacableExtensible

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  // Freed by a plain delete: the releases below must not start a second destruction.
  if (!DestructionEnCours()) TObjetInterfacable::BeforeDestruction();
  if (FAssociations) {
    // Each extension's counting goes to us: a reference taken on ourselves and given back through the
    // extension brings our count back to its value, which the extension sees and dies on at 0.
    for (auto& [guid, extension] : *FAssociations) {
      _AddRef();
      extension->_Release();
    }
    FAssociations.reset();
  }
}

bool TObjetInterfacableExtensible::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  if (TrouverInterface<IInterfaceExtensible>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj))
    return true;
  if (FAssociations) {
    for (auto& [guid, extension] : *FAssociations) {
      if (guid == iid) {
        *obj = extension;
        extension->_AddRef();  // goes to us: the extension is aggregated
        return true;
      }
    }
  }
  return false;
}

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) {
  if (!FAssociations) FAssociations = std::make_unique<std::vector<std::pair<TGUID, IInterface*>>>();
  if (!AExtension) return false;
  IPtr<IInterface> interfaceExtension = QueryInterfaceParGuid(AExtension, AGuid);
  if (!interfaceExtension) return false;
  for (auto& [guid, extension] : *FAssociations)
    if (guid == AGuid) return false;
  // Our own IInterface, without taking a reference (that could destroy an unreferenced object).
  if (!AExtension->SetConteneur(static_cast<IInterface*>(this))) return false;
  FAssociations->emplace_back(AGuid, interfaceExtension.get());
  return true;
}

// ---------------------------------------------------------------------------------------------------
// TCustomInstanciateur

bool TCustomInstanciateur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInstanciateur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TCustomInstanciateur::InstancierInterface(IPtr<IInterface>& AInterface) {
  TObject* objet = Instancier();
  AInterface = objet ? Supports<IInterface>(ConversionDynamique<IInterface>(objet)) : nullptr;
}

}  // namespace nv
