// The compaction locks of a base; see verrous_compactage.h.
#include "model/timetable/verrous_compactage.h"

#include <algorithm>

#include "kernel/liste_net_bases.h"

namespace nv {

void TVerrousCompactage::Initialiser() {
  // The save precedes the writes, so that a copy made by `CreerBackup` holds the old values; the
  // other methods that change a field, the restore apart, keep this order.
  SauvegarderAvantModification();
  FCompteur = 0;
  FParConnexion.clear();
}

void TVerrousCompactage::Ajouter(int32_t ADelta) {
  if (ADelta == 0) return;
  SauvegarderAvantModification();
  // Clamped at 0: a counter at 2 changed by -5 becomes 0, not -3.
  FCompteur = std::max(0, FCompteur + ADelta);
}

int32_t TVerrousCompactage::VerrousDeConnexion(uint32_t AConnexion) const {
  const auto c = FParConnexion.find(AConnexion);
  return c == FParConnexion.end() ? 0 : c->second;
}

// The counter does not move here: a caller must also go through `Ajouter`, or `EnleverConnexion`
// would later subtract locks that were never counted. Unlike the counter, a record may go
// negative: none, then -1, is stored as -1.
void TVerrousCompactage::AjouterPourConnexion(uint32_t AConnexion, int32_t ADelta) {
  if (ADelta == 0) return;
  SauvegarderAvantModification();
  const int32_t verrous = VerrousDeConnexion(AConnexion) + ADelta;
  if (verrous == 0)
    FParConnexion.erase(AConnexion);
  else
    FParConnexion[AConnexion] = verrous;
}

void TVerrousCompactage::EnleverConnexion(uint32_t AConnexion) {
  const int32_t verrous = VerrousDeConnexion(AConnexion);
  // With a counter at 5 and a record of 2, the counter ends at 3; with a record of -1, only the
  // record goes.
  if (verrous == 0) return;
  SauvegarderAvantModification();
  FParConnexion.erase(AConnexion);
  // Only what the client still holds goes: a client that gave back more than it took adds nothing.
  if (verrous > 0) FCompteur = std::max(0, FCompteur - verrous);
}

void TVerrousCompactage::OublierConnexions() {
  if (FParConnexion.empty()) return;
  SauvegarderAvantModification();
  FParConnexion.clear();
}

TObjetTransactionnel* TVerrousCompactage::CreerBackup() const {
  auto* copie = new TVerrousCompactage();
  copie->FCompteur = FCompteur;
  copie->FParConnexion = FParConnexion;
  return copie;
}

void TVerrousCompactage::RestaurerDepuisBackup(const TObjetTransactionnel& ABackup) {
  // ABackup must come from `CreerBackup`: the cast does not check the class.
  const auto& copie = static_cast<const TVerrousCompactage&>(ABackup);
  FCompteur = copie.FCompteur;
  FParConnexion = copie.FParConnexion;
}

TVerrousCompactage& VerrousCompactage(TBaseXi& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TVerrousCompactage>();
}

void TCompactageServeur::IncVerrouillage(uint32_t AConnexion, int32_t ADelta, uint32_t ARangBase) {
  // A rank without an assigned base yields a null pointer, and the call does nothing.
  if (TBaseXi* base = NetBaseDeRangAssignee(ARangBase) ? BaseXiDeRang(ARangBase) : nullptr)
    VerrousCompactage(*base).AjouterPourConnexion(AConnexion, ADelta);
}

void TCompactageServeur::EnleverClient(uint32_t AConnexion, uint32_t ARangBase) {
  if (TBaseXi* base = NetBaseDeRangAssignee(ARangBase) ? BaseXiDeRang(ARangBase) : nullptr)
    VerrousCompactage(*base).EnleverConnexion(AConnexion);
}

void TCompactageServeur::EnleverVerrouillageDesClients(uint32_t ARangBase) {
  if (TBaseXi* base = NetBaseDeRangAssignee(ARangBase) ? BaseXiDeRang(ARangBase) : nullptr)
    VerrousCompactage(*base).OublierConnexions();
}

}  // namespace nv
