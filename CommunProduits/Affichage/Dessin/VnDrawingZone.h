#pragma once
// The windowless control on which owner-drawn pieces are drawn. It draws into an off-screen
// bitmap and copies it when it paints, so that a repaint never shows a half-drawn state and
// the last drawing can be shown again cheaply.
//
//   auto* LZone = new TVnDrawingZone(AForme);
//   LZone->OnCustomDraw = TVnCustomDrawEvent(this, &TMaPage::DessinerZone);

#include <cstdint>
#include <memory>
#include <string>

#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Vcl/Controls.h"

VN_ENUMERATION(TDrawContext, dcSelected, dcDrag, dcPrint, dcRollOver);
using TDrawContexts = TEnsemble<TDrawContext>;

class TVnDrawingZone;
using TVnCustomDrawEvent = TDelegue<void(TVnDrawingZone*, TCanvas&, TDrawContexts)>;
using TVnGetHintEvent = TDelegue<void(TObject*, int, int, std::string&)>;

class TVnCustomDrawingZone : public TGraphicControl
{
  VN_CLASSE(TVnCustomDrawingZone, TGraphicControl)
public:
  explicit TVnCustomDrawingZone(TComponent* AOwner = nullptr);
  ~TVnCustomDrawingZone() override;

  // CanvasExterne when set, else the bitmap's when buffered, else the control's.
  TCanvas& CanvasDessin();
  bool GetTamponne() const { return FTamponne; }
  void SetTamponne(bool AValeur);
  TCanvas* GetCanvasExterne() const { return FCanvasExterne; }
  void SetCanvasExterne(TCanvas* ACanvas) { FCanvasExterne = ACanvas; }
  bool GetSuiviSurvol() const { return FSuiviSurvol; }
  void SetSuiviSurvol(bool A) { FSuiviSurvol = A; }
  TDrawContexts GetContextes() const { return FContextes; }
  void SetContextes(TDrawContexts A) { FContextes = A; }
  bool TamponAJour() const { return FTamponAJour; }
  const TBitmap& Tampon() const { return *FTampon; }

  int LargeurDessin() const;
  int HauteurDessin() const;
  void SetTailleDessin(int ALargeur, int AHauteur);
  // Grows the bitmap keeping what is drawn; the new strips take the current brush.
  void AgrandirTampon(int ADeltaLargeur, int ADeltaHauteur);
  void InvaliderTampon();
  // The last drawing copied again, without drawing.
  void AfficherTampon();

  void Invalidate() override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  // The drag picture: one image of the drawing's size, drawn with dcDrag; the zone is then drawn
  // again without it. The list belongs to the zone.
  TCustomImageList* GetDragImages() override;

  TVnGetHintEvent OnGetHint;

protected:
  virtual void DessinerFond();
  virtual void Dessiner();
  virtual void DebutSurvol();
  virtual void FinSurvol();

  void Paint() override;
  void CMVisibleChanged(TMessage& AMessage) override;
  void CMColorChanged(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;
  void CMMouseEnter(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;
  void CMHintShow(TMessage& AMessage) override;

private:
  TPen FStyloSauve;
  TBrush FBrosseSauvee;
  std::unique_ptr<TBitmap> FTampon;
  std::unique_ptr<TImageList> FImagesDrag;
  bool FTamponne = true;
  TCanvas* FCanvasExterne = nullptr;  // not owned
  bool FSuiviSurvol = false;
  bool FTamponAJour = false;
  TDrawContexts FContextes;
  bool FPeintUneFois = false;
};

class TVnDrawingZone : public TVnCustomDrawingZone
{
  VN_CLASSE(TVnDrawingZone, TVnCustomDrawingZone)
public:
  explicit TVnDrawingZone(TComponent* AOwner = nullptr) : TVnCustomDrawingZone(AOwner) {}
  TVnCustomDrawEvent OnCustomDraw;

protected:
  void Dessiner() override;
};
