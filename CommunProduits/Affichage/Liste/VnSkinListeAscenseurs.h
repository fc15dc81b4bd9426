#pragma once
// The two scroll-bar panels of the list panel. The list does not use its grid's own scroll bars:
// it lays a vertical panel on the right (the scroll bar under the built-in buttons, the grouping
// level buttons and the buttons screens add) and a horizontal one at the bottom (the two
// captions, the added buttons, the zoom buttons and the scroll bar). Both scroll the grid by
// whole items, rows or columns, never by pixels; a row of height 0 (filtered out by the row
// search) is no item.
//
//   TVnSkinListeBoutonImage* LCle = FAscenseurV->BoutonInterne(bCle);   // made hidden on first use
//   LCle->SetVisible(true);
//   FAscenseurV->MettreAJourVisibilite();
//   FAscenseurV->MettreAJourPlage(LAxes);   // after the grid's drawing axes changed
//
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TMenuItem;
class TVarneListe;
class TVnCustomSkinListe;
class TVnPopupMenu;

VN_RESOURCESTRING(VnSkinListe_RS_HintRechercher, "Rechercher dans les lignes affichées (Ctrl + F)");
VN_RESOURCESTRING(VnSkinListe_RS_HintBoutonClef, "Personnaliser les colonnes de la liste");
VN_RESOURCESTRING(VnSkinListe_RS_HintBoutonDeploiement, "Tout réduire / Tout déployer");
VN_RESOURCESTRING(VnSkinListe_RS_HintBoutonFamillesUp, "Ordonner par rubrique de famille");
VN_RESOURCESTRING(VnSkinListe_RS_HintBoutonFamillesDown, "Présenter en liste simple");
VN_RESOURCESTRING(VnSkinListe_RS_ExportCSV, "Copier dans le presse-papier (format CSV)");
VN_RESOURCESTRING(VnSkinListe_RS_ExportSelCSV, "Copier la sélection dans le presse-papier (format CSV)");
VN_RESOURCESTRING(VnSkinListe_RS_HintCollerListe, "Importer la liste (format CSV)");
VN_RESOURCESTRING(VnSkinListe_RS_HintFlecheHaut, "Intervertir cet élément avec le précédent");
VN_RESOURCESTRING(VnSkinListe_RS_HintFlecheBas, "Intervertir cet élément avec le suivant");
VN_RESOURCESTRING(VnSkinListe_RS_HintCumulNiveau0, "Réduire / Déployer le 1er niveau");
VN_RESOURCESTRING(VnSkinListe_RS_HintCumulNiveau1, "Réduire / Déployer le 2ème niveau");
VN_RESOURCESTRING(VnSkinListe_RS_HintCumulNiveau2, "Réduire / Déployer le 3ème niveau");
VN_RESOURCESTRING(VnSkinListe_RS_HintCumulNiveau3, "Réduire / Déployer le 4ème niveau");
VN_RESOURCESTRING(VnSkinListe_RS_HintCumulNiveau4, "Réduire / Déployer le 5ème niveau");
VN_RESOURCESTRING(VnSkinListe_RS_HintCumulNiveau5, "Réduire / Déployer le 6ème niveau");
VN_RESOURCESTRING(VnSkinListe_RS_HintCumulNiveau6, "Réduire / Déployer le 7ème niveau");
VN_RESOURCESTRING(VnSkinListe_RS_HintCumulNiveau7, "Réduire / Déployer le 8ème niveau");
VN_RESOURCESTRING(VnSkinListe_RS_HintCumulNiveau8, "Réduire / Déployer le 9ème niveau");
VN_RESOURCESTRING(VnSkinListe_RS_HintCumulNiveau9, "Réduire / Déployer le 10ème niveau");
VN_RESOURCESTRING(VnSkinListe_RS_HintZoom,
                  "Zoom : maintenir la touche Ctrl enfoncée puis<ul><li>Molette souris</li><li>ou Touches du clavier "
                  "+/-</li><li>0 pour revenir à 100%</li></ul>");

// The built-in buttons of the vertical bar; the ordinal is the number of their AvecBouton
// property (bFlecheBas is shown with bFlecheHaut's, 11).
VN_ENUMERATION(TypeBoutonInterne, bRecherche, bCle, bCrayon, bPlus, bPoubelle, bDeploiement, bVisuTableAff, bStat, bCumulEnListe, bExport,
               bImport, bFlecheHaut, bFlecheBas);
inline constexpr int32_t NombreBoutonsInternes = 13;

// The level buttons take slots 0 to NombreNiveaux - 1 of the vertical bar, the no-grouping
// button the last one.
inline constexpr int32_t NombreEmplacementsNiveaux = 10;
inline constexpr int32_t EmplacementSansCumul = 9;

// One scroll step over an axis of items: the code, the first scrollable item, the first shown,
// the count, where the grid's scrollable area ends (pixels), the line between items, and the
// scroll bar's maximum and page.
struct TPasDefilement
{
  TScrollCode Code = scEndScroll;
  int32_t Premier = 0;
  int32_t Courant = 0;
  int32_t Nombre = 0;
  int32_t Limite = 0;
  int32_t Ligne = 0;
  int32_t Maximum = 0;
  int32_t PageBarre = 0;
};
// The step: ATaille gives the size of item i (0: not shown), ATailleTotale the extent of the
// scrollable items, AMontrer makes item i the first shown. APosition comes with the position the
// scroll bar proposes and leaves with the one it keeps.
void DefilerParElements(const TPasDefilement& APas, int& APosition, const std::function<int32_t(int32_t)>& ATaille,
                        const std::function<int32_t()>& ATailleTotale, const std::function<void(int32_t)>& AMontrer);

// The button class of both bars: owned by the list panel, drawn without a face, and, unless it
// leaves the focus where its action put it, gives the focus back to the grid after its click.
class TVnSkinListeBoutonImage : public TVnFlatBoutonImage
{
  VN_CLASSE(TVnSkinListeBoutonImage, TVnFlatBoutonImage)
public:
  TVnSkinListeBoutonImage(TVnCustomSkinListe* AListe, bool ARendreFocus);

  TVnCustomSkinListe* SkinListe() const { return FSkinListe; }
  bool RendreFocus() const { return FRendreFocus; }
  void Click() override;

private:
  TVnCustomSkinListe* FSkinListe;  // weak: the owner
  bool FRendreFocus;
};

// The caption labels of the horizontal bar: the list gives them their colours and their font
// colour, which the toolkit label's style would otherwise take back on every font change.
class TVnLabelLibelleListe : public TVnLabel
{
  VN_CLASSE(TVnLabelLibelleListe, TVnLabel)
public:
  using TVnLabel::TVnLabel;

protected:
  void CMFontChanged(TMessage& AMessage) override;
  void CMEnabledChanged(TMessage& AMessage) override;
};

// What both bars share: the scroll bar, the buttons screens add, the scroll arithmetic.
class TVnAscenseurListe : public TVnCustomSkinPanel
{
  VN_CLASSE(TVnAscenseurListe, TVnCustomSkinPanel)
public:
  TVnAscenseurListe(TComponent* AOwner, TVnCustomSkinListe* AListe, TScrollBarKind AGenre);
  ~TVnAscenseurListe() override;
  void BeforeDestruction() override;
  // Parented, the bar lays its children out (the platform's window stands with its form).
  void SetParent(TWinControl* AParent) override;

  TVnCustomSkinListe* SkinListe() const { return FSkinListe; }
  TVarneListe* Grille() const { return FGrille; }
  TVnScrollBar* ScrollBar() const { return FScrollBar; }
  const std::vector<TVnFlatBoutonImage*>& Boutons() const { return FBoutons; }
  // The bar takes the button (it frees it with itself) at APosition of its list, appended when
  // APosition is negative or beyond the count, and lays itself out again.
  void InsererBouton(TVnFlatBoutonImage* ABouton, int32_t APosition);

  // The scroll step of one axis. first: the first scrollable item; current: the first shown;
  // count: the items; limit: where the grid's scrollable area ends (pixels); line: the width of
  // the line between items. APosition comes with the position the scroll bar proposes and
  // leaves with the one it keeps.
  void Defiler(TScrollCode ACode, int& APosition, int32_t APremier, int32_t ACourant, int32_t ANombre, int32_t ALimite, int32_t ALigne);
  // Enabled when APage < ATotal; then range 0 .. ATotal, the position kept, page APage.
  void DefinirPlage(int32_t ATotal, int32_t APage);

  // ---- The operations the bars add, in the order of their slots
  virtual void PositionnerControles() = 0;
  // The scroll bar's OnScroll: the step with the bar's axis.
  virtual void SurDefilement(TScrollCode ACode, int& APosition) = 0;
  // Pixel size of item AIndex of the axis; 0 outside 0 .. count - 1.
  virtual int32_t TailleElement(int32_t AIndex) = 0;
  virtual int32_t TailleTotale() = 0;
  // Makes item AIndex the first scrollable item shown, when FixedCount <= AIndex < count.
  virtual void DefinirPremierVisible(int32_t AIndex) = 0;
  // After the grid's drawing axes changed: the top-left pulled back so that the last page is
  // full, then the range of the bar.
  virtual void MettreAJourPlage(const TListKltDrawInfo& AAxes);
  // The scroll bar's position from the grid's first shown item; the base does nothing.
  virtual void SynchroniserPosition();

protected:
  void Paint() override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void SurScroll(TObject* ASender, TScrollCode ACode, int& APosition);
  void SurAvantChangement(TObject* ASender, bool& AAccepter);
  void SurDebutScroll(TObject* ASender);
  void SurFinScroll(TObject* ASender);
  void SurApresRedimensionnement(TObject* ASender);

  TVnCustomSkinListe* FSkinListe;  // weak: the owner
  TVarneListe* FGrille;  // weak: the list's grid
  TVnScrollBar* FScrollBar = nullptr;  // owned, a child of the bar
  std::vector<TVnFlatBoutonImage*> FBoutons;  // owned: freed with the bar, dropped when freed first
};

// The horizontal bar: captions, added buttons, zoom buttons, scroll bar, left to right.
class TVnAscenseurHListe : public TVnAscenseurListe
{
  VN_CLASSE(TVnAscenseurHListe, TVnAscenseurListe)
public:
  TVnAscenseurHListe(TComponent* AOwner, TVnCustomSkinListe* AListe);
  ~TVnAscenseurHListe() override;

  TVnLabel* LabelExtraction() const { return FLabelExtraction; }
  TVnLabel* LabelSelection() const { return FLabelSelection; }
  TVnFlatBoutonImage* BoutonZoomPlus() const { return FBoutonZoomPlus; }
  TVnFlatBoutonImage* BoutonZoomMoins() const { return FBoutonZoomMoins; }
  int32_t GetDebutMinimumScrollBar() const { return FDebutMinimumScrollBar; }
  // The smallest left edge of the scroll bar (the right edge of the grid's fixed columns).
  void SetDebutMinimumScrollBar(int32_t A) { FDebutMinimumScrollBar = A; }
  bool GetMargeDroite() const { return FMargeDroite; }
  // The scroll bar stops one pixel short of the right edge.
  void SetMargeDroite(bool A) { FMargeDroite = A; }
  // The page of the axis: the panel's width less the vertical bar, the spreadsheet row
  // headers and the fixed columns; never below 0.
  int32_t LargeurPage(const TListKltDrawInfo& AAxes);
  // Shown when the scroll bar or a caption is; deferred inside the list's update bracket.
  void MettreAJourVisibilite();

  void PositionnerControles() override;
  void SurDefilement(TScrollCode ACode, int& APosition) override;
  int32_t TailleElement(int32_t AIndex) override;
  int32_t TailleTotale() override;
  void DefinirPremierVisible(int32_t AIndex) override;
  void MettreAJourPlage(const TListKltDrawInfo& AAxes) override;
  void SynchroniserPosition() override;

protected:
  void Paint() override;

private:
  int32_t TailleTotaleAvecLigne(const TListKltDrawInfo& AAxes);
  void SurZoomPlus(TObject* ASender);
  void SurZoomMoins(TObject* ASender);

  TVnLabel* FLabelExtraction = nullptr;  // owned by the bar
  TVnLabel* FLabelSelection = nullptr;  // owned by the bar
  TVnFlatBoutonImage* FBoutonZoomPlus = nullptr;  // owned by the bar
  TVnFlatBoutonImage* FBoutonZoomMoins = nullptr;  // owned by the bar
  int32_t FDebutMinimumScrollBar = 0;
  bool FMargeDroite = false;
};

// The vertical bar: built-in buttons, level buttons, added buttons, then the scroll bar.
class TVnAscenseurVListe : public TVnAscenseurListe
{
  VN_CLASSE(TVnAscenseurVListe, TVnAscenseurListe)
public:
  // A button frozen while the row search is open, with the state it gets back.
  struct TBackupBouton
  {
    TVnFlatBoutonImage* Flat = nullptr;  // weak
    bool Enabled = false;
    bool Down = false;
  };

  TVnAscenseurVListe(TComponent* AOwner, TVnCustomSkinListe* AListe);
  ~TVnAscenseurVListe() override;

  // The built-in button, made hidden on the first call.
  TVnSkinListeBoutonImage* BoutonInterne(TypeBoutonInterne AQuel);
  bool ExisteBoutonInterne(TypeBoutonInterne AQuel) const { return FBoutonsInternes[static_cast<size_t>(AQuel)] != nullptr; }
  // The level button or the no-grouping button of a slot (0 .. 9), nil when empty.
  TVnSkinListeBoutonImage* BoutonNiveau(int32_t AEmplacement) const;
  // The level buttons again for the list's NombreNiveaux; the no-grouping button goes.
  void CreerBoutonsNiveaux();
  // "Réduire / Déployer le Nème niveau" for level AIndex + 1 (0 .. 9), else empty.
  static std::string HintNiveau(int32_t AIndex);
  // Shows or hides the no-grouping button; without levels it is never shown.
  void AfficherBoutonSansCumul(bool AAfficher);
  // The no-grouping button exists and is shown.
  bool AvecBoutonSansCumul() const;
  // While the row search is open: every button that would act on the rows is disabled, and
  // given back its state when the search closes.
  void SauverEtDesactiverBoutons();
  void RestaurerBoutons();
  bool BoutonsFiges() const { return FSauvegardeBoutons != nullptr; }
  // The export button's menu: the copy of every row, of the selection, and the developer's
  // spreadsheet mode.
  void PreparerMenuExport();
  TMenuItem* ItemCopierCSV() const { return FItemCopierCSV; }
  TMenuItem* ItemCopierSelectionCSV() const { return FItemCopierSelectionCSV; }
  TMenuItem* ItemModeTableur() const { return FItemModeTableur; }
  // The height the shown buttons take (the scroll bar not included).
  int32_t HauteurBoutons() const;
  // The page of the axis: the grid's height less its fixed rows at the top and the bottom.
  static int32_t HauteurPage(const TListKltDrawInfo& AAxes);
  // Shown when a child is; deferred inside the list's update bracket.
  void MettreAJourVisibilite();

  void PositionnerControles() override;
  void SurDefilement(TScrollCode ACode, int& APosition) override;
  int32_t TailleElement(int32_t AIndex) override;
  int32_t TailleTotale() override;
  void DefinirPremierVisible(int32_t AIndex) override;
  void MettreAJourPlage(const TListKltDrawInfo& AAxes) override;
  void SynchroniserPosition() override;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  int32_t TailleTotaleAvecLigne(int32_t ALigne);
  // The visible controls in their top-to-bottom order (the scroll bar not included).
  std::vector<TControl*> ControlesOrdonnes() const;
  TVnSkinListeBoutonImage* CreerBoutonNiveau(int32_t AEmplacement, int32_t ANiveau);
  void LibererBoutonNiveau(int32_t AEmplacement);
  void ClicBoutonInterne(TObject* ASender);
  void ClicNiveau(TObject* ASender);
  // Before the menu drops down: the copy items follow the selection and the grouping levels.
  void ClicExport(TObject* ASender);
  // The copies of the export menu, handed to the list: every row, the selection, one level.
  void ClicCopierCSV(TObject* ASender);
  void ClicCopierSelectionCSV(TObject* ASender);
  void ClicCopierNiveau(TObject* ASender);
  // The spreadsheet item: opens the statistics window, or closes it while the sheet is on.
  void ClicModeTableur(TObject* ASender);

  std::array<TVnSkinListeBoutonImage*, NombreBoutonsInternes> FBoutonsInternes{};  // owned by the list panel
  int32_t FPositionCourante = 0;
  TMenuItem* FItemCopierCSV = nullptr;  // weak: the menu owns its items
  TMenuItem* FItemCopierSelectionCSV = nullptr;
  TMenuItem* FItemModeTableur = nullptr;
  std::array<TVnSkinListeBoutonImage*, NombreEmplacementsNiveaux> FBoutonsNiveaux{};  // owned by the list panel
  std::unique_ptr<std::vector<TBackupBouton>> FSauvegardeBoutons;  // only while frozen
};
