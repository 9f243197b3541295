// Building the field information of a record type, the dumps of records and the comparison orders.
#include "core/infos_champs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/assertions.h"
#include "core/chaines.h"
#include "core/encodage.h"
#include "core/octets.h"

namespace nv {

namespace {

// Only the first "%s" is filled in; a template without one comes back unchanged. The value is
// inserted as it is, so a "%s" inside it is not expanded again.
std::string RemplacerS(std::string_view AModele, std::string_view AValeur) {
  std::string r(AModele);
  size_t pos = r.find("%s");
  if (pos != std::string::npos) r.replace(pos, 2, AValeur);
  return r;
}

// Significant bytes of a value of the type (the x87 extended real leaves padding after its 10 bytes).
size_t OctetsSignificatifs(const TTypeInfo* AInfo, size_t ATaille) {
  // A mantissa of 64 digits identifies the x87 format, whose value fills 10 bytes of a 12- or
  // 16-byte slot. The padding can differ between two equal values, so comparing it would report
  // false differences.
  if (AInfo && AInfo->Kind == TTypeKind::tkFloat && AInfo->FloatType == TFloatType::ftExtended &&
      std::numeric_limits<long double>::digits == 64)
    return std::min<size_t>(ATaille, 10);
  return ATaille;
}

// Copies at most 8 bytes into a zeroed 64-bit value, so a shorter ordinal is zero-extended; the
// clamp also turns a negative size into an empty copy, which gives 0. The copied bytes are the low
// ones on a little-endian machine.
uint64_t LireOrdinalNonSigne(const void* AValeur, int32_t ATaille) {
  uint64_t v = 0;
  std::memcpy(&v, AValeur, static_cast<size_t>(std::clamp(ATaille, 0, 8)));
  return v;
}

// Fifteen significant digits hide the binary rounding of a double: 0.1 gives "0.1". A single
// widened to long double shows its own: 0.1f gives "0.100000001490116". The longest result, sign
// and exponent included, fits well within the 64 characters.
std::string TexteReel(long double AValeur) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15Lg", AValeur);
  return tampon;
}

// Copies the bytes instead of dereferencing a cast pointer, so the value may lie at any alignment
// in its record. T must be trivially copyable: the tkUString case therefore refers to the
// std::string in place.
template <class T>
T Lire(const void* AValeur) {
  T v;
  std::memcpy(&v, AValeur, sizeof(T));
  return v;
}

// The general text of a value described by its type information.
std::string TexteValeur(const void* AValeur, const TTypeInfo* AInfo) {
  if (!AInfo) return "(inconnu)";
  switch (AInfo->Kind) {
    case TTypeKind::tkInteger:
      switch (AInfo->OrdType) {
        case TOrdType::otSByte: return std::to_string(Lire<int8_t>(AValeur));
        case TOrdType::otUByte: return std::to_string(Lire<uint8_t>(AValeur));
        case TOrdType::otSWord: return std::to_string(Lire<int16_t>(AValeur));
        case TOrdType::otUWord: return std::to_string(Lire<uint16_t>(AValeur));
        case TOrdType::otSLong: return std::to_string(Lire<int32_t>(AValeur));
        case TOrdType::otULong: return std::to_string(Lire<uint32_t>(AValeur));
      }
      break;
    case TTypeKind::tkInt64:
      // The kind covers signed and unsigned 64-bit integers alike; a negative lower bound is what
      // tells the signed ones apart.
      return AInfo->Min < 0 ? std::to_string(Lire<int64_t>(AValeur)) : std::to_string(Lire<uint64_t>(AValeur));
    case TTypeKind::tkChar: return AnsiVersUtf8(std::string_view(static_cast<const char*>(AValeur), 1));
    case TTypeKind::tkWChar: {
      char16_t unite = Lire<char16_t>(AValeur);
      return Utf16VersUtf8(std::u16string_view(&unite, 1));
    }
    case TTypeKind::tkEnumeration: {
      // The ordinal is used directly as an index into the names, so the first name stands for 0. A
      // value past the last name is shown as its number.
      uint64_t v = LireOrdinalNonSigne(AValeur, AInfo->Taille);
      return v < AInfo->NomsValeurs.size() ? AInfo->NomsValeurs[v] : std::to_string(v);
    }
    case TTypeKind::tkFloat:
      switch (AInfo->FloatType) {
        case TFloatType::ftSingle: return TexteReel(Lire<float>(AValeur));
        case TFloatType::ftDouble: return TexteReel(Lire<double>(AValeur));
        case TFloatType::ftExtended: return TexteReel(Lire<long double>(AValeur));
        default: return "(" + AInfo->Nom + ")";
      }
    case TTypeKind::tkString: {
      // A classic ANSI short string: never read beyond its capacity.
      const auto* octets = static_cast<const char*>(AValeur);
      // The first byte holds the length and Taille counts that byte too. With a Taille of 21, a
      // length byte of 255 is brought down to 20 characters.
      size_t longueur = std::min<size_t>(static_cast<uint8_t>(octets[0]), static_cast<size_t>(AInfo->Taille - 1));
      return AnsiVersUtf8(std::string_view(octets + 1, longueur));
    }
    // The field holds a std::string object itself, so AValeur must point to a constructed one; its
    // text is returned without conversion.
    case TTypeKind::tkUString: return *static_cast<const std::string*>(AValeur);
    case TTypeKind::tkSet: {
      const auto* octets = static_cast<const uint8_t*>(AValeur);
      const TTypeInfo* element = AInfo->TypeElement;
      std::string r = "[";
      // Member v sits in byte v / 8 at bit v % 8: member 10 is bit 2 of byte 1. All the bits of
      // the storage are visited, and one that has no name is written as its number.
      for (int32_t v = 0; v < AInfo->Taille * 8; ++v) {
        if (!((octets[v / 8] >> (v % 8)) & 1u)) continue;
        // The opening bracket already counts for one character, so a size above 1 means a member
        // has been written and a comma is due.
        if (r.size() > 1) r += ',';
        r += element && static_cast<size_t>(v) < element->NomsValeurs.size() ? element->NomsValeurs[v]
                                                                             : std::to_string(v);
      }
      return r + "]";
    }
    case TTypeKind::tkClassRef: {
      const TClasse* classe = Lire<const TClasse*>(AValeur);
      return classe ? classe->Nom : "nil";
    }
    case TTypeKind::tkRecord: return "(record)";
    case TTypeKind::tkArray: return "(array)";
    case TTypeKind::tkDynArray: return "(dynamic array)";
    default: break;
  }
  return std::string("(") + NomTypeKind(AInfo->Kind) + ")";
}

// Whether two values of a type are the same: texts and dynamic arrays by value (their bytes are
// pointers), records and static arrays part by part, the rest by their significant bytes.
bool ValeursIdentiques(const TTypeInfo* AInfo, const void* A, const void* B, int32_t ATaille) {
  const auto* a = static_cast<const char*>(A);
  const auto* b = static_cast<const char*>(B);
  // Without type information the raw bytes decide, which is why callers pass the size separately;
  // a size of zero or less counts as identical.
  if (!AInfo) return ATaille <= 0 || std::memcmp(a, b, static_cast<size_t>(ATaille)) == 0;
  switch (AInfo->Kind) {
    case TTypeKind::tkUString: return *static_cast<const std::string*>(A) == *static_cast<const std::string*>(B);
    case TTypeKind::tkDynArray: {
      if (!AInfo->Longueur) return true;  // no access to its elements
      size_t n = AInfo->Longueur(A);
      // Testing the lengths first also keeps the loop below from asking B for an element it does
      // not have.
      if (n != AInfo->Longueur(B)) return false;
      const TTypeInfo* element = AInfo->TypeElement;
      if (!element) return true;
      for (size_t k = 0; k < n; ++k)
        if (!ValeursIdentiques(element, AInfo->Element(const_cast<void*>(A), k),
                               AInfo->Element(const_cast<void*>(B), k), element->Taille))
          return false;
      return true;
    }
    case TTypeKind::tkRecord:
      // A record with no described fields falls through to the byte comparison at the end. When
      // fields are described, only they are compared, so padding between them cannot make two
      // records differ.
      if (AInfo->Champs.empty()) break;
      for (const TChampType& c : AInfo->Champs)
        if (!ValeursIdentiques(c.Type, a + c.Offset, b + c.Offset, static_cast<int32_t>(c.Taille))) return false;
      return true;
    case TTypeKind::tkArray:
      if (!AInfo->TypeElement || AInfo->NbElements <= 0) break;
      for (int32_t i = 0; i < AInfo->NbElements; ++i) {
        // The pitch is derived from the whole size: 12 bytes for 3 elements gives 4, so element 2
        // starts at byte 8.
        int32_t pas = AInfo->Taille / AInfo->NbElements;
        if (!ValeursIdentiques(AInfo->TypeElement, a + i * pas, b + i * pas, pas)) return false;
      }
      return true;
    default: break;
  }
  // Reals reach this point too and are compared by bits, not by numeric value: 0.0 and -0.0
  // differ, while two NaNs with the same bits are identical.
  return std::memcmp(a, b, OctetsSignificatifs(AInfo, static_cast<size_t>(ATaille))) == 0;
}

// Declared ahead because it and AjouterContenuChamp call each other: a record adds its fields, and
// a field that is a record or an array leads back here.
void AjouterChampsRecord(TInfosChamps& AInfos, const TTypeInfo* ARecord, const std::string& APrefixe, int32_t ABase,
                         TInfoChamp* AParent);

// The fields under one field: those of a record, or the elements of an array indexed by an
// enumeration (with the fields of each element when it is a record).
void AjouterContenuChamp(TInfosChamps& AInfos, TInfoChamp* AChamp) {
  const TTypeInfo* info = AChamp->TypeInfo();
  if (!info) return;
  if (info->Kind == TTypeKind::tkRecord) {
    // The field's own offset becomes the base of the nested fields, which keeps their offsets
    // counted from the top-level record. The path prefix grows in the same way.
    AjouterChampsRecord(AInfos, info, AChamp->NomChamp() + ".", AChamp->Offset(), AChamp);
    return;
  }
  // The names are empty unless the field is an array indexed by an enumeration, so scalars and
  // other arrays stop here with no entries below them.
  const std::vector<std::string>& valeurs = AChamp->ValeursEnum();
  if (valeurs.empty() || info->NbElements <= 0) return;
  int32_t pas = info->Taille / info->NbElements;
  // Taking the smaller count keeps i within both the names and the array's elements.
  size_t n = std::min(valeurs.size(), static_cast<size_t>(info->NbElements));
  for (size_t i = 0; i < n; ++i) {
    auto* element = Creer<TInfoChamp>(AChamp->NomChamp() + "[" + valeurs[i] + "]", AChamp,
                                      AChamp->Offset() + static_cast<int32_t>(i) * pas, info->TypeElement, pas);
    // The element joins the list before its own fields, so a parent comes before its children.
    // Only record elements are expanded further: an element that is itself an array gets no
    // entries below it.
    AInfos.Ajouter(element);
    if (info->TypeElement && info->TypeElement->Kind == TTypeKind::tkRecord)
      AjouterChampsRecord(AInfos, info->TypeElement, element->NomChamp() + ".", element->Offset(), element);
  }
}

}  // namespace

// --- TDebugStream ------------------------------------------------------------------------------------

void TDebugStream::AjouterChaine(std::string_view AChaine) {
  // The count is stored as a signed 32-bit value, so the size is checked before it is narrowed; a
  // longer text would otherwise get a wrong count and make the rest of the stream unreadable.
  NvAssert(AChaine.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max()));
  auto compte = static_cast<int32_t>(AChaine.size());
  uint8_t octets[4];
  EcrirePetitBoutiste(octets, compte);
  // The write goes to the end wherever the stream was last positioned. "abc" adds the bytes 03 00
  // 00 00 61 62 63; an empty text adds its four count bytes alone.
  Seek(0, soEnd);
  WriteBuffer(octets, 4);
  if (compte > 0) WriteBuffer(AChaine.data(), compte);
}

std::vector<std::string> TDebugStream::Decoder(const void* ABytes, int64_t ATaille) {
  std::vector<std::string> r;
  const auto* octets = static_cast<const uint8_t*>(ABytes);
  int64_t pos = 0;
  // pos never passes ATaille, so the subtraction gives the bytes left without risk of overflow,
  // and a null or empty input with size 0 skips the loop.
  while (ATaille - pos >= 4) {
    const auto compte = LirePetitBoutiste<int32_t>(octets + pos);
    pos += 4;
    // The count is checked against what remains after it, before any text is read. If a count of 5
    // is followed by 1 byte, decoding ends there and the texts already read are still returned.
    if (compte < 0 || compte > ATaille - pos) break;
    r.emplace_back(reinterpret_cast<const char*>(octets + pos), static_cast<size_t>(compte));
    pos += compte;
  }
  return r;
}

// --- TInfoChamp --------------------------------------------------------------------------------------

TInfoChamp::TInfoChamp(std::string ANomChamp, TInfoChamp* AParent, int32_t AOffset, const TTypeInfo* ATypeInfo,
                       int32_t ATailleOctets)
    : FNomChamp(std::move(ANomChamp)),
      FParent(AParent),
      FOffset(AOffset),
      FSize(ATypeInfo ? ATypeInfo->Taille : -1),
      FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Kind : TTypeKind::tkUnknown),
      FComparateur(TInfosGlobalesComparateurs::GetInfo(ATypeInfo, FSize)),
      FSerialiseur(TInfosGlobalesSerialiseurs::GetInfo(ATypeInfo, FSize)),
      FStringRepr(TInfosGlobalesStringRepr::GetInfo(ATypeInfo, FSize)),
      FTailleOctets(ATailleOctets) {
  // A one-dimensional static array whose bounds are an enumeration: its elements are named after the
  // enumeration's values.
  if (FTypeKind == TTypeKind::tkArray && ATypeInfo->TypeIndice &&
      ATypeInfo->TypeIndice->Kind == TTypeKind::tkEnumeration)
    FValeursEnum = ATypeInfo->TypeIndice->NomsValeurs;
}

std::string TInfoChamp::StrContenuChamp(const void* AData) const {
  try {
    const void* valeur = static_cast<const char*>(AData) + FOffset;
    // The type's own text form comes first. A registered form without a ToStringRepr routine falls
    // back to the general text.
    if (FStringRepr && FStringRepr->ToStringRepr) return FStringRepr->ToStringRepr(valeur);
    return TexteValeur(valeur, FTypeInfo);
  } catch (...) {
    // Any exception is turned into a fixed text, so one unreadable field does not interrupt the
    // dump of the others and still takes its place in it.
    return MsgStrContenuChampInvalide;
  }
}

std::string TInfoChamp::ToString() const {
  return FNomChamp + " @" + std::to_string(FOffset) + " : " + NomTypeKind(FTypeKind);
}

bool TInfoChamp::Parent_Has_Repr() const {
  // The walk starts at the parent, so the field's own text form does not count, and it goes up to
  // the top level since any ancestor may have one.
  for (const TInfoChamp* p = FParent; p; p = p->FParent)
    if (p->FStringRepr) return true;
  return false;
}

bool TInfoChamp::PasseFiltre(TypeModeFiltreChamps AMode) const {
  if (AMode == TypeModeFiltreChamps::mfRaw) return true;
  // A nested record appears once, either whole or as its parts. If "r" has a text form, "r" is
  // kept and "r.x" dropped; if it has none, "r" is dropped and "r.x" kept, provided no ancestor
  // has one.
  return !Parent_Has_Repr() && (FStringRepr || FTypeKind != TTypeKind::tkRecord);
}

// --- TInfosChamps ------------------------------------------------------------------------------------

TInfosChamps::~TInfosChamps() {
  // Fields are created after their parent, so freeing from the end releases children while the
  // parent they point to still exists.
  for (auto it = FChamps.rbegin(); it != FChamps.rend(); ++it) (*it)->Free();
}

void TInfosChamps::Ajouter(TInfoChamp* AChamp) {
  FChamps.push_back(AChamp);
  // emplace keeps the first field when two paths are equal once lower-cased. The later one stays
  // in FChamps, so it is still dumped and freed, but a search by name does not reach it.
  FChampsParNom.emplace(MinusculesAscii(AChamp->NomChamp()), AChamp);
}

TInfoChamp* TInfosChamps::GetInfoChamp(std::string_view ANomChamp) const {
  auto it = FChampsParNom.find(MinusculesAscii(ANomChamp));
  return it == FChampsParNom.end() ? nullptr : it->second;
}

TInfoChamp* TInfosChamps::GetInfoChamp(const TInfosChamps* AInfos, std::string_view ANomChamp) {
  return AInfos ? AInfos->GetInfoChamp(ANomChamp) : nullptr;
}

std::vector<TInfoChamp*> TInfosChamps::GetChamps(std::string_view ANomChamp) const {
  size_t pos = ANomChamp.find("[*]");
  if (pos == std::string_view::npos) return {GetInfoChamp(ANomChamp)};
  // Only the first "[*]" is expanded; a later one stays in the suffix and is looked up as plain
  // text. For an array "t" indexed by E1 and E2, "t[*].x" looks up "t[E1].x" then "t[E2].x".
  std::string_view avant = ANomChamp.substr(0, pos), apres = ANomChamp.substr(pos + 3);
  const TInfoChamp* tableau = GetInfoChamp(avant);
  if (!tableau) return {};
  std::vector<TInfoChamp*> r;
  for (const std::string& valeur : tableau->ValeursEnum())
    r.push_back(GetInfoChamp(std::string(avant) + "[" + valeur + "]" + std::string(apres)));
  return r;
}

std::vector<TInfoChamp*> TInfosChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const {
  std::vector<TInfoChamp*> r;
  for (TInfoChamp* champ : FChamps) {
    const char* a = static_cast<const char*>(AContenu1) + champ->Offset();
    const char* b = static_cast<const char*>(AContenu2) + champ->Offset();
    // TailleOctets is passed rather than Size, which is -1 for a field without type information
    // and would make two different contents look identical.
    if (!ValeursIdentiques(champ->TypeInfo(), a, b, champ->TailleOctets())) r.push_back(champ);
  }
  return r;
}

std::vector<std::string> TInfosChamps::StrContenu(const void* AData, bool AAvecNomChamp) const {
  std::vector<std::string> r;
  r.reserve(FChamps.size());
  for (const TInfoChamp* champ : FChamps)
    r.push_back(AAvecNomChamp ? champ->NomChamp() + ":" + champ->StrContenuChamp(AData)
                              : champ->StrContenuChamp(AData));
  return r;
}

// AjouterNomsChamps, AjouterStrContenu and AjouterContenuInexistant walk the same list with the
// same filter. For one AMode, the text at a given rank therefore concerns the same field in all
// three; a change to the filter or order must apply to all of them.
void TInfosChamps::AjouterNomsChamps(TDebugStream& AStream, TypeModeFiltreChamps AMode) const {
  for (const TInfoChamp* champ : FChamps)
    if (champ->PasseFiltre(AMode)) AStream.AjouterChaine(champ->ToString());
}

void TInfosChamps::AjouterStrContenu(TDebugStream& AStream, const void* AData, TypeModeFiltreChamps AMode) const {
  for (const TInfoChamp* champ : FChamps)
    if (champ->PasseFiltre(AMode)) AStream.AjouterChaine(champ->StrContenuChamp(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AStream, TypeModeFiltreChamps AMode) const {
  for (const TInfoChamp* champ : FChamps)
    if (champ->PasseFiltre(AMode)) AStream.AjouterChaine(MsgContenuInexistant);
}

std::string TInfosChamps::ToString() const {
  std::string r;
  for (const TInfoChamp* champ : FChamps) r += champ->ToString() + "; ";
  return r;
}

// --- building ------------------------------------------------------------------------------------------

namespace {
void AjouterChampsRecord(TInfosChamps& AInfos, const TTypeInfo* ARecord, const std::string& APrefixe, int32_t ABase,
                         TInfoChamp* AParent) {
  // Fields are added depth first: each is followed by everything below it before the next one. A
  // field at 4 in a record nested at 8 gets the offset 12.
  for (const TChampType& c : ARecord->Champs) {
    auto* champ = Creer<TInfoChamp>(APrefixe + c.Nom, AParent, ABase + static_cast<int32_t>(c.Offset), c.Type,
                                    static_cast<int32_t>(c.Taille));
    AInfos.Ajouter(champ);
    AjouterContenuChamp(AInfos, champ);
  }
}
}  // namespace

TInfosChamps* CreerInfosChamps(const TTypeInfo* AInfo) {
  // The holder frees the partly built information if an allocation or a field's construction
  // throws; release then hands the finished object to the caller. A type that is not a record
  // still yields an object, never nil.
  UniqueObjet<TInfosChamps> infos(Creer<TInfosChamps>());
  if (AInfo && AInfo->Kind == TTypeKind::tkRecord) AjouterChampsRecord(*infos, AInfo, "", 0, nullptr);
  return infos.release();
}

// --- TypeComparateurChamps ----------------------------------------------------------------------------

void TypeComparateurChamps::CreateParNoms(const std::vector<std::string>& AChamps, const TInfosChamps* AInfosChamps) {
  FComparateurs.assign(AChamps.size(), TypeComparateur{});
  FNbChamps = static_cast<int32_t>(AChamps.size());
  for (size_t i = 0; i < AChamps.size(); ++i) {
    std::string_view nom = AChamps[i];
    bool inverse = !nom.empty() && nom.front() == '!';
    if (inverse) nom.remove_prefix(1);
    TInfoChamp* champ = TInfosChamps::GetInfoChamp(AInfosChamps, nom);
    // An unknown name is tested first, since champ is nil then and has no comparer to ask for.
    // With a nil AInfosChamps every name counts as unknown.
    const char* erreur = !champ ? MsgChampInexistant : (!champ->Comparateur() ? MsgPasDeComparateur : nullptr);
    if (erreur) {
      // The order is emptied before the exception leaves, so a caller that catches it does not
      // hold an order with some elements filled and others blank. The message names the field
      // without its "!".
      FComparateurs.clear();
      FNbChamps = 0;
      throw EExceptionErreurCreationIndex(RemplacerS(erreur, nom));
    }
    // The offset and routine are copied beside the field pointer so that Comparer works from the
    // element alone.
    FComparateurs[i] = {champ, champ->Offset(), champ->Comparateur(), inverse};
  }
}

void TypeComparateurChamps::CreateParChamps(const std::vector<TInfoChamp*>& AChamps) {
  FComparateurs.assign(AChamps.size(), TypeComparateur{});
  FNbChamps = static_cast<int32_t>(AChamps.size());
  // Unlike CreateParNoms, this accepts a nil field or one without a comparer: the element keeps
  // its rank, which ALimite counts, and Comparer skips it.
  for (size_t i = 0; i < AChamps.size(); ++i)
    if (TInfoChamp* champ = AChamps[i]) FComparateurs[i] = {champ, champ->Offset(), champ->Comparateur(), false};
}

std::vector<TInfoChamp*> TypeComparateurChamps::GetChamps() const {
  std::vector<TInfoChamp*> r;
  for (int32_t i = 0; i < FNbChamps; ++i) r.push_back(FComparateurs[static_cast<size_t>(i)].FField);
  return r;
}

std::string TypeComparateurChamps::ToString() const {
  std::string r = "[";
  for (int32_t i = 0; i < FNbChamps; ++i) {
    const TypeComparateur& c = FComparateurs[static_cast<size_t>(i)];
    if (i > 0) r += ", ";
    r += !c.FField ? "(nil)" : (c.FInverse ? "!" : "") + c.FField->NomChamp();
  }
  return r + "]";
}

namespace {
// The image kind of an element's routine (pcAucun: none).
TypePrefixeCle::TypeGenre GenreImage(TComparateur_ c) {
  using G = TypePrefixeCle::TypeGenre;
  using B = TBaseComparer;
  // The kind is recognised by the address of the comparison routine, not by the field's type. Each
  // kind must order values exactly as its routine does; a routine not listed here gets no image
  // and its records are compared in full.
  if (!c) return G::pcAucun;
  if (c == &B::ComparerByte || c == &B::ComparerBoolean || c == &B::ComparerAnsiChar) return G::pcU8;
  if (c == &B::ComparerShortInt) return G::pcI8;
  if (c == &B::ComparerWord || c == &B::ComparerChar) return G::pcU16;
  if (c == &B::ComparerSmallInt) return G::pcI16;
  if (c == &B::ComparerCardinal) return G::pcU32;
  if (c == &B::ComparerInteger || c == &B::ComparerLongInt) return G::pcI32;
  return G::pcAucun;
}
}  // namespace

uint32_t TypePrefixeCle::CalculerComposite(const void* AContenu) const {
  const auto* p = static_cast<const uint8_t*>(AContenu);
  // The two parts share 32 bits: a first field of 8 bits leaves 24, one of 16 leaves 16, and one
  // of 32 is held to 24 and leaves 8.
  const uint32_t bits1 = BitsPremier(), bits2 = 32 - bits1;
  bool dessus = false, dessous = false;
  uint32_t a = Reduire(FGenre, p + FOffset, bits1, dessus, dessous);
  if (FInverse) {
    // Complementing within bits1 reverses the order without touching the second field's bits. A
    // value that was above the range now belongs at the bottom, hence the swap.
    a = Plafond(bits1) - a;
    std::swap(dessus, dessous);
  }
  // Once the first field is clamped, the second must not influence the image. On 24 signed bits,
  // 9000000 and 10000000 both clamp to the top; with second fields 5 and 3, appending them would
  // place the larger first field below the smaller.
  if (dessus) return 0xFFFFFFFFu;
  if (dessous) return 0;
  // Clamping of the second field needs no special treatment, as nothing is stored below it:
  // clamped values merely give equal images.
  bool ignore1 = false, ignore2 = false;
  uint32_t b = Reduire(FGenreSuivant, p + FOffsetSuivant, bits2, ignore1, ignore2);
  if (FInverseSuivant) b = Plafond(bits2) - b;
  // With a signed 32-bit first field of 1 and a byte of 7, both ascending, a is 1 + 8388608 =
  // 0x800001 and the image is 0x80000107.
  return a << bits2 | b;
}

TypePrefixeCle TypeComparateurChamps::Prefixe() const {
  using G = TypePrefixeCle::TypeGenre;
  TypePrefixeCle r;
  if (FNbChamps <= 0 || FComparateurs.empty()) return r;
  const TypeComparateur& premier = FComparateurs.front();
  r.FGenre = GenreImage(premier.FComparateur);
  // The first element decides the order, so without an image for it the second one's would be of
  // no use.
  if (r.FGenre == G::pcAucun) return r;
  r.FOffset = premier.FOffset;
  r.FInverse = premier.FInverse;
  r.FNombreChamps = FNbChamps;
  // A lone field is at most 32 bits wide and is held whole. With more elements this starts false
  // and stays so if the second has no image.
  r.FComplet = FNbChamps == 1;
  if (FNbChamps >= 2 && FComparateurs.size() >= 2) {
    const TypeComparateur& second = FComparateurs[1];
    r.FGenreSuivant = GenreImage(second.FComparateur);
    if (r.FGenreSuivant != G::pcAucun) {
      r.FOffsetSuivant = second.FOffset;
      r.FInverseSuivant = second.FInverse;
      const uint32_t bits1 = r.BitsPremier();
      // Complete requires exactly two elements, neither of them clamped: 8 and 16 bits fit in 8 +
      // 24, and two 16-bit fields fit in 16 + 16, but a 32-bit first field does not fit in its 24.
      r.FComplet = FNbChamps == 2 && TypePrefixeCle::Largeur(r.FGenre) <= bits1 &&
                   TypePrefixeCle::Largeur(r.FGenreSuivant) <= 32 - bits1;
    }
  }
  return r;
}

bool TypeComparateurChamps::OrdreCoherent() const {
  using B = TBaseComparer;
  // A tolerance breaks transitivity. If values within 1 were taken as equal, 0 would equal 0.7 and
  // 0.7 would equal 1.4, yet 0 would be less than 1.4.
  return std::none_of(FComparateurs.begin(), FComparateurs.end(), [](const TypeComparateur& AElement) {
    return AElement.FComparateur == &B::ComparerReal || AElement.FComparateur == &B::ComparerSingle ||
           AElement.FComparateur == &B::ComparerExtended;
  });
}

int TypeComparateurChamps::Comparer(const void* AContenu1, const void* AContenu2, int32_t ALimite) const {
  // A limit of zero or less, or one above the number of elements, means the whole order.
  int32_t n = ALimite > 0 ? std::min(ALimite, FNbChamps) : FNbChamps;
  for (int32_t i = 0; i < n; ++i) {
    const TypeComparateur& c = FComparateurs[static_cast<size_t>(i)];
    if (!c.FComparateur) continue;
    int r = c.FComparateur(static_cast<const char*>(AContenu1) + c.FOffset,
                           static_cast<const char*>(AContenu2) + c.FOffset);
    // The first difference ends the comparison. In the order "[nom, !date]", equal names with
    // dates 3 and 5 give -1 from the routine and 1 here, so the later date comes first.
    if (r != 0) return c.FInverse ? -r : r;
  }
  // Reached when no compared element differs, which includes an empty order: all records are then
  // equal.
  return 0;
}

}  // namespace nv
