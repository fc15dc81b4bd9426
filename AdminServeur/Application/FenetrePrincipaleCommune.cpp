/*
 * Runs the main window's periodic refresh, filters its keys and ends the application on two window
 * messages. The service calls go through Entrer, Executer and Sortir, and Executer leads to the
 * timed refresh. Keys pass through KeyDown before the menus, while messages reach WndProc, which
 * lets the form handle them first.
 */
#include "AdminServeur/Application/FenetrePrincipaleCommune.h"

#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/StdCtrls.h"

TVnFenetrePrincipaleCommune::TVnFenetrePrincipaleCommune(TComponent* AOwner) : TForm(AOwner)
{
  // The shortcut filter sees every key before the focused control and the menus do.
  SetKeyPreview(true);
}

bool TVnFenetrePrincipaleCommune::Entrer()
{
  // A refused entry leaves the counter alone, so Sortir must follow only an Entrer that returned
  // true.
  if (FEntrees != 0)
    return false;
  ++FEntrees;
  return true;
}

bool TVnFenetrePrincipaleCommune::TraiterActualisation()
{
  const int64_t LMaintenant = TickHorloge();
  // With a refresh at tick 1000 the next limit is 1500; a call at 1500 does nothing, one at 1501
  // refreshes.
  if (FProchaineActualisation == 0 || FProchaineActualisation < LMaintenant) {
    FProchaineActualisation = LMaintenant + DelaiActualisation;
    ActualiserAffichage();
  }
  return true;
}

void TVnFenetrePrincipaleCommune::RamenerAuPremierPlan()
{
  if (GetWindowState() == wsMinimized)
    SetWindowState(wsNormal);
  BringToFront();
}

bool TVnFenetrePrincipaleCommune::EstControleDeSaisie(TControl* AControle)
{
  return dynamic_cast<TCustomEdit*>(AControle) || dynamic_cast<TCustomComboBox*>(AControle) || dynamic_cast<TCustomListBox*>(AControle) ||
    dynamic_cast<TVnCustomHTMLViewer*>(AControle);
}

bool TVnFenetrePrincipaleCommune::EstCandidatRaccourci(WPARAM AKey, TShiftState AShift)
{
  // F5 qualifies alone, a letter only with ctrl or alt; shift does not count.
  return AShift.Contient(ssCtrl) || AShift.Contient(ssAlt) || (AKey >= VK_F1 && AKey <= VK_F12);
}

void TVnFenetrePrincipaleCommune::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TForm::KeyDown(AKey, AShift);
  // A key of 0 was already consumed by the inherited handling.
  if (AKey == 0 || !EstCandidatRaccourci(AKey, AShift) || EstRaccourciSpecifique(AKey, AShift))
    return;
  if (TSingletonGestionSaisies::EstEnSaisie() || !GetVisible())
    return;
  TWinControl* LFocus = GetActiveControl();
  if (EstControleDeSaisie(LFocus) && !EstRaccourciAutorise(AKey, AShift)) {
    // The key goes to the input control, never to the menus.
    if (LFocus->EnabledEffectif())
      LFocus->KeyDown(AKey, AShift);
    AKey = 0;
  }
}

void TVnFenetrePrincipaleCommune::VisibleChanging()
{
  TForm::VisibleChanging();
  if (!GetVisible())
    SurAffichage();
}

void TVnFenetrePrincipaleCommune::WndProc(TMessage& AMessage)
{
  // The number is copied first, because the inherited handling receives the message by reference.
  const UINT LMessage = AMessage.Msg;
  TForm::WndProc(AMessage);
  // Without the test against 0, a message numbered 0 would end the application before the stop
  // message is registered.
  if (FIdentifiantMessageArret != 0 && LMessage == FIdentifiantMessageArret) {
    Application->Terminate();
    return;
  }
  // The inherited handling answers 0 to a message it does not know: the session may end.
  if (LMessage == MessageFinDeSession)
    Application->Terminate();
}

void TVnFenetrePrincipaleCommune::DeplacerParLegende(TMouseButton AButton)
{
  if (GetBorderStyle() != bsNone || AButton != mbLeft)
    return;
  (void)ReleaseCapture();
  (void)SendMessage(Handle(), WM_SYSCOMMAND, CommandeDeplacementParLegende, 0);
}
