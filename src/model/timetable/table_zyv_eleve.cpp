// Generated parts and rules of the pupils, their responsibles and their subjects.
#include "model/timetable/table_zyv_eleve.h"

#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_mef.h"

namespace nv {

// Sets the starting values of new pupil and responsible articles, and answers look-ups over
// pupils, their responsibles and their subjects. Some look-ups filter articles through
// ArticlesTels on the creation index, while others position themselves on an index by pupil. The
// look-ups that return a pupil's responsibles go through Responsables, which applies the choice of
// first, second or both and the summons condition. Results are article numbers in some methods and
// pupil or responsible numbers in others, so they must not be mixed.
NV_TABLE_DEFINITIONS(Eleve)
NV_TABLE_DEFINITIONS(ResponsablesEleve)
NV_TABLE_DEFINITIONS(RelationMatiereEleve)

// --- Pupils ---

void TXiEleve::InitialiserArticle(TypeEleve& AEleve) {
  // Clearing comes first, so that it cannot wipe the starting values set after it.
  ViderArticle(AEleve);
  FTableEleveGEP->InitialiserInfosAnnees(AEleve.InfosAnnees);
  AEleve.NumeroDefautEtablissement = FTableEtablissementBase->NumeroPrincipal();
  AEleve.IdPrv = 0xFFFFFFFF;
}

TCardinalDynArray TXiEleve::NumerosArticlesDeDivisionGEPNumero(uint32_t ANumero) {
  TypeDivisionGEP division;
  if (!FTableDivisionGEP->TryGet(ANumero, division)) return {};
  // Pupils carry the name of their division, not its number, so the number is turned into a name
  // once and each pupil's text is compared with it. The match is exact, and divisions of the same
  // name give the same pupils.
  const std::string nom = division.Nom.VersChaine();
  return ArticlesTels(*FIndexCreation, [&nom](const TypeEleve& e) { return e.NomDivisionGEP.VersChaine() == nom; });
}

bool TXiEleve::LEleveNumeroEstSortiDeLEtablissement(uint32_t ANumeroEleve, TDateTime ADate) {
  return EstSorti(ANumeroEleve, ADate);
}

TCardinalDynArray TXiEleve::NumerosArticlesDelegues() {
  return ArticlesTels(*FIndexCreation, [](const TypeEleve& e) { return e.EstDelegue; });
}

TypeCoordonnees TXiEleve::GetCoordonnees(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  const TArticleXi<TypeEleve>* eleve = GetArticle(ANumero);
  // A missing pupil and a pupil without a coordinates article end the same way, with a freshly
  // initialised record, so the caller cannot tell the two apart.
  if (!eleve || !FTableCoordonnees->TryGet(eleve->FContenu.NumeroCoordonnees, coordonnees))
    FTableCoordonnees->InitialiserArticle(coordonnees);
  return coordonnees;
}

// --- Responsibles of pupils ---

void TXiResponsablesEleve::InitialiserArticle(TypeResponsablesEleve& LArticle) {
  ViderArticle(LArticle);
  LArticle.DestinataireInfosEleve1 = true;
  LArticle.DestinataireInfosEleve2 = true;
}

// Returns articles, not responsibles. One article holds both responsibles of a pupil, so the
// selector has no bearing on the result.
TCardinalDynArray TXiResponsablesEleve::NumerosArticlesDEleveNumero(
    uint32_t ANumeroEleve, TypeIndiceRechercheResponsable /*AIndiceRechercheResponsable*/) {
  return ArticlesTels(*FIndexCreation,
                      [ANumeroEleve](const TypeResponsablesEleve& r) { return r.NumeroEleve == ANumeroEleve; });
}

// Reads the pupil's one article and returns the first responsible before the second. With
// responsibles 12 and 15 and only 15 summoned, tRechercheTous gives 12 and 15, or just 15 when
// AConvoques is true. A person entered in both places is returned twice.
TCardinalDynArray TXiResponsablesEleve::Responsables(uint32_t ANumeroEleve, TypeIndiceRechercheResponsable ASelecteur,
                                                     bool AConvoques) {
  using S = TypeIndiceRechercheResponsable;
  TCardinalDynArray responsables;
  const TArticleXi<TypeResponsablesEleve>* article = GetArticle(NumeroArticleDEleveNumero(ANumeroEleve));
  if (!article) return responsables;
  const TypeResponsablesEleve& r = article->FContenu;
  // A responsible number of 0 marks an empty place and is left out whatever the selector and the
  // summons flag say.
  if (r.NumeroResponsable1 != 0 && (ASelecteur == S::tRecherche1 || ASelecteur == S::tRechercheTous) &&
      (!AConvoques || r.Responsable1Convoque))
    responsables.push_back(r.NumeroResponsable1);
  if (r.NumeroResponsable2 != 0 && (ASelecteur == S::tRecherche2 || ASelecteur == S::tRechercheTous) &&
      (!AConvoques || r.Responsable2Convoque))
    responsables.push_back(r.NumeroResponsable2);
  return responsables;
}

TCardinalDynArray TXiResponsablesEleve::NumerosResponsablesDEleveNumero(
    uint32_t ANumeroEleve, TypeIndiceRechercheResponsable AIndiceRechercheResponsable) {
  return Responsables(ANumeroEleve, AIndiceRechercheResponsable, false);
}

TCardinalDynArray TXiResponsablesEleve::NumerosResponsablesConvoquesDEleveNumero(
    uint32_t ANumeroEleve, TypeIndiceRechercheResponsable AIndiceRechercheResponsable) {
  return Responsables(ANumeroEleve, AIndiceRechercheResponsable, true);
}

uint32_t TXiResponsablesEleve::NumeroResponsable1DEleveNumero(uint32_t ANumeroEleve) {
  const TCardinalDynArray r =
      NumerosResponsablesDEleveNumero(ANumeroEleve, TypeIndiceRechercheResponsable::tRecherche1);
  // The selector lets through one place at most, so the front item is the only one; 0 means that
  // the place is empty or the pupil has no article.
  return r.empty() ? 0 : r.front();
}

uint32_t TXiResponsablesEleve::NumeroResponsable2DEleveNumero(uint32_t ANumeroEleve) {
  const TCardinalDynArray r =
      NumerosResponsablesDEleveNumero(ANumeroEleve, TypeIndiceRechercheResponsable::tRecherche2);
  return r.empty() ? 0 : r.front();
}

// Pupils for whom the person is first responsible come before those for whom they are second, so
// the whole list is not sorted. A pupil with the same person in both places appears twice.
TCardinalDynArray TXiResponsablesEleve::NumerosElevesDeResponsableNumero(uint32_t ANumeroResponsable) {
  TCardinalDynArray eleves;
  for (uint32_t article : NumerosArticlesDeResponsable1Numero(ANumeroResponsable))
    eleves.push_back(GetArticleEx(article)->FContenu.NumeroEleve);
  for (uint32_t article : NumerosArticlesDeResponsable2Numero(ANumeroResponsable))
    eleves.push_back(GetArticleEx(article)->FContenu.NumeroEleve);
  return eleves;
}

// A single pass with one test per article, so an article naming the person in both places is
// returned once. With ANumero 0 it finds the articles that have at least one empty place.
TCardinalDynArray TXiResponsablesEleve::NumerosArticlesDeResponsable1ou2DeNumero(uint32_t ANumero) {
  return ArticlesTels(*FIndexCreation, [ANumero](const TypeResponsablesEleve& r) {
    return r.NumeroResponsable1 == ANumero || r.NumeroResponsable2 == ANumero;
  });
}

// The member pointer chooses which responsible field is compared, so both public look-ups share
// one search. Only the first entry found is read, which relies on a pupil having a single article.
uint32_t TXiResponsablesEleve::ArticleDEleveSi(uint32_t ANumeroEleve, uint32_t TypeResponsablesEleve::*AChamp,
                                               uint32_t ANumero) {
  TypeResponsablesEleve masque{};
  masque.NumeroEleve = ANumeroEleve;
  TypeIter<TypeResponsablesEleve> iter = FIndexParEleve->InitSearch(masque, 1);
  if (!iter.Suivant()) return 0;
  const TypeResponsablesEleve& r = iter.FArticle->FContenu;
  // The pupil is tested again because the positioning alone does not prove that the entry reached
  // is this pupil's. ANumero 0 finds the article when the chosen place is empty.
  return r.NumeroEleve == ANumeroEleve && r.*AChamp == ANumero ? iter.Numero() : 0;
}

uint32_t TXiResponsablesEleve::NumeroResponsablesEleveDEleveEtResp1Numero(uint32_t ANumeroEleve,
                                                                          uint32_t ANumeroResponsable1) {
  return ArticleDEleveSi(ANumeroEleve, &TypeResponsablesEleve::NumeroResponsable1, ANumeroResponsable1);
}

uint32_t TXiResponsablesEleve::NumeroResponsablesEleveDEleveEtResp2Numero(uint32_t ANumeroEleve,
                                                                          uint32_t ANumeroResponsable2) {
  return ArticleDEleveSi(ANumeroEleve, &TypeResponsablesEleve::NumeroResponsable2, ANumeroResponsable2);
}

// --- Subjects of pupils ---

TCardinalDynArray TXiRelationMatiereEleve::NumerosArticlesDEleveNumeroSurGenreAnnee(uint32_t ANumero,
                                                                                    TypeGenreAnnee AGenreAnnee,
                                                                                    uint32_t AOrdre) {
  // The index orders Ordre as a signed value: positioned at AOrdre, a walk would take an order of 2^31
  // or more for a negative one (before 0) and miss it, or take it for a small AOrdre. The walk starts
  // at the pupil's first link of the year and keeps the orders at least AOrdre, compared unsigned.
  TypeRelationMatiereEleve masque{};
  // Ordre stays 0 in the mask and plays no part, as the search uses the first two fields only.
  masque.GenreAnnee = AGenreAnnee;
  masque.NumeroEleve = ANumero;
  TCardinalDynArray numeros;
  TypeIter<TypeRelationMatiereEleve> iter = FIndexParGenreAnneeEleveEtOrdre->InitSearch(masque, 2);
  // Suivant must run first, as it brings up the entry that the other tests read. The walk ends at
  // the first entry of another year or pupil, but an order that is too small is only skipped. With
  // stored orders 2^31 and 3, the index gives 2^31 first: AOrdre 2 keeps both, in that sequence,
  // and AOrdre 4 keeps only 2^31. Callers therefore cannot count on ascending unsigned orders.
  while (iter.Suivant() && iter.FArticle->FContenu.GenreAnnee == AGenreAnnee &&
         iter.FArticle->FContenu.NumeroEleve == ANumero)
    if (iter.FArticle->FContenu.Ordre >= AOrdre) numeros.push_back(iter.Numero());
  return numeros;
}

}  // namespace nv
