// Doubles and fixtures of the transport tests.
#include "net/transport/support/transport_essai.h"

#include <algorithm>
#include <cstring>

#include "net/transport/codes_ordres.h"

namespace nv::test {

size_t TSocketEssai::Recevoir(void* ATampon, size_t ATaille) {
  const size_t n = std::min(ATaille, FEntrant.size());
  std::memcpy(ATampon, FEntrant.data(), n);
  FEntrant.erase(0, n);
  return n;
}

size_t TSocketEssai::Envoyer(const void* ATampon, size_t ATaille) {
  FOffres.push_back(ATaille);
  const size_t n = FPrise < 0 ? ATaille : std::min(ATaille, static_cast<size_t>(FPrise));
  FEnvoye.append(static_cast<const char*>(ATampon), n);
  return n;
}

std::string ChargeOrdre(uint32_t ACode, int32_t AIdent, uint8_t AGenre, std::string_view ADonnees, uint8_t AVersion) {
  std::string s;
  s += static_cast<char>(AVersion);
  s += '\0';
  AjouterPetitBoutiste(s, ACode);
  AjouterPetitBoutiste(s, AIdent);
  s += static_cast<char>(AGenre);
  AjouterPetitBoutiste(s, static_cast<uint32_t>(ADonnees.size()));
  s += ADonnees;
  return s;
}

std::string Zlib(std::string_view AOctets) {
  uLongf taille = compressBound(static_cast<uLong>(AOctets.size()));
  std::string sortie(taille, '\0');
  if (compress(reinterpret_cast<Bytef*>(sortie.data()), &taille, reinterpret_cast<const Bytef*>(AOctets.data()),
               static_cast<uLong>(AOctets.size())) != Z_OK)
    ADD_FAILURE() << "zlib failed";
  sortie.resize(taille);
  return sortie;
}

std::string Trame(uint8_t AMode, std::string_view AContenu, uint8_t AMarqueur) {
  std::string s;
  s += static_cast<char>(AMarqueur);
  s += static_cast<char>(AMode);
  AjouterPetitBoutiste(s, static_cast<int32_t>(AContenu.size()));
  s += AContenu;
  return s;
}

std::string TrameCompressee(std::string_view ACharge, uint8_t AMode) { return Trame(AMode, Zlib(ACharge)); }

std::string TrameCryptee(std::string_view ATrameClaire, const std::string& AClef) {
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetClef(AClef);
  std::string bloc;
  EXPECT_TRUE(c->Crypter(ATrameClaire, bloc));
  return Trame(2, bloc);
}

TCommunicationEssai::TCommunicationEssai() {
  FDelaiArretImminentMs = 0;
  for (const TypeCodeOrdre& c : CodesOrdres()) {
    if (c.Composant == TypeComposantOrdre::CO_EnvoiSeul || Ordres().ChercherOrdreReseau(c.Code)) continue;
    DefinirOrdreReseau(c.Code, TypeTraitementOrdre::De(this, &TCommunicationEssai::Enregistrer));
  }
  Activer();
}

void TCommunicationEssai::EnvoyerTrame(const TypeInfosEchange& aInfosEchange, std::string_view ATrame) {
  FEnvoyees.push_back({aInfosEchange, std::string(ATrame)});
}

bool TCommunicationEssai::Enregistrer(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t ACode,
                                      const void* ADonnees, uint32_t ATaille) {
  FRecus.push_back(
      {ACode, AInfos, std::string(static_cast<const char*>(ADonnees), std::min(ATaille, TailleCopieMax)), ATaille});
  return FReponse;
}

void TCommunicationEssai::Recevoir(std::string_view AOctets) {
  FFile->Put(AOctets.data(), AOctets.size());
  TraiterBufferReception(*FFile, FAdresse, FFlux);
}

void TCommunicationEssai::Crypter(const std::string& AClef) {
  for (TypeFormatFlux& f : FFlux.Infos.Format) {
    f.Mode = ModeTrameCryptee;
    f.Clef = AClef;
  }
}

TCompteurInfractions::TCompteurInfractions() : FBlackListe(Creer<TClassBlackListageClientServeur>()) {
  FBlackListe->FLimiteBlackListageIP = 0xFFFFFFFF;
  FBlackListe->DeclarerEvenement(EvenementEchangeDonnees, false, true, 1, 0);
}

uint32_t TCompteurInfractions::Infractions(const std::string& AIp) {
  bool enBlacklist = false;
  uint32_t points = 0, entrees = 0;
  FBlackListe->ScoreIP(DecomposerAdresseIP(AIp), enBlacklist, points, entrees);
  return points;
}

}  // namespace nv::test
