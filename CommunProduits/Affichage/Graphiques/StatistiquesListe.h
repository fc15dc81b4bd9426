#pragma once
// The statistics engine behind a list's spreadsheet mode. The list hands it the selected cells
// (SetCells); it keeps every cell of a numeric kind as a row of a small table, counts the rows
// of each kind, and distributes all the cells into labelled, coloured groups by decreasing
// weight. The statistics pages read the results through IDataAccess and aggregate with
// ComputeFuncResult. The list side (its columns, names, highlights) is the seven abstract
// operations a list's own subclass answers.
//
//   IPtr<IDataSourceListe> LSource(Creer<TGenStatsObjectListe>(LGrille));
//   LSource->SetCells(-1, &LCellules);
//   IPtr<IDataAccess> LResultats(LSource);                    // the same object
//   for (const TGroupedValues& LGroupe : *LResultats->GetGroupedValues()) ...
//   TFuncResult LR;
//   if (ComputeFuncResult(LResultats->GetStatsData(), dwNombre, -1, -1, LR)) ... LR[ftAvg] ...

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Graphiques/I_GenerationStatistiquesListe.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_ENUMERATION(TFuncType, ftMin, ftMax, ftSum, ftAvg, ftCnt);

// Minimum, maximum, sum, average and count, each as a cell formatted for its kind.
using TFuncResult = std::array<TypeInfosCell, 5>;

// One group of the distribution.
struct TGroupedValues
{
  std::string FCaption;
  double FValue = 0;  // summed kinds: the sum of the numbers; other kinds: the number of cells
  TColor FColor = 0;
  TypeDrawCell FType = dwDefault;  // the kind of the first cell of the group
};

// One cell of a numeric kind.
struct TLigneData
{
  int32_t FChampTri = 0;  // the display table's sort value; never used, always 0
  int32_t FColonne = 0;
  int32_t FLevel = 0;
  TypeDrawCell FType = dwDefault;
  TypeInfosCell FValue;  // the cell in its statistics look
};
VN_RECORD(TLigneData, VN_CHAMP(FChampTri), VN_CHAMP(FColonne), VN_CHAMP(FLevel), VN_CHAMP(FType), VN_CHAMP(FValue));

// The cell kinds the engine reads as numbers, as texts, as clock values, and those whose
// groups weigh the sum of their numbers.
bool EstTypeStatistique(TypeDrawCell AType);
bool EstTypeTexte(TypeDrawCell AType);
bool EstTypeHoraire(TypeDrawCell AType);
bool EstTypeCumule(TypeDrawCell AType);

// The rows of the numeric cells, ordered by kind, column, then level; no list shows them.
class TXiStatsData : public TXiTableAffListe<TLigneData>
{
  VN_CLASSE(TXiStatsData, TXiTableAffListe<TLigneData>)
public:
  TXiStatsData();
  int32_t ComparerLignesT(const TLigneData& A, const TLigneData& B) override;
  void Vider() override;

  // The number of rows of each kind.
  TTableauEnum<TypeDrawCell, int32_t> FTypeCounts{};
};

// What the statistics pages read. The object's own instances, which live as long as it does:
// a page takes them once and reads them after each SetCells.
struct IDataAccess : IInterface
{
  VN_IID(IDataAccess, "{3A2BB027-14CC-46B1-BC3B-3711F0AA1AEE}");
  virtual TXiStatsData* GetStatsData() = 0;
  virtual std::vector<TGroupedValues>* GetGroupedValues() = 0;
  virtual std::vector<TypeInfosCell>* GetCells() = 0;
  // Each group's label with the positions in GetCells (from 0) of its cells.
  virtual std::map<std::string, TypeEnsemble<int32_t>>* GetGroupCells() = 0;
};

// The ten colours of the groups, in order (the point-cloud page gives its series the same).
extern const std::array<TColor, 10> StatsColors;

// The minimum, maximum, sum, average and count of the rows of AData of kind AKind, of column
// AColumn and level ALevel (a negative one takes them all). False, with five number cells of 0,
// when the kind is not numeric or no such row has a number. Clock values sum their days, hours
// and minutes: seconds are dropped.
bool ComputeFuncResult(TXiStatsData* AData, TypeDrawCell AKind, int32_t AColumn, int32_t ALevel, TFuncResult& AResult);

// Orders group labels by the weight of their groups, the heaviest first; weights equal within
// the platform's default tolerance compare equal.
class TDoubleComparer : public TObjetInterfacable
{
  VN_CLASSE(TDoubleComparer, TObjetInterfacable)
public:
  using TypeDico = std::unordered_map<std::string, TGroupedValues>;
  static TDoubleComparer* CreateDico(const TypeDico* ADico);
  int32_t Compare(const std::string& ALeft, const std::string& ARight) const;

private:
  const TypeDico* FDico = nullptr;  // weak
};

// The statistics object of a list: it keeps the cells given and what they compute to.
class TGenStatsObject : public TObjetInterfacable, public IDataAccess, public IDataSourceListe
{
  VN_CLASSE(TGenStatsObject, TObjetInterfacable, IDataAccess, IDataSourceListe)
public:
  TGenStatsObject();
  ~TGenStatsObject() override;

  // IDataSourceListe: the list's side, answered by the subclass.
  bool PrepareColumn(TAbstractInfoColonneBase* AColumn) final { return PreparerColonne(AColumn); }
  std::vector<TAbstractInfoColonneBase*> GetColumns(std::string& ASortColumn1, std::string& ASortColumn2) final
  {
    return GetColonnes(ASortColumn1, ASortColumn2);
  }
  std::string GetCellName(const TPoint& APosition) final { return GetTexteCellule(APosition); }
  TAbstractInfoColonneBase* GetColumn(int32_t AIndex) final { return GetColonne(AIndex); }
  std::vector<std::string> GetLevelNames() final { return GetNomsNiveaux(); }
  void SelectColumn(TAbstractInfoColonneBase* AColumn, TAbstractInfoColonneBase* AHighlighted) final
  {
    MettreEnEvidenceColonnes(AColumn, AHighlighted);
  }
  void MarkCells(const std::vector<TPoint>& APositions) final { MettreEnEvidenceCellules(APositions); }
  // A nil ACells changes only the level.
  void SetCells(int32_t ALevel, const std::vector<TypeInfosCell>* ACells) final;
  // The rows, groups and counters stay until the next computation.
  void ClearCells() final;

  // IDataAccess
  TXiStatsData* GetStatsData() final { return FStatsData; }
  std::vector<TGroupedValues>* GetGroupedValues() final { return &FGroupedValues; }
  std::vector<TypeInfosCell>* GetCells() final { return &FCells; }
  std::map<std::string, TypeEnsemble<int32_t>>* GetGroupCells() final { return &FGroupCells; }

  int32_t Niveau() const { return FLevel; }

protected:
  // In the order of their slots.
  virtual bool PreparerColonne(TAbstractInfoColonneBase* AColonne) = 0;
  virtual std::vector<TAbstractInfoColonneBase*> GetColonnes(std::string& ANomTri1, std::string& ANomTri2) = 0;
  virtual std::vector<std::string> GetNomsNiveaux() = 0;
  virtual TAbstractInfoColonneBase* GetColonne(int32_t APosition) = 0;
  virtual std::string GetTexteCellule(const TPoint& ACellule) = 0;
  virtual void MettreEnEvidenceColonnes(TAbstractInfoColonneBase* AColonneSelection, TAbstractInfoColonneBase* AColonneEvidence) = 0;
  virtual void MettreEnEvidenceCellules(const std::vector<TPoint>& ACellules) = 0;

private:
  void ComputeStats();

  std::vector<TypeInfosCell> FCells;
  std::map<std::string, TypeEnsemble<int32_t>> FGroupCells;
  TXiStatsData* FStatsData = nullptr;  // held by FGardeStatsData
  IPtr<IAvecConteneur> FGardeStatsData;
  std::vector<TGroupedValues> FGroupedValues;
  int32_t FLevel = -1;
};
