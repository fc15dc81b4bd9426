// Small services of the grid that the paint, the keyboard, the hints and the editors rely on:
// the cell controls it hosts, the selection looks, the frame Ctrl shows around the cell under the
// mouse, lookups in the matrix of the last paint and the developer's description of a cell.

#include <algorithm>
#include <limits>
#include <string>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

VN_RESOURCESTRING(VnSkinListe_RS_PasDeHintSurPlace, "<i>Pas de hint sur place suffisante</i>");

namespace
{
constexpr WPARAM ToucheCtrl = 17;
}  // namespace

// ---- Cell controls -------------------------------------------------------------------------------

void TVarneListe::DeclarerDrawControl(TDrawControl* AControle, int32_t AListe)
{
  if (!AControle)
    return;
  std::vector<TDrawControl*>& LListe = FDrawControls.at(static_cast<size_t>(AListe));
  AControle->SetOnPeutDessiner(TEvenementPeutDessiner(this, &TVarneListe::HotePeutDessiner));
  AControle->SetOnPeutDeplacer(TEvenementPeutDeplacer(this, &TVarneListe::HoteHeberge));
  AControle->SetOnApresDessin(TNotifyEvent(this, &TVarneListe::HoteRepeindre));
  AControle->SetOnZoom(TEvenementZoomHote(this, &TVarneListe::HoteZoom));
  AControle->SetOnPolice(TEvenementPoliceHote(this, &TVarneListe::HotePolice));
  LListe.push_back(AControle);
}

bool TVarneListe::HotePeutDessiner(TObject* ASender)
{
  TWinControl* LHote = static_cast<TDrawControl*>(ASender)->GetHote();
  if (LHote == this)
    return !FPeintureSuspendue && !FEnPeinture && !CanvasSansHandle();
  if (FPanneau && LHote == static_cast<TWinControl*>(FPanneau))
    return !CanvasSansHandle();
  return false;
}

bool TVarneListe::HoteHeberge(TObject* ASender)
{
  TWinControl* LHote = static_cast<TDrawControl*>(ASender)->GetHote();
  return LHote == this || (FPanneau && LHote == static_cast<TWinControl*>(FPanneau));
}

void TVarneListe::HoteRepeindre(TObject* ASender)
{
  if (static_cast<TDrawControl*>(ASender)->GetHote() == this)
    RecopierImage();
}

double TVarneListe::HoteZoom(TObject*) { return FRatioZoomY; }

void TVarneListe::HotePolice(TObject* ASender, TCanvas& ACanvas)
{
  auto* LControle = static_cast<TDrawControl*>(ASender);
  ACanvas.Font().Assign(GetFont());
  // A title button of the grid looks like the title it sits on.
  const bool LLookTitre = LControle->GetHote() == this && dynamic_cast<IAccepterLookTitre*>(LControle) != nullptr &&
    LControle->GetBoundsRect().Top < FStructPaint.FDrawInfo.FixedBoundaryY;
  if (LLookTitre) {
    TFontStyles LStyle = ACanvas.Font().GetStyle();
    LStyle.Inclure(fsBold);
    ACanvas.Font().SetStyle(LStyle);
    ACanvas.Font().SetColor(CouleurTexteTitre());
  } else
    ACanvas.Font().SetColor(CouleurPolice());
}

// ---- Selection looks -----------------------------------------------------------------------------

void TVarneListe::DessinerVoileSelection(const TRect& ARect)
{
  const TColor LCouleur = FKltOptions.Contient(SansSelection) ? PaletteGris[5] : CouleurCadreSelection();
  RemplirRectTransparent(GetCanvas(), 30, ARect, clNone, LCouleur);
}

TRect TVarneListe::RectMarqueLigne(int32_t ARow)
{
  TListCoord LCellule = TListCoord::Create(FFixedCols > 0 ? FFixedCols - 1 : LeftCol(), ARow);
  TRect LRect = CellRect(LCellule.X, LCellule.Y);
  TRect LFusion;
  if (RectFusion(LCellule.X < FFixedCols, LCellule, LFusion))
    LRect = LFusion;
  LRect.Left = 0;
  return LRect;
}

void TVarneListe::DessinerMarquesSelection()
{
  if (FKltOptions.Contient(SansSelection) || (FPanneauGrille && FPanneauGrille->ModeTableur()))
    return;
  const bool LModeCellules = FOptions.Contient(goCellSelect);
  TCanvas& LCanvas = GetCanvas();
  const TColor LCouleur = CouleurCadreSelection();
  LCanvas.Pen().SetColor(LCouleur);
  LCanvas.Pen().SetWidth(2);
  // Only the rows the paint shows: a selection of every row of a long list marks a page.
  int32_t LPremiere = std::numeric_limits<int32_t>::max(), LDerniere = -1;
  for (const int32_t r : FStructPaint.FListYToRow)
    if (r >= FFixedRows) {
      LPremiere = std::min(LPremiere, r);
      LDerniere = std::max(LDerniere, r);
    }
  for (const int32_t LRow : LignesAvecSelection(LPremiere, LDerniere)) {
    TRect r = RectMarqueLigne(LRow);
    if (FPanneauGrille)
      FPanneauGrille->DoSelectCustomRect(0, LRow, LModeCellules ? ctkCell : ctkRow, srdLeftColFixedDraw, r);
    // The screen empties the rectangle to end the marks here.
    if (r.IsEmpty())
      break;
    RemplirRectTransparent(LCanvas, 30, r, clNone, LCouleur);
    LCanvas.MoveTo(r.Right - 1, r.Top);
    LCanvas.LineTo(r.Right - 1, r.Bottom);
  }
  LCanvas.Pen().SetWidth(1);
}

// ---- The Ctrl frame ------------------------------------------------------------------------------

void TVarneListe::RecopierImage()
{
  // The window's canvas exists only while the form paints: the next paint shows the image as
  // it is, with the Ctrl frame when it is set, without painting the cells again.
  if (!HandleAllocated() || !FBitmap)
    return;
  TCustomControl::Invalidate();
  FRecopieSeule = true;
  Update();
  // A paint that did not come now (a hidden form) must not show a stale image later.
  FRecopieSeule = false;
}

void TVarneListe::DessinerCadreSurvol(TCanvas& ACanvas)
{
  // The frame in the selection colour between two white halos, so that it stands out of any
  // background.
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Pen().SetWidth(1);
  ACanvas.Pen().SetColor(clWhite);
  ACanvas.Rectangle(FRectSurvol.Left - 1, FRectSurvol.Top - 1, FRectSurvol.Right + 1, FRectSurvol.Bottom + 1);
  ACanvas.Rectangle(FRectSurvol.Left + 2, FRectSurvol.Top + 2, FRectSurvol.Right - 2, FRectSurvol.Bottom - 2);
  ACanvas.Pen().SetColor(CouleurCadreSelection());
  ACanvas.Rectangle(FRectSurvol.Left, FRectSurvol.Top, FRectSurvol.Right, FRectSurvol.Bottom);
  ACanvas.Rectangle(FRectSurvol.Left + 1, FRectSurvol.Top + 1, FRectSurvol.Right - 1, FRectSurvol.Bottom - 1);
  ACanvas.Brush().SetStyle(bsSolid);
}

bool TVarneListe::DetecterSurvol()
{
  if (CadreSurvolAffiche())
    return false;
  const TPoint LPoint = ScreenToClient(GetCursorPos());
  const TListCoord LCellule = MouseCoord(LPoint.X, LPoint.Y);
  if (LCellule.X < 0 || LCellule.Y < 0)
    return false;
  FSurvol.DefinirCelluleSurvolee(LCellule);
  AfficherSurvol();
  return CadreSurvolAffiche();
}

void TVarneListe::AfficherSurvol()
{
  const TListCoord C = FSurvol.CelluleSurvolee();
  if (C.X <= 0 || C.X >= FColCount || C.Y < FFixedRows || C.Y >= FRowCount)
    return;
  FRectSurvol = CellRect(C.X, C.Y, true);
  if (HandleAllocated()) {
    // Shown by the copy of the image, which also erases an earlier frame.
    FEtatSurvol |= SurvolCadreCtrl;
    RecopierImage();
    SurveillerSortie();
  }
  FEtatSurvol |= SurvolCadreCtrl;
}

void TVarneListe::ReinitialiserSurvol()
{
  FEtatSurvol = 0;
  FRectSurvol = TRect{};
  FSurvol.OublierCellule();
  ArreterTimer(TimerSortie);
}

void TVarneListe::KeyUp(WPARAM& AKey, TShiftState AShift)
{
  if (CadreSurvolAffiche()) {
    FEtatSurvol &= static_cast<uint8_t>(~SurvolCadreCtrl);
    RecopierImage();
  }
  // In the spreadsheet mode the statistics follow the selection the key left, except during a
  // keyboard range.
  if (FPanneauGrille && FPanneauGrille->ModeTableur()) {
    if (FEtatSouris != 5)
      TransmettreSelectionStatistiques();
    FEtatSouris = 0;
  }
  TCustomControl::KeyUp(AKey, AShift);
  if (FPanneauGrille)
    FPanneauGrille->DoToucheRelachee(AKey, AShift);
}

// ---- The matrix of the last paint ----------------------------------------------------------------

// ---- Small questions -----------------------------------------------------------------------------

bool TVarneListe::EstCelluleFocus(int32_t ACol, int32_t ARow) const { return Focused() && ARow == FCurrent.Y && ACol == FCurrent.X; }

// ---- The developer's description of a cell -------------------------------------------------------

namespace
{
std::string LigneInfo(const std::string& ALibelle, const std::string& AValeur)
{
  return "<tr><td>" + ALibelle + "</td><td>" + AValeur + "</td></tr>";
}

std::string TitreInfo(const std::string& ATitre)
{
  return "<tr><th colspan=\"2\" style=\"font-weight: bold; background-color: gray; color: white;\">" + ATitre + "</th></tr>";
}
}  // namespace

std::string TVarneListe::InfoCelluleDeveloppeur(const std::string& AHintBase, int32_t AX, int32_t AY)
{
  const TListCoord LCellule = MouseCoord(AX, AY);
  int LLargeur = 0;
  std::string LBase = EstTexteHTML(AHintBase) ? ExtraireTexteHTML(AHintBase, LLargeur, 0) : AHintBase;
  if (LBase.empty())
    LBase = VnSkinListe_RS_PasDeHintSurPlace;
  std::string LTable = "<table style=\"border: 1px black solid; font-family: courier new; margin-top: 12px;\">";
  TAbstractInfoColonne* LColonne = LCellule.X >= 0 ? ColonneAffichee(LCellule.X) : nullptr;
  if (LColonne) {
    LTable += TitreInfo("Info colonne");
    LTable += LigneInfo("ClassName", LColonne->ClassName());
    LTable += LigneInfo("Nom", LColonne->Nom);
    LTable += LigneInfo("Titre Long", LColonne->TitreLong);
    LTable += LigneInfo("Titrel Court", LColonne->TitreCourt);
    LTable += TitreInfo("DrawCell");
    LTable += LigneInfo("Coord", "Col " + std::to_string(LCellule.X) + ", Row " + std::to_string(LCellule.Y));
    const int32_t LRang = LCellule.Y - FFixedRows + 1;
    LTable += LigneInfo("Rang", std::to_string(LRang));
    if (FInterfaceurListe) {
      LTable += TitreInfo("Interfaceur liste");
      if (TIndexComparaison_* LOrdre = FInterfaceurListe->GetClassementTri()) {
        LTable += LigneInfo("Numero", std::to_string(LRang >= 1 ? LOrdre->NumeroAuRang(LRang) : 0));
        LTable += LigneInfo("GestionParente", FInterfaceurListe->GetAffichageHierarchique() ? "True" : "False");
      } else
        LTable += LigneInfo("<span style=\"color: red;\">SansIndexAffichage", "");
    }
    TypeInfoCumul LCumul;
    TypeInfosCell LInfo;
    if (LCellule.Y >= FFixedRows && InfosCumulCellule(LCellule.X, LCellule.Y, LCumul, LInfo)) {
      LTable += TitreInfo("Info cumuls");
      LTable += LigneInfo("Level/LevelMax", std::to_string(LCumul.FLevel) + "/" + std::to_string(LCumul.FLevelMax));
      LTable += LigneInfo("DessinCumul", TypeInfo<TypeDessinCumul>()->NomValeur(LCumul.DessinCumul));
      if (!LCumul.Texte.empty())
        LTable += LigneInfo(LInfo.Initialized() ? "<span style=\"color: red;\">Texte + InfosCell ???" : "Texte", LCumul.Texte);
    }
  }
  return FormaterTexteHTML(LBase + LTable + "</table>", 0);
}

// ---- Child controls -------------------------------------------------------------------------------

void TVarneListe::WndProc(TMessage& AMessage)
{
  TCustomControl::WndProc(AMessage);
  if (AMessage.Msg != CM_CONTROLCHANGE)
    return;
  const auto* LControle = reinterpret_cast<const TControl*>(AMessage.WParam);
  if (AMessage.LParam == 0)
    FAvecControlesEnfants = !(ControlCount() == 1 && Controls(0) == LControle);
  else if (FLinkerListes && !EstListeDeroulante(LControle))
    FAvecControlesEnfants = true;
}
