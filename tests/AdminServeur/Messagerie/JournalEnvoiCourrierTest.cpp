// The mail-sending journal window: its title after the identity, the categories asked of the
// source (every one with Ctrl+Shift), and an empty journal without a connection of the sending role.
#include "AdminServeur/Messagerie/JournalEnvoiCourrier.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Journal/Ecrans/JournalEcransEssai.h"

namespace
{
// Keeps the categories of each page asked.
class TSourceCategories : public TSourceJournalEssai
{
  VN_CLASSE(TSourceCategories, TSourceJournalEssai)
public:
  // Notes the requested categories, then lets the base class serve the page, so the window runs on
  // its usual test data.
  TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    Categories.push_back(ACategories);
    return TSourceJournalEssai::GetDocumentJournal(ACategories, AIndiceJournal);
  }
  std::vector<std::vector<std::string>> Categories;
};

// Application identity given to the window. Its name, BREVANE, is the word expected at the end of
// the title.
IPtr<IInformationApplication> Identite()
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune));
}

class JournalEnvoiCourrier : public FichePrincipaleEssai
{};

TEST_F(JournalEnvoiCourrier, TitreEtCategoriesDemandees)
{
  const struct
  {
    bool Tous;
    // Without the wider request the source must be asked for HIST and SECURITE. With it the list
    // is empty, which stands for no filter on categories.
    std::vector<std::string> Categories;
  } LCas[] = {{false, {"HIST", "SECURITE"}}, {true, {}}};
  for (const auto& c : LCas) {
    IPtr<TSourceCategories> LSource(Creer<TSourceCategories>());
    LSource->Pages[0] = Page(Evenement("<CATEGORIE>HIST</CATEGORIE>", "0", "Envoi d'e-mails : 3", "2026-12-01T09:12:05.000+01:00"), false);
    std::string LTitre;
    // Set up before the window is opened, because the title has to be read while the dialog is
    // showing. LTitre outlives the call that fills it.
    PendantDialogueModal<TVnBoiteDeDialogueGenerale>([&](TVnBoiteDeDialogueGenerale* f) { LTitre = f->GetCaption(); });
    AfficherJournalEnvoiCourrier(IPtr<ISourceJournalEvenements>(LSource.get()), c.Tous, Identite(), nullptr, nullptr);
    EXPECT_EQ(LTitre, "Journal d'envoi d'emails par le serveur BREVANE");
    // Stops here if no page was requested, as the loop below would otherwise pass without
    // comparing anything.
    ASSERT_FALSE(LSource->Categories.empty()) << c.Tous;
    for (const std::vector<std::string>& LDemandees : LSource->Categories)
      EXPECT_EQ(LDemandees, c.Categories) << c.Tous;
  }
}

TEST_F(JournalEnvoiCourrier, SansInterlocuteurJournalVideSansMessage)
{
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  bool LOuverte = false;
  PendantDialogueModal<TVnBoiteDeDialogueGenerale>([&](TVnBoiteDeDialogueGenerale*) { LOuverte = true; });
  // This overload receives the form in place of a source. The window must still open, which
  // LOuverte proves, and no message may be shown.
  AfficherJournalEnvoiCourrier(FFiche, Identite(), nullptr, nullptr);
  EXPECT_TRUE(LOuverte);
  EXPECT_TRUE(LMessages->Textes.empty());
}
}  // namespace
