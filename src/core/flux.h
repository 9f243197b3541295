// Byte streams: the one way files and messages are written and read.
//
// `TStream` is the abstract stream: Read/Write move up to `count` bytes at the current position and
// answer how many moved (never negative); ReadBuffer/WriteBuffer move exactly `count` bytes or raise
// EReadError / EWriteError. Positions and sizes are 64-bit. A seek to a negative position is refused:
// Seek answers -1 and the position does not change. Setting the size below the position brings the
// position back to the new end. The formatter, the tracer and the database files rely on these rules
// whatever the concrete stream.
//
// `TMemoryStream` owns a growable buffer; writing past the end grows it geometrically (a gap left by a
// seek past the end reads as zeros); a buffer that cannot grow makes Write answer 0 rather than raise.
// Bytes taken from the stream's own buffer may be written back into it. It may also read bytes it
// borrows (`Emprunter`: a file being read, a block inside another stream) without copying them; the
// first change of its content copies them into a buffer of its own, so a borrowing stream behaves as
// one that owns the same bytes. Its inline `LireDirect` and
// `EcrireDirect` are Read and Write without the virtual call, for callers that hold a stream known to
// be exactly a memory stream (`TMemoryStream::SansSurcharge`): the formatter's direct path. Its
// `PrendreLecture` and `PrendreEcriture` hand such callers the bytes in place, for values that they
// copy themselves.
// `TFileStream` owns a POSIX file descriptor, closed when the stream is freed. The sharing part of its
// open mode is enforced by the sharing guard that the file-locking layer installs (`DefinirGardePartage`);
// until one is installed it is only recorded. A creation (fmCreate) empties an existing file only once
// its sharing was granted, so a refused creation leaves the file as it was.
// `TStringStream` is a memory stream whose content is read and set as a byte string.
//
// Streams are plain objects owned by whoever created them, used by one thread at a time.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objet.h"

namespace nv {

// Stream errors. EReadError and EWriteError are the short transfers of ReadBuffer, WriteBuffer and
// CopyFrom; EFOpenError and EFCreateError the files that cannot be opened or created.
NV_EXCEPTION(EStreamError, Exception)
NV_EXCEPTION(EReadError, EStreamError)
NV_EXCEPTION(EWriteError, EStreamError)
NV_EXCEPTION(EFileStreamError, EStreamError)
NV_EXCEPTION(EFOpenError, EFileStreamError)
NV_EXCEPTION(EFCreateError, EFileStreamError)
// The file is open elsewhere (in this process or another) in a mode that the asked sharing or access
// cannot live with.
NV_EXCEPTION(EViolationPartage, EFOpenError)

inline constexpr const char* MsgErreurLectureFlux = "Erreur de lecture du flux";
inline constexpr const char* MsgErreurEcritureFlux = "Erreur d'écriture dans le flux";

enum TSeekOrigin : int { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
  NV_CLASSE(TStream, TObject)
 public:
  // Moves up to `count` bytes from the current position into `buffer`; answers the number moved
  // (0 at the end, for count <= 0, or on a failure of the medium).
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  // Moves up to `count` bytes from `buffer` to the current position; answers the number moved.
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Moves the position; answers the new position, or -1 (position unchanged) when it would be
  // negative or the medium refuses.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

  int64_t Position() { return Seek(0, soCurrent); }
  // Raises EStreamError when the position is refused (negative, or by the medium).
  void SetPosition(int64_t valeur);
  virtual int64_t Size();
  // Truncates or extends (with zeros); raises EStreamError when it cannot.
  virtual void SetSize(int64_t valeur) = 0;

  // Exactly `count` bytes, or EReadError / EWriteError (the bytes moved before the shortfall stay moved).
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);

  // Copies `count` bytes from the source's current position to this stream's; with count <= 0, the
  // whole source from its first byte. Answers the number of bytes copied; EReadError when the source
  // ends early, EWriteError when this stream refuses bytes.
  int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
  NV_CLASSE(TMemoryStream, TStream)
 public:
  TMemoryStream() = default;
  ~TMemoryStream() override;

  int64_t Read(void* buffer, int64_t count) override { return LireDirect(buffer, count); }
  int64_t Write(const void* buffer, int64_t count) override { return EcrireDirect(buffer, count); }
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return FTaille; }
  void SetSize(int64_t valeur) override;

  // The stream as a memory stream whose transfers are this class's own (exactly a TMemoryStream or a
  // TStringStream), else nil. A descendant may change Read, Write or Seek: only for such a stream may
  // LireDirect and EcrireDirect stand for the virtual calls.
  static TMemoryStream* SansSurcharge(TStream* flux);

  // Read and Write of this class without the virtual call: the same results and the same effects.
  int64_t LireDirect(void* buffer, int64_t count) {
    return TenterLecture(buffer, count) ? count : LireLent(buffer, count);
  }
  int64_t EcrireDirect(const void* buffer, int64_t count) {
    return TenterEcriture(buffer, count) ? count : EcrireLent(buffer, count);
  }
  // The common cases of LireDirect and EcrireDirect alone, a bounds check and a copy: true when all
  // `count` (> 0) bytes were there to read, or fitted at the position in the room already reserved
  // without leaving a gap; false, with nothing changed, otherwise.
  bool TenterLecture(void* buffer, int64_t count) {
    const int64_t position = FPosition;
    if (count <= 0 || count > FTaille - position || !buffer) return false;
    std::memmove(buffer, FMemoire + position, static_cast<size_t>(count));
    FPosition = position + count;
    return true;
  }
  bool TenterEcriture(const void* buffer, int64_t count) {
    // The fields are read before the copy: the bytes copied may not change them.
    const int64_t position = FPosition;
    const int64_t taille = FTaille;
    if (count <= 0 || position > taille || count > FCapacite - position || !buffer) return false;
    const int64_t fin = position + count;
    std::memmove(FMemoire + position, buffer, static_cast<size_t>(count));
    FPosition = fin;
    if (fin > taille) FTaille = fin;
    return true;
  }
  // The same common cases for a caller that copies the bytes itself: the address of the `count`
  // (> 0) bytes to read, or of the room to write them in, with the position (and for a write the
  // size) already moved past them; null, with nothing changed, when TenterLecture / TenterEcriture
  // would answer false. The address is valid until the next change of the stream.
  const uint8_t* PrendreLecture(int64_t count) {
    const int64_t position = FPosition;
    if (count <= 0 || count > FTaille - position) return nullptr;
    FPosition = position + count;
    if (!FMemoire) __builtin_unreachable();  // bytes to read lie somewhere (invariants below)
    return FMemoire + position;
  }
  uint8_t* PrendreEcriture(int64_t count) {
    const int64_t position = FPosition;
    const int64_t taille = FTaille;
    if (count <= 0 || position > taille || count > FCapacite - position) return nullptr;
    const int64_t fin = position + count;
    FPosition = fin;
    if (fin > taille) FTaille = fin;
    if (!FMemoire) __builtin_unreachable();  // room reserved lies somewhere (invariants below)
    return FMemoire + position;
  }

  // The `count` (> 0) bytes at the position without moving (null when fewer are left), and the
  // bytes left after the position (0 when it lies past the end): for callers that look before reading.
  const uint8_t* VoirLecture(int64_t count) const {
    return count > 0 && count <= FTaille - FPosition ? FMemoire + FPosition : nullptr;
  }
  int64_t Restant() const { return FPosition < FTaille ? FTaille - FPosition : 0; }

  // The content, valid until the next change of size. Null only while the stream is empty.
  uint8_t* Memory() {
    if (FEmprunte) Posseder();
    return FTaille == 0 ? nullptr : FMemoire;
  }
  const uint8_t* Memory() const { return FTaille == 0 ? nullptr : FMemoire; }
  // The whole content as bytes, valid until the next change of size.
  std::string_view Contenu() const {
    if (FTaille == 0) return {};
    return {reinterpret_cast<const char*>(FMemoire), static_cast<size_t>(FTaille)};
  }
  int64_t Capacity() const { return FCapacite; }
  // Reserves room for a known size; never shrinks below the content.
  void SetCapacity(int64_t valeur);
  // Empties the stream: size and position 0, buffer released (borrowed bytes forgotten).
  void Clear();
  // Makes the ATaille bytes at AOctets the content, positioned at the start, without copying them:
  // they are only read, and the caller keeps them unchanged and alive while the stream borrows them.
  // The stream's own buffer is released. Any change of the content (a write, SetSize, SetCapacity,
  // the writable Memory) first copies them into a buffer of the stream's own.
  void Emprunter(const void* AOctets, int64_t ATaille);
  // The content is borrowed bytes (see Emprunter).
  bool Emprunte() const { return FEmprunte; }

  // Exchanges the contents of the two streams (bytes, size, room, position and borrowing) without
  // copying a byte.
  void Echanger(TMemoryStream& AAutre) noexcept {
    std::swap(FMemoire, AAutre.FMemoire);
    std::swap(FTaille, AAutre.FTaille);
    std::swap(FCapacite, AAutre.FCapacite);
    std::swap(FPosition, AAutre.FPosition);
    std::swap(FEmprunte, AAutre.FEmprunte);
  }

  // The whole content (from the first byte, whatever the position) written at the stream's position.
  void SaveToStream(TStream& stream);
  // Replaces the content with the whole of `stream` (from its first byte); the position becomes 0.
  void LoadFromStream(TStream& stream);
  // Creates (or empties) the file and writes the whole content; EFCreateError / EWriteError.
  void SaveToFile(const std::string& nomFichier);
  // Replaces the content with the file's; EFOpenError / EReadError.
  void LoadFromFile(const std::string& nomFichier);

 private:
  // The transfers that the inline paths leave: short reads, growth, gaps, invalid arguments.
  int64_t LireLent(void* buffer, int64_t count);
  int64_t EcrireLent(const void* buffer, int64_t count);
  // Moves the content into a block of `capacite` bytes (borrowed bytes are copied into a new one);
  // false (nothing changed) when memory is short.
  bool Reallouer(int64_t capacite);
  // Copies borrowed bytes into a block of the stream's own.
  void Posseder();

  // Invariants: owned content: 0 <= FTaille <= FCapacite, FMemoire is null exactly when FCapacite is
  // 0, the bytes past FTaille are undefined until the size grows over them (they are zeroed then).
  // Borrowed content (FEmprunte): FMemoire points to FTaille bytes that are only read, FCapacite is 0
  // (so every write takes the slow path, which first makes the content owned). FPosition >= 0 may lie
  // past FTaille.
  uint8_t* FMemoire = nullptr;
  int64_t FTaille = 0;
  int64_t FCapacite = 0;
  int64_t FPosition = 0;
  bool FEmprunte = false;
};

// A memory stream over a byte string (UTF-8 text in memory, or any bytes).
class TStringStream : public TMemoryStream {
  NV_CLASSE(TStringStream, TMemoryStream)
 public:
  // Holds the bytes of `donnees`, positioned at the start.
  explicit TStringStream(std::string_view donnees = {});

  // The whole content as a byte string.
  std::string DataString() const;
  // Up to `count` bytes from the position (all the rest for count < 0).
  std::string ReadString(int64_t count);
  void WriteString(std::string_view texte) { WriteBuffer(texte.data(), static_cast<int64_t>(texte.size())); }
};

// Open modes of a file stream: one access value, or'ed with one sharing value.
inline constexpr uint16_t fmCreate = 0xFF00;  // create or empty, read and write
inline constexpr uint16_t fmOpenRead = 0x0000;
inline constexpr uint16_t fmOpenWrite = 0x0001;
inline constexpr uint16_t fmOpenReadWrite = 0x0002;
inline constexpr uint16_t fmShareCompat = 0x0000;
inline constexpr uint16_t fmShareExclusive = 0x0010;
inline constexpr uint16_t fmShareDenyWrite = 0x0020;
inline constexpr uint16_t fmShareDenyRead = 0x0030;
inline constexpr uint16_t fmShareDenyNone = 0x0040;

class TFileStream : public TStream {
  NV_CLASSE(TFileStream, TStream)
 public:
  // Opens or creates the file. EFCreateError (fmCreate) or EFOpenError (other modes) naming the file
  // and the system's reason when it cannot, also for a folder or an invalid mode; EViolationPartage
  // when the sharing guard refuses it.
  TFileStream(const std::string& nomFichier, uint16_t mode);
  ~TFileStream() override;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override;
  void SetSize(int64_t valeur) override;

  // Forces the written bytes to the disk; false when the system reports a failure.
  bool Flush();

  const std::string& FileName() const { return FNomFichier; }
  int Handle() const { return FHandle; }
  uint16_t Mode() const { return FMode; }
  // The sharing asked for (fmShareXxx).
  uint16_t ModePartage() const { return FMode & 0x00F0; }

 private:
  std::string FNomFichier;
  uint16_t FMode;
  int FHandle = -1;
  int FHandleAnnexe = -1;  // a descriptor the sharing guard keeps with the stream, or -1
};

// The sharing guard: called by every file stream right after its file is opened, with the descriptor
// and the open mode. Answers 0 when the sharing is granted; what it holds lives on the open file
// (released when the descriptor closes) and in *AHandleAnnexe, a descriptor the stream closes with its
// own (-1 when none). Answers EBUSY when an open file refuses the mode, another error number when the
// guard itself fails. Installed once at start-up, before any file is opened.
using TGardePartage = int (*)(int AHandle, uint16_t AMode, int* AHandleAnnexe);
// Installs a guard (nullptr: sharing recorded only); answers the previous one.
TGardePartage DefinirGardePartage(TGardePartage AGarde);

// The French text of a system error number (errno), for the messages of file errors.
std::string TexteErreurSysteme(int erreur);

}  // namespace nv
