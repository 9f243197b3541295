// The writer of the cancellations of courses (`TServiceAnnulationCoursDirect`, on the course writer,
// services/courses/acces_cours_direct.h): the records saying that a course does not take place on some
// weeks (1 to 52), with their cause, never without a week once stored.
// - `Creer` (inside the caller's transaction): the course must exist; an absence's cancellation names a
//   resource absence, any other cause the number 0 ("Création annulation cours avec cause invalide");
//   no week: "Création annulation cours domaine vide".
// - `ModifierDomaine`: the weeks removed, then the weeks added (a week both removed and added stays); a
//   cancellation left without week is deleted, otherwise the course's week labels follow the new weeks; in
//   both cases the course's labels on weeks where it is no longer cancelled go; one transaction.
// - `Supprimer`: the cancellation deleted and its course's labels on weeks no longer cancelled removed,
//   in one transaction; the array forms follow the array algorithm, `ModifierDomaineTableau` inside one
//   transaction that a stop rolls back whole.
// The labels' service (`IServiceRelationCoursEtiquette`) is reached by the base's proxy list.
//
// Rights: subject `DQ_Cours` (its row in the product base's manifest); mask 2.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/table_zyv_annulation_cours.h"
#include "services/courses/acces_cours_direct.h"
#include "services/shared/service_table.h"

namespace nv {

inline constexpr const char* MsgAnnulationCauseInvalide = "Création annulation cours avec cause invalide";
inline constexpr const char* MsgAnnulationDomaineVide = "Création annulation cours domaine vide";

class TServiceAnnulationCoursDirect : public TServiceTable<TServiceAnnulationCoursDirect, IServiceAnnulationCoursDirect,
                                                           TypeAnnulationCours, TServiceAccesCoursDirect> {
  NV_CLASSE(TServiceAnnulationCoursDirect, TServiceAccesCoursDirect)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAnnulationCoursDirect";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static TXiClientServeur<TypeAnnulationCours>* TableDe(TBaseXiZYV& ABase) { return ABase.FAnnulationCours; }

  uint32_t Creer(uint32_t ACours, TypeGenreCauseAnnulation AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
                 const TypeDomaineHebdomadaire& ADomaineAnnulation) override;
  void Supprimer(uint32_t AAnnulation) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& AAnnulations, TypeOptionOperationTableau AOption) override;
  void ModifierDomaine(uint32_t AAnnulation, const TypeDomaineHebdomadaire& ADomaineEnleve,
                       const TypeDomaineHebdomadaire& ADomaineAjoute) override;
  IPtr<IResultat> ModifierDomaineTableau(const TCardinalDynArray& AAnnulations,
                                         const TypeDomaineHebdomadaire& ADomaineEnleve,
                                         const TypeDomaineHebdomadaire& ADomaineAjoute,
                                         TypeOptionOperationTableau AOption) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TServiceTable::ObtenirInterface(iid, obj);
  }

 private:
  // Supprimer, the labels' service that of the call.
  void SupprimerAvec(uint32_t AAnnulation, TServicesCascadeCours& AServices);
};

}  // namespace nv
