/*
 * Zips parallel arrays into the menu description a server banner hands to the main window.
 */
#include "AdminServeur/Application/UtilitairesAffichageAdminServeur.h"

namespace
{
template <class T>
T Ou(const std::vector<T>& AValeurs, size_t AIndice, T ADefaut)
{
  return AIndice < AValeurs.size() ? AValeurs[AIndice] : ADefaut;
}
}  // namespace

TypeInfosMenus CreerInfosMenus(const std::vector<std::string>& ACaptions, const std::vector<bool>& ABreaks,
                               const std::vector<int>& AGroupIndex, const std::vector<TAction*>& AActions,
                               const std::vector<TypeOptionsFabricationMenus>& AOptions)
{
  TypeInfosMenus LInfos;
  // Captions alone set the number of parents: for {"A", "B"} with breaks {true} and indexes {40,
  // 0, 7}, they get (true, 40) and (false, 0), and the 7 is dropped.
  for (size_t i = 0; i < ACaptions.size(); ++i)
    LInfos.MenusPeres.push_back({ACaptions[i], Ou<bool>(ABreaks, i, false), Ou(AGroupIndex, i, 0)});
  for (size_t i = 0; i < AActions.size(); ++i)
    LInfos.Actions.push_back({AActions[i], Ou(AOptions, i, TypeOptionsFabricationMenus{})});
  return LInfos;
}
