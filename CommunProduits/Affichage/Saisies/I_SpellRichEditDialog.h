#pragma once
// The correction dialog of the spelling rich edit, as the edit and the modules below the dialog's
// reach it: the dialog itself (ISpellRichEditDialog, what a validation handler is given) and its
// factory (IInstanciateurSpellRichEditDialog), which the entry module registers at its start-up
// and withdraws at its end. The component-service instanciators answer the same factory; this
// module cannot see them, so it reads the slot itself. With no factory registered the edit offers
// no correction dialog.
//
//   if (IPtr<IInstanciateurSpellRichEditDialog> F = InstanciateurSpellRichEditDialog()) {
//     std::string LTexte;
//     if (F->OuvrirDialogue(this, MaxLength, LRectEcran, 0, 2, Text, LTexte, OnCountChar, nullptr, nullptr, true))
//       Text = LTexte;
//   }

#include <cstdint>
#include <string>

#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

class TObject;
class TControl;
struct TCountCharInfo;

// The edit's counter handler (sender, the text, the counter it may rewrite), handed on to the
// dialog's own edit.
using TCompteCaracteresDialogue = TDelegue<void(TObject*, const std::string&, TCountCharInfo&)>;

struct ISpellRichEditDialog : IInterface
{
  VN_IID(ISpellRichEditDialog, "{92E8971C-5710-4D1B-9466-C4FFFD6E81CD}");
  // Puts the text in the dialog's edit without a change event.
  virtual void SetTexte(const std::string& ATexte) = 0;
  // The edit's text cut to the advised limit (a line break counting as one character).
  virtual std::string GetTexte() = 0;
  // The user changed the text.
  virtual bool EstModifie() = 0;
  // The advised limit of the dialog's edit; 0 for none.
  virtual void SetLimiteConseillee(int32_t ALimite) = 0;
};

// Called when "Fermer" is pressed; false keeps the dialog open and walks the errors again from
// the top.
using TValiderSpellRichEditDialog = TDelegue<bool(ISpellRichEditDialog*)>;
// Called each time an error is shown; the sender is the dialog form.
using TErreurAfficheeSpellRichEditDialog = TDelegue<void(TObject*)>;

struct IInstanciateurSpellRichEditDialog : IInterface
{
  VN_IID(IInstanciateurSpellRichEditDialog, "{2A6EE5C1-74F9-4F95-B31F-3E9C325E9847}");
  // Shows the dialog modally over AControl's form (the main form when it has none), placed in
  // ARect (screen coordinates) by the two alignment codes of the form placement, with AText and
  // AMaxLength as the advised limit. AAfficherDirectement false keeps the dialog hidden until it
  // shows an error, so that a clean text closes it unseen. True when closed by "Fermer" (the
  // validation handler agreeing), AResult then holding the corrected text; else AResult is empty.
  virtual bool OuvrirDialogue(TControl* AControl, int32_t AMaxLength, const TRect& ARect, uint8_t APlacementH, uint8_t APlacementV,
                              const std::string& AText, std::string& AResult, const TCompteCaracteresDialogue& AOnCountChar,
                              const TValiderSpellRichEditDialog& AOnValider, const TErreurAfficheeSpellRichEditDialog& AOnErreurAffichee,
                              bool AAfficherDirectement) = 0;
  // While the dialog shows: AAncienTexte gets its text and ANouveauTexte replaces it; false with
  // an empty AAncienTexte when no dialog shows.
  virtual bool EchangerTexte(const std::string& ANouveauTexte, std::string& AAncienTexte) = 0;
};

// The registered factory; nil while the entry module is not started.
inline IPtr<IInstanciateurSpellRichEditDialog> InstanciateurSpellRichEditDialog()
{
  return TServiceInscrit<IInstanciateurSpellRichEditDialog>::Courant();
}
