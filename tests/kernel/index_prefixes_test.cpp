// Key images of the comparison indexes: which comparison orders have one and that it keeps their
// order; and, above all, that an index keeping images behaves exactly as the same index without:
// two tables receive the same random creations, modifications, deletions, emptyings, nested levels,
// commits and rollbacks, one with images on every index that can have them, and after every step
// their results, orders, ranks and searches must be the same (with the order check on, which also
// checks every image kept against its article).
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "kernel/support/xi_fixtures.h"

namespace nv_test_xi {
struct TypeImages {
  uint32_t Cle;
  int32_t Groupe;
  int16_t Petit;
  uint8_t Octet;
  int32_t Valeur;
  double Reel;
};
}  // namespace nv_test_xi
NV_RECORD(nv_test_xi::TypeImages, Cle, Groupe, Petit, Octet, Valeur, Reel)

namespace nv {
namespace {

using namespace nv_test_xi;
using enum TypeModeIndexation;
using G = TypePrefixeCle::TypeGenre;

TypeComparateurChamps Ordre(const std::vector<std::string>& AChamps) {
  static std::unique_ptr<TInfosChamps> infos(CreerInfosChamps<TypeImages>());
  TypeComparateurChamps c;
  c.CreateParNoms(AChamps, infos.get());
  return c;
}

TEST(PrefixeCle, OnlyExactIntegerFirstFieldsHaveAnImage) {
  struct Cas {
    std::vector<std::string> Champs;
    G Genre;
    bool Complet;
    bool Inverse;
  };
  // A Cardinal field has the image of the routine its type is given (signed or unsigned order).
  const G cardinal =
      Ordre({"Cle"}).FComparateurs[0].FComparateur == &TBaseComparer::ComparerCardinal ? G::pcU32 : G::pcI32;
  const std::vector<Cas> cas = {
      {{"Cle"}, cardinal, true, false},
      {{"Groupe"}, G::pcI32, true, false},
      {{"!Groupe", "Valeur"}, G::pcI32, false, true},
      {{"Petit"}, G::pcI16, true, false},
      {{"Octet", "Cle"}, G::pcU8, false, false},
      {{"Reel"}, G::pcAucun, false, false},
      {{"Reel", "Cle"}, G::pcAucun, false, false},
  };
  for (const Cas& c : cas) {
    const TypePrefixeCle p = Ordre(c.Champs).Prefixe();
    EXPECT_EQ(p.FGenre, c.Genre) << c.Champs[0];
    EXPECT_EQ(p.Defini() && p.FComplet, c.Complet) << c.Champs[0];
    EXPECT_EQ(p.Defini() && p.FInverse, c.Inverse) << c.Champs[0];
  }
  EXPECT_FALSE(TypeComparateurChamps{}.Prefixe().Defini());
}

TEST(PrefixeCle, ImagesKeepTheOrderOfTheFields) {
  const int32_t entiers[] = {std::numeric_limits<int32_t>::min(), -70000, -1, 0, 1, 65536,
                             std::numeric_limits<int32_t>::max()};
  const int16_t petits[] = {-32768, -300, -1, 0, 1, 300, 32767};
  for (const char* champ : {"Groupe", "!Groupe", "Petit", "!Petit"}) {
    const TypeComparateurChamps ordre = Ordre({champ});
    const TypePrefixeCle p = ordre.Prefixe();
    for (size_t i = 0; i < 7; ++i)
      for (size_t j = 0; j < 7; ++j) {
        TypeImages a{}, b{};
        a.Groupe = entiers[i], b.Groupe = entiers[j];
        a.Petit = petits[i], b.Petit = petits[j];
        const int c = ordre.Comparer(&a, &b);
        const uint32_t ia = p.Calculer(&a), ib = p.Calculer(&b);
        EXPECT_EQ(c < 0, ia < ib) << champ << " " << i << " " << j;
        EXPECT_EQ(c == 0, ia == ib) << champ << " " << i << " " << j;
      }
  }
}

// An index over named fields that keeps images when asked and its order has one.
TIndexParChamps* CreerIndex(TXi& AXi, int32_t ANum, const std::vector<std::string>& AChamps, TProcModeIndexation AMode,
                            bool AImages) {
  auto* index = new TIndexParChamps(AXi, ANum, AChamps, AMode);
  if (AImages) index->DefinirPrefixe(index->FComparateur.Prefixe());
  return index;
}

TypeModeIndexation ModeParGroupe(const void* A) {
  const int32_t g = static_cast<const TypeImages*>(A)->Groupe;
  return g == 0 ? modeNonIndexe : (g == 1 ? modeUnique : modeNonUnique);
}

struct Table {
  std::unique_ptr<TXiType<TypeImages>, void (*)(TXiType<TypeImages>*)> Xi{Creer<TXiType<TypeImages>>(),
                                                                          [](TXiType<TypeImages>* t) { t->Free(); }};
  std::vector<TIndexParChamps*> Index;

  explicit Table(bool AImages) {
    const auto unique = TIndexComparaison_::ProcModeIndexationParDefaut(true);
    const auto nonUnique = TIndexComparaison_::ProcModeIndexationParDefaut(false);
    Index = {CreerIndex(*Xi, 1, {"Cle"}, unique, AImages),
             CreerIndex(*Xi, 2, {"!Groupe", "Valeur"}, nonUnique, AImages),
             CreerIndex(*Xi, 3, {"Petit"}, TProcModeIndexation::De(&ModeParGroupe), AImages),
             CreerIndex(*Xi, 4, {"Octet"}, unique, AImages),
             CreerIndex(*Xi, 5, {"Groupe"}, nonUnique, AImages),
             CreerIndex(*Xi, 6, {"Reel", "Cle"}, nonUnique, AImages)};
  }
};

class Jumeaux {
 public:
  explicit Jumeaux(uint32_t AGraine) : FAlea(AGraine) {}

  void Etape() {
    const uint32_t choix = Tirer(100);
    if (choix < 40) {
      const TypeImages a = Article();
      EXPECT_EQ(FAvec.Xi->CreerArticle_Untyped(&a), FSans.Xi->CreerArticle_Untyped(&a));
    } else if (choix < 65) {
      const uint32_t n = Tirer(FSans.Xi->NumeroMax() + 2);
      const TypeImages a = Article();
      EXPECT_EQ(FAvec.Xi->ModifierArticle_Untyped(n, &a), FSans.Xi->ModifierArticle_Untyped(n, &a));
    } else if (choix < 80) {
      const uint32_t n = Tirer(FSans.Xi->NumeroMax() + 2);
      EXPECT_EQ(FAvec.Xi->DetruireArticle(n), FSans.Xi->DetruireArticle(n));
    } else if (choix < 81) {
      FAvec.Xi->Vider();
      FSans.Xi->Vider();
    } else if (choix < 89) {
      FAvec.Xi->InitTransaction();
      FSans.Xi->InitTransaction();
      ++FNiveaux;
    } else if (FNiveaux > 0) {
      const bool valider = choix < 95;
      for (Table* t : {&FAvec, &FSans}) valider ? t->Xi->Commit() : t->Xi->Rollback();
      --FNiveaux;
    }
    EXPECT_EQ(FAvec.Xi->Resultat(), FSans.Xi->Resultat());
    Comparer();
  }

  void Terminer() {
    for (; FNiveaux > 0; --FNiveaux)
      for (Table* t : {&FAvec, &FSans}) t->Xi->Rollback();
    Comparer();
  }

 private:
  uint32_t Tirer(uint32_t ALimite) { return static_cast<uint32_t>(FAlea() % ALimite); }
  TypeImages Article() {
    return {Tirer(40),
            static_cast<int32_t>(Tirer(5)) - 1,
            static_cast<int16_t>(static_cast<int>(Tirer(9)) - 4),
            static_cast<uint8_t>(Tirer(30)),
            static_cast<int32_t>(Tirer(7)) - 3,
            0.5 * Tirer(4)};
  }

  void Comparer() {
    ASSERT_EQ(FAvec.Xi->NumerosArticles(), FSans.Xi->NumerosArticles());
    for (size_t k = 0; k < FSans.Index.size(); ++k) {
      TIndexParChamps& avec = *FAvec.Index[k];
      TIndexParChamps& sans = *FSans.Index[k];
      ASSERT_EQ(avec.NumerosArticles(), sans.NumerosArticles()) << "index " << k + 1;
      EXPECT_EQ(avec.Prefixes().size(), avec.Prefixe().Defini() ? avec.ArticlesTries().Valeurs().size() : 0u);
      for (int i = 0; i < 4; ++i) {
        const TypeImages masque = Article();
        const auto niveau = static_cast<int32_t>(Tirer(3));
        EXPECT_EQ(avec.TrouverNumero_(&masque, niveau), sans.TrouverNumero_(&masque, niveau)) << "index " << k + 1;
        EXPECT_EQ(avec.NombreArticlesEgaux_(&masque, niveau), sans.NombreArticlesEgaux_(&masque, niveau));
        EXPECT_EQ(avec.RangArticle(&masque, 0, niveau), sans.RangArticle(&masque, 0, niveau));
        const uint32_t n = Tirer(FSans.Xi->NumeroMax() + 2);
        EXPECT_EQ(avec.RangDuNumero(n), sans.RangDuNumero(n));
      }
      if (avec.Prefixe().Defini() && avec.Prefixe().FComplet) {
        // The search by image alone (a guess from the image found last, else a bisection) finds what
        // the search by key finds: for any key, and for the image at a random place (the first of
        // its equals).
        const TypeImages masque = Article();
        EXPECT_EQ(avec.NumeroDeLImage(avec.Prefixe().Calculer(&masque)), sans.TrouverNumero_(&masque, 0))
            << "index " << k + 1;
        const std::span<const uint32_t> images = avec.Prefixes();
        if (!images.empty()) {
          const uint32_t image = images[Tirer(static_cast<uint32_t>(images.size()))];
          const auto premier = std::lower_bound(images.begin(), images.end(), image) - images.begin();
          EXPECT_EQ(avec.NumeroDeLImage(image), avec.ArticlesTries().Valeurs()[static_cast<size_t>(premier)])
              << "index " << k + 1;
        }
      }
    }
  }

  std::mt19937 FAlea;
  Table FAvec{true};
  Table FSans{false};
  int32_t FNiveaux = 0;
};

class IndexImagesTest : public testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override { TOptionsXi::SetCheckIndexes(true); }
  void TearDown() override { TOptionsXi::SetCheckIndexes(false); }
};

TEST_P(IndexImagesTest, AnIndexKeepingImagesBehavesAsTheSameIndexWithout) {
  Jumeaux jumeaux(GetParam());
  for (int i = 0; i < 1500 && !testing::Test::HasFatalFailure(); ++i) jumeaux.Etape();
  jumeaux.Terminer();
}

INSTANTIATE_TEST_SUITE_P(Graines, IndexImagesTest, testing::Values(1u, 2u, 3u, 4u));

TEST(IndexImages, BulkLoadsArePlacedInOnePassInTheOrderOfOneByOneInsertions) {
  Table avec(true), sans(false);
  // Two batches larger than what is inserted one by one: into empty indexes, then merged with the
  // placed articles. Groups descend with the number, so that the placement must reorder them.
  for (uint32_t lot = 0; lot < 2; ++lot) {
    for (uint32_t i = lot * 40; i < lot * 40 + 40; ++i) {
      const TypeImages a{i,
                         static_cast<int32_t>(3 - i % 4),
                         static_cast<int16_t>(i),
                         static_cast<uint8_t>(i),
                         static_cast<int32_t>(i % 7),
                         0.25 * (i % 3)};
      ASSERT_EQ(avec.Xi->CreerArticle_Untyped(&a), i + 1);
      ASSERT_EQ(sans.Xi->CreerArticle_Untyped(&a), i + 1);
    }
    for (size_t k = 0; k < avec.Index.size(); ++k)
      EXPECT_EQ(avec.Index[k]->NumerosArticles(), sans.Index[k]->NumerosArticles())
          << "lot " << lot << " index " << k + 1;
    if (lot == 0) {
      std::vector<uint32_t> attendus;
      for (int32_t g = 0; g <= 3; ++g)
        for (uint32_t i = 0; i < 40; ++i)
          if (static_cast<int32_t>(3 - i % 4) == g) attendus.push_back(i + 1);
      EXPECT_EQ(avec.Index[4]->NumerosArticles(), attendus);
    }
  }
}

TEST(IndexImages, ImagesAreSetOutsideTransactionsOnlyAndComputedForPlacedArticles) {
  Table t(false);
  for (uint32_t i = 0; i < 5; ++i) {
    const TypeImages a{10 - i, 0, 0, static_cast<uint8_t>(i), 0, 0};
    t.Xi->CreerArticle_Untyped(&a);
  }
  TIndexParChamps& parCle = *t.Index[0];
  parCle.DefinirPrefixe(parCle.FComparateur.Prefixe());
  ASSERT_EQ(parCle.Prefixes().size(), 5u);
  const TypeImages plusPetit{6, 0, 0, 0, 0, 0};
  EXPECT_EQ(parCle.Prefixes()[0], parCle.Prefixe().Calculer(&plusPetit));  // the smallest key first
  const TypeImages masque{8, 0, 0, 0, 0, 0};
  EXPECT_EQ(parCle.TrouverNumero_(&masque, 0), 3u);

  t.Xi->InitTransaction();
  const TypeImages autre{99, 0, 0, 99, 0, 0};
  t.Xi->CreerArticle_Untyped(&autre);  // opens the level
  try {
    parCle.DefinirPrefixe(TypePrefixeCle{});
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), MsgPrefixeEnTransaction);
  }
  t.Xi->Rollback();
  parCle.DefinirPrefixe(TypePrefixeCle{});
  EXPECT_TRUE(parCle.Prefixes().empty());
  EXPECT_EQ(parCle.TrouverNumero_(&masque, 0), 3u);
}

}  // namespace
}  // namespace nv
