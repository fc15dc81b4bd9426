// The SMTP settings dialog given the profile service of a managed server, against the
// demonstration server in a process of its own, over TCP: the server's profiles in its menu,
// sorted, and one profile's settings taken into the frame. Run in a child process: the services
// loop that carries the connection is stopped for the rest of a process by the application-loop
// tests.
#include <gtest/gtest.h>

#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
// Shows its menu nowhere: the test picks the item.
class TFicheSansMenu : public TFicheConfigurationSmtp
{
  VN_CLASSE(TFicheSansMenu, TFicheConfigurationSmtp)
public:
  using TFicheConfigurationSmtp::TFicheConfigurationSmtp;

protected:
  void MontrerMenuProfils(int, int) override {}
};

TypeProfilMessagerie Profil(const char* ANom, const char* AServeur, uint16_t APort)
{
  TypeProfilMessagerie p;
  p.Nom = ANom;
  p.ConfigSmtp.NomServeur = AServeur;
  p.ConfigSmtp.PortTcpServeur = APort;
  p.ConfigSmtp.NomClient = "poste.lycee.fr";
  return p;
}

void Jouer()
{
  Application->Reinitialiser();
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TVerrouillageServeursEssai> LVerrouillage(Creer<TVerrouillageServeursEssai>());
  IPtr<TClientMajEssai> LClient(Creer<TClientMajEssai>());
  auto LDemo = std::make_unique<TServeurDemoLance>();
  IPtr<TServeurSignaleEssai> LServeur = CreerServeurSignaleVersDemo(*LDemo, true, LVerrouillage, LTraitements, LClient);
  ASSERT_TRUE(PomperJusqua([&] { return LServeur->EstConnecteAuServeur(); }, 20000)) << LServeur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*LServeur);

  TListeProxiesServicesInvocables* LProxies = LServeur->GetInterlocuteurServeur()->GetListeProxies();
  IPtr<IServiceProfilsMessagerie> LProfils =
    Interroger<IServiceProfilsMessagerie>(LProxies->GetServiceDeGuid(IServiceProfilsMessagerie::IID));
  ASSERT_TRUE(LProfils);
  LProfils->AjouterProfil(Profil("Rectorat", "smtp.rectorat.fr", 465));
  LProfils->AjouterProfil(Profil("Académie", "smtp.ac.fr", 587));

  TypeParametresSmtp LParametres = ParametresSmtpParDefaut;
  LParametres.ConfigSmtp.NomServeur = "smtp.lycee.fr";
  auto* LFiche = Creer<TFicheSansMenu>(Application, nullptr, nullptr, AttenteConsoleDeTestInterface(), LProfils, LParametres, false);
  EXPECT_TRUE(LFiche->pnlProfilsMessagerie->GetVisible());
  LFiche->btnRecuperationProfils->Click();
  TMenuItem* LMenu = LFiche->popupChoixProfil->Items();
  ASSERT_EQ(LMenu->Count(), 2);
  EXPECT_EQ(LMenu->Items(0)->GetCaption(), "Académie");
  EXPECT_EQ(LMenu->Items(1)->GetCaption(), "Rectorat");
  LMenu->Items(1)->Click();
  EXPECT_EQ(LFiche->Frame()->EditSmtp->GetText(), "smtp.rectorat.fr");
  EXPECT_EQ(LFiche->Frame()->EditPortSmtp->GetValue(), 465);
  LFiche->btnValider->Click();
  EXPECT_EQ(LFiche->GetModalResult(), mrOk);
  EXPECT_EQ(LFiche->ConfigSmtpValidee().NomServeur, "smtp.rectorat.fr");
  LFiche->Free();

  for (const TypeProfilMessagerie& p : LProfils->RecupererListe())
    LProfils->SupprimerProfil(p.Identifiant);
  LServeur = nullptr;
  LTraitements->Vider();
  LDemo.reset();
}

TEST(ConfigurationSmtpEtServeurDemoDeathTest, ProfilsDuServeurDansLeMenu)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { Jouer(); });
}
}  // namespace
