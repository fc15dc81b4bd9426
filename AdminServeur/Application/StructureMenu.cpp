/*
 * Keeps a tree of sectors and a flat list of elements, and brings a real menu in line with them.
 * Sectors and elements refer to each other by index, while two rank lists hold those same indexes
 * in menu order. Sectors are declared first, actions are then placed in them, and MettreAJourMenu
 * walks the ranked elements to create, move or drop items. Free notifications clear the item and
 * action pointers, so a later walk skips what has gone.
 */
#include "AdminServeur/Application/StructureMenu.h"

#include <algorithm>

#include "CommunProduits/Fondation/ComparaisonsTypees.h"

TAction_RethinkLines::TAction_RethinkLines(TMenuItem* AItem) : TAction(AItem), FItem(AItem)
{
  // The item's look is copied before SetAction at the end, because binding makes an item take its
  // action's properties.
  SetCaption(AItem->GetCaption());
  SetEnabled(AItem->GetEnabled());
  SetVisible(AItem->GetVisible());
  SetChecked(AItem->GetChecked());
  SetImageIndex(AItem->GetImageIndex());
  SetHint(AItem->GetHint());
  SetShortCut(AItem->GetShortCut());
  OnExecute = TNotifyEvent(this, &TAction_RethinkLines::SurExecution);
  OnUpdate = TNotifyEvent(this, &TAction_RethinkLines::SurMiseAJour);
  AItem->SetAction(this);
}

void TAction_RethinkLines::SurExecution(TObject*) {}

void TAction_RethinkLines::SurMiseAJour(TObject*)
{
  // The sub-items' actions settle their visibility first; lines re-thought earlier would be based
  // on stale states.
  for (int i = 0; i < FItem->Count(); ++i)
    FItem->Items(i)->InitiateAction();
  FItem->RethinkLines();
}

bool TStructureMenu::TMoinsSansCasse::operator()(const std::string& A, const std::string& B) const
{
  // The strict test makes names that differ in case equivalent, so "Aide" and "AIDE" share one map
  // entry.
  int32_t r = 0;
  ComparerTexteSansCasse(A, B, r);
  return r < 0;
}

int TStructureMenu::IndiceSecteur(const std::string& ALibelle) const
{
  auto it = FLibelles.find(ALibelle);
  return it == FLibelles.end() ? -1 : it->second;
}

bool TStructureMenu::Contient(int A, int B) const
{
  // -1, the answer for an unknown name, therefore selects the whole structure.
  if (A < 0)
    return true;
  // Bounded by the sector count, so that no parent chain can loop.
  for (size_t n = 0; B >= 0 && n <= FSecteurs.size(); ++n) {
    if (B == A)
      return true;
    B = FSecteurs[static_cast<size_t>(B)].pere;
  }
  return false;
}

int TStructureMenu::RangSecteur(int ASecteur) const
{
  auto it = std::find(FRangSects.begin(), FRangSects.end(), ASecteur);
  return static_cast<int>(it - FRangSects.begin());
}

int TStructureMenu::DeclarerSecteur(const std::string& ALibelle, int APere)
{
  const int LIndice = static_cast<int>(FSecteurs.size());
  // The new sector is stored before its rank is sought, because Contient reads FSecteurs. Its
  // index stays valid, since sectors are never removed.
  FSecteurs.push_back({ALibelle, APere, true});
  FLibelles.emplace(ALibelle, LIndice);
  // Right after the parent and every sector already below it; a root sector goes to the end.
  size_t LRang = FRangSects.size();
  if (APere >= 0) {
    LRang = static_cast<size_t>(RangSecteur(APere)) + 1;
    // With Configuration at rank 0 and its child SecteurGeneral at 1, a second child SecteurAide
    // starts at 1, passes SecteurGeneral and lands at 2.
    while (LRang < FRangSects.size() && FRangSects[LRang] != LIndice && Contient(APere, FRangSects[LRang]))
      ++LRang;
  }
  FRangSects.insert(FRangSects.begin() + static_cast<std::ptrdiff_t>(LRang), LIndice);
  return LIndice;
}

void TStructureMenu::AjouterSecteurs(const std::string& AConteneur, const std::vector<std::string>& ASecteurs)
{
  TMoinsSansCasse LMoins;
  auto LEgaux = [&LMoins](const std::string& A, const std::string& B) { return !LMoins(A, B) && !LMoins(B, A); };
  for (const std::string& LNom : ASecteurs) {
    int LConteneur = -1;
    // The last declared sector is tried first, which spares the map lookup when a tree is declared
    // level by level.
    if (!FSecteurs.empty() && LEgaux(FSecteurs.back().libelle, AConteneur))
      LConteneur = static_cast<int>(FSecteurs.size()) - 1;
    else if ((LConteneur = IndiceSecteur(AConteneur)) < 0)
      LConteneur = DeclarerSecteur(AConteneur, -1);
    const int LExistant = IndiceSecteur(LNom);
    if (LExistant < 0) {
      DeclarerSecteur(LNom, LConteneur);
      continue;
    }
    // A sector placed under one of its own descendants (or itself) would have no root.
    TypeSecteur& s = FSecteurs[static_cast<size_t>(LExistant)];
    // A sector that already has a parent keeps it; a root one can be adopted. After B is declared
    // as the container of C, declaring B under A sets A as its parent.
    if (s.pere < 0 && !Contient(LExistant, LConteneur))
      s.pere = LConteneur;
  }
}

int TStructureMenu::AjouterActionMenu(const std::string& AConteneur, TBasicAction* AAction, TypePositionDansSecteur APosition)
{
  const int LSecteur = IndiceSecteur(AConteneur);
  if (LSecteur < 0)
    return -1;
  const int LRangCible = RangSecteur(LSecteur);
  // Here p is an insertion position, so this reads the element just before it and needs p above 0.
  auto LSecteurAuRang = [this](size_t p) -> const TypeElement& { return FElements[static_cast<size_t>(FRangElems[p - 1])]; };
  size_t p = FRangElems.size();
  while (p > 0) {
    const int s = LSecteurAuRang(p).secteur;
    // Steps back over elements of later sectors, but stops at those of the target's own
    // sub-sectors, so the insertion falls after them. With one SecteurGeneral element followed by
    // one SecteurAide element, an addition to SecteurGeneral goes from p = 2 to p = 1.
    if (RangSecteur(s) > LRangCible && !Contient(LSecteur, s))
      --p;
    else
      break;
  }
  // auDebut passes all the sector's adjacent elements, aLaSuite just those placed aLaFin: after
  // one aLaSuite and one aLaFin element, a new aLaSuite one goes between them.
  if (APosition != aLaFin)
    while (p > 0 && LSecteurAuRang(p).secteur == LSecteur && (APosition == auDebut || LSecteurAuRang(p).position == aLaFin))
      --p;
  // This index is also the return value; it holds until ViderContenu removes an element below it,
  // which shifts the later ones.
  const int LIndice = static_cast<int>(FElements.size());
  FElements.push_back({"", nullptr, AAction, LSecteur, APosition});
  FRangElems.insert(FRangElems.begin() + static_cast<std::ptrdiff_t>(p), LIndice);
  if (AAction)
    AAction->FreeNotification(this);
  return LIndice;
}

void TStructureMenu::LibererItem(TypeElement& AElement)
{
  TMenuItem* i = AElement.item;
  if (!i)
    return;
  // Cleared before Free, so the notification raised by the freeing finds no pointer left to this
  // item.
  AElement.item = nullptr;
  i->Free();
}

void TStructureMenu::ViderSecteur(int ASecteur)
{
  // Runs backwards so that an erasure does not shift the elements still to be visited.
  for (int e = static_cast<int>(FElements.size()) - 1; e >= 0; --e) {
    if (FElements[static_cast<size_t>(e)].secteur != ASecteur)
      continue;
    LibererItem(FElements[static_cast<size_t>(e)]);
    FElements.erase(FElements.begin() + e);
    FRangElems.erase(std::find(FRangElems.begin(), FRangElems.end(), e));
    // Ranks hold element indexes, so those above the erased one drop by one: {0, 2, 1} without
    // element 1 becomes {0, 2}, then {0, 1}.
    for (int& r : FRangElems)
      if (r > e)
        --r;
  }
  for (size_t s = static_cast<size_t>(ASecteur) + 1; s < FSecteurs.size(); ++s)
    if (FSecteurs[s].pere == ASecteur)
      ViderSecteur(static_cast<int>(s));
}

void TStructureMenu::ViderContenu(const std::string& AConteneur)
{
  if (const int s = IndiceSecteur(AConteneur); s >= 0)
    ViderSecteur(s);
}

void TStructureMenu::SetSeparateur(const std::string& ASecteur, bool AAvecSeparateur)
{
  if (const int s = IndiceSecteur(ASecteur); s >= 0)
    FSecteurs[static_cast<size_t>(s)].separat = AAvecSeparateur;
}

void TStructureMenu::MettreAJourMenu(TMenuItem* ATopMenu, const std::string& ASecteur)
{
  const int S = IndiceSecteur(ASecteur);
  // The walk starts at the first element of the sector's subtree: an element of a sector
  // declared later but placed elsewhere must not end it before it began.
  size_t r = 0;
  while (r < FRangElems.size() && !Contient(S, FElements[static_cast<size_t>(FRangElems[r])].secteur))
    ++r;
  int I = 0;
  // The sector of the first element shown: no line before it.
  int G = -2;
  for (; r < FRangElems.size(); ++r) {
    TypeElement& e = FElements[static_cast<size_t>(FRangElems[r])];
    const int C = e.secteur;
    if (!Contient(S, C))
      break;
    // An element whose action was freed shows nothing.
    if (!e.action) {
      LibererItem(e);
      continue;
    }
    int J = I;
    if (G == -2)
      G = C;
    else if (C != G && !Contient(C, G)) {
      G = C;
      const bool LSeparat = FSecteurs[static_cast<size_t>(C)].separat;
      if (I >= ATopMenu->Count() || !ATopMenu->Items(I)->IsLine()) {
        if (LSeparat) {
          auto* LLigne = Creer<TMenuItem>(ATopMenu);
          LLigne->SetCaption("-");
          ATopMenu->Insert(I, LLigne);
          ATopMenu->SetAutoLineReduction(maAutomatic);
          J = I + 1;
        }
      } else if (LSeparat)
        J = I + 1;
      else
        ATopMenu->Delete(I);
    }
    I = J + 1;
    const int LPlace = e.item ? ATopMenu->IndexOf(e.item) : -1;
    if (LPlace >= J) {
      // Whatever stands between J and the item is stale; deleting from the highest index down
      // keeps the lower ones valid.
      for (int k = LPlace - 1; k >= J; --k)
        ATopMenu->Delete(k);
    } else {
      if (!e.item) {
        e.item = Creer<TMenuItem>(ATopMenu);
        // An item may still sit in another menu, or earlier in this one, and must leave its parent
        // before it is inserted again.
        e.item->FreeNotification(this);
      } else if (TMenuItem* p = e.item->GetParent())
        p->Remove(e.item);
      ATopMenu->Insert(J, e.item);
    }
    e.item->SetAction(e.action);
  }
  // What remains past the last placed item belongs to an earlier state of the menu.
  while (ATopMenu->Count() > I)
    ATopMenu->Delete(ATopMenu->Count() - 1);
  // Tested first, so that regenerating the menu does not stack a new action on the item each time.
  if (!dynamic_cast<TAction_RethinkLines*>(ATopMenu->GetAction()))
    Creer<TAction_RethinkLines>(ATopMenu);
}

void TStructureMenu::Notification(TComponent* AComponent, TOperation AOperation)
{
  TComponent::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  for (TypeElement& e : FElements) {
    if (e.item == AComponent)
      e.item = nullptr;
    if (e.action == AComponent)
      e.action = nullptr;
  }
}

void TStructureMenu::BeforeDestruction()
{
  for (TypeElement& e : FElements) {
    // Withdraws the registrations, so that items and actions outliving the structure do not notify
    // a destroyed object.
    if (e.item)
      e.item->RemoveFreeNotification(this);
    if (e.action)
      e.action->RemoveFreeNotification(this);
  }
  TComponent::BeforeDestruction();
}
