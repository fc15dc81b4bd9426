// The grid's keyboard: moves of the current cell or row, paging, the walk through a tree of
// articles with Left and Right, Shift ranges, and the typing search that jumps to the first row
// whose cell in the sort column starts like the typed text.

#include <algorithm>

#include <unicode/uchar.h>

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
  FColonneCacheRecherche = -1;
  FCandidatsValides = false;
  FCandidatsRecherche.clear();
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
  const bool LCtrl = AShift.Contient(ssCtrl);
  const bool LShift = AShift.Contient(ssShift);
  const bool LModeCellule = FOptions.Contient(goCellSelect);
  if (LShift && EstToucheDeplacement(AKey)) {
    FEtatSouris = 5;
    if (FPanneauGrille)
      FPanneauGrille->DebutSelectionPlageClavier();
  }

  switch (AKey) {
    case VK_PRIOR:
      if (LCtrl)
        LNouvelle.Y = TopRow();
      else
        LNouvelle.Y = LNouvelle.Y > FFixedRows + LVisibles.Y - 1 ? LNouvelle.Y - LVisibles.Y : FFixedRows;
      break;
    case VK_NEXT:
      if (LCtrl)
        LNouvelle.Y = std::min(FRowCount - 1, TopRow() + std::max(1, LVisibles.Y) - 1);
      else
        LNouvelle.Y = LNouvelle.Y < FRowCount - 1 - LVisibles.Y ? LNouvelle.Y + LVisibles.Y : FRowCount - 1;
      break;
    case VK_END:
      if (LCtrl)
        LNouvelle = TListCoord::Create(FColCount - 1, FRowCount - 1);
      else if (LModeCellule)
        LNouvelle.X = FColCount - 1;
      else
        LNouvelle.Y = FRowCount - 1;
      break;
    case VK_HOME:
      if (LCtrl)
        LNouvelle = TListCoord::Create(FFixedCols, FFixedRows);
      else if (LModeCellule)
        LNouvelle.X = FFixedCols;
      else
        LNouvelle.Y = FFixedRows;
      break;
    case VK_LEFT:
      if (!LModeCellule)
        FlecheDansArbre(AKey, LNouvelle);
      else if (FStructPaint.FNBColsVisible > 0)
        LNouvelle.X = std::clamp(DebutFusion(FCurrent).X - 1, 0, FColCount - 1);
      break;
    case VK_UP:
      if (LCtrl) {
        // A new top row is computed from the top row, but neither the view nor the current
        // cell follows it.
        TListCoord LHaut = TListCoord::Create(FCurrent.X, TopRow());
        (void)LignePrecedenteSelectionnable(LHaut);
      } else if (LNouvelle.Y > FFixedRows)
        (void)LignePrecedenteSelectionnable(LNouvelle);
      break;
    case VK_RIGHT:
      if (!LModeCellule)
        FlecheDansArbre(AKey, LNouvelle);
      else if (FStructPaint.FNBColsVisible > 0)
        if (const TMetaInfosCell* LMeta = MetaInfosCellule(FCurrent))
          LNouvelle.X = std::clamp(std::max(LMeta->FRightCol, FCurrent.X) + 1, 0, FColCount - 1);
      break;
    case VK_DOWN:
      if (LCtrl) {
        TListCoord LHaut = TListCoord::Create(FCurrent.X, TopRow());
        (void)LigneSuivanteSelectionnable(LHaut);
      } else if (LNouvelle.Y < FRowCount - 1)
        (void)LigneSuivanteSelectionnable(LNouvelle);
      break;
    case VK_DELETE: DemanderSuppressionSelection(); return;
    case VK_ESCAPE:
      if (EstEditable() && FEtatCreation != 0 && FPanneauGrille)
        FPanneauGrille->NotifierSelection();
      break;
    default: break;
  }

  if (LNouvelle != FCurrent) {
    LNouvelle.X = std::clamp(LNouvelle.X, 0, FColCount - 1);
    LNouvelle.Y = std::clamp(LNouvelle.Y, FFixedRows, FRowCount - 1);
  }
  if (LNouvelle == FCurrent) {
    if (CanFocus())
      SetFocus();
    return;
  }

  // The row or column that keeps the new cell in view.
  auto HautPourLigne = [&](int32_t ARow) { return ARow < TopRow() || ARow > TopRow() + LVisibles.Y - 1 ? ARow : TopRow(); };
  if (EstSelectionnableRequete(LNouvelle, false)) {
    TerminerRecherche();
    TypeCellSelectKind LGenre = LModeCellule ? ctkCell : ctkRow;
    if (FPanneauGrille)
      FPanneauGrille->DoSelectKind(LNouvelle.X, LNouvelle.Y, LGenre);
    const bool LCellules = LGenre == ctkCell || (LGenre != ctkRow && LModeCellule);
    const bool LPlage = FKltOptions.Contient(AvecMultiSelec) && LShift;
    if (LCellules) {
      if (LPlage && !CellsSelection().empty())
        SelectionnerPlageCellules(CellsSelection().front(), LNouvelle);
      else
        SelectionnerCelluleSeule(LNouvelle);
    } else if (LPlage && FSelection.Count() > 0)
      EtendreSelectionLignes(LNouvelle);
    else
      SelectionnerLigneSeule(LNouvelle);

    TListCoord LTopLeft = FTopLeft;
    if (LNouvelle.X < LeftCol() || LNouvelle.X > LeftCol() + LVisibles.X)
      LTopLeft.X = LNouvelle.X;
    LTopLeft.Y = HautPourLigne(LNouvelle.Y);
    if (LTopLeft != FTopLeft) {
      const TListCoord LMax = CalcMaxTopLeft(TListCoord::Create(FColCount - 1, FRowCount - 1), LAxes);
      DeplacerTopLeft(std::clamp(LTopLeft.X, FFixedCols, std::max(FFixedCols, LMax.X)),
                      std::clamp(LTopLeft.Y, FFixedRows, std::max(FFixedRows, LMax.Y)));
    }
    DefinirCourante(LNouvelle.X, LNouvelle.Y);
    AKey = 0;
    if (CanFocus())
      SetFocus();
    return;
  }
  if (FKltOptions.Contient(SansSelection))
    return;
  const TListCoord LMax = CalcMaxTopLeft(TListCoord::Create(FColCount - 1, FRowCount - 1), LAxes);
  DeplacerTopLeft(FFixedCols, std::clamp(HautPourLigne(LNouvelle.Y), FFixedRows, std::max(FFixedRows, LMax.Y)));
  DefinirCourante(FCurrent.X, LNouvelle.Y);
  Invalidate();
}

// ---- Typing search -------------------------------------------------------------------------------

TAbstractInfoColonne* TVarneListe::ColonneRecherche()
{
  const std::string LNom = FPanneauGrille ? FPanneauGrille->NomColonneTri() : std::string();
  return LNom.empty() ? nullptr : ColonneAfficheeParNom(LNom);
}

bool TVarneListe::TriDescendant() { return FInterfaceurListe && static_cast<uint8_t>(FInterfaceurListe->GetSensTri()[0]) == 255; }

namespace
{
// Letters, digits, punctuation, symbols and space go to the search; control characters do not.
bool EstCaractereRecherche(char32_t c)
{
  if (c == U' ')
    return true;
  const UChar32 u = static_cast<UChar32>(c);
  return u_isalpha(u) || u_isdigit(u) || u_ispunct(u) || (U_GET_GC_MASK(u) & U_GC_S_MASK) != 0;
}

size_t NombreCaracteres(const std::string& ATexte)
{
  return static_cast<size_t>(
    std::count_if(ATexte.begin(), ATexte.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void RetirerDernierCaractere(std::string& ATexte)
{
  size_t n = ATexte.size();
  while (n > 0 && (static_cast<unsigned char>(ATexte[n - 1]) & 0xC0) == 0x80)
    --n;
  ATexte.resize(n > 0 ? n - 1 : 0);
}
}  // namespace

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
  // A character beyond the basic plane comes as two halves: the first waits for the second.
  char32_t LCaractere = AKey;
  if (AKey >= 0xD800 && AKey <= 0xDBFF) {
    FDemiCaractere = AKey;
    return;
  }
  if (AKey >= 0xDC00 && AKey <= 0xDFFF) {
    if (FDemiCaractere == 0)
      return;
    LCaractere = 0x10000 + ((static_cast<char32_t>(FDemiCaractere) - 0xD800) << 10) + (static_cast<char32_t>(AKey) - 0xDC00);
  }
  FDemiCaractere = 0;
  const bool LAccepte = AKey == 8 || AKey == 27 || EstCaractereRecherche(LCaractere);
  if (!LAccepte || FFixedRows >= FRowCount)
    return;
  if (AKey == 27) {
    if (!FTexteRecherche.empty())
      TerminerRecherche();
    AKey = 0;
    return;
  }
  if (AKey == 8)
    RetirerDernierCaractere(FTexteRecherche);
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
  DemarrerTimer(TimerRecherche, DureeRecherche(NombreCaracteres(FTexteRecherche)));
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
  if (FCellulesColonne.empty() || FColonneCacheRecherche != LCol) {
    CollecterInfosCellsColonne(LCol, iceParseur);
    FColonneCacheRecherche = LCol;
    FCandidatsValides = false;
  }
  FDerniereLigneRecherche = std::min(FDerniereLigneRecherche, static_cast<int32_t>(FCellulesColonne.size()));
  if (static_cast<int32_t>(FCellulesColonne.size()) < FPremiereLigneRecherche)
    return false;

  // The candidates of one range and level are kept while the search lasts: the keys that follow
  // only match again.
  const TCleCandidats LCle{FPremiereLigneRecherche, FDerniereLigneRecherche, LAvecArticle ? LCumulDepart.FLevel : -1, TriDescendant()};
  std::vector<TypeInfosCell>& LCandidats = FCandidatsRecherche;
  if (!FCandidatsValides || !(LCle == FCleCandidats)) {
    LCandidats.clear();
    LCandidats.reserve(static_cast<size_t>(std::max(0, FDerniereLigneRecherche - FPremiereLigneRecherche + 1)));
    for (const TypeInfosCell& LCellule : FCellulesColonne) {
      const int32_t r = LCellule.FCellPos.Y;
      if (r < FPremiereLigneRecherche || r > FDerniereLigneRecherche)
        continue;
      bool LMemeNiveau;
      if (LAvecArticle)
        LMemeNiveau = LCellule.Level == LCumulDepart.FLevel;
      else {
        TypeInfoCumul LCumul;
        LMemeNiveau = LCellule.Level == 0 || (InfosCumulLigne(r, LCumul) && LCumul.FLevel >= LCumul.FLevelMax);
      }
      if (LMemeNiveau)
        LCandidats.push_back(LCellule);
    }
    if (LCle.Descendant)
      std::reverse(LCandidats.begin(), LCandidats.end());
    FCleCandidats = LCle;
    FCandidatsValides = true;
  }
  const TypeDrawCell LGenre = TypeCelluleDominant(LCandidats);
  if (LGenre == dwDefault || LGenre == dwImage || LGenre == dwGlyvoFont || LGenre == dwCoche)
    return false;
  if (!LCandidats.empty()) {
    FEtatRecherche = 1;
    AMatch = ChercherValeurDansColonne(FTexteRecherche, LCandidats, LGenre);
  }
  return true;
}
