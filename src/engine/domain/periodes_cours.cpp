// The calendar periods of a course; see periodes_cours.h.
#include "engine/domain/periodes_cours.h"

#include <algorithm>

#include "engine/domain/parcours_articles.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

bool ParcoursPeriodesDuCoursCourant(TBaseXiZYV& ABase, const std::function<bool(const TypeDomaine&)>& ARoutine) {
  const TypeCours* cours = ABase.FCours->Contenu(ABase.FCours->NumArticleCourant());
  // Nothing is walked without a current course or without the period tables, so the answer is then
  // the same false as for a walk that no routine call stopped.
  if (!cours || !ABase.FPeriodeCalendrier || !ABase.FRelationAlternancePeriodeCalendrierCalendrier) return false;
  const TypeDomaine potentiel = cours->DomainePotentiel;
  // Without the whole year unless it is the calendar's only period.
  const TCardinalDynArray periodes =
      ABase.FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(
          cours->NumeroCalendrier, false);
  TXiPeriodeCalendrier& table = *ABase.FPeriodeCalendrier;
  TSauvegardeCourants sauvegarde{&table};
  for (uint32_t periode : periodes) {
    const TypePeriodeCalendrier* article = table.Contenu(periode);
    // A period number without an article, or one whose weeks miss the potential weeks, is passed
    // over before ARoutine and so is not counted by the callers.
    if (!article || !article->DomainePeriode.Rencontre(potentiel)) continue;
    // ARoutine receives the whole weeks of the period, not their intersection with the potential
    // weeks, so counts made from them take in rows outside the course's potential weeks.
    const TypeDomaine semaines = article->DomainePeriode;
    table.AccederParNumero(periode);
    if (ARoutine(semaines)) return true;
  }
  return false;
}

namespace {

uint32_t LignesDuGenre(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                       const TypeDomaine& ASemaines) {
  uint32_t lignes = 0;
  ParcoursRessourcesDuGenreDeCoursSurDomaine(ABase, ANumeroCours, AGenre, ASemaines, {.SansFusion = true},
                                             [&lignes](TypeRessourceParcourue&) {
                                               // The count lives in the captured variable;
                                               // answering false on each row lets the walk go on to
                                               // the next one.
                                               ++lignes;
                                               return false;
                                             });
  return lignes;
}

}  // namespace

TypeComptesPeriodesCours ComptesPeriodesDuCoursCourant(TBaseXiZYV& ABase) {
  TypeComptesPeriodesCours comptes;
  const uint32_t cours = ABase.FCours->NumArticleCourant();
  ParcoursPeriodesDuCoursCourant(ABase, [&](const TypeDomaine& ASemaines) {
    const uint32_t classes = LignesDuGenre(ABase, cours, TypeGenreRessource::Classe, ASemaines);
    const uint32_t parties = LignesDuGenre(ABase, cours, TypeGenreRessource::PartieDivision, ASemaines);
    const uint32_t profs = LignesDuGenre(ABase, cours, TypeGenreRessource::Professeur, ASemaines);
    ++comptes.NombrePeriodes;
    // Classes and parts are added within one period before the extremes are taken. With 2 classes
    // and 1 part in one period, then 0 classes and 4 parts in the next, the greatest is 4 and the
    // smallest 3.
    comptes.MaxClassesEtParties = std::max(comptes.MaxClassesEtParties, classes + parties);
    comptes.MinClassesEtParties = std::min(comptes.MinClassesEtParties, classes + parties);
    comptes.MaxParties = std::max(comptes.MaxParties, parties);
    comptes.MaxProfs = std::max(comptes.MaxProfs, profs);
    comptes.MinProfs = std::min(comptes.MinProfs, profs);
    // False keeps the walk going, since the extremes need all the periods.
    return false;
  });
  return comptes;
}

uint32_t NombreMaxProfsSurPeriodes(TBaseXiZYV& ABase) { return ComptesPeriodesDuCoursCourant(ABase).MaxProfs; }

}  // namespace nv
