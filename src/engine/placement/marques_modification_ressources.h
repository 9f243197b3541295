// The marks of modified resources: every change of a course's place marks the resources of the course as
// modified on the weeks concerned, dated now, through the base's service of dated resource changes
// (`IServiceModificationRessource`, for the timetable and the updated timetable), and clears the quality
// statistics of those resources (engine/placement/moteur_statistiques.h).
//
// Batches: a bulk operation (an import) brackets its changes with `DebuterLotModificationsRessources` and
// `TerminerLotModificationsRessources`, giving the closing the value the opening answered, so that nested
// brackets close only at the outermost level. While a batch is open, a mark only adds its weeks to the
// course's entry (weeks united) and clears no statistics; the outermost closing sends one mark per course,
// in ascending course number, with the united weeks.
//
// State: kept with the base (`LotModificationsRessources`, one per base among its transactional
// singletons, created on first use), never process-wide: the open batch (none when no batch is open) and
// `EffacerStatsSurMarquage`, false exactly while a batch is open. The state follows no transaction (a
// rollback keeps the batch); the base emptied drops the batch and clears the flag's exception.
//
// A base without the service sends nothing (the statistics are still cleared). A closing detaches the
// batch before sending, so a service that raises leaves no batch open: every course is still sent, then
// the first exception passes on.
// Threads: the thread that works on the base (no lock).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/domaine.h"
#include "kernel/objets_transactionnels.h"

namespace nv {

class TBaseXiZYV;

class TLotModificationsRessources : public TObjetTransactionnel {
  NV_CLASSE(TLotModificationsRessources, TObjetTransactionnel)
 public:
  TLotModificationsRessources() = default;

  // The base is emptied: no batch, statistics cleared on marking.
  void Initialiser() override;

  using TypeLot = std::map<uint32_t, TypeDomaine>;
  // The open batch: course number to united weeks; nil when none is open.
  const TypeLot* Lot() const { return FLot.get(); }
  bool EffacerStatsSurMarquage() const { return FEffacerStatsSurMarquage; }

 private:
  friend bool DebuterLotModificationsRessources(TBaseXiZYV& ABase);
  friend void TerminerLotModificationsRessources(TBaseXiZYV& ABase, bool AOuvert);
  friend void MarquerModificationsRessourcesDeCours(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                    const TypeDomaine& ADomaine);

  std::unique_ptr<TypeLot> FLot;
  bool FEffacerStatsSurMarquage = true;
};

// The state of the base, created on first use.
TLotModificationsRessources& LotModificationsRessources(TBaseXiZYV& ABase);

// Marks the resources of the course on the weeks: first, while no batch is open, the statistics of each
// resource whose relation with the course meets the weeks are cleared (a group's through the classes of
// its components; rooms have none); then the weeks join the course's entry of the open batch, or, with
// none open, are sent at once.
void MarquerModificationsRessourcesDeCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
// The same on the base of a rank of the kernel's list; nothing when that rank holds no timetable base.
void MarquerModificationsRessourcesDeCours(uint32_t ARangBase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);

// Opens an empty batch and answers true when none was open; answers false, changing nothing, otherwise.
bool DebuterLotModificationsRessources(TBaseXiZYV& ABase);
// With false nothing; with true (the outermost bracket) sends the batch, one mark per course, and frees it.
void TerminerLotModificationsRessources(TBaseXiZYV& ABase, bool AOuvert);

}  // namespace nv
