// The solver of the splitter of complex courses (repartiteur_cours_complexe.h), its steps in order: the
// groups and parts the precisions already name reused, the split partitions reused by name, the existing
// partitions completed for the shared classes through the sharing search, new partitions created for what
// is left.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/chaine_courte.h"
#include "engine/domain/internal/repartiteur_cours_complexe_outils.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parties_de_classe.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "engine/domain/repartiteur_cours_complexe.h"
#include "model/params/parametres_ressources.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

using R = TRepartiteurCoursComplexe;

// Gives 0 for a relation that does not exist, a value the callers treat as no teacher.
uint32_t repartition::RessourceDeRelation(TBaseXiZYV& ABase, uint32_t ARelation) {
  const auto* article = ABase.FRelationCoursRessource->GetArticle(ARelation);
  return article ? article->FContenu.NumeroRessource : 0;
}

using namespace repartition;

namespace {

using M = TypeModeRepartitionCours;

// Partitions of these kinds are passed over when existing partitions are completed for sharing.
// Those generated by subject (GAPMatiere) are not listed and remain candidates.
bool PartitionGeneree(TypeGenreGenerationAutomatiquePartie AGeneration) {
  using GAP = TypeGenreGenerationAutomatiquePartie;
  return AGeneration == GAP::GAPDedoublement || AGeneration == GAP::GAPUnTiersDeuxTiers ||
         AGeneration == GAP::GAPFillesGarcons;
}

// The parts the groups chose so far for a class relation (sharing or splitting solutions), ascending;
// the generated parts (negative solutions) left out.
std::vector<uint32_t> PartiesChoisies(const TPrecisionsCoursComplexe& APrecisions, uint32_t ARClasse, bool APartage) {
  // A set, so that two groups on the same part yield it once and ChoixIncoherents never compares a
  // part with itself.
  std::set<uint32_t> parties;
  for (int32_t i = 0; i < APrecisions.NbGroupesDePrecisions(); ++i) {
    const TGroupeDePrecision& groupe = APrecisions.GroupeDePrecision(i);
    int32_t partie = 0;
    const bool resolue =
        APartage ? groupe.SolutionPartage(ARClasse, partie) : groupe.SolutionDedoublement(ARClasse, partie);
    if (resolue && partie > 0) parties.insert(static_cast<uint32_t>(partie));
  }
  return {parties.begin(), parties.end()};
}

// Two chosen parts of the class are linked, or (for a partially resolved class) not all in one partition.
bool ChoixIncoherents(TBaseXiZYV& ABase, const std::vector<uint32_t>& AParties, bool APartiellementResolue) {
  // Each pair is tested once. An empty list or a single part is never incoherent.
  for (size_t i = 0; i < AParties.size(); ++i)
    for (size_t j = i + 1; j < AParties.size(); ++j)
      if (PartiesLiees(ABase, AParties[i], AParties[j])) return true;
  // A partially resolved class needs one common partition because its remaining groups are
  // completed inside it. A fully resolved class may draw on several partitions as long as no two
  // parts are linked.
  if (APartiellementResolue)
    for (uint32_t partie : AParties)
      if (PartitionDePartieNumero(partie) != PartitionDePartieNumero(AParties.front())) return true;
  return false;
}

}  // namespace

// Indices ascend in group order; callers use them to address both the groups and their per-group
// arrays.
std::vector<int32_t> R::GroupesPartageant(uint32_t ARClasse) const {
  std::vector<int32_t> groupes;
  for (int32_t i = 0; i < FPrecisions->NbGroupesDePrecisions(); ++i)
    if (FPrecisions->GroupeDePrecision(i).FRClassesAPartager.Contains(ARClasse)) groupes.push_back(i);
  return groupes;
}

// The order matters: ReutiliserPartitionsDedoublement gives the first group of this list one part
// and all the following ones the other.
std::vector<int32_t> R::GroupesDedoublant(uint32_t ARClasse) const {
  std::vector<int32_t> groupes;
  for (int32_t i = 0; i < FPrecisions->NbGroupesDePrecisions(); ++i)
    if (FPrecisions->GroupeDePrecision(i).FRClassesADedoubler.Contains(ARClasse)) groupes.push_back(i);
  return groupes;
}

// Runs the steps from the most faithful reuse to creation. Each step looks up what is still
// unresolved, so the order decides which kind of solution wins, and new partitions come last.
// Returns whether each group ended up resolved.
bool R::Resoudre() {
  const auto toutResolu = [this] {
    for (int32_t i = 0; i < FPrecisions->NbGroupesDePrecisions(); ++i)
      if (!FPrecisions->GroupeDePrecision(i).EstResolu()) return false;
    return true;
  };
  // Solutions of an earlier run would otherwise be taken for choices already made.
  FPrecisions->ResetSolution();
  ReutiliserGroupesEtParties();
  if (toutResolu()) return true;
  ReutiliserPartitionsDedoublement();
  CompleterPartitionsExistantesPartage();
  if (toutResolu()) return true;
  CreerNouvellesPartitions();
  return toutResolu();
}

// Lets each group recognise the parts its precisions already name, checks that the choices agree
// across groups, then completes the partially resolved classes within the partition already
// chosen.
void R::ReutiliserGroupesEtParties() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  const int32_t n = FPrecisions->NbGroupesDePrecisions();
  // All groups are analysed before any check, since the coherence of a class depends on the
  // choices of several groups.
  for (int32_t i = 0; i < n; ++i) FPrecisions->GroupeDePrecision(i).AnalyserCompatibiliteGroupePrecise();

  // Shared classes are handled before split ones, with the same checks but a different way of
  // completing them.
  for (const bool partage : {true, false}) {
    // Every class of this kind with a solution, and those partially resolved.
    EnsembleCardinal partielles, resolues;
    if (partage)
      FPrecisions->ChercherRClassesAPartagerPartiellementResolues(partielles);
    else
      FPrecisions->ChercherRClassesADedoublerPartiellementResolues(partielles);
    for (int32_t i = 0; i < n; ++i) {
      const TGroupeDePrecision& groupe = FPrecisions->GroupeDePrecision(i);
      const TAssociationCardinalCardinal& solutions =
          partage ? groupe.SolutionsPartage() : groupe.SolutionsDedoublement();
      for (int32_t k = 0; k < solutions.NombreCouples(); ++k) resolues.Add(solutions.NiemeCle(k));
    }
    // One incoherent class discards the solutions of all groups, including those completed in the
    // sharing pass, and the later steps of Resoudre start again from nothing.
    for (uint32_t rclasse : resolues)
      if (ChoixIncoherents(*base, PartiesChoisies(*FPrecisions, rclasse, partage), partielles.Contains(rclasse))) {
        FPrecisions->ResetSolution();
        return;
      }
    for (uint32_t rclasse : partielles) {
      const std::vector<uint32_t> choisies = PartiesChoisies(*FPrecisions, rclasse, partage);
      if (choisies.empty()) continue;
      // Any chosen part would do here: the check above has made sure that those of a partially
      // resolved class lie in one partition.
      const uint32_t partition = PartitionDePartieNumero(choisies.front());
      if (partage) {
        // One slot per group; 0 marks a group with nothing to find, because it does not share this
        // class or already has its part.
        std::vector<uint32_t> profs(n, 0);
        for (int32_t i : GroupesPartageant(rclasse)) {
          int32_t partie = 0;
          const TGroupeDePrecision& groupe = FPrecisions->GroupeDePrecision(i);
          if (!groupe.SolutionPartage(rclasse, partie)) profs[i] = RessourceDeRelation(*base, groupe.FRProfPrimaire);
        }
        // Parts already taken are withheld from the search, so that another teacher is not given
        // the same one.
        EnsembleCardinal exclues;
        for (uint32_t partie : choisies) exclues.Add(partie);
        TSolutionPartitionPartage solution(n);
        // Without a solution the class stays partially resolved, and CreerNouvellesPartitions
        // takes it up again.
        if (!ChercherSolutionPartition(partition, profs, exclues, solution)) continue;
        for (int32_t i = 0; i < n; ++i)
          if (profs[i] != 0 && solution.ChoixParties[i] != 0 && solution.ChoixParties[i] != ChoixSansPartie)
            FPrecisions->GroupeDePrecision(i).DejaResolueEnPartitionPartage(
                rclasse, static_cast<int32_t>(solution.ChoixParties[i]));
      } else {
        // Only the first two parts in creation order are considered. With parts 12 and 13 and 12
        // already chosen, the other groups get 13; if the chosen part is neither of the two, the
        // class is left alone.
        const std::vector<uint32_t> parties = PartiesDePartitionParCreation(*base, partition);
        if (parties.size() < 2) continue;
        const uint32_t dejaChoisie = choisies.front();
        uint32_t autre = 0;
        if (dejaChoisie == parties[0]) autre = parties[1];
        if (dejaChoisie == parties[1]) autre = parties[0];
        if (autre == 0) continue;
        for (int32_t i : GroupesDedoublant(rclasse)) {
          int32_t partie = 0;
          TGroupeDePrecision& groupe = FPrecisions->GroupeDePrecision(i);
          // A group that already has its part keeps it.
          if (!groupe.SolutionDedoublement(rclasse, partie))
            groupe.DejaResolueEnPartitionDedoublement(rclasse, static_cast<int32_t>(autre));
        }
      }
    }
  }
}

// For each split class still unresolved, looks for a partition bearing the name that generated
// ones receive, and hands its first two parts to the groups. A class without such a partition, or
// whose partition has fewer than two parts, is left for creation.
void R::ReutiliserPartitionsDedoublement() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  TParametresRessources* ressources = base->FParametresRessources;
  const TypeNommagePartie nommage =
      ressources ? ressources->NommagePartiesGenerees() : TParametresRessources::NommagePartiesParDefaut();
  EnsembleCardinal nonResolues;
  FPrecisions->ChercherRClassesADedoublerNonResolues(nonResolues);
  for (uint32_t rclasse : nonResolues) {
    const uint32_t classe = RessourceDeRelation(*base, rclasse);
    const bool fillesGarcons =
        FPrecisions->GetPartitionImposeeDedoublement(rclasse, false) == PartitionImposeeFillesGarcons;
    // The name as a partition holds it (12 characters).
    const std::string nom =
        TypeChaineCourte12(fillesGarcons ? nommage.FPartitionGarconsFilles : nommage.FPartitionDedoublement);
    // The first partition of the class with the name is taken; 0 means none was found.
    uint32_t partition = 0;
    for (uint32_t candidate : base->FPartition->NumerosArticlesDeClasseNumero(classe))
      if (std::string(base->FPartition->Get(candidate).Nom) == nom) {
        partition = candidate;
        break;
      }
    if (partition == 0) continue;
    const std::vector<uint32_t> parties = PartiesDePartitionParCreation(*base, partition);
    if (parties.size() < 2) continue;
    uint32_t p1 = parties[0], p2 = parties[1];
    const std::vector<int32_t> groupes = GroupesDedoublant(rclasse);
    if (groupes.empty()) continue;
    // The measures decide the order of the parts in standard mode or when a single group splits
    // the class. Otherwise the creation order stands.
    if (FMode == M::rModeRepartitionStd || groupes.size() == 1) {
      // A rank beyond the last group yields teacher 0 and subject 0, which
      // MesurerPartieDedoublement does not count.
      const auto profEtMatiere = [&](size_t ARang, uint32_t& AProf, uint32_t& AMatiere) {
        AProf = AMatiere = 0;
        if (ARang >= groupes.size()) return;
        AProf = RessourceDeRelation(*base, FPrecisions->GroupeDePrecision(groupes[ARang]).FRProfPrimaire);
        AMatiere = FPrecisions->MatiereDuGroupe(groupes[ARang]);
      };
      uint32_t prof1, matiere1, prof2, matiere2;
      profEtMatiere(0, prof1, matiere1);
      profEtMatiere(1, prof2, matiere2);
      const uint32_t cours = FPrecisions->CoursARepartir();
      const TypeDomaine& semaines = FPrecisions->Domaine();
      // Both parts are measured with the teachers and subjects in the same order, so that their
      // S1, S2, T1 and T2 can be compared term by term.
      if (EchangerPartiesDedoublement(MesurerPartieDedoublement(p1, semaines, cours, prof1, matiere1, prof2, matiere2),
                                      MesurerPartieDedoublement(p2, semaines, cours, prof1, matiere1, prof2, matiere2)))
        std::swap(p1, p2);
    }
    // With parts 21 and 22 and three groups, the first gets 21 and the two others 22.
    for (size_t k = 0; k < groupes.size(); ++k)
      FPrecisions->GroupeDePrecision(groupes[k])
          .DejaResolueEnPartitionDedoublement(rclasse, static_cast<int32_t>(k == 0 ? p1 : p2));
  }
}

// For each shared class still unresolved, searches every candidate partition for a distribution of
// its parts among the teachers, and keeps the one with the highest signature.
void R::CompleterPartitionsExistantesPartage() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  const int32_t n = FPrecisions->NbGroupesDePrecisions();
  EnsembleCardinal nonResolues;
  FPrecisions->ChercherRClassesAPartagerNonResolues(nonResolues);
  for (uint32_t rclasse : nonResolues) {
    // Slots left at 0 belong to groups that do not share this class; they are skipped again when
    // the solution is applied.
    std::vector<uint32_t> profs(n, 0);
    for (int32_t i : GroupesPartageant(rclasse))
      profs[i] = RessourceDeRelation(*base, FPrecisions->GroupeDePrecision(i).FRProfPrimaire);
    // An imposed partition is the sole candidate; otherwise all the partitions of the class
    // compete.
    const uint32_t imposee = FPrecisions->GetPartitionImposeePartage(rclasse);
    const TCardinalDynArray candidates =
        imposee != 0 ? TCardinalDynArray{imposee}
                     : base->FPartition->NumerosArticlesDeClasseNumero(RessourceDeRelation(*base, rclasse));
    TSolutionPartitionPartage meilleure(n);
    // Starting at -1 lets a solution of signature 0 win when it is the only one.
    int32_t meilleureSignature = -1;
    for (uint32_t partition : candidates) {
      const auto* article = base->FPartition->GetArticle(partition);
      // This filter applies to an imposed partition too.
      if (!article || PartitionGeneree(article->FContenu.GenerationAutomatique)) continue;
      TSolutionPartitionPartage solution(n);
      if (!ChercherSolutionPartition(partition, profs, {}, solution)) continue;
      const int32_t signature = solution.GetSignature(n);
      // The strict comparison keeps the earliest candidate on a tie: signatures 3, 5, 5 retain the
      // second partition.
      if (signature > meilleureSignature) {
        meilleureSignature = signature;
        meilleure.Assign(solution);
      }
    }
    if (meilleureSignature < 0) continue;
    // A group for which the search chose no part gets no solution here, so the class may end up
    // partially resolved and be completed in CreerNouvellesPartitions.
    for (int32_t i = 0; i < n; ++i)
      if (profs[i] != 0 && meilleure.ChoixParties[i] != 0 && meilleure.ChoixParties[i] != ChoixSansPartie)
        FPrecisions->GroupeDePrecision(i).DejaResolueEnPartitionPartage(
            rclasse, static_cast<int32_t>(meilleure.ChoixParties[i]));
  }
}

// Creates partitions for the classes still without a solution, then completes the partially shared
// ones inside their existing partition.
void R::CreerNouvellesPartitions() {
  EnsembleCardinal aPartager, aDedoubler;
  FPrecisions->ChercherRClassesAPartagerNonResolues(aPartager);
  // No partition is created for a shared class whose partition is imposed: it stays unresolved if
  // that one could not serve.
  for (uint32_t rclasse : aPartager)
    if (FPrecisions->GetPartitionImposeePartage(rclasse) == 0) FPrecisions->CreerPartitionPartage(rclasse, FMode);
  FPrecisions->ChercherRClassesADedoublerNonResolues(aDedoubler);
  for (uint32_t rclasse : aDedoubler) FPrecisions->CreerPartitionDedoublement(rclasse);

  // A class partly shared through existing parts: the other groups complete the partition of the first.
  EnsembleCardinal partielles;
  // Queried after the creations above, so that the solutions they brought are taken into account.
  FPrecisions->ChercherRClassesAPartagerPartiellementResolues(partielles);
  for (uint32_t rclasse : partielles) {
    uint32_t partition = 0;
    // Stops at the first group holding an existing part. Negative solutions stand for generated
    // parts and cannot be looked up by number.
    for (int32_t i = 0; i < FPrecisions->NbGroupesDePrecisions() && partition == 0; ++i) {
      int32_t partie = 0;
      if (FPrecisions->GroupeDePrecision(i).SolutionPartage(rclasse, partie) && partie > 0)
        partition = PartitionDePartieNumero(static_cast<uint32_t>(partie));
    }
    // A class with no existing part among its solutions has no partition to complete.
    if (partition == 0) continue;
    for (int32_t i : GroupesPartageant(rclasse)) {
      int32_t partie = 0;
      TGroupeDePrecision& groupe = FPrecisions->GroupeDePrecision(i);
      // Groups that already have a solution are left as they are; each of the others is completed
      // with its own subject.
      if (!groupe.SolutionPartage(rclasse, partie))
        groupe.ResoudreEnCompletantPartitionExistante(rclasse, partition, FPrecisions->MatiereDuGroupe(i));
    }
  }
}

}  // namespace nv
