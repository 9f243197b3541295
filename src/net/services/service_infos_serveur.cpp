// The server information service over the server's table of connected clients.
#include "net/services/service_infos_serveur.h"

#include "net/services/droits_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceInfosServeur)

bool TServiceInfosServeur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceInfosServeur>(this, iid, obj) || TServiceInvocable::ObtenirInterface(iid, obj);
}

void TServiceInfosServeur::DefinirProxies() {
  AjouterProxy(IServiceInfosServeur::IID, ProxyAuto<IServiceInfosServeur>(), 0xFFFFFFFFu);
}

void TServiceInfosServeur::GetInfosClientsConnectes(TStringDynArray& AListeNom, TStringDynArray& AListePoste,
                                                    TIntegerDynArray& AListeIdentConnexion) {
  TypeInfosClientsConnectes infos = FInfos.GetInfosClientsConnectes(FServeur.IdentConnexionCourante());
  AListeNom = std::move(infos.Noms);
  AListePoste = std::move(infos.Postes);
  AListeIdentConnexion = std::move(infos.IdentsConnexion);
}

void TServiceInfosServeur::DeconnecterClientConnecte(uint32_t AIdentConnexion) {
  FInfos.DeconnecterClientConnecte(FServeur.IdentConnexionCourante(), AIdentConnexion);
}

void TServiceInfosServeur::NombreClientsConnectes(uint32_t& ANbClientDirects, uint32_t& ANbClientViaRelais,
                                                  uint32_t& ANbRelais, bool& ADemandeurViaRelais,
                                                  uint32_t AIdentConnexionDemandeur) {
  const TypeNombreClientsConnectes nombre = FInfos.NombreClientsConnectes(AIdentConnexionDemandeur);
  ANbClientDirects = nombre.Directs;
  ANbClientViaRelais = nombre.ViaRelais;
  ANbRelais = nombre.Relais;
  ADemandeurViaRelais = nombre.DemandeurViaRelais;
}

// Listing the connected clients is seeing the server's users; disconnecting one manages them.
[[maybe_unused]] const bool GDroitsServiceInfosServeur = DeclarerDroitsService<IServiceInfosServeur>(
    "TServiceInfosServeur", TypeDroitQuoi::DQ_UtilisateursServeur,
    {{"NombreClientsConnectes", TypeDroitDe::DE_Voir}, {"DeconnecterClientConnecte", TypeDroitDe::DE_Gerer}});

}  // namespace nv
