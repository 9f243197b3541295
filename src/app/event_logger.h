// The event logger: reports events of five kinds to the system event log under an event source name.
//
// On this system the event log is syslog. The source is opened on the first message (openlog with the
// source name as tag, the process identifier, facility daemon) and closed when the logger that opened
// it is freed. Each message becomes one syslog line (see `LigneJournalSysteme`): a line break or a
// control character of the text can never start a forged line of the log.
//
// Kinds to syslog priorities (the five event types keep their numeric values):
//   error (1)          -> LOG_ERR
//   warning (2)        -> LOG_WARNING
//   information (4)    -> LOG_INFO
//   audit success (8)  -> LOG_NOTICE,  facility authpriv (security events go to the protected log)
//   audit failure (16) -> LOG_WARNING, facility authpriv
//   any other value    -> LOG_ERR
// The event identifier (the journal category's number) heads the line as "#<number>"; the 16-bit
// category, always 0 for the journals, follows it as "/<category>" only when it is not 0.
//
// The event source's registry keys have no role on this system: `AjouterClesDeRegistre` and
// `SupprimerClesDeRegistre` write and delete nothing.
//
// Where the events go can be replaced for the whole process (`DefinirPuitsJournalSysteme`): tests
// install a recorder so that nothing reaches the machine's log. Nothing is reported to the caller when
// the log is unavailable. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/objet.h"

namespace nv {

// The event types.
inline constexpr uint16_t EVENTLOG_ERROR_TYPE = 0x0001;
inline constexpr uint16_t EVENTLOG_WARNING_TYPE = 0x0002;
inline constexpr uint16_t EVENTLOG_INFORMATION_TYPE = 0x0004;
inline constexpr uint16_t EVENTLOG_AUDIT_SUCCESS = 0x0008;
inline constexpr uint16_t EVENTLOG_AUDIT_FAILURE = 0x0010;

// One event as it leaves for the log.
struct TEvenementSysteme {
  std::string Source;  // the logger's source name
  int Priorite = 0;    // syslog facility and severity
  uint16_t Type = 0;   // the event type
  uint32_t Identifiant = 0;
  uint16_t Categorie = 0;
  std::string Message;  // as given
  std::string Ligne;    // the syslog line
};

using TPuitsJournalSysteme = std::function<void(const TEvenementSysteme& AEvenement)>;
// Installs where the events go (an empty one restores syslog); answers the previous one.
TPuitsJournalSysteme DefinirPuitsJournalSysteme(TPuitsJournalSysteme APuits);

// The syslog priority of an event type (see the table above).
int PrioriteSyslog(uint16_t AEventType);
// The syslog line of a message: "#<identifier>[/<category>] " then the message with its final line
// break dropped, each CR LF written " | ", a backslash "\\", a "|" "\|", any other CR, LF or control
// character "\r", "\n" or "\xHH".
std::string LigneJournalSysteme(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);

class TEventLogger : public TObject {
  NV_CLASSE(TEventLogger, TObject)
 public:
  explicit TEventLogger(std::string ANomSource) : FNomSource(std::move(ANomSource)) {}
  // Closes the source when this logger opened it.
  ~TEventLogger() override;

  const std::string& NomSource() const { return FNomSource; }

  void LogMessage(const std::string& AMessage, uint16_t AEventType, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageErreur(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVENTLOG_ERROR_TYPE, AMessageID, ACategorie);
  }
  void EcrireMessageAvertissement(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVENTLOG_WARNING_TYPE, AMessageID, ACategorie);
  }
  void EcrireMessageInformation(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVENTLOG_INFORMATION_TYPE, AMessageID, ACategorie);
  }
  void EcrireMessageSuccesSecurite(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVENTLOG_AUDIT_SUCCESS, AMessageID, ACategorie);
  }
  void EcrireMessageEchecSecurite(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVENTLOG_AUDIT_FAILURE, AMessageID, ACategorie);
  }

  // No registry on this system: nothing is written or deleted.
  void AjouterClesDeRegistre(const std::string&) {}
  void SupprimerClesDeRegistre() {}

 private:
  // The syslog tag: the source name without blanks around it (a tag ending with a blank would break
  // the parsers of the log), the program's name when that leaves nothing.
  std::string Etiquette() const;

  // 0 until the source is opened by a first message, 1 afterwards.
  uint32_t FHandleMessage = 0;
  std::string FNomSource;
};

}  // namespace nv
