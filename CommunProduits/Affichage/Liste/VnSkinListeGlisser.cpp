// Dragging rows out of the grid: dropped outside the list the row is deleted, inside it the
// screen moves it, onto another list the screen of that list receives it. The drag runs on the
// class library's control drag; the drag object says what the drop would do and carries the
// card under the pointer, the grid tints the destination over its shown image and keeps that
// mark over every paint until the drag leaves it or ends.

#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleGlisser.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Threads/FileSynchronisations.h"

namespace
{
bool CoordNonDefinie(const TListCoord& A) { return A.X == -1 || A.Y == -1; }
}  // namespace

// ---- Start ----------------------------------------------------------------------------------------

// The grid's answers to the start of a drag (TGrilleGlisser), made for each start.
class TVarneListe::THoteGlisser final : public ISourceGlisserGrille
{
public:
  explicit THoteGlisser(TVarneListe& AGrille) : G(AGrille) {}

  bool InfosCumul(int32_t ARow, TypeInfoCumul& ACumul) override { return G.InfosCumulLigne(ARow, ACumul); }
  bool SuppressionAdmise(const TListCoord& ACellule) override { return G.RequeteSuppression(ACellule); }
  bool DeplacementAdmis(const TListCoord& ACellule) override { return G.RequeteDeplacement(ACellule); }
  std::string TitrePanneau(const TListCoord& ACellule) override
  {
    return G.FPanneauGrille ? G.FPanneauGrille->GlisserTitre(ACellule.X, ACellule.Y) : std::string();
  }
  bool TexteCellule(const TListCoord& ACellule, std::string& ATexte) override
  {
    const TListCoord LDebut = G.DebutFusion(ACellule);
    TypeInfosCell LInfo;
    if (!G.InfosCellule(LDebut.X, LDebut.Y, G.CellRect(LDebut.X, LDebut.Y), LInfo))
      return false;
    ATexte = TexteInfosCell(LInfo, iceDefault);
    return true;
  }

private:
  TVarneListe& G;
};

bool TVarneListe::DemarrerGlisser(const TListCoord& APressee)
{
  if (FDrag || APressee.X < 0 || APressee.Y < FFixedRows)
    return false;
  THoteGlisser LHote(*this);
  const TGrilleGlisser::TDemarrage LDemarrage =
    TGrilleGlisser::Demarrage(LHote, APressee, FKltOptions.Contient(AvecSuppression), FEtatCreation == GlisserDeplacementArme);
  if (!LDemarrage.Suppression && !LDemarrage.Deplacement)
    return false;

  FGlisserEnDemarrage = true;
  FGlisser.Demarrer(APressee);
  auto LDrag = std::make_unique<TDragControlVarne>(this, LDemarrage.Suppression ? dlaSuppression : dlaAucun);
  LDrag->Title = TGrilleGlisser::Titre(LHote, APressee, LDemarrage);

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
  // Rows go from list to list only where both take them.
  const auto* LListeSource = dynamic_cast<const TVarneListe*>(LSource);
  if (!TGrilleGlisser::SourceAdmise(LSource == this, FKltOptions.Contient(AvecDragDrop),
                                    LListeSource && !LListeSource->FKltOptions.Contient(AvecDragDrop)))
    return;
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
  const TListCoord LOrigine = LListeSource ? LListeSource->GetOrigineDrag() : TListCoord::Create(-1, -1);
  if (FPanneauGrille)
    FPanneauGrille->GlisserInfos(LDrag, AState, LOrigine, LDestination);

  AAccept = LDrag->AcceptDrag();
  // The former mark goes with the image presented again; a drag leaving keeps none.
  FMarqueInteraction = TMarqueInteraction{};
  PresenterImage();
  const TRect LZone =
    TGrilleGlisser::ZoneDepot(AState, LDrag->LookDragAction(), AAccept, LDrag->OverlayRect, LDestination, FOptions.Contient(goCellSelect),
                              GetClientRect(), ClientWidth(), [this](const TListCoord& c) { return CellRect(c.X, c.Y); });
  if (!LZone.IsEmpty()) {
    // Kept by value: the drag object is the protocol's, and the grid repaints long after this call.
    TMarqueInteraction m;
    m.Genre = TMarqueInteraction::miDepot;
    m.Depot = TGrilleGlisser::MarqueDepot(LZone, LDrag->OverlayLine, LDrag->AcceptDrag(), FRatioZoomY);
    MontrerMarqueInteraction(m);
  }
  LDrag->RecreateImgDrag(this, AState);
}

// ---- Drop and end -----------------------------------------------------------------------------------

void TVarneListe::DragDrop(TObject* ASource, int X, int Y)
{
  TCustomControl::DragDrop(ASource, X, Y);
  auto* LDrag = dynamic_cast<TDragControlVarne*>(ASource);
  if (LDrag && TGrilleGlisser::DepotRecu(LDrag->Dropped(), LDrag->AcceptDrag(), LDrag->Control() == this, LDrag->LookDragAction()))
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
  // protocol does not call it dropped: the release and the pointer's place decide.
  TGrilleGlisser::TFin f;
  f.Action = FDrag->LookDragAction();
  f.Relache = FDrag->Released();
  f.PointeurDansGrille = GetClientRect().Contains(ScreenToClient(FDrag->DragPos()));
  f.Depose = FDrag->Dropped();
  f.Accepte = FDrag->AcceptDrag();
  f.AvecCible = LCible != nullptr;
  f.CibleEstLaGrille = LCible == this;
  switch (TGrilleGlisser::Issue(f)) {
    case TGrilleGlisser::TIssue::Suppression: SurSuppression(); break;
    case TGrilleGlisser::TIssue::EchangePosition: RequeteDepot(FDrag, dtiExchangePos); break;
    case TGrilleGlisser::TIssue::DepotExterieur: RequeteDepot(FDrag, dtiOuterDrop); break;
    case TGrilleGlisser::TIssue::Aucune: break;
  }
}

void TVarneListe::RequeteDepot(TDragControlVarne* ADrag, TDropTargetInfo AGenre)
{
  if (!ADrag || !FPanneauGrille)
    return;
  const auto* LSource = dynamic_cast<const TVarneListe*>(ADrag->Control());
  const TListCoord LOrigine = LSource ? LSource->GetOrigineDrag() : GetOrigineDrag();
  FPanneauGrille->GlisserDepot(ADrag, AGenre, LOrigine, GetDestinationDrag());
}
