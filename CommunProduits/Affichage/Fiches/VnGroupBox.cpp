/*
 * Styles the group box, relays its enabled state to the controls inside and works out its client
 * area. RectClient applies AdjustClientRect to the full bounds, and the height setters build on
 * it, so the correction for an empty caption counts in their results too.
 */
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"
#include "CommunProduits/Affichage/Fiches/VnUtilitairesAffichage.h"

TVnCustomGroupBox::TVnCustomGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner)
{
  TFont LPolice = GetFont();
  InitialiserPoliceParDefaut(&LPolice);
  SetFont(LPolice);
  {
    // The inner block ends the adapter's life at its brace, so a font the initialiser asked for is
    // back on the control before the settings below.
    TInitialisationControle LInit(*this, FStyleElements);
    AppliquerStyleElements(&LInit, TStyleElements{seBorder});
  }
  FTransmetteur = std::make_unique<TVnTransmetteurActivation>(this);
  SetParentFont(false);
  SetParentColor(true);
  SetBorderWidth(0);
  Margins().Definir(5, 5, 5, 5);
}

TVnCustomGroupBox::~TVnCustomGroupBox() = default;

TNotifyEvent TVnCustomGroupBox::GetSurActivation() { return FTransmetteur ? FTransmetteur->GetSurActivationB() : TNotifyEvent(); }

void TVnCustomGroupBox::SetSurActivation(TNotifyEvent AEvenement)
{
  if (FTransmetteur)
    FTransmetteur->SetSurActivationB(AEvenement);
}

void TVnCustomGroupBox::MAJActivationDesDescandants(bool AActivation)
{
  if (FTransmetteur)
    FTransmetteur->MAJActivationDesDescandants(AActivation);
}

void TVnCustomGroupBox::CMEnabledChanged(TMessage& AMessage)
{
  TCustomGroupBox::CMEnabledChanged(AMessage);
  if (FGestionActivation)
    MAJActivationDesDescandants(GetEnabled());
}

void TVnCustomGroupBox::AdjustClientRect(TRect& ARect) const
{
  TCustomGroupBox::AdjustClientRect(ARect);
  // Without a caption the top moves up by the height of one text line in the current font.
  if (GetCaption().empty())
    ARect.Top -= TVnRetaillageObjet::HauteurTexteSelonPolice(GetFont(), "0");
}

TRect TVnCustomGroupBox::RectClient() const
{
  TRect r = Rect(0, 0, GetWidth(), GetHeight());
  AdjustClientRect(r);
  return r;
}

TRect TVnCustomGroupBox::MargesClient() const
{
  TRect r = RectClient();
  r.Right += r.Left;
  r.Bottom += r.Top;
  return r;
}

void TVnCustomGroupBox::SetHauteurClient(int AHauteur)
{
  // For these alignments the height follows the parent, so a height set here would not hold.
  const TAlign a = GetAlign();
  if (a == alLeft || a == alRight || a == alClient)
    return;
  // What surrounds the client area is kept: a height of 100 with a client height of 80 leaves 20,
  // so asking for 50 sets 70.
  SetHeight(AHauteur + GetHeight() - RectClient().Height());
}

void TVnCustomGroupBox::AjusterHauteur() { SetHauteurClient(CalculerTailleMinimale(this, true).Hauteur); }

void TVnCustomGroupBox::Paint()
{
  TCanvas& c = Canvas();
  c.Brush().SetColor(GetColor());
  c.FillRect(GetClientRect());
  TCustomGroupBox::Paint();
}
