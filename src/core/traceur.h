// Tracing of objects as indented text.
//
// A tracer writes lines, optionally numbered and time-stamped, indented by its current level, to a
// file or to memory, and hands every line to an optional listener. The lines are UTF-8 in memory (the
// answer of every operation and the listener's argument) and Windows-1252 bytes in the output, each
// ended by CRLF.
//
// Ownership and lifetime: a tracer owns its output stream and frees it with itself. The process-wide
// default tracer (`TTraceurParDefaut`) writes to memory; it is created on first request and freed by
// the finalisation sweep of the singleton classes, after which a request creates a new one.
//
// Objects implement `ITracable` (usually through `TCustomTracable`) to dump themselves: a paragraph
// with their class name, their attributes ("name = value" lines) and their elements one level deeper.
//
// Threads: a tracer is used by one thread at a time; the default tracer by the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/flux.h"
#include "core/objet_interfacable.h"

namespace nv {

// A format that does not fit its arguments (unknown conversion, missing argument, a text given to
// "%d"...). The message names the format.
NV_EXCEPTION(EFormatTraceInvalide, Exception)

// One argument of a trace format, kept with its kind, so that a conversion that does not fit its
// argument raises EFormatTraceInvalide instead of reading the wrong bytes. Texts are viewed, not
// copied: the argument lives as long as the call that formats it.
class TArgumentTrace {
 public:
  enum class TypeArgument : uint8_t { Entier, Reel, Texte, Pointeur };

  template <class T>
  requires std::is_integral_v<T> TArgumentTrace(T valeur)
      : FType(TypeArgument::Entier),
        FSigne(std::is_signed_v<T>),
        FBits(static_cast<uint8_t>(sizeof(T) * 8)),
        FEntier(static_cast<uint64_t>(valeur)) {}
  template <class T>
  requires std::is_floating_point_v<T> TArgumentTrace(T valeur)
      : FType(TypeArgument::Reel), FReel(static_cast<double>(valeur)) {}
  TArgumentTrace(const char* texte) : FType(TypeArgument::Texte), FTexte(texte ? texte : "") {}
  TArgumentTrace(const std::string& texte) : FType(TypeArgument::Texte), FTexte(texte) {}
  TArgumentTrace(std::string_view texte) : FType(TypeArgument::Texte), FTexte(texte) {}
  TArgumentTrace(const void* pointeur) : FType(TypeArgument::Pointeur), FPointeur(pointeur) {}

  TypeArgument Type() const { return FType; }
  bool Signe() const { return FSigne; }
  int Bits() const { return FBits; }
  // The integer's bits, sign-extended to 64 bits for signed types.
  uint64_t Entier() const { return FEntier; }
  double Reel() const { return FReel; }
  std::string_view Texte() const { return FTexte; }
  const void* Pointeur() const { return FPointeur; }

 private:
  TypeArgument FType;
  bool FSigne = false;
  uint8_t FBits = 0;
  uint64_t FEntier = 0;
  double FReel = 0;
  std::string_view FTexte;
  const void* FPointeur = nullptr;
};

// Formats printf-style: flags "-+ #0", a width, a precision, the conversions d i u x X o c e E f F g G
// a A s p and "%%". Length modifiers (h, l, ll...) are accepted and ignored: the argument's own type
// decides. Extra arguments are ignored; widths and precisions above 4096 are refused.
std::string FormaterTrace(std::string_view AFormat, std::span<const TArgumentTrace> AArguments);
// The same with the arguments given one by one (an array or vector of arguments goes to the form above).
template <class... Args>
requires(sizeof...(Args) > 0 && (!std::is_convertible_v<const Args&, std::span<const TArgumentTrace>> &&
                                 ...)) std::string FormaterTrace(std::string_view AFormat, const Args&... AArguments) {
  const TArgumentTrace arguments[] = {TArgumentTrace(AArguments)...};
  return FormaterTrace(AFormat, std::span<const TArgumentTrace>(arguments));
}

// The local date and time written in front of time-stamped lines.
struct THorodatageTrace {
  int Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0;
};
using THorlogeTrace = std::function<THorodatageTrace()>;
// The system's current local date and time.
THorodatageTrace HorodatageLocal();

class TCustomTraceur;
using TTraceChangeEvent = std::function<void(TCustomTraceur* ASender, const std::string& AChaine)>;

class TCustomTraceur : public TObject {
  NV_CLASSE(TCustomTraceur, TObject)
 public:
  // With a file name: that file, opened for writing with others allowed to read, at its end when it
  // exists, created otherwise; memory when it can be neither opened nor created. Without: memory.
  explicit TCustomTraceur(const std::string& ANomFichier = std::string());
  ~TCustomTraceur() override;

  bool Actif() const { return FActif; }
  void SetActif(bool valeur) { FActif = valeur; }
  int32_t Indentation() const { return FIndentation; }
  // Negative values become 0.
  void SetIndentation(int32_t Value);
  int32_t TailleIndent() const { return FTailleIndent; }
  // Kept within 1 to 8.
  void SetTailleIndent(int32_t Value);
  TStream* Stream() const { return FStream; }
  int64_t LigneCourante() const { return FLigneCourante; }
  bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(bool valeur) { FAvecNumerosDeLigne = valeur; }
  bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(bool valeur) { FAvecDateEtHeure = valeur; }
  const TTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
  void SetOnTraceChangeEvent(TTraceChangeEvent valeur) { FOnTraceChangeEvent = std::move(valeur); }
  // The clock of the time stamps; an empty one restores the system's local time.
  void SetHorloge(THorlogeTrace AHorloge) { FHorloge = std::move(AHorloge); }

  // Writes the paragraph's name (its type is not written); answers the line.
  virtual std::string TracerDebutParagraphe(const std::string& ATypeParagraphe, const std::string& ANomParagraphe);
  // Writes one line (several when the text holds CRLFs, each indented); answers what was written, or
  // an empty text when the tracer is inactive or the text empty.
  virtual std::string TracerChaine(const std::string& AChaine);
  // Formats (see FormaterTrace), then as above.
  virtual std::string TracerChaine(std::string_view AFormat, std::span<const TArgumentTrace> AArguments);
  template <class... Args>
  requires(sizeof...(Args) > 0) std::string TracerChaine(std::string_view AFormat, const Args&... AArguments) {
    const TArgumentTrace arguments[] = {TArgumentTrace(AArguments)...};
    return TracerChaine(AFormat, std::span<const TArgumentTrace>(arguments));
  }
  // Writes nothing; answers an empty text.
  virtual std::string TracerFinParagraphe(const std::string& ATypeParagraphe);
  // Writes "name = value".
  virtual std::string TracerAttribut(const std::string& ANomAttribut, const std::string& AValeur);

  // Empties the output (a file is rewound and truncated); the line count goes on.
  void Effacer();

 private:
  bool FActif = true;
  int32_t FIndentation = 0;
  int32_t FTailleIndent = 2;
  TStream* FStream = nullptr;  // owned
  int64_t FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  TTraceChangeEvent FOnTraceChangeEvent;
  THorlogeTrace FHorloge;
};

// Indents the content of every paragraph one level deeper than its start line.
class TTraceurTexte : public TCustomTraceur {
  NV_CLASSE(TTraceurTexte, TCustomTraceur)
 public:
  using TCustomTraceur::TCustomTraceur;

  std::string TracerDebutParagraphe(const std::string& ATypeParagraphe, const std::string& ANomParagraphe) override;
  std::string TracerFinParagraphe(const std::string& ATypeParagraphe) override;
};

// The process-wide default tracer, writing to memory.
class TTraceurParDefaut : public TClasseFinalisable {
 public:
  // The default tracer, created on first request.
  static TCustomTraceur* Traceur();
  // Frees the default tracer.
  static void Finaliser();
};

struct ITracable : virtual IInterface {
  static constexpr TGUID IID = Guid("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}");
  virtual bool GetTraceActive() = 0;
  virtual void SetTraceActive(bool AValeur) = 0;
  virtual std::string TracerAttributs(TCustomTraceur* ATraceur) = 0;
  virtual std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) = 0;
  // The object's whole paragraph; the default tracer when ATraceur is null.
  virtual std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) = 0;
  virtual std::string TraceDebug() = 0;
};

// Base of the traceable objects; owned by its creator (not self-destroying). Descendants override
// TracerAttributs and TracerElements, writing through the tracer they receive and answering the
// concatenation of what they wrote.
class TCustomTracable : public TObjetInterfacable, public virtual ITracable {
  NV_CLASSE(TCustomTracable, TObjetInterfacable)
 public:
  TCustomTracable() : TObjetInterfacable(false) {}

  bool GetTraceActive() override { return FTraceActive; }
  void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
  bool TraceActive() const { return FTraceActive; }

  std::string TracerAttributs(TCustomTraceur* ATraceur) override;
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  // When the trace is active: the paragraph "classe" named after the class, the attributes and the
  // elements one level deeper; the indentation is restored even when a descendant raises.
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string TraceDebug() override;

  // Whether the object implements ITracable.
  static bool IsTracable(TObject* AInstance);
  // The object's trace when it implements ITracable, an empty text otherwise.
  static std::string TraceInstance(TObject* AInstance, bool AComplet, TCustomTraceur* ATraceur);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  bool FTraceActive = true;
};

}  // namespace nv
