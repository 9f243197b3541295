// Generated part and rules of the towns table.
#include "model/shared/table_drv_ville.h"

#include "model/shared/table_drv_departement.h"

namespace nv {

NV_TABLE_DEFINITIONS(Ville)

std::string TXiVille::GetLibelle(uint32_t ANumero) const {
  const TArticleXi<TypeVille>* article = GetArticle(ANumero);
  return article ? article->FContenu.Libelle : std::string();
}

std::string TXiVille::CodeDepartementDeArticleNumero(uint32_t ANumero) const {
  return FTableDepartement->StrCodeDepartement(Get(ANumero).NumeroDepartement);
}

uint32_t TXiVille::NumeroVilleUniqueDeLibelle(const TypeChaineCourte30& ALibelle, bool ASansCodeDepartement) {
  // The department stays 0 in the mask, so the search starts at the lowest place for this name and
  // a town without department comes before its namesakes.
  TypeVille masque{};
  masque.Libelle = ALibelle.VersChaine();
  TypeIter<TypeVille> iter = FIndexParLibelleEtDepartement->InitSearch(masque, 1);
  if (!iter.Suivant()) return 0;
  const TypeVille& premiere = iter.FArticle->FContenu;
  // The stored name has no length limit, so it is cut to 30 characters before comparing.
  if (!(TypeChaineCourte30(premiere.Libelle) == ALibelle)) return 0;
  if (ASansCodeDepartement && premiere.NumeroDepartement != 0) return 0;
  // The number is read before the iterator moves on to the next town.
  const uint32_t numero = iter.Numero();
  // A second town of exactly that name makes the name ambiguous.
  if (iter.Suivant() && TypeChaineCourte30(iter.FArticle->FContenu.Libelle) == ALibelle) return 0;
  return numero;
}

uint32_t TXiVille::NumeroArticleParLibelleEtCodeDepartement(const TypeChaineCourte30& ALibelle,
                                                            const TypeChaineCourte3& ACodeDpt) {
  // The name and department number form the unique key; unlike the search above, a namesake in
  // another department does not make the answer 0.
  return NumeroArticleDeLibelleEtDepartement(ALibelle.VersChaine(), FTableDepartement->NumeroArticleDeCode(ACodeDpt));
}

}  // namespace nv
