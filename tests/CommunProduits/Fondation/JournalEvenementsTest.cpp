/*
 * Checks how journal entries become system events: the name of the source, the type and identifier
 * chosen for each entry, and the layout of the message. A logger derived from TEventLogger
 * collects the events in a vector of the test; the last test uses the real one and writes to
 * syslog.
 */
#include "CommunProduits/Fondation/JournalEvenementsWindows.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct TEvenement
{
  std::string Message;
  TypeEvenementJournal Type;
  uint32_t Identifiant;
};

// Keeps the events instead of sending them to syslog.
class TEventLoggerEssai : public TEventLogger
{
public:
  explicit TEventLoggerEssai(std::vector<TEvenement>& AEvenements)
      : TEventLogger("/opt/brevane/Console.exe", "2024"), FEvenements(AEvenements)
  {}
  void LogMessage(const std::string& AMessage, TypeEvenementJournal AEventType, uint32_t AMessageID, uint16_t ACategorie) override
  {
    EXPECT_EQ(ACategorie, 0);
    FEvenements.push_back({AMessage, AEventType, AMessageID});
  }
  // A reference, so the vector must outlive the logger.
  std::vector<TEvenement>& FEvenements;
};
}  // namespace

TEST(JournalEvenements, NomDeLaSource)
{
  // The source is the program's name without its folder or ".exe", followed by the version.
  EXPECT_EQ(TEventLogger("Console.exe", "2024").NomSource(), "Console 2024");
  EXPECT_EQ(TEventLogger("/opt/brevane/adminserveur", "2025").NomSource(), "adminserveur 2025");
}

TEST(JournalEvenements, TypeEtIdentifiantDesEvenements)
{
  // Declared before the journal that owns the logger, and so destroyed after it.
  std::vector<TEvenement> LEvenements;
  IPtr<TJournalEvenementsWindows> LJournal(Creer<TJournalEvenementsWindows>(std::make_unique<TEventLoggerEssai>(LEvenements)));
  struct TCas
  {
    const char* Categorie;
    const char* Priorite;
    TypeEvenementJournal Type;
    uint32_t Identifiant;
  };
  // The priority decides the type, with an error for whatever isn't recognised. The category
  // decides the identifier: "Application" gives 10, while "application", in small letters, gives 1
  // like "Securite".
  const TCas LCas[] = {
    {"Application", "Informations", EVENTLOG_INFORMATION_TYPE, 10},
    {"application", "Avertissement", EVENTLOG_WARNING_TYPE, 1},
    {"Securite", "SuccesSecurite", EVENTLOG_AUDIT_SUCCESS, 1},
    {"Securite", "EchecSecurite", EVENTLOG_AUDIT_FAILURE, 1},
    {"Application", "Anomalie", EVENTLOG_ERROR_TYPE, 10},
    {"Application", "informations", EVENTLOG_ERROR_TYPE, 10},  // compared exactly
    {"Application", "", EVENTLOG_ERROR_TYPE, 10},
  };
  for (const TCas& C : LCas)
    LJournal->EcrireEvenement(C.Categorie, C.Priorite, "Titre", "Texte");
  // An ASSERT, because the loop below would read past the end of the vector if an event were
  // missing.
  ASSERT_EQ(LEvenements.size(), std::size(LCas));
  for (size_t i = 0; i < std::size(LCas); ++i) {
    EXPECT_EQ(LEvenements[i].Type, LCas[i].Type) << LCas[i].Priorite;
    EXPECT_EQ(LEvenements[i].Identifiant, LCas[i].Identifiant) << LCas[i].Categorie;
  }
  EXPECT_EQ(LEvenements[0].Message, "Application\r\nTitre\r\nTexte\r\n");
}

TEST(JournalEvenements, EcritureVersSyslogSansErreur)
{
  TEventLogger LJournal("tests-journal", "1");
  EXPECT_NO_THROW(LJournal.EcrireMessageInformation("essai du journal", 1, 0));
  EXPECT_NO_THROW(LJournal.EcrireMessageEchecSecurite("essai du journal", 1, 0));
}
