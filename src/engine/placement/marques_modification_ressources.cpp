// The marks of modified resources and their batches.
#include "engine/placement/marques_modification_ressources.h"

#include <exception>
#include <utility>

#include "engine/domain/parcours_articles.h"
#include "engine/placement/moteur_statistiques.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

const TypeGenresModificationRessource GenresMarques{TypeGenreModificationRessource::gmrEdt,
                                                    TypeGenreModificationRessource::gmrEdtActualise};

// The service is looked up on each call, so closing a batch asks the base for it again for each
// course.
void Envoyer(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  if (IPtr<IServiceModificationRessource> service = ABase.GetService<IServiceModificationRessource>())
    service->MarquerModifieeALaDateRessourcesDeCoursNumero(ANumeroCours, GenresMarques, ADomaine);
}

// The statistics engine knows teachers, classes and class parts; genre 1 of its records stands for a
// clique of class parts, so a group's course clears the classes of the group's components instead.
void EffacerStatsRessources(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TMoteurV15& moteur = MoteurStatistiques(ABase);
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t numero : relations.NumerosArticlesDeCoursNumero(ANumeroCours)) {
    const TypeRelationCoursRessource* relation = relations.Contenu(numero);
    // The test is on the relation's own weeks, not the course's: a teacher attached on weeks 1 to
    // 5 keeps their statistics when the mark covers weeks 10 to 12.
    if (!relation || !relation->DomaineRelation.Rencontre(ADomaine)) continue;
    switch (relation->GenreRessource) {
      case G::Professeur:
      case G::Classe:
      case G::PartieDivision:
        // The genre goes to the engine as its bare enum value, so renumbering these three genres
        // would clear other records.
        moteur.ClearStatsRessource(static_cast<uint32_t>(relation->GenreRessource), relation->NumeroRessource);
        break;
      case G::Groupe: {
        EnsembleCardinal classes;
        ABase.FRelationGroupeComposante->EnsembleClassesDeComposantesDeGroupeNumero(relation->NumeroRessource, classes);
        for (uint32_t classe : classes.ToArray()) moteur.ClearStatsRessource(static_cast<uint32_t>(G::Classe), classe);
        break;
      }
      default: break;
    }
  }
}

}  // namespace

// Both fields are reset together, as the flag is false only while a batch is open. The weeks
// gathered so far are dropped unsent, and a closing that comes later with true finds no batch and
// sends nothing.
void TLotModificationsRessources::Initialiser() {
  FLot.reset();
  FEffacerStatsSurMarquage = true;
}

TLotModificationsRessources& LotModificationsRessources(TBaseXiZYV& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TLotModificationsRessources>();
}

void MarquerModificationsRessourcesDeCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TLotModificationsRessources& etat = LotModificationsRessources(ABase);
  // Clearing comes before the send, so the statistics are already cleared if the service raises.
  if (etat.FEffacerStatsSurMarquage) EffacerStatsRessources(ABase, ANumeroCours, ADomaine);
  if (etat.FLot) {
    // The first mark of a course creates an empty entry, which the union then fills: marks on week
    // 3, then on week 5, leave one entry holding both.
    TypeDomaine& semaines = (*etat.FLot)[ANumeroCours];
    semaines = semaines + ADomaine;
    return;
  }
  Envoyer(ABase, ANumeroCours, ADomaine);
}

void MarquerModificationsRessourcesDeCours(uint32_t ARangBase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  if (TBaseXiZYV* base = BaseZyvDeRang(ARangBase)) MarquerModificationsRessourcesDeCours(*base, ANumeroCours, ADomaine);
}

bool DebuterLotModificationsRessources(TBaseXiZYV& ABase) {
  TLotModificationsRessources& etat = LotModificationsRessources(ABase);
  if (etat.FLot) return false;
  etat.FEffacerStatsSurMarquage = false;
  etat.FLot = std::make_unique<TLotModificationsRessources::TypeLot>();
  return true;
}

void TerminerLotModificationsRessources(TBaseXiZYV& ABase, bool AOuvert) {
  if (!AOuvert) return;
  TLotModificationsRessources& etat = LotModificationsRessources(ABase);
  // The flag is restored and the batch detached before the first send, so the state is back to
  // normal however the loop ends, and a mark made during the sending goes out at once instead of
  // changing the map being walked. The loop itself only sends: no statistics are cleared for the
  // batch's courses.
  etat.FEffacerStatsSurMarquage = true;
  const std::unique_ptr<TLotModificationsRessources::TypeLot> lot = std::move(etat.FLot);
  // The batch is gone if the base was emptied between the opening and the closing.
  if (!lot) return;
  std::exception_ptr premiere;
  for (const auto& [cours, semaines] : *lot) {
    try {
      Envoyer(ABase, cours, semaines);
    } catch (...) {
      // Later exceptions are dropped; only the first reaches the caller, once the loop has tried
      // each course.
      if (!premiere) premiere = std::current_exception();
    }
  }
  if (premiere) std::rethrow_exception(premiere);
}

}  // namespace nv
