#include "services/shared/service_coordonnees.h"

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/formatter.h"
#include "core/garde_echec.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceCoordonnees)

namespace {

constexpr const char* NomService = "IServiceCoordonnees";

uint32_t Premier(const TCardinalDynArray& ANumeros) { return ANumeros.empty() ? 0 : ANumeros.front(); }

// The product's tables, when the base has them.
TBaseXiZYV* BaseProduit(TBaseXiDrv& ABase) {
  // varies: a shared base alone, or the product's base that holds the shared tables
  return ConversionDynamique<TBaseXiZYV>(&ABase);
}

}  // namespace

void CorrigerAutorisationEMail(std::string_view AAncienEMail, std::string_view ANouvelEMail, bool& AEMailAutorise) {
  if (AAncienEMail.empty() || ANouvelEMail.empty()) AEMailAutorise = !ANouvelEMail.empty();
}

TProprietaireCoordonnees ProprietaireCoordonnees(TBaseXiDrv& ABase, uint32_t ANumeroCoordonnees) {
  using G = TypeProprietaireCoordonnees;
  // 0 would match every article without contact details.
  if (ANumeroCoordonnees == 0) return {};
  const uint32_t n = ANumeroCoordonnees;
  if (uint32_t e = Premier(ABase.FEtablissement->NumerosArticlesDeCoordonneesNumero(n))) return {G::Etablissement, e};
  if (TBaseXiZYV* produit = BaseProduit(ABase)) {
    if (uint32_t a = Premier(produit->FAutreParticipantConseil->NumerosArticlesDeCoordonneesNumero(n)))
      return {G::AutreParticipantConseil, a};
    if (uint32_t p = Premier(produit->FPresidentConseil->NumerosArticlesDeCoordonneesNumero(n)))
      return {G::PresidentConseil, p};
    if (uint32_t e = Premier(produit->FEleve->NumerosArticlesDeCoordonneesNumero(n))) return {G::Eleve, e};
  }
  if (uint32_t r = Premier(ABase.FResponsable->NumerosArticlesDeCoordonneesNumero(n))) return {G::Responsable, r};
  if (uint32_t p = Premier(ABase.FProfesseur->NumerosArticlesDeCoordonneesNumero(n))) return {G::Professeur, p};
  if (uint32_t p = Premier(ABase.FPersonnel->NumerosArticlesDeCoordonneesNumero(n))) return {G::Personnel, p};
  if (uint32_t i = Premier(ABase.FInspecteurPedagogique->NumerosArticlesDeCoordonneesNumero(n)))
    return {G::InspecteurPedagogique, i};
  return {};
}

TypeDroitQuoi SujetProprietaireCoordonnees(TypeProprietaireCoordonnees AGenre) {
  using G = TypeProprietaireCoordonnees;
  switch (AGenre) {
    case G::Etablissement: return TypeDroitQuoi::DQ_Parametre_Identite;
    case G::AutreParticipantConseil:
    case G::PresidentConseil: return TypeDroitQuoi::DQ_Conseil;
    case G::Eleve: return TypeDroitQuoi::DQ_Eleve_Identite;
    case G::Responsable: return TypeDroitQuoi::DQ_Responsable_Identite;
    case G::Professeur:
    case G::InspecteurPedagogique: return TypeDroitQuoi::DQ_Professeurs_Identite;
    case G::Personnel: return TypeDroitQuoi::DQ_Personnel_Identite;
    case G::Aucun: break;
  }
  return TypeDroitQuoi::DQ_SansDroit;
}

// --- declarations -------------------------------------------------------------------------------------

const TActionDeclaree TServiceCoordonnees::Actions[2] = {
    {MethodeDe<IServiceCoordonnees>("MettreAJourIndicatifsTelephonique"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoordonnees>("FaireSurChangementCoordonnees"), TypeDroitDe::DE_Modifier}};

const char* const TServiceCoordonnees::ReglesPropres[26] = {
    MethodeDe<IServiceCoordonnees>("CreerSurModele"),
    MethodeDe<IServiceCoordonnees>("ModifierSurModele"),
    MethodeDe<IServiceCoordonnees>("ModifierAdresse1"),
    MethodeDe<IServiceCoordonnees>("ModifierAdresse2"),
    MethodeDe<IServiceCoordonnees>("ModifierAdresse3"),
    MethodeDe<IServiceCoordonnees>("ModifierAdresse4"),
    MethodeDe<IServiceCoordonnees>("ModifierCodePostal"),
    MethodeDe<IServiceCoordonnees>("ModifierNumeroVille"),
    MethodeDe<IServiceCoordonnees>("ModifierNumeroVilleTableau"),
    MethodeDe<IServiceCoordonnees>("ModifierNumeroDepartement"),
    MethodeDe<IServiceCoordonnees>("ModifierNumeroDepartementTableau"),
    MethodeDe<IServiceCoordonnees>("ModifierNumeroPays"),
    MethodeDe<IServiceCoordonnees>("ModifierNumeroPaysTableau"),
    MethodeDe<IServiceCoordonnees>("ModifierAdressePrivee"),
    MethodeDe<IServiceCoordonnees>("ModifierTelephoneFixe"),
    MethodeDe<IServiceCoordonnees>("ModifierTelephonePortable"),
    MethodeDe<IServiceCoordonnees>("MettreAJourIndicatifsTelephonique"),
    MethodeDe<IServiceCoordonnees>("ModifierSMSAutorise"),
    MethodeDe<IServiceCoordonnees>("ModifierAutreTelephone"),
    MethodeDe<IServiceCoordonnees>("ModifierEMail"),
    MethodeDe<IServiceCoordonnees>("ModifierEMailAutorise"),
    MethodeDe<IServiceCoordonnees>("ModifierCourrierPapierAutorise"),
    MethodeDe<IServiceCoordonnees>("ModifierSiteInternet"),
    MethodeDe<IServiceCoordonnees>("Supprimer"),
    MethodeDe<IServiceCoordonnees>("SupprimerTableau"),
    MethodeDe<IServiceCoordonnees>("FaireSurChangementCoordonnees")};

// --- rights -------------------------------------------------------------------------------------------

void TServiceCoordonnees::VerifierDroit(const char* AMethode, TypeDroitDe AAction, uint32_t ANumeroCoordonnees) {
  IPtr<IDroitsAppelService> droits = TDroitsServices::DroitsDeLaRequete();
  if (!droits) return;
  const TProprietaireCoordonnees proprietaire = ProprietaireCoordonnees(*FBaseXiDRV, ANumeroCoordonnees);
  const TypeDroitQuoi sujet = SujetProprietaireCoordonnees(proprietaire.Genre);
  const bool autorise = proprietaire.Genre == TypeProprietaireCoordonnees::Professeur
                            ? droits->AutoriseActionPourProfesseur(AAction, sujet, proprietaire.Numero)
                            : droits->AutoriseAction(AAction, sujet);
  if (!autorise) TDroitsServices::RefuserAppel(*droits, NomService, AMethode);
}

// --- creation and modifications -----------------------------------------------------------------------

IPtr<IResultat> TServiceCoordonnees::CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
  VerifierDroit("CreerSurModele", TypeDroitDe::DE_Creer, 0);
  ANumeroCree = CreerSurModeleStandard(ACoordonnees);
  return nullptr;
}

IPtr<IResultat> TServiceCoordonnees::ModifierSurModele(uint32_t ANumeroCoordonnees,
                                                       const TypeCoordonnees& ACoordonnees) {
  VerifierDroit("ModifierSurModele", TypeDroitDe::DE_Modifier, ANumeroCoordonnees);
  TXiClientServeur<TypeCoordonnees>* table = Table();
  TypeCoordonnees copie = ACoordonnees;
  copie.Ident = table->Get(ANumeroCoordonnees).Ident;
  table->ModifierCS(ANumeroCoordonnees, copie);
  return nullptr;
}

#define NV_MODIFIER_COORDONNEES(Methode, Champ, Type)                                            \
  IPtr<IResultat> TServiceCoordonnees::Methode(uint32_t ANumeroCoordonnees, Type AValeur) {      \
    ModifierChamp(#Methode, ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.Champ = AValeur; }); \
    return nullptr;                                                                              \
  }
NV_MODIFIER_COORDONNEES(ModifierAdresse1, Adresse1, const std::string&)
NV_MODIFIER_COORDONNEES(ModifierAdresse2, Adresse2, const std::string&)
NV_MODIFIER_COORDONNEES(ModifierAdresse3, Adresse3, const std::string&)
NV_MODIFIER_COORDONNEES(ModifierAdresse4, Adresse4, const std::string&)
NV_MODIFIER_COORDONNEES(ModifierCodePostal, CodePostal, const std::string&)
NV_MODIFIER_COORDONNEES(ModifierNumeroVille, NumeroVille, uint32_t)
NV_MODIFIER_COORDONNEES(ModifierNumeroDepartement, NumeroDepartement, uint32_t)
NV_MODIFIER_COORDONNEES(ModifierNumeroPays, NumeroPays, uint32_t)
NV_MODIFIER_COORDONNEES(ModifierAdressePrivee, AdressePrivee, bool)
NV_MODIFIER_COORDONNEES(ModifierTelephoneFixe, TelephoneFixe, const std::string&)
NV_MODIFIER_COORDONNEES(ModifierTelephonePortable, TelephonePortable, const TypeTelephonePortable&)
NV_MODIFIER_COORDONNEES(ModifierSMSAutorise, SMSAutorise, bool)
NV_MODIFIER_COORDONNEES(ModifierAutreTelephone, AutreTelephone, const std::string&)
NV_MODIFIER_COORDONNEES(ModifierEMailAutorise, EMailAutorise, bool)
NV_MODIFIER_COORDONNEES(ModifierCourrierPapierAutorise, CourrierPapierAutorise, bool)
NV_MODIFIER_COORDONNEES(ModifierSiteInternet, SiteInternet, const std::string&)
#undef NV_MODIFIER_COORDONNEES

// The array variant of one reference field: each element through the single modification's path.
#define NV_MODIFIER_COORDONNEES_TABLEAU(Methode, Champ)                                                        \
  IPtr<IResultat> TServiceCoordonnees::Methode(const TCardinalDynArray& ATableauCoordonnees, uint32_t AValeur, \
                                               TypeOptionOperationTableau AOption) {                           \
    return TableauStandard(TypeOperationTableau::Modification, ATableauCoordonnees, AOption, [&](uint32_t n) { \
      ModifierChamp(#Methode, n, [&](TypeCoordonnees& c) { c.Champ = AValeur; });                              \
      return IPtr<IResultat>();                                                                                \
    });                                                                                                        \
  }
NV_MODIFIER_COORDONNEES_TABLEAU(ModifierNumeroVilleTableau, NumeroVille)
NV_MODIFIER_COORDONNEES_TABLEAU(ModifierNumeroDepartementTableau, NumeroDepartement)
NV_MODIFIER_COORDONNEES_TABLEAU(ModifierNumeroPaysTableau, NumeroPays)
#undef NV_MODIFIER_COORDONNEES_TABLEAU

IPtr<IResultat> TServiceCoordonnees::ModifierEMail(uint32_t ANumeroCoordonnees, const std::string& AEMail,
                                                   bool ACorrDefautEmailAutorise) {
  ModifierChamp("ModifierEMail", ANumeroCoordonnees, [&](TypeCoordonnees& c) {
    if (ACorrDefautEmailAutorise) CorrigerAutorisationEMail(c.EMail, AEMail, c.EMailAutorise);
    c.EMail = AEMail;
  });
  return nullptr;
}

IPtr<IResultat> TServiceCoordonnees::MettreAJourIndicatifsTelephonique(const std::string& AAncienIndicatif,
                                                                       const std::string& ANouvelIndicatif,
                                                                       TypeOptionOperationTableau AOption) {
  TXiClientServeur<TypeCoordonnees>* table = Table();
  IPtr<TResultatOperationTableau> resultat = NouveauResultatTableau(TypeOperationTableau::Modification);
  resultat->FTableXi = table;
  for (uint32_t numero : table->NumerosArticles()) {
    try {
      VerifierModifiable(table, numero);
      TypeCoordonnees c = table->Get(numero);
      if (!EgauxSansCasse(c.TelephonePortable.Indicatif, AAncienIndicatif)) continue;
      VerifierDroit("MettreAJourIndicatifsTelephonique", TypeDroitDe::DE_Modifier, numero);
      c.TelephonePortable.Indicatif = ANouvelIndicatif;
      table->ModifierCS(numero, c);
    } catch (const std::exception& e) {
      resultat->GererException(e, numero, AOption);
    }
  }
  IPtr<IResultat> reponse;
  resultat->Renseigner(reponse, AOption);
  return reponse;
}

// --- deletion -----------------------------------------------------------------------------------------

void TServiceCoordonnees::DetacherProprietaires(uint32_t ANumeroCoordonnees) {
  const uint32_t n = ANumeroCoordonnees;
  TBaseXiDrv& base = *FBaseXiDRV;
  TListeProxiesServicesInvocables* liste = ListeProxies();
  if (uint32_t etablissement = Premier(base.FEtablissement->NumerosArticlesDeCoordonneesNumero(n))) {
    TypeEtablissement e = base.FEtablissement->Get(etablissement);
    e.NumeroCoordonnees = 0;
    base.FEtablissement->ModifierCS(etablissement, e);
  }
  if (TBaseXiZYV* produit = BaseProduit(base)) {
    if (uint32_t autre = Premier(produit->FAutreParticipantConseil->NumerosArticlesDeCoordonneesNumero(n)))
      ServiceDeListe<IServiceAutreParticipantConseil>(liste)->ModifierCoordonnees(autre, 0, false);
    if (uint32_t president = Premier(produit->FPresidentConseil->NumerosArticlesDeCoordonneesNumero(n)))
      ServiceDeListe<IServicePresidentConseil>(liste)->ModifierCoordonnees(president, 0, false);
    if (uint32_t eleve = Premier(produit->FEleve->NumerosArticlesDeCoordonneesNumero(n)))
      ServiceDeListe<IServiceEleve>(liste)->ModifierCoordonnees(eleve, 0, false);
  }
  if (uint32_t responsable = Premier(base.FResponsable->NumerosArticlesDeCoordonneesNumero(n)))
    ServiceDeListe<IServiceResponsable>(liste)->ModifierCoordonnees(responsable, 0, false);
  if (uint32_t professeur = Premier(base.FProfesseur->NumerosArticlesDeCoordonneesNumero(n)))
    ServiceDeListe<IServiceProfesseur>(liste)->ModifierNumeroCoordonnees(professeur, 0, false);
}

void TServiceCoordonnees::SupprimerCoordonnees(uint32_t ANumeroCoordonnees) {
  TXiClientServeur<TypeCoordonnees>* table = Table();
  VerifierSupprimable(table, ANumeroCoordonnees);
  IPtr<ITransactionBase> transaction = CreerTransaction(false);
  auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
  DetacherProprietaires(ANumeroCoordonnees);
  table->DetruireCS(ANumeroCoordonnees);
  transaction->Commit();
}

IPtr<IResultat> TServiceCoordonnees::Supprimer(uint32_t ANumeroCoordonnees) {
  VerifierDroit("Supprimer", TypeDroitDe::DE_Supprimer, ANumeroCoordonnees);
  SupprimerCoordonnees(ANumeroCoordonnees);
  return nullptr;
}

IPtr<IResultat> TServiceCoordonnees::FaireSurChangementCoordonnees(uint32_t AOldNumeroCoordonnees,
                                                                   uint32_t ANewNumeroCoordonnees,
                                                                   bool AAvecSuppression) {
  if (AOldNumeroCoordonnees == ANewNumeroCoordonnees) return nullptr;
  VerifierDroit("FaireSurChangementCoordonnees", TypeDroitDe::DE_Modifier, AOldNumeroCoordonnees);
  TXiClientServeur<TypeCoordonnees>* table = Table();
  if (table->Existe(ANewNumeroCoordonnees) && table->NombreReferencantsPourArticle(ANewNumeroCoordonnees) > 0) {
    IPtr<TResultatBaseModificationImpossible> refus(Creer<TResultatBaseModificationImpossible>());
    refus->SetTables(nullptr, table);
    refus->DeclencherException();
  }
  if (!AAvecSuppression || !table->Existe(AOldNumeroCoordonnees)) return nullptr;
  IPtr<IServiceCoordonnees> service = ServiceDeListe<IServiceCoordonnees>(ListeProxies());
  // varies: the list may hold another implementation of the interface than this service
  if (ConversionDynamique<TServiceCoordonnees>(service.get()) == this)
    SupprimerCoordonnees(AOldNumeroCoordonnees);  // the change's right covers the deletion it asks
  else
    service->Supprimer(AOldNumeroCoordonnees);
  return nullptr;
}

}  // namespace nv
