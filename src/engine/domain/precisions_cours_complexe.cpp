// The precisions of a complex course (precisions_cours_complexe.h): the precision groups of the primary
// teachers and the fantoms, the default patterns and the analysis before splitting. The precising
// operations are in precisions_cours_complexe_operations.cpp, the parts generated for a share or a split
// and the imposed cuts in precisions_cours_complexe_solutions.cpp, the stored rows in
// precisions_cours_complexe_stockage.cpp.
#include "engine/domain/precisions_cours_complexe.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/domain/atteinte_par_groupe.h"
#include "engine/domain/internal/precisions_cours_complexe_outils.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/predicats_cours_ressource.h"
#include "engine/domain/relation_cours_ressource.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

// Gives 0 both for a missing course and for a course without a subject, so callers treat the two
// alike.
uint32_t precisions::MatiereDuCours(TBaseXiZYV& ABase, uint32_t ACours) {
  TypeCours cours;
  return ABase.FCours->TryGet(ACours, cours) ? cours.NumeroMatiere : 0;
}

using namespace precisions;

namespace {

using G = TypeGenreRessource;
using R = TypeRepartissabilite;

// Part indices are signed but the associations store unsigned values. The round trip keeps
// negatives: -1 is stored as 4294967295 and comes back as -1.
int32_t Signe(uint32_t AValeur) { return static_cast<int32_t>(AValeur); }

// Number 0 means no relation and is refused before the table is read. AContenu is meaningful only
// when the result is true.
bool RelationLue(TBaseXiZYV& ABase, uint32_t ARelation, TypeRelationCoursRessource& AContenu) {
  return ARelation != 0 && ABase.FRelationCoursRessource->TryGet(ARelation, AContenu);
}

// A subject is set when it is neither 0 nor the subjects table's empty article.
bool MatiereDefinie(TBaseXiZYV& ABase, uint32_t AMatiere) {
  return AMatiere != 0 && AMatiere != ABase.FMatiere->NumeroArticleVide();
}

// The course's relations meeting the domain, by genre, in the relation table's course order.
TypeNumerosParGenre RelationsParGenre(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeNumerosParGenre relations;
  // Must be declared before the courses table moves: its destructor puts both tables back on their
  // articles, also when an exception passes. A missing course gives empty lists.
  TSauvegardeCourants sauvegarde({ABase.FCours, ABase.FRelationCoursRessource});
  if (ABase.FCours->AccederParNumero(ACours)) RelationsDuCoursCourantParGenre(false, false, ADomaine, relations);
  return relations;
}

bool ContientUnDe(const EnsembleCardinal& A, const EnsembleCardinal& B) {
  for (uint32_t r : A)
    if (B.Contains(r)) return true;
  return false;
}

}  // namespace

// --- TGroupeDePrecision ---

TGroupeDePrecision::TGroupeDePrecision(TPrecisionsCoursComplexe* APrecisionsMeres)
    : FPrecisionsMeres(APrecisionsMeres),
      FSolutionPartage(Creer<TAssociationCardinalCardinal>(0u, false)),
      FSolutionDedoublement(Creer<TAssociationCardinalCardinal>(0u, false)) {}

// Empties the sets and the solution but keeps FRProfPrimaire and FNomGroupePrecise, so a group
// remains tied to its teacher when the default precisions are assigned again.
void TGroupeDePrecision::Vider() {
  FRRessourcesExclusives.Clear();
  FRClassesAPartager.Clear();
  FRClassesADedoubler.Clear();
  ViderSolution();
}

// Forgets only what was generated or chosen for a solution; the three sets of relations to share,
// split or keep exclusive stay, so another solution can be sought from the same precisions.
void TGroupeDePrecision::ViderSolution() {
  FNomGroupeGenere.clear();
  FGroupeReutilise = 0;
  FPartiesGenerees.clear();
  FSolutionPartage->Vider();
  FSolutionDedoublement->Vider();
}

// The class is not checked against FRClassesAPartager. Callers must pass one of its members,
// because EstResolu compares only the numbers of entries.
void TGroupeDePrecision::DejaResolueEnPartitionPartage(uint32_t ARClasseAPartager, int32_t APartieChoisie) {
  FSolutionPartage->SetValeur(ARClasseAPartager, static_cast<uint32_t>(APartieChoisie));
}

void TGroupeDePrecision::DejaResolueEnPartitionDedoublement(uint32_t ARClasseADedoubler, int32_t APartieChoisie) {
  FSolutionDedoublement->SetValeur(ARClasseADedoubler, static_cast<uint32_t>(APartieChoisie));
}

// Tests the presence of the key rather than its value, so a class solved with part 0 still counts
// as solved. APartie is left untouched when the result is false.
bool TGroupeDePrecision::SolutionPartage(uint32_t ARClasse, int32_t& APartie) const {
  if (!FSolutionPartage->CleEstPresente(ARClasse)) return false;
  APartie = Signe(FSolutionPartage->GetValeur(ARClasse));
  return true;
}

bool TGroupeDePrecision::SolutionDedoublement(uint32_t ARClasse, int32_t& APartie) const {
  if (!FSolutionDedoublement->CleEstPresente(ARClasse)) return false;
  APartie = Signe(FSolutionDedoublement->GetValeur(ARClasse));
  return true;
}

// Compares counts, not keys: with two classes to share and one recorded part, 1 differs from 2 and
// the group is unresolved. A group with nothing to share or split is resolved at once.
bool TGroupeDePrecision::EstResolu() const {
  return FSolutionPartage->NombreCouples() == FRClassesAPartager.Count() &&
         FSolutionDedoublement->NombreCouples() == FRClassesADedoubler.Count();
}

// Compares the resource behind each relation, not the relation number, so another relation of the
// same resource also matches.
bool TGroupeDePrecision::ContientRessourceDeRelation(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     const EnsembleCardinal& ARelations) {
  for (uint32_t r : ARelations) {
    TypeGenreRessource genre;
    uint32_t numero;
    if (RessourceDeRelation(r, genre, numero) && genre == AGenre && numero == ANumero) return true;
  }
  return false;
}

// --- TPrecisionsCoursComplexe ---

TPrecisionsCoursComplexe::TPrecisionsCoursComplexe(uint32_t ACoursARepartir, const TypeDomaine& ADomaine,
                                                   UniqueObjet<TAssociationCardinalCardinal> ARProfsSecondaires)
    : FCoursARepartir(ACoursARepartir),
      FRProfsSecondaires(std::move(ARProfsSecondaires)),
      FMatiereParRProf(Creer<TAssociationCardinalCardinal>(0u, false)),
      FRProfParRSalle(Creer<TAssociationCardinalCardinal>(0u, true)),
      FDomaine(ADomaine),
      FPartitionsAGenerer(Creer<TAssociationCardinalString>(std::string(), false)),
      FPartitionsImposees(Creer<TAssociationCardinalCardinal>(0u, false)) {
  // Without a current base the groups are still created, so indices 0 and 1 stay valid, but they
  // have no teacher or subject.
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) {
    CreerGroupes();
    return;
  }
  const TypeNumerosParGenre relations = RelationsParGenre(*base, FCoursARepartir, FDomaine);
  const uint32_t matiereCours = MatiereDuCours(*base, FCoursARepartir);
  // The keys of FMatiereParRProf are the primary teachers' relations, so secondary teachers must
  // be left out here. The value is the relation's own subject, or the course's when that one is
  // not set.
  for (uint32_t r : relations[static_cast<size_t>(G::Professeur)]) {
    if (EstProfSecondaire(r)) continue;
    const uint32_t matiere = NumeroMatiereDeRelation(r);
    FMatiereParRProf->SetValeur(r, MatiereDefinie(*base, matiere) ? matiere : matiereCours);
  }
  // Has to come after the loop above, since CreerGroupes takes its teachers from the keys of
  // FMatiereParRProf.
  CreerGroupes();
  // Before any precision is given, each of these relations is a fantom, except classes and parts
  // reached through a group of the course, which follow that group.
  for (G genre : {G::Groupe, G::Classe, G::PartieDivision, G::Salle})
    for (uint32_t r : relations[static_cast<size_t>(genre)])
      if (!EstRessourceDeGroupe(r)) FRRessourcesFantomes.Add(r);
  for (uint32_t r : relations[static_cast<size_t>(G::Professeur)])
    if (EstProfSecondaire(r)) FRRessourcesFantomes.Add(r);
}

TPrecisionsCoursComplexe::~TPrecisionsCoursComplexe() = default;

// Creates at least two groups, since a split needs two sides: no primary teacher or one gives 2
// groups, three give 3. Teachers are attached in the key order of FMatiereParRProf.
void TPrecisionsCoursComplexe::CreerGroupes() {
  const int32_t nombre = std::max<int32_t>(2, NbProfsPrimaires());
  for (int32_t i = 0; i < nombre; ++i) FGroupesDePrecisions.push_back(std::make_unique<TGroupeDePrecision>(this));
  TBaseXiZYV* base = BaseZyvCourante();
  size_t i = 0;
  uint32_t rprof = 0;
  for (bool ok = FMatiereParRProf->PremiereCle(rprof); ok; ok = FMatiereParRProf->CleSuivante(rprof), ++i) {
    TypeRelationCoursRessource relation;
    FGroupesDePrecisions[i]->FRProfPrimaire = rprof;
    if (base && RelationLue(*base, rprof, relation)) FGroupesDePrecisions[i]->FNomGroupePrecise = relation.NomGroupe;
  }
  // A single teacher takes both halves of the split, so the second group points to the same
  // relation as the first.
  if (NbProfsPrimaires() == 1) FGroupesDePrecisions[1]->FRProfPrimaire = FGroupesDePrecisions[0]->FRProfPrimaire;
}

// No association at all means no secondary teacher; a value of 0 marks the teacher as primary.
bool TPrecisionsCoursComplexe::EstProfSecondaire(uint32_t ARProf) const {
  return FRProfsSecondaires && FRProfsSecondaires->GetValeur(ARProf) != 0;
}

// Looks at the whole year rather than FDomaine, so a class reached through a group in other weeks
// also counts. Groups, rooms and teachers give false.
bool TPrecisionsCoursComplexe::EstRessourceDeGroupe(uint32_t ARRessource) const {
  TypeGenreRessource genre;
  uint32_t numero;
  if (!RessourceDeRelation(ARRessource, genre, numero)) return false;
  return (genre == G::Classe || genre == G::PartieDivision) &&
         RessourceAtteinteParGroupeDansCours(genre, numero, FCoursARepartir, TypeDomaine::DomainePlein());
}

TGroupeDePrecision& TPrecisionsCoursComplexe::GroupeDePrecision(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= NbGroupesDePrecisions()) throw EListError(MsgArgumentHorsLimites);
  return *FGroupesDePrecisions[static_cast<size_t>(AIndice)];
}

// Returns the first match: when one teacher holds both groups the answer is 0, never 1. Gives -1
// when no group has that teacher.
int32_t TPrecisionsCoursComplexe::IndiceGroupeDeRProf(uint32_t ARProf) const {
  for (int32_t i = 0; i < NbGroupesDePrecisions(); ++i)
    if (FGroupesDePrecisions[static_cast<size_t>(i)]->FRProfPrimaire == ARProf) return i;
  return -1;
}

// The subject hangs on the teacher, not on the group, so two groups with the same teacher share
// it. A bad index throws, as in GroupeDePrecision.
uint32_t TPrecisionsCoursComplexe::MatiereDuGroupe(int32_t AIndice) const {
  return FMatiereParRProf->GetValeur(GroupeDePrecision(AIndice).FRProfPrimaire);
}

void TPrecisionsCoursComplexe::DefinirMatiereDeRProf(uint32_t ARProf, uint32_t AMatiere) {
  FMatiereParRProf->SetValeur(ARProf, AMatiere);
}

// Rebuilds the precisions from nothing while keeping the groups and their teachers. Without a
// current base everything is left emptied.
void TPrecisionsCoursComplexe::AffecterPrecisionsParDefaut() {
  FRProfParRSalle->Vider();
  FRRessourcesFantomes.Clear();
  FPartitionsImposees->Vider();
  FPartitionsAGenerer->Vider();
  FMatiereParRProf->Vider();
  for (auto& groupe : FGroupesDePrecisions) groupe->Vider();
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  const TypeNumerosParGenre relations = RelationsParGenre(*base, FCoursARepartir, FDomaine);
  // Counts all relations of the genre, so secondary teachers take part in the choice of pattern.
  const auto nombre = [&](G AGenre) { return relations[static_cast<size_t>(AGenre)].size(); };
  enum { P0, P1, P2, P3 } motif = P0;
  if (nombre(G::PartieDivision) == 0 && nombre(G::Groupe) == 0) {
    if (nombre(G::Professeur) == 1 && nombre(G::Classe) == 2) motif = P1;
    if (nombre(G::Professeur) == 2 && nombre(G::Classe) == 1) motif = P2;
    if (nombre(G::Professeur) == 3 && nombre(G::Classe) == 2) motif = P3;
  }
  const uint32_t matiereCours = MatiereDuCours(*base, FCoursARepartir);
  for (uint32_t r : relations[static_cast<size_t>(G::Professeur)]) {
    if (EstProfSecondaire(r)) {
      FRRessourcesFantomes.Add(r);
      continue;
    }
    // The subject is sought in three steps: the relation's own, then the teacher's preferred one,
    // then the course's. The constructor skips the second step, so subjects may change when the
    // defaults are assigned.
    uint32_t matiere = NumeroMatiereDeRelation(r);
    if (!MatiereDefinie(*base, matiere))
      matiere = base->FProfesseur->NumeroMatierePrefDeProfesseurNumero(NumeroRessourceDeRelation(r));
    if (!MatiereDefinie(*base, matiere)) matiere = matiereCours;
    FMatiereParRProf->SetValeur(r, matiere);
  }
  // Puts each relation of the genre in every group as exclusive. Classes and parts reached through
  // a group are skipped; RelationDuCoursAPreciser throws for such relations.
  const auto exclusiveDeChaqueGroupe = [&](G AGenre) {
    for (uint32_t r : relations[static_cast<size_t>(AGenre)]) {
      if (EstRessourceDeGroupe(r)) continue;
      for (int32_t g = 0; g < NbGroupesDePrecisions(); ++g)
        PreciserRRessource(r, g, TypeOperationPrecisionExclusive::pAjouterSansRendreCoherent);
    }
  };
  exclusiveDeChaqueGroupe(G::Groupe);
  int32_t rang = 0;
  for (uint32_t r : relations[static_cast<size_t>(G::Classe)]) {
    // Advances before the skip below, so a class keeps its rank even when an earlier one is passed
    // over.
    ++rang;
    if (EstRessourceDeGroupe(r)) continue;
    // One teacher and two classes: each class gets its own group. Rank 1 gives (1 - 1) % 2 = 0 and
    // rank 2 gives 1.
    if (motif == P1) {
      PreciserRRessource(r, (rang - 1) % 2, TypeOperationPrecisionExclusive::pAjouterSansRendreCoherent);
      continue;
    }
    // With two teachers and one class the class is split in both groups; in the remaining cases it
    // is shared among all the groups.
    for (int32_t g = 0; g < NbGroupesDePrecisions(); ++g)
      if (motif == P2)
        PreciserRClasseADedoubler(r, g, true);
      else
        PreciserRClasseAPartager(r, g, true);
  }
  exclusiveDeChaqueGroupe(G::PartieDivision);
  // Rooms are given to no group by default, so right after this call a course with a room is
  // analysed as having a resource without teacher.
  for (uint32_t r : relations[static_cast<size_t>(G::Salle)]) FRRessourcesFantomes.Add(r);
}

TypeRepartissabilites TPrecisionsCoursComplexe::AnalyserRepartissabilite() {
  TypeRepartissabilites resultat;
  TBaseXiZYV* base = BaseZyvCourante();
  TypeCours cours;
  const int32_t profs = NbProfsPrimaires();
  const int32_t groupes = NbGroupesDePrecisions();
  // The groups must match the teachers: as many groups as teachers from two upwards, exactly two
  // for one teacher. Otherwise rNonInitialise is returned alone, without further analysis.
  if (!base || FCoursARepartir == 0 || !base->FCours->TryGet(FCoursARepartir, cours) ||
      (profs >= 2 && groupes != profs) || (profs == 1 && groupes != 2)) {
    resultat.Inclure(R::rNonInitialise);
    return resultat;
  }
  if (CoursIncompletSurDomaine(*base, FCoursARepartir, FDomaine * cours.DomainePotentiel, true))
    resultat.Inclure(R::rRessourceSurDomainePartiel);
  // Holds what the earlier groups contain. It is filled at the end of each turn, so a group is
  // never compared with itself.
  EnsembleCardinal rencontrees;
  std::vector<uint32_t> dedoubleesVues;
  for (const auto& groupe : FGroupesDePrecisions) {
    // Only checked from two teachers upwards: with a single teacher in both groups, the same
    // exclusive resource in each is normal.
    if (profs >= 2 && ContientUnDe(groupe->FRRessourcesExclusives, rencontrees))
      resultat.Inclure(R::rRessourcePlusieursProfs);
    // Visits every ordered pair, the group itself included, so a relation in two different sets is
    // found whichever group holds it, even within one group.
    for (const auto& autre : FGroupesDePrecisions)
      if (ContientUnDe(groupe->FRClassesAPartager, autre->FRRessourcesExclusives) ||
          ContientUnDe(groupe->FRClassesADedoubler, autre->FRRessourcesExclusives) ||
          ContientUnDe(groupe->FRClassesADedoubler, autre->FRClassesAPartager))
        resultat.Inclure(R::rRessourceMalDivisee);
    bool premiere = true;
    uint32_t coupe = 0;
    // The list of seen classes runs across all groups. A class split in groups 0, 1 and 2 counts
    // 1, 2, then 3, and is reported on the third.
    for (uint32_t r : groupe->FRClassesADedoubler) {
      dedoubleesVues.push_back(r);
      if (std::count(dedoubleesVues.begin(), dedoubleesVues.end(), r) > 2)
        resultat.Inclure(R::rClasseDedoubleePlusDeDeuxFois);
      // Comparing each cut with the previous one is enough to find a difference: cuts 5, 5, 7 are
      // reported at 7. The first class only sets the reference.
      const uint32_t c = GetPartitionImposeeDedoublement(r, false);
      if (!premiere && c != coupe) resultat.Inclure(R::rDedoublementsDifferentsDansMemeGroupe);
      coupe = c;
      premiere = false;
    }
    rencontrees.Union(groupe->FRRessourcesExclusives);
    rencontrees.Union(groupe->FRClassesAPartager);
    rencontrees.Union(groupe->FRClassesADedoubler);
  }
  if (FRRessourcesFantomes.Count() > 0) resultat.Inclure(R::rRessourceSansProf);
  return resultat;
}

// A relation of another course gives false, while one reached through a group throws. The test on
// 0 keeps a relation without course from matching an unset course.
bool TPrecisionsCoursComplexe::RelationDuCoursAPreciser(uint32_t ARRessource) const {
  if (NumeroCoursDeRelation(ARRessource) != FCoursARepartir || FCoursARepartir == 0) return false;
  if (EstRessourceDeGroupe(ARRessource)) throw ExceptionPrecisions(MsgPrecisionRessourceDeGroupe);
  return true;
}

// To be called after the groups' sets have changed: the relation is a fantom exactly when no group
// holds it in one of its three sets.
void TPrecisionsCoursComplexe::MettreAJourFantome(uint32_t ARRessource) {
  FRRessourcesFantomes.Remove(ARRessource);
  for (const auto& groupe : FGroupesDePrecisions)
    if (groupe->FRClassesAPartager.Contains(ARRessource) || groupe->FRClassesADedoubler.Contains(ARRessource) ||
        groupe->FRRessourcesExclusives.Contains(ARRessource))
      return;
  FRRessourcesFantomes.Add(ARRessource);
}

// Needs one teacher per group, so two entries even when a single teacher holds both. The size is
// checked before anything changes; only the teachers move, the sets and names stay with their
// groups.
void TPrecisionsCoursComplexe::DefinirPermutation(std::span<const uint32_t> ARProfs) {
  if (static_cast<int32_t>(ARProfs.size()) != NbGroupesDePrecisions())
    throw ExceptionPrecisions(MsgPrecisionPermutation);
  for (size_t i = 0; i < ARProfs.size(); ++i) FGroupesDePrecisions[i]->FRProfPrimaire = ARProfs[i];
}

// Searches by course, genre and resource without regard to FDomaine, so one resource can give
// several relations, including some for other weeks.
TCardinalDynArray TPrecisionsCoursComplexe::GetRelations(TypeGenreRessource AGenre, uint32_t ANumero) const {
  TCardinalDynArray relations;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return relations;
  TypeRelationCoursRessource masque{};
  masque.NumeroCours = FCoursARepartir;
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  ListeCardinal numeros;
  base->FRelationCoursRessource->FIndexParCoursEtRessource->TrouverNumeros_(&masque, 3, numeros);
  for (uint32_t n : numeros) relations.push_back(n);
  return relations;
}

}  // namespace nv
