// The solutions of a complex course's precisions (precisions_cours_complexe.h): the parts generated for
// a class a group shares or splits, or completing an existing partition, the reuse of an existing group
// named like the precised one, the classes still unresolved, the imposed cuts, and the part names from
// the naming block of the resources parameters.
#include <set>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "engine/domain/internal/precisions_cours_complexe_outils.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "engine/domain/relation_cours_ressource.h"
#include "model/params/parametres_ressources.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"

namespace nv {

using namespace precisions;

namespace {

using G = TypeGenreRessource;

// Without resources parameters the callers work with a default-built naming block, so they need no
// null test of their own.
TypeNommagePartie Nommage(TBaseXiZYV& ABase) {
  TParametresRessources* ressources = ABase.FParametresRessources;
  return ressources ? ressources->NommagePartiesGenerees() : TypeNommagePartie();
}

// Case-insensitive set of texts.
struct TOrdreSansCasse {
  // Two texts that differ only in case count as one element. CreerPartitionPartage relies on this
  // when it compares the size of such a set with the number of groups.
  bool operator()(const std::string& A, const std::string& B) const {
    return MinusculesLocale(A) < MinusculesLocale(B);
  }
};
using EnsembleSansCasse = std::set<std::string, TOrdreSansCasse>;

}  // namespace

uint32_t TGroupeDePrecision::MatiereCaracteristique(TypeModeRepartitionCours APourMode) const {
  using M = TypeModeRepartitionCours;
  if (APourMode == M::rModeRepartitionQuinzaines || APourMode == M::rModeRepartitionAlternance ||
      APourMode == M::rModeRepartitionAlternanceQuinzaines)
    return 0;
  const TPrecisionsCoursComplexe& meres = *FPrecisionsMeres;
  // The group does not know its own index, so it finds itself by address among the groups of its
  // owner. A group that is not found there gets 0.
  int32_t moi = -1;
  for (int32_t i = 0; i < meres.NbGroupesDePrecisions(); ++i)
    if (&meres.GroupeDePrecision(i) == this) moi = i;
  if (moi < 0) return 0;
  const uint32_t matiere = meres.MatiereDuGroupe(moi);
  // One other group with the same subject is enough to give 0. With subjects 12, 15 and 12, the
  // second group gets 15 and the two others get 0.
  for (int32_t i = 0; i < meres.NbGroupesDePrecisions(); ++i)
    if (i != moi && meres.MatiereDuGroupe(i) == matiere) return 0;
  return matiere;
}

// The partition name is read from the partitions to create under this relation, so
// DefinirPartitionAGenerer has to run first for the name to reach the part's prefix.
void TGroupeDePrecision::ResoudreEnNouvellePartition(uint32_t ARClasse, uint32_t AMatiereLiee, bool AUtiliserLibelle) {
  TypePartieGeneree partie;
  partie.ClasseMere = ClasseDeRelation(ARClasse);
  partie.MatiereLiee = AMatiereLiee;
  partie.PrefixePartie = TUtilPrecisions::GenererPrefixePartie(
      partie.ClasseMere, AMatiereLiee, AUtiliserLibelle, FPrecisionsMeres->PartitionsAGenerer().GetValeur(ARClasse));
  FPartiesGenerees.push_back(partie);
  // The size is taken after the part is appended, which makes it the position plus one, and its
  // negation the complement of the position. The first part (position 0) gives -1 and the third
  // (position 2) gives -3. A solution can thus never be 0, and its sign tells a part to create
  // from an existing part number.
  const int32_t complement = -static_cast<int32_t>(FPartiesGenerees.size());
  if (EstCodeDedoublement(AMatiereLiee))
    DejaResolueEnPartitionDedoublement(ARClasse, complement);
  else
    DejaResolueEnPartitionPartage(ARClasse, complement);
}

void TGroupeDePrecision::ResoudreEnCompletantPartitionExistante(uint32_t ARClasseAPartager, uint32_t APartition,
                                                                uint32_t AMatiereLiee) {
  TypePartieGeneree partie;
  partie.ClasseMere = ClasseDeRelation(ARClasseAPartager);
  // A partition number other than 0 marks the part as completing that partition, instead of
  // belonging to the one to be created for the class.
  partie.Partition = APartition;
  partie.MatiereLiee = AMatiereLiee;
  // No partition name is passed, so a part without a subject gets no subject piece in its prefix.
  partie.PrefixePartie = TUtilPrecisions::GenererPrefixePartie(partie.ClasseMere, AMatiereLiee, false, std::string());
  FPartiesGenerees.push_back(partie);
  DejaResolueEnPartitionPartage(ARClasseAPartager, -static_cast<int32_t>(FPartiesGenerees.size()));
}

// Compares the existing group's classes and parts with the group's three lists in both directions:
// nothing in the existing group may be foreign to the lists, and each relation in the lists must
// find its counterpart there. The number to reuse is cleared first and set on the last line, so an
// early return leaves it at 0.
void TGroupeDePrecision::AnalyserCompatibiliteGroupePrecise() {
  FGroupeReutilise = 0;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || FNomGroupePrecise.empty()) return;
  const uint32_t groupe = base->FGroupe->NumeroArticleDeNom(TypeChaineCourte16(FNomGroupePrecise));
  if (groupe == 0) return;
  EnsembleCardinal classes, parties;
  // Sorts the components of the existing group: a class goes to the first set, and a component of
  // another kind is taken as a class part.
  ParcoursComposantesDeGroupe(*base, groupe, [&](TypeRessourceParcourue& ARessource) {
    (ARessource.Genre == G::Classe ? classes : parties).Add(ARessource.Numero);
    return false;
  });
  // The classes and parts of the group's relations.
  EnsembleCardinal classesExclusives, partiesExclusives;
  for (uint32_t r : FRRessourcesExclusives) {
    TypeGenreRessource genre;
    uint32_t numero;
    if (!RessourceDeRelation(r, genre, numero)) continue;
    if (genre == G::Classe) classesExclusives.Add(numero);
    if (genre == G::PartieDivision) partiesExclusives.Add(numero);
  }
  EnsembleCardinal classesPartagees, classesDedoublees;
  for (uint32_t r : FRClassesAPartager) classesPartagees.Add(ClasseDeRelation(r));
  for (uint32_t r : FRClassesADedoubler) classesDedoublees.Add(ClasseDeRelation(r));
  // A whole class in the existing group is acceptable only as an exclusive resource, because a
  // shared or split class gives the group just a part of its pupils.
  for (uint32_t c : classes)
    if (!classesExclusives.Contains(c)) return;
  // A part that is not exclusive must come from a class the group shares or splits, and the kind
  // of its partition decides which. Parts of a partition generated for halves or for girls and
  // boys need a split class, the others a shared one. A partition that cannot be read counts as an
  // ordinary one.
  for (uint32_t p : parties) {
    if (partiesExclusives.Contains(p)) continue;
    TypePartieDeClasse partie;
    if (!base->FPartieDeClasse->TryGet(p, partie)) return;
    TypePartition partition;
    const bool generee = base->FPartition->TryGet(partie.NumeroPartition, partition) &&
                         (partition.GenerationAutomatique == TypeGenreGenerationAutomatiquePartie::GAPDedoublement ||
                          partition.GenerationAutomatique == TypeGenreGenerationAutomatiquePartie::GAPFillesGarcons);
    if (!(generee ? classesDedoublees : classesPartagees).Contains(partie.NumeroClasse)) return;
  }
  // The opposite direction: a class or part exclusive to this group but absent from the existing
  // group means that the pupils differ.
  for (uint32_t c : classesExclusives)
    if (!classes.Contains(c)) return;
  for (uint32_t p : partiesExclusives)
    if (!parties.Contains(p)) return;
  // Each class to share or to split: exactly one part of the group belongs to it.
  const auto partieUnique = [&](uint32_t AClasse, uint32_t& APartie) {
    // Two parts of one class in the existing group refuse it just as none does, since a solution
    // holds a single part for each class.
    uint32_t trouvees = 0;
    for (uint32_t p : parties) {
      TypePartieDeClasse partie;
      if (base->FPartieDeClasse->TryGet(p, partie) && partie.NumeroClasse == AClasse) {
        APartie = p;
        ++trouvees;
      }
    }
    return trouvees == 1;
  };
  for (uint32_t r : FRClassesAPartager) {
    uint32_t partie = 0;
    if (!partieUnique(ClasseDeRelation(r), partie)) return;
    // The real part number is stored, which is positive, unlike the negative complements recorded
    // for parts still to be created.
    DejaResolueEnPartitionPartage(r, static_cast<int32_t>(partie));
  }
  for (uint32_t r : FRClassesADedoubler) {
    uint32_t partie = 0;
    if (!partieUnique(ClasseDeRelation(r), partie)) return;
    DejaResolueEnPartitionDedoublement(r, static_cast<int32_t>(partie));
  }
  FGroupeReutilise = groupe;
}

// A class counts as unresolved here when no group has a solution for it. If groups 0 and 1 share a
// class and just group 0 has its part, the class is left out here and found by
// ChercherRClassesAPartagerPartiellementResolues. ACible is not emptied first, and classes it
// already held are removed too if they have a solution.
void TPrecisionsCoursComplexe::ChercherRClassesAPartagerNonResolues(EnsembleCardinal& ACible) const {
  for (const auto& g : FGroupesDePrecisions) ACible.Union(g->FRClassesAPartager);
  for (const auto& g : FGroupesDePrecisions)
    for (int32_t i = 0; i < g->SolutionsPartage().NombreCouples(); ++i)
      ACible.Remove(g->SolutionsPartage().NiemeCle(i));
}

void TPrecisionsCoursComplexe::ChercherRClassesAPartagerPartiellementResolues(EnsembleCardinal& ACible) const {
  for (const auto& g : FGroupesDePrecisions)
    for (int32_t i = 0; i < g->SolutionsPartage().NombreCouples(); ++i) {
      const uint32_t r = g->SolutionsPartage().NiemeCle(i);
      // Looks for a group that shares the same class but has no solution for it. The classes found
      // are added to what ACible already holds.
      for (const auto& autre : FGroupesDePrecisions)
        if (autre->FRClassesAPartager.Contains(r) && !autre->SolutionsPartage().CleEstPresente(r)) ACible.Add(r);
    }
}

// The same rule as for shared classes, applied to the splitting solutions: one solved group is
// enough to take the class out.
void TPrecisionsCoursComplexe::ChercherRClassesADedoublerNonResolues(EnsembleCardinal& ACible) const {
  for (const auto& g : FGroupesDePrecisions) ACible.Union(g->FRClassesADedoubler);
  for (const auto& g : FGroupesDePrecisions)
    for (int32_t i = 0; i < g->SolutionsDedoublement().NombreCouples(); ++i)
      ACible.Remove(g->SolutionsDedoublement().NiemeCle(i));
}

void TPrecisionsCoursComplexe::ChercherRClassesADedoublerPartiellementResolues(EnsembleCardinal& ACible) const {
  for (const auto& g : FGroupesDePrecisions)
    for (int32_t i = 0; i < g->SolutionsDedoublement().NombreCouples(); ++i) {
      // Starting from a solved class ensures that at least one group has its half. The inner loop
      // then adds the class if another group splitting it still lacks one.
      const uint32_t r = g->SolutionsDedoublement().NiemeCle(i);
      for (const auto& autre : FGroupesDePrecisions)
        if (autre->FRClassesADedoubler.Contains(r) && !autre->SolutionsDedoublement().CleEstPresente(r)) ACible.Add(r);
    }
}

// The names go together with the solutions because the generated parts took their prefixes from
// them. The groups' lists and the imposed partitions are kept, so a new search starts from the
// same statements.
void TPrecisionsCoursComplexe::ResetSolution() {
  FPartitionsAGenerer->Vider();
  for (const auto& g : FGroupesDePrecisions) g->ViderSolution();
}

// Names the partition to create for a shared class, then gives each sharing group its own part,
// choosing the prefix source that best tells the parts apart.
void TPrecisionsCoursComplexe::CreerPartitionPartage(uint32_t ARClasse, TypeModeRepartitionCours AMode) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  std::vector<int32_t> partageurs;
  for (int32_t i = 0; i < NbGroupesDePrecisions(); ++i)
    if (GroupeDePrecision(i).FRClassesAPartager.Contains(ARClasse)) partageurs.push_back(i);
  const size_t g = partageurs.size();
  EnsembleSansCasse codes;
  // With ALibelleSiVide true, a subject without a code is represented by the start of its label.
  for (int32_t i : partageurs) codes.insert(TUtilPrecisions::CodeDeMatiere(MatiereDuGroupe(i), true));
  std::string nom;
  // One common code names the partition after that subject. Groups with codes ANG and ang count as
  // one, whereas ANG and ESP make two and the name comes from the course's subject, then from the
  // arbitrary name if that is empty.
  if (codes.size() == 1 && !codes.begin()->empty())
    nom = *codes.begin();
  else
    nom = TUtilPrecisions::CodeDeMatiere(MatiereDuCours(*base, FCoursARepartir), true);
  if (nom.empty()) nom = Nommage(*base).FPartitionArbitraire;
  // Must come before the parts are created, since ResoudreEnNouvellePartition reads this name.
  DefinirPartitionAGenerer(ARClasse, nom);
  using M = TypeModeRepartitionCours;
  if (AMode == M::rModeRepartitionQuinzaines || AMode == M::rModeRepartitionAlternance ||
      AMode == M::rModeRepartitionAlternanceQuinzaines) {
    // In these modes the parts are not tied to a subject, in line with MatiereCaracteristique.
    // Passing 0 makes the prefix use the partition name where it would have used a subject code.
    for (int32_t i : partageurs) GroupeDePrecision(i).ResoudreEnNouvellePartition(ARClasse, 0, false);
    return;
  }
  // Codes are enough when each group has a different one, or when a standard prefix is appended to
  // the names anyway.
  if (codes.size() == g || !Nommage(*base).FPrefixeStd.empty()) {
    for (int32_t i : partageurs) GroupeDePrecision(i).ResoudreEnNouvellePartition(ARClasse, MatiereDuGroupe(i), false);
    return;
  }
  // Here some codes coincide, so label starts are tried, and used only if they differ for all the
  // groups. Two groups coded LCA with labels Latin and Grec give two starts and use them. Labels
  // ANGLAIS LV1 and ANGLAIS LV2 both start with ANGLAI, so the codes are used after all.
  EnsembleSansCasse debuts;
  for (int32_t i : partageurs) debuts.insert(TUtilPrecisions::DebutLibelleDeMatiere(MatiereDuGroupe(i)));
  for (int32_t i : partageurs)
    GroupeDePrecision(i).ResoudreEnNouvellePartition(ARClasse, MatiereDuGroupe(i), debuts.size() == g);
}

void TPrecisionsCoursComplexe::CreerPartitionDedoublement(uint32_t ARClasse) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  // With false, a class without an imposed cut answers halves, so girls and boys apply only when
  // explicitly imposed.
  const bool fillesGarcons = GetPartitionImposeeDedoublement(ARClasse, false) == PartitionImposeeFillesGarcons;
  const TypeNommagePartie nommage = Nommage(*base);
  DefinirPartitionAGenerer(ARClasse, fillesGarcons ? nommage.FPartitionGarconsFilles : nommage.FPartitionDedoublement);
  const uint32_t premier = fillesGarcons ? MatiereLieeFilles : MatiereLieePremiereMoitie;
  const uint32_t second = fillesGarcons ? MatiereLieeGarcons : MatiereLieeSecondeMoitie;
  bool dejaUn = false;
  for (const auto& g : FGroupesDePrecisions)
    if (g->FRClassesADedoubler.Contains(ARClasse)) {
      // The group order decides who gets which side. If groups 0 and 2 split the class into
      // halves, group 0 gets code -1 and group 2 gets -2; for girls and boys the codes are -3 and
      // -4.
      g->ResoudreEnNouvellePartition(ARClasse, dejaUn ? second : premier, false);
      dejaUn = true;
    }
}

void TPrecisionsCoursComplexe::DefinirPartitionAGenerer(uint32_t ARClasse, const std::string& ANom) {
  FPartitionsAGenerer->SetValeur(ARClasse, ANom);
}

uint32_t TPrecisionsCoursComplexe::GetPartitionImposeePartage(uint32_t ARClasse) const {
  const uint32_t valeur = FPartitionsImposees->GetValeur(ClasseDeRelation(ARClasse));
  // The association holds both partition numbers and cut codes, so the codes are filtered out
  // here: 37 comes back as 37, but -2 comes back as 0.
  return valeur == PartitionImposeeMoities || valeur == PartitionImposeeFillesGarcons ? 0 : valeur;
}

uint32_t TPrecisionsCoursComplexe::GetPartitionImposeeDedoublement(uint32_t ARClasse, bool A0PourAbsence) const {
  const uint32_t valeur = FPartitionsImposees->GetValeur(ClasseDeRelation(ARClasse));
  if (valeur == PartitionImposeeMoities || valeur == PartitionImposeeFillesGarcons) return valeur;
  // An imposed partition number is no cut, so it counts as absence: with 37 stored, the answer is
  // 0 or -1 depending on A0PourAbsence.
  return A0PourAbsence ? 0 : PartitionImposeeMoities;
}

void TPrecisionsCoursComplexe::SetPartitionImposeeDeClasse(uint32_t AClasse, uint32_t APartition) {
  FPartitionsImposees->SetValeur(AClasse, APartition);
}

// --- TUtilPrecisions ---

std::string TUtilPrecisions::DebutLibelleDeMatiere(uint32_t AMatiere) {
  TBaseXiZYV* base = BaseZyvCourante();
  TypeMatiere matiere;
  if (!base || AMatiere == 0 || !base->FMatiere->TryGet(AMatiere, matiere)) return std::string();
  // The short string keeps the first six characters, so HISTOIRE gives HISTOI.
  return TChaineCourte<6>(matiere.Libelle).VersChaine();
}

std::string TUtilPrecisions::CodeDeMatiere(uint32_t AMatiere, bool ALibelleSiVide) {
  TBaseXiZYV* base = BaseZyvCourante();
  TypeMatiere matiere;
  if (!base || AMatiere == 0 || !base->FMatiere->TryGet(AMatiere, matiere)) return std::string();
  if (matiere.Code.empty() && ALibelleSiVide) return DebutLibelleDeMatiere(AMatiere);
  return matiere.Code;
}

// Builds the prefix in a fixed order: class name, then subject piece, then standard prefix. With
// both prefix options on, class 3A, code ANG and standard prefix G give 3AANGG. A split part has
// its own class option and ends with the split suffix instead.
std::string TUtilPrecisions::GenererPrefixePartie(uint32_t AClasse, uint32_t AMatiere, bool AUtiliserLibelle,
                                                  const std::string& ANomPartitionDepuisMatiere) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return std::string();
  const TypeNommagePartie nommage = Nommage(*base);
  const bool dedoublement = EstCodeDedoublement(AMatiere);
  std::string prefixe;
  if (dedoublement ? nommage.FPrefixerPartiesDblAvecClasse : nommage.FPrefixerAvecClasse)
    if (auto* visu = base->FRequetesVisuRessource) prefixe = visu->StrNomClasse(AClasse);
  // Returning here keeps the negative split codes from being looked up as subject numbers below.
  if (dedoublement) return prefixe + nommage.FSuffixePartiesDbl;
  // The code is asked for without the label fallback, so a subject with an empty code adds nothing
  // unless AUtiliserLibelle is set.
  if (nommage.FPrefixerAvecMatiere)
    prefixe += AMatiere != 0 ? (AUtiliserLibelle ? DebutLibelleDeMatiere(AMatiere) : CodeDeMatiere(AMatiere, false))
                             : ANomPartitionDepuisMatiere;
  return prefixe + nommage.FPrefixeStd;
}

}  // namespace nv
