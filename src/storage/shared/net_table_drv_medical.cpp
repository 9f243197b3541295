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
using OMedical = TypeOrigineCreationInfoMedicale;
using GMedical = TypeGenreInfoMedicale;
}  // namespace

// Converts medical items and files between stored and in-memory form, and makes sure the
// predefined items exist. This one array serves two paths: reading an older item compares its
// label with the rows to recover an origin, and the initial-articles pass walks the same rows to
// find or create each item. A row holds the origin, the kind, the food flag, the translation key
// and the French text used when no translation is found. The origin ties a stored item to its row,
// so it must stay unique here.
const TInfoMedicalePredefinie InfosMedicalesPredefinies[23] = {
    {OMedical::OCIFM_Pre_Vaccin_Tetanos, GMedical::IFM_Vaccination, false, "TbxInfoMedicaleTetanos", "Tétanos"},
    {OMedical::OCIFM_Pre_Vaccin_BCG, GMedical::IFM_Vaccination, false, "TbxInfoMedicaleBCG", "BCG"},
    {OMedical::OCIFM_Pre_Vaccin_HepatiteB, GMedical::IFM_Vaccination, false, "TbxInfoMedicaleHepatiteB", "Hépatite B"},
    {OMedical::OCIFM_Pre_Vaccin_ROR, GMedical::IFM_Vaccination, false, "TbxInfoMedicaleROR", "ROR"},
    {OMedical::OCIFM_Pre_Vaccin_DTPolio, GMedical::IFM_Vaccination, false, "TbxInfoMedicaleDTPolio", "DTPolio"},
    {OMedical::OCIFM_Pre_Allergene_Arachide, GMedical::IFM_Allergie, true, "TbxInfoMedicaleArachide", "Arachide"},
    {OMedical::OCIFM_Pre_Allergene_Oeuf, GMedical::IFM_Allergie, true, "TbxInfoMedicaleOeuf", "Oeuf"},
    {OMedical::OCIFM_Pre_Allergene_Lait, GMedical::IFM_Allergie, true, "TbxInfoMedicaleLait", "Lait"},
    {OMedical::OCIFM_Pre_Allergene_Soja, GMedical::IFM_Allergie, true, "TbxInfoMedicaleSoja", "Soja"},
    {OMedical::OCIFM_Pre_Allergene_Poisson, GMedical::IFM_Allergie, true, "TbxInfoMedicalePoisson", "Poisson"},
    {OMedical::OCIFM_Pre_Allergene_Gluten, GMedical::IFM_Allergie, true, "TbxInfoMedicaleGluten", "Gluten"},
    {OMedical::OCIFM_Pre_Allergene_FruitsCoques, GMedical::IFM_Allergie, true, "TbxInfoMedicaleFruitsCoques",
     "Fruits à coques"},
    {OMedical::OCIFM_Pre_Allergene_Crustaces, GMedical::IFM_Allergie, true, "TbxInfoMedicaleCrustaces", "Crustacés"},
    {OMedical::OCIFM_Pre_Allergene_Acariens, GMedical::IFM_Allergie, false, "TbxInfoMedicaleAcariens", "Acariens"},
    {OMedical::OCIFM_Pre_Allergene_Graminees, GMedical::IFM_Allergie, false, "TbxInfoMedicaleGraminees", "Graminées"},
    {OMedical::OCIFM_Pre_Allergene_Pollens, GMedical::IFM_Allergie, false, "TbxInfoMedicalePollens", "Pollens"},
    {OMedical::OCIFM_Pre_Allergene_Aspirine, GMedical::IFM_Allergie, false, "TbxInfoMedicaleAspirine", "Aspirine"},
    {OMedical::OCIFM_Pre_Allergene_Chlore, GMedical::IFM_Allergie, false, "TbxInfoMedicaleChlore", "Chlore"},
    {OMedical::OCIFM_Pre_Allergene_Peniciline, GMedical::IFM_Allergie, false, "TbxInfoMedicalePeniciline",
     "Pénicilline"},
    {OMedical::OCIFM_Pre_Allergene_Cortisone, GMedical::IFM_Allergie, false, "TbxInfoMedicaleCortisone", "Cortisone"},
    {OMedical::OCIFM_Pre_Restriction_Casher, GMedical::IFM_Restriction, false, "TbxInfoMedicaleCasher", "Casher"},
    {OMedical::OCIFM_Pre_Restriction_Halal, GMedical::IFM_Restriction, false, "TbxInfoMedicaleHalal", "Halâl"},
    {OMedical::OCIFM_Pre_Restriction_Vegetarien, GMedical::IFM_Restriction, false, "TbxInfoMedicaleVegetarien",
     "Végétarien"},
};

// Both kind and label must match, ignoring case: "tétanos" as IFM_Vaccination gives
// OCIFM_Pre_Vaccin_Tetanos, but the same word as IFM_Allergie matches no row. The comparison is
// with the French text of the row, not with its translation.
TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleDeLibelle(const std::string& ALibelle,
                                                                     TypeGenreInfoMedicale ATypeInfo) {
  const std::string_view libelle = Rogner(ALibelle);
  for (const TInfoMedicalePredefinie& info : InfosMedicalesPredefinies)
    if (info.TypeInfo == ATypeInfo &&
        ComparerChainesSelonLocale(libelle, info.Mot, TypeComparaisonLocale::IgnorerCasse) == 0)
      return info.Origine;
  // A label outside the array, an empty one included, counts as made by a user.
  return OMedical::OCIFM_Utilisateur;
}

// Reading side of the pair: the stored cardinal comes in and the article is filled. The overload
// below, told apart by its const article, does the reverse, so the two must keep the same
// encoding.
void TReglesNetInfoMedicale::OrigineCourante(stockage::TContexteCodec& AContexte, const uint32_t& AValeur,
                                             TypeInfoMedicale& AArticle) {
  stockage::LireEnumCardinal(AContexte, AValeur, AArticle.OrigineCreation);
}
// Writing side: the article is only read and the cardinal to store goes out through AValeur. The
// context is not needed.
void TReglesNetInfoMedicale::OrigineCourante(stockage::TContexteCodec&, const TypeInfoMedicale& AArticle,
                                             uint32_t& AValeur) {
  AValeur = stockage::EcrireEnumCardinal(AArticle.OrigineCreation);
}
// Same reading scheme for the kind. The value matters beyond this field, since LibelleAncien
// chooses the origin according to it.
void TReglesNetInfoMedicale::TypeInfoCourant(stockage::TContexteCodec& AContexte, const uint32_t& AValeur,
                                             TypeInfoMedicale& AArticle) {
  stockage::LireEnumCardinal(AContexte, AValeur, AArticle.TypeInfo);
}
// Writes the kind in the form that the overload above reads back.
void TReglesNetInfoMedicale::TypeInfoCourant(stockage::TContexteCodec&, const TypeInfoMedicale& AArticle,
                                             uint32_t& AValeur) {
  AValeur = stockage::EcrireEnumCardinal(AArticle.TypeInfo);
}
// Older items have their origin worked out from the label. AArticle.TypeInfo must already be set
// when this runs, because the lookup only considers rows of that kind.
void TReglesNetInfoMedicale::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle,
                                           TypeInfoMedicale& AArticle) {
  // The label is kept exactly as stored; trimming applies only to the comparison.
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = OrigineCreationInfoMedicaleDeLibelle(ALibelle, AArticle.TypeInfo);
}

// These records hold the ident of a text rather than the text itself. The hook looks the text up
// through the base and stores the result in the article, so the texts must be available by the
// time medical files are read.
void TReglesNetDossierMedical::CommentaireTBX(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                              TypeDossierMedical& AArticle) {
  AArticle.Commentaire = StrTexteDIdent(ConversionDynamique<TBaseXiDrv>(AContexte.BaseXi()), AIdent, AContexte.Xi());
}
// Same resolution as CommentaireTBX, for the parents' comment, from its own ident.
void TReglesNetDossierMedical::CommentaireParentTBX(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                    TypeDossierMedical& AArticle) {
  AArticle.CommentaireParent =
      StrTexteDIdent(ConversionDynamique<TBaseXiDrv>(AContexte.BaseXi()), AIdent, AContexte.Xi());
}

// Describes one predefined item as a set of lookups and actions, then lets TrouverOuCreer run
// those it needs. The result is the item's number, or 0 when the base has no medical items table.
uint32_t TGestionnaireArticlesInitiauxInfoMedicale::TrouverOuCreerInfo(bool AChercherSeulement,
                                                                       TypeOrigineCreationInfoMedicale AOrigine,
                                                                       const std::string& ALibelle,
                                                                       TypeGenreInfoMedicale ATypeInfo,
                                                                       bool AAlimentaire) {
  TXiInfoMedicale* infos = FBaseXiDrv->FInfoMedicale;
  if (!infos) return 0;
  // The service is requested inside the lambda, so a pass that neither marks nor creates an item
  // does not ask for it.
  const auto service = [&] {
    IPtr<IServiceInfoMedicale> s;
    GetServiceInfoMedicale(FBaseXiDrv->ListeProxies(), s);
    return s;
  };
  TLignePredefinie ligne;
  ligne.Nom = "INFOMEDICALE (" + ALibelle + ")";
  // The origin is the firmest key: it still finds the item after a user has renamed it, which a
  // label search would not.
  ligne.ParOrigine = [&] { return infos->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine); };
  // A search-only pass looks up the origins alone.
  if (!AChercherSeulement) ligne.ParLibelle = [&] { return infos->NumeroArticleDeTypeEtLibelle(ATypeInfo, ALibelle); };
  // Gives the predefined origin to an item already in the base, so that later passes find it
  // through ParOrigine whatever its label becomes.
  ligne.MarquerOrigine = [&](uint32_t ANumero) { service()->ModifierOrigineCreation(ANumero, AOrigine); };
  ligne.Creer = [&] {
    TypeInfoMedicale modele;
    // Initialise first, then overwrite: fields not set below keep the values InitialiserArticle
    // gave them.
    infos->InitialiserArticle(modele);
    modele.OrigineCreation = AOrigine;
    modele.TypeInfo = ATypeInfo;
    modele.Libelle = ALibelle;
    modele.Alimentaire = AAlimentaire;
    uint32_t numero = 0;
    // The whole model goes in one call, so the item is created with its origin and needs no
    // separate marking.
    service()->CreerSurModele(modele, numero);
    return numero;
  };
  // The lambdas refer to the parameters and locals of this method, which is sound because they are
  // used during this call.
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// Runs TrouverOuCreerInfo on each row and registers the returned number as pre-existing, in a
// search-only pass as well. The peanut row, for instance, asks for an IFM_Allergie item with the
// food flag set.
void TGestionnaireArticlesInitiauxInfoMedicale::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiInfoMedicale* infos = FBaseXiDrv->FInfoMedicale;
  if (!infos) return;
  // The label passed on is the translation of the row's key, or the French text failing that, so
  // created items carry the language in use.
  for (const TInfoMedicalePredefinie& info : InfosMedicalesPredefinies)
    infos->AjouterPreExistants(TrouverOuCreerInfo(
        AChercherSeulement, info.Origine, TexteTraduitSinon(info.Cle, info.Mot), info.TypeInfo, info.Alimentaire));
}

// Produces the storage code of the items, and the next line that of the medical files; the hooks
// defined above are the ones their declarations rely on.
NV_STOCKAGE_DEFINITIONS(InfoMedicale)
NV_STOCKAGE_DEFINITIONS(DossierMedical)

}  // namespace nv
