#pragma once
// A numeric edit with two small auto-repeating chevrons stacked on its right: a composite that
// owns the edit and the two flat buttons, republishes the edit's numeric settings and forwards
// the edit's events under its own names. A button's event fires only when its step was not
// clamped by the limits.
//
//   auto* LZoom = Creer<TVnSpinEdit>(LFiche);
//   LZoom->SetParent(LFiche);
//   LZoom->SetMinValue(1);
//   LZoom->SetMaxValue(10);
//   LZoom->OnUpButtonClick = TNotifyEvent(this, &TMaFiche::SurZoomPlus);
//
// Main thread only.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"

// The chevrons of the icon font (U+F077/U+F078).
inline constexpr TypeCodeChar GlypheSpinHaut = C_icon_chevron_up;
inline constexpr TypeCodeChar GlypheSpinBas = C_icon_chevron_down;

class TVnSpinEdit;

// The edit inside the spin edit: Escape, Enter and Tab go to its owner's ToucheValidation first.
class TVnSpinNumericEdit : public TVnNumericEdit
{
  VN_CLASSE(TVnSpinNumericEdit, TVnNumericEdit)
public:
  explicit TVnSpinNumericEdit(TComponent* AOwner = nullptr) : TVnNumericEdit(AOwner) {}
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;

private:
  TVnSpinEdit* SpinProprietaire() const;
};

// A flat button of the spin edit; nothing of its own.
class TFlatHelper : public TVnFlatBoutonImage
{
  VN_CLASSE(TFlatHelper, TVnFlatBoutonImage)
public:
  explicit TFlatHelper(TComponent* AOwner = nullptr) : TVnFlatBoutonImage(AOwner) {}
};

class TVnSpinEdit : public TCustomControl
{
  VN_CLASSE(TVnSpinEdit, TCustomControl)
public:
  explicit TVnSpinEdit(TComponent* AOwner = nullptr);

  TVnSpinNumericEdit* Edit() const { return FEdit; }
  TFlatHelper* BoutonHaut() const { return FBoutonHaut; }
  TFlatHelper* BoutonBas() const { return FBoutonBas; }

  double GetMinValue() const { return FEdit->GetMinValue(); }
  void SetMinValue(double A) { FEdit->SetMinValue(A); }
  double GetMaxValue() const { return FEdit->GetMaxValue(); }
  void SetMaxValue(double A) { FEdit->SetMaxValue(A); }
  double GetValue() const { return FEdit->GetValue(); }
  void SetValue(double A) { FEdit->SetValue(A); }
  TypeValueType GetValueType() const { return FEdit->GetValueType(); }
  void SetValueType(TypeValueType A) { FEdit->SetValueType(A); }
  TypePrecision GetDecimal() const { return FEdit->GetDecimal(); }
  void SetDecimal(TypePrecision A) { FEdit->SetDecimal(A); }
  double GetIncrement() const { return FEdit->GetIncrement(); }
  void SetIncrement(double A) { FEdit->SetIncrement(A); }
  int GetMaxLength() const { return FEdit->GetMaxLength(); }
  void SetMaxLength(int A) { FEdit->SetMaxLength(A); }
  bool GetReadOnly() const { return FEdit->GetReadOnly(); }
  void SetReadOnly(bool A) { FEdit->SetReadOnly(A); }

  // Gives the focus to the edit when it can take it.
  bool PrendreFocus() { return DonnerFocusSiPossible(FEdit); }
  // Escape, Enter or Tab in the edit (a virtual-key code); nothing here.
  virtual void ToucheValidation(uint16_t AKey) {}

  TNotifyEvent OnUpButtonClick;
  TNotifyEvent OnDownButtonClick;
  TNotifyEvent OnChange;
  TKeyEvent OnEditKeyDown;
  TKeyPressEvent OnEditKeyPress;
  TKeyEvent OnEditKeyUp;
  TNotifyEvent OnEditEnter;
  TNotifyEvent OnEditExit;
  TValidateEvent OnEditValidate;

  // The height stays the standard one whatever the layout asks.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void ChangeScale(int M, int D) override;

protected:
  void Paint() override;
  void Resize() override;
  void FocusRecu() override;
  void CMEnabledChanged(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;

private:
  void DisposerControles();
  void SurPas(TObject* ASender);
  void SurChangeEdit(TObject*);
  void SurEntreeEdit(TObject*);
  void SurSortieEdit(TObject*);
  void SurToucheBasEdit(TObject*, WPARAM& AKey, TShiftState AShift);
  void SurTouchePresseeEdit(TObject*, char16_t& AKey);
  void SurToucheHautEdit(TObject*, WPARAM& AKey, TShiftState AShift);
  void SurValeurMonte(TObject*);
  void SurValeurDescend(TObject*);
  void SurValidationEdit(TObject*, bool& AValide, std::string& AMessage);

  TFlatHelper* FBoutonHaut = nullptr;  // owned as components
  TFlatHelper* FBoutonBas = nullptr;
  TVnSpinNumericEdit* FEdit = nullptr;
  TStyleElements FStyleElements;
};
