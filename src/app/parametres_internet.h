// The mail (SMTP) parameters: the server, its port and its security (STARTTLS on a plain connection,
// or TLS from the first byte; no clear session is offered), the account and its password, the sender's
// address and name, and the file of the certificate authorities that vouch for the server (empty: the
// system's). They live in the user's hive of the settings (core/registre.h, a file only its owner
// reads and writes), key "Internet\SMTP"; the password is stored there and nowhere else: it is never
// journalled, traced or put in a message.
//
// `ObtenirParametresInternet` reads them and, when incomplete, asks for them through the parameters
// dialog the windowed program registers (`IDemandeParametresInternet`) and writes what it answered; a
// cancelled dialog, or no dialog at all (headless), raises the silent abort `EAbandonSilencieux` with
// "Les paramètres internet sont incomplets.". Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/guid.h"
#include "core/interface.h"
#include "core/objet.h"

namespace nv {

class TRegistre;

// An operation the user gave up: left without a message.
NV_EXCEPTION(EAbandonSilencieux, Exception)

inline constexpr const char* MsgParametresInternetIncomplets = "Les paramètres internet sont incomplets.";
inline constexpr const char* CleRegistreParametresInternet = "Internet\\SMTP";

enum class TypeSecuriteSmtp : uint8_t { StartTls, Tls };

struct TypeParametresInternet {
  std::string ServeurSmtp;
  int32_t PortSmtp = 587;
  TypeSecuriteSmtp Securite = TypeSecuriteSmtp::StartTls;
  std::string Utilisateur;  // empty: no authentication
  std::string MotDePasse;
  std::string AdresseExpediteur;
  std::string NomExpediteur;
  std::string FichierAutorites;  // PEM certificates of the authorities; empty: the system's
  int32_t DelaiSecondes = 30;

  // A server, a port and a sender's address.
  bool Complets() const;
  bool operator==(const TypeParametresInternet&) const = default;
};

// The text of a security in the settings ("starttls", "tls") and back (StartTls for any other text).
const char* TexteSecuriteSmtp(TypeSecuriteSmtp ASecurite);
TypeSecuriteSmtp SecuriteSmtpDeTexte(const std::string& ATexte);

// Read from and written to the user's hive of ARegistre (the system's when none is given).
TypeParametresInternet LireParametresInternet(TRegistre& ARegistre);
TypeParametresInternet LireParametresInternet();
// False when the settings file refused them.
bool EcrireParametresInternet(TRegistre& ARegistre, const TypeParametresInternet& AParametres);
bool EcrireParametresInternet(const TypeParametresInternet& AParametres);

// The modal parameters dialog (`TDemandeParametresInternet`), registered by the windowed program.
struct IDemandeParametresInternet : virtual IInterface {
  static constexpr TGUID IID = Guid("{5C7E1A93-2D48-4B6F-8E0A-3F91B6C2D7E4}");
  // True on OK, with AParametres edited.
  virtual bool EditerParametres(TypeParametresInternet& AParametres) = 0;
};
IPtr<IDemandeParametresInternet> DemandeParametresInternet();

// The parameters, asked for when incomplete (see above); EAbandonSilencieux when they stay incomplete.
TypeParametresInternet ObtenirParametresInternet(TRegistre& ARegistre);
TypeParametresInternet ObtenirParametresInternet();

}  // namespace nv
