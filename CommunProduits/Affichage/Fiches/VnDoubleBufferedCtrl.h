#pragma once
// The base of the custom-drawn controls (the endless gauge, the countdown, the charts): a
// subclass draws its whole content once into an off-screen 32-bit image through Dessiner; every
// paint then only copies that image. The content is drawn again only when marked (Invalider,
// Redessiner, an invalidation), after a resize once the size has been stable for 100 ms, and
// not at all inside DebutMiseAJour/FinMiseAJour, so that many changes cost one rendering.
//
//   class TMonGraphique : public TVnDoubleBufferedCtrl {
//     void Dessiner(int ALargeur, int AHauteur) override {
//       CanvasCourant().Brush().SetColor(clRed);
//       DessinerEllipse(Rect(0, 0, ALargeur, AHauteur), 0, HachureSolide);
//     }
//   };
//
// The same drawing can go to an outside canvas (SetCanvasExterieur): a recording surface, for
// printing or export, is drawn on with its own pixels per inch and without anti-aliasing.
// Windowless drawn controls added with AjouterControleDessine are painted after the content and
// receive the mouse, the cursor and the hints over them.

#include <cstdint>
#include <memory>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Vcl/Controls.h"
#include "Plateforme/Vcl/ExtCtrls.h"

class TVnDoubleBufferedCtrl : public TCustomControl
{
  VN_CLASSE(TVnDoubleBufferedCtrl, TCustomControl)
public:
  explicit TVnDoubleBufferedCtrl(TComponent* AOwner = nullptr);
  ~TVnDoubleBufferedCtrl() override;

  virtual void SetDessinSimple(bool AValeur);
  virtual bool UtiliserGdiPlus();
  virtual void InitialiserZone();
  virtual void MarquerPret();
  virtual void Invalider();
  virtual void Redessiner();
  virtual void DebutMiseAJour();
  virtual void FinMiseAJour();
  virtual void CopierTampon();

  bool EnMiseAJour() const { return FMisesAJour > 0; }
  bool EstPret() const { return FPret; }
  bool AMarquer() const { return FARendre; }
  bool PremierAffichageFait() const { return FPremierAffichage; }
  bool DessinSimple() const { return FDessinSimple; }
  // The canvas is not owned; nil goes back to the image. A canvas over a recording surface is
  // the metafile: drawn on plainly, at its font's pixels per inch.
  void SetCanvasExterieur(TCanvas* ACanvas);
  bool EstSurMetafile() const { return FCanvasExterieur && FSurMetafile; }
  TCanvas& CanvasCourant();
  // A 96-DPI length at the pixels per inch of the metafile, or of the screen.
  int ValeurSelonDPI(int AValeur) const;
  const TBitmap& Tampon() const { return FTampon; }
  const TRect& Zone() const { return FZone; }
  const TSize& TailleCaractere() const { return FTailleCar; }
  // Renders now (what a paint does when the content is marked); tests and export call it.
  void Rendu(int ALargeur, int AHauteur);

  // Shapes: anti-aliased when UtiliserGdiPlus, else the canvas's own. AOpacite 0 is opaque;
  // AHachure 0 to 52 is a hatch in the pen colour over the brush colour, 53 a plain fill.
  void DeplacerVers(int X, int Y);
  void LigneVers(int X, int Y);
  void DessinerEllipse(const TRect& ARect, uint8_t AOpacite, THachure AHachure);
  void DessinerArc(const TRect& ARect, TPoint ADebut, TPoint AFin, double AAngleDebut, double ABalayage);
  void DessinerSecteur(const TRect& ARect, TPoint ADebut, TPoint AFin, double AAngleDebut, double ABalayage, uint8_t AOpacite,
                       THachure AHachure);
  void DessinerPolygone(const std::vector<TPoint>& APoints, int ANombre, uint8_t AOpacite, THachure AHachure);
  void EncadrerRectangle(const TRect& ARect, TColor ACouleur);

  // Drawn controls, owned: freed with the control.
  void AjouterControleDessine(TDrawControl* AControle);
  int NombreControlesDessines() const { return static_cast<int>(FControlesDessines.size()); }
  TDrawControl* ControleDessine(int AIndex) const { return FControlesDessines.at(static_cast<size_t>(AIndex)); }
  // The first enabled and visible one whose bounds hold the point.
  TDrawControl* ControleDessineEn(TPoint APoint) const;
  TDrawControl* ControleSurvole() const { return FSurvole; }

  void Invalidate() override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void PeindreSur(TCanvas& ACanvas) override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  // The control's own cursor, shown when the mouse is over no drawn control.
  void SetCurseurPropre(TCursor ACurseur);

  TNotifyEvent OnEndUpdate;
  TNotifyEvent OnRecreateBuffer;

protected:
  virtual void Dessiner(int ALargeur, int AHauteur) = 0;
  virtual void ApresPremierAffichage(bool APremier) {}
  void Paint() override;
  void PeindreFond(TCanvas& ACanvas) override;
  void CMVisibleChanged(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;
  void CMHintShow(TMessage& AMessage) override;
  TGraphicsGDIPlus* GraphicsCourant() const { return FGraphics.get(); }

private:
  void FinRedimensionnement(TObject* ASender);
  void RelacherPresse();
  void PrendrePolice();
  TBitmap FTampon;
  TCanvas* FCanvasExterieur = nullptr;  // weak
  bool FSurMetafile = false;
  std::unique_ptr<TGraphicsGDIPlus> FGraphics;  // one rendering only
  std::vector<TDrawControl*> FControlesDessines;  // owned
  TDrawControl* FSurvole = nullptr;  // weak
  TDrawControl* FPresse = nullptr;  // weak
  TRect FZone;
  TSize FTailleCar;
  bool FARendre = true;
  bool FPret = false;
  bool FPremierAffichage = false;
  bool FDessinSimple = false;
  bool FRedimensionnementEnCours = false;
  int FMisesAJour = 0;
  TObjetPossede<TTimer> FMinuterieTaille;
  TCursor FCurseurPropre = crDefault;
  TPoint FPositionStylo;
};
