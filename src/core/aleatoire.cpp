// The seeded sequence, buffer scrambling and hexadecimal text.
#include "core/aleatoire.h"

#include <time.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/duree.h"
#include "core/encodage.h"
#include "core/formatter.h"

namespace nv {

namespace {

constexpr char ChiffresHexadecimaux[] = "0123456789ABCDEF";

[[noreturn]] void ErreurEtendue() { throw ERangeError(MsgErreurVerificationEtendue); }

// The value of an upper-case hexadecimal digit, or -1.
int ValeurChiffre(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Milliseconds of the monotonic clock, wrapping at 2^32 like a tick counter.
uint32_t CompteurMillisecondes() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

void EcrireMot32(uint8_t* p, uint32_t v) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}

}  // namespace

uint16_t EtapeSuitePseudoAleatoire(uint16_t& a, uint16_t& b, uint16_t& i) {
  const uint16_t somme = static_cast<uint16_t>(a + b + i);
  const uint16_t t = static_cast<uint16_t>((somme << 8) | (somme >> 8));
  i = static_cast<uint16_t>(i + 1);
  a = b;
  b = t;
  return t;
}

TSuitePseudoAleatoire::TSuitePseudoAleatoire(const void* ABuffer, int32_t ATailleBuffer) {
  if (ATailleBuffer < 0 || (ATailleBuffer > 0 && !ABuffer)) ErreurEtendue();
  const auto* octets = static_cast<const uint8_t*>(ABuffer);
  for (int32_t k = 0; k < ATailleBuffer; ++k) {
    const uint16_t c = octets[k];
    FA1 = static_cast<uint16_t>(EtapeSuitePseudoAleatoire(FA1, FB1, FI1) + c);
    FA2 = static_cast<uint16_t>(c + EtapeSuitePseudoAleatoire(FA1, FB2, FI1));
    FB1 = static_cast<uint16_t>(c + EtapeSuitePseudoAleatoire(FA2, FB1, FI1));
    FB2 = static_cast<uint16_t>(c + EtapeSuitePseudoAleatoire(FA2, FB2, FI1));
  }
  for (uint16_t& entree : FSeed) entree = EtapeSuitePseudoAleatoire(FA1, FB1, FI1);
}

uint16_t TSuitePseudoAleatoire::ValeurSuivante() {
  if (FI1 == 0xFFFE) FI1 = 0;
  const int position = EtapeSuitePseudoAleatoire(FA2, FB2, FI2) % TailleTable;
  const uint16_t valeur = FSeed[position];
  FSeed[position] = EtapeSuitePseudoAleatoire(FA1, FB1, FI1);
  return valeur;
}

uint32_t ValeurAleatoireTampon() {
  thread_local uint32_t compteur = 0;
  ++compteur;
  uint8_t octets[8];
  EcrireMot32(octets, CompteurMillisecondes());
  EcrireMot32(octets + 4, compteur);
  return TMethodesMathematique::Crc32(octets, sizeof octets);
}

void BrouillerTampon(void* ATampon, int32_t ATailleTotale, int32_t ATaillePrefixe, bool AImpairAutorise) {
  if (ATailleTotale < 0 || ATaillePrefixe < 0 || ATaillePrefixe > ATailleTotale) ErreurEtendue();
  if (ATailleTotale > 0 && !ATampon) ErreurEtendue();
  const int32_t taillePayload = ATailleTotale - ATaillePrefixe;
  if (!AImpairAutorise && taillePayload % 2 != 0) throw ERangeError(MsgTamponCryptageTaillePaire);
  auto* octets = static_cast<uint8_t*>(ATampon);
  TSuitePseudoAleatoire suite(octets, ATaillePrefixe);
  uint8_t* p = octets + ATaillePrefixe;
  for (int32_t k = 0; k < taillePayload / 2; ++k, p += 2) {
    const uint16_t mot = static_cast<uint16_t>(p[0] | (p[1] << 8)) ^ suite.ValeurSuivante();
    p[0] = static_cast<uint8_t>(mot);
    p[1] = static_cast<uint8_t>(mot >> 8);
  }
}

void CrypterDansTampon(const void* ADonnees, int32_t ATailleDonnees, void* ASortie, bool AImpairAutorise,
                       int32_t ATailleSortie) {
  if (ATailleSortie < 4 || !ASortie || ATailleDonnees < 0 || (ATailleDonnees > 0 && !ADonnees)) ErreurEtendue();
  if (!AImpairAutorise && (ATailleSortie - 4) % 2 != 0) throw ERangeError(MsgTamponCryptageTaillePaire);
  auto* sortie = static_cast<uint8_t*>(ASortie);
  std::memset(sortie, 0, static_cast<size_t>(ATailleSortie));
  EcrireMot32(sortie, ValeurAleatoireTampon());
  const int32_t nombre = std::min(ATailleDonnees, ATailleSortie - 4);
  if (nombre > 0) std::memcpy(sortie + 4, ADonnees, static_cast<size_t>(nombre));
  BrouillerTampon(sortie, ATailleSortie, 4, AImpairAutorise);
}

void DecrypterTampon(const void* ATampon, int32_t ATailleTampon, void* ASortie, bool AImpairAutorise,
                     int32_t ATailleSortie) {
  if (ATailleTampon < 0 || ATailleSortie < 0 || (ATailleTampon > 0 && !ATampon) || (ATailleSortie > 0 && !ASortie))
    ErreurEtendue();
  std::vector<uint8_t> copie(static_cast<const uint8_t*>(ATampon),
                             static_cast<const uint8_t*>(ATampon) + ATailleTampon);
  if (ATailleTampon >= 4) BrouillerTampon(copie.data(), ATailleTampon, 4, AImpairAutorise);
  if (ATailleSortie > 0) std::memset(ASortie, 0, static_cast<size_t>(ATailleSortie));
  const int32_t nombre = std::min(ATailleSortie, ATailleTampon - 4);
  if (nombre > 0) std::memcpy(ASortie, copie.data() + 4, static_cast<size_t>(nombre));
}

void CrypterChaineDansTampon(std::string_view ATexte, void* ASortie, int32_t ATailleSortie) {
  std::u16string unites = Utf8VersUtf16(ATexte);
  // Keep only whole characters: a surrogate pair is never cut in half.
  const size_t capacite = ATailleSortie >= 4 ? static_cast<size_t>(ATailleSortie - 4) / 2 : 0;
  if (unites.size() > capacite) {
    unites.resize(capacite);
    if (!unites.empty() && unites.back() >= 0xD800 && unites.back() <= 0xDBFF) unites.pop_back();
  }
  std::string octets;
  octets.reserve(unites.size() * 2);
  for (char16_t u : unites) {
    octets.push_back(static_cast<char>(u & 0xFF));
    octets.push_back(static_cast<char>(u >> 8));
  }
  CrypterDansTampon(octets.data(), static_cast<int32_t>(octets.size()), ASortie, false, ATailleSortie);
}

std::string DecrypterTamponEnChaine(const void* ATampon, int32_t ATaille) {
  if (ATaille < 0) ErreurEtendue();
  std::vector<uint8_t> octets(static_cast<size_t>(ATaille / 2) * 2);
  DecrypterTampon(ATampon, ATaille, octets.data(), true, static_cast<int32_t>(octets.size()));
  std::u16string unites;
  for (size_t k = 0; k + 1 < octets.size(); k += 2) {
    const char16_t u = static_cast<char16_t>(octets[k] | (octets[k + 1] << 8));
    if (u == 0) break;
    unites.push_back(u);
  }
  return Utf16VersUtf8(unites);
}

std::string DecrypterTamponEnChaineAnsi(const void* ATampon, int32_t ATaille) {
  if (ATaille < 0) ErreurEtendue();
  std::string octets(static_cast<size_t>(ATaille), '\0');
  DecrypterTampon(ATampon, ATaille, octets.data(), true, ATaille);
  octets.resize(std::strlen(octets.c_str()));
  return AnsiVersUtf8(octets);
}

int ComparerTamponsCryptes(const void* ATampon1, const void* ATampon2, int32_t ATaille) {
  if (ATampon1 == ATampon2) return 0;
  if (ATaille > 0 && ATampon1 && ATampon2 && std::memcmp(ATampon1, ATampon2, static_cast<size_t>(ATaille)) == 0)
    return 0;
  return ComparerChainesSelonLocale(DecrypterTamponEnChaine(ATampon1, ATaille),
                                    DecrypterTamponEnChaine(ATampon2, ATaille), TypeComparaisonLocale::IgnorerCasse);
}

std::string OctetsEnHexadecimal(const void* AOctets, int32_t ANombre) {
  std::string texte;
  if (ANombre <= 0 || !AOctets) return texte;
  const auto* octets = static_cast<const uint8_t*>(AOctets);
  texte.resize(static_cast<size_t>(ANombre) * 2);
  for (int32_t k = 0; k < ANombre; ++k) {
    texte[2 * k] = ChiffresHexadecimaux[octets[k] >> 4];
    texte[2 * k + 1] = ChiffresHexadecimaux[octets[k] & 0x0F];
  }
  return texte;
}

bool HexadecimalEnOctets(std::string_view ATexte, void* ASortie, int32_t ANombre) {
  if (ANombre < 0 || ATexte.size() != static_cast<size_t>(ANombre) * 2) return false;
  if (ANombre > 0 && !ASortie) return false;
  for (char c : ATexte)
    if (ValeurChiffre(c) < 0) return false;
  auto* sortie = static_cast<uint8_t*>(ASortie);
  for (int32_t k = 0; k < ANombre; ++k)
    sortie[k] = static_cast<uint8_t>(ValeurChiffre(ATexte[2 * k]) << 4 | ValeurChiffre(ATexte[2 * k + 1]));
  return true;
}

void HexadecimalEnOctetsOuErreur(std::string_view ATexte, void* ASortie, int32_t ANombre) {
  if (!HexadecimalEnOctets(ATexte, ASortie, ANombre)) throw EConvertError(MsgValeurHexadecimaleIncorrecte);
}

}  // namespace nv
