// The grid's selections: the set of selected data rows (row mode), the list of selected cells and
// the whole-column flags (cell mode), and the memory by article numbers that keeps a selection
// on its records while the displayed rows change. Row and cell selections never both hold
// something after one of these operations.

#include <algorithm>
#include <limits>
#include <set>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Xi/XiIndex.h"

namespace
{
// A cell as one key, for membership tests over large ranges.
int64_t CleCellule(const TListCoord& ACellule) { return (static_cast<int64_t>(ACellule.Y) << 32) | static_cast<uint32_t>(ACellule.X); }
}  // namespace

int32_t TVarneListe::TSelectCellByRowComparer::Compare(const TListCoord& ALeft, const TListCoord& ARight)
{
  if (ALeft.Y != ARight.Y)
    return ALeft.Y < ARight.Y ? -1 : 1;
  if (ALeft.X != ARight.X)
    return ALeft.X < ARight.X ? -1 : 1;
  return 0;
}

void TVarneListe::NotifierSelectionPanneau()
{
  if (FPanneauGrille)
    FPanneauGrille->NotifierSelection();
  else
    Invalidate();
}

bool TVarneListe::LigneSelectionnable(uint32_t ALigne)
{
  // A row number beyond the grid would overflow the grid row.
  if (ALigne == 0 || ALigne > static_cast<uint32_t>(std::max(0, FRowCount)))
    return false;
  return EstSelectionnableRequete(TListCoord::Create(0, static_cast<int32_t>(ALigne) + FFixedRows - 1), false);
}

// ---- Row selection -------------------------------------------------------------------------------

uint32_t TVarneListe::LigneSelectionnee(int32_t ARang) const
{
  if (ARang <= 0 || ARang > FSelection.Count())
    return 0;
  return FSelection[ARang - 1];
}

bool TVarneListe::SelectionnerLigne(uint32_t ALigne)
{
  if (!LigneSelectionnable(ALigne))
    return false;
  const bool LAjoutee = FSelection.Inclure(ALigne);
  if (LAjoutee && FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
    FInterfaceurListe->AjouterLigneMemorisee(ALigne);
  DefinirCourante(FCurrent.X, static_cast<int32_t>(ALigne) + FFixedRows - 1);
  return LAjoutee;
}

bool TVarneListe::DeselectionnerLigne(uint32_t ALigne)
{
  const bool LRetiree = FSelection.Exclure(ALigne);
  if (LRetiree && FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
    FInterfaceurListe->RetirerLigneMemorisee(ALigne);
  return LRetiree;
}

void TVarneListe::ViderSelection()
{
  if (FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
    FInterfaceurListe->MemoriserSelection(TTableauCardinaux());
  FSelection.Vider();
}

void TVarneListe::ReinitialiserSelection()
{
  DefinirSelectionLignes(TypeEnsemble<uint32_t>());
  DefinirCourante(FCurrent.X, FFixedRows - 1);
}

void TVarneListe::SelectionnerTout()
{
  if (FKltOptions.Contient(SansSelection) || !FKltOptions.Contient(AvecMultiSelec))
    return;
  FSelection.Vider();
  FCellsSelection.clear();
  if (FOptions.Contient(goCellSelect)) {
    for (int32_t r = FFixedRows; r < FRowCount; ++r)
      for (int32_t c = 0; c < FColCount; ++c) {
        TypeCellSelectKind LGenre = ctkCell;
        if (FPanneauGrille)
          FPanneauGrille->DoSelectKind(c, r, LGenre);
        if (LGenre == ctkCol || LGenre == ctkCell)
          FCellsSelection.push_back(TListCoord::Create(c, r));
      }
  } else {
    for (int32_t r = FFixedRows; r < FRowCount; ++r)
      if (EstSelectionnableRequete(TListCoord::Create(FFixedCols, r), true))
        (void)FSelection.Inclure(static_cast<uint32_t>(r - FFixedRows + 1));
  }
  if (FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
    FInterfaceurListe->MemoriserSelection(SelectionLignesEnTableau());
  NotifierSelectionPanneau();
}

void TVarneListe::DefinirLignesSelectionnees(std::span<const int32_t> AValeurs, int32_t ADernier)
{
  const bool LReferences = FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes();
  FSelection.Vider();
  if (LReferences)
    FInterfaceurListe->MemoriserSelection(TTableauCardinaux());
  const int32_t LFin = std::min(ADernier, static_cast<int32_t>(AValeurs.size()) - 1);
  for (int32_t i = 0; i <= LFin; ++i)
    if (AValeurs[static_cast<size_t>(i)] > 0)
      (void)SelectionnerLigne(static_cast<uint32_t>(AValeurs[static_cast<size_t>(i)]));
  if (LReferences)
    FInterfaceurListe->MemoriserSelection(SelectionLignesEnTableau());
  Invalidate();
}

void TVarneListe::DefinirSelectionLignes(const TypeEnsemble<uint32_t>& AEnsemble)
{
  TypeEnsemble<uint32_t> LNouvelle = AEnsemble;
  for (int32_t i = LNouvelle.Count() - 1; i >= 0; --i) {
    const int64_t LRow = static_cast<int64_t>(LNouvelle[i]) + FFixedRows - 1;
    // Hidden rows are never selected; a row outside the grid cannot be shown either.
    if (LRow >= FRowCount || GetRowHeights(static_cast<int32_t>(LRow)) == 0)
      (void)LNouvelle.Exclure(LNouvelle[i]);
  }
  if (!(LNouvelle == FSelection)) {
    FSelection = LNouvelle;
    if (FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
      FInterfaceurListe->MemoriserSelection(SelectionLignesEnTableau());
  }
  ViderSelectionColonnes();
  FCellsSelection.clear();
  NotifierSelectionPanneau();
}

void TVarneListe::SelectionnerLigneSeule(const TListCoord& ACellule)
{
  if (ACellule.Y < FFixedRows || !EstSelectionnableRequete(ACellule, false))
    return;
  DefinirSelectionLignes(TypeEnsemble<uint32_t>{static_cast<uint32_t>(ACellule.Y - FFixedRows + 1)});
  DefinirCourante(ACellule.X, ACellule.Y);
}

void TVarneListe::EtendreSelectionLignes(const TListCoord& ACellule)
{
  if (FSelection.Count() == 0)
    return;
  if (FAncreSelection == 0 || !FSelection.Contient(FAncreSelection))
    FAncreSelection = FSelection[0];
  const int64_t LCible = static_cast<int64_t>(ACellule.Y) - FFixedRows + 1;
  const int64_t LDebut = std::max<int64_t>(1, std::min<int64_t>(FAncreSelection, LCible));
  const int64_t LFin = std::min<int64_t>(std::max<int64_t>(FAncreSelection, LCible), FRowCount);
  TypeEnsemble<uint32_t> LNouvelle;
  for (int64_t r = LDebut; r <= LFin; ++r)
    if (EstSelectionnableRequete(TListCoord::Create(ACellule.X, static_cast<int32_t>(r + FFixedRows - 1)), false))
      (void)LNouvelle.Inclure(static_cast<uint32_t>(r));
  if (LNouvelle == FSelection)
    return;
  DefinirSelectionLignes(LNouvelle);
  if (FPanneauGrille)
    FPanneauGrille->DoRequeteSelectionBloc();
}

// ---- Keeping the selection on its records --------------------------------------------------------

void TVarneListe::MemoriserSelection()
{
  TIndexComparaison_* LOrdre = FInterfaceurListe ? FInterfaceurListe->GetClassementTri() : nullptr;
  if (!LOrdre)
    return;
  FArticlesSelection.Clear();
  if (FInterfaceurListe->AvecReferencesLignes())
    return;
  for (uint32_t n : FSelection)
    if (const uint32_t LArticle = LOrdre->NumeroAuRang(static_cast<int32_t>(n)); LArticle != 0)
      FArticlesSelection.SetItem(static_cast<int32_t>(n), LArticle);
  for (const TListCoord& LCellule : FCellsSelection) {
    const uint32_t LArticle = LOrdre->NumeroAuRang(LCellule.Y - FFixedRows + 1);
    if (LArticle != 0 && !FArticlesSelection.ContainsKey(LCellule.Y))
      FArticlesSelection.SetItem(LCellule.Y, LArticle);
  }
}

void TVarneListe::RestaurerSelection(std::span<const uint32_t> AArticles)
{
  TIndexComparaison_* LOrdre = FInterfaceurListe ? FInterfaceurListe->GetClassementTri() : nullptr;
  if (AArticles.empty() || !LOrdre || FInterfaceurListe->AvecReferencesLignes())
    return;
  if (FCellsSelection.empty()) {
    FSelection.Vider();
    for (uint32_t LArticle : AArticles) {
      const int32_t r = LOrdre->RangDeNumero(LArticle);
      if (r > 0 && LigneSelectionnable(static_cast<uint32_t>(r)))
        (void)FSelection.Inclure(static_cast<uint32_t>(r));
    }
    return;
  }
  if (FArticlesSelection.Count() == 0)
    return;
  const std::set<uint32_t> LArticles(AArticles.begin(), AArticles.end());
  for (size_t i = FCellsSelection.size(); i-- > 0;) {
    TListCoord& LCellule = FCellsSelection[i];
    bool LGardee = false;
    if (FArticlesSelection.ContainsKey(LCellule.Y)) {
      const uint32_t LArticle = FArticlesSelection.Valeur(LCellule.Y);
      if (LArticles.count(LArticle) != 0) {
        const int32_t r = LOrdre->RangDeNumero(LArticle);
        const TListCoord LNouvelle = TListCoord::Create(LCellule.X, r + FFixedRows - 1);
        if (r > 0 && EstSelectionnableRequete(LNouvelle, false)) {
          LCellule = LNouvelle;
          LGardee = true;
        }
      }
    }
    if (!LGardee)
      FCellsSelection.erase(FCellsSelection.begin() + static_cast<std::ptrdiff_t>(i));
  }
  FArticlesSelection.Clear();
}

void TVarneListe::CapturerSelection(TTableauCardinaux& AArticles, bool& ALignesGardees, TTableauCardinaux& ALignes)
{
  MemoriserSelection();
  std::vector<uint32_t> LArticles;
  FArticlesSelection.PourChaque([&](int32_t, uint32_t AArticle) { LArticles.push_back(AArticle); });
  AArticles = TTableauCardinaux(std::span<const uint32_t>(LArticles));
  ALignesGardees = false;
  ALignes = SelectionLignesEnTableau();
}

// ---- Showing the selection and changing the row count ----------------------------------------------

void TVarneListe::AfficherSelection()
{
  if (FSelection.Count() == 0)
    return;
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  const int32_t LDerniere = LAxes.GetIndexRow(plTopFixedCenter, vComplete);
  for (uint32_t n : FSelection) {
    const int64_t LRow = static_cast<int64_t>(n) + FFixedRows - 1;
    if (LRow >= TopRow() && LRow <= LDerniere)
      return;
  }
  AfficherCellule(TListCoord::Create(LeftCol(), static_cast<int32_t>(FSelection[0]) + FFixedRows - 1));
}

void TVarneListe::AfficherCelluleSelectionnee()
{
  if (FCellsSelection.empty())
    return;
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  const int32_t LDerniereLigne = LAxes.GetIndexRow(plTopFixedCenter, vComplete);
  const int32_t LDerniereColonne = LAxes.GetIndexCol(pcLeftCenter, vComplete);
  for (const TListCoord& LCellule : FCellsSelection)
    if (LCellule.Y >= TopRow() && LCellule.Y <= LDerniereLigne && LCellule.X >= LeftCol() && LCellule.X <= LDerniereColonne)
      return;
  AfficherCellule(FCellsSelection.front());
}

void TVarneListe::DefinirNombreLignesEtLigneCourante(int32_t ANombre, int32_t AMode, int32_t ALigneHaut)
{
  ChangerTaille(FColCount, ANombre + FFixedRows, true);
  if (ALigneHaut > 0)
    DeplacerTopLeft(LeftCol(), ALigneHaut + FFixedRows - 1);
  const TComponentState LEtat = GetComponentState();
  if (AMode == 2 && ((!LEtat.Contient(csLoading) && !LEtat.Contient(csDesigning)) || HandleAllocated()))
    AfficherSelection();
}

void TVarneListe::DefinirNombreLignes(int32_t ANombre, bool AAfficherSelection)
{
  ChangerTaille(FColCount, ANombre + FFixedRows, AAfficherSelection);
  if (AAfficherSelection)
    AfficherSelection();
}

// ---- Cell and column selection -----------------------------------------------------------------

void TVarneListe::SelectionnerCelluleSeule(const TListCoord& ACellule)
{
  ViderSelection();
  ViderSelectionColonnes();
  const int32_t LPremiereColonne = FKltOptions.Contient(AvecSelectionFixedCol) ? 0 : FFixedCols;
  const TListCoord C = DebutFusion(ACellule);
  if (C.X < LPremiereColonne || C.Y < FFixedRows || !EstSelectionnableRequete(C, true))
    return;
  if (FCellsSelection.size() != 1 || !(FCellsSelection.front() == C)) {
    FCellsSelection.clear();
    FCellsSelection.push_back(C);
  }
  DefinirCourante(C.X, C.Y);
  NotifierSelectionPanneau();
}

void TVarneListe::SelectionnerPlageCellules(const TListCoord& AAncre, const TListCoord& ACible)
{
  if (AAncre.X == -1 || AAncre.Y == -1 || ACible.X == -1 || ACible.Y == -1)
    return;
  ViderSelection();
  ViderSelectionColonnes();
  // From the anchor's side towards the target's, columns first, so that the anchor leads.
  const int32_t LPasX = ACible.X < AAncre.X ? -1 : 1;
  const int32_t LPasY = ACible.Y < AAncre.Y ? -1 : 1;
  TGridCellsSelection LNouvelle;
  std::set<int64_t> LPresentes;
  for (int32_t x = AAncre.X;; x += LPasX) {
    for (int32_t y = AAncre.Y;; y += LPasY) {
      const TListCoord C = DebutFusion(TListCoord::Create(x, y));
      if (LPresentes.count(CleCellule(C)) == 0 && EstSelectionnableRequete(C, true)) {
        LPresentes.insert(CleCellule(C));
        LNouvelle.push_back(C);
      }
      if (y == ACible.Y)
        break;
    }
    if (x == ACible.X)
      break;
  }
  if (LNouvelle == FCellsSelection)
    return;
  FCellsSelection = std::move(LNouvelle);
  NotifierSelectionPanneau();
  if (FPanneauGrille)
    FPanneauGrille->DoRequeteSelectionBloc();
}

void TVarneListe::ViderSelectionColonnes()
{
  for (int32_t i = 0; i < FColonnesVisibles.Count(); ++i)
    if (TAbstractInfoColonne* LColonne = ColonneAffichee(i); LColonne && LColonne->Selected) {
      FCellsSelection.clear();
      LColonne->Selected = false;
    }
}

void TVarneListe::SelectionnerColonne(int32_t ACol, bool ASelectionner)
{
  TAbstractInfoColonne* LColonne = ACol >= 0 && ACol < FColonnesVisibles.Count() ? ColonneAffichee(ACol) : nullptr;
  if (!LColonne || LColonne->Selected == ASelectionner)
    return;
  if (!ASelectionner)
    std::erase_if(FCellsSelection, [ACol](const TListCoord& C) { return C.X == ACol; });
  else {
    std::set<int32_t> LLignes;
    for (const TListCoord& C : FCellsSelection)
      if (C.X == ACol)
        LLignes.insert(C.Y);
    for (int32_t r = FFixedRows; r < FRowCount; ++r)
      if (LLignes.count(r) == 0)
        FCellsSelection.push_back(TListCoord::Create(ACol, r));
  }
  LColonne->Selected = ASelectionner;
}

void TVarneListe::SelectionnerColonneSeule(int32_t ACol)
{
  FCellsSelection.clear();
  ViderSelection();
  ViderSelectionColonnes();
  SelectionnerColonne(ACol, true);
  NotifierSelectionPanneau();
}

void TVarneListe::SelectionnerPlageColonnes(int32_t A, int32_t B)
{
  ViderSelection();
  const int32_t LMin = std::min(A, B), LMax = std::max(A, B);
  for (int32_t i = 0; i < FColonnesVisibles.Count(); ++i)
    SelectionnerColonne(i, i >= LMin && i <= LMax);
  NotifierSelectionPanneau();
}

std::vector<int32_t> TVarneListe::LignesAvecSelection() const
{
  std::set<int32_t> LLignes;
  for (uint32_t n : FSelection)
    LLignes.insert(static_cast<int32_t>(n) + FFixedRows - 1);
  for (const TListCoord& C : FCellsSelection)
    LLignes.insert(C.Y);
  return {LLignes.begin(), LLignes.end()};
}

// ---- Statistics over the selection ---------------------------------------------------------------

bool TVarneListe::PreparerStatistiquesColonne(TAbstractInfoColonne* AColonne)
{
  int32_t LCol = -1;
  for (int32_t i = 0; i < FColonnesVisibles.Count() && LCol < 0; ++i)
    if (AColonne && ColonneAffichee(i) == AColonne)
      LCol = i;
  if (LCol < 0)
    return false;
  if (!AColonne->FStatInfosCell || AColonne->FStatInfosCell->empty()) {
    CollecterInfosCellsColonne(LCol, iceStat);
    AColonne->FStatInfosCell = std::make_unique<std::vector<TypeInfosCell>>(FCellulesColonne);
    AColonne->FStatTypeCell = TypeCelluleDominant(FCellulesColonne);
  }
  return true;
}

void TVarneListe::TransmettreSelectionStatistiques()
{
  if (FPanneauGrille && FPanneauGrille->ModeTableur())
    FPanneauGrille->TransmettreStatistiquesSelection(InfosCellulesSelectionnees(iceStat));
}
