#pragma once
// Pictures, buttons and click zones drawn without a window. A picture kind shows a PNG resource
// (a strip of six state pictures for buttons) or an icon-font glyph; a button adds the six-state
// face, a caption, the three-dots marker of a drop-down and the menu its host shows under it; a
// transparent zone draws nothing and only takes clicks over what the host drew.
//
//   TDrawButton* LBouton = Creer<TDrawButton>(this, &LImage, &LSurvol, false, crHandPoint);
//   LBouton->DefinirCaractere(C_icon_pencil, 16, 0);
//   LBouton->SetCaption("Modifier");
//   LBouton->SetTag(LNumeroLigne);   // the number its creator reads back in the click handler

#include <memory>
#include <string>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"

// The glyph a button shows in place of its picture when it opens a drop-down.
inline constexpr TypeCodeChar CodeGlypheFlecheBouton = 0xF141;

class TDrawPictoClass : public TDrawControl
{
  VN_CLASSE(TDrawPictoClass, TDrawControl)
public:
  using TDrawControl::TDrawControl;

  // A width of 0 takes the height: a square.
  void DefinirTaille(int AHauteur, int ALargeur);
  void SetTaillePicto(const TSize& ATaille);
  void DefinirCaractere(TypeCodeChar ACode, int AHauteur, int ALargeur);
  void DefinirInfoChar(const TypeInfoChar& AInfoChar, int AHauteur, int ALargeur);
  // The second glyph is shown while the control is pressed or down.
  void DefinirInfoChars(const TypeInfoChar& AInfoChar, const TypeInfoChar& AInfoCharActif, int AHauteur, int ALargeur);
  // A resource that cannot be found gives the loading-error picture; the glyphs are cleared.
  void ChargerImage(const std::string& ANom);
  void Finaliser() override;

  const TVnPngImage* GetImage() const { return FImage.get(); }
  const TypeInfoChar& GetInfoChar() const { return FInfoChar; }
  const TypeInfoChar& GetInfoCharActif() const { return FInfoCharActif; }
  TSize GetTaillePicto() const { return TSize{FLargeurPicto, FHauteurPicto}; }
  void SetImageSixEtats(bool AValeur) { FImageSixEtats = AValeur; }

protected:
  bool AvecGlyphe() const { return FInfoChar.Initialized() || FInfoCharActif.Initialized(); }

  bool FImageSixEtats = false;
  std::unique_ptr<TVnPngImage> FImage;
  TypeInfoChar FInfoChar;
  TypeInfoChar FInfoCharActif;
  int FLargeurPicto = 0;
  int FHauteurPicto = 0;
};

class TDrawImage : public TDrawPictoClass
{
  VN_CLASSE(TDrawImage, TDrawPictoClass)
public:
  using TDrawPictoClass::TDrawPictoClass;

  void Dessiner() override;
  int CalculerLargeur() override;
  int GetHeight() override;
  bool EstCliquable() override { return false; }
};

class TDrawButton : public TDrawPictoClass
{
  VN_CLASSE(TDrawButton, TDrawPictoClass)
public:
  using TDrawPictoClass::TDrawPictoClass;

  void Initialiser() override;
  void Finaliser() override;
  void CalculerMesures() override;
  int GetHeight() override;
  int CalculerLargeur() override;
  int GetWidth() override;
  void Dessiner() override;
  // A caption gives the face its frame.
  void SetCaption(const std::string& ACaption) override;
  void Click() override;
  // Shows the host's menu at that screen point; the host's button kind knows its menu's type.
  virtual void AfficherMenu(int X, int Y) {}

  // The face of the current state: disabled, pressed, down, hovered or plain.
  EnumFBITypeImage EtatBouton();
  int GetMarge();
  void SetAvecFleche(bool AValeur);
  bool GetAvecFleche() const { return FAvecFleche; }
  void SetEnfonce(bool AValeur)
  {
    if (FEnfonce == AValeur)
      return;
    FEnfonce = AValeur;
    Redessiner();
  }
  bool GetEnfonce() const { return FEnfonce; }
  bool GetAvecCadre() const { return FAvecCadre; }
  void SetAvecCadre(bool AValeur) { FAvecCadre = AValeur; }
  void SetMenu(TObject* AMenu) { FMenu = AMenu; }
  TObject* GetMenu() const { return FMenu; }
  void SetMarge(int AMarge) { FMarge = AMarge; }
  void SetAlignements(TAlignment ATexte, TAlignment AImage)
  {
    FAlignementTexte = ATexte;
    FAlignementImage = AImage;
  }
  void SetImageAGauche(bool AValeur) { FImageAGauche = AValeur; }
  const TRect& RectImage() const { return FRectImage; }

protected:
  void CompleterTaillePicto();

  bool FEnfonce = false;
  bool FAvecCadre = false;
  TGraphicsEtats FImagesEtats;
  TObject* FMenu = nullptr;  // weak: the host's
  int FMarge = 2;
  TAlignment FAlignementTexte = taCenter;
  TAlignment FAlignementImage = taCenter;
  bool FAvecFleche = false;
  bool FImageAGauche = false;
};

class TTransparentZoneClick : public TDrawControl
{
  VN_CLASSE(TTransparentZoneClick, TDrawControl)
public:
  using TDrawControl::TDrawControl;

  void Dessiner() override {}
  void Redessiner() override {}
  int CalculerLargeur() override { return 0; }
  // Shows the zone over that rectangle.
  void DefinirZone(int X, int Y, int ALargeur, int AHauteur);
  void DefinirZone(const TRect& ARect) { DefinirZone(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()); }
};
