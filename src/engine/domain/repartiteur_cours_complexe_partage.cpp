// The sharing search of the splitter of complex courses (repartiteur_cours_complexe.h): the solutions of
// a sharing and their signature, the compatibility levels found per teacher, and the exploration of the
// choices group by group, best levels first, bounded by the trial counter.
#include <algorithm>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "engine/domain/internal/repartiteur_cours_complexe_outils.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/repartiteur_cours_complexe.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

using R = TRepartiteurCoursComplexe;

// A link is stored under one order of its two parts, so both orders are looked up.
bool repartition::PartiesLiees(TBaseXiZYV& ABase, uint32_t AA, uint32_t AB) {
  TXiRelationPartiesDeClasse& liens = *ABase.FRelationPartiesDeClasse;
  return liens.GetArticle(liens.NumeroArticleDeParties1Et2(AA, AB)) != nullptr ||
         liens.GetArticle(liens.NumeroArticleDeParties1Et2(AB, AA)) != nullptr;
}

// Filters the whole table of parts through its creation index. The order matters to the sharing
// search, which keeps the first created of two linked parts.
std::vector<uint32_t> repartition::PartiesDePartitionParCreation(TBaseXiZYV& ABase, uint32_t APartition) {
  std::vector<uint32_t> parties;
  TypeIter<TypePartieDeClasse> partie = ABase.FPartieDeClasse->FIndexCreation->FromStart();
  while (partie.Suivant())
    if (partie.FArticle->FContenu.NumeroPartition == APartition) parties.push_back(partie.Numero());
  return parties;
}

using namespace repartition;

// --- Solutions of a sharing ---

int32_t R::PoidsCompatibilite(TypeCompatibilitePartieProf ANiveau) {
  switch (ANiveau) {
    // Nine parts of one level weigh less than a single part of the level above: 9 x 100 is below
    // 1000.
    case rCompatibleMatiereExclusiveVoyantProf: return 1000;
    case rCompatibleMatiereExclusive: return 100;
    case rCompatibleVoyantProfMemeMatiere: return 10;
    case rCompatibleNomDeMatiere: return 1;
    case rIncompatibleVoyantAutreMatiere: return -1;
  }
  return 0;
}

// The trial counter is left alone, so ChercherSolutionPartition can set it before copying the
// solution found.
void R::TSolutionPartitionPartage::Assign(const TSolutionPartitionPartage& ASource) {
  NbGroupesResolus = ASource.NbGroupesResolus;
  ChoixParties = ASource.ChoixParties;
  CompatibilitesParties = ASource.CompatibilitesParties;
}

int32_t R::TSolutionPartitionPartage::NbProfsAffectes() const {
  int32_t nombre = 0;
  const int32_t resolus = std::min<int32_t>(NbGroupesResolus, static_cast<int32_t>(ChoixParties.size()));
  for (int32_t i = 0; i < resolus; ++i)
    if (ChoixParties[i] != 0) ++nombre;
  return nombre;
}

// Looks at the whole array, decided or not; true when no part is reused.
bool R::TSolutionPartitionPartage::ToutesPartiesReutiliseesOntCompatibiliteMax() const {
  for (size_t i = 0; i < ChoixParties.size(); ++i)
    if (ChoixParties[i] != 0 && ChoixParties[i] != ChoixSansPartie &&
        CompatibilitesParties[i] != rCompatibleMatiereExclusiveVoyantProf)
      return false;
  return true;
}

int32_t R::TSolutionPartitionPartage::GetSignature(int32_t ANbGroupes) const {
  // Undecided groups count as needing a new part. With a limit of 2, the choices 11, 0, 0 need two
  // new parts: the signature is 1000 if part 11 is of level 0, and -1 otherwise.
  const int32_t nouvelles = ANbGroupes - NbProfsAffectes();
  if (nouvelles > OptionsCoursComplexesCourantes.LimiteNbPartiesCompletantPartition) return -1;
  if (nouvelles > 0 && !ToutesPartiesReutiliseesOntCompatibiliteMax()) return -1;
  int32_t signature = 0;
  for (size_t i = 0; i < ChoixParties.size(); ++i)
    if (ChoixParties[i] != 0 && ChoixParties[i] != ChoixSansPartie)
      signature += PoidsCompatibilite(CompatibilitesParties[i]);
  return signature;
}

// --- Compatibilities ---

void R::ViderCompatibilites() {
  for (auto& niveau : FCompatibilites) niveau.clear();
}

// The binary search keeps the list sorted and free of duplicates. Other levels are not looked at:
// giving a part one level per teacher is up to the caller.
void R::AjouterCompatibilite(uint32_t AProf, uint32_t APartie, TypeCompatibilitePartieProf ANiveau) {
  std::vector<uint32_t>& parties = FCompatibilites[ANiveau][AProf];
  const auto it = std::lower_bound(parties.begin(), parties.end(), APartie);
  if (it == parties.end() || *it != APartie) parties.insert(it, APartie);
}

// An entry is created together with its first part, so finding the teacher means that the level
// has at least one part.
R::TypeCompatibilitePartieProf R::MeilleurNiveau(uint32_t AProf) const {
  if (AProf != 0)
    for (int32_t niveau = 0; niveau < NombreNiveauxCompatibilite; ++niveau)
      if (FCompatibilites[niveau].count(AProf) != 0) return static_cast<TypeCompatibilitePartieProf>(niveau);
  return rIncompatibleVoyantAutreMatiere;
}

// --- The sharing search ---

namespace {

// Needs a range that is not empty. The pivot is held by value, as the swaps move the position it
// came from.
void TriRapide(std::vector<int32_t>& APositions, std::span<const int32_t> ACles, int32_t ABas, int32_t AHaut) {
  int32_t i = ABas, j = AHaut;
  const int32_t pivot = ACles[APositions[(ABas + AHaut) / 2]];
  do {
    while (ACles[APositions[i]] < pivot) ++i;
    while (ACles[APositions[j]] > pivot) --j;
    // Equal keys are swapped too: the keys 2, 2 give the positions 1, 0. Replacing this with a
    // stable sort would change the order in which groups are explored.
    if (i <= j) {
      std::swap(APositions[i], APositions[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (ABas < j) TriRapide(APositions, ACles, ABas, j);
  if (i < AHaut) TriRapide(APositions, ACles, i, AHaut);
}

// ChoixSansPartie counts as a choice, so a group without a teacher does not stop a solution from
// being full.
int32_t NombreChoixNonNuls(const R::TSolutionPartitionPartage& ASolution) {
  return static_cast<int32_t>(std::count_if(ASolution.ChoixParties.begin(), ASolution.ChoixParties.end(),
                                            [](uint32_t AChoix) { return AChoix != 0; }));
}

}  // namespace

std::vector<int32_t> R::OrdonnerPositions(std::span<const int32_t> ACles) {
  std::vector<int32_t> positions(ACles.size());
  for (size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int32_t>(i);
  if (positions.size() > 1) TriRapide(positions, ACles, 0, static_cast<int32_t>(positions.size()) - 1);
  return positions;
}

struct R::TExploration {
  // The group decided at each depth.
  std::vector<int32_t> Ordre;
  // A view of the caller's array, which must outlive the search.
  std::span<const uint32_t> Profs;
  std::set<uint32_t> Candidates;
  // Parts held by the groups already decided on the current path.
  std::set<uint32_t> Prises;
  TSolutionPartitionPartage Courante;
  // Raised at every depth that receives a complete assignment, so one assignment can count several
  // times.
  int32_t Compteur = 0;
  bool Arret = false;
};

// Tries each choice for the group at this depth and lets the recursion decide the rest. For
// teachers A with part 11 and B with 11 and 12, A takes 11, B is left 12, and the search ends
// there. If B had only 11, the result would be 11 for A and a new part for B.
bool R::Explorer(TExploration& AExploration, int32_t AProfondeur, TSolutionPartitionPartage& ARetenue) {
  TSolutionPartitionPartage& courante = AExploration.Courante;
  const int32_t n = static_cast<int32_t>(AExploration.Ordre.size());
  if (AProfondeur == n) {
    ARetenue.Assign(courante);
    return true;
  }
  const int32_t groupe = AExploration.Ordre[AProfondeur];
  const uint32_t prof = AExploration.Profs[groupe];
  courante.NbGroupesResolus = AProfondeur + 1;
  if (prof == 0) {
    courante.ChoixParties[groupe] = ChoixSansPartie;
    courante.CompatibilitesParties[groupe] = rIncompatibleVoyantAutreMatiere;
    return Explorer(AExploration, AProfondeur + 1, ARetenue);
  }
  // The free candidate parts listed under the teacher, level by level, each once; then a new part.
  std::vector<std::pair<uint32_t, TypeCompatibilitePartieProf>> choix;
  std::set<uint32_t> offertes;
  // The last level is not offered: a part the teacher meets in another subject is never chosen
  // here.
  for (int32_t niveau = 0; niveau < rIncompatibleVoyantAutreMatiere; ++niveau) {
    const auto it = FCompatibilites[niveau].find(prof);
    if (it == FCompatibilites[niveau].end()) continue;
    for (uint32_t partie : it->second)
      if (AExploration.Candidates.count(partie) != 0 && AExploration.Prises.count(partie) == 0 &&
          offertes.insert(partie).second)
        choix.emplace_back(partie, static_cast<TypeCompatibilitePartieProf>(niveau));
  }
  // The new part comes last and is always available, so a branch fails only when the search is
  // stopped.
  choix.emplace_back(0, rIncompatibleVoyantAutreMatiere);

  TSolutionPartitionPartage meilleure(n);
  bool aRetenu = false;
  for (const auto& [partie, niveau] : choix) {
    courante.ChoixParties[groupe] = partie;
    courante.CompatibilitesParties[groupe] = niveau;
    // Set again on each turn, because the deeper calls have raised it.
    courante.NbGroupesResolus = AProfondeur + 1;
    if (partie != 0) AExploration.Prises.insert(partie);
    TSolutionPartitionPartage recue(n);
    const bool complete = Explorer(AExploration, AProfondeur + 1, recue);
    // Released before the stop test, so the set matches the path on every exit.
    if (partie != 0) AExploration.Prises.erase(partie);
    if (AExploration.Arret) return false;
    if (complete) {
      ++AExploration.Compteur;
      // No group needs a new part, so nothing can beat this on count. It is tested before the
      // limit and is therefore accepted even when the counter has just passed it.
      if (NombreChoixNonNuls(recue) == n) {
        ARetenue.Assign(recue);
        return true;
      }
      // Strictly more: among equals the first found stays, which is the one using the better
      // levels.
      if (!aRetenu || NombreChoixNonNuls(recue) > NombreChoixNonNuls(meilleure)) {
        meilleure.Assign(recue);
        aRetenu = true;
      }
    }
    if (AExploration.Compteur > LimiteEssaisPartage) {
      AExploration.Arret = true;
      return false;
    }
  }
  if (aRetenu) ARetenue.Assign(meilleure);
  return aRetenu;
}

// Expects the compatibility levels to be filled beforehand. It prepares the candidate parts and
// the group order, then runs Explorer from depth 0. The option's limit on new parts is not applied
// here but in GetSignature.
bool R::ChercherSolutionPartition(uint32_t APartition, std::span<const uint32_t> AProfsParGroupe,
                                  const EnsembleCardinal& APartiesExclues, TSolutionPartitionPartage& ASolution) {
  const int32_t n = static_cast<int32_t>(AProfsParGroupe.size());
  ASolution = TSolutionPartitionPartage(n);
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || n == 0) return false;
  TExploration exploration;
  exploration.Profs = AProfsParGroupe;
  exploration.Courante = TSolutionPartitionPartage(n);
  // The parts of the partition in creation order, a part linked to one already taken left out.
  std::vector<uint32_t> prises;
  for (uint32_t numero : PartiesDePartitionParCreation(*base, APartition)) {
    if (std::any_of(prises.begin(), prises.end(), [&](uint32_t APrise) { return PartiesLiees(*base, APrise, numero); }))
      continue;
    prises.push_back(numero);
  }
  // Exclusions come after the link filter, so an excluded part still rules out the parts linked to
  // it.
  for (uint32_t numero : prises)
    if (!APartiesExclues.Contains(numero)) exploration.Candidates.insert(numero);

  std::vector<int32_t> niveaux(n);
  for (int32_t g = 0; g < n; ++g) niveaux[g] = MeilleurNiveau(AProfsParGroupe[g]);
  if (FOptions.Contient(TypeOptionRepartition::rIgnorerCousins)) {
    exploration.Ordre.resize(n);
    for (int32_t g = 0; g < n; ++g) exploration.Ordre[g] = g;
  } else {
    // Groups whose teacher has the best level choose first; those without a teacher have the last
    // level.
    exploration.Ordre = OrdonnerPositions(niveaux);
  }

  TSolutionPartitionPartage trouvee(n);
  const bool complete = Explorer(exploration, 0, trouvee);
  ASolution.CompteurEssais = exploration.Compteur;
  // A search stopped by the limit gives nothing, even if some complete assignment had been met.
  if (exploration.Arret || !complete) return false;
  ASolution.Assign(trouvee);
  ASolution.NbGroupesResolus = n;
  // An assignment made only of new parts is refused, as it would reuse nothing of the partition.
  return ASolution.NbProfsAffectes() > 0;
}

}  // namespace nv
