#pragma once
// A list of suggestions that pops up under an entry without taking the activation from it: it
// lives in a pop-up tool window of its own, owned by its owner's form. Enter or a double click
// chooses the selected suggestion, told to the derived class (ValiderSuggestion) once the
// message that chose it is done; a cancel-mode notification hides the list.
//
//   class TSuggestionsVilles : public TSuggestListBox {
//     void ValiderSuggestion() override { FEdit->SetText(GetItems()[GetItemIndex()]); }
//   };
//   LListe->AfficherDansRect(LZoneEcran);   // under the edit, the edit keeps the focus
//
// Main thread only.

#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"

// Posted to the list's window when a suggestion is chosen.
inline constexpr UINT MessageValiderSuggestion = 0x2400;

// Hides a windowed control, a form without activating another one.
void MasquerSiVisible(TWinControl* AControle);
// Shows a windowed control, a pop-up form without taking the activation.
void AfficherSansActiver(TWinControl* AControle);

class TSuggestListBox : public TCustomListBox
{
  VN_CLASSE(TSuggestListBox, TCustomListBox)
public:
  explicit TSuggestListBox(TComponent* AOwner = nullptr);
  ~TSuggestListBox() override;

  // The owner's choice of the selected suggestion.
  virtual void ValiderSuggestion() = 0;

  // The pop-up window the list fills.
  TCustomForm* Fenetre() const { return FFenetre; }
  // Shows the list over a screen rectangle, without activation.
  void AfficherDansRect(const TRect& AEcran);
  void Masquer() { MasquerSiVisible(FFenetre); }
  bool Affichee() const { return FFenetre && FFenetre->GetVisible(); }

  void WndProc(TMessage& AMessage) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void DblClick() override;
  // Every key goes to the list while it has the focus.
  bool VeutTouche(WPARAM, TShiftState) const override { return true; }
  void BeforeDestruction() override;

private:
  void PosterValidation();
  TCustomForm* FFenetre = nullptr;  // owned by the list
};
