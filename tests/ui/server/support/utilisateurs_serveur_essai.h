// A real users base for the tests of the windows joined to the server: the server's users base of a
// temporary ".profils" (its built-in records: the supervisor "SPR" without password, the guest "INV"),
// the real enciphering of credentials, the users database's services on its local list; registered as
// the process's users-base manager, with the operator as the connected user (the supervisor at first).
// Everything registered is put back at destruction.
#pragma once

#include <cstdint>
#include <string>

#include "app/gestion_base_utilisateurs.h"
#include "app/gestion_utilisateur_connecte.h"
#include "core/extensions.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/publisher_serveur.h"
#include "services/shared/services_base_utilisateurs.h"
#include "users/chiffrement_identifiants.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/tables_utilisateurs.h"

namespace nv::test {

class TUtilisateursServeurEssai {
 public:
  TUtilisateursServeurEssai() : FChiffrementPrecedent(InstallerChiffrementReel()) {
    InstallerTablesUtilisateurs();
    FCreationPrecedente = DefinirCreationServicesLocauxUTI(&CreerServicesBaseUtilisateurs);
    Gestion = IPtr<TGestionBaseUtilisateurs>(
        Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), Fichier()));
    Gestion->InstancierBases();
    Valide = Dossier.Valide() && Gestion->OuvrirBase(true);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, Gestion.get());
    Operateur = IPtr<TGestionUtilisateurConnecte>(Creer<TGestionUtilisateurConnecte>(Gestion.get()));
    Operateur->SetValeurLogin("SPR");
    FOperateurPrecedent = GetExtensionGestionUtilisateurConnecte();
    if (FOperateurPrecedent) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       static_cast<IGestionUtilisateurConnecte*>(Operateur.get()));
  }
  ~TUtilisateursServeurEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    if (FOperateurPrecedent)
      TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FOperateurPrecedent.get());
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    Operateur = nullptr;
    Gestion->LibererBases();
    Gestion = nullptr;
    DefinirCreationServicesLocauxUTI(std::move(FCreationPrecedente));
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  TUtilisateursServeurEssai(const TUtilisateursServeurEssai&) = delete;
  TUtilisateursServeurEssai& operator=(const TUtilisateursServeurEssai&) = delete;

  std::string Fichier() const { return Dossier / "Base.profils"; }
  TXiUtilisateur& Utilisateurs() { return *Gestion->GetBaseXiUTI()->FXiUtilisateur; }
  uint32_t NumeroDeLogin(const std::string& ALogin) {
    TypeLoginCrypte login;
    ChaineVersLoginCrypte(login, ALogin);
    return Gestion->GetBaseXiUTI()->TableUtilisateurs()->NumeroDeLogin(login);
  }
  std::string MotDePasse(const std::string& ALogin) {
    return MotDePasseCrypteVersChaine(Utilisateurs().Get(NumeroDeLogin(ALogin)).MotDePasse);
  }
  // A standard user made through the user service (by the operator of the moment): its number.
  uint32_t CreerUtilisateur(const std::string& ANom, const std::string& ALogin, const std::string& AMotDePasse,
                            bool AMDPModifiable) {
    IPtr<IServiceUtilisateur> service = GetServiceUtilisateur(Gestion->GetBaseXiUTI()->ListeProxies());
    TypeLoginCrypte login;
    ChaineVersLoginCrypte(login, ALogin);
    uint32_t numero = 0;
    service->Creer(ANom, login, GU_Standard, numero);
    TypeMotDePasseCrypte motDePasse;
    ChaineVersMotDePasseCrypte(motDePasse, AMotDePasse);
    service->ModifierMotDePasse(numero, motDePasse);
    service->ModifierMDPModifiable(numero, AMDPModifiable);
    return numero;
  }

  DossierTemporaire Dossier;
  IPtr<TGestionBaseUtilisateurs> Gestion;
  IPtr<TGestionUtilisateurConnecte> Operateur;
  bool Valide = false;

 private:
  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  TCreationServicesLocauxUTI FCreationPrecedente;
  IPtr<IGestionUtilisateurConnecte> FOperateurPrecedent;
};

}  // namespace nv::test
