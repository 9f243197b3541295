// The list of local service proxies of the published base and the choice of a base's list.
#include "net/serveur/proxies_services_locaux_serveur.h"

#include "core/conversion_dynamique.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/service_fichier_externe.h"

namespace nv {

namespace {

[[maybe_unused]] const bool GGestionProxiesEnregistree =
    (TFabriquesServicesLocaux::Enregistrer(
         "TServiceGestionProxies",
         [](const TContexteServicesLocaux& c) { Creer<TServiceGestionProxies>(c.Liste, c.SurTableauProxies); }),
     true);

// The published base's external files, kept with the base's control (nil: copies taken as when the
// save-modifications flag is off).
[[maybe_unused]] const bool GFichierExterneEnregistre =
    (TFabriquesServicesLocaux::Enregistrer("TServiceFichierExterne",
                                           [](const TContexteServicesLocaux& c) {
                                             auto* base = ConversionDynamique<TBaseXiDrv>(c.BaseXi);
                                             if (!base) throw EInvalidCast("TServiceFichierExterne sans base commune");
                                             Creer<TServiceFichierExterne>(
                                                 c.Liste, base->FFichierExterne,
                                                 c.NetBase ? c.NetBase->GetControleBase() : nullptr, c.BaseXi);
                                           }),
     true);

}  // namespace

TProxiesServicesLocauxServeurZYV::TProxiesServicesLocauxServeurZYV(TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                                   TSurTableauProxies ASurTableau,
                                                                   TCreateurServiceLocal ACreateur)
    : TProxiesServicesLocauxZYV(ABaseXi, ANetBase, std::move(ACreateur)) {
  FContexte.SurTableauProxies = std::move(ASurTableau);
  CreerServicesDeLaPartie(TypePartieServicesLocaux::Serveur);
}

TListeProxiesServicesInvocables* ListeProxiesServicesLocauxDeBase(uint32_t ARang, TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                                  TSurTableauProxies ASurTableau,
                                                                  TCreateurServiceLocal ACreateur) {
  if (!ConversionDynamique<TBaseXiZYV>(ABaseXi)) return Creer<TProxiesServicesLocauxDrv>(ABaseXi, ANetBase, ACreateur);
  if (ARang != 0) return Creer<TProxiesServicesLocauxZYV>(ABaseXi, ANetBase, ACreateur);
  UniqueObjet<TProxiesServicesLocauxServeurZYV> liste(
      Creer<TProxiesServicesLocauxServeurZYV>(ABaseXi, ANetBase, std::move(ASurTableau), ACreateur));
  CreerServiceFichierExterne({liste.get(), ANetBase, ABaseXi, nullptr}, ACreateur);
  return liste.release();
}

}  // namespace nv

NV_SERIALISABLE(nv::TProxiesServicesLocauxServeurZYV)
