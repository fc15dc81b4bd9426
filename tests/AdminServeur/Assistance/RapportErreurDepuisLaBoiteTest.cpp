// From the box of an unexpected error to the maker's receiver: the support subsystem's module
// installs the sender, the box offers its report button, the comment typed in the memo and the
// machine's details arrive at the stand-in service.
#include <gtest/gtest.h>

#include "AdminServeur/Application/GestionRapportErreur.h"
#include "AdminServeur/Assistance/ModulesAssistance.h"
#include "AdminServeur/Assistance/ServiceRapportErreur.h"
#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/FicheMemo.h"
#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "EssaisSitesEditeur.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class RapportErreurDepuisLaBoite : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    // The modules must be initialised before the factory is wrapped, because the wrapper captures
    // the one in place at that moment. A module may have no Initialiser, hence the check.
    for (const TModule& M : ModulesAssistance())
      if (M.Initialiser)
        M.Initialiser();
    // The module's sender, watched: the test waits for the end of its exchange.
    FabriqueServiceRapportErreur() = [this, LReelle = FabriqueServiceRapportErreur()](const IPtr<ISessionsClientsHttp>& ASessions) {
      // LReelle was copied when the lambda was built, before the assignment, so this calls the
      // module's factory and not the wrapper again.
      IPtr<IServiceRapportErreur> LService = LReelle(ASessions);
      FEnvoyes.push_back(LService);
      return LService;
    };
  }
  void TearDown() override
  {
    for (const TModule& M : ModulesAssistance())
      if (M.Finaliser)
        M.Finaliser();
    FEnvoyes.clear();
    FichePrincipaleEssai::TearDown();
  }
  // Goes through the main form's components from the last to the first and returns the first
  // visible box met, or null if there is none.
  static TVnInformationNCheckBox* BoiteOuverte()
  {
    for (int i = Application->GetMainForm()->ComponentCount() - 1; i >= 0; --i)
      if (auto* LBoite = dynamic_cast<TVnInformationNCheckBox*>(Application->GetMainForm()->Components(i)))
        if (LBoite->GetVisible())
          return LBoite;
    return nullptr;
  }

  TMachineAvecServiceAssistance FMachine;
  std::vector<IPtr<IServiceRapportErreur>> FEnvoyes;
};
}  // namespace

TEST_F(RapportErreurDepuisLaBoite, UneErreurDeLaBoucleArriveAuServiceAvecSonCommentaire)
{
  IPtr<IGestionRapportErreur> LGestion(Creer<TGestionRapportErreurAppGraphique>(nullptr, nullptr, nullptr, FMachine.Sessions(),
                                                                                TypeClassesExceptions{}, TypeClassesExceptions{}));
  bool LBouton = false;
  // The console's main loop meets the exception.
  Differer([] { throw Exception("Le fichier des sauvegardes « archives.zip » est verrouillé."); });
  // Then, in the box's own loop: the report button, then the memo answered as a user would.
  Differer([&] {
    TVnInformationNCheckBox* LBoite = BoiteOuverte();
    // Captured by reference, this flag carries the result out of the deferred call: an ASSERT in
    // the lambda would leave only the lambda, not the test.
    LBouton = LBoite && LBoite->Bouton(VnBRappErr);
    if (!LBouton) {
      if (LBoite)
        LBoite->Close();
      return;
    }
    // Prepared before the click, because the click is what brings up the memo.
    PendantDialogueModal<TFicheMemo>([](TFicheMemo* f) {
      InjecterTexte("Pendant l'archivage <du soir>");
      f->BtnValider()->Click();
    });
    Cliquer(LBoite->Bouton(VnBRappErr));
    Differer([] { Application->Terminate(); });
  });
  Application->Run(nullptr);
  Application->Reinitialiser();
  ASSERT_TRUE(LBouton);

  ASSERT_EQ(FEnvoyes.size(), 1u);
  auto* LService = dynamic_cast<TServiceRapportErreur*>(FEnvoyes[0].get());
  ASSERT_NE(LService, nullptr);
  // The exchange must have ended before the received documents are read, or the report might not
  // be there yet.
  ASSERT_TRUE(TMachineSitesEditeur::AttendreFin(*LService));
  const std::vector<std::string> LRapports = FMachine.FService.Documents("rapports");
  ASSERT_EQ(LRapports.size(), 1u);
  const TDocumentXml LDocument = LireXmlTexte(LRapports[0]);
  ASSERT_TRUE(LDocument);
  const xmlNode* LRacine = LDocument.Racine();
  // The apostrophe, "<" and ">" each arrive as a blank. That explains the two blanks before "du",
  // one typed and one replacing "<", and the one at the end.
  EXPECT_EQ(TXMLUtils::ValeurTexte(LRacine, "Commentaire", ""), "Pendant l archivage  du soir ");
  // Accents and guillemets, by contrast, come through unchanged in the error's message.
  EXPECT_EQ(TXMLUtils::ValeurTexte(LRacine, "CauseTechnique", ""), "Le fichier des sauvegardes « archives.zip » est verrouillé.");
  EXPECT_EQ(TXMLUtils::ValeurTexte(LRacine, "ClassName", ""), "Exception");
  EXPECT_EQ(TXMLUtils::ValeurTexte(LRacine, "IdentificationClient/IdMachine", ""), NomCompletMachine());
  EXPECT_EQ(TXMLUtils::ValeurTexte(LRacine, "IdentificationClient/Os", ""), InfoOSEnChaine());
  // The equality above would also hold between two empty strings, so the value is checked
  // separately.
  EXPECT_FALSE(TXMLUtils::ValeurTexte(LRacine, "IdentificationClient/Os", "").empty());
  EXPECT_FALSE(TXMLUtils::ValeurTexte(LRacine, "DateMachine", "").empty());
}
