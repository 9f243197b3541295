// What the mail services share, and the SMS services (the letters' are in services_messages_lettres.cpp).
#include "services/shared/services_messages.h"

#include "core/conversion_dynamique.h"
#include "core/formatter.h"
#include "model/shared/assemblage_base.h"
#include "model/shared/table_cp_sms.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/services_messages_communs.h"
#include "storage/shared/net_table_drv_lettres.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSMSEnvoye)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSMSEnvoyeDRV)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSMSType)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSMSTypeDRV)

const TTableDeType TablesGenreIndividuMessage[7] = {
    &MarqueTable<TypeProfesseur>,               // GIM_Professeur
    &MarqueTable<TypeResponsable>,              // GIM_Responsable
    &MarqueTable<TypeEleve>,                    // GIM_Eleve (product)
    &MarqueTable<TypePresidentConseil>,         // GIM_PresidentConseil (product)
    &MarqueTable<TypeAutreParticipantConseil>,  // GIM_Personnel: the other council participants (product)
    nullptr,                                    // GIM_MaitreDeStage
    &MarqueTable<TypeInspecteurPedagogique>};   // GIM_IPR
static_assert(std::size(TablesGenreIndividuMessage) == static_cast<size_t>(TypeGenreIndividuMessage::GIM_IPR) + 1);

TXiClientServeur_* TableDeGenreIndividuMessage(TBaseXiDrv& ABase, TypeGenreIndividuMessage AGenre) {
  const auto indice = static_cast<size_t>(AGenre);
  if (indice >= std::size(TablesGenreIndividuMessage) || !TablesGenreIndividuMessage[indice]) return nullptr;
  return TAssemblagesBases::De(ABase.ClassType()).TableDuType(ABase, TablesGenreIndividuMessage[indice]);
}

bool NomFichierCourrierAdmis(const std::string& ANomFichier) {
  if (ANomFichier.empty() || ANomFichier.find("..") != std::string::npos) return false;
  return ANomFichier.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos;
}

using namespace messages;

// --- sent SMS -----------------------------------------------------------------------------------------

TServiceSMSEnvoye::TServiceSMSEnvoye(TListeProxiesServicesInvocables* AListeProxies, TXiSMSType* ATableSMSType,
                                     TXiSMSEnvoye* ATableSMSEnvoye, TBaseXi* ABaseXi)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi),
      FTableSMSEnvoye(ATableSMSEnvoye),
      FTableSMSType(ATableSMSType) {}

bool TServiceSMSEnvoye::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceSMSEnvoye>(this, iid, obj) || TServicesBaseTransactionnel::ObtenirInterface(iid, obj);
}

void TServiceSMSEnvoye::DefinirProxies() {}

void TServiceSMSEnvoye::AvantSuppression(uint32_t) {}

void TServiceSMSEnvoye::VerifierClesEtrangeres(const TypeSMSEnvoye& AArticle) {
  TXi::VerifierReference(FTableSMSType, AArticle.NumeroSMSType, false);
}

IPtr<IResultat> TServiceSMSEnvoye::ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) {
  ModifierArticle(
      FTableSMSEnvoye, ANumeroSMSEnvoye, [&](TypeSMSEnvoye& a) { a.NumeroSMSType = ANumeroSMSType; }, SansVerification);
  return nullptr;
}

IPtr<IResultat> TServiceSMSEnvoye::ModifierSMSTypeTableau(const TCardinalDynArray& ATableauSMSEnvoyes,
                                                          uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeOperationTableau::Modification, FTableSMSEnvoye, ATableauSMSEnvoyes, AOption,
      [&](uint32_t n) { return ModifierSMSType(n, ANumeroSMSType); }, TypeExceptionsElement::ResultatsSeulement);
}

IPtr<IResultat> TServiceSMSEnvoye::ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, std::string AErreur,
                                                double ACout) {
  ModifierArticle(FTableSMSEnvoye, ANumeroSMSEnvoye, [&](TypeSMSEnvoye& a) {
    a.CodeStatut = ACodeStatut;
    a.Erreur = std::move(AErreur);
    a.Cout = ACout;
  });
  return nullptr;
}

IPtr<IResultat> TServiceSMSEnvoye::Supprimer(uint32_t ANumeroSMSEnvoye) {
  EnTransaction(*this, [&] {
    VerifierSupprimable(FTableSMSEnvoye, ANumeroSMSEnvoye);
    AvantSuppression(ANumeroSMSEnvoye);
    FTableSMSEnvoye->DetruireCS(ANumeroSMSEnvoye);
  });
  return nullptr;
}

IPtr<IResultat> TServiceSMSEnvoye::SupprimerTableau(const TCardinalDynArray& ATableauSMSEnvoyes,
                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeOperationTableau::Suppression, FTableSMSEnvoye, ATableauSMSEnvoyes, AOption,
      [&](uint32_t n) { return Supprimer(n); }, TypeExceptionsElement::ResultatsSeulement);
}

IPtr<IResultat> TServiceSMSEnvoye::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTableSMSEnvoye->NumerosArticles(), AOption);
}

// The school base's sent SMS.

TServiceSMSEnvoyeDRV::TServiceSMSEnvoyeDRV(TListeProxiesServicesInvocables* AListeProxies, TNetBase*, TBaseXi* ABaseXi)
    : TServiceSMSEnvoye(AListeProxies, BaseDrv(ABaseXi).FSMSType, BaseDrv(ABaseXi).FSMSEnvoye, ABaseXi),
      FBaseXiDRV(&BaseDrv(ABaseXi)) {}

bool TServiceSMSEnvoyeDRV::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceSMSEnvoyeDRV>(this, iid, obj) || TServiceSMSEnvoye::ObtenirInterface(iid, obj);
}

void TServiceSMSEnvoyeDRV::DefinirProxies() {
  IPtr<TProxyAutoServiceInvocable> proxy = ProxyAuto<IServiceSMSEnvoyeDRV>();
  DeclarerNumerosDesRangees(proxy.get(), InterfaceDeclaree<IServiceSMSEnvoyeDRV>(), TablesDeBase(*FBaseXiDRV),
                            TypeTablesAbsentes::NonTraduites);
  AjouterProxy(IServiceSMSEnvoyeDRV::IID, proxy, Visibilite);
}

void TServiceSMSEnvoyeDRV::VerifierClesEtrangeres(const TypeSMSEnvoye& AArticle) {
  VerifierPersonne(*FBaseXiDRV, AArticle._GenreDestinataire, AArticle.NumeroDestinataire);
  VerifierPersonne(*FBaseXiDRV, AArticle._GenreCible, AArticle.NumeroCible);
  TServiceSMSEnvoye::VerifierClesEtrangeres(AArticle);
}

IPtr<IResultat> TServiceSMSEnvoyeDRV::Creer(std::string ATBSMID, TDateTime ADateEnvoi,
                                            TypeGenreIndividuMessage AGenreCible, std::string ANomCible,
                                            std::string ANomClasseCible, uint32_t ANumeroCible,
                                            TypeGenreIndividuMessage AGenreDestinataire, std::string ANomDestinataire,
                                            std::string ATelDestinataire, uint32_t ANumeroDestinataire,
                                            std::string ALibelleSMSType, uint32_t ANumeroSMSType, std::string ATexte,
                                            TypeProduitMessage AProduitUtilisateur, uint32_t& ANumeroCree) {
  if (ATelDestinataire.empty()) RefuserContexte();
  TypeSMSEnvoye article{};
  FTableSMSEnvoye->InitialiserArticle_(&article);
  article._GenreCible = GenreIndividuMessageEnEntier(AGenreCible);
  article._GenreDestinataire = GenreIndividuMessageEnEntier(AGenreDestinataire);
  article.TBSMID = std::move(ATBSMID);
  article.DateEnvoi = ADateEnvoi;
  article.NomCible = std::move(ANomCible);
  article.NomClasseCible = std::move(ANomClasseCible);
  article.NumeroCible = ANumeroCible;
  article.NomDestinataire = std::move(ANomDestinataire);
  article.TelDestinataire = std::move(ATelDestinataire);
  article.NumeroDestinataire = ANumeroDestinataire;
  article.LibelleSMSType = std::move(ALibelleSMSType);
  article.NumeroSMSType = ANumeroSMSType;
  article.Texte = std::move(ATexte);
  article.ProduitEnvoyeur = AProduitUtilisateur;
  VerifierClesEtrangeres(article);
  ANumeroCree = CreerArticle(FTableSMSEnvoye, article);
  return nullptr;
}

// --- SMS templates ------------------------------------------------------------------------------------

TServiceSMSType::TServiceSMSType(TListeProxiesServicesInvocables* AListeProxies, TXiSMSType* ATableSMSType,
                                 TBaseXi* ABaseXi)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi), FTableSMSType(ATableSMSType) {}

bool TServiceSMSType::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceSMSType>(this, iid, obj) || TServicesBaseTransactionnel::ObtenirInterface(iid, obj);
}

void TServiceSMSType::DefinirProxies() {}

void TServiceSMSType::AvantSuppression(uint32_t) {}

void TServiceSMSType::VerifierClesEtrangeres(const TypeSMSType&) {}

IPtr<IResultat> TServiceSMSType::ModifierLibelle(uint32_t ANumeroSMSType, const std::string& ALibelle) {
  ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& a) { a.Libelle = ALibelle; });
  return nullptr;
}

IPtr<IResultat> TServiceSMSType::ModifierTexte(uint32_t ANumeroSMSType, const std::string& ATexte) {
  ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& a) { a.Texte = ATexte; });
  return nullptr;
}

IPtr<IResultat> TServiceSMSType::ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) {
  ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& a) { a.ProposeParDefaut = AProposeParDefaut; });
  return nullptr;
}

IPtr<IResultat> TServiceSMSType::ModifierProposeParDefautTableau(const TCardinalDynArray& ATableauSMSTypes,
                                                                 bool AProposeParDefaut,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeOperationTableau::Modification, FTableSMSType, ATableauSMSTypes, AOption,
      [&](uint32_t n) { return ModifierProposeParDefaut(n, AProposeParDefaut); },
      TypeExceptionsElement::ResultatsSeulement);
}

IPtr<IResultat> TServiceSMSType::Supprimer(uint32_t ANumeroSMSType) {
  EnTransaction(*this, [&] {
    VerifierSupprimable(FTableSMSType, ANumeroSMSType);
    AvantSuppression(ANumeroSMSType);
    FTableSMSType->DetruireCS(ANumeroSMSType);
  });
  return nullptr;
}

// The school base's SMS templates.

TServiceSMSTypeDrv::TServiceSMSTypeDrv(TListeProxiesServicesInvocables* AListeProxies, TNetBase*, TBaseXi* ABaseXi)
    : TServiceSMSType(AListeProxies, BaseDrv(ABaseXi).FSMSType, ABaseXi), FBaseXiDRV(&BaseDrv(ABaseXi)) {}

bool TServiceSMSTypeDrv::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceSMSTypeDRV>(this, iid, obj) || TServiceSMSType::ObtenirInterface(iid, obj);
}

void TServiceSMSTypeDrv::DefinirProxies() {
  IPtr<TProxyAutoServiceInvocable> proxy = ProxyAuto<IServiceSMSTypeDRV>();
  DeclarerNumerosDesRangees(proxy.get(), InterfaceDeclaree<IServiceSMSTypeDRV>(), TablesDeBase(*FBaseXiDRV),
                            TypeTablesAbsentes::NonTraduites);
  AjouterProxy(IServiceSMSTypeDRV::IID, proxy, Visibilite);
}

void TServiceSMSTypeDrv::AvantSuppression(uint32_t ANumero) {
  TServiceSMSType::AvantSuppression(ANumero);
  const TCardinalDynArray envoyes = FBaseXiDRV->FSMSEnvoye->NumerosArticlesDeSMSTypeNumero(ANumero);
  if (envoyes.empty()) return;
  IPtr<IServiceSMSEnvoyeDRV> service;
  GetService(ListeProxies(), service);
  service->ModifierSMSTypeTableau(envoyes, 0, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

IPtr<IResultat> TServiceSMSTypeDrv::Creer(TypeOrigineCreationSMSType AOrigineCreation,
                                          TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                                          const std::string& ALibelle, const std::string& ATexte,
                                          TypeProduitsMessage AProduitsUtilisateurs,
                                          TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) {
  TypeSMSType article{};
  FTableSMSType->InitialiserArticle_(&article);
  article._OrigineCreation = OrigineSMSTypeEnEntier(AOrigineCreation);
  article._GenreDestinataire = GenreIndividuMessageEnEntier(AGenreDestinataire);
  article._Categorie = CategorieMessageEnEntier(ACategorie);
  article.Libelle = ALibelle;
  article.Texte = ATexte;
  article.ProduitsUtilisateurs = AProduitsUtilisateurs;
  article._OptionsVisibilite = EntierDeOptionsVisibilite(AOptionsVisibilite);
  VerifierClesEtrangeres(article);
  ANumeroCree = CreerArticle(FTableSMSType, article);
  return nullptr;
}

IPtr<IResultat> TServiceSMSTypeDrv::Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                                             TypeGenreIndividuMessage AGenreDestinataire,
                                             TypeCategorieMessage ACategorie, const std::string& ALibelle,
                                             const std::string& ATexte, bool AProposeParDefaut,
                                             TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  const int32_t origine = OrigineSMSTypeEnEntier(AOrigineCreation);
  const int32_t genre = GenreIndividuMessageEnEntier(AGenreDestinataire);
  const int32_t categorie = CategorieMessageEnEntier(ACategorie);
  ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& a) {
    a._OrigineCreation = origine;
    a._GenreDestinataire = genre;
    a._Categorie = categorie;
    a.Libelle = ALibelle;
    a.Texte = ATexte;
    a.ProposeParDefaut = AProposeParDefaut;
    a._OptionsVisibilite = EntierDeOptionsVisibilite(AOptionsVisibilite);
    a.ProduitsUtilisateurs = TypeProduitsMessage{PNV_QV};
  });
  return nullptr;
}

IPtr<IResultat> TServiceSMSTypeDrv::ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                                              TypeGenreIndividuMessage AGenreDestinataire) {
  const int32_t genre = GenreIndividuMessageEnEntier(AGenreDestinataire);
  ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& a) { a._GenreDestinataire = genre; });
  return nullptr;
}

IPtr<IResultat> TServiceSMSTypeDrv::ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) {
  const int32_t categorie = CategorieMessageEnEntier(ACategorie);
  ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& a) { a._Categorie = categorie; });
  return nullptr;
}

}  // namespace nv
