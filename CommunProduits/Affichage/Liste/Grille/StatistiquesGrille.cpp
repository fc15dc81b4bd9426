/*
 * Captures a grid column's cells for the statistics pages and sends the selected cells to the open
 * sheet. All grid access goes through FSourceStatistiques. PreparerStatistiquesColonne copies the
 * rows below the fixed ones into the column itself, then derives the column's dominant kind from
 * that copy, so later calls find both ready. The selection is turned into coordinates first, then
 * into records, which are handed over to the panel.
 */
#include "CommunProduits/Affichage/Liste/Grille/StatistiquesGrille.h"

#include <algorithm>
#include <array>
#include <memory>

#include "CommunProduits/Affichage/Liste/TypeInfoColonne.h"

TypeDrawCell TStatistiquesGrille::TypeCelluleDominant(std::span<const TypeInfosCell> ACellules)
{
  std::array<int32_t, 256> LNombres{};
  for (const TypeInfosCell& LCellule : ACellules) {
    if (LCellule.FDrawCell == dwDefault || (LCellule.FDrawCell == dwTexte && LCellule.FTexte.empty()))
      continue;
    ++LNombres[static_cast<uint8_t>(LCellule.FDrawCell)];
  }
  // The strict comparison gives a tie to the lowest kind value: counts of 4 for kind 2 and 4 for
  // kind 5 return kind 2. With every counter at zero, index 0 stays chosen and the final test
  // returns dwDefault.
  size_t LMeilleur = 0;
  for (size_t i = 1; i < LNombres.size(); ++i)
    if (LNombres[i] > LNombres[LMeilleur])
      LMeilleur = i;
  return LNombres[LMeilleur] > 0 ? static_cast<TypeDrawCell>(LMeilleur) : dwDefault;
}

bool TStatistiquesGrille::PreparerStatistiquesColonne(TAbstractInfoColonneBase* AColonne)
{
  // A null column takes the same exit as a column that is not shown.
  const int32_t LCol = AColonne ? FSourceStatistiques.PositionColonne(AColonne) : -1;
  if (LCol < 0)
    return false;
  if (!AColonne->FStatInfosCell || AColonne->FStatInfosCell->empty()) {
    const std::vector<TypeInfosCell>& LCellules = FSourceStatistiques.CollecterColonne(LCol);
    // One cell per data row: the pages pair the cells of two columns by their rank, and a
    // column's title is not one of its values.
    const auto LDebut = LCellules.begin() + std::clamp<std::ptrdiff_t>(FSourceStatistiques.LignesFixes(), 0, std::ssize(LCellules));
    AColonne->FStatInfosCell = std::make_unique<std::vector<TypeInfosCell>>(LDebut, LCellules.end());
    AColonne->FStatTypeCell = TypeCelluleDominant(*AColonne->FStatInfosCell);
  }
  return true;
}

std::vector<TListCoord> TStatistiquesGrille::PositionsSelection(int32_t AColonnes, std::span<const int32_t> ALignes,
                                                                std::span<const TListCoord> ACellules)
{
  std::vector<TListCoord> LPositions;
  // A negative column count is raised to 0 before the cast, which would otherwise turn it into a
  // huge size.
  LPositions.reserve(ALignes.size() * static_cast<size_t>(std::max(0, AColonnes)) + ACellules.size());
  for (const int32_t LRow : ALignes)
    for (int32_t c = 0; c < AColonnes; ++c)
      LPositions.push_back(TListCoord::Create(c, LRow));
  LPositions.insert(LPositions.end(), ACellules.begin(), ACellules.end());
  return LPositions;
}

void TStatistiquesGrille::TransmettreSelectionStatistiques()
{
  ISourceStatistiquesGrille& S = FSourceStatistiques;
  if (!S.ModeTableur())
    return;
  const std::vector<TListCoord> LPositions = PositionsSelection(S.NombreColonnes(), S.LignesSelectionnees(), S.CellulesSelectionnees());
  S.TransmettreCellules(S.InfosCellules(LPositions));
}
