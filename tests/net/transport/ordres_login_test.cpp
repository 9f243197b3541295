// The data of the TCP orders and of the login answers, byte for byte against layouts written by hand;
// the challenge routines and key texts; the exception order, the users-base transfer order and the
// users-base change notification lists.
#include <gtest/gtest.h>

#include <cstring>

#include "app/support/utilisateurs_doubles.h"
#include "core/binary_formatter.h"
#include "core/extensions.h"
#include "core/flux.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/ordre_declencher_exception.h"
#include "kernel/ordres_reseau.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/communication_tcp.h"
#include "net/transport/cryptage_client_serveur.h"
#include "net/transport/ordres_base_utilisateurs.h"
#include "net/transport/ordres_tcp.h"
#include "net/transport/reponses_login.h"
#include "net/transport/support/sockets_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The name field is always 258 bytes: a 16-bit count of characters, then two bytes per character,
// zero filled. "TOrdre" starts 06 00 54 00, so the count is 6 and not 12. Putting a zero after
// each char only suits names in plain ASCII.
std::string NomOrdre(const std::string& ANom) {
  std::string s(2, '\0');
  EcrirePetitBoutiste(s.data(), static_cast<uint16_t>(ANom.size()));
  for (char c : ANom) s += std::string{c, '\0'};
  s.resize(258, '\0');
  return s;
}

// Uses EXPECT because an ASSERT cannot be used in a function that returns a value; after a failed
// decryption the caller's own comparison still runs.
std::string Dechiffrer(std::string_view ABloc, const std::string& AClef) {
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetClef(AClef);
  std::string clair;
  EXPECT_TRUE(c->Decrypter(ABloc, clair));
  return clair;
}

TEST(OrdresTcp, LayoutsAreWrittenAndReadByteForByte) {
  // The fixed part is 2 + 4 + 4 + 1 + 4 + 4 = 19 bytes, with the buffer's length at offset 15. The
  // refusals further down rely on both numbers.
  EXPECT_EQ(DonneesRequete(0x01020304, 7, GP_Client, 0x0A0B0C0D, "xy"),
            H("0000 04030201 07000000 03 0D0C0B0A 02000000") + "xy");
  // Here the fixed part is 2 + 4 + 1 + 258 + 4 + 4 = 273 bytes and the buffer's length sits at
  // offset 269.
  EXPECT_EQ(DonneesOrdreReseau(7, GP_Serveur, "TOrdre", -2, "abc"),
            H("0000 07000000 02") + NomOrdre("TOrdre") + H("FEFFFFFF 03000000") + "abc");
  EXPECT_EQ(DonneesReponseOrdreReseau("TOrdre", "abc"), NomOrdre("TOrdre") + H("03000000") + "abc");
  // A stream piece ends with one zero byte that its length does not count: 5 for "piece", though 6
  // bytes follow.
  EXPECT_EQ(DonneesStreamSuivant(StreamInfosUtilisateur, "piece"), H("01 05000000") + "piece" + H("00"));

  TypeRequeteLue r;
  const std::string requete = DonneesRequete(9, 3, 3, 4, "buffer");
  ASSERT_TRUE(LireRequete(requete.data(), static_cast<uint32_t>(requete.size()), r));
  EXPECT_EQ(r.RequeteID, 9u);
  EXPECT_EQ(r.ParametreSimple, 4u);
  EXPECT_EQ(r.Buffer, "buffer");
  TypeOrdreReseauLu o;
  const std::string ordre = DonneesOrdreReseau(7, 2, "TOrdre", 5, "abc");
  ASSERT_TRUE(LireOrdreReseauTcp(ordre.data(), static_cast<uint32_t>(ordre.size()), o));
  EXPECT_EQ(o.Nom, "TOrdre");
  EXPECT_EQ(o.Autorisations, 5);
  EXPECT_EQ(o.Buffer, "abc");
  // Inner lengths that disagree, and data shorter than the fixed part, are refused.
  struct Cas {
    std::string Donnees;
    size_t Offset;
    uint32_t Longueur;
  };
  // The buffer holds 6 bytes, so 5 and 7 miss it by one on either side. 0xFFFFFFFF checks the
  // arithmetic: added to 19 in 32 bits it wraps to 18, which is less than the data's size.
  for (const Cas& c : {Cas{requete, 15, 5}, Cas{requete, 15, 7}, Cas{requete, 15, 0xFFFFFFFF}}) {
    std::string d = c.Donnees;
    EcrirePetitBoutiste(d.data() + c.Offset, c.Longueur);
    EXPECT_FALSE(LireRequete(d.data(), static_cast<uint32_t>(d.size()), r)) << c.Longueur;
  }
  std::string d = ordre;
  // The buffer "abc" is 3 bytes long, so a length of 4 announces one byte too many.
  EcrirePetitBoutiste(d.data() + 269, uint32_t{4});
  EXPECT_FALSE(LireOrdreReseauTcp(d.data(), static_cast<uint32_t>(d.size()), o));
  d = DonneesReponseOrdreReseau("T", "abc");
  // In an answer the length comes right after the 258 bytes of the name; 2 leaves one byte of
  // "abc" unaccounted for.
  EcrirePetitBoutiste(d.data() + 258, uint32_t{2});
  EXPECT_FALSE(LireReponseOrdreReseauTcp(d.data(), static_cast<uint32_t>(d.size()), o));
  // One byte less than the fixed part of 19; the next check does the same with 272 against 273.
  EXPECT_FALSE(LireRequete(requete.data(), 18, r));
  EXPECT_FALSE(LireOrdreReseauTcp(ordre.data(), 272, o));
}

class OrdresEnvoyes : public ::testing::Test {
 protected:
  OrdresEnvoyes() { FIdent = S.Connecter(FSocket); }
  // Clears the socket's buffer after decoding it, so each call returns just the orders sent since
  // the previous one.
  std::vector<TOrdreEmis> Emis() {
    std::vector<TOrdreEmis> o = OrdresEmis(FSocket.FEnvoye);
    FSocket.FEnvoye.clear();
    return o;
  }
  // Checks that exactly one order left since the last read. When none did, it returns an empty
  // order so that the test reports the failure instead of indexing an empty vector.
  TOrdreEmis Seul() {
    std::vector<TOrdreEmis> o = Emis();
    EXPECT_EQ(o.size(), 1u);
    return o.empty() ? TOrdreEmis() : o[0];
  }
  TServeurEssai S;
  TSocketFactice FSocket;
  int32_t FIdent = 0;
};

TEST_F(OrdresEnvoyes, MessagesStreamsAndAnswersFollowTheirLayouts) {
  const TypeInfosEchange a = AuClient(FIdent);
  TypeMessageStr m;
  // The message is compared byte for byte, padding included, so the whole record has to start from
  // zero.
  std::memset(static_cast<void*>(&m), 0, sizeof m);
  m.Genre = GM_PerteCnxControleur;
  m.Emetteur = 3;
  m.Destinataire = 4;
  m.UtilisateurEmet.FValeurCryptee.fill(0x11);
  m.UtilisateurDest.FValeurCryptee.fill(0x22);
  m.Heure = 1.5;
  m.Msg = "bonjour";
  m.PrmCard1 = 0x0A0B0C0D;
  S->EnvoyerMessage(a, m);
  // 1.5 as a little-endian double.
  const std::string heure = H("000000000000F83F");
  // 1 + 3 + 4 + 4 + 68 + 68 = 148 bytes, then 4 of padding so that the double starts at 152. The
  // text takes 256 bytes, its length byte included, and two 32-bit numbers bring the record to
  // 424; the second was never set and stays zero.
  EXPECT_EQ(Seul().Donnees, H("01 000000 03000000 04000000") + std::string(68, '\x11') + std::string(68, '\x22') +
                                std::string(4, '\0') + heure + std::string(1, '\7') + "bonjour" +
                                std::string(248, '\0') + H("0D0C0B0A 00000000"));

  S->DemanderStreamSuivant(a, StreamBase, 0x100);
  EXPECT_EQ(Seul().Donnees, H("00 000000 00010000 00000100"));  // 64 KB asked
  TStringStream flux("0123456789");
  // Ten bytes are in the stream and the piece starts at 6, so 4 remain although 65536 are asked
  // for.
  S->EnvoyerStreamSuivant(a, StreamBase, flux, 6, 65536);
  TOrdreEmis o = Seul();
  EXPECT_EQ(o.Code, CM_ENVOYER_STREAM);
  EXPECT_EQ(o.Donnees.substr(0, 9), H("00 04000000") + "6789");  // the last piece carries its real length
  // 1 for the stream, 4 for the length, 4 of data and the closing zero byte, which the previous
  // check leaves out.
  EXPECT_EQ(o.Donnees.size(), 10u);
  S->SignalerStreamPret(a, StreamBase, 1000);
  EXPECT_EQ(Seul().Donnees, H("00 000000 E8030000"));
  // Finding the connection comes first: it selects the row that GetPointeurClientConnecte then
  // returns. Announcing the base stream has marked that row.
  ASSERT_TRUE(S->TrouverClientConnecte(FIdent));
  EXPECT_TRUE(S->GetPointeurClientConnecte().BaseDejaDemandee);
  S->RefuserStream(a, StreamInfosUtilisateur);
  EXPECT_EQ(Seul().Donnees.substr(0, 1), H("01"));
  S->RepondreOrdreUtilisateur(FIdent, true, 0x01020304);
  EXPECT_EQ(Seul().Donnees, H("01 04030201"));
  S->RepondreLogin(FIdent, TypeReponseLogin{AutoriseConsult, LoginInconnu});
  o = Seul();
  EXPECT_EQ(o.Code, CM_REPONDRE_LOGIN);
  // One byte for each member; 04 is the value of LoginInconnu.
  EXPECT_EQ(o.Donnees, H("02 04"));
  S->EnvoyerIdentConnexion(FIdent, 5, 6);
  EXPECT_EQ(Seul().Donnees, H("05000000 06000000"));
}

// These numbers travel in the answers, so inserting or reordering an enumerator would change what
// a peer reads. The values are not contiguous: 6 is not among them.
TEST(ReponsesLogin, ResultsCarryTheirWireValues) {
  const std::vector<std::pair<TypeResultatReponseLogin, int>> valeurs = {{LoginOk, 0},
                                                                         {UtilisateurDejaLogue, 1},
                                                                         {LoginDejaConnecte, 2},
                                                                         {MotDePasseIncorrect, 3},
                                                                         {LoginInconnu, 4},
                                                                         {GroupeInconnu, 5},
                                                                         {ConnexionInternetInterdite, 7},
                                                                         {ConnexionRefusee, 8},
                                                                         {ConnexionPointNetRefusee, 9}};
  for (auto [v, n] : valeurs) EXPECT_EQ(static_cast<int>(v), n);
}

TEST(ReponsesLogin, AMaskedChallengeIsVerified) {
  TypeChallenge challenge;
  TypeMasqueCryptage masque;
  // Every challenge byte is different, so a misplaced one shows. The mask values exceed 32 on
  // purpose: 64 to 94 reduce to the even positions 0 to 30, all distinct, which leaves no
  // collision in this first part.
  for (uint8_t i = 0; i < 16; ++i) {
    challenge[i] = static_cast<uint8_t>(0xA0 + i);
    masque[i] = static_cast<uint8_t>(i * 2 + 64);  // positions 0, 2, ... 30 modulo 32
  }
  TypeReponseChallenge bloc;
  MasquerChallenge(challenge, masque, bloc);
  for (uint8_t i = 0; i < 16; ++i) EXPECT_EQ(bloc[i * 2], challenge[i]);
  EXPECT_TRUE(VerifierChallenge(challenge, masque, bloc));
  TypeChallenge autre = challenge;
  // Changing one bit of one byte is enough for a refusal.
  autre[5] ^= 1;
  EXPECT_FALSE(VerifierChallenge(autre, masque, bloc));
  // Two mask bytes naming one position: the later challenge byte wins, and only it is checked there.
  masque[3] = masque[9];
  // Both mask bytes are now 82, which is position 18. Byte 3 (A3) is written there first, then
  // byte 9 (A9) replaces it.
  MasquerChallenge(challenge, masque, bloc);
  EXPECT_EQ(bloc[masque[9] % 32], challenge[9]);
  // Even the genuine challenge is refused in this case: its byte 3 is A3, while position 18 now
  // holds A9.
  EXPECT_FALSE(VerifierChallenge(challenge, masque, bloc));
  autre = challenge;
  // With A9 in byte 3 as well, both mask entries agree with position 18 and the check passes.
  autre[3] = challenge[9];
  EXPECT_TRUE(VerifierChallenge(autre, masque, bloc));
}

TEST(ReponsesLogin, KeyTextsHaveFixedMarkersAndSeparators) {
  // The literals are split because a hexadecimal escape takes every hex digit that follows it:
  // "\x1E" joined to "DUPONT" would swallow the D. The s of "secret" is no hex digit, so 1F needs
  // no split there.
  EXPECT_EQ(ConstruireCleCryptage("DUPONT", "secret"),
            "\x1E"
            "DUPONT\x1Fsecret\x1E");
  // An empty third part still keeps its separator, hence two 1F in a row, so "d" cannot be taken
  // for the third part.
  EXPECT_EQ(ConstruireCleCryptage("a", "b", "", "d"),
            "\x1E"
            "a\x1F"
            "b\x1F\x1F"
            "d\x1E");
  // The separator keeps the parts apart.
  EXPECT_NE(ConstruireCleCryptage("ab", "c"), ConstruireCleCryptage("a", "bc"));
}

TEST(ReponsesLogin, TheIdentificationAnswerFollowsItsLayout) {
  TChiffrementInstalle chiffrement;
  TypeChallenge challenge;
  for (uint8_t i = 0; i < 16; ++i) challenge[i] = i;
  TypeLoginCrypte login;
  login.FValeurCryptee.fill(0x33);
  std::string d;
  ASSERT_TRUE(
      ConstruireReponseIdentification(1, 0x01020304, 0x05060708, MotDePasseIncorrect, &login, challenge, "cle", d));
  // 1 + 3 + 4 + 68 + 4 + 1 + 1 = 82 bytes before the enciphered challenge. The third argument
  // lands at offset 76 and the result, 3 for MotDePasseIncorrect, at 80.
  EXPECT_EQ(d.substr(0, 82), H("01 000000 04030201") + std::string(68, '\x33') + H("08070605 03 00"));
  EXPECT_EQ(Dechiffrer(std::string_view(d).substr(82), "cle"), std::string(challenge.begin(), challenge.end()));
  // With no login given, the field holds 68 plain zeros. This differs from the enciphered empty
  // text that PreparerReponseIdentification puts there below.
  ASSERT_TRUE(ConstruireReponseIdentification(1, 2, 3, LoginOk, nullptr, challenge, "cle", d));
  EXPECT_EQ(d.substr(8, 68), std::string(68, '\0'));
  // A record built by the caller carries the enciphered empty login when the login is not sent.
  ASSERT_TRUE(PreparerReponseIdentification(d, false));
  TypeLoginCrypte vide;
  ChaineVersLoginCrypte(vide, "");
  EXPECT_EQ(d.substr(8, 68), std::string(reinterpret_cast<const char*>(vide.FValeurCryptee.data()), 68));
  // One byte less than the 82 of the fixed part.
  std::string court(81, '\0');
  EXPECT_FALSE(PreparerReponseIdentification(court, false));
}

TEST(ReponsesLogin, TheClearFieldNeverHoldsTheSessionKeyWhenItMustNot) {
  TypeReponseChallenge preuve;
  for (uint8_t i = 0; i < 32; ++i) preuve[i] = static_cast<uint8_t>(0x80 + i);
  // The key is drawn anew on each pass, so the checks do not rest on a single draw.
  for (int essai = 0; essai < 50; ++essai) {
    const TypeCleSession cle = TirerCleSession();
    ASSERT_EQ(cle.FLongueur, 60);
    for (bool enClair : {true, false}) {
      std::string d;
      ASSERT_TRUE(ConstruireReponseAuthentification(LoginOk, preuve, cle, enClair, "auth", d));
      // The result is at 0, the proof at 1, the clear field of 122 bytes at 33, a zero at 155, the
      // enciphered key's length at 156 and its block at 160. Two zero bytes close the record,
      // hence 162 plus the length.
      ASSERT_EQ(d.size(), 162 + LirePetitBoutiste<uint32_t>(d.data() + 156));
      EXPECT_EQ(d.substr(0, 33), H("00") + std::string(preuve.begin(), preuve.end()));
      TypeCleSession clair;
      std::memcpy(static_cast<void*>(&clair), d.data() + 33, sizeof clair);
      EXPECT_EQ(clair == cle, enClair);
      // Holds in both cases: when the key is withheld, the field still shows a length of 60, so
      // its length does not tell the two apart.
      EXPECT_EQ(clair.FLongueur, 60);
      EXPECT_EQ(d[155], '\0');
      EXPECT_EQ(d.substr(d.size() - 2), std::string(2, '\0'));
      // The block gives back the real key whatever the clear field holds; the receiver needs the
      // authentication key to read it.
      const std::string cleChiffree = Dechiffrer(std::string_view(d).substr(160, d.size() - 162), "auth");
      EXPECT_EQ(cleChiffree, std::string(reinterpret_cast<const char*>(&cle), sizeof cle));
      std::string fourni = d;
      // Also runs on a record that was built with the key in clear, where the call has to replace
      // a field that really holds it.
      ASSERT_TRUE(PreparerReponseAuthentification(fourni, false));
      std::memcpy(static_cast<void*>(&clair), fourni.data() + 33, sizeof clair);
      EXPECT_FALSE(clair == cle);
    }
  }
}

// --- The exception order, the users-base order and the notification lists ---

class OrdresUtilisateurs : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, ahead of any reading: an object read back is created
  // from the class name in the bytes, so its class has to be declared by then.
  OrdresUtilisateurs() {
    DeclarerOrdresReseau();
    DeclarerExceptionsSerialisables();
    TOrdreDeclencherException::DeclarerMetaInfoClasse();
    TCommandeRecupererBaseUtilisateurs::DeclarerMetaInfoClasse();
  }
};

TEST_F(OrdresUtilisateurs, TheExceptionOrderCarriesItsException) {
  const Exception simple("refusé");
  // A plain exception is turned into a serialisable one that the order creates and owns.
  UniqueObjet<TOrdreDeclencherException> a(Creer<TOrdreDeclencherException>(simple, nullptr));
  EXPECT_TRUE(a->ExceptionPossedee());
  EXPECT_EQ(a->ExceptionSerialisable()->Message(), "refusé");
  const EExceptionSerialisable serialisable("de l'appelant");
  // An exception that is already serialisable is kept by address and not owned, so it has to
  // outlive the order; here it is declared first and therefore destroyed last.
  UniqueObjet<TOrdreDeclencherException> b(Creer<TOrdreDeclencherException>(serialisable, nullptr));
  EXPECT_FALSE(b->ExceptionPossedee());
  EXPECT_EQ(b->ExceptionSerialisable(), &serialisable);

  const std::string requete = EcrireObjet(a.get(), TFSModeRequete::ClasseFormat());
  EXPECT_EQ(requete,
            Compte("TORDREDECLENCHEREXCEPTION") + H("00") + Compte("EEXCEPTIONSERIALISABLE") + Compte("refusé"));
  // Read back, run: it raises; its answer read in place of another order's raises too.
  UniqueObjet<TObject> lu =
      LireObjet(EcrireObjet(a.get(), TFSModeReponse::ClasseFormat()), TFSModeReponse::ClasseFormat());
  // varies: read back from bytes, the object is of the class they name
  auto* ordre = dynamic_cast<TOrdreDeclencherException*>(lu.get());
  ASSERT_NE(ordre, nullptr);
  // The order read back created its exception itself, so it owns it, unlike the second order
  // above.
  EXPECT_TRUE(ordre->ExceptionPossedee());
  try {
    ordre->TraiterReponseAsynchrone();
    // Reached only when nothing was raised; without it the test would pass silently in that case.
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionSerialisable& e) {
    EXPECT_EQ(e.Message(), "refusé");
  }
}

TEST_F(OrdresUtilisateurs, TheUsersBaseTravelsAsOneStream) {
  TGestionBaseUtilisateursEssai gestion;
  // The order gets its manager from this process-wide dictionary, under the interface's
  // identifier. The manager is a local object, so the entry has to be removed before the test
  // ends.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID,
                                                     static_cast<IGestionBaseUtilisateurs*>(&gestion));
  for (bool partielle : {true, false}) {
    SCOPED_TRACE(partielle);
    UniqueObjet<TCommandeRecupererBaseUtilisateurs> c(Creer<TCommandeRecupererBaseUtilisateurs>(partielle, nullptr));
    EXPECT_TRUE(c->AvecReponse());
    EXPECT_EQ(EcrireObjet(c.get(), TFSModeRequete::ClasseFormat()),
              Compte("TCOMMANDERECUPERERBASEUTILISATEURS") + H("00") + (partielle ? H("01") : H("00")));
    IPtr<IResultat> r;
    // Runs the order as the serving side would: it fills the order with the base's content, which
    // the answer written below then carries. The request above held just the flag.
    c->TraiterOrdre(r);
    const std::string contenu = partielle ? "partielle" : "entiere";
    const std::string reponse = EcrireObjet(c.get(), TFSModeReponse::ClasseFormat());
    // The answer ends with the flag, a 4-byte count and the text, hence the 5 added to the text's
    // size: 14 bytes for "partielle".
    EXPECT_EQ(reponse.substr(reponse.size() - contenu.size() - 5), (partielle ? H("01") : H("00")) + Compte(contenu));
    UniqueObjet<TObject> lu = LireObjet(reponse, TFSModeReponse::ClasseFormat());
    // varies: read back from bytes, the object is of the class they name
    auto* recu = dynamic_cast<TCommandeRecupererBaseUtilisateurs*>(lu.get());
    ASSERT_NE(recu, nullptr);
    // The receiving side hands the content to the manager, which notes it in Lus.
    recu->TraiterReponseAsynchrone();
  }
  // One entry per pass, in order; "+base" appears for the whole base and not for the partial one.
  EXPECT_EQ(gestion.Lus, (std::vector<std::string>{"partielle", "entiere+base"}));
  // Needed for the last check too, which expects the order to raise when no manager is registered.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  // Without a manager the order fails clearly.
  UniqueObjet<TCommandeRecupererBaseUtilisateurs> c(Creer<TCommandeRecupererBaseUtilisateurs>(true, nullptr));
  IPtr<IResultat> r;
  EXPECT_THROW(c->TraiterOrdre(r), Exception);
}

struct TAbonne {
  // Notes who was called, the command and the ident: "A2:12" is subscriber A, command 2, ident 12.
  void Noter(TypeGenreModif ACommande, uint32_t AIdent, TObject*) {
    Journal->push_back(Nom + std::to_string(ACommande) + ":" + std::to_string(AIdent));
  }
  std::string Nom;
  std::vector<std::string>* Journal;
};

TEST(NotificationsBaseUtilisateurs, HandlersAreCalledInOrderAndRemovedOnce) {
  std::vector<std::string> journal;
  TAbonne a{"A", &journal}, b{"B", &journal}, c{"C", &journal}, d{"D", &journal};
  // Builds a new handler at each call, so removal has to recognise one by its object and method,
  // not by being the same handler instance.
  auto h = [](TAbonne& x) { return TypeNotifierChangementUtilisateurs::De(&x, &TAbonne::Noter); };
  // The four lists are shared by the whole process. Each pass expects to find its list empty and
  // empties it again, otherwise the counts would be wrong and a list would keep pointers to these
  // local subscribers.
  for (TListeNotificationsBaseUtilisateurs* liste :
       {&NotificationsAffectationsUtilisateurs(), &NotificationsGroupesUtilisateurs(), &NotificationsProfilsServeurs(),
        &NotificationsUtilisateurs()}) {
    journal.clear();
    liste->Ajouter(h(a), nullptr);
    liste->Ajouter(h(b), nullptr);
    liste->Ajouter(h(c), nullptr);
    liste->Retirer(h(d));  // never added: unchanged
    EXPECT_EQ(liste->Nombre(), 3u);
    liste->Retirer(h(b));
    liste->Notifier(GM_Suppression, 12, nullptr);
    // B, removed from the middle, is not called, and A and C keep the order in which they were
    // added.
    EXPECT_EQ(journal, (std::vector<std::string>{"A2:12", "C2:12"}));
    liste->Retirer(h(a));
    liste->Retirer(h(c));
    EXPECT_EQ(liste->Nombre(), 0u);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
