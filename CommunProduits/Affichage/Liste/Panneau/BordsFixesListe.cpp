// The fixed bottom rows and right columns of the list panel.

#include "CommunProduits/Affichage/Liste/Panneau/BordsFixesListe.h"

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "Plateforme/Dessin/Arrondi.h"

// Rows are added or removed at the end only. Going from 3 to 1 keeps row 0 with its height and
// destroys rows 1 and 2, so pointers obtained for those are dead; growing leaves existing pointers
// valid, as each row is a separate allocation.
void TBordsFixesListe::SetNombreFixedBottomRows(int32_t ANombre)
{
  // A negative count becomes 0, which also keeps the size_t conversion below from turning it into
  // a huge size.
  ANombre = std::max(0, ANombre);
  while (NombreFixedBottomRows() < ANombre) {
    auto LLigne = std::make_unique<TypeFixedBottomRow>();
    LLigne->CreateRow(FListePanneau);
    FFixedBottomRows.push_back(std::move(LLigne));
  }
  // Used only to shrink: growing this way would add null entries, and the loops over the rows use
  // each one without a test.
  if (NombreFixedBottomRows() > ANombre)
    FFixedBottomRows.resize(static_cast<size_t>(ANombre));
  // Done after the rows are in place, so that the export menu is prepared with the new count. The
  // vertical scrollbar must already exist here.
  if (FHote->AscenseurV()->ExisteBoutonInterne(bExport))
    FHote->AscenseurV()->PreparerMenuExport();
  FHote->Reorganiser();
}

TBordsFixesListe::TypeFixedBottomRow* TBordsFixesListe::FixedBottomRow(int32_t AIndex) const
{
  // The lower bound is tested first, so a negative index never reaches the unsigned conversion.
  return AIndex >= 0 && AIndex < NombreFixedBottomRows() ? FFixedBottomRows[static_cast<size_t>(AIndex)].get() : nullptr;
}

int32_t TBordsFixesListe::GetFixedBottomRowHeight(int32_t AIndex) const
{
  const TypeFixedBottomRow* LLigne = FixedBottomRow(AIndex);
  return LLigne ? LLigne->GetRowHeight() : 0;
}

void TBordsFixesListe::ReprendreHauteursParDefaut()
{
  // Writes the field directly and leaves FDefaultRowHeight true, so these rows go on following the
  // grid; rows with a height of their own are untouched.
  for (auto& LLigne : FFixedBottomRows)
    if (LLigne->FDefaultRowHeight)
      LLigne->FRowHeight = FHote->Grille()->DefaultRowHeight();
}

void TBordsFixesListe::AjusterHauteursFixedBottomRows()
{
  ReprendreHauteursParDefaut();
  FHote->Invalidate();
}

// Works like the bottom rows, without the export menu. A column left without a descriptor is an
// empty slot and adds nothing to SommeLargeursFixedRightCols.
void TBordsFixesListe::SetNombreFixedRightCols(int32_t ANombre)
{
  ANombre = std::max(0, ANombre);
  while (NombreFixedRightCols() < ANombre) {
    auto LColonne = std::make_unique<TypeFixedRightCol>();
    LColonne->CreateCol(FListePanneau);
    FFixedRightCols.push_back(std::move(LColonne));
  }
  if (NombreFixedRightCols() > ANombre)
    FFixedRightCols.resize(static_cast<size_t>(ANombre));
  FHote->Reorganiser();
}

TBordsFixesListe::TypeFixedRightCol* TBordsFixesListe::FixedRightCol(int32_t AIndex) const
{
  return AIndex >= 0 && AIndex < NombreFixedRightCols() ? FFixedRightCols[static_cast<size_t>(AIndex)].get() : nullptr;
}

TAbstractInfoColonne* TBordsFixesListe::ColonneFixeDroite(int32_t AIndex)
{
  const TypeFixedRightCol* LColonne = FixedRightCol(AIndex);
  // Null stands for two cases, an index out of range and an empty slot.
  return LColonne ? LColonne->GetInfoColonne() : nullptr;
}

int32_t TBordsFixesListe::LargeurColonneFixeDroite(int32_t AIndex)
{
  const TypeFixedRightCol* LColonne = FixedRightCol(AIndex);
  return LColonne ? LColonne->GetColWidth() : 0;
}

void TBordsFixesListe::SetNombreColonnesTitreBas(int32_t A)
{
  FNombreColonnesTitreBas = A;
  FHote->Reorganiser();
}

TVarneListe::TMetaInfosCell* TBordsFixesListe::CelluleColonneDroiteAuPoint(const TPoint& APoint, TListCoord& ACellule)
{
  // Set before the tests, so that every exit without a cell leaves (-1, -1).
  ACellule = TListCoord::Create(-1, -1);
  if (NombreFixedRightCols() == 0)
    return nullptr;
  TVarneListe::TypeStructPaint& S = FHote->Grille()->StructPaint();
  const TypeDelimiteurCadranMatrix& C = S.FCadranMatrice;
  const int32_t LDebutColonnes = C.GetLimite(cmRightFixed, lDebut), LFinColonnes = C.GetLimite(cmRightFixed, lFin);
  if (LDebutColonnes < 0)
    return nullptr;
  // The search starts at the title rows when there are some, else at the scrolling rows. With
  // titles at 0 to 1 and data at 2 to 9 it covers 0 to 9.
  const int32_t LDebutLignes = C.GetLimite(cmTopFixed, lDebut) >= 0 ? C.GetLimite(cmTopFixed, lDebut) : C.GetLimite(cmVertNormal, lDebut);
  // The larger end is taken so that an absent part, with its negative limit, does not cut the
  // search short: titles at 0 to 0 and data ending at -1 still give 0.
  const int32_t LFinLignes = std::max(C.GetLimite(cmTopFixed, lFin), C.GetLimite(cmVertNormal, lFin));
  if (LDebutLignes < 0)
    return nullptr;
  for (int32_t p = LDebutLignes; p <= LFinLignes && p < static_cast<int32_t>(S.FMatricesInfosCells.size()); ++p) {
    auto& LCellules = S.FMatricesInfosCells[static_cast<size_t>(p)].FCellules;
    for (int32_t q = LDebutColonnes; q <= LFinColonnes && q < static_cast<int32_t>(LCellules.size()); ++q) {
      TVarneListe::TMetaInfosCell* LMeta = LCellules[static_cast<size_t>(q)].get();
      // Entries that are null or not initialized are passed over before their rectangle is read.
      if (LMeta && LMeta->FInitialized && LMeta->FCellRect.Contains(APoint)) {
        ACellule = TListCoord::Create(q, p);
        return LMeta;
      }
    }
  }
  return nullptr;
}

TVarneListe::TMetaInfosCell* TBordsFixesListe::CelluleLigneBasAuPoint(const TPoint& APoint, TListCoord& ACellule)
{
  ACellule = TListCoord::Create(-1, -1);
  if (NombreFixedBottomRows() == 0)
    return nullptr;
  TVarneListe::TypeStructPaint& S = FHote->Grille()->StructPaint();
  const TypeDelimiteurCadranMatrix& C = S.FCadranMatrice;
  const int32_t LDebut = C.GetLimite(cmBottomFixed, lDebut), LFin = C.GetLimite(cmBottomFixed, lFin);
  if (LDebut < 0)
    return nullptr;
  for (int32_t p = LDebut; p <= LFin && p < static_cast<int32_t>(S.FMatricesInfosCells.size()); ++p) {
    auto& LCellules = S.FMatricesInfosCells[static_cast<size_t>(p)].FCellules;
    // All visible columns are searched from 0, since a bottom row runs across the whole width and
    // not only beside the right columns.
    for (int32_t q = 0; q < S.FNBColsVisible && q < static_cast<int32_t>(LCellules.size()); ++q) {
      TVarneListe::TMetaInfosCell* LMeta = LCellules[static_cast<size_t>(q)].get();
      if (LMeta && LMeta->FInitialized && LMeta->FCellRect.Contains(APoint)) {
        // The position comes from the cell's own record, not from p and q as for the right
        // columns, so the two results must not be mixed.
        ACellule = TListCoord::Create(LMeta->FInfosCell.FCellPos.X, LMeta->FInfosCell.FCellPos.Y);
        return LMeta;
      }
    }
  }
  return nullptr;
}

int32_t TBordsFixesListe::SommeHauteursFixedBottomRows() const
{
  int32_t LTotal = 0;
  for (const auto& LLigne : FFixedBottomRows)
    LTotal += LLigne->GetRowHeight();
  return LTotal;
}

int32_t TBordsFixesListe::SommeLargeursFixedRightCols() const
{
  int32_t LTotal = 0;
  // Empty slots are left out: widths of 80 and 60 around an empty slot add up to 140.
  for (const auto& LColonne : FFixedRightCols)
    if (LColonne->GetInfoColonne())
      LTotal += LColonne->GetColWidth();
  return LTotal;
}

void TBordsFixesListe::MettreAEchelleColonnesDroite(int M, int D)
{
  // Only widths set explicitly are scaled: 80 with M = 120 and D = 96 becomes 100. The result
  // replaces the stored width, so call this once per change of scale; a second call would give
  // 125.
  for (auto& LColonne : FFixedRightCols)
    if (!LColonne->FDefaultColWidth)
      LColonne->FColWidth = MulDiv(LColonne->FColWidth, M, D);
}
