// The old relaxation record in its two layouts against records built by hand: the mapping of codes and
// genres (code 0, an unlisted code, the high bit), the later entry winning, the maximum, the V15
// writer byte for byte and its round trip, short records refused.
#include "storage/timetable/anciens_assouplissements_zyv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "storage/timetable/support/parametres_zyv_stockes.h"

namespace nv::test_anciens_assouplissements_zyv {
namespace {

using namespace ::nv::test;
using G = TypeGenreAssouplissement;

// Hand-built records are fed to the readers of both layouts, and the writer's output is compared
// with the same kind of record. Record turns a list of entries into bytes, Lire runs the reader of
// the chosen layout over them from a given starting table, and the tests compare the resulting
// table and maximum. The genre comes before the code here, as in the stored bytes, whereas the
// case table of the first test puts the code first.
struct TEntree {
  uint8_t Genre, Code;
  TypeAssouplissement Valeur;
};

// Four bytes, the thresholds reinterpreted as unsigned: -128 becomes 0x80 and -5 becomes 0xFB.
std::string Valeur(const TypeAssouplissement& A) {
  return Octets({A.Actif, A.NbViolations, static_cast<uint8_t>(A.Seuil1), static_cast<uint8_t>(A.Seuil2)});
}

// Eleven entries (the missing ones unused), then the maximum.
std::string Record(bool AV15, const std::vector<TEntree>& AEntrees, uint32_t AMax) {
  // An entry takes 17 bytes in 15 (8 + 2 + 4 + 3) and 16 in 14, where the leading gap is one byte
  // shorter. Eleven entries, the gap before the maximum and its four bytes give 187 + 17 + 4 =
  // 208, or 176 + 16 + 4 = 196.
  std::string o;
  for (size_t k = 0; k < 11; ++k) {
    const TEntree e = k < AEntrees.size() ? AEntrees[k] : TEntree{0, 0, {}};
    o += AV15 ? Zeros(8) + Octets({e.Genre, e.Code}) + Valeur(e.Valeur) + Zeros(3)
              : Zeros(7) + Octets({e.Genre, e.Code}) + Valeur(e.Valeur) + Zeros(3);
  }
  return o + Zeros(AV15 ? 17 : 16) + Card(AMax);
}

// The table is taken by value and returned, so a caller's starting values stay intact and show
// which relaxations the reader left alone. The maximum comes back through the reference.
TypeTableauAssouplissements Lire(bool AV15, const std::string& AOctets, uint32_t& AMax,
                                 TypeTableauAssouplissements ATableau = {}) {
  EXPECT_TRUE(LuEntierement(AOctets, [&](IBinaryFormatter& f) {
    AV15 ? TOldParametresAssouplissements::LireV15(&f, AMax, ATableau)
         : TOldParametresAssouplissements::LireV14(&f, AMax, ATableau);
  }));
  return ATableau;
}

TEST(AnciensAssouplissementsZYV, CodesAndGenresGoToTheirRelaxation) {
  const struct {
    uint8_t Code, Genre;
    G Attendu;
  } cas[] = {
      {4, 2, G::aspMaxHoraireClasse},
      {4, 0, G::aspMaxHoraireProf},
      {4, 4, G::aspMaxHoraireProf},
      {12, 3, G::aspPlageLibreGarantie},
      {13, 0, G::aspDemiJourneesTravailleesProf},
      {13, 2, G::aspDemiJourneesTravailleesClasse},
      {13, 1, G::aspMaxHoraireProf},
      {14, 0, G::aspSuccessionMatiere},
      {15, 0, G::aspMatieresIncompatiblesJournees},
      {21, 2, G::aspMaxHoraireMatiereAB},
      {33, 2, G::aspPoidsPedagogiqueJournee},
      {54, 0, G::aspJoursEcourtesGarantisProf},
      {54, 2, G::aspJoursEcourtesGarantisClasse},
      {54, 4, G::aspMaxHoraireProf},
      {48, 2, G::aspMaxHoraireProf},
      {0x80 | 33, 2, G::aspPoidsPedagogiqueJournee},
      {0x80 | 13, 2, G::aspDemiJourneesTravailleesClasse},
  };
  // Both ends of a signed byte, so a threshold read as unsigned would show up as 128 instead of
  // -128.
  const TypeAssouplissement valeur{true, 3, -128, 127};
  for (bool v15 : {false, true})
    for (const auto& k : cas) {
      uint32_t max = 0;
      // The entry last: in 15 the unused entries before it (code 0) land on the teachers' maximum.
      std::vector<TEntree> entrees(10, TEntree{0, 12, {}});
      // For the case of code 12 this entry falls on the same relaxation as the ten fillers, and
      // holds because it comes after them.
      entrees.push_back({k.Genre, k.Code, valeur});
      const TypeTableauAssouplissements t = Lire(v15, Record(v15, entrees, 7), max);
      EXPECT_EQ(max, 7u);
      EXPECT_EQ(t[k.Attendu], valeur) << int(k.Code) << " " << int(k.Genre) << " v15 " << v15;
    }
}

TEST(AnciensAssouplissementsZYV, CodeZeroIsSkippedIn14AndCountsIn15AndTheLaterEntryWins) {
  TypeTableauAssouplissements depart{};
  depart[G::aspMaxHoraireProf] = {true, 9, 9, 9};
  // Code 12 appears twice: the second entry replaces the first although it is inactive. The entry
  // of code 0 and the eight unused ones leave the starting 9s in place.
  const std::string r14 =
      Record(false, {{0, 0, {true, 1, 1, 1}}, {0, 12, {true, 2, 2, 2}}, {0, 12, {false, 5, -5, 5}}}, 1);
  uint32_t max = 0;
  TypeTableauAssouplissements t = Lire(false, r14, max, depart);
  EXPECT_EQ(t[G::aspMaxHoraireProf], (TypeAssouplissement{true, 9, 9, 9}));
  EXPECT_EQ(t[G::aspPlageLibreGarantie], (TypeAssouplissement{false, 5, -5, 5}));
  // In 15 the unused entries (code 0) land on the teachers' daily maximum: the last one is all zero.
  t = Lire(true, Record(true, {{0, 0, {true, 1, 1, 1}}}, 1), max, depart);
  // Neither the starting 9s nor the 1s of the first entry remain, since ten zero entries follow.
  EXPECT_EQ(t[G::aspMaxHoraireProf], TypeAssouplissement{});
}

TEST(AnciensAssouplissementsZYV, TheV15WriterByteForByteAndItsRoundTrip) {
  TypeTableauAssouplissements t{};
  // Distinct values per position, so two swapped relaxations cannot go unnoticed: position 10 gets
  // inactive, 11, -10 and 110, still within a signed byte.
  for (size_t k = 0; k < 11; ++k)
    t.Elements[k] = {k % 2 == 1, static_cast<uint8_t>(k + 1), static_cast<int8_t>(-static_cast<int>(k)),
                     static_cast<int8_t>(100 + k)};
  // Parallel to the genres below and to the positions of the table: position 4 is written as code
  // 13, genre 2.
  const uint8_t codes[] = {4, 4, 12, 13, 13, 14, 15, 21, 33, 54, 54};
  const uint8_t genres[] = {0, 2, 0, 0, 2, 2, 2, 2, 2, 0, 2};
  std::vector<TEntree> entrees;
  for (size_t k = 0; k < 11; ++k) entrees.push_back({genres[k], codes[k], t.Elements[k]});
  const std::string fixture = Record(true, entrees, 33);
  ASSERT_EQ(fixture.size(), 208u);
  EXPECT_EQ(Hex(Ecrit([&](IBinaryFormatter& f) { TOldParametresAssouplissements::EcrireV15(&f, 33, t); })),
            Hex(fixture));
  uint32_t max = 0;
  EXPECT_EQ(Lire(true, fixture, max), t);
  EXPECT_EQ(max, 33u);
}

TEST(AnciensAssouplissementsZYV, AShortRecordIsAReadingError) {
  for (bool v15 : {false, true}) {
    const std::string r = Record(v15, {}, 0);
    EXPECT_EQ(r.size(), v15 ? 208u : 196u);
    uint32_t max = 0;
    TypeTableauAssouplissements t{};
    // The missing byte belongs to the maximum, so all eleven entries are complete and the error
    // has to come from the very end of the record.
    TStringStream flux(r.substr(0, r.size() - 1));
    IPtr<IBinaryFormatter> f = FormatterSur(flux);
    EXPECT_THROW(v15 ? TOldParametresAssouplissements::LireV15(f.get(), max, t)
                     : TOldParametresAssouplissements::LireV14(f.get(), max, t),
                 EReadError);
  }
}

}  // namespace
}  // namespace nv::test_anciens_assouplissements_zyv
