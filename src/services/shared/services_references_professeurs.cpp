// The national teachers', former teachers', teachers' profiles', functions', grades' and service
// modalities' services of services_references_professeurs.h; the inspectors and the room groups are in
// services_references_professeurs_inspecteurs.cpp and services_references_professeurs_salles.cpp.
#include "services/shared/services_references_professeurs.h"

#include "core/conversion_dynamique.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceProfesseurGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceProfesseurHistorique)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAutorisationProfesseur)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceFonctionProf)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceGrade)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceStatut)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceModaliteService)

namespace {

using O = TypeOptionOperationTableau;

}  // namespace

// --- national teachers --------------------------------------------------------------------------------

void TServiceProfesseurGEP::CreerSurModele(TypeProfesseurGEP& AProfesseurGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AProfesseurGEP);
}

void TServiceProfesseurGEP::Supprimer(uint32_t ANumeroProfesseurGEP, bool ADeleteRelationsGEP) {
  TXiProfesseurGEP* table = FBaseXiDRV->FProfesseurGEP;
  const uint32_t n = ANumeroProfesseurGEP;
  TXi::VerifierReference(table, n, false);
  EnTransaction(CreerTransaction(false), [&] {
    TListeProxiesServicesInvocables* liste = ListeProxies();
    const TCardinalDynArray divisions = FBaseXiDRV->FDivisionGEP->NumerosArticlesDeProfPrincipalNumero(n);
    if (!divisions.empty())
      ServiceDeListe<IServiceDivisionGEP>(liste)->ModifierProfesseurGEPTableau(divisions, 0, O::OOT_AnnulerSiErreur);
    // varies: a shared base alone has no product tables; a product's base has.
    if (TBaseXiZYV* produit = ConversionDynamique<TBaseXiZYV>(static_cast<TBaseXi*>(FBaseXiDRV))) {
      const TCardinalDynArray liens =
          produit->FRelationProfesseurProfesseurGEP->NumerosArticlesDeProfesseurGEPNumero(n);
      if (!liens.empty()) {
        IPtr<IServiceRelationProfesseurProfesseurGEP> service =
            ServiceDeListe<IServiceRelationProfesseurProfesseurGEP>(liste);
        if (ADeleteRelationsGEP)
          service->SupprimerTableau(liens, O::OOT_AnnulerSiErreur);
        else
          service->DeferencerGEPTableau(liens, O::OOT_AnnulerSiErreur);
      }
      const TCardinalDynArray services = produit->FServiceGEP->NumerosArticlesDeProfesseurNumero(n);
      if (!services.empty())
        ServiceDeListe<IServiceServiceGEP>(liste)->SupprimerTableau(services, O::OOT_AnnulerSiErreur);
    }
    table->DetruireCS(n);
  });
}

void TServiceProfesseurGEP::ModifierDisciplineSconet(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroDiscipline) {
  TXi::VerifierReference(FBaseXiDRV->FDisciplineGEP, ANumeroDiscipline, true);
  ModifierStandard(ANumeroProfesseurGEP, [&](TypeProfesseurGEP& p) { p.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceProfesseurGEP::ModifierNom(uint32_t ANumeroProfesseurGEP, const std::string& ANom) {
  ModifierStandard(ANumeroProfesseurGEP, [&](TypeProfesseurGEP& p) { p.Nom = ANom; });
}

void TServiceProfesseurGEP::ModifierPrenom(uint32_t ANumeroProfesseurGEP, const std::string& APrenom) {
  ModifierStandard(ANumeroProfesseurGEP, [&](TypeProfesseurGEP& p) { p.Prenom = APrenom; });
}

void TServiceProfesseurGEP::ModifierTraite(uint32_t ANumeroProfesseurGEP, bool ATraite) {
  ModifierStandard(ANumeroProfesseurGEP, [&](TypeProfesseurGEP& p) { p.Traite = ATraite; });
}

void TServiceProfesseurGEP::ModifierEtablissementBase(uint32_t ANumeroProfesseurGEP,
                                                      uint32_t ANumeroEtablissementBase) {
  TXi::VerifierReference(FBaseXiDRV->FEtablissementBase, ANumeroEtablissementBase, false);
  ModifierStandard(ANumeroProfesseurGEP,
                   [&](TypeProfesseurGEP& p) { p.NumeroEtablissementBase = ANumeroEtablissementBase; });
}

// --- former teachers ----------------------------------------------------------------------------------

IPtr<IResultat> TServiceProfesseurHistorique::Creer(const std::string& ANom, const std::string& APrenom,
                                                    uint32_t ANumeroCivilite, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeProfesseurHistorique& h) {
    h.Nom = ANom;
    h.Prenom = APrenom;
    h.NumeroCivilite = ANumeroCivilite;
  });
  return nullptr;
}

// No transaction of its own: a former teacher still referenced is refused by the table.
IPtr<IResultat> TServiceProfesseurHistorique::Supprimer(uint32_t ANumeroProfesseurHistorique) {
  TXiProfesseurHistorique* table = FBaseXiDRV->FProfesseurHistorique;
  VerifierSupprimable(table, ANumeroProfesseurHistorique);
  table->DetruireCS(ANumeroProfesseurHistorique);
  return nullptr;
}

// --- teachers' rights profiles ------------------------------------------------------------------------

IPtr<IResultat> TServiceAutorisationProfesseur::CreerSurModele(TypeAutorisationProfesseur& AAutorisationProfesseur,
                                                               uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AAutorisationProfesseur);
  return nullptr;
}

IPtr<IResultat> TServiceAutorisationProfesseur::ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                                                                  TypeAutorisationProfesseur& AAutorisationProfesseur) {
  TXiAutorisationProfesseur* table = FBaseXiDRV->FAutorisationProfesseur;
  table->ExceptionSurReferencesInvalides_(&AAutorisationProfesseur);
  table->ModifierCS(ANumeroAutorisationProfesseur, AAutorisationProfesseur);
  return nullptr;
}

IPtr<IResultat> TServiceAutorisationProfesseur::ModifierLibelle(uint32_t ANumeroAutorisationProfesseur,
                                                                const std::string& ALibelle) {
  ModifierStandard(ANumeroAutorisationProfesseur, [&](TypeAutorisationProfesseur& p) { p.Libelle = ALibelle; });
  return nullptr;
}

// The profile's teachers move to "Profil 1", one by one through their service, before it goes.
IPtr<IResultat> TServiceAutorisationProfesseur::Supprimer(uint32_t ANumeroAutorisationProfesseur) {
  TXiAutorisationProfesseur* table = FBaseXiDRV->FAutorisationProfesseur;
  const uint32_t n = ANumeroAutorisationProfesseur;
  VerifierSupprimable(table, n);
  EnTransaction(CreerTransaction(false), [&] {
    const TCardinalDynArray professeurs = FBaseXiDRV->FProfesseur->NumerosArticlesDAutorisationNumero(n);
    if (!professeurs.empty()) {
      IPtr<IServiceProfesseur> service = ServiceDeListe<IServiceProfesseur>(ListeProxies());
      const uint32_t profil1 = table->NumeroProfil1();
      for (uint32_t professeur : professeurs) service->ModifierAutorisation(professeur, profil1);
    }
    table->DetruireCS(n);
  });
  return nullptr;
}

// No default-record check: the predefined profiles' disconnection may be set too.
IPtr<IResultat> TServiceAutorisationProfesseur::ModifierOptionsDeconnexionAutomatique(
    uint32_t ANumeroAutorisationProfesseur, bool AActive, int32_t ADelai) {
  TXiAutorisationProfesseur* table = FBaseXiDRV->FAutorisationProfesseur;
  TypeAutorisationProfesseur profil = table->Get(ANumeroAutorisationProfesseur);
  profil.DeconnexionAuto = AActive;
  profil.DelaiDeconnexion = static_cast<uint32_t>(ADelai);
  table->ModifierCS(ANumeroAutorisationProfesseur, profil);
  return nullptr;
}

// --- functions, grades and service modalities ---------------------------------------------------------

namespace {

// The deletion of a label of the three lists: AVider clears it on its teachers (the teachers' array
// method, with 0), then it goes, in one transaction.
template <class S, class F>
void SupprimerLibelle(S& AService, TXiClientServeur_* ATable, uint32_t ANumero, F AVider) {
  S::VerifierSupprimable(ATable, ANumero);
  EnTransaction(AService.CreerTransaction(false), [&] {
    AVider();
    ATable->DetruireCS_(ANumero);
  });
}

}  // namespace

void TServiceFonctionProf::CreerSurModele(TypeFonctionProf& AFonctionProf, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AFonctionProf);
}

void TServiceFonctionProf::Creer(TypeOrigineCreationFonctionProf AOrigineCreation, const std::string& ALibelle,
                                 uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeFonctionProf& f) {
    f.OrigineCreation = AOrigineCreation;
    f.Libelle = ALibelle;
  });
}

void TServiceFonctionProf::Supprimer(uint32_t ANumeroFonctionProf) {
  TXi::VerifierReference(FBaseXiDRV->FFonctionProf, ANumeroFonctionProf, false);
  SupprimerLibelle(*this, FBaseXiDRV->FFonctionProf, ANumeroFonctionProf, [&] {
    const TCardinalDynArray professeurs =
        FBaseXiDRV->FProfesseur->NumerosArticlesDeFonctionProfNumero(ANumeroFonctionProf);
    if (!professeurs.empty())
      ServiceDeListe<IServiceProfesseur>(ListeProxies())
          ->ModifierFonctionProfTableau(professeurs, 0, O::OOT_AnnulerSiErreur);
  });
}

void TServiceFonctionProf::ModifierLibelle(uint32_t ANumeroFonctionProf, const std::string& ALibelle) {
  ModifierStandard(ANumeroFonctionProf, [&](TypeFonctionProf& f) { f.Libelle = ALibelle; });
}

void TServiceGrade::CreerSurModele(TypeGrade& AGrade, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AGrade);
}

void TServiceGrade::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeGrade& g) { g.Libelle = ALibelle; });
}

void TServiceGrade::Supprimer(uint32_t ANumeroGrade) {
  SupprimerLibelle(*this, FBaseXiDRV->FGrade, ANumeroGrade, [&] {
    const TCardinalDynArray professeurs = FBaseXiDRV->FProfesseur->NumerosArticlesDeGradeNumero(ANumeroGrade);
    if (!professeurs.empty())
      ServiceDeListe<IServiceProfesseur>(ListeProxies())->ModifierGradeTableau(professeurs, 0, O::OOT_AnnulerSiErreur);
  });
}

void TServiceGrade::ModifierLibelle(uint32_t ANumeroGrade, const std::string& ALibelle) {
  ModifierStandard(ANumeroGrade, [&](TypeGrade& g) { g.Libelle = ALibelle; });
}

void TServiceStatut::CreerSurModele(TypeStatut& AStatut, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AStatut);
}

void TServiceStatut::Creer(const std::string& ALibelle, TypeStatutProfesseur AStatut,
                           TypeOrigineCreationStatutProfesseur AOrigineCreation, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeStatut& s) {
    s.Libelle = ALibelle;
    s.Statut = AStatut;
    s.OrigineCreation = AOrigineCreation;
  });
}

void TServiceStatut::Supprimer(uint32_t ANumeroStatut) {
  SupprimerLibelle(*this, FBaseXiDRV->FStatut, ANumeroStatut, [&] {
    const TCardinalDynArray professeurs = FBaseXiDRV->FProfesseur->NumerosArticlesDeStatutNumero(ANumeroStatut);
    if (!professeurs.empty())
      ServiceDeListe<IServiceProfesseur>(ListeProxies())
          ->ModifierStatutTableau(professeurs, FBaseXiDRV->FStatut->NumeroArticleStatutDefinitif(),
                                  O::OOT_AnnulerSiErreur);
  });
}

void TServiceStatut::ModifierLibelle(uint32_t ANumeroStatut, const std::string& ALibelle) {
  ModifierStandard(ANumeroStatut, [&](TypeStatut& s) { s.Libelle = ALibelle; });
}

void TServiceStatut::ModifierStatut(uint32_t ANumeroStatut, TypeStatutProfesseur AStatut) {
  ModifierStandard(ANumeroStatut, [&](TypeStatut& s) { s.Statut = AStatut; });
}

void TServiceModaliteService::CreerSurModele(TypeModaliteService& AModaliteService, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AModaliteService);
}

void TServiceModaliteService::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeModaliteService& m) { m.Libelle = ALibelle; });
}

void TServiceModaliteService::Supprimer(uint32_t ANumeroModaliteService) {
  SupprimerLibelle(*this, FBaseXiDRV->FModaliteService, ANumeroModaliteService, [&] {
    const TCardinalDynArray professeurs =
        FBaseXiDRV->FProfesseur->NumerosArticlesDeModaliteServiceNumero(ANumeroModaliteService);
    if (!professeurs.empty())
      ServiceDeListe<IServiceProfesseur>(ListeProxies())
          ->ModifierModaliteServiceTableau(professeurs, 0, O::OOT_AnnulerSiErreur);
  });
}

void TServiceModaliteService::ModifierLibelle(uint32_t ANumeroModaliteService, const std::string& ALibelle) {
  ModifierStandard(ANumeroModaliteService, [&](TypeModaliteService& m) { m.Libelle = ALibelle; });
}

}  // namespace nv
