// The resources of the current course changed through the course service.
#include "engine/domain/ressources_cours_courant.h"

#include "core/listes.h"
#include "engine/domain/parcours_articles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

using G = TypeGenreRessource;

namespace {

// The first flag is inverted: the option is added when components are not to be handled. With true
// and false the set stays empty.
TypeOptionsModifRessource OptionsModification(bool AGererComposantes, bool AAussiDomaineCloture) {
  TypeOptionsModifRessource options;
  if (!AGererComposantes) options.Inclure(TypeOptionModifRessource::cSansGererComposantes);
  if (AAussiDomaineCloture) options.Inclure(TypeOptionModifRessource::cAussiDomaineCloture);
  return options;
}

// The groups of the course on the weeks that have the resource as a component, taken out of it.
void EnleverGroupesAvecComposanteDuCours(TBaseXiZYV& ABase, uint32_t ACours, G AGenre, uint32_t ARessource,
                                         const TypeDomaine& ADomaine) {
  // The service call below acts on the current course, so the course must be made current first;
  // if it no longer exists, nothing is done.
  if (!ABase.FCours->AccederParNumero(ACours)) return;
  // The list of groups is obtained once, before the first removal, so taking a group out does not
  // disturb the walk.
  for (uint32_t groupe : ABase.FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ACours, G::Groupe, ADomaine))
    if (ABase.FRelationGroupeComposante->LeGroupeNumeroALaComposanteDuGenreNumero(groupe, AGenre, ARessource))
      ModifierRessourceViaServiceCoursCourant(G::Groupe, groupe, 0, ADomaine, false, true);
}

}  // namespace

bool ModifierRessourceViaServiceCoursCourant(TypeGenreRessource AGenre, uint32_t ARessourceRemplacee,
                                             uint32_t ARessourceRemplacante, const TypeDomaine& ADomaine,
                                             bool AGererComposantes, bool AAussiDomaineCloture) {
  try {
    TBaseXiZYV* base = BaseZyvCourante();
    if (!base) return false;
    // The current number is checked against the table because a course may be current no longer,
    // or may have been deleted.
    const uint32_t cours = base->FCours->NumArticleCourant();
    if (cours == 0 || !base->FCours->Existe(cours)) return false;
    IPtr<IServiceCours> service = base->GetService<IServiceCours>();
    if (!service) return false;
    // Its destructor restores the current course when the try block is left, whether the service
    // returned or raised.
    TSauvegardeCourants sauvegarde({base->FCours});
    service->ModifierRessource(cours, AGenre, ARessourceRemplacee, ARessourceRemplacante, ADomaine,
                               OptionsModification(AGererComposantes, AAussiDomaineCloture));
    return true;
  } catch (...) {
    return false;
  }
}

void EnleverGroupesAvecComposanteDuCoursCourant(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                const TypeDomaine& ADomaine) {
  if ((AGenre != G::Classe && AGenre != G::PartieDivision) || ANumeroRessource == 0) return;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  const uint32_t cours = base->FCours->NumArticleCourant();
  const auto* article = base->FCours->GetArticle(cours);
  if (!article) return;
  // Noted before any change, as the calls below move the current course and alter the base.
  const bool pere = article->FContenu.Parente == TypeParenteCours::CoursPere;
  // The helper makes other courses current, and the save inside each modification only returns to
  // those; this one returns to the caller's course.
  TSauvegardeCourants sauvegarde({base->FCours});
  EnleverGroupesAvecComposanteDuCours(*base, cours, AGenre, ANumeroRessource, ADomaine);
  if (!pere) return;
  // The children have their own relations, so the parent's removal is repeated on each of them.
  for (uint32_t fils : base->FCours->ListeFils(cours))
    EnleverGroupesAvecComposanteDuCours(*base, fils, AGenre, ANumeroRessource, ADomaine);
}

}  // namespace nv
