// The shared routines of the short strings: conversions with truncation, serialisation at a capacity.
#include "core/chaine_courte.h"

#include <algorithm>
#include <string>

#include "core/chaines.h"
#include "core/encodage.h"
#include "core/formatter.h"
#include "core/octets.h"

namespace nv {

namespace {

// The message model with "%0:d", "%1:d" (or a lone "%d" for the first) replaced by the numbers.
std::string FormaterNombres(std::string_view AModele, std::initializer_list<long long> ANombres) {
  // Tokens are filled in order, first occurrence only, and a number without a token is dropped.
  // With the model "(%d)" and the number 7, "%0:d" is not found, so the lone "%d" is tried and
  // gives "(7)". That fallback exists for the first number only.
  std::string r(AModele);
  size_t i = 0;
  for (long long n : ANombres) {
    std::string jeton = "%" + std::to_string(i) + ":d";
    size_t pos = r.find(jeton);
    if (pos == std::string::npos && i == 0) {
      jeton = "%d";
      pos = r.find(jeton);
    }
    if (pos != std::string::npos) r.replace(pos, jeton.size(), std::to_string(n));
    ++i;
  }
  return r;
}

// Units D800 to DBFF open a surrogate pair. Finding one as the last kept unit shows that a cut
// fell inside a pair.
bool EstDemiSubstitutHaut(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }

// The stored length of a UTF-16 value, checked against its capacity.
size_t LongueurChaineCourte(const void* AChaine, size_t N) {
  // The callers take the length from here before touching any unit, so a damaged length raises
  // before it can drive a read beyond the capacity.
  const auto longueur = LirePetitBoutiste<uint16_t>(AChaine);
  if (longueur > N) throw Exception(FormaterNombres(MsgChaineCourteTropLongue, {longueur, static_cast<long long>(N)}));
  return longueur;
}

size_t LongueurChaineCourteAnsi(const void* AChaine, size_t N) {
  // The cast to unsigned keeps lengths 128 to 255 positive where char is signed.
  const auto longueur = static_cast<uint8_t>(*static_cast<const char*>(AChaine));
  if (longueur > N)
    throw Exception(FormaterNombres(MsgChaineCourteAnsiTropLongue, {longueur, static_cast<long long>(N)}));
  return longueur;
}

}  // namespace

std::string ChaineCourteEnString(const void* AChaine, size_t N) {
  // This bound, with longueur <= N, is what makes the two 255-element stack buffers below large
  // enough.
  NvAssert(N <= 255, "Capacité de chaîne courte au-delà de 255");
  const auto* octets = static_cast<const char*>(AChaine);
  const size_t longueur = LongueurChaineCourte(AChaine, N);
  // Plain ASCII needs no conversion: one byte per unit.
  char ascii[255];
  for (size_t i = 0; i < longueur; ++i) {
    const auto unite = LirePetitBoutiste<uint16_t>(octets + 2 + 2 * i);
    // The first non-ASCII unit abandons the partial ascii buffer and converts the whole text again
    // from its start. The units are copied out first because the value is only known as bytes,
    // with no alignment guaranteed for char16_t.
    if (unite >= 0x80) {
      char16_t unites[255];
      std::memcpy(unites, octets + 2, 2 * longueur);
      return Utf16VersUtf8(std::u16string_view(unites, longueur));
    }
    ascii[i] = static_cast<char>(unite);
  }
  return std::string(ascii, longueur);
}

void StringEnChaineCourte(void* AChaine, std::string_view ATexte, size_t N) {
  auto* octets = static_cast<char*>(AChaine);
  // An empty text also passes this test: length 0 is stored and all N units are zeroed.
  if (std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    // Plain ASCII: one unit per byte, no pair to keep whole.
    const size_t longueur = std::min(N, ATexte.size());
    EcrirePetitBoutiste(octets, static_cast<uint16_t>(longueur));
    for (size_t i = 0; i < longueur; ++i) EcrirePetitBoutiste(octets + 2 + 2 * i, static_cast<uint16_t>(ATexte[i]));
    std::memset(octets + 2 + 2 * longueur, 0, 2 * (N - longueur));
    return;
  }
  std::u16string unites = Utf8VersUtf16(ATexte);
  // With N = 3 and a text of two letters then a surrogate pair, there are 4 units and the cut
  // gives 3. The third is a high half, so the length drops to 2 and the third unit is zeroed
  // below.
  size_t longueur = std::min(N, unites.size());
  // Never keep the first half of a pair whose second half is cut off.
  if (longueur < unites.size() && longueur > 0 && EstDemiSubstitutHaut(unites[longueur - 1])) --longueur;
  EcrirePetitBoutiste(octets, static_cast<uint16_t>(longueur));
  std::memcpy(octets + 2, unites.data(), 2 * longueur);
  // Clearing the tail removes what a longer earlier text left there; operator== compares all the
  // bytes and depends on it.
  std::memset(octets + 2 + 2 * longueur, 0, 2 * (N - longueur));
}

std::string ChaineCourteEnStringParTaille(const void* AChaine, int32_t ATaille) {
  // 12 bytes give capacity 12 / 2 - 1 = 5, the length word taking one of the six 16-bit places.
  // The limits 4 and 512 correspond to capacities 1 and 255.
  if (ATaille % 2 != 0 || ATaille < 4 || ATaille > 512)
    throw Exception(FormaterNombres(MsgTailleChaineCourteIncorrecte, {ATaille}));
  return ChaineCourteEnString(AChaine, static_cast<size_t>(ATaille / 2 - 1));
}

std::string ChaineCourteAnsiEnString(const void* AChaine, size_t N) {
  const std::string_view octets(static_cast<const char*>(AChaine) + 1, LongueurChaineCourteAnsi(AChaine, N));
  // Plain ASCII is the same in both encodings.
  if (std::all_of(octets.begin(), octets.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(octets);
  return AnsiVersUtf8(octets);
}

void StringEnChaineCourteAnsi(void* AChaine, std::string_view ATexte, size_t N) {
  // The length is stored in one byte, so a larger capacity could not be represented.
  NvAssert(N <= 255, "Capacité de chaîne courte ANSI au-delà de 255");
  // Converting before cutting makes N count ANSI bytes: "é" takes two bytes in UTF-8 but one here,
  // so it fits in capacity 1.
  std::string ansi = Utf8VersAnsi(ATexte);
  size_t longueur = std::min(N, ansi.size());
  auto* octets = static_cast<char*>(AChaine);
  octets[0] = static_cast<char>(longueur);
  std::memcpy(octets + 1, ansi.data(), longueur);
  std::memset(octets + 1 + longueur, 0, N - longueur);
}

int32_t SerialiserChaineCourteTaille(size_t N, TypeModeSerialisation AMode, void* AContenu,
                                     IFormatterTypesSimples* AFormatter) {
  switch (AMode) {
    // A stored length beyond N raises while the text is being built, before WriteString is called.
    case TypeModeSerialisation::mSerialise: return AFormatter->WriteString(ChaineCourteEnString(AContenu, N));
    case TypeModeSerialisation::mDeserialise: {
      std::string texte;
      int32_t resultat = AFormatter->ReadString(texte);
      // The text is stored whatever ReadString returned; that result is only passed on to the
      // caller.
      StringEnChaineCourte(AContenu, texte, N);
      return resultat;
    }
  }
  return 0;
}

int32_t SerialiserChaineCourteAnsiTaille(size_t N, TypeModeSerialisation AMode, void* AContenu,
                                         IFormatterTypesSimples* AFormatter) {
  switch (AMode) {
    case TypeModeSerialisation::mSerialise: return AFormatter->WriteString(ChaineCourteAnsiEnString(AContenu, N));
    case TypeModeSerialisation::mDeserialise: {
      std::string texte;
      int32_t resultat = AFormatter->ReadString(texte);
      StringEnChaineCourteAnsi(AContenu, texte, N);
      return resultat;
    }
  }
  return 0;
}

int ComparerChainesCourtes(const void* AChaine1, const void* AChaine2, size_t N) {
  const size_t longueur1 = LongueurChaineCourte(AChaine1, N), longueur2 = LongueurChaineCourte(AChaine2, N);
  const auto* unites1 = static_cast<const char*>(AChaine1) + 2;
  const auto* unites2 = static_cast<const char*>(AChaine2) + 2;
  // Only the used units are compared, and equal lengths are tested first so that memcmp stays
  // within both texts.
  if (longueur1 == longueur2 && std::memcmp(unites1, unites2, 2 * longueur1) == 0) return 0;
  int resultat = 0;
  // A true answer means resultat already holds the order. Otherwise both texts are converted and
  // go to the locale comparison. A result of 0 can cover texts differing in case, which operator==
  // tells apart.
  if (ComparerAsciiSansCasseUtf16(unites1, longueur1, unites2, longueur2, resultat)) return resultat;
  return ComparerTextesLocale(ChaineCourteEnString(AChaine1, N), ChaineCourteEnString(AChaine2, N), false);
}

int ComparerChainesCourtesAnsi(const void* AChaine1, const void* AChaine2, size_t N) {
  const std::string_view octets1(static_cast<const char*>(AChaine1) + 1, LongueurChaineCourteAnsi(AChaine1, N));
  const std::string_view octets2(static_cast<const char*>(AChaine2) + 1, LongueurChaineCourteAnsi(AChaine2, N));
  if (octets1 == octets2) return 0;
  // The bytes of ASCII characters are the same in both encodings, and no other byte is taken for one.
  int resultat = 0;
  if (ComparerAsciiSansCasse(octets1, octets2, resultat)) return resultat;
  return ComparerTextesLocale(AnsiVersUtf8(octets1), AnsiVersUtf8(octets2), false);
}

uint64_t ImageChaineCourte(const void* AChaine, size_t N) {
  const auto longueur = LirePetitBoutiste<uint16_t>(AChaine);
  uint64_t image = 0;
  // Unlike the comparison, a damaged length does not raise here. It is tested first, so the units
  // are not read in that case.
  if (longueur > N || !ImageAsciiSansCasseUtf16(static_cast<const char*>(AChaine) + 2, longueur, image)) return 0;
  // The shift applies before the OR. The high bit keeps every real image, even that of an empty
  // text, distinct from the 0 that means no image.
  return image | uint64_t{1} << 63;
}

uint64_t ImageChaineCourteAnsi(const void* AChaine, size_t N) {
  const auto longueur = static_cast<uint8_t>(*static_cast<const char*>(AChaine));
  uint64_t image = 0;
  if (longueur > N || !ImageAsciiSansCasse(std::string_view(static_cast<const char*>(AChaine) + 1, longueur), image))
    return 0;
  return image | uint64_t{1} << 63;
}

bool ComparerTextes(std::string_view ATexte1, std::string_view ATexte2, int& AResultat) {
  // AResultat is overwritten on each call, with 0 for a tie, so a chain of calls can stop at the
  // first true answer and find the deciding order there.
  AResultat = ComparerTextesLocale(ATexte1, ATexte2, false);
  return AResultat != 0;
}

bool ComparerTextesSensibleCasse(std::string_view ATexte1, std::string_view ATexte2, int& AResultat) {
  AResultat = ComparerTextesLocale(ATexte1, ATexte2, true);
  return AResultat != 0;
}

}  // namespace nv
