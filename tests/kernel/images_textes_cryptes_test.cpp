// The images of enciphered texts that an index over logins keeps: they never contradict the comparison of
// the deciphered texts (ascending or descending), those taken just after a target's included, and an index keeping them
// answers exactly as the same index without them through creations refused as duplicates or not, changes of the logins
// in place, deletions, rolled back levels and searches on one field or all (texts longer than an image sharing its
// characters, case variants under other nonces, texts of another script, ignorable characters).
#include "kernel/images_textes_cryptes.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "kernel/invariants_xi.h"
#include "kernel/support/invariants_fixtures.h"
#include "kernel/support/xi_fixtures.h"
#include "kernel/utilisateurs_droits.h"

namespace nv_test_xi {
struct TypeIdentifiantTest {
  uint32_t Ident;
  nv::TypeLoginCrypte Login;
  int32_t Genre;
};
}  // namespace nv_test_xi
NV_RECORD(nv_test_xi::TypeIdentifiantTest, Ident, Login, Genre)

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_xi;

TypeLoginCrypte Crypte(const std::string& ATexte) {
  TypeLoginCrypte login;
  CrypterChaineDansTampon(ATexte, login.FValeurCryptee.data(), sizeof login.FValeurCryptee);
  return login;
}

// Texts around the edges of an image: its nine characters, longer ones sharing them, case variants,
// ignorable controls, another script; logins made from one pattern, which share their first nine
// characters, up to and beyond the eighteen both words of an image hold.
const std::vector<std::string>& Textes() {
  static const std::vector<std::string> textes = {"",
                                                  "A",
                                                  "b",
                                                  "NOM0X299",
                                                  "NOM0X2999",
                                                  "nom0x2999",
                                                  "NOM0X29990",
                                                  "NOM0X29991",
                                                  "ABCDEFGH",
                                                  "abcdefgh",
                                                  "ABCDEFGHI",
                                                  "ABCDEFGHIJ",
                                                  "abcdefghiK",
                                                  "ABC\001DEFGHIJ",
                                                  "Élodie",
                                                  "ELODIE",
                                                  "élodie",
                                                  "Zoé",
                                                  "ZOE",
                                                  "MARTIN",
                                                  "martin-",
                                                  "MARTINEZ",
                                                  "O'HARA",
                                                  "ohara",
                                                  "utilisateur0001",
                                                  "UTILISATEUR0002",
                                                  "utilisateur00010",
                                                  "utilisateur-0001",
                                                  "utilisateur0001é",
                                                  "ABCDEFGHIJKLMNOPQ",
                                                  "abcdefghijklmnopqr",
                                                  "ABCDEFGHIJKLMNOPQRS",
                                                  "ABCDEFGHIJKLMNOPQRT"};
  return textes;
}

// Pairs of texts that share their first nine characters: the images decide them without the texts
// while their difference (or their end) lies within eighteen characters that weigh; texts that fill
// both words and agree on them are left to the comparison.
struct TypeCasSuite {
  const char* A;
  const char* B;
  int Ordre;  // as the comparison of the texts; Indecise: beyond what the images hold
};
constexpr TypeCasSuite CasSuite[] = {
    {"utilisateur0001", "utilisateur0002", -1},
    {"UTILISATEUR0002", "utilisateur0001", 1},
    {"utilisateur0001", "Utilisateur0001", 0},
    {"utilisateur0001", "utilisateur00010", -1},
    {"ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopqr", -1},
    {"ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopq", 0},
    {"ABCDEFGHIJKLMNOPQR", "abcdefghijklmnopqr", TImagesTextesCryptes::Indecise},
    {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRT", TImagesTextesCryptes::Indecise},
    {"utilisateur0001", "utilisateur0001é", TImagesTextesCryptes::Indecise},
};

TEST(ImagesTextesCryptes, ImagesNeverContradictTheComparisonOfTheTexts) {
  for (const char* ordre : {"Login", "!Login"}) {
    TXiType<TypeIdentifiantTest>* xi = Creer<TXiType<TypeIdentifiantTest>>();
    TypeComparateurChamps comparateur;
    comparateur.CreateParNoms({ordre, "Genre"}, xi->GetInfosChamps());
    TImagesTextesCryptes images;
    ASSERT_TRUE(images.Definir(comparateur)) << ordre;
    std::vector<TypeIdentifiantTest> articles;
    for (const std::string& t : Textes())
      for (int fois = 0; fois < 2; ++fois) articles.push_back({0, Crypte(t), 0});  // two nonces per text
    int decidees = 0;
    for (size_t i = 0; i < articles.size(); ++i)
      for (size_t j = 0; j < articles.size(); ++j) {
        const int c =
            images.Comparer(images.DuNumero(static_cast<uint32_t>(i + 1), &articles[i]), images.Calculer(&articles[j]));
        if (c == TImagesTextesCryptes::Indecise) continue;
        ++decidees;
        ASSERT_EQ(c, comparateur.Comparer(&articles[i], &articles[j], 1))
            << ordre << " [" << Textes()[i / 2] << "] [" << Textes()[j / 2] << "]";
      }
    EXPECT_GT(decidees, static_cast<int>(articles.size() * articles.size() / 2));
    // Images first taken just after the target's, of the same record or of another one, are those of
    // their own records.
    for (size_t i = 0; i < articles.size(); ++i) {
      images.Calculer(&articles[i]);
      images.DuNumero(static_cast<uint32_t>(1000 + i), &articles[i]);
      images.Calculer(&articles[(i + 1) % articles.size()]);
      images.DuNumero(static_cast<uint32_t>(2000 + i), &articles[i]);
    }
    for (const uint32_t premier : {1000u, 2000u})
      for (size_t i = 0; i < articles.size(); ++i)
        for (size_t j = 0; j < articles.size(); ++j) {
          const int c = images.Comparer(images.DuNumero(premier + static_cast<uint32_t>(i), &articles[i]),
                                        images.Calculer(&articles[j]));
          if (c == TImagesTextesCryptes::Indecise) continue;
          ASSERT_EQ(c, comparateur.Comparer(&articles[i], &articles[j], 1))
              << ordre << " " << premier << " [" << Textes()[i / 2] << "] [" << Textes()[j / 2] << "]";
        }
    for (const TypeCasSuite& cas : CasSuite) {
      const TypeIdentifiantTest a{0, Crypte(cas.A), 0}, b{0, Crypte(cas.B), 0};
      const int attendu = cas.Ordre == TImagesTextesCryptes::Indecise || ordre[0] != '!' ? cas.Ordre : -cas.Ordre;
      EXPECT_EQ(images.Comparer(images.DuNumero(3000, &a), images.Calculer(&b)), attendu)
          << ordre << " [" << cas.A << "] [" << cas.B << "]";
      EXPECT_EQ(images.Comparer(images.Calculer(&b), images.DuNumero(3000, &a)),
                attendu == TImagesTextesCryptes::Indecise ? attendu : -attendu)
          << ordre << " [" << cas.B << "] [" << cas.A << "]";
    }
    // A record given another text under the same number has its image taken anew.
    TypeIdentifiantTest a{0, Crypte("AAA"), 0}, z{0, Crypte("ZZZ"), 0};
    const TypeImageTexte avant = images.DuNumero(1, &a);
    a.Login = Crypte("ZZZ");
    EXPECT_NE(images.DuNumero(1, &a).Tete, avant.Tete);
    EXPECT_EQ(images.Comparer(images.DuNumero(1, &a), images.Calculer(&z)), 0);
    xi->Free();
  }
  TypeComparateurChamps entier;
  TXiType<TypeIdentifiantTest>* xi = Creer<TXiType<TypeIdentifiantTest>>();
  entier.CreateParNoms({"Genre", "Login"}, xi->GetInfosChamps());
  TImagesTextesCryptes images;
  EXPECT_FALSE(images.Definir(entier));
  EXPECT_FALSE(images.Actives());
  xi->Free();
}

// Two tables given the same operations (each text enciphered anew for each), one index keeping the
// images of the texts, its twin not.
struct Jumeaux {
  struct Cote {
    std::unique_ptr<TXiType<TypeIdentifiantTest>, void (*)(TXiType<TypeIdentifiantTest>*)> Xi{
        Creer<TXiType<TypeIdentifiantTest>>(), [](TXiType<TypeIdentifiantTest>* t) { t->Free(); }};
    TIndexParChamps* Unique;
    TIndexParChamps* Descendant;
    explicit Cote(bool AImages) {
      Unique = new TIndexParChamps(*Xi, 1, {"Login", "Genre"}, true);
      Descendant = new TIndexParChamps(*Xi, 2, {"!Login"}, false);
      if (AImages) {
        Unique->DefinirImagesTextes(Unique->FComparateur);
        Descendant->DefinirImagesTextes(Descendant->FComparateur);
      }
    }
  };
  Cote Avec{true}, Sans{false};
};

TEST(ImagesTextesCryptes, AnIndexKeepingThemAnswersAsWithout) {
  TOptionsXi::SetCheckIndexes(true);
  Jumeaux jumeaux;
  ASSERT_TRUE(jumeaux.Avec.Unique->ImagesTextesActives());
  ASSERT_FALSE(jumeaux.Sans.Unique->ImagesTextesActives());
  std::mt19937 alea(2026);
  auto texte = [&] { return Textes()[alea() % Textes().size()]; };
  auto pareil = [&](const char* AEtape) {
    SCOPED_TRACE(AEtape);
    ASSERT_EQ(jumeaux.Avec.Xi->NumerosArticles(), jumeaux.Sans.Xi->NumerosArticles());
    ASSERT_EQ(jumeaux.Avec.Unique->NumerosArticles(), jumeaux.Sans.Unique->NumerosArticles());
    ASSERT_EQ(jumeaux.Avec.Descendant->NumerosArticles(), jumeaux.Sans.Descendant->NumerosArticles());
    for (const std::string& t : Textes())
      for (int32_t genre = 0; genre < 2; ++genre) {
        const TypeIdentifiantTest masqueAvec{0, Crypte(t), genre}, masqueSans{0, Crypte(t), genre};
        for (int32_t niveau : {0, 1}) {
          ASSERT_EQ(jumeaux.Avec.Unique->TrouverNumero_(&masqueAvec, niveau),
                    jumeaux.Sans.Unique->TrouverNumero_(&masqueSans, niveau))
              << t << " " << niveau;
          ASSERT_EQ(jumeaux.Avec.Unique->NombreArticlesEgaux_(&masqueAvec, niveau),
                    jumeaux.Sans.Unique->NombreArticlesEgaux_(&masqueSans, niveau))
              << t << " " << niveau;
        }
        ASSERT_EQ(jumeaux.Avec.Descendant->TrouverNumero_(&masqueAvec, 0),
                  jumeaux.Sans.Descendant->TrouverNumero_(&masqueSans, 0))
            << t;
      }
    ASSERT_TRUE(test::SansFaute(InvariantsXi(*jumeaux.Avec.Xi, "avec images")));
  };
  int refus = 0;
  for (int tour = 0; tour < 6; ++tour) {
    for (int i = 0; i < 40; ++i) {
      const std::string t = texte();
      const auto genre = static_cast<int32_t>(alea() % 2);
      const TypeIdentifiantTest a{0, Crypte(t), genre}, b{0, Crypte(t), genre};
      const uint32_t na = jumeaux.Avec.Xi->CreerArticle_Untyped(&a);
      ASSERT_EQ(na, jumeaux.Sans.Xi->CreerArticle_Untyped(&b)) << t;
      refus += na == 0;
    }
    pareil("creations");
    // Logins changed in place, inside a level that is rolled back on odd rounds.
    const bool annuler = tour % 2 == 1;
    if (annuler) {
      jumeaux.Avec.Xi->InitTransaction();
      jumeaux.Sans.Xi->InitTransaction();
    }
    const std::vector<uint32_t> numeros = jumeaux.Sans.Xi->NumerosArticles();
    for (int i = 0; i < 15 && !numeros.empty(); ++i) {
      const uint32_t n = numeros[alea() % numeros.size()];
      const std::string t = texte();
      TypeIdentifiantTest a = jumeaux.Avec.Xi->Get(n), b = jumeaux.Sans.Xi->Get(n);
      a.Login = Crypte(t);
      b.Login = Crypte(t);
      ASSERT_EQ(jumeaux.Avec.Xi->ModifierArticle_Untyped(n, &a), jumeaux.Sans.Xi->ModifierArticle_Untyped(n, &b))
          << n << " " << t;
    }
    pareil("changes");
    for (int i = 0; i < 8 && !numeros.empty(); ++i) {
      const uint32_t n = numeros[alea() % numeros.size()];
      if (!jumeaux.Sans.Xi->Existe(n)) continue;
      jumeaux.Avec.Xi->DetruireArticle(n);
      jumeaux.Sans.Xi->DetruireArticle(n);
    }
    pareil("deletions");
    if (annuler) {
      jumeaux.Avec.Xi->Rollback();
      jumeaux.Sans.Xi->Rollback();
      pareil("rollback");
    }
  }
  EXPECT_GT(refus, 0);
  EXPECT_GT(jumeaux.Sans.Xi->NombreArticles(), 20u);
  jumeaux.Avec.Xi->Vider();
  jumeaux.Sans.Xi->Vider();
  pareil("emptied");
  TOptionsXi::SetCheckIndexes(false);
}

}  // namespace NV_FICHIER
}  // namespace nv
