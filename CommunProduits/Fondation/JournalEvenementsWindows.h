#pragma once
// The event-log writer over syslog(3): events go out under a source named after the program
// and its version label ("Console 2024"), at the syslog priority of their event type, with
// their event id in front of the text.
//
//   IPtr<IJournalEvenements> LJournal(Creer<TJournalEvenementsWindows>(TLigneDeCommande::ParamStr(0), "2024"));

#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/Fondation/I_JournalEvenements.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

enum TypeEvenementJournal : uint16_t {
  EVENTLOG_ERROR_TYPE = 0x0001,
  EVENTLOG_WARNING_TYPE = 0x0002,
  EVENTLOG_INFORMATION_TYPE = 0x0004,
  EVENTLOG_AUDIT_SUCCESS = 0x0008,
  EVENTLOG_AUDIT_FAILURE = 0x0010,
};

class TEventLogger
{
public:
  // The source: the file name of ANomExecutable without its extension, a space, AMillesime.
  TEventLogger(const std::string& ANomExecutable, const std::string& AMillesime);
  TEventLogger(const TEventLogger&) = delete;
  TEventLogger& operator=(const TEventLogger&) = delete;
  virtual ~TEventLogger();

  const std::string& NomSource() const { return FNomSource; }

  // Opens the source on the first call, then writes one event. Never raises.
  virtual void LogMessage(const std::string& AMessage, TypeEvenementJournal AEventType, uint32_t AMessageID, uint16_t ACategorie);

  void EcrireMessageErreur(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageAvertissement(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageInformation(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageSuccesSecurite(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageEchecSecurite(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);

private:
  std::string FNomSource;
};

class TJournalEvenementsWindows : public TObjetInterfacable, public IJournalEvenements
{
  VN_CLASSE(TJournalEvenementsWindows, TObjetInterfacable, IJournalEvenements)
public:
  // ACheminProgramme: the program path (parameter 0); ALibelleVersion: the version label of the
  // application's identity.
  TJournalEvenementsWindows(const std::string& ACheminProgramme, const std::string& ALibelleVersion);
  explicit TJournalEvenementsWindows(std::unique_ptr<TEventLogger> AEventLogger);

  // Text: category, title and text, each followed by CR LF; event id 10 for the category
  // "Application" (exactly), else 1; the type from the priority text.
  void EcrireEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& ATitre,
                       const std::string& ATexte) override;
  bool AfficherObservateur() override;

  TEventLogger& EventLogger() { return *FEventLogger; }

private:
  std::unique_ptr<TEventLogger> FEventLogger;
};
