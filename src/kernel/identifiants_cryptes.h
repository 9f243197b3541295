// The enciphering of credentials and the routines that reach it: comparisons of enciphered logins and
// passwords, their hexadecimal texts, the process's enciphering and the conversion of the scrambled
// credentials of older layouts. The tables that store credentials, the model's queries over them and the
// users database all go through these routines; the users database supplies the enciphering.
//
// Enciphering: the process's enciphering is installed once at start-up by the users database
// (`InstallerChiffrementIdentifiants`, which registers it in the extension registry under the GUID of
// `IChiffrementIdentifiants`; tests install a double); the routines below raise
// ExceptionChiffrementAbsent when none is registered, rather than storing a credential in clear.
//
// Threads: the main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/interface.h"
#include "core/objet.h"
#include "kernel/utilisateurs_droits.h"

namespace nv {

// The enciphered login (68 bytes) and password (28 bytes) records are those of utilisateurs_droits.h.
// Two encipherings of one text differ: values are compared by deciphered text, case ignored (French
// rules), identical bytes being equal at once. The comparisons answer -1, 0 or 1.
inline int ComparerLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  return TComparerLoginCrypte::Comparer(&A, &B);
}
inline int ComparerMotDePasseCryptes(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B) {
  return TComparerMotDePasseCrypte::Comparer(&A, &B);
}
inline bool LoginsCryptesEgaux(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  return ComparerLoginsCryptes(A, B) == 0;
}
inline bool MotsDePasseCryptesEgaux(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B) {
  return ComparerMotDePasseCryptes(A, B) == 0;
}

// The bytes as upper-case hexadecimal text (136 and 56 digits, high digit first), and back: the text
// must hold exactly twice the size in digits of "0123456789ABCDEF" (lower case refused), else
// EConvertError "Valeur héxadécimale incorrecte".
std::string LoginCrypteVersHexa(const TypeLoginCrypte& ALogin);
std::string MotDePasseCrypteVersHexa(const TypeMotDePasseCrypte& AMotDePasse);
TypeLoginCrypte HexaVersLoginCrypte(std::string_view ATexte);
TypeMotDePasseCrypte HexaVersMotDePasseCrypte(std::string_view ATexte);

NV_EXCEPTION(ExceptionChiffrementAbsent, Exception)
inline constexpr const char* MsgChiffrementAbsent = "Aucun chiffrement des identifiants n'est installé";

// The enciphering of credentials.
struct IChiffrementIdentifiants : virtual IInterface {
  static constexpr TGUID IID = Guid("{5C0E7A31-9B42-4D6F-8E13-27A4C9D6B0F5}");
  // The login text is trimmed and upper-cased before enciphering.
  virtual void ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte) = 0;
  // The password text is upper-cased before enciphering.
  virtual void ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) = 0;
  // The password text enciphered as it is (its case kept).
  virtual void ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) = 0;
  virtual std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse) = 0;
  // The login text back (trimmed and upper-cased as enciphered), cut at the first null character.
  virtual std::string LoginCrypteVersChaine(const TypeLoginCrypte& ALogin) = 0;
};

// Installs the process's enciphering (replaces the registration; nil removes it); answers the one
// registered before (nil for none).
IPtr<IChiffrementIdentifiants> InstallerChiffrementIdentifiants(IChiffrementIdentifiants* AChiffrement);
void ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte);
void ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte);
// The same, answering the enciphered value.
TypeLoginCrypte LoginCrypteDe(const std::string& ATexte);
TypeMotDePasseCrypte MotDePasseCrypteDe(const std::string& ATexte);
std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse);
std::string LoginCrypteVersChaine(const TypeLoginCrypte& ALogin);
void ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte);

// Older layouts stored a login or a password scrambled by the core's buffer scrambling, its text in
// Windows-1252 (cut at its first zero byte). These give the current enciphered forms of such bytes:
// the login trimmed and upper-cased; the password upper-cased unless AGarderCasse, the marker text that
// older versions stored for an empty password becoming the empty password. Nothing of the text leaves
// these routines but its enciphered form.
void AncienLoginVersLoginCrypte(TypeLoginCrypte& ALogin, const void* AOctets, int32_t ATaille);
void AncienMotDePasseVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const void* AOctets, int32_t ATaille,
                                          bool AGarderCasse);
// The marker text of an empty password in older layouts (12 characters in the bases that used one);
// empty while the deployment sets none, when no stored password is taken for it.
const std::string& MarqueAncienMotDePasseVide();
// Answers the former marker.
std::string DefinirMarqueAncienMotDePasseVide(const std::string& AMarque);

}  // namespace nv
