// The instantiation of the users base, its local proxies and the accessors.
#include "users/instanciateur_base_utilisateurs.h"

#include "core/extensions.h"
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

}  // namespace

IPtr<IListeNetFormatterClass> TInstanciateurBaseUTI::GetListeNetFormatterClass() {
  return IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClassBaseUtilisateurs>());
}

void TInstanciateurBaseUTIServeur::DefinirProxiesServicesLocaux(TNetBase* ANetBase) {
  TInstanciateurBaseUTI::DefinirProxiesServicesLocaux(ANetBase);
  if (!ANetBase) return;
  ANetBase->SetProxiesServicesLocaux(
      Creer<TProxiesServicesLocauxUTI>(dynamic_cast<TBaseXiUtilisateurs*>(ANetBase->BaseXi())));
}

void TInstanciateurBaseUTIZYVServeur::InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  ABaseXi = nullptr;
  ANetBase = nullptr;
  auto* baseXi = Creer<TBaseXiUtilisateurs>(ARang, FMode);
  TNetBaseUtilisateurs* netBase = nullptr;
  try {
    netBase = Creer<TNetBaseUtilisateurs>(ARang, baseXi, TypeEtatsBase{}, &TBinaryFormatter::ClasseStatique(),
                                          static_cast<IPersonnalisationNetBase*>(this), nullptr,
                                          &TNetControleBaseUtilisateurs::CreateControleBase);
    netBase->AffecterListeNetFormatterClass(GetListeNetFormatterClass().get());
    netBase->SetInstanciationNetTables(&InstancierNetTablesUtilisateurs);
    netBase->SetBaseXi(baseXi);
    if (baseXi->FXiProfilServeur) baseXi->FXiProfilServeur->SetEstMonoProfil(true);
    netBase->InitVersion(ProduitServeur, SousReleaseServeur);
    netBase->SetInterventions(Creer<TInterventionsBaseUtilisateursZYV>(baseXi));
    netBase->SetAutoriseVerrouillageLectureSeule(FMode == modeMono);
  } catch (...) {
    if (netBase) {
      netBase->SetBaseXi(nullptr);
      netBase->Free();
    }
    baseXi->Free();
    throw;
  }
  ABaseXi = baseXi;
  ANetBase = netBase;
}

TProxiesServicesLocauxUTI::TProxiesServicesLocauxUTI(TBaseXiUtilisateurs* ABase) : FBaseXiUTI(ABase) {}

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

}  // namespace nv
