// What the users subsystem registers while the server program runs.
#include "users/objets_serveur_programme.h"

#include "core/extensions.h"
#include "users/parametres_connexion_serveur.h"

namespace nv {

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
  TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresConnexionServeur::IID);
  if (FModeCommit) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
    FModeCommit = nullptr;
  }
}

void EnregistrerObjetsServeurUtilisateurs() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IObjetsServeurProgramme::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IObjetsServeurProgramme::IID, static_cast<IObjetsServeurProgramme*>(Creer<TObjetsServeurUtilisateurs>()));
}

}  // namespace nv
