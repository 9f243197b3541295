// The exceptions of the sockets of the transports: a port text that names no port, a socket that
// cannot be opened on its port, and any other socket error with its code.
//
// Each class builds its complete message when it is created (`ConstruireMessage`, from a resource
// string and its fields), so callers show or log `Message` as for any exception.
#pragma once

#include <cstdint>
#include <string>

#include "core/objet.h"

namespace nv {

class EExceptionReseau : public Exception {
 public:
  EExceptionReseau() : Exception(std::string()) {}
  const char* NomClasse() const noexcept override { return "EExceptionReseau"; }
  // The message of the exception from its fields.
  virtual std::string ConstruireMessage() const = 0;
};

// A port text (a number or a service name) that cannot be turned into a port number.
class EConversionPortImpossible : public EExceptionReseau {
 public:
  explicit EConversionPortImpossible(std::string aPort);
  const char* NomClasse() const noexcept override { return "EConversionPortImpossible"; }
  std::string ConstruireMessage() const override;
  const std::string& Port() const { return FPort; }

 private:
  std::string FPort;
};

// A socket that cannot be opened on its port (already in use, for instance).
class EActivationImpossible : public EExceptionReseau {
 public:
  explicit EActivationImpossible(std::string aPort);
  const char* NomClasse() const noexcept override { return "EActivationImpossible"; }
  std::string ConstruireMessage() const override;
  const std::string& Port() const { return FPort; }

 private:
  std::string FPort;
};

// Any other socket error: its code and the remote address.
class EErreurReseau : public EExceptionReseau {
 public:
  EErreurReseau(int32_t aErreur, std::string aAdresse);
  const char* NomClasse() const noexcept override { return "EErreurReseau"; }
  std::string ConstruireMessage() const override;
  int32_t CodeErreur() const { return FCodeErreur; }
  const std::string& AdresseDistante() const { return FAdrDistant; }

 private:
  int32_t FCodeErreur;
  std::string FAdrDistant;
};

}  // namespace nv
