#pragma once
// A control that looks like an entry without being one (the edit-look panel): the in-place
// editors open over the rectangle where it writes its text rather than over its whole client area.
//
//   if (auto* LFacade = dynamic_cast<IControleFacadeEdition*>(AControle))
//     LRect = LFacade->GetRectangleEdition(0);

#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Systeme/Interface.h"

struct IControleFacadeEdition : IInterface
{
  VN_IID(IControleFacadeEdition, "{0E6C5B7A-3F41-4D2B-A8C9-71D2E4F0B6A3}");
  // AGenre tells which entry asks: 0 text, 2 time of day.
  virtual TRect GetRectangleEdition(int AGenre) = 0;
};
