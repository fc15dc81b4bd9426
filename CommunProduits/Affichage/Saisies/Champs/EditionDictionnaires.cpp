/*
 * Lets the user edit the word files of the spell checker's dictionaries through a modal form, a
 * small text prompt and a list with its own multiple selection. The form takes the dictionary
 * objects from the checker, shows one through the combo box and edits its words in place. Item i
 * of the list and FileLines[i] of the current dictionary must stay the same word, so both are
 * changed together. Edits only set Modified; the files are written when BtnOK is clicked. Handlers
 * that change the words, the selection or the dictionary end by refreshing the buttons.
 */
#include "CommunProduits/Affichage/Saisies/Champs/EditionDictionnaires.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 420;
constexpr int HauteurClient = 360;
constexpr int Marge = 8;
// Must hold the label and the combo box: the combo starts at 8 + 18 = 26 and ends at 26 + 22 = 48,
// within the 52.
constexpr int HauteurPanelObject = 52;
constexpr int HauteurPanelBtns = 44;
constexpr int LargeurPanelCmd = 110;
constexpr int HauteurCombo = 22;
// The window layer names F1 and F12 only.
constexpr WPARAM ToucheF2 = VK_F1 + 1;

}  // namespace

// ---- DemanderTexte --------------------------------------------------------------------------

bool DemanderTexte(const std::string& ATitre, const std::string& AInvite, std::string& AValeur)
{
  // Parented by the dialog, which frees it with itself.
  auto* LCadre = Creer<TPanel>(nullptr);
  LCadre->SetCaption("");
  LCadre->SetBevelOuter(bvNone);
  LCadre->SetBounds(0, 0, 360, 52);
  auto* LInvite = Creer<TVnLabel>(LCadre);
  LInvite->SetBounds(0, 4, 360, 16);
  LInvite->SetCaption(AInvite);
  LInvite->SetParent(LCadre);
  auto* LEdit = Creer<TVnEdit>(LCadre);
  LEdit->SetBounds(0, 24, 360, 22);
  LEdit->SetText(AValeur);
  LEdit->SetParent(LCadre);
  TObjetPossede<TVnBoiteDeDialogueGenerale> LBoite(
    TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(FicheProprietaireParDefaut(), {VnBCancel, VnBOK}, ATitre, LCadre));
  // The edit takes the focus at opening, so the user can type at once.
  LBoite->SetActiveControl(LEdit);
  if (LBoite->ShowModal() != mrOk)
    return false;
  // AValeur is written on OK only; after a cancel the caller still has the value it gave.
  AValeur = LEdit->GetText();
  return true;
}

// ---- TListeMotsSelection --------------------------------------------------------------------

TListeMotsSelection::TListeMotsSelection(TComponent* AOwner) : TVnListBox(AOwner) {}

// FSelection holds one flag per item, by index, and must keep the length of the list. It is sized
// here before AElements is moved away, since its size could not be relied on afterwards. The
// anchor of Shift+click goes too, as it named an item of the former list.
void TListeMotsSelection::DefinirElements(std::vector<std::string> AElements)
{
  FSelection.assign(AElements.size(), false);
  FAncre = -1;
  SetItems(std::move(AElements));
}

void TListeMotsSelection::AjouterElement(const std::string& AElement)
{
  AddItem(AElement);
  FSelection.push_back(false);
}

// The whole list is set again to change one item, so the selection flags are saved before SetItems
// and put back after it. No index moves, hence the anchor stays valid. An index out of range is
// ignored.
void TListeMotsSelection::RemplacerElement(int AIndice, const std::string& AElement)
{
  if (AIndice < 0 || AIndice >= Count())
    return;
  std::vector<std::string> L = GetItems();
  L[static_cast<size_t>(AIndice)] = AElement;
  const std::vector<bool> LSelection = FSelection;
  SetItems(std::move(L));
  FSelection = LSelection;
  Invalidate();
}

void TListeMotsSelection::SupprimerElement(int AIndice)
{
  if (AIndice < 0 || AIndice >= Count())
    return;
  std::vector<std::string> L = GetItems();
  L.erase(L.begin() + AIndice);
  std::vector<bool> LSelection = FSelection;
  // The flag leaves at the same index as the word, so the later ones stay on their own words: with
  // flags 0,1,1, deleting item 1 leaves 0,1.
  LSelection.erase(LSelection.begin() + AIndice);
  SetItems(std::move(L));
  FSelection = std::move(LSelection);
  // The items after the deleted one have moved up, so an anchor kept here could name another word.
  FAncre = -1;
  Invalidate();
}

bool TListeMotsSelection::GetSelected(int AIndice) const
{
  return AIndice >= 0 && static_cast<size_t>(AIndice) < FSelection.size() && FSelection[static_cast<size_t>(AIndice)];
}

// Adds to the selection or takes from it without touching the other items; a caller that wants a
// single item selected calls ViderSelection first. Selecting moves the anchor, deselecting does
// not. OnSelection is not raised, so the caller refreshes what depends on the selection.
void TListeMotsSelection::SetSelected(int AIndice, bool ASelectionne)
{
  if (AIndice < 0 || static_cast<size_t>(AIndice) >= FSelection.size())
    return;
  FSelection[static_cast<size_t>(AIndice)] = ASelectionne;
  if (ASelectionne)
    FAncre = AIndice;
  Invalidate();
}

int TListeMotsSelection::SelCount() const { return static_cast<int>(std::count(FSelection.begin(), FSelection.end(), true)); }

void TListeMotsSelection::ViderSelection()
{
  FSelection.assign(FSelection.size(), false);
  Invalidate();
}

void TListeMotsSelection::ToutSelectionner()
{
  FSelection.assign(FSelection.size(), true);
  Invalidate();
}

// Turns a left click into a change of FSelection, after the inherited handling. Ctrl is tested
// before Shift, so with both held the click toggles. A click outside the items changes nothing and
// raises no event.
void TListeMotsSelection::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TVnListBox::MouseDown(AButton, AShift, X, Y);
  if (AButton != mbLeft)
    return;
  const int i = ItemAtPos({X, Y}, true);
  if (i < 0)
    return;
  if (AShift.Contient(ssCtrl)) {
    FSelection[static_cast<size_t>(i)] = !FSelection[static_cast<size_t>(i)];
    // The anchor follows a Ctrl+click even when it has just deselected the item.
    FAncre = i;
  } else if (AShift.Contient(ssShift) && FAncre >= 0) {
    // The range replaces the selection and the anchor stays where it was: with the anchor at 5,
    // Shift+click on 2 selects 2 to 5, then on 7 selects 5 to 7. Without an anchor, Shift+click
    // acts as a plain click.
    FSelection.assign(FSelection.size(), false);
    for (int j = std::min(FAncre, i); j <= std::max(FAncre, i); ++j)
      FSelection[static_cast<size_t>(j)] = true;
  } else {
    FSelection.assign(FSelection.size(), false);
    FSelection[static_cast<size_t>(i)] = true;
    FAncre = i;
  }
  Invalidate();
  if (OnSelection)
    OnSelection(this);
}

void TListeMotsSelection::DrawItem(int AIndex, TRect ARect, uint32_t AEtat)
{
  // The selection is this list's own, not the platform's single item.
  AEtat = (AEtat & ~static_cast<uint32_t>(odSelected)) | (GetSelected(AIndex) ? 1u * odSelected : 0u);
  TVnListBox::DrawItem(AIndex, ARect, AEtat);
}

// ---- TFormEditCustomDicts -------------------------------------------------------------------

TFormEditCustomDicts::TFormEditCustomDicts(TComponent* AOwner, TDemandeTexte ADemande)
    : TVnSkinForm(AOwner, 1), FDemande(ADemande ? std::move(ADemande) : TDemandeTexte(&DemanderTexte))
{}

TFormEditCustomDicts::~TFormEditCustomDicts() = default;

// Creates the panels and controls, hooks the events, and last calls VnSkinFormCreate, which needs
// the controls to exist because it fills them.
void TFormEditCustomDicts::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsDialog);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  // Lets the form see the keys before the focused control does, which the shortcuts of
  // VnSkinFormKeyUp depend on.
  SetKeyPreview(true);

  const auto Panneau = [&](const char* ANom, TAlign AAlign, int ATaille) {
    auto* p = Creer<TPanel>(this);
    p->SetName(ANom);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    p->SetAlign(AAlign);
    // Alignment sets the other dimension: a panel on the right needs its width only, one at the
    // top or bottom its height only.
    if (AAlign == alRight)
      p->SetWidth(D(ATaille));
    else
      p->SetHeight(D(ATaille));
    p->SetParent(this);
    return p;
  };
  FPanelObject = Panneau("PanelObject", alTop, HauteurPanelObject);
  FPanelBtns = Panneau("PanelBtns", alBottom, HauteurPanelBtns);
  FPanelCmd = Panneau("PanelCmd", alRight, LargeurPanelCmd);

  FLblDictNames = Creer<TVnLabel>(this);
  FLblDictNames->SetName("LblDictNames");
  FLblDictNames->SetBounds(D(Marge), D(Marge), D(LargeurClient - 2 * Marge), D(16));
  FLblDictNames->SetParent(FPanelObject);
  FCBDictNames = Creer<TVnComboBox>(this);
  FCBDictNames->SetName("CBDictNames");
  FCBDictNames->SetBounds(D(Marge), D(Marge + 18), D(LargeurClient - 2 * Marge), D(HauteurCombo));
  FCBDictNames->SetParent(FPanelObject);

  const auto Bouton = [&](const char* ANom, TWinControl* AParent) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetParent(AParent);
    return b;
  };
  FBtnCancel = Bouton("BtnCancel", FPanelBtns);
  // Cancelling closes the form without undoing anything: words already changed stay changed in the
  // checker's objects until they are reloaded.
  FBtnCancel->SetModalResult(mrCancel);
  FBtnCancel->SetCancel(true);
  // Given no modal result, unlike BtnCancel: BtnOKClick closes the form itself, once the files are
  // written.
  FBtnOK = Bouton("BtnOK", FPanelBtns);
  FBtnOK->SetDefault(true);
  // BtnCancel is placed first because the position of BtnOK is derived from it. At 96 DPI its
  // right edge is at 420 - 8 = 412, and BtnOK ends 8 to the left of it.
  FBtnCancel->SetTop((D(HauteurPanelBtns) - FBtnCancel->GetHeight()) / 2);
  FBtnCancel->SetLeft(D(LargeurClient - Marge) - FBtnCancel->GetWidth());
  FBtnOK->SetTop(FBtnCancel->GetTop());
  FBtnOK->SetLeft(FBtnCancel->GetLeft() - D(Marge) - FBtnOK->GetWidth());

  FBtnAdd = Bouton("BtnAdd", FPanelCmd);
  FBtnMod = Bouton("BtnMod", FPanelCmd);
  FBtnDel = Bouton("BtnDel", FPanelCmd);
  int LHaut = D(Marge);
  for (TVnButton* b : {FBtnAdd, FBtnMod, FBtnDel}) {
    b->SetBounds(D(Marge), LHaut, D(LargeurPanelCmd - 2 * Marge), b->GetHeight());
    LHaut += b->GetHeight() + D(Marge);
  }

  // Takes what the three panels leave of the client area.
  FLBWords = Creer<TListeMotsSelection>(this);
  FLBWords->SetName("LBWords");
  FLBWords->SetAlign(alClient);
  FLBWords->SetParent(this);

  FCBDictNames->OnChange = TNotifyEvent(this, &TFormEditCustomDicts::CBDictNamesChange);
  FBtnOK->OnClick = TNotifyEvent(this, &TFormEditCustomDicts::BtnOKClick);
  FBtnAdd->OnClick = TNotifyEvent(this, &TFormEditCustomDicts::BtnAddClick);
  FBtnMod->OnClick = TNotifyEvent(this, &TFormEditCustomDicts::BtnModClick);
  FBtnDel->OnClick = TNotifyEvent(this, &TFormEditCustomDicts::BtnDelClick);
  FLBWords->OnSelection = TNotifyEvent(this, &TFormEditCustomDicts::LBWordsClick);
  OnKeyUp = TKeyEvent(this, &TFormEditCustomDicts::VnSkinFormKeyUp);
  VnSkinFormCreate();
}

// Sets the texts, then loads the dictionaries from the checker. Without a checker, or without
// dictionaries, the user is warned and the form still opens, with nothing to edit.
void TFormEditCustomDicts::VnSkinFormCreate()
{
  SetCaption(EditionDictionnaires_RS_Caption.Texte());
  SetShowCaption(EditionDictionnaires_RS_Caption.Texte());
  FLblDictNames->SetCaption(EditionDictionnaires_RS_ListeDictionnaires.Texte());
  FBtnOK->SetCaption(VnBoiteDeDialogue_RS_Valider.Texte());
  FBtnCancel->SetCaption(VnBoiteDeDialogue_RS_Annuler.Texte());
  FBtnAdd->SetCaption(EditionDictionnaires_RS_Ajouter.Texte());
  FBtnMod->SetCaption(EditionDictionnaires_RS_Modifier.Texte());
  FBtnDel->SetCaption(EditionDictionnaires_RS_Supprimer.Texte());

  TListeFileDicObj* LDictionnaires = nullptr;
  std::string LLangueCourante;
  if (TSpellVarne::TryGet(FChecker)) {
    // Every word file is read again: edits an earlier opening left unsaved are dropped.
    FChecker->Reload(rkRescanAndReloadFiles);
    if (!FChecker->GetDictionaries(LDictionnaires) || !LDictionnaires || LDictionnaires->empty()) {
      // A failed call, a null list and an empty one are treated alike from here on.
      LDictionnaires = nullptr;
      (void)AfficherAvertissement(EditionDictionnaires_RS_AucunDictionnaire.Texte());
    }
    LLangueCourante = FChecker->GetLanguageDisplayName();
  } else
    (void)AfficherAvertissement(EditionDictionnaires_RS_AucunCorrecteur.Texte());

  // LTextes and FDictionnaires grow together, one entry per dictionary kept, because
  // CBDictNamesChange uses the index of the combo item as an index into FDictionnaires.
  std::vector<std::string> LTextes;
  int LSelection = -1;
  // Gives the loop an empty list to run over when there is no dictionary list.
  static const TListeFileDicObj LAucun;
  for (const std::unique_ptr<TFileDicObj>& LObjet : LDictionnaires ? *LDictionnaires : LAucun) {
    TFileDicObj* LDic = LObjet.get();
    if (!LDic || !LDic->DicIsPresent())
      continue;
    // Read before the entry is added, the size is the index it will have: if two are already kept,
    // the match gets index 2. Skipped dictionaries are not counted.
    if (LDic->UIName == LLangueCourante)
      LSelection = static_cast<int>(LTextes.size());
    LTextes.push_back(LDic->Default ? LDic->DictLangName + " " + EditionDictionnaires_RS_ParDefaut.Texte() : LDic->DictLangName);
    FDictionnaires.push_back(LDic);
  }
  FCBDictNames->SetItems(LTextes);
  FCBDictNames->SetItemIndex(LSelection);
  if (FDictionnaires.empty()) {
    MettreAJourBoutons();
    return;
  }
  // No dictionary matches the checker's current language: the first one is shown.
  if (FCBDictNames->GetItemIndex() < 0)
    FCBDictNames->SetItemIndex(0);
  // Called directly, so the words are loaded whether or not setting the index raises OnChange.
  CBDictNamesChange(FCBDictNames);
}

// Shows a copy of the words of the chosen dictionary. Changes made to the one left behind remain
// in its FileLines, with Modified set, and BtnOKClick will write them too.
void TFormEditCustomDicts::CBDictNamesChange(TObject*)
{
  const int i = FCBDictNames->GetItemIndex();
  FCurrentDic = i >= 0 && static_cast<size_t>(i) < FDictionnaires.size() ? FDictionnaires[static_cast<size_t>(i)] : nullptr;
  FLBWords->DefinirElements(FCurrentDic ? FCurrentDic->FileLines : std::vector<std::string>());
  MettreAJourBoutons();
}

bool TFormEditCustomDicts::MotPresent(const std::string& AMot) const { return FCurrentDic && FCurrentDic->IndexOfWord(AMot) >= 0; }

// Asks for a word and appends it at the end of both FileLines and the list, which keeps their
// indexes equal. A blank answer or a word already present is dropped without a message.
void TFormEditCustomDicts::BtnAddClick(TObject*)
{
  if (!FCurrentDic)
    return;
  std::string LMot;
  if (!FDemande(EditionDictionnaires_RS_TitreAjout.Texte(), EditionDictionnaires_RS_Mot.Texte(), LMot))
    return;
  LMot = std::string(Trim(LMot));
  // The dialog may have been closed meanwhile by the application: the words are looked at again.
  if (LMot.empty() || !FCurrentDic || MotPresent(LMot))
    return;
  FCurrentDic->FileLines.push_back(LMot);
  FLBWords->AjouterElement(LMot);
  FCurrentDic->Modified = true;
  // The new word becomes the only one selected, so BtnMod and BtnDel then act on it.
  FLBWords->ViderSelection();
  FLBWords->SetSelected(FLBWords->Count() - 1, true);
  FLBWords->SetItemIndex(FLBWords->Count() - 1);
  FLBWords->Invalidate();
  MettreAJourBoutons();
}

// Changes the first selected word; the button is enabled only when exactly one is selected. An
// answer that is blank, unchanged or already in the dictionary leaves everything as it was.
void TFormEditCustomDicts::BtnModClick(TObject*)
{
  if (!FCurrentDic)
    return;
  int i = 0;
  while (i < FLBWords->Count() && !FLBWords->GetSelected(i))
    ++i;
  // The index must be valid in the list and in FileLines, since both are written below.
  if (i >= FLBWords->Count() || static_cast<size_t>(i) >= FCurrentDic->FileLines.size())
    return;
  const std::string LAncien = FLBWords->GetItems()[static_cast<size_t>(i)];
  std::string LMot = LAncien;
  if (!FDemande(EditionDictionnaires_RS_TitreModification.Texte(), EditionDictionnaires_RS_Mot.Texte(), LMot))
    return;
  LMot = std::string(Trim(LMot));
  if (LMot.empty() || LMot == LAncien || !FCurrentDic || MotPresent(LMot))
    return;
  FLBWords->ViderSelection();
  FCurrentDic->FileLines[static_cast<size_t>(i)] = LMot;
  FLBWords->RemplacerElement(i, LMot);
  FLBWords->SetSelected(i, true);
  FCurrentDic->Modified = true;
  MettreAJourBoutons();
}

void TFormEditCustomDicts::BtnDelClick(TObject*)
{
  if (!FCurrentDic)
    return;
  int LPlusBas = -1;
  // Goes from the last item to the first, so that a deletion moves only items already visited.
  // With words 1 and 3 of 0 to 4 selected, 3 goes first, then 1, and LPlusBas ends at 1, the
  // lowest index deleted.
  for (int i = FLBWords->Count() - 1; i >= 0; --i) {
    if (!FLBWords->GetSelected(i))
      continue;
    if (static_cast<size_t>(i) < FCurrentDic->FileLines.size())
      FCurrentDic->FileLines.erase(FCurrentDic->FileLines.begin() + i);
    FLBWords->SupprimerElement(i);
    FCurrentDic->Modified = true;
    LPlusBas = i;
  }
  // Selects the word that took the place of the lowest one deleted: former word 2 in that example.
  // When the deletion reached the end of the list nothing is selected.
  if (LPlusBas >= 0 && LPlusBas < FLBWords->Count()) {
    FLBWords->SetSelected(LPlusBas, true);
    FLBWords->SetItemIndex(LPlusBas);
  }
  MettreAJourBoutons();
}

// The shortcuts call the button handlers directly, so they test GetEnabled themselves; otherwise
// F2 would act with several words selected.
void TFormEditCustomDicts::VnSkinFormKeyUp(TObject*, WPARAM& AKey, TShiftState AShift)
{
  if (AKey == VK_INSERT && FBtnAdd->GetEnabled())
    BtnAddClick(FBtnAdd);
  else if (AKey == VK_DELETE && FBtnDel->GetEnabled())
    BtnDelClick(FBtnDel);
  else if (AKey == ToucheF2 && FBtnMod->GetEnabled())
    BtnModClick(FBtnMod);
  else if ((AKey == 'A' || AKey == 'a') && AShift.Contient(ssCtrl)) {
    FLBWords->ToutSelectionner();
    // ToutSelectionner does not raise OnSelection, so the buttons are refreshed here.
    MettreAJourBoutons();
  }
}

void TFormEditCustomDicts::LBWordsClick(TObject*) { MettreAJourBoutons(); }

// Must run after a change of dictionary, words or selection. Changing needs exactly one selected
// word, deleting at least one, adding only a current dictionary. An empty list is disabled and
// takes the matching background colour.
void TFormEditCustomDicts::MettreAJourBoutons()
{
  const int LSelection = FLBWords->SelCount();
  FBtnAdd->SetEnabled(FCurrentDic != nullptr);
  FBtnMod->SetEnabled(LSelection == 1);
  FBtnDel->SetEnabled(LSelection >= 1);
  const bool LActif = FLBWords->Count() > 0;
  FLBWords->SetEnabled(LActif);
  FLBWords->SetColor(CouleurFondSaisie(!LActif));
}

// Writes the modified dictionaries in turn and closes the form only when none failed. The first
// failure throws, which skips SetModalResult. If A is written and B fails, A is no longer Modified
// and the next click starts again at B.
void TFormEditCustomDicts::BtnOKClick(TObject*)
{
  for (TFileDicObj* LDic : FDictionnaires) {
    if (!LDic->Modified)
      continue;
    // The header goes back in front of the words in the file only: left in the words, it would
    // be written twice by a later save and shown as a word.
    const bool LEntete = !LDic->DicFileHeaderLangID.empty();
    if (LEntete)
      LDic->FileLines.insert(LDic->FileLines.begin(), LDic->DicFileHeaderLangID);
    // The result is kept rather than tested at once, so that the header is out of the words again
    // before a failure throws.
    const bool LEcrit = LDic->SaveDic();
    if (LEntete)
      LDic->FileLines.erase(LDic->FileLines.begin());
    // The words stay changed in memory, the dialog open: the user may try again.
    if (!LEcrit)
      throw Exception(EditionDictionnaires_RS_EcritureImpossible_S, {LDic->FilePath});
    LDic->Modified = false;
  }
  SetModalResult(mrOk);
}

// Returns false on cancel; true means that BtnOKClick got through without a failed write, even if
// no word had changed.
bool EditerDictionnairesPersonnalises()
{
  TObjetPossede<TFormEditCustomDicts> LFiche = CreerPossede<TFormEditCustomDicts>(FicheProprietaireParDefaut());
  return LFiche->ShowModal() == mrOk;
}
