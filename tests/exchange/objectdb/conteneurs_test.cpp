// The kernel's containers: out-of-range reads of a reference array, references ordered by index or by a
// field of the referenced articles (mode 1 reversing it), access-path items and (base, table) pairs never
// null, class references ordered by name.
#include "exchange/objectdb/conteneurs_noyau.h"

#include <gtest/gtest.h>

#include "exchange/objectdb/conteneurs_reference.h"
#include "exchange/objectdb/support/table_champs_essai.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(Conteneurs, ReferenceHorsLimites) {
  UniqueObjet<TArrayOfReferenceArticle> tableau(Creer<TArrayOfReferenceArticle>(0, 100));
  tableau->AjouterElement({2, nullptr});
  for (int32_t position : {-1, 1}) {
    const TypeReferenceArticle r = tableau->Elements(position);
    EXPECT_EQ(r.IndiceArticle, AucunArticle);
    EXPECT_EQ(r.TableArticle, nullptr);
    EXPECT_TRUE(EstReferenceNulle(r));
  }
  EXPECT_TRUE(EstReferenceNulle({5, nullptr}));
}

TEST(Conteneurs, ComparaisonDesReferences) {
  TTableEssai table;
  auto* nom = table.Ajouter<TChampString>("Nom");
  const TypeIndiceArticle a = table.NouvelArticle();
  const TypeIndiceArticle b = table.NouvelArticle();
  nom->EcrireValeur(a, "Zoé");
  nom->EcrireValeur(b, "Adam");
  const TypeReferenceArticle ra{a, &table};
  const TypeReferenceArticle rb{b, &table};
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(ra, rb, 0, nullptr), -1);
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(ra, rb, 1, nullptr), 1);
  UniqueObjet<TParametreInteger> numero(Creer<TParametreInteger>(false));
  numero->SetValeur(0);
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(ra, rb, 0, numero.get()), 1);
  EXPECT_EQ(TMethodesReferenceArticle::Comparer(ra, rb, 1, numero.get()), -1);
}

TEST(Conteneurs, JamaisNuls) {
  TypeItemInfoAcces item;
  TMethodesItemInfoAcces::Vider(item, false);
  EXPECT_FALSE(TMethodesItemInfoAcces::EstValeurNulle(item));
  EXPECT_EQ(item.ClasseArticle, &ClasseArticleRacine());
  EXPECT_EQ(item.NumeroChamp, AucunArticle);
  TypeBaseEtTable paire;
  TMethodesBaseEtTable::Vider(paire, false);
  EXPECT_FALSE(TMethodesBaseEtTable::EstValeurNulle(paire));
  EXPECT_TRUE(TMethodesClass::EstValeurNulle(nullptr));
  // Classes by name, case ignored.
  EXPECT_EQ(TMethodesClass::Comparer(&TObject::ClasseStatique(), &TObjetInterfacable::ClasseStatique(), 0, nullptr),
            -1);
  EXPECT_EQ(TMethodesClass::Comparer(&TObject::ClasseStatique(), &TObjetInterfacable::ClasseStatique(), 1, nullptr), 1);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
