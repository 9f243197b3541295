// What the users subsystem registers while the server program runs.
#include "users/objets_serveur_programme.h"

#include "app/gestion_utilisateur_connecte.h"
#include "app/net_base_utilisateurs.h"
#include "core/extensions.h"
#include "core/textes_traduits.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/nouveau_mot_de_passe.h"
#include "users/bases_utilisateurs_zyv.h"
#include "users/chiffrement_identifiants.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/parametres_connexion_serveur.h"

namespace nv {

namespace {

inline constexpr const char* MsgPasDeSuperviseur = "Le fichier des profils utilisateurs n'a pas de superviseur";
inline constexpr const char* MsgMotDePasseSuperviseurDejaDefini = "Le mot de passe du superviseur est déjà défini";
inline constexpr const char* ClePasDeConnexion = "WinConst/PasDeConnection";
inline constexpr const char* MsgPasDeConnexion = "Pas de connexion";

}  // namespace

bool TObjetsServeurUtilisateurs::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IObjetsServeurProgramme>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TObjetsServeurUtilisateurs::Enregistrer(IPersistanceParametresApplicatif* APersistance) {
  Retirer();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IStockageParametresConnexionServeur::IID,
      static_cast<IStockageParametresConnexionServeur*>(Creer<TStockageParametresConnexionServeur>(APersistance)));
  FModeCommit = Creer<TModeCommitApplicationServeurZYV>();
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                     static_cast<IModeCommitApplication*>(FModeCommit.get()));
}

void TObjetsServeurUtilisateurs::SignalerDemarrageTermine() {
  if (FModeCommit) FModeCommit->SignalerDemarrageTermine();
}

void TObjetsServeurUtilisateurs::Retirer() {
  FermerBaseUtilisateurs();
  TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresConnexionServeur::IID);
  if (FModeCommit) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
    FModeCommit = nullptr;
  }
}

void TObjetsServeurUtilisateurs::FermerBaseUtilisateurs() {
  if (IPtr<IGestionUtilisateurConnecte> operateur = std::move(FOperateur)) {
    // Withdrawn only while it is the registered one (the network puts it back when it stops).
    if (Supports<IGestionUtilisateurConnecte>(
            TSingletonDictionnaireExtensions::GetExtension(IGestionUtilisateurConnecte::IID))
            .get() == operateur.get())
      TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  }
  TBasesUtilisateurs::Liberer();
  if (!FGestionBaseUtilisateurs) return;
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  IPtr<IGestionBaseUtilisateurs> gestion = std::move(FGestionBaseUtilisateurs);
  gestion->LibererBases();
}

void TObjetsServeurUtilisateurs::OuvrirBaseUtilisateurs(const std::string& ANomFichier) {
  FermerBaseUtilisateurs();
  IPtr<IGestionBaseUtilisateurs> gestion(
      Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), ANomFichier));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, gestion.get());
  FGestionBaseUtilisateurs = gestion;
  bool ouverte = false;
  try {
    gestion->InstancierBases();
    ouverte = gestion->OuvrirBase(true);
  } catch (const std::exception&) {
    ouverte = false;
  }
  if (!ouverte) {
    FermerBaseUtilisateurs();
    throw Exception(MsgProblemeFichierProfils);
  }
  ConnecterSuperviseur();
}

void TObjetsServeurUtilisateurs::ConnecterSuperviseur() {
  TBasesUtilisateurs::Enregistrer(Creer<TBaseUtilisateurDApplicationZYV>());
  TInfoUtilisateurLogue* info =
      TBasesUtilisateurs::LoginDialogSPR(false, std::string(), IxBaseUtilisateurPartagee, true);
  if (!info->Reussi()) {
    FermerBaseUtilisateurs();
    const std::string texte = TexteTraduit(ClePasDeConnexion);
    AfficherMessageInformation(texte.empty() ? std::string(ClePasDeConnexion) : texte);
    throw Exception(MsgPasDeConnexion);
  }
  IPtr<IGestionUtilisateurConnecte> operateur = Supports<IGestionUtilisateurConnecte>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionUtilisateurConnecte::IID));
  if (!operateur) {
    // The server's operator: the supervisor, outside any client's request.
    IPtr<TGestionUtilisateurConnecte> cree(Creer<TGestionUtilisateurConnecte>(FGestionBaseUtilisateurs.get()));
    operateur = IPtr<IGestionUtilisateurConnecte>(static_cast<IGestionUtilisateurConnecte*>(cree.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, operateur.get());
    FOperateur = operateur;
  }
  operateur->SetLogin(info->LoginUtilisateurConnecte());
}

void TObjetsServeurUtilisateurs::DefinirPremierMotDePasseSuperviseur(const std::string& AMotDePasse) {
  TNetBaseUtilisateurs* netBase = FGestionBaseUtilisateurs ? FGestionBaseUtilisateurs->GetNetBaseUTI() : nullptr;
  TBaseXiUtilisateurs* base = FGestionBaseUtilisateurs ? FGestionBaseUtilisateurs->GetBaseXiUTI() : nullptr;
  TXiUtilisateur* utilisateurs = base ? base->FXiUtilisateur : nullptr;
  if (!netBase || !utilisateurs) throw Exception(MsgProblemeFichierProfils);
  TypeUtilisateur superviseur;
  const uint32_t numero = TBasesUtilisateurs::UtilisateurSPR(superviseur);
  if (numero == 0) throw Exception(MsgPasDeSuperviseur);
  if (!MotDePasseCrypteVersChaine(superviseur.MotDePasse).empty()) throw Exception(MsgMotDePasseSuperviseurDejaDefini);
  if (AMotDePasse.empty()) throw Exception(MsgMotDePasseSuperviseurVide);
  const TypeMotDePasseCrypte motDePasse = NouveauMotDePasseCrypte(AMotDePasse);
  // Through the user service, checked, stored and announced like any change; the call runs as the
  // supervisor (the server's own code at start-up), whoever was registered being put back after.
  IPtr<IGestionUtilisateurConnecte> precedent = Supports<IGestionUtilisateurConnecte>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionUtilisateurConnecte::IID));
  IPtr<TGestionUtilisateurConnecte> operateur(Creer<TGestionUtilisateurConnecte>(FGestionBaseUtilisateurs.get()));
  operateur->SetLogin(superviseur.LoginUtilisateur);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                     static_cast<IGestionUtilisateurConnecte*>(operateur.get()));
  struct TRestauration {
    IPtr<IGestionUtilisateurConnecte> Precedent;
    ~TRestauration() {
      TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
      if (Precedent)
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Precedent.get());
    }
  } restauration{precedent};
  GetServiceUtilisateur(base->ListeProxies())->ModifierMotDePasse(numero, motDePasse);
}

void EnregistrerObjetsServeurUtilisateurs() {
  InstallerChiffrementReel();
  InstallerTablesUtilisateurs();
  TSingletonDictionnaireExtensions::SupprimerExtension(IObjetsServeurProgramme::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IObjetsServeurProgramme::IID, static_cast<IObjetsServeurProgramme*>(Creer<TObjetsServeurUtilisateurs>()));
}

}  // namespace nv
