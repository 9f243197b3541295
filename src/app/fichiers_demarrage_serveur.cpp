// A damaged file of the server's data folder copied aside; a base or users file missing beside the other.
#include "app/fichiers_demarrage_serveur.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/flux.h"
#include "core/formatter.h"

namespace nv {

namespace {

// The whole content of the file; false with errno set when it cannot be read.
bool LireTout(const std::string& ANomFichier, std::string& AContenu) {
  const int fd = ::open(ANomFichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  AContenu.clear();
  char tampon[65536];
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int erreur = errno;
      ::close(fd);
      errno = erreur;
      return false;
    }
    if (n == 0) break;
    AContenu.append(tampon, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// Writes the content to a new file (never over an existing one) with those permission bits.
bool EcrireNouveau(const std::string& ANomFichier, const std::string& AContenu, mode_t AMode) {
  const int fd = ::open(ANomFichier.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, AMode);
  if (fd < 0) return false;
  size_t ecrit = 0;
  while (ecrit < AContenu.size()) {
    const ssize_t n = ::write(fd, AContenu.data() + ecrit, AContenu.size() - ecrit);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int erreur = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(ANomFichier.c_str());
      errno = erreur;
      return false;
    }
    ecrit += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    const int erreur = errno;
    ::unlink(ANomFichier.c_str());
    errno = erreur;
    return false;
  }
  return true;
}

[[noreturn]] void EchecCopie(const std::string& ANomFichier) {
  throw EFCreateError(FormaterMessage(MsgCopieEndommageeImpossible, {ANomFichier, std::strerror(errno)}));
}

// Those bytes of the file kept beside it (see the header); the copy's name.
std::string GarderContenuACote(const std::string& ANomFichier, const std::string& AContenu, mode_t AMode) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string derniere;
  std::string cible = ANomFichier + SuffixeCopieEndommagee;
  for (int i = 1; fs::exists(fs::symlink_status(cible, ec)); ++i) {
    derniere = cible;
    cible = ANomFichier + SuffixeCopieEndommagee + "." + std::to_string(i);
  }
  std::string copie;
  if (!derniere.empty() && LireTout(derniere, copie) && copie == AContenu) return derniere;
  // The copy is readable by whom the file is (a users file holds credentials: its owner only).
  if (!EcrireNouveau(cible, AContenu, AMode & 0666)) EchecCopie(ANomFichier);
  return cible;
}

}  // namespace

std::string GarderCopieACote(const std::string& ANomFichier) {
  std::string contenu;
  struct stat etat {};
  if (::stat(ANomFichier.c_str(), &etat) != 0 || !LireTout(ANomFichier, contenu)) EchecCopie(ANomFichier);
  return GarderContenuACote(ANomFichier, contenu, etat.st_mode);
}

TCopieAvantOuverture::TCopieAvantOuverture(std::string ANomFichier, std::string ANature,
                                           std::function<void(const std::string&)> AJournal)
    : FNomFichier(std::move(ANomFichier)), FNature(std::move(ANature)), FJournal(std::move(AJournal)) {
  const std::filesystem::path chemin(FNomFichier);
  const std::string cache =
      (chemin.parent_path() / ("." + chemin.filename().string() + SuffixeCopieAvantOuverture)).string();
  struct stat etat {};
  const bool present = ::stat(FNomFichier.c_str(), &etat) == 0 && LireTout(FNomFichier, FAvant);
  FMode = etat.st_mode;
  try {
    // A copy left by a start that ended before its opening did: kept when the file changed since.
    if (std::string laissee; LireTout(cache, laissee)) {
      if (!present || laissee != FAvant) {
        const std::string copie = GarderContenuACote(FNomFichier, laissee, present ? FMode : 0600);
        if (FJournal) FJournal(FormaterMessage(MsgCopieInterrompue, {FNomFichier, copie}));
      }
      ::unlink(cache.c_str());
    }
    if (!present) return;
    if (!EcrireNouveau(cache, FAvant, FMode & 0666)) EchecCopie(FNomFichier);
    FCache = cache;
  } catch (const std::exception& e) {
    if (FJournal) FJournal(e.what());
  }
}

TCopieAvantOuverture::~TCopieAvantOuverture() {
  try {
    Conclure();
  } catch (...) {
  }
}

void TCopieAvantOuverture::Conclure() {
  if (FConclue) return;
  FConclue = true;
  if (FCache.empty()) return;
  try {
    if (std::string apres; !LireTout(FNomFichier, apres) || apres != FAvant) {
      const std::string copie = GarderContenuACote(FNomFichier, FAvant, FMode);
      if (FJournal) FJournal(FormaterMessage(MsgFichierCorrigeALOuverture, {FNature + " " + FNomFichier, copie}));
    }
    ::unlink(FCache.c_str());
  } catch (const std::exception& e) {
    // The hidden copy stays: the next start keeps it aside.
    if (FJournal) FJournal(e.what());
  }
}

void ControlerFichierManquant(const std::string& ANature, const std::string& AFichier, bool AFichierPresent,
                              const std::string& AAutre, bool AAutrePresent, bool ACreer,
                              const std::function<void(const std::string&)>& AJournal) {
  if (AFichierPresent || !AAutrePresent) return;
  const std::string fichier = ANature + " " + AFichier;
  if (ACreer) {
    if (AJournal) AJournal(FormaterMessage(MsgFichierManquantCree, {fichier, AAutre, OptionCreerFichierManquant}));
    return;
  }
  const std::string message = FormaterMessage(MsgFichierManquantRefuse, {fichier, AAutre, OptionCreerFichierManquant});
  if (AJournal) AJournal(message);
  throw EFichierServeurManquant(message);
}

}  // namespace nv
