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

// The entry module registers the dialog's factory at its start-up; a maker set here goes first.
IPtr<IInstanciateurSpellRichEditDialog> TInstanciateursServicesComposants::InstanciateurRichEditDialog()
{
  return FCreateurRichEditDialog ? FCreateurRichEditDialog() : InstanciateurSpellRichEditDialog();
}

IPtr<IInstanciateurMemoDebugger> TInstanciateursServicesComposants::InstanciateurMemoDebugger() { return CreerAvec(FCreateurMemoDebugger); }

IPtr<IInstanciateurTVDebugger> TInstanciateursServicesComposants::InstanciateurTVDebugger() { return CreerAvec(FCreateurTVDebugger); }

IPtr<IInstanciateurSearchPopupMenuItem> TInstanciateursServicesComposants::InstanciateurSearchPopupMenuItem()
{
  return IPtr<IInstanciateurSearchPopupMenuItem>(Creer<TInstanciateurSearchPopupMenuItem>());
}
