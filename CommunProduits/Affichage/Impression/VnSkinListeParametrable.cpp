/*
 * Turns the widths held by the column descriptors into pixel widths of a grid and back, and keeps
 * a ruler, a separator and the hatching in step with them. A resize runs CalculerZone, then
 * AppliquerLargeurs, then PlacerSeparation; a width set by the user comes back through
 * TailleColonneChangee, which writes the descriptor and tells the host. A horizontal scroll
 * changes FDecalage and places the separator again. The painting methods take the zone's end from
 * the separator panel's position, so it has to be placed before they draw something meaningful.
 * The handlers are tied to the box in AfterConstruction and untied in BeforeDestruction, before
 * the base class tears down.
 */
#include "CommunProduits/Affichage/Impression/VnSkinListeParametrable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr int HauteurRegle = 18;
constexpr int MargeBasRegle = 3;
constexpr int LargeurSeparation = 2;
// The toolkit's cursor 1: what a double click on a data row would do.
constexpr TCursor CurseurDoubleClic = 1;

// The width of a left- or right-pointing arrow of that size, as the drawing layer makes it.
int LargeurFleche(int ATaille)
{
  // An even size counts as the next odd one, which gives the arrow a single middle row: 14 becomes
  // 15, and the width is 15 / 2 + 1 = 8.
  if (ATaille % 2 == 0)
    ++ATaille;
  return ATaille / 2 + 1;
}
}  // namespace

int32_t ArrondiPair(double AValeur) { return static_cast<int32_t>(std::nearbyint(AValeur)); }

TVnSkinListeParametrable::TVnSkinListeParametrable(TComponent* AOwner) : TVnCustomGroupBox(AOwner) {}

TVnSkinListeParametrable::~TVnSkinListeParametrable() = default;

void TVnSkinListeParametrable::AfterConstruction()
{
  TVnCustomGroupBox::AfterConstruction();
  FLibelleZone = VnSkinListeParametrable_RS_ZoneImprimee.Texte();
  FUnite = VnSkinListeParametrable_RS_Millimetres.Texte();
  SetCaption(" " + VnSkinListeParametrable_RS_Titre.Texte() + " ");

  // The base class may call Resize before the list exists, hence the test on FListe there. Until
  // the host gives the zone's millimetres they are 0, and PlacerSeparation returns before it
  // touches the separator, which is made last.
  FPanelZoneImprimee = Creer<TVnSkinPanel>(this);
  FPanelZoneImprimee->SetBevelOuter(bvNone);
  FPanelZoneImprimee->SetParent(this);
  FPanelZoneImprimee->SetAlign(alTop);
  FPanelZoneImprimee->SetHeight(HauteurRegle);
  FPanelZoneImprimee->Margins().Definir(0, 0, 0, MargeBasRegle);
  FPanelZoneImprimee->SetAlignWithMargins(true);
  FPanelZoneImprimee->OnPaint = TNotifyEvent(this, &TVnSkinListeParametrable::PeindreRegle);

  FListe = Creer<TVnSkinListe>(this);
  FListe->SetParent(this);
  FListe->SetAlign(alClient);
  FListe->SetListeParametrable(this);
  FListe->SetKltOptions({AvecModification});
  FListe->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goColMoving});
  FListe->SetScrollBars(ssHorizontal);
  FListe->SetNombreTris(1);
  FListe->SetFixedCols(0);
  FListe->LibelleExtraction()->SetVisible(false);
  FListe->LibelleSelection()->SetVisible(false);
  // A narrow printed column may come down to a few pixels; a larger minimum would break the
  // proportion between screen and paper.
  FListe->SetDefaultMinColWidth(1);
  FListe->SetShowHint(true);
  FListe->SetShowHintTitre(true);
  FListe->SetAvecBoutonExportCSV(false);
  FListe->SupprimerColonnes();
  FListe->SetRowCount(2);
  FListe->SetFixedRows(1);
  FListe->ZoneLibre()->SetCaption("- " + VnSkinListeParametrable_RS_AideOrdre.Texte() + "\r\n- " +
                                  VnSkinListeParametrable_RS_AideLargeur.Texte());
  FListe->ZoneLibre()->SetVisible(true);
  // Each handler set from here on points at this box. One added here must also be cleared in
  // DetacherListe, or the list could call into a box being destroyed.
  FListe->SurTailleColonneChangee = TEvenementNumeroListe(this, &TVnSkinListeParametrable::TailleColonneChangee);
  FListe->OnColumnMoved = TEvenementDeplacementListe(this, &TVnSkinListeParametrable::ColonneDeplacee);
  FListe->SurTrierColonnes = TEvenementTrierColonnes(this, &TVnSkinListeParametrable::TrierColonnes);
  FListe->SurAccederHint = TEvenementAccederHint(this, &TVnSkinListeParametrable::HintCellule);
  FListe->OnPreTopLeftChanged = TEvenementPreTopLeftListe(this, &TVnSkinListeParametrable::AvantDefilement);
  FListe->OnMouseMove = TMouseMoveEvent(this, &TVnSkinListeParametrable::SourisListe);
  FListe->Grille()->SurApresPeinture = TVarneListe::TPeintureApresCellules(this, &TVnSkinListeParametrable::PeindreHorsZone);
  FListe->Grille()->SurDessinerTailleColonne = TVarneListe::TDessinTailleColonne(this, &TVnSkinListeParametrable::DessinerTailleColonne);

  // Made after the list, so that it stands in front of it.
  FPanelSeparation = Creer<TVnSkinPanel>(this);
  FPanelSeparation->SetBevelOuter(bvNone);
  FPanelSeparation->SetParent(this);
  FPanelSeparation->SetWidth(LargeurSeparation);
  // This colour is read back from the panel for the hatching and for the sizing arrows, so
  // changing it here changes all three.
  FPanelSeparation->SetColor(CouleurCadreSaisie());
}

// Cuts the calls from the children to the box while the children still exist. The null tests let
// it run on a box whose AfterConstruction did not get as far as making them.
void TVnSkinListeParametrable::DetacherListe()
{
  if (FListe) {
    FListe->SurTailleColonneChangee = nullptr;
    FListe->OnColumnMoved = nullptr;
    FListe->SurTrierColonnes = nullptr;
    FListe->SurAccederHint = nullptr;
    FListe->OnPreTopLeftChanged = nullptr;
    FListe->OnMouseMove = nullptr;
    FListe->Grille()->SurApresPeinture = nullptr;
    FListe->Grille()->SurDessinerTailleColonne = nullptr;
    FListe->SetListeParametrable(nullptr);
  }
  if (FPanelZoneImprimee)
    FPanelZoneImprimee->OnPaint = nullptr;
}

void TVnSkinListeParametrable::BeforeDestruction()
{
  // Raised first: the teardown may still change the parent or the size, and SetParent, Resize and
  // AjusterHauteur do nothing once it is set.
  FEnDestruction = true;
  DetacherListe();
  TVnCustomGroupBox::BeforeDestruction();
  // The children are owned components, so they are not deleted here; the pointers are only cleared
  // so that nothing reaches them after the teardown.
  FListe = nullptr;
  FPanelSeparation = FPanelZoneImprimee = nullptr;
}

void TVnSkinListeParametrable::SetParent(TWinControl* AParent)
{
  TVnCustomGroupBox::SetParent(AParent);
  // A null parent means the box is being taken out of its window: there is nothing to lay out and
  // the host is not asked for its columns.
  if (!AParent || FEnDestruction || !FListe)
    return;
  AjusterHauteur();
  if (SurDefinirColonne)
    SurDefinirColonne(this);
  // Has to follow the host's event, since the widths are read from the descriptors that the host
  // has just declared.
  AppliquerLargeurs();
}

void TVnSkinListeParametrable::Resize()
{
  TVnCustomGroupBox::Resize();
  if (FListe && !FEnDestruction)
    CalculerZone();
}

// ---- Properties ------------------------------------------------------------------------------------

void TVnSkinListeParametrable::SetRapportPositionHorsZone(double AValeur)
{
  // Written as a negated test so that a NaN, which fails both comparisons, is refused too.
  if (!(AValeur > 0 && AValeur <= 1))
    return;
  FRapportPositionHorsZone = AValeur;
  AppliquerLargeurs();
  SignalerModification();
}

int32_t TVnSkinListeParametrable::GetNombreLignesTitre() const { return FListe->FixedRows(); }

void TVnSkinListeParametrable::SetNombreLignesTitre(int32_t AValeur)
{
  // The row count goes first so that there is room for the title rows when their number grows:
  // going from 1 to 3, the list has 4 rows before 3 of them become fixed.
  FListe->SetRowCount(AValeur + 1);
  FListe->SetFixedRows(AValeur);
  AjusterHauteur();
}

int32_t TVnSkinListeParametrable::GetNombreTris() const { return FListe->GetNombreTris(); }

void TVnSkinListeParametrable::SetNombreTris(int32_t AValeur) { FListe->SetNombreTris(AValeur); }

void TVnSkinListeParametrable::SignalerModification()
{
  if (ActualiserPointeurInfosColonne)
    ActualiserPointeurInfosColonne(this);
}

// ---- Conversions -----------------------------------------------------------------------------------

double TVnSkinListeParametrable::MillimetresDePixels(double APixels) const
{
  // The zone has no pixels until the box has been sized; 0 is returned instead of dividing by it.
  // With a zone of 400 pixels for 190 mm, 84 pixels give 39.9 mm.
  if (FLargeurZonePixels <= 0)
    return 0;
  return APixels * FLargeurZoneMillimetres / FLargeurZonePixels;
}

int32_t TVnSkinListeParametrable::PixelsDeMillimetres(double AMillimetres) const
{
  if (FLargeurZoneMillimetres <= 0)
    return 0;
  // With the same zone, 40 mm give 84.2, so 84 pixels. Going there and back therefore does not
  // always return the starting value.
  return ArrondiPair(AMillimetres * FLargeurZonePixels / FLargeurZoneMillimetres);
}

int32_t TVnSkinListeParametrable::LargeurImprimeeColonne(int32_t APosition) const
{
  const TAbstractInfoColonne* LColonne = FListe->Grille()->InfoColonneAffichee(APosition);
  // LargeurMM is in tenths: 425 is 42.5 mm and comes out as 42. A position without a column counts
  // as 0.
  return LColonne ? ArrondiPair(LColonne->LargeurMM / 10.0) : 0;
}

// ---- Layout ----------------------------------------------------------------------------------------

void TVnSkinListeParametrable::CalculerZone()
{
  // Rounded down, so that the zone never exceeds its share: 0.8 of 601 pixels is 480.
  FLargeurZonePixels = static_cast<int32_t>(std::trunc(FRapportPositionHorsZone * GetWidth()));
  AppliquerLargeurs();
}

void TVnSkinListeParametrable::AppliquerLargeurs()
{
  TVarneListe& LGrille = *FListe->Grille();
  if (LGrille.ColCount() <= 0 || LGrille.NombreColonnes() <= 0)
    return;
  // The widths set here are the box's own: they say nothing new to the host.
  const TEvenementNumeroListe LEvenement = FListe->SurTailleColonneChangee;
  // Left in place, the handler would recompute LargeurMM from the rounded pixels, and widths would
  // drift at each resize: 400 tenths shown on 84 pixels would come back as 399.
  FListe->SurTailleColonneChangee = nullptr;
  // Positions on the screen count from 1 and follow the order the user gave; the list wants the
  // column's own number. A negative number means that no column stands there.
  for (int32_t n = 1; n <= LGrille.ColCount(); ++n)
    if (const int32_t LNumero = LGrille.NumeroColonneAffichee(n); LNumero >= 0)
      FListe->SetLargeurColonne(LNumero, PixelsDeMillimetres(LargeurImprimeeColonne(n)));
  FListe->SurTailleColonneChangee = LEvenement;
  PlacerSeparation();
}

// Adds up the leading columns that fit in the zone, in pixels and in millimetres, then converts
// the millimetres left over. The grid lines thus come on top of the zone's width: with 400 pixels
// for 200 mm, columns of 50 and 60 mm and 1-pixel lines, 222 pixels are used, 90 mm remain for 180
// pixels, and the separator stands at 402.
void TVnSkinListeParametrable::PlacerSeparation()
{
  if (FLargeurZonePixels <= 0 || FLargeurZoneMillimetres <= 0)
    return;
  TVarneListe& LGrille = *FListe->Grille();
  int32_t LPixels = 0, LMillimetres = 0;
  for (int32_t i = 0; i < LGrille.ColCount(); ++i) {
    const int32_t w = LGrille.GetColWidths(i);
    // The column that reaches or crosses the zone's end is left out; its part inside the zone is
    // covered by the remaining millimetres.
    if (w + LPixels >= FLargeurZonePixels)
      break;
    LPixels += w + LGrille.ListLineWidth();
    LMillimetres += LargeurImprimeeColonne(i + 1);
  }
  const int32_t LReste = PixelsDeMillimetres(FLargeurZoneMillimetres - LMillimetres);
  // FDecalage is 0 or negative and moves the separator left along with the scrolled columns. The
  // height spans the ruler and the grid, so one panel marks both.
  FPanelSeparation->SetBounds(FPanelZoneImprimee->GetLeft() + FDecalage + LPixels + LReste, FPanelZoneImprimee->GetTop(),
                              FPanelSeparation->GetWidth(), FPanelZoneImprimee->GetHeight() + LGrille.GetHeight());
  // The ruler's right arrow and its text are placed from the separator, so the ruler must be drawn
  // again when that moves.
  FPanelZoneImprimee->Invalidate();
}

void TVnSkinListeParametrable::AjusterHauteur()
{
  if (!GetParent() || FEnDestruction)
    return;
  SetHauteurClient(FListe->HauteurIdeale() + FPanelZoneImprimee->GetHeight() + 3 * FListe->DefaultRowHeight());
  BringToFront();
}

int32_t TVnSkinListeParametrable::PositionSeparationGrille() const
{
  // The separator is a child of the box, while the grid lies inside the list: both offsets are
  // taken off to reach the grid's own coordinates.
  return FPanelSeparation->GetLeft() - FListe->GetLeft() - FListe->Grille()->GetLeft();
}

// ---- Painting --------------------------------------------------------------------------------------

void TVnSkinListeParametrable::PeindreRegle(TObject*)
{
  TCanvas& c = FPanelZoneImprimee->Canvas();
  const int h = FPanelZoneImprimee->GetHeight();
  InitialiserPolice(&c.Font(), {fsBold}, 10, CouleurCadreSaisie());
  c.Pen().SetColor(c.Font().GetColor());
  const std::string LTexte = FLibelleZone + " " + std::to_string(ArrondiPair(FLargeurZoneMillimetres)) + " " + FUnite;

  // The result is odd for either parity of h, so the arrows have a middle row: 18 gives 15, and 17
  // gives 15 as well.
  const int LTaille = h - 1 - (h % 2 == 0 ? 2 : 1);
  const TColor LCouleur = c.Font().GetColor();
  (void)DessinerFleche(c, FDecalage, 1, LTaille, 0, LCouleur, LCouleur);
  const int LXDroite = FPanelSeparation->GetLeft() - FPanelZoneImprimee->GetLeft() - 2 * LargeurFleche(LTaille);
  (void)DessinerFleche(c, LXDroite, 1, LTaille, 1, LCouleur, LCouleur);

  const int LEpaisseur = AdapterAuDPICourant(2);
  const int y = (h - LEpaisseur) / 2 + 1;
  c.Pen().SetWidth(LEpaisseur);
  // The line stops one thickness short at both ends so that it does not blunt the arrow tips.
  c.MoveTo(FDecalage + LEpaisseur, y);
  c.LineTo(LXDroite - LEpaisseur, y);
  c.Pen().SetWidth(1);

  // The text on the ruler's colour, over the line.
  const std::string LEncadre = " " + LTexte + " ";
  const TRect LZone{FDecalage, 0, LXDroite, h};
  // When the zone is too narrow for the text, the band is held to the zone's width and does not
  // spill over the separator.
  const int LLargeur = std::min(c.TextWidth(LEncadre), LZone.Width());
  const int LGauche = LZone.Left + (LZone.Width() - LLargeur) / 2;
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(FPanelZoneImprimee->GetColor());
  c.FillRect(TRect{LGauche, 0, LGauche + LLargeur, h});
  c.SetBkMode(TRANSPARENT);
  DessinerTexteCentreVerticalement(c, LZone, LEncadre, atCentre, {odtUneLigne}, clNone);
}

TRect TVnSkinListeParametrable::RectHorsZone(const TListKltDrawInfo& AAxes) const
{
  // Runs from the separator to the limit of the drawn cells. With the separator at 402 and cells
  // ending at 350, the width is negative and an empty rectangle is returned.
  const TRect LRect{PositionSeparationGrille(), 0, AAxes.ListBoundaryX, AAxes.ListBoundaryY};
  return LRect.Width() > 0 && LRect.Height() > 0 ? LRect : TRect{};
}

void TVnSkinListeParametrable::PeindreHorsZone(TCanvas& ACanvas, const TListKltDrawInfo& AAxes)
{
  const TRect LRect = RectHorsZone(AAxes);
  if (LRect.Width() <= 0)
    return;
  const int LModeFond = ACanvas.GetBkMode();
  // With a transparent background only the diagonal strokes are drawn and the cells stay readable
  // between them. The canvas belongs to the grid, so its mode is put back afterwards.
  ACanvas.SetBkMode(TRANSPARENT);
  ACanvas.Brush().SetColor(FPanelSeparation->GetColor());
  ACanvas.Brush().SetStyle(bsBDiagonal);
  ACanvas.FillRect(LRect);
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.SetBkMode(LModeFond);
}

// Works out the whole feedback without drawing it, but leaves ACanvas with the font used to
// measure the text; DessinerTailleColonne then draws with it. ARect's width is taken as the new
// width of column ACol.
TRetourTailleColonne TVnSkinListeParametrable::CalculerRetourTaille(TCanvas& ACanvas, int32_t ACol, const TRect& ARect) const
{
  TRetourTailleColonne LRetour;
  TVarneListe& LGrille = *FListe->Grille();
  LRetour.Millimetres = ArrondiPair(MillimetresDePixels(ARect.Width()));
  const int32_t LHauteurLigne = LGrille.DefaultRowHeight();
  int32_t LPosition = ARect.Right;
  if (FLargeurZonePixels > 0 && FLargeurZoneMillimetres > 0) {
    // The columns within the zone, the sized one at its new width.
    const int32_t LSeparation = PositionSeparationGrille();
    int32_t LPixels = FDecalage;
    LRetour.TotalMillimetres = LRetour.Millimetres;
    for (int32_t i = 0; i < LGrille.ColCount() && LPixels < LSeparation; ++i) {
      // The sized column still has its old width in the grid, so it is skipped here; its new width
      // was counted in the total beforehand. Its grid line is still added.
      if (i != ACol) {
        LPixels += LGrille.GetColWidths(i);
        LRetour.TotalMillimetres += LargeurImprimeeColonne(i + 1);
      }
      LPixels += LGrille.ListLineWidth();
    }
    // Compared in whole millimetres, so the fit holds over a few pixels of mouse travel. In a zone
    // of 190 mm, other columns of 60 and 80 mm make it exact when the sized one shows 50 mm.
    LRetour.Exact = ArrondiPair(FLargeurZoneMillimetres) == LRetour.TotalMillimetres;
    LPosition = LRetour.Exact ? LSeparation : LPixels + ARect.Width();
  }
  LRetour.Marqueur = TRect{LPosition - 2, ARect.Top, LPosition + 2, ARect.Bottom};
  if (LRetour.Exact) {
    // The arrows are half a row high and centred in the lowest row of ARect. With 22-pixel rows, a
    // is 11 and the right-pointing arrow, 6 pixels wide, starts 8 pixels before the marker, which
    // leaves a gap of 2.
    const int32_t a = LHauteurLigne / 2;
    LRetour.TailleFleches = a;
    const int32_t LHaut = ARect.Bottom - LHauteurLigne + (LHauteurLigne - a) / 2;
    LRetour.FlecheDroite = TPoint{LRetour.Marqueur.Left - a / 2 - a % 2 - 2, LHaut};
    LRetour.FlecheGauche = TPoint{LRetour.Marqueur.Right + 2, LHaut};
  }
  LRetour.Texte = Format("%d %s", {LRetour.Millimetres, FUnite});
  // The font must be set before the text is measured. The colour is passed back unchanged, as the
  // caller has chosen it.
  InitialiserPolice(&ACanvas.Font(), {fsBold}, 12, ACanvas.Font().GetColor());
  const int32_t LLargeurTexte = ACanvas.TextWidth(LRetour.Texte);
  // The text goes to the right of the column, past the arrow if there is one, but is pulled back
  // at the grid's edge: in a grid of 600 pixels, a 40-pixel text starts at 560 at the latest.
  const int32_t LGauche = std::min(ARect.Right + LRetour.TailleFleches + 4, LGrille.GetWidth() - LLargeurTexte);
  LRetour.RectTexte =
    TRect{LGauche, ARect.Bottom - static_cast<int32_t>(std::trunc(LHauteurLigne * 1.1)), LGauche + LLargeurTexte, ARect.Bottom};
  return LRetour;
}

void TVnSkinListeParametrable::DessinerTailleColonne(TCanvas& ACanvas, int32_t ACol, const TRect& ARect)
{
  const TColor LCouleurTexte = FListe->Grille()->GetJeuCouleurs().CouleurSombre;
  // Set before CalculerRetourTaille, which keeps the font's current colour. A colour set without a
  // dark shade falls back on the general text colour.
  ACanvas.Font().SetColor(LCouleurTexte == clNone ? CouleurPolice(true) : LCouleurTexte);
  const TRetourTailleColonne LRetour = CalculerRetourTaille(ACanvas, ACol, ARect);
  ACanvas.Pen().SetColor(CouleurRouge(false));
  ACanvas.Brush().SetColor(CouleurRouge(false));
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Rectangle(LRetour.Marqueur);
  if (LRetour.TailleFleches > 0) {
    const TColor LCouleur = FPanelSeparation->GetColor();
    (void)DessinerFleche(ACanvas, LRetour.FlecheDroite.X, LRetour.FlecheDroite.Y, LRetour.TailleFleches, 1, LCouleur, LCouleur);
    (void)DessinerFleche(ACanvas, LRetour.FlecheGauche.X, LRetour.FlecheGauche.Y, LRetour.TailleFleches, 0, LCouleur, LCouleur);
  }
  const int LModeFond = ACanvas.GetBkMode();
  ACanvas.SetBkMode(TRANSPARENT);
  ACanvas.Brush().SetStyle(bsClear);
  (void)DessinerTexteDansRect(ACanvas, LRetour.RectTexte, LRetour.Texte, atGauche, {fsBold}, {odtUneLigne}, clNone);
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.SetBkMode(LModeFond);
}

// ---- What the list tells ---------------------------------------------------------------------------

void TVnSkinListeParametrable::TailleColonneChangee(TObject*, int32_t ANumero)
{
  // The descriptor receives tenths of a millimetre, hence the factor 10 before rounding: 84 pixels
  // in a zone of 400 for 190 mm are stored as 399. A number without a descriptor changes nothing
  // and the host is not told.
  TAbstractInfoColonne* LColonne = FListe->GetInfoColonne(ANumero);
  if (!LColonne)
    return;
  LColonne->LargeurMM = ArrondiPair(MillimetresDePixels(FListe->GetLargeurColonne(ANumero) * 10.0));
  SignalerModification();
}

void TVnSkinListeParametrable::ColonneDeplacee(TObject*, int32_t ADe, int32_t AVers)
{
  // The host is first told that the descriptors changed, then which column moved, so it can
  // refresh its view of them before handling the move.
  SignalerModification();
  if (SurColonneDeplacee)
    SurColonneDeplacee(this, ADe, AVers);
}

void TVnSkinListeParametrable::TrierColonnes(TObject*, TypeTrisChanges AChangements)
{
  // Only passed on, with the box as sender in place of the list; sorting does not count as a
  // change of the descriptors.
  if (SurTrierColonnes)
    SurTrierColonnes(this, AChangements);
}

std::string TVnSkinListeParametrable::HintCellule(TObject*, int32_t ACol, int32_t ARow, const std::string&, int32_t&)
{
  if (ARow == 0)
    return {};
  return Format("%s %s", {std::to_string(LargeurImprimeeColonne(ACol)), FUnite});
}

void TVnSkinListeParametrable::AvantDefilement(TObject*, const TListCoord& AAncien, const TListCoord& ANouveau)
{
  // A vertical scroll leaves the columns where they are, so the separator need not move.
  if (AAncien.X == ANouveau.X)
    return;
  // The columns that the new first column leaves out to its left.
  TVarneListe& LGrille = *FListe->Grille();
  int32_t LSomme = 0;
  for (int32_t i = LGrille.FixedCols(); i < ANouveau.X && i < LGrille.ColCount(); ++i)
    LSomme += LGrille.GetColWidths(i);
  // Taken from the new position given to the handler, not from the grid's current one. With
  // columns of 100 and 120 pixels scrolled out, the offset is -220; back at the first column it is
  // 0 again.
  FDecalage = -LSomme;
  PlacerSeparation();
}

void TVnSkinListeParametrable::SourisListe(TObject*, TShiftState, int X, int Y)
{
  TVarneListe& LGrille = *FListe->Grille();
  const TListCoord LCellule = LGrille.MouseCoord(X, Y);
  // Set again at each mouse move, because the same control holds the title rows, which keep the
  // default cursor, and the data row.
  FListe->SetCursor(LCellule.Y >= LGrille.FixedRows() ? CurseurDoubleClic : crDefault);
}
