// The process's enciphering of credentials and the routines that reach it.
#include "app/base_utilisateurs.h"

namespace nv {

namespace {

IPtr<IChiffrementIdentifiants>& ChiffrementCourant() {
  static IPtr<IChiffrementIdentifiants> chiffrement;
  return chiffrement;
}

IChiffrementIdentifiants& Chiffrement() {
  IChiffrementIdentifiants* chiffrement = ChiffrementCourant().get();
  if (!chiffrement) throw ExceptionChiffrementAbsent(MsgChiffrementAbsent);
  return *chiffrement;
}

}  // namespace

IPtr<IChiffrementIdentifiants> InstallerChiffrementIdentifiants(IChiffrementIdentifiants* AChiffrement) {
  IPtr<IChiffrementIdentifiants> precedent = ChiffrementCourant();
  ChiffrementCourant() = AChiffrement;
  return precedent;
}

void ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte) {
  Chiffrement().ChaineVersLoginCrypte(ALogin, ATexte);
}

void ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) {
  Chiffrement().ChaineVersMotDePasseCrypte(AMotDePasse, ATexte);
}

std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse) {
  return Chiffrement().MotDePasseCrypteVersChaine(AMotDePasse);
}

}  // namespace nv
