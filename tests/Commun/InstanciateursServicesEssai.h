#pragma once
// The toolkit's component-service instanciators, each answered by nothing: a test's double derives
// from it and gives only the services its test looks at.

#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/I_Toast.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TInstanciateursServicesEssai : public TObjetInterfacable, public IInstanciateursServicesComposants
{
  VN_CLASSE(TInstanciateursServicesEssai, TObjetInterfacable, IInstanciateursServicesComposants)
public:
  IPtr<IInstanciateurToast> InstanciateurToast() override { return nullptr; }
  IPtr<IInstanciateurSpellRichEditDialog> InstanciateurRichEditDialog() override { return nullptr; }
  IPtr<IInstanciateurMemoDebugger> InstanciateurMemoDebugger() override { return nullptr; }
  IPtr<IInstanciateurTVDebugger> InstanciateurTVDebugger() override { return nullptr; }
  IPtr<IInstanciateurSearchPopupMenuItem> InstanciateurSearchPopupMenuItem() override { return nullptr; }
};

// Toasts made by the test's own CreerToast.
class TInstanciateursToastEssai : public TInstanciateursServicesEssai, public IInstanciateurToast
{
  VN_CLASSE(TInstanciateursToastEssai, TInstanciateursServicesEssai, IInstanciateurToast)
public:
  IPtr<IInstanciateurToast> InstanciateurToast() override { return IPtr<IInstanciateurToast>(this); }
};
