// Generated parts and rules of the partitions, the class parts and the part links.
#include "model/timetable/table_zyv_partie_de_classe.h"

#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_classe.h"

namespace nv {

// Defines three linked tables: the ways of dividing a class, the parts that result and the links
// between parts. The readers of a single article go through GetArticle and turn a missing one into
// a neutral value, so callers need no existence test. The list look-ups either filter a scan of
// the creation index or start an index search from a partly filled record and read on while the
// key still matches. Each call builds a new list.
NV_TABLE_DEFINITIONS(Partition)
NV_TABLE_DEFINITIONS(PartieDeClasse)
NV_TABLE_DEFINITIONS(RelationPartiesDeClasse)

// --- Partitions ---

void TXiPartition::InitialiserArticle(TypePartition& AArticle) {
  ViderArticle(AArticle);
  // Read at each call, because the empty class's number stays 0 until it is registered. It must
  // follow ViderArticle, which would wipe it.
  AArticle.NumeroClasse = FTableClasse ? FTableClasse->NumeroArticleVide() : 0;
  AArticle.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPAucun;
}

uint32_t TXiPartition::NumeroClasse(uint32_t ANumeroPartition) const {
  const TArticleXi<TypePartition>* article = GetArticle(ANumeroPartition);
  return article ? article->FContenu.NumeroClasse : 0;
}

TypeGenreGenerationAutomatiquePartie TXiPartition::GenerationAutomatiquePartitionNumero(
    uint32_t ANumeroPartition) const {
  const TArticleXi<TypePartition>* article = GetArticle(ANumeroPartition);
  return article ? article->FContenu.GenerationAutomatique : TypeGenreGenerationAutomatiquePartie::GAPAucun;
}

// --- Class parts ---

void TXiPartieDeClasse::InitialiserArticle(TypePartieDeClasse& AArticle) {
  ViderArticle(AArticle);
  AArticle.NumeroDivisionGEP = 0;
  AArticle.NumeroClasse = 0;
  AArticle.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPAucun;
  AArticle.ValeurGeneration = 0;
  AArticle.Fantomitude = TypeFantomitudePartie::fPartieNonFantome;
}

uint32_t TXiPartieDeClasse::NumeroClasseDePartieDeClasseNumero(uint32_t ANumeroPartieDeClasse) const {
  const TArticleXi<TypePartieDeClasse>* article = GetArticle(ANumeroPartieDeClasse);
  return article ? article->FContenu.NumeroClasse : 0;
}

uint32_t TXiPartieDeClasse::NumeroPartitionDePartieDeClasseNumero(uint32_t ANumeroPartieDeClasse) const {
  const TArticleXi<TypePartieDeClasse>* article = GetArticle(ANumeroPartieDeClasse);
  return article ? article->FContenu.NumeroPartition : 0;
}

TCardinalDynArray TXiPartieDeClasse::NumerosArticlesDeValeurGenerationNumero(uint32_t ANumero) {
  TCardinalDynArray parties;
  // No index covers ValeurGeneration, so this walks the whole table; the creation index supplies
  // the ascending order.
  TypeIter<TypePartieDeClasse> iter = FIndexCreation->FromStart();
  while (iter.Suivant()) {
    const TypePartieDeClasse& partie = iter.FArticle->FContenu;
    // The genre is tested with the value because the same number means different things: a part
    // made by halving may hold 1, which must not match the subject numbered 1.
    if (partie.GenerationAutomatique == TypeGenreGenerationAutomatiquePartie::GAPMatiere &&
        partie.ValeurGeneration == ANumero)
      parties.push_back(iter.Numero());
  }
  return parties;
}

TCardinalDynArray TXiPartieDeClasse::ListeDeClasseNumeroHorsPartition(uint32_t ANumeroClasse,
                                                                      uint32_t ANumeroPartition) {
  TCardinalDynArray parties;
  TypePartieDeClasse masque{};
  masque.NumeroClasse = ANumeroClasse;
  // Only the first index field, the class, takes part in the search (level 1), so the rest of the
  // mask can stay zero.
  TypeIter<TypePartieDeClasse> iter = FIndexParClasse->InitSearch(masque, 1);
  // The class test ends the loop at the first part of another class, which is enough because the
  // index groups parts by class. The partition test only skips a part. With partition 0, the parts
  // outside any partition are the ones left out.
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroClasse == ANumeroClasse)
    if (iter.FArticle->FContenu.NumeroPartition != ANumeroPartition) parties.push_back(iter.Numero());
  return parties;
}

// --- Part links ---

namespace {

using TLien = TypeRelationPartiesDeClasse;

// The other part of each link of an index whose first field is ANumero, in index order.
TCardinalDynArray AutresParties(TIndexComparaison<TLien>* AIndex, uint32_t ANumero, uint32_t TLien::*ACle,
                                uint32_t TLien::*AAutre) {
  // ACle has to be the first field of AIndex: the links sharing that value are then contiguous,
  // and the loop may stop at the first different one.
  TLien masque{};
  masque.*ACle = ANumero;
  TCardinalDynArray parties;
  TypeIter<TLien> iter = AIndex->InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.*ACle == ANumero) parties.push_back(iter.FArticle->FContenu.*AAutre);
  return parties;
}

}  // namespace

TCardinalDynArray TXiRelationPartiesDeClasse::NumerosPartie2sDePartie1Numero(uint32_t ANumero) {
  return AutresParties(FIndexParParties1Et2, ANumero, &TLien::NumeroPartie1, &TLien::NumeroPartie2);
}

TCardinalDynArray TXiRelationPartiesDeClasse::NumerosPartie1sDePartie2Numero(uint32_t ANumero) {
  // The mirrored index is needed here, since Parties1Et2 scatters the links of one second part
  // among all the first parts.
  return AutresParties(FIndexParParties2Et1, ANumero, &TLien::NumeroPartie2, &TLien::NumeroPartie1);
}

TCardinalDynArray TXiRelationPartiesDeClasse::NumerosArticlesDePartie1ET2(uint32_t ANumeroPartie1,
                                                                          uint32_t ANumeroPartie2) {
  TCardinalDynArray liens;
  // A number of 0 means no link and is left out, so the list may be empty. If (3, 7) is article 10
  // and (7, 3) article 11, asking for 3 and 7 gives 10, 11; asking for 7 and 3 gives 11, 10.
  if (const uint32_t aller = NumeroDePartie1Et2(ANumeroPartie1, ANumeroPartie2)) liens.push_back(aller);
  if (const uint32_t retour = NumeroDePartie1Et2(ANumeroPartie2, ANumeroPartie1)) liens.push_back(retour);
  return liens;
}

TCardinalDynArray TXiRelationPartiesDeClasse::NumerosArticleDePartie1OU2(uint32_t ANumero) {
  TCardinalDynArray liens = NumerosArticlesDePartie1Numero(ANumero);
  const TCardinalDynArray seconds = NumerosArticlesDePartie2Numero(ANumero);
  liens.insert(liens.end(), seconds.begin(), seconds.end());
  return liens;
}

}  // namespace nv
