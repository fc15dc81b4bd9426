/*
 * Runs one spelling correction dialog from creation to result: it picks an owner, prepares the
 * form, shows it modally and copies the text out only when the dialog ends with mrOk. While the
 * dialog shows, FDialogueOuvert refers to it, which is how EchangerTexte reaches its text from
 * outside the modal call. The registration held at the end of the file makes the factory available
 * between start-up and shutdown.
 */
#include "CommunProduits/Affichage/Saisies/Champs/InstanciateurRichEditDialog.h"

#include <memory>

#include "CommunProduits/Affichage/Saisies/Champs/FormSpellRichEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "Plateforme/Vcl/Forms.h"

bool TInstanciateurRichEditDialog::OuvrirDialogue(TControl* AControl, int32_t AMaxLength, const TRect& ARect, uint8_t APlacementH,
                                                  uint8_t APlacementV, const std::string& AText, std::string& AResult,
                                                  const TCompteCaracteresDialogue& AOnCountChar,
                                                  const TValiderSpellRichEditDialog& AOnValider,
                                                  const TErreurAfficheeSpellRichEditDialog& AOnErreurAffichee, bool AAfficherDirectement)
{
  // A caller that gets false finds an empty AResult, not a text left from an earlier call.
  AResult.clear();
  TComponent* LProprietaire = AControl ? AControl->ParentForm() : nullptr;
  if (!LProprietaire && Application)
    LProprietaire = Application->GetMainForm();
  if (!LProprietaire)
    LProprietaire = Application;
  TObjetPossede<TFormSpellRichEdit> LFiche = CreerPossede<TFormSpellRichEdit>(LProprietaire);
  LFiche->Preparer(ARect, APlacementH, APlacementV, AOnValider, AOnErreurAffichee, AAfficherDirectement);
  LFiche->SetTexte(AText);
  LFiche->SetLimiteConseillee(AMaxLength);
  LFiche->RichEditCorrecteurSaisie()->OnCountChar = AOnCountChar;
  // A dialog opened from inside another one (by its validation handler) hands the slot back.
  IPtr<ISpellRichEditDialog> LPrecedent = std::exchange(FDialogueOuvert, IPtr<ISpellRichEditDialog>(LFiche.get()));
  // Declared after LFiche, so destroyed before it: the slot lets go of this dialog before LFiche
  // releases it, also when ShowModal throws.
  struct TRendre
  {
    IPtr<ISpellRichEditDialog>& Slot;
    IPtr<ISpellRichEditDialog> Precedent;
    ~TRendre() { Slot = std::move(Precedent); }
  } LRendre{FDialogueOuvert, std::move(LPrecedent)};
  if (LFiche->ShowModal() != mrOk)
    return false;
  AResult = LFiche->GetTexte();
  return true;
}

// With nested dialogs the swap reaches the innermost one. Without a dialog it returns false and
// AAncienTexte is empty.
bool TInstanciateurRichEditDialog::EchangerTexte(const std::string& ANouveauTexte, std::string& AAncienTexte)
{
  AAncienTexte.clear();
  if (!FDialogueOuvert)
    return false;
  AAncienTexte = FDialogueOuvert->GetTexte();
  FDialogueOuvert->SetTexte(ANouveauTexte);
  return true;
}

namespace
{
std::unique_ptr<TInscriptionService<IInstanciateurSpellRichEditDialog>> GInscription;
}  // namespace

void InscrireInstanciateurRichEditDialog()
{
  GInscription = std::make_unique<TInscriptionService<IInstanciateurSpellRichEditDialog>>(
    IPtr<IInstanciateurSpellRichEditDialog>(Creer<TInstanciateurRichEditDialog>()));
}

void RetirerInstanciateurRichEditDialog() { GInscription.reset(); }
