#pragma once
// The state of a drag of rows over a grid, and its rules that need no window: the cell a drag
// started from and the destination it last reached, whether the pointer brought anything new,
// the destination of a point, kept inside the scrollable cells; what a pressed row may be
// dragged for and under which title, which sources a grid takes, the zone tinted under the
// pointer and its mark, and what the end of a drag asks. The class library's drag protocol and
// the drag object stay the grid's; the grid answers the start's questions through
// ISourceGlisserGrille.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "Plateforme/Vcl/Controls.h"

class TCanvas;

// What the start of a drag asks of the grid, in this order.
class ISourceGlisserGrille
{
public:
  // The row's grouping information; false for a row without.
  virtual bool InfosCumul(int32_t ARow, TypeInfoCumul& ACumul) = 0;
  // The screen's answers: the pressed row may be deleted (moved) by a drag.
  virtual bool SuppressionAdmise(const TListCoord& ACellule) = 0;
  virtual bool DeplacementAdmis(const TListCoord& ACellule) = 0;
  // The panel's title for the drag of the cell, empty when it leaves it to the grid.
  virtual std::string TitrePanneau(const TListCoord& ACellule) = 0;
  // The text of the first cell of the merged cell holding ACellule; false when it has none.
  virtual bool TexteCellule(const TListCoord& ACellule, std::string& ATexte) = 0;

protected:
  ~ISourceGlisserGrille() = default;
};

class TGrilleGlisser
{
public:
  // (-1, -1) when none.
  TListCoord Destination() const { return FDestination; }
  TListCoord Origine() const { return FOrigine; }
  void Demarrer(const TListCoord& AOrigine)
  {
    FDestination = TListCoord::Create(-1, -1);
    FOrigine = AOrigine;
  }
  void Reinitialiser()
  {
    FDestination = TListCoord::Create(-1, -1);
    FOrigine = TListCoord::Create(-1, -1);
  }
  // The pass over the grid that a drag started outside it gets once it runs.
  bool PassageDiffere() const { return FPassageDiffere; }
  void DefinirPassageDiffere(bool A) { FPassageDiffere = A; }

  // A move over the same destination, outside the deferred pass, changes nothing; otherwise
  // the destination is kept and the drag's look computed again (true).
  bool NouvelleDestination(const TListCoord& ADestination, TDragState AEtat);

  // The cell under a point for a drop: past the last partly shown column or row the last one,
  // over the fixed ones or outside the cells the first scrollable one. ACellule is the cell under
  // the point ((-1, -1) outside), ADerniere the last partly shown column (X) and row (Y).
  static TListCoord DestinationAuPoint(const TListCoord& ACellule, const TPoint& APoint, const TListKltDrawInfo& AAxes,
                                       const TListCoord& ADerniere, int32_t AFixedCols, int32_t AFixedRows);

  // ---- Start: what a pressed row may be dragged for (nothing when neither), and its title
  struct TDemarrage
  {
    bool Suppression = false, Deplacement = false;
    TypeInfoCumul Cumul;  // Initialized for a row with grouping information
    bool DernierNiveau = true;
  };
  // ASuppressions: the grid deletes by drag; ADeplacementArme: a press armed the move.
  static TDemarrage Demarrage(ISourceGlisserGrille& ASource, const TListCoord& APressee, bool ASuppressions, bool ADeplacementArme);
  // The panel's title, else the cell's text; a grouping row above the last level is dragged only
  // when draggable, by its text when the cell has none. Empty: the drag does not start.
  static std::string Titre(ISourceGlisserGrille& ASource, const TListCoord& APressee, const TDemarrage& ADemarrage);

  // ---- Over the grid
  // A drag from elsewhere is taken only where this grid and the source grid both take rows.
  static bool SourceAdmise(bool ADeCetteGrille, bool AAvecDragDrop, bool ASourceGrilleSansDragDrop);
  // The zone tinted for the drag's look: the drag object's own rectangle, else the whole grid for
  // a move and the destination (its whole row, 0 to ALargeurClient, out of cell mode) for the
  // others; empty for none.
  // ARectCellule(destination) is asked only when needed.
  template <class FRectCellule>
  static TRect ZoneDepot(TDragState AEtat, TDragAction AAction, bool AAccepte, const TRect& AOverlay, const TListCoord& ADestination,
                         bool AModeCellule, const TRect& AClient, int32_t ALargeurClient, FRectCellule&& ARectCellule);
  // The drop mark: accepted green, refused red; margin and arrow scaled by the zoom, the arrow odd.
  struct TMarqueDepot
  {
    TRect Rect{};
    TDropLinePosition Ligne = dlpNone;
    bool Accepte = false;
    TColor Couleur = clNone;
    int32_t Marge = 0, Fleche = 0;
  };
  static TMarqueDepot MarqueDepot(const TRect& ARect, TDropLinePosition ALigne, bool AAccepte, double ARatioZoomY);
  static void DessinerDepot(TCanvas& ACanvas, const TMarqueDepot& AMarque);

  // ---- End: what the drop over this grid or the end of its own drag asks of the panel
  enum class TIssue : uint8_t { Aucune, Suppression, EchangePosition, DepotExterieur };
  struct TFin
  {
    TDragAction Action = dlaAucun;
    bool Relache = false, PointeurDansGrille = false;  // released by the button, where
    bool Depose = false, Accepte = false;
    bool AvecCible = false, CibleEstLaGrille = false;
  };
  // Released outside the grid, a deletion drag deletes whether anything took it or not; a drag
  // cancelled (not released) deletes nothing.
  static TIssue Issue(const TFin& AFin);
  // A drop from another control over this grid is received unless it deletes.
  static bool DepotRecu(bool ADepose, bool AAccepte, bool ADeCetteGrille, TDragAction AAction)
  {
    return ADepose && AAccepte && !ADeCetteGrille && AAction != dlaSuppression;
  }

private:
  TListCoord FDestination{-1, -1};
  TListCoord FOrigine{-1, -1};
  bool FPassageDiffere = false;
};

template <class FRectCellule>
TRect TGrilleGlisser::ZoneDepot(TDragState AEtat, TDragAction AAction, bool AAccepte, const TRect& AOverlay, const TListCoord& ADestination,
                                bool AModeCellule, const TRect& AClient, int32_t ALargeurClient, FRectCellule&& ARectCellule)
{
  if (AEtat == dsDragLeave || !(AAction == dlaChangerPosition || (AAccepte && (AAction == dlaDeplacement || AAction == dlaInsererDedans))))
    return TRect{};
  if (!AOverlay.IsEmpty())
    return AOverlay;
  if (AAction == dlaDeplacement)
    return AClient;
  if (ADestination.X == -1 || ADestination.Y == -1)
    return TRect{};
  TRect r = ARectCellule(ADestination);
  if (!AModeCellule) {
    r.Left = 0;
    r.Right = ALargeurClient;
  }
  return r;
}
