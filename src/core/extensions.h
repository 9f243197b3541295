// The process-wide extension registry and the GUID factory.
//
// Components find each other through the registry: an interface reference stored under an interface
// GUID. The application registers its services at start-up and removes them at stop; any code that
// needs one asks for the GUID and casts the answer to the interface it expects.
//
// Ownership and lifetime: the registry holds one counted reference per GUID; one interface may be
// registered under several GUIDs. The process-wide registry is a class-level singleton created on
// first access and freed, with every reference it still holds, by the finalisation sweep of
// `TClasseFinalisable`; an access after that creates a new, empty one.
//
// Threads: no lock; the registry is used from the main thread (start-up, requests, stop). The GUID
// factory may be used from any thread.
//
// Re-entrancy: references are always released after the map has been changed, so a registered object
// whose destruction uses the registry again finds it in a consistent state.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/guid.h"
#include "core/interface.h"
#include "core/objet_interfacable.h"

namespace nv {

struct TypeVersion;

// The application-information interface: identity, kind and version of the running application. The
// application framework implements it and registers it at start-up.
struct IInformationApplication : virtual IInterface {
  static constexpr TGUID IID = Guid("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  // Copies out the application's version record.
  virtual void GetVersion(TypeVersion& AVersion) = 0;
  virtual std::string GetNomProduit() = 0;
  virtual std::string GetNomApplication() = 0;
  // The name used in messages: product name, a blank, vintage.
  virtual std::string GetNomZyvMessage() = 0;
  // The text of a version at a level (how many numbers), with a label forced in place of the name
  // when ALibelleForce is not empty.
  virtual std::string NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t ANiveau,
                                            const std::string& ALibelleForce) = 0;
  virtual std::string GetIDNomProduit() = 0;
  virtual std::string GetIDNomComposant() = 0;
  virtual std::string GetNomLogicielMajFtp() = 0;
  virtual std::string GetMillesime() = 0;
  virtual std::string GetLangueMaj() = 0;
};

class TDictionnaireExtensions : public TObject {
  NV_CLASSE(TDictionnaireExtensions, TObject)
 public:
  TDictionnaireExtensions() = default;
  ~TDictionnaireExtensions() override;

  // Registers `AInterface` under `AGuid`. A GUID already registered raises EListError
  // "Doublons non autorisés" and keeps the existing entry.
  void AjouterExtension(const TGUID& AGuid, IInterface* AInterface);
  // Registers the same interface under each GUID, in order; on a duplicate, raises as above and the
  // GUIDs before it stay registered.
  void AjouterExtension(const std::vector<TGUID>& AGuids, IInterface* AInterface);
  // The interface registered under `AGuid`; nil when the GUID is unknown.
  IPtr<IInterface> GetExtension(const TGUID& AGuid) const;
  // Removes `AGuid` (nothing when absent) and every other GUID under which the very same interface
  // pointer is registered.
  void SupprimerExtension(const TGUID& AGuid);
  // Removes every entry.
  void ViderExtensions();

  size_t Count() const { return FExtensions.size(); }

 private:
  std::unordered_map<TGUID, IPtr<IInterface>, HachageGuid> FExtensions;
};

// Class-level access to the process-wide registry; each operation forwards to it.
class TSingletonDictionnaireExtensions : public TClasseFinalisable {
 public:
  static void AjouterExtension(const TGUID& AGuid, IInterface* AInterface);
  static void AjouterExtension(const std::vector<TGUID>& AGuids, IInterface* AInterface);
  static IPtr<IInterface> GetExtension(const TGUID& AGuid);
  static void SupprimerExtension(const TGUID& AGuid);
  static void ViderExtensions();

  // Frees the process-wide registry, releasing every registered interface.
  static void Finaliser();

 private:
  static TDictionnaireExtensions& Dictionnaire();
};

// The registered application information: nil when nothing is registered under its GUID; raises
// EIntfCastError when the registered object lacks the interface.
IPtr<IInformationApplication> GetInformationApplication();

// New identifiers for objects and bases.
class TNvFactoryGUID : public TClasseNonInstanciable {
 public:
  // A new random (version 4) GUID; the null GUID when the system's random source fails.
  static TGUID CreateTGUID();
  // CreateTGUID in its 38-character braced upper-case text form.
  static std::string CreateGUID();
};

}  // namespace nv
