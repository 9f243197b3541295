// Interfaced objects, extensible objects, instantiators and class-level singletons.
//
// `TObjetInterfacable` implements the interface protocol itself with a plain (non-atomic) reference
// count. Invariants:
//   - an object created with ADetacher false is never destroyed by counting: its owner frees it;
//   - a self-destroying object dies at the release that brings its count to 0, but never while its
//     construction is not over (FConstruit false) nor once its destruction has begun;
//   - once a container is set (aggregation), the object's own count stays 0 and every add reference,
//     release and interface query goes to the container, held without a reference (it outlives us).
// `_Release` never lets an exception escape.
//
// `TClasseFinalisable` keeps the process-wide list of singleton classes whose `Finaliser` runs at
// process end, in the order of their first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/interface.h"
#include "core/liste_objets.h"

namespace nv {

struct IAvecConteneur : virtual IInterface {
  static constexpr TGUID IID = Guid("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  virtual bool SetConteneur(IInterface* AConteneur) = 0;
};

class TObjetInterfacable : public TObject, public virtual IAvecConteneur {
  NV_CLASSE(TObjetInterfacable, TObject)
 public:
  explicit TObjetInterfacable(bool ADetacher);
  // CreateAvecConteneur: the container is held without a reference.
  TObjetInterfacable(IInterface* AConteneur, bool ADetacher);
  ~TObjetInterfacable() override;

  void AfterConstruction() override;
  void BeforeDestruction() override;

  HRESULT QueryInterface(const TGUID& iid, IInterface** obj) override;
  int32_t _AddRef() override;
  int32_t _Release() override;

  // Hands the object over to reference counting: it dies at its last release, or at once when
  // nothing references it.
  void Detacher();
  bool SetConteneur(IInterface* AConteneur) override;

  bool DestructionEnCours() const { return FDestructionEnCours; }
  int32_t CompteurReferences() const { return FCompteurReferences; }
  IInterface* Conteneur() const { return FConteneur; }
  bool DetruireSiNonReference() const { return FDetruireSiNonReference; }

 protected:
  // Looks up one of the object's own interfaces; descendants add theirs (see TrouverInterface).
  virtual bool ObtenirInterface(const TGUID& iid, IInterface** obj);

 private:
  // Releases under way on this object, innermost first: its destruction marks them all.
  struct TTemoinDestruction {
    bool Detruit;
    TTemoinDestruction* Precedent;
  };

  int32_t FCompteurReferences = 0;
  IInterface* FConteneur = nullptr;  // weak
  TTemoinDestruction* FTemoins = nullptr;
  bool FDetruireSiNonReference = false;
  bool FConstruit = false;
  bool FDestructionEnCours = false;
};

// An object list that is an `IInterface` without counting references on itself (add reference and
// release answer 1 and never destroy it): its owner frees it. Its container is held with a reference.
class TListeObjetsInterfacable : public TObjectList, public virtual IInterface {
  NV_CLASSE(TListeObjetsInterfacable, TObjectList)
 public:
  TListeObjetsInterfacable(bool ATenirListe, IInterface* AConteneur);
  ~TListeObjetsInterfacable() override;

  HRESULT QueryInterface(const TGUID& iid, IInterface** obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

 private:
  IPtr<IInterface> FConteneur;
};

struct IInterfaceExtensible : virtual IInterface {
  static constexpr TGUID IID = Guid("{E9500582-8844-43F5-AF12-3923B0E5892D}");
  virtual bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

// An object that accepts extension objects keyed by interface GUID. The extensions are aggregated:
// their counting goes to this object, and they die with it.
class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible {
  NV_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TObjetInterfacableExtensible() override;

  bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // GUID -> the extension's interface of that GUID, without references, in the order of addition;
  // created on the first AjouterExtension.
  std::unique_ptr<std::vector<std::pair<TGUID, IInterface*>>> FAssociations;
};

struct IInstanciateur : virtual IInterface {
  static constexpr TGUID IID = Guid("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
  virtual TObject* Instancier() = 0;
  virtual void InstancierInterface(IPtr<IInterface>& AInterface) = 0;
};

// Creates instances of one class on demand; created self-destroying.
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
  NV_CLASSE(TCustomInstanciateur, TObjetInterfacable)
 public:
  explicit TCustomInstanciateur(const TClasse& AClasse) : TObjetInterfacable(true), FClasse(&AClasse) {}

  const TClasse& Classe() const { return *FClasse; }
  void InstancierInterface(IPtr<IInterface>& AInterface) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  const TClasse* FClasse;
};

// A class used only through its class-level operations.
class TClasseNonInstanciable {
 public:
  TClasseNonInstanciable() = delete;
};

// The class-level finalisation of a singleton class: releases its process-wide state.
using TFinaliseur = void (*)();

class TClasseFinalisable : public TClasseNonInstanciable {
 public:
  // Appends a class to the finalisation list (once). A class is known by its Finaliser.
  static void AjouterClasse(TFinaliseur AClasse);
  template <class T>
  static void AjouterClasse() {
    AjouterClasse(&T::Finaliser);
  }
  // Removes the first occurrence; nothing when the list does not exist.
  static void EnleverClasse(TFinaliseur AClasse);
  // Whether the class is waiting in the list.
  static bool EstEnregistree(TFinaliseur AClasse);
  // The sweep run at process end: finalises the classes in the order of their first use, discarding
  // their exceptions; a class may register again and is then called again later, up to N + 101 calls
  // in all for N classes listed at the start. Also callable early (application stop, tests).
  static void FinaliserClasses();
};

// Drive queries. On this system a "drive" is the mounted file system holding the path.
class TNvPartition : public TClasseNonInstanciable {
 public:
  // 0 for an empty name; the 32-bit identifier of the file system holding the path when it is a
  // fixed local disk; 0 otherwise or when the query fails.
  static uint32_t GetVolumeInformation(const std::string& APartionName);
  // False for an empty name; otherwise true unless the file system holding the path is a fixed local
  // disk (network file systems and removable devices are "remote").
  static bool EstDisqueDistant(const std::string& APartionName);
};

}  // namespace nv
