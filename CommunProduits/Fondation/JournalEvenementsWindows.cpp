/*
 * Writes application events to syslog and opens a log viewer on request. TJournalEvenementsWindows
 * builds the text, picks an identifier and turns the priority label into one of the TEventLogger
 * writers, which all end in LogMessage. The syslog connection is shared by the whole process and
 * belongs to one TEventLogger at a time: LogMessage takes it over when another instance wrote
 * last, and the destructor closes it only for its current owner. One mutex guards that connection,
 * its identity and its owner.
 */
#include "CommunProduits/Fondation/JournalEvenementsWindows.h"

#include <syslog.h>

#include <cerrno>
#include <mutex>

#include "CommunProduits/Fondation/ProcessusExterne.h"

namespace
{
// syslog keeps the identity it is opened with by address and for the whole process: one copy,
// which lives as long as the process.
std::mutex GVerrouSyslog;
std::string GIdentite;
// Compared by address and never dereferenced. The destructor resets it, otherwise a new logger
// created at the same address would pass for the owner and write under the old identity.
const TEventLogger* GProprietaire = nullptr;

// Audit events go to the LOG_AUTHPRIV facility and the others to LOG_USER; an unknown type is
// written as information.
int PrioriteSyslog(TypeEvenementJournal AType)
{
  switch (AType) {
    case EVENTLOG_ERROR_TYPE: return LOG_USER | LOG_ERR;
    case EVENTLOG_WARNING_TYPE: return LOG_USER | LOG_WARNING;
    case EVENTLOG_AUDIT_SUCCESS: return LOG_AUTHPRIV | LOG_NOTICE;
    case EVENTLOG_AUDIT_FAILURE: return LOG_AUTHPRIV | LOG_WARNING;
    case EVENTLOG_INFORMATION_TYPE:
    default: return LOG_USER | LOG_INFO;
  }
}

// The programs that show the system's log, the first one installed is started.
constexpr const char* ObservateursJournal[] = {"gnome-logs", "ksystemlog"};
}  // namespace

TEventLogger::TEventLogger(const std::string& ANomExecutable, const std::string& AMillesime)
{
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
  // name. "/opt/bin/Outil.exe" with "7" ends up as the source "Outil 7".
  std::string LNom = ANomExecutable.substr(ANomExecutable.find_last_of("/\\") + 1);
  size_t LPoint = LNom.find_last_of('.');
  // A dot in first position is not an extension: ".outil" stays whole.
  if (LPoint != std::string::npos && LPoint > 0)
    LNom.resize(LPoint);
  FNomSource = LNom + " " + AMillesime;
}

TEventLogger::~TEventLogger()
{
  std::lock_guard LVerrou(GVerrouSyslog);
  // A logger that has lost the connection to another one must leave it open, or it would close the
  // one in use.
  if (GProprietaire == this) {
    closelog();
    GProprietaire = nullptr;
  }
}

void TEventLogger::LogMessage(const std::string& AMessage, TypeEvenementJournal AEventType, uint32_t AMessageID, uint16_t ACategorie)
{
  (void)ACategorie;
  try {
    std::lock_guard LVerrou(GVerrouSyslog);
    // The source is the process's syslog identity: taken over by the writer that writes.
    if (GProprietaire != this) {
      GIdentite = FNomSource;
      // LOG_NDELAY connects at once instead of at the first message. LOG_USER is only a default
      // here, since each priority passed to syslog carries its own facility.
      openlog(GIdentite.c_str(), LOG_PID | LOG_NDELAY, LOG_USER);
      GProprietaire = this;
    }
    // The message is passed as an argument, not as the format, so a percent sign in it is written
    // as it stands.
    syslog(PrioriteSyslog(AEventType), "[%u] %s", static_cast<unsigned>(AMessageID), AMessage.c_str());
  } catch (...) {
    // A diagnostic writer loses the event rather than disturb its caller.
  }
}

void TEventLogger::EcrireMessageErreur(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie)
{
  LogMessage(AMessage, EVENTLOG_ERROR_TYPE, AMessageID, ACategorie);
}

void TEventLogger::EcrireMessageAvertissement(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie)
{
  LogMessage(AMessage, EVENTLOG_WARNING_TYPE, AMessageID, ACategorie);
}

void TEventLogger::EcrireMessageInformation(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie)
{
  LogMessage(AMessage, EVENTLOG_INFORMATION_TYPE, AMessageID, ACategorie);
}

void TEventLogger::EcrireMessageSuccesSecurite(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie)
{
  LogMessage(AMessage, EVENTLOG_AUDIT_SUCCESS, AMessageID, ACategorie);
}

void TEventLogger::EcrireMessageEchecSecurite(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie)
{
  LogMessage(AMessage, EVENTLOG_AUDIT_FAILURE, AMessageID, ACategorie);
}

TJournalEvenementsWindows::TJournalEvenementsWindows(const std::string& ACheminProgramme, const std::string& ALibelleVersion)
    : FEventLogger(std::make_unique<TEventLogger>(ACheminProgramme, ALibelleVersion))
{}

// Takes ownership of the logger, which must not be nil: EcrireEvenement uses it without a test.
TJournalEvenementsWindows::TJournalEvenementsWindows(std::unique_ptr<TEventLogger> AEventLogger) : FEventLogger(std::move(AEventLogger)) {}

void TJournalEvenementsWindows::EcrireEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& ATitre,
                                                const std::string& ATexte)
{
  const std::string LTexte = ACategorie + "\r\n" + ATitre + "\r\n" + ATexte + "\r\n";
  // The identifier shows up in brackets at the head of the entry: "[10]" for the category
  // "Application", "[1]" for the others.
  const uint32_t LIdentifiant = ACategorie == "Application" ? 10 : 1;
  // Priorities are recognised by their exact resource text, so callers must pass that same text; a
  // label that matches none of the four is written as an error.
  if (APriorite == I_JournalEvenements_RS_PrioriteInfo.Texte())
    FEventLogger->EcrireMessageInformation(LTexte, LIdentifiant, 0);
  else if (APriorite == I_JournalEvenements_RS_PrioriteWarning.Texte())
    FEventLogger->EcrireMessageAvertissement(LTexte, LIdentifiant, 0);
  else if (APriorite == I_JournalEvenements_RS_PrioriteSuccesSecurite.Texte())
    FEventLogger->EcrireMessageSuccesSecurite(LTexte, LIdentifiant, 0);
  else if (APriorite == I_JournalEvenements_RS_PrioriteEchecSecurite.Texte())
    FEventLogger->EcrireMessageEchecSecurite(LTexte, LIdentifiant, 0);
  else
    FEventLogger->EcrireMessageErreur(LTexte, LIdentifiant, 0);
}

bool TJournalEvenementsWindows::AfficherObservateur()
{
  for (const char* LObservateur : ObservateursJournal)
    if (!CheminProgramme(LObservateur).empty())
      return LancerViaShell(LObservateur, {}, "", "open", false, SW_SHOW, true);
  // With neither viewer found, the first is tried all the same, and the launch's own answer
  // becomes the result.
  return LancerViaShell(ObservateursJournal[0], {}, "", "open", false, SW_SHOW, true);
}
