#pragma once
// The hover of the list grid: what the pointer is over when no button is held (a cell control,
// an input field of a cell's document, a grouping button, a title, a data cell) and the marks
// drawn over the shown image for it. The grid tells each move; the hover keeps what it last
// showed and asks the grid, through three narrow faces, what lies under the pointer and how to
// draw over the window.
//
// A move is one event; the state is the target the pointer is over. Each target has its own
// step, tried in order of precedence; the first that takes the move ends it:
//
//   outside the client area, a held button, a sizing border left -> the marks go
//   cell control -> input field -> grouping button -> same cell -> Ctrl frame -> gesture
//   -> outside the cells -> title -> data cell

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "Plateforme/Vcl/Controls.h"

class TAbstractInfoColonne;
class TCanvas;
class TDrawControl;
class THtmlInLine;

// The drawings over the shown image: recorded, shown by a copy of the image, erased by
// presenting the image again.
class IOverlaySurvol
{
public:
  virtual ~IOverlaySurvol() = default;
  virtual void Dessiner(std::function<void(TCanvas&)> ADessin) = 0;
  // The selection's veil over a rectangle.
  virtual void Voiler(const TRect& ARect) = 0;
  // Presents the image again when something is drawn over it.
  virtual void Effacer() = 0;
  virtual void Presenter() = 0;
  virtual void Recopier() = 0;
  // Something is drawn: the pointer leaving the grid erases it.
  virtual void SurveillerSortie() = 0;
  virtual bool Surimpression() const = 0;
  // The last drawing is dropped and the overlay flag given back.
  virtual void AnnulerDernierDessin(bool ASurimpression) = 0;
  // The drawings of one step shown by a single copy at its end.
  virtual void DiffererCopies() = 0;
  virtual void TerminerCopiesDifferees() = 0;
};

// The cell controls and the pointer's cursor.
class IControlesSurvol
{
public:
  virtual ~IControlesSurvol() = default;
  // The enabled and visible control under the point (mode 0 cell kinds, 2 overlay kinds only).
  virtual TDrawControl* ControleAuPoint(int32_t AX, int32_t AY, TypeCadran ACadran, int32_t AMode) = 0;
  // The control is still one of the grid's (not freed since).
  virtual bool EstControleDeGrille(const TDrawControl* AControle) const = 0;
  // Every overlay control of the grid's lists, in list order.
  virtual std::vector<TDrawControl*> ControlesOverlay() const = 0;
  virtual void SurvolerControlesOverlay(const TPoint& APoint) = 0;
  virtual TSize TailleCaractere() const = 0;
  virtual void DefinirCurseur(TCursor ACurseur) = 0;
  virtual TCursor CurseurNormal() const = 0;
};

// What the title under the pointer allows.
struct TTitreSurvol
{
  bool Triable = false;  // a sort cursor exists and the column is not the check column
  bool Deplacable = false;
  // A click would sort again: false when the only cursor is on this column without data.
  bool TriUtile = false;
  int32_t Direction = 2;  // of the arrow: 2 up (ascending or no cursor on the column), 3 down
};

// The grid's cells, rows and rules as the hover reads them.
class ICellulesSurvol
{
public:
  virtual ~ICellulesSurvol() = default;
  virtual TListCoord CelluleAuPoint(int32_t AX, int32_t AY) = 0;
  virtual void Axes(TListKltDrawInfo& AAxes) = 0;
  virtual TRect RectCellule(int32_t ACol, int32_t ARow, const TListKltDrawInfo& AAxes) = 0;
  // The first cell of the merged span holding the cell, false when none.
  virtual bool DebutFusion(TListCoord& ACellule) = 0;
  virtual THtmlInLine* SaisieHtmlAuPoint(int32_t AX, int32_t AY) = 0;
  virtual int32_t FixedRows() const = 0;
  virtual int32_t LargeurTraits() const = 0;
  virtual TColor CouleurSelection() const = 0;
  virtual TColor CouleurFoncee() const = 0;
  virtual bool ModificationAutorisee() const = 0;
  // Grouping rows.
  virtual bool InfosCumulLigne(int32_t ARow, TypeInfoCumul& ACumul) = 0;
  virtual bool ArticleAvecFils(uint32_t AArticle) = 0;
  virtual bool EstSurFlecheCumul(const TypeInfoCumul& ACumul, int32_t AX) = 0;
  virtual int32_t IndentationCumul(const TypeInfoCumul& ACumul, bool AAvecMarge) = 0;
  virtual int32_t DecalageTexteCumul(const TypeInfoCumul& ACumul) = 0;
  virtual int32_t BoutonCumulEn(const TypeInfoCumul& ACumul, int32_t AX, TypeBoutonCumul& AGenre) = 0;
  virtual int32_t TailleBoutonCumul() = 0;
  // The drawings are replayed over every copy of the image until it is presented again: they
  // hold on to the grid, never to this face.
  virtual std::function<void(TCanvas&)> DessinFlecheCumul(uint32_t AArticle, const TRect& ARangee, const TypeInfoCumul& ACumul) = 0;
  virtual std::function<void(TCanvas&)> DessinBoutonCumul(const TRect& ABouton, const TypeInfoCumul& ACumul, TypeBoutonCumul AGenre) = 0;
  // Titles.
  virtual TTitreSurvol InfosTitre(int32_t ACol) = 0;
  virtual int32_t TailleMarqueur(const TRect& ARect, int32_t& ATop) = 0;
  // Data rows and the creation row.
  virtual bool EstLigneCreation(const TListCoord& ACellule) const = 0;
  virtual bool EstSelectionnable(const TListCoord& ACellule) = 0;
  virtual TypeCellSelectKind GenreSelection(const TListCoord& ACellule) = 0;
  virtual void RectPersonnalise(const TListCoord& ACellule, TypeCellSelectKind AGenre, TypeSelectRectDrawing AEtape, TRect& ARect) = 0;
  virtual TRect RectMarqueLigne(int32_t ARow) = 0;
  virtual TRect RectClicCreation() const = 0;
  virtual TAbstractInfoColonne* ColonneAffichee(int32_t ACol) const = 0;
  // The column's own hover drawing over the cell (nothing once the column is no longer shown);
  // ARafraichir tells whether it asks to be drawn again over each fresh image.
  virtual std::function<void(TCanvas&)> DessinOverlayColonne(TAbstractInfoColonne* AColonne, const TListCoord& ACellule, const TRect& ARect,
                                                             bool ACreation, std::shared_ptr<bool> ARafraichir) = 0;
  // The Ctrl frame around the hovered cell, and its end.
  virtual void AfficherCadre() = 0;
  virtual void ReinitialiserCadre() = 0;
};

// One move of the pointer as the grid saw it.
struct TMouvementSurvol
{
  TShiftState Shift;
  int32_t X = 0, Y = 0;
  TypeCadran Cadran = cCentral;
  TRect Client;
  bool Actif = true;  // the grid is enabled
  // Sizing or moving rows or columns (the grid's gesture states 1 to 4).
  bool Geste = false;
  // The gesture is a sizing (states 1 and 2), or a move whose mark shows.
  bool GesteAvecMarque = false;
  // The last cursor query found a sizing border under the pointer, and no sizing runs.
  bool BordureQuittee = false;
};

class TSurvolGrille
{
public:
  // Hover flags (the grid's Ctrl frame is 8).
  static constexpr uint8_t ControleOverlay = 1, OverlayColonne = 2, Voile = 4, TitreTri = 0x10, BoutonCumul = 0x20;
  static constexpr TCursor CurseurMain = 25;

  struct TFaces
  {
    IOverlaySurvol& Overlay;
    IControlesSurvol& Controles;
    ICellulesSurvol& Cellules;
  };

  void Suivre(const TMouvementSurvol& AMouvement, const TFaces& AFaces);

  uint8_t Drapeaux() const { return FDrapeaux; }
  TDrawControl* ControleSurvole() const { return FControleSurvole; }
  const THtmlInLine* SaisieHtmlSurvolee() const { return FSaisieHtmlSurvolee; }
  const TRect& RectBoutonSurvole() const { return FRectBoutonSurvole; }
  TListCoord CelluleSurvolee() const { return FCelluleSurvolee; }
  // The references as the grid's derived classes set them.
  TDrawControl*& ControleSurvoleModifiable() { return FControleSurvole; }
  TListCoord& CelluleSurvoleeModifiable() { return FCelluleSurvolee; }
  void DefinirCelluleSurvolee(const TListCoord& ACellule) { FCelluleSurvolee = ACellule; }
  void OublierCellule() { FCelluleSurvolee = TListCoord{-1, -1}; }
  // The pointer left the grid: nothing is hovered any more.
  void Oublier()
  {
    FDrapeaux = 0;
    FRectBoutonSurvole = TRect{};
  }
  // A freed control is never told anything.
  void OublierControle(const TDrawControl* AControle)
  {
    if (FControleSurvole == AControle)
      FControleSurvole = nullptr;
  }
  // The image was presented again: the hovered control and field are forgotten; true when the
  // cursor is one the hover set (the grid gives the normal one back).
  bool ImagePresentee();

private:
  // What the steps past the controls and fields share: the cell under the pointer, the axes of
  // the grid, the grouping information of its row.
  struct TContexte
  {
    TListCoord Cellule;
    TListKltDrawInfo Axes;
    bool AvecCumul = false;
    TypeInfoCumul Cumul;
  };
  // The data cell hovered.
  struct TCibleDonnees
  {
    TRect Rect;
    bool Creation = false;
    TypeCellSelectKind Genre = ctkRow;
  };

  // One step per target: true when the move ends there.
  bool HorsZone(const TMouvementSurvol& AMouvement, const TFaces& AFaces);
  bool SurControle(const TMouvementSurvol& AMouvement, const TFaces& AFaces);
  void QuitterControle(const TFaces& AFaces);
  bool SurSaisieHtml(const TMouvementSurvol& AMouvement, const TFaces& AFaces);
  bool SurBoutonCumul(const TMouvementSurvol& AMouvement, const TFaces& AFaces, const TContexte& AContexte);
  bool SurFlecheCumul(const TFaces& AFaces, const TContexte& AContexte, const TRect& ARect);
  void SurBoutonDeCumul(const TMouvementSurvol& AMouvement, const TFaces& AFaces, const TContexte& AContexte, const TRect& ARect,
                        int32_t AIndex, TypeBoutonCumul AGenre);
  bool QuitterBoutonCumul(const TFaces& AFaces);
  bool SurMemeCellule(const TMouvementSurvol& AMouvement, const TFaces& AFaces, const TListCoord& ACellule);
  bool HorsCellules(const TMouvementSurvol& AMouvement, const TFaces& AFaces, const TListCoord& ACellule);
  void SurTitre(const TFaces& AFaces, const TContexte& AContexte);
  void SurDonnees(const TMouvementSurvol& AMouvement, const TFaces& AFaces, const TContexte& AContexte);
  // The column's own overlay drawn on the window: kept only when the column asks to be drawn
  // again over the fresh image.
  bool DessinerOverlayColonne(const TFaces& AFaces, TAbstractInfoColonne* AColonne, const TListCoord& ACellule,
                              const TCibleDonnees& ACible);
  // The veil of what a click would select, the row's mark and the creation row's band.
  uint8_t VoileDonnees(const TFaces& AFaces, const TContexte& AContexte, const TCibleDonnees& ACible, uint8_t ADrapeaux);

  TDrawControl* FControleSurvole = nullptr;  // weak: a control of the grid's lists
  const THtmlInLine* FSaisieHtmlSurvolee = nullptr;  // compared only: the documents may be freed
  TRect FRectBoutonSurvole;
  uint8_t FDrapeaux = 0;
  TListCoord FCelluleSurvolee{-1, -1};
  bool FCurseurSurvol = false;  // the grid's cursor is one the hover set
};
