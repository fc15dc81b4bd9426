#pragma once
// The controls the list grid places in its cells and titles (buttons, entries, combo boxes,
// pictures, switches, check boxes, radio buttons, click zones): their three lists by quadrant,
// the kind each is placed as, their declaration, placement in a cell and lookup, the drop-down
// list the combo boxes share, and their removal with the references it clears. The grid above
// gives each new control its canvases, host and callbacks (ParametresHoteDrawControl,
// DeclarerDrawControl) and keeps their painting and their mouse handling.
//
//   TDrawButton* b = LGrille->DeclarerBoutonCode("Suppr", Code, "Supprimer", LClic, 0, 0, dckInnerCells);
//   LGrille->PlacerDrawControl(b, LRectCellule, 1, false, 2);   // right, centred vertically
//
// Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/EtatPeintureGrille.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"

class TVnPopupMenu;

class TControlesGrille : public TEtatPeintureGrille
{
public:
  // The cell controls the grid owns, by list (0 scrolling cells and titles, 1 fixed right
  // columns, 2 fixed bottom rows and overlays).
  const std::vector<TDrawControl*>& DrawControls(int32_t AListe) const { return FDrawControls.at(static_cast<size_t>(AListe)); }
  // Frees every control.
  void RetirerDrawControls();
  // Frees the control; its former position in its list, -1 when no list held it.
  int32_t RetirerDrawControl(TDrawControl* AControle);
  // Frees every control of that class or of a class derived from it.
  void RetirerDrawControlsDeClasse(const TClasse* AClasse);
  // Each declaration creates the control hidden, with the canvases and overlay flag of its kind,
  // registers it in the list of that kind and returns it; the grid owns it. A button's width or
  // height 0 takes the size class of its glyph.
  TDrawButton* DeclarerBoutonImage(const std::string& ANom, const std::string& ANomImage, const std::string& AHint,
                                   const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre);
  TDrawButton* DeclarerBoutonGlyphes(const std::string& ANom, const TypeInfoChar& AGlyphe, const TypeInfoChar& AGlypheEnfonce,
                                     const std::string& AHint, const TNotifyEvent& AOnClick, int AHauteur, int ALargeur,
                                     TypeDrawCtrlKind AGenre);
  TDrawButton* DeclarerBoutonCodes(const std::string& ANom, TypeCodeChar ACode, TypeCodeChar ACodeEnfonce, const std::string& AHint,
                                   const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre);
  TDrawButton* DeclarerBoutonCode(const std::string& ANom, TypeCodeChar ACode, const std::string& AHint, const TNotifyEvent& AOnClick,
                                  int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre);
  TDrawButton* DeclarerBoutonInfoChar(const std::string& ANom, const TypeInfoChar& AGlyphe, const std::string& AHint,
                                      const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre);
  TDrawButton* DeclarerBouton3Points(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                     TypeDrawCtrlKind AGenre);
  TDrawEdit* DeclarerEdit(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre);
  TDrawZoneRects* DeclarerZones(const TEvenementClicZone& AOnZoneClick, TypeDrawCtrlKind AGenre);
  TDrawGroupButtons* DeclarerBoutonsGroupes(const std::string& ANom, const TEvenementClicBouton& AOnClicBouton, TypeDrawCtrlKind AGenre);
  // The combo boxes of the grid share one drop-down list, made by the first of them.
  TDrawCombobox* DeclarerComboBox(const std::string& ANom, const std::string& AHint, const TEvenementChoixElement& AOnChoix,
                                  TypeDrawCtrlKind AGenre);
  TDrawImage* DeclarerImage(const std::string& ANom, const std::string& ANomImage, const std::string& AHint, TypeDrawCtrlKind AGenre);
  // ACote 0: the middle size class.
  TDrawImage* DeclarerImageGlyphe(const std::string& ANom, const TypeInfoChar& AGlyphe, const std::string& AHint, int ACote,
                                  TypeDrawCtrlKind AGenre);
  TTransparentZoneClick* DeclarerZoneClick(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                           TypeDrawCtrlKind AGenre);
  TDrawToggleSwitch* DeclarerInterrupteur(const std::string& ANom, const std::string& ALibelleAvant, const std::string& ALibelleApres,
                                          const std::string& AHint, const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre);
  TDrawCheckbox* DeclarerCaseACocher(const std::string& ANom, const std::string& ACaption, const std::string& AHint,
                                     const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre);
  // Checking one radio button unchecks the others of its group in every list.
  TDrawRadioButton* DeclarerBoutonRadio(const std::string& ANom, const std::string& ACaption, const std::string& AHint, int32_t AGroupe,
                                        const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre);
  // Title buttons: ABouton nil makes the button, else it is only brought up to date. An empty
  // hint takes the default one.
  TDrawButton* DeclarerBoutonTitreAction(const TypeInfoChar& AGlyphe, const std::string& AHint, const TNotifyEvent& AOnClick,
                                         const std::string& ATexte, TDrawControl*& ABouton);
  TDrawButton* DeclarerBoutonTitreParametre(const std::string& AHint, const TNotifyEvent& AOnClick, TDrawControl*& ABouton);
  TDrawButton* DeclarerBoutonTitrePopup(TVnPopupMenu* AMenu, const std::string& AHint, const TNotifyEvent& AOnClick,
                                        TDrawControl*& ABouton);
  // The kind a control of a quadrant is seen as.
  static TypeDrawCtrlKind GenreDrawControlDuCadran(TypeCadran ACadran, bool ASurimpression);
  // Places the control in the cell (alignments: 0 left or top, 1 right or bottom, 2 centre),
  // shows it and gives back its rectangle.
  TRect PlacerDrawControl(TDrawControl* AControle, const TRect& ACellule, int32_t AAlignH, bool AMargeLarge, int32_t AAlignV);
  TRect PlacerDrawControlSansMarge(TDrawControl* AControle, const TRect& ACellule, int32_t AAlignH, bool AMargeLarge, int32_t AAlignV,
                                   bool ASansMarge);
  // The first control of that class (or derived) with exactly that name, lists 0, 1, 2 in order.
  TDrawControl* ChercherDrawControl(const TClasse* AClasse, const std::string& ANom) const;
  TDrawButton* ChercherBouton(const std::string& ANom) const;
  bool ListeDeroulanteOuverte() const;
  TAbstractAutoCloseListBox* ListeDeroulanteControles() const { return FLinkerListes; }
  // The drop-down list of an embedded combo box goes when it is shown.
  void MasquerListeDeroulante()
  {
    if (FLinkerListes && FLinkerListes->DroppedDown())
      FLinkerListes->Hide();
  }
  static int32_t NumeroListeDrawControls(TypeDrawCtrlKind AGenre);
  // The controls of a quadrant and the kinds they are posted as (overlay mode 1 or 2 adds the
  // overlay kind); nil for an unknown quadrant.
  const std::vector<TDrawControl*>* DrawControlsDuCadran(TypeCadran ACadran, int32_t AModeSurimpression,
                                                         TEnsemble<TypeDrawCtrlKind>& AGenres) const;
  void RelacherControlesCellule();
  void ClicControleCellule(TDrawControl* AControle, int32_t AX, int32_t AY);
  TDrawControl* ControleCapture() const { return FControleCapture; }
  bool AvecControlesEnfants() const { return FAvecControlesEnfants; }
  // The first control of the quadrant's list under the point whose kind the overlay mode takes
  // (0 the cell kinds, 1 or 2 with the overlay kind), visible and enabled (or AForcer).
  TDrawControl* ControleAuPoint(int32_t AX, int32_t AY, TypeCadran ACadran, int32_t AModeSurimpression, bool AForcer);
  // The kind a control is placed as; a control declared without one takes its list's.
  TypeDrawCtrlKind GenreDrawControl(TDrawControl* AControle) const;
  void DefinirGenreDrawControl(TDrawControl* AControle, TypeDrawCtrlKind AGenre);
  // The grid's own part of a control: the canvases, host and overlay flag a control of that kind
  // is made with, and the joining of its list with its host callbacks bound to the grid.
  virtual void ParametresHoteDrawControl(TypeDrawCtrlKind AGenre, TCanvas*& ACanvas, TCanvas*& ACanvasFenetre, TWinControl*& AHote,
                                         bool& ASurimpression) = 0;
  // A control placed in cells joins list ALISTE (0 inner, 1 fixed right, 2 fixed bottom), which
  // owns it; its host callbacks are bound to the grid.
  virtual void DeclarerDrawControl(TDrawControl* AControle, int32_t AListe) = 0;

protected:
  TControlesGrille() = default;
  ~TControlesGrille() = default;

  // The grid's window, which owns the shared drop-down list.
  virtual TWinControl& FenetreGrille() = 0;
  // The hover forgets a control that goes.
  virtual void OublierControleSurvole(TDrawControl* AControle) = 0;

  // The control that took the mouse on the press (weak: one of the grid's lists).
  TDrawControl* FControleCapture = nullptr;
  TAbstractAutoCloseListBox* FLinkerListes = nullptr;  // owned; made by the first combo box
  std::array<std::vector<TDrawControl*>, 3> FDrawControls;  // owned
  std::vector<std::pair<TDrawControl*, TypeDrawCtrlKind>> FGenresControles;
  bool FAvecControlesEnfants = false;
  // The references to the control that its removal clears.
  void OublierDrawControl(TDrawControl* AControle);
  // A control of that kind made with its host and canvases and declared in its list.
  template <class T>
  T* CreerDrawControl(TypeDrawCtrlKind AGenre);
  // Checking one radio button unchecks the others of its group in every list.
  void SurChangementRadio(TObject* ASender);
  TDrawControl* FBoutonDebugHtml = nullptr;  // weak: the last source button added
  // The control is the shared drop-down of the combo boxes (its list or its window).
  bool EstListeDeroulante(const TControl* AControle) const;
};
