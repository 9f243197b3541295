// The period tests of a course selection over the course-period table, and a course cleared of its
// failure or taken off its place.
#include "engine/domain/appels_gardes.h"
#include "engine/domain/tri_listes.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {
namespace {

TypeDomaine SemainesValidesSelectionCours(TBaseXiZYV& ABase) {
  return ABase.FParametresAnnee ? ABase.FParametresAnnee->DomaineAnneeScolaire() : TypeDomaine::DomainePlein();
}

}  // namespace

uint32_t RangCalendrierCours(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  TypeCours cours{};
  if (!ABase.FCours || !ABase.FCours->TryGet(ANumeroCours, cours) || cours.NumeroCalendrier == 0 || !ABase.FCalendrier)
    return 0;
  TypeCalendrier calendrier{};
  if (!ABase.FCalendrier->TryGet(cours.NumeroCalendrier, calendrier) || calendrier.Rang >= 3) return 0;
  return calendrier.Rang;
}

uint8_t PresencePeriodeCours(TBaseXiZYV& ABase, const TCardinalDynArray& ACours, uint32_t ARang,
                             const TypeDomaine& ASemaines) {
  const TypeDomaine semaines = ASemaines * SemainesValidesSelectionCours(ABase);
  uint32_t concernes = 0, rencontrent = 0;
  for (uint32_t numero : ACours) {
    if (RangCalendrierCours(ABase, numero) != ARang) continue;
    ++concernes;
    if (!(ABase.FCours->Get(numero).DomainePotentiel * semaines).EstVide()) ++rencontrent;
  }
  if (rencontrent == 0) return 0;
  return rencontrent == concernes ? 2 : 1;
}

bool CoursTousDansLeursPeriodes(TBaseXiZYV& ABase, const TCardinalDynArray& ACours,
                                const TypeTablePeriodesCours& ATable) {
  const TypeDomaine valides = SemainesValidesSelectionCours(ABase);
  for (uint32_t numero : ACours) {
    const uint32_t rang = RangCalendrierCours(ABase, numero);
    if (rang != 1 && rang != 2) continue;
    const TypePeriodeCoursSelection& entree = ATable[rang - 1];
    if (!entree.Actif || !(entree.Second * valides).EstVide()) continue;
    if ((entree.Premier * ABase.FCours->Get(numero).DomainePotentiel * valides).EstVide()) return false;
  }
  return true;
}

bool EffacerOuDeposerCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const std::string& AColonneTri1,
                           const std::string& AColonneTri2, const std::function<void(uint32_t)>& ACoursChange) {
  TypeCours cours{};
  if (!ABase.FCours || !ABase.FCours->TryGet(ANumeroCours, cours) ||
      cours.StatutCours != TypeStatutCours::EnseignementNormal || cours.Parente == TypeParenteCours::CoursFils)
    return false;
  if (cours.Etat == TypeEtatCours::EnEchec)
    AppelGarde<IServiceCours>(ABase, [&](IServiceCours& AService) {
      return AService.ModifierEchec(ANumeroCours, TypeRaisonEchec::PasEnEchec);
    });
  else if (cours.Etat == TypeEtatCours::Pose)
    AppelGarde<IServiceCours>(ABase, [&](IServiceCours& AService) {
      return AService.Deposer(ANumeroCours, cours.DomaineCours, TypeOptionsDeposeCours{});
    });
  if (ACoursChange) ACoursChange(ANumeroCours);
  uint8_t drapeaux = 0;
  if (AColonneTri1 == "ColCoursEtat") drapeaux |= TriPremiereValeur;
  if (AColonneTri2 == "ColCoursEtat") drapeaux |= TriSecondeValeur;
  if (drapeaux != 0) MettreAJourValeursTriCours(ABase, ANumeroCours, drapeaux, AColonneTri1, AColonneTri2);
  return true;
}

}  // namespace nv
