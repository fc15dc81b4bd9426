#pragma once
// The list grid's painting primitives that need nothing of the paint run: backgrounds, shapes,
// error cells, title bands and sort arrows, the grouping buttons, the split cells' layout, the
// capture of texts while cells are measured or exported, the hint zones a paint registers, the
// hint texts in HTML, and the paint spy's bracket. They draw on the canvas the grid above gives
// (GetCanvas); the paint run itself, the cells' content, pictures and HTML stay with the grid.
//
//   LGrille->FillStdCell(LRect, LEtat);                  // the background of that state
//   LGrille->AjouterZoneHint("Texte", LRect, false);     // shown as a hint over LRect
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/Grille/GestesGrille.h"

class TPeintureGrille : public TGestesGrille
{
public:
  // A rectangle of the grid that shows a hint, registered while painting.
  struct TypeDrawHint
  {
    bool FPicto = false;  // the rectangle of a picture
    std::string FTexte;
    TRect FRect;

    static TypeDrawHint CreateHint(const std::string& ATexte, const TRect& ARect, bool APicto);
  };
  // Lays the sub-cells of a split record out in ARect.
  void DisposerCellulesScindees(const TRect& ARect, TypeInfosCell& AInfo);
  int32_t LargeurContenuCellule(const TypeInfosCell& AInfo);
  bool CanvasSansHandle();
  bool EstModeCalcSize();
  bool EstModeCalcInfoCell();
  const std::vector<TypeDrawHint>& ZonesHint() const { return FHintsDessin; }
  void AjouterZoneHint(const std::string& ATexte, const TRect& ARect, bool APicto);
  void AjouterZoneHintGlyvo(const TypeInfoChar& AInfo, const TRect& ARect);
  void AjouterZoneHintForme(const TShapeInfos& AForme, const TRect& ARect);
  // Capture: the text at the rectangle's left + AOffset; the rectangle it occupies.
  void CapturerTexte(const TRect& ARect, TRect& AResultat, int32_t AOffset, const std::string& ATexte, TFontStyles AStyle,
                     TColor ACouleurPolice, TColor ACouleurFond);
  void CapturerTexteAuPoint(int32_t AX, int32_t AY, const std::string& ATexte, TFontStyles AStyle, TColor ACouleurPolice,
                            TColor ACouleurFond);
  // Backgrounds, texts, totals and grouping rows.
  void FillStdCell(const TRect& ARect, TListKltDrawState AEtat);
  void DrawDeactivatedCell(const TRect& ARect);
  bool DessinerFondTotal(const TypeInfosCell& AInfo, const TRect& ARect, TListKltDrawState AEtat);
  void DessinerCelluleTitreColonne(TAbstractInfoColonne* AColonne, int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AEtat);
  void DessinerCelluleErreur(const TRect& ARect, const std::string& AMessage);
  void PosterControlesDessin(TypeDrawCtrlKind AGenre, int32_t AListe);
  TRect DrawShapeGlyvoFont(const TRect& ARect, const TypeInfoChar& AGlyphe, const TShapeInfos& AForme, TListKltDrawState AEtat,
                           TAlignment AAlign, TVerticalAlignment AAlignV);
  TRect DrawShapeText(const TRect& ARect, const std::string& ATexte, TListKltDrawState AEtat, TypeCharShape AForme,
                      const TCtrlColors& ACouleurs, TypePerimetre APerimetre, TAlignment AAlign, TVerticalAlignment AAlignV);
  std::string TexteEnHTMLHint(const std::string& ATexte, const TColorsArray& ACouleurs, TFontStyles AStyle);
  std::string HTMLEnHTMLHint(const std::string& AHTML, const TColorsArray& ACouleurs, TFontStyles AStyle, int32_t AParametre);
  void DessinerBandeTitre(int32_t AGauche, int32_t ADroite, int32_t AY);
  // Sort cursors: the triangle of cursor ANumeroTri (1 or 2) at the bottom of a title cell, and
  // a click on the title of the column ANomColonne at (AX, AY).
  void DessinerFlecheTri(const TRect& ARect, int32_t ANumeroTri);
  // The small markers at a cell's bottom: their odd size, and their top in ATop.
  int32_t TailleMarqueur(const TRect& ARect, int32_t& ATop);
  TRect DessinerBoutonsCumul(const TRect& ARect, const TypeInfoCumul& ACumul, TListKltDrawState AEtat);
  void DessinerBoutonCumul(TCanvas& ACanvas, const TRect& ARect, const TypeInfoCumul& ACumul, TListKltDrawState AEtat,
                           TypeBoutonCumul AGenre, bool AChaud);
  // on the screen's SurAccederHint handler and the descriptions of the columns and groups.
  // One switch for every grid, off at start; the commands set it.
  static bool EspionPeintureActif() { return FEspionPeintureActif; }
  static void ActiverEspionPeinture(bool AActif) { FEspionPeintureActif = AActif; }
  // The routines a cell's drawing entered, outermost only: each paint routine of the grid opens
  // a bracket with VN_ESPION_PEINTURE on entry, closed on every way out.
  class TEspionPeinture
  {
  public:
    TEspionPeinture(TPeintureGrille& AGrille, const char* ANom) : FGrille(AGrille) { FGrille.DebutEspionPeinture(ANom); }
    ~TEspionPeinture() { FGrille.FinEspionPeinture(); }
    TEspionPeinture(const TEspionPeinture&) = delete;
    TEspionPeinture& operator=(const TEspionPeinture&) = delete;

  private:
    TPeintureGrille& FGrille;
  };
  // Inline: every paint routine runs them, and the switch is nearly always off.
  void DebutEspionPeinture(const char* ANom)
  {
    // Only the outermost routine names the way the cell was painted.
    if (FEspionPeintureActif && FProfondeurEspion == 0)
      FProcsPeinture.emplace_back(ANom);
    ++FProfondeurEspion;
  }
  void FinEspionPeinture()
  {
    if (FProfondeurEspion > 0)
      --FProfondeurEspion;
  }
  const std::vector<std::string>& ProcsPeinture() const { return FProcsPeinture; }
  // The cell whose drawing entered the most routines since the spy counted afresh, and that count.
  TListCoord PireCellule() const { return FPireCellule; }
  int32_t NombrePireCellule() const { return FNombrePireCellule; }
  // The canvas the painting draws on: the capture canvas while cells are measured, captured or
  // exported, else the off-screen image's (or the outside canvas painted instead).
  virtual TCanvas& GetCanvas() = 0;

protected:
  TPeintureGrille() = default;
  ~TPeintureGrille() = default;

  // The alignments as the drawing helpers number them (0 left or top, 1 right or bottom, 2 centre),
  // and the shapes a glyph is drawn inside without its own outline.
  static int AlignH(TAlignment A) { return A == taLeftJustify ? 0 : A == taRightJustify ? 1 : 2; }
  static int AlignV(TVerticalAlignment A) { return A == taAlignTop ? 0 : A == taAlignBottom ? 1 : 2; }
  static bool FormeLibre(TypeCharShape AForme) { return AForme == csRect || AForme == csRoundRect; }

  // The spy's overlay over the drawn cell (with a device), and the worst cell kept.
  void TerminerEspionCellule(const TMetaInfosCell& AMeta);
  static inline bool FEspionPeintureActif = false;
  std::vector<std::string> FProcsPeinture;
  int32_t FProfondeurEspion = 0;
  TListCoord FPireCellule{-1, -1};
  int32_t FNombrePireCellule = 0;
  std::vector<TypeDrawHint> FHintsDessin;
};
