// Test helpers for the file-system tests: the whole content of a file read or written, a private
// temporary folder removed with everything in it, and a guard that makes a folder refuse changes
// (creating or deleting its entries) for its lifetime.
//
// Root ignores permission bits, so as root the guard sets the file system's immutable flag on the
// folder instead of taking its write bits away; where neither works the guard reports it and the test
// skips.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace nv::test {

// The bytes of a file; empty when it cannot be read.
inline std::string LireFichier(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Creates or empties the file and writes the bytes (its folder must exist).
inline void EcrireFichier(const std::string& AChemin, const std::string& AContenu) {
  std::ofstream(AChemin, std::ios::binary | std::ios::trunc) << AContenu;
}

class DossierTemporaire {
 public:
  // A folder that cannot be made (a full disk) throws, so that no test builds its paths from an empty
  // folder and writes beside the root instead.
  DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "nv_fichiers_XXXXXX").string();
    if (!::mkdtemp(modele.data())) throw std::runtime_error("no temporary folder could be made: " + modele);
    FChemin = modele;
  }
  ~DossierTemporaire() {
    std::error_code ec;
    if (!FChemin.empty()) std::filesystem::remove_all(FChemin, ec);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  bool Valide() const { return !FChemin.empty(); }
  const std::string& Chemin() const { return FChemin; }
  // The absolute path of a name relative to the folder.
  std::string operator/(const std::string& relatif) const { return FChemin + "/" + relatif; }

  // Writes a file (creating its folders) with mode 0644, whatever the umask.
  std::string Ecrire(const std::string& relatif, const std::string& contenu = "x") const {
    const std::string chemin = *this / relatif;
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    EcrireFichier(chemin, contenu);
    ::chmod(chemin.c_str(), 0644);
    return chemin;
  }
  std::string CreerDossier(const std::string& relatif) const {
    const std::string chemin = *this / relatif;
    std::filesystem::create_directories(chemin);
    return chemin;
  }

 private:
  std::string FChemin;
};

// Makes a folder refuse the creation and deletion of its entries until destroyed.
class VerrouDossier {
 public:
  explicit VerrouDossier(const std::string& dossier) : FDossier(dossier) {
    if (::geteuid() != 0) {
      FActif = ::chmod(dossier.c_str(), 0555) == 0;
      return;
    }
    FActif = ChangerImmuable(true);
  }
  ~VerrouDossier() {
    if (!FActif) return;
    if (::geteuid() != 0)
      ::chmod(FDossier.c_str(), 0755);
    else
      ChangerImmuable(false);
  }
  VerrouDossier(const VerrouDossier&) = delete;
  VerrouDossier& operator=(const VerrouDossier&) = delete;

  bool Actif() const { return FActif; }

 private:
  bool ChangerImmuable(bool actif) {
    int fd = ::open(FDossier.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int drapeaux = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0;
    if (ok) {
      drapeaux = actif ? (drapeaux | FS_IMMUTABLE_FL) : (drapeaux & ~FS_IMMUTABLE_FL);
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
    }
    ::close(fd);
    return ok;
  }

  std::string FDossier;
  bool FActif = false;
};

}  // namespace nv::test
