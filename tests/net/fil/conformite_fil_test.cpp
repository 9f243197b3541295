// The server's wire as a client sees it, case by case: the real nv_serveur, started on free ports in a
// fresh folder, reached over 127.0.0.1 by TCP and UDP with frames built here from the tables of the
// frame, the orders and the records (client_fil.h: zlib and OpenSSL called directly, none of the
// server's classes). Each row of a table is one case a client can see, and says what it checks; each
// row leaves from its own 127.0.0.N, so that what the server's blacklist scores against one address
// never reaches another row.
//
// An offence is seen from outside through the blacklist: at the server's default security level one
// "EchangeDonnées" offence puts the address on it, and the next read of the connection is answered
// with CM_DECONNEXION (MDA_AdresseIpBlacklistee) and the close. "Served" means the opposite: two
// version requests, the second in a read of its own, both answered.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "client_fil.h"

namespace fil {
namespace NV_FICHIER {

// CleSpr below is built from this string at program start, and the objects of one source file are
// initialised in the order they are written, so this line must stay above it.
const std::string MotDePasse = TServeurLance::MotDePasse;
// The supervisor's four-part key: its login and password, no second identity.
const std::string CleSpr = Cle("SPR", MotDePasse, "", "");

// Autre gathers whatever is neither clean outcome: too few answers, a disconnection for another
// reason, or one without the close. No row expects it, so it fails a row whichever of the other
// two was wanted.
enum class Suite { Servie, Blacklistee, Autre };

// What follows for the connection (see above).
Suite Sonder(Connexion& C) {
  // One answer proves nothing: a request read together with an offending order could still be
  // answered before the blacklist acts. The second request leaves only after the first answer came
  // back, so the server must read it separately.
  int reponses = 0;
  // Three attempts leave room for one lost request: lost, answered, answered still counts two
  // answers and gives Servie. One answer or none after the third attempt gives Autre.
  for (int essai = 0; essai < 3 && reponses < 2; ++essai) {
    C.Envoyer(CM_DEMANDER_INFOS_VERSION);
    // A framing offence empties the connection's queue: a version request read with it is lost.
    while (std::optional<Ordre> o = C.Suivant(essai == 0 ? 1000 : 5000)) {
      // Leaving the inner loop here starts the next attempt, which sends a new request. Without
      // the break the loop would go on waiting for an answer nobody asked for.
      if (o->Code == CM_ENVOYER_INFOS_VERSION) {
        ++reponses;
        break;
      }
      // The blacklist verdict needs all three signs: 16 data bytes, the reason in the first of
      // them, and the close by the server. A disconnection lacking one of them is Autre, so a row
      // about offences can't pass on it.
      if (o->Code == CM_DECONNEXION)
        return o->Donnees.size() == 16 && o->Donnees[0] == MDA_AdresseIpBlacklistee && C.FermeeParLeServeur()
                   ? Suite::Blacklistee
                   : Suite::Autre;
      // Orders that decide nothing are kept, not dropped, so that a row can examine afterwards
      // what else the server sent while it was being probed.
      C.FAutres.push_back(*o);
    }
  }
  return reponses == 2 ? Suite::Servie : Suite::Autre;
}

// EXPECT_EQ on two const char* compares the pointers, not the text. The comparisons hold because
// both sides come from this function, which returns the same literal for the same value; comparing
// its result with a literal written elsewhere would not be reliable.
const char* Nom(Suite S) { return S == Suite::Servie ? "servie" : S == Suite::Blacklistee ? "blacklistée" : "autre"; }

std::string Octet(uint8_t V) { return std::string(1, static_cast<char>(V)); }

// The first order of a new connection: its idents.
int32_t IdentRecu(Connexion& C) {
  // Rows also call this just to take the ident order off the connection, so that a later Silence
  // or Suivant sees only what the row itself caused. A missing order or one that isn't 8 bytes
  // gives -1, which can't pass for an ident, those being above 0.
  const std::optional<Ordre> o = C.Attendre(CM_ENVOYER_IDENT_CONNEXION);
  return o && o->Donnees.size() == 8 ? static_cast<int32_t>(Lire32(o->Donnees, 4)) : -1;
}

// The program's version, asked.
std::optional<Ordre> Version(Connexion& C) {
  C.Envoyer(CM_DEMANDER_INFOS_VERSION);
  return C.Attendre(CM_ENVOYER_INFOS_VERSION);
}

// Host record, identification and authentication as the supervisor.
void Authentifier(Connexion& C) {
  // The order is binding: without the host record the identification is refused, and the
  // authentication answers the challenge that the identification brought. ASSERT macros need a
  // void function, and a failure here leaves only this helper, not the row that called it.
  ASSERT_TRUE(C.EnvoyerHote(GP_Client));
  ASSERT_EQ(C.Identifier("SPR", "", CleSpr), LoginOk);
  ASSERT_EQ(C.Authentifier(CleSpr), LoginOk);
}

void Loguer(Connexion& C) {
  Authentifier(C);
  // The pair is the authorisation granted, then the login result; both must match.
  ASSERT_EQ(C.Loguer(DemandeModif), std::make_pair(AutoriseModif, LoginOk));
}

// "CM_DEMANDER_INFOS_VERSION," as a whole frame.
std::string Sonde(uint8_t AMode = 1) {
  // Built as raw bytes, so a row can cut it, double it, change its mode or send it in mode 1 on a
  // connection that has gone over to enciphered frames, none of which goes through
  // Connexion::Envoyer.
  return TrameCompressee(Charge(CM_DEMANDER_INFOS_VERSION, 0, GE_Unique, ""), AMode);
}

// Both tests of this fixture talk to one server process, so what a row leaves behind, such as a
// blacklisted address or a used ident, is still there for the next. Rows stay independent through
// their source addresses.
class ConformiteFil : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Serveur = std::make_unique<TServeurLance>(std::vector<std::string>{"--connexion-sans-mot-de-passe"});
  }
  static void TearDownTestSuite() { Serveur.reset(); }
  // Runs before each test and not once for the suite; when the server isn't ready, its output and
  // its log go into the failure message.
  void SetUp() override { ASSERT_TRUE(Serveur->Pret()) << Serveur->Sortie() << Serveur->Journal(); }
  static std::unique_ptr<TServeurLance> Serveur;
};
std::unique_ptr<TServeurLance> ConformiteFil::Serveur;

struct CasTcp {
  const char* Verifie;  // what the row checks
  // The row opens its own connections from the source address it is given; the table holds only
  // the recipe, and nothing runs until the loop at the end of the test calls it.
  std::function<void(uint16_t APort, uint8_t ASource)> Jouer;
};

// An order sent on a fresh connection, then what follows: an offence or not.
CasTcp Infraction(const char* AVerifie, uint32_t ACode, std::string ADonnees, bool AInfraction) {
  // The capture is by value because the lambda runs long after this call has returned: ADonnees
  // would be gone if it were held by reference.
  return {AVerifie, [=](uint16_t APort, uint8_t ASource) {
            Connexion c(APort, ASource);
            // Checked before the order is sent, so that a connection that was refused or never
            // greeted isn't mistaken for the effect of the order.
            ASSERT_GT(IdentRecu(c), 0);
            c.Envoyer(ACode, ADonnees);
            EXPECT_EQ(Nom(Sonder(c)), Nom(AInfraction ? Suite::Blacklistee : Suite::Servie));
          }};
}

TEST_F(ConformiteFil, Tcp) {
  const std::vector<CasTcp> cas = {
      {"a new direct connection first receives CM_ENVOYER_IDENT_CONNEXION in the clear, to itself, with 0 and its "
       "ident; the next connection's ident is one more",
       [](uint16_t APort, uint8_t ASource) {
         int32_t precedent = 0;
         // The first connection is destroyed at the end of its turn, before the second opens, so
         // the second turn also shows that an ident just freed isn't given again. The exact
         // difference of one holds only while nobody else connects to this server.
         for (int n = 0; n < 2; ++n) {
           Connexion c(APort, ASource);
           const std::optional<Ordre> o = c.Suivant();
           ASSERT_TRUE(o);
           EXPECT_EQ(o->Code, CM_ENVOYER_IDENT_CONNEXION);
           EXPECT_EQ(o->Mode, 1);
           EXPECT_EQ(o->Genre, GE_Unique);
           ASSERT_EQ(o->Donnees.size(), 8u);
           EXPECT_EQ(Lire32(o->Donnees, 0), 0u);
           // The ident travels twice, in the order's header and in the last four data bytes, and
           // the two must agree.
           EXPECT_EQ(static_cast<int32_t>(Lire32(o->Donnees, 4)), o->Ident);
           EXPECT_GT(o->Ident, 0);
           if (n == 1) {
             EXPECT_EQ(o->Ident, precedent + 1);
           }
           precedent = o->Ident;
         }
       }},
      {"a frame split over several arrivals, even inside its six-byte head, is read once, when its last byte arrives",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         const std::string trame = Sonde();
         // The cuts fall after byte 3, inside the head, and before the last byte. For a frame of
         // 30 bytes the pieces are 3, 26 and 1 bytes long; size() - 4 is what remains without the
         // first three and the last.
         c.EnvoyerOctets(trame.substr(0, 3));
         // The silence also separates the arrivals: sent back to back, the pieces could reach the
         // server in a single read and the split would not be tested.
         EXPECT_TRUE(c.Silence());
         c.EnvoyerOctets(trame.substr(3, trame.size() - 4));
         EXPECT_TRUE(c.Silence());
         c.EnvoyerOctets(trame.substr(trame.size() - 1));
         const std::optional<Ordre> o = c.Suivant();
         ASSERT_TRUE(o);
         EXPECT_EQ(o->Code, CM_ENVOYER_INFOS_VERSION);
         // A second answer here would mean that the frame had been dispatched more than once.
         EXPECT_TRUE(c.Silence());
       }},
      {"two frames in one arrival are both dispatched",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         // One write puts both frames in the stream together; a server that handled one frame per
         // read and dropped the rest would answer once.
         c.EnvoyerOctets(Sonde() + Sonde());
         for (int n = 0; n < 2; ++n) EXPECT_TRUE(c.Attendre(CM_ENVOYER_INFOS_VERSION)) << n;
       }},
      {"a mode-0 frame with valid zlib content is taken like mode 1",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         c.EnvoyerOctets(Sonde(0));
         EXPECT_TRUE(c.Attendre(CM_ENVOYER_INFOS_VERSION));
       }},
      {"a head announcing exactly 0xC800000 bytes is no offence: the server waits for the body",
       [](uint16_t APort, uint8_t ASource) {
         Connexion longue(APort, ASource);
         IdentRecu(longue);
         // Two bytes and a 32-bit length make the whole six-byte head, and no body follows. The
         // limit itself, 0xC800000 or 200 MiB, is still allowed; the next row sends one more.
         longue.EnvoyerOctets(std::string("\x01\x01", 2) + U32(TailleMaxTrame));
         EXPECT_TRUE(longue.Silence());
         // The probe uses a second connection from the same address, because anything sent on the
         // first would be taken as part of the announced body. As the blacklist goes by address,
         // an offence on the first would show here too.
         Connexion c(APort, ASource);
         IdentRecu(c);
         EXPECT_EQ(Nom(Sonder(c)), Nom(Suite::Servie));
       }},
      {"a length of 0xC800001 is an offence",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         c.EnvoyerOctets(std::string("\x01\x01", 2) + U32(TailleMaxTrame + 1));
         EXPECT_EQ(Nom(Sonder(c)), Nom(Suite::Blacklistee));
       }},
      {"a negative length is an offence",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         // 0xFFFFFFFF read as a signed 32-bit number is -1. A server that only compared a signed
         // length with the upper limit would let it through.
         c.EnvoyerOctets(std::string("\x01\x01", 2) + U32(0xFFFFFFFF));
         EXPECT_EQ(Nom(Sonder(c)), Nom(Suite::Blacklistee));
       }},
      {"an enciphered frame to a connection whose reception is not enciphered is consumed and ignored, no offence",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         c.EnvoyerOctets(TrameChiffree(Charge(CM_DEMANDER_INFOS_VERSION, 0, GE_Unique, ""), "une clé"));
         EXPECT_TRUE(c.Silence());
         // Being served afterwards shows that the ignored frame was consumed to its last byte:
         // anything left over would be read as the head of the next frame.
         EXPECT_EQ(Nom(Sonder(c)), Nom(Suite::Servie));
       }},
      Infraction("an order of code 0 without data does nothing", 0, "", false),
      Infraction("an order of code 0 with data is an offence", 0, "x", true),
      Infraction("a code nobody registered (0x1A) is an offence", 0x1A, "", true),
      Infraction("CM_ENVOYER_HOST with 32 data bytes is an offence", CM_ENVOYER_HOST, std::string(32, 'h'), true),
      Infraction("CM_ENVOYER_HOST with 33 data bytes reaches its handler, which ignores that size: no offence",
                 CM_ENVOYER_HOST, std::string(33, 'h'), false),
      Infraction("a host record of 200 bytes is accepted and changes nothing", CM_ENVOYER_HOST, std::string(200, 'h'),
                 false),
      Infraction("\"CM_DEMANDER_INFOS_VERSION,\" with one data byte is an offence (bounds 0 to 0)",
                 CM_DEMANDER_INFOS_VERSION, "x", true),
      Infraction("CM_ENVOYER_MESSAGE with 423 bytes is an offence", CM_ENVOYER_MESSAGE, std::string(423, '\0'), true),
      Infraction("CM_ENVOYER_MESSAGE with 425 bytes is an offence", CM_ENVOYER_MESSAGE, std::string(425, '\0'), true),
      Infraction("CM_ENVOYER_MESSAGE with 424 bytes is taken (from a connection not logged in, delivered to nobody)",
                 CM_ENVOYER_MESSAGE, std::string(424, '\0'), false),
      Infraction("a client that sends CM_REPONDRE_LOGIN commits an offence", CM_REPONDRE_LOGIN, std::string(2, '\0'),
                 true),
      Infraction("CM_ENVOYER_REQUETE with 18 bytes is an offence", CM_ENVOYER_REQUETE, std::string(18, '\0'), true),
      Infraction("CM_ENVOYER_INFO_CLIENT_CONNECTE of 101 bytes is taken", CM_ENVOYER_INFO_CLIENT_CONNECTE,
                 ChaineCourte("poste 12", 100), false),
      Infraction("CM_ENVOYER_INFO_CLIENT_CONNECTE of 100 bytes is an offence", CM_ENVOYER_INFO_CLIENT_CONNECTE,
                 std::string(100, '\0'), true),
      {"CM_ENVOYER_REQUETE with 19 bytes reaches its handler: before authentication it is answered by the one byte 0",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         // The fields add up to 2 + 4 + 4 + 1 + 4 + 4 = 19 bytes, one more than the size that the
         // table above lists as an offence.
         c.Envoyer(CM_ENVOYER_REQUETE, std::string(2, '\0') + U32(1) + U32(0) + Octet(GE_Unique) + U32(0) + U32(0));
         const std::optional<Ordre> o = c.Attendre(CM_REPONDRE_REQUETE);
         ASSERT_TRUE(o);
         EXPECT_EQ(o->Donnees, std::string(1, '\0'));
       }},
      {"\"CM_DEMANDER_INFOS_VERSION,\" is answered with the program's 272-byte version",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         const std::optional<Ordre> o = Version(c);
         ASSERT_TRUE(o);
         ASSERT_EQ(o->Donnees.size(), TailleVersion);
         // The version opens with a short string of capacity 255, which fills 256 bytes with its
         // length byte; 16 more bytes make the 272.
         EXPECT_FALSE(LireChaineCourte(o->Donnees, 0, 255).empty());
       }},
      {"the 305-byte client record is answered with the 361-byte server record: the served base's file name, the TCP "
       "port, the base's version (the program's, which wrote it)",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         // Asked first, so that the server's own answer serves as the reference for the version
         // inside the record and the test needn't know the number.
         const std::optional<Ordre> version = Version(c);
         const std::optional<Ordre> o = c.EnvoyerHote(GP_Client);
         ASSERT_TRUE(o && version);
         ASSERT_EQ(o->Donnees.size(), TailleHoteServeur);
         EXPECT_EQ(LireChaineCourte(o->Donnees, 0, 50), "Base.zyv");
         EXPECT_FALSE(LireChaineCourte(o->Donnees, 51, 31).empty());
         EXPECT_EQ(Lire16(o->Donnees, 83), APort);
         // The offsets follow from the fields before: 51 bytes for the string of capacity 50, 32
         // for the one of capacity 31, 2 for the port, hence 85. The 272 bytes of the version then
         // run to 357 of the 361.
         EXPECT_EQ(o->Donnees.substr(85, TailleVersion), version->Donnees);
       }},
      {"the 53-byte record of older clients is answered with the 109-byte older server record: the name at 0, the port "
       "at 83, the version numbers at 89",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         const std::optional<Ordre> version = Version(c);
         c.Envoyer(CM_ENVOYER_HOST, HoteClientAncien(GP_Client, "ancien"));
         const std::optional<Ordre> o = c.Attendre(CM_ENVOYER_HOST);
         ASSERT_TRUE(o && version);
         ASSERT_EQ(o->Donnees.size(), TailleHoteServeurAncien);
         EXPECT_EQ(LireChaineCourte(o->Donnees, 0, 50), "Base.zyv");
         EXPECT_EQ(Lire16(o->Donnees, 83), APort);
         // The older record carries only the 16 bytes that follow the text in the full version,
         // those from 256 to 271, and not the text itself.
         EXPECT_EQ(o->Donnees.substr(89, 16), version->Donnees.substr(256, 16));
       }},
      {"a host record announcing a kind no address is allowed for (GP_Controleur) is answered by CM_DECONNEXION "
       "(MDA_AdresseIpInterditeACeTypeDeClient) and the close",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         c.Envoyer(CM_ENVOYER_HOST, HoteClient(GP_Controleur, "controleur"));
         const std::optional<Ordre> o = c.Attendre(CM_DECONNEXION);
         ASSERT_TRUE(o);
         ASSERT_EQ(o->Donnees.size(), 16u);
         EXPECT_EQ(o->Donnees[0], 7);
         EXPECT_TRUE(c.FermeeParLeServeur());
       }},
      {"an identification before any host record (the client's kind unknown) is refused with LoginInconnu, even under "
       "the right key",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         // The key is the one that succeeds elsewhere in this table, so the refusal can come only
         // from the host record that wasn't sent.
         EXPECT_EQ(c.Identifier("SPR", "", CleSpr), LoginInconnu);
       }},
      {"identification and authentication of the supervisor: the server proves it read the client's challenge, and "
       "from then on both directions are enciphered",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         Authentifier(c);
         EXPECT_TRUE(c.FPreuveServeurJuste);
         EXPECT_EQ(c.FCleSession.size(), 60u);
         // This request goes out under the session key, so an answer shows that the server
         // deciphers what it receives; the mode checked below shows that it also enciphers what it
         // sends.
         c.Envoyer(CM_DEMANDER_INFOS_VERSION);
         const std::optional<Ordre> o = c.Attendre(CM_ENVOYER_INFOS_VERSION);
         ASSERT_TRUE(o);
         EXPECT_EQ(o->Mode, 2);
       }},
      {"two identifications give two challenges and the second replaces the first: a proof of the first is refused "
       "with MotDePasseIncorrect",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         ASSERT_TRUE(c.EnvoyerHote(GP_Client));
         ASSERT_EQ(c.Identifier("SPR", "", CleSpr), LoginOk);
         const std::string premier = c.FDefiServeur;
         ASSERT_EQ(c.Identifier("SPR", "", CleSpr), LoginOk);
         // If the two challenges were equal, the refusal below would say nothing about which of
         // them the server kept.
         EXPECT_NE(c.FDefiServeur, premier);
         // Putting the first challenge back makes the client compute a proof that was right for
         // it, while the server now holds the second. The key is correct, so only the stale
         // challenge can cause the refusal.
         c.FDefiServeur = premier;
         EXPECT_EQ(c.Authentifier(CleSpr), MotDePasseIncorrect);
       }},
      {"an authentication whose clear text is 47 bytes gets no answer and is an offence",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         ASSERT_TRUE(c.EnvoyerHote(GP_Client));
         ASSERT_EQ(c.Identifier("SPR", "", CleSpr), LoginOk);
         // Enciphered under the right key, so that the server can read the text and only its
         // length of 47 bytes is at fault.
         c.Envoyer(CM_DEMANDER_AUTHENTIFICATION, Chiffrer(std::string(47, 'x'), CleSpr));
         EXPECT_EQ(Nom(Sonder(c)), Nom(Suite::Blacklistee));
         // Sonder has set aside the orders it met on the way, so an answer to the authentication
         // that came before the disconnection would be found here.
         for (const Ordre& o : c.FAutres) EXPECT_NE(o.Code, CM_REPONDRE_AUTHENTIFICATION);
       }},
      {"a login before authentication is refused: NonAutorise / ConnexionRefusee",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         ASSERT_TRUE(c.EnvoyerHote(GP_Client));
         EXPECT_EQ(c.Loguer(DemandeModif), std::make_pair(NonAutorise, ConnexionRefusee));
       }},
      {"a login asking AutoriseConsult directly is answered NonAutorise / UtilisateurDejaLogue",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         Authentifier(c);
         EXPECT_EQ(c.Loguer(AutoriseConsult), std::make_pair(NonAutorise, UtilisateurDejaLogue));
       }},
      {"with profile ident 0, the supervisor asking DemandeModif is granted AutoriseModif / LoginOk",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         Authentifier(c);
         // The second argument is the profile ident that the row is about; the other logins of
         // this table leave it at its default.
         EXPECT_EQ(c.Loguer(DemandeModif, 0), std::make_pair(AutoriseModif, LoginOk));
       }},
      {"a mode-1 frame from a connection whose reception is enciphered is dropped without offence (an authenticated "
       "connection's orders must come enciphered)",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         Loguer(c);
         // EnvoyerOctets sends the frame as built, in the clear, whereas Envoyer, which Sonder
         // uses next, enciphers on this connection. The row therefore tells a dropped frame from a
         // dead connection.
         c.EnvoyerOctets(Sonde());
         EXPECT_TRUE(c.Silence());
         EXPECT_EQ(Nom(Sonder(c)), Nom(Suite::Servie));
       }},
      {"CM_ANNULER_LOGIN with one data byte is stopped by its bounds (0 to 0): an offence",
       [](uint16_t APort, uint8_t ASource) {
         Connexion c(APort, ASource);
         IdentRecu(c);
         Loguer(c);
         c.Envoyer(CM_ANNULER_LOGIN, "x");
         EXPECT_EQ(Nom(Sonder(c)), Nom(Suite::Blacklistee));
       }},
      {"of two logged-in clients asking the exclusive mode in turn, the first is granted and the second refused; when "
       "the holder goes without leaving it, the other is told the mode is off, and may then take it",
       [](uint16_t APort, uint8_t ASource) {
         // Held by pointer so that the row can destroy this connection midway, while the other one
         // stays open.
         auto a = std::make_unique<Connexion>(APort, ASource);
         Connexion b(APort, ASource);
         IdentRecu(*a);
         IdentRecu(b);
         Loguer(*a);
         Loguer(b);
         a->Envoyer(CM_DEMANDER_MODE_EXCLUSIF, Octet(0));
         std::optional<Ordre> r = a->Attendre(CM_REPONDRE_MODE_EXCLUSIF);
         ASSERT_TRUE(r);
         EXPECT_EQ(r->Donnees, Octet(1));
         b.Envoyer(CM_DEMANDER_MODE_EXCLUSIF, Octet(0));
         r = b.Attendre(CM_REPONDRE_MODE_EXCLUSIF);
         ASSERT_TRUE(r);
         EXPECT_EQ(r->Donnees, Octet(0));
         // The holder goes without giving up the mode, so the server has to release it on losing
         // the connection.
         a.reset();
         std::optional<Ordre> signal;
         // Signals other than the one for the mode turned off, which has 8 bytes with the second
         // at 0, are passed over. If none comes, Attendre returns nothing, the loop ends and the
         // check below fails. Waiting for the signal also makes sure that the next request arrives
         // after the release.
         while ((signal = b.Attendre(CM_SIGNALER_MODE_EXCLUSIF)) && (signal->Donnees.size() != 8 || signal->Donnees[1]))
           ;
         EXPECT_TRUE(signal) << "the mode turned off";
         b.Envoyer(CM_DEMANDER_MODE_EXCLUSIF, Octet(0));
         r = b.Attendre(CM_REPONDRE_MODE_EXCLUSIF);
         ASSERT_TRUE(r);
         EXPECT_EQ(r->Donnees, Octet(1));
       }},
      {"a client relayed through a logged-in relay gets its idents at the relay: CM_ENVOYER_IDENT_CONNEXION on the "
       "relay's connection, under the relay's key, with the client's ident in the header and as data its ident at the "
       "relay then its ident here, one more than the relay's",
       [](uint16_t APort, uint8_t ASource) {
         Connexion relais(APort, ASource);
         const int32_t identRelais = IdentRecu(relais);
         ASSERT_TRUE(relais.EnvoyerHote(GP_Relais));
         ASSERT_EQ(relais.Identifier("INV", "SPR", Cle("INV", "", "SPR", MotDePasse)), LoginOk);
         ASSERT_EQ(relais.Authentifier(Cle("INV", "", "SPR", MotDePasse)), LoginOk);
         ASSERT_EQ(relais.Loguer(DemandeInvite), std::make_pair(AutoriseModif, LoginOk));
         // 77 is an arbitrary ident that the relay gives its own client; it must come back
         // unchanged in the first four data bytes.
         relais.Envoyer(CM_DEMANDER_IDENT_CONNEXION, U32(77));
         const std::optional<Ordre> o = relais.Attendre(CM_ENVOYER_IDENT_CONNEXION);
         ASSERT_TRUE(o);
         EXPECT_EQ(o->Mode, 2);
         // Relayed clients draw their idents from the same sequence as direct connections. The
         // value is exactly one more because the rows run one after another and nobody connects in
         // between.
         EXPECT_EQ(o->Ident, identRelais + 1);
         ASSERT_EQ(o->Donnees.size(), 8u);
         EXPECT_EQ(Lire32(o->Donnees, 0), 77u);
         EXPECT_EQ(static_cast<int32_t>(Lire32(o->Donnees, 4)), o->Ident);
       }},
  };
  uint8_t source = 10;
  for (const CasTcp& c : cas) {
    SCOPED_TRACE(c.Verifie);
    // A failed ASSERT inside a row returns only from its lambda, so the rows that follow still
    // run, and the trace above tells which one failed.
    c.Jouer(Serveur->PortTcp(), source++);
  }
}

struct CasUdp {
  const char* Verifie;
  // The TCP port is passed along as well, because the host record received over UDP must name it.
  std::function<void(uint16_t APortUdp, uint16_t APortTcp, uint8_t ASource)> Jouer;
};

// Keeps the order and the duplicates, so comparing the result with a list checks the sequence and
// also that nothing else came.
std::vector<uint32_t> Codes(const std::vector<Ordre>& AOrdres) {
  std::vector<uint32_t> codes;
  for (const Ordre& o : AOrdres) codes.push_back(o.Code);
  return codes;
}

// The presence request: the requester's kind, then the application name (capacity 10).
std::string Presence(std::string_view ANom) { return Octet(GP_Client) + ChaineCourte(ANom, 10); }

TEST_F(ConformiteFil, Udp) {
  const std::vector<CasUdp> cas = {
      {"a presence request naming the application is answered CM_SIGNALER_PRESENCE, after CM_DEMANDER_HOST that a new "
       "address is sent first; each datagram is one mode-1 frame",
       [](uint16_t APortUdp, uint16_t, uint8_t ASource) {
         Datagrammes d(ASource);
         d.Envoyer(APortUdp, CM_DEMANDER_PRESENCE, Presence("ZYV"));
         const std::vector<Ordre> recus = d.Recevoir();
         EXPECT_EQ(Codes(recus), (std::vector<uint32_t>{CM_DEMANDER_HOST, CM_SIGNALER_PRESENCE}));
         for (const Ordre& o : recus) EXPECT_EQ(o.Mode, 1);
       }},
      {"a presence request whose name differs only in case gets no answer",
       [](uint16_t APortUdp, uint16_t, uint8_t ASource) {
         Datagrammes d(ASource);
         d.Envoyer(APortUdp, CM_DEMANDER_PRESENCE, Presence("zyv"));
         // The host request that a new address is sent still arrives, which proves that the
         // datagram reached the server: the missing presence signal is a refusal, not a loss.
         EXPECT_EQ(Codes(d.Recevoir()), std::vector<uint32_t>{CM_DEMANDER_HOST});
       }},
      {"a presence request of 11 bytes gets no answer",
       [](uint16_t APortUdp, uint16_t, uint8_t ASource) {
         Datagrammes d(ASource);
         // The byte cut off is padding: "ZYV" ends at the fifth byte, so the name is whole and
         // only the size is wrong.
         d.Envoyer(APortUdp, CM_DEMANDER_PRESENCE, Presence("ZYV").substr(0, 11));
         EXPECT_EQ(Codes(d.Recevoir()), std::vector<uint32_t>{CM_DEMANDER_HOST});
       }},
      {"a presence request of 13 bytes gets no answer",
       [](uint16_t APortUdp, uint16_t, uint8_t ASource) {
         Datagrammes d(ASource);
         d.Envoyer(APortUdp, CM_DEMANDER_PRESENCE, Presence("ZYV") + "x");
         EXPECT_EQ(Codes(d.Recevoir()), std::vector<uint32_t>{CM_DEMANDER_HOST});
       }},
      {"the host request is answered with the 361-byte server record: the served base's file name, the TCP port, the "
       "base's version",
       [](uint16_t APortUdp, uint16_t APortTcp, uint8_t ASource) {
         Datagrammes d(ASource);
         d.Envoyer(APortUdp, CM_DEMANDER_PRESENCE, Presence("ZYV"));
         d.Envoyer(APortUdp, CM_DEMANDER_HOST);
         std::optional<Ordre> hote;
         // The presence request draws answers of its own, so the host record is picked out of all
         // that was received instead of being expected at a given place.
         for (const Ordre& o : d.Recevoir())
           if (o.Code == CM_ENVOYER_HOST) hote = o;
         ASSERT_TRUE(hote);
         ASSERT_EQ(hote->Donnees.size(), TailleHoteServeur);
         EXPECT_EQ(LireChaineCourte(hote->Donnees, 0, 50), "Base.zyv");
         EXPECT_EQ(Lire16(hote->Donnees, 83), APortTcp);
         // The version starts at 85, as in the record sent over TCP, and its first field is the
         // text checked here.
         EXPECT_FALSE(LireChaineCourte(hote->Donnees, 85, 255).empty());
       }},
  };
  // Without a UDP port the rows would have no destination, so the test stops before the first of
  // them.
  ASSERT_NE(Serveur->PortUdp(), 0);
  uint8_t source = 100;
  for (const CasUdp& c : cas) {
    SCOPED_TRACE(c.Verifie);
    c.Jouer(Serveur->PortUdp(), Serveur->PortTcp(), source++);
  }
}

// Stopping the server warns every connected client, logged in or not, with one CM_DECONNEXION
// (MDA_ArretFonctionServeur) before the close; the program ends with status 0.
TEST(ConformiteFilArret, LArretPrevientChaqueClientConnecte) {
  // This test needs a server of its own because it stops it; the one shared by the fixture must
  // outlive its tests.
  TServeurLance serveur({});
  ASSERT_TRUE(serveur.Pret()) << serveur.Sortie() << serveur.Journal();
  Connexion logue(serveur.PortTcp(), 200), nu(serveur.PortTcp(), 201);
  // Reading both idents before the stop makes sure that the server has accepted the two
  // connections; otherwise one of them might not be known yet when the warnings go out.
  IdentRecu(logue);
  IdentRecu(nu);
  Loguer(logue);
  // The program has already ended when the warnings are read: what it sent before closing waits in
  // the clients' sockets.
  ASSERT_EQ(serveur.Arreter(), 0);
  for (Connexion* c : {&logue, &nu}) {
    const std::optional<Ordre> o = c->Attendre(CM_DECONNEXION);
    ASSERT_TRUE(o);
    ASSERT_EQ(o->Donnees.size(), 16u);
    EXPECT_EQ(o->Donnees[0], MDA_ArretFonctionServeur);
    EXPECT_TRUE(c->FermeeParLeServeur());
    // A short wait is enough, since the server has already closed the connection and nothing more
    // can arrive on it.
    EXPECT_FALSE(c->Attendre(CM_DECONNEXION, 200)) << "one warning only";
  }
}

}  // namespace NV_FICHIER
}  // namespace fil
