// How the grid turns widths and heights into pixels and back: the drawing axes, cell and range
// rectangles, the cell under a point, scrolling limits, sizing zones, spanning and split cells,
// the zoom with its fonts, DPI changes and the wheel.

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Liste/Grille/DimensionsVarne.h"
#include "CommunProduits/Affichage/Liste/Grille/FusionsGrille.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Dessin/Arrondi.h"

// ---- The panel's fixed right columns and bottom rows ----------------------------------------

// ---- Drawing axes ------------------------------------------------------------------------------

int32_t TVarneListe::DisposerColonnes(TListKltDrawInfo& AInfo, TypePartieColonne APartie, int32_t ADebut, int32_t AFin, int32_t AX,
                                      int32_t ADisponible, bool AAvecRects)
{
  const int32_t LLigne = AInfo.EffectiveHorzLineWidth;
  const int32_t LHauteurClient = ClientHeight();
  int32_t x = AX;
  for (int32_t c = ADebut; c <= AFin; ++c) {
    TAbstractInfoColonne* LColonne = AAvecRects ? ColonneAffichee(c) : nullptr;
    const int32_t w = GetColWidths(c);
    const int32_t LDroite = x + w + LLigne;
    if (LDroite > ADisponible) {
      // Cut by the edge: shown only when more than a line of it is left.
      if (LLigne < ADisponible - x) {
        if (LColonne)
          LColonne->SetDisplayRect(TRect{x, 0, ADisponible, LHauteurClient});
        AInfo.FTabIndexCol[APartie][vPartielle] = c;
      }
      return ADisponible;
    }
    if (LColonne)
      LColonne->SetDisplayRect(TRect{x, 0, x + w, LHauteurClient});
    x = LDroite;
    AInfo.FTabIndexCol[APartie][vComplete] = c;
    AInfo.FTabIndexCol[APartie][vPartielle] = c;
    AInfo.FullVisBoundaryX = LDroite;
  }
  return x;
}

void TVarneListe::CalcFixedInfo(TListKltDrawInfo& AInfo, int32_t ALargeur, bool AAvecRectsColonnes)
{
  const int32_t W = ALargeur == 0 ? GetWidth() : ALargeur;
  AInfo.EffectiveHorzLineWidth = (FOptions.Contient(goFixedVertLine) || FOptions.Contient(goVertLine)) ? FListLineWidth : 0;
  AInfo.EffectiveVertLineWidth = (FOptions.Contient(goFixedHorzLine) || FOptions.Contient(goHorzLine)) ? FListLineWidth : 0;
  AInfo.FSumFixedRight = SommeColonnesFixesDroite(AInfo.EffectiveHorzLineWidth);
  AInfo.ReinitialiserColonnes();
  AInfo.ReinitialiserRows();
  const int32_t LDisponible = W - AInfo.FSumFixedRight;
  AInfo.FixedBoundaryX = DisposerColonnes(AInfo, pcLeft, 0, FFixedCols - 1, 0, LDisponible, AAvecRectsColonnes);
  AInfo.FTabIndexCol[pcLeftCenter][vPartielle] = AInfo.FTabIndexCol[pcLeft][vPartielle];

  int32_t y = 0;
  for (int32_t r = 0; r < FFixedRows; ++r)
    if (const int32_t h = GetRowHeights(r); h > 0)
      y += h + AInfo.EffectiveVertLineWidth;
  AInfo.FixedBoundaryY = y;
  AInfo.FTabIndexRow[plTopFixed][vComplete] = FFixedRows - 1;
  AInfo.FTabIndexRow[plTopFixed][vPartielle] = FFixedRows - 1;
}

void TVarneListe::CalcDrawInfo(TListKltDrawInfo& AInfo, int32_t ALargeur, int32_t AHauteur, int32_t AMode)
{
  const bool LAvecRects = AMode != 0;
  if (LAvecRects)
    for (TAbstractInfoColonne* LColonne : FColonnesVisibles)
      LColonne->SetDisplayRect(TRect{});
  CalcFixedInfo(AInfo, ALargeur, LAvecRects);
  const int32_t W = ALargeur, H = AHauteur;
  const int32_t LHauteurClient = ClientHeight();
  const int32_t LLigne = AInfo.EffectiveHorzLineWidth;
  AInfo.ListHeight = H;
  AInfo.ListWidth = W;
  AInfo.ListBoundaryX = AInfo.FixedBoundaryX;
  AInfo.FullVisBoundaryX = 0;
  AInfo.FullVisBoundaryY = 0;
  AInfo.FTabIndexCol[pcLeftCenter][vComplete] = LeftCol();

  // Scrollable columns, only when no fixed column was cut.
  if (AInfo.GetIndexCol(pcLeft, vComplete) == FFixedCols - 1) {
    AInfo.ListBoundaryX =
      DisposerColonnes(AInfo, pcLeftCenter, LeftCol(), FColCount - 1, AInfo.ListBoundaryX, W - AInfo.FSumFixedRight, LAvecRects);
  }

  // The panel's fixed right columns, in the order they are painted: the first one leftmost,
  // beside the scrollable part, so that a click, a hint or a sort acts on the column shown.
  AInfo.CoinFixeDroitX = AInfo.ListBoundaryX + AInfo.FSumFixedRight;
  if (const int32_t LDroites = FPanneauGrille ? FPanneauGrille->NombreColonnesFixesDroite() : 0; LDroites > 0) {
    int32_t d = AInfo.ListBoundaryX;
    for (int32_t i = 0; i < LDroites; ++i) {
      TAbstractInfoColonne* LColonne = FPanneauGrille->ColonneFixeDroite(i);
      if (!LColonne)
        continue;
      const int32_t w = FPanneauGrille->LargeurColonneFixeDroite(i);
      if (LAvecRects)
        LColonne->SetDisplayRect(TRect{d, 0, d + w, LHauteurClient});
      d += w + (i < LDroites - 1 ? LLigne : 0);
    }
    AInfo.FTabIndexCol[pcRight][vComplete] = LDroites - 1;
    AInfo.FTabIndexCol[pcRight][vPartielle] = LDroites - 1;
  }

  // Rows.
  const int32_t LLigneH = AInfo.EffectiveVertLineWidth;
  const int32_t LBas = FPanneauGrille ? FPanneauGrille->NombreLignesFixesBas() : 0;
  AInfo.ListBoundaryY = AInfo.FixedBoundaryY;
  AInfo.FTabIndexRow[plTopFixedCenter][vComplete] = TopRow();
  AInfo.FTabIndexRow[plTopFixedCenter][vPartielle] = AInfo.FTabIndexRow[plTopFixed][vPartielle];
  AInfo.FSumFixedBottom = 0;
  int32_t LDisponible = H;
  if (LBas > 0) {
    AInfo.FSumFixedBottom = SommeLignesFixesBas(LLigneH);
    LDisponible = std::max(0, H - AInfo.FSumFixedBottom);
  }
  // The walk may cover every row of a long list: it keeps its state in locals.
  int32_t y = AInfo.ListBoundaryY, LComplete = AInfo.FTabIndexRow[plTopFixedCenter][vComplete];
  int32_t LPartielle = AInfo.FTabIndexRow[plTopFixedCenter][vPartielle], LPleine = AInfo.FullVisBoundaryY;
  for (int32_t r = TopRow(); r < FRowCount; ++r) {
    const int32_t h = r < FFixedRows ? GetRowHeights(r) : HauteurLigneDonnees(r);
    int32_t LBasLigne = y;
    if (h > 0)
      LBasLigne = y + h + ((r == FRowCount - 1 && LBas == 0) ? 0 : LLigneH);
    if (LDisponible < LBasLigne) {
      if (LLigneH < H - y)
        LPartielle = r;
      y = LDisponible;
      break;
    }
    y = LBasLigne;
    LComplete = LPartielle = r;
    LPleine = LBasLigne;
  }
  AInfo.FTabIndexRow[plTopFixedCenter][vComplete] = LComplete;
  AInfo.FTabIndexRow[plTopFixedCenter][vPartielle] = LPartielle;
  AInfo.FullVisBoundaryY = LPleine;
  AInfo.ListBoundaryY = y;

  if (LBas == 0) {
    AInfo.CoinFixeDroitY = AInfo.ListBoundaryY;
    return;
  }
  if (AMode == 2)
    AInfo.ListBoundaryY = std::max(AInfo.ListBoundaryY, H - AInfo.FSumFixedBottom);
  const int32_t LLimite = std::min(AInfo.ListBoundaryY + AInfo.FSumFixedBottom, H);
  int32_t yb = AInfo.ListBoundaryY;
  for (int32_t i = 0; i < LBas; ++i) {
    const int32_t h = FPanneauGrille->HauteurLigneFixeBas(i);
    if (h <= 0)
      continue;
    const int32_t LFin = yb + h;
    if (LFin > LLimite) {
      if (yb < LLimite)
        AInfo.FTabIndexRow[plBottomFixed][vPartielle] = i;
      break;
    }
    AInfo.FTabIndexRow[plBottomFixed][vComplete] = i;
    AInfo.FTabIndexRow[plBottomFixed][vPartielle] = i;
    yb = LFin + (i < LBas - 1 ? LLigneH : 0);
  }
  AInfo.CoinFixeDroitY = LLimite;
}

// ---- Rectangles --------------------------------------------------------------------------------

int32_t TVarneListe::PositionColonneAxes(int32_t ACol, const TListKltDrawInfo& AInfo, bool AVisibleSeulement)
{
  return TGeometrieVarne(*this).PositionColonne(ACol, AInfo, AVisibleSeulement);
}

int32_t TVarneListe::PositionLigneAxes(int32_t ARow, const TListKltDrawInfo& AInfo, bool AVisibleSeulement)
{
  return TGeometrieVarne(*this).PositionLigne(ARow, AInfo, AVisibleSeulement);
}

TRect TVarneListe::BoxRectAvecAxes(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom, const TListKltDrawInfo& AInfo,
                                   bool AVisibleSeulement)
{
  return TGeometrieVarne(*this).RectBoite(ALeft, ATop, ARight, ABottom, AInfo, AVisibleSeulement);
}

TRect TVarneListe::BoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom, bool AVisibleSeulement)
{
  TListKltDrawInfo LInfo;
  CalcDrawInfo(LInfo, GetWidth(), GetHeight(), 0);
  return BoxRectAvecAxes(ALeft, ATop, ARight, ABottom, LInfo, AVisibleSeulement);
}

TRect TVarneListe::CellRect(int32_t ACol, int32_t ARow, bool AVisibleSeulement)
{
  return BoxRect(ACol, ARow, ACol, ARow, AVisibleSeulement);
}

TRect TVarneListe::CellRectAvecAxes(int32_t ACol, int32_t ARow, const TListKltDrawInfo& AInfo, bool AVisibleSeulement)
{
  if (ACol == -1 || ARow == -1)
    return TRect{};
  return BoxRectAvecAxes(ACol, ARow, ACol, ARow, AInfo, AVisibleSeulement);
}

TRect TVarneListe::CellRectEcran(int32_t ACol, int32_t ARow, bool AVisibleSeulement)
{
  const TRect LRect = CellRect(ACol, ARow, AVisibleSeulement);
  const TPoint LHautGauche = ClientToScreen(LRect.TopLeft());
  return Bounds(LHautGauche.X, LHautGauche.Y, LRect.Width(), LRect.Height());
}

// ---- Points and cells --------------------------------------------------------------------------

TListCoord TVarneListe::MouseCoord(int32_t AX, int32_t AY)
{
  TListKltDrawInfo LInfo;
  CalcDrawInfo(LInfo, GetWidth(), GetHeight(), 0);
  return CoordDepuisPoint(AX, AY, LInfo);
}

TListCoord TVarneListe::CoordDepuisPoint(int32_t AX, int32_t AY, const TListKltDrawInfo& AInfo)
{
  return TGeometrieVarne(*this).CelluleAuPoint(AX, AY, AInfo);
}

TAbstractInfoColonne* TVarneListe::ColonneSousX(int32_t AX) const
{
  for (TAbstractInfoColonne* LColonne : FColonnesVisibles) {
    const TRect& LRect = LColonne->GetDisplayRect();
    if (LRect.Right > LRect.Left && LRect.Left <= AX && AX <= LRect.Right)
      return LColonne;
  }
  return nullptr;
}

int32_t TVarneListe::ZonePoint(const TPoint& APoint)
{
  TListKltDrawInfo LInfo;
  CalcDrawInfo(LInfo, GetWidth(), GetHeight(), 0);
  return (APoint.X > LInfo.ListBoundaryX ? 1 : 0) + (APoint.Y > LInfo.ListBoundaryY ? 2 : 0);
}

TListCoord TVarneListe::CalcMaxTopLeft(const TListCoord& ACoord, const TListKltDrawInfo& AInfo)
{
  return TGeometrieVarne(*this).MaxTopLeft(ACoord, AInfo);
}

void TVarneListe::AfficherCellule(const TListCoord& ACoord)
{
  const TListCoord LCoord = TListCoord::Create(std::max(ACoord.X, FFixedCols), std::max(ACoord.Y, FFixedRows));
  TListKltDrawInfo LInfo;
  CalcDrawInfo(LInfo, GetWidth(), GetHeight(), 0);
  const int32_t LDerniereColonne = LInfo.GetIndexCol(pcLeftCenter, vComplete);
  const int32_t LDerniereLigne = LInfo.GetIndexRow(plTopFixedCenter, vComplete);
  if (LCoord.X >= LeftCol() && LCoord.X <= LDerniereColonne && LCoord.Y >= TopRow() && LCoord.Y <= LDerniereLigne)
    return;
  const TListCoord LMax = CalcMaxTopLeft(LCoord, LInfo);
  TListCoord LNouveau = FTopLeft;
  if (LCoord.X < LeftCol())
    LNouveau.X = LCoord.X;
  else if (LCoord.X > LDerniereColonne)
    LNouveau.X = LMax.X;
  if (LCoord.Y < TopRow())
    LNouveau.Y = LCoord.Y;
  else if (LCoord.Y > LDerniereLigne)
    LNouveau.Y = LMax.Y;
  DeplacerTopLeft(LNouveau.X, LNouveau.Y);
}

TPoint TVarneListe::NombresVisibles(const TListKltDrawInfo& AInfo) const
{
  const int32_t LColonnes = AInfo.GetIndexCol(pcLeftCenter, vComplete) - LeftCol();
  const int32_t LLignes = AInfo.GetIndexRow(plTopFixedCenter, vComplete) - TopRow() + 1;
  return TPoint{LColonnes > 0 ? LColonnes : 1, LLignes > 0 ? LLignes : 1};
}

// ---- Sizing zones ------------------------------------------------------------------------------

void TVarneListe::EtatRedimensionnement(int32_t AX, int32_t AY, uint8_t& AEtat, int32_t& ANumero, int32_t& APosition)
{
  AEtat = RedimAucun;
  if (!FOptions.Contient(goRowSizing) && !FOptions.Contient(goColSizing))
    return;
  TListKltDrawInfo LInfo;
  CalcDrawInfo(LInfo, GetWidth(), GetHeight(), 0);

  if (FOptions.Contient(goColSizing)) {
    const int32_t LLigne = LInfo.EffectiveHorzLineWidth;
    int32_t LLimiteY = LInfo.FixedBoundaryY;
    if (FKltOptions.Contient(AvecCreation) && FFixedRows > 0)
      LLimiteY -= GetRowHeights(FFixedRows - 1);
    if (AX > 0 && AX < LInfo.ListBoundaryX + LLigne && AY < LLimiteY) {
      const int32_t w = LLigne < 10 ? 10 : LLigne;
      const int32_t o = LLigne < 10 ? (10 - LLigne) / 2 : 0;
      const bool LDefilante = AX > LInfo.FixedBoundaryX;
      int32_t e = LDefilante ? LInfo.FixedBoundaryX : 0;
      const int32_t LDebut = LDefilante ? LeftCol() : 0;
      const int32_t LFin = LDefilante ? FColCount - 1 : LeftCol() - 1;
      for (int32_t c = LDebut; c <= LFin; ++c) {
        e += GetColWidths(c);
        bool LDansZone;
        int32_t LBord = e;
        if (LDefilante && e > LInfo.ListBoundaryX) {
          // The last column, cut by the edge: its zone ends at the edge.
          LBord = LInfo.ListBoundaryX;
          LDansZone = AX >= LBord - o && AX <= LBord;
        } else
          LDansZone = AX >= e - o && AX <= e + w - o;
        if (LDansZone) {
          bool LAutorise = LDefilante;
          if (FPanneauGrille)
            FPanneauGrille->AutoriserChangerTailleColonne(c, LAutorise);
          if (LAutorise) {
            AEtat = RedimColonne;
            ANumero = c;
            APosition = LBord;
          }
          return;
        }
        if (LBord != e)
          break;
        e += LLigne;
      }
    }
  }

  if (FOptions.Contient(goRowSizing) && AY > LInfo.FixedBoundaryY && AX < LInfo.FixedBoundaryX) {
    const int32_t LLigne = LInfo.EffectiveVertLineWidth;
    const int32_t h = LLigne < 7 ? 7 : LLigne;
    const int32_t o = LLigne < 7 ? (7 - LLigne) / 2 : 0;
    int32_t b = LInfo.FixedBoundaryY;
    for (int32_t r = TopRow(); r < FRowCount; ++r) {
      const int32_t LHauteur = GetRowHeights(r);
      if (LHauteur == 0)
        continue;
      b += LHauteur;
      if (b > LInfo.ListHeight)
        break;
      if (AY >= b - o && AY <= b + h - o) {
        AEtat = RedimLigne;
        ANumero = r;
        APosition = b;
        return;
      }
      b += LLigne;
    }
  }
}

// ---- Spanning cells ----------------------------------------------------------------------------

int32_t TVarneListe::ColSpanCellule(const TListCoord& ACoord)
{
  // Spans are laid out from the data only, and never while sizes are measured off screen.
  if (!FInterfaceurListe || FCanvasExport)
    return 0;
  TypeInfoCumul LCumul;
  TypeInfosCell LInfo;
  if (InfosCumulCellule(ACoord.X, ACoord.Y, LCumul, LInfo) && TFusionsGrille::SpanDuCumul(LCumul))
    return LInfo.ColSpan;
  if (InfosCellule(ACoord.X, ACoord.Y, TRect{}, LInfo))
    return LInfo.ColSpan;
  return 0;
}

bool TVarneListe::PlageFusionnee(const TListCoord& ACoord, TPlageFusion& APlage, bool AChercherDebut)
{
  APlage = TPlageFusion{};
  if (!FInterfaceurListe || FCanvasExport)
    return false;
  TFusionsGrille::TPlage p;
  if (!TFusionsGrille::Plage(
        ACoord, AChercherDebut, FColCount, FFixedCols, [this](const TListCoord& c) { return ColSpanCellule(c); }, p))
    return false;
  APlage.Debut = p.Debut;
  APlage.Fin = p.Fin;
  APlage.Rect = BoxRect(p.Debut, ACoord.Y, p.Fin, ACoord.Y);
  return true;
}

TListCoord TVarneListe::DebutFusion(const TListCoord& ACoord)
{
  TPlageFusion LPlage;
  if (PlageFusionnee(ACoord, LPlage, true))
    return TListCoord::Create(LPlage.Debut, ACoord.Y);
  return ACoord;
}

bool TVarneListe::RectFusion(bool AEstFixe, TListCoord& ACoord, TRect& ARect)
{
  if (!FFusionCellules || AEstFixe || ACoord.X < FFixedCols)
    return false;
  TPlageFusion LPlage;
  if (!PlageFusionnee(ACoord, LPlage, true) || LPlage.Debut == ACoord.X)
    return false;
  ARect = LPlage.Rect;
  ACoord.X = LPlage.Debut;
  return true;
}

// ---- Split cells and content widths ------------------------------------------------------------

namespace
{
// The grid's canvas font as the split cells measure their parts.
class TMesureScissionCanvas final : public IMesureScissionGrille
{
public:
  TMesureScissionCanvas(TCanvas& ACanvas, int32_t AMarge) : C(ACanvas), FMarge(AMarge) {}
  TFontStyles Style() override { return C.Font().GetStyle(); }
  void DefinirStyle(TFontStyles AStyle) override { C.Font().SetStyle(AStyle); }
  TSize Mesure(const std::string& ATexte) override { return C.TextExtent(ATexte); }
  int32_t MargeTexte() override { return FMarge; }

private:
  TCanvas& C;
  const int32_t FMarge;
};
}  // namespace

void TVarneListe::DisposerCellulesScindees(const TRect& ARect, TypeInfosCell& AInfo)
{
  if (AInfo.FSplittedCells.empty())
    return;
  TMesureScissionCanvas LMesure(GetCanvas(), MargeTexte());
  TFusionsGrille::DisposerScindees(LMesure, ARect, AInfo);
}

int32_t TVarneListe::TailleStandardDrawControl(int32_t AClasse) const
{
  // The row size in pixels at 96 DPI: 18, 22 or 26.
  const int32_t R = 18 + 4 * std::clamp<int32_t>(FTailleLignes, 0, 2);
  const int32_t LDPI = GetCurrentPPI();
  const int32_t LBoite = ValeurAuDPIZoomee(std::min(22, R) - 2);
  return LBoite - 2 * ::AdapterAuDPI(AClasse + (R != 18 ? 1 : 0), LDPI);
}

int32_t TVarneListe::LargeurContenuCellule(const TypeInfosCell& AInfo)
{
  auto LargeurElement = [&](const TElementInfo& AElement) -> int32_t {
    switch (AElement.FKind) {
      case pkEmpty: return 0;
      case pkGlyvo: return TailleStandardDrawControl(static_cast<int32_t>(AElement.FInfoChar.FRatio));
      case pkShapeGF: return ValeurAuDPIZoomee(std::min(22, 18 + 4 * std::clamp<int32_t>(FTailleLignes, 0, 2)) - 2);
      case pkShapeTxt: return GetCanvas().TextWidth(AElement.FInfoShape.FText);
      case pkPng:
        // The picture is measured once the cell pictures are drawn from their resources.
        return 0;
      case pkDrawCtrl: return AElement.FDrawCtrl ? AElement.FDrawCtrl->GetLargeur() : 0;
    }
    return TailleStandardDrawControl(1);
  };
  int32_t LSomme = LargeurElement(AInfo.FSingleElementInfo);
  int32_t LNombre = 1;
  for (const std::vector<TElementInfo>* LListe : {&AInfo.FLeftElementInfos, &AInfo.FCenterElementInfos, &AInfo.FRightElementInfos})
    for (const TElementInfo& LElement : *LListe) {
      LSomme += LargeurElement(LElement);
      ++LNombre;
    }
  if (LSomme > 0)
    LSomme += EcartElements() * LNombre + MargeTexte();
  return LSomme;
}

// ---- Zoom and fonts ----------------------------------------------------------------------------

int32_t TVarneListe::ValeurAuDPIZoomee(int32_t AValeur) const
{
  return static_cast<int32_t>(std::lround(::AdapterAuDPI(AValeur, GetCurrentPPI()) * FRatioZoomY));
}

void TVarneListe::AppliquerPoliceZoom() { AppliquerPoliceCanvas({}); }

void TVarneListe::AppliquerPoliceTitreZoom() { AppliquerPoliceCanvas(TFontStyles{fsBold}); }

void TVarneListe::AppliquerPoliceCanvas(TFontStyles AStyle)
{
  // Widths and row heights are measured at the grid's DPI: the texts are painted at it too, and
  // every size set on this canvas afterwards (titles, the creation row) follows it.
  TFont& LPolice = GetCanvas().Font();
  if (LPolice.GetPixelsPerInch() != GetCurrentPPI())
    LPolice.SetPixelsPerInch(GetCurrentPPI());
  LPolice.SetStyle(AStyle);
  LPolice.SetSize(TaillePoliceZoom());
}

void TVarneListe::MesurerCaractere()
{
  AppliquerPoliceZoom();
  FTailleCaractere = TailleTexteDPI(&GetCanvas().Font(), "0", GetCurrentPPI());
  FHauteurTexte = FTailleCaractere.cy;
}

void TVarneListe::CalculerRatiosZoom()
{
  TFont LPolice = GetCanvas().Font();
  LPolice.SetStyle({});
  LPolice.SetSize(GetFont().GetSize());
  const TSize LBase = TailleTexteDPI(&LPolice, "0", GetCurrentPPI());
  MesurerCaractere();
  const TSize& LZoom = FTailleCaractere;
  FRatioZoomY = LBase.cy > 0 ? static_cast<double>(LZoom.cy) / LBase.cy : 1.0;
  // The horizontal ratio carries the vertical one.
  FRatioZoomX = FRatioZoomY * (LBase.cx > 0 ? static_cast<double>(LZoom.cx) / LBase.cx : 1.0);
  FHauteurLigneZoom = (MargeTexte() + FHauteurTexte) * 2;
}

void TVarneListe::ReinitialiserZoom(bool AInvalider)
{
  if (FPanneauGrille)
    FPanneauGrille->ActiverBoutonsZoom(false, true);
  if (FZoom == 1)
    return;
  FZoom = 1;
  MesurerCaractere();
  FRatioZoomX = 1.0;
  FRatioZoomY = 1.0;
  FHauteurLigneZoom = (MargeTexte() + FHauteurTexte) * 2;
  if (AInvalider)
    Invalidate();
}

void TVarneListe::ChangerZoom(int32_t Pas)
{
  if (!ZoomAutorise())
    return;
  if (FZoom == 1)
    ReinitialiserZoom(false);
  const int32_t LNouveau = std::clamp(FZoom + Pas, 1, ZoomMaximal);
  if (FPanneauGrille)
    FPanneauGrille->ActiverBoutonsZoom(LNouveau > 1, LNouveau < ZoomMaximal);
  if (LNouveau == FZoom)
    return;
  FZoom = LNouveau;
  CalculerRatiosZoom();
  if (FPanneauGrille)
    FPanneauGrille->Reorganiser();
  Invalidate();
}

void TVarneListe::ChangeScale(int M, int D)
{
  TCustomControl::ChangeScale(M, D);
  DebutMiseAJourGrille();
  try {
    if (!FOptions.Contient(goRowSizing)) {
      ReinitialiserZoom(false);
      if (!FRowHeights.empty())
        for (int32_t r = 0; r < FRowCount; ++r)
          FRowHeights[static_cast<size_t>(r) + 1] = MulDiv(GetRowHeights(r), M, D);
      FDefaultRowHeight = MulDiv(FDefaultRowHeight, M, D);
      FHauteurTitre = MulDiv(FHauteurTitre, M, D);
      FHauteurGroupe = MulDiv(FHauteurGroupe, M, D);
      FMargeSeparation = MulDiv(FMargeSeparation, M, D);
      FMisesAJourEnAttente |= MajHauteursLignes;
    }
    if (FOptions.Contient(goColSizing)) {
      // Widths the user chose were saved: only the others follow the new DPI.
      for (int32_t i = 0; i < std::min(FColCount, FColonnesVisibles.Count()); ++i)
        if (TAbstractInfoColonne* LColonne = FColonnesVisibles[i]; !LColonne->GetLargeurLuePersistance()) {
          LColonne->Largeur = LColonne->GetLargeurDefaultAuDPI();
          LargeurBrute(i, LColonne->Largeur);
        }
    } else {
      for (size_t i = 1; i < FColWidths.size(); ++i)
        FColWidths[i] = MulDiv(FColWidths[i], M, D);
      FDefaultColWidth = MulDiv(FDefaultColWidth, M, D);
      FMisesAJourEnAttente |= MajLargeursColonnes;
    }
  } catch (...) {
    FinMiseAJourGrille();
    throw;
  }
  FinMiseAJourGrille();
}

bool TVarneListe::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  // An open drop-down of a cell combo box takes the wheel: one item per notch, the wheel left
  // unhandled.
  if (ListeDeroulanteOuverte()) {
    const int32_t LIndex = FLinkerListes->GetItemIndex() + (ADelta < 0 ? 1 : -1);
    if (LIndex >= 0)
      FLinkerListes->SetItemIndex(LIndex);
    return false;
  }
  if (const bool LTraite = TCustomControl::DoMouseWheel(AShift, ADelta, APos); LTraite || FEditionEnCours)
    return LTraite;
  const bool LBas = ADelta < 0;
  if (AShift.Contient(ssCtrl))
    ChangerZoom(LBas ? -1 : 1);
  else if (!FPanneauGrille || FPanneauGrille->DefilementVerticalPermis()) {
    if (LBas) {
      TListKltDrawInfo LInfo;
      CalcDrawInfo(LInfo, GetWidth(), GetHeight(), 0);
      if (TopRow() < CalcMaxTopLeft(TListCoord::Create(FColCount - 1, FRowCount - 1), LInfo).Y)
        DeplacerTopLeft(LeftCol(), TopRow() + 1);
    } else if (TopRow() > FFixedRows)
      DeplacerTopLeft(LeftCol(), TopRow() - 1);
  }
  return true;
}
