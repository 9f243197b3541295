// The room of zeros a database file open for writing keeps ahead of its journal, and the order of the
// writes and syncs that keeps each append all-or-nothing over it.
//
// A sync that changes a file's size costs the file system a commit of its own metadata. The file is
// therefore grown ahead of the journal by written zeros (never a hole nor unwritten extents: the sync of
// a block written over them then changes no metadata), the growth forced to disk on its own before any
// block goes into it; the appends are then written over the zeros. Bytes written over zeros are not
// all-or-nothing on a power loss, except within one 512-byte sector, which a disk writes whole or not
// at all. So an append whose first and last bytes lie in one sector of the file is one write; any other
// is written but its first byte, forced to disk, then its first byte. Until that byte lands the append
// starts with a zero byte, which starts no block (the tag's length reads 0): the reader sees a torn tail
// there, never a block. After the last complete block, zeros only are the room, not a torn tail. The
// room is cut off at close, so that a closed file holds its blocks and nothing else.
//
// The forcing to disk of the append itself stays the file's flush (the end of the treatment), as
// without a room. A growth the disk refuses (full) falls back to the append at the end of the file,
// the room cut off first so that nothing is written over zeros.
//
// Ownership: the room keeps the identity of the file it knows (never dereferenced) and uses the access
// given (not owned; the system's, its own, when none). Threads: its file's.
#pragma once

#include <cstdint>

namespace nv {

// The unit that a disk writes whole or not at all.
inline constexpr int64_t TailleSecteurDisque = 512;
// The file's size is grown to a multiple of this (at least one append ahead).
inline constexpr int64_t TailleReserveJournal = int64_t{64} << 10;

// Whether the ATaille bytes from ADebut lie in one sector of the file (ATaille >= 1).
constexpr bool DansUnSecteur(int64_t ADebut, int64_t ATaille) {
  return ADebut / TailleSecteurDisque == (ADebut + ATaille - 1) / TailleSecteurDisque;
}

// The system calls of the appends; the tests stand in for them to see their order and to refuse one.
// Each answers false (or -1) with errno set when the system refuses.
class TAccesDisqueJournal {
 public:
  virtual ~TAccesDisqueJournal() = default;
  // Writes the ATaille bytes at APosition, whole.
  virtual bool Ecrire(int AHandle, const void* AOctets, int64_t ATaille, int64_t APosition);
  // Forces the file's bytes to disk (fdatasync).
  virtual bool Synchroniser(int AHandle);
  virtual bool Tronquer(int AHandle, int64_t ATaille);
  // The file's size; the descriptor's position is left at the end.
  virtual int64_t Taille(int AHandle);
};

class TReserveJournal {
 public:
  explicit TReserveJournal(TAccesDisqueJournal* AAcces = nullptr);
  TReserveJournal(const TReserveJournal&) = delete;
  TReserveJournal& operator=(const TReserveJournal&) = delete;

  // The access the appends use from now on (nil: the system's).
  void SetAcces(TAccesDisqueJournal* AAcces);
  // The journal of the file AFichier ends at AFinJournal and the file's size is ATaille (a reader that
  // found zeros behind the last block and could not cut them off).
  void Connaitre(const void* AFichier, int64_t AFinJournal, int64_t ATaille);
  // Nothing known: the next append takes the file's size as the journal's end.
  void Oublier();
  // Where the journal of AFichier ends when the file's size is ATaille: ATaille unless its room is known.
  int64_t FinJournal(const void* AFichier, int64_t ATaille) const;
  // Whether a room is known behind the journal.
  bool AUneReserve() const { return FFichier && FTaille > FFin; }

  // Appends ATaille bytes (>= 1) at the journal's end of AFichier (descriptor AHandle), growing the room
  // first when they do not fit in it. ADebut: where the append starts (where to cut it back should it
  // fail). False with errno set when the system refused a write or a sync: the caller cuts the file at
  // ADebut and calls Oublier.
  bool Ajouter(const void* AFichier, int AHandle, const char* AOctets, int64_t ATaille, int64_t& ADebut);
  // Cuts the room off AFichier and forces the size to disk; then nothing is known. True when there was
  // no room to cut.
  bool Couper(const void* AFichier, int AHandle);

 private:
  // Grows the file with zeros from FTaille to ATaille and forces them to disk; false (the file cut back
  // to FTaille) when the system refuses.
  bool Grandir(int AHandle, int64_t ATaille);

  TAccesDisqueJournal FSysteme;  // the system's calls
  TAccesDisqueJournal* FAcces;
  const void* FFichier = nullptr;  // the file whose room is known, nil when none is
  int64_t FFin = 0;                // the journal's end
  int64_t FTaille = 0;             // the file's size, room included
};

}  // namespace nv
