// Generated part and rules of the web portal tables.
#include "model/shared/table_drv_internet.h"

#include "core/textes_traduits.h"

namespace nv {

// Provides the portal look-ups that the tables' entry lists do not generate, and the starting
// values of a new event. The meal and dish look-ups share one index walk and differ by the index
// they give it: each takes the one whose first field is the number asked for. That walk and the
// search for a question's answers both start from a blank record holding this number alone and
// compare one index field.
NV_TABLE_DEFINITIONS(InternetAliment)
NV_TABLE_DEFINITIONS(InternetRepas)
NV_TABLE_DEFINITIONS(InternetRelationRepasAliment)
NV_TABLE_DEFINITIONS(InternetEvenement)
NV_TABLE_DEFINITIONS(InternetEnumere)
NV_TABLE_DEFINITIONS(InternetListeReponse)
NV_TABLE_DEFINITIONS(StatsPageInternet)

namespace {

const TChaineRessource& GTitreConseilDeClasse =
    DeclarerChaineRessource("TableDrv_InternetEvenement", "TitreConseilDeClasse", "Conseil de classe");

// The other number of the relations whose first index field is ANumero, in index order.
template <class FPremier, class FAutre>
TCardinalDynArray AutresNumeros(TIndexComparaison<TypeInternetRelationRepasAliment>* AIndex,
                                const TypeInternetRelationRepasAliment& AMasque, uint32_t ANumero, FPremier APremier,
                                FAutre AAutre) {
  TCardinalDynArray numeros;
  TypeIter<TypeInternetRelationRepasAliment> iter = AIndex->InitSearch(AMasque, 1);
  // The index keeps the relations of one number side by side, so the first different number ends
  // the walk. Suivant is tested first because FArticle is read only once an article has been
  // reached. For meal 4, the relations (4, 2), (4, 9) and (5, 1) give dishes 2 and 9. A number
  // without relations gives an empty array.
  while (iter.Suivant() && APremier(iter.FArticle->FContenu) == ANumero)
    numeros.push_back(AAutre(iter.FArticle->FContenu));
  return numeros;
}

}  // namespace

TCardinalDynArray TXiInternetRelationRepasAliment::NumerosInternetAlimentsDInternetRepasNumero(uint32_t ANumero) {
  TypeInternetRelationRepasAliment masque{};
  masque.NumeroInternetRepas = ANumero;
  return AutresNumeros(
      FIndexParInternetRepasEtInternetAliment, masque, ANumero,
      [](const TypeInternetRelationRepasAliment& r) { return r.NumeroInternetRepas; },
      [](const TypeInternetRelationRepasAliment& r) { return r.NumeroInternetAliment; });
}

// The index read here is not declared unique, yet no meal comes twice for a dish: the unique index
// on meal and dish already refuses a second identical pair.
TCardinalDynArray TXiInternetRelationRepasAliment::NumerosInternetRepasDInternetAlimentNumero(uint32_t ANumero) {
  TypeInternetRelationRepasAliment masque{};
  masque.NumeroInternetAliment = ANumero;
  return AutresNumeros(
      FIndexParInternetAlimentEtInternetRepas, masque, ANumero,
      [](const TypeInternetRelationRepasAliment& r) { return r.NumeroInternetAliment; },
      [](const TypeInternetRelationRepasAliment& r) { return r.NumeroInternetRepas; });
}

void TXiInternetEvenement::InitialiserArticle(TypeInternetEvenement& AArticle) {
  ViderArticle(AArticle);
  AArticle.Genre = TypeGenreInternetEvenement::GIE_Autres;
  AArticle.IdentZYVSession = 0;
}

std::string TXiInternetEvenement::GetTitreConseilDeClasseParDefaut() {
  return ChargerChaineRessource(GTitreConseilDeClasse);
}

TCardinalDynArray TXiInternetListeReponse::NumerosArticlesDEnumereNumero(uint32_t ANumero) {
  TypeInternetListeReponse masque{};
  masque.NumeroEnumere = ANumero;
  return FIndexParEnumereEtTexte->TrouverNumeros(masque, 1).ToArray();
}

}  // namespace nv
