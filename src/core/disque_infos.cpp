// The drive probe: status, kind and readiness of the file system holding a path.
#include "core/disque_infos.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <array>
#include <cerrno>

#include "core/internal/montages.h"
#include "core/internal/recherche_fichiers.h"

namespace nv {

namespace {

// The drive with its trailing delimiter, as shown in messages.
std::string RacineLecteur(const std::string& lecteur) {
  return !lecteur.empty() && lecteur.back() == '/' ? lecteur : lecteur + "/";
}

std::string Lecteur(const std::string& AStrLecteur, bool AEstUnLecteur) {
  return AEstUnLecteur ? AStrLecteur : TDisqueInfos::PartieLecteur(AStrLecteur);
}

// Reads the first entry of the drive's root, then its flags and free space. `erreur` receives the
// system's error number behind a status other than DS_DiskHasFiles and DS_DiskIsEmpty.
EDiskStatus Sonder(const std::string& lecteur, int& erreur) {
  erreur = 0;
  if (lecteur.empty()) {
    erreur = ENOENT;
    return internal::StatutDepuisErreurSysteme(erreur);
  }
  DIR* d = ::opendir(lecteur.c_str());
  if (!d) {
    erreur = errno;
    return internal::StatutDepuisErreurSysteme(erreur);
  }
  bool trouve = false;
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(d);
    if (!e) {
      erreur = errno;
      break;
    }
    const std::string nom = e->d_name;
    if (nom != "." && nom != "..") {
      trouve = true;
      break;
    }
  }
  ::closedir(d);
  if (erreur != 0) return internal::StatutDepuisErreurSysteme(erreur);

  struct statvfs sv {};
  if (::statvfs(lecteur.c_str(), &sv) == 0) {
    if (sv.f_flag & ST_RDONLY) {
      erreur = EROFS;
      return DS_DiskIsWriteProtected;
    }
    // Pseudo file systems report no blocks at all: they are not "full".
    if (sv.f_blocks > 0 && sv.f_bavail == 0) {
      erreur = ENOSPC;
      return DS_DiskIsFull;
    }
  }
  return trouve ? DS_DiskHasFiles : DS_DiskIsEmpty;
}

}  // namespace

const std::string& MessageFixeStatutDisque(EDiskStatus AStatut) {
  static const std::array<std::string, NombreStatutsDisque> messages = [] {
    std::array<std::string, NombreStatutsDisque> m;
    m[DS_UnKnown] = MsgDisqueEtatIndetermine;
    return m;
  }();
  static const std::string vide;
  return AStatut < NombreStatutsDisque ? messages[AStatut] : vide;
}

namespace internal {

EDiskStatus StatutDepuisErreurSysteme(int AErreur) {
  switch (AErreur) {
    case 0: return DS_DiskHasFiles;
    case ENOENT:
    case ENOTDIR: return DS_PathNotFound;
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV: return DS_NoDiskInDrive;
    case EACCES:
    case EPERM: return DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT: return DS_DiskIsFull;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ETIMEDOUT:
    case ESTALE: return DS_NetworkUnReachable;
    case EIO:
    case EUCLEAN: return DS_DiskIsCorrupted;
    case EMEDIUMTYPE: return DS_DiskIsUnFormatted;
    case EROFS: return DS_DiskIsWriteProtected;
    default: return DS_UnKnown;
  }
}

std::string MessageStatutDisque(EDiskStatus AStatut, int AErreur, const std::string& ALecteur) {
  const std::string& fixe = MessageFixeStatutDisque(AStatut);
  return (fixe.empty() ? MessageSysteme(AErreur) : fixe) + " (" + RacineLecteur(ALecteur) + ")";
}

}  // namespace internal

TDisqueInfos::TDisqueInfos(const std::string& AStrLecteurOrPath) : FStrLecteur(PartieLecteur(AStrLecteurOrPath)) {}

std::string TDisqueInfos::PartieLecteur(const std::string& APath) {
  if (APath.empty()) return {};
  internal::Montage m;
  if (internal::MontageDuChemin(APath, m)) return m.point;
  // Without a readable mount table the whole tree is one drive.
  return "/";
}

EDiskStatus TDisqueInfos::GetStatutDisque(std::string* APtrMessage) const {
  return GetStatutDisque(FStrLecteur, APtrMessage, true);
}

EDiskStatus TDisqueInfos::GetStatutDisque(const std::string& AStrLecteur, std::string* APtrMessage,
                                          bool AEstUnLecteur) {
  const std::string lecteur = Lecteur(AStrLecteur, AEstUnLecteur);
  int erreur = 0;
  EDiskStatus statut = Sonder(lecteur, erreur);
  if (APtrMessage && statut != DS_DiskHasFiles && statut != DS_DiskIsEmpty)
    *APtrMessage = internal::MessageStatutDisque(statut, erreur, lecteur);
  return statut;
}

ETypeDisque TDisqueInfos::GetTypeDisque() const { return GetTypeDisque(FStrLecteur, true); }

ETypeDisque TDisqueInfos::GetTypeDisque(const std::string& AStrLecteur, bool AEstUnLecteur) {
  const std::string lecteur = Lecteur(AStrLecteur, AEstUnLecteur);
  struct stat etat {};
  if (lecteur.empty() || ::stat(lecteur.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode)) return TD_SansRacine;
  internal::Montage m;
  if (!internal::MontageDuChemin(lecteur, m)) return TD_Inconnu;
  if (internal::EstSystemeReseau(m.typeFs)) return TD_Distant;
  if (internal::EstSystemeEnMemoire(m.typeFs)) return TD_RAMDisk;
  if (internal::EstSystemeOptique(m.typeFs)) return TD_CDROM;
  if (internal::EstAmovible(m.source)) return TD_Amovible;
  return TD_Fixe;
}

bool TDisqueInfos::LeDisqueEstPret(std::string* APtrMessage) const {
  return StatutEstPret(GetStatutDisque(APtrMessage));
}

bool TDisqueInfos::LeDisqueEstPret(const std::string& AStrLecteur, std::string* APtrMessage, bool AEstUnLecteur) {
  return StatutEstPret(GetStatutDisque(AStrLecteur, APtrMessage, AEstUnLecteur));
}

bool TDisqueInfos::StatutEstPret(EDiskStatus AStatut) {
  switch (AStatut) {
    case DS_Success:
    case DS_FileNotFound:
    case DS_DiskHasFiles:
    case DS_DiskIsEmpty:
    case DS_DiskIsFull: return true;
    default: return false;
  }
}

}  // namespace nv
