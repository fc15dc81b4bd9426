/*
 * Keeps a tree as records of a display table, each node holding its parent's number and the
 * ordered numbers of its children. The root is no record: it lives in FRacine under number 0, and
 * LireNoeud and EcrireNoeudOuRacine hide the difference. Structural changes edit copies of the
 * nodes, write them back, then call Rafraichir, which derives the sort number, level, check
 * constraints and visibility that the display relies on. Event handlers run in the middle of
 * several operations and may change the table, so nodes are read again after them in places. Walks
 * along parents or children remember the numbers seen, so that a circular link cannot trap them.
 */
#include "CommunProduits/Affichage/DonneesListe/TableAffTreeList.h"

#include <algorithm>
#include <set>
#include <vector>

TypeTreeNode DefaultTreeNode(const std::string& ACaption, TObject* AData)
{
  TypeTreeNode LNoeud;
  LNoeud.Caption = ACaption;
  LNoeud.Data = AData;
  return LNoeud;
}

TypeTreeNode DefaultHtmlTreeNode(const std::string& AHTML, TObject* AData)
{
  TypeTreeNode LNoeud = DefaultTreeNode(std::string(), AData);
  // The document is held by a shared pointer, so copies of the node refer to the same document
  // rather than duplicating it.
  LNoeud.HtmlDocument = std::make_shared<THtmlDocument>();
  LNoeud.HtmlDocument->SetHTMLString(AHTML);
  return LNoeud;
}

namespace
{
bool AUneCase(const TypeTreeNode& ANoeud) { return ANoeud.CheckType != ncNone; }
}  // namespace

TTableAffTreeList::TTableAffTreeList()
{
  // Both indexes sort on ChampTri, the number that Renumeroter assigns. The first covers hidden
  // nodes too and serves GetPremierNoeud and GetDernierNoeud; the second is limited to Visible and
  // drives the display.
  FIndexOrdre = CreerIndex(false, {"ChampTri"}, "");
  FIndexAffichage = CreerIndex(false, {"ChampTri"}, "Visible");
  FMajVisibilite = CreerCalculChampBoolAvecParente(this, ChampDeTable(this, "Visible"), ChampDeTable(this, "NumeroPere"),
                                                   TCalculChampBool_(this, &TTableAffTreeList::CalculerVisibilite));
  SetClassementTri(FIndexAffichage);
  RafraichirClassementAffichage();
  FRacine = DefaultTreeNode(std::string(), nullptr);
  // CalculerVisibilite never reads the root, but callers that read it through LireNoeud find it
  // visible and expanded like an open parent.
  FRacine.Visible = true;
  FRacine.EstDeploye = true;
}

// ---- Records ---------------------------------------------------------------------------------

bool TTableAffTreeList::LireNoeud(uint32_t ANumero, TypeTreeNode& ANoeud)
{
  // The caller receives a copy, for the root as for a record: a change counts only once written
  // back with EcrireNoeudOuRacine.
  if (ANumero == 0) {
    ANoeud = FRacine;
    return true;
  }
  return Lire(ANumero, ANoeud);
}

void TTableAffTreeList::EcrireNoeudOuRacine(uint32_t ANumero, const TypeTreeNode& ANoeud)
{
  if (ANumero == 0)
    FRacine = ANoeud;
  else
    (void)Modifier(ANumero, ANoeud);
}

// The node is written before the handler is called, so a handler that reads the table finds the
// new check state. It may also change the table, which makes the caller's copies stale.
void TTableAffTreeList::EcrireEtNotifier(uint32_t ANumero, const TypeTreeNode& ANoeud, TypeCheckContext AContexte)
{
  (void)Modifier(ANumero, ANoeud);
  if (SurNoeudCoche)
    SurNoeudCoche(Emetteur, ANumero, ANoeud, AContexte);
}

bool TTableAffTreeList::Inserer(TypeListe<uint32_t>& AListe, int32_t AIndex, uint32_t AValeur)
{
  // An index equal to the count is valid and appends; anything beyond it leaves the list
  // unchanged.
  if (AIndex < 0 || AIndex > AListe.Count())
    return false;
  std::vector<uint32_t> LValeurs = AListe.EnVecteur();
  LValeurs.insert(LValeurs.begin() + AIndex, AValeur);
  AListe = TypeListe<uint32_t>::CreateDepuisTableau(std::span<const uint32_t>(LValeurs));
  return true;
}

void TTableAffTreeList::Retirer(TypeListe<uint32_t>& AListe, uint32_t AValeur)
{
  int32_t i = AListe.Rechercher(AValeur);
  if (i >= 0)
    AListe.Supprimer(i);
}

// ---- Refresh ---------------------------------------------------------------------------------

bool TTableAffTreeList::CalculerVisibilite(uint32_t ANumero, const void* AContenu)
{
  // Uses the parent's stored Visible, so a parent has to be computed before its children. Below a
  // collapsed node the children become hidden, and their own children too, even if those children
  // are marked expanded.
  const auto* LNoeud = static_cast<const TypeTreeNode*>(AContenu);
  if (LNoeud->NumeroPere == 0)
    return true;
  const TypeTreeNode* LPere = GetArticle(LNoeud->NumeroPere, cModeArticleAucun);
  return LPere && LPere->Visible && LPere->EstDeploye;
}

void TTableAffTreeList::Renumeroter()
{
  FNombreMaxImages = 0;
  FNiveauMax = 1;
  int32_t LCompteur = 1;
  std::set<uint32_t> LVus;  // a node listed twice is numbered once
  // Pre-order by an explicit stack: deep trees do not exhaust the call stack.
  std::vector<std::pair<uint32_t, int32_t>> LPile;
  // Pushed from last to first, because the stack gives back the last one pushed. With top nodes A
  // and B, and A1 and A2 under A, the numbers are A 1, A1 2, A2 3, B 4.
  for (int32_t i = FRacine.NumerosFils.Count(); i-- > 0;)
    LPile.emplace_back(FRacine.NumerosFils[i], 1);
  TypeTreeNode LNoeud;
  while (!LPile.empty()) {
    auto [LNumero, LProfondeur] = LPile.back();
    LPile.pop_back();
    if (!LVus.insert(LNumero).second || !Lire(LNumero, LNoeud))
      continue;
    FNombreMaxImages = std::max(FNombreMaxImages, LNoeud.LeftImageIndex.Count());
    LNoeud.ChampTri = LCompteur++;
    // Levels are rebuilt from the real depth, top nodes being 1; this also corrects the
    // descendants of a moved node, whose levels DeplacerNoeud does not touch.
    LNoeud.Level = LProfondeur;
    FNiveauMax = std::max(FNiveauMax, LProfondeur);
    (void)Modifier(LNumero, LNoeud);
    for (int32_t i = LNoeud.NumerosFils.Count(); i-- > 0;)
      LPile.emplace_back(LNoeud.NumerosFils[i], LProfondeur + 1);
  }
}

void TTableAffTreeList::AppliquerContraintes(uint32_t ANumero, std::vector<bool>& AVus)
{
  TypeTreeNode LNoeud;
  if (!Lire(ANumero, LNoeud))
    return;
  // Setting a node to the state it already has changes nothing by itself but runs the radio,
  // group, link and cascade rules again. The parent goes before its children because the enabled
  // state flows downwards. The node is then read again, as those rules and the handlers may have
  // changed it.
  CocherNoeud(ANumero, LNoeud.Checked, ccConstraints);
  (void)Lire(ANumero, LNoeud);
  for (uint32_t LFils : LNoeud.NumerosFils)
    if (LFils < AVus.size() && !AVus[LFils]) {
      AVus[LFils] = true;
      AppliquerContraintes(LFils, AVus);
    }
}

// The steps run in a fixed order: numbering, check marks, visibility, then the notification, which
// therefore finds the table up to date for the parts asked. During a grouped update the call is
// dropped, not queued; FinMiseAJour makes up for it with a full refresh.
void TTableAffTreeList::Rafraichir(uint8_t AMasque)
{
  if (FVerrouMiseAJour)
    return;
  if (AMasque & rafRenumeroter)
    Renumeroter();
  if (AMasque & rafCoches) {
    TTableauCardinaux LTous = ListeNumeros();
    uint32_t LMax = 0;
    for (uint32_t n : LTous.Elements())
      LMax = std::max(LMax, n);
    std::vector<bool> LVus(static_cast<size_t>(LMax) + 1, false);
    // A copy is walked because the check handlers called on the way may change the root's own
    // list. Nodes they add with a number above LMax are skipped, as LVus has no place for them.
    TypeListe<uint32_t> LHaut = FRacine.NumerosFils;
    for (uint32_t LNumero : LHaut)
      if (LNumero <= LMax && !LVus[LNumero]) {
        LVus[LNumero] = true;
        AppliquerContraintes(LNumero, LVus);
      }
  }
  if (AMasque & rafVisibilite)
    FMajVisibilite->MettreAJour();
  if (SurRafraichissement)
    SurRafraichissement();
}

// True only for the call that takes the lock. The lock is not counted: the first FinMiseAJour
// releases it, so a nested caller that got false should not call FinMiseAJour.
bool TTableAffTreeList::DebutMiseAJour()
{
  bool LOuvre = !FVerrouMiseAJour;
  FVerrouMiseAJour = true;
  return LOuvre;
}

bool TTableAffTreeList::FinMiseAJour()
{
  if (!FVerrouMiseAJour)
    return false;
  FVerrouMiseAJour = false;
  Rafraichir(rafTout);
  return true;
}

// ---- The list's questions --------------------------------------------------------------------

bool TTableAffTreeList::GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo)
{
  TypeTreeNode LNoeud;
  if (ANumero == 0 || !Lire(ANumero, LNoeud))
    return false;
  AInfo = TypeInfoCumul{};
  // The two depths differ by one: for a top node Level is 1 while GetProfondeur answers 2, since
  // it counts the root.
  AInfo.CreateLevel(LNoeud.EstDeploye, LNoeud.Level, GetProfondeur(ANumero), dcLigneCustom);
  AInfo.AvecCouleurs = false;
  return true;
}

TTableauCardinaux TTableAffTreeList::GetDescendants(uint32_t ANumero, bool AFilsDirectsSeulement, bool ATrier)
{
  TypeTreeNode LNoeud;
  if (!LireNoeud(ANumero, LNoeud))
    return {};
  // The children are announced but not loaded yet. The lone 0, which is no node's number, sets
  // this answer apart from the empty one of a leaf.
  if (LNoeud.NumerosFils.Count() == 0 && LNoeud.HasChildren)
    return TTableauCardinaux{0};
  return TTableauCardinaux(LNoeud.NumerosFils.EnVecteur());
}

uint32_t TTableAffTreeList::GetNumeroPere(uint32_t ANumero)
{
  const TypeTreeNode* LNoeud = ANumero ? GetArticle(ANumero, cModeArticleAucun) : nullptr;
  return LNoeud ? LNoeud->NumeroPere : 0;
}

bool TTableAffTreeList::EstToutDeploye()
{
  // A tree in which no node has children answers false, not true.
  bool LAvecFils = false;
  for (auto it = Iterateur(); it.Suivant();)
    if (it.Courant->NumerosFils.Count() > 0) {
      LAvecFils = true;
      if (!it.Courant->EstDeploye)
        return false;
    }
  return LAvecFils;
}

// ---- Expansion -------------------------------------------------------------------------------

bool TTableAffTreeList::AccepteDeploiement(uint32_t ANumero, const TypeTreeNode& ANoeud)
{
  if (ANoeud.NumerosFils.Count() == 0 && !ANoeud.HasChildren)
    return false;
  bool LAccepte = true;
  // The question follows the node's current state, not the state requested: an expanded node is
  // asked about collapsing, a collapsed one about expanding. Without a handler the answer is yes.
  const TProcAcceptNodeEvent& LQuestion = ANoeud.EstDeploye ? SurAccepterRepliement : SurAccepterDeploiement;
  if (LQuestion)
    LQuestion(Emetteur, ANumero, ANoeud, LAccepte);
  return LAccepte;
}

bool TTableAffTreeList::DeployerLigne(uint32_t ANumero, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros)
{
  TypeTreeNode LNoeud;
  if (ANumero == 0 || !Lire(ANumero, LNoeud) || !AccepteDeploiement(ANumero, LNoeud))
    return false;
  // The handler called by AccepteDeploiement may have added the children to the record. Without
  // this second reading, the write below would put back the old copy with its empty child list.
  if (LNoeud.HasChildren && LNoeud.NumerosFils.Count() == 0 && SurAccepterDeploiement) {
    // The handler was to load the children.
    if (!Lire(ANumero, LNoeud) || LNoeud.NumerosFils.Count() == 0)
      return false;
  }
  LNoeud.EstDeploye = ADeploye;
  (void)Modifier(ANumero, LNoeud);
  // Expanding changes neither the order nor the check marks, so recomputing visibility is enough.
  Rafraichir(rafVisibilite);
  return true;
}

bool TTableAffTreeList::DeployerLignes(const TTableauCardinaux& ANumeros, bool ADeploye, bool& AContexte,
                                       TTableauCardinaux& ANumerosResultat)
{
  bool LChange = false;
  TTableauCardinaux LNumeros = ANumeros;
  // The call stands before the ||, so that an earlier success does not stop the remaining nodes
  // from being processed.
  for (uint32_t LNumero : LNumeros.Elements())
    LChange = DeployerLigne(LNumero, ADeploye, AContexte, ANumerosResultat) || LChange;
  return LChange;
}

bool TTableAffTreeList::DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros)
{
  // The numbers are taken before the first handler runs; children loaded on the way are not
  // expanded in turn.
  return DeployerLignes(ListeNumeros(), ADeploye, AContexte, ANumeros);
}

void TTableAffTreeList::ChangerNoeud(uint32_t ANumero, bool ADeploye, bool ARecursif)
{
  bool LContexte = false;
  TTableauCardinaux LNumeros;
  if (!DeployerLigne(ANumero, ADeploye, LContexte, LNumeros) || !ARecursif)
    return;
  // Read after the expansion, so that children just loaded by the handler are visited too. A leaf
  // or a refused node ended the method above, and its branch stays as it was.
  TypeTreeNode LNoeud;
  if (!Lire(ANumero, LNoeud))
    return;
  for (uint32_t LFils : LNoeud.NumerosFils)
    if (LFils != ANumero)
      ChangerNoeud(LFils, ADeploye, true);
}

void TTableAffTreeList::DeployerAscendants(uint32_t ANumero)
{
  TypeTreeNode LNoeud;
  // A visible node already has its ancestors expanded, so there is nothing to do.
  if (!Lire(ANumero, LNoeud) || LNoeud.Visible)
    return;
  bool LContexte = false;
  TTableauCardinaux LNumeros;
  std::set<uint32_t> LVus{ANumero};
  // Goes from the nearest parent upwards and stops at the first refusal; the ancestors expanded
  // before it stay expanded.
  for (uint32_t LPere = LNoeud.NumeroPere; LPere != 0 && LVus.insert(LPere).second; LPere = GetNumeroPere(LPere))
    if (!DeployerLigne(LPere, true, LContexte, LNumeros))
      break;
}

// ---- Structure -------------------------------------------------------------------------------

uint32_t TTableAffTreeList::AjouterFils(uint32_t ANumeroPere, uint8_t APosition, const TypeTreeNode& ANoeud)
{
  TypeTreeNode LPere;
  if (!LireNoeud(ANumeroPere, LPere))
    return 0;
  TypeTreeNode LNoeud = ANoeud;
  LNoeud.Level = (ANumeroPere == 0 ? 0 : LPere.Level) + 1;
  LNoeud.NumeroPere = ANumeroPere;
  if (ANumeroPere == 0)
    LNoeud.Visible = true;
  // The new node starts in the state a cascade would give it: under an unchecked box it is
  // disabled even if the parent is enabled; otherwise it takes the parent's Enabled.
  if (LPere.CheckCtrls.Contient(ccDisableCascade))
    LNoeud.Enabled = AUneCase(LPere) && !LPere.Checked ? false : LPere.Enabled;
  // The record is created first because its number is needed for the parent's list; 0 means the
  // addition failed, and the parent is then left untouched.
  uint32_t LNumero = Ajouter(LNoeud);
  if (LNumero == 0)
    return 0;
  if (APosition == 2)
    (void)Inserer(LPere.NumerosFils, 0, LNumero);
  else if (APosition == 3)
    (void)Inserer(LPere.NumerosFils, LPere.NumerosFils.Count(), LNumero);
  EcrireNoeudOuRacine(ANumeroPere, LPere);
  Rafraichir(rafTout);
  return LNumero;
}

uint32_t TTableAffTreeList::AjouterNoeudRelatif(uint32_t ANumeroReference, uint8_t APosition, const TypeTreeNode& ANoeud)
{
  TypeTreeNode LReference;
  if (ANumeroReference == 0 || !Lire(ANumeroReference, LReference))
    return 0;
  uint32_t LNumeroPere = LReference.NumeroPere;
  TypeTreeNode LPere;
  if (!LireNoeud(LNumeroPere, LPere))
    return 0;
  TypeTreeNode LNoeud = ANoeud;
  LNoeud.Level = LReference.Level;
  LNoeud.NumeroPere = LNumeroPere;
  if (AUneCase(LPere) && !LPere.Checked)
    LNoeud.Enabled = false;
  uint32_t LNumero = Ajouter(LNoeud);
  if (LNumero == 0)
    return 0;
  int32_t LIndexReference = LPere.NumerosFils.Rechercher(ANumeroReference);
  // Positions 0 and 1 are relative to the reference, 2 and 3 to the whole list of siblings. With
  // siblings 5, 8, reference 8 and new node 9, position 0 gives 5, 9, 8 and position 2 gives 9, 5,
  // 8.
  switch (APosition) {
    case 0:
      if (LIndexReference >= 0)
        (void)Inserer(LPere.NumerosFils, LIndexReference, LNumero);
      break;
    case 1:
      if (LIndexReference >= 0)
        (void)Inserer(LPere.NumerosFils, LIndexReference + 1, LNumero);
      break;
    case 2: (void)Inserer(LPere.NumerosFils, 0, LNumero); break;
    case 3: (void)Inserer(LPere.NumerosFils, LPere.NumerosFils.Count(), LNumero); break;
    default: break;
  }
  EcrireNoeudOuRacine(LNumeroPere, LPere);
  Rafraichir(rafTout);
  return LNumero;
}

void TTableAffTreeList::CustomSortNode(uint32_t ANumero, bool ARafraichir)
{
  // Number 0 sorts the top nodes. Passing false for ARafraichir lets a caller sort several parents
  // and renumber once at the end; until then the display keeps the former order.
  TypeTreeNode LNoeud;
  if (!LireNoeud(ANumero, LNoeud) || LNoeud.NumerosFils.Count() == 0)
    return;
  std::vector<std::pair<int32_t, uint32_t>> LCles;
  for (uint32_t LFils : LNoeud.NumerosFils) {
    const TypeTreeNode* F = GetArticle(LFils, cModeArticleAucun);
    LCles.emplace_back(F ? F->CustomSortIndex : -1, LFils);
  }
  // The sort is stable, so children with equal keys keep their present order. A child whose record
  // is not found gets -1 and goes before those with keys of 0 or more.
  std::stable_sort(LCles.begin(), LCles.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
  std::vector<uint32_t> LOrdre;
  for (const auto& LCle : LCles)
    LOrdre.push_back(LCle.second);
  LNoeud.NumerosFils = TypeListe<uint32_t>::CreateDepuisTableau(std::span<const uint32_t>(LOrdre));
  EcrireNoeudOuRacine(ANumero, LNoeud);
  if (ARafraichir)
    Rafraichir(rafRenumeroter);
}

int32_t TTableAffTreeList::GetPositionDansPere(uint32_t ANumero)
{
  TypeTreeNode LNoeud;
  TypeTreeNode LPere;
  // The parent is read with Lire, not LireNoeud, and 0 is refused: a top node gets -1, like an
  // unknown one.
  if (ANumero == 0 || !Lire(ANumero, LNoeud) || LNoeud.NumeroPere == 0 || !Lire(LNoeud.NumeroPere, LPere))
    return -1;
  int32_t i = LPere.NumerosFils.Rechercher(ANumero);
  return i >= 0 ? i : -1;
}

int32_t TTableAffTreeList::GetNombreFils(uint32_t ANumero)
{
  const TypeTreeNode* LNoeud = ANumero ? GetArticle(ANumero, cModeArticleAucun) : nullptr;
  return LNoeud ? LNoeud->NumerosFils.Count() : 0;
}

int32_t TTableAffTreeList::GetProfondeur(uint32_t ANumero)
{
  // Starts at 1 for the root itself: number 0 gives 1, a top node 2, its child 3.
  int32_t LProfondeur = 1;
  std::set<uint32_t> LVus;
  for (uint32_t n = ANumero; n != 0 && ArticleExiste(n) && LVus.insert(n).second; n = GetNumeroPere(n))
    ++LProfondeur;
  return LProfondeur;
}

uint32_t TTableAffTreeList::GetPremierFils(uint32_t ANumero)
{
  TypeTreeNode LNoeud;
  return LireNoeud(ANumero, LNoeud) && LNoeud.NumerosFils.Count() > 0 ? LNoeud.NumerosFils[0] : 0;
}

uint32_t TTableAffTreeList::GetDernierFils(uint32_t ANumero)
{
  TypeTreeNode LNoeud;
  return LireNoeud(ANumero, LNoeud) && LNoeud.NumerosFils.Count() > 0 ? LNoeud.NumerosFils[-1] : 0;
}

// Ranks in the index start at 1. The unfiltered index is used, so the answer may be a node hidden
// under a collapsed parent.
uint32_t TTableAffTreeList::GetPremierNoeud() { return FIndexOrdre->Nombre() > 0 ? FIndexOrdre->NumeroAuRang(1) : 0; }

uint32_t TTableAffTreeList::GetDernierNoeud()
{
  int32_t n = FIndexOrdre->Nombre();
  return n > 0 ? FIndexOrdre->NumeroAuRang(n) : 0;
}

uint32_t TTableAffTreeList::Frere(uint32_t ANumero, int32_t ADecalage)
{
  TypeTreeNode LNoeud;
  TypeTreeNode LPere;
  if (ANumero == 0 || !Lire(ANumero, LNoeud) || !LireNoeud(LNoeud.NumeroPere, LPere))
    return 0;
  int32_t i = LPere.NumerosFils.Rechercher(ANumero);
  if (i < 0)
    return 0;
  // Among siblings 4, 7, 9, an offset of 1 from 7 gives 9; the same offset from 9 leaves the list
  // and gives 0. Top nodes work alike, their list being the root's.
  int32_t j = i + ADecalage;
  return j >= 0 && j < LPere.NumerosFils.Count() ? LPere.NumerosFils[j] : 0;
}

void TTableAffTreeList::SetNoeudActif(uint32_t ANumero, bool AActif)
{
  TypeTreeNode LNoeud;
  if (!Lire(ANumero, LNoeud))
    return;
  LNoeud.Enabled = AActif;
  // Enabling also lifts the lock, otherwise CocherNoeud would still refuse the node and the next
  // cascade would disable it again. Disabling leaves the lock as it is, and the children are not
  // touched here.
  if (AActif)
    LNoeud.LockEnableCheck = false;
  (void)Modifier(ANumero, LNoeud);
}

// Changes only the copy received; the caller must write it back. The handler can keep the empty
// node expanded.
void TTableAffTreeList::ReplierSiVide(uint32_t ANumero, TypeTreeNode& ANoeud)
{
  if (ANoeud.NumerosFils.Count() > 0 || !ANoeud.EstDeploye)
    return;
  bool LAccepte = true;
  if (SurReplierSiVide)
    SurReplierSiVide(Emetteur, ANumero, ANoeud, LAccepte);
  if (LAccepte)
    ANoeud.EstDeploye = false;
}

void TTableAffTreeList::SupprimerNoeuds(const TTableauCardinaux& ANumeros)
{
  // Gathers the whole branches. The set lets a node given twice, or given along with its ancestor,
  // count once, and it ends the walk if links are circular.
  std::set<uint32_t> LBranches;
  std::vector<uint32_t> LDonnes;
  TTableauCardinaux LEntree = ANumeros;
  for (uint32_t LNumero : LEntree.Elements()) {
    if (LNumero == 0 || !ArticleExiste(LNumero))
      continue;
    LDonnes.push_back(LNumero);
    std::vector<uint32_t> LPile{LNumero};
    while (!LPile.empty()) {
      uint32_t n = LPile.back();
      LPile.pop_back();
      if (!LBranches.insert(n).second)
        continue;
      if (const TypeTreeNode* LNoeud = GetArticle(n, cModeArticleAucun))
        for (uint32_t f : LNoeud->NumerosFils)
          if (ArticleExiste(f))
            LPile.push_back(f);
    }
  }
  if (LBranches.empty())
    return;
  TTableauCardinaux LTous(std::vector<uint32_t>(LBranches.begin(), LBranches.end()));
  bool LAccepte = true;
  // The handler is asked once about the complete set, before anything changes, so a refusal leaves
  // the tree intact.
  if (SurSuppressionNoeuds)
    SurSuppressionNoeuds(Emetteur, LTous, LAccepte);
  if (!LAccepte)
    return;
  // Only the nodes given need detaching, since their descendants disappear with their parents.
  // This comes before the records are deleted, because GetNumeroPere reads the parent from the
  // record.
  for (uint32_t LNumero : LDonnes) {
    uint32_t LNumeroPere = GetNumeroPere(LNumero);
    TypeTreeNode LPere;
    if (!LireNoeud(LNumeroPere, LPere))
      continue;
    Retirer(LPere.NumerosFils, LNumero);
    if (LNumeroPere != 0)
      ReplierSiVide(LNumeroPere, LPere);
    EcrireNoeudOuRacine(LNumeroPere, LPere);
  }
  (void)SupprimerArticles(LTous.Elements(), LTous.Length() - 1);
  // No renumbering is needed: removing 2 and 3 from 1, 2, 3, 4 leaves 1, 4, still in the right
  // order.
  Rafraichir(rafVisibilite);
}

void TTableAffTreeList::Vider()
{
  // The root's list lives outside the table; left as it was, it would name nodes that no longer
  // exist.
  FRacine.NumerosFils.Vider();
  TXiTableAffListe<TypeTreeNode>::Vider();
}

bool TTableAffTreeList::EstDansBranche(uint32_t ANumero, uint32_t ABranche)
{
  std::set<uint32_t> LVus;
  // The walk starts at the node itself, so a node belongs to its own branch and DeplacerNoeud
  // refuses to move a node onto itself.
  for (uint32_t n = ANumero; n != 0 && LVus.insert(n).second; n = GetNumeroPere(n))
    if (n == ABranche)
      return true;
  return false;
}

bool TTableAffTreeList::DeplacerNoeud(uint32_t AOrigine, uint32_t ADestination, TypeDropKind AGenre)
{
  TypeTreeNode LOrigine;
  TypeTreeNode LDestination;
  if (AOrigine == 0 || ADestination == 0 || !Lire(AOrigine, LOrigine) || !Lire(ADestination, LDestination))
    return false;
  // A node moved into its own branch would hang from itself: renumbering would drop the branch
  // and every walk up its ancestors would never end.
  if (EstDansBranche(ADestination, AOrigine))
    return false;
  uint32_t LAncienPere = LOrigine.NumeroPere;
  if (AGenre == dkInside) {
    TypeTreeNode LPere;
    if (LireNoeud(LAncienPere, LPere)) {
      Retirer(LPere.NumerosFils, AOrigine);
      if (LAncienPere != 0)
        ReplierSiVide(LAncienPere, LPere);
      EcrireNoeudOuRacine(LAncienPere, LPere);
    }
    (void)Lire(ADestination, LDestination);
    // The destination was read again just before because it can be the old parent, rewritten a
    // moment ago. Removing the node first keeps it from being listed twice.
    Retirer(LDestination.NumerosFils, AOrigine);
    (void)Inserer(LDestination.NumerosFils, LDestination.IndexDropIn == idiInsertFirst ? 0 : LDestination.NumerosFils.Count(), AOrigine);
    (void)Modifier(ADestination, LDestination);
    (void)Lire(AOrigine, LOrigine);
    LOrigine.NumeroPere = ADestination;
    LOrigine.Level = LDestination.Level + 1;
    (void)Modifier(AOrigine, LOrigine);
    DeployerNoeud(ADestination, false);
  } else {
    uint32_t LNouveauPere = LDestination.NumeroPere;
    TypeTreeNode LPere;
    if (!LireNoeud(LNouveauPere, LPere))
      return false;
    if (LNouveauPere == LAncienPere) {
      // LVers is the target's place before the removal, so the direction decides the side. In A,
      // B, C, D, moving A onto C inserts at 2 and gives B, C, A, D; moving D onto B inserts at 1
      // and gives A, D, B, C.
      int32_t LDe = LPere.NumerosFils.Rechercher(AOrigine);
      int32_t LVers = LPere.NumerosFils.Rechercher(ADestination);
      if (LDe >= 0 && LVers >= 0) {
        Retirer(LPere.NumerosFils, AOrigine);
        (void)Inserer(LPere.NumerosFils, LVers, AOrigine);
      }
      EcrireNoeudOuRacine(LNouveauPere, LPere);
    } else {
      // Under another parent the drop kind decides: dkUp places the node before the target, any
      // other kind after it.
      int32_t LVers = LPere.NumerosFils.Rechercher(ADestination);
      if (LVers >= 0)
        (void)Inserer(LPere.NumerosFils, AGenre == dkUp ? LVers : LVers + 1, AOrigine);
      EcrireNoeudOuRacine(LNouveauPere, LPere);
      TypeTreeNode LAncien;
      if (LireNoeud(LAncienPere, LAncien)) {
        Retirer(LAncien.NumerosFils, AOrigine);
        if (LAncienPere != 0)
          ReplierSiVide(LAncienPere, LAncien);
        EcrireNoeudOuRacine(LAncienPere, LAncien);
      }
      (void)Lire(AOrigine, LOrigine);
      LOrigine.NumeroPere = LNouveauPere;
      LOrigine.Level = LDestination.Level;
      (void)Modifier(AOrigine, LOrigine);
    }
  }
  // The order comes first, then visibility, since the node may have arrived under a collapsed
  // parent or left one.
  Rafraichir(rafRenumeroter | rafVisibilite);
  return true;
}

bool TTableAffTreeList::MonterDescendre(uint32_t ANumero, int32_t ADirection)
{
  TypeTreeNode LNoeud;
  TypeTreeNode LPere;
  if (ANumero == 0 || !Lire(ANumero, LNoeud) || !LireNoeud(LNoeud.NumeroPere, LPere))
    return false;
  bool LDeplace = false;
  int32_t i = LPere.NumerosFils.Rechercher(ANumero);
  int32_t j = i + ADirection;
  // Only a swap with the direct neighbour is allowed; at either end of the list, or with another
  // direction, nothing moves and the answer is false.
  if (i >= 0 && (ADirection == 1 || ADirection == -1) && j >= 0 && j < LPere.NumerosFils.Count()) {
    uint32_t LAutre = LPere.NumerosFils[j];
    LPere.NumerosFils.SetElement(j, ANumero);
    LPere.NumerosFils.SetElement(i, LAutre);
    LDeplace = true;
  }
  EcrireNoeudOuRacine(LNoeud.NumeroPere, LPere);
  Rafraichir(rafRenumeroter);
  return LDeplace;
}

void TTableAffTreeList::EtatMonterDescendre(uint32_t ANumero, bool& APeutDescendre, bool& APeutMonter)
{
  APeutDescendre = GetFrereSuivant(ANumero) != 0;
  APeutMonter = GetFrerePrecedent(ANumero) != 0;
}

// ---- Check marks -----------------------------------------------------------------------------

void TTableAffTreeList::CascadeActif(uint32_t ANumero, bool AValeur, int32_t AProfondeur)
{
  TypeTreeNode P;
  // A branch cannot be deeper than the number of nodes in the table, so this bound ends the
  // descent if child lists form a loop.
  if (AProfondeur > NombreArticles() || !Lire(ANumero, P))
    return;
  // A node with a box enables its children only when it is both checked and enabled; one without a
  // box passes on its own state. Thus under a checked parent an unchecked child box stays enabled
  // while its own children are disabled.
  bool LBase = AUneCase(P) ? P.Checked && P.Enabled : P.Enabled;
  TypeTreeNode C;
  for (uint32_t LFils : P.NumerosFils) {
    if (LFils == ANumero || !Lire(LFils, C))
      continue;
    C.Enabled = LBase && AValeur && !C.LockEnableCheck;
    (void)Modifier(LFils, C);
    // The child must be written before this call, which reads it again as the parent of the next
    // level.
    CascadeActif(LFils, AValeur, AProfondeur + 1);
  }
}

void TTableAffTreeList::CocherNoeud(uint32_t ANumero, bool ACoche, TypeCheckContext AContexte)
{
  TypeTreeNode N;
  // Nodes without a box and locked nodes are refused here, so the recursive calls below respect
  // the lock as well.
  if (ANumero == 0 || !Lire(ANumero, N) || N.CheckType == ncNone || N.LockEnableCheck)
    return;
  bool LAncien = N.Checked;
  N.Checked = ACoche;
  EcrireEtNotifier(ANumero, N, AContexte);
  if (N.CheckCtrls.Contient(ccDisableCascade))
    CascadeActif(ANumero, true);

  TypeTreeNode LPere;
  (void)LireNoeud(N.NumeroPere, LPere);
  TypeTreeNode S;
  if (N.CheckType == ncRadio) {
    // Radio nodes under one parent form a single set, whatever their GroupIndex, and one of them
    // has to stay checked. The list is taken after the new state was written, so it already
    // includes this node if it was just checked.
    std::vector<uint32_t> LCoches;
    for (uint32_t LFrere : LPere.NumerosFils)
      if (Lire(LFrere, S) && S.CheckType == ncRadio && S.Checked)
        LCoches.push_back(LFrere);
    if (LCoches.empty()) {
      // Unchecking the only checked radio node puts its mark back. If this node was not checked
      // before, the first radio sibling gets the mark instead.
      if (LAncien) {
        (void)Lire(ANumero, N);
        N.Checked = true;
        EcrireEtNotifier(ANumero, N, AContexte);
      } else
        for (uint32_t LFrere : LPere.NumerosFils)
          if (Lire(LFrere, S) && S.CheckType == ncRadio) {
            S.Checked = true;
            EcrireEtNotifier(LFrere, S, AContexte);
            break;
          }
    } else if (LCoches.size() > 1) {
      // With 3 checked and 5 just checked, the list is 3, 5 and 5 is kept. When the call unchecked
      // a node and several others remain checked, the first of them is kept.
      uint32_t LGarde = ACoche ? ANumero : LCoches.front();
      for (uint32_t LFrere : LCoches) {
        if (LFrere == LGarde || !Lire(LFrere, S))
          continue;
        S.Checked = false;
        EcrireEtNotifier(LFrere, S, AContexte);
        if (S.CheckCtrls.Contient(ccDisableCascade))
          CascadeActif(LFrere, false);
      }
    }
    return;
  }

  // A group of siblings with the same GroupIndex keeps at least one node checked: with 4 and 6 in
  // a group, unchecking 6 when 4 is unchecked checks 4. If the node unchecked is itself the first,
  // it is checked again. The inner call checks rather than unchecks, so it does not enter this
  // step again.
  if (!ACoche && N.GroupIndex >= 0) {
    bool LGroupeCoche = false;
    uint32_t LPremier = 0;
    for (uint32_t LFrere : LPere.NumerosFils)
      if (Lire(LFrere, S) && S.GroupIndex == N.GroupIndex) {
        if (LPremier == 0)
          LPremier = LFrere;
        LGroupeCoche = LGroupeCoche || S.Checked;
      }
    if (!LGroupeCoche && LPremier != 0)
      CocherNoeud(LPremier, true, ccConstraints);
  }

  (void)Lire(ANumero, N);
  // Only a user action goes down to the children; a refresh under ccConstraints leaves their own
  // marks alone. The context is passed on, so the action continues through children that carry the
  // link too.
  if (AContexte == ccUserAction && N.CheckCtrls.Contient(ccCheckedLink))
    for (uint32_t LFils : N.NumerosFils)
      if (LFils != ANumero && Lire(LFils, S) && !S.LockEnableCheck)
        CocherNoeud(LFils, ACoche, AContexte);

  // The direct parent's link starts the climb, which then goes through the ancestors without
  // testing their own link. One checked box or toggle among the children is enough to check an
  // ancestor: with 1 of 3 checked it is checked, with 0 it is unchecked. Radio children are not
  // counted.
  if (N.NumeroPere != 0 && Lire(N.NumeroPere, LPere) && LPere.CheckCtrls.Contient(ccCheckedLink)) {
    std::set<uint32_t> LVus;
    TypeTreeNode X;
    for (uint32_t x = N.NumeroPere; x != 0 && LVus.insert(x).second && Lire(x, X); x = X.NumeroPere) {
      int32_t LNombre = 0;
      for (uint32_t LFils : X.NumerosFils)
        if (Lire(LFils, S) && (S.CheckType == ncCheck || S.CheckType == ncToggle) && S.Checked)
          ++LNombre;
      // Only a real change is written and notified, so ancestors already in the right state cause
      // no event.
      if (LNombre > 0 && !X.Checked) {
        X.Checked = true;
        EcrireEtNotifier(x, X, AContexte);
        if (X.CheckCtrls.Contient(ccDisableCascade))
          CascadeActif(x, true);
      } else if (LNombre == 0 && X.Checked) {
        X.Checked = false;
        EcrireEtNotifier(x, X, AContexte);
        if (X.CheckCtrls.Contient(ccDisableCascade))
          CascadeActif(x, false);
      }
    }
  }
}
