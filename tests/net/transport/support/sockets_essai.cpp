// Doubles of the transports' sockets.
#include "net/transport/support/sockets_essai.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <QCoreApplication>

#include "app/plateforme_application.h"
#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"
#include "net/transport/cryptage_client_serveur.h"

namespace nv::test {

void AssurerApplicationQt(const char* ANom) {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static std::string nom;
  nom = ANom;
  static char* argv[] = {nom.data(), nullptr};
  PreparerApplicationQt();
  static QCoreApplication application(argc, argv);
}

size_t TSocketFactice::Recevoir(void* ATampon, size_t ATaille) {
  const size_t n = std::min(ATaille, FEntrant.size());
  std::memcpy(ATampon, FEntrant.data(), n);
  FEntrant.erase(0, n);
  return n;
}

size_t TSocketFactice::Envoyer(const void* ATampon, size_t ATaille) {
  if (FFerme) return 0;
  const size_t n = FPrise < 0 ? ATaille : std::min(ATaille, static_cast<size_t>(FPrise));
  FEnvoye.append(static_cast<const char*>(ATampon), n);
  if (FPrise >= 0) FPrise -= static_cast<int64_t>(n);
  return n;
}

namespace {

std::string Inflater(std::string_view AOctets) {
  std::string sortie(1 << 22, '\0');
  uLongf taille = sortie.size();
  if (uncompress(reinterpret_cast<Bytef*>(sortie.data()), &taille, reinterpret_cast<const Bytef*>(AOctets.data()),
                 static_cast<uLong>(AOctets.size())) != Z_OK)
    return std::string();
  sortie.resize(taille);
  return sortie;
}

}  // namespace

std::vector<TOrdreEmis> OrdresEmis(std::string_view AOctets, const std::string& AClef) {
  std::vector<TOrdreEmis> ordres;
  size_t p = 0;
  while (p + 6 <= AOctets.size()) {
    const uint8_t mode = static_cast<uint8_t>(AOctets[p + 1]);
    const auto longueur = LirePetitBoutiste<uint32_t>(AOctets.data() + p + 2);
    if (AOctets[p] != 1 || p + 6 + longueur > AOctets.size()) break;
    std::string_view contenu = AOctets.substr(p + 6, longueur);
    std::string claire;
    if (mode == 2) {
      UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
      c->SetGenreCryptage(Genre_Cryptage_AES);
      c->SetClef(AClef);
      if (!c->Decrypter(contenu, claire) || claire.size() < 6) break;
      contenu = std::string_view(claire).substr(6);
    }
    const std::string charge = Inflater(contenu);
    if (charge.size() < 15) {
      ordres.push_back({0xFFFFFFFF, 0, 0, {}, mode});
      break;
    }
    TOrdreEmis o;
    o.Code = LirePetitBoutiste<uint32_t>(charge.data() + 2);
    o.Ident = LirePetitBoutiste<int32_t>(charge.data() + 6);
    o.Genre = static_cast<uint8_t>(charge[10]);
    o.Donnees = charge.substr(15);
    o.Mode = mode;
    ordres.push_back(o);
    p += 6 + longueur;
  }
  return ordres;
}

std::vector<uint32_t> Codes(const std::vector<TOrdreEmis>& AOrdres) {
  std::vector<uint32_t> codes;
  for (const TOrdreEmis& o : AOrdres) codes.push_back(o.Code);
  return codes;
}

TChiffrementInstalle::TChiffrementInstalle()
    : FPrecedent(InstallerChiffrementIdentifiants(Creer<TChiffrementTest>())) {}
TChiffrementInstalle::~TChiffrementInstalle() { InstallerChiffrementIdentifiants(FPrecedent.get()); }

TServeurEssai::TServeurEssai() : FServeur(Creer<TCommunicationTcpServeur>()) {
  FServeur->FDelaiArretImminentMs = 0;
  FServeur->SetBlackListage(FCompteur.FBlackListe.get());
  FServeur->FSurChangementClientsConnectes = [this](uint32_t AProfil, TypeGenreChangementClientsConnectes AChangement,
                                                    int32_t AIdent) {
    FChangements.emplace_back(AProfil, AChangement, AIdent);
  };
  EXPECT_TRUE(FServeur->Activer());
}

TServeurEssai::~TServeurEssai() { FServeur->FSurChangementClientsConnectes = nullptr; }

int32_t TServeurEssai::Connecter(TSocketFactice& ASocket) {
  const int32_t ident = FServeur->ProchainIdent();
  ASocket.FServeur = FServeur.get();
  FServeur->ConnexionSocket(&ASocket);
  return ident;
}

void TServeurEssai::Recevoir(TSocketFactice& ASocket, std::string_view AOctets) {
  ASocket.FEntrant.append(AOctets);
  FServeur->LectureSocket(&ASocket);
}

void TServeurEssai::RecevoirOrdre(TSocketFactice& ASocket, uint32_t ACode, int32_t AIdent, std::string_view ADonnees,
                                  uint8_t AGenre) {
  Recevoir(ASocket, TrameCompressee(ChargeOrdre(ACode, AIdent, AGenre, ADonnees)));
}

void TServeurEssai::RecevoirOrdreCrypte(TSocketFactice& ASocket, uint32_t ACode, int32_t AIdent,
                                        std::string_view ADonnees, const std::string& AClef, uint8_t AGenre) {
  Recevoir(ASocket, TrameCryptee(TrameCompressee(ChargeOrdre(ACode, AIdent, AGenre, ADonnees)), AClef));
}

void TServeurEssai::Loguer(int32_t AIdent, uint8_t AStatut, const std::string& AClef) {
  ASSERT_TRUE(FServeur->TrouverClientConnecte(AIdent));
  TypeClient& c = FServeur->GetPointeurClientConnecte();
  c.Statut = AStatut;
  if (!AClef.empty())
    for (TypeFormatFlux& f : c.Flux->Infos.Format) {
      f.Mode = ModeTrameCryptee;
      f.Clef = AClef;
    }
  FServeur->ModifierPointeurClientConnecte(false);
}

}  // namespace nv::test
