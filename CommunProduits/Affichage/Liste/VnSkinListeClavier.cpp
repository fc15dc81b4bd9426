// The grid's keyboard: moves of the current cell or row, paging, the walk through a tree of
// articles with Left and Right, Shift ranges, and the typing search that jumps to the first row
// whose cell in the sort column starts like the typed text.

#include <algorithm>

#include "CommunProduits/Affichage/DonneesListe/ParseurListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "Plateforme/Systeme/Unicode.h"

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

void TVarneListe::TerminerRecherche()
{
  const bool LActive = !FTexteRecherche.empty() && FEtatRecherche != 0;
  FResultatRecherche.Methode = apPire;
  FResultatRecherche.Index = -1;
  FTexteRecherche.clear();
  FRecherche.Oublier();
  if (LActive && FMinuterieRecherche) {
    ArreterTimer(TimerRecherche);
    if (HandleAllocated())
      RecopierImage();
  }
  FEtatRecherche = 0;
}

// ---- Walks over selectable rows ------------------------------------------------------------------

bool TVarneListe::LigneSuivanteSelectionnable(TListCoord& ACellule)
{
  const int32_t LDepart = ACellule.Y;
  int32_t r = LDepart + 1;
  while (r < FRowCount && !EstSelectionnable(TListCoord::Create(ACellule.X, r), false))
    ++r;
  // Running out of rows, or stopping on a hidden one, keeps the row where it was.
  if (r >= FRowCount || GetRowHeights(r) == 0) {
    ACellule.Y = LDepart;
    return false;
  }
  ACellule.Y = r;
  return true;
}

bool TVarneListe::LignePrecedenteSelectionnable(TListCoord& ACellule)
{
  const int32_t LDepart = ACellule.Y;
  int32_t r = LDepart - 1;
  while (r > FFixedRows && !EstSelectionnable(TListCoord::Create(ACellule.X, r), false))
    --r;
  if (r < FFixedRows || GetRowHeights(r) == 0) {
    ACellule.Y = LDepart;
    return false;
  }
  ACellule.Y = r;
  return true;
}

// ---- Keys ----------------------------------------------------------------------------------------

namespace
{
bool EstToucheDeplacement(WPARAM AKey)
{
  return AKey == VK_PRIOR || AKey == VK_NEXT || AKey == VK_LEFT || AKey == VK_UP || AKey == VK_RIGHT || AKey == VK_DOWN;
}
}  // namespace

bool TVarneListe::LigneCumulDeployable(int32_t ARow, TypeInfoCumul& ACumul)
{
  return InfosCumulLigne(ARow, ACumul) && ACumul.EstDeployable();
}

int32_t TVarneListe::LigneDeArticle(uint32_t AArticle)
{
  TIndexComparaison_* LOrdre = FInterfaceurListe ? FInterfaceurListe->GetClassementTri() : nullptr;
  if (!LOrdre)
    return -1;
  const int32_t LRang = LOrdre->RangDeNumero(AArticle);
  return LRang > 0 ? LRang + FFixedRows - 1 : -1;
}

void TVarneListe::FlecheDansArbre(WPARAM AKey, TListCoord& ANouvelle)
{
  uint32_t LArticle = 0;
  if (!ArticleDeLigne(ANouvelle.Y, LArticle, true))
    return;
  FFlecheCumulTraitee = true;
  TypeInfoCumul LCumul;
  const bool LDeployable = LigneCumulDeployable(ANouvelle.Y, LCumul);
  if (AKey == VK_LEFT) {
    if (LDeployable && LCumul.FEstDeploye) {
      (void)DeployerLigne(LCumul, false);
      return;
    }
    if (const uint32_t LPere = FInterfaceurListe->GetNumeroPere(LArticle); LPere != 0)
      if (const int32_t r = LigneDeArticle(LPere); r >= 0)
        ANouvelle.Y = r;
    return;
  }
  if (LDeployable && !LCumul.FEstDeploye) {
    (void)DeployerLigne(LCumul, true);
    return;
  }
  const TTableauCardinaux LFils = FInterfaceurListe->GetDescendants(LArticle, true, true);
  if (LFils.Length() > 0)
    if (const int32_t r = LigneDeArticle(LFils[0]); r >= 0)
      ANouvelle.Y = r;
}

void TVarneListe::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TCustomControl::KeyDown(AKey, AShift);
  FFlecheCumulTraitee = false;
  if (FPanneauGrille)
    FPanneauGrille->DoToucheGrille(AKey, AShift);
  const bool LCadre = AKey == VK_CONTROL && DetecterSurvol();
  if (!ToucheAcceptee(static_cast<uint16_t>(AKey), AShift) || FFixedRows >= FRowCount) {
    AKey = 0;
    return;
  }
  if (LCadre)
    return;

  TListCoord LNouvelle = FCurrent;
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  const TPoint LVisibles = NombresVisibles(LAxes);
  if (AShift.Contient(ssShift) && EstToucheDeplacement(AKey)) {
    FEtatSouris = 5;
    if (FPanneauGrille)
      FPanneauGrille->DebutSelectionPlageClavier();
  }
  if (!CelluleDeTouche(AKey, AShift, LVisibles, LNouvelle))
    return;

  if (LNouvelle != FCurrent) {
    LNouvelle.X = std::clamp(LNouvelle.X, 0, FColCount - 1);
    LNouvelle.Y = std::clamp(LNouvelle.Y, FFixedRows, FRowCount - 1);
  }
  if (LNouvelle == FCurrent) {
    if (CanFocus())
      SetFocus();
    return;
  }
  if (EstSelectionnableRequete(LNouvelle, false)) {
    AllerACelluleClavier(LNouvelle, AShift, LAxes, LVisibles);
    AKey = 0;
    if (CanFocus())
      SetFocus();
    return;
  }
  if (FKltOptions.Contient(SansSelection))
    return;
  const TListCoord LMax = CalcMaxTopLeft(TListCoord::Create(FColCount - 1, FRowCount - 1), LAxes);
  DeplacerTopLeft(FFixedCols, std::clamp(HautPourLigne(LNouvelle.Y, LVisibles), FFixedRows, std::max(FFixedRows, LMax.Y)));
  DefinirCourante(FCurrent.X, LNouvelle.Y);
  Invalidate();
}

bool TVarneListe::CelluleDeTouche(WPARAM AKey, TShiftState AShift, const TPoint& AVisibles, TListCoord& ANouvelle)
{
  const bool LCtrl = AShift.Contient(ssCtrl);
  const bool LModeCellule = FOptions.Contient(goCellSelect);
  switch (AKey) {
    case VK_PRIOR:
      if (LCtrl)
        ANouvelle.Y = TopRow();
      else
        ANouvelle.Y = ANouvelle.Y > FFixedRows + AVisibles.Y - 1 ? ANouvelle.Y - AVisibles.Y : FFixedRows;
      break;
    case VK_NEXT:
      if (LCtrl)
        ANouvelle.Y = std::min(FRowCount - 1, TopRow() + std::max(1, AVisibles.Y) - 1);
      else
        ANouvelle.Y = ANouvelle.Y < FRowCount - 1 - AVisibles.Y ? ANouvelle.Y + AVisibles.Y : FRowCount - 1;
      break;
    case VK_END:
      if (LCtrl)
        ANouvelle = TListCoord::Create(FColCount - 1, FRowCount - 1);
      else if (LModeCellule)
        ANouvelle.X = FColCount - 1;
      else
        ANouvelle.Y = FRowCount - 1;
      break;
    case VK_HOME:
      if (LCtrl)
        ANouvelle = TListCoord::Create(FFixedCols, FFixedRows);
      else if (LModeCellule)
        ANouvelle.X = FFixedCols;
      else
        ANouvelle.Y = FFixedRows;
      break;
    case VK_LEFT:
      if (!LModeCellule)
        FlecheDansArbre(AKey, ANouvelle);
      else if (FStructPaint.FNBColsVisible > 0)
        ANouvelle.X = std::clamp(DebutFusion(FCurrent).X - 1, 0, FColCount - 1);
      break;
    case VK_UP:
      if (LCtrl) {
        // A new top row is computed from the top row, but neither the view nor the current
        // cell follows it.
        TListCoord LHaut = TListCoord::Create(FCurrent.X, TopRow());
        (void)LignePrecedenteSelectionnable(LHaut);
      } else if (ANouvelle.Y > FFixedRows)
        (void)LignePrecedenteSelectionnable(ANouvelle);
      break;
    case VK_RIGHT:
      if (!LModeCellule)
        FlecheDansArbre(AKey, ANouvelle);
      else if (FStructPaint.FNBColsVisible > 0)
        if (const TMetaInfosCell* LMeta = MetaInfosCellule(FCurrent))
          ANouvelle.X = std::clamp(std::max(LMeta->FRightCol, FCurrent.X) + 1, 0, FColCount - 1);
      break;
    case VK_DOWN:
      if (LCtrl) {
        TListCoord LHaut = TListCoord::Create(FCurrent.X, TopRow());
        (void)LigneSuivanteSelectionnable(LHaut);
      } else if (ANouvelle.Y < FRowCount - 1)
        (void)LigneSuivanteSelectionnable(ANouvelle);
      break;
    case VK_DELETE: DemanderSuppressionSelection(); return false;
    case VK_ESCAPE:
      if (EstEditable() && FEtatCreation != 0 && FPanneauGrille)
        FPanneauGrille->NotifierSelection();
      break;
    default: break;
  }
  return true;
}

void TVarneListe::AllerACelluleClavier(const TListCoord& ANouvelle, TShiftState AShift, const TListKltDrawInfo& AAxes,
                                       const TPoint& AVisibles)
{
  const bool LModeCellule = FOptions.Contient(goCellSelect);
  TerminerRecherche();
  TypeCellSelectKind LGenre = LModeCellule ? ctkCell : ctkRow;
  if (FPanneauGrille)
    FPanneauGrille->DoSelectKind(ANouvelle.X, ANouvelle.Y, LGenre);
  const bool LCellules = LGenre == ctkCell || (LGenre != ctkRow && LModeCellule);
  const bool LPlage = FKltOptions.Contient(AvecMultiSelec) && AShift.Contient(ssShift);
  if (LCellules) {
    if (LPlage && !CellsSelection().empty())
      SelectionnerPlageCellules(CellsSelection().front(), ANouvelle);
    else
      SelectionnerCelluleSeule(ANouvelle);
  } else if (LPlage && FSelection.Count() > 0)
    EtendreSelectionLignes(ANouvelle);
  else
    SelectionnerLigneSeule(ANouvelle);

  TListCoord LTopLeft = FTopLeft;
  if (ANouvelle.X < LeftCol() || ANouvelle.X > LeftCol() + AVisibles.X)
    LTopLeft.X = ANouvelle.X;
  LTopLeft.Y = HautPourLigne(ANouvelle.Y, AVisibles);
  if (LTopLeft != FTopLeft) {
    const TListCoord LMax = CalcMaxTopLeft(TListCoord::Create(FColCount - 1, FRowCount - 1), AAxes);
    DeplacerTopLeft(std::clamp(LTopLeft.X, FFixedCols, std::max(FFixedCols, LMax.X)),
                    std::clamp(LTopLeft.Y, FFixedRows, std::max(FFixedRows, LMax.Y)));
  }
  DefinirCourante(ANouvelle.X, ANouvelle.Y);
}

// ---- Typing search -------------------------------------------------------------------------------

TAbstractInfoColonne* TVarneListe::ColonneRecherche()
{
  const std::string LNom = FPanneauGrille ? FPanneauGrille->NomColonneTri() : std::string();
  return LNom.empty() ? nullptr : ColonneAfficheeParNom(LNom);
}

bool TVarneListe::TriDescendant() { return FInterfaceurListe && static_cast<uint8_t>(FInterfaceurListe->GetSensTri()[0]) == 255; }

void TVarneListe::KeyPress(char16_t& AKey)
{
  TCustomControl::KeyPress(AKey);
  const TShiftState LEtats = EtatTouches();
  if (LEtats.Contient(ssAlt) || LEtats.Contient(ssCtrl))
    return;
  if (AKey == 13) {
    if (EstEditable())
      AKey = 0;
    TerminerRecherche();
    return;
  }
  const std::optional<char32_t> LDonne = FRecherche.Caractere(AKey);
  if (!LDonne)
    return;
  const char32_t LCaractere = *LDonne;
  const bool LAccepte = AKey == 8 || AKey == 27 || TGrilleRecherche::EstCaractereRecherche(LCaractere);
  if (!LAccepte || FFixedRows >= FRowCount)
    return;
  if (AKey == 27) {
    if (!FTexteRecherche.empty())
      TerminerRecherche();
    AKey = 0;
    return;
  }
  if (AKey == 8)
    TGrilleRecherche::RetirerDernierCaractere(FTexteRecherche);
  else
    AjouterCaractereUtf8(FTexteRecherche, LCaractere);
  ChercherTexteTape();
}

void TVarneListe::ChercherTexteTape()
{
  ArreterTimer(TimerRecherche);
  FPremiereLigneRecherche = FFixedRows;
  FDerniereLigneRecherche = FRowCount - 1;
  const bool LModeCellule = FOptions.Contient(goCellSelect);
  int32_t LDepart = -1;
  if (LModeCellule) {
    if (!CellsSelection().empty())
      LDepart = CellsSelection().front().Y;
  } else if (FSelection.Count() > 0)
    LDepart = static_cast<int32_t>(FSelection[0]) + FFixedRows - 1;
  const bool LAvecDepart = LDepart >= 0;

  int32_t LTrouvee = -1;
  TMatchParse LMatch;
  if (!GOptionsLibrairies.ForcerParseurListeAutomatique && FPanneauGrille) {
    int32_t LReponse = -1;
    if (FPanneauGrille->DoParseur(FTexteRecherche, LReponse)) {
      FEtatRecherche = 2;
      if (LReponse >= 0) {
        LTrouvee = LReponse + FFixedRows - 1;
        LMatch.Methode = apValeur;
        LMatch.Index = LTrouvee;
      }
    }
  }
  TAbstractInfoColonne* LColonne = nullptr;
  if (LTrouvee < 0 && GOptionsLibrairies.AutoriserParseurListeAutomatique) {
    LColonne = ColonneRecherche();
    if (!LColonne || !ChercherDansColonne(LColonne, LAvecDepart ? LDepart : -1, LMatch))
      return;
    LTrouvee = LMatch.Index;
  }

  if (LTrouvee >= 0) {
    FResultatRecherche = LMatch;
    LTrouvee = std::clamp(LTrouvee, FFixedRows, FRowCount - 1);
    const int32_t LCol = LColonne ? std::max(0, FColonnesVisibles.IndexOf(LColonne)) : FCurrent.X;
    if (LTrouvee != LDepart || (FSelection.Count() == 0 && CellsSelection().empty())) {
      const TListCoord LCellule = TListCoord::Create(LModeCellule ? LCol : FCurrent.X, LTrouvee);
      if (LModeCellule)
        SelectionnerCelluleSeule(LCellule);
      else
        SelectionnerLigneSeule(LCellule);
      AfficherCellule(LCellule);
      DefinirCourante(LCellule.X, LCellule.Y);
      Click();
      if (CanFocus())
        SetFocus();
    }
  }
  DemarrerTimer(TimerRecherche, DureeRecherche(TGrilleRecherche::NombreCaracteres(FTexteRecherche)));
  if (HandleAllocated())
    RecopierImage();
}

bool TVarneListe::ChercherDansColonne(TAbstractInfoColonne* AColonne, int32_t ADepart, TMatchParse& AMatch)
{
  // Without a start row the search starts at the first selectable row.
  int32_t LDepart = ADepart;
  if (LDepart < 0) {
    TListCoord c = TListCoord::Create(std::max(0, FCurrent.X), FFixedRows - 1);
    if (!LigneSuivanteSelectionnable(c))
      return false;
    LDepart = c.Y;
  }
  uint32_t LArticle = 0;
  const bool LAvecArticle = ArticleDeLigne(LDepart, LArticle, true);
  TypeInfoCumul LCumulDepart;
  if (LAvecArticle) {
    TypeInfosCell LInfo;
    const bool LCumul = InfosCumulCellule(std::max(0, FCurrent.X), LDepart, LCumulDepart, LInfo);
    const bool LDansParent =
      !LCumul || LCumulDepart.FLevel >= LCumulDepart.FLevelMax || LCumulDepart.OptionsCumul.Contient(ocSelectionnable);
    // The search stays among the brothers of the start row, or among the children of a
    // grouping row that cannot be selected.
    const uint32_t LRacine = LDansParent ? FInterfaceurListe->GetNumeroPere(LArticle) : LArticle;
    if (LRacine != 0) {
      const int32_t LLigneRacine = LigneDeArticle(LRacine);
      const TTableauCardinaux LDescendants = FInterfaceurListe->GetDescendants(LRacine, false, true);
      FPremiereLigneRecherche = LLigneRacine + 1;
      FDerniereLigneRecherche = FPremiereLigneRecherche;
      for (uint32_t n : LDescendants)
        FDerniereLigneRecherche = std::max(FDerniereLigneRecherche, LigneDeArticle(n));
    }
  }
  const int32_t LCol = std::max(0, FColonnesVisibles.IndexOf(AColonne));
  // The cache also serves statistics and measures: a new search fills it again for its column.
  if (FRecherche.ColonneACollecter(LCol, FCellulesColonne.empty())) {
    CollecterInfosCellsColonne(LCol, iceParseur);
    FRecherche.ColonneCollectee(LCol);
  }
  FDerniereLigneRecherche = std::min(FDerniereLigneRecherche, static_cast<int32_t>(FCellulesColonne.size()));
  if (static_cast<int32_t>(FCellulesColonne.size()) < FPremiereLigneRecherche)
    return false;

  // The candidates of one range and level are kept while the search lasts: the keys that follow
  // only match again.
  const TGrilleRecherche::TCleCandidats LCle{FPremiereLigneRecherche, FDerniereLigneRecherche, LAvecArticle ? LCumulDepart.FLevel : -1,
                                             TriDescendant()};
  const std::vector<TypeInfosCell>& LCandidats = FRecherche.Candidats(LCle, FCellulesColonne, [&](const TypeInfosCell& ACellule) {
    if (LAvecArticle)
      return ACellule.Level == LCumulDepart.FLevel;
    TypeInfoCumul LCumul;
    return ACellule.Level == 0 || (InfosCumulLigne(ACellule.FCellPos.Y, LCumul) && LCumul.FLevel >= LCumul.FLevelMax);
  });
  const TypeDrawCell LGenre = TypeCelluleDominant(LCandidats);
  if (LGenre == dwDefault || LGenre == dwImage || LGenre == dwGlyvoFont || LGenre == dwCoche)
    return false;
  if (!LCandidats.empty()) {
    FEtatRecherche = 1;
    AMatch = ChercherValeurDansColonne(FTexteRecherche, LCandidats, LGenre);
  }
  return true;
}
