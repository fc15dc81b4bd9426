/*
 * AjouterColonne stores each column and its cells at the same index of two parallel vectors, and
 * the overrides answer from them. The base class does the grouping and computing on the cells a
 * test passes to SetCells, which are separate from those of the columns. The free functions at the
 * end build cells in column 0, and AjouterColonne then moves them to the column they are added to.
 */
#pragma once
// A statistics source over fixed columns, for the pages of the statistics window: each column
// hands its cells when prepared, and what the pages ask of the list is recorded.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"
#include "CommunProduits/Affichage/Liste/TypeInfoColonne.h"

class TSourceStatistiquesEssai : public TGenStatsObject
{
  VN_CLASSE(TSourceStatistiquesEssai, TGenStatsObject)
public:
  TAbstractInfoColonneBase* AjouterColonne(const std::string& ATitre, std::vector<TypeInfosCell> ACellules, TypeDrawCell AType = dwNombre)
  {
    // The cells' column is the position GetColonne answers for.
    const auto LPosition = static_cast<int32_t>(FColonnes.size());
    // Held by pointer so that a column keeps its address when the vector grows; the pointers
    // already returned stay valid as long as the source.
    auto& C = FColonnes.emplace_back(std::make_unique<TAbstractInfoColonneBase>());
    C->Nom = "C" + std::to_string(LPosition + 1);
    C->TitreLong = ATitre;
    for (TypeInfosCell& LCellule : ACellules)
      LCellule.FCellPos.X = LPosition;
    FCellules.emplace_back(std::move(ACellules), AType);
    return C.get();
  }

  std::string Tri1;
  // One entry for each call, in the order received, like Marquages.
  std::vector<std::pair<TAbstractInfoColonneBase*, TAbstractInfoColonneBase*>> Selections;
  std::vector<std::vector<TPoint>> Marquages;
  int Preparations = 0;

protected:
  bool PreparerColonne(TAbstractInfoColonneBase* AColonne) override
  {
    for (size_t i = 0; i < FColonnes.size(); ++i)
      if (FColonnes[i].get() == AColonne) {
        ++Preparations;
        // A copy, so the stored cells stay intact and the same column can be prepared again.
        AColonne->FStatInfosCell = std::make_unique<std::vector<TypeInfosCell>>(FCellules[i].first);
        AColonne->FStatTypeCell = FCellules[i].second;
        return true;
      }
    return false;
  }
  std::vector<TAbstractInfoColonneBase*> GetColonnes(std::string& ANomTri1, std::string& ANomTri2) override
  {
    ANomTri1 = Tri1;
    ANomTri2.clear();
    std::vector<TAbstractInfoColonneBase*> L;
    for (auto& C : FColonnes)
      L.push_back(C.get());
    return L;
  }
  std::vector<std::string> GetNomsNiveaux() override
  {
    return {"Niveau un", "Niveau deux", "Niveau trois", "N4", "N5", "N6", "N7", "N8", "N9"};
  }
  TAbstractInfoColonneBase* GetColonne(int32_t APosition) override
  {
    // The sign is tested first, because a negative position converted to size_t would become a
    // huge index.
    return APosition >= 0 && static_cast<size_t>(APosition) < FColonnes.size() ? FColonnes[static_cast<size_t>(APosition)].get() : nullptr;
  }
  std::string GetTexteCellule(const TPoint& ACellule) override
  {
    // One letter, then the row counted from 1: X = 2, Y = 0 gives C1. This holds for columns 0 to
    // 25.
    return std::string(1, static_cast<char>('A' + ACellule.X)) + std::to_string(ACellule.Y + 1);
  }
  void MettreEnEvidenceColonnes(TAbstractInfoColonneBase* AColonne, TAbstractInfoColonneBase* AEvidence) override
  {
    Selections.emplace_back(AColonne, AEvidence);
  }
  void MettreEnEvidenceCellules(const std::vector<TPoint>& ACellules) override { Marquages.push_back(ACellules); }

private:
  std::vector<std::unique_ptr<TAbstractInfoColonneBase>> FColonnes;
  std::vector<std::pair<std::vector<TypeInfosCell>, TypeDrawCell>> FCellules;
};

inline TypeInfosCell CelluleNombre(double AValeur, int32_t ALigne = 0, int32_t ANiveau = 0)
{
  TypeInfosCell L;
  L.CreateNombre(AValeur, 0, azDefaut, false);
  L.FCellPos = TPoint{0, ALigne};
  L.Level = ANiveau;
  return L;
}

inline TypeInfosCell CelluleTexte(const std::string& ATexte, int32_t ALigne = 0)
{
  TypeInfosCell L;
  L.CreateStd(ATexte, taLeftJustify, "");
  L.FCellPos = TPoint{0, ALigne};
  return L;
}

inline TypeInfosCell CelluleDate(double AJour, int32_t ALigne = 0)
{
  TypeInfosCell L;
  L.CreateDate(AJour, TypeDateTimeFormat{dfAnnee4Digits}, 0);
  L.FCellPos = TPoint{0, ALigne};
  return L;
}

inline std::vector<TypeInfosCell> CellulesNombres(const std::vector<double>& AValeurs)
{
  std::vector<TypeInfosCell> L;
  // The index becomes the row: {12, 15, 8} gives rows 0, 1 and 2.
  for (size_t i = 0; i < AValeurs.size(); ++i)
    L.push_back(CelluleNombre(AValeurs[i], static_cast<int32_t>(i)));
  return L;
}

inline std::vector<TypeInfosCell> CellulesTextes(const std::vector<std::string>& ATextes)
{
  std::vector<TypeInfosCell> L;
  for (size_t i = 0; i < ATextes.size(); ++i)
    L.push_back(CelluleTexte(ATextes[i], static_cast<int32_t>(i)));
  return L;
}
