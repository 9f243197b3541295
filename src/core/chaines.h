// String utilities: searching from the end, padding, removing or replacing sets of characters,
// trimming, ASCII and locale case, cutting delimited lists, the French locale comparison, text
// encodings and file names.
//
// Texts are UTF-8 std::string. Positions are 1-based BYTE positions in that UTF-8 text (the position
// of the first byte of what was found), so they can be used directly with the string's own operations;
// 0 means "not found". Characters passed on their own (`char32_t`) and the characters of a set (a text
// whose characters are taken one by one) are code points, so an accented letter is one character.
//
// Locale comparison. Comparisons that the system makes "for the user's locale" are pinned to French,
// whatever the machine's locale, and made by ICU collation for the locale "fr" with these options:
// alternate handling non-ignorable (hyphens, apostrophes and other punctuation are ordinary characters,
// as in a string sort), no French backward ordering of accents, normalisation on (a composed and a
// decomposed "é" are the same), numeric ordering off. Three strengths serve three needs: PRIMARY
// ignores case and accents (`ComparerChainesLocale`: "Elève" equals "eleve"); SECONDARY ignores case
// only, accents matter ("ignoring case" comparisons, `CaracteresIdentiques`); TERTIARY is the
// case-sensitive comparison. One collator per strength is created on first use and never changed
// afterwards; ICU allows concurrent use of a collator through its const comparison methods, so the
// collators are shared by every thread without a lock (no setter is ever called after creation).
//
// Blanks. A blank is a byte from 0x00 to 0x20: the space and the ASCII control characters (tab, line
// feed, carriage return, NUL...). Texts come from files, settings, the wire and the user's fields with
// line ends, tabs and stray control characters around them as often as with spaces, and a value the
// system trims (a name, a key, a login, a setting, a number read as text) drops them all. The bytes
// from 0x80 up belong to UTF-8 characters and are never blanks, so a non-breaking space is kept, as is
// DEL (0x7F). `Rogner` and its two halves use this definition. The counted trims of `TMethodesChaine`
// (`CompterEtEnleverLesBlancs...`) are the one narrower form, by their contract: they remove spaces
// and tabs only, and keep line ends and other control characters.
//
// Case. The ASCII case functions (`MinusculesAscii`, `MajusculesAscii`, `EgauxSansCasseAscii`) change
// the 26 letters A-Z / a-z and nothing else, whatever the process's locale: every other byte, and so
// every byte of a non-ASCII UTF-8 character, is kept. They serve names and keys of files, settings
// and protocols (extensions, tags, registry names, hexadecimal digits). Text the user reads or types
// goes through the French rules instead: `MinusculesLocale` / `MajusculesLocale` (ICU case mapping for
// the locale "fr"), `EgauxSansCasse` (Unicode case folding) and the locale comparison below.
//
// Encodings. `TEncodage` turns UTF-8 text into the bytes of one encoding and back. The shared
// encodings (code pages 0, 1200, 1201, 20127, 65000, 65001) are process-wide immutable objects that are
// never freed; an encoding asked for another code page is a new object owned by the caller, freed by
// `LibererEncodage`. Code page 0, the "system default", is the ANSI code page, Windows-1252. Characters
// an encoding cannot hold become "?"; the ASCII encoding first folds accented Latin letters to their
// base letter ("é" gives "e"), the ligatures œ, æ, ß to "oe", "ae", "ss", and typographic quotes,
// dashes and the non-breaking space to their plain ASCII forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objet.h"

namespace nv {

// The characters (code points) of a UTF-8 text, ill-formed bytes read as U+FFFD; and back.
std::u32string CaracteresDe(std::string_view ATexte);
std::string TexteDe(std::u32string_view ACaracteres);
void AjouterCaractere(std::string& ATexte, char32_t ACar);

// ---- Blanks (see the top of this file) ---------------------------------------------------------------

constexpr bool EstBlanc(char ACar) { return static_cast<unsigned char>(ACar) <= 0x20; }
// The text without the blanks at both ends, at the start, or at the end: a view into ATexte.
std::string_view Rogner(std::string_view ATexte);
std::string_view RognerDebut(std::string_view ATexte);
std::string_view RognerFin(std::string_view ATexte);

// ---- Case (see the top of this file) -----------------------------------------------------------------

constexpr char MinusculeAscii(char ACar) {
  return ACar >= 'A' && ACar <= 'Z' ? static_cast<char>(ACar + ('a' - 'A')) : ACar;
}
constexpr char MajusculeAscii(char ACar) {
  return ACar >= 'a' && ACar <= 'z' ? static_cast<char>(ACar - ('a' - 'A')) : ACar;
}
std::string MinusculesAscii(std::string_view ATexte);
std::string MajusculesAscii(std::string_view ATexte);
// Same length and the same bytes once ASCII letters are folded.
bool EgauxSansCasseAscii(std::string_view a, std::string_view b);

// The text in lower or upper case by the French rules (ICU); ill-formed UTF-8 reads as U+FFFD.
std::string MinusculesLocale(std::string_view ATexte);
std::string MajusculesLocale(std::string_view ATexte);
// Equal once both are case-folded (Unicode full case folding, not locale-dependent): "STRASSE" equals
// "straße"; accents matter.
bool EgauxSansCasse(std::string_view a, std::string_view b);

class TMethodesChaine {
 public:
  TMethodesChaine() = delete;

  static int PositionDernierCaractere(char32_t AChar, std::string_view AChaine);
  static int PositionDernierBlanc(std::string_view AChaine);
  // The last occurrence of ASousChaine; the length of AChaine + 1 for an empty ASousChaine.
  static int PositionDerniereChaine(std::string_view ASousChaine, std::string_view AChaine);
  // Equal ignoring case (French collation, secondary strength).
  static bool CaracteresIdentiques(char32_t AChar1, char32_t AChar2);

  // ASource followed by blanks up to ATailleMax characters; a longer ASource is kept whole.
  static void CopierEtBourrerDeBlancs(std::string_view ASource, std::string& ADestination, int ATailleMax);
  // Fills the n + 1 bytes of ABuffer with ASource padded with blanks, without a terminating zero. A
  // longer ASource is cut at the last whole character that fits, and the rest filled with blanks.
  static void CopierEtBourrerDeBlancs(std::string_view ASource, char* ABuffer, int n);

  static void EnleverCaracteres(std::string& AChaine, std::string_view AIndesires);
  // For each character of AIndesires in turn, every occurrence is replaced by ANouvelleChaine.
  static void RemplacerCaracteres(std::string& AChaine, std::string_view AIndesires, std::string_view ANouvelleChaine);
  static void EnleverCaracteresNonNumerique(std::string& AChaine);
  // AChaine cut before the first occurrence of APos, followed by AAjout (unchanged without APos).
  static std::string RemplacerEnPosition(std::string_view AChaine, std::string_view APos, std::string_view AAjout);

  // Remove the spaces and tabs (only those: see Blanks at the top of this file) at the start, the end
  // or both, answering how many were removed.
  static int CompterEtEnleverLesBlancsAuDebut(std::string& AChaine);
  static int CompterEtEnleverLesBlancsALaFin(std::string& AChaine);
  static int CompterEtEnleverLesBlancsAuDebutEtALaFin(std::string& AChaine);

  // Every character replaced by AMasque (same number of characters).
  static void Masquer(std::string& AChaine, char32_t AMasque);

  // The part of AListe before the first delimiter, removed from AListe with the delimiter; the whole
  // list (which is emptied) when the delimiter does not occur.
  static std::string ExtraireChaineDelim(std::string& AListe, char32_t ADelim);
  static std::string ExtraireChaineDelim(std::string& AListe, std::string_view ADelim);

  static bool EstUnChiffre(char32_t ACar);
  static bool FiltrerCaractere(char32_t ACar, std::string_view AFiltre);
  // Appends CR LF when AChaine is not empty, then ANouvelleLigne.
  static void AjouterNouvelleLigne(std::string& AChaine, std::string_view ANouvelleLigne);
};

// Strength of a locale comparison (see the top of this file).
enum class TypeComparaisonLocale : uint8_t { IgnorerCasseEtAccents, IgnorerCasse, Exacte };

// -1, 0 or 1 by the French collation at the given strength.
int ComparerChainesSelonLocale(std::string_view a, std::string_view b, TypeComparaisonLocale AType);
// -1, 0 or 1 ignoring case and accents: "Elève" equals "eleve".
int ComparerChainesLocale(std::string_view a, std::string_view b);

// An order-keeping image of an ASCII text for the comparison ignoring case: the ranks (1 to
// RangAsciiMaximal) of its first NombreRangsImageAscii characters that weigh, 7 bits each, the first
// highest, 0 after the last; the characters that weigh nothing are left out. Two ASCII texts whose
// images differ compare as their images do; equal images whose last rank is 0 (the whole text is in
// them) mean equal texts. False for a text holding another character (the collation orders it) and
// when the ranks are not in use.
inline constexpr int NombreRangsImageAscii = 9;
bool ImageAsciiSansCasse(std::string_view ATexte, uint64_t& AImage);
// The same image, and in ASuite the image of the NombreRangsImageAscii characters that weigh after
// those (0 when there are none): texts whose images are equal compare as their next images do where
// these differ, and equal next images whose last rank is 0 mean equal texts.
bool ImageAsciiSansCasse(std::string_view ATexte, uint64_t& AImage, uint64_t& ASuite);
// The same image of a text given as ANombre little-endian UTF-16 units (any alignment).
bool ImageAsciiSansCasseUtf16(const void* AUnites, size_t ANombre, uint64_t& AImage);
// The order of two ASCII texts ignoring case (AResultat: -1, 0 or 1, as ComparerChainesSelonLocale at
// IgnorerCasse answers), in one pass without the collation; false when either text holds another
// character or the ranks are not in use (the collation decides then).
bool ComparerAsciiSansCasse(std::string_view a, std::string_view b, int& AResultat);
// The same for two texts given as little-endian UTF-16 units (any alignment).
bool ComparerAsciiSansCasseUtf16(const void* AUnitesA, size_t ANombreA, const void* AUnitesB, size_t ANombreB,
                                 int& AResultat);
// The highest rank of an ASCII character in those images (0 when the ranks are not in use).
uint8_t RangAsciiMaximal();

// A text encoding. Instances are immutable, so a shared one may be used by any thread.
class TEncodage : public TObject {
  NV_CLASSE(TEncodage, TObject)
 public:
  TEncodage(int APageDeCode, bool AStandard) : FPageDeCode(APageDeCode), FStandard(AStandard) {}

  int PageDeCode() const { return FPageDeCode; }
  // True for the shared encodings, which are never freed.
  bool EstStandard() const { return FStandard; }
  // UTF-8 text to the bytes of this encoding (no byte-order mark).
  virtual std::string GetBytes(std::string_view ATexte) const = 0;
  // True when GetBytes would give ATexte's own bytes back, so a writer may use them as they stand
  // (never for an encoding that converts; UTF-8 for a well-formed text).
  virtual bool OctetsIdentiques(std::string_view) const { return false; }
  // Bytes of this encoding to UTF-8 text; malformed bytes become U+FFFD.
  virtual std::string GetString(std::string_view AOctets) const = 0;
  // The byte-order mark of this encoding, empty when it has none.
  virtual std::string GetPreambule() const { return {}; }

 private:
  int FPageDeCode;
  bool FStandard;
};

// The encoding of a code page: 0 the system default (Windows-1252), 1200 UTF-16 little-endian, 1201
// UTF-16 big-endian, 20127 ASCII, 65000 UTF-7, 65001 UTF-8 (all shared); any other a new encoding
// owned by the caller. Raises Exception for a code page that no converter knows.
TEncodage* EncodageDepuisPageDeCode(int ACodePage);
// Frees an encoding that is not shared and clears the variable.
void LibererEncodage(TEncodage*& AEncodage);
// The encoding announced by the byte-order mark at the start of ABuffer (UTF-8, UTF-16 LE or BE) and
// the mark's length; without a mark, AEncodage is ADefaut and the answer 0.
size_t DetecterEncodage(std::string_view ABuffer, TEncodage*& AEncodage, TEncodage* ADefaut);
// The text turned into the encoding's bytes and back: what the encoding cannot hold is replaced.
std::string ConvertirSelonEncodage(std::string_view ATexte, const TEncodage& AEncodage);
bool ContientCaracteresNonAscii(std::string_view ATexte);
// The text through the ASCII encoding, blanks replaced by "_", then ?*,"~/\<>:| removed.
std::string ChaineEnNomDeFichier(std::string_view ATexte);

}  // namespace nv
