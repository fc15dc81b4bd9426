#pragma once
// The list grid's rows as data: the bound display table's interface, the articles and grouping
// records of the rows, the creation row and what the panel grants (creation, modification,
// deletion, moves, selection), and the selections — selected data rows, selected cells and
// columns, and their memory by article numbers across a change of the displayed rows. It reads
// the counts and geometry below it and asks the window above it only to be painted again.
//
//   uint32_t LArticle;
//   if (LGrille->ArticleDeLigne(LRow, LArticle, false)) ...   // the article shown on the row
//   LGrille->SelectionnerLigne(3);                            // silent: no repaint, no event
//
// Main thread only.

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/I_InterfaceurListe.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleSelection.h"
#include "CommunProduits/Affichage/Liste/Grille/PositionsGrille.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/Generics.HashMap.h"

class TDonneesGrille : public TPositionsGrille
{
public:
  // The cells of cell selection in the order they were taken; the first is the Shift anchor.
  using TGridCellsSelection = std::vector<TListCoord>;
  // Orders cells by row, then by column.
  struct TSelectCellByRowComparer
  {
    static int32_t Compare(const TListCoord& ALeft, const TListCoord& ARight);
    bool operator()(const TListCoord& ALeft, const TListCoord& ARight) const { return Compare(ALeft, ARight) < 0; }
  };
  bool GetEditable() const { return FEditable; }
  bool GetSelectionParClicDroit() const { return FSelectionParClicDroit; }
  // A press matching a column's edition action opens the entry (on by default).
  bool GetEditionAuClic() const { return FEditionAuClic; }
  void SetEditionAuClic(bool AValeur) { FEditionAuClic = AValeur; }
  void SetEditable(bool A) { FEditable = A; }
  const std::string& GetLibelleCreationCourt() const { return FLibelleCreationCourt; }
  const std::string& GetLibelleCreationLong() const { return FLibelleCreationLong; }
  void SetLibelleCreationCourt(const std::string& A) { FLibelleCreationCourt = A; }
  void SetLibelleCreationLong(const std::string& A) { FLibelleCreationLong = A; }
  const IPtr<IInterfaceurListe>& GetInterfaceurListe() const { return FInterfaceurListe; }
  // The article shown on the row; with AExiger only when the display order follows the list's.
  bool ArticleDeLigne(int32_t ARow, uint32_t& AArticle, bool AExiger);
  bool ArticleAvecFils(uint32_t AArticle);
  bool InfosCumulLigne(int32_t ARow, TypeInfoCumul& ACumul);
  bool InfosCumulCellule(int32_t ACol, int32_t ARow, TypeInfoCumul& ACumul, TypeInfosCell& AInfo, uint32_t AArticle = 0);
  bool CompleterCumulCellule(int32_t ACol, TypeInfoCumul& ACumul, TypeInfosCell& AInfo);
  bool CompleterCumulCellule(TAbstractInfoColonne* AColonne, int32_t ACol, TypeInfoCumul& ACumul, TypeInfosCell& AInfo);
  bool EstLigneCreation(const TListCoord& ACellule) const;
  bool RequeteCreation(const TListCoord& ACellule);
  bool RequeteModification(const TListCoord& ACellule);
  bool RequeteSuppression(const TListCoord& ACellule);
  bool RequeteDeplacement(const TListCoord& ACellule);
  bool EstSelectionnable(const TListCoord& ACellule, bool AColonnesFixesControlees);
  bool EstSelectionnableRequete(const TListCoord& ACellule, bool AColonnesFixesControlees);
  uint8_t GetEtatCreation() const { return FEtatCreation; }
  const TypeEnsemble<uint32_t>& Selection() const { return FSelection; }
  // The n-th selected row (from 1, ascending), 0 when there is none.
  uint32_t LigneSelectionnee(int32_t ARang) const;
  int32_t NombreLignesSelectionnees() const { return FSelection.Count(); }
  bool EstLigneSelectionnee(uint32_t ALigne) const { return FSelection.Count() > 0 && FSelection.Contient(ALigne); }
  // Adds a selectable row and makes it current, without repaint nor event; true when added.
  bool SelectionnerLigne(uint32_t ALigne);
  bool DeselectionnerLigne(uint32_t ALigne);
  // Silent: neither repaint nor event.
  void ViderSelection();
  uint32_t AncreSelection() const { return FSelectionGrille.Ancre(); }
  // The selection kept by article numbers across a change of the displayed rows.
  void MemoriserSelection();
  void RestaurerSelection(std::span<const uint32_t> AArticles);
  const TGridCellsSelection& CellsSelection() const { return FSelectionGrille.Cellules(); }
  // Silent: the cell selection only, rows and columns untouched.
  void ViderSelectionCellules() { FSelectionGrille.Cellules().clear(); }
  void ViderSelectionColonnes();
  // Without any refresh of the panel: the callers refresh.
  void SelectionnerColonne(int32_t ACol, bool ASelectionner);
  void SelectionnerColonneSeule(int32_t ACol);
  void SelectionnerPlageColonnes(int32_t A, int32_t B);
  // PreparerStatistiquesColonne and TransmettreSelectionStatistiques come with TStatistiquesGrille.
  // The grid rows from APremiere to ADerniere holding a selected row or a selected cell, ascending.
  std::vector<int32_t> LignesAvecSelection(int32_t APremiere = 0, int32_t ADerniere = std::numeric_limits<int32_t>::max()) const;
  // The row-to-article memory that MemoriserSelection fills and RestaurerSelection reads.
  THashMap<int32_t, uint32_t>& ArticlesSelection() { return FSelectionGrille.Articles(); }
  void RetirerCellulesLigne(int32_t ARow);
  // With a creation row or modification allowed.
  virtual bool EstEditable();
  // The panel's answer, false without a handler.
  virtual bool SurCreation();
protected:
  TDonneesGrille() = default;
  ~TDonneesGrille() = default;

  // The grid is painted again (the panel's refresh when there is none to tell).
  virtual void InvaliderGrille() = 0;

  // Clears the links the bound data interface holds to the grid, then releases it.
  void DelierInterfaceur();
  bool SelectionnableSelon(const TListCoord& ACellule, bool AColonnesFixesControlees, bool ARequete);
  bool FSelectionParClicDroit = true;
  bool FEditionAuClic = true;
  bool FEditable = true;
  TypeEnsemble<uint32_t> FSelection;  // selected data rows, sorted
  std::string FLibelleCreationLong;
  std::string FLibelleCreationCourt;
  IPtr<IInterfaceurListe> FInterfaceurListe;
  uint8_t FEtatCreation = 0;
  // The grid row of an article in the display order, -1 when not shown.
  int32_t LigneDeArticle(uint32_t AArticle);
  bool LigneSelectionnable(uint32_t ALigne);
  void NotifierSelectionPanneau();
  // The anchor, the selected cells and the memory by articles (the selected rows are FSelection).
  TGrilleSelection FSelectionGrille;
};
