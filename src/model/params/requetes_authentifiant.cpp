// The credential queries: credentials of persons, initial logins and passwords, owners of a login.
#include "model/params/requetes_authentifiant.h"

#include <algorithm>
#include <span>
#include <type_traits>

#include "core/chaines.h"
#include "core/empreintes.h"
#include "kernel/identifiants_cryptes.h"

namespace nv {

namespace {

using GA = TypeGenreAuthentifiant;
using GC = TypeGenreConnexion;

// The number of variants tried after the base text, and of random draws.
constexpr int32_t NombreEssaisLogin = 1000;

// Linear search in a list of holders. Callers pass 0 as the number to ignore when nobody is to be
// passed over, which relies on 0 never being the number of a person.
bool Contient(const TCardinalDynArray& ANumeros, uint32_t ANumero) {
  return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

// A name or first name as logins take it: upper case, without "-", "_", "," and "'" (blanks stay), as
// characters (a u32string) or, for an ASCII text, as bytes (a string), which are then the same.
template <class TChaine>
TChaine TexteDeLogin(const std::string& ATexte) {
  // For example "D'Arc-Li" becomes "DARCLI", while "Ben Ali" keeps its blank and becomes "BEN
  // ALI".
  const std::string majuscules = MajusculesLocale(ATexte);
  TChaine caracteres;
  // The choice must be made at compile time: with a plain if, both assignments would have to
  // compile for both string types, and neither type can be assigned to the other.
  if constexpr (std::is_same_v<TChaine, std::string>)
    caracteres = majuscules;
  else
    caracteres = CaracteresDe(majuscules);
  std::erase_if(caracteres, [](auto c) { return c == '-' || c == '_' || c == ',' || c == '\''; });
  return caracteres;
}

// Random decimal digits from 0 to 8 until the text has AMinimum characters.
template <class TChaine>
void CompleterParChiffres(TChaine& ATexte, size_t AMinimum) {
  using TCaractere = typename TChaine::value_type;
  while (ATexte.size() < AMinimum) ATexte += static_cast<TCaractere>('0' + TCustomCodage::GetRandomIndex(9));
}

// The text a login of that mode starts from (empty for a mode without one): the name, or as much of
// the first name as makes it AMinimum characters long, or three letters of the name and two of the
// first name, then random digits up to AMinimum characters. The first name is read only when used.
template <class TChaine>
TChaine BaseDeLogin(const std::string& ANom, const std::string& APrenom, TypeModeCalculLogin AMode, size_t AMinimum) {
  // Lengths and cuts below count elements of TChaine. With a u32string these are whole characters,
  // so an accented letter is never cut in the middle as it could be in UTF-8 bytes.
  const TChaine nom = TexteDeLogin<TChaine>(ANom);
  TChaine base;
  switch (AMode) {
    case TypeModeCalculLogin::MCL_Nom:
      base = nom;
      // With a minimum of 5, "LI" and "ANNE" give "LI" + "ANN" = "LIANN". With the first name "A"
      // the text is "LIA" and two random digits follow. A name that is already long enough is kept
      // whole, not cut down to the minimum.
      if (base.size() < AMinimum) {
        // The subtraction is unsigned and cannot wrap, because the test above guarantees that the
        // base is shorter than the minimum. A first name shorter than the wanted length is taken
        // whole by substr.
        base += TexteDeLogin<TChaine>(APrenom).substr(0, AMinimum - base.size());
        CompleterParChiffres(base, AMinimum);
      }
      break;
    case TypeModeCalculLogin::MCL_3LettresNomEt2LettresPrenom:
      // "DUPONT" and "MARIE" give "DUPMA", which already has 5 characters. Shorter names
      // contribute what they have, so "LI" and "ANNE" give "LIAN" plus one digit. With the minimum
      // of 16 used for GAut_ENT, 11 digits would follow "DUPMA".
      base = nom.substr(0, 3) + TexteDeLogin<TChaine>(APrenom).substr(0, 2);
      CompleterParChiffres(base, AMinimum);
      break;
    default: break;
  }
  return base;
}

}  // namespace

// The five tables are kept as plain pointers and used without a null test, so they must all exist
// and outlive this object.
TRequetesAuthentifiant::TRequetesAuthentifiant(TXiAuthentifiant* AXiAuthentifiant,
                                               TXiInspecteurPedagogique* AXiInspecteurPedagogique,
                                               TXiResponsable* AXiResponsable, TXiProfesseur* AXiProfesseur,
                                               TXiPersonnel* AXiPersonnel)
    : FXiAuthentifiant(AXiAuthentifiant),
      FXiInspecteurPedagogique(AXiInspecteurPedagogique),
      FXiResponsable(AXiResponsable),
      FXiProfesseur(AXiProfesseur),
      FXiPersonnel(AXiPersonnel) {}

// --- Holders ---

TCardinalDynArray TRequetesAuthentifiant::ProfesseursDetenteurs(GA AGenre, uint32_t ANumero) {
  // Teachers have a holder lookup for four credential genres, more than the other kinds of persons
  // below. The number is that of a credential and the result lists teachers; several may share one
  // credential.
  switch (AGenre) {
    case GA::GAut_Dravon: return FXiProfesseur->NumerosArticlesDAuthentifiantNumero(ANumero);
    case GA::GAut_ENT: return FXiProfesseur->NumerosArticlesDAuthentifiantENTNumero(ANumero);
    case GA::GAut_CAS: return FXiProfesseur->NumerosArticlesDAuthentifiantCASNumero(ANumero);
    case GA::GAut_Vestrel: return FXiProfesseur->NumerosArticlesDAuthentifiantVestrelNumero(ANumero);
  }
  // Reached for a genre without a case above: nobody is reported as holding it. The switch has no
  // default, which lets a compiler warn when a new genre is added to the enumeration and forgotten
  // here.
  return {};
}

// Staff members have lookups for GAut_Dravon and GAut_CAS only. For another genre the empty list
// means that, in the tests below, staff never stand in the way of a login.
TCardinalDynArray TRequetesAuthentifiant::PersonnelsDetenteurs(GA AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case GA::GAut_Dravon: return FXiPersonnel->NumerosArticlesDAuthentifiantNumero(ANumero);
    case GA::GAut_CAS: return FXiPersonnel->NumerosArticlesDAuthentifiantCASNumero(ANumero);
    default: return {};
  }
}

// Guardians have no lookup for GAut_Vestrel, so a credential of that genre is always seen as
// having no guardian.
TCardinalDynArray TRequetesAuthentifiant::ResponsablesDetenteurs(GA AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case GA::GAut_Dravon: return FXiResponsable->NumerosArticlesDAuthentifiantNumero(ANumero);
    case GA::GAut_ENT: return FXiResponsable->NumerosArticlesDAuthentifiantENTNumero(ANumero);
    case GA::GAut_CAS: return FXiResponsable->NumerosArticlesDAuthentifiantCASNumero(ANumero);
    default: return {};
  }
}

// Same rule as for staff: two genres are looked up, and any other gives an empty list rather than
// an error.
TCardinalDynArray TRequetesAuthentifiant::InspecteursDetenteurs(GA AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case GA::GAut_Dravon: return FXiInspecteurPedagogique->NumerosArticlesDAuthentifiantNumero(ANumero);
    case GA::GAut_CAS: return FXiInspecteurPedagogique->NumerosArticlesDAuthentifiantCASNumero(ANumero);
    default: return {};
  }
}

// --- Credentials of persons ---

TypeAuthentifiant TRequetesAuthentifiant::AuthentifiantOuNouveau(uint32_t ANumero, GA AGenre, GC AConnexion) {
  TypeAuthentifiant authentifiant;
  // Number 0 means that the person has no credential, so the table is not asked. A number that no
  // longer leads to a record is handled the same way: the caller gets a fresh record.
  if (ANumero != 0 && FXiAuthentifiant->TryGet(ANumero, authentifiant)) return authentifiant;
  // The table's defaults come first and the two genres are set over them; in the reverse order the
  // initialisation could wipe the genres. The fresh record is only returned: nothing here adds it
  // to the table or links it to the person.
  FXiAuthentifiant->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = AConnexion;
  return authentifiant;
}

// Generates one getter per person table and credential genre. The person's record supplies the
// credential number, and an unknown person counts as number 0. The getters therefore always answer
// with a record: a caller cannot tell an unknown person from one without a credential, nor either
// of them from a stored credential, by the mere fact of getting an answer.
#define NV_AUTHENTIFIANT_DE(Operation, Table, Type, Champ, Genre, Connexion)       \
  TypeAuthentifiant TRequetesAuthentifiant::Operation(uint32_t ANumero) {          \
    Type personne;                                                                 \
    const uint32_t numero = Table->TryGet(ANumero, personne) ? personne.Champ : 0; \
    return AuthentifiantOuNouveau(numero, GA::Genre, GC::Connexion);               \
  }

// The last two arguments matter only when a fresh record is made; a stored credential comes back
// with the genres it already holds. A wrong pair here would go unnoticed until a person without a
// credential is met.
NV_AUTHENTIFIANT_DE(GetAuthentifiantDeResponsable, FXiResponsable, TypeResponsable, NumeroAuthentifiant, GAut_Dravon,
                    GConnex_Resp)
NV_AUTHENTIFIANT_DE(GetAuthentifiantENTDeResponsable, FXiResponsable, TypeResponsable, NumeroAuthentifiantENT, GAut_ENT,
                    GConnex_Resp)
NV_AUTHENTIFIANT_DE(GetAuthentifiantDInspecteur, FXiInspecteurPedagogique, TypeInspecteurPedagogique,
                    NumeroAuthentifiant, GAut_Dravon, GConnex_Academie)
NV_AUTHENTIFIANT_DE(GetAuthentifiantCASDInspecteur, FXiInspecteurPedagogique, TypeInspecteurPedagogique,
                    NumeroAuthentifiantCAS, GAut_CAS, GConnex_Academie)
NV_AUTHENTIFIANT_DE(GetAuthentifiantDePersonnel, FXiPersonnel, TypePersonnel, NumeroAuthentifiant, GAut_Dravon,
                    GConnex_Academie)
NV_AUTHENTIFIANT_DE(GetAuthentifiantCASDePersonnel, FXiPersonnel, TypePersonnel, NumeroAuthentifiantCAS, GAut_CAS,
                    GConnex_Academie)
NV_AUTHENTIFIANT_DE(GetAuthentifiantDeProfesseurNumero, FXiProfesseur, TypeProfesseur, NumeroAuthentifiant, GAut_Dravon,
                    GConnex_PersonnelProfs)
NV_AUTHENTIFIANT_DE(GetAuthentifiantENTDeProfesseurNumero, FXiProfesseur, TypeProfesseur, NumeroAuthentifiantENT,
                    GAut_ENT, GConnex_PersonnelProfs)
NV_AUTHENTIFIANT_DE(GetAuthentifiantVestrelDeProfesseurNumero, FXiProfesseur, TypeProfesseur,
                    NumeroAuthentifiantVestrel, GAut_Vestrel, GConnex_PersonnelProfs)
#undef NV_AUTHENTIFIANT_DE

// --- Passwords ---

TypeMotDePasseCrypte TRequetesAuthentifiant::MotDePasseSuivantMasqueDAuthentifiant(
    const TypeAuthentifiant& AAuthentifiant) {
  // The replacement is itself in encrypted form, so callers handle both results alike. It is meant
  // to be shown: a caller that stored it back would overwrite the real password with the stars.
  return AAuthentifiant.MasquerMDP ? MotDePasseCrypteDe("*****") : AAuthentifiant.MotDePasse;
}

TypeMotDePasseCrypte TRequetesAuthentifiant::MotdePasseAleatoire(int32_t ATailleMotdePasse) {
  // The third argument asks for digits, as avecChiffres does in CalculerLoginSelonMode, so
  // passwords may mix them in.
  return MotDePasseCrypteDe(TCustomCodage::GetRandomString(ATailleMotdePasse, true, true, false));
}

TypeMotDePasseCrypte TRequetesAuthentifiant::MotdePasseInitialDeGenre(GA AGenreAuthentifiant) {
  // Only the GAut_Dravon genre starts with a random password, of 6 characters; no password is
  // drawn for the other genres.
  return AGenreAuthentifiant == GA::GAut_Dravon ? MotdePasseAleatoire(6) : MotDePasseCrypteDe("");
}

TypeMotDePasseCrypte TRequetesAuthentifiant::GetMotDePasseAleatoire() { return MotdePasseAleatoire(12); }

TypeMotDePasseCrypte TRequetesAuthentifiant::InitialisationMotDePasseSiVide(const TypeMotDePasseCrypte& AMotDePasse) {
  // The test needs the plain text, so the password is decrypted for it. A password already set
  // comes back unchanged, which makes the call harmless on a complete credential.
  return MotDePasseCrypteVersChaine(AMotDePasse).empty() ? InitialisationMotDePasse() : AMotDePasse;
}

// --- Whether a login is taken ---

bool TRequetesAuthentifiant::LoginEstDejaUtiliseSelonGenreConnexion(GC AGenreConnexion, GA AGenreAuthentifiant,
                                                                    const TypeLoginCrypte& ALogin,
                                                                    uint32_t ANumeroAIgnorer, bool AEstProfesseur) {
  // The two results are required by the tests below but dropped here, as only the yes or no
  // matters. The meaning of ANumeroAIgnorer follows the connection genre: a teacher or staff
  // number, told apart by AEstProfesseur, then a guardian's, then an inspector's.
  uint32_t trouve = 0;
  bool professeurTrouve = false;
  switch (AGenreConnexion) {
    case GC::GConnex_PersonnelProfs:
      return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
          AGenreAuthentifiant, ALogin, ANumeroAIgnorer, AEstProfesseur, trouve, professeurTrouve);
    case GC::GConnex_Resp:
      // With no guardian to pass over, a guardians' login of that text is taken whoever holds it: its
      // holders, a walk of every guardian, are not looked for.
      if (ANumeroAIgnorer == 0 && AGenreAuthentifiant != GA::GAut_ENT)
        return FXiAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(ALogin, GC::GConnex_Resp,
                                                                               AGenreAuthentifiant) != 0;
      return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(AGenreAuthentifiant, ALogin,
                                                                            ANumeroAIgnorer, trouve);
    case GC::GConnex_Academie:
      return LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(AGenreAuthentifiant, ALogin,
                                                                            ANumeroAIgnorer, trouve);
    // For a connection genre without a case no table is searched, so any login is reported as not
    // taken.
    default: return false;
  }
}

bool TRequetesAuthentifiant::LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
    GA AGenreAuthentifiant, const TypeLoginCrypte& ALogin, uint32_t ANumeroAIgnorer, bool AEstProfesseur,
    uint32_t& ANumeroTrouve, bool& AEstProfesseurTrouve) {
  // Both results are reset before the first return, so they never keep a caller's earlier values.
  ANumeroTrouve = 0;
  AEstProfesseurTrouve = false;
  const uint32_t authentifiant = FXiAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(
      ALogin, GC::GConnex_PersonnelProfs, AGenreAuthentifiant);
  // No credential with this login, connection genre and credential genre: the login is free.
  if (authentifiant == 0) return false;
  const TCardinalDynArray professeurs = ProfesseursDetenteurs(AGenreAuthentifiant, authentifiant);
  const TCardinalDynArray personnels = PersonnelsDetenteurs(AGenreAuthentifiant, authentifiant);
  // The login counts as free only when the person to ignore is among its holders and no holder is
  // of the other kind. If teacher 7 alone holds it, it is free for teacher 7, but taken for staff
  // member 7, since the two tables number their records separately. If a teacher and a staff
  // member share it, it is taken for both. A credential without any holder also keeps its login
  // taken.
  const bool libre = !(professeurs.empty() && personnels.empty()) &&
                     (professeurs.empty() || (AEstProfesseur && Contient(professeurs, ANumeroAIgnorer))) &&
                     (personnels.empty() || (!AEstProfesseur && Contient(personnels, ANumeroAIgnorer)));
  if (libre) return false;
  // Teachers are reported before staff. When the credential has no holder, the answer is still
  // true but the number stays 0, so callers must not read 0 as "free".
  if (!professeurs.empty()) {
    ANumeroTrouve = professeurs.front();
    AEstProfesseurTrouve = true;
  } else if (!personnels.empty()) {
    ANumeroTrouve = personnels.front();
  }
  return true;
}

bool TRequetesAuthentifiant::LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(
    GA AGenreAuthentifiant, const TypeLoginCrypte& ALogin, uint32_t ANumeroResponsableAIgnorer,
    uint32_t& ANumeroResponsableTrouve) {
  ANumeroResponsableTrouve = 0;
  // Outside GAut_ENT the rule is that of one credential: its login is free for a guardian who
  // already holds it, even when others share it.
  if (AGenreAuthentifiant != GA::GAut_ENT) {
    const uint32_t authentifiant =
        FXiAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(ALogin, GC::GConnex_Resp, AGenreAuthentifiant);
    if (authentifiant == 0) return false;
    const TCardinalDynArray responsables = ResponsablesDetenteurs(AGenreAuthentifiant, authentifiant);
    if (!responsables.empty() && Contient(responsables, ANumeroResponsableAIgnorer)) return false;
    // A credential that no guardian holds leaves the number at 0 and the login is still reported
    // as taken.
    if (!responsables.empty()) ANumeroResponsableTrouve = responsables.front();
    return true;
  }
  // The ENT logins are checked against the ENT credentials of the teachers' connection genre that hold
  // the same login: those the index of the logins finds equal to it, taken by number.
  TypeAuthentifiant masque{};
  masque.Login = ALogin;
  masque.GenreAuthentifiant = GA::GAut_ENT;
  masque.GenreConnexion = GC::GConnex_PersonnelProfs;
  const std::span<const uint32_t> egaux =
      FXiAuthentifiant->FIndexParLoginGenreConnexionEtGenreAuth->NumerosEgaux(&masque, 0);
  // The index gives a read-only view, so the numbers are copied before being sorted. Sorting makes
  // the guardian found independent of the order of equal entries in the index.
  std::vector<uint32_t> authentifiants(egaux.begin(), egaux.end());
  std::sort(authentifiants.begin(), authentifiants.end());
  for (uint32_t authentifiant : authentifiants) {
    const TCardinalDynArray responsables = FXiResponsable->NumerosArticlesDAuthentifiantENTNumero(authentifiant);
    // An equal credential without a guardian makes the login taken with no number to report, and
    // the walk stops there.
    if (responsables.empty()) return true;
    // A credential held by the guardian to ignore does not settle the question: the walk goes on,
    // and the login is free only if every equal credential includes that guardian among its
    // holders.
    if (!Contient(responsables, ANumeroResponsableAIgnorer)) {
      ANumeroResponsableTrouve = responsables.front();
      return true;
    }
  }
  return false;
}

bool TRequetesAuthentifiant::LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(
    GA AGenreAuthentifiant, const TypeLoginCrypte& ALogin, uint32_t ANumeroInspecteurAIgnorer,
    uint32_t& ANumeroInspecteurTrouve) {
  ANumeroInspecteurTrouve = 0;
  const uint32_t authentifiant = FXiAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(
      ALogin, GC::GConnex_Academie, AGenreAuthentifiant);
  if (authentifiant == 0) return false;
  const TCardinalDynArray inspecteurs = InspecteursDetenteurs(AGenreAuthentifiant, authentifiant);
  // An inspector who shares the credential with others may keep the login. With 0 to ignore, an
  // existing credential always ends in "taken".
  if (!inspecteurs.empty() && Contient(inspecteurs, ANumeroInspecteurAIgnorer)) return false;
  // The first holder is reported when there is one; otherwise the number stays 0 while the answer
  // is true.
  if (!inspecteurs.empty()) ANumeroInspecteurTrouve = inspecteurs.front();
  return true;
}

bool TRequetesAuthentifiant::LoginDeGenreLibrePourLeProfesseurNumero(GA AGenreAuthentifiant,
                                                                     const TypeLoginCrypte& ALogin,
                                                                     uint32_t ANumeroProfesseur) {
  uint32_t trouve = 0;
  bool professeur = false;
  // The details of the holder are dropped. Passing true makes ANumeroProfesseur a teacher's
  // number, so the teacher's own present login counts as free.
  return !LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
      AGenreAuthentifiant, ALogin, ANumeroProfesseur, true, trouve, professeur);
}

// --- Making logins ---

int32_t TRequetesAuthentifiant::TailleloginMinDeGenre(GA AGenreAuthentifiant) {
  // The length is exact for random logins and a lower bound for those made from names.
  return AGenreAuthentifiant == GA::GAut_ENT ? 16 : 5;
}

// This is the common answer of the login makers when they fail or do not support a genre or mode,
// so callers have to test for it before storing a login.
TypeLoginCrypte TRequetesAuthentifiant::LoginVide() { return LoginCrypteDe(""); }

TypeLoginCrypte TRequetesAuthentifiant::CalculerLoginSelonMode(const std::string& ANom, const std::string& APrenom,
                                                               TypeModeCalculLogin AModeCalculLogin,
                                                               GA AGenreAuthentifiant, GC AGenreConnexion,
                                                               uint32_t ANumeroAIgnorer, bool AEstProfesseur) {
  // Used as the exact length of a random login and as the padding length of one built from names.
  const size_t minimum = static_cast<size_t>(TailleloginMinDeGenre(AGenreAuthentifiant));
  // Every candidate goes through the same test, with the connection genre and the person to ignore
  // fixed once. That is what lets a person be offered the login already held.
  auto pris = [&](const TypeLoginCrypte& ALogin) {
    return LoginEstDejaUtiliseSelonGenreConnexion(AGenreConnexion, AGenreAuthentifiant, ALogin, ANumeroAIgnorer,
                                                  AEstProfesseur);
  };

  // The names are not used in this mode. Each draw is independent of the last, so a collision is
  // simply followed by a new draw.
  if (AModeCalculLogin == TypeModeCalculLogin::MCL_Aleatoire) {
    // Digits are allowed in GAut_ENT logins only; other genres draw without them.
    const bool avecChiffres = AGenreAuthentifiant == GA::GAut_ENT;
    for (int32_t essai = 0; essai < NombreEssaisLogin; ++essai) {
      const TypeLoginCrypte login =
          LoginCrypteDe(TCustomCodage::GetRandomString(static_cast<int32_t>(minimum), true, avecChiffres, false));
      if (!pris(login)) return login;
    }
    // After 1000 taken draws the search gives up rather than loop without end.
    return LoginVide();
  }

  // This test keeps other modes away from BaseDeLogin, which would give them an empty base and so
  // logins made of a bare number.
  if (AModeCalculLogin != TypeModeCalculLogin::MCL_Nom &&
      AModeCalculLogin != TypeModeCalculLogin::MCL_3LettresNomEt2LettresPrenom)
    return LoginVide();
  // ASCII names give ASCII logins: their bytes are taken as they are, with nothing to fold into ASCII.
  const std::string texte =
      ContientCaracteresNonAscii(ANom) || ContientCaracteresNonAscii(APrenom)
          ? ConvertirSelonEncodage(TexteDe(BaseDeLogin<std::u32string>(ANom, APrenom, AModeCalculLogin, minimum)),
                                   *EncodageDepuisPageDeCode(20127))
          : BaseDeLogin<std::string>(ANom, APrenom, AModeCalculLogin, minimum);
  // The text is built once, before the loop. Its random digits, if any, therefore stay the same
  // while the suffix changes.
  TypeLoginCrypte login = LoginCrypteDe(texte);
  // If "DUPONT" is taken, "DUPONT1" is tried, then "DUPONT2", up to "DUPONT1000". The test runs
  // before the limit is checked, so the last variant is tried too, for 1001 candidates in all. The
  // suffix is added after the text without cutting it, so a login can grow past the minimum
  // length.
  for (int32_t suffixe = 1; pris(login); ++suffixe) {
    if (suffixe > NombreEssaisLogin) return LoginVide();
    login = LoginCrypteDe(texte + std::to_string(suffixe));
  }
  return login;
}

TypeLoginCrypte TRequetesAuthentifiant::LoginInitialDeGenreResponsable(const std::string& ANom,
                                                                       const std::string& APrenom,
                                                                       GA AGenreAuthentifiant) {
  // No guardian is passed over here, so a login already held counts as taken whoever holds it. A
  // name-based login is made for GAut_Dravon and a random one for GAut_ENT, where the names have
  // no effect.
  switch (AGenreAuthentifiant) {
    case GA::GAut_Dravon:
      return CalculerLoginSelonMode(ANom, APrenom, TypeModeCalculLogin::MCL_Nom, AGenreAuthentifiant, GC::GConnex_Resp,
                                    0, false);
    case GA::GAut_ENT:
      return CalculerLoginSelonMode(ANom, APrenom, TypeModeCalculLogin::MCL_Aleatoire, AGenreAuthentifiant,
                                    GC::GConnex_Resp, 0, false);
    default: return LoginVide();
  }
}

void TRequetesAuthentifiant::InitialisationLoginDeGenreResponsableSiVide(const std::string& ANom,
                                                                         const std::string& APrenom,
                                                                         GA AGenreAuthentifiant,
                                                                         TypeLoginCrypte& ALogin) {
  // The login is changed in place, and only when its plain text is empty, so a login already given
  // is never replaced. It can still be empty afterwards, when the genre is not supported or every
  // candidate is taken.
  if (LoginCrypteVersChaine(ALogin).empty())
    ALogin = LoginInitialDeGenreResponsable(ANom, APrenom, AGenreAuthentifiant);
}

TypeLoginCrypte TRequetesAuthentifiant::LoginSelonModeDeGenreResponsableNumero(uint32_t ANumeroResponsable,
                                                                               TypeModeCalculLogin AModeCalculLogin,
                                                                               GA AGenreAuthentifiant) {
  TypeResponsable responsable;
  // An unknown guardian gives the same answer as a failed search; the two cases cannot be told
  // apart.
  if (!FXiResponsable->TryGet(ANumeroResponsable, responsable)) return LoginVide();
  // The guardian's own number is passed over. In MCL_Nom mode, a guardian DURAND who holds
  // "DURAND" gets it again instead of "DURAND1"; one who holds "DURAND1" gets "DURAND" if it has
  // become free.
  return CalculerLoginSelonMode(responsable.Nom, responsable.Prenoms, AModeCalculLogin, AGenreAuthentifiant,
                                GC::GConnex_Resp, ANumeroResponsable, false);
}

TypeLoginCrypte TRequetesAuthentifiant::LoginInitialDeGenreInspecteur(const std::string& ANom,
                                                                      const std::string& APrenom,
                                                                      GA AGenreAuthentifiant) {
  // Inspectors get a first login in the GAut_Dravon genre only, although a GAut_CAS credential can
  // be looked up for them.
  if (AGenreAuthentifiant != GA::GAut_Dravon) return LoginVide();
  return CalculerLoginSelonMode(ANom, APrenom, TypeModeCalculLogin::MCL_Nom, AGenreAuthentifiant, GC::GConnex_Academie,
                                0, false);
}

TypeLoginCrypte TRequetesAuthentifiant::LoginSelonModeDeGenreInspecteurNumero(uint32_t ANumeroInspecteur,
                                                                              TypeModeCalculLogin AModeCalculLogin,
                                                                              GA AGenreAuthentifiant) {
  TypeInspecteurPedagogique inspecteur;
  if (!FXiInspecteurPedagogique->TryGet(ANumeroInspecteur, inspecteur)) return LoginVide();
  // The inspector is ignored in the search, so asking again for a login does not add a suffix
  // because of the inspector's own credential.
  return CalculerLoginSelonMode(inspecteur.Nom, inspecteur.Prenom, AModeCalculLogin, AGenreAuthentifiant,
                                GC::GConnex_Academie, ANumeroInspecteur, false);
}

TypeLoginCrypte TRequetesAuthentifiant::LoginInitialDeGenrePersonnel(const std::string& ANom,
                                                                     const std::string& APrenom,
                                                                     GA AGenreAuthentifiant) {
  // As for inspectors, the other genres are refused before any name is read.
  if (AGenreAuthentifiant != GA::GAut_Dravon) return LoginVide();
  return CalculerLoginSelonMode(ANom, APrenom, TypeModeCalculLogin::MCL_Nom, AGenreAuthentifiant,
                                GC::GConnex_PersonnelProfs, 0, false);
}

TypeLoginCrypte TRequetesAuthentifiant::LoginSelonModeDeGenrePersonnelNumero(uint32_t ANumeroPersonnel,
                                                                             TypeModeCalculLogin AModeCalculLogin,
                                                                             GA AGenreAuthentifiant) {
  TypePersonnel personnel;
  if (!FXiPersonnel->TryGet(ANumeroPersonnel, personnel)) return LoginVide();
  return CalculerLoginSelonMode(personnel.Nom, personnel.Prenom, AModeCalculLogin, AGenreAuthentifiant,
                                GC::GConnex_Academie, ANumeroPersonnel, false);
}

TypeLoginCrypte TRequetesAuthentifiant::LoginInitialDeGenreProfesseur(const std::string& ANom,
                                                                      const std::string& APrenom,
                                                                      GA AGenreAuthentifiant,
                                                                      uint32_t ANumeroProfesseur) {
  // The teacher's number is passed on, unlike for guardians, so a credential the teacher already
  // holds does not block the login. GAut_CAS has no case here and gets no login.
  switch (AGenreAuthentifiant) {
    case GA::GAut_Dravon:
      return CalculerLoginSelonMode(ANom, APrenom, TypeModeCalculLogin::MCL_Nom, AGenreAuthentifiant,
                                    GC::GConnex_PersonnelProfs, ANumeroProfesseur, true);
    case GA::GAut_ENT:
      return CalculerLoginSelonMode(ANom, APrenom, TypeModeCalculLogin::MCL_Aleatoire, AGenreAuthentifiant,
                                    GC::GConnex_PersonnelProfs, ANumeroProfesseur, true);
    case GA::GAut_Vestrel:
      // APrenom is not passed on for this genre, so the login depends on the name alone.
      return CalculerLoginSelonMode(ANom, "", TypeModeCalculLogin::MCL_Nom, AGenreAuthentifiant,
                                    GC::GConnex_PersonnelProfs, ANumeroProfesseur, true);
    default: return LoginVide();
  }
}

TypeLoginCrypte TRequetesAuthentifiant::LoginSelonModeDeGenreProfesseur(const std::string& ANom,
                                                                        const std::string& APrenom,
                                                                        TypeModeCalculLogin AModeCalculLogin,
                                                                        GA AGenreAuthentifiant,
                                                                        uint32_t ANumeroProfesseur) {
  // The names come from the caller, not from the table, so a login can be worked out for names
  // that are not stored yet. The number serves only to pass over the teacher's own credential.
  return CalculerLoginSelonMode(ANom, APrenom, AModeCalculLogin, AGenreAuthentifiant, GC::GConnex_PersonnelProfs,
                                ANumeroProfesseur, true);
}

TypeLoginCrypte TRequetesAuthentifiant::LoginSelonModeDeGenreProfesseurNumero(uint32_t ANumeroProfesseur,
                                                                              TypeModeCalculLogin AModeCalculLogin,
                                                                              GA AGenreAuthentifiant) {
  TypeProfesseur professeur;
  if (!FXiProfesseur->TryGet(ANumeroProfesseur, professeur)) return LoginVide();
  // Reads the names from the table, then follows the same path as a call with names, so both give
  // logins by the same rules.
  return LoginSelonModeDeGenreProfesseur(professeur.Nom, professeur.Prenom, AModeCalculLogin, AGenreAuthentifiant,
                                         ANumeroProfesseur);
}

// --- Owners ---

uint32_t TRequetesAuthentifiant::NumeroResponsableDeLogin(const TypeLoginCrypte& ALogin) {
  uint32_t trouve = 0;
  // The yes or no is dropped because the number says enough: with nobody to ignore, it is the
  // first guardian holding the login. An answer of 0 does not prove that the login is free, as a
  // credential without a guardian also gives 0.
  LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(GA::GAut_Dravon, ALogin, 0, trouve);
  return trouve;
}

uint32_t TRequetesAuthentifiant::NumeroResponsableDeLoginENT(const TypeLoginCrypte& ALogin) {
  uint32_t trouve = 0;
  // The GAut_ENT branch goes through the equal credentials by rising number, so the guardian comes
  // from the first of them, and 0 is returned when that one has none.
  LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(GA::GAut_ENT, ALogin, 0, trouve);
  return trouve;
}

uint32_t TRequetesAuthentifiant::NumeroInspecteurDeLogin(const TypeLoginCrypte& ALogin) {
  uint32_t trouve = 0;
  // Same convention as for guardians: the first inspector holding the login, or 0 when no
  // inspector does.
  LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(GA::GAut_Dravon, ALogin, 0, trouve);
  return trouve;
}

namespace {
// The teacher holding the login of that genre, 0 when a staff member or nobody holds it.
template <class FTest>
uint32_t ProfesseurTrouve(FTest ATest) {
  uint32_t trouve = 0;
  bool professeur = false;
  // The call must stand first in the condition, as it fills both variables. When a teacher and a
  // staff member share the credential, the teacher is returned, because the test reports teachers
  // first.
  return ATest(trouve, professeur) && professeur ? trouve : 0;
}
}  // namespace

uint32_t TRequetesAuthentifiant::NumeroProfesseurDeLogin(const TypeLoginCrypte& ALogin, bool ARecupererMotdePasse,
                                                         TypeMotDePasseCrypte& AMotDePasse) {
  // The password is reset before the search, so a login that is not found, or a call that does not
  // ask for the password, never leaves the caller's former value in place.
  AMotDePasse = MotDePasseCrypteDe("");
  const uint32_t professeur = ProfesseurTrouve([&](uint32_t& ATrouve, bool& AProfesseur) {
    // With 0 to ignore, the true given for AEstProfesseur has no effect on the result: no holder
    // is passed over either way.
    return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(GA::GAut_Dravon, ALogin, 0, true, ATrouve,
                                                                              AProfesseur);
  });
  // The password is read only once a teacher is found and only on request; a caller interested in
  // the number alone passes false.
  if (professeur != 0 && ARecupererMotdePasse) AMotDePasse = GetMotDePasseDeProfesseurNumero(professeur);
  return professeur;
}

uint32_t TRequetesAuthentifiant::NumeroProfesseurDeLoginENT(const TypeLoginCrypte& ALogin) {
  // No password goes with this search, nor with the CAS one below: they return the teacher's
  // number only.
  return ProfesseurTrouve([&](uint32_t& ATrouve, bool& AProfesseur) {
    return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(GA::GAut_ENT, ALogin, 0, true, ATrouve,
                                                                              AProfesseur);
  });
}

uint32_t TRequetesAuthentifiant::NumeroProfesseurDeLoginCAS(const TypeLoginCrypte& ALogin) {
  return ProfesseurTrouve([&](uint32_t& ATrouve, bool& AProfesseur) {
    return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(GA::GAut_CAS, ALogin, 0, true, ATrouve,
                                                                              AProfesseur);
  });
}

bool TRequetesAuthentifiant::TrouverResponsableDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                              uint32_t& ANumeroResponsable) {
  ANumeroResponsable = 0;
  TypeAuthentifiant authentifiant;
  // The credential must exist and belong to the guardians' connection. The holders are looked up
  // only after that, with the genre read from the record itself.
  if (!FXiAuthentifiant->TryGet(ANumeroAuthentifiant, authentifiant) ||
      authentifiant.GenreConnexion != GC::GConnex_Resp)
    return false;
  const TCardinalDynArray responsables = ResponsablesDetenteurs(authentifiant.GenreAuthentifiant, ANumeroAuthentifiant);
  if (responsables.empty()) return false;
  // Several guardians may share a credential. The smallest number is taken, which gives the same
  // answer whatever the order of the list.
  ANumeroResponsable = *std::min_element(responsables.begin(), responsables.end());
  return true;
}

bool TRequetesAuthentifiant::TrouverInspecteurDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                             uint32_t& ANumeroInspecteur) {
  ANumeroInspecteur = 0;
  TypeAuthentifiant authentifiant;
  if (!FXiAuthentifiant->TryGet(ANumeroAuthentifiant, authentifiant) ||
      authentifiant.GenreConnexion != GC::GConnex_Academie)
    return false;
  const TCardinalDynArray inspecteurs = InspecteursDetenteurs(authentifiant.GenreAuthentifiant, ANumeroAuthentifiant);
  // Unlike for guardians, a shared credential is refused: with two inspectors there is no way to
  // choose, so the answer is false and the number stays 0.
  if (inspecteurs.size() != 1) return false;
  ANumeroInspecteur = inspecteurs.front();
  return true;
}

bool TRequetesAuthentifiant::TrouverPersonnelDAuthentifiant(uint32_t ANumeroAuthentifiant, uint32_t& ANumeroPersonnel) {
  ANumeroPersonnel = 0;
  TypeAuthentifiant authentifiant;
  // This covers staff credentials of the GConnex_Academie connection. Those of
  // GConnex_PersonnelProfs are resolved by TrouverProfOuPersonnelDAuthentifiant.
  if (!FXiAuthentifiant->TryGet(ANumeroAuthentifiant, authentifiant) ||
      authentifiant.GenreConnexion != GC::GConnex_Academie)
    return false;
  const TCardinalDynArray personnels = PersonnelsDetenteurs(authentifiant.GenreAuthentifiant, ANumeroAuthentifiant);
  if (personnels.size() != 1) return false;
  ANumeroPersonnel = personnels.front();
  return true;
}

bool TRequetesAuthentifiant::TrouverProfOuPersonnelDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                  uint32_t& ANumeroPersonne, bool& AProfesseur) {
  ANumeroPersonne = 0;
  AProfesseur = false;
  TypeAuthentifiant authentifiant;
  if (!FXiAuthentifiant->TryGet(ANumeroAuthentifiant, authentifiant) ||
      authentifiant.GenreConnexion != GC::GConnex_PersonnelProfs)
    return false;
  const TCardinalDynArray professeurs = ProfesseursDetenteurs(authentifiant.GenreAuthentifiant, ANumeroAuthentifiant);
  const TCardinalDynArray personnels = PersonnelsDetenteurs(authentifiant.GenreAuthentifiant, ANumeroAuthentifiant);
  // Both lists are counted together, so exactly one person must hold the credential. One teacher
  // and one staff member make 2 and the answer is false, with the results still at 0 and false.
  if (professeurs.size() + personnels.size() != 1) return false;
  AProfesseur = !professeurs.empty();
  // As the total is 1, an empty list of teachers guarantees one staff member, so front() always
  // has an element to read.
  ANumeroPersonne = AProfesseur ? professeurs.front() : personnels.front();
  return true;
}

// --- Display strings ---

std::string TRequetesVisuAuthentifiants::StrLoginDeResponsable(const TypeAuthentifiant& AAuthentifiant,
                                                               bool AAfficher) {
  // When the login is not to be shown it is not decrypted at all; the fixed mask also hides its
  // length.
  return AAfficher ? LoginCrypteVersChaine(AAuthentifiant.Login) : TexteMasque;
}

std::string TRequetesVisuAuthentifiants::StrLoginDeResponsable(uint32_t ANumero, bool AAfficher) const {
  // An unknown guardian is not an error: the getter supplies a fresh record, and its login is
  // shown or masked like any other.
  return StrLoginDeResponsable(FRequetesAuthentifiant->GetAuthentifiantDeResponsable(ANumero), AAfficher);
}

std::string TRequetesVisuAuthentifiants::StrLoginEnClairDeResponsable(const TypeAuthentifiant& AAuthentifiant) {
  // No mask is applied here, whatever the credential's settings, so the choice to show the login
  // rests with the caller.
  return LoginCrypteVersChaine(AAuthentifiant.Login);
}

std::string TRequetesVisuAuthentifiants::StrLoginEnClairDeResponsable(uint32_t ANumero) const {
  return StrLoginEnClairDeResponsable(FRequetesAuthentifiant->GetAuthentifiantDeResponsable(ANumero));
}

std::string TRequetesVisuAuthentifiants::StrMotDePasseDeResponsable(const TypeAuthentifiant& AAuthentifiant,
                                                                    bool AUtiliseMasque) {
  // The mask needs both the caller's request and the credential's own MasquerMDP flag. With
  // AUtiliseMasque false the real password is returned even when the flag is set.
  return AUtiliseMasque && AAuthentifiant.MasquerMDP ? TexteMasque
                                                     : MotDePasseCrypteVersChaine(AAuthentifiant.MotDePasse);
}

std::string TRequetesVisuAuthentifiants::StrMotDePasseDeResponsable(uint32_t ANumero, bool AUtiliseMasque) const {
  return StrMotDePasseDeResponsable(FRequetesAuthentifiant->GetAuthentifiantDeResponsable(ANumero), AUtiliseMasque);
}

std::string TRequetesVisuAuthentifiants::StrLoginENTDeResponsable(uint32_t ANumero, bool AAfficher) const {
  // The record overload reads nothing but the login, so it serves an ENT credential as well as an
  // ordinary one.
  return StrLoginDeResponsable(FRequetesAuthentifiant->GetAuthentifiantENTDeResponsable(ANumero), AAfficher);
}

std::string TRequetesVisuAuthentifiants::StrLoginENTEnClairDeResponsable(uint32_t ANumero) const {
  // Takes the unmasked path on the ENT credential; a guardian without one gets the login of a
  // fresh record.
  return StrLoginEnClairDeResponsable(FRequetesAuthentifiant->GetAuthentifiantENTDeResponsable(ANumero));
}

}  // namespace nv
