/*
 * Creates a toast on demand and holds it by a counted reference, plus a component pointer used to
 * follow its destruction. A toast that is not a component leaves that pointer null and Notifier
 * ignores it.
 */
#include "CommunProduits/Affichage/Fiches/ToastDetenu.h"

#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"

IToast* TToastDetenu::Obtenir(TControl* AAncre)
{
  if (!FToast)
    if (IPtr<IInstanciateursServicesComposants> LInstanciateurs = InstanciateursServicesComposants())
      if (IPtr<IInstanciateurToast> LFabrique = LInstanciateurs->InstanciateurToast()) {
        FToast = LFabrique->CreerToast(AAncre);
        if ((FComposant = dynamic_cast<TComponent*>(FToast.get())))
          FDetenteur.FreeNotification(FComposant);
      }
  return FToast.get();
}

void TToastDetenu::Liberer()
{
  if (FComposant)
    FDetenteur.RemoveFreeNotification(FComposant);
  // Cleared before the release, so a removal notice arriving meanwhile finds nothing to detach.
  FComposant = nullptr;
  FToast = nullptr;
}

void TToastDetenu::Notifier(TComponent* AComposant, TOperation AOperation)
{
  if (AOperation != TOperation::opRemove || !FComposant || AComposant != FComposant)
    return;
  FComposant = nullptr;
  (void)FToast.Detacher();
}
