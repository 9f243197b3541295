/*
 * Pins down IPv4 address parsing and formatting, byte-order conversion, the local host name, the
 * service look-up and the connection state texts. Most tests run a table of inputs through the
 * calls and compare each result with a literal. The host name and port checks take their expected
 * values from the system's own functions instead. The tests share no state, so they can run in any
 * order.
 */
#include "core/adresses.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace nv {
namespace NV_FICHIER {

TEST(IPAddress, ParsingTable) {
  const struct {
    const char* texte;
    bool valide;
    // Rows marked invalid leave this as four zeros, and the loop compares it for them too.
    TypeAddressIPV4InBytes octets;
  } cas[] = {
      {"192.168.1.10", true, {192, 168, 1, 10}},
      {" 192.168.1.10 ", true, {192, 168, 1, 10}},
      {"1 . 2 . 3 . 4", true, {1, 2, 3, 4}},
      {"192.168.1", true, {192, 168, 0, 1}},  // the shorter classic form
      {"127.1", true, {127, 0, 0, 1}},
      {"010.0.0.1", true, {8, 0, 0, 1}},  // octal part
      {"0x7f.1", true, {127, 0, 0, 1}},   // hexadecimal part
      {"0.0.0.0", true, {0, 0, 0, 0}},
      {"255.255.255.255", true, {255, 255, 255, 255}},
      {"0xffffffff", false, {}},  // the conversion's failure value under another spelling
      {"1.2.3.4.5", false, {}},
      {"1.2.3.256", false, {}},
      {"abc", false, {}},
      {"", false, {}},
      {"   ", false, {}},
      {"1.2.3.4\tx", false, {}},
      {"1.2.3.4x", false, {}},
      {"-1.2.3.4", false, {}},
      {"１.2.3.4", false, {}},  // full-width digit
  };
  for (const auto& c : cas) {
    UniqueObjet<TIPAddress> adresse = TIPAddress::Parse(c.texte);
    uint8_t o1 = 9, o2 = 9, o3 = 9, o4 = 9;
    EXPECT_EQ(TIPAddress::Parse(c.texte, o1, o2, o3, o4), c.valide) << c.texte;
    EXPECT_EQ(adresse != nullptr, c.valide) << c.texte;
    // TryParse returns the error, so null means success here, the reverse of Parse, where null
    // means failure.
    EXPECT_EQ(TIPAddress::TryParse(c.texte) == nullptr, c.valide) << c.texte;
    const TypeAddressIPV4InBytes lus{o1, o2, o3, o4};
    EXPECT_EQ(lus, c.octets) << c.texte;  // zeros when invalid
    if (adresse) {
      EXPECT_EQ(adresse->GetAddressBytes(), c.octets) << c.texte;
    }
  }
}

TEST(IPAddress, TryParseGivesTheSystemFormOrAnError) {
  std::string formattee = "x";
  EXPECT_EQ(TIPAddress::TryParse(" 192.168.1 ", formattee), nullptr);
  EXPECT_EQ(formattee, "192.168.0.1");
  IPtr<IErreur> erreur = TIPAddress::TryParse("abc", formattee);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetMessage(), "la chaîne abc n'est pas une adresse valide");
  EXPECT_TRUE(erreur->GetEstUneErreur());
  EXPECT_EQ(formattee, "");
}

TEST(IPAddress, LayoutTextAndEquality) {
  TIPAddress boucle(TypeAddressIPV4InBytes{127, 0, 0, 1});
  EXPECT_EQ(boucle.Address(), 0x0100007Fu);  // first octet in the lowest byte
  EXPECT_EQ(boucle.AddressFamily(), 2);
  EXPECT_EQ(boucle.ToString(), "127.0.0.1");
  // Read from the lowest byte up, 0x0A01A8C0 is C0, A8, 01, 0A, that is 192, 168, 1, 10.
  EXPECT_EQ(TIPAddress::EnChaine(0x0A01A8C0u), "192.168.1.10");
  EXPECT_EQ(TIPAddress(0x0A01A8C0u).GetAddressBytes(), (TypeAddressIPV4InBytes{192, 168, 1, 10}));

  EXPECT_EQ(TIPAddress::Any()->ToString(), "0.0.0.0");
  EXPECT_EQ(TIPAddress::Broadcast()->ToString(), "255.255.255.255");
  EXPECT_EQ(TIPAddress::Loopback()->ToString(), "127.0.0.1");

  UniqueObjet<TIPAddress> a = TIPAddress::Parse("127.0.0.1");
  UniqueObjet<TIPAddress> b = TIPAddress::Loopback();
  UniqueObjet<TIPAddress> c = TIPAddress::Parse("127.0.0.2");
  // Two separate objects with the same octets are equal, so the comparison is by value; a null on
  // either side gives false, even against another null.
  EXPECT_TRUE(TIPAddress::Equal(a.get(), b.get()));
  EXPECT_FALSE(TIPAddress::Equal(a.get(), c.get()));
  EXPECT_FALSE(TIPAddress::Equal(a.get(), nullptr));
  EXPECT_FALSE(TIPAddress::Equal(nullptr, nullptr));

  EXPECT_TRUE(TIPAddress::Parse("127.1.2.3")->IsLoopback());
  EXPECT_FALSE(TIPAddress::Parse("128.0.0.1")->IsLoopback());
}

// The bytes of a value as it lies in memory.
template <class T>
std::vector<uint8_t> EnMemoire(T valeur) {
  std::vector<uint8_t> octets(sizeof(T));
  std::memcpy(octets.data(), &valeur, sizeof(T));
  return octets;
}

TEST(IPAddress, NetworkOrderPutsTheMostSignificantByteFirst) {
  // Looking at the bytes in memory makes the expected lists the same on little-endian and
  // big-endian hosts.
  EXPECT_EQ(EnMemoire(TIPAddress::HostToNetworkOrder(uint16_t{0x0102})), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(EnMemoire(TIPAddress::HostToNetworkOrder(uint32_t{0x01020304})), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(EnMemoire(TIPAddress::HostToNetworkOrder(uint64_t{0x0102030405060708})),
            (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // In two's complement, -2 is 0xFFFE on 16 bits, so the sign bytes must move like the others.
  EXPECT_EQ(EnMemoire(TIPAddress::HostToNetworkOrder(int16_t{-2})), (std::vector<uint8_t>{0xFF, 0xFE}));
  EXPECT_EQ(EnMemoire(TIPAddress::HostToNetworkOrder(int32_t{-2})), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFE}));
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint16_t{80}), htons(80));
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint32_t{0x7F000001}), htonl(0x7F000001));
  // 0 and -1 read the same in both byte orders; the other two values would expose a conversion
  // done in one direction only.
  for (int64_t v : {int64_t{0}, int64_t{-1}, int64_t{0x0102030405060708}, INT64_MIN})
    EXPECT_EQ(TIPAddress::NetworkToHostOrder(TIPAddress::HostToNetworkOrder(v)), v);
}

TEST(Reseau, LocalHostName) {
  // The size passed is one less than the array, so the last zero still ends the text if the name
  // is cut.
  char attendu[256] = {};
  ASSERT_EQ(gethostname(attendu, sizeof attendu - 1), 0);
  EXPECT_EQ(NomHoteLocal(), attendu);
  EXPECT_FALSE(NomHoteLocal().empty());
}

TEST(Reseau, ServiceLookUpReadsTheLocalServicesDatabase) {
  EXPECT_FALSE(ChercherServiceReseau("nv-service-inconnu", "tcp").has_value());
  // The explicit length of 6 keeps the NUL and the x after it; a look-up that stopped at the NUL
  // would see "http" and could find it.
  EXPECT_FALSE(ChercherServiceReseau(std::string("http\0x", 6), "tcp").has_value());
  if (!std::ifstream("/etc/services")) GTEST_SKIP() << "no services database on this machine";
  const std::optional<TypeServiceReseau> http = ChercherServiceReseau("http", "tcp");
  ASSERT_TRUE(http.has_value());
  EXPECT_EQ(http->Nom, "http");
  // The port is kept in network byte order, so it must be converted before it is used as a number.
  EXPECT_EQ(http->Port, htons(80));
  EXPECT_EQ(http->Protocole, "tcp");
}

TEST(Reseau, ConnectionStateTexts) {
  // States 3, 6 and 9 sample the range that shares one text; -1 and 10, on either side of the
  // known states, give an empty text.
  const struct {
    int32_t etat;
    const char* texte;
  } cas[] = {{0, "Connecté en modification"},
             {1, "Connecté en modification"},
             {2, "Connecté en consultation"},
             {3, "Connexion en cours"},
             {6, "Connexion en cours"},
             {9, "Connexion en cours"},
             {10, ""},
             {-1, ""}};
  for (const auto& c : cas) EXPECT_EQ(LibelleEtatConnexion(c.etat), c.texte) << c.etat;
}

}  // namespace NV_FICHIER
}  // namespace nv
