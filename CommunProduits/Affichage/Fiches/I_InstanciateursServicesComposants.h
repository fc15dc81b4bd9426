#pragma once
// The component-service instanciators: factories that controls ask for when they need a service
// made by another module of the toolkit (a toast, the spelling dialog of a rich edit, the
// developer inspectors, the search box of a pop-up menu), so that no control module depends on
// the others. The graphic application level registers the set at its start and withdraws it at
// its end; until then the process-wide reference is nil and the controls go without the service.
//
//   if (IPtr<IInstanciateursServicesComposants> I = InstanciateursServicesComposants())
//     if (IPtr<IInstanciateurSearchPopupMenuItem> F = I->InstanciateurSearchPopupMenuItem())
//       F->ChercherDansMenu(LMenu);
//   // a test installs its double:
//   TInscriptionService<IInstanciateursServicesComposants> LInscription(Creer<TInstanciateursEssai>());
//
// The inspectors' factories are declared here, below the HTML module that holds the tree
// debugger they make (HTML/I_HtmlTVDebugger.h), so that every module can answer the five slots.

#include "CommunProduits/Affichage/Fiches/I_Toast.h"
#include "CommunProduits/Affichage/Saisies/I_SpellRichEditDialog.h"
#include "CommunProduits/Journal/I_HTMLDebug.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

class TComponent;
class TControl;
class TVnPopupMenu;
struct IHtmlTVDebugger;

struct IInstanciateurMemoDebugger : IInterface
{
  VN_IID(IInstanciateurMemoDebugger, "{E36EC702-A9F8-439C-9CEC-912A9C6EFBE2}");
  // A new source memo owned by AOwner.
  virtual IPtr<IHTMLMemoDebug> CreerMemoDebug(TComponent* AOwner) = 0;
};

struct IInstanciateurTVDebugger : IInterface
{
  VN_IID(IInstanciateurTVDebugger, "{F4368E3C-E09A-4921-9416-DF93327DF652}");
  // A new debugger inspecting AControl (an HTML viewer), owned by AControl's form, or by the
  // application's main form when AControl has none.
  virtual IPtr<IHtmlTVDebugger> CreerDebugger(TControl* AControl) = 0;
};

struct IInstanciateurSearchPopupMenuItem : IInterface
{
  VN_IID(IInstanciateurSearchPopupMenuItem, "{A10E879B-9073-4CF6-B32D-B2F8187F4D8B}");
  // Shows the search box of the menu's commands; true when a command was chosen and run.
  virtual bool ChercherDansMenu(TVnPopupMenu* AMenu) = 0;
};

// Each operation gives a new factory; nil while the module that makes it is not there.
struct IInstanciateursServicesComposants : IInterface
{
  VN_IID(IInstanciateursServicesComposants, "{59906ABB-97BD-40F6-9522-A18375C59721}");
  virtual IPtr<IInstanciateurToast> InstanciateurToast() = 0;
  virtual IPtr<IInstanciateurSpellRichEditDialog> InstanciateurRichEditDialog() = 0;
  virtual IPtr<IInstanciateurMemoDebugger> InstanciateurMemoDebugger() = 0;
  virtual IPtr<IInstanciateurTVDebugger> InstanciateurTVDebugger() = 0;
  virtual IPtr<IInstanciateurSearchPopupMenuItem> InstanciateurSearchPopupMenuItem() = 0;
};

// The process-wide reference; nil while the graphic application level has set none.
inline IPtr<IInstanciateursServicesComposants> InstanciateursServicesComposants()
{
  return TServiceInscrit<IInstanciateursServicesComposants>::Courant();
}
