// The selection list's columns: their declaration and names, the grid/content mapping with the
// check column as grid column 0, the fitting of widths to the frame, the user's moves and resizes,
// the two sort cursors, the row heights that follow the texts and where merged cells draw.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CommunProduits/Affichage/Liste/I_PersistanceColonnes.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/InfoColonneListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"

namespace
{
bool Contient(const std::vector<int32_t>& AListe, int32_t AValeur)
{
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

// Reads without inserting: a column with no entry counts as 0, so AjusterLargeursColonnes, where
// weights start at 1, treats it as a fixed column of no width.
int32_t Lire(const std::map<int32_t, int32_t>& ALargeurs, int32_t AColonne)
{
  const auto it = ALargeurs.find(AColonne);
  return it == ALargeurs.end() ? 0 : it->second;
}

// To the nearest pixel, halves to the even one, so that equal weights share a room alike.
int32_t Arrondir(double AValeur) { return static_cast<int32_t>(std::nearbyint(AValeur)); }

// The check column's width, and the narrowest the last column is left by a sizing drag.
constexpr int32_t cLargeurColonneCoche = 18;
constexpr int32_t cLargeurMinDerniere = 20;
}  // namespace

// ---- Declaration --------------------------------------------------------------------------------

void TListeSelec::DefinirColonnes(const std::vector<int32_t>& AColonnes, const std::vector<int32_t>& ALargeurs,
                                  const std::vector<int32_t>& AMasquees, const std::vector<std::string>& ATitres)
{
  // A negative result means that no column can take up the slack, and the widening below is then
  // skipped. Otherwise it is the key of that column in Largeurs().
  const int32_t LDernierePositive = FModeleColonnes.Declarer(
    AColonnes, ALargeurs, AMasquees, ATitres, FLargeurMinColonne, [this](int32_t L) { return Echelle(L); },
    [this](int32_t c) { return GetNomColonne(c); });
  // A frame kept wider than its columns gives the room to the last stretching column.
  if (LDernierePositive >= 0) {
    // With an ideal width of 300 and a MinWidth of 360, the missing 60 pixels go to that one
    // column and the others keep their widths.
    const int32_t LVoulue = GetLargeurIdeale();
    const int32_t LMin = GetConstraints().MinWidth;
    if (LVoulue < LMin)
      FModeleColonnes.Largeurs()[LDernierePositive] += LMin - LVoulue;
  }
  // The changes are only noted here: the cursors name grid columns, so they can be set only once
  // CreerColonnes has rebuilt them.
  const TypeTrisChanges LTrisChanges = ValiderColonnesTri();
  CreerColonnes();
  // Before the display is initialised only the frame's width is set. The check column and the
  // refresh belong to a list already shown.
  if (FAffichageInitialise) {
    if (FOptions.Contient(cSelecAvecCheck))
      AjouterColonneCoche();
    MettreAJour();
  } else
    SetWidth(GetLargeurIdeale());
  // AppliquerColonnesTri moves the cursors with their event silenced, so the content has to be
  // told here, and told before Actualiser rereads the rows.
  if (FAffichageInitialise && FModeleColonnes.Tri1() >= 0 && LTrisChanges != 0) {
    AppliquerColonnesTri();
    if (FContenu)
      FContenu->SurChangementTri(this, FModeleColonnes.Tri1(), FModeleColonnes.Tri2());
    (void)Actualiser(true);
  }
}

void TListeSelec::CreerColonnes()
{
  if (!FListeChoix)
    return;
  // Both names are read before SupprimerColonnes and put back once the new columns exist, so the
  // cursors outlive the rebuild.
  const std::string LTri1 = FListeChoix->GetNomColonneTri(1);
  const std::string LTri2 = FListeChoix->GetNomColonneTri(2);
  FListeChoix->SupprimerColonnes();
  for (int32_t c : FModeleColonnes.Colonnes()) {
    const std::string LNom = GetNomColonne(c);
    // The sign of a width marks its kind: 1 or more is a weight that stretches, below zero is
    // fixed. The grid knows only sizes, so -80 is handed over as 80.
    auto* LColonne = Creer<TInfoColonneListeSelec>(this, LNom, static_cast<uint32_t>(c), std::abs(GetLargeurDeclaree(c)), "",
                                                   Contient(FModeleColonnes.Editables(), c));
    LColonne->Autorisee = true;
    (void)FListeChoix->AjouterColonne(LColonne);
    // Hidden columns are created too and then made invisible. They keep their rank, which
    // SurChangementTriListe relies on when it turns a grid rank into an index in Colonnes().
    if (!EstColonneAffichee(c))
      FListeChoix->SetColonneVisible(LNom, false);
  }
  // Saved settings are loaded over the declared columns, so this must follow their creation. They
  // may change order, visibility and widths, hence the model is read back from the grid.
  if (IPersistanceColonnes* LPersistance = GetPersistanceColonnes()) {
    (void)FListeChoix->ChargerColonnes(*LPersistance, ccSauvegardeAutomatique);
    RelireColonnes(true);
  }
  // Emptied while the cursors are restored, otherwise setting a name could run TrierColonnes and
  // refresh the list halfway through the rebuild.
  FListeChoix->SurTrierColonnes = {};
  FListeChoix->SetNomColonneTri(1, LTri1);
  FListeChoix->SetNomColonneTri(2, LTri2);
  FListeChoix->SurTrierColonnes = TEvenementTrierColonnes(this, &TListeSelec::TrierColonnes);
  FListeChoix->SurAutoriserTri = TEvenementAutoriserTri(this, &TListeSelec::AutoriserTri);
  FListeChoix->OnCalcColWidth = TEvenementCalculLargeurColonne(this, &TListeSelec::CalculLargeurColonne);
}

void TListeSelec::DefinirEnsemblesColonnes(const std::vector<int32_t>& AEditables, const std::vector<int32_t>& ACreation)
{
  // The model keeps the two sets apart, but a column in either one becomes editable in the grid.
  // The flag is only switched on here: a column in neither set keeps the one it had. The grid must
  // exist before a non-empty set is given.
  FModeleColonnes.Editables() = AEditables;
  FModeleColonnes.Creation() = ACreation;
  for (const std::vector<int32_t>* LListe : {&AEditables, &ACreation})
    for (int32_t c : *LListe)
      if (TAbstractInfoColonne* LColonne = FListeChoix->GetInfoColonneParNom(GetNomColonne(c)))
        LColonne->SetEditable(true);
}

// Widths come in two units. From the program ALargeur is unscaled and also becomes the declared
// width; with AManuel it is already in screen pixels and the declared width stays, so that
// ActionPersoColonne can go back to it. Calls made before the display is initialised are ignored.
void TListeSelec::SetLargeurColonne(int32_t AColonne, int32_t ALargeur, bool AManuel)
{
  if (!FAffichageInitialise)
    return;
  int32_t LLargeur = ALargeur;
  if (!AManuel) {
    FModeleColonnes.LargeursDeclarees()[AColonne] = ALargeur;
    // The size is scaled without its sign, which is then put back: if Echelle(80) gives 120, -80
    // is kept as -120 and the grid receives 120.
    LLargeur = ALargeur < 0 ? -Echelle(-ALargeur) : Echelle(ALargeur);
  }
  FModeleColonnes.Largeurs()[AColonne] = LLargeur;
  FListeChoix->SetLargeurColonneParNom(GetNomColonne(AColonne), std::abs(LLargeur));
}

// ---- Sizes --------------------------------------------------------------------------------------

int32_t TListeSelec::GetLargeurAutoColonne(int32_t AColonne)
{
  const int32_t LColonneListe = GetColonneListe(AColonne);
  // A column that has no place in the grid measures 0.
  if (LColonneListe < 0)
    return 0;
  int32_t LLargeur = FGrille->CalculerLargeurColonne(LColonneListe, false);
  if (const auto* LInfo = dynamic_cast<TInfoColonneListeSelec*>(FListeChoix->GetInfoColonneParNom(GetNomColonne(AColonne))))
    LLargeur += LInfo->GetMargeLargeurMaxCol();
  return LLargeur;
}

void TListeSelec::AjusterLargeursColonnes() { AjusterLargeursColonnes(ClientWidth(), false, 0); }

// Fixed columns are served first and the rest is shared by weight. With 500 in total, 20 of fixed
// width and columns declared 100, 200 and -80 at scale 1, the room is 500 - 20 - 80 = 400. The
// weights add up to 300, so the first two get 133 and 267.
void TListeSelec::AjusterLargeursColonnes(int32_t ALargeurTotale, bool AAvecFixe, int32_t AMinimum)
{
  if (!FOptionsDefinies || !FListeChoix)
    return;
  const bool LManuel = FOptions.Contient(cSelecAvecColonnesManuelles);
  // In manual mode the current widths serve as weights, so a resized frame keeps the proportions
  // the user dragged. Otherwise the declared widths do, and repeated fittings don't pile up
  // rounding errors.
  const std::map<int32_t, int32_t>& LSource = LManuel ? FModeleColonnes.Largeurs() : FModeleColonnes.LargeursDeclarees();
  int64_t LSommePoids = 0;
  int32_t LSommeFixes = 0;
  for (int32_t c : FModeleColonnes.Affichees()) {
    const int32_t v = Lire(LSource, c);
    // Current widths are already in screen pixels, declared ones are not, so a fixed width is
    // scaled only outside manual mode. Weights need no scaling, as only their ratio counts.
    if (v >= 1)
      LSommePoids += v;
    else
      LSommeFixes += LManuel ? std::abs(v) : Echelle(std::abs(v));
  }
  const int32_t LFixe = GetLargeurFixe();
  // With AAvecFixe the caller's figure is taken as the columns' room as it stands; without it the
  // fixed part is first taken off.
  int32_t LPlace = AAvecFixe ? ALargeurTotale : ALargeurTotale - LFixe;
  // Both minimums are for the full width, so the fixed part is taken off them before comparing.
  LPlace = std::max(LPlace, std::max(AMinimum, static_cast<int32_t>(GetConstraints().MinWidth)) - LFixe);
  // Raised to the sum of the fixed columns so that the subtraction below can't leave a negative
  // room.
  LPlace = std::max(LPlace, LSommeFixes);
  LPlace -= LSommeFixes;
  // With no weight there is nothing to stretch, and the division below would be by zero.
  if (LSommePoids <= 0)
    return;
  int32_t LTotal = 0;
  int32_t LDerniere = -1;
  for (int32_t c : FModeleColonnes.Affichees()) {
    // The declared sign decides who stretches, even in manual mode where the weight is the current
    // width.
    if (GetLargeurDeclaree(c) < 1)
      continue;
    int32_t LLargeur = Arrondir(static_cast<double>(LPlace) * Lire(LSource, c) / static_cast<double>(LSommePoids));
    // Too narrow a room: the columns already fitted keep their width, the others theirs.
    if (LLargeur < FLargeurMinColonne)
      return;
    // Rounding up may overshoot: three equal weights in 200 give 67, 67 and 67, so the last is cut
    // to 66.
    if (LTotal + LLargeur > LPlace)
      LLargeur = LPlace - LTotal;
    FListeChoix->SetLargeurColonneParNom(GetNomColonne(c), LLargeur);
    FModeleColonnes.Largeurs()[c] = LLargeur;
    LTotal += LLargeur;
    LDerniere = c;
  }
  // Rounding down may fall short: three equal weights in 100 give 33 each, and the model records
  // 34 for the last.
  if (LDerniere >= 0 && LTotal != LPlace)
    FModeleColonnes.Largeurs()[LDerniere] += LPlace - LTotal;
}

// ---- The check column ----------------------------------------------------------------------------

void TListeSelec::AjouterColonneCoche()
{
  if (!FListeChoix)
    return;
  // Created only when absent, so the method can be called again after each declaration. The
  // ordering below is redone each time.
  if (FListeChoix->NumeroColonne(cNomColonneCoche) < 0) {
    auto* LColonne = Creer<TInfoColonneListeSelec>(this, cNomColonneCoche, static_cast<uint32_t>(-1), cLargeurColonneCoche, "", true);
    LColonne->Autorisee = true;
    (void)FListeChoix->AjouterColonne(LColonne);
  }
  FListeChoix->DeplacerColonne(cNomColonneCoche, 1);
  // Ranks count from 1 and the check column holds the first, so the content columns follow from 2
  // in the model's order. One that the grid doesn't have uses up no rank.
  int32_t LPosition = 2;
  for (int32_t c : FModeleColonnes.Colonnes()) {
    const std::string LNom = GetNomColonne(c);
    if (FListeChoix->NumeroColonne(LNom) >= 0)
      FListeChoix->DeplacerColonne(LNom, LPosition++);
  }
  FListeChoix->SetFixedCols(1);
}

// ---- Columns moved and sized by the user ----------------------------------------------------------

void TListeSelec::ActiverColonnesManuelles()
{
  FListeChoix->SetOptions(FListeChoix->GetOptions().Inclure(goColSizing));
  FListeChoix->SurAutoriserChangerTailleColonne = TEvenementAutoriserTailleColonne(this, &TListeSelec::AutoriserTailleColonne);
  // Sizing is offered in all cases, moving only when the grid has its key button.
  if (FListeChoix->GetAvecBoutonCle()) {
    FListeChoix->SetOptions(FListeChoix->GetOptions().Inclure(goColMoving));
    FListeChoix->SurAutoriserDeplacementColonne = TEvenementAutoriserDeplacementColonne(this, &TListeSelec::AutoriserDeplacementColonne);
  }
  FListeChoix->OnColumnMoved = TEvenementDeplacementListe(this, &TListeSelec::ColonneDeplacee);
  FListeChoix->SurTailleColonneChangee = TEvenementNumeroListe(this, &TListeSelec::TailleColonneChangee);
  FListeChoix->OnActionPersoColonne = TEvenementActionPersoColonne(this, &TListeSelec::ActionPersoColonne);
}

bool TListeSelec::AutoriserDeplacementColonne(TObject* ASender, int32_t ADe, int32_t AVers)
{
  (void)ASender;
  // Refuses both dragging the check column away and dropping another in its place. The
  // grid/content mapping counts on it staying at grid column 0.
  return !(FOptions.Contient(cSelecAvecCheck) && (ADe == 0 || AVers == 0));
}

void TListeSelec::AutoriserTailleColonne(TObject* ASender, int32_t ACol, bool& AAutorise)
{
  (void)ASender;
  const int32_t LColonne = GetColonneContenu(ACol);
  // A column declared with a negative width can't be dragged, nor can a grid column that matches
  // no content column.
  AAutorise = LColonne >= 0 && GetLargeurDeclaree(LColonne) >= 0;
}

void TListeSelec::ColonneDeplacee(TObject* ASender, int32_t ADe, int32_t AVers)
{
  (void)ASender;
  if (ADe == AVers)
    return;
  // The grid has already moved the column, so the model copies its order. Widths are left alone,
  // since a move changes none.
  RelireColonnes(false);
  if (FSurOrdreColonnes) {
    // The listener gets only the leading displayed columns, as many as there are levels: 3 levels
    // out of 5 columns give the first 3. A negative level count is taken as 0, as the cast to
    // size_t would make it huge.
    const size_t LNombre = std::min(FModeleColonnes.Affichees().size(), static_cast<size_t>(std::max(0, FListeChoix->GetNombreNiveaux())));
    FSurOrdreColonnes(
      this,
      std::vector<int32_t>(FModeleColonnes.Affichees().begin(), FModeleColonnes.Affichees().begin() + static_cast<ptrdiff_t>(LNombre)));
  }
  DoPostResize();
  AppliquerColonnesTri();
  if (FSurChangementColonnes)
    FSurChangementColonnes(this);
}

void TListeSelec::TailleColonneChangee(TObject* ASender, int32_t ANumero)
{
  (void)ASender;
  (void)ANumero;
  // Only a drag by the mouse is handled. Widths set by code, as in AjusterLargeursColonnes, must
  // not be taken for the user's choice.
  if (!FGrille || FGrille->GetEtatSouris() != TVarneListe::RedimColonne)
    return;
  // The handler is taken off because the code below sets widths itself and would call it again. It
  // is put back on the last line, so a return added in between would leave the list deaf to later
  // drags.
  const TEvenementNumeroListe LSurTaille = FListeChoix->SurTailleColonneChangee;
  FListeChoix->SurTailleColonneChangee = {};
  auto LireLargeur = [this](int32_t c) {
    const int32_t LLue = FListeChoix->GetLargeurColonneParNom(GetNomColonne(c));
    // The grid gives positive widths, so the sign is taken from the model; without it a fixed
    // column would turn into a stretching one.
    FModeleColonnes.Largeurs()[c] = FModeleColonnes.Largeur(c) < 0 ? -LLue : LLue;
  };
  if (!FModeleColonnes.Affichees().empty()) {
    const int32_t LDerniere = FModeleColonnes.Affichees().back();
    // Without automatic fitting each column keeps the width the grid shows and the total is free
    // to change.
    if (FOptions.Contient(cSansAjusterLargeurAuto)) {
      for (int32_t c : FModeleColonnes.Affichees())
        LireLargeur(c);
      MettreAJour();
    } else {
      int32_t LAvant = 0;
      int32_t LAutres = 0;
      for (int32_t c : FModeleColonnes.Affichees()) {
        // The old width has to be added before LireLargeur overwrites it, as LAvant is the total
        // the columns must still fill after the drag.
        LAvant += std::abs(FModeleColonnes.Largeur(c));
        if (c != LDerniere) {
          LireLargeur(c);
          LAutres += std::abs(FModeleColonnes.Largeur(c));
        }
      }
      // The last column takes what the others left, never less than a grip.
      int32_t LReste = LAvant - LAutres;
      const int32_t LPropre = FListeChoix->GetLargeurColonneParNom(GetNomColonne(LDerniere));
      // From 100, 150 and 50, dragging the first to 120 leaves 300 - 270 = 30 for the last.
      // Dragging it to 140 leaves 10, under the limit of 20, so the last gets the scaled minimum
      // and the list is refreshed. A last column already narrower than 20 is judged against its
      // own width.
      const bool LTropEtroite = LReste < std::min(cLargeurMinDerniere, LPropre);
      if (LTropEtroite)
        LReste = Echelle(cLargeurMinDerniere);
      FListeChoix->SetLargeurColonneParNom(GetNomColonne(LDerniere), LReste);
      if (LTropEtroite)
        MettreAJour();
      LireLargeur(LDerniere);
    }
  }
  if (FSurChangementColonnes)
    FSurChangementColonnes(this);
  FListeChoix->SurTailleColonneChangee = LSurTaille;
}

bool TListeSelec::ActionPersoColonne(TObject* ASender, TActionPersoColonne AAction)
{
  (void)ASender;
  // Only the return to defaults is handled, and only where the user may size columns. False
  // reports that nothing was done here.
  if (AAction != pcParDefaut || !FOptions.Contient(cSelecAvecColonnesManuelles))
    return false;
  for (int32_t c : FModeleColonnes.Colonnes()) {
    const int32_t LDeclaree = GetLargeurDeclaree(c);
    // The declared widths were left untouched by the drags, so the current ones are worked out
    // again from them, with the sign kept for fixed columns.
    FModeleColonnes.Largeurs()[c] = LDeclaree < 0 ? -Echelle(-LDeclaree) : Echelle(LDeclaree);
    FListeChoix->SetLargeurColonneParNom(GetNomColonne(c), std::abs(FModeleColonnes.Largeurs()[c]));
  }
  return true;
}

// Rebuilds the order and the displayed columns from the grid, by rank. Largeurs() is not cleared:
// without AAvecLargeurs the known widths remain.
void TListeSelec::RelireColonnes(bool AAvecLargeurs)
{
  FModeleColonnes.Colonnes().clear();
  FModeleColonnes.Affichees().clear();
  int32_t LPremiere = 1;
  // Loaded settings may have put the check column elsewhere. It is brought back to rank 1 and left
  // out of the model, which holds content columns only.
  if (AvecColonneCoche()) {
    FListeChoix->DeplacerColonne(cNomColonneCoche, 1);
    LPremiere = 2;
  }
  for (int32_t LPosition = LPremiere; LPosition <= FListeChoix->NombreColonnes(); ++LPosition) {
    const std::string LNom = FListeChoix->NomColonne(FListeChoix->NumeroColonneAuRang(LPosition));
    int32_t c = -1;
    for (const auto& [LColonne, LNomColonne] : FModeleColonnes.Noms())
      if (LNomColonne == LNom)
        c = LColonne;
    if (c < 0) {
      // Unnamed columns carry the default name.
      const std::string LPrefixe = std::string(ClassName()) + "_";
      // A name that is neither declared nor built on this prefix belongs to no content column and
      // is passed over. With the prefix "TListeSelec_", the name "TListeSelec_7" gives column 7.
      if (LNom.rfind(LPrefixe, 0) != 0)
        continue;
      c = std::atoi(LNom.c_str() + LPrefixe.size());
    }
    FModeleColonnes.Colonnes().push_back(c);
    if (FListeChoix->EstColonneVisible(LNom))
      FModeleColonnes.Affichees().push_back(c);
    if (AAvecLargeurs) {
      // The sign is read from the model before the new width replaces it, so a fixed column stays
      // fixed.
      const int32_t LLue = FListeChoix->GetLargeurColonneParNom(LNom);
      FModeleColonnes.Largeurs()[c] = FModeleColonnes.Largeur(c) < 0 ? -LLue : LLue;
    }
  }
}

// ---- Sort cursors ----------------------------------------------------------------------------------

void TListeSelec::TrierColonnes(TObject* ASender, TypeTrisChanges AChangements)
{
  (void)ASender;
  SurChangementTriListe(AChangements);
}

void TListeSelec::RemettreCurseurTri(int32_t ANumeroTri, int32_t AColonne)
{
  // The cursor is moved without its event, since this is called from the handling of that very
  // event and would otherwise start it again.
  const TEvenementTrierColonnes LSurTri = FListeChoix->SurTrierColonnes;
  FListeChoix->SurTrierColonnes = {};
  FListeChoix->SetNomColonneTri(ANumeroTri, AColonne >= 0 ? GetNomColonne(AColonne) : std::string());
  FListeChoix->SurTrierColonnes = LSurTri;
}

void TListeSelec::SurChangementTriListe(TypeTrisChanges AChangements)
{
  for (int32_t LNumeroTri : {1, 2}) {
    // AChangements is a set of bits: a cursor whose bit is absent keeps its column.
    if (!(AChangements & (LNumeroTri == 1 ? TriChange1 : TriChange2)))
      continue;
    int32_t& LTri = LNumeroTri == 1 ? FModeleColonnes.Tri1() : FModeleColonnes.Tri2();
    const int32_t LRang = FListeChoix->RangColonne(FListeChoix->GetNomColonneTri(LNumeroTri));
    // From a rank counted from 1 to an index counted from 0, less one more when the check column
    // holds rank 1. With it, rank 3 is Colonnes()[1].
    const int32_t LPosition = LRang - (AvecColonneCoche() ? 2 : 1);
    // The cursor is on no content column, so it goes back to the one the model still holds, and
    // the sort is unchanged.
    if (LRang < 0 || LPosition < 0 || LPosition >= GetNombreColonnes())
      RemettreCurseurTri(LNumeroTri, LTri);
    else
      LTri = FModeleColonnes.Colonnes()[static_cast<size_t>(LPosition)];
  }
  // Told once, after both cursors are settled, so that the content doesn't sort on a half-changed
  // pair.
  if (FContenu)
    FContenu->SurChangementTri(this, FModeleColonnes.Tri1(), FModeleColonnes.Tri2());
  (void)Actualiser(true);
}

void TListeSelec::AppliquerColonnesTri()
{
  if (!FListeChoix)
    return;
  // Pushes the model's sorts to the grid in silence: a caller that has changed the sort must
  // notify the content itself, as DefinirColonnes does.
  const TEvenementTrierColonnes LSurTri = FListeChoix->SurTrierColonnes;
  FListeChoix->SurTrierColonnes = {};
  // For an absent or hidden sort column the grid's cursor is left where it is, while the model
  // keeps the column.
  if (FModeleColonnes.Tri1() >= 0 && EstColonneAffichee(FModeleColonnes.Tri1()))
    FListeChoix->SetNomColonneTri(1, GetNomColonne(FModeleColonnes.Tri1()));
  if (FModeleColonnes.Tri2() >= 0 && EstColonneAffichee(FModeleColonnes.Tri2()))
    FListeChoix->SetNomColonneTri(2, GetNomColonne(FModeleColonnes.Tri2()));
  FListeChoix->SurTrierColonnes = LSurTri;
}

void TListeSelec::AutoriserTri(TObject* ASender, int32_t ACol, int32_t ARow, const std::string& ANom, bool& AAutorise)
{
  (void)ASender;
  if (AvecColonneCoche() && ANom == cNomColonneCoche) {
    AAutorise = false;
    return;
  }
  const int32_t LColonne = GetColonneDeNom(ANom);
  // The exclusion list is checked first and the content has the last word. Without a content no
  // column can be sorted.
  AAutorise = FContenu && !Contient(GetColonnesNonTriables(), LColonne) && FContenu->AutoriserTri(this, LColonne, TPoint{ACol, ARow});
}

void TListeSelec::CalculLargeurColonne(TObject* ASender, int32_t ACol, int32_t& ALargeur, bool& AAccepte)
{
  (void)ASender;
  (void)ALargeur;
  // Only the permission is answered and ALargeur is left as received. Without a content the
  // calculation is accepted.
  AAccepte = !FContenu || FContenu->AutoriserCalculLargeur(GetColonneContenu(ACol));
}

// ---- Row heights -------------------------------------------------------------------------------------

void TListeSelec::AjusterHauteursLignes()
{
  if (!FContenu || !FListeChoix)
    return;
  // When heights don't follow the texts, or the display isn't ready, the content's own figure is
  // used for each grid row. A figure of 0 or less leaves the row as it is.
  if (!FOptions.Contient(cSelecAdapterHauteurLignes) || !FAffichageInitialise) {
    const bool LMiseAJour = FListeChoix->DebutMiseAJour();
    for (int32_t r = 0; r < FListeChoix->RowCount(); ++r) {
      const int32_t LHauteur = FContenu->GetHauteurLigne(this, GetRangListe(r));
      if (LHauteur > 0 && FListeChoix->GetRowHeights(r) != LHauteur)
        FListeChoix->SetRowHeights(r, LHauteur);
    }
    // Closed only if DebutMiseAJour returned true, so the calls stay paired.
    if (LMiseAJour)
      FListeChoix->FinMiseAJour();
    return;
  }
  // Measuring changes rows one by one, so the grid is hidden meanwhile. The focus is given back
  // afterwards if the frame still reports it.
  FListeChoix->SetVisible(false);
  for (int32_t l = 0; l < FNombreLignes; ++l)
    AjusterHauteurLigne(l);
  FListeChoix->SetVisible(true);
  if (FListeChoix->CanFocus() && Focused())
    FListeChoix->SetFocus();
}

void TListeSelec::AdapterHauteurLigne(int32_t ALigne)
{
  // One row can be redone alone only when heights follow the texts; otherwise the whole pass is
  // run.
  if (FOptions.Contient(cSelecAdapterHauteurLignes) && FAffichageInitialise)
    AjusterHauteurLigne(ALigne);
  else
    AjusterHauteursLignes();
}

void TListeSelec::AjusterHauteurLigne(int32_t ALigne)
{
  if (!FContenu || !FListeChoix)
    return;
  const int32_t LRow = GetRangVue(ALigne);
  // Title rows and rows outside the grid are not measured here.
  if (LRow < FListeChoix->FixedRows() || LRow >= FListeChoix->RowCount())
    return;
  // The content's height is the floor that the texts can only raise.
  const int32_t LDefaut = FContenu->GetHauteurLigne(this, ALigne);
  int32_t LHauteur = LDefaut;
  int32_t LSurplusSpan = 0;
  for (int32_t c : FModeleColonnes.Colonnes()) {
    const int32_t LColListe = GetColonneListe(c);
    if (LColListe < 0)
      continue;
    TypeOptionsAffichageCellule LOptions(FGrille, LRow, false);
    const bool LAvecTexte = FContenu->GetOptionsAffichageCellule(this, c, ALigne, LOptions);
    const TRect LRect = FListeChoix->CellRect(LColListe, LRow);
    const TypeFusionCellule LFusion = GetFusionCellule(LOptions, c, LRow, LRect);
    // A cell covered by a span from above draws nothing of its own, so its text must not enlarge
    // this row.
    if (LFusion.Couverte || !LAvecTexte)
      continue;
    // The text wraps in the whole merged width less its margins, held at 0 when the margins exceed
    // it.
    const int32_t LLargeur = std::max(0, LFusion.Largeur - LOptions.MargeGauche - LOptions.MargeDroite);
    // A horizontal merge shows the text of its first column, so that is the one to measure.
    const int32_t LColonneTexte = LFusion.ColonneTete >= 0 ? LFusion.ColonneTete : c;
    const std::string LTexte = FContenu->GetTexteCellule(this, LColonneTexte, ALigne);
    const int32_t LBesoin =
      LOptions.FAfficherEnHtml ? FGrille->HauteurHTML(LLargeur, LTexte) : FGrille->HauteurTexte(LLargeur, LTexte, LOptions.FontStyles);
    // A span shares its height with the rows under it.
    const int32_t LSpan = LFusion.Rect.Height() - LRect.Height();
    LSurplusSpan = std::max(LSurplusSpan, LSpan);
    LHauteur = std::max({LHauteur, LBesoin, LFusion.Rect.Height()});
  }
  // The need was measured over the whole span, and the rows beneath already provide their part.
  // For a row of 20 merged with another of 20 and a line of 1, the surplus is 21; a text needing
  // 60 leaves 60 - 21 = 39 for this row.
  LHauteur -= LSurplusSpan;
  if (LHauteur > 0 && FListeChoix->GetRowHeights(LRow) != LHauteur)
    FListeChoix->SetRowHeights(LRow, LHauteur);
}

// ---- Merged cells ----------------------------------------------------------------------------------

namespace
{
// Runs of adjacent grid columns, first and last: a hidden or moved column splits a merge.
std::vector<std::pair<int32_t, int32_t>> Plages(std::vector<int32_t> AGrille)
{
  // The columns may come in any order or twice, while the scan below compares neighbours. From 5,
  // 2, 3, 2 it gets 2, 3, 5 and returns (2,3) and (5,5).
  std::sort(AGrille.begin(), AGrille.end());
  AGrille.erase(std::unique(AGrille.begin(), AGrille.end()), AGrille.end());
  std::vector<std::pair<int32_t, int32_t>> LPlages;
  for (size_t i = 0; i < AGrille.size();) {
    size_t j = i;
    while (j + 1 < AGrille.size() && AGrille[j + 1] == AGrille[j] + 1)
      ++j;
    LPlages.emplace_back(AGrille[i], AGrille[j]);
    i = j + 1;
  }
  return LPlages;
}
}  // namespace

TRect TListeSelec::GetRectTitreFusionne(const std::vector<int32_t>& AColonnes, int32_t ARowHaut, int32_t ARowBas, const TRect& ACellule)
{
  std::vector<int32_t> LGrille;
  for (int32_t c : AColonnes)
    if (const int32_t g = GetColonneListe(c); g >= 0)
      LGrille.push_back(g);
  // The cell's own rectangle is the answer when no run covers it, for instance when its merged
  // columns are not in the grid.
  TRect LResultat = ACellule;
  for (const auto& [LDebut, LFin] : Plages(LGrille)) {
    // The merge is built from two corner cells: top left from the first column in the top row,
    // bottom right from the last column in the bottom row.
    const TRect LHaut = FListeChoix->CellRect(LDebut, ARowHaut);
    const TRect LBas = FListeChoix->CellRect(LFin, ARowBas);
    const TRect LFusion{LHaut.Left, LHaut.Top, LBas.Right, LBas.Bottom};
    if (LFusion.Left <= ACellule.Left && LFusion.Right >= ACellule.Right)
      LResultat = LFusion;
  }
  return LResultat;
}

TListeSelec::TypeFusionCellule TListeSelec::GetFusionCellule(const TypeOptionsAffichageCellule& AOptions, int32_t AColonne, int32_t ARow,
                                                             const TRect& ARect, bool ALigneBas)
{
  // Starts as an unmerged cell, its own head with its own rectangle, so a caller can use the
  // result whether or not a merge applies.
  TypeFusionCellule LFusion;
  LFusion.Rect = ARect;
  LFusion.ColonneTete = AColonne;
  LFusion.Largeur = std::abs(GetLargeurColonne(AColonne));
  if (LFusion.Largeur == 0)
    LFusion.Largeur = ARect.Width();
  const int32_t LPropre = GetColonneListe(AColonne);
  // Widened over the grid columns ADebut..AFin from the cell's own rectangle, so that any row
  // (the bottom ones too) measures alike.
  auto Etendre = [&](int32_t ADebut, int32_t AFin) {
    if (LPropre < 0)
      return;
    const int32_t LTrait = FGrille->ListLineWidth();
    // Each column crossed adds its width and one grid line. From the middle of 50, 60 and 70 with
    // a line of 1, the left edge moves by 51 and the right by 71, for 182 in all.
    for (int32_t g = ADebut; g < LPropre; ++g)
      LFusion.Rect.Left -= FListeChoix->GetColWidths(g) + LTrait;
    for (int32_t g = LPropre + 1; g <= AFin; ++g)
      LFusion.Rect.Right += FListeChoix->GetColWidths(g) + LTrait;
  };
  // A whole-row merge wins over a list of columns. It runs between the first and last displayed
  // columns, so the check column stays out of it.
  if (AOptions.FusionLigneEntiere && !FModeleColonnes.Affichees().empty()) {
    Etendre(GetColonneListe(FModeleColonnes.Affichees().front()), GetColonneListe(FModeleColonnes.Affichees().back()));
    LFusion.ColonneTete = FModeleColonnes.Affichees().front();
    LFusion.Largeur = 0;
    for (int32_t c : FModeleColonnes.Affichees())
      LFusion.Largeur += std::abs(GetLargeurColonne(c));
  } else if (!AOptions.ColsContenuAFusionner.empty()) {
    std::vector<int32_t> LGrille;
    for (int32_t c : AOptions.ColsContenuAFusionner)
      if (const int32_t g = GetColonneListe(c); g >= 0)
        LGrille.push_back(g);
    for (const auto& [LDebut, LFin] : Plages(LGrille)) {
      // Only the run holding this cell counts: when a hidden or moved column has split the merge,
      // each part is drawn by itself.
      if (LPropre < LDebut || LPropre > LFin)
        continue;
      Etendre(LDebut, LFin);
      // The bottom rows leave the first pixel to the line between cells.
      if (ALigneBas && LDebut != LPropre)
        LFusion.Rect.Left += 1;
      // The head is the run's first grid column, so every cell of the run leads to the same text.
      LFusion.ColonneTete = GetColonneContenu(LDebut);
      int32_t LLargeur = 0;
      for (int32_t g = LDebut; g <= LFin; ++g)
        LLargeur += std::abs(GetLargeurColonne(GetColonneContenu(g)));
      // A sum of 0 would leave no room for the text, so the cell's own width is kept.
      if (LLargeur > 0)
        LFusion.Largeur = LLargeur;
      break;
    }
  }
  const auto [LPremier, LDernier] = AOptions.RowsViewAFusionner;
  // For rows 4 to 6, row 4 is extended over 5 and 6, which are marked as covered. Equal bounds
  // mean no merge, and bottom rows are not merged downwards.
  if (!ALigneBas && LDernier > LPremier) {
    if (ARow > LPremier && ARow <= LDernier)
      LFusion.Couverte = true;
    else if (ARow == LPremier) {
      // A merge reaching past the end stops at the last grid row, as heights are read row by row.
      const int32_t LDerniere = std::min(LDernier, FListeChoix->RowCount() - 1);
      for (int32_t r = ARow + 1; r <= LDerniere; ++r)
        LFusion.Rect.Bottom += FListeChoix->GetRowHeights(r) + FGrille->ListLineWidth();
    }
  }
  return LFusion;
}
