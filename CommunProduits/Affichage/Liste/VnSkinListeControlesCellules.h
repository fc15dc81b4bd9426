#pragma once
// The cell controls of the grid: the windowless kinds of the entry controls as the grid declares
// them. Each is created hidden, so that a declared control shows only once a paint places it in
// a cell; the button also drops its menu down when the menu is a skinned pop-up menu. The
// developer's source button of an HTML cell keeps the document it opens.
//
//   TDrawButton* LBouton = LGrille->DeclarerBoutonCode("Modifier", C_icon_pencil, "Modifier la ligne",
//                                                      TNotifyEvent(this, &TFiche::ClicModifier), 0, 0, dckInnerCells);
//   LInfo.FSingleElementInfo.FKind = pkDrawCtrl;   // then a cell record references it
//   LInfo.FSingleElementInfo.FDrawCtrl = LBouton;

#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawCases.h"
#include "CommunProduits/Affichage/Saisies/VnDrawCombobox.h"
#include "CommunProduits/Affichage/Saisies/VnDrawGroupButtons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawInterrupteur.h"

class THtmlDocument;

// The constructor of the draw control, then hidden.
#define VN_CONSTRUCTEUR_CELLULE(Classe, Parent)                                                                 \
  Classe(TWinControl* AHote, TCanvas* ACanvas, TCanvas* ACanvasSurvol, bool ASurvolPermanent, TCursor ACurseur) \
      : Parent(AHote, ACanvas, ACanvasSurvol, ASurvolPermanent, ACurseur)                                       \
  {                                                                                                             \
    SetVisible(false);                                                                                          \
  }

class TCellImage : public TDrawImage
{
  VN_CLASSE(TCellImage, TDrawImage)
public:
  VN_CONSTRUCTEUR_CELLULE(TCellImage, TDrawImage)
};

class TCellGroupedButton : public TDrawGroupButtons
{
  VN_CLASSE(TCellGroupedButton, TDrawGroupButtons)
public:
  VN_CONSTRUCTEUR_CELLULE(TCellGroupedButton, TDrawGroupButtons)
};

class TCellCheckbox : public TDrawCheckbox
{
  VN_CLASSE(TCellCheckbox, TDrawCheckbox)
public:
  VN_CONSTRUCTEUR_CELLULE(TCellCheckbox, TDrawCheckbox)
};

class TCellComboBox : public TDrawCombobox
{
  VN_CLASSE(TCellComboBox, TDrawCombobox)
public:
  VN_CONSTRUCTEUR_CELLULE(TCellComboBox, TDrawCombobox)
};

class TCellRadioButton : public TDrawRadioButton
{
  VN_CLASSE(TCellRadioButton, TDrawRadioButton)
public:
  VN_CONSTRUCTEUR_CELLULE(TCellRadioButton, TDrawRadioButton)
};

class TCellToggleSwitch : public TDrawToggleSwitch
{
  VN_CLASSE(TCellToggleSwitch, TDrawToggleSwitch)
public:
  VN_CONSTRUCTEUR_CELLULE(TCellToggleSwitch, TDrawToggleSwitch)
};

class TCellZoneClick : public TTransparentZoneClick
{
  VN_CLASSE(TCellZoneClick, TTransparentZoneClick)
public:
  VN_CONSTRUCTEUR_CELLULE(TCellZoneClick, TTransparentZoneClick)
};

class TCellButton : public TDrawButton
{
  VN_CLASSE(TCellButton, TDrawButton)
public:
  VN_CONSTRUCTEUR_CELLULE(TCellButton, TDrawButton)
  // Only a skinned pop-up menu is shown; any other menu object is left to its owner.
  void AfficherMenu(int X, int Y) override;
};

// The developer's button over an HTML cell: its click opens the source of the document.
class THtmlDebugButton : public TCellButton
{
  VN_CLASSE(THtmlDebugButton, TCellButton)
public:
  VN_CONSTRUCTEUR_CELLULE(THtmlDebugButton, TCellButton)
  THtmlDocument* FDocument = nullptr;  // weak: the grid's cache holds it
};

#undef VN_CONSTRUCTEUR_CELLULE
