// String utilities and the French collation. The text encodings are in chaines_encodages.cpp.
#include "core/chaines.h"
#include "core/cle_locale.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "core/encodage.h"

namespace nv {

std::u32string CaracteresDe(std::string_view ATexte) {
  const std::u16string u = Utf8VersUtf16(ATexte);
  std::u32string r;
  r.reserve(u.size());
  for (int32_t i = 0, n = static_cast<int32_t>(u.size()); i < n;) {
    UChar32 c;
    U16_NEXT(u.data(), i, n, c);
    r += static_cast<char32_t>(c);
  }
  return r;
}

void AjouterCaractere(std::string& ATexte, char32_t ACar) {
  std::u16string u;
  if (ACar >= 0x10000 && ACar <= 0x10FFFF) {
    u += static_cast<char16_t>(U16_LEAD(ACar));
    u += static_cast<char16_t>(U16_TRAIL(ACar));
  } else {
    u += ACar > 0x10FFFF ? static_cast<char16_t>(CaractereRemplacement) : static_cast<char16_t>(ACar);
  }
  ATexte += Utf16VersUtf8(u);
}

std::string TexteDe(std::u32string_view ACaracteres) {
  std::string r;
  r.reserve(ACaracteres.size());
  for (char32_t c : ACaracteres) AjouterCaractere(r, c);
  return r;
}

namespace {

std::string Utf8De(char32_t c) {
  std::string s;
  AjouterCaractere(s, c);
  return s;
}

void RemplacerTout(std::string& s, std::string_view quoi, std::string_view par) {
  if (quoi.empty()) return;
  std::string r;
  size_t debut = 0;
  for (size_t p = s.find(quoi); p != std::string::npos; p = s.find(quoi, debut)) {
    r.append(s, debut, p - debut);
    r.append(par);
    debut = p + quoi.size();
  }
  r.append(s, debut, std::string::npos);
  s = std::move(r);
}

// The blanks of the counted trims: spaces and tabs only.
bool EstBlancOuTab(char c) { return c == ' ' || c == '\t'; }

icu::UnicodeString EnIcu(std::string_view s) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

// ---- Collation -------------------------------------------------------------------------------------

std::unique_ptr<icu::Collator> CreerCollateur(UColAttributeValue AForce) {
  UErrorCode e = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("fr"), e));
  if (U_FAILURE(e) || !c) throw Exception("Collation française indisponible");
  c->setAttribute(UCOL_STRENGTH, AForce, e);
  c->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, e);
  c->setAttribute(UCOL_FRENCH_COLLATION, UCOL_OFF, e);
  c->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, e);
  c->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_OFF, e);
  c->setAttribute(UCOL_CASE_LEVEL, UCOL_OFF, e);
  if (U_FAILURE(e)) throw Exception("Collation française indisponible");
  return c;
}

const icu::Collator& Collateur(TypeComparaisonLocale AType) {
  // Created once, by the first caller (thread-safe static initialisation), and only read afterwards.
  // Never destroyed, so that comparisons stay valid during the destruction of other statics.
  static const std::array<const icu::Collator*, 3> collateurs = {CreerCollateur(UCOL_PRIMARY).release(),
                                                                 CreerCollateur(UCOL_SECONDARY).release(),
                                                                 CreerCollateur(UCOL_TERTIARY).release()};
  return *collateurs[static_cast<size_t>(AType)];
}

// ---- ASCII texts ignoring case ------------------------------------------------------------------
//
// Every ASCII character weighs at most one collation element whose secondary weight is the common one,
// and no two ASCII characters form a contraction: two ASCII texts compared ignoring case (secondary
// strength) therefore compare as the sequences of the primary weights of their characters, the
// completely ignorable ones (most control characters) left out. The table ranks those weights
// (0: ignorable); it is read from the collation itself, so that it follows the ICU data in use, and
// is checked as it is built: should a character break the premise, the table is not used.
struct TRangsAscii {
  // By byte: the rank of an ASCII character; HorsAscii for the bytes of the other characters.
  static constexpr uint8_t HorsAscii = 0xFF;
  std::array<uint8_t, 256> Rang{};
  // The highest rank given.
  uint8_t Maximal = 0;
  bool Valide = false;
};

TRangsAscii CalculerRangsAscii() {
  TRangsAscii r;
  r.Rang.fill(TRangsAscii::HorsAscii);
  const icu::Collator& secondaire = Collateur(TypeComparaisonLocale::IgnorerCasse);
  const icu::Collator& primaire = Collateur(TypeComparaisonLocale::IgnorerCasseEtAccents);
  UErrorCode e = U_ZERO_ERROR;
  auto comparer = [&](const icu::Collator& c, char16_t x, char16_t y, int32_t ny = 1) {
    return c.compare(&x, 1, &y, ny, e);
  };
  std::array<char16_t, 128> ordre;
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<char16_t>(i);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](char16_t x, char16_t y) { return comparer(secondaire, x, y) == UCOL_LESS; });
  uint8_t rang = 0;
  for (size_t i = 0; i < ordre.size(); ++i) {
    const char16_t c = ordre[i];
    const bool ignorable = comparer(secondaire, c, u'\0', 0) == UCOL_EQUAL;
    if (ignorable) {
      // The ignorable characters sort first, and weigh nothing at any strength.
      if (rang != 0) return r;
    } else {
      // A character weighing only below the primary level would not be one step of the primary order.
      if (comparer(primaire, c, u'\0', 0) == UCOL_EQUAL) return r;
      const bool nouveau = rang == 0 || comparer(secondaire, ordre[i - 1], c) != UCOL_EQUAL;
      // Two neighbours that differ at the secondary level must differ at the primary level already.
      if (nouveau && rang != 0 && comparer(primaire, ordre[i - 1], c) == UCOL_EQUAL) return r;
      if (nouveau) ++rang;
    }
    r.Rang[c] = ignorable ? 0 : rang;
  }
  r.Maximal = rang;
  r.Valide = U_SUCCESS(e);
  return r;
}

const TRangsAscii& RangsAscii() {
  // Computed once, by the first caller (thread-safe static initialisation), and only read afterwards.
  static const TRangsAscii rangs = CalculerRangsAscii();
  return rangs;
}

// The rank of a character of a text of bytes (UTF-8, or ANSI whose bytes from 0x80 up are never ASCII).
struct TUnitesOctets {
  const char* Octets;
  size_t Nombre;
  size_t size() const { return Nombre; }
  uint8_t Rang(const TRangsAscii& ARangs, size_t i) const { return ARangs.Rang[static_cast<unsigned char>(Octets[i])]; }
};
// The rank of a character of a text of little-endian UTF-16 units read in place.
struct TUnitesUtf16 {
  const unsigned char* Octets;
  size_t Nombre;
  size_t size() const { return Nombre; }
  uint8_t Rang(const TRangsAscii& ARangs, size_t i) const {
    const unsigned unite = Octets[2 * i] | unsigned{Octets[2 * i + 1]} << 8;
    return unite < 0x80 ? ARangs.Rang[unite] : TRangsAscii::HorsAscii;
  }
};

// The order of two ASCII texts ignoring case, in one pass; false when either text holds another
// character, which leaves the comparison to the collation.
template <class U>
bool ComparerUnitesAscii(const U& a, const U& b, int& AResultat) {
  const TRangsAscii& rangs = RangsAscii();
  if (!rangs.Valide) return false;
  size_t i = 0, j = 0;
  uint8_t ra = 0, rb = 0;
  for (;;) {
    while (i < a.size() && (ra = a.Rang(rangs, i)) == 0) ++i;
    while (j < b.size() && (rb = b.Rang(rangs, j)) == 0) ++j;
    if (i == a.size() || j == b.size()) break;
    if (ra == TRangsAscii::HorsAscii || rb == TRangsAscii::HorsAscii) return false;
    if (ra != rb) {
      // The order is decided here, provided the rest of both texts is ASCII as well.
      for (size_t k = i; k < a.size(); ++k)
        if (a.Rang(rangs, k) == TRangsAscii::HorsAscii) return false;
      for (size_t k = j; k < b.size(); ++k)
        if (b.Rang(rangs, k) == TRangsAscii::HorsAscii) return false;
      AResultat = ra < rb ? -1 : 1;
      return true;
    }
    ++i;
    ++j;
  }
  // One text is used up (its rest ignorable); the other one's rest decides, once known to be ASCII.
  bool resteA = false, resteB = false;
  for (; i < a.size(); ++i) {
    if (a.Rang(rangs, i) == TRangsAscii::HorsAscii) return false;
    resteA = true;
  }
  for (; j < b.size(); ++j) {
    if (b.Rang(rangs, j) == TRangsAscii::HorsAscii) return false;
    resteB = true;
  }
  AResultat = resteA ? 1 : resteB ? -1 : 0;
  return true;
}

// ImageAsciiSansCasse of a text of either kind of units, with the next image in ASuite when asked.
template <class U>
bool ImageUnitesAscii(const U& ATexte, uint64_t& AImage, uint64_t* ASuite = nullptr) {
  const TRangsAscii& rangs = RangsAscii();
  if (!rangs.Valide || rangs.Maximal > 0x7F) return false;
  uint64_t images[2] = {0, 0};
  const size_t n = ATexte.size();
  size_t i = 0;
  // Each image takes the ranks of the next characters that weigh, the first in its high bits.
  for (uint64_t& image : std::span(images, ASuite ? 2 : 1)) {
    for (int decalage = 7 * (NombreRangsImageAscii - 1); i < n && decalage >= 0; ++i) {
      const uint8_t rang = ATexte.Rang(rangs, i);
      // A character of another script anywhere leaves the comparison to the collation.
      if (rang == TRangsAscii::HorsAscii) return false;
      if (rang == 0) continue;
      image |= uint64_t{rang} << decalage;
      decalage -= 7;
    }
  }
  for (; i < n; ++i)
    if (ATexte.Rang(rangs, i) == TRangsAscii::HorsAscii) return false;
  AImage = images[0];
  if (ASuite) *ASuite = images[1];
  return true;
}

int Signe(UCollationResult r) { return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0; }

}  // namespace

bool ImageAsciiSansCasse(std::string_view ATexte, uint64_t& AImage) {
  return ImageUnitesAscii(TUnitesOctets{ATexte.data(), ATexte.size()}, AImage);
}

bool ImageAsciiSansCasse(std::string_view ATexte, uint64_t& AImage, uint64_t& ASuite) {
  return ImageUnitesAscii(TUnitesOctets{ATexte.data(), ATexte.size()}, AImage, &ASuite);
}

bool ImageAsciiSansCasseUtf16(const void* AUnites, size_t ANombre, uint64_t& AImage) {
  return ImageUnitesAscii(TUnitesUtf16{static_cast<const unsigned char*>(AUnites), ANombre}, AImage);
}

bool ComparerAsciiSansCasse(std::string_view a, std::string_view b, int& AResultat) {
  // Texts of bytes: their common start weighs the same on both sides and is passed at once, once both
  // texts are known to be ASCII (a byte from 0x80 up belongs to a character of another script); the
  // order is that of the weights of the rest.
  const TRangsAscii& rangs = RangsAscii();
  if (!rangs.Valide) return false;
  const size_t n = std::min(a.size(), b.size());
  unsigned octets = 0;
  size_t commun = 0;
  while (commun < n && a[commun] == b[commun]) octets |= static_cast<unsigned char>(a[commun++]);
  if (octets >= 0x80) return false;
  // The rests, each left at its first byte of another script (the collation's then).
  for (size_t k = commun; k < a.size(); ++k)
    if (static_cast<unsigned char>(a[k]) >= 0x80) return false;
  for (size_t k = commun; k < b.size(); ++k)
    if (static_cast<unsigned char>(b[k]) >= 0x80) return false;
  size_t i = commun, j = commun;
  for (;;) {
    uint8_t ra = 0, rb = 0;
    while (i < a.size() && (ra = rangs.Rang[static_cast<unsigned char>(a[i])]) == 0) ++i;
    while (j < b.size() && (rb = rangs.Rang[static_cast<unsigned char>(b[j])]) == 0) ++j;
    if (i == a.size() || j == b.size()) {
      // One text is used up; the other one's rest, when it weighs, decides.
      AResultat = i < a.size() ? 1 : j < b.size() ? -1 : 0;
      return true;
    }
    if (ra != rb) {
      AResultat = ra < rb ? -1 : 1;
      return true;
    }
    ++i;
    ++j;
  }
}

bool ComparerAsciiSansCasseUtf16(const void* AUnitesA, size_t ANombreA, const void* AUnitesB, size_t ANombreB,
                                 int& AResultat) {
  return ComparerUnitesAscii(TUnitesUtf16{static_cast<const unsigned char*>(AUnitesA), ANombreA},
                             TUnitesUtf16{static_cast<const unsigned char*>(AUnitesB), ANombreB}, AResultat);
}

uint8_t RangAsciiMaximal() {
  const TRangsAscii& rangs = RangsAscii();
  return rangs.Valide ? rangs.Maximal : 0;
}

int ComparerChainesSelonLocale(std::string_view a, std::string_view b, TypeComparaisonLocale AType) {
  int resultat = 0;
  if (AType == TypeComparaisonLocale::IgnorerCasse && ComparerAsciiSansCasse(a, b, resultat)) return resultat;
  UErrorCode e = U_ZERO_ERROR;
  const UCollationResult r =
      Collateur(AType).compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                   icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), e);
  if (U_FAILURE(e)) throw Exception("Comparaison de chaînes impossible");
  return Signe(r);
}

int ComparerChainesLocale(std::string_view a, std::string_view b) {
  return ComparerChainesSelonLocale(a, b, TypeComparaisonLocale::IgnorerCasseEtAccents);
}

std::string CleLocale(std::string_view ATexte, TypeComparaisonLocale AType) {
  const icu::Collator& collateur = Collateur(AType);
  const icu::UnicodeString texte = EnIcu(ATexte);
  std::string cle(32, '\0');
  for (;;) {
    // The length given counts the terminating zero; a buffer too short leaves its content undefined.
    const int32_t longueur =
        collateur.getSortKey(texte, reinterpret_cast<uint8_t*>(cle.data()), static_cast<int32_t>(cle.size()));
    if (longueur <= 0) throw Exception("Comparaison de chaînes impossible");
    if (static_cast<size_t>(longueur) <= cle.size()) {
      cle.resize(static_cast<size_t>(longueur) - 1);
      return cle;
    }
    cle.assign(static_cast<size_t>(longueur), '\0');
  }
}

// ---- Blanks and case -------------------------------------------------------------------------------

std::string_view RognerDebut(std::string_view ATexte) {
  while (!ATexte.empty() && EstBlanc(ATexte.front())) ATexte.remove_prefix(1);
  return ATexte;
}

std::string_view RognerFin(std::string_view ATexte) {
  while (!ATexte.empty() && EstBlanc(ATexte.back())) ATexte.remove_suffix(1);
  return ATexte;
}

std::string_view Rogner(std::string_view ATexte) { return RognerFin(RognerDebut(ATexte)); }

std::string MinusculesAscii(std::string_view ATexte) {
  std::string r(ATexte);
  for (char& c : r) c = MinusculeAscii(c);
  return r;
}

std::string MajusculesAscii(std::string_view ATexte) {
  std::string r(ATexte);
  for (char& c : r) c = MajusculeAscii(c);
  return r;
}

bool EgauxSansCasseAscii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return MinusculeAscii(x) == MinusculeAscii(y); });
}

namespace {
bool ToutAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

// The French case mapping changes the 26 ASCII letters as the ASCII functions do and no other ASCII
// character: an ASCII text is mapped without ICU.
std::string MinusculesLocale(std::string_view ATexte) {
  if (ToutAscii(ATexte)) return MinusculesAscii(ATexte);
  std::string r;
  EnIcu(ATexte).toLower(icu::Locale::getFrench()).toUTF8String(r);
  return r;
}

std::string MajusculesLocale(std::string_view ATexte) {
  if (ToutAscii(ATexte)) return MajusculesAscii(ATexte);
  std::string r;
  EnIcu(ATexte).toUpper(icu::Locale::getFrench()).toUTF8String(r);
  return r;
}

bool EgauxSansCasse(std::string_view a, std::string_view b) {
  if (ToutAscii(a) && ToutAscii(b)) return EgauxSansCasseAscii(a, b);
  return EnIcu(a).caseCompare(EnIcu(b), U_FOLD_CASE_DEFAULT) == 0;
}

// ---- TMethodesChaine -------------------------------------------------------------------------------

int TMethodesChaine::PositionDernierCaractere(char32_t AChar, std::string_view AChaine) {
  const size_t p = AChaine.rfind(Utf8De(AChar));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int TMethodesChaine::PositionDernierBlanc(std::string_view AChaine) { return PositionDernierCaractere(U' ', AChaine); }

int TMethodesChaine::PositionDerniereChaine(std::string_view ASousChaine, std::string_view AChaine) {
  if (ASousChaine.empty()) return static_cast<int>(AChaine.size()) + 1;
  const size_t p = AChaine.rfind(ASousChaine);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

bool TMethodesChaine::CaracteresIdentiques(char32_t AChar1, char32_t AChar2) {
  return AChar1 == AChar2 ||
         ComparerChainesSelonLocale(Utf8De(AChar1), Utf8De(AChar2), TypeComparaisonLocale::IgnorerCasse) == 0;
}

void TMethodesChaine::CopierEtBourrerDeBlancs(std::string_view ASource, std::string& ADestination, int ATailleMax) {
  ADestination.assign(ASource);
  const int64_t longueur = static_cast<int64_t>(CaracteresDe(ASource).size());
  if (longueur < ATailleMax) ADestination.append(static_cast<size_t>(ATailleMax - longueur), ' ');
}

void TMethodesChaine::CopierEtBourrerDeBlancs(std::string_view ASource, char* ABuffer, int n) {
  if (!ABuffer || n < 0) return;
  const size_t capacite = static_cast<size_t>(n) + 1;
  const std::string source = ReparerUtf8(ASource);
  size_t copie = source.size();
  if (copie > capacite) {
    copie = capacite;
    // Back up to the start of the character that would be cut.
    while (copie > 0 && (static_cast<uint8_t>(source[copie]) & 0xC0) == 0x80) --copie;
  }
  for (size_t i = 0; i < capacite; ++i) ABuffer[i] = i < copie ? source[i] : ' ';
}

void TMethodesChaine::EnleverCaracteres(std::string& AChaine, std::string_view AIndesires) {
  RemplacerCaracteres(AChaine, AIndesires, "");
}

void TMethodesChaine::RemplacerCaracteres(std::string& AChaine, std::string_view AIndesires,
                                          std::string_view ANouvelleChaine) {
  for (char32_t c : CaracteresDe(AIndesires)) RemplacerTout(AChaine, Utf8De(c), ANouvelleChaine);
}

void TMethodesChaine::EnleverCaracteresNonNumerique(std::string& AChaine) {
  std::string r;
  for (char c : AChaine)
    if (c >= '0' && c <= '9') r += c;
  AChaine = std::move(r);
}

std::string TMethodesChaine::RemplacerEnPosition(std::string_view AChaine, std::string_view APos,
                                                 std::string_view AAjout) {
  const size_t p = AChaine.find(APos);
  if (APos.empty() || p == std::string_view::npos) return std::string(AChaine);
  std::string r(AChaine.substr(0, p));
  r.append(AAjout);
  return r;
}

int TMethodesChaine::CompterEtEnleverLesBlancsAuDebut(std::string& AChaine) {
  size_t n = 0;
  while (n < AChaine.size() && EstBlancOuTab(AChaine[n])) ++n;
  AChaine.erase(0, n);
  return static_cast<int>(n);
}

int TMethodesChaine::CompterEtEnleverLesBlancsALaFin(std::string& AChaine) {
  size_t fin = AChaine.size();
  while (fin > 0 && EstBlancOuTab(AChaine[fin - 1])) --fin;
  const int n = static_cast<int>(AChaine.size() - fin);
  AChaine.resize(fin);
  return n;
}

int TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(std::string& AChaine) {
  const int debut = CompterEtEnleverLesBlancsAuDebut(AChaine);
  return debut + CompterEtEnleverLesBlancsALaFin(AChaine);
}

void TMethodesChaine::Masquer(std::string& AChaine, char32_t AMasque) {
  const size_t n = CaracteresDe(AChaine).size();
  const std::string masque = Utf8De(AMasque);
  std::string r;
  r.reserve(n * masque.size());
  for (size_t i = 0; i < n; ++i) r += masque;
  AChaine = std::move(r);
}

std::string TMethodesChaine::ExtraireChaineDelim(std::string& AListe, char32_t ADelim) {
  return ExtraireChaineDelim(AListe, Utf8De(ADelim));
}

std::string TMethodesChaine::ExtraireChaineDelim(std::string& AListe, std::string_view ADelim) {
  const size_t p = ADelim.empty() ? std::string::npos : AListe.find(ADelim);
  std::string tete;
  if (p == std::string::npos) {
    tete.swap(AListe);
  } else {
    tete = AListe.substr(0, p);
    AListe.erase(0, p + ADelim.size());
  }
  return tete;
}

bool TMethodesChaine::EstUnChiffre(char32_t ACar) { return ACar >= U'0' && ACar <= U'9'; }

bool TMethodesChaine::FiltrerCaractere(char32_t ACar, std::string_view AFiltre) {
  return CaracteresDe(AFiltre).find(ACar) != std::u32string::npos;
}

void TMethodesChaine::AjouterNouvelleLigne(std::string& AChaine, std::string_view ANouvelleLigne) {
  if (!AChaine.empty()) AChaine += "\r\n";
  AChaine.append(ANouvelleLigne);
}

}  // namespace nv
