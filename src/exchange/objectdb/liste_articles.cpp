#include "exchange/objectdb/liste_articles.h"

#include <algorithm>

namespace nv {

TListeArticles::TListeArticles(int32_t AElementsParPage)
    : TObjetTemporaire(false), FReferences(0, std::max<int32_t>(AElementsParPage, 1)) {
  SetEstTemporaire(true);
}

bool TListeArticles::Parcourir(TCustomTraiterInstance* ATraiter,
                               TObject* (*AObjetArticle)(const TypeReferenceArticle&)) {
  if (!ATraiter) return false;
  for (int32_t i = 0; i < FReferences.NombreElements(); ++i)
    if (ATraiter->TraiterInstance(AObjetArticle(FReferences.Elements(i)))) return true;
  return false;
}

}  // namespace nv
