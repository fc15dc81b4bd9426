// The publication page and the port entry on the headless window back end, over a server double
// whose communication service records what it is sent: ports typed in place (blanks, service
// names, refusals), the UDP group greyed with its hint, the multicast group (IPv6 typed whole),
// the IPv6 box of a remote server, the TCP activation error and its retry, the confirmation
// asked when clients are connected.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Fenetre/FrameParametresPublicationServeurHalvec.h"
#include "AdminServeur/Fenetre/SaisiePort.h"
#include "AdminServeur/Serveurs/ErreursActivationDesactivationServeur.h"
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Fondation/UtilitairesReseau.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The server's communication service: its settings, the calls it got, and a refusal to raise
// at the next change when one is queued.
class TConfPublicationEssai : public TObjetInterfacable, public IServiceASConfCommunication
{
  VN_CLASSE(TConfPublicationEssai, TObjetInterfacable, IServiceASConfCommunication)
public:
  void GetInfos(TypeParametresConfCommunication& AParametres, TypeEtatActivationCommunication& AEtat) override
  {
    AParametres = FParametres;
    // The TCP state is derived from the error text: no text means the port is listening. A test
    // therefore simulates a failed activation by filling ErreurActivationTCP alone.
    AEtat.ActifTcp = FParametres.ErreurActivationTCP.empty();
  }
  void SetActiverUDP(bool A) override
  {
    // The call is noted before the setting changes. A queued refusal raises inside Noter, so the
    // stored value stays as it was; the setters below keep the same order.
    Noter(std::string("udp ") + (A ? "oui" : "non"));
    FParametres.ActiverUDP = A;
  }
  void SetPortUDP(uint16_t A) override
  {
    Noter("port udp " + std::to_string(A));
    FParametres.PortUDP = A;
  }
  void SetAdresseGroupeMulticast(std::vector<uint8_t> A) override
  {
    // The group is recorded in its full IPv6 form, whereas the page shows the short one: "ff0e::1"
    // on screen is eight groups of four digits in FAppels.
    Noter("groupe " + AdresseIPVersTexte(A, CFormatIPv6Complet));
    FParametres.AdresseGroupeMulticast = A;
  }
  void SetPortTCP(uint16_t APort, const TypeContexteDepublication& C) override
  {
    // The suffix marks a call made with the clients check turned off, which is how a test tells a
    // confirmed second send from a first one.
    Noter("port tcp " + std::to_string(APort) + (C.VerifierClients ? "" : " sans verification"));
    FParametres.PortTCP = APort;
    // An accepted port replaces the previous activation error with FErreurApresPortTCP. That text
    // is empty by default, so sending a port again, even the same one, brings TCP back to active.
    FParametres.ErreurActivationTCP = FErreurApresPortTCP;
  }
  void SetIPv6(bool A, const TypeContexteDepublication&) override
  {
    Noter(std::string("ipv6 ") + (A ? "oui" : "non"));
    FParametres.IPv6 = A;
  }
  // Accepted without a trace: a change of listening address appears neither in FParametres nor in
  // FAppels.
  void SetAdresseEcoute(std::vector<uint8_t>, const TypeContexteDepublication&) override {}

  TypeParametresConfCommunication FParametres;
  std::vector<std::string> FAppels;
  // An empty function accepts its call yet still uses up its place, so a refusal can be aimed at a
  // later call. Once the queue is empty, calls are accepted.
  std::deque<std::function<void()>> FRefus;  // one per call, empty: accepted
  std::string FErreurApresPortTCP;

private:
  // Stands between each recorded setter and its change. A refused call leaves by the exception
  // before the push_back, so FAppels lists accepted calls only.
  void Noter(const std::string& AAppel)
  {
    if (!FRefus.empty()) {
      // Copied out before the pop, which destroys the queued function. Popping before the call
      // also means that a refusal which throws is already consumed, and the next call is not
      // refused by it again.
      std::function<void()> LRefus = FRefus.front();
      FRefus.pop_front();
      if (LRefus)
        LRefus();
    }
    FAppels.push_back(AAppel);
  }
};

// Each test gets a local server, an adapter that has already read the settings, and no page yet.
// The page is built at the first call to Page(), so a test can still change the server or the
// settings it will open on.
class ParametresPublication : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    FServeur->DefinirLocal(true);
    // The service has to be in place before the adapter's first Actualiser below, which reads the
    // settings through it. The cast selects the interface part of the double, which also derives
    // from TObjetInterfacable.
    FServeur->FServices[IServiceASConfCommunication::IID] = IPtr<IInterface>(static_cast<IServiceASConfCommunication*>(FConf.get()));
    FConf->FParametres.NomMachineAvecDomaine = "serveur.college.local";
    FConf->FParametres.PortTCP = 49300;
    FConf->FParametres.ActiverUDP = true;
    FConf->FParametres.PortUDP = 49301;
    FConf->FParametres.AdresseGroupeMulticast = {239, 255, 73, 50};
    // This sentence comes back as the first line of the confirmation asked when clients are
    // connected.
    FAdaptateur = Creer<TGestionASConfCommunication>(FServeur.get(),
                                                     "Pour changer de port d'écoute, le Serveur doit se désactiver puis se "
                                                     "réactiver sur le nouveau port.");
    // The adapter keeps what it read here. A test that later writes to FParametres directly must
    // call Actualiser again for the page to see it.
    FAdaptateur->Actualiser();
    // A test gone wrong must not hang in an entry: with nothing left to type, it is abandoned.
    Application->OnIdle = TIdleEvent(this, &ParametresPublication::Oisif);
  }
  void TearDown() override
  {
    // The handler points at this fixture, so it is removed before anything is taken down.
    Application->OnIdle = nullptr;
    // The page goes before the server, whose bare pointer it was given. It is null when the test
    // never opened it or has already freed it.
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    FServeur = nullptr;
    FTraitements->Vider();
    FichePrincipaleEssai::TearDown();
  }
  void Oisif(TObject*, bool& AFini)
  {
    // False asks the application loop to call again instead of sleeping until the next message, so
    // an entry left open is noticed even when nothing more arrives.
    AFini = false;
    if (TSingletonGestionSaisies::GetEtatSaisie() == esInit)
      TSingletonGestionSaisies::SortirSiEnSaisie(true);
  }
  TFrameParametresPublicationServeurHalvec* Page()
  {
    // The new page handles pending messages at once. Page() must therefore have run before Taper,
    // or the posted keys would be consumed here, with no entry open to receive them.
    if (!FPage) {
      FPage = Creer<TFrameParametresPublicationServeurHalvec>(FFiche, FServeur.get());
      FPage->SetParent(FFiche);
      Application->ProcessMessages();
    }
    return FPage;
  }
  // Keys for the next entry, posted before it starts.
  void Taper(const std::string& ATexte, bool AValider = true)
  {
    // The keys wait in the form's queue until the click handler opens the entry, whose message
    // loop then reads them. The cast keeps bytes above 127 from being sign-extended in the message
    // parameter.
    for (char c : ATexte)
      PostMessage(FFiche->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
    // Without this Return the entry stays open once its keys are used up, and Oisif abandons it.
    if (AValider)
      PostMessage(FFiche->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  }
  std::vector<std::string> Textes() const
  {
    std::vector<std::string> L;
    for (const TBoiteEnregistree& B : FMessages.Boites())
      L.push_back(B.Texte);
    return L;
  }

  TMessagesConsoleInstalles FMessages;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  // Held by the fixture as well as by the server's service list, so a test can empty that list and
  // still use the double.
  IPtr<TConfPublicationEssai> FConf{Creer<TConfPublicationEssai>()};
  IPtr<TServeurEssai> FServeur;
  TGestionASConfCommunication* FAdaptateur = nullptr;  // owned by the server
  TFrameParametresPublicationServeurHalvec* FPage = nullptr;
};

const std::string CPortReserve80 =
  "80 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec d'autres applications.";
}  // namespace

TEST_F(ParametresPublication, LaPageMontreLesParametresDuServeur)
{
  auto* p = Page();
  EXPECT_EQ(p->PanelTitreConnexions()->GetCaption(), " Paramètres de publication");
  EXPECT_EQ(p->GBConfigurationTCP()->GetCaption(), "Connexion directe au serveur");
  EXPECT_EQ(p->GBConfigurationUDP()->GetCaption(), "Connexion par recherche automatique du serveur");
  EXPECT_EQ(p->cbIPv6()->GetCaption(), "Le serveur n'est pas accessible en IP v4, utiliser IP v6");
  EXPECT_EQ(p->LabelPourInformations()->GetCaption(), "Adresse :");
  EXPECT_EQ(p->LabelAdresseMulticast()->GetCaption(), "Adresse groupe multicast :");
  EXPECT_EQ(p->PanelSaisiePortDEcouteTCP()->GetTag(), 1);
  EXPECT_EQ(p->PanelSaisiePortDEcouteUDP()->GetTag(), 0);
  EXPECT_EQ(p->EditNomAvecDomaine()->GetText(), "serveur.college.local");
  EXPECT_TRUE(p->EditNomAvecDomaine()->GetReadOnly());
  EXPECT_EQ(p->PanelSaisiePortDEcouteTCP()->GetCaption(), "49300");
  EXPECT_EQ(p->PanelSaisiePortDEcouteUDP()->GetCaption(), "49301");
  EXPECT_EQ(p->EditAdresseMulticast()->GetCaption(), "239.255.73.50");
  EXPECT_TRUE(p->GBConfigurationUDP()->GetCBChecked());
  EXPECT_TRUE(p->PanelSaisiePortDEcouteUDP()->GetEnabled());
  EXPECT_EQ(p->PanelSaisiePortDEcouteUDP()->GetHint(), "");
  EXPECT_FALSE(p->LabelMessage()->GetVisible());
  EXPECT_FALSE(p->LabelErreurActivationTCP()->GetVisible());
  EXPECT_FALSE(p->BtnRetenterActivationTCP()->GetVisible());
  EXPECT_EQ(p->LabelCommentaireUDP()->GetCaption(),
            "A saisir dans les paramètres de connexion du client pour une recherche automatique des serveurs accessibles.");
  EXPECT_TRUE(p->cbIPv6()->GetEnabled());
  // The left column is as wide as its wider label with its margins.
  const auto Largeur = [](TControl* c) { return c->GetWidth() + c->Margins().GetLeft() + c->Margins().GetRight(); };
  EXPECT_EQ(p->PanelConfigurationTCPHautGauche()->GetWidth(),
            std::max(Largeur(p->LabelPourInformations()), Largeur(p->LabelPortDEcouteTCP())));

  // A value that changes on the server shows at the next refresh; nothing was sent.
  FConf->FParametres.PortTCP = 49310;
  // Two steps are needed: the adapter takes the new value from the service, then the page redraws.
  FAdaptateur->Actualiser();
  p->Actualiser();
  EXPECT_EQ(p->PanelSaisiePortDEcouteTCP()->GetCaption(), "49310");
  EXPECT_TRUE(FConf->FAppels.empty());
}

TEST_F(ParametresPublication, PortsSaisisDansLesPanneaux)
{
  // One row per entry. Inner blanks are dropped, so "80 80" gives 8080. A service name becomes its
  // number, so "http" sends 80, with a warning that does not block it. 70000 exceeds 65535 and
  // must be refused as typed: cut to 16 bits it would pass as 4464.
  struct
  {
    const char* Saisie;
    bool UDP;
    std::vector<std::string> Appels;
    std::vector<std::string> Messages;
  } LCas[] = {
    {"80 80", false, {"port tcp 8080"}, {}},
    {" 49 500 ", true, {"port udp 49500"}, {}},
    {"http", false, {"port tcp 80"}, {CPortReserve80}},
    {"0", false, {}, {"0 n'est pas un numéro de port valide."}},
    {"70000", true, {}, {"70000 n'est pas un numéro de port valide."}},
    {"pas-un-service", false, {}, {"Impossible de trouver le service pas-un-service. Vérifier l'orthographe ou définir le service."}},
    {"\b", false, {}, {}},  // the text erased: an empty entry cancels
  };
  // The "http" row needs the machine's services database. Without it the whole test is skipped,
  // including the rows typed in digits.
  if (!ChercherService("http", "tcp"))
    GTEST_SKIP() << "no services database on this machine";
  for (const auto& C : LCas) {
    // The records are cleared for each row but the settings carry over: after "http" the TCP port
    // stays 80 through the refused rows. The expected caption is therefore read from FParametres,
    // not from the table.
    FConf->FAppels.clear();
    FMessages->FBoites.clear();
    auto* LPanel = C.UDP ? Page()->PanelSaisiePortDEcouteUDP() : Page()->PanelSaisiePortDEcouteTCP();
    Taper(C.Saisie);
    // One handler serves both panels and receives the clicked one as its argument. It returns once
    // the entry has ended, so the results can be checked straight away.
    Page()->PanelSaisiePortClick(LPanel);
    EXPECT_EQ(FConf->FAppels, C.Appels) << C.Saisie;
    EXPECT_EQ(Textes(), C.Messages) << C.Saisie;
    // The panel shows the server's value again, changed or not.
    EXPECT_EQ(LPanel->GetCaption(), PortVersTexte(C.UDP ? FConf->FParametres.PortUDP : FConf->FParametres.PortTCP)) << C.Saisie;
  }
  for (const TBoiteEnregistree& B : FMessages.Boites())
    EXPECT_EQ(B.Genre, "information");
}

TEST_F(ParametresPublication, VerificationDesPortsSaisis)
{
  // The same port 443 appears twice to show that SansAvertissement silences the warning without
  // changing the result. "49 400" is joined into 49400 before the search in Interdits. An empty
  // text counts as port 0 here and is refused, whereas on the page an empty entry cancels
  // silently.
  struct
  {
    std::string Texte;
    bool SansAvertissement;
    std::vector<uint16_t> Interdits;
    bool Accepte;
    uint16_t Port;
    std::string Message;
  } LCas[] = {
    {"80 80", false, {}, true, 8080, ""},
    {"443",
     false,
     {},
     true,
     443,
     "443 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec d'autres applications."},
    {"443", true, {}, true, 443, ""},
    {"49 400", false, {49300, 49400}, false, 0, "Le port 49400 n'est pas autorisé dans ce contexte"},
    {"", false, {}, false, 0, "0 n'est pas un numéro de port valide."},
  };
  for (const auto& C : LCas) {
    FMessages->FBoites.clear();
    std::string LTexte = C.Texte;
    uint16_t LPort = 0;
    EXPECT_EQ(VerifierTextePortSaisi(LTexte, C.SansAvertissement, C.Interdits, LPort, {}), C.Accepte) << C.Texte;
    if (C.Accepte) {
      // The port is compared only for an accepted text; a refusal promises nothing about it.
      EXPECT_EQ(LPort, C.Port) << C.Texte;
    }
    EXPECT_EQ(Textes(), C.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{C.Message}) << C.Texte;
  }
  FMessages->FBoites.clear();
  // Three calls but two messages, as 49300 passes silently. The fourth argument also lists refused
  // ports, and turning warnings off does not lift that refusal: 49400 is still rejected.
  EXPECT_FALSE(VerifierPortSaisi(0, false, {}, {}));
  EXPECT_TRUE(VerifierPortSaisi(49300, false, {}, {49400}));
  EXPECT_FALSE(VerifierPortSaisi(49400, true, {}, {49400}));
  EXPECT_EQ(Textes(),
            (std::vector<std::string>{"0 n'est pas un numéro de port valide.", "Le port 49400 n'est pas autorisé dans ce contexte"}));
}

TEST_F(ParametresPublication, UDPDesactiveGriseSesChampsAvecUneAide)
{
  FConf->FParametres.ActiverUDP = false;
  // SetUp has already read UDP as active, so the adapter must read again before the page is built.
  FAdaptateur->Actualiser();
  auto* p = Page();
  const std::string LAide = "Pour modifier la valeur, veuillez cocher \"Connexion par recherche automatique du serveur\"";
  EXPECT_FALSE(p->GBConfigurationUDP()->GetCBChecked());
  // The group itself stays enabled while its fields are greyed; otherwise its box could not be
  // ticked again.
  EXPECT_TRUE(p->GBConfigurationUDP()->GetEnabled());
  EXPECT_FALSE(p->PanelSaisiePortDEcouteUDP()->GetEnabled());
  EXPECT_FALSE(p->EditAdresseMulticast()->GetEnabled());
  EXPECT_EQ(p->PanelSaisiePortDEcouteUDP()->GetHint(), LAide);
  EXPECT_EQ(p->EditAdresseMulticast()->GetHint(), LAide);

  // Ticking the box sends the change, and the redraw enables the fields.
  p->GBConfigurationUDP()->SetCBChecked(true);
  EXPECT_EQ(FConf->FAppels, std::vector<std::string>{"udp oui"});
  EXPECT_TRUE(p->PanelSaisiePortDEcouteUDP()->GetEnabled());
  EXPECT_TRUE(p->EditAdresseMulticast()->GetEnabled());
  EXPECT_EQ(p->PanelSaisiePortDEcouteUDP()->GetHint(), "");

  // A refusal is shown and the box goes back to the server's state.
  FConf->FRefus.push_back([] { throw Exception("Refusé par le serveur."); });
  // The double raises before storing anything, so ActiverUDP is still true and the redraw ticks
  // the box again.
  p->GBConfigurationUDP()->SetCBChecked(false);
  EXPECT_EQ(Textes(), std::vector<std::string>{"Refusé par le serveur."});
  EXPECT_TRUE(p->GBConfigurationUDP()->GetCBChecked());
  EXPECT_TRUE(p->PanelSaisiePortDEcouteUDP()->GetEnabled());
}

TEST_F(ParametresPublication, GroupeMulticastSaisi)
{
  auto* p = Page();
  // An IPv6 group typed whole, in its longest form.
  Taper("ff0e:0000:0000:0000:0000:0000:0000:0001");
  // The entry has to take 39 characters: eight groups of four digits and seven colons. A shorter
  // limit would cut the address.
  p->EditAdresseMulticastClick(p->EditAdresseMulticast());
  EXPECT_EQ(FConf->FAppels, std::vector<std::string>{"groupe ff0e:0000:0000:0000:0000:0000:0000:0001"});
  EXPECT_EQ(p->EditAdresseMulticast()->GetCaption(), "ff0e::1");
  EXPECT_TRUE(Textes().empty());

  FConf->FAppels.clear();
  // Three numbers instead of four: the page refuses the text itself, and the server is not called.
  Taper("239.1.2");
  p->EditAdresseMulticastClick(p->EditAdresseMulticast());
  EXPECT_TRUE(FConf->FAppels.empty());
  EXPECT_EQ(Textes(), std::vector<std::string>{"\"239.1.2\" n'est pas une adresse IP valide."});
  EXPECT_EQ(p->EditAdresseMulticast()->GetCaption(), "ff0e::1");

  // The server's refusal is shown, and the field keeps the server's value.
  FMessages->FBoites.clear();
  FConf->FRefus.push_back(
    [] { throw Exception("L'adresse du groupe multicast doit être dans la plage d'adresses IP 224.0.0.0 - 239.255.255.255."); });
  p->ValiderSaisieGroupeMulticast("10.0.0.1");
  EXPECT_EQ(Textes(),
            std::vector<std::string>{"L'adresse du groupe multicast doit être dans la plage d'adresses IP 224.0.0.0 - 239.255.255.255."});
  EXPECT_EQ(p->EditAdresseMulticast()->GetCaption(), "ff0e::1");
}

TEST_F(ParametresPublication, ServeurDistantSansIPv6)
{
  // Set before the page is built, since the page is first created on the next line.
  FServeur->DefinirLocal(false);
  EXPECT_FALSE(Page()->cbIPv6()->GetEnabled());
}

TEST_F(ParametresPublication, IPv6CocheEnvoyeAuServeur)
{
  auto* p = Page();
  p->cbIPv6()->SetChecked(true);
  EXPECT_EQ(FConf->FAppels, std::vector<std::string>{"ipv6 oui"});
  EXPECT_TRUE(p->cbIPv6()->GetChecked());
}

TEST_F(ParametresPublication, ErreurActivationTCPEtNouvelEssai)
{
  FConf->FParametres.ErreurActivationTCP = "Le port 49300 est déjà utilisé par une autre application.";
  FAdaptateur->Actualiser();
  auto* p = Page();
  EXPECT_TRUE(p->LabelErreurActivationTCP()->GetVisible());
  EXPECT_EQ(p->LabelErreurActivationTCP()->GetCaption(), "Le port 49300 est déjà utilisé par une autre application.");
  EXPECT_EQ(p->GBConfigurationTCP()->GetFont().GetColor(), clRed);
  EXPECT_EQ(p->LabelErreurActivationTCP()->GetFont().GetColor(), clRed);
  EXPECT_TRUE(p->BtnRetenterActivationTCP()->GetVisible());

  // The retry sends the same port; once the server listens, the three marks go.
  p->BtnRetenterActivationTCPClick(p->BtnRetenterActivationTCP());
  // No suffix: the retry keeps the clients check on, as a first change of port does.
  EXPECT_EQ(FConf->FAppels, std::vector<std::string>{"port tcp 49300"});
  EXPECT_FALSE(p->LabelErreurActivationTCP()->GetVisible());
  EXPECT_FALSE(p->BtnRetenterActivationTCP()->GetVisible());
  EXPECT_EQ(p->GBConfigurationTCP()->GetFont().GetColor(), clBlack);

  // A UDP error replaces the comment, in dark orange.
  FConf->FParametres.ErreurActivationUDP = "Le port UDP 49301 est occupé.";
  // The error was written straight into the settings, with no call from the page, so both
  // refreshes have to be made by hand.
  FAdaptateur->Actualiser();
  p->Actualiser();
  EXPECT_EQ(p->LabelCommentaireUDP()->GetCaption(), "Le port UDP 49301 est occupé.");
  EXPECT_EQ(p->LabelCommentaireUDP()->GetFont().GetColor(), RGB(0xFF, 0x8C, 0x00));
}

TEST_F(ParametresPublication, ChangementDePortAvecClientsConnectesDemandeConfirmation)
{
  auto* p = Page();
  const auto LClients = [] { throw EErreurArretMiseEnServiceClientsConnectes("2 utilisateurs sont connectés.", "Arrêt", "S", {2}); };
  // "no": nothing changes; "yes": sent again without the clients check.
  for (int32_t LReponse : {CResultatModalNon, CResultatModalOui}) {
    // "No" has to come first: it expects the port still at 49300, while "yes" leaves 49320 behind.
    FConf->FAppels.clear();
    FMessages->FBoites.clear();
    // A single refusal: the first send raises it and is not recorded, then the second finds the
    // queue empty and is accepted. After "yes", FAppels therefore holds only the send without
    // verification.
    FConf->FRefus = {LClients};
    FMessages->FReponses = {LReponse};
    Taper("49320");
    p->PanelSaisiePortClick(p->PanelSaisiePortDEcouteTCP());
    // An assertion that stops the test, because the next lines index the first box.
    ASSERT_EQ(FMessages.Boites().size(), 1u);
    EXPECT_EQ(FMessages.Boites()[0].Texte,
              "Pour changer de port d'écoute, le Serveur doit se désactiver puis se réactiver sur le nouveau port.\r\n"
              "2 utilisateurs sont connectés.");
    EXPECT_EQ(FConf->FAppels,
              LReponse == CResultatModalOui ? std::vector<std::string>{"port tcp 49320 sans verification"} : std::vector<std::string>{});
    EXPECT_EQ(p->PanelSaisiePortDEcouteTCP()->GetCaption(), LReponse == CResultatModalOui ? "49320" : "49300");
  }
}

TEST_F(ParametresPublication, SansServiceLErreurEstMontree)
{
  auto* p = Page();
  // Removed once the page is displayed, so the page still has the values read earlier but can no
  // longer reach the service to send a change.
  FServeur->FServices.clear();
  p->GBConfigurationUDP()->SetCBChecked(false);
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Genre, "information");
  EXPECT_TRUE(p->GBConfigurationUDP()->GetCBChecked()) << "back to the last known state";
  // The retry too.
  p->BtnRetenterActivationTCPClick(p->BtnRetenterActivationTCP());
  // The boxes are not cleared in between: one from the tick box, one from the retry.
  EXPECT_EQ(FMessages.Boites().size(), 2u);
}

TEST_F(ParametresPublication, LaPageSInscritDansLActualisationDeLEntite)
{
  auto* p = Page();
  // From here the refresh goes through the server's own service; the test calls Actualiser on
  // neither the adapter nor the page.
  FServeur->ActiverActualisation(true);
  FConf->FParametres.PortUDP = 49350;
  // The adapter re-reads the server first (priority list), then the page redraws.
  FServeur->GetServiceActualisation()->Actualiser(true);
  EXPECT_EQ(p->PanelSaisiePortDEcouteUDP()->GetCaption(), "49350");
  FPage->Free();
  // Reset so that TearDown does not free the page a second time.
  FPage = nullptr;
  // Gone from the list: a pass after the page's end reaches nothing.
  FServeur->GetServiceActualisation()->Actualiser(true);
}
