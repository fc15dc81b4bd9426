// The look of the server's mail-sending page: with the hosted service possible; with its own
// SMTP, the incomplete fields in the warning red; the test address asked again in red; the
// rejected addresses.
#include "AdminServeur/Messagerie/FrameConfigurationEnvoiEmailServeur.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "ServiceConfigurationSMTPEssai.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
// Everything lives as long as the child process that draws it.
HWND Page(bool AApiPossible)
{
  static IPtr<TServiceConfigurationSMTPEssai> LService(Creer<TServiceConfigurationSMTPEssai>());
  // A reference into the service, so the lines below change what the frame will get from it; they
  // must come before the frame is created.
  TypeInfosEnvoiMailServeur& i = LService->Infos;
  i.EnvoiMailParApiPossible = AApiPossible;
  // One flag sets both what is possible and what is chosen, so the hosted page is never shown with
  // the own-SMTP choice.
  i.EnvoiMailParApi = AApiPossible;
  if (AApiPossible) {
    i.NomExpediteurServeur = "Collège Jean Moulin";
    LService->Config.NomServeur = "smtp.ecole.fr";
    LService->Config.Confirmes = true;
  } else {
    // no name, an address outside the SMTP server's domain, no SMTP settings
    i.AdresseExpediteurServeurSmtp = "secretariat@autre-domaine.fr";
    LService->EmplacementArchives = "/srv/brevane/archives";
    LService->BEEVide = true;
  }
  // A fixed identity and version, so that the picture does not change with the program's own
  // version.
  IPtr<IInformationApplication> LIdentite(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune));
  auto* f = Creer<TForm>(Application);
  f->SetCaption("Envoi des e-mails");
  auto* LFrame = Creer<TFrameConfigurationEnvoiEmailServeur>(f, LIdentite, nullptr, AttenteConsoleDeTestInterface(),
                                                             IPtr<IServiceConfigurationSMTPServeur>(LService.get()),
                                                             CfgEnvoiImmediat | CfgAvecTitre | CfgAvecArchives);
  LFrame->SetParent(f);
  // The form takes its size from the frame, so a frame that grows also changes the size of the
  // picture.
  f->SetBounds(20, 20, LFrame->GetWidth() + 16, LFrame->GetHeight() + 40);
  f->Show();
  return f->Handle();
}

// Puts the dialog straight into its refused state, without a test message being sent. The address
// has no dot after the "@".
HWND AdresseRefusee()
{
  auto* LFrame = Creer<TFrameSaisieAdresseEMail>(Application);
  auto* LBoite = CreerBoiteSaisieAdresseEMail(Application, LFrame);
  LFrame->edtSaisieAdresse->SetText("secretariat@ecole");
  LFrame->MarquerRefusee();
  LBoite->SetLeft(20);
  LBoite->SetTop(20);
  LBoite->Show();
  return LBoite->Handle();
}

HWND ListeAdresses()
{
  auto* LFiche = Creer<TFicheAdressesIncorrectes>(Application);
  // Each pair is an address and the reason of its refusal. They pass through the written form that
  // the dialog parses, so the picture covers writing and reading together. The last reason has no
  // SMTP code in front.
  LFiche->Alimenter(EcrireAdressesIncorrectes({{"parent.dupont@exemple.fr", "550 5.1.1 Boîte aux lettres inconnue"},
                                               {"eleve.martin@exemple.fr", "552 Boîte pleine"},
                                               {"prof@ecole-inconnue.fr", "Domaine introuvable"}}));
  LFiche->SetLeft(20);
  LFiche->SetTop(20);
  LFiche->Show();
  return LFiche->Handle();
}
}  // namespace

// GoogleTest runs suites whose names end in DeathTest before the others, which suits captures
// drawn in a child process; a new capture suite should keep the ending.
TEST(CapturesEnvoiEmailServeurDeathTest, ServiceHeberge)
{
  // The lambda gives the macro a builder without arguments. The parentheses round the tolerance
  // are needed: the preprocessor does not respect braces, and the comma between 24 and 0.002 would
  // otherwise split it into two macro arguments.
  VN_COMPARER_CAPTURE(
    "Messagerie/EnvoiEmailServeurHeberge", []() -> HWND { return Page(true); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesEnvoiEmailServeurDeathTest, PropreSmtpIncomplet)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/EnvoiEmailServeurPropreSmtp", []() -> HWND { return Page(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesEnvoiEmailServeurDeathTest, AdresseDeTestRefusee)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/AdresseDeTestRefusee", []() -> HWND { return AdresseRefusee(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesEnvoiEmailServeurDeathTest, AdressesIncorrectes)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/AdressesIncorrectes", []() -> HWND { return ListeAdresses(); }, (TToleranceCapture{24, 0.002}));
}
