// The binary formatters: the exact bytes of every message and database file.
//
// `TBinaryFormatter` writes raw little-endian values with no alignment, no type tags and nothing
// between them; strings and streams are a 4-byte byte count followed by the bytes; blocks leave no
// trace. `TBinaryFormatterWithSize` precedes every buffered value with its 4-byte size and writes each
// nested block as a 4-byte size followed by the block's bytes (collected in one reused memory buffer
// per nesting level). Strings and streams have the same form in both.
//
// Every simple value goes through `WriteBuffer`/`ReadBuffer`, which go through `WriteRaw`/`ReadRaw`:
// a descendant that overrides the buffer pair changes the form of every simple value.
//
// Direct path: when the current stream is exactly a memory stream and the object is exactly of a
// class that vouches for its own transfers (`VoieDirecte`), the raw transfers call the stream's inline
// LireDirect/EcrireDirect instead of the virtual GetStream/Read/Write, and for `TBinaryFormatter`
// itself the simple values skip WriteBuffer/ReadBuffer as well. The choice is made after construction
// and again whenever the current stream changes (blocks of the sized formatter), never per value; it
// changes no byte, no result and no exception: the direct code is the general code with the virtual
// calls resolved. Any other descendant or stream takes the general path, except the descendants of a
// class that sealed those operations (the database formatters).
//
// Inline forms: a caller holding a `TBinaryFormatter` by its class reaches the simple values through
// the non-virtual templates `Ecrire`/`Lire` (one value) and `EcrireValeurs`/`LireValeurs` (a record of
// fixed-size fields), which copy in place on the direct path and otherwise call the virtual operation
// of the object's class: a per-value interface call costs several times the copy itself.
//
// Outside input: counts and sizes read from the stream are checked against what remains of it before
// anything is allocated or copied, so a corrupt count fails (read error, or -1 under the -1 rule)
// instead of allocating. Lifetime and threads: see formatter.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/formatter.h"
#include "core/liste_objets.h"

namespace nv {

// The simple values that have an inline form on TBinaryFormatter (see Ecrire/Lire below): the simple
// values of formatter.h.
template <class T>
concept ValeurSimpleBinaire = ValeurSimple<T>;

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter {
  NV_CLASSE(TBinaryFormatter, TCustomFormatter)
 public:
  using TCustomFormatter::TCustomFormatter;

  // What the direct path may skip for an object of exactly this class.
  enum class TypeVoieDirecte : uint8_t {
    vdAucune,      // nothing: the general path
    vdTransferts,  // GetStream, WriteRaw and ReadRaw are this class's
    vdValeurs      // as vdTransferts, and WriteBuffer/ReadBuffer are WriteRaw/ReadRaw
  };

  // Chooses the direct path for the stream (see above).
  void AfterConstruction() override;
  // The path the transfers take now, for diagnostics and tests.
  TypeVoieDirecte VoieDirecteCourante() const {
    return FFluxValeurs  ? TypeVoieDirecte::vdValeurs
           : FFluxDirect ? TypeVoieDirecte::vdTransferts
                         : TypeVoieDirecte::vdAucune;
  }

  // Inline forms of the simple values, for callers that hold the formatter by its class rather than
  // through an interface: Ecrire (v) is the Write operation of v's type, Lire (v) its Read (see
  // ValeurSimpleBinaire). On the direct path of TBinaryFormatter itself they copy the bytes in place
  // with no call at all; whenever it is off (a descendant, another stream, a full buffer, a short
  // read) they call the virtual operation of the object's class. Either way: the same bytes, results,
  // exceptions and out-arguments as that operation.
  template <ValeurSimpleBinaire T>
  int32_t Ecrire(T AValeur) {
    constexpr int32_t taille = TailleBinaire<T>();
    if (FFluxValeurs)
      if (uint8_t* p = FFluxValeurs->PrendreEcriture(taille)) {
        DeposerBinaire(p, AValeur);
        return taille;
      }
    return EcrireVirtuel(AValeur);
  }
  template <ValeurSimpleBinaire T>
  int32_t Lire(T& AValeur) {
    constexpr int32_t taille = TailleBinaire<T>();
    if (FFluxValeurs)
      if (const uint8_t* p = FFluxValeurs->PrendreLecture(taille)) {
        PrendreBinaire(p, AValeur);
        return taille;
      }
    return LireVirtuel(AValeur);
  }
  // A record of fixed-size fields: exactly Ecrire (resp. Lire) of each value in order, the results
  // added up with CumulerResultat. On the direct path, when the whole record fits (resp. is there),
  // one bounds check serves every value.
  template <ValeurSimpleBinaire... T>
  int32_t EcrireValeurs(const T&... AValeurs) {
    constexpr int32_t taille = (TailleBinaire<T>() + ... + 0);
    if (FFluxValeurs)
      if (uint8_t* p = FFluxValeurs->PrendreEcriture(taille)) {
        ((DeposerBinaire(p, AValeurs), p += TailleBinaire<T>()), ...);
        return taille;
      }
    int32_t total = 0;
    (CumulerResultat(total, Ecrire(AValeurs)), ...);
    return total;
  }
  template <ValeurSimpleBinaire... T>
  int32_t LireValeurs(T&... AValeurs) {
    constexpr int32_t taille = (TailleBinaire<T>() + ... + 0);
    if (FFluxValeurs)
      if (const uint8_t* p = FFluxValeurs->PrendreLecture(taille)) {
        ((PrendreBinaire(p, AValeurs), p += TailleBinaire<T>()), ...);
        return taille;
      }
    int32_t total = 0;
    (CumulerResultat(total, Lire(AValeurs)), ...);
    return total;
  }

  // The next ATaille (> 0) bytes as ReadBuffer would read them, in place in the memory stream, the
  // position moved past them; valid until the stream changes. Nil, with nothing read, off the direct
  // path of the values or when fewer bytes are left: ReadBuffer then says what happens.
  const uint8_t* LireEnPlace(int32_t ATaille) { return FFluxValeurs ? FFluxValeurs->PrendreLecture(ATaille) : nullptr; }
  // The same bytes without moving; and the bytes left to read in place (-1 off that path).
  const uint8_t* VoirEnPlace(int32_t ATaille) const {
    return FFluxValeurs ? FFluxValeurs->VoirLecture(ATaille) : nullptr;
  }
  int64_t ResteEnPlace() const { return FFluxValeurs ? FFluxValeurs->Restant() : -1; }

  int32_t WriteBool(bool AValeur) override;
  int32_t ReadBool(bool& AValeur) override;
  int32_t WriteChar(char16_t AValeur) override;
  int32_t ReadChar(char16_t& AValeur) override;
  int32_t WriteShortInt(int8_t AValeur) override;
  int32_t ReadShortInt(int8_t& AValeur) override;
  int32_t WriteSmallInt(int16_t AValeur) override;
  int32_t ReadSmallInt(int16_t& AValeur) override;
  int32_t WriteLongInt(int32_t AValeur) override;
  int32_t ReadLongInt(int32_t& AValeur) override;
  int32_t WriteInt64(int64_t AValeur) override;
  int32_t ReadInt64(int64_t& AValeur) override;
  int32_t WriteByte(uint8_t AValeur) override;
  int32_t ReadByte(uint8_t& AValeur) override;
  int32_t WriteWord(uint16_t AValeur) override;
  int32_t ReadWord(uint16_t& AValeur) override;
  int32_t WriteLongWord(uint32_t AValeur) override;
  int32_t ReadLongWord(uint32_t& AValeur) override;
  int32_t WriteSingle(float AValeur) override;
  int32_t ReadSingle(float& AValeur) override;
  int32_t WriteDouble(double AValeur) override;
  int32_t ReadDouble(double& AValeur) override;
  int32_t WriteExtended(long double AValeur) override;
  int32_t ReadExtended(long double& AValeur) override;
  int32_t WriteString(const std::string& AValeur) override;
  int32_t ReadString(std::string& AValeur) override;
  int32_t WriteGUID(const TGUID& AValeur) override;
  int32_t ReadGUID(TGUID& AValeur) override;
  // On the direct path, when the whole record fits (resp. is there), in one copy; else field by field.
  int32_t WriteValeurs(const TValeursSimples& AValeurs, const void* ARecord) override;
  int32_t ReadValeurs(const TValeursSimples& AValeurs, void* ARecord) override;
  // Enumerations, sets and dynamic arrays here; the other kinds in TCustomFormatter.
  int32_t PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) override;
  int32_t PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) override;
  // No trace: 0.
  int32_t WriteStartingBlock(const std::string& ANom) override;
  int32_t ReadStartingBlock(const std::string& ANom) override;
  int32_t WriteEndingBlock() override;
  int32_t ReadEndingBlock() override;

  // Exactly ATaille bytes to or from GetStream: ATaille, or the write error "Erreur d'écriture dans le
  // flux" / read error "Erreur de lecture du flux" (or -1 without exceptions).
  virtual int32_t WriteRaw(const void* AValeur, int32_t ATaille);
  virtual int32_t ReadRaw(void* AValeur, int32_t ATaille);
  int32_t WriteBuffer(const void* AValeur, int32_t ATaille) override;
  int32_t ReadBuffer(void* AValeur, int32_t ATaille) override;
  // Only the 4-byte size follows the -1 rule; the content raises the stream errors whatever
  // WithExceptions says (as does a negative size or one larger than what remains, on read).
  int32_t WriteStream(TStream& AValeur) override;
  int32_t ReadStream(TStream& AValeur) override;
  // ReadStream into AValeur emptied first, with the same results and errors; on the direct path of
  // the values AValeur borrows the bytes where they lie instead of copying them
  // (TMemoryStream::Emprunter): they must then stay unchanged for as long as it reads them.
  int32_t LireFluxEnPlace(TMemoryStream& AValeur);
  // The bytes of the string that starts at the position (after its 4-byte count), where they lie in
  // the memory stream, the position left as it is; nothing off the direct path of the values or when
  // no whole string stands there (ReadString then tells what is there). Valid until the stream changes.
  std::optional<std::string_view> ChaineEnPlace() const {
    const uint8_t* compte = VoirEnPlace(4);
    if (!compte) return std::nullopt;
    int32_t n = 0;
    std::memcpy(&n, compte, 4);
    if (n < 0 || n > FFluxValeurs->Restant() - 4) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(compte) + 4, static_cast<size_t>(n));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  // Each override answers for its own exact class only (typeid(*this) == typeid(ItsClass)) and
  // vdAucune for any descendant, which may have changed the transfers; a class that seals (final) the
  // operations the path stands for may answer for all its descendants.
  virtual TypeVoieDirecte VoieDirecte() const;
  // Chooses the direct path again for the current stream: after construction, and by a descendant
  // whenever GetStream starts answering another stream.
  void ActualiserVoieDirecte();

  // The short transfers: the write or read error with exceptions, else -1.
  int32_t EchecEcriture();
  int32_t EchecLecture();

  // WriteRaw/ReadRaw, without the virtual calls on the direct path.
  int32_t EcrireRaw(const void* AValeur, int32_t ATaille) {
    return FFluxDirect ? EcrireDans(*FFluxDirect, AValeur, ATaille) : WriteRaw(AValeur, ATaille);
  }
  int32_t LireRaw(void* AValeur, int32_t ATaille) {
    return FFluxDirect ? LireDans(*FFluxDirect, AValeur, ATaille) : ReadRaw(AValeur, ATaille);
  }

 private:
  // The virtual Write/Read operation of the value's type.
  template <class T>
  int32_t EcrireVirtuel(T AValeur) {
    return EcrireValeurSimple(*this, AValeur);
  }
  template <class T>
  int32_t LireVirtuel(T& AValeur) {
    return LireValeurSimple(*this, AValeur);
  }

  // One simple value through WriteBuffer/ReadBuffer, or straight to the stream on the direct path;
  // a read changes the out-argument only when it succeeded. The inline part takes the common case
  // of the direct path; the general part (out of line) everything else.
  template <class T>
  int32_t EcrireValeur(T AValeur);
  template <class T>
  int32_t LireValeur(T& AValeur);
  template <class T>
  int32_t EcrireValeurGeneral(T AValeur);
  template <class T>
  int32_t LireValeurGeneral(T& AValeur);
  // The raw transfers on a stream known to be exactly a memory stream.
  int32_t EcrireDans(TMemoryStream& AFlux, const void* AValeur, int32_t ATaille) {
    if (ATaille <= 0) return 0;
    return AFlux.EcrireDirect(AValeur, ATaille) == ATaille ? ATaille : EchecEcriture();
  }
  int32_t LireDans(TMemoryStream& AFlux, void* AValeur, int32_t ATaille) {
    if (ATaille <= 0) return 0;
    return AFlux.LireDirect(AValeur, ATaille) == ATaille ? ATaille : EchecLecture();
  }

  // GetStream when the raw transfers may go to it directly, else nil.
  TMemoryStream* FFluxDirect = nullptr;
  // FFluxDirect when the simple values may skip WriteBuffer/ReadBuffer as well, else nil.
  TMemoryStream* FFluxValeurs = nullptr;
  // The formatter as its simple values' interface, found once: the record operations hand it on with
  // no look-up of the virtual base per call.
  IFormatterTypesSimples* FTypesSimples = this;
  // Lower bound of the bytes one value of the type takes in the stream (at least 1).
  static int64_t TailleMinimale(const TTypeInfo* APtrTypeInfo);
};

// The class reference of the binary formatters (the database layer pairs it with its class-level
// operations).
using TBinaryFormatterClass = const TClasse*;

class TBinaryFormatterWithSize : public TBinaryFormatter {
  NV_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)
 public:
  using TBinaryFormatter::TBinaryFormatter;
  ~TBinaryFormatterWithSize() override;

  // The buffer of the innermost open block, else the formatter's stream.
  TStream* GetStream() override;
  int32_t GetTaillePreambule() const override { return 4; }

  // 4-byte size n, then the n bytes.
  int32_t WriteBuffer(const void* AValeur, int32_t ATaille) override;
  // The stored size must be ATaille; otherwise the read error with exceptions, else the stored
  // value is skipped (a corrupt size skips to the end), the destination is untouched and -1.
  int32_t ReadBuffer(void* AValeur, int32_t ATaille) override;
  int32_t WriteStartingBlock(const std::string& ANom) override;
  int32_t ReadStartingBlock(const std::string& ANom) override;
  // -1 outside any block.
  int32_t WriteEndingBlock() override;
  int32_t ReadEndingBlock() override;

  int32_t Profondeur() const { return FIndiceTampon; }

 protected:
  TypeVoieDirecte VoieDirecte() const override;

 private:
  // The level buffer of the current depth, created or emptied.
  TMemoryStream* TamponNiveauCourant();

  UniqueObjet<TObjectList> FTampons;  // owns one TMemoryStream per level
  int32_t FIndiceTampon = 0;
};

}  // namespace nv
