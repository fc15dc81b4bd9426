#pragma once
// The interfaces between the skinned list in its spreadsheet-and-statistics mode and the
// statistics window. The list creates its statistics source, asks the list services for the
// statistics factory, and opens the window with the source; after each change of the cell
// selection it hands the selected cells to the source and refreshes the window. The window
// talks back to the list only through IDataSourceListe.
//
//   IPtr<IFicheStats> LFiche = LFabrique->CreateStatsForm(this, LSource);
//   LSource->SetCells(-1, &LCellulesChoisies);
//   LFiche->Refresh();

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Systeme/Interface.h"

class TAbstractInfoColonneBase;
class TControl;

// What the list offers the statistics window, then the feeding of the cells.
struct IDataSourceListe : IInterface
{
  VN_IID(IDataSourceListe, "{24D2F7A6-5561-45EC-B997-638061354ECD}");
  // False when AColumn is not one of the list's columns; otherwise its captured cells are
  // there on return (one per data row), read once.
  virtual bool PrepareColumn(TAbstractInfoColonneBase* AColumn) = 0;
  // Every column of the list in column order, and the names of its two sort columns (empty
  // when none).
  virtual std::vector<TAbstractInfoColonneBase*> GetColumns(std::string& ASortColumn1, std::string& ASortColumn2) = 0;
  // The cell's address as the list names its cells: column letters, then the row from the
  // first data row.
  virtual std::string GetCellName(const TPoint& APosition) = 0;
  virtual TAbstractInfoColonneBase* GetColumn(int32_t AIndex) = 0;
  // Nine captions, one per grouping level.
  virtual std::vector<std::string> GetLevelNames() = 0;
  // Highlights AHighlighted (none when nil) and selects the whole of AColumn (when given).
  virtual void SelectColumn(TAbstractInfoColonneBase* AColumn, TAbstractInfoColonneBase* AHighlighted) = 0;
  // Frames the cells, the first one scrolled into view.
  virtual void MarkCells(const std::vector<TPoint>& APositions) = 0;
  // The cells of a level (-1: every level) to compute on; nil changes nothing but the level.
  virtual void SetCells(int32_t ALevel, const std::vector<TypeInfosCell>* ACells) = 0;
  virtual void ClearCells() = 0;
};

// The statistics window and each of its pages.
struct IFicheStats : IInterface
{
  VN_IID(IFicheStats, "{D9B48DDB-5A05-4AEC-B21E-E0C05AB43D6F}");
  virtual void Refresh() = 0;
  virtual void Clear() = 0;
  virtual void ShowSelectionInProgress() = 0;
  virtual bool HasData() = 0;
};

struct IInstanciateurStatistiquesListe : IInterface
{
  VN_IID(IInstanciateurStatistiquesListe, "{372E50A6-B275-4D43-A2F3-AE7CBA8C337E}");
  // The statistics window beside AControl, reading ASource.
  virtual IPtr<IFicheStats> CreateStatsForm(TControl* AControl, const IPtr<IDataSourceListe>& ASource) = 0;
};
