// The application version record: its 272-byte layout, its name, comparisons on K numbers and text.
#include "core/type_version.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/support/versions.h"

namespace nv {
namespace NV_FICHIER {

using test::Version;

// The expected bytes are written by hand: a length byte of 3, then the letters, then zeros up to
// offset 256, where the four 32-bit numbers begin. The last number, 0x01020304, lands as 4, 3, 2,
// 1, low byte first. As the whole record is compared, the unused bytes of the name must be zero
// too.
TEST(TypeVersion, LayoutIsTheFileHeaderForm) {
  TypeVersion v = Version("Abc", 5, 2, 1, 0x01020304);
  std::vector<uint8_t> attendu(272, 0);
  attendu[0] = 3;
  attendu[1] = 'A';
  attendu[2] = 'b';
  attendu[3] = 'c';
  attendu[256] = 5;
  attendu[260] = 2;
  attendu[264] = 1;
  attendu[268] = 4;
  attendu[269] = 3;
  attendu[270] = 2;
  attendu[271] = 1;
  ASSERT_EQ(sizeof(TypeVersion), 272u);
  EXPECT_EQ(std::memcmp(&v, attendu.data(), 272), 0);

  // The described offsets must agree with the bytes checked above. The count is asserted first
  // because the loop below indexes five fields.
  const TTypeInfo* info = InfoType<TypeVersion>();
  ASSERT_EQ(info->Champs.size(), 5u);
  const size_t offsets[] = {0, 256, 260, 264, 268};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(info->Champs[i].Offset, offsets[i]) << info->Champs[i].Nom;
  EXPECT_EQ(info->Champs[0].Type, InfoType<TypeChaineCourte255Ansi>());

  // Emptying clears the letters of the name as well as its length, so no byte of "Abc" may remain.
  ViderVersion(v);
  EXPECT_EQ(std::memcmp(&v, std::vector<uint8_t>(272, 0).data(), 272), 0);
  EXPECT_EQ(v, TypeVersion{});
}

TEST(TypeVersion, NameIsAnAnsiTextOfAtMost255Bytes) {
  TypeVersion v;
  // 300 characters are cut to 255, the most that the single length byte can hold.
  StringEnNomApplication(v, std::string(300, 'x'));
  EXPECT_EQ(v.NomApplication.FLongueur, 255);
  StringEnNomApplication(v, "Ωméga");
  EXPECT_EQ(NomApplicationEnString(v), "?méga");  // lossy: outside the code page
  StringEnNomApplication(v, "Prog");
  EXPECT_EQ(NomApplicationSuiviDe(v, " 2"), "Prog 2");
  EXPECT_EQ(NomApplicationPrecedeDe("Le ", v), "Le Prog");
  // The name comparison is case-sensitive: "prog" differs from "Prog".
  EXPECT_FALSE(NomApplicationDifferentDe(v, "Prog"));
  EXPECT_TRUE(NomApplicationDifferentDe(v, "prog"));
}

TEST(TypeVersion, ComparisonsOnTheFirstKNumbers) {
  struct Cas {
    TypeVersion a, b;
    int k;
    bool inferieure, inferieureOuEgale, egales;
  };
  const TypeVersion v5210 = Version("", 5, 2, 1, 0), v51000 = Version("", 5, 10, 0, 0);
  // 0xFFFFFFFF read as a signed number would be -1 and fall below 1, which the rows using it rule
  // out.
  const TypeVersion v5211 = Version("", 5, 2, 1, 1), grand = Version("", 0xFFFFFFFF, 0, 0, 0);
  const TypeVersion un = Version("", 1, 0, 0, 0);
  const Cas cas[] = {
      {v5210, v51000, 2, true, true, false},  // 10 is above 2 as a number
      {v51000, v5210, 2, false, false, false},  {v5210, v51000, 1, false, true, true},
      {v5210, v51000, 0, false, false, false},  // K of 0: always false
      {v5210, v51000, -1, false, false, false}, {v5210, v5211, 3, false, true, true},
      {v5210, v5211, 4, true, true, false},     {v5210, v5211, 9, true, true, false},  // above 4 counts as 4
      {un, grand, 1, true, true, false},                                               // unsigned
      {grand, un, 1, false, false, false},
  };
  // With K of 0 or less even equality is false, so "not below" cannot be read as "equal or above".
  // The form taking four separate numbers must give the same answer as the one taking a record.
  for (const Cas& c : cas) {
    EXPECT_EQ(VersionInferieure(c.a, c.b, c.k), c.inferieure) << c.k;
    EXPECT_EQ(VersionInferieureOuEgale(c.a, c.b, c.k), c.inferieureOuEgale) << c.k;
    EXPECT_EQ(VersionsEgales(c.a, c.b, c.k), c.egales) << c.k;
    EXPECT_EQ(VersionInferieureA(c.a, c.b.NoVersion, c.b.NoSousVersion, c.b.NoRelease, c.b.NoSousRelease, c.k),
              c.inferieure)
        << c.k;
  }
}

TEST(TypeVersion, ComparisonsAgainstAnArrayTakeItsLength) {
  const TypeVersion v = Version("", 5, 2, 1, 0);
  struct Cas {
    std::vector<uint32_t> numeros;
    bool inferieure, inferieureOuEgale;
  };
  // The array's length plays the part of K: an empty one makes both comparisons false, and {5}
  // compares equal to 5.2.1.0. In {5, 2, 1, 0, 9} the 9 is ignored, leaving an equality.
  const Cas cas[] = {
      {{}, false, false},         {{5}, false, true},        {{5, 10}, true, true},          {{5, 2, 1}, false, true},
      {{5, 2, 1, 1}, true, true}, {{5, 2, 0}, false, false}, {{5, 2, 1, 0, 9}, false, true},  // only the first four
                                                                                              // count
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(VersionInferieureATableau(v, c.numeros), c.inferieure) << c.numeros.size();
    EXPECT_EQ(VersionInferieureOuEgaleATableau(v, c.numeros), c.inferieureOuEgale) << c.numeros.size();
  }
}

TEST(TypeVersion, TextWithAndWithoutName) {
  const TypeVersion v = Version("Prog", 5, 2, 1, 7);
  const TypeVersion sansNom = Version("", 5, 2, 1, 7);
  struct Cas {
    const TypeVersion* version;
    bool avecNom;
    int k;
    const char* mot;
    const char* attendu;
  };
  const Cas cas[] = {
      {&v, false, 3, "version", "5.2.1"},
      {&v, true, 2, "version", "Prog version 5.2"},
      {&v, true, 4, "", "Prog 5.2.1.7"},
      {&sansNom, true, 2, "version", "5.2"},
      {&v, false, 1, "", "5"},
      {&v, false, 0, "", ""},
      {&v, false, 5, "", "5.2.1.7"},
  };
  for (const Cas& c : cas) EXPECT_EQ(VersionEnChaine(*c.version, c.avecNom, c.k, c.mot), c.attendu) << c.attendu;
}

}  // namespace NV_FICHIER
}  // namespace nv
