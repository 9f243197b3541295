// Tracers, the default tracer, traceable objects and the checked printf-style formatting of traces.
#include "core/traceur.h"

#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>
#include <ctime>

#include "core/conversion_dynamique.h"
#include "core/encodage.h"

namespace nv {

namespace {

// Upper bound for a width and for a precision, each checked on its own; it bounds the padding or
// digits a short format can ask for.
constexpr int LimiteLargeur = 4096;

// Created on first request, freed by TTraceurParDefaut::Finaliser.
TCustomTraceur* GTraceurParDefaut = nullptr;

// Being noreturn lets callers use it as the last branch of a choice without giving a value
// afterwards. The message quotes the whole format, not the conversion that failed.
[[noreturn]] void FormatIncorrect(std::string_view format) {
  throw EFormatTraceInvalide("Format '" + std::string(format) + "' incorrect ou incompatible avec l'argument");
}

// snprintf of one conversion whose argument type matches `gabarit` exactly.
template <class T>
std::string Conversion(std::string_view format, const std::string& gabarit, T valeur) {
  // The first call only measures: "%5lld" with 42 gives n = 5. The buffer then takes 6 characters,
  // because snprintf also writes a terminating zero, and the final resize drops that one.
  int n = std::snprintf(nullptr, 0, gabarit.c_str(), valeur);
  if (n < 0) FormatIncorrect(format);
  std::string r(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(r.data(), r.size(), gabarit.c_str(), valeur);
  r.resize(static_cast<size_t>(n));
  return r;
}

// Formats one argument with the conversion `conv` and the flags, width and precision of `gabarit` (which
// ends before the conversion letter).
std::string FormaterArgument(std::string_view format, std::string gabarit, char conv, const TArgumentTrace& a) {
  using T = TArgumentTrace::TypeArgument;
  // The caller has stripped the length modifiers, so each case adds the one that matches the type
  // it really passes. A mismatch between the two would be undefined behaviour in snprintf.
  switch (conv) {
    case 'd':
    case 'i':
      // The argument's type decides the sign, not the letter: a uint64_t holding its maximum
      // prints as 18446744073709551615 with "%d", not as -1.
      if (a.Type() != T::Entier) FormatIncorrect(format);
      if (!a.Signe()) return Conversion(format, gabarit + "llu", static_cast<unsigned long long>(a.Entier()));
      return Conversion(format, gabarit + "lld", static_cast<long long>(a.Entier()));
    case 'u':
    case 'x':
    case 'X':
    case 'o': {
      if (a.Type() != T::Entier) FormatIncorrect(format);
      // A negative value shows its bits in the width of its own type, as with the native type.
      uint64_t masque = a.Bits() >= 64 ? ~uint64_t{0} : (uint64_t{1} << a.Bits()) - 1;
      // An int8_t of -1 is stored as 64 one bits; with Bits() = 8 the mask is 0xFF and "%x" gives
      // "ff". The 64-bit case has its own mask because shifting a 64-bit value by 64 is undefined.
      return Conversion(format, gabarit + "ll" + conv, static_cast<unsigned long long>(a.Entier() & masque));
    }
    case 'c':
      if (a.Type() != T::Entier) FormatIncorrect(format);
      // Only the low byte is kept: 321 (0x141) gives 0x41, "A". A zero gives a one-character text
      // holding a NUL, since the length comes from snprintf's count.
      return Conversion(format, gabarit + 'c', static_cast<int>(static_cast<unsigned char>(a.Entier())));
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A': {
      double v;
      // Integers are accepted for real conversions. A signed one goes back through int64_t first;
      // otherwise -1, stored as all one bits, would print as about 1.8e19.
      if (a.Type() == T::Reel)
        v = a.Reel();
      else if (a.Type() == T::Entier)
        v = a.Signe() ? static_cast<double>(static_cast<int64_t>(a.Entier())) : static_cast<double>(a.Entier());
      else
        FormatIncorrect(format);
      return Conversion(format, gabarit + conv, v);
    }
    case 's': {
      if (a.Type() != T::Texte) FormatIncorrect(format);
      // The view need not end with a zero, which "%s" relies on, hence the copy. Output stops at
      // the first NUL inside the text.
      const std::string texte(a.Texte());
      return Conversion(format, gabarit + 's', texte.c_str());
    }
    case 'p':
      // A character pointer does not fit here: TArgumentTrace classes it as a text, so it must be
      // cast to const void* to be shown as an address.
      if (a.Type() != T::Pointeur) FormatIncorrect(format);
      return Conversion(format, gabarit + 'p', a.Pointeur());
    // Also reached by "*" as width or precision, which is not supported, and by "%n".
    default: FormatIncorrect(format);
  }
}

// Replaces CRLF pairs only; a lone CR or LF stays. The search runs on the original text and
// resumes after each pair, so a replacement that itself holds a CRLF, as TracerChaine passes, is
// not replaced again.
std::string RemplacerFinsDeLigne(const std::string& texte, const std::string& remplacement) {
  std::string r;
  r.reserve(texte.size());
  size_t debut = 0;
  for (size_t p = texte.find("\r\n"); p != std::string::npos; p = texte.find("\r\n", debut)) {
    r.append(texte, debut, p - debut);
    r += remplacement;
    debut = p + 2;
  }
  r.append(texte, debut, std::string::npos);
  return r;
}

// Opens the trace file: appended to when it exists, created otherwise; nothing when neither works.
TStream* OuvrirFichierTrace(const std::string& nomFichier) {
  try {
    struct stat etat {};
    if (::stat(nomFichier.c_str(), &etat) == 0) {
      auto* fichier = Creer<TFileStream>(nomFichier, fmOpenWrite | fmShareDenyWrite);
      fichier->Seek(0, soEnd);
      return fichier;
    }
    return Creer<TFileStream>(nomFichier, fmCreate | fmShareDenyWrite);
  } catch (const EStreamError&) {
    // A stream error is not passed on: the null answer makes the tracer's constructor fall back to
    // memory.
    return nullptr;
  }
}

}  // namespace

std::string FormaterTrace(std::string_view AFormat, std::span<const TArgumentTrace> AArguments) {
  std::string r;
  size_t suivant = 0;
  size_t i = 0;
  const auto lireNombre = [&](size_t& k) {
    int valeur = 0;
    while (k < AFormat.size() && AFormat[k] >= '0' && AFormat[k] <= '9') {
      valeur = valeur * 10 + (AFormat[k] - '0');
      // Checked after each digit, so the value never exceeds 40969 before being refused and the
      // int cannot overflow, however many digits are given.
      if (valeur > LimiteLargeur) FormatIncorrect(AFormat);
      ++k;
    }
  };
  while (i < AFormat.size()) {
    const char c = AFormat[i];
    if (c != '%') {
      r += c;
      ++i;
      continue;
    }
    // Only two adjacent percent signs make a literal one and use no argument; "%5%" goes on as a
    // conversion and is refused.
    if (i + 1 < AFormat.size() && AFormat[i + 1] == '%') {
      r += '%';
      i += 2;
      continue;
    }
    size_t k = i + 1;
    while (k < AFormat.size() && std::string_view("-+ #0").find(AFormat[k]) != std::string_view::npos) ++k;
    lireNombre(k);
    if (k < AFormat.size() && AFormat[k] == '.') {
      ++k;
      lireNombre(k);
    }
    // Cut before the length modifiers are skipped: "%-8ld" leaves "%-8", to which FormaterArgument
    // adds "lld".
    std::string gabarit(AFormat.substr(i, k - i));
    while (k < AFormat.size() && std::string_view("hlLqjzt").find(AFormat[k]) != std::string_view::npos) ++k;
    // Refuses a format that ends inside a conversion, and one with more conversions than
    // arguments.
    if (k >= AFormat.size() || suivant >= AArguments.size()) FormatIncorrect(AFormat);
    r += FormaterArgument(AFormat, std::move(gabarit), AFormat[k], AArguments[suivant++]);
    i = k + 1;
  }
  return r;
}

THorodatageTrace HorodatageLocal() {
  std::time_t maintenant = std::time(nullptr);
  std::tm t{};
  localtime_r(&maintenant, &t);
  // The tm structure counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// ---------------------------------------------------------------------------------------------------
// TCustomTraceur

TCustomTraceur::TCustomTraceur(const std::string& ANomFichier) {
  if (!ANomFichier.empty()) FStream = OuvrirFichierTrace(ANomFichier);
  if (!FStream) FStream = Creer<TMemoryStream>();
}

TCustomTraceur::~TCustomTraceur() { Liberer(FStream); }

// The floor matters to TracerChaine, which casts the level to an unsigned size: a negative one
// would ask for a huge run of blanks. Closing more paragraphs than were opened therefore stays at
// 0.
void TCustomTraceur::SetIndentation(int32_t Value) { FIndentation = Value < 0 ? 0 : Value; }

void TCustomTraceur::SetTailleIndent(int32_t Value) { FTailleIndent = Value < 1 ? 1 : Value > 8 ? 8 : Value; }

std::string TCustomTraceur::TracerDebutParagraphe(const std::string&, const std::string& ANomParagraphe) {
  return TracerChaine(ANomParagraphe);
}

std::string TCustomTraceur::TracerChaine(const std::string& AChaine) {
  if (!FActif || AChaine.empty()) return std::string();
  // Counts calls that write, not physical lines: a text holding CRLFs takes one number, and
  // inactive or empty calls take none.
  ++FLigneCourante;
  std::string ligne;
  if (FAvecNumerosDeLigne) {
    char numero[32];
    std::snprintf(numero, sizeof numero, "[ %5" PRId64 " ] ", FLigneCourante);
    ligne += numero;
  }
  if (FAvecDateEtHeure) {
    const THorodatageTrace h = FHorloge ? FHorloge() : HorodatageLocal();
    char date[64];
    // The double modulo keeps the year within 0 to 99 even if a custom clock gives a negative one:
    // 2024 gives 24, -5 gives 95.
    std::snprintf(date, sizeof date, "%02d/%02d/%02d %02d:%02d:%02d | ", h.Jour, h.Mois, ((h.Annee % 100) + 100) % 100,
                  h.Heure, h.Minute, h.Seconde);
    ligne += date;
  }
  if (FIndentation != 0) {
    // Level 3 with size 2 gives 6 blanks. The product is computed in 64 bits because a large level
    // times 8 would overflow an int32_t. Continuation lines get these blanks but neither number
    // nor date.
    const std::string blancs(static_cast<size_t>(int64_t{FIndentation} * FTailleIndent), ' ');
    ligne += blancs;
    ligne += RemplacerFinsDeLigne(AChaine, "\r\n" + blancs);
  } else {
    ligne += AChaine;
  }
  ligne += "\r\n";
  if (FStream) {
    // Only the stream receives the converted bytes; the listener, called after the write, and the
    // caller get the UTF-8 line with its CRLF.
    const std::string octets = Utf8VersAnsi(ligne);
    FStream->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, ligne);
  }
  return ligne;
}

std::string TCustomTraceur::TracerChaine(std::string_view AFormat, std::span<const TArgumentTrace> AArguments) {
  // Formatting comes before the test of FActif, so a wrong format raises even on an inactive
  // tracer.
  return TracerChaine(FormaterTrace(AFormat, AArguments));
}

std::string TCustomTraceur::TracerFinParagraphe(const std::string&) { return std::string(); }

std::string TCustomTraceur::TracerAttribut(const std::string& ANomAttribut, const std::string& AValeur) {
  return TracerChaine(ANomAttribut + " = " + AValeur);
}

void TCustomTraceur::Effacer() {
  if (auto* memoire = ConversionDynamique<TMemoryStream>(FStream)) {
    memoire->Clear();
  } else if (FStream) {
    // Without the rewind, the next line could land at the old offset, beyond the truncated end.
    FStream->SetPosition(0);
    FStream->SetSize(0);
  }
}

// ---------------------------------------------------------------------------------------------------
// TTraceurTexte

std::string TTraceurTexte::TracerDebutParagraphe(const std::string& ATypeParagraphe,
                                                 const std::string& ANomParagraphe) {
  std::string r = TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
  // Raised after the name is written, so the name stays at the outer level. It also happens when
  // nothing was written, which keeps each start paired with its TracerFinParagraphe.
  SetIndentation(Indentation() + 1);
  return r;
}

std::string TTraceurTexte::TracerFinParagraphe(const std::string& ATypeParagraphe) {
  SetIndentation(Indentation() - 1);
  return TCustomTraceur::TracerFinParagraphe(ATypeParagraphe);
}

// ---------------------------------------------------------------------------------------------------
// TTraceurParDefaut

TCustomTraceur* TTraceurParDefaut::Traceur() {
  if (!GTraceurParDefaut) {
    GTraceurParDefaut = Creer<TCustomTraceur>();
    // Registers the class for the finalisation sweep that calls Finaliser; done at each creation,
    // so a tracer created after a sweep is registered too.
    TClasseFinalisable::AjouterClasse<TTraceurParDefaut>();
  }
  return GTraceurParDefaut;
}

void TTraceurParDefaut::Finaliser() { Liberer(GTraceurParDefaut); }

// ---------------------------------------------------------------------------------------------------
// TCustomTracable

bool TCustomTracable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITracable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

std::string TCustomTracable::TracerAttributs(TCustomTraceur*) { return std::string(); }

std::string TCustomTracable::TracerElements(bool, TCustomTraceur*) { return std::string(); }

std::string TCustomTracable::TraceDebug() { return std::string(); }

std::string TCustomTracable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!FTraceActive) return std::string();
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  std::string r = traceur->TracerDebutParagraphe("classe", ClassName());
  // Restores the level on every way out, so that a failing descendant does not shift later traces.
  struct Niveau {
    TCustomTraceur* traceur;
    // Lowers the current level by one instead of restoring a saved one, so descendants must leave
    // the level as they found it.
    ~Niveau() { traceur->SetIndentation(traceur->Indentation() - 1); }
  };
  {
    traceur->SetIndentation(traceur->Indentation() + 1);
    Niveau niveau{traceur};
    r += TracerAttributs(traceur);
    r += TracerElements(AComplet, traceur);
  }
  r += traceur->TracerFinParagraphe("classe");
  return r;
}

// The object's ITracable, found without touching its reference count when it implements it itself
// (a query would give the reference back and could destroy an unreferenced self-destroying object).
static ITracable* TracableDe(TObject* AInstance, IPtr<ITracable>& AReference) {
  if (!AInstance) return nullptr;
  if (auto* direct = ConversionDynamique<ITracable>(AInstance)) return direct;
  // For objects that supply ITracable through a query without inheriting it. The pointer returned
  // then depends on AReference, which the caller must keep alive while using it.
  if (auto* base = ConversionDynamique<IInterface>(AInstance)) AReference = Supports<ITracable>(base);
  return AReference.get();
}

bool TCustomTracable::IsTracable(TObject* AInstance) {
  IPtr<ITracable> reference;
  return TracableDe(AInstance, reference) != nullptr;
}

std::string TCustomTracable::TraceInstance(TObject* AInstance, bool AComplet, TCustomTraceur* ATraceur) {
  IPtr<ITracable> reference;
  ITracable* tracable = TracableDe(AInstance, reference);
  return tracable ? tracable->Tracer(AComplet, ATraceur) : std::string();
}

}  // namespace nv
