// Key images of the comparison indexes: which comparison orders have one and that it keeps their
// order; and, above all, that an index keeping images behaves exactly as the same index without:
// two tables receive the same random creations, modifications, deletions, emptyings, nested levels,
// commits and rollbacks, one with images on every index that can have them, and after every step
// their results, orders, ranks and searches must be the same (with the order check on, which also
// checks every image kept against its article), and the table checker (invariants_xi.h) must find
// nothing in either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "kernel/invariants_xi.h"
#include "kernel/remplissage_lots.h"
#include "kernel/support/invariants_fixtures.h"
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
namespace NV_FICHIER {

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
      {{"Octet", "Petit"}, G::pcU8, true, false},
      {{"Petit", "!Octet"}, G::pcI16, true, false},
      {{"Octet", "Petit", "Cle"}, G::pcU8, false, false},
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

TEST(PrefixeCle, TheSecondFieldJoinsTheImageWhenItHasOneToo) {
  struct Cas {
    std::vector<std::string> Champs;
    G Suivant;
    bool InverseSuivant;
  };
  const G cardinal =
      Ordre({"Cle"}).FComparateurs[0].FComparateur == &TBaseComparer::ComparerCardinal ? G::pcU32 : G::pcI32;
  const std::vector<Cas> cas = {
      {{"Cle"}, G::pcAucun, false},           {{"Octet", "Cle"}, cardinal, false},
      {{"Groupe", "!Petit"}, G::pcI16, true}, {{"Groupe", "Reel"}, G::pcAucun, false},
      {{"Reel", "Cle"}, G::pcAucun, false},
  };
  for (const Cas& c : cas) {
    const TypePrefixeCle p = Ordre(c.Champs).Prefixe();
    EXPECT_EQ(p.FGenreSuivant, c.Suivant) << c.Champs[0];
    EXPECT_EQ(p.FInverseSuivant, c.InverseSuivant) << c.Champs[0];
    if (p.Defini()) {
      EXPECT_EQ(p.FNombreChamps, static_cast<int32_t>(c.Champs.size())) << c.Champs[0];
    }
  }
}

// Every pair of records built from values at the edges of what a composite image holds whole: on every
// level, images within the level's bits keep the order of the records, and images said exact on a level
// are equal exactly when the records are.
TEST(PrefixeCle, CompositeImagesKeepTheOrderOnEveryLevel) {
  const uint32_t cles[] = {0,        1,         0x7FFFFE,   0x7FFFFF,    0x800000,   0xFFFFFE,
                           0xFFFFFF, 0x1000000, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
  const int32_t entiers[] = {
      std::numeric_limits<int32_t>::min(), -(1 << 23) - 1, -(1 << 23), -1, 0, 1, (1 << 23) - 1, 1 << 23,
      std::numeric_limits<int32_t>::max()};
  const int16_t petits[] = {-32768, -1, 0, 1, 32767};
  const uint8_t octets[] = {0, 1, 254, 255};
  std::vector<TypeImages> articles;
  for (uint32_t c : cles)
    for (int32_t g : entiers)
      for (size_t k = 0; k < 4; ++k) {
        TypeImages a{};
        a.Cle = c;
        a.Groupe = g;
        a.Valeur = entiers[(k * 3 + c) % 9];
        a.Petit = petits[(k + static_cast<size_t>(g & 0xF)) % 5];
        a.Octet = octets[k];
        articles.push_back(a);
      }
  const std::vector<std::vector<std::string>> ordres = {
      {"Octet", "Cle"},
      {"Octet", "!Groupe", "Valeur"},
      {"Cle", "Octet"},
      {"!Cle", "Groupe"},
      {"Groupe", "Valeur", "Cle"},
      {"Petit", "!Octet"},
      {"!Petit", "Cle"},
      {"Octet", "Petit"},
  };
  for (const std::vector<std::string>& champs : ordres) {
    const TypeComparateurChamps ordre = Ordre(champs);
    const TypePrefixeCle p = ordre.Prefixe();
    ASSERT_TRUE(p.Composite()) << champs[0] << " " << champs[1];
    for (int32_t niveau = 0; niveau <= static_cast<int32_t>(champs.size()); ++niveau) {
      const uint32_t masque = p.MasqueNiveau(niveau);
      for (const TypeImages& a : articles)
        for (const TypeImages& b : articles) {
          const int c = ordre.Comparer(&a, &b, niveau);
          const uint32_t ia = p.Calculer(&a) & masque, ib = p.Calculer(&b) & masque;
          if (ia != ib) {
            ASSERT_EQ(ia < ib, c < 0) << champs[0] << " " << champs[1] << " niveau " << niveau;
          } else if (p.Exacte(ia, niveau)) {
            ASSERT_EQ(c, 0) << champs[0] << " " << champs[1] << " niveau " << niveau << " image " << ia;
          }
        }
    }
  }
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

// Two records have the same image (MemeImage) exactly when their images are equal, for an image of one
// field of each width, ascending or descending, a composite one, and none.
TEST(PrefixeCle, TheSameImageIsTheEqualityOfTheImages) {
  const uint32_t cles[] = {0, 1, 0x100, 0xFFFFFF, 0x1000000, 0xFFFFFFFFu};
  const int32_t entiers[] = {std::numeric_limits<int32_t>::min(), -1, 0, 1, 1 << 24,
                             std::numeric_limits<int32_t>::max()};
  const int16_t petits[] = {-32768, -1, 0, 1, 256, 32767};
  const uint8_t octets[] = {0, 1, 127, 128, 254, 255};
  std::vector<TypeImages> articles;
  for (size_t i = 0; i < 6; ++i)
    for (size_t k = 0; k < 6; ++k) {
      TypeImages a{};
      a.Cle = cles[i];
      a.Groupe = entiers[(i + k) % 6];
      a.Petit = petits[(i * 5 + k) % 6];
      a.Octet = octets[k];
      articles.push_back(a);
    }
  const std::vector<std::vector<std::string>> ordres = {
      {"Octet"},   {"!Octet"},       {"Petit"},         {"!Petit"},          {"Cle"}, {"!Cle"}, {"Groupe"},
      {"!Groupe"}, {"Cle", "Octet"}, {"!Petit", "Cle"}, {"Octet", "!Groupe"}};
  std::vector<TypePrefixeCle> prefixes = {TypePrefixeCle{}};
  for (const std::vector<std::string>& champs : ordres) prefixes.push_back(Ordre(champs).Prefixe());
  for (size_t o = 0; o < prefixes.size(); ++o) {
    const TypePrefixeCle& p = prefixes[o];
    ASSERT_EQ(p.Defini(), o > 0);
    for (const TypeImages& a : articles)
      for (const TypeImages& b : articles)
        ASSERT_EQ(p.MemeImage(&a, &b), p.Calculer(&a) == p.Calculer(&b)) << "ordre " << o;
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

  // AOctetUnique: the index on the 8-bit field is unique (the table then holds at most 256 articles).
  explicit Table(bool AImages, bool AOctetUnique = true) {
    const auto unique = TIndexComparaison_::ProcModeIndexationParDefaut(true);
    const auto nonUnique = TIndexComparaison_::ProcModeIndexationParDefaut(false);
    Index = {CreerIndex(*Xi, 1, {"Cle"}, unique, AImages),
             CreerIndex(*Xi, 2, {"!Groupe", "Valeur"}, nonUnique, AImages),
             CreerIndex(*Xi, 3, {"Petit"}, TProcModeIndexation::De(&ModeParGroupe), AImages),
             CreerIndex(*Xi, 4, {"Octet"}, AOctetUnique ? unique : nonUnique, AImages),
             CreerIndex(*Xi, 5, {"Groupe"}, nonUnique, AImages),
             CreerIndex(*Xi, 6, {"Reel", "Cle"}, nonUnique, AImages),
             CreerIndex(*Xi, 7, {"Octet", "Petit"}, nonUnique, AImages),
             CreerIndex(*Xi, 8, {"Cle", "!Valeur", "Octet"}, nonUnique, AImages),
             CreerIndex(*Xi, 9, {"!Petit", "Groupe"}, TProcModeIndexation::De(&ModeParGroupe), AImages),
             CreerIndex(*Xi, 10, {"Octet", "Valeur", "Cle"}, AOctetUnique ? nonUnique : unique, AImages)};
  }
};

class Jumeaux {
 public:
  // AGrand: tables of thousands of articles, where searches go through the guide of the images.
  explicit Jumeaux(uint32_t AGraine, bool AGrand = false)
      : FAlea(AGraine), FGrand(AGrand), FAvec(true, !AGrand), FSans(false, !AGrand) {}

  void Etape() {
    uint32_t choix = Tirer(100);
    if (FGrand && choix >= 65 && choix < 81) choix = 0;  // mostly creations, never an emptying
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
    // Now and then keys at the edges of what composite images hold whole (clamped beyond).
    static constexpr uint32_t CleBords[] = {0xFFFFFE, 0xFFFFFF, 0x1000000, 0xFFFFFFFFu, 0x80000000u};
    static constexpr int32_t Bords[] = {-(1 << 23) - 1,
                                        -(1 << 23),
                                        (1 << 23) - 1,
                                        1 << 23,
                                        std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()};
    const uint32_t cle = Tirer(10) == 0 ? CleBords[Tirer(5)] : Tirer(FGrand ? 100000 : 40);
    const int32_t valeur = Tirer(10) == 0 ? Bords[Tirer(6)] : static_cast<int32_t>(Tirer(7)) - 3;
    return {cle,
            static_cast<int32_t>(Tirer(5)) - 1,
            static_cast<int16_t>(static_cast<int>(Tirer(9)) - 4),
            static_cast<uint8_t>(Tirer(30)),
            valeur,
            0.5 * Tirer(4)};
  }

  void Comparer() {
    ASSERT_TRUE(test::SansFaute(InvariantsXi(*FAvec.Xi, "avec images")));
    ASSERT_TRUE(test::SansFaute(InvariantsXi(*FSans.Xi, "sans images")));
    ASSERT_EQ(FAvec.Xi->NumerosArticles(), FSans.Xi->NumerosArticles());
    for (size_t k = 0; k < FSans.Index.size(); ++k) {
      TIndexParChamps& avec = *FAvec.Index[k];
      TIndexParChamps& sans = *FSans.Index[k];
      ASSERT_EQ(avec.NumerosArticles(), sans.NumerosArticles()) << "index " << k + 1;
      EXPECT_EQ(avec.Prefixes().size(), avec.Prefixe().Defini() ? avec.ArticlesTries().Valeurs().size() : 0u);
      for (int i = 0; i < 4; ++i) {
        const TypeImages masque = Article();
        const auto niveau = static_cast<int32_t>(Tirer(4));
        EXPECT_EQ(avec.TrouverNumero_(&masque, niveau), sans.TrouverNumero_(&masque, niveau)) << "index " << k + 1;
        EXPECT_EQ(avec.NombreArticlesEgaux_(&masque, niveau), sans.NombreArticlesEgaux_(&masque, niveau));
        // The run read in place: the same articles with or without images, as many as the search counts.
        const std::span<const uint32_t> egauxAvec = avec.NumerosEgaux(&masque, niveau);
        const std::vector<uint32_t> egaux(egauxAvec.begin(), egauxAvec.end());
        const std::span<const uint32_t> egauxSans = sans.NumerosEgaux(&masque, niveau);
        EXPECT_EQ(egaux, std::vector<uint32_t>(egauxSans.begin(), egauxSans.end())) << "index " << k + 1;
        EXPECT_EQ(static_cast<int32_t>(egaux.size()), sans.NombreArticlesEgaux_(&masque, niveau));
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
  bool FGrand;
  Table FAvec;
  Table FSans;
  int32_t FNiveaux = 0;
};

class IndexImagesTest : public testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override { TOptionsXi::SetCheckIndexes(true); }
  void TearDown() override { TOptionsXi::SetCheckIndexes(false); }
};

TEST_P(IndexImagesTest, AnIndexKeepingImagesBehavesAsTheSameIndexWithout) {
  Jumeaux jumeaux(GetParam());
  for (int i = 0; i < 1500 && !testing::Test::HasFatalFailure(); ++i) {
    SCOPED_TRACE("étape " + std::to_string(i) + ", graine " + std::to_string(GetParam()));
    jumeaux.Etape();
  }
  jumeaux.Terminer();
}

INSTANTIATE_TEST_SUITE_P(Graines, IndexImagesTest, testing::Values(1u, 2u, 3u, 4u));

// Large indexes search through a guide of their images, made again after changes once searches follow
// without any: the same twins over thousands of articles, with the levels and rollbacks that change the
// images under a guide made before.
TEST_F(IndexImagesTest, ALargeIndexSearchingThroughItsGuideBehavesAsTheSameIndexWithout) {
  Jumeaux jumeaux(7, true);
  for (int i = 0; i < 1500 && !testing::Test::HasFatalFailure(); ++i) {
    SCOPED_TRACE("étape " + std::to_string(i));
    jumeaux.Etape();
  }
  jumeaux.Terminer();
}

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

// Creations in series (a load) against the same creations one by one: two tables with images receive
// the same series, made of keys that mostly climb (the series path) with duplicates, falls and
// articles the filler gives up, among deletions (holes) and transaction levels; numbers, refusals,
// results, orders and searches must stay the same (with the order check on).
class SerieEssai final : public TRemplissageSerie {
 public:
  explicit SerieEssai(const std::vector<TypeImages>& AArticles, int32_t AFin = -1, int32_t AException = -1)
      : FArticles(AArticles), FFin(AFin), FException(AException) {}
  bool Remplir(int32_t ARang, void* AContenu) override {
    if (ARang == FException) throw Exception("remplissage");
    const TypeImages& a = FArticles[static_cast<size_t>(ARang)];
    if (a.Valeur == 3) return false;  // given up
    *static_cast<TypeImages*>(AContenu) = a;
    return true;
  }
  void Refuser(int32_t ARang, void*) override { Refus.push_back(ARang); }
  bool Continuer(int32_t ARang) override { return ARang != FFin; }
  std::vector<int32_t> Refus;

 private:
  const std::vector<TypeImages>& FArticles;
  int32_t FFin;
  int32_t FException;
};

// The same filler taking runs of articles: a run stops before every seventh rank and before the rank
// that ends the series, which go through Remplir; the rank that throws throws inside its run.
class SerieEssaiParLots final : public TRemplissageParLots {
 public:
  explicit SerieEssaiParLots(const std::vector<TypeImages>& AArticles, int32_t AFin = -1, int32_t AException = -1)
      : FSerie(AArticles, AFin, AException), FFin(AFin) {}
  bool Remplir(int32_t ARang, void* AContenu) override {
    ++ParRemplir;
    return FSerie.Remplir(ARang, AContenu);
  }
  void Refuser(int32_t ARang, void* AContenu) override { FSerie.Refuser(ARang, AContenu); }
  bool Continuer(int32_t ARang) override { return FSerie.Continuer(ARang); }
  int32_t RemplirLot(int32_t ARang, void* const* AContenus, int32_t ANombre, bool* ARemplis, int32_t& AFaits) override {
    for (AFaits = 0; AFaits < ANombre; ++AFaits) {
      const int32_t rang = ARang + AFaits;
      if (rang % 7 == 3 || rang == FFin) break;
      ARemplis[AFaits] = FSerie.Remplir(rang, AContenus[AFaits]);
      ++ParLots;
    }
    return AFaits;
  }
  const std::vector<int32_t>& Refus() const { return FSerie.Refus; }
  int32_t ParLots = 0, ParRemplir = 0;

 private:
  SerieEssai FSerie;
  int32_t FFin;
};

// The same creations one by one: answers the numbers and the ranks refused.
std::vector<uint32_t> UnParUn(TXi& AXi, const std::vector<TypeImages>& AArticles, int32_t ANombre,
                              std::vector<int32_t>& ARefus) {
  std::vector<uint32_t> numeros;
  for (int32_t r = 0; r < ANombre; ++r) {
    const TypeImages& a = AArticles[static_cast<size_t>(r)];
    auto remplir = [&](void* AContenu) {
      if (a.Valeur == 3) return false;
      *static_cast<TypeImages*>(AContenu) = a;
      return true;
    };
    auto refuser = [&](void*) { ARefus.push_back(r); };
    TRemplissagePar remplissage(remplir, refuser);
    numeros.push_back(AXi.CreerArticleEnPlace_(remplissage));
  }
  return numeros;
}

void ComparerTables(Table& AEnSerie, Table& AUnParUn) {
  ASSERT_TRUE(test::SansFaute(InvariantsXi(*AEnSerie.Xi, "en série")));
  ASSERT_TRUE(test::SansFaute(InvariantsXi(*AUnParUn.Xi, "un par un")));
  ASSERT_EQ(AEnSerie.Xi->NumerosArticles(), AUnParUn.Xi->NumerosArticles());
  for (uint32_t n : AUnParUn.Xi->NumerosArticles())
    EXPECT_EQ(std::memcmp(AEnSerie.Xi->ContenuArticle_(n), AUnParUn.Xi->ContenuArticle_(n), sizeof(TypeImages)), 0);
  for (size_t k = 0; k < AUnParUn.Index.size(); ++k)
    ASSERT_EQ(AEnSerie.Index[k]->NumerosArticles(), AUnParUn.Index[k]->NumerosArticles()) << "index " << k + 1;
}

class SerieTest : public testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override { TOptionsXi::SetCheckIndexes(true); }
  void TearDown() override { TOptionsXi::SetCheckIndexes(false); }
};

TEST_P(SerieTest, CreationsInSeriesEndAsTheSameCreationsOneByOne) {
  std::mt19937 alea(GetParam());
  const auto tirer = [&](uint32_t ALimite) { return static_cast<uint32_t>(alea() % ALimite); };
  Table enSerie(true, false), unParUn(true, false);
  uint32_t cle = 0;
  int32_t niveaux = 0;
  for (int etape = 0; etape < 300 && !HasFatalFailure(); ++etape) {
    SCOPED_TRACE("étape " + std::to_string(etape) + ", graine " + std::to_string(GetParam()));
    const uint32_t choix = tirer(100);
    if (choix < 55) {
      std::vector<TypeImages> articles(1 + tirer(80));
      for (TypeImages& a : articles) {
        // Mostly climbing keys; now and then one already used or below.
        const uint32_t k = tirer(12) == 0 ? tirer(cle + 1) : (cle += 1 + tirer(3));
        a = {k,
             static_cast<int32_t>(tirer(12) == 0 ? tirer(4) : 1) - 1,
             static_cast<int16_t>(k % 30000),
             static_cast<uint8_t>(k % 256),
             static_cast<int32_t>(tirer(20) == 0 ? 3 : tirer(3)),
             0.5 * tirer(4)};
      }
      const auto taille = static_cast<int32_t>(articles.size());
      const int32_t fin = tirer(4) == 0 ? static_cast<int32_t>(tirer(static_cast<uint32_t>(taille))) : -1;
      // Every other series from a filler that takes runs.
      const bool parLots = etape % 2 == 1;
      SerieEssai serie(articles, fin);
      SerieEssaiParLots serieParLots(articles, fin);
      TRemplissageSerie& remplissage = parLots ? static_cast<TRemplissageSerie&>(serieParLots) : serie;
      std::vector<uint32_t> numeros(articles.size(), 99);
      const int32_t lus = enSerie.Xi->CreerArticlesEnSerie_(remplissage, taille, numeros.data());
      ASSERT_EQ(lus, fin < 0 ? taille : fin + 1);
      numeros.resize(static_cast<size_t>(lus));
      std::vector<int32_t> refus;
      EXPECT_EQ(numeros, UnParUn(*unParUn.Xi, articles, lus, refus));
      EXPECT_EQ(parLots ? serieParLots.Refus() : serie.Refus, refus);
      if (parLots) {
        EXPECT_EQ(serieParLots.ParLots + serieParLots.ParRemplir, lus);
      }
    } else if (choix < 75) {
      const uint32_t n = tirer(unParUn.Xi->NumeroMax() + 2);
      EXPECT_EQ(enSerie.Xi->DetruireArticle(n), unParUn.Xi->DetruireArticle(n));
    } else if (choix < 85) {
      for (Table* t : {&enSerie, &unParUn}) t->Xi->InitTransaction();
      ++niveaux;
    } else if (niveaux > 0) {
      const bool valider = choix < 93;
      for (Table* t : {&enSerie, &unParUn}) valider ? t->Xi->Commit() : t->Xi->Rollback();
      --niveaux;
    }
    EXPECT_EQ(enSerie.Xi->Resultat(), unParUn.Xi->Resultat());
    ComparerTables(enSerie, unParUn);
  }
  for (; niveaux > 0; --niveaux)
    for (Table* t : {&enSerie, &unParUn}) t->Xi->Rollback();
  ComparerTables(enSerie, unParUn);
}

INSTANTIATE_TEST_SUITE_P(Graines, SerieTest, testing::Values(1u, 2u, 3u, 4u, 5u));

TEST(Serie, AFillerThatThrowsLeavesTheArticlesFilledBeforeInTheTable) {
  std::vector<TypeImages> articles;
  for (uint32_t i = 1; i <= 6; ++i) articles.push_back({i, 0, static_cast<int16_t>(i), static_cast<uint8_t>(i), 0, 0});
  // Thrown by Remplir, then inside a run (after a run and the rank left to Remplir).
  for (const bool parLots : {false, true}) {
    SCOPED_TRACE(parLots ? "by runs" : "one by one");
    Table t(true);
    SerieEssai serie(articles, -1, 4);
    SerieEssaiParLots serieParLots(articles, -1, 4);
    TRemplissageSerie& remplissage = parLots ? static_cast<TRemplissageSerie&>(serieParLots) : serie;
    std::vector<uint32_t> numeros(articles.size(), 99);
    EXPECT_THROW(t.Xi->CreerArticlesEnSerie_(remplissage, 6, numeros.data()), Exception);
    EXPECT_EQ(t.Xi->NumerosArticles(), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(std::vector<uint32_t>(numeros.begin(), numeros.begin() + 4), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(t.Index[0]->NumerosArticles(), (std::vector<uint32_t>{1, 2, 3, 4}));
    if (parLots) {
      EXPECT_EQ(serieParLots.ParLots, 3);
    }
    // The table goes on as usual.
    const TypeImages suivant{10, 0, 10, 10, 0, 0};
    EXPECT_EQ(t.Xi->CreerArticle_Untyped(&suivant), 5u);
  }
}

// A unique key whose first field changes moves its article across the order, as a change of year does
// for every entry of one year in turn: each article, taken from the front in key order, goes behind the
// articles of the next group that came before it. With or without images, inside levels rolled back or
// committed and outside any, the order stays the order of the keys, each image next to its article.
TEST_F(IndexImagesTest, KeysMovedFromTheFrontToTheBackInTurnKeepTheOrder) {
  for (const bool images : {false, true}) {
    SCOPED_TRACE(images ? "images" : "no images");
    std::unique_ptr<TXiType<TypeImages>, void (*)(TXiType<TypeImages>*)> xi{Creer<TXiType<TypeImages>>(),
                                                                            [](TXiType<TypeImages>* x) { x->Free(); }};
    TIndexParChamps& index =
        *CreerIndex(*xi, 1, {"Groupe", "Cle"}, TIndexComparaison_::ProcModeIndexationParDefaut(true), images);
    // Group 0 holds 300 keys, group 1 the odd keys below 300 of a third group of 150 already moved.
    for (uint32_t k = 0; k < 300; ++k) {
      const TypeImages a{k, 0, 0, 0, 0, 0};
      ASSERT_NE(xi->CreerArticle_Untyped(&a), 0u);
      if (k % 2 == 1) {
        const TypeImages b{k, 1, 0, 0, 0, 0};
        ASSERT_NE(xi->CreerArticle_Untyped(&b), 0u);
      }
    }
    auto cles = [&] {
      std::vector<std::pair<int32_t, uint32_t>> r;
      for (uint32_t n : index.NumerosArticles()) r.emplace_back(xi->Get(n).Groupe, xi->Get(n).Cle);
      return r;
    };
    auto trie = [](std::vector<std::pair<int32_t, uint32_t>> v) {
      std::sort(v.begin(), v.end());
      return v;
    };
    // The even keys move to group 1 (the odd ones would take a key there already: refused).
    auto deplacer = [&](uint32_t APremiere, uint32_t AFin) {
      for (uint32_t k = APremiere; k < AFin; ++k) {
        const TypeImages masque{k, 0, 0, 0, 0, 0};
        const uint32_t n = index.TrouverNumero_(&masque, 0);
        ASSERT_NE(n, 0u);
        TypeImages a = xi->Get(n);
        a.Groupe = 1;
        ASSERT_EQ(xi->ModifierArticle_Untyped(n, &a), k % 2 == 0) << k;
        const std::vector<std::pair<int32_t, uint32_t>> ordre = cles();
        ASSERT_EQ(ordre, trie(ordre)) << k;
        if (images) {
          ASSERT_EQ(index.Prefixes().size(), ordre.size());
        }
      }
    };
    const std::vector<std::pair<int32_t, uint32_t>> avant = cles();
    xi->InitTransaction();
    deplacer(0, 200);
    xi->Rollback();
    EXPECT_EQ(cles(), avant);
    xi->InitTransaction();
    deplacer(0, 100);
    xi->Commit();
    deplacer(100, 300);
    std::vector<std::pair<int32_t, uint32_t>> attendu;
    for (uint32_t k = 0; k < 300; ++k) attendu.emplace_back(k % 2 == 0 ? 1 : 0, k);
    for (uint32_t k = 1; k < 300; k += 2) attendu.emplace_back(1, k);
    EXPECT_EQ(cles(), trie(attendu));
    EXPECT_TRUE(test::SansFaute(InvariantsXi(*xi)));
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

}  // namespace NV_FICHIER
}  // namespace nv
