/*
 * Draws a combo box whose drop-down list is a separate pop-up window, created at the first opening
 * and reused until the combo is destroyed. SetDroppedDown is the way in and out: it opens the list
 * through AjusterListe, which refills, sizes and places it, or stops the press filter and hides
 * it. The list keeps a pointer back to the combo, which draws its items and receives its choice
 * through ChoisirDepuisListe. DessinerElement serves both the closed box and the list rows, and
 * leaves in FRectTexte the rectangle that the default text and the hint test rely on.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSuggestListBox.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

// The drop-down list of a combo box: a pop-up list that does not take the activation from the
// form, whose items the combo draws and whose choice the combo takes.
class TListeDeroulanteCombo : public TSuggestListBox
{
  VN_CLASSE(TListeDeroulanteCombo, TSuggestListBox)
public:
  TListeDeroulanteCombo(TComponent* AOwner, TVnCustomComboBox* ACombo) : TSuggestListBox(AOwner), FCombo(ACombo)
  {
    // Owner drawing makes the list call DrawItem for its rows, which hands them to the combo.
    SetStyle(lbOwnerDrawFixed);
  }
  // The filter's lambda holds this list's address, so it must be gone before the list is.
  ~TListeDeroulanteCombo() override { NePlusSurveiller(); }
  void ValiderSuggestion() override
  {
    if (FCombo)
      FCombo->ChoisirDepuisListe(GetItemIndex());
  }
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override
  {
    TSuggestListBox::MouseDown(AButton, AShift, X, Y);
    // A press below the last item gives -1 and chooses nothing. The choice is posted, not made
    // here, so the list is not closed from inside its own mouse handler.
    if (AButton == mbLeft && ItemAtPos(TPoint{X, Y}, true) >= 0 && Fenetre()->HandleAllocated())
      PostMessage(Fenetre()->Handle(), MessageValiderSuggestion, 0, 0);
  }
  void KeyDown(WPARAM& AKey, TShiftState AShift) override
  {
    // Escape closes the list without choosing; the key is zeroed and does not reach the base
    // class.
    if (AKey == VK_ESCAPE && FCombo) {
      AKey = 0;
      FCombo->SetDroppedDown(false);
      return;
    }
    TSuggestListBox::KeyDown(AKey, AShift);
  }
  // Called by the combo before it frees the list. From then on FCombo is null, which each method
  // using it tests first.
  void OublierCombo()
  {
    FCombo = nullptr;
    NePlusSurveiller();
  }
  // While the list is shown, a press outside it and outside its combo closes it (the press goes
  // on to where it was made), as the platform's combo box does.
  void SurveillerPressions()
  {
    // Zero means no filter is installed, so repeated openings keep a single one.
    if (!FFiltre)
      FFiltre = AjouterFiltre(tfMessages, [this](TMsg& AMsg) {
        PressionAilleurs(AMsg);
        return false;
      });
  }
  void NePlusSurveiller()
  {
    if (FFiltre)
      RetirerFiltre(FFiltre);
    FFiltre = 0;
  }

protected:
  void DrawItem(int AIndex, TRect ARect, uint32_t AEtat) override
  {
    if (FCombo)
      FCombo->DessinerElementListe(Canvas(), AIndex, ARect, AEtat);
  }

private:
  // Everything is compared in screen coordinates, as the message's point is. Presses inside the
  // list or on the combo are left to those controls; only other presses close the list.
  void PressionAilleurs(const TMsg& AMsg)
  {
    if (!FCombo || (AMsg.message != WM_LBUTTONDOWN && AMsg.message != WM_RBUTTONDOWN && AMsg.message != WM_MBUTTONDOWN))
      return;
    TRect LListe;
    if (Fenetre()->HandleAllocated() && GetWindowRect(Fenetre()->Handle(), LListe) && LListe.Contains(AMsg.pt))
      return;
    const TPoint o = FCombo->ClientToScreen({0, 0});
    if (Bounds(o.X, o.Y, FCombo->GetWidth(), FCombo->GetHeight()).Contains(AMsg.pt))
      return;
    FCombo->SetDroppedDown(false);
  }
  TVnCustomComboBox* FCombo;
  int FFiltre = 0;
};

TVnCustomComboBox::TVnCustomComboBox(TComponent* AOwner) : TCustomComboBox(AOwner)
{
  TInitialisationControle LInit(*this, FStyleElements);
  InitialiserControleSaisie(&LInit, TStyleElements{seFont, seClient, seBorder});
  SetStyle(csDropDownList);
  SetShowHint(true);
  SetDropDownCount(30);
  SetColor(CouleurFondSaisie(false));
  AppliquerPolice();
  // Passing the current bounds back through SetBounds is what gives the box its fixed height.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

TVnCustomComboBox::~TVnCustomComboBox() = default;

void TVnCustomComboBox::BeforeDestruction()
{
  // The list must forget the combo before it is hidden and freed, so that nothing it does on the
  // way out calls back into a combo being destroyed.
  if (FListe) {
    FListe->OublierCombo();
    FListe->Masquer();
    FListe->Free();
    FListe = nullptr;
  }
  TCustomComboBox::BeforeDestruction();
}

void TVnCustomComboBox::AppliquerPolice()
{
  TFont LPolice = GetFont();
  InitialiserPoliceGras(&LPolice, CouleurPolice(true));
  SetFont(LPolice);
}

void TVnCustomComboBox::SetDefaultText(const std::string& AText)
{
  FDefaultText = AText;
  Invalidate();
}

bool TVnCustomComboBox::TexteParDefautVisible() const
{
  // The class library's combo has no edit window of its own: a drop-down list is one of the
  // list styles.
  const bool LSansEdition = GetStyle() != csDropDown && GetStyle() != csSimple;
  // Paint and CMHintShow both ask this, so the hint measures the same text as the box shows.
  return GetItemIndex() == -1 && !GetDroppedDown() && LSansEdition && !FDefaultText.empty();
}

// The match is exact and case-sensitive, and the first of several equal items wins: "B" in A, B, B
// gives 1. When nothing matches, the selection stays as it was.
int TVnCustomComboBox::SelectionnerTexte(const std::string& AText)
{
  const auto& LItems = GetItems();
  const auto it = std::find(LItems.begin(), LItems.end(), AText);
  if (it == LItems.end())
    return -1;
  const int i = static_cast<int>(it - LItems.begin());
  SetItemIndex(i);
  return i;
}

bool TVnCustomComboBox::PrendreFocus() { return DonnerFocusSiPossible(this); }

void TVnCustomComboBox::SetItems(std::vector<std::string> A)
{
  TCustomComboBox::SetItems(std::move(A));
  // The width is only marked stale here; AjusterListe measures the items at the next opening, so
  // filling a long list costs no measuring.
  FLargeurARecalculer = true;
}

int TVnCustomComboBox::AddItem(const std::string& A)
{
  FLargeurARecalculer = true;
  return TCustomComboBox::AddItem(A);
}

// The widest item, limited to two thirds of the monitor's width, plus the scroll bar and 10
// pixels. On a 1920-pixel monitor the limit is 1280; items of 100 and 250 with a 17-pixel scroll
// bar give 277. Widths from OnCalcItemWidth are not limited.
int TVnCustomComboBox::CalculerLargeurListe()
{
  TCanvas& c = Canvas();
  c.Font().Assign(GetFont());
  TCustomForm* LFiche = ParentForm();
  if (!LFiche && Application)
    LFiche = Application->GetMainForm();
  const TPoint o = ClientOrigin();
  const TRect LRef = LFiche ? LFiche->BoundsRect() : Bounds(o.X, o.Y, GetWidth(), GetHeight());
  const int W = Screen->MonitorFromRect(LRef).Limites.Width();
  const int LPlafond = 2 * W / 3;
  int LLargeur = 0;
  if (Count() > 0) {
    for (int i = 0; i < Count(); ++i) {
      if (OnCalcItemWidth) {
        LLargeur = std::max(LLargeur, OnCalcItemWidth(this, c, i));
        continue;
      }
      const int w = c.TextWidth(GetItems()[static_cast<size_t>(i)]);
      if (w > LPlafond) {
        // No later item could exceed the limit, so measuring stops here.
        LLargeur = LPlafond;
        break;
      }
      LLargeur = std::max(LLargeur, w);
    }
  } else {
    LLargeur = c.TextWidth(GetText());
  }
  return LLargeur + GetSystemMetricsForDpi(SM_CXVSCROLL, GetCurrentPPI()) + 10;
}

int TVnCustomComboBox::HauteurElement() const { return HauteurStandard(this) - 4; }

TCustomListBox* TVnCustomComboBox::ListeAffichee() const { return FListe && FListe->Affichee() ? FListe : nullptr; }

void TVnCustomComboBox::AjusterListe()
{
  if (FLargeurARecalculer) {
    FLargeurARecalculer = false;
    // The list is never narrower than the box was when measured.
    FLargeurListe = std::max(GetWidth(), CalculerLargeurListe());
  }
  if (!FListe)
    FListe = Creer<TListeDeroulanteCombo>(this, this);
  FListe->SetColor(CouleurFondSaisie(false));
  FListe->SetFont(GetFont());
  FListe->SetItemHeight(HauteurElement());
  FListe->SetItems(GetItems());
  FListe->SetItemIndex(GetItemIndex());
  // An empty list still gets one line; 50 items with a drop-down count of 30 give 30 lines.
  const int LLignes = std::max(1, std::min(Count(), GetDropDownCount()));
  const int LHauteur = LLignes * HauteurElement() + 2;
  TPoint p = ClientToScreen(TPoint{0, GetHeight()});
  // For a box 24 high whose bottom is at 1000, a list 200 high would end at 1200; with a work area
  // from 0 to 1040 it moves up to 776. If it fits neither way, it stays below.
  const TRect LTravail = MoniteurDeRect(Bounds(p.X, p.Y, 1, 1)).ZoneTravail;
  // Above the box when the list would leave the work area below it.
  if (p.Y + LHauteur > LTravail.Bottom && p.Y - GetHeight() - LHauteur >= LTravail.Top)
    p.Y -= GetHeight() + LHauteur;
  // Scrolls just enough to show the chosen item last: index 40 with 30 lines puts item 11 at the
  // top.
  if (FListe->GetItemIndex() >= LLignes)
    FListe->SetTopIndex(FListe->GetItemIndex() - LLignes + 1);
  FListe->AfficherDansRect(Bounds(p.X, p.Y, FLargeurListe, LHauteur));
  FListe->SurveillerPressions();
}

void TVnCustomComboBox::SetDroppedDown(bool A)
{
  if (A == GetDroppedDown())
    return;
  TCustomComboBox::SetDroppedDown(A);
  // During destruction no list is opened; one that already exists is hidden instead.
  if (A && !EnDestruction())
    AjusterListe();
  else if (FListe) {
    FListe->NePlusSurveiller();
    FListe->Masquer();
  }
}

void TVnCustomComboBox::ChoisirDepuisListe(int AIndex)
{
  // Closing comes first, so Choisir runs with the combo already closed.
  SetDroppedDown(false);
  Choisir(AIndex);
}

void TVnCustomComboBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // AHeight is ignored: the height is always FHauteurBoite scaled to the current DPI.
  TCustomComboBox::SetBounds(ALeft, ATop, AWidth, ::AdapterAuDPI(FHauteurBoite, GetCurrentPPI()));
}

void TVnCustomComboBox::ChangeScale(int M, int D)
{
  TCustomComboBox::ChangeScale(M, D);
  AppliquerPolice();
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

bool TVnCustomComboBox::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  // Returning true reports the wheel as handled, so the selection does not move.
  if (FIgnorerMolette)
    return true;
  if (TCustomComboBox::DoMouseWheel(AShift, ADelta, APos))
    return true;
  if (GetDroppedDown() || Count() == 0)
    return false;
  // As the platform's combo: a notch up chooses the item above.
  const int i = ADelta > 0 ? std::max(0, GetItemIndex() - 1) : std::min(Count() - 1, GetItemIndex() + 1);
  // The index is kept within the items. With nothing chosen (-1), either direction gives item 0;
  // on the last item, a notch down chooses it again.
  Choisir(i);
  return true;
}

void TVnCustomComboBox::DoExit()
{
  TCustomComboBox::DoExit();
  if (OnValidate) {
    bool LValide = true;
    std::string LMessage;
    OnValidate(this, LValide, LMessage);
  }
}

void TVnCustomComboBox::CMHintShow(TMessage& AMessage)
{
  auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam);
  if (LInfo && !GetComponentState().Contient(csDesigning)) {
    // Text too wide for the rectangle left by the last drawing goes above any existing hint: 180
    // pixels of text in 120 gives the text, a line break, then the hint. The base class is called
    // afterwards so that it sees the result.
    const std::string t = TexteParDefautVisible() ? FDefaultText : GetText();
    const int w = TailleTexteDPI(&GetFont(), t, GetCurrentPPI()).cx;
    if (!t.empty() && FRectTexte.Width() < w)
      LInfo->HintStr = LInfo->HintStr.empty() ? t : t + "\r\n" + LInfo->HintStr;
  }
  TCustomComboBox::CMHintShow(AMessage);
}

// ---- Drawing --------------------------------------------------------------------------------

void TVnCustomComboBox::DessinerElement(TCanvas& c, int AIndex, const TRect& ARect, uint32_t AEtat, bool ADansListe)
{
  FRectTexte = ARect;
  FRectTexte.Left += (AEtat & odComboBoxEdit) ? 1 : 2;
  // With no items the index becomes -1, so the default drawing fills the background and stops
  // before reading an item.
  if (Count() == 0)
    AIndex = -1;
  const bool LStyleDessine = GetStyle() == csOwnerDrawFixed || GetStyle() == csOwnerDrawVariable;
  // In the owner-drawn styles the closed box prefers its own handler, then the general one;
  // without either, the default drawing below is used.
  if (LStyleDessine && !ADansListe && AIndex == GetItemIndex() && OnClosedBoxDrawItem) {
    OnClosedBoxDrawItem(this, c, AIndex, ARect.Width(), ARect.Height(), ARect, AEtat);
    return;
  }
  if (LStyleDessine && OnComboBoxDrawItem) {
    OnComboBoxDrawItem(this, c, AIndex, ARect.Width(), ARect.Height(), ARect, AEtat);
    return;
  }
  // Only list rows take the highlight colours; the closed box keeps its own even when the state
  // says selected.
  const bool LChoisi = ADansListe && (AEtat & odSelected);
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(LChoisi ? clHighlight : GetColor());
  c.FillRect(ARect);
  if (AIndex < 0)
    return;
  c.Brush().SetStyle(bsClear);
  c.Font().Assign(GetFont());
  c.Font().SetColor(LChoisi ? clHighlightText : CouleurPolice(EnabledEffectif()));
  TRect t = FRectTexte;
  c.DrawText(GetItems()[static_cast<size_t>(AIndex)], t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  c.Brush().SetStyle(bsSolid);
}

void TVnCustomComboBox::DessinerElementListe(TCanvas& ACanvas, int AIndex, TRect ARect, uint32_t AEtat)
{
  DessinerElement(ACanvas, AIndex, ARect, AEtat, true);
}

void TVnCustomComboBox::Paint()
{
  TCanvas& c = Canvas();
  const TRect r = GetClientRect();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(EnabledEffectif() ? GetColor() : CouleurFondSaisie(true));
  c.FillRect(r);
  // The button is a square as wide as the box is high. At 200 by 24, the text box runs from 2 to
  // 176 and the arrow is centred at 188, 12.
  const int LBouton = GetHeight();
  const TRect LBoite = Rect(2, 2, std::max(2, GetWidth() - LBouton), GetHeight() - 2);
  DessinerElement(c, GetItemIndex(), LBoite, odComboBoxEdit | (Focused() ? 1u * odFocused : 0u), false);
  // This must follow DessinerElement, which sets FRectTexte; the fill then covers what was drawn
  // there before the default text is written.
  if (TexteParDefautVisible()) {
    TFont LPolice = c.Font();
    InitialiserPolice(&LPolice, TFontStyles{fsItalic}, 8, CouleurPolice(false));
    LPolice.SetName("Arial");
    c.Font().Assign(LPolice);
    c.Brush().SetColor(GetColor());
    c.FillRect(LBoite);
    c.Brush().SetStyle(bsClear);
    TRect t = FRectTexte;
    c.DrawText(FDefaultText, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    c.Brush().SetStyle(bsSolid);
  }
  // The frame is drawn after the fills so that none of them covers it.
  c.Brush().SetColor(Focused() ? CouleurAccent() : CouleurCadreSaisie());
  c.FrameRect(r);
  const int cx = GetWidth() - LBouton / 2, cy = GetHeight() / 2;
  c.Brush().SetColor(CouleurPolice(EnabledEffectif()));
  c.Pen().SetColor(CouleurPolice(EnabledEffectif()));
  c.Polygon({{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}});
}
