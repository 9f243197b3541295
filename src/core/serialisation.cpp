// Serialisation formats and the serialisation context.
#include "core/serialisation.h"
#include "core/conversion_dynamique.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// Formats

void TCustomFormatSerialisation::SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const {
  // An object that converts to no IInterface makes the whole call a silent no-op, so the formatter
  // receives nothing and no error is raised. The qualifying object is handed to the virtual
  // SerialiserInterface, which lets the concrete format decide what is written.
  if (auto* base = ConversionDynamique<IInterface>(AObjet)) SerialiserInterface(base, AFormatter);
}

void TCustomFormatSerialisation::DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const {
  if (auto* base = ConversionDynamique<IInterface>(AObjet)) DeserialiserInterface(base, AFormatter);
}

TLecturePreparee TCustomFormatSerialisation::PreparerLectureObjet(TObject* AObjet) const {
  auto* base = ConversionDynamique<IInterface>(AObjet);
  // The empty preparation stands for "nothing to read", so a caller may call Lire on the result
  // without testing it.
  return base ? PreparerLecture(base) : TLecturePreparee();
}

void TFSComplet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  // The counted reference lives until the end of the if, which keeps the object alive during the
  // write. The format passed on is this, not TFSComplet: when a descendant falls back here, nested
  // objects still see the descendant's format.
  if (IPtr<IObjetSerialisable> objet = Supports<IObjetSerialisable>(AInterface))
    objet->SerialiserTout(AFormatter, this);
}

TLecturePreparee TLecturePreparee::ParLeFormat(IInterface* ACible, TypeClasseFormatSerialisation AFormat) {
  TLecturePreparee lecture;
  // Without a target or a format the operation stays null, and Lire then does nothing.
  if (!ACible || !AFormat) return lecture;
  lecture.FReference = IPtr<IInterface>(ACible);
  lecture.FCible = ACible;
  // A lambda without captures converts to the plain function pointer kept in FOperation, so target
  // and format must come in as arguments. The cast back from void* is valid because FCible was
  // stored from an IInterface* of exactly that type; with virtual bases, a pointer to another
  // interface of the same object may hold another address.
  lecture.FOperation = [](void* AObjet, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormatLu) {
    AFormatLu->DeserialiserInterface(static_cast<IInterface*>(AObjet), AFormatter);
  };
  lecture.FFormat = AFormat;
  return lecture;
}

// This default leads back to DeserialiserInterface at each Lire. A format whose
// DeserialiserInterface reads through PreparerLecture must therefore override this method too, or
// the two would call each other without end.
TLecturePreparee TCustomFormatSerialisation::PreparerLecture(IInterface* AInterface) const {
  return TLecturePreparee::ParLeFormat(AInterface, this);
}

void TFSComplet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  // The qualified name switches off virtual dispatch, so this level's choice of interface applies
  // even when a descendant calls it. The temporary preparation holds its reference until Lire has
  // returned.
  TFSComplet::PreparerLecture(AInterface).Lire(AFormatter);
}

TLecturePreparee TFSComplet::PreparerLecture(IInterface* AInterface) const {
  // When the object lacks the interface, Supports gives nil and Par turns that into an empty
  // preparation.
  return TLecturePreparee::Par<IObjetSerialisable, &IObjetSerialisable::DeserialiserTout>(
      Supports<IObjetSerialisable>(AInterface), this);
}

void TFSElements::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  // The interface tested here must stay the one PreparerLecture tests, since content written by
  // SerialiserValeur has to be read by DeserialiserValeur and not by DeserialiserTout.
  if (IPtr<ISerialisationElements> elements = Supports<ISerialisationElements>(AInterface))
    elements->SerialiserValeur(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSElements::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  TFSElements::PreparerLecture(AInterface).Lire(AFormatter);
}

TLecturePreparee TFSElements::PreparerLecture(IInterface* AInterface) const {
  if (IPtr<ISerialisationElements> elements = Supports<ISerialisationElements>(AInterface))
    return TLecturePreparee::Par<ISerialisationElements, &ISerialisationElements::DeserialiserValeur>(elements, this);
  // The fallback keeps this as the format: DeserialiserTout receives the TFSElements instance, so
  // EstFormat(TFSElements::ClasseStatique()) still holds for nested objects.
  return TFSComplet::PreparerLecture(AInterface);
}

void TFSDeclarationObjet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisationDeclarationObjet> declaration = Supports<ISerialisationDeclarationObjet>(AInterface))
    declaration->SerialiserDeclaration(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSDeclarationObjet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  TFSDeclarationObjet::PreparerLecture(AInterface).Lire(AFormatter);
}

// Same pairing as in SerialiserInterface above: declaration with declaration, complete content
// with complete content. Changing one choice alone would make the reader expect another layout
// than the one written.
TLecturePreparee TFSDeclarationObjet::PreparerLecture(IInterface* AInterface) const {
  if (IPtr<ISerialisationDeclarationObjet> declaration = Supports<ISerialisationDeclarationObjet>(AInterface))
    return TLecturePreparee::Par<ISerialisationDeclarationObjet,
                                 &ISerialisationDeclarationObjet::DeserialiserDeclaration>(declaration, this);
  return TFSComplet::PreparerLecture(AInterface);
}

void TFSTraceInfoInvocation::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisationTraceInfoInvocation> trace = Supports<ISerialisationTraceInfoInvocation>(AInterface))
    trace->TracerInvocation(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

// The empty body is needed besides the empty preparation below: the inherited version names
// TFSComplet::PreparerLecture explicitly and would read the complete content.
void TFSTraceInfoInvocation::DeserialiserInterface(IInterface*, IFormatter*) const {}

TLecturePreparee TFSTraceInfoInvocation::PreparerLecture(IInterface*) const { return TLecturePreparee(); }

// ---------------------------------------------------------------------------------------------------
// TContexteSerialisation

TContexteSerialisation::~TContexteSerialisation() = default;

bool TContexteSerialisation::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // The base class is asked only when the identifier is not matched here.
  return TrouverInterface<IContexteSerialisation>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

TObject* TContexteSerialisation::GetObjetConnu(const std::string& ANom) {
  auto it = FObjetsConnus.find(ANom);
  // An unknown name raises instead of returning null. As SetObjetConnu never stores null, a
  // pointer returned from here is non-null.
  if (it == FObjetsConnus.end()) throw EListError(MsgElementIntrouvable);
  return it->second;
}

// Null removes the name, which does nothing if it is absent; a name already present gets the new
// object. Only the raw pointer is kept, so the object must outlive its entry or be removed before
// it dies.
void TContexteSerialisation::SetObjetConnu(const std::string& ANom, TObject* AObjet) {
  if (AObjet)
    FObjetsConnus[ANom] = AObjet;
  else
    FObjetsConnus.erase(ANom);
}

IPtr<IInterface> TContexteSerialisation::GetInterfaceConnue(const std::string& ANom) {
  auto it = FInterfacesConnues.find(ANom);
  if (it == FInterfacesConnues.end()) throw EListError(MsgElementIntrouvable);
  // The caller gets its own reference, so the interface stays valid even if the entry is removed
  // afterwards.
  return it->second;
}

void TContexteSerialisation::SetInterfaceConnue(const std::string& ANom, IInterface* AInterface) {
  // Replacing or erasing an entry releases the reference the map held, which may destroy the old
  // object at that moment.
  if (AInterface)
    FInterfacesConnues[ANom] = IPtr<IInterface>(AInterface);
  else
    FInterfacesConnues.erase(ANom);
}

}  // namespace nv
