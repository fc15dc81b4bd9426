// In-place edition: the grid never edits a value itself. It hands each cell to its column, whose
// procedure opens the modal entry and returns the key that ended it; the loop then asks the
// screen (or its own rule) which cell comes next. The loop runs inside the call that starts it.

#include <algorithm>
#include <cstdlib>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

namespace
{
// The sub-cells of a split cell, those of a split sub-cell before it, depth first.
void AplatirSousCellules(std::vector<TypeInfosCell>& ACellules, std::vector<TypeInfosCell*>& AListe)
{
  for (TypeInfosCell& LSous : ACellules) {
    if (LSous.FDrawCell == dwSplittedCell)
      AplatirSousCellules(LSous.FSplittedCells, AListe);
    AListe.push_back(&LSous);
  }
}
}  // namespace

// ---- One cell ------------------------------------------------------------------------------------

void TVarneListe::EditerContenuCellule(TAbstractInfoColonne* AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                       bool& AContinuerEdition, int32_t AMode, const TPoint& APoint, std::vector<int32_t>& AIdentifiants)
{
  // The panel's menu would open over the entry on a right click: it comes back whatever happens.
  TPopupMenu* LMenu = FPanneau ? FPanneau->GetPopupMenu() : nullptr;
  if (LMenu)
    FPanneau->SetPopupMenu(nullptr);
  struct TRemiseMenu
  {
    TVnCustomSkinListe* Panneau;
    TPopupMenu* Menu;
    ~TRemiseMenu()
    {
      if (Menu)
        Panneau->SetPopupMenu(Menu);
    }
  } LRemise{FPanneau, LMenu};

  OublierPointAppui();
  ViderCacheHtml();
  bool LTraite = false;
  uint32_t LNumero = 0;
  if (AColonne && ArticleDeLigne(ARow, LNumero, false)) {
    const TPoint LPosition{ACol, ARow};
    TypeInfosCell LInfo;
    LInfo.DefaultInfoCell(FRectEdition, LPosition);
    TListKltDrawState LEtat;
    if (AColonne->GetInfosCell(LNumero, LEtat, LInfo)) {
      LInfo.DefaultsProps(FRectEdition, LPosition);
      if (LInfo.FDrawCell != dwSplittedCell)
        LTraite = AColonne->AppliquerProcedureEditionInfosCell(LNumero, LInfo, AToucheFinale, AContinuerEdition);
      else {
        LInfo.DefaultsProps(FRectEdition, LPosition);
        DisposerCellulesScindees(FRectEdition, LInfo);
        std::vector<TypeInfosCell*> LElements;
        AplatirSousCellules(LInfo.FSplittedCells, LElements);
        LElements.push_back(&LInfo);
        for (TypeInfosCell* LElement : LElements) {
          const int32_t LId = LElement->CustomIdEditionSplitted;
          if (AMode == 1) {
            if (!LElement->FCellRect.Contains(APoint))
              continue;
            AIdentifiants.push_back(LId);
          } else if (AMode == 2 && std::find(AIdentifiants.begin(), AIdentifiants.end(), LId) == AIdentifiants.end())
            continue;
          // The frame follows the element.
          FRectEdition = LElement->FCellRect;
          const TPoint LHautGauche = ClientToScreen(FRectEdition.TopLeft());
          FRectEditionEcran = Bounds(LHautGauche.X, LHautGauche.Y, FRectEdition.Width(), FRectEdition.Height());
          Invalidate();
          if (LId < 0)
            continue;
          if (AColonne->AppliquerProcedureEditionInfosCell(LNumero, *LElement, AToucheFinale, AContinuerEdition))
            LTraite = true;
        }
      }
    }
  }
  if (!LTraite && AColonne)
    AColonne->AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
  Invalidate();
}

TRect TVarneListe::RectangleSaisie(const TRect& ARect, int32_t AMarge) const
{
  if (AMarge <= 0)
    return ARect;
  TRect r = ARect;
  const int32_t E = FHauteurTexte;
  if (r.Height() >= E + 2 * AMarge) {
    r.Top += AMarge;
    r.Bottom -= AMarge;
  } else
    r.Top += (r.Height() - E) / 2;
  r.Left += AMarge;
  r.Right -= AMarge;
  r.Bottom = r.Top + E;
  return r;
}

void TVarneListe::DessinerCadreEdition()
{
  if (!FEditionEnCours || FCelluleEditee.X < 0 || FCelluleEditee.Y < 0)
    return;
  const int32_t n = AdapterAuDPICourant(2);
  TRect r = FRectEdition;
  r.Left -= n;
  r.Right += n;
  r.Bottom += n;
  // The frame never covers the titles.
  if (FEtatCreation != 4 && FCelluleEditee.Y > FFixedRows)
    r.Top -= n;
  r.Left = std::max(0, r.Left);
  r.Right = std::min(GetWidth(), r.Right);
  if (FSaisieInterne)
    FillStdCell(r, TListKltDrawState{});
  TCanvas& LCanvas = GetCanvas();
  LCanvas.Brush().SetStyle(bsClear);
  LCanvas.Pen().SetWidth(1);
  LCanvas.Pen().SetColor(CouleurTraitsTitre());
  for (int32_t i = 0; i < n; ++i) {
    LCanvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    r.Left += 1;
    r.Top += 1;
    r.Right -= 1;
    r.Bottom -= 1;
  }
  LCanvas.Brush().SetStyle(bsSolid);
}

// ---- The entries' host ---------------------------------------------------------------------------

TRect TVarneListe::RectangleEdition(const TRect& APropose)
{
  if (FEditionEnCours && !FRectEdition.IsEmpty()) {
    FSaisieInterne = true;
    return RectangleSaisie(FRectEdition, MargeTexte());
  }
  const TPoint LCentre{(APropose.Left + APropose.Right) / 2, (APropose.Top + APropose.Bottom) / 2};
  const TListCoord LCellule = MouseCoord(LCentre.X, LCentre.Y);
  if (LCellule.X < 0 || LCellule.Y < 0)
    return APropose;
  return CellRect(LCellule.X, LCellule.Y);
}

int TVarneListe::ValeurEdition(int ADefaut) { return TaillePoliceZoom(); }

// ---- The loop ------------------------------------------------------------------------------------

TListCoord TVarneListe::RegleCelluleSuivante(TypeToucheDeValidation ATouche)
{
  if (FEtatCreation == 4)
    return (ATouche == tvRetour || ATouche == tvTabulationAvant) ? TListCoord::Create(1, 0) : TListCoord::Create(0, 0);
  switch (ATouche) {
    case tvRetour:
    case tvFlecheBas:
    case tvPageBas: return TListCoord::Create(0, 1);
    case tvTabulationAvant:
    case tvFin:
    case tvFlecheDroite: return TListCoord::Create(1, 0);
    case tvFlecheHaut:
    case tvPageHaut: return TListCoord::Create(0, -1);
    case tvTabulationArriere:
    case tvDebut:
    case tvFlecheGauche: return TListCoord::Create(-1, 0);
    default: return TListCoord::Create(0, 0);
  }
}

bool TVarneListe::EditerCellule(const TListCoord& ACellule) { return EditerCelluleDepuis(ACellule, 0, -1, -1); }

bool TVarneListe::EditerCelluleDepuis(const TListCoord& ACellule, int32_t AMode, int32_t AX, int32_t AY)
{
  TListCoord LCellule = DebutFusion(ACellule);
  FEditionAccordee = false;
  if (!RequeteModification(LCellule))
    return false;
  FEditionAccordee = true;
  if (CanFocus())
    SetFocus();
  std::vector<int32_t> LIdentifiants;
  const int32_t LGauche = LeftCol();
  AfficherCelluleEdition(LCellule);
  SurModification();
  Invalidate();
  // A creation sequence keeps its own flag, which chooses the next-cell rule.
  if (FEtatCreation != 4)
    FEtatCreation = 16;

  // Whatever way the loop ends, also when an editor raises: the screen hears of the end, the
  // columns scrolled back, the grid out of its editing state.
  auto LTerminer = [&]() {
    FSaisieInterne = false;
    if (FPanneauGrille)
      FPanneauGrille->DoTerminerEdition();
    if (LeftCol() != LGauche)
      DeplacerTopLeft(LGauche, TopRow());
    Invalidate();
    FEtatCreation = 0;
  };

  TAbstractInfoColonne* LColonne = ColonneAffichee(LCellule.X);
  bool LContinuer = LColonne && LColonne->EditableAvecProcedureEdition();
  bool LResultat = true;  // the key before any entry counts as Enter
  int32_t LMode = AMode;
  try {
    while (LContinuer && GetVisible()) {
      DefinirCourante(LCellule.X, LCellule.Y);
      AfficherCadreEdition(LCellule);
      TypeToucheDeValidation LTouche = tvRetour;
      bool LSuite = true;
      EditerContenuCellule(LColonne, LCellule.X, LCellule.Y, LTouche, LSuite, LMode, TPoint{AX, AY}, LIdentifiants);
      MasquerCadreEdition();
      FSaisieInterne = false;
      LResultat = LTouche == tvRetour;
      if (FPanneauGrille && (FPanneauGrille->NombreLignesFixesBas() > 0 || FPanneauGrille->NombreColonnesFixesDroite() > 0) && GetParent())
        GetParent()->Invalidate();
      if (LMode == 1)
        LMode = 2;
      if (!LSuite || !GetVisible())
        break;

      TListCoord LOffset = TListCoord::Create(0, 0);
      if (!FPanneauGrille || !FPanneauGrille->DoContinuerEdition(LCellule, LTouche, LOffset))
        LOffset = RegleCelluleSuivante(LTouche);
      if (LOffset.X > 0)
        LOffset.X += std::max(0, ColSpanCellule(LCellule) - 1);
      int32_t LCol = LCellule.X + LOffset.X;
      if (LCol >= FColCount)
        break;
      int32_t LLigne = LCellule.Y;
      if (LOffset.Y == 0) {
        if (LOffset.X == 0)
          break;
      } else {
        // Rows hidden by the row search (no height) do not count.
        const int32_t LPas = LOffset.Y < 0 ? -1 : 1;
        const int32_t LVoulu = std::abs(LOffset.Y);
        int32_t LCompte = 0;
        LLigne = -1;
        for (int32_t r = LCellule.Y + LPas; r >= FFixedRows && r < FRowCount; r += LPas)
          if (GetRowHeights(r) != 0 && ++LCompte == LVoulu) {
            LLigne = r;
            break;
          }
        if (LLigne < 0)
          break;
      }
      const int32_t LNombreVisibles = std::min(FColCount, FColonnesVisibles.Count());
      TAbstractInfoColonne* LSuivante = nullptr;
      if (std::abs(LOffset.X) == 1) {
        for (int32_t c = LCellule.X + LOffset.X; c >= 0 && c < LNombreVisibles; c += LOffset.X) {
          TAbstractInfoColonne* LCandidate = ColonneAffichee(c);
          if (LCandidate && LCandidate->EditableAvecProcedureEdition()) {
            LSuivante = LCandidate;
            LCol = c;
            break;
          }
        }
      } else if (LCol >= 0 && LCol < LNombreVisibles)
        LSuivante = ColonneAffichee(LCol);
      if (!LSuivante || !LSuivante->EditableAvecProcedureEdition())
        break;

      LColonne = LSuivante;
      LCellule = TListCoord::Create(LCol, LLigne);
      DefinirCourante(LCellule.X, LCellule.Y);
      if (FOptions.Contient(goCellSelect)) {
        FCellsSelection.assign(1, LCellule);
        NotifierSelectionPanneau();
        TListKltDrawInfo LAxes;
        CalculerAxes(LAxes);
        if (LCellule.Y < TopRow() || LCellule.Y >= TopRow() + NombresVisibles(LAxes).Y)
          AfficherCellule(LCellule);
      } else {
        TypeEnsemble<uint32_t> LLignes;
        (void)LLignes.Inclure(static_cast<uint32_t>(LCellule.Y - FFixedRows + 1));
        DefinirSelectionLignes(LLignes);
        AfficherSelection();
      }
    }
  } catch (...) {
    MasquerCadreEdition();
    LTerminer();
    throw;
  }
  LTerminer();
  return LResultat;
}

// ---- The creation row ----------------------------------------------------------------------------

void TVarneListe::EditerSequenceCreation(const TListCoord& ACellule)
{
  auto LBornee = [this](TListCoord C) {
    return TListCoord::Create(std::max(0, std::min(C.X, FColCount - 1)), std::max(0, std::min(C.Y, FRowCount - 1)));
  };
  const TListCoord LRetour = ACellule;
  FEtatCreation = 4;
  const int32_t LLigne = FFixedRows - 1;
  std::vector<int32_t> LIdentifiants;
  auto LTerminer = [&]() {
    FSaisieInterne = false;
    if (FPanneauGrille)
      FPanneauGrille->DoTerminerEdition();
    FEtatCreation = 0;
    Invalidate();
  };
  try {
    bool LCreation = true;
    while (LCreation) {
      ViderSelection();
      bool LEdite = false;
      const int32_t n = static_cast<int32_t>(FSequenceCreation.size());
      for (int32_t k = 0; LCreation && k >= 0 && k < n;) {
        const int32_t LNumero = FSequenceCreation[static_cast<size_t>(k)];
        if (LNumero == 0 || LNumero > NombreColonnes())
          break;
        TypeToucheDeValidation LTouche = tvRetour;
        TAbstractInfoColonne* LColonne = InfoColonne(LNumero);
        const int32_t LPosition = LColonne ? FColonnesVisibles.IndexOf(LColonne) : -1;
        const TListCoord LCellule = TListCoord::Create(LPosition, LLigne);
        if (LPosition >= 0 && LColonne->EditableAvecProcedureEdition()) {
          LEdite = true;
          DefinirCourante(LPosition, LLigne);
          AfficherCelluleEdition(LCellule);
          AfficherCadreEdition(LCellule);
          try {
            EditerContenuCellule(LColonne, LPosition, LLigne, LTouche, LCreation, 0, TPoint{-1, -1}, LIdentifiants);
          } catch (...) {
            MasquerCadreEdition();
            throw;
          }
          MasquerCadreEdition();
        }
        if (!LCreation)
          break;
        TListCoord LOffset = TListCoord::Create(0, 0);
        if (!FPanneauGrille || !FPanneauGrille->DoContinuerEdition(LCellule, LTouche, LOffset))
          LOffset = RegleCelluleSuivante(LTouche);
        // A step of none would edit the same column for ever.
        if (LOffset.X == 0)
          break;
        k += LOffset.X;
      }
      if (!LEdite)
        LCreation = false;
      else if (LCreation)
        LCreation = FPanneauGrille && FPanneauGrille->DoTerminerCreation();
      const TListCoord LFin = LBornee(LRetour);
      DefinirCourante(LFin.X, LFin.Y);
      AfficherCelluleEdition(LFin);
    }
  } catch (...) {
    LTerminer();
    throw;
  }
  LTerminer();
}
