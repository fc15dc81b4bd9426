// Dragging rows out of the grid: dropped outside the list the row is deleted, inside it the
// screen moves it, onto another list the screen of that list receives it. The drag runs on the
// class library's control drag; the drag object says what the drop would do and carries the
// card under the pointer, the grid tints the destination over its shown image and keeps that
// mark over every paint until the drag leaves it or ends.

#include <cmath>

#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleGlisser.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Threads/FileSynchronisations.h"

namespace
{
bool CoordNonDefinie(const TListCoord& A) { return A.X == -1 || A.Y == -1; }

// The colours of the destination: accepted green, refused red.
constexpr TColor CouleurDepotAccepte = 0x008000, CouleurDepotRefuse = 0x0000FF;
}  // namespace

// ---- Start ----------------------------------------------------------------------------------------

bool TVarneListe::DemarrerGlisser(const TListCoord& APressee)
{
  if (FDrag || APressee.X < 0 || APressee.Y < FFixedRows)
    return false;
  const TListCoord LDebut = DebutFusion(APressee);
  // A row with grouping information holds it initialised, as the paint's meta information does.
  TypeInfoCumul LCumul;
  if (InfosCumulLigne(APressee.Y, LCumul))
    LCumul.Initialized = true;
  else
    LCumul = TypeInfoCumul{};
  const bool LDernierNiveau = LCumul.FLevel == LCumul.FLevelMax;
  const bool LSuppression = (!LCumul.Initialized || LDernierNiveau || LCumul.OptionsCumul.Contient(ocSupprimableParDrag)) &&
    FKltOptions.Contient(AvecSuppression) && RequeteSuppression(APressee);
  const bool LDeplacement = FEtatCreation == GlisserDeplacementArme && RequeteDeplacement(APressee);
  if (!LSuppression && !LDeplacement)
    return false;

  FGlisserEnDemarrage = true;
  FGlisser.Demarrer(APressee);
  auto LDrag = std::make_unique<TDragControlVarne>(this, LSuppression ? dlaSuppression : dlaAucun);

  std::string LTitre = FPanneauGrille ? FPanneauGrille->GlisserTitre(APressee.X, APressee.Y) : std::string();
  TypeInfosCell LInfo;
  const bool LAvecInfo = InfosCellule(LDebut.X, LDebut.Y, CellRect(LDebut.X, LDebut.Y), LInfo);
  if (LCumul.Initialized && !LDernierNiveau) {
    // A grouping row: only a draggable one is dragged by the title of its own.
    if (!LCumul.OptionsCumul.Contient(ocDraggable))
      LTitre.clear();
    else if (LTitre.empty())
      LTitre = LAvecInfo ? TexteInfosCell(LInfo, iceDefault) : LCumul.Texte;
  } else if (LTitre.empty() && LAvecInfo)
    LTitre = TexteInfosCell(LInfo, iceDefault);
  LDrag->Title = LTitre;

  // Before DoStartDrag the object is still the grid's to free.
  auto LAbandonner = [this] {
    delete FDrag;
    FDrag = nullptr;
    FGlisserEnDemarrage = false;
    ReinitialiserCoordsDrag();
  };
  TDragControlVarne* LPropose = LDrag.get();
  bool LDemarre = true;
  try {
    LDemarre = !FPanneauGrille || FPanneauGrille->GlisserCreation(APressee, LPropose);
  } catch (...) {
    if (LPropose != LDrag.get())
      delete LPropose;
    LAbandonner();
    throw;
  }
  if (LPropose != LDrag.get())
    LDrag.reset(LPropose);
  // An empty title cancels the drag without a word.
  if (!LDemarre || !LDrag || LDrag->Title.empty()) {
    LAbandonner();
    return false;
  }
  FDrag = LDrag.release();
  try {
    BeginDrag(true, 0);
  } catch (...) {
    if (FGlisserEnDemarrage)
      LAbandonner();
    throw;
  }
  // Still starting: the drag could not start (another one runs, or the grid is on no window).
  if (FGlisserEnDemarrage) {
    LAbandonner();
    return false;
  }
  return true;
}

void TVarneListe::DoStartDrag(TDragObject*& ADragObject)
{
  if (CoordNonDefinie(FGlisser.Origine()) || !FDrag) {
    ADragObject = nullptr;
    EndDrag(false);
    return;
  }
  TCustomControl::DoStartDrag(ADragObject);
  // From here the drag protocol owns the object and frees it at the end.
  ADragObject = FDrag;
  DemarrerTimer(TimerDefilementGlisser, 250);
  FGlisserEnDemarrage = false;
  if (!GetClientRect().Contains(ScreenToClient(GetCursorPos()))) {
    // As a posted message would: once the drag runs, the look is given although the pointer
    // is not over the grid.
    std::weak_ptr<int> LJeton = FJetonVie;
    Differer(
      [this, LJeton]() {
        if (!LJeton.expired())
          TraiterDragOverDiffere();
      },
      this);
  }
}

void TVarneListe::TraiterDragOverDiffere()
{
  if (!FDrag)
    return;
  FGlisser.DefinirPassageDiffere(true);
  struct TFin
  {
    TGrilleGlisser& Glisser;
    ~TFin() { Glisser.DefinirPassageDiffere(false); }
  } LFin{FGlisser};
  bool LAccepte = false;
  DragOver(FDrag, 0, 0, dsDragLeave, LAccepte);
}

// ---- Over the grid --------------------------------------------------------------------------------

TListCoord TVarneListe::DestinationDrag(int X, int Y) const
{
  auto* LSoi = const_cast<TVarneListe*>(this);
  TListKltDrawInfo LAxes;
  LSoi->CalculerAxes(LAxes);
  const TListCoord LCellule = LSoi->MouseCoord(X, Y);
  const TListCoord LDerniere =
    TListCoord::Create(LAxes.GetIndexCol(pcLeftCenter, vPartielle), LAxes.GetIndexRow(plTopFixedCenter, vPartielle));
  return TGrilleGlisser::DestinationAuPoint(LCellule, TPoint{X, Y}, LAxes, LDerniere, FFixedCols, FFixedRows);
}

void TVarneListe::DragOver(TObject* ASource, int X, int Y, TDragState AState, bool& AAccept)
{
  TCustomControl::DragOver(ASource, X, Y, AState, AAccept);
  auto* LDrag = dynamic_cast<TDragControlVarne*>(ASource);
  if (!LDrag)
    return;
  TControl* LSource = LDrag->Control();
  if (LSource != this) {
    // Rows go from list to list only where both take them.
    if (!FKltOptions.Contient(AvecDragDrop))
      return;
    if (auto* LListe = dynamic_cast<TVarneListe*>(LSource); LListe && !LListe->FKltOptions.Contient(AvecDragDrop))
      return;
  }
  if (AState == dsDragLeave && LDrag->Cancelling()) {
    AAccept = LDrag->AcceptDrag();
    FMarqueInteraction = TMarqueInteraction{};
    PresenterImage();
    if (TControl* LCible = LDrag->DragTarget(); LCible && LCible != this)
      LCible->Invalidate();
    return;
  }

  const TListCoord LDestination = LDrag->DragTarget() == this ? DestinationDrag(X, Y) : TListCoord::Create(-1, -1);
  if (!FGlisser.NouvelleDestination(LDestination, AState)) {
    // Nothing changed: the answer stays what the cell last got.
    AAccept = LDrag->AcceptDrag();
    return;
  }
  LDrag->SetLookDragAction(LDrag->OnOrigin() ? dlaAucun : LDrag->DefaultAction());
  LDrag->OverlayRect = TRect{};
  LDrag->OverlayLine = dlpNone;
  LDrag->SetAcceptDrag(false);

  // The origin is the source grid's when the row comes from another list.
  const auto* LListeSource = dynamic_cast<const TVarneListe*>(LSource);
  const TListCoord LOrigine = LListeSource ? LListeSource->GetOrigineDrag() : TListCoord::Create(-1, -1);
  if (FPanneauGrille)
    FPanneauGrille->GlisserInfos(LDrag, AState, LOrigine, LDestination);

  AAccept = LDrag->AcceptDrag();
  // The former mark goes with the image presented again; a drag leaving keeps none.
  FMarqueInteraction = TMarqueInteraction{};
  PresenterImage();
  const TDragAction LAction = LDrag->LookDragAction();
  if (AState != dsDragLeave && (LAction == dlaChangerPosition || (AAccept && (LAction == dlaDeplacement || LAction == dlaInsererDedans)))) {
    TRect LRect = LDrag->OverlayRect;
    if (LRect.IsEmpty()) {
      if (LAction == dlaDeplacement)
        LRect = GetClientRect();
      else if (!CoordNonDefinie(LDestination)) {
        LRect = CellRect(LDestination.X, LDestination.Y);
        if (!FOptions.Contient(goCellSelect)) {
          LRect.Left = 0;
          LRect.Right = ClientWidth();
        }
      }
    }
    if (!LRect.IsEmpty())
      DessinerDepot(*LDrag, LRect);
  }
  LDrag->RecreateImgDrag(this, AState);
}

void TVarneListe::DessinerDepot(const TDragControlVarne& ADrag, const TRect& ARect)
{
  // Kept by value: the drag object is the protocol's, and the grid repaints long after this call.
  TMarqueInteraction m;
  m.Genre = TMarqueInteraction::miDepot;
  m.Rect = ARect;
  m.Ligne = ADrag.OverlayLine;
  m.Accepte = ADrag.AcceptDrag();
  m.Couleur = m.Accepte ? CouleurDepotAccepte : CouleurDepotRefuse;
  m.Marge = static_cast<int32_t>(std::lround(3 * FRatioZoomY));
  m.Fleche = static_cast<int32_t>(std::lround(7 * FRatioZoomY));
  if (m.Fleche % 2 == 0)
    ++m.Fleche;
  MontrerMarqueInteraction(m);
}

void TVarneListe::DessinerDepotSur(TCanvas& ACanvas, const TMarqueInteraction& AMarque)
{
  const TRect& r = AMarque.Rect;
  const TColor LCouleur = AMarque.Couleur;
  const int32_t LMarge = AMarque.Marge, LFleche = AMarque.Fleche;
  ACanvas.Brush().SetColor(LCouleur);
  DessinerOverlay(ACanvas, r, AMarque.Accepte ? 1 : 0);
  switch (AMarque.Ligne) {
    case dlpInside: {
      int32_t LTaille = r.Height() - 2 * LMarge;
      if (LTaille % 2 == 0)
        --LTaille;
      if (LTaille > 0)
        (void)DessinerFleche(ACanvas, r.Left, r.Top + LMarge, LTaille, 1, LCouleur, LCouleur);
      break;
    }
    case dlpTop:
    case dlpBottom: {
      const int32_t LHaut = AMarque.Ligne == dlpTop ? r.Top : r.Bottom - 2;
      ACanvas.Brush().SetColor(LCouleur);
      ACanvas.FillRect(TRect{r.Left, LHaut, r.Right, LHaut + 2});
      const int32_t LTop = LHaut + 1 - TailleFleche(LFleche, 1).cy / 2;
      (void)DessinerFleche(ACanvas, r.Left, LTop, LFleche, 1, LCouleur, LCouleur);
      (void)DessinerFleche(ACanvas, r.Right - TailleFleche(LFleche, 0).cx, LTop, LFleche, 0, LCouleur, LCouleur);
      break;
    }
    case dlpNone: break;
  }
}

// ---- Drop and end -----------------------------------------------------------------------------------

void TVarneListe::DragDrop(TObject* ASource, int X, int Y)
{
  TCustomControl::DragDrop(ASource, X, Y);
  auto* LDrag = dynamic_cast<TDragControlVarne*>(ASource);
  if (LDrag && LDrag->Dropped() && LDrag->AcceptDrag() && LDrag->Control() != this && LDrag->LookDragAction() != dlaSuppression)
    RequeteDepot(LDrag, dtiReceiveDrop);
}

void TVarneListe::DoEndDrag(TObject* ATarget, int X, int Y)
{
  // Whatever the handlers do, the grid leaves the drag behind.
  struct TFin
  {
    TVarneListe& G;
    ~TFin()
    {
      G.ArreterTimer(TimerDefilementGlisser);
      G.ReinitialiserCoordsDrag();
      G.RelacherControlesCellule();
      G.FDrag = nullptr;
      G.FEtatCreation = 0;
      G.FGlisserEnDemarrage = false;
      G.FMarqueInteraction = TMarqueInteraction{};
      G.PresenterImage();
    }
  } LFin{*this};
  TCustomControl::DoEndDrag(ATarget, X, Y);
  auto* LCible = dynamic_cast<TControl*>(ATarget);
  if (LCible && LCible != this)
    LCible->Invalidate();
  if (!FDrag)
    return;
  // Released outside the grid, a deletion drag deletes. Nothing took it there, so that the
  // protocol does not call it dropped: the release and the pointer's place decide. A drag the
  // user cancelled (Escape) deletes nothing, wherever the pointer stands.
  if (FDrag->LookDragAction() == dlaSuppression && FDrag->Released() && !GetClientRect().Contains(ScreenToClient(FDrag->DragPos()))) {
    SurSuppression();
    return;
  }
  if (!FDrag->Dropped() || !FDrag->AcceptDrag() || !LCible)
    return;
  if (LCible == this) {
    if (FDrag->LookDragAction() == dlaChangerPosition || FDrag->LookDragAction() == dlaInsererDedans)
      RequeteDepot(FDrag, dtiExchangePos);
  } else
    RequeteDepot(FDrag, dtiOuterDrop);
}

void TVarneListe::RequeteDepot(TDragControlVarne* ADrag, TDropTargetInfo AGenre)
{
  if (!ADrag || !FPanneauGrille)
    return;
  const auto* LSource = dynamic_cast<const TVarneListe*>(ADrag->Control());
  const TListCoord LOrigine = LSource ? LSource->GetOrigineDrag() : GetOrigineDrag();
  FPanneauGrille->GlisserDepot(ADrag, AGenre, LOrigine, GetDestinationDrag());
}
