// Storage of the old council pupils and places: the tables and codecs made from the declarations, the
// delegates made from the council pupils, and the birth towns given after the read.
#include "storage/timetable/net_table_zyv_eleves_conseil_lieux.h"

#include <string>
#include <vector>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "kernel/proxies_services.h"
#include "model/params/requetes_eleves.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "storage/shared/net_table_drv_geographie.h"

namespace nv {

NV_TABLE_DEFINITIONS(EleveConseil)
NV_TABLE_DEFINITIONS(Lieu)
NV_STOCKAGE_DEFINITIONS(EleveConseil)
NV_STOCKAGE_DEFINITIONS(Lieu)

namespace {

TElevesConseilAvant1400* ElevesConseil(TBaseXi* ABaseXi, bool ACreer) {
  if (!ABaseXi) return nullptr;
  if (ACreer) return ABaseXi->ObjetsTransactionnels().Singleton<TElevesConseilAvant1400>();
  return static_cast<TElevesConseilAvant1400*>(
      ABaseXi->ObjetsTransactionnels().Trouver(TElevesConseilAvant1400::ClasseStatique()));
}

uint32_t Valeur(const std::map<uint32_t, uint32_t>& AMap, uint32_t ACle) {
  const auto it = AMap.find(ACle);
  return it == AMap.end() ? 0 : it->second;
}

// The pupil of a council pupil linked to none: a compatible pupil, else one created; 0 when the service
// failed.
uint32_t EleveDeNom(TBaseXiZYV& ABase, const std::string& ANom) {
  TypeEleve eleve;
  ABase.FEleve->InitialiserArticle(eleve);
  const std::string nom(Rogner(ANom));
  if (const size_t espace = nom.find(' '); espace != std::string::npos) {
    eleve.Nom = nom.substr(0, espace);
    eleve.Prenom = nom.substr(espace + 1);
  } else {
    eleve.Nom = nom;
  }
  eleve.EstDelegue = true;
  if (auto* requetes = ABase.FRequetesEleves)
    if (const uint32_t numero = requetes->TrouverEleveCompatible(
            eleve, TypeRecherchesEleveCompatible{TypeRechercheEleveCompatible::RechercheEleveCompatibleAvecDateVide},
            false))
      return numero;
  uint32_t numero = 0;
  try {
    IPtr<IServiceEleve> service;
    GetService(ABase.ListeProxies(), service);
    service->CreerSurModele(eleve, numero);
  } catch (...) {
    numero = 0;
  }
  return numero;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The council pupils

void TElevesConseilAvant1400::Initialiser() {
  SauvegarderAvantModification();
  EleveDIdentEleveConseil.clear();
  ClasseDEleve.clear();
}

void TElevesConseilAvant1400::MemoriserEleve(uint32_t AIdentEleveConseil, uint32_t ANumeroEleve) {
  if (EleveDIdentEleveConseil.contains(AIdentEleveConseil)) return;
  SauvegarderAvantModification();
  EleveDIdentEleveConseil.emplace(AIdentEleveConseil, ANumeroEleve);
}

void TElevesConseilAvant1400::MemoriserClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse) {
  if (ClasseDEleve.contains(ANumeroEleve)) return;
  SauvegarderAvantModification();
  ClasseDEleve.emplace(ANumeroEleve, ANumeroClasse);
}

TObjetTransactionnel* TElevesConseilAvant1400::CreerBackup() const {
  auto* copie = new TElevesConseilAvant1400();
  copie->EleveDIdentEleveConseil = EleveDIdentEleveConseil;
  copie->ClasseDEleve = ClasseDEleve;
  return copie;
}

void TElevesConseilAvant1400::RestaurerDepuisBackup(const TObjetTransactionnel& ABackup) {
  const auto& copie = static_cast<const TElevesConseilAvant1400&>(ABackup);
  EleveDIdentEleveConseil = copie.EleveDIdentEleveConseil;
  ClasseDEleve = copie.ClasseDEleve;
}

uint32_t GetNumeroEleveDIdentEleveConseilAvant1400(TBaseXi* ABaseXi, uint32_t AIdentEleveConseil) {
  const TElevesConseilAvant1400* eleves = ElevesConseil(ABaseXi, false);
  return eleves ? Valeur(eleves->EleveDIdentEleveConseil, AIdentEleveConseil) : 0;
}

uint32_t GetNumeroClasseDEleveConseilAvant1400(TBaseXi* ABaseXi, uint32_t ANumeroEleve) {
  const TElevesConseilAvant1400* eleves = ElevesConseil(ABaseXi, false);
  return eleves ? Valeur(eleves->ClasseDEleve, ANumeroEleve) : 0;
}

std::map<uint32_t, uint32_t> ClassesDElevesConseilAvant1400(TBaseXi* ABaseXi) {
  const TElevesConseilAvant1400* eleves = ElevesConseil(ABaseXi, false);
  return eleves ? eleves->ClasseDEleve : std::map<uint32_t, uint32_t>();
}

void OublierElevesConseilAvant1400(TBaseXi* ABaseXi) {
  if (TElevesConseilAvant1400* eleves = ElevesConseil(ABaseXi, false)) eleves->Initialiser();
}

void ConvertirEleveConseil(TNetXi& ATable, const TypeEleveConseil& AEleveConseil) {
  auto* base = ConversionDynamique<TBaseXiZYV>(ATable.BaseXi());
  if (!base || !base->FEleve) return;
  TXiEleve& eleves = *base->FEleve;
  uint32_t numero = AEleveConseil.NumeroEleve;
  if (numero != 0) {
    TypeEleve eleve;
    if (!eleves.TryGet(numero, eleve)) return;
    if (eleve.EstDelegue) {
      std::string message = MsgEleveDejaDelegue;
      message.replace(message.find("%d"), 2, std::to_string(numero));
      throw Exception(message);
    }
    eleve.EstDelegue = true;
    eleves.ModifierArticle(numero, eleve);
  } else {
    numero = EleveDeNom(*base, AEleveConseil.Nom);
    if (numero != 0 && AEleveConseil.NumeroClasse != 0)
      ElevesConseil(base, true)->MemoriserClasse(numero, AEleveConseil.NumeroClasse);
  }
  ElevesConseil(base, true)->MemoriserEleve(AEleveConseil.Ident, numero);
}

// ---------------------------------------------------------------------------------------------------
// The places

void TXiLieu::MemoriserLieuEleveAvant1400DIdent(uint32_t AIdentLieu, uint32_t AIdentEleve) {
  FElevesDeLieu[AIdentLieu].insert(AIdentEleve);
}

uint32_t TXiLieu::NumeroVilleDeLieu(uint32_t AIdentLieu, TBaseXiZYV* ABaseXiZYV) {
  const uint32_t numeroLieu = IdentEnNumero(AIdentLieu);
  TypeLieu lieu;
  if (numeroLieu == 0 || !ABaseXiZYV || !TryGet(numeroLieu, lieu)) return 0;
  if (const auto it = FVillesDeLieu.find(numeroLieu); it != FVillesDeLieu.end()) return it->second;
  uint32_t departement = 0;
  uint32_t ville = 0;
  TConvertisseurVilleDepartement(ABaseXiZYV).ConvertirDepuisLieu(lieu.Libelle, departement, ville);
  if (ville == 0 || !ABaseXiZYV->FVille || !ABaseXiZYV->FVille->Existe(ville)) return 0;
  FVillesDeLieu[numeroLieu] = ville;
  return ville;
}

void TXiLieu::ConvertirAncienLieuDesEleveAvant1400EnVille(TBaseXiZYV* ABaseXiZYV) {
  if (!ABaseXiZYV || !ABaseXiZYV->FEleve) return;
  for (const auto& [identLieu, identsEleves] : FElevesDeLieu) {
    const uint32_t ville = NumeroVilleDeLieu(identLieu, ABaseXiZYV);
    TCardinalDynArray eleves;
    for (uint32_t ident : identsEleves)
      if (const uint32_t numero = ABaseXiZYV->FEleve->IdentEnNumero(ident)) eleves.push_back(numero);
    if (eleves.empty()) continue;
    try {
      IPtr<IServiceEleve> service;
      GetService(ABaseXiZYV->ListeProxies(), service);
      service->ModifierVilleNaissanceTableau(eleves, ville, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    } catch (...) {
    }
  }
  FElevesDeLieu.clear();
}

void TConvertisseurLieuxNaissance::TraiterPostLecture() {
  auto* base = ConversionDynamique<TBaseXiZYV>(FBaseXi);
  if (auto* lieux = base ? base->TableDeClasse<TXiLieu>() : nullptr)
    lieux->ConvertirAncienLieuDesEleveAvant1400EnVille(base);
}

bool TConvertisseurLieuxNaissance::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IConvertisseurPostLecture>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

}  // namespace nv
