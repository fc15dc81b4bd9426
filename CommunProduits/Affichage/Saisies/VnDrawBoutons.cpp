#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Dessin/VnContenuBouton.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Dessin/VnGestionPngImage.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"

// ---- Pictures -------------------------------------------------------------------------------------

void TDrawPictoClass::DefinirTaille(int AHauteur, int ALargeur)
{
  if (ALargeur == 0)
    ALargeur = AHauteur;
  FHauteur = AHauteur;
  FLargeur = ALargeur;
  FHauteurPicto = AHauteur;
  FLargeurPicto = ALargeur;
  Redessiner();
}

void TDrawPictoClass::SetTaillePicto(const TSize& ATaille)
{
  FLargeurPicto = ATaille.cx;
  FHauteurPicto = ATaille.cy;
}

void TDrawPictoClass::DefinirCaractere(TypeCodeChar ACode, int AHauteur, int ALargeur)
{
  FInfoChar = TypeInfoChar::CreateBasic(ACode, clNone, efsNormal, rNormal);
  DefinirTaille(AHauteur, ALargeur);
}

void TDrawPictoClass::DefinirInfoChar(const TypeInfoChar& AInfoChar, int AHauteur, int ALargeur)
{
  FInfoChar = AInfoChar;
  DefinirTaille(AHauteur, ALargeur);
}

void TDrawPictoClass::DefinirInfoChars(const TypeInfoChar& AInfoChar, const TypeInfoChar& AInfoCharActif, int AHauteur, int ALargeur)
{
  FInfoChar = AInfoChar;
  FInfoCharActif = AInfoCharActif;
  DefinirTaille(AHauteur, ALargeur);
}

void TDrawPictoClass::ChargerImage(const std::string& ANom)
{
  FImage = std::make_unique<TVnPngImage>();
  FInfoChar.Reset();
  FInfoCharActif.Reset();
  try {
    FImage->LoadFromResourceNameNoDPI(ANom);
  } catch (const EResNotFound&) {
    TGestionPngImage::GenericPngLoadFromRessError(FImage.get(), 16);
  }
  // A strip holds the six state pictures side by side.
  FLargeurPicto = AdapterALaPolice(FImageSixEtats ? FImage->Width() / NombreEtatsFBI : FImage->Width());
  FHauteurPicto = AdapterALaPolice(FImage->Height());
}

void TDrawPictoClass::Finaliser() { FImage.reset(); }

void TDrawImage::Dessiner()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  if (FImage) {
    FImage->Draw(*LCanvas, Bounds(FPosition.X, FPosition.Y, FImage->Width(), FImage->Height()));
    return;
  }
  if (!AvecGlyphe())
    return;
  PreparerCanevas();
  LCanvas->Font().SetColor(GetCouleurPolice(GetEnabled()));
  DessinerInfoChar(*LCanvas, GetBoundsRect(), FInfoChar, taCenter, taVerticalCenter, LCanvas->Brush().GetColor());
}

int TDrawImage::CalculerLargeur() { return AppliquerZoom(AdapterALaPolice(FLargeurPicto)); }

int TDrawImage::GetHeight()
{
  if (FImage)
    return AdapterALaPolice(AppliquerZoom(FHauteurPicto));
  if (AvecGlyphe())
    return AppliquerZoom(FHauteur);
  return 0;
}

// ---- Buttons --------------------------------------------------------------------------------------

void TDrawButton::Initialiser()
{
  FAvecCadre = true;
  FImageSixEtats = true;
  FMarge = 2;
  FAlignementTexte = taCenter;
  FAlignementImage = taCenter;
  FInfoChar.Reset();
  FInfoCharActif.Reset();
}

void TDrawButton::Finaliser()
{
  for (std::unique_ptr<TVnPngImage>& LImage : FImagesEtats)
    LImage.reset();
  TDrawPictoClass::Finaliser();
}

void TDrawButton::CalculerMesures()
{
  TCanvas* LCanvas = GetCanvas();
  if (FCaption.empty() || !LCanvas)
    FTailleTexte = FTailleCar;
  else
    FTailleTexte = LCanvas->TextExtent(FCaption);
}

int TDrawButton::GetHeight()
{
  if (AvecGlyphe())
    return AdapterALaPolice(AppliquerZoom(FHauteurPicto));
  return 2 * AdapterALaPolice(AppliquerZoom(2)) + FTailleCar.cy;
}

void TDrawButton::CompleterTaillePicto()
{
  // Neither glyph nor picture: a square of the text height is kept for the content.
  if (FHauteurPicto == 0)
    FHauteurPicto = FTailleCar.cy;
  if (FLargeurPicto == 0)
    FLargeurPicto = FHauteurPicto;
}

int TDrawButton::CalculerLargeur()
{
  PreparerCanevas();
  // The width is the same before the first paint as after it.
  CompleterTaillePicto();
  int LLargeur = AppliquerZoom(FLargeurPicto);
  if (!FCaption.empty())
    LLargeur += FTailleTexte.cx + FTailleTexte.cy;
  return LLargeur;
}

int TDrawButton::GetWidth()
{
  if (FAjusterLargeur)
    return CalculerLargeur();
  return std::min(TDrawPictoClass::GetWidth(), CalculerLargeur());
}

void TDrawButton::SetCaption(const std::string& ACaption)
{
  if (!ACaption.empty())
    FAvecCadre = true;
  TDrawPictoClass::SetCaption(ACaption);
}

void TDrawButton::SetAvecFleche(bool AValeur)
{
  FAvecFleche = AValeur;
  if (AValeur)
    FInfoChar = TypeInfoChar::CreateBasic(CodeGlypheFlecheBouton, clNone, efsNormal, rNormal);
}

int TDrawButton::GetMarge() { return std::max(2, AdapterAuDPICourant(FMarge)); }

EnumFBITypeImage TDrawButton::EtatBouton()
{
  if (!GetEnabled())
    return FBITI_Disabled;
  // Highlighted from outside, the button looks pressed.
  if (FAppuye || FSurbrillance)
    return FEnfonce ? FBITI_Down : FBITI_Click;
  if (FEnfonce)
    return EstSurvole() ? FBITI_DownMouseOn : FBITI_Down;
  return EstSurvole() ? FBITI_MouseOn : FBITI_Normal;
}

void TDrawButton::Dessiner()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  const EnumFBITypeImage LEtat = EtatBouton();
  const TVnPngImage* LImage = FImage.get();
  if (FImage && FImageSixEtats) {
    TGestionPngImage::AddOrUpdateState(FImagesEtats, FImage.get(), LEtat, NombreEtatsFBI);
    LImage = FImagesEtats[LEtat].get();
  }
  PreparerCanevas();
  if (FRecalculerAuDessin)
    CalculerMesures();
  CompleterTaillePicto();

  const TRect LBornes = GetBoundsRect();
  DessinerFond6Etats(*LCanvas, LBornes, LEtat, FAvecCadre, FCaption.empty(), clNone, clNone, clNone, clNone);

  const bool LActif = LEtat == FBITI_Click || LEtat == FBITI_Down || LEtat == FBITI_DownMouseOn;
  TypeInfoChar LGlyphe = LActif && FInfoCharActif.Initialized() ? FInfoCharActif : FInfoChar;
  const TColor LFond = LActif ? LCanvas->Brush().GetColor() : FCouleurs.FClientColor;
  if (LGlyphe.FontColor == clNone && FCouleurs.FFontColor != clNone)
    LCanvas->Font().SetColor(FCouleurs.FFontColor);
  // A plain sign follows the glyph's colour of the state.
  if (!SuperpositionColoree(LGlyphe.InfoSuperposition))
    LGlyphe.InfoSuperposition.SuperposClr = fcBaseColor;
  if (FAvecFleche)
    LGlyphe.Reset();

  TRect LContenu = LBornes;
  LContenu.Left += 1;
  LContenu.Right -= 1;
  const TypeDispositionContenu LDisposition = DessinerContenuBouton(
    *LCanvas, LContenu, FCaption, LGlyphe, LImage, GetMarge(), FTailleTexte, LFond, TypeOptionsDessinTexte{odtUneLigne}, FAvecFleche,
    FAjusterLargeur, FDisposition, FAlignementTexte, FAlignementImage, FImageAGauche);
  FRectTexte = LDisposition.Texte;
  FRectImage = LDisposition.Image;
}

void TDrawButton::Click()
{
  if (!GetEnabled() || !FAppuye)
    return;
  TFinAppui LFin(this, false);
  if (FOnClick)
    FOnClick(this);
  if (FMenu) {
    const TPoint LPoint = GetPositionEcran();
    AfficherMenu(LPoint.X, LPoint.Y + GetHeight());
  }
}

// ---- Click zones ----------------------------------------------------------------------------------

void TTransparentZoneClick::DefinirZone(int X, int Y, int ALargeur, int AHauteur)
{
  SetVisible(true);
  FLargeur = ALargeur;
  FHauteur = AHauteur;
  SetPosition(TPoint{X, Y});
}
