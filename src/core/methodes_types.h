// Per-type method tables: for each value type that parameters, arrays and dictionaries hold, one class
// of class-level operations giving its empty value, null test, comparison, debug trace, write, read and
// meta-information.
//
// Every table satisfies `MethodesType` (checked below for the twelve tables) and offers, as static
// operations on `TypeValeur`:
//   Vider(T&, ALiberer)                     the empty value; an owned object is freed first when ALiberer
//   EstValeurNulle(const T&)                the null test
//   Comparer(a, b, AMode, AParam)           -1, 0 or 1; AMode = 1 reverses the order unless the table
//                                           says otherwise; AParam is never read
//   Tracer(v, AComplet, ATraceur)           a paragraph "Donnee" named after the type's trace word with
//                                           one attribute "Valeur" (default tracer when ATraceur is nil)
//   Serialiser(v, AFormateur, AFormat)      the value's formatter operations (bytes of the formatter)
//   Deserialiser(AFormateur, AFormat)       the value read (the type's zero when the read falls short
//                                           without exceptions)
//   DeclarerMetaInfo()                      the value type's meta-information in the registry
//
// Two families build them. `TMethodes<T>` gives the defaults of a type-parametrised table (empty value
// T{}, never null) and `TMethodesBooleen`, `TMethodesCardinal`, `TMethodesDateTime` complete it by
// hand. `_METHODES_Classe<D>` produces a whole table from a module's description D (its value type,
// meta-information, empty value, null test, comparison rule, text, write and read); each module's table
// derives from it with nothing added.
//
// Tables are never instantiated and keep no state beyond the registry entries they declare. They may
// be used by any thread except `DeclarerMetaInfo`, which takes the registry's critical section.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/duree.h"
#include "core/formatter.h"
#include "core/meta_info.h"
#include "core/objet_interfacable.h"
#include "core/traceur.h"

namespace nv {

// The result of a comparison: -1 (first before second), 0 (equal), 1 (first after second); other
// values of -2..2 mean "not comparable" to the callers that sort.
using TypeResultatComparaison = int8_t;

// Objects that want to be ordered by value implement this interface.
struct IComparable : virtual IInterface {
  static constexpr TGUID IID = Guid("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
  // This object against AObjet; AMode = 1 asks for the reversed order.
  virtual TypeResultatComparaison ComparerAvec(TObject* AObjet, int32_t AMode) = 0;
};

class TCustomComparable : public TObjetInterfacable, public virtual IComparable {
  NV_CLASSE(TCustomComparable, TObjetInterfacable)
 public:
  using TObjetInterfacable::TObjetInterfacable;

  // Whether the instance offers IComparable (false for nil).
  static bool EstComparable(TObject* AInstance);
  // The first instance's ComparerAvec when it offers IComparable; otherwise the opposite of the
  // second's; otherwise the two addresses compared unsigned, reversed when AMode = 1.
  static TypeResultatComparaison ComparerInstances(TObject* AInstance1, TObject* AInstance2, int32_t AMode);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// --- helpers shared by the tables ------------------------------------------------------------------

// The sign of r (-1, 0 or 1), negated when AMode = 1.
TypeResultatComparaison AppliquerMode(int AResultat, int32_t AMode);
// Reals ordered by value, equal when they differ by at most max(min(|a|, |b|) * AEpsilon, AEpsilon);
// identical values (two NaNs, two equal infinities) are equal, a NaN sorts before any number and an
// infinity is only equal to itself.
int ComparerReelsTolerants(double a, double b, double AEpsilon);
// The shortest text that reads back as the same value ("1.5", "1e+20"); "NAN", "INF", "-INF".
std::string TexteReel(double AValeur);
std::string TexteReel(float AValeur);
// "dd/mm/yyyy", followed by " hh:nn:ss" when the value has a time of day; "NAN" for a NaN.
std::string TexteDateTime(TDateTime AValeur);
// "$" and the address in upper-case hexadecimal, at least 8 digits.
std::string TexteReference(const void* AReference);
// The trace of one value: paragraph "Donnee" named AMotTrace, attribute "Valeur" = ATexte, then what
// ASuite writes (nothing when empty), then the paragraph's end. The default tracer when ATraceur is nil.
std::string TracerDonnee(const std::string& AMotTrace, const std::string& ATexte, TCustomTraceur* ATraceur,
                         const std::function<std::string(TCustomTraceur*)>& ASuite = {});

// --- the tables -----------------------------------------------------------------------------------

// Base of every method table: class-level operations only, never instantiated.
class TCustomMethodes : public TClasseNonInstanciable {};

template <class M>
concept MethodesType = std::derived_from<M, TCustomMethodes> &&
    requires(typename M::TypeValeur& v, const typename M::TypeValeur& c, IFormatter* f,
             TypeClasseFormatSerialisation fmt, TCustomTraceur* t, TObject* p) {
  M::Vider(v, true);
  { M::EstValeurNulle(c) } -> std::same_as<bool>;
  { M::Comparer(c, c, int32_t{0}, p) } -> std::same_as<TypeResultatComparaison>;
  { M::Tracer(c, true, t) } -> std::same_as<std::string>;
  M::Serialiser(c, f, fmt);
  { M::Deserialiser(f, fmt) } -> std::same_as<typename M::TypeValeur>;
  { M::DeclarerMetaInfo() } -> std::same_as<IPtr<IMetaInfo>>;
};

// The type-parametrised table: its defaults. A descendant provides Comparer, Tracer, Serialiser,
// Deserialiser and DeclarerMetaInfo, and may hide Vider and EstValeurNulle.
template <class T>
class TMethodes : public TCustomMethodes {
 public:
  using TypeValeur = T;
  static void Vider(T& AValeur, bool) { AValeur = T{}; }
  static bool EstValeurNulle(const T&) { return false; }
};

// False before true; "BOOLEAN", "TRUE" / "FALSE"; one byte.
class TMethodesBooleen : public TMethodes<bool> {
 public:
  static TypeResultatComparaison Comparer(bool a, bool b, int32_t AMode, TObject* AParam);
  static std::string Tracer(bool AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(bool AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static bool Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

// Unsigned order; "CARDINAL" and its decimal text; 4 bytes.
class TMethodesCardinal : public TMethodes<uint32_t> {
 public:
  static TypeResultatComparaison Comparer(uint32_t a, uint32_t b, int32_t AMode, TObject* AParam);
  static std::string Tracer(uint32_t AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(uint32_t AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static uint32_t Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

// Null when NaN; compared as reals (tolerance 1E-12); "TDateTime" and the date text; 8 bytes.
class TMethodesDateTime : public TMethodes<TDateTime> {
 public:
  static bool EstValeurNulle(TDateTime AValeur);
  static TypeResultatComparaison Comparer(TDateTime a, TDateTime b, int32_t AMode, TObject* AParam);
  static std::string Tracer(TDateTime AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(TDateTime AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static TDateTime Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

// The table produced from a module's description D, which gives:
//   using TypeValeur; static constexpr const char* MotTrace;
//   static IPtr<IMetaInfo> MetaInfo();                         (called under the registry's lock)
//   static void Vider(TypeValeur&, bool ALiberer); static bool EstNulle(const TypeValeur&);
//   static int Comparer(const TypeValeur&, const TypeValeur&, int32_t AMode);   (mode rule included)
//   static std::string Texte(const TypeValeur&);
//   static void Ecrire(IFormatter*, const TypeValeur&, TypeClasseFormatSerialisation);
//   static TypeValeur Lire(IFormatter*, TypeClasseFormatSerialisation);
// and optionally static std::string TracerSuite(const TypeValeur&, bool AComplet, TCustomTraceur*),
// written inside the "Donnee" paragraph after the value.
template <class D>
class _METHODES_Classe : public TCustomMethodes {
 public:
  using TypeValeur = typename D::TypeValeur;

  static void Vider(TypeValeur& AValeur, bool ALiberer) { D::Vider(AValeur, ALiberer); }
  static bool EstValeurNulle(const TypeValeur& AValeur) { return D::EstNulle(AValeur); }
  static TypeResultatComparaison Comparer(const TypeValeur& a, const TypeValeur& b, int32_t AMode, TObject*) {
    const int r = D::Comparer(a, b, AMode);
    return static_cast<TypeResultatComparaison>((r > 0) - (r < 0));
  }
  static std::string Tracer(const TypeValeur& AValeur, bool AComplet, TCustomTraceur* ATraceur) {
    if constexpr (requires { D::TracerSuite(AValeur, AComplet, ATraceur); }) {
      return TracerDonnee(D::MotTrace, D::Texte(AValeur), ATraceur,
                          [&](TCustomTraceur* t) { return D::TracerSuite(AValeur, AComplet, t); });
    } else {
      return TracerDonnee(D::MotTrace, D::Texte(AValeur), ATraceur);
    }
  }
  static void Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    D::Ecrire(AFormateur, AValeur, AFormat);
  }
  static TypeValeur Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    return D::Lire(AFormateur, AFormat);
  }
  static IPtr<IMetaInfo> DeclarerMetaInfo() {
    TVerrouMetaInfo verrou;
    return D::MetaInfo();
  }
};

// --- module descriptions ---------------------------------------------------------------------------

struct DescriptionInteger {
  using TypeValeur = int32_t;
  static constexpr const char* MotTrace = "INTEGER";
  static IPtr<IMetaInfo> MetaInfo();
  static void Vider(int32_t& AValeur, bool) { AValeur = 0; }
  static bool EstNulle(int32_t) { return false; }
  static int Comparer(int32_t a, int32_t b, int32_t AMode) { return AppliquerMode((a > b) - (a < b), AMode); }
  static std::string Texte(int32_t AValeur) { return std::to_string(AValeur); }
  static void Ecrire(IFormatter* AFormateur, int32_t AValeur, TypeClasseFormatSerialisation);
  static int32_t Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation);
};

struct DescriptionInt64 {
  using TypeValeur = int64_t;
  static constexpr const char* MotTrace = "INT64";
  static IPtr<IMetaInfo> MetaInfo();
  static void Vider(int64_t& AValeur, bool) { AValeur = 0; }
  static bool EstNulle(int64_t) { return false; }
  static int Comparer(int64_t a, int64_t b, int32_t AMode) { return AppliquerMode((a > b) - (a < b), AMode); }
  static std::string Texte(int64_t AValeur) { return std::to_string(AValeur); }
  static void Ecrire(IFormatter* AFormateur, int64_t AValeur, TypeClasseFormatSerialisation);
  static int64_t Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation);
};

// Reals: tolerance 1E-12.
struct DescriptionReal {
  using TypeValeur = double;
  static constexpr const char* MotTrace = "REAL";
  static IPtr<IMetaInfo> MetaInfo();
  static void Vider(double& AValeur, bool) { AValeur = 0; }
  static bool EstNulle(double AValeur);
  static int Comparer(double a, double b, int32_t AMode) {
    return AppliquerMode(ComparerReelsTolerants(a, b, 1E-12), AMode);
  }
  static std::string Texte(double AValeur) { return TexteReel(AValeur); }
  static void Ecrire(IFormatter* AFormateur, double AValeur, TypeClasseFormatSerialisation);
  static double Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation);
};

// Singles travel widened to 8 bytes; tolerance 1E-4. A double read that lies beyond the range of a
// single becomes the infinity of its sign (the conversion would be undefined).
struct DescriptionSingle {
  using TypeValeur = float;
  static constexpr const char* MotTrace = "SINGLE";
  static IPtr<IMetaInfo> MetaInfo();
  static void Vider(float& AValeur, bool) { AValeur = 0; }
  static bool EstNulle(float AValeur);
  static int Comparer(float a, float b, int32_t AMode) {
    return AppliquerMode(ComparerReelsTolerants(a, b, 1E-4), AMode);
  }
  static std::string Texte(float AValeur) { return TexteReel(AValeur); }
  static void Ecrire(IFormatter* AFormateur, float AValeur, TypeClasseFormatSerialisation);
  static float Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation);
};

// Texts: null when empty, compared ignoring case in the French collation.
struct DescriptionString {
  using TypeValeur = std::string;
  static constexpr const char* MotTrace = "STRING";
  static IPtr<IMetaInfo> MetaInfo();
  static void Vider(std::string& AValeur, bool) { AValeur.clear(); }
  static bool EstNulle(const std::string& AValeur) { return AValeur.empty(); }
  static int Comparer(const std::string& a, const std::string& b, int32_t AMode);
  static std::string Texte(const std::string& AValeur) { return AValeur; }
  static void Ecrire(IFormatter* AFormateur, const std::string& AValeur, TypeClasseFormatSerialisation);
  static std::string Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation);
};

// Durations: empty is zero (not null); the duration's own total order, whatever the mode.
struct DescriptionDuree {
  using TypeValeur = TypeDuree;
  static constexpr const char* MotTrace = "TypeDuree";
  static IPtr<IMetaInfo> MetaInfo();
  static void Vider(TypeDuree& AValeur, bool) { AValeur = TypeDuree{}; }
  static bool EstNulle(const TypeDuree& AValeur) { return AValeur.EstNulle(); }
  static int Comparer(const TypeDuree& a, const TypeDuree& b, int32_t) { return TypeDuree::Comparer(a, b); }
  static std::string Texte(const TypeDuree& AValeur);
  static void Ecrire(IFormatter* AFormateur, const TypeDuree& AValeur, TypeClasseFormatSerialisation);
  static TypeDuree Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation);
};

// Week domains: null when empty under the week mask; ordered by descending 64-bit value; 8 bytes.
struct DescriptionDomaine {
  using TypeValeur = TypeDomaine;
  static constexpr const char* MotTrace = "TypeDomaine";
  static IPtr<IMetaInfo> MetaInfo();
  static void Vider(TypeDomaine& AValeur, bool) { AValeur = TypeDomaine::DomaineVide(); }
  static bool EstNulle(const TypeDomaine& AValeur) { return AValeur == TypeDomaine::DomaineVide(); }
  static int Comparer(const TypeDomaine& a, const TypeDomaine& b, int32_t AMode);
  static std::string Texte(const TypeDomaine& AValeur) { return AValeur.ToString(); }
  static void Ecrire(IFormatter* AFormateur, const TypeDomaine& AValeur, TypeClasseFormatSerialisation);
  static TypeDomaine Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation);
};

// Interface references (counted): nil is empty and null; unsigned order of the references; written
// with the class name of the object behind them.
struct DescriptionInterface {
  using TypeValeur = IPtr<IInterface>;
  static constexpr const char* MotTrace = "IINTERFACE";
  static IPtr<IMetaInfo> MetaInfo();
  static void Vider(IPtr<IInterface>& AValeur, bool) { AValeur = nullptr; }
  static bool EstNulle(const IPtr<IInterface>& AValeur) { return !AValeur; }
  static int Comparer(const IPtr<IInterface>& a, const IPtr<IInterface>& b, int32_t AMode);
  static std::string Texte(const IPtr<IInterface>& AValeur);
  static std::string TracerSuite(const IPtr<IInterface>& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Ecrire(IFormatter* AFormateur, const IPtr<IInterface>& AValeur, TypeClasseFormatSerialisation AFormat);
  static IPtr<IInterface> Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

// Object references (not counted): freed by Vider when ALiberer; compared by ComparerInstances, which
// applies the mode itself; the meta-information is the root class's.
struct DescriptionObject {
  using TypeValeur = TObject*;
  static constexpr const char* MotTrace = "TOBJECT";
  static IPtr<IMetaInfo> MetaInfo();
  static void Vider(TObject*& AValeur, bool ALiberer);
  static bool EstNulle(TObject* AValeur) { return AValeur == nullptr; }
  static int Comparer(TObject* a, TObject* b, int32_t AMode) {
    return TCustomComparable::ComparerInstances(a, b, AMode);
  }
  static std::string Texte(TObject* AValeur);
  static std::string TracerSuite(TObject* AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Ecrire(IFormatter* AFormateur, TObject* AValeur, TypeClasseFormatSerialisation AFormat);
  static TObject* Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesInteger : public _METHODES_Classe<DescriptionInteger> {};
class TMethodesInt64 : public _METHODES_Classe<DescriptionInt64> {};
class TMethodesReal : public _METHODES_Classe<DescriptionReal> {};
class TMethodesSingle : public _METHODES_Classe<DescriptionSingle> {};
class TMethodesString : public _METHODES_Classe<DescriptionString> {};
class TMethodesDuree : public _METHODES_Classe<DescriptionDuree> {};
class TMethodesTypeDomaine : public _METHODES_Classe<DescriptionDomaine> {};
class TMethodesInterface : public _METHODES_Classe<DescriptionInterface> {};
class TMethodesObject : public _METHODES_Classe<DescriptionObject> {};

static_assert(MethodesType<TMethodesBooleen> && MethodesType<TMethodesCardinal> && MethodesType<TMethodesInteger> &&
              MethodesType<TMethodesInt64> && MethodesType<TMethodesReal> && MethodesType<TMethodesSingle> &&
              MethodesType<TMethodesDateTime> && MethodesType<TMethodesString> && MethodesType<TMethodesDuree> &&
              MethodesType<TMethodesTypeDomaine> && MethodesType<TMethodesInterface> && MethodesType<TMethodesObject>);

}  // namespace nv
