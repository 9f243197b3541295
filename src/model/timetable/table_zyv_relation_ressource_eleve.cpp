// Generated part and look-ups of the pupils' memberships of resources.
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

// Finds who belongs to what from either end: a resource's pupils, or a pupil's class and class
// parts. Each search fills a record as a mask and lets an index answer article numbers; where
// pupils or resources are wanted, those articles are then read for that one field. The index
// chosen fixes the order of the answers, as nothing sorts them afterwards.
NV_TABLE_DEFINITIONS(RelationRessourceEleve)

namespace {

using TLienRessourceEleve = TypeRelationRessourceEleve;

// A field of each article of a list, in the list's order.
TCardinalDynArray Champs(TXiRelationRessourceEleve& ATable, const TCardinalDynArray& AArticles,
                         uint32_t TLienRessourceEleve::*AChamp) {
  TCardinalDynArray numeros;
  for (uint32_t article : AArticles) numeros.push_back(ATable.GetArticleEx(article)->FContenu.*AChamp);
  return numeros;
}

}  // namespace

void TXiRelationRessourceEleve::InitialiserArticle(TypeRelationRessourceEleve& ARelation) {
  // Emptying comes first: done after, it would wipe the genre set below.
  ViderArticle(ARelation);
  ARelation.GenreRessource = TypeGenreRessource::Classe;
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                                     TypeGenreRessource AGenre) {
  TLienRessourceEleve masque{};
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  // Level 2 compares genre and resource only; the mask's pupil stays 0 and plays no part, which
  // leaves the matches in pupil order.
  return FIndexParGenreRessourceEtEleve->TrouverNumeros(masque, 2).ToArray();
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosElevesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                                   TypeGenreRessource AGenre) {
  return Champs(*this, NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre), &TLienRessourceEleve::NumeroEleve);
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosArticlesDeEleveNumeroDansGenreRessource(
    uint32_t ANumeroEleve, TypeGenreRessource AGenreRessource) {
  TLienRessourceEleve masque{};
  masque.NumeroEleve = ANumeroEleve;
  masque.GenreRessource = AGenreRessource;
  return FIndexParEleveGenreEtRessource->TrouverNumeros(masque, 2).ToArray();
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosPartiesDeEleveNumero(uint32_t ANumeroEleve) {
  // With pupil and genre fixed, the index runs by resource, hence the ascending parts. The unique
  // index rules out repeats, so NombrePartiesDeClasseDEleveNumero can simply take the size.
  return Champs(*this, NumerosArticlesDeEleveNumeroDansGenreRessource(ANumeroEleve, TypeGenreRessource::PartieDivision),
                &TLienRessourceEleve::NumeroRessource);
}

uint32_t TXiRelationRessourceEleve::NumeroDerniereClasseDeLEleve(uint32_t ANumeroEleve) {
  TLienRessourceEleve masque{};
  masque.GenreRessource = TypeGenreRessource::Classe;
  masque.NumeroEleve = ANumeroEleve;
  const ListeCardinal classes = FIndexParGenreEtEleve->TrouverNumeros(masque, 0);
  // A pupil with class memberships in articles 4 and 9 gets the class of article 4, even if 9 was
  // added later.
  return classes.Count() == 0 ? 0 : Get(classes.GetItem(0)).NumeroRessource;
}

}  // namespace nv
