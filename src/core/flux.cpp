// Byte streams: the abstract stream's exact transfers and copy, the memory stream, the string stream
// and the file stream over a POSIX descriptor.
#include "core/flux.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <typeinfo>

#include "core/garde_echec.h"
#include "core/zones_memoire.h"

namespace nv {

namespace {

// Largest chunk that CopyFrom holds in its temporary buffer when neither stream is a plain memory
// stream.
constexpr int64_t TailleMorceauCopie = 64 * 1024;
// The most bytes asked of the system in one read or write call.
constexpr int64_t TailleMaxAppelSysteme = int64_t{1} << 30;

// Base + offset, or -1 when it overflows or is negative.
int64_t PositionVisee(int64_t base, int64_t offset) {
  // The bounds are tested before adding, because overflow of a signed sum is undefined in C++.
  // With the base at the 64-bit maximum, offset 1 gives -1.
  if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) ||
      (offset < 0 && base < std::numeric_limits<int64_t>::min() - offset))
    return -1;
  int64_t p = base + offset;
  // Base 10 with offset -11 gives -1, while offset -10 gives 0, a valid position.
  return p < 0 ? -1 : p;
}

// Builds texts such as: Impossible d'ouvrir le fichier "a.txt". Accès refusé.
std::string MessageFichier(const char* debut, const std::string& nomFichier, const std::string& raison) {
  return std::string(debut) + " \"" + nomFichier + "\". " + raison;
}

}  // namespace

// Takes the number by value, so callers that make other system calls first must save errno before
// them.
std::string TexteErreurSysteme(int erreur) {
  switch (erreur) {
    case ENOENT: return "Le fichier ou le dossier spécifié est introuvable.";
    case ENOTDIR: return "Un élément du chemin d'accès n'est pas un dossier.";
    case EISDIR: return "Le chemin désigne un dossier, pas un fichier.";
    case EACCES:
    case EPERM: return "Accès refusé.";
    case EEXIST: return "Le fichier existe déjà.";
    case EROFS: return "Le support est en lecture seule.";
    case ENOSPC: return "Espace disque insuffisant.";
    case EDQUOT: return "Quota disque dépassé.";
    case EMFILE:
    case ENFILE: return "Trop de fichiers ouverts.";
    case ENAMETOOLONG: return "Le nom du fichier est trop long.";
    case ELOOP: return "Trop de liens symboliques dans le chemin d'accès.";
    case EBUSY:
    case ETXTBSY: return "Le fichier est en cours d'utilisation.";
    case EIO: return "Erreur d'entrée-sortie du périphérique.";
    case EFBIG: return "Le fichier est trop volumineux.";
    case EINVAL: return "Paramètre incorrect.";
    // Numbers without a text of their own keep their value in the message, followed by the C
    // library's description.
    default: return "Erreur système " + std::to_string(erreur) + " (" + std::strerror(erreur) + ").";
  }
}

// ---------------------------------------------------------------------------------------------------
// TStream

void TStream::SetPosition(int64_t valeur) {
  // The negative test comes first so that Seek is not called for it; any answer other than the
  // asked position counts as a refusal.
  if (valeur < 0 || Seek(valeur, soBeginning) != valeur)
    throw EStreamError("Position de flux invalide : " + std::to_string(valeur));
}

// Measures by seeking to the end and back, so it needs a seekable medium. TMemoryStream and
// TFileStream override it with versions that leave the position alone.
int64_t TStream::Size() {
  int64_t position = Seek(0, soCurrent);
  int64_t taille = Seek(0, soEnd);
  Seek(position, soBeginning);
  return taille;
}

void TStream::ReadBuffer(void* buffer, int64_t count) {
  // Read may answer fewer bytes than asked; here any shortfall becomes an exception. A zero or
  // negative count does nothing, not even a call to Read.
  if (count > 0 && Read(buffer, count) != count) throw EReadError(MsgErreurLectureFlux);
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count > 0 && Write(buffer, count) != count) throw EWriteError(MsgErreurEcritureFlux);
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count <= 0) {
    // Rewinding comes before the transfer because the whole source is wanted, wherever its
    // position was.
    source.SetPosition(0);
    count = source.Size();
  }
  // The loop at the end counts down in count, so the answer is kept apart.
  const int64_t total = count;
  // Into a plain memory stream, the bytes are read straight into its block, reserved once.
  if (TMemoryStream* memoire = TMemoryStream::SansSurcharge(this); memoire && Position() <= Size()) {
    // The test above excludes a position past the end, for which PrendreEcriture answers null.
    // Such a stream goes through WriteBuffer further down, whose slow path fills the gap with
    // zeros.
    const int64_t position = Position();
    const int64_t taille = Size();
    // Checked before the sum below, which could otherwise overflow.
    if (count > std::numeric_limits<int64_t>::max() - position) throw EWriteError(MsgErreurEcritureFlux);
    // Room for the bytes, at least doubling the block when it must grow (copies appended one after the
    // other move the content a logarithmic number of times, as writes do); exact when that is refused.
    const int64_t fin = position + count;
    if (fin > memoire->Capacity()) {
      const int64_t capacite = memoire->Capacity();
      // Zero stands for a doubling that would overflow; it is never greater than fin, so the exact
      // size is chosen.
      const int64_t doublee = capacite <= std::numeric_limits<int64_t>::max() / 2 ? capacite * 2 : 0;
      // With capacity 100 and position 100, adding 50 bytes gives fin 150 and reserves 200; adding
      // 150 gives fin 250 and reserves exactly 250.
      if (doublee <= fin) {
        memoire->SetCapacity(fin);
      } else {
        try {
          memoire->SetCapacity(doublee);
        } catch (const EStreamError&) {
          memoire->SetCapacity(fin);
        }
      }
    }
    // Must follow the reservation: this call does not grow the block. It moves position and size
    // past bytes that are not yet filled in.
    uint8_t* place = memoire->PrendreEcriture(count);
    // Undoes that advance if the source fails. The size is restored first, since SetSize may pull
    // the position back; bytes already overwritten are not restored.
    auto restauration = EnCasDEchec([&] {
      memoire->SetSize(taille);
      memoire->SetPosition(position);
    });
    source.ReadBuffer(place, count);
    return total;
  }
  // From a plain memory stream, the bytes are written straight from its block, in one write; a source
  // too short writes nothing.
  if (TMemoryStream* memoire = TMemoryStream::SansSurcharge(&source)) {
    // The source's position moves past the bytes here, before the write, and stays there if the
    // write is refused.
    const uint8_t* octets = memoire->PrendreLecture(count);
    if (!octets) throw EReadError(MsgErreurLectureFlux);
    WriteBuffer(octets, count);
    return total;
  }
  // A copy of 150000 bytes goes in chunks of 65536, 65536 and 18928; a smaller copy allocates only
  // its own size.
  std::vector<uint8_t> tampon(static_cast<size_t>(std::min(count, TailleMorceauCopie)));
  while (count > 0) {
    int64_t n = std::min(count, TailleMorceauCopie);
    source.ReadBuffer(tampon.data(), n);
    WriteBuffer(tampon.data(), n);
    count -= n;
  }
  return total;
}

// ---------------------------------------------------------------------------------------------------
// TMemoryStream

namespace {

// The smallest block a growing stream takes, so that a stream written value by value starts with
// few reallocations.
constexpr int64_t CapaciteMinimale = 64;
// Block sizes stay within ptrdiff_t so that differences between pointers into the block can be
// represented.
constexpr int64_t CapaciteMax = std::numeric_limits<std::ptrdiff_t>::max();

}  // namespace

// Borrowed bytes belong to the caller and are not released. For an owned block, FCapacite must
// still be the size it was allocated with, as it is passed with the pointer.
TMemoryStream::~TMemoryStream() {
  if (!FEmprunte) LibererZoneMappee(FMemoire, static_cast<size_t>(FCapacite));
}

TMemoryStream* TMemoryStream::SansSurcharge(TStream* flux) {
  if (!flux) return nullptr;
  // typeid on the dereferenced pointer gives the dynamic type, and the comparison is exact. A
  // dynamic_cast would also accept descendants that override the transfers.
  const std::type_info& type = typeid(*flux);
  const bool propre = type == typeid(TMemoryStream) || type == typeid(TStringStream);
  return propre ? static_cast<TMemoryStream*>(flux) : nullptr;
}

bool TMemoryStream::Reallouer(int64_t capacite) {
  if (capacite <= 0 || capacite > CapaciteMax) return false;
  const auto taille = static_cast<size_t>(capacite);
  // An owned block never shrinks here: a smaller request succeeds without touching it.
  if (!FEmprunte && capacite <= FCapacite) return true;
  if (!FEmprunte && static_cast<uint64_t>(FCapacite) >= TailleGrandePage) {
    // A large block grows where it lies or moves with its pages: nothing copied, nothing faulted again.
    void* bloc = AgrandirZoneMappee(FMemoire, static_cast<size_t>(FCapacite), taille);
    // The fields are assigned only after success, so a failure leaves the stream usable with its
    // old block.
    if (!bloc) return false;
    FMemoire = static_cast<uint8_t*>(bloc);
    FCapacite = capacite;
    return true;
  }
  if (FEmprunte || taille >= TailleGrandePage) {
    // Borrowed bytes, or a small block becoming a large one: a new block, the content copied over.
    void* bloc = AllouerZoneMappee(taille);
    if (!bloc) return false;
    // SetSize can ask a borrowing stream for fewer bytes than its content, hence the smaller of
    // the two lengths.
    if (FTaille > 0) std::memcpy(bloc, FMemoire, static_cast<size_t>(std::min(FTaille, capacite)));
    // Released only after the copy, which reads from the old block.
    if (!FEmprunte) LibererZoneMappee(FMemoire, static_cast<size_t>(FCapacite));
    FMemoire = static_cast<uint8_t*>(bloc);
    FCapacite = capacite;
    FEmprunte = false;
    return true;
  }
  // Reached only for an owned block when both sizes are below TailleGrandePage. A null FMemoire
  // makes this a plain allocation, and on failure realloc leaves the old block valid.
  void* bloc = std::realloc(FMemoire, taille);
  if (!bloc) return false;
  FMemoire = static_cast<uint8_t*>(bloc);
  FCapacite = capacite;
  return true;
}

void TMemoryStream::Posseder() {
  if (!FEmprunte) return;
  // An empty borrow needs no block: the pointer is dropped, and FCapacite is already 0, which
  // keeps the rule that null goes with zero capacity.
  if (FTaille == 0) {
    FMemoire = nullptr;
    FEmprunte = false;
    return;
  }
  // Reallouer copies the bytes and clears FEmprunte itself.
  if (!Reallouer(FTaille))
    throw EStreamError("Mémoire insuffisante pour un flux de " + std::to_string(FTaille) + " octets");
}

void TMemoryStream::Emprunter(const void* AOctets, int64_t ATaille) {
  // The old block goes first, so AOctets must not point into it.
  if (!FEmprunte) LibererZoneMappee(FMemoire, static_cast<size_t>(FCapacite));
  // The const is removed only to share the field with owned content.
  FMemoire = static_cast<uint8_t*>(const_cast<void*>(AOctets));
  // A null address gives an empty stream whatever the length, and a negative length counts as 0.
  FTaille = AOctets ? std::max<int64_t>(ATaille, 0) : 0;
  // Zero capacity makes the inline write path refuse any write, which sends it to EcrireLent and
  // keeps it out of the borrowed memory.
  FCapacite = 0;
  FPosition = 0;
  FEmprunte = true;
}

int64_t TMemoryStream::LireLent(void* buffer, int64_t count) {
  if (count <= 0 || !buffer || FPosition >= FTaille) return 0;
  // With size 10 and position 7, a request for 5 bytes moves 3.
  int64_t n = std::min(count, FTaille - FPosition);
  std::memmove(buffer, FMemoire + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TMemoryStream::EcrireLent(const void* buffer, int64_t count) {
  if (count <= 0 || !buffer) return 0;
  int64_t fin = PositionVisee(FPosition, count);
  // An end beyond 64 bits answers 0 with nothing changed, which WriteBuffer turns into
  // EWriteError.
  if (fin < 0) return 0;
  if (fin > FCapacite) {
    // The bytes to write may lie in our own block, which may move: keep their offset in it.
    const auto adresse = reinterpret_cast<uintptr_t>(buffer);
    const auto debut = reinterpret_cast<uintptr_t>(FMemoire);
    // Addresses are compared as integers because ordering pointers from unrelated blocks is
    // unspecified.
    const bool interne = FMemoire && adresse >= debut && adresse < debut + static_cast<uintptr_t>(FCapacite);
    const uintptr_t decalage = adresse - debut;
    int64_t capacite = std::max(fin, CapaciteMinimale);
    // From an owned block of 64 bytes, a write ending at 70 asks for 128. The test on CapaciteMax
    // keeps the doubling from overflowing.
    if (FCapacite <= CapaciteMax / 2) capacite = std::max(capacite, FCapacite * 2);
    // If the generous size is refused, the exact one is tried before giving up, still with
    // position and size unchanged.
    if (!Reallouer(capacite) && !Reallouer(fin)) return 0;
    // The old address may be dangling after the move; the same offset in the new block holds the
    // same bytes.
    if (interne) buffer = FMemoire + decalage;
  }
  // Bytes past the size are undefined, perhaps left from longer content, so a gap must be cleared
  // before it becomes readable.
  if (FPosition > FTaille) std::memset(FMemoire + FTaille, 0, static_cast<size_t>(FPosition - FTaille));
  // memmove, because source and destination may overlap within the stream's own block.
  std::memmove(FMemoire + FPosition, buffer, static_cast<size_t>(count));
  FPosition = fin;
  if (fin > FTaille) FTaille = fin;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : FTaille;
  int64_t p = PositionVisee(base, offset);
  // A position past the end is accepted and leaves the size alone; only a later write extends the
  // content.
  if (p >= 0) FPosition = p;
  return p;
}

void TMemoryStream::SetSize(int64_t valeur) {
  if (valeur < 0) throw EStreamError("Taille de flux invalide : " + std::to_string(valeur));
  // Grows to the exact size, without the doubling that writes use.
  if (valeur > FCapacite && !Reallouer(valeur))
    throw EStreamError("Mémoire insuffisante pour un flux de " + std::to_string(valeur) + " octets");
  // Shrinking an owned stream from 10 to 4 bytes keeps the block, so growing back to 10 must clear
  // bytes 4 to 9.
  if (valeur > FTaille) std::memset(FMemoire + FTaille, 0, static_cast<size_t>(valeur - FTaille));
  FTaille = valeur;
  if (FPosition > valeur) FPosition = valeur;
}

void TMemoryStream::SetCapacity(int64_t valeur) {
  // A request at or below the current room is ignored, so this never releases memory.
  if (valeur <= FCapacite) return;
  if (!Reallouer(valeur))
    throw EStreamError("Mémoire insuffisante pour un flux de " + std::to_string(valeur) + " octets");
}

void TMemoryStream::Clear() {
  if (!FEmprunte) LibererZoneMappee(FMemoire, static_cast<size_t>(FCapacite));
  FMemoire = nullptr;
  FTaille = FCapacite = FPosition = 0;
  FEmprunte = false;
}

void TMemoryStream::SaveToStream(TStream& stream) {
  // Saving a stream into itself does nothing; otherwise it would write its content over or after
  // itself.
  if (&stream == this) return;
  if (FTaille > 0) stream.WriteBuffer(FMemoire, FTaille);
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  if (&stream == this) {
    FPosition = 0;
    return;
  }
  stream.SetPosition(0);
  int64_t taille = stream.Size();
  // Comes before FMemoire is read below, since it may replace the block and turns a borrow into
  // owned room. The old content is not kept if the read then fails.
  SetSize(taille);
  if (taille > 0) stream.ReadBuffer(FMemoire, taille);
  FPosition = 0;
}

void TMemoryStream::SaveToFile(const std::string& nomFichier) {
  // The descriptor is closed when this local object goes out of scope, also when the write raises.
  TFileStream fichier(nomFichier, fmCreate | fmShareExclusive);
  SaveToStream(fichier);
}

void TMemoryStream::LoadFromFile(const std::string& nomFichier) {
  TFileStream fichier(nomFichier, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(fichier);
}

// ---------------------------------------------------------------------------------------------------
// TStringStream

TStringStream::TStringStream(std::string_view donnees) {
  WriteString(donnees);
  // Writing left the position at the end; reading must start at the first byte.
  SetPosition(0);
}

std::string TStringStream::DataString() const { return std::string(Contenu()); }

std::string TStringStream::ReadString(int64_t count) {
  int64_t reste = std::max<int64_t>(0, Size() - Position());
  // With 5 bytes left, a count of -1 or 9 both read 5; past the end, nothing is left and the
  // result is empty.
  if (count < 0 || count > reste) count = reste;
  std::string r(static_cast<size_t>(count), '\0');
  // Cuts the string to the number of bytes that Read really moved.
  r.resize(static_cast<size_t>(Read(r.data(), count)));
  return r;
}

// ---------------------------------------------------------------------------------------------------
// TFileStream

namespace {

// Atomic, so that constructors in several threads can load the pointer while it is being
// installed.
std::atomic<TGardePartage> GGardePartage{nullptr};

}  // namespace

TGardePartage DefinirGardePartage(TGardePartage AGarde) { return GGardePartage.exchange(AGarde); }

TFileStream::TFileStream(const std::string& nomFichier, uint16_t mode) : FNomFichier(nomFichier), FMode(mode) {
  const bool creation = (mode & 0xFF00) == fmCreate;
  const char* debut = creation ? "Impossible de créer le fichier" : "Impossible d'ouvrir le fichier";
  // Throws on both paths, so the code after a call to it can rely on the check having passed.
  auto echec = [&](const std::string& raison) {
    if (creation) throw EFCreateError(MessageFichier(debut, nomFichier, raison));
    throw EFOpenError(MessageFichier(debut, nomFichier, raison));
  };

  const uint16_t acces = mode & 0x000F;
  const uint16_t partage = mode & 0x00F0;
  // Accepts 0x0012 (read-write, exclusive), but refuses 0x0003, whose access value is unknown, and
  // 0x0050, whose sharing value is above the last one. A creation carries no access value, as it
  // implies read and write.
  if ((!creation && (mode & 0xFF00) != 0) || acces > fmOpenReadWrite || (creation && acces != 0) ||
      partage > fmShareDenyNone || (mode & 0x000C) != 0)
    echec("Mode d'ouverture invalide (" + std::to_string(mode) + ").");

  // The descriptor is not inherited by programs started through exec.
  int drapeaux = O_CLOEXEC;
  // A creation empties the file only once its sharing is granted (below).
  if (creation)
    drapeaux |= O_RDWR | O_CREAT;
  else if (acces == fmOpenWrite)
    drapeaux |= O_WRONLY;
  else if (acces == fmOpenReadWrite)
    drapeaux |= O_RDWR;
  else
    drapeaux |= O_RDONLY;

  if (nomFichier.empty()) echec(TexteErreurSysteme(ENOENT));
  do {
    // The permissions 0666 apply only to a newly created file and are reduced by the process's
    // umask. A call interrupted by a signal is repeated.
    FHandle = ::open(nomFichier.c_str(), drapeaux, 0666);
  } while (FHandle < 0 && errno == EINTR);
  if (FHandle < 0) echec(TexteErreurSysteme(errno));

  // A constructor that throws does not run its own destructor, so each failure after the open must
  // close the descriptors here.
  auto fermer = [this]() {
    ::close(FHandle);
    FHandle = -1;
    if (FHandleAnnexe >= 0) ::close(FHandleAnnexe);
    FHandleAnnexe = -1;
  };

  // A folder opens read-only on this system: refuse it as a file.
  struct stat etat {};
  if (::fstat(FHandle, &etat) != 0 || S_ISDIR(etat.st_mode)) {
    // Saved before fermer, because close may change errno. When fstat fails, the zeroed structure
    // is not a folder and errno is used.
    int erreur = S_ISDIR(etat.st_mode) ? EISDIR : errno;
    fermer();
    echec(TexteErreurSysteme(erreur));
  }

  if (TGardePartage garde = GGardePartage.load()) {
    int erreur = garde(FHandle, mode, &FHandleAnnexe);
    if (erreur != 0) {
      fermer();
      // Raised for a creation too, so a sharing conflict has the same type in all modes.
      if (erreur == EBUSY) throw EViolationPartage(MessageFichier(debut, nomFichier, TexteErreurSysteme(erreur)));
      echec(TexteErreurSysteme(erreur));
    }
  }
  // Only regular files are emptied; ftruncate does not apply to a device or a pipe.
  if (creation && S_ISREG(etat.st_mode)) {
    int resultat;
    do {
      resultat = ::ftruncate(FHandle, 0);
    } while (resultat != 0 && errno == EINTR);
    if (resultat != 0) {
      int erreur = errno;
      fermer();
      echec(TexteErreurSysteme(erreur));
    }
  }
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(FHandle);
  if (FHandleAnnexe >= 0) ::close(FHandleAnnexe);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
  if (count <= 0 || !buffer) return 0;
  auto* p = static_cast<uint8_t*>(buffer);
  int64_t total = 0;
  while (total < count) {
    // One call may move less than asked, so the loop continues from the bytes already moved. A
    // request for 2.5 GiB is asked as 1, 1 and 0.5 GiB when each call is fully served.
    ssize_t n = ::read(FHandle, p + total, static_cast<size_t>(std::min(count - total, TailleMaxAppelSysteme)));
    if (n < 0 && errno == EINTR) continue;
    // End of file and errors both end the loop: the bytes already read are still reported, and
    // ReadBuffer raises on the shortfall.
    if (n <= 0) break;
    total += n;
  }
  return total;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  if (count <= 0 || !buffer) return 0;
  const auto* p = static_cast<const uint8_t*>(buffer);
  int64_t total = 0;
  while (total < count) {
    ssize_t n = ::write(FHandle, p + total, static_cast<size_t>(std::min(count - total, TailleMaxAppelSysteme)));
    if (n < 0 && errno == EINTR) continue;
    // Stopping on 0 as well avoids looping forever on a descriptor that accepts nothing.
    if (n <= 0) break;
    total += n;
  }
  return total;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  // One system call whatever the origin: the system refuses a position before the start or beyond
  // what an offset holds, as PositionVisee does.
  const int depuis = origin == soCurrent ? SEEK_CUR : origin == soEnd ? SEEK_END : SEEK_SET;
  if (depuis == SEEK_SET && offset < 0) return -1;
  off_t r = ::lseek(FHandle, static_cast<off_t>(offset), depuis);
  return r < 0 ? -1 : static_cast<int64_t>(r);
}

int64_t TFileStream::Size() {
  struct stat etat {};
  // Asks the system directly, so the position does not move.
  if (::fstat(FHandle, &etat) != 0) return -1;
  return static_cast<int64_t>(etat.st_size);
}

void TFileStream::SetSize(int64_t valeur) {
  int64_t position = Position();
  // Stays -1 for a negative size, which therefore reaches the error below without a system call.
  int resultat = -1;
  if (valeur >= 0) {
    do {
      resultat = ::ftruncate(FHandle, static_cast<off_t>(valeur));
    } while (resultat != 0 && errno == EINTR);
  }
  if (resultat != 0) {
    std::string raison = valeur < 0 ? "Taille invalide." : TexteErreurSysteme(errno);
    throw EStreamError(MessageFichier("Impossible de changer la taille du fichier", FNomFichier, raison));
  }
  // ftruncate does not move the file offset: at position 100, cutting to 40 bytes requires this
  // move to 40.
  if (position > valeur) Seek(valeur, soBeginning);
}

// The data and what is needed to read them back (the size of a file that grew) reach the disk; the
// times of the file need not, so fdatasync is enough.
bool TFileStream::Flush() { return ::fdatasync(FHandle) == 0; }

}  // namespace nv
