// Tests of the application information: version texts, coding and decoding of versions, software names
// by distribution country, registration.
#include <gtest/gtest.h>

#include "app/information_application.h"
#include "core/pays_distribution.h"
#include "core/support/versions.h"

using namespace nv;

namespace NV_FICHIER {

using test::Version;

// The server's information registered under both GUIDs for the test, removed after.
class InformationApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    FInfo = Creer<TInformationApplicationZYV>("ZYV", "SERVEUR", "ServeurZYV", "Serveur ZYV", TA_Serveur);
    // One object answers for both GUIDs, which lets the test below find it through the core's
    // accessor and the application's.
    TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationZYV::IID},
                                                       static_cast<IInformationApplicationZYV*>(FInfo.get()));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    // The distribution country is process-wide. Without this, a test that ended on another country
    // would change the names seen by later tests and the FRANCE expected by PaysDistribution.
    DefinirPaysDistribution(FRANCE);
  }
  IPtr<IInformationApplicationZYV> FInfo;
};

TEST_F(InformationApplication, IdentiteDuServeur) {
  TypeVersion v;
  FInfo->GetVersion(v);
  EXPECT_EQ(v, Version("ZYV", 16, 0, 3, 11));
  EXPECT_EQ(FInfo->GetIDNomProduit(), "ZYV");
  EXPECT_EQ(FInfo->GetNomProduit(), "ZYV");
  EXPECT_EQ(FInfo->GetNomApplication(), "Serveur ZYV");
  EXPECT_EQ(FInfo->GetMillesime(), "2010");
  EXPECT_EQ(FInfo->GetNomZyvMessage(), "ZYV 2010");
  EXPECT_EQ(FInfo->GetIDNomComposant(), "SERVEUR");
  EXPECT_EQ(FInfo->GetNomLogicielMajFtp(), "ServeurZYV");
  EXPECT_EQ(FInfo->GetLangueMaj(), "");
  EXPECT_EQ(FInfo->GetTypeApplicationNorvane(), TA_Serveur);
  // The core finds the same object through its own accessor.
  EXPECT_EQ(GetInformationApplication().get(), static_cast<IInformationApplication*>(FInfo.get()));
  EXPECT_EQ(GetInformationApplicationZYV().get(), FInfo.get());
  EXPECT_EQ(NomApplicationEnString(FInfo->RecupererVersionZyVAvecNomApplicationClientServeur()), "ZYV Serveur");
}

TEST_F(InformationApplication, NumeroVersionEnChaine) {
  struct Cas {
    TypeVersion Version;
    uint32_t Niveau;
    const char* Libelle;
    const char* Attendu;
  };
  const Cas cas[] = {
      {Version("ZYV", 16, 0, 3, 11), 4, "", "ZYV 2010 - 0.3.11"},
      {Version("ZYV", 16, 0, 3, 11), 9, "", "ZYV 2010 - 0.3.11"},
      {Version("ZYV", 16, 0, 3, 11), 3, "", "ZYV 2010 - 0.3"},
      {Version("ZYV", 16, 0, 3, 11), 2, "", "ZYV 2010 - 0"},
      {Version("ZYV", 16, 0, 3, 11), 1, "", "ZYV 2010"},
      // Level 0 writes every number behind the separator (glued to the vintage they would misread).
      {Version("ZYV", 16, 0, 3, 11), 0, "", "ZYV 2010 - 0.3.11"},
      {Version("ZYV", 12, 5, 1, 2), 1, "", "ZYV XXXX"},
      {Version("ZYV", 13, 5, 1, 2), 3, "Serveur", "Serveur 2007 - 5.1"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FInfo->NumeroVersionEnChaine(c.Version, c.Niveau, c.Libelle), c.Attendu) << c.Niveau;
}

// The base class knows no vintage: it writes the numbers plainly, so level 2 gives 16.0 where the
// derived class gives "2010 - 0".
TEST_F(InformationApplication, NumeroVersionEnChaineDeLaBase) {
  auto* base = Creer<TInformationApplication>("ZYV", Version("ZYV", 16, 0, 3, 11));
  IPtr<IInformationApplication> info(base);
  EXPECT_EQ(info->NumeroVersionEnChaine(Version("ZYV", 16, 0, 3, 11), 2, ""), "ZYV 16.0");
  EXPECT_EQ(info->NumeroVersionEnChaine(Version("ZYV", 16, 0, 3, 11), 4, "Serveur"), "Serveur 16.0.3.11");
  EXPECT_EQ(info->GetNomProduit(), "");
}

TEST_F(InformationApplication, CoderPuisDecoderRendLaVersion) {
  // 4294967295 is the largest 32-bit number: a decoder going through a signed type would lose it.
  for (const TypeVersion& v :
       {Version("X", 16, 0, 3, 11), Version("", 0, 0, 0, 0), Version("ZYV", 4294967295u, 7, 0, 12)}) {
    const std::string texte = FInfo->CoderVersionEnChaine(v);
    // Filled with other values, so that a number the decoder failed to write would show in the
    // recoded text.
    TypeVersion lue = Version("autre", 1, 1, 1, 1);
    FInfo->DecoderVersion(texte, lue);
    // The coded text carries no name; decoding sets the application's own, even for the version
    // named X. That is why the texts are compared below, not the versions.
    EXPECT_EQ(NomApplicationEnString(lue), "ZYV");
    EXPECT_EQ(FInfo->CoderVersionEnChaine(lue), texte);
  }
  // Without an argument, the application's own version is coded.
  EXPECT_EQ(FInfo->CoderVersionEnChaine(), "16.0.3.11");
}

TEST_F(InformationApplication, DecoderVersion) {
  struct Cas {
    const char* Texte;
    uint32_t Attendu[4];
  };
  // Every case starts from 1.2.3.4: numbers not given keep their value, parts that are not numbers
  // take the defaults 16, 0, 3, 11.
  const Cas cas[] = {
      {"17", {17, 2, 3, 4}},  {"a.b", {16, 0, 3, 4}},          {"5.6.7.8.9", {5, 6, 7, 8}},
      {"", {1, 2, 3, 4}},     {"-1.+2. 3.4x", {16, 0, 3, 11}}, {"99999999999.1", {16, 1, 3, 4}},
      {"7..8", {7, 0, 8, 4}},
  };
  // A part must be digits only and fit 32 bits. In "-1.+2. 3.4x" the signs, the space and the
  // letter spoil all four parts, giving 16.0.3.11. In "99999999999.1" only the first overflows,
  // giving 16.1 and then the untouched 3.4. The empty middle part of "7..8" takes its default 0,
  // and a fifth part is ignored.
  for (const Cas& c : cas) {
    TypeVersion v = Version("autre", 1, 2, 3, 4);
    FInfo->DecoderVersion(c.Texte, v);
    EXPECT_EQ(NomApplicationEnString(v), "ZYV") << c.Texte;
    EXPECT_EQ(v.NoVersion, c.Attendu[0]) << c.Texte;
    EXPECT_EQ(v.NoSousVersion, c.Attendu[1]) << c.Texte;
    EXPECT_EQ(v.NoRelease, c.Attendu[2]) << c.Texte;
    EXPECT_EQ(v.NoSousRelease, c.Attendu[3]) << c.Texte;
  }
}

TEST_F(InformationApplication, NomDuLogicielAvecVersion) {
  struct Cas {
    TypePaysDistribution Pays;
    bool PreciserExe;
    uint32_t Niveau;
    const char* Attendu;
  };
  // The level works as in NumeroVersionEnChaine, except that 0 leaves the version out. PreciserExe
  // chooses the application's name over the product's. Belgium and Switzerland add their code
  // between name and version, as in "ZYV - be 2010"; France and Italy add nothing.
  const Cas cas[] = {
      {FRANCE, false, 0, "ZYV"},
      {FRANCE, false, 1, "ZYV 2010"},
      {FRANCE, true, 1, "Serveur ZYV 2010"},
      {FRANCE, true, 2, "Serveur ZYV 2010 - 0"},
      {FRANCE, false, 3, "ZYV 2010 - 0.3"},
      {FRANCE, false, 7, "ZYV 2010 - 0.3.11"},
      {BELGIQUE, false, 1, "ZYV - be 2010"},
      {SUISSE, true, 0, "Serveur ZYV - ch"},
      {ITALIE, false, 1, "ZYV 2010"},
  };
  for (const Cas& c : cas) {
    DefinirPaysDistribution(c.Pays);
    EXPECT_EQ(FInfo->Str_Nom_Logiciel_Avec_Version(c.PreciserExe, false, c.Niveau), c.Attendu);
  }
  DefinirPaysDistribution(FRANCE);
  // The name comes from the version passed in, with its leading space removed, and not from the
  // application. Major number 17 shows the vintage 2010, as 16 does.
  EXPECT_EQ(FInfo->VersionEnChainePourInitialisation(Version(" Autre", 17, 1, 2, 3), false, false, 3),
            "Autre 2010 - 1.2");
  EXPECT_EQ(FInfo->VersionEnChainePourInitialisation(Version("", 17, 1, 2, 3), false, false, 1), "2010");
}

TEST(PaysDistribution, Codes) {
  const char* attendus[] = {"fr", "it", "be", "ch", "ne", "al", "an", "ar"};
  // The enumerator itself indexes the table, so the codes must stay in the order of the
  // enumeration, from FRANCE at 0 to MAROC at 7.
  for (int p = FRANCE; p <= MAROC; ++p)
    EXPECT_EQ(CodePaysDistribution(static_cast<TypePaysDistribution>(p)), attendus[p]);
  EXPECT_EQ(PaysDistributionCourant(), FRANCE);
}

}  // namespace NV_FICHIER
