// The collection of the exchange object database under the program's real loop: the application object
// runs its life over the platform's QCoreApplication, and the first time the loop finds its queue empty
// the default-genre services collect every table. The article objects taken before are gone by the idle
// procedure of that same turn, a transient copy still in use is reported once, and the table of
// transients ends empty. A program of its own: the database's tests do not link the application layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application_norvane.h"
#include "app/plateforme_application.h"
#include "core/flux.h"
#include "exchange/objectdb/service_collectables.h"
#include "exchange/objectdb/support/articles_essai.h"

namespace nv::test {
namespace {

size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t n = 0;
  for (size_t i = ATexte.find(AMotif); i != std::string::npos; i = ATexte.find(AMotif, i + AMotif.size())) ++n;
  return n;
}

TEST(CollecteBoucleQt, TourAuReposDeLaBoucle) {
  PreparerApplicationQt();
  TPlateformeApplication::Creer({"exchange_objectdb_boucle_qt_tests"});
  const bool avantCheck = TArticle::VerifierApresCollecte();
  TArticle::SetVerifierApresCollecte(true);
  {
    UniqueObjet<TBase> base(Creer<TBase>("Boucle", false));
    TTable* table = base->DefinirTable(&TEleveEssai::ClasseStatique());
    TypeNumeroArticle numero = AucunArticle;
    {
      TCopieEssai<TEleveEssai> copie;
      copie->SetCode("a");
      numero = table->CreerArticle(copie.get());
    }
    TArticle* article = table->AccederParNumero(numero, maTable);
    ASSERT_TRUE(article);
    const int32_t handle = article->Handle();
    // A copy in use across the idle turn.
    ASSERT_TRUE(table->AccederParNumero(numero, maTransitoire));
    TTableDeTransitoires* transitoires = TTableDeTransitoires::GetTable(&TEleveEssai::ClasseStatique());
    ASSERT_EQ(transitoires->NombreArticles(), 1);
    // varies: the default tracer writes to a memory stream.
    auto* sortie = ConversionDynamique<TMemoryStream>(TTraceurParDefaut::Traceur()->Stream());
    ASSERT_TRUE(sortie);
    const size_t debut = std::string(sortie->Contenu()).size();
    const uint32_t collectes = TServiceCollectables::NombreCollectes();

    UniqueObjet<TApplicationNorvane> application(
        Creer<TApplicationNorvane>(std::vector<std::string>{"/opt/norvane/exchange_objectdb_boucle_qt_tests"}));
    int tours = 0;
    // The idle procedure runs after the default-genre services of the same turn: the first one sees the
    // collection done and stops the loop.
    application->SetOnIdleProc([&](TObject*, bool&) {
      if (++tours > 1) return;
      EXPECT_GT(TServiceCollectables::NombreCollectes(), collectes);
      EXPECT_THROW(article->GetChampString(0), EArticleCollecte);
      EXPECT_FALSE(article->EstValide());
      EXPECT_EQ(transitoires->NombreArticles(), 0);
      PlateformeApplication()->Terminate();
    });
    EXPECT_EQ(application->Execute(), CodeSortieNormal);
    EXPECT_EQ(tours, 1);

    // Reported once, though the loop's end collects again.
    const std::string ecrit = std::string(sortie->Contenu()).substr(debut);
    EXPECT_EQ(Occurrences(ecrit, MsgCollecteInstancesValides), 1u);
    EXPECT_NE(ecrit.find(std::string(MsgCollecteInstancesValides) + "TEleveEssai\r\n"), std::string::npos);
    EXPECT_EQ(transitoires->NombreArticles(), 0);
    // A new object stands for the article.
    TArticle* nouveau = table->AccederParNumero(numero, maTable);
    EXPECT_NE(nouveau->Handle(), handle);
    EXPECT_EQ(nouveau->GetChampString(0), "a");
  }
  TArticle::SetVerifierApresCollecte(avantCheck);
  TPlateformeApplication::Detruire();
}

}  // namespace
}  // namespace nv::test
