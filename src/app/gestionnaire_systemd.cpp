// The systemd implementation of the service manager port.
#include "app/gestionnaire_systemd.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/chaines.h"

extern char** environ;

namespace nv {

namespace fs = std::filesystem;

int ExecuterCommande(const std::vector<std::string>& ACommande, std::string* ASortie) {
  if (ACommande.empty()) return -1;
  int tube[2] = {-1, -1};
  if (ASortie && ::pipe2(tube, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (ASortie) posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  std::vector<char*> arguments;
  for (const std::string& a : ACommande) arguments.push_back(const_cast<char*>(a.c_str()));
  arguments.push_back(nullptr);
  pid_t pid = 0;
  const int erreur = ::posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (ASortie) ::close(tube[1]);
  if (erreur != 0) {
    if (ASortie) ::close(tube[0]);
    return -1;
  }
  if (ASortie) {
    char tampon[4096];
    ssize_t n;
    while ((n = ::read(tube[0], tampon, sizeof(tampon))) != 0) {
      if (n < 0) {
        if (errno == EINTR) continue;
        break;
      }
      ASortie->append(tampon, static_cast<size_t>(n));
    }
    ::close(tube[0]);
  }
  int statut = 0;
  while (::waitpid(pid, &statut, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

bool QuoterArgumentSystemd(const std::string& AArgument, std::string& AQuote) {
  std::string q = "\"";
  for (char c : AArgument) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
    switch (c) {
      case '\\': q += "\\\\"; break;
      case '"': q += "\\\""; break;
      case '%': q += "%%"; break;
      case '$': q += "$$"; break;
      default: q += c;
    }
  }
  AQuote = q + "\"";
  return true;
}

namespace {

bool LigneSimple(const std::string& ATexte) {
  return std::none_of(ATexte.begin(), ATexte.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

bool NomUniteValide(const std::string& ANom) {
  if (ANom.empty() || ANom.size() > 200) return false;
  return std::all_of(ANom.begin(), ANom.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' || c == '_' ||
           c == '.' || c == '-' || c == '@';
  });
}

bool TexteUniteSystemd(const TDefinitionServiceSysteme& ADefinition, std::string& ATexte) {
  if (ADefinition.LigneDeCommande.empty() || !LigneSimple(ADefinition.NomAffiche) ||
      !LigneSimple(ADefinition.Description) || !NomUniteValide(ADefinition.Utilisateur))
    return false;
  std::string ligne;
  for (const std::string& argument : ADefinition.LigneDeCommande) {
    std::string q;
    if (!QuoterArgumentSystemd(argument, q)) return false;
    if (!ligne.empty()) ligne += ' ';
    ligne += q;
  }
  std::string t;
  if (!ADefinition.Description.empty()) t += "# " + ADefinition.Description + "\n";
  t += "[Unit]\n";
  t += "Description=" + ADefinition.NomAffiche + "\n";
  t += "After=network-online.target\n";
  t += "Wants=network-online.target\n";
  t += "\n[Service]\n";
  t += "Type=notify\n";
  t += "NotifyAccess=main\n";
  t += "ExecStart=" + ligne + "\n";
  t += "User=" + ADefinition.Utilisateur + "\n";
  t += "StandardInput=null\n";
  t += "KillSignal=SIGTERM\n";
  t += "TimeoutStopSec=300\n";
  // A run that ends in failure (a base it could not write, a failed save) is started again.
  t += "Restart=on-failure\n";
  t += "RestartSec=10\n";
  t += "\n[Install]\n";
  t += "WantedBy=multi-user.target\n";
  ATexte = t;
  return true;
}

TGestionnaireServicesSystemd::TGestionnaireServicesSystemd(std::string ADossierUnites, TExecuteurCommande AExecuteur)
    : FDossierUnites(std::move(ADossierUnites)), FExecuteur(std::move(AExecuteur)) {}

std::string TGestionnaireServicesSystemd::CheminUnite(const std::string& ANom) const {
  return (fs::path(FDossierUnites) / (ANom + ".service")).string();
}

int TGestionnaireServicesSystemd::Systemctl(const std::vector<std::string>& AArguments, std::string* ASortie) {
  std::vector<std::string> commande{"systemctl"};
  commande.insert(commande.end(), AArguments.begin(), AArguments.end());
  return FExecuteur ? FExecuteur(commande, ASortie) : -1;
}

bool TGestionnaireServicesSystemd::Disponible() {
  std::error_code ec;
  std::string version;
  return fs::is_directory(FDossierUnites, ec) && Systemctl({"--version"}, &version) == 0;
}

bool TGestionnaireServicesSystemd::CreerService(const TDefinitionServiceSysteme& ADefinition) {
  std::string texte;
  if (!NomUniteValide(ADefinition.Nom) || !TexteUniteSystemd(ADefinition, texte)) return false;
  const std::string chemin = CheminUnite(ADefinition.Nom);
  // O_EXCL: an existing unit of that name is never overwritten.
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::fchmod(fd, 0644);
  size_t ecrit = 0;
  while (ecrit < texte.size()) {
    const ssize_t n = ::write(fd, texte.data() + ecrit, texte.size() - ecrit);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    ecrit += static_cast<size_t>(n);
  }
  const bool ok = ecrit == texte.size() && ::fsync(fd) == 0;
  ::close(fd);
  const std::string unite = ADefinition.Nom + ".service";
  if (!ok || Systemctl({"daemon-reload"}) != 0 || Systemctl({"enable", unite}) != 0) {
    ::unlink(chemin.c_str());
    Systemctl({"daemon-reload"});
    return false;
  }
  return true;
}

bool TGestionnaireServicesSystemd::SupprimerService(const std::string& ANom) {
  if (!NomUniteValide(ANom)) return false;
  const std::string chemin = CheminUnite(ANom);
  std::error_code ec;
  if (!fs::is_regular_file(chemin, ec)) return false;
  Systemctl({"disable", ANom + ".service"});
  if (::unlink(chemin.c_str()) != 0) return false;
  Systemctl({"daemon-reload"});
  return true;
}

uint32_t TGestionnaireServicesSystemd::EtatService(const std::string& ANom) {
  std::error_code ec;
  if (!NomUniteValide(ANom) || !fs::is_regular_file(CheminUnite(ANom), ec)) return 0;
  std::string sortie;
  Systemctl({"show", "--property=ActiveState", "--value", ANom + ".service"}, &sortie);
  sortie.resize(RognerFin(sortie).size());
  if (sortie == "active" || sortie == "reloading") return SERVICE_RUNNING;
  if (sortie == "activating") return SERVICE_START_PENDING;
  if (sortie == "deactivating") return SERVICE_STOP_PENDING;
  return SERVICE_STOPPED;
}

bool TGestionnaireServicesSystemd::StopperService(const std::string& ANom) {
  return NomUniteValide(ANom) && Systemctl({"stop", "--no-block", ANom + ".service"}) == 0;
}

bool TGestionnaireServicesSystemd::LireCle(const std::string& ANom, const std::string& ACle,
                                           std::string& AValeur) const {
  std::ifstream f(CheminUnite(ANom));
  if (!f) return false;
  const std::string prefixe = ACle + "=";
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.rfind(prefixe, 0) == 0) {
      AValeur = ligne.substr(prefixe.size());
      return true;
    }
  }
  return false;
}

bool TGestionnaireServicesSystemd::ListerServices(std::vector<TEntreeServiceSysteme>& AServices) {
  std::error_code ec;
  fs::directory_iterator it(FDossierUnites, ec);
  if (ec) return false;
  std::vector<std::string> noms;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const fs::path p = it->path();
    if (p.extension() == ".service" && it->is_regular_file(ec)) noms.push_back(p.stem().string());
  }
  std::sort(noms.begin(), noms.end());
  for (const std::string& nom : noms) {
    TEntreeServiceSysteme e;
    e.Nom = nom;
    LireCle(nom, "Description", e.NomAffiche);
    e.Etat = EtatService(nom);
    AServices.push_back(std::move(e));
  }
  return true;
}

bool TGestionnaireServicesSystemd::LireLigneDeCommande(const std::string& ANom, std::string& ALigneDeCommande) {
  return NomUniteValide(ANom) && LireCle(ANom, "ExecStart", ALigneDeCommande);
}

void TGestionnaireServicesSystemd::Patienter(uint32_t AMillisecondes) {
  std::this_thread::sleep_for(std::chrono::milliseconds(AMillisecondes));
}

}  // namespace nv
