// Network facts the server needs: the IPv4 address object (parsing, text, byte-order conversions),
// the local host name, the look-up of a service's port, and the texts of client connection states.
//
// An address holds its four octets as one 32-bit number in network order: the first octet in the
// lowest byte, whatever the machine's own byte order (so 127.0.0.1 is 0x0100007F).
//
// Parsing follows the system's classic IPv4 text conversion: dotted decimal, and the shorter forms
// ("192.168.1" is 192.168.0.1), octal ("010.0.0.1") and hexadecimal ("0x7f.1") parts it accepts.
// Blanks are removed first. The value 255.255.255.255 is that conversion's failure answer, so it is
// accepted only written "255.255.255.255"; any other text giving it is not an address. Texts holding
// characters that no such form uses are refused outright (the system's conversion would otherwise
// stop at a blank or control character and accept what came before). Parsing never raises.
//
// Objects answered by the class-level constructors (`Any`, `Parse` ...) belong to the caller.
// Everything here is thread-safe; only the host-name and service look-ups call the system.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/objet.h"
#include "core/resultat.h"

namespace nv {

// Failures of the sockets layer.
NV_EXCEPTION(ESocketError, Exception)

inline constexpr const char* MsgAdresseInvalide = "la chaîne %s n'est pas une adresse valide";
inline constexpr const char* MsgEchecNomHote = "Winsock Get Host Name failed";

// Texts of the connection states (resource strings).
inline constexpr const char* MsgConnecteEnModification = "Connecté en modification";
inline constexpr const char* MsgConnecteEnConsultation = "Connecté en consultation";
inline constexpr const char* MsgConnexionEnCours = "Connexion en cours";

// The four octets of an address, first octet first.
using TypeAddressIPV4InBytes = std::array<uint8_t, 4>;

inline constexpr int32_t AF_INET_IPV4 = 2;

class TIPAddress : public TObject {
  NV_CLASSE(TIPAddress, TObject)
 public:
  // An address from its four octets as given (network order, first octet in the lowest byte).
  explicit TIPAddress(uint32_t AAdresse) : FAddress(AAdresse) {}
  explicit TIPAddress(const TypeAddressIPV4InBytes& AAdresse);

  // New objects for 0.0.0.0, 255.255.255.255 and 127.0.0.1.
  static UniqueObjet<TIPAddress> Any();
  static UniqueObjet<TIPAddress> Broadcast();
  static UniqueObjet<TIPAddress> Loopback();

  // A new address, or nil when the text is not an address.
  static UniqueObjet<TIPAddress> Parse(const std::string& AChaine);
  // The four octets, first octet in AIp_1, and true; four zeros and false when the text is not an
  // address.
  static bool Parse(const std::string& AChaine, uint8_t& AIp_1, uint8_t& AIp_2, uint8_t& AIp_3, uint8_t& AIp_4);
  // Nil when the text is an address; otherwise an error "la chaîne <text> n'est pas une adresse
  // valide". The second form gives the address as the system writes it (empty on failure).
  static IPtr<IErreur> TryParse(const std::string& AChaine);
  static IPtr<IErreur> TryParse(const std::string& AChaine, std::string& AIPFormattee);

  // Both exist and hold the same four octets.
  static bool Equal(const TIPAddress* AAdresse1, const TIPAddress* AAdresse2);

  bool IsLoopback() const { return (FAddress & 0xFF) == 127; }
  TypeAddressIPV4InBytes GetAddressBytes() const;
  // Dotted decimal text.
  std::string ToString() const { return EnChaine(FAddress); }
  static std::string EnChaine(uint32_t AAdresse);

  uint32_t Address() const { return FAddress; }
  int32_t AddressFamily() const { return FAddressFamily; }

  // Byte-order conversions between this machine and the network (big-endian) order.
  static uint16_t HostToNetworkOrder(uint16_t AValeur);
  static uint32_t HostToNetworkOrder(uint32_t AValeur);
  static uint64_t HostToNetworkOrder(uint64_t AValeur);
  static int16_t HostToNetworkOrder(int16_t AValeur);
  static int32_t HostToNetworkOrder(int32_t AValeur);
  static int64_t HostToNetworkOrder(int64_t AValeur);
  template <class T>
  static T NetworkToHostOrder(T AValeur) {
    return HostToNetworkOrder(AValeur);  // the conversion is its own inverse
  }

 private:
  uint32_t FAddress;
  int32_t FAddressFamily = AF_INET_IPV4;
};

// The local host name; ESocketError "Winsock Get Host Name failed" when the system cannot give it.
std::string NomHoteLocal();

// A service entry of the system's services database.
struct TypeServiceReseau {
  std::string Nom;
  std::vector<std::string> Alias;
  uint16_t Port = 0;  // in network order
  std::string Protocole;
};
// The entry of a service name and protocol name ("tcp", "udp"); nothing when unknown. Reads the local
// services database only: no network traffic.
std::optional<TypeServiceReseau> ChercherServiceReseau(const std::string& AService, const std::string& AProtocole);

// The state of a client connection as shown in the list of connected users: 0 (modification) and 1
// (restricted modification) give "Connecté en modification", 2 "Connecté en consultation", 3 to 9
// (a connection being opened: requests and not yet granted) "Connexion en cours"; other values the
// empty text.
std::string LibelleEtatConnexion(int32_t AEtat);

}  // namespace nv
