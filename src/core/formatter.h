// The formatter: the one object through which every message and every database file is written and
// read.
//
// A formatter wraps a stream and offers a typed Write/Read pair per simple type, strings in a chosen
// text encoding, GUIDs, class references (by the name of their class meta-information), values
// described by their run-time type information (`PrmWrite`/`PrmRead`), nested named blocks, and whole
// objects or interfaces (class name, then the content chosen by a serialisation format).
//
// Result convention: every Write and Read answers the number of bytes moved, or -1 when a transfer
// fell short and `WithExceptions` is false (with it, the stream errors are raised). Composite
// operations add up their parts with `CumulerResultat`: once a part answered -1 the total stays -1.
//
// Ownership and lifetime: formatters are created self-destroying. Hold one through an interface
// reference (`IPtr<IFormatter>`, `IPtr<IBinaryFormatter>`) for its whole use; it dies at the last
// release and frees its stream when it owns it. Interface arguments named `AFormatter` are passed as
// plain pointers (no reference taken), so a formatter is never freed by the objects it serialises.
// Threads: a formatter is used by one thread at a time and takes no lock of its own, except the
// meta-information registry's critical section around each class name it writes or reads.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/flux.h"
#include "core/guid.h"
#include "core/interface.h"
#include "core/meta_info.h"
#include "core/objet_interfacable.h"
#include "core/type_info.h"

namespace nv {

class TCustomFormatSerialisation;
// A serialisation format is a class; it is passed as its single, stateless representative
// (`TFSComplet::ClasseFormat()`, see serialisation.h). Nil stands for the complete format.
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

// Range errors of enumerations and sets read or written through PrmWrite/PrmRead.
NV_EXCEPTION(ERangeError, Exception)
// Errors of the formatter itself: unknown class names, types it cannot write or read, objects that
// cannot be serialised.
NV_EXCEPTION(EFormatterError, Exception)

inline constexpr const char* MsgMetaInfoManquantes =
    "Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.";
inline constexpr const char* MsgTableauSansTypeInfo =
    "Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution";
inline constexpr const char* MsgNeSaitPasEcrire = "%s.Write () ne sait pas écrire une donnée de type %s";
inline constexpr const char* MsgNeSaitPasLire = "%s.Read () ne sait pas lire une donnée de type %s";
inline constexpr const char* MsgObjetsTropImbriques = "Objets imbriqués sur plus de %s niveaux";
inline constexpr const char* MsgObjetSansMetaInfo =
    "Un objet de classe %s ne peut pas être sérialisé : il ne donne pas ses méta-informations de classe";

// The most objects nested in one another that a formatter writes or reads: deeper input (or a cycle
// of objects) is refused with EFormatterError instead of exhausting the stack.
inline constexpr int32_t ProfondeurObjetsMax = 512;

// The name under which nil objects, interfaces and classes travel.
inline constexpr const char* NomMetaInfoNil = "NIL";

// The message model with each %s replaced, in order, by the next argument.
std::string FormaterMessage(std::string_view AModele, std::initializer_list<std::string_view> AArguments);

// Adds the result of one part of a composite operation to the running total: -1 is sticky.
inline void CumulerResultat(int32_t& ATotal, int32_t AResultat) {
  if (ATotal == -1 || AResultat == -1)
    ATotal = -1;
  else
    ATotal += AResultat;
}

// The named objects and interfaces shared by the objects of one serialisation.
struct IContexteSerialisation : virtual IInterface {
  static constexpr TGUID IID = Guid("{665A926C-FCCC-4A68-93AB-744271BB08A1}");
  // The object stored under the name; EListError "Elément introuvable" when there is none.
  virtual TObject* GetObjetConnu(const std::string& ANom) = 0;
  // Adds or replaces; nil removes the name.
  virtual void SetObjetConnu(const std::string& ANom, TObject* AObjet) = 0;
  virtual IPtr<IInterface> GetInterfaceConnue(const std::string& ANom) = 0;
  virtual void SetInterfaceConnue(const std::string& ANom, IInterface* AInterface) = 0;
};

// --- Records of simple values ------------------------------------------------------------------------

// The simple values, each the value of one Write/Read pair: bool (WriteBool), char16_t (WriteChar),
// int8_t (WriteShortInt), int16_t (WriteSmallInt), int32_t (WriteLongInt), int64_t (WriteInt64),
// uint8_t (WriteByte), uint16_t (WriteWord), uint32_t (WriteLongWord), float (WriteSingle), double
// (WriteDouble, so also TDateTime) and TGUID (WriteGUID). In the binary form their bytes are the
// value's own, except bool (one byte, 0 or 1; any byte but 0 reads as true).
template <class T>
concept ValeurSimple =
    std::same_as<T, bool> || std::same_as<T, char16_t> || std::same_as<T, int8_t> || std::same_as<T, int16_t> ||
    std::same_as<T, int32_t> || std::same_as<T, int64_t> || std::same_as<T, uint8_t> || std::same_as<T, uint16_t> ||
    std::same_as<T, uint32_t> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, TGUID>;

// The Write (resp. Read) operation of the value's type, called on a formatter of class F.
template <ValeurSimple T, class F>
int32_t EcrireValeurSimple(F& AFormatter, T AValeur) {
  if constexpr (std::same_as<T, bool>)
    return AFormatter.WriteBool(AValeur);
  else if constexpr (std::same_as<T, char16_t>)
    return AFormatter.WriteChar(AValeur);
  else if constexpr (std::same_as<T, int8_t>)
    return AFormatter.WriteShortInt(AValeur);
  else if constexpr (std::same_as<T, int16_t>)
    return AFormatter.WriteSmallInt(AValeur);
  else if constexpr (std::same_as<T, int32_t>)
    return AFormatter.WriteLongInt(AValeur);
  else if constexpr (std::same_as<T, int64_t>)
    return AFormatter.WriteInt64(AValeur);
  else if constexpr (std::same_as<T, uint8_t>)
    return AFormatter.WriteByte(AValeur);
  else if constexpr (std::same_as<T, uint16_t>)
    return AFormatter.WriteWord(AValeur);
  else if constexpr (std::same_as<T, uint32_t>)
    return AFormatter.WriteLongWord(AValeur);
  else if constexpr (std::same_as<T, float>)
    return AFormatter.WriteSingle(AValeur);
  else if constexpr (std::same_as<T, double>)
    return AFormatter.WriteDouble(AValeur);
  else
    return AFormatter.WriteGUID(AValeur);
}
template <ValeurSimple T, class F>
int32_t LireValeurSimple(F& AFormatter, T& AValeur) {
  if constexpr (std::same_as<T, bool>)
    return AFormatter.ReadBool(AValeur);
  else if constexpr (std::same_as<T, char16_t>)
    return AFormatter.ReadChar(AValeur);
  else if constexpr (std::same_as<T, int8_t>)
    return AFormatter.ReadShortInt(AValeur);
  else if constexpr (std::same_as<T, int16_t>)
    return AFormatter.ReadSmallInt(AValeur);
  else if constexpr (std::same_as<T, int32_t>)
    return AFormatter.ReadLongInt(AValeur);
  else if constexpr (std::same_as<T, int64_t>)
    return AFormatter.ReadInt64(AValeur);
  else if constexpr (std::same_as<T, uint8_t>)
    return AFormatter.ReadByte(AValeur);
  else if constexpr (std::same_as<T, uint16_t>)
    return AFormatter.ReadWord(AValeur);
  else if constexpr (std::same_as<T, uint32_t>)
    return AFormatter.ReadLongWord(AValeur);
  else if constexpr (std::same_as<T, float>)
    return AFormatter.ReadSingle(AValeur);
  else if constexpr (std::same_as<T, double>)
    return AFormatter.ReadDouble(AValeur);
  else
    return AFormatter.ReadGUID(AValeur);
}

// The binary form of a simple value: its size, and its copy to and from bytes.
template <ValeurSimple T>
constexpr int32_t TailleBinaire() {
  return std::same_as<T, bool> ? 1 : static_cast<int32_t>(sizeof(T));
}
template <ValeurSimple T>
void DeposerBinaire(uint8_t* ADestination, const T& AValeur) {
  if constexpr (std::same_as<T, bool>)
    *ADestination = AValeur ? 1 : 0;
  else
    std::memcpy(ADestination, &AValeur, sizeof(T));
}
template <ValeurSimple T>
void PrendreBinaire(const uint8_t* ASource, T& AValeur) {
  if constexpr (std::same_as<T, bool>)
    AValeur = *ASource != 0;
  else
    std::memcpy(&AValeur, ASource, sizeof(T));
}

struct IFormatterTypesSimples;

// Fields of simple values of one record type, moved in one call (WriteValeurs / ReadValeurs) where a
// formatter can move them at once, with the same bytes, results and errors as one Write (resp. Read)
// per field in order. Made once per list of fields by ValeursSimples<&R::Champ...>(): each operation
// is compiled for the list (its size a constant, each field copied at its place with no dispatch),
// so that a formatter reaches a whole record through one indirect call.
struct TValeursSimples {
  // Bytes of the fields in the binary form.
  int32_t Taille;
  // The fields to and from their binary form (Taille bytes, which the caller vouches for).
  void (*Deposer)(uint8_t* ADestination, const void* ARecord);
  void (*Prendre)(const uint8_t* ASource, void* ARecord);
  // The fields one by one through the formatter's own operations, the results added up
  // (CumulerResultat).
  int32_t (*EcrireUneAUne)(IFormatterTypesSimples& AFormatter, const void* ARecord);
  int32_t (*LireUneAUne)(IFormatterTypesSimples& AFormatter, void* ARecord);
  // For a formatter whose simple values are the bytes of a memory stream (AFlux, nil when they are
  // not): the whole record in place in AFlux when it has room at the position (resp. holds the bytes),
  // with one bounds check; otherwise, or without AFlux, EcrireUneAUne (resp. LireUneAUne) on AFormatter.
  int32_t (*EcrireEnPlace)(IFormatterTypesSimples& AFormatter, TMemoryStream* AFlux, const void* ARecord);
  int32_t (*LireEnPlace)(IFormatterTypesSimples& AFormatter, TMemoryStream* AFlux, void* ARecord);
};

namespace formatter_detail {
template <class>
struct Membre;
template <class R, class M>
struct Membre<M R::*> {
  using Record = R;
  using Type = M;
};
template <auto Premier, auto...>
struct RecordDe {
  using Type = typename Membre<decltype(Premier)>::Record;
};

// The operations of TValeursSimples for the fields Champs (F, the formatter's interface, is a
// parameter only because that interface is declared below).
template <auto... Champs>
struct ChampsSimples {
  using R = typename RecordDe<Champs...>::Type;
  static constexpr int32_t Taille = (TailleBinaire<typename Membre<decltype(Champs)>::Type>() + ...);

  static void Deposer(uint8_t* ADestination, const void* ARecord) {
    const R& r = *static_cast<const R*>(ARecord);
    ((DeposerBinaire(ADestination, r.*Champs),
      ADestination += TailleBinaire<typename Membre<decltype(Champs)>::Type>()),
     ...);
  }
  static void Prendre(const uint8_t* ASource, void* ARecord) {
    R& r = *static_cast<R*>(ARecord);
    ((PrendreBinaire(ASource, r.*Champs), ASource += TailleBinaire<typename Membre<decltype(Champs)>::Type>()), ...);
  }
  // Out of line: the in-place operations keep to their common case.
  template <class F>
  [[gnu::noinline]] static int32_t EcrireUneAUne(F& AFormatter, const void* ARecord) {
    const R& r = *static_cast<const R*>(ARecord);
    int32_t total = 0;
    (CumulerResultat(total, EcrireValeurSimple(AFormatter, r.*Champs)), ...);
    return total;
  }
  template <class F>
  [[gnu::noinline]] static int32_t LireUneAUne(F& AFormatter, void* ARecord) {
    R& r = *static_cast<R*>(ARecord);
    int32_t total = 0;
    (CumulerResultat(total, LireValeurSimple(AFormatter, r.*Champs)), ...);
    return total;
  }
  template <class F>
  static int32_t EcrireEnPlace(F& AFormatter, TMemoryStream* AFlux, const void* ARecord) {
    if (uint8_t* p = AFlux ? AFlux->PrendreEcriture(Taille) : nullptr) [[likely]] {
      Deposer(p, ARecord);
      return Taille;
    }
    return EcrireUneAUne(AFormatter, ARecord);
  }
  template <class F>
  static int32_t LireEnPlace(F& AFormatter, TMemoryStream* AFlux, void* ARecord) {
    if (const uint8_t* p = AFlux ? AFlux->PrendreLecture(Taille) : nullptr) [[likely]] {
      Prendre(p, ARecord);
      return Taille;
    }
    return LireUneAUne(AFormatter, ARecord);
  }
};
}  // namespace formatter_detail

// The description of the fields Champs (pointers to data members of one record type, each of a simple
// value), in that order.
template <auto... Champs>
const TValeursSimples& ValeursSimples() {
  using R = typename formatter_detail::RecordDe<Champs...>::Type;
  static_assert((std::same_as<typename formatter_detail::Membre<decltype(Champs)>::Record, R> && ...),
                "the fields belong to one record type");
  static_assert((ValeurSimple<typename formatter_detail::Membre<decltype(Champs)>::Type> && ...),
                "every field is a simple value");
  using C = formatter_detail::ChampsSimples<Champs...>;
  static const TValeursSimples valeurs{C::Taille,
                                       &C::Deposer,
                                       &C::Prendre,
                                       &C::template EcrireUneAUne<IFormatterTypesSimples>,
                                       &C::template LireUneAUne<IFormatterTypesSimples>,
                                       &C::template EcrireEnPlace<IFormatterTypesSimples>,
                                       &C::template LireEnPlace<IFormatterTypesSimples>};
  return valeurs;
}

struct IFormatterTypesSimples : virtual IInterface {
  static constexpr TGUID IID = Guid("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}");
  virtual int32_t WriteBool(bool AValeur) = 0;
  virtual int32_t ReadBool(bool& AValeur) = 0;
  // One UTF-16 code unit.
  virtual int32_t WriteChar(char16_t AValeur) = 0;
  virtual int32_t ReadChar(char16_t& AValeur) = 0;
  virtual int32_t WriteShortInt(int8_t AValeur) = 0;
  virtual int32_t ReadShortInt(int8_t& AValeur) = 0;
  virtual int32_t WriteSmallInt(int16_t AValeur) = 0;
  virtual int32_t ReadSmallInt(int16_t& AValeur) = 0;
  virtual int32_t WriteLongInt(int32_t AValeur) = 0;
  virtual int32_t ReadLongInt(int32_t& AValeur) = 0;
  virtual int32_t WriteInt64(int64_t AValeur) = 0;
  virtual int32_t ReadInt64(int64_t& AValeur) = 0;
  virtual int32_t WriteInteger(int32_t AValeur) = 0;
  virtual int32_t ReadInteger(int32_t& AValeur) = 0;
  virtual int32_t WriteByte(uint8_t AValeur) = 0;
  virtual int32_t ReadByte(uint8_t& AValeur) = 0;
  virtual int32_t WriteWord(uint16_t AValeur) = 0;
  virtual int32_t ReadWord(uint16_t& AValeur) = 0;
  virtual int32_t WriteLongWord(uint32_t AValeur) = 0;
  virtual int32_t ReadLongWord(uint32_t& AValeur) = 0;
  virtual int32_t WriteCardinal(uint32_t AValeur) = 0;
  virtual int32_t ReadCardinal(uint32_t& AValeur) = 0;
  virtual int32_t WriteSingle(float AValeur) = 0;
  virtual int32_t ReadSingle(float& AValeur) = 0;
  virtual int32_t WriteDouble(double AValeur) = 0;
  virtual int32_t ReadDouble(double& AValeur) = 0;
  // The 80-bit extended real: 10 bytes.
  virtual int32_t WriteExtended(long double AValeur) = 0;
  virtual int32_t ReadExtended(long double& AValeur) = 0;
  virtual int32_t WriteReal(double AValeur) = 0;
  virtual int32_t ReadReal(double& AValeur) = 0;
  virtual int32_t WriteTDateTime(TDateTime AValeur) = 0;
  virtual int32_t ReadTDateTime(TDateTime& AValeur) = 0;
  // UTF-8 text, written in the formatter's encoding.
  virtual int32_t WriteString(const std::string& AValeur) = 0;
  virtual int32_t ReadString(std::string& AValeur) = 0;
  virtual int32_t WriteTClass(const TClasse* AValeur) = 0;
  virtual int32_t ReadTClass(const TClasse*& AValeur) = 0;
  virtual int32_t WriteGUID(const TGUID& AValeur) = 0;
  virtual int32_t ReadGUID(TGUID& AValeur) = 0;
  // A value of any supported type, given by address and run-time type information.
  virtual int32_t PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) = 0;
  virtual int32_t PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) = 0;
  // The fields of a record in one call (see TValeursSimples): the same bytes, results and errors as the
  // Write (resp. Read) of each field in order, the results added up; a read changes a field only when
  // its value was read.
  virtual int32_t WriteValeurs(const TValeursSimples& AValeurs, const void* ARecord) = 0;
  virtual int32_t ReadValeurs(const TValeursSimples& AValeurs, void* ARecord) = 0;
  virtual int32_t WriteStartingBlock(const std::string& ANom) = 0;
  virtual int32_t ReadStartingBlock(const std::string& ANom) = 0;
  virtual int32_t WriteEndingBlock() = 0;
  virtual int32_t ReadEndingBlock() = 0;
  // The stream the values currently go to (the innermost open block for the sized formatter).
  virtual TStream* GetStream() = 0;
  // The encoding of strings (not owned: the shared encodings are never freed). Never nil.
  virtual TEncodage* GetEncodage() = 0;
  // Nil stands for UTF-8.
  virtual void SetEncodage(TEncodage* AValeur) = 0;
  virtual bool GetWithExceptions() = 0;
  virtual void SetWithExceptions(bool AValeur) = 0;
};

struct IFormatter : virtual IFormatterTypesSimples {
  static constexpr TGUID IID = Guid("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");
  virtual IPtr<IContexteSerialisation> GetContexte() = 0;
  virtual void SetContexte(IContexteSerialisation* AValeur) = 0;
  // The class name of the object behind AInterface ("NIL" for nil), then its content in AFormat.
  virtual void SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) = 0;
  // A new instance made from the class name read, its content read in AFormat; nil for "NIL" or a
  // class without instantiator. The instance's life follows its instantiator (a serialisable object
  // is made owned: whoever receives it frees it).
  virtual IPtr<IInterface> DeserialiserInterface(TypeClasseFormatSerialisation AFormat) = 0;
  virtual void SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
  // As DeserialiserInterface, answering the created object itself (nil for none). An owned object
  // is the caller's to free; a self-destroying one comes with one reference that the caller adopts
  // (IPtr<IInterface>::Adopter).
  virtual TObject* DeserialiserObjet(TypeClasseFormatSerialisation AFormat) = 0;
};

struct IBinaryFormatter : virtual IFormatter {
  static constexpr TGUID IID = Guid("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
  virtual int32_t WriteBuffer(const void* AValeur, int32_t ATaille) = 0;
  virtual int32_t ReadBuffer(void* AValeur, int32_t ATaille) = 0;
  // 4-byte size N then the N bytes of the whole stream, from its first byte.
  virtual int32_t WriteStream(TStream& AValeur) = 0;
  // 4-byte size N then N bytes appended at the stream's current position.
  virtual int32_t ReadStream(TStream& AValeur) = 0;
};

// The common base of the formatters: construction and stream ownership, the non-virtual forwarding
// operations, class references and meta-information names, objects and interfaces, and the kinds of
// PrmWrite/PrmRead that do not depend on the byte form. The simple values, strings, GUIDs and blocks
// are for the descendants.
class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter {
  NV_CLASSE(TCustomFormatter, TObjetInterfacable)
 public:
  // AEncodage: the encoding of strings, not owned (nil for UTF-8). With no stream given, the formatter
  // creates an empty memory stream and owns it whatever AOwnedStream says. AConteneur: the container of the interfaced
  // object (nil for none).
  TCustomFormatter(TEncodage* AEncodage, bool AAvecExceptions, TStream* AStream = nullptr, bool AOwnedStream = false,
                   IInterface* AConteneur = nullptr);
  ~TCustomFormatter() override;

  TStream* GetStream() override { return FStream; }
  // Writes the name of a meta-information, or "NIL" for none.
  virtual int32_t EcrireMetaInfo(IMetaInfo* AMetaInfo);
  // Reads a name: "NIL" gives nil; any other name must designate exactly one meta-information.
  virtual int32_t LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo);
  // Bytes that precede and follow the content of a value (the sized formatter's 4-byte size).
  virtual int32_t GetTaillePreambule() const { return 0; }
  virtual int32_t GetTailleConclusion() const { return 0; }

  int32_t WriteInteger(int32_t AValeur) final { return WriteLongInt(AValeur); }
  int32_t ReadInteger(int32_t& AValeur) final;
  int32_t WriteCardinal(uint32_t AValeur) final { return WriteLongWord(AValeur); }
  int32_t ReadCardinal(uint32_t& AValeur) final;
  int32_t WriteReal(double AValeur) final { return WriteDouble(AValeur); }
  int32_t ReadReal(double& AValeur) final;
  int32_t WriteTDateTime(TDateTime AValeur) override { return WriteDouble(AValeur); }
  int32_t ReadTDateTime(TDateTime& AValeur) override { return ReadDouble(AValeur); }

  int32_t WriteTClass(const TClasse* AValeur) override;
  int32_t ReadTClass(const TClasse*& AValeur) override;
  int32_t PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) override;
  int32_t PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) override;
  // Field by field.
  int32_t WriteValeurs(const TValeursSimples& AValeurs, const void* ARecord) override {
    return AValeurs.EcrireUneAUne(*this, ARecord);
  }
  int32_t ReadValeurs(const TValeursSimples& AValeurs, void* ARecord) override {
    return AValeurs.LireUneAUne(*this, ARecord);
  }

  TEncodage* GetEncodage() override { return FEncodage; }
  void SetEncodage(TEncodage* AValeur) override;
  bool GetWithExceptions() override { return FWithExceptions; }
  void SetWithExceptions(bool AValeur) override { FWithExceptions = AValeur; }
  IPtr<IContexteSerialisation> GetContexte() override { return FContexte; }
  void SetContexte(IContexteSerialisation* AValeur) override { FContexte = AValeur; }

  void SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) final;
  IPtr<IInterface> DeserialiserInterface(TypeClasseFormatSerialisation AFormat) final;
  void SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) final;
  TObject* DeserialiserObjet(TypeClasseFormatSerialisation AFormat) final;

  TStream* Stream() { return GetStream(); }
  bool OwnedStream() const { return FOwnedStream; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  // The "ne sait pas écrire/lire" errors naming this formatter's class and the kind.
  [[noreturn]] void ErreurTypeNonGere(bool AEcriture, const TTypeInfo* APtrTypeInfo) const;

  // Counts one more level of nested objects for the lifetime of the guard (EFormatterError beyond
  // ProfondeurObjetsMax): a descendant that reads an object's content itself counts it too.
  class TNiveauObjet {
   public:
    explicit TNiveauObjet(TCustomFormatter& AFormatter);
    ~TNiveauObjet() { --FFormatter.FProfondeurObjets; }
    TNiveauObjet(const TNiveauObjet&) = delete;
    TNiveauObjet& operator=(const TNiveauObjet&) = delete;

   private:
    TCustomFormatter& FFormatter;
  };

 private:
  // Reads a class name and creates the instance (nil for "NIL" or no instantiator), the content
  // read into it by the format; the instance is freed again when the content cannot be read.
  TObject* LireInstance(TypeClasseFormatSerialisation AFormat, IPtr<IInterface>& AInterface);

  int32_t FProfondeurObjets = 0;

  bool FOwnedStream;
  bool FWithExceptions;
  TStream* FStream;
  TEncodage* FEncodage;
  IPtr<IContexteSerialisation> FContexte;
};

// Raises the formatter's stream errors for the time of a read of outside input: a short read then
// stops the reading, where a formatter that answers -1 would let a corrupt count go round its loop.
// F: the formatter's type as the caller holds it (a class that seals the two operations is then
// called without a virtual call).
template <class F = IFormatter>
class TLectureAvecExceptions {
 public:
  explicit TLectureAvecExceptions(F* AFormatter) : FFormatter(AFormatter), FAvant(AFormatter->GetWithExceptions()) {
    FFormatter->SetWithExceptions(true);
  }
  ~TLectureAvecExceptions() { FFormatter->SetWithExceptions(FAvant); }
  TLectureAvecExceptions(const TLectureAvecExceptions&) = delete;
  TLectureAvecExceptions& operator=(const TLectureAvecExceptions&) = delete;

 private:
  F* FFormatter;
  bool FAvant;
};

// Reads a class name of outside input through the formatter's own reading when it has one (a
// formatter of database files resolves its alias names there): its meta-information, nil for "NIL",
// and in ANom the name for messages. An unknown name raises EFormatterError, a short read EReadError;
// nothing is created.
IPtr<IMetaInfo> LireNomClasse(IFormatter* AFormatter, std::string& ANom);

// The bytes left to read in the formatter's stream (0 without a stream): readers of outside input
// check the counts they read against it before allocating.
inline int64_t OctetsRestants(IFormatter* AFormatter) {
  TStream* flux = AFormatter->GetStream();
  return flux ? flux->Size() - flux->Position() : 0;
}

}  // namespace nv
