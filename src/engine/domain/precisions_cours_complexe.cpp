#include "engine/domain/precisions_cours_complexe.h"

#include <algorithm>
#include <exception>
#include <set>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "engine/domain/atteinte_par_groupe.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/predicats_cours_ressource.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/saisies_precision.h"
#include "model/params/parametres_ressources.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using R = TypeRepartissabilite;

int32_t Signe(uint32_t AValeur) { return static_cast<int32_t>(AValeur); }

bool RelationLue(TBaseXiZYV& ABase, uint32_t ARelation, TypeRelationCoursRessource& AContenu) {
  return ARelation != 0 && ABase.FRelationCoursRessource->TryGet(ARelation, AContenu);
}

uint32_t ClasseDeRelation(uint32_t ARelation) { return NumeroRessourceDeRelation(ARelation); }

// A subject is set when it is neither 0 nor the subjects table's empty article.
bool MatiereDefinie(TBaseXiZYV& ABase, uint32_t AMatiere) {
  return AMatiere != 0 && AMatiere != ABase.FMatiere->NumeroArticleVide();
}

uint32_t MatiereDuCours(TBaseXiZYV& ABase, uint32_t ACours) {
  TypeCours cours;
  return ABase.FCours->TryGet(ACours, cours) ? cours.NumeroMatiere : 0;
}

// The course's relations meeting the domain, by genre, in the relation table's course order.
TypeNumerosParGenre RelationsParGenre(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeNumerosParGenre relations;
  TSauvegardeCourants sauvegarde({ABase.FCours, ABase.FRelationCoursRessource});
  if (ABase.FCours->AccederParNumero(ACours)) RelationsDuCoursCourantParGenre(false, false, ADomaine, relations);
  return relations;
}

bool ContientUnDe(const EnsembleCardinal& A, const EnsembleCardinal& B) {
  for (uint32_t r : A)
    if (B.Contains(r)) return true;
  return false;
}

// The stored rows on the course's relations meeting the domain, ascending.
EnsembleCardinal SaisiesDuCours(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  EnsembleCardinal saisies;
  TSauvegardeCourants sauvegarde({ABase.FSaisiePrecision});
  for (uint32_t relation : ABase.FRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(ACours, ADomaine))
    ParcoursSaisiesPrecisionDeRelation(relation, [&](void*) {
      saisies.Add(ABase.FSaisiePrecision->NumArticleCourant());
      return false;
    });
  return saisies;
}

TypeNommagePartie Nommage(TBaseXiZYV& ABase) {
  TParametresRessources* ressources = ABase.FParametresRessources;
  return ressources ? ressources->NommagePartiesGenerees() : TypeNommagePartie();
}

// Case-insensitive set of texts.
struct TOrdreSansCasse {
  bool operator()(const std::string& A, const std::string& B) const {
    return MinusculesLocale(A) < MinusculesLocale(B);
  }
};
using EnsembleSansCasse = std::set<std::string, TOrdreSansCasse>;

}  // namespace

// --- TGroupeDePrecision ---

TGroupeDePrecision::TGroupeDePrecision(TPrecisionsCoursComplexe* APrecisionsMeres)
    : FPrecisionsMeres(APrecisionsMeres),
      FSolutionPartage(Creer<TAssociationCardinalCardinal>(0u, false)),
      FSolutionDedoublement(Creer<TAssociationCardinalCardinal>(0u, false)) {}

void TGroupeDePrecision::Vider() {
  FRRessourcesExclusives.Clear();
  FRClassesAPartager.Clear();
  FRClassesADedoubler.Clear();
  ViderSolution();
}

void TGroupeDePrecision::ViderSolution() {
  FNomGroupeGenere.clear();
  FGroupeReutilise = 0;
  FPartiesGenerees.clear();
  FSolutionPartage->Vider();
  FSolutionDedoublement->Vider();
}

void TGroupeDePrecision::DejaResolueEnPartitionPartage(uint32_t ARClasseAPartager, int32_t APartieChoisie) {
  FSolutionPartage->SetValeur(ARClasseAPartager, static_cast<uint32_t>(APartieChoisie));
}

void TGroupeDePrecision::DejaResolueEnPartitionDedoublement(uint32_t ARClasseADedoubler, int32_t APartieChoisie) {
  FSolutionDedoublement->SetValeur(ARClasseADedoubler, static_cast<uint32_t>(APartieChoisie));
}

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

bool TGroupeDePrecision::EstResolu() const {
  return FSolutionPartage->NombreCouples() == FRClassesAPartager.Count() &&
         FSolutionDedoublement->NombreCouples() == FRClassesADedoubler.Count();
}

uint32_t TGroupeDePrecision::MatiereCaracteristique(TypeModeRepartitionCours APourMode) const {
  using M = TypeModeRepartitionCours;
  if (APourMode == M::rModeRepartitionQuinzaines || APourMode == M::rModeRepartitionAlternance ||
      APourMode == M::rModeRepartitionAlternanceQuinzaines)
    return 0;
  const TPrecisionsCoursComplexe& meres = *FPrecisionsMeres;
  int32_t moi = -1;
  for (int32_t i = 0; i < meres.NbGroupesDePrecisions(); ++i)
    if (&meres.GroupeDePrecision(i) == this) moi = i;
  if (moi < 0) return 0;
  const uint32_t matiere = meres.MatiereDuGroupe(moi);
  for (int32_t i = 0; i < meres.NbGroupesDePrecisions(); ++i)
    if (i != moi && meres.MatiereDuGroupe(i) == matiere) return 0;
  return matiere;
}

void TGroupeDePrecision::ResoudreEnNouvellePartition(uint32_t ARClasse, uint32_t AMatiereLiee, bool AUtiliserLibelle) {
  TypePartieGeneree partie;
  partie.ClasseMere = ClasseDeRelation(ARClasse);
  partie.MatiereLiee = AMatiereLiee;
  partie.PrefixePartie = TUtilPrecisions::GenererPrefixePartie(
      partie.ClasseMere, AMatiereLiee, AUtiliserLibelle, FPrecisionsMeres->PartitionsAGenerer().GetValeur(ARClasse));
  FPartiesGenerees.push_back(partie);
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
  partie.Partition = APartition;
  partie.MatiereLiee = AMatiereLiee;
  partie.PrefixePartie = TUtilPrecisions::GenererPrefixePartie(partie.ClasseMere, AMatiereLiee, false, std::string());
  FPartiesGenerees.push_back(partie);
  DejaResolueEnPartitionPartage(ARClasseAPartager, -static_cast<int32_t>(FPartiesGenerees.size()));
}

void TGroupeDePrecision::AnalyserCompatibiliteGroupePrecise() {
  FGroupeReutilise = 0;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || FNomGroupePrecise.empty()) return;
  const uint32_t groupe = base->FGroupe->NumeroArticleDeNom(TypeChaineCourte16(FNomGroupePrecise));
  if (groupe == 0) return;
  EnsembleCardinal classes, parties;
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
  for (uint32_t c : classes)
    if (!classesExclusives.Contains(c)) return;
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
  for (uint32_t c : classesExclusives)
    if (!classes.Contains(c)) return;
  for (uint32_t p : partiesExclusives)
    if (!parties.Contains(p)) return;
  // Each class to share or to split: exactly one part of the group belongs to it.
  const auto partieUnique = [&](uint32_t AClasse, uint32_t& APartie) {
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
    DejaResolueEnPartitionPartage(r, static_cast<int32_t>(partie));
  }
  for (uint32_t r : FRClassesADedoubler) {
    uint32_t partie = 0;
    if (!partieUnique(ClasseDeRelation(r), partie)) return;
    DejaResolueEnPartitionDedoublement(r, static_cast<int32_t>(partie));
  }
  FGroupeReutilise = groupe;
}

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
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) {
    CreerGroupes();
    return;
  }
  const TypeNumerosParGenre relations = RelationsParGenre(*base, FCoursARepartir, FDomaine);
  const uint32_t matiereCours = MatiereDuCours(*base, FCoursARepartir);
  for (uint32_t r : relations[static_cast<size_t>(G::Professeur)]) {
    if (EstProfSecondaire(r)) continue;
    const uint32_t matiere = NumeroMatiereDeRelation(r);
    FMatiereParRProf->SetValeur(r, MatiereDefinie(*base, matiere) ? matiere : matiereCours);
  }
  CreerGroupes();
  for (G genre : {G::Groupe, G::Classe, G::PartieDivision, G::Salle})
    for (uint32_t r : relations[static_cast<size_t>(genre)])
      if (!EstRessourceDeGroupe(r)) FRRessourcesFantomes.Add(r);
  for (uint32_t r : relations[static_cast<size_t>(G::Professeur)])
    if (EstProfSecondaire(r)) FRRessourcesFantomes.Add(r);
}

TPrecisionsCoursComplexe::~TPrecisionsCoursComplexe() = default;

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
  if (NbProfsPrimaires() == 1) FGroupesDePrecisions[1]->FRProfPrimaire = FGroupesDePrecisions[0]->FRProfPrimaire;
}

bool TPrecisionsCoursComplexe::EstProfSecondaire(uint32_t ARProf) const {
  return FRProfsSecondaires && FRProfsSecondaires->GetValeur(ARProf) != 0;
}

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

int32_t TPrecisionsCoursComplexe::IndiceGroupeDeRProf(uint32_t ARProf) const {
  for (int32_t i = 0; i < NbGroupesDePrecisions(); ++i)
    if (FGroupesDePrecisions[static_cast<size_t>(i)]->FRProfPrimaire == ARProf) return i;
  return -1;
}

uint32_t TPrecisionsCoursComplexe::MatiereDuGroupe(int32_t AIndice) const {
  return FMatiereParRProf->GetValeur(GroupeDePrecision(AIndice).FRProfPrimaire);
}

void TPrecisionsCoursComplexe::DefinirMatiereDeRProf(uint32_t ARProf, uint32_t AMatiere) {
  FMatiereParRProf->SetValeur(ARProf, AMatiere);
}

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
    uint32_t matiere = NumeroMatiereDeRelation(r);
    if (!MatiereDefinie(*base, matiere))
      matiere = base->FProfesseur->NumeroMatierePrefDeProfesseurNumero(NumeroRessourceDeRelation(r));
    if (!MatiereDefinie(*base, matiere)) matiere = matiereCours;
    FMatiereParRProf->SetValeur(r, matiere);
  }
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
    ++rang;
    if (EstRessourceDeGroupe(r)) continue;
    if (motif == P1) {
      PreciserRRessource(r, (rang - 1) % 2, TypeOperationPrecisionExclusive::pAjouterSansRendreCoherent);
      continue;
    }
    for (int32_t g = 0; g < NbGroupesDePrecisions(); ++g)
      if (motif == P2)
        PreciserRClasseADedoubler(r, g, true);
      else
        PreciserRClasseAPartager(r, g, true);
  }
  exclusiveDeChaqueGroupe(G::PartieDivision);
  for (uint32_t r : relations[static_cast<size_t>(G::Salle)]) FRRessourcesFantomes.Add(r);
}

TypeRepartissabilites TPrecisionsCoursComplexe::AnalyserRepartissabilite() {
  TypeRepartissabilites resultat;
  TBaseXiZYV* base = BaseZyvCourante();
  TypeCours cours;
  const int32_t profs = NbProfsPrimaires();
  const int32_t groupes = NbGroupesDePrecisions();
  if (!base || FCoursARepartir == 0 || !base->FCours->TryGet(FCoursARepartir, cours) ||
      (profs >= 2 && groupes != profs) || (profs == 1 && groupes != 2)) {
    resultat.Inclure(R::rNonInitialise);
    return resultat;
  }
  if (CoursIncompletSurDomaine(*base, FCoursARepartir, FDomaine * cours.DomainePotentiel, true))
    resultat.Inclure(R::rRessourceSurDomainePartiel);
  EnsembleCardinal rencontrees;
  std::vector<uint32_t> dedoubleesVues;
  for (const auto& groupe : FGroupesDePrecisions) {
    if (profs >= 2 && ContientUnDe(groupe->FRRessourcesExclusives, rencontrees))
      resultat.Inclure(R::rRessourcePlusieursProfs);
    for (const auto& autre : FGroupesDePrecisions)
      if (ContientUnDe(groupe->FRClassesAPartager, autre->FRRessourcesExclusives) ||
          ContientUnDe(groupe->FRClassesADedoubler, autre->FRRessourcesExclusives) ||
          ContientUnDe(groupe->FRClassesADedoubler, autre->FRClassesAPartager))
        resultat.Inclure(R::rRessourceMalDivisee);
    bool premiere = true;
    uint32_t coupe = 0;
    for (uint32_t r : groupe->FRClassesADedoubler) {
      dedoubleesVues.push_back(r);
      if (std::count(dedoubleesVues.begin(), dedoubleesVues.end(), r) > 2)
        resultat.Inclure(R::rClasseDedoubleePlusDeDeuxFois);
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

bool TPrecisionsCoursComplexe::RelationDuCoursAPreciser(uint32_t ARRessource) const {
  if (NumeroCoursDeRelation(ARRessource) != FCoursARepartir || FCoursARepartir == 0) return false;
  if (EstRessourceDeGroupe(ARRessource)) throw ExceptionPrecisions(MsgPrecisionRessourceDeGroupe);
  return true;
}

void TPrecisionsCoursComplexe::MettreAJourFantome(uint32_t ARRessource) {
  FRRessourcesFantomes.Remove(ARRessource);
  for (const auto& groupe : FGroupesDePrecisions)
    if (groupe->FRClassesAPartager.Contains(ARRessource) || groupe->FRClassesADedoubler.Contains(ARRessource) ||
        groupe->FRRessourcesExclusives.Contains(ARRessource))
      return;
  FRRessourcesFantomes.Add(ARRessource);
}

void TPrecisionsCoursComplexe::PreciserRRessource(uint32_t ARRessource, int32_t AIndiceGroupePrecision,
                                                  TypeOperationPrecisionExclusive AOp) {
  using O = TypeOperationPrecisionExclusive;
  if (AOp != O::pOldPrecSaufSalle && !RelationDuCoursAPreciser(ARRessource)) return;
  if (GenreRessourceDeRelation(ARRessource) == G::Professeur &&
      !(FRProfsSecondaires && FRProfsSecondaires->CleEstPresente(ARRessource) &&
        FRProfsSecondaires->GetValeur(ARRessource) == static_cast<uint32_t>(-1)))
    return;
  TGroupeDePrecision& groupe = GroupeDePrecision(AIndiceGroupePrecision);
  switch (AOp) {
    case O::pAjouterExclusive: EnleverToutesPrecisions(ARRessource); [[fallthrough]];
    case O::pAjouterSansRendreCoherent:
      groupe.FRRessourcesExclusives.Add(ARRessource);
      FRRessourcesFantomes.Remove(ARRessource);
      break;
    case O::pSupprimer:
    case O::pOldPrecSaufSalle:
      groupe.FRRessourcesExclusives.Remove(ARRessource);
      MettreAJourFantome(ARRessource);
      break;
  }
}

void TPrecisionsCoursComplexe::PreciserRClasseAPartager(uint32_t ARClasse, int32_t AIndiceGroupePrecision, bool AYEst) {
  if (!RelationDuCoursAPreciser(ARClasse)) return;
  TGroupeDePrecision& groupe = GroupeDePrecision(AIndiceGroupePrecision);
  if (AYEst) {
    for (const auto& g : FGroupesDePrecisions) {
      g->FRRessourcesExclusives.Remove(ARClasse);
      g->FRClassesADedoubler.Remove(ARClasse);
    }
    groupe.FRClassesAPartager.Add(ARClasse);
  } else {
    groupe.FRClassesAPartager.Remove(ARClasse);
  }
  MettreAJourFantome(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserRClasseAPartager(uint32_t ARClasse, std::span<const int32_t> AIndicesGroupes) {
  if (!RelationDuCoursAPreciser(ARClasse)) return;
  EnleverToutesPrecisions(ARClasse);
  for (int32_t g : AIndicesGroupes) GroupeDePrecision(g).FRClassesAPartager.Add(ARClasse);
  if (!AIndicesGroupes.empty()) FRRessourcesFantomes.Remove(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserRClasseADedoubler(uint32_t ARClasse, int32_t AIndiceGroupePrecision,
                                                         bool AYEst) {
  if (!RelationDuCoursAPreciser(ARClasse)) return;
  TGroupeDePrecision& groupe = GroupeDePrecision(AIndiceGroupePrecision);
  if (AYEst) {
    for (const auto& g : FGroupesDePrecisions) {
      g->FRRessourcesExclusives.Remove(ARClasse);
      g->FRClassesAPartager.Remove(ARClasse);
    }
    groupe.FRClassesADedoubler.Add(ARClasse);
    SetPartitionImposeeDeClasse(ClasseDeRelation(ARClasse), PartitionImposeeMoities);
  } else {
    groupe.FRClassesADedoubler.Remove(ARClasse);
  }
  MettreAJourFantome(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserRClasseADedoubler(uint32_t ARClasse, std::span<const int32_t> AIndicesGroupes) {
  if (!RelationDuCoursAPreciser(ARClasse)) return;
  EnleverToutesPrecisions(ARClasse);
  for (int32_t g : AIndicesGroupes) GroupeDePrecision(g).FRClassesADedoubler.Add(ARClasse);
  if (!AIndicesGroupes.empty()) FRRessourcesFantomes.Remove(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserNomGroupe(int32_t AIndice, const std::string& ANom) {
  GroupeDePrecision(AIndice).FNomGroupePrecise = ANom;
}

void TPrecisionsCoursComplexe::PreciserRProfDeRSalle(uint32_t ARSalle, uint32_t ARProf) {
  if (!RelationDuCoursAPreciser(ARSalle)) return;
  EnleverToutesPrecisions(ARSalle);
  FRProfParRSalle->SetValeur(ARSalle, ARProf);
  if (ARProf != 0) FRRessourcesFantomes.Remove(ARSalle);
}

void TPrecisionsCoursComplexe::EnleverToutesPrecisions(uint32_t ARRessource) {
  for (const auto& g : FGroupesDePrecisions) {
    g->FRRessourcesExclusives.Remove(ARRessource);
    g->FRClassesAPartager.Remove(ARRessource);
    g->FRClassesADedoubler.Remove(ARRessource);
  }
  FRProfParRSalle->SetValeur(ARRessource, 0);
  FRRessourcesFantomes.Add(ARRessource);
}

namespace {
void EnleverSauf(TPrecisionsCoursComplexe& APrecisions, EnsembleCardinal& AListe, const EnsembleCardinal& AAGarder) {
  EnsembleCardinal enlevees;
  for (uint32_t r : AListe)
    if (!AAGarder.Contains(r)) enlevees.Add(r);
  for (uint32_t r : enlevees) {
    AListe.Remove(r);
    APrecisions.MettreAJourFantome(r);
  }
}
}  // namespace

void TPrecisionsCoursComplexe::EnleverRRessourcesExclusivesSauf(int32_t AIndice, const EnsembleCardinal& AAGarder) {
  EnleverSauf(*this, GroupeDePrecision(AIndice).FRRessourcesExclusives, AAGarder);
}

void TPrecisionsCoursComplexe::EnleverRClassesAPartagerSauf(int32_t AIndice, const EnsembleCardinal& AAGarder) {
  EnleverSauf(*this, GroupeDePrecision(AIndice).FRClassesAPartager, AAGarder);
}

void TPrecisionsCoursComplexe::EnleverRClassesADedoublerSauf(int32_t AIndice, const EnsembleCardinal& AAGarder) {
  EnleverSauf(*this, GroupeDePrecision(AIndice).FRClassesADedoubler, AAGarder);
}

void TPrecisionsCoursComplexe::EnleverRSallesDeRProfSauf(uint32_t ARProfPrimaire, const EnsembleCardinal& AAGarder) {
  EnsembleCardinal enlevees;
  uint32_t salle = 0;
  for (bool ok = FRProfParRSalle->PremiereClePourValeur(ARProfPrimaire, salle); ok;
       ok = FRProfParRSalle->CleSuivantePourValeur(ARProfPrimaire, salle))
    if (!AAGarder.Contains(salle)) enlevees.Add(salle);
  for (uint32_t r : enlevees) {
    FRProfParRSalle->SetValeur(r, 0);
    MettreAJourFantome(r);
  }
}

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
      for (const auto& autre : FGroupesDePrecisions)
        if (autre->FRClassesAPartager.Contains(r) && !autre->SolutionsPartage().CleEstPresente(r)) ACible.Add(r);
    }
}

void TPrecisionsCoursComplexe::ChercherRClassesADedoublerNonResolues(EnsembleCardinal& ACible) const {
  for (const auto& g : FGroupesDePrecisions) ACible.Union(g->FRClassesADedoubler);
  for (const auto& g : FGroupesDePrecisions)
    for (int32_t i = 0; i < g->SolutionsDedoublement().NombreCouples(); ++i)
      ACible.Remove(g->SolutionsDedoublement().NiemeCle(i));
}

void TPrecisionsCoursComplexe::ChercherRClassesADedoublerPartiellementResolues(EnsembleCardinal& ACible) const {
  for (const auto& g : FGroupesDePrecisions)
    for (int32_t i = 0; i < g->SolutionsDedoublement().NombreCouples(); ++i) {
      const uint32_t r = g->SolutionsDedoublement().NiemeCle(i);
      for (const auto& autre : FGroupesDePrecisions)
        if (autre->FRClassesADedoubler.Contains(r) && !autre->SolutionsDedoublement().CleEstPresente(r)) ACible.Add(r);
    }
}

void TPrecisionsCoursComplexe::ResetSolution() {
  FPartitionsAGenerer->Vider();
  for (const auto& g : FGroupesDePrecisions) g->ViderSolution();
}

void TPrecisionsCoursComplexe::RendreExclusivesLesClassesMonoPartagees() {
  EnsembleCardinal classes;
  for (const auto& g : FGroupesDePrecisions) classes.Union(g->FRClassesAPartager);
  for (uint32_t r : classes) {
    int32_t seul = -1, nombre = 0;
    for (int32_t i = 0; i < NbGroupesDePrecisions(); ++i)
      if (GroupeDePrecision(i).FRClassesAPartager.Contains(r)) {
        seul = i;
        ++nombre;
      }
    if (nombre == 1) PreciserRRessource(r, seul, TypeOperationPrecisionExclusive::pAjouterExclusive);
  }
}

void TPrecisionsCoursComplexe::DefinirPermutation(std::span<const uint32_t> ARProfs) {
  if (static_cast<int32_t>(ARProfs.size()) != NbGroupesDePrecisions())
    throw ExceptionPrecisions(MsgPrecisionPermutation);
  for (size_t i = 0; i < ARProfs.size(); ++i) FGroupesDePrecisions[i]->FRProfPrimaire = ARProfs[i];
}

void TPrecisionsCoursComplexe::CreerPartitionPartage(uint32_t ARClasse, TypeModeRepartitionCours AMode) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  std::vector<int32_t> partageurs;
  for (int32_t i = 0; i < NbGroupesDePrecisions(); ++i)
    if (GroupeDePrecision(i).FRClassesAPartager.Contains(ARClasse)) partageurs.push_back(i);
  const size_t g = partageurs.size();
  EnsembleSansCasse codes;
  for (int32_t i : partageurs) codes.insert(TUtilPrecisions::CodeDeMatiere(MatiereDuGroupe(i), true));
  std::string nom;
  if (codes.size() == 1 && !codes.begin()->empty())
    nom = *codes.begin();
  else
    nom = TUtilPrecisions::CodeDeMatiere(MatiereDuCours(*base, FCoursARepartir), true);
  if (nom.empty()) nom = Nommage(*base).FPartitionArbitraire;
  DefinirPartitionAGenerer(ARClasse, nom);
  using M = TypeModeRepartitionCours;
  if (AMode == M::rModeRepartitionQuinzaines || AMode == M::rModeRepartitionAlternance ||
      AMode == M::rModeRepartitionAlternanceQuinzaines) {
    for (int32_t i : partageurs) GroupeDePrecision(i).ResoudreEnNouvellePartition(ARClasse, 0, false);
    return;
  }
  if (codes.size() == g || !Nommage(*base).FPrefixeStd.empty()) {
    for (int32_t i : partageurs) GroupeDePrecision(i).ResoudreEnNouvellePartition(ARClasse, MatiereDuGroupe(i), false);
    return;
  }
  EnsembleSansCasse debuts;
  for (int32_t i : partageurs) debuts.insert(TUtilPrecisions::DebutLibelleDeMatiere(MatiereDuGroupe(i)));
  for (int32_t i : partageurs)
    GroupeDePrecision(i).ResoudreEnNouvellePartition(ARClasse, MatiereDuGroupe(i), debuts.size() == g);
}

void TPrecisionsCoursComplexe::CreerPartitionDedoublement(uint32_t ARClasse) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  const bool fillesGarcons = GetPartitionImposeeDedoublement(ARClasse, false) == PartitionImposeeFillesGarcons;
  const TypeNommagePartie nommage = Nommage(*base);
  DefinirPartitionAGenerer(ARClasse, fillesGarcons ? nommage.FPartitionGarconsFilles : nommage.FPartitionDedoublement);
  const uint32_t premier = fillesGarcons ? MatiereLieeFilles : MatiereLieePremiereMoitie;
  const uint32_t second = fillesGarcons ? MatiereLieeGarcons : MatiereLieeSecondeMoitie;
  bool dejaUn = false;
  for (const auto& g : FGroupesDePrecisions)
    if (g->FRClassesADedoubler.Contains(ARClasse)) {
      g->ResoudreEnNouvellePartition(ARClasse, dejaUn ? second : premier, false);
      dejaUn = true;
    }
}

void TPrecisionsCoursComplexe::DefinirPartitionAGenerer(uint32_t ARClasse, const std::string& ANom) {
  FPartitionsAGenerer->SetValeur(ARClasse, ANom);
}

uint32_t TPrecisionsCoursComplexe::GetPartitionImposeePartage(uint32_t ARClasse) const {
  const uint32_t valeur = FPartitionsImposees->GetValeur(ClasseDeRelation(ARClasse));
  return valeur == PartitionImposeeMoities || valeur == PartitionImposeeFillesGarcons ? 0 : valeur;
}

uint32_t TPrecisionsCoursComplexe::GetPartitionImposeeDedoublement(uint32_t ARClasse, bool A0PourAbsence) const {
  const uint32_t valeur = FPartitionsImposees->GetValeur(ClasseDeRelation(ARClasse));
  if (valeur == PartitionImposeeMoities || valeur == PartitionImposeeFillesGarcons) return valeur;
  return A0PourAbsence ? 0 : PartitionImposeeMoities;
}

void TPrecisionsCoursComplexe::SetPartitionImposeeDeClasse(uint32_t AClasse, uint32_t APartition) {
  FPartitionsImposees->SetValeur(AClasse, APartition);
}

bool TPrecisionsCoursComplexe::Sauvegarder(bool APrecisionsParDefaut) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  bool complet = true;
  // The subject and group name of each group's teacher relation. A teacher leading two groups (a single
  // primary teacher) is updated from its first group only: the second group's empty name must not
  // overwrite the first one's.
  IPtr<IServiceRessourceCoursDirect> direct = base->GetService<IServiceRessourceCoursDirect>();
  EnsembleCardinal profsMisAJour;
  for (int32_t i = 0; i < NbGroupesDePrecisions(); ++i) {
    const TGroupeDePrecision& groupe = GroupeDePrecision(i);
    if (groupe.FRProfPrimaire == 0 || !profsMisAJour.Add(groupe.FRProfPrimaire)) continue;
    uint32_t matiere = MatiereDuGroupe(i);
    if (matiere == MatiereDuCours(*base, NumeroCoursDeRelation(groupe.FRProfPrimaire)))
      matiere = base->FMatiere->NumeroArticleVide();
    if (!direct) {
      complet = false;
      continue;
    }
    try {
      direct->ModifierPrecisionDeRelation(
          groupe.FRProfPrimaire,
          {TypePrecisionRelation::cccMatiereRelation, TypePrecisionRelation::cccNomGroupeRelation}, matiere, 0, 0,
          groupe.FNomGroupePrecise);
    } catch (const std::exception&) {
      complet = false;
    }
  }
  for (uint32_t saisie : SaisiesDuCours(*base, FCoursARepartir, TypeDomaine::DomainePlein()))
    if (!SupprimerSaisiePrecision(saisie)) complet = false;
  if (APrecisionsParDefaut) return complet;
  for (int32_t i = 0; i < NbGroupesDePrecisions(); ++i) {
    const TGroupeDePrecision& groupe = GroupeDePrecision(i);
    const auto ecrire = [&](uint32_t ARelation, TypeFormePrecision AForme, auto ACompleter) {
      TypeSaisiePrecision saisie;
      base->FSaisiePrecision->InitialiserArticle(saisie);
      saisie.NumeroRelationCoursRessource = ARelation;
      saisie.IndiceGroupePrecision = i;
      saisie.DomainePrecise = TypeDomaine::DomainePlein();
      saisie.FormePrecision = AForme;
      ACompleter(saisie);
      if (!EnregistrerSaisiePrecision(saisie)) complet = false;
    };
    const auto rien = [](TypeSaisiePrecision&) {};
    if (groupe.FRProfPrimaire != 0)
      ecrire(groupe.FRProfPrimaire, TypeFormePrecision::fpRessourcePrimaire, [&](TypeSaisiePrecision& s) {
        s.NumeroMatierePrecisee = MatiereDuGroupe(i);
        s.NomGroupePrecise = groupe.FNomGroupePrecise;
      });
    for (uint32_t r : groupe.FRRessourcesExclusives) ecrire(r, TypeFormePrecision::fpRessourceExclusive, rien);
    for (uint32_t r : groupe.FRClassesAPartager)
      ecrire(r, TypeFormePrecision::fpClasseAPartager,
             [&](TypeSaisiePrecision& s) { s.NumeroPartitionImposee = GetPartitionImposeePartage(r); });
    for (uint32_t r : groupe.FRClassesADedoubler)
      ecrire(r, TypeFormePrecision::fpClassePartiePredefinie, [&](TypeSaisiePrecision& s) {
        s.PartitionPredefinie = GetPartitionImposeeDedoublement(r, false) == PartitionImposeeFillesGarcons ? 2 : 1;
      });
    if (groupe.FRProfPrimaire != 0) {
      uint32_t salle = 0;
      EnsembleCardinal salles;
      for (bool ok = FRProfParRSalle->PremiereClePourValeur(groupe.FRProfPrimaire, salle); ok;
           ok = FRProfParRSalle->CleSuivantePourValeur(groupe.FRProfPrimaire, salle))
        salles.Add(salle);
      for (uint32_t r : salles) ecrire(r, TypeFormePrecision::fpRessourcePrimaire, rien);
    }
  }
  return complet;
}

void TPrecisionsCoursComplexe::Charger() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  int32_t lues = 0;
  try {
    // Stored group positions -> groups (-1: skipped).
    std::vector<int32_t> carte(FGroupesDePrecisions.size(), -1);
    const auto associer = [&](int32_t APosition, int32_t AGroupe) {
      if (APosition < 0) return;
      if (static_cast<size_t>(APosition) >= carte.size()) carte.resize(static_cast<size_t>(APosition) + 1, -1);
      carte[static_cast<size_t>(APosition)] = AGroupe;
    };
    for (int32_t j = 0; j < NbGroupesDePrecisions(); ++j) {
      const TIntegerDynArray positions = IndicesGroupesPrecisionDeRelation(GroupeDePrecision(j).FRProfPrimaire);
      if (positions.size() > 2) throw ExceptionPrecisions(MsgPrecisionProfPlusDeDeuxGroupes);
      if (positions.size() == 1) associer(positions[0], j);
      if (positions.size() == 2) {
        if (NbProfsPrimaires() < 2) {
          associer(0, 0);
          associer(1, 1);
          break;
        }
        associer(0, j);
        associer(1, -1);
      }
    }
    for (int32_t j : carte)
      if (j >= 0) GroupeDePrecision(j).Vider();
    for (uint32_t numero : SaisiesDuCours(*base, FCoursARepartir, TypeDomaine::DomainePlein())) {
      const TypeSaisiePrecision saisie = base->FSaisiePrecision->Get(numero);
      const int32_t position = saisie.IndiceGroupePrecision;
      if (position < 0 || static_cast<size_t>(position) >= carte.size() || carte[static_cast<size_t>(position)] < 0)
        continue;
      const int32_t j = carte[static_cast<size_t>(position)];
      TGroupeDePrecision& groupe = GroupeDePrecision(j);
      const uint32_t r = saisie.NumeroRelationCoursRessource;
      switch (saisie.FormePrecision) {
        case TypeFormePrecision::fpRessourcePrimaire: {
          const G genre = GenreRessourceDeRelation(r);
          if (genre == G::Professeur) {
            if (r != groupe.FRProfPrimaire) throw ExceptionPrecisions(MsgPrecisionErreurLecture);
          } else if (genre == G::Salle) {
            PreciserRProfDeRSalle(r, groupe.FRProfPrimaire);
          } else {
            throw ExceptionPrecisions(MsgPrecisionPrimaireNiProfNiSalle);
          }
          break;
        }
        case TypeFormePrecision::fpRessourceExclusive:
          PreciserRRessource(r, j, TypeOperationPrecisionExclusive::pAjouterSansRendreCoherent);
          break;
        case TypeFormePrecision::fpClasseAPartager:
          PreciserRClasseAPartager(r, j, true);
          if (saisie.NumeroPartitionImposee != 0 && base->FPartition->Existe(saisie.NumeroPartitionImposee))
            SetPartitionImposeeDeClasse(ClasseDeRelation(r), saisie.NumeroPartitionImposee);
          break;
        case TypeFormePrecision::fpClassePartiePredefinie:
          PreciserRClasseADedoubler(r, j, true);
          if (saisie.PartitionPredefinie == 2)
            SetPartitionImposeeDeClasse(ClasseDeRelation(r), PartitionImposeeFillesGarcons);
          break;
        default: throw ExceptionPrecisions(MsgPrecisionFormeInconnue);
      }
      ++lues;
    }
  } catch (const std::exception&) {
    lues = 0;
  }
  if (lues > 0)
    AnalyserRepartissabilite();
  else
    AffecterPrecisionsParDefaut();
}

bool TPrecisionsCoursComplexe::UneSaisiePrecisionExistePourLeCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && SaisiesDuCours(*base, ACours, ADomaine).Count() > 0;
}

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

// --- TUtilPrecisions ---

std::string TUtilPrecisions::DebutLibelleDeMatiere(uint32_t AMatiere) {
  TBaseXiZYV* base = BaseZyvCourante();
  TypeMatiere matiere;
  if (!base || AMatiere == 0 || !base->FMatiere->TryGet(AMatiere, matiere)) return std::string();
  return TChaineCourte<6>(matiere.Libelle).VersChaine();
}

std::string TUtilPrecisions::CodeDeMatiere(uint32_t AMatiere, bool ALibelleSiVide) {
  TBaseXiZYV* base = BaseZyvCourante();
  TypeMatiere matiere;
  if (!base || AMatiere == 0 || !base->FMatiere->TryGet(AMatiere, matiere)) return std::string();
  if (matiere.Code.empty() && ALibelleSiVide) return DebutLibelleDeMatiere(AMatiere);
  return matiere.Code;
}

std::string TUtilPrecisions::GenererPrefixePartie(uint32_t AClasse, uint32_t AMatiere, bool AUtiliserLibelle,
                                                  const std::string& ANomPartitionDepuisMatiere) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return std::string();
  const TypeNommagePartie nommage = Nommage(*base);
  const bool dedoublement = EstCodeDedoublement(AMatiere);
  std::string prefixe;
  if (dedoublement ? nommage.FPrefixerPartiesDblAvecClasse : nommage.FPrefixerAvecClasse)
    if (auto* visu = base->FRequetesVisuRessource) prefixe = visu->StrNomClasse(AClasse);
  if (dedoublement) return prefixe + nommage.FSuffixePartiesDbl;
  if (nommage.FPrefixerAvecMatiere)
    prefixe += AMatiere != 0 ? (AUtiliserLibelle ? DebutLibelleDeMatiere(AMatiere) : CodeDeMatiere(AMatiere, false))
                             : ANomPartitionDepuisMatiere;
  return prefixe + nommage.FPrefixeStd;
}

}  // namespace nv
