#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurHotePages.h"

#include <algorithm>

void THotePages::Accueillir(TControl* AFrame)
{
  FLargeur = AFrame->GetWidth();
  FHauteur = AFrame->GetHeight();
  FPanneau.SetBounds(0, 0, std::max(FLargeur, FBoite.ClientWidth()), std::max(FHauteur, FBoite.ClientHeight()));
  AFrame->SetParent(&FPanneau);
  AFrame->SetAlign(alClient);
  FFrame = AFrame;
  Redimensionner();
}

void THotePages::Liberer()
{
  if (!FFrame)
    return;
  TControl* LFrame = FFrame;
  FFrame = nullptr;
  FLargeur = 0;
  FHauteur = 0;
  LFrame->Free();
}

void THotePages::Couvrir()
{
  const TSize LZone = FBoite.ClientPourContenu({0, 0});
  FPanneau.SetBounds(0, 0, LZone.cx, LZone.cy);
}

void THotePages::AjusterA(int ALargeur, int AHauteur)
{
  if (FFrame)
    FPanneau.SetBounds(FPanneau.GetLeft(), FPanneau.GetTop(), std::max(FLargeur, ALargeur), std::max(FHauteur, AHauteur));
}

void THotePages::Redimensionner()
{
  const TSize LClient = FFrame ? FBoite.ClientPourContenu({FLargeur, FHauteur}) : TSize{FBoite.ClientWidth(), FBoite.ClientHeight()};
  AjusterA(LClient.cx, LClient.cy);
}
