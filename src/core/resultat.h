// The result and error interfaces through which operations report their outcome across component
// borders: nil means success, an error result carries a message, and a result may hold child results
// (one per failed element of an operation on an array).
//
// Results are reference-counted and destroy themselves at their last release; children are held by
// reference. The implementing classes live with the serialisable objects; this header only gives the
// interfaces, so that services and events can pass results around.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/interface.h"

namespace nv {

struct IResultat;
using IResultats = std::vector<IPtr<IResultat>>;

struct IResultat : virtual IInterface {
  static constexpr TGUID IID = Guid("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual std::string GetMessage() = 0;
  virtual bool GetEstUneErreur() = 0;
  virtual bool GetEstAnnulation() = 0;
  virtual int32_t NombreFils() = 0;
  // The children, in the order added.
  virtual IResultats Fils() = 0;
  // Every child followed by its own descendants, depth first.
  virtual IResultats Descendants() = 0;
  // Raises the exception that carries this result.
  virtual void DeclencherException() = 0;
  // Appends a child (nil is ignored).
  virtual void Add(const IPtr<IResultat>& AResultat) = 0;
  // Adds this result as a child of AResultat (nothing for nil).
  virtual void AddTo(const IPtr<IResultat>& AResultat) = 0;
};

struct IErreur : virtual IResultat {
  static constexpr TGUID IID = Guid("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
  // Adds this error as a child of AErreur, first creating AErreur with AMessage when it is nil.
  virtual void AjouterAErreur(IPtr<IErreur>& AErreur, const std::string& AMessage) = 0;
};

}  // namespace nv
