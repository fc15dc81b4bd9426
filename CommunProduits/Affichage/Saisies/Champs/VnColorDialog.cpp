/*
 * Lets the user choose a colour from a honeycomb, a hue and saturation square, a luminance strip,
 * numeric entries, a hex text or stored swatches, and gives it back through a modal component. The
 * picker's state is FNouvelleCouleur plus FTeinte, FSaturation and FLuminance. A gesture updates
 * both, refreshes the entries it did not come from without firing their handlers, then calls
 * Redessiner. Execute creates the picker, calls Initialiser, fills the swatches from the text
 * lines, and writes colour and lines back only when the user accepts.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnColorDialog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// At 96 DPI.
constexpr int LargeurEtendue = 528;
constexpr int HauteurClient = 343;
// Right edge of the swatch panel (7 + 238), used as the client width while the HSL part is hidden.
constexpr int DroitePanelPerso = 245;
// Right edge of the arrow panel (510 + 15), used as the client width once the dialog is widened.
constexpr int DroitePanelArrow = 525;
constexpr int TailleFleche = 11;
// Full scale of hue, saturation and luminance, and also the side in pixels of the HSL square, so
// that one bitmap pixel is one step.
constexpr int EchelleTSL = 240;
// The widest row holds 9 hexagons at a step of 26, the last one ending at x = 8 * 26 + 25 = 233.
constexpr int LargeurPolygone = 234;
// Nine rows at a step of 21, the last one ending at y = 8 * 21 + 27 = 195.
constexpr int HauteurPolygone = 196;
constexpr int LargeurDegrade = 13;

// The honeycomb's colours in row order, as #RRGGBB.
constexpr uint32_t CouleursRuche[NombreHexagones] = {0xC34C1F, 0xD4534C, 0xA71B18, 0x802019, 0xA02E65,  //
                                                     0xEC6719, 0xF49737, 0xF08557, 0xE73A1F, 0xC93E69, 0x9D526A,  //
                                                     0xDEBE62, 0xFDCF1D, 0xFDCF67, 0xED6566, 0xED679B, 0xCE6DA6, 0xB25A9E,  //
                                                     0xC5B074, 0xEFE51F, 0xFFED00, 0xF3D0B4, 0xF4DAD7, 0xD6A0C8, 0xAC75AE, 0x5B215F,  //
                                                     0xA49E6C, 0xC9D410, 0xF2ED82, 0xF6F0B5, 0xFFFFFF, 0xA0D0D8, 0x9495CA, 0x654B99,
                                                     0x6974B6, 0x677363, 0x7CB927, 0xA2C62B, 0x59BEBD, 0xAFDEF9, 0x6ACAF2, 0x4576BA,
                                                     0x212853,  //
                                                     0x5C782A, 0x75B951, 0x6EBC81, 0x11B1D2, 0x4EC2EE, 0x21BBEF, 0x3454A0,  //
                                                     0x195A46, 0x43B061, 0x228F87, 0x0099DA, 0x408DCC, 0x1E64AD,  //
                                                     0x367167, 0x2F866B, 0x41768B, 0x1F5E74, 0x144897};
// The lengths must add up to NombreHexagones, because HexagonesCouleurs takes one entry of
// CouleursRuche per cell.
constexpr int HexagonesParRangee[9] = {5, 6, 7, 8, 9, 8, 7, 6, 5};
// Each hexagon a row lacks against the widest moves its start by half a step: 5 instead of 9 gives
// 4 * 13 = 52.
constexpr int DebutRangee[9] = {52, 39, 26, 13, 0, 13, 26, 39, 52};

// TColor keeps red in its low byte, the reverse of #RRGGBB: 0xC34C1F becomes 0x1F4CC3.
constexpr TColor DepuisHtml(uint32_t A) { return RGB((A >> 16) & 0xFF, (A >> 8) & 0xFF, A & 0xFF); }

std::vector<TPoint> Points(const TPolygoneIndex& AHexagone) { return {AHexagone.Points.begin(), AHexagone.Points.end()}; }

// Even-odd crossing of the horizontal half-line to the right of the point.
bool PointDansPolygone(const std::array<TPoint, 8>& P, int X, int Y)
{
  bool LDedans = false;
  for (size_t i = 0, j = P.size() - 1; i < P.size(); j = i++) {
    // An edge counts only when its ends lie on different sides of Y. Horizontal edges are thereby
    // skipped, which also keeps the division below from having a zero divisor, and a vertex shared
    // by two edges is not counted twice.
    if ((P[i].Y > Y) != (P[j].Y > Y)) {
      const double LCroisement = P[j].X + double(P[i].X - P[j].X) * (Y - P[j].Y) / double(P[i].Y - P[j].Y);
      if (X < LCroisement)
        LDedans = !LDedans;
    }
  }
  return LDedans;
}

// The colour on a sample label, its caption readable on it.
void Temoigner(TLabel* ALibelle, TColor ACouleur)
{
  ALibelle->SetColor(ACouleur);
  TFont LPolice = ALibelle->GetFont();
  LPolice.SetColor(CouleurTexteContrastee(ACouleur));
  ALibelle->SetFont(LPolice);
}

// An opaque pixel of a bitmap's row.
uint32_t PixelOpaque(TColor c) { return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c); }

// With AMax below AMin the result is AMin, since the lower bound is applied last.
int Borner(int A, int AMin, int AMax) { return std::max(AMin, std::min(A, AMax)); }

// Detaches the change handler of an entry for the call.
template <class C, class F>
void SansEvenement(C* AEntree, F AAction)
{
  TNotifyEvent LAncien = AEntree->OnChange;
  AEntree->OnChange = nullptr;
  // The handler is put back on the exception path too; otherwise the entry would stay deaf to the
  // user's typing.
  try {
    AAction();
  } catch (...) {
    AEntree->OnChange = LAncien;
    throw;
  }
  AEntree->OnChange = LAncien;
}
}  // namespace

const std::vector<TPolygoneIndex>& HexagonesCouleurs()
{
  // Built at the first call and shared by reference from then on; k runs through the colour table
  // in the same row order as the loops.
  static const std::vector<TPolygoneIndex> LHexagones = [] {
    std::vector<TPolygoneIndex> L;
    int k = 0;
    for (int j = 0; j < 9; ++j)
      for (int i = 0; i < HexagonesParRangee[j]; ++i) {
        // Rows overlap by 6 pixels (27 high, 21 apart) so that the points of one row fit between
        // those of the next. The second hexagon of the second row starts at x = 39 + 26 = 65, y =
        // 21.
        const int x = DebutRangee[j] + 26 * i, y = 21 * j;
        TPolygoneIndex h;
        h.Points = {TPoint{x, y + 7},       TPoint{x + 12, y},      TPoint{x + 13, y},      TPoint{x + 25, y + 7},
                    TPoint{x + 25, y + 20}, TPoint{x + 13, y + 27}, TPoint{x + 12, y + 27}, TPoint{x, y + 20}};
        h.Couleur = DepuisHtml(CouleursRuche[k++]);
        L.push_back(h);
      }
    return L;
  }();
  return LHexagones;
}

int HexagoneEnPoint(int X, int Y)
{
  // Coordinates are those of the 96 DPI bitmap, so a caller with a scaled control converts first.
  // For (57, 10) only the right side of the first hexagon, at x = 77, is crossed, which gives
  // index 0; a corner outside the honeycomb gives -1.
  const auto& L = HexagonesCouleurs();
  for (size_t i = 0; i < L.size(); ++i)
    if (PointDansPolygone(L[i].Points, X, Y))
      return static_cast<int>(i);
  return -1;
}

TColor CouleurDeLignePerso(const std::string& ALigne)
{
  // Expects a name, "=", then a TColor in hexadecimal: "ColorA=000000FF" gives 255, which is red.
  // White stands for an empty swatch throughout the dialog, so it is also the answer for a line
  // without a name or a value.
  const size_t LEgal = ALigne.find('=');
  if (LEgal == std::string::npos || LEgal == 0)
    return clWhite;
  std::string LValeur = ALigne.substr(LEgal + 1);
  while (!LValeur.empty() && std::isspace(static_cast<unsigned char>(LValeur.back())))
    LValeur.pop_back();
  // A line written by hand or damaged reads as an empty swatch rather than raising in the dialog.
  if (LValeur.empty() || LValeur.size() > 8 ||
      !std::all_of(LValeur.begin(), LValeur.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return clWhite;
  // At most 8 hexadecimal digits get here, so the value fits in 32 bits and stoul cannot throw.
  return static_cast<TColor>(std::stoul(LValeur, nullptr, 16));
}

void TImageCouleurs::Paint()
{
  // The bitmap keeps its own size and is stretched to the control, which is how the 96 DPI
  // drawings follow the screen's scale.
  if (!FImage.Empty())
    Canvas().StretchDraw(Rect(0, 0, GetWidth(), GetHeight()), FImage);
}

// ---- Picker -------------------------------------------------------------------------------

TVnPickColorDialog::TVnPickColorDialog(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

TVnPickColorDialog::~TVnPickColorDialog() = default;

// Turns a 96 DPI measure into pixels at the form's current resolution; the positions written in
// ConstruireFiche go through it.
int TVnPickColorDialog::D(int AValeur) const { return ::AdapterAuDPI(AValeur, GetCurrentPPI()); }

void TVnPickColorDialog::ConstruireFiche()
{
  SetBorderStyle(bsDialog);
  SetBorderIcons({biSystemMenu});
  SetKeyPreview(true);
  SetConstraints({D(100), D(100), 0, 0});
  SetClientSize(D(LargeurEtendue), D(HauteurClient));

  const auto Libelle = [&](const char* ANom, TWinControl* AParent, int X, int Y, const TChaineRessource& ATexte) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetBounds(D(X), D(Y), D(70), D(16));
    l->SetParent(AParent);
    l->SetCaption(ATexte.Texte());
    return l;
  };
  const auto Bouton = [&](const char* ANom, int X, int Y, int W, const TChaineRessource& ATexte) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetBounds(D(X), D(Y), D(W), D(24));
    b->SetParent(this);
    b->SetCaption(ATexte.Texte());
    return b;
  };
  const auto PanneauSkin = [&](const char* ANom, int X, int Y, int W, int H) {
    auto* p = Creer<TVnSkinPanel>(this);
    p->SetName(ANom);
    p->SetBounds(D(X), D(Y), D(W), D(H));
    p->SetBevelOuter(bvNone);
    p->SetParent(this);
    return p;
  };
  const auto Image = [&](const char* ANom, int X, int Y, int W, int H) {
    auto* i = Creer<TImageCouleurs>(this);
    i->SetName(ANom);
    i->SetBounds(D(X), D(Y), D(W), D(H));
    i->SetParent(this);
    i->OnMouseMove = TMouseMoveEvent(this, &TVnPickColorDialog::ImageMouseMove);
    i->OnMouseUp = TMouseEvent(this, &TVnPickColorDialog::ImageMouseUp);
    return i;
  };
  const auto Numerique = [&](const char* ANom, int X, int Y, int AMax, TNotifyEvent AChange) {
    auto* e = Creer<TVnNumericEdit>(this);
    e->SetName(ANom);
    e->SetBounds(D(X), D(Y), D(42), e->GetHeight());
    e->SetMinValue(0);
    e->SetMaxValue(AMax);
    e->SetIncrement(1);
    e->SetLargeIncrement(10);
    e->SetParent(this);
    // Attached after the bounds are set, so that setting up one entry does not run a handler that
    // reads entries not created yet.
    e->OnChange = AChange;
    return e;
  };

  FImgPolygon = Image("ImgPolygon", 6, 6, LargeurPolygone, HauteurPolygone);
  FImgPolygon->OnDblClick = TNotifyEvent(this, &TVnPickColorDialog::ImgPolygonDblClick);

  FLblHashTag = Libelle("LblHashTag", this, 176, 210, VnColorDialog_RS_HashTag);
  FLblHashTag->SetWidth(D(10));
  FEdHexColor = Creer<TVnEditMask>(this);
  FEdHexColor->SetName("EdHexColor");
  FEdHexColor->SetEditMask("!aaaaaa;1;0");
  FEdHexColor->SetMaxLength(6);
  FEdHexColor->SetBounds(D(186), D(208), D(53), D(20));
  FEdHexColor->SetParent(this);
  // The hex entry is shown only with this developer option, but it is created in both cases
  // because SetNouvelleCouleur writes to it.
  const bool LEspion = EspionStructureVarne();
  FEdHexColor->SetVisible(LEspion);
  FLblHashTag->SetVisible(LEspion);

  FLblPerso = Libelle("LblPerso", this, 7, 228, VnColorDialog_RS_Perso);
  FLblPerso->SetWidth(D(170));
  FPanelPerso = PanneauSkin("PanelPerso", 7, 245, 238, 39);
  // Eight swatches per row, with a row step one less than their height so that the borders share a
  // pixel. Index 9 lands in column 1 of row 1, at x = 30, y = 19.
  for (int i = 0; i < NombreCouleursPerso; ++i) {
    auto* p = Creer<TPanel>(this);
    p->SetName("PnlClr" + std::to_string(i + 1));
    p->SetCaption("");
    p->SetShowCaption(false);
    // The panel must paint its own colour, because that colour is where the swatch's value is
    // stored.
    p->SetParentBackground(false);
    p->SetColor(clWhite);
    p->SetBevelOuter(bvLowered);
    p->SetBounds(D(1 + 29 * (i % 8)), D(19 * (i / 8)), D(29), D(20));
    p->SetParent(FPanelPerso);
    p->OnClick = TNotifyEvent(this, &TVnPickColorDialog::PnlClrClick);
    p->OnDblClick = TNotifyEvent(this, &TVnPickColorDialog::PnlClr1DblClick);
    FPnlClr[i] = p;
  }

  FBtnOpenPerso = Bouton("BtnOpenPerso", 7, 285, 232, VnColorDialog_RS_OpenPerso);
  FBtnOK = Bouton("BtnOK", 7, 312, 75, VnColorDialog_RS_OK);
  FBtnOK->SetDefault(true);
  FBtnOK->SetModalResult(mrOk);
  FBtnCancel = Bouton("BtnCancel", 86, 312, 75, VnColorDialog_RS_Annuler);
  FBtnCancel->SetModalResult(mrCancel);
  FBtnHelp = Bouton("BtnHelp", 165, 312, 75, VnColorDialog_RS_Aide);
  FBtnHelp->SetVisible(false);

  FImgMireHSL = Image("ImgMireHSL", 248, 6, EchelleTSL, EchelleTSL);
  FPanelDegradeL = PanneauSkin("PanelDegradeL", 499, 6, 9, EchelleTSL);
  FPanelDegradeL->OnPaint = TNotifyEvent(this, &TVnPickColorDialog::PanelDegradeLPaint);
  FPanelArrow = PanneauSkin("PanelArrow", 510, 0, 15, 252);
  FPanelArrow->OnPaint = TNotifyEvent(this, &TVnPickColorDialog::PanelArrowPaint);
  FPanelArrow->OnMouseMove = TMouseMoveEvent(this, &TVnPickColorDialog::PanelArrowMouseMove);
  FPanelArrow->OnMouseUp = TMouseEvent(this, &TVnPickColorDialog::PanelArrowMouseUp);
  for (TVnSkinPanel* p : {FPanelDegradeL, FPanelArrow})
    p->OnMouseWheel = TMouseWheelEvent(this, &TVnPickColorDialog::LuminanceMouseWheel);

  FPanelColor = Creer<TPanel>(this);
  FPanelColor->SetName("PanelColor");
  FPanelColor->SetCaption("");
  FPanelColor->SetShowCaption(false);
  FPanelColor->SetBevelOuter(bvLowered);
  FPanelColor->SetBounds(D(248), D(248), D(77), D(62));
  FPanelColor->SetParent(this);
  const auto Temoin = [&](const char* ANom, int Y, const TChaineRessource& ATexte) {
    auto* l = Creer<TLabel>(this);
    l->SetName(ANom);
    l->SetAutoSize(false);
    // An opaque label is needed for the background colour set by Temoigner to be seen.
    l->SetTransparent(false);
    l->SetAlignment(taCenter);
    l->SetLayout(tlCenter);
    l->SetBounds(D(1), D(Y), D(75), D(30));
    l->SetParent(FPanelColor);
    l->SetCaption(ATexte.Texte());
    return l;
  };
  FLblOldClr = Temoin("LblOldClr", 1, VnColorDialog_RS_Ancienne);
  FLblNewClr = Temoin("LblNewClr", 31, VnColorDialog_RS_Nouvelle);

  const TNotifyEvent LChangeTSL(this, &TVnPickColorDialog::EdHSLChange);
  const TNotifyEvent LChangeRVB(this, &TVnPickColorDialog::EdRGBChange);
  FLblH = Libelle("LblH", this, 332, 252, VnColorDialog_RS_Teinte);
  // Hue is circular, so its entry stops at 239, whereas saturation and luminance go up to 240.
  FEdH = Numerique("EdH", 388, 249, EchelleTSL - 1, LChangeTSL);
  FLblS = Libelle("LblS", this, 332, 272, VnColorDialog_RS_Saturation);
  FEdS = Numerique("EdS", 388, 270, EchelleTSL, LChangeTSL);
  FLblL = Libelle("LblL", this, 332, 293, VnColorDialog_RS_Luminance);
  FEdL = Numerique("EdL", 388, 291, EchelleTSL, LChangeTSL);
  FLblR = Libelle("LblR", this, 436, 252, VnColorDialog_RS_Rouge);
  FEdR = Numerique("EdR", 478, 249, 255, LChangeRVB);
  FLblG = Libelle("LblG", this, 436, 272, VnColorDialog_RS_Vert);
  FEdG = Numerique("EdG", 478, 270, 255, LChangeRVB);
  FLblB = Libelle("LblB", this, 436, 293, VnColorDialog_RS_Bleu);
  FEdB = Numerique("EdB", 478, 291, 255, LChangeRVB);
  for (TVnLabel* l : {FLblH, FLblS, FLblL, FLblR, FLblG, FLblB})
    l->SetWidth(D(54));
  FBtnAddPerso = Bouton("BtnAddPerso", 247, 312, 262, VnColorDialog_RS_AddPerso);

  FBtnOpenPerso->OnClick = TNotifyEvent(this, &TVnPickColorDialog::BtnOpenPersoClick);
  FBtnAddPerso->OnClick = TNotifyEvent(this, &TVnPickColorDialog::BtnAddPersoClick);
  FEdHexColor->OnChange = TNotifyEvent(this, &TVnPickColorDialog::EdHexColorChange);
  FEdHexColor->OnKeyPress = TKeyPressEvent(this, &TVnPickColorDialog::EdHexColorKeyPress);

  SetCaption(VnColorDialog_RS_Caption.Texte());
  // The first display needs the controls above: SetNouvelleCouleur touches the label, the hex
  // entry and the swatches, and Redessiner reads the RGB entries and invalidates the images and
  // panels.
  Temoigner(FLblOldClr, clRed);
  SetNouvelleCouleur(clRed);
  // The hexagons must be loaded before ConstruirePolygone draws them.
  FHexagones = HexagonesCouleurs();
  ConstruireMire();
  ConstruirePolygone();
  // Sized once here; ConstruireDegrade only rewrites the pixels and relies on these dimensions.
  FDegradeL.SetSize(LargeurDegrade, EchelleTSL);
  TSLDepuis(clRed);
  MajEntreesTSL();
  MajEntreesRVB();
  Redessiner();
  // Opens without its HSL part; the button widens it.
  SetClientSize(D(DroitePanelPerso), D(HauteurClient));
}

void TVnPickColorDialog::ConstruireMire()
{
  // Hue runs along x and saturation falls from 240 on the top row to 1 on the last, at a fixed
  // luminance of 120. Nothing here depends on the current colour, so the square is built once and
  // Redessiner copies it.
  FMireHSL.SetSize(EchelleTSL, EchelleTSL);
  for (int y = 0; y < EchelleTSL; ++y) {
    uint32_t* LLigne = FMireHSL.ScanLine(y);
    for (int x = 0; x < EchelleTSL; ++x)
      LLigne[x] = PixelOpaque(TSLVersCouleur({uint16_t(x), uint16_t(EchelleTSL / 2), uint16_t(EchelleTSL - y)}));
  }
  FMireHSL.Modifie();
}

void TVnPickColorDialog::ConstruirePolygone()
{
  // Drawn once without any selection; Redessiner adds the outline of the chosen hexagon to a copy.
  FPolygone.SetSize(LargeurPolygone, HauteurPolygone);
  TCanvas& c = FPolygone.Canvas();
  c.Brush().SetColor(ColorToRGB(clBtnFace));
  c.FillRect(Rect(0, 0, LargeurPolygone, HauteurPolygone));
  c.Pen().SetWidth(1);
  for (const TPolygoneIndex& h : FHexagones) {
    c.Brush().SetColor(h.Couleur);
    // The pen takes the fill colour, so the border pixels belong to the hexagon and no dark line
    // separates the cells.
    c.Pen().SetColor(h.Couleur);
    c.Polygon(Points(h));
  }
}

void TVnPickColorDialog::ConstruireDegrade()
{
  // Row i shows the current hue and saturation at luminance 240 - i, the lightest on top. It has
  // to be rebuilt whenever hue or saturation changes, hence the call at each Redessiner.
  for (int i = 0; i < EchelleTSL; ++i) {
    const TColor c = TSLVersCouleur({FTeinte, uint16_t(EchelleTSL - i), FSaturation});
    uint32_t* LLigne = FDegradeL.ScanLine(i);
    for (int x = 0; x < LargeurDegrade; ++x)
      LLigne[x] = PixelOpaque(c);
  }
  FDegradeL.Modifie();
  // The frame is drawn after the rows, which would otherwise overwrite it.
  TCanvas& LCanvas = FDegradeL.Canvas();
  LCanvas.Brush().SetColor(CouleurCadreSaisie());
  LCanvas.FrameRect(Rect(0, 0, LargeurDegrade, EchelleTSL));
}

void TVnPickColorDialog::Initialiser(TColor ACouleur)
{
  // System colours are resolved at once, because hexagons and swatches are compared with plain RGB
  // values.
  const TColor LCouleur = ColorToRGB(ACouleur);
  FAncienneCouleur = LCouleur;
  Temoigner(FLblOldClr, LCouleur);
  SetNouvelleCouleur(LCouleur);
  TSLDepuis(LCouleur);
  // HSL values are whole numbers from 0 to 240 and cannot name every RGB colour, so RGB entries
  // recomputed from them may be slightly off. HexagoneChoisi needs an exact match to outline the
  // cell, so for a honeycomb colour the entries receive the components themselves.
  const bool LHexagone = std::any_of(FHexagones.begin(), FHexagones.end(), [&](const TPolygoneIndex& h) { return h.Couleur == LCouleur; });
  if (LHexagone) {
    // Through the normal setters: the change handler re-applies the colour.
    FEdR->SetValue(GetRValue(LCouleur));
    FEdG->SetValue(GetGValue(LCouleur));
    FEdB->SetValue(GetBValue(LCouleur));
    MajEntreesTSL();
  } else {
    // The HSL fields were set by TSLDepuis above, and both groups of entries are derived from
    // them.
    MajEntreesTSL();
    MajEntreesRVB();
  }
  Redessiner();
}

// Records the colour and updates the sample, the hex text and the swatch marks. It leaves the HSL
// fields, the numeric entries and the images alone: callers update those and finish with
// Redessiner.
void TVnPickColorDialog::SetNouvelleCouleur(TColor ACouleur)
{
  FNouvelleCouleur = ACouleur;
  Temoigner(FLblNewClr, ACouleur);
  char LTexte[16];
  std::snprintf(LTexte, sizeof LTexte, "%.6X", static_cast<unsigned>(ACouleur) & 0xFFFFFFu);
  // Without the detached handler, writing the text would run EdHexColorChange, which calls this
  // method again.
  SansEvenement(FEdHexColor, [&] { FEdHexColor->SetText(LTexte); });
  // A raised inner bevel marks the swatches that hold the new colour; PersoMarquee reads the mark
  // back from the bevel, as it is stored nowhere else.
  for (TPanel* p : FPnlClr)
    p->SetBevelInner(p->GetColor() == ACouleur ? bvRaised : bvNone);
}

void TVnPickColorDialog::TSLDepuis(TColor ACouleur)
{
  const TypeTSL t = CouleurVersTSL(ACouleur);
  FTeinte = t.Teinte;
  FLuminance = t.Luminance;
  FSaturation = t.Saturation;
}

void TVnPickColorDialog::MajEntreesTSL()
{
  // The silent setter keeps EdHSLChange from running between two assignments, when the entries
  // would still mix old and new values.
  FEdH->SetValueSansOnChange(FTeinte);
  FEdS->SetValueSansOnChange(FSaturation);
  FEdL->SetValueSansOnChange(FLuminance);
}

void TVnPickColorDialog::MajEntreesRVB()
{
  // Computed from the HSL fields, which must therefore be up to date before the call.
  const TColor c = TSLVersCouleur(TSLCourante());
  FEdR->SetValueSansOnChange(GetRValue(c));
  FEdG->SetValueSansOnChange(GetGValue(c));
  FEdB->SetValueSansOnChange(GetBValue(c));
}

int TVnPickColorDialog::HexagoneChoisi() const
{
  // The match is made on the RGB entries rather than on FNouvelleCouleur, so they must be filled
  // before Redessiner is called.
  const TColor c = RGB(uint8_t(FEdR->GetValue()), uint8_t(FEdG->GetValue()), uint8_t(FEdB->GetValue()));
  for (size_t i = 0; i < FHexagones.size(); ++i)
    if (FHexagones[i].Couleur == c)
      return static_cast<int>(i);
  return -1;
}

// No flag is kept: the dialog counts as extended as soon as its client area is wider than the
// swatch part.
bool TVnPickColorDialog::Etendue() const { return ClientWidth() > D(DroitePanelPerso); }

TColor TVnPickColorDialog::CouleurPerso(int AIndice) const { return FPnlClr[AIndice]->GetColor(); }

void TVnPickColorDialog::SetCouleurPerso(int AIndice, TColor ACouleur)
{
  FPnlClr[AIndice]->SetColor(ACouleur);
  FPnlClr[AIndice]->SetBevelInner(ACouleur == FNouvelleCouleur ? bvRaised : bvNone);
}

bool TVnPickColorDialog::PersoMarquee(int AIndice) const { return FPnlClr[AIndice]->GetBevelInner() == bvRaised; }

void TVnPickColorDialog::Redessiner()
{
  // The strip depends on the current hue and saturation, so it is recomputed before its panel is
  // invalidated below.
  ConstruireDegrade();

  TBitmap& LMire = FImgMireHSL->Image();
  // Starting from the clean copy erases the cross of the previous colour.
  LMire.Assign(FMireHSL);
  {
    TCanvas& c = LMire.Canvas();
    c.Pen().SetColor(clBlack);
    c.Pen().SetWidth(1);
    c.Brush().SetColor(clWhite);
    // Bitmap coordinates, the inverse of ConstruireMire: hue 60 and saturation 180 put the cross
    // at (60, 60).
    const int px = FTeinte, py = EchelleTSL - FSaturation;
    // At 96 DPI the arms are 7 long and 3 thick and start 3 pixels away from the point, leaving
    // the chosen colour visible in the middle.
    const int LBras = D(7), LDistance = D(3), LEpaisseur = D(1) + 2;
    const int e0 = -LEpaisseur / 2, e1 = e0 + LEpaisseur;
    // Rectangle leaves out its right and bottom edges, hence the + 1 on the opposite arms: with px
    // = 100 the left arm covers 90 to 96 and the right one 104 to 110.
    c.Rectangle(px - LDistance - LBras, py + e0, px - LDistance, py + e1);
    c.Rectangle(px + LDistance + 1, py + e0, px + LDistance + 1 + LBras, py + e1);
    c.Rectangle(px + e0, py - LDistance - LBras, px + e1, py - LDistance);
    c.Rectangle(px + e0, py + LDistance + 1, px + e1, py + LDistance + 1 + LBras);
  }
  FImgMireHSL->Invalidate();

  TBitmap& LRuche = FImgPolygon->Image();
  LRuche.Assign(FPolygone);
  const int LChoisi = HexagoneChoisi();
  if (LChoisi >= 0) {
    const TPolygoneIndex& h = FHexagones[LChoisi];
    TCanvas& c = LRuche.Canvas();
    c.Pen().SetWidth(2);
    // A white outline would not show on the white hexagon, which gets a black one.
    c.Pen().SetColor(h.Couleur == clWhite ? clBlack : clWhite);
    std::vector<TPoint> LContour = Points(h);
    // Polyline does not close the figure, so the first point is repeated at the end.
    LContour.push_back(LContour.front());
    c.Polyline(LContour);
  }
  FImgPolygon->Invalidate();

  FPanelDegradeL->Invalidate();
  FPanelArrow->Invalidate();
}

void TVnPickColorDialog::PanelDegradeLPaint(TObject*)
{
  FPanelDegradeL->Canvas().StretchDraw(Rect(0, 0, FPanelDegradeL->GetWidth(), FPanelDegradeL->GetHeight()), FDegradeL);
}

void TVnPickColorDialog::PanelArrowPaint(TObject*)
{
  TCanvas& c = FPanelArrow->Canvas();
  const int LTaille = D(TailleFleche);
  // Luminance 240 is at the top and 0 at the bottom; with a strip 240 high, luminance 180 gives y
  // = 60. ChoisirLuminance does the reverse.
  int y = (EchelleTSL - FLuminance) * FPanelDegradeL->GetHeight() / EchelleTSL;
  // Keeps the whole triangle inside the panel at the low end of the scale.
  y = Borner(y, 0, FPanelArrow->GetHeight() - LTaille - 2);
  c.Pen().SetColor(clBlack);
  c.Pen().SetWidth(1);
  c.Brush().SetColor(clBlack);
  // The tip points left to the strip. This panel starts 6 higher than the strip and the tip lies 5
  // below y at 96 DPI, which brings it within a pixel of the matching row.
  c.Polygon({TPoint{0, y + LTaille / 2}, TPoint{LTaille, y}, TPoint{LTaille, y + LTaille}});
}

void TVnPickColorDialog::ChoisirDansPolygone(int X, int Y)
{
  // A drag can go on outside the control, so the position is brought back to its edge.
  X = Borner(X, 0, FImgPolygon->GetWidth() - 1);
  Y = Borner(Y, 0, FImgPolygon->GetHeight() - 1);
  // From control pixels to bitmap pixels: in a control 351 wide, X = 90 becomes 90 * 234 / 351 =
  // 60.
  const int bx = X * LargeurPolygone / std::max(1, FImgPolygon->GetWidth());
  const int by = Y * HauteurPolygone / std::max(1, FImgPolygon->GetHeight());
  const int i = HexagoneEnPoint(bx, by);
  if (i >= 0) {
    const TColor c = FHexagones[i].Couleur;
    SetNouvelleCouleur(c);
    TSLDepuis(c);
    // The exact components are written instead of calling MajEntreesRVB, whose rounding through
    // HSL could keep HexagoneChoisi from finding the cell.
    FEdR->SetValueSansOnChange(GetRValue(c));
    FEdG->SetValueSansOnChange(GetGValue(c));
    FEdB->SetValueSansOnChange(GetBValue(c));
    MajEntreesTSL();
  }
  Redessiner();
}

void TVnPickColorDialog::ChoisirDansMire(int X, int Y)
{
  const int w = std::max(1, FImgMireHSL->GetWidth()), h = std::max(1, FImgMireHSL->GetHeight());
  // A position outside the square takes the nearest end of the scale. In a control 360 by 360, the
  // point (180, 90) gives hue 120 and saturation 240 - 60 = 180; the luminance is kept.
  FTeinte = uint16_t(X > w ? EchelleTSL : X < 0 ? 0 : X * EchelleTSL / w);
  FSaturation = uint16_t(EchelleTSL - (Y > h ? EchelleTSL : Y < 0 ? 0 : Y * EchelleTSL / h));
  SetNouvelleCouleur(TSLVersCouleur(TSLCourante()));
  MajEntreesTSL();
  MajEntreesRVB();
  Redessiner();
}

void TVnPickColorDialog::ChoisirLuminance(int Y)
{
  // The limit leaves room for the arrow: at 96 DPI it is 252 - 11 - 1 = 240, exactly the strip's
  // height, so luminance 0 can be reached.
  Y = Borner(Y, 0, FPanelArrow->GetHeight() - D(TailleFleche) - 1);
  // For a strip 240 high, Y = 60 gives 180. The max prevents a negative value from wrapping in the
  // unsigned field.
  FLuminance = uint16_t(std::max(0, EchelleTSL - EchelleTSL * Y / std::max(1, FPanelDegradeL->GetHeight())));
  SetNouvelleCouleur(TSLVersCouleur(TSLCourante()));
  MajEntreesTSL();
  MajEntreesRVB();
  Redessiner();
}

void TVnPickColorDialog::ImageMouseMove(TObject* ASender, TShiftState AShift, int X, int Y)
{
  // Moving the mouse chooses only while the left button is held, which makes a drag follow the
  // pointer.
  if (!AShift.Contient(ssLeft))
    return;
  if (ASender == FImgPolygon)
    ChoisirDansPolygone(X, Y);
  else
    ChoisirDansMire(X, Y);
}

void TVnPickColorDialog::ImageMouseUp(TObject* ASender, TMouseButton AButton, TShiftState, int X, int Y)
{
  // This is what handles a plain click without movement. The button is tested through AButton,
  // since a released button is no longer in the shift state.
  if (AButton != mbLeft)
    return;
  if (ASender == FImgPolygon)
    ChoisirDansPolygone(X, Y);
  else
    ChoisirDansMire(X, Y);
}

// The first click's button release has already chosen the hexagon under the pointer, so accepting
// is all that remains.
void TVnPickColorDialog::ImgPolygonDblClick(TObject*) { FBtnOK->Click(); }

void TVnPickColorDialog::PanelArrowMouseMove(TObject*, TShiftState AShift, int, int Y)
{
  if (AShift.Contient(ssLeft))
    ChoisirLuminance(Y);
}

void TVnPickColorDialog::PanelArrowMouseUp(TObject*, TMouseButton AButton, TShiftState, int, int Y)
{
  if (AButton == mbLeft)
    ChoisirLuminance(Y);
}

void TVnPickColorDialog::LuminanceMouseWheel(TObject*, TShiftState, int ADelta, TPoint, bool& AHandled)
{
  // One step per event, whatever the size of ADelta. The ordinary setter is used on purpose: its
  // change handler, EdHSLChange, recomputes the colour and redraws.
  FEdL->SetValue(FEdL->GetValue() + (ADelta < 0 ? -1 : 1));
  AHandled = true;
}

void TVnPickColorDialog::EdHSLChange(TObject*)
{
  // Values are bounded before the narrowing cast, which would otherwise wrap a negative number to
  // a large one.
  FTeinte = uint16_t(Borner(int(FEdH->GetValue()), 0, EchelleTSL));
  FSaturation = uint16_t(Borner(int(FEdS->GetValue()), 0, EchelleTSL));
  FLuminance = uint16_t(Borner(int(FEdL->GetValue()), 0, EchelleTSL));
  SetNouvelleCouleur(TSLVersCouleur(TSLCourante()));
  // Only the RGB entries are rewritten; touching the HSL ones would disturb the text being typed.
  MajEntreesRVB();
  Redessiner();
}

void TVnPickColorDialog::EdRGBChange(TObject*)
{
  // Bounded first, because a cast alone would turn 300 into 44.
  const TColor c = RGB(uint8_t(Borner(int(FEdR->GetValue()), 0, 255)), uint8_t(Borner(int(FEdG->GetValue()), 0, 255)),
                       uint8_t(Borner(int(FEdB->GetValue()), 0, 255)));
  SetNouvelleCouleur(c);
  TSLDepuis(c);
  // The RGB entries are left as typed, and FNouvelleCouleur keeps their exact colour rather than
  // one rebuilt from HSL.
  MajEntreesTSL();
  Redessiner();
}

void TVnPickColorDialog::EdHexColorKeyPress(TObject*, char16_t& AKey)
{
  // Control characters (Backspace, the clipboard's shortcuts) keep their work.
  if (AKey < u' ')
    return;
  if (AKey >= u'a' && AKey <= u'z')
    AKey = char16_t(AKey - u'a' + u'A');
  // A key set to 0 is dropped by the edit, so only hexadecimal digits get through.
  if (!((AKey >= u'0' && AKey <= u'9') || (AKey >= u'A' && AKey <= u'F')))
    AKey = 0;
}

void TVnPickColorDialog::EdHexColorChange(TObject*)
{
  // Spaces are removed before the check. An empty or invalid text changes nothing, while a shorter
  // one is applied at once: "1F" is read as 0x00001F.
  std::string LTexte = FEdHexColor->GetText();
  LTexte.erase(std::remove(LTexte.begin(), LTexte.end(), ' '), LTexte.end());
  if (LTexte.empty() || LTexte.size() > 8 ||
      !std::all_of(LTexte.begin(), LTexte.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return;
  // SetNouvelleCouleur rewrites the text padded to six digits, so the caret is saved here and put
  // back at the end to let typing continue.
  const int LCaret = FEdHexColor->GetSelStart();
  const TColor c = static_cast<TColor>(std::stoul(LTexte, nullptr, 16));
  SetNouvelleCouleur(c);
  TSLDepuis(c);
  MajEntreesTSL();
  MajEntreesRVB();
  Redessiner();
  FEdHexColor->SetSelStart(LCaret);
}

void TVnPickColorDialog::PnlClrClick(TObject* ASender)
{
  auto* p = dynamic_cast<TPanel*>(ASender);
  // White marks an empty swatch, so clicking one leaves the current colour alone.
  if (!p || p->GetColor() == clWhite)
    return;
  const TColor c = p->GetColor();
  SetNouvelleCouleur(c);
  TSLDepuis(c);
  MajEntreesTSL();
  MajEntreesRVB();
  Redessiner();
}

// The first click has already run PnlClrClick, so the swatch's colour is in place when OK is
// pressed.
void TVnPickColorDialog::PnlClr1DblClick(TObject*) { FBtnOK->Click(); }

void TVnPickColorDialog::BtnAddPersoClick(TObject*)
{
  // A colour already stored is not added twice. This also stops white from being added while an
  // empty swatch remains.
  for (TPanel* p : FPnlClr)
    if (p->GetColor() == FNouvelleCouleur)
      return;
  for (int i = 0; i < NombreCouleursPerso; ++i)
    if (FPnlClr[i]->GetColor() == clWhite) {
      SetCouleurPerso(i, FNouvelleCouleur);
      return;
    }
  // With no empty swatch left, the last one is overwritten.
  SetCouleurPerso(NombreCouleursPerso - 1, FNouvelleCouleur);
}

void TVnPickColorDialog::BtnOpenPersoClick(TObject*)
{
  // Widening works one way only: the button is disabled and nothing here narrows the dialog again.
  // Execute also calls this with a null sender to open the dialog already extended.
  FBtnOpenPerso->SetEnabled(false);
  SetClientSize(D(DroitePanelArrow), ClientHeight());
}

// ---- Component ----------------------------------------------------------------------------

bool TVnColorDialog::Execute()
{
  TCustomForm* LProprietaire = FichePremierPlan(nullptr);
  auto* LPicker = Creer<TVnPickColorDialog>(LProprietaire ? static_cast<TComponent*>(LProprietaire) : Application);
  bool LResultat = false;
  try {
    // Comes before the swatches are filled, since SetCouleurPerso compares with FNouvelleCouleur
    // to place the mark.
    LPicker->Initialiser(FColor);
    if (LProprietaire)
      LPicker->SetPopupParent(LProprietaire);
    LPicker->SetPosition(poMainFormCenter);
    if (FOptions.Contient(cdFullOpen))
      LPicker->BtnOpenPersoClick(nullptr);
    if (FOptions.Contient(cdPreventFullOpen))
      LPicker->BtnOpenPerso()->SetEnabled(false);
    if (FOptions.Contient(cdShowHelp))
      LPicker->BtnHelp()->SetVisible(true);

    const TColor LCouleur = ColorToRGB(FColor);
    int LSuivante = 0;
    const size_t LNombre = std::min<size_t>(FCustomColors.size(), NombreCouleursPerso);
    for (size_t i = 0; i < LNombre; ++i) {
      const TColor c = CouleurDeLignePerso(FCustomColors[i]);
      // Unused swatches are white, so this test drops white and damaged lines as well as
      // duplicates. The colours that follow move up: red, white, blue fills the first two swatches
      // with red and blue.
      bool LTenue = false;
      for (int k = 0; k < NombreCouleursPerso; ++k)
        LTenue = LTenue || LPicker->CouleurPerso(k) == c;
      if (LTenue || LSuivante >= NombreCouleursPerso)
        continue;
      LPicker->SetCouleurPerso(LSuivante, c);
      LPicker->PnlClr(LSuivante)->SetBevelInner(c == LCouleur ? bvRaised : bvNone);
      ++LSuivante;
    }

    if (LPicker->ShowModal() == mrOk) {
      // The list is rebuilt from the swatches, empty ones included as "00FFFFFF". When the user
      // cancels, both FCustomColors and FColor stay as they were, even if swatches were added in
      // the dialog.
      FCustomColors.clear();
      for (int k = 0; k < NombreCouleursPerso; ++k) {
        char LLigne[32];
        // Eight digits in the form CouleurDeLignePerso reads back; a red first swatch gives
        // "ColorA=000000FF".
        std::snprintf(LLigne, sizeof LLigne, "Color%c=%.8X", char('A' + k), static_cast<unsigned>(LPicker->CouleurPerso(k)));
        FCustomColors.emplace_back(LLigne);
      }
      FColor = LPicker->NouvelleCouleur();
      LResultat = true;
    }
  } catch (...) {
    // The picker is freed on this path as well as on the normal one, before the exception goes on
    // to the caller.
    LPicker->Free();
    throw;
  }
  LPicker->Free();
  return LResultat;
}
