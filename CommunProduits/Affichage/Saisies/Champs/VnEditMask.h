#pragma once
// Two variants of the skinned edit. The masked edit is the class library's masked edit given the
// skinned edit's height, bold text, blue focus frame, right zone and tip; the date edit of the
// month calendar derives from it. The password edit hides its text and shows an eye in its right
// zone while it is focused and not empty: holding the mouse on the eye shows the text in clear.
//
//   auto* LCouleur = Creer<TVnEditMask>(LFiche);
//   LCouleur->SetEditMask("!aaaaaa;1;0");
//   LCouleur->OnValidateEdit = TValidateEditEvent(this, &TMaFiche::SurCouleurValide);
//   auto* LMotDePasse = Creer<TVnEditPassword>(LFiche);
//   LMotDePasse->DefinirCaractereMasque(u'\u2022');
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Vcl/Mask.h"

// AValid starts false; left false, the masked edit's error is raised.
using TValidateEditEvent = TDelegue<void(TObject*, bool&)>;

class TVnCustomMaskEdit : public TCustomMaskEdit, public TSkinSaisie
{
  VN_CLASSE(TVnCustomMaskEdit, TCustomMaskEdit)
public:
  explicit TVnCustomMaskEdit(TComponent* AOwner = nullptr);
  ~TVnCustomMaskEdit() override;

  bool PrendreFocus();
  void DefinirZoneDroite(const std::string& AGlyphes, TColor ACouleur);
  void EffacerZoneDroite();
  bool AvecZoneDroite() const;
  TRect RectZone() const;
  TRect ZoneTexteVisible() const { return ZoneTexte(); }
  void RedessinerCadre() { Invalidate(); }

  // One tick of the state timer (100 ms).
  void TopMinuterie(TObject* ASender = nullptr) { FEtatsSaisie.Top(); }

  virtual void BoutonZoneEnfonce();
  virtual void BoutonZoneRelache();
  virtual bool ContenuZoneVisible() const { return true; }
  virtual void AfficherInfoBulle(const std::string& AText);
  // OnValidateEdit, when set, decides in place of the mask.
  void ValidateEdit() override;

  TValidateEditEvent OnValidateEdit;
  TModalResultProc OnModalResult;
  TNotifyEvent OnButtonDown;
  TNotifyEvent OnButtonUp;
  TValidateEvent OnValidate;

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void WndProc(TMessage& AMessage) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void DblClick() override;
  void ChangeScale(int M, int D) override;

protected:
  TRect ZoneTexte() const override;
  void Paint() override;
  void Resize() override;
  void DoEnter() override;
  void DoExit() override;
  void BeforeDestruction() override;

private:
  void AppliquerPolice();
};

// Publishes the masked edit's properties; nothing else.
class TVnEditMask : public TVnCustomMaskEdit
{
  VN_CLASSE(TVnEditMask, TVnCustomMaskEdit)
public:
  explicit TVnEditMask(TComponent* AOwner = nullptr) : TVnCustomMaskEdit(AOwner) {}
};

class TVnEditPassword : public TVnEdit
{
  VN_CLASSE(TVnEditPassword, TVnEdit)
public:
  explicit TVnEditPassword(TComponent* AOwner = nullptr);

  // #0 masks with '*'.
  void DefinirCaractereMasque(char16_t AChar);
  char16_t CaractereMasque() const { return FCaractereMasque; }
  // Whether the text shows in clear (the eye held).
  bool Revele() const { return FRevele; }

  // The eye shows only in a focused field that is not empty.
  bool ContenuZoneVisible() const override;
  void BoutonZoneEnfonce() override;
  void BoutonZoneRelache() override;
  // The text shown in clear is for the eye only: it is not copied or cut meanwhile.
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;

  // The eye of the icon font.
  static constexpr const char* GlypheOeil = "\xEF\x81\xAE";  // U+F06E

protected:
  void Change() override;
  void DoExit() override;

private:
  void Remasquer();

  bool FReveleSiFocus = false;  // never set by the console
  char16_t FCaractereMasque = u'*';
  uint8_t FModeGlyphe = 0;  // 0: the eye
  bool FRevele = false;
};
