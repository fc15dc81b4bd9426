#pragma once
// The renderer's tree: THtmlContent is a node, THtmlInLine an inline node (a run of text, a
// span, a link, an input, an image, an icon-font glyph ...), THtmlBlock a block (div, p, table
// parts, list parts, headings ...), and THtmlDocument the root that every HTML client holds.
// A node carries its style (tag defaults, attributes, CSS, inherited values), the rectangles
// that layout gives it and its children. The document turns an HTML string into the tree.
//
//   THtmlDocument LDoc;
//   LDoc.SetHTMLString("<p>Dupont &amp; Fils <b>SA</b></p>");
//   if (LDoc.PrepareDocument()) LDoc.ChildNodes()[0]->ChildNodes()[1]->FontStyles();   // {fsBold}
//
// Main thread only. The layout and drawing routines of the document bind to the nodes through
// BindDrawFunc; until the document has them, a node binds nothing.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/HTML/ObjetsHoteHtml.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Delegue.h"

class TEntitesHtml;
class TGraphicsGDIPlus;
class TTableManager;
class THtmlBlock;
class THtmlDocument;
class THtmlContent;

VN_RESOURCESTRING(VnDrawHTML_RS_ErrorDocumentNil, "Impossible d'affecter un document !");
VN_RESOURCESTRING(VnDrawHTML_RS_ErrorNoeudInterdit, "Ajout noeud interdit !");
VN_RESOURCESTRING(VnDrawHTML_RS_ErrorPrintOverflow, "Dépassement de taille lors de l'impression !");

// Nodes deeper than this are not made: their tags are ignored and their text goes to the deepest
// container (outside input must not exhaust the stack of the recursive walks).
inline constexpr int ProfondeurMaxHtml = 100;

VN_ENUMERATION(TypeDrawOption, doCalcSize, doForceFontSize, doCompactMode, doPrintMode, doMultiPages, doViewerMode, doDoNotEraseBkg);
using TypeDrawOptions = TEnsemble<TypeDrawOption>;
VN_ENUMERATION(TypeDrawError, deNotFinished);
using TypeDrawErrors = TEnsemble<TypeDrawError>;
VN_ENUMERATION(TypeSearchSensitive, ssCaseSensitive, ssDiacriticsSensitive);
using TypeSearchSensitives = TEnsemble<TypeSearchSensitive>;
VN_ENUMERATION(TypeLineSpacing, lsTiny, lsNormal, lsLarge, lsMemo);
// How a table's columns were fitted into its width: shrunk, widened, or kept.
VN_ENUMERATION(TypeTableLayout, tlCollapsed, tlExpanded, tlFixed);

using TOnBackgroundReady = TDelegue<void(THtmlDocument* ASender, TCanvas* ACanvas, const TRect& ADrawingRect)>;
using TOnDecodeClassProc = TDelegue<void(const std::string& AClassName, THtmlContent* AHC)>;
using TOnDestroyDocument = TDelegue<void(THtmlDocument* ASender)>;

// ---- THtmlContent ----------------------------------------------------------------------------

class THtmlContent
{
public:
  using TListeNoeuds = std::vector<std::unique_ptr<THtmlContent>>;

  THtmlContent();
  THtmlContent(const THtmlContent&) = delete;
  THtmlContent& operator=(const THtmlContent&) = delete;
  virtual ~THtmlContent();

  // Properties
  TColor ColorBack() const { return FColors[fcsBkg]; }
  void SetColorBack(TColor AColor) { FColors[fcsBkg] = AColor; }
  TColor ColorFont() const { return GetColorFont(); }
  void SetColorFont(TColor AColor) { FColors[fcsFont] = AColor; }
  TColor ColorFrame() const { return GetColorFrame(); }
  void SetColorFrame(TColor AColor) { FColors[fcsFrame] = AColor; }
  THtmlContent* Parent() const { return FParent; }
  void SetParent(THtmlContent* AParent);
  THtmlBlock* ParentBlock();
  THtmlDocument* Document() const { return FDocument; }
  const TListeNoeuds& ChildNodes() const { return FChildNodes; }
  const std::vector<TRect>& Rects() const { return FRects; }
  const std::vector<TRect>& CalcRects() const { return FCalcRects; }
  int32_t Width() const { return FWidth; }
  void SetHeight(int32_t AHeight) { FHeight = AHeight; }
  void SetHeightPerCent(int32_t AHeightPerCent) { FHeightPerCent = AHeightPerCent; }
  const std::string& URL() const { return FURL; }
  const std::string& NodeClass() const { return FClass; }
  const std::string& Id() const { return FId; }
  const std::string& OnClick() const { return FOnClick; }
  const std::string& OnMouseOver() const { return FOnMouseOver; }
  const std::string& OnMouseOut() const { return FOnMouseOut; }
  std::string Title() const;
  void SetTitle(std::string_view ATitle);
  bool Updated() const { return FContentModified; }
  TRect ZoneRect() const;
  int32_t TextAngle() const { return FTextAngle; }
  bool Selected() const { return FSelected; }
  void SetSelected(bool ASelected) { FSelected = ASelected; }
  bool Hidden() const { return FHidden; }
  void SetHidden(bool AHidden) { FHidden = AHidden; }
  bool FullyVisible() const { return FFullyVisible; }
  const std::string& FontName() const { return FftName; }
  int32_t FontSize() const { return FftSize; }
  TFontStyles FontStyles() const { return FftStyles; }
  void SetFontStyles(TFontStyles AStyles) { FftStyles = AStyles; }
  int64_t NodeTag() const { return FNodeTag; }
  void SetNodeTag(int64_t ATag) { FNodeTag = ATag; }
  // Weak: an object of the host.
  TObject* NodeData() const { return FNodeData; }
  void SetNodeData(TObject* AData) { FNodeData = AData; }
  // Weak: the list control's own bookkeeping.
  TObject* ReservedDoNotUse() const { return FReserved; }
  void SetReservedDoNotUse(TObject* AReserved) { FReserved = AReserved; }

  // The style as attributes, CSS and inheritance left it, for the layout and the hosts.
  TypeBlockState State() const { return FState; }
  TypeHAlignment HAlign() const { return FHAlign; }
  TypeVAlignment VAlign() const { return FVAlign; }
  TypeParamUnit FontUnit() const { return FFtUnit; }
  int32_t DeltaFontSize() const { return FDeltaFtSize; }
  bool CumulDeltaFontSize() const { return FCumulDeltaFtSize; }
  TypeFontWeight FontWeight() const { return FFontWeight; }
  TypeFontStyle FontStyle() const { return FFontStyle; }
  TypeTextDecorations TextDecoration() const { return FTextDeco; }
  const TColorsArray& Colors() const { return FColors; }
  const TBorderPixels& MarginPixels() const { return FMarginPixels; }
  const TRect& MarginPerCent() const { return FMarginPerCent; }
  const TBorderPixels& PaddingPixels() const { return FPaddingPixels; }
  const TRect& PaddingPerCent() const { return FPaddingPerCent; }
  const TBorderPixels& BorderPixels() const { return FBorderPixels; }
  const TBorderColors& BorderColors() const { return FBorderColors; }
  const TBorderStyles& BorderStyles() const { return FBorderStyles; }
  const TBorderPixels& OutlinePixels() const { return FOutlinePixels; }
  const TBorderColors& OutlineColors() const { return FOutlineColors; }
  const TBorderStyles& OutlineStyles() const { return FOutlineStyles; }
  int32_t BorderRadius() const { return FBorderRadius; }
  int32_t WidthPerCent() const { return FWidthPerCent; }
  int32_t HeightValue() const { return FHeight; }
  int32_t HeightPerCentValue() const { return FHeightPerCent; }
  THtmlContent* RelativeHCHeight() const { return FRelativeHCHeight; }
  int32_t LineHeightPixels() const { return FLineHeight; }
  int32_t LineHeightPerCent() const { return FLineHPerCent; }
  double LineHeightFactor() const { return FLineHFactor; }
  TypeOlAttribute OlAttribute() const { return FOlAttribute; }
  TypeUlAttribute UlAttribute() const { return FUlAttribute; }
  TypeOverflowAttribute OverflowAttribute() const { return FOverflowAttribute; }
  TypeTxtOverflowAttr TxtOverflowAttribute() const { return FTxtOverflowAttribute; }
  TypeWhiteSpace WhiteSpace() const { return FWhiteSpace; }
  TypeOnOffNot ShadowText() const { return FShadowText; }
  TSize ShadowSize() const { return FShadowSize; }
  TColor ShadowColor() const { return FShadowClr; }
  bool PreStyle() const { return FPreStyle; }
  bool OverrideFontSize() const { return FOverrideFtSize; }
  bool AttrDecoded() const { return FAttrDecoded; }
  const std::string& ResourceId() const { return FResourceId; }
  bool IsAligned() const { return FHAlign != haLeft && FHAlign != haInherit; }
  // The node's depth: 0 for the root.
  int Depth() const;

  // Geometry. Style lengths are kept at the canvas ratio; RealSize applies the document's zoom,
  // RealDPISize the zoom and the canvas ratio. Percentages of the sides refer to ABase.
  int32_t RealSize(int32_t ASize) const;
  int32_t RealDPISize(int32_t ASize) const;
  int32_t ResolveSize(int32_t APixels, int32_t APercent, int32_t ABase) const;
  int32_t GetMarginLeft(int32_t ABase) const;
  int32_t GetMarginRight(int32_t ABase) const;
  int32_t GetMarginTop() const;
  int32_t GetMarginBottom() const;
  // What the box loses under its content: bottom padding, border and margin.
  int32_t LostBottom() const;
  // Hidden overflow with a height of its own: the content stops at the box (not in print mode).
  bool IsClipped() const;
  void SetBorderWidth(int32_t AWidth);
  const TRect& DrawBorderRect() const { return FDrawBorderRect; }

  // Virtual operations, in the system's slot order.
  virtual int32_t GetBorderWidth() const;
  virtual void BindDrawFunc() = 0;
  virtual TSize GetDefinedSize(const TRect& AArea, bool AFill) const;
  // APosition: the pen position (its top-left) for an inline node, the rectangle whose top is
  // the current line's for a block.
  virtual void GetContentRect(TRect& AResult, const TRect& AArea, const TRect& APosition) = 0;
  virtual int32_t GetLineHeight(int32_t ATextHeight, int32_t AExtra) const;
  virtual int32_t GetPaddingLeft(int32_t ABase) const;
  virtual int32_t GetPaddingRight(int32_t ABase) const;
  virtual int32_t GetPaddingTop() const;
  virtual int32_t GetPaddingBottom() const;
  virtual bool CanAddChild(TypeHtmlInLine AInLineType);
  virtual bool HasBorders() const;
  // Draws the borders when the document paints; an inline moves the pen 2 pixels on. Gives
  // HasBorders.
  virtual bool FinishBorders(TPoint& APos, int& AMaxX) = 0;
  virtual bool GetBorderRects(std::vector<TRect>& ARects) = 0;
  virtual bool ApplyCssProperty(TypeProprieteCSS AProperty, std::string_view AValue);
  virtual void InheritStyle();
  virtual bool InheritsFontColor() const = 0;
  // APropertyName: the CSS property of one declaration of a style attribute, empty for the other
  // attributes; AValue is empty for an attribute without value.
  virtual void ApplyAttribute(std::string_view APropertyName, TypeAttributHtml AAttribute, std::string_view AValue);
  virtual std::string InfosToString() const;
  virtual class THtmlInLine* AddInlineChild(TypeHtmlInLine AInLineType);
  virtual std::string TypeToString() const = 0;
  virtual std::string DebugLine(bool AParentTree) const;
  virtual void DrawBorders();

  // Value readers of style texts; lengths in pixels are scaled by the document's canvas ratio.
  int32_t ParseInteger(std::string_view AText, int32_t ANumerator) const;
  int32_t ParseAbsInteger(std::string_view AText) const;
  double ParseFloat(std::string_view AText) const;
  TypeParamUnit ParseUnit(std::string_view AText) const;
  TypeParamUnit ParseLength(std::string_view AText, int32_t& APixels, int32_t& APercent, bool APlain) const;
  bool ParseSides(std::string_view AText, TBorderPixels& APixels, TRect& APercent) const;
  bool ParseBorderStyle(std::string_view AText, TPenStyle& AStyle) const;
  bool ParseBorderSide(std::string_view AText, int32_t& AWidth, TPenStyle& AStyle, TColor& AColor) const;
  bool ParseBorderShorthand(std::string_view AText, TBorderPixels& AWidths, TBorderStyles& AStyles, TBorderColors& AColors) const;

protected:
  friend class THtmlDocument;
  friend class THtmlBlock;
  friend class THtmlInLine;
  friend class TAnalyseurHtml;
  friend class TTableManager;
  friend class TProprietesCss;

  TColor GetColorFont() const;
  TColor GetColorFrame() const;
  std::string GetDepth() const;
  // The pieces of InfosToString, which subclasses extend.
  std::vector<std::string> PiecesInfos() const;
  void CloseRecursive();
  double CanvasRatio() const;
  // The node and its subtree leave the document's flat list.
  void RetirerDeListePlate();
  void AppendChild(std::unique_ptr<THtmlContent> AChild);

  THtmlContent* FParent = nullptr;
  bool FSelected = false;
  bool FHidden = false;
  int32_t FBorderRadius = 0;
  THtmlBlock* FParentBlock = nullptr;
  bool FOverrideFtSize = false;
  bool FFullyVisible = false;
  bool FAttrDecoded = false;
  THtmlDocument* FDocument = nullptr;
  TRect FDrawBorderRect{};
  bool FInternalUse = false;
  std::string FId, FResourceId, FClass;
  std::string FOnClick, FOnMouseOver, FOnMouseOut;
  TypeVAlignment FVAlign = vaInherit;
  TypeHAlignment FHAlign = haInherit;
  int32_t FTextAngle = 0;
  TColor FBckUpBrushColor = clNone;
  TPoint FBckUpTopLeftPos{};
  TRect FBckUpDrawingRect{};
  int32_t FBckUpLineSize = 0, FBckUpIncreaseLineInputTop = 0, FBckUpIncreaseLineInputBottom = 0;
  bool FBckUpFirstOfTheLine = false;
  std::vector<TRect> FCalcRects;
  std::vector<TRect> FRects;
  TListeNoeuds FChildNodes;
  TypeBlockState FState = opened;
  TColorsArray FColors = {clNone, clNone, clNone};
  TypeOlAttribute FOlAttribute = olDecimal;
  TypeUlAttribute FUlAttribute = ulNone;
  TypeOverflowAttribute FOverflowAttribute = oaInherit;
  TypeTxtOverflowAttr FTxtOverflowAttribute = toaInherit;
  TypeWhiteSpace FWhiteSpace = whsInherit;
  bool FContentModified = false;
  bool FCumulDeltaFtSize = false;
  std::string FTitle;
  std::string FURL;
  int32_t FDeltaFtSize = 0;
  std::string FftName;
  int32_t FftSize = 0;
  TypeParamUnit FFtUnit = puNotDefined;
  TFontStyles FftStyles;
  TypeTextDecorations FTextDeco{tdInherit};
  TypeFontWeight FFontWeight = fwInherit;
  int32_t FBoldValue = 0;
  TypeFontStyle FFontStyle = ftsInherit;
  int32_t FLineHeight = 0, FLineHPerCent = 0;
  double FLineHFactor = 0;
  int32_t FWidth = 0, FHeight = 0;
  int32_t FWidthPerCent = 0, FHeightPerCent = 0;
  THtmlContent* FRelativeHCHeight = nullptr;  // weak: an ancestor
  TBorderPixels FMarginPixels{};
  TRect FMarginPerCent{};
  TBorderPixels FBorderPixels{};
  TBorderColors FBorderColors = {clNone, clNone, clNone, clNone};
  TBorderStyles FBorderStyles = {psClear, psClear, psClear, psClear};
  TBorderPixels FPaddingPixels{};
  TRect FPaddingPerCent{};
  TypeOnOffNot FShadowText = NotDefined;
  TSize FShadowSize{};
  TColor FShadowClr = clNone;
  bool FPreStyle = false;
  TBorderColors FOutlineColors = {clNone, clNone, clNone, clNone};
  TBorderPixels FOutlinePixels{};
  TBorderStyles FOutlineStyles = {psClear, psClear, psClear, psClear};
  int64_t FNodeTag = 0;
  TObject* FNodeData = nullptr;  // weak
  TObject* FReserved = nullptr;  // weak
};

// The attribute text of one tag (from after its name up to its ">") applied to the node: names
// of the attribute table, double-quoted values (any other form ends the list), the attributes
// that may stand bare, and the declarations of a style attribute.
void ParseTagAttributes(THtmlContent* AHC, std::string_view ATexte);
void ApplyAttributeValue(THtmlContent* AHC, TypeAttributHtml AAttribute, std::string_view AValue);
void ApplyBareAttribute(THtmlContent* AHC, TypeAttributHtml AAttribute);

// ---- THtmlInLine -----------------------------------------------------------------------------

class THtmlInLine : public THtmlContent
{
public:
  // A document routine that lays out and draws one node: the area, the pen position and the
  // right-most x reached are updated; true when the node fitted.
  using TDrawHiNodeFunc = std::function<bool(THtmlInLine* AHC, const TRect& ARect, TPoint& ACurrentPos, int& AMaxXPos)>;

  THtmlInLine();
  ~THtmlInLine() override;

  const std::vector<std::string>& TextArray() const { return FTextArray; }
  std::string ClearText() const { return GetClearText(); }
  void SetClearText(std::string_view AText);
  std::string Value() const { return GetValue(); }
  void SetValue(std::string_view AValue);
  bool Checked() const { return FChecked; }
  void SetChecked(bool AChecked);
  bool Disabled() const { return GetDisabled(); }
  void SetDisabled(bool ADisabled);
  bool Down() const { return FDown; }
  void SetDown(bool ADown);
  const std::string& Name() const { return FName; }
  bool IsReadOnly() const { return FReadOnly; }
  int32_t MaxLength() const { return FMaxLength; }
  TypeHtmlInLine InLineType() const { return FInLineType; }
  TypeInputAttribute InputType() const { return FInputAttribute; }
  TypeUrlType UrlType() const { return FUrlType; }
  const TDrawHiNodeFunc& DrawFunc() const { return FDrawFunc; }
  int32_t Rows() const { return FRows; }
  int32_t Cols() const { return FCols; }
  int32_t InputSize() const { return FInputSize; }
  // Owned pictures of the node (nil when none); the cached PNG is borrowed from the image cache.
  const TWICImage* WicImg() const { return FWicImg.get(); }
  const TVnPngImage* Png() const { return FPng; }
  const TJPEGImage* Jpg() const { return FJpg.get(); }
  const TBitmap* Bmp() const { return FBmp.get(); }
  TypeCodeChar GlyvoCode() const { return FGlyvoCode; }
  TypeGlyvoFontSuperposition GlyvoSuperPos() const { return FGlyvoSuperPos; }
  TypeGlyvoFontColor GlyvoSupClr() const { return FGlyvoSupClr; }
  const std::string& GlyvoStateText() const { return FGlyvoStateText; }
  bool GlyvoDetourForce() const { return FGlyvoDetourForce; }
  TColor GlyvoDetourColor() const { return FGlyvoDetourColor; }
  bool GlyvoFontRondBlancEnDessous() const { return FGlyvoFontRondBlancEnDessous; }
  TypeCodeChar FullFrmGlyvoCode() const { return FFullFrmGlyvoCode; }
  TypeGlyvoFontColor FullFrmGlyvoClr() const { return FFullFrmGlyvoClr; }
  TypeGlyvoFontRatio FullFrmGlyvoRatio() const { return FFullFrmGlyvoRatio; }
  bool FullFrmDetour() const { return FFullFrmDetour; }
  // The glyph record of a glyph node, as the document's glyph routine draws it.
  TypeInfoChar GetInfoChar(bool AGreyed) const;

  int32_t GetBorderWidth() const override;
  void BindDrawFunc() override;
  TSize GetDefinedSize(const TRect& AArea, bool AFill) const override;
  void GetContentRect(TRect& AResult, const TRect& AArea, const TRect& APosition) override;
  int32_t GetLineHeight(int32_t ATextHeight, int32_t AExtra) const override;
  bool CanAddChild(TypeHtmlInLine AInLineType) override;
  bool HasBorders() const override;
  bool FinishBorders(TPoint& APos, int& AMaxX) override;
  bool GetBorderRects(std::vector<TRect>& ARects) override;
  void InheritStyle() override;
  bool InheritsFontColor() const override;
  void ApplyAttribute(std::string_view APropertyName, TypeAttributHtml AAttribute, std::string_view AValue) override;
  std::string InfosToString() const override;
  THtmlInLine* AddInlineChild(TypeHtmlInLine AInLineType) override;
  std::string TypeToString() const override;
  std::string DebugLine(bool AParentTree) const override;

  // The mouse is over the node (the viewer sets and clears it).
  bool Over = false;

protected:
  friend class THtmlDocument;
  friend class THtmlBlock;
  friend class THtmlContent;
  friend class TAnalyseurHtml;
  friend class TTableManager;

  std::string GetValue() const;
  bool GetDisabled() const;
  std::string GetClearText() const;
  void AppliquerStyleLien();
  void ImageDepuisDonnees(std::string_view ASource);
  void ImageDepuisRessource(const std::string& ANom);
  bool EstSaisie() const { return FInLineType == hiInput || FInLineType == hiTextArea || FInLineType == hiSelect; }

  std::string FValue;
  mutable std::string FMaxLValue;
  mutable bool FMaxLValueValide = false;
  TDrawHiNodeFunc FDrawFunc;
  std::string FClearText;
  std::vector<std::string> FTextArray;
  TypeHtmlInLine FInLineType = hiSpan;
  TypeInputAttribute FInputAttribute = iaText;
  TypeUrlType FUrlType = utDefault;
  bool FDown = false, FChecked = false, FDisabled = false;
  std::string FName;
  std::unique_ptr<TWICImage> FWicImg;
  TVnPngImage* FPng = nullptr;  // weak: the image cache's
  std::unique_ptr<TJPEGImage> FJpg;
  std::unique_ptr<TBitmap> FBmp;
  int32_t FInputGraphicWidth = 0;
  int32_t FRows = 0, FCols = 0;
  bool FReadOnly = false;
  int32_t FMaxLength = 1024;
  int32_t FInputSize = 0;
  TypeCodeChar FGlyvoCode = 0;
  TypeGlyvoFontSuperposition FGlyvoSuperPos = fsNone;
  TypeGlyvoFontColor FGlyvoSupClr = fcNone;
  std::string FGlyvoStateText;
  bool FGlyvoDetourForce = false;
  TColor FGlyvoDetourColor = clNone;
  bool FGlyvoFontRondBlancEnDessous = false;
  TypeCodeChar FFullFrmGlyvoCode = 0;
  TypeGlyvoFontColor FFullFrmGlyvoClr = fcNone;
  TypeGlyvoFontRatio FFullFrmGlyvoRatio = rGrand;
  bool FFullFrmDetour = false;
};

// ---- THtmlBlock ------------------------------------------------------------------------------

class THtmlBlock : public THtmlContent
{
public:
  using TDrawHbNodeFunc = std::function<bool(THtmlBlock* AHC, const TRect& ARect, TPoint& ACurrentPos, int& AMaxXPos)>;

  struct TypeLineInfo
  {
    int32_t LineOffsetX = 0;
    int32_t WordSpacingX = 0;
    int32_t LineModulo = 0;
    int32_t TmpLineModulo = 0;
  };

  THtmlBlock();
  ~THtmlBlock() override;

  TypeHtmlBlock BlockType() const { return FBlockType; }
  int32_t RowSpan() const { return FRowSpan; }
  int32_t ColSpan() const { return FColSpan; }
  int32_t CellPadding() const { return FCellPadding; }
  const TDrawHbNodeFunc& DrawFunc() const { return FDrawFunc; }
  // The table manager's fitting of the last calculation; tlFixed without a manager.
  TypeTableLayout TableLayout() const;
  // Weak: the table manager of a table block once it was laid out, else nil.
  TTableManager* TableManager() const { return FTM.get(); }
  bool EndingBlock() const { return FEndingBlock; }

  // Line records: the measuring pass records how far to shift each line, the drawing pass reads
  // them back in the same order.
  void BeginLinesInfo();
  void ClearLinesInfo();
  void AddLineInfo(THtmlInLine* AInline, const TRect& ALineArea, const TRect& APosition);
  TypeLineInfo NextLineInfo();
  void ResetLinesModulo();
  const std::vector<TypeLineInfo>& LinesInfo() const { return FLinesInfo; }
  int32_t WordsCount() const { return FWordsCount; }

  // true when the name is one of the tag tables' (exact case).
  static bool FindBlockTag(std::string_view AName, TypeHtmlBlock& ABlockType);
  static bool FindInLineTag(std::string_view AName, TypeHtmlInLine& AInLineType);

  THtmlBlock* AddBlockChild(TypeHtmlBlock ABlockType);

  int32_t GetBorderWidth() const override;
  void BindDrawFunc() override;
  void GetContentRect(TRect& AResult, const TRect& AArea, const TRect& APosition) override;
  int32_t GetPaddingLeft(int32_t ABase) const override;
  int32_t GetPaddingRight(int32_t ABase) const override;
  int32_t GetPaddingTop() const override;
  int32_t GetPaddingBottom() const override;
  bool FinishBorders(TPoint& APos, int& AMaxX) override;
  bool GetBorderRects(std::vector<TRect>& ARects) override;
  bool ApplyCssProperty(TypeProprieteCSS AProperty, std::string_view AValue) override;
  void InheritStyle() override;
  bool InheritsFontColor() const override { return true; }
  void ApplyAttribute(std::string_view APropertyName, TypeAttributHtml AAttribute, std::string_view AValue) override;
  std::string TypeToString() const override;
  std::string DebugLine(bool AParentTree) const override;
  void DrawBorders() override;

protected:
  friend class THtmlDocument;
  friend class THtmlContent;
  friend class THtmlInLine;
  friend class TTableManager;

  bool EstCellule() const { return FBlockType == hbTd || FBlockType == hbTh; }

  TDrawHbNodeFunc FDrawFunc;
  TypeHtmlBlock FBlockType = hbDiv;
  int32_t FRowSpan = 0, FColSpan = 0;
  int32_t FCellPadding = 1;
  std::unique_ptr<TTableManager> FTM;
  std::vector<TypeLineInfo> FLinesInfo;
  int32_t FLinesIndex = 0;
  TRect FBkpLinesRect{};
  bool FOffsetNextInline = false;
  int32_t FWordsCount = 0;
  bool FEndingBlock = false;
};

// ---- THtmlDocument ---------------------------------------------------------------------------

// The routines of the document that lay out and draw each node kind; the document's drawing
// installs them. A kind without a routine has an empty function.
struct TRoutinesDessinHtml
{
  std::function<THtmlBlock::TDrawHbNodeFunc(TypeHtmlBlock)> RoutineBloc;
  std::function<THtmlInLine::TDrawHiNodeFunc(TypeHtmlInLine)> RoutineEnLigne;
};

class THtmlDocument : public THtmlBlock
{
public:
  THtmlDocument();
  ~THtmlDocument() override;

  void Reset();
  const std::string& HTMLString() const { return FHTMLString; }
  void SetHTMLString(std::string_view AValue);
  // Parses the HTML string into the tree; true when at least one node was made.
  bool PrepareDocument();
  bool AppendDocument(std::string_view AHTML);
  // Moves a node misplaced in a table or a row just before its table; false when it was dropped.
  bool EjectTableNode(THtmlContent* AHC);
  static bool TestBlockType(const THtmlContent* AHC, TypeHtmlsBlock ATypes);
  static bool TestInLineType(const THtmlContent* AHC, TypeHtmlsInLine ATypes);
  bool GetDocumentReady() const { return !FFlatChildNodes.empty(); }

  // The document font (name, size in points, styles) that nodes inherit.
  void SetDefaultFont(std::string_view AFontName, int32_t AFontSize, TFontStyles AFontStyles);

  // Properties
  bool VCLEnabled() const { return FVClEnabled; }
  void SetVCLEnabled(bool AValue) { FVClEnabled = AValue; }
  void SetOverrideFontColor(TColor AValue) { FOverrideFtClr = AValue; }
  TCanvas* Canvas() const { return FCanvas; }
  TypeLineSpacing LineSpacing() const { return FLineSpacing; }
  void SetLineSpacing(TypeLineSpacing AValue) { FLineSpacing = AValue; }
  void SetDocMargin(int32_t AValue) { FDocMargin = AValue; }
  int32_t LineSpacingPx() const { return FLineSpacingPx; }
  const std::vector<THtmlContent*>& FlatChildNodes() const { return FFlatChildNodes; }
  bool DocumentReady() const { return GetDocumentReady(); }
  bool DocumentLoaded() const { return FLoaded; }
  bool WordsSelected() const { return FWordsSelected; }
  const std::vector<int32_t>& PagesHeights() const { return FPagesHeights; }
  int32_t PageIndex() const { return FPageIndex; }
  std::chrono::nanoseconds PrepareTime() const { return FPrepareTime; }
  std::chrono::nanoseconds LastDrawingTime() const { return FDrawingTime; }
  std::vector<int32_t> SuggestedCuts() const { return FSuggestedCuts; }
  float ZoomFactor() const { return FZoomFactor; }
  TOnBackgroundReady OnBackgroundReady;
  TypeUrlType UrlType() const { return FUrlType; }
  void SetUrlType(TypeUrlType AValue) { FUrlType = AValue; }
  const TJeuxCouleurs& JeuCouleur() const { return FJeuCouleur; }
  void SetJeuCouleur(const TJeuxCouleurs& AValue) { FJeuCouleur = AValue; }
  bool CouleursAuto() const { return FCouleursAuto; }
  void SetCouleursAuto(bool AValue);
  TOnDecodeClassProc OnDecodeClass;
  TOnDestroyDocument OnDestroy;
  TypeDrawOptions DrawOptions() const { return FDrawOptions; }
  void SetDrawOptions(TypeDrawOptions AValue) { FDrawOptions = AValue; }

  // The objects that the host registers for the "tobject" attribute (weak: the host owns the
  // registry and removes it with itself).
  void SetObjetsHote(const std::shared_ptr<TObjetsHoteHtml>& AObjets) { FObjetsHote = AObjets; }
  TObject* ObjetHote(int64_t ANumero) const;
  // The drawing installs its routines here; nodes made after bind to them.
  void SetRoutinesDessin(const TRoutinesDessinHtml& ARoutines) { FRoutinesDessin = ARoutines; }
  const TRoutinesDessinHtml& RoutinesDessin() const { return FRoutinesDessin; }

  // The document's colours (automatic colours follow the light or dark theme).
  TColor AutoColor(TColor AColor) const;
  TColor DefaultBackColor() const;
  TColor DisabledFrameColor() const;
  TColor DisabledFontColor() const;
  TColor DefaultTextColor() const;
  double CnvsFontRatio() const { return FCnvsFontRatio; }
  // The pixel ratio of the target: of the canvas font in print mode, else of the screen.
  void UpdateFontRatio();

  std::string TypeToString() const override;

  // Lays out (and, unless doCalcSize, paints) the document in ARect; gives the rectangle used.
  // The canvas comes back as it was given, also when a layout routine raises.
  TRect Draw(TCanvas& ACanvas, const TRect& ARect, TypeDrawOptions AOptions, TypeDrawErrors& AErrors);
  // Repaints one node in place on the canvas of the last draw.
  void ReDrawNode(THtmlContent* AHC);
  // Outlines, for the developer, the drawn rectangles of the blocks (tables by layout, cells,
  // other blocks; their computed rectangles dotted) and of the inlines; nothing before the
  // document was drawn for real.
  void ShowDebugBorders(TCanvas& ACanvas, bool ABlocks, bool AInlines);
  // Accepted from 0.25 to 8; a value within 0.1 of a whole number is stored as that number.
  void SetZoomFactor(float AValue);
  int32_t GetDocMargin() const;
  int32_t DocMargin() const { return GetDocMargin(); }
  int32_t LineSpacingSize() const;
  TColor ControlFaceColor() const;
  TColor ControlShadeColor() const;

  // Questions on the last draw. Points are in the canvas's coordinates; a rectangle holds its
  // left and top edges, not its right and bottom ones. Nothing is found in a document not ready.
  // The node under the point: form fields first, then text areas, inlines, blocks, the document.
  bool HitTest(int AX, int AY, THtmlContent*& AHtmlContent);
  // The last node of the kinds (document order) holding the point; the out value is written only
  // when found.
  bool HitTestBlock(int AX, int AY, TypeHtmlsBlock ABlockTypes, THtmlBlock*& AHtmlBlock);
  bool HitTestInline(int AX, int AY, TypeHtmlsInLine AInlineTypes, THtmlInLine*& AHtmlInLine);
  // Every node holding the point, in document order.
  void GetContentsAt(const TPoint& APt, std::vector<THtmlBlock*>& ABlocks, std::vector<THtmlInLine*>& AInlines);
  // The link around the node, never across a block; nil when none.
  THtmlContent* GetAHrefParent(THtmlContent* AHC);
  // The texts of the text nodes of the node and its descendants, in reading order.
  std::string GetNodeText(THtmlContent* AHC);
  // Prepares the document again and marks every occurrence of the words (case and accents folded
  // unless asked otherwise); gives the marked text nodes, word by word in reading order. The
  // nodes belong to the document; the rectangles wait for the next draw.
  std::vector<THtmlContent*> SearchWords(const std::vector<std::string>& AWords, TypeSearchSensitives ASearchSensitives);
  // The text of the text nodes, or of the source with its tags made spaces when the document is
  // not ready (AForceDecode prepares it first); kept until the HTML changes.
  std::string ToPlainText(bool AForceDecode, bool AFiltrerIndentations);
  // The source as a UTF-8 text file with CR LF line ends, written beside the target and renamed.
  void SaveToFile(const std::string& AFileName) const;

  // Page by page: one height per page, and the page height of a measuring draw (the host sets
  // both before the first Draw with doMultiPages).
  void SetPagesHeights(const std::vector<int32_t>& AHeights) { FPagesHeights = AHeights; }
  void SetPageSize(int32_t AValue) { FPageSize = AValue; }
  int32_t PageSize() const { return FPageSize; }
  int32_t CurrentCut() const { return FCurrentCut; }
  bool SizeOverflow() const { return FSizeOverflow; }
  void ResetPages();
  // true when the line from ATop to ABottom must not be placed.
  bool CheckOverflow(int32_t ATop, int32_t ABottom, const TRect& ARect);
  bool CheckOverflow(int32_t ATop, int32_t ABottom) { return CheckOverflow(ATop, ABottom, FDestRect); }
  void PageBreak(int32_t ATop);

  // The line state and the node selection that the layout routines share.
  bool IsDrawing() const { return !FDrawOptions.Contient(doCalcSize); }
  void SelectNode(THtmlContent* AHC);
  int32_t NodeFontSize(THtmlContent* AHC);
  bool NewLine(const TRect& ARect, TPoint& APos, int& AMaxX);
  void ResetLine();
  void IncreaseLineInput(int32_t ATop, int32_t ABottom);
  int32_t LineHeight();
  void MoveToX(TPoint& APos, int AX, int& AMaxX);
  void MarkNotFullyVisible(THtmlContent* AHC);
  bool DrawNode(THtmlContent* AHC, const TRect& ARect, TPoint& APos, int& AMaxX, bool ARedraw);
  bool DrawChildren(THtmlBlock* AHB, const TRect& ARect, TPoint& APos, int& AMaxX);
  void SetBrushColor(TColor AColor);
  int32_t DefaultCharHeight() const { return FDefaultCharHeight; }
  int32_t ButtonSpace() const { return FButtonSpace; }
  int32_t LiLeftSpace() const { return FLiLeftSpace; }

  // Shapes: anti-aliased during a draw outside print mode, else the plain canvas.
  void Ellipse(const TRect& ARect, uint8_t AAlpha);
  void Line(TPoint APt1, TPoint APt2);
  void Rectangle(const TRect& ARect);
  void RoundRectangle(const TRect& ARect, int ARadius);

  // Layout routines of the block kinds and of text.
  bool DrawDivision(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawHeading(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawList(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawListItem(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawBlockquote(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawCaption(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawFieldSet(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawTable(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawTextInline(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX);
  // Layout routines of the other inline kinds, and the measure and text of form fields.
  bool DrawInlineContainer(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawBr(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawHr(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawImage(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawGlyvoFont(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawInput(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawSelect(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawTextArea(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX);
  TSize InputSize(THtmlInLine* AHI, const TRect& ARect, std::string_view AText);
  void DrawInputText(THtmlContent* AHC, const TRect& ARect, std::string_view AText);

private:
  friend class THtmlContent;
  friend class THtmlInLine;
  friend class THtmlBlock;
  friend class TAnalyseurHtml;
  friend class TTableManager;
  friend class TGardeDessinHtml;

  static TRoutinesDessinHtml RoutinesDuDocument();
  void BeginDraw();
  void InitialiserPages(TPoint& APos);
  void EcrireSauvegardeNoeud(THtmlContent* AHC, const TPoint& APos, const TRect& ARect);
  bool DrawTextNode(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool DrawTextPiece(THtmlInLine* AHI, std::string_view S, const TRect& ARect, TPoint& APos, int& AMaxX, bool& AWrapPending, bool& AStop,
                     THtmlBlock* AJustified, uint32_t AFlags);
  bool BreakLine(const TRect& ARect, TPoint& APos, int& AMaxX);
  bool BreakLineEnding(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX);
  bool ParagraphEdge(THtmlBlock* AHC, bool AOpening, const TRect& ARect, TPoint& APos, int& AMaxX);
  void StartBlockRects(THtmlBlock* AHC, const TRect& ARect, const TPoint& APos);
  void EndBlockRects(THtmlBlock* AHC, const TRect& AOuter, const TRect& R, TPoint& APos, int& AMaxX);
  static void WidenMaxX(const TRect& AOuter, const TRect& R, int AInnerMax, int& AMaxX);
  // The end of a block: its rectangles, its background when it has one, its borders.
  void FinirBloc(THtmlBlock* AHC, const TRect& AOuter, const TRect& R, TPoint& APos, int& AMaxX, bool AFond);
  bool NeedsBackground(THtmlBlock* AHC);
  void PaintBackground(THtmlBlock* AHC, const TRect& R, size_t AFirst);
  bool ParentNoEmptyLine(const THtmlBlock* AHC) const;
  TRect ContentRect(THtmlBlock* AHC, const TRect& ARect, const TPoint& APos);
  void PeindreChamp(THtmlInLine* AHI, const TRect& R, const std::string& V);
  void PeindrePuce(THtmlInLine* AHI, const TRect& R, const std::string& V);
  bool GdiPlusUtilisable() const { return FGdiPlus && !FDrawOptions.Contient(doPrintMode); }

  void ViderNoeuds();
  // The flat list in document order again, after nodes were added inside the tree.
  void RefaireListePlate();
  std::vector<THtmlContent*> MarquerMot(THtmlInLine* ANoeud, const std::u32string& AMot, bool ASensibleCasse, bool ASensibleAccents);
  void ReparerTableaux();
  void RetirerSousArbreDeListePlate(const THtmlContent* AHC);

  int32_t FDocMargin = -1;
  TSize FCurrTxtSize{};
  int32_t FLineSize = 0;
  int32_t FIncreaseLineInputTop = 0, FIncreaseLineInputBottom = 0;
  bool FFirstOfTheLine = false;
  int32_t FCurrentCut = 0;
  bool FTextHappened = false;
  bool FIgnoreSpace = false;
  bool FLoaded = false;
  bool FVClEnabled = true;
  TColor FOverrideFtClr = 0;
  bool FWordsSelected = false;
  bool FSizeOverflow = false;
  bool FPageBreak = false;
  int32_t FLastPageY = 0, FPageIndex = 0, FPageSize = 0, FSumTopPages = 0;
  std::vector<int32_t> FPagesHeights;
  TypeDrawOptions FMPOptions;
  THtmlContent* FCurrContent = nullptr;  // weak
  THtmlInLine* FCurrInline = nullptr;  // weak
  THtmlBlock* FCurrentUlOl = nullptr;  // weak
  THtmlBlock* FLastBlock = nullptr;  // weak
  int32_t FLiCounter = 0, FLiLeftSpace = 0, FLiIndent = 0;
  bool FOlSequence = false;
  std::string FHTMLString;
  std::string FPlainText;
  TypeLineSpacing FLineSpacing = lsNormal;
  int32_t FLineSpacingPx = 0;
  std::chrono::nanoseconds FPrepareTime{0}, FDrawingTime{0};
  TRect FDestRect{};
  std::vector<int32_t> FSuggestedCuts;
  float FZoomFactor = 1.0f;
  TypeUrlType FUrlType = utDefault;
  TJeuxCouleurs FJeuCouleur;
  bool FCouleursAuto = true;
  int32_t FDefaultCharHeight = 0;
  double FCnvsFontRatio = 1.0;
  int32_t FComponentSpace = 0, FButtonSpace = 0, FInputPadding = 0, FMinInputWidth = 0, FMinButtonWidth = 0;
  TypeDrawOptions FDrawOptions;
  std::vector<THtmlContent*> FFlatChildNodes;  // every node but the document, in document order; not owned
  const TEntitesHtml* FEntitesHtml = nullptr;  // the shared table
  TCanvas* FCanvas = nullptr;  // weak: the canvas of the current draw
  std::weak_ptr<TObjetsHoteHtml> FObjetsHote;
  TRoutinesDessinHtml FRoutinesDessin;
  std::unique_ptr<TGraphicsGDIPlus> FGdiPlus;  // during a draw only
};
