// The HTML viewer under the mouse and the keyboard: cursors and hovering, clicks on links and
// form fields, the three inline editors, text selection, copy and plain text.
#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Menus.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// Turns mouse input over the document into hover effects, text selection, opened links and edited
// form fields. A press ends the current edition and sets FAncre; moves with the left button down
// rebuild FSelection from that point; the release tells a drag from a click and gives the click to
// ClicSurNoeud. Three editors, created on first need, serve the fields in turn: OuvrirEditeur
// fills and places one, then TerminerEdition or ChoixListe writes the result to the node in
// FNoeudEdite. The last methods turn the selection or the whole document into text.
constexpr uint32_t IntervalleEdition = 50;
constexpr uint32_t IntervalleSurvol = 200;
constexpr TColor CouleurEffet = 0xE47501;
constexpr uint8_t OpaciteEffet = 30;
const std::string FinLigne = "\r\n";

// The single-line editor: Enter and Escape end the edition, both writing the text back.
class TEditeurLigneHtml : public TEdit
{
  VN_CLASSE(TEditeurLigneHtml, TEdit)
public:
  explicit TEditeurLigneHtml(TComponent* AOwner = nullptr) : TEdit(AOwner) {}
  // Called when an end key is pressed; PreparerEditeurs points it at TerminerEdition. It may stay
  // empty.
  std::function<void()> SurFin;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override
  {
    // Claims the same two keys that KeyDown handles; the two lists must be kept alike.
    return AKey == VK_RETURN || AKey == VK_ESCAPE || TEdit::VeutTouche(AKey, AShift);
  }
  void KeyDown(WPARAM& AKey, TShiftState AShift) override
  {
    if (AKey == VK_RETURN || AKey == VK_ESCAPE) {
      // Zeroed before the callback, so the key counts as used and the inherited handling never
      // sees it.
      AKey = 0;
      if (SurFin)
        SurFin();
      return;
    }
    TEdit::KeyDown(AKey, AShift);
  }
};

// The memo editor: Escape ends the edition; Enter makes a new line.
class TEditeurMemoHtml : public TMemo
{
  VN_CLASSE(TEditeurMemoHtml, TMemo)
public:
  explicit TEditeurMemoHtml(TComponent* AOwner = nullptr) : TMemo(AOwner) {}
  std::function<void()> SurFin;
  // Enter is not claimed here and follows TMemo's own rule, which lets it break the line.
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override { return AKey == VK_ESCAPE || TMemo::VeutTouche(AKey, AShift); }
  void KeyDown(WPARAM& AKey, TShiftState AShift) override
  {
    if (AKey == VK_ESCAPE) {
      AKey = 0;
      if (SurFin)
        SurFin();
      return;
    }
    TMemo::KeyDown(AKey, AShift);
  }
};

// hiInput covers buttons, check boxes and radios as well as text fields, so callers must still
// look at InputType.
bool EstSaisie(const THtmlContent* AHC) { return THtmlDocument::TestInLineType(AHC, TypeHtmlsInLine{hiInput, hiSelect, hiTextArea}); }

// The node or its nearest ancestor whose procedure (onclick, onmouseover, onmouseout) is set.
THtmlContent* NoeudAvecProcedure(THtmlContent* AHC, const std::string& (THtmlContent::*AProcedure)() const)
{
  // Starts with the node itself, and a null node gives null. The member pointer lets one walk
  // serve the three procedures.
  for (THtmlContent* N = AHC; N; N = N->Parent())
    if (!(N->*AProcedure)().empty())
      return N;
  return nullptr;
}

bool EstBlanc(std::string_view S) { return Trim(S).empty(); }

std::string Repeter(const std::string& AMotif, int ACompte)
{
  std::string L;
  for (int i = 0; i < ACompte; ++i)
    L += AMotif;
  return L;
}

void AssurerFinLigne(std::string& S)
{
  // Empty text stays empty, so a result never begins with a blank line because of this call.
  if (!S.empty() && !S.ends_with(FinLigne))
    S += FinLigne;
}

std::string RemplacerTout(std::string S, const std::string& ADe, const std::string& AVers)
{
  // The search resumes after the inserted text, so a replacement that contains the pattern, as the
  // table frame's does, is not replaced again. ADe must not be empty, since an empty pattern
  // matches everywhere and the loop would not end.
  for (size_t p = S.find(ADe); p != std::string::npos; p = S.find(ADe, p + AVers.size()))
    S.replace(p, ADe.size(), AVers);
  return S;
}

// Right and bottom edges are excluded: a rectangle ending at 10 does not overlap one starting at
// 10.
bool Chevauche(const TRect& A, const TRect& B) { return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom; }
}  // namespace

// ---- Cursor and events -----------------------------------------------------------------------

void TVnCustomHTMLViewer::DefinirCurseur(TCursor ACurseur, int X, int Y)
{
  // The handler is given the cursor proposed by the caller, and the one it returns is used in its
  // place.
  if (NodeOnCustomCursor) {
    std::vector<THtmlBlock*> LBlocs;
    std::vector<THtmlInLine*> LInlines;
    FDocument->GetContentsAt({X, Y}, LBlocs, LInlines);
    ACurseur = NodeOnCustomCursor(this, ACurseur, LBlocs, LInlines);
  }
  FZone->SetCursor(ACurseur);
}

void TVnCustomHTMLViewer::FireHitTest(const TVnHTMLViewerHitTestEvent& AEvent, TShiftState AShift, int X, int Y)
{
  // Tested first, to spare the collection of blocks and inlines when nobody listens.
  if (!AEvent)
    return;
  std::vector<THtmlBlock*> LBlocs;
  std::vector<THtmlInLine*> LInlines;
  FDocument->GetContentsAt({X, Y}, LBlocs, LInlines);
  AEvent(this, AShift, LBlocs, LInlines);
}

void TVnCustomHTMLViewer::FireMouseClick(THtmlContent* AHC, TShiftState AShift)
{
  // The handler receives the ancestor that carries the onclick, which may not be the node clicked.
  if (THtmlContent* N = NoeudAvecProcedure(AHC, &THtmlContent::OnClick); N && NodeOnMouseClick)
    NodeOnMouseClick(this, AShift, N->OnClick(), N);
}

void TVnCustomHTMLViewer::FireMouseOver(THtmlContent* AHC, TShiftState AShift)
{
  if (!AHC || !NodeOnMouseOver || AHC->OnMouseOver().empty())
    return;
  // Emptied before the call, so that an effect left by an earlier node cannot survive a handler
  // that asks for none.
  FEffetNoeud = {};
  NodeOnMouseOver(this, AShift, AHC->OnMouseOver(), AHC, FEffetNoeud);
  DessinerEffetNoeud();
  if (!FEffetNoeud.EstVide())
    DemarrerTimer(TimerSurvol, IntervalleSurvol);
}

void TVnCustomHTMLViewer::FireMouseOut(THtmlContent* AHC, TShiftState AShift)
{
  if (!AHC || !NodeOnMouseOut || AHC->OnMouseOut().empty())
    return;
  NodeOnMouseOut(this, AShift, AHC->OnMouseOut(), AHC);
  DemarrerTimer(TimerSurvol, IntervalleSurvol);
}

// The veil of the node whose onmouseover asked for one, over the presentation.
void TVnCustomHTMLViewer::DessinerEffetNoeud()
{
  if (!FNoeudMouseOver || !(FEffetNoeud.Contient(noeSelection) || FEffetNoeud.Contient(noeSelectionSkin)))
    return;
  TRect R = FNoeudMouseOver->ZoneRect();
  // When both effects are asked for, noeSelection wins over the colour of the skin.
  const TColor LCouleur = FEffetNoeud.Contient(noeSelection) ? CouleurEffet : FDocument->JeuCouleur().CouleurFoncee;
  TColor LCadre = clNone;
  if (FEffetNoeud.Contient(noeEncadre)) {
    // The framed veil is larger than the node: (10,10,50,30) becomes (7,7,52,32).
    R = Rect(R.Left - 3, R.Top - 3, R.Right + 2, R.Bottom + 2);
    LCadre = LCouleur;
  }
  // Painted directly in phase 2 alone; otherwise a repaint is requested and this call draws
  // nothing.
  if (FZone->Phase() == 2)
    RemplirRectTransparent(CanvasAffichage(), OpaciteEffet, R, LCadre, LCouleur);
  else
    FZone->Reafficher();
}

bool TVnCustomHTMLViewer::EffacerEffetNoeud()
{
  // The result tells whether there was an effect to remove, and the redraw is made in that case
  // alone.
  if (FEffetNoeud.EstVide())
    return false;
  FEffetNoeud = {};
  Rafraichir();
  return true;
}

void TVnCustomHTMLViewer::LibererSaisieSurvolee()
{
  if (!FSaisieSurvolee)
    return;
  // The field is forgotten and its Over flag lowered before ReDrawNode, so that it is drawn in its
  // normal state.
  THtmlInLine* LSaisie = FSaisieSurvolee;
  FSaisieSurvolee = nullptr;
  LSaisie->Over = false;
  FDocument->ReDrawNode(LSaisie);
  Rafraichir();
}

// ---- Mouse -----------------------------------------------------------------------------------

void TVnCustomHTMLViewer::ZoneMouseDown(TObject*, TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  SourisEnfoncee(AButton, AShift, X, Y);
}

void TVnCustomHTMLViewer::ZoneMouseMove(TObject*, TShiftState AShift, int X, int Y) { SourisDeplacee(AShift, X, Y); }

void TVnCustomHTMLViewer::ZoneMouseUp(TObject*, TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  SourisRelachee(AButton, AShift, X, Y);
}

void TVnCustomHTMLViewer::SourisDeplacee(TShiftState AShift, int X, int Y)
{
  // While an editor is visible, moves are dropped entirely, OnMouseMove and the hit-test event
  // included.
  if (FEditeur && FEditeur->GetVisible())
    return;
  if (AShift.Contient(ssLeft)) {
    // A move that stays on the same piece of text cannot change the selection, so it is not
    // computed again. Away from any text the flag stays false and the computation runs.
    bool LMemeMorceau = false;
    THtmlInLine* LTexte = nullptr;
    if (FDocument->HitTestInline(X, Y, TypeHtmlsInLine{hiText}, LTexte))
      for (const TRect& R : LTexte->Rects())
        if (R.Contains({X, Y})) {
          LMemeMorceau = R == FDernierMorceau;
          FDernierMorceau = R;
          break;
        }
    // TPoint{} in FAncre means that no drag is under way.
    if (!LMemeMorceau && FSelectText && FAncre != TPoint{} && FAncre != TPoint{X, Y}) {
      TListTxtInfo LNouvelle;
      CalculerSelection(FAncre, {X, Y}, LNouvelle);
      // The lists are compared by size, then by rectangle, and the document is redrawn if they
      // differ; this avoids a redraw on each move.
      bool LDifferente = LNouvelle.size() != FSelection.size();
      for (size_t i = 0; !LDifferente && i < LNouvelle.size(); ++i)
        LDifferente = LNouvelle[i].Rect != FSelection[i].Rect;
      if (LDifferente) {
        FSelection = std::move(LNouvelle);
        Rafraichir();
      }
    }
  } else {
    // A move without the left button ends any drag, even one whose release never reached the
    // viewer.
    FAncre = {};
    FDernierMorceau = {};
    SurvolDocument(AShift, X, Y);
  }
  FireHitTest(OnHitTestMove, AShift, X, Y);
  if (OnMouseMove)
    OnMouseMove(this, AShift, X, Y);
}

void TVnCustomHTMLViewer::SurvolDocument(TShiftState AShift, int X, int Y)
{
  // The cases go from the most specific to the general, and several return early: nothing hit, the
  // field already hovered, a link, an editable field. What remains reaches the debugger's frame
  // and then the onmouseover and onmouseout procedures.
  THtmlContent* N = nullptr;
  if (!FDocument->HitTest(X, Y, N) || !N) {
    if (FSaisieSurvolee)
      LibererSaisieSurvolee();
    else
      FLienSurvole = nullptr;
    FNoeudSurvol = nullptr;
    FNoeudMouseOver = nullptr;
    (void)EffacerEffetNoeud();
    if (FNoeudMouseOut) {
      // Cleared before the call, so that a move arriving during the handler does not announce the
      // same exit twice.
      THtmlContent* LSortie = FNoeudMouseOut;
      FNoeudMouseOut = nullptr;
      FireMouseOut(LSortie, {});
    }
    DefinirCurseur(crDefault, X, Y);
    return;
  }
  if (N == FSaisieSurvolee) {
    DemarrerTimer(TimerSurvol, IntervalleSurvol);
    return;
  }
  if (FSaisieSurvolee)
    LibererSaisieSurvolee();
  else if (FLienSurvole && N->URL() != FLienSurvole->URL())
    FLienSurvole = nullptr;
  if (!N->URL().empty()) {
    if (N != FLienSurvole) {
      FLienSurvole = N;
      Rafraichir();
    }
    DefinirCurseur(FCursorEdit, X, Y);
    return;
  }
  auto* I = dynamic_cast<THtmlInLine*>(N);
  if (I && I->InLineType() == hiText) {
    if (FSelectText)
      DefinirCurseur(crIBeam, X, Y);
  } else if (FEditable && I && EstSaisie(I) && !I->Disabled() && !I->IsReadOnly()) {
    DefinirCurseur(FCursorEdit, X, Y);
    FSaisieSurvolee = I;
    I->Over = true;
    FDocument->ReDrawNode(I);
    Rafraichir();
    DemarrerTimer(TimerSurvol, IntervalleSurvol);
    return;
  } else {
    DefinirCurseur(crDefault, X, Y);
  }
  if (FDebugger) {
    // The refresh comes first, so that the frame is drawn over a fresh picture.
    Rafraichir();
    DessinerCadreNoeud(N);
    if (FMenuNavigation && FMenuNavigation->GetChecked())
      FDebugger->SelectHtmlNode(N);
  }
  // A text stands for its parent here, so going from one text to another under the same parent is
  // not a change of node.
  if (I && I->InLineType() == hiText && N->Parent())
    N = N->Parent();
  if (N == FNoeudSurvol)
    return;
  FNoeudSurvol = N;
  THtmlContent* LOver = NoeudAvecProcedure(N, &THtmlContent::OnMouseOver);
  // Compares the ancestors that carry the procedure: moving between two children of the same one
  // does not fire it again.
  if (LOver != FNoeudMouseOver) {
    FNoeudMouseOver = LOver;
    if (!EffacerEffetNoeud())
      FireMouseOver(LOver, AShift);
  }
  THtmlContent* LOut = NoeudAvecProcedure(N, &THtmlContent::OnMouseOut);
  if (FNoeudMouseOut && FNoeudMouseOut != LOut)
    FireMouseOut(FNoeudMouseOut, AShift);
  // Keeps the node to notify when the mouse later leaves it or leaves the content altogether.
  FNoeudMouseOut = LOut;
}

void TVnCustomHTMLViewer::SourisEnfoncee(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // Comes before everything else, so that the text being typed is written back before the press
  // acts on the document.
  TerminerEdition();
  (void)DonnerFocusSiPossible(this);
  FBoutonEnfonce = nullptr;
  if (AButton == mbLeft) {
    if (FAncre != TPoint{})
      MontrerTampon();
    FAncre = {X, Y};
    // Kept apart from FAncre, which a move without the button or ViderSelection may clear; the
    // release still needs to know where the press took place.
    FPointAppui = {X, Y};
    FSaisieSurvolee = nullptr;
    THtmlInLine* LBouton = nullptr;
    if (FDocument->HitTestInline(X, Y, TypeHtmlsInLine{hiInput}, LBouton) && !LBouton->Disabled() &&
        (LBouton->InputType() == iaSubmit || LBouton->InputType() == iaButton || LBouton->InputType() == iaFlat)) {
      // Remembered so that the release raises this very button, wherever the pointer is by then.
      FBoutonEnfonce = LBouton;
      LBouton->SetDown(true);
      FDocument->ReDrawNode(LBouton);
      Rafraichir();
    }
  }
  if (OnMouseDown)
    OnMouseDown(this, AButton, AShift, X, Y);
  FireHitTest(OnHitTestMouseDown, AShift, X, Y);
}

void TVnCustomHTMLViewer::SourisRelachee(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (FBoutonEnfonce) {
    FBoutonEnfonce->SetDown(false);
    FDocument->ReDrawNode(FBoutonEnfonce);
    FBoutonEnfonce = nullptr;
  }
  bool LArret = false;
  if (AButton == mbLeft) {
    // The system's double-click area, at the current screen density, is the tolerance that
    // separates a click from a drag.
    const int dx = GetSystemMetricsForDpi(SM_CXDOUBLECLK, GetCurrentPPI());
    const int dy = GetSystemMetricsForDpi(SM_CYDOUBLECLK, GetCurrentPPI());
    // Copied now because ViderSelection clears FAncre, while the OnHitTestClick test below still
    // needs the point.
    const TPoint A = FAncre;
    const bool LClic = std::abs(FPointAppui.X - X) <= dx && std::abs(FPointAppui.Y - Y) <= dy;
    // With a tolerance of 4, a press at (100,50) and a release at (103,52) clear the selection and
    // the anchor, and the release goes on as a click. A release at (140,50) keeps the anchor, so
    // the selection stays.
    if (FAncre != TPoint{} && A.X >= X - dx && A.X <= X + dx && A.Y >= Y - dy && A.Y <= Y + dy) {
      ViderSelection();
      Rafraichir();
    }
    // An anchor still set here means a drag: no click is made, and LArret also withholds OnMouseUp
    // and its hit-test event.
    if (FAncre != TPoint{} || !LClic)
      LArret = true;
    else
      LArret = ClicSurNoeud(X, Y, AShift);
    if (OnHitTestClick && std::abs(A.X - X) < dx && std::abs(A.Y - Y) < dy)
      FireHitTest(OnHitTestClick, AShift, X, Y);
  }
  if (LArret)
    return;
  if (OnMouseUp)
    OnMouseUp(this, AButton, AShift, X, Y);
  FireHitTest(OnHitTestMouseUp, AShift, X, Y);
}

// The click of a release without a drag, on the node under the release point; true when the
// handling stops there.
bool TVnCustomHTMLViewer::ClicSurNoeud(int X, int Y, TShiftState AShift)
{
  THtmlContent* N = nullptr;
  if (!FDocument->HitTest(X, Y, N) || !N)
    return false;
  if (auto* I = dynamic_cast<THtmlInLine*>(N); I && EstSaisie(I)) {
    FEditeur = nullptr;
    // A disabled field, or a viewer that is not editable, swallows the click: returning true stops
    // the events that would follow.
    if (I->Disabled() || !FEditable)
      return true;
    bool LOuvert = false;
    if (I->InLineType() == hiSelect || I->InLineType() == hiTextArea) {
      OuvrirEditeur(I);
      LOuvert = true;
    } else {
      switch (I->InputType()) {
        case iaText:
          OuvrirEditeur(I);
          LOuvert = true;
          break;
        case iaSubmit:
        case iaButton:
        case iaFlat:
          Rafraichir();
          if (OnButtonClick)
            OnButtonClick(this, I);
          return true;
        case iaCheckbox:
        case iaRadio:
        case iaToggleSwitch: {
          bool LAccepte = true;
          // A radio can only be switched on by a click; the other two take the opposite of their
          // state.
          const bool LCoche = I->InputType() == iaRadio ? true : !I->Checked();
          if (OnCanCheck)
            OnCanCheck(this, I, LAccepte, LCoche);
          // When OnCanCheck refuses, the state is untouched and the click goes on to
          // FireMouseClick like that of an ordinary node.
          if (LAccepte) {
            if (I->InputType() == iaRadio)
              for (THtmlContent* C : FDocument->FlatChildNodes())
                if (auto* R = dynamic_cast<THtmlInLine*>(C); R && R != I && R->Name() == I->Name() && R->Checked()) {
                  R->SetChecked(false);
                  FDocument->ReDrawNode(R);
                }
            I->SetChecked(LCoche);
            FDocument->ReDrawNode(I);
            Rafraichir();
            if (OnInlineChanged)
              OnInlineChanged(this, I);
            return true;
          }
          break;
        }
        default: break;  // chips and hidden fields take no click
      }
    }
    if (LOuvert) {
      try {
        (void)DonnerFocusSiPossible(FEditeur);
      } catch (const std::exception&) {
        // an editor that cannot take the focus is shown without it
      }
      DemarrerTimer(TimerEdition, IntervalleEdition);
    }
  } else if (!N->URL().empty()) {
    bool LExecuter = true;
    THtmlContent* LLien = FDocument->GetAHrefParent(N);
    // The handler sees the enclosing link if there is one, otherwise the node, and can cancel the
    // opening. The address is then still submitted to AdresseLienOuvrable.
    if (OnBeforeBrowse)
      OnBeforeBrowse(this, LLien ? LLien : N, LExecuter);
    if (LExecuter && AdresseLienOuvrable(N->URL()))
      OuvrirAdresse(N->URL());
    return true;
  }
  FireMouseClick(N, AShift);
  return false;
}

bool TVnCustomHTMLViewer::AdresseLienOuvrable(std::string_view AAdresse)
{
  // A document often carries server data: a scheme other than the web's and mail's, or a local
  // path, is never handed to the desktop. An address without scheme goes as a web address.
  const std::string LMin = MinusculesInvariantes(Trim(AAdresse));
  if (LMin.empty())
    return false;
  const size_t LDeuxPoints = LMin.find(':');
  // A colon marks a scheme only if it comes before the first slash, backslash, question mark or
  // hash. In "page?x=a:b" the colon is at 8 and the question mark at 4, so there is no scheme. In
  // "host:8080" nothing precedes the colon, so "host" is taken for a scheme and refused.
  const bool LSchema = LDeuxPoints != std::string::npos && LDeuxPoints < LMin.find_first_of("/\\?#");
  if (LSchema)
    return LMin.starts_with("http:") || LMin.starts_with("https:") || LMin.starts_with("mailto:");
  return !(LMin.starts_with("/") || LMin.starts_with("\\") || LMin.starts_with("~") || LMin.starts_with("."));
}

void TVnCustomHTMLViewer::OuvrirAdresse(const std::string& AAdresse) { OuvrirURL(AAdresse); }

// ---- Inline editors --------------------------------------------------------------------------

void TVnCustomHTMLViewer::PreparerEditeurs()
{
  // The editors are made together and owned by the viewer, so testing one is enough, and their
  // callbacks may capture this.
  if (FEditeurLigne)
    return;
  auto* LLigne = Creer<TEditeurLigneHtml>(this);
  LLigne->SetBorderStyle(bsNone);
  // the caret stays where the preparation put it when the editor takes the focus
  LLigne->SetAutoSelect(false);
  LLigne->SurFin = [this] { TerminerEdition(); };
  auto* LMemo = Creer<TEditeurMemoHtml>(this);
  LMemo->SetScrollBars(ssVertical);
  LMemo->SurFin = [this] { TerminerEdition(); };
  FEditeurLigne = LLigne;
  FEditeurMemo = LMemo;
  FEditeurListe = Creer<TListBox>(this);
  FEditeurListe->OnClick = TNotifyEvent(this, &TVnCustomHTMLViewer::ChoixListe);
  for (TWinControl* E : std::initializer_list<TWinControl*>{FEditeurLigne, FEditeurListe, FEditeurMemo}) {
    // Hidden before getting a parent, so that they do not appear before OuvrirEditeur has placed
    // them.
    E->SetVisible(false);
    E->SetParent(this);
    E->OnExit = TNotifyEvent(this, &TVnCustomHTMLViewer::EditeurQuitte);
  }
}

void TVnCustomHTMLViewer::EditeurQuitte(TObject*)
{
  // FEditeur is already null when TerminerEdition itself hides the editor, which keeps that exit
  // from starting a second ending.
  if (FEditeur)
    TerminerEdition();
}

void TVnCustomHTMLViewer::OuvrirEditeur(THtmlInLine* N)
{
  PreparerEditeurs();
  TFont LPolice = GetFont();
  if (!N->FontName().empty())
    LPolice.SetName(N->FontName());
  // The field's own size comes first, then the viewer's; it is scaled by the zoom and truncated: 9
  // at 1.25 gives 11.
  const int LTaille = N->FontSize() > 0 ? N->FontSize() : GetFont().GetSize();
  LPolice.SetSize(static_cast<int>(std::trunc(LTaille * FDocument->ZoomFactor())));
  if (!N->FontStyles().EstVide())
    LPolice.SetStyle(N->FontStyles());
  TWinControl* LEditeur = nullptr;
  TypePrepareEdit LPreparation = peSelectEnd;
  if (N->InLineType() == hiSelect) {
    FEditeurListe->SetFont(LPolice);
    FEditeurListe->Clear();
    TCanvas& C = FEditeurListe->Canvas();
    C.Font().Assign(LPolice);
    // The width starts at three spaces, so an empty list still has some, and grows to the longest
    // option. The height allows one row more than the options: five rows of 16 give 96.
    int LLargeur = C.TextExtent("   ").cx;
    for (const auto& E : N->ChildNodes())
      if (auto* O = dynamic_cast<THtmlInLine*>(E.get()); O && O->InLineType() == hiOption) {
        (void)FEditeurListe->AddItem(O->ClearText());
        LLargeur = std::max(LLargeur, C.TextExtent(O->ClearText()).cx);
      }
    FEditeurListe->SetBounds(0, 0, LLargeur, FEditeurListe->GetItemHeight() * (FEditeurListe->Count() + 1));
    LEditeur = FEditeurListe;
  } else if (N->InLineType() == hiTextArea) {
    FEditeurMemo->SetFont(LPolice);
    FEditeurMemo->SetText(N->ClearText());
    // A maximum of 0 leaves no room for typing, so it counts as read-only.
    FEditeurMemo->SetReadOnly(N->IsReadOnly() || N->MaxLength() == 0);
    FEditeurMemo->SetWantTabs(false);
    FEditeurMemo->SetWordWrap(true);
    FEditeurMemo->SetMaxLength(N->MaxLength());
    if (OnPrepareEdit)
      OnPrepareEdit(this, N, FEditeurMemo->GetText(), LPreparation);
    LEditeur = FEditeurMemo;
  } else {
    FEditeurLigne->SetFont(LPolice);
    FEditeurLigne->SetText(N->Value());
    FEditeurLigne->SetMaxLength(N->MaxLength());
    FEditeurLigne->SetReadOnly(N->IsReadOnly());
    FEditeurLigne->SetSelStart(FEditeurLigne->GetTextLength());
    if (OnPrepareEdit)
      OnPrepareEdit(this, N, FEditeurLigne->GetText(), LPreparation);
    LEditeur = FEditeurLigne;
  }
  // The list box is not a TCustomEdit and skips this step: it has no caret to place.
  if (auto* E = dynamic_cast<TCustomEdit*>(LEditeur)) {
    switch (LPreparation) {
      case peEraseAll: E->Clear(); break;
      case peSelectAll: E->SelectAll(); break;
      case peSelectEnd:
        E->SetSelStart(E->GetTextLength());
        if (auto* M = dynamic_cast<TMemo*>(E))
          M->SetTopLine(std::max(0, M->LineCount() - 1));
        break;
    }
  }
  // Marked as hovered so that the LibererSaisieSurvolee at the start of TerminerEdition returns it
  // to its normal look.
  FSaisieSurvolee = N;
  FEditeur = LEditeur;
  FNoeudEdite = N;
  const std::vector<TRect>& LPieces = N->Rects();
  // The single-line editor covers the field's second piece when there are several; the other
  // editors use the first, and a field without pieces its whole zone.
  TRect R = LPieces.empty() ? N->ZoneRect() : LPieces[LEditeur == FEditeurLigne && LPieces.size() > 1 ? 1 : 0];
  const int LDefilement = GetVertPosition();
  // From document to viewer coordinates: a top of 500 with a scroll of 300 gives 200.
  R.Offset(0, -LDefilement);
  if (LEditeur == FEditeurListe) {
    const int LPixel = std::max(1, FDocument->RealDPISize(1));
    // At least as wide as the field, but kept inside the client area. With a pixel of 1, a client
    // width of 400, a field of 200 at 250 and a list of 150, L is first 200, then cut to 148
    // because 450 passes 398.
    int L = std::min(std::max(FEditeurListe->GetWidth(), R.Width()), ClientWidth() - 4 * LPixel);
    int Gauche = R.Left;
    if (Gauche + L > ClientWidth() - 2 * LPixel)
      L = ClientWidth() - 2 * LPixel - Gauche;
    FEditeurListe->SetBounds(Gauche, R.Bottom, std::max(0, L), FEditeurListe->GetHeight());
  } else {
    LEditeur->SetBoundsRect(R);
  }
  LEditeur->SetVisible(true);
  LEditeur->BringToFront();
}

void TVnCustomHTMLViewer::ChoixListe(TObject*)
{
  // No chosen row, or no field being edited, leaves everything as it is.
  if (FEditeurListe->GetItemIndex() < 0 || !FNoeudEdite)
    return;
  LibererSaisieSurvolee();
  THtmlInLine* N = FNoeudEdite;
  N->SetClearText(FEditeurListe->GetItems()[static_cast<size_t>(FEditeurListe->GetItemIndex())]);
  FDocument->ReDrawNode(N);
  FEditeurListe->SetVisible(false);
  FNoeudEdite = nullptr;
  FEditeur = nullptr;
  ArreterTimer(TimerEdition);
  Rafraichir();
}

void TVnCustomHTMLViewer::TerminerEdition()
{
  LibererSaisieSurvolee();
  // An editor already hidden has nothing to write back: the references are simply dropped.
  if (!FEditeur || !FEditeur->GetVisible()) {
    FEditeur = nullptr;
    FNoeudEdite = nullptr;
    return;
  }
  ArreterTimer(TimerEdition);
  TWinControl* LEditeur = FEditeur;
  THtmlInLine* N = FNoeudEdite;
  // Forgotten first: hiding the editor moves the focus, which ends the edition again.
  FEditeur = nullptr;
  FNoeudEdite = nullptr;
  bool LRelayout = false, LChange = false;
  // The list is absent on purpose: ChoixListe writes its choice, so ending its edition otherwise
  // just hides it.
  if (N && (LEditeur == FEditeurLigne || LEditeur == FEditeurMemo)) {
    const std::string LTexte = LEditeur->GetText();
    bool LAccepte = true;
    // The handler is asked only when the text differs; unchanged text counts as accepted.
    if (OnCanEdit && LTexte != N->ClearText())
      OnCanEdit(this, N, LAccepte, LTexte);
    if (LAccepte) {
      // Taken before the new text is set: comparing it with the zone after ReDrawNode tells
      // whether the field changed size, and so whether the page needs a new layout or a plain
      // refresh.
      const TRect LAvant = N->ZoneRect();
      if (LEditeur == FEditeurLigne)
        N->SetValue(LTexte);
      else
        N->SetClearText(LTexte);
      FDocument->ReDrawNode(N);
      LRelayout = N->ZoneRect() != LAvant;
      // Means accepted, not different: OnInlineChanged is also raised for text left as it was.
      LChange = true;
    }
  }
  LEditeur->SetVisible(false);
  if (LChange) {
    if (LRelayout)
      AppliquerPoliceEtCouleurs();
    else
      Rafraichir();
    if (OnInlineChanged)
      OnInlineChanged(this, N);
  }
}

// ---- Selection and text ----------------------------------------------------------------------

void TVnCustomHTMLViewer::ViderSelection()
{
  // Nothing is redrawn here; a caller that wants the change seen must call Rafraichir.
  FAncre = {};
  FSelection.clear();
  FLienSurvole = nullptr;
  FSaisieSurvolee = nullptr;
}

void TVnCustomHTMLViewer::SelectionnerTout()
{
  if (!FDocument->DocumentReady())
    return;
  FSelection.clear();
  const TRect R = FDocument->ZoneRect();
  CalculerSelection({R.Left, R.Top}, {R.Right, R.Bottom}, FSelection);
  Rafraichir();
}

void TVnCustomHTMLViewer::CalculerSelection(TPoint AP, TPoint AQ, TListTxtInfo& L) const
{
  L.clear();
  // U is the upper point and V the lower, whichever way the mouse was dragged. B is the band
  // between them over the full width, with V's own row included.
  const TPoint U = AP.Y < AQ.Y ? AP : AQ;
  const TPoint V = AP.Y < AQ.Y ? AQ : AP;
  const TRect B = Rect(0, U.Y, GetWidth(), V.Y + 1);
  const int XMin = std::min(U.X, V.X), XMax = std::max(U.X, V.X);
  bool M = false;
  for (THtmlContent* C : FDocument->FlatChildNodes()) {
    auto* T = dynamic_cast<THtmlInLine*>(C);
    // Rotated and blank texts are never selected.
    if (!T || T->InLineType() != hiText || T->TextAngle() != 0 || EstBlanc(T->ClearText()))
      continue;
    const std::vector<TRect>& LRects = T->Rects();
    for (size_t i = 0; i < LRects.size(); ++i) {
      const TRect& R = LRects[i];
      if (!Chevauche(R, B))
        continue;
      // s and e tell whether the piece lies on the row of U or of V; sx and ex add that it reaches
      // U's column or starts by V's; m means it is strictly between both rows.
      const bool s = U.Y >= R.Top && U.Y < R.Bottom && R.Right > R.Left;
      const bool sx = s && R.Right - 1 >= U.X;
      const bool e = V.Y >= R.Top && V.Y < R.Bottom && R.Right > R.Left;
      const bool ex = e && R.Left <= V.X;
      const bool m = B.Top < R.Top && R.Bottom < B.Bottom;
      const bool LAvant = M;
      // M turns true, and stays so, once a piece shows that the two points are on different rows.
      // Pieces taken until then under the single-row rule are dropped.
      M = M || m || (s && !e) || (e && !s);
      if (M && !LAvant)
        L.clear();
      // With U (120,15), V (40,55) and rows 10-20, 30-40 and 50-60, the first row gives the piece
      // 100-150 but not 0-90, the second row gives all its pieces, and the last gives 0-50 but not
      // 60-90. On a single row, the pieces touching the columns between the two points are taken.
      const bool LPrise = M ? (sx || ex || m) : (R.Right >= XMin && R.Left <= XMax);
      if (LPrise && std::none_of(L.begin(), L.end(), [&](const TTxtInfo& X) { return X.Rect == R; }))
        L.push_back({T, static_cast<int>(i), R});
    }
  }
  // Sorted into reading order, top then left; TexteSelection relies on it to find the line
  // changes.
  std::stable_sort(L.begin(), L.end(), [](const TTxtInfo& A, const TTxtInfo& B) {
    return A.Rect.Top != B.Rect.Top ? A.Rect.Top < B.Rect.Top : A.Rect.Left < B.Rect.Left;
  });
}

std::string TVnCustomHTMLViewer::TexteSelection() const
{
  std::string LRes;
  bool LPremier = true;
  int LHaut = 0;
  for (const TTxtInfo& P : FSelection) {
    const auto& LTextes = P.Noeud->TextArray();
    // Index is the piece's rank in Rects, used here in TextArray; a rank beyond that array gives
    // empty text, which is skipped.
    const std::string LTexte = P.Index >= 0 && static_cast<size_t>(P.Index) < LTextes.size() ? LTextes[static_cast<size_t>(P.Index)] : "";
    if (LTexte.empty())
      continue;
    // A new top starts a new line: pieces at 10, 10 and 30 give two joined texts, a line end, then
    // the third.
    if (!LPremier && P.Rect.Top != LHaut)
      LRes += FinLigne;
    LPremier = false;
    LHaut = P.Rect.Top;
    LRes += LTexte;
  }
  return LRes;
}

std::string TVnCustomHTMLViewer::TexteBrut()
{
  // The tree must be prepared before it is walked, so a document that is not ready is prepared
  // here.
  if (!FDocument->DocumentReady())
    (void)FDocument->PrepareDocument();
  std::string S;
  for (const auto& E : FDocument->ChildNodes())
    TexteBrutNoeud(E.get(), S);
  return S;
}

void TVnCustomHTMLViewer::TexteBrutNoeud(THtmlContent* ANoeud, std::string& S)
{
  static const std::string Trait = "─";
  if (auto* B = dynamic_cast<THtmlBlock*>(ANoeud)) {
    const TypeHtmlBlock K = B->BlockType();
    if (K == hbHead || K == hbMeta || K == hbScript || K == hbLink)
      return;
    // Cells are excepted, so that the cells of a row stay on one line.
    if (K != hbTd)
      AssurerFinLigne(S);
    // A block gathers its children in its own string, so it can be dropped when blank or decorated
    // as a whole before joining S. Inlines write straight into S.
    std::string C;
    for (const auto& E : B->ChildNodes())
      TexteBrutNoeud(E.get(), C);
    if (EstBlanc(C))
      return;
    if (K == hbLi) {
      C = "● " + C;
    } else if (K == hbTable || K == hbFieldSet) {
      C = "┌" + Repeter(Trait, 49) + "┐" + FinLigne + C;
      // Done after the top border is added, so the first content line gets its bar too. Content
      // "a" with its line end becomes the border, "│ a" and a last "│ ", which AssurerFinLigne
      // closes before the bottom border. A nested table gets one bar per level.
      C = RemplacerTout(C, FinLigne, FinLigne + "│ ");
      AssurerFinLigne(C);
      C += "└" + Repeter(Trait, 49) + "┘" + FinLigne;
    } else if (K == hbTd) {
      C += "│ ";
    }
    S += C;
    return;
  }
  auto* I = dynamic_cast<THtmlInLine*>(ANoeud);
  if (!I)
    return;
  switch (I->InLineType()) {
    case hiBr: S += FinLigne; break;
    case hiHr: S += Repeter(Trait, 51) + FinLigne; break;
    case hiText:
      // Neighbouring texts are parted by one space, unless S already ends with one, as after a
      // cell's bar.
      if (!S.ends_with(" "))
        S += " ";
      S += I->ClearText();
      break;
    default:
      for (const auto& E : I->ChildNodes())
        TexteBrutNoeud(E.get(), S);
      break;
  }
}

std::string TVnCustomHTMLViewer::HintZone(int X, int Y)
{
  std::vector<THtmlContent*> LNoeuds;
  const auto& LPlat = FDocument->FlatChildNodes();
  // Walked backwards, so the last nodes of the flat list come first and their titles take
  // precedence.
  for (auto it = LPlat.rbegin(); it != LPlat.rend(); ++it)
    if ((*it)->ZoneRect().Contains({X, Y}))
      LNoeuds.push_back(*it);
  std::string LHint;
  for (THtmlContent* N : LNoeuds)
    if (std::string T = N->Title(); !T.empty()) {
      LHint = T;
      break;
    }
  // Called even when no title was found, with all the nodes under the point, so that a handler can
  // supply the hint.
  if (OnHint)
    OnHint(this, LNoeuds, LHint);
  return LHint;
}

void TVnCustomHTMLViewer::ZoneHint(TObject*, int X, int Y, std::string& AHint) { AHint = HintZone(X, Y); }
