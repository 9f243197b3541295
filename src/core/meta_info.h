// The class meta-information registry.
//
// Objects, parameters and exceptions travel as a type or class name followed by their content; the
// reader re-creates them from that name. The registry holds one meta-information object per value
// type (a GUID, a name and optional alias names) and one per class (its class reference and its
// upper-cased class name, chained to its parent class's entry). Entries are extensible objects: other
// code attaches to them, under interface GUIDs, the objects that know how to handle the type
// (instantiators first of all).
//
// Names: keys are upper-cased (ASCII and the accented Latin-1 letters of UTF-8 text) both when entries
// are created and when they are looked up; several entries may share one name, and a lookup by a
// shared name finds nothing.
//
// Ownership and lifetime: entries are self-destroying; the registry's maps hold counted references
// and an entry dies when neither the registry nor a caller references it, its extensions with it. A
// class entry holds a counted reference on its parent's entry. The process-wide registry is created
// on first access and freed by the finalisation sweep of `TClasseFinalisable`; an access after that
// creates a new, empty one.
//
// Threads: the registry has no lock of its own. Code that may run while another thread uses it
// brackets its whole sequence of lookups and creations with `TSingletonMetaInfo::EntrerSectionCritique`
// and `SortirSectionCritique` (or a `TVerrouMetaInfo`); none of the operations below takes it itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/guid.h"
#include "core/interface.h"
#include "core/objet_interfacable.h"

namespace nv {

struct IMetaInfo : virtual IInterfaceExtensible {
  static constexpr TGUID IID = Guid("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
  virtual std::string GetNom() = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo {
  static constexpr TGUID IID = Guid("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
  virtual const TClasse& GetClasse() = 0;
  // The entry of the parent class; nil for the root class.
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasseMere() = 0;
};

// The registry's own view of an entry's GUID.
struct IMetaInfoGuid : virtual IInterface {
  static constexpr TGUID IID = Guid("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual bool GetGuidAffecte() = 0;
  virtual void SetGuidAffecte(bool AValeur) = 0;
};

// Objects that know the class meta-information of their own class.
struct IAvecMetaInfoClasse : virtual IInterface {
  static constexpr TGUID IID = Guid("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

// The meta-information of a value type. Always self-destroying (create it with Creer<TMetaInfo>).
class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual IMetaInfoGuid,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IMetaInfo {
  NV_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
 public:
  TMetaInfo(const TGUID& AGuid, bool AGuidAffecte, std::string ANom);

  std::string GetNom() override { return FNom; }
  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
  bool GetGuidAffecte() override { return FGuidAffecte; }
  void SetGuidAffecte(bool AValeur) override { FGuidAffecte = AValeur; }
  // The process-wide registry's entry for this object's own class.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TGUID FGuid;
  bool FGuidAffecte;  // FGuid is the GUID under which the registry knows the entry
  std::string FNom;   // as given at creation
};

// The meta-information of a class; its name is the upper-cased class name, its GUID is null until the
// registry gives it one (valid for the current process only).
class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
  NV_CLASSE(TMetaInfoClasse, TMetaInfo)
 public:
  TMetaInfoClasse(std::string ANom, const TClasse& AClasse, IPtr<IMetaInfoClasse> AMetaInfoClasseMere);

  const TClasse& GetClasse() override { return *FClasse; }
  IPtr<IMetaInfoClasse> GetMetaInfoClasseMere() override { return FMetaInfoClasseMere; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  const TClasse* FClasse;
  IPtr<IMetaInfoClasse> FMetaInfoClasseMere;
};

// Hashing and equality of names as if upper-cased, so that a lookup needs no upper-cased copy.
struct HachageNomMetaInfo {
  using is_transparent = void;
  std::size_t operator()(std::string_view ANom) const noexcept;
};
struct EgaliteNomMetaInfo {
  using is_transparent = void;
  bool operator()(std::string_view A, std::string_view B) const noexcept;
};

using TListeEntreesMetaInfo = std::vector<IPtr<IMetaInfo>>;

class TListeMetaInfo : public TObject {
  NV_CLASSE(TListeMetaInfo, TObject)
 public:
  TListeMetaInfo() = default;
  ~TListeMetaInfo() override;

  // The entry registered under `AGuid`; when there is none, a new entry with that GUID (assigned) and
  // name, registered under the GUID, the name and each alias. When the GUID is known the name and the
  // aliases are ignored.
  IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const std::string& ANom, const std::vector<std::string>& AAlias = {});
  // The entry of `AClasse` (nil for nil), created with those of its ancestors when absent.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
  IPtr<IMetaInfoClasse> GetMetaInfoClasse(const TClasse& AClasse) { return GetMetaInfoClasse(&AClasse); }
  // The single entry of that name (any case); nil when there is none or several.
  IPtr<IMetaInfo> GetMetaInfoParNom(std::string_view ANom) const;
  // The entry's GUID, giving it a fresh one (entered in the GUID map) when it has none yet.
  // The null GUID for nil.
  TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);
  TGUID GetGuidMetaInfo(const IPtr<IMetaInfo>& AMetaInfo) { return GetGuidMetaInfo(AMetaInfo.get()); }
  // The list of entries of that name, created empty and entered in the map when absent.
  TListeEntreesMetaInfo& GetListeParNom(std::string_view ANom);

 private:
  void AjouterGuid(const TGUID& AGuid, const IPtr<IMetaInfo>& AMetaInfo);
  void AjouterNom(std::string_view ANom, const IPtr<IMetaInfo>& AMetaInfo);

  // Upper-cased name -> the entries of that name. Node-based: a list stays where it is when others
  // are added.
  std::unordered_map<std::string, TListeEntreesMetaInfo, HachageNomMetaInfo, EgaliteNomMetaInfo> FAssocStringInterface;
  // GUID -> its entry; at most one entry per GUID.
  std::unordered_map<TGUID, IPtr<IMetaInfo>, HachageGuid> FAssocGuidInterface;
  // Class -> its entry, once found or created: objects ask for their class's entry at each creation.
  std::unordered_map<const TClasse*, IPtr<IMetaInfoClasse>> FAssocClasse;
};

// Class-level access to the process-wide registry and to its critical section.
class TSingletonMetaInfo : public TClasseFinalisable {
 public:
  static IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const std::string& ANom,
                                     const std::vector<std::string>& AAlias = {});
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse(const TClasse& AClasse) { return GetMetaInfoClasse(&AClasse); }
  static IPtr<IMetaInfo> GetMetaInfoParNom(std::string_view ANom);
  static TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);
  static TGUID GetGuidMetaInfo(const IPtr<IMetaInfo>& AMetaInfo) { return GetGuidMetaInfo(AMetaInfo.get()); }

  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  // Requests the deletion of the critical section (at its next last leave).
  static void FinaliserSectionCritique();
  // The state word of the critical section, for diagnostics.
  static uint32_t EtatSectionCritique();

  // Frees the registry inside the critical section, then requests the section's deletion.
  static void Finaliser();
  // The number of the registry in place (each one made gets the next, from 1); 0 when there is none.
  // Inside the critical section.
  static uint64_t Generation();

 private:
  static TListeMetaInfo& Liste();
};

// The class meta-information that a class's declaration found complete, kept for its next declarations
// while the registry that holds it is in place: the entry stays as long as its registry, and a registry
// made anew (after Finaliser) makes it forgotten. Used inside the critical section only.
class TMetaInfoRetenue {
 public:
  // The entry kept, nil when none is (or its registry is gone).
  IMetaInfoClasse* Valeur() const {
    return FGeneration != 0 && FGeneration == TSingletonMetaInfo::Generation() ? FMetaInfo : nullptr;
  }
  void Retenir(IMetaInfoClasse* AMetaInfo) {
    FMetaInfo = AMetaInfo;
    FGeneration = TSingletonMetaInfo::Generation();
  }

 private:
  IMetaInfoClasse* FMetaInfo = nullptr;  // not owned: the registry holds it
  uint64_t FGeneration = 0;
};

// Holds the registry's critical section for the lifetime of the object (also when an exception
// leaves the scope).
class TVerrouMetaInfo {
 public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

}  // namespace nv
