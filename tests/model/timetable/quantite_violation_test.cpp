// The quantity of a violation: each reading written and read against a 21-byte image built from the
// stored layout (a signed byte per count; per day 3 half-day counts or 2 limit counts; the meal services
// as a set, bit i of byte i div 8); the reading of every diagnostic; adding and removing a contribution
// (counts wrapping in 8 bits, the bytes outside the reading left alone, sets by union and difference),
// and adding then removing giving the record back byte for byte.
#include "model/timetable/quantite_violation.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_violation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace nv {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using L = TypeLectureQuantiteViolation;
using Octets = std::array<uint8_t, 21>;

static_assert(sizeof(TypeQuantiteViolation) == 21);

Octets Image(const TypeQuantiteViolation& AQuantite) {
  Octets o;
  std::memcpy(o.data(), AQuantite.Octets, o.size());
  return o;
}
TypeQuantiteViolation Quantite(const Octets& AImage) {
  TypeQuantiteViolation q;
  std::memcpy(q.Octets, AImage.data(), AImage.size());
  return q;
}
// A record whose every byte differs: ADepart + 7 × i.
Octets Motif(uint8_t ADepart) {
  Octets o;
  for (size_t i = 0; i < o.size(); ++i) o[i] = static_cast<uint8_t>(ADepart + 7 * i);
  return o;
}

// --- the readings against the stored layout ---

TEST(QuantiteViolationLectures, EachReadingAgainstTheStoredBytes) {
  {
    Octets image{};
    image[0] = 0xFB;  // -5
    TypeQuantiteViolation q;
    q.SetPlaces(-5);
    EXPECT_EQ(Image(q), image);
    EXPECT_EQ(Quantite(image).Places(), -5);
  }
  {
    // Day d at bytes 3d (morning), 3d + 1 (midday), 3d + 2 (afternoon).
    Octets image{};
    TypeQuantiteViolation q;
    for (int d = 0; d < NombreJoursViolation; ++d) {
      const auto m = static_cast<int8_t>(10 * d + 1), mi = static_cast<int8_t>(-(10 * d + 2)),
                 s = static_cast<int8_t>(10 * d + 3);
      q.SetDemiJours(d, {m, mi, s});
      image[3 * d] = static_cast<uint8_t>(m);
      image[3 * d + 1] = static_cast<uint8_t>(mi);
      image[3 * d + 2] = static_cast<uint8_t>(s);
    }
    EXPECT_EQ(Image(q), image);
    const TypeQuantiteViolation lu = Quantite(image);
    for (int d = 0; d < NombreJoursViolation; ++d) {
      EXPECT_EQ(lu.DemiJours(d).TotalMatin, 10 * d + 1);
      EXPECT_EQ(lu.DemiJours(d).TotalMidi, -(10 * d + 2));
      EXPECT_EQ(lu.DemiJours(d).TotalSoir, 10 * d + 3);
    }
  }
  {
    // Day d at bytes 2d (earliest), 2d + 1 (latest); the last 7 bytes unused.
    Octets image{};
    TypeQuantiteViolation q;
    for (int d = 0; d < NombreJoursViolation; ++d) {
      q.SetLimitesAuPlus(d, {static_cast<int8_t>(d + 1), static_cast<int8_t>(-d - 1)});
      image[2 * d] = static_cast<uint8_t>(d + 1);
      image[2 * d + 1] = static_cast<uint8_t>(-d - 1);
    }
    EXPECT_EQ(Image(q), image);
    const TypeQuantiteViolation lu = Quantite(image);
    for (int d = 0; d < NombreJoursViolation; ++d) {
      EXPECT_EQ(lu.LimitesAuPlus(d).TotalAuPlusTot, d + 1);
      EXPECT_EQ(lu.LimitesAuPlus(d).TotalAuPlusTard, -d - 1);
    }
  }
  {
    // Service i at bit i mod 8 of byte i div 8.
    Octets image{};
    image[0] = 0b1001;  // services 0 and 3
    image[1] = 0b0100;  // service 10
    TypeQuantiteViolation q;
    q.SetServicesOqp(BitSet{0, 3, 10});
    EXPECT_EQ(Image(q), image);
    EXPECT_EQ(Quantite(image).ServicesOqp(), (BitSet{0, 3, 10}));
  }
}

TEST(QuantiteViolationLectures, TheReadingOfEachDiagnostic) {
  // The ordinals of each reading; every other diagnostic reads places.
  const auto dans = [](size_t AOrdinal, std::initializer_list<std::pair<size_t, size_t>> AIntervalles) {
    for (auto [debut, fin] : AIntervalles)
      if (debut <= AOrdinal && AOrdinal <= fin) return true;
    return false;
  };
  for (size_t i = 0; i < NombreDiagnostics; ++i) {
    L attendue = L::lqPlaces;
    if (dans(i, {{0, 3}, {20, 20}, {29, 32}, {39, 39}, {41, 44}, {46, 47}, {49, 53}, {55, 62}})) attendue = L::lqAucune;
    if (dans(i, {{12, 13}})) attendue = L::lqDemiJours;
    if (dans(i, {{54, 54}})) attendue = L::lqLimitesAuPlus;
    if (dans(i, {{40, 40}})) attendue = L::lqServicesOqp;
    EXPECT_EQ(LectureQuantiteViolation(static_cast<D>(i)), attendue) << "diagnostic " << i;
  }
  EXPECT_EQ(LectureQuantiteViolation(D::DiagMaximumHoraireRessourceJourneeAB), L::lqPlaces);
  EXPECT_EQ(LectureQuantiteViolation(D::DiagOrdreHebdo), L::lqPlaces);
  EXPECT_EQ(LectureQuantiteViolation(D::DiagJoursEcourtesGarantis), L::lqLimitesAuPlus);
  EXPECT_EQ(LectureQuantiteViolation(static_cast<D>(200)), L::lqAucune) << "a byte outside the enumeration";
}

// --- adding and removing ---

TEST(QuantiteViolationCumul, CountsAddAndWrapWithinTheirReadingOnly) {
  const Octets total = Motif(0x80), contribution = Motif(0x90);
  struct Cas {
    D diagnostic;
    size_t comptes;  // leading bytes added one by one; the others untouched
  };
  for (const Cas& c : {Cas{D::DiagMaximumHoraireRessourceMatinAB, 1}, Cas{D::DiagPicOccupation, 1},
                       Cas{D::DiagPlageHoraireGarantie, 21}, Cas{D::DiagDemiJourneeTravaillee, 21},
                       Cas{D::DiagJoursEcourtesGarantis, 14}, Cas{D::DiagOccupe, 0}, Cas{D::DiagRecreation, 0},
                       Cas{static_cast<D>(200), 0}}) {
    SCOPED_TRACE(testing::Message() << "diagnostic " << static_cast<int>(c.diagnostic));
    Octets somme = total, difference = total;
    for (size_t i = 0; i < c.comptes; ++i) {
      somme[i] = static_cast<uint8_t>(total[i] + contribution[i]);
      difference[i] = static_cast<uint8_t>(total[i] - contribution[i]);
    }
    TypeQuantiteViolation q = Quantite(total);
    AjouterQuantiteViolation(c.diagnostic, q, Quantite(contribution));
    EXPECT_EQ(Image(q), somme);
    q = Quantite(total);
    RetirerQuantiteViolation(c.diagnostic, q, Quantite(contribution));
    EXPECT_EQ(Image(q), difference);
  }
  // Signed bytes wrap: 127 + 1 is -128, and back.
  TypeQuantiteViolation q, un;
  q.SetPlaces(127);
  un.SetPlaces(1);
  AjouterQuantiteViolation(D::DiagSuccessionMatiere, q, un);
  EXPECT_EQ(q.Places(), -128);
  RetirerQuantiteViolation(D::DiagSuccessionMatiere, q, un);
  EXPECT_EQ(q.Places(), 127);
  TypeQuantiteViolation demiJours, matin;
  matin.SetDemiJours(6, {1, 0, -1});
  RetirerQuantiteViolation(D::DiagDemiJourneeTravaillee, demiJours, matin);
  EXPECT_EQ(demiJours.DemiJours(6).TotalMatin, -1);
  EXPECT_EQ(demiJours.DemiJours(6).TotalSoir, 1);
}

TEST(QuantiteViolationCumul, MealServicesJoinAndLeaveAsASet) {
  TypeQuantiteViolation q, contribution;
  q.SetServicesOqp(BitSet{0, 1});
  for (size_t i = 4; i < sizeof q.Octets; ++i) q.Octets[i] = 0x5A;  // beyond the set: untouched
  contribution.SetServicesOqp(BitSet{1, 2});
  AjouterQuantiteViolation(D::DiagDemiPensionPasDeService, q, contribution);
  EXPECT_EQ(q.ServicesOqp(), (BitSet{0, 1, 2}));
  RetirerQuantiteViolation(D::DiagDemiPensionPasDeService, q, contribution);
  EXPECT_EQ(q.ServicesOqp(), (BitSet{0})) << "a service occupied by both leaves with the contribution";
  for (size_t i = 4; i < sizeof q.Octets; ++i) EXPECT_EQ(q.Octets[i], 0x5A);
}

TEST(QuantiteViolationCumul, AddingThenRemovingGivesTheRecordBack) {
  for (size_t i = 0; i < NombreDiagnostics + 1; ++i) {
    const auto d = i < NombreDiagnostics ? static_cast<D>(i) : static_cast<D>(255);
    SCOPED_TRACE(testing::Message() << "diagnostic " << i);
    for (uint8_t depart : {0x00, 0x7F, 0x80, 0xF3}) {
      Octets total = Motif(depart), contribution = Motif(static_cast<uint8_t>(depart + 0x41));
      if (LectureQuantiteViolation(d) == L::lqServicesOqp) {
        // A set comes back only for services the record did not hold already.
        TypeQuantiteViolation t = Quantite(total);
        contribution = Image([&] {
          TypeQuantiteViolation c = Quantite(contribution);
          c.SetServicesOqp(c.ServicesOqp() - t.ServicesOqp());
          return c;
        }());
      }
      TypeQuantiteViolation q = Quantite(total);
      AjouterQuantiteViolation(d, q, Quantite(contribution));
      RetirerQuantiteViolation(d, q, Quantite(contribution));
      EXPECT_EQ(Image(q), total);
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
