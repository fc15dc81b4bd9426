#include "CommunProduits/Affichage/Fiches/InstanciateursServicesComposants.h"

#include "CommunProduits/Affichage/Fiches/InstanciateurSearchPopupMenuItem.h"
#include "CommunProduits/Affichage/Fiches/VnToast.h"

namespace
{
template <class I>
IPtr<I> CreerAvec(const TInstanciateursServicesComposants::TCreateur<I>& ACreateur)
{
  return ACreateur ? ACreateur() : nullptr;
}
}  // namespace

IPtr<IInstanciateurToast> TInstanciateursServicesComposants::InstanciateurToast()
{
  return IPtr<IInstanciateurToast>(Creer<TInstanciateurToast>());
}

IPtr<IInstanciateurSpellRichEditDialog> TInstanciateursServicesComposants::InstanciateurRichEditDialog()
{
  return CreerAvec(FCreateurRichEditDialog);
}

IPtr<IInstanciateurMemoDebugger> TInstanciateursServicesComposants::InstanciateurMemoDebugger() { return CreerAvec(FCreateurMemoDebugger); }

IPtr<IInstanciateurTVDebugger> TInstanciateursServicesComposants::InstanciateurTVDebugger() { return CreerAvec(FCreateurTVDebugger); }

IPtr<IInstanciateurSearchPopupMenuItem> TInstanciateursServicesComposants::InstanciateurSearchPopupMenuItem()
{
  return IPtr<IInstanciateurSearchPopupMenuItem>(Creer<TInstanciateurSearchPopupMenuItem>());
}
