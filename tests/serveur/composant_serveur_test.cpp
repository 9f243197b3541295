// The server component: identification, authentication, login, admission and run-as, messages.
#include "serveur/composant_serveur.h"

#include <cstring>
#include <functional>
#include <random>

#include <zlib.h>

#include <gtest/gtest.h>

#include "core/support/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/support/transport_essai.h"
#include "net/transport/trames.h"
#include "serveur/support/serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Shared ground for the server tests: a component under test and three accounts, namely a
// superuser, a guest with an empty password and a standard user. GoogleTest builds a new fixture
// object for each test, so accounts, settings and hooks changed by one test never reach another.
class ComposantServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    // The numbers returned by Ajouter count from 1. Tests therefore reach an account's record at
    // index FSpr - 1, while a connection row shows the same user as 100 + FSpr.
    FSpr = E.FUtilisateurs.Ajouter("SPR", "maitre", GU_SuperUtilisateur);
    FInvite = E.FUtilisateurs.Ajouter("INVITE", "", GU_Invite);
    FDupont = E.FUtilisateurs.Ajouter("DUPONT", "secret", GU_Standard);
  }
  // The blacklist points of the address.
  uint32_t Points(const std::string& AIp = "10.0.0.5") {
    // ScoreIP answers through three output parameters and only the points are kept. They are
    // returned whether or not the address is listed, so a test can compare the score before and
    // after an act.
    bool enListe = false;
    uint32_t points = 0, entrees = 0;
    E->BlackListage().ScoreIP(DecomposerAdresseIP(AIp), enListe, points, entrees);
    return points;
  }
  TComposantEssai E;
  uint32_t FSpr = 0, FInvite = 0, FDupont = 0;
};

TEST_F(ComposantServeur, UnClientSIdentifieSAuthentifieEtSeLogue) {
  TClientEssai c;
  E.Connecter(c);
  // The account was added as "DUPONT", so this also shows that the login is matched without regard
  // to case.
  EXPECT_EQ(E.Identifier(c, "dupont", "secret"), LoginOk);
  // The challenge must have been read here, because the authentication that follows answers it.
  ASSERT_TRUE(c.ChallengeLu);
  EXPECT_EQ(E.Ligne(c.Ident).IdentUtilisateur, 100 + FDupont);
  EXPECT_EQ(E.Authentifier(c), LoginOk);
  ASSERT_EQ(c.CleSession.size(), TailleCleSession);
  // Successful authentication moves the formats of the connection's flow to encrypted frames under
  // the session key. A refused one leaves them on compressed frames, which other tests check.
  for (const TypeFormatFlux& f : E.Ligne(c.Ident).Flux->Infos.Format) EXPECT_EQ(f.Mode, ModeTrameCryptee);
  EXPECT_EQ(E.DemanderLogin(c, DemandeModif), (std::pair<uint8_t, uint8_t>{AutoriseModif, LoginOk}));
  EXPECT_EQ(E.Ligne(c.Ident).Statut, AutoriseModif);
}

// Every new connection is sent its idents before anything else. A direct one gets 0 and its own ident in
// the clear (it has no key yet), its idents growing by one; a client behind a relay gets its ident at
// the relay and its ident here, on the relay's socket under the relay's key, the client's ident in the
// header. The component tells that the connection is ready only after that order; a direct row takes
// the component's server profile, a relayed row its relay's.
TEST_F(ComposantServeur, UneNouvelleConnexionRecoitDAbordSesIdents) {
  // Set before the first connection, since the rows take this profile as they are created. The
  // value 7 is looked for again in all three cases.
  E->FIdentProfilServeur = 7;
  TClientEssai* courant = nullptr;
  std::vector<std::pair<int32_t, int32_t>> prets;
  std::vector<uint32_t> envoyesAvantPret;
  // Runs at the moment the component declares a connection ready and notes what the socket had
  // been sent by then. Starting at courant->Lu leaves out bytes the client has already read, so
  // earlier traffic of the relay is not counted.
  E->FSurCommunicationPrete = [&](int32_t AIdentLocal, int32_t AIdent) {
    prets.emplace_back(AIdentLocal, AIdent);
    envoyesAvantPret = Codes(OrdresEmis(courant->Socket.FEnvoye.substr(courant->Lu), courant->CleSession));
  };
  TClientEssai d1("10.0.0.30"), d2("10.0.0.31"), relais("10.0.0.32");
  // The relay logs in as the guest, and FConnexionSansMotDePasse is not set here, so the guest
  // needs a real password. It is the same "cle" the relay presents below.
  E.FUtilisateurs.FUtilisateurs[FInvite - 1].Donnees.MotDePasse = MotDePasseCrypteDe("cle");
  E.FUtilisateurs.FUtilisateurs[FSpr - 1].Donnees.AdminPotentiel = true;
  // Read before anything connects, because the expected idents are counted from it: the two direct
  // clients take premier and premier + 1, the relay itself premier + 2, and the client behind it
  // premier + 3. The cases therefore depend on running in the order listed.
  const int32_t premier = E->Tcp().ProchainIdent();
  struct Cas {
    const char* Quoi;
    TClientEssai* Socket;  // the socket the order goes to
    int32_t IdentLocal, Ident;
    uint8_t Mode;
    int32_t Parent;
    std::function<void()> Connecter;
  };
  // Connects the socket directly instead of through E.Connecter, which consumes the ident order.
  // Here that order must stay unread so that E.Recus can return it. FServeur is set first so the
  // socket is attached to its server when the connection is announced.
  const auto direct = [&](TClientEssai& C) {
    return [&] {
      C.Socket.FServeur = &E->Tcp();
      E->Tcp().ConnexionSocket(&C.Socket);
    };
  };
  const Cas cas[] = {
      {"direct", &d1, 0, premier, ModeTrameCompressee, premier, direct(d1)},
      {"the next direct one", &d2, 0, premier + 1, ModeTrameCompressee, premier + 1, direct(d2)},
      {"relayed", &relais, 77, premier + 3, ModeTrameCryptee, premier + 2,
       [&] {
         // The relay's own connection and login happen inside the case, and their answers are
         // consumed on the way. Only the order for local ident 77 is left to read. A failed ASSERT
         // in this lambda leaves the lambda, not the test, so the later checks would still run.
         relais.MotDePasse = "cle";
         E.Connecter(relais, GP_Relais);
         ASSERT_EQ(E.LoguerCommeInvite(relais, "SPR", "maitre").second, LoginOk);
         E.Envoyer(relais, CM_DEMANDER_IDENT_CONNEXION, Entier(77));
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    // Must precede Connecter, because the ready hook dereferences courant while the connection is
    // being made.
    courant = c.Socket;
    c.Connecter();
    const std::vector<TOrdreEmis> recus = E.Recus(*c.Socket);
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].Code, CM_ENVOYER_IDENT_CONNEXION);
    EXPECT_EQ(recus[0].Mode, c.Mode);
    EXPECT_EQ(recus[0].Ident, c.Ident);
    EXPECT_EQ(recus[0].Genre, GE_Unique);
    // Two 4-byte integers, the local ident then the server's. The relayed client gets 77 followed
    // by premier + 3, and a direct one gets 0 followed by its own ident.
    EXPECT_EQ(Hex(recus[0].Donnees), Hex(Entier(c.IdentLocal) + Entier(c.Ident)));
    // The relayed case makes the hook fire twice, first for the relay's own connection and then
    // for the client behind it, so only the last entry belongs to the case.
    EXPECT_EQ(prets.back(), std::make_pair(c.IdentLocal, c.Ident));
    EXPECT_EQ(envoyesAvantPret, std::vector<uint32_t>{CM_ENVOYER_IDENT_CONNEXION});
    // A direct row is its own parent, while the relayed row points to the relay, premier + 2.
    EXPECT_EQ(E.Ligne(c.Ident).IdentConnexionParent, c.Parent);
    EXPECT_EQ(E.Ligne(c.Ident).IdentProfilServeur, 7u);
  }
}

// What the users database's services ask of the component: through IServeur, the address of a connected
// client by its connection, the profile a connection loaded, no call's connection outside a call.
TEST_F(ComposantServeur, RepondAuxServicesDeLaBaseDesUtilisateurs) {
  TClientEssai c("10.1.2.3", 6001);
  E.Connecter(c);
  // The component is first reduced to a plain IServeur, so Supports has to find the wider
  // interface by asking for it, as a service holding only IServeur would.
  IPtr<IServeurClientsConnectes> serveur =
      Supports<IServeurClientsConnectes>(static_cast<IServeur*>(static_cast<IServeurClientsConnectes*>(&*E)));
  ASSERT_NE(serveur, nullptr);
  EXPECT_EQ(serveur->ConnexionDeLAppel(), 0);
  TypeAdresseSocketIPv4 adresse{};
  ASSERT_TRUE(serveur->GetInfosClientConnecte(c.Ident, adresse));
  EXPECT_EQ(adresse.Famille, E.Ligne(c.Ident).Adresse.Famille);
  EXPECT_EQ(adresse.Port, E.Ligne(c.Ident).Adresse.Port);
  EXPECT_EQ(adresse.Adresse, E.Ligne(c.Ident).Adresse.Adresse);
  EXPECT_EQ(adresse.Adresse, 10u | 1u << 8 | 2u << 16 | 3u << 24);
  // Zero, a negative number and an ident beyond those given out must all report failure rather
  // than fill in an address.
  for (int32_t inconnue : {0, -1, c.Ident + 100}) EXPECT_FALSE(serveur->GetInfosClientConnecte(inconnue, adresse));
  serveur->SetIdentProfilServeurDeClientConnecte(c.Ident, 7);
  EXPECT_EQ(E.Ligne(c.Ident).IdentProfilServeur, 7u);
  serveur->SetIdentProfilServeurDeClientConnecte(c.Ident + 100, 8);  // nobody: nothing happens
}

// Two accounts now share the login DUPONT with different passwords. Although "secret" fits the
// first one, the server does not choose between them: the client hears the same answer as for an
// unknown login, no user is attached to the row and the failure counter goes to 1.
TEST_F(ComposantServeur, UnDefiAmbiguEstRefuseCommeInconnuEtCompte) {
  E.FUtilisateurs.Ajouter("DUPONT", "autre", GU_Standard);
  TClientEssai c;
  E.Connecter(c);
  EXPECT_EQ(E.Identifier(c, "DUPONT", "secret"), LoginInconnu);
  EXPECT_EQ(E.Ligne(c.Ident).NbEchecsConnexionConsecutifs, 1u);
  EXPECT_EQ(E.Ligne(c.Ident).IdentUtilisateur, 0u);
}

// After ten consecutive failures the connection's identifications are no longer examined. The
// eleventh carries a valid login and password, yet it gets LoginInconnu and no challenge, and the
// counter stays at 10 instead of being reset or raised.
TEST_F(ComposantServeur, LaOnziemeIdentificationNEstPasEssayee) {
  TClientEssai c;
  E.Connecter(c);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(E.Identifier(c, "INCONNU", "x"), LoginInconnu);
  EXPECT_EQ(E.Ligne(c.Ident).NbEchecsConnexionConsecutifs, 10u);
  EXPECT_EQ(E.Identifier(c, "DUPONT", "secret"), LoginInconnu);
  EXPECT_FALSE(c.ChallengeLu);
  EXPECT_EQ(E.Ligne(c.Ident).NbEchecsConnexionConsecutifs, 10u);
}

// Which accounts may identify depends on the kind of peer. DUPONT, without administrator rights,
// passes as a client or web service but not as a controller or an unknown kind, and the guest
// alone never passes as a client.
TEST_F(ComposantServeur, CandidatsSelonLeGenreDuClient) {
  // DUPONT must not count as a possible administrator, or the case of a server peer working for
  // DUPONT would no longer test a refusal.
  E.FUtilisateurs.FUtilisateurs[FDupont - 1].Donnees.AdminPotentiel = false;
  const uint32_t admin = E.FUtilisateurs.Ajouter("ADMIN", "cle", GU_Standard, true);
  struct Cas {
    TypeGenreProcess Genre;
    std::string Premier, Second;
    uint8_t Resultat;
    uint32_t IdentUtilisateur;
  };
  const Cas cas[] = {
      {GP_Client, "DUPONT", "", LoginOk, 100 + FDupont},
      {GP_ServiceWeb, "DUPONT", "", LoginOk, 100 + FDupont},
      {GP_Controleur, "DUPONT", "", LoginInconnu, 0},
      {GP_Inconnu, "DUPONT", "", LoginInconnu, 0},
      // A server peer identifies as the guest working for an administrator, never for another user.
      {GP_Serveur, "INVITE", "ADMIN", LoginOk, 100 + admin},
      {GP_Serveur, "INVITE", "DUPONT", LoginInconnu, 0},
      {GP_Client, "INVITE", "", LoginInconnu, 0},
  };
  // Each case has its own connection, because the failure counter belongs to the row and would
  // otherwise carry over from one refusal to the next.
  for (const Cas& x : cas) {
    TClientEssai c;
    E.Connecter(c, x.Genre);
    EXPECT_EQ(E.IdentifierAvec(c, E.ChallengeChiffre(c, x.Premier, x.Second)), x.Resultat)
        << int(x.Genre) << " " << x.Premier << " " << x.Second;
    // For a server peer the row holds the administrator it works for, 100 + admin, not the guest
    // whose login came first. A refusal leaves 0.
    EXPECT_EQ(E.Ligne(c.Ident).IdentUtilisateur, x.IdentUtilisateur) << int(x.Genre) << " " << x.Premier;
  }
}

TEST_F(ComposantServeur, UnCompteIntegreSansMotDePasseNeSIdentifiePasADistanceSansLeReglage) {
  // The record is cleared before the empty string is encrypted into it, so nothing of "maitre" can
  // remain in the stored form.
  E.FUtilisateurs.FUtilisateurs[FSpr - 1].Donnees.MotDePasse = TypeMotDePasseCrypte{};
  ChaineVersMotDePasseCrypte(E.FUtilisateurs.FUtilisateurs[FSpr - 1].Donnees.MotDePasse, "");
  TClientEssai refuse;
  E.Connecter(refuse);
  EXPECT_EQ(E.Identifier(refuse, "SPR", ""), LoginInconnu);
  // The setting is changed on the live component and takes effect at the next identification; no
  // restart is involved.
  E->FConnexionSansMotDePasse = true;
  TClientEssai admis("10.0.0.6");
  E.Connecter(admis);
  EXPECT_EQ(E.Identifier(admis, "SPR", ""), LoginOk);
}

// The supervisor logs in as a client, the guest only as a relay working for the supervisor: each with
// an empty password only under the setting; a password lets it in without the setting.
TEST_F(ComposantServeur, LesComptesIntegresSansMotDePasseSelonLeReglage) {
  struct Cas {
    std::string MotDePasseSpr, MotDePasseInvite;
    bool Reglage;
    uint8_t Client, Relais;
  };
  // A relay needs both accounts to be admissible. With "maitre" and an empty guest password it is
  // refused without the setting while the client passes, and with an empty supervisor password and
  // "cle" it is refused although the guest has a password.
  const Cas cas[] = {
      {"", "", false, LoginInconnu, LoginInconnu},  {"", "", true, LoginOk, LoginOk},
      {"maitre", "", false, LoginOk, LoginInconnu}, {"maitre", "", true, LoginOk, LoginOk},
      {"maitre", "cle", false, LoginOk, LoginOk},   {"", "cle", false, LoginInconnu, LoginInconnu},
  };
  int adresse = 10;
  for (const Cas& x : cas) {
    E.FUtilisateurs.FUtilisateurs[FSpr - 1].Donnees.MotDePasse = MotDePasseCrypteDe(x.MotDePasseSpr);
    E.FUtilisateurs.FUtilisateurs[FInvite - 1].Donnees.MotDePasse = MotDePasseCrypteDe(x.MotDePasseInvite);
    E->FConnexionSansMotDePasse = x.Reglage;
    const std::string trace = "SPR '" + x.MotDePasseSpr + "' INVITE '" + x.MotDePasseInvite + "' " +
                              (x.Reglage ? "avec" : "sans") + " le réglage";
    TClientEssai client("10.0.1." + std::to_string(adresse++));
    E.Connecter(client);
    EXPECT_EQ(E.Identifier(client, "SPR", x.MotDePasseSpr), x.Client) << trace;
    TClientEssai relais("10.0.1." + std::to_string(adresse++));
    E.Connecter(relais, GP_Relais);
    EXPECT_EQ(E.IdentifierAvec(relais, E.ChallengeChiffre(relais, "INVITE", "SPR")), x.Relais) << trace;
    // Unlike a server peer, a relay is recorded as the guest itself, 100 + FInvite, even though it
    // names SPR as the user it works for.
    EXPECT_EQ(E.Ligne(relais.Ident).IdentUtilisateur, x.Relais == LoginOk ? 100 + FInvite : 0) << trace;
  }
}

// A decrypted block of the wrong length is treated as an infraction and not as a failed login: the
// client gets no answer at all, its address takes 500 points and the flow is not switched to
// encryption.
TEST_F(ComposantServeur, UneAuthentificationDe47OctetsNAPasDeReponseEtEstUneInfraction) {
  TClientEssai c;
  E.Connecter(c);
  ASSERT_EQ(E.Identifier(c, "DUPONT", "secret"), LoginOk);
  // The score is read after the identification, so the later difference of 500 is due to the bad
  // block alone.
  const uint32_t avant = Points();
  UniqueObjet<TClassCryptageClientServeur> chiffre(Creer<TClassCryptageClientServeur>());
  chiffre->SetGenreCryptage(Genre_Cryptage_AES);
  chiffre->SetAction(Action_Cryptage);
  // The block is encrypted under the key made from DUPONT's own login and password, which leaves
  // its 47-byte length as the thing under test.
  chiffre->SetClef(ConstruireCleCryptage("DUPONT", "secret", "", ""));
  std::string bloc;
  ASSERT_TRUE(chiffre->Crypter(std::string(47, 'x'), bloc));
  E.Envoyer(c, CM_DEMANDER_AUTHENTIFICATION, bloc);
  EXPECT_TRUE(E.Recus(c).empty());
  EXPECT_EQ(Points(), avant + 500);
  for (const TypeFormatFlux& f : E.Ligne(c.Ident).Flux->Infos.Format) EXPECT_EQ(f.Mode, ModeTrameCompressee);
}

// Two refusals that end in the same MotDePasseIncorrect: a client whose identification failed, and
// an identified client whose answer to the challenge is wrong. Neither may lead to an encrypted
// flow.
TEST_F(ComposantServeur, UneAuthentificationSansIdentificationOuAvecUneMauvaisePreuveEstRefusee) {
  TClientEssai sansIdentite;
  E.Connecter(sansIdentite);
  // Not identified: the key of empty identities is known to anyone, so it opens nothing.
  EXPECT_EQ(E.Identifier(sansIdentite, "INCONNU", ""), LoginInconnu);
  // With the login emptied, the client derives its key from empty identities, matching a row to
  // which no user is attached.
  sansIdentite.Login.clear();
  EXPECT_EQ(E.Authentifier(sansIdentite), MotDePasseIncorrect);

  TClientEssai mauvaisePreuve("10.0.0.7");
  E.Connecter(mauvaisePreuve);
  ASSERT_EQ(E.Identifier(mauvaisePreuve, "DUPONT", "secret"), LoginOk);
  // Flipping a single bit of the challenge spoils the proof while login and password stay correct,
  // so the refusal can only come from comparing the proof.
  mauvaisePreuve.ChallengeServeur[0] ^= 1;
  EXPECT_EQ(E.Authentifier(mauvaisePreuve), MotDePasseIncorrect);
  // One failure, from the authentication; the successful identification before it added nothing.
  EXPECT_EQ(E.Ligne(mauvaisePreuve.Ident).NbEchecsConnexionConsecutifs, 1u);
  for (const TypeFormatFlux& f : E.Ligne(mauvaisePreuve.Ident).Flux->Infos.Format)
    EXPECT_EQ(f.Mode, ModeTrameCompressee);
}

// Status asked x group kind x kind of peer x profile 0 or not x authenticated or not.
TEST_F(ComposantServeur, TableDesLogins) {
  constexpr uint32_t Profil = 7;
  // Groups are held as plain int in the table because -1 has to stand for "no group", which the
  // enumeration does not offer here.
  constexpr auto G = [](TypeGenreAutorisation AGenre) { return static_cast<int>(AGenre); };
  struct Cas {
    const char* Nom;
    uint8_t Demande;
    int Groupe;  // -1: no group for the profile
    TypeGenreProcess Genre;
    uint32_t Profil;
    bool Authentifie;
    uint8_t Statut;
    uint8_t Resultat;
  };
  // Profile 0 needs no group, so a modification is granted there at once. With profile 7 the group
  // decides: a consultation group refuses DemandeModif, yet DemandeAutomatique falls back to
  // AutoriseConsult, and an administration group asking for consultation gets consultation and no
  // more. The unauthenticated case uses profile 0, where the same request otherwise succeeds, so
  // the missing authentication alone explains its refusal.
  const Cas cas[] = {
      {"modif, profil 0", DemandeModif, -1, GP_Client, 0, true, AutoriseModif, LoginOk},
      {"automatique, profil 0", DemandeAutomatique, -1, GP_Client, 0, true, AutoriseModif, LoginOk},
      {"statut accorde demande", AutoriseConsult, G(TypeGenreAutorisation::GA_Modif), GP_Client, Profil, true,
       NonAutorise, UtilisateurDejaLogue},
      {"statut hors liste", 42, G(TypeGenreAutorisation::GA_Modif), GP_Client, Profil, true, NonAutorise,
       UtilisateurDejaLogue},
      {"sans authentification", DemandeModif, G(TypeGenreAutorisation::GA_Modif), GP_Client, 0, false, NonAutorise,
       ConnexionRefusee},
      {"modif, groupe modif", DemandeModif, G(TypeGenreAutorisation::GA_Modif), GP_Client, Profil, true, AutoriseModif,
       LoginOk},
      {"modif, groupe admin", DemandeModif, G(TypeGenreAutorisation::GA_Admin), GP_Client, Profil, true, AutoriseModif,
       LoginOk},
      {"modif, sans groupe", DemandeModif, -1, GP_Client, Profil, true, NonAutorise, GroupeInconnu},
      {"modif, groupe consult", DemandeModif, G(TypeGenreAutorisation::GA_Consult), GP_Client, Profil, true,
       NonAutorise, MotDePasseIncorrect},
      // The web service keeps the refusal of a consultation group.
      {"modif web, groupe consult", DemandeModif, G(TypeGenreAutorisation::GA_Consult), GP_ServiceWeb, Profil, true,
       NonAutorise, MotDePasseIncorrect},
      {"auto, groupe consult", DemandeAutomatique, G(TypeGenreAutorisation::GA_Consult), GP_Client, Profil, true,
       AutoriseConsult, LoginOk},
      {"consult, groupe consult", DemandeConsult, G(TypeGenreAutorisation::GA_Consult), GP_Client, Profil, true,
       AutoriseConsult, LoginOk},
      {"consult, groupe admin", DemandeConsult, G(TypeGenreAutorisation::GA_Admin), GP_Client, Profil, true,
       AutoriseConsult, LoginOk},
      {"restreinte sans controle", DemandeModifRestreinte, G(TypeGenreAutorisation::GA_ModifRestreinte), GP_Client,
       Profil, true, NonAutorise, ConnexionRefusee},
      {"modif, groupe restreint", DemandeModif, G(TypeGenreAutorisation::GA_ModifRestreinte), GP_Client, Profil, true,
       NonAutorise, ConnexionRefusee},
  };
  for (const Cas& x : cas) {
    // The account outlives the cases, so its groups are cleared each time; otherwise a group set
    // by an earlier case would still answer for profile 7.
    auto& groupes = E.FUtilisateurs.FUtilisateurs[FDupont - 1].Groupes;
    groupes.clear();
    // The group is entered before the login is asked for, since that request is what consults it.
    // The -1 cases leave the map empty and expect GroupeInconnu when the profile is 7.
    if (x.Groupe >= 0) groupes[Profil] = static_cast<TypeGenreAutorisation>(x.Groupe);
    TClientEssai c;
    E.Connecter(c, x.Genre);
    ASSERT_EQ(E.Identifier(c, "DUPONT", "secret"), LoginOk) << x.Nom;
    // Skipping this step leaves the client identified but not authenticated, which is the state
    // the "sans authentification" case needs.
    if (x.Authentifie) {
      ASSERT_EQ(E.Authentifier(c), LoginOk) << x.Nom;
    }
    EXPECT_EQ(E.DemanderLogin(c, x.Demande, x.Profil), (std::pair<uint8_t, uint8_t>{x.Statut, x.Resultat})) << x.Nom;
    const TypeClient ligne = E.Ligne(c.Ident);
    EXPECT_EQ(ligne.Statut, x.Statut) << x.Nom;
    // Tells the cases apart by the order of the status codes: a row left with a status at or above
    // DemandeModif must no longer carry a login.
    if (x.Statut >= DemandeModif) {
      EXPECT_EQ(LoginCrypteVersChaine(ligne.Login), "") << x.Nom;
    }
  }
}

// A refused login must not leave enough behind for the next request to succeed. The second request
// is one that an authenticated DUPONT would normally be granted with profile 0.
TEST_F(ComposantServeur, UnLoginRefuseNeDevientPasUnAccordAuLoginSuivant) {
  TClientEssai c;
  E.Connecter(c);
  ASSERT_EQ(E.Identifier(c, "DUPONT", "secret"), LoginOk);
  ASSERT_EQ(E.Authentifier(c), LoginOk);
  // AutoriseModif is a status the server grants, not one a client may ask for, so even an
  // authenticated user is turned down when sending it.
  EXPECT_EQ(E.DemanderLogin(c, AutoriseModif), (std::pair<uint8_t, uint8_t>{NonAutorise, UtilisateurDejaLogue}));
  // The refused login cleared the login: with profile 0 nobody is found, and nothing is granted.
  EXPECT_EQ(E.DemanderLogin(c, DemandeModif, 0), (std::pair<uint8_t, uint8_t>{NonAutorise, LoginInconnu}));
}

// Identification and authentication succeed for the guest working for ADMIN, but asking for
// modification rights is still refused. Passing the first two steps does not decide the third.
TEST_F(ComposantServeur, LInviteNObtientQueLeStatutInvite) {
  TClientEssai c;
  E.Connecter(c, GP_Serveur);
  const uint32_t admin = E.FUtilisateurs.Ajouter("ADMIN", "cle", GU_Standard, true);
  (void)admin;
  // Both logins and the administrator's password must be set before Authentifier, which builds the
  // proof from what the client object holds. The guest's own password stays empty, as in its
  // account.
  c.Login = "INVITE";
  c.LoginEtendu = "ADMIN";
  c.MotDePasseEtendu = "cle";
  ASSERT_EQ(E.IdentifierAvec(c, E.ChallengeChiffre(c, "INVITE", "ADMIN")), LoginOk);
  ASSERT_EQ(E.Authentifier(c), LoginOk);
  EXPECT_EQ(E.DemanderLogin(c, DemandeModif), (std::pair<uint8_t, uint8_t>{NonAutorise, MotDePasseIncorrect}));
}

// Cancelling undoes all that the login built up: the status, the user and the encryption. The flow
// returns to compressed frames, so the connection is again in the state of one that has not
// authenticated.
TEST_F(ComposantServeur, AnnulerLeLoginEfface) {
  TClientEssai c;
  E.Connecter(c);
  c.Login = "DUPONT";
  c.MotDePasse = "secret";
  // Loguer carries the client through identification, authentication and the login request in one
  // call, using the login and password just set.
  ASSERT_EQ(E.Loguer(c, DemandeModif), (std::pair<uint8_t, uint8_t>{AutoriseModif, LoginOk}));
  E.Envoyer(c, CM_ANNULER_LOGIN, "");
  const TypeClient ligne = E.Ligne(c.Ident);
  EXPECT_EQ(ligne.Statut, NonAutorise);
  EXPECT_EQ(ligne.IdentUtilisateur, 0u);
  for (const TypeFormatFlux& f : ligne.Flux->Infos.Format) EXPECT_EQ(f.Mode, ModeTrameCompressee);
}

// A message is addressed to a user, not to a connection, so the three connections of DUPONT must
// each receive one copy. The sender must be logged in: the same bytes sent by nonLogue reach
// nobody.
TEST_F(ComposantServeur, UnMessageAtteintLesConnexionsDuDestinataireSaufLEmetteur) {
  TClientEssai d1("10.0.0.5"), d2("10.0.0.6"), d3("10.0.0.7"), emetteur("10.0.0.8"), nonLogue("10.0.0.9");
  for (TClientEssai* c : {&d1, &d2, &d3}) {
    E.Connecter(*c);
    c->Login = "DUPONT";
    c->MotDePasse = "secret";
    ASSERT_EQ(E.Loguer(*c, DemandeModif).first, AutoriseModif);
  }
  E.Connecter(emetteur);
  emetteur.Login = "SPR";
  emetteur.MotDePasse = "maitre";
  ASSERT_EQ(E.Loguer(emetteur, DemandeModif).first, AutoriseModif);
  E.Connecter(nonLogue);

  TypeMessageStr m{};
  m.Emetteur = 999;  // a lie: the server names the real sender
  ChaineVersLoginCrypte(m.UtilisateurDest, "DUPONT");
  m.Msg = "Bonjour";
  // The order's data is the memory image of the structure, so a reader must find exactly
  // sizeof(TypeMessageStr) bytes before copying it back.
  const std::string donnees(reinterpret_cast<const char*>(&m), sizeof m);
  E.Envoyer(nonLogue, CM_ENVOYER_MESSAGE, donnees);
  // Checked before the valid message is sent, otherwise a copy from the connection that is not
  // logged in could be mistaken for the real one.
  for (TClientEssai* c : {&d1, &d2, &d3}) EXPECT_TRUE(E.Recus(*c).empty());

  E.Envoyer(emetteur, CM_ENVOYER_MESSAGE, donnees);
  for (TClientEssai* c : {&d1, &d2, &d3}) {
    const std::vector<TOrdreEmis> recus = E.Recus(*c);
    ASSERT_EQ(recus.size(), 1u);
    ASSERT_EQ(recus[0].Code, CM_ENVOYER_MESSAGE);
    TypeMessageStr lu;
    ASSERT_EQ(recus[0].Donnees.size(), sizeof lu);
    std::memcpy(&lu, recus[0].Donnees.data(), sizeof lu);
    // The 999 written by the client has been replaced by the connection's own ident, and the
    // sender's login, left empty in the message, has been filled in from the row.
    EXPECT_EQ(lu.Emetteur, emetteur.Ident);
    EXPECT_EQ(LoginCrypteVersChaine(lu.UtilisateurEmet), "SPR");
    EXPECT_EQ(lu.Msg.AnsiVersChaine(), "Bonjour");
  }
  EXPECT_TRUE(E.Recus(emetteur).empty());
}

// Behind a relay: a relayed sender's message reaches the other connections of the user, those behind the
// same relay too, and never comes back to the sender.
TEST_F(ComposantServeur, UnMessageDUnClientRelayeAtteintLesAutresConnexionsSaufLuiMeme) {
  // A relay identifies as the guest working for the supervisor (the guest has a password of its own).
  TClientEssai relais("10.0.0.20"), direct("10.0.0.21");
  // Both account changes come before the relay logs in: the guest's password must match the one
  // the relay presents, and SPR is made a possible administrator.
  E.FUtilisateurs.FUtilisateurs[FInvite - 1].Donnees.MotDePasse = MotDePasseCrypteDe("cle");
  relais.MotDePasse = "cle";
  E.Connecter(relais, GP_Relais);
  E.FUtilisateurs.FUtilisateurs[FSpr - 1].Donnees.AdminPotentiel = true;
  ASSERT_EQ(E.LoguerCommeInvite(relais, "SPR", "maitre").second, LoginOk);
  E.Connecter(direct);
  direct.Login = "DUPONT";
  direct.MotDePasse = "secret";
  ASSERT_EQ(E.Loguer(direct, DemandeModif).first, AutoriseModif);
  // Two clients behind the relay, both logged in as DUPONT (their rows set as their login leaves them).
  std::vector<int32_t> relayes;
  // The relay asks for an ident on behalf of its clients 77 and 78. Each request creates a row
  // whose parent is the relay's connection.
  for (int32_t local : {77, 78}) {
    E.Envoyer(relais, CM_DEMANDER_IDENT_CONNEXION, std::string(reinterpret_cast<const char*>(&local), 4));
    // Idents grow by one, so the one just given out is the next ident minus 1. This holds because
    // nothing else connects between the request and this line.
    const int32_t ident = E->Tcp().ProchainIdent() - 1;
    ASSERT_TRUE(E->Tcp().TrouverClientConnecte(ident));
    // Refers to the row that TrouverClientConnecte has just made current. The edits below go with
    // the ModifierArticleCourant call that follows them, so no other search may come in between.
    TypeClient& ligne = E->Tcp().GetPointeurClientConnecte();
    ASSERT_EQ(ligne.IdentConnexionParent, relais.Ident);
    ChaineVersLoginCrypte(ligne.Login, "DUPONT");
    ligne.IdentUtilisateur = 100 + FDupont;
    ligne.Statut = AutoriseModif;
    E->Tcp().ClientsConnectes()->ModifierArticleCourant();
    relayes.push_back(ident);
  }
  // Empties what the relay has received so far, the two ident orders included, before the message
  // is sent.
  E.Recus(relais);

  TypeMessageStr m{};
  ChaineVersLoginCrypte(m.UtilisateurDest, "DUPONT");
  m.Msg = "Salle 12 libre";
  const std::string donnees(reinterpret_cast<const char*>(&m), sizeof m);
  // The frame is built by hand so that its header can carry relayes[0] as the sender while it
  // travels on the relay's socket. The order is compressed first and then encrypted under the
  // relay's session key, the only key this socket has.
  relais.Socket.FEntrant.append(
      TrameCryptee(TrameCompressee(ChargeOrdre(CM_ENVOYER_MESSAGE, relayes[0], 0, donnees)), relais.CleSession));
  E->Tcp().LectureSocket(&relais.Socket);

  // The relay's socket carries traffic for all its clients, so the recipient is told by the ident
  // in the order's header. Only the second client may appear: the first is the sender, though it
  // is also logged in as DUPONT.
  std::vector<int32_t> atteints;
  for (const TOrdreEmis& o : E.Recus(relais))
    if (o.Code == CM_ENVOYER_MESSAGE) atteints.push_back(o.Ident);
  EXPECT_EQ(atteints, std::vector<int32_t>{relayes[1]});
  const std::vector<TOrdreEmis> recus = E.Recus(direct);
  ASSERT_EQ(recus.size(), 1u);
  ASSERT_EQ(recus[0].Code, CM_ENVOYER_MESSAGE);
  TypeMessageStr lu;
  ASSERT_EQ(recus[0].Donnees.size(), sizeof lu);
  std::memcpy(&lu, recus[0].Donnees.data(), sizeof lu);
  EXPECT_EQ(lu.Emetteur, relayes[0]);
  EXPECT_EQ(LoginCrypteVersChaine(lu.UtilisateurEmet), "DUPONT");
}

// Exclusive mode needs modification rights and has one holder at a time. A consultation client is
// refused, the first modifying client gets it, and a second one can neither take it nor end it for
// the holder.
TEST_F(ComposantServeur, LeModeExclusifVaAuPremierEtNeSeQuittePasParUnAutre) {
  TClientEssai a("10.0.0.5"), b("10.0.0.6"), consultation("10.0.0.7");
  for (TClientEssai* c : {&a, &b, &consultation}) {
    E.Connecter(*c);
    c->Login = "DUPONT";
    c->MotDePasse = "secret";
  }
  ASSERT_EQ(E.Loguer(a, DemandeModif).first, AutoriseModif);
  ASSERT_EQ(E.Loguer(b, DemandeModif).first, AutoriseModif);
  // Added after a and b have logged in, and only for profile 7, so it limits the third connection
  // although all three belong to the same user.
  E.FUtilisateurs.FUtilisateurs[FDupont - 1].Groupes[7] = TypeGenreAutorisation::GA_Consult;
  ASSERT_EQ(E.Loguer(consultation, DemandeAutomatique, 7).first, AutoriseConsult);
  // Returns the one-byte answer to the given order, 1 for granted and 0 for refused, or -1 when no
  // such answer came. It reads everything received so far, so an answer can be fetched only once.
  auto reponse = [&](TClientEssai& C, uint32_t ACode) {
    for (const TOrdreEmis& o : E.Recus(C))
      if (o.Code == ACode && o.Donnees.size() == 1) return static_cast<int>(o.Donnees[0]);
    return -1;
  };
  E.Envoyer(consultation, CM_DEMANDER_MODE_EXCLUSIF, std::string(1, '\x02'));
  EXPECT_EQ(reponse(consultation, CM_REPONDRE_MODE_EXCLUSIF), 0);
  E.Envoyer(a, CM_DEMANDER_MODE_EXCLUSIF, std::string(1, '\x02'));
  EXPECT_EQ(reponse(a, CM_REPONDRE_MODE_EXCLUSIF), 1);
  E.Envoyer(b, CM_DEMANDER_MODE_EXCLUSIF, std::string(1, '\x02'));
  EXPECT_EQ(reponse(b, CM_REPONDRE_MODE_EXCLUSIF), 0);
  // The length 2 is given explicitly, because a string built from the literal alone would stop at
  // the zero byte and send one byte.
  E.Envoyer(b, CM_QUITTER_MODE_EXCLUSIF, std::string("\x01\x00", 2));
  EXPECT_EQ(reponse(b, CM_REPONDRE_QUITTER_MODE_EXCLUSIF), 0);
  // The refused request to leave, sent by b, must not have released the mode held by a.
  EXPECT_TRUE(E.Ligne(a.Ident).ModeExclusif);
  // The holder leaves with valid changes: every other connection is locked, the holder is not.
  E.Envoyer(a, CM_QUITTER_MODE_EXCLUSIF, std::string("\x01\x00", 2));
  EXPECT_EQ(reponse(a, CM_REPONDRE_QUITTER_MODE_EXCLUSIF), 1);
  EXPECT_FALSE(E.Ligne(a.Ident).ModeExclusif);
  EXPECT_FALSE(E.Ligne(a.Ident).ModeExclusifVerrouille);
  EXPECT_TRUE(E.Ligne(b.Ident).ModeExclusifVerrouille);
}

// Follows a download from end to end: request, announced size, pieces fetched by position, then an
// acknowledgement that closes it. The client sets the pace, as the server sends a piece only when
// asked for one.
TEST_F(ComposantServeur, UneBaseDe150KoPartEnTroisPiecesDemandeesParLeClient) {
  std::string base(150 * 1024, '\0');
  // Random bytes barely compress, so the 153600 bytes stay above two full pieces of 65536 and
  // below three once compressed. The fixed seed makes the content the same on every run.
  std::mt19937 aleatoire(7);
  for (char& o : base) o = static_cast<char>(aleatoire());
  std::vector<std::string> contextes;
  // Supplies the content to send and records the login it is asked for. Only the base is accepted,
  // by returning true for StreamBase.
  E->FSurPreparerStream = [&](TypeGenreStream AGenre, const TypeContexteRequete& AContexte, std::string& AContenu) {
    contextes.push_back(LoginCrypteVersChaine(AContexte.Login));
    AContenu = base;
    return AGenre == StreamBase;
  };
  TClientEssai nonLogue("10.0.0.9"), c;
  E.Connecter(nonLogue);
  E.Envoyer(nonLogue, CM_DEMANDER_STREAM, std::string(1, '\0'));
  EXPECT_EQ(Codes(E.Recus(nonLogue)), (std::vector<uint32_t>{CM_STREAM_REFUSE}));
  E.Connecter(c);
  c.Login = "DUPONT";
  c.MotDePasse = "secret";
  ASSERT_EQ(E.Loguer(c, DemandeModif).first, AutoriseModif);
  E.Envoyer(c, CM_DEMANDER_STREAM, std::string(1, '\0'));
  std::vector<TOrdreEmis> recus = E.Recus(c);
  ASSERT_EQ(Codes(recus), (std::vector<uint32_t>{CM_STREAM_PRET}));
  TypeInfosStream pret;
  ASSERT_EQ(recus[0].Donnees.size(), sizeof pret);
  std::memcpy(&pret, recus[0].Donnees.data(), sizeof pret);
  // TailleStream is the compressed size, the one piece positions refer to. Between 131072 and
  // 196608 it takes exactly three requests, at 0, 65536 and 131072, the last piece being shorter.
  ASSERT_GT(pret.TailleStream, 131072);
  ASSERT_LT(pret.TailleStream, 3 * 65536);
  // A single entry shows that the content was prepared once, for DUPONT; the refused request of
  // the connection not logged in never reached the hook.
  EXPECT_EQ(contextes, (std::vector<std::string>{"DUPONT"}));

  std::string recu;
  for (uint32_t position : {0u, 65536u, 131072u}) {
    TypeDemandeStreamSuivant d{};
    d.PositionStream = position;
    d.Longueur = 65536;
    E.Envoyer(c, CM_DEMANDER_STREAM_SUIVANT, std::string(reinterpret_cast<const char*>(&d), sizeof d));
    recus = E.Recus(c);
    ASSERT_EQ(Codes(recus), (std::vector<uint32_t>{CM_ENVOYER_STREAM})) << position;
    // A piece: kind, UInt32 n, the n bytes, one byte without meaning.
    const std::string& piece = recus[0].Donnees;
    uint32_t n = 0;
    std::memcpy(&n, piece.data() + 1, 4);
    // One byte of kind, four of length, n of content and one at the end: 6 + n. The content
    // therefore starts at offset 5.
    ASSERT_EQ(piece.size(), 6u + n);
    recu += piece.substr(5, n);
  }
  ASSERT_EQ(recu.size(), static_cast<size_t>(pret.TailleStream));
  std::string clair(base.size(), '\0');
  // uncompress needs the capacity of the output on entry and stores the real size there on return.
  // The buffer can be sized exactly because the original is known.
  uLongf taille = clair.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(clair.data()), &taille, reinterpret_cast<const Bytef*>(recu.data()),
                       recu.size()),
            Z_OK);
  EXPECT_EQ(clair, base);
  // The acknowledgement ends the transfer on the server side. The request below is for position 0,
  // which was valid a moment ago, and now gets no answer.
  E.Envoyer(c, CM_STREAM_BIEN_RECU, std::string(1, '\0'));
  TypeDemandeStreamSuivant encore{};
  encore.Longueur = 10;
  E.Envoyer(c, CM_DEMANDER_STREAM_SUIVANT, std::string(reinterpret_cast<const char*>(&encore), sizeof encore));
  EXPECT_TRUE(E.Recus(c).empty());
  // A stream a client offers is refused.
  TypeInfosStream offre{};
  offre.TailleStream = 10;
  E.Envoyer(c, CM_STREAM_PRET, std::string(reinterpret_cast<const char*>(&offre), sizeof offre));
  EXPECT_EQ(Codes(E.Recus(c)), (std::vector<uint32_t>{CM_STREAM_REFUSE}));
}

// What a client sends up: a stream offer, the piece at a position, the stream as zlib compresses it.
std::string Offre(uint8_t AGenre, int32_t ATaille) {
  TypeInfosStream o{};
  o.StreamDemande = AGenre;
  o.TailleStream = ATaille;
  return std::string(reinterpret_cast<const char*>(&o), sizeof o);
}
// Builds the same layout as the pieces the server sends. "abcd" gives 10 bytes: the kind, the
// length 4 on four bytes, the text and a closing zero.
std::string Piece(uint8_t AGenre, std::string_view AOctets) {
  return std::string(1, static_cast<char>(AGenre)) + Entier(static_cast<int32_t>(AOctets.size())) +
         std::string(AOctets) + '\0';
}
std::string Compresse(const std::string& AContenu) {
  // EXPECT is used here because ASSERT returns without a value and cannot be used in a function
  // that returns a string.
  std::string c;
  EXPECT_TRUE(CompresserFlux(AContenu, c));
  return c;
}
// The position of each CM_DEMANDER_STREAM_SUIVANT received.
std::vector<uint32_t> PositionsDemandees(const std::vector<TOrdreEmis>& AOrdres) {
  std::vector<uint32_t> p;
  for (const TOrdreEmis& o : AOrdres)
    if (o.Code == CM_DEMANDER_STREAM_SUIVANT && o.Donnees.size() == sizeof(TypeDemandeStreamSuivant)) {
      // Orders of another code or size are passed over, so a malformed request shows up as a
      // missing position in the test's comparison.
      TypeDemandeStreamSuivant d;
      std::memcpy(&d, o.Donnees.data(), sizeof d);
      p.push_back(d.PositionStream);
    }
  return p;
}

// Adds to the server fixture a client already logged in with modification rights and a hook that
// records each stream handed over for reading. An upload runs in this order: the client asks to
// save, the server asks for the stream, the client offers a size, the server asks for pieces by
// position and acknowledges the whole.
class EnvoiDeFlux : public ComposantServeur {
 protected:
  void SetUp() override {
    ComposantServeur::SetUp();
    // One bit per kind of stream: the component takes uploads of the two kinds whose bit is set
    // here, and a test relies on kind 2 being absent.
    E->FStreamsRecevables = (1u << StreamBase) | (1u << StreamInfosUtilisateur);
    // Keeps the kind, the login and the decompressed content, then reports success or failure
    // according to LectureReussie, which lets a test stage a stream that cannot be read.
    E->FSurLireStream = [this](TypeGenreStream AGenre, const TypeContexteRequete& AContexte,
                               const std::string& AContenu) {
      Lus.push_back({AGenre, LoginCrypteVersChaine(AContexte.Login), AContenu});
      return LectureReussie;
    };
    E.Connecter(C);
    C.Login = "DUPONT";
    C.MotDePasse = "secret";
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no upload test
    // starts with a client that is not logged in.
    ASSERT_EQ(E.Loguer(C, DemandeModif).first, AutoriseModif);
  }
  // CM_SAUVER_STREAM then the offer of ATaille bytes; the codes answered to each.
  std::vector<uint32_t> Proposer(uint8_t AGenre, int32_t ATaille) {
    // The offer is sent even if the request to save was refused, so the result can hold two
    // refusals. An accepted exchange gives CM_DEMANDER_STREAM and then CM_DEMANDER_STREAM_SUIVANT.
    E.Envoyer(C, CM_SAUVER_STREAM, std::string(1, static_cast<char>(AGenre)));
    std::vector<uint32_t> codes = Codes(E.Recus(C));
    E.Envoyer(C, CM_STREAM_PRET, Offre(AGenre, ATaille));
    for (uint32_t c : Codes(E.Recus(C))) codes.push_back(c);
    return codes;
  }
  struct TLu {
    TypeGenreStream Genre;
    std::string Login, Contenu;
  };
  std::vector<TLu> Lus;
  bool LectureReussie = true;
  TClientEssai C;
};

// An upload larger than one piece. 100 KiB of random bytes stay above 65536 once compressed, so
// two pieces are needed, and the hook must not be called before the second has arrived.
TEST_F(EnvoiDeFlux, UnFluxEnvoyeEstDemandeStockeParPiecesEtLuEntier) {
  std::string contenu(100 * 1024, '\0');
  std::mt19937 aleatoire(3);
  for (char& o : contenu) o = static_cast<char>(aleatoire());
  const std::string compresse = Compresse(contenu);
  ASSERT_GT(compresse.size(), 65536u);
  E.Envoyer(C, CM_SAUVER_STREAM, std::string(1, '\x01'));
  std::vector<TOrdreEmis> recus = E.Recus(C);
  ASSERT_EQ(Codes(recus), (std::vector<uint32_t>{CM_DEMANDER_STREAM}));
  EXPECT_EQ(recus[0].Donnees, std::string(1, '\x01'));
  E.Envoyer(C, CM_STREAM_PRET, Offre(1, static_cast<int32_t>(compresse.size())));
  EXPECT_EQ(PositionsDemandees(E.Recus(C)), (std::vector<uint32_t>{0}));
  E.Envoyer(C, CM_ENVOYER_STREAM, Piece(1, std::string_view(compresse).substr(0, 65536)));
  // The next position asked for is the number of bytes already stored: 65536 after one full piece.
  EXPECT_EQ(PositionsDemandees(E.Recus(C)), (std::vector<uint32_t>{65536}));
  EXPECT_TRUE(Lus.empty());
  E.Envoyer(C, CM_ENVOYER_STREAM, Piece(1, std::string_view(compresse).substr(65536)));
  recus = E.Recus(C);
  ASSERT_EQ(Codes(recus), (std::vector<uint32_t>{CM_STREAM_BIEN_RECU}));
  EXPECT_EQ(recus[0].Donnees, std::string(1, '\x01'));
  ASSERT_EQ(Lus.size(), 1u);
  EXPECT_EQ(Lus[0].Genre, StreamInfosUtilisateur);
  EXPECT_EQ(Lus[0].Login, "DUPONT");
  // Compared inside EXPECT_TRUE so that a mismatch does not print 100 KiB of binary data, as
  // EXPECT_EQ would.
  EXPECT_TRUE(Lus[0].Contenu == contenu);
  // Asked once: the same offer again is refused.
  E.Envoyer(C, CM_STREAM_PRET, Offre(1, static_cast<int32_t>(compresse.size())));
  EXPECT_EQ(Codes(E.Recus(C)), (std::vector<uint32_t>{CM_STREAM_REFUSE}));
}

// Goes through the ways an upload can be turned down and checks in the end that the hook was never
// called. The client stays connected throughout: a refused or unreadable user stream costs it the
// transfer, not the connection.
TEST_F(EnvoiDeFlux, CeQuiNEstPasDemandeOuNeTientPasEstRefuseEtRienNEstLu) {
  const std::string compresse = Compresse("contenu de l'utilisateur");
  const auto n = static_cast<int32_t>(compresse.size());
  // Offers that never open a reception.
  EXPECT_EQ(Proposer(StreamBase, n), (std::vector<uint32_t>{CM_STREAM_REFUSE, CM_STREAM_REFUSE}))
      << "the base from a connection without the exclusive mode";
  EXPECT_EQ(Proposer(2, n), (std::vector<uint32_t>{CM_STREAM_REFUSE})) << "an unknown kind: asked of nobody";
  // The kind is acceptable, so the server does ask for the stream; it is the announced size, zero
  // here and negative next, that makes it refuse the offer.
  EXPECT_EQ(Proposer(StreamInfosUtilisateur, 0), (std::vector<uint32_t>{CM_DEMANDER_STREAM, CM_STREAM_REFUSE}));
  EXPECT_EQ(Proposer(StreamInfosUtilisateur, -5), (std::vector<uint32_t>{CM_DEMANDER_STREAM, CM_STREAM_REFUSE}));
  // Sent without a new request to save. The request made just before was used up by its refused
  // offer, so nothing is waiting for this one.
  E.Envoyer(C, CM_STREAM_PRET, Offre(StreamInfosUtilisateur, n));
  EXPECT_EQ(Codes(E.Recus(C)), (std::vector<uint32_t>{CM_STREAM_REFUSE})) << "an offer never asked";
  // Pieces that do not fit the stream asked: each refuses it and drops what came.
  const struct {
    const char* Nom;
    std::string Piece;
  } cas[] = {
      {"another kind", Piece(StreamBase, compresse)},
      {"a zero length", std::string(1, '\x01') + Entier(0) + std::string(2, 'x')},
      {"more than announced", Piece(StreamInfosUtilisateur, compresse + "x")},
      {"a length beyond the frame", Piece(StreamInfosUtilisateur, compresse).replace(1, 4, Entier(n + 1))},
      {"a length short of the frame", Piece(StreamInfosUtilisateur, compresse).replace(1, 4, Entier(n - 1))},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Each case opens a fresh reception, which also shows that a refused piece does not prevent
    // the client from starting again.
    ASSERT_EQ(Proposer(StreamInfosUtilisateur, n),
              (std::vector<uint32_t>{CM_DEMANDER_STREAM, CM_DEMANDER_STREAM_SUIVANT}));
    E.Envoyer(C, CM_ENVOYER_STREAM, c.Piece);
    EXPECT_EQ(Codes(E.Recus(C)), (std::vector<uint32_t>{CM_STREAM_REFUSE}));
    // What follows is not taken either.
    E.Envoyer(C, CM_ENVOYER_STREAM, Piece(StreamInfosUtilisateur, compresse));
    // This piece is correct and would have completed the stream, but the reception was dropped
    // with the bad one, so it is ignored without even a refusal.
    EXPECT_TRUE(E.Recus(C).empty());
  }
  // Whole but not a zlib stream: received, never read.
  ASSERT_EQ(Proposer(StreamInfosUtilisateur, 4),
            (std::vector<uint32_t>{CM_DEMANDER_STREAM, CM_DEMANDER_STREAM_SUIVANT}));
  // Four bytes match the announced size, so the transfer itself is complete and acknowledged.
  // Decompression comes after that and fails, which is why the hook records nothing.
  E.Envoyer(C, CM_ENVOYER_STREAM, Piece(StreamInfosUtilisateur, "abcd"));
  EXPECT_EQ(Codes(E.Recus(C)), (std::vector<uint32_t>{CM_STREAM_BIEN_RECU}));
  EXPECT_TRUE(Lus.empty());
  EXPECT_FALSE(C.Socket.FFerme);
}

// The base may be uploaded only by the holder of exclusive mode, and a failure to read it has a
// heavier consequence than for a user stream: the holder's connection is closed, while the other
// client stays connected.
TEST_F(EnvoiDeFlux, LaBaseVientDuSeulDetenteurDuModeExclusifEtIllisibleElleLeDeconnecte) {
  TClientEssai autre("10.0.0.6");
  E.Connecter(autre);
  autre.Login = "DUPONT";
  autre.MotDePasse = "secret";
  ASSERT_EQ(E.Loguer(autre, DemandeModif).first, AutoriseModif);
  E.Envoyer(C, CM_DEMANDER_MODE_EXCLUSIF, std::string(1, '\x02'));
  // Discards the answer about exclusive mode so that Proposer returns only the codes of the
  // upload.
  E.Recus(C);
  ASSERT_TRUE(E.Ligne(C.Ident).ModeExclusif);
  E.Recus(autre);
  const std::string compresse = Compresse("la base");
  const auto n = static_cast<int32_t>(compresse.size());
  EXPECT_EQ(Proposer(StreamBase, n), (std::vector<uint32_t>{CM_DEMANDER_STREAM, CM_DEMANDER_STREAM_SUIVANT}));
  // This client has the same user and the same rights as C; it is refused because it does not hold
  // exclusive mode.
  E.Envoyer(autre, CM_SAUVER_STREAM, std::string(1, '\0'));
  EXPECT_EQ(Codes(E.Recus(autre)), (std::vector<uint32_t>{CM_STREAM_REFUSE}));
  // Must be set before the piece, since that one piece completes the stream and the hook is called
  // while it is being processed.
  LectureReussie = false;
  E.Envoyer(C, CM_ENVOYER_STREAM, Piece(StreamBase, compresse));
  ASSERT_EQ(Lus.size(), 1u);
  EXPECT_EQ(Lus[0].Genre, StreamBase);
  EXPECT_EQ(Lus[0].Contenu, "la base");
  EXPECT_TRUE(C.Socket.FFerme);
  EXPECT_FALSE(autre.Socket.FFerme);
}

// Activation is all or nothing: UDP is opened first when it is enabled, and a listening socket
// that then fails to open must bring UDP down again. The sockets are replaced by hooks, so no real
// port is used.
TEST(ActivationComposant, UdpPuisTcpEtRienQuandLUnNeDemarrePas) {
  struct Cas {
    const char* Nom;
    bool ServeurUdp, UdpOuvre, TcpOuvre;
    bool Udp, Tcp;  // active after Activer
  };
  const Cas cas[] = {
      {"TCP seul", false, true, true, false, true},
      {"UDP puis TCP", true, true, true, true, true},
      {"UDP refusé", true, false, true, false, false},
      {"TCP refusé : UDP arrêté", true, true, false, false, false},
  };
  TChiffrementInstalle chiffrement;
  TUtilisateursEssai utilisateurs;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new component for each case, so that no state left by a failed activation carries over.
    UniqueObjet<TNvServeurDonnees> s(Creer<TNvServeurDonnees>(utilisateurs));
    s->FServeurUdp = c.ServeurUdp;
    int ouverturesUdp = 0, fermeturesUdp = 0;
    s->Udp().FOuvrirSocket = [&](uint16_t, const std::string&, int32_t& AErreur) {
      ++ouverturesUdp;
      AErreur = 1;
      return c.UdpOuvre;
    };
    s->Udp().FFermerSocket = [&] { ++fermeturesUdp; };
    s->Tcp().FOuvrirEcoute = [&](uint16_t, const std::string&, bool& AUtilisee) {
      AUtilisee = false;
      return c.TcpOuvre;
    };
    bool active = false;
    // A failed activation may show itself as false or as an exception. The test accepts both and
    // treats them alike, because what matters is the state left behind.
    try {
      active = s->Activer();
    } catch (const std::exception&) {
      active = false;
    }
    EXPECT_EQ(active, c.Udp || c.Tcp);
    EXPECT_EQ(s->GetActifUdp(), c.Udp);
    EXPECT_EQ(s->GetActifTcp(), c.Tcp);
    // One attempt to open UDP when it is enabled, even when TCP then fails, and none when it is
    // disabled.
    EXPECT_EQ(ouverturesUdp, c.ServeurUdp ? 1 : 0);
    // Called after failed activations too, so it must cope with a component that is not active.
    s->Desactiver();
    EXPECT_FALSE(s->GetActifUdp());
    EXPECT_FALSE(s->GetActifTcp());
    // The hooks capture counters declared after s, which are therefore destroyed before it.
    // Clearing the hooks first ensures that the component's destruction cannot call into variables
    // that no longer exist.
    s->Udp().FFermerSocket = nullptr;
    s->Udp().FOuvrirSocket = nullptr;
    s->Tcp().FOuvrirEcoute = nullptr;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test

namespace nv::test {
namespace NV_FICHIER {

// Each refused identification, authentication or login of a direct connection is one journal line:
// the address, and the login when the server knows it (the real user's for the guest working for one),
// never a password; an accepted login writes nothing.
TEST_F(ComposantServeur, LesRefusDeConnexionSontJournalisesSansMotDePasse) {
  // Collects the lines in the order they are written. The clients below act one after another, so
  // the order of the expected list is fixed.
  std::vector<std::string> journal;
  E->FSurConnexionRefusee = [&](const std::string& ALigne) { journal.push_back(ALigne); };
  // Four addresses, so each expected line can be traced to its client. The ports differ too but do
  // not appear in the journal.
  TClientEssai inconnu("10.0.0.8", 5001), fauxMotDePasse("10.0.0.9", 5002), invite("10.0.0.10", 5003),
      accepte("10.0.0.11", 5004);
  E.Connecter(inconnu);
  EXPECT_EQ(E.Identifier(inconnu, "PERSONNE", "motdepasse-1"), LoginInconnu);
  E.Connecter(fauxMotDePasse);
  // Identification does not judge the password: "motdepasse-2" is not DUPONT's, yet the result is
  // LoginOk. The mistake surfaces at the authentication, when the server already knows the login
  // it writes down.
  ASSERT_EQ(E.Identifier(fauxMotDePasse, "DUPONT", "motdepasse-2"), LoginOk);
  EXPECT_EQ(E.Authentifier(fauxMotDePasse), MotDePasseIncorrect);
  E.Connecter(invite, GP_Serveur);
  E.FUtilisateurs.Ajouter("ADMIN", "motdepasse-3", GU_Standard, true);
  invite.Login = "INVITE";
  invite.LoginEtendu = "ADMIN";
  invite.MotDePasseEtendu = "motdepasse-3";
  ASSERT_EQ(E.IdentifierAvec(invite, E.ChallengeChiffre(invite, "INVITE", "ADMIN")), LoginOk);
  ASSERT_EQ(E.Authentifier(invite), LoginOk);
  // This refusal comes at the third step, after a valid authentication. The line names ADMIN and
  // not INVITE, and it is the one that also states the result.
  EXPECT_EQ(E.DemanderLogin(invite, DemandeModif).first, NonAutorise);
  E.Connecter(accepte);
  accepte.Login = "DUPONT";
  accepte.MotDePasse = "secret";
  ASSERT_EQ(E.Loguer(accepte, DemandeModif).second, LoginOk);
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "Identification refusée : adresse 10.0.0.8",
                         "Authentification refusée : login DUPONT, adresse 10.0.0.9",
                         "Login refusé : login ADMIN, adresse 10.0.0.10, résultat MotDePasseIncorrect",
                     }));
  // The passwords of the refused clients all contain "motdepasse", so one search covers them. It
  // is case-sensitive and does not trip over the result name MotDePasseIncorrect in the last line.
  for (const std::string& ligne : journal) EXPECT_EQ(ligne.find("motdepasse"), std::string::npos) << ligne;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
