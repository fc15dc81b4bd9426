// The look of the mail-sending page of a managed server in a real window: the hosted service of
// a connected server, its sender's name and the title panel of the page.
#include "AdminServeur/Fenetre/FrameASConfigurationEnvoiEmailServeur.h"
#include "tests/AdminServeur/Messagerie/ServiceConfigurationSMTPEssai.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
// The child process ends with the drawing: what the page uses is left to it.
HWND PageDansFiche()
{
  auto* LService = Creer<TServiceConfigurationSMTPEssai>();
  LService->_AddRef();
  TypeInfosEnvoiMailServeur& i = LService->Infos;
  i.EnvoiMailParApiPossible = true;
  i.EnvoiMailParApi = true;
  i.NomExpediteurServeur = "Lycée Pasteur";
  LService->Config.NomServeur = "smtp.lycee-pasteur.fr";
  LService->Config.Confirmes = true;
  auto* LServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(Creer<TTraitementsDifferesEssai>()),
                                        ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
  LServeur->_AddRef();
  LServeur->FConnecte = true;
  LServeur->FServices[IServiceConfigurationSMTPServeur::IID] = IPtr<IInterface>(static_cast<IServiceConfigurationSMTPServeur*>(LService));

  auto* f = Creer<TForm>(Application);
  f->SetCaption("Paramètres d'envoi des e-mails");
  auto* LPage = Creer<TFrameASConfigurationEnvoiEmailServeur>(f, nullptr, AttenteConsoleDeTestInterface(), LServeur, true);
  LPage->SetParent(f);
  f->SetBounds(20, 20, LPage->GetWidth() + 16, LPage->GetHeight() + 40);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesConfigurationEnvoiEmailASDeathTest, ServiceHebergeDUnServeurConnecte)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ConfigurationEnvoiEmailAS", []() -> HWND { return PageDansFiche(); }, (TToleranceCapture{24, 0.002}));
}
