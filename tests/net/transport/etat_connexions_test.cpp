// What the TCP server keeps per connection besides its frames: the authentication key rebuilt from the
// identifiers stored in the row (read from a users table through the users-base manager), the stream
// bookkeeping, the frame entries by socket, the receive path's guard (a blacklisted address cut, an
// exception journalled), the inactivity timers on a fake clock, the planning of a server peer's
// profile released when it goes, and the stream piece size taken from the option.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <tuple>

#include "app/gestion_base_utilisateurs.h"
#include "app/options_librairies.h"
#include "app/support/utilisateurs_doubles.h"
#include "core/adresses.h"
#include "core/date_heure.h"
#include "core/flux.h"
#include "core/octets.h"
#include "core/support/journaux_espion.h"
#include "core/support/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/communication_tcp.h"
#include "net/transport/cryptage_client_serveur.h"
#include "net/transport/reponses_login.h"
#include "net/transport/support/sockets_essai.h"

namespace nv::test {
namespace NV_FICHIER {

constexpr double Milliseconde = 1.0 / 86400000.0;

class EtatConnexions : public ::testing::Test {
 protected:
  EtatConnexions() {
    S->FHorloge = [this] { return FMaintenant; };
    FIdent = S.Connecter(FSocket);
  }
  std::vector<TOrdreEmis> Emis(TSocketFactice& ASocket, const std::string& AClef = "") {
    std::vector<TOrdreEmis> o = OrdresEmis(ASocket.FEnvoye, AClef);
    ASocket.FEnvoye.clear();
    return o;
  }

  TDateTime FMaintenant = EncoderDate(2026, 12, 14) + 0.5;
  TServeurEssai S;
  TSocketFactice FSocket;
  int32_t FIdent = 0;
};

// --- Waiting requests ---

// A connection counts while bytes from its peer wait to be read, and no longer once they are.
TEST_F(EtatConnexions, AConnectionCountsWhileItsBytesWait) {
  TSocketFactice autre("10.0.0.6");
  S.Connecter(autre);
  EXPECT_EQ(S->NombreConnexionsEnAttente(), 0);
  FSocket.FEntrant = "\x01\x02";
  EXPECT_EQ(S->NombreConnexionsEnAttente(), 1);
  autre.FEntrant = "\x03";
  EXPECT_EQ(S->NombreConnexionsEnAttente(), 2);
  S->LectureSocket(&FSocket);
  EXPECT_EQ(S->NombreConnexionsEnAttente(), 1);
}

// --- The authentication key ---

TEST_F(EtatConnexions, TheAuthenticationKeyIsRebuiltFromTheStoredIdentifiers) {
  IPtr<TGestionBaseUtilisateurs> gestion(
      Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUtilisateursTest>(), ""));
  gestion->InstancierBases();
  // varies: the management made its base through the instanciator it was given, the test's
  TTableUtilisateursTest& table = dynamic_cast<TBaseXiUtilisateursTest&>(*gestion->GetBaseXiUTI()).Table();
  table.Ajouter(" dupont ", "Secret", GU_Standard);
  table.Ajouter("Invite", "", GU_Standard);
  table.Ajouter("admin", "Cle-Admin", GU_SuperUtilisateur);
  // The stored record of a login, read through the manager's users table.
  auto enregistrement = [&](const std::string& ALogin) {
    ITableUtilisateurs* t = gestion->GetBaseXiUTI()->TableUtilisateurs();
    TypeLoginCrypte login;
    ChaineVersLoginCrypte(login, ALogin);
    TypeUtilisateur u;
    EXPECT_TRUE(t->TryGet(t->NumeroDeLogin(login), u));
    return u;
  };
  TypeMotDePasseCrypte sansMotDePasse;
  ChaineVersMotDePasseCrypte(sansMotDePasse, "");

  struct Cas {
    const char* Nom;
    std::string Login, LoginEtendu;  // the users whose records the identification left in the row
    bool MotDePasse;                 // whether the row holds the first user's password
    std::string CleDuClient;         // the key the genuine client builds from what it typed
  };
  const std::vector<Cas> cas = {
      {"a client", "dupont", "", true, ConstruireCleCryptage("DUPONT", "SECRET", "", "")},
      {"a server", "invite", "admin", false, ConstruireCleCryptage("INVITE", "", "ADMIN", "CLE-ADMIN")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(S->TrouverClientConnecte(FIdent));
    TypeClient& row = S->GetPointeurClientConnecte();
    const TypeUtilisateur u = enregistrement(c.Login);
    row.Login = u.LoginUtilisateur;
    row.MotDePasse = c.MotDePasse ? u.MotDePasse : sansMotDePasse;
    if (!c.LoginEtendu.empty()) {
      const TypeUtilisateur e = enregistrement(c.LoginEtendu);
      row.LoginEtendu = e.LoginUtilisateur;
      row.MotDePasseEtendu = e.MotDePasse;
    }
    S->ModifierPointeurClientConnecte(false);

    TypeReponseChallenge preuve;
    preuve.fill(0x42);
    TypeCleSession cle;
    S->RepondreAuthentification(FIdent, LoginOk, preuve, cle, false);
    const std::vector<TOrdreEmis> o = Emis(FSocket);
    ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_REPONDRE_AUTHENTIFICATION});
    const std::string& d = o[0].Donnees;
    ASSERT_GE(d.size(), 162u);
    const uint32_t taille = LirePetitBoutiste<uint32_t>(d.data() + 156);
    ASSERT_EQ(d.size(), 162u + taille);
    const std::string_view bloc = std::string_view(d).substr(160, taille);

    UniqueObjet<TClassCryptageClientServeur> client(Creer<TClassCryptageClientServeur>());
    client->SetGenreCryptage(Genre_Cryptage_AES);
    client->SetClef(c.CleDuClient);
    std::string clair;
    ASSERT_TRUE(client->Decrypter(bloc, clair));
    EXPECT_EQ(clair, std::string(reinterpret_cast<const char*>(&cle), sizeof cle));
    EXPECT_NE(d.substr(33, 122), clair);  // never in clear
    // Another password, or the password as typed before the base upper-cased it, reads nothing.
    for (const std::string& faux : {c.CleDuClient + "x", ConstruireCleCryptage("DUPONT", "Secret", "", "")}) {
      UniqueObjet<TClassCryptageClientServeur> autre(Creer<TClassCryptageClientServeur>());
      autre->SetGenreCryptage(Genre_Cryptage_AES);
      autre->SetClef(faux);
      EXPECT_FALSE(autre->Decrypter(bloc, clair));
    }
  }
  // A connection that does not exist gets nothing and draws no key.
  TypeCleSession cle("inchangee");
  S->RepondreAuthentification(99, LoginOk, TypeReponseChallenge{}, cle, false);
  EXPECT_TRUE(FSocket.FEnvoye.empty());
  EXPECT_EQ(cle.VersChaine(), "inchangee");
}

// --- Relay requests and records built by the caller ---

TEST_F(EtatConnexions, RelayRequestsAndWholeRecordsLeaveAsTheirLayoutsSay) {
  S->DemanderIdentConnexion(FIdent, 0x01020304);
  S->DemanderLogin(FIdent, 7, -2);
  std::vector<TOrdreEmis> o = Emis(FSocket);
  ASSERT_EQ(Codes(o), (std::vector<uint32_t>{CM_DEMANDER_IDENT_CONNEXION, CM_DEMANDER_LOGIN}));
  EXPECT_EQ(o[0].Ident, FIdent);
  EXPECT_EQ(o[0].Donnees, H("04030201"));
  EXPECT_EQ(o[1].Donnees, H("07000000 FEFFFFFF"));

  // An identification record passed whole: without the login, its login field is the enciphered
  // empty text (the test enciphering gives 68 bytes 0xA5), never the caller's bytes.
  const std::string identification(82 + 32, '\xEE');
  struct Cas {
    bool EnvoyerLogin;
    std::string Login;
  };
  for (const Cas& c : {Cas{true, std::string(68, '\xEE')}, Cas{false, std::string(68, '\xA5')}}) {
    SCOPED_TRACE(c.EnvoyerLogin);
    S->RepondreIdentification(FIdent, c.EnvoyerLogin, identification);
    o = Emis(FSocket);
    ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_REPONDRE_IDENTIFICATION});
    EXPECT_EQ(o[0].Donnees.substr(0, 8), identification.substr(0, 8));
    EXPECT_EQ(o[0].Donnees.substr(8, 68), c.Login);
    EXPECT_EQ(o[0].Donnees.substr(76), identification.substr(76));
  }
  // An authentication record passed whole keeps its clear key only when it may.
  std::string authentification(162 + 48, '\0');
  const TypeCleSession cle("la-cle-de-session");
  std::memcpy(authentification.data() + 33, &cle, sizeof cle);
  for (bool enClair : {true, false}) {
    SCOPED_TRACE(enClair);
    S->RepondreAuthentification(FIdent, authentification, enClair);
    o = Emis(FSocket);
    ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_REPONDRE_AUTHENTIFICATION});
    EXPECT_EQ(o[0].Donnees.substr(33, 122) == authentification.substr(33, 122), enClair);
    EXPECT_EQ(o[0].Donnees.substr(155), authentification.substr(155));
  }
  // Short records, or an unknown connection: nothing leaves.
  S->RepondreIdentification(FIdent, true, identification.substr(0, 81));
  S->RepondreAuthentification(FIdent, authentification.substr(0, 161), true);
  S->RepondreIdentification(99, true, identification);
  S->RepondreAuthentification(99, authentification, true);
  EXPECT_TRUE(FSocket.FEnvoye.empty());
}

// --- Streams ---

template <class TInfos>
struct TSensStream {
  const char* Nom;
  void (TCommunicationTcp::*Ouvrir)(int32_t);
  bool (TCommunicationTcp::*Lire)(int32_t, TInfos&);
  void (TCommunicationTcp::*Ecrire)(int32_t, const TInfos&);
  void (TCommunicationTcp::*Fermer)(int32_t);
};

template <class TInfos>
void VerifierStream(TCommunicationTcpServeur& AServeur, int32_t AIdent, const TSensStream<TInfos>& ASens) {
  SCOPED_TRACE(ASens.Nom);
  TCommunicationTcp& t = AServeur;
  TInfos infos;
  EXPECT_FALSE((t.*ASens.Lire)(99, infos));
  (t.*ASens.Ouvrir)(99);  // an unknown connection: nothing
  (t.*ASens.Fermer)(99);

  ASSERT_TRUE((t.*ASens.Lire)(AIdent, infos));
  EXPECT_EQ(infos.Stream, nullptr);
  (t.*ASens.Ouvrir)(AIdent);
  ASSERT_TRUE((t.*ASens.Lire)(AIdent, infos));
  ASSERT_NE(infos.Stream, nullptr);
  EXPECT_EQ(infos.Stream->Size(), 0);
  infos.Stream->Write("abcd", 4);
  infos.Taille = 1000;
  infos.NbRecu = 4;
  (t.*ASens.Ecrire)(AIdent, infos);
  TInfos relu;
  ASSERT_TRUE((t.*ASens.Lire)(AIdent, relu));
  EXPECT_EQ(relu.Stream, infos.Stream);
  EXPECT_EQ(relu.Stream->Size(), 4);
  EXPECT_EQ(relu.Taille, 1000u);
  EXPECT_EQ(relu.NbRecu, 4u);
  // Another stream takes the place of the first (which the row frees); opening again starts empty.
  infos.Stream = Creer<TMemoryStream>();
  (t.*ASens.Ecrire)(AIdent, infos);
  ASSERT_TRUE((t.*ASens.Lire)(AIdent, relu));
  EXPECT_EQ(relu.Stream, infos.Stream);
  (t.*ASens.Ouvrir)(AIdent);
  ASSERT_TRUE((t.*ASens.Lire)(AIdent, relu));
  EXPECT_EQ(relu.Stream->Size(), 0);
  EXPECT_EQ(relu.Taille, 1000u);
  (t.*ASens.Fermer)(AIdent);
  ASSERT_TRUE((t.*ASens.Lire)(AIdent, relu));
  EXPECT_EQ(relu.Stream, nullptr);
  // A stream left open goes with its row.
  (t.*ASens.Ouvrir)(AIdent);
}

TEST_F(EtatConnexions, StreamsAreKeptPerConnectionAndDirection) {
  using T = TCommunicationTcp;
  VerifierStream<TypeInfosStreamEmission>(*S, FIdent,
                                          {"emission", &T::OuvrirInfosStreamEmission, &T::GetInfosStreamEmission,
                                           &T::SetInfosStreamEmission, &T::FermerInfosStreamEmission});
  VerifierStream<TypeInfosStreamReception>(*S, FIdent,
                                           {"reception", &T::OuvrirInfosStreamReception, &T::GetInfosStreamReception,
                                            &T::SetInfosStreamReception, &T::FermerInfosStreamReception});
  S->DeconnexionSocket(&FSocket);
  TypeInfosStreamEmission e;
  EXPECT_FALSE(S->GetInfosStreamEmission(FIdent, e));
}

TEST_F(EtatConnexions, AStreamNamesTheExtendedIdentOfAUserOfAnotherGenre) {
  struct Cas {
    uint8_t Genre;
    uint32_t Attendu;
  };
  for (const Cas& c : {Cas{0, 41}, Cas{1, 77}, Cas{3, 77}}) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    ASSERT_TRUE(S->TrouverClientConnecte(FIdent));
    TypeClient& row = S->GetPointeurClientConnecte();
    row.GenreUtilisateur = c.Genre;
    row.IdentUtilisateur = 41;
    row.IdentEtendu = 77;
    S->ModifierPointeurClientConnecte(false);
    TypeInfosStreamEmission e;
    TypeInfosStreamReception r;
    ASSERT_TRUE(S->GetInfosStreamEmission(FIdent, e));
    ASSERT_TRUE(S->GetInfosStreamReception(FIdent, r));
    EXPECT_EQ(std::make_tuple(e.GenreUtilisateur, e.IdentUtilisateur), std::make_tuple(c.Genre, c.Attendu));
    EXPECT_EQ(std::make_tuple(r.GenreUtilisateur, r.IdentUtilisateur), std::make_tuple(c.Genre, c.Attendu));
  }
}

TEST_F(EtatConnexions, PiecesAreAskedAtTheOptionsSize) {
  const uint32_t avant = OptionsLibrairiesCourantes.ReseauTaillePaquetsFlux;
  struct Cas {
    uint32_t Option;
    std::string Longueur;  // the UInt32 asked, little-endian
  };
  const std::vector<Cas> cas = {
      {64, "00000100"},          // 65536
      {128, "00000200"},         // 131072
      {1, "00040000"},           // 1024
      {0, "00000100"},           // the default
      {0xFFFFFFFF, "00000004"},  // held at 64 MB: a piece always fits a frame
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Option);
    OptionsLibrairiesCourantes.ReseauTaillePaquetsFlux = c.Option;
    S->DemanderStreamSuivant(AuClient(FIdent), StreamInfosUtilisateur, 0x01020304);
    const std::vector<TOrdreEmis> o = Emis(FSocket);
    ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_DEMANDER_STREAM_SUIVANT});
    EXPECT_EQ(o[0].Donnees, H("01 000000 04030201") + H(c.Longueur));
  }
  OptionsLibrairiesCourantes.ReseauTaillePaquetsFlux = avant;
}

// --- Frame entries by socket ---

TEST_F(EtatConnexions, TheFrameEntriesOfASocketAreReadAndReplaced) {
  TSocketFactice inconnu("10.0.0.99");
  TypeInfosFluxDonnees infos;
  EXPECT_FALSE(S->GetInfosFlux(&inconnu, infos));
  EXPECT_FALSE(S->SetInfosFlux(&inconnu, infos));
  ASSERT_TRUE(S->GetInfosFlux(&FSocket, infos));
  for (const TypeFormatFlux& f : infos.Format) {
    EXPECT_EQ(f.Mode, ModeTrameCompressee);
    EXPECT_EQ(f.Clef.VersChaine(), "");
  }
  for (TypeFormatFlux& f : infos.Format) {
    f.Mode = ModeTrameCryptee;
    f.Clef = "cle-de-session";
  }
  ASSERT_TRUE(S->SetInfosFlux(&FSocket, infos));
  // Both ways now under the key: what the server sends, and what it accepts.
  S->SignalerReconnexion(FIdent);
  const std::vector<TOrdreEmis> o = Emis(FSocket, "cle-de-session");
  ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_SIGNALER_RECONNEXION});
  EXPECT_EQ(o[0].Mode, ModeTrameCryptee);
  std::string info(1, '\3');
  info += "moi";
  info.resize(101, '\0');
  S.RecevoirOrdreCrypte(FSocket, CM_ENVOYER_INFO_CLIENT_CONNECTE, 0, info, "cle-de-session");
  ASSERT_TRUE(S->TrouverClientConnecte(FIdent));
  EXPECT_EQ(S->GetPointeurClientConnecte().Information.AnsiVersChaine(), "moi");
}

// --- The receive path (the socket event, which the fuzz targets call through their socket double) ---

TEST_F(EtatConnexions, AnAddressBlacklistedWhileConnectedIsCutWhenItsNextBytesArrive) {
  S.FCompteur.FBlackListe->FLimiteBlackListageIP = 1;
  S.Recevoir(FSocket, H("02"));  // a wrong marker: an offence, and the address reaches its limit
  EXPECT_EQ(FSocket.FFermetures, 0);
  Emis(FSocket);
  S.RecevoirOrdre(FSocket, CM_DEMANDER_INFOS_VERSION, 0, "");
  const std::vector<TOrdreEmis> o = Emis(FSocket);
  ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_DECONNEXION});
  EXPECT_EQ(static_cast<uint8_t>(o[0].Donnees[OffsetModeDeconnexion]), MDA_AdresseIpBlacklistee);
  TDateTime delai = 0;
  std::memcpy(&delai, o[0].Donnees.data() + OffsetParametreDeconnexion, sizeof delai);
  EXPECT_EQ(delai, S.FCompteur.FBlackListe->FDelaiSortieBlackListMachine);
  EXPECT_EQ(FSocket.FFermetures, 1);
  EXPECT_FALSE(FSocket.FEntrant.empty());  // nothing was read
}

// A socket that runs the test's fault each time the server receives from it.
struct TSocketPiege : TSocketFactice {
  using TSocketFactice::TSocketFactice;
  size_t Recevoir(void* ATampon, size_t ATaille) override {
    FPiege();
    return TSocketFactice::Recevoir(ATampon, ATaille);
  }
  std::function<void()> FPiege;
};

TEST_F(EtatConnexions, AnExceptionWhileReadingOrTreatingBytesCutsTheConnectionAndIsJournalled) {
  bool horlogeEnPanne = false;
  S.FCompteur.FBlackListe->SetHorloge([&] {
    if (horlogeEnPanne) throw Exception("horloge en panne");
    return FMaintenant;
  });
  struct Cas {
    const char* Quoi;
    std::function<void()> Piege;
    std::string Detail;
  };
  const std::vector<Cas> cas = {
      {"the socket's read", [] { throw ESocketError("lecture impossible"); },
       "Exception ESocketError : lecture impossible"},
      // The bytes are read; the report of their offence raises.
      {"the treatment", [&] { horlogeEnPanne = true; }, "Exception Exception : horloge en panne"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    horlogeEnPanne = false;
    TJournauxEspionEnregistre journaux;
    TSocketPiege s("10.0.0.40");
    s.FPiege = c.Piege;
    S.Connecter(s);
    S.Recevoir(s, H("02"));  // a wrong marker: an offence
    EXPECT_EQ(s.FFermetures, 1);
    EXPECT_EQ(journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Priorite,
                                &TEvenementEspion::Description, &TEvenementEspion::Detail}),
              std::vector<std::string>{"Base|Anomalie|GestionExceptionErreurCommunication|" + c.Detail});
    ASSERT_EQ(journaux->Evenements.size(), 1u);
    EXPECT_EQ(journaux->Evenements[0].Niveau, 1u);
    S->DeconnexionSocket(&s);
  }
}

// --- Inactivity timers ---

TEST_F(EtatConnexions, InactivityTimersFireEveryIntervalUntilRestartedOrStopped) {
  TSocketFactice autre("10.0.0.6");
  const int32_t a = FIdent, b = S.Connecter(autre);
  std::vector<int32_t> tires;
  S->FSurInactivite = [&](int32_t AIdent) { tires.push_back(AIdent); };
  S->ArmerTimerInactivite(a, 5000);
  S->ArmerTimerInactivite(b, 2000);
  S->ArmerTimerInactivite(99, 1000);  // unknown: nothing

  struct Pas {
    double Ms;                      // the clock moves, the owner acts, then the tick
    std::function<void()> Avant;    // what the owner does
    std::vector<int32_t> Attendus;  // the timers that fire
  };
  const std::vector<Pas> pas = {
      {1999, nullptr, {}},
      {1, nullptr, {b}},                                    // 2000
      {1999, nullptr, {}},                                  // 3999
      {1, nullptr, {b}},                                    // 4000
      {1000, nullptr, {a}},                                 // 5000
      {2000, [&] { S->RelancerTimerInactivite(a); }, {b}},  // 7000: a restarted, due at 12000 instead of 10000
      {3000, [&] { S->ArmerTimerInactivite(b, 0); }, {}},   // 10000: b stopped
      {2000, nullptr, {a}},                                 // 12000
      {60000, nullptr, {a}},                                // a late tick fires once, then counts from now
      {4999, nullptr, {}},
  };
  for (size_t i = 0; i < pas.size(); ++i) {
    SCOPED_TRACE(i);
    FMaintenant += pas[i].Ms * Milliseconde;
    if (pas[i].Avant) pas[i].Avant();
    tires.clear();
    S->VerifierTimersInactivite();
    EXPECT_EQ(tires, pas[i].Attendus);
  }
  // The owner cuts the connection from the handler: its timer goes with its row.
  S->FSurInactivite = [&](int32_t AIdent) {
    tires.push_back(AIdent);
    S->DeconnecterClient(AIdent, MDA_Aucun, 0);
    S->DeconnexionSocket(&FSocket);
  };
  S->ArmerTimerInactivite(b, 1000);
  FMaintenant += 1 * Milliseconde;
  tires.clear();
  S->VerifierTimersInactivite();
  EXPECT_EQ(tires, (std::vector<int32_t>{a}));
  EXPECT_FALSE(S->TrouverClientConnecte(a));
  FMaintenant += 1000 * Milliseconde;
  tires.clear();
  S->FSurInactivite = [&](int32_t AIdent) { tires.push_back(AIdent); };
  S->VerifierTimersInactivite();
  EXPECT_EQ(tires, (std::vector<int32_t>{b}));
}

TEST_F(EtatConnexions, BytesFromAConnectionRestartItsInactivityTimer) {
  std::vector<int32_t> tires;
  S->FSurInactivite = [&](int32_t AIdent) { tires.push_back(AIdent); };
  S->ArmerTimerInactivite(FIdent, 5000);
  FMaintenant += 4000 * Milliseconde;
  S.RecevoirOrdre(FSocket, CM_DEMANDER_HOST, 0, "");
  FMaintenant += 1000 * Milliseconde;  // 5000: due at 9000 now
  S->VerifierTimersInactivite();
  EXPECT_TRUE(tires.empty());
  FMaintenant += 4000 * Milliseconde;
  S->VerifierTimersInactivite();
  EXPECT_EQ(tires, (std::vector<int32_t>{FIdent}));
}

// --- The planning of a server peer's profile ---

class TProfilsServeursEssai : public TObjetInterfacable, public virtual IPlanningsProfilsServeurs {
  NV_CLASSE(TProfilsServeursEssai, TObjetInterfacable)
 public:
  TProfilsServeursEssai() : TObjetInterfacable(true) {}
  uint32_t NumeroProfilServeur(uint32_t AIdent) override {
    auto p = FProfils.find(AIdent);
    return p == FProfils.end() ? 0 : p->second.first;
  }
  bool PlanningCharge(uint32_t ANumero) override {
    for (auto& [ident, profil] : FProfils)
      if (profil.first == ANumero) return profil.second;
    return false;
  }
  void ModifierPlanningCharge(uint32_t ANumero, int32_t AIdentConnexion, bool ACharge,
                              const std::string& AHote) override {
    FAppels.emplace_back(ANumero, AIdentConnexion, ACharge, AHote);
  }
  // ident -> (number, loaded)
  std::map<uint32_t, std::pair<uint32_t, bool>> FProfils = {{7, {3, true}}, {8, {4, false}}};
  std::vector<std::tuple<uint32_t, int32_t, bool, std::string>> FAppels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IPlanningsProfilsServeurs>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST_F(EtatConnexions, AServerThatGoesReleasesItsProfilesPlanning) {
  IPtr<TProfilsServeursEssai> profils(Creer<TProfilsServeursEssai>());
  S->FServiceProfilServeur = profils;
  using Appel = std::tuple<uint32_t, int32_t, bool, std::string>;
  struct Cas {
    const char* Nom;
    uint8_t Genre;
    uint32_t Profil;
    std::vector<Appel> Attendus;
  };
  const std::vector<Cas> cas = {
      {"a server whose planning is loaded", GP_Serveur, 7, {Appel{3, 0x7FFFFFFF, false, ""}}},
      {"a server whose planning is not loaded", GP_Serveur, 8, {}},
      {"a server of an unknown profile", GP_Serveur, 9, {}},
      {"a client of a loaded profile", GP_Client, 7, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TSocketFactice s("10.0.0.30");
    const int32_t ident = S.Connecter(s);
    ASSERT_TRUE(S->TrouverClientConnecte(ident));
    S->GetPointeurClientConnecte().GenreClient = c.Genre;
    S->GetPointeurClientConnecte().IdentProfilServeur = c.Profil;
    S->ModifierPointeurClientConnecte(false);
    profils->FAppels.clear();
    S->DeconnexionSocket(&s);
    EXPECT_EQ(profils->FAppels, c.Attendus);
  }
  S->FServiceProfilServeur = IPtr<IPlanningsProfilsServeurs>();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
