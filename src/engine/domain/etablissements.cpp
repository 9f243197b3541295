// The establishments of a base, their services, the control of an imported establishment, the ENT
// partners and the pair of import/export names.
#include "engine/domain/etablissements.h"

#include <algorithm>
#include <exception>
#include <type_traits>
#include <utility>

#include "app/application_commune.h"
#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/formatter.h"
#include "core/resultat.h"
#include "core/textes_traduits.h"
#include "kernel/objets_transactionnels.h"
#include "kernel/proxies_services.h"
#include "model/params/requetes_etablissement.h"
#include "model/params/service_drv_etablissement.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"

namespace nv {

namespace {

// --- ENT partners ---

struct TypeDeclarationFixe {
  bool AAfficher;
  std::string_view StrNomAffiche;
  std::string_view Nom;
  bool AvecCle;
  std::array<std::string_view, 3> Departements;  // empty views unused
  bool AutorisationParServiceWeb;
};

constexpr std::array<TypeDeclarationFixe, NombrePartenairesENT> DeclarationsPartenairesENT{{
    {true, "Aucun", "", false, {}, false},
    {false, "", "NORVANE", true, {}, false},
    {false, "", "TAMBRIX", true, {}, false},
    {false, "Test", "", false, {}, false},
    {true, "ENT Toutatice Rennes", "AC-RENNES", true, {"022", "029", "035"}, true},
    {true, "K-d'école", "KOSMOS", true, {}, true},
    {true, "Scolastance", "SCOLASTANCE", true, {}, true},
    {true, "Charlemagne", "CHARLEMAGNE", true, {}, true},
    {true, "Liberscol", "LIBERSCOL", true, {}, true},
    {true, "ENT02", "ENT02", true, {"002"}, true},
}};

struct TypeClePartenaire {
  TypeEntierRsa2048 Exposant{};
  TypeEntierRsa2048 Modulo{};
};

// The partners' public keys given by the deployment (none shipped).
std::array<TypeClePartenaire, NombrePartenairesENT> GClesPartenairesENT;
// The installation's administration software, and the pair of import/export names.
std::string GNomLogicielAdministratif;
std::array<std::string, 2> GChainesImportExport;

bool PartenaireValide(uint8_t APartenaire) { return APartenaire < NombrePartenairesENT; }

// --- Current establishment, kept with its base ---

class TEtablissementCourant : public TObjetTransactionnel {
  NV_CLASSE(TEtablissementCourant, TObjetTransactionnel)
 public:
  void Initialiser() override { Numero = 0; }
  uint32_t Numero = 0;
};

TEtablissementCourant& EtablissementCourant(TBaseXiDrv& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TEtablissementCourant>();
}

TRequetesEtablissementBase* RequetesEtablissementBase(TBaseXiDrv& ABase) { return ABase.FRequetesEtablissementBase; }

// Runs the call on the service I of the base's proxy list: false when the service is missing ("Service
// non recensé"), does not answer the interface or raises.
template <class I, class F>
bool AppelerService(TBaseXiDrv& ABase, F AAppel) {
  try {
    IPtr<I> service;
    GetService(ABase.ListeProxies(), service);
    if (!service) return false;
    return AAppel(*service);
  } catch (const std::exception&) {
    // The caller is told by the answer; the establishments stay as they were.
    return false;
  }
}

// Calls a method of the service I: true when it did not raise and answered no error.
template <class I, class R, class... P, class... A>
bool AppelerMethode(TBaseXiDrv& ABase, R (I::*AMethode)(P...), A&&... AArguments) {
  return AppelerService<I>(ABase, [&](I& AService) {
    if constexpr (std::is_void_v<R>) {
      (AService.*AMethode)(std::forward<A>(AArguments)...);
      return true;
    } else {
      const R resultat = (AService.*AMethode)(std::forward<A>(AArguments)...);
      return !resultat || !resultat->GetEstUneErreur();
    }
  });
}

// An imported or stored national number as compared: upper case, at most 8 characters.
std::string RNECompare(const std::string& ARNE) {
  std::u32string caracteres = CaracteresDe(MajusculesLocale(ARNE));
  if (caracteres.size() > 8) caracteres.resize(8);
  return TexteDe(caracteres);
}

constexpr const char* SautDeLigne = "\r\n";

}  // namespace

bool EstCleRsaVide(const TypeEntierRsa2048& AEntier) {
  return std::all_of(AEntier.begin(), AEntier.end(), [](uint32_t AMot) { return AMot == 0; });
}

TypeDeclarationSocleEntPartenaire DeclarationPartenaireENT(uint8_t APartenaire) {
  TypeDeclarationSocleEntPartenaire declaration;
  if (!PartenaireValide(APartenaire)) return declaration;
  const TypeDeclarationFixe& fixe = DeclarationsPartenairesENT[APartenaire];
  declaration.AAfficher = fixe.AAfficher;
  declaration.StrNomAffiche = fixe.StrNomAffiche;
  declaration.Nom = fixe.Nom;
  declaration.Exposant = GClesPartenairesENT[APartenaire].Exposant;
  declaration.Modulo = GClesPartenairesENT[APartenaire].Modulo;
  for (std::string_view departement : fixe.Departements)
    if (!departement.empty()) declaration.RestrictionDepartements.emplace_back(departement);
  declaration.AutorisationParServiceWeb = fixe.AutorisationParServiceWeb;
  return declaration;
}

bool DefinirClePartenaireENT(TypeSocleEntPartenaire APartenaire, const TypeEntierRsa2048& AExposant,
                             const TypeEntierRsa2048& AModulo) {
  const auto rang = static_cast<uint8_t>(APartenaire);
  if (!PartenaireValide(rang) || !DeclarationsPartenairesENT[rang].AvecCle) return false;
  GClesPartenairesENT[rang] = {AExposant, AModulo};
  return true;
}

void OublierClesPartenairesENT() { GClesPartenairesENT = {}; }

bool InfosDestinataireExportPartenaire(uint8_t APartenaire, TypeInfosDestinataireExport& AInfos) {
  AInfos = {};
  if (!PartenaireValide(APartenaire)) return false;
  const TypeDeclarationSocleEntPartenaire declaration = DeclarationPartenaireENT(APartenaire);
  AInfos.Nom = declaration.Nom;
  AInfos.Exposant = declaration.Exposant;
  AInfos.Modulo = declaration.Modulo;
  const auto partenaire = static_cast<TypeSocleEntPartenaire>(APartenaire);
  return partenaire == TypeSocleEntPartenaire::TSEP_NORVANE || partenaire == TypeSocleEntPartenaire::TSEP_TAMBRIX ||
         (declaration.AAfficher && !declaration.Nom.empty());
}

std::vector<TypeInfosPartenaireENT> ListePartenairesENT() {
  std::vector<TypeInfosPartenaireENT> liste;
  for (uint8_t rang = 0; rang < NombrePartenairesENT; ++rang) {
    const TypeDeclarationFixe& fixe = DeclarationsPartenairesENT[rang];
    if (!fixe.AAfficher || fixe.StrNomAffiche.empty()) continue;
    liste.push_back({static_cast<TypeSocleEntPartenaire>(rang), std::string(fixe.StrNomAffiche), !fixe.Nom.empty()});
  }
  return liste;
}

bool DepartementsAutorisesPartenaire(uint8_t APartenaire, std::vector<std::string>& ADepartements) {
  ADepartements = DeclarationPartenaireENT(APartenaire).RestrictionDepartements;
  return !ADepartements.empty();
}

bool AutorisationParServiceWebPartenaire(uint8_t APartenaire) {
  return PartenaireValide(APartenaire) && DeclarationsPartenairesENT[APartenaire].AutorisationParServiceWeb;
}

// --- Establishment services ---

bool AppelServiceEtablissement_Creer(TBaseXiDrv& ABase, const std::string& ANom, const std::string& ANumeroRNE,
                                     TypeUtilisationsEtablissement AUtilisation, uint32_t& ANumeroCree) {
  return AppelerService<IServiceEtablissement>(ABase, [&](IServiceEtablissement& AService) {
    ANumeroCree = 0;
    AService.Creer(ANom, ANumeroRNE, AUtilisation, ANumeroCree);
    return ABase.FEtablissement && ABase.FEtablissement->AccederParNumero(ANumeroCree);
  });
}

bool AppelServiceEtablissement_Supprimer(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement) {
  return AppelerMethode(ABase, &IServiceEtablissement::Supprimer, ANumeroEtablissement);
}

bool AppelServiceEtablissement_ModifierSurModele(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement,
                                                 TypeEtablissement AEtablissement) {
  return AppelerMethode(ABase, &IServiceEtablissement::ModifierSurModele, ANumeroEtablissement, AEtablissement);
}

bool AppelServiceEtablissement_ModifierNom(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement, const std::string& ANom) {
  return AppelerMethode(ABase, &IServiceEtablissement::ModifierNom, ANumeroEtablissement, ANom);
}

bool AppelServiceEtablissement_ModifierGenreEtablissement(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement,
                                                          uint32_t ANumeroGenreEtablissement) {
  return AppelerMethode(ABase, &IServiceEtablissement::ModifierGenreEtablissement, ANumeroEtablissement,
                        ANumeroGenreEtablissement);
}

bool AppelServiceEtablissement_ModifierAcademie(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement,
                                                const std::string& AAcademie) {
  return AppelerMethode(ABase, &IServiceEtablissement::ModifierAcademie, ANumeroEtablissement, AAcademie);
}

bool AppelServiceEtablissement_ModifierNumeroRNE(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement,
                                                 const std::string& ANumeroRNE) {
  return AppelerMethode(ABase, &IServiceEtablissement::ModifierNumeroRNE, ANumeroEtablissement, ANumeroRNE);
}

bool AppelServiceEtablissement_ModifierCoordonnees(TBaseXiDrv& ABase, uint32_t ANumeroEtablissement,
                                                   TypeCoordonneesEtablissement ACoordonnees) {
  return AppelerMethode(ABase, &IServiceEtablissement::ModifierCoordonnees, ANumeroEtablissement, ACoordonnees);
}

bool AppelServiceEtablissementBase_Creer(TBaseXiDrv& ABase, TypeRangEtablissement ARang, const std::string& ANom,
                                         const std::string& ANumeroRNE, uint32_t& ANumeroCree) {
  return AppelerService<IServiceEtablissementBase>(ABase, [&](IServiceEtablissementBase& AService) {
    ANumeroCree = 0;
    AService.Creer(ARang, ANom, ANumeroRNE, ANumeroCree);
    return true;
  });
}

bool AppelServiceEtablissementBase_Supprimer(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase) {
  return AppelerMethode(ABase, &IServiceEtablissementBase::Supprimer, ANumeroEtablissementBase);
}

bool AppelServiceEtablissementBase_ModifierRang(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase,
                                                TypeRangEtablissement ARang) {
  return AppelerMethode(ABase, &IServiceEtablissementBase::ModifierRang, ANumeroEtablissementBase, ARang);
}

bool AppelServiceEtablissementBase_ModifierSensible(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase,
                                                    bool ASensible) {
  return AppelerMethode(ABase, &IServiceEtablissementBase::ModifierSensible, ANumeroEtablissementBase, ASensible);
}

bool AppelServiceEtablissementBase_ModifierNumeroRNESconet(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase,
                                                           const std::string& ANumeroRNESconet) {
  return AppelerMethode(ABase, &IServiceEtablissementBase::ModifierNumeroRNESconet, ANumeroEtablissementBase,
                        ANumeroRNESconet);
}

bool AppelServiceEtablissementBase_ModifierDateFichiersSconet(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase,
                                                              TDateTime ADate) {
  return AppelerMethode(ABase, &IServiceEtablissementBase::ModifierDateFichiersSconet, ANumeroEtablissementBase, ADate);
}

bool AppelServiceEtablissementBase_ModifierAnneeScolaireSconetEtablissement(TBaseXiDrv& ABase,
                                                                            uint32_t ANumeroEtablissementBase,
                                                                            int32_t AAnnee) {
  return AppelerMethode(ABase, &IServiceEtablissementBase::ModifierAnneeScolaireSconetEtablissement,
                        ANumeroEtablissementBase, AAnnee);
}

bool AppelServiceEtablissementBase_ModifierOrigineConstructionEtablissement(TBaseXiDrv& ABase,
                                                                            uint32_t ANumeroEtablissementBase,
                                                                            TypeOrigineConstruction AOrigine) {
  return AppelerMethode(ABase, &IServiceEtablissementBase::ModifierOrigineConstructionEtablissement,
                        ANumeroEtablissementBase, AOrigine);
}

bool AppelServiceEtablissementBase_ModifierOrigineConstructionTableauEtablissements(
    TBaseXiDrv& ABase, const TCardinalDynArray& AEtablissements, TypeOrigineConstruction AOrigine) {
  if (AEtablissements.empty()) return true;
  return AppelerService<IServiceEtablissementBase>(ABase, [&](IServiceEtablissementBase& AService) {
    IPtr<IResultat> resultat = AService.ModifierOrigineConstructionTableauEtablissements(
        AEtablissements, AOrigine, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    return !resultat || !resultat->GetEstUneErreur();
  });
}

bool AppelServiceEtablissementBase_ModifierCheminExportTamBrixEtablissement(TBaseXiDrv& ABase,
                                                                            uint32_t ANumeroEtablissementBase,
                                                                            const std::string& AChemin) {
  return AppelerMethode(ABase, &IServiceEtablissementBase::ModifierCheminExportTamBrixEtablissement,
                        ANumeroEtablissementBase, AChemin);
}

bool AppelServiceEtablissementBase_ModifierNumeroHebergementEtablissement(TBaseXiDrv& ABase,
                                                                          uint32_t ANumeroEtablissementBase,
                                                                          const std::string& ANumero) {
  return AppelerMethode(ABase, &IServiceEtablissementBase::ModifierNumeroHebergementEtablissement,
                        ANumeroEtablissementBase, ANumero);
}

bool AppelServiceEtablissementBase_ModifierCheminExportSocleEntEtablissement(TBaseXiDrv& ABase,
                                                                             uint32_t ANumeroEtablissementBase,
                                                                             const std::string& AChemin) {
  return AppelerMethode(ABase, &IServiceEtablissementBase::ModifierCheminExportSocleEntEtablissement,
                        ANumeroEtablissementBase, AChemin);
}

// --- Establishments of a base ---

uint32_t NumeroEtablissementCourant(TBaseXiDrv& ABase) { return EtablissementCourant(ABase).Numero; }

bool ChoisirEtablissementCourant(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase) {
  if (!ABase.FEtablissementBase || ANumeroEtablissementBase == 0 ||
      !ABase.FEtablissementBase->Existe(ANumeroEtablissementBase))
    return false;
  EtablissementCourant(ABase).Numero = ANumeroEtablissementBase;
  return true;
}

bool EstEtablissementCourantPrincipal(TBaseXiDrv& ABase) {
  const uint32_t courant = NumeroEtablissementCourant(ABase);
  if (!ABase.FEtablissementBase || courant == 0 || !ABase.FEtablissementBase->Existe(courant)) return false;
  return ABase.FEtablissementBase->GetArticle(courant)->FContenu.Rang == TypeRangEtablissement::Et_Principal;
}

bool EstMultiEtablissement(TBaseXiDrv* ABase) {
  return ABase && ABase->FEtablissementBase && ABase->FEtablissementBase->NombreArticles() > 1;
}

TypeOrigineConstruction OrigineConstructionEtablissementPrincipal(TBaseXiDrv* ABase) {
  if (!ABase || !ABase->FEtablissementBase) return TypeOrigineConstruction::OC_NouvelleBase;
  const uint32_t principal = ABase->FEtablissementBase->NumeroPrincipal();
  if (principal == 0 || !ABase->FEtablissementBase->Existe(principal)) return TypeOrigineConstruction::OC_NouvelleBase;
  return ABase->FEtablissementBase->GetArticle(principal)->FContenu.OrigineConstruction;
}

bool ContratsDesGroupesGeres(TBaseXiDrv* ABase) {
  if (OrigineConstructionEtablissementPrincipal(ABase) != TypeOrigineConstruction::OC_STSWEB) return false;
  TRequetesEtablissementBase* requetes = ABase->FRequetesEtablissementBase;
  return requetes && requetes->StatutEtablissementPrincipal() == TypeStatutEtablissement::SE_Prive;
}

bool ControlerEtablissementImporte(TBaseXiDrv& ABase, const std::string& ANumeroRNE, uint32_t ATraitement,
                                   std::string* AMessage, uint32_t AEtablissement, uint32_t& AEtablissementResultat) {
  std::string message, titre;
  bool resultat = false;
  bool confirmationDemandee = false;
  TRequetesEtablissementBase* requetes = RequetesEtablissementBase(ABase);
  switch (ATraitement) {
    case TraitementEtablissementInconnu: message = MsgTraitementInconnu; break;
    case TraitementEtablissementPrincipal: {
      const uint32_t principal = ABase.FEtablissementBase ? ABase.FEtablissementBase->NumeroPrincipal() : 0;
      if (principal != 0) {
        AEtablissementResultat = principal;
        resultat = true;
      } else {
        message = MsgEtablissementPrincipalInaccessible;
      }
      break;
    }
    case TraitementEtablissementSupplementaire:
      if (!requetes) break;
      if (requetes->NumeroDeNumeroRNE(ANumeroRNE) != 0) {
        message =
            FormaterMessage(TexteTraduit("WinEtablissementEtablissementSupplementaireDejaExistant"), {ANumeroRNE});
        titre = TexteTraduit("WinEtablissementEtablissementImportImpossible");
      } else if (requetes->NombreEtablissementBaseAvecRNE() > 1) {
        message = FormaterMessage(TexteTraduit("WinEtablissementLimiteNombreEtablissementAtteinte"), {"2"});
      } else {
        uint32_t cree = 0;
        if (AppelServiceEtablissementBase_Creer(ABase, TypeRangEtablissement::Et_Secondaire, std::string(), ANumeroRNE,
                                                cree)) {
          AEtablissementResultat = cree;
          resultat = true;
        }
      }
      break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 11: {
      // An establishment that does not exist is refused.
      if (!requetes || !ABase.FEtablissementBase || AEtablissement == 0 ||
          !ABase.FEtablissementBase->Existe(AEtablissement))
        break;
      const std::string rneEtablissement = RNECompare(requetes->NumeroRNE(AEtablissement));
      const std::string rneImporte = RNECompare(ANumeroRNE);
      AEtablissementResultat = AEtablissement;
      if (rneEtablissement == rneImporte) {
        resultat = true;
        break;
      }
      const uint32_t porteur = requetes->NumeroDeNumeroRNE(ANumeroRNE);
      if ((porteur != 0 && porteur != AEtablissement) || !rneEtablissement.empty()) {
        message = FormaterMessage(TexteTraduit("WinEtablissementMiseAJourDansAutreEtablissement"),
                                  {rneEtablissement, SautDeLigne, ANumeroRNE});
      } else {
        resultat = AppelServiceEtablissement_ModifierNumeroRNE(ABase, requetes->NumeroEtablissement(AEtablissement),
                                                               ANumeroRNE);
      }
      if (!resultat) {
        titre = TexteTraduit("WinEtablissementTitreControleEtablissement");
        message += std::string(SautDeLigne) + SautDeLigne +
                   FormaterMessage(TexteTraduit("WinEtablissementConfirmationEtablissement"),
                                   {ANumeroRNE, requetes->NumeroRNE(AEtablissement)});
        confirmationDemandee = true;
        resultat = DemanderConfirmationOperateur(titre, message);
      }
      break;
    }
    default: break;
  }
  if (!resultat && !confirmationDemandee && !message.empty()) {
    if (AMessage)
      *AMessage = message;
    else
      AfficherMessageOperateur(titre, message);
  }
  return resultat;
}

// --- Import/export names ---

std::string NomLogicielAdministratif() { return GNomLogicielAdministratif; }
void DefinirNomLogicielAdministratif(const std::string& ANom) { GNomLogicielAdministratif = ANom; }

void InitialiserChainesImportExport(TBaseXiDrv* ABase) {
  if (OrigineConstructionEtablissementPrincipal(ABase) == TypeOrigineConstruction::OC_GEP)
    FixerChainesImportExport(NomLogicielAdministratif(), NomLogicielAdministratif());
  else
    FixerChainesImportExport(NomImportExportSTSWEB, NomImportExportSCONET);
}

std::string ChaineImportExport(uint32_t APosition) {
  return APosition < GChainesImportExport.size() ? GChainesImportExport[APosition] : std::string();
}

void FixerChainesImportExport(const std::string& ANom0, const std::string& ANom1) {
  GChainesImportExport = {ANom0, ANom1};
}

// --- Establishment types and descriptions ---

bool AccederGenreEtablissementDeLibelle(TBaseXiDrv& ABase, const std::string& ALibelle) {
  if (!ABase.FGenreEtablissement) return false;
  const TypeChaineCourte25 libelle(ALibelle);
  const uint32_t numero = ABase.FGenreEtablissement->NumeroArticleDeLibelle(libelle);
  const auto* article = numero != 0 ? ABase.FGenreEtablissement->GetArticle(numero) : nullptr;
  // The label index may fold case: the label found must be the one asked.
  if (!article || !(article->FContenu.Libelle == libelle)) return false;
  return ABase.FGenreEtablissement->AccederParNumero(numero);
}

std::string StrLibelleGenreEtablissementCourant(TBaseXiDrv& ABase) {
  if (!ABase.FGenreEtablissement) return {};
  return StrLibelleGenreEtablissement(ABase, ABase.FGenreEtablissement->NumArticleCourant());
}

std::string StrLibelleGenreEtablissement(TBaseXiDrv& ABase, uint32_t ANumero) {
  const auto* article = ABase.FGenreEtablissement ? ABase.FGenreEtablissement->GetArticle(ANumero) : nullptr;
  return article ? std::string(article->FContenu.Libelle) : std::string();
}

std::string StrGenreEtablissementDeEtablissementBase(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase) {
  TypeEtablissement etablissement;
  if (!ABase.FRequetesEtablissementBase ||
      !ABase.FRequetesEtablissementBase->TryGetEtablissement(ANumeroEtablissementBase, etablissement))
    return {};
  return StrLibelleGenreEtablissement(ABase, etablissement.NumeroGenreEtablissement);
}

std::string StrDateFichiersSconetEtablissement(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase,
                                               const std::string& AFormat) {
  const auto* article =
      ABase.FEtablissementBase ? ABase.FEtablissementBase->GetArticle(ANumeroEtablissementBase) : nullptr;
  if (!article || !(article->FContenu.DateFichiersSconet > 0)) return {};
  return FormaterDate(AFormat, article->FContenu.DateFichiersSconet);
}

std::string CheminExportationTambrixEtablissement(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase) {
  const auto* article =
      ABase.FEtablissementBase ? ABase.FEtablissementBase->GetArticle(ANumeroEtablissementBase) : nullptr;
  return article ? article->FContenu.CheminExportationTambrix : std::string();
}

std::string StrDescriptionEtablissement(TBaseXiDrv& ABase, uint32_t ANumeroEtablissementBase) {
  uint32_t numero = 0;
  TypeEtablissement etablissement;
  if (!ABase.FRequetesEtablissementBase ||
      !ABase.FRequetesEtablissementBase->TryGetEtablissement(ANumeroEtablissementBase, numero, etablissement))
    return {};
  return StrLibelleGenreEtablissement(ABase, etablissement.NumeroGenreEtablissement) + " " + etablissement.Nom + " - " +
         etablissement.NumeroRNE;
}

}  // namespace nv
