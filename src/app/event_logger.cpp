// The event logger over syslog, and the replaceable destination of its events.
#include "app/event_logger.h"

#include <syslog.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/chaines.h"
#include "core/encodage.h"

namespace nv {

namespace {

// The sink is built on the first call, so it can be used whatever the order in which other files'
// statics are initialised.
TPuitsJournalSysteme& PuitsCourant() {
  static TPuitsJournalSysteme puits;
  return puits;
}

// openlog keeps the tag's address: the tag lives in this fixed buffer, never freed nor moved, and the
// logger that opened the log is remembered so that only it closes it.
char gEtiquetteSyslog[256];
const TEventLogger* gProprietaireSyslog = nullptr;

void OuvrirSyslog(const TEventLogger* ALogger, const std::string& AEtiquette) {
  // Only a change of logger reopens the log: messages from A, A, B, A open it three times, and
  // each line carries its own logger's tag.
  if (gProprietaireSyslog == ALogger) return;
  // A tag longer than 255 bytes is cut to fit, and the buffer stays null-terminated.
  std::snprintf(gEtiquetteSyslog, sizeof gEtiquetteSyslog, "%s", AEtiquette.c_str());
  openlog(gEtiquetteSyslog, LOG_PID, LOG_DAEMON);
  gProprietaireSyslog = ALogger;
}

}  // namespace

TPuitsJournalSysteme DefinirPuitsJournalSysteme(TPuitsJournalSysteme APuits) {
  // The old sink is moved out before the new one takes its place, so the caller can hand it back
  // later to restore it.
  TPuitsJournalSysteme precedent = std::move(PuitsCourant());
  PuitsCourant() = std::move(APuits);
  return precedent;
}

int PrioriteSyslog(uint16_t AEventType) {
  switch (AEventType) {
    case EVENTLOG_ERROR_TYPE: return LOG_DAEMON | LOG_ERR;
    case EVENTLOG_WARNING_TYPE: return LOG_DAEMON | LOG_WARNING;
    case EVENTLOG_INFORMATION_TYPE: return LOG_DAEMON | LOG_INFO;
    // The facility given here overrides the LOG_DAEMON default set by openlog, for this message
    // only.
    case EVENTLOG_AUDIT_SUCCESS: return LOG_AUTHPRIV | LOG_NOTICE;
    case EVENTLOG_AUDIT_FAILURE: return LOG_AUTHPRIV | LOG_WARNING;
    default: return LOG_DAEMON | LOG_ERR;
  }
}

// With identifier 7 and category 3, "a|b\r\nc\r\n" becomes "#7/3 a\|b | c". Escaping the text's
// own bars and backslashes keeps them distinct from the separator.
std::string LigneJournalSysteme(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  std::string ligne = "#" + std::to_string(AMessageID);
  if (ACategorie != 0) ligne += "/" + std::to_string(ACategorie);
  ligne += ' ';
  std::string message = ReparerUtf8(AMessage);
  // Only one final CR LF is dropped; a lone final LF stays and is written as an escape below.
  if (message.size() >= 2 && message.compare(message.size() - 2, 2, "\r\n") == 0) message.resize(message.size() - 2);
  for (size_t i = 0; i < message.size(); ++i) {
    // Unsigned, because with a signed char the bytes of accented letters would be negative and
    // pass the control character test below.
    const auto c = static_cast<unsigned char>(message[i]);
    if (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n') {
      ligne += " | ";
      // Skips the LF, already covered by the separator.
      ++i;
    } else if (c == '\r') {
      ligne += "\\r";
    } else if (c == '\n') {
      ligne += "\\n";
    } else if (c == '\\') {
      ligne += "\\\\";
    } else if (c == '|') {
      ligne += "\\|";
    } else if (c < 0x20 || c == 0x7F) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      ligne += code;
    } else {
      ligne += static_cast<char>(c);
    }
  }
  return ligne;
}

TEventLogger::~TEventLogger() {
  // Another logger may have reopened the log since; closing it here would then take it from its
  // current owner.
  if (FHandleMessage != 0 && gProprietaireSyslog == this) {
    closelog();
    gProprietaireSyslog = nullptr;
  }
}

std::string TEventLogger::Etiquette() const {
  const std::string_view etiquette = Rogner(FNomSource);
  return etiquette.empty() ? program_invocation_short_name : std::string(etiquette);
}

void TEventLogger::LogMessage(const std::string& AMessage, uint16_t AEventType, uint32_t AMessageID,
                              uint16_t ACategorie) {
  try {
    TEvenementSysteme evenement;
    evenement.Source = FNomSource;
    evenement.Priorite = PrioriteSyslog(AEventType);
    evenement.Type = AEventType;
    evenement.Identifiant = AMessageID;
    evenement.Categorie = ACategorie;
    evenement.Message = AMessage;
    evenement.Ligne = LigneJournalSysteme(AMessage, AMessageID, ACategorie);
    // Set even when a sink takes the event, so the destructor also checks the owner before it
    // closes anything.
    FHandleMessage = 1;
    if (const TPuitsJournalSysteme& puits = PuitsCourant()) {
      puits(evenement);
      return;
    }
    OuvrirSyslog(this, Etiquette());
    // The line goes through "%s" so that a percent sign in the message is not read as a format.
    syslog(evenement.Priorite, "%s", evenement.Ligne.c_str());
  } catch (...) {
    // The log is never a reason to fail: the event is lost.
  }
}

}  // namespace nv
