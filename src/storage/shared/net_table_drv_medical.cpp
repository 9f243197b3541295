// Storage of the medical items and files: the codecs made from the declarations, the origins of the
// older items and the predefined items.
#include "storage/shared/net_table_drv_medical.h"

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_medical.h"
#include "storage/shared/articles_initiaux.h"
#include "storage/shared/enumerations_cardinal.h"
#include "storage/shared/net_table_drv_anciennes_tbx.h"

namespace nv {

namespace {
using O = TypeOrigineCreationInfoMedicale;
using G = TypeGenreInfoMedicale;
}  // namespace

const TInfoMedicalePredefinie InfosMedicalesPredefinies[23] = {
    {O::OCIFM_Pre_Vaccin_Tetanos, G::IFM_Vaccination, false, "TbxInfoMedicaleTetanos", "Tétanos"},
    {O::OCIFM_Pre_Vaccin_BCG, G::IFM_Vaccination, false, "TbxInfoMedicaleBCG", "BCG"},
    {O::OCIFM_Pre_Vaccin_HepatiteB, G::IFM_Vaccination, false, "TbxInfoMedicaleHepatiteB", "Hépatite B"},
    {O::OCIFM_Pre_Vaccin_ROR, G::IFM_Vaccination, false, "TbxInfoMedicaleROR", "ROR"},
    {O::OCIFM_Pre_Vaccin_DTPolio, G::IFM_Vaccination, false, "TbxInfoMedicaleDTPolio", "DTPolio"},
    {O::OCIFM_Pre_Allergene_Arachide, G::IFM_Allergie, true, "TbxInfoMedicaleArachide", "Arachide"},
    {O::OCIFM_Pre_Allergene_Oeuf, G::IFM_Allergie, true, "TbxInfoMedicaleOeuf", "Oeuf"},
    {O::OCIFM_Pre_Allergene_Lait, G::IFM_Allergie, true, "TbxInfoMedicaleLait", "Lait"},
    {O::OCIFM_Pre_Allergene_Soja, G::IFM_Allergie, true, "TbxInfoMedicaleSoja", "Soja"},
    {O::OCIFM_Pre_Allergene_Poisson, G::IFM_Allergie, true, "TbxInfoMedicalePoisson", "Poisson"},
    {O::OCIFM_Pre_Allergene_Gluten, G::IFM_Allergie, true, "TbxInfoMedicaleGluten", "Gluten"},
    {O::OCIFM_Pre_Allergene_FruitsCoques, G::IFM_Allergie, true, "TbxInfoMedicaleFruitsCoques", "Fruits à coques"},
    {O::OCIFM_Pre_Allergene_Crustaces, G::IFM_Allergie, true, "TbxInfoMedicaleCrustaces", "Crustacés"},
    {O::OCIFM_Pre_Allergene_Acariens, G::IFM_Allergie, false, "TbxInfoMedicaleAcariens", "Acariens"},
    {O::OCIFM_Pre_Allergene_Graminees, G::IFM_Allergie, false, "TbxInfoMedicaleGraminees", "Graminées"},
    {O::OCIFM_Pre_Allergene_Pollens, G::IFM_Allergie, false, "TbxInfoMedicalePollens", "Pollens"},
    {O::OCIFM_Pre_Allergene_Aspirine, G::IFM_Allergie, false, "TbxInfoMedicaleAspirine", "Aspirine"},
    {O::OCIFM_Pre_Allergene_Chlore, G::IFM_Allergie, false, "TbxInfoMedicaleChlore", "Chlore"},
    {O::OCIFM_Pre_Allergene_Peniciline, G::IFM_Allergie, false, "TbxInfoMedicalePeniciline", "Pénicilline"},
    {O::OCIFM_Pre_Allergene_Cortisone, G::IFM_Allergie, false, "TbxInfoMedicaleCortisone", "Cortisone"},
    {O::OCIFM_Pre_Restriction_Casher, G::IFM_Restriction, false, "TbxInfoMedicaleCasher", "Casher"},
    {O::OCIFM_Pre_Restriction_Halal, G::IFM_Restriction, false, "TbxInfoMedicaleHalal", "Halâl"},
    {O::OCIFM_Pre_Restriction_Vegetarien, G::IFM_Restriction, false, "TbxInfoMedicaleVegetarien", "Végétarien"},
};

TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleDeLibelle(const std::string& ALibelle,
                                                                     TypeGenreInfoMedicale ATypeInfo) {
  const std::string_view libelle = Rogner(ALibelle);
  for (const TInfoMedicalePredefinie& info : InfosMedicalesPredefinies)
    if (info.TypeInfo == ATypeInfo &&
        ComparerChainesSelonLocale(libelle, info.Mot, TypeComparaisonLocale::IgnorerCasse) == 0)
      return info.Origine;
  return O::OCIFM_Utilisateur;
}

void TReglesNetInfoMedicale::OrigineCourante(stockage::TContexteCodec& AContexte, const uint32_t& AValeur,
                                             TypeInfoMedicale& AArticle) {
  stockage::LireEnumCardinal(AContexte, AValeur, AArticle.OrigineCreation);
}
void TReglesNetInfoMedicale::OrigineCourante(stockage::TContexteCodec&, const TypeInfoMedicale& AArticle,
                                             uint32_t& AValeur) {
  AValeur = stockage::EcrireEnumCardinal(AArticle.OrigineCreation);
}
void TReglesNetInfoMedicale::TypeInfoCourant(stockage::TContexteCodec& AContexte, const uint32_t& AValeur,
                                             TypeInfoMedicale& AArticle) {
  stockage::LireEnumCardinal(AContexte, AValeur, AArticle.TypeInfo);
}
void TReglesNetInfoMedicale::TypeInfoCourant(stockage::TContexteCodec&, const TypeInfoMedicale& AArticle,
                                             uint32_t& AValeur) {
  AValeur = stockage::EcrireEnumCardinal(AArticle.TypeInfo);
}
void TReglesNetInfoMedicale::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle,
                                           TypeInfoMedicale& AArticle) {
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = OrigineCreationInfoMedicaleDeLibelle(ALibelle, AArticle.TypeInfo);
}

void TReglesNetDossierMedical::CommentaireTBX(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                              TypeDossierMedical& AArticle) {
  AArticle.Commentaire = StrTexteDIdent(ConversionDynamique<TBaseXiDrv>(AContexte.BaseXi()), AIdent, AContexte.Xi());
}
void TReglesNetDossierMedical::CommentaireParentTBX(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                    TypeDossierMedical& AArticle) {
  AArticle.CommentaireParent =
      StrTexteDIdent(ConversionDynamique<TBaseXiDrv>(AContexte.BaseXi()), AIdent, AContexte.Xi());
}

uint32_t TGestionnaireArticlesInitiauxInfoMedicale::TrouverOuCreerInfo(bool AChercherSeulement,
                                                                       TypeOrigineCreationInfoMedicale AOrigine,
                                                                       const std::string& ALibelle,
                                                                       TypeGenreInfoMedicale ATypeInfo,
                                                                       bool AAlimentaire) {
  TXiInfoMedicale* infos = FBaseXiDrv->FInfoMedicale;
  if (!infos) return 0;
  const auto service = [&] {
    IPtr<IServiceInfoMedicale> s;
    GetServiceInfoMedicale(FBaseXiDrv->ListeProxies(), s);
    return s;
  };
  TLignePredefinie ligne;
  ligne.Nom = "INFOMEDICALE (" + ALibelle + ")";
  ligne.ParOrigine = [&] { return infos->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine); };
  // A search-only pass looks up the origins alone.
  if (!AChercherSeulement) ligne.ParLibelle = [&] { return infos->NumeroArticleDeTypeEtLibelle(ATypeInfo, ALibelle); };
  ligne.MarquerOrigine = [&](uint32_t ANumero) { service()->ModifierOrigineCreation(ANumero, AOrigine); };
  ligne.Creer = [&] {
    TypeInfoMedicale modele;
    infos->InitialiserArticle(modele);
    modele.OrigineCreation = AOrigine;
    modele.TypeInfo = ATypeInfo;
    modele.Libelle = ALibelle;
    modele.Alimentaire = AAlimentaire;
    uint32_t numero = 0;
    service()->CreerSurModele(modele, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxInfoMedicale::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiInfoMedicale* infos = FBaseXiDrv->FInfoMedicale;
  if (!infos) return;
  for (const TInfoMedicalePredefinie& info : InfosMedicalesPredefinies)
    infos->AjouterPreExistants(TrouverOuCreerInfo(
        AChercherSeulement, info.Origine, TexteTraduitSinon(info.Cle, info.Mot), info.TypeInfo, info.Alimentaire));
}

NV_STOCKAGE_DEFINITIONS(InfoMedicale)
NV_STOCKAGE_DEFINITIONS(DossierMedical)

}  // namespace nv
