#pragma once
// A row of coloured zones drawn without a window: shares of a total (mode 0, with their
// percentages), fixed-width chips that end in a red arrow when they overflow (mode 1), equal
// cells followed by a picture control (mode 2), or day cells in alternating colours (mode 3).
// Zones can be selected one at a time, by range (dragging from the pressed zone) or toggled.
//
//   TDrawZoneRects* LZones = Creer<TDrawZoneRects>(this, &LImage, &LSurvol, false, crHandPoint);
//   LZones->AjouterZone(0x30A030, "Admis", 12);
//   LZones->AjouterZone(0x3030C0, "Refusés", 4);
//   LZones->SetOnZoneClick(TEvenementClicZone(this, &TFiche::ZoneCliquee));

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_ENUMERATION(TZoneState, zsSelected, zsDisabled, zsInvisible, zsFerie);

// The zones from first to last took the selected state ASelectionne.
using TEvenementSelectionZones = TDelegue<void(TObject* ASender, int32_t APremiere, int32_t ADerniere, bool ASelectionne)>;

class TDrawZoneRects : public TDrawControl
{
  VN_CLASSE(TDrawZoneRects, TDrawControl)
public:
  using TZoneStates = TEnsemble<TZoneState>;
  struct TZoneRect
  {
    TRect FRect{};  // laid out by the paint, except the host's own in mode 0 without a total
    TColor FColor = 0;
    std::string FCaption;
    TAlignment FPicHAlign = taCenter;
    TAlignment FTxtHAlign = taCenter;
    std::string FNumCaption;  // computed
    std::string FHint;
    TypeInfoChar FGlyvoFont;
    TZoneStates FStates;
    double FValue = 0;
    int32_t FNumeroAffiche = 0;
    TBrushStyle FBrushStyle = bsSolid;
    TColor FHatchColor = 0;
    uint32_t FNumero = 0;
    int32_t FTag = 0;
    TObject* FData = nullptr;  // weak
  };

  using TDrawControl::TDrawControl;

  void Initialiser() override;
  void Finaliser() override;
  void Dessiner() override;
  int CalculerLargeur() override;
  int GetHeight() override;
  int GetWidth() override;
  void MouseDown(TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  bool MouseUp(TShiftState AShift, int X, int Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Click() override;
  // Keeps a drag inside the row.
  bool AccepterPoint(int& X, int& Y) override;
  // A pressed zone may start a drag: the row keeps the mouse until the release.
  bool VeutCapture() override { return FZoneAppuyee >= 0; }
  TCursor GetCurseurAt(int X, int Y, TCursor ADefaut) override;
  std::string GetHintAt(int X, int Y) override;

  // -1 over no zone and over a disabled or invisible one.
  int32_t ZoneEn(int X, int Y) const;
  void SelectionnerSeule(int32_t AZone);
  // Appends a zone and returns its number.
  int32_t AjouterZone(TColor ACouleur, const std::string& ACaption, double AValeur);
  std::vector<TZoneRect>& Zones() { return FZones; }
  TZoneRect& Zone(int32_t AZone) { return FZones.at(static_cast<size_t>(AZone)); }
  int32_t NombreZones() const { return static_cast<int32_t>(FZones.size()); }

  void SetMode(uint8_t AMode) { FMode = AMode; }
  uint8_t GetMode() const { return FMode; }
  // 0 none, 1 single, 2 range, 3 toggle and range.
  void SetModeSelection(uint8_t AMode) { FModeSelection = AMode; }
  void SetAfficherNumeros(bool AValeur)
  {
    FAfficherNumeros = AValeur;
    FNumerosAJour = true;
  }
  // The numbers and percentages are computed again at the next paint.
  void InvaliderNumeros() { FNumerosAJour = true; }
  void SetCouleursJours(TColor APaire, TColor AImpaire, TColor AInactive)
  {
    FCouleurPaire = APaire;
    FCouleurImpaire = AImpaire;
    FCouleurInactive = AInactive;
  }
  void SetTexteModele(const std::string& ATexte) { FTexteModele = ATexte; }
  int GetLargeurZone() const { return FLargeurZone; }
  // Owned: freed with the row.
  void SetPicto(TDrawControl* APicto) { FPicto.reset(APicto); }
  TDrawControl* GetPicto() const { return FPicto.get(); }
  void SetOnZoneClick(const TEvenementClicZone& AEvent) { FOnZoneClick = AEvent; }
  void SetOnSelection(const TEvenementSelectionZones& AEvent) { FOnSelection = AEvent; }
  double GetTotal() const { return FTotal; }
  bool AvecFlecheDebordement() const { return FFlecheDebordement; }
  int32_t GetZoneSurvolee() const { return FZoneSurvolee; }
  int32_t GetZoneAppuyee() const { return FZoneAppuyee; }

  // Whole values as integers, others with at most ADecimales digits after their integer part.
  static std::string FormaterNombre(double AValeur, int ADecimales);

protected:
  void CalculerNumeros();
  // Lays the zones out in the band; the right where the zones end.
  int DisposerZones(const TRect& ABande);
  void DessinerZone(size_t AIndice);
  void DessinerCadreSurvol(const TRect& ARect);
  void DessinerCadreZone(int32_t AZone, TColor ACouleur);
  bool SurPicto(int X, int Y) const;

  std::vector<TZoneRect> FZones;
  std::vector<TZoneRect> FZonesAvantSelection;
  TEvenementClicZone FOnZoneClick;
  TEvenementSelectionZones FOnSelection;
  int32_t FZoneSurvolee = -1;
  int32_t FZoneAppuyee = -1;
  bool FAfficherNumeros = false;
  bool FNumerosAJour = false;
  double FTotal = 0;
  TColor FCouleurPaire = 0;
  TColor FCouleurImpaire = 0;
  TColor FCouleurInactive = 0;
  uint8_t FMode = 0;
  int FLargeurZones = 0;
  int FLargeurZone = 0;
  std::string FTexteModele;
  TObjetPossede<TDrawControl> FPicto;
  uint8_t FModeSelection = 0;
  bool FFlecheDebordement = false;
  bool FPictoSurvole = false;
};
