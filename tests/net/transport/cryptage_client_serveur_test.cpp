// The frame cipher: its primitives against published vectors, its blocks byte for byte against blocks
// computed apart (openssl enc -aes-128-ctr, md5) from the layout, and every way a block is refused.
#include "net/transport/cryptage_client_serveur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/octets.h"
#include "net/transport/format_trame.h"

namespace nv::test {
namespace NV_FICHIER {

std::string Octets(const TypeEmpreinteMd5& e) { return std::string(reinterpret_cast<const char*>(e.data()), e.size()); }

template <size_t N>
std::array<uint8_t, N> Tableau(const std::string& AOctets) {
  std::array<uint8_t, N> t{};
  std::memcpy(t.data(), AOctets.data(), std::min(N, AOctets.size()));
  return t;
}

// Bytes 0x10, 0x11, 0x12 ... in the order they are asked.
TSourceAleatoire SourceSuite(uint8_t ADepart = 0x10) {
  auto suivant = std::make_shared<uint8_t>(ADepart);
  return [suivant](uint8_t* AOctets, size_t ANombre) {
    for (size_t i = 0; i < ANombre; ++i) AOctets[i] = (*suivant)++;
  };
}

UniqueObjet<TClassCryptageClientServeur> Crypteur(const std::string& AClef = "clé") {
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetClef(AClef);
  return c;
}

TEST(Primitives, AesCtrFollowsTheStandardVectorsAndWrapsTheWholeCounter) {
  // NIST SP 800-38A, F.5.1 CTR-AES128.Encrypt.
  const TypeCleAes cle = Tableau<16>(H("2b7e151628aed2a6abf7158809cf4f3c"));
  const std::string clair =
      H("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
  const std::string attendu =
      H("874d6191b620e3261bef6864990db6ce 9806f66b7970fdff8617187bb9fffdff"
        "5ae4df3edbd5d35e5b4f09020db03eab 1e031dda2fbe03d1792170a0f3009cee");
  std::string sortie(clair.size(), '\0');
  ASSERT_TRUE(ChiffrerAesCtr(cle, Tableau<16>(H("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff")),
                             reinterpret_cast<const uint8_t*>(clair.data()), reinterpret_cast<uint8_t*>(sortie.data()),
                             clair.size()));
  EXPECT_EQ(Hex(sortie), Hex(attendu));

  // From ff..ff the next counter block is 00..00: the carry runs through all 16 bytes.
  std::string zeros(32, '\0'), flux(32, '\0');
  ASSERT_TRUE(ChiffrerAesCtr(cle, Tableau<16>(H("ffffffffffffffffffffffffffffffff")),
                             reinterpret_cast<const uint8_t*>(zeros.data()), reinterpret_cast<uint8_t*>(flux.data()),
                             32));
  EXPECT_EQ(Hex(flux), Hex(H("8af2860142f786f409307c1a3f7eaaac 7df76b0c1ab899b33e42f047b91b546f")));
}

TEST(Primitives, Md5FollowsTheRfcVectorsAndTheKeyIsTheDigestOfUtf16) {
  // RFC 1321, appendix A.5.
  const std::vector<std::pair<std::string, std::string>> vecteurs = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [texte, empreinte] : vecteurs)
    EXPECT_EQ(Hex(Octets(EmpreinteMd5(texte.data(), texte.size()))), Hex(H(empreinte))) << texte;
  // "clé" is 63 00 6C 00 E9 00 in UTF-16LE.
  const TypeCleAes cle = CleAesDeTexte("clé");
  EXPECT_EQ(Hex(std::string(cle.begin(), cle.end())), Hex(H("41092dcc989a6929f9608759d04ae090")));
}

// Blocks of the key "clé" with the source giving 10..1F as padding source, then 20..2F as IV.
TEST(CryptageClientServeur, BlocksMatchTheLayoutByteForByte) {
  const std::string iv = H("202122232425262728292a2b2c2d2e2f");
  struct Cas {
    std::string Clair;
    std::string Attendu;
  };
  const Cas cas[] = {
      {"", iv + H("d41d8cd98f00b204e9800998ecf8427e 38000000 00000000 da8f908e1b6daf6131363e041d0ee7ff")},
      {"ABCDEFGHIJKLMNO",
       iv + H("74252d35b17af6e15dd6e2ded38b690b 38000000 0f000000 8bdcc1d94a3efe3e60656f534c5db6ff")},
      {"ABCDEFGHIJKLMNOP", iv + H("19fc8eff82037f1fc0d8ea1d32b5e339 48000000 10000000"
                                  "8bdcc1d94a3efe3e60656f534c5db6b0 90fff2e9ef944449e08aa0901ad58e29")},
  };
  for (const Cas& c : cas) {
    auto crypteur = Crypteur();
    crypteur->SetSourceAleatoire(SourceSuite());
    std::string bloc, clair;
    ASSERT_TRUE(crypteur->Crypter(c.Clair, bloc));
    EXPECT_EQ(Hex(bloc), Hex(c.Attendu)) << c.Clair.size();
    EXPECT_TRUE(Crypteur()->Decrypter(c.Attendu, clair));
    EXPECT_EQ(clair, c.Clair);
  }
}

TEST(CryptageClientServeur, SizesRoundTheClearLengthUpWithAtLeastOnePaddingByte) {
  const std::pair<uint32_t, uint32_t> tailles[] = {{0, 56},  {1, 56},  {15, 56}, {16, 72},
                                                   {17, 72}, {31, 72}, {32, 88}, {1000, 1048}};
  for (const auto& [n, total] : tailles) {
    auto c = Crypteur();
    const std::string clair(n, 'x');
    c->InitialiserFluxATraiter(reinterpret_cast<const uint8_t*>(clair.data()), n);
    EXPECT_EQ(c->DimensionDuFluxResultat(), total) << n;
    EXPECT_EQ(TailleBlocCrypte(n), total);
  }
}

TEST(CryptageClientServeur, EncryptionsDifferAndAllDecrypt) {
  auto c = Crypteur();
  std::string b1, b2, clair;
  ASSERT_TRUE(c->Crypter("la même donnée", b1));
  ASSERT_TRUE(c->Crypter("la même donnée", b2));
  EXPECT_NE(b1, b2);
  for (const std::string& b : {b1, b2}) {
    EXPECT_TRUE(Crypteur()->Decrypter(b, clair));
    EXPECT_EQ(clair, "la même donnée");
  }
}

// An instance keeps its cipher and digest set-up from block to block: going from key to key, and from
// vector to vector under one key, it gives the bytes of a new instance each time, both ways.
TEST(CryptageClientServeur, OneInstanceAcrossKeysAndVectorsGivesTheBlocksOfNewInstances) {
  struct Cas {
    std::string Clef;
    uint8_t Depart;  // of the source: padding, then vector
    std::string Clair;
  };
  const Cas cas[] = {
      {"clé", 0x10, "premier ordre"},
      {"clé", 0x30, "second ordre, plus long que seize octets"},
      {"autre clé", 0x30, "second ordre, plus long que seize octets"},
      {"clé", 0x10, ""},
      {"clé", 0x50, std::string(100, 'x')},
  };
  auto suivi = Crypteur();
  auto dechiffreur = Crypteur();
  // The same instance given the key already derived, by one derived key that follows the key changes.
  auto derive = Crypteur();
  TCleAesDerivee derivee;
  for (const Cas& c : cas) {
    auto neuf = Crypteur(c.Clef);
    neuf->SetSourceAleatoire(SourceSuite(c.Depart));
    suivi->SetClef(c.Clef);
    suivi->SetSourceAleatoire(SourceSuite(c.Depart));
    derive->SetClef(c.Clef, derivee);
    derive->SetSourceAleatoire(SourceSuite(c.Depart));
    std::string attendu, bloc, blocDerive, clair;
    ASSERT_TRUE(neuf->Crypter(c.Clair, attendu));
    ASSERT_TRUE(suivi->Crypter(c.Clair, bloc));
    ASSERT_TRUE(derive->Crypter(c.Clair, blocDerive));
    EXPECT_EQ(Hex(bloc), Hex(attendu)) << c.Clef << " " << c.Clair;
    EXPECT_EQ(Hex(blocDerive), Hex(attendu)) << c.Clef << " " << c.Clair;
    dechiffreur->SetClef(c.Clef);
    EXPECT_TRUE(dechiffreur->Decrypter(bloc, clair)) << c.Clef << " " << c.Clair;
    EXPECT_EQ(clair, c.Clair);
  }
}

// One instance serving many keys in turn, as a server's transport does for its connections: more keys
// than it keeps schedules for, twice over, each block between two of a key used all along. Every block
// it makes is read by a new instance of that key, and it reads back every block of a new instance.
TEST(CryptageClientServeur, OneInstanceServingMoreKeysThanItKeepsEnciphersEachUnderItsOwnKey) {
  constexpr int NbClefs = 1100;
  auto partage = Crypteur();
  const std::string clair = "signal de début de requête";
  auto bloc = [&](const std::string& AClef) {
    partage->SetClef(AClef);
    std::string b, relu;
    EXPECT_TRUE(partage->Crypter(clair, b)) << AClef;
    EXPECT_TRUE(Crypteur(AClef)->Decrypter(b, relu)) << AClef;
    EXPECT_EQ(relu, clair) << AClef;
    std::string neuf;
    EXPECT_TRUE(Crypteur(AClef)->Crypter(clair, neuf));
    partage->SetClef(AClef);
    EXPECT_TRUE(partage->Decrypter(neuf, relu)) << AClef;
    EXPECT_EQ(relu, clair) << AClef;
  };
  for (int tour = 0; tour < 2; ++tour)
    for (int i = 0; i < NbClefs; ++i) {
      bloc("connexion " + std::to_string(i));
      bloc("clé de toujours");
    }
}

// The payload of a block is the AES-128-CTR stream from its IV, whatever the length: across the 64-bit
// carry, the 2^128 wrap, and payloads of many blocks.
TEST(CryptageClientServeur, ThePayloadIsTheCounterModeStreamAcrossCarriesAndLongPayloads) {
  struct Cas {
    std::string Vecteur;
    size_t Taille;
  };
  const Cas cas[] = {
      {"fffffffffffffffffffffffffffffffe", 40},   {"0000000000000000fffffffffffffff0", 3000},
      {"ffffffffffffffffffffffffffffffc0", 1100}, {"00000000000000000000000000000000", 1023},
      {"0123456789abcdef0123456789abcdef", 1024}, {"0123456789abcdef0123456789abcdef", 0},
  };
  const TypeCleAes cle = CleAesDeTexte("clé");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Vecteur + " " + std::to_string(c.Taille));
    auto crypteur = Crypteur();
    int appel = 0;
    crypteur->SetSourceAleatoire([&](uint8_t* o, size_t n) {
      const std::string octets = appel++ == 0 ? std::string(n, '\x5a') : H(c.Vecteur);
      std::memcpy(o, octets.data(), n);
    });
    std::string clair(c.Taille, '\0'), bloc;
    for (size_t i = 0; i < clair.size(); ++i) clair[i] = static_cast<char>(i * 7 + 3);
    ASSERT_TRUE(crypteur->Crypter(clair, bloc));
    ASSERT_EQ(bloc.substr(0, 16), H(c.Vecteur));
    const std::string charge = bloc.substr(TailleEnteteBloc);
    std::string attendu(charge.size(), '\0');
    ASSERT_TRUE(ChiffrerAesCtr(cle, Tableau<16>(H(c.Vecteur)), reinterpret_cast<const uint8_t*>(charge.data()),
                               reinterpret_cast<uint8_t*>(attendu.data()), charge.size()));
    EXPECT_EQ(Hex(attendu), Hex(clair + std::string(charge.size() - clair.size(), '\x5a')));
  }
}

TEST(CryptageClientServeur, ForeignAndDamagedBlocksAreRefused) {
  std::string bloc, clair;
  ASSERT_TRUE(Crypteur()->Crypter("ordre de trente-deux octets !!!!", bloc));
  ASSERT_EQ(bloc.size(), 88u);
  EXPECT_FALSE(Crypteur("autre clé")->Decrypter(bloc, clair));
  EXPECT_TRUE(clair.empty());
  // One instance follows the key text from block to block.
  auto c = Crypteur();
  EXPECT_TRUE(c->Decrypter(bloc, clair));
  c->SetClef("autre clé");
  EXPECT_FALSE(c->Decrypter(bloc, clair));
  c->SetClef("clé");
  EXPECT_TRUE(c->Decrypter(bloc, clair));
  // One flipped bit in the vector, in the digest, in each block of clear data.
  for (size_t octet : {0u, 15u, 16u, 31u, 40u, 56u, 71u}) {
    std::string abime = bloc;
    abime[octet] ^= 0x01;
    EXPECT_FALSE(Crypteur()->Decrypter(abime, clair)) << octet;
  }
  // The padding (72..87 here) carries no meaning and no digest covers it.
  std::string bourrage = bloc;
  bourrage[87] ^= 0x01;
  EXPECT_TRUE(Crypteur()->Decrypter(bourrage, clair));
}

TEST(CryptageClientServeur, MalformedHeadersAreRefusedBeforeAnyCopy) {
  std::string bloc;
  ASSERT_TRUE(Crypteur()->Crypter("seize octets !!!", bloc));  // 72 bytes, clear 16
  auto avecTotal = [&](uint32_t total, uint32_t clair) {
    std::string b = bloc;
    EcrirePetitBoutiste(b.data() + OffsetTotalBloc, total);
    EcrirePetitBoutiste(b.data() + OffsetLongueurClaireBloc, clair);
    return b;
  };
  const std::vector<std::pair<const char*, std::string>> cas = {
      {"total above the bytes received", avecTotal(73, 16)},
      {"total below the bytes received", avecTotal(71, 16)},
      {"clear length beyond total - 40", avecTotal(72, 33)},
      {"clear length far beyond", avecTotal(72, 0xFFFFFFFF)},
      {"total below 56", bloc.substr(0, 55)},
      {"shorter than a header", bloc.substr(0, 20)},
      {"empty", std::string()},
  };
  for (const auto& [quoi, b] : cas) {
    auto c = Crypteur();
    c->SetAction(Action_Decryptage);
    c->InitialiserFluxATraiter(reinterpret_cast<const uint8_t*>(b.data()), static_cast<uint32_t>(b.size()));
    EXPECT_EQ(c->DimensionDuFluxResultat(), 0u) << quoi;
    uint8_t sortie[64];
    std::memset(sortie, 0xAB, sizeof sortie);
    EXPECT_FALSE(c->TraiterLeFlux(sortie, sizeof sortie)) << quoi;
    EXPECT_EQ(sortie[0], 0xAB) << quoi;
    EXPECT_EQ(c->NombreReallocations(), 0u) << quoi;
  }
  // A truncated block whose header still claims the full size.
  std::string clair;
  EXPECT_FALSE(Crypteur()->Decrypter(bloc.substr(0, 60), clair));
}

TEST(CryptageClientServeur, CounterRangesRefuseReplaysShiftsAndReflections) {
  TSuiviCompteurs recepteur, emetteur;
  auto envoi = Crypteur();
  envoi->SetSuiviCompteurs(&emetteur);
  auto reception = Crypteur();
  reception->SetSuiviCompteurs(&recepteur);
  const std::string clair(64, 'o');
  std::string bloc, lu;
  ASSERT_TRUE(envoi->Crypter(clair, bloc));  // 80 payload bytes: 5 counter blocks
  ASSERT_TRUE(reception->Decrypter(bloc, lu));
  EXPECT_EQ(lu, clair);

  // The same block again.
  EXPECT_FALSE(reception->Decrypter(bloc, lu));
  // Shifted by one counter block: vector + 1, payload without its first 16 bytes, digest of the
  // guessed clear text from its 17th byte: it decrypts right and only the range gives it away.
  std::string decale = bloc;
  for (int i = 15; i >= 0 && ++reinterpret_cast<uint8_t&>(decale[i]) == 0; --i) {
  }
  decale.erase(TailleEnteteBloc, 16);
  const std::string suite = clair.substr(16);
  const TypeEmpreinteMd5 e = EmpreinteMd5(suite.data(), suite.size());
  std::memcpy(decale.data() + OffsetEmpreinteBloc, e.data(), e.size());
  EcrirePetitBoutiste(decale.data() + OffsetTotalBloc, static_cast<uint32_t>(decale.size()));
  EcrirePetitBoutiste(decale.data() + OffsetLongueurClaireBloc, static_cast<uint32_t>(suite.size()));
  EXPECT_TRUE(Crypteur()->Decrypter(decale, lu)) << "without ranges the forgery passes";
  EXPECT_FALSE(reception->Decrypter(decale, lu));
  // The sender's own block sent back to it.
  auto renvoi = Crypteur();
  renvoi->SetSuiviCompteurs(&emetteur);
  EXPECT_FALSE(renvoi->Decrypter(bloc, lu));
  // Another key keeps its own ranges.
  auto autre = Crypteur("autre");
  autre->SetSuiviCompteurs(&recepteur);
  std::string blocAutre;
  ASSERT_TRUE(Crypteur("autre")->Crypter(clair, blocAutre));
  EXPECT_TRUE(autre->Decrypter(blocAutre, lu));
}

// The counter block ABloc (16 bytes, big-endian) plus ANombre, wrapping at 2^128.
std::string Plus(std::string ABloc, uint64_t ANombre) {
  for (size_t i = ABloc.size(); i-- > 0 && ANombre > 0; ANombre >>= 8) {
    const uint64_t somme = static_cast<uint8_t>(ABloc[i]) + (ANombre & 0xFF);
    ABloc[i] = static_cast<char>(somme);
    ANombre += (somme >> 8) << 8;  // the carry joins the next byte
  }
  return ABloc;
}

uint64_t BlocsCharge(const std::string& ABloc) { return (ABloc.size() - TailleEnteteBloc) / 16; }

// On a connection, the blocks emitted under one key follow each other from one drawn start: the source
// gives the padding, and a vector only for the first block and where the run meets a recorded range.
TEST(CryptageClientServeur, EmittedBlocksFollowEachOtherFromOneDrawnStart) {
  const TypeCleAes cle = CleAesDeTexte("clé");
  TSuiviCompteurs suivi, recu;
  auto c = Crypteur();
  c->SetSuiviCompteurs(&suivi);
  c->SetSourceAleatoire(SourceSuite(0x10));  // padding 10..1F, then the start 20..2F
  auto lecteur = Crypteur();
  lecteur->SetSuiviCompteurs(&recu);
  std::string attendu = H("202122232425262728292a2b2c2d2e2f");
  std::string bloc, lu;
  for (size_t n : {0u, 15u, 16u, 100u, 1u}) {
    const std::string clair(n, 'c');
    ASSERT_TRUE(c->Crypter(clair, bloc)) << n;
    EXPECT_EQ(Hex(bloc.substr(0, 16)), Hex(attendu)) << n;
    ASSERT_TRUE(lecteur->Decrypter(bloc, lu)) << n;
    EXPECT_EQ(lu, clair);
    attendu = Plus(attendu, BlocsCharge(bloc));
  }
  EXPECT_EQ(suivi.NombreIntervalles(cle), 1u);
  EXPECT_EQ(recu.NombreIntervalles(cle), 1u);

  // A range received under the key lies just where the run would go on: a start is drawn (the source
  // now gives padding 80..8F, then 90..9F), and the run goes on from there.
  ASSERT_TRUE(suivi.Enregistrer(cle, Tableau<16>(attendu), 1));
  c->SetSourceAleatoire(SourceSuite(0x80));
  ASSERT_TRUE(c->Crypter("x", bloc));
  EXPECT_EQ(Hex(bloc.substr(0, 16)), Hex(H("909192939495969798999a9b9c9d9e9f")));
  ASSERT_TRUE(c->Crypter("y", bloc));
  EXPECT_EQ(Hex(bloc.substr(0, 16)), Hex(H("909192939495969798999a9b9c9d9ea0")));
  EXPECT_TRUE(lecteur->Decrypter(bloc, lu));

  // Run blocked and every drawn start already used: the block is not made.
  TSuiviCompteurs bloque;
  c->SetSuiviCompteurs(&bloque);
  c->SetSourceAleatoire([](uint8_t* o, size_t n) { std::memset(o, 0x40, n); });
  ASSERT_TRUE(c->Crypter("z", bloc));  // [40..40, +1)
  ASSERT_TRUE(bloque.Enregistrer(cle, Tableau<16>(Plus(bloc.substr(0, 16), 1)), 1));
  std::string refuse = "non vide";
  EXPECT_FALSE(c->Crypter("z", refuse));
  EXPECT_TRUE(refuse.empty());
}

// Both ends of a session under one key, each record bounded at 4 ranges: 20,000 blocks each way are
// all made and read (with a vector drawn for each block, the fifth would have been refused), each
// record keeps a range per direction, and a block already read, or sent back to its sender, is still
// refused.
TEST(CryptageClientServeur, ALongSessionKeepsBothRecordsAtARangePerDirection) {
  const TypeCleAes cle = CleAesDeTexte("session");
  TSuiviCompteurs suiviServeur(4), suiviClient(4);
  auto serveur = Crypteur("session");
  serveur->SetSuiviCompteurs(&suiviServeur);
  auto client = Crypteur("session");
  client->SetSuiviCompteurs(&suiviClient);
  std::string premier, dernier, bloc, lu;
  for (int i = 0; i < 40000; ++i) {
    auto& emetteur = i % 2 ? client : serveur;
    auto& recepteur = i % 2 ? serveur : client;
    const std::string clair(static_cast<size_t>(i * 37 % 300), static_cast<char>('a' + i % 26));
    ASSERT_TRUE(emetteur->Crypter(clair, bloc)) << i;
    ASSERT_TRUE(recepteur->Decrypter(bloc, lu)) << i;
    ASSERT_EQ(lu, clair) << i;
    if (i == 0) premier = bloc;
  }
  dernier = bloc;  // the client's
  EXPECT_EQ(suiviServeur.NombreIntervalles(cle), 2u);
  EXPECT_EQ(suiviClient.NombreIntervalles(cle), 2u);
  EXPECT_FALSE(client->Decrypter(premier, lu)) << "replayed";
  EXPECT_FALSE(serveur->Decrypter(dernier, lu)) << "replayed";
  EXPECT_FALSE(client->Decrypter(dernier, lu)) << "sent back to its sender";
  ASSERT_TRUE(serveur->Crypter("encore", bloc));
  EXPECT_TRUE(client->Decrypter(bloc, lu));
}

// A run that reaches 2^128 goes on from 0, as the counter block itself does: the block across the wrap
// and the next ones are made and read, kept as two ranges, and a replay is still refused.
TEST(CryptageClientServeur, TheRunWrapsAt2Pow128LikeTheCounter) {
  const TypeCleAes cle = CleAesDeTexte("clé");
  TSuiviCompteurs suivi, recu;
  auto c = Crypteur();
  c->SetSuiviCompteurs(&suivi);
  int appel = 0;
  c->SetSourceAleatoire([&](uint8_t* o, size_t n) {
    const std::string octets = appel++ == 1 ? H("fffffffffffffffffffffffffffffffe") : std::string(n, '\x5a');
    std::memcpy(o, octets.data(), n);
  });
  auto lecteur = Crypteur();
  lecteur->SetSuiviCompteurs(&recu);
  const std::string clair(40, 'w');  // 3 counter blocks each
  const char* vecteurs[] = {"fffffffffffffffffffffffffffffffe", "00000000000000000000000000000001",
                            "00000000000000000000000000000004"};
  std::vector<std::string> blocs;
  for (const char* v : vecteurs) {
    std::string bloc, lu;
    ASSERT_TRUE(c->Crypter(clair, bloc)) << v;
    EXPECT_EQ(Hex(bloc.substr(0, 16)), Hex(H(v)));
    ASSERT_TRUE(lecteur->Decrypter(bloc, lu)) << v;
    EXPECT_EQ(lu, clair);
    blocs.push_back(bloc);
  }
  EXPECT_EQ(suivi.NombreIntervalles(cle), 2u);
  EXPECT_EQ(recu.NombreIntervalles(cle), 2u);
  std::string lu;
  for (const std::string& b : blocs) EXPECT_FALSE(lecteur->Decrypter(b, lu));
}

TEST(CryptageClientServeur, WithoutDigestCheckAnyDigestPassesAndWithoutCipherDataStayInClear) {
  auto c = Crypteur();
  c->SetIgnorerLeMD5DuFlux(true);
  std::string bloc, clair;
  ASSERT_TRUE(c->Crypter("texte", bloc));
  std::memset(bloc.data() + OffsetEmpreinteBloc, 0, 16);
  EXPECT_TRUE(c->Decrypter(bloc, clair));
  EXPECT_EQ(clair, "texte");

  auto enClair = Crypteur();
  enClair->SetGenreCryptage(Genre_Cryptage_Aucun);
  ASSERT_TRUE(enClair->Crypter("texte", bloc));
  EXPECT_EQ(bloc.substr(TailleEnteteBloc, 5), "texte");
  EXPECT_TRUE(enClair->Decrypter(bloc, clair));
  EXPECT_EQ(clair, "texte");
}

TEST(CryptageClientServeur, TheWorkBufferShrinksOnlyAfterFiftyOneSmallerBlocks) {
  auto c = Crypteur();
  std::string bloc;
  ASSERT_TRUE(c->Crypter(std::string(100000, 'g'), bloc));
  EXPECT_EQ(c->LongueurFluxCryptageDecryptage(), 100000u + 16 - 100000 % 16);
  EXPECT_EQ(c->NombreReallocations(), 1u);
  // 100 clear bytes: a payload of 112.
  for (uint32_t i = 1; i <= 51; ++i) {
    ASSERT_TRUE(c->Crypter(std::string(100, 'p'), bloc));
    EXPECT_EQ(c->CompteurFluxCryptageDecryptage(), i);
    EXPECT_EQ(c->NombreReallocations(), 1u);
  }
  ASSERT_TRUE(c->Crypter(std::string(100, 'p'), bloc));  // 52nd
  EXPECT_EQ(c->LongueurFluxCryptageDecryptage(), 0u);
  EXPECT_EQ(c->NombreReallocations(), 1u);
  ASSERT_TRUE(c->Crypter(std::string(100, 'p'), bloc));  // 53rd
  EXPECT_EQ(c->LongueurFluxCryptageDecryptage(), 112u);
  EXPECT_EQ(c->CapaciteFluxCryptageDecryptage(), 112u);
  EXPECT_EQ(c->NombreReallocations(), 2u);
  std::string clair;
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(c->Crypter(std::string(100, 'p'), bloc));
    ASSERT_TRUE(c->Decrypter(bloc, clair));
  }
  EXPECT_EQ(c->NombreReallocations(), 2u);
  EXPECT_EQ(c->CompteurFluxCryptageDecryptage(), 0u);
}

TEST(CryptageClientServeur, TheSelfTestReportsNoError) {
  auto c = Crypteur();
  const std::string rapport = c->SelfTest(50, 20, 300, Genre_Cryptage_AES);
  EXPECT_EQ(rapport.rfind("<HTML><table>", 0), 0u);
  EXPECT_EQ(rapport.find("ERREUR"), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("20</table></HTML>erreur:0</table></HTML>"), std::string::npos) << rapport;
  EXPECT_GT(c->TempsUtilisation(), 0.0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
