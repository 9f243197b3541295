/*
 * Keeps the mail parameters as named values under one key of the user's settings and hands them
 * out complete. Reading starts from a default-built record and offers its fields as fallbacks;
 * writing sends all the fields in one modification of the key. ObtenirParametresInternet chains
 * the two: read, test with Complets, ask through the registered dialog if needed, write, return.
 * The forms without a TRegistre argument create one for the call and pass it on.
 */
#include "app/parametres_internet.h"

#include "core/extensions.h"
#include "core/registre.h"

namespace nv {

namespace {

// Reading and writing share these names. Changing one cuts the link with settings already stored
// under the old name.
constexpr const char* ValeurServeur = "ServeurSmtp";
constexpr const char* ValeurPort = "PortSmtp";
constexpr const char* ValeurSecurite = "Securite";
constexpr const char* ValeurUtilisateur = "Utilisateur";
constexpr const char* ValeurMotDePasse = "MotDePasse";
constexpr const char* ValeurAdresse = "AdresseExpediteur";
constexpr const char* ValeurNom = "NomExpediteur";
constexpr const char* ValeurAutorites = "FichierAutorites";
constexpr const char* ValeurDelai = "DelaiSecondes";

}  // namespace

// Ports 1 to 65535 are accepted. The account, password, sender's name and authorities file may be
// empty.
bool TypeParametresInternet::Complets() const {
  return !ServeurSmtp.empty() && PortSmtp > 0 && PortSmtp < 65536 && !AdresseExpediteur.empty();
}

const char* TexteSecuriteSmtp(TypeSecuriteSmtp ASecurite) {
  return ASecurite == TypeSecuriteSmtp::Tls ? "tls" : "starttls";
}

// The comparison is exact, so "TLS" in capitals gives StartTls.
TypeSecuriteSmtp SecuriteSmtpDeTexte(const std::string& ATexte) {
  return ATexte == "tls" ? TypeSecuriteSmtp::Tls : TypeSecuriteSmtp::StartTls;
}

TypeParametresInternet LireParametresInternet(TRegistre& ARegistre) {
  TypeParametresInternet p;
  // The reads below name only the value, so the key must be set before them. ARegistre is left on
  // this key afterwards.
  ARegistre.SetRacine(CleRegistreParametresInternet);
  // The second argument is the field's initial value, so defaults such as port 587 are defined in
  // the record alone.
  p.ServeurSmtp = ARegistre.LireUserClefStr(ValeurServeur, p.ServeurSmtp);
  p.PortSmtp = ARegistre.LireUserClefInt(ValeurPort, p.PortSmtp);
  p.Securite = SecuriteSmtpDeTexte(ARegistre.LireUserClefStr(ValeurSecurite, TexteSecuriteSmtp(p.Securite)));
  p.Utilisateur = ARegistre.LireUserClefStr(ValeurUtilisateur, p.Utilisateur);
  p.MotDePasse = ARegistre.LireUserClefStr(ValeurMotDePasse, p.MotDePasse);
  p.AdresseExpediteur = ARegistre.LireUserClefStr(ValeurAdresse, p.AdresseExpediteur);
  p.NomExpediteur = ARegistre.LireUserClefStr(ValeurNom, p.NomExpediteur);
  p.FichierAutorites = ARegistre.LireUserClefStr(ValeurAutorites, p.FichierAutorites);
  p.DelaiSecondes = ARegistre.LireUserClefInt(ValeurDelai, p.DelaiSecondes);
  return p;
}

TypeParametresInternet LireParametresInternet() {
  TRegistre registre;
  return LireParametresInternet(registre);
}

bool EcrireParametresInternet(TRegistre& ARegistre, const TypeParametresInternet& AParametres) {
  ARegistre.ModifierUserClef(CleRegistreParametresInternet, [&](TValeursClef& AValeurs) {
    AValeurs.Ecrire(ValeurServeur, AParametres.ServeurSmtp);
    // Numbers are stored as decimal text: 587 is written "587".
    AValeurs.Ecrire(ValeurPort, std::to_string(AParametres.PortSmtp));
    AValeurs.Ecrire(ValeurSecurite, TexteSecuriteSmtp(AParametres.Securite));
    AValeurs.Ecrire(ValeurUtilisateur, AParametres.Utilisateur);
    AValeurs.Ecrire(ValeurMotDePasse, AParametres.MotDePasse);
    AValeurs.Ecrire(ValeurAdresse, AParametres.AdresseExpediteur);
    AValeurs.Ecrire(ValeurNom, AParametres.NomExpediteur);
    AValeurs.Ecrire(ValeurAutorites, AParametres.FichierAutorites);
    AValeurs.Ecrire(ValeurDelai, std::to_string(AParametres.DelaiSecondes));
  });
  return !ARegistre.WasError();
}

bool EcrireParametresInternet(const TypeParametresInternet& AParametres) {
  TRegistre registre;
  return EcrireParametresInternet(registre, AParametres);
}

IPtr<IDemandeParametresInternet> DemandeParametresInternet() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IDemandeParametresInternet::IID);
  return extension ? As<IDemandeParametresInternet>(extension.get()) : nullptr;
}

TypeParametresInternet ObtenirParametresInternet(TRegistre& ARegistre) {
  TypeParametresInternet parametres = LireParametresInternet(ARegistre);
  if (parametres.Complets()) return parametres;
  const IPtr<IDemandeParametresInternet> demande = DemandeParametresInternet();
  // Tested in this order: no dialog registered, dialog cancelled, dialog accepted but the record
  // still incomplete. The dialog edits the local copy, already filled with what was read, and
  // nothing is written before the three tests pass.
  if (!demande || !demande->EditerParametres(parametres) || !parametres.Complets())
    throw EAbandonSilencieux(MsgParametresInternetIncomplets);
  EcrireParametresInternet(ARegistre, parametres);
  return parametres;
}

TypeParametresInternet ObtenirParametresInternet() {
  TRegistre registre;
  return ObtenirParametresInternet(registre);
}

}  // namespace nv
