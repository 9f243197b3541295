// The exceptions of the services.
#include "net/services/exceptions_services.h"

namespace nv {

namespace {

// The model with "%s" and "%u" replaced in order by the arguments.
std::string Remplir(std::string AModele, std::initializer_list<std::string> AArguments) {
  // Resuming the search here keeps a '%' inside an inserted argument from being taken for a
  // placeholder: with the model "x %s n %u" and the arguments "A%" and "12", the first replacement
  // leaves position at 4, past "A%", and the next search finds the '%' at 7.
  size_t position = 0;
  for (const std::string& argument : AArguments) {
    position = AModele.find('%', position);
    // Arguments left over once no placeholder remains are dropped; a '%' that ends the model has
    // no letter after it and stays as it is.
    if (position == std::string::npos || position + 1 >= AModele.size()) break;
    // The '%' and whatever character follows it go together; the letter is not examined, so
    // numbers must arrive already converted to text.
    AModele.replace(position, 2, argument);
    position += argument.size();
  }
  return AModele;
}

}  // namespace

// ATable is dereferenced for both the message and the class, so it must not be null; the exception
// keeps the class, not the table.
EContenuArticleAvecRefInvalide::EContenuArticleAvecRefInvalide(const TXi* ATable)
    : EExceptionSerialisable(Remplir(MsgContenuArticleAvecRefInvalide, {ATable->ClassName()})),
      FClasseXi(&ATable->ClassType()) {}

void EContenuArticleAvecRefInvalide::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::SerialiserTout(AFormatter, AFormat);
  // Written after the base part; DeserialiserTout must read in this same order.
  AFormatter->WriteTClass(FClasseXi);
}

void EContenuArticleAvecRefInvalide::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadTClass(FClasseXi);
}

EReferenceInvalide::EReferenceInvalide(const TXi* ATable, uint32_t ANumero, const std::string& AOperation)
    : EExceptionSerialisable(Remplir(MsgReferenceInvalide, {ATable->ClassName(), std::to_string(ANumero), AOperation})),
      FClasseXi(&ATable->ClassType()),
      FNumero(ANumero) {}

void EReferenceInvalide::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteTClass(FClasseXi);
  // The number follows the class, and the reading below mirrors that order.
  AFormatter->WriteCardinal(FNumero);
}

void EReferenceInvalide::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadTClass(FClasseXi);
  AFormatter->ReadCardinal(FNumero);
}

// Names the same six classes as the NV_SERIALISABLE lines at the end.
void DeclarerExceptionsServices() {
  EArgumentInvalide::DeclarerMetaInfoClasse();
  EEtapeRefusee::DeclarerMetaInfoClasse();
  EOperationNonApplicable::DeclarerMetaInfoClasse();
  ERessourceRefuseeDansCours::DeclarerMetaInfoClasse();
  EContenuArticleAvecRefInvalide::DeclarerMetaInfoClasse();
  EReferenceInvalide::DeclarerMetaInfoClasse();
}

}  // namespace nv

NV_SERIALISABLE(nv::EArgumentInvalide)
NV_SERIALISABLE(nv::EEtapeRefusee)
NV_SERIALISABLE(nv::EOperationNonApplicable)
NV_SERIALISABLE(nv::ERessourceRefuseeDansCours)
NV_SERIALISABLE(nv::EContenuArticleAvecRefInvalide)
NV_SERIALISABLE(nv::EReferenceInvalide)
