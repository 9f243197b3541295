// The source of the entries a directory search finds (`TSourceImportLDAP`), read through OpenLDAP's
// client library: each requested attribute is a source field, each entry a tuple.
//
// Addresses: the search path is the server URL immediately followed by the root (nothing put between
// them), read as one LDAP URL, "ldap://" or "ldaps://", host, port and base DN ("ldap://host:389/" +
// "ou=eleves,dc=x" searches under "ou=eleves,dc=x"). The schema path of a class is the URL, one "/"
// (added only when the URL does not end with one), "schema/" and the class: its class is read from the
// server's subschema entry, mandatory attributes (its own, then its superiors') before optional ones.
//
// Binds: anonymous, or simple with the login (a DN or a name the directory accepts) and the password.
// An authenticated bind on "ldap://" first takes StartTLS and is refused when TLS cannot be had, unless
// `FLiaisonEnClairAutorisee` (off by default) allows the password in clear; TLS always verifies the
// server's certificate (the library's settings: its configuration, LDAPTLS_CACERT). The filter is the
// operator's and is sent as typed; nothing read from the directory is put into a filter or a DN
// (`EchapperValeurFiltreLDAP` escapes a value any caller puts into one).
//
// Values: the first value of each attribute (an attribute missing from an entry, the empty text), by its
// syntax in the schema: Boolean "VRAI"/"FAUX", Integer as written, Generalized or UTC time as a short
// date, binary syntaxes (octet string, pictures, certificates...) and any value that is not UTF-8
// "Chaine d'octets.", the rest as the string itself.
//
// Failures: a bind refused in `ListerObjectClasses`, "Connexion impossible, vérifier les informations
// saisies."; elsewhere "Erreur durant la connexion à l'annuaire."; a search refused, "Execution de la
// recherche interrompue.". The library's own texts go to the journal.
//
// Ownership: the source owns its connection and results. Threads: the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/importexport/import_export.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

NV_EXCEPTION(EErreurRechercheLDAP, EExceptionImportExport)

// The value with the characters a filter gives a meaning to ("*", "(", ")", "\", NUL) as "\XX".
std::string EchapperValeurFiltreLDAP(std::string_view AValeur);

class TSourceImportLDAP : public TSourceImportChampsNommes {
  NV_CLASSE(TSourceImportLDAP, TSourceImportChampsNommes)
 public:
  TSourceImportLDAP(std::string ALogin, std::string APassword, std::string AURL, std::string ARacine,
                    std::string AFiltreRequete);
  ~TSourceImportLDAP() override;

  void SetFiltre(std::string AFiltreRequete) { FFiltreRequete = std::move(AFiltreRequete); }
  void SetObjet(std::string AObjetRequete) { FObjetRequete = std::move(AObjetRequete); }
  const std::string& ObjetRequete() const { return FObjetRequete; }
  std::string CheminSchema(std::string_view AObjectClass) const;
  // Adds every object class found under the search path, each once (case ignored).
  void ListerObjectClasses(std::vector<std::string>& AListe);
  void InitialiserListeChamps(std::string_view AObjectClass);

  void InitialiserSource() override;
  bool ProchainTupleImport() override;
  void ImporterTuple(TCorrespondanceImport* ACorresp) override;

  bool FConnexionAnonyme = false;
  bool FLiaisonEnClairAutorisee = false;
  int32_t FNombreLignes = 0;  // the size limit; 0 or less: none

 private:
  struct TAnnuaire;
  std::unique_ptr<TAnnuaire> Lier(std::string_view AChemin, bool AAnonyme, bool APourLister,
                                  bool ASansTLS = false) const;

  std::string FURL;
  std::string FRacine;
  std::string FLogin;
  std::string FPassword;
  std::string FObjetRequete;
  std::string FFiltreRequete;
  std::unique_ptr<TAnnuaire> FAnnuaire;
  bool FDonneesEnCours = false;
  bool FTrouve = false;
  int32_t FNoLigne = 0;
  UniqueObjet<TOptionsFormatImportExport> FOptionsPropres;
};

// The user's settings for an LDAP source.
class TViewSourceImportLDAP : public TViewImportSource {
  NV_CLASSE(TViewSourceImportLDAP, TViewImportSource)
 public:
  // EInvalidCast when the source is of another class (or absent).
  TSourceImportLDAP* SourceLDAP() const;

  std::string FURLServeur, FRacine, FLogin, FPwd;
  bool FAnonyme = false;
  std::string FObjet, FFiltre;
  bool FMemoPwd = false;
};

}  // namespace nv
