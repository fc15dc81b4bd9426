#pragma once
// The chart the user works with: the bar and point chart with a horizontal scroll bar when the
// abscissae do not fit, the selection of one abscissa, clicks on values, the highlight of the
// series under the mouse, a target cross that reads the position under the mouse, value hints,
// and bar zoom (Ctrl and the wheel, Ctrl+0 back, Ctrl+R between side-by-side and stacked bars).
//
// What it draws over the picture (the selection, the highlight, the target) is state that each
// paint draws over the copied picture: a change of it only invalidates the window, the picture
// itself is rendered again only when the chart changes.
//
//   auto* g = Creer<TVnGraphique>(AFiche);
//   g->OnAbsSelectionEvent = TVnGraphique::TAbsSelectionEvent(this, &TFiche::SurAbscisse);
//
// The selection event comes after the click or key that made it, from the main loop.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Graphiques/VnDrawGraphique.h"

class TVnGraphique : public TVnDrawGraphique
{
  VN_CLASSE(TVnGraphique, TVnDrawGraphique)
public:
  using TValueClickEvent = TDelegue<void(TObject*, TSerie*, TGraphValue*, int32_t, int32_t)>;
  using TAbsSelectionEvent = TDelegue<void(TObject*, int32_t)>;
  using TValueHintEvent = TDelegue<void(TObject*, TSerie*, TGraphValue*, bool&, std::string&)>;
  using TTargetTextEvent = TDelegue<void(TObject*, int32_t, int32_t, double, double, std::string&)>;

  explicit TVnGraphique(TComponent* AOwner = nullptr);
  ~TVnGraphique() override;

  TVnScrollBar& DefilementH() { return *FDefilementH; }
  // AFirst from 0: the first abscissa shown.
  void DefilerVers(int32_t AFirst);
  // AAbs from 1; whether it is selected.
  bool SelectionnerAbscisse(int32_t AAbs);
  void EffacerSelectionAbscisse();
  void SurlignerSerie(TSerie* ASerie);
  void DessinerCible(int32_t X, int32_t Y);

  // 0 at creation and -1 after a removal: no selection either way.
  int32_t AbscisseSelectionnee() const { return FAbscisseSelectionnee; }
  TSerie* SerieSurvolee() const { return FSerieSurvolee; }
  bool CibleAffichee() const { return FCibleAffichee; }
  const std::string& TexteCible() const { return FTexteCible; }
  int32_t HauteurDefilement() const;

  bool SurlignerSerieSurvolee = true;

  TValueClickEvent OnValueLClick;
  TValueClickEvent OnValueRClick;
  TValueClickEvent OnValueDblClick;
  TAbsSelectionEvent OnAbsSelectionEvent;
  TValueHintEvent OnValueHint;
  TTargetTextEvent OnTargetTextEvent;

  void CopierTampon() override;
  void AfficherDefilement(bool AVisible) override;
  void PreparerDefilement() override;
  void CalculerZoneVerticale() override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  bool FournitSesBulles() const override { return GetShowHint(); }

protected:
  void Dessiner(int ALargeur, int AHauteur) override;
  void Paint() override;
  void CMHintShow(TMessage& AMessage) override;

private:
  void DefilementModifie(TObject* ASender);
  void SynchroniserDefilement(int32_t AFirst);
  bool ClicValeur(int32_t X, int32_t Y, const TValueClickEvent& AEvent);
  void NotifierSelection();
  // The picture shows again without what was drawn over it but the selection.
  void Restaurer();
  void DessinerCalques(TCanvas& ACanvas);
  bool AbscisseVisible(int32_t AAbs) const;

  TVnScrollBar* FDefilementH;  // owned as a component
  int32_t FAbscisseSelectionnee = 0;
  TSerie* FSerieSurvolee = nullptr;  // weak: dropped by each rendering
  bool FSurlignageAffiche = false;
  bool FCibleAffichee = false;
  TPoint FPointCible;
  std::string FTexteCible;
  TPoint FPointAppui;
  int32_t FTaillesSauvees[2] = {0, 0};
  bool FTaillesASauver = true;
};
