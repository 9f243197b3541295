#include "exchange/objectdb/liste_articles.h"

#include <algorithm>

#include "exchange/objectdb/table.h"

namespace nv {

TListeArticles::TListeArticles(int32_t AElementsParPage)
    : TObjetTemporaire(false), FReferences(0, std::max<int32_t>(AElementsParPage, 1)) {
  SetEstTemporaire(true);
}

bool TListeArticles::Parcourir(TCustomTraiterInstance* ATraiter,
                               TObject* (*AObjetArticle)(const TypeReferenceArticle&)) {
  if (!ATraiter) return false;
  auto designe = [](const TypeReferenceArticle& AReference) {
    return AReference.TableArticle &&
           AReference.TableArticle->GestionnaireIndices().EstIndiceUtilise(AReference.IndiceArticle);
  };
  int32_t i = 0;
  while (i < FReferences.NombreElements()) {
    const TypeReferenceArticle reference = FReferences.Elements(i);
    if (!designe(reference)) {
      FReferences.ExtraireElement(i);
      continue;
    }
    const bool arret = ATraiter->TraiterInstance(AObjetArticle(reference));
    if (designe(reference))
      ++i;
    else
      FReferences.ExtraireElement(i);
    if (arret) return true;
  }
  return false;
}

namespace {

class TSupprimerArticle : public TCustomTraiterInstance {
 public:
  bool TraiterInstance(TObject* AInstance) override {
    // varies: the walk gives the tables' article objects.
    if (auto* article = ConversionDynamique<TArticle>(AInstance)) article->Supprimer();
    return false;
  }
};

}  // namespace

bool TListeArticles::SupprimerArticles() {
  const int32_t avant = NombreElements();
  TSupprimerArticle supprimer;
  Parcourir(&supprimer, [](const TypeReferenceArticle& AReference) -> TObject* {
    // varies: a list holds references to articles of any table.
    auto* table = ConversionDynamique<TTable>(AReference.TableArticle);
    return table ? table->AccederParNumero(AReference.IndiceArticle + 1, maTable) : nullptr;
  });
  return NombreElements() != avant;
}

}  // namespace nv
