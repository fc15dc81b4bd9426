// The node model: construction, tag defaults, tree operations, values of form fields, colours
// and debug texts. Attributes, CSS and inheritance are in VnDrawHTMLStyles.cpp, the document
// and its parser in VnDrawHTMLDocument.cpp.
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"

#include "CommunProduits/Affichage/HTML/VnDrawHTMLTableManager.h"

#include <algorithm>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr const char* SautLigne = "\r\n";
// Spaces added per tree level in the chain that GetDepth prints.
constexpr int IndentationDebug = 3;

// Font size steps of the headings h1 to h6.
constexpr int32_t DeltasTitres[] = {8, 6, 4, 2, 1, 0};
constexpr const char* PoliceChasseFixe = "Courier New";

// A zero width or height already counts as empty, and so does an inverted rectangle.
bool RectVide(const TRect& R) { return R.Right <= R.Left || R.Bottom <= R.Top; }

std::string TexteRect(const char* ANom, int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom)
{
  return Format("%s[%d,%d,%d,%d]", {ANom, ALeft, ATop, ARight, ABottom});
}

// The sides print as left, top, right, bottom, not in the CSS order that starts at the top.
std::string TexteCotes(const char* ANom, const TBorderPixels& ACotes)
{
  return TexteRect(ANom, ACotes[bLeft], ACotes[bTop], ACotes[bRight], ACotes[bBottom]);
}

// Tests for exactly zero, so a negative margin still shows in the debug text, whereas HasBorders
// asks for widths above zero.
bool CotesNuls(const TBorderPixels& ACotes)
{
  return std::all_of(ACotes.begin(), ACotes.end(), [](int32_t v) { return v == 0; });
}
}  // namespace

// ---- THtmlContent ----------------------------------------------------------------------------

THtmlContent::THtmlContent() = default;

// The children go with the node, but nothing here takes it off the document's flat list, which
// holds plain pointers. Code that drops nodes while the document lives must call
// RetirerDeListePlate first.
THtmlContent::~THtmlContent() = default;

// Copies alignment, text angle and link once, at the time of the call; a later change on the
// parent does not come down through here. With a nil parent the node keeps the values it had.
void THtmlContent::SetParent(THtmlContent* AParent)
{
  FParent = AParent;
  // The cached block belongs to the old chain of parents; ParentBlock looks it up again on demand.
  FParentBlock = nullptr;
  if (!AParent)
    return;
  FVAlign = AParent->FVAlign;
  FHAlign = AParent->FHAlign;
  FTextAngle = AParent->FTextAngle;
  FURL = AParent->FURL;
}

THtmlBlock* THtmlContent::ParentBlock()
{
  // The nearest block ancestor is searched once and kept. Without one the document, itself a
  // block, stands in; if that is nil too, nothing is cached and the next call searches again.
  if (!FParentBlock) {
    for (THtmlContent* A = FParent; A && !FParentBlock; A = A->FParent)
      FParentBlock = dynamic_cast<THtmlBlock*>(A);
    if (!FParentBlock)
      FParentBlock = FDocument;
  }
  return FParentBlock;
}

int THtmlContent::Depth() const
{
  int n = 0;
  for (const THtmlContent* A = FParent; A; A = A->FParent)
    ++n;
  return n;
}

std::string THtmlContent::Title() const { return DesechapperXmlSimple(FTitle, true); }

// FTitle holds the encoded text, so read the plain one through Title() and not from the field.
void THtmlContent::SetTitle(std::string_view ATitle) { FTitle = EncoderAttributHTML(ATitle); }

TRect THtmlContent::ZoneRect() const
{
  TRect LRes{};
  // The node's own rectangles win and the children are then not consulted. Rectangles {0,0,50,10}
  // and {0,10,30,20} give {0,0,50,20}.
  if (!FRects.empty()) {
    LRes = FRects[0];
    for (size_t i = 1; i < FRects.size(); ++i)
      LRes = UnionRect(LRes, FRects[i]);
    return LRes;
  }
  for (const auto& LEnfant : FChildNodes) {
    TRect LZone = LEnfant->ZoneRect();
    // While the result is still empty it is replaced, not united, so the zero start rectangle
    // never pulls the zone towards the origin.
    LRes = RectVide(LRes) ? LZone : UnionRect(LRes, LZone);
  }
  return LRes;
}

double THtmlContent::CanvasRatio() const { return FDocument ? FDocument->FCnvsFontRatio : 1.0; }

// The order of the tests is the priority: a disabled document beats the selection, which beats the
// override, then the node's colour, then the document's. Only the last three pass through
// AutoColor.
TColor THtmlContent::GetColorFont() const
{
  if (!FDocument)
    return FColors[fcsFont];
  if (!FDocument->FVClEnabled)
    return FDocument->DisabledFontColor();
  if (FSelected)
    return clHighlightText;
  // An override of 0 is no override: black cannot be forced.
  TColor LCouleur = FDocument->FOverrideFtClr != 0 ? FDocument->FOverrideFtClr
    : FColors[fcsFont] != clNone                   ? FColors[fcsFont]
                                                   : FDocument->FColors[fcsFont];
  return FDocument->AutoColor(LCouleur);
}

// Unlike the font colour, a frame colour has no override and no fallback to the document: clNone
// goes to AutoColor as it is.
TColor THtmlContent::GetColorFrame() const
{
  if (!FDocument)
    return FColors[fcsFrame];
  if (!FDocument->FVClEnabled)
    return FDocument->DisabledFrameColor();
  if (FSelected)
    return clHighlightText;
  return FDocument->AutoColor(FColors[fcsFrame]);
}

// The base rule ignores the kind of child and looks only at the open state. A node without a
// document raises instead of answering false.
bool THtmlContent::CanAddChild(TypeHtmlInLine)
{
  if (!FDocument)
    throw Exception(VnDrawHTML_RS_ErrorDocumentNil.Texte());
  return FState == opened;
}

bool THtmlContent::HasBorders() const
{
  // One side wider than zero is enough; border styles and colours play no part.
  return std::any_of(FBorderPixels.begin(), FBorderPixels.end(), [](int32_t v) { return v > 0; });
}

// The document must be set, which AddInlineChild and AddBlockChild ensure by calling CanAddChild
// first. The node goes to the end of the flat list, so document order holds only while nodes are
// added in that order.
void THtmlContent::AppendChild(std::unique_ptr<THtmlContent> AChild)
{
  // The plain pointer is taken before the move below, which leaves AChild nil.
  FDocument->FFlatChildNodes.push_back(AChild.get());
  FChildNodes.push_back(std::move(AChild));
}

// The tree owns the new node and the caller gets a borrowed pointer. The node joins the tree as
// the last step, so an exception before that frees it and leaves the tree unchanged.
THtmlInLine* THtmlContent::AddInlineChild(TypeHtmlInLine AInLineType)
{
  if (!CanAddChild(AInLineType))
    throw Exception(VnDrawHTML_RS_ErrorNoeudInterdit.Texte());
  auto LNoeud = std::make_unique<THtmlInLine>();
  THtmlInLine* L = LNoeud.get();
  // Must precede the tag defaults: it copies the parent's alignment, which sub and sup then
  // replace.
  L->SetParent(this);
  L->FInLineType = AInLineType;
  L->FDocument = FDocument;
  switch (AInLineType) {
    case hiText:
    case hiBr:
    case hiInput:
    case hiImg:
    // These kinds hold no children; being closed from the start, they make CanAddChild refuse.
    case hiGlyvoFont: L->FState = closed; break;
    case hiHr:
      L->FState = closed;
      L->FColors[fcsFrame] = cl3DDkShadow;
      break;
    // Taken from the document at creation; SetUrlType does not reach links that already exist.
    case hiA: L->FUrlType = FDocument->FUrlType; break;
    case hiSub: L->FVAlign = vaAlignBottom; break;
    case hiSup: L->FVAlign = vaAlignTop; break;
    case hiStrong:
    case hiB:
      L->FftStyles.Inclure(fsBold);
      L->FFontWeight = fwBold;
      break;
    case hiEm:
    case hiI:
      L->FftStyles.Inclure(fsItalic);
      L->FFontStyle = ftsItalic;
      break;
    case hiDel: L->FftStyles = {fsStrikeOut}; break;
    case hiIns: L->FftStyles = {fsUnderline}; break;
    case hiMark: L->FColors[fcsBkg] = clYellow; break;
    case hiDfn:
    case hiCite:
    case hiVar:
    case hiAddress:
      L->FftStyles = {fsItalic};
      L->FFontStyle = ftsItalic;
      break;
    case hiCode:
    case hiKbd:
    case hiSamp:
    case hiPre: L->FftName = PoliceChasseFixe; break;
    default: break;
  }
  // The width is set, yet HasBorders still answers false for an input, as its kind is not in the
  // list there.
  if (AInLineType == hiInput)
    L->FBorderPixels = {1, 1, 1, 1};
  // The routine is chosen from the document and the kind, so both must be set by now.
  L->BindDrawFunc();
  AppendChild(std::move(LNoeud));
  return L;
}

void THtmlContent::CloseRecursive()
{
  FState = closed;
  for (auto& LEnfant : FChildNodes)
    LEnfant->CloseRecursive();
}

// Call it while the subtree is still alive, before its owner frees it.
void THtmlContent::RetirerDeListePlate()
{
  if (FDocument)
    FDocument->RetirerSousArbreDeListePlate(this);
}

std::string THtmlContent::GetDepth() const
{
  std::vector<const THtmlContent*> LChaine;
  for (const THtmlContent* A = this; A; A = A->FParent)
    LChaine.push_back(A);
  std::string LRes;
  int LNiveau = 0;
  // Walks from the root down to this node. For a chain of three nodes the lines are indented by 0,
  // 3 and 6 spaces, and the returned text ends with 9 spaces, ready for what DebugLine adds.
  for (auto it = LChaine.rbegin(); it != LChaine.rend(); ++it, ++LNiveau)
    LRes += std::string(LNiveau * IndentationDebug, ' ') + "<" + (*it)->TypeToString() + ">" + SautLigne;
  return LRes + std::string(LNiveau * IndentationDebug, ' ');
}

std::string THtmlContent::DebugLine(bool AParentTree) const
{
  std::string LRes = AParentTree ? GetDepth() + " " : std::string();
  if (!FId.empty())
    LRes += " " + Format("ID: %s ", {FId});
  // The flag starts false, so a node that was never marked fully visible shows this too.
  if (!FFullyVisible)
    LRes += " OVERFLW!";
  if (FOverflowAttribute == oaHidden)
    LRes += " Overflow: hidden";
  return LRes;
}

std::vector<std::string> THtmlContent::PiecesInfos() const
{
  std::vector<std::string> LPieces;
  if (!FftName.empty() || FftSize > 0)
    LPieces.push_back(Format("[%s %d]", {FftName, FftSize}));
  if (!FftStyles.EstVide())
    LPieces.push_back(StyleCSSPolice(FftStyles));
  static constexpr std::pair<TypeFontColorStyle, const char*> LCouleurs[] = {{fcsBkg, "Bkg"}, {fcsFrame, "Bordr"}, {fcsFont, "FtClr"}};
  // A colour equal to the document's own is left out, so only what sets the node apart is listed.
  for (auto [LGenre, LLibelle] : LCouleurs)
    if (FColors[LGenre] != clNone && (!FDocument || FColors[LGenre] != FDocument->FColors[LGenre]))
      LPieces.push_back(Format("%s %s", {LLibelle, CouleurVersHTML(FColors[LGenre])}));
  if (FWidth > 0)
    LPieces.push_back(Format("width:%d", {FWidth}));
  if (FWidthPerCent > 0)
    LPieces.push_back(Format("width:%d%%", {FWidthPerCent}));
  if (!CotesNuls(FBorderPixels))
    LPieces.push_back(TexteCotes("BordPx", FBorderPixels));
  if (!CotesNuls(FMarginPixels))
    LPieces.push_back(TexteCotes("MargPx", FMarginPixels));
  if (!CotesNuls(FPaddingPixels))
    LPieces.push_back(TexteCotes("PaddPx", FPaddingPixels));
  if (!(FMarginPerCent == TRect{}))
    LPieces.push_back(TexteRect("Marg%", FMarginPerCent.Left, FMarginPerCent.Top, FMarginPerCent.Right, FMarginPerCent.Bottom));
  if (!(FPaddingPerCent == TRect{}))
    LPieces.push_back(TexteRect("Padd%", FPaddingPerCent.Left, FPaddingPerCent.Top, FPaddingPerCent.Right, FPaddingPerCent.Bottom));
  // Only the first rectangle is shown, even when the node was drawn over several lines.
  if (!FRects.empty())
    LPieces.push_back(TexteRect("DrawRect", FRects[0].Left, FRects[0].Top, FRects[0].Right, FRects[0].Bottom));
  if (IsAligned())
    LPieces.push_back("align: " + std::string(MotsTextAlign[FHAlign]));
  return LPieces;
}

std::string THtmlContent::InfosToString() const
{
  std::string LRes;
  for (const std::string& LPiece : PiecesInfos())
    AjouterAvecSeparateur(LRes, LPiece, ", ");
  return LRes;
}

// ---- THtmlInLine -----------------------------------------------------------------------------

THtmlInLine::THtmlInLine() = default;

THtmlInLine::~THtmlInLine() = default;

// The routine is looked up once and stored. If the kind or the document's routines change later,
// the node keeps the old one until this runs again.
void THtmlInLine::BindDrawFunc()
{
  const TRoutinesDessinHtml* LRoutines = FDocument ? &FDocument->FRoutinesDessin : nullptr;
  FDrawFunc = LRoutines && LRoutines->RoutineEnLigne ? LRoutines->RoutineEnLigne(FInLineType) : TDrawHiNodeFunc();
}

// The base test comes first, so even a text node raises when it has no document. Text areas are
// not refused here; AddInlineChild filters what they accept.
bool THtmlInLine::CanAddChild(TypeHtmlInLine AInLineType)
{
  return THtmlContent::CanAddChild(AInLineType) && FInLineType != hiText && FInLineType != hiInput;
}

bool THtmlInLine::HasBorders() const
{
  // Other kinds, such as b or strong, answer false whatever widths they carry.
  static constexpr TypeHtmlsInLine LAvecBordures{hiSpan, hiA,   hiSub, hiSup,  hiDel,     hiIns, hiMark, hiDfn,      hiCode,
                                                 hiCite, hiVar, hiKbd, hiSamp, hiAddress, hiPre, hiImg,  hiGlyvoFont};
  return LAvecBordures.Contient(FInLineType) && THtmlContent::HasBorders();
}

bool THtmlInLine::InheritsFontColor() const { return FInLineType != hiInput && FInLineType != hiTextArea; }

// Callers must test for nil. Inside a text area a tag other than text gives nil even when the area
// is closed, while any other forbidden addition raises.
THtmlInLine* THtmlInLine::AddInlineChild(TypeHtmlInLine AInLineType)
{
  // A text area holds its text only; other tags inside it are ignored.
  if (FInLineType == hiTextArea && AInLineType != hiText)
    return nullptr;
  return THtmlContent::AddInlineChild(AInLineType);
}

std::string THtmlInLine::TypeToString() const { return std::string(BalisesEnLigneHtml[FInLineType]); }

std::string THtmlInLine::DebugLine(bool AParentTree) const
{
  std::string LRes = THtmlContent::DebugLine(AParentTree);
  if (!FURL.empty())
    LRes += " " + Format(" => @%s", {FURL});
  if (!FClearText.empty())
    LRes += " " + FClearText;
  return LRes;
}

std::string THtmlInLine::InfosToString() const
{
  std::vector<std::string> LPieces = PiecesInfos();
  std::string LRes;
  for (const std::string& LPiece : LPieces)
    AjouterAvecSeparateur(LRes, LPiece, ", ");
  if (!FName.empty())
    LRes += Format(", name=%s", {FName});
  if (!FValue.empty())
    LRes += Format(", value=%s", {FValue});
  // Shows the node's own flag, not Disabled(), which also counts a disabled document.
  if (FInLineType == hiInput && (FInputAttribute == iaCheckbox || FInputAttribute == iaRadio || FInputAttribute == iaToggleSwitch))
    LRes += Format(", checked=%d, disabled=%d", {FChecked ? 1 : 0, FDisabled ? 1 : 0});
  return LRes;
}

// The limit applies on reading only; FValue keeps the whole text, and a limit of zero or less
// means none. The cut copy is cached, so code that writes FValue must clear FMaxLValueValide.
std::string THtmlInLine::GetValue() const
{
  if (FMaxLength <= 0)
    return FValue;
  if (!FMaxLValueValide) {
    // The limit counts characters while substr counts bytes, hence the conversion.
    FMaxLValue = FValue.substr(0, OctetDuCaractere(FValue, static_cast<size_t>(FMaxLength)));
    FMaxLValueValide = true;
  }
  return FMaxLValue;
}

void THtmlInLine::SetValue(std::string_view AValue)
{
  // Compares with the uncut text: with a limit of 3 and "abcdef" stored, Value() gives "abc", and
  // setting "abc" is still a change.
  if (!EstSaisie() || AValue == FValue)
    return;
  FValue = AValue;
  FMaxLValueValide = false;
  FContentModified = true;
}

bool THtmlInLine::GetDisabled() const { return FDisabled || (FDocument && !FDocument->FVClEnabled); }

void THtmlInLine::SetDisabled(bool ADisabled)
{
  // Compares the node's own flag. After SetDisabled(false), Disabled() remains true as long as the
  // document is disabled.
  if (!EstSaisie() || ADisabled == FDisabled)
    return;
  FDisabled = ADisabled;
  FContentModified = true;
}

// Touches this node alone: checking a radio input does not uncheck the others of its group.
void THtmlInLine::SetChecked(bool AChecked)
{
  if (!EstSaisie() || AChecked == FChecked)
    return;
  FChecked = AChecked;
  FContentModified = true;
}

void THtmlInLine::SetDown(bool ADown)
{
  if (!EstSaisie() || ADown == FDown)
    return;
  FDown = ADown;
  FContentModified = true;
}

namespace
{
// Collects depth first, in child order. ClearText of a text, option or select node returns only
// its own text, so the descent below adds nothing twice.
void AjouterTextesDescendants(const THtmlContent& ANoeud, std::string& ATexte)
{
  for (const auto& LEnfant : ANoeud.ChildNodes()) {
    if (auto LEnLigne = dynamic_cast<const THtmlInLine*>(LEnfant.get()); LEnLigne && LEnLigne->InLineType() == hiText)
      ATexte += LEnLigne->ClearText();
    else if (LEnLigne && (LEnLigne->InLineType() == hiOption || LEnLigne->InLineType() == hiSelect))
      ATexte += LEnLigne->ClearText();
    AjouterTextesDescendants(*LEnfant, ATexte);
  }
}
}  // namespace

// Kinds not listed, such as a link or bold node, give an empty text even when they have text
// children.
std::string THtmlInLine::GetClearText() const
{
  switch (FInLineType) {
    case hiSpan: {
      std::string LRes;
      AjouterTextesDescendants(*this, LRes);
      return LRes;
    }
    case hiText:
    case hiSelect:
    case hiOption: return FClearText;
    case hiTextArea: {
      std::string LRes = FClearText;
      AjouterTextesDescendants(*this, LRes);
      // line ends are kept as CR in a text area and given back as CR LF
      std::string LLignes;
      LLignes.reserve(LRes.size());
      // "a\rb" comes out as "a\r\nb".
      for (char c : LRes) {
        LLignes += c;
        if (c == '\r')
          LLignes += '\n';
      }
      return LLignes;
    }
    default: return {};
  }
}

void THtmlInLine::SetClearText(std::string_view AText)
{
  switch (FInLineType) {
    case hiSpan:
      // Only the first direct text child is replaced, with the text as given; a span without one
      // stays unchanged.
      for (auto& LEnfant : FChildNodes)
        if (auto LTexte = dynamic_cast<THtmlInLine*>(LEnfant.get()); LTexte && LTexte->FInLineType == hiText) {
          LTexte->FClearText = AText;
          break;
        }
      break;
    case hiText:
    case hiSelect: {
      std::string LTexte(AText);
      // Removal comes before the reduction because it can bring spaces together: "a \n b" becomes
      // "a  b", then "a b". Line ends leave no space behind, so "a\nb" gives "ab".
      SupprimerCaracteres(LTexte, "\t\n\r");
      std::string LReduit;
      for (char c : LTexte)
        if (c != ' ' || LReduit.empty() || LReduit.back() != ' ')
          LReduit += c;
      FClearText = LReduit;
      break;
    }
    case hiInput:
      if (FInputAttribute == iaText) {
        FValue = AText;
        SupprimerCaracteres(FValue, "\t\n\r");
        // The cut copy was made from the old value.
        FMaxLValueValide = false;
      }
      break;
    case hiTextArea: {
      if (!FDocument)
        break;
      // The flat list must let go of the children before clear() frees them.
      for (auto& LEnfant : FChildNodes)
        LEnfant->RetirerDeListePlate();
      FChildNodes.clear();
      // A line end is kept as CR, as the document's text area holds it: CR LF (given back by
      // ClearText) and the memo's LF alone both end one line.
      std::string LTexte;
      LTexte.reserve(AText.size());
      for (size_t I = 0; I < AText.size(); ++I) {
        // The LF of a CR LF is skipped because its CR was already copied: "a\r\nb\nc" becomes
        // "a\rb\rc". Tabs are dropped.
        if (AText[I] == '\t' || (AText[I] == '\n' && I > 0 && AText[I - 1] == '\r'))
          continue;
        LTexte += AText[I] == '\n' ? '\r' : AText[I];
      }
      if (!LTexte.empty()) {
        // AddInlineChild refuses a closed node, so the area is opened for this one addition. The
        // text goes straight into the field because SetClearText would strip the CRs.
        FState = opened;
        AddInlineChild(hiText)->FClearText = LTexte;
        FState = closed;
      }
      break;
    }
    default: break;
  }
}

// AGreyed changes only the sign's colour and the background; the main glyph takes its colour from
// GetColorFont, which greys with the document.
TypeInfoChar THtmlInLine::GetInfoChar(bool AGreyed) const
{
  TypeInfoChar LRes = TypeInfoChar::CreateBasic(FGlyvoCode, GetColorFont(), efsNormal, rGrand);
  TypeInfoSuperposition& LSigne = LRes.InfoSuperposition;
  LSigne.SuperposVAlign = AlignementGlypheDeVAlign(FVAlign);
  LSigne.SuperposClr = AGreyed ? fcBaseColor : FGlyvoSupClr;
  // A sign and a state text exclude each other, and the sign wins.
  if (FGlyvoSuperPos != fsNone)
    LSigne.Superposition = FGlyvoSuperPos;
  else
    LSigne.SuperposText = FGlyvoStateText;
  // Code 0 means no full-frame glyph.
  if (FFullFrmGlyvoCode != 0) {
    TypeFullFrameSuperpositionInfoChar LPlein =
      TypeFullFrameSuperpositionInfoChar::CreateFFBasic(FFullFrmGlyvoCode, FFullFrmGlyvoRatio, FFullFrmGlyvoClr);
    LPlein.Detoure = FFullFrmDetour;
    LRes.FullFrameSuperpositionInfo.push_back(LPlein);
  }
  LRes.DetourageForce = FGlyvoDetourForce;
  LRes.DetourageColor = FGlyvoDetourColor;
  LRes.AvecRondBlancDessous = FGlyvoFontRondBlancEnDessous;
  LRes.BkgColor = AGreyed ? clNone : FColors[fcsBkg];
  return LRes;
}

// ---- THtmlBlock ------------------------------------------------------------------------------

THtmlBlock::THtmlBlock() = default;

// Defined here because destroying FTM needs the complete TTableManager, which the header only
// declares.
THtmlBlock::~THtmlBlock() = default;

// The position in the tag table is the enumeration value, so both must keep the same order;
// TypeToString relies on it in the other direction. ABlockType is left untouched when the name is
// unknown.
bool THtmlBlock::FindBlockTag(std::string_view AName, TypeHtmlBlock& ABlockType)
{
  int i = ChercherDansTable(BalisesBlocHtml, AName);
  if (i < 0)
    return false;
  ABlockType = static_cast<TypeHtmlBlock>(i);
  return true;
}

bool THtmlBlock::FindInLineTag(std::string_view AName, TypeHtmlInLine& AInLineType)
{
  int i = ChercherDansTable(BalisesEnLigneHtml, AName);
  if (i < 0)
    return false;
  AInLineType = static_cast<TypeHtmlInLine>(i);
  return true;
}

THtmlBlock* THtmlBlock::AddBlockChild(TypeHtmlBlock ABlockType)
{
  // The base rule ignores its argument, so hiSpan is only a filler.
  if (!THtmlContent::CanAddChild(hiSpan))
    throw Exception(VnDrawHTML_RS_ErrorNoeudInterdit.Texte());
  auto LNoeud = std::make_unique<THtmlBlock>();
  THtmlBlock* L = LNoeud.get();
  L->SetParent(this);
  L->FBlockType = ABlockType;
  L->FDocument = FDocument;
  switch (ABlockType) {
    case hbTh:
    // Replaces the alignment that SetParent copied from the parent.
    case hbCaption: L->FHAlign = haCenter; break;
    case hbH1:
    case hbH2:
    case hbH3:
    case hbH4:
    case hbH5:
    case hbH6:
      L->FftStyles = {fsBold};
      // Needs hbH1 to hbH6 consecutive and in the order of the table: h3 has index 2 and so a step
      // of 4.
      L->FDeltaFtSize = DeltasTitres[ABlockType - hbH1];
      break;
    case hbFieldSet:
      // A new node's border styles are psClear and its colours clNone, so the frame needs style,
      // colour and width together.
      L->FBorderStyles = {psSolid, psSolid, psSolid, psSolid};
      L->FBorderColors.fill(CouleurSeparateur());
      L->FBorderPixels = {1, 1, 1, 1};
      L->FPaddingPixels[bTop] = 7;
      L->FPaddingPixels[bRight] = 0;
      L->FPaddingPixels[bBottom] = 7;
      L->FPaddingPixels[bLeft] = 7;
      break;
    default: break;
  }
  L->BindDrawFunc();
  AppendChild(std::move(LNoeud));
  return L;
}

// As for inline nodes, the function stays empty without a document or a block provider; FBlockType
// must be set before.
void THtmlBlock::BindDrawFunc()
{
  const TRoutinesDessinHtml* LRoutines = FDocument ? &FDocument->FRoutinesDessin : nullptr;
  FDrawFunc = LRoutines && LRoutines->RoutineBloc ? LRoutines->RoutineBloc(FBlockType) : TDrawHbNodeFunc();
}

std::string THtmlBlock::TypeToString() const { return std::string(BalisesBlocHtml[FBlockType]); }

std::string THtmlBlock::DebugLine(bool AParentTree) const
{
  std::string LRes = THtmlContent::DebugLine(AParentTree);
  if (FTM)
    LRes += FTM->Layout == tlCollapsed ? " Collapsed" : FTM->Layout == tlExpanded ? " Expanded" : " Fixed";
  return LRes;
}
