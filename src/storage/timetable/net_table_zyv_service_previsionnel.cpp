// Storage of the forecast services: the codecs made from the declaration, the fathers while a file
// loads, the older layouts' disciplines and classes, and the converter of the old classes' names.
#include "storage/timetable/net_table_zyv_service_previsionnel.h"

#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

namespace {

// A father is itself a service, so its Ident is looked up in the very table being read. The
// reference is optional, unlike the class in Classe, which is mandatory.
uint32_t PereConverti(stockage::TContexteCodec& AContexte, uint32_t AIdent) {
  return ConvertirIdentEnNumero(stockage::TableVue(AContexte, AContexte.Xi()), AIdent, false, AContexte.Xi(),
                                AContexte.Erreur, false, 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The rules of the layouts

void TReglesNetServicePrevisionnel::Pere(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                         TypeServicePrevisionnel& AArticle) {
  // The father is resolved only for a modification, or when the base is not loading. EstPere is
  // left untouched on this branch.
  if (AContexte.Commande == TypeNetCommande::M || !stockage::BaseEnChargement(AContexte)) {
    AArticle.NumeroServicePere = PereConverti(AContexte, AIdent);
  } else {
    // During a load the stored Ident is dropped: the article is marked as a father with number 0,
    // and NommerPereLuCommeSonProprePere can then replace that 0 with the article's own number.
    AArticle.EstPere = true;
    AArticle.NumeroServicePere = 0;
  }
}

void TReglesNetServicePrevisionnel::Pere(stockage::TContexteCodec& AContexte, const TypeServicePrevisionnel& AArticle,
                                         uint32_t& AIdent) {
  AIdent = ConvertirNumeroEnIdent(AContexte.Xi(), AArticle.NumeroServicePere, false, AContexte.Xi(), AContexte.Erreur,
                                  false, 0);
}

// Unlike Pere, this does not ask whether the base is loading: every command but M marks the
// service as a father, even outside a load.
void TReglesNetServicePrevisionnel::PereSiModification(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                       TypeServicePrevisionnel& AArticle) {
  if (AContexte.Commande == TypeNetCommande::M) {
    AArticle.NumeroServicePere = PereConverti(AContexte, AIdent);
  } else {
    AArticle.EstPere = true;
    AArticle.NumeroServicePere = 0;
  }
}

void TReglesNetServicePrevisionnel::DisciplineObligatoire(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                          TypeServicePrevisionnel& AArticle) {
  // The two discipline hooks differ only in this flag: true makes the reference mandatory, false
  // optional.
  stockage::DisciplineSaufAncienneVide(AContexte, AIdent, true, AArticle.NumeroDiscipline);
}

void TReglesNetServicePrevisionnel::DisciplineOptionnelle(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                          TypeServicePrevisionnel& AArticle) {
  stockage::DisciplineSaufAncienneVide(AContexte, AIdent, false, AArticle.NumeroDiscipline);
}

// The stored Ident names a class, while the article holds a forecast class. The hook therefore
// gives the article the empty forecast class and keeps the class's name in the converter, under
// the service's Ident. AArticle.Ident must already be read when this runs, since it is the key.
void TReglesNetServicePrevisionnel::Classe(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                           TypeServicePrevisionnel& AArticle) {
  auto* classesPrev = ConversionDynamique<TXiClassePrev>(stockage::TableDe<TXiClassePrev>(AContexte));
  // Set before the early return below, so the article has a defined forecast class even when the
  // old class is unknown or no converter is registered.
  AArticle.NumeroClassePrev = classesPrev ? classesPrev->NumeroArticleVide() : 0;
  auto* classes = ConversionDynamique<TXiClasse>(stockage::TableDe<TXiClasse>(AContexte));
  const uint32_t numero = ConvertirIdentEnNumero(classes, AIdent, true, AContexte.Xi(), AContexte.Erreur, false, 0);
  TDictionnaireConvertisseurs* convertisseurs = AContexte.Table.Convertisseurs();
  auto* convertisseur = convertisseurs ? ConversionDynamique<TConvertisseurClassesDeServicePrevAvantZYV15>(
                                             convertisseurs->Get(NomConvertisseurClassesDeServicePrev))
                                       : nullptr;
  TypeClasse classe;
  if (!convertisseur || numero == 0 || !classes->TryGet(numero, classe)) return;
  try {
    convertisseur->Ajouter(AArticle.Ident, static_cast<std::string>(classe.Nom));
  } catch (...) {
    // A service recorded twice keeps its first class.
  }
}

// Acts only on a service marked EstPere whose father is not yet itself. Read as number 12 with
// father 0, it is stored again with father 12; called again with that updated article, it changes
// nothing.
void NommerPereLuCommeSonProprePere(TBaseXiZYV* ABase, uint32_t ANumero, const TypeServicePrevisionnel& AArticle) {
  if (!ABase || !ABase->FServicePrevisionnel || !AArticle.EstPere || AArticle.NumeroServicePere == ANumero) return;
  TypeServicePrevisionnel service = AArticle;
  service.NumeroServicePere = ANumero;
  ABase->FServicePrevisionnel->ModifierArticle(ANumero, service);
}

// ---------------------------------------------------------------------------------------------------
// TConvertisseurClassesDeServicePrevAvantZYV15

TConvertisseurClassesDeServicePrevAvantZYV15::TConvertisseurClassesDeServicePrevAvantZYV15(TBaseXi* ABaseXi)
    : TObjetInterfacable(false), FBaseXiZyv(ConversionDynamique<TBaseXiZYV>(ABaseXi)) {}

bool TConvertisseurClassesDeServicePrevAvantZYV15::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IConvertisseurPostLecture>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// An empty name is ignored, so it never counts as a duplicate. A second name for the same Ident
// throws and leaves the first: after 7 with "A", adding 7 with "B" fails and 7 still gives "A".
void TConvertisseurClassesDeServicePrevAvantZYV15::Ajouter(uint32_t AIdentService, const std::string& ANomClasse) {
  if (ANomClasse.empty()) return;
  if (!FDictionnaire.emplace(AIdentService, ANomClasse).second) throw EListError(MsgDoublonsNonAutorises);
}

// An empty result always means that no name was recorded, as Ajouter refuses empty ones.
std::string TConvertisseurClassesDeServicePrevAvantZYV15::GetNomClasse(uint32_t AIdentService) const {
  auto it = FDictionnaire.find(AIdentService);
  return it == FDictionnaire.end() ? std::string() : it->second;
}

// An Ident without a name is still searched for, with the empty name; 0 is returned directly only
// when the base or its forecast classes are absent.
uint32_t TConvertisseurClassesDeServicePrevAvantZYV15::GetNumeroClassePrev(uint32_t AIdentService) const {
  if (!FBaseXiZyv || !FBaseXiZyv->FClassePrev) return 0;
  return FBaseXiZyv->FClassePrev->GetParNom(GetNomClasse(AIdentService));
}

void TConvertisseurClassesDeServicePrevAvantZYV15::TraiterPostLecture() {
  if (!FBaseXiZyv || !FBaseXiZyv->FServicePrevisionnel || !FBaseXiZyv->FClassePrev) return;
  TXiServicePrevisionnel& services = *FBaseXiZyv->FServicePrevisionnel;
  for (const auto& [ident, nom] : FDictionnaire) {
    // The try is inside the loop so that one failing service does not stop the ones after it.
    try {
      const uint32_t numero = services.IdentEnNumero(ident);
      TypeServicePrevisionnel service = services.Get(numero);
      service.NumeroClassePrev = FBaseXiZyv->FClassePrev->NumeroArticleVide();
      // The change goes through the service interface, not straight to the table as in
      // NommerPereLuCommeSonProprePere, so it can be refused. Without that interface the article
      // stays as loaded.
      IPtr<IServiceServicePrevisionnel> proxy = FBaseXiZyv->GetService<IServiceServicePrevisionnel>();
      if (proxy) proxy->ModifierSurModele(numero, service);
    } catch (...) {
      // A service that vanished, or that the service refused, is left as it is.
    }
  }
}

NV_STOCKAGE_DEFINITIONS(ServicePrevisionnel)

}  // namespace nv
