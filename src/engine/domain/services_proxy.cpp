/*
 * Gives the rest of the program guarded calls to the group, class part and partition services of a
 * base, and finds and deletes the automatic structures that are no longer used. Each call hands a
 * lambda to a guard (`AppelGarde`, `AppelGardeTableau` or `AppelGardeCreation`), which supplies
 * the service and turns the outcome into a boolean or the number created. The variants for the
 * current article read its number from the table, so the caller must have placed that table first.
 * The search for unused structures looks at courses and pupils, and its lists feed the deletions
 * by array.
 */
#include "engine/domain/services_proxy.h"

#include <algorithm>

#include "engine/domain/appels_gardes.h"
#include "engine/domain/eleves_responsables.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/index_xi.h"
#include "model/params/parametres_configuration.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

namespace {

using GA = TypeGenreGenerationAutomatiquePartie;
using TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// Some course of any status holds the resource through a relation, whatever the relation's weeks.
bool RessourceTenueParUnCours(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  TypeOptionsParcoursCours options;
  options.Forcer = true;
  // The routine answers true on the first course met, since one is enough to settle the question.
  return ParcoursCoursDesStatutsDeRessourceSurDomaine(ABase, AGenre, ANumero, TypeMasqueStatuts(0xFF),
                                                      TypeDomaine::DomainePlein(), options, [] { return true; });
}

// A part is kept by a course or by a pupil; the pupils are looked at only when no course holds it.
bool PartieRetenue(TBaseXiZYV& ABase, uint32_t ANumeroPartie) {
  return RessourceTenueParUnCours(ABase, TypeGenreRessource::PartieDivision, ANumeroPartie) ||
         ParcoursElevesDePartie(ABase, ANumeroPartie, [] { return true; });
}

TCardinalDynArray GroupesInutilises(TBaseXiZYV& ABase) {
  TCardinalDynArray groupes;
  groupes.reserve(100);
  const uint32_t groupeVide = ABase.FGroupe->NumeroArticleVide();
  for (uint32_t n : ABase.FGroupe->NumerosArticles()) {
    const auto* groupe = ABase.FGroupe->GetArticle(n);
    // The table's empty article is left out, as is each group without the `CreeParRepartition`
    // mark, even when no course holds it.
    if (!groupe || n == groupeVide || !groupe->FContenu.CreeParRepartition) continue;
    // Only courses count for a group; unlike a part, it isn't kept by its pupils here.
    if (!RessourceTenueParUnCours(ABase, TypeGenreRessource::Groupe, n)) groupes.push_back(n);
  }
  return groupes;
}

TCardinalDynArray PartiesInutilisees(TBaseXiZYV& ABase) {
  TCardinalDynArray parties;
  for (uint32_t n : ABase.FPartieDeClasse->NumerosArticles()) {
    const auto* partie = ABase.FPartieDeClasse->GetArticle(n);
    if (!partie) continue;
    const GA generation = partie->FContenu.GenerationAutomatique;
    // Just these two kinds are taken. The walk of the partitions takes the whole range between
    // them instead, so a kind placed between the two would count there and not here.
    if (generation != GA::GAPMatiere && generation != GA::GAPAutre) continue;
    if (!PartieRetenue(ABase, n)) parties.push_back(n);
  }
  return parties;
}

// The walk makes each automatic partition current in turn, which is where its number is read. The
// routine returns false each time so that the walk reaches the last one.
TCardinalDynArray PartitionsInutilisees(TBaseXiZYV& ABase) {
  TCardinalDynArray partitions;
  ParcourirPartitionsAutomatiques(ABase, [&] {
    const uint32_t partition = ABase.FPartition->NumArticleCourant();
    const TCardinalDynArray parties = ABase.FPartieDeClasse->NumerosArticlesDePartitionNumero(partition);
    // One part held by a course or a pupil keeps the whole partition. A partition without parts
    // counts as unused, since `none_of` is true on an empty list.
    if (std::none_of(parties.begin(), parties.end(), [&](uint32_t p) { return PartieRetenue(ABase, p); }))
      partitions.push_back(partition);
    return false;
  });
  return partitions;
}

}  // namespace

// --- Groups ---

uint32_t AppelServiceGroupe_Creer(TBaseXiZYV& ABase, const std::string& ANom) {
  // The service writes the new number into `ACree`, and the guard returns it; 0 stands for a
  // failure, as the next routine's test shows.
  return AppelGardeCreation<IServiceGroupe>(
      ABase, *ABase.FGroupe, [&](IServiceGroupe& AService, uint32_t& ACree) { AService.Creer(ANom, ACree); });
}

// Only success or failure is returned, not the number of the group created. `AGroupe` is passed on
// by non-const reference, so it shouldn't be taken as unchanged after the call.
bool AppelServiceGroupe_CreerSurModele(TBaseXiZYV& ABase, TypeGroupe& AGroupe) {
  return AppelGardeCreation<IServiceGroupe>(ABase, *ABase.FGroupe, [&](IServiceGroupe& AService, uint32_t& ACree) {
           AService.CreerSurModele(AGroupe, ACree);
         }) != 0;
}

bool AppelServiceGroupe_Supprimer(TBaseXiZYV& ABase, uint32_t ANumeroGroupe) {
  return AppelGarde<IServiceGroupe>(ABase, [&](IServiceGroupe& AService) { AService.Supprimer(ANumeroGroupe); });
}

// Acts on whichever group is current at the time of the call, so a search or walk that moves
// `FGroupe` beforehand changes the group deleted.
bool SupprimerGroupeCourant(TBaseXiZYV& ABase) {
  return AppelServiceGroupe_Supprimer(ABase, ABase.FGroupe->NumArticleCourant());
}

// The list goes both to the guard and to the service. Here the lambda returns the service's own
// result, whereas the calls on a single group leave the outcome to the guard.
bool AppelServiceGroupe_SupprimerTableau(TBaseXiZYV& ABase, const TCardinalDynArray& AGroupes) {
  return AppelGardeTableau<IServiceGroupe>(ABase, AGroupes, [&](IServiceGroupe& AService) {
    return AService.SupprimerTableau(AGroupes, OOT_ContinuerSiErreur);
  });
}

bool AppelServiceGroupe_ModifierNom(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, const std::string& ANom) {
  return AppelGarde<IServiceGroupe>(ABase,
                                    [&](IServiceGroupe& AService) { AService.ModifierNom(ANumeroGroupe, ANom); });
}

bool ModifierNomGroupeCourant(TBaseXiZYV& ABase, const std::string& ANom) {
  return AppelServiceGroupe_ModifierNom(ABase, ABase.FGroupe->NumArticleCourant(), ANom);
}

// One headcount is passed for the whole list; nothing is divided between the groups here.
bool AppelServiceGroupe_ModifierEffectifTableau(TBaseXiZYV& ABase, const TCardinalDynArray& AGroupes,
                                                uint32_t AEffectif) {
  return AppelGardeTableau<IServiceGroupe>(ABase, AGroupes, [&](IServiceGroupe& AService) {
    return AService.ModifierEffectifTableau(AGroupes, AEffectif, OOT_ContinuerSiErreur);
  });
}

bool AppelServiceGroupe_ModifierGEPGroupe(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) {
  return AppelGarde<IServiceGroupe>(
      ABase, [&](IServiceGroupe& AService) { AService.ModifierGEPGroupe(ANumeroGroupe, ANumeroGroupeGEP); });
}

bool ModifierGEPGroupeCourant(TBaseXiZYV& ABase, uint32_t ANumeroGroupeGEP) {
  return AppelServiceGroupe_ModifierGEPGroupe(ABase, ABase.FGroupe->NumArticleCourant(), ANumeroGroupeGEP);
}

bool AppelServiceGroupe_ModifierContrat(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, uint32_t ANumeroContrat) {
  return AppelGarde<IServiceGroupe>(
      ABase, [&](IServiceGroupe& AService) { AService.ModifierContrat(ANumeroGroupe, ANumeroContrat); });
}

bool ModifierContratGroupeCourant(TBaseXiZYV& ABase, uint32_t ANumeroContrat) {
  return AppelServiceGroupe_ModifierContrat(ABase, ABase.FGroupe->NumArticleCourant(), ANumeroContrat);
}

// Takes the number of a class, not of a group, unlike the other calls of this section.
bool AppelServiceGroupe_MettreAJourContratDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse) {
  return AppelGarde<IServiceGroupe>(
      ABase, [&](IServiceGroupe& AService) { AService.MettreAJourContratDeClasse(ANumeroClasse); });
}

// --- Class parts ---

uint32_t AppelServicePartieDeClasse_Creer(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ANumeroClasse,
                                          uint32_t ANumeroPartition, bool AOptionsCreerRelations) {
  return AppelGardeCreation<IServicePartieDeClasse>(
      ABase, *ABase.FPartieDeClasse, [&](IServicePartieDeClasse& AService, uint32_t& ACree) {
        AService.Creer(ANom, ANumeroClasse, ANumeroPartition, AOptionsCreerRelations, ACree);
      });
}

// `AGestionParEleve` is passed on as given, without a look at the base's configuration; the
// deletion of unused structures at the end of this file shows how it is read from there.
bool AppelServicePartieDeClasse_Supprimer(TBaseXiZYV& ABase, uint32_t ANumeroPartieDeClasse, bool AGestionParEleve) {
  return AppelGarde<IServicePartieDeClasse>(
      ABase, [&](IServicePartieDeClasse& AService) { AService.Supprimer(ANumeroPartieDeClasse, AGestionParEleve); });
}

bool SupprimerPartieCourante(TBaseXiZYV& ABase, bool AGestionParEleve) {
  return AppelServicePartieDeClasse_Supprimer(ABase, ABase.FPartieDeClasse->NumArticleCourant(), AGestionParEleve);
}

bool AppelServicePartieDeClasse_SupprimerTableau(TBaseXiZYV& ABase, const TCardinalDynArray& AParties,
                                                 bool AGestionParEleve) {
  return AppelGardeTableau<IServicePartieDeClasse>(ABase, AParties, [&](IServicePartieDeClasse& AService) {
    return AService.SupprimerTableau(AParties, AGestionParEleve, OOT_ContinuerSiErreur);
  });
}

bool AppelServicePartieDeClasse_ModifierEffectifTableau(TBaseXiZYV& ABase, const TCardinalDynArray& AParties,
                                                        uint32_t AEffectif) {
  return AppelGardeTableau<IServicePartieDeClasse>(ABase, AParties, [&](IServicePartieDeClasse& AService) {
    return AService.ModifierEffectifTableau(AParties, AEffectif, OOT_ContinuerSiErreur);
  });
}

bool ModifierGenerationAutomatiquePartie(TBaseXiZYV& ABase, uint32_t ANumeroPartieDeClasse,
                                         TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                         uint32_t AValeurGeneration) {
  return AppelGarde<IServicePartieDeClasse>(ABase, [&](IServicePartieDeClasse& AService) {
    // The `GAPMatiere` kind has a service method of its own, which receives the value without the
    // kind; each other kind is passed along with its value.
    if (AGenerationAutomatique == GA::GAPMatiere)
      AService.ModifierGenerationAutomatiqueMatiere(ANumeroPartieDeClasse, AValeurGeneration);
    else
      AService.ModifierGenerationAutomatique(ANumeroPartieDeClasse, AGenerationAutomatique, AValeurGeneration);
  });
}

bool ModifierGenerationAutomatiquePartieCourante(TBaseXiZYV& ABase,
                                                 TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                                 uint32_t AValeurGeneration) {
  return ModifierGenerationAutomatiquePartie(ABase, ABase.FPartieDeClasse->NumArticleCourant(), AGenerationAutomatique,
                                             AValeurGeneration);
}

bool AppelServicePartieDeClasse_ModifierDivisionGEP(TBaseXiZYV& ABase, uint32_t ANumeroPartieDeClasse,
                                                    uint32_t ANumeroDivisionGEP) {
  return AppelGarde<IServicePartieDeClasse>(ABase, [&](IServicePartieDeClasse& AService) {
    AService.ModifierDivisionGEP(ANumeroPartieDeClasse, ANumeroDivisionGEP);
  });
}

// Relies on the current article of `FPartieDeClasse`, which must be the intended part before the
// call.
bool ModifierDivisionGEPPartieCourante(TBaseXiZYV& ABase, uint32_t ANumeroDivisionGEP) {
  return AppelServicePartieDeClasse_ModifierDivisionGEP(ABase, ABase.FPartieDeClasse->NumArticleCourant(),
                                                        ANumeroDivisionGEP);
}

// --- Partitions ---

uint32_t AppelServicePartition_Creer(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ANumeroClasse,
                                     TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) {
  // The kind of generation given here is what later decides whether
  // `ParcourirPartitionsAutomatiques` takes the partition.
  return AppelGardeCreation<IServicePartition>(ABase, *ABase.FPartition,
                                               [&](IServicePartition& AService, uint32_t& ACree) {
                                                 AService.Creer(ANom, ANumeroClasse, AGenerationAutomatique, ACree);
                                               });
}

bool AppelServicePartition_SupprimerTableau(TBaseXiZYV& ABase, const TCardinalDynArray& APartitions,
                                            bool AGestionParEleve) {
  return AppelGardeTableau<IServicePartition>(ABase, APartitions, [&](IServicePartition& AService) {
    return AService.SupprimerTableau(APartitions, AGestionParEleve, OOT_ContinuerSiErreur);
  });
}

bool AppelServicePartition_MettreAJourCouleurDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse) {
  return AppelGarde<IServicePartition>(
      ABase, [&](IServicePartition& AService) { AService.MettreAJourCouleurDeClasse(ANumeroClasse); });
}

bool MettreAJourCouleursToutesClasses(TBaseXiZYV& ABase) {
  // The numbers are taken first: the service's writes may move the index's iterators.
  TCardinalDynArray classes;
  TypeIter<TypeClasse> classe = ABase.FClasse->FIndexCreation->FromStart();
  while (classe.Suivant()) classes.push_back(classe.Numero());
  bool resultat = true;
  // The call stands on the left of `&&` so that it runs for each class even after a failure. With
  // three classes of which the second fails, the result goes true, false, false, and the third is
  // still updated.
  for (uint32_t n : classes) resultat = AppelServicePartition_MettreAJourCouleurDeClasse(ABase, n) && resultat;
  return resultat;
}

// --- Unused automatic structures ---

bool ParcourirPartitionsAutomatiques(TBaseXiZYV& ABase, const std::function<bool()>& ARoutine) {
  // Calls the routine with each automatic partition made current, until one call returns true;
  // that is then the result.
  TXiPartition& table = *ABase.FPartition;
  TCardinalDynArray partitions;
  for (uint32_t n : table.NumerosArticles()) {
    const auto* article = table.GetArticle(n);
    if (article && article->FContenu.GenerationAutomatique >= GA::GAPMatiere &&
        article->FContenu.GenerationAutomatique <= GA::GAPAutre)
      partitions.push_back(n);
  }
  // The partitions are grouped by ascending kind, and the stable sort keeps the table's order
  // within a kind: numbers 4, 7 and 9 whose kinds rank 2, 1 and 2 are visited as 7, 4, 9. The
  // articles can be read without a null test because the loop above has just found each of them.
  std::stable_sort(partitions.begin(), partitions.end(), [&](uint32_t a, uint32_t b) {
    return table.GetArticle(a)->FContenu.GenerationAutomatique < table.GetArticle(b)->FContenu.GenerationAutomatique;
  });
  // The walk moves the table's current article, so the caller's is saved first. A partition that
  // can't be reached any more, for instance one deleted by an earlier call of the routine, is
  // passed over.
  TSauvegardeCourants sauvegarde{&table};
  // The numbers are taken before the first call: a routine may delete the partition it is given.
  for (uint32_t n : partitions)
    if (table.AccederParNumero(n) && ARoutine()) return true;
  // Also the result when the base has no automatic partition.
  return false;
}

// Deletes nothing. The three lists describe the same state, so a partition whose parts are all
// unused may be listed along with those parts; the deletion below takes its lists one after the
// other instead.
TypeStructuresInutilisees StructuresAutomatiquesInutilisees(TBaseXiZYV& ABase) {
  TypeStructuresInutilisees resultat;
  resultat.Groupes = GroupesInutilises(ABase);
  resultat.Parties = PartiesInutilisees(ABase);
  resultat.Partitions = PartitionsInutilisees(ABase);
  return resultat;
}

bool SupprimerStructuresAutomatiquesInutilisees(TBaseXiZYV& ABase) {
  // The groups go first, and the unused parts are searched for only after that, on the base as
  // this deletion leaves it.
  bool resultat = AppelServiceGroupe_SupprimerTableau(ABase, GroupesInutilises(ABase));
  // Without configuration parameters, the management by pupil counts as off.
  const bool gestionParEleves = ABase.FParametresConfiguration && ABase.FParametresConfiguration->GestionParEleves();
  // The earlier result comes last in the `&&`, here and in the final return, so a failure on the
  // groups stops neither the parts nor the partitions from being handled; it only makes the final
  // result false.
  resultat =
      AppelServicePartieDeClasse_SupprimerTableau(ABase, PartiesInutilisees(ABase), gestionParEleves) && resultat;
  // Taken after the parts' deletion: the service deletes a partition with its last part, and a partition
  // whose parts were all unused goes with them.
  return AppelServicePartition_SupprimerTableau(ABase, PartitionsInutilisees(ABase), gestionParEleves) && resultat;
}

}  // namespace nv
