// The four tables of the users database.
#include "users/tables_utilisateurs.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/adresses.h"
#include "core/aleatoire.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/sockets_qt.h"
#include "users/assemblage_utilisateurs.h"

namespace nv {

// Fills default records, looks users, groups and profiles up through indexes, proposes a listening
// port, and works out a user's rights on a profile. A lookup fills a blank record with the key
// fields and hands it to an index, which answers an article number, 0 meaning none. Rights
// questions start in the assignments table, which finds the user's group on the profile and reads
// its kind in the groups table; the supervisor and the guest, remembered by number in the users
// table, are special cases. Remembered numbers are changed through setters that announce the
// change first, so that a rollback can restore the previous values.
NV_TABLE_DEFINITIONS(ProfilServeur)
NV_TABLE_DEFINITIONS(GroupeUtilisateurs)
NV_TABLE_DEFINITIONS(AffectationUtilisateur)

namespace {

// The enciphered empty text, drawn once: any enciphering of it deciphers to the empty text.
TypeLoginCrypte LoginVideCrypte() {
  TypeLoginCrypte login;
  CrypterChaineDansTampon({}, login.FValeurCryptee.data(), sizeof login.FValeurCryptee);
  return login;
}

TypeMotDePasseCrypte MotDePasseVideCrypte() {
  TypeMotDePasseCrypte motDePasse;
  CrypterChaineDansTampon({}, motDePasse.FValeurCryptee.data(), sizeof motDePasse.FValeurCryptee);
  return motDePasse;
}

// Emptiness is judged on the deciphered text, not on the buffer's bytes, because an enciphered
// empty password still fills the whole buffer.
bool MotDePasseVide(const TypeMotDePasseCrypte& AMotDePasse) {
  return DecrypterTamponEnChaine(AMotDePasse.FValeurCryptee.data(), sizeof AMotDePasse.FValeurCryptee).empty();
}

// A port text read as a decimal number; nothing when it is not one (or beyond 16 bits).
std::optional<uint16_t> PortDecimal(const std::string& ATexte) {
  uint32_t valeur = 0;
  const char* fin = ATexte.data() + ATexte.size();
  const auto [ptr, ec] = std::from_chars(ATexte.data(), fin, valeur);
  // The whole text must be digits: "80a" stops before the end and is refused, as are an empty text
  // and a leading space or sign. "70000" fits 32 bits but fails the last test; a number beyond 32
  // bits already fails through ec. "0080" is accepted and gives 80.
  if (ec != std::errc() || ptr != fin || ATexte.empty() || valeur > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(valeur);
}

}  // namespace

// ---- users -----------------------------------------------------------------------------------------

TXiUtilisateur_Base::TXiUtilisateur_Base() {
  // Logins and names are unique, whereas many users may share a kind, hence the false on the last
  // index.
  FIndexParLogin = CreerIndex(true, {"LoginUtilisateur"}, 2);
  FIndexParNom = CreerIndex(true, {"NomUtilisateur"}, 3);
  FIndexParGenre = CreerIndex(false, {"GenreUtilisateur"}, 4);
}

bool TXiUtilisateur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // This class answers for its own interface first; any other identifier goes on to the base
  // class.
  return TrouverInterface<ITableUtilisateurs>(this, iid, obj) || TXiUtilisateur_Base::ObtenirInterface(iid, obj);
}

void TXiUtilisateur::InitialiserArticle(TypeUtilisateur& AArticle) {
  ViderArticle(AArticle);
  // The login and password get a real enciphered empty text after the clearing, since readers such
  // as MotDePasseVide decipher these fields without checking them first.
  AArticle.LoginUtilisateur = LoginVideCrypte();
  AArticle.MotDePasse = MotDePasseVideCrypte();
  AArticle.AdminPotentiel = true;
  AArticle.GenreUtilisateur = GU_Standard;
  // Synchroniser deletes each article whose mark is false, so a new record has to start marked to
  // survive a merge.
  AArticle.Synchronise = true;
}

uint32_t TXiUtilisateur::NumeroDeLogin(const TypeLoginCrypte& ALogin) {
  TypeUtilisateur masque{};
  // Only the login is filled in, as it is the sole field of this index. The comparison is made on
  // deciphered logins, so a login enciphered separately still finds its user.
  masque.LoginUtilisateur = ALogin;
  return FIndexParLogin->TrouverNumero(masque);
}

uint32_t TXiUtilisateur::NumeroDeLoginEnClair(const std::string& ALogin) {
  TypeLoginCrypte login;
  ChaineVersLoginCrypte(login, ALogin);
  return NumeroDeLogin(login);
}

uint32_t TXiUtilisateur::IdentUtilisateurDeLogin(const TypeLoginCrypte& ALogin) {
  const uint32_t numero = NumeroDeLogin(ALogin);
  // 0 means no such login, so it is answered directly and never translated as if it were an
  // article number.
  return numero != 0 ? NumeroEnIdent(numero) : 0;
}

TypeLoginCrypte TXiUtilisateur::LoginUtilisateurDeNumero(uint32_t ANumero) {
  if (const TArticleXi<TypeUtilisateur>* article = GetArticle(ANumero)) return article->FContenu.LoginUtilisateur;
  return LoginVideCrypte();
}

TypeLoginCrypte TXiUtilisateur::LoginUtilisateurDIdent(uint32_t AIdent) {
  // Ident to article number, then number to login. An ident of 0 or one without an article ends as
  // number 0, which has no article, and so gives the enciphered empty login.
  return LoginUtilisateurDeNumero(AIdent != 0 ? TXiClientServeur_::IdentEnNumero(AIdent) : 0);
}

bool TXiUtilisateur::EstAdminPotentiel(uint32_t ANumero) {
  const TArticleXi<TypeUtilisateur>* article = GetArticle(ANumero);
  return article && article->FContenu.AdminPotentiel;
}

bool TXiUtilisateur::AuMoinsUnUtilisateurHorsSPRAUnMotDePasse() {
  // The supervisor is skipped by number. While that number is still 0 no article matches it, so
  // the supervisor's own password would count too.
  for (uint32_t numero : FIndexCreation->NumerosArticles())
    if (numero != FNumeroSuperviseur && !MotDePasseVide(GetArticle(numero)->FContenu.MotDePasse)) return true;
  return false;
}

bool TXiUtilisateur::LeMotDePasseDuSPREstNonVide() {
  const TArticleXi<TypeUtilisateur>* article = GetArticle(FNumeroSuperviseur);
  return article && !MotDePasseVide(article->FContenu.MotDePasse);
}

void TXiUtilisateur::SetNumeroSuperviseur(uint32_t ANumero) {
  // Must come before the assignment: the state saved for a rollback has to hold the old number,
  // not the new one.
  AvantChangementEtatPropre();
  FNumeroSuperviseur = ANumero;
}

void TXiUtilisateur::SetNumeroInvite(uint32_t ANumero) {
  AvantChangementEtatPropre();
  FNumeroInvite = ANumero;
}

void TXiUtilisateur::Vider() {
  TAvecSynchronisation::Vider();
  FNumeroSuperviseur = 0;
  FNumeroInvite = 0;
}

void TXiUtilisateur::Copier(TXiUtilisateur& AAutre) {
  // Emptying comes first because it also resets the remembered numbers, which are therefore copied
  // only after the articles.
  Vider();
  for (uint32_t numero : AAutre.FIndexCreation->NumerosArticles()) CreerArticle(AAutre.Get(numero));
  FNumeroSuperviseur = AAutre.FNumeroSuperviseur;
  FNumeroInvite = AAutre.FNumeroInvite;
  FArticlesPreExistants = AAutre.FArticlesPreExistants;
  // Set after the creations, so that the next ident handed out continues the other table's
  // sequence whatever the creations did to the counter.
  SetCompteurIdent(AAutre.CompteurIdent());
}

void TXiUtilisateur::SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const {
  TAvecSynchronisation::SauverEtatPropre(ARestaurations);
  // The two numbers are captured by value at the time of saving. The restoration writes the fields
  // directly rather than through the setters, which would announce a new change in the middle of a
  // rollback. It also keeps a pointer to this table, so the table must outlive the list.
  ARestaurations.push_back([this, superviseur = FNumeroSuperviseur, invite = FNumeroInvite] {
    auto* self = const_cast<TXiUtilisateur*>(this);
    self->FNumeroSuperviseur = superviseur;
    self->FNumeroInvite = invite;
  });
}

// ---- user groups -----------------------------------------------------------------------------------

void TXiGroupeUtilisateurs::InitialiserArticle(TypeGroupeUtilisateurs& AArticle) {
  ViderArticle(AArticle);
  // A new group may modify but not administer. The disconnection delay is filled in although
  // automatic disconnection is off, so switching it on later finds 900 and not 0.
  AArticle.Autorisations = TypeGenreAutorisation::GA_Modif;
  AArticle.DeconnexionAuto = false;
  AArticle.DelaiDeconnexion = DelaiDeconnexionParDefaut;
  AArticle.Synchronise = true;
}

uint32_t TXiGroupeUtilisateurs::NumeroDeNom(const std::string& ANom) {
  TypeGroupeUtilisateurs masque{};
  masque.Nom = ANom;
  return FIndexParNom->TrouverNumero(masque);
}

void TXiGroupeUtilisateurs::SetNumeroGroupeAdministration(uint32_t ANumero) {
  AvantChangementEtatPropre();
  FNumeroGroupeAdministration = ANumero;
}

void TXiGroupeUtilisateurs::Vider() {
  TAvecSynchronisation::Vider();
  FNumeroGroupeAdministration = 0;
}

void TXiGroupeUtilisateurs::Copier(TXiGroupeUtilisateurs& AAutre) {
  Vider();
  // Articles are created in the order of the other table's creation index.
  for (uint32_t numero : AAutre.FIndexCreation->NumerosArticles()) CreerArticle(AAutre.Get(numero));
  FNumeroGroupeAdministration = AAutre.FNumeroGroupeAdministration;
  FArticlesPreExistants = AAutre.FArticlesPreExistants;
  SetCompteurIdent(AAutre.CompteurIdent());
}

void TXiGroupeUtilisateurs::SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const {
  TAvecSynchronisation::SauverEtatPropre(ARestaurations);
  ARestaurations.push_back([this, administration = FNumeroGroupeAdministration] {
    // The const_cast is needed because saving is a const method, while the restoration run later
    // has to write the field.
    const_cast<TXiGroupeUtilisateurs*>(this)->FNumeroGroupeAdministration = administration;
  });
}

// ---- server profiles -------------------------------------------------------------------------------

void TXiProfilServeur::InitialiserArticle(TypeProfilServeur& AArticle) {
  ViderArticle(AArticle);
  AArticle.Iconifier = false;
  AArticle.DemarrerEnService = false;
  AArticle.Synchronise = true;
}

uint32_t TXiProfilServeur::NumeroDeNom(const std::string& ANom) {
  TypeProfilServeur masque{};
  masque.Nom = ANom;
  const uint32_t numero = FIndexParNom->TrouverNumero(masque);
  // The index gives an article number, which is converted to an ident here; a caller that wants
  // the article must translate it back with IdentEnNumero.
  return numero != 0 ? NumeroEnIdent(numero) : 0;
}

uint16_t TXiProfilServeur::PortDuProfil(const std::string& APort) {
  // The optional is tested, not the port, so a text of "0" counts as a number and is not looked up
  // as a service name. Texts refused as numbers, "70000" included, go on to the service lookup.
  if (const std::optional<uint16_t> port = PortDecimal(APort)) return *port;
  if (FPortDeService) return FPortDeService(APort);
  const std::optional<TypeServiceReseau> service = ChercherServiceReseau(APort, "tcp");
  // A text that is neither a number nor a known service counts as port 0.
  return service ? ntohs(service->Port) : 0;
}

// 1. An empty table: the default port. 2. Otherwise the highest port (from 49152) and the lowest (from
// 65535) of the profiles. 3. Below 65535 at the top: one above it. 4. Otherwise one below the lowest
// when it is above 49152. 5. Otherwise the first number from the lowest up whose decimal text no
// profile uses; 0 when every one is used.
uint16_t TXiProfilServeur::GetPremierPortTCPLibre(uint16_t APortParDefaut) {
  if (TXi::NombreArticles() == 0) return APortParDefaut;
  // These starting values are bounds as well: with a single profile on 8080, haut stays at 49152
  // and the proposal is 49153, not 8081.
  uint32_t haut = 0xC000;
  uint32_t bas = 0xFFFF;
  for (uint32_t numero : FIndexCreation->NumerosArticles()) {
    const uint32_t port = PortDuProfil(GetArticle(numero)->FContenu.PortTcpEcoute);
    haut = std::max(haut, port);
    bas = std::min(bas, port);
  }
  if (haut < 0xFFFF) return static_cast<uint16_t>(haut + 1);
  // With profiles on 65535 and 50000 there is no room above, and the answer is 49999.
  if (bas > 0xC000) return static_cast<uint16_t>(bas - 1);
  // The counter is 32 bits wide on purpose: a 16-bit one would wrap from 65535 to 0 and the loop
  // would not end. With profiles on 65535 and 80, the search starts at 80, finds it used and
  // returns 81 if no profile has that text.
  for (uint32_t port = bas; port <= 0xFFFF; ++port) {
    TypeProfilServeur masque{};
    masque.PortTcpEcoute = std::to_string(port);
    if (FIndexParPortTcp->TrouverNumero(masque) == 0) return static_cast<uint16_t>(port);
  }
  return 0;
}

bool TXiProfilServeur::EstAssocieAuPosteLocal(uint32_t ANumero) {
  const TypeProfilServeur profil = Get(ANumero);
  const std::vector<uint32_t> adresses = FAdressesLocales ? FAdressesLocales() : AdressesLocalesIPv4();
  // Tested before the empty host name, so a machine without any IPv4 address is associated with no
  // profile, not even one that names no host.
  if (adresses.empty()) return false;
  if (profil.PosteHote.empty()) return true;
  const std::string hote = FNomHoteLocal ? FNomHoteLocal() : NomHoteLocal();
  if (profil.PosteHote != hote) return false;
  // Host name and address must both match. The address is compared as a raw integer, so a
  // replacement for FAdressesLocales must use the same byte order as the stored field.
  return std::find(adresses.begin(), adresses.end(), profil.AdresseHote.Adresse) != adresses.end();
}

void TXiProfilServeur::SetNumeroMonoProfil(uint32_t ANumero) {
  AvantChangementEtatPropre();
  FNumeroMonoProfil = ANumero;
}

void TXiProfilServeur::Vider() {
  TAvecSynchronisation::Vider();
  FNumeroMonoProfil = 0;
}

void TXiProfilServeur::Copier(TXiProfilServeur& AAutre) {
  Vider();
  for (uint32_t numero : AAutre.FIndexCreation->NumerosArticles()) CreerArticle(AAutre.Get(numero));
  FNumeroMonoProfil = AAutre.FNumeroMonoProfil;
  // Unlike users and groups, this table keeps no list of pre-existing articles, so none is copied.
  SetCompteurIdent(AAutre.CompteurIdent());
}

void TXiProfilServeur::SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const {
  TAvecSynchronisation::SauverEtatPropre(ARestaurations);
  ARestaurations.push_back(
      [this, mono = FNumeroMonoProfil] { const_cast<TXiProfilServeur*>(this)->FNumeroMonoProfil = mono; });
}

// ---- assignments -----------------------------------------------------------------------------------

void TXiAffectationUtilisateur::InitialiserArticle(TypeAffectationUtilisateur& AArticle) {
  ViderArticle(AArticle);
  AArticle.Synchronise = true;
}

uint32_t TXiAffectationUtilisateur::Superviseur() const { return FTableUtilisateur->NumeroSuperviseur(); }
uint32_t TXiAffectationUtilisateur::Invite() const { return FTableUtilisateur->NumeroInvite(); }

TCardinalDynArray TXiAffectationUtilisateur::NumerosUtilisateursDeGroupeEtDeProfilNumero(uint32_t AGroupe,
                                                                                         uint32_t AProfil) {
  TCardinalDynArray utilisateurs;
  TypeAffectationUtilisateur masque{};
  masque.NumeroGroupeUtilisateurs = AGroupe;
  TypeIter<TypeAffectationUtilisateur> iter = FIndexParGroupe->InitSearch(masque, 1);
  while (iter.Suivant()) {
    const TypeAffectationUtilisateur& a = iter.FArticle->FContenu;
    // The search starts at the first assignment of the group but runs on through the index, so the
    // loop must stop by itself. With index entries for groups 2, 2 and 3, asking for 2 examines
    // two articles and stops at the third. The profile is not part of this index and is filtered
    // article by article.
    if (a.NumeroGroupeUtilisateurs != AGroupe) break;
    if (a.NumeroProfilServeur == AProfil) utilisateurs.push_back(a.NumeroUtilisateur);
  }
  return utilisateurs;
}

uint32_t TXiAffectationUtilisateur::TrouverAffectationDeLUtilisateurPourLeProfil(
    uint32_t AUtilisateur, uint32_t AProfil, TypeAffectationUtilisateur& AAffectation) {
  // The caller's record serves as search key and as result. Its former content is lost, and after
  // a failed search it is emptied again so that the key fields cannot pass for a found assignment.
  AAffectation = {};
  AAffectation.NumeroProfilServeur = AProfil;
  AAffectation.NumeroUtilisateur = AUtilisateur;
  const uint32_t numero = FIndexParProfilEtUtilisateur->TrouverArticle(AAffectation);
  if (numero == 0) AAffectation = {};
  return numero;
}

uint32_t TXiAffectationUtilisateur::NumeroGroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil) {
  // The supervisor belongs to the Administration group on every profile, without needing an
  // assignment. The test against 0 matters: while no supervisor is known, Superviseur() is 0 and
  // user 0 would otherwise match.
  if (AUtilisateur != 0 && AUtilisateur == Superviseur()) return FTableGroupeUtilisateurs->NumeroGroupeAdministration();
  TypeAffectationUtilisateur affectation;
  return TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, affectation) != 0
             ? affectation.NumeroGroupeUtilisateurs
             : 0;
}

uint32_t TXiAffectationUtilisateur::GroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil,
                                                                     TypeGroupeUtilisateurs& AGroupe) {
  const uint32_t groupe = NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, AProfil);
  // The record is emptied when the group cannot be read, yet the number found is still returned; a
  // nonzero result therefore does not prove that AGroupe is filled.
  if (groupe == 0 || !FTableGroupeUtilisateurs->TryGet(groupe, AGroupe)) AGroupe = {};
  return groupe;
}

bool TXiAffectationUtilisateur::GroupeUtilisateurEstLibre(uint32_t AGroupe) {
  return NumerosArticlesDeGroupeUtilisateurNumero(AGroupe).empty();
}

TypeGenreAutorisation TXiAffectationUtilisateur::AutorisationsDeLUtilisateurPourLeProfil(uint32_t AUtilisateur,
                                                                                         uint32_t AProfil) {
  // Consultation is the answer whenever something is missing: the user, the assignment or the
  // group. Since user 0 has no article, this test also spares the comparison with the supervisor
  // below its usual check against 0.
  if (!FTableUtilisateur->GetArticle(AUtilisateur)) return TypeGenreAutorisation::GA_Consult;
  TypeGroupeUtilisateurs groupe;
  if (AUtilisateur == Superviseur()) {
    const uint32_t administration = FTableGroupeUtilisateurs->NumeroGroupeAdministration();
    return FTableGroupeUtilisateurs->TryGet(administration, groupe) ? groupe.Autorisations
                                                                    : TypeGenreAutorisation::GA_Consult;
  }
  const uint32_t numero = NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, AProfil);
  return numero != 0 && FTableGroupeUtilisateurs->TryGet(numero, groupe) ? groupe.Autorisations
                                                                         : TypeGenreAutorisation::GA_Consult;
}

bool TXiAffectationUtilisateur::UtilisateurEstAdministrateurDAuMoinsUnServeur(uint32_t AUtilisateur) {
  if (AUtilisateur != 0 && AUtilisateur == Superviseur()) return true;
  TypeIter<TypeProfilServeur> iter = FTableProfilServeur->FIndexParNom->FromStart();
  while (iter.Suivant()) {
    // A profile without an assignment for this user gives group 0, which has no article, and the
    // loop simply moves on to the next profile.
    const uint32_t groupe = NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, iter.Numero());
    const TArticleXi<TypeGroupeUtilisateurs>* article = FTableGroupeUtilisateurs->GetArticle(groupe);
    if (article && article->FContenu.Autorisations == TypeGenreAutorisation::GA_Admin) return true;
  }
  return false;
}

bool TXiAffectationUtilisateur::LUtilisateurEstAdministrateurDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil) {
  // The guest is refused before anything else, so even an assignment to an administration group
  // does not make the guest an administrator.
  if (AUtilisateur != 0 && AUtilisateur == Invite()) return false;
  if (AUtilisateur != 0 && AUtilisateur == Superviseur()) return true;
  TypeAffectationUtilisateur affectation;
  if (TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, affectation) == 0) return false;
  const TArticleXi<TypeGroupeUtilisateurs>* groupe =
      FTableGroupeUtilisateurs->GetArticle(affectation.NumeroGroupeUtilisateurs);
  return groupe && groupe->FContenu.Autorisations == TypeGenreAutorisation::GA_Admin;
}

bool TXiAffectationUtilisateur::LUtilisateurEstModifiantDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil) {
  if (AUtilisateur != 0 && AUtilisateur == Superviseur()) return true;
  TypeAffectationUtilisateur affectation;
  if (TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur, AProfil, affectation) == 0) return false;
  const TArticleXi<TypeGroupeUtilisateurs>* groupe =
      FTableGroupeUtilisateurs->GetArticle(affectation.NumeroGroupeUtilisateurs);
  // Any kind other than consultation counts, so administrators are modifiers too.
  return groupe && groupe->FContenu.Autorisations != TypeGenreAutorisation::GA_Consult;
}

bool TXiAffectationUtilisateur::LUtilisateurEstConnuDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil) {
  const TArticleXi<TypeUtilisateur>* utilisateur = FTableUtilisateur->GetArticle(AUtilisateur);
  if (!utilisateur || !FTableProfilServeur->GetArticle(AProfil)) return false;
  // The super-user is recognised by the kind in the record, so this holds even while the
  // supervisor's number is not remembered. Invite() needs no check against 0, because the user is
  // known to exist here.
  if (utilisateur->FContenu.GenreUtilisateur == GU_SuperUtilisateur || AUtilisateur == Invite()) return true;
  return NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, AProfil) != 0;
}

bool TXiAffectationUtilisateur::LUtilisateurEstAffecte(uint32_t AUtilisateur) {
  const TArticleXi<TypeUtilisateur>* utilisateur = FTableUtilisateur->GetArticle(AUtilisateur);
  if (!utilisateur) return false;
  if (utilisateur->FContenu.GenreUtilisateur == GU_SuperUtilisateur) return true;
  // The guest has no exemption here and needs a real assignment, unlike in the test of being known
  // to a profile.
  return !NumerosArticlesDUtilisateurNumero(AUtilisateur).empty();
}

void TXiAffectationUtilisateur::TraduireDepuis(TXiAffectationUtilisateur_Base& AAutre,
                                               TypeAffectationUtilisateur& AArticle) {
  // Article numbers differ between two bases, idents are what they share. If received user number
  // 3 has ident 17 and ident 17 is article 5 here, 3 becomes 5. An ident is only found once its
  // article exists here, so profiles, users and groups must be merged before the assignments.
  auto traduire = [](TXiClientServeur_* ASource, TXiClientServeur_* ACible, uint32_t ANumero) -> uint32_t {
    if (!ASource || !ACible || ANumero == 0) return 0;
    const uint32_t ident = ASource->NumeroEnIdent(ANumero);
    return ident != 0 ? ACible->IdentEnNumero(ident) : 0;
  };
  AArticle.NumeroProfilServeur =
      traduire(AAutre.FTableProfilServeur, FTableProfilServeur, AArticle.NumeroProfilServeur);
  AArticle.NumeroUtilisateur = traduire(AAutre.FTableUtilisateur, FTableUtilisateur, AArticle.NumeroUtilisateur);
  AArticle.NumeroGroupeUtilisateurs =
      traduire(AAutre.FTableGroupeUtilisateurs, FTableGroupeUtilisateurs, AArticle.NumeroGroupeUtilisateurs);
}

// ---- instantiation ---------------------------------------------------------------------------------

namespace {

// The rows of the users base's manifest (assemblage_utilisateurs.h).
void InstancierTables(TBaseXiUtilisateurs& ABase) {
  TAssemblagesBaseUtilisateurs::Enregistre().InstancierTables(ABase);
}

}  // namespace

// Only the function's address is registered; tables are created when a base is built and calls it.
void InstallerTablesUtilisateurs() { DefinirInstanciationTablesUtilisateurs(&InstancierTables); }

}  // namespace nv
