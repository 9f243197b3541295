// The exceptions by which a service refuses an operation. They travel back to a remote caller with
// their class and fields and are raised again there (serialisable exceptions, core/exceptions_serialisables.h).
//
// | class | fields after the message | message |
// |---|---|---|
// | `EArgumentInvalide`, `EEtapeRefusee`, `EOperationNonApplicable`, `ERessourceRefuseeDansCours` | none | the raiser's
// | | `EContenuArticleAvecRefInvalide` | `ClasseXi` (a class, by its meta-information name) | "Article %s spécifié avec
// références invalides" | | `EReferenceInvalide` | `ClasseXi`, then `Numero` (32-bit unsigned) | "Référence %s %u
// invalide lors de : %s" | The message-only constructors are those the reading side uses (`Numero` 0, no class).
//
// Ownership: as every exception. Threads: any.
#pragma once

#include <cstdint>
#include <string>

#include "core/exceptions_serialisables.h"
#include "kernel/xi.h"

namespace nv {

inline constexpr const char* MsgContenuArticleAvecRefInvalide = "Article %s spécifié avec références invalides";
inline constexpr const char* MsgReferenceInvalide = "Référence %s %u invalide lors de : %s";

class EArgumentInvalide : public EExceptionSerialisable {
  NV_EXCEPTION_SERIALISABLE(EArgumentInvalide, EExceptionSerialisable)
};
class EEtapeRefusee : public EExceptionSerialisable {
  NV_EXCEPTION_SERIALISABLE(EEtapeRefusee, EExceptionSerialisable)
};
class EOperationNonApplicable : public EExceptionSerialisable {
  NV_EXCEPTION_SERIALISABLE(EOperationNonApplicable, EExceptionSerialisable)
};
// A course creation refused because one of its resources was.
class ERessourceRefuseeDansCours : public EExceptionSerialisable {
  NV_EXCEPTION_SERIALISABLE(ERessourceRefuseeDansCours, EExceptionSerialisable)
};

class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
  NV_EXCEPTION_SERIALISABLE(EContenuArticleAvecRefInvalide, EExceptionSerialisable)
 public:
  explicit EContenuArticleAvecRefInvalide(const TXi* ATable);

  const TClasse* ClasseXi() const { return FClasseXi; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  const TClasse* FClasseXi = nullptr;
};

class EReferenceInvalide : public EExceptionSerialisable {
  NV_EXCEPTION_SERIALISABLE(EReferenceInvalide, EExceptionSerialisable)
 public:
  EReferenceInvalide(const TXi* ATable, uint32_t ANumero, const std::string& AOperation);

  const TClasse* ClasseXi() const { return FClasseXi; }
  uint32_t Numero() const { return FNumero; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  const TClasse* FClasseXi = nullptr;
  uint32_t FNumero = 0;
};

// Declares the five classes (done at start-up; again after the registry was finalised).
void DeclarerExceptionsServices();

}  // namespace nv
