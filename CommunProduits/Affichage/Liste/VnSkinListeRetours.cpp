// What the grid shows for the pointer and after a copy: veils, arrows and frames drawn on the
// window over the copy of the off-screen image, the typing search's range and tag redrawn at
// each presentation, and the short notice of the list panel. Nothing here paints into the image:
// presenting it again erases every hover mark (not the mark of a drag or gesture under way,
// which TMarqueInteraction keeps).

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Rtti/Rtti.h"

VN_RESOURCESTRING(VnSkinListe_RS_CodeExterneProduit, "Code externe produit");

namespace
{
bool EstGenreOverlay(TypeDrawCtrlKind AGenre) { return AGenre == dckInnerCellsOverlay || AGenre == dckFixedCellsOverlay; }

bool Presque(TypeMethodeParseur AMethode)
{
  return AMethode == apValeurPresque || AMethode == apValeurTextePresque || AMethode == apOrd || AMethode == apPire;
}

// An arrow-shaped label, anti-aliased: its point at APoint, its other end rounded, vertically
// centred on the point; ADroite sends the body to the right of the point.
void DessinerEtiquetteGDIPlus(TCanvas& ACanvas, const TPoint& APoint, const std::string& ATexte, bool ADroite, TColor AFond, TColor ATrait)
{
  const TSize LTexte = ACanvas.TextExtent(ATexte);
  const double h = LTexte.cy + 4;
  const double LPointe = h / 2;
  const double s = ADroite ? 1 : -1;
  const double x0 = APoint.X, y0 = APoint.Y - h / 2;
  // The body ends where the half circle of the rounded end starts.
  const double LCorps = x0 + s * (LPointe + LTexte.cx + 4);
  TCheminF c;
  c.DebutFigure(x0, APoint.Y);
  c.Ligne(x0 + s * LPointe, y0);
  c.Ligne(LCorps, y0);
  if (ADroite)
    c.Arc(LCorps - h / 2, y0, h, h, 270, 180);
  else
    c.Arc(LCorps - h / 2, y0, h, h, 270, -180);
  c.Ligne(x0 + s * LPointe, y0 + h);
  c.Fermer();
  ACanvas.RemplirChemin(c, CouleurARGB(AFond));
  ACanvas.TracerChemin(c, CouleurARGB(ATrait), 1);
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Font().SetColor(ATrait);
  const double LDebut = ADroite ? x0 + LPointe + 2 : LCorps + 2;
  ACanvas.TextOut(static_cast<int>(std::lround(LDebut)), static_cast<int>(std::lround(y0 + 2)), ATexte);
  ACanvas.Brush().SetStyle(bsSolid);
}
}  // namespace

// ---- Draw controls under the pointer -------------------------------------------------------------

void TVarneListe::SurvolControlesOverlay(const TPoint& APoint)
{
  const TRect LClient = GetClientRect();
  for (const auto& LListe : FDrawControls)
    for (TDrawControl* c : LListe) {
      if (!c || !EstGenreOverlay(GenreDrawControl(c)) || !c->GetVisible() || !c->GetEnabled() || !LClient.Contains(c->GetPosition()))
        continue;
      c->SetSurvol(c->Contient(APoint), FTailleCaractere);
    }
}

// ---- Drawings over the shown image -------------------------------------------------------------

void TVarneListe::DessinerSurFenetre(std::function<void(TCanvas&)> ADessin)
{
  FDessinsSurvol.push_back(std::move(ADessin));
  FSurimpression = true;
  if (FSurvolDiffere) {
    FSurvolEnAttente = true;
    return;
  }
  RecopierImage();
}

void TVarneListe::VoileSurFenetre(const TRect& ARect)
{
  const TColor LCouleur = FKltOptions.Contient(SansSelection) ? PaletteGris[5] : CouleurCadreSelection();
  DessinerSurFenetre([ARect, LCouleur](TCanvas& c) { RemplirRectTransparent(c, 30, ARect, clNone, LCouleur); });
}

void TVarneListe::DessinerSurimpressions(TCanvas& ACanvas, bool ACopieSeule)
{
  DessinerRecherche(ACanvas);
  if (!ACopieSeule) {
    FDessinsSurvol.clear();
    return;
  }
  for (const auto& d : FDessinsSurvol)
    d(ACanvas);
}

void TVarneListe::DessinerRecherche(TCanvas& ACanvas)
{
  TAbstractInfoColonne* LColonne = FTexteRecherche.empty() || FEtatRecherche == 0 ? nullptr : ColonneRecherche();
  const int32_t c = LColonne ? FColonnesVisibles.IndexOf(LColonne) : -1;
  if (c < 0)
    return;
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  if (!EstColonneVisible(LAxes, c))
    return;
  ACanvas.Font().Assign(GetFont());
  ACanvas.Font().SetSize(GetFont().GetSize() + 2);
  TFontStyles LStyle = ACanvas.Font().GetStyle();
  LStyle.Inclure(fsBold);
  ACanvas.Font().SetStyle(LStyle);

  // The last row that shows whole.
  int32_t LDerniereVisible = TopRow();
  for (int32_t r = TopRow(); r < FRowCount; ++r) {
    const TRect LR = CellRectAvecAxes(c, r, LAxes);
    if (LR.Bottom > LAxes.FullVisBoundaryY)
      break;
    if (LR.Height() > 0)
      LDerniereVisible = r;
  }
  const int32_t LPremiere = FPremiereLigneRecherche, LDerniere = FDerniereLigneRecherche;
  const TRect LCol = CellRectAvecAxes(c, TopRow(), LAxes);
  const bool LToute = (LPremiere == 0 || LPremiere == 1) && LDerniere == FRowCount - 1;
  TRect LPlage{LCol.Left, 0, LCol.Right, LAxes.ListBoundaryY};
  if (!LToute)
    LPlage.Top = CellRectAvecAxes(c, std::max(LPremiere, TopRow()), LAxes).Top;
  if (LDerniere <= LDerniereVisible)
    LPlage.Bottom = CellRectAvecAxes(c, std::max(LDerniere, TopRow()), LAxes).Bottom;
  const TColor LSelection = CouleurCadreSelection();
  const TColor LContraste = CouleurTexteContrastee(LSelection);
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Pen().SetColor(LSelection);
  ACanvas.Pen().SetWidth(2);
  ACanvas.Rectangle(LPlage.Left, LPlage.Top, LPlage.Right, LPlage.Bottom);
  ACanvas.Pen().SetWidth(1);
  ACanvas.Pen().SetColor(LContraste);
  ACanvas.Rectangle(LPlage.Left - 2, LPlage.Top - 2, LPlage.Right + 1, LPlage.Bottom + 1);
  ACanvas.Brush().SetStyle(bsSolid);

  const int32_t h = std::max(1, ACanvas.TextHeight(FTexteRecherche));
  const int32_t x = LPlage.Left + (LPlage.Width() - h) / 2;
  // The range goes on above or below what shows: an arrow says so.
  if (LPremiere == 0 || LPremiere == 1 || LPremiere > TopRow())
    (void)DessinerFleche(ACanvas, x, std::max(0, LPlage.Top - h / 2), h, 3, LContraste, LSelection);
  if (LDerniere <= LDerniereVisible && LDerniere != FRowCount - 1)
    (void)DessinerFleche(ACanvas, x, LPlage.Bottom, h, 2, LContraste, LSelection);

  // The tag goes on the selected row, or mid-page when that row does not show.
  int32_t LLigne = 0;
  if (FOptions.Contient(goCellSelect))
    LLigne = FSelectionGrille.Cellules().empty() ? 0 : FSelectionGrille.Cellules().front().Y;
  else if (const uint32_t s = LigneSelectionnee(1); s > 0)
    LLigne = static_cast<int32_t>(s) + FFixedRows - 1;
  if (LLigne < TopRow() || LLigne > LDerniereVisible)
    LLigne = TopRow() + (LDerniereVisible - TopRow()) / 2;
  const TRect LR = CellRectAvecAxes(c, LLigne, LAxes);
  const bool LPresque = Presque(FResultatRecherche.Methode);
  int32_t y = LR.Top + LR.Height() / 2;
  if (LPresque)
    y = FResultatRecherche.Avant == TriDescendant() ? LR.Bottom : LR.Top;
  TColor LTag = CouleurVerte();
  if (LPresque) {
    LTag = CouleurRouge();
    ACanvas.Brush().SetColor(LTag);
    ACanvas.Pen().SetColor(CouleurTexteContrastee(LTag));
    ACanvas.Rectangle(LCol.Left, y - 1, LCol.Right, y + 2);
  }
  std::string LDeveloppeur;
  if (EspionStructureVarne())
    LDeveloppeur = FEtatRecherche == 2 ? VnSkinListe_RS_CodeExterneProduit.Texte()
                                       : TypeInfo<TypeMethodeParseur>()->NomValeur(FResultatRecherche.Methode);
  std::string LTexte = FTexteRecherche + " " + LDeveloppeur;
  bool LDroite = true;
  int32_t LX = LCol.Right;
  const int32_t LLargeurTag = ACanvas.TextWidth(LTexte) + 2 * h + 8;
  if (LX + LLargeurTag > GetWidth() && GetWidth() - LCol.Right < LCol.Left) {
    LDroite = false;
    LX = LCol.Left;
    LTexte = LDeveloppeur + " " + FTexteRecherche;
  }
  DessinerEtiquetteGDIPlus(ACanvas, TPoint{LX, y}, LTexte, LDroite, LTag, CouleurTexteContrastee(LTag));
}

void TVarneListe::PresenterImage()
{
  ++FNombrePresentations;
  FSurimpression = false;
  FDessinsSurvol.clear();
  RecopierImage();
  // The Ctrl frame is drawn by every copy while Ctrl stays down.
  FSurimpression = CadreSurvolAffiche();
  // Only a cursor the hover gave: the sizing and link cursors of the move stay.
  if (FSurvol.ImagePresentee() && GetCursor() != FNormalCursor)
    SetCursor(FNormalCursor);
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (auto* w = dynamic_cast<TWinControl*>(Controls(i)))
      w->Invalidate();
  if ((FSurvol.Drapeaux() & SurvolControleOverlay) && HandleAllocated())
    SurvolControlesOverlay(ScreenToClient(GetCursorPos()));
}

// ---- Notices -------------------------------------------------------------------------------------

void TVarneListe::CopierTexteEtNotifier(const std::string& ATexte, const std::string& ANotice)
{
  if (ATexte.empty())
    return;
  if (EcrireTextePressePapiers(ATexte))
    NotifierDansPanneau(0, ANotice);
}

void TVarneListe::NotifierDansPanneau(int32_t AGenre, const std::string& ATexte)
{
  if (FPanneau)
    FPanneau->AfficherMessage(AGenre, ATexte, true, 2500);
}

void TVarneListe::FermerNotification()
{
  if (!FPanneau || !FPanneau->EstMessageAffiche())
    return;
  FPanneau->CacherMessage();
  if (EnDestruction())
    return;
  PresenterImage();
  (void)DonnerFocusSiPossible(this);
}
