#include "exchange/importexport/source_ldap.h"

#include <ldap.h>
#include <ldap_schema.h>
#include <sys/time.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/encodage.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

const TChaineRessource& GMsgConnexionImpossibleLDAP = DeclarerChaineRessource(
    "ImportExport", "ConnexionImpossibleLDAP", "Connexion impossible, vérifier les informations saisies.");
const TChaineRessource& GMsgConnexionAnnuaire =
    DeclarerChaineRessource("ImportExport", "ConnexionAnnuaire", "Erreur durant la connexion à l'annuaire.");
const TChaineRessource& GMsgRechercheInterrompue =
    DeclarerChaineRessource("ImportExport", "RechercheInterrompue", "Execution de la recherche interrompue.");
const TChaineRessource& GMotVraiLDAP = DeclarerChaineRessource("ImportExport", "VraiLDAP", "VRAI");
const TChaineRessource& GMotFauxLDAP = DeclarerChaineRessource("ImportExport", "FauxLDAP", "FAUX");
const TChaineRessource& GMsgChaineOctets = DeclarerChaineRessource("ImportExport", "ChaineOctets", "Chaine d'octets.");
const TChaineRessource& GMsgDescripteurSecurite =
    DeclarerChaineRessource("ImportExport", "DescripteurSecurite", "Security Descriptor");

constexpr int DelaiReseauSecondes = 10;
constexpr int DelaiRechercheSecondes = 120;

void JournaliserLDAP(const std::string& ADescription, const std::string& ADetail) {
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement("Import", PrioriteAvertissement, ADescription, ADetail, 1);
  } catch (...) {
    // Journalling never changes the failure reported.
  }
}

[[noreturn]] void Lever(const TChaineRessource& AMessage, const std::string& ADetail) {
  JournaliserLDAP(ChargerChaineRessource(AMessage), ADetail);
  throw EErreurRechercheLDAP(ChargerChaineRessource(AMessage));
}

enum class TypeSyntaxe : uint8_t { Chaine, Booleen, Entier, Date, DateUTC, Binaire, Descripteur };

// The syntax an OID names; `Chaine` for the string syntaxes and those not known here.
TypeSyntaxe SyntaxeDeLOid(std::string_view AOid) {
  constexpr std::string_view Prefixe = "1.3.6.1.4.1.1466.115.121.1.";
  if (AOid == "1.2.840.113556.1.4.907") return TypeSyntaxe::Descripteur;
  if (AOid.substr(0, Prefixe.size()) != Prefixe) return TypeSyntaxe::Chaine;
  const std::string_view numero = AOid.substr(Prefixe.size());
  if (numero == "7") return TypeSyntaxe::Booleen;
  if (numero == "27") return TypeSyntaxe::Entier;
  if (numero == "24") return TypeSyntaxe::Date;
  if (numero == "53") return TypeSyntaxe::DateUTC;
  for (const char* binaire : {"4", "5", "8", "9", "10", "23", "28", "40", "49"})
    if (numero == binaire) return TypeSyntaxe::Binaire;
  return TypeSyntaxe::Chaine;
}

// "YYYYMMDD..." (generalized time) or "YYMMDD..." (UTC time) as a short date; empty when unreadable.
std::string DateLDAP(std::string_view AValeur, bool AUtc) {
  auto nombre = [&](size_t ADebut, size_t ALongueur, int& AResultat) {
    if (AValeur.size() < ADebut + ALongueur) return false;
    AResultat = 0;
    for (size_t i = ADebut; i < ADebut + ALongueur; ++i) {
      if (AValeur[i] < '0' || AValeur[i] > '9') return false;
      AResultat = AResultat * 10 + (AValeur[i] - '0');
    }
    return true;
  };
  int annee = 0, mois = 0, jour = 0;
  bool lu = false;
  if (!AUtc)
    lu = nombre(0, 4, annee) && nombre(4, 2, mois) && nombre(6, 2, jour);
  else if (nombre(0, 2, annee) && nombre(2, 2, mois) && nombre(4, 2, jour)) {
    annee += annee < 50 ? 2000 : 1900;
    lu = true;
  }
  TDateTime date = 0;
  if (!lu || !TryEncoderDate(annee, mois, jour, date)) return {};
  return DateEnChaineCourte(date);
}

std::string TexteDeLaValeur(const berval& AValeur, TypeSyntaxe ASyntaxe) {
  const std::string_view valeur(AValeur.bv_val ? AValeur.bv_val : "", AValeur.bv_len);
  switch (ASyntaxe) {
    case TypeSyntaxe::Binaire: return ChargerChaineRessource(GMsgChaineOctets);
    case TypeSyntaxe::Descripteur: return ChargerChaineRessource(GMsgDescripteurSecurite);
    case TypeSyntaxe::Booleen:
      if (valeur == "TRUE") return ChargerChaineRessource(GMotVraiLDAP);
      if (valeur == "FALSE") return ChargerChaineRessource(GMotFauxLDAP);
      return {};
    case TypeSyntaxe::Date:
    case TypeSyntaxe::DateUTC: return DateLDAP(valeur, ASyntaxe == TypeSyntaxe::DateUTC);
    case TypeSyntaxe::Entier:
    case TypeSyntaxe::Chaine: break;
  }
  if (valeur.find('\0') != std::string_view::npos || !EstUtf8Valide(valeur))
    return ChargerChaineRessource(GMsgChaineOctets);
  return std::string(valeur);
}

struct TUrlLDAP {
  std::string Serveur;  // scheme://host:port
  std::string Base;
  bool Chiffre = false;  // ldaps
};

bool LireUrl(std::string_view AChemin, TUrlLDAP& AUrl) {
  LDAPURLDesc* desc = nullptr;
  const std::string chemin(AChemin);
  if (ldap_url_parse(chemin.c_str(), &desc) != LDAP_URL_SUCCESS || !desc) return false;
  const std::string schema = MinusculesAscii(desc->lud_scheme ? desc->lud_scheme : "");
  const bool lu = (schema == "ldap" || schema == "ldaps") && desc->lud_host && *desc->lud_host;
  if (lu) {
    AUrl.Chiffre = schema == "ldaps";
    AUrl.Serveur = schema + "://" + desc->lud_host;
    if (desc->lud_port > 0) AUrl.Serveur += ":" + std::to_string(desc->lud_port);
    AUrl.Base = desc->lud_dn ? desc->lud_dn : "";
  }
  ldap_free_urldesc(desc);
  return lu;
}

std::string TexteErreur(LDAP* ALd, int ACode) {
  std::string texte = ldap_err2string(ACode);
  char* detail = nullptr;
  if (ALd && ldap_get_option(ALd, LDAP_OPT_DIAGNOSTIC_MESSAGE, &detail) == LDAP_OPT_SUCCESS && detail) {
    if (*detail) texte += std::string(" (") + detail + ")";
    ldap_memfree(detail);
  }
  return texte;
}

}  // namespace

std::string EchapperValeurFiltreLDAP(std::string_view AValeur) {
  static constexpr char Hexa[] = "0123456789abcdef";
  std::string texte;
  for (const char c : AValeur) {
    if (c == '*' || c == '(' || c == ')' || c == '\\' || c == '\0') {
      const auto octet = static_cast<unsigned char>(c);
      texte += '\\';
      texte += Hexa[octet >> 4];
      texte += Hexa[octet & 0x0F];
    } else {
      texte += c;
    }
  }
  return texte;
}

// A bound connection, its last search's results and the syntaxes of the schema's attributes.
struct TSourceImportLDAP::TAnnuaire {
  ~TAnnuaire() {
    if (Resultat) ldap_msgfree(Resultat);
    if (Ld) ldap_unbind_ext_s(Ld, nullptr, nullptr);
  }

  // The results of a search under the base; false, with the library's text, when it is refused. A size
  // limit reached still gives the entries up to it.
  bool Chercher(const std::string& ABase, int APortee, const std::string& AFiltre,
                const std::vector<std::string>& AAttributs, int ALimite, std::string& AErreur) {
    if (Resultat) ldap_msgfree(Resultat);
    Resultat = nullptr;
    Entree = nullptr;
    std::vector<char*> attributs;
    for (const std::string& a : AAttributs) attributs.push_back(const_cast<char*>(a.c_str()));
    attributs.push_back(nullptr);
    timeval delai{DelaiRechercheSecondes, 0};
    const int code = ldap_search_ext_s(Ld, ABase.c_str(), APortee, AFiltre.empty() ? nullptr : AFiltre.c_str(),
                                       AAttributs.empty() ? nullptr : attributs.data(), 0, nullptr, nullptr, &delai,
                                       ALimite > 0 ? ALimite : LDAP_NO_LIMIT, &Resultat);
    if (code == LDAP_SUCCESS || code == LDAP_SIZELIMIT_EXCEEDED) return true;
    AErreur = TexteErreur(Ld, code);
    return false;
  }

  // The subschema entry's attribute types and object classes, as written; empty when unreadable.
  void LireSchema(std::vector<std::string>& ATypes, std::vector<std::string>& AClasses) {
    std::string erreur;
    std::string entreeSchema = "cn=Subschema";
    if (Chercher("", LDAP_SCOPE_BASE, "(objectClass=*)", {"subschemaSubentry"}, 0, erreur))
      if (LDAPMessage* racine = ldap_first_entry(Ld, Resultat))
        if (berval** valeurs = ldap_get_values_len(Ld, racine, "subschemaSubentry")) {
          if (valeurs[0]) entreeSchema.assign(valeurs[0]->bv_val, valeurs[0]->bv_len);
          ldap_value_free_len(valeurs);
        }
    if (!Chercher(entreeSchema, LDAP_SCOPE_BASE, "(objectClass=subschema)", {"attributeTypes", "objectClasses"}, 0,
                  erreur))
      return;
    LDAPMessage* entree = ldap_first_entry(Ld, Resultat);
    if (!entree) return;
    for (const auto& [nom, cible] : {std::pair{"attributeTypes", &ATypes}, std::pair{"objectClasses", &AClasses}})
      if (berval** valeurs = ldap_get_values_len(Ld, entree, nom)) {
        for (berval** v = valeurs; *v; ++v) cible->emplace_back((*v)->bv_val, (*v)->bv_len);
        ldap_value_free_len(valeurs);
      }
  }

  // Each attribute's syntax by its names and OID (lower case), its superior's when it names none.
  void ChargerSyntaxes() {
    std::vector<std::string> types, classes;
    LireSchema(types, classes);
    std::map<std::string, std::pair<std::string, std::string>> declares;  // name: syntax OID, superior
    for (const std::string& texte : types) {
      int code = 0;
      const char* fin = nullptr;
      LDAPAttributeType* type = ldap_str2attributetype(texte.c_str(), &code, &fin, LDAP_SCHEMA_ALLOW_ALL);
      if (!type) continue;
      const std::pair<std::string, std::string> info{type->at_syntax_oid ? type->at_syntax_oid : "",
                                                     MinusculesAscii(type->at_sup_oid ? type->at_sup_oid : "")};
      if (type->at_oid) declares[MinusculesAscii(type->at_oid)] = info;
      for (char** n = type->at_names; n && *n; ++n) declares[MinusculesAscii(*n)] = info;
      ldap_attributetype_free(type);
    }
    for (const auto& [nom, info] : declares) {
      std::pair<std::string, std::string> courant = info;
      for (int profondeur = 0; courant.first.empty() && !courant.second.empty() && profondeur < 16; ++profondeur) {
        const auto sup = declares.find(courant.second);
        if (sup == declares.end()) break;
        courant = sup->second;
      }
      Syntaxes[nom] = SyntaxeDeLOid(courant.first);
    }
  }

  TypeSyntaxe Syntaxe(const std::string& AAttribut) const {
    const auto trouve = Syntaxes.find(MinusculesAscii(AAttribut));
    return trouve == Syntaxes.end() ? TypeSyntaxe::Chaine : trouve->second;
  }

  LDAP* Ld = nullptr;
  LDAPMessage* Resultat = nullptr;
  LDAPMessage* Entree = nullptr;
  std::string Base;
  std::map<std::string, TypeSyntaxe> Syntaxes;
};

TSourceImportLDAP::TSourceImportLDAP(std::string ALogin, std::string APassword, std::string AURL, std::string ARacine,
                                     std::string AFiltreRequete)
    : FURL(std::move(AURL)),
      FRacine(std::move(ARacine)),
      FLogin(std::move(ALogin)),
      FPassword(std::move(APassword)),
      FObjetRequete(FURL + FRacine),
      FFiltreRequete(std::move(AFiltreRequete)),
      FOptionsPropres(Creer<TOptionsFormatImportExport>()) {
  FOptionsPropres->FTypeFormat = ieFormatString;
  FOptionsFormat = FOptionsPropres.get();
}

TSourceImportLDAP::~TSourceImportLDAP() = default;

std::string TSourceImportLDAP::CheminSchema(std::string_view AObjectClass) const {
  std::string chemin = FURL;
  if (chemin.empty() || chemin.back() != '/') chemin += '/';
  return chemin + "schema/" + std::string(AObjectClass);
}

std::unique_ptr<TSourceImportLDAP::TAnnuaire> TSourceImportLDAP::Lier(std::string_view AChemin, bool AAnonyme,
                                                                      bool APourLister, bool ASansTLS) const {
  const TChaineRessource& message = APourLister ? GMsgConnexionImpossibleLDAP : GMsgConnexionAnnuaire;
  TUrlLDAP url;
  if (!LireUrl(AChemin, url)) Lever(message, "not an LDAP URL: " + std::string(AChemin));
  auto annuaire = std::make_unique<TAnnuaire>();
  annuaire->Base = url.Base;
  if (ldap_initialize(&annuaire->Ld, url.Serveur.c_str()) != LDAP_SUCCESS || !annuaire->Ld)
    Lever(message, "cannot reach " + url.Serveur);
  LDAP* ld = annuaire->Ld;
  const int version = LDAP_VERSION3;
  ldap_set_option(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
  ldap_set_option(ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
  timeval delai{DelaiReseauSecondes, 0};
  ldap_set_option(ld, LDAP_OPT_NETWORK_TIMEOUT, &delai);
  // The server's certificate is always verified, whatever the library's configuration says, against
  // the authorities the library is given.
  const int exiger = LDAP_OPT_X_TLS_DEMAND;
  const int nouveau = 0;
  for (const int option : {LDAP_OPT_X_TLS_CACERTFILE, LDAP_OPT_X_TLS_CACERTDIR}) {
    char* valeur = nullptr;
    if (ldap_get_option(nullptr, option, &valeur) == LDAP_OPT_SUCCESS && valeur) {
      ldap_set_option(ld, option, valeur);
      ldap_memfree(valeur);
    }
  }
  ldap_set_option(ld, LDAP_OPT_X_TLS_REQUIRE_CERT, &exiger);
  ldap_set_option(ld, LDAP_OPT_X_TLS_NEWCTX, &nouveau);

  berval mdp{0, nullptr};
  const char* dn = nullptr;
  if (!AAnonyme) {
    // An empty password would make a simple bind anonymous and succeed.
    if (FLogin.empty() || FPassword.empty()) Lever(message, "an authenticated bind without login or password");
    if (!url.Chiffre && !ASansTLS) {
      const int tls = ldap_start_tls_s(ld, nullptr, nullptr);
      if (tls != LDAP_SUCCESS && !FLiaisonEnClairAutorisee)
        Lever(message, "StartTLS refused, the password is not sent in clear: " + TexteErreur(ld, tls));
      // The failed negotiation leaves the connection unusable: a new one, in clear as allowed.
      if (tls != LDAP_SUCCESS) return Lier(AChemin, AAnonyme, APourLister, true);
    }
    dn = FLogin.c_str();
    mdp.bv_val = const_cast<char*>(FPassword.data());
    mdp.bv_len = FPassword.size();
  }
  const int code = ldap_sasl_bind_s(ld, dn, LDAP_SASL_SIMPLE, &mdp, nullptr, nullptr, nullptr);
  if (code != LDAP_SUCCESS) Lever(message, "bind refused: " + TexteErreur(ld, code));
  return annuaire;
}

void TSourceImportLDAP::ListerObjectClasses(std::vector<std::string>& AListe) {
  std::unique_ptr<TAnnuaire> annuaire = Lier(FObjetRequete, FConnexionAnonyme, true);
  std::string erreur;
  if (!annuaire->Chercher(annuaire->Base, LDAP_SCOPE_SUBTREE, "objectclass=*", {"objectclass"}, 0, erreur))
    Lever(GMsgRechercheInterrompue, erreur);
  for (LDAPMessage* e = ldap_first_entry(annuaire->Ld, annuaire->Resultat); e; e = ldap_next_entry(annuaire->Ld, e)) {
    berval** valeurs = ldap_get_values_len(annuaire->Ld, e, "objectclass");
    if (!valeurs) continue;
    for (berval** v = valeurs; *v; ++v) {
      std::string classe((*v)->bv_val, (*v)->bv_len);
      bool present = false;
      for (const std::string& deja : AListe) present = present || EgauxSansCasseAscii(deja, classe);
      if (!present) AListe.push_back(std::move(classe));
    }
    ldap_value_free_len(valeurs);
  }
}

void TSourceImportLDAP::InitialiserListeChamps(std::string_view AObjectClass) {
  FTousChampSource.clear();
  FChampSource.clear();
  const std::string chemin = CheminSchema(AObjectClass);
  const size_t schema = chemin.rfind("/schema/");
  // The server of the schema path, always anonymously.
  std::unique_ptr<TAnnuaire> annuaire = Lier(chemin.substr(0, schema + 1), true, false);
  std::vector<std::string> types, textes;
  annuaire->LireSchema(types, textes);
  std::map<std::string, LDAPObjectClass*> classes;  // by name, lower case
  std::vector<LDAPObjectClass*> lues;
  for (const std::string& texte : textes) {
    int code = 0;
    const char* fin = nullptr;
    LDAPObjectClass* classe = ldap_str2objectclass(texte.c_str(), &code, &fin, LDAP_SCHEMA_ALLOW_ALL);
    if (!classe) continue;
    lues.push_back(classe);
    for (char** n = classe->oc_names; n && *n; ++n) classes[MinusculesAscii(*n)] = classe;
  }
  // The class, then its superiors, each once.
  std::vector<LDAPObjectClass*> chaine;
  std::vector<std::string> aVoir{MinusculesAscii(chemin.substr(schema + 8))};
  while (!aVoir.empty()) {
    const auto trouvee = classes.find(aVoir.front());
    aVoir.erase(aVoir.begin());
    if (trouvee == classes.end()) continue;
    bool vue = false;
    for (const LDAPObjectClass* c : chaine) vue = vue || c == trouvee->second;
    if (vue) continue;
    chaine.push_back(trouvee->second);
    for (char** s = trouvee->second->oc_sup_oids; s && *s; ++s) aVoir.push_back(MinusculesAscii(*s));
  }
  for (const bool obligatoires : {true, false})
    for (const LDAPObjectClass* classe : chaine)
      for (char** a = obligatoires ? classe->oc_at_oids_must : classe->oc_at_oids_may; a && *a; ++a)
        FTousChampSource.emplace_back(*a);
  for (LDAPObjectClass* classe : lues) ldap_objectclass_free(classe);
  FChampSource = FTousChampSource;
}

void TSourceImportLDAP::InitialiserSource() {
  FAnnuaire.reset();
  FAnnuaire = Lier(FObjetRequete, FConnexionAnonyme, false);
  FAnnuaire->ChargerSyntaxes();
  std::string erreur;
  if (!FAnnuaire->Chercher(FAnnuaire->Base, LDAP_SCOPE_SUBTREE, FFiltreRequete, {}, FNombreLignes, erreur))
    Lever(GMsgRechercheInterrompue, erreur);
  FDonneesEnCours = false;
  if (!FProgression) return;
  const int32_t nombre = FNombreLignes < 1 ? ldap_count_entries(FAnnuaire->Ld, FAnnuaire->Resultat) : FNombreLignes;
  FProgression->SetValeurMax(static_cast<uint32_t>(nombre < 0 ? 0 : nombre));
  FProgression->SetValeur(0);
}

bool TSourceImportLDAP::ProchainTupleImport() {
  if (!FAnnuaire || !FAnnuaire->Resultat) return false;
  if (!FDonneesEnCours) {
    FAnnuaire->Entree = ldap_first_entry(FAnnuaire->Ld, FAnnuaire->Resultat);
    FDonneesEnCours = true;
    FNoLigne = 0;
  } else {
    if (FAnnuaire->Entree) FAnnuaire->Entree = ldap_next_entry(FAnnuaire->Ld, FAnnuaire->Entree);
    ++FNoLigne;
  }
  return FAnnuaire->Entree != nullptr;
}

void TSourceImportLDAP::ImporterTuple(TCorrespondanceImport* ACorresp) {
  LDAP* ld = FAnnuaire->Ld;
  for (int32_t i = 0; i < ACorresp->NbChampsSources(); ++i) {
    const std::string nom = ACorresp->GetChampSource(i);
    std::string texte;
    if (berval** valeurs = ldap_get_values_len(ld, FAnnuaire->Entree, nom.c_str())) {
      if (valeurs[0]) texte = TexteDeLaValeur(*valeurs[0], FAnnuaire->Syntaxe(nom));
      ldap_value_free_len(valeurs);
    }
    ACorresp->NotifierDonneeImport(nom, FOptionsFormat, texte);
  }
  if (FProgression) FProgression->SetValeur(static_cast<uint32_t>(FNoLigne));
}

TSourceImportLDAP* TViewSourceImportLDAP::SourceLDAP() const {
  if (!FSource || !FSource->InheritsFrom(TSourceImportLDAP::ClasseStatique()))
    throw EInvalidCast("La source n'est pas une source LDAP");
  return static_cast<TSourceImportLDAP*>(FSource);
}

}  // namespace nv
