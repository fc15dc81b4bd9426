/*
 * Fills a menu from an action list, turning each action's category into nested sub-menus.
 * ConstruireMenu merges the list's images into the menu's, then creates one item per action and
 * finds or creates the sub-menus on its path. Each created sub-menu is driven by a THackedAction,
 * which shows it while it has a visible command. The action list owns those actions, while the
 * parent menu owns the items, so THackedAction watches for its menu being freed.
 */
#include "AdminServeur/Application/UtilAffichageListeActions.h"

#include <algorithm>
#include <cctype>

#include "CommunProduits/Fondation/Chaine.h"

THackedAction::THackedAction(TCustomActionList* AListe, TMenuItem* AMenu) : TCustomAction(AListe)
{
  // The platform lists an action under the list that owns it; a sub-menu's is no command.
  SetActionList(nullptr);
  ChangerReference(FMenu, AMenu);
}

bool THackedAction::Update()
{
  const bool LResultat = TCustomAction::Update();
  bool LVisible = false;
  // Stops at the first visible command. Each item's action is initiated before its visibility is
  // read, as that may change it; separator lines do not count, so a sub-menu holding nothing else
  // is hidden.
  if (FMenu)
    for (int i = 0; i < FMenu->Count() && !LVisible; ++i) {
      TMenuItem* e = FMenu->Items(i);
      e->InitiateAction();
      LVisible = !e->IsLine() && e->GetVisible();
    }
  if (LVisible != GetVisible())
    SetVisible(LVisible);
  return LResultat;
}

void THackedAction::Notification(TComponent* AComponent, TOperation AOperation)
{
  TCustomAction::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FMenu)
    FMenu = nullptr;
}

TUtilAffichageListeActions::TypeInfoCategorie TUtilAffichageListeActions::LireSegmentCategorie(const std::string& ASegment)
{
  const size_t LOuvrant = ASegment.rfind('<');
  // At least one character must stand between the brackets: "Export<>" stays a plain title with
  // image -1.
  if (LOuvrant == std::string::npos || ASegment.size() < LOuvrant + 3 || ASegment.back() != '>')
    return {ASegment, -1};
  const std::string LNombre = ASegment.substr(LOuvrant + 1, ASegment.size() - LOuvrant - 2);
  // Nine digits at most: an index, never an overflow.
  if (LNombre.size() > 9 || !std::all_of(LNombre.begin(), LNombre.end(), [](unsigned char c) { return std::isdigit(c); }))
    return {ASegment, -1};
  // "Export<12>" has its bracket at 6 and a size of 10, so two characters are read, giving the
  // title "Export" and image 12.
  return {ASegment.substr(0, LOuvrant), std::stoi(LNombre)};
}

std::vector<TUtilAffichageListeActions::TypeInfoCategorie> TUtilAffichageListeActions::LireCategorie(const std::string& ACategorie)
{
  std::vector<TypeInfoCategorie> LNiveaux;
  const std::vector<std::string> LSegments = DecouperChaine(ACategorie, "/");
  // The text before the first "/" is not a level: "Fichier/Export<3>/PDF" gives Export with image
  // 3, then PDF with none. A category without "/" puts the action directly in the parent menu.
  for (size_t i = 1; i < LSegments.size(); ++i)
    if (!LSegments[i].empty())
      LNiveaux.push_back(LireSegmentCategorie(LSegments[i]));
  return LNiveaux;
}

void TUtilAffichageListeActions::AjouterListeImage(TCustomImageList* AListeImages, TMenuItem* AMenuPere)
{
  if (AListeImages && !AMenuPere->GetSubMenuImages())
    AMenuPere->SetSubMenuImages(AListeImages);
}

int TUtilAffichageListeActions::Remapper(const TRemappage& ARemappage, int AIndice)
{
  auto it = ARemappage.find(AIndice);
  // An index without an entry is returned as it is, which suits a fresh copy of the images, where
  // the order is unchanged and the map stays empty.
  return it == ARemappage.end() ? AIndice : it->second;
}

int TUtilAffichageListeActions::ConstruireMenu(TCustomActionList* AListeActions, TMenuItem* AMenuPere, bool AAvecSeparateur)
{
  // Returns before the image reset below, so an empty action list leaves the parent menu
  // untouched.
  if (AListeActions->ActionCount() == 0)
    return 0;
  int P = AMenuPere->Count() - 1;
  int LResultat = 0;
  // An empty parent starts afresh: the images of an earlier build would be indexed wrongly.
  if (AMenuPere->Count() == 0)
    if (TCustomImageList* LAncienne = AMenuPere->GetSubMenuImages()) {
      AMenuPere->SetSubMenuImages(nullptr);
      // A list owned elsewhere, as one given through AjouterListeImage may be, is detached but not
      // freed.
      if (LAncienne->GetOwner() == AMenuPere)
        LAncienne->Free();
    }

  TRemappage LRemappage;
  TCustomImageList* LImagesListe = AListeActions->GetImages();
  if (LImagesListe) {
    if (TCustomImageList* LImagesMenu = AMenuPere->GetSubMenuImages()) {
      // Images are appended to those present and their new places recorded: if the menu already
      // holds 5, the list's image 0 becomes 5.
      for (int i = 0; i < LImagesListe->Count(); ++i)
        LRemappage[i] = LImagesMenu->Add(LImagesListe->Image(i));
    } else {
      // The menu owns this copy, so images merged by a later call are added to it and not to the
      // action list's own images.
      auto* LCopie = Creer<TImageList>(AMenuPere);
      LCopie->SetSize(LImagesListe->GetWidth(), LImagesListe->GetHeight());
      for (int i = 0; i < LImagesListe->Count(); ++i)
        LCopie->Add(LImagesListe->Image(i));
      AMenuPere->SetSubMenuImages(LCopie);
    }
  }
  // A sub-menu's image index out of the action list's images shows no image.
  const int LNombreImages = LImagesListe ? LImagesListe->Count() : 0;

  // No line is added at the top of an empty menu or after an existing line.
  if (AAvecSeparateur && AMenuPere->Count() > 0 && AMenuPere->Items(AMenuPere->Count() - 1)->GetCaption() != "-") {
    auto* LLigne = Creer<TMenuItem>(AMenuPere);
    LLigne->SetCaption("-");
    AMenuPere->Add(LLigne);
    ++P;
    ++LResultat;
  }

  std::vector<TMenuItem*> LSousMenusCrees;
  TMenuItem* LCiblePrecedente = nullptr;
  const int LNombreActions = AListeActions->ActionCount();
  for (int a = 0; a < LNombreActions; ++a) {
    TContainedAction* LAction = AListeActions->Actions(a);
    auto* LItem = Creer<TMenuItem>(AMenuPere);
    LItem->SetAction(LAction);
    LItem->SetTag(LAction->GetTag());
    // The index came from the action through SetAction and counts in the action list's images, so
    // it is translated after the binding.
    if (LItem->GetImageIndex() >= 0 && !LRemappage.empty())
      LItem->SetImageIndex(Remapper(LRemappage, LItem->GetImageIndex()));
    LAction->Update();

    TMenuItem* LCible = AMenuPere;
    int LPosition = P;
    for (const TypeInfoCategorie& LNiveau : LireCategorie(LAction->GetCategory())) {
      // Sub-menus are found by title, so actions sharing a path, even from separate calls, meet in
      // the same one.
      TMenuItem* LSousMenu = LCible->Find(LNiveau.FTitre);
      if (!LSousMenu) {
        LSousMenu = Creer<TMenuItem>(AMenuPere);
        auto* LHack = Creer<THackedAction>(AListeActions, LSousMenu);
        LHack->SetCaption(LNiveau.FTitre);
        // With 5 images in the list, index 7 becomes -1; with no image list, every index does.
        const int LImage = LNiveau.FIndiceImage < LNombreImages ? LNiveau.FIndiceImage : -1;
        LHack->SetImageIndex(LImage < 0 ? -1 : Remapper(LRemappage, LImage));
        LSousMenu->SetAction(LHack);
        LHack->Update();
        // A parent starting with 3 entries has P = 2, and 3 == 2 + 1 appends. Below the parent the
        // position equals the count, so the insertion is at the end too.
        if (LCible->Count() == LPosition + 1 || LCible->Count() < LPosition)
          LCible->Add(LSousMenu);
        else
          LCible->Insert(std::max(LPosition, 0), LSousMenu);
        LSousMenusCrees.push_back(LSousMenu);
      }
      LCible = LSousMenu;
      LPosition = LSousMenu->Count();
    }

    if (LCible != LCiblePrecedente && LCible != AMenuPere) {
      ++P;
      ++LResultat;
    }
    LCible->Add(LItem);
    if (LCible == AMenuPere) {
      ++P;
      ++LResultat;
    }
    LCiblePrecedente = LCible;
  }

  // A new sub-menu was empty at its first update and thus hidden; now that it is filled, the
  // update can show it. Reverse order takes nested sub-menus before the ones that hold them, whose
  // visibility depends on them.
  for (auto it = LSousMenusCrees.rbegin(); it != LSousMenusCrees.rend(); ++it)
    if (TBasicAction* LHack = (*it)->GetAction())
      LHack->Update();
  return LResultat;
}
