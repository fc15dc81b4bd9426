// The search settings dialog on the headless back end: its texts, the checks made when a field is
// left (the focus moved as a click or Tab moves it), "Réinitialiser", and the modal entry that
// reads the settings back.
#include "AdminServeur/Fenetre/FicheParametrageRechercheUDP.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/AdresseIp.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// Messages are recorded as a field, a bar, then the text, and the tests compare the whole string,
// so the leading "0|" is part of the expected value and a message recorded with another field
// would fail.
const std::string PlageIPv4 = "0|L'adresse du groupe multicast doit être dans la plage d'adresses IP 224.0.0.0 - 239.255.255.255.";
// The lower bound has only its first byte set to ff and the upper bound is the last IPv6 address,
// so that byte alone decides: ff02::1 is inside and fe80::1 is outside.
const std::string PlageIPv6 = "0|L'adresse du groupe multicast doit être dans la plage d'adresses IP "
                              "ff00:0000:0000:0000:0000:0000:0000:0000 - ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff.";

// Both texts go through TexteVersAdresseIP, as the expected values of the tests do, so addresses
// are compared in converted form and not by their spelling.
TypeParametresRechercheUDPClient Parametres(uint16_t APort, const char* AIPv4, const char* AIPv6)
{
  return {APort, TexteVersAdresseIP(AIPv4), TexteVersAdresseIP(AIPv6)};
}

// The message recorder stays registered from SetUp to TearDown, so what a check displays ends up
// in FMessages->Textes instead of needing an answer. The form is not a member: a test takes one or
// several from Fiche() and owns them.
class FicheParametrageRechercheUDP : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FMessages = Creer<TMessagesSimplesEssai>();
    // The registration needs an existing recorder, which is why it is an optional filled here and
    // not a plain member built with the fixture.
    FInscription.emplace(FMessages);
  }
  void TearDown() override
  {
    // The registration ends first, while the recorder and the application set up by the base
    // fixture still exist.
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  // Returns a form already shown, because the tests move the focus between its controls. The
  // caller owns the result and puts it in a TObjetPossede, which ends it at the end of the scope.
  TFicheParametrageRechercheUDP* Fiche()
  {
    auto* f = Creer<TFicheParametrageRechercheUDP>(FFiche);
    // The first settings are those displayed, the second are those "Réinitialiser" brings back.
    // They differ in all three fields, so a test can tell which set is on screen.
    f->Initialiser(Parametres(0, "239.255.255.250", "ff02::c"), Parametres(49200, "239.192.0.1", "ff15::1"));
    f->Show();
    // The messages posted by the showing are handled here, so they cannot move the focus later in
    // the middle of a test.
    Application->ProcessMessages();
    return f;
  }
  IPtr<TMessagesSimplesEssai> FMessages;
  std::optional<TInscriptionMessagesSimplesEssai> FInscription;
};

TEST_F(FicheParametrageRechercheUDP, TextesEtDisposition)
{
  TObjetPossede<TFicheParametrageRechercheUDP> f(Fiche());
  EXPECT_EQ("Paramétrage avancé recherche UDP", f->GetCaption());
  EXPECT_EQ("Port :", f->LabelPort()->GetCaption());
  EXPECT_EQ("Adresse groupe multicast IP v4 :", f->LabelAdresseMulticastIPv4()->GetCaption());
  EXPECT_EQ("Adresse groupe multicast IP v6 :", f->LabelAdresseMulticastIPv6()->GetCaption());
  EXPECT_EQ("&Annuler", f->BoutonAnnuler()->GetCaption());
  EXPECT_EQ("&Valider", f->BoutonValider()->GetCaption());
  EXPECT_EQ("Réinitialiser", f->BoutonReInitialiser()->GetCaption());
  EXPECT_EQ(mrCancel, f->BoutonAnnuler()->GetModalResult());
  EXPECT_EQ(mrOk, f->BoutonValider()->GetModalResult());
  // mrNone keeps "Réinitialiser" from closing the modal dialog: it only rewrites the fields, while
  // the two other buttons end the dialog with their result.
  EXPECT_EQ(mrNone, f->BoutonReInitialiser()->GetModalResult());
  // Fifteen characters hold the longest dotted IPv4 text: four groups of three digits and three
  // dots, as in 255.255.255.255.
  EXPECT_EQ(15, f->EditAdresseMulticastIPv4()->GetMaxLength());
  // The longest IPv6 text, with an IPv4 tail, fits.
  EXPECT_EQ(45, f->EditAdresseMulticastIPv6()->GetMaxLength());
  // Shown: the port empty for 0, the IPv6 group in its short form.
  EXPECT_EQ("", f->EditPort()->GetText());
  EXPECT_EQ("239.255.255.250", f->EditAdresseMulticastIPv4()->GetText());
  EXPECT_EQ("ff02::c", f->EditAdresseMulticastIPv6()->GetText());
  // Valider at the right, Annuler beside it, Réinitialiser at the other end.
  EXPECT_GT(f->BoutonValider()->GetLeft(), f->BoutonAnnuler()->GetLeft());
  // The right edge of "Réinitialiser" is compared here, not only its left one, so the two buttons
  // may not overlap.
  EXPECT_GT(f->BoutonAnnuler()->GetLeft(), f->BoutonReInitialiser()->GetLeft() + f->BoutonReInitialiser()->GetWidth());
  for (TControl* c : {static_cast<TControl*>(f->EditPort()), static_cast<TControl*>(f->EditAdresseMulticastIPv4()),
                      static_cast<TControl*>(f->EditAdresseMulticastIPv6())})
    EXPECT_LE(c->GetTop() + c->GetHeight(), f->PanelBtns()->GetTop()) << c->GetName();
  EXPECT_EQ(f->EditPort(), f->GetActiveControl());
}

TEST_F(FicheParametrageRechercheUDP, SortieDUneAdresse)
{
  struct TCas
  {
    bool IPv4;
    const char* Texte;
    std::string Message;  // empty: accepted
  };
  // The two messages separate two failures: a text that parses but lies outside the range, and a
  // text that does not parse. An empty address counts as out of range, and spaces around an
  // address are ignored, as " ff15::1 " shows.
  const TCas LCas[] = {
    {true, "239.1.2.3", ""},
    {true, "224.0.0.0", ""},
    {true, "192.168.1.1", PlageIPv4},
    // An IPv6 group in the IPv4 edit is outside its block.
    {true, "ff02::1", PlageIPv4},
    {true, "", PlageIPv4},
    {true, "239.1.2", "0|\"239.1.2\" n'est pas une adresse IP valide."},
    {false, "ff02::1", ""},
    {false, " ff15::1 ", ""},
    {false, "fe80::1", PlageIPv6},
    {false, "239.1.2.3", PlageIPv6},
    {false, "ff02::1::2", "0|\"ff02::1::2\" n'est pas une adresse IP valide."},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.IPv4 ? "IPv4 " : "IPv6 ") + C.Texte);
    // Each case gets a new form, so text refused by one case, which keeps the focus in its edit,
    // cannot hold back the next.
    TObjetPossede<TFicheParametrageRechercheUDP> f(Fiche());
    TVnEdit* LEdit = C.IPv4 ? f->EditAdresseMulticastIPv4() : f->EditAdresseMulticastIPv6();
    // The form opens with the focus in the port, so the edit must first receive it: the check runs
    // on leaving, and an edit that never had the focus would not be checked.
    ASSERT_TRUE(f->FocusControl(LEdit));
    LEdit->SetText(C.Texte);
    FMessages->Textes.clear();
    (void)f->FocusControl(f->EditPort());
    if (C.Message.empty()) {
      EXPECT_TRUE(FMessages->Textes.empty());
      EXPECT_EQ(f->EditPort(), f->GetActiveControl());
    } else {
      // Comparing the whole vector also proves that a single message was shown, although the focus
      // left the edit and came back.
      EXPECT_EQ(std::vector<std::string>{C.Message}, FMessages->Textes);
      // The focus is back in the edit and the text typed is still there.
      EXPECT_EQ(LEdit, f->GetActiveControl());
      EXPECT_EQ(C.Texte, LEdit->GetText());
    }
  }
}

TEST_F(FicheParametrageRechercheUDP, SortieVersAnnulerOuReinitialiserSansControle)
{
  TObjetPossede<TFicheParametrageRechercheUDP> f(Fiche());
  // These two buttons discard what was typed, so an invalid address must not hold the user in the
  // edit. The second pass starts from Annuler and gives the edit the focus again before writing
  // the same invalid address.
  for (TWinControl* LCible : {static_cast<TWinControl*>(f->BoutonAnnuler()), static_cast<TWinControl*>(f->BoutonReInitialiser())}) {
    ASSERT_TRUE(f->FocusControl(f->EditAdresseMulticastIPv4()));
    f->EditAdresseMulticastIPv4()->SetText("192.168.1.1");
    EXPECT_TRUE(f->FocusControl(LCible));
    EXPECT_TRUE(FMessages->Textes.empty()) << LCible->GetName();
  }
  // The port is not checked on its way to Annuler; it is on its way elsewhere.
  ASSERT_TRUE(f->FocusControl(f->EditPort()));
  f->EditPort()->SetText("0");
  EXPECT_TRUE(f->FocusControl(f->BoutonAnnuler()));
  EXPECT_TRUE(FMessages->Textes.empty());
  ASSERT_TRUE(f->FocusControl(f->EditPort()));
  // FocusControl returns false when the control being left refuses the exit. The address edits let
  // the focus go to this button, but the port does not.
  EXPECT_FALSE(f->FocusControl(f->BoutonReInitialiser()));
  EXPECT_EQ(std::vector<std::string>{"0|0 n'est pas un numéro de port valide."}, FMessages->Textes);
  EXPECT_EQ(f->EditPort(), f->GetActiveControl());
}

TEST_F(FicheParametrageRechercheUDP, SortieDuPort)
{
  struct TCas
  {
    const char* Texte;
    std::string Message;
  };
  // Blank text leaves the port silently, while a written 0 is refused, so the check has to tell
  // "nothing typed" from the value 0. 70000 is above 65535, the highest port number.
  const TCas LCas[] = {
    // A reserved port is the servers' choice: no warning here.
    {"80", ""},
    {"49200", ""},
    // Left empty: nothing said until the settings are read.
    {"", ""},
    {"  ", ""},
    {"0", "0|0 n'est pas un numéro de port valide."},
    {"70000", "0|70000 n'est pas un numéro de port valide."},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    TObjetPossede<TFicheParametrageRechercheUDP> f(Fiche());
    // No FocusControl is needed first: the port has the focus as soon as the form is shown, so
    // moving to the IPv4 edit is enough to run its check.
    f->EditPort()->SetText(C.Texte);
    FMessages->Textes.clear();
    (void)f->FocusControl(f->EditAdresseMulticastIPv4());
    if (C.Message.empty()) {
      EXPECT_TRUE(FMessages->Textes.empty());
      EXPECT_EQ(f->EditAdresseMulticastIPv4(), f->GetActiveControl());
    } else {
      EXPECT_EQ(std::vector<std::string>{C.Message}, FMessages->Textes);
      EXPECT_EQ(f->EditPort(), f->GetActiveControl());
    }
  }
}

TEST_F(FicheParametrageRechercheUDP, Reinitialiser)
{
  TObjetPossede<TFicheParametrageRechercheUDP> f(Fiche());
  ASSERT_TRUE(f->FocusControl(f->EditAdresseMulticastIPv6()));
  // This text is not an address and would be refused on the way to another field. The click below
  // moves the focus to the button, and the absence of messages shows that the check was skipped.
  f->EditAdresseMulticastIPv6()->SetText("n'importe quoi");
  Cliquer(f->BoutonReInitialiser());
  EXPECT_TRUE(FMessages->Textes.empty());
  EXPECT_EQ("49200", f->EditPort()->GetText());
  EXPECT_EQ("239.192.0.1", f->EditAdresseMulticastIPv4()->GetText());
  EXPECT_EQ("ff15::1", f->EditAdresseMulticastIPv6()->GetText());
  EXPECT_EQ(f->EditPort(), f->GetActiveControl());
  // Reading the settings back shows that the rewritten texts convert to the default values, not
  // just that they look right on screen.
  const TypeParametresRechercheUDPClient LLus = f->LireParametres();
  EXPECT_EQ(49200, LLus.Port);
  EXPECT_EQ(TexteVersAdresseIP("239.192.0.1"), LLus.AdresseMulticastIPv4);
  EXPECT_EQ(TexteVersAdresseIP("ff15::1"), LLus.AdresseMulticastIPv6);
}

TEST_F(FicheParametrageRechercheUDP, SaisieModale)
{
  enum TFin { finValider, finEntree, finAnnuler };
  for (TFin LFin : {finValider, finEntree, finAnnuler}) {
    SCOPED_TRACE(LFin);
    FMessages->Textes.clear();
    TypeParametresRechercheUDPClient LCourants = Parametres(49200, "239.255.255.250", "ff02::c");
    // The callback is set up before Executer, which returns only once the dialog has closed. It
    // runs while the dialog is open and must close it, otherwise the test would stay in the modal
    // loop.
    PendantDialogueModal<TFicheParametrageRechercheUDP>([&](TFicheParametrageRechercheUDP* f) {
      EXPECT_EQ("49200", f->EditPort()->GetText());
      f->EditPort()->SetText("49300");
      // Leaving the port runs its check on 49300. The IPv4 edit then keeps the focus, so with
      // finEntree the key is sent from a field that was never left.
      ASSERT_TRUE(f->FocusControl(f->EditAdresseMulticastIPv4()));
      f->EditAdresseMulticastIPv4()->SetText("239.0.0.9");
      switch (LFin) {
        case finValider: Cliquer(f->BoutonValider()); break;
        case finAnnuler: Cliquer(f->BoutonAnnuler()); break;
        case finEntree:
          InjecterTouche(WM_KEYDOWN, VK_RETURN);
          InjecterTouche(WM_KEYUP, VK_RETURN);
          break;
      }
    });
    // The default settings differ from both the current and the typed ones, so if they leaked into
    // the result without a reset, the comparisons below would show it.
    EXPECT_EQ(LFin != finAnnuler, TFicheParametrageRechercheUDP::Executer(LCourants, Parametres(1, "239.0.0.1", "ff02::1")));
    EXPECT_TRUE(FMessages->Textes.empty());
    // LCourants is both input and output: validating replaces the port 49200 by 49300, and
    // cancelling leaves the caller's settings as they were.
    EXPECT_EQ(LFin != finAnnuler ? 49300 : 49200, LCourants.Port);
    EXPECT_EQ(TexteVersAdresseIP(LFin != finAnnuler ? "239.0.0.9" : "239.255.255.250"), LCourants.AdresseMulticastIPv4);
    EXPECT_EQ(TexteVersAdresseIP("ff02::c"), LCourants.AdresseMulticastIPv6);
  }
}

// Enter validates from the field typed in, which was never left: every field is checked again
// and the dialog stays open on the first that fails, the focus in it.
TEST_F(FicheParametrageRechercheUDP, ValidationRefuseUnChampInvalide)
{
  struct TCas
  {
    const char* Port;
    const char* IPv4;
    const char* IPv6;
    int Champ;  // -1: accepted, else 0 port, 1 IPv4, 2 IPv6
    std::string Message;
  };
  // Each refused row has one wrong field. The empty port, accepted when the field is left, is
  // refused here as 0, because validation needs a real value.
  const TCas LCas[] = {
    {"49300", "239.0.0.9", "ff02::1", -1, ""},
    {"", "239.0.0.9", "ff02::1", 0, "0|0 n'est pas un numéro de port valide."},
    {"49300", "10.0.0.1", "ff02::1", 1, PlageIPv4},
    {"49300", "239.0.0.9", "", 2, PlageIPv6},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.Port) + "/" + C.IPv4 + "/" + C.IPv6);
    FMessages->Textes.clear();
    TObjetPossede<TFicheParametrageRechercheUDP> f(Fiche());
    f->EditPort()->SetText(C.Port);
    // The focus is still in the port, so writing these two texts runs no exit check. Invalid
    // addresses therefore reach CloseQuery, which is the check under test.
    f->EditAdresseMulticastIPv4()->SetText(C.IPv4);
    f->EditAdresseMulticastIPv6()->SetText(C.IPv6);
    ASSERT_TRUE(f->FocusControl(f->BoutonValider()));
    // Setting the result and calling CloseQuery reproduces what closing by "Valider" asks of the
    // form, without a modal loop.
    f->SetModalResult(mrOk);
    EXPECT_EQ(C.Champ < 0, f->CloseQuery());
    if (C.Champ < 0) {
      EXPECT_TRUE(FMessages->Textes.empty());
      continue;
    }
    EXPECT_EQ(std::vector<std::string>{C.Message}, FMessages->Textes);
    // The order of the array follows the values of Champ: 0 port, 1 IPv4, 2 IPv6.
    TWinControl* LChamps[] = {f->EditPort(), f->EditAdresseMulticastIPv4(), f->EditAdresseMulticastIPv6()};
    EXPECT_EQ(LChamps[C.Champ], f->GetActiveControl());
    // Cancelling is never refused.
    f->SetModalResult(mrCancel);
    EXPECT_TRUE(f->CloseQuery());
  }
}
}  // namespace
