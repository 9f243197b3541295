// The meeting and course helpers (aides_imports.h).
#include <cmath>

#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services_declares.h"
#include "net/services/internal/courants_sauves.h"
#include "net/services/placement_rencontres_calculateur.h"

namespace nv {

TRemplacementResponsableRencontre::TRemplacementResponsableRencontre(THorloge AHorloge,
                                                                     IPlacementRencontres* APlacement)
    : FHorloge(std::move(AHorloge)), FPlacement(APlacement) {}

bool TRemplacementResponsableRencontre::operator()(void* ADonnees) const {
  const uint32_t nouveau = ADonnees ? *static_cast<const uint32_t*>(ADonnees) : 0;
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiRencontre& rencontres = *base.FRencontre;
  TXiSessionRencontre& sessions = *base.FSessionRencontre;
  TCourantsSauves courants{&rencontres, &sessions};
  const TypeRelationRencontreResponsable lien = base.FRelationRencontreResponsable->ArticleCourant();
  if (!rencontres.AccederParNumero(lien.NumeroRencontre)) return false;
  if (!sessions.AccederParNumero(rencontres.ArticleCourant().NumeroSessionRencontre)) return false;
  // Past meetings are left as they are.
  if (std::floor(FHorloge()) > sessions.ArticleCourant().Jour) return false;
  if (nouveau != 0) {
    if (FPlacement && FPlacement->RessourceBloqueeSurRencontreCourante(base, nouveau))
      FPlacement->RetirerRencontreCouranteDeLaGrille(base);
    ModifierResponsableViaServiceRelationRencontreResponsableCourant(nouveau);
  } else if (base.FResponsable->AccederParNumero(lien.NumeroResponsable)) {
    SupprimerOuDetacherResponsableViaServiceRencontre(rencontres.NumArticleCourant(), lien.NumeroResponsable);
  }
  return false;
}

bool RemplacerOuDetacherResponsableDeRencontre(void* ADonnees) {
  TPlacementRencontresCalculateur placement;
  return TRemplacementResponsableRencontre({}, &placement)(ADonnees);
}

void AjouterFamille7AuxCours(const TCardinalDynArray& ACours) {
  TXiCours& cours = *BaseXiZYVCourante().FCours;
  for (uint32_t numero : ACours) {
    TypeCours article = cours.Get(numero);
    article.Familles.Inclure(7);
    cours.ModifierArticle(numero, article);
  }
}

}  // namespace nv
