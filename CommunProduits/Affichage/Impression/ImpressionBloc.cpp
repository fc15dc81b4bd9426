/*
 * Computes where things go on a printed page: rows and cells inside a block, the grid that holds
 * several copies, and the rectangle reserved for each page number. A block measures rows from a
 * reference row, which has a number and an offset from the top. Reset must come before the row
 * height and columns are set, since it clears both.
 */
#include "CommunProduits/Affichage/Impression/ImpressionBloc.h"

#include "Plateforme/Systeme/Format.h"

void TBlocImpression::Reset(TCanvas* ACanvas, const TRect& ARect)
{
  FTaille = {ARect.Right - ARect.Left, ARect.Bottom - ARect.Top};
  FCanvas = ACanvas;
  FRect = ARect;
  InitPositions();
  // Until a height is set, the whole block is one row.
  FHauteurCellule = FTaille.cy;
  FColonnes = nullptr;
}

void TBlocImpression::InitPositions()
{
  FNumLigneRef = 0;
  FPosLigneRef = 0;
  FReserve = 0;
}

// The value -1 takes all the height left: 100 high, 10 reserved and a reference at 30 give 60.
void TBlocImpression::SetHauteurCellule(int AValeur) { FHauteurCellule = AValeur == -1 ? FTaille.cy - FReserve - FPosLigneRef : AValeur; }

int TBlocImpression::NbLignesLibres() const
{
  // A block of no height has no row to give.
  if (FHauteurCellule <= 0)
    return 0;
  // Whole rows only: 60 left with rows of 25 gives 2.
  return (FTaille.cy - FReserve - FPosLigneRef) / FHauteurCellule;
}

TRect TBlocImpression::GetCellulesParNombre(int ANumLigne, int ANumCol, int ANbLignes, int ANbCols) const
{
  TRect R;
  R.Top = FRect.Top + FPosLigneRef + (ANumLigne - FNumLigneRef) * FHauteurCellule;
  R.Bottom = R.Top + ANbLignes * FHauteurCellule;
  // Without columns, the only cell that can be asked for is the full width.
  if (!FColonnes && ANumCol == 0 && ANbCols == -1) {
    R.Left = FRect.Left;
    R.Right = FRect.Right;
    return R;
  }
  if (!FColonnes)
    throw EArgumentOutOfRangeException(Format(ImpressionBloc_RS_SansColonnes_D, {ANumCol}));
  R.Left = FRect.Left + FColonnes->GetOffsetColonne(ANumCol);
  // A negative count of columns extends the cell to the block's right edge.
  R.Right = ANbCols >= 0 ? FRect.Left + FColonnes->GetOffsetColonne(ANumCol + ANbCols) : FRect.Right;
  return R;
}

// With ANumeroSuit, row numbers keep their place: advancing 2 rows of 20 from the top leaves row 2
// at 40. Without it, row 0 moves to 40.
void TBlocImpression::AvancerLigneRef(int ADeltaLignes, bool ANumeroSuit)
{
  FPosLigneRef += ADeltaLignes * FHauteurCellule;
  if (ANumeroSuit)
    FNumLigneRef += ADeltaLignes;
}

// Copies -----------------------------------------------------------------------------------------

namespace
{
struct TGrille
{
  int JusquA;  // the largest count of copies this grid takes
  int Travers, Bas;
};
// Portrait; landscape swaps the two numbers.
constexpr TGrille Grilles[] = {
  {1, 1, 1},  {2, 1, 2},  {3, 1, 3},  {4, 2, 2},  {6, 2, 3},  {8, 2, 4},  {9, 3, 3},  {10, 2, 5}, {12, 3, 4},
  {15, 3, 5}, {16, 4, 4}, {18, 3, 6}, {20, 4, 5}, {25, 5, 5}, {36, 6, 6}, {49, 7, 7}, {64, 8, 8},
};
}  // namespace

TSize TRepartiteurBloc::RepartirBlocs(int ANbBlocTotal, TPrinterOrientation AOrientation) const
{
  // Kept for counts below 2 or above 64. Otherwise the first large enough grid wins, so the table
  // must stay in ascending order: 5 copies take 2 by 3, or 3 by 2 in landscape.
  TSize LGrille{1, 1};
  if (ANbBlocTotal >= 2 && ANbBlocTotal <= 64)
    for (const TGrille& g : Grilles)
      if (ANbBlocTotal <= g.JusquA) {
        LGrille = {g.Travers, g.Bas};
        break;
      }
  if (AOrientation == poLandscape)
    std::swap(LGrille.cx, LGrille.cy);
  return LGrille;
}

// Marks the counts that fill their grid without a gap: 6 is set, 5 is not.
TRepartiteurBloc::TypeBytes TRepartiteurBloc::NbExactsPourRepartirBlocs() const
{
  TypeBytes LExacts;
  for (const TGrille& g : Grilles)
    LExacts.set(static_cast<size_t>(g.JusquA));
  return LExacts;
}

// Page numbers -----------------------------------------------------------------------------------

void TReservationRectsNumeroPage::Vider()
{
  FNombreElements = 0;
  FCouples.clear();
}

int TReservationRectsNumeroPage::Chercher(int ANumeroPage) const
{
  for (int i = 0; i < FNombreElements; ++i)
    if (FCouples[static_cast<size_t>(i)].NumeroPage == ANumeroPage)
      return i;
  return -1;
}

TRect TReservationRectsNumeroPage::GetRectPageNumero(int ANumeroPage) const
{
  int i = Chercher(ANumeroPage);
  return i < 0 ? RectParDefaut() : FCouples[static_cast<size_t>(i)].Rect;
}

TRect TReservationRectsNumeroPage::DernierRect() const
{
  return FNombreElements == 0 ? RectParDefaut() : FCouples[static_cast<size_t>(FNombreElements - 1)].Rect;
}

void TReservationRectsNumeroPage::Reserver(int ANumeroPage, const TRect& ARect)
{
  // A known page keeps its place, so pages stay unique and DernierRect still means the last page
  // added.
  if (const int i = Chercher(ANumeroPage); i >= 0) {
    FCouples[static_cast<size_t>(i)].Rect = ARect;
    return;
  }
  // Cuts the list to the count, so the new entry lands at the index the count designates.
  FCouples.resize(static_cast<size_t>(FNombreElements));
  FCouples.push_back({ANumeroPage, ARect});
  ++FNombreElements;
}

void TReservationRectsNumeroPage::SetDernierRect(const TRect& ARect)
{
  // Does nothing when no page is reserved.
  if (FNombreElements > 0)
    FCouples[static_cast<size_t>(FNombreElements - 1)].Rect = ARect;
}
