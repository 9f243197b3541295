// The shared routines of the short strings: conversions with truncation, serialisation at a capacity.
#include "core/chaine_courte.h"

#include <algorithm>
#include <string>

#include "core/encodage.h"
#include "core/formatter.h"
#include "core/octets.h"

namespace nv {

namespace {

// The message model with "%0:d", "%1:d" (or a lone "%d" for the first) replaced by the numbers.
std::string FormaterNombres(std::string_view AModele, std::initializer_list<long long> ANombres) {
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

bool EstDemiSubstitutHaut(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }

}  // namespace

std::string ChaineCourteEnString(const void* AChaine, size_t N) {
  const auto* octets = static_cast<const char*>(AChaine);
  const auto longueur = LirePetitBoutiste<uint16_t>(octets);
  if (longueur > N) throw Exception(FormaterNombres(MsgChaineCourteTropLongue, {longueur, static_cast<long long>(N)}));
  std::u16string unites(longueur, u'\0');
  std::memcpy(unites.data(), octets + 2, 2 * size_t{longueur});
  return Utf16VersUtf8(unites);
}

void StringEnChaineCourte(void* AChaine, std::string_view ATexte, size_t N) {
  std::u16string unites = Utf8VersUtf16(ATexte);
  size_t longueur = std::min(N, unites.size());
  // Never keep the first half of a pair whose second half is cut off.
  if (longueur < unites.size() && longueur > 0 && EstDemiSubstitutHaut(unites[longueur - 1])) --longueur;
  auto* octets = static_cast<char*>(AChaine);
  EcrirePetitBoutiste(octets, static_cast<uint16_t>(longueur));
  std::memcpy(octets + 2, unites.data(), 2 * longueur);
  std::memset(octets + 2 + 2 * longueur, 0, 2 * (N - longueur));
}

std::string ChaineCourteEnStringParTaille(const void* AChaine, int32_t ATaille) {
  if (ATaille % 2 != 0 || ATaille < 4 || ATaille > 512)
    throw Exception(FormaterNombres(MsgTailleChaineCourteIncorrecte, {ATaille}));
  return ChaineCourteEnString(AChaine, static_cast<size_t>(ATaille / 2 - 1));
}

std::string ChaineCourteAnsiEnString(const void* AChaine, size_t N) {
  const auto* octets = static_cast<const char*>(AChaine);
  auto longueur = static_cast<uint8_t>(octets[0]);
  if (longueur > N)
    throw Exception(FormaterNombres(MsgChaineCourteAnsiTropLongue, {longueur, static_cast<long long>(N)}));
  return AnsiVersUtf8(std::string_view(octets + 1, longueur));
}

void StringEnChaineCourteAnsi(void* AChaine, std::string_view ATexte, size_t N) {
  NvAssert(N <= 255, "Capacité de chaîne courte ANSI au-delà de 255");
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
    case TypeModeSerialisation::mSerialise: return AFormatter->WriteString(ChaineCourteEnString(AContenu, N));
    case TypeModeSerialisation::mDeserialise: {
      std::string texte;
      int32_t resultat = AFormatter->ReadString(texte);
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

bool ComparerTextes(std::string_view ATexte1, std::string_view ATexte2, int& AResultat) {
  AResultat = ComparerTextesLocale(ATexte1, ATexte2, false);
  return AResultat != 0;
}

bool ComparerTextesSensibleCasse(std::string_view ATexte1, std::string_view ATexte2, int& AResultat) {
  AResultat = ComparerTextesLocale(ATexte1, ATexte2, true);
  return AResultat != 0;
}

}  // namespace nv
