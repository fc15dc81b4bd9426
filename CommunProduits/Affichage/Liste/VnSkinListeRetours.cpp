// What the grid shows for the pointer and after a copy: veils, arrows and frames drawn on the
// window over the copy of the off-screen image, the typing search's range and tag redrawn at
// each presentation, and the short notice of the list panel. Nothing here paints into the image:
// presenting it again erases every hover mark (not the mark of a drag or gesture under way,
// which TMarqueInteraction keeps).

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Rtti/Rtti.h"

VN_RESOURCESTRING(VnSkinListe_RS_CodeExterneProduit, "Code externe produit");

namespace
{
bool EstGenreOverlay(TypeDrawCtrlKind AGenre) { return AGenre == dckInnerCellsOverlay || AGenre == dckFixedCellsOverlay; }

// The marks of one hover step shown by a single copy of the image, also when the step raises.
class TSurvolGroupe
{
public:
  TSurvolGroupe(bool& ADiffere, bool& AEnAttente, const std::function<void()>& AMontrer)
      : FDiffere(ADiffere), FEnAttente(AEnAttente), FMontrer(AMontrer)
  {
    FDiffere = true;
    FEnAttente = false;
  }
  ~TSurvolGroupe()
  {
    FDiffere = false;
    if (std::exchange(FEnAttente, false))
      FMontrer();
  }
  TSurvolGroupe(const TSurvolGroupe&) = delete;
  TSurvolGroupe& operator=(const TSurvolGroupe&) = delete;

private:
  bool& FDiffere;
  bool& FEnAttente;
  std::function<void()> FMontrer;
};

bool Presque(TypeMethodeParseur AMethode)
{
  return AMethode == apValeurPresque || AMethode == apValeurTextePresque || AMethode == apOrd || AMethode == apPire;
}

// An arrow-shaped label, anti-aliased: its point at APoint, its other end rounded, vertically
// centred on the point; ADroite sends the body to the right of the point.
void DessinerEtiquetteGDIPlus(TCanvas& ACanvas, const TPoint& APoint, const std::string& ATexte, bool ADroite, TColor AFond, TColor ATrait)
{
  const TSize LTexte = ACanvas.TextExtent(ATexte);
  const double h = LTexte.cy + 4;
  const double LPointe = h / 2;
  const double s = ADroite ? 1 : -1;
  const double x0 = APoint.X, y0 = APoint.Y - h / 2;
  // The body ends where the half circle of the rounded end starts.
  const double LCorps = x0 + s * (LPointe + LTexte.cx + 4);
  TCheminF c;
  c.DebutFigure(x0, APoint.Y);
  c.Ligne(x0 + s * LPointe, y0);
  c.Ligne(LCorps, y0);
  if (ADroite)
    c.Arc(LCorps - h / 2, y0, h, h, 270, 180);
  else
    c.Arc(LCorps - h / 2, y0, h, h, 270, -180);
  c.Ligne(x0 + s * LPointe, y0 + h);
  c.Fermer();
  ACanvas.RemplirChemin(c, CouleurARGB(AFond));
  ACanvas.TracerChemin(c, CouleurARGB(ATrait), 1);
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Font().SetColor(ATrait);
  const double LDebut = ADroite ? x0 + LPointe + 2 : LCorps + 2;
  ACanvas.TextOut(static_cast<int>(std::lround(LDebut)), static_cast<int>(std::lround(y0 + 2)), ATexte);
  ACanvas.Brush().SetStyle(bsSolid);
}
}  // namespace

// ---- Draw controls under the pointer -------------------------------------------------------------

TypeDrawCtrlKind TVarneListe::GenreDrawControl(TDrawControl* AControle) const
{
  for (const auto& [LControle, LGenre] : FGenresControles)
    if (LControle == AControle)
      return LGenre;
  for (int32_t l = 0; l < 3; ++l) {
    const auto& LListe = FDrawControls[static_cast<size_t>(l)];
    if (std::find(LListe.begin(), LListe.end(), AControle) != LListe.end())
      return l == 1 ? dckFixedRightCells : l == 2 ? dckFixedBottomCells : dckInnerCells;
  }
  return dckInnerCells;
}

void TVarneListe::DefinirGenreDrawControl(TDrawControl* AControle, TypeDrawCtrlKind AGenre)
{
  // Controls freed since take no room: only the grid's own are kept.
  std::erase_if(FGenresControles, [&](const auto& e) {
    return e.first == AControle || std::none_of(FDrawControls.begin(), FDrawControls.end(), [&](const auto& l) {
             return std::find(l.begin(), l.end(), e.first) != l.end();
           });
  });
  FGenresControles.emplace_back(AControle, AGenre);
}

TDrawControl* TVarneListe::ControleAuPoint(int32_t AX, int32_t AY, TypeCadran ACadran, int32_t AModeSurimpression, bool AForcer)
{
  TEnsemble<TypeDrawCtrlKind> LGenres;
  const std::vector<TDrawControl*>* LListe = DrawControlsDuCadran(ACadran, AModeSurimpression, LGenres);
  if (!LListe)
    return nullptr;
  // Mode 2 looks for the overlay controls alone.
  if (AModeSurimpression == 2) {
    LGenres.Exclure(dckInnerCells);
    LGenres.Exclure(dckFixedBottomCells);
    LGenres.Exclure(dckFixedRightCells);
  }
  for (TDrawControl* c : *LListe)
    if (c && LGenres.Contient(GenreDrawControl(c)) && c->GetVisible() && (AForcer || c->GetEnabled()) && c->Contient(TPoint{AX, AY}))
      return c;
  return nullptr;
}

void TVarneListe::SurvolControlesOverlay(const TPoint& APoint)
{
  const TRect LClient = GetClientRect();
  for (const auto& LListe : FDrawControls)
    for (TDrawControl* c : LListe) {
      if (!c || !EstGenreOverlay(GenreDrawControl(c)) || !c->GetVisible() || !c->GetEnabled() || !LClient.Contains(c->GetPosition()))
        continue;
      c->SetSurvol(c->Contient(APoint), FTailleCaractere);
    }
}

TypeCadran TVarneListe::CadranAuPoint(int32_t AX, int32_t AY)
{
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  if (AY >= LAxes.ListBoundaryY)
    return cBottom;
  if (AX >= LAxes.ListBoundaryX)
    return cRight;
  return cCentral;
}

// ---- Drawings over the shown image -------------------------------------------------------------

void TVarneListe::DessinerSurFenetre(std::function<void(TCanvas&)> ADessin)
{
  FDessinsSurvol.push_back(std::move(ADessin));
  FSurimpression = true;
  if (FSurvolDiffere) {
    FSurvolEnAttente = true;
    return;
  }
  RecopierImage();
}

void TVarneListe::VoileSurFenetre(const TRect& ARect)
{
  const TColor LCouleur = FKltOptions.Contient(SansSelection) ? PaletteGris[5] : CouleurCadreSelection();
  DessinerSurFenetre([ARect, LCouleur](TCanvas& c) { RemplirRectTransparent(c, 30, ARect, clNone, LCouleur); });
}

void TVarneListe::DessinerSurimpressions(TCanvas& ACanvas, bool ACopieSeule)
{
  DessinerRecherche(ACanvas);
  if (!ACopieSeule) {
    FDessinsSurvol.clear();
    return;
  }
  for (const auto& d : FDessinsSurvol)
    d(ACanvas);
}

void TVarneListe::DessinerRecherche(TCanvas& ACanvas)
{
  TAbstractInfoColonne* LColonne = FTexteRecherche.empty() || FEtatRecherche == 0 ? nullptr : ColonneRecherche();
  const int32_t c = LColonne ? FColonnesVisibles.IndexOf(LColonne) : -1;
  if (c < 0)
    return;
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  if (!EstColonneVisible(LAxes, c))
    return;
  ACanvas.Font().Assign(GetFont());
  ACanvas.Font().SetSize(GetFont().GetSize() + 2);
  TFontStyles LStyle = ACanvas.Font().GetStyle();
  LStyle.Inclure(fsBold);
  ACanvas.Font().SetStyle(LStyle);

  // The last row that shows whole.
  int32_t LDerniereVisible = TopRow();
  for (int32_t r = TopRow(); r < FRowCount; ++r) {
    const TRect LR = CellRectAvecAxes(c, r, LAxes);
    if (LR.Bottom > LAxes.FullVisBoundaryY)
      break;
    if (LR.Height() > 0)
      LDerniereVisible = r;
  }
  const int32_t LPremiere = FPremiereLigneRecherche, LDerniere = FDerniereLigneRecherche;
  const TRect LCol = CellRectAvecAxes(c, TopRow(), LAxes);
  const bool LToute = (LPremiere == 0 || LPremiere == 1) && LDerniere == FRowCount - 1;
  TRect LPlage{LCol.Left, 0, LCol.Right, LAxes.ListBoundaryY};
  if (!LToute)
    LPlage.Top = CellRectAvecAxes(c, std::max(LPremiere, TopRow()), LAxes).Top;
  if (LDerniere <= LDerniereVisible)
    LPlage.Bottom = CellRectAvecAxes(c, std::max(LDerniere, TopRow()), LAxes).Bottom;
  const TColor LSelection = CouleurCadreSelection();
  const TColor LContraste = CouleurTexteContrastee(LSelection);
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Pen().SetColor(LSelection);
  ACanvas.Pen().SetWidth(2);
  ACanvas.Rectangle(LPlage.Left, LPlage.Top, LPlage.Right, LPlage.Bottom);
  ACanvas.Pen().SetWidth(1);
  ACanvas.Pen().SetColor(LContraste);
  ACanvas.Rectangle(LPlage.Left - 2, LPlage.Top - 2, LPlage.Right + 1, LPlage.Bottom + 1);
  ACanvas.Brush().SetStyle(bsSolid);

  const int32_t h = std::max(1, ACanvas.TextHeight(FTexteRecherche));
  const int32_t x = LPlage.Left + (LPlage.Width() - h) / 2;
  // The range goes on above or below what shows: an arrow says so.
  if (LPremiere == 0 || LPremiere == 1 || LPremiere > TopRow())
    (void)DessinerFleche(ACanvas, x, std::max(0, LPlage.Top - h / 2), h, 3, LContraste, LSelection);
  if (LDerniere <= LDerniereVisible && LDerniere != FRowCount - 1)
    (void)DessinerFleche(ACanvas, x, LPlage.Bottom, h, 2, LContraste, LSelection);

  // The tag goes on the selected row, or mid-page when that row does not show.
  int32_t LLigne = 0;
  if (FOptions.Contient(goCellSelect))
    LLigne = FSelectionGrille.Cellules().empty() ? 0 : FSelectionGrille.Cellules().front().Y;
  else if (const uint32_t s = LigneSelectionnee(1); s > 0)
    LLigne = static_cast<int32_t>(s) + FFixedRows - 1;
  if (LLigne < TopRow() || LLigne > LDerniereVisible)
    LLigne = TopRow() + (LDerniereVisible - TopRow()) / 2;
  const TRect LR = CellRectAvecAxes(c, LLigne, LAxes);
  const bool LPresque = Presque(FResultatRecherche.Methode);
  int32_t y = LR.Top + LR.Height() / 2;
  if (LPresque)
    y = FResultatRecherche.Avant == TriDescendant() ? LR.Bottom : LR.Top;
  TColor LTag = CouleurVerte();
  if (LPresque) {
    LTag = CouleurRouge();
    ACanvas.Brush().SetColor(LTag);
    ACanvas.Pen().SetColor(CouleurTexteContrastee(LTag));
    ACanvas.Rectangle(LCol.Left, y - 1, LCol.Right, y + 2);
  }
  std::string LDeveloppeur;
  if (EspionStructureVarne())
    LDeveloppeur = FEtatRecherche == 2 ? VnSkinListe_RS_CodeExterneProduit.Texte()
                                       : TypeInfo<TypeMethodeParseur>()->NomValeur(FResultatRecherche.Methode);
  std::string LTexte = FTexteRecherche + " " + LDeveloppeur;
  bool LDroite = true;
  int32_t LX = LCol.Right;
  const int32_t LLargeurTag = ACanvas.TextWidth(LTexte) + 2 * h + 8;
  if (LX + LLargeurTag > GetWidth() && GetWidth() - LCol.Right < LCol.Left) {
    LDroite = false;
    LX = LCol.Left;
    LTexte = LDeveloppeur + " " + FTexteRecherche;
  }
  DessinerEtiquetteGDIPlus(ACanvas, TPoint{LX, y}, LTexte, LDroite, LTag, CouleurTexteContrastee(LTag));
}

void TVarneListe::PresenterImage()
{
  ++FNombrePresentations;
  FSurimpression = false;
  FDessinsSurvol.clear();
  RecopierImage();
  // The Ctrl frame is drawn by every copy while Ctrl stays down.
  FSurimpression = CadreSurvolAffiche();
  FControleSurvole = nullptr;
  FSaisieHtmlSurvolee = nullptr;
  // Only a cursor the hover gave: the sizing and link cursors of the move stay.
  if (std::exchange(FCurseurSurvol, false) && GetCursor() != FNormalCursor)
    SetCursor(FNormalCursor);
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (auto* w = dynamic_cast<TWinControl*>(Controls(i)))
      w->Invalidate();
  if ((FDrapeauxSurvol & SurvolControleOverlay) && HandleAllocated())
    SurvolControlesOverlay(ScreenToClient(GetCursorPos()));
}

// ---- The hover step ------------------------------------------------------------------------------

void TVarneListe::SuivreSurvol(TShiftState AShift, int32_t AX, int32_t AY, TypeCadran ACadran)
{
  if (FEditionEnCours || FAvecControlesEnfants)
    return;
  const bool LGeste = FEtatSouris >= 1 && FEtatSouris <= 4;
  // A captured pointer may report moves beyond the grid: nothing shows for them, and the leave
  // watch is not started again.
  if (!GetClientRect().Contains(TPoint{AX, AY})) {
    if (!LGeste && FDrapeauxSurvol != 0) {
      FDrapeauxSurvol = 0;
      EffacerSurimpression();
    }
    return;
  }
  if (AShift.Contient(ssLeft) || AShift.Contient(ssRight) || AShift.Contient(ssMiddle)) {
    if (!LGeste)
      EffacerSurimpression();
    return;
  }
  if ((FEtatSurvolSouris == RedimLigne || FEtatSurvolSouris == RedimColonne) && FEtatSouris != RedimLigne && FEtatSouris != RedimColonne) {
    EffacerSurimpression();
    return;
  }

  // A control freed since it was hovered is forgotten, not told anything.
  if (FControleSurvole && std::none_of(FDrawControls.begin(), FDrawControls.end(), [&](const auto& l) {
        return std::find(l.begin(), l.end(), FControleSurvole) != l.end();
      }))
    FControleSurvole = nullptr;
  // Cell controls take the pointer first.
  if (GetEnabled()) {
    if (TDrawControl* c = ControleAuPoint(AX, AY, ACadran, 0, false)) {
      if (c != FControleSurvole) {
        if (FControleSurvole)
          FControleSurvole->SetSurvol(false, FTailleCaractere);
        EffacerSurimpression();
        FControleSurvole = c;
        c->MouseEnter();
        c->SetSurvol(true, FTailleCaractere);
        SurveillerSortie();
        FCelluleSurvolee = TListCoord::Create(-1, -1);
      }
      c->MouseMove(AShift, AX, AY);
      SetCursor(c->GetCurseurAt(AX, AY, FNormalCursor));
      FCurseurSurvol = true;
      return;
    }
    if (FControleSurvole) {
      FControleSurvole->SetSurvol(false, FTailleCaractere);
      FControleSurvole->MouseLeave();
      FControleSurvole = nullptr;
      FSurimpression = true;
      EffacerSurimpression();
    }
  }

  // Input fields of the cells' documents: a veil over the field and the hand.
  if (THtmlInLine* LSaisie = SaisieHtmlAuPoint(AX, AY)) {
    if (LSaisie != FSaisieHtmlSurvolee) {
      EffacerSurimpression();
      FSaisieHtmlSurvolee = LSaisie;
      TRect LZone{};
      for (const TRect& r : LSaisie->Rects())
        LZone = LZone.IsEmpty() ? r : UnionRect(LZone, r);
      const TColor LSelection = CouleurCadreSelection();
      DessinerSurFenetre([LZone, LSelection](TCanvas& c) { RemplirRectTransparent(c, 30, LZone, LSelection, LSelection); });
      SurveillerSortie();
      FCelluleSurvolee = TListCoord::Create(-1, -1);
    }
    // Every move over the field: the move's own step has given the normal cursor back.
    SetCursor(25);
    FCurseurSurvol = true;
    return;
  }
  if (FSaisieHtmlSurvolee) {
    FSaisieHtmlSurvolee = nullptr;
    EffacerSurimpression();
    SetCursor(FNormalCursor);
  }

  TListCoord LCellule = MouseCoord(AX, AY);
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);

  // Grouping arrow and buttons of a grouping row.
  TypeInfoCumul LCumul;
  const bool LAvecCumul = ACadran == cCentral && LCellule.Y >= FFixedRows && LCellule.X >= 0 && InfosCumulLigne(LCellule.Y, LCumul);
  if (LAvecCumul && LCumul.Initialized && LCumul.FLevel < LCumul.FLevelMax) {
    const TRect r = CellRectAvecAxes(LCellule.X, LCellule.Y, LAxes);
    TypeBoutonCumul LGenre{};
    TRect LZone;
    bool LSurBouton = false;
    if (EstSurFlecheCumul(LCumul, AX) && LCumul.OptionsCumul.Contient(ocDeployable)) {
      if (ArticleAvecFils(LCumul.NumeroArticle) || LCumul.GestionFlecheSansFils == gfssACalculer) {
        LZone = TRect{IndentationCumul(LCumul, true), r.Top, DecalageTexteCumul(LCumul), r.Bottom};
        LSurBouton = true;
        if (!(LZone == FRectBoutonSurvole)) {
          PresenterImage();
          FRectBoutonSurvole = LZone;
          const TRect LRangee = CellRectAvecAxes(0, LCellule.Y, LAxes);
          const uint32_t a = LCumul.NumeroArticle;
          DessinerSurFenetre(
            [this, a, LRangee, LCumul](TCanvas& c) { (void)DessinerFlecheCumul(c, a, LRangee, LCumul, TListKltDrawState{}, true); });
          SurveillerSortie();
        }
      }
    } else if (const int32_t i = BoutonCumulEn(LCumul, AX, LGenre); i >= 0) {
      // Placed by position, as the paint places them: two buttons of one kind are two targets.
      const int32_t t = TailleBoutonCumul();
      int32_t g = AX;
      TypeBoutonCumul LAutre{};
      while (g > 0 && BoutonCumulEn(LCumul, g - 1, LAutre) == i)
        --g;
      LZone = TRect{g, r.Top, g + t, r.Bottom};
      LSurBouton = true;
      if (!(LZone == FRectBoutonSurvole)) {
        PresenterImage();
        FRectBoutonSurvole = LZone;
        const TRect LBouton{g, r.Top + (r.Height() - t) / 2, g + t, r.Top + (r.Height() - t) / 2 + t};
        DessinerSurFenetre(
          [this, LBouton, LCumul, LGenre](TCanvas& c) { DessinerBoutonCumul(c, LBouton, LCumul, TListKltDrawState{}, LGenre, true); });
        SurveillerSortie();
      }
    }
    if (LSurBouton) {
      SetCursor(25);
      FCurseurSurvol = true;
      FDrapeauxSurvol = SurvolBoutonCumul;
      return;
    }
  }
  if (FDrapeauxSurvol & SurvolBoutonCumul) {
    ReinitialiserSurvol();
    FDrapeauxSurvol = 0;
    FRectBoutonSurvole = TRect{};
    SetCursor(FNormalCursor);
    PresenterImage();
    return;
  }

  // A merged cell is hovered at the first column of its span.
  TListCoord LSurvolee = LCellule;
  if (LCellule.X >= 0 && LCellule.Y >= 0) {
    TRect LFusion;
    TListCoord LDebut = LCellule;
    if (RectFusion(LCellule.X < FFixedCols, LDebut, LFusion))
      LSurvolee = LDebut;
  }
  if (LSurvolee == FCelluleSurvolee) {
    bool LChange = false;
    TDrawControl* o = ControleAuPoint(AX, AY, ACadran, 2, false);
    if (o) {
      LChange = !o->EstSurvole();
      o->MouseMove(AShift, AX, AY);
      SetCursor(o->GetCurseurAt(AX, AY, FNormalCursor));
      FCurseurSurvol = true;
    }
    // An overlay control the pointer has left still shows hovered.
    for (const auto& l : FDrawControls)
      for (TDrawControl* c : l)
        if (c && c != o && EstGenreOverlay(GenreDrawControl(c)) && c->EstSurvole()) {
          LChange = true;
          SetCursor(FNormalCursor);
        }
    if (!LChange)
      return;
  }
  FCelluleSurvolee = LSurvolee;

  if (AShift.Contient(ssCtrl)) {
    if (!LGeste)
      AfficherSurvol();
    return;
  }
  if (FEtatSouris == RedimLigne || FEtatSouris == RedimColonne ||
      ((FEtatSouris == SourisDeplacementLigne || FEtatSouris == SourisDeplacementColonne) &&
       FMarqueInteraction.Genre == TMarqueInteraction::miDeplacement)) {
    ReinitialiserSurvol();
    return;
  }
  if (LCellule.X < 0 || LCellule.Y < 0) {
    if (FDrapeauxSurvol != 0) {
      FDrapeauxSurvol = 0;
      EffacerSurimpression();
    }
    return;
  }

  const TColor LSelection = CouleurCadreSelection();
  // Titles: a veil where a click would sort or a drag would move, and the sort arrow. The
  // creation row, the last fixed one, is hovered as the data rows are.
  const bool LCreation = EstLigneCreation(LCellule);
  if (AY < LAxes.FixedBoundaryY && !LCreation) {
    TVnCustomSkinListe* p = FPanneau;
    const int32_t LNombreTris = p ? p->NombreTris() : 0;
    bool LTriable = LNombreTris > 0 && !(LCellule.X == 0 && FPremiereColonneCoche);
    const bool LDeplacable = FPanneauGrille && FPanneauGrille->DoAutoriserDeplacementColonne(LCellule.X, LCellule.X);
    FDrapeauxSurvol = LTriable ? SurvolTitreTri : 0;
    if (!LTriable && !LDeplacable)
      return;
    EffacerSurimpression();
    const TSurvolGroupe LGroupe(FSurvolDiffere, FSurvolEnAttente, [this]() { RecopierImage(); });
    TCurseurTri* LCurseur = nullptr;
    if (LTriable) {
      TAbstractInfoColonne* LColonne = ColonneAffichee(LCellule.X);
      const std::string LNom = LColonne ? LColonne->Nom : std::string();
      if (LTriable) {
        for (int32_t k = 1; k <= std::min(2, LNombreTris); ++k)
          if (TCurseurTri* t = p->GetCurseurTri(k); t && LColonne && t->GetNumeroColonne() == LColonne->Numero)
            LCurseur = t;
        // One cursor on this very column without data to sort again: a click would change nothing.
        if (LNombreTris == 1 && !FInterfaceurListe && LCurseur)
          LTriable = false;
      }
    }
    TRect r = CellRectAvecAxes(LCellule.X, LCellule.Y, LAxes);
    r.Top = 0;
    r.Bottom = LAxes.FixedBoundaryY;
    if (LDeplacable)
      DessinerSurFenetre([r, LSelection](TCanvas& c) { RemplirRectTransparent(c, 30, r, clNone, LSelection); });
    else if (LTriable)
      VoileSurFenetre(r);
    else {
      FCelluleSurvolee = TListCoord::Create(-1, -1);
      return;
    }
    if (LTriable) {
      r.Right = std::min(r.Right, LAxes.ListBoundaryX);
      int32_t LHaut = 0;
      const int32_t s = TailleMarqueur(r, LHaut);
      const int32_t x = r.Left + (r.Width() - s) / 2;
      const int32_t d = !LCurseur || LCurseur->GetSensTri() >= 0 ? 2 : 3;
      DessinerSurFenetre([=](TCanvas& c) { (void)DessinerFleche(c, x, LHaut, s, d, clWhite, LSelection); });
    }
    SurveillerSortie();
    return;
  }

  // Data rows: the veil of what a click would select. The overlay controls show again only
  // where the column's overlay places them.
  for (const auto& l : FDrawControls)
    for (TDrawControl* c : l)
      if (c && EstGenreOverlay(GenreDrawControl(c)) && c->GetVisible())
        c->SetVisible(false);
  uint8_t LDrapeaux = 0;
  TypeCellSelectKind LGenre = FOptions.Contient(goCellSelect) ? ctkCell : ctkRow;
  if (FPanneauGrille)
    FPanneauGrille->DoSelectKind(LCellule.X, LCellule.Y, LGenre);
  if (LGenre != ctkNoSelection && (LCreation || EstSelectionnable(LCellule, false)))
    LDrapeaux |= SurvolVoile;
  TAbstractInfoColonne* LColonne = ColonneAffichee(LCellule.X);
  const TRect LRectCellule = CellRectAvecAxes(LCellule.X, LCellule.Y, LAxes);
  // The column draws on the window like every hover mark: recorded, and kept only when it asks
  // to be drawn again over the fresh image.
  auto LOverlayColonne = [&]() {
    if (!LColonne || (LCellule.Y < FFixedRows && !LCreation))
      return false;
    auto LRafraichir = std::make_shared<bool>(false);
    const bool LAvant = FSurimpression;
    DessinerSurFenetre([this, LColonne, LCellule, LRectCellule, LCreation, LRafraichir](TCanvas& c) {
      if (FColonnesVisibles.IndexOf(LColonne) < 0)
        return;
      bool r = false;
      LColonne->DessinerCelluleOverlay(LCellule.X, LCellule.Y, LRectCellule, &c, LCreation, r);
      *LRafraichir = r;
    });
    if (!*LRafraichir) {
      FDessinsSurvol.pop_back();
      FSurimpression = LAvant;
    }
    return *LRafraichir;
  };
  const bool LColonneRedessine = LOverlayColonne();
  if (LColonneRedessine)
    LDrapeaux |= SurvolOverlayColonne;
  for (const auto& l : FDrawControls)
    for (TDrawControl* c : l)
      if (c && EstGenreOverlay(GenreDrawControl(c)) && c->GetVisible() && GetClientRect().Contains(c->GetPosition()))
        LDrapeaux |= SurvolControleOverlay;
  if (LDrapeaux == 0) {
    if (FDrapeauxSurvol != 0)
      EffacerSurimpression();
    FDrapeauxSurvol = 0;
    return;
  }
  EffacerSurimpression();
  if (LColonneRedessine)
    (void)LOverlayColonne();
  const TSurvolGroupe LGroupe(FSurvolDiffere, FSurvolEnAttente, [this]() { RecopierImage(); });
  if ((LDrapeaux & SurvolVoile) && !LGeste && (LCellule.Y >= FFixedRows || LCreation)) {
    const int32_t lv = FListLineWidth, lh = FListLineWidth;
    TRect LC = LRectCellule;
    LC.Right = std::min(LC.Right + lv, LAxes.ListBoundaryX);
    LC.Bottom = std::min(LC.Bottom + lh, LAxes.ListBoundaryY);
    LC.Top = std::max(0, LC.Top);
    TRect LRangee{0, LC.Top, LAxes.ListBoundaryX - lv, LC.Bottom};
    TRect LColonneR{LC.Left, 0, LC.Right, LAxes.ListBoundaryY - lh};
    TRect LVoile = LCreation ? FStructPaint.FRectClickCreation : LGenre == ctkCol ? LColonneR : LGenre == ctkCell ? LC : LRangee;
    if (FPanneauGrille)
      FPanneauGrille->DoSelectCustomRect(LCellule.X, LCellule.Y, LGenre, srdCellOverlay, LVoile);
    if (LVoile.IsEmpty())
      LDrapeaux &= static_cast<uint8_t>(~SurvolVoile);
    bool LCumulCellule = false;
    if ((LDrapeaux & SurvolVoile) && LAvecCumul && LCumul.Initialized) {
      if (LCumul.OptionsCumul.Contient(ocSelectionnable) || LCumul.FLevel == LCumul.FLevelMax) {
        if (LCumul.DessinCumul == dcCellule || LCumul.DessinCumul == dcCustom) {
          LVoile.Left = IndentationCumul(LCumul, false);
          LCumulCellule = true;
        }
      } else
        LDrapeaux &= static_cast<uint8_t>(~SurvolVoile);
    }
    if (LDrapeaux & SurvolVoile) {
      VoileSurFenetre(LVoile);
      if (LVoile.Left > 0 && LGenre != ctkCol && !LCumulCellule) {
        TRect m = RectMarqueLigne(LCellule.Y);
        m.Top = LVoile.Top;
        m.Bottom = LVoile.Bottom;
        if (FPanneauGrille)
          FPanneauGrille->DoSelectCustomRect(LCellule.X, LCellule.Y, LGenre, srdLeftColOverlay, m);
        if (!m.IsEmpty())
          VoileSurFenetre(m);
      }
    }
    if (FKltOptions.Contient(AvecModification) && LCreation) {
      const TRect z = FStructPaint.FRectClickCreation;
      const TColor f = FJeuCouleurs.CouleurFoncee;
      DessinerSurFenetre([z, f](TCanvas& c) {
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(f);
        c.FillRect(z);
      });
      LDrapeaux |= SurvolVoile;
    }
  }
  if (LDrapeaux & SurvolControleOverlay)
    SurvolControlesOverlay(TPoint{AX, AY});
  FDrapeauxSurvol = LDrapeaux;
  if (LDrapeaux != 0)
    SurveillerSortie();
}

// ---- Notices -------------------------------------------------------------------------------------

void TVarneListe::CopierTexteEtNotifier(const std::string& ATexte, const std::string& ANotice)
{
  if (ATexte.empty())
    return;
  if (EcrireTextePressePapiers(ATexte))
    NotifierDansPanneau(0, ANotice);
}

void TVarneListe::NotifierDansPanneau(int32_t AGenre, const std::string& ATexte)
{
  if (FPanneau)
    FPanneau->AfficherMessage(AGenre, ATexte, true, 2500);
}

void TVarneListe::FermerNotification()
{
  if (!FPanneau || !FPanneau->EstMessageAffiche())
    return;
  FPanneau->CacherMessage();
  if (EnDestruction())
    return;
  PresenterImage();
  (void)DonnerFocusSiPossible(this);
}
