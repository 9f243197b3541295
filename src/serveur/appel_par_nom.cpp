// A method of a remote service called by name.
#include "serveur/appel_par_nom.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/encodage.h"
#include "core/exceptions_serialisables.h"
#include "core/formatter.h"
#include "core/resultat.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/nouveau_mot_de_passe.h"
#include "kernel/xi_client_serveur.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/serialisateurs_articles.h"

namespace nv {

namespace {

// Marked as never returning, so callers may use a pointer or an optional right after the test that
// calls this. The message carries the value's path, its type's name and the text refused.
[[noreturn]] void Refuser(const std::string& ANom, const TTypeValeur* AType, std::string_view ATexte) {
  throw EArgumentAppel(FormaterMessage(MsgArgumentAppel, {ANom, AType->Nom, std::string(ATexte)}));
}

bool EgalSansCasse(std::string_view A, std::string_view B) { return EgauxSansCasseAscii(A, B); }

// The elements of "[a,b]" or "{a,b}" between AOuvrant and AFermant, split at the commas outside
// nested brackets, "\" kept (each element is read again); false when the text is not of that form.
bool Decouper(std::string_view ATexte, char AOuvrant, char AFermant, std::vector<std::string>& AElements) {
  // The list is emptied first, so nothing of an earlier use remains. After a false answer it may
  // hold the elements found before the fault, so callers read it only on true.
  AElements.clear();
  // The length is tested before the two ends: a lone "[" would otherwise serve as both opening and
  // closing bracket.
  if (ATexte.size() < 2 || ATexte.front() != AOuvrant || ATexte.back() != AFermant) return false;
  const std::string_view dedans = ATexte.substr(1, ATexte.size() - 2);
  // "[]" and "{}" give no element at all, whereas "[a,]" gives two, "a" and an empty one, since
  // the text after the last comma is added without condition at the end.
  if (dedans.empty()) return true;
  std::string courant;
  int profondeur = 0;
  for (size_t i = 0; i < dedans.size(); ++i) {
    const char c = dedans[i];
    // The backslash and the character after it are copied as a pair, so an escaped comma does not
    // split and an escaped bracket does not count in the depth. A backslash with nothing after it
    // makes the whole text refused.
    if (c == '\\') {
      if (i + 1 >= dedans.size()) return false;
      courant += c;
      courant += dedans[++i];
      continue;
    }
    if (c == '[' || c == '{') ++profondeur;
    if (c == ']' || c == '}') {
      // A bracket closed before it was opened means that the outer pair does not enclose the whole
      // text. In "[a]b[c]" the inside is "a]b[c", and the depth falls to -1 at the first "]".
      if (--profondeur < 0) return false;
    }
    if (c == ',' && profondeur == 0) {
      AElements.push_back(std::move(courant));
      // The text was moved away and its content is unspecified from then on; clearing it makes the
      // next element start empty.
      courant.clear();
      continue;
    }
    courant += c;
  }
  if (profondeur != 0) return false;
  AElements.push_back(std::move(courant));
  return true;
}

// The text of an element with its escapes removed (a text inside brackets).
std::string SansEchappement(std::string_view ATexte) {
  std::string r;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    // The character after a backslash is taken as it is, even another backslash: "a\,b" gives
    // "a,b" and "\\" gives "\". A single backslash at the very end is kept.
    if (ATexte[i] == '\\' && i + 1 < ATexte.size()) ++i;
    r += ATexte[i];
  }
  return r;
}

std::string AvecEchappement(std::string_view ATexte) {
  // The inverse of SansEchappement. The characters escaped are exactly those Decouper gives a
  // meaning to, so a text written into a list comes back as one element; a character added to one
  // must be added to the other.
  std::string r;
  for (char c : ATexte) {
    if (c == ',' || c == '[' || c == ']' || c == '{' || c == '}' || c == '\\') r += '\\';
    r += c;
  }
  return r;
}

bool LireEntierSigne(std::string_view ATexte, int64_t AMin, int64_t AMax, int64_t& AValeur) {
  bool negatif = false;
  std::string_view t = ATexte;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    // The sign is taken off by hand because from_chars accepts no "+", and no "-" either for an
    // unsigned type. A second sign, as in "--5", is therefore refused further on.
    negatif = t.front() == '-';
    t.remove_prefix(1);
  }
  int base = 10;
  // More than two characters are required, so that a digit follows the prefix: "0x1F" is read as
  // 31, while "0x" alone is read in base 10, stops at the "x" and is refused.
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    base = 16;
    t.remove_prefix(2);
  }
  if (t.empty()) return false;
  uint64_t absolu = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), absolu, base);
  // The number must use up the whole text, so "12a" is refused instead of being read as 12. A
  // value beyond 64 bits is refused by the error code.
  if (erreur != std::errc() || fin != t.data() + t.size()) return false;
  if (negatif) {
    // The negative side goes one further than the positive one. An absolute value of
    // 9223372036854775808 is allowed here and answered as the minimum directly, because it has no
    // positive int64_t to negate.
    if (absolu > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) return false;
    AValeur = absolu == static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1
                  ? std::numeric_limits<int64_t>::min()
                  : -static_cast<int64_t>(absolu);
  } else {
    if (absolu > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    AValeur = static_cast<int64_t>(absolu);
  }
  // The bounds of the target type come last, on the signed value. AValeur has already been written
  // when the answer is false, so a caller must not use it then.
  return AValeur >= AMin && AValeur <= AMax;
}

// An ordinal stored in ATaille bytes (signed or not alike: the bits are the same).
void EcrireOrdinal(void* AValeur, size_t ATaille, int64_t ANombre) {
  // The number is cut to the width of the storage: -1 in two bytes becomes 0xFFFF, which a signed
  // 16-bit type reads back as -1. The range must have been checked before, since nothing is
  // refused here.
  switch (ATaille) {
    case 1: *static_cast<uint8_t*>(AValeur) = static_cast<uint8_t>(ANombre); break;
    case 2: *static_cast<uint16_t*>(AValeur) = static_cast<uint16_t>(ANombre); break;
    case 4: *static_cast<uint32_t*>(AValeur) = static_cast<uint32_t>(ANombre); break;
    default: *static_cast<uint64_t*>(AValeur) = static_cast<uint64_t>(ANombre); break;
  }
}

int64_t LireOrdinal(const void* AValeur, const TTypeInfo& AInfo) {
  // A negative minimum is what marks a signed type. The byte 0xFF is thus read as -1 for a type
  // that starts at -128 and as 255 for one that starts at 0.
  const bool signe = AInfo.Min < 0;
  // Each branch converted on its own: a conditional would take the unsigned type for both.
  switch (AInfo.Taille) {
    case 1:
      if (signe) return *static_cast<const int8_t*>(AValeur);
      return *static_cast<const uint8_t*>(AValeur);
    case 2:
      if (signe) return *static_cast<const int16_t*>(AValeur);
      return *static_cast<const uint16_t*>(AValeur);
    case 4:
      if (signe) return *static_cast<const int32_t*>(AValeur);
      return *static_cast<const uint32_t*>(AValeur);
    default: return *static_cast<const int64_t*>(AValeur);
  }
}

// Descriptors are compared by address, so this holds only for the descriptor InfoType answers for
// bool, not for another enumeration with two values.
bool EstBooleen(const TTypeInfo& AInfo) { return &AInfo == InfoType<bool>(); }

// A value of an enumeration: its name or number; -1 when neither.
bool LireEnumeration(std::string_view ATexte, const TTypeInfo& AInfo, int64_t& AValeur) {
  // Booleans have their own words and never reach the general reading below: "1" and "0" are
  // accepted, but another number such as "2" is refused.
  if (EstBooleen(AInfo)) {
    for (const char* vrai : {"vrai", "true", "oui", "1"})
      if (EgalSansCasse(ATexte, vrai)) return AValeur = 1, true;
    for (const char* faux : {"faux", "false", "non", "0"})
      if (EgalSansCasse(ATexte, faux)) return AValeur = 0, true;
    return false;
  }
  // Names are tried before numbers. The list of names starts at the type's minimum: with Min 1,
  // the second name stands for 1 + 1 = 2. A text that is no name is read as a number within Min
  // and Max.
  for (size_t k = 0; k < AInfo.NomsValeurs.size(); ++k)
    if (EgalSansCasse(ATexte, AInfo.NomsValeurs[k])) return AValeur = AInfo.Min + static_cast<int64_t>(k), true;
  return LireEntierSigne(ATexte, AInfo.Min, AInfo.Max, AValeur);
}

std::string TexteEnumeration(int64_t AValeur, const TTypeInfo& AInfo) {
  if (EstBooleen(AInfo)) return AValeur ? "vrai" : "faux";
  // The same offset as in LireEnumeration, taken the other way. A value outside the names is shown
  // as its number, which can be read back if it lies within the type's bounds.
  const int64_t k = AValeur - AInfo.Min;
  if (k >= 0 && k < static_cast<int64_t>(AInfo.NomsValeurs.size())) return AInfo.NomsValeurs[static_cast<size_t>(k)];
  return std::to_string(AValeur);
}

// The digits of ATexte from ADebut, ALongueur of them; false when any is not a digit.
bool Chiffres(std::string_view ATexte, size_t ADebut, size_t ALongueur, int& AValeur) {
  // The length of the text is not checked here: the caller must make sure that ADebut + ALongueur
  // does not go past its end.
  AValeur = 0;
  for (size_t i = ADebut; i < ADebut + ALongueur; ++i) {
    if (ATexte[i] < '0' || ATexte[i] > '9') return false;
    AValeur = AValeur * 10 + (ATexte[i] - '0');
  }
  return true;
}

// A real: a decimal number ("." or ","), or a date AAAA-MM-JJ[THH:MM[:SS]].
bool LireReel(std::string_view ATexte, double& AValeur) {
  const size_t n = ATexte.size();
  // The length is tested before positions 4 and 7 are looked at. Both dashes make the text a date
  // for good: if it is then malformed it is refused, not tried as a number.
  if (n >= 10 && ATexte[4] == '-' && ATexte[7] == '-') {
    int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0;
    // The three lengths are the date alone, with hours and minutes, and with seconds. This test
    // must stay ahead of the calls to Chiffres, which read at fixed positions without checking the
    // end.
    if (n != 10 && n != 16 && n != 19) return false;
    if (!Chiffres(ATexte, 0, 4, annee) || !Chiffres(ATexte, 5, 2, mois) || !Chiffres(ATexte, 8, 2, jour)) return false;
    if (n >= 16 &&
        (ATexte[10] != 'T' || ATexte[13] != ':' || !Chiffres(ATexte, 11, 2, heure) || !Chiffres(ATexte, 14, 2, minute)))
      return false;
    if (n == 19 && (ATexte[16] != ':' || !Chiffres(ATexte, 17, 2, seconde))) return false;
    if (heure > 23 || minute > 59 || seconde > 59) return false;
    TDateTime d = 0;
    if (!TryEncoderDate(annee, mois, jour, d)) return false;
    // The time is added as a fraction of a day: 12:30 is 12 * 3600 + 30 * 60 = 45000 seconds, and
    // 45000 / 86400 is about 0.5208.
    AValeur = d + (heure * 3600.0 + minute * 60.0 + seconde) / 86400.0;
    return true;
  }
  // A copy is needed because the comma is replaced by the point from_chars expects: "1,5" is read
  // as 1.5. With two separators, as in "1,234.5", the reading stops at the second one and the text
  // is refused.
  std::string point(ATexte);
  for (char& c : point)
    if (c == ',') c = '.';
  if (point.empty()) return false;
  const auto [f, erreur] = std::from_chars(point.data(), point.data() + point.size(), AValeur);
  // from_chars also understands "inf" and "nan"; the last test keeps them out.
  return erreur == std::errc() && f == point.data() + point.size() && std::isfinite(AValeur);
}

std::string TexteReel(double AValeur) {
  char tampon[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same double,
  // whatever the locale. A float reaches here widened to double, so 0.1 held as a float shows as
  // 0.10000000149011612.
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, AValeur);
  return erreur == std::errc() ? std::string(tampon, fin) : std::string("?");
}

bool LireHexa(std::string_view ATexte, size_t ATaille, uint8_t* AOctets) {
  // Exactly two digits per byte are required, so a value is neither partly filled nor overrun. The
  // bytes follow the order of memory, as in TexteHexa.
  if (ATexte.size() != ATaille * 2) return false;
  for (size_t i = 0; i < ATaille; ++i) {
    uint8_t o = 0;
    const auto [fin, erreur] = std::from_chars(ATexte.data() + 2 * i, ATexte.data() + 2 * i + 2, o, 16);
    // The end is checked as well as the error, because from_chars would accept "1G" as 1 and stop
    // there.
    if (erreur != std::errc() || fin != ATexte.data() + 2 * i + 2) return false;
    AOctets[i] = o;
  }
  return true;
}

std::string TexteHexa(const void* AValeur, size_t ATaille) {
  static constexpr char chiffres[] = "0123456789ABCDEF";
  // The leading "#" is what LireBrut recognises, so a value shown this way can be given back as an
  // argument of the same type.
  std::string r = "#";
  for (size_t i = 0; i < ATaille; ++i) {
    const uint8_t o = static_cast<const uint8_t*>(AValeur)[i];
    r += chiffres[o >> 4];
    r += chiffres[o & 15];
  }
  return r;
}

void LireBrut(const TTypeValeur* AType, std::string_view ATexte, void* AValeur, const std::string& ANom) {
  // The hexadecimal form is tried before the descriptor is looked at, so it works for every raw
  // type, even one without type information, for which it is the only form accepted.
  if (!ATexte.empty() && ATexte.front() == '#') {
    if (!LireHexa(ATexte.substr(1), AType->Taille, static_cast<uint8_t*>(AValeur))) Refuser(ANom, AType, ATexte);
    return;
  }
  const TTypeInfo* info = AType->Info;
  if (!info) Refuser(ANom, AType, ATexte);
  // The GUID is recognised by its descriptor before the switch on the kind, as TexteBrut does, so
  // the value is shown and read in the same textual form.
  if (info == InfoType<TGUID>()) {
    const std::optional<TGUID> guid = TGUID::Parse(ATexte);
    if (!guid) Refuser(ANom, AType, ATexte);
    *static_cast<TGUID*>(AValeur) = *guid;
    return;
  }
  int64_t n = 0;
  switch (info->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar: {
      // The unsigned 64-bit integer keeps its whole range.
      if (info == InfoType<uint64_t>()) {
        // LireEntierSigne stops at the largest int64_t, hence this separate reading. It takes
        // decimal digits alone: neither a sign nor the "0x" prefix is understood here.
        uint64_t u = 0;
        const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), u);
        if (erreur != std::errc() || fin != ATexte.data() + ATexte.size()) Refuser(ANom, AType, ATexte);
        *static_cast<uint64_t*>(AValeur) = u;
        return;
      }
      if (!LireEntierSigne(ATexte, info->Min, info->Max, n)) Refuser(ANom, AType, ATexte);
      EcrireOrdinal(AValeur, AType->Taille, n);
      return;
    }
    case TTypeKind::tkEnumeration:
      if (!LireEnumeration(ATexte, *info, n)) Refuser(ANom, AType, ATexte);
      EcrireOrdinal(AValeur, AType->Taille, n);
      return;
    case TTypeKind::tkFloat: {
      double d = 0;
      if (!LireReel(ATexte, d)) Refuser(ANom, AType, ATexte);
      if (info->FloatType == TFloatType::ftSingle)
        *static_cast<float*>(AValeur) = static_cast<float>(d);
      else if (info->FloatType == TFloatType::ftExtended)
        *static_cast<long double*>(AValeur) = d;
      else if (info->FloatType == TFloatType::ftDouble)
        *static_cast<double*>(AValeur) = d;
      else
        Refuser(ANom, AType, ATexte);
      return;
    }
    case TTypeKind::tkSet: {
      std::vector<std::string> membres;
      if (!info->TypeElement || !Decouper(ATexte, '[', ']', membres)) Refuser(ANom, AType, ATexte);
      auto* octets = static_cast<uint8_t*>(AValeur);
      // The bits are cleared first, so members not named are absent and "[]" gives the empty set.
      std::memset(octets, 0, AType->Taille);
      for (const std::string& m : membres) {
        int64_t k = 0;
        // The ordinal must fit the storage: a set held in 2 bytes accepts 0 to 15. Without this
        // limit the write below would go outside the value.
        if (!LireEnumeration(m, *info->TypeElement, k) || k < 0 || static_cast<size_t>(k) >= AType->Taille * 8)
          Refuser(ANom, AType, ATexte);
        // Member 10 is bit 2 of byte 1 (10 / 8 = 1, 10 % 8 = 2). As the bit is only ever set, a
        // member named twice counts once.
        octets[k / 8] = static_cast<uint8_t>(octets[k / 8] | (1u << (k % 8)));
      }
      return;
    }
    default: throw EArgumentAppel(FormaterMessage(MsgTypeNonSaisissable, {AType->Nom}));
  }
}

std::string TexteBrut(const TTypeValeur* AType, const void* AValeur) {
  const TTypeInfo* info = AType->Info;
  // The tests come in the same order as in LireBrut, and a type that none of them covers falls
  // back to the hexadecimal form.
  if (!info) return TexteHexa(AValeur, AType->Taille);
  if (info == InfoType<TGUID>()) return static_cast<const TGUID*>(AValeur)->ToString();
  if (info == InfoType<uint64_t>()) return std::to_string(*static_cast<const uint64_t*>(AValeur));
  switch (info->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar: return std::to_string(LireOrdinal(AValeur, *info));
    case TTypeKind::tkEnumeration: return TexteEnumeration(LireOrdinal(AValeur, *info), *info);
    case TTypeKind::tkFloat:
      if (info->FloatType == TFloatType::ftSingle) return TexteReel(*static_cast<const float*>(AValeur));
      if (info->FloatType == TFloatType::ftExtended)
        return TexteReel(static_cast<double>(*static_cast<const long double*>(AValeur)));
      if (info->FloatType == TFloatType::ftDouble) return TexteReel(*static_cast<const double*>(AValeur));
      break;
    case TTypeKind::tkSet:
      if (info->TypeElement) {
        std::string r = "[";
        const auto* octets = static_cast<const uint8_t*>(AValeur);
        // Each bit of the storage is looked at, in increasing order, so the members come out
        // sorted by value whatever order they were given in.
        for (size_t k = 0; k < AType->Taille * 8; ++k) {
          if (!(octets[k / 8] >> (k % 8) & 1u)) continue;
          if (r.size() > 1) r += ',';
          r += TexteEnumeration(static_cast<int64_t>(k), *info->TypeElement);
        }
        return r + "]";
      }
      break;
    default: break;
  }
  return TexteHexa(AValeur, AType->Taille);
}

// The class of an object behind an interface ("" when it is none of ours).
std::string ClasseDe(IInterface* AInterface) {
  // varies: the interface is of any class, ours or a stranger's
  const auto* objet = dynamic_cast<const TObject*>(AInterface);
  return objet ? objet->ClassName() : std::string();
}

// A value of a type, in raw memory of its own, for the length of one call.
class TValeurAppel {
 public:
  // The size is rounded up to whole max_align_t units, which makes the block aligned for ordinary
  // types: with 16-byte units, a type of 20 bytes takes (20 + 15) / 16 = 2 of them.
  explicit TValeurAppel(const TTypeValeur* AType)
      : FType(AType),
        FMemoire(new std::max_align_t[(AType->Taille + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)]) {
    FType->Construire(FMemoire.get());
  }
  // The value is destroyed in the body, while its memory is still there: FMemoire is freed only
  // afterwards, when the members go.
  ~TValeurAppel() { FType->Detruire(FMemoire.get()); }
  TValeurAppel(const TValeurAppel&) = delete;
  TValeurAppel& operator=(const TValeurAppel&) = delete;
  // The address stays the same for the object's whole life, which the image of a call depends on
  // since it holds these addresses.
  void* Adresse() const { return FMemoire.get(); }

 private:
  const TTypeValeur* FType;
  std::unique_ptr<std::max_align_t[]> FMemoire;
};

const TMethodeDeclaree* ChercherMethode(const TInterfaceDeclaree& AInterface, const std::string& ANom,
                                        int32_t& AIndice) {
  for (size_t m = 0; m < AInterface.Methodes.size(); ++m) {
    if (!EgalSansCasse(AInterface.Methodes[m].Nom, ANom)) continue;
    // The first method declared has index 3, not 0: this is the numbering the proxy is addressed
    // with. AIndice is left untouched when no method matches.
    AIndice = static_cast<int32_t>(m) + 3;
    return &AInterface.Methodes[m];
  }
  return nullptr;
}

// This test decides alike for the signature, the count of arguments, their reading and the
// outputs; they must all use it, or arguments would go to the wrong parameters. The parameters
// before PremierDeclare and the result are not the caller's.
bool EstDeclare(const TMethodeDeclaree& AMethode, size_t AIndice) {
  const auto i = static_cast<int32_t>(AIndice);
  return i >= AMethode.PremierDeclare && i != AMethode.IndiceResultat;
}

// The tables of the whole records a call carries, by the full name of their parameter's descriptor
// (the parameter's name, then ".Champ" for a field, ".Elements" for the elements of an array).
using TTablesArticles = std::map<std::string, TXiClientServeur_*, std::less<>>;

// Whether a record of ATables lies inside the value of that full name (the value itself excluded).
bool ContientArticle(const TTablesArticles& ATables, const std::string& ANomComplet) {
  // The final dot keeps names that merely start alike apart. With a table under "AModele.Champ",
  // "AModele" looks for "AModele." and finds it; "AMod" looks for "AMod." and lands on the same
  // key, which does not start so.
  const std::string prefixe = ANomComplet + ".";
  const auto i = ATables.lower_bound(prefixe);
  return i != ATables.end() && i->first.compare(0, prefixe.size(), prefixe) == 0;
}

using TTraductionArticle = std::function<void(TXiClientServeur_& ATable, void* AArticle, const std::string& ANom)>;

// ATraduire on each whole record of a table inside the value (the value itself, a field, an element,
// at any depth); ANom the value's name in messages ("AModele", "AModele.Champ", "ATableau[2]").
void ChaqueArticle(const TTypeValeur* AType, void* AValeur, const std::string& ANomComplet, const std::string& ANom,
                   const TTablesArticles& ATables, const TTraductionArticle& ATraduire) {
  // A record that has a table is handed over whole and not searched further.
  if (const auto t = ATables.find(ANomComplet); t != ATables.end()) {
    ATraduire(*t->second, AValeur, ANom);
    return;
  }
  // A branch without any record is left at once, which spares walking through the elements of long
  // arrays of plain values.
  if (!ContientArticle(ATables, ANomComplet)) return;
  switch (AType->Genre) {
    case TypeGenreValeur::gvRecord:
      for (const TChampValeur& champ : AType->Champs)
        ChaqueArticle(champ.Type, static_cast<char*>(AValeur) + champ.Offset, ANomComplet + "." + champ.Nom,
                      ANom + "." + champ.Nom, ATables, ATraduire);
      return;
    case TypeGenreValeur::gvTableauDynamique:
    case TypeGenreValeur::gvTableauFixe: {
      const size_t n =
          AType->Genre == TypeGenreValeur::gvTableauFixe ? AType->NombreElements : AType->Longueur(AValeur);
      // All the elements share one full name, without an index, because the table is tied to the
      // descriptor of the element. Only the name for messages carries the position, as in
      // "ATableau[2]".
      const std::string elements = ANomComplet + "." + NomSousParametreElements;
      for (size_t k = 0; k < n; ++k)
        ChaqueArticle(AType->Element, AType->AdresseElement(AValeur, k), elements, ANom + "[" + std::to_string(k) + "]",
                      ATables, ATraduire);
      return;
    }
    default: return;
  }
}

// The references of a record that hold article numbers (those held as idents stay), their tables
// known (a genre naming none leaves its value), each value given to AConvertir.
template <class F>
void ChaqueReference(TXiClientServeur_& ATable, void* AArticle, F AConvertir) {
  for (TReferencement* reference : ATable.Referencements()) {
    if (reference->FParIdent) continue;
    // The table is asked for with the record itself, since it may depend on a genre stored there.
    // Zero means no reference and is left as it is, so AConvertir never receives it.
    TXiClientServeur_* destination = reference->TableDest(AArticle);
    const uint32_t valeur = reference->Valeur(AArticle);
    if (!destination || valeur == 0) continue;
    const uint32_t converti = AConvertir(*reference, *destination, valeur);
    // The new number overwrites the four bytes of the field in place; memcpy does so without
    // requiring the field to be aligned.
    std::memcpy(static_cast<char*>(AArticle) + reference->FChamp->Offset(), &converti, sizeof converti);
  }
}

// Each record's references given as idents become the copy's numbers; an ident the copy does not
// have is refused.
void IdentsEnNumeros(const TTypeValeur* AType, void* AValeur, const std::string& ANom, const TTablesArticles& ATables) {
  ChaqueArticle(
      AType, AValeur, ANom, ANom, ATables, [](TXiClientServeur_& ATable, void* AArticle, const std::string& N) {
        ChaqueReference(ATable, AArticle, [&](const TReferencement& ARef, TXiClientServeur_& ADest, uint32_t AIdent) {
          // Zero references were already set aside by ChaqueReference, so a zero answered here can
          // only mean an unknown ident.
          const uint32_t numero = ADest.IdentEnNumero(AIdent);
          if (numero == 0)
            throw EArgumentAppel(FormaterMessage(
                MsgIdentAppelInconnu, {N + "." + ARef.FChamp->NomChamp(), std::to_string(AIdent), ADest.ClassName()}));
          return numero;
        });
      });
}

// Each record's references, numbers of the copy, answered as the idents they stand for.
void NumerosEnIdents(const TTypeValeur* AType, void* AValeur, const std::string& ANom, const TTablesArticles& ATables) {
  ChaqueArticle(AType, AValeur, ANom, ANom, ATables, [](TXiClientServeur_& ATable, void* AArticle, const std::string&) {
    ChaqueReference(ATable, AArticle, [](const TReferencement&, TXiClientServeur_& ADest, uint32_t ANumero) {
      return ADest.NumeroEnIdent(ANumero);
    });
  });
}

// The serialisers of the method's parameters, as this program calls: every article number, whatever
// table is bound to it, travels as the ident given (the plain serialiser of its type; a number whose
// table follows a genre keeps its layout, bound to no table); answers the tables of the whole records.
TTablesArticles PreparerSerialisateurs(TInfoMethodeServiceInvocable& AMethode) {
  // The serialisers are replaced on the method's own parameters, not on a copy, so this must run
  // before the call is sent. The tables returned serve IdentsEnNumeros before the call and
  // NumerosEnIdents after it.
  TTablesArticles tables;
  TInfosParametresParNomComplet registre;
  AMethode.Parametres()->Enregister(registre);
  for (TInfoParametreServiceInvocable* info : registre.Parametres()) {
    ISerialisateurParametre* serialisateur = info->Serialisateur();
    if (ConversionDynamique<TSerialisateurNumeroArticle>(serialisateur)) {
      if (info->Type()) info->SetSerialisateur(SerialisateurDeType(info->Type(), info->FNomComplet));
    } else if (auto* genre = ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(serialisateur)) {
      if (genre->InfoParametreGenre())
        info->SetSerialisateur(TSerialisateurNumeroEtGenreArticle::Nouveau(
            genre->InfoParametreGenre(), std::vector<TXiClientServeur_*>(genre->Tables().size(), nullptr)));
    } else if (auto* article = ConversionDynamique<TSerialisateurArticle>(serialisateur)) {
      // A whole record keeps its serialiser. Its table is noted instead, and the references inside
      // are converted around the call.
      if (article->XiClientServeur()) tables.emplace(info->FNomComplet, article->XiClientServeur());
    }
  }
  return tables;
}

}  // namespace

TDesignationAppel LireDesignationAppel(const std::string& ATexte) {
  const size_t point = ATexte.find('.');
  TDesignationAppel d;
  // Exactly one dot is accepted. With none, or with two as in "A.B.C", both names stay empty and
  // the test on identifiers below refuses them with the same message.
  if (point != std::string::npos && ATexte.find('.', point + 1) == std::string::npos) {
    d.Interface = ATexte.substr(0, point);
    d.Methode = ATexte.substr(point + 1);
  }
  auto identifiant = [](const std::string& ANom) {
    if (ANom.empty() || (ANom[0] >= '0' && ANom[0] <= '9')) return false;
    for (char c : ANom)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
  };
  if (!identifiant(d.Interface) || !identifiant(d.Methode))
    throw EArgumentAppel(FormaterMessage(MsgDesignationAppel, {ATexte}));
  return d;
}

namespace {

// AEchappe: the text is an element of a [] or {} list, its "\" escapes still in (a leaf removes them;
// a nested list keeps them for its own split).
void Lire(const TTypeValeur* AType, std::string_view ATexte, void* AValeur, const std::string& ANom,
          const TLecteurSecret& ASecret, bool AEchappe) {
  std::vector<std::string> elements;
  // The two credential types are recognised by their descriptor before the genre is considered.
  // They count as leaves even if declared as records or arrays, so their text is never split.
  const bool identifiant = AType == TypeValeurDe<TypeLoginCrypte>() || AType == TypeValeurDe<TypeMotDePasseCrypte>();
  const bool composite =
      !identifiant &&
      (AType->Genre == TypeGenreValeur::gvRecord || AType->Genre == TypeGenreValeur::gvTableauFixe ||
       AType->Genre == TypeGenreValeur::gvTableauDynamique || (AType->Info && AType->Info->Kind == TTypeKind::tkSet));
  // Declared outside the condition because ATexte becomes a view of it and is used until the end
  // of the function.
  std::string feuille;
  if (AEchappe && !composite) {
    feuille = SansEchappement(ATexte);
    ATexte = feuille;
  }
  // The credentials, whatever the form their types are declared in: a login in clear enciphered here,
  // a password read as a secret.
  if (AType == TypeValeurDe<TypeLoginCrypte>()) {
    *static_cast<TypeLoginCrypte*>(AValeur) = LoginCrypteDe(std::string(ATexte));
    return;
  }
  if (AType == TypeValeurDe<TypeMotDePasseCrypte>()) {
    // The argument holds only the mark "-"; the password itself comes from ASecret, so that it
    // never appears among the arguments. Without a reader, an empty text is used.
    if (ATexte != "-") throw EArgumentAppel(MsgMotDePasseEnClair);
    // A password given here is being set: one its stored form cannot hold whole is refused, not cut.
    try {
      *static_cast<TypeMotDePasseCrypte*>(AValeur) = NouveauMotDePasseCrypte(ASecret ? ASecret() : std::string());
    } catch (const EMotDePasseTropLong& e) {
      throw EArgumentAppel(ANom + " : " + e.Message());
    }
    return;
  }
  switch (AType->Genre) {
    case TypeGenreValeur::gvChaine: *static_cast<std::string*>(AValeur) = std::string(ATexte); return;
    case TypeGenreValeur::gvChaineLarge: *static_cast<std::u16string*>(AValeur) = Utf8VersUtf16(ATexte); return;
    case TypeGenreValeur::gvBrut: LireBrut(AType, ATexte, AValeur, ANom); return;
    case TypeGenreValeur::gvInterface:
    case TypeGenreValeur::gvObjet:
      // An object or an interface cannot be built from a text; the only value that can be given is
      // the null one.
      if (ATexte != "nil") throw EArgumentAppel(FormaterMessage(MsgTypeNonSaisissable, {AType->Nom}));
      AType->Reinitialiser(AValeur);
      return;
    case TypeGenreValeur::gvRecord:
      // Every field must be given, in the order of declaration. For a record of a string and an
      // array, "{a\,b,[1,2]}" is split into "a\,b" and "[1,2]"; the first then loses its escape
      // and becomes "a,b", the second is split again.
      if (!Decouper(ATexte, '{', '}', elements) || elements.size() != AType->Champs.size())
        Refuser(ANom, AType, ATexte);
      for (size_t k = 0; k < elements.size(); ++k) {
        const TChampValeur& champ = AType->Champs[k];
        Lire(champ.Type, elements[k], static_cast<char*>(AValeur) + champ.Offset, ANom + "." + champ.Nom, ASecret,
             true);
      }
      return;
    case TypeGenreValeur::gvTableauDynamique:
    case TypeGenreValeur::gvTableauFixe: {
      const bool fixe = AType->Genre == TypeGenreValeur::gvTableauFixe;
      if (!Decouper(ATexte, '[', ']', elements) || (fixe && elements.size() != AType->NombreElements))
        Refuser(ANom, AType, ATexte);
      // The array takes its final length before any address is asked for, since resizing may move
      // the elements.
      if (!fixe) AType->Redimensionner(AValeur, elements.size());
      for (size_t k = 0; k < elements.size(); ++k)
        Lire(AType->Element, elements[k], AType->AdresseElement(AValeur, k), ANom + "[" + std::to_string(k) + "]",
             ASecret, true);
      return;
    }
  }
  Refuser(ANom, AType, ATexte);
}

// AEchappe: the text goes inside a [] or {} list (a leaf escapes its own text).
std::string Texte(const TTypeValeur* AType, const void* AValeur, bool AEchappe) {
  // Only leaves are escaped, and once whatever the depth: Decouper keeps the escapes when it
  // splits, so a nested list still has them for its own split and the leaf alone removes them.
  // Escaping again at each level would leave backslashes in the text.
  auto feuille = [&](std::string ATexte) { return AEchappe ? AvecEchappement(ATexte) : ATexte; };
  if (AType == TypeValeurDe<TypeLoginCrypte>())
    return feuille(LoginCrypteVersChaine(*static_cast<const TypeLoginCrypte*>(AValeur)));
  // The content of a password is never shown, not even in its enciphered form.
  if (AType == TypeValeurDe<TypeMotDePasseCrypte>()) return "(mot de passe)";
  switch (AType->Genre) {
    case TypeGenreValeur::gvChaine: return feuille(*static_cast<const std::string*>(AValeur));
    case TypeGenreValeur::gvChaineLarge: return feuille(Utf16VersUtf8(*static_cast<const std::u16string*>(AValeur)));
    case TypeGenreValeur::gvBrut:
      // A set's brackets are its own; its members' names need no escape.
      if (AType->Info && AType->Info->Kind == TTypeKind::tkSet) return TexteBrut(AType, AValeur);
      return feuille(TexteBrut(AType, AValeur));
    case TypeGenreValeur::gvInterface: {
      IInterface* i = AType->LireInterface(AValeur);
      if (!i) return "nil";
      const std::string classe = ClasseDe(i);
      // An object that carries a result shows its message after its class, so the reader sees the
      // outcome and not just a type name.
      if (IPtr<IResultat> r = Supports<IResultat>(i))
        return feuille((classe.empty() ? std::string("IResultat") : classe) + " : " + r->GetMessage());
      return feuille(classe.empty() ? std::string("interface") : classe);
    }
    case TypeGenreValeur::gvObjet: {
      TObject* o = AType->LireObjet(AValeur);
      return o ? feuille(o->ClassName()) : std::string("nil");
    }
    case TypeGenreValeur::gvRecord: {
      std::string r = "{";
      for (size_t k = 0; k < AType->Champs.size(); ++k) {
        const TChampValeur& champ = AType->Champs[k];
        if (k) r += ',';
        r += Texte(champ.Type, static_cast<const char*>(AValeur) + champ.Offset, true);
      }
      return r + "}";
    }
    case TypeGenreValeur::gvTableauDynamique:
    case TypeGenreValeur::gvTableauFixe: {
      const size_t n =
          AType->Genre == TypeGenreValeur::gvTableauFixe ? AType->NombreElements : AType->Longueur(AValeur);
      std::string r = "[";
      for (size_t k = 0; k < n; ++k) {
        if (k) r += ',';
        // The cast is there only because AdresseElement takes a modifiable pointer; the value is
        // read and not changed.
        r += Texte(AType->Element, AType->AdresseElement(const_cast<void*>(AValeur), k), true);
      }
      return r + "]";
    }
  }
  return "?";
}

}  // namespace

void TexteVersValeur(const TTypeValeur* AType, std::string_view ATexte, void* AValeur, const std::string& ANom,
                     const TLecteurSecret& ASecret) {
  // An argument on its own is not inside a list: a backslash in a plain string is an ordinary
  // character here, and commas need no escape.
  Lire(AType, ATexte, AValeur, ANom, ASecret, false);
}

std::string ValeurVersTexte(const TTypeValeur* AType, const void* AValeur) { return Texte(AType, AValeur, false); }

std::string SignatureMethode(const TInterfaceDeclaree& AInterface, const TMethodeDeclaree& AMethode) {
  std::string r = AInterface.Nom + "." + AMethode.Nom + "(";
  bool premier = true;
  for (size_t p = 0; p < AMethode.Parametres.size(); ++p) {
    if (!EstDeclare(AMethode, p)) continue;
    const TParametreDeclareDescription& d = AMethode.Parametres[p];
    if (!premier) r += "; ";
    premier = false;
    // An output by address is marked "var" when it also takes an input and "out" when it does not.
    // An "out" parameter expects no argument from the caller, so the signature also tells how many
    // to give.
    if ((d.Modes & ModeSortie) && (d.Modes & ModeParAdresse)) r += (d.Modes & ModeEntree) ? "var " : "out ";
    r += d.Nom + ": " + d.Type->Nom;
  }
  r += ")";
  if (AMethode.IndiceResultat >= 0)
    r += ": " + AMethode.Parametres[static_cast<size_t>(AMethode.IndiceResultat)].Type->Nom;
  return r;
}

TProxyGeneriqueServiceInvocable* ChercherProxyParNom(const TypeTableauProxies& AProxies, const std::string& ANom) {
  // The pointer answered is borrowed from the table and holds only as long as the table keeps its
  // proxy. The first match wins; null means that no generic proxy has this name.
  for (const IPtr<IProxyServiceInvocable>& proxy : AProxies) {
    // varies: a table's proxies are generic or written by hand
    auto* generique = dynamic_cast<TProxyGeneriqueServiceInvocable*>(proxy.get());
    if (!generique) continue;
    // A proxy without a declaration can still be found by its service name, but AppelerParNom then
    // refuses it with a message of its own.
    const std::string& nom = generique->Declaration() ? generique->Declaration()->Nom : generique->NomService();
    if (EgalSansCasse(nom, ANom)) return generique;
  }
  return nullptr;
}

std::vector<TSortieAppel> AppelerParNom(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode,
                                        const std::vector<std::string>& AArguments, const TLecteurSecret& ASecret) {
  const TInterfaceDeclaree* interface = AProxy.Declaration();
  if (!interface) throw EArgumentAppel(FormaterMessage(MsgInterfaceNonDeclaree, {AProxy.NomService()}));
  int32_t indice = 0;
  const TMethodeDeclaree* methode = ChercherMethode(*interface, AMethode, indice);
  if (!methode) throw EArgumentAppel(FormaterMessage(MsgMethodeAppelInconnue, {interface->Nom, AMethode}));
  // The count is settled before any value is built or any argument read, and it guarantees that
  // the reading below never goes past the end of AArguments.
  size_t attendus = 0;
  for (size_t p = 0; p < methode->Parametres.size(); ++p)
    if (EstDeclare(*methode, p) && (methode->Parametres[p].Modes & ModeEntree)) ++attendus;
  if (AArguments.size() != attendus)
    throw EArgumentAppel(FormaterMessage(MsgNombreArgumentsAppel,
                                         {interface->Nom + "." + methode->Nom, std::to_string(attendus),
                                          std::to_string(AArguments.size()), SignatureMethode(*interface, *methode)}));
  // An index the proxy does not have gives an empty set of tables, with which the conversions of
  // references do nothing.
  const TTablesArticles articles =
      indice < AProxy.NombreMethodes() ? PreparerSerialisateurs(*AProxy.Methode(indice)) : TTablesArticles();
  // Every value the image points at, the arguments read into those passed in.
  std::vector<std::unique_ptr<TValeurAppel>> valeurs;
  const int32_t tailleImage = static_cast<int32_t>(methode->TaillePile) + 8;
  // One pointer for every four bytes of the image, rounded up: with TaillePile 12, the size is 20
  // and there are (20 + 3) / 4 = 5 cells. The cells that no parameter fills stay null.
  std::vector<void*> image(static_cast<size_t>(tailleImage + 3) / 4, nullptr);
  size_t argument = 0;
  for (size_t p = 0; p < methode->Parametres.size(); ++p) {
    const TParametreDeclareDescription& d = methode->Parametres[p];
    // A value is made for every parameter, the result and the undeclared ones included, so that
    // valeurs[p] always belongs to parameter p. The list owns them until the end, even if the call
    // raises an exception.
    valeurs.push_back(std::make_unique<TValeurAppel>(d.Type));
    if (EstDeclare(*methode, p) && (d.Modes & ModeEntree)) {
      // The text is read first, idents included, and only then are the idents turned into numbers,
      // since a record's table may depend on other fields of the same record.
      TexteVersValeur(d.Type, AArguments[argument++], valeurs.back()->Adresse(), d.Nom, ASecret);
      IdentsEnNumeros(d.Type, valeurs.back()->Adresse(), d.Nom, articles);
    }
    // The cell receives the address of the value whatever the parameter's mode; an offset of 8 is
    // cell 2. Outputs are therefore written straight into valeurs.
    image[static_cast<size_t>(d.Offset / 4)] = valeurs.back()->Adresse();
  }
  AProxy.InvoquerADistance(indice, tailleImage, image.data());
  std::vector<TSortieAppel> sorties;
  auto sortie = [&](size_t p) {
    const TParametreDeclareDescription& d = methode->Parametres[p];
    // The references go back to idents before the text is made, so the caller sees the same kind
    // of number as it gives.
    NumerosEnIdents(d.Type, valeurs[p]->Adresse(), d.Nom, articles);
    TSortieAppel s{d.Nom, ValeurVersTexte(d.Type, valeurs[p]->Adresse())};
    if (d.Type->Genre == TypeGenreValeur::gvInterface)
      if (IInterface* i = d.Type->LireInterface(valeurs[p]->Adresse()))
        if (IPtr<IResultat> r = Supports<IResultat>(i)) s.Erreur = r->GetEstUneErreur();
    sorties.push_back(std::move(s));
  };
  // The result comes first, then the outputs in the order of their declaration. Parameters with an
  // input mode only are not answered.
  if (methode->IndiceResultat >= 0) sortie(static_cast<size_t>(methode->IndiceResultat));
  for (size_t p = 0; p < methode->Parametres.size(); ++p)
    if (EstDeclare(*methode, p) && (methode->Parametres[p].Modes & ModeSortie) &&
        (methode->Parametres[p].Modes & ModeParAdresse))
      sortie(p);
  return sorties;
}

std::string TexteErreurAppel(const std::exception& AErreur) {
  // varies: the error caught is of any class
  const auto* exception = dynamic_cast<const Exception*>(&AErreur);
  // An exception of the program's own classes gives its class name, another one the general name.
  // A result carried by the error adds its class in parentheses at the end, when that class is
  // known.
  std::string r = std::string(exception ? exception->NomClasse() : "std::exception") + " : " + AErreur.what();
  // varies: the error caught is of any class
  if (const auto* resultat = dynamic_cast<const EResultat*>(&AErreur))
    if (IPtr<IResultat> porte = resultat->GetResultat())
      if (const std::string classe = ClasseDe(porte.get()); !classe.empty()) r += " (" + classe + ")";
  return r;
}

}  // namespace nv
