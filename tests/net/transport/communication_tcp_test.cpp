// The TCP server transport with scripted clients on socket doubles: idents, frames per genre, relays
// and their removal, spoofed idents, the emission cap, the blacklist's refusals, host records byte for
// byte, requests and network orders, exclusive mode, long processing, login answers, a read's answer
// written before the frames it made for the others.
#include "net/transport/communication_tcp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/adresses.h"
#include "core/binary_formatter.h"
#include "core/empreintes.h"
#include "core/flux.h"
#include "core/octets.h"
#include "core/support/aller_retour.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/ordre_declencher_exception.h"
#include "kernel/ordres_reseau.h"
#include "net/transport/blacklist.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/cryptage_client_serveur.h"
#include "net/transport/exceptions_reseau.h"
#include "net/transport/support/sockets_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Numbers in these records travel with the lowest byte first: Le32(42) gives the bytes 2A 00 00
// 00. The expected answers further down are built with the same helper, so a change of byte order
// here changes both what is sent and what is checked.
std::string Le32(uint32_t AValeur) {
  std::string s(4, '\0');
  EcrirePetitBoutiste(s.data(), AValeur);
  return s;
}

// An ANSI short string of the capacity: length byte, the characters, zeros.
std::string Ansi(const std::string& ATexte, size_t ACapacite) {
  // The length takes a single byte and the text must fit the capacity, which does not count that
  // byte. Ansi("EDT", 255) is therefore 256 bytes long: 03, the three letters, then 252 zeros.
  std::string s(1, static_cast<char>(ATexte.size()));
  s += ATexte;
  s.resize(ACapacite + 1, '\0');
  return s;
}

// The 305-byte client record: genre, host (31), version (application name 255, four numbers).
std::string HoteClient(uint8_t AGenre, const std::string& AHote = "POSTE1") {
  // 1 + 32 + 256 + 4 x 4 = 305. The server tells the two host records apart by their size, so a
  // field that grows or shrinks here turns the record into one that is ignored.
  return std::string(1, static_cast<char>(AGenre)) + Ansi(AHote, 31) + Ansi("EDT", 255) + Le32(7) + Le32(1) + Le32(2) +
         Le32(3);
}
// The older 53-byte record: genre, host (31), 4 bytes without meaning, four numbers.
std::string HoteClientAncien(uint8_t AGenre, const std::string& AHote = "VIEUX") {
  // 1 + 32 + 4 + 4 x 4 = 53. The four filler bytes are appended as a C string, which stops at the
  // first zero byte, so none of them may be zero.
  return std::string(1, static_cast<char>(AGenre)) + Ansi(AHote, 31) + "\xAA\xBB\xCC\xDD" + Le32(6) + Le32(5) +
         Le32(4) + Le32(3);
}

class CommunicationTcp : public ::testing::Test {
 protected:
  // Reads back what the double was sent, then empties it, so that each call returns just the
  // frames emitted since the previous one. Several tests call it for that emptying alone. The key
  // has to be given for a client logged in with one; without it the frames are read as those of a
  // connection that has none.
  std::vector<TOrdreEmis> Emis(TSocketFactice& ASocket, const std::string& AClef = "") {
    std::vector<TOrdreEmis> o = OrdresEmis(ASocket.FEnvoye, AClef);
    ASocket.FEnvoye.clear();
    return o;
  }
  size_t NombreLignes() { return S->ClientsConnectes()->NombreArticles(); }
  // Counts the removals among the change notifications recorded so far. Tests that care about one
  // step clear FChangements before it.
  int Suppressions() {
    int n = 0;
    for (auto& c : S.FChangements)
      if (std::get<1>(c) == GCCC_Suppression) ++n;
    return n;
  }
  // A client that announced itself as a relay, logged in with both entries in mode 2.
  int32_t Relais(TSocketFactice& ASocket) {
    const int32_t r = S.Connecter(ASocket);
    // The announcement comes before the login because it is sent as a plain frame, while the
    // connection has no key yet. The sender ident 0 stands for the connection itself.
    S.RecevoirOrdre(ASocket, CM_ENVOYER_HOST, 0, HoteClient(GP_Relais));
    S.Loguer(r, AutoriseModif);
    ASocket.FEnvoye.clear();
    return r;
  }

  TServeurEssai S;
};

TEST_F(CommunicationTcp, IdentsStartAtOneAndAreNeverReused) {
  TSocketFactice a, b, c, d;
  EXPECT_EQ(S.Connecter(a), 1);
  EXPECT_EQ(S.Connecter(b), 2);
  // Ident 2 is given up between two connections, so a server that filled the gap would hand it to
  // the next one; the test expects 3, then 4.
  S->DeconnexionSocket(&b);
  EXPECT_TRUE(b.FLibere);
  EXPECT_EQ(S.Connecter(c), 3);
  EXPECT_EQ(S.Connecter(d), 4);
  EXPECT_FALSE(S->TrouverClientConnecte(2));
  // The row is read in two steps: TrouverClientConnecte places the table on the ident, then
  // GetPointeurClientConnecte gives the row found. The find is asserted because the reads after it
  // mean nothing if it failed.
  ASSERT_TRUE(S->TrouverClientConnecte(4));
  EXPECT_EQ(S->GetPointeurClientConnecte().Statut, NonAutorise);
  // A connection starts in the compressed mode, without a key, and is in the enciphered one once
  // logged in with a key.
  EXPECT_EQ(S->GetPointeurClientConnecte().Flux->Infos.Format[0].Mode, ModeTrameCompressee);
}

// When the row cannot be made, the socket must be both closed and released, and the table must
// keep no trace of the attempt, or the server would hold a connection that no ident designates.
TEST_F(CommunicationTcp, AConnectionThatCannotGetARowIsClosedAndReleased) {
  // Without the credentials' enciphering no row can be made.
  IPtr<IChiffrementIdentifiants> avant = InstallerChiffrementIdentifiants(nullptr);
  TSocketFactice s;
  S->ConnexionSocket(&s);
  // The encipherment is installed outside the fixture, so the previous one is put back at once:
  // the second connection below needs it, and so do the tests that run afterwards.
  InstallerChiffrementIdentifiants(avant.get());
  EXPECT_TRUE(s.FFerme);
  EXPECT_TRUE(s.FLibere);
  EXPECT_EQ(NombreLignes(), 0u);
  // The next connection is taken as usual.
  TSocketFactice t;
  EXPECT_NE(S.Connecter(t), 0);
  EXPECT_EQ(NombreLignes(), 1u);
}

TEST_F(CommunicationTcp, EachGenreReachesItsRecipients) {
  TSocketFactice logue("10.0.0.1"), nonLogue("10.0.0.2");
  const int32_t l = S.Connecter(logue), n = S.Connecter(nonLogue);
  S.Loguer(l, AutoriseModif);
  struct Cas {
    TypeInfosEchange Infos;
    bool AuLogue, AuNonLogue;
  };
  // One client is logged in (l) and one is not (n), so each pair of expectations separates the
  // genres. Excluding l from the logged-in clients leaves nobody, while excluding it from the
  // connected ones leaves n. An ident without a connection (99) and a broadcast genre given with
  // ident 0 reach nobody.
  const std::vector<Cas> cas = {
      {ATousLesClientsLogues(), true, false},
      {ATousLesClientsConnectes(), true, true},
      {ATousLesClientsLoguesSauf(l), false, false},
      {ATousLesClientsConnectesSauf(l), false, true},
      {AuClient(n), false, true},
      {AuClient(99), false, false},
      {{0, GE_Diffusion}, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Infos.Genre) + "/" + std::to_string(c.Infos.IdentConnexion));
    S->EnvoyerOrdre(c.Infos, CM_SIGNALER_RECONNEXION);
    // Both queues are read in each case, even when nothing is expected, so that a stray frame
    // fails its own case instead of showing up in the next one.
    const std::vector<TOrdreEmis> a = Emis(logue, "clef"), b = Emis(nonLogue);
    EXPECT_EQ(a.size(), c.AuLogue ? 1u : 0u);
    EXPECT_EQ(b.size(), c.AuNonLogue ? 1u : 0u);
    if (c.AuLogue) {
      EXPECT_EQ(a[0].Mode, ModeTrameCryptee);  // under the logged-in client's own key
    }
    if (c.AuNonLogue) {
      EXPECT_EQ(b[0].Mode, ModeTrameCompressee);
    }
  }
}

TEST_F(CommunicationTcp, ARelayedClientIsReachedThroughItsRelayAndGoesWithIt) {
  TSocketFactice relais("10.0.0.7");
  const int32_t r = Relais(relais);
  S.RecevoirOrdreCrypte(relais, CM_DEMANDER_IDENT_CONNEXION, 0, Le32(77));
  // Idents come from one sequence, whether the client has a socket or is behind a relay. Nothing
  // else connected in between, so the relayed client has the one just after the relay's.
  const int32_t relaye = r + 1;
  ASSERT_TRUE(S->TrouverClientConnecte(relaye));
  EXPECT_EQ(S->GetPointeurClientConnecte().IdentConnexionParent, r);
  // A relayed client has a row but no socket of its own. Code that writes to a client must go
  // through the parent's connection, here r, instead of using this pointer.
  EXPECT_EQ(S->GetPointeurClientConnecte().SocketClient, nullptr);

  S->EnvoyerOrdre(AuClient(relaye), CM_SIGNALER_RECONNEXION);
  const std::vector<TOrdreEmis> o = Emis(relais, "clef");
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].Ident, relaye);  // the relay learns whom to pass it to

  // Disconnecting a relayed client closes nothing.
  S->DeconnecterClient(relaye, MDA_DeconnexionParAdministrateur, 0);
  EXPECT_EQ(relais.FFermetures, 0);
  // The relay receives the disconnection frame as the means to tell its client. Its own connection
  // stays open, since other relayed clients may depend on it.
  EXPECT_EQ(Codes(Emis(relais, "clef")), std::vector<uint32_t>{CM_DECONNEXION});

  // Clearing the notifications here leaves those of the relay's own departure: one removal, and
  // the last change names the relay. The table must end up empty, with no orphan left behind.
  S.FChangements.clear();
  S->DeconnexionSocket(&relais);
  EXPECT_EQ(NombreLignes(), 0u);
  EXPECT_EQ(Suppressions(), 1);
  EXPECT_EQ(std::get<2>(S.FChangements.back()), r);
}

TEST_F(CommunicationTcp, OnlyAnAuthenticatedRelayMayAnnounceRelayedClients) {
  struct Cas {
    const char* Nom;
    uint8_t Genre;
    uint8_t Statut;
    bool Crypte;
  };
  // Each case breaks a single condition and satisfies the other two: the announced genre, the
  // login, the enciphered mode. A check dropped from the server makes exactly one case fail, and
  // the trace names it.
  const std::vector<Cas> cas = {
      {"a client", GP_Client, AutoriseModif, true},
      {"a relay not logged in", GP_Relais, NonAutorise, true},
      {"a relay in clear", GP_Relais, AutoriseModif, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TSocketFactice s("10.0.0.8");
    const int32_t ident = S.Connecter(s);
    S.RecevoirOrdre(s, CM_ENVOYER_HOST, 0, HoteClient(c.Genre));
    // An empty key logs the client in without enciphering its frames, which is what the third case
    // needs: a real relay, logged in, but speaking in clear.
    S.Loguer(ident, c.Statut, c.Crypte ? "clef" : "");
    // Counted after the connection itself has its row, so any difference can come only from the
    // relayed client's announcement.
    const size_t avant = NombreLignes();
    if (c.Crypte)
      S.RecevoirOrdreCrypte(s, CM_DEMANDER_IDENT_CONNEXION, 0, Le32(5));
    else
      S.RecevoirOrdre(s, CM_DEMANDER_IDENT_CONNEXION, 0, Le32(5));
    EXPECT_EQ(NombreLignes(), avant);
    S->DeconnexionSocket(&s);
  }
}

TEST_F(CommunicationTcp, AFrameActsOnlyForItsOwnConnection) {
  TSocketFactice victime("10.0.0.1"), usurpateur("10.0.0.5");
  const int32_t v = S.Connecter(victime);
  S.Connecter(usurpateur);
  std::vector<int32_t> deconnexions;
  S->FOnDeconnexionApplicatif = [&](TCommunicationTcp*, int32_t AIdent, TypeModeDeconnexionApplicatif, TDateTime) {
    deconnexions.push_back(AIdent);
  };
  // The frame arrives on one socket and carries the ident of another. The socket decides: the
  // server drops the frame, counts an offence and leaves the victim's row as it was.
  S.RecevoirOrdre(usurpateur, CM_ENVOYER_INFO_CLIENT_CONNECTE, v, Ansi("pris", 100));
  S.RecevoirOrdre(usurpateur, CM_DECONNEXION, v, std::string(16, '\0'));
  ASSERT_TRUE(S->TrouverClientConnecte(v));
  EXPECT_EQ(S->GetPointeurClientConnecte().Information.AnsiVersChaine(), "");
  EXPECT_TRUE(deconnexions.empty());
  EXPECT_EQ(S.Infractions("10.0.0.5"), 2u);
  // Its own ident, or 0, is itself.
  S.RecevoirOrdre(victime, CM_ENVOYER_INFO_CLIENT_CONNECTE, 0, Ansi("moi", 100));
  ASSERT_TRUE(S->TrouverClientConnecte(v));
  EXPECT_EQ(S->GetPointeurClientConnecte().Information.AnsiVersChaine(), "moi");
  S.RecevoirOrdre(victime, CM_DECONNEXION, v, std::string(16, '\0'));
  // The list holds v exactly once, which also confirms that the forged disconnection above never
  // reached the application.
  EXPECT_EQ(deconnexions, std::vector<int32_t>{v});
}

TEST_F(CommunicationTcp, AClientThatStopsReadingIsCutAtTheCap) {
  TSocketFactice lent;
  const int32_t l = S.Connecter(lent);
  // The cap is lowered so that a few frames are enough to pass it. Connections that stop reading
  // would otherwise make the server keep their frames in memory without limit.
  S->FTailleMaxFileEmission = 4096;
  lent.FPrise = 100;                                                  // then nothing more
  // Frames to a client that is not logged in are compressed. Repetitive data would shrink to a few
  // bytes and the queue would stay under the cap, so the data must be random.
  const std::string donnees = TCryptageInternet::GenererAleas(1500);  // incompressible
  for (int i = 0; i < 3 && !lent.FFerme; ++i)
    S->EnvoyerOrdre(AuClient(l), CM_ENVOYER_INFOS_VERSION, donnees.data(), static_cast<uint32_t>(donnees.size()));
  // The first three frames must not cut the connection and three more must. The six carry about
  // 9000 bytes, over twice the cap, of which the socket takes 100.
  EXPECT_FALSE(lent.FFerme);
  for (int i = 0; i < 3; ++i)
    S->EnvoyerOrdre(AuClient(l), CM_ENVOYER_INFOS_VERSION, donnees.data(), static_cast<uint32_t>(donnees.size()));
  // Exactly one closure: the frames still given after the cut must neither close the socket again
  // nor reach it.
  EXPECT_EQ(lent.FFermetures, 1);
  EXPECT_EQ(lent.FEnvoye.size(), 100u);
  S->EcritureSocket(&lent);  // room again: the queue was dropped with the connection
  EXPECT_EQ(lent.FEnvoye.size(), 100u);
}

TEST_F(CommunicationTcp, QueuedBytesKeepTheirOrder) {
  TSocketFactice s;
  const int32_t ident = S.Connecter(s);
  // The socket takes ten bytes and then refuses, so the first frame may be left partly sent. The
  // second must wait behind the remainder; written straight away, its bytes would land in the
  // middle of the first frame.
  s.FPrise = 10;
  S->EnvoyerOrdre(AuClient(ident), CM_SIGNALER_RECONNEXION);
  S->EnvoyerOrdre(AuClient(ident), CM_SIGNALER_DEBUT_REQUETE);
  // -1 lifts the limit. The server does not try again by itself here: EcritureSocket is how the
  // socket layer tells it that there is room.
  s.FPrise = -1;
  S->EcritureSocket(&s);
  EXPECT_EQ(Codes(Emis(s)), (std::vector<uint32_t>{CM_SIGNALER_RECONNEXION, CM_SIGNALER_DEBUT_REQUETE}));
}

// A socket double that notes, in a journal shared with others, each time it takes bytes.
class TSocketJournalise : public TSocketFactice {
 public:
  TSocketJournalise(const std::string& AIp, std::vector<const TSocketFactice*>& AJournal)
      : TSocketFactice(AIp), FJournal(AJournal) {}
  // Writes the socket refuses return 0 and leave no entry, so the journal holds the order in which
  // connections really took bytes, not the order in which they were tried.
  size_t Envoyer(const void* ATampon, size_t ATaille) override {
    const size_t n = TSocketFactice::Envoyer(ATampon, ATaille);
    if (n > 0) FJournal.push_back(this);
    return n;
  }

 private:
  // Held by reference and shared by several doubles, so the vector must be declared before them
  // and outlive them.
  std::vector<const TSocketFactice*>& FJournal;
};

// A read whose handling sends frames to every connection before answering its own: the read's
// connection takes all its bytes, the answer with them, before the other connections take theirs, and
// each connection has its frames in the order they were given: one that reads, one that stops reading
// (its frames wait in its queue until it has room), one that the read cuts (its frames go just before
// the close, and so before the answer), one that the read sends a frame of its own, as to a client whose
// answer it waits for (that frame goes at once, behind those put aside for it).
TEST_F(CommunicationTcp, AReadsAnswerLeavesBeforeTheFramesItMadeForTheOthers) {
  enum class Autre { Lit, NeLitPlus, Coupee, Appelee };
  const std::vector<uint32_t> diffuses = {CM_SIGNALER_DEBUT_REQUETE, CM_SIGNALER_RECONNEXION};
  for (const Autre cas : {Autre::Lit, Autre::NeLitPlus, Autre::Coupee, Autre::Appelee}) {
    SCOPED_TRACE(static_cast<int>(cas));
    std::vector<const TSocketFactice*> journal;
    TSocketJournalise lue("10.0.0.1", journal), autre("10.0.0.2", journal), tierce("10.0.0.3", journal);
    S.Connecter(lue);
    const int32_t a = S.Connecter(autre);
    S.Connecter(tierce);
    for (TSocketFactice* s : {&lue, &autre, &tierce}) s->FEnvoye.clear();
    // Set after the connection is established, so that only the frames made by the read find the
    // socket full.
    if (cas == Autre::NeLitPlus) autre.FPrise = 0;
    // The server calls this to fill its answer to CM_ENVOYER_HOST, so all that is sent from here
    // is made during the read and before the answer exists. That makes it a convenient place to
    // provoke the situation under test.
    S->FOnRemplirInfosHostServeur = [&](TCommunicationIp*, int32_t, TypeEnvoiHostServeur&) {
      for (uint32_t code : diffuses) S->EnvoyerOrdre(ATousLesClientsConnectes(), code);
      if (cas == Autre::Coupee) S->DeconnecterClient(a, MDA_ArretFonctionServeur, 0);
      if (cas == Autre::Appelee) S->EnvoyerOrdre(AuClient(a), CM_DEMANDER_HOST);
    };
    journal.clear();
    S.RecevoirOrdre(lue, CM_ENVOYER_HOST, 0, HoteClient(GP_Client));
    // The function refers to variables of this loop pass, so it must not stay installed once they
    // are gone.
    S->FOnRemplirInfosHostServeur = nullptr;

    // The read's connection takes its last bytes before the others that stay take their first.
    const auto derniere = std::find(journal.rbegin(), journal.rend(), &lue);
    ASSERT_NE(derniere, journal.rend());
    EXPECT_EQ(std::find(journal.begin(), derniere.base(), &tierce), derniere.base());
    // Two cases are allowed to write early: a connection being cut, whose frames must leave before
    // it closes, and one that is sent a frame of its own, which cannot wait for the read to end.
    const bool autreAvant = cas == Autre::Coupee || cas == Autre::Appelee;
    EXPECT_EQ(std::find(journal.begin(), derniere.base(), &autre) != derniere.base(), autreAvant);
    // The read's own connection gets the broadcasts too, and its answer comes behind them: giving
    // it priority over the others does not reorder its own frames.
    EXPECT_EQ(Codes(Emis(lue)),
              (std::vector<uint32_t>{CM_SIGNALER_DEBUT_REQUETE, CM_SIGNALER_RECONNEXION, CM_ENVOYER_HOST}));
    EXPECT_EQ(Codes(Emis(tierce)), diffuses);
    std::vector<uint32_t> attendus = diffuses;
    // Nothing may have left while the socket refused. Once there is room, the queue must give the
    // same frames in the same order as for a connection that reads.
    if (cas == Autre::NeLitPlus) {
      EXPECT_TRUE(autre.FEnvoye.empty());
      autre.FPrise = -1;
      S->EcritureSocket(&autre);
    }
    if (cas == Autre::Coupee) {
      // The broadcasts precede the disconnection frame, so a client that is cut still learns what
      // was sent to it before.
      attendus.push_back(CM_DECONNEXION);
      EXPECT_TRUE(autre.FFerme);
    }
    if (cas == Autre::Appelee) attendus.push_back(CM_DEMANDER_HOST);
    EXPECT_EQ(Codes(Emis(autre)), attendus);
  }
}

// Frames put aside while held (a change's notifications until its journal is on disk): the read's end
// and the socket layer leave them; a frame to one connection given afterwards goes behind what was put
// aside for that connection alone; let go, the rest is handed to the socket layer.
TEST_F(CommunicationTcp, FramesPutAsideWhileHeldWaitButForTheirOwnConnectionsFrame) {
  const std::vector<uint32_t> diffuses = {CM_SIGNALER_DEBUT_REQUETE, CM_SIGNALER_RECONNEXION};
  TSocketFactice lue("10.0.0.1"), autre("10.0.0.2"), tierce("10.0.0.3");
  S.Connecter(lue);
  const int32_t a = S.Connecter(autre);
  S.Connecter(tierce);
  for (TSocketFactice* s : {&lue, &autre, &tierce}) s->FEnvoye.clear();
  int confiees = 0;
  // Stands for the socket layer's hook. It only counts the calls, so nothing is emitted on its own
  // and the test decides when the frames go.
  S->FSurTramesDifferees = [&] { ++confiees; };
  S->FOnRemplirInfosHostServeur = [&](TCommunicationIp*, int32_t, TypeEnvoiHostServeur&) {
    for (uint32_t code : diffuses) S->EnvoyerOrdre(ATousLesClientsConnectes(), code);
    // The hold is set inside the read, after the broadcasts were put aside. When the read ends,
    // the frames are therefore already held, which is the case to check: its end would normally
    // let them go.
    S->RetenirTramesDifferees(true);
  };
  S.RecevoirOrdre(lue, CM_ENVOYER_HOST, 0, HoteClient(GP_Client));
  S->FOnRemplirInfosHostServeur = nullptr;
  // The hold does not concern the connection being read, which has its broadcasts and its answer
  // as usual.
  EXPECT_EQ(Codes(Emis(lue)),
            (std::vector<uint32_t>{CM_SIGNALER_DEBUT_REQUETE, CM_SIGNALER_RECONNEXION, CM_ENVOYER_HOST}));
  EXPECT_EQ(confiees, 0) << "held: not handed to the socket layer";
  EXPECT_TRUE(autre.FEnvoye.empty());
  EXPECT_TRUE(tierce.FEnvoye.empty());

  // A frame for one connection takes along what was put aside for it, to keep its order. The
  // frames put aside for tierce stay held.
  S->EnvoyerOrdre(AuClient(a), CM_DEMANDER_HOST);
  std::vector<uint32_t> attendus = diffuses;
  attendus.push_back(CM_DEMANDER_HOST);
  EXPECT_EQ(Codes(Emis(autre)), attendus) << "behind what was put aside for it";
  EXPECT_TRUE(tierce.FEnvoye.empty()) << "the others' still wait";

  S->RetenirTramesDifferees(false);
  EXPECT_EQ(confiees, 1);
  // Releasing the hold only announces that frames are waiting. This call emits them, and false
  // means that none is left for another call.
  EXPECT_FALSE(S->EmettreTramesDifferees(SIZE_MAX));
  EXPECT_EQ(Codes(Emis(tierce)), diffuses);
  EXPECT_TRUE(autre.FEnvoye.empty()) << "never twice";
  // The function increments a local counter, while the server belongs to the fixture and outlives
  // this body.
  S->FSurTramesDifferees = nullptr;
}

TEST_F(CommunicationTcp, TheBlacklistRefusesAnAddressOrAKind) {
  S.FCompteur.FBlackListe->AutorisationIP("10.0.0.9", ParametreSecuriteClientServeur_AdresseInderdite);
  TSocketFactice interdit("10.0.0.9");
  // The refusal comes at the connection, before the client has sent anything. It is told the
  // reason in the first byte of the disconnection frame, and then closed.
  S.Connecter(interdit);
  std::vector<TOrdreEmis> o = Emis(interdit);
  ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_DECONNEXION});
  EXPECT_EQ(static_cast<uint8_t>(o[0].Donnees[0]), MDA_AdresseIpInterdite);
  EXPECT_EQ(interdit.FFermetures, 1);

  // Nothing was declared in the blacklist for this address: it is the announced genre that is
  // refused, so the connection is accepted first and cut when its host record arrives. The reason
  // differs from that of a forbidden address.
  for (uint8_t genre : {uint8_t{GP_Inconnu}, uint8_t{GP_Controleur}, uint8_t{9}}) {
    SCOPED_TRACE(static_cast<int>(genre));
    TSocketFactice s("10.0.0.3");
    S.Connecter(s);
    S.RecevoirOrdre(s, CM_ENVOYER_HOST, 0, HoteClientAncien(genre));
    o = Emis(s);
    ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_DECONNEXION});
    EXPECT_EQ(static_cast<uint8_t>(o[0].Donnees[0]), MDA_AdresseIpInterditeACeTypeDeClient);
    EXPECT_EQ(s.FFermetures, 1);
    // Ends the connection within its own pass, since the next genre is tried from the same
    // address.
    S->DeconnexionSocket(&s);
  }
}

TEST_F(CommunicationTcp, RefusedConnectionsAreClosedNotLeftOpen) {
  // The owner can refuse an address before a row is made. The socket must then be closed and
  // released by the server, as nothing in the table would lead back to it.
  S->FSurDemandeCreationInfosDistant = [](const TypeAdresseSocket&) { return false; };
  TSocketFactice s;
  S.Connecter(s);
  EXPECT_EQ(s.FFermetures, 1);
  EXPECT_TRUE(s.FLibere);
  EXPECT_EQ(NombreLignes(), 0u);
}

TEST_F(CommunicationTcp, HostRecordsAreAnsweredByteForByte) {
  S->FOnRemplirInfosHostServeur = [](TCommunicationIp*, int32_t, TypeEnvoiHostServeur& AHote) {
    // The values are chosen so that a wrong byte order shows: port 0x1F90 (8080) must come out as
    // 90 1F and the profile 0x01020304 as 04 03 02 01.
    AHote.NomFichier = TypeChaineCourte50Ansi("lycee.zyv");
    AHote.PortTCP = 0x1F90;
    AHote.VersionBase.NomApplication = "EDT";
    AHote.VersionBase.NoVersion = 2026;
    AHote.VersionBase.NoSousVersion = 1;
    AHote.VersionBase.NoRelease = 2;
    AHote.VersionBase.NoSousRelease = 3;
    AHote.IdentProfilServeur = 0x01020304;
  };
  // Asked of the machine that runs the test, since the server puts its own host name in the
  // answer.
  const std::string hote = NomHoteLocal();
  const std::string port = "\x90\x1F";
  const std::string nombres = Le32(2026) + Le32(1) + Le32(2) + Le32(3);
  // 51 + 32 + 2 + 256 + 16 + 4 = 361 bytes. The text fields count their length byte.
  const std::string attendu361 =
      Ansi("lycee.zyv", 50) + Ansi(hote, 31) + port + Ansi("EDT", 255) + nombres + "\x04\x03\x02\x01";
  // The older form has four zero bytes where the application name would be: 51 + 32 + 2 + 4 + 16 +
  // 4 = 109. The numbers that follow are the same in both.
  const std::string attendu109 =
      Ansi("lycee.zyv", 50) + Ansi(hote, 31) + port + std::string(4, '\0') + nombres + "\x04\x03\x02\x01";
  ASSERT_EQ(attendu361.size(), 361u);
  ASSERT_EQ(attendu109.size(), 109u);

  struct Cas {
    std::string Recu, Repondu, Host;
    uint32_t NoVersion;
    std::string Application;
  };
  // The size received selects the form of the answer, so that an older client gets a record it can
  // read. Its own record has no application name, hence the empty one expected in its row.
  const std::vector<Cas> cas = {
      {HoteClient(GP_Client), attendu361, "POSTE1", 7, "EDT"},
      {HoteClientAncien(GP_Client), attendu109, "VIEUX", 6, ""},
  };
  for (const Cas& c : cas) {
    TSocketFactice s;
    const int32_t ident = S.Connecter(s);
    S.RecevoirOrdre(s, CM_ENVOYER_HOST, 0, c.Recu);
    const std::vector<TOrdreEmis> o = Emis(s);
    ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_ENVOYER_HOST});
    EXPECT_EQ(o[0].Donnees, c.Repondu);
    ASSERT_TRUE(S->TrouverClientConnecte(ident));
    const TypeClient& row = S->GetPointeurClientConnecte();
    EXPECT_EQ(row.GenreClient, GP_Client);
    EXPECT_EQ(row.Host.AnsiVersChaine(), c.Host);
    EXPECT_EQ(row.Version.NoVersion, c.NoVersion);
    EXPECT_EQ(row.Version.NomApplication.AnsiVersChaine(), c.Application);
  }
  // Another size changes nothing and gets no answer.
  TSocketFactice s;
  const int32_t ident = S.Connecter(s);
  // 200 is neither 305 nor 53. The record must be ignored as a whole: reading its first byte as a
  // genre would already change the row.
  S.RecevoirOrdre(s, CM_ENVOYER_HOST, 0, std::string(200, '\x03'));
  EXPECT_TRUE(Emis(s).empty());
  ASSERT_TRUE(S->TrouverClientConnecte(ident));
  EXPECT_EQ(S->GetPointeurClientConnecte().GenreClient, GP_Inconnu);
}

// A request: 2 zero bytes, request ident, sender ident, genre, simple value, length, buffer.
std::string Requete(uint32_t AId, uint32_t AValeur, const std::string& ABuffer, int32_t ALongueur = -1) {
  // The header takes 2 + 4 + 4 + 1 + 4 + 4 = 19 bytes. A negative length stands for the buffer's
  // true size; any other value is written as given, which lets a test announce a length that does
  // not match the data.
  return std::string(2, '\0') + Le32(AId) + Le32(0) + std::string(1, '\3') + Le32(AValeur) +
         Le32(ALongueur < 0 ? static_cast<uint32_t>(ABuffer.size()) : static_cast<uint32_t>(ALongueur)) + ABuffer;
}

TEST_F(CommunicationTcp, RequestsRunOnlyForAuthenticatedLoggedInClients) {
  std::vector<std::string> executees;
  S->FExecuterRequete = [&](TCommunicationTcp*, int32_t, uint32_t ARequete, uint32_t AValeur, const void* AParametre,
                            uint32_t ATaille) {
    // Each request run is noted as ident/value/buffer. The parameter comes as a pointer and a
    // size, and is copied because the text is compared after the call.
    executees.push_back(std::to_string(ARequete) + "/" + std::to_string(AValeur) + "/" +
                        std::string(static_cast<const char*>(AParametre), ATaille));
  };
  TSocketFactice s;
  const int32_t ident = S.Connecter(s);
  // Mode 1: answered by one byte 0, whatever the owner would say.
  S.RecevoirOrdre(s, CM_ENVOYER_REQUETE, 0, Requete(5, 9, "abc"));
  std::vector<TOrdreEmis> o = Emis(s);
  ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_REPONDRE_REQUETE});
  EXPECT_EQ(o[0].Donnees, std::string(1, '\0'));
  // Mode 2, logged in.
  S.Loguer(ident, AutoriseConsult);
  S.RecevoirOrdreCrypte(s, CM_ENVOYER_REQUETE, 0, Requete(5, 9, "abc"));
  // The list has a single entry, so the request sent before the login was not run either. The
  // read-only login is enough for a request.
  EXPECT_EQ(executees, std::vector<std::string>{"5/9/abc"});
  EXPECT_TRUE(Emis(s, "clef").empty());
  // An inner length that disagrees with the data: an offence, nothing run or answered.
  for (int32_t longueur : {2, 4, 100000}) {
    S.RecevoirOrdreCrypte(s, CM_ENVOYER_REQUETE, 0, Requete(6, 0, "abc", longueur));
  }
  EXPECT_EQ(executees.size(), 1u);
  EXPECT_EQ(S.Infractions(), 3u);
  // The owner's refusal.
  S->FSurTraitementRequeteAutorise = [](int32_t, uint32_t) { return false; };
  S.RecevoirOrdreCrypte(s, CM_ENVOYER_REQUETE, 0, Requete(7, 0, ""));
  o = Emis(s, "clef");
  ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_REPONDRE_REQUETE});
  EXPECT_EQ(o[0].Donnees, std::string(1, '\0'));
}

// An order: 2 zero bytes, sender ident, genre, name (258), authorisations, length, buffer.
std::string Ordre(const std::string& ANom, const std::string& ABuffer) {
  // The name goes out as the raw bytes of its structure, so the offsets used by the tests depend
  // on its 258 bytes. Before it come 2 + 4 + 1 = 7 bytes, which puts the authorisations at 265,
  // the length at 269 and the buffer at 273.
  const TypeNomOrdreReseau nom(ANom);
  return std::string(2, '\0') + Le32(0) + std::string(1, '\3') +
         std::string(reinterpret_cast<const char*>(&nom), sizeof nom) + Le32(8) +
         Le32(static_cast<uint32_t>(ABuffer.size())) + ABuffer;
}

TEST_F(CommunicationTcp, ARefusedOrderAwaitingAnAnswerGetsTheForcedException) {
  // The classes are found by the name written in the bytes, so they must be declared before the
  // answer can be read back as an object.
  DeclarerOrdresReseau();
  DeclarerExceptionsSerialisables();
  TOrdreDeclencherException::DeclarerMetaInfoClasse();
  TSocketFactice s;
  S.Connecter(s);
  // Unreadable order: an answer is taken as expected.
  S.RecevoirOrdre(s, CM_ENVOYER_OrdreReseau, 0, Ordre("TOrdreInconnu", "\x01\x02"));
  std::vector<TOrdreEmis> o = Emis(s);
  ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_REPONDRE_OrdreReseau});
  TypeNomOrdreReseau nom;
  // The answer starts with the class name (258 bytes), then the length at 258 and the object at
  // 262. The length must therefore equal the total size less 262.
  std::memcpy(static_cast<void*>(&nom), o[0].Donnees.data(), sizeof nom);
  EXPECT_EQ(nom.VersChaine(), "TOrdreDeclencherException");
  EXPECT_EQ(LirePetitBoutiste<uint32_t>(o[0].Donnees.data() + 258), o[0].Donnees.size() - 262);
  TStringStream flux(std::string_view(o[0].Donnees).substr(262));
  UniqueObjet<TOrdreReseau> lu = LireOrdreReseau(FormatterSur(flux).get(), TFSModeReponse::ClasseFormat());
  // varies: read back from bytes, the object is of the class they name
  auto* exception = dynamic_cast<TOrdreDeclencherException*>(lu.get());
  ASSERT_NE(exception, nullptr);
  ASSERT_NE(exception->ExceptionSerialisable(), nullptr);
  EXPECT_EQ(exception->ExceptionSerialisable()->Message(), MsgReponseForcee);
  IPtr<IResultat> resultat;
  // On the side that receives the answer, handling the order throws the exception it carries. This
  // is how a caller waiting for a result learns of the refusal instead of waiting on.
  EXPECT_THROW(exception->TraiterOrdre(resultat), EExceptionSerialisable);

  // An order that expects no answer gets none.
  UniqueObjet<TOrdreDeclencherException> sansReponse(Creer<TOrdreDeclencherException>(nullptr));
  // Written as a request, the object can be read by the server, which then sees that no answer is
  // awaited. The order is refused all the same, but silently.
  const std::string requete = EcrireObjet(sansReponse.get(), TFSModeRequete::ClasseFormat());
  S.RecevoirOrdre(s, CM_ENVOYER_OrdreReseau, 0, Ordre("TOrdreDeclencherException", requete));
  EXPECT_TRUE(Emis(s).empty());
}

TEST_F(CommunicationTcp, AShortInnerBufferIsAnOffenceNeverReadPast) {
  bool execute = false;
  S->FExecuterOrdreReseau = [&](TCommunicationTcp*, const TypeAdresseSocket&, const TypeInfosEchange&,
                                const std::string&, int32_t, const void*, uint32_t) { execute = true; };
  TSocketFactice s;
  const int32_t ident = S.Connecter(s);
  S.Loguer(ident, AutoriseModif);
  std::string ordre = Ordre("TOrdre", "xyz");
  // 269 is where the length stands (7 + 258 + 4). It now announces 1000 bytes while three follow.
  EcrirePetitBoutiste(ordre.data() + 269, uint32_t{1000});
  S.RecevoirOrdreCrypte(s, CM_ENVOYER_OrdreReseau, 0, ordre);
  EXPECT_FALSE(execute);
  EXPECT_EQ(S.Infractions(), 1u);
  // The same order with its true length does run, so the wrong length alone stopped the first one.
  S.RecevoirOrdreCrypte(s, CM_ENVOYER_OrdreReseau, 0, Ordre("TOrdre", "xyz"));
  EXPECT_TRUE(execute);
}

TEST_F(CommunicationTcp, ExclusiveModeIsGrantedOnceAndLocksTheOthersOnValidChanges) {
  TSocketFactice a("10.0.0.1"), b("10.0.0.2"), c("10.0.0.3");
  const int32_t ia = S.Connecter(a), ib = S.Connecter(b), ic = S.Connecter(c);
  for (int32_t i : {ia, ib}) {
    // Logged in without a key, so that the frames can be read back without giving one.
    S.Loguer(i, AutoriseModif, "");
    ASSERT_TRUE(S->TrouverClientConnecte(i));
    // The genre is written straight into the row in place of a host announcement, and takes effect
    // with the modification call that follows. These tests need clients of this genre, since the
    // exclusive mode counts them.
    S->GetPointeurClientConnecte().GenreClient = GP_Client;
    S->ModifierPointeurClientConnecte(false);
  }
  ASSERT_TRUE(S->TrouverClientConnecte(ic));
  S->GetPointeurClientConnecte().GenreClient = GP_Client;  // not logged in: never counts
  S->ModifierPointeurClientConnecte(false);

  EXPECT_TRUE(S->AccorderModeExclusif(ia, AE_CopieDeBase));
  EXPECT_FALSE(S->AccorderModeExclusif(ib, AE_CopieDeBase));
  EXPECT_TRUE(S->GetModeExclusifServeur());
  EXPECT_EQ(S->FIdentDemandeurModeExclusif, ia);

  // Leaving with valid changes (true) locks the mode for the other logged-in clients. The one that
  // leaves is spared, and so is ic, which is connected but not logged in.
  S->QuitterModeExclusif(ia, true);
  EXPECT_FALSE(S->GetModeExclusifServeur());
  auto verrou = [&](int32_t i) {
    EXPECT_TRUE(S->TrouverClientConnecte(i));
    return S->GetPointeurClientConnecte().ModeExclusifVerrouille;
  };
  EXPECT_FALSE(verrou(ia));
  EXPECT_TRUE(verrou(ib));
  EXPECT_FALSE(verrou(ic));
  EXPECT_TRUE(S->FModeExclusifVerrouille);
  // The server's own lock refuses even the client whose row is not locked.
  EXPECT_FALSE(S->AccorderModeExclusif(ia, AE_CopieDeBase));  // locked
  S->SetVerrouModeExclusif(false, GP_Client, ib);
  EXPECT_FALSE(S->FModeExclusifVerrouille);

  // The holder disconnects without leaving: recomputed and broadcast.
  EXPECT_TRUE(S->AccorderModeExclusif(ib, AE_FusionFichier));
  // Empties what a received during the grants, so that the frame read below comes from the
  // holder's disconnection.
  a.FEnvoye.clear();
  S->DeconnexionSocket(&b);
  EXPECT_FALSE(S->GetModeExclusifServeur());
  const std::vector<TOrdreEmis> o = Emis(a);
  ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_SIGNALER_MODE_EXCLUSIF});
  // The length is given explicitly because the literal contains zero bytes, at which a plain C
  // string would end. The last four bytes are the ident of the holder that left.
  EXPECT_EQ(o[0].Donnees, std::string("\x02\x00\x00\x03", 4) + Le32(static_cast<uint32_t>(ib)));
}

// The operator (no connection, holder ident 0) holds the exclusive mode as a connection does: told to
// every logged-in client, kept through a change of the connection table, refused to the clients and,
// while a client holds it, refused to the operator without touching the client's state.
TEST_F(CommunicationTcp, TheOperatorHoldsTheExclusiveModeAsAConnectionDoes) {
  TSocketFactice a("10.0.0.1"), b("10.0.0.2");
  const int32_t ia = S.Connecter(a), ib = S.Connecter(b);
  for (int32_t i : {ia, ib}) {
    S.Loguer(i, AutoriseModif, "");
    ASSERT_TRUE(S->TrouverClientConnecte(i));
    S->GetPointeurClientConnecte().GenreClient = GP_Client;
    S->ModifierPointeurClientConnecte(false);
  }
  Emis(a);
  ASSERT_TRUE(S->AccorderModeExclusifOperateur(AE_FusionFichier));
  EXPECT_TRUE(S->GetModeExclusifServeur());
  EXPECT_TRUE(S->FModeExclusifOperateur);
  std::vector<TOrdreEmis> o = Emis(a);
  ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_SIGNALER_MODE_EXCLUSIF});
  // Compared with the frame sent when a holder leaves, the second byte is 1 instead of 0, and the
  // holder's ident is 0 because the operator has no connection.
  EXPECT_EQ(o[0].Donnees, std::string("\x02\x01\x00\x03", 4) + Le32(0));
  EXPECT_FALSE(S->AccorderModeExclusif(ia, AE_CopieDeBase));
  EXPECT_FALSE(S->AccorderModeExclusifOperateur(AE_CopieDeBase)) << "already exclusive";
  // A disconnection makes the server work out the mode again from the connections. None of them
  // holds it, so the operator's hold must be taken into account separately or it would be lost
  // here.
  S->DeconnexionSocket(&b);
  EXPECT_TRUE(S->GetModeExclusifServeur()) << "the recomputation keeps the operator's hold";
  ASSERT_TRUE(S->QuitterModeExclusifOperateur());
  EXPECT_FALSE(S->GetModeExclusifServeur());
  EXPECT_FALSE(S->FModeExclusifVerrouille);
  EXPECT_FALSE(S->QuitterModeExclusifOperateur()) << "left once";

  // A client holds it with valid changes: the operator is refused, the client's state kept.
  ASSERT_TRUE(S->AccorderModeExclusif(ia, AE_CopieDeBase));
  // Set by hand to give the refusal something to spoil: if the operator's attempt reset the state
  // before noticing the holder, this flag, the holder or the action would change.
  S->FChangementsModeExclusifValides = true;
  EXPECT_FALSE(S->AccorderModeExclusifOperateur(AE_ChangementManuelMode));
  EXPECT_FALSE(S->FModeExclusifOperateur);
  EXPECT_TRUE(S->FChangementsModeExclusifValides);
  EXPECT_EQ(S->FIdentDemandeurModeExclusif, ia);
  EXPECT_EQ(S->FActionModeExclusif, AE_CopieDeBase);
  EXPECT_FALSE(S->QuitterModeExclusifOperateur()) << "the operator cannot end a client's hold";
  EXPECT_TRUE(S->GetModeExclusifServeur());
}

TEST_F(CommunicationTcp, LongProcessingIsAnsweredByItsChange) {
  TSocketFactice a("10.0.0.1"), b("10.0.0.2");
  const int32_t ia = S.Connecter(a), ib = S.Connecter(b);
  S.Loguer(ia, AutoriseModif, "");
  S.Loguer(ib, AutoriseModif, "");
  // The first byte says that processing starts; the rest of the 403-byte record is left at zero.
  const std::string actif = std::string(1, '\1') + std::string(402, '\0');
  S.RecevoirOrdre(a, CM_ENVOYER_TRAITEMENT_LONG, 0, actif);
  EXPECT_TRUE(S->FTraitementLongEnCours);
  std::vector<TOrdreEmis> o = Emis(a);
  // The client that starts the processing is among those told of it, and its answer comes after
  // that signal. The answer's single byte is 1 when the change was accepted.
  ASSERT_EQ(Codes(o), (std::vector<uint32_t>{CM_SIGNALER_TRAITEMENT_LONG, CM_REPONDRE_TRAITEMENT_LONG}));
  EXPECT_EQ(o[1].Donnees, std::string(1, '\1'));
  // Drops the signal that b received for the processing started by a, so that the refusal is read
  // alone.
  Emis(b);
  S.RecevoirOrdre(b, CM_ENVOYER_TRAITEMENT_LONG, 0, actif);
  o = Emis(b);
  ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_REPONDRE_TRAITEMENT_LONG});
  // One processing at a time: b gets 0, its row is unchanged and no new signal is sent.
  EXPECT_EQ(o[0].Donnees, std::string(1, '\0'));
  ASSERT_TRUE(S->TrouverClientConnecte(ib));
  EXPECT_FALSE(S->GetPointeurClientConnecte().TraitementLongEnCours);
  // The holder goes without announcing the end. The server must clear the state itself, or no
  // other client could start a processing again.
  S->DeconnexionSocket(&a);
  EXPECT_FALSE(S->FTraitementLongEnCours);
}

TEST_F(CommunicationTcp, TwoIdentificationsDrawTwoChallenges) {
  TSocketFactice s;
  const int32_t ident = S.Connecter(s);
  std::vector<TypeChallenge> tires;
  for (int i = 0; i < 2; ++i) {
    S->RepondreIdentification(ident, 1, 42, 43, LoginOk, false, "cle-identification");
    ASSERT_TRUE(S->TrouverClientConnecte(ident));
    // Copied at once, because the next identification replaces the challenge kept in the row.
    tires.push_back(S->GetPointeurClientConnecte().Challenge);
    const std::vector<TOrdreEmis> o = Emis(s);
    ASSERT_EQ(Codes(o), std::vector<uint32_t>{CM_REPONDRE_IDENTIFICATION});
    const std::string& d = o[0].Donnees;
    // The fixed part is 8 + 68 + 6 = 82 bytes, and the enciphered challenge takes the rest.
    // Checking the size first keeps the cuts below within the data.
    ASSERT_GT(d.size(), 82u);
    EXPECT_EQ(d.substr(0, 8), std::string("\x01\0\0\0", 4) + Le32(42));
    EXPECT_EQ(d.substr(8, 68), std::string(68, '\0'));
    EXPECT_EQ(d.substr(76, 6), Le32(43) + std::string(2, '\0'));
    UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
    c->SetGenreCryptage(Genre_Cryptage_AES);
    c->SetClef("cle-identification");
    std::string clair;
    // Deciphering with the key passed to RepondreIdentification must give back the 16 bytes kept
    // in the row: the client's reply can be checked only if both sides hold the same challenge.
    ASSERT_TRUE(c->Decrypter(std::string_view(d).substr(82), clair));
    EXPECT_EQ(clair, std::string(reinterpret_cast<const char*>(tires.back().data()), 16));
  }
  // A challenge used twice would let a reply to the first identification serve for the second.
  EXPECT_NE(tires[0], tires[1]);
  // A connection that does not exist gets nothing.
  S->RepondreIdentification(99, 1, 42, 43, LoginOk, false, "k");
  EXPECT_TRUE(s.FEnvoye.empty());
}

TEST_F(CommunicationTcp, AnUnknownServiceNameCannotBeListenedOn) {
  UniqueObjet<TCommunicationTcpServeur> t(Creer<TCommunicationTcpServeur>());
  // A port that is neither a number nor a known service name stops the activation at the
  // conversion, before any attempt to listen.
  t->FPortLocal = "pas-un-service-connu";
  EXPECT_THROW(t->Activer(), EConversionPortImpossible);
  t->FPortLocal = "0";
  // Replaces the real listening, so no port is opened. It reports the port as already used, and
  // Activer must turn that failure into an exception rather than leave a server that seems active.
  t->FOuvrirEcoute = [](uint16_t, const std::string&, bool& AUtilisee) {
    AUtilisee = true;
    return false;
  };
  EXPECT_THROW(t->Activer(), EActivationImpossible);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

namespace nv::test {
namespace NV_FICHIER {

TEST_F(CommunicationTcp, ClientsToContactAreTriedUntilConnectedAndAgainWhenLost) {
  std::vector<std::pair<std::string, uint16_t>> tentatives;
  std::vector<std::unique_ptr<TSocketFactice>> sockets;
  S->FContacter = [&](const std::string& AAdresse, uint16_t APort) -> ISocketConnexion* {
    tentatives.emplace_back(AAdresse, APort);
    // The vector owns the doubles through pointers, so the addresses given to the server stay
    // valid when it grows. The doubles must also survive their release, since the test reads
    // FLibere afterwards.
    sockets.push_back(std::make_unique<TSocketFactice>("10.0.0.20"));
    sockets.back()->FServeur = &*S;
    return sockets.back().get();
  };
  // The spaces are taken out of the address, inside as well as around it, before it is used: "
  // 10.0.0. 20 " is contacted as 10.0.0.20.
  S->AjouterClientAContacter(" 10.0.0. 20 ", "8080", "poste du CDI");
  // A port that cannot be converted makes this entry be passed over at each tick, without
  // preventing the others from being contacted.
  S->AjouterClientAContacter("10.0.0.21", "pas-un-port", "mal configuré");
  S->ContacterClients();
  ASSERT_EQ(tentatives.size(), 1u);
  EXPECT_EQ(tentatives[0], (std::pair<std::string, uint16_t>{"10.0.0.20", 8080}));
  S->ContacterClients();  // an attempt under way is not repeated
  EXPECT_EQ(tentatives.size(), 1u);
  // A failure: tried again at the next tick.
  S->ErreurContact(sockets[0].get());
  EXPECT_TRUE(sockets[0]->FLibere);
  S->ContacterClients();
  ASSERT_EQ(tentatives.size(), 2u);
  S.FChangements.clear();
  // Read before the contact succeeds, because the connection then takes this ident and the next
  // one moves on.
  const int32_t ident = S->ProchainIdent();
  S->ClientContacte(sockets[1].get());
  EXPECT_EQ(S->ClientsAContacter()[0].IdentConnexion, ident);
  // A client contacted by the server is notified as a modification, not as an addition, and once.
  ASSERT_EQ(S.FChangements.size(), 1u);
  EXPECT_EQ(std::get<1>(S.FChangements[0]), GCCC_Modification);
  S->ContacterClients();
  EXPECT_EQ(tentatives.size(), 2u);
  // Lost: contacted again.
  S->DeconnexionSocket(sockets[1].get());
  // Ident 0 means that the entry has no connection, which is what makes the next tick contact it
  // again.
  EXPECT_EQ(S->ClientsAContacter()[0].IdentConnexion, 0);
  S->ContacterClients();
  EXPECT_EQ(tentatives.size(), 3u);
  // Ends the third attempt while its double still exists: the doubles go at the end of this body,
  // before the fixture's server.
  S->ErreurContact(sockets[2].get());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
