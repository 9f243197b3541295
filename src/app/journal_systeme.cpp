// The system journal: category numbers, event types and messages handed to the event logger.
#include "app/journal_systeme.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace nv {

namespace {

// The program's own path, or its short name when the system does not tell the path.
std::string CheminProgramme() {
  // The error_code overload makes a failed read of the link set erreur instead of throwing, which
  // lets the last line fall back to the C library's short program name.
  std::error_code erreur;
  std::filesystem::path chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::string(program_invocation_short_name) : chemin.string();
}

}  // namespace

// The directory is cut off before the extension is looked for, so a dot in a directory name does
// not count: "/opt/nv.d/serveur" gives "serveur ". Only the last extension goes: "a.b.exe" gives
// "a.b ".
std::string NomSourceDeProgramme(const std::string& ACheminProgramme) {
  const size_t debutNom = ACheminProgramme.find_last_of('/');
  std::string nom = debutNom == std::string::npos ? ACheminProgramme : ACheminProgramme.substr(debutNom + 1);
  const size_t point = nom.find_last_of('.');
  if (point != std::string::npos) nom.resize(point);
  return nom + " ";
}

uint16_t TypeEvenementDePriorite(const std::string& APriorite) {
  if (APriorite == PrioriteInformations) return EVENTLOG_INFORMATION_TYPE;
  if (APriorite == PrioriteAvertissement) return EVENTLOG_WARNING_TYPE;
  if (APriorite == PrioriteSuccesSecurite) return EVENTLOG_AUDIT_SUCCESS;
  if (APriorite == PrioriteEchecSecurite) return EVENTLOG_AUDIT_FAILURE;
  return EVENTLOG_ERROR_TYPE;
}

TJournalEvenementsWindows::TJournalEvenementsWindows(const std::string&, const std::string&, const std::string&)
    : TObjetInterfacable(true) {
  const char* standard[] = {"Divers",  "Base",        "Archivage", "Sauvegarde",
                            "Analyse", "TacheDeFond", "AntiVirus", "Export"};
  // The position in the array fixes the number. The counter is incremented before it is stored, so
  // numbering starts at 1 and 0 stays free to mean an unknown category.
  for (const char* ident : standard) F_Categories_IDJEW[ident] = ++FNombreCat;
  FEventLogger.reset(Creer<TEventLogger>(NomSourceDeProgramme(CheminProgramme())));
}

bool TJournalEvenementsWindows::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IJournalEvenements>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// Looks up with find, since operator[] would insert the unknown identifier and could not be used
// in a const method.
uint32_t TJournalEvenementsWindows::NumeroCategorie(const std::string& AIdent) const {
  auto it = F_Categories_IDJEW.find(AIdent);
  return it == F_Categories_IDJEW.end() ? 0 : it->second;
}

void TJournalEvenementsWindows::DeclarerCategorie(const std::string& AIdent, const std::string& ANom,
                                                  const std::string&, bool, uint32_t, uint32_t) {
  // The test comes before the increment, so a refused declaration leaves no gap and a category
  // declared twice keeps its first number. After the eight standard ones, the first accepted
  // declaration gets 9.
  if (ANom.empty() || F_Categories_IDJEW.count(AIdent) != 0) return;
  F_Categories_IDJEW[AIdent] = ++FNombreCat;
}

void TJournalEvenementsWindows::AjouterEvenement(const std::string& ACategorie, const std::string& APriorite,
                                                 const std::string& ADescription, const std::string& ADetail,
                                                 uint32_t) {
  try {
    FEventLogger->AjouterClesDeRegistre(std::string());
    // An empty part still produces its line end: "Base", "Ouverture" and an empty detail give
    // "Base", "Ouverture" and a blank line, so the message always has three line ends of its own.
    const std::string message = ACategorie + "\r\n" + ADescription + "\r\n" + ADetail + "\r\n";
    FEventLogger->LogMessage(message, TypeEvenementDePriorite(APriorite), NumeroCategorie(ACategorie), 0);
  } catch (...) {
    // Journalling never fails towards its caller.
  }
}

}  // namespace nv
