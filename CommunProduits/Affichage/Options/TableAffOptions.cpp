/*
 * Holds the options of several wrappers as a tree of rows: a hidden root, a group for each wrapper
 * and the options below. Remplir builds the rows, whose texts are copies, so edits go to the
 * wrapper first and the row is then read again from it. BasculerVue changes between the grouped
 * and flat views by moving options between their group and the root. Applying the wrappers'
 * properties is a separate step, taken after an edit or a reset only in debug mode, or through
 * AppliquerWrappers.
 */
#include "CommunProduits/Affichage/Options/TableAffOptions.h"

#include <algorithm>
#include <cctype>

#include "CommunProduits/Fondation/ComparaisonsTypees.h"

// The order must follow the ordinals of TypeColonneListe: ColonneOptionDepuisNom casts a position
// in this array to a column.
const std::array<std::string, 6>& NomsColonnesOptions()
{
  static const std::array<std::string, 6> LNoms{"colId", "colProp", "colDesc", "colType", "colVal", "colDefault"};
  return LNoms;
}

bool ColonneOptionDepuisNom(const std::string& ANom, TypeColonneListe& AColonne)
{
  const auto& LNoms = NomsColonnesOptions();
  // The comparison ignores case but includes the length, so "COLVAL" finds colVal and "colDe"
  // finds nothing. The casts to unsigned char matter because tolower is undefined for negative
  // characters.
  for (size_t i = 0; i < LNoms.size(); ++i)
    if (std::equal(LNoms[i].begin(), LNoms[i].end(), ANom.begin(), ANom.end(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      AColonne = static_cast<TypeColonneListe>(i);
      return true;
    }
  return false;
}

TTableAffOptions::TTableAffOptions() { DefinirChamps("FNumeroPere", "", "", "FEstDeploye", "FChampTri", "FAffichee"); }

TypeOption TTableAffOptions::LireLigne(uint32_t ANumero)
{
  TypeOption L;
  (void)Lire(ANumero, L);
  return L;
}

void TTableAffOptions::PrendreTextes(TypeOption& ALigne)
{
  // The row must already have its wrapper and index: Remplir sets them first, and RafraichirLigne
  // checks the wrapper.
  const int32_t i = ALigne.FIdxWrapper;
  ALigne.FInfos[colProp] = ALigne.FWrapper->NomOption(i);
  ALigne.FInfos[colDesc] = ALigne.FWrapper->DescriptionOption(i);
  ALigne.FInfos[colType] = ALigne.FWrapper->NomTypeOption(i);
  ALigne.FInfos[colVal] = ALigne.FWrapper->ValeurOptionEnTexte(i);
  ALigne.FDefault = ALigne.FWrapper->EstValeurParDefaut(i);
}

void TTableAffOptions::Rafraichir()
{
  Retrier();
  RafraichirClassementAffichage();
}

void TTableAffOptions::Remplir(const std::vector<TOptionsWrapper*>& AWrappers)
{
  Vider();
  FVueGroupee = true;
  TypeOption LRacine;
  LRacine.FRootCumul = true;
  LRacine.FEstDeploye = true;
  // The root's number is kept because options take it as their parent in the flat view.
  FNumeroRacine = Ajouter(LRacine);
  for (TOptionsWrapper* LWrapper : AWrappers) {
    LWrapper->Reinitialiser();
    TypeOption LGroupe;
    LGroupe.FVisible = true;
    LGroupe.FEstDeploye = true;
    LGroupe.FWrapper = LWrapper;
    LGroupe.FInfos[colDesc] = LWrapper->GetNom();
    // The group is added before its options, which need its number as their parent.
    uint32_t LNumeroGroupe = Ajouter(LGroupe);
    for (int32_t i = 0; i < LWrapper->NombreOptions(); ++i) {
      TypeOption LOption;
      LOption.FVisible = true;
      // FPereBackup keeps the group for good, while FNumeroPere changes with the view; BasculerVue
      // restores one from the other.
      LOption.FPereBackup = LNumeroGroupe;
      LOption.FNumeroPere = LNumeroGroupe;
      LOption.FIdxWrapper = i;
      LOption.FWrapper = LWrapper;
      PrendreTextes(LOption);
      Ajouter(LOption);
    }
  }
  Rafraichir();
}

bool TTableAffOptions::ChoisirColonneTri(const std::string& ANomColonne)
{
  TypeColonneListe LColonne;
  // An unknown name leaves the current sort as it is.
  if (!ColonneOptionDepuisNom(ANomColonne, LColonne))
    return false;
  FColonneTri = LColonne;
  Rafraichir();
  return true;
}

// Rows are neither added nor removed: groups are hidden or shown, and each option's parent becomes
// the root or its group again. AGroupesDeployes counts only on the return to the grouped view.
void TTableAffOptions::BasculerVue(bool AGroupesDeployes)
{
  FVueGroupee = !FVueGroupee;
  TTableauCardinaux LNumeros = ListeNumeros();
  for (uint32_t LNumero : LNumeros.Elements()) {
    TypeOption L = LireLigne(LNumero);
    if (L.FRootCumul)
      continue;
    if (L.EstGroupe()) {
      L.FVisible = FVueGroupee;
      // Hidden groups count as expanded, so that "everything expanded" stays true in the flat view.
      L.FEstDeploye = FVueGroupee ? AGroupesDeployes : true;
    } else
      L.FNumeroPere = FVueGroupee ? L.FPereBackup : FNumeroRacine;
    (void)Modifier(LNumero, L);
  }
  Rafraichir();
}

bool TTableAffOptions::EstToutDeploye()
{
  TTableauCardinaux LNumeros = ListeNumeros();
  for (uint32_t LNumero : LNumeros.Elements()) {
    TypeOption L = LireLigne(LNumero);
    if (L.EstGroupe() && !L.FEstDeploye)
      return false;
  }
  return true;
}

int32_t TTableAffOptions::NombreLignesOptions() const
{
  auto* LMoi = const_cast<TTableAffOptions*>(this);
  // Groups are hidden in the flat view, so there is nothing to subtract. In the grouped view, 7
  // lines with 2 groups give 5.
  if (!FVueGroupee)
    return GetNombreLignes();
  int32_t LGroupes = 0;
  TTableauCardinaux LNumeros = ListeNumeros();
  for (uint32_t LNumero : LNumeros.Elements())
    if (LMoi->LireLigne(LNumero).EstGroupe())
      ++LGroupes;
  return GetNombreLignes() - LGroupes;
}

std::string TTableAffOptions::TexteSelection(int32_t ANombreSelectionnees) const
{
  return std::to_string(ANombreSelectionnees) + " / " + std::to_string(NombreLignesOptions());
}

std::string TTableAffOptions::NomDuGroupe(const TypeOption& ALigne)
{
  if (ALigne.EstGroupe())
    return ALigne.FInfos[colDesc];
  // The backup parent is used because FNumeroPere designates the root in the flat view, where the
  // group's name would be lost.
  return LireLigne(ALigne.FPereBackup).FInfos[colDesc];
}

bool TTableAffOptions::TexteExtraction(std::string& ATexte)
{
  // False means that the flat view has no group to name. In the grouped view the result is true
  // even without lines, and ATexte then keeps its content.
  if (!FVueGroupee)
    return false;
  if (GetNombreLignes() > 0)
    ATexte = NomDuGroupe(LireLigne(GetNumeroArticleAuRang(1)));
  return true;
}

bool TTableAffOptions::EstLigneAffichee(uint32_t ANumero)
{
  TypeOption* L = nullptr;
  if (!TrouverArticle(ANumero, L) || L->FRootCumul)
    return false;
  if (L->EstGroupe())
    return L->FVisible;
  TypeOption* LPere = nullptr;
  // An option follows its parent: it shows when that parent is expanded and is either a visible
  // group or the root. The root is accepted without regard to FVisible, which the flat view relies
  // on.
  return TrouverArticle(L->FNumeroPere, LPere) && LPere->FEstDeploye && (LPere->FRootCumul || LPere->FVisible);
}

int32_t TTableAffOptions::ComparerLignesT(const TypeOption& A, const TypeOption& B)
{
  // Rows of different kinds only meet as siblings of the hidden root: root, groups, options.
  auto Rang = [](const TypeOption& L) { return L.FRootCumul ? 0 : (L.EstGroupe() ? 1 : 2); };
  // Returned before the sort direction applies, so a descending sort does not put options above
  // groups.
  if (Rang(A) != Rang(B))
    return Rang(A) < Rang(B) ? -1 : 1;
  int32_t LResultat = 0;
  if (A.FRootCumul)
    return 0;
  // Groups compare by name whatever the sort column, as their other columns hold no text.
  if (A.EstGroupe())
    (void)ComparerTexteSansCasse(A.FInfos[colDesc], B.FInfos[colDesc], LResultat);
  else if (FColonneTri == colId)
    LResultat = A.FIdxWrapper < B.FIdxWrapper ? -1 : (A.FIdxWrapper > B.FIdxWrapper ? 1 : 0);
  else if (FColonneTri == colDefault)
    LResultat = A.FDefault == B.FDefault ? 0 : (A.FDefault ? 1 : -1);
  else
    (void)ComparerTexteSansCasse(A.FInfos[FColonneTri], B.FInfos[FColonneTri], LResultat);
  // A negative direction reverses the order: -1 becomes 1, and equal rows stay equal.
  return LResultat * (Interfaceur()->GetSensTri()[0] < 0 ? -1 : 1);
}

TypeCelluleOption TTableAffOptions::Cellule(uint32_t ANumero, TypeColonneListe AColonne)
{
  TypeCelluleOption LCellule;
  TypeOption L = LireLigne(ANumero);
  if (L.EstGroupe()) {
    if (AColonne == colDesc)
      LCellule.Texte = L.FInfos[colDesc];
    return LCellule;
  }
  if (!L.EstOption())
    return LCellule;
  if (AColonne == colId)
    LCellule.Texte = std::to_string(L.FIdxWrapper + 1);
  else if (AColonne == colDefault) {
    if (L.FDefault)
      LCellule.Image = "CocheVerte";
  } else {
    LCellule.Texte = L.FInfos[AColonne];
    LCellule.Gras = !L.FDefault;
  }
  // Position below the parent: the displayed rows just above that share it.
  int32_t LPosition = 0;
  // Ranks start at 1. The second option below a group has one sibling above it and is shaded; the
  // third has two and is not. The walk stops at the first row with another parent, so shading
  // restarts in each group.
  for (int32_t r = GetRangArticle(ANumero) - 1; r >= 1; --r) {
    if (LireLigne(GetNumeroArticleAuRang(r)).FNumeroPere != L.FNumeroPere)
      break;
    ++LPosition;
  }
  LCellule.Ombre = LPosition % 2 == 1;
  return LCellule;
}

std::string TTableAffOptions::Indication(uint32_t ANumero) { return LireLigne(ANumero).FInfos[colDesc]; }

bool TTableAffOptions::EstSelectionnable(uint32_t ANumero) { return LireLigne(ANumero).EstOption(); }

// Only the row's copies are renewed. A new text can change its place in the sort, so callers
// finish with Rafraichir.
void TTableAffOptions::RafraichirLigne(uint32_t ANumero)
{
  TypeOption L = LireLigne(ANumero);
  if (!L.EstOption() || !L.FWrapper)
    return;
  PrendreTextes(L);
  (void)Modifier(ANumero, L);
}

// Applying and sorting are left to the caller, which lets a batch do each once after all its
// resets.
bool TTableAffOptions::RemettreParDefaut(uint32_t ANumero)
{
  TypeOption L = LireLigne(ANumero);
  if (!L.EstOption() || !L.FWrapper)
    return false;
  L.FWrapper->RemettreValeurParDefaut(L.FIdxWrapper);
  RafraichirLigne(ANumero);
  return true;
}

// True means that the cell accepted the action, not that the value changed: the result of
// ModifierOption is ignored and the row is read again in either case. The default column only
// resets, and refuses an option already at its default.
bool TTableAffOptions::EditerCellule(uint32_t ANumero, TypeColonneListe AColonne, bool ADebug, TObject* AFiche)
{
  TypeOption L = LireLigne(ANumero);
  if (!L.EstOption() || !L.FWrapper)
    return false;
  if (AColonne == colDefault) {
    if (L.FDefault)
      return false;
    L.FWrapper->RemettreValeurParDefaut(L.FIdxWrapper);
  } else
    (void)L.FWrapper->ModifierOption(L.FIdxWrapper, AFiche);
  // A reset through the cell is a change like any other: the live record follows in debug mode.
  if (ADebug)
    L.FWrapper->AppliquerProprietes();
  RafraichirLigne(ANumero);
  Rafraichir();
  return true;
}

void TTableAffOptions::AppliquerWrappers()
{
  TTableauCardinaux LNumeros = ListeNumeros();
  for (uint32_t LNumero : LNumeros.Elements()) {
    TypeOption L = LireLigne(LNumero);
    // Going through the group rows applies a wrapper once rather than once for each of its
    // options.
    if (L.EstGroupe() && L.FWrapper)
      L.FWrapper->AppliquerProprietes();
  }
}

void TTableAffOptions::RemettreLignesParDefaut(const std::vector<uint32_t>& ANumeros, bool ADebug)
{
  // Rows that are not options are passed over, which lets RemettreToutParDefaut hand in every
  // number, root and groups included.
  for (uint32_t LNumero : ANumeros)
    (void)RemettreParDefaut(LNumero);
  if (ADebug)
    AppliquerWrappers();
  Rafraichir();
}

void TTableAffOptions::RemettreToutParDefaut(bool ADebug)
{
  TTableauCardinaux LNumeros = ListeNumeros();
  RemettreLignesParDefaut(std::vector<uint32_t>(LNumeros.Elements().begin(), LNumeros.Elements().end()), ADebug);
}

// Removing the name from the other list first keeps it in one list at most, so the last request
// wins.
void TypeSauvegardesOptions::Sauver(const std::string& ANom)
{
  (void)NomsASupprimer.Exclure(ANom);
  (void)NomsASauver.Inclure(ANom);
}

// The mirror of Sauver: saving "A" and then deleting it leaves "A" only among the names to delete.
void TypeSauvegardesOptions::Supprimer(const std::string& ANom)
{
  (void)NomsASauver.Exclure(ANom);
  (void)NomsASupprimer.Inclure(ANom);
}
