#include "CommunProduits/Affichage/Saisies/VnDrawCombobox.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"

void TDrawCombobox::Initialiser()
{
  FElements.clear();
  FNombreCaracteres = 15;
}

void TDrawCombobox::CalculerMesures()
{
  if (TCanvas* LCanvas = GetCanvas())
    LCanvas->Font().SetStyle(TFontStyles{fsBold});
}

int TDrawCombobox::GetHeight()
{
  PreparerCanevas();
  return 2 * AdapterALaPolice(AppliquerZoom(2)) + FTailleCar.cy;
}

int TDrawCombobox::CalculerLargeur() { return GetHeight() + FTailleCar.cx * std::max(2, FNombreCaracteres); }

std::string TDrawCombobox::GetTexteAffiche() { return RangValide() ? FElements[static_cast<size_t>(FRangChoisi)] : std::string(); }

void TDrawCombobox::Dessiner()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  PreparerCanevas();
  CalculerMesures();
  const bool LSurvol = EstSurvole() || FDeroule;
  const TRect LBornes = GetBoundsRect();
  LCanvas->Pen().SetWidth(1);
  LCanvas->Brush().SetStyle(bsSolid);
  LCanvas->Brush().SetColor(CouleurFondSaisie(false));
  LCanvas->Pen().SetColor(LSurvol ? CouleurFocus() : CouleurCadreSaisie());
  LCanvas->Rectangle(LBornes);
  LCanvas->Brush().SetStyle(bsClear);

  const int LRetrait = (LBornes.Height() - FTailleCar.cy) / 2;
  const TRect LInterieur{LBornes.Left + LRetrait, LBornes.Top + LRetrait, LBornes.Right - LRetrait, LBornes.Bottom - LRetrait};
  FRectTexte = LInterieur;
  if (RangValide()) {
    LCanvas->Font().SetColor(CouleurPolice(GetEnabled()));
    if (FOnDessinerElement)
      FOnDessinerElement(this, false, *LCanvas, FRangChoisi, LInterieur);
    else {
      TRect LTexte = LInterieur;
      LCanvas->DrawText(FElements[static_cast<size_t>(FRangChoisi)], LTexte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
  }

  TRect LBouton = LInterieur;
  LBouton.Left += LBornes.Width() - LBornes.Height();
  LCanvas->Brush().SetStyle(bsSolid);
  if (LSurvol) {
    const int LMilieu = LBouton.Top + LBouton.Height() / 2;
    LCanvas->Brush().SetColor(PaletteGris[0]);
    LCanvas->FillRect(TRect{LBouton.Left, LBouton.Top, LBouton.Right, LMilieu});
    LCanvas->Brush().SetColor(PaletteGris[3]);
    LCanvas->FillRect(TRect{LBouton.Left, LMilieu, LBouton.Right, LBouton.Bottom});
    LCanvas->Brush().SetColor(PaletteGris[7]);
    LCanvas->FrameRect(LBouton);
  } else {
    LCanvas->Brush().SetColor(CouleurFondSaisie(false));
    LCanvas->FillRect(LBouton);
  }
  const int LStylo = LCanvas->Pen().GetWidth();
  const TRect LZoneFleche{LBouton.Left, LBouton.Top + LStylo, LBouton.Right - LStylo, LBouton.Bottom + LStylo};
  const TRect LFleche = DessinerFlecheAlignee(*LCanvas, LZoneFleche, LBornes.Height() / 3, 3, 2, 2, PaletteGris[8], PaletteGris[8]);
  FRectTexte.Right = std::min(FRectTexte.Right, LFleche.Left);
}

void TDrawCombobox::MouseDown(TShiftState AShift, int X, int Y)
{
  TDrawControl::MouseDown(AShift, X, Y);
  if (FDeroule || (FListe && FListe->DroppedDown())) {
    if (FListe)
      FListe->Hide();
    FDeroule = false;
    FAppuye = false;
  }
}

void TDrawCombobox::Click()
{
  if (!GetEnabled())
    return;
  TFinAppui LFin(this, false);
  if (FAppuye)
    Deplier();
}

void TDrawCombobox::Deplier()
{
  if (!FListe)
    return;
  PreparerCanevas();
  FDeroule = true;
  FListe->SetOnCloseAccept(TNotifyEvent(this, &TDrawCombobox::SurAcceptationListe));
  FListe->SetOnHide(TNotifyEvent(this, &TDrawCombobox::SurMasquageListe));
  FListe->SetComboRect(GetBoundsRect());
  FListe->SetOnDrawItem(FOnDessinerElement ? TAbstractAutoCloseListBox::TDrawItemEvent(this, &TDrawCombobox::SurDessinElementListe)
                                           : TAbstractAutoCloseListBox::TDrawItemEvent());
  if (TCanvas* LCanvas = GetCanvas())
    FListe->GetFont().SetSize(LCanvas->Font().GetSize());
  TPoint LPosition = GetPosition();
  if (FOnPositionListe)
    FOnPositionListe(this, LPosition);
  FListe->DropDown(LPosition, FElements, GetWidth(), GetHeight(), FRangChoisi);
}

void TDrawCombobox::SurAcceptationListe(TObject* ASender)
{
  FDeroule = false;
  FRangChoisi = FListe ? FListe->GetItemIndex() : FRangChoisi;
  if (FOnChange)
    FOnChange(this, FRangChoisi);
  Redessiner();
}

void TDrawCombobox::SurMasquageListe(TObject* ASender)
{
  FDeroule = false;
  FAppuye = false;
  SetSurvol(false, FTailleCar);
}

void TDrawCombobox::SurDessinElementListe(TObject* ASender, int32_t AElement, const TRect& ARect, uint32_t AEtat)
{
  if (FOnDessinerElement && FListe)
    FOnDessinerElement(this, true, FListe->GetCanvas(), AElement, ARect);
}

std::string TDrawCombobox::GetHintAt(int X, int Y)
{
  const std::string LElement = GetTexteAffiche();
  const std::string LTronque = TexteBulle({}, LElement, FRectTexte);
  if (LTronque.empty())
    return FHint;
  if (!FHint.empty())
    return FHint + "\r\n" + LElement;
  return LElement;
}
