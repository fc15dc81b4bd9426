#pragma once
// The one column of the tree view: it tells the grid which rows are group rows and what their
// buttons allow, and names the selected node's path in the title row.

#include <cstdint>
#include <functional>
#include <string>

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

class TInfoColonneTreeList : public TAbstractInfoColonne
{
  VN_CLASSE(TInfoColonneTreeList, TAbstractInfoColonne)
public:
  TInfoColonneTreeList() = default;

  // Named "0", no width of its own and no hint: the tree view sizes it.
  void CreateColTreeList(TVnTreeviewListe* ATreeview);
  TVnTreeviewListe* Treeview() const { return FTreeview; }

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

private:
  TVnTreeviewListe* FTreeview = nullptr;  // weak: the tree view owns the grid that owns the column
};
