// The look of the info tip of an edit, below it and above it near the bottom of the screen, and
// of the HTML error frame in its dialog, in real windows.
#include "CommunProduits/Affichage/Controles/FrameAfficHtml.h"
#include "CommunProduits/Affichage/Controles/VnInfoTypeWindow.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// An edit at the top of a form, or at the bottom of the screen; its tip.
HWND MontrerInfoTip(bool AEnBas, const std::string& ATexte)
{
  auto* f = Creer<TForm>(Application);
  const TMoniteur LMoniteur = MoniteurDeRect(Bounds(0, 0, 10, 10));
  f->SetBounds(40, AEnBas ? LMoniteur.Limites.Bottom - 90 : 40, 260, 80);
  auto* e = Creer<TEdit>(f);
  e->SetBounds(10, 10, 120, 22);
  e->SetParent(f);
  e->SetText(AEnBas ? "70000" : "-3");
  f->Show();
  Screen->DefinirFicheActive(f);
  auto* LTip = TInfoTipWindow::CreatePourEdit(e);
  (void)LTip->DisplayHint(ATexte, LMoniteur.Limites, e->ClientToScreen(TPoint{0, e->GetHeight()}));
  return LTip->Bulle().Handle();
}
}  // namespace

TEST(CapturesInfoTipErreurDeathTest, InfoTipSousLEdit)
{
  VN_COMPARER_CAPTURE(
    "Controles/InfoTipDessous", []() -> HWND { return MontrerInfoTip(false, "Le nombre doit être positif."); },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesInfoTipErreurDeathTest, InfoTipAuDessusPresDuBas)
{
  VN_COMPARER_CAPTURE(
    "Controles/InfoTipDessus",
    []() -> HWND {
      return MontrerInfoTip(true,
                            "Le port doit être compris entre 1 et 65535 ; les ports déjà utilisés par un autre service sont refusés.");
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesInfoTipErreurDeathTest, FrameDErreurHtml)
{
  VN_COMPARER_CAPTURE(
    "Controles/ErreurHtml",
    []() -> HWND {
      auto* f = Creer<TForm>(Application);
      f->SetBounds(20, 20, 200, 100);
      f->Show();
      Application->SetMainForm(f);
      TFrameAfficHtml* LFrame = nullptr;
      auto* LBoite = CreerBoiteErreurHtml("Connexion impossible", "Le serveur administré a refusé la connexion de la console.",
                                          "délai de réponse dépassé (30 s)",
                                          "<h3>Rapport du serveur</h3><p>La demande <b>OuvrirSession</b> est restée sans "
                                          "réponse.</p><ul><li>Port : 8080</li><li>Adresse : 10.0.0.12</li></ul>",
                                          LFrame);
      LBoite->Show();
      return LBoite->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
