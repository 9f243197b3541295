// Generated part and rules of the establishments table.
#include "model/shared/table_drv_etablissement.h"

#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_zone.h"

namespace nv {

NV_TABLE_DEFINITIONS(Etablissement)

TCardinalDynArray TXiEtablissement::NumerosArticlesDeNom(const std::string& ANom) {
  TypeEtablissement masque{};
  masque.Nom = ANom;
  return FIndexParNom->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiEtablissement::NumerosArticlesDUtilisation(TypeUtilisationEtablissement AUtilisation) {
  TCardinalDynArray numeros;
  TypeIter<TypeEtablissement> iter = FIndexCreation->FromStart();
  while (iter.Suivant())
    if (iter.FArticle->FContenu.Utilisation.Contient(AUtilisation)) numeros.push_back(iter.Numero());
  return numeros;
}

}  // namespace nv
