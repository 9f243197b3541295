// The product's change-notification order.
#include "serveur/ordre_notification_changement_zyv.h"

#include "app/application_norvane.h"
#include "core/conversion_dynamique.h"

namespace nv {

namespace {

// The running client-server application; nil when none runs or it is of another kind.
TApplicationClientServeur* ApplicationClientServeurEnCours() {
  return ConversionDynamique<TApplicationClientServeur>(TInstanceApplicationNorvane::Instance());
}

}  // namespace

void TOrdreNotificationChangementZYV::AfterConstruction() {
  // The inherited step runs first because the setters below need the parameters in place.
  TRequeteReseau::AfterConstruction();
  TApplicationClientServeur* application = ApplicationClientServeurEnCours();
  // Without a client-server application the test stops at the null pointer and the parameter is
  // False.
  SetChangementZYV(application && application->ChangementEffectueDuType(TC_ZYV, false));
  SetChangementAbsence(application && application->ChangementEffectueDuType(TC_ABSENCE, false));
}

void TOrdreNotificationChangementZYV::TraiterOrdre(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  // The result stays null here too: a receiver of another kind ignores the order without an error.
  if (!ApplicationClientServeurEnCours()) return;
  if (GetChangementZYV()) TApplicationClientServeur::NotifierChangement(TC_ZYV);
  if (GetChangementAbsence()) TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
}

bool TOrdreNotificationChangementZYV::ChangementDuType(EnumTypeChangement AChangement) {
  // Any kind other than TC_ZYV is answered with the absence parameter, so a third kind would need
  // its own case here.
  return AChangement == TC_ZYV ? GetChangementZYV() : GetChangementAbsence();
}

}  // namespace nv

NV_SERIALISABLE(nv::TOrdreNotificationChangementZYV)
