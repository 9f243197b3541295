// The product's change-notification order (`TOrdreNotificationChangementZYV`): carries to the peer which
// kinds of change the sending application recorded for the product part, and records the same kinds
// there.
//
// Parameters: 1 a change of kind TC_ZYV was recorded, 2 a change of kind TC_ABSENCE was recorded (each a
// Boolean). A new order takes them from the running client-server application's records of the product
// part (both False when the running application is not a client-server one); the order read from the
// wire has the sender's values. Run where it is received, it records a change of each kind whose
// parameter is True (`TApplicationClientServeur::NotifierChangement`: only while the current base is
// the main one). It answers no result.
//
// Wire form (request, after the class name): ReponseAttendue (1 byte), then parameters 1 and 2 in full
// (kernel/ordres_reseau.h): not temporary (00), name, LibererValeur (00), IndiceParcours (4 bytes), the
// Boolean's byte. The reply carries parameter 0 alone, nil.
//
// The class is declared in the class registry at start-up (its .cpp). Threads: the main thread.
#pragma once

#include "app/application_client_serveur.h"
#include "serveur/requete_reseau.h"

namespace nv {

class TOrdreNotificationChangementZYV : public TRequeteReseau {
  NV_ORDRE_RESEAU(TOrdreNotificationChangementZYV, TRequeteReseau, (1, ChangementZYV, Boolean),
                  (2, ChangementAbsence, Boolean))
 public:
  explicit TOrdreNotificationChangementZYV(TInterlocuteur* AInterlocuteur = nullptr) : TRequeteReseau(AInterlocuteur) {}
  // The parameters, then their values from the running application's records.
  void AfterConstruction() override;
  void TraiterOrdre(IPtr<IResultat>& AResultat) override;

  // The parameter of that kind of change.
  bool ChangementDuType(EnumTypeChangement AChangement);
};

}  // namespace nv
