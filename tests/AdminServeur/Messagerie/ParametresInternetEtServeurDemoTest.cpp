// The workstation's mail settings dialog given the mail services of a managed server, against
// the demonstration server in a process of its own, over TCP: the server's word on sending
// (both ways, as its SMTP page sets it), its sending journal opened from the dialog, and the
// test send of the station's own settings to a scripted SMTP server. Run in a child process: the
// services loop that carries the connection is stopped for the rest of a process by the
// application-loop tests.
#include <gtest/gtest.h>

#include "AdminServeur/Messagerie/FicheParametresInternet.h"
#include "AdminServeur/Messagerie/JournalEnvoiCourrier.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Messagerie/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "CommunProduits/Messagerie/MethodeEnvoiEMail.h"
#include "CommunProduits/Messagerie/ProtectionEnvoi.h"
#include "CommunProduits/Messagerie/SourceJournalEvenementEnvoiCourrier.h"
#include "Plateforme/Xml/Xml.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Messagerie/ParametresInternetEssais.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Messagerie/PairSmtpEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/CommunProduits/Serialisation/ProgressionMuette.h"

namespace
{
using namespace essais_parametres_internet;

// The sending journal of one managed server, whose pages it keeps as text.
class TSourceJournalServeur : public TObjetInterfacable, public ISourceJournalEvenements
{
  VN_CLASSE(TSourceJournalServeur, TObjetInterfacable, ISourceJournalEvenements)
public:
  explicit TSourceJournalServeur(IPtr<IInterlocuteur> AInterlocuteur) : FInterlocuteur(std::move(AInterlocuteur)) {}
  TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    TDocumentXml LDocument = DocumentJournalEnvoiCourrier(FInterlocuteur, ACategories, AIndiceJournal);
    // A null document, or one without a root, is returned as it is and adds nothing to Pages. Text
    // from successive calls accumulates, so a search covers all that has been read since the
    // source was created.
    if (LDocument && LDocument.Racine())
      Pages += SerialiserNoeud(LDocument.Racine());
    return LDocument;
  }
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle&) override { return {}; }
  std::string Pages;

private:
  IPtr<IInterlocuteur> FInterlocuteur;
};

// Opens the journal of the server it is given, and shows no wait form.
class TFicheServeur : public TFicheParametresInternet
{
  VN_CLASSE(TFicheServeur, TFicheParametresInternet)
public:
  using TFicheParametresInternet::TFicheParametresInternet;
  // Must be set before the journal button is clicked, because OuvrirJournal passes it on without a
  // check.
  IPtr<TSourceJournalServeur> Source;

protected:
  void OuvrirJournal() override
  {
    AfficherJournalEnvoiCourrier(IPtr<ISourceJournalEvenements>(Source.get()), false, Identite(), nullptr, AttenteConsoleDeTestInterface());
  }
  IPtr<IProgression> CreerProgression() override { return IPtr<IProgression>(Creer<TProgressionMuette>()); }
};

// Body of the test, run in the child process. It connects to the demonstration server, fetches two
// of its services, then goes twice through the dialog with the server's sending turned off and on.
// A fatal assertion returns from here at once, so the explicit shutdown at the end is then
// skipped.
void Jouer()
{
  Application->Reinitialiser();
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TVerrouillageServeursEssai> LVerrouillage(Creer<TVerrouillageServeursEssai>());
  IPtr<TClientMajEssai> LClient(Creer<TClientMajEssai>());
  // Held by a unique_ptr so that the server can be ended at a chosen moment, after the connection
  // to it has been given up.
  auto LDemo = std::make_unique<TServeurDemoLance>();
  IPtr<TServeurSignaleEssai> LServeur = CreerServeurSignaleVersDemo(*LDemo, true, LVerrouillage, LTraitements, LClient);
  // The connection is not established when the object is returned, hence the wait; past the limit,
  // the last connection error explains the failure.
  ASSERT_TRUE(PomperJusqua([&] { return LServeur->EstConnecteAuServeur(); }, 20000)) << LServeur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*LServeur);
  // Two services of the same server play opposite parts: LSmtp changes the setting as an
  // administrator would, and LEnvoi is what the dialog questions about it.
  IPtr<IServiceConfigurationSMTPServeur> LSmtp = LServeur->GetService<IServiceConfigurationSMTPServeur>();
  TListeProxiesServicesInvocables* LProxies = LServeur->GetInterlocuteurServeur()->GetListeProxies();
  IPtr<IServiceEnvoiMailServeur> LEnvoi = Interroger<IServiceEnvoiMailServeur>(LProxies->GetServiceDeGuid(IServiceEnvoiMailServeur::IID));
  // Stops here if the proxy list gave no such service, since the dialog checks below depend on it.
  ASSERT_TRUE(LEnvoi);
  IPtr<IInterlocuteur> LInterlocuteur(static_cast<IInterlocuteur*>(LServeur->GetInterlocuteurServeur().get()));

  IPtr<TGestionnaireMethodeEnvoiEMail> LGestionnaire(
    Creer<TGestionnaireMethodeEnvoiEMail>(IPtr<IInstanciateurConvertisseurEMail>(Creer<TInstanciateurConvertisseurStandard>()),
                                          IPtr<IInstanciateurProtectionEnvoi>(Creer<TInstanciateurProtectionEnvoiCasParCas>())));
  // Without a registered constructor the manager would have no SMTP method to offer for the test
  // send. Manager and constructor serve both passes.
  LGestionnaire->AjouterConstructeur(
    IPtr<IConstructeurMethodeEnvoiEMail>(Creer<TConstructeurMethodeSmtpAsync>(AttenteConsoleDeTestInterface())));

  using namespace pair_smtp;
  // Off comes first, so the second pass really turns the setting over before its journal is read.
  for (const bool LPossible : {false, true}) {
    SCOPED_TRACE(LPossible);
    // Set before the dialog is created and shown, because its caption and visible controls are
    // checked against this value.
    LSmtp->SetEnvoiServeurPossible(LPossible);
    // The scripted exchange stops at the sender: the peer greets, accepts EHLO, refuses MAIL FROM
    // with a 550 and waits for the client to close. A recipient or message sent after that refusal
    // would depart from the script. The EHLO name is the NomClient set by ParametresCompte.
    TPairSmtpEssai LPair({Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250 ok\r\n"),
                          Attendre("MAIL FROM: <secretariat@ecole.fr>\r\n"), Envoyer("550 5.7.1 refuse pour l'essai\r\n"),
                          AttendreFermeture()});
    TypeParametresSmtp P = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
    // Replaces the helper's server name with the loopback and the peer's own port. Encryption is
    // off because the script has no step for it.
    P.ConfigSmtp.NomServeur = "127.0.0.1";
    P.ConfigSmtp.PortTcpServeur = LPair.Port();
    P.ConfigSmtp.SansChiffrement = true;
    TObjetPossede<TFicheServeur> f(Creer<TFicheServeur>(Application, nullptr, Identite(), AttenteConsoleDeTestInterface(), LEnvoi, nullptr,
                                                        nullptr, TFicheParametresInternet::TypeOptions{}, nullptr));
    // The journal source needs the connection to the managed server, which the dialog's
    // constructor is not given here.
    f->Source = IPtr<TSourceJournalServeur>(Creer<TSourceJournalServeur>(LInterlocuteur));
    f->ChargerParametres(P);
    f->SetGestionnaireMethodeEnvoiEMail(IPtr<IGestionnaireMethodeEnvoiEMail>(LGestionnaire.get()));
    f->Show();
    EXPECT_EQ(f->PuceParametresServeurSMTP->GetCaption(),
              LPossible ? "Paramètres d'envoi : le serveur est configuré pour prendre en charge l'envoi"
                        : "Paramètres d'envoi : le serveur n'est pas configuré pour prendre en charge l'envoi");
    // The label and the journal button are opposites: the first is seen when the server does not
    // send, the second when it does.
    EXPECT_EQ(f->lblPriseEnCharge->GetVisible(), !LPossible);
    EXPECT_EQ(f->btnJournalEvt->GetVisible(), LPossible);
    if (LPossible) {
      // The journal belongs to the server, so its option is chosen first; the personal option is
      // restored afterwards, since the test send must use the station's own settings.
      f->rbParamServeur->Click();
      bool LJournalOuvert = false;
      // Prepared before the click, because a modal dialog holds the click until it is closed. The
      // flag proves that the journal's dialog did appear.
      PendantDialogueModal<TVnBoiteDeDialogueGenerale>([&](TVnBoiteDeDialogueGenerale*) { LJournalOuvert = true; });
      f->btnJournalEvt->Click();
      EXPECT_TRUE(LJournalOuvert);
      // the change of the server's settings made above is in its journal
      EXPECT_NE(f->Source->Pages.find("Les paramètres d'envoi des e-mails ont été modifiés."), std::string::npos) << f->Source->Pages;
      f->rbParamPerso->Click();
    }
    // the station's own settings go to its own SMTP server
    LMessages->Titres.clear();
    // The titles were cleared just before, so the single one expected below can come from this
    // send alone.
    f->BtnTesterSmtp->Click();
    // The peer has to finish its script before its errors are read. An empty text means the client
    // followed the exchange up to the close.
    LPair.Terminer();
    EXPECT_EQ(LPair.Erreurs(), "");
    ASSERT_EQ(LMessages->Titres.size(), 1u);
    // The refused sender is reported under the title of a failed connection, although the peer had
    // accepted the TCP connection and the EHLO.
    EXPECT_EQ(LMessages->Titres[0], "La connexion avec le serveur SMTP a échoué");
  }

  // Shutdown goes from the user to the used: the server object is released, the deferred work is
  // emptied, and the process it talked to ends last.
  LServeur = nullptr;
  LTraitements->Vider();
  LDemo.reset();
}

// GoogleTest runs suites whose name ends in DeathTest before the others, so the child process is
// started ahead of the ordinary tests.
TEST(ParametresInternetEtServeurDemoDeathTest, PriseEnChargeJournalEtTestDuPoste)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { Jouer(); });
}
}  // namespace
