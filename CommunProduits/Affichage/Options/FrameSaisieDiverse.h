#pragma once
// The typed value dialog of the option editor: a small frame showing the one control that fits
// the value's kind (a combo of value names, a number, a text, check boxes of a set, a date),
// inside a general dialog with OK and Cancel. Enter in the text or number presses OK.
//
//   TypeValeurProp LValeur = ...;
//   if (SaisirValeurProp(LValeur, "Modification de Debug.Niveau (Integer)", LFiche, {}, 0))
//     ...   // LValeur holds the new value, of the same kind
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Options/SaisieDiverse.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"

class TCustomForm;
class TVnBoiteDeDialogueGenerale;
class TVnCheckBox;
class TVnComboBox;
class TVnEdit;
class TVnEditDateCalendar;
class TVnNumericEdit;
class TVnScrollBox;
class TVnSkinPanel;

// The frame's tallest height at 96 DPI: a long set scrolls beyond it.
inline constexpr int HauteurMaxSaisieDiverse = 800;

class TFrameDeSaisieDiverse : public TVnSkinFrame
{
  VN_CLASSE(TFrameDeSaisieDiverse, TVnSkinFrame)
public:
  explicit TFrameDeSaisieDiverse(TComponent* AOwner = nullptr);
  ~TFrameDeSaisieDiverse() override;

  // Every control hidden, then the one of the state's kind shown and filled; the frame takes
  // the height of what it shows.
  void Initialiser(const TypeEtatSaisieDiverse& AEtat);
  // The state given to Initialiser with the controls' contents.
  TypeEtatSaisieDiverse Etat() const;

  TVnSkinPanel* PanelScrollBox() const { return FPanelScrollBox; }
  TVnScrollBox* ScrollBoxSaisie() const { return FScrollBoxSaisie; }
  TVnComboBox* ComboSaisie() const { return FComboSaisie; }
  TVnEdit* EditChaine() const { return FEditChaine; }
  TVnNumericEdit* EditNumerique() const { return FEditNumerique; }
  TVnEditDateCalendar* EditDate() const { return FEditDate; }
  const std::vector<TVnCheckBox*>& Coches() const { return FCoches; }
  // The control that takes the focus when the frame shows; nil for check boxes and the date.
  TWinControl* ControleFocus() const { return FControleFocus; }
  // Enter released in the text or the number.
  TNotifyEvent SurValidation;

private:
  void SurToucheRelachee(TObject* ASender, WPARAM& AKey, TShiftState AShift);
  void LibererCoches();

  TypeEtatSaisieDiverse FEtat;
  TVnSkinPanel* FPanelScrollBox = nullptr;  // owned by the frame, as are the controls below
  TVnScrollBox* FScrollBoxSaisie = nullptr;
  TVnComboBox* FComboSaisie = nullptr;
  TVnEdit* FEditChaine = nullptr;
  TVnNumericEdit* FEditNumerique = nullptr;
  TVnEditDateCalendar* FEditDate = nullptr;
  TWinControl* FControleFocus = nullptr;  // weak: one of the controls above
  std::vector<TVnCheckBox*> FCoches;  // owned by the frame; freed when it shows another value
};

// True when the user confirmed with OK and the entry gave a value of the kind, which then
// replaces AValeur; false (AValeur unchanged) for a kind without entry, Cancel, or an entry
// that does not read back. AParent: the form to centre on (may be nil).
[[nodiscard]] bool SaisirValeurProp(TypeValeurProp& AValeur, const std::string& ATitre, TCustomForm* AParent,
                                    const std::vector<std::string>& ANoms, int32_t AMinEnum);

// The dialog around ACadre (which stays the caller's), filled and sized, centred on AParent when
// given; not shown. The caller frees it.
TVnBoiteDeDialogueGenerale* PreparerDialogueSaisieDiverse(TFrameDeSaisieDiverse* ACadre, const TypeValeurProp& AValeur,
                                                          const std::string& ATitre, TCustomForm* AParent,
                                                          const std::vector<std::string>& ANoms, int32_t AMinEnum);

// Tests answer the shown dialog in place of the user (FrameSaisieDiverseEssais.h).

// The editor's value entry handed to the wrappers it shows.
IPtr<IOptionSaisiesDiverses> CreerSaisiesDiversesOptions();
