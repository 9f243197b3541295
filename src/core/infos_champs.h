// Record field information: every field of a record type, found by its path, with the comparison,
// serialisation and text-form routines of its type; multi-field comparison orders built from field
// names; and the stream of length-prefixed texts used by record dumps.
//
// Paths: a top-level field is its name; a field of a nested record is the enclosing path, "." and its
// name ("a.x"); an element of an array indexed by an enumeration is the array's path followed by the
// value's name between brackets ("t[E1]"), and the fields of such an element follow the same rules
// ("t[E1].x"). Paths are matched ignoring case. Offsets count from the start of the top-level record.
//
// Ownership: `CreerInfosChamps` answers a new `TInfosChamps` owned by the caller; it owns its fields,
// which live as long as it does (a `TypeComparateurChamps` refers to them without owning them). The
// field information is built while tables are initialised, on the main thread, and then only read.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/comparateurs.h"
#include "core/flux.h"
#include "core/objet.h"
#include "core/type_info.h"

namespace nv {

NV_EXCEPTION(EExceptionErreurCreationIndex, Exception)

inline constexpr const char* MsgChampInexistant =
    "Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ";
inline constexpr const char* MsgPasDeComparateur =
    "Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"";
inline constexpr const char* MsgStrContenuChampInvalide = "<Invalide, exception dans TInfoChamp.StrContenuChamp>";
inline constexpr const char* MsgContenuInexistant = "<>";

// Filter of the dumps: every field (mfRaw), or only the fields that make sense to a reader (mfStd: no
// enclosing field has a text form, and the field has a text form or is not a record).
enum class TypeModeFiltreChamps : uint8_t { mfRaw, mfStd };

// A stream of texts, each written as its UTF-8 byte count (32-bit little-endian signed) followed by
// the bytes.
class TDebugStream : public TMemoryStream {
  NV_CLASSE(TDebugStream, TMemoryStream)
 public:
  // Appends one text at the end of the stream.
  void AjouterChaine(std::string_view AChaine);
  // The texts of such a byte sequence, in order. Reading stops at a negative count, at a count larger
  // than the bytes that remain, or when fewer bytes remain than a count takes.
  static std::vector<std::string> Decoder(const void* ABytes, int64_t ATaille);
};

class TInfoChamp : public TObject {
  NV_CLASSE(TInfoChamp, TObject)
 public:
  // The routines are taken from the registries for the field's type. ATailleOctets is the room the
  // field takes in the record, known even when its type has no type information.
  TInfoChamp(std::string ANomChamp, TInfoChamp* AParent, int32_t AOffset, const TTypeInfo* ATypeInfo,
             int32_t ATailleOctets);

  const std::string& NomChamp() const { return FNomChamp; }
  TInfoChamp* Parent() const { return FParent; }
  int32_t Offset() const { return FOffset; }
  // Bytes of the field's type; -1 when it has no type information.
  int32_t Size() const { return FSize; }
  const TTypeInfo* TypeInfo() const { return FTypeInfo; }
  TTypeKind TypeKind() const { return FTypeKind; }
  TComparateur_ Comparateur() const { return FComparateur; }
  TSerialiseur_ Serialiseur() const { return FSerialiseur; }
  TClassStringReprDecl StringRepr() const { return FStringRepr; }
  // For an array indexed by an enumeration: the enumeration's value names.
  const std::vector<std::string>& ValeursEnum() const { return FValeursEnum; }
  int32_t TailleOctets() const { return FTailleOctets; }

  // The text of the field in the record at AData: its text form when the type has one, otherwise
  // the general text of the typed value; "<Invalide, exception dans TInfoChamp.StrContenuChamp>" when
  // the conversion raises.
  std::string StrContenuChamp(const void* AData) const;
  // path + " @" + offset + " : " + the name of the kind ("a.x @8 : tkInteger").
  std::string ToString() const;
  // Whether an enclosing field has a text form.
  bool Parent_Has_Repr() const;
  // Whether the field passes the dump filter.
  bool PasseFiltre(TypeModeFiltreChamps AMode) const;

 private:
  std::string FNomChamp;
  TInfoChamp* FParent;
  int32_t FOffset;
  int32_t FSize;
  const TTypeInfo* FTypeInfo;
  TTypeKind FTypeKind;
  TComparateur_ FComparateur;
  TSerialiseur_ FSerialiseur;
  TClassStringReprDecl FStringRepr;
  std::vector<std::string> FValeursEnum;
  int32_t FTailleOctets;
};

class TInfosChamps : public TObject {
  NV_CLASSE(TInfosChamps, TObject)
 public:
  TInfosChamps() = default;
  ~TInfosChamps() override;

  // The field whose path matches, ignoring case; nil when none.
  TInfoChamp* GetInfoChamp(std::string_view ANomChamp) const;
  // The same on a field information that may be nil (nil then).
  static TInfoChamp* GetInfoChamp(const TInfosChamps* AInfos, std::string_view ANomChamp);
  // With "[*]" in the name: one entry per value of the enumeration indexing the array named before
  // "[*]" (nil where no field has the expanded path); empty when that array is unknown or not indexed
  // by an enumeration. Without: the one field found (possibly nil).
  std::vector<TInfoChamp*> GetChamps(std::string_view ANomChamp) const;
  // Every field in creation order.
  const std::vector<TInfoChamp*>& GetListeChamps() const { return FChamps; }
  // The fields, in order, whose values differ between the two records (enclosing and enclosed
  // fields both appear). Texts and dynamic arrays are compared by value, the rest byte by byte.
  std::vector<TInfoChamp*> CompareContenus(const void* AContenu1, const void* AContenu2) const;
  // One text per field: its StrContenuChamp, preceded by its path and ":" when asked.
  std::vector<std::string> StrContenu(const void* AData, bool AAvecNomChamp) const;

  // For each field passing the filter, in order, append its ToString / its StrContenuChamp / "<>".
  void AjouterNomsChamps(TDebugStream& AStream, TypeModeFiltreChamps AMode) const;
  void AjouterStrContenu(TDebugStream& AStream, const void* AData, TypeModeFiltreChamps AMode) const;
  void AjouterContenuInexistant(TDebugStream& AStream, TypeModeFiltreChamps AMode) const;

  // Every field's ToString followed by "; ".
  std::string ToString() const;

  // Adds a field at the end (the list takes ownership).
  void Ajouter(TInfoChamp* AChamp);

 private:
  std::unordered_map<std::string, TInfoChamp*> FChampsParNom;  // lower-cased path -> field
  std::vector<TInfoChamp*> FChamps;                            // owned, creation order
};

// A new field information for a record type (empty for a type that is not a record or for nil).
TInfosChamps* CreerInfosChamps(const TTypeInfo* AInfo);
template <class T>
TInfosChamps* CreerInfosChamps() {
  return CreerInfosChamps(InfoType<T>());
}

// One element of a comparison order.
struct TypeComparateur {
  TInfoChamp* FField = nullptr;
  int32_t FOffset = 0;
  TComparateur_ FComparateur = nullptr;
  bool FInverse = false;  // descending
};

// An order-preserving 32-bit image of the first fields of a comparison order, for indexes that keep it
// next to each entry so that a search compares images instead of reading records: for two records
// whose images differ, the order of the images is the order of the records. Only fields of at most
// 32 bits compared exactly as integers have one (ComparerInteger, ComparerCardinal, ComparerByte...);
// texts, reals (compared with a tolerance) and other routines have none (`Defini` false).
//
// When the second element of the order is such a field too, the image is composite: the first field in
// the high bits (8 or 16 bits as it is, a 32-bit field clamped to 24 bits), the second below it in the
// bits left, clamped. Clamping keeps the order (equal images are then compared in full): a first field
// above or below its range gives the largest or the smallest image whatever follows. A search on the
// first field alone (level 1) compares the high bits only (`MasqueNiveau`).
struct TypePrefixeCle {
  enum class TypeGenre : uint8_t { pcAucun, pcU8, pcI8, pcU16, pcI16, pcU32, pcI32 };
  TypeGenre FGenre = TypeGenre::pcAucun;
  int32_t FOffset = 0;
  bool FInverse = false;  // descending field: the image is complemented
  bool FComplet = false;  // equal images mean equal records on every level of the order
  // The second field of a composite image (pcAucun: the image is the first field's alone).
  TypeGenre FGenreSuivant = TypeGenre::pcAucun;
  int32_t FOffsetSuivant = 0;
  bool FInverseSuivant = false;
  // The elements of the order (level 0 compares them all).
  int32_t FNombreChamps = 1;

  bool Defini() const { return FGenre != TypeGenre::pcAucun; }
  bool Composite() const { return FGenreSuivant != TypeGenre::pcAucun; }
  // The image of the record's fields (0 when none is defined). The image of one field, the case of
  // nearly every index, is computed in line; a composite one out of line (CalculerComposite).
  uint32_t Calculer(const void* AContenu) const {
    if (Composite()) [[unlikely]]
      return CalculerComposite(AContenu);
    const uint32_t v = Naturel(FGenre, static_cast<const uint8_t*>(AContenu) + FOffset);
    return FInverse ? ~v : v;
  }
  // Whether the two records have the same image (Calculer of each): the image of one field is the
  // field itself, compared as its bytes.
  bool MemeImage(const void* AContenu1, const void* AContenu2) const {
    if (Composite()) [[unlikely]]
      return CalculerComposite(AContenu1) == CalculerComposite(AContenu2);
    const auto* p1 = static_cast<const uint8_t*>(AContenu1) + FOffset;
    const auto* p2 = static_cast<const uint8_t*>(AContenu2) + FOffset;
    switch (FGenre) {
      case TypeGenre::pcAucun: return true;
      case TypeGenre::pcU8:
      case TypeGenre::pcI8: return *p1 == *p2;
      case TypeGenre::pcU16:
      case TypeGenre::pcI16: return Charger<uint16_t>(p1) == Charger<uint16_t>(p2);
      case TypeGenre::pcU32:
      case TypeGenre::pcI32: return Charger<uint32_t>(p1) == Charger<uint32_t>(p2);
    }
    return true;
  }
  // The bits of the image a search on the first ANiveau elements compares (0: every element).
  uint32_t MasqueNiveau(int32_t ANiveau) const {
    return Composite() && ANiveau == 1 ? ~Plafond(32 - BitsPremier()) : 0xFFFFFFFFu;
  }
  // Whether two records whose images, within MasqueNiveau(ANiveau), are both AImage (masked) are equal on
  // the first ANiveau elements (0: every element) without reading them: a complete image; the fields
  // the level compares all in the image, none of them clamped (a clamped part shows as its smallest or
  // largest value, taken as clamped).
  bool Exacte(uint32_t AImage, int32_t ANiveau) const {
    if (FComplet) return true;
    const int32_t niveau = ANiveau <= 0 || ANiveau > FNombreChamps ? FNombreChamps : ANiveau;
    if (!Composite()) return niveau == 1;
    if (niveau > 2) return false;
    const uint32_t bits1 = BitsPremier(), bits2 = 32 - bits1;
    const uint32_t a = AImage >> bits2, b = AImage & Plafond(bits2);
    if (Largeur(FGenre) > bits1 && (a == 0 || a == Plafond(bits1))) return false;
    return niveau == 1 || Largeur(FGenreSuivant) <= bits2 || (b != 0 && b != Plafond(bits2));
  }
  // The bits of a field of that kind.
  static uint32_t Largeur(TypeGenre AGenre) {
    switch (AGenre) {
      case TypeGenre::pcU8:
      case TypeGenre::pcI8: return 8;
      case TypeGenre::pcU16:
      case TypeGenre::pcI16: return 16;
      default: return 32;
    }
  }
  // The bits the first field of a composite image takes.
  uint32_t BitsPremier() const { return Largeur(FGenre) >= 32 ? 24 : Largeur(FGenre); }

 private:
  // The image of a composite order (see the top of this structure).
  uint32_t CalculerComposite(const void* AContenu) const;
  static uint32_t Plafond(uint32_t ABits) { return ABits >= 32 ? 0xFFFFFFFFu : (1u << ABits) - 1; }
  // The field as an unsigned value of the same order (a signed one offset by half its range).
  static uint32_t Naturel(TypeGenre AGenre, const uint8_t* p) {
    switch (AGenre) {
      case TypeGenre::pcAucun: return 0;
      case TypeGenre::pcU8: return *p;
      case TypeGenre::pcI8: return static_cast<uint8_t>(*p ^ 0x80u);
      case TypeGenre::pcU16: return Charger<uint16_t>(p);
      case TypeGenre::pcI16: return static_cast<uint16_t>(Charger<uint16_t>(p) ^ 0x8000u);
      case TypeGenre::pcU32: return Charger<uint32_t>(p);
      case TypeGenre::pcI32: return Charger<uint32_t>(p) ^ 0x80000000u;
    }
    return 0;
  }
  // The field on ABits bits in its own order, clamped: ADessus / ADessous when it lies beyond.
  static uint32_t Reduire(TypeGenre AGenre, const uint8_t* p, uint32_t ABits, bool& ADessus, bool& ADessous) {
    const uint32_t largeur = Largeur(AGenre);
    if (largeur <= ABits) return Naturel(AGenre, p);
    int64_t x = 0, bas = 0;
    if (AGenre == TypeGenre::pcI32 || AGenre == TypeGenre::pcI16 || AGenre == TypeGenre::pcI8) {
      x = largeur == 32 ? Charger<int32_t>(p) : (largeur == 16 ? Charger<int16_t>(p) : static_cast<int8_t>(*p));
      bas = -(int64_t{1} << (ABits - 1));
    } else {
      x = largeur == 32 ? Charger<uint32_t>(p) : (largeur == 16 ? Charger<uint16_t>(p) : *p);
    }
    const int64_t haut = bas + Plafond(ABits);
    ADessus = x > haut;
    ADessous = x < bas;
    return static_cast<uint32_t>(std::clamp(x, bas, haut) - bas);
  }
  template <class T>
  static T Charger(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
  }
};

// A multi-field comparison order: the first element that tells two records apart decides.
struct TypeComparateurChamps {
  std::vector<TypeComparateur> FComparateurs;
  int32_t FNbChamps = 0;

  // One element per name, in order of priority; a leading "!" makes the element descending. An
  // unknown name or a field without comparer raises EExceptionErreurCreationIndex and leaves the order
  // empty (FNbChamps 0).
  void CreateParNoms(const std::vector<std::string>& AChamps, const TInfosChamps* AInfosChamps);
  // One ascending element per field; a nil field leaves its element empty.
  void CreateParChamps(const std::vector<TInfoChamp*>& AChamps);

  std::vector<TInfoChamp*> GetChamps() const;
  // "[nom, !date]"; "(nil)" for an empty element.
  std::string ToString() const;
  // The image of the first field when its routine has one (see TypePrefixeCle), composite with the
  // second when that one has one too; complete when the image holds every element of the order whole.
  TypePrefixeCle Prefixe() const;
  // Whether the order is consistent (transitive, its equality an equivalence): false when an element
  // compares reals within a tolerance (ComparerReal, ComparerSingle, ComparerExtended).
  bool OrdreCoherent() const;
  // -1, 0 or 1: the records compared element by element (the first ALimite elements; 0 for all),
  // a descending element negated; empty elements are skipped.
  int Comparer(const void* AContenu1, const void* AContenu2, int32_t ALimite = 0) const;
};

}  // namespace nv
