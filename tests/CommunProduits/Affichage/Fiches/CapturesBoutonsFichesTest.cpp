// The look of the flat button and of the skinned base form in a real window: the button in its
// six states (glyph and PNG), its four caption layouts and three faces; a borderless framed form
// with its help button; a form larger than the screen fitted to the work area with its bars.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// Exposes the drawing states to the captures by going through the button's own mouse, message and
// property paths, so what is drawn is what a user's action would give.
class TBoutonCapture : public TVnFlatBoutonImage
{
  VN_CLASSE(TBoutonCapture, TVnFlatBoutonImage)
public:
  using TVnFlatBoutonImage::TVnFlatBoutonImage;
  // Puts the button in one of its six drawing states as the mouse would.
  void Etat(EnumFBITypeImage AEtat)
  {
    switch (AEtat) {
      case FBITI_Disabled: SetEnabled(false); break;
      // No matching release follows, so the button is still pressed when the picture is taken.
      case FBITI_Click: MouseDown(mbLeft, {ssLeft}, 2, 2); break;
      case FBITI_Down:
        // The group number comes from the tag, so the caller must set a distinct tag before
        // calling Etat. Tags 7 and 8, for example, give groups 97 and 98, and no two pushed
        // buttons share a group.
        SetGroupIndex(90 + GetTag());
        SetEnfonce(true);
        break;
      case FBITI_MouseOn: Perform(CM_MOUSEENTER); break;
      case FBITI_DownMouseOn:
        SetGroupIndex(90 + GetTag());
        SetEnfonce(true);
        Perform(CM_MOUSEENTER);
        break;
      default: break;
    }
  }
};

class TFicheCapture : public TVnSkinForm
{
  VN_CLASSE(TFicheCapture, TVnSkinForm)
public:
  TFicheCapture(TComponent* AOwner, const char* ACaption) : TVnSkinForm(AOwner, TSansRessource{}, ACaption, 1) {}
};

TBoutonCapture* Bouton(TWinControl* AParent, int X, int Y)
{
  // The parent is also the owner, so the form frees its buttons. The tab stop is turned off to
  // keep the focus, and any mark it draws, away from them.
  auto* b = Creer<TBoutonCapture>(AParent);
  b->SetLeft(X);
  b->SetTop(Y);
  b->SetParent(AParent);
  b->SetTabStop(false);
  return b;
}

HWND FicheDesBoutons()
{
  auto* f = Creer<TFicheCapture>(Application, "Boutons");
  f->SetBounds(40, 40, 520, 300);
  int LTag = 0;
  // One column for each state, 44 pixels apart (x = 12, 56, 100 and so on), with the glyph, the
  // PNG strip and the ellipsis button stacked at y = 12, 56 and 92.
  for (int i = 0; i < NombreEtatsFBI; ++i) {
    auto LEtat = static_cast<EnumFBITypeImage>(i);
    auto* g = Bouton(f, 12 + i * 44, 12);
    // The counter runs across all three rows, so each button has its own tag before Etat derives a
    // group from it.
    g->SetTag(++LTag);
    g->AffecterGlyphes(0xF128, 0xF128, clNone, 0x2060C0);
    g->Etat(LEtat);
    auto* p = Bouton(f, 12 + i * 44, 56);
    p->SetTag(++LTag);
    p->AffecterImageRessource("BandeEtatsBouton");
    p->Etat(LEtat);
    auto* t = Bouton(f, 12 + i * 44, 92);
    t->SetTag(++LTag);
    t->AffecterPointsSuspension();
    t->Etat(LEtat);
  }
  const std::pair<TypeFlatTextLayout, const char*> LDispositions[] = {
    {ftlBottom, "Dessous"}, {ftlRight, "À droite"}, {ftlLeft, "À gauche"}, {ftlCenter, "Centré"}};
  int x = 12;
  for (auto [LDisposition, LTexte] : LDispositions) {
    auto* b = Bouton(f, x, 140);
    b->AffecterGlyphe(0xF128, clNone);
    b->SetCaptionLayout(LDisposition);
    b->SetCaptionLineCount(1);
    // The caption below the glyph gets a fixed 70 by 50 box; automatic sizing is switched off
    // first so that it can't override these bounds. The other layouts keep the size they work out
    // themselves.
    if (LDisposition == ftlBottom) {
      b->SetAutosize(false);
      b->SetBounds(x, 140, 70, 50);
    }
    b->SetCaption(LTexte);
    // The width is read after the caption is set because it may depend on the text. The first
    // button is 70 wide, so the second starts at 12 + 70 + 12 = 94.
    x += b->GetWidth() + 12;
  }
  const std::pair<TypeFaceStyle, TColor> LFaces[] = {{fsRect, clNone}, {fsRoundRect, 0xB06020}, {fsRounded, 0x3C9040}};
  x = 12;
  for (auto [LFace, LCouleur] : LFaces) {
    // Each face is drawn at rest and then under the mouse, which makes six buttons in the row.
    for (bool LSurvol : {false, true}) {
      auto* b = Bouton(f, x, 210);
      b->SetFaceStyle(LFace);
      b->SetFaceColor(LCouleur);
      if (LCouleur != clNone) {
        // The font is changed in a local copy and has to be handed back with SetFont to take
        // effect. White keeps the text readable on the coloured faces; the face without a colour
        // keeps its default font.
        TFont LPolice = b->GetFont();
        LPolice.SetColor(clWhite);
        b->SetFont(LPolice);
      }
      b->AffecterGlyphe(0xF128, clNone);
      b->SetCaptionLayout(ftlRight);
      b->SetCaption("Aide");
      b->SetAutosize(false);
      b->SetBounds(x, 210, 76, 28);
      if (LSurvol)
        b->Etat(FBITI_MouseOn);
      // A step of 84 leaves 8 pixels between buttons 76 wide. The last one starts at 432 and ends
      // at 508, inside the form's 520.
      x += 84;
    }
  }
  f->Show();
  return f->Handle();
}

// GoogleTest runs suites whose names end in DeathTest before the others, so keep that ending when
// renaming.
TEST(CapturesBoutonsFichesDeathTest, BoutonPlatEtatsDispositionsFaces)
{
  VN_COMPARER_CAPTURE(
    "Fiches/BoutonsPlats", []() -> HWND { return FicheDesBoutons(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesBoutonsFichesDeathTest, FicheSansBordureEncadreeAvecAide)
{
  VN_COMPARER_CAPTURE(
    "Fiches/FicheSansBordureEncadree",
    []() -> HWND {
      auto* f = Creer<TFicheCapture>(Application, "Encadrée");
      f->SetSansBordure(true);
      f->Encadrer(true);
      f->SetBounds(60, 60, 360, 200);
      f->SetShowCaption("Une fiche sans bordure, encadrée, avec son bouton d'aide");
      // The help button is placed by hand near the right edge of the 360 wide form, then handed to
      // AffecterAide before the form is shown.
      auto* LAide = Bouton(f, 326, 8);
      f->AffecterAide("", LAide);
      f->Show();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesBoutonsFichesDeathTest, FicheTropGrandeAjusteeALaZoneDeTravail)
{
  VN_COMPARER_CAPTURE(
    "Fiches/FicheTropGrande",
    []() -> HWND {
      auto* f = Creer<TFicheCapture>(Application, "Trop grande");
      // Sizes derive from the work area of the monitor at the origin, so the form is too large on
      // whatever screen runs the test. A work area of 1920 by 1040 gives a form of 2220 by 1240.
      const TRect z = MoniteurDeRect(Bounds(0, 0, 1, 1)).ZoneTravail;
      f->SetBounds(100, 100, z.Width() + 300, z.Height() + 200);
      auto* LContenu = Creer<TPanel>(f);
      // The content is 20 pixels smaller than the requested form but still exceeds the work area
      // by 280 and 180, so once the form is fitted there is something to scroll both ways.
      LContenu->SetBounds(0, 0, z.Width() + 280, z.Height() + 180);
      LContenu->SetCaption("Contenu plus grand que l'écran");
      LContenu->SetParent(f);
      f->Show();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
