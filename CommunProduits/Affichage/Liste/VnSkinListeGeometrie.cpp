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

// ---- Rectangles --------------------------------------------------------------------------------

// ---- Points and cells --------------------------------------------------------------------------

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

// ---- Sizing zones ------------------------------------------------------------------------------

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

// ---- Zoom and fonts ----------------------------------------------------------------------------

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
