#pragma once
// A row of adjacent buttons drawn without a window, behaving as one exclusive toggle (mode 0),
// radio buttons (1), independent toggles (2) or push buttons (3). Each button has its colour
// when checked, a caption, a glyph and a multiplicity counter shown as "x3"; the host may refuse
// a click, and the checks then go back to what they were.
//
//   TDrawGroupButtons* LGroupe = Creer<TDrawGroupButtons>(this, &LImage, &LSurvol, false, crHandPoint);
//   LGroupe->SetModeSelection(1);
//   LGroupe->AjouterBouton("Présent", clrGreen);
//   LGroupe->AjouterBouton("Absent", clrRed);
//   LGroupe->SetOnClicBouton(TEvenementClicBouton(this, &TFiche::ClicPresence));

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"

// The fill of a checked button; clrButton follows the button's state, clrCustom its own colour.
VN_ENUMERATION(TGroupButtonColor, clrRed, clrLightRed, clrOrange, clrLightOrange, clrGreen, clrLightGreen, clrBlue, clrLightBlue, clrGray,
               clrButton, clrCustom);

class TDrawGroupButtons : public TDrawControl
{
  VN_CLASSE(TDrawGroupButtons, TDrawControl)
public:
  struct TGroupButton
  {
    TRect FRect{};
    TRect FDrawTextRect{};  // filled by the paint
    TRect FDrawPicRect{};
    TGroupButtonColor FActiveClr = clrButton;
    TColor FColor = 0;  // with clrCustom
    std::string FCaption;
    std::string FHint;
    TAlignment FTextAlign = taCenter;
    TAlignment FPicHAlign = taCenter;
    bool FEnabled = true;
    bool FChecked = false;
    uint32_t FNumero = 0;
    int32_t FTag = 0;
    bool FDown = false;  // pressed, in push mode
    TObject* FData = nullptr;  // weak
    int32_t FCompteurMulti = 0;
    TypeInfoChar FInfoChar;
    bool FPictoLeftPos = false;
    int FWidth = 0;  // 0: the shared width
  };

  using TDrawControl::TDrawControl;

  void Dessiner() override;
  void EffacerFond() override;
  int CalculerLargeur() override;
  int GetHeight() override;
  void MouseDown(TShiftState AShift, int X, int Y) override;
  bool MouseUp(TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  TCursor GetCurseurAt(int X, int Y, TCursor ADefaut) override;
  std::string GetHintAt(int X, int Y) override;
  TypeGenreDrawControl GetGenre() override { return gdcGroupeBoutons; }
  std::vector<std::string> GetCaptionsSelectionnees() override;

  // Appends a button and returns its number.
  int32_t AjouterBouton(const std::string& ACaption, TGroupButtonColor ACouleur, TColor ACouleurPropre = 0);
  TGroupButton& Bouton(int32_t AIndice) { return FBoutons.at(static_cast<size_t>(AIndice)); }
  // -1 over no button.
  int32_t BoutonEn(int X, int Y) const;
  bool EstCoche(int32_t AIndice) const;
  // Outside the independent mode the others are unchecked first; a radio stays checked.
  void SetCoche(int32_t AIndice, bool AValeur);
  std::string GetCaptionBouton(int32_t AIndice) const;
  int32_t NombreBoutons() const { return static_cast<int32_t>(FBoutons.size()); }
  void CalculerDisposition();
  EnumFBITypeImage EtatBouton(int32_t AIndice) const;
  TColor CouleurBouton(int32_t AIndice, EnumFBITypeImage AEtat) const;
  // 0 exclusive toggle, 1 radio, 2 independent toggles, 3 push buttons; any other: no change.
  void SetModeSelection(uint8_t AMode) { FModeSelection = AMode; }
  uint8_t GetModeSelection() const { return FModeSelection; }
  void SetOnClicBouton(const TEvenementClicBouton& AEvent) { FOnClicBouton = AEvent; }
  int32_t GetBoutonSurvole() const { return FBoutonSurvole; }

protected:
  int Espace() const;

  std::vector<TGroupButton> FBoutons;
  int32_t FBoutonSurvole = -1;
  uint8_t FModeSelection = 0;
  TEvenementClicBouton FOnClicBouton;
};
