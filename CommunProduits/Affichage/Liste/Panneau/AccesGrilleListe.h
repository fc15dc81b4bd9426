/*
 * Passes calls on to a single list grid reached through FGrille, the one field declared here. Each
 * answer is therefore the grid's at the time of the call, and indexes, numbers, positions and
 * texts go through without conversion or checking. A derived panel has to bind its grid with
 * LierGrille before the forwarding methods are used; the two hint methods alone test for a missing
 * grid. Cell controls follow the same path: they are declared, looked up and withdrawn on the
 * grid, and no list of them is kept on this side.
 */
#pragma once
// What the list panel offers of its grid as it stands: the properties and operations that the
// screens reach through the panel and that the grid answers alone, the grid's selection manager
// and its cell controls. The panel inherits it so that its callers keep their calls, and keeps
// for itself only what adds a rule of its own (the layout, the buttons, the sorts, the search).
// Main thread only.

#include <cstdint>
#include <span>
#include <string>

#include "CommunProduits/Affichage/DonneesListe/I_InterfaceurListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

// Because it implements both interfaces, the object can be handed to code that wants a selection
// manager or a declarer of cell controls without exposing the grid. A new method in either
// interface needs a forward here, or a derived class has to supply it.
class TAccesGrilleListe : public ISelectionManagerListe, public IDrawControlManager
{
public:
  // ---- Properties of the grid
  // The grid's cursors and drag mode; they hide the panel's own, which the screens never meant.
  TCursor GetCursor() const { return FGrille->GetCursor(); }
  void SetCursor(TCursor A) { FGrille->SetCursor(A); }
  TDragMode GetDragMode() const { return FGrille->GetDragMode(); }
  void SetDragMode(TDragMode A) { FGrille->SetDragMode(A); }
  TCursor GetHintCursor() const { return FGrille->GetHintCursor(); }
  void SetHintCursor(TCursor A) { FGrille->SetHintCursor(A); }
  TCursor GetNormalCursor() const { return FGrille->GetNormalCursor(); }
  void SetNormalCursor(TCursor A) { FGrille->SetNormalCursor(A); }
  int32_t GetDefaultMinColWidth() const { return FGrille->DefaultMinColWidth(); }
  void SetDefaultMinColWidth(int32_t A) { FGrille->SetDefaultMinColWidth(A); }
  int32_t GetDefaultColWidth() const { return FGrille->DefaultColWidth(); }
  void SetDefaultColWidth(int32_t A) { FGrille->SetDefaultColWidth(A); }
  // Sets the grid's value and does nothing more itself. The fixed bottom rows hold a height of
  // their own in FRowHeight, which TBordsFixesListe::ReprendreHauteursParDefaut rewrites for the
  // rows still on their default.
  void SetDefaultRowHeight(int32_t A) { FGrille->SetDefaultRowHeight(A); }
  bool GetEditable() const { return FGrille->GetEditable(); }
  void SetEditable(bool A) { FGrille->SetEditable(A); }
  int32_t GetListLineWidth() const { return FGrille->ListLineWidth(); }
  void SetListLineWidth(int32_t A) { FGrille->SetListLineWidth(A); }
  int32_t GetNombreNiveaux() const { return FGrille->GetNombreNiveaux(); }
  // The text comes back by reference from the grid: copy it if it has to outlast a change of label
  // or the grid itself.
  const std::string& GetLibelleCreationCourt() const { return FGrille->GetLibelleCreationCourt(); }
  void SetLibelleCreationCourt(const std::string& A) { FGrille->SetLibelleCreationCourt(A); }
  const std::string& GetLibelleCreationLong() const { return FGrille->GetLibelleCreationLong(); }
  void SetLibelleCreationLong(const std::string& A) { FGrille->SetLibelleCreationLong(A); }

  // ---- Operations. Column numbers are creation numbers; positions are 1-based places among the
  // shown or the ordered columns.
  int32_t GetColWidths(int32_t AIndex) const { return FGrille->GetColWidths(AIndex); }
  // AIndex reaches the grid's SetColWidths as given, while SetLargeurColonne takes a creation
  // number. Nothing here turns one into the other, so the caller picks the method that matches the
  // number it holds.
  void SetColWidths(int32_t AIndex, int32_t ALargeur) { FGrille->SetColWidths(AIndex, ALargeur); }
  int32_t GetRowHeights(int32_t AIndex) const { return FGrille->GetRowHeights(AIndex); }
  void SetRowHeights(int32_t AIndex, int32_t AHauteur) { FGrille->SetRowHeights(AIndex, AHauteur); }
  int32_t GetTopRow() const { return FGrille->TopRow(); }
  int32_t GetLeftCol() const { return FGrille->LeftCol(); }
  TypeEnsemble<uint32_t> GetSelection() const { return FGrille->Selection(); }
  // Makes the same grid call as SelectionLignesEnTableau, but is const, so it can be used through
  // a const reference where the interface's method cannot.
  TTableauCardinaux GetSelectionEnTableau() const { return FGrille->SelectionLignesEnTableau(); }
  // Adds data rows to the selection without telling anyone.
  void AjouterASelection(const TTableauCardinaux& ALignes) { FGrille->AjouterSelectionLignes(ALignes); }
  int32_t NumeroColonneVisibleAuRang(int32_t APosition) const { return FGrille->NumeroColonneAffichee(APosition); }
  // Counts among the ordered columns, where NumeroColonneVisibleAuRang counts among the shown
  // ones. If the ordered columns are 5, 2, 7 and the shown ones 5, 7, position 2 gives 2 here and
  // 7 there.
  int32_t NumeroColonneAuRang(int32_t APosition) const { return FGrille->NumeroColonneOrdonnee(APosition); }
  int32_t RangColonne(const std::string& ANom) const { return FGrille->RangColonne(ANom); }
  // Gives the creation number that the methods with an ANumero parameter expect. The result of
  // RangColonne is a place and must not be passed to them.
  int32_t NumeroColonne(const std::string& ANom) const { return FGrille->NumeroColonne(ANom); }
  // A move can shift the places of other columns too, so positions read earlier have to be read
  // again; creation numbers still name the same columns.
  void DeplacerColonne(const std::string& ANom, int32_t APosition) { FGrille->DeplacerColonneParNom(ANom, APosition); }
  // The way back from NumeroColonneVisibleAuRang: with columns 5 and 7 shown in that order, number
  // 7 is at position 2.
  int32_t RangColonneVisible(int32_t ANumero) const { return FGrille->RangColonneAffichee(ANumero); }
  int32_t RangColonneOrdonnee(int32_t ANumero) const { return FGrille->RangColonneOrdonnee(ANumero); }
  int32_t GetLargeurColonne(int32_t ANumero) const { return FGrille->LargeurColonne(ANumero); }
  void SetLargeurColonne(int32_t ANumero, int32_t ALargeur) { FGrille->SetLargeurColonne(ANumero, ALargeur); }
  int32_t GetLargeurColonneParNom(const std::string& ANom) const { return FGrille->LargeurColonneParNom(ANom); }
  void SetLargeurColonneParNom(const std::string& ANom, int32_t ALargeur) { FGrille->SetLargeurColonneParNom(ANom, ALargeur); }
  std::string NomColonne(int32_t ANumero) const { return FGrille->NomColonne(ANumero); }
  std::string NomColonneAffichee(int32_t APosition) const { return FGrille->NomColonneAffichee(APosition); }
  bool EstColonneNumeroVisible(int32_t ANumero) const { return FGrille->EstColonneVisible(ANumero); }
  bool EstColonneVisible(const std::string& ANom) const { return FGrille->EstColonneVisibleParNom(ANom); }
  void SetColonneVisible(const std::string& ANom, bool AVisible) { FGrille->SetColonneVisibleParNom(ANom, AVisible); }
  int32_t NombreColonnes() const { return FGrille->NombreColonnes(); }
  // The descriptor stays the grid's: callers neither delete it nor keep the pointer beyond the
  // life of the grid's columns.
  TAbstractInfoColonne* GetInfoColonne(int32_t ANumero) const { return FGrille->InfoColonne(ANumero); }
  // Searches among the ordered columns by name, where GetInfoColonne goes by creation number.
  TAbstractInfoColonne* GetInfoColonneParNom(const std::string& ANom) const { return FGrille->ColonneOrdonneeParNom(ANom); }
  // The shown-column table applied to the grid again.
  void ReconstruireColonnes() { FGrille->AppliquerColonnes(); }
  TRect CellRect(int32_t ACol, int32_t ARow) { return FGrille->CellRect(ACol, ARow); }
  void CalcDrawInfo(TListKltDrawInfo& AInfo) { FGrille->CalculerAxes(AInfo); }
  TListCoord MouseCoord(int32_t X, int32_t Y) { return FGrille->MouseCoord(X, Y); }
  // AInfo has to be filled by CalcDrawInfo first, and again once the layout has changed. Passing
  // it in lets several points be converted from one calculation, while MouseCoord needs only the
  // point.
  TListCoord CoordDepuisPoint(int32_t X, int32_t Y, const TListKltDrawInfo& AInfo) { return FGrille->CoordDepuisPoint(X, Y, AInfo); }
  void AppliquerConfigurationColonnes(const TListePairesColonnes& AConfig) { FGrille->AppliquerConfigurationColonnes(AConfig); }
  void SauverColonnes(IPersistanceColonnes& APersistance, uint8_t AFlags) { FGrille->SauverColonnes(APersistance, AFlags); }
  // This is the grid's canvas itself, not a copy: a font, pen or brush changed through it stays
  // changed for whoever draws on it next.
  TCanvas& GetCanvas() { return FGrille->GetCanvas(); }
  bool GetPremiereColonneCoche() const { return FGrille->GetPremiereColonneCoche(); }
  int32_t LargeurColonneCoche() { return FGrille->LargeurColonneCoche(); }
  TColor CouleurSelection() const { return FGrille->GetCouleurSelectionCourante(); }
  TColor CouleurEtatCellule(TListKltDrawState AEtat) const { return FGrille->CouleurEtat(AEtat); }

  // ---- Hints of the cells, as the grid gives them (points in the grid's client coordinates)
  // The hint of a title or data cell: ATexte the raw text, AHint the text for the hint window;
  // true when it is to be shown. Without a grid: nothing, false.
  bool HintCellule(const TListCoord& ACellule, const TPoint& APoint, std::string& ATexte, std::string& AHint)
  {
    // Tested here, unlike in the plain forwards, so that a hint can be asked for while no grid is
    // bound.
    if (FGrille)
      return FGrille->HintCellule(ACellule, APoint, ATexte, AHint);
    // Both outputs are emptied because the caller may reuse its strings; otherwise the text of an
    // earlier cell would remain in them.
    ATexte.clear();
    AHint.clear();
    return false;
  }
  // The hint of the cell under the request's cursor position into the request, empty when there
  // is none to show.
  void HintCelluleListe(THintInfo& AHintInfo)
  {
    // HintStr is cleared without a grid, since the request may arrive with a text already in it
    // and that text would then be shown for no cell.
    if (FGrille)
      FGrille->HintCelluleListe(AHintInfo);
    else
      AHintInfo.HintStr.clear();
  }

  // ---- Dimensions and options
  int32_t ColCount() const { return FGrille->ColCount(); }
  int32_t RowCount() const { return FGrille->RowCount(); }
  int32_t FixedCols() const { return FGrille->FixedCols(); }
  int32_t FixedRows() const { return FGrille->FixedRows(); }
  void SetRowCount(int32_t AValeur) { FGrille->SetRowCount(AValeur); }
  int32_t DefaultRowHeight() const { return FGrille->DefaultRowHeight(); }
  TKltOptions GetKltOptions() const { return FGrille->GetKltOptions(); }
  // The set is handed over whole. To change one option, start from GetKltOptions, alter that value
  // and pass the result back, or the other options are replaced as well. SetOptions works on a
  // separate set in the same way.
  void SetKltOptions(TKltOptions A) { FGrille->SetKltOptions(A); }
  TListOptions GetOptions() const { return FGrille->GetOptions(); }
  void SetOptions(TListOptions A) { FGrille->SetOptions(A); }
  int32_t AjouterColonne(TAbstractInfoColonne* AColonne) { return FGrille->AjouterColonne(AColonne); }
  // Row selection, by data rows (from 1).
  uint32_t LigneSelectionnee(int32_t ARang) const { return FGrille->LigneSelectionnee(ARang); }
  // Read this count again after a change of selection before walking the rows with
  // LigneSelectionnee, because the ranks depend on what is selected at that moment.
  int32_t NombreLignesSelectionnees() const { return FGrille->NombreLignesSelectionnees(); }
  bool EstLigneSelectionnee(uint32_t ALigne) const { return FGrille->EstLigneSelectionnee(ALigne); }
  bool SelectionnerLigne(uint32_t ALigne) { return FGrille->SelectionnerLigne(ALigne); }
  bool DeselectionnerLigne(uint32_t ALigne) { return FGrille->DeselectionnerLigne(ALigne); }
  void ReinitialiserSelection() { FGrille->ReinitialiserSelection(); }
  void SelectionnerTout() { FGrille->SelectionnerTout(); }
  // AValeurs is only a view of the caller's values, so the array behind it must stay alive and
  // unchanged during the call. The values are signed here, while the other row methods take
  // unsigned row numbers.
  void DefinirLignesSelectionnees(std::span<const int32_t> AValeurs, int32_t ADernier)
  {
    FGrille->DefinirLignesSelectionnees(AValeurs, ADernier);
  }
  void AfficherSelection() { FGrille->AfficherSelection(); }

  // ISelectionManagerListe: the grid's
  void AjouterSelectionLignes(const TTableauCardinaux& ALignes) override { FGrille->AjouterSelectionLignes(ALignes); }
  TTableauCardinaux SelectionLignesEnTableau() override { return FGrille->SelectionLignesEnTableau(); }
  // IDrawControlManager: the grid's cell controls, for the screens
  TDrawButton* DeclarerBoutonImage(const std::string& ANom, const std::string& ANomImage, const std::string& AHint,
                                   const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre) override
  {
    // The control is declared on the grid, and ANom is the name by which ChercherBouton or
    // ChercherDrawControl can look for it later. Drop a kept pointer once the control has been
    // withdrawn by one of the Retirer methods.
    return FGrille->DeclarerBoutonImage(ANom, ANomImage, AHint, AOnClick, AGenre);
  }
  TDrawGroupButtons* DeclarerBoutonsGroupes(const std::string& ANom, const TEvenementClicBouton& AOnClicBouton,
                                            TypeDrawCtrlKind AGenre) override
  {
    // One event is given for the whole group, rather than one for each button added to it.
    return FGrille->DeclarerBoutonsGroupes(ANom, AOnClicBouton, AGenre);
  }
  TDrawZoneRects* DeclarerZones(const TEvenementClicZone& AOnZoneClick, TypeDrawCtrlKind AGenre) override
  {
    // This declaration takes no name, so there is none to give ChercherDrawControl later: keep the
    // returned pointer if the zones are needed again.
    return FGrille->DeclarerZones(AOnZoneClick, AGenre);
  }
  TDrawCombobox* DeclarerComboBox(const std::string& ANom, const std::string& AHint, const TEvenementChoixElement& AOnChoix,
                                  TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerComboBox(ANom, AHint, AOnChoix, AGenre);
  }
  TDrawButton* DeclarerBouton3Points(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                     TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerBouton3Points(ANom, AHint, AOnClick, AGenre);
  }
  // The height comes before the width, and as both are int a swap compiles unnoticed: 16, 24 means
  // 16 high and 24 wide. The other button declarations with a size use the same order.
  TDrawButton* DeclarerBoutonCode(const std::string& ANom, TypeCodeChar ACode, const std::string& AHint, const TNotifyEvent& AOnClick,
                                  int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerBoutonCode(ANom, ACode, AHint, AOnClick, AHauteur, ALargeur, AGenre);
  }
  // The two codes share a type, so their order matters: the normal one first, then the one for the
  // pressed state.
  TDrawButton* DeclarerBoutonCodes(const std::string& ANom, TypeCodeChar ACode, TypeCodeChar ACodeEnfonce, const std::string& AHint,
                                   const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerBoutonCodes(ANom, ACode, ACodeEnfonce, AHint, AOnClick, AHauteur, ALargeur, AGenre);
  }
  // Same order as for DeclarerBoutonCodes, normal then pressed, but each glyph is described by a
  // TypeInfoChar instead of a bare code.
  TDrawButton* DeclarerBoutonGlyphes(const std::string& ANom, const TypeInfoChar& AGlyphe, const TypeInfoChar& AGlypheEnfonce,
                                     const std::string& AHint, const TNotifyEvent& AOnClick, int AHauteur, int ALargeur,
                                     TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerBoutonGlyphes(ANom, AGlyphe, AGlypheEnfonce, AHint, AOnClick, AHauteur, ALargeur, AGenre);
  }
  TDrawButton* DeclarerBoutonInfoChar(const std::string& ANom, const TypeInfoChar& AGlyphe, const std::string& AHint,
                                      const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerBoutonInfoChar(ANom, AGlyphe, AHint, AOnClick, AHauteur, ALargeur, AGenre);
  }
  // Three strings in a row: the name used for lookups, the caption, then the hint. Swapping them
  // compiles, but the control can then no longer be found under its name.
  TDrawCheckbox* DeclarerCaseACocher(const std::string& ANom, const std::string& ACaption, const std::string& AHint,
                                     const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerCaseACocher(ANom, ACaption, AHint, AOnClick, AGenre);
  }
  // AGroupe ties radio buttons together: give the same number to those that exclude one another.
  TDrawRadioButton* DeclarerBoutonRadio(const std::string& ANom, const std::string& ACaption, const std::string& AHint, int32_t AGroupe,
                                        const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerBoutonRadio(ANom, ACaption, AHint, AGroupe, AOnClick, AGenre);
  }
  TDrawToggleSwitch* DeclarerInterrupteur(const std::string& ANom, const std::string& ALibelleAvant, const std::string& ALibelleApres,
                                          const std::string& AHint, const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerInterrupteur(ANom, ALibelleAvant, ALibelleApres, AHint, AOnClick, AGenre);
  }
  TDrawImage* DeclarerImage(const std::string& ANom, const std::string& ANomImage, const std::string& AHint,
                            TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerImage(ANom, ANomImage, AHint, AGenre);
  }
  // Takes one size, ACote, in place of the separate height and width of the glyph buttons, and no
  // click event.
  TDrawImage* DeclarerImageGlyphe(const std::string& ANom, const TypeInfoChar& AGlyphe, const std::string& AHint, int ACote,
                                  TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerImageGlyphe(ANom, AGlyphe, AHint, ACote, AGenre);
  }
  TTransparentZoneClick* DeclarerZoneClick(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                           TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerZoneClick(ANom, AHint, AOnClick, AGenre);
  }
  TDrawEdit* DeclarerEdit(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre) override
  {
    return FGrille->DeclarerEdit(ANom, AHint, AOnClick, AGenre);
  }
  // Since the panel does not record what was declared through it, this cannot be limited to one
  // screen's controls; use RetirerDrawControl or RetirerDrawControlsDeClasse for a narrower
  // removal.
  void RetirerDrawControls() override { FGrille->RetirerDrawControls(); }
  int32_t RetirerDrawControl(TDrawControl* AControle) override { return FGrille->RetirerDrawControl(AControle); }
  void RetirerDrawControlsDeClasse(const TClasse* AClasse) override { FGrille->RetirerDrawControlsDeClasse(AClasse); }
  // The result has the base type whatever AClasse was asked for, so the caller converts it;
  // ChercherBouton returns a TDrawButton directly.
  TDrawControl* ChercherDrawControl(const TClasse* AClasse, const std::string& ANom) const
  {
    return FGrille->ChercherDrawControl(AClasse, ANom);
  }
  TDrawButton* ChercherBouton(const std::string& ANom) const { return FGrille->ChercherBouton(ANom); }
  bool ListeDeroulanteOuverte() const { return FGrille->ListeDeroulanteOuverte(); }

protected:
  // Bound once the grid stands, unbound before it goes.
  void LierGrille(TVarneListe* AGrille) { FGrille = AGrille; }

private:
  // Null until LierGrille is called. The panel must bind nullptr before it destroys the grid: the
  // hint methods then see that there is none, where a stale pointer would pass their test.
  TVarneListe* FGrille = nullptr;  // weak: the panel owns it
};
