// The traversals' current base, their saving of positions and the occurrences of a resource.
#include "engine/domain/parcours_articles.h"

#include <algorithm>
#include <stdexcept>

#include "kernel/liste_net_bases.h"

namespace nv {

TBaseXiZYV* BaseZyvCourante() { return dynamic_cast<TBaseXiZYV*>(BaseXiDeRang(RangBaseCourante())); }

TSauvegardeCourants::TSauvegardeCourants(std::initializer_list<TXiCourant*> ATables) {
  if (ATables.size() > Capacite) throw std::length_error("TSauvegardeCourants: too many tables");
  for (TXiCourant* table : ATables) {
    if (!table) continue;
    table->SauverCourant();
    FTables[FNombre++] = table;
  }
}

TSauvegardeCourants::~TSauvegardeCourants() {
  while (FNombre > 0) FTables[--FNombre]->RestaurerCourant();
}

uint32_t NombreOccurrencesRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      if (const auto* article = ABase.FProfesseur->GetArticle(ANumero))
        return std::max<uint32_t>(article->FContenu.NombreDoccurences, 1);
      return 1;
    case TypeGenreRessource::Salle:
      if (const auto* article = ABase.FSalle->GetArticle(ANumero))
        return std::max<uint32_t>(article->FContenu.NombreDOccurences, 1);
      return 1;
    default: return 1;
  }
}

uint32_t NombreOccurrencesRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre) {
  TXiClientServeur_* table = ABase.TableDuGenreRessource(AGenre);
  return table ? NombreOccurrencesRessource(ABase, AGenre, table->NumArticleCourant()) : 1;
}

}  // namespace nv
