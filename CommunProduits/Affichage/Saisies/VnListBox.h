#pragma once
// The toolkit's list box (TVnListBox: the skin's bold font on the entry background) and the
// self-closing drop-down list built on it (TAutoCloseListBox): a pop-up window of its own, over
// everything and without taking the activation, placed under (or above) a reference such as a
// combo box, sized to its items, kept inside the work area, framing the item under the mouse,
// closed by Enter, Escape, a click on an item, a click elsewhere or the loss of the application's
// activation. TAutoCloseListBoxAbstractLinker gives the windowless combo boxes drawn in cells the
// drop-down they declare (TAbstractAutoCloseListBox).
//
//   auto* LLiaison = Creer<TAutoCloseListBoxAbstractLinker>(LFiche);   // in LFiche's client coordinates
//   LLiaison->SetOnCloseAccept(LChoix);
//   LLiaison->DropDown({10, 40}, {"Lundi", "Mardi"}, 120, 20, 0);        // under a 120 × 20 box at (10, 40)
//
// Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"

class TVnListBox : public TCustomListBox
{
  VN_CLASSE(TVnListBox, TCustomListBox)
public:
  explicit TVnListBox(TComponent* AOwner = nullptr);
  // Takes the focus when it can.
  void PrendreFocus();
};

class TAutoCloseListBox : public TVnListBox
{
  VN_CLASSE(TAutoCloseListBox, TVnListBox)
public:
  // AFenetre: the window the list drops from; positions and ComboRect are in its client
  // coordinates, and it gets the focus back when the list closes.
  TAutoCloseListBox(TComponent* AOwner, TWinControl* AFenetre);
  ~TAutoCloseListBox() override;

  // Opens the list under a reference ARefWidth × ARefHeight at APos (the window's client
  // coordinates), at least as wide as the reference, with AItemIndex chosen.
  void Deplier(TPoint APos, const std::vector<std::string>& AItems, int ARefWidth, int ARefHeight, int AItemIndex);
  void Fermer();
  void Accepter();
  void DeplacerSelection(bool ADown);
  int LargeurContenu();

  // Whether the drop-down shows.
  bool Deplie() const;
  // On the screen.
  TRect GetBoundsEcran() const { return FBoundsEcran; }
  void SetBoundsEcran(const TRect& ARect) { FBoundsEcran = ARect; }
  TRect GetComboRect() const { return FComboRect; }
  void SetComboRect(const TRect& ARect) { FComboRect = ARect; }
  int GetDropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int A) { FDropDownCount = A; }
  // The item framed as hovered; -1 when none.
  int GetIndexSurvole() const { return FIndexSurvole; }
  // The pop-up window the list fills.
  TCustomForm* Fenetre() const { return FFenetre; }
  TWinControl* FenetreSource() const { return FSource; }

  TNotifyEvent OnCloseAccept;
  TNotifyEvent OnHide;
  TAbstractAutoCloseListBox::TDrawItemEvent OnDrawItemListe;

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void KeyUp(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  void WndProc(TMessage& AMessage) override;
  void BeforeDestruction() override;

protected:
  void DrawItem(int AIndex, TRect ARect, uint32_t AEtat) override;
  void DoExit() override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  friend class TFenetreListeAutoFermante;
  // A press anywhere outside the list and outside the reference closes it.
  bool PressionAilleurs(const TMsg& AMsg);
  void RetirerFiltreSouris();
  bool DansBarreDefilement(int X) const;

  TCustomForm* FFenetre = nullptr;  // owned by the list
  TWinControl* FSource = nullptr;  // weak, free-notified
  TRect FBoundsEcran;
  TRect FComboRect;
  int FDropDownCount = 8;
  int FIndexSurvole = -1;
  int FFiltreSouris = 0;  // 0: none
  bool FPressionNonClient = false;
};

class TAutoCloseListBoxAbstractLinker : public TAbstractAutoCloseListBox
{
  VN_CLASSE(TAutoCloseListBoxAbstractLinker, TAbstractAutoCloseListBox)
public:
  explicit TAutoCloseListBoxAbstractLinker(TWinControl* AOwner);
  ~TAutoCloseListBoxAbstractLinker() override;

  TAutoCloseListBox* ListBox() const { return FListBox; }

  TNotifyEvent GetOnCloseAccept() override { return FListBox->OnCloseAccept; }
  void SetOnCloseAccept(const TNotifyEvent& AEvent) override { FListBox->OnCloseAccept = AEvent; }
  TNotifyEvent GetOnHide() override { return FListBox->OnHide; }
  void SetOnHide(const TNotifyEvent& AEvent) override { FListBox->OnHide = AEvent; }
  TDrawItemEvent GetOnDrawItem() override { return FListBox->OnDrawItemListe; }
  void SetOnDrawItem(const TDrawItemEvent& AEvent) override { FListBox->OnDrawItemListe = AEvent; }
  int32_t GetItemIndex() override { return FListBox->GetItemIndex(); }
  void SetItemIndex(int32_t AIndex) override { FListBox->SetItemIndex(AIndex); }
  TFont& GetFont() override;
  TCanvas& GetCanvas() override { return FListBox->Canvas(); }
  void SetDropDownCount(int32_t ANombre) override { FListBox->SetDropDownCount(ANombre); }
  void SetBoundsRect(const TRect& ARect) override { FListBox->SetBoundsEcran(ARect); }
  void SetComboRect(const TRect& ARect) override { FListBox->SetComboRect(ARect); }
  bool DroppedDown() override { return FListBox->Deplie(); }
  void Hide() override { FListBox->Fermer(); }
  void DropDown(const TPoint& APos, const std::vector<std::string>& AItems, int32_t ARefWidth, int32_t ARefHeight,
                int32_t ASelection) override
  {
    FListBox->Deplier(APos, AItems, ARefWidth, ARefHeight, ASelection);
  }

private:
  TAutoCloseListBox* FListBox;  // owned
};
