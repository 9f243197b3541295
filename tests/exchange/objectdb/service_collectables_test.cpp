// The collectable-objects service: an object without the collectable interface refused, a mode sharing
// no option with the service's doing nothing, and an idle invocation of the application services
// compacting every table: its article objects are gone (a later use raises with the check on), a copy
// still in use is reported once and its table of transients ends empty.
#include "exchange/objectdb/service_collectables.h"

#include <gtest/gtest.h>

#include <string>

#include "core/flux.h"
#include "exchange/objectdb/support/articles_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class TNonCollectable : public TObjetInterfacable {
 public:
  TNonCollectable() : TObjetInterfacable(false) {}
};

// A base with one pupil, the check of the collected articles on while it lives.
struct TBaseCollectee {
  TBaseCollectee() { TArticle::SetVerifierApresCollecte(true); }
  ~TBaseCollectee() { TArticle::SetVerifierApresCollecte(AvantCheck); }

  bool AvantCheck = TArticle::VerifierApresCollecte();
  UniqueObjet<TBase> Base{Creer<TBase>("Collecte", false)};
  TTable* Table = Base->DefinirTable(&TEleveEssai::ClasseStatique());
  TypeNumeroArticle Numero = [this] {
    TCopieEssai<TEleveEssai> copie;
    copie->SetCode("a");
    return Table->CreerArticle(copie.get());
  }();
};

TEST(ServiceCollectables, ObjetNonCollectableRefuse) {
  TServiceCollectables* service = TSingletonCollectables::Service(true);
  // The table of transients the base's creation uses registers once, on its first request.
  ASSERT_TRUE(TTableDeTransitoires::GetTable(&TEleveEssai::ClasseStatique()));
  const int32_t avant = service->GetInterfaces()->Count();
  UniqueObjet<TNonCollectable> objet(Creer<TNonCollectable>());
  EXPECT_FALSE(TSingletonCollectables::Ajouter(objet.get()));
  EXPECT_FALSE(TSingletonCollectables::Enlever(objet.get()));
  EXPECT_EQ(service->GetInterfaces()->Count(), avant);
  // A table registers at its creation and leaves at its destruction.
  {
    TBaseCollectee base;
    EXPECT_EQ(service->GetInterfaces()->Count(), avant + 1);
  }
  EXPECT_EQ(service->GetInterfaces()->Count(), avant);
}

TEST(ServiceCollectables, ModeSansOptionCommune) {
  TBaseCollectee base;
  TServiceCollectables* service = TSingletonCollectables::Service(false);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->GetOptionsCollecte(), TypeOptionsCollecte{OC_Globale});
  TArticle* article = base.Table->AccederParNumero(base.Numero, maTable);
  const uint32_t collectes = TServiceCollectables::NombreCollectes();
  IPtr<IErreur> erreur;
  service->Collecter(TypeOptionsCollecte{OC_AvecTrace, OC_AvecDestruction}, erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(TServiceCollectables::NombreCollectes(), collectes);
  EXPECT_EQ(base.Table->AccederParNumero(base.Numero, maTable), article);
  EXPECT_EQ(article->GetChampString(0), "a");
}

TEST(ServiceCollectables, TourAuReposCompacteLesTables) {
  TBaseCollectee base;
  TArticle* article = base.Table->AccederParNumero(base.Numero, maTable);
  // One object per article until the next collection.
  EXPECT_EQ(base.Table->AccederParNumero(base.Numero, maTable), article);
  const int32_t handle = article->Handle();
  // A copy in use across the idle turn.
  ASSERT_TRUE(base.Table->AccederParNumero(base.Numero, maTransitoire));
  TTableDeTransitoires* transitoires = TTableDeTransitoires::GetTable(&TEleveEssai::ClasseStatique());
  // varies: the default tracer writes to a memory stream.
  auto* sortie = ConversionDynamique<TMemoryStream>(TTraceurParDefaut::Traceur()->Stream());
  ASSERT_TRUE(sortie);
  const size_t debut = std::string(sortie->Contenu()).size();

  TServicesApplication::Invoquer(S_Defaut);

  EXPECT_EQ(std::string(sortie->Contenu()).substr(debut), std::string(MsgCollecteInstancesValides) + "TEleveEssai\r\n");
  EXPECT_EQ(transitoires->NombreArticles(), 0);
  // The object taken before the turn is gone: a use raises, a new object stands for the article.
  EXPECT_THROW(article->GetChampString(0), EArticleCollecte);
  EXPECT_FALSE(article->EstValide());
  TArticle* nouveau = base.Table->AccederParNumero(base.Numero, maTable);
  EXPECT_NE(nouveau->Handle(), handle);
  EXPECT_EQ(nouveau->GetChampString(0), "a");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
