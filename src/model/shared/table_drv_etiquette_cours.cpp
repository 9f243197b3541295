// Generated part and rules of the course labels.
#include "model/shared/table_drv_etiquette_cours.h"

#include "model/shared/recherche_sans_accents.h"

namespace nv {

// Answers questions about course labels by origin, by reason or by article number. The readers
// that take an origin first turn it into a number with NumeroEtiquetteStd, then read the article,
// so a missing standard label reaches them as number 0. Those that take a number test the article
// pointer and fall back on an empty text.
NV_TABLE_DEFINITIONS(EtiquetteCours)

uint32_t TXiEtiquetteCours::NumeroEtiquetteStd(TypeOrigineCreationEtiquetteCours AOrigine) {
  // The index compares OrigineCreation alone, so the other fields of the search record can stay at
  // their defaults.
  TypeEtiquetteCours masque{};
  masque.OrigineCreation = AOrigine;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(masque, 1);
}

TCardinalDynArray TXiEtiquetteCours::NumerosEtiquettesStandards() {
  TCardinalDynArray numeros;
  TypeIter<TypeEtiquetteCours> iter = FIndexParOrigineCreationSaufUtilisateur->FromStart();
  // Walking the index instead of the table gives the order by origin; the test on each article
  // keeps user labels out of the result.
  while (iter.Suivant())
    if (iter.FArticle->FContenu.OrigineCreation != O::OCEC_Utilisateur) numeros.push_back(iter.Numero());
  return numeros;
}

std::string TXiEtiquetteCours::GetLibelle(uint32_t ANumeroEtiquette, TypeGenreRessource AGenrePourLibelle) const {
  const TArticleXi<TypeEtiquetteCours>* article = GetArticle(ANumeroEtiquette);
  return article ? article->FContenu.Libelles[AGenrePourLibelle] : std::string();
}

std::string TXiEtiquetteCours::GetRaison(uint32_t ANumeroEtiquette) const {
  const TArticleXi<TypeEtiquetteCours>* article = GetArticle(ANumeroEtiquette);
  return article ? article->FContenu.Raison : std::string();
}

std::string TXiEtiquetteCours::GetCode(uint32_t ANumeroEtiquette) const {
  const TArticleXi<TypeEtiquetteCours>* article = GetArticle(ANumeroEtiquette);
  return article ? article->FContenu.Code : std::string();
}

std::string TXiEtiquetteCours::GetLibelleStd(TypeOrigineCreationEtiquetteCours AOrigineCreation,
                                             TypeGenreRessource AGenrePourLibelle) {
  // Several labels may carry the user origin, so no single number could stand for it.
  if (AOrigineCreation == O::OCEC_Utilisateur) return {};
  return GetLibelle(NumeroEtiquetteStd(AOrigineCreation), AGenrePourLibelle);
}

std::string TXiEtiquetteCours::GetRaisonStd(TypeOrigineCreationEtiquetteCours AOrigineCreation) {
  if (AOrigineCreation == O::OCEC_Utilisateur) return {};
  return GetRaison(NumeroEtiquetteStd(AOrigineCreation));
}

std::string TXiEtiquetteCours::GetCodeStd(TypeOrigineCreationEtiquetteCours AOrigineCreation) {
  if (AOrigineCreation == O::OCEC_Utilisateur) return {};
  // Get raises on number 0, where GetCode would return an empty text.
  return Get(NumeroEtiquetteStd(AOrigineCreation)).Code;
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineCreationStandardDeStatutMotif(
    TypeStatutMotif AStatutMotif) {
  switch (AStatutMotif) {
    case TypeStatutMotif::Administratif: return O::OCEC_Pre_AbsProfMotifAdmn;
    case TypeStatutMotif::Personnel: return O::OCEC_Pre_AbsProfMotifPerso;
    case TypeStatutMotif::Accompagnateur: return O::OCEC_Pre_AbsProfMotifAcc;
    case TypeStatutMotif::AbsEleve: return O::OCEC_Pre_AbsenceClasse;
    // A status added to the enumeration without its own case would silently end here.
    default: return O::OCEC_Pre_ATraiter;
  }
}

uint32_t TXiEtiquetteCours::TrouverNumeroDeRaison(const std::string& ARaison, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeRaison(ARaison);
  return TRechercheSansAccents<TypeEtiquetteCours>(FIndexParRaison)
      .Texte(&TypeEtiquetteCours::Raison, ARaison)
      .Trouver();
}

void TXiEtiquetteCours::InitialiserArticle(TypeEtiquetteCours& AArticle) {
  ViderArticle(AArticle);
  // Must follow ViderArticle, which resets the whole record.
  AArticle.OrigineCreation = O::OCEC_Utilisateur;
}

}  // namespace nv
