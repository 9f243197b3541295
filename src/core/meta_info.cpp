// The meta-information entries, the registry and its process-wide singleton.
#include "core/meta_info.h"

#include <utility>

#include "core/chaines.h"
#include "core/extensions.h"
#include "core/section_critique.h"

namespace nv {

namespace {

// Upper-casing of UTF-8 names: ASCII letters and the Latin-1 letters U+00E0-U+00FE (except U+00F7, the
// division sign) map to U+00C0-U+00DE, and U+00FF to U+0178. Every one of these keeps its byte
// length, so the upper-cased byte at a position depends only on that byte and its neighbours: names
// can be hashed and compared as if upper-cased without building the upper-cased copy. Invalid UTF-8
// goes through unchanged.
unsigned char OctetMajuscule(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return static_cast<unsigned char>(MajusculeAscii(static_cast<char>(c)));
  if (c == 0xC3 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBF) return 0xC5;  // ÿ -> Ÿ
  if (i > 0 && static_cast<unsigned char>(s[i - 1]) == 0xC3) {
    if (c >= 0xA0 && c <= 0xBE && c != 0xB7) return static_cast<unsigned char>(c - 0x20);  // à-þ -> À-Þ
    if (c == 0xBF) return 0xB8;
  }
  return c;
}

std::string NomEnMajuscules(std::string_view s) {
  std::string resultat(s.size(), '\0');
  for (std::size_t i = 0; i < s.size(); ++i) resultat[i] = static_cast<char>(OctetMajuscule(s, i));
  return resultat;
}

// The registry's critical section: constant-initialised and never destroyed, so it is usable before
// and after every other static object.
constinit TSectionCritiqueGlobale GSectionMetaInfo;

// The process-wide registry; created on first access, freed by Finaliser.
TListeMetaInfo* GListeMetaInfo = nullptr;
// The number of registries made so far (the one in place has this number).
uint64_t GGenerationMetaInfo = 0;

}  // namespace

std::size_t HachageNomMetaInfo::operator()(std::string_view ANom) const noexcept {
  std::size_t h = 14695981039346656037ull;  // FNV-1a
  for (std::size_t i = 0; i < ANom.size(); ++i) {
    h ^= OctetMajuscule(ANom, i);
    h *= 1099511628211ull;
  }
  return h;
}

bool EgaliteNomMetaInfo::operator()(std::string_view A, std::string_view B) const noexcept {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i)
    if (OctetMajuscule(A, i) != OctetMajuscule(B, i)) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------------
// TMetaInfo, TMetaInfoClasse

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidAffecte, std::string ANom)
    : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidAffecte(AGuidAffecte), FNom(std::move(ANom)) {}

IPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() { return TSingletonMetaInfo::GetMetaInfoClasse(ClassType()); }

bool TMetaInfo::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IMetaInfo, IMetaInfoGuid, IAvecMetaInfoClasse>(this, iid, obj) ||
         TObjetInterfacableExtensible::ObtenirInterface(iid, obj);
}

TMetaInfoClasse::TMetaInfoClasse(std::string ANom, const TClasse& AClasse, IPtr<IMetaInfoClasse> AMetaInfoClasseMere)
    : TMetaInfo(TGUID{}, false, std::move(ANom)),
      FClasse(&AClasse),
      FMetaInfoClasseMere(std::move(AMetaInfoClasseMere)) {}

bool TMetaInfoClasse::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IMetaInfoClasse>(this, iid, obj) || TMetaInfo::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// TListeMetaInfo

TListeMetaInfo::~TListeMetaInfo() {
  // The maps are emptied before their references are released, so that an entry's destruction never
  // meets a half-destroyed map.
  auto guids = std::move(FAssocGuidInterface);
  FAssocGuidInterface.clear();
  auto noms = std::move(FAssocStringInterface);
  FAssocStringInterface.clear();
  auto classes = std::move(FAssocClasse);
  FAssocClasse.clear();
}

void TListeMetaInfo::AjouterGuid(const TGUID& AGuid, const IPtr<IMetaInfo>& AMetaInfo) {
  if (!FAssocGuidInterface.try_emplace(AGuid, AMetaInfo).second) throw EListError(MsgDoublonsNonAutorises);
}

void TListeMetaInfo::AjouterNom(std::string_view ANom, const IPtr<IMetaInfo>& AMetaInfo) {
  TListeEntreesMetaInfo& liste = GetListeParNom(ANom);
  // A name given twice for one entry (an alias repeating the name) must not make it ambiguous.
  for (const IPtr<IMetaInfo>& entree : liste)
    if (entree == AMetaInfo) return;
  liste.push_back(AMetaInfo);
}

TListeEntreesMetaInfo& TListeMetaInfo::GetListeParNom(std::string_view ANom) {
  auto it = FAssocStringInterface.find(ANom);
  if (it == FAssocStringInterface.end())
    it = FAssocStringInterface.emplace(NomEnMajuscules(ANom), TListeEntreesMetaInfo{}).first;
  return it->second;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const std::string& ANom,
                                            const std::vector<std::string>& AAlias) {
  auto it = FAssocGuidInterface.find(AGuid);
  if (it != FAssocGuidInterface.end()) return it->second;
  IPtr<IMetaInfo> entree(Creer<TMetaInfo>(AGuid, true, ANom));
  AjouterGuid(AGuid, entree);
  AjouterNom(ANom, entree);
  for (const std::string& alias : AAlias) AjouterNom(alias, entree);
  return entree;
}

IPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) {
  if (!AClasse) return nullptr;
  if (auto connue = FAssocClasse.find(AClasse); connue != FAssocClasse.end()) return connue->second;
  auto it = FAssocStringInterface.find(std::string_view(AClasse->Nom));
  if (it != FAssocStringInterface.end()) {
    for (const IPtr<IMetaInfo>& entree : it->second) {
      IPtr<IMetaInfoClasse> classe = Supports<IMetaInfoClasse>(entree);
      if (classe && &classe->GetClasse() == AClasse) return FAssocClasse[AClasse] = classe;
    }
  }
  IPtr<IMetaInfoClasse> mere = GetMetaInfoClasse(AClasse->Parent);
  IPtr<IMetaInfoClasse> entree(Creer<TMetaInfoClasse>(NomEnMajuscules(AClasse->Nom), *AClasse, std::move(mere)));
  GetListeParNom(AClasse->Nom).push_back(entree);
  FAssocClasse[AClasse] = entree;
  return entree;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(std::string_view ANom) const {
  // An unknown name leaves no trace: names read from streams must not grow the map.
  auto it = FAssocStringInterface.find(ANom);
  if (it == FAssocStringInterface.end() || it->second.size() != 1) return nullptr;
  return it->second.front();
}

TGUID TListeMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) {
  if (!AMetaInfo) return TGUID{};
  IPtr<IMetaInfoGuid> guid = As<IMetaInfoGuid>(AMetaInfo);
  if (guid->GetGuidAffecte()) return guid->GetGuid();
  const TGUID nouveau = TNvFactoryGUID::CreateTGUID();
  if (nouveau.EstNul()) throw Exception("Impossible de créer un identifiant pour la méta-information");
  AjouterGuid(nouveau, IPtr<IMetaInfo>(AMetaInfo));
  guid->SetGuid(nouveau);
  guid->SetGuidAffecte(true);
  return nouveau;
}

// ---------------------------------------------------------------------------------------------------
// TSingletonMetaInfo

TListeMetaInfo& TSingletonMetaInfo::Liste() {
  if (!GListeMetaInfo) {
    GListeMetaInfo = Creer<TListeMetaInfo>();
    ++GGenerationMetaInfo;
    TClasseFinalisable::AjouterClasse<TSingletonMetaInfo>();
  }
  return *GListeMetaInfo;
}

uint64_t TSingletonMetaInfo::Generation() { return GListeMetaInfo ? GGenerationMetaInfo : 0; }

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const std::string& ANom,
                                                const std::vector<std::string>& AAlias) {
  return Liste().GetMetaInfo(AGuid, ANom, AAlias);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) {
  return Liste().GetMetaInfoClasse(AClasse);
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(std::string_view ANom) { return Liste().GetMetaInfoParNom(ANom); }

TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) { return Liste().GetGuidMetaInfo(AMetaInfo); }

void TSingletonMetaInfo::EntrerSectionCritique() { GSectionMetaInfo.EntrerSectionCritiqueGlobale(); }

void TSingletonMetaInfo::SortirSectionCritique() { GSectionMetaInfo.SortirSectionCritiqueGlobale(); }

void TSingletonMetaInfo::FinaliserSectionCritique() { GSectionMetaInfo.TerminerSectionCritiqueGlobale(); }

uint32_t TSingletonMetaInfo::EtatSectionCritique() { return GSectionMetaInfo.Etat(); }

void TSingletonMetaInfo::Finaliser() {
  {
    TVerrouMetaInfo verrou;
    // Detached first: code run by the releases that asks for the registry gets a new, empty one.
    TListeMetaInfo* liste = std::exchange(GListeMetaInfo, nullptr);
    Liberer(liste);
  }
  FinaliserSectionCritique();
}

}  // namespace nv
