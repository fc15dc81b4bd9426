#pragma once
// The component-service instanciators: factories that controls ask for when they need a service
// made by another module of the toolkit (here the search box of a pop-up menu), so that no
// control module depends on the others. The graphic application level registers the set at its
// start and withdraws it at its end; until then the process-wide reference is nil and the
// controls go without the service.
//
//   if (IPtr<IInstanciateursServicesComposants> I = InstanciateursServicesComposants())
//     if (IPtr<IInstanciateurSearchPopupMenuItem> F = I->InstanciateurSearchPopupMenuItem())
//       F->ChercherDansMenu(LMenu);
//   // a test installs its double:
//   TInscriptionService<IInstanciateursServicesComposants> LInscription(Creer<TInstanciateursEssai>());
//
// The toasts', spelling dialog's and inspectors' factories take their places before the search
// box's when their modules come.

#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

class TVnPopupMenu;

struct IInstanciateurSearchPopupMenuItem : IInterface
{
  VN_IID(IInstanciateurSearchPopupMenuItem, "{A10E879B-9073-4CF6-B32D-B2F8187F4D8B}");
  // Shows the search box of the menu's commands; true when a command was chosen and run.
  virtual bool ChercherDansMenu(TVnPopupMenu* AMenu) = 0;
};

struct IInstanciateursServicesComposants : IInterface
{
  VN_IID(IInstanciateursServicesComposants, "{59906ABB-97BD-40F6-9522-A18375C59721}");
  // A new factory at each call.
  virtual IPtr<IInstanciateurSearchPopupMenuItem> InstanciateurSearchPopupMenuItem() = 0;
};

// The process-wide reference; nil while the graphic application level has set none.
inline IPtr<IInstanciateursServicesComposants> InstanciateursServicesComposants()
{
  return TServiceInscrit<IInstanciateursServicesComposants>::Courant();
}
