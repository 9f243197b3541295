// Serialisation formats and the serialisation context.
#include "core/serialisation.h"
#include "core/conversion_dynamique.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// Formats

void TCustomFormatSerialisation::SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const {
  if (auto* base = ConversionDynamique<IInterface>(AObjet)) SerialiserInterface(base, AFormatter);
}

void TCustomFormatSerialisation::DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const {
  if (auto* base = ConversionDynamique<IInterface>(AObjet)) DeserialiserInterface(base, AFormatter);
}

void TFSComplet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<IObjetSerialisable> objet = Supports<IObjetSerialisable>(AInterface))
    objet->SerialiserTout(AFormatter, this);
}

void TFSComplet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<IObjetSerialisable> objet = Supports<IObjetSerialisable>(AInterface))
    objet->DeserialiserTout(AFormatter, this);
}

void TFSElements::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisationElements> elements = Supports<ISerialisationElements>(AInterface))
    elements->SerialiserValeur(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSElements::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisationElements> elements = Supports<ISerialisationElements>(AInterface))
    elements->DeserialiserValeur(AFormatter, this);
  else
    TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

void TFSDeclarationObjet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisationDeclarationObjet> declaration = Supports<ISerialisationDeclarationObjet>(AInterface))
    declaration->SerialiserDeclaration(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSDeclarationObjet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisationDeclarationObjet> declaration = Supports<ISerialisationDeclarationObjet>(AInterface))
    declaration->DeserialiserDeclaration(AFormatter, this);
  else
    TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

void TFSTraceInfoInvocation::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisationTraceInfoInvocation> trace = Supports<ISerialisationTraceInfoInvocation>(AInterface))
    trace->TracerInvocation(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSTraceInfoInvocation::DeserialiserInterface(IInterface*, IFormatter*) const {}

// ---------------------------------------------------------------------------------------------------
// TContexteSerialisation

TContexteSerialisation::~TContexteSerialisation() = default;

bool TContexteSerialisation::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IContexteSerialisation>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

TObject* TContexteSerialisation::GetObjetConnu(const std::string& ANom) {
  auto it = FObjetsConnus.find(ANom);
  if (it == FObjetsConnus.end()) throw EListError(MsgElementIntrouvable);
  return it->second;
}

void TContexteSerialisation::SetObjetConnu(const std::string& ANom, TObject* AObjet) {
  if (AObjet)
    FObjetsConnus[ANom] = AObjet;
  else
    FObjetsConnus.erase(ANom);
}

IPtr<IInterface> TContexteSerialisation::GetInterfaceConnue(const std::string& ANom) {
  auto it = FInterfacesConnues.find(ANom);
  if (it == FInterfacesConnues.end()) throw EListError(MsgElementIntrouvable);
  return it->second;
}

void TContexteSerialisation::SetInterfaceConnue(const std::string& ANom, IInterface* AInterface) {
  if (AInterface)
    FInterfacesConnues[ANom] = IPtr<IInterface>(AInterface);
  else
    FInterfacesConnues.erase(ANom);
}

}  // namespace nv
