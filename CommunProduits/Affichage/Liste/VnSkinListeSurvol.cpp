// The grid's timers and the short-lived marks drawn over the shown image: they live on the
// window only. Presenting the off-screen image again erases the hover's; the mark of an
// interaction under way (a drop, a sizing, a move) is kept and drawn again by every paint until
// the interaction ends.

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Fenetres/Fenetres.h"

// ---- Timers --------------------------------------------------------------------------------------

TTimer*& TVarneListe::MinuterieDe(int32_t AId)
{
  switch (AId) {
    case TimerSortie: return FMinuterieSortie;
    case TimerDefilementGlisser: return FMinuterieDefilement;
    case TimerRecherche: return FMinuterieRecherche;
    default: throw EInvalidListOperation(VnSkinListe_RS_IndexGrilleHorsLimites);
  }
}

void TVarneListe::DemarrerTimer(int32_t AId, uint32_t AIntervalle)
{
  TTimer*& LMinuterie = MinuterieDe(AId);
  if (!LMinuterie) {
    LMinuterie = Creer<TTimer>(this);
    LMinuterie->SetEnabled(false);
    LMinuterie->SetOnTimer(TNotifyEvent(this, &TVarneListe::SurMinuterie));
  }
  LMinuterie->SetEnabled(false);
  LMinuterie->SetInterval(AIntervalle);
  LMinuterie->SetEnabled(true);
}

void TVarneListe::ArreterTimer(int32_t AId)
{
  if (TTimer* LMinuterie = MinuterieDe(AId))
    LMinuterie->SetEnabled(false);
}

bool TVarneListe::TimerActif(int32_t AId) const
{
  TTimer* LMinuterie = const_cast<TVarneListe*>(this)->MinuterieDe(AId);
  return LMinuterie && LMinuterie->GetEnabled();
}

void TVarneListe::SurMinuterie(TObject* ASender)
{
  for (const int32_t LId : {TimerSortie, TimerDefilementGlisser, TimerRecherche})
    if (ASender == MinuterieDe(LId)) {
      SurTimer(LId);
      return;
    }
}

void TVarneListe::SurTimer(int32_t AId)
{
  switch (AId) {
    case TimerSortie: {
      const TPoint LPoint = ScreenToClient(GetCursorPos());
      if (LPoint.X >= 0 && LPoint.Y >= 0 && LPoint.X < GetWidth() && LPoint.Y < GetHeight())
        return;
      ReinitialiserSurvol();
      FSurvol.Oublier();
      PresenterImage();
      FSurimpression = false;
      break;
    }
    case TimerDefilementGlisser:
      // Only a drag under way that would move or insert scrolls; the drag ends the timer with
      // itself.
      if (FDrag && FDrag->LookDragAction() != dlaSuppression && FDrag->LookDragAction() != dlaAucun)
        (void)DefilerVersPointeur(ScreenToClient(GetCursorPos()));
      break;
    case TimerRecherche:
      // Ending a running search presents the image again, without its search overlay.
      ArreterTimer(TimerRecherche);
      TerminerRecherche();
      break;
    default: break;
  }
}

bool TVarneListe::DefilerVersPointeur(const TPoint& APoint)
{
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  const TRect LInterieur{LAxes.FixedBoundaryX, LAxes.FixedBoundaryY, LAxes.ListBoundaryX, LAxes.ListBoundaryY};
  TRect LExterieur{0, 0, LAxes.ListBoundaryX, LAxes.ListBoundaryY};
  LExterieur.Right += GetSystemMetrics(SM_CXVSCROLL);
  LExterieur.Bottom += GetSystemMetrics(SM_CYHSCROLL);
  if (!LExterieur.Contains(APoint) || LInterieur.Contains(APoint))
    return false;
  TListCoord LCible = FTopLeft;
  const TListCoord LMax = CalcMaxTopLeft(TListCoord::Create(FColCount - 1, FRowCount - 1), LAxes);
  // Some scrollable column does not fully show.
  const bool LColonnesCachees = LMax.X > FFixedCols || LeftCol() != FFixedCols;
  if (LColonnesCachees) {
    if (APoint.X < LInterieur.Left)
      --LCible.X;
    else if (APoint.X >= LInterieur.Right)
      ++LCible.X;
  }
  if (APoint.Y < LInterieur.Top)
    --LCible.Y;
  else if (APoint.Y >= LInterieur.Bottom)
    ++LCible.Y;
  LCible.X = std::max(FFixedCols, std::min(LCible.X, LMax.X));
  LCible.Y = std::max(FFixedRows, std::min(LCible.Y, LMax.Y));
  if (LCible.X == FTopLeft.X && LCible.Y == FTopLeft.Y)
    return false;
  DeplacerTopLeft(LCible.X, LCible.Y);
  return true;
}

// ---- Marks over the shown image ------------------------------------------------------------------

void TVarneListe::SurveillerSortie()
{
  FSurimpression = true;
  DemarrerTimer(TimerSortie, 150);
}

void TVarneListe::EffacerSurimpression()
{
  if (!FSurimpression)
    return;
  PresenterImage();
}

void TVarneListe::MontrerMarqueInteraction(const TMarqueInteraction& AMarque)
{
  // Drawn by the copy of the image, which is the only moment the window has a canvas.
  FMarqueInteraction = AMarque;
  FSurimpression = true;
  if (FSurvolDiffere) {
    FSurvolEnAttente = true;
    return;
  }
  RecopierImage();
}

void TVarneListe::EffacerMarqueInteraction()
{
  if (FMarqueInteraction.Genre == TMarqueInteraction::miAucune)
    return;
  FMarqueInteraction = TMarqueInteraction{};
  PresenterImage();
}

void TVarneListe::DessinerMarqueInteraction(TCanvas& ACanvas)
{
  const TMarqueInteraction& m = FMarqueInteraction;
  switch (m.Genre) {
    case TMarqueInteraction::miDepot: TGrilleGlisser::DessinerDepot(ACanvas, m.Depot); break;
    // A gesture the grid left some other way than by its release shows nothing more.
    case TMarqueInteraction::miTaille:
      if (FEtatSouris == m.Etat)
        DessinerMarqueurTailleSur(ACanvas, m);
      break;
    case TMarqueInteraction::miDeplacement:
      if (FEtatSouris == m.Etat)
        DessinerMarqueurDeplacementSur(ACanvas, m);
      break;
    case TMarqueInteraction::miAucune: break;
  }
}

namespace
{
// The mark of a sizing or a move, the gesture it lasts for, from and to.
TVarneListe::TMarqueInteraction MarqueGeste(TVarneListe::TMarqueInteraction::TGenre AGenre, uint8_t AEtat, int32_t ADe, int32_t AVers)
{
  TVarneListe::TMarqueInteraction m;
  m.Genre = AGenre;
  m.Etat = AEtat;
  m.De = ADe;
  m.Vers = AVers;
  return m;
}
}  // namespace

void TVarneListe::DessinerMarqueurTaille()
{
  FMarqueInteraction = TMarqueInteraction{};
  EffacerSurimpression();
  MontrerMarqueInteraction(MarqueGeste(TMarqueInteraction::miTaille, FEtatSouris, FSizingCol, FSizingPos));
}

void TVarneListe::DessinerMarqueurDeplacement()
{
  FMarqueInteraction = TMarqueInteraction{};
  EffacerSurimpression();
  MontrerMarqueInteraction(MarqueGeste(TMarqueInteraction::miDeplacement, FEtatSouris, FMoveFrom, FMoveTo));
}

void TVarneListe::DessinerMarqueurDeplacementSur(TCanvas& ACanvas, const TMarqueInteraction& AMarque)
{
  // The grid's order does not change during the gesture: a paint of the image meanwhile still
  // shows the moved row or column where the press found it.
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  TCanvas& LImage = FBitmap->Canvas();
  const int32_t LDe = AMarque.De, LVers = AMarque.Vers;
  TRect LCible;
  if (AMarque.Etat == 3) {
    const TRect LLigne = CellRect(0, LDe);
    const TRect LSource{0, LLigne.Top, LAxes.ListBoundaryX, LLigne.Bottom};
    LCible = CellRect(0, LVers);
    if (LDe < LVers)
      LCible.Top += LCible.Height();
    LCible = Bounds(LSource.Left, LCible.Top, LSource.Width(), LSource.Height());
    ACanvas.CopyRect(LCible, LImage, LSource);
  } else {
    const TRect LColonne = CellRect(LDe, 0);
    const TRect LSource{LColonne.Left, 0, LColonne.Right, LAxes.ListBoundaryY};
    TMetaInfosCell* LMeta = nullptr;
    const TRect LPeinte = MetaInfosCellDeCoord(TListCoord::Create(LDe, 0), LMeta) == 2 && LMeta ? LMeta->FCellRect : LColonne;
    LCible = Bounds(LPeinte.Left, 0, LSource.Width(), LSource.Height());
    // The columns passed over make room for the moved one.
    const int32_t LPas = LDe < LVers ? 1 : -1;
    for (int32_t c = LDe + LPas; LPas > 0 ? c <= LVers : c >= LVers; c += LPas) {
      const TRect LCellule = CellRect(c, 0);
      if (LCellule.Width() <= 0)
        continue;
      const TRect LBande{LCellule.Left, 0, LCellule.Right, LAxes.ListBoundaryY};
      ACanvas.CopyRect(Bounds(LBande.Left - LPas * LSource.Width(), 0, LBande.Width(), LBande.Height()), LImage, LBande);
      LCible.Left += LPas * LBande.Width();
      LCible.Right += LPas * LBande.Width();
    }
    ACanvas.CopyRect(LCible, LImage, LSource);
    if (FKltOptions.Contient(AvecCreation) && !FStructPaint.FRectClickCreation.IsEmpty())
      ACanvas.CopyRect(FStructPaint.FRectClickCreation, LImage, FStructPaint.FRectClickCreation);
  }
  RemplirRectTransparent(ACanvas, 30, LCible, clNone, CouleurTraitsTitre());
}

void TVarneListe::DessinerMarqueurTailleSur(TCanvas& ACanvas, const TMarqueInteraction& AMarque)
{
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  const TColor LCouleur = CouleurTraitsTitre();
  const int32_t LPosition = AMarque.Vers;
  if (AMarque.Etat == 1) {
    ACanvas.Pen().SetColor(LCouleur);
    ACanvas.Pen().SetWidth(std::max(1, static_cast<int>(std::lround(2 * FRatioZoomY))));
    ACanvas.MoveTo(0, LPosition);
    ACanvas.LineTo(LAxes.ListBoundaryX, LPosition);
  } else {
    const TRect LCellule = CellRect(AMarque.De, 0);
    const TRect LBande{std::min(LCellule.Left, LPosition), 0, std::max(LCellule.Left, LPosition), GetHeight()};
    RemplirRectTransparent(ACanvas, 30, LBande, clNone, LCouleur);
    const int32_t h = std::max(1, FHauteurTexte);
    const int32_t y = LAxes.FixedBoundaryY - h / 2;
    (void)DessinerFleche(ACanvas, LPosition - h, y, h, 0, LCouleur, clWhite);
    (void)DessinerFleche(ACanvas, LPosition, y, h, 1, LCouleur, clWhite);
    if (SurDessinerTailleColonne)
      SurDessinerTailleColonne(ACanvas, AMarque.De, TRect{LCellule.Left, 0, LPosition, LAxes.ListBoundaryY});
  }
  ACanvas.Pen().SetWidth(1);
}

void TVarneListe::EncadrerCelluleRepere(TCanvas& ACible, const TRect& ARect)
{
  // The bands to the top and left edges show which title and which row the cell belongs to.
  const TColor LCouleur = CouleurTraitsTitre();
  RemplirRectTransparent(ACible, 30, TRect{ARect.Left, 0, ARect.Right, ARect.Top}, clNone, LCouleur);
  RemplirRectTransparent(ACible, 30, TRect{0, ARect.Top, ARect.Left, ARect.Bottom}, clNone, LCouleur);
  ACible.Brush().SetStyle(bsClear);
  ACible.Pen().SetWidth(1);
  ACible.Pen().SetColor(clWhite);
  ACible.Rectangle(ARect.Left - 2, ARect.Top - 2, ARect.Right + 2, ARect.Bottom + 2);
  ACible.Rectangle(ARect.Left - 1, ARect.Top - 1, ARect.Right + 1, ARect.Bottom + 1);
  ACible.Pen().SetColor(LCouleur);
  ACible.Rectangle(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom);
  ACible.Brush().SetStyle(bsSolid);
}
