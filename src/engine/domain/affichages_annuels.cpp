// The annual workgroup driven by the domain model: the extraction of a list of courses, the switch to
// the annual courses, the reload of the group displays.
#include "engine/domain/affichages_annuels.h"

#include <algorithm>
#include <string>

#include "app/affichages_listes.h"
#include "app/navigation_affichage.h"
#include "core/domaine.h"
#include "engine/domain/domaines_evaluation.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {
namespace {

// Compared with the calendar's current whole-year period by the extraction below; 0 stands for
// nothing remembered.
uint32_t GPeriodeAnneeCompleteMemorisee = 0;

}  // namespace

void ExtraireCoursDeListe(TBaseXiZYV* ABase, const TCardinalDynArray& ANumeros) {
  TXiCours* table = ABase ? ABase->FCours : nullptr;
  if (!table) return;
  for (uint32_t numero : table->NumerosArticles()) {
    // A copy: the changed flag reaches the table through ModifierArticle.
    TypeCours cours = table->Get(numero);
    const bool extrait = std::find(ANumeros.begin(), ANumeros.end(), numero) != ANumeros.end();
    // A course whose flag is already right is not written again.
    if (cours.EstExtrait == extrait) continue;
    cours.EstExtrait = extrait;
    table->ModifierArticle(numero, cours);
  }
  // Without a calendar table this is 0, the same value as nothing remembered, so the working weeks
  // alone then decide whether the lists are refreshed.
  const uint32_t anneeComplete = ABase->FPeriodeCalendrier ? ABase->FPeriodeCalendrier->NumeroAnneeComplete() : 0;
  // The flags are already written at this point; the early return skips just the change of weeks
  // and the refresh.
  if (DomaineTravailCourant(ABase) == TypeDomaine::DomainePlein() && anneeComplete == GPeriodeAnneeCompleteMemorisee)
    return;
  // The working weeks change before the lists are refreshed, so that the refresh runs on the whole
  // year.
  DefinirDomainesTravail(*ABase, TypeDomaine::DomainePlein(), DomaineSemainesUtilisables(ABase));
  GPeriodeAnneeCompleteMemorisee = anneeComplete;
  ActualiserListesAffichageCourant();
}

void ReinitialiserExtraFlag() { GPeriodeAnneeCompleteMemorisee = 0; }

uint32_t PeriodeAnneeCompleteMemorisee() { return GPeriodeAnneeCompleteMemorisee; }

void AfficherCoursAnnuels(bool AGarderAffichage, bool AForcer) {
  std::string affichage;
  if (AGarderAffichage) {
    const std::string courant = IDAffichageCourantDeOnglet(IDGroupeZYVAnnuel, IDOngletCoursAnnuels);
    // A kept display other than the planning comes back as the list. With no current display the
    // text stays empty, and the switch gets no display name.
    if (!courant.empty()) affichage = courant == IDAffichagePlanning ? IDAffichagePlanning : IDAffichageListe;
  }
  PermuterSurAffichageParID(IDGroupeZYVAnnuel, IDOngletCoursAnnuels, affichage, AForcer);
}

void RechargerAffichagesEffectifsGroupes() {
  const std::string courant = IDAffichageCourant();
  if (courant == "ZYVANNUEL.GROUPE.PARTIE" || courant == "ZYVANNUEL.CLA.GROUPE") RechargerAffichageCourant();
}

}  // namespace nv
