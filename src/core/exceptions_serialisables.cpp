// Serialisable exceptions, their instantiators, the data-layer exceptions, and the writing and reading
// of exceptions.
#include "core/exceptions_serialisables.h"

#include "core/conversion_dynamique.h"
#include "core/erreur.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// EExceptionSerialisable

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& iid, IInterface** obj) {
  *obj = nullptr;
  // The reference obtained here does not keep the exception alive, because `_AddRef` and
  // `_Release` count nothing; a caller must drop it before the exception is destroyed.
  return TrouverInterface<IInterface, IObjetSerialisable, IAvecMetaInfoClasse>(this, iid, obj) ? S_OK : E_NOINTERFACE;
}

// Writes no class name and no length of its own; `EResultat` calls this first and appends its
// result, so whatever is written here must be read back by `DeserialiserTout` in the same order.
void EExceptionSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteString(Message());
}

void EExceptionSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  std::string message;
  // A negative code from the read leaves the current message in place, which is the empty one for
  // an object just built by its instantiator.
  if (AFormatter->ReadString(message) >= 0) SetMessage(std::move(message));
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse() {
  IPtr<IMetaInfoClasse> metaInfo = MetaInfoClasseDeclaree();
  // `MetaInfoClasseDeclaree` is virtual, so a class that does not override it answers with its
  // parent's meta-information. Comparing the addresses of the two class references exposes that: a
  // child of `EExceptionNet` with its own class reference but no override gets the one of
  // `EExceptionNet`, and the write stops here.
  if (!metaInfo || &metaInfo->GetClasse() != &ClassType())
    throw EFormatterError(FormaterMessage(MsgClasseNonDeclaree, {ClassName()}));
  return metaInfo;
}

void EExceptionSerialisable::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse,
                                                    TFabriqueExceptionSerialisable AFabrique) {
  // A null argument registers nothing and raises nothing.
  if (!AMetaInfoClasse || !AFabrique) return;
  AMetaInfoClasse->AjouterExtension(
      IInstanciateur::IID, Creer<TInstanciateurExceptionSerialisable>(AMetaInfoClasse->GetClasse(), AFabrique));
}

// The message is empty only until `DeserialiserTout` fills it from the stream.
TObject* TInstanciateurExceptionSerialisable::Instancier() { return FFabrique ? FFabrique(std::string()) : nullptr; }

// ---------------------------------------------------------------------------------------------------
// EResultat

EResultat::EResultat(IPtr<IResultat> AResultat)
    : EExceptionSerialisable(AResultat ? AResultat->GetMessage() : std::string()), FResultat(std::move(AResultat)) {}

// The error built for a missing result is not stored in the exception, so two calls return two
// distinct errors and children added to one do not show in the other.
IPtr<IResultat> EResultat::ResultatOuErreur() const {
  if (FResultat) return FResultat;
  return IPtr<IResultat>(NouvelleErreur(Message()));
}

IPtr<IErreur> EResultat::Erreur() const {
  // A carried result that is not an error is left out of the answer; only its message survives, in
  // the new error.
  if (IPtr<IErreur> erreur = Supports<IErreur>(FResultat.get())) return erreur;
  return NouvelleErreur(Message());
}

void EResultat::AjouterResultatParent(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return;
  // Must run before `FResultat` is replaced. With B carried and A passed, B becomes a child of A
  // and then A is carried; in the reverse order A would be added to itself and B lost.
  if (FResultat) FResultat->AddTo(AResultat);
  FResultat = AResultat;
  SetMessage(AResultat->GetMessage());
}

void EResultat::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->SerialiserInterface(FResultat.get(), AFormat);
}

void EResultat::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::DeserialiserTout(AFormatter, AFormat);
  FResultat = LireResultat(AFormatter, AFormat);
  // The result's message wins over the one read just before, which stays only when no result came
  // back.
  if (FResultat) SetMessage(FResultat->GetMessage());
}

// Hides the parent's function of the same name, so `DeclarerMetaInfoClasseDe` picks this one at
// compile time for `EResultat` and its descendants, whose `Fabrique` builds from a result instead
// of a message.
void EResultat::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse, TFabriqueEResultat AFabrique) {
  if (!AMetaInfoClasse || !AFabrique) return;
  AMetaInfoClasse->AjouterExtension(IInstanciateur::IID,
                                    Creer<TInstanciateurEResultat>(AMetaInfoClasse->GetClasse(), AFabrique));
}

TObject* TInstanciateurEResultat::Instancier() { return FFabrique ? FFabrique(IPtr<IResultat>()) : nullptr; }

// ---------------------------------------------------------------------------------------------------
// Data-layer exceptions with fields of their own

EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, const IPtr<IErreur>& AErreur)
    : EExceptionNet(IPtr<IResultat>(AErreur)), FCause(ACause) {}

// Converting the error to `IPtr<IResultat>` selects the inherited constructor that takes a result,
// so the message comes from the error and is empty when the error is nil.
EExceptionAbandonPourRecuperationBackup::EExceptionAbandonPourRecuperationBackup(std::string ANomFichierBackup,
                                                                                 const IPtr<IErreur>& AErreur)
    : EExceptionNet(IPtr<IResultat>(AErreur)), FNomFichierBackup(std::move(ANomFichierBackup)) {}

// ---------------------------------------------------------------------------------------------------
// Writing and reading

void EcrireException(IFormatter* AFormatter, const EExceptionSerialisable& AException,
                     TypeClasseFormatSerialisation AFormat) {
  // Writing reads the exception only; the formatter's interface takes objects as non-const.
  AFormatter->SerialiserObjet(const_cast<EExceptionSerialisable*>(&AException), AFormat);
}

UniqueObjet<EExceptionSerialisable> LireException(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // A raw pointer owned by this function: each path below must hand it over or free it.
  TObject* objet = AFormatter->DeserialiserObjet(AFormat);
  if (!objet) return nullptr;
  if (auto* exception = ConversionDynamique<EExceptionSerialisable>(objet))
    return UniqueObjet<EExceptionSerialisable>(exception);
  // Copied before the object is freed, since the error message still needs the name.
  const std::string classe = objet->ClassName();
  LibererObjetLu(objet);
  throw EFormatterError(FormaterMessage(MsgPasUneExceptionSerialisable, {classe}));
}

// Calling this again adds no second instantiator, because `DeclarerMetaInfoClasseDe` checks for
// one first. Add each new class here: writing an exception declares its class on demand, but a
// process that only reads would not know the name.
void DeclarerExceptionsSerialisables() {
  EExceptionSerialisable::DeclarerMetaInfoClasse();
  EResultat::DeclarerMetaInfoClasse();
  EResultatAnnulation::DeclarerMetaInfoClasse();
  EExceptionNet::DeclarerMetaInfoClasse();
  EExceptionAbandonUtilisateur::DeclarerMetaInfoClasse();
  EExceptionDeserializationNetDonnee::DeclarerMetaInfoClasse();
  EExceptionLectureStream::DeclarerMetaInfoClasse();
  EExceptionLectureFichier::DeclarerMetaInfoClasse();
  EExceptionFormatFichierInconnu::DeclarerMetaInfoClasse();
  EExceptionFichierManquant::DeclarerMetaInfoClasse();
  EExceptionLectureCommandesSurConversion::DeclarerMetaInfoClasse();
  EExceptionAbandonLecture::DeclarerMetaInfoClasse();
  EExceptionSerializationNetDonnee::DeclarerMetaInfoClasse();
  EExceptionEcritureFichier::DeclarerMetaInfoClasse();
  EExceptionEcritureFichierPhysique::DeclarerMetaInfoClasse();
  EExceptionEcritureDisqueNonPret::DeclarerMetaInfoClasse();
  EExceptionEcritureCommande::DeclarerMetaInfoClasse();
  EExceptionSerialisationArticle::DeclarerMetaInfoClasse();
  EExceptionDeserialisationArticle::DeclarerMetaInfoClasse();
  EExceptionVerrouillageFichier::DeclarerMetaInfoClasse();
  EExceptionControlePostLecture::DeclarerMetaInfoClasse();
  EExceptionAbandonPourRecuperationBackup::DeclarerMetaInfoClasse();
  EExceptionArretServeurNecessaire::DeclarerMetaInfoClasse();
}

namespace {
// The value only serves to run the declarations during static initialisation.
[[maybe_unused]] const bool GExceptionsDeclarees = (DeclarerExceptionsSerialisables(), true);
}  // namespace

}  // namespace nv
