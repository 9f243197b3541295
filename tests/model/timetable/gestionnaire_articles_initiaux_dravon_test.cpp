// The base of the shared initial-articles managers: the base it keeps is a shared school base, and the
// product's base only when it is one.
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "model/shared/support/base_autre_essai.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/gestionnaire_articles_initiaux_zyv.h"

#include <gtest/gtest.h>

namespace nv {
namespace NV_FICHIER {

using test::TBaseXiAutre;

// Builds managers over a shared base, a product base and a base of another class, and checks which
// ones are accepted and which pointer comes back. The shared manager accepts both school bases and
// checks for the product class only when asked for it; the product manager checks at construction.
TEST(GestionnaireArticlesInitiauxDravon, KeepsASharedBaseAndAnswersTheProductBaseOnlyWhenItIsOne) {
  // Declared before the managers, so it is destroyed after them: locals go in reverse order.
  UniqueObjet<TBaseXiDrv> partagee(Creer<TBaseXiDrv>(0));
  UniqueObjet<TBaseXiZYV> produit(Creer<TBaseXiZYV>(0));
  IPtr<TGestionnaireArticlesInitiauxDravon> gestionnaire(Creer<TGestionnaireArticlesInitiauxDravon>(partagee.get()));
  EXPECT_EQ(gestionnaire->BaseXiDrv(), partagee.get());
  // Construction succeeded with this base; only the request for the product type throws.
  EXPECT_THROW(gestionnaire->GetBaseXiZYV(), EInvalidCast);
  IPtr<TGestionnaireArticlesInitiauxDravon> duProduit(Creer<TGestionnaireArticlesInitiauxDravon>(produit.get()));
  EXPECT_EQ(duProduit->GetBaseXiZYV(), produit.get());
  // The three operations do nothing by default.
  duProduit->GererArticleVide(false);
  duProduit->GererArticlesPreExistants(true);
  duProduit->GererArticlesExemples(3);
  // A new base has no subject, and the three calls above must not have added one.
  EXPECT_EQ(produit->FMatiere->NombreArticles(), 0u);
}

TEST(GestionnaireArticlesInitiauxDravon, ABaseOfAnotherClassIsRefused) {
  UniqueObjet<TBaseXiAutre> autre(Creer<TBaseXiAutre>());
  EXPECT_THROW(Creer<TGestionnaireArticlesInitiauxDravon>(autre.get()), EInvalidCast);
  // A null base is refused with the same exception as a wrong class, so a manager never exists
  // without a base.
  EXPECT_THROW(Creer<TGestionnaireArticlesInitiauxDravon>(nullptr), EInvalidCast);
}

TEST(GestionnaireArticlesInitiauxZYV, KeepsOnlyTheProductBase) {
  UniqueObjet<TBaseXiDrv> partagee(Creer<TBaseXiDrv>(0));
  UniqueObjet<TBaseXiZYV> produit(Creer<TBaseXiZYV>(0));
  IPtr<TGestionnaireArticlesInitiauxZYV> gestionnaire(Creer<TGestionnaireArticlesInitiauxZYV>(produit.get()));
  EXPECT_EQ(gestionnaire->BaseXiZYV(), produit.get());
  EXPECT_EQ(gestionnaire->BaseXiDrv(), produit.get());
  EXPECT_THROW(Creer<TGestionnaireArticlesInitiauxZYV>(partagee.get()), EInvalidCast);
}

}  // namespace NV_FICHIER
}  // namespace nv
