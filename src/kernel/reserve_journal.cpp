#include "kernel/reserve_journal.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace nv {

namespace {

// The largest write asked of the system at once.
constexpr int64_t TailleMaxEcriture = int64_t{1} << 30;
// What a growth writes, a step at a time.
constexpr char ZerosReserve[TailleReserveJournal] = {};

}  // namespace

bool TAccesDisqueJournal::Ecrire(int AHandle, const void* AOctets, int64_t ATaille, int64_t APosition) {
  const auto* p = static_cast<const char*>(AOctets);
  for (int64_t ecrits = 0; ecrits < ATaille;) {
    const ssize_t n = ::pwrite(AHandle, p + ecrits, static_cast<size_t>(std::min(ATaille - ecrits, TailleMaxEcriture)),
                               static_cast<off_t>(APosition + ecrits));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    ecrits += n;
  }
  return true;
}

bool TAccesDisqueJournal::Synchroniser(int AHandle) { return ::fdatasync(AHandle) == 0; }

bool TAccesDisqueJournal::Tronquer(int AHandle, int64_t ATaille) {
  int resultat;
  do {
    resultat = ::ftruncate(AHandle, static_cast<off_t>(ATaille));
  } while (resultat != 0 && errno == EINTR);
  return resultat == 0;
}

int64_t TAccesDisqueJournal::Taille(int AHandle) {
  // A seek, not a stat: a stat of the file makes the kernel give the next write a fine-grained time,
  // whose change the sync of the append then carries too (half as long again, measured).
  const off_t fin = ::lseek(AHandle, 0, SEEK_END);
  return fin < 0 ? -1 : static_cast<int64_t>(fin);
}

TReserveJournal::TReserveJournal(TAccesDisqueJournal* AAcces) : FAcces(AAcces ? AAcces : &FSysteme) {}

void TReserveJournal::SetAcces(TAccesDisqueJournal* AAcces) { FAcces = AAcces ? AAcces : &FSysteme; }

void TReserveJournal::Connaitre(const void* AFichier, int64_t AFinJournal, int64_t ATaille) {
  FFichier = AFichier;
  FFin = AFinJournal;
  FTaille = ATaille;
}

void TReserveJournal::Oublier() {
  FFichier = nullptr;
  FFin = 0;
  FTaille = 0;
}

int64_t TReserveJournal::FinJournal(const void* AFichier, int64_t ATaille) const {
  return AFichier == FFichier && ATaille == FTaille ? FFin : ATaille;
}

bool TReserveJournal::Grandir(int AHandle, int64_t ATaille) {
  for (int64_t position = FTaille; position < ATaille;) {
    const int64_t n = std::min(ATaille - position, TailleReserveJournal);
    if (!FAcces->Ecrire(AHandle, ZerosReserve, n, position)) {
      const int erreur = errno;
      FAcces->Tronquer(AHandle, FTaille);
      errno = erreur;
      return false;
    }
    position += n;
  }
  if (FAcces->Synchroniser(AHandle)) return true;
  const int erreur = errno;
  FAcces->Tronquer(AHandle, FTaille);
  errno = erreur;
  return false;
}

bool TReserveJournal::Ajouter(const void* AFichier, int AHandle, const char* AOctets, int64_t ATaille,
                              int64_t& ADebut) {
  const int64_t taille = FAcces->Taille(AHandle);
  ADebut = taille;
  if (taille < 0) return false;
  // A file changed by someone else, or another file: its size is its journal's end.
  if (AFichier != FFichier || taille != FTaille) Connaitre(AFichier, taille, taille);
  ADebut = FFin;
  if (ATaille <= 0) return true;
  if (FFin + ATaille > FTaille) {
    const int64_t cible = (FFin + ATaille + TailleReserveJournal - 1) / TailleReserveJournal * TailleReserveJournal;
    if (Grandir(AHandle, cible)) {
      FTaille = cible;
    } else {
      // The disk is full: the append goes at the end of the file, as a file without a room takes it,
      // once what is left of the room is cut off.
      if (FTaille > FFin && (!FAcces->Tronquer(AHandle, FFin) || !FAcces->Synchroniser(AHandle))) return false;
      FTaille = FFin;
      if (!FAcces->Ecrire(AHandle, AOctets, ATaille, FFin)) return false;
      FFin += ATaille;
      FTaille = FFin;
      return true;
    }
  }
  if (DansUnSecteur(FFin, ATaille)) {
    if (!FAcces->Ecrire(AHandle, AOctets, ATaille, FFin)) return false;
  } else {
    // Everything but the first byte, forced to disk; then the first byte, which alone makes it a block.
    if (!FAcces->Ecrire(AHandle, AOctets + 1, ATaille - 1, FFin + 1) || !FAcces->Synchroniser(AHandle) ||
        !FAcces->Ecrire(AHandle, AOctets, 1, FFin))
      return false;
  }
  FFin += ATaille;
  return true;
}

bool TReserveJournal::Couper(const void* AFichier, int AHandle) {
  if (AFichier != FFichier || FTaille <= FFin) {
    if (AFichier == FFichier) Oublier();
    return true;
  }
  const bool coupe =
      FAcces->Taille(AHandle) != FTaille || (FAcces->Tronquer(AHandle, FFin) && FAcces->Synchroniser(AHandle));
  Oublier();
  return coupe;
}

}  // namespace nv
