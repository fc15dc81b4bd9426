// The connection-entry dialog on the headless back end: texts and layout, the rule of Valider,
// the port checked when it is left, the modal entry and what it answers, a server picked by a
// search, and the entry the main window reaches through ISaisieConnexionClient.
#include "AdminServeur/Fenetre/FicheSaisieConnexionClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurMenusBandeau.h"
#include "AdminServeur/Serveurs/EnvoiHostEssais.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/UtilitairesReseau.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/LancementServeurDemo.h"
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.h"

namespace
{
// Two forbidden ports, so tests can tell that the whole list is searched and not just its first
// entry. The same list goes to the dialog in the direct tests and to the server list in the main
// window test.
const std::vector<uint16_t> PortsInterdits = {49300, 49400};
// Expected texts are compared whole with what the message double recorded, so the "0|" in front is
// part of the string and a change of wording in the dialog has to be repeated here.
const std::string PortReserve80 = "0|80 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité "
                                  "avec d'autres applications.";
const std::string PortInterdit49300 = "0|Le port 49300 n'est pas autorisé dans ce contexte";

// The fixture carries the dialog's name without its leading T. It puts a recording double in place
// of the simple message boxes, so a test can read what the dialog said without anything waiting
// for an answer.
class FicheSaisieConnexionClient : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    // The base fixture is set up first, since Fiche() relies on the FFiche it provides.
    FichePrincipaleEssai::SetUp();
    FMessages = Creer<TMessagesSimplesEssai>();
    // The double has to exist before it is registered, and from here on the messages land in
    // FMessages->Textes.
    FInscription.emplace(FMessages);
  }
  void TearDown() override
  {
    // The registration is dropped before the base fixture is taken down, in the reverse order of
    // SetUp.
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  // Builds the dialog and shows it without a modal loop, so a test can drive it line by line. The
  // default arguments form a valid entry, with Valider enabled; a test that needs another starting
  // state passes its own. The caller takes the result into a TObjetPossede, which destroys it at
  // the end of the scope.
  TFicheSaisieConnexionClient* Fiche(bool AAvecRecherche = false, const std::string& AHote = "srv-a", uint16_t APort = 8091,
                                     const std::string& ADescription = "Salle A")
  {
    auto* f = Creer<TFicheSaisieConnexionClient>(FFiche);
    f->Initialiser(nullptr, {}, {}, AAvecRecherche, 0, {}, {}, PortsInterdits, AHote, APort, ADescription);
    f->Show();
    // Lets the messages queued by Show be handled before the test looks at sizes, focus or button
    // states.
    Application->ProcessMessages();
    return f;
  }
  // The port typed, then the focus moved to ACible as a click or Tab moves it.
  static void QuitterPort(TFicheSaisieConnexionClient* f, const std::string& APort, TWinControl* ACible)
  {
    // The port edit must hold the focus first, otherwise moving to ACible would not be an exit
    // from it and its check would not run. A failed ASSERT leaves this helper alone, and the
    // calling test goes on.
    ASSERT_TRUE(f->FocusControl(f->EditPort()));
    f->EditPort()->SetText(APort);
    (void)f->FocusControl(ACible);
  }
  // Textes grows for the whole life of a test, so the loops that compare it exactly clear it at
  // the start of each turn.
  IPtr<TMessagesSimplesEssai> FMessages;
  // Held in an optional so that its life runs from SetUp to TearDown rather than with the fixture
  // object.
  std::optional<TInscriptionMessagesSimplesEssai> FInscription;
};

TEST_F(FicheSaisieConnexionClient, TextesEtDisposition)
{
  // Kept outside the block because the first dialog is destroyed before the second one is built,
  // and the two heights are compared afterwards.
  int LHauteurAvecRecherche = 0;
  {
    TObjetPossede<TFicheSaisieConnexionClient> f(Fiche(true));
    EXPECT_EQ("Modifier le serveur", f->GetCaption());
    EXPECT_EQ("Saisissez les paramètres de connexion directe au serveur :", f->LabelExplications()->GetCaption());
    EXPECT_EQ("Adresse de la machine (Nom ou IP) :", f->LabelNomDomaine()->GetCaption());
    EXPECT_EQ("Port TCP :", f->LabelPort()->GetCaption());
    EXPECT_EQ("Désignation du serveur :", f->LabelDescription()->GetCaption());
    EXPECT_EQ("Recherchez un serveur si vous êtes sur le réseau d'un établissement", f->LabelRechercherServeurUDP()->GetCaption());
    EXPECT_EQ("&Valider", f->BtnValider()->GetCaption());
    EXPECT_EQ("&Annuler", f->BtnAnnuler()->GetCaption());
    EXPECT_EQ(mrOk, f->BtnValider()->GetModalResult());
    EXPECT_EQ(mrCancel, f->BtnAnnuler()->GetModalResult());
    EXPECT_TRUE(f->BtnValider()->GetDefault());
    EXPECT_EQ("srv-a", f->EditNomDHote()->GetText());
    EXPECT_EQ("8091", f->EditPort()->GetText());
    EXPECT_EQ("Salle A", f->EditDescription()->GetText());
    // The button follows the measured width of the label, so the gap of 10 holds whatever the font
    // or the text.
    EXPECT_EQ(f->LabelRechercherServeurUDP()->GetLeft() + f->LabelRechercherServeurUDP()->GetWidth() + 10,
              f->BtnRechercherServeurUDP()->GetLeft());
    EXPECT_TRUE(f->PanelRechercheUDP()->GetVisible());
    LHauteurAvecRecherche = f->ClientHeight();
    EXPECT_LE(f->PanelRechercheUDP()->GetTop() + f->PanelRechercheUDP()->GetHeight(), f->PanelBoutons()->GetTop());
    // Screen coordinates are compared here because the edit and the panel need not share a parent,
    // which would make their Top values unrelated.
    EXPECT_LE(f->EditDescription()->ClientToScreen({0, f->EditDescription()->GetHeight()}).Y,
              f->PanelRechercheUDP()->ClientToScreen({0, 0}).Y);
  }

  // Without the search, the panel goes and the dialog shrinks by its height.
  TObjetPossede<TFicheSaisieConnexionClient> g(Fiche(false, "", 0, ""));
  EXPECT_FALSE(g->PanelRechercheUDP()->GetVisible());
  // The hidden panel still reports its height, which makes the difference exact: a panel of 60
  // would turn a client height of 300 into 240.
  EXPECT_EQ(LHauteurAvecRecherche - g->PanelRechercheUDP()->GetHeight(), g->ClientHeight());
  EXPECT_LE(g->EditDescription()->ClientToScreen({0, g->EditDescription()->GetHeight()}).Y, g->PanelBoutons()->ClientToScreen({0, 0}).Y);
  // Port 0 shows as nothing.
  EXPECT_EQ("", g->EditPort()->GetText());
  EXPECT_FALSE(g->BtnValider()->GetEnabled());
}

// Valider must follow the three fields as they change, with no exit from a field and no message.
// Host and port are judged without their surrounding spaces, so "  " counts as an empty host while
// " 8092 " is a good port.
TEST_F(FicheSaisieConnexionClient, ValiderSuitLaSaisie)
{
  struct TCas
  {
    const char* Hote;
    const char* Port;
    const char* Description;
    bool Active;
  };
  const TCas LCas[] = {
    {"srv-b", "8092", "Salle B", true},
    {" srv-b ", " 8092 ", "Salle B", true},
    {"  ", "8092", "Salle B", false},
    {"srv-b", " ", "Salle B", false},
    {"srv-b", "8092", "", false},
    // A reserved port passes; 0, a number out of range and a forbidden port do not.
    {"srv-b", "80", "Salle B", true},
    {"srv-b", "0", "Salle B", false},
    {"srv-b", "70000", "Salle B", false},
    {"srv-b", "49300", "Salle B", false},
    {"srv-b", "49400", "Salle B", false},
  };
  TObjetPossede<TFicheSaisieConnexionClient> f(Fiche());
  EXPECT_TRUE(f->BtnValider()->GetEnabled());
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.Hote) + "/" + C.Port + "/" + C.Description);
    // Each change alone recomputes the rule: back to a valid entry, then the case's fields.
    f->EditNomDHote()->SetText("srv-a");
    f->EditPort()->SetText("8091");
    f->EditDescription()->SetText("Salle A");
    // Starting each case from an enabled button matters: after a refused case the button would
    // already be off, and the next refused case would pass even if nothing had been recomputed.
    ASSERT_TRUE(f->BtnValider()->GetEnabled());
    f->EditNomDHote()->SetText(C.Hote);
    f->EditPort()->SetText(C.Port);
    f->EditDescription()->SetText(C.Description);
    EXPECT_EQ(C.Active, f->BtnValider()->GetEnabled());
    // The button and SaisieValide must give the same answer, so the state on screen cannot drift
    // from the rule.
    EXPECT_EQ(C.Active, f->SaisieValide());
  }
  // The rule says nothing.
  EXPECT_TRUE(FMessages->Textes.empty());
}

// Leaving the port is where the user is told why it is refused. Three outcomes are told apart:
// accepted silently, accepted with a warning, and refused with the focus brought back. Text that
// is not a number is looked up as a service name, hence the different message for "zzzz-inconnu".
TEST_F(FicheSaisieConnexionClient, SortieDuPort)
{
  struct TCas
  {
    const char* Port;
    std::vector<std::string> Messages;
    // True when the focus must return to the port edit. "80" gives a message yet lets the focus
    // go, while "49300" gives a message and takes it back.
    bool FocusGarde;
  };
  const TCas LCas[] = {
    {"8092", {}, false},
    // A reserved port is taken with its warning.
    {"80", {PortReserve80}, false},
    {"49300", {PortInterdit49300}, true},
    {"0", {"0|0 n'est pas un numéro de port valide."}, true},
    {"70000", {"0|70000 n'est pas un numéro de port valide."}, true},
    {"zzzz-inconnu", {"0|Impossible de trouver le service zzzz-inconnu. Vérifier l'orthographe ou définir le service."}, true},
    // Left empty: Valider stays disabled, nothing is said.
    {"", {}, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Port);
    FMessages->Textes.clear();
    // A new dialog for each case, so a port refused in one turn leaves no focus or text behind for
    // the next.
    TObjetPossede<TFicheSaisieConnexionClient> f(Fiche());
    QuitterPort(f.get(), C.Port, f->EditDescription());
    // The whole list is compared, so a message shown twice fails as much as a missing one.
    EXPECT_EQ(C.Messages, FMessages->Textes);
    EXPECT_EQ(C.FocusGarde ? static_cast<TWinControl*>(f->EditPort()) : f->EditDescription(), f->GetActiveControl());
    // The value typed stays.
    EXPECT_EQ(C.Port, f->EditPort()->GetText());
  }
  // On the way to Annuler nothing is checked.
  FMessages->Textes.clear();
  TObjetPossede<TFicheSaisieConnexionClient> f(Fiche());
  // The same port 49300 is refused above on the way to another field. Here the user is giving up,
  // and must be able to reach Annuler without correcting it first.
  QuitterPort(f.get(), "49300", f->BtnAnnuler());
  EXPECT_TRUE(FMessages->Textes.empty());
  EXPECT_EQ(f->BtnAnnuler(), f->GetActiveControl());
}

// CloseQuery is the last barrier when the dialog is asked to close with mrOk without a click on
// Valider. It checks the port itself and refuses an incomplete entry.
TEST_F(FicheSaisieConnexionClient, EntreeRefuseeTantQueLaSaisieNEstPasValide)
{
  struct TCas
  {
    const char* Port;
    const char* Description;
    std::vector<std::string> Messages;
  };
  const TCas LCas[] = {
    {"8092", "Salle B", {}},
    {"49300", "Salle B", {PortInterdit49300}},
    {"8092", "", {}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.Port) + "/" + C.Description);
    FMessages->Textes.clear();
    TObjetPossede<TFicheSaisieConnexionClient> f(Fiche());
    f->EditPort()->SetText(C.Port);
    f->EditDescription()->SetText(C.Description);
    // The port was set by code and the focus goes to the description without passing through it,
    // so the port message expected below has to come from CloseQuery and not from the exit check.
    ASSERT_TRUE(f->FocusControl(f->EditDescription()));
    f->SetModalResult(mrOk);
    // Acceptance is derived from the case: "49300" has a message, so it is refused; "8092" with an
    // empty description has none but is refused too, silently; the first case alone is accepted.
    const bool LAccepte = C.Messages.empty() && *C.Description;
    EXPECT_EQ(LAccepte, f->CloseQuery());
    EXPECT_EQ(C.Messages, FMessages->Textes);
    if (!C.Messages.empty()) {
      EXPECT_EQ(f->EditPort(), f->GetActiveControl());
    }
    // The same entry, valid or not, must let the dialog close once the result is mrCancel.
    f->SetModalResult(mrCancel);
    EXPECT_TRUE(f->CloseQuery());
  }
}

// Runs the real modal call, with the fields filled from inside its loop, and checks both the
// answer and the variables passed in. Those variables serve as starting values and as results.
TEST_F(FicheSaisieConnexionClient, SaisieModale)
{
  enum TFin { finValider, finEntree, finAnnuler, finEchap };
  struct TCas
  {
    TFin Fin;
    const char* Hote;
    const char* Port;
    const char* Description;
    bool Valide;
    // Whether the product variable is overwritten. It goes with the host and port: "srv-a" with "
    // 80 " differs from "srv-a" with 8091, so the product is reset; "srv-a" with "8091" is the
    // same server, so it stays, even though the description changes.
    bool ProduitEcrit;
  };
  const TCas LCas[] = {
    {finValider, " srv-b ", "8092", "Salle B", true, true},
    {finEntree, "srv-b", "8091", "Salle B", true, true},
    {finValider, "srv-a", " 80 ", "Salle A", true, true},
    // Same host and port: the product is left as it was.
    {finValider, "srv-a", "8091", "Salle C", true, false},
    {finAnnuler, "srv-b", "8092", "Salle B", false, false},
    {finEchap, "srv-b", "8092", "Salle B", false, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.Fin) + "/" + C.Hote + "/" + C.Port + "/" + C.Description);
    std::string LHote = "srv-a", LDescription = "Salle A";
    uint16_t LPort = 8091;
    // A starting value other than PVN_NONASSIGNE, so that a reset product can be told from an
    // untouched one.
    TypeProduitVarneth LProduit = PVN_QX;
    TypeParametresRechercheUDPClient LCourants{49200, {239, 1, 2, 3}, {}};
    std::string LCaption;
    // Starts at the opposite of what is expected, so the check below fails if the callback never
    // ran.
    bool LRechercheVisible = true;
    // The callback has to be handed over before Executer, which does not return until the dialog
    // is closed.
    PendantDialogueModal<TFicheSaisieConnexionClient>([&](TFicheSaisieConnexionClient* f) {
      LCaption = f->GetCaption();
      LRechercheVisible = f->PanelRechercheUDP()->GetVisible();
      EXPECT_EQ(f->EditNomDHote(), f->GetActiveControl());
      f->EditNomDHote()->SetText(C.Hote);
      f->EditPort()->SetText(C.Port);
      f->EditDescription()->SetText(C.Description);
      // The focus rests on the description, so Enter and Escape are tried from an ordinary field
      // and not from a button.
      ASSERT_TRUE(f->FocusControl(f->EditDescription()));
      switch (C.Fin) {
        case finValider: Cliquer(f->BtnValider()); break;
        case finAnnuler: Cliquer(f->BtnAnnuler()); break;
        case finEntree:
        case finEchap:
          // Enter has to end the entry as a click on Valider does, and Escape as a click on
          // Annuler does.
          InjecterTouche(WM_KEYDOWN, C.Fin == finEntree ? VK_RETURN : VK_ESCAPE);
          InjecterTouche(WM_KEYUP, C.Fin == finEntree ? VK_RETURN : VK_ESCAPE);
          break;
      }
    });
    EXPECT_EQ(C.Valide,
              TFicheSaisieConnexionClient::Executer(nullptr, {}, LCourants, false, 2, {}, {}, PortsInterdits, LHote, LPort, LDescription,
                                                    LProduit));
    EXPECT_EQ("Modifier le serveur", LCaption);
    EXPECT_FALSE(LRechercheVisible);
    // The search settings come back as they were, no search having run.
    EXPECT_EQ(49200, LCourants.Port);
    EXPECT_EQ((std::vector<uint8_t>{239, 1, 2, 3}), LCourants.AdresseMulticastIPv4);
    if (C.Valide) {
      // The host comes back trimmed: " srv-b " is returned as "srv-b". The port text " 80 "
      // likewise gives 80.
      EXPECT_EQ(std::string(Trim(C.Hote)), LHote);
      EXPECT_EQ(TexteVersPort(Trim(C.Port)), LPort);
      EXPECT_EQ(C.Description, LDescription);
      // Typed by hand: no product known.
      EXPECT_EQ(C.ProduitEcrit ? PVN_NONASSIGNE : PVN_QX, LProduit);
    } else {
      // After a cancel all four variables keep their starting values, although the fields had been
      // changed.
      EXPECT_EQ("srv-a", LHote);
      EXPECT_EQ(8091, LPort);
      EXPECT_EQ("Salle A", LDescription);
      EXPECT_EQ(PVN_QX, LProduit);
    }
  }
  // The port edit was never left: no warning for the reserved port of the third case.
  EXPECT_EQ(std::vector<std::string>{}, FMessages->Textes);
}

// A search that returns a row closes the entry at once, validated, with the server's host and
// port, the description given and the server's product.
TEST_F(FicheSaisieConnexionClient, ServeurChoisiParRecherche)
{
  // The empty description is the telling case: typed by hand it would keep Valider disabled, but a
  // picked server is accepted with it, and it comes back empty.
  for (const char* LDescriptionDonnee : {"Salle A", ""}) {
    SCOPED_TRACE(LDescriptionDonnee);
    std::string LHote = "srv-a", LDescription = LDescriptionDonnee;
    uint16_t LPort = 8091;
    TypeProduitVarneth LProduit = PVN_NONASSIGNE;
    TypeParametresRechercheUDPClient LCourants;
    bool LFermeeAussitot = false;
    PendantDialogueModal<TFicheSaisieConnexionClient>([&](TFicheSaisieConnexionClient* f) {
      EXPECT_TRUE(f->PanelRechercheUDP()->GetVisible());
      // This text must not come back: after a pick, the description returned is the one given to
      // Executer.
      f->EditDescription()->SetText("Tapée puis oubliée");
      TypeAffichageServeurUDP LServeur;
      LServeur.Hote = "poste-cdi";
      // Name and address are both filled in, and the checks below show that the name is the one
      // kept as host.
      LServeur.StrAdresseIp = "192.168.1.20";
      LServeur.PortTCP = 8095;
      LServeur.GenreProduit = PVN_BREVANE;
      f->ChoisirServeur(LServeur);
      // Read straight after the pick, before any click, which shows that ChoisirServeur alone sets
      // the result.
      LFermeeAussitot = f->GetModalResult() == mrOk;
      EXPECT_EQ("poste-cdi", f->EditNomDHote()->GetText());
      EXPECT_EQ("8095", f->EditPort()->GetText());
      EXPECT_TRUE(f->AServeurChoisi());
    });
    EXPECT_TRUE(TFicheSaisieConnexionClient::Executer(nullptr, {}, LCourants, true, 2, {PVN_BREVANE}, {}, PortsInterdits, LHote, LPort,
                                                      LDescription, LProduit));
    EXPECT_TRUE(LFermeeAussitot);
    EXPECT_EQ("poste-cdi", LHote);
    EXPECT_EQ(8095, LPort);
    EXPECT_EQ(LDescriptionDonnee, LDescription);
    EXPECT_EQ(PVN_BREVANE, LProduit);
  }
}

// A picked server carries its product, which is true only as long as host and port still name that
// server. Changing either by hand must drop the pick, and the product with it.
TEST_F(FicheSaisieConnexionClient, ServeurChoisiOublieSiLaSaisieChange)
{
  TObjetPossede<TFicheSaisieConnexionClient> f(Fiche(true));
  TypeAffichageServeurUDP LServeur;
  LServeur.Hote = "poste-cdi";
  LServeur.PortTCP = 8095;
  LServeur.GenreProduit = PVN_BREVANE;
  f->ChoisirServeur(LServeur);
  // The pick has set mrOk; it is cleared so the entry can go on as if the dialog were still being
  // filled in.
  f->SetModalResult(mrNone);
  // The same port left again keeps it; another host forgets it.
  QuitterPort(f.get(), "8095", f->EditNomDHote());
  EXPECT_TRUE(f->AServeurChoisi());
  // The focus is already on the host edit from the step before, so the next line leaves it with a
  // changed text.
  f->EditNomDHote()->SetText("autre-poste");
  (void)f->FocusControl(f->EditDescription());
  EXPECT_FALSE(f->AServeurChoisi());
  // Picked again because the changed host has dropped the first pick; this time the port alone
  // differs, 8096 against 8095.
  f->ChoisirServeur(LServeur);
  f->SetModalResult(mrNone);
  QuitterPort(f.get(), "8096", f->EditDescription());
  EXPECT_FALSE(f->AServeurChoisi());
  std::string LHote, LDescription;
  uint16_t LPort = 0;
  // Starts at another product, so the value read below proves that Lire wrote PVN_NONASSIGNE.
  TypeProduitVarneth LProduit = PVN_QX;
  f->Lire(LHote, LPort, LDescription, LProduit);
  EXPECT_EQ(PVN_NONASSIGNE, LProduit);
  EXPECT_EQ(8096, LPort);
}


// The main window's link on the page of an unreachable server, through the registered entry.
TEST_F(FicheSaisieConnexionClient, LienDeLaFenetrePrincipale)
{
  // The list starts without servers but with the forbidden ports, which the dialog must receive
  // from it, since this test never passes them to the dialog itself.
  IPtr<TListeServeursADistanceEssai> LListe(
    Creer<TListeServeursADistanceEssai>(std::vector<TypeServeurAdministreADistance>{}, PortsInterdits));
  TypeServeurAdministreADistance LServeur;
  LServeur.Identifiant = "cle-1";
  LServeur.Nom = "Lycée";
  LServeur.AdresseServeur = "ancienne.adresse";
  LServeur.PortServeur = 8091;
  LServeur.Description = "Salle A";
  LListe->Serveurs = {LServeur};

  // Nothing may be registered beforehand, otherwise the check after the registration would prove
  // nothing.
  EXPECT_FALSE(TServiceInscrit<ISaisieConnexionClient>::Courant());
  InscrireSaisieConnexionClient();
  ASSERT_TRUE(TServiceInscrit<ISaisieConnexionClient>::Courant());

  enum TFin { finValider, finPortInterdit };
  // The order counts: the refused turn goes first and must leave the list untouched, since the
  // second turn expects to find "ancienne.adresse" in the dialog again.
  for (TFin LFin : {finPortInterdit, finValider}) {
    SCOPED_TRACE(LFin);
    FMessages->Textes.clear();
    PendantDialogueModal<TFicheSaisieConnexionClient>([&](TFicheSaisieConnexionClient* f) {
      EXPECT_EQ("ancienne.adresse", f->EditNomDHote()->GetText());
      EXPECT_EQ("Salle A", f->EditDescription()->GetText());
      EXPECT_FALSE(f->PanelRechercheUDP()->GetVisible());
      f->EditNomDHote()->SetText("nouvelle.adresse");
      if (LFin == finPortInterdit) {
        // The list's forbidden ports are refused: the port is kept in its edit, Valider stays off.
        QuitterPort(f, "49400", f->EditDescription());
        EXPECT_FALSE(f->BtnValider()->GetEnabled());
        // Cancelling from the refused port adds no second message, which is why exactly one is
        // expected after the call.
        Cliquer(f->BtnAnnuler());
        return;
      }
      f->EditPort()->SetText("4100");
      f->EditDescription()->SetText("Salle B");
      Cliquer(f->BtnValider());
    });
    // The server is found by its identifier, and the answer is true only for the turn that ends
    // with Valider.
    EXPECT_EQ(LFin == finValider, ModifierServeurADistance(LListe.get(), "cle-1", nullptr));
    const TypeServeurAdministreADistance& LRendu = LListe->Serveurs[0];
    // Identifier and name are not part of the entry, so they must survive both turns.
    EXPECT_EQ("cle-1", LRendu.Identifiant);
    EXPECT_EQ("Lycée", LRendu.Nom);
    if (LFin == finPortInterdit) {
      EXPECT_EQ(std::vector<std::string>{"0|Le port 49400 n'est pas autorisé dans ce contexte"}, FMessages->Textes);
      EXPECT_EQ("ancienne.adresse", LRendu.AdresseServeur);
      EXPECT_EQ(8091, LRendu.PortServeur);
    } else {
      EXPECT_EQ("nouvelle.adresse", LRendu.AdresseServeur);
      EXPECT_EQ(4100, LRendu.PortServeur);
      EXPECT_EQ("Salle B", LRendu.Description);
    }
  }
  // The registration outlives the dialog, so it is removed here to leave the next test with none.
  DesinscrireSaisieConnexionClient();
  EXPECT_FALSE(TServiceInscrit<ISaisieConnexionClient>::Courant());
}
// The search button opens the search with the entry's settings: the demonstration server answers
// on the loopback, its row is picked, and the entry closes at once, validated, with its host and
// port and the description given.
TEST_F(FicheSaisieConnexionClient, RechercheDuServeurDeDemonstration)
{
  IPtr<IInformationApplication> LConsole(
    Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_AdminServeurDonnees, false, FRANCE, seAucune));
  // The application information is made available to code that looks it up by its identifier, and
  // has to be withdrawn at the end because the dictionary is shared.
  TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID}, IPtr<IInterface>(LConsole.get()));
  DefinirOptionControlerPays(false);
  // The server runs until the end of the test. Its ports are asked from it and not written down
  // here, so they need not be fixed.
  TServeurDemoLance LDemo;
  TypeParametresRechercheUDPClient LCourants{LDemo.PortUDP(), TOctetsIp{127, 0, 0, 1}, TexteVersAdresseIP("::1")};
  std::string LHote = "ancienne.adresse", LDescription = "Salle A";
  uint16_t LPort = 8091;
  TypeProduitVarneth LProduit = PVN_QX;
  std::string LHoteVu, LLibelleBouton;
  PendantDialogueModal<TFicheSaisieConnexionClient>([&](TFicheSaisieConnexionClient* f) {
    f->EditDescription()->SetText("Tapée puis oubliée");
    // Two modal dialogs are nested. The callback for the search is set up before the click,
    // because Click does not return until the search has closed.
    PendantDialogueModal<TFicheRechercheServeurParUDP>([&](TFicheRechercheServeurParUDP* r) {
      LLibelleBouton = r->BoutonCreer()->GetCaption();
      // The answer arrives over the network after the search opens, so the row is waited for.
      // Exactly one is required, as the steps below take row 1 without looking at what it is.
      ASSERT_TRUE(AttendreQue([&] { return r->Serveurs()->NombreArticles() == 1; }, 300));
      LHoteVu = r->ServeurAuRang(1)->Hote;
      ASSERT_TRUE(r->ListeServeursUDP()->Grille()->SelectionnerLigne(1));
      // The selection handler is called directly, so the button and the pick work from the row
      // just selected.
      r->ListeServeursUDPSurSelection(nullptr);
      r->SetModalResult(mrOk);
    });
    f->BtnRechercherServeurUDP()->Click();
  });
  const bool LValide = TFicheSaisieConnexionClient::Executer(LConsole, {}, LCourants, true, 2, {PVN_BREVANE}, {GAI_ServeurDonnees},
                                                             PortsInterdits, LHote, LPort, LDescription, LProduit);
  // The option and the extension are put back before the checks, since the ASSERT below can leave
  // the test early and would otherwise carry them into the next one.
  DefinirOptionControlerPays(true);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_TRUE(LValide);
  EXPECT_EQ("Sélectionner", LLibelleBouton);
  ASSERT_FALSE(LHoteVu.empty());
  // The host depends on the machine running the test, so it is compared with what the search row
  // held and not with a fixed name.
  EXPECT_EQ(LHoteVu, LHote);
  EXPECT_EQ(LDemo.PortTCP(), LPort);
  EXPECT_EQ("Salle A", LDescription);
  EXPECT_EQ(PVN_BREVANE, LProduit);
  // The settings come back from the search.
  EXPECT_EQ(LDemo.PortUDP(), LCourants.Port);
  EXPECT_TRUE(FMessages->Textes.empty());
}
}  // namespace
