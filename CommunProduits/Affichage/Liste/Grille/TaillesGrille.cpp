// The list grid's columns and rows: the questions the counts, sizes and descriptor tables answer
// by themselves.

#include "CommunProduits/Affichage/Liste/Grille/TaillesGrille.h"

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

// Answers the grid's questions about column widths, row heights, descriptor ranks and column
// groups from the state of TTaillesGrille alone. Size lookups shift the 0-based grid index by one,
// since element 0 of each array holds the count, and fall back to the default size. Descriptor
// lookups choose among the creation, ordered and visible tables; positions and ranks there start
// at 1. The panel is optional: without it, titles keep raw heights and the right and bottom sums
// are 0.
void TTaillesGrille::LargeurBrute(int32_t AIndex, int32_t AValeur)
{
  // The array is built on the first explicit width, one default entry per column, so that the slot
  // written below exists. This comes before the index check, so a rejected index still leaves the
  // array filled.
  if (FColWidths.empty())
    AjusterDimensions(FColWidths, FColCount, FDefaultColWidth);
  if (AIndex < 0 || AIndex >= FColCount)
    throw EInvalidListOperation(VnSkinListe_RS_IndiceGrilleHorsLimites, {});
  // Narrower requests are raised to the minimum: with FDefaultMinColWidth at 5, asking for 0
  // stores 5.
  FColWidths[static_cast<size_t>(AIndex) + 1] = std::max(AValeur, FDefaultMinColWidth);
}

int32_t TTaillesGrille::GetColWidths(int32_t AIndex) const
{
  // The size test also covers an array shorter than FColCount; such a column reads as the default
  // width.
  if (!FColWidths.empty() && AIndex >= 0 && AIndex < FColCount && static_cast<size_t>(AIndex) + 1 < FColWidths.size())
    return FColWidths[static_cast<size_t>(AIndex) + 1];
  return FDefaultColWidth;
}

int32_t TTaillesGrille::HauteurBrute(int32_t AIndex) const
{
  if (!FRowHeights.empty() && AIndex >= 0 && AIndex < FRowCount && static_cast<size_t>(AIndex) + 1 < FRowHeights.size())
    return FRowHeights[static_cast<size_t>(AIndex) + 1];
  return FDefaultRowHeight;
}

bool TTaillesGrille::HauteursTitresAppliquees()
{
  // The title and group heights are the panel's: a grid on its own keeps its raw heights.
  if (!FPanneauGrille || FPanneauGrille->TitresReservesAuPanneau())
    return false;
  if (FRowHeights.empty())
    return true;
  // The creation row is not a title. One title row whose raw height differs from the default turns
  // the panel's heights off for all of them.
  const int32_t LTitres = FFixedRows - (FKltOptions.Contient(AvecCreation) ? 1 : 0);
  for (int32_t r = 0; r < LTitres; ++r)
    if (HauteurBrute(r) != FDefaultRowHeight)
      return false;
  return true;
}

// Fixed rows get their height here and are zoomed at the end. Data rows return straight from
// HauteurLigneDonnees, which has already applied the zoom; letting them fall through would scale
// them twice.
int32_t TTaillesGrille::GetRowHeights(int32_t AIndex)
{
  int32_t LHauteur;
  if (AIndex >= 0 && AIndex < FFixedRows) {
    LHauteur = HauteurBrute(AIndex);
    const int32_t LTitres = FFixedRows - (FKltOptions.Contient(AvecCreation) ? 1 : 0);
    if (AIndex < LTitres && HauteursTitresAppliquees()) {
      // A single title row takes the title height. Two rows with groups take the group height,
      // then the title height. In other layouts only the last title row changes, and only while a
      // sort is active.
      if (LTitres == 1)
        LHauteur = FHauteurTitre;
      else if (LTitres == 2 && AvecGroupes())
        LHauteur = AIndex == 0 ? FHauteurGroupe : FHauteurTitre;
      else if (AIndex == LTitres - 1 && FPanneauGrille->NombreTris() > 0)
        LHauteur = FHauteurTitre;
    }
  } else if (AIndex < FRowCount)
    return HauteurLigneDonnees(AIndex);
  else
    LHauteur = HauteurBrute(AIndex);
  if (FRatioZoomY == 1.0)
    return LHauteur;
  // lround rounds halves away from zero: 21 at a ratio of 1.5 gives 31.5, hence 32.
  return static_cast<int32_t>(std::lround(LHauteur * FRatioZoomY));
}

void TTaillesGrille::DebutMiseAJourGrille()
{
  // Opening a block that is already open must not clear the actions it has held back so far.
  if (FInvalidationBloquee)
    return;
  FInvalidationBloquee = true;
  FMisesAJourEnAttente = 0;
}

int32_t TTaillesGrille::NumeroColonneAffichee(int32_t APosition) const
{
  const TAbstractInfoColonne* LColonne = FColonnesVisibles.ColonneParPosition(APosition);
  return LColonne ? LColonne->Numero : -1;
}

int32_t TTaillesGrille::NumeroColonneOrdonnee(int32_t APosition) const
{
  const TAbstractInfoColonne* LColonne = FColonnesOrdonnees.ColonneParPosition(APosition);
  return LColonne ? LColonne->Numero : -1;
}

int32_t TTaillesGrille::NumeroColonne(const std::string& ANom) const
{
  const TAbstractInfoColonne* LColonne = FColonnesOrdreCreation.ColonneParNom(ANom);
  return LColonne ? LColonne->Numero : -1;
}

int32_t TTaillesGrille::RangColonne(const std::string& ANom) const
{
  const TAbstractInfoColonne* LColonne = FColonnesOrdonnees.ColonneParNom(ANom);
  return LColonne ? FColonnesOrdonnees.IndexOf(LColonne) + 1 : -1;
}

int32_t TTaillesGrille::RangColonneAffichee(int32_t ANumero) const
{
  const TAbstractInfoColonne* LColonne = InfoColonne(ANumero);
  // The -1 is for an unknown number only. A known column that is not shown gets IndexOf's answer
  // for an absent entry, plus one.
  return LColonne ? FColonnesVisibles.IndexOf(LColonne) + 1 : -1;
}

int32_t TTaillesGrille::RangColonneOrdonnee(int32_t ANumero) const
{
  const TAbstractInfoColonne* LColonne = InfoColonne(ANumero);
  return LColonne ? FColonnesOrdonnees.IndexOf(LColonne) + 1 : -1;
}

std::string TTaillesGrille::NomColonne(int32_t ANumero) const
{
  const TAbstractInfoColonne* LColonne = InfoColonne(ANumero);
  return LColonne ? LColonne->Nom : std::string();
}

std::string TTaillesGrille::NomColonneAffichee(int32_t APosition) const
{
  const TAbstractInfoColonne* LColonne = InfoColonneAffichee(APosition);
  return LColonne ? LColonne->Nom : std::string();
}

bool TTaillesGrille::EstColonneVisible(int32_t ANumero) const { return FColonnesVisibles.ColonneParNumero(ANumero) != nullptr; }

bool TTaillesGrille::EstColonneVisibleParNom(const std::string& ANom) const { return FColonnesVisibles.ColonneParNom(ANom) != nullptr; }

// Rebuilds the visible table in the order of FColonnesOrdonnees: with A, B, C, D ordered and D, B
// visible, the result is B, D.
void TTaillesGrille::TrierColonnesVisibles()
{
  std::vector<TAbstractInfoColonne*> LRetenues;
  for (TAbstractInfoColonne* LColonne : FColonnesOrdonnees) {
    if (FColonnesVisibles.Count() == 0)
      break;
    // Extraction serves as both the membership test and the removal, which lets the loop stop once
    // nothing visible is left.
    if (FColonnesVisibles.Extraire(LColonne) >= 0)
      LRetenues.push_back(LColonne);
  }
  // Drops entries the ordered table does not know. Nothing is freed, because this table only
  // references its descriptors.
  FColonnesVisibles.Vider();
  for (TAbstractInfoColonne* LColonne : LRetenues)
    if (LColonne->Autorisee)
      FColonnesVisibles.Ajouter(LColonne);
}

int32_t TTaillesGrille::LargeurColonne(int32_t ANumero) const
{
  const TAbstractInfoColonne* LColonne = InfoColonne(ANumero);
  return LColonne ? LColonne->Largeur : GetColWidths(ANumero - 1);
}

int32_t TTaillesGrille::LargeurColonneParNom(const std::string& ANom) const
{
  const TAbstractInfoColonne* LColonne = FColonnesOrdreCreation.ColonneParNom(ANom);
  return LColonne ? LColonne->Largeur : GetColWidths(0);
}

void TTaillesGrille::DefinirRangCreation(int32_t ANumero, int32_t APosition)
{
  // The position starts at 1, and one outside the sequence is ignored: the sequence never grows
  // here.
  if (APosition >= 1 && static_cast<int32_t>(FSequenceCreation.size()) >= APosition)
    FSequenceCreation[static_cast<size_t>(APosition) - 1] = ANumero;
}

// Copies the grid's widths into the descriptors, relying on grid column i being visible entry i.
void TTaillesGrille::SynchroniserLargeurs()
{
  if (FInvalidationBloquee)
    return;
  for (int32_t i = 0; i < FColCount && i < FColonnesVisibles.Count(); ++i) {
    TAbstractInfoColonne* LColonne = FColonnesVisibles[i];
    const int32_t LLargeur = GetColWidths(i);
    // The panel hears of a column only when its width really changed, while the closing notice
    // goes out on every completed pass.
    if (LColonne->Largeur == LLargeur)
      continue;
    LColonne->Largeur = LLargeur;
    if (FPanneauGrille)
      FPanneauGrille->TailleColonneChangee(LColonne->Numero);
  }
  if (FPanneauGrille)
    FPanneauGrille->LargeursColonnesChangees();
}

int32_t TTaillesGrille::LargeurColonneCoche()
{
  // Without fixed columns, the check column is on screen only while the grid is scrolled fully
  // left.
  if (!FPremiereColonneCoche || FColCount <= 0 || (FFixedCols <= 0 && LeftCol() != 0))
    return 0;
  const bool LLignes = FOptions.Contient(goFixedVertLine) || FOptions.Contient(goVertLine);
  return GetColWidths(0) + (LLignes ? FListLineWidth : 0);
}

void TTaillesGrille::DefinirCourante(int32_t ACol, int32_t ARow)
{
  if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
    return;
  FCurrent = TListCoord::Create(ACol, ARow);
}

// The pointer goes into the vector, so adding or clearing groups invalidates it.
TGroupeColonne* TTaillesGrille::GroupeParId(int32_t AID, int32_t ARow)
{
  for (TGroupeColonne& LGroupe : FGroupesColonnes)
    if (LGroupe.ID == AID && LGroupe.Row == ARow)
      return &LGroupe;
  return nullptr;
}

TGroupeColonne TTaillesGrille::NouveauGroupe(int32_t AID, int32_t ARow, const std::string& ATitre, int32_t AIndex)
{
  TGroupeColonne LGroupe;
  LGroupe.ID = AID;
  LGroupe.Row = ARow;
  LGroupe.Titre = ATitre;
  LGroupe.Index = AIndex;
  return LGroupe;
}

void TTaillesGrille::DefinirTitreGroupe(int32_t AID, const std::string& ATitre, int32_t ARow)
{
  if (TGroupeColonne* LGroupe = GroupeParId(AID, ARow)) {
    LGroupe->Titre = ATitre;
    return;
  }
  // The index is the size before the insertion, so it equals the new group's position, which
  // MettreAJourGroupe relies on to write a copy back.
  FGroupesColonnes.push_back(NouveauGroupe(AID, ARow, ATitre, static_cast<int32_t>(FGroupesColonnes.size())));
}

bool TTaillesGrille::TrouverGroupe(int32_t AID, TGroupeColonne& AGroupe, int32_t ARow) const
{
  for (const TGroupeColonne& LGroupe : FGroupesColonnes)
    if (LGroupe.ID == AID && LGroupe.Row == ARow) {
      // The caller receives a copy; when nothing matches, AGroupe is left untouched.
      AGroupe = LGroupe;
      return true;
    }
  return false;
}

bool TTaillesGrille::TrouverGroupeDeColonne(const std::string& ANomColonne, TGroupeColonne& AGroupe, int32_t ARow) const
{
  for (const TGroupeColonne& LGroupe : FGroupesColonnes)
    if (LGroupe.Row == ARow && LGroupe.NomsColonnes.Contient(ANomColonne)) {
      AGroupe = LGroupe;
      return true;
    }
  return false;
}

void TTaillesGrille::MettreAJourGroupe(const TGroupeColonne& AGroupe)
{
  if (AGroupe.Index >= 0 && AGroupe.Index < static_cast<int32_t>(FGroupesColonnes.size()))
    FGroupesColonnes[static_cast<size_t>(AGroupe.Index)] = AGroupe;
}

void TTaillesGrille::ViderGroupesColonnes(bool AConserver)
{
  if (!AConserver)
    FGroupesColonnes.clear();
}

// With three fixed rows including the creation row, the titles are on row 1.
int32_t TTaillesGrille::LigneTitres() const { return FFixedRows - 1 - (FKltOptions.Contient(AvecCreation) ? 1 : 0); }

int32_t TTaillesGrille::SommeColonnesFixesDroite(int32_t ALigne)
{
  const int32_t n = FPanneauGrille ? FPanneauGrille->NombreColonnesFixesDroite() : 0;
  int32_t LSomme = 0;
  for (int32_t i = 0; i < n; ++i)
    if (FPanneauGrille->ColonneFixeDroite(i))
      LSomme += FPanneauGrille->LargeurColonneFixeDroite(i);
  // Lines lie between columns only: widths 40 and 50 with a line of 1 give 91.
  return n >= 2 ? LSomme + ALigne * (n - 1) : LSomme;
}

int32_t TTaillesGrille::LargeurColonneDroite(int32_t AIndex) const
{
  return FPanneauGrille && FPanneauGrille->ColonneFixeDroite(AIndex) ? FPanneauGrille->LargeurColonneFixeDroite(AIndex) : 0;
}

int32_t TTaillesGrille::SommeLignesFixesBas(int32_t ALigne)
{
  const int32_t n = FPanneauGrille ? FPanneauGrille->NombreLignesFixesBas() : 0;
  int32_t LSomme = 0, LMontrees = 0;
  for (int32_t i = 0; i < n; ++i)
    if (const int32_t h = FPanneauGrille->HauteurLigneFixeBas(i); h > 0) {
      LSomme += h;
      ++LMontrees;
    }
  // Rows without height add no line: heights 20, 0 and 18 with a line of 1 give 39.
  return LMontrees >= 2 ? LSomme + ALigne * (LMontrees - 1) : LSomme;
}

bool TTaillesGrille::ZoomAutorise() { return FZoomAutorise && (!FPanneauGrille || FPanneauGrille->ZoomPermis()); }

std::string TTaillesGrille::LettresColonne(int32_t AColonne)
{
  // Bijective base 26: Z is followed by AA, not by BA.
  std::string LLettres;
  int32_t n = std::max(0, AColonne);
  do {
    LLettres.insert(LLettres.begin(), static_cast<char>('A' + n % 26));
    // The minus one makes the numbering bijective: 25 gives Z, 26 gives AA, 701 gives ZZ and 702
    // gives AAA. A negative column counts as 0, hence A.
    n = n / 26 - 1;
  } while (n >= 0);
  return LLettres;
}

bool TTaillesGrille::EstColonneVisible(const TListKltDrawInfo& AAxes, int32_t ACol) const
{
  if (ACol < FFixedCols)
    return true;
  return ACol >= LeftCol() && ACol <= AAxes.GetIndexCol(pcLeftCenter, vPartielle);
}

std::vector<std::string> TTaillesGrille::NomsColonnes() const
{
  std::vector<std::string> r;
  for (int32_t i = 0; i < FColonnesVisibles.Count(); ++i)
    if (TAbstractInfoColonne* LColonne = ColonneAffichee(i))
      r.push_back(LColonne->Nom);
  return r;
}

std::vector<std::string> TTaillesGrille::FusionnerOrdreColonnes(const std::vector<std::string>& ACourants,
                                                                const std::vector<std::string>& AStockes)
{
  std::vector<std::string> LFusion = ACourants;
  // Position in LFusion of the furthest stored name met so far; -1 sends a leading vanished name
  // to the front.
  int32_t p = -1;
  for (const std::string& LNom : AStockes) {
    const auto LTrouve = std::find(LFusion.begin(), LFusion.end(), LNom);
    // Tested against ACourants because LFusion also holds the names put back by earlier turns.
    const bool LCourant = std::find(ACourants.begin(), ACourants.end(), LNom) != ACourants.end();
    if (!LCourant) {
      // A stored name met twice keeps its first place.
      if (LTrouve != LFusion.end())
        continue;
      // With A, C current and A, B, C stored, A sets p to 0, B goes in at 1 and C is then found at
      // 2. The insertion invalidates LTrouve, so this branch must not use it afterwards.
      LFusion.insert(LFusion.begin() + (p + 1), LNom);
      ++p;
      continue;
    }
    const int32_t LIndex = static_cast<int32_t>(LTrouve - LFusion.begin());
    // p never moves back: with C, A current and A, B, C stored, B lands after A and the result is
    // C, A, B.
    if (LIndex > p)
      p = LIndex;
  }
  return LFusion;
}

int32_t TTaillesGrille::ColonneTexteCreation()
{
  if (!FPremiereColonneCoche)
    return 0;
  // Once the check column has scrolled away, the text starts at the left edge.
  if (FColCount == 0 || (FFixedCols == 0 && LeftCol() > 0))
    return 0;
  return GetColWidths(0) + FListLineWidth;
}
