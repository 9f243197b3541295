// The compaction locks of a base (`TVerrousCompactage`) and the server's record of the locks its clients
// took (`ICompactageServeur`).
//
// `TVerrousCompactage` is a transactional singleton of the base (kernel/objets_transactionnels.h): the
// base's lock counter, never below 0, and for each client connection the locks it took and did not give
// back yet. Both are restored together by a rollback, so that a rolled-back lock leaves neither the
// counter nor the client's record behind: a later disconnection releases exactly what the client still
// holds. Compaction of the base is locked while the counter is above 0.
//
// `ICompactageServeur` is the server's extension (found in the extension registry) that notes, per
// connection and base rank, the locks a client takes (`IncVerrouillage`), subtracts a client's locks from
// the base's counter when it disconnects (`EnleverClient`) and forgets every client's
// (`EnleverVerrouillageDesClients`); `TCompactageServeur` keeps them in the singleton of the base of the rank.
//
// Ownership: the singleton belongs to its base's collection; the server's record is counted. Threads: the base's thread
// (no lock).
#pragma once

#include <cstdint>
#include <map>

#include "core/interface.h"
#include "core/objet_interfacable.h"
#include "kernel/base_xi.h"
#include "kernel/objets_transactionnels.h"

namespace nv {

class TVerrousCompactage : public TObjetTransactionnel {
  NV_CLASSE(TVerrousCompactage, TObjetTransactionnel)
 public:
  TVerrousCompactage() = default;

  // The base emptied: no lock, no client's.
  void Initialiser() override;

  int32_t Compteur() const { return FCompteur; }
  bool Verrouille() const { return FCompteur > 0; }
  // The counter changed by ADelta, 0 when it would go below.
  void Ajouter(int32_t ADelta);
  // The locks a connection still holds (0 for one that holds none).
  int32_t VerrousDeConnexion(uint32_t AConnexion) const;
  // ADelta added to the connection's record (a record at 0 forgotten).
  void AjouterPourConnexion(uint32_t AConnexion, int32_t ADelta);
  // The connection's remaining locks taken off the counter and its record forgotten.
  void EnleverConnexion(uint32_t AConnexion);
  // Every connection's record forgotten, the counter left as it is.
  void OublierConnexions();

 protected:
  TObjetTransactionnel* CreerBackup() const override;
  void RestaurerDepuisBackup(const TObjetTransactionnel& ABackup) override;

 private:
  int32_t FCompteur = 0;
  std::map<uint32_t, int32_t> FParConnexion;
};

// The locks of the base, made on first use.
TVerrousCompactage& VerrousCompactage(TBaseXi& ABase);

struct ICompactageServeur : virtual IInterface {
  static constexpr TGUID IID = Guid("{50428EC0-9C81-4FED-8A44-74B35760BACB}");
  virtual void IncVerrouillage(uint32_t AConnexion, int32_t ADelta, uint32_t ARangBase) = 0;
  virtual void EnleverClient(uint32_t AConnexion, uint32_t ARangBase) = 0;
  virtual void EnleverVerrouillageDesClients(uint32_t ARangBase) = 0;
};

// The server's record over the bases' singletons: the base of the rank (none: nothing done) keeps them.
class TCompactageServeur : public TObjetInterfacable, public virtual ICompactageServeur {
  NV_CLASSE(TCompactageServeur, TObjetInterfacable)
 public:
  TCompactageServeur() : TObjetInterfacable(true) {}
  void IncVerrouillage(uint32_t AConnexion, int32_t ADelta, uint32_t ARangBase) override;
  void EnleverClient(uint32_t AConnexion, uint32_t ARangBase) override;
  void EnleverVerrouillageDesClients(uint32_t ARangBase) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<ICompactageServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv
