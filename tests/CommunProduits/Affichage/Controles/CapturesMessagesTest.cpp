// The look of the message boxes in a real window: an information box around its text, and a
// confirmation with two check boxes whose delay runs.
#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// Makes the owner of the boxes and registers it as the main form without showing it. The callers
// write this call as an argument of Creer, so the main form is in place before the box is
// constructed.
TForm* FichePrincipale()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(0, 0, 900, 700);
  Application->SetMainForm(f);
  return f;
}

// The button set is passed empty: whatever buttons the picture shows come from the box's class,
// not from this call.
HWND BoiteInformation()
{
  auto* b = Creer<TVnInformationNCheckBox>(FichePrincipale(), TVnBDBoutons{});
  b->SetCaption("Information - Console");
  b->SetTitre("Information - Console");
  b->SetTitreMessage("Sauvegarde terminée");
  // The \n puts an explicit line break in the message, next to any wrapping the box does by
  // itself.
  b->SetTexteMessage("La base a été sauvegardée dans le dossier des archives.\nElle pourra être restaurée depuis la page des sauvegardes.");
  b->Show();
  return b->Handle();
}

// Unlike the information box, the buttons are named here: Yes and No, for the question set below.
HWND ConfirmationAvecCasesEtDelai()
{
  auto* b = Creer<TVnConfirmationNCheckBoxAvecDelai>(FichePrincipale(), TVnBDBoutons{VnBYes, VnBNo});
  b->SetTitre("Confirmation - Console");
  b->SetTitreMessage("Déconnexion des utilisateurs");
  b->SetTexteMessage("3 utilisateurs sont connectés au serveur.");
  b->SetTitreQuestion("Voulez-vous les déconnecter ?");
  // The two calls pass opposite booleans, so one picture covers both values.
  b->AjouterUneCheckBox("Prévenir les utilisateurs par un message", 1, "Prevenir", -1, true, nullptr);
  b->AjouterUneCheckBox("Bloquer les nouvelles connexions", 1, "Bloquer", -1, false, nullptr);
  // The delay is given before Show, so the box already has it when it is first drawn.
  b->SetDelai(60000);
  b->Show();
  return b->Handle();
}
}  // namespace

TEST(CapturesMessagesDeathTest, Information)
{
  VN_COMPARER_CAPTURE(
    "Controles/MessageInformation", []() -> HWND { return BoiteInformation(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesMessagesDeathTest, ConfirmationAvecDeuxCasesEtDelai)
{
  VN_COMPARER_CAPTURE(
    "Controles/MessageConfirmationCasesDelai", []() -> HWND { return ConfirmationAvecCasesEtDelai(); }, (TToleranceCapture{24, 0.002}));
}
