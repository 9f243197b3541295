// Paths (`TPath`), files (`TFile`), the program's folder, the system's copy and move of a file, and
// the maker of the error objects of the folder operations.
#include "core/fichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/chaines.h"
#include "core/erreur.h"
#include "core/extensions.h"
#include "core/flux.h"
#include "core/internal/recherche_fichiers.h"
#include "core/textes_traduits.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

// The creation time set by ModifierDateDeCreationDuFichier: Unix seconds and nanoseconds as text.
// File systems do not let a birth time be changed, so the time set is kept beside the file's data.
constexpr const char* AttributDateCreation = "user.nv.datecreation";

// The module's own maker: a plain error with the message.
IPtr<IErreur> CreerErreurFichiers(const std::string& AMessage) { return NouvelleErreur(AMessage); }

TCreateurErreur GCreateurErreur = &CreerErreurFichiers;

// The stat of the first entry matching the pattern (links followed, a broken link read as itself).
bool EtatPremiereEntree(const std::string& APath, std::string& chemin, struct stat& etat) {
  if (!internal::PremiereEntree(APath, chemin)) return false;
  return ::stat(chemin.c_str(), &etat) == 0 || ::lstat(chemin.c_str(), &etat) == 0;
}

bool LireDateCreationEnregistree(const std::string& chemin, timespec& moment) {
  char texte[64];
  ssize_t n = ::getxattr(chemin.c_str(), AttributDateCreation, texte, sizeof texte - 1);
  if (n <= 0) return false;
  texte[n] = '\0';
  long long secondes = 0;
  long nanos = 0;
  if (std::sscanf(texte, "%lld.%9ld", &secondes, &nanos) != 2 || nanos < 0) return false;
  moment.tv_sec = static_cast<time_t>(secondes);
  moment.tv_nsec = nanos;
  return true;
}

// The length of the UTF-8 sequence that begins at s[i] (1 for a stray byte).
size_t LongueurCaractere(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return std::min(n, s.size() - i);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Error maker

TCreateurErreur DefinirCreateurErreur(TCreateurErreur ACreateur) {
  TCreateurErreur ancien = GCreateurErreur;
  GCreateurErreur = ACreateur ? ACreateur : &CreerErreurFichiers;
  return ancien;
}

IPtr<IErreur> CreerErreur(const std::string& AMessage) { return GCreateurErreur(AMessage); }

// ---------------------------------------------------------------------------------------------------
// TPath

std::string TPath::Make(const std::string& ADirectory, const std::string& AFileName, bool AExpand) {
  std::string r;
  if (ADirectory.empty() || (!AFileName.empty() && AFileName.front() == DirectorySeparatorChar)) {
    r = AFileName;
  } else {
    r = ADirectory;
    if (r.back() != DirectorySeparatorChar) r += DirectorySeparatorChar;
    r += AFileName;
  }
  return AExpand ? GetFullPath(r) : r;
}

std::string TPath::GetFullPath(const std::string& APath) {
  if (APath.empty()) return {};
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(APath), ec);
  if (ec) return {};
  return p.lexically_normal().string();
}

bool TPath::Exists(const std::string& APath) {
  struct stat etat {};
  return !APath.empty() && ::stat(APath.c_str(), &etat) == 0;
}

std::string TPath::SubstituerVariablesDEnvironnement(const std::string& APath) {
  std::string r;
  size_t i = 0;
  while (i < APath.size()) {
    if (APath[i] != '%') {
      r += APath[i++];
      continue;
    }
    size_t fin = APath.find('%', i + 1);
    if (fin == std::string::npos) {
      r.append(APath, i, std::string::npos);
      break;
    }
    const std::string nom = APath.substr(i + 1, fin - i - 1);
    const char* valeur = nom.empty() ? nullptr : std::getenv(nom.c_str());
    if (valeur) {
      r += valeur;
      i = fin + 1;
    } else {
      // Unknown: kept as written; the closing '%' may open the next reference.
      r.append(APath, i, fin - i);
      i = fin;
    }
  }
  while (!r.empty() && r.back() == '\0') r.pop_back();
  return r;
}

std::string RepertoireTemporaire() {
  std::error_code ec;
  std::string r = fs::temp_directory_path(ec).string();
  if (ec || r.empty()) r = "/tmp";
  if (r.back() != '/') r += '/';
  return r;
}

// ---------------------------------------------------------------------------------------------------
// TFile

bool TFile::Exists(const std::string& APath) {
  struct stat etat {};
  return !APath.empty() && ::stat(APath.c_str(), &etat) == 0 && !S_ISDIR(etat.st_mode);
}

bool TFile::Delete(const std::string& APath) {
  // unlink refuses a folder (EISDIR) and removes a link, not its target.
  return !APath.empty() && ::unlink(APath.c_str()) == 0;
}

bool TFile::SameFile(const std::string& APath1, const std::string& APath2) {
  TFileStream f1(APath1, fmOpenRead | fmShareDenyNone);
  TFileStream f2(APath2, fmOpenRead | fmShareDenyNone);
  if (f1.Size() != f2.Size()) return false;
  constexpr int64_t Bloc = 64 * 1024;
  std::vector<char> b1(Bloc), b2(Bloc);
  for (;;) {
    int64_t n1 = f1.Read(b1.data(), Bloc);
    int64_t n2 = f2.Read(b2.data(), Bloc);
    if (n1 != n2) return false;
    if (n1 == 0) return true;
    if (std::memcmp(b1.data(), b2.data(), static_cast<size_t>(n1)) != 0) return false;
  }
}

TDateTime TFile::CreationTime(const std::string& APath) {
  std::string chemin;
  struct stat etat {};
  if (!EtatPremiereEntree(APath, chemin, etat)) return 0;
  timespec moment{};
  if (LireDateCreationEnregistree(chemin, moment)) return internal::DateTimeLocale(moment);
  struct statx ex {};
  if (::statx(AT_FDCWD, chemin.c_str(), 0, STATX_BTIME, &ex) == 0 && (ex.stx_mask & STATX_BTIME)) {
    moment.tv_sec = static_cast<time_t>(ex.stx_btime.tv_sec);
    moment.tv_nsec = static_cast<long>(ex.stx_btime.tv_nsec);
    return internal::DateTimeLocale(moment);
  }
  return internal::DateTimeLocale(etat.st_mtim);
}

TDateTime TFile::LastWriteTime(const std::string& APath) {
  std::string chemin;
  struct stat etat {};
  if (!EtatPremiereEntree(APath, chemin, etat)) return 0;
  return internal::DateTimeLocale(etat.st_mtim);
}

int64_t TFile::GetSize(const std::string& APath) {
  std::string chemin;
  struct stat etat {};
  if (!EtatPremiereEntree(APath, chemin, etat) || !S_ISREG(etat.st_mode)) return 0;
  return static_cast<int64_t>(etat.st_size);
}

std::string TFile::ReplaceIllegalChars(const std::string& APath, const std::string& AReplaceTo,
                                       const std::string& AExtraIllegal) {
  auto estEnPlus = [&](const std::string& caractere) {
    for (size_t i = 0; i < AExtraIllegal.size();) {
      size_t n = LongueurCaractere(AExtraIllegal, i);
      if (AExtraIllegal.compare(i, n, caractere) == 0) return true;
      i += n;
    }
    return false;
  };
  constexpr std::string_view Interdits = "\\/:*?\"<>|";
  std::string r;
  for (size_t i = 0; i < APath.size();) {
    size_t n = LongueurCaractere(APath, i);
    std::string caractere = APath.substr(i, n);
    if ((n == 1 && Interdits.find(caractere[0]) != std::string_view::npos) || estEnPlus(caractere))
      r += AReplaceTo;
    else
      r += caractere;
    i += n;
  }
  return r;
}

std::string TFile::ExactFileCase(const std::string& APath) {
  const std::string complet = TPath::GetFullPath(APath);
  std::string dossier, nom;
  internal::SeparerMotif(complet, dossier, nom);
  if (nom.empty() || nom == "." || nom == "..") return {};
  const std::string prefixe = dossier == "/" ? "/" : dossier + "/";
  struct stat etat {};
  if (::lstat((prefixe + nom).c_str(), &etat) == 0) return prefixe + nom;
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::string candidat = it->path().filename().string();
    if (EgauxSansCasse(candidat, nom)) return prefixe + candidat;
  }
  return {};
}

std::string TFile::ExpandName(const std::string& APath) {
  if (APath.find('/') != std::string::npos) return APath;
  return TPath::GetFullPath(APath);
}

void TFile::ModifierDateDeCreationDuFichier(const std::string& aNomFichier, TDateTime aDateCreation) {
  int fd = ::open(aNomFichier.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  const timespec moment = internal::MomentDepuisDateTimeLocale(aDateCreation);
  char texte[64];
  int n = std::snprintf(texte, sizeof texte, "%lld.%09ld", static_cast<long long>(moment.tv_sec), moment.tv_nsec);
  if (n > 0) ::fsetxattr(fd, AttributDateCreation, texte, static_cast<size_t>(n), 0);
  ::close(fd);
}

bool TFile::DroitReelDEcrireDansRepertoire(const std::string& APathRep) {
  if (APathRep.empty()) return false;
  try {
    const std::string nom = TPath::Make(APathRep, TNvFactoryGUID::CreateGUID());
    int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(nom.c_str());
    return true;
  } catch (...) {
    return false;
  }
}

bool TFile::EstCheminUNC(const std::string& APathRep) {
  return APathRep.size() >= 2 &&
         ((APathRep[0] == '\\' && APathRep[1] == '\\') || (APathRep[0] == '/' && APathRep[1] == '/'));
}

// ---------------------------------------------------------------------------------------------------
// Program folder, copy and move

std::string RepertoireExecutable() {
  static const std::string repertoire = [] {
    std::error_code ec;
    fs::path programme = fs::canonical("/proc/self/exe", ec);
    if (ec) return std::string();
    std::string r = programme.parent_path().string();
    if (r.empty() || r.back() != '/') r += '/';
    return r;
  }();
  return repertoire;
}

namespace {
std::optional<std::string>& DossierProgrammeDefini() {
  static std::optional<std::string> dossier;
  return dossier;
}
}  // namespace

std::string DossierProgramme() {
  const std::optional<std::string>& dossier = DossierProgrammeDefini();
  return dossier ? *dossier : RepertoireExecutable();
}

void DefinirDossierProgramme(const std::string& ADossier) {
  std::string dossier = ADossier;
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  DossierProgrammeDefini() = dossier;
}

std::string SousRepertoireTraduit(const std::string& ACle, const std::string& ADefaut) {
  const std::string traduit(Rogner(TexteTraduit(ACle)));
  const bool sur = !traduit.empty() && traduit != "." && traduit != ".." &&
                   traduit.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos &&
                   !(traduit.size() >= 2 && traduit[1] == ':');
  return sur ? traduit : ADefaut;
}

bool CopierFichierSysteme(const std::string& ASource, const std::string& ACible, bool AEchouerSiExiste, int* AErreur) {
  auto echec = [&](int erreur) {
    if (AErreur) *AErreur = erreur;
    return false;
  };
  struct stat source {};
  if (ASource.empty() || ACible.empty()) return echec(ENOENT);
  if (::stat(ASource.c_str(), &source) != 0) return echec(errno);
  if (S_ISDIR(source.st_mode)) return echec(EISDIR);
  std::error_code ec;
  // copy_file refuses a source and a target that are the same file, which would empty it.
  fs::copy_file(ASource, ACible, AEchouerSiExiste ? fs::copy_options::none : fs::copy_options::overwrite_existing, ec);
  if (ec) return echec(ec.value());
  const timespec temps[2] = {{0, UTIME_OMIT}, source.st_mtim};
  ::utimensat(AT_FDCWD, ACible.c_str(), temps, 0);
  return true;
}

bool DeplacerFichierSysteme(const std::string& ASource, const std::string& ACible, int* AErreur) {
  auto echec = [&](int erreur) {
    if (AErreur) *AErreur = erreur;
    return false;
  };
  if (ASource.empty() || ACible.empty()) return echec(ENOENT);
  if (::rename(ASource.c_str(), ACible.c_str()) == 0) return true;
  if (errno != EXDEV) return echec(errno);
  if (!CopierFichierSysteme(ASource, ACible, false, AErreur)) return false;
  if (::unlink(ASource.c_str()) != 0) return echec(errno);
  return true;
}

}  // namespace nv
