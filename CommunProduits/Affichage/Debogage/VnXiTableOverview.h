#pragma once
// The data side of the developer viewer of tables: a display table that copies the articles of
// any table into rows of typed cells (the article number first, then one cell per field), sorts
// them by one column, groups them by the values of one or more fields (nested group rows) and
// marks the rows a filter hides; and the column that turns a row's cell into a list cell.
//
//   TAffichageTableXi LVue;                      // bound to its row fields by the subclass
//   LVue.Charger(LTableSource);                  // one row per article, "Numero" first
//   LVue.BasculerGroupBy(LChampVille, 2);        // groups by the field of cell 2
//   LVue.SetColonneTri(1);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Fondation/ChampsRTTI.h"
#include "CommunProduits/Fondation/Generics.Liste.h"
#include "Plateforme/Dessin/Couleurs.h"

VN_RESOURCESTRING(VnXiTableOverview_RS_Serialisation, "Sérialisation table...");
VN_RESOURCESTRING(VnXiTableOverview_RS_Decoupage, "Découpage des données...");
VN_RESOURCESTRING(VnXiTableOverview_RS_ErreurChamp, "#ErrField");
VN_RESOURCESTRING(VnXiTableOverview_RS_ReferenceInvalide, "Référence invalide");

// Descriptors that records name for their colour, date and time fields (TColor is an Integer
// and TDate, TTime are TDateTime in C++), so that the viewer shows them as such.
VN_TYPE_DISTINCT(TTypeInfoColor, int32_t, "TColor");
VN_TYPE_DISTINCT(TTypeInfoDate, double, "TDate");
VN_TYPE_DISTINCT(TTypeInfoTime, double, "TTime");

VN_ENUMERATION(TypeAffichable, sDate, sTime, sDuree, sColor, sFloat, sInt, sInt64, sUInt, sUInt64, sPointer, sString, sDynArray, sOther);

// One cell of a row.
struct TChampInfo
{
  std::string Champ;
  // When not empty: shown in italics, and rows compare on it as text.
  std::string Vue;
  bool RefInvalide = false;
  TypeAffichable TypeAff = sOther;
  double Value = 0;
  int32_t IntValue = 0;
  uint32_t UIntValue = 0;
  int64_t Int64Value = 0;
  uint64_t UInt64Value = 0;

  // The own lists track whether they are in order; cells order by their text.
  friend bool operator<(const TChampInfo& A, const TChampInfo& B) { return A.Champ < B.Champ; }
};
VN_RECORD(TChampInfo, VN_CHAMP(Champ), VN_CHAMP(Vue), VN_CHAMP(RefInvalide), VN_CHAMP(TypeAff), VN_CHAMP(Value), VN_CHAMP(IntValue),
          VN_CHAMP(UIntValue), VN_CHAMP(Int64Value), VN_CHAMP(UInt64Value));

// One row: a data row (one source article) or a group row (the rows sharing a value).
struct TypeLigneTable
{
  int32_t FChampTri = 0;
  bool FVisible = false;
  const TInfoChamp* FGroupByChamp = nullptr;  // weak: the source table's field description
  uint32_t FNumeroPere = 0;
  bool FEstDeploye = false;
  bool FFiltre = false;
  TChampInfo FTitle;
  int32_t FCntFils = 0;
  bool FEstUnPere = false;
  uint32_t FNumeroDistant = 0;
  bool FReference = false;
  TypeListe<TChampInfo> Champs;  // in column order; cell 0 is the article number

  std::string GetStrChamp(int32_t AIndex) const;
  bool GetRefInvalide(int32_t AIndex) const;
};
VN_RECORD(TypeLigneTable, VN_CHAMP(FChampTri), VN_CHAMP(FVisible), VN_CHAMP_SANS_TYPE(FGroupByChamp), VN_CHAMP(FNumeroPere),
          VN_CHAMP(FEstDeploye), VN_CHAMP(FFiltre), VN_CHAMP(FTitle), VN_CHAMP(FCntFils), VN_CHAMP(FEstUnPere), VN_CHAMP(FNumeroDistant),
          VN_CHAMP(FReference), VN_CHAMP_SANS_TYPE(Champs));

// The kind of a field's values; no field is the article number (Cardinal).
TypeAffichable TypeAffichableDe(const TInfoChamp* AChamp);

class TTableXiData : public TXiTableAffListe<TypeLigneTable>
{
  VN_CLASSE(TTableXiData, TXiTableAffListe<TypeLigneTable>)
public:
  // Text, position, total; position -1 at the end.
  using TOnProgressProc = std::function<void(const std::string& ATexte, int32_t APosition, int32_t ATotal)>;

  TCustomXi* Source() const { return FSource; }
  void SetOnProgress(TOnProgressProc AProc) { FOnProgress = std::move(AProc); }

  // Appends one row per article of ATable. A failure while reading ends the loading with the
  // rows read so far: the viewer shows what it could read.
  virtual void Charger(TCustomXi* ATable);

  // False for the kinds without a cell form (dynamic arrays, others).
  static bool RemplirCellule(const TChampInfo& AChamp, TypeInfosCell& ACell);
  // A data row only.
  bool GetLigne(uint32_t ANumero, TypeLigneTable& ALigne);
  bool EstLigneAffichee(uint32_t ANumero) override;

private:
  void Progresser(const std::string& ATexte, int32_t APosition, int32_t ATotal);

  TCustomXi* FSource = nullptr;  // weak: the table the viewer was opened on
  TOnProgressProc FOnProgress;
};

class TAffichageTableXi : public TTableXiData
{
  VN_CLASSE(TAffichageTableXi, TTableXiData)
public:
  void Charger(TCustomXi* ATable) override;

  int32_t ComparerLignesT(const TypeLigneTable& A, const TypeLigneTable& B) override;
  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override;
  // The cells of two rows by their kind: -1, 0 or 1.
  static int32_t ComparerCellules(const TChampInfo& A, const TChampInfo& B);

  int32_t ColonneTri() const { return FColonneTri; }
  void SetColonneTri(int32_t AIndex);
  const std::vector<const TInfoChamp*>& GroupBy() const { return FGroupBy; }
  // Groups by AChamp (whose cell is at AIndex) below every existing group, or ungroups by it.
  void BasculerGroupBy(const TInfoChamp* AChamp, int32_t AIndex);
  bool EstGroupePar(const TInfoChamp* AChamp) const;
  int32_t NombreNiveaux() const { return static_cast<int32_t>(FGroupBy.size()) + 1; }
  void MarquerFiltre(uint32_t ANumero, bool AValeur);
  void EffacerFiltres();

private:
  void GrouperFils(uint32_t APere, const TInfoChamp* AChamp, int32_t AIndex);
  void Degrouper(const std::vector<uint32_t>& AGroupes, const TInfoChamp* AChamp);
  std::vector<uint32_t> NumerosGroupes();

  int32_t FColonneTri = 0;
  std::vector<const TInfoChamp*> FGroupBy;  // weak: the source table's field descriptions
};

// A column of the viewer: one cell of the rows, typed by its field.
class TInfoColXi : public TVnInfoColonneClientGraphique
{
  VN_CLASSE(TInfoColXi, TVnInfoColonneClientGraphique)
public:
  static constexpr TColor CouleurFondParent = 0xDDDDDD;
  static constexpr TColor CouleurFondTable = 0xCCCCFF;

  // AIndex >= 0 places the column at AIndex + 1 of the grid.
  void CreateCol(TVnSkinListe* AListe, TAffichageTableXi* AAffichageXi, int32_t AIndex, const std::string& ALong, const TInfoChamp* AChamp,
                 TCustomXi* ATable, const TInfoChamp* AParent);

  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override;
  bool CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell) override;

  const TInfoChamp* Champ() const { return FChamp; }
  TypeAffichable TypeAff() const { return FTypeAff; }
  int32_t IndexChamp() const { return FIndexChamp; }

protected:
  const TInfoChamp* FChamp = nullptr;  // weak
  TCustomXi* FTable = nullptr;  // weak
  const TInfoChamp* FParent = nullptr;  // weak
  TypeAffichable FTypeAff = sUInt;
  int32_t FIndexChamp = 0;
  TAffichageTableXi* FAffichageXi = nullptr;  // weak: the viewer owns the table

private:
  void RemplirChaineTypeCol();
};
