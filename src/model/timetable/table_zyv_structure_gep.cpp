// Generated parts and walks of the national structure links.
#include "model/timetable/table_zyv_structure_gep.h"

#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/parcours_liens.h"

namespace nv {

// Answers which national MEFs, divisions, groups and parts are linked, by searching the sorted
// indexes of two link tables. The division-MEF look-ups each use the index led by the number they
// are given and return the numbers at the other end. The group-division look-ups build their key
// with Masque and search on kind plus one end, so a part link is not mistaken for a composition
// link with the same numbers.
NV_TABLE_DEFINITIONS(RelationDivisionMEFGEP)
NV_TABLE_DEFINITIONS(RelationGroupeDivisionGEP)

TCardinalDynArray TXiRelationDivisionMEFGEP::NumerosMEFDeDivisionNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParDivisionGEPEtMEFGEP, ANumero, &TypeRelationDivisionMEFGEP::NumeroDivision,
                          &TypeRelationDivisionMEFGEP::NumeroMEF);
}

TCardinalDynArray TXiRelationDivisionMEFGEP::NumerosDivisionsDeMEFNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParMEFGEPEtDivisionGEP, ANumero, &TypeRelationDivisionMEFGEP::NumeroMEF,
                          &TypeRelationDivisionMEFGEP::NumeroDivision);
}

namespace {

using TLien = TypeRelationGroupeDivisionGEP;

// Only the kind and one end are set; the other end stays 0 and is left out of the comparison by
// the length 2 that the callers pass. AChamp must therefore be the second field of the index
// searched.
TLien Masque(TypeGenreRelationRessourceGEP AGenre, uint32_t TLien::*AChamp, uint32_t ANumero) {
  TLien masque{};
  masque.GenreRelationRessourceGEP = AGenre;
  masque.*AChamp = ANumero;
  return masque;
}

}  // namespace

TCardinalDynArray TXiRelationGroupeDivisionGEP::NumerosArticlesDeGroupeNumeroEtGenre(
    uint32_t ANumero, TypeGenreRelationRessourceGEP AGenre) {
  return FIndexParTypeGroupeEtComposante->TrouverNumeros(Masque(AGenre, &TLien::NumeroGroupe, ANumero), 2).ToArray();
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::NumerosPartiesGEPDeDivisionGEPNumero(uint32_t ANumeroDivisionGEP) {
  TCardinalDynArray parties;
  TypeIter<TLien> iter = FIndexParTypeGroupeEtComposante->InitSearch(
      Masque(TypeGenreRelationRessourceGEP::tgr_ClassePartie, &TLien::NumeroGroupe, ANumeroDivisionGEP), 2);
  // Kind and group are tested at each step because the walk can run on into the next group: with
  // part links 5-8, 5-11 and 6-2, division 5 gives 8 and 11, then stops at 6.
  while (iter.Suivant() &&
         iter.FArticle->FContenu.GenreRelationRessourceGEP == TypeGenreRelationRessourceGEP::tgr_ClassePartie &&
         iter.FArticle->FContenu.NumeroGroupe == ANumeroDivisionGEP)
    parties.push_back(iter.FArticle->FContenu.NumeroDivision);
  return parties;
}

uint32_t TXiRelationGroupeDivisionGEP::NumeroDivisionGEPDePartieGEPNumero(uint32_t ANumeroPartieGEP) {
  // The search gives a link's article number, not a division's, hence the second read; 0 means no
  // link and must not reach GetArticleEx.
  const uint32_t lien = FIndexParTypeComposanteEtGroupe->TrouverNumero(
      Masque(TypeGenreRelationRessourceGEP::tgr_ClassePartie, &TLien::NumeroDivision, ANumeroPartieGEP), 2);
  return lien != 0 ? GetArticleEx(lien)->FContenu.NumeroGroupe : 0;
}

}  // namespace nv
