// Folders (`TDirectory`): creation, listing, counting, copying and deleting trees.
//
// Walks never enter symbolic links (they are entries that are not folders), and the entries of a folder
// are read completely before any of them is deleted or copied, so a walk never changes the folder it
// is reading.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/fichiers.h"
#include "core/internal/recherche_fichiers.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

using internal::EntreeTrouvee;

bool CommenceParPoint(const std::string& nom) { return !nom.empty() && nom.front() == '.'; }

std::string Joindre(const std::string& dossier, const std::string& nom) { return TPath::Make(dossier, nom); }

// The error of a file that could not be deleted: path, mode bits in hexadecimal, system's message.
std::string MessageFichierNonSupprime(const std::string& dossier, const std::string& nom, int erreur) {
  struct stat etat {};
  unsigned long attributs = ::lstat(Joindre(dossier, nom).c_str(), &etat) == 0 ? etat.st_mode : 0;
  char hexa[32];
  std::snprintf(hexa, sizeof hexa, "%lx", attributs);
  return "Impossible de supprimer le fichier \"" + Joindre(dossier, nom) + "\" (ATTR=" + hexa +
         ") : " + internal::MessageSysteme(erreur) + ".";
}

std::string MessageDossierNonSupprime(const std::string& dossier, int erreur) {
  return "Impossible de supprimer le dossier \"" + dossier + "\" : " + internal::MessageSysteme(erreur) + ".";
}

std::string MessageDossierIlisible(const std::string& dossier, int erreur) {
  return "Impossible de lire le contenu du dossier \"" + dossier + "\" : " + internal::MessageSysteme(erreur) + ".";
}

// Makes `erreur` the answer, or adds it under the answer already there.
void AjouterErreur(IPtr<IErreur>& reponse, const IPtr<IErreur>& erreur) {
  if (!erreur) return;
  if (reponse)
    reponse->Add(IPtr<IResultat>(erreur.get()));
  else
    reponse = erreur;
}

// The canonical form of a path that may not exist yet (for comparing folders).
std::string Canonique(const std::string& chemin) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(TPath::GetFullPath(chemin)), ec);
  return ec ? TPath::GetFullPath(chemin) : p.string();
}

void Copier(const std::string& source, const std::string& cible, bool avecVides, const TProgresserCopie& progression,
            const std::string& cibleRacine) {
  std::vector<EntreeTrouvee> entrees;
  internal::Rechercher(TPath::Make(source, "*.*"), entrees);
  for (const EntreeTrouvee& e : entrees) {
    if (!e.estDossier) {
      if (!TDirectory::Exists(cible)) TDirectory::CreateDirectory(cible);
      CopierFichierSysteme(Joindre(source, e.nom), Joindre(cible, e.nom), true);
      if (progression) progression(1);
    } else if (!CommenceParPoint(e.nom)) {
      const std::string sousSource = Joindre(source, e.nom);
      // A destination inside the source would otherwise be copied into itself without end.
      if (Canonique(sousSource) == cibleRacine) continue;
      if (avecVides) TDirectory::CreateDirectory(cible);
      Copier(sousSource, Joindre(cible, e.nom), avecVides, progression, cibleRacine);
    }
  }
}

int32_t Compter(const std::string& dossier, const std::string& filtre) {
  std::vector<EntreeTrouvee> entrees;
  internal::Rechercher(TPath::Make(dossier, filtre, true), entrees);
  int32_t n = 0;
  for (const EntreeTrouvee& e : entrees)
    if (!e.estDossier) ++n;
  if (filtre != "*.*") {
    entrees.clear();
    internal::Rechercher(TPath::Make(dossier, "*.*", true), entrees);
  }
  for (const EntreeTrouvee& e : entrees)
    if (e.estDossier && !CommenceParPoint(e.nom)) n += Compter(Joindre(dossier, e.nom), "*.*");
  return n;
}

std::string DossierParent(const std::string& motif) {
  std::string dossier, masque;
  internal::SeparerMotif(motif, dossier, masque);
  return dossier;
}

std::string CheminDossierSpecial(int32_t csidl) {
  const char* home = std::getenv("HOME");
  const std::string maison = home ? home : "";
  auto xdg = [&](const char* variable, const char* defaut) -> std::string {
    const char* v = std::getenv(variable);
    if (v && *v == '/') return v;
    return maison.empty() ? std::string() : maison + defaut;
  };
  switch (csidl) {
    case CSIDL_PERSONAL:
    case CSIDL_PROFILE: return maison;
    case CSIDL_APPDATA: return xdg("XDG_CONFIG_HOME", "/.config");
    case CSIDL_LOCAL_APPDATA: return xdg("XDG_DATA_HOME", "/.local/share");
    case CSIDL_COMMON_APPDATA: return "/var/lib";
    default: return {};
  }
}

}  // namespace

bool TDirectory::CreateDirectory(const std::string& APath) {
  if (APath.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(APath), ec);
  return Exists(APath);
}

bool TDirectory::Exists(const std::string& APath) {
  struct stat etat {};
  return !APath.empty() && ::stat(APath.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode);
}

std::vector<std::string> TDirectory::GetDirectories(const std::string& APath) {
  std::vector<EntreeTrouvee> entrees;
  internal::Rechercher(TPath::Make(APath, "*.*"), entrees);
  std::vector<std::string> r;
  for (const EntreeTrouvee& e : entrees)
    if (e.estDossier && !CommenceParPoint(e.nom)) r.push_back(e.nom);
  return r;
}

std::vector<std::string> TDirectory::GetFiles(const std::string& APath, const std::string& AMasque,
                                              bool AQueLesFichiers) {
  std::vector<EntreeTrouvee> entrees;
  internal::Rechercher(TPath::Make(APath, AMasque, true), entrees);
  std::vector<std::string> r;
  for (const EntreeTrouvee& e : entrees)
    if (!e.estDossier || (!AQueLesFichiers && !CommenceParPoint(e.nom))) r.push_back(e.nom);
  return r;
}

int32_t TDirectory::FilesCount(const std::string& APath) {
  std::vector<EntreeTrouvee> entrees;
  internal::Rechercher(TPath::Make(APath, "*.*", true), entrees);
  int32_t n = 0;
  for (const EntreeTrouvee& e : entrees)
    if (!e.estDossier) ++n;
  return n;
}

int32_t TDirectory::AllFilesCount(const std::string& APath, const std::string& AFiltre) {
  return Compter(APath, AFiltre);
}

void TDirectory::CopyDirectory(const std::string& APath, const std::string& APathDest,
                               bool AAvecRecopieDesRepertoireVide, const TProgresserCopie& AProgression) {
  if (APath.empty() || APathDest.empty()) return;
  Copier(APath, APathDest, AAvecRecopieDesRepertoireVide, AProgression, Canonique(APathDest));
}

IPtr<IErreur> TDirectory::DeleteContent(const std::string& APath, const std::string& AFiltre) {
  // An empty folder name would stand for the current folder: refused rather than emptied.
  if (APath.empty()) return CreerErreur(MessageDossierNonSupprime(APath, ENOENT));
  const std::string motif = TPath::Make(APath, AFiltre, true);
  // The entries are deleted in the folder actually listed (the filter may name a sub-folder).
  const std::string dossier = DossierParent(motif);
  std::vector<EntreeTrouvee> entrees;
  int erreurListe = internal::Rechercher(motif, entrees);
  IPtr<IErreur> reponse;
  if (erreurListe != 0 && erreurListe != ENOENT) {
    // A folder that cannot be read is not emptied: that is a failure, not "nothing to delete".
    return CreerErreur(MessageDossierIlisible(dossier, erreurListe));
  }
  for (const EntreeTrouvee& e : entrees) {
    const std::string chemin = Joindre(dossier, e.nom);
    if (e.estDossier) {
      IPtr<IErreur> erreur = Delete(chemin, true);
      if (erreur) {
        AjouterErreur(reponse, erreur);
        break;
      }
    } else if (!TFile::Delete(chemin)) {
      int erreur = errno;
      AjouterErreur(reponse, CreerErreur(MessageFichierNonSupprime(dossier, e.nom, erreur)));
      break;
    }
  }
  return reponse;
}

IPtr<IErreur> TDirectory::Delete(const std::string& APath, bool ARecursive) {
  if (APath.empty()) return CreerErreur(MessageDossierNonSupprime(APath, ENOENT));
  struct stat etat {};
  // A link to a folder is not a folder: neither emptied (its target stays untouched) nor removed.
  if (::lstat(APath.c_str(), &etat) == 0 && S_ISLNK(etat.st_mode))
    return CreerErreur(MessageDossierNonSupprime(APath, ENOTDIR));
  IPtr<IErreur> reponse;
  if (ARecursive) reponse = DeleteContent(APath, "*.*");
  if (::rmdir(APath.c_str()) != 0) {
    int erreur = errno;
    AjouterErreur(reponse, CreerErreur(MessageDossierNonSupprime(APath, erreur)));
  }
  return reponse;
}

std::string TDirectory::SpecialFolder(int32_t ACSIDL_Folder, uintptr_t) {
  std::string chemin = CheminDossierSpecial(ACSIDL_Folder);
  return !chemin.empty() && Exists(chemin) ? chemin : std::string();
}

}  // namespace nv
