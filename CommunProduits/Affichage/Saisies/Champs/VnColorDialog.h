#pragma once
// The toolkit's colour dialog: a component with the platform dialog's properties whose Execute
// shows a skinned picker. The picker offers a honeycomb of fixed colours and sixteen custom
// swatches; expanded, a hue and saturation field, a luminance gradient and the HSL (0 to 240) and
// RGB entries. Custom colours travel as lines "ColorA=00FFFFFF" .. "ColorP=...".
//
//   auto* LDialogue = Creer<TVnColorDialog>(this);
//   LDialogue->SetColor(LCouleur);
//   if (LDialogue->Execute())
//     LCouleur = LDialogue->GetColor();
//
// The "#" entry (the TColor value, blue first) is a developer aid, shown only under the library
// option EspionStructureVarne. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Systeme/Ensemble.h"

class TLabel;
class TPanel;
class TVnButton;
class TVnEditMask;
class TVnLabel;
class TVnNumericEdit;
class TVnSkinPanel;

VN_RESOURCESTRING(VnColorDialog_RS_Caption, "Choix de couleur");
VN_RESOURCESTRING(VnColorDialog_RS_HashTag, "#");
VN_RESOURCESTRING(VnColorDialog_RS_Perso, "Couleurs personnalisées");
VN_RESOURCESTRING(VnColorDialog_RS_OpenPerso, "Définir les couleurs personnalisées >>");
VN_RESOURCESTRING(VnColorDialog_RS_OK, "OK");
VN_RESOURCESTRING(VnColorDialog_RS_Annuler, "Annuler");
VN_RESOURCESTRING(VnColorDialog_RS_Aide, "Aide");
VN_RESOURCESTRING(VnColorDialog_RS_Ancienne, "Ancienne");
VN_RESOURCESTRING(VnColorDialog_RS_Nouvelle, "Nouvelle");
VN_RESOURCESTRING(VnColorDialog_RS_Teinte, "Teinte");
VN_RESOURCESTRING(VnColorDialog_RS_Saturation, "Saturation");
VN_RESOURCESTRING(VnColorDialog_RS_Luminance, "Luminance");
VN_RESOURCESTRING(VnColorDialog_RS_Rouge, "Rouge");
VN_RESOURCESTRING(VnColorDialog_RS_Vert, "Vert");
VN_RESOURCESTRING(VnColorDialog_RS_Bleu, "Bleu");
VN_RESOURCESTRING(VnColorDialog_RS_AddPerso, "Ajouter aux couleurs personnalisées");

VN_ENUMERATION(TColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor);
using TColorDialogOptions = TEnsemble<TColorDialogOption>;

inline constexpr int NombreCouleursPerso = 16;
inline constexpr int NombreHexagones = 61;

// One hexagon of the honeycomb: its eight points in the honeycomb's picture and its colour.
struct TPolygoneIndex
{
  std::array<TPoint, 8> Points{};
  TColor Couleur = clWhite;
};

// The honeycomb as laid out at 96 DPI, in row order; the centre one (index 30) is white.
const std::vector<TPolygoneIndex>& HexagonesCouleurs();
// The hexagon holding the point of the honeycomb's picture, -1 when none does.
int HexagoneEnPoint(int X, int Y);
// The colour a custom-colour line gives: the text after its first "=" read as hexadecimal; white
// when there is no "=", when it comes first or when the rest is not a hexadecimal number.
TColor CouleurDeLignePerso(const std::string& ALigne);

// A picture shown stretched over the control (the honeycomb and the hue and saturation field).
class TImageCouleurs : public TGraphicControl
{
  VN_CLASSE(TImageCouleurs, TGraphicControl)
public:
  explicit TImageCouleurs(TComponent* AOwner = nullptr) : TGraphicControl(AOwner) {}
  TBitmap& Image() { return FImage; }

protected:
  void Paint() override;

private:
  TBitmap FImage;
};

class TVnPickColorDialog : public TVnSkinForm
{
  VN_CLASSE(TVnPickColorDialog, TVnSkinForm)
public:
  explicit TVnPickColorDialog(TComponent* AOwner);
  ~TVnPickColorDialog() override;

  // Takes the colour as the old and the new one, and the entries and the picture from it.
  void Initialiser(TColor ACouleur);

  TColor AncienneCouleur() const { return FAncienneCouleur; }
  TColor NouvelleCouleur() const { return FNouvelleCouleur; }
  TypeTSL TSLCourante() const { return {FTeinte, FLuminance, FSaturation}; }
  // The hexagon the RGB entries name, -1 when none.
  int HexagoneChoisi() const;
  bool Etendue() const;

  // The swatches, 0 to 15: white is an empty swatch.
  TColor CouleurPerso(int AIndice) const;
  void SetCouleurPerso(int AIndice, TColor ACouleur);
  // Marked (a raised inner bevel) while its colour is the new colour.
  bool PersoMarquee(int AIndice) const;

  TImageCouleurs* ImgPolygon() const { return FImgPolygon; }
  TImageCouleurs* ImgMireHSL() const { return FImgMireHSL; }
  TVnSkinPanel* PanelDegradeL() const { return FPanelDegradeL; }
  TVnSkinPanel* PanelArrow() const { return FPanelArrow; }
  TVnSkinPanel* PanelPerso() const { return FPanelPerso; }
  TPanel* PnlClr(int AIndice) const { return FPnlClr[AIndice]; }
  TLabel* LblOldClr() const { return FLblOldClr; }
  TLabel* LblNewClr() const { return FLblNewClr; }
  TVnLabel* LblHashTag() const { return FLblHashTag; }
  TVnEditMask* EdHexColor() const { return FEdHexColor; }
  TVnNumericEdit* EdH() const { return FEdH; }
  TVnNumericEdit* EdS() const { return FEdS; }
  TVnNumericEdit* EdL() const { return FEdL; }
  TVnNumericEdit* EdR() const { return FEdR; }
  TVnNumericEdit* EdG() const { return FEdG; }
  TVnNumericEdit* EdB() const { return FEdB; }
  TVnButton* BtnOpenPerso() const { return FBtnOpenPerso; }
  TVnButton* BtnAddPerso() const { return FBtnAddPerso; }
  TVnButton* BtnOK() const { return FBtnOK; }
  TVnButton* BtnCancel() const { return FBtnCancel; }
  TVnButton* BtnHelp() const { return FBtnHelp; }
  const TBitmap& DegradeL() const { return FDegradeL; }

  // The user's actions, as the controls run them.
  void ImageMouseMove(TObject* ASender, TShiftState AShift, int X, int Y);
  void ImageMouseUp(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void ImgPolygonDblClick(TObject*);
  void PanelArrowMouseMove(TObject* ASender, TShiftState AShift, int X, int Y);
  void PanelArrowMouseUp(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void PanelDegradeLPaint(TObject*);
  void PanelArrowPaint(TObject*);
  void LuminanceMouseWheel(TObject*, TShiftState AShift, int ADelta, TPoint APos, bool& AHandled);
  void EdHSLChange(TObject*);
  void EdRGBChange(TObject*);
  void EdHexColorChange(TObject*);
  void EdHexColorKeyPress(TObject*, char16_t& AKey);
  void PnlClrClick(TObject* ASender);
  void PnlClr1DblClick(TObject*);
  void BtnAddPersoClick(TObject*);
  void BtnOpenPersoClick(TObject*);

protected:
  void ConstruireFiche() override;

private:
  int D(int AValeur) const;
  void SetNouvelleCouleur(TColor ACouleur);
  void TSLDepuis(TColor ACouleur);
  void MajEntreesTSL();
  void MajEntreesRVB();
  void Redessiner();
  void ChoisirDansPolygone(int X, int Y);
  void ChoisirDansMire(int X, int Y);
  void ChoisirLuminance(int Y);
  void ConstruireMire();
  void ConstruirePolygone();
  void ConstruireDegrade();

  uint16_t FTeinte = 0, FLuminance = 0, FSaturation = 0;
  TColor FAncienneCouleur = clRed;
  TColor FNouvelleCouleur = clRed;
  TBitmap FDegradeL;
  TBitmap FMireHSL;
  TBitmap FPolygone;
  std::vector<TPolygoneIndex> FHexagones;

  TImageCouleurs* FImgPolygon = nullptr;
  TImageCouleurs* FImgMireHSL = nullptr;
  TVnLabel* FLblHashTag = nullptr;
  TVnEditMask* FEdHexColor = nullptr;
  TVnLabel* FLblPerso = nullptr;
  TVnSkinPanel* FPanelPerso = nullptr;
  std::array<TPanel*, NombreCouleursPerso> FPnlClr{};
  TVnButton* FBtnOpenPerso = nullptr;
  TVnButton* FBtnOK = nullptr;
  TVnButton* FBtnCancel = nullptr;
  TVnButton* FBtnHelp = nullptr;
  TVnSkinPanel* FPanelDegradeL = nullptr;
  TVnSkinPanel* FPanelArrow = nullptr;
  TPanel* FPanelColor = nullptr;
  TLabel* FLblOldClr = nullptr;
  TLabel* FLblNewClr = nullptr;
  TVnLabel* FLblH = nullptr;
  TVnLabel* FLblS = nullptr;
  TVnLabel* FLblL = nullptr;
  TVnLabel* FLblR = nullptr;
  TVnLabel* FLblG = nullptr;
  TVnLabel* FLblB = nullptr;
  TVnNumericEdit* FEdH = nullptr;
  TVnNumericEdit* FEdS = nullptr;
  TVnNumericEdit* FEdL = nullptr;
  TVnNumericEdit* FEdR = nullptr;
  TVnNumericEdit* FEdG = nullptr;
  TVnNumericEdit* FEdB = nullptr;
  TVnButton* FBtnAddPerso = nullptr;
};

class TVnColorDialog : public TComponent
{
  VN_CLASSE(TVnColorDialog, TComponent)
public:
  explicit TVnColorDialog(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

  TColor GetColor() const { return FColor; }
  void SetColor(TColor A) { FColor = A; }
  const std::vector<std::string>& GetCustomColors() const { return FCustomColors; }
  void SetCustomColors(const std::vector<std::string>& A) { FCustomColors = A; }
  TColorDialogOptions GetOptions() const { return FOptions; }
  void SetOptions(TColorDialogOptions A) { FOptions = A; }

  // Shows the picker modally over the topmost form; on OK, the colour and the sixteen swatch lines.
  bool Execute();

private:
  TColor FColor = clRed;
  std::vector<std::string> FCustomColors;
  TColorDialogOptions FOptions;
};
