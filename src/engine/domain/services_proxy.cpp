#include "engine/domain/services_proxy.h"

#include <algorithm>

#include "engine/domain/appels_gardes.h"
#include "engine/domain/eleves_responsables.h"
#include "engine/domain/parcours_articles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

namespace {

using GA = TypeGenreGenerationAutomatiquePartie;

// Some course of any status holds the resource through a relation, whatever the relation's weeks.
bool RessourceTenueParUnCours(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  TypeOptionsParcoursCours options;
  options.Forcer = true;
  return ParcoursCoursDesStatutsDeRessourceSurDomaine(ABase, AGenre, ANumero, TypeMasqueStatuts(0xFF),
                                                      TypeDomaine::DomainePlein(), options, [] { return true; });
}

bool PartieRetenue(TBaseXiZYV& ABase, uint32_t ANumeroPartie) {
  return RessourceTenueParUnCours(ABase, TypeGenreRessource::PartieDivision, ANumeroPartie) ||
         ParcoursElevesDePartie(ABase, ANumeroPartie, [] { return true; });
}

}  // namespace

uint32_t AppelServiceGroupe_Creer(TBaseXiZYV& ABase, const std::string& ANom) {
  return AppelGardeCreation<IServiceGroupe>(
      ABase, *ABase.FGroupe, [&](IServiceGroupe& AService, uint32_t& ACree) { AService.Creer(ANom, ACree); });
}

uint32_t AppelServicePartieDeClasse_Creer(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ANumeroClasse,
                                          uint32_t ANumeroPartition, bool AOptionsCreerRelations) {
  return AppelGardeCreation<IServicePartieDeClasse>(
      ABase, *ABase.FPartieDeClasse, [&](IServicePartieDeClasse& AService, uint32_t& ACree) {
        AService.Creer(ANom, ANumeroClasse, ANumeroPartition, AOptionsCreerRelations, ACree);
      });
}

bool ParcourirPartitionsAutomatiques(TBaseXiZYV& ABase, const std::function<bool()>& ARoutine) {
  TXiPartition& table = *ABase.FPartition;
  TCardinalDynArray partitions;
  for (uint32_t n : table.NumerosArticles()) {
    const auto* article = table.GetArticle(n);
    if (article && article->FContenu.GenerationAutomatique >= GA::GAPMatiere &&
        article->FContenu.GenerationAutomatique <= GA::GAPAutre)
      partitions.push_back(n);
  }
  std::stable_sort(partitions.begin(), partitions.end(), [&](uint32_t a, uint32_t b) {
    return table.GetArticle(a)->FContenu.GenerationAutomatique < table.GetArticle(b)->FContenu.GenerationAutomatique;
  });
  TSauvegardeCourants sauvegarde{&table};
  // The numbers are taken before the first call: a routine may delete the partition it is given.
  for (uint32_t n : partitions)
    if (table.AccederParNumero(n) && ARoutine()) return true;
  return false;
}

TypeStructuresInutilisees StructuresAutomatiquesInutilisees(TBaseXiZYV& ABase) {
  TypeStructuresInutilisees resultat;
  resultat.Groupes.reserve(100);
  const uint32_t groupeVide = ABase.FGroupe->NumeroArticleVide();
  for (uint32_t n : ABase.FGroupe->NumerosArticles()) {
    const auto* groupe = ABase.FGroupe->GetArticle(n);
    if (!groupe || n == groupeVide || !groupe->FContenu.CreeParRepartition) continue;
    if (!RessourceTenueParUnCours(ABase, TypeGenreRessource::Groupe, n)) resultat.Groupes.push_back(n);
  }
  for (uint32_t n : ABase.FPartieDeClasse->NumerosArticles()) {
    const auto* partie = ABase.FPartieDeClasse->GetArticle(n);
    if (!partie) continue;
    const GA generation = partie->FContenu.GenerationAutomatique;
    if (generation != GA::GAPMatiere && generation != GA::GAPAutre) continue;
    if (!PartieRetenue(ABase, n)) resultat.Parties.push_back(n);
  }
  ParcourirPartitionsAutomatiques(ABase, [&] {
    const uint32_t partition = ABase.FPartition->NumArticleCourant();
    const TCardinalDynArray parties = ABase.FPartieDeClasse->NumerosArticlesDePartitionNumero(partition);
    if (std::none_of(parties.begin(), parties.end(), [&](uint32_t p) { return PartieRetenue(ABase, p); }))
      resultat.Partitions.push_back(partition);
    return false;
  });
  return resultat;
}

}  // namespace nv
