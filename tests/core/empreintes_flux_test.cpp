#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "core/aleatoire.h"
#include "core/chaines.h"
#include "core/empreintes.h"
#include "core/encodage.h"

namespace nv {
namespace NV_FICHIER {

using TEncodeur = std::string (*)(std::string_view, std::string_view);

struct TTypeFlux {
  const char* nom;
  TEncodeur encoder, decoder;
};

const TTypeFlux TypesFlux[] = {
    {"crypte", &TCryptageInternet::FluxCrypteString, &TCryptageInternet::FluxDecrypteString},
    {"crypteUtf8", &TCryptageInternet::FluxCrypteStringUtf8, &TCryptageInternet::FluxDecrypteStringUtf8},
    {"hexadecimal", &TCryptageInternet::FluxStringToHexadecimal, &TCryptageInternet::FluxHexadecimalToString},
    {"clientLeger", &TCryptageInternet::FluxServeurVersClientLeger, &TCryptageInternet::FluxClientLegerVersServeur},
    {"webService", &TCryptageInternet::FluxCrypteStringWebService, &TCryptageInternet::FluxDecrypteStringWebService},
};

// Fixed outputs: a peer that decodes these flows depends on every byte.
TEST(FluxTexte, GoldenFlows) {
  EXPECT_EQ(TCryptageInternet::FluxCrypteString("Bonjour à tous", "secret"),
            "08B7813617D88F78012A4553386DC892000000001404CEC6D6A8C5786BC7BB0856EF752988");
  EXPECT_EQ(TCryptageInternet::FluxCrypteStringUtf8("Élève 😀", "secret"),
            "5A7546002B7392B6FDEFCEC49B4F2E6800000000088481146D63D882CA5928896C4E2B33A7");
  EXPECT_EQ(TCryptageInternet::FluxStringToHexadecimal("abc", "k"),
            "BABAD3B67677DA9135692FE7ADCC423C0000000003"
            "61626330303030303030303030303030");
  EXPECT_EQ(TCryptageInternet::FluxServeurVersClientLeger("abc", "k"), "BABAD3B67677DA9135692FE7ADCC423C0000000003bdd");
  EXPECT_EQ(TCryptageInternet::FluxCrypteStringWebService("abc", "secret"),
            "900150983cd24fb0d6963f7d28e17f720000000003cRA4DtOQpvT5AsFtxh4J5A==");
}

TEST(FluxTexte, EveryFlowRoundTrips) {
  for (const TTypeFlux& type : TypesFlux) {
    for (const char* texte : {"a", "abc000", "0123456789ABCDEF", "Les élèves de 6e A", "Élève à l'école, 2024"}) {
      for (const char* cle : {"k", "secret", "clé"}) {
        const std::string flux = type.encoder(texte, cle);
        ASSERT_GT(flux.size(), 42u) << type.nom << " " << texte;
        EXPECT_EQ(type.decoder(flux, cle), texte) << type.nom << " " << texte << " " << cle;
      }
    }
    EXPECT_EQ(type.decoder(type.encoder("", "k"), "k"), "") << type.nom;
  }
}

TEST(FluxTexte, LengthFieldAndSizeOfTheEncryptedFlow) {
  const std::string texte = "vingt caractères ok.";
  const std::string flux = TCryptageInternet::FluxCrypteString(texte, "k");
  EXPECT_EQ(flux.size(), 32u + 10 + 64);
  EXPECT_EQ(flux.substr(32, 10), "0000000020");
  EXPECT_EQ(TCryptageInternet::FluxDecrypteString(MinusculesAscii(flux), "k"), texte);  // upper-cased first
  // The UTF-8 and scrambled flows count UTF-16 code units.
  EXPECT_EQ(TCryptageInternet::FluxCrypteStringUtf8("é😀", "k").substr(32, 10), "0000000003");
  EXPECT_EQ(TCryptageInternet::FluxServeurVersClientLeger("é😀", "k").substr(32, 10), "0000000003");
}

TEST(FluxTexte, TamperedFlowsAreRejected) {
  const std::string texte = "Rendez-vous à 14h30";
  for (const TTypeFlux& type : TypesFlux) {
    const std::string flux = type.encoder(texte, "secret");
    const auto changer = [&](size_t position) {
      std::string f = flux;
      f[position] = f[position] == 'A' ? 'B' : 'A';
      return f;
    };
    EXPECT_EQ(type.decoder(flux, "autre"), "") << type.nom << " other key";
    EXPECT_EQ(type.decoder(changer(3), "secret"), "") << type.nom << " digest";
    EXPECT_EQ(type.decoder(changer(45), "secret"), "") << type.nom << " body";
    std::string longueur = flux;
    longueur[41] = static_cast<char>(longueur[41] + 1);
    EXPECT_EQ(type.decoder(longueur, "secret"), "") << type.nom << " length";
    EXPECT_EQ(type.decoder(flux.substr(0, flux.size() - 4), "secret"), "") << type.nom << " truncated";
    EXPECT_EQ(type.decoder(flux.substr(0, 42), "secret"), "") << type.nom << " header only";
    EXPECT_EQ(type.decoder(flux.substr(0, 32) + "0000000000" + flux.substr(42), "secret"), "") << type.nom << " zero";
    EXPECT_EQ(type.decoder(flux.substr(0, 32) + "00000000x9" + flux.substr(42), "secret"), "") << type.nom << " digits";
    EXPECT_EQ(type.decoder("", "secret"), "") << type.nom;
  }
}

TEST(FluxTexte, ScrambledFlowRefusesWhatUtf8CannotHold) {
  const std::string bord = Utf16VersUtf8(u"\uD7FF");  // shifted by 1 it would become a lone surrogate
  EXPECT_EQ(TCryptageInternet::FluxServeurVersClientLeger(bord, "k"), "");
  EXPECT_EQ(
      TCryptageInternet::FluxClientLegerVersServeur(TCryptageInternet::FluxServeurVersClientLeger("😀x", "k"), "k"),
      "😀x");
  EXPECT_EQ(TCryptageInternet::FluxClientLegerVersServeur(std::string(42, '0') + "\xFF", "k"), "");
}

TEST(FluxTexte, AnsiFlowsCarryTheAnsiCodePage) {
  EXPECT_EQ(TCryptageInternet::FluxDecrypteString(TCryptageInternet::FluxCrypteString("€ ✓", "k"), "k"), "€ ?");
}

TEST(FluxTexte, FlowsOfPeersUsingTheAnsiKeyFormAreRead) {
  const std::string cleAnsi = Utf8VersAnsi("clé");
  std::string corps;
  ASSERT_TRUE(TChiffrementAES::ChiffrerBlocs(TChiffrementAES::CleDepuisOctets(cleAnsi), "abc0000000000000", corps));
  const std::string flux =
      TCryptageInternet::HashageMd5Buffer("abc" + cleAnsi) + "0000000003" + OctetsEnHexadecimal(corps);
  EXPECT_EQ(TCryptageInternet::FluxDecrypteString(flux, "clé"), "abc");
  EXPECT_EQ(TCryptageInternet::FluxDecrypteString(flux, "cle"), "");
}

// Restores the exchange settings changed by a test.
class FluxService : public ::testing::Test {
 protected:
  void TearDown() override {
    DefinirLecteurParametresEchange(nullptr);
    unsetenv(VariableEnvironnementCleServiceWeb);
  }
};

TEST_F(FluxService, GoldenRoundTripAndTampering) {
  EXPECT_EQ(CleEchangeParDefaut(), "3C7E5B8D46E29C17B");
  const std::string chiffre = TCryptageInternet::CryptageStringService("abc", true);
  EXPECT_EQ(chiffre,
            "E620A69622A1B64C93DC2DEA0474566F5C26045671D486EAB8BDB74682E58519ED004D936ED42A53A9ADF71BA72DAEC8"
            "BFB71EBF2D25AC7809181BA659D628F88FF6EC975A55EEEA237261A2EAE2CC62");
  EXPECT_EQ(TCryptageInternet::CryptageStringService(chiffre, false), "abc");
  const std::string long_ = "Identifiant de l'établissement : 0750001A";
  EXPECT_EQ(TCryptageInternet::CryptageStringService(TCryptageInternet::CryptageStringService(long_, true), false),
            long_);
  std::string altere = chiffre;
  altere[100] = altere[100] == '0' ? '1' : '0';
  for (const std::string& faux :
       {altere, chiffre.substr(0, 128), std::string("ABC"), MinusculesAscii(chiffre), std::string()})
    EXPECT_EQ(TCryptageInternet::CryptageStringService(faux, false), "") << faux;
}

TEST_F(FluxService, KeyComesFromTheSettings) {
  const std::string parDefaut = TCryptageInternet::CryptageStringService("abc", true);
  setenv(VariableEnvironnementCleServiceWeb, "CLE-ENVIRONNEMENT", 1);
  EXPECT_EQ(CleEchangeParDefaut(), "CLE-ENVIRONNEMENT");
  const std::string parEnvironnement = TCryptageInternet::CryptageStringService("abc", true);
  EXPECT_NE(parEnvironnement, parDefaut);
  EXPECT_EQ(TCryptageInternet::CryptageStringService(parEnvironnement, false), "abc");

  DefinirLecteurParametresEchange([](const std::string& nom) -> std::optional<std::string> {
    return nom == NomParametreCleServiceWeb ? std::optional<std::string>("CLE-CONFIGURATION") : std::nullopt;
  });
  EXPECT_EQ(CleEchangeParDefaut(), "CLE-CONFIGURATION");  // the configuration comes before the environment
  EXPECT_EQ(TCryptageInternet::CryptageStringService(parEnvironnement, false), "");
}

TEST(FluxOctets, RoundTripsAndRejections) {
  for (size_t taille : {0u, 1u, 15u, 16u, 17u, 1000u}) {
    std::string entree;
    for (size_t k = 0; k < taille; ++k) entree += static_cast<char>(k * 37);
    std::string chiffre, clair;
    ASSERT_TRUE(TCryptageInternet::FluxByteCryptage(entree, chiffre, "clé"));
    EXPECT_EQ(chiffre.size(), 16 + (taille + 15) / 16 * 16) << taille;
    ASSERT_TRUE(TCryptageInternet::FluxByteDeCryptage(chiffre, clair, "clé")) << taille;
    EXPECT_EQ(clair, entree) << taille;
    if (taille >= 1) {
      EXPECT_FALSE(TCryptageInternet::FluxByteDeCryptage(chiffre.substr(0, chiffre.size() - 16), clair, "clé"));
      EXPECT_TRUE(clair.empty());
    }
    EXPECT_FALSE(TCryptageInternet::FluxByteDeCryptage(chiffre, clair, "autre")) << taille;
  }
  std::string a, b;
  ASSERT_TRUE(TCryptageInternet::FluxByteCryptage("même entrée", a, "k"));
  ASSERT_TRUE(TCryptageInternet::FluxByteCryptage("même entrée", b, "k"));
  EXPECT_NE(a, b);  // random header
  std::string clair;
  EXPECT_FALSE(TCryptageInternet::FluxByteDeCryptage("court", clair, "k"));
}

}  // namespace NV_FICHIER
}  // namespace nv
