// Generated part and rules of the competence tables.
#include "model/shared/table_drv_competences.h"

#include <algorithm>

#include "model/shared/recherche_sans_accents.h"

namespace nv {

// Finds pillars, their elements and their competences, and decides which of them may be changed.
// Protection is decided only at the pillar, by its code: a competence asks the element table,
// which asks the pillar table. Ordered lists are read straight from the indexes whose first field
// is the parent number, so no sorting is done here. The look-ups return 0 or an empty list when
// nothing matches.
NV_TABLE_DEFINITIONS(PilierDeCompetence)
NV_TABLE_DEFINITIONS(ElementPilierDeCompetence)
NV_TABLE_DEFINITIONS(Competence)

// --- pillars ---

uint32_t TXiPilierDeCompetence::GetNumeroParCode(const std::string& ACode, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeCode(ACode);
  return TRechercheSansAccents<TypePilierDeCompetence>(FIndexParCode)
      .Texte(&TypePilierDeCompetence::Code, ACode)
      .Trouver();
}

uint32_t TXiPilierDeCompetence::GetNumeroTypeB2I(TTypeB2I ATypeB2I) {
  switch (ATypeB2I) {
    case TTypeB2I::tb2iCollege: return GetNumeroB2ICollege();
    case TTypeB2I::tb2iLycee: return GetNumeroB2ILycee();
    default: return 0;
  }
}

bool TXiPilierDeCompetence::LePilierDeCompetenceEstB2I(uint32_t ANumeroPilier) {
  return ANumeroPilier == GetNumeroB2ICollege() || ANumeroPilier == GetNumeroB2ILycee();
}

bool TXiPilierDeCompetence::LePilierEstEditable(uint32_t ANumeroPilier) const {
  // GetArticleEx raises for an unknown number, so the reference is never taken from a missing
  // article.
  const std::string& code = GetArticleEx(ANumeroPilier)->FContenu.Code;
  // Comparing a std::string with each C string compares the text, not the pointers; case counts,
  // so "MATH" is fixed and "Math" is editable.
  return std::none_of(CodesPiliersFixes.begin(), CodesPiliersFixes.end(), [&](const char* c) { return code == c; });
}

TCardinalDynArray TXiPilierDeCompetence::NumerosArticlesParDefautDeNiveauCollege() {
  TCardinalDynArray numeros;
  for (uint32_t numero :
       {GetNumeroLangueFrancaise(), GetNumeroLVEA2(), GetNumeroMathEtCultureSc(), GetNumeroInfosEtCommunication(),
        GetNumeroCultureHumaniste(), GetNumeroSocialesEtCiviques(), GetNumeroAutonomieEtInitiative()})
    if (numero != 0) numeros.push_back(numero);
  return numeros;
}

TCardinalDynArray TXiPilierDeCompetence::NumerosArticlesParDefautDeNiveauLycee() {
  const uint32_t numero = GetNumeroInfosEtCommunication();
  return numero != 0 ? TCardinalDynArray{numero} : TCardinalDynArray{};
}

// --- elements ---

TCardinalDynArray TXiElementPilierDeCompetence::NumerosArticlesDePilierDeCompetenceNumero(uint32_t ANumero) {
  TypeElementPilierDeCompetence masque{};
  // Only the parent number is set in the mask; the order by reference code comes from the second
  // field of the index.
  masque.NumeroPilierDeCompetence = ANumero;
  return FIndexParPilierEtCodeReference->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiElementPilierDeCompetence::NumeroArticlesDePilieTrieeParOrdre(uint32_t ANumeroPilier) {
  TCardinalDynArray numeros;
  TypeElementPilierDeCompetence masque{};
  masque.NumeroPilierDeCompetence = ANumeroPilier;
  // The mask leaves Ordre at 0, so the search starts at (pillar, 0) and passes over negative
  // orders: with orders -1, 0 and 2, the elements of orders 0 and 2 are returned.
  TypeIter<TypeElementPilierDeCompetence> iter = FIndexParPilierEtOrdre->InitSearch(masque);
  // Suivant must succeed before FArticle is read. The index groups the elements of a pillar, so
  // the first one of another pillar ends the list.
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroPilierDeCompetence == ANumeroPilier)
    numeros.push_back(iter.Numero());
  return numeros;
}

bool TXiElementPilierDeCompetence::EstModifiable(uint32_t ANumero) {
  const TArticleXi<TypeElementPilierDeCompetence>* article = GetArticle(ANumero);
  // An existing element whose pillar number designates no pillar raises here, from the pillar
  // table, instead of answering True.
  return !article || FTablePilierDeCompetence->EstModifiable(article->FContenu.NumeroPilierDeCompetence);
}

bool TXiElementPilierDeCompetence::EstSupprimable(uint32_t ANumero) {
  const TArticleXi<TypeElementPilierDeCompetence>* article = GetArticle(ANumero);
  return !article || FTablePilierDeCompetence->EstSupprimable(article->FContenu.NumeroPilierDeCompetence);
}

// --- competences ---

uint32_t TXiCompetence::NumeroArticleDIdCompetence(const TypeChaineCourte5& AIdCompetence) {
  TypeCompetence masque{};
  // The field is a std::string, so the short string is converted before the search in the unique
  // identifier index.
  masque.IDCompetence = AIdCompetence.VersChaine();
  return FIndexParIdCompetence->TrouverNumero(masque);
}

TCardinalDynArray TXiCompetence::NumerosArticlesDElementPilierDeCompetenceNumero(uint32_t ANumero) {
  TypeCompetence masque{};
  masque.NumeroElementPilierDeCompetence = ANumero;
  return FIndexParElementPilierDeCompetenceEtCodeReference->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiCompetence::NumeroArticlesSelonOrdreDElement(uint32_t ANumeroElementPilier) {
  TCardinalDynArray numeros;
  TypeCompetence masque{};
  masque.NumeroElementPilierDeCompetence = ANumeroElementPilier;
  // Starts at order 0 of the element, as for the elements of a pillar, and stops at the first
  // competence of another element.
  TypeIter<TypeCompetence> iter = FIndexParElementPilierDeCompetenceEtOrdre->InitSearch(masque);
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroElementPilierDeCompetence == ANumeroElementPilier)
    numeros.push_back(iter.Numero());
  return numeros;
}

TCardinalDynArray TXiCompetence::NumeroArticlesSelonOrdreDePilier(uint32_t ANumeroPilier) {
  TCardinalDynArray numeros;
  // An element with a negative order is absent from this list, so its competences are left out
  // too, even those whose own order is 0 or more.
  for (uint32_t element : FTableElementPilierDeCompetence->NumeroArticlesDePilieTrieeParOrdre(ANumeroPilier)) {
    const TCardinalDynArray competences = NumeroArticlesSelonOrdreDElement(element);
    numeros.insert(numeros.end(), competences.begin(), competences.end());
  }
  return numeros;
}

bool TXiCompetence::EstModifiable(uint32_t ANumero) {
  const TArticleXi<TypeCompetence>* article = GetArticle(ANumero);
  // Two steps lead to the pillar: a competence of an element under "MATH" is refused because that
  // pillar is. If the element number designates no element, the element table answers True.
  return !article || FTableElementPilierDeCompetence->EstModifiable(article->FContenu.NumeroElementPilierDeCompetence);
}

bool TXiCompetence::EstSupprimable(uint32_t ANumero) {
  const TArticleXi<TypeCompetence>* article = GetArticle(ANumero);
  return !article || FTableElementPilierDeCompetence->EstSupprimable(article->FContenu.NumeroElementPilierDeCompetence);
}

}  // namespace nv
