// The binary formatters: raw values, size-prefixed streams and strings, enumerations, sets and
// dynamic arrays, and the size-prefixed values and blocks of TBinaryFormatterWithSize.
#include "core/binary_formatter.h"

#include <bit>
#include <cfloat>
#include <cstring>
#include <limits>
#include <typeinfo>

namespace nv {

// Turns values into raw bytes and back, with a 4-byte count in front of streams and strings.
// Simple values first try the memory stream in FFluxValeurs and otherwise go through WriteBuffer
// and ReadBuffer, which TBinaryFormatterWithSize replaces to store a size before each value. Its
// blocks are gathered in one buffer per nesting level and go to the enclosing level when they end.
// FFluxDirect and FFluxValeurs are cached from GetStream(), so ActualiserVoieDirecte has to run
// after each change of the current stream. Most failures go through EchecEcriture or EchecLecture,
// which throw or answer -1.
static_assert(std::endian::native == std::endian::little, "the byte form is the machine's little-endian layout");
static_assert(LDBL_MANT_DIG == 64, "Extended values are the x87 80-bit layout held in the first 10 bytes");
static_assert(sizeof(TGUID) == 16, "TGUID is the standard 16-byte binary layout");

namespace {

constexpr int32_t TailleExtended = 10;

// In C++ the remainder of a negative number is negative or zero, hence the second step: -3 % 8 is
// -3, plus 8 is 5, so element -3 is bit 5 of its byte.
uint32_t BitBas(int64_t v) { return static_cast<uint32_t>(((v % 8) + 8) % 8); }

// Bytes of a set of elements Min..Max: the memory layout of a set.
int64_t TailleEnsemble(const TTypeInfo* AElement) {
  // Both bounds are rounded down to a multiple of 8, as the first byte starts at such a multiple
  // and not at Min. For 10..20 this gives (16 - 8) / 8 + 1 = 2 bytes.
  return ((AElement->Max & ~int64_t{7}) - (AElement->Min & ~int64_t{7})) / 8 + 1;
}

// A bit below Min in the first byte, or above Max in the last.
bool EnsembleHorsLimites(const uint8_t* AOctets, int64_t ATaille, const TTypeInfo* AElement) {
  // For 10..20, Min is bit 2 and the mask is 3 (elements 8 and 9); Max is bit 4 and its mask is
  // 0xE0 (elements 21 to 23). Shifting 2u rather than 1u keeps the bit of Max itself allowed.
  const uint32_t sousMin = (1u << BitBas(AElement->Min)) - 1u;
  const uint32_t surMax = ~((2u << BitBas(AElement->Max)) - 1u) & 0xFFu;
  return (AOctets[0] & sousMin) != 0 || (AOctets[ATaille - 1] & surMax) != 0;
}

// Compares without sign, as the ordinal arrives zero-extended from 1, 2 or 4 bytes.
bool OrdinalHorsLimites(uint32_t AOrdinal, const TTypeInfo* AType) {
  return AOrdinal < static_cast<uint32_t>(AType->Min) || AOrdinal > static_cast<uint32_t>(AType->Max);
}

int64_t Reste(TStream& AFlux) { return AFlux.Size() - AFlux.Position(); }

// A block of bytes after its 4-byte count, read through ALireCompte (the formatter's read of the count)
// and taken where the bytes lie in AFlux, the position moved past them: AOctets the bytes (empty for an
// empty block), the bytes read with the count as ReadStream answers them, or -1 as ALireCompte does.
template <class FLireCompte>
int32_t PrendreBlocEnPlace(FLireCompte&& ALireCompte, TMemoryStream& AFlux, std::string_view& AOctets) {
  int32_t n = 0;
  if (ALireCompte(n) == -1) return -1;
  // A negative count or missing bytes throw whatever GetWithExceptions() says, as in ReadStream;
  // the -1 answer is kept for a count that could not be read.
  if (n < 0) throw EReadError(MsgErreurLectureFlux);
  if (n == 0) return 4;
  const uint8_t* octets = AFlux.PrendreLecture(n);
  if (!octets) throw EReadError(MsgErreurLectureFlux);
  // The view points into the memory of AFlux: it holds only while that stream keeps its buffer, so
  // callers use it or lend it at once.
  AOctets = std::string_view(reinterpret_cast<const char*>(octets), static_cast<size_t>(n));
  return static_cast<int32_t>(int64_t{4} + n);
}

}  // namespace

bool TBinaryFormatter::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IBinaryFormatter>(this, iid, obj) || TCustomFormatter::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// The direct path

void TBinaryFormatter::AfterConstruction() {
  // The direct path is chosen here and not in a constructor, because during a base constructor
  // typeid(*this) names the base, and a derived formatter would be taken for a plain
  // TBinaryFormatter.
  TCustomFormatter::AfterConstruction();
  ActualiserVoieDirecte();
}

TBinaryFormatter::TypeVoieDirecte TBinaryFormatter::VoieDirecte() const {
  // The exact type is compared, not the ancestry: a derived class may replace WriteBuffer or
  // ReadBuffer, and the direct path would bypass its version. Such a class gets vdAucune unless it
  // answers for itself.
  return typeid(*this) == typeid(TBinaryFormatter) ? TypeVoieDirecte::vdValeurs : TypeVoieDirecte::vdAucune;
}

void TBinaryFormatter::ActualiserVoieDirecte() {
  const TypeVoieDirecte voie = VoieDirecte();
  // FFluxDirect serves raw transfers in both direct modes. FFluxValeurs is set only where a simple
  // value is nothing but its bytes; were it set for the size-prefixed form, values would be
  // written without their size.
  FFluxDirect = voie == TypeVoieDirecte::vdAucune ? nullptr : TMemoryStream::SansSurcharge(GetStream());
  FFluxValeurs = voie == TypeVoieDirecte::vdValeurs ? FFluxDirect : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Raw transfers and buffers

int32_t TBinaryFormatter::EchecEcriture() {
  // The one place that turns a failed write into an exception or into -1, so callers that get a
  // result back test for -1 only.
  if (GetWithExceptions()) throw EWriteError(MsgErreurEcritureFlux);
  return -1;
}

int32_t TBinaryFormatter::EchecLecture() {
  if (GetWithExceptions()) throw EReadError(MsgErreurLectureFlux);
  return -1;
}

int32_t TBinaryFormatter::WriteRaw(const void* AValeur, int32_t ATaille) {
  if (FFluxDirect) return EcrireDans(*FFluxDirect, AValeur, ATaille);
  // Nothing to transfer is a success of 0 bytes, and the stream is not touched.
  if (ATaille <= 0) return 0;
  // A partial write counts as a failure, and the bytes already accepted stay in the stream.
  if (GetStream()->Write(AValeur, ATaille) == ATaille) return ATaille;
  return EchecEcriture();
}

int32_t TBinaryFormatter::ReadRaw(void* AValeur, int32_t ATaille) {
  if (FFluxDirect) return LireDans(*FFluxDirect, AValeur, ATaille);
  if (ATaille <= 0) return 0;
  // A short read is a failure too; the stream is not moved back to where it was.
  if (GetStream()->Read(AValeur, ATaille) == ATaille) return ATaille;
  return EchecLecture();
}

int32_t TBinaryFormatter::WriteBuffer(const void* AValeur, int32_t ATaille) { return EcrireRaw(AValeur, ATaille); }
int32_t TBinaryFormatter::ReadBuffer(void* AValeur, int32_t ATaille) { return LireRaw(AValeur, ATaille); }

// ---------------------------------------------------------------------------------------------------
// Simple values

template <class T>
inline int32_t TBinaryFormatter::EcrireValeur(T AValeur) {
  constexpr auto taille = static_cast<int32_t>(sizeof(T));
  // A refused attempt is not yet an error: EcrireValeurGeneral takes over and does the full write.
  if (FFluxValeurs && FFluxValeurs->TenterEcriture(&AValeur, taille)) return taille;
  return EcrireValeurGeneral(AValeur);
}

template <class T>
[[gnu::noinline]] int32_t TBinaryFormatter::EcrireValeurGeneral(T AValeur) {
  constexpr auto taille = static_cast<int32_t>(sizeof(T));
  // Reached without a direct stream or after TenterEcriture refused. Going through WriteBuffer in
  // the other case is what lets the size-prefixed formatter add its size.
  if (FFluxValeurs) return EcrireDans(*FFluxValeurs, &AValeur, taille);
  return WriteBuffer(&AValeur, taille);
}

template <class T>
inline int32_t TBinaryFormatter::LireValeur(T& AValeur) {
  constexpr auto taille = static_cast<int32_t>(sizeof(T));
  // On success the bytes may go straight into the out-argument: they are the value read.
  if (FFluxValeurs && FFluxValeurs->TenterLecture(&AValeur, taille)) return taille;
  return LireValeurGeneral(AValeur);
}

template <class T>
[[gnu::noinline]] int32_t TBinaryFormatter::LireValeurGeneral(T& AValeur) {
  constexpr auto taille = static_cast<int32_t>(sizeof(T));
  // Read into a local, so that a failed read leaves the caller's variable as it was.
  T v{};
  const int32_t r = FFluxValeurs ? LireDans(*FFluxValeurs, &v, taille) : ReadBuffer(&v, taille);
  if (r >= 0) AValeur = v;
  return r;
}

int32_t TBinaryFormatter::WriteBool(bool AValeur) { return EcrireValeur(static_cast<uint8_t>(AValeur ? 1 : 0)); }
int32_t TBinaryFormatter::ReadBool(bool& AValeur) {
  // Read as a byte and not as a bool, since a bool holding anything but 0 or 1 is undefined
  // behaviour.
  uint8_t octet = 0;
  int32_t r = LireValeur(octet);
  if (r >= 0) AValeur = octet != 0;  // any non-zero byte is true; never an invalid bool
  return r;
}

int32_t TBinaryFormatter::WriteChar(char16_t AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadChar(char16_t& AValeur) { return LireValeur(AValeur); }
int32_t TBinaryFormatter::WriteShortInt(int8_t AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadShortInt(int8_t& AValeur) { return LireValeur(AValeur); }
int32_t TBinaryFormatter::WriteSmallInt(int16_t AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadSmallInt(int16_t& AValeur) { return LireValeur(AValeur); }
int32_t TBinaryFormatter::WriteLongInt(int32_t AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadLongInt(int32_t& AValeur) { return LireValeur(AValeur); }
int32_t TBinaryFormatter::WriteInt64(int64_t AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadInt64(int64_t& AValeur) { return LireValeur(AValeur); }
int32_t TBinaryFormatter::WriteByte(uint8_t AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadByte(uint8_t& AValeur) { return LireValeur(AValeur); }
int32_t TBinaryFormatter::WriteWord(uint16_t AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadWord(uint16_t& AValeur) { return LireValeur(AValeur); }
int32_t TBinaryFormatter::WriteLongWord(uint32_t AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadLongWord(uint32_t& AValeur) { return LireValeur(AValeur); }
int32_t TBinaryFormatter::WriteSingle(float AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadSingle(float& AValeur) { return LireValeur(AValeur); }
int32_t TBinaryFormatter::WriteDouble(double AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadDouble(double& AValeur) { return LireValeur(AValeur); }

int32_t TBinaryFormatter::WriteValeurs(const TValeursSimples& AValeurs, const void* ARecord) {
  return AValeurs.EcrireEnPlace(*FTypesSimples, FFluxValeurs, ARecord);
}

int32_t TBinaryFormatter::ReadValeurs(const TValeursSimples& AValeurs, void* ARecord) {
  return AValeurs.LireEnPlace(*FTypesSimples, FFluxValeurs, ARecord);
}

int32_t TBinaryFormatter::WriteExtended(long double AValeur) {
  uint8_t octets[TailleExtended];
  // Only the first 10 bytes carry the value; the rest of a long double is padding whose content is
  // not defined, and writing it would make equal values differ in the stream.
  std::memcpy(octets, &AValeur, TailleExtended);
  if (FFluxValeurs) return EcrireDans(*FFluxValeurs, octets, TailleExtended);
  return WriteBuffer(octets, TailleExtended);
}
int32_t TBinaryFormatter::ReadExtended(long double& AValeur) {
  uint8_t octets[TailleExtended];
  int32_t r = FFluxValeurs ? LireDans(*FFluxValeurs, octets, TailleExtended) : ReadBuffer(octets, TailleExtended);
  // AValeur is assigned only once all 10 bytes have arrived, as with the other simple values.
  if (r >= 0) {
    long double v = 0;
    std::memcpy(&v, octets, TailleExtended);
    AValeur = v;
  }
  return r;
}

int32_t TBinaryFormatter::WriteGUID(const TGUID& AValeur) { return EcrireValeur(AValeur); }
int32_t TBinaryFormatter::ReadGUID(TGUID& AValeur) { return LireValeur(AValeur); }

// ---------------------------------------------------------------------------------------------------
// Streams and strings

int32_t TBinaryFormatter::WriteStream(TStream& AValeur) {
  const int64_t taille = AValeur.Size();
  // The count is a signed 32-bit number. A larger stream throws before anything is written, even
  // when exceptions are turned off.
  if (taille > std::numeric_limits<int32_t>::max()) throw EWriteError(MsgErreurEcritureFlux);
  const int32_t n = static_cast<int32_t>(taille);
  // The count goes out raw and not through WriteLongInt, which in TBinaryFormatterWithSize would
  // put a size in front of it.
  if (EcrireRaw(&n, 4) == -1) return -1;
  if (n <= 0) return 4;
  // The count announces the whole Size(), so the copy must cover all of the source even when its
  // position is at the end, as it is for a buffer that WriteEndingBlock has just taken.
  GetStream()->CopyFrom(AValeur, 0);
  return static_cast<int32_t>(int64_t{4} + n);
}

int32_t TBinaryFormatter::ReadStream(TStream& AValeur) {
  int32_t n = 0;
  if (LireRaw(&n, 4) == -1) return -1;
  if (n < 0) throw EReadError(MsgErreurLectureFlux);
  if (n == 0) return 4;
  TStream& source = *GetStream();
  // Checked before the copy, so that a corrupt count cannot make AValeur grow beyond what the
  // source still holds.
  if (n > Reste(source)) throw EReadError(MsgErreurLectureFlux);
  AValeur.CopyFrom(source, n);
  return static_cast<int32_t>(int64_t{4} + n);
}

int32_t TBinaryFormatter::LireFluxEnPlace(TMemoryStream& AValeur) {
  // Cleared first, so an empty block or a failed read leaves no earlier content behind.
  AValeur.Clear();
  if (!FFluxValeurs) return ReadStream(AValeur);
  std::string_view octets;
  const int32_t r = PrendreBlocEnPlace([this](int32_t& n) { return LireRaw(&n, 4); }, *FFluxValeurs, octets);
  // The bytes are lent and not copied: AValeur has to be used before the source stream changes or
  // goes away.
  if (!octets.empty()) AValeur.Emprunter(octets.data(), static_cast<int64_t>(octets.size()));
  return r;
}

int32_t TBinaryFormatter::WriteString(const std::string& AValeur) {
  // WriteStream of a stream holding the bytes, without the stream; a text the encoding keeps as it is
  // is written from where it lies.
  const TEncodage* encodage = GetEncodage();
  // Declared outside the branch because octets may become a view of it and is used down to the
  // final write.
  std::string converti;
  std::string_view octets = AValeur;
  if (!encodage->OctetsIdentiques(AValeur)) octets = converti = encodage->GetBytes(AValeur);
  // Measured after the conversion, as the encoding can change the length: an accented letter that
  // takes 2 bytes in UTF-8 takes 1 in Latin-1.
  if (octets.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw EWriteError(MsgErreurEcritureFlux);
  const auto n = static_cast<int32_t>(octets.size());
  if (EcrireRaw(&n, 4) == -1) return -1;
  if (n <= 0) return 4;
  GetStream()->WriteBuffer(octets.data(), n);
  return static_cast<int32_t>(int64_t{4} + n);
}

int32_t TBinaryFormatter::ReadString(std::string& AValeur) {
  AValeur.clear();
  // On the direct path of the values the bytes are decoded where they lie, as LireFluxEnPlace would
  // lend them.
  if (FFluxValeurs) {
    std::string_view octets;
    // The count is read by LireRaw from the same stream that lends the bytes, so both advance one
    // position. When it answers -1, octets stays empty and the text ends up empty.
    const int32_t r = PrendreBlocEnPlace([this](int32_t& n) { return LireRaw(&n, 4); }, *FFluxValeurs, octets);
    // Bytes the encoding keeps as they stand (well-formed UTF-8, which GetString would give back
    // unchanged) are copied into the string's own storage, which a container kept between calls
    // already holds.
    if (const TEncodage* encodage = GetEncodage(); encodage->OctetsIdentiques(octets))
      AValeur.assign(octets);
    else if (!octets.empty())
      AValeur = encodage->GetString(octets);
    return r;
  }
  TMemoryStream temporaire;
  int32_t r = LireFluxEnPlace(temporaire);
  // More than 4 means that at least one byte followed the count; 4 (an empty text) and -1 both
  // leave AValeur cleared.
  if (r > 4) AValeur = GetEncodage()->GetString(temporaire.Contenu());
  return r;
}

// ---------------------------------------------------------------------------------------------------
// Blocks leave no trace

int32_t TBinaryFormatter::WriteStartingBlock(const std::string&) { return 0; }
int32_t TBinaryFormatter::ReadStartingBlock(const std::string&) { return 0; }
int32_t TBinaryFormatter::WriteEndingBlock() { return 0; }
int32_t TBinaryFormatter::ReadEndingBlock() { return 0; }

// ---------------------------------------------------------------------------------------------------
// Values by run-time type information: enumerations, sets and dynamic arrays

int64_t TBinaryFormatter::TailleMinimale(const TTypeInfo* APtrTypeInfo) {
  // Gives a lower bound for the bytes one value takes, by which PrmRead limits an array's length.
  // It must not exceed the real size, or valid arrays would be refused; kinds it does not know
  // therefore count as 1. The size-prefixed form only makes values longer, so the bound holds
  // there too.
  int64_t taille = 1;
  switch (APtrTypeInfo->Kind) {
    case TTypeKind::tkInteger: taille = APtrTypeInfo->Taille; break;
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkUString:
    // Each of these starts with a 4-byte number: the ordinal, the byte count or the element count.
    case TTypeKind::tkDynArray: taille = 4; break;
    case TTypeKind::tkInt64: taille = 8; break;
    case TTypeKind::tkFloat:
      taille = APtrTypeInfo->FloatType == TFloatType::ftSingle     ? 4
               : APtrTypeInfo->FloatType == TFloatType::ftDouble   ? 8
               : APtrTypeInfo->FloatType == TFloatType::ftExtended ? TailleExtended
                                                                   : 1;
      break;
    case TTypeKind::tkSet:
      if (APtrTypeInfo->TypeElement) taille = TailleEnsemble(APtrTypeInfo->TypeElement);
      break;
    default: break;
  }
  // The result is used as a divisor, so a type described with size 0 must still give 1.
  return taille > 0 ? taille : 1;
}

int32_t TBinaryFormatter::PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) {
  // ErreurTypeNonGere must not return: the code below uses the pointer without another test.
  if (!APtrTypeInfo || !AValeur) ErreurTypeNonGere(true, APtrTypeInfo);
  const TTypeInfo* info = APtrTypeInfo;
  switch (info->Kind) {
    case TTypeKind::tkEnumeration: {
      if (info->Taille != 1 && info->Taille != 2 && info->Taille != 4) ErreurTypeNonGere(true, info);
      // Zeroed because the copy may fill 1 or 2 bytes only; on a little-endian machine these are
      // the low ones, so the bytes 02 01 give 258.
      uint32_t ordinal = 0;
      std::memcpy(&ordinal, AValeur, static_cast<size_t>(info->Taille));
      // On writing, the range is checked only when exceptions are on; otherwise the ordinal goes
      // out as it is, and PrmRead will refuse it.
      if (GetWithExceptions() && OrdinalHorsLimites(ordinal, info)) throw ERangeError(MsgErreurEcritureFlux);
      return WriteCardinal(ordinal);
    }
    case TTypeKind::tkSet: {
      const TTypeInfo* element = info->TypeElement;
      const int64_t taille = element ? TailleEnsemble(element) : 0;
      // The size computed from the bounds must fit the variable described by Taille, or the write
      // would read past its end.
      if (taille <= 0 || taille > info->Taille) ErreurTypeNonGere(true, info);
      const auto* octets = static_cast<const uint8_t*>(AValeur);
      if (GetWithExceptions() && EnsembleHorsLimites(octets, taille, element)) throw ERangeError(MsgErreurEcritureFlux);
      return WriteBuffer(octets, static_cast<int32_t>(taille));
    }
    case TTypeKind::tkDynArray: {
      const TTypeInfo* element = info->TypeElement;
      if (!element) throw EFormatterError(FormaterMessage(MsgTableauSansTypeInfo, {info->Nom}));
      if (!info->Longueur || !info->Element) ErreurTypeNonGere(true, info);
      const size_t longueur = info->Longueur(AValeur);
      if (longueur > static_cast<size_t>(std::numeric_limits<int32_t>::max())) throw EWriteError(MsgErreurEcritureFlux);
      // The length goes through WriteInteger and not raw, so it is written as any other integer of
      // the format in use.
      int32_t total = WriteInteger(static_cast<int32_t>(longueur));
      if (total == -1) return -1;
      void* tableau = const_cast<void*>(AValeur);  // only read through
      // Each element comes back through PrmWrite, which is how arrays of arrays, sets or
      // enumerations are handled.
      for (size_t i = 0; i < longueur; ++i) CumulerResultat(total, PrmWrite(info->Element(tableau, i), element));
      return total;
    }
    default: return TCustomFormatter::PrmWrite(AValeur, info);
  }
}

int32_t TBinaryFormatter::PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) {
  if (!APtrTypeInfo || !AValeur) ErreurTypeNonGere(false, APtrTypeInfo);
  const TTypeInfo* info = APtrTypeInfo;
  switch (info->Kind) {
    case TTypeKind::tkEnumeration: {
      if (info->Taille != 1 && info->Taille != 2 && info->Taille != 4) ErreurTypeNonGere(false, info);
      uint32_t ordinal = 0;
      int32_t r = ReadCardinal(ordinal);
      if (r > 0) {
        // Unlike the write side, this throws even with exceptions off, and it does so before the
        // copy, so an ordinal outside the type never reaches the variable.
        if (OrdinalHorsLimites(ordinal, info)) throw ERangeError(MsgErreurLectureFlux);
        std::memcpy(AValeur, &ordinal, static_cast<size_t>(info->Taille));
      }
      return r;
    }
    case TTypeKind::tkSet: {
      const TTypeInfo* element = info->TypeElement;
      const int64_t taille = element ? TailleEnsemble(element) : 0;
      // The limit of 32 is the size of the local buffer below; a set of 0..255 fills it exactly.
      if (taille <= 0 || taille > info->Taille || taille > 32) ErreurTypeNonGere(false, info);
      uint8_t octets[32] = {};
      int32_t r = ReadBuffer(octets, static_cast<int32_t>(taille));
      if (r > 0) {
        // The bits are checked in the local buffer, so a refused set leaves the caller's variable
        // unchanged.
        if (EnsembleHorsLimites(octets, taille, element)) throw ERangeError(MsgErreurLectureFlux);
        std::memcpy(AValeur, octets, static_cast<size_t>(taille));
      }
      return r;
    }
    case TTypeKind::tkDynArray: {
      const TTypeInfo* element = info->TypeElement;
      if (!element) throw EFormatterError(FormaterMessage(MsgTableauSansTypeInfo, {info->Nom}));
      if (!info->Longueur || !info->Redimensionner || !info->Element) ErreurTypeNonGere(false, info);
      int32_t longueur = 0;
      int32_t total = ReadInteger(longueur);
      if (total < 0) return total;
      // A length that the rest of the stream cannot hold is a short read: nothing is allocated.
      if (longueur < 0 || longueur > Reste(*GetStream()) / TailleMinimale(element)) return EchecLecture();
      // Must come before the loop, because Element gives the address of a slot that has to exist
      // already.
      info->Redimensionner(AValeur, static_cast<size_t>(longueur));
      for (int32_t i = 0; i < longueur; ++i)
        CumulerResultat(total, PrmRead(info->Element(AValeur, static_cast<size_t>(i)), element));
      return total;
    }
    default: return TCustomFormatter::PrmRead(AValeur, info);
  }
}

// ---------------------------------------------------------------------------------------------------
// TBinaryFormatterWithSize

TBinaryFormatterWithSize::~TBinaryFormatterWithSize() = default;

TBinaryFormatter::TypeVoieDirecte TBinaryFormatterWithSize::VoieDirecte() const {
  // With vdTransferts raw bytes may go straight to a memory stream, while FFluxValeurs stays null
  // and each value passes through WriteBuffer or ReadBuffer for its size.
  return typeid(*this) == typeid(TBinaryFormatterWithSize) ? TypeVoieDirecte::vdTransferts : TypeVoieDirecte::vdAucune;
}

TStream* TBinaryFormatterWithSize::GetStream() {
  // FIndiceTampon is the number of open blocks, so the innermost buffer is at one less: with two
  // blocks open, index 1. With none open, the formatter's own stream is used.
  if (FIndiceTampon > 0) return static_cast<TMemoryStream*>(FTampons->Items(FIndiceTampon - 1));
  return TBinaryFormatter::GetStream();
}

TMemoryStream* TBinaryFormatterWithSize::TamponNiveauCourant() {
  if (!FTampons) FTampons.reset(new TObjectList(true));
  // Prepares the buffer at index FIndiceTampon, the level about to open, so callers raise the
  // index afterwards. Levels open one at a time, so the list is at most one buffer short.
  if (FTampons->Count() == FIndiceTampon) {
    auto* tampon = new TMemoryStream();
    FTampons->Add(tampon);
    return tampon;
  }
  // Buffers of ended blocks stay in the list and serve again for the next block at the same depth.
  auto* tampon = static_cast<TMemoryStream*>(FTampons->Items(FIndiceTampon));
  tampon->SetSize(0);  // keeps the buffer's capacity for reuse
  tampon->Seek(0, soBeginning);
  return tampon;
}

int32_t TBinaryFormatterWithSize::WriteBuffer(const void* AValeur, int32_t ATaille) {
  // Size first, then the bytes, both raw: a double takes 12 bytes and the answer is 12.
  if (EcrireRaw(&ATaille, 4) == -1) return -1;
  if (EcrireRaw(AValeur, ATaille) == -1) return -1;
  return 4 + ATaille;
}

int32_t TBinaryFormatterWithSize::ReadBuffer(void* AValeur, int32_t ATaille) {
  int32_t stockee = 0;
  if (LireRaw(&stockee, 4) == -1) return -1;
  // The stored size must match exactly. Asking for 4 bytes where 8 were stored gives no value:
  // with exceptions off, the 8 bytes are skipped and the next read starts at the following value.
  if (stockee == ATaille) {
    if (LireRaw(AValeur, ATaille) == -1) return -1;
    return 4 + ATaille;
  }
  if (GetWithExceptions()) throw EReadError(MsgErreurLectureFlux);
  // Skip the stored value; a size that cannot be one (negative, or past the end) skips everything,
  // so that a corrupt stream never moves a reader backwards.
  TStream& flux = *GetStream();
  if (stockee < 0 || stockee > Reste(flux))
    flux.Seek(0, soEnd);
  else
    flux.Seek(stockee, soCurrent);
  return -1;
}

int32_t TBinaryFormatterWithSize::WriteStartingBlock(const std::string&) {
  TamponNiveauCourant();
  ++FIndiceTampon;
  // Without this refresh, raw writes would still go to the enclosing stream through the old
  // FFluxDirect.
  ActualiserVoieDirecte();
  return 0;
}

int32_t TBinaryFormatterWithSize::WriteEndingBlock() {
  if (FIndiceTampon <= 0) return -1;
  // The order matters: the buffer is fetched while its level is still current, then the level is
  // closed, so that WriteStream sends the block to the enclosing stream and not into itself. The
  // list still owns the buffer, so it remains valid.
  TStream* tampon = GetStream();
  --FIndiceTampon;
  ActualiserVoieDirecte();
  return WriteStream(*tampon);
}

int32_t TBinaryFormatterWithSize::ReadStartingBlock(const std::string&) {
  TMemoryStream* tampon = TamponNiveauCourant();
  // The index is not raised yet, so this reads from the enclosing stream and takes the whole block
  // out of it at once. If it fails, no level is opened.
  int32_t r = ReadStream(*tampon);
  if (r != -1) {
    // The copy leaves the buffer positioned at its end; reading the block starts from its first
    // byte.
    tampon->Seek(0, soBeginning);
    ++FIndiceTampon;
    ActualiserVoieDirecte();
  }
  return r;
}

int32_t TBinaryFormatterWithSize::ReadEndingBlock() {
  if (FIndiceTampon <= 0) return -1;
  // Values of the block that were not read are simply dropped: the enclosing stream is already
  // past the block since ReadStartingBlock, so a reader may stop early and still find what
  // follows.
  --FIndiceTampon;
  ActualiserVoieDirecte();
  return 0;
}

}  // namespace nv
