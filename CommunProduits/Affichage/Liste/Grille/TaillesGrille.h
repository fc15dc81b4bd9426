#pragma once
// The list grid's columns and rows as plain state: the counts, the fixed leading ones, widths and
// heights with their defaults, the top-left scroll position and the current cell, the options,
// the zoom ratios and text metrics, the column descriptors in their three orders and the column
// groups, and the panel the grid reports to. The grid derives from it (through the bases above
// it) and keeps whatever needs its window or its painting; what is here reads only this state.
//
//   LGrille->GetColWidths(2);         // the array's width, else the default
//   LGrille->NumeroColonneAffichee(1); // creation number of the first shown column, -1 when none
//
// Main thread only.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"

class TAbstractInfoColonne;
class TDrawButton;
class TObject;
class TVnCustomSkinListe;

// ---- Column descriptor tables ------------------------------------------------------------------

// A list of descriptors that owns them or only references them.
class TTableInfoColonne
{
public:
  explicit TTableInfoColonne(bool APossede) : FPossede(APossede) {}
  TTableInfoColonne(const TTableInfoColonne&) = delete;
  TTableInfoColonne& operator=(const TTableInfoColonne&) = delete;
  ~TTableInfoColonne() { Vider(); }

  bool Possede() const { return FPossede; }
  int32_t Count() const { return static_cast<int32_t>(FColonnes.size()); }
  TAbstractInfoColonne* operator[](int32_t AIndex) const { return FColonnes.at(static_cast<size_t>(AIndex)); }
  auto begin() const { return FColonnes.begin(); }
  auto end() const { return FColonnes.end(); }
  void Ajouter(TAbstractInfoColonne* AColonne) { FColonnes.push_back(AColonne); }
  void Inserer(int32_t AIndex, TAbstractInfoColonne* AColonne);
  // Takes the descriptor out without freeing it; its former index, -1 when absent.
  int32_t Extraire(TAbstractInfoColonne* AColonne);
  int32_t IndexOf(const TAbstractInfoColonne* AColonne) const;
  // Frees the descriptors when the table owns them.
  void Vider();

  // The first descriptor of that exact name (case counts), nil when none.
  TAbstractInfoColonne* ColonneParNom(const std::string& ANom) const;
  // The descriptor at 1-based position APosition, nil outside 1..Count.
  TAbstractInfoColonne* ColonneParPosition(int32_t APosition) const;
  // The first descriptor of that creation number, nil when none.
  TAbstractInfoColonne* ColonneParNumero(int32_t ANumero) const;

private:
  std::vector<TAbstractInfoColonne*> FColonnes;
  bool FPossede;
};

// Every descriptor in the order of creation: owns them.
class TTableInfoColonneOrdreCreation : public TTableInfoColonne
{
public:
  TTableInfoColonneOrdreCreation() : TTableInfoColonne(true) {}
};

// Descriptors in display order: only references them.
class TTableInfoColonneOrdonnee : public TTableInfoColonne
{
public:
  TTableInfoColonneOrdonnee() : TTableInfoColonne(false) {}
};

// ---- Dimension arrays -------------------------------------------------------------------------------

// Element 0 is the number n of items, elements 1 to n their sizes in pixels; empty: no item.
using TTableauDimensions = std::vector<int32_t>;
inline constexpr int32_t NombreMaxDimensions = 134217725;

// Adds (ADelta > 0) or removes (ADelta < 0) items at the end; the elements from APosition + 1
// to the new count take ADefaut, so with APosition the current count only new items do.
// Raises EInvalidListOperation, the array untouched, when APosition is outside 0..n, when more
// items are removed than there are, or when the count would pass NombreMaxDimensions.
void ModifierDimensions(TTableauDimensions& AArray, int32_t APosition, int32_t ADelta, int32_t ADefaut);
// Exactly ANombre items; existing items keep their sizes, new ones take ADefaut.
void AjusterDimensions(TTableauDimensions& AArray, int32_t ANombre, int32_t ADefaut);
// Moves the element at array position ADe to AVers (an item's number plus one), the elements
// between shifting by one. Nothing without an array; a position outside 1..n raises.
void DeplacerDimension(TTableauDimensions& AArray, int32_t ADe, int32_t AVers);

// ---- Column groups --------------------------------------------------------------------------------

// A group title above adjacent columns. A value record: a caller changes a group by copying it,
// changing the copy and writing it back by its Index (TVarneListe::MettreAJourGroupe).
struct TGroupeColonne
{
  int32_t ID = 0;  // chosen by the screen, unique per group row
  int32_t Index = 0;  // position in the grid's group list
  std::string Titre;
  TRect Rect;  // the merged rectangle last computed for the title
  TDrawButton* BtnParametres = nullptr;  // weak: the grid's controls
  TDrawButton* BtnAction = nullptr;
  TDrawButton* BtnPopup = nullptr;
  TypeEnsemble<std::string> NomsColonnes;
  int32_t Row = 0;  // the fixed row of the title, 0 the first
  bool PeintureOk = false;  // a descriptor drew the title during the last paint
  TObject* Data = nullptr;  // weak: the screen's
  int32_t Tag = 0;
  uint32_t Numero = 0;
};

// ---- Counts, sizes and columns of a grid -------------------------------------------------------

class TTaillesGrille
{
public:
  // Actions held back while the update block is open.
  static constexpr uint8_t MajLargeursColonnes = 1, MajHauteursLignes = 2, MajColonnes = 4;
  static constexpr int32_t ZoomMaximal = 6;
  int32_t ColCount() const { return FColCount; }
  int32_t RowCount() const { return FRowCount; }
  int32_t FixedCols() const { return FFixedCols; }
  int32_t FixedRows() const { return FFixedRows; }
  int32_t DefaultColWidth() const { return FDefaultColWidth; }
  int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
  int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
  int32_t ListLineWidth() const { return FListLineWidth; }
  const TTableauDimensions& ColWidths() const { return FColWidths; }
  const TTableauDimensions& RowHeights() const { return FRowHeights; }
  TListCoord GetCurrent() const { return FCurrent; }
  TListCoord GetTopLeft() const { return FTopLeft; }
  int32_t LeftCol() const { return FTopLeft.X; }
  int32_t TopRow() const { return FTopLeft.Y; }
  TListOptions GetOptions() const { return FOptions; }
  TKltOptions GetKltOptions() const { return FKltOptions; }
  bool GetZoomAutorise() const { return FZoomAutorise; }
  int32_t GetZoom() const { return FZoom; }
  // The first column is a fixed column of check boxes, kept for the grouping buttons.
  bool GetPremiereColonneCoche() const { return FPremiereColonneCoche; }
  bool GetInvalidationBloquee() const { return FInvalidationBloquee; }
  TVnCustomSkinListe* GetPanneau() const { return FPanneau; }
  void SetZoomAutorise(bool A) { FZoomAutorise = A; }
  void SetPremiereColonneCoche(bool A) { FPremiereColonneCoche = A; }
  const TTableInfoColonneOrdreCreation& ColonnesOrdreCreation() const { return FColonnesOrdreCreation; }
  const TTableInfoColonneOrdonnee& ColonnesOrdonnees() const { return FColonnesOrdonnees; }
  const TTableInfoColonneOrdonnee& ColonnesVisibles() const { return FColonnesVisibles; }
  // Ignored outside the grid.
  void DefinirCourante(int32_t ACol, int32_t ARow);
  void DefinirPanneauGrille(IPanneauGrille* APanneau) { FPanneauGrille = APanneau; }
  IPanneauGrille* PanneauGrille() const { return FPanneauGrille; }
  // Where the creation row's text starts.
  int32_t ColonneTexteCreation();
  const std::vector<int32_t>& SequenceCreation() const { return FSequenceCreation; }
  // Spreadsheet letters of grid column AColonne (0-based, fixed columns included): A..Z, AA..
  static std::string LettresColonne(int32_t AColonne);
  int32_t GetColWidths(int32_t AIndex) const;
  // The raw height: the array's entry, else the default.
  int32_t HauteurBrute(int32_t AIndex) const;
  // The height the grid lays rows out with: title and group heights, rows hidden by the row
  // search, the vertical zoom.
  int32_t GetRowHeights(int32_t AIndex);
  // GetRowHeights of a data row (FixedRows <= AIndex < RowCount), inline for the row walks.
  int32_t HauteurLigneDonnees(int32_t AIndex)
  {
    if (FPanneauGrille && FPanneauGrille->LigneMasqueeParRecherche(AIndex - FFixedRows + 1))
      return 0;
    const size_t i = static_cast<size_t>(AIndex) + 1;
    const int32_t h = i < FRowHeights.size() ? FRowHeights[i] : FDefaultRowHeight;
    return FRatioZoomY == 1.0 ? h : static_cast<int32_t>(std::lround(h * FRatioZoomY));
  }
  bool ZoomAutorise();
  double GetRatioZoomX() const { return FRatioZoomX; }
  double GetRatioZoomY() const { return FRatioZoomY; }
  int32_t GetHauteurLigneZoom() const { return FHauteurLigneZoom; }
  const TSize& GetTailleCaractere() const { return FTailleCaractere; }
  int32_t NombreColonnes() const { return FColonnesOrdreCreation.Count(); }
  TAbstractInfoColonne* InfoColonne(int32_t ANumero) const { return FColonnesOrdreCreation.ColonneParNumero(ANumero); }
  TAbstractInfoColonne* ColonneAffichee(int32_t AIndex) const { return FColonnesVisibles.ColonneParPosition(AIndex + 1); }
  TAbstractInfoColonne* ColonneOrdonnee(int32_t AIndex) const { return FColonnesOrdonnees.ColonneParPosition(AIndex + 1); }
  TAbstractInfoColonne* InfoColonneAffichee(int32_t APosition) const { return FColonnesVisibles.ColonneParPosition(APosition); }
  TAbstractInfoColonne* ColonneAfficheeParNom(const std::string& ANom) const { return FColonnesVisibles.ColonneParNom(ANom); }
  TAbstractInfoColonne* ColonneOrdonneeParNom(const std::string& ANom) const { return FColonnesOrdonnees.ColonneParNom(ANom); }
  int32_t NumeroColonneAffichee(int32_t APosition) const;
  int32_t NumeroColonneOrdonnee(int32_t APosition) const;
  int32_t NumeroColonne(const std::string& ANom) const;
  int32_t RangColonne(const std::string& ANom) const;
  int32_t RangColonneAffichee(int32_t ANumero) const;
  int32_t RangColonneOrdonnee(int32_t ANumero) const;
  std::string NomColonne(int32_t ANumero) const;
  std::string NomColonneAffichee(int32_t APosition) const;
  bool EstColonneVisible(int32_t ANumero) const;
  bool EstColonneVisibleParNom(const std::string& ANom) const;
  int32_t LargeurColonne(int32_t ANumero) const;
  int32_t LargeurColonneParNom(const std::string& ANom) const;
  void DefinirRangCreation(int32_t ANumero, int32_t APosition);
  void SynchroniserLargeurs();
  void DebutMiseAJourGrille();
  bool MiseAJourGrilleOuverte() const { return FInvalidationBloquee; }
  int32_t LargeurColonneCoche();
  // The current names in display order with every stored name that is no longer current put
  // back after the name it followed in the store.
  static std::vector<std::string> FusionnerOrdreColonnes(const std::vector<std::string>& ACourants,
                                                         const std::vector<std::string>& AStockes);
  void SetHauteurTitre(int32_t AValeur) { FHauteurTitre = AValeur; }
  void SetHauteurGroupe(int32_t AValeur) { FHauteurGroupe = AValeur; }
  int32_t GetHauteurTitre() const { return FHauteurTitre; }
  int32_t GetHauteurGroupe() const { return FHauteurGroupe; }
  int32_t GetMargeSeparation() const { return FMargeSeparation; }
  // The row size (0, 1 or 2) the panel chose.
  uint8_t GetTailleLignes() const { return FTailleLignes; }
  void SetTailleLignes(uint8_t A) { FTailleLignes = A; }
  void DefinirTitreGroupe(int32_t AID, const std::string& ATitre, int32_t ARow);
  bool TrouverGroupe(int32_t AID, TGroupeColonne& AGroupe, int32_t ARow) const;
  bool TrouverGroupeDeColonne(const std::string& ANomColonne, TGroupeColonne& AGroupe, int32_t ARow) const;
  void MettreAJourGroupe(const TGroupeColonne& AGroupe);
  bool AvecGroupes() const { return !FGroupesColonnes.empty(); }
  void ViderGroupesColonnes(bool AConserver);
  const std::vector<TGroupeColonne>& GroupesColonnes() const { return FGroupesColonnes; }
  // False for a scrollable column outside the columns the axes show.
  bool EstColonneVisible(const TListKltDrawInfo& AAxes, int32_t ACol) const;
  // The names of the shown columns in display order.
  std::vector<std::string> NomsColonnes() const;

protected:
  TTaillesGrille() = default;
  ~TTaillesGrille() = default;

  // The row-height rules of the title rows apply.
  bool HauteursTitresAppliquees();
  // The column's width plus the line between columns.
  int32_t SommeColonnesFixesDroite(int32_t ALigne);
  // The panel's width of its right column AIndex, 0 for an empty slot.
  int32_t LargeurColonneDroite(int32_t AIndex) const;
  int32_t SommeLignesFixesBas(int32_t ALigne);
  void TrierColonnesVisibles();
  void LargeurBrute(int32_t AIndex, int32_t AValeur);
  TGroupeColonne* GroupeParId(int32_t AID, int32_t ARow);
  // A group of no column yet, at position AIndex of the list.
  static TGroupeColonne NouveauGroupe(int32_t AID, int32_t ARow, const std::string& ATitre, int32_t AIndex);
  // The row of the column titles: the last fixed row before the creation row.
  int32_t LigneTitres() const;
  int32_t FColCount = 5;
  TTableauDimensions FColWidths;  // empty: every column has the default width
  TListCoord FCurrent;
  int32_t FDefaultColWidth = 64;
  int32_t FDefaultRowHeight = 0;  // set by the panel from its row size
  uint8_t FTailleLignes = 0;  // row size 0, 1 or 2 chosen by the panel
  int32_t FFixedCols = 1;
  int32_t FFixedRows = 1;
  int32_t FListLineWidth = 1;
  TListOptions FOptions = OptionsListeParDefaut;
  int32_t FRowCount = 5;
  TTableauDimensions FRowHeights;  // a height of 0 hides a row
  TListCoord FTopLeft;
  bool FInvalidationBloquee = false;
  uint8_t FMisesAJourEnAttente = 0;  // MajLargeursColonnes, MajHauteursLignes, MajColonnes
  int32_t FDefaultMinColWidth = 5;
  TKltOptions FKltOptions = OptionsKltParDefaut;
  bool FPremiereColonneCoche = false;
  std::vector<int32_t> FSequenceCreation;
  TTableInfoColonneOrdreCreation FColonnesOrdreCreation;
  TTableInfoColonneOrdonnee FColonnesOrdonnees;
  TTableInfoColonneOrdonnee FColonnesVisibles;  // grid column i is entry i
  TSize FTailleCaractere;
  int32_t FHauteurTexte = 0;
  int32_t FZoom = 1;
  double FRatioZoomX = 1.0;
  double FRatioZoomY = 1.0;
  int32_t FHauteurLigneZoom = 0;
  bool FZoomAutorise = true;
  int32_t FHauteurTitre = 0;
  int32_t FHauteurGroupe = 0;
  int32_t FMargeSeparation = 5;
  TVnCustomSkinListe* FPanneau = nullptr;  // weak: the owning panel
  // The top row that keeps ARow in view: the row itself when it is outside the page.
  int32_t HautPourLigne(int32_t ARow, const TPoint& AVisibles) const
  {
    return ARow < TopRow() || ARow > TopRow() + AVisibles.Y - 1 ? ARow : TopRow();
  }
  std::vector<TGroupeColonne> FGroupesColonnes;
  IPanneauGrille* FPanneauGrille = nullptr;  // weak: the panel owns the grid
};
