#pragma once
// Screens that keep their commands in an action list show them as menu items under a parent
// item: one item per action, grouped into sub-menus by the action's category path, the action
// images merged into the menu's image list, and each sub-menu visible while one of its items is.
//
//   TUtilAffichageListeActions::ConstruireMenu(LActions, LMenuServeur, true);
//
// Category path: "Groupe/Sous-menu<3>/Plus bas": the first segment only groups actions in the
// designer; each further one is a level of sub-menu, its caption optionally followed by the
// index, in the action list's images, of the sub-menu's image.

#include <map>
#include <string>
#include <vector>

#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Controls.h"
#include "Plateforme/Vcl/Menus.h"

// The action of a generated sub-menu: visible while one of its sub-items (not a separator) is.
class THackedAction : public TCustomAction
{
  VN_CLASSE(THackedAction, TCustomAction)
public:
  // Owned by the action list but not one of its actions, so that a later build does not list it.
  THackedAction(TCustomActionList* AListe, TMenuItem* AMenu);
  TMenuItem* GetMenu() const { return FMenu; }
  bool Update() override;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  TMenuItem* FMenu = nullptr;  // weak, free-notified
};

class TUtilAffichageListeActions
{
public:
  struct TypeInfoCategorie
  {
    std::string FTitre;
    int FIndiceImage = -1;
  };
  // One segment of a category path: "Titre" or "Titre<n>"; a malformed number keeps the
  // segment whole as the caption, without image.
  static TypeInfoCategorie LireSegmentCategorie(const std::string& ASegment);
  // The sub-menu levels of a category path: its segments after the first, empty ones skipped.
  static std::vector<TypeInfoCategorie> LireCategorie(const std::string& ACategorie);

  // AListeImages becomes the sub-menu image list of AMenuPere when it has none.
  static void AjouterListeImage(TCustomImageList* AListeImages, TMenuItem* AMenuPere);
  // Appends the actions under AMenuPere; the number of top-level positions used.
  static int ConstruireMenu(TCustomActionList* AListeActions, TMenuItem* AMenuPere, bool AAvecSeparateur);

private:
  using TRemappage = std::map<int, int>;
  static int Remapper(const TRemappage& ARemappage, int AIndice);
};
