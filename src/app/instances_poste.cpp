// The per-machine instance slots as lock files (see instances_poste.h).
#include "app/instances_poste.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace nv {

namespace {

// Empty until Dossier() first needs it, which then keeps the folder found: a later change of the
// environment goes unseen until SetDossier("") empties it again.
std::string GDossier;
// A slot is held only while its descriptor stays open, so each one won is kept here and closed
// nowhere but in LibererTout.
std::vector<int> GDescripteursTenus;
TInstancesPoste::TMiseAuPremierPlan GMiseAuPremierPlan;

// A folder shared by every account: created with the sticky bit and open permissions.
bool PreparerDossier(const std::string& ADossier) {
  struct stat etat {};
  // An existing folder is taken with the mode it has; a plain file of that name answers false.
  if (::stat(ADossier.c_str(), &etat) == 0) return S_ISDIR(etat.st_mode);
  // EEXIST means another process created the folder since the stat above. The chmod that follows
  // is needed because mkdir applies the umask: under 022, 01777 would become 01755 and other
  // accounts could not add lock files.
  if (::mkdir(ADossier.c_str(), 01777) != 0 && errno != EEXIST) return false;
  ::chmod(ADossier.c_str(), 01777);
  return true;
}

std::string DossierMachine() {
  if (const char* dossier = std::getenv(VariableDossierInstances); dossier && *dossier) {
    PreparerDossier(dossier);
    return dossier;
  }
  // mkdir creates one level only, so without /run/lock this fails and the temporary folder serves:
  // "/tmp/norvane-instances" when TMPDIR is unset or empty.
  if (PreparerDossier("/run/lock/norvane")) return "/run/lock/norvane";
  const char* tmp = std::getenv("TMPDIR");
  std::string dossier = std::string(tmp && *tmp ? tmp : "/tmp") + "/norvane-instances";
  PreparerDossier(dossier);
  return dossier;
}

std::string RemplacerEntier(const char* AModele, int32_t AValeur) {
  std::string texte = AModele;
  const size_t position = texte.find("%d");
  if (position != std::string::npos) texte.replace(position, 2, std::to_string(AValeur));
  return texte;
}

}  // namespace

std::string TInstancesPoste::Dossier() {
  if (GDossier.empty()) GDossier = DossierMachine();
  return GDossier;
}

void TInstancesPoste::SetDossier(const std::string& ADossier) {
  GDossier = ADossier;
  while (GDossier.size() > 1 && GDossier.back() == '/') GDossier.pop_back();
}

std::string TInstancesPoste::NomComplet(const std::string& ANom) {
  std::string nom = PrefixeNomInstance + ANom;
  // The prefix takes 7 of the 126 bytes, so names that agree on their first 119 share one slot.
  if (nom.size() > LongueurMaxNomInstance) nom.resize(LongueurMaxNomInstance);
  return nom;
}

std::string TInstancesPoste::NomFichier(const std::string& ANom) {
  std::string fichier = NomComplet(ANom);
  // Keeps the name a single path component: "Global\App" gives "Global_App.lock".
  for (char& c : fichier)
    if (c == '\\' || c == '/' || c == '\0') c = '_';
  return Dossier() + "/" + fichier + ".lock";
}

bool TInstancesPoste::Prendre(const std::string& ANom) {
  const std::string fichier = NomFichier(ANom);
  PreparerDossier(Dossier());
  // O_CLOEXEC keeps the descriptor out of programs this process executes; a child that inherited
  // it would hold the slot after its parent ended.
  int fd = ::open(fichier.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // The creator's umask may leave the file read-only for other accounts; flock also works on a
  // read-only descriptor, so they can still compete for the slot.
  if (fd < 0 && errno == EACCES) fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno != EACCES;  // denied: held by another account; otherwise unusable, so free
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Read before close, which may change errno.
    const bool prise = errno == EWOULDBLOCK;
    ::close(fd);
    return !prise;
  }
  GDescripteursTenus.push_back(fd);
  return true;
}

void TInstancesPoste::LibererTout() {
  for (int fd : GDescripteursTenus) ::close(fd);
  GDescripteursTenus.clear();
}

bool TInstancesPoste::InstanceDejaLancee(const std::string& ANom, const std::string& AClasseFenetre,
                                         const std::string& ATitre) {
  if (Prendre(ANom.empty() ? ATitre : ANom)) return false;
  if (AClasseFenetre.empty())
    MettreAuPremierPlan("TApplication", ATitre);
  else
    MettreAuPremierPlan(AClasseFenetre, std::string());
  return true;
}

void TInstancesPoste::VerifierNombreInstances(bool AAvecMessage, const std::string& ANom,
                                              const std::string& AClasseFenetre, int32_t ANombreMax,
                                              const std::string& ATitre,
                                              const std::function<void(const std::string& AMessage)>& AAfficher) {
  // With "App" and a maximum of 3, the names tried are "App", "App2" and "App3"; each one found
  // taken also calls the foreground hook.
  for (int32_t rang = 1; rang <= ANombreMax; ++rang) {
    std::string nom = ANom;
    if (rang >= 2) nom = (ANom.empty() ? ATitre : ANom) + std::to_string(rang);
    if (!InstanceDejaLancee(nom, AClasseFenetre, ATitre)) return;
  }
  if (AAvecMessage && AAfficher)
    AAfficher(ANombreMax == 1 ? std::string(MsgInstanceUnique) : RemplacerEntier(MsgInstancesMax, ANombreMax));
  throw Exception(ANombreMax == 1 ? std::string(MsgDeuxiemeInstance) : RemplacerEntier(MsgNiemeInstance, ANombreMax));
}

void TInstancesPoste::SetMiseAuPremierPlan(TMiseAuPremierPlan AHook) { GMiseAuPremierPlan = std::move(AHook); }

void TInstancesPoste::MettreAuPremierPlan(const std::string& AClasseFenetre, const std::string& ATitre) {
  if (GMiseAuPremierPlan) GMiseAuPremierPlan(AClasseFenetre, ATitre);
}

}  // namespace nv
