// The precising operations of a complex course's precisions (precisions_cours_complexe.h): a relation
// made exclusive to a group, a class shared or split by groups, a group's name, a room given to a
// teacher, precisions taken away, and a class shared by a single group made exclusive to it. Each keeps
// the fantoms up to date.
#include <span>
#include <string>

#include "engine/domain/internal/precisions_cours_complexe_outils.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "engine/domain/relation_cours_ressource.h"

namespace nv {

using namespace precisions;

namespace {

using G = TypeGenreRessource;

// Leaves in AListe just the relations that AAGarder also holds. With {4, 7, 9} and {7, 8} to keep,
// 4 and 9 go and 8 is not added. The relations to remove are gathered in a separate set first, so
// that AListe does not change while it is being walked.
void EnleverSauf(TPrecisionsCoursComplexe& APrecisions, EnsembleCardinal& AListe, const EnsembleCardinal& AAGarder) {
  EnsembleCardinal enlevees;
  for (uint32_t r : AListe)
    if (!AAGarder.Contains(r)) enlevees.Add(r);
  for (uint32_t r : enlevees) {
    AListe.Remove(r);
    // Must follow the removal, since a relation becomes a fantom again only when no group holds it
    // any more.
    APrecisions.MettreAJourFantome(r);
  }
}

}  // namespace

void TPrecisionsCoursComplexe::PreciserRRessource(uint32_t ARRessource, int32_t AIndiceGroupePrecision,
                                                  TypeOperationPrecisionExclusive AOp) {
  using O = TypeOperationPrecisionExclusive;
  // A relation that does not pass the check is ignored without an error. The pOldPrecSaufSalle
  // operation skips the check, so it can take away a relation of another course.
  if (AOp != O::pOldPrecSaufSalle && !RelationDuCoursAPreciser(ARRessource)) return;
  // A teacher's relation goes through only when the secondary teachers hold it with the value -1.
  // A primary teacher, or a secondary one with another value, leaves the precisions unchanged.
  if (GenreRessourceDeRelation(ARRessource) == G::Professeur &&
      !(FRProfsSecondaires && FRProfsSecondaires->CleEstPresente(ARRessource) &&
        FRProfsSecondaires->GetValeur(ARRessource) == static_cast<uint32_t>(-1)))
    return;
  TGroupeDePrecision& groupe = GroupeDePrecision(AIndiceGroupePrecision);
  switch (AOp) {
    // The relation leaves the lists of all groups, and any teacher it was tied to, before the
    // shared step below adds it to this group. That step also takes it out of the fantoms, where
    // EnleverToutesPrecisions has just put it.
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

// Works one group at a time: the other groups' sharing lists are left alone, so calls for groups 0
// and then 2 leave the class shared by both. Sharing excludes the two other states, hence the
// removal from the exclusive and split lists of all groups, the target included.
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

// Replaces whatever was precised for the class, unlike the one-group form, which adds to the
// groups already sharing it.
void TPrecisionsCoursComplexe::PreciserRClasseAPartager(uint32_t ARClasse, std::span<const int32_t> AIndicesGroupes) {
  if (!RelationDuCoursAPreciser(ARClasse)) return;
  EnleverToutesPrecisions(ARClasse);
  for (int32_t g : AIndicesGroupes) GroupeDePrecision(g).FRClassesAPartager.Add(ARClasse);
  // EnleverToutesPrecisions has made the class a fantom, and it stays one when no group is given.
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
    // The imposed cut is kept per class number, not per relation, hence the conversion. This call
    // puts the cut back to halves, so a caller who wants girls and boys must impose that cut after
    // it. Taking the class away from a group leaves the cut as it is.
    SetPartitionImposeeDeClasse(ClasseDeRelation(ARClasse), PartitionImposeeMoities);
  } else {
    groupe.FRClassesADedoubler.Remove(ARClasse);
  }
  MettreAJourFantome(ARClasse);
}

// Replaces the groups that split the class and, unlike the one-group form, does not touch the
// imposed cut.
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
  // Must come after EnleverToutesPrecisions, which resets the room's teacher to 0. With ARProf at
  // 0 the room simply stays the fantom that call made it.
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
  // Added without looking for a holder, as the loop above has emptied the lists of this relation.
  // A caller that places the relation again has to take it out of the fantoms itself.
  FRRessourcesFantomes.Add(ARRessource);
}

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
  // The rooms are collected before any is detached, because SetValeur changes the very association
  // that this search by value is walking through.
  for (bool ok = FRProfParRSalle->PremiereClePourValeur(ARProfPrimaire, salle); ok;
       ok = FRProfParRSalle->CleSuivantePourValeur(ARProfPrimaire, salle))
    if (!AAGarder.Contains(salle)) enlevees.Add(salle);
  for (uint32_t r : enlevees) {
    FRProfParRSalle->SetValeur(r, 0);
    MettreAJourFantome(r);
  }
}

void TPrecisionsCoursComplexe::RendreExclusivesLesClassesMonoPartagees() {
  EnsembleCardinal classes;
  // The union is a separate set, which lets PreciserRRessource edit the groups' sharing lists
  // during the loop below.
  for (const auto& g : FGroupesDePrecisions) classes.Union(g->FRClassesAPartager);
  for (uint32_t r : classes) {
    int32_t seul = -1, nombre = 0;
    for (int32_t i = 0; i < NbGroupesDePrecisions(); ++i)
      if (GroupeDePrecision(i).FRClassesAPartager.Contains(r)) {
        seul = i;
        ++nombre;
      }
    // The index in seul is the last sharing group found, so it means something only when the count
    // is 1. A class shared by group 1 alone becomes exclusive to group 1, while one shared by
    // groups 0 and 2 is left as it is.
    if (nombre == 1) PreciserRRessource(r, seul, TypeOperationPrecisionExclusive::pAjouterExclusive);
  }
}

}  // namespace nv
