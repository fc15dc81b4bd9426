#pragma once
// The correction dialog of the spelling rich edit: the text in a spelling edit of its own, the
// current error selected, its suggestions beside it; the user applies one (a repeated word offers
// "Supprimer le mot en doublon" first), ignores the word everywhere, adds it to the dictionary or
// edits freely, and the dialog steps to the next error by itself, closing after the last one.
// "Fermer" asks before cutting a text longer than the advised limit, then hands the dialog to the
// validation handler, which may keep it open.
//
//   IPtr<IInstanciateurSpellRichEditDialog> F = InstanciateurSpellRichEditDialog();
//   F->OuvrirDialogue(LEdit, 100, LRectEcran, 0, 2, LTexte, LCorrige, nullptr, nullptr, nullptr, false);
//
// A dialog opened hidden (AAfficherDirectement false) shows itself only with an error, so that a
// clean text closes it unseen. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Saisies/I_SpellRichEditDialog.h"

class TVnButton;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnListBox;
class TVnSpellRichEdit;

VN_RESOURCESTRING(FormSpellRichEdit_RS_Caption, "Correcteur orthographique");
VN_RESOURCESTRING(FormSpellRichEdit_RS_Fermer, "Fermer");
VN_RESOURCESTRING(FormSpellRichEdit_RS_Dictionnaires, "Dictionnaires personnalisés");
VN_RESOURCESTRING(FormSpellRichEdit_RS_Langues, "Ajout/Suppression de Langues");
VN_RESOURCESTRING(FormSpellRichEdit_RS_TexteErrone, "Le texte ci-dessous contient potentiellement des erreurs");
VN_RESOURCESTRING(FormSpellRichEdit_RS_DoubleCliquer, "Double cliquer pour appliquer la correction");
VN_RESOURCESTRING(FormSpellRichEdit_RS_Ajouter, "Ajouter au dictionnaire");
VN_RESOURCESTRING(FormSpellRichEdit_RS_IgnorerTout, "Ignorer tout");
VN_RESOURCESTRING(FormSpellRichEdit_RS_Appliquer, "Appliquer la correction");
VN_RESOURCESTRING(FormSpellRichEdit_RS_SupprimerDoublon, "Supprimer le mot en doublon");
VN_RESOURCESTRING(FormSpellRichEdit_RS_TexteTronque, "Le texte corrigé est plus long que le maximum autorisé, il va être tronqué");

// The message the form posts itself when it is activated: the walk starts from it.
inline constexpr UINT MessageDemarrerCorrection = WM_USER + 256;
// The object of the suggestion that deletes a repeated word.
inline constexpr int ObjetSupprimerDoublon = 2;
// The pause before the next error: after an add the checker's dictionary is given time.
inline constexpr uint32_t DelaiErreurSuivante = 1;
inline constexpr uint32_t DelaiApresAjout = 300;

class TFormSpellRichEdit : public TVnSkinForm, public ISpellRichEditDialog
{
  VN_CLASSE(TFormSpellRichEdit, TVnSkinForm, ISpellRichEditDialog)
public:
  explicit TFormSpellRichEdit(TComponent* AOwner);
  ~TFormSpellRichEdit() override;

  // What the factory gives the dialog before showing it.
  void Preparer(const TRect& AAnchorRect, uint8_t APlacementH, uint8_t APlacementV, const TValiderSpellRichEditDialog& AOnValider,
                const TErreurAfficheeSpellRichEditDialog& AOnErreurAffichee, bool AAfficherDirectement);

  // ---- ISpellRichEditDialog ----
  void SetTexte(const std::string& ATexte) override;
  std::string GetTexte() override;
  bool EstModifie() override;
  void SetLimiteConseillee(int32_t ALimite) override;

  TPanel* PanelButtons() const { return FPanelButtons; }
  TPanel* PanelBoutonAlRight() const { return FPanelBoutonAlRight; }
  TPanel* PanelBoutonAlClient() const { return FPanelBoutonAlClient; }
  TPanel* PanelAlClient() const { return FPanelAlClient; }
  TPanel* PanelAlRight() const { return FPanelAlRight; }
  TVnButton* BtnFermer() const { return FBtnFermer; }
  TVnFlatBoutonImage* BtnDicos() const { return FBtnDicos; }
  TVnFlatBoutonImage* BtnLangues() const { return FBtnLangues; }
  TVnLabel* LblNotFoundText() const { return FLblNotFoundText; }
  TVnSpellRichEdit* RichEditCorrecteurSaisie() const { return FRichEditCorrecteurSaisie; }
  TVnLabel* LblSuggestions() const { return FLblSuggestions; }
  TVnListBox* ListboxSuggestions() const { return FListboxSuggestions; }
  TVnButton* BtnAdd() const { return FBtnAdd; }
  TVnButton* BtnIgnoreAll() const { return FBtnIgnoreAll; }
  TVnButton* BtnAppliquerCorrection() const { return FBtnAppliquerCorrection; }
  TTimer* NextTimer() const { return FNextTimer; }
  // The object of a suggestion: ObjetSupprimerDoublon for the entry that deletes a repeated
  // word, 0 for the others.
  int ObjetSuggestion(int AIndice) const;

  // The user's actions, as the controls run them.
  void BtnFermerClick(TObject*);
  void BtnAppliquerCorrectionClick(TObject*);
  void BtnIgnoreAllClick(TObject*);
  void BtnAddClick(TObject*);
  void BtnDicosClick(TObject*);
  void BtnLanguesClick(TObject*);
  void ListboxSuggestionsDblClick(TObject*);
  void ListboxSuggestionsKeyDown(TObject*, WPARAM& AKey, TShiftState AShift);
  void ListboxSuggestionsDrawItem(TWinControl* AControl, int AIndex, TRect ARect, uint32_t AEtat);
  void RichEditCorrecteurSaisieChange(TObject*);
  void RichEditCorrecteurSaisieKeyUp(TObject*, WPARAM& AKey, TShiftState AShift);
  void RichEditCorrecteurSaisieMouseDown(TObject*, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void RichEditCorrecteurSaisieMouseUp(TObject*, TMouseButton AButton, TShiftState AShift, int X, int Y);
  // Steps to the next error (NextTimer).
  void NextTimerTimer(TObject*);

  void WndProc(TMessage& AMessage) override;

protected:
  void ConstruireFiche() override;
  void Positionner() override;

private:
  void FormCreate();
  void VnSkinFormActivate(TObject*);
  // The start, on the message posted at activation.
  void Demarrer();
  void LancerNextTimer(uint32_t ADelai);
  void Next();
  void Appliquer();
  // Fills the list and sets the buttons for the corrective action of the error shown.
  void DefinirSuggestions(std::vector<std::string> ASuggestions, bool AMarqueur);
  void MettreAJourBoutons(uint32_t AAction);
  void ViderSuggestions();
  void SuggestionsDuMotSelectionne();
  void RendreVisible();

  TRect FAnchorRect{};
  uint8_t FPlacementH = 0;
  uint8_t FPlacementV = 0;
  TValiderSpellRichEditDialog FOnValider;
  TErreurAfficheeSpellRichEditDialog FOnErreurAffichee;
  bool FAfficherDirectement = true;
  bool FDoubleClic = false;
  // The walk starts at the first activation only: coming back from a message box or the
  // dictionary editor leaves the error shown alone.
  bool FDemarre = false;
  // The validation handler refused: a walk that then finds no error shows the dialog instead of
  // closing it again (a handler that keeps refusing would loop unseen for ever).
  bool FRefusValidation = false;
  // The list starts with the entry that deletes a repeated word.
  bool FEntreeDoublon = false;

  TPanel* FPanelButtons = nullptr;  // the controls are owned by the form
  TPanel* FPanelBoutonAlRight = nullptr;
  TPanel* FPanelBoutonAlClient = nullptr;
  TPanel* FPanelAlClient = nullptr;
  TPanel* FPanelAlRight = nullptr;
  TVnButton* FBtnFermer = nullptr;
  TVnFlatBoutonImage* FBtnDicos = nullptr;
  TVnFlatBoutonImage* FBtnLangues = nullptr;
  TVnLabel* FLblNotFoundText = nullptr;
  TVnSpellRichEdit* FRichEditCorrecteurSaisie = nullptr;
  TVnLabel* FLblSuggestions = nullptr;
  TVnListBox* FListboxSuggestions = nullptr;
  TVnButton* FBtnAdd = nullptr;
  TVnButton* FBtnIgnoreAll = nullptr;
  TVnButton* FBtnAppliquerCorrection = nullptr;
  TTimer* FNextTimer = nullptr;
};
