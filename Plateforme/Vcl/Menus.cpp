/*
 * Keeps a tree of menu items and tells the menu that holds it when an item changes. Setters such
 * as SetCaption compare first and, on a real change, call Changer, which climbs the parents to the
 * root item; the root alone knows its TMenu, whose OnChange then fires. Items point at each other
 * without owning, so Insert, Remove and BeforeDestruction keep FParent and FItems in step. A
 * choice goes through Click to OnClick or to the action, and the action's own changes come back
 * through ActionModifiee. Pop-up menus are displayed by one registered function that all
 * TPopupMenu objects share.
 */
#include "Plateforme/Vcl/Menus.h"

#include <algorithm>
#include <cctype>

#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Controls.h"

namespace
{
TPopupMenu::TAfficheur GAfficheur = nullptr;
}

void TMenuItem::Changer()
{
  if (TMenu* m = GetParentMenu())
    m->Changer();
}

TCustomImageList* TMenuItem::GetImageList() const
{
  for (const TMenuItem* p = FParent; p; p = p->FParent)
    if (p->FSubMenuImages)
      return p->FSubMenuImages;
  const TMenu* m = GetParentMenu();
  return m ? m->GetImages() : nullptr;
}

void TMenuItem::SetCaption(const std::string& A)
{
  if (A == FCaption)
    return;
  FCaption = A;
  Changer();
}

void TMenuItem::SetChecked(bool A)
{
  if (A == FChecked)
    return;
  // Stored before the siblings are visited. Their SetChecked(false) skips the loop below, so the
  // calls go one level deep.
  FChecked = A;
  if (A && FRadioItem && FParent)
    for (TMenuItem* i : FParent->FItems)
      if (i != this && i->FRadioItem && i->FGroupIndex == FGroupIndex)
        i->SetChecked(false);
  Changer();
}

void TMenuItem::SetEnabled(bool A)
{
  if (A == FEnabled)
    return;
  FEnabled = A;
  Changer();
}

void TMenuItem::SetVisible(bool A)
{
  if (A == FVisible)
    return;
  FVisible = A;
  Changer();
}

void TMenuItem::SetImageIndex(int A)
{
  if (A == FImageIndex)
    return;
  FImageIndex = A;
  Changer();
}

void TMenuItem::SetAction(TBasicAction* AAction)
{
  // A new action must give its image index even when it equals the one taken from the old action.
  if (AAction != FAction)
    FImageIndexActionPris = false;
  TBasicAction::Lier(FAction, AAction, this);
}

void TMenuItem::ActionModifiee(TBasicAction* AAction)
{
  auto* a = dynamic_cast<TCustomAction*>(AAction);
  if (!a)
    return;
  SetCaption(a->GetCaption());
  SetEnabled(a->GetEnabled());
  SetVisible(a->GetVisible());
  SetChecked(a->GetChecked());
  // If the action gave 3 and the program then set 7, the item keeps 7 while the action still says
  // 3; once the action moves to 4, the item takes 4.
  if (!FImageIndexActionPris || a->GetImageIndex() != FImageIndexAction) {
    FImageIndexAction = a->GetImageIndex();
    FImageIndexActionPris = true;
    SetImageIndex(FImageIndexAction);
  }
  FHint = a->GetHint();
  FShortCut = a->GetShortCut();
}

void TMenuItem::ActionLiberee(TBasicAction* AAction)
{
  if (AAction == FAction)
    FAction = nullptr;
}

void TMenuItem::BeforeDestruction()
{
  if (FAction) {
    FAction->RetirerClient(this);
    FAction = nullptr;
  }
  TComponent::BeforeDestruction();
  // The children lose their parent and the list is emptied before any of them is freed. A child's
  // own BeforeDestruction then finds no parent and does not call Remove on the list being walked.
  for (TMenuItem* i : FItems)
    i->FParent = nullptr;
  // Sub-items that nobody owns go with their parent.
  std::vector<TMenuItem*> LItems;
  LItems.swap(FItems);
  for (TMenuItem* i : LItems)
    if (!i->GetOwner())
      i->Free();
  if (FParent)
    FParent->Remove(this);
}

void TMenuItem::SetSubMenuImages(TCustomImageList* A)
{
  if (ChangerReference(FSubMenuImages, A))
    Changer();
}

void TMenuItem::Notification(TComponent* AComponent, TOperation AOperation)
{
  TComponent::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FSubMenuImages) {
    FSubMenuImages = nullptr;
    Changer();
  }
}

// Take the items line, A, line, line, B, line. The first line goes because nothing precedes it,
// the second waits, the third goes as a double, B confirms the second, and the last goes because
// no command follows it. Hidden commands count for nothing.
bool TMenuItem::RethinkLines()
{
  bool LChange = false;
  auto LMontrer = [&LChange](TMenuItem* AItem, bool AVisible) {
    if (AItem->FVisible != AVisible) {
      LChange = true;
      AItem->SetVisible(AVisible);
    }
  };
  // A line stays when a visible command precedes it since the last line kept, and another
  // follows it before the next line.
  TMenuItem* LLigneEnAttente = nullptr;
  bool LCommandeAvant = false;
  for (TMenuItem* i : FItems) {
    if (!i->IsLine()) {
      if (!i->FVisible)
        continue;
      if (LLigneEnAttente)
        LMontrer(LLigneEnAttente, true);
      LLigneEnAttente = nullptr;
      LCommandeAvant = true;
      continue;
    }
    if (LCommandeAvant && !LLigneEnAttente)
      LLigneEnAttente = i;
    else
      LMontrer(i, false);
  }
  if (LLigneEnAttente)
    LMontrer(LLigneEnAttente, false);
  return LChange;
}

void TMenuItem::InitiateAction()
{
  if (FAction)
    FAction->Update();
}

int TMenuItem::GetMenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

void TMenuItem::SetMenuIndex(int AIndex)
{
  if (!FParent)
    return;
  TMenuItem* p = FParent;
  p->Remove(this);
  // Count is read after the removal: moving one of three items to index 3 clamps to 2, which is
  // the end.
  p->Insert(std::clamp(AIndex, 0, p->Count()), this);
}

void TMenuItem::Add(TMenuItem* AItem) { Insert(Count(), AItem); }

void TMenuItem::Insert(int AIndex, TMenuItem* AItem)
{
  if (AItem->FParent)
    throw EMenuError(Menus_RS_DejaPlace.Texte());
  if (AIndex < 0 || AIndex > Count())
    throw EMenuError(Menus_RS_IndiceHorsLimites_D, {AIndex});
  FItems.insert(FItems.begin() + AIndex, AItem);
  AItem->FParent = this;
  Changer();
}

void TMenuItem::InsererSelonGroupe(TMenuItem* AItem)
{
  // With groups 0, 10, 10, 20, a new item of group 10 steps over the 20 and lands at index 3,
  // after its equals.
  int i = Count();
  while (i > 0 && FItems[static_cast<size_t>(i - 1)]->FGroupIndex > AItem->FGroupIndex)
    --i;
  Insert(i, AItem);
}

void TMenuItem::Remove(TMenuItem* AItem)
{
  auto it = std::find(FItems.begin(), FItems.end(), AItem);
  if (it == FItems.end())
    return;
  FItems.erase(it);
  AItem->FParent = nullptr;
  Changer();
}

void TMenuItem::Delete(int AIndex)
{
  if (AIndex < 0 || AIndex >= Count())
    throw EMenuError(Menus_RS_IndiceHorsLimites_D, {AIndex});
  TMenuItem* i = FItems[static_cast<size_t>(AIndex)];
  Remove(i);
  i->Free();
}

void TMenuItem::Clear()
{
  while (!FItems.empty())
    Delete(Count() - 1);
}

int TMenuItem::IndexOf(const TMenuItem* AItem) const
{
  auto it = std::find(FItems.begin(), FItems.end(), AItem);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

// Searches the direct sub-items only, and case matters. Every "&" is dropped on both sides, so
// "Fichier" finds "&Fichier".
TMenuItem* TMenuItem::Find(const std::string& ACaption) const
{
  auto LSansEsperluette = [](std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
    return s;
  };
  std::string LCherche = LSansEsperluette(ACaption);
  for (TMenuItem* i : FItems)
    if (LSansEsperluette(i->FCaption) == LCherche)
      return i;
  return nullptr;
}

TMenu* TMenuItem::GetParentMenu() const
{
  const TMenuItem* i = this;
  while (i->FParent)
    i = i->FParent;
  return i->FMenu;
}

void TMenuItem::Click()
{
  if (!FEnabled)
    return;
  // The item does not toggle itself when its action has an auto check of its own, or the mark
  // could flip twice.
  if (FAutoCheck && !(FAction && dynamic_cast<TCustomAction*>(FAction) && static_cast<TCustomAction*>(FAction)->GetAutoCheck()))
    SetChecked(!FChecked);
  // When OnClick is the action's own handler, the action is run instead, so the handler is not
  // called by both routes.
  if (OnClick && (!FAction || !(OnClick == FAction->OnExecute)))
    OnClick(this);
  else if (FAction)
    FAction->ExecuteTarget(this);
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(Creer<TMenuItem>(this)) { FItems->FMenu = this; }

void TMenu::SetImages(TCustomImageList* A)
{
  if (!ChangerReference(FImages, A))
    return;
  Changer();
}

void TMenu::Changer()
{
  // Items that go while the menu is being destroyed still report changes; the handler must not be
  // given a half-destroyed menu.
  if (OnChange && !EnDestruction())
    OnChange(this);
}

void TMenu::Notification(TComponent* AComponent, TOperation AOperation)
{
  TComponent::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FImages)
    FImages = nullptr;
}

TMenuItem* TMenu::FindItemParRaccourci(uint16_t AShortCut) const
{
  if (AShortCut == 0)
    return nullptr;
  // Depth-first search with a stack: children are pushed last to first, so they are popped in menu
  // order and the first match wins. A disabled or hidden item takes its whole branch out of the
  // search.
  std::vector<TMenuItem*> LPile{FItems};
  while (!LPile.empty()) {
    TMenuItem* i = LPile.back();
    LPile.pop_back();
    if (!i->GetEnabled() || !i->GetVisible())
      continue;
    if (i != FItems && i->GetShortCut() == AShortCut)
      return i;
    for (int k = i->Count() - 1; k >= 0; --k)
      LPile.push_back(i->Items(k));
  }
  return nullptr;
}

void TPopupMenu::DefinirAfficheur(TAfficheur A) { GAfficheur = A; }

void TPopupMenu::Popup(int X, int Y)
{
  // Stored before OnPopup, so that the handler can already read the point and can still change the
  // items before they are shown.
  FPopupPoint = {X, Y};
  if (OnPopup)
    OnPopup(this);
  Afficher();
}

void TPopupMenu::Afficher()
{
  if (GAfficheur)
    GAfficheur(this, FPopupPoint);
}

char AccelerateurMenu(const std::string& ACaption)
{
  // A pair "&&" is skipped as a whole: "A && &B" gives 'B'. A single "&" at the very end marks
  // nothing.
  for (size_t i = 0; i + 1 < ACaption.size(); ++i)
    if (ACaption[i] == '&') {
      if (ACaption[i + 1] != '&')
        return static_cast<char>(std::toupper(static_cast<unsigned char>(ACaption[i + 1])));
      ++i;
    }
  return 0;
}

std::string SansEsperluettesMenu(const std::string& ACaption)
{
  std::string s;
  for (size_t i = 0; i < ACaption.size(); ++i) {
    // Steps over the marker and keeps the character after it: "A && B" gives "A & B", and a final
    // lone "&" is dropped.
    if (ACaption[i] == '&' && ++i == ACaption.size())
      break;
    s += ACaption[i];
  }
  return s;
}

uint16_t ShortCut(uint16_t AKey, bool AShift, bool ACtrl, bool AAlt)
{
  return static_cast<uint16_t>(AKey | (AShift ? scShift : 0) | (ACtrl ? scCtrl : 0) | (AAlt ? scAlt : 0));
}

std::string ShortCutToText(uint16_t AShortCut)
{
  std::string s;
  if (AShortCut & scCtrl)
    s += Menus_RS_Ctrl.Texte();
  if (AShortCut & scShift)
    s += Menus_RS_Maj.Texte();
  if (AShortCut & scAlt)
    s += Menus_RS_Alt.Texte();
  // The key is the low byte, the modifiers lie above it: 'S' with scCtrl gives "Ctrl+S". A key
  // without a name here gives an empty text, even when modifiers are set.
  uint16_t k = AShortCut & 0xFF;
  if ((k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z'))
    s += static_cast<char>(k);
  else if (k >= VK_F1 && k <= VK_F12)
    s.append("F").append(std::to_string(k - VK_F1 + 1));
  else
    switch (k) {
      case VK_RETURN: s += Menus_RS_Entree.Texte(); break;
      case VK_ESCAPE: s += Menus_RS_Echap.Texte(); break;
      case VK_DELETE: s += Menus_RS_Suppr.Texte(); break;
      case VK_INSERT: s += Menus_RS_Inser.Texte(); break;
      case VK_SPACE: s += Menus_RS_Espace.Texte(); break;
      case VK_TAB: s += Menus_RS_Tab.Texte(); break;
      default: return "";
    }
  return s;
}
