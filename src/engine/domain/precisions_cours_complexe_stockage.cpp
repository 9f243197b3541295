// The stored precisions of a complex course (precisions_cours_complexe.h): the rows written through the
// precision-entry service after the course's stored rows are deleted (every call made even after a
// failure, which the answer reports), their reading back with the default precisions when nothing
// readable is stored, and whether a course has stored rows.
#include <exception>
#include <vector>

#include "engine/domain/internal/precisions_cours_complexe_outils.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/saisies_precision.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"

namespace nv {

using namespace precisions;

namespace {

using G = TypeGenreRessource;

// The stored rows on the course's relations meeting the domain, ascending.
EnsembleCardinal SaisiesDuCours(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  // The row numbers are gathered into a set first, so a caller can delete rows or read others
  // while it goes through the result. The walk moves the table's current row, hence the guard on
  // it.
  EnsembleCardinal saisies;
  TSauvegardeCourants sauvegarde({ABase.FSaisiePrecision});
  for (uint32_t relation : ABase.FRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(ACours, ADomaine))
    ParcoursSaisiesPrecisionDeRelation(relation, [&](void*) {
      // Returning false keeps the walk going; true would end it at the first row and leave the set
      // incomplete.
      saisies.Add(ABase.FSaisiePrecision->NumArticleCourant());
      return false;
    });
  return saisies;
}

}  // namespace

// Works in three steps whose order matters: update the teacher relations, delete the stored rows,
// write the new ones. Deleting after writing would remove the new rows as well. Nothing is rolled
// back here on failure: false means that at least one step did not succeed, while the others may
// have been applied.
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
    // A group subject equal to the course's own is sent as the empty subject, so the relation
    // carries a subject just when it differs. With course subject 7, a group on 7 sends the empty
    // number and a group on 9 sends 9.
    if (matiere == MatiereDuCours(*base, NumeroCoursDeRelation(groupe.FRProfPrimaire)))
      matiere = base->FMatiere->NumeroArticleVide();
    // Tested inside the loop so that a missing service counts as a failure just when there is a
    // teacher relation to update.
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
  // With default precisions asked for, the work ends once the rows are deleted: Charger then finds
  // nothing stored and assigns the defaults itself.
  if (APrecisionsParDefaut) return complet;
  for (int32_t i = 0; i < NbGroupesDePrecisions(); ++i) {
    const TGroupeDePrecision& groupe = GroupeDePrecision(i);
    // Fills the fields common to the forms, then lets ACompleter set those particular to one form.
    // The group's index is stored as its position, which Charger later maps back to a group.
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
        // Unlike the relation update above, the row keeps the group's subject even when it equals
        // the course's.
        s.NumeroMatierePrecisee = MatiereDuGroupe(i);
        s.NomGroupePrecise = groupe.FNomGroupePrecise;
      });
    for (uint32_t r : groupe.FRRessourcesExclusives) ecrire(r, TypeFormePrecision::fpRessourceExclusive, rien);
    for (uint32_t r : groupe.FRClassesAPartager)
      ecrire(r, TypeFormePrecision::fpClasseAPartager,
             [&](TypeSaisiePrecision& s) { s.NumeroPartitionImposee = GetPartitionImposeePartage(r); });
    for (uint32_t r : groupe.FRClassesADedoubler)
      ecrire(r, TypeFormePrecision::fpClassePartiePredefinie, [&](TypeSaisiePrecision& s) {
        // Stored as 2 for the girls/boys partition and 1 for anything else. Charger acts on 2
        // alone, so 1 reads back as a class to split with no imposed partition.
        s.PartitionPredefinie = GetPartitionImposeeDedoublement(r, false) == PartitionImposeeFillesGarcons ? 2 : 1;
      });
    if (groupe.FRProfPrimaire != 0) {
      // A room row has the same form as the teacher's row; Charger tells them apart by the kind of
      // resource behind the relation. The rooms are collected before writing, so no row is saved
      // in the middle of the key walk.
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

// Maps stored positions to the present groups, empties the mapped groups, then replays the rows
// into them. An exception on the way, or no row applied, leads to the default precisions, so a
// partial reading is not kept as the result.
void TPrecisionsCoursComplexe::Charger() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  int32_t lues = 0;
  try {
    // Stored group positions -> groups (-1: skipped).
    std::vector<int32_t> carte(FGroupesDePrecisions.size(), -1);
    // Negative positions are ignored and the map grows on demand: with size 2, position 3 extends
    // it to 4 and leaves position 2 at -1.
    const auto associer = [&](int32_t APosition, int32_t AGroupe) {
      if (APosition < 0) return;
      if (static_cast<size_t>(APosition) >= carte.size()) carte.resize(static_cast<size_t>(APosition) + 1, -1);
      carte[static_cast<size_t>(APosition)] = AGroupe;
    };
    for (int32_t j = 0; j < NbGroupesDePrecisions(); ++j) {
      const TIntegerDynArray positions = IndicesGroupesPrecisionDeRelation(GroupeDePrecision(j).FRProfPrimaire);
      if (positions.size() > 2) throw ExceptionPrecisions(MsgPrecisionProfPlusDeDeuxGroupes);
      if (positions.size() == 1) associer(positions[0], j);
      // A teacher relation stored under two positions is either a single teacher leading both
      // groups, where positions 0 and 1 map to groups 0 and 1, or one who now leads group j beside
      // another teacher. In that second case position 0 goes to j and the rows of position 1 are
      // dropped.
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
      // Rows of an unmapped position are passed over without being counted, so a course whose rows
      // are all skipped gets the defaults.
      if (position < 0 || static_cast<size_t>(position) >= carte.size() || carte[static_cast<size_t>(position)] < 0)
        continue;
      const int32_t j = carte[static_cast<size_t>(position)];
      TGroupeDePrecision& groupe = GroupeDePrecision(j);
      const uint32_t r = saisie.NumeroRelationCoursRessource;
      switch (saisie.FormePrecision) {
        case TypeFormePrecision::fpRessourcePrimaire: {
          const G genre = GenreRessourceDeRelation(r);
          if (genre == G::Professeur) {
            // The teacher row changes nothing in the group; it serves as a check. A relation other
            // than the group's teacher abandons the whole reading.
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
          // The partition may have been deleted since the rows were written, so it is imposed only
          // if it still exists. It is set on the class, not on the relation.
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
  // The analysis runs once, after the last row, because the exclusive resources were added without
  // being made coherent one by one.
  if (lues > 0)
    AnalyserRepartissabilite();
  else
    AffecterPrecisionsParDefaut();
}

bool TPrecisionsCoursComplexe::UneSaisiePrecisionExistePourLeCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && SaisiesDuCours(*base, ACours, ADomaine).Count() > 0;
}

}  // namespace nv
