// The seeded sequence and buffer scrambling.
#include "core/aleatoire.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/chaines.h"
#include "core/duree.h"
#include "core/encodage.h"
#include "core/formatter.h"
#include "core/octets.h"

namespace nv {

namespace {

[[noreturn]] void ErreurEtendue() { throw ERangeError(MsgErreurVerificationEtendue); }

// Milliseconds of the monotonic clock, wrapping at 2^32 like a tick counter.
uint32_t CompteurMillisecondes() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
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
  // Stepped on local copies, written back at the end: the entries of the table written in the second
  // loop could otherwise alias the generators' members, which would then go through memory at each step.
  uint16_t a1 = FA1, b1 = FB1, i1 = FI1, a2 = FA2, b2 = FB2;
  for (int32_t k = 0; k < ATailleBuffer; ++k) {
    const uint16_t c = octets[k];
    a1 = static_cast<uint16_t>(EtapeSuitePseudoAleatoire(a1, b1, i1) + c);
    a2 = static_cast<uint16_t>(c + EtapeSuitePseudoAleatoire(a1, b2, i1));
    b1 = static_cast<uint16_t>(c + EtapeSuitePseudoAleatoire(a2, b1, i1));
    b2 = static_cast<uint16_t>(c + EtapeSuitePseudoAleatoire(a2, b2, i1));
  }
  // The table's steps two at a time, each value written over the older of the two it adds (a1, then b1):
  // no value moves from one register to another, and a1, b1 end as EtapeSuitePseudoAleatoire leaves them.
  const auto etape = [](uint16_t AAncien, uint16_t ARecent, uint16_t AI) {
    const uint16_t somme = static_cast<uint16_t>(AAncien + ARecent + AI);
    return static_cast<uint16_t>((somme << 8) | (somme >> 8));
  };
  std::array<uint16_t, TailleTable> table;
  size_t k = 0;
  for (; k + 1 < table.size(); k += 2) {
    a1 = etape(a1, b1, i1);
    table[k] = a1;
    b1 = etape(b1, a1, static_cast<uint16_t>(i1 + 1));
    table[k + 1] = b1;
    i1 = static_cast<uint16_t>(i1 + 2);
  }
  table[k] = EtapeSuitePseudoAleatoire(a1, b1, i1);
  FSeed = table;
  std::tie(FA1, FB1, FI1, FA2, FB2) = std::tie(a1, b1, i1, a2, b2);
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
  EcrirePetitBoutiste(octets, CompteurMillisecondes());
  EcrirePetitBoutiste(octets + 4, compteur);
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
    EcrirePetitBoutiste(p, static_cast<uint16_t>(LirePetitBoutiste<uint16_t>(p) ^ suite.ValeurSuivante()));
  }
}

namespace {

// The output of CrypterDansTampon before its data: checked, zero-filled, its nonce written.
uint8_t* PreparerTampon(void* ASortie, bool AImpairAutorise, int32_t ATailleSortie) {
  if (ATailleSortie < 4 || !ASortie) ErreurEtendue();
  if (!AImpairAutorise && (ATailleSortie - 4) % 2 != 0) throw ERangeError(MsgTamponCryptageTaillePaire);
  auto* sortie = static_cast<uint8_t*>(ASortie);
  std::memset(sortie, 0, static_cast<size_t>(ATailleSortie));
  EcrirePetitBoutiste(sortie, ValeurAleatoireTampon());
  return sortie;
}

}  // namespace

void CrypterDansTampon(const void* ADonnees, int32_t ATailleDonnees, void* ASortie, bool AImpairAutorise,
                       int32_t ATailleSortie) {
  if (ATailleDonnees < 0 || (ATailleDonnees > 0 && !ADonnees)) ErreurEtendue();
  uint8_t* sortie = PreparerTampon(ASortie, AImpairAutorise, ATailleSortie);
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
  // An ASCII text (every login and password drawn or made from ASCII names) is a UTF-16 unit per byte:
  // its units are laid straight into the zero-filled output, high bytes zero, what does not fit cut.
  if (std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    uint8_t* sortie = PreparerTampon(ASortie, false, ATailleSortie);
    const size_t nombre = std::min(ATexte.size(), static_cast<size_t>(ATailleSortie - 4) / 2);
    for (size_t k = 0; k < nombre; ++k) sortie[4 + 2 * k] = static_cast<uint8_t>(ATexte[k]);
    BrouillerTampon(sortie, ATailleSortie, 4, false);
    return;
  }
  std::u16string unites = Utf8VersUtf16(ATexte);
  // Keep only whole characters: a surrogate pair is never cut in half.
  const size_t capacite = ATailleSortie >= 4 ? static_cast<size_t>(ATailleSortie - 4) / 2 : 0;
  if (unites.size() > capacite) {
    unites.resize(capacite);
    if (!unites.empty() && unites.back() >= 0xD800 && unites.back() <= 0xDBFF) unites.pop_back();
  }
  std::string octets;
  octets.reserve(unites.size() * 2);
  for (char16_t u : unites) AjouterPetitBoutiste(octets, u);
  CrypterDansTampon(octets.data(), static_cast<int32_t>(octets.size()), ASortie, false, ATailleSortie);
}

namespace {

// Hands the UTF-16 units of the text a buffer of at least 4 bytes holds to AUnite, unscrambled one by
// one straight from the buffer and only up to the first NUL unit (an index compares these texts at every
// step of its searches); an odd last byte is a unit of its own, as is. AUnite answers false to stop
// there; the answer is false when it did.
template <class F>
bool PourUnitesDecryptees(const uint8_t* AOctets, int32_t ATaille, F&& AUnite) {
  const int32_t taillePayload = ATaille - 4;
  TSuitePseudoAleatoire suite(AOctets, 4);
  const uint8_t* p = AOctets + 4;
  for (int32_t k = 0; k + 1 < taillePayload; k += 2, p += 2) {
    const auto u = static_cast<uint16_t>(LirePetitBoutiste<uint16_t>(p) ^ suite.ValeurSuivante());
    if (u == 0) return true;
    if (!AUnite(u)) return false;
  }
  if (taillePayload % 2 != 0 && *p != 0) return AUnite(static_cast<uint16_t>(*p));
  return true;
}

}  // namespace

// The largest buffer unscrambled on the stack (a nonce and 128 units: every credential's).
constexpr int32_t TailleTamponDecrypteEnPile = 4 + 2 * 128;

std::string DecrypterTamponEnChaine(const void* ATampon, int32_t ATaille) {
  if (ATaille < 0 || (ATaille > 0 && !ATampon)) ErreurEtendue();
  if (ATaille < 4) return {};
  const auto* octets = static_cast<const uint8_t*>(ATampon);
  if (ATaille > TailleTamponDecrypteEnPile) {
    std::u16string unites;
    unites.reserve(static_cast<size_t>(ATaille - 4 + 1) / 2);
    PourUnitesDecryptees(octets, ATaille, [&unites](uint16_t u) {
      unites.push_back(static_cast<char16_t>(u));
      return true;
    });
    return Utf16VersUtf8(unites);
  }
  // A buffer of a credential's size: its units written as UTF-8 as they come (as Utf16VersUtf8 does:
  // a lone surrogate gives U+FFFD) into a buffer of the stack, wiped once the text is made.
  std::array<char, 3 * (TailleTamponDecrypteEnPile / 2)> texte;
  size_t longueur = 0;
  const auto ecrire = [&texte, &longueur](char32_t cp) {
    char* p = texte.data() + longueur;
    if (cp < 0x80) {
      *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *p++ = static_cast<char>(0xC0 | (cp >> 6));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *p++ = static_cast<char>(0xE0 | (cp >> 12));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *p++ = static_cast<char>(0xF0 | (cp >> 18));
      *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    longueur = static_cast<size_t>(p - texte.data());
  };
  char32_t haut = 0;  // a high surrogate waiting for its low one
  PourUnitesDecryptees(octets, ATaille, [&](uint16_t u) {
    if (haut != 0) {
      if (u >= 0xDC00 && u <= 0xDFFF) {
        ecrire(0x10000 + ((haut - 0xD800) << 10) + (u - 0xDC00));
        haut = 0;
        return true;
      }
      ecrire(CaractereRemplacement);
      haut = 0;
    }
    if (u >= 0xD800 && u <= 0xDBFF)
      haut = u;
    else
      ecrire(u >= 0xDC00 && u <= 0xDFFF ? CaractereRemplacement : char32_t{u});
    return true;
  });
  if (haut != 0) ecrire(CaractereRemplacement);
  std::string r(texte.data(), longueur);
  volatile char* efface = texte.data();
  for (size_t i = 0; i < longueur; ++i) efface[i] = 0;
  return r;
}

std::string DecrypterTamponEnChaineAnsi(const void* ATampon, int32_t ATaille) {
  if (ATaille < 0) ErreurEtendue();
  std::string octets(static_cast<size_t>(ATaille), '\0');
  DecrypterTampon(ATampon, ATaille, octets.data(), true, ATaille);
  octets.resize(std::strlen(octets.c_str()));
  return AnsiVersUtf8(octets);
}

namespace {

// What a TRetenueTextesCryptes keeps on its thread: how many are open, and the texts unscrambled
// since the outermost one opened, by their scrambled bytes (at most TextesRetenusMax: past that they
// are wiped and kept anew).
constexpr size_t TextesRetenusMax = 1 << 14;
// The texts are found by the bytes of the buffer in place (no key made for a search).
struct THachageOctets {
  using is_transparent = void;
  size_t operator()(std::string_view AOctets) const { return std::hash<std::string_view>{}(AOctets); }
};
struct TRetenueThread {
  int Ouvertes = 0;
  std::unordered_map<std::string, std::string, THachageOctets, std::equal_to<>> Textes;
};

TRetenueThread& RetenueThread() {
  thread_local TRetenueThread retenue;
  return retenue;
}

// Zeroes the bytes of a text before it is emptied.
void Effacer(std::string& ATexte) {
  if (!ATexte.empty()) {
    volatile char* p = ATexte.data();
    for (size_t k = 0; k < ATexte.size(); ++k) p[k] = 0;
  }
  ATexte.clear();
}

// Every text kept is wiped, then forgotten (the room a sort took given back: a search keeps few).
void Oublier(TRetenueThread& ARetenue) {
  if (ARetenue.Textes.empty()) return;
  for (auto& [octets, texte] : ARetenue.Textes) Effacer(texte);
  if (ARetenue.Textes.bucket_count() > 64)
    decltype(ARetenue.Textes)().swap(ARetenue.Textes);
  else
    ARetenue.Textes.clear();
}

// The text of the buffer: the one kept for those bytes, else unscrambled and kept.
const std::string& Retenir(TRetenueThread& ARetenue, const void* ATampon, int32_t ATaille) {
  const std::string_view octets(static_cast<const char*>(ATampon), static_cast<size_t>(ATaille));
  if (auto it = ARetenue.Textes.find(octets); it != ARetenue.Textes.end()) return it->second;
  return ARetenue.Textes.emplace(std::string(octets), DecrypterTamponEnChaine(ATampon, ATaille)).first->second;
}

}  // namespace

TRetenueTextesCryptes::TRetenueTextesCryptes() { ++RetenueThread().Ouvertes; }

TRetenueTextesCryptes::~TRetenueTextesCryptes() {
  TRetenueThread& retenue = RetenueThread();
  if (--retenue.Ouvertes > 0) return;
  Oublier(retenue);
}

int ComparerTamponsCryptes(const void* ATampon1, const void* ATampon2, int32_t ATaille) {
  if (ATampon1 == ATampon2) return 0;
  if (ATaille > 0 && ATampon1 && ATampon2 && std::memcmp(ATampon1, ATampon2, static_cast<size_t>(ATaille)) == 0)
    return 0;
  TRetenueThread& retenue = RetenueThread();
  if (retenue.Ouvertes == 0 || ATaille < 0 || !ATampon1 || !ATampon2)
    return ComparerChainesSelonLocale(DecrypterTamponEnChaine(ATampon1, ATaille),
                                      DecrypterTamponEnChaine(ATampon2, ATaille), TypeComparaisonLocale::IgnorerCasse);
  // Room for both texts first (a rehash leaves the references to the texts kept be).
  if (retenue.Textes.size() + 2 > TextesRetenusMax) Oublier(retenue);
  const std::string& texte1 = Retenir(retenue, ATampon1, ATaille);
  const std::string& texte2 = Retenir(retenue, ATampon2, ATaille);
  return ComparerChainesSelonLocale(texte1, texte2, TypeComparaisonLocale::IgnorerCasse);
}

bool ImageTamponCrypte(const void* ATampon, int32_t ATaille, uint64_t& AImage) {
  uint64_t suite = 0;
  return ImageTamponCrypte(ATampon, ATaille, AImage, suite);
}

bool ImageTamponCrypte(const void* ATampon, int32_t ATaille, uint64_t& AImage, uint64_t& ASuite) {
  if (ATaille < 0 || (ATaille > 0 && !ATampon)) return false;
  if (ATaille < 4) return ImageAsciiSansCasse({}, AImage, ASuite);
  // The text unscrambled as DecrypterTamponEnChaine does, into a buffer of the stack while it is ASCII
  // (a unit from 0x80 up is a character of another script, which has no image).
  std::array<char, 128> texte;
  size_t longueur = 0;
  const bool ascii =
      PourUnitesDecryptees(static_cast<const uint8_t*>(ATampon), ATaille, [&texte, &longueur](uint16_t u) {
        if (u >= 0x80 || longueur == texte.size()) return false;
        texte[longueur++] = static_cast<char>(u);
        return true;
      });
  const bool image = ascii && ImageAsciiSansCasse(std::string_view(texte.data(), longueur), AImage, ASuite);
  volatile char* efface = texte.data();
  for (size_t i = 0; i < longueur; ++i) efface[i] = 0;
  if (!ascii && longueur >= texte.size()) {
    // A longer ASCII text than the buffer holds: the whole text, the usual way.
    std::string complet = DecrypterTamponEnChaine(ATampon, ATaille);
    const bool longue = ImageAsciiSansCasse(complet, AImage, ASuite);
    Effacer(complet);
    return longue;
  }
  return image;
}

}  // namespace nv
