#pragma once
// Where the list grid's pointer gestures and typing search stand: the press point, the sizing
// or move under way (the gesture, the column or row, from and to) and whether it changed
// anything, the link of an HTML cell under the pointer, the mark of an interaction shown over the
// image, the typed text with its search state and rows, and the keyboard's grouping flags. The
// grid above runs the gestures and the search; what is here reads and keeps their state.
//
//   if (LGrille->GetEtatSouris() == TVarneListe::RedimColonne) ...   // a column is being sized
//   LGrille->TexteRecherche();                                       // what was typed so far
//
// Main thread only.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/ControlesGrille.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleGlisser.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleRecherche.h"

class THtmlContent;
class THtmlDocument;
class TTimer;

class TGestesGrille : public TControlesGrille
{
public:
  // The mark of an interaction under way over the shown image: the drop mark of a drag over the
  // grid, the line or band of a sizing, the moved row or column. Held as plain values (never the
  // drag object, which the grid does not own) and drawn again at the end of every paint, a full
  // one too, until the drag leaves or ends or the gesture ends. A sizing or move mark shows only
  // while FEtatSouris is still its gesture.
  struct TMarqueInteraction
  {
    enum TGenre : uint8_t { miAucune, miDepot, miTaille, miDeplacement };
    TGenre Genre = miAucune;
    // The drop: the tinted destination, its line and the answer that chose the colour.
    TGrilleGlisser::TMarqueDepot Depot;
    // Sizing: the gesture, the column sized and the position; move: the gesture, from and to.
    uint8_t Etat = 0;
    int32_t De = 0, Vers = 0;
  };
  // The press point, (-1, -1) when none.
  void OublierPointAppui() { FPointMouseDown = TPoint{-1, -1}; }
  bool PointAppuiConnu() const { return FPointMouseDown.X != -1 || FPointMouseDown.Y != -1; }
  // The text of the grid's search field, as the text painting highlights it.
  const std::vector<std::string>& MotsRecherche() const { return FMotsRecherche; }
  void DefinirMotsRecherche(const std::string& ATexteRecherche);
  // Gesture states of FEtatSouris beside the sizing ones.
  static constexpr uint8_t SourisDeplacementLigne = 3, SourisDeplacementColonne = 4, SourisSelection = 5;
  // The pointer is still within the system's double-click box around the press point.
  bool DansZoneDoubleClic(int32_t AX, int32_t AY) const;
  uint8_t GetEtatSouris() const { return FEtatSouris; }
  int32_t GetCibleDimension() const { return FSizingCol; }
  int32_t GetPositionDimension() const { return FSizingPos; }
  int32_t GetSourceDeplacement() const { return FMoveFrom; }
  int32_t GetCibleDeplacement() const { return FMoveTo; }
  const TRect& RectDeplacement() const { return FRectDeplacement; }
  bool DimensionChangee() const { return FRedimensionne; }
  bool PositionChangee() const { return FDeplace; }
  bool DoubleClicBordure() const { return FDoubleClicBordure; }
  uint8_t EtatSurvolSouris() const { return FEtatSurvolSouris; }
  const std::string& AdresseLienSurvole() const { return FAdresseLienSurvole; }
  // The mouse state (SourisSelection while the sheet's headers are dragged).
  void DefinirEtatSouris(uint8_t AEtat) { FEtatSouris = AEtat; }
  // The shown column of the first sort cursor, nil without one.
  TAbstractInfoColonne* ColonneRecherche();
  bool TriDescendant();
  const std::string& TexteRecherche() const { return FTexteRecherche; }
  uint8_t EtatRecherche() const { return FEtatRecherche; }
  const TMatchParse& ResultatRecherche() const { return FResultatRecherche; }
  int32_t PremiereLigneRecherche() const { return FPremiereLigneRecherche; }
  int32_t DerniereLigneRecherche() const { return FDerniereLigneRecherche; }
  // 1000 ms plus 300 per typed character, up to five.
  static uint32_t DureeRecherche(size_t ALongueur) { return 1000 + 300 * static_cast<uint32_t>(std::min<size_t>(5, ALongueur)); }
  // Left or Right expanded, collapsed or walked the tree on the last key.
  bool FlecheCumulTraitee() const { return FFlecheCumulTraitee; }
  // The grouping button of the current row is drawn as keyboard-focused.
  bool GetMarqueBoutonClavier() const { return FMarqueBoutonClavier; }
  void SetMarqueBoutonClavier(bool A) { FMarqueBoutonClavier = A; }
  // Timer 4, which ends the typing search: a timer of the grid's own (the grid has no window
  // whose timers would reach it); nil until the first search.
  const TTimer* MinuterieRecherche() const { return FMinuterieRecherche; }
  bool GetSurimpression() const { return FSurimpression; }
  const TMarqueInteraction& MarqueInteraction() const { return FMarqueInteraction; }
protected:
  TGestesGrille() = default;
  ~TGestesGrille() = default;

  void ViderLienSurvole();
  bool FDeplace = false;
  bool FRedimensionne = false;
  bool FDoubleClicBordure = false;
  uint8_t FEtatSurvolSouris = 0;  // the gesture state found under the pointer by the last cursor query
  TListCoord FDerniereCelluleGlisse{-1, -1};
  TRect FRectDeplacement;
  // The link of an HTML cell under the pointer (weak: the node of a cached document), its address.
  THtmlContent* FLienSurvole = nullptr;
  THtmlDocument* FDocumentLienSurvole = nullptr;
  std::string FAdresseLienSurvole;
  int32_t FSizingCol = 0, FSizingPos = 0, FMoveFrom = 0, FMoveTo = 0;
  std::string FTexteRecherche;
  uint8_t FEtatRecherche = 0;
  int32_t FPremiereLigneRecherche = 0;
  int32_t FDerniereLigneRecherche = 0;
  TMatchParse FResultatRecherche;
  bool FSurimpression = false;
  TMarqueInteraction FMarqueInteraction;
  TPoint FPointMouseDown{-1, -1};
  std::vector<std::string> FMotsRecherche;
  uint8_t FEtatSouris = 0;
  bool FFlecheCumulTraitee = false;
  bool FMarqueBoutonClavier = false;
  TTimer* FMinuterieRecherche = nullptr;  // owned as a component
  TGrilleRecherche FRecherche;
};
