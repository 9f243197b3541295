// The data of the orders carried over TCP.
#include "net/transport/ordres_tcp.h"

#include <cstring>

#include "core/octets.h"

namespace nv {

namespace {

// Turns order data into byte strings and back. The Donnees functions append little-endian fields
// in a fixed order, with the payload's length just before its bytes. The Lire functions check the
// sizes first, then pick fields by offset, so a change of layout must be made on both sides. They
// share no state, and the Buffer they fill in is a view into the caller's data, valid only while
// those data live.
template <class T>
void Ajouter(std::string& AData, T AValeur) {
  char octets[sizeof(T)];
  EcrirePetitBoutiste(octets, AValeur);
  AData.append(octets, sizeof octets);
}

void AjouterNom(std::string& AData, const std::string& ANom) {
  const TypeNomOrdreReseau nom(ANom);
  AData.append(reinterpret_cast<const char*>(&nom), sizeof nom);
}

// Copying into a local object makes alignment irrelevant: the name starts at byte 7 of an order
// and at byte 0 of an answer. The length comes from the wire, so it is cut to 128 before
// VersChaine uses it.
std::string LireNom(const uint8_t* AOctets) {
  TypeNomOrdreReseau nom;
  std::memcpy(static_cast<void*>(&nom), AOctets, sizeof nom);
  if (nom.FLongueur > TypeNomOrdreReseau::Capacite) nom.FLongueur = TypeNomOrdreReseau::Capacite;
  return nom.VersChaine();
}

}  // namespace

std::string DonneesRequete(uint32_t ARequeteID, int32_t AIdentConnexion, uint8_t AGenre, uint32_t AParametreSimple,
                           std::string_view ABuffer) {
  std::string d(2, '\0');
  Ajouter(d, ARequeteID);
  Ajouter(d, AIdentConnexion);
  d += static_cast<char>(AGenre);
  Ajouter(d, AParametreSimple);
  Ajouter(d, static_cast<uint32_t>(ABuffer.size()));
  d += ABuffer;
  return d;
}

std::string DonneesOrdreReseau(int32_t AIdentConnexion, uint8_t AGenre, const std::string& ANomOrdre,
                               int32_t AAutorisations, std::string_view ABuffer) {
  std::string d(2, '\0');
  Ajouter(d, AIdentConnexion);
  d += static_cast<char>(AGenre);
  AjouterNom(d, ANomOrdre);
  Ajouter(d, AAutorisations);
  Ajouter(d, static_cast<uint32_t>(ABuffer.size()));
  d += ABuffer;
  return d;
}

std::string DonneesReponseOrdreReseau(const std::string& ANomOrdre, std::string_view ABuffer) {
  std::string d;
  AjouterNom(d, ANomOrdre);
  Ajouter(d, static_cast<uint32_t>(ABuffer.size()));
  d += ABuffer;
  return d;
}

// The envelope adds 6 bytes: a piece of 10 bytes gives 16, with its length at byte 1.
std::string DonneesStreamSuivant(TypeGenreStream AStream, std::string_view APiece) {
  std::string d(1, static_cast<char>(AStream));
  Ajouter(d, static_cast<uint32_t>(APiece.size()));
  d += APiece;
  d += '\0';
  return d;
}

bool LireRequete(const void* ADonnees, uint32_t ATaille, TypeRequeteLue& ARequete) {
  if (!ADonnees || ATaille < TailleEnteteRequete) return false;
  const auto* p = static_cast<const uint8_t*>(ADonnees);
  const uint32_t n = LirePetitBoutiste<uint32_t>(p + 15);
  // The size test at the top keeps this subtraction from wrapping. With ATaille 24 the length must
  // be 5; any other value returns false before ARequete is touched.
  if (n != ATaille - TailleEnteteRequete) return false;
  ARequete.RequeteID = LirePetitBoutiste<uint32_t>(p + 2);
  ARequete.IdentConnexion = LirePetitBoutiste<int32_t>(p + 6);
  ARequete.Genre = p[10];
  ARequete.ParametreSimple = LirePetitBoutiste<uint32_t>(p + 11);
  ARequete.Buffer = std::string_view(reinterpret_cast<const char*>(p) + TailleEnteteRequete, n);
  return true;
}

bool LireOrdreReseauTcp(const void* ADonnees, uint32_t ATaille, TypeOrdreReseauLu& AOrdre) {
  if (!ADonnees || ATaille < TailleEnteteOrdreReseauTcp) return false;
  const auto* p = static_cast<const uint8_t*>(ADonnees);
  // 269 is 2 + 4 + 1 + 258 + 4: the zero bytes, ident, genre, name and authorisations precede the
  // length.
  const uint32_t n = LirePetitBoutiste<uint32_t>(p + 269);
  if (n != ATaille - TailleEnteteOrdreReseauTcp) return false;
  AOrdre.IdentConnexion = LirePetitBoutiste<int32_t>(p + 2);
  AOrdre.Genre = p[6];
  AOrdre.Nom = LireNom(p + 7);
  AOrdre.Autorisations = LirePetitBoutiste<int32_t>(p + 265);
  AOrdre.Buffer = std::string_view(reinterpret_cast<const char*>(p) + TailleEnteteOrdreReseauTcp, n);
  return true;
}

bool LireReponseOrdreReseauTcp(const void* ADonnees, uint32_t ATaille, TypeOrdreReseauLu& AOrdre) {
  if (!ADonnees || ATaille < TailleEnteteReponseOrdreReseau) return false;
  const auto* p = static_cast<const uint8_t*>(ADonnees);
  const uint32_t n = LirePetitBoutiste<uint32_t>(p + 258);
  if (n != ATaille - TailleEnteteReponseOrdreReseau) return false;
  // Clears what an earlier read may have left, as an answer carries no ident, genre or
  // authorisations.
  AOrdre = TypeOrdreReseauLu();
  AOrdre.Nom = LireNom(p);
  AOrdre.Buffer = std::string_view(reinterpret_cast<const char*>(p) + TailleEnteteReponseOrdreReseau, n);
  return true;
}

}  // namespace nv
