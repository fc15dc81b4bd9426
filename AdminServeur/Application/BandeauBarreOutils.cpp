/*
 * Builds the top strip of a console window and keeps its parts in one colour. The band turns a
 * left press into a move of its form, and the text buttons paint their own face and caption.
 * AppliquerCouleurBarreOutils takes the bar's colour as the reference and hands it to the panels
 * and button faces, so it must run again after that colour changes. Activation messages reach only
 * the bar's border.
 */
#include "AdminServeur/Application/BandeauBarreOutils.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
constexpr int HauteurBande = 24;
constexpr int RayonFaceBouton = 14;
// The states in which a button shows its hover colour: clicked, hovered, image hovered.
constexpr uint8_t EtatsSurvol = TVnFlatBoutonImage::beClique | TVnFlatBoutonImage::beSurvol | TVnFlatBoutonImage::beSurvolImage;
}  // namespace

TBorderPanel::TBorderPanel(TCustomForm* AFiche) : TVnSkinPanel(AFiche), FFiche(AFiche)
{
  SetHeight(AdapterAuDPICourant(HauteurBande));
  SetAlign(alTop);
  SetParent(AFiche);
}

void TBorderPanel::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TVnSkinPanel::MouseDown(AButton, AShift, X, Y);
  if (AButton != mbLeft || !FFiche || !FFiche->HandleAllocated())
    return;
  // The press gave the panel the mouse capture; the window move needs it released first.
  ReleaseCapture();
  SendMessage(FFiche->Handle(), WM_SYSCOMMAND, SC_DEPLACER_SOURIS, 0);
}

TBoutonSansImageEcranPrincipaux::TBoutonSansImageEcranPrincipaux(TComponent* AOwner, const std::string& ACaption, TColor ACouleurFace,
                                                                 TColor ACouleurSurvol, TColor ACouleurRepos)
    : TVnFlatBoutonImage(AOwner), FCaptionEnAttente(ACaption), FCouleurSurvol(ACouleurSurvol), FCouleurRepos(ACouleurRepos)
{
  SetTabStop(false);
  SetDrawButtonFace(true);
  SetFaceStyle(fsRounded);
  SetCaptionLayout(ftlRight);
  SetCaptionLineCount(1);
  SetFaceColor(ACouleurFace);
}

void TBoutonSansImageEcranPrincipaux::SetParent(TWinControl* AParent)
{
  TVnFlatBoutonImage::SetParent(AParent);
  // Detaching passes a null parent. The caption stays in FCaptionEnAttente, so the next parent
  // gets the same set-up.
  if (!AParent)
    return;
  TFont LPolice = GetFont();
  LPolice.SetName("Tahoma");
  LPolice.SetSize(9);
  LPolice.SetStyle(LPolice.GetStyle().Inclure(fsBold));
  SetFont(LPolice);
  SetCaption(FCaptionEnAttente);
  SetAutosize(false);
  // The parent's height is read once, here, so it must be set beforehand: a 24-pixel parent gives
  // a 20-pixel button at 100% scale.
  SetHeight(AParent->GetHeight() - AdapterAuDPICourant(4));
}

TColor TBoutonSansImageEcranPrincipaux::CouleurTexte() const { return (Etats() & EtatsSurvol) ? FCouleurSurvol : FCouleurRepos; }

void TBoutonSansImageEcranPrincipaux::Paint()
{
  TCanvas& c = Canvas();
  const TRect r = GetClientRect();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(GetFaceColor());
  // The square corners take the face colour, which AppliquerCouleurBarreOutils makes the bar's;
  // only the rounded shape drawn next is white.
  c.FillRect(r);
  c.Brush().SetColor(clWhite);
  c.Pen().SetColor(clWhite);
  DessinerRectArrondiGDIPlus(c, r, 255, RayonFaceBouton);
  if (!AvecCaption())
    return;
  c.Font().Assign(GetFont());
  c.Font().SetColor(CouleurTexte());
  // A solid brush would paint a box behind the text.
  c.Brush().SetStyle(bsClear);
  TRect LTexte = r;
  c.DrawText(GetCaption(), LTexte, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

void AppliquerCouleurBarreOutils(TVnToolBar* ABarre, const std::vector<TBorderPanel*>& ABandes,
                                 const std::vector<TVnCustomPanelTitre*>& ATitres, const std::vector<TVnFlatBoutonImage*>& ABoutons)
{
  if (!ABarre)
    return;
  const TColor LReference = ABarre->GetColor();
  ABarre->DefinirCouleur(LReference);
  // Null entries are skipped in all three lists.
  for (TBorderPanel* p : ABandes)
    if (p)
      p->SetColor(LReference);
  for (TVnCustomPanelTitre* t : ATitres)
    if (t)
      t->SetColor(LReference);
  for (TVnFlatBoutonImage* b : ABoutons)
    if (b)
      b->SetFaceColor(LReference);
}

void ActiverBordureBarreOutils(TVnToolBar* ABarre, bool AActive)
{
  if (ABarre)
    ABarre->SetBorderColor(AActive ? CouleurBordureBarreActive : CouleurBordureBarreInactive);
}

void TraiterMessageNonClient(TCustomForm*, const TMessage& AMessage, TVnToolBar* ABarre)
{
  // For this message a non-zero WParam means that the window becomes active.
  if (AMessage.Msg == MessageNcActivate)
    ActiverBordureBarreOutils(ABarre, AMessage.WParam != 0);
}
