// `TIPEndPoint`: an IPv4 address and a port, as the UDP transport's broadcast destination and
// elsewhere. The address is kept in network order (first octet in the lowest byte), the port in this
// machine's order.
//
// Serialised form: the address as a 32-bit integer (its four octets in order), then, for an IPv4
// address, the port as a 16-bit value whose two bytes are in network order (port 5000 is written
// 0x13 0x88, read back as the little-endian value 0x8813).
//
// Ownership: the end point keeps its own copy of the address. Threads: any, one object per thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/adresses.h"
#include "core/objet_serialisable.h"
#include "net/transport/table_ordres.h"

namespace nv {

class TIPEndPoint : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TIPEndPoint, TObjetSerialisable)
 public:
  explicit TIPEndPoint(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}
  TIPEndPoint(const TIPAddress& AAdresse, uint16_t APort);
  // AAdresse in network order.
  TIPEndPoint(uint32_t AAdresse, uint16_t APort);

  // The address in network order.
  uint32_t Address() const { return FAddress; }
  uint16_t Port() const { return FPort; }
  int32_t GetAddressFamily() const { return AF_INET_IPV4; }
  void SetAddress(const TIPAddress& AAdresse);
  void SetPort(uint16_t APort) { FPort = APort; }

  // Family IPv4, the port in network order, the address.
  TypeAdresseSocket GetWin32SockAddr() const;
  // Both given, same address and same port.
  static bool Equal(const TIPEndPoint* A1, const TIPEndPoint* A2);
  // "10.0.0.1:5000".
  std::string ToString() const;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  uint32_t FAddress = 0;
  uint16_t FPort = 0;
};

}  // namespace nv
