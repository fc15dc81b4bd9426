#pragma once
// The set of component-service factories that the graphic application level creates at its
// start and keeps in the process-wide reference (I_InstanciateursServicesComposants.h). Each
// request makes a new factory. The toast and the menu search box are made here; the spelling
// dialog and the two inspectors belong to modules above this one, which hand the set their
// makers (the graphic application level, which sees them all, does it when it creates the set);
// a slot without maker answers nil, except the spelling dialog's, which answers the factory the
// entry module registers at its start-up (Saisies/I_SpellRichEditDialog.h).
//
//   auto LInstanciateurs = IPtr<TInstanciateursServicesComposants>(Creer<TInstanciateursServicesComposants>());
//   LInstanciateurs->DefinirCreateurTVDebugger([] { return IPtr<IInstanciateurTVDebugger>(Creer<TInstanciateurTVDebugger>()); });
//   TInscriptionService<IInstanciateursServicesComposants> LInscription(LInstanciateurs);

#include <functional>

#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TInstanciateursServicesComposants : public TObjetInterfacable, public IInstanciateursServicesComposants
{
  VN_CLASSE(TInstanciateursServicesComposants, TObjetInterfacable, IInstanciateursServicesComposants)
public:
  template <class I>
  using TCreateur = std::function<IPtr<I>()>;

  void DefinirCreateurRichEditDialog(TCreateur<IInstanciateurSpellRichEditDialog> A) { FCreateurRichEditDialog = std::move(A); }
  void DefinirCreateurMemoDebugger(TCreateur<IInstanciateurMemoDebugger> A) { FCreateurMemoDebugger = std::move(A); }
  void DefinirCreateurTVDebugger(TCreateur<IInstanciateurTVDebugger> A) { FCreateurTVDebugger = std::move(A); }

  IPtr<IInstanciateurToast> InstanciateurToast() override;
  IPtr<IInstanciateurSpellRichEditDialog> InstanciateurRichEditDialog() override;
  IPtr<IInstanciateurMemoDebugger> InstanciateurMemoDebugger() override;
  IPtr<IInstanciateurTVDebugger> InstanciateurTVDebugger() override;
  IPtr<IInstanciateurSearchPopupMenuItem> InstanciateurSearchPopupMenuItem() override;

private:
  TCreateur<IInstanciateurSpellRichEditDialog> FCreateurRichEditDialog;
  TCreateur<IInstanciateurMemoDebugger> FCreateurMemoDebugger;
  TCreateur<IInstanciateurTVDebugger> FCreateurTVDebugger;
};
