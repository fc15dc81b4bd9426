#pragma once
// The captions of the support request's forms: a label sized to its text, named, placed at
// (ALeft, ATop) and shown in AParent. The bold and red ones keep their look whatever the skin says.

#include <string>

#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"

namespace LibellesFichesAssistance
{
template <class TLibelle = TVnLabel>
TLibelle* CreerLabel(TComponent* AOwner, TWinControl* AParent, const char* ANom, const std::string& ACaption, int ALeft, int ATop)
{
  auto* l = Creer<TLibelle>(AOwner);
  l->SetName(ANom);
  l->SetAutoSize(true);
  l->SetCaption(ACaption);
  l->SetLeft(ALeft);
  l->SetTop(ATop);
  l->SetParent(AParent);
  return l;
}

inline TVnLabel* CreerLabelGras(TComponent* AOwner, TWinControl* AParent, const char* ANom, const std::string& ACaption, int ALeft,
                                int ATop)
{
  auto* l = CreerLabel<TVnLabelPoliceLibre>(AOwner, AParent, ANom, ACaption, ALeft, ATop);
  DefinirStylePolice(l, TFontStyles{fsBold}, l->GetFont().GetColor());
  return l;
}

inline TVnLabel* CreerLabelRouge(TComponent* AOwner, TWinControl* AParent, const char* ANom, const std::string& ACaption, int ALeft,
                                 int ATop)
{
  auto* l = CreerLabel<TVnLabelPoliceLibre>(AOwner, AParent, ANom, ACaption, ALeft, ATop);
  DefinirStylePolice(l, {}, clRed);
  return l;
}
}  // namespace LibellesFichesAssistance
