// The assertion hook, the developer dialog and the thread helpers behind it (see assertions.h).
//
// Process-wide state: the hook in place and the saved one (atomic pointers), the assertion mode, the
// set of ignored call sites (under a lock), the open-dialog counter, and the replaceable dialog and
// debugger.
#include "core/assertions.h"

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

#include "core/chaines.h"

namespace nv {

namespace {

constexpr const char* CRLF = "\r\n";

// ---------------------------------------------------------------------------------------------------
// Defaults of the replaceable parts

class TDialogueSansFenetre : public IDialogueAssertion {
 public:
  int32_t AfficherBoite(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle,
                        const TypeNomsBoutons&) override {
    std::fprintf(stderr, "%s\n%s\n", ATitre.c_str(), ATexte.c_str());
    std::fflush(stderr);
    const uint32_t boutons = AStyle & 0x0F;
    return boutons == MB_YESNOCANCEL || boutons == MB_YESNO ? IDNO : IDOK;
  }
};

class TDebogueurSysteme : public IDebogueurAssertion {
 public:
  // A debugger is attached when the process has a tracer.
  bool EstPresent() override {
    std::ifstream statut("/proc/self/status");
    std::string ligne;
    while (std::getline(statut, ligne)) {
      if (ligne.rfind("TracerPid:", 0) == 0) return std::strtol(ligne.c_str() + 10, nullptr, 10) != 0;
    }
    return false;
  }
  void Arreter() override { raise(SIGTRAP); }
  void EnvoyerTexte(const std::string& ATexte) override {
    std::fprintf(stderr, "%s\n", ATexte.c_str());
    std::fflush(stderr);
  }
};

TDialogueSansFenetre GDialogueSansFenetre;
TDebogueurSysteme GDebogueurSysteme;
std::atomic<IDialogueAssertion*> GDialogue{&GDialogueSansFenetre};
std::atomic<IDebogueurAssertion*> GDebogueur{&GDebogueurSysteme};

IDialogueAssertion& Dialogue() { return *GDialogue.load(); }
IDebogueurAssertion& Debogueur() { return *GDebogueur.load(); }

// ---------------------------------------------------------------------------------------------------
// Hooks, mode, ignored call sites

std::atomic<TProcAssertion> GProcAssertion{&ProcAssertionParDefaut};
std::atomic<TProcAssertion> GProcAssertionPrecedente{nullptr};
std::atomic<uint8_t> GModeAssertion{0};
std::atomic<int32_t> GDialoguesOuverts{0};

std::mutex& VerrouIgnorees() {
  static std::mutex verrou;
  return verrou;
}
std::set<uintptr_t>& AdressesIgnorees() {
  static std::set<uintptr_t> adresses;
  return adresses;
}
void ViderAdressesIgnorees() {
  std::lock_guard<std::mutex> verrou(VerrouIgnorees());
  AdressesIgnorees().clear();
}

// The file name without its folder.
std::string NomSansDossier(const std::string& AFichier) {
  const size_t pos = AFichier.find_last_of("/\\");
  return pos == std::string::npos ? AFichier : AFichier.substr(pos + 1);
}

std::string NomExecutable() {
  std::error_code erreur;
  std::filesystem::path chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::string() : chemin.string();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Hooks

TProcAssertion GetProcAssertion() { return GProcAssertion.load(); }

TProcAssertion SetProcAssertion(TProcAssertion AProc) { return GProcAssertion.exchange(AProc); }

void ProcAssertionParDefaut(const std::string& AMessage, const std::string& AFichier, int32_t ALigne, uintptr_t) {
  std::fprintf(stderr, "Assertion non valide %s(%d) : %s\n", AFichier.c_str(), static_cast<int>(ALigne),
               AMessage.c_str());
  std::fflush(stderr);
#ifndef NDEBUG
  std::abort();
#endif
}

void EchecAssertion(const std::string& AMessage, const char* AFichier, int32_t ALigne, uintptr_t AAdresse) {
  if (TProcAssertion proc = GProcAssertion.load()) proc(AMessage, AFichier ? AFichier : "", ALigne, AAdresse);
}

void GestionnaireAssertions(const std::string& AMessage, const std::string& AFichier, int32_t ALigne,
                            uintptr_t AAdresse) {
  const uint8_t mode = GModeAssertion.load();
  if (mode == 0) {
    if (TProcAssertion precedente = GProcAssertionPrecedente.load()) precedente(AMessage, AFichier, ALigne, AAdresse);
    return;
  }
  if (mode != 2) {
    if (Debogueur().EstPresent()) Debogueur().Arreter();
    return;
  }
  if (EstAssertionIgnoree(AAdresse)) return;

  const std::string ligne = std::to_string(ALigne);
  if (Debogueur().EstPresent())
    Debogueur().EnvoyerTexte("Assertion non valide " + AFichier + "(" + ligne + ") :" + AMessage);

  const std::string place = NomSansDossier(AFichier) + " (ligne " + ligne + ")";
  std::string texteMessage, titre;
  if (Rogner(AMessage).empty()) {
    texteMessage = "(Aucun message)";
    titre = "Assertion non valide : " + place;
  } else {
    texteMessage = AMessage;
    titre = AMessage == MsgEchecAssertion ? AMessage : "Assertion non valide : " + place;
  }
  const std::string confirmation = std::string("Etes vous certains de vouloir désactiver cette assertion ?") + CRLF +
                                   CRLF + AFichier + CRLF + "Ligne : " + ligne;

  switch (AfficherAssertion(titre, place + CRLF + CRLF + texteMessage, confirmation)) {
    case 2: {
      std::lock_guard<std::mutex> verrou(VerrouIgnorees());
      AdressesIgnorees().insert(AAdresse);
      break;
    }
    case 1:
      if (Debogueur().EstPresent()) Debogueur().Arreter();
      break;
    default: break;
  }
}

void InstallerGestionnaireAssertions() {
  ViderAdressesIgnorees();
  if (!GProcAssertionPrecedente.load()) {
    GProcAssertionPrecedente.store(GProcAssertion.load());
    GProcAssertion.store(&GestionnaireAssertions);
  }
}

void RetirerGestionnaireAssertions() {
  ViderAdressesIgnorees();
  if (GProcAssertion.load() == &GestionnaireAssertions) {
    GProcAssertion.store(GProcAssertionPrecedente.exchange(nullptr));
  }
}

bool EstAssertionIgnoree(uintptr_t AAdresse) {
  std::lock_guard<std::mutex> verrou(VerrouIgnorees());
  return AdressesIgnorees().count(AAdresse) != 0;
}

size_t NombreAssertionsIgnorees() {
  std::lock_guard<std::mutex> verrou(VerrouIgnorees());
  return AdressesIgnorees().size();
}

uint8_t GetModeAssertion() { return GModeAssertion.load(); }
void SetModeAssertion(uint8_t AMode) { GModeAssertion.store(AMode); }

// ---------------------------------------------------------------------------------------------------
// Dialog

IDialogueAssertion* SetDialogueAssertion(IDialogueAssertion* ADialogue) {
  IDialogueAssertion* ancien = GDialogue.exchange(ADialogue ? ADialogue : &GDialogueSansFenetre);
  return ancien == &GDialogueSansFenetre ? nullptr : ancien;
}

IDebogueurAssertion* SetDebogueurAssertion(IDebogueurAssertion* ADebogueur) {
  IDebogueurAssertion* ancien = GDebogueur.exchange(ADebogueur ? ADebogueur : &GDebogueurSysteme);
  return ancien == &GDebogueurSysteme ? nullptr : ancien;
}

int32_t NombreDialoguesAssertionOuverts() { return GDialoguesOuverts.load(); }

int32_t AfficherAssertion(const std::string& ACaption, const std::string& AText, const std::string& AConfirmation) {
  const std::vector<THandleThread> suspendus = SuspendreAutresThreads();
  GDialoguesOuverts.fetch_add(1);
  struct Fermeture {
    const std::vector<THandleThread>& Suspendus;
    ~Fermeture() {
      GDialoguesOuverts.fetch_sub(1);
      ReprendreThreads(Suspendus);
    }
  } fermeture{suspendus};

  try {
    TypeNomsBoutons noms;
    noms[IDYES - 1] = "Arrêter (INT3)";
    noms[IDNO - 1] = "Continuer";
    noms[IDCANCEL - 1] = "Tjs ignorer";
    for (;;) {
      const int32_t bouton = MessageBoxAvecBoutons(ACaption, AText, MB_ICONHAND | MB_YESNOCANCEL, noms);
      if (bouton == IDCANCEL) {
        const std::string question =
            AConfirmation + CRLF + CRLF + "(Cliquez sur \"Non\" pour revenir à l'écran précédent)";
        if (MessageBoxStandard("Confirmation", question, MB_ICONQUESTION | MB_YESNO) == IDYES) return 2;
      } else if (bouton == IDYES) {
        if (Debogueur().EstPresent()) return 1;
        const std::string texte = std::string("Aucun débugger n'a été détecté.") + CRLF +
                                  "Veuiller attacher un debugger au processus actuel." + CRLF + CRLF + NomExecutable() +
                                  " (" + std::to_string(getpid()) + ")";
        MessageBoxStandard("Opération impossible", texte, MB_ICONHAND | MB_OK);
      } else {
        return 0;
      }
    }
  } catch (...) {
    // the dialog never raises: a failing box counts as "Continuer"
    return 0;
  }
}

int32_t MessageBoxAvecBoutons(const std::string& ACaption, const std::string& AText, uint32_t AStyle,
                              const TypeNomsBoutons& ANomsBoutons) {
  const std::vector<THandleThread> suspendus = SuspendreAutresThreads();
  struct Reprise {
    const std::vector<THandleThread>& Suspendus;
    ~Reprise() { ReprendreThreads(Suspendus); }
  } reprise{suspendus};
  return Dialogue().AfficherBoite(ACaption, AText, AStyle, ANomsBoutons);
}

int32_t MessageBoxStandard(const std::string& ACaption, const std::string& AText, uint32_t AStyle) {
  return MessageBoxAvecBoutons(ACaption, AText, AStyle, TypeNomsBoutons{});
}

// ---------------------------------------------------------------------------------------------------
// Threads

std::vector<uint32_t> ListerThreadsDuProcessus(bool AInclureThreadCourant) {
  std::vector<uint32_t> resultat;
  const auto courant = static_cast<uint32_t>(syscall(SYS_gettid));
  std::error_code erreur;
  for (std::filesystem::directory_iterator it("/proc/self/task", erreur), fin; !erreur && it != fin;
       it.increment(erreur)) {
    const std::string nom = it->path().filename().string();
    char* finNombre = nullptr;
    const unsigned long id = std::strtoul(nom.c_str(), &finNombre, 10);
    if (nom.empty() || *finNombre != '\0') continue;
    if (!AInclureThreadCourant && id == courant) continue;
    resultat.push_back(static_cast<uint32_t>(id));
  }
  return resultat;
}

std::vector<THandleThread> SuspendreAutresThreads() {
  // A process cannot safely stop its own threads here (one of them may hold the allocator's lock that
  // the dialog needs): nothing is suspended, whether a dialog is already open or not.
  return {};
}

void ReprendreThreads(const std::vector<THandleThread>&) {}

}  // namespace nv
