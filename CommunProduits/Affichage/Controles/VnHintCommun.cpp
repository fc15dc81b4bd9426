#include "CommunProduits/Affichage/Controles/VnHintCommun.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "Plateforme/Dessin/CanvasCairo.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// The platform's hint text layout: wrapped, "&" shown as it is.
constexpr uint32_t DrapeauxTexteBulle = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
// The cut markers, in pixels of the bitmap.
constexpr int RetraitBarreCoupe = 50;
constexpr int CoteFlecheCoupe = 20;

std::unique_ptr<TVnHintCommun> GBulle;

// A white arrow on a red square, pointing down (AVersLeBas) or right, in ACarre.
void DessinerFlecheCoupe(TCanvas& ACanvas, const TRect& ACarre, bool AVersLeBas)
{
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(CouleurRouge());
  ACanvas.FillRect(ACarre);
  const int m = ACarre.Width() / 4;
  const TRect r = Rect(ACarre.Left + m, ACarre.Top + m, ACarre.Right - m, ACarre.Bottom - m);
  ACanvas.Pen().SetColor(clWhite);
  ACanvas.Brush().SetColor(clWhite);
  if (AVersLeBas)
    ACanvas.Polygon({{r.Left, r.Top}, {r.Right, r.Top}, {(r.Left + r.Right) / 2, r.Bottom}});
  else
    ACanvas.Polygon({{r.Left, r.Top}, {r.Right, (r.Top + r.Bottom) / 2}, {r.Left, r.Bottom}});
}
}  // namespace

// ---- The window ------------------------------------------------------------------------------

TVnHintCommun::TVnHintCommun() { FDocument.SetDocMargin(0); }

TVnHintCommun::~TVnHintCommun()
{
  if (FenetreValide())
    DestroyWindow(FHandle);
}

// The window layer may have been ended and started again since (tests): a handle of another
// window is not this hint's.
bool TVnHintCommun::FenetreValide() const { return FHandle && IsWindow(FHandle) && GetClassName(FHandle) == NomClasseFenetreBulle; }

bool TVnHintCommun::Visible() const { return FenetreValide() && IsWindowVisible(FHandle); }

TRect TVnHintCommun::LimitesEcran() const
{
  TRect r{};
  if (FenetreValide())
    (void)GetWindowRect(FHandle, r);
  return r;
}

TRect TVnHintCommun::CalcHintRect(int ALargeurMax, const std::string& ATexte)
{
  TCustomForm* LFiche = Screen ? Screen->GetActiveForm() : nullptr;
  if (!LFiche)
    return {};
  const TMoniteur LMoniteur = MoniteurDeRect(LFiche->BoundsRect());
  const TRect LTravail = LMoniteur.ZoneTravail;
  const int LDPI = LMoniteur.DPI;
  FMargeTexteH = AdapterAuDPI(3, LDPI);
  FMargeTexteV = AdapterAuDPI(1, LDPI);
  TCanvasCairo& C = FBitmap.Canvas();
  C.Font().SetName(Screen->HintFont().GetName());
  C.Font().SetColor(CouleurPolice(true));
  C.Font().SetSize(8);
  C.Font().SetStyle({});

  const bool LHtml = EstTexteHTML(ATexte);
  TypeDrawErrors LErreurs;
  TRect LContenu;
  if (LHtml) {
    int LLargeur = 0;
    const std::string LFragment = ExtraireTexteHTML(ATexte, LLargeur, LargeurBulleParDefaut);
    if (LFragment != FDocument.HTMLString()) {
      FDocument.SetHTMLString(LFragment);
      FBitmapHtmlDessine = false;
    }
    FDocument.SetColorBack(CouleurFondBlanc());
    FDocument.SetColorFont(C.Font().GetColor());
    FDocument.SetDefaultFont(C.Font().GetName(), C.Font().GetSize(), C.Font().GetStyle());
    FDocument.SetDocMargin(FMargeTexteH);
    TypeDrawOptions LMesure = FOptionsHtml;
    LMesure.Inclure(doCalcSize);
    const TRect LUtilise = FDocument.Draw(C, Rect(0, 0, AdapterAuDPI(LLargeur, LDPI), LTravail.Height()), LMesure, LErreurs);
    LContenu = Rect(0, 0, std::max(0, LUtilise.Right), std::max(0, LUtilise.Bottom));
  } else {
    if (!FDocument.HTMLString().empty())
      FDocument.SetHTMLString("");
    FBitmapHtmlDessine = false;
    TRect r = Rect(0, 0, std::min(ALargeurMax, AdapterAuDPI(LargeurBulleParDefaut, LDPI)), 0);
    C.DrawText(ATexte, r, DrapeauxTexteBulle | DT_CALCRECT);
    LContenu = Rect(0, 0, r.Width() + 2 * FMargeTexteH, r.Height() + 2 * FMargeTexteV);
  }

  FCoupeLargeur = LContenu.Width() > LTravail.Width() * 3 / 4;
  if (FCoupeLargeur)
    LContenu.SetWidth(LTravail.Width() * 3 / 4);
  FCoupeHauteur = LContenu.Height() > LTravail.Height();
  if (FCoupeHauteur)
    LContenu.SetHeight(LTravail.Height());

  // The same HTML at the same size is already in the bitmap.
  if (LHtml && FBitmapHtmlDessine && LContenu == FRectMesure)
    return FRectContenu;
  FRectMesure = LContenu;
  FBitmap.SetSize(std::max(1, LContenu.Width()), std::max(1, LContenu.Height()));
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(CouleurFondBlanc());
  C.FillRect(Rect(0, 0, FBitmap.Width(), FBitmap.Height()));
  if (LHtml) {
    (void)FDocument.Draw(C, LContenu, FOptionsHtml, LErreurs);
    // The renderer's used rectangle ends at the bottom of the last line, without a spacing
    // after it: nothing to take off (taking a spacing off would cut the last line).
    FBitmapHtmlDessine = true;
  } else {
    TRect r = Rect(FMargeTexteH, FMargeTexteV, LContenu.Width() - FMargeTexteH, LContenu.Height() - FMargeTexteV);
    C.Brush().SetStyle(bsClear);
    C.DrawText(ATexte, r, DrapeauxTexteBulle);
  }
  DessinerCoupes();
  FRectContenu = LContenu;
  return FRectContenu;
}

void TVnHintCommun::DessinerCoupes()
{
  TCanvas& C = FBitmap.Canvas();
  const int w = FBitmap.Width(), h = FBitmap.Height();
  C.Brush().SetStyle(bsSolid);
  if (FCoupeHauteur) {
    C.Brush().SetColor(CouleurRouge());
    C.FillRect(Rect(RetraitBarreCoupe, h - 6, w - RetraitBarreCoupe, h - 3));
    DessinerFlecheCoupe(C, Bounds((w - CoteFlecheCoupe) / 2, h - 3 - CoteFlecheCoupe, CoteFlecheCoupe, CoteFlecheCoupe), true);
  }
  if (FCoupeLargeur) {
    C.Brush().SetColor(CouleurRouge());
    C.FillRect(Rect(w - 6, RetraitBarreCoupe, w - 3, h - RetraitBarreCoupe));
    DessinerFlecheCoupe(C, Bounds(w - 3 - CoteFlecheCoupe, (h - CoteFlecheCoupe) / 2, CoteFlecheCoupe, CoteFlecheCoupe), false);
  }
}

bool TVnHintCommun::PlacerDansZoneTravail(TRect& ARect, TPoint APoint)
{
  const int w = ARect.Width(), h = ARect.Height();
  TRect r = Bounds(APoint.X, APoint.Y, w, h);
  const TRect LTravail = MoniteurDeRect(r).ZoneTravail;
  bool LCorrige = false;
  if (r.Bottom > LTravail.Bottom) {
    r = Bounds(r.Left, APoint.Y - h, w, h);
    LCorrige = true;
  }
  if (r.Right > LTravail.Right) {
    r = Bounds(APoint.X - w, r.Top, w, h);
    LCorrige = true;
  }
  if (r.Left < LTravail.Left) {
    r.Offset(LTravail.Left - r.Left, 0);
    LCorrige = true;
  }
  if (r.Top < LTravail.Top) {
    r.Offset(0, LTravail.Top - r.Top);
    LCorrige = true;
  }
  if (r.Width() > LTravail.Width()) {
    r.SetWidth(LTravail.Width());
    LCorrige = true;
  }
  if (r.Height() > LTravail.Height()) {
    r.SetHeight(LTravail.Height());
    LCorrige = true;
  }
  // A hint with room keeps the place the class library gave it (below the mouse).
  if (LCorrige)
    ARect = r;
  return LCorrige;
}

void TVnHintCommun::ActivateHintData(TRect ARect, const std::string& ATexte, const TObject* AData)
{
  const auto* LDonnee = dynamic_cast<const TVnHintData*>(AData);
  (void)PlacerDansZoneTravail(ARect, LDonnee ? LDonnee->FCursorPos : GetCursorPos());
  if (!FenetreValide()) {
    TCreationFenetre LCreation;
    LCreation.NomClasse = NomClasseFenetreBulle;
    LCreation.Titre = ATexte;
    LCreation.Genre = gfPopup;
    LCreation.Proprietaire = Application ? Application->Handle() : 0;
    LCreation.AuDessus = true;
    LCreation.Limites = ARect;
    LCreation.Procedure = [this](HWND h, UINT m, WPARAM w, LPARAM l) { return Procedure(h, m, w, l); };
    FHandle = CreerFenetre(LCreation);
  } else {
    (void)SetWindowText(FHandle, ATexte);
    (void)SetWindowPos(FHandle, HWND_TOPMOST, ARect.Left, ARect.Top, ARect.Width(), ARect.Height(), SWP_NOACTIVATE);
  }
  (void)InvalidateRect(FHandle, nullptr);
  ShowWindow(FHandle, SW_SHOWNA);
}

void TVnHintCommun::Masquer()
{
  if (Visible())
    ShowWindow(FHandle, SW_HIDE);
}

void TVnHintCommun::Peindre()
{
  PeindreFenetre(FHandle, [this](TCanvasCairo& ACanvas) {
    TRect LClient;
    (void)GetWindowRect(FHandle, LClient);
    LClient = Rect(0, 0, LClient.Width(), LClient.Height());
    ACanvas.Brush().SetStyle(bsSolid);
    ACanvas.Brush().SetColor(CouleurFondBlanc());
    ACanvas.FillRect(LClient);
    const int x = LClient.Width() > FBitmap.Width() ? (LClient.Width() - FBitmap.Width()) / 2 : 0;
    const int y = LClient.Height() > FBitmap.Height() ? (LClient.Height() - FBitmap.Height()) / 2 : 0;
    ACanvas.Draw(x, y, FBitmap);
    ACanvas.Brush().SetColor(CouleurSeparateur());
    ACanvas.FrameRect(LClient);
  });
}

LRESULT TVnHintCommun::Procedure(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  switch (AMessage) {
    case WM_PAINT: Peindre(); return 0;
    case WM_DESTROY:
      if (AFenetre == FHandle)
        FHandle = 0;
      return DefWindowProc(AFenetre, AMessage, AW, AL);
    default: return DefWindowProc(AFenetre, AMessage, AW, AL);
  }
}

// ---- The hint manager and the displayer ------------------------------------------------------

THintManager::THintManager()
{
  if (Application)
    Application->SetHintColor(clWhite);
}

void THintManager::OnShowHint(std::string& AHintStr, bool& ACanShow, THintInfo& AHintInfo)
{
  // The class library has one hint displayer for all hints: choosing the window of a hint is
  // choosing that displayer.
  if (!AHintStr.empty())
    TApplication::DefinirAfficheurBulle(&AfficherBulleCommune);
}

void AfficherBulleCommune(const THintInfo* AInfo)
{
  if (!AInfo) {
    if (GBulle)
      GBulle->Masquer();
    return;
  }
  if (!GBulle)
    GBulle = std::make_unique<TVnHintCommun>();
  TRect r = GBulle->CalcHintRect(Screen ? Screen->Width() : LargeurBulleParDefaut, AInfo->HintStr);
  if (r.IsEmpty())
    return;
  r.Offset(AInfo->HintPos.X, AInfo->HintPos.Y);
  GBulle->ActivateHintData(r, AInfo->HintStr, AInfo->HintData.get());
}

TVnHintCommun* BulleCommune() { return GBulle.get(); }

void InstallerAfficheurBulles() { TApplication::DefinirAfficheurBulle(&AfficherBulleCommune); }

void RetirerAfficheurBulles()
{
  if (TApplication::AfficheurBulle() == &AfficherBulleCommune)
    TApplication::DefinirAfficheurBulle(nullptr);
  GBulle.reset();
}

// ---- Icon-font pictures ------------------------------------------------------------------------

std::unique_ptr<TVnPngImage> CreerPngGlyphe(TSize ATaille, const TypeInfoChar& AGlyphe, bool ATransparent, TColor ACouleur)
{
  if (!AGlyphe.Initialized() || ATaille.cx <= 0 || ATaille.cy <= 0)
    return nullptr;
  TBitmap LBitmap(ATaille.cx, ATaille.cy);
  TCanvasCairo& C = LBitmap.Canvas();
  C.Font().SetName(NomPoliceGlyvo);
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(clWhite);
  C.FillRect(Rect(0, 0, ATaille.cx, ATaille.cy));
  TypeInfoChar LGlyphe = AGlyphe;
  LGlyphe.FontColor = ACouleur;
  // The drawing fits the glyph to the picture itself.
  (void)DessinerInfoChar(C, Rect(0, 0, ATaille.cx, ATaille.cy), LGlyphe, taCenter, taVerticalCenter, clWhite);
  if (ATransparent)
    LBitmap.RendreTransparente(clWhite);
  auto LImage = std::make_unique<TVnPngImage>();
  LImage->AssignBitmap(LBitmap);
  return LImage;
}

void BaliseImgGlyphe(std::string& ABalise, int ATaille, const TypeInfoChar& AGlyphe, TColor ACouleur)
{
  std::unique_ptr<TVnPngImage> LImage = CreerPngGlyphe({ATaille, ATaille}, AGlyphe, true, ACouleur);
  if (!LImage)
    return;
  ABalise = BaliseImgPng(LImage.get(), idPng, TRect{}, "", "");
}
