/*
 * Turns one key press into the cell the grid should make current. CelluleDeTouche starts from the
 * cell passed in and hands over to the paging, extremity, tree or row-walking methods, which
 * change that cell in place. The shape F is a constant copy while S answers live, so after a call
 * that expands or collapses a row the counts in F may no longer fit: build a new object for each
 * key.
 */
#include "CommunProduits/Affichage/Liste/Grille/ClavierGrille.h"

#include <algorithm>

// ---- Walks over selectable rows ------------------------------------------------------------------

bool TClavierGrille::LigneSuivante(TListCoord& ACellule)
{
  const int32_t LDepart = ACellule.Y;
  int32_t r = LDepart + 1;
  while (r < F.RowCount && !S.Selectionnable(TListCoord::Create(ACellule.X, r)))
    ++r;
  // Running out of rows, or stopping on a hidden one, keeps the row where it was.
  if (r >= F.RowCount || S.HauteurLigne(r) == 0) {
    ACellule.Y = LDepart;
    return false;
  }
  ACellule.Y = r;
  return true;
}

bool TClavierGrille::LignePrecedente(TListCoord& ACellule)
{
  const int32_t LDepart = ACellule.Y;
  int32_t r = LDepart - 1;
  while (r > F.FixedRows && !S.Selectionnable(TListCoord::Create(ACellule.X, r)))
    --r;
  if (r < F.FixedRows || S.HauteurLigne(r) == 0) {
    ACellule.Y = LDepart;
    return false;
  }
  ACellule.Y = r;
  return true;
}

// ---- Keys ----------------------------------------------------------------------------------------

void TClavierGrille::FlecheDansArbre(WPARAM AKey, TListCoord& ANouvelle)
{
  uint32_t LArticle = 0;
  if (!S.ArticleArbre(ANouvelle.Y, LArticle))
    return;
  // Set as soon as the row has an article, even if the row then stays put; nothing here resets it.
  FFlecheCumulTraitee = true;
  TypeInfoCumul LCumul;
  const bool LDeployable = S.CumulDeployable(ANouvelle.Y, LCumul);
  if (AKey == VK_LEFT) {
    if (LDeployable && LCumul.FEstDeploye) {
      S.Deployer(LCumul, false);
      return;
    }
    // The row moves only when the parent exists and is shown; otherwise the cell is left as it
    // came.
    if (const uint32_t LPere = S.Pere(LArticle); LPere != 0)
      if (const int32_t r = S.LigneDeArticle(LPere); r >= 0)
        ANouvelle.Y = r;
    return;
  }
  if (LDeployable && !LCumul.FEstDeploye) {
    S.Deployer(LCumul, true);
    return;
  }
  if (const uint32_t LFils = S.PremierFils(LArticle); LFils != 0)
    if (const int32_t r = S.LigneDeArticle(LFils); r >= 0)
      ANouvelle.Y = r;
}

// With FixedRows 1, RowCount 30 and 10 visible rows, Page Up goes from row 15 to 5 and from row 8
// to 1; Page Down goes from 15 to 25 and from 22 to 29. With Ctrl the move stays within the page:
// TopRow 5 gives 5 or 14. The max keeps Ctrl+Page Down on TopRow when no whole row fits.
void TClavierGrille::Page(WPARAM AKey, bool ACtrl, TListCoord& ANouvelle) const
{
  const int32_t v = F.Visibles.Y;
  if (AKey == VK_PRIOR) {
    if (ACtrl)
      ANouvelle.Y = F.TopRow;
    else
      ANouvelle.Y = ANouvelle.Y > F.FixedRows + v - 1 ? ANouvelle.Y - v : F.FixedRows;
  } else if (ACtrl)
    ANouvelle.Y = std::min(F.RowCount - 1, F.TopRow + std::max(1, v) - 1);
  else
    ANouvelle.Y = ANouvelle.Y < F.RowCount - 1 - v ? ANouvelle.Y + v : F.RowCount - 1;
}

void TClavierGrille::Extremite(WPARAM AKey, bool ACtrl, TListCoord& ANouvelle) const
{
  const bool LFin = AKey == VK_END;
  // Ctrl goes to a corner in both modes; without it, cell mode moves along the row and row mode
  // along the column.
  if (ACtrl)
    ANouvelle = LFin ? TListCoord::Create(F.ColCount - 1, F.RowCount - 1) : TListCoord::Create(F.FixedCols, F.FixedRows);
  else if (F.ModeCellule)
    ANouvelle.X = LFin ? F.ColCount - 1 : F.FixedCols;
  else
    ANouvelle.Y = LFin ? F.RowCount - 1 : F.FixedRows;
}

bool TClavierGrille::CelluleDeTouche(WPARAM AKey, TShiftState AShift, TListCoord& ANouvelle)
{
  const bool LCtrl = AShift.Contient(ssCtrl);
  const TListCoord& c = F.Courante;
  switch (AKey) {
    case VK_PRIOR:
    case VK_NEXT: Page(AKey, LCtrl, ANouvelle); break;
    case VK_END:
    case VK_HOME: Extremite(AKey, LCtrl, ANouvelle); break;
    case VK_LEFT:
      if (!F.ModeCellule)
        FlecheDansArbre(AKey, ANouvelle);
      else if (F.ColonnesAffichees)
        ANouvelle.X = std::clamp(S.DebutFusion(c).X - 1, 0, F.ColCount - 1);
      break;
    case VK_RIGHT:
      if (!F.ModeCellule)
        FlecheDansArbre(AKey, ANouvelle);
      else if (int32_t LDroite = 0; F.ColonnesAffichees && S.ColonneDroite(c, LDroite))
        ANouvelle.X = std::clamp(std::max(LDroite, c.X) + 1, 0, F.ColCount - 1);
      break;
    case VK_UP:
      if (LCtrl) {
        // A new top row is computed from the top row, but neither the view nor the current
        // cell follows it.
        TListCoord LHaut = TListCoord::Create(c.X, F.TopRow);
        (void)LignePrecedente(LHaut);
      } else if (ANouvelle.Y > F.FixedRows)
        (void)LignePrecedente(ANouvelle);
      break;
    case VK_DOWN:
      if (LCtrl) {
        TListCoord LHaut = TListCoord::Create(c.X, F.TopRow);
        (void)LigneSuivante(LHaut);
      } else if (ANouvelle.Y < F.RowCount - 1)
        (void)LigneSuivante(ANouvelle);
      break;
    case VK_DELETE: S.DemanderSuppression(); return false;
    case VK_ESCAPE: S.AnnulerCreation(); break;
    default: break;
  }
  return true;
}
