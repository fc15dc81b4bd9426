#pragma once
// A form of the headless window back end to put the toolkit's controls on, and the loop that
// lets their timers fire. A test class that needs another size or more set-up calls
// FicheEssai::SetUp first.

#include <gtest/gtest.h>

#include <functional>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Horloge.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/AttendreQue.h"

class FicheEssai : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(100, 100, 400, 300);
  }
  void TearDown() override
  {
    if (FFiche)
      FFiche->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  template <class C>
  C* Ajouter(TWinControl* AParent, TRect ALimites = {})
  {
    C* c = Creer<C>(FFiche);
    if (!ALimites.IsEmpty())
      c->SetBoundsRect(ALimites);
    c->SetParent(AParent);
    return c;
  }
  // Pumps the loop until ACondition holds or about a second went by; whether it holds.
  static bool AttendreQue(const std::function<bool()>& ACondition, int AEssais = 100)
  {
    return ::AttendreQue(ACondition, AEssais * 10, [] { PomperUneFois(); });
  }
  // A left click in the middle of the control, through the window's own mouse messages.
  static void Cliquer(TControl* AControle)
  {
    const TPoint P = AControle->ClientToScreen({AControle->GetWidth() / 2, AControle->GetHeight() / 2});
    InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, P);
    Application->ProcessMessages();
  }
  // Pumps for about ADuree ms.
  static void Pomper(int ADuree)
  {
    for (int i = 0; i < ADuree / 10; ++i)
      PomperUneFois();
  }
  // On a test clock time passes only when the test moves it: the pump then does not wait for it.
  static void PomperUneFois()
  {
    (void)AttendreMessage(HorlogeInscrite() ? 0 : 10);
    Application->ProcessMessages();
  }
  TForm* FFiche = nullptr;
};

// The form shown as the application's main form, as the dialogs under test expect their owner.
class FichePrincipaleEssai : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 800, 600);
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
};
