// The creation of the shared base's blocks, tables, genres and queries from its rows.
#include "model/shared/base_xi_drv.h"

#include <vector>

#include "core/type_info.h"

namespace nv {

void TBaseXiDrv::InstancierParametresBase() { NV_PARAMETRES_DRV(NV_BDRV_CREER_PARAMETRES) }

void TBaseXiDrv::InstancierTables() { NV_BASE_DRV(NV_BDRV_CREER) }

void TBaseXiDrv::InstancierInfoParGenre() {
  TBaseXi::InstancierInfoParGenre();
  InfoParGenre().Declarer(TypeGenreIndividuMessage::GIM_Responsable, FResponsable);
  InfoParGenre().Declarer(TypeGenreIndividuMessage::GIM_IPR, FInspecteurPedagogique);
}

void TBaseXiDrv::InstancierRequetes() { NV_REQUETES_DRV(NV_BDRV_CREER_REQUETE) }

void TBaseXiDrv::InstancierRequetesVisu(){NV_REQUETES_VISU_DRV(NV_BDRV_CREER_REQUETE_VISU)}

TParametresBase* TBaseXiDrv::CreerParametres(const char* ANomClasse,
                                             std::initializer_list<TParametresBase*> AArguments) {
  const std::span<TParametresBase* const> arguments(AArguments.begin(), AArguments.size());
  TParametresBase* bloc = TConstructeursParametresBase::Creer(ANomClasse, arguments);
  if (!bloc) bloc = Creer<TParametresSubstitut>(ANomClasse, std::vector<TParametresBase*>(AArguments));
  AjouterParametresBase(bloc);
  return bloc;
}

TRequetesXi* TBaseXiDrv::CreerRequete(const char* ANomClasse, bool ADeVisu,
                                      std::initializer_list<TArgumentConstruction> AArguments) {
  const std::span<const TArgumentConstruction> arguments(AArguments.begin(), AArguments.size());
  TRequetesXi* requete = TConstructeursRequetes::Creer(ANomClasse, arguments);
  if (!requete) {
    if (ADeVisu)
      requete = Creer<TRequetesVisuSubstitut>(ANomClasse, arguments);
    else
      requete = Creer<TRequetesSubstitut>(ANomClasse, arguments);
  }
  AjouterRequete(requete);
  return requete;
}

}  // namespace nv
