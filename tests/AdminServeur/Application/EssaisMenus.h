#pragma once
// What the tests of the generated menus share: the menu as the user sees it once the lines are
// re-thought.

#include <string>

#include "Plateforme/Vcl/Menus.h"

namespace menus_essai
{
// The visible captions under AMenu, "|" for a visible line.
inline std::string Visibles(TMenuItem* AMenu)
{
  AMenu->RethinkLines();
  std::string s;
  for (int i = 0; i < AMenu->Count(); ++i) {
    const TMenuItem* e = AMenu->Items(i);
    if (e->GetVisible())
      s += (s.empty() ? "" : " / ") + (e->IsLine() ? std::string("|") : e->GetCaption());
  }
  return s;
}
}  // namespace menus_essai
