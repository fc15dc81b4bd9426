// The grid's keyboard: moves of the current cell or row, paging, the walk through a tree of
// articles with Left and Right, Shift ranges, and the typing search that jumps to the first row
// whose cell in the sort column starts like the typed text.

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Fenetres/Fenetres.h"

void TVarneListe::TerminerRecherche()
{
  const bool LActive = !FTexteRecherche.empty() && FEtatRecherche != 0;
  FResultatRecherche.Methode = apPire;
  FResultatRecherche.Index = -1;
  FTexteRecherche.clear();
  if (LActive && HandleAllocated()) {
    (void)KillTimer(Handle(), TimerRecherche);
    RecopierImage();
  }
  FEtatRecherche = 0;
}

void TVarneListe::WndProc(TMessage& AMessage)
{
  if (AMessage.Msg == WM_TIMER && AMessage.WParam == TimerRecherche) {
    TerminerRecherche();
    AMessage.Result = 0;
    return;
  }
  TCustomControl::WndProc(AMessage);
}

void TVarneListe::KeyPress(char16_t& AKey) { TCustomControl::KeyPress(AKey); }
