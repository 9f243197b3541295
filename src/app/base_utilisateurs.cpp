// The process's enciphering of credentials and the routines that reach it.
#include "app/base_utilisateurs.h"

#include "core/extensions.h"

namespace nv {

namespace {

// The enciphering registered in the extension registry; nil when none is.
IPtr<IChiffrementIdentifiants> ChiffrementEnregistre() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IChiffrementIdentifiants::IID);
  return extension ? Supports<IChiffrementIdentifiants>(extension.get()) : IPtr<IChiffrementIdentifiants>();
}

IPtr<IChiffrementIdentifiants> Chiffrement() {
  IPtr<IChiffrementIdentifiants> chiffrement = ChiffrementEnregistre();
  if (!chiffrement) throw ExceptionChiffrementAbsent(MsgChiffrementAbsent);
  return chiffrement;
}

}  // namespace

IPtr<IChiffrementIdentifiants> InstallerChiffrementIdentifiants(IChiffrementIdentifiants* AChiffrement) {
  IPtr<IChiffrementIdentifiants> precedent = ChiffrementEnregistre();
  IPtr<IChiffrementIdentifiants> nouveau(AChiffrement);  // alive until registered, even when counted from 0
  TSingletonDictionnaireExtensions::SupprimerExtension(IChiffrementIdentifiants::IID);
  if (nouveau) TSingletonDictionnaireExtensions::AjouterExtension(IChiffrementIdentifiants::IID, nouveau.get());
  return precedent;
}

void ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte) {
  Chiffrement()->ChaineVersLoginCrypte(ALogin, ATexte);
}

void ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) {
  Chiffrement()->ChaineVersMotDePasseCrypte(AMotDePasse, ATexte);
}

std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse) {
  return Chiffrement()->MotDePasseCrypteVersChaine(AMotDePasse);
}

std::string LoginCrypteVersChaine(const TypeLoginCrypte& ALogin) {
  return Chiffrement()->LoginCrypteVersChaine(ALogin);
}

}  // namespace nv
