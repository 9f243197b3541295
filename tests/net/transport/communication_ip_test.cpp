// The frames of the transports, byte for byte against frames written by hand from the layouts: what is
// emitted, what is read (split at every offset, in each mode), every offence and every dropped frame,
// host records, CM_DECONNEXION and activation.
#include "net/transport/communication_ip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "core/adresses.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/support/transport_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// zlib's one-call decompression (the test's own reading of a frame).
std::string Inflater(std::string_view AOctets) {
  // One mebibyte is the largest payload this can read. Anything longer or damaged makes uncompress
  // fail and returns a marker text that matches no expected frame.
  std::string sortie(1 << 20, '\0');
  // On entry the room available, on return the number of bytes produced.
  uLongf taille = sortie.size();
  if (uncompress(reinterpret_cast<Bytef*>(sortie.data()), &taille, reinterpret_cast<const Bytef*>(AOctets.data()),
                 static_cast<uLong>(AOctets.size())) != Z_OK)
    return "<corrompu>";
  sortie.resize(taille);
  return sortie;
}

class CommunicationIp : public ::testing::Test {
 protected:
  CommunicationIp() { Nouveau(); }

  // Tests that loop over cases call this to start each one with an empty queue, no offences and
  // the default modes. The new transport does not know the counter until SetBlackListage is
  // called.
  void Nouveau() {
    FCompteur = std::make_unique<TCompteurInfractions>();
    FT.reset(Creer<TCommunicationEssai>());
    FT->SetBlackListage(FCompteur->FBlackListe.get());
  }
  uint32_t Infractions() { return FCompteur->Infractions(); }
  std::vector<uint32_t> Codes() {
    std::vector<uint32_t> c;
    for (const TOrdreRecu& o : FT->FRecus) c.push_back(o.Code);
    return c;
  }

  // Declared before the transport, which points to its blacklist, so that the transport is
  // destroyed first at the end of a test.
  std::unique_ptr<TCompteurInfractions> FCompteur;
  UniqueObjet<TCommunicationEssai> FT;
};

TEST_F(CommunicationIp, AnEmittedOrderIsAMode1FrameAroundTheHeaderAndData) {
  FT->EnvoyerOrdre({7, GE_Unique}, CM_ENVOYER_OrdreReseau, "abc", 3);
  FT->EnvoyerOrdre({-2, GE_TousLoguesSauf}, CM_DEMANDER_HOST, 9);
  ASSERT_EQ(FT->FEnvoyees.size(), 2u);
  const std::string& trame = FT->FEnvoyees[0].Trame;
  EXPECT_EQ(Hex(trame.substr(0, 2)), "01 01");
  // The length counts what follows the 6 bytes of marker, mode and length.
  EXPECT_EQ(LirePetitBoutiste<int32_t>(trame.data() + 2), static_cast<int32_t>(trame.size() - 6));
  // Once inflated, a 15-byte header comes before the data, in little-endian order: 2 bytes that
  // are 1 by default, 4 for the code, 4 for the connection, 1 for the kind of recipient, 4 for the
  // data length.
  EXPECT_EQ(Hex(Inflater(trame.substr(6))), Hex(H("01 00 03000700 07000000 02 03000000 616263")));
  // The 9 passed last to EnvoyerOrdre lands in the first two bytes, and connection -2 becomes
  // FEFFFFFF.
  EXPECT_EQ(Hex(Inflater(FT->FEnvoyees[1].Trame.substr(6))), Hex(H("09 00 03000000 FEFFFFFF 04 00000000")));
  EXPECT_EQ(FT->FEnvoyees[1].Infos.Genre, GE_TousLoguesSauf);
  // Data beyond the frame limit is not sent.
  FT->EnvoyerOrdre({}, CM_ENVOYER_STREAM, "x", TailleMaxTrame + 1);
  // The size is checked before the data is touched: the pointer given leads to a far shorter text.
  EXPECT_EQ(FT->FEnvoyees.size(), 2u);
}

// The order is built once as a mode 1 frame, then CrypterTrame adapts it to each peer's emission
// entry.
TEST_F(CommunicationIp, EachRecipientGetsTheFrameOfItsEmissionEntry) {
  FT->EnvoyerOrdre({1, GE_Unique}, CM_DEMANDER_STREAM, "\x01", 1);
  const std::string trame = FT->FEnvoyees[0].Trame;
  std::string envoyee;
  TFluxDistant flux;
  ASSERT_TRUE(FT->CrypterTrame(trame, flux, envoyee));
  EXPECT_EQ(envoyee, trame);
  flux.Infos.Format[EntreeEmission].Mode = 0;
  ASSERT_TRUE(FT->CrypterTrame(trame, flux, envoyee));
  // For mode 0 the mode byte alone changes; the compressed payload is the same.
  EXPECT_EQ(Hex(envoyee.substr(0, 2)), "01 00");
  EXPECT_EQ(envoyee.substr(2), trame.substr(2));
  flux.Infos.Format[EntreeEmission].Mode = 3;
  // An unknown mode is refused, so nothing should be sent to that peer.
  EXPECT_FALSE(FT->CrypterTrame(trame, flux, envoyee));

  flux.Infos.Format[EntreeEmission].Mode = 2;
  flux.Infos.Format[EntreeEmission].Clef = "session";
  ASSERT_TRUE(FT->CrypterTrame(trame, flux, envoyee));
  EXPECT_EQ(Hex(envoyee.substr(0, 2)), "01 02");
  EXPECT_EQ(LirePetitBoutiste<int32_t>(envoyee.data() + 2), static_cast<int32_t>(envoyee.size() - 6));
  // In mode 2 the whole mode 1 frame, its own header included, is encrypted and placed behind a
  // second 6-byte header.
  EXPECT_EQ(envoyee.size(), 6 + TailleBlocCrypte(trame.size()));
  // A separate object decrypts with nothing but the key text, which proves that the frame does not
  // depend on the state of the sender.
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetClef("session");
  std::string claire;
  ASSERT_TRUE(c->Decrypter(envoyee.substr(6), claire));
  EXPECT_EQ(claire, trame);
  // Sending under a key leaves a trace in the peer's counters, here one interval for this key.
  EXPECT_EQ(flux.Compteurs.NombreIntervalles(CleAesDeTexte("session")), 1u);
}

// The bytes may arrive cut anywhere, even inside the length field. A partial frame has to wait in
// the queue, without offence, until the rest comes.
TEST_F(CommunicationIp, FramesSplitAtEveryOffsetDispatchTheSameOrdersInEachMode) {
  const std::string chargeA = ChargeOrdre(CM_ENVOYER_MESSAGE, 5, GE_Unique, std::string(424, 'm'));
  const std::string chargeB = ChargeOrdre(CM_ANNULER_LOGIN, 5, GE_Unique, "", 3);
  struct Mode {
    const char* Nom;
    std::string Octets;
    bool Cryptee;
  };
  const Mode modes[] = {
      {"mode 0", TrameCompressee(chargeA, 0) + TrameCompressee(chargeB, 0), false},
      {"mode 1", TrameCompressee(chargeA) + TrameCompressee(chargeB), false},
      {"mode 2", TrameCryptee(TrameCompressee(chargeA), "session") + TrameCryptee(TrameCompressee(chargeB), "session"),
       true},
  };
  for (const Mode& m : modes) {
    // The first and last offsets give an empty part on one side, that is, both frames in a single
    // arrival.
    for (size_t coupure = 0; coupure <= m.Octets.size(); ++coupure) {
      // A new transport for every offset: an encrypted frame received twice by the same one is
      // dropped, so from the second round on nothing would be dispatched.
      Nouveau();
      if (m.Cryptee) FT->Crypter("session");
      FT->Recevoir(m.Octets.substr(0, coupure));
      FT->Recevoir(m.Octets.substr(coupure));
      // Both orders must come out, in the order they were sent, even when one arrival holds them
      // both.
      ASSERT_EQ(Codes(), (std::vector<uint32_t>{CM_ENVOYER_MESSAGE, CM_ANNULER_LOGIN})) << m.Nom << " " << coupure;
      ASSERT_EQ(FT->FRecus[0].Donnees, std::string(424, 'm'));
      ASSERT_EQ(FT->FRecus[0].Infos.IdentConnexion, 5);
      ASSERT_EQ(FT->FRecus[0].Infos.Genre, GE_Unique);
      ASSERT_EQ(Infractions(), 0u) << m.Nom << " " << coupure;
      ASSERT_TRUE(FT->FFile->EstVide());
    }
  }
}

TEST_F(CommunicationIp, LengthsOutsideTheLimitAreOffencesInEveryMode) {
  // Builds only the 6-byte header, so a test can announce any length without supplying the bytes.
  auto tete = [](uint8_t AMode, int32_t ALongueur) {
    std::string s = H("01");
    s += static_cast<char>(AMode);
    AjouterPetitBoutiste(s, ALongueur);
    return s;
  };
  const std::string suivante = TrameCompressee(ChargeOrdre(CM_DEMANDER_HOST, 1, 2, ""));
  for (uint8_t mode : {0, 1, 2}) {
    // The limit itself is a frame still arriving: it waits.
    Nouveau();
    FT->Recevoir(tete(mode, TailleMaxTrame) + "debut");
    EXPECT_EQ(Infractions(), 0u) << int(mode);
    // The 6 bytes of header and the 5 of "debut" are all kept.
    EXPECT_EQ(FT->FFile->GetSize(), 11u) << int(mode);
    // One above the limit, then two negative lengths, which an unsigned comparison or an addition
    // could mistake for usable sizes.
    for (int32_t longueur : {static_cast<int32_t>(TailleMaxTrame + 1), -1, INT32_MIN}) {
      Nouveau();
      FT->Recevoir(tete(mode, longueur) + "reste");
      // The refusal comes from the header alone, without waiting for the announced bytes, and what
      // followed it is thrown away too.
      EXPECT_EQ(Infractions(), 1u) << int(mode) << " " << longueur;
      EXPECT_TRUE(FT->FFile->EstVide());
      // The next bytes start a new frame.
      FT->Recevoir(suivante);
      EXPECT_EQ(Codes(), std::vector<uint32_t>{CM_DEMANDER_HOST});
    }
  }
}

TEST_F(CommunicationIp, MalformedFramesAreOffencesThatEmptyTheQueue) {
  const std::string bonne = ChargeOrdre(CM_DEMANDER_HOST, 1, 2, "");
  std::string tronquee = Zlib(bonne);
  tronquee.pop_back();
  std::string courteEnDonnees = ChargeOrdre(CM_ENVOYER_HOST, 1, 2, std::string(40, 'h'));
  // Offset 11 of the header is the data length (2 + 4 + 4 + 1 bytes come before it). It announces
  // 41 bytes where 40 follow; the next case announces 39.
  EcrirePetitBoutiste(courteEnDonnees.data() + 11, uint32_t{41});
  std::string longueEnDonnees = ChargeOrdre(CM_ENVOYER_HOST, 1, 2, std::string(40, 'h'));
  EcrirePetitBoutiste(longueEnDonnees.data() + 11, uint32_t{39});
  std::string horsLimite = ChargeOrdre(CM_ENVOYER_HOST, 1, 2, "");
  EcrirePetitBoutiste(horsLimite.data() + 11, TailleMaxTrame + 1);
  // A decrypted frame whose own length runs past what was decrypted.
  std::string interneFausse = TrameCompressee(bonne);
  // The correct value is the size less 6, so the inner frame claims 6 bytes more than were
  // decrypted.
  EcrirePetitBoutiste(interneFausse.data() + 2, static_cast<int32_t>(interneFausse.size()));
  // Each case breaks one thing in an otherwise valid frame, so the single offence can be put down
  // to it.
  const std::vector<std::pair<const char*, std::string>> cas = {
      {"wrong marker", Trame(1, Zlib(bonne), 2)},
      {"unknown mode", Trame(3, Zlib(bonne))},
      {"not zlib", Trame(1, "pas du zlib")},
      {"zlib cut short", Trame(1, tronquee)},
      {"payload shorter than a header", TrameCompressee(bonne.substr(0, 14))},
      {"data length beyond the payload", TrameCompressee(courteEnDonnees)},
      {"bytes beyond the announced data", TrameCompressee(longueEnDonnees)},
      {"data length beyond the limit", TrameCompressee(horsLimite)},
      {"inner length beyond the decrypted frame", TrameCryptee(interneFausse, "k")},
  };
  for (const auto& [quoi, trame] : cas) {
    Nouveau();
    FT->Crypter("k");
    // The inner-length case needs the peer in mode 2 with its key. The others go back to the
    // default entry, where a mode 1 frame is expected.
    if (std::string(quoi).find("inner") == std::string::npos) FT->FFlux = TFluxDistant();
    // A valid frame follows the bad one and must not be dispatched: after an offence the start of
    // the next frame cannot be relied on, so the whole queue goes.
    FT->Recevoir(trame + TrameCompressee(bonne));
    EXPECT_EQ(Infractions(), 1u) << quoi;
    EXPECT_TRUE(FT->FRecus.empty()) << quoi;
    EXPECT_TRUE(FT->FFile->EstVide()) << quoi;
  }
}

// Unlike an offence, a dropped frame takes away its own bytes and no more, and the frame behind it
// is still read.
TEST_F(CommunicationIp, FramesOfTheWrongKindAreDroppedWithoutOffence) {
  const std::string charge = ChargeOrdre(CM_DEMANDER_HOST, 1, 2, "");
  const std::string suivante = TrameCompressee(ChargeOrdre(CM_ANNULER_LOGIN, 1, 2, ""));
  const std::string cryptee = TrameCryptee(TrameCompressee(charge), "session");
  struct Cas {
    const char* Nom;
    const char* ClefPair;  // null: the peer's reception stays in mode 1
    std::string Octets;
  };
  // Every row holds one frame to drop and one to accept, which is why the same count of 1 fits all
  // four. In the last row the first copy is accepted and the repeat dropped.
  const Cas cas[] = {
      {"encrypted frame to a peer in mode 1", nullptr, cryptee + suivante},
      {"compressed frame from a peer in mode 2", "session", TrameCompressee(charge) + cryptee},
      {"encrypted frame under another key", "autre", cryptee + TrameCryptee(suivante, "autre")},
      {"the same encrypted frame twice", "session", cryptee + cryptee},
  };
  for (const Cas& c : cas) {
    Nouveau();
    if (c.ClefPair) FT->Crypter(c.ClefPair);
    FT->Recevoir(c.Octets);
    EXPECT_EQ(Infractions(), 0u) << c.Nom;
    EXPECT_EQ(FT->FRecus.size(), 1u) << c.Nom;
    EXPECT_TRUE(FT->FFile->EstVide()) << c.Nom;
  }
}

TEST_F(CommunicationIp, AOneKilobyteBombIsRefusedAfterAFewBytes) {
  std::string charge = ChargeOrdre(CM_DEMANDER_HOST, 1, 2, "");
  charge += std::string(1 << 20, '\0');  // announces no data, inflates to a megabyte
  const std::string bombe = Zlib(charge);
  // About a thousand bytes stand for more than a million, hence a limit on what is produced and
  // not just on what is received.
  ASSERT_LT(bombe.size(), 1100u);
  std::string sortie;
  size_t produits = 0;
  EXPECT_EQ(DecompresserCharge(reinterpret_cast<const uint8_t*>(bombe.data()), bombe.size(), sortie, &produits),
            TypeResultatDecompression::TropLongue);
  // The header announces no data, so the payload should end at 15 bytes. Producing a 16th is
  // enough to know that it is too long, and inflation stops there.
  EXPECT_LE(produits, TailleEnteteOrdre + 1);
  EXPECT_TRUE(sortie.empty());
  FT->Recevoir(Trame(1, bombe));
  EXPECT_EQ(Infractions(), 1u);
  EXPECT_TRUE(FT->FRecus.empty());
}

TEST_F(CommunicationIp, AHandlerAnsweringFalseEndsTheLoopUntilTheNextBytes) {
  // The recording handler now answers false: the order it was given is done, but the loop must
  // stop after it.
  FT->FReponse = false;
  const std::string deux = TrameCompressee(ChargeOrdre(CM_DEMANDER_HOST, 1, 2, "")) +
                           TrameCompressee(ChargeOrdre(CM_ANNULER_LOGIN, 1, 2, ""));
  FT->Recevoir(deux);
  EXPECT_EQ(Codes(), std::vector<uint32_t>{CM_DEMANDER_HOST});
  // An empty arrival is enough to resume: the second frame was still in the queue.
  FT->Recevoir("");
  EXPECT_EQ(Codes(), (std::vector<uint32_t>{CM_DEMANDER_HOST, CM_ANNULER_LOGIN}));
  // An inactive component reads nothing.
  FT->Desactiver(MDA_Aucun, true);
  FT->Recevoir(deux);
  // The count stays at the two orders received before the deactivation.
  EXPECT_EQ(FT->FRecus.size(), 2u);
}

TEST_F(CommunicationIp, HostRecordsAreSentWhole) {
  FT->FOnRemplirInfosHostServeur = [](TCommunicationIp*, int32_t AIdent, TypeEnvoiHostServeur& h) {
    h.NomFichier = "base.zyv";
    // The transport replaces this with the local machine's name after the callback returns, as
    // checked below.
    h.Host = "remplace";
    // The connection number is copied into the port to prove that the callback received it: 4000
    // comes back as the port.
    h.PortTCP = static_cast<uint16_t>(AIdent);
    h.IdentProfilServeur = 9;
  };
  FT->EnvoyerHostServeur({4000, GE_Unique});
  FT->FOnRemplirInfosHostClient = [](TCommunicationIp*, int32_t, TypeEnvoiHostClient& h) {
    h.Genre = GP_Client;
    h.Host = "POSTE";
  };
  FT->EnvoyerHostClient({3, GE_Unique});
  FT->DemanderHost({3, GE_Unique});
  ASSERT_EQ(FT->FEnvoyees.size(), 3u);
  const std::string serveur = Inflater(FT->FEnvoyees[0].Trame.substr(6));
  ASSERT_EQ(serveur.size(), 15u + 361);
  // 4000 is 0FA0 in hexadecimal, hence A00F0000; the length 69010000 is 361.
  EXPECT_EQ(Hex(serveur.substr(0, 15)), Hex(H("01 00 06000000 A00F0000 02 69010000")));
  TypeEnvoiHostServeur h;
  std::memcpy(static_cast<void*>(&h), serveur.data() + 15, sizeof h);
  EXPECT_EQ(h.NomFichier.AnsiVersChaine(), "base.zyv");
  // The name is cut to its first 31 characters.
  EXPECT_EQ(h.Host.AnsiVersChaine(), NomHoteLocal().substr(0, 31));
  // The record has an odd size, so its integers may be unaligned. EXPECT_EQ takes its arguments by
  // reference, so they are copied to locals first.
  const uint16_t port = h.PortTCP;
  const uint32_t profil = h.IdentProfilServeur;
  EXPECT_EQ(port, 4000);
  EXPECT_EQ(profil, 9u);
  const std::string client = Inflater(FT->FEnvoyees[1].Trame.substr(6));
  ASSERT_EQ(client.size(), 15u + 305);
  // One byte for the kind of peer, then a text stored as its length, its characters and a zero
  // after them.
  EXPECT_EQ(Hex(client.substr(15, 8)), Hex(H("03 05") + "POSTE" + H("00")));
  EXPECT_EQ(Hex(Inflater(FT->FEnvoyees[2].Trame.substr(6))), Hex(H("01 00 03000000 03000000 02 00000000")));
}

// The journal records the calls in order, and the final comparison also proves which steps asked
// or told nothing.
TEST_F(CommunicationIp, ActivationAsksAndTellsAndDeactivationWarnsEveryPeerOnce) {
  std::vector<std::string> journal;
  FT->FSurRequeteDesactivation = [&](TCommunicationIp*) {
    journal.push_back("requete desactivation");
    return false;
  };
  FT->FSurDesactivation = [&](TCommunicationIp*) { journal.push_back("desactivation"); };
  FT->FSurRequeteActivation = [&](TCommunicationIp*) {
    journal.push_back("requete activation");
    return true;
  };
  FT->FSurActivation = [&](TCommunicationIp*) { journal.push_back("activation"); };

  EXPECT_FALSE(FT->Activer()) << "already active";
  // The owner's refusal leaves the transport active and must come before any warning is sent to
  // the peers.
  EXPECT_FALSE(FT->Desactiver(MDA_ArretFonctionServeur, false)) << "refused by the question";
  EXPECT_TRUE(FT->Actif());
  EXPECT_TRUE(FT->FEnvoyees.empty());
  // Without a callback to ask, the deactivation goes ahead.
  FT->FSurRequeteDesactivation = nullptr;
  EXPECT_TRUE(FT->Desactiver(MDA_ArretFonctionServeur, false));
  EXPECT_FALSE(FT->Actif());
  // One order addressed to all connected peers, not one per peer.
  ASSERT_EQ(FT->FEnvoyees.size(), 1u);
  EXPECT_EQ(FT->FEnvoyees[0].Infos.Genre, GE_TousConnectes);
  EXPECT_EQ(FT->FEnvoyees[0].Infos.IdentConnexion, 0);
  // 16 bytes of data: the mode, 7 zero bytes, and a date of 0 because none was given.
  EXPECT_EQ(Hex(Inflater(FT->FEnvoyees[0].Trame.substr(6))),
            Hex(H("01 00 01000A00 00000000 00 10000000 04 00000000000000 0000000000000000")));
  EXPECT_FALSE(FT->Desactiver(MDA_Aucun, true)) << "already inactive";
  EXPECT_TRUE(FT->Activer());
  FT->FSurRequeteActivation = [](TCommunicationIp*) { return false; };
  EXPECT_TRUE(FT->Desactiver(MDA_Aucun, true));
  EXPECT_EQ(FT->FEnvoyees.size(), 1u) << "no warning without a mode";
  // The new callback writes nothing, so the refused activation leaves no line in the journal, not
  // even from the activation event.
  EXPECT_FALSE(FT->Activer());
  EXPECT_EQ(journal, (std::vector<std::string>{"requete desactivation", "desactivation", "requete activation",
                                               "activation", "desactivation"}));
}

TEST_F(CommunicationIp, TheDisconnectionOrderCarriesItsModeAndDate) {
  FT->SignalerArretImminent({6, GE_Unique}, MDA_AdresseIpBlacklistee, 40000.25);
  // The mode takes one byte and is followed by 7 zero bytes, which puts the date at offset 8.
  std::string donnees = H("08 00000000000000");
  const double date = 40000.25;
  // The date travels as the 8 raw bytes of the double, and its day count is not converted.
  donnees.append(reinterpret_cast<const char*>(&date), 8);
  EXPECT_EQ(Hex(Inflater(FT->FEnvoyees.at(0).Trame.substr(6))),
            Hex(H("01 00 01000A00 06000000 02 10000000") + donnees));
  // Received, it reaches its handler (the base one answers false).
  FT->Recevoir(TrameCompressee(ChargeOrdre(CM_DECONNEXION, 6, 2, donnees)));
  // The server can receive this order as well as send it, and the handler gets the 16 bytes
  // unchanged.
  ASSERT_EQ(Codes(), std::vector<uint32_t>{CM_DECONNEXION});
  EXPECT_EQ(FT->FRecus[0].Donnees, donnees);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
