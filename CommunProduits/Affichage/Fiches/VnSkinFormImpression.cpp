/*
 * Fits a dialog to its print setup panel: the panel is found by interface among the form's direct
 * children, the client height is computed from it, and the panel then fills the client area.
 */
#include "CommunProduits/Affichage/Fiches/VnSkinFormImpression.h"

TVnSkinFormImpression::TVnSkinFormImpression(TComponent* AOwner, std::string ATitre, IPtr<IInterface> AInterface)
    : TVnSkinForm(AOwner, 1), FTitre(std::move(ATitre)), FInterface(std::move(AInterface))
{}

TControl* TVnSkinFormImpression::PanneauImpression() const
{
  for (int i = 0; i < ControlCount(); ++i)
    if (dynamic_cast<IPanneauConfigurationImpression*>(Controls(i)))
      return Controls(i);
  return nullptr;
}

void TVnSkinFormImpression::DemanderAjustement()
{
  TVnSkinForm::DemanderAjustement();
  SupprimerBarreVerticale();
  TControl* LPanneau = PanneauImpression();
  if (!LPanneau)
    return;
  SetVertPosition(0);
  // A top of 10, a content height of 300 and a counted bottom margin of 3 give a client height of
  // 313.
  int LHauteur = LPanneau->GetTop() + dynamic_cast<IPanneauConfigurationImpression*>(LPanneau)->HauteurContenuNecessaire();
  if (LPanneau->GetAlignWithMargins())
    LHauteur += LPanneau->Margins().GetBottom();
  SetClientSize(ClientWidth(), LHauteur);
  LPanneau->SetAlign(alClient);
}
