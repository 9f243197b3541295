// The instantiation of the users base, its local proxies and the accessors.
#include "users/instanciateur_base_utilisateurs.h"

#include <utility>

#include "core/extensions.h"
#include "core/garde_echec.h"
#include "users/articles_initiaux_utilisateurs.h"
#include "users/fichier_profils.h"
#include "users/interventions_base_utilisateurs.h"

namespace nv {

namespace {

inline constexpr const char* ProduitServeur = "ZYV";
inline constexpr uint32_t SousReleaseServeur = 1;

TBaseXiUtilisateurs* BaseUTI() {
  try {
    IPtr<IGestionBaseUtilisateurs> gestion = GetExtensionGestionBaseUtilisateurs();
    return gestion ? gestion->GetBaseXiUTI() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// A table of the registered manager's users base; nil on the way's first failure.
template <class T>
T* TableDeLaBase(T* TBaseXiUtilisateurs::*AChamp) {
  TBaseXiUtilisateurs* base = BaseUTI();
  return base ? base->*AChamp : nullptr;
}

TCreationServicesLocauxUTI& CreationServicesLocaux() {
  static TCreationServicesLocauxUTI creation;
  return creation;
}

// A change through the user service of the registered manager's users base; false on any failure.
template <class F>
bool ChangerParLeService(F AChangement) {
  try {
    TBaseXiUtilisateurs* base = BaseUTI();
    if (!base) return false;
    IPtr<IServiceUtilisateur> service = GetServiceUtilisateur(base->ListeProxies());
    if (!service) return false;
    AChangement(*service);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

TCreationServicesLocauxUTI DefinirCreationServicesLocauxUTI(TCreationServicesLocauxUTI ACreation) {
  return std::exchange(CreationServicesLocaux(), std::move(ACreation));
}

IPtr<IListeNetFormatterClass> TInstanciateurBaseUTI::GetListeNetFormatterClass() {
  return IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClassBaseUtilisateurs>());
}

void TInstanciateurBaseUTIServeur::DefinirProxiesServicesLocaux(TNetBase* ANetBase) {
  TInstanciateurBaseUTI::DefinirProxiesServicesLocaux(ANetBase);
  if (!ANetBase) return;
  ANetBase->SetProxiesServicesLocaux(
      // varies: the instanciator receives the base it made as any net base
      Creer<TProxiesServicesLocauxUTI>(dynamic_cast<TBaseXiUtilisateurs*>(ANetBase->BaseXi()), ANetBase));
}

void TInstanciateurBaseUTIZYVServeur::InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  ABaseXi = nullptr;
  ANetBase = nullptr;
  auto* baseXi = Creer<TBaseXiUtilisateurs>(ARang, FMode);
  TNetBaseUtilisateurs* netBase = nullptr;
  auto liberation = EnCasDEchec([&] {
    if (netBase) {
      netBase->SetBaseXi(nullptr);
      netBase->Free();
    }
    baseXi->Free();
  });
  netBase = Creer<TNetBaseProfils>(ARang, baseXi, TypeEtatsBase{}, &TBinaryFormatter::ClasseStatique(),
                                   static_cast<IPersonnalisationNetBase*>(this), nullptr,
                                   &TNetControleBaseUtilisateurs::CreateControleBase);
  netBase->AffecterListeNetFormatterClass(GetListeNetFormatterClass().get());
  netBase->SetInstanciationNetTables(&InstancierNetTablesUtilisateurs);
  netBase->SetBaseXi(baseXi);
  if (baseXi->FXiProfilServeur) baseXi->FXiProfilServeur->SetEstMonoProfil(true);
  netBase->InitVersion(ProduitServeur, SousReleaseServeur);
  netBase->SetInterventions(Creer<TInterventionsBaseUtilisateursZYV>(baseXi));
  netBase->SetAutoriseVerrouillageLectureSeule(FMode == modeMono);
  netBase->SetGestionnairesInitiaux(Creer<TGestionnaireProfilsServeursInitiauxMonoProfil>(baseXi),
                                    Creer<TGestionnaireUtilisateursInitiauxZYV>(baseXi),
                                    Creer<TGestionnaireGroupesUtilisateursInitiauxZYV>(baseXi),
                                    Creer<TGestionnaireAffectationsUtilisateursInitiauxZYV>(baseXi));
  ABaseXi = baseXi;
  ANetBase = netBase;
}

TProxiesServicesLocauxUTI::TProxiesServicesLocauxUTI(TBaseXiUtilisateurs* ABase, TNetBase* ANetBase)
    : FBaseXiUTI(ABase) {
  if (ABase && CreationServicesLocaux()) CreationServicesLocaux()(this, ANetBase, ABase);
}

// ---------------------------------------------------------------------------------------------------
// Accessors

IPtr<IGestionBaseUtilisateurs> GetExtensionGestionBaseUtilisateurs() {
  try {
    return Supports<IGestionBaseUtilisateurs>(
        TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
  } catch (const std::exception&) {
    return nullptr;
  }
}

TXiProfilServeur* GetTableProfilsServeur() { return TableDeLaBase(&TBaseXiUtilisateurs::FXiProfilServeur); }
TXiUtilisateur* GetTableUtilisateursUTI() { return TableDeLaBase(&TBaseXiUtilisateurs::FXiUtilisateur); }
TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs() {
  return TableDeLaBase(&TBaseXiUtilisateurs::FXiGroupeUtilisateurs);
}
TXiAffectationUtilisateur* GetTableAffectationsUtilisateurs() {
  return TableDeLaBase(&TBaseXiUtilisateurs::FXiAffectationUtilisateur);
}

IPtr<IInterface> GetExtensionCompactageServeur() {
  try {
    return TSingletonDictionnaireExtensions::GetExtension(IID_ICompactageServeur);
  } catch (const std::exception&) {
    return nullptr;
  }
}

IPtr<IServiceUtilisateur> GetServiceUtilisateur(TListeProxiesServicesInvocables* AListe) {
  IPtr<IServiceUtilisateur> service;
  GetService(AListe, service);
  return service;
}

bool ModifierNomUtilisateur(uint32_t ANumero, const std::string& ANom) {
  return ChangerParLeService([&](IServiceUtilisateur& AService) { AService.ModifierNom(ANumero, ANom); });
}

bool ModifierLoginUtilisateur(uint32_t ANumero, const TypeLoginCrypte& ALogin) {
  return ChangerParLeService([&](IServiceUtilisateur& AService) { AService.ModifierLogin(ANumero, ALogin); });
}

bool ModifierAdminPotentielUtilisateur(uint32_t ANumero, bool AAdminPotentiel) {
  return ChangerParLeService(
      [&](IServiceUtilisateur& AService) { AService.ModifierAdminPotentiel(ANumero, AAdminPotentiel); });
}

bool ModifierMDPModifiableUtilisateur(uint32_t ANumero, bool AMDPModifiable) {
  return ChangerParLeService(
      [&](IServiceUtilisateur& AService) { AService.ModifierMDPModifiable(ANumero, AMDPModifiable); });
}

bool ModifierMotDePasseUtilisateur(uint32_t ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AForcer) {
  TXiUtilisateur* utilisateurs = GetTableUtilisateursUTI();
  TypeUtilisateur utilisateur;
  if (!utilisateurs || !utilisateurs->TryGet(ANumero, utilisateur)) return false;
  if (!AForcer && !utilisateur.MDPModifiable) return false;
  return ChangerParLeService([&](IServiceUtilisateur& AService) { AService.ModifierMotDePasse(ANumero, AMotDePasse); });
}

bool SupprimerUtilisateur(uint32_t ANumero) {
  return ChangerParLeService([&](IServiceUtilisateur& AService) { AService.Supprimer(ANumero); });
}

}  // namespace nv
