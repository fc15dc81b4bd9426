// The grid's keyboard: moves of the current cell or row, paging, the walk through a tree of
// articles with Left and Right, Shift ranges, and the typing search that jumps to the first row
// whose cell in the sort column starts like the typed text.

#include <algorithm>

#include "CommunProduits/Affichage/DonneesListe/ParseurListe.h"
#include "CommunProduits/Affichage/Liste/Grille/ClavierGrille.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "Plateforme/Systeme/Unicode.h"

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

void TVarneListe::TerminerRecherche()
{
  // Read before the resets below: once the text is cleared this test would be false, and the timer
  // and the image would be left as they were.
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

// The grid's answers to the keyboard (TClavierGrille), made for each key.
class TVarneListe::THoteClavier final : public ISourceClavierGrille
{
public:
  explicit THoteClavier(TVarneListe& AGrille) : G(AGrille) {}

  bool Selectionnable(const TListCoord& ACellule) override { return G.EstSelectionnable(ACellule, false); }
  int32_t HauteurLigne(int32_t ARow) override { return G.GetRowHeights(ARow); }
  TListCoord DebutFusion(const TListCoord& ACellule) override { return G.DebutFusion(ACellule); }
  // ACol is written when the cell has merge information; otherwise the caller's value stays and
  // the answer is false.
  bool ColonneDroite(const TListCoord& ACellule, int32_t& ACol) override
  {
    const TMetaInfosCell* LMeta = G.MetaInfosCellule(ACellule);
    if (LMeta)
      ACol = LMeta->FRightCol;
    return LMeta != nullptr;
  }
  bool ArticleArbre(int32_t ARow, uint32_t& AArticle) override { return G.ArticleDeLigne(ARow, AArticle, true); }
  // The order of the test matters: InfosCumulLigne fills ACumul, and EstDeployable is read when
  // that succeeded.
  bool CumulDeployable(int32_t ARow, TypeInfoCumul& ACumul) override { return G.InfosCumulLigne(ARow, ACumul) && ACumul.EstDeployable(); }
  void Deployer(const TypeInfoCumul& ACumul, bool ADeployer) override { (void)G.DeployerLigne(ACumul, ADeployer); }
  uint32_t Pere(uint32_t AArticle) override { return G.FInterfaceurListe->GetNumeroPere(AArticle); }
  // Gives the first of the descendants, or 0 when there are none; ChercherDansColonne likewise
  // reads article 0 as no article.
  uint32_t PremierFils(uint32_t AArticle) override
  {
    const TTableauCardinaux LFils = G.FInterfaceurListe->GetDescendants(AArticle, true, true);
    return LFils.Length() > 0 ? LFils[0] : 0;
  }
  int32_t LigneDeArticle(uint32_t AArticle) override { return G.LigneDeArticle(AArticle); }
  void DemanderSuppression() override { G.DemanderSuppressionSelection(); }
  void AnnulerCreation() override
  {
    if (G.EstEditable() && G.FEtatCreation != 0 && G.FPanneauGrille)
      G.FPanneauGrille->NotifierSelection();
  }

private:
  TVarneListe& G;
};

// Copies the grid's state by value. A later change of the current cell, the counts or the top row
// does not reach a TForme already made, so each call builds a new one.
TClavierGrille::TForme TVarneListe::FormeClavier(const TPoint& AVisibles)
{
  TClavierGrille::TForme F;
  F.ColCount = FColCount;
  F.RowCount = FRowCount;
  F.FixedCols = FFixedCols;
  F.FixedRows = FFixedRows;
  F.TopRow = TopRow();
  F.Courante = FCurrent;
  F.Visibles = AVisibles;
  F.ModeCellule = FOptions.Contient(goCellSelect);
  F.ColonnesAffichees = FStructPaint.FNBColsVisible > 0;
  return F;
}

bool TVarneListe::LigneSuivanteSelectionnable(TListCoord& ACellule)
{
  THoteClavier LHote(*this);
  return TClavierGrille(LHote, FormeClavier({})).LigneSuivante(ACellule);
}

bool TVarneListe::LignePrecedenteSelectionnable(TListCoord& ACellule)
{
  THoteClavier LHote(*this);
  return TClavierGrille(LHote, FormeClavier({})).LignePrecedente(ACellule);
}

// ---- Keys ----------------------------------------------------------------------------------------

namespace
{
// Home and End are not in the list, so with Shift they do not start the keyboard range announced
// in KeyDown.
bool EstToucheDeplacement(WPARAM AKey)
{
  return AKey == VK_PRIOR || AKey == VK_NEXT || AKey == VK_LEFT || AKey == VK_UP || AKey == VK_RIGHT || AKey == VK_DOWN;
}
}  // namespace

void TVarneListe::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TCustomControl::KeyDown(AKey, AShift);
  FFlecheCumulTraitee = false;
  if (FPanneauGrille)
    FPanneauGrille->DoToucheGrille(AKey, AShift);
  // DetecterSurvol runs for the Ctrl key alone, and before the key can be refused. When it answers
  // true, an accepted Ctrl goes no further than the test below.
  const bool LCadre = AKey == VK_CONTROL && DetecterSurvol();
  // A refused key is set to 0. So is any key when no row follows the fixed ones, for example 1
  // fixed row out of 1; past this point FFixedRows <= FRowCount - 1, which the row clamp below
  // needs.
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
  // Declared before LClavier, which works through it, so that it is destroyed after it.
  THoteClavier LHote(*this);
  TClavierGrille LClavier(LHote, FormeClavier(LVisibles));
  const bool LDeplacement = LClavier.CelluleDeTouche(AKey, AShift, LNouvelle);
  // Copied before the return below: an arrow that folds or unfolds a grouping row may move
  // nothing, yet the flag must be kept.
  FFlecheCumulTraitee = LClavier.FlecheCumulTraitee();
  if (!LDeplacement)
    return;

  // A move past the edge comes back to it: with 10 rows, row 10 becomes row 9. If that is the
  // current cell, the next test just takes the focus and leaves AKey as it is.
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
  // The target cannot be selected: the view scrolls to it and the current row follows, while the
  // selection and the current column stay unchanged.
  const TListCoord LMax = CalcMaxTopLeft(TListCoord::Create(FColCount - 1, FRowCount - 1), LAxes);
  // std::clamp needs its lower bound not to exceed the upper one. With 1 fixed row and LMax.Y at
  // 0, std::max lifts the upper bound to 1.
  DeplacerTopLeft(FFixedCols, std::clamp(HautPourLigne(LNouvelle.Y, LVisibles), FFixedRows, std::max(FFixedRows, LMax.Y)));
  DefinirCourante(FCurrent.X, LNouvelle.Y);
  Invalidate();
}

void TVarneListe::AllerACelluleClavier(const TListCoord& ANouvelle, TShiftState AShift, const TListKltDrawInfo& AAxes,
                                       const TPoint& AVisibles)
{
  const bool LModeCellule = FOptions.Contient(goCellSelect);
  TerminerRecherche();
  // The grid's mode gives the first proposal, which is handed to the panel before it is used.
  TypeCellSelectKind LGenre = LModeCellule ? ctkCell : ctkRow;
  if (FPanneauGrille)
    FPanneauGrille->DoSelectKind(ANouvelle.X, ANouvelle.Y, LGenre);
  // A kind that is neither ctkCell nor ctkRow falls back on the grid's own mode.
  const bool LCellules = LGenre == ctkCell || (LGenre != ctkRow && LModeCellule);
  const bool LPlage = FKltOptions.Contient(AvecMultiSelec) && AShift.Contient(ssShift);
  if (LCellules) {
    // A Shift range starts at the first cell already selected. With nothing selected there is no
    // anchor, and the cell is selected alone.
    if (LPlage && !CellsSelection().empty())
      SelectionnerPlageCellules(CellsSelection().front(), ANouvelle);
    else
      SelectionnerCelluleSeule(ANouvelle);
  } else if (LPlage && FSelection.Count() > 0)
    EtendreSelectionLignes(ANouvelle);
  else
    SelectionnerLigneSeule(ANouvelle);

  TListCoord LTopLeft = FTopLeft;
  // The left column changes when the target is outside the view. With LeftCol at 2 and AVisibles.X
  // at 5, columns 2 to 7 leave it alone and column 8 becomes the new left column.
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

void TVarneListe::KeyPress(char16_t& AKey)
{
  TCustomControl::KeyPress(AKey);
  const TShiftState LEtats = EtatTouches();
  if (LEtats.Contient(ssAlt) || LEtats.Contient(ssCtrl))
    return;
  // Enter ends the search whether or not the grid is editable; an editable grid also consumes the
  // key.
  if (AKey == 13) {
    if (EstEditable())
      AKey = 0;
    TerminerRecherche();
    return;
  }
  // A char16_t cannot hold a code point above U+FFFF, so one character may take two calls. When no
  // character comes back, the searched text stays as it was.
  const std::optional<char32_t> LDonne = FRecherche.Caractere(AKey);
  if (!LDonne)
    return;
  const char32_t LCaractere = *LDonne;
  // Backspace (8) and Escape (27) are commands, not text, so they are let through apart from the
  // character test.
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
  // Reached after Backspace too, so that the match follows the shortened text.
  ChercherTexteTape();
}

void TVarneListe::ChercherTexteTape()
{
  ArreterTimer(TimerRecherche);
  // The whole range of data rows is the default; ChercherDansColonne may narrow it to one branch
  // of the tree.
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
  // The panel's own search goes first, unless the option forces the automatic one. Its answer is a
  // data row, converted as above; a negative answer means no row and lets the automatic search
  // try.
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
    // LColonne is still null when the panel gave the row: the current column is then used.
    const int32_t LCol = LColonne ? std::max(0, FColonnesVisibles.IndexOf(LColonne)) : FCurrent.X;
    // If the match is still the start row, nothing is selected again and Click is not repeated for
    // each typed letter. An empty selection lifts that restriction.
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

// False means that this column cannot be searched and makes the caller stop. True does not promise
// a match: with no candidates AMatch keeps the caller's value.
bool TVarneListe::ChercherDansColonne(TAbstractInfoColonne* AColonne, int32_t ADepart, TMatchParse& AMatch)
{
  // Without a start row the search starts at the first selectable row.
  int32_t LDepart = ADepart;
  if (LDepart < 0) {
    // Starts on the last fixed row, so that the step to the next selectable row can reach the
    // first data row.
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
    // A grouping row at level 1 of 3 that cannot be selected gives false, and its children are
    // searched. At level 3 of 3, or without grouping, the brothers are.
    const bool LDansParent =
      !LCumul || LCumulDepart.FLevel >= LCumulDepart.FLevelMax || LCumulDepart.OptionsCumul.Contient(ocSelectionnable);
    // The search stays among the brothers of the start row, or among the children of a
    // grouping row that cannot be selected.
    const uint32_t LRacine = LDansParent ? FInterfaceurListe->GetNumeroPere(LArticle) : LArticle;
    // With 0 there is no parent to stay under, and the range keeps all the data rows.
    if (LRacine != 0) {
      const int32_t LLigneRacine = LigneDeArticle(LRacine);
      const TTableauCardinaux LDescendants = FInterfaceurListe->GetDescendants(LRacine, false, true);
      FPremiereLigneRecherche = LLigneRacine + 1;
      FDerniereLigneRecherche = FPremiereLigneRecherche;
      // The furthest row is taken without relying on the order of the descendants: a root on row 4
      // with descendants on rows 5, 9 and 6 gives the range 5 to 9.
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
  // The range may not go past the collected cells: with 50 cells, a last row of 80 becomes 50. If
  // the first row is beyond them too, the next test gives up.
  FDerniereLigneRecherche = std::min(FDerniereLigneRecherche, static_cast<int32_t>(FCellulesColonne.size()));
  if (static_cast<int32_t>(FCellulesColonne.size()) < FPremiereLigneRecherche)
    return false;

  // The candidates of one range and level are kept while the search lasts: the keys that follow
  // only match again.
  const TGrilleRecherche::TCleCandidats LCle{FPremiereLigneRecherche, FDerniereLigneRecherche, LAvecArticle ? LCumulDepart.FLevel : -1,
                                             TriDescendant()};
  // With a start article, candidates share its level. Without one, they are cells of level 0 or
  // rows at the deepest grouping level; the -1 in the key keeps these two cases apart.
  const std::vector<TypeInfosCell>& LCandidats = FRecherche.Candidats(LCle, FCellulesColonne, [&](const TypeInfosCell& ACellule) {
    if (LAvecArticle)
      return ACellule.Level == LCumulDepart.FLevel;
    TypeInfoCumul LCumul;
    return ACellule.Level == 0 || (InfosCumulLigne(ACellule.FCellPos.Y, LCumul) && LCumul.FLevel >= LCumul.FLevelMax);
  });
  // The kind of cell found most often among the candidates decides how to compare; the four kinds
  // refused below end the search.
  const TypeDrawCell LGenre = TypeCelluleDominant(LCandidats);
  if (LGenre == dwDefault || LGenre == dwImage || LGenre == dwGlyvoFont || LGenre == dwCoche)
    return false;
  if (!LCandidats.empty()) {
    FEtatRecherche = 1;
    AMatch = ChercherValeurDansColonne(FTexteRecherche, LCandidats, LGenre);
  }
  return true;
}
