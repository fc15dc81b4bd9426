#pragma once
// Where the list grid's columns and rows lie on its window: the drawing axes (CalcDrawInfo) with
// the shown columns laid out, the rectangles of cells and ranges in client and screen
// coordinates, the cell, the part and the sizing zone under a point, the scrolling limits, and
// the lengths at the grid's DPI and zoom. It reads the counts and sizes below it and asks the
// window above it for its size, its client height, its screen position and its DPI.
//
//   TListKltDrawInfo LAxes;
//   LGrille->CalculerAxes(LAxes);                     // the axes of the whole window
//   const TListCoord c = LGrille->MouseCoord(x, y);   // (-1, -1) outside the cells
//
// Main thread only.

#include <cstdint>

#include "CommunProduits/Affichage/Liste/Grille/TaillesGrille.h"

class TPositionsGrille : public TTaillesGrille
{
public:
  // Sizing states of EtatRedimensionnement.
  static constexpr uint8_t RedimAucun = 0, RedimLigne = 1, RedimColonne = 2;
  void CalcFixedInfo(TListKltDrawInfo& AInfo, int32_t ALargeur, bool AAvecRectsColonnes);
  // Mode 0 measures; 1 and 2 also lay out the shown columns; 2 pins the fixed bottom rows to
  // the bottom edge.
  void CalcDrawInfo(TListKltDrawInfo& AInfo, int32_t ALargeur, int32_t AHauteur, int32_t AMode);
  void CalculerAxes(TListKltDrawInfo& AInfo) { CalcDrawInfo(AInfo, LargeurFenetreGrille(), HauteurFenetreGrille(), 2); }
  TRect CellRect(int32_t ACol, int32_t ARow, bool AVisibleSeulement = false);
  TRect BoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom, bool AVisibleSeulement = false);
  TRect CellRectAvecAxes(int32_t ACol, int32_t ARow, const TListKltDrawInfo& AInfo, bool AVisibleSeulement = false);
  TRect CellRectEcran(int32_t ACol, int32_t ARow, bool AVisibleSeulement = false);
  TListCoord MouseCoord(int32_t AX, int32_t AY);
  // The cell under a point for drawing axes already computed; (-1, -1) outside the cells.
  TListCoord CoordDepuisPoint(int32_t AX, int32_t AY, const TListKltDrawInfo& AInfo);
  TAbstractInfoColonne* ColonneSousX(int32_t AX) const;
  // 0 on the cells, 1 right of them, 2 below them, 3 both.
  int32_t ZonePoint(const TPoint& APoint);
  TListCoord CalcMaxTopLeft(const TListCoord& ACoord, const TListKltDrawInfo& AInfo);
  // Columns and rows that a page holds (X columns, Y rows).
  TPoint NombresVisibles(const TListKltDrawInfo& AInfo) const;
  void EtatRedimensionnement(int32_t AX, int32_t AY, uint8_t& AEtat, int32_t& ANumero, int32_t& APosition);
  // The row whose band holds AY, -1 when none.
  int32_t LigneEnY(int32_t AY, const TListKltDrawInfo& AInfo);
  // The side of the glyph square of size class 0 (the largest) to 3.
  int32_t TailleStandardDrawControl(int32_t AClasse) const;
  // A length at 96 DPI, at the grid's DPI and zoom.
  int32_t ValeurAuDPIZoomee(int32_t AValeur) const;
  int32_t MargeTexte() const { return ValeurAuDPIZoomee(4); }
  int32_t EspacementImage() const { return ValeurAuDPIZoomee(2); }
  int32_t EcartElements() const { return ValeurAuDPIZoomee(3); }
  TListCoord CoordAffichee(const TListCoord& ACellule);
  void MouseToCell(int32_t AX, int32_t AY, int32_t& ACol, int32_t& ARow);
  // The part of the grid a point lies in: the panel's bottom rows, its right columns, else the cells.
  TypeCadran CadranAuPoint(int32_t AX, int32_t AY);
protected:
  TPositionsGrille() = default;
  ~TPositionsGrille() = default;

  // What the grid's window gives: its size, the height of its client area, a client point on
  // the screen, and its DPI.
  virtual int32_t LargeurFenetreGrille() const = 0;
  virtual int32_t HauteurFenetreGrille() const = 0;
  virtual int32_t HauteurClientGrille() const = 0;
  virtual TPoint PointEcranGrille(const TPoint& APoint) const = 0;
  virtual int DPIGrille() const = 0;

  // The position of column or row AIndex on the axes (BoxRect's rule).
  int32_t PositionColonneAxes(int32_t ACol, const TListKltDrawInfo& AInfo, bool AVisibleSeulement);
  int32_t PositionLigneAxes(int32_t ARow, const TListKltDrawInfo& AInfo, bool AVisibleSeulement);
  TRect BoxRectAvecAxes(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom, const TListKltDrawInfo& AInfo,
                        bool AVisibleSeulement);
  // Lays the columns ADebut to AFin of a part out from AX up to ADisponible; the x reached.
  int32_t DisposerColonnes(TListKltDrawInfo& AInfo, TypePartieColonne APartie, int32_t ADebut, int32_t AFin, int32_t AX,
                           int32_t ADisponible, bool AAvecRects);
};
