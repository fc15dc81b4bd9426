#pragma once
// The column descriptor of a selection list: one content column shown in one grid column. The
// grid calls it for data, title, bottom-row, creation-line and grouping cells; it turns each call
// into questions to the list's content and into the grid's cell painters. With the check option
// the grid's column 0 shows the line checks and content column c sits in grid column c + 1.
//
//   auto* LColonne = Creer<TInfoColonneListeSelec>(LListe, "TListeSelec_0", 0, 120, "", false);
//   LListe->ListeChoix()->AjouterColonne(LColonne);
//
// Grid rows become content lines by taking the fixed rows off: title rows are negative.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"

class TListeSelec;

// The name the check column carries.
inline constexpr const char* cNomColonneCoche = "Check";

class TInfoColonneListeSelec : public TAbstractInfoColonne
{
  VN_CLASSE(TInfoColonneListeSelec, TAbstractInfoColonne)
public:
  TInfoColonneListeSelec(TListeSelec* AListeSelec, const std::string& ANom, uint32_t AColContenu, int32_t ALargeur,
                         const std::string& ADefaultHintCelluleTitre, bool AEditable);

  TListeSelec* GetListeSelec() const { return FListeSelec; }
  uint32_t GetColContenu() const { return FColContenu; }
  // The width of the last picture drawn in a data cell plus 8 pixels at 96 DPI; 0 before.
  int32_t GetMargeLargeurMaxCol() const { return FMargeLargeurMaxCol; }
  bool EstColonneCoche() const { return Nom == cNomColonneCoche; }

  bool GetFixedBottomTitleInfosCell(int32_t AIndex, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override;
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void DessinerCumulPersonnalise(uint32_t ANumero, const TRect& ACellRect, const TRect& ALineRect, TListKltDrawState AState,
                                 const TypeInfoCumul& AInfosCumul) override;
  bool CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell) override;
  void DessinerCelluleOverlay(int32_t ACol, int32_t ARow, const TRect& ARect, TCanvas* ACanvasOverlay, bool ASurLigneCreation,
                              bool& ARefresh) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void DessinerCelluleCreation(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override;
  void DessinerFixedBottomRow(int32_t ACol, int32_t ARow, const TRect& ACellRect, TListKltDrawState AState) override;
  void DoubleClickFixedBottomRow(int32_t ACol, int32_t ARow) override;
  std::string HintFixedBottomRow(int32_t ARow) override;

  // ---- Geometry the drawing relies on, kept apart so that it can be checked on its own
  // Places a button of width ALargeur in ARect by APosition: true and ARectBouton set when it fits,
  // ARect then keeping the room left for the text; false, ARect untouched, when the cell is too
  // narrow for it.
  static bool PlacerBouton(TRect& ARect, int32_t ALargeur, int32_t AHauteur, TPicTextPosition APosition, int32_t AMarge,
                           TRect& ARectBouton);
  // The text's rectangle beside a glyph drawn in ARect: right of a left glyph, left of a right
  // one; false beside a centred glyph, which leaves no room for it.
  static bool RectTexteAupresGlyphe(const TRect& ARectGlyphe, TAlignment AAlignGlyphe, TRect& ARectTexte);
  // Whether a cell's text is asked for: not for a text kept for the export, except to measure the
  // column's own widths.
  static bool TexteDemande(bool AExportSeulement, bool AModeMesure, bool AColonnePropre);
  // A title picture is dropped when its content allows it and the title fits without it.
  static bool GarderImageTitre(bool AImageFacultative, int32_t ALargeurTitre, int32_t ALargeurCellule);

private:
  TVarneListe* Grille() const { return GetKltStringList(); }
  bool AvecColonneCoche() const;
  int32_t NombreLignesFixes() const;
  int32_t LigneContenu(int32_t ARow) const;
  bool EstLigneCreation(int32_t ARow) const;
  bool ModeMesure();
  int32_t Echelle(int32_t ALongueur) const;
  // The grid column of a content column.
  int32_t ColonneGrille(int32_t AColContenu) const;
  int32_t PremiereColonneAffichee() const;

  // The rectangle of a merged title that covers ARect horizontally, else ARect.
  TRect RectTitreFusionne(const TypeOptionsAffichageTitre& AOptions, bool ACreation, const TRect& ARect);
  void DessinerCoche(int32_t ALigne, int32_t ARow, TRect ARect, bool ATitre);
  // The buttons of a cell drawn and ARect narrowed past them.
  void DessinerBoutons(const std::vector<TypeBoutonCellule>& ABoutons, int32_t ACol, int32_t ARow, TRect& ARect, bool ATitre);
  // The parts of a cell that DessinerCellule and the grouping and bottom cells share.
  struct TElementsCellule
  {
    std::string Texte;
    TVnPngImage* Image = nullptr;
    TypeOptionsAffichageImageCellule OptionsImage;
    THtmlDocument* Document = nullptr;
    TypeInfoChar Glyphe = TypeInfoChar::Empty();
    TypeOptionsAffichageCellule OptionsGlyphe;
    bool AvecTexte = false;
  };
  // AColonne: the content column whose cell is shown (-1 the column's own), the leader of a merge.
  void LireElements(int32_t ALigne, bool AAvecTexte, TElementsCellule& AElements, TypeOptionsAffichageCellule& AOptions,
                    int32_t AColonne = -1);
  void PreparerRectTexte(const TElementsCellule& AElements, const TypeOptionsAffichageCellule& AOptions, TRect& ARect);
  void DessinerContenu(int32_t ACol, int32_t ARow, const TElementsCellule& AElements, const TRect& ARect,
                       const TypeOptionsAffichageCellule& AOptions);
  void CreerZoneClick(int32_t ACol, int32_t ARow, const std::string& AHint, const TRect& ARect);

  TListeSelec* FListeSelec;  // weak: the owning list
  uint32_t FColContenu;
  int32_t FMargeLargeurMaxCol = 0;
};
