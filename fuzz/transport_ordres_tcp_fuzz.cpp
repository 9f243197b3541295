// Fuzz target of the TCP server's handlers: the data of each registered TCP code, sent as a client's
// frame over a table of scripted connections on socket doubles, and read by
// TCommunicationTcpServeur::LectureSocket, the socket layer's event (socket_fuzz.h): every order goes
// through the one receive path the server runs for a real socket.
//
// Input layout: one byte choosing the sending connection (bits 0-1: 1 a client not logged in in mode 1,
// 2 a logged-in client in mode 2, 3 a logged-in relay in mode 2, 0 one of the clients relayed through
// it), one byte choosing the code among the codes the server registers (modulo their count), one byte
// of header ident (0: none, else an ident of the table, possibly another connection's), one byte of
// genre, then the order's data. Several orders may follow one another, each prefixed by its data
// length (2 bytes, little-endian). Each order is one frame of its connection's mode (mode 2 under the
// connection's key).
//
// Offences, refusals and disconnections are expected outcomes. Anything escaping the read, a crash, an
// out-of-bounds read (the handlers must never read past the data), a leak or a use of a removed row is
// a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chiffrement_fuzz.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/blacklist.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/communication_tcp.h"
#include "socket_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  using namespace nv::fuzz;
  static IPtr<IChiffrementIdentifiants> chiffrement = [] {
    IPtr<IChiffrementIdentifiants> c(Creer<TChiffrementFuzz>());
    InstallerChiffrementIdentifiants(c.get());
    return c;
  }();
  static const std::vector<uint32_t> codes = [] {
    std::vector<uint32_t> v;
    UniqueObjet<TCommunicationTcpServeur> t(Creer<TCommunicationTcpServeur>());
    for (const TypeCodeOrdre& c : CodesOrdres())
      if (t->Ordres().ChercherOrdreReseau(c.Code)) v.push_back(c.Code);
    return v;
  }();
  UniqueObjet<TClassBlackListageClientServeur> blackListe(Creer<TClassBlackListageClientServeur>());
  UniqueObjet<TCommunicationTcpServeur> serveur(Creer<TCommunicationTcpServeur>());
  serveur->FDelaiArretImminentMs = 0;
  serveur->SetBlackListage(blackListe.get());
  serveur->Activer();
  TSocketFuzz nonLogue(0x0500000A), logue(0x0600000A), relais(0x0700000A);
  serveur->ConnexionSocket(&nonLogue);
  serveur->ConnexionSocket(&logue);
  serveur->ConnexionSocket(&relais);
  for (int32_t ident : {2, 3}) {
    serveur->TrouverClientConnecte(ident);
    TypeClient& c = serveur->GetPointeurClientConnecte();
    c.Statut = AutoriseModif;
    c.GenreClient = ident == 3 ? GP_Relais : GP_Client;
    for (TypeFormatFlux& f : c.Flux->Infos.Format) {
      f.Mode = ModeTrameCryptee;
      f.Clef = "cle-fuzz";
    }
    serveur->ModifierPointeurClientConnecte(false);
  }
  TTramesFuzz trames;
  TSocketFuzz* sockets[] = {&relais, &nonLogue, &logue, &relais};
  auto envoyer = [&](int32_t ADirect, const TypeInfosEchange& AInfos, uint32_t ACode, const uint8_t* ADonnees,
                     size_t ATaille) {
    TSocketFuzz& socket = *sockets[ADirect];
    socket.Livrer(*serveur, trames.Trame(*serveur, socket, AInfos, ACode, ADonnees, ATaille));
  };
  const uint8_t quatre[4] = {0x11, 0, 0, 0};
  envoyer(3, {0, GE_Unique}, CM_DEMANDER_IDENT_CONNEXION, quatre, sizeof quatre);  // relayed client 4
  size_t p = 0;
  while (p + 6 <= size) {
    const uint8_t expediteur = data[p] & 3;
    const uint32_t code = codes[data[p + 1] % codes.size()];
    const int32_t ident = data[p + 2] % 6;
    const uint8_t genre = data[p + 3];
    const size_t taille = data[p + 4] | (static_cast<size_t>(data[p + 5]) << 8);
    p += 6;
    const size_t n = std::min(taille, size - p);
    const uint8_t* donnees = data + p;
    p += n;
    const int32_t direct = expediteur == 0 ? 3 : expediteur;
    const TypeInfosEchange infos{expediteur == 0 ? 4 : ident, static_cast<TypeGenreEchange>(genre)};
    envoyer(direct, infos, code, donnees, n);
  }
  serveur->Desactiver(MDA_Aucun, true);
  return 0;
}
