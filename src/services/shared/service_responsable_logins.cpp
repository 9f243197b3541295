// The responsibles' service's logins and passwords (service_responsable.h): logins and passwords as
// enciphered hexadecimal texts changed through the login service, a responsible without the school-base
// login refused (the CAS change a no-op without a CAS login), logins computed by mode or drawn for an
// array, whole logins modified or created in their slot, the default logins given.
//
// Threads: the main thread, one call at a time (the service's).
#include "services/shared/service_responsable.h"

#include "kernel/identifiants_cryptes.h"
#include "model/params/requetes_authentifiant.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_responsable.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

// --- logins and passwords -------------------------------------------------------------------------------

void TServiceResponsable::ChangerLogin(uint32_t ANumeroResponsable, TypeEmplacementLogin AEmplacement,
                                       const TypeLoginCrypte& ALogin) {
  const TypeResponsable responsable = Table()->Get(ANumeroResponsable);
  TXiAuthentifiant* logins = FBaseXiDRV->FAuthentifiant;
  const uint32_t login = AEmplacement == TypeEmplacementLogin::Ecole ? responsable.NumeroAuthentifiant
                         : AEmplacement == TypeEmplacementLogin::ENT ? responsable.NumeroAuthentifiantENT
                                                                     : responsable.NumeroAuthentifiantCAS;
  // The CAS account is optional: without one there is nothing to change.
  if (AEmplacement == TypeEmplacementLogin::CAS && !logins->Existe(login)) return;
  EnTransaction(CreerTransaction(false), [&] {
    if (!logins->Existe(login)) DeclencherModificationImpossible(logins);
    ServiceDeListe<IServiceAuthentifiant>(ListeProxies())->ModifierLoginEnHexa(login, LoginCrypteVersHexa(ALogin));
  });
}

IPtr<IResultat> TServiceResponsable::ModifierLogin(uint32_t ANumeroResponsable, const std::string& ALogin) {
  ChangerLogin(ANumeroResponsable, TypeEmplacementLogin::Ecole, HexaVersLoginCrypte(ALogin));
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierLoginENT(uint32_t ANumeroResponsable, const std::string& ALoginENT) {
  ChangerLogin(ANumeroResponsable, TypeEmplacementLogin::ENT, HexaVersLoginCrypte(ALoginENT));
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierLoginCAS(uint32_t ANumeroResponsable, const std::string& ALoginCAS) {
  ChangerLogin(ANumeroResponsable, TypeEmplacementLogin::CAS, HexaVersLoginCrypte(ALoginCAS));
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableauResponsables,
                                                                   TypeModeCalculLogin AMode,
                                                                   TypeOptionOperationTableau AOption) {
  return TableauStandard(TypeOperationTableau::Modification, ATableauResponsables, AOption, [&](uint32_t n) {
    Table()->Get(n);
    ChangerLogin(n, TypeEmplacementLogin::Ecole,
                 FBaseXiDRV->FRequetesAuthentifiant->LoginSelonModeDeGenreResponsableNumero(
                     n, AMode, TypeGenreAuthentifiant::GAut_Dravon));
    return IPtr<IResultat>();
  });
}

IPtr<IResultat> TServiceResponsable::ModifierLoginENTTableau(const TCardinalDynArray& ATableauResponsables,
                                                             TypeOptionOperationTableau AOption) {
  return TableauStandard(TypeOperationTableau::Modification, ATableauResponsables, AOption, [&](uint32_t n) {
    Table()->Get(n);
    ChangerLogin(n, TypeEmplacementLogin::ENT,
                 FBaseXiDRV->FRequetesAuthentifiant->LoginSelonModeDeGenreResponsableNumero(
                     n, TypeModeCalculLogin::MCL_Aleatoire, TypeGenreAuthentifiant::GAut_ENT));
    return IPtr<IResultat>();
  });
}

// Without a school-base login the change is refused, as a login change is: answering success while
// nothing changed would leave the caller believing the new password is in force.
void TServiceResponsable::ChangerMotDePasse(uint32_t ANumeroResponsable, const TypeMotDePasseCrypte& AMotDePasse,
                                            bool AMasquer) {
  const uint32_t login = Table()->Get(ANumeroResponsable).NumeroAuthentifiant;
  TXiAuthentifiant* logins = FBaseXiDRV->FAuthentifiant;
  EnTransaction(CreerTransaction(false), [&] {
    if (!logins->Existe(login)) DeclencherModificationImpossible(logins);
    IPtr<IServiceAuthentifiant> service = ServiceDeListe<IServiceAuthentifiant>(ListeProxies());
    service->ModifierMotDePasseEnHexa(login, MotDePasseCrypteVersHexa(AMotDePasse));
    service->ModifierMasquerMotDePasse(login, AMasquer);
  });
}

IPtr<IResultat> TServiceResponsable::ModifierMotDePasse(uint32_t ANumeroResponsable, const std::string& AMotDePasse,
                                                        bool AMasquerMotDePasse) {
  ChangerMotDePasse(ANumeroResponsable, HexaVersMotDePasseCrypte(AMotDePasse), AMasquerMotDePasse);
  return nullptr;
}

// One password drawn per responsible.
IPtr<IResultat> TServiceResponsable::ModifierMotDePasseAleatoireTableau(const TCardinalDynArray& ATableauResponsables,
                                                                        TypeOptionOperationTableau AOption) {
  return TableauStandard(TypeOperationTableau::Modification, ATableauResponsables, AOption, [&](uint32_t n) {
    ChangerMotDePasse(n, TRequetesAuthentifiant::GetMotDePasseAleatoire(), false);
    return IPtr<IResultat>();
  });
}

void TServiceResponsable::ModifierAuthentifiantDe(uint32_t ANumeroResponsable, TypeEmplacementLogin AEmplacement,
                                                  TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) {
  TXiClientServeur<TypeResponsable>* table = Table();
  uint32_t TypeResponsable::*champ = AEmplacement == TypeEmplacementLogin::Ecole ? &TypeResponsable::NumeroAuthentifiant
                                     : AEmplacement == TypeEmplacementLogin::ENT
                                         ? &TypeResponsable::NumeroAuthentifiantENT
                                         : &TypeResponsable::NumeroAuthentifiantCAS;
  EnTransaction(CreerTransaction(false), [&] {
    TypeResponsable responsable = table->Get(ANumeroResponsable);
    IPtr<IServiceAuthentifiant> service = ServiceDeListe<IServiceAuthentifiant>(ListeProxies());
    if (FBaseXiDRV->FAuthentifiant->Existe(responsable.*champ)) {
      service->Modifier(responsable.*champ, AAuthentifiant, AActualiserDate);
      return;
    }
    service->Creer(AAuthentifiant, responsable.*champ);
    table->ModifierCS(ANumeroResponsable, responsable);
  });
}

IPtr<IResultat> TServiceResponsable::ModifierAuthentifiant(uint32_t ANumeroResponsable,
                                                           TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) {
  ModifierAuthentifiantDe(ANumeroResponsable, TypeEmplacementLogin::Ecole, AAuthentifiant, AActualiserDate);
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierAuthentifiantENT(uint32_t ANumeroResponsable,
                                                              TypeAuthentifiant& AAuthentifiantENT,
                                                              bool AActualiserDate) {
  ModifierAuthentifiantDe(ANumeroResponsable, TypeEmplacementLogin::ENT, AAuthentifiantENT, AActualiserDate);
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierAuthentifiantCAS(uint32_t ANumeroResponsable,
                                                              TypeAuthentifiant& AAuthentifiantCAS,
                                                              bool AActualiserDate) {
  ModifierAuthentifiantDe(ANumeroResponsable, TypeEmplacementLogin::CAS, AAuthentifiantCAS, AActualiserDate);
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) {
  EnTransaction(CreerTransaction(false), [&] {
    TypeAuthentifiant login = AuthentifiantParDefaut(Table()->Get(ANumeroResponsable), TypeEmplacementLogin::Ecole);
    ModifierAuthentifiantDe(ANumeroResponsable, TypeEmplacementLogin::Ecole, login, true);
  });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) {
  EnTransaction(CreerTransaction(false), [&] {
    TypeAuthentifiant login = AuthentifiantParDefaut(Table()->Get(ANumeroResponsable), TypeEmplacementLogin::ENT);
    ModifierAuthentifiantDe(ANumeroResponsable, TypeEmplacementLogin::ENT, login, true);
  });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::AffecterAuthentifiantCASParDefaut(uint32_t) { return nullptr; }

}  // namespace nv
