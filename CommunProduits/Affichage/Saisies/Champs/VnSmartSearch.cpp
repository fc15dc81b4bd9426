/*
 * Runs a delayed search while the user types and shows the matches in a popup list under or above
 * the edit. A text change restarts a pause; when it ends, FinPause searches FCandidats, fills the
 * list and tells the host through events. FRangsResultats ties each list row to its entry in
 * FResultats, so rows, ranks and results have to change together. The popup list hands its drawing
 * and clicks back to the edit, which also handles the keys, so a choice by mouse or by Enter ends
 * in Fermer(true).
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnSmartSearch.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"
#include "CommunProduits/Affichage/Fiches/VnSuggestListBox.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"

// The rows of the drop-down: drawn and clicked through the edit.
class TListeResultatsRecherche : public TVnListBox
{
  VN_CLASSE(TListeResultatsRecherche, TVnListBox)
public:
  TListeResultatsRecherche(TComponent* AOwner, TVnSmartSearch* AEdit) : TVnListBox(AOwner), FEdit(AEdit)
  {
    SetStyle(lbOwnerDrawFixed);
    SetTabStop(false);
  }
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override
  {
    TVnListBox::MouseUp(AButton, AShift, X, Y);
    const int i = ItemAtPos({X, Y}, true);
    // A release outside the rows gives a negative index and chooses nothing.
    if (AButton == mbLeft && i >= 0 && FEdit)
      FEdit->ChoisirRangee(i);
  }
  void MouseMove(TShiftState AShift, int X, int Y) override
  {
    TVnListBox::MouseMove(AShift, X, Y);
    // Hovering moves the selection only when the list shows hints, a flag that Afficher copies
    // from the edit.
    if (GetShowHint())
      if (int i = ItemAtPos({X, Y}, true); i >= 0)
        SetItemIndex(i);
  }
  TVnSmartSearch* FEdit;  // weak: the edit owns the drop-down

protected:
  void DrawItem(int AIndex, TRect ARect, uint32_t AEtat) override
  {
    if (FEdit)
      FEdit->DessinerRangee(Canvas(), AIndex, ARect, AEtat);
  }
};

TVnListBoxForm::TVnListBoxForm(TComponent* AOwner, TVnSmartSearch* AEdit) : TForm(AOwner)
{
  SetTypeFenetre(tfPopup);
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
  SetColor(CouleurFondPanneau());
  if (TCustomForm* LFiche = AEdit->ParentForm())
    SetPopupParent(LFiche);
  FListBox = Creer<TListeResultatsRecherche>(this, AEdit);
  FListBox->SetName("ListBox");
  TFont LPolice = FListBox->GetFont();
  LPolice.SetColor(clWindowText);
  FListBox->SetFont(LPolice);
  FListBox->SetAlign(alClient);
  FListBox->SetParent(this);
  FPreview = Creer<TPanel>(this);
  FPreview->SetName("Preview");
  FPreview->SetVisible(false);
  FPreview->SetParent(this);
}

// ---- TVnSmartSearch ---------------------------------------------------------------------

TVnSmartSearch::TVnSmartSearch(TComponent* AOwner) : TVnEdit(AOwner), FResultats(TSearchResults::ComparaisonParDefaut)
{
  FDropDown = Creer<TVnListBoxForm>(this, this);
  MettreAJourBouton();
}

TVnSmartSearch::~TVnSmartSearch() = default;

void TVnSmartSearch::SetShowResetButton(bool AValeur)
{
  FShowResetButton = AValeur;
  MettreAJourBouton();
}

void TVnSmartSearch::SetAlwaysShowButton(bool A)
{
  FAlwaysShowButton = A;
  MettreAJourBouton();
}

void TVnSmartSearch::MettreAJourBouton()
{
  // With FShowResetButton set and FAlwaysShowButton not, the button follows the text: "a" shows
  // it, an empty field removes it.
  const bool LMontrer = FShowResetButton && (FAlwaysShowButton || !GetText().empty());
  if (LMontrer && !AvecZoneDroite())
    DefinirZoneDroite("\xEE\xA6\x8A", clNone);  // U+E98A, the reset glyph of the icon font
  else if (!LMontrer && AvecZoneDroite())
    EffacerZoneDroite();
}

void TVnSmartSearch::EcrireTexte(const std::string& ATexte)
{
  // While the flag is up, Change updates the button but does not restart the pause, so text
  // written by the code does not reopen the list it was chosen from.
  FEcritureInterne = true;
  SetText(ATexte);
  FEcritureInterne = false;
  MettreAJourBouton();
}

void TVnSmartSearch::Change()
{
  TVnEdit::Change();
  MettreAJourBouton();
  if (!FEcritureInterne)
    RelancerRecherche();
}

void TVnSmartSearch::RelancerRecherche() { RelancerMinuterie(FPause, PauseRecherche, TNotifyEvent(this, &TVnSmartSearch::FinPause)); }

bool TVnSmartSearch::PauseEnCours() const { return MinuterieEnCours(FPause); }

void TVnSmartSearch::FinPause(TObject*)
{
  ArreterMinuterie(FPause);
  // Nothing to do when the field was empty at the last search and still is, as after typing a
  // letter and erasing it within one pause. Auto-complete mode searches even then.
  if (FDernierTexte.empty() && GetText().empty() && !FAutoComplete)
    return;
  // Kept because Rechercher can reach AppliquerRangee, which sends the caret to the end; typing in
  // the middle of a word must not move it.
  const int LCaret = GetSelStart();
  FDernierTexte = GetText();
  // Fired before the search, so candidates that the handler changes count in this one.
  if (OnUpdateValueNeeded)
    OnUpdateValueNeeded(this, FDernierTexte);
  Rechercher();
  SetSelStart(LCaret);
  if (OnSearchDone)
    OnSearchDone(this, FDernierTexte, FResultats);
}

void TVnSmartSearch::Rechercher()
{
  TVnListBox* l = FDropDown->ListBox();
  // In this mode the typed text does not filter: the search gets an empty string, and
  // FMinSearchLength, FRemplirListe and FAcceptDropDown are not consulted.
  if (FSearchDepth == sdCustom) {
    RechercherCandidats(FCandidats, "", sdCustom, FMaxResults, FResultats);
    std::vector<std::string> LRangees;
    FRangsResultats.clear();
    for (int i = 0; i < FResultats.Count(); ++i) {
      LRangees.push_back(FResultats[i].FString);
      FRangsResultats.push_back(i);
    }
    l->SetItems(LRangees);
    Afficher();
    return;
  }
  const std::string LTexte(Trim(GetText()));
  if (LTexte.empty() || static_cast<int>(NombreCaracteres(LTexte)) < FMinSearchLength) {
    // Only an empty field drops the current choice and tells the handlers. With a minimum of 3,
    // "ab" just closes the list and leaves FChaineChoisie and FObjetChoisi as they were.
    if (LTexte.empty()) {
      if (OnDropDownChange) {
        int LHauteur = 0;
        OnDropDownChange(this, "", nullptr, FDropDown->Preview(), LHauteur);
      }
      AppliquerRangee(-1);
    }
    Fermer(false);
    return;
  }
  RechercherCandidats(FCandidats, LTexte, FSearchDepth, FMaxResults, FResultats);
  // When this is false the rows stay as they are, and the count below still decides whether the
  // list opens.
  if (FRemplirListe) {
    std::vector<std::string> LRangees;
    FRangsResultats.clear();
    for (int i = 0; i < FResultats.Count() && static_cast<int>(LRangees.size()) < FMaxResults; ++i) {
      LRangees.push_back(FResultats[i].FString);
      FRangsResultats.push_back(i);
    }
    l->SetItems(LRangees);
  }
  if (l->Count() > 0 && FAcceptDropDown)
    Afficher();
  else
    Fermer(false);
}

void TVnSmartSearch::Afficher()
{
  TVnListBox* l = FDropDown->ListBox();
  l->SetShowHint(GetShowHint());
  // Needs the rows already in the list, since their number and widths give the window its size;
  // done before showing so that it appears in place.
  Placer();
  AfficherSansActiver(FDropDown);
  int LRangee = -1;
  // Outside auto-complete a row is always preselected if there is one, so Enter has something to
  // apply. With rows "Paris" and "Parme", the text "Parme" selects row 1 and "Par" falls back to
  // row 0.
  if (!FAutoComplete) {
    const auto& LElements = l->GetItems();
    auto it = std::find(LElements.begin(), LElements.end(), GetText());
    LRangee = it != LElements.end() ? static_cast<int>(it - LElements.begin()) : (l->Count() > 0 ? 0 : -1);
  }
  l->SetItemIndex(LRangee);
}

void TVnSmartSearch::Placer()
{
  TVnListBox* l = FDropDown->ListBox();
  const int LHauteurRangee = AdapterAuDPICourant(FDropDownItemHeight), LMarge = AdapterAuDPICourant(2);
  l->SetItemHeight(LHauteurRangee);
  const TPoint LHautGauche = ClientToScreen({0, 0});
  int LLargeur = GetWidth();
  if (FAutosizeListWidth) {
    TCanvas& c = l->Canvas();
    c.Font() = l->GetFont();
    for (const std::string& s : l->GetItems())
      LLargeur = std::max(LLargeur, c.TextWidth(s) + 2 * LMarge);
  }
  // Rows beyond FMaxResults bring a scroll bar, whose width is added so that it does not cover the
  // text.
  if (l->Count() > FMaxResults)
    LLargeur += GetSystemMetrics(SM_CXVSCROLL);
  // With 8 rows, FMaxResults 5, rows of 20 pixels and a margin of 2, the height is 5 * 20 + 2 =
  // 102.
  int LHauteur = std::min(l->Count(), FMaxResults) * LHauteurRangee + LMarge;
  int x = LHautGauche.X - 2, y = LHautGauche.Y + GetHeight() - 1;
  const TRect LZone = MoniteurDeRect(Bounds(LHautGauche.X, LHautGauche.Y, GetWidth(), GetHeight())).ZoneTravail;
  if (!LZone.IsEmpty()) {
    const int LDessous = LZone.Bottom - y, LDessus = LHautGauche.Y - LZone.Top;
    // The height is cut to the larger of the two free spaces, then the list goes above only if it
    // does not fit below. For a height of 202 with 150 below and 400 above, it opens above at full
    // height; with 150 below and 120 above, it stays below, cut to 150.
    LHauteur = std::min(LHauteur, std::max(LDessous, LDessus));
    if (LHauteur > LDessous)
      y = LHautGauche.Y - LHauteur;
    if (x + LLargeur > LZone.Right)
      x = std::max(LZone.Left, LZone.Right - LLargeur);
  }
  FDropDown->SetBounds(x, y, LLargeur, LHauteur);
}

void TVnSmartSearch::DessinerRangee(TCanvas& c, int AIndex, const TRect& ARect, uint32_t AEtat)
{
  TVnListBox* l = FDropDown->ListBox();
  const std::string& LTexte = l->GetItems()[static_cast<size_t>(AIndex)];
  const bool LChoisie = (AEtat & odSelected) != 0;
  const TColor LFond = LChoisie ? clHighlight : CouleurFondMessage();
  const TColor LEncre = LChoisie ? clHighlightText : CouleurPolice(true);
  c.Font() = l->GetFont();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(LFond);
  c.FillRect(ARect);
  const size_t LRang = static_cast<size_t>(AIndex);
  // A row without a rank has no result behind it, so the handler gets a null object.
  TObject* LObjet = LRang < FRangsResultats.size() ? FResultats[FRangsResultats[LRang]].FObject : nullptr;
  bool LDefaut = true;
  // The background is already painted here. A handler that sets LDefaut to false takes over the
  // rest of the row, text included.
  if (OnDropDownDrawItem)
    OnDropDownDrawItem(this, c, AIndex, LTexte, LObjet, ARect, AEtat, LDefaut);
  if (!LDefaut)
    return;
  const int LMarge = AdapterAuDPICourant(2);
  c.Font().SetColor(LEncre);
  const int y = ARect.Top + (ARect.Height() - c.TextHeight(LTexte)) / 2;
  int x = ARect.Left + LMarge;
  std::vector<int> LMasque;
  // The selected row gets no mask and is drawn in one piece in the highlight colours.
  if (FHighLightWords && !LChoisie && LRang < FRangsResultats.size())
    LMasque = FResultats[FRangsResultats[LRang]].FWordMask;
  if (LMasque.empty()) {
    c.Brush().SetStyle(bsClear);
    c.TextOut(x, y, LTexte);
    return;
  }
  // Letter by letter, on the light blue where it matched.
  const std::u32string LCaracteres = Utf8VersUtf32(LTexte);
  // The loop goes by code point, not by byte, so "é" takes one mask entry although UTF-8 stores it
  // in two bytes. Letters past the end of the mask are drawn plain.
  for (size_t i = 0; i < LCaracteres.size(); ++i) {
    const std::string s = Utf32VersUtf8(LCaracteres.substr(i, 1));
    const int w = c.TextWidth(s);
    if (i < LMasque.size() && LMasque[i]) {
      c.Brush().SetStyle(bsSolid);
      c.Brush().SetColor(CouleurSurlignage);
      c.FillRect(Rect(x, ARect.Top + 1, x + w, ARect.Bottom - 1));
    }
    c.Brush().SetStyle(bsClear);
    c.TextOut(x, y, s);
    x += w;
  }
}

// An index outside the list, such as -1, clears the choice but leaves the text alone.
// OnItemSelected fires in both cases, so its handler must accept a null FObjetChoisi.
void TVnSmartSearch::AppliquerRangee(int AIndex)
{
  TVnListBox* l = FDropDown->ListBox();
  if (AIndex < 0 || AIndex >= l->Count()) {
    FChaineChoisie.clear();
    FObjetChoisi = nullptr;
  } else {
    // A copy, because EcrireTexte changes the text and a handler reacting to it may refill the
    // list.
    const std::string LRangee = l->GetItems()[static_cast<size_t>(AIndex)];
    if (!FAutoComplete)
      EcrireTexte(LRangee);
    FChaineChoisie = GetText();
    const size_t r = static_cast<size_t>(AIndex);
    FObjetChoisi = r < FRangsResultats.size() ? FResultats[FRangsResultats[r]].FObject : nullptr;
  }
  SetSelStart(GetTextLength());
  if (OnItemSelected)
    OnItemSelected(this);
}

void TVnSmartSearch::ChoisirRangee(int AIndex)
{
  // The validation applies the chosen row: once, so the host hears one choice per click.
  TVnListBox* l = FDropDown->ListBox();
  l->SetItemIndex(AIndex);
  // In auto-complete mode Fermer(true) does not read the selected row, so its text has to be
  // written first. Choosing "Paris" gives "Paris", then Fermer makes it "Paris " ready for the
  // next word.
  if (FAutoComplete && AIndex >= 0 && AIndex < l->Count())
    EcrireTexte(l->GetItems()[static_cast<size_t>(AIndex)]);
  Fermer(true);
}

// With AValider false the list closes and the typed text and the last choice stay. With true, the
// selected row is applied, or in auto-complete mode a space is added to the text that is there.
void TVnSmartSearch::Fermer(bool AValider)
{
  TVnListBox* l = FDropDown->ListBox();
  if (AValider) {
    if (FAutoComplete) {
      l->SetItemIndex(-1);
      if (!GetText().empty())
        EcrireTexte(GetText() + " ");
      SetSelStart(GetTextLength());
    } else {
      AppliquerRangee(l->GetItemIndex());
    }
  }
  MasquerSiVisible(FDropDown);
  FDropDown->Preview()->SetVisible(false);
  if (FAutoComplete)
    l->SetItemIndex(-1);
}

bool TVnSmartSearch::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  return AKey == VK_RETURN || AKey == VK_ESCAPE || AKey == VK_UP || AKey == VK_DOWN || AKey == VK_PRIOR || AKey == VK_NEXT ||
    TVnEdit::VeutTouche(AKey, AShift);
}

void TVnSmartSearch::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TVnListBox* l = FDropDown->ListBox();
  const bool LOuvert = DropDownOuvert();
  const int n = l->Count(), i = l->GetItemIndex();
  switch (AKey) {
    case VK_RETURN:
      // Enter is consumed even when the list is closed and never reaches the inherited KeyDown;
      // Escape is consumed only when it closes the list.
      AKey = 0;
      if (LOuvert)
        Fermer(true);
      return;
    case VK_ESCAPE:
      if (LOuvert) {
        AKey = 0;
        SetSelStart(GetTextLength());
        Fermer(false);
      }
      break;
    case VK_PRIOR:
    case VK_NEXT:
      if (LOuvert && n > 0)
        l->SetItemIndex(std::clamp(i + (AKey == VK_NEXT ? FMaxResults : -FMaxResults), 0, n - 1));
      AKey = 0;
      return;
    case VK_UP:
      AKey = 0;
      if (LOuvert) {
        // Up from the first row, or with no row selected, closes the list.
        if (i <= 0)
          Fermer(false);
        else
          l->SetItemIndex(i - 1);
      }
      return;
    case VK_DOWN:
      if (!FAcceptDropDown)
        break;
      AKey = 0;
      if (LOuvert)
        l->SetItemIndex(std::min(n - 1, i + 1));
      else if (n > 0)
        Afficher();
      return;
    default: break;
  }
  if (AKey != 0)
    TVnEdit::KeyDown(AKey, AShift);
}

void TVnSmartSearch::BoutonZoneRelache()
{
  TVnEdit::BoutonZoneRelache();
  EcrireTexte("");
  // EcrireTexte starts no search, so the reset finishes the job itself. With the last text empty
  // too, a pause still running ends in FinPause without searching, unless auto-complete is on.
  FDernierTexte.clear();
  if (OnSearchDone) {
    FResultats.Clear();
    // The ranks index FResultats, so they are emptied with it, before the handler runs.
    FRangsResultats.clear();
    FDropDown->ListBox()->Clear();
    OnSearchDone(this, "", FResultats);
  }
}

void TVnSmartSearch::DoExit()
{
  TVnEdit::DoExit();
  // A press on a row is the choice that the release will make: the list stays until then.
  if (DropDownOuvert() && FDropDown->BoundsRect().Contains(GetCursorPos()))
    return;
  Fermer(false);
}

void TVnSmartSearch::WndProc(TMessage& AMessage)
{
  TVnEdit::WndProc(AMessage);
  // The popup stays on top of other windows, so it is closed when the application gains or loses
  // activation or when Windows cancels the current mode, for instance as a dialog opens.
  if (AMessage.Msg == WM_CANCELMODE || AMessage.Msg == WM_ACTIVATEAPP)
    Fermer(false);
}
