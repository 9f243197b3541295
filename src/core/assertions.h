// The program's assertion hook and the developer assertion dialog.
//
// `NvAssert(condition)` / `NvAssert(condition, message)` checks a developer invariant (never outside
// input). On failure it calls the process-wide assertion hook with the message ("Echec de l'assertion"
// when none is given), the source file, the line and an identifier of the call site (the "address",
// used to ignore one assertion from now on). The hook in place at start-up is the default one: it
// writes the failure to stderr, then aborts in builds without NDEBUG and lets execution go on in builds
// with NDEBUG (a running server is not stopped by a developer check).
//
// `InstallerGestionnaireAssertions` saves the hook in place and installs the program's hook, which
// follows the process's assertion mode (`SetModeAssertion`, 0 by default):
//   0: the saved hook handles the failure;
//   2: the developer dialog (`AfficherAssertion`) unless the call site was ignored;
//   other values: break into an attached debugger.
//
// The dialog goes through a replaceable `IDialogueAssertion` (a window layer shows real boxes; the
// default one, headless, writes the texts to stderr and answers as if "Continuer" was pressed), and
// the debugger through a replaceable `IDebogueurAssertion` (default: a tracer process in
// /proc/self/status, SIGTRAP, stderr). Both are process-wide and are replaced at start-up or in tests.
//
// Threads: the hook may fail on any thread. The ignored set and the open-dialog counter are guarded.
// Suspending the other threads of the process while the dialog is shown has no safe equivalent here:
// `SuspendreAutresThreads` keeps the open-dialog rule (nothing while a dialog is open) but suspends no
// thread, and `ReprendreThreads` resumes none.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

inline constexpr const char* MsgEchecAssertion = "Echec de l'assertion";

// The hook: message, source file, line, identifier of the call site.
using TProcAssertion = void (*)(const std::string& AMessage, const std::string& AFichier, int32_t ALigne,
                                uintptr_t AAdresse);

// The hook in place; replacing it answers the former one.
TProcAssertion GetProcAssertion();
TProcAssertion SetProcAssertion(TProcAssertion AProc);
// The hook in place at start-up.
void ProcAssertionParDefaut(const std::string& AMessage, const std::string& AFichier, int32_t ALigne,
                            uintptr_t AAdresse);
// The program's hook (the one InstallerGestionnaireAssertions puts in place).
void GestionnaireAssertions(const std::string& AMessage, const std::string& AFichier, int32_t ALigne,
                            uintptr_t AAdresse);

// Calls the hook in place; NvAssert's failure path.
void EchecAssertion(const std::string& AMessage, const char* AFichier, int32_t ALigne, uintptr_t AAdresse);

// The identifier of a call site: a hash of its file and line.
constexpr uintptr_t AdresseAssertion(std::string_view AFichier, int32_t ALigne) {
  uint64_t h = 1469598103934665603ull;
  for (char c : AFichier) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  h = (h ^ static_cast<uint32_t>(ALigne)) * 1099511628211ull;
  return static_cast<uintptr_t>(h);
}
inline std::string MessageAssertion() { return MsgEchecAssertion; }
inline std::string MessageAssertion(std::string AMessage) { return AMessage; }

#define NvAssert(condition, ...)                                                               \
  ((condition) ? static_cast<void>(0)                                                          \
               : ::nv::EchecAssertion(::nv::MessageAssertion(__VA_ARGS__), __FILE__, __LINE__, \
                                      ::nv::AdresseAssertion(__FILE__, __LINE__)))

void InstallerGestionnaireAssertions();
void RetirerGestionnaireAssertions();
bool EstAssertionIgnoree(uintptr_t AAdresse);
size_t NombreAssertionsIgnorees();

// The assertion mode of the process's debugging options.
uint8_t GetModeAssertion();
void SetModeAssertion(uint8_t AMode);

// Message boxes. Styles: button set in the low bits, icon above; answers are button identifiers.
inline constexpr uint32_t MB_OK = 0x00, MB_YESNOCANCEL = 0x03, MB_YESNO = 0x04, MB_ICONHAND = 0x10,
                          MB_ICONQUESTION = 0x20;
inline constexpr int32_t IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7,
                         IDCLOSE = 8, IDHELP = 9, IDTRYAGAIN = 10, IDCONTINUE = 11;

// The captions of the standard buttons 1 to 11 (position = identifier - 1); empty keeps the standard one.
using TypeNomsBoutons = std::array<std::string, 11>;

// Shows message boxes. Implementations must not raise.
class IDialogueAssertion {
 public:
  virtual ~IDialogueAssertion() = default;
  // Shows a task-modal box with no owner window; answers the identifier of the button pressed.
  virtual int32_t AfficherBoite(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle,
                                const TypeNomsBoutons& ANomsBoutons) = 0;
};

// What the assertion code asks of a debugger.
class IDebogueurAssertion {
 public:
  virtual ~IDebogueurAssertion() = default;
  virtual bool EstPresent() = 0;
  virtual void Arreter() = 0;
  virtual void EnvoyerTexte(const std::string& ATexte) = 0;
};

// Replace the dialog or the debugger (nullptr restores the default); the object is not owned and must
// outlive its use. Both answer the former one.
IDialogueAssertion* SetDialogueAssertion(IDialogueAssertion* ADialogue);
IDebogueurAssertion* SetDebogueurAssertion(IDebogueurAssertion* ADebogueur);

// The developer dialog: 0 continue, 1 break into the debugger, 2 ignore this assertion from now on.
int32_t AfficherAssertion(const std::string& ACaption, const std::string& AText, const std::string& AConfirmation);
// Number of assertion dialogs open.
int32_t NombreDialoguesAssertionOuverts();

// Message boxes shown with the other threads "suspended" (see above); the first renames its buttons.
int32_t MessageBoxAvecBoutons(const std::string& ACaption, const std::string& AText, uint32_t AStyle,
                              const TypeNomsBoutons& ANomsBoutons);
int32_t MessageBoxStandard(const std::string& ACaption, const std::string& AText, uint32_t AStyle);

// The system identifiers of the process's threads (the calling one only when asked).
std::vector<uint32_t> ListerThreadsDuProcessus(bool AInclureThreadCourant);
using THandleThread = uint32_t;
// Nothing while an assertion dialog is open; otherwise the threads suspended, that is none here.
std::vector<THandleThread> SuspendreAutresThreads();
void ReprendreThreads(const std::vector<THandleThread>& AHandles);

}  // namespace nv
