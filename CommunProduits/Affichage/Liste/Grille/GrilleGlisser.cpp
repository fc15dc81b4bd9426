/*
 * Decides what a drag of rows may do, where it would land, how the landing place is marked and
 * what its end asks for. Demarrage gathers the permissions and grouping information that Titre
 * then needs; during the drag, DestinationAuPoint turns a point into a cell and
 * NouvelleDestination tells whether it matters. MarqueDepot computes the mark that DessinerDepot
 * paints, and Issue reads the final facts. Only the origin, the destination and the deferred-pass
 * flag are kept between calls.
 */
#include "CommunProduits/Affichage/Liste/Grille/GrilleGlisser.h"

#include <cmath>

#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "Plateforme/Dessin/Canvas.h"

namespace
{
// The colours of the destination: accepted green, refused red.
constexpr TColor CouleurDepotAccepte = 0x008000, CouleurDepotRefuse = 0x0000FF;
}  // namespace

bool TGrilleGlisser::NouvelleDestination(const TListCoord& ADestination, TDragState AEtat)
{
  // Only plain moves are filtered; entering, leaving or any other state is let through even over
  // the same cell.
  if (ADestination == FDestination && AEtat == dsDragMove && !FPassageDiffere)
    return false;
  FDestination = ADestination;
  return true;
}

TListCoord TGrilleGlisser::DestinationAuPoint(const TListCoord& ACellule, const TPoint& APoint, const TListKltDrawInfo& AAxes,
                                              const TListCoord& ADerniere, int32_t AFixedCols, int32_t AFixedRows)
{
  TListCoord r = ACellule;
  // Columns and rows are settled separately. With 1 fixed column and 6 as the last shown, a point
  // past the list gives 6 and one over the fixed column gives 1. The test on ADerniere keeps a
  // grid showing no scrollable column from answering a fixed one.
  if (APoint.X >= AAxes.ListBoundaryX && ADerniere.X >= AFixedCols)
    r.X = ADerniere.X;
  else if (APoint.X < AAxes.FixedBoundaryX || r.X < 0)
    r.X = AFixedCols;
  if (APoint.Y >= AAxes.ListBoundaryY && ADerniere.Y >= AFixedRows)
    r.Y = ADerniere.Y;
  else if (APoint.Y < AAxes.FixedBoundaryY || r.Y < 0)
    r.Y = AFixedRows;
  return r;
}

// ---- Start ----------------------------------------------------------------------------------------

TGrilleGlisser::TDemarrage TGrilleGlisser::Demarrage(ISourceGlisserGrille& ASource, const TListCoord& APressee, bool ASuppressions,
                                                     bool ADeplacementArme)
{
  TDemarrage d;
  // A row with grouping information holds it initialised, as the paint's meta information does.
  if (ASource.InfosCumul(APressee.Y, d.Cumul))
    d.Cumul.Initialized = true;
  else
    d.Cumul = TypeInfoCumul{};
  d.DernierNiveau = d.Cumul.FLevel == d.Cumul.FLevelMax;
  // A row above the last level needs ocSupprimableParDrag. The source is asked last, only once the
  // other conditions hold. Deletion and move are independent, so both may be granted.
  d.Suppression = (!d.Cumul.Initialized || d.DernierNiveau || d.Cumul.OptionsCumul.Contient(ocSupprimableParDrag)) && ASuppressions &&
    ASource.SuppressionAdmise(APressee);
  d.Deplacement = ADeplacementArme && ASource.DeplacementAdmis(APressee);
  return d;
}

std::string TGrilleGlisser::Titre(ISourceGlisserGrille& ASource, const TListCoord& APressee, const TDemarrage& ADemarrage)
{
  std::string LTitre = ASource.TitrePanneau(APressee);
  std::string LTexte;
  const bool LAvecTexte = ASource.TexteCellule(APressee, LTexte);
  const TypeInfoCumul& c = ADemarrage.Cumul;
  if (c.Initialized && !ADemarrage.DernierNiveau) {
    // This refusal overrides even a title given by the panel, since an empty title is what stops
    // the drag.
    if (!c.OptionsCumul.Contient(ocDraggable))
      LTitre.clear();
    else if (LTitre.empty())
      LTitre = LAvecTexte ? LTexte : c.Texte;
  } else if (LTitre.empty() && LAvecTexte)
    LTitre = LTexte;
  return LTitre;
}

// ---- Over the grid --------------------------------------------------------------------------------

bool TGrilleGlisser::SourceAdmise(bool ADeCetteGrille, bool AAvecDragDrop, bool ASourceGrilleSansDragDrop)
{
  return ADeCetteGrille || (AAvecDragDrop && !ASourceGrilleSansDragDrop);
}

TGrilleGlisser::TMarqueDepot TGrilleGlisser::MarqueDepot(const TRect& ARect, TDropLinePosition ALigne, bool AAccepte, double ARatioZoomY)
{
  TMarqueDepot m;
  m.Rect = ARect;
  m.Ligne = ALigne;
  m.Accepte = AAccepte;
  m.Couleur = AAccepte ? CouleurDepotAccepte : CouleurDepotRefuse;
  m.Marge = static_cast<int32_t>(std::lround(3 * ARatioZoomY));
  m.Fleche = static_cast<int32_t>(std::lround(7 * ARatioZoomY));
  // An odd size has a middle pixel: a zoom of 2 gives 14, raised to 15.
  if (m.Fleche % 2 == 0)
    ++m.Fleche;
  return m;
}

void TGrilleGlisser::DessinerDepot(TCanvas& ACanvas, const TMarqueDepot& AMarque)
{
  const TRect& r = AMarque.Rect;
  const TColor LCouleur = AMarque.Couleur;
  const int32_t LMarge = AMarque.Marge, LFleche = AMarque.Fleche;
  ACanvas.Brush().SetColor(LCouleur);
  DessinerOverlay(ACanvas, r, AMarque.Accepte ? 1 : 0);
  switch (AMarque.Ligne) {
    case dlpInside: {
      // The arrow fills the height between the margins and is made odd by shrinking, so it never
      // runs into them: a height of 20 with margins of 3 gives 14, then 13. A row too low gives
      // zero or less and gets no arrow.
      int32_t LTaille = r.Height() - 2 * LMarge;
      if (LTaille % 2 == 0)
        --LTaille;
      if (LTaille > 0)
        (void)DessinerFleche(ACanvas, r.Left, r.Top + LMarge, LTaille, 1, LCouleur, LCouleur);
      break;
    }
    case dlpTop:
    case dlpBottom: {
      // The line is 2 pixels thick and stays inside the rectangle at either edge, hence the 2
      // taken off the bottom.
      const int32_t LHaut = AMarque.Ligne == dlpTop ? r.Top : r.Bottom - 2;
      ACanvas.Brush().SetColor(LCouleur);
      ACanvas.FillRect(TRect{r.Left, LHaut, r.Right, LHaut + 2});
      // Centres the arrows on the line, so they may stick out above or below it: an arrow 7 high
      // starts 2 pixels above LHaut.
      const int32_t LTop = LHaut + 1 - TailleFleche(LFleche, 1).cy / 2;
      (void)DessinerFleche(ACanvas, r.Left, LTop, LFleche, 1, LCouleur, LCouleur);
      (void)DessinerFleche(ACanvas, r.Right - TailleFleche(LFleche, 0).cx, LTop, LFleche, 0, LCouleur, LCouleur);
      break;
    }
    case dlpNone: break;
  }
}

// ---- End ------------------------------------------------------------------------------------------

TGrilleGlisser::TIssue TGrilleGlisser::Issue(const TFin& f)
{
  // Deletion is tested before the drop flags because a release outside the grid may have no target
  // at all. Released inside, a deletion drag goes on to the tests below.
  if (f.Action == dlaSuppression && f.Relache && !f.PointeurDansGrille)
    return TIssue::Suppression;
  if (!f.Depose || !f.Accepte || !f.AvecCible)
    return TIssue::Aucune;
  if (!f.CibleEstLaGrille)
    return TIssue::DepotExterieur;
  // On the grid itself only these two actions ask for an exchange of position; a dlaDeplacement
  // dropped here gives Aucune.
  return f.Action == dlaChangerPosition || f.Action == dlaInsererDedans ? TIssue::EchangePosition : TIssue::Aucune;
}
