// Network objects: serialisable objects that carry a GUID identity, and the process-wide registry that
// maps a GUID back to its object, so that a peer can name an object by its GUID alone.
//
// A `TObjetReseau` is declared in the registry once its construction is over (under the GUID it was
// given before, or under a fresh one when it had none) and withdrawn when it is destroyed. Written in
// the format `TFSDeclarationObjet` it travels as its class name and its 16-byte GUID only.
//
// Invariants: the registry maps each GUID to at most one object; an entry never outlives its object
// (the destructor withdraws every entry that names the object, whatever its identity has become). The
// registry does not own the objects. It is created on first declaration and freed by the finalisation
// sweep (`TClasseFinalisable`). Threads: main thread only; nothing here is locked.
#pragma once

#include <cstdint>

#include "core/guid.h"
#include "core/proprietes_publiees.h"

namespace nv {

struct IIdentificationReseau : virtual IInterface {
  static constexpr TGUID IID = Guid("{4C0E5B0A-6F0D-4E54-9E5C-2C7F1C9B8A31}");
  virtual TGUID GetIdentifiantReseau() = 0;
  virtual void SetIdentifiantReseau(const TGUID& AIdentifiant) = 0;
};

class TObjetReseau : public TSerializable,
                     public virtual IIdentificationReseau,
                     public virtual ISerialisationDeclarationObjet {
  NV_SERIALIZABLE(TObjetReseau, TSerializable)
 public:
  // AIdentifiant: the identity fixed by the class (known to both ends); the null GUID draws a new
  // one at declaration.
  explicit TObjetReseau(bool ADetacher, const TGUID& AIdentifiant = TGUID{})
      : TSerializable(ADetacher), FIdentifiant(AIdentifiant) {}
  // Withdraws the object from the registry.
  ~TObjetReseau() override;
  // Creates the parameters, then declares the object in the registry.
  void AfterConstruction() override;

  const TGUID& IdentifiantReseau() const { return FIdentifiant; }
  TGUID GetIdentifiantReseau() override { return FIdentifiant; }
  // Changes the identity only: the registry is not told (see TGestionnaireIdentificationReseau).
  void SetIdentifiantReseau(const TGUID& AIdentifiant) override { FIdentifiant = AIdentifiant; }

  // The identity alone (WriteGUID / ReadGUID).
  void SerialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TGUID FIdentifiant;
};

// The process-wide registry of network objects (class operations only).
class TGestionnaireIdentificationReseau : public TClasseFinalisable {
 public:
  // Declares the object under its identity, drawing a new GUID (stored in the object) when the
  // identity is null. False when the object lacks IIdentificationReseau or the GUID is taken.
  static bool DeclarerObjetReseau(TObject* AObjetReseau);
  // Adds the pair GUID -> object; false, and nothing changes, when the GUID is already declared.
  static bool DeclarerObjetReseau(TObject* AObjetReseau, const TGUID& AIdentifiant);
  // Removes whatever object is declared under the GUID.
  static void EnleverObjetReseau(const TGUID& AIdentifiant);
  // Removes the entry of the object's identity when it names this very object (true); another object
  // under that GUID stays (false). The object's identity is then reset to the null GUID. False without
  // a registry, without the interface or for a null identity.
  static bool EnleverObjetReseau(TObject* AObjetReseau);
  // The object declared under the GUID; nil when none.
  static TObject* AccederObjetReseau(const TGUID& AIdentifiant);
  // The number of declared objects (0 without a registry).
  static int32_t NombreObjetsReseau();

  // Forgets every entry that names the object, leaving its identity alone (its destructor's part).
  static void OublierObjetReseau(const TObject* AObjetReseau, const TGUID& AIdentifiant);
  // Frees the registry (not the objects).
  static void Finaliser();
};

}  // namespace nv
