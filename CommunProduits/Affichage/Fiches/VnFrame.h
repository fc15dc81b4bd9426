#pragma once
// The frames of the toolkit: every page of the console and every reusable block of a dialog.
// TVnCustomFrame draws an own caption in its client area and fires OnPostResize once after a
// burst of size changes; TVnSkinFrame adds the skin and the five events of screen frames.
//
//   class TFrameJournal : public TVnSkinFrame {
//     VN_CLASSE(TFrameJournal, TVnSkinFrame)
//   public:
//     using TVnSkinFrame::TVnSkinFrame;
//   protected:
//     void ConstruireFrame() override { ... create the controls ... }
//   };
//   auto* LFrame = TVnSkinFrame::CreateAvecSkinData<TFrameJournal>(LFiche, LSkinData);
//
// Main thread only.

#include <memory>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnShowCaption.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

using TFrameEvent = TDelegue<void()>;

class TVnCustomFrame : public TCustomFrame
{
  VN_CLASSE(TVnCustomFrame, TCustomFrame)
public:
  explicit TVnCustomFrame(TComponent* AOwner = nullptr);
  ~TVnCustomFrame() override;

  const std::string& GetShowCaption() const { return FShowCaption; }
  void SetShowCaption(const std::string& A);
  TypePCaptionFormat GetShowCaptionFormat() const { return FShowCaptionFormat; }
  void SetShowCaptionFormat(TypePCaptionFormat A);
  TAlignment GetShowCaptionHAlign() const { return FShowCaptionHAlign; }
  void SetShowCaptionHAlign(TAlignment A);
  TVerticalAlignment GetShowCaptionVAlign() const { return FShowCaptionVAlign; }
  void SetShowCaptionVAlign(TVerticalAlignment A);
  // Where the caption text went at the last painting (empty without caption).
  const TRect& RectShowCaption() const { return FRectShowCaption; }
  // A size change waits for its OnPostResize.
  bool PostResizeEnAttente() const;

  void ChangeScale(int M, int D) override;
  void BeforeDestruction() override;

  TNotifyEvent OnPostResize;

protected:
  virtual void DoPostResize();
  virtual void DessinerShowCaption();
  void Paint() override;
  void Resize() override;
  void AlignControls(TControl* AControl, TRect& ARect) override;
  void CMVisibleChanged(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;

private:
  void FinPostResize(TObject* ASender);
  void AjusterBarresDefilement();

  TRect FRectShowCaption;
  TypePCaptionFormat FShowCaptionFormat = pcfDefault;
  TAlignment FShowCaptionHAlign = taCenter;
  TVerticalAlignment FShowCaptionVAlign = taVerticalCenter;
  std::string FShowCaption;
  // Timer 1 of the deferred OnPostResize (a window of its own: controls have none).
  TObjetPossede<TTimer> FMinuteriePostResize;
  bool FConstruit = false;
  int FMiseAEchelle = 0;
};

class TVnFrame : public TVnCustomFrame
{
  VN_CLASSE(TVnFrame, TVnCustomFrame)
public:
  using TVnCustomFrame::TVnCustomFrame;
};

class TVnSkinFrame : public TVnFrame, public TSkinnableDelegue
{
  VN_CLASSE(TVnSkinFrame, TVnFrame, ISkinnable)
public:
  explicit TVnSkinFrame(TComponent* AOwner = nullptr);
  ~TVnSkinFrame() override;

  // A frame of class F whose skin data is given before its controls are built.
  template <class F>
  static F* CreateAvecSkinData(TComponent* AOwner, TVnSkinData* ASkinData)
  {
    F* LFrame = new F(AOwner);
    LFrame->FSkinDataInitiale = ASkinData;
    try {
      LFrame->AfterConstruction();
    } catch (...) {
      LFrame->Free();
      throw;
    }
    return LFrame;
  }

  TVnCustomSkinnable& Skinnable() { return *FSkinnable; }


  void SetParent(TWinControl* AParent) override;
  void AfterConstruction() override;
  void BeforeDestruction() override;
  // The end of a reading in steps: OnLoaded.
  virtual void Loaded();
  void WndProc(TMessage& AMessage) override;

  TFrameEvent OnCreate;
  TFrameEvent OnDestroy;
  TFrameEvent OnLoaded;
  TFrameEvent OnShowingChanged;
  TNotifyEvent OnPostInitSkinData;

protected:
  // Builds the frame's controls, once, after the constructors (the skin data of
  // CreateAvecSkinData is already there).
  virtual void ConstruireFrame() {}
  virtual void DoShowingChanged();
  void CMVisibleChanged(TMessage& AMessage) override;

private:
  void SkinDataInitialisee(TVnSkinData* ASkinData);
  TVnSkinData* FSkinDataInitiale = nullptr;  // weak, until AfterConstruction
};
