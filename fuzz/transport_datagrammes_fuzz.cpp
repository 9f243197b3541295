// Fuzz target of the UDP server: datagrams from a few addresses, with the clock moving between them.
//
// Input layout: a sequence of datagrams, each: one byte (bits 0-1: the sender among four addresses,
// the fourth being the server's own address and port; bits 2-7: seconds the clock moves before it,
// then the peers silent for 20 s are forgotten), two bytes of length (little-endian), the datagram.
//
// Offences and dropped datagrams are expected outcomes. A crash, an out-of-bounds access, a leak, or a
// table left with a peer of a removed frame state is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chiffrement_fuzz.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/blacklist.h"
#include "net/transport/communication_udp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  using namespace nv::fuzz;
  static IPtr<IChiffrementIdentifiants> chiffrement = [] {
    IPtr<IChiffrementIdentifiants> c(Creer<TChiffrementFuzz>());
    InstallerChiffrementIdentifiants(c.get());
    return c;
  }();
  constexpr double Seconde = 1.0 / 86400.0;
  TDateTime maintenant = 46000.5;
  UniqueObjet<TClassBlackListageClientServeur> blackListe(Creer<TClassBlackListageClientServeur>());
  UniqueObjet<TCommunicationUdpServeur> serveur(Creer<TCommunicationUdpServeur>());
  serveur->FDelaiArretImminentMs = 0;
  serveur->SetBlackListage(blackListe.get());
  serveur->FNomApplication = TypeNomApplication("EDT");
  serveur->FHorloge = [&] { return maintenant; };
  serveur->GetLimitationDemandeDePresence().SetHorloge([&] { return maintenant; });
  size_t envoyes = 0;
  serveur->FEnvoyerDatagramme = [&](const TypeAdresseSocket&, std::string_view D) { envoyes += D.size(); };
  serveur->FAdressesLocales = [] { return std::vector<uint32_t>{0x0100007F}; };
  serveur->FPortSocket = [] { return uint16_t{5000}; };
  serveur->Activer();
  const TypeAdresseSocket adresses[4] = {AdresseSocket("10.0.0.1", 6000), AdresseSocket("10.0.0.2", 6000),
                                         AdresseSocket("10.0.0.1", 6001), AdresseSocket("127.0.0.1", 5000)};
  size_t p = 0;
  while (p + 3 <= size) {
    const uint8_t tete = data[p];
    const size_t taille = data[p + 1] | (static_cast<size_t>(data[p + 2]) << 8);
    p += 3;
    const size_t n = std::min(taille, size - p);
    const std::string datagramme(reinterpret_cast<const char*>(data + p), n);
    p += n;
    maintenant += (tete >> 2) * Seconde;
    serveur->ExpirerClientsPresents();
    serveur->RecevoirDatagramme(adresses[tete & 3], datagramme);
  }
  serveur->Desactiver(MDA_Aucun, true);
  return 0;
}
