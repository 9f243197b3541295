// Serialisable objects, their instantiators and the serialisable memory stream.
#include "core/objet_serialisable.h"
#include "core/conversion_dynamique.h"
#include "core/garde_echec.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TObjetSerialisable

bool TObjetSerialisable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IObjetSerialisable, IAvecMetaInfoClasse>(this, iid, obj) ||
         TObjetTemporaire::ObtenirInterface(iid, obj);
}

void TObjetSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteBool(EstTemporaire());
}

void TObjetSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  bool temporaire = false;
  // The flag is applied only when the read answers zero or more. After a failed read the object
  // keeps the state it was created with, instead of being forced to non-temporary.
  if (AFormatter->ReadBool(temporaire) >= 0) SetEstTemporaire(temporaire);
}

void TObjetSerialisable::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse,
                                                TFabriqueObjetSerialisable AFabrique) {
  if (!AMetaInfoClasse || !AFabrique) return;
  const TClasse& classe = AMetaInfoClasse->GetClasse();
  // Each key gets an instantiator object of its own, both built on the same class and factory, so
  // neither entry depends on the other.
  AMetaInfoClasse->AjouterExtension(IInstanciateur::IID, Creer<TInstanciateurObjetSerialisable>(classe, AFabrique));
  AMetaInfoClasse->AjouterExtension(IInstanciateurObjetSerialisable::IID,
                                    Creer<TInstanciateurObjetSerialisable>(classe, AFabrique));
}

IPtr<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse() {
  IPtr<IMetaInfoClasse> metaInfo = MetaInfoClasseDeclaree();
  // Classes are compared by the address of their TClasse. If A uses NV_OBJET_SERIALISABLE and its
  // descendant B only NV_CLASSE, B inherits A's MetaInfoClasseDeclaree: the entry found is A's
  // while ClassType() is B's, and the call raises.
  if (!metaInfo || &metaInfo->GetClasse() != &ClassType())
    throw EFormatterError(FormaterMessage(MsgClasseNonDeclaree, {ClassName()}));
  return metaInfo;
}

// ---------------------------------------------------------------------------------------------------
// TInstanciateurObjetSerialisable

bool TInstanciateurObjetSerialisable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInstanciateurObjetSerialisable>(this, iid, obj) ||
         TCustomInstanciateur::ObtenirInterface(iid, obj);
}

TObject* TInstanciateurObjetSerialisable::InstancierAvecDetacher(bool ADetacher) {
  return FFabrique ? FFabrique(ADetacher) : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TFluxSerialisable

HRESULT TFluxSerialisable::QueryInterface(const TGUID& iid, IInterface** obj) {
  *obj = nullptr;
  // No inherited lookup follows this one, so the list has to name every interface the stream
  // answers for, IInterface included.
  return TrouverInterface<IInterface, IObjetSerialisable, IAvecMetaInfoClasse>(this, iid, obj) ? S_OK : E_NOINTERFACE;
}

namespace {
IBinaryFormatter& FormatterBinaire(IFormatter* AFormatter) {
  auto* binaire = ConversionDynamique<IBinaryFormatter>(AFormatter);
  if (!binaire) throw EIntfCastError(MsgInterfaceNonSupportee);
  return *binaire;
}
}  // namespace

void TFluxSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  IBinaryFormatter& formatter = FormatterBinaire(AFormatter);
  // Taken before the stream is handed to WriteStream, which may move it; this value is both
  // restored and written.
  const int64_t position = Position();
  {
    // Covers a WriteStream that throws: the caller gets its stream back at the old position. The
    // normal path does its own Seek after the block.
    auto remiseEnPlace = EnCasDEchec([&] { Seek(position, soBeginning); });
    formatter.WriteStream(*this);
  }
  // Restored before the position is written, so a failure of WriteInt64 also leaves the stream
  // where it was.
  Seek(position, soBeginning);
  formatter.WriteInt64(position);
}

void TFluxSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  IBinaryFormatter& formatter = FormatterBinaire(AFormatter);
  formatter.ReadStream(*this);
  int64_t position = 0;
  // Without a readable position the content is kept and the stream stays where ReadStream left it;
  // no error is raised.
  if (formatter.ReadInt64(position) < 0) return;
  // The end itself is a valid position: with 10 bytes, 0 to 10 pass, while -1 and 11 raise. The
  // bytes are already in the stream by then and are not taken out again.
  if (position < 0 || position > Size()) throw EReadError(MsgErreurLectureFlux);
  Seek(position, soBeginning);
}

void TFluxSerialisable::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse) {
  if (AMetaInfoClasse) AMetaInfoClasse->AjouterExtension(IInstanciateur::IID, Creer<TInstanciateurFluxSerialisable>());
}

IPtr<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasse() {
  // Held over the lookup, the test and the registration, so that two threads cannot both find the
  // instantiator absent and add it twice.
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(ClasseStatique());
  if (!Supports<IInstanciateur>(metaInfo)) DeclarerInstanciateurs(metaInfo.get());
  return metaInfo;
}

}  // namespace nv

// The macro builds the constant's name from the line number, so each declaration needs a line of
// its own.
NV_SERIALISABLE(nv::TObjetSerialisable)
NV_SERIALISABLE(nv::TFluxSerialisable)
