// Byte streams: the one way files and messages are written and read.
//
// `TStream` is the abstract stream: Read/Write move up to `count` bytes at the current position and
// answer how many moved (never negative); ReadBuffer/WriteBuffer move exactly `count` bytes or raise
// EReadError / EWriteError. Positions and sizes are 64-bit. A seek to a negative position is refused:
// Seek answers -1 and the position does not change. Setting the size below the position brings the
// position back to the new end. The formatter, the tracer and the database files rely on these rules
// whatever the concrete stream.
//
// `TMemoryStream` owns a growable buffer; writing past the end grows it (a gap left by a seek past the
// end reads as zeros); a buffer that cannot grow makes Write answer 0 rather than raise. Bytes taken
// from the stream's own buffer may be written back into it.
// `TFileStream` owns a POSIX file descriptor, closed when the stream is freed. The sharing part of its
// open mode is recorded only: mutual exclusion between processes is the job of the file-locking layer.
// `TStringStream` is a memory stream whose content is read and set as a byte string.
//
// Streams are plain objects owned by whoever created them, used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return static_cast<int64_t>(FDonnees.size()); }
  void SetSize(int64_t valeur) override;

  // The content, valid until the next change of size. Null only while the stream is empty.
  uint8_t* Memory() { return FDonnees.empty() ? nullptr : FDonnees.data(); }
  const uint8_t* Memory() const { return FDonnees.empty() ? nullptr : FDonnees.data(); }
  // The whole content as bytes, valid until the next change of size.
  std::string_view Contenu() const {
    return {reinterpret_cast<const char*>(FDonnees.data()), FDonnees.size()};
  }
  int64_t Capacity() const { return static_cast<int64_t>(FDonnees.capacity()); }
  // Reserves room for a known size; never shrinks below the content.
  void SetCapacity(int64_t valeur);
  // Empties the stream: size and position 0, buffer released.
  void Clear();

  // The whole content (from the first byte, whatever the position) written at the stream's position.
  void SaveToStream(TStream& stream);
  // Replaces the content with the whole of `stream` (from its first byte); the position becomes 0.
  void LoadFromStream(TStream& stream);
  // Creates (or empties) the file and writes the whole content; EFCreateError / EWriteError.
  void SaveToFile(const std::string& nomFichier);
  // Replaces the content with the file's; EFOpenError / EReadError.
  void LoadFromFile(const std::string& nomFichier);

 private:
  std::vector<uint8_t> FDonnees;
  int64_t FPosition = 0;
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
  // and the system's reason when it cannot, also for a folder or an invalid mode.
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
  // The sharing asked for (fmShareXxx), recorded for the file-locking layer.
  uint16_t ModePartage() const { return FMode & 0x00F0; }

 private:
  std::string FNomFichier;
  uint16_t FMode;
  int FHandle = -1;
};

// The French text of a system error number (errno), for the messages of file errors.
std::string TexteErreurSysteme(int erreur);

}  // namespace nv
