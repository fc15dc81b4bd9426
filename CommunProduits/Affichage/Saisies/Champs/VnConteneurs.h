#pragma once
// Thin skinned versions of the class library's containers that the console's forms place: a page
// control with a fixed tab height scaled to the DPI, a scroll box on the panel background that
// scrolls with the wheel, lets its owner correct its scrolls and tells the end of a burst of size
// changes once, and a tool bar that paints its buttons flat in the colours of a colour set.
//
//   auto* LBoite = Creer<TVnScrollBox>(LFiche);
//   LBoite->SetParent(LFiche);
//   LBoite->OnPostResize = TNotifyEvent(this, &TMaFiche::SurFinRedimensionnement);
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

class TVnPageControl : public TPageControl
{
  VN_CLASSE(TVnPageControl, TPageControl)
public:
  // The tab height at 96 DPI.
  static constexpr int HauteurOngletsStandard = 20;

  explicit TVnPageControl(TComponent* AOwner = nullptr);
  void ChangeScale(int M, int D) override;

private:
  int FHauteurOnglets = HauteurOngletsStandard;
};

class TVnScrollBox : public TScrollBox
{
  VN_CLASSE(TVnScrollBox, TScrollBox)
public:
  // One wheel notch, in pixels.
  static constexpr int PasMolette = 120;
  // The delay after the last size change before OnPostResize: the next idle moment.
  static constexpr uint32_t DelaiPostResize = 1;

  explicit TVnScrollBox(TComponent* AOwner = nullptr);
  void BeforeDestruction() override;

  bool GetDefilementMolette() const { return FDefilementMolette; }
  void SetDefilementMolette(bool A) { FDefilementMolette = A; }
  // Each bar is shown exactly when the content is larger than the box that way (counting the
  // room the other bar takes); true when one came or went.
  bool AjusterBarres();
  bool PostResizeEnAttente() const;

  // The handlers may replace the position a scroll goes to.
  TScrollEvent OnHScroll;
  TScrollEvent OnVScroll;
  TNotifyEvent OnPostResize;

  void DefilerParBarre(TScrollBarKind AKind, TScrollCode ACode, int APosition = 0) override;
  // A notch is PasMolette pixels; Shift turns the wheel sideways.
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;
  bool DoMouseWheelHorz(TShiftState AShift, int ADelta, TPoint APos) override;
  void ChangeScale(int M, int D) override;
  void EnfantDeplace(TControl* AControl) override;

protected:
  virtual void DoPostResize();
  void Resize() override;
  void AlignControls(TControl* AControl, TRect& ARect) override;
  void CMVisibleChanged(TMessage& AMessage) override;

private:
  void FinMinuterie(TObject*);
  void BarresChangees();
  bool FBarresEnCours = false;
  bool FDefilementMolette = true;
  TObjetPossede<TTimer> FMinuterie;
  TStyleElements FStyleElements;
};

class TVnToolBar : public TToolBar
{
  VN_CLASSE(TVnToolBar, TToolBar)
public:
  explicit TVnToolBar(TComponent* AOwner = nullptr);

  const TJeuxCouleurs& GetJeuCouleurs() const { return FJeuCouleurs; }
  void SetJeuCouleurs(const TJeuxCouleurs& A)
  {
    FJeuCouleurs = A;
    Invalidate();
  }
  // The buttons' background at rest; the main window's tuning writes it, then calls
  // DefinirCouleur for the bar's own.
  TColor GetCouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor A)
  {
    FCouleurFond = A;
    Invalidate();
  }
  TColor GetCouleurTexte() const { return FCouleurTexte; }
  void SetCouleurTexte(TColor A)
  {
    FCouleurTexte = A;
    Invalidate();
  }
  void DefinirCouleur(TColor ACouleur) { SetColor(ACouleur); }

  // The face and text colours of a button in a state.
  void CouleursBouton(TCustomDrawState AState, TColor& AFond, TColor& ATexte) const;

  bool IsCustomDrawn(TCustomDrawTarget ATarget, TCustomDrawStage AStage) override { return true; }
  bool CustomDraw(TCanvas& ACanvas, const TRect& ARect, TCustomDrawStage AStage) override { return true; }
  bool CustomDrawButton(TToolButton* AButton, TCanvas& ACanvas, TCustomDrawState AState, TCustomDrawStage AStage,
                        TTBCustomDrawFlags& AFlags) override;

private:
  TJeuxCouleurs FJeuCouleurs;
  TColor FCouleurFond = clNone;
  TColor FCouleurTexte = clBlack;
  TStyleElements FStyleElements;
};
