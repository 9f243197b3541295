// The process's enciphering of credentials and the routines that reach it.
#include "kernel/identifiants_cryptes.h"

#include <utility>

#include "core/aleatoire.h"
#include "core/changements_extensions.h"
#include "core/extensions.h"
#include "core/octets.h"

namespace nv {

namespace {

// The enciphering registered in the extension registry; nil when none is.
IPtr<IChiffrementIdentifiants> ChiffrementEnregistre() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IChiffrementIdentifiants::IID);
  return extension ? Supports<IChiffrementIdentifiants>(extension.get()) : IPtr<IChiffrementIdentifiants>();
}

// The enciphering registered, looked up again only once the registries changed: until then the
// registry holds the one found, which each enciphering and deciphering of the thread takes from there.
IChiffrementIdentifiants* Chiffrement() {
  struct TRetenu {
    uint64_t Changements = ~uint64_t{0};  // none yet
    IChiffrementIdentifiants* Chiffrement = nullptr;
  };
  // One copy per thread, so reading and refreshing it needs no lock here. The pointer carries no
  // reference count: it stays usable because the registry holds the object, and a change of the
  // counter forces a new lookup before the next use.
  thread_local TRetenu retenu;
  // The counter is read before the lookup: a change that comes between the two leaves an older
  // number stored, and the next call looks up again.
  const uint64_t changements = ChangementsExtensions();
  if (retenu.Changements != changements) {
    retenu.Chiffrement = ChiffrementEnregistre().get();
    retenu.Changements = changements;
  }
  // A missing enciphering is remembered as null too: later calls raise again without a lookup
  // until the counter moves.
  if (!retenu.Chiffrement) throw ExceptionChiffrementAbsent(MsgChiffrementAbsent);
  return retenu.Chiffrement;
}

}  // namespace

IPtr<IChiffrementIdentifiants> InstallerChiffrementIdentifiants(IChiffrementIdentifiants* AChiffrement) {
  // Taken before the removal below, this reference keeps the former enciphering alive for the
  // caller, who can install it again later.
  IPtr<IChiffrementIdentifiants> precedent = ChiffrementEnregistre();
  IPtr<IChiffrementIdentifiants> nouveau(AChiffrement);  // alive until registered, even when counted from 0
  // The removal comes first, so a null argument simply leaves nothing registered, and a new
  // enciphering never meets the old one under the same GUID.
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

TypeLoginCrypte LoginCrypteDe(const std::string& ATexte) {
  TypeLoginCrypte login;
  ChaineVersLoginCrypte(login, ATexte);
  return login;
}

TypeMotDePasseCrypte MotDePasseCrypteDe(const std::string& ATexte) {
  TypeMotDePasseCrypte motDePasse;
  ChaineVersMotDePasseCrypte(motDePasse, ATexte);
  return motDePasse;
}

std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse) {
  return Chiffrement()->MotDePasseCrypteVersChaine(AMotDePasse);
}

std::string LoginCrypteVersChaine(const TypeLoginCrypte& ALogin) {
  return Chiffrement()->LoginCrypteVersChaine(ALogin);
}

void ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) {
  Chiffrement()->ChaineBruteVersMotDePasseCrypte(AMotDePasse, ATexte);
}

namespace {

std::string& MarqueMotDePasseVide() {
  // Built at the first call and empty until DefinirMarqueAncienMotDePasseVide sets it.
  static std::string marque;
  return marque;
}

// The text of an older layout's scrambled bytes (Windows-1252), as UTF-8.
std::string TexteAncien(const void* AOctets, int32_t ATaille) {
  // Null or empty input gives an empty text, which the callers still encipher: the target record
  // is written in that case too.
  if (!AOctets || ATaille <= 0) return {};
  return DecrypterTamponEnChaineAnsi(AOctets, ATaille);
}

}  // namespace

const std::string& MarqueAncienMotDePasseVide() { return MarqueMotDePasseVide(); }

std::string DefinirMarqueAncienMotDePasseVide(const std::string& AMarque) {
  return std::exchange(MarqueMotDePasseVide(), AMarque);
}

void AncienLoginVersLoginCrypte(TypeLoginCrypte& ALogin, const void* AOctets, int32_t ATaille) {
  ChaineVersLoginCrypte(ALogin, TexteAncien(AOctets, ATaille));
}

void AncienMotDePasseVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const void* AOctets, int32_t ATaille,
                                          bool AGarderCasse) {
  std::string texte = TexteAncien(AOctets, ATaille);
  // The marker is compared exactly and before any upper-casing. With the marker "Abc", a stored
  // "Abc" becomes the empty password, while "ABC" is kept as a real one.
  if (!MarqueMotDePasseVide().empty() && texte == MarqueMotDePasseVide()) texte.clear();
  if (AGarderCasse)
    ChaineBruteVersMotDePasseCrypte(AMotDePasse, texte);
  else
    ChaineVersMotDePasseCrypte(AMotDePasse, texte);
}

std::string LoginCrypteVersHexa(const TypeLoginCrypte& ALogin) {
  // The digits show the enciphered bytes, not the text, so two values of one login can give
  // different digits: equality is tested with LoginsCryptesEgaux instead.
  return OctetsEnHexadecimal(ALogin.FValeurCryptee.data(), ALogin.FValeurCryptee.size());
}

std::string MotDePasseCrypteVersHexa(const TypeMotDePasseCrypte& AMotDePasse) {
  return OctetsEnHexadecimal(AMotDePasse.FValeurCryptee.data(), AMotDePasse.FValeurCryptee.size());
}

TypeLoginCrypte HexaVersLoginCrypte(std::string_view ATexte) {
  TypeLoginCrypte login;
  // Decoding goes into a local record, so a malformed text raises before the caller receives
  // anything half filled.
  HexadecimalEnOctetsOuErreur(ATexte, login.FValeurCryptee.data(), sizeof login.FValeurCryptee);
  return login;
}

TypeMotDePasseCrypte HexaVersMotDePasseCrypte(std::string_view ATexte) {
  TypeMotDePasseCrypte motDePasse;
  HexadecimalEnOctetsOuErreur(ATexte, motDePasse.FValeurCryptee.data(), sizeof motDePasse.FValeurCryptee);
  return motDePasse;
}

}  // namespace nv
