// IPv4 addresses, host name and service look-up through the POSIX sockets layer, connection texts.
#include "core/adresses.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "core/encodage.h"
#include "core/fichiers.h"
#include "core/octets.h"

namespace nv {

namespace {

constexpr uint32_t AdresseDiffusion = 0xFFFFFFFFu;

// The text with its blanks removed, or nothing when it holds a character that no IPv4 text form uses.
std::optional<std::string> TexteAdresse(const std::string& AChaine) {
  std::string texte;
  for (char c : AChaine) {
    if (c == ' ') continue;
    const bool permis =
        ValeurChiffreHexadecimal(c, CasseHexadecimale::Indifferente) >= 0 || c == 'x' || c == 'X' || c == '.';
    if (!permis) return std::nullopt;
    texte += c;
  }
  return texte;
}

// The address of a text (network order, first octet in the lowest byte), or nothing.
std::optional<uint32_t> LireAdresse(const std::string& AChaine) {
  const std::optional<std::string> texte = TexteAdresse(AChaine);
  if (!texte || texte->empty()) return std::nullopt;
  if (*texte == "255.255.255.255") return AdresseDiffusion;
  const in_addr_t valeur = inet_addr(texte->c_str());  // network order in memory
  if (valeur == INADDR_NONE) return std::nullopt;
  return LirePetitBoutiste<uint32_t>(&valeur);
}

// The value whose bytes in memory are AValeur's, high byte first.
template <class T>
T Inverser(T AValeur) {
  T r;
  EcrireGrosBoutiste(&r, AValeur);
  return r;
}

}  // namespace

TIPAddress::TIPAddress(const TypeAddressIPV4InBytes& AAdresse)
    : FAddress(LirePetitBoutiste<uint32_t>(AAdresse.data())) {}

UniqueObjet<TIPAddress> TIPAddress::Any() { return UniqueObjet<TIPAddress>(Creer<TIPAddress>(0u)); }
UniqueObjet<TIPAddress> TIPAddress::Broadcast() { return UniqueObjet<TIPAddress>(Creer<TIPAddress>(AdresseDiffusion)); }
UniqueObjet<TIPAddress> TIPAddress::Loopback() {
  return UniqueObjet<TIPAddress>(Creer<TIPAddress>(TypeAddressIPV4InBytes{127, 0, 0, 1}));
}

UniqueObjet<TIPAddress> TIPAddress::Parse(const std::string& AChaine) {
  const std::optional<uint32_t> adresse = LireAdresse(AChaine);
  return adresse ? UniqueObjet<TIPAddress>(Creer<TIPAddress>(*adresse)) : nullptr;
}

bool TIPAddress::Parse(const std::string& AChaine, uint8_t& AIp_1, uint8_t& AIp_2, uint8_t& AIp_3, uint8_t& AIp_4) {
  const std::optional<uint32_t> lue = LireAdresse(AChaine);
  uint8_t octets[4];
  EcrirePetitBoutiste(octets, lue.value_or(0));
  AIp_1 = octets[0];
  AIp_2 = octets[1];
  AIp_3 = octets[2];
  AIp_4 = octets[3];
  return lue.has_value();
}

IPtr<IErreur> TIPAddress::TryParse(const std::string& AChaine) {
  std::string formattee;
  return TryParse(AChaine, formattee);
}

IPtr<IErreur> TIPAddress::TryParse(const std::string& AChaine, std::string& AIPFormattee) {
  const std::optional<uint32_t> adresse = LireAdresse(AChaine);
  AIPFormattee = adresse ? EnChaine(*adresse) : std::string();
  if (adresse) return nullptr;
  std::string message = MsgAdresseInvalide;
  const size_t position = message.find("%s");
  message = message.substr(0, position) + AChaine + message.substr(position + 2);
  return CreerErreur(message);
}

bool TIPAddress::Equal(const TIPAddress* AAdresse1, const TIPAddress* AAdresse2) {
  return AAdresse1 && AAdresse2 && AAdresse1->FAddress == AAdresse2->FAddress;
}

TypeAddressIPV4InBytes TIPAddress::GetAddressBytes() const {
  TypeAddressIPV4InBytes octets;
  EcrirePetitBoutiste(octets.data(), FAddress);
  return octets;
}

std::string TIPAddress::EnChaine(uint32_t AAdresse) {
  in_addr adresse{};
  auto* octets = reinterpret_cast<uint8_t*>(&adresse.s_addr);
  for (int k = 0; k < 4; ++k) octets[k] = static_cast<uint8_t>(AAdresse >> (8 * k));
  char texte[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &adresse, texte, sizeof texte);
  return texte;
}

uint16_t TIPAddress::HostToNetworkOrder(uint16_t AValeur) { return Inverser(AValeur); }
uint32_t TIPAddress::HostToNetworkOrder(uint32_t AValeur) { return Inverser(AValeur); }
uint64_t TIPAddress::HostToNetworkOrder(uint64_t AValeur) { return Inverser(AValeur); }
int16_t TIPAddress::HostToNetworkOrder(int16_t AValeur) { return Inverser(AValeur); }
int32_t TIPAddress::HostToNetworkOrder(int32_t AValeur) { return Inverser(AValeur); }
int64_t TIPAddress::HostToNetworkOrder(int64_t AValeur) { return Inverser(AValeur); }

std::string NomHoteLocal() {
  char nom[HOST_NAME_MAX + 1] = {};
  if (gethostname(nom, sizeof nom - 1) != 0) throw ESocketError(MsgEchecNomHote);
  return AnsiVersUtf8(nom);
}

std::optional<TypeServiceReseau> ChercherServiceReseau(const std::string& AService, const std::string& AProtocole) {
  const std::string service = Utf8VersAnsi(AService), protocole = Utf8VersAnsi(AProtocole);
  if (service.find('\0') != std::string::npos || protocole.find('\0') != std::string::npos) return std::nullopt;
  servent entree{};
  servent* resultat = nullptr;
  std::vector<char> tampon(4096);
  while (getservbyname_r(service.c_str(), protocole.empty() ? nullptr : protocole.c_str(), &entree, tampon.data(),
                         tampon.size(), &resultat) == ERANGE &&
         tampon.size() < (1u << 20))
    tampon.resize(tampon.size() * 2);
  if (!resultat) return std::nullopt;
  TypeServiceReseau service_reseau;
  service_reseau.Nom = AnsiVersUtf8(entree.s_name ? entree.s_name : "");
  for (char** alias = entree.s_aliases; alias && *alias; ++alias) service_reseau.Alias.push_back(AnsiVersUtf8(*alias));
  service_reseau.Port = static_cast<uint16_t>(entree.s_port);
  service_reseau.Protocole = AnsiVersUtf8(entree.s_proto ? entree.s_proto : "");
  return service_reseau;
}

std::string LibelleEtatConnexion(int32_t AEtat) {
  if (AEtat == 0 || AEtat == 1) return MsgConnecteEnModification;
  if (AEtat == 2) return MsgConnecteEnConsultation;
  if (AEtat >= 3 && AEtat <= 9) return MsgConnexionEnCours;
  return {};
}

}  // namespace nv
