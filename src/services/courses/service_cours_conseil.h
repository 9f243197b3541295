// The course of a class council (`TServiceCoursConseilDeClasse`, `IServiceCoursConseilDeClasse`), on the
// course writer (acces_cours_direct.h), registered for the product's clients (mask 2): unplaces it, locks
// or unlocks it, sets its state, place and duration, its chair and its date of last change.
//
// Every method first checks the course (`EExceptionArticleInexistant` for a missing one) and then does
// nothing, without error, to a course that is not a council's. A locked council (`Impose`) is never
// unplaced, an unplaced one never locked. A state that is not placed (`Impose`, `Pose`) goes with place
// 0xFFFF. The course is written through the writer, which dates it; the date a caller gives
// (`ModifierDerniereModifCoursConseil`) is then written over the writer's, in the same transaction.
//
// Rights: `DQ_Conseil_Place` (its row in the product base's manifest).
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "services/courses/acces_cours_direct.h"
#include "services/shared/service_table.h"

namespace nv {

// The place of a council that has none.
inline constexpr uint32_t PlaceConseilNonPlace = 0xFFFF;

class TServiceCoursConseilDeClasse : public TServiceTable<TServiceCoursConseilDeClasse, IServiceCoursConseilDeClasse,
                                                          TypeCours, TServiceAccesCoursDirect> {
  NV_CLASSE(TServiceCoursConseilDeClasse, TServiceAccesCoursDirect)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceCoursConseilDeClasse";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[5];
  static TXiClientServeur<TypeCours>* TableDe(TBaseXiZYV& ABase) { return ABase.FCours; }

  void DepositionnerCoursConseil(uint32_t ANoCoursConseil) override;
  IPtr<IResultat> DepositionnerTableauCoursConseil(const TCardinalDynArray& ATableauCours,
                                                   TypeOptionOperationTableau AOption) override;
  void DeverrouillerCoursConseil(uint32_t ANoCoursConseil) override;
  void VerrouillerCoursConseil(uint32_t ANoCoursConseil) override;
  void ModifierDerniereModifCoursConseil(uint32_t ANoCoursConseil, TDateTime ADerniereModif) override;
  void ModifierPresidentConseilCoursConseil(uint32_t ANoCoursConseil, uint32_t ANumeroPresident) override;
  IPtr<IResultat> ModifierPresidentConseilTableauCoursConseils(const TCardinalDynArray& ATableauCours,
                                                               uint32_t ANumeroPresident,
                                                               TypeOptionOperationTableau AOption) override;
  void ModifieEtatPlaceEtDureeCoursConseil(uint32_t ANoCoursConseil, TypeEtatCours AEtatConseil, uint32_t APlace,
                                           uint32_t ADuree) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TServiceTable::ObtenirInterface(iid, obj);
  }

 private:
  // The council course checked and read; false for a course of another status. AVerifier runs between the
  // check and the reading.
  template <class F>
  bool LireCoursConseil(uint32_t ANumero, TypeCours& ACours, F AVerifier);
  bool LireCoursConseil(uint32_t ANumero, TypeCours& ACours);
};

}  // namespace nv
