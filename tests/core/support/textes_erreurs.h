// The texts of errors for the assertions and failure messages of the tests: an error with every
// message below it, and an exception with the error it carries.
#pragma once

#include <exception>
#include <string>

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"

namespace nv::test {

// The message of the error followed by those of all its descendants, " | " between them; empty for
// nil.
inline std::string TexteErreur(const IPtr<IErreur>& AErreur) {
  if (!AErreur) return std::string();
  std::string texte = AErreur->GetMessage();
  for (const IPtr<IResultat>& fils : AErreur->Descendants()) texte += " | " + fils->GetMessage();
  return texte;
}

// For an exception that carries an error, TexteErreur of that error; otherwise its what().
inline std::string TexteException(const std::exception& AException) {
  // varies: the exception is of any class
  if (const auto* e = dynamic_cast<const EResultat*>(&AException)) {
    if (IPtr<IErreur> erreur = Supports<IErreur>(e->GetResultat().get())) return TexteErreur(erreur);
  }
  return AException.what();
}

}  // namespace nv::test
