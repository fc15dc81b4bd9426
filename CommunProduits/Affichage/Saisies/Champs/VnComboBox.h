#pragma once
// The toolkit's combo box, used by the forms as a drop-down list: the standard height and bold
// text of the skinned entries, a drop-down list widened to its widest item (at most two thirds
// of the monitor), a grey italic default text while nothing is chosen, a hint that shows a text
// too wide for the box, owner drawing of the closed box and of the list through two events, a
// way to ignore the mouse wheel and a validation event on leaving.
//
//   auto* LCombo = Creer<TVnComboBox>(LFiche);
//   LCombo->SetParent(LFiche);
//   LCombo->SetItems({"Lundi", "Mardi"});
//   LCombo->SetDefaultText("Choisir un jour");
//   if (LCombo->SelectionnerTexte("Mardi") < 0) ...
//
// Main thread only.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Vcl/StdCtrls.h"

// The item drawn is the closed box's own (the edit part of the combo).
inline constexpr uint32_t odComboBoxEdit = 0x1000;

// AState holds the od... flags of the item.
using TVnDrawItem = TDelegue<void(TWinControl* AControl, TCanvas& ACanvas, int AIndex, int AItemWidth, int AItemHeight,
                                  const TRect& ATxtRect, uint32_t AState)>;
using TVnCalcItemWidth = TDelegue<int(TWinControl* AControl, TCanvas& ACanvas, int AIndex)>;

class TListeDeroulanteCombo;

class TVnCustomComboBox : public TCustomComboBox
{
  VN_CLASSE(TVnCustomComboBox, TCustomComboBox)
public:
  explicit TVnCustomComboBox(TComponent* AOwner = nullptr);
  ~TVnCustomComboBox() override;

  const std::string& GetDefaultText() const { return FDefaultText; }
  void SetDefaultText(const std::string& AText);
  bool GetIgnorerMolette() const { return FIgnorerMolette; }
  void SetIgnorerMolette(bool A) { FIgnorerMolette = A; }
  // The width the drop-down list wants: the widest item (at most two thirds of the monitor
  // when measured on the canvas), plus the scroll bar and 10.
  int CalculerLargeurListe();
  // Selects the item of that text; its position, or -1 (the selection left as it is).
  int SelectionnerTexte(const std::string& AText);
  bool PrendreFocus();
  // Nothing chosen, the list closed, a drop-down-list style and a default text.
  bool TexteParDefautVisible() const;
  // The text area of the last item drawn (the closed box after a paint).
  const TRect& RectTexteDernierElement() const { return FRectTexte; }
  // The drop-down list's width once dropped; 0 before.
  int LargeurListe() const { return FLargeurListe; }
  // The list shown while dropped down, nil otherwise.
  TCustomListBox* ListeAffichee() const;
  int HauteurElement() const;

  TVnDrawItem OnComboBoxDrawItem;
  TVnDrawItem OnClosedBoxDrawItem;
  TVnCalcItemWidth OnCalcItemWidth;
  TValidateEvent OnValidate;

  void SetItems(std::vector<std::string> A);
  int AddItem(const std::string& A);
  void SetDroppedDown(bool A) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void ChangeScale(int M, int D) override;
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;
  void BeforeDestruction() override;

  // The list tells its choice and the drawing of its items.
  void ChoisirDepuisListe(int AIndex);
  void DessinerElementListe(TCanvas& ACanvas, int AIndex, TRect ARect, uint32_t AEtat);

protected:
  void Paint() override;
  void DoExit() override;
  void CMHintShow(TMessage& AMessage) override;
  // One item, in the box (odComboBoxEdit) or in the list.
  void DessinerElement(TCanvas& ACanvas, int AIndex, const TRect& ARect, uint32_t AEtat, bool ADansListe);
  TStyleElements FStyleElements;

private:
  void AppliquerPolice();
  void AjusterListe();

  int FHauteurBoite = 20;
  bool FLargeurARecalculer = true;
  int FLargeurListe = 0;
  std::string FDefaultText;
  bool FIgnorerMolette = false;
  TRect FRectTexte{};
  TListeDeroulanteCombo* FListe = nullptr;  // owned by the combo
};

// Publishes the combo box's properties; nothing else.
class TVnComboBox : public TVnCustomComboBox
{
  VN_CLASSE(TVnComboBox, TVnCustomComboBox)
public:
  explicit TVnComboBox(TComponent* AOwner = nullptr) : TVnCustomComboBox(AOwner) {}
};
