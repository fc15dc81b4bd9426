// The server's mail-sending page over a double of the server's service: what it shows by the
// server's state, when the test send is allowed, which remote call each change makes in either
// mode, the SMTP overwrite question, the test address, the test send's outcomes and its wait,
// the rejected addresses, the reload while typing and the previous accounts.
#include "AdminServeur/Messagerie/FrameConfigurationEnvoiEmailServeur.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/Resultat.h"
#include "ServiceConfigurationSMTPEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/HorlogeEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/CommunProduits/Serialisation/ProgressionMuette.h"

namespace
{
// The wait of the test send: it looks at the condition, the test clock moving 10 s each time.
class TAttenteHorloge : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteHorloge, TObjetInterfacable, IAttente, IReveilThread)
public:
  // Keeps only a reference to the clock, which must outlive this object. The fixture declares its
  // clock before this wait for that reason, so the clock is built first and destroyed last.
  explicit TAttenteHorloge(THorlogeEssai& AHorloge) : FHorloge(AHorloge) {}
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t) override
  {
    // Counted before the first look at the condition, so a wait whose answer has already arrived
    // still counts as one. The outcome test relies on this to tell a wait that ended at once from
    // no wait at all.
    ++Attentes;
    // The condition is looked at before the clock moves, so an answer already received costs no
    // test time. Nothing sleeps: only the clock or an answer already given ends the loop, and a
    // condition that depends on neither would spin forever.
    while (!ACondition->EstFinie(false, true))
      FHorloge.Avancer(10000);
  }
  bool AttenteEnCours() override { return false; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
  void Reveiller(TObject*) override {}
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
  int Attentes = 0;

private:
  THorlogeEssai& FHorloge;
};

// The page under test with its outside contacts replaced: keyboard state, focus, dialogs, progress
// and opening of the trace. Each override either answers from a public field that the test sets
// beforehand, or records what the page asked for.
class TFrameEssai : public TFrameConfigurationEnvoiEmailServeur
{
  VN_CLASSE(TFrameEssai, TFrameConfigurationEnvoiEmailServeur)
public:
  using TFrameConfigurationEnvoiEmailServeur::TFrameConfigurationEnvoiEmailServeur;
  bool CtrlShift = false;
  // Read through RecuperationComptesPrecedentsBloquee. It can only be changed once the page is
  // built, so set it before the Recharger whose effect is to be checked.
  bool Bloquee = true;
  TWinControl* Actif = nullptr;
  // The addresses typed one dialog after the other; past the last, Cancel.
  std::vector<std::string> Adresses;
  // One colour for each time the address dialog is shown. Its size is therefore also the number of
  // dialogs so far, which picks the next address to type.
  std::vector<TColor> CouleursVues;
  // Has to be set before the SMTP dialog is opened, since calling an empty std::function throws.
  std::function<int(TFicheConfigurationSmtp&)> ReponseSmtp;
  size_t NombreAdressesIncorrectes = 0;
  int ListesMontrees = 0;
  std::vector<std::string> TracesOuvertes;
  // The test and the page share this one object, so a test can still read whether the progress is
  // visible after the click has returned.
  IPtr<TProgressionMuette> Progression{Creer<TProgressionMuette>()};

  bool RecuperationComptesPrecedentsBloquee() override { return Bloquee; }

protected:
  bool CtrlEtShiftSeuls() const override { return CtrlShift; }
  TWinControl* ControleActif() const override { return Actif; }
  int MontrerConfigurationSmtp(TFicheConfigurationSmtp& AFiche) override { return ReponseSmtp(AFiche); }
  int MontrerSaisieAdresse(TVnBoiteDeDialogueGenerale& ABoite, TFrameSaisieAdresseEMail& AFrame) override
  {
    EXPECT_EQ(ABoite.GetCaption(), "Tester l'envoi d'e-mails");
    EXPECT_EQ(AFrame.lblSaisieAdresse->GetCaption(), "Veuillez saisir une adresse e-mail pour pouvoir tester l'envoi.");
    // Recorded before any answer, so the cancelled showing is counted too. With two addresses, the
    // first two showings type items 0 and 1, and the third finds a size of 3 against 2 and
    // cancels.
    CouleursVues.push_back(AFrame.edtSaisieAdresse->GetFont().GetColor());
    if (CouleursVues.size() > Adresses.size())
      return mrCancel;
    AFrame.edtSaisieAdresse->SetText(Adresses[CouleursVues.size() - 1]);
    return mrOk;
  }
  void MontrerAdressesIncorrectes(TFicheAdressesIncorrectes& AFiche) override
  {
    ++ListesMontrees;
    // The count is copied here because the test checks it after the click, without holding the
    // dialog itself.
    NombreAdressesIncorrectes = AFiche.InfoAffichage().Nombre();
    // The list holds one row more than there are addresses: 41 rows for 40 addresses.
    EXPECT_EQ(AFiche.lstAdressesIncorrectes->RowCount(), static_cast<int>(NombreAdressesIncorrectes) + 1);
  }
  IPtr<IProgression> CreerProgression() override { return IPtr<IProgression>(Progression.get()); }
  void OuvrirFichierTrace(const std::string& ANom) override { TracesOuvertes.push_back(ANom); }
};

IPtr<IInformationApplication> Identite()
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune));
}

// An empty server name gives the incomplete settings that the button test needs. The port is not
// set here, yet the page's summary is expected to read smtp.ecole.fr:587.
TypeConfigSmtp SmtpComplet(const char* AServeur = "smtp.ecole.fr")
{
  TypeConfigSmtp c;
  c.NomServeur = AServeur;
  c.NomClient = "serveur.ecole.fr";
  c.Confirmes = true;
  return c;
}

// Common ground of the page's tests: a clock and its wait, the recorded messages, and a service
// double whose fields stand for the server's state. A test changes that state, builds or reloads
// the page, then reads the controls and the calls logged in Appels.
class EnvoiEmailServeur : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    // The base comes first because it prepares the main form, FFiche, on which the pages are
    // built.
    FichePrincipaleEssai::SetUp();
    FMessages = IPtr<TMessagesSimplesEssai>(Creer<TMessagesSimplesEssai>());
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
    FService = IPtr<TServiceConfigurationSMTPEssai>(Creer<TServiceConfigurationSMTPEssai>());
    FService->Config = SmtpComplet();
    // The defaults form a configuration with nothing to report: a name, an address and a domain
    // that agrees with that address. Each test then spoils only what it is about.
    FService->Infos.NomExpediteurServeur = "Collège Jean Moulin";
    FService->Infos.AdresseExpediteurServeurSmtp = "secretariat@ecole.fr";
    FService->Infos.DomaineServeurSmtp = "ecole.fr";
  }
  void TearDown() override
  {
    // The registration of the message double is dropped before the base tears down, in the reverse
    // order of SetUp.
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  // Builds a page and loads it from FService, so the server's state has to be set before this
  // call; a later change shows only after another Recharger. The tests that loop free each page
  // before building the next.
  TFrameEssai* Frame(uint8_t AFlags, bool ABloquee = true)
  {
    auto* f = Creer<TFrameEssai>(FFiche, Identite(), nullptr, IPtr<IAttente>(FAttente.get()),
                                 IPtr<IServiceConfigurationSMTPServeur>(FService.get()), AFlags);
    // Set between construction and the first reload: the constructor cannot see it, and the reload
    // has to.
    f->Bloquee = ABloquee;
    f->SetParent(FFiche);
    f->Recharger();
    return f;
  }

  THorlogeEssai FHorloge;
  IPtr<TAttenteHorloge> FAttente{Creer<TAttenteHorloge>(FHorloge)};
  IPtr<TMessagesSimplesEssai> FMessages;
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
  IPtr<TServiceConfigurationSMTPEssai> FService;
};

TEST_F(EnvoiEmailServeur, AffichageSelonLeServiceHeberge)
{
  const struct
  {
    // Says whether the server offers the hosted service. When it does, the archive groups stay
    // hidden even though the first case asks for them with CfgAvecArchives; without it they follow
    // the flag, as the last two cases show.
    bool ApiPossible;
    uint8_t Flags;
    bool Radios, Archives;
  } LCas[] = {
    {true, CfgAvecArchives, true, false},
    {false, CfgAvecArchives, false, true},
    {false, 0, false, false},
  };
  for (const auto& c : LCas) {
    FService->Infos.EnvoiMailParApiPossible = c.ApiPossible;
    TFrameEssai* f = Frame(c.Flags | CfgAvecTitre);
    EXPECT_EQ(f->RBServiceVarneth->GetVisible(), c.Radios) << c.ApiPossible;
    EXPECT_EQ(f->RBPropreSMTP->GetVisible(), c.Radios);
    EXPECT_EQ(f->btnAdressesIncorrectes->GetVisible(), c.Radios);
    EXPECT_EQ(f->PanelPropreSMTP->GetVisible(), !c.ApiPossible);
    // The flags are converted to int because a uint8_t would be streamed as a character in the
    // failure text.
    EXPECT_EQ(f->grpArchivage->GetVisible(), c.Archives) << c.ApiPossible << int(c.Flags);
    EXPECT_EQ(f->grpPrecedent->GetVisible(), c.Archives);
    EXPECT_TRUE(f->VnPanelTitre1->GetVisible());
    EXPECT_EQ(f->grpConfigSMTP->GetCaption(), "Déléguer l'envoi de tous les e-mails au serveur " + LibelleProduit(PVN_BREVANE));
    EXPECT_EQ(f->EditNomExpediteur->GetText(), "Collège Jean Moulin");
    EXPECT_EQ(f->LBResumeServeurSMTP->GetCaption(), "smtp.ecole.fr:587");
    f->Free();
  }
  TFrameEssai* LSansTitre = Frame(0);
  EXPECT_FALSE(LSansTitre->VnPanelTitre1->GetVisible());
  LSansTitre->Free();
  // the hosted service withdrawn by the server: the archives come back at the next reload
  FService->Infos.EnvoiMailParApiPossible = true;
  TFrameEssai* f = Frame(CfgAvecArchives);
  EXPECT_FALSE(f->grpArchivage->GetVisible());
  FService->Infos.EnvoiMailParApiPossible = false;
  // Same page and same flags: only the server's state has changed, so visibility has to be worked
  // out again at each reload and not just once at construction.
  f->Recharger();
  EXPECT_TRUE(f->grpArchivage->GetVisible());
  EXPECT_TRUE(f->grpPrecedent->GetVisible());
}

TEST_F(EnvoiEmailServeur, BoutonDeTestSelonLesChamps)
{
  const struct
  {
    bool Delegue, Api;
    const char *Nom, *Adresse;
    bool SmtpComplet;
    // The expected state of the button. Delegation and a name that is not blank are needed in
    // either mode; the address and the SMTP server count only when the hosted service is not used.
    // The two hosted cases with delegation show both sides: no address and no server still passes,
    // a name of one space does not.
    bool Actif;
  } LCas[] = {
    {false, false, "Collège", "a@ecole.fr", true, false},
    {false, true, "Collège", "a@ecole.fr", true, false},
    {true, false, "Collège", "a@ecole.fr", true, true},
    {true, false, "", "a@ecole.fr", true, false},
    {true, false, "Collège", "", true, false},
    {true, false, "Collège", "a@ecole.fr", false, false},
    // the hosted service needs neither the address nor the SMTP settings, the name still
    {true, true, "Collège", "", false, true},
    {true, true, " ", "a@ecole.fr", true, false},
  };
  for (const auto& c : LCas) {
    FService->EnvoiServeurPossible = c.Delegue;
    FService->Infos.EnvoiMailParApiPossible = true;
    FService->Infos.EnvoiMailParApi = c.Api;
    FService->Infos.NomExpediteurServeur = c.Nom;
    FService->Infos.AdresseExpediteurServeurSmtp = c.Adresse;
    FService->Config = SmtpComplet(c.SmtpComplet ? "smtp.ecole.fr" : "");
    TFrameEssai* f = Frame(CfgEnvoiImmediat);
    EXPECT_EQ(f->btnTesterEnvoi->GetEnabled(), c.Actif) << c.Delegue << c.Api << c.Nom << "|" << c.Adresse << c.SmtpComplet;
    // The label explains a disabled button only where sending is delegated. In the first two cases
    // the button is disabled and the label stays hidden, since delegation itself is off.
    EXPECT_EQ(f->lblParametresIncomplets->GetVisible(), c.Delegue && !c.Actif);
    // The name is coloured by its content alone, whatever the delegation or the mode. An empty
    // name and one made of spaces both give npos, so both take the warning colour.
    EXPECT_EQ(f->LBNomExpediteur->GetFont().GetColor(),
              std::string(c.Nom).find_first_not_of(' ') == std::string::npos ? CouleurAvertissementEnvoiEmail : clWindowText);
    // This label follows the SMTP server alone, so in the hosted case without a server it is shown
    // while the test button is enabled.
    EXPECT_EQ(f->lblParamIncomplet->GetVisible(), !c.SmtpComplet);
    f->Free();
  }
}

TEST_F(EnvoiEmailServeur, AdresseHorsDomaineSignalee)
{
  FService->Infos.EnvoiMailParApiPossible = false;
  // The domain set up by the fixture is ecole.fr, so an address at autre.fr is outside it and must
  // bring the warning colour on both label and field, with advice in the hint.
  FService->Infos.AdresseExpediteurServeurSmtp = "secretariat@autre.fr";
  TFrameEssai* f = Frame(CfgEnvoiImmediat);
  EXPECT_EQ(f->LBAdresseExpediteurSMTP->GetFont().GetColor(), CouleurAvertissementEnvoiEmail);
  EXPECT_EQ(f->EditAdresseExpediteurSMTP->GetFont().GetColor(), CouleurAvertissementEnvoiEmail);
  EXPECT_NE(f->EditAdresseExpediteurSMTP->GetHint().find("fortement conseillé"), std::string::npos);
  // an allowed domain, or the protection off, clears the warning
  f->EditDomainesAutorises->SetText("autre.fr");
  // The handler is called by hand because setting the text does not leave the field, and it is on
  // leaving that the page takes the new value.
  f->EditDomainesAutorisesExit(nullptr);
  EXPECT_EQ(f->LBAdresseExpediteurSMTP->GetFont().GetColor(), clWindowText);
  EXPECT_EQ(f->EditAdresseExpediteurSMTP->GetHint(), "");
  // The allowed domain is taken away again so that the next check depends on the check box alone.
  f->EditDomainesAutorises->SetText("");
  f->EditDomainesAutorisesExit(nullptr);
  f->CBDesactivationProtectionDomaine->SetChecked(true);
  EXPECT_EQ(f->EditAdresseExpediteurSMTP->GetFont().GetColor(), clWindowText);
}

TEST_F(EnvoiEmailServeur, AppelsImmediatsOuDifferes)
{
  const struct
  {
    const char* Nom;
    std::function<void(TFrameEssai*)> Geste;
    // The calls expected in immediate mode. The same gesture must log nothing in deferred mode.
    // The typed name and address carry outer spaces which must be gone from the call: "  Lycée "
    // is sent as "Lycée".
    std::vector<std::string> Appels;
  } LCas[] = {
    {"notifications", [](TFrameEssai* f) { f->CBActivationNotificationEmail->SetChecked(true); }, {"SetActivationEnvoiNotifications(1)"}},
    {"mode", [](TFrameEssai* f) { f->RBPropreSMTP->Click(); }, {"SetEnvoiServeurParApi(0)"}},
    {"nom",
     [](TFrameEssai* f) {
       f->EditNomExpediteur->SetText("  Lycée ");
       f->EditNomExpediteurExit(nullptr);
     },
     {"SetNomExpediteurEnvoiMailServeur(Lycée)"}},
    {"adresse",
     [](TFrameEssai* f) {
       f->EditAdresseExpediteurSMTP->SetText("x@ecole.fr ");
       f->EditAdresseExpediteurSMTPExit(nullptr);
     },
     {"SetAdresseExpediteurSmtpEnvoiMailServeur(x@ecole.fr)"}},
    {"domaines",
     [](TFrameEssai* f) {
       f->EditDomainesAutorises->SetText("a.fr;b.fr");
       f->EditDomainesAutorisesExit(nullptr);
     },
     {"SetListeDomainesAutorises(a.fr;b.fr)"}},
    {"protection",
     [](TFrameEssai* f) { f->CBDesactivationProtectionDomaine->SetChecked(true); },
     {"SetDesactivationProtectionDomainesNonAutorises(1)"}},
    {"délégation", [](TFrameEssai* f) { f->grpConfigSMTP->SetCBChecked(false); }, {"SetEnvoiServeurPossible(0)"}},
  };
  // The page has to start in hosted mode, otherwise clicking the button for one's own SMTP server
  // would change nothing and the "mode" case would have no call to show.
  FService->Infos.EnvoiMailParApiPossible = true;
  FService->Infos.EnvoiMailParApi = true;
  for (const auto& c : LCas)
    for (bool LImmediat : {true, false}) {
      // Cleared before the page is built, not after. Loading fills the same controls that the
      // gestures change, so a setter sent back to the server during loading would appear in the
      // list and fail the comparison.
      FService->Appels.clear();
      TFrameEssai* f = Frame(LImmediat ? CfgEnvoiImmediat : 0);
      c.Geste(f);
      EXPECT_EQ(FService->Appels, LImmediat ? c.Appels : std::vector<std::string>{}) << c.Nom << LImmediat;
      f->Free();
    }

  // deferred: the test applies everything first, in order, once confirmed
  FService->Infos.EnvoiMailParApiPossible = false;
  FService->Infos.EnvoiMailParApi = false;
  FService->RepondreTest = [](const IPtr<ICallbackEMail>& ACallback) { ACallback->SurFinEnvoi(IPtr<IResultat>(Creer<TResultat>()), ""); };
  // On No, nothing is sent and the address is not even asked for. On Yes, all nine settings go
  // out, not just the changed name, and Tester comes last so that the test runs once the server
  // has received them.
  for (int32_t LReponse : {static_cast<int32_t>(mrNo), static_cast<int32_t>(mrYes)}) {
    FService->Appels.clear();
    FMessages->Textes.clear();
    FMessages->Reponse = LReponse;
    TFrameEssai* f = Frame(CfgAvecArchives);
    f->Adresses = {"test@ecole.fr"};
    f->EditNomExpediteur->SetText("Lycée");
    f->EditNomExpediteurExit(nullptr);
    f->btnTesterEnvoi->Click();
    // Stops the test before the first text is read if no question was asked. Only that first text
    // is examined, because a confirmed run goes on to report its result.
    ASSERT_FALSE(FMessages->Textes.empty());
    EXPECT_NE(FMessages->Textes[0].find("Vous avez modifié la configuration."), std::string::npos);
    if (LReponse == mrNo) {
      EXPECT_TRUE(FService->Appels.empty());
      EXPECT_TRUE(f->CouleursVues.empty());
    } else
      EXPECT_EQ(
        FService->Appels,
        (std::vector<std::string>{"SetEnvoiServeurPossible(1)", "SetNomExpediteurEnvoiMailServeur(Lycée)", "SetEnvoiServeurParApi(0)",
                                  "SetAdresseExpediteurSmtpEnvoiMailServeur(secretariat@ecole.fr)", "SetListeDomainesAutorises()",
                                  "SetDesactivationProtectionDomainesNonAutorises(0)", "SetActivationEnvoiNotifications(0)",
                                  "SetEmplacementArchivesBEE()", "SetEmplacementMonofichierPrecedent()", "Tester(test@ecole.fr)"}));
    f->Free();
  }
}

TEST_F(EnvoiEmailServeur, ConfigurationSmtpModifieeParUnAutre)
{
  const struct
  {
    // When true, the server's settings change while the dialog is open, so what the page last read
    // no longer matches. That difference alone triggers the question: the first case saves without
    // one.
    bool AutreChangement;
    int32_t Reponse;
    bool Envoyee;
    // The settings the page holds at the end. Answering No leaves it with the other user's server,
    // smtp.autre.fr, neither the old one nor the one just typed.
    const char* ServeurFinal;
  } LCas[] = {
    {false, mrYes, true, "smtp.nouveau.fr"},
    {true, mrNo, false, "smtp.autre.fr"},
    {true, mrYes, true, "smtp.nouveau.fr"},
  };
  for (const auto& c : LCas) {
    FService->Config = SmtpComplet();
    FService->Appels.clear();
    FMessages->Textes.clear();
    FMessages->Reponse = c.Reponse;
    // No immediate flag here, and the settings are still expected to reach the server as soon as
    // the dialog is accepted. The SMTP configuration is thus not held back like the page's other
    // changes.
    TFrameEssai* f = Frame(0);
    f->ReponseSmtp = [&](TFicheConfigurationSmtp& AFiche) {
      // what it was opened with: the server's settings as last read, the sender by name only
      EXPECT_EQ(AFiche.Frame()->EditSmtp->GetText(), "smtp.ecole.fr");
      EXPECT_EQ(AFiche.Frame()->ParametresSmtp().GetInfoExpediteur().NomEtAdresse.Nom, "Collège Jean Moulin");
      AFiche.Frame()->EditSmtp->SetText("smtp.nouveau.fr");
      if (c.AutreChangement)
        FService->Config = SmtpComplet("smtp.autre.fr");
      return static_cast<int>(mrOk);
    };
    f->BTParametresSMTPClick(nullptr);
    // Exactly one question when the settings changed meanwhile, and none otherwise, so an ordinary
    // save is not interrupted.
    EXPECT_EQ(FMessages->Textes.size(), c.AutreChangement ? 1u : 0u);
    if (c.AutreChangement) {
      EXPECT_NE(FMessages->Textes[0].find("La configuration SMTP a été modifiée par un autre utilisateur."), std::string::npos);
    }
    EXPECT_EQ(FService->Appels, c.Envoyee ? std::vector<std::string>{"SetConfiguration(smtp.nouveau.fr)"} : std::vector<std::string>{});
    EXPECT_EQ(f->ConfigSmtpLue().NomServeur, c.ServeurFinal);
    f->Free();
  }
  // cancelled: nothing read nor sent
  TFrameEssai* f = Frame(0);
  // Taken after the page has loaded, so the comparison sees only the reads made by the cancelled
  // dialog.
  const int LLectures = FService->Lectures;
  f->ReponseSmtp = [](TFicheConfigurationSmtp&) { return static_cast<int>(mrCancel); };
  f->BTParametresSMTPClick(nullptr);
  EXPECT_EQ(FService->Lectures, LLectures);
}

TEST_F(EnvoiEmailServeur, AdresseDeTestRedemandeeEnRouge)
{
  TFrameEssai* f = Frame(CfgEnvoiImmediat);
  // Neither text is a valid address, so the dialog comes back after each one. The third showing is
  // past the end of the list and cancels, hence three colours: the normal one, then the warning
  // twice.
  f->Adresses = {"pas une adresse", "encore@"};
  f->btnTesterEnvoi->Click();
  EXPECT_EQ(f->CouleursVues.size(), 3u);
  EXPECT_NE(f->CouleursVues[0], CouleurAvertissementEnvoiEmail);
  EXPECT_EQ(f->CouleursVues[1], CouleurAvertissementEnvoiEmail);
  EXPECT_EQ(f->CouleursVues[2], CouleurAvertissementEnvoiEmail);
  // Giving up on the address is not a failed test: the service is not called and no message is
  // shown.
  EXPECT_TRUE(FService->Appels.empty());
  EXPECT_TRUE(FMessages->Textes.empty());
}

TEST_F(EnvoiEmailServeur, IssuesDuTestDEnvoi)
{
  const struct
  {
    const char* Cas;
    std::string Erreur;
    // A null function stands for a server that does not answer. It goes with an empty error for
    // the silent case, and with a filled one when Tester itself throws.
    std::function<void(const IPtr<ICallbackEMail>&)> Reponse;
    const char* Titre;
    const char* Texte;
    // Zero only where Tester throws: there is nothing to wait for then. An answer given straight
    // away still passes through the wait once.
    int Attentes;
  } LCas[] = {
    {"réussite", "", [](const IPtr<ICallbackEMail>& c) { c->SurFinEnvoi(IPtr<IResultat>(Creer<TResultat>()), "EHLO serveur"); },
     "La connexion avec le serveur SMTP a pu être établie à partir de ce poste.", "3|", 1},
    {"refus du serveur", "",
     [](const IPtr<ICallbackEMail>& c) {
       // The message of the error result must reach the user as it is, after the bar in the
       // expected text.
       c->SurFinEnvoi(IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>("535 authentification refusée"))), "");
     },
     "La connexion avec le serveur SMTP a échoué", "0|535 authentification refusée", 1},
    {"aucune réponse en 180 s", "", nullptr, "La connexion avec le serveur SMTP a échoué", "0|", 1},
    {"Tester lève", "Serveur injoignable", nullptr, "La connexion avec le serveur SMTP a échoué", "0|Serveur injoignable", 0},
  };
  for (const auto& c : LCas) {
    FMessages->Textes.clear();
    FMessages->Titres.clear();
    // Assigned in every case, empty or not, so that an error or an answer set for one case does
    // not last into the next.
    FService->ErreurTester = c.Erreur;
    FService->RepondreTest = c.Reponse;
    FAttente->Attentes = 0;
    TFrameEssai* f = Frame(CfgEnvoiImmediat);
    f->Adresses = {"test@ecole.fr"};
    const int64_t LDebut = FHorloge.Maintenant();
    f->btnTesterEnvoi->Click();
    // One message for each outcome, never two. It also protects the reads of the first title and
    // text below.
    ASSERT_EQ(FMessages->Titres.size(), 1u) << c.Cas;
    EXPECT_EQ(FMessages->Titres[0], c.Titre) << c.Cas;
    EXPECT_EQ(FMessages->Textes[0], c.Texte) << c.Cas;
    EXPECT_EQ(FAttente->Attentes, c.Attentes) << c.Cas;
    // The progress has to be hidden on every way out, including after a timeout and after an
    // exception from Tester.
    EXPECT_FALSE(f->Progression->Visible);
    if (!c.Reponse && c.Erreur.empty()) {
      // The wait must give up only once the limit is passed, not when it is reached. As the clock
      // moves by 10 s, a limit of 180 s is first exceeded at 190 s.
      EXPECT_GT(FHorloge.Maintenant() - LDebut, DelaiMaxTestSMTPMs) << c.Cas;
    }
    f->Free();
  }
}

TEST_F(EnvoiEmailServeur, ReponseTardiveIgnoree)
{
  IPtr<TConditionFinDAttenteTestSMTP> LCondition(Creer<TConditionFinDAttenteTestSMTP>(IPtr<IAttente>(FAttente.get())));
  EXPECT_FALSE(LCondition->EstFinie(false, false));
  // One millisecond past the limit, so that Attendre ends at its first look with no answer
  // received.
  FHorloge.Avancer(DelaiMaxTestSMTPMs + 1);
  LCondition->Attendre();
  // The answer is a success and carries a trace, yet neither may replace the outcome already fixed
  // by the timeout: an error with an empty message and no trace.
  LCondition->SurFinEnvoi(IPtr<IResultat>(Creer<TResultat>()), "tard");
  ASSERT_TRUE(LCondition->GetResultat());
  EXPECT_TRUE(LCondition->GetResultat()->EstErreur());
  EXPECT_EQ(LCondition->GetResultat()->GetMessage(), "");
  EXPECT_EQ(LCondition->GetTrace(), "");
}

TEST_F(EnvoiEmailServeur, TracePriveeAvecCtrlShift)
{
  const std::string LChemin = CheminTraceTestConfigurationEmailServeur();
  // A file left by an earlier run could keep its old permissions and text, and the checks below
  // would then judge that file and not the new one.
  std::filesystem::remove(LChemin);
  FService->RepondreTest = [](const IPtr<ICallbackEMail>& c) { c->SurFinEnvoi(IPtr<IResultat>(Creer<TResultat>()), "250 ok du serveur"); };
  TFrameEssai* f = Frame(CfgEnvoiImmediat);
  f->CtrlShift = true;
  f->Adresses = {"test@ecole.fr"};
  f->btnTesterEnvoi->Click();
  // The trace is opened once, and from the same path that the page wrote.
  EXPECT_EQ(f->TracesOuvertes, std::vector<std::string>{LChemin});
  struct stat LInfo
  {};
  ASSERT_EQ(::stat(LChemin.c_str(), &LInfo), 0);
  // The mask drops the file type bits and keeps the permissions. 0600 lets only the owner read and
  // write the trace, which holds the exchange with the mail server.
  EXPECT_EQ(LInfo.st_mode & 0777, 0600u);
  std::ifstream LFichier(LChemin);
  // The extra parentheses around the first iterator keep this line from being parsed as a function
  // declaration.
  const std::string LTexte((std::istreambuf_iterator<char>(LFichier)), std::istreambuf_iterator<char>());
  EXPECT_NE(LTexte.find("250 ok du serveur"), std::string::npos) << LTexte;
  std::filesystem::remove(LChemin);
}

TEST_F(EnvoiEmailServeur, AdressesIncorrectes)
{
  FService->Infos.EnvoiMailParApiPossible = true;
  FService->Infos.EnvoiMailParApi = true;
  TFrameEssai* f = Frame(CfgEnvoiImmediat);
  EXPECT_TRUE(f->btnAdressesIncorrectes->GetEnabled());
  f->btnAdressesIncorrectes->Click();
  // With nothing rejected, the button answers with a message and does not open an empty list.
  EXPECT_EQ(FMessages->Textes, std::vector<std::string>{"3|Félicitations, vous n'avez envoyé aucun e-mail vers des adresses incorrectes."});
  EXPECT_EQ(f->ListesMontrees, 0);

  std::vector<TypeAdresseIncorrecte> LAdresses;
  for (int i = 0; i < 40; ++i)
    LAdresses.push_back({"eleve" + std::to_string(i) + "@exemple.fr", "550 boîte inconnue"});
  // The service hands the list over as bytes, written here by the function that matches what the
  // dialog reads.
  FService->AdressesIncorrectes = EcrireAdressesIncorrectes(LAdresses);
  f->btnAdressesIncorrectes->Click();
  EXPECT_EQ(f->ListesMontrees, 1);
  EXPECT_EQ(f->NombreAdressesIncorrectes, 40u);
  EXPECT_FALSE(f->Progression->Visible);
}

TEST_F(EnvoiEmailServeur, RechargementPendantLaSaisie)
{
  TFrameEssai* f = Frame(CfgEnvoiImmediat);
  // Counted after the first load. The reload asked for while a field is being typed in must not
  // even query the server, so the number has to stay the same.
  const int LLectures = FService->Lectures;
  FService->Infos.NomExpediteurServeur = "Changé ailleurs";
  f->Actif = f->EditNomExpediteur;
  f->Recharger();
  EXPECT_EQ(FService->Lectures, LLectures);
  EXPECT_EQ(f->EditNomExpediteur->GetText(), "Collège Jean Moulin");
  // With the focus on a button nothing typed can be lost, so the same call now reads the server
  // and replaces the name.
  f->Actif = f->btnTesterEnvoi;
  f->Recharger();
  EXPECT_EQ(f->EditNomExpediteur->GetText(), "Changé ailleurs");
}

TEST_F(EnvoiEmailServeur, ComptesPrecedents)
{
  const struct
  {
    // The panel is shown when the base is empty or when it is always asked for; Bloquee has no
    // part in that and decides only whether the browse button is enabled. The first case is
    // therefore visible with its button disabled.
    bool Vide, Toujours, Bloquee;
    bool Visible, Actif;
  } LCas[] = {{true, false, true, true, false}, {false, false, false, false, true}, {false, true, false, true, true}};
  for (const auto& c : LCas) {
    FService->BEEVide = c.Vide;
    // Built by hand and not through Frame, because the "always show" setting has to be in place
    // before the first reload.
    auto* f = Creer<TFrameEssai>(FFiche, Identite(), nullptr, IPtr<IAttente>(FAttente.get()),
                                 IPtr<IServiceConfigurationSMTPServeur>(FService.get()), CfgAvecArchives);
    f->Bloquee = c.Bloquee;
    f->SetToujoursAfficherComptesPrecedents(c.Toujours);
    f->SetParent(FFiche);
    f->Recharger();
    EXPECT_EQ(f->PanelComptesPrecedents->GetVisible(), c.Visible) << c.Vide << c.Toujours;
    EXPECT_EQ(f->btnParcourirComptesPrecedents->GetEnabled(), c.Actif);
    f->Free();
  }
}

// The server's choosers: each answers what the test gives (empty: cancelled), keeping what it was asked.
class TChoixEssai : public TObjetInterfacable, public IGUIChoixRepertoire, public IGUIChoixFichier
{
  VN_CLASSE(TChoixEssai, TObjetInterfacable, IGUIChoixRepertoire, IGUIChoixFichier)
public:
  bool ChoisirRepertoire(std::string& ARepertoire, bool, const std::string& ATitre, const std::string&) override
  {
    Titres.push_back(ATitre);
    // The answer is written even when it is empty, so the return value is what tells a choice from
    // a cancellation.
    ARepertoire = Reponse;
    return !Reponse.empty();
  }
  bool ChoisirFichier(std::string& ANomFichier, bool, const std::string& ATitre, const std::string&, const std::string& ARepertoireInitial,
                      const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres, bool) override
  {
    Titres.push_back(ATitre);
    Initiaux.push_back(ARepertoireInitial);
    // Joins the title and extension of the first filter with the default extension, so that one
    // comparison covers all three: "BEE .bee bee".
    Filtres.push_back(AFiltres.Get(0).Titre + " " + AFiltres.Get(0).Extension + " " + AExtensionDefaut);
    ANomFichier = Reponse;
    return !Reponse.empty();
  }
  bool TesterAcces(const std::string&, bool) override { return true; }
  bool LireContenu(const std::string&, std::vector<uint8_t>&) override { return false; }
  bool ChoisirFichierPourEnregistrer(std::string&, bool, const std::string&, const std::string&, const std::string&, const std::string&,
                                     const TypeDefinitionsFiltre&) override
  {
    return false;
  }
  bool EcrireContenu(const std::string&, const std::vector<uint8_t>&) override { return false; }
  void OuvrirExplorateur(const std::string&) override {}
  std::string Reponse;
  // Titles from both choosers go into the same list in call order, while the initial folders and
  // filters come from the file chooser alone.
  std::vector<std::string> Titres, Initiaux, Filtres;
};

TEST_F(EnvoiEmailServeur, DossiersEtComptesPrecedents)
{
  IPtr<TChoixEssai> LChoix(Creer<TChoixEssai>());
  for (bool LImmediat : {true, false}) {
    FService->Appels.clear();
    // Set before the page is built because it is read on loading. It has to come back later as the
    // folder in which the file chooser opens.
    FService->EmplacementPrecedent = "/srv/avant";
    TFrameEssai* f = Frame(CfgAvecArchives | (LImmediat ? CfgEnvoiImmediat : 0), false);
    f->DefinirChoixRepertoire(IPtr<IGUIChoixRepertoire>(LChoix.get()));
    f->DefinirChoixFichier(IPtr<IGUIChoixFichier>(LChoix.get()));
    // Cancelled first: the field stays empty and no call is logged, which the exact list of two
    // calls further down confirms.
    LChoix->Reponse = "";
    f->btnParcourir->Click();
    EXPECT_EQ(f->EditEmplacement->GetText(), "");
    LChoix->Reponse = "/srv/archives";
    f->btnParcourir->Click();
    EXPECT_EQ(f->EditEmplacement->GetText(), "/srv/archives");
    // the folder of the chosen file
    LChoix->Reponse = "/srv/2025/Mails.bee";
    f->btnParcourirMonoPrec->Click();
    EXPECT_EQ(f->EditEmplacementMonoPrec->GetText(), "/srv/2025");
    EXPECT_EQ(LChoix->Initiaux.back(), "/srv/avant");
    EXPECT_EQ(LChoix->Filtres.back(), "BEE .bee bee");
    EXPECT_EQ(FService->Appels,
              LImmediat
                ? (std::vector<std::string>{"SetEmplacementArchivesBEE(/srv/archives)", "SetEmplacementMonofichierPrecedent(/srv/2025)"})
                : std::vector<std::string>{});
    f->Free();
  }
  // Checked before the accounts part adds titles of its own. The first title comes from the folder
  // chooser, the last from the file chooser.
  EXPECT_EQ(LChoix->Titres.front(), "Rechercher un dossier");
  EXPECT_EQ(LChoix->Titres.back(), "Rechercher un fichier");

  // the accounts of an archive: at once into an empty base, else only once confirmed, in both modes
  const struct
  {
    // With an empty base there is nothing to overwrite. The reply is set to No in that case on
    // purpose: the call still goes out, which shows that the question was not asked.
    bool Vide;
    int32_t Reponse;
    bool Appel;
  } LCas[] = {{true, mrNo, true}, {false, mrNo, false}, {false, mrYes, true}};
  for (const auto& c : LCas) {
    FService->Appels.clear();
    FService->BEEVide = c.Vide;
    FMessages->Textes.clear();
    FMessages->Reponse = c.Reponse;
    TFrameEssai* f = Frame(CfgAvecArchives, false);
    f->DefinirChoixFichier(IPtr<IGUIChoixFichier>(LChoix.get()));
    // Here the path of the archive itself is sent to the server, unlike the previous location
    // above, where only the folder of the chosen file is kept.
    LChoix->Reponse = "/srv/2024.archbee";
    f->btnParcourirComptesPrecedents->Click();
    EXPECT_EQ(LChoix->Filtres.back(), "archive .archbee archbee");
    EXPECT_EQ(FMessages->Textes.size(), c.Vide ? 0u : 1u);
    EXPECT_EQ(FService->Appels, c.Appel ? std::vector<std::string>{"InitialiserBEE(/srv/2024.archbee)"} : std::vector<std::string>{});
    f->Free();
  }
}

TEST_F(EnvoiEmailServeur, NotificationsSelonLEdition)
{
  for (TypeProduitVarneth LProduit : {PVN_BREVANE, PVN_QX}) {
    // No reload follows: the caption depends on the product given to the constructor and has to be
    // right as soon as the page exists. For PVN_QX the list in brackets is left out, the beginning
    // being the same.
    auto* f = Creer<TFrameEssai>(FFiche,
                                 IPtr<IInformationApplication>(Creer<TInformationApplication>(
                                   "BREVANE", LProduit, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune)),
                                 nullptr, IPtr<IAttente>(FAttente.get()), IPtr<IServiceConfigurationSMTPServeur>(FService.get()), 0);
    const std::string LTexte = f->CBActivationNotificationEmail->GetCaption();
    EXPECT_EQ(LTexte.ends_with(" (messages, informations, casier)"), LProduit != PVN_QX) << LTexte;
    EXPECT_TRUE(LTexte.starts_with("Activer l'envoi des notifications par mail")) << LTexte;
    f->Free();
  }
}

TEST_F(EnvoiEmailServeur, ListeDesAdressesIncorrectes)
{
  TObjetPossede<TFicheAdressesIncorrectes> LFiche(Creer<TFicheAdressesIncorrectes>(FFiche));
  EXPECT_EQ(LFiche->GetCaption(), "Liste des adresses e-mails incorrectes");
  EXPECT_EQ(LFiche->GetConstraints().MinWidth, 500);
  EXPECT_EQ(LFiche->GetConstraints().MinHeight, 350);
  LFiche->Alimenter(EcrireAdressesIncorrectes({{"a@exemple.fr", "550 inconnue"}, {"b@exemple.fr", "552 pleine"}}));
  ASSERT_EQ(LFiche->InfoAffichage().Nombre(), 2u);
  EXPECT_EQ(LFiche->InfoAffichage().GetArticle(1)->Message, "552 pleine");
  // Articles are numbered from 0, so with two addresses the index 2 is the first one out of range
  // and gives a null pointer, not an exception.
  EXPECT_EQ(LFiche->InfoAffichage().GetArticle(2), nullptr);
  EXPECT_TRUE(LFiche->lstAdressesIncorrectes->GetAvecBoutonRecherche());
  // the address column stays between 200 and 300, the message takes the rest, 200 at least
  for (int LLargeur : {520, 700, 1200}) {
    LFiche->SetWidth(LLargeur);
    // Called by hand so that the columns are worked out for the width just set. At 520 both 200
    // minimums fit, and at 1200 the address column must stop at 300 and leave the rest to the
    // message.
    LFiche->lstAdressesIncorrectesResize(nullptr);
    const int32_t LAdresse = LFiche->lstAdressesIncorrectes->GetLargeurColonneParNom("Adresse");
    EXPECT_GE(LAdresse, 200) << LLargeur;
    EXPECT_LE(LAdresse, 300) << LLargeur;
    EXPECT_GE(LFiche->lstAdressesIncorrectes->GetLargeurColonneParNom("Message"), 200) << LLargeur;
  }
  // a cut answer is refused whole
  std::vector<uint8_t> LCoupe = EcrireAdressesIncorrectes({{"a@exemple.fr", "550 inconnue"}});
  // Losing a single byte has to be enough for Alimenter to throw, even with only one address in
  // the list.
  LCoupe.pop_back();
  EXPECT_THROW(LFiche->Alimenter(LCoupe), Exception);
}
}  // namespace
