#pragma once
// The two captions of the list panel and its sort cursors. A caption (TInfosLibelle) stands over
// a label of the horizontal bar: the extraction caption counts the rows shown, the selection
// caption the selected rows, or the extent of the selected cells; a screen may write its own
// text (Automatique false) and colours. A sort cursor (TCurseurTri) names the column the rows are
// sorted on and the direction; a list has up to two, and they never share a column.
//
//   LListe->LibelleExtraction()->SetCustomColor(clNone);   // clNone: back to the bar's colour
//   LListe->CurseurTri(1)->SetNumeroColonne(3);            // a hidden column gives way to a shown one
//
// Main thread only.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "Plateforme/Dessin/Couleurs.h"

class TVnCustomSkinListe;

// A number as the captions write it: with the locale's thousands separator.
std::string TexteNombreLibelle(int64_t ANombre);
// The selection caption of a cell selection: "RxC" when it spans at least two rows and two
// columns, else the number of cells.
std::string TexteSelectionCellules(int32_t ALignes, int32_t AColonnes, int64_t ACellules);

class TInfosLibelle : public TObject
{
  VN_CLASSE(TInfosLibelle, TObject)
public:
  TInfosLibelle(TVnCustomSkinListe* AListe, TVnLabel* ALabel);

  TVnLabel* Label() const { return FLabel; }
  TAlignment GetAlignment() const;
  void SetAlignment(TAlignment A);
  const std::string& GetCaption() const;
  // The bar lays itself out again: the labels follow their text.
  void SetCaption(const std::string& A);
  bool GetVisible() const;
  // The bar shows itself when it has something to show.
  void SetVisible(bool A);
  bool GetAutomatique() const { return FAutomatique; }
  // True: the list writes the text itself.
  void SetAutomatique(bool A) { FAutomatique = A; }
  // Nothing but this property reads it: a caption is always as wide as its text plus 10.
  bool GetAutosize() const { return FAutosize; }
  void SetAutosize(bool A);
  const std::string& GetHint() const;
  void SetHint(const std::string& A);
  // clNone: no forced colour.
  TColor GetCustomColor() const { return FCustomColor; }
  void SetCustomColor(TColor A);
  TColor GetFontColor() const { return FCustomFontColor; }
  void SetFontColor(TColor A);

  // The extraction caption: ANombre rows shown, on the bar's colour unless forced.
  void AfficherExtraction(int64_t ANombre);
  // The selection caption. AModeCellules: the grid selects cells; ALignes and AColonnes are the
  // distinct rows and columns of the selected cells and ANombre their count; otherwise ANombre
  // is the number of selected rows. ACouleurSelection is the grid's selection colour.
  void AfficherSelection(bool AModeCellules, int64_t ANombre, int32_t ALignes, int32_t AColonnes, TColor ACouleurSelection);

private:
  void Colorer(TColor AFond, TColor ATexte);
  void RelayerBarre();
  void RafraichirListe();

  TVnCustomSkinListe* FSkinListe;  // weak: the owner
  TVnLabel* FLabel;  // weak: the horizontal bar owns it
  bool FAutomatique = true;
  bool FAutosize = true;
  TColor FCustomColor = clNone;
  TColor FCustomFontColor = clNone;
};

class TCurseurTri : public TObject
{
  VN_CLASSE(TCurseurTri, TObject)
public:
  TCurseurTri() = default;
  // The list and which cursor this is (1 or 2).
  void Init(int32_t AIdxTri, TVnCustomSkinListe* AListe);

  int32_t NumeroTri() const { return FNumeroTri; }
  TVnCustomSkinListe* SkinListe() const { return FVnSkinListe; }
  // The column's creation number; 0 or less: none.
  int32_t GetNumeroColonne() const { return FNumeroColonne; }
  // The column, or the nearest acceptable one in display order (left first, then right).
  void SetNumeroColonne(int32_t ANumero);
  // The column's name, empty without one.
  std::string GetNomColonne() const;
  void SetNomColonne(const std::string& ANom);
  // 1 ascending, -1 descending.
  int8_t GetSensTri() const { return FSensTri; }
  bool GetInversionPopup() const { return FInversionPopup; }
  void SetInversionPopup(bool A) { FInversionPopup = A; }
  // The column and the direction a sort on this cursor applies.
  void DefinirColonneEtSens(int32_t ANumero, int8_t ASens);
  // A column the cursor may take: not the other cursor's, and shown or one of the panel's fixed
  // right columns.
  bool ColonneAcceptable(int32_t ANumero) const;

private:
  int32_t ColonneAutreCurseur() const;
  bool TriAutorise(int32_t ANumero) const;

  TVnCustomSkinListe* FVnSkinListe = nullptr;  // weak: the owner
  int32_t FNumeroTri = 1;
  int32_t FNumeroColonne = 0;
  bool FInversionPopup = false;
  int8_t FSensTri = 1;
};
