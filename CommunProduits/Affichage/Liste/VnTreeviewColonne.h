#pragma once
// The one column of the tree view: it tells the grid which rows are group rows and what their
// buttons allow, draws each node's row (check box, pictures, caption, counts), names the
// selected node's path in the title row, and draws the dotted level lines over the finished
// grid.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TableAffTreeList.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

class TVnTreeviewListe;
class TTableAffTreeList;

// Measures a text in the title cell's font, in pixels.
using TMesureTexte = std::function<int32_t(const std::string&)>;

// The path of ANumero from its top-level node down, the texts joined by backslashes, behind a
// space and a backslash (" \A\B\C"). Each text is the plain text of the node's HTML document or
// its caption, up to its first line break. When the path is wider than ALargeurMax, every
// ancestor's text longer than 12 characters reads as its first 9 and "..."; the node's own text
// is never cut. Empty for an absent node.
std::string CheminTitreNoeud(TTableAffTreeList& ATable, uint32_t ANumero, int32_t ALargeurMax, const TMesureTexte& AMesure);

// The longest caption a node's entry takes.
inline constexpr int LongueurMaxLibelleNoeud = 255;

// The screen's own count cell for a node shown with its child count; an unfilled record shows
// none.
using TTVNodeCountEvent = TDelegue<TypeInfosCell(TObject* Sender, uint32_t ANumero, const TypeTreeNode& ANode)>;

class TInfoColonneTreeList : public TAbstractInfoColonne
{
  VN_CLASSE(TInfoColonneTreeList, TAbstractInfoColonne)
public:
  TInfoColonneTreeList() = default;
  ~TInfoColonneTreeList() override;

  // Named "0", no width of its own and no hint: the tree view sizes it. The first column made
  // for a tree view also takes the grid's painting over the cells (the level lines).
  void CreateColTreeList(TVnTreeviewListe* ATreeview);
  TVnTreeviewListe* Treeview() const { return FTreeview; }

  // The width of the list less what is not the column's: the tree view's layout calls it after
  // each resize (the grid shrinks to its columns, so it never grows by itself).
  void AjusterLargeur();

  // The options of a node's row: expandable unless the buttons are locked, dragged and edited
  // as the list allows, selectable when OnNodeChanging accepts the node.
  bool CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell) override;
  // The title row names the first selected node's path, shortened to the cell's width.
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  // The counts drawn after a node's caption: "(checked/total)" of the boxes of its branch under
  // ShowCheckCount, else "(children)" under ShowChildCount; a screen's custom count replaces the
  // walked one, and the branch is not walked when both are custom. Empty without children.
  std::string TexteComptes(uint32_t ANumero, const TypeTreeNode& ANoeud);
  // The caption of an enabled, unlocked node is entered over its cell and stored; the grid never
  // goes on to another cell.
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override;

  // A node's row from the text's place of its band on (ALineRect): the check square, the left
  // pictures, the caption, the right pictures and the counts.
  void DessinerCumulPersonnalise(uint32_t ANumero, const TRect& ACellRect, const TRect& ALineRect, TListKltDrawState AState,
                                 const TypeInfoCumul& AInfosCumul) override;
  // The dotted level lines over the painted rows, then the expand buttons again over them;
  // nothing without ShowLines. One grey pixel every other pixel, on the pixel grid.
  void DoPaint(TCanvas& ACanvas, const TListKltDrawInfo& AAxes);
  // The x of the centre of the expand button of a row of level ALevel, from the band's left.
  int32_t XNiveau(int32_t ALevel);

  // The count cell after a node's caption, unfilled when none.
  TypeInfosCell CelluleComptes(uint32_t ANumero, const TypeTreeNode& ANoeud);

private:
  // Draws the pictures of AIndex at AX, which moves past them; the width of the largest image
  // count unless the tree view spaces them by their own widths.
  void DessinerImages(TCanvas& ACanvas, const TypeListe<int32_t>& AIndex, const TRect& ARect, TListKltDrawState AState, int32_t& AX);

  TVnTreeviewListe* FTreeview = nullptr;  // weak: the tree view owns the grid that owns the column
  TVarneListe* FGrilleBranchee = nullptr;  // weak: the grid whose hooks name this column
};
