// The text encodings of chaines.h: the shared encodings (ANSI, UTF-16 LE and BE, ASCII with folding,
// UTF-7, UTF-8), the other code pages through ICU converters, byte-order marks and file names.
#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include <memory>
#include <vector>

#include "core/chaines.h"
#include "core/encodage.h"

namespace nv {

// ---- Encodings -------------------------------------------------------------------------------------

namespace {

// Converts UTF-8 text to the bytes of a code page and back, with one TEncodage subclass for each
// way of doing it. EncodageDepuisPageDeCode is the way in: pages 0, 1200, 1201, 20127, 65000 and
// 65001 answer shared objects marked standard, while another known page gets a new object on each
// call. LibererEncodage relies on that mark to free only the new ones. DetecterEncodage chooses
// among the shared Unicode encodings by byte-order mark, and ChaineEnNomDeFichier builds on the
// ASCII folding.
class TEncodageAnsi final : public TEncodage {
 public:
  using TEncodage::TEncodage;
  std::string GetBytes(std::string_view t) const override { return Utf8VersAnsi(t); }
  std::string GetString(std::string_view o) const override { return AnsiVersUtf8(o); }
};

class TEncodageUtf8 final : public TEncodage {
 public:
  using TEncodage::TEncodage;
  std::string GetBytes(std::string_view t) const override { return ReparerUtf8(t); }
  bool OctetsIdentiques(std::string_view t) const override { return EstUtf8Valide(t); }
  std::string GetString(std::string_view o) const override { return ReparerUtf8(o); }
  std::string GetPreambule() const override { return "\xEF\xBB\xBF"; }
};

// Swapping is its own inverse, so the same routine serves both directions of the big-endian
// encoding.
std::string InverserOctets(std::string_view o) {
  std::string r(o);
  // Testing i + 1 avoids a size_t wrap on empty input and leaves an odd last byte in place: of 5
  // bytes, 0-1 and 2-3 are swapped and byte 4 stays.
  for (size_t i = 0; i + 1 < r.size(); i += 2) std::swap(r[i], r[i + 1]);
  return r;
}

class TEncodageUtf16 final : public TEncodage {
 public:
  TEncodageUtf16(int APage, bool AStandard, bool AGrosBout) : TEncodage(APage, AStandard), FGrosBout(AGrosBout) {}
  std::string GetBytes(std::string_view t) const override {
    const std::string le = Utf8VersOctetsUtf16LE(t);
    return FGrosBout ? InverserOctets(le) : le;
  }
  std::string GetString(std::string_view o) const override {
    return OctetsUtf16LEVersUtf8(FGrosBout ? InverserOctets(o) : std::string(o));
  }
  std::string GetPreambule() const override { return FGrosBout ? "\xFE\xFF" : "\xFF\xFE"; }

 private:
  bool FGrosBout;
};

// The ASCII form of a character, empty when it has none.
std::string ReplierEnAscii(char32_t c) {
  // The counted constructor matters for U+0000: it gives a string of one zero character, not an
  // empty one, which GetBytes would turn into a question mark.
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  // Canonical decomposition does not lead from these characters to ASCII, so they are listed by
  // hand. A result may be longer than its source, as "OE" for one character.
  switch (c) {
    case 0x00A0:
    case 0x2002:
    case 0x2003:
    case 0x2009:
    case 0x202F: return " ";
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x2032: return "'";
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x00AB:
    case 0x00BB: return "\"";
    case 0x2010:
    case 0x2011:
    case 0x2013:
    case 0x2014: return "-";
    case 0x0152: return "OE";
    case 0x0153: return "oe";
    case 0x00C6: return "AE";
    case 0x00E6: return "ae";
    case 0x00DF: return "ss";
    default: break;
  }
  // A Latin letter with accents: its canonical decomposition is the base letter and combining marks.
  UErrorCode e = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(e);
  icu::UnicodeString d;
  if (U_FAILURE(e) || !nfd->getDecomposition(static_cast<UChar32>(c), d) || d.length() == 0) return {};
  const UChar32 base = d.char32At(0);
  // The base must itself be ASCII: U+00E9 gives e and U+0301 and passes, whereas an accented Greek
  // letter decomposes to a Greek base and is refused.
  if (base >= 0x80) return {};
  // Whatever follows the base must be a combining mark. A character of class 0 is a second base,
  // and dropping it would lose more than an accent.
  for (int32_t i = U16_LENGTH(base); i < d.length(); i = d.moveIndex32(i, 1))
    if (u_getCombiningClass(d.char32At(i)) == 0) return {};
  return std::string(1, static_cast<char>(base));
}

class TEncodageAscii final : public TEncodage {
 public:
  using TEncodage::TEncodage;
  std::string GetBytes(std::string_view t) const override {
    std::string r;
    for (char32_t c : CaracteresDe(t)) {
      const std::string a = ReplierEnAscii(c);
      // One question mark stands for one whole character, even one that takes four bytes in UTF-8,
      // because the loop runs over code points.
      r += a.empty() ? "?" : a;
    }
    return r;
  }
  std::string GetString(std::string_view o) const override {
    std::string r(o);
    for (char& c : r)
      if (static_cast<uint8_t>(c) >= 0x80) c = '?';
    return r;
  }
};

// Lets the unique_ptr close the converter on every way out, including the exceptions thrown by the
// conversions.
struct FermeurConvertisseur {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Convertisseur = std::unique_ptr<UConverter, FermeurConvertisseur>;

std::string MessageEchec(const char* sens, int page) {
  return std::string("Conversion de texte impossible ") + sens + " la page de code " + std::to_string(page);
}

// An encoding through an ICU converter, opened for each conversion (converters keep state).
class TEncodageIcu final : public TEncodage {
 public:
  TEncodageIcu(int APage, bool AStandard, std::string ANom) : TEncodage(APage, AStandard), FNom(std::move(ANom)) {}

  // Answers an empty pointer when ICU cannot open the name; NomConvertisseur uses this as its test
  // of a candidate.
  static Convertisseur Ouvrir(const std::string& ANom) {
    UErrorCode e = U_ZERO_ERROR;
    Convertisseur c(ucnv_open(ANom.c_str(), &e));
    if (U_FAILURE(e)) c.reset();
    if (c) {
      ucnv_setSubstChars(c.get(), "?", 1, &e);
      // A converter that refuses "?" as its substitute keeps its own, so this error does not make
      // the opening fail.
      e = U_ZERO_ERROR;
    }
    return c;
  }

  std::string GetBytes(std::string_view t) const override {
    const Convertisseur c = Ouvrir(FNom);
    const std::u16string u = Utf8VersUtf16(t);
    if (!c || u.empty()) return {};
    // Called twice, to measure and then to write. Both passes start from the converter's initial
    // state, so the length measured is the length written.
    const auto convertir = [&](char* dest, int32_t capacite, UErrorCode& e) {
      ucnv_resetFromUnicode(c.get());
      return ucnv_fromUChars(c.get(), dest, capacite, reinterpret_cast<const UChar*>(u.data()),
                             static_cast<int32_t>(u.size()), &e);
    };
    UErrorCode e = U_ZERO_ERROR;
    std::string r(static_cast<size_t>(convertir(nullptr, 0, e)), '\0');
    // Measuring with no buffer reports an overflow error along with the needed length. It must be
    // cleared, since ICU functions do nothing when entered with a failure code.
    e = U_ZERO_ERROR;
    convertir(r.data(), static_cast<int32_t>(r.size()), e);
    // The buffer has no room for a terminator, which ICU reports as a warning only; U_FAILURE does
    // not count it.
    if (U_FAILURE(e)) throw Exception(MessageEchec("vers", PageDeCode()));
    return r;
  }

  std::string GetString(std::string_view o) const override {
    const Convertisseur c = Ouvrir(FNom);
    if (!c || o.empty()) return {};
    const auto convertir = [&](char16_t* dest, int32_t capacite, UErrorCode& e) {
      ucnv_resetToUnicode(c.get());
      return ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(dest), capacite, o.data(), static_cast<int32_t>(o.size()),
                           &e);
    };
    UErrorCode e = U_ZERO_ERROR;
    // The length is in UTF-16 units here, not bytes; the text becomes UTF-8 only after the second
    // pass.
    std::u16string u(static_cast<size_t>(convertir(nullptr, 0, e)), u'\0');
    e = U_ZERO_ERROR;
    convertir(u.data(), static_cast<int32_t>(u.size()), e);
    if (U_FAILURE(e)) throw Exception(MessageEchec("depuis", PageDeCode()));
    return Utf16VersUtf8(u);
  }

 private:
  std::string FNom;
};

// The ICU converter name of a Windows code page, empty when none is known.
std::string NomConvertisseur(int APage) {
  std::vector<std::string> candidats;
  if (APage == 12000) candidats.push_back("UTF-32LE");
  if (APage == 12001) candidats.push_back("UTF-32BE");
  if (APage == 65000) candidats.push_back("UTF-7");
  if (APage >= 28591 && APage <= 28606) candidats.push_back("ISO-8859-" + std::to_string(APage - 28590));
  // The specific names come first and the generic prefixes last, and the first name that opens
  // wins: 28605 tries "ISO-8859-15" before "windows-28605".
  for (const char* prefixe : {"windows-", "cp", "ibm-"}) candidats.push_back(prefixe + std::to_string(APage));
  for (const std::string& nom : candidats)
    if (TEncodageIcu::Ouvrir(nom)) return nom;
  return {};
}

}  // namespace

TEncodage* EncodageDepuisPageDeCode(int ACodePage) {
  // Never destroyed: objects may still use them while other statics are torn down.
  static TEncodage* const defaut = new TEncodageAnsi(1252, true);
  static TEncodage* const utf16le = new TEncodageUtf16(1200, true, false);
  static TEncodage* const utf16be = new TEncodageUtf16(1201, true, true);
  static TEncodage* const ascii = new TEncodageAscii(20127, true);
  static TEncodage* const utf7 = new TEncodageIcu(65000, true, "UTF-7");
  static TEncodage* const utf8 = new TEncodageUtf8(65001, true);
  switch (ACodePage) {
    case 0: return defaut;
    case 1200: return utf16le;
    case 1201: return utf16be;
    case 20127: return ascii;
    case 65000: return utf7;
    case 65001: return utf8;
    // Same conversion as page 0, but not standard: the caller owns this object.
    case 1252: return Creer<TEncodageAnsi>(1252, false);
    default: break;
  }
  // A negative page skips the search and goes straight to the exception below.
  std::string nom = ACodePage > 0 ? NomConvertisseur(ACodePage) : std::string();
  if (nom.empty()) throw Exception("Page de code inconnue : " + std::to_string(ACodePage));
  return Creer<TEncodageIcu>(ACodePage, false, std::move(nom));
}

void LibererEncodage(TEncodage*& AEncodage) {
  TEncodage* e = AEncodage;
  // The caller's pointer is cleared in all cases, so it cannot be used after the release, even
  // when the shared object lives on.
  AEncodage = nullptr;
  if (e && !e->EstStandard()) e->Free();
}

size_t DetecterEncodage(std::string_view ABuffer, TEncodage*& AEncodage, TEncodage* ADefaut) {
  for (int page : {65001, 1200, 1201}) {
    TEncodage* e = EncodageDepuisPageDeCode(page);
    const std::string marque = e->GetPreambule();
    // substr shortens itself on a small buffer, which then simply fails to match. A buffer
    // starting EF BB BF answers UTF-8 and 3, the number of bytes to skip before decoding.
    if (ABuffer.substr(0, marque.size()) == marque) {
      AEncodage = e;
      return marque.size();
    }
  }
  AEncodage = ADefaut;
  return 0;
}

std::string ConvertirSelonEncodage(std::string_view ATexte, const TEncodage& AEncodage) {
  // The round trip shows what the encoding can keep: through ASCII, U+0153 comes back as "oe".
  return AEncodage.GetString(AEncodage.GetBytes(ATexte));
}

bool ContientCaracteresNonAscii(std::string_view ATexte) {
  for (char c : ATexte)
    if (static_cast<uint8_t>(c) > 127) return true;
  return false;
}

std::string ChaineEnNomDeFichier(std::string_view ATexte) {
  // Folding comes first because it produces characters the next steps handle: a no-break space
  // becomes a space, then an underscore, and a character without ASCII form becomes a question
  // mark, which is in the list to remove.
  std::string r = ConvertirSelonEncodage(ATexte, *EncodageDepuisPageDeCode(20127));
  for (char& c : r)
    if (c == ' ') c = '_';
  TMethodesChaine::EnleverCaracteres(r, "?*,\"~/\\<>:|");
  return r;
}

}  // namespace nv
