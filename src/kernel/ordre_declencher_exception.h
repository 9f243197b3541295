// `TOrdreDeclencherException`: the network order whose only content is a serialisable exception.
// Whoever runs it, or receives it as the answer of an order it sent, raises that exception: a peer
// that refuses or fails an order answers with it, so that the caller waiting for the answer gets the
// error in its own call (LireReponseOrdreReseau runs it).
//
// Wire form (after the class name and the common request part of an order, ordres_reseau.h): the
// exception (its class name and content, or "NIL" when there is none); the answer part is the
// exception again.
//
// Ownership: built from a serialisable exception, the order keeps a pointer to it and does not own it
// (it must outlive the order's writing); built from any other exception, or read from a stream, it
// owns a serialisable exception of its own. Threads: main thread only.
#pragma once

#include <exception>

#include "core/exceptions_serialisables.h"
#include "kernel/commandes_reseau.h"

namespace nv {

class TOrdreDeclencherException : public TCommandeReseau {
  NV_ORDRE_RESEAU(TOrdreDeclencherException, TCommandeReseau)
 public:
  // The readers' constructor: no exception yet.
  explicit TOrdreDeclencherException(TInterlocuteur* AInterlocuteur = nullptr);
  // A serialisable exception is kept, not owned; any other gives an owned EExceptionSerialisable with
  // its message.
  TOrdreDeclencherException(const std::exception& AException, TInterlocuteur* AInterlocuteur);

  const EExceptionSerialisable* ExceptionSerialisable() const { return FExceptionSerialisable; }
  bool ExceptionPossedee() const { return static_cast<bool>(FExceptionPossedee); }

  // Raises the exception carried (nothing without one).
  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  IPtr<IResultat> TraiterReponseAsynchrone() override;
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  void Ecrire(IFormatter* AFormatter) const;
  void Lire(IFormatter* AFormatter);

  const EExceptionSerialisable* FExceptionSerialisable = nullptr;
  UniqueObjet<EExceptionSerialisable> FExceptionPossedee;
};

}  // namespace nv
