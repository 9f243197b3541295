// The resource-modification queries: the resources behind a resource, then their modification dates.
#include "model/params/requetes_modification_ressource.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace nv {

// Finds the latest date at which the timetable of a resource changed, in two stages: it first
// collects (kind, number) pairs, then looks up one modification article per pair and keeps the
// greatest date over the weeks asked for. A pupil is replaced by the resources its relation rows
// name, while other kinds go through the linked-resources query. The three pointers are stored as
// given and dereferenced without a test, so the tables and the query must outlive this object.
TRequetesModificationRessource::TRequetesModificationRessource(TXiModificationRessource* AXiModificationRessource,
                                                               TRequetesRessource* ARequeteRessource,
                                                               TXiRelationRessourceEleve* AXiRelationRessourceEleve)
    : FXiModificationRessource(AXiModificationRessource),
      FRequeteRessource(ARequeteRessource),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve) {}

TDateTime TRequetesModificationRessource::DerniereDateDeModificationRessourceNumeroDuGenre(
    TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
    TypeGenreModificationRessource AGenreModification) const {
  using G = TypeGenreRessource;
  using X = TypeGenreRessourceEx;
  std::vector<std::pair<X, uint32_t>> ressources;
  switch (AGenreRessourceEx) {
    case X::greEleve:
      for (uint32_t relation : FXiRelationRessourceEleve->NumerosArticlesDEleveNumero(ANumeroRessource)) {
        TypeRelationRessourceEleve r;
        if (FXiRelationRessourceEleve->TryGet(relation, r))
          ressources.emplace_back(GenreRessourceExDeGenreRessource(r.GenreRessource), r.NumeroRessource);
      }
      break;
    case X::greResponsable: break;
    default: {
      // The narrowing cast relies on both enumerations giving the same low byte to the kinds that
      // reach this branch.
      const G genre = static_cast<G>(static_cast<uint8_t>(AGenreRessourceEx));
      const bool partiesLiees = genre == G::Groupe || genre == G::Classe;
      const ListeGenreRessourceEtNumero liees = FRequeteRessource->ListeRessourcesLiees(
          genre, ANumeroRessource, partiesLiees, genre == G::PartieDivision, false, false);
      for (const TypeGenreRessourceEtNumero& liee : liees)
        ressources.emplace_back(GenreRessourceExDeGenreRessource(liee.Genre), liee.Numero);
      break;
    }
  }
  TDateTime derniere = 0;
  for (const auto& [genre, numero] : ressources) {
    const uint32_t article =
        FXiModificationRessource->NumeroArticleDeGenreModificationEtRessource(genre, numero, AGenreModification);
    TypeModificationRessource modification;
    // A resource without an article for this kind of modification adds nothing and leaves the
    // others to decide.
    if (article == 0 || !FXiModificationRessource->TryGet(article, modification)) continue;
    // Weeks count from 1 but the dates array from 0, so week 1 reads entry 0.
    for (int semaine = 1; semaine <= NombreSemainesDates; ++semaine)
      if (ADomaine.Contient(semaine)) derniere = std::max(derniere, modification.DatesModification[semaine - 1]);
  }
  return derniere;
}

}  // namespace nv
