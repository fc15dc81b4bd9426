#pragma once
// A combo box drawn without a window: the chosen item in a frame and a drop-down button. A click
// opens the host's self-closing list (TAbstractAutoCloseListBox, shared by every combo box of the
// host); the accepted item becomes the chosen one and the host is told.
//
//   TDrawCombobox* LCombo = Creer<TDrawCombobox>(this, &LImage, &LSurvol, false, crHandPoint);
//   LCombo->SetElements({"Lundi", "Mardi"});
//   LCombo->SetListe(FListeDeroulante);
//   LCombo->SetOnChange(TEvenementChoixElement(this, &TFiche::JourChoisi));

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"

// ADansListe: the item is drawn in the open list rather than in the box.
using TEvenementDessinerElement = TDelegue<void(TObject* ASender, bool ADansListe, TCanvas& ACanvas, int32_t AElement, const TRect& ARect)>;
// The host turns the drop point (the box's position) into the screen point of the list.
using TEvenementPositionListe = TDelegue<void(TObject* ASender, TPoint& APosition)>;

class TDrawCombobox : public TDrawControl
{
  VN_CLASSE(TDrawCombobox, TDrawControl)
public:
  using TDrawControl::TDrawControl;

  void Initialiser() override;
  void CalculerMesures() override;
  int GetHeight() override;
  int CalculerLargeur() override;
  void Dessiner() override;
  // A press while the list is open closes it.
  void MouseDown(TShiftState AShift, int X, int Y) override;
  void Click() override;
  // The chosen item's text when it does not fit, after the hint when there is one.
  std::string GetHintAt(int X, int Y) override;
  TypeGenreDrawControl GetGenre() override { return gdcListeDeroulante; }
  std::string GetTexteAffiche() override;

  // Opens the list under the box, the chosen item selected.
  void Deplier();
  void SetElements(const std::vector<std::string>& AElements) { FElements = AElements; }
  const std::vector<std::string>& GetElements() const { return FElements; }
  // -1, or any number outside the items: none chosen.
  void SetRangChoisi(int32_t ARang)
  {
    FRangChoisi = ARang;
    Redessiner();
  }
  int32_t GetRangChoisi() const { return FRangChoisi; }
  bool EstDeroule() const { return FDeroule; }
  void SetNombreCaracteres(int ANombre) { FNombreCaracteres = ANombre; }
  void SetListe(TAbstractAutoCloseListBox* AListe) { FListe = AListe; }
  void SetOnChange(const TEvenementChoixElement& AEvent) { FOnChange = AEvent; }
  void SetOnDessinerElement(const TEvenementDessinerElement& AEvent) { FOnDessinerElement = AEvent; }
  void SetOnPositionListe(const TEvenementPositionListe& AEvent) { FOnPositionListe = AEvent; }

protected:
  bool RangValide() const { return FRangChoisi >= 0 && FRangChoisi < static_cast<int32_t>(FElements.size()); }
  void SurAcceptationListe(TObject* ASender);
  void SurMasquageListe(TObject* ASender);
  void SurDessinElementListe(TObject* ASender, int32_t AElement, const TRect& ARect, uint32_t AEtat);

  int32_t FRangChoisi = -1;
  int FNombreCaracteres = 15;
  std::vector<std::string> FElements;
  TAbstractAutoCloseListBox* FListe = nullptr;  // weak: the host's
  bool FDeroule = false;
  TEvenementChoixElement FOnChange;
  TEvenementDessinerElement FOnDessinerElement;
  TEvenementPositionListe FOnPositionListe;
};
