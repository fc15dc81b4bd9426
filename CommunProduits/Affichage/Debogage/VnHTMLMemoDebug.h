#pragma once
// The developer's HTML source memo: the system's own HTML laid out one tag per line, tags,
// attribute names and quoted values coloured, tag names the HTML engine does not know marked,
// tag and attribute words suggested while typing inside a tag, and indentation kept by Enter,
// Home and Backspace. TShowSourceForm shows one modally with "Apply" (the edited source back to
// the caller) and the conversion into a string expression of program source.
//
//   IPtr<IHTMLMemoDebug> LMemo(Creer<TVnHTMLMemoDebug>(this));
//   TRect LPlace{};
//   LMemo->AfficherSource("<div><p>a</p></div>", LPlace, [&](const std::string& A) { Appliquer(A); });
//
// Positions are code points; a line's column 0 is its first character. Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnSuggestListBox.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Journal/I_HTMLDebug.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "Plateforme/Vcl/ExtCtrls.h"

class TVnButton;

VN_RESOURCESTRING(VnHTMLMemoDebug_RS_Appliquer, "Apply");
VN_RESOURCESTRING(VnHTMLMemoDebug_RS_ConvertirEnChaine, "Convertir en chaîne");
VN_RESOURCESTRING(VnHTMLMemoDebug_RS_Source, "Source HTML");

// ---- The memo's rules on plain text (no control needed) -----------------------------------

// One tag per line, indented by two spaces a level.
std::string FormaterSourceHtml(const std::string& ATexte);
// The 204 words suggested: the HTML engine's tag, property, attribute and value tables.
const std::vector<std::string>& VocabulaireHtmlMemo();
// Known to the engine, without regard to case.
bool MotHtmlConnu(const std::string& AMot);

inline constexpr TColor CouleurBaliseMemo = 0xFF0000;  // blue
inline constexpr TColor CouleurAttributMemo = 0x0000FF;  // red
inline constexpr TColor CouleurValeurMemo = 0x800080;  // purple

struct TPlageCouleurHtml
{
  int Debut = 0;  // in the line
  int Longueur = 0;
  TAttributsTexte Attributs;
};
// The formats of one line, to apply in order (the first resets the whole line).
std::vector<TPlageCouleurHtml> ColorationLigneHtml(const std::u32string& ALigne);

// The word around AColonne: [ADebut, AFin); false when the line (without its trailing spaces)
// is empty or shorter than the column.
bool BornesMotCourant(const std::u32string& ALigne, int AColonne, int& ADebut, int& AFin);
// The words to suggest for the caret at AColonne (empty outside a tag).
std::vector<std::string> SuggestionsHtml(const std::u32string& ALigne, int AColonne);
// The line once AValeur replaced the word [ADebut, AFin), the tag closed when the word is a
// tag name being typed; ACaret receives the column just after the value.
std::u32string LigneAvecSuggestion(const std::u32string& ALigne, int ADebut, int AFin, const std::u32string& AValeur, int& ACaret);
// "  'a'\n+ 'b';": the lines as a string expression of program source.
std::string ConvertirEnChaineCode(const std::vector<std::string>& ALignes);

class TVnHTMLMemoDebug;

class TSuggestListBoxHTMLMemoDebug : public TSuggestListBox
{
  VN_CLASSE(TSuggestListBoxHTMLMemoDebug, TSuggestListBox)
public:
  TSuggestListBoxHTMLMemoDebug(TComponent* AOwner, IHTMLMemoDebug* AMemo) : TSuggestListBox(AOwner), FMemo(AMemo) {}
  void ValiderSuggestion() override;

private:
  IHTMLMemoDebug* FMemo;  // weak: the memo owns the list
};

class TVnHTMLMemoDebug : public TCustomRichEdit, public IHTMLMemoDebug
{
  VN_CLASSE(TVnHTMLMemoDebug, TCustomRichEdit, IHTMLMemoDebug)
public:
  // The pause after the last typed character before the caret line is recoloured, ms.
  static constexpr uint32_t DelaiColoration = 200;

  explicit TVnHTMLMemoDebug(TComponent* AOwner = nullptr);

  void InsererSuggestion(const std::string& AValeur) override;
  bool AfficherSource(const std::string& ASource, TRect& ARect, const TProcAppliquer& AAppliquer) override;

  // Lays the text out and, when asked, colours all of it; the caret stays where it was.
  void Reformater(bool AColorer);
  void FormaterSource();
  void ColorerTout();
  void ColorerLigne(int AOffset, int ALigne);
  // The word at the caret, its bounds kept for InsererSuggestion.
  std::string MotCourant();
  void Suggerer();

  bool ColorationActive() const { return FColorationActive; }
  bool MinuterieEnCours() const { return FMinuterie && FMinuterie->GetEnabled(); }
  TSuggestListBoxHTMLMemoDebug* ListeSuggestions() const { return FListeSuggestions; }

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  void WndProc(TMessage& AMessage) override;

protected:
  void TexteRemplace(size_t ADebut, size_t AAnciens, size_t ANouveaux) override;

private:
  void MasquerSuggestions();
  void RelancerMinuterie();
  void SurMinuterie(TObject*);
  // The caret's line and column; the line's start in the text.
  void PositionCaret(int& ALigne, int& AColonne, int& ADebutLigne) const;
  std::u32string LigneCourante(int ALigne) const;
  void RemplacerLigne(int ALigne, const std::u32string& ATexte, int ACaret);
  bool ToucheDebut();
  bool ToucheRetourArriere();
  void IndenterNouvelleLigne();

  bool FColorationActive = false;
  TTimer* FMinuterie = nullptr;  // owned by the memo, made on first need
  TSuggestListBoxHTMLMemoDebug* FListeSuggestions = nullptr;  // owned by the memo
  int32_t FDebutMot = 0;
  int32_t FFinMot = 0;
  int32_t FLigneMot = -1;
  // The character of a key the open list took (Enter, Escape) goes no further.
  bool FAvalerCaractere = false;
  // Where typing goes on in black, normal weight (the end of a recoloured line), -1 for nowhere:
  // the characters typed there do not continue the tag's colour before them.
  int64_t FPositionSaisieNormale = -1;
};

class TShowSourceForm : public TVnSkinForm
{
  VN_CLASSE(TShowSourceForm, TVnSkinForm)
public:
  explicit TShowSourceForm(TComponent* AOwner);

  TVnHTMLMemoDebug* Memo() const { return FMemo; }
  void SetMemo(TVnHTMLMemoDebug* A) { FMemo = A; }
  TVnButton* BtnApply() const { return FBtnApply; }
  TVnButton* BtnVersChaineCode() const { return FBtnVersChaineCode; }
  IHTMLMemoDebug::TProcAppliquer Appliquer;

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;

protected:
  void ConstruireFiche() override;
  void DoShow() override;

private:
  void BtnApplyClick(TObject*);
  void BtnVersChaineCodeClick(TObject*);
  TVnHTMLMemoDebug* FMemo = nullptr;  // owned by the form
  TVnButton* FBtnApply = nullptr;
  TVnButton* FBtnVersChaineCode = nullptr;
};

// What the component services hand out for IInstanciateurMemoDebugger.
class TInstanciateurMemoDebugger : public TObjetInterfacable, public IInstanciateurMemoDebugger
{
  VN_CLASSE(TInstanciateurMemoDebugger, TObjetInterfacable, IInstanciateurMemoDebugger)
public:
  TInstanciateurMemoDebugger() : TObjetInterfacable(true) {}
  IPtr<IHTMLMemoDebug> CreerMemoDebug(TComponent* AOwner) override;
};
IPtr<IInstanciateurMemoDebugger> CreateurMemoDebugger();

// The library option "debug" as the HTML viewers ask for it: their developer items show while
// it is on. Read at each question, so that the internal-use menu's change shows at once.
class TLecteurOptionDebugHtml : public TObjetInterfacable, public ILecteurOptionDebugHtml
{
  VN_CLASSE(TLecteurOptionDebugHtml, TObjetInterfacable, ILecteurOptionDebugHtml)
public:
  TLecteurOptionDebugHtml() : TObjetInterfacable(true) {}
  bool Debug() override;
};
