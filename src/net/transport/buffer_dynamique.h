// The byte queue a transport keeps per peer for reception and for emission (`TBufferDynamique`), and
// the small socket interface it reads from and writes to (`ISocketOctets`, implemented by the TCP
// and UDP transports over their sockets, and by the tests' doubles).
//
// The queue is a list of chunks, each a copy of what one `Put` or one socket read gave; bytes are read
// across chunks. The read position can be saved (`Sauver`), so that a reader that finds an incomplete
// frame goes back (`Restaurer`) and leaves the bytes untouched until more arrive; `ReInitSauvegarde`
// commits what was read and frees the chunks fully read. Chunks are copied out only when a frame is
// complete. Invariants: the saved chunk, when any, is at or before the read chunk; the read offset
// lies within its chunk; `GetSize` is the number of unread bytes. Without a saved position, chunks
// fully read are freed at once.
//
// Emission (`EcrireSocket`) offers the queued bytes in pieces of at most 1024; a piece the socket
// takes in part is consumed exactly by that part, and the loop stops; the rest waits for the socket's
// next "ready to write".
//
// Ownership: counted by hand (`AddRef` / `ReleaseRef`, starting at 1): a peer's record holds one
// reference, and whoever works on the queue while the record may go (the dispatch of a received
// frame) takes another; the queue deletes itself when the count drops to 0. Create it with `new`.
// Threads: main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace nv {

class ISocketOctets {
 public:
  virtual ~ISocketOctets() = default;
  // Bytes waiting to be received (0 when none).
  virtual size_t OctetsEnAttente() = 0;
  // Receives at most ATaille bytes into ATampon; how many were received (0 when none or on error).
  virtual size_t Recevoir(void* ATampon, size_t ATaille) = 0;
  // Offers ATaille bytes; how many the socket took (0 when it would block or fails).
  virtual size_t Envoyer(const void* ATampon, size_t ATaille) = 0;
};

class TBufferDynamique {
 public:
  static constexpr size_t TailleMorceauEmission = 1024;
  static constexpr uint32_t TailleLibre = 0x7FFFFFE;

  // The size argument is not used.
  explicit TBufferDynamique(size_t ATailleBuffer = 0);
  TBufferDynamique(const TBufferDynamique&) = delete;
  TBufferDynamique& operator=(const TBufferDynamique&) = delete;

  void AddRef() { ++FRefCount; }
  // Deletes the queue when the count drops to 0.
  void ReleaseRef();
  int32_t RefCount() const { return FRefCount; }

  // Appends a copy of ACount bytes as a new chunk (nothing for 0); true.
  bool Put(const void* ABuf, size_t ACount);
  // Asks the socket how many bytes are waiting; false when none; otherwise receives them into one new
  // chunk (cut to what was really received) and answers true.
  bool LireSocket(ISocketOctets& ASocket);
  // Sends the queued bytes in pieces of at most 1024 (see the top of this file); true.
  bool EcrireSocket(ISocketOctets& ASocket);
  // Copies ACount unread bytes and advances; false, consuming nothing, when fewer are unread.
  bool Get(void* ABuf, size_t ACount);

  size_t GetSize() const { return FNonLus; }
  uint32_t GetFreeSize() const { return TailleLibre; }
  bool EstVide() const { return FNonLus == 0; }

  // Remembers the read position (one position; a second Sauver replaces it).
  void Sauver();
  // Goes back to the remembered position and forgets it (nothing when none).
  void Restaurer();
  // Commits: frees the chunks before the read chunk and forgets the remembered position.
  void ReInitSauvegarde();
  // Frees every chunk; the read offset returns to 0; no position remembered.
  void Clear();
  // Whether the invariants hold (see the top of this file).
  bool Check() const;
  // Chunks held (read ones not yet freed included).
  size_t NombreMorceaux() const { return FMorceaux.size(); }

 private:
  ~TBufferDynamique() = default;
  // Frees the chunks fully read when nothing is remembered.
  void LibererLus();

  std::deque<std::vector<uint8_t>> FMorceaux;
  size_t FPremier = 0;  // index of the chunk holding the next unread byte
  size_t FSrc = 0;      // read offset inside it
  bool FSauve = false;
  size_t FSauvePremier = 0;
  size_t FSauveSrc = 0;
  size_t FSauveNonLus = 0;
  size_t FNonLus = 0;
  int32_t FRefCount = 1;
};

// A reference on a queue for the time of a block.
class TReferenceBuffer {
 public:
  explicit TReferenceBuffer(TBufferDynamique& ABuffer) : FBuffer(ABuffer) { FBuffer.AddRef(); }
  ~TReferenceBuffer() { FBuffer.ReleaseRef(); }
  TReferenceBuffer(const TReferenceBuffer&) = delete;
  TReferenceBuffer& operator=(const TReferenceBuffer&) = delete;

 private:
  TBufferDynamique& FBuffer;
};

}  // namespace nv
