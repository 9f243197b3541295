// An IPv4 address and a port.
#include "net/transport/ip_end_point.h"

#include "core/formatter.h"

namespace nv {

NV_SERIALISABLE(TIPEndPoint)

TIPEndPoint::TIPEndPoint(const TIPAddress& AAdresse, uint16_t APort)
    : TObjetSerialisable(false), FAddress(AAdresse.Address()), FPort(APort) {}

TIPEndPoint::TIPEndPoint(uint32_t AAdresse, uint16_t APort)
    : TObjetSerialisable(false), FAddress(AAdresse), FPort(APort) {}

void TIPEndPoint::SetAddress(const TIPAddress& AAdresse) { FAddress = AAdresse.Address(); }

TypeAdresseSocket TIPEndPoint::GetWin32SockAddr() const {
  TypeAdresseSocket a;
  a.Famille = static_cast<uint16_t>(AF_INET_IPV4);
  a.Port = TIPAddress::HostToNetworkOrder(FPort);
  a.Adresse = FAddress;
  return a;
}

bool TIPEndPoint::Equal(const TIPEndPoint* A1, const TIPEndPoint* A2) {
  return A1 && A2 && A1->FAddress == A2->FAddress && A1->FPort == A2->FPort;
}

std::string TIPEndPoint::ToString() const { return TIPAddress::EnChaine(FAddress) + ":" + std::to_string(FPort); }

void TIPEndPoint::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteInteger(static_cast<int32_t>(FAddress));
  if (GetAddressFamily() == AF_INET_IPV4) AFormatter->WriteWord(TIPAddress::HostToNetworkOrder(FPort));
}

void TIPEndPoint::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  int32_t adresse = 0;
  AFormatter->ReadInteger(adresse);
  FAddress = static_cast<uint32_t>(adresse);
  if (GetAddressFamily() == AF_INET_IPV4) {
    uint16_t port = 0;
    AFormatter->ReadWord(port);
    FPort = TIPAddress::NetworkToHostOrder(port);
  }
}

}  // namespace nv
