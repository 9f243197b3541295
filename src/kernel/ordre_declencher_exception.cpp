// The exception order.
#include "kernel/ordre_declencher_exception.h"

#include "core/formatter.h"

namespace nv {

NV_SERIALISABLE(TOrdreDeclencherException)

TOrdreDeclencherException::TOrdreDeclencherException(TInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {}

TOrdreDeclencherException::TOrdreDeclencherException(const std::exception& AException, TInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
  // varies: the exception to send back is of any class
  if (const auto* s = dynamic_cast<const EExceptionSerialisable*>(&AException)) {
    FExceptionSerialisable = s;
  } else {
    // varies: the exception to send back is of any class
    const auto* e = dynamic_cast<const Exception*>(&AException);
    FExceptionPossedee.reset(new EExceptionSerialisable(e ? e->Message() : std::string(AException.what())));
    FExceptionSerialisable = FExceptionPossedee.get();
  }
}

void TOrdreDeclencherException::TraiterOrdre(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (FExceptionSerialisable) FExceptionSerialisable->Relancer();
}

IPtr<IResultat> TOrdreDeclencherException::TraiterReponseAsynchrone() {
  if (FExceptionSerialisable) FExceptionSerialisable->Relancer();
  return nullptr;
}

void TOrdreDeclencherException::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  Ecrire(AFormatter);
}

void TOrdreDeclencherException::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  Lire(AFormatter);
}

void TOrdreDeclencherException::SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::SerialiserReponse(AFormatter, AFormat);
  Ecrire(AFormatter);
}

void TOrdreDeclencherException::DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::DeserialiserReponse(AFormatter, AFormat);
  Lire(AFormatter);
}

void TOrdreDeclencherException::Ecrire(IFormatter* AFormatter) const {
  if (FExceptionSerialisable)
    EcrireException(AFormatter, *FExceptionSerialisable);
  else
    AFormatter->WriteString(NomMetaInfoNil);
}

void TOrdreDeclencherException::Lire(IFormatter* AFormatter) {
  FExceptionSerialisable = nullptr;
  FExceptionPossedee = nv::LireException(AFormatter);
  FExceptionSerialisable = FExceptionPossedee.get();
}

}  // namespace nv
