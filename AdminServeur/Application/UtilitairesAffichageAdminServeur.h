#pragma once
// What a server banner asks the main window to add to its menu bar: for each group of items,
// the path of parent menus from the main menu down (found by caption or made, placed by group
// index) and the actions to hang under the last of them.
//
//   TypeInfosMenus LMenus = CreerInfosMenus({"Serveur", "Sauvegardes"}, {false, true}, {40, 0},
//                                           {LActionSauver, LActionRestaurer}, {{}, {OFM_Elevation}});

#include <string>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Vcl/ActnList.h"

struct TypeInfosMenuPere
{
  std::string Caption;
  bool BREAK = false;  // a separator comes before the new parent menu
  int GroupIndex = 0;
};

VN_ENUMERATION(TypeOptionFabricationMenus, OFM_Break, OFM_Elevation);
using TypeOptionsFabricationMenus = TEnsemble<TypeOptionFabricationMenus>;

struct TypeAction
{
  TAction* Action = nullptr;  // weak: the banner owns its actions
  TypeOptionsFabricationMenus Options;
};

struct TypeInfosMenus
{
  std::vector<TypeInfosMenuPere> MenusPeres;
  std::vector<TypeAction> Actions;
};

// The arrays of a kind run in parallel; a missing break flag, group index or option set counts as
// false, 0 or empty.
TypeInfosMenus CreerInfosMenus(const std::vector<std::string>& ACaptions, const std::vector<bool>& ABreaks,
                               const std::vector<int>& AGroupIndex, const std::vector<TAction*>& AActions,
                               const std::vector<TypeOptionsFabricationMenus>& AOptions);
