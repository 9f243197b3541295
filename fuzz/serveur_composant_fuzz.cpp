// Fuzz target of the server component: any orders, then any frames, sent to an in-process server by a
// connection not logged in and by a logged-in one (its frames enciphered under a known key), with the
// built-in services registered, so that service invocations reach the proxies, and streams taken from
// clients, so that offered streams and their pieces reach the reception. Every byte reaches the server
// through TCommunicationTcpServeur::LectureSocket, the socket layer's event (socket_fuzz.h), so the
// one receive path the server runs for a real socket is what is fuzzed.
//
// Input layout, repeated: one byte (bit 0: the logged-in connection, else the other; bit 1: raw bytes
// arriving on the socket, else one order sent as a frame of the connection's mode), one byte choosing
// the code among those the server registers (modulo their count), one byte of genre, then a 2-byte
// little-endian length and that many bytes of data.
//
// Refusals, offences and exception answers are expected outcomes. A crash, an exception escaping the
// read, an out-of-bounds read or a leak is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/base_utilisateurs.h"
#include "chiffrement_fuzz.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/codes_ordres.h"
#include "serveur/composant_serveur.h"
#include "serveur/services_integres.h"
#include "socket_fuzz.h"

namespace nv::fuzz {

class TUtilisateursFuzz : public IUtilisateursServeur {
 public:
  TUtilisateursFuzz() {
    for (uint32_t i = 0; i < 3; ++i) {
      FUtilisateurs[i].Ident = 101 + i;
      FUtilisateurs[i].Genre = i == 0 ? GU_SuperUtilisateur : i == 1 ? GU_Invite : GU_Standard;
      FUtilisateurs[i].AdminPotentiel = i == 0;
      ChaineVersLoginCrypte(FUtilisateurs[i].Login, i == 0 ? "SPR" : i == 1 ? "INVITE" : "DUPONT");
      ChaineVersMotDePasseCrypte(FUtilisateurs[i].MotDePasse, i == 1 ? "" : "SECRET");
    }
  }
  std::vector<uint32_t> Numeros() override { return {1, 2, 3}; }
  bool TryGet(uint32_t N, TypeUtilisateurServeur& U) override {
    if (N < 1 || N > 3) return false;
    U = FUtilisateurs[N - 1];
    return true;
  }
  uint32_t NumeroInvite() override { return 2; }
  uint32_t NumeroSuperviseur() override { return 1; }
  uint32_t NumeroDeLogin(const TypeLoginCrypte& L) override {
    for (uint32_t i = 0; i < 3; ++i)
      if (LoginsCryptesEgaux(FUtilisateurs[i].Login, L)) return i + 1;
    return 0;
  }
  uint32_t IdentEnNumero(uint32_t I) override { return I >= 101 && I <= 103 ? I - 100 : 0; }
  bool GroupePourProfil(uint32_t N, uint32_t P, TypeGenreAutorisation& G) override {
    G = static_cast<TypeGenreAutorisation>(P % 4);
    return N >= 1 && N <= 3 && P % 5 != 0;
  }
  bool EstAdministrateurDuProfil(uint32_t N, uint32_t) override { return N == 1; }

 private:
  TypeUtilisateurServeur FUtilisateurs[3];
};

}  // namespace nv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  using namespace nv::fuzz;
  static IPtr<IChiffrementIdentifiants> chiffrement = [] {
    IPtr<IChiffrementIdentifiants> c(Creer<TChiffrementFuzz>());
    InstallerChiffrementIdentifiants(c.get());
    CreerServicesIntegres([](uint32_t) { return nullptr; });
    return c;
  }();
  static TUtilisateursFuzz utilisateurs;
  static const std::vector<uint32_t> codes = [] {
    std::vector<uint32_t> v;
    UniqueObjet<TNvServeur> s(Creer<TNvServeur>(utilisateurs));
    for (const TypeCodeOrdre& c : CodesOrdres())
      if (s->Tcp().Ordres().ChercherOrdreReseau(c.Code)) v.push_back(c.Code);
    return v;
  }();
  UniqueObjet<TNvServeurDonnees> serveur(Creer<TNvServeurDonnees>(utilisateurs));
  serveur->Tcp().FDelaiArretImminentMs = 0;
  // Both kinds of stream are taken from clients; a content of odd size reads as a failure (a base then
  // disconnects its sender).
  serveur->FStreamsRecevables = (1u << StreamBase) | (1u << StreamInfosUtilisateur);
  serveur->FSurLireStream = [](TypeGenreStream, const TypeContexteRequete&, const std::string& AContenu) {
    return AContenu.size() % 2 == 0;
  };
  serveur->BlackListage().FLimiteBlackListageIP = 0xFFFFFFFF;
  serveur->Activer();
  TSocketFuzz nonLogue(0x0500000A), logue(0x0600000A);
  serveur->Tcp().ConnexionSocket(&nonLogue);
  serveur->Tcp().ConnexionSocket(&logue);
  serveur->Tcp().TrouverClientConnecte(2);
  {
    TypeClient& c = serveur->Tcp().GetPointeurClientConnecte();
    c.Statut = AutoriseModif;
    c.GenreClient = GP_Client;
    ChaineVersLoginCrypte(c.Login, "DUPONT");
    for (TypeFormatFlux& f : c.Flux->Infos.Format) {
      f.Mode = ModeTrameCryptee;
      f.Clef = "cle-fuzz";
    }
    serveur->Tcp().ModifierPointeurClientConnecte(false);
  }
  TTramesFuzz trames;
  size_t p = 0;
  while (p + 5 <= size) {
    const bool deLogue = data[p] & 1;
    const bool brut = data[p] & 2;
    const uint32_t code = codes[data[p + 1] % codes.size()];
    const uint8_t genre = data[p + 2];
    const size_t taille = data[p + 3] | (static_cast<size_t>(data[p + 4]) << 8);
    p += 5;
    const size_t n = std::min(taille, size - p);
    const uint8_t* donnees = data + p;
    p += n;
    TSocketFuzz& socket = deLogue ? logue : nonLogue;
    if (brut)
      socket.Livrer(serveur->Tcp(), std::string_view(reinterpret_cast<const char*>(donnees), n));
    else
      socket.Livrer(serveur->Tcp(),
                    trames.Trame(serveur->Tcp(), socket, {0, static_cast<TypeGenreEchange>(genre)}, code, donnees, n));
  }
  serveur->Desactiver(MDA_Aucun);
  return 0;
}
