// The creation steps of the shared base, through the assembly of its class, and its genres.
#include "model/shared/base_xi_drv.h"

#include "model/shared/messages_cp.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_responsable.h"

namespace nv {

// The lookup goes by the class that ClassType reports, so a derived base can reach its own
// assembly through this same code, without overriding the step.
void TBaseXiDrv::InstancierParametresBase() { TAssemblagesBases::De(ClassType()).InstancierParametresBase(*this); }

void TBaseXiDrv::InstancierTables() { TAssemblagesBases::De(ClassType()).InstancierTables(*this); }

// Returns nil until InstancierTables has led the assembly to set FMatiereGEP.
TNomenclatureMatieresGEP* TBaseXiDrv::NomenclatureMatieresGEP() { return FMatiereGEP; }

void TBaseXiDrv::InstancierInfoParGenre() {
  TBaseXi::InstancierInfoParGenre();
  // FResponsable and FInspecteurPedagogique start as nil, so the tables must be created before
  // this step for the genres to get real tables.
  InfoParGenre().Declarer(TypeGenreIndividuMessage::GIM_Responsable, FResponsable);
  InfoParGenre().Declarer(TypeGenreIndividuMessage::GIM_IPR, FInspecteurPedagogique);
}

void TBaseXiDrv::InstancierRequetes() { TAssemblagesBases::De(ClassType()).InstancierRequetes(*this); }

void TBaseXiDrv::InstancierRequetesVisu() { TAssemblagesBases::De(ClassType()).InstancierRequetesVisu(*this); }

}  // namespace nv
