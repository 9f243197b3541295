// The extension registry, its process-wide singleton, the application-information lookup and the
// GUID factory.
#include "core/extensions.h"

#include <atomic>
#include <random>
#include <utility>

#include "core/changements_extensions.h"

namespace nv {

namespace {
// How many times a registry changed since the process started (ChangementsExtensions).
std::atomic<uint64_t> GChangementsExtensions{0};
void NoterChangement() { GChangementsExtensions.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

uint64_t ChangementsExtensions() { return GChangementsExtensions.load(std::memory_order_relaxed); }

// ---------------------------------------------------------------------------------------------------
// TDictionnaireExtensions

TDictionnaireExtensions::~TDictionnaireExtensions() { ViderExtensions(); }

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AInterface) {
  NoterChangement();
  if (!FExtensions.try_emplace(AGuid, AInterface).second) throw EListError(MsgDoublonsNonAutorises);
}

void TDictionnaireExtensions::AjouterExtension(const std::vector<TGUID>& AGuids, IInterface* AInterface) {
  for (const TGUID& guid : AGuids) AjouterExtension(guid, AInterface);
}

IPtr<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const {
  auto it = FExtensions.find(AGuid);
  return it == FExtensions.end() ? nullptr : it->second;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  auto it = FExtensions.find(AGuid);
  if (it == FExtensions.end()) return;
  NoterChangement();
  // The references leave the map first and are released on return, once the map is consistent.
  std::vector<IPtr<IInterface>> retirees;
  IInterface* const cible = it->second.get();
  retirees.push_back(std::move(it->second));
  FExtensions.erase(it);
  if (!cible) return;
  // Collect, then remove: the map is never changed while it is walked.
  std::vector<TGUID> autres;
  for (const auto& [guid, extension] : FExtensions)
    if (extension.get() == cible) autres.push_back(guid);
  for (const TGUID& guid : autres) {
    auto j = FExtensions.find(guid);
    retirees.push_back(std::move(j->second));
    FExtensions.erase(j);
  }
}

void TDictionnaireExtensions::ViderExtensions() {
  NoterChangement();
  auto retirees = std::move(FExtensions);
  FExtensions.clear();
  // `retirees` releases its references here, with this registry already empty.
}

// ---------------------------------------------------------------------------------------------------
// TSingletonDictionnaireExtensions

namespace {
// The process-wide registry; created on first access, freed by Finaliser.
TDictionnaireExtensions* GDictionnaireExtensions = nullptr;
}  // namespace

TDictionnaireExtensions& TSingletonDictionnaireExtensions::Dictionnaire() {
  if (!GDictionnaireExtensions) {
    GDictionnaireExtensions = Creer<TDictionnaireExtensions>();
    TClasseFinalisable::AjouterClasse<TSingletonDictionnaireExtensions>();
  }
  return *GDictionnaireExtensions;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AInterface) {
  Dictionnaire().AjouterExtension(AGuid, AInterface);
}

void TSingletonDictionnaireExtensions::AjouterExtension(const std::vector<TGUID>& AGuids, IInterface* AInterface) {
  Dictionnaire().AjouterExtension(AGuids, AInterface);
}

IPtr<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid) {
  return Dictionnaire().GetExtension(AGuid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  Dictionnaire().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::ViderExtensions() { Dictionnaire().ViderExtensions(); }

void TSingletonDictionnaireExtensions::Finaliser() {
  // Detached first: code run by the releases that asks for the registry gets a new, empty one.
  TDictionnaireExtensions* dictionnaire = std::exchange(GDictionnaireExtensions, nullptr);
  Liberer(dictionnaire);
}

// ---------------------------------------------------------------------------------------------------

IPtr<IInformationApplication> GetInformationApplication() {
  return As<IInformationApplication>(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID));
}

// ---------------------------------------------------------------------------------------------------
// TNvFactoryGUID

TGUID TNvFactoryGUID::CreateTGUID() {
  try {
    std::random_device source;  // the system's random source (getrandom or /dev/urandom)
    uint32_t mots[4];
    for (uint32_t& mot : mots) mot = static_cast<uint32_t>(source());
    TGUID g;
    g.D1 = mots[0];
    g.D2 = static_cast<uint16_t>(mots[1] >> 16);
    g.D3 = static_cast<uint16_t>((mots[1] & 0x0FFFu) | 0x4000u);  // version 4: random
    for (int i = 0; i < 4; ++i) {
      g.D4[static_cast<size_t>(i)] = static_cast<uint8_t>(mots[2] >> (24 - 8 * i));
      g.D4[static_cast<size_t>(i + 4)] = static_cast<uint8_t>(mots[3] >> (24 - 8 * i));
    }
    g.D4[0] = static_cast<uint8_t>((g.D4[0] & 0x3Fu) | 0x80u);  // the standard variant
    return g;
  } catch (...) {
    return TGUID{};
  }
}

std::string TNvFactoryGUID::CreateGUID() { return CreateTGUID().ToString(); }

}  // namespace nv
