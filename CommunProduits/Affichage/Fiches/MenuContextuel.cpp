/*
 * Rebuilds a pop-up menu from a sorted tree of entries each time it opens. OnPopup leads to
 * Construire, which empties the menu, lets SurPreparation adjust the entries, then walks the tree:
 * a plain entry has its template copied, a sub-menu entry recurses into its own list. Templates,
 * image list and pop-up menu are bare pointers, so the guard's callback must drop the first two
 * when they are freed. The items made here last only until the next rebuild: lasting changes
 * belong on the entries or their templates.
 */
#include "CommunProduits/Affichage/Fiches/MenuContextuel.h"

#include <algorithm>

#include "CommunProduits/Fondation/Generics.Commun.h"

// ---- Entries --------------------------------------------------------------------------------

TMenuContextuelItem::TMenuContextuelItem(TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang, int32_t AImageInd, int32_t AImageEna,
                                         const std::string& ACaption)
    : FMenuItem(AMenuItem), FGroupe(AGroupe), FCaption(ACaption), FImageInd(AImageInd), FImageEna(AImageEna), FRang(ARang)
{}

// Defined here, where the list class is complete: the unique_ptr member could not delete it in the
// header, which only has a forward declaration at that point.
TMenuContextuelItem::~TMenuContextuelItem() = default;

std::string TMenuContextuelItem::Caption() const
{
  if (!FCaption.empty())
    return FCaption;
  return FMenuItem ? FMenuItem->GetCaption() : std::string();
}

void TMenuContextuelItem::CreerSousMenus()
{
  // A second call keeps the existing list, so pointers obtained from SousMenus() stay valid.
  if (!FListeSousMenusAssocies)
    FListeSousMenusAssocies = std::make_unique<TListeMenuContextuelItem>();
}

bool TMenuContextuelItem::GetVisible() const { return !FMenuItem || FMenuItem->GetVisible(); }

// Writes through to the template, so the original item changes too, not just its copy in this
// menu.
void TMenuContextuelItem::SetVisible(bool A)
{
  if (FMenuItem)
    FMenuItem->SetVisible(A);
}

bool TMenuContextuelItem::GetEnabled() const { return !FMenuItem || FMenuItem->GetEnabled(); }

void TMenuContextuelItem::SetEnabled(bool A)
{
  if (FMenuItem)
    FMenuItem->SetEnabled(A);
}

// ---- Lists of entries -----------------------------------------------------------------------

TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang, const std::string& ACaption,
                                                       int32_t AImageInd, int32_t AImageEna)
{
  FElements.push_back(std::make_unique<TMenuContextuelItem>(AMenuItem, AGroupe, ARang, AImageInd, AImageEna, ACaption));
  // The pointer survives later additions and sorting, because the vector moves the unique_ptrs and
  // not the entries; Clear ends its life.
  return FElements.back().get();
}

TMenuContextuelItem* TListeMenuContextuelItem::AjouterSousMenu(uint32_t AGroupe, uint32_t ARang, const std::string& ACaption,
                                                               int32_t AImageInd, int32_t AImageEna)
{
  // The null template is what makes EstSousMenu true once the list exists.
  TMenuContextuelItem* LEntree = Ajouter(nullptr, AGroupe, ARang, ACaption, AImageInd, AImageEna);
  LEntree->CreerSousMenus();
  return LEntree;
}

void TListeMenuContextuelItem::Trier()
{
  // Group outweighs rank: group 1 rank 9 comes before group 2 rank 0. The caption may come from
  // the template, so the order can change between two pop-ups.
  std::stable_sort(FElements.begin(), FElements.end(), [](const auto& A, const auto& B) {
    if (A->GetGroupe() != B->GetGroupe())
      return A->GetGroupe() < B->GetGroupe();
    if (A->GetRang() != B->GetRang())
      return A->GetRang() < B->GetRang();
    return CompareStringUtilisateur(A->Caption(), B->Caption(), NORM_IGNORECASE) < 0;
  });
}

// A plain entry that loses its template stays in the list, and ConstruireListe then skips it.
void TListeMenuContextuelItem::OublierMenuItem(const TComponent* AMenuItem)
{
  for (auto& e : FElements) {
    if (e->FMenuItem && static_cast<const TComponent*>(e->FMenuItem) == AMenuItem)
      e->FMenuItem = nullptr;
    if (e->SousMenus())
      e->SousMenus()->OublierMenuItem(AMenuItem);
  }
}

void TListeMenuContextuelItem::Modeles(std::vector<TMenuItem*>& AModeles) const
{
  for (const auto& e : FElements) {
    if (e->GetMenuItem())
      AModeles.push_back(e->GetMenuItem());
    if (e->SousMenus())
      e->SousMenus()->Modeles(AModeles);
  }
}

// ---- The model ------------------------------------------------------------------------------

TMenuContextuel::TMenuContextuel(TPopupMenu* APopupMenu)
    : FPopupMenu(APopupMenu), FListe(std::make_unique<TListeMenuContextuelItem>()), FGarde(NouvelleGardeComposants([this](TComponent* c) {
        // The menu pointer needs no reset, since GetPopupMenu asks the guard before handing it
        // out.
        if (c == FPopupMenu)
          return;
        if (c == FListe->GetImageList())
          FListe->SetImageList(nullptr);
        else
          FListe->OublierMenuItem(c);
      }))
{
  FGarde->Surveiller(FPopupMenu);
  if (FPopupMenu)
    FPopupMenu->OnPopup = TNotifyEvent(this, &TMenuContextuel::SurPopup);
}

TMenuContextuel::~TMenuContextuel()
{
  // The handler is removed only if it is still this model's own; one installed since by other code
  // is left alone.
  if (TPopupMenu* m = GetPopupMenu(); m && m->OnPopup == TNotifyEvent(this, &TMenuContextuel::SurPopup))
    m->OnPopup = nullptr;
}

TMenuContextuelItem* TMenuContextuel::Ajouter(TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang)
{
  FGarde->Surveiller(AMenuItem);
  // Rank 0 becomes the number of entries in the top list, all groups together: with three entries
  // present, the new one gets rank 3. Entries added directly to a list keep rank 0 as given.
  return FListe->Ajouter(AMenuItem, AGroupe, ARang == 0 ? static_cast<uint32_t>(FListe->Count()) : ARang, "", -1, -1);
}

void TMenuContextuel::SurPopup(TObject*) { Construire(); }

TMenuItem* TMenuContextuel::CreerMenuItem(TComponent* AOwner)
{
  return Creer<TMenuItem>(AOwner ? AOwner : static_cast<TComponent*>(GetPopupMenu()));
}

bool TMenuContextuel::MenuItemVisible(const TMenuItem* AMenuItem)
{
  if (!AMenuItem->GetVisible())
    return false;
  // Walking up the parents means that the sub-items of a disabled template are hidden in the copy,
  // while the template itself is shown disabled.
  for (const TMenuItem* p = AMenuItem->GetParent(); p; p = p->GetParent())
    if (!p->GetVisible() || !p->GetEnabled())
      return false;
  return true;
}

void TMenuContextuel::CopierMenuItem(TMenuItem* AModele, TMenuItem* ACible)
{
  ACible->SetCaption(AModele->GetCaption());
  ACible->OnClick = AModele->OnClick;
  // An item bound to an action runs the action's handler, as the platform's copy of the click
  // handler does.
  if (!ACible->OnClick && AModele->GetAction())
    ACible->OnClick = AModele->GetAction()->OnExecute;
  ACible->SetVisible(MenuItemVisible(AModele));
  ACible->SetEnabled(AModele->GetEnabled());
  ACible->SetShortCut(AModele->GetShortCut());
  ACible->SetRadioItem(AModele->GetRadioItem());
  ACible->SetGroupIndex(AModele->GetGroupIndex());
  ACible->SetChecked(AModele->GetChecked());
  ACible->SetImageIndex(AModele->GetImageIndex());
  ACible->SetTag(AModele->GetTag());
  // Sub-items are copied recursively through the virtual methods, so an override of CopierMenuItem
  // applies at every depth.
  for (int i = 0; i < AModele->Count(); ++i) {
    TMenuItem* LSous = CreerMenuItem(nullptr);
    ACible->Add(LSous);
    CopierMenuItem(AModele->Items(i), LSous);
  }
}

TMenuItem* TMenuContextuel::AjouterSeparateur(TMenuItem* AParent)
{
  TMenuItem* LSeparateur = CreerMenuItem(nullptr);
  LSeparateur->SetCaption("-");
  AParent->Add(LSeparateur);
  return LSeparateur;
}

namespace
{
// The picture of an entry's item: its own, else (plain entry) the template's; a disabled entry
// shows FImageEna instead.
void AppliquerImage(const TMenuContextuelItem& AEntree, TMenuItem* AItem)
{
  int32_t LImage = AEntree.GetImageInd();
  if (LImage == -1)
    LImage = AEntree.EstSousMenu() ? AItem->GetImageIndex() : AEntree.GetMenuItem()->GetImageIndex();
  bool LDesactivee;
  if (AEntree.EstSousMenu()) {
    // A sub-menu counts as disabled until one of its direct entries has an enabled template; an
    // empty one therefore stays disabled.
    LDesactivee = true;
    const TListeMenuContextuelItem& LSous = *AEntree.SousMenus();
    for (int i = 0; i < LSous.Count() && LDesactivee; ++i)
      LDesactivee = !(LSous.GetElements(i)->GetMenuItem() && LSous.GetElements(i)->GetMenuItem()->GetEnabled());
  } else {
    LDesactivee = !AEntree.GetMenuItem()->GetEnabled();
  }
  // Only an entry that has a picture switches to the other one: with picture 4 and FImageEna -1, a
  // disabled entry ends with -1, no picture.
  if (LImage >= 0 && LDesactivee)
    LImage = AEntree.GetImageEna();
  AItem->SetImageIndex(LImage);
}
}  // namespace

void TMenuContextuel::ConstruireEntree(const TMenuContextuelItem& AEntree, TMenuItem* AItem)
{
  if (AEntree.EstSousMenu()) {
    TListeMenuContextuelItem& LSous = *AEntree.SousMenus();
    ConstruireListe(LSous, AItem);
    // The sub-menu item shows only if a direct entry has a visible template or is itself a
    // sub-menu; with no entries it is hidden.
    bool LVisible = false;
    for (int i = 0; i < LSous.Count() && !LVisible; ++i)
      LVisible =
        LSous.GetElements(i)->GetMenuItem() ? LSous.GetElements(i)->GetMenuItem()->GetVisible() : LSous.GetElements(i)->EstSousMenu();
    AItem->SetVisible(LVisible);
  } else {
    CopierMenuItem(AEntree.GetMenuItem(), AItem);
  }
  // Caption and picture come after the copy, which has just written the template's own values over
  // both.
  AItem->SetCaption(AEntree.Caption());
  AppliquerImage(AEntree, AItem);
}

void TMenuContextuel::ConstruireListe(TListeMenuContextuelItem& AListe, TMenuItem* AParent)
{
  // Separators are placed by comparing neighbours, so entries of a group must be contiguous.
  // Sorting here also covers nested lists and whatever SurPreparation added.
  AListe.Trier();
  bool LPremiere = true;
  uint32_t LGroupe = 0;
  for (int i = 0; i < AListe.Count(); ++i) {
    const TMenuContextuelItem& LEntree = *AListe.GetElements(i);
    // An entry whose template went has nothing to show.
    if (!LEntree.GetMenuItem() && !LEntree.EstSousMenu())
      continue;
    // Groups 1, 1, 3 give one separator, before the third entry. Skipped entries leave LGroupe
    // alone, so they cause no separator.
    if (!LPremiere && LEntree.GetGroupe() != LGroupe)
      AjouterSeparateur(AParent);
    LPremiere = false;
    LGroupe = LEntree.GetGroupe();
    TMenuItem* LItem = CreerMenuItem(nullptr);
    AParent->Add(LItem);
    ConstruireEntree(LEntree, LItem);
  }
}

void TMenuContextuel::Construire()
{
  TPopupMenu* LMenu = GetPopupMenu();
  if (!LMenu)
    return;
  LMenu->Items()->Clear();
  FListe->Trier();
  if (SurPreparation)
    SurPreparation(this);
  // Collected after SurPreparation so that its new entries are included. Templates added directly
  // to a list, without going through the model's Ajouter, are watched only from here on.
  std::vector<TMenuItem*> LModeles;
  FListe->Modeles(LModeles);
  for (TMenuItem* m : LModeles)
    FGarde->Surveiller(m);
  FGarde->Surveiller(FListe->GetImageList());
  // An image list already set on the menu takes precedence over the model's.
  if (!LMenu->GetImages())
    LMenu->SetImages(FListe->GetImageList());
  ConstruireListe(*FListe, LMenu->Items());
  if (SurMenuConstruit)
    SurMenuConstruit(LMenu);
}
