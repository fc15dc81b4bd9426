#pragma once
// The list's side of the statistics: the statistics pages read the grid's shown columns, sort
// columns, level names and cell names through this source, and point back at columns and cells
// through it. The list panel creates one when it enters its spreadsheet mode and holds it only as
// IDataSourceListe.

#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"

class TVarneListe;

class TGenStatsObjectListe : public TGenStatsObject
{
  VN_CLASSE(TGenStatsObjectListe, TGenStatsObject)
public:
  explicit TGenStatsObjectListe(TVarneListe* AListe) : FListe(AListe) {}

protected:
  // False for a column the grid does not show; a column captured already is not read again.
  bool PreparerColonne(TAbstractInfoColonneBase* AColonne) override;
  // The shown columns in display order; the names of the two sort cursors' columns.
  std::vector<TAbstractInfoColonneBase*> GetColonnes(std::string& ANomTri1, std::string& ANomTri2) override;
  // "Niveau 1" .. "Niveau 9", each replaced by the caption of its level button when it has one.
  std::vector<std::string> GetNomsNiveaux() override;
  // The shown column at APosition (from 0); EInvalidListOperation beyond them.
  TAbstractInfoColonneBase* GetColonne(int32_t APosition) override;
  // Spreadsheet letters and data-row number, as the sheet's headers write them.
  std::string GetTexteCellule(const TPoint& ACellule) override;
  // Highlights AColonneEvidence alone, and selects the whole of AColonneSelection alone unless
  // it is selected already.
  void MettreEnEvidenceColonnes(TAbstractInfoColonneBase* AColonneSelection, TAbstractInfoColonneBase* AColonneEvidence) override;
  // Frames the cells on the grid's picture, the first one scrolled into view.
  void MettreEnEvidenceCellules(const std::vector<TPoint>& ACellules) override;

private:
  TVarneListe* FListe;  // weak: the panel releases the source before its grid goes
};
