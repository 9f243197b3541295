// Mappings: lookups and updates checked against a plain model, sharing until written (copies and
// iterators keep what they saw), the walks in both orders and directions, the set-valued instance,
// and the stream form through the binary formatters (exact bytes, round trips, refused streams).
#include "core/mappings.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "core/binary_formatter.h"

namespace nv::test_mappings {
namespace {

using ::nv::test::H;

template <class M>
std::vector<uint32_t> Cles(const M& m, bool parValeur, bool inverse) {
  std::vector<uint32_t> r;
  for (uint32_t k : m.Clefs(parValeur, inverse)) r.push_back(k);
  return r;
}

using ::nv::test::FormatterSur;
template <class M>
std::string Ecrire(const M& m, bool avecTaille = false) {
  TMemoryStream flux;
  m.Serialiser(FormatterSur(flux, avecTaille).get());
  return std::string(flux.Contenu());
}
template <class M>
int32_t Lire(M& m, const std::string& octets, bool avecTaille = false, bool exceptions = true) {
  TStringStream flux(octets);
  return m.Deserialiser(FormatterSur(flux, avecTaille, exceptions).get());
}

}  // namespace

TEST(Mappings, EmptyValueIsStoredAndAbsentKeysGiveIt) {
  MappingCardinalCardinal m;
  m.Initialiser(false);
  EXPECT_EQ(m.GetValeur(4), 0u);
  m.SetValeur(4, 0);
  EXPECT_TRUE(m.CleEstPresente(4));
  EXPECT_EQ(m.NombreAssocs(), 1);
  m.Supprimer(4);
  m.Supprimer(4);  // absent: nothing
  EXPECT_FALSE(m.CleEstPresente(4));
  EXPECT_TRUE(Cles(m, false, false).empty());
  EXPECT_TRUE(Cles(m, false, true).empty());
}

TEST(Mappings, WalksInBothOrdersAndDirections) {
  for (bool inverse : {false, true}) {
    MappingCardinalCardinal m;
    m.Initialiser(inverse);
    m.SetValeur(3, 10);
    m.SetValeur(1, 30);
    m.SetValeur(2, 20);
    EXPECT_EQ(Cles(m, false, false), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(Cles(m, false, true), (std::vector<uint32_t>{3, 2, 1}));
    // Value order only with the reverse index; otherwise key order.
    EXPECT_EQ(Cles(m, true, false), inverse ? (std::vector<uint32_t>{3, 2, 1}) : (std::vector<uint32_t>{1, 2, 3}));
    std::vector<uint32_t> valeurs;
    for (uint32_t v : m.Valeurs(true, true)) valeurs.push_back(v);
    EXPECT_EQ(valeurs, inverse ? (std::vector<uint32_t>{30, 20, 10}) : (std::vector<uint32_t>{10, 20, 30}));

    auto it = m.Clefs(false, false);  // the explicit protocol
    EXPECT_THROW(it->Current(), ERangeError);
    ASSERT_TRUE(it->MoveNext());
    EXPECT_EQ(it->Current(), 1u);
  }
}

TEST(Mappings, CopiesAndIteratorsKeepWhatTheySaw) {
  MappingCardinalCardinal m;
  m.Initialiser(true);
  for (uint32_t k = 1; k <= 5; ++k) m.SetValeur(k, k * 10);
  const MappingCardinalCardinal copie = m;
  auto avant = m.Clefs(true, false);
  m.SetValeur(2, 99);
  m.Supprimer(4);
  m.SetValeur(6, 1);
  EXPECT_EQ(copie.GetValeur(2), 20u);
  EXPECT_EQ(copie.NombreAssocs(), 5);
  std::vector<uint32_t> vues;
  for (uint32_t k : avant) vues.push_back(k);
  EXPECT_EQ(vues, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Cles(m, true, false), (std::vector<uint32_t>{6, 1, 3, 5, 2}));

  // Writing the copy leaves the original alone too.
  MappingCardinalCardinal autre = copie;
  autre.Vider();
  autre.SetValeur(7, 7);
  EXPECT_EQ(Cles(copie, false, false), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Cles(autre, true, false), (std::vector<uint32_t>{7}));
}

// Random changes against std::map, in both orders, with copies checked after later writes.
TEST(Mappings, RandomChangesMatchAModel) {
  std::mt19937 aleas(777);
  for (bool inverse : {false, true}) {
    MappingCardinalCardinal m;
    m.Initialiser(inverse);
    std::map<uint32_t, uint32_t> modele;
    std::vector<std::pair<MappingCardinalCardinal, std::map<uint32_t, uint32_t>>> photos;
    for (int pas = 0; pas < 500; ++pas) {
      const uint32_t k = aleas() % 15, v = aleas() % 4;
      if (aleas() % 3 == 0) {
        m.Supprimer(k);
        modele.erase(k);
      } else {
        m.SetValeur(k, v);
        modele[k] = v;
      }
      if (pas % 50 == 0) photos.emplace_back(m, modele);
      std::vector<uint32_t> attendues;
      std::vector<std::pair<uint32_t, uint32_t>> parValeur;
      for (auto [c, val] : modele) {
        attendues.push_back(c);
        parValeur.emplace_back(val, c);
      }
      ASSERT_EQ(Cles(m, false, false), attendues);
      if (inverse) {
        std::sort(parValeur.begin(), parValeur.end());
        std::vector<uint32_t> clesParValeur;
        for (auto [val, c] : parValeur) clesParValeur.push_back(c);
        ASSERT_EQ(Cles(m, true, false), clesParValeur);
      }
    }
    for (const auto& [photo, attendu] : photos) {
      ASSERT_EQ(photo.NombreAssocs(), static_cast<int32_t>(attendu.size()));
      for (auto [c, val] : attendu) ASSERT_EQ(photo.GetValeur(c), val);
    }
  }
}

TEST(Mappings, SetValuedMapping) {
  MappingCardinalEnsembleCardinal m;
  m.Initialiser(true);
  m.AjouterValeur(7, 2u);
  m.AjouterValeur(7, 1u);
  m.AjouterValeur(9, 5u);
  EXPECT_EQ(Cles(m, true, false), (std::vector<uint32_t>{9, 7}));  // the smaller set first
  const EnsembleCardinal avant = m.GetValeur(7);
  m.AjouterValeur(7, 2u);  // already there
  m.AjouterValeur(7, 0u);
  EXPECT_TRUE(avant.EqualsValues({1, 2}));
  EXPECT_EQ(m.GetValeurEnTableau(7), (TCardinalDynArray{0, 1, 2}));
  EXPECT_TRUE(m.GetValeurEnTableau(8).empty());
  EnsembleCardinal cinq;
  cinq.Add(5);
  EXPECT_TRUE(m.ValeurEstPresente(cinq));
  EXPECT_FALSE(m.ValeurEstPresente(avant));
  EXPECT_FALSE(m.ValeurEstPresente(EnsembleCardinal{}));

  // Set order: size first, then the first differing element.
  EnsembleCardinal a, b;
  a.AssignValues({1, 9});
  b.AssignValues({2, 3});
  using Ordre = TOrdreMapping<EnsembleCardinal>;
  EXPECT_EQ(Ordre::Comparer(a, b), -1);
  EXPECT_EQ(Ordre::Comparer(cinq, a), -1);
  EXPECT_EQ(Ordre::Comparer(b, b), 0);
}

TEST(Mappings, StreamFormAndRoundTrips) {
  MappingCardinalCardinal m;
  m.Initialiser(true);
  m.SetValeur(2, 0);
  m.SetValeur(1, 7);
  EXPECT_EQ(Ecrire(m), H("01 02000000 01000000 07000000 02000000 00000000"));
  MappingCardinalEnsembleCardinal e;
  e.Initialiser(false);
  e.AjouterValeur(3, 9u);
  e.AjouterValeur(3, 4u);
  e.SetValeur(1, {});
  EXPECT_EQ(Ecrire(e), H("00 02000000 01000000 00000000 03000000 02000000 04000000 09000000"));

  for (bool avecTaille : {false, true}) {
    MappingCardinalCardinal lu;
    EXPECT_GT(Lire(lu, Ecrire(m, avecTaille), avecTaille), 0);
    EXPECT_TRUE(lu.GetAvecLookupInverse());
    EXPECT_EQ(Cles(lu, true, false), (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(lu.GetValeur(1), 7u);
    MappingCardinalEnsembleCardinal luE;
    EXPECT_GT(Lire(luE, Ecrire(e, avecTaille), avecTaille), 0);
    EXPECT_EQ(luE.GetValeurEnTableau(3), (TCardinalDynArray{4, 9}));
    EXPECT_TRUE(luE.CleEstPresente(1));
    EXPECT_EQ(Ecrire(luE, avecTaille), Ecrire(e, avecTaille));
  }
}

TEST(Mappings, RefusedAndTruncatedStreams) {
  const struct {
    const char* nom;
    std::string octets;
  } refuses[] = {
      {"negative count", H("00 FFFFFFFF")},
      {"repeated key", H("00 02000000 01000000 00000000 01000000 00000000")},
      {"negative set count", H("00 01000000 01000000 FFFFFFFF")},
      {"set out of order", H("00 01000000 01000000 02000000 05000000 05000000")},
  };
  for (const auto& c : refuses) {
    SCOPED_TRACE(c.nom);
    MappingCardinalEnsembleCardinal m;
    m.SetValeur(8, {});
    EXPECT_THROW(Lire(m, c.octets), EReadError);
    EXPECT_EQ(Cles(m, false, false), (std::vector<uint32_t>{8}));  // unchanged
  }

  // A huge count allocates nothing ahead: the reading stops where the bytes end.
  MappingCardinalCardinal m;
  m.SetValeur(1, 1);
  EXPECT_EQ(Lire(m, H("00 FFFFFF7F 01000000"), false, false), -1);
  EXPECT_THROW(Lire(m, H("00 FFFFFF7F 01000000")), EReadError);
  const std::string complet = Ecrire(m);
  for (size_t n = 0; n < complet.size(); ++n) {
    MappingCardinalCardinal lu;
    lu.SetValeur(5, 5);
    EXPECT_EQ(Lire(lu, complet.substr(0, n), false, false), -1) << n;
    EXPECT_EQ(Cles(lu, false, false), (std::vector<uint32_t>{5})) << n;
  }
}

}  // namespace nv::test_mappings
