// The list of local service proxies of the published base and the choice of a base's list.
#include "serveur/proxies_services_locaux_serveur.h"

#include "core/conversion_dynamique.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

// ACreateur is moved into the base constructor, so the body must not use it. The Serveur part is
// added after the base list is built.
TProxiesServicesLocauxServeurZYV::TProxiesServicesLocauxServeurZYV(TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                                   TCreateurServiceLocal ACreateur)
    : TProxiesServicesLocauxZYV(ABaseXi, ANetBase, std::move(ACreateur)) {
  CreerServicesDeLaPartie(TypePartieServicesLocaux::Serveur);
}

TListeProxiesServicesInvocables* ListeProxiesServicesLocauxDeBase(uint32_t ARang, TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                                  TCreateurServiceLocal ACreateur) {
  // The kind of base is tested before the rank: a base that is not a TBaseXiZYV gets the Drv list
  // even at rank 0.
  if (!ConversionDynamique<TBaseXiZYV>(ABaseXi)) return Creer<TProxiesServicesLocauxDrv>(ABaseXi, ANetBase, ACreateur);
  if (ARang != 0) return Creer<TProxiesServicesLocauxZYV>(ABaseXi, ANetBase, ACreateur);
  // The holder owns the list while the external-file service is being added, so an exception there
  // frees it. release() then passes ownership to the caller.
  UniqueObjet<TProxiesServicesLocauxServeurZYV> liste(
      Creer<TProxiesServicesLocauxServeurZYV>(ABaseXi, ANetBase, ACreateur));
  CreerServiceFichierExterne({liste.get(), ANetBase, ABaseXi}, ACreateur);
  return liste.release();
}

}  // namespace nv

NV_SERIALISABLE(nv::TProxiesServicesLocauxServeurZYV)
