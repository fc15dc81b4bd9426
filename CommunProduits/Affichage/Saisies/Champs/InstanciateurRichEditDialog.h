#pragma once
// The factory of the spelling correction dialog (IInstanciateurSpellRichEditDialog), which the
// entry module registers at its start-up: each opening makes a dialog over the edited control's
// form, shows it modally and frees it; while it shows, EchangerTexte swaps its text.
//
//   std::string LCorrige;
//   if (InstanciateurSpellRichEditDialog()->OuvrirDialogue(LEdit, 0, LRect, 0, 2, LTexte, LCorrige,
//                                                         nullptr, nullptr, nullptr, true))
//     LEdit->SetTexte(LCorrige);
//
// Main thread only.

#include "CommunProduits/Affichage/Saisies/I_SpellRichEditDialog.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TInstanciateurRichEditDialog : public TObjetInterfacable, public IInstanciateurSpellRichEditDialog
{
  VN_CLASSE(TInstanciateurRichEditDialog, TObjetInterfacable, IInstanciateurSpellRichEditDialog)
public:
  bool OuvrirDialogue(TControl* AControl, int32_t AMaxLength, const TRect& ARect, uint8_t APlacementH, uint8_t APlacementV,
                      const std::string& AText, std::string& AResult, const TCompteCaracteresDialogue& AOnCountChar,
                      const TValiderSpellRichEditDialog& AOnValider, const TErreurAfficheeSpellRichEditDialog& AOnErreurAffichee,
                      bool AAfficherDirectement) override;
  bool EchangerTexte(const std::string& ANouveauTexte, std::string& AAncienTexte) override;

  // The dialog being shown; nil otherwise.
  ISpellRichEditDialog* DialogueOuvert() const { return FDialogueOuvert.get(); }

private:
  IPtr<ISpellRichEditDialog> FDialogueOuvert;
};

// The entry module's start and end: registers the factory, and withdraws it.
void InscrireInstanciateurRichEditDialog();
void RetirerInstanciateurRichEditDialog();
