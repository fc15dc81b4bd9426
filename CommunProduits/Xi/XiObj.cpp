/*
 * Implements a record table whose numbers map directly to slots: an article numbered base + i + 1
 * sits in slot i, and the relative numbers freed inside the range are kept in an ordered set. Each
 * change runs in the same order: the hooks are consulted, a pending transaction level is made
 * real, the storage is altered, then the hooks are told. Lookups, ranks and walks rest on one
 * invariant, that the live count plus the free count gives the highest relative number of the
 * range. Transaction levels mark articles with stamps and keep backups, while the slot list and
 * the free set carry their own undo, so the steps that end a level must stay in their order.
 */
#include "CommunProduits/Xi/XiObj.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "CommunProduits/Fondation/Generics.Commun.h"
#include "Plateforme/Systeme/Aleatoire.h"

namespace
{
// Shared by every table of the process, read and written without a lock: tables are created on
// the main thread.
uint32_t GCompteurDecalage = 0;

// Adds 7 and clears the three low bits: 13 becomes 16, and 16 stays 16.
int32_t Arrondi8(int32_t ATaille) { return (ATaille + 7) & ~7; }

// The hook list as a pass of calls began: a hook may add or remove hooks while it is called.
// Tables have few hooks; the copy stays off the heap for them.
class TCopieHooks
{
public:
  explicit TCopieHooks(const std::vector<THookXi*>& AHooks) : FNombre(AHooks.size())
  {
    // The same size test picks the storage in begin(), so the two must agree. No pointer to
    // FLocaux is kept, which leaves a copied object pointing at its own array.
    if (FNombre <= std::size(FLocaux))
      std::copy(AHooks.begin(), AHooks.end(), FLocaux);
    else
      FAutres = AHooks;
  }
  THookXi* const* begin() const { return FNombre <= std::size(FLocaux) ? FLocaux : FAutres.data(); }
  THookXi* const* end() const { return begin() + FNombre; }

private:
  size_t FNombre;
  THookXi* FLocaux[8];
  std::vector<THookXi*> FAutres;
};


}  // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(TCustomXi* AXi, uint32_t ANumero)
    : Exception(GOptionsLibrairies.debug && AXi ? AXi->ClassName() + " " + XiObj_RS_ArticleInexistant.Texte()
                                                : XiObj_RS_ArticleInexistant.Texte()),
      Xi(AXi),
      Numero(ANumero)
{}

uint32_t LireCardinalContenu(const void* AContenu, int32_t AOffset)
{
  // The offset may not be a multiple of 4: memcpy reads the bytes without needing an aligned
  // address.
  uint32_t v;
  std::memcpy(&v, static_cast<const char*>(AContenu) + AOffset, sizeof(v));
  return v;
}

void EcrireCardinalContenu(void* AContenu, int32_t AOffset, uint32_t AValeur)
{
  std::memcpy(static_cast<char*>(AContenu) + AOffset, &AValeur, sizeof(AValeur));
}

// ---- Hooks ----

bool THookXi::PeutAjouter(uint32_t, const void*) { return true; }
void THookXi::ApresAjout(uint32_t) {}
bool THookXi::PeutModifier(uint32_t, const void*, const void*) { return true; }
void THookXi::ApresModification(uint32_t) {}
bool THookXi::PeutSupprimer(std::span<const uint32_t>, int32_t) { return true; }
void THookXi::AvantSuppression(std::span<const uint32_t>, int32_t) {}
void THookXi::ApresSuppression(std::span<const uint32_t>, int32_t) {}
void THookXi::AvantVidage() {}
bool THookXi::RendreAcceptable(void*) { return false; }

// ---- Indexes ----

TIndexXi::TIndexXi(TCustomXi* AXi, TObject* AObjetPossede, TComparateurContenu_ AComparateur) : THookXi(AXi), FComparateur(AComparateur)
{
  // An index may be its own comparator object. Owning itself would make its destruction delete it
  // a second time.
  if (AObjetPossede != static_cast<TObject*>(this))
    FObjetPossede.reset(AObjetPossede);
}

std::string TIndexXi::ToString() const
{
  std::string LTexte = ClassName();
  // The cast gives null both for an index that owns nothing and for one that owns something else;
  // the text is then the class name alone.
  if (auto* LComparateur = dynamic_cast<const TComparateurChamps*>(FObjetPossede.get())) {
    LTexte += ' ';
    LTexte += LComparateur->ToString();
  }
  return LTexte;
}

namespace
{
int32_t ComparaisonNulle(const void*, const void*, int32_t) { return 0; }
}  // namespace

// Order here comes from the numbers, so no content is ever compared to build it. Since the
// comparator answers 0 for any two contents, TIterateurXi::Correspond is true on this index for
// any current article that still exists.
TIndexCreation_::TIndexCreation_(TCustomXi* AXi) : TIndexXi(AXi, nullptr, TComparateurContenu_(&ComparaisonNulle)) {}

// Turns a rank into a number by skipping the free numbers below it. With relative numbers 1 to 6
// and 2 and 5 free, the live ones are 1, 3, 4 and 6: rank 2 gives 3 and rank 4 gives 6.
uint32_t TIndexCreation_::NumeroAuRang(int32_t ARang)
{
  if (ARang <= 0 || ARang > FXi->NombreArticles())
    return 0;
  const TEnsemble_Transactionnel& LLibres = FXi->NumerosLibres();
  int32_t LNbLibres = LLibres.Count();
  uint32_t r = static_cast<uint32_t>(ARang);
  if (LNbLibres == 0)
    return FXi->Base() + r;
  // When the rank itself reaches the highest free number, all the free numbers lie below the
  // result: with 2 and 5 free, rank 5 gives 7.
  if (r >= LLibres.Element(LNbLibres - 1))
    return FXi->Base() + r + static_cast<uint32_t>(LNbLibres);
  // A short list is scanned: r moves up by one for each free number it reaches. With 2 and 5 free,
  // r = 4 passes 2 and becomes 5, then passes 5 and becomes 6. The scan relies on the set being
  // ascending.
  if (LNbLibres <= 7) {
    for (int32_t i = 0; i < LNbLibres; ++i) {
      if (r < LLibres.Element(i))
        break;
      ++r;
    }
    return FXi->Base() + r;
  }
  // The relative number is r plus the free numbers below it: the first free value f[i] with
  // f[i] - i > r bounds it (f[i] - i does not decrease).
  int32_t lo = 0, hi = LNbLibres;
  // Finds lo, the count of free numbers below the result. If the set starts with 2 and 5, f[i] - i
  // starts with 2 and 4: for rank 3 the first value above 3 is at i = 1, so the relative number is
  // 3 + 1 = 4.
  while (lo < hi) {
    int32_t m = (lo + hi) >> 1;
    if (LLibres.Element(m) - static_cast<uint32_t>(m) > r)
      hi = m;
    else
      lo = m + 1;
  }
  return FXi->Base() + r + static_cast<uint32_t>(lo);
}

// Inverse of NumeroAuRang: the search position of a number that is not free is the count of free
// numbers below it. With 2 and 5 free, relative number 6 has position 2 and so rank 4.
int32_t TIndexCreation_::RangDeNumero(uint32_t ANumero)
{
  // A number outside the table (freed, beyond the range) has no rank.
  if (!FXi->ArticleExiste(ANumero))
    return 0;
  uint32_t LRel = ANumero - FXi->Base();
  int32_t LPosition;
  if (FXi->NumerosLibres().Rechercher(LRel, LPosition))
    return 0;
  return static_cast<int32_t>(LRel) - LPosition;
}

void TIndexCreation_::Premier(TPositionIndexXi& APosition)
{
  APosition = TPositionIndexXi{};
  APosition.Position = 1;
  APosition.Compteur = static_cast<uint32_t>(-1);
  APosition.Numero = NumeroAuRang(1);
}

// Works from the rank alone, looked up afresh in the table as it stands at each step. TParcoursXi
// advances by number instead.
void TIndexCreation_::Suivant(TPositionIndexXi& APosition)
{
  ++APosition.Position;
  APosition.Numero = NumeroAuRang(APosition.Position);
}

TTableauCardinaux TIndexCreation_::ListeNumeros() { return FXi->ListeNumeros(); }

int32_t TIndexCreation_::Nombre() { return FXi->NombreArticles(); }

// ---- Iterator and walker ----

void TIterateurXi::Init(TIndexXi* AIndex)
{
  Index = AIndex;
  Xi = AIndex->Xi();
  Index->Premier(Position);
  Etat = eiNonDemarre;
}

bool TIterateurXi::Suivant()
{
  switch (Etat) {
    case eiNonDemarre:
      // The article found by Init may have been deleted before the first step, hence the second
      // look at the table.
      if (Position.Numero != 0 && Xi->ArticleExiste(Position.Numero)) {
        Etat = eiEnCours;
        return true;
      }
      Etat = eiTermine;
      Position.Numero = 0;
      return false;
    case eiEnCours:
      Index->Suivant(Position);
      if (Position.Numero == 0) {
        Etat = eiTermine;
        return false;
      }
      return true;
    case eiTermine: break;
  }
  return false;
}

bool TIterateurXi::Correspond(const void* AContenuCle, int32_t ALevel) const
{
  // ContenuVivant reads the slot unchecked, so the existence test has to come first.
  if (Position.Numero == 0 || !Xi->ArticleExiste(Position.Numero))
    return false;
  return Index->Comparateur()(Xi->ContenuVivant(Position.Numero), AContenuCle, ALevel) == 0;
}

// Starts on the base, one below the first possible number: Numero() names an article only after
// Suivant has answered true.
TParcoursXi::TParcoursXi(const TCustomXi* AXi) : FXi(AXi), FNumero(AXi->Base()) {}

bool TParcoursXi::Suivant()
{
  // The end is computed at each call, so the walk follows a range that grows or shrinks between
  // two steps. With four live articles and two free numbers it stops after base + 6.
  uint32_t LFin = FXi->Base() + static_cast<uint32_t>(FXi->NombreArticles() + FXi->NumerosLibres().Count());
  while (FNumero < LFin) {
    ++FNumero;
    if (FXi->ArticleExiste(FNumero))
      return true;
  }
  return false;
}

// ---- Storage ----

bool TListeArticlesXi::RetirerValeur(TArticleXi_* AValeur)
{
  for (int32_t i = 0; i < Count(); ++i)
    if (Element(i) == AValeur) {
      Supprimer(i);
      return true;
    }
  return false;
}

// Keeps the address of the table's type block, so the block must be filled before this call and
// outlive the allocator. For a managed record with content at offset 24 and size 13, the article
// takes 40 bytes, the owner slot sits at 40 and the element is 48 bytes long.
TAllocateurArticlesXi::TAllocateurArticlesXi(const TypeBlocTypeXi& ABloc, int32_t ANombrePremierBloc)
    : TAllocateurParBloc(Arrondi8(ABloc.OffsetContenu + ABloc.TailleContenu) + (ABloc.Manage ? 8 : 0), ANombrePremierBloc), FBloc(&ABloc)
{
  // The owner slot lets Clear find the live articles whose content must be cleaned.
  if (ABloc.Manage)
    DefinirSlotProprietaire(Arrondi8(ABloc.OffsetContenu + ABloc.TailleContenu));
}

// The contents must be cleaned here: once the base destructor runs, a virtual call no longer
// reaches this class's Clear.
TAllocateurArticlesXi::~TAllocateurArticlesXi() { TAllocateurArticlesXi::Clear(); }

TArticleXi_* TAllocateurArticlesXi::AllouerArticle(const TClasseArticleXi* AClasse)
{
  void* p = AllouerElement();
  auto* LArticle = static_cast<TArticleXi_*>(p);
  try {
    // If building the content fails, there is no record to destroy: only the raw element goes
    // back.
    FBloc->Construire(static_cast<char*>(p) + FBloc->OffsetContenu);
  } catch (...) {
    LibererElement(p);
    throw;
  }
  LArticle->FClasse = AClasse;
  LArticle->FEstampille = 0;
  LArticle->FNumero = 0;
  LArticle->FArticleSauve = nullptr;
  return LArticle;
}

void TAllocateurArticlesXi::LibererArticle(TArticleXi_* AArticle)
{
  if (!AArticle)
    return;
  // Levels stamp articles with 5 or more, so -1 can't pass for an article touched by an open
  // level.
  AArticle->FEstampille = -1;
  FBloc->Detruire(reinterpret_cast<char*>(AArticle) + FBloc->OffsetContenu);
  LibererElement(AArticle);
}

// Only managed records hold something to clean, so for plain ones the visit is skipped. Recycled
// elements are visited too, and EstVivant keeps their content from being destroyed twice.
void TAllocateurArticlesXi::Clear()
{
  if (FBloc->Manage && NombreElementsAlloues() > 0)
    PourChaqueElementDistribue([this](void* p) {
      if (EstVivant(p))
        FBloc->Detruire(static_cast<char*>(p) + FBloc->OffsetContenu);
    });
  TAllocateurParBloc::Clear();
}

// ---- Table ----

uint32_t TCustomXi::CalculerBase()
{
  TypeOptionDecalage LDecalage = GOptionsLibrairies.xi.decalagenumeros;
  if (LDecalage == cDecalageAucun)
    return 0;
  if (GCompteurDecalage == 0 || GCompteurDecalage >= 0x40000000) {
    GCompteurDecalage = 10000;
    if (LDecalage == cDecalageAleatoire) {
      uint32_t LAleatoire;
      RemplirAleatoire(&LAleatoire, sizeof(LAleatoire));
      GCompteurDecalage += 1000 * (LAleatoire % 99);
    }
  }
  GCompteurDecalage += 1000;
  return GCompteurDecalage;
}

TCustomXi::TCustomXi(const TClasseArticleXi* AClasseArticle) : TObjetInterfacable(true)
{
  FBase = CalculerBase();
  // The sizes and functions come from the class description: the allocators and the default
  // article below depend on it.
  AClasseArticle->DecrireType(FBloc);
  FAllocArticles = std::make_unique<TAllocateurArticlesXi>(FBloc, 10);
  FAllocBackups = std::make_unique<TAllocateurArticlesXi>(FBloc, 5);
  // Temporary buffers hold a bare content with no article header, so they must not be passed to
  // functions that step back to the header, such as NumeroDuContenu.
  FAllocBuffers = std::make_unique<TAllocateurParBloc>(FBloc.TailleContenu, 1);
  FIndexCreation.reset(Creer<TIndexCreation_>(this));
  // The default article lives outside the allocators: emptying the table keeps it.
  void* p = ::operator new(static_cast<size_t>(FBloc.OffsetContenu + FBloc.TailleContenu), std::align_val_t(8));
  FArticleDefaut = static_cast<TArticleXi_*>(p);
  FBloc.Construire(static_cast<char*>(p) + FBloc.OffsetContenu);
  *FArticleDefaut = TArticleXi_{AClasseArticle, 0, 0, nullptr};
}

void TCustomXi::BeforeDestruction()
{
  TObjetInterfacable::BeforeDestruction();
  // Done before the destructors start, so that the virtual Annuler still reaches a derived table's
  // version. Each turn closes one level, pending or real; pending levels left with no real one
  // under them recorded nothing and are simply dropped.
  while (FTransaction)
    Annuler();
  FTransactionsEnAttente = 0;
}

TCustomXi::~TCustomXi()
{
  // A table destroyed without Free: the rollback sees the table as it stands now.
  while (FTransaction)
    TCustomXi::Annuler();
  // The indexes and hooks point to this table, so they go while its storage still exists. The
  // hooks are freed last added first.
  FIndexCreation.reset();
  for (auto it = FHooks.rbegin(); it != FHooks.rend(); ++it)
    (*it)->Free();
  FHooks.clear();
  FAllocArticles.reset();
  FAllocBackups.reset();
  FAllocBuffers.reset();
  FInfosChamps.reset();
  if (FArticleDefaut) {
    FBloc.Detruire(ContenuDe(FArticleDefaut));
    ::operator delete(FArticleDefaut, std::align_val_t(8));
  }
}

void TCustomXi::ContenuParDefaut(void*) {}

// Only looks: the number stays free until AjouterArticle has stored the article. With base 11000,
// four live articles and 2 and 5 free, it gives 11002; with no free number, 11005.
uint32_t TCustomXi::NumeroLibre() const
{
  if (FLibres.Count() > 0)
    return FBase + FLibres.Element(0);
  return FBase + static_cast<uint32_t>(FNombre) + 1;
}

bool TCustomXi::ArticleExiste(uint32_t ANumero) const
{
  if (ANumero <= FBase || ANumero > FBase + static_cast<uint32_t>(FNombre + FLibres.Count()))
    return false;
  // With no free number the range has no hole, so being inside it is enough and the slot is not
  // read.
  if (FLibres.Count() == 0)
    return true;
  return FSlots.Element(static_cast<int32_t>(ANumero - FBase - 1)) != nullptr;
}

// A freed number inside the range has an empty slot and is treated like one outside the range. An
// unknown mode acts like cModeArticleAucun. The default article returned is the table's own, not a
// copy.
TArticleXi_* TCustomXi::ArticleParNumero(uint32_t ANumero, int32_t AMode)
{
  TArticleXi_* LArticle = nullptr;
  if (ANumero > FBase && ANumero <= FBase + static_cast<uint32_t>(FNombre + FLibres.Count()))
    LArticle = FSlots.Element(static_cast<int32_t>(ANumero - FBase - 1));
  if (LArticle)
    return LArticle;
  switch (AMode) {
    case cModeArticleException: throw EExceptionArticleInexistant(this, ANumero);
    case cModeArticleDefaut:
    case cModeArticleDefautLecture: return FArticleDefaut;
    default: return nullptr;
  }
}

const void* TCustomXi::ContenuParNumero(TCustomXi* AXi, uint32_t ANumero)
{
  if (!AXi)
    return nullptr;
  TArticleXi_* LArticle = AXi->ArticleParNumero(ANumero, cModeArticleAucun);
  return LArticle ? AXi->ContenuDe(LArticle) : nullptr;
}

bool TCustomXi::LireArticle(uint32_t ANumero, void* AContenu)
{
  TArticleXi_* LArticle = ArticleParNumero(ANumero, cModeArticleDefautLecture);
  FBloc.Copier(ContenuDe(LArticle), AContenu);
  // The default article carries number 0, so the comparison fails for a missing article. The test
  // on 0 is needed because asking for number 0 would otherwise match it.
  return ANumero != 0 && ANumero == LArticle->FNumero;
}

// Deleting the highest article empties its slot without shortening the list. After deleting 3 from
// 1, 2, 3 the list still has three slots, and the next number, 3, reuses the last one; the list
// grows only when the slot is just past its end.
void TCustomXi::StockerDansSlot(int32_t ASlot, TArticleXi_* AArticle)
{
  if (ASlot < FSlots.Count())
    FSlots.Affecter(ASlot, AArticle);
  else
    FSlots.Inserer(FSlots.Count(), AArticle);
}

uint32_t TCustomXi::AjouterArticle(const void* AContenu)
{
  FHookRefus = nullptr;
  uint32_t n = NumeroLibre();
  TCopieHooks LHooks(FHooks);
  // A refusal leaves before the pending level is opened, so it costs no transaction and leaves the
  // numbering as it was.
  for (THookXi* LHook : LHooks)
    if (!LHook->PeutAjouter(n, AContenu)) {
      FHookRefus = LHook;
      FDernierEtat = cEtatXiAjoutRefuse;
      return 0;
    }
  OuvrirTransactionEnAttente();
  // Everything that can fail comes before the numbering changes.
  TArticleXi_* LArticle = FAllocArticles->AllouerArticle(FArticleDefaut->FClasse);
  try {
    FBloc.Copier(AContenu, ContenuDe(LArticle));
    LArticle->FNumero = n;
    StockerDansSlot(static_cast<int32_t>(n - FBase - 1), LArticle);
  } catch (...) {
    FAllocArticles->LibererArticle(LArticle);
    throw;
  }
  if (FTransaction)
    FTransaction->MarquerCreation(LArticle);
  // The number just used was the smallest free one, at position 0, so that entry is the one to
  // remove.
  if (FLibres.Count() > 0)
    FLibres.Supprimer(0);
  ++FNombre;
  // Copied again, since a hook may have changed the list during the first pass. The temporary
  // lives until the loop ends.
  for (THookXi* LHook : TCopieHooks(FHooks))
    LHook->ApresAjout(n);
  FDernierEtat = cEtatXiAjoute;
  return n;
}

bool TCustomXi::ModifierArticle(uint32_t ANumero, const void* ANouveauContenu)
{
  FHookRefus = nullptr;
  TArticleXi_* LArticle = ArticleParNumero(ANumero, cModeArticleAucun);
  if (!LArticle) {
    FDernierEtat = cEtatXiModificationInexistant;
    return false;
  }
  TCopieHooks LHooks(FHooks);
  for (THookXi* LHook : LHooks)
    if (!LHook->PeutModifier(ANumero, ContenuDe(LArticle), ANouveauContenu)) {
      FHookRefus = LHook;
      FDernierEtat = cEtatXiModificationRefusee;
      return false;
    }
  OuvrirTransactionEnAttente();
  // One backup per article and level is enough, taken before the first overwrite. An article
  // created in this level needs none, since a rollback recycles it whole.
  if (FTransaction && !FTransaction->EstTouche(LArticle)) {
    TArticleXi_* LBackup = FAllocBackups->AllouerArticle(LArticle->FClasse);
    try {
      FBloc.Copier(ContenuDe(LArticle), ContenuDe(LBackup));
    } catch (...) {
      FAllocBackups->LibererArticle(LBackup);
      throw;
    }
    FTransaction->MarquerSauvegarde(LArticle, LBackup);
  }
  FBloc.Copier(ANouveauContenu, ContenuDe(LArticle));
  for (THookXi* LHook : TCopieHooks(FHooks))
    LHook->ApresModification(ANumero);
  FDernierEtat = cEtatXiModifie;
  return true;
}

bool TCustomXi::SupprimerArticle(uint32_t ANumero) { return SupprimerArticles(std::span<const uint32_t>(&ANumero, 1), 0); }

bool TCustomXi::SupprimerArticles(std::span<const uint32_t> ANumeros, int32_t ADernier)
{
  // Set in advance for the success path; each refusal below replaces it. An empty request, with
  // ADernier below 0, returns true with this state and calls no hook.
  FDernierEtat = cEtatXiModifie;
  FHookRefus = nullptr;
  // An index of the last beyond the array would read past it.
  if (ADernier >= static_cast<int32_t>(ANumeros.size()))
    LeverErreurEtendue();
  // All the numbers are checked before anything changes, which makes the deletion all or nothing.
  for (int32_t i = 0; i <= ADernier; ++i)
    if (!ArticleExiste(ANumeros[static_cast<size_t>(i)])) {
      FDernierEtat = cEtatXiSuppressionInexistant;
      return false;
    }
  if (ADernier < 0)
    return true;
  // A number given twice would be freed twice.
  std::vector<uint32_t> LUniques;
  std::span<const uint32_t> LNumeros = ANumeros.first(static_cast<size_t>(ADernier) + 1);
  {
    // Sorting a copy finds duplicates cheaply, and the slower pass runs only when there are some.
    // It keeps the caller's order: 7, 3, 7 becomes 7, 3.
    std::vector<uint32_t> LTries(LNumeros.begin(), LNumeros.end());
    std::sort(LTries.begin(), LTries.end());
    if (std::adjacent_find(LTries.begin(), LTries.end()) != LTries.end()) {
      for (uint32_t n : LNumeros)
        if (std::find(LUniques.begin(), LUniques.end(), n) == LUniques.end())
          LUniques.push_back(n);
      // From here the span looks into LUniques, which is declared outside this block so that it
      // outlives the hook calls and the deletion.
      LNumeros = LUniques;
    }
  }
  int32_t LDernier = static_cast<int32_t>(LNumeros.size()) - 1;
  TCopieHooks LHooks(FHooks);
  for (THookXi* LHook : LHooks)
    if (!LHook->PeutSupprimer(LNumeros, LDernier)) {
      FHookRefus = LHook;
      FDernierEtat = cEtatXiSuppressionRefusee;
      return false;
    }
  Supprimer(LNumeros, LDernier);
  return true;
}

// Needs distinct, existing numbers, as SupprimerArticles ensures. AvantSuppression can still read
// the articles; by ApresSuppression their numbers no longer exist.
void TCustomXi::Supprimer(std::span<const uint32_t> ANumeros, int32_t ADernier)
{
  OuvrirTransactionEnAttente();
  TCopieHooks LHooks(FHooks);
  for (THookXi* LHook : LHooks)
    LHook->AvantSuppression(ANumeros, ADernier);
  for (int32_t i = 0; i <= ADernier; ++i) {
    uint32_t c = ANumeros[static_cast<size_t>(i)];
    // FNombre keeps its old value until the loop ends, so h is the true highest number only for
    // the first deletion; later numbers fall below h and join the free set. Deleting 4 then 3 from
    // 1 to 4 leaves 3 free and two live articles, and the range still equals live plus free, 3.
    uint32_t h = FIndexCreation->NumeroAuRang(FNombre);
    if (c < h)
      FLibres.Inclure(c - FBase);
    else if (c == h) {
      // The highest number in use goes: the range shrinks to the next highest.
      uint32_t m = FNombre == 1 ? 0 : FIndexCreation->NumeroAuRang(FNombre - 1) - FBase;
      // Free numbers above m, the highest one left, are now outside the range. With 1, 2 and 4
      // live and 3 free, deleting 4 gives m = 2 and drops 3 from the set; the next number handed
      // out is 3 again. A last article gives m = 0, which empties the set.
      while (FLibres.Count() > 0 && FLibres.Element(FLibres.Count() - 1) > m)
        FLibres.Supprimer(FLibres.Count() - 1);
    }
    int32_t LSlot = static_cast<int32_t>(c - FBase - 1);
    TArticleXi_* LArticle = FSlots.Element(LSlot);
    // The slot is emptied before the article is released. Inside a transaction the article may
    // stay alive, and the slot list's rollback brings this pointer back.
    FSlots.Affecter(LSlot, nullptr);
    LibererArticle(LArticle);
  }
  FNombre -= ADernier + 1;
  for (THookXi* LHook : TCopieHooks(FHooks))
    LHook->ApresSuppression(ANumeros, ADernier);
}

// Hooks can't refuse here: they are only warned, while the articles are still readable, and get no
// call afterwards.
void TCustomXi::Vider()
{
  OuvrirTransactionEnAttente();
  TCopieHooks LHooks(FHooks);
  for (THookXi* LHook : LHooks)
    LHook->AvantVidage();
  if (FTransaction) {
    // The articles keep their creation stamp, so Liberer still recycles them at once; clearing the
    // set first spares it one removal per article. Older articles are kept for a rollback.
    FTransaction->OublierCreations();
    int32_t LFin = FSlots.Count();
    for (int32_t i = 0; i < LFin; ++i)
      if (TArticleXi_* LArticle = FSlots.Element(i))
        FTransaction->Liberer(LArticle);
  } else
    FAllocArticles->Clear();
  FLibres.Vider();
  FSlots.Vider();
  FNombre = 0;
}

TTableauCardinaux TCustomXi::ListeNumeros() const
{
  TTableauCardinaux LRes;
  LRes.SetLength(FNombre);
  int32_t LFin = FNombre + FLibres.Count();
  int32_t j = 0;
  for (int32_t p = 1; p <= LFin && j < FNombre; ++p)
    if (FLibres.Count() == 0 || FSlots.Element(p - 1))
      LRes[j++] = FBase + static_cast<uint32_t>(p);
  return LRes;
}

// A null entry in AChamps counts as valid. With five fields and AMaximum = 2, only the first two
// are checked.
bool TCustomXi::ContenuValide(const void* AContenu, std::span<const TInfoChamp* const> AChamps, int32_t ADernier, int32_t AMaximum)
{
  int32_t LNombre = std::min<int32_t>(ADernier + 1, static_cast<int32_t>(AChamps.size()));
  if (AMaximum > 0 && AMaximum < LNombre)
    LNombre = AMaximum;
  for (int32_t i = 0; i < LNombre; ++i) {
    const TInfoChamp* LChamp = AChamps[static_cast<size_t>(i)];
    if (LChamp && !LChamp->CheckValue(AContenu))
      return false;
  }
  return true;
}

// Built at the first request and kept. A record type without type information gets an empty
// description.
const TInfosChamps* TCustomXi::InfosChamps()
{
  if (!FInfosChamps)
    FInfosChamps = FBloc.TypeInfo ? CreerInfosChamps(FBloc.TypeInfo) : std::make_unique<TInfosChamps>();
  return FInfosChamps.get();
}

// No search for an earlier entry: the table frees each entry of the list, so a hook must be added
// once only.
void TCustomXi::AjouterHook(THookXi* AHook) { FHooks.push_back(AHook); }

// Only takes the hook off the list; the table will no longer free it. A hook that isn't there is
// ignored.
void TCustomXi::RetirerHook(THookXi* AHook)
{
  auto it = std::find(FHooks.begin(), FHooks.end(), AHook);
  if (it != FHooks.end())
    FHooks.erase(it);
}

void* TCustomXi::AllouerBufferTmp(bool)
{
  void* p = FAllocBuffers->AllouerElement();
  try {
    FBloc.Construire(p);
  } catch (...) {
    FAllocBuffers->LibererElement(p);
    throw;
  }
  return p;
}

void TCustomXi::LibererBufferTmp(void* ABuffer, bool AReset)
{
  if (!ABuffer)
    return;
  if (AReset)
    FBloc.Defaut(ABuffer);
  // The record must be destroyed before its memory is recycled, because AllouerBufferTmp builds a
  // new one over it.
  FBloc.Detruire(ABuffer);
  FAllocBuffers->LibererElement(ABuffer);
}

TTableauCardinaux TCustomXi::TrierNumeros(std::span<const uint32_t> ANumeros, int32_t ADernier, TComparateurContenu_ AComparer,
                                          TFiltreArticleXi AFiltre, bool ASansDoublons)
{
  std::vector<uint32_t> LGardes;
  int32_t LNombre = std::min<int32_t>(ADernier + 1, static_cast<int32_t>(ANumeros.size()));
  for (int32_t i = 0; i < LNombre; ++i) {
    uint32_t n = ANumeros[static_cast<size_t>(i)];
    // Missing numbers go first: the filter and the comparison below read contents unchecked.
    if (!ArticleExiste(n))
      continue;
    if (AFiltre && !AFiltre(n, ContenuVivant(n)))
      continue;
    LGardes.push_back(n);
  }
  return TrierNumerosGardes(
    std::move(LGardes),
    [&](uint32_t a, uint32_t b) {
      // Two different numbers never compare equal, so the order is complete and copies of the same
      // number end up side by side, where the duplicate removal finds them.
      if (a == b)
        return 0;
      if (int32_t r = AComparer(ContenuVivant(a), ContenuVivant(b), 0))
        return r;
      return a < b ? -1 : 1;
    },
    ASansDoublons);
}

// ---- Transactions ----

TInfosTransaction::TInfosTransaction(TCustomXi* AXi, std::unique_ptr<TInstantaneXi> AInstantane)
    : FXi(AXi), FInstantane(std::move(AInstantane))
{
  // Stamps go up by 4 per nested level: the outermost level uses 4, with 5 for created and 6 for
  // modified, and the next one 8, 9 and 10. The marks of two open levels can't be confused.
  FEstampille = FInstantane->Transaction ? FInstantane->Transaction->FEstampille + 4 : 4;
}

// Also called when an inner level is kept, to hand its creations to the enclosing level under that
// level's stamp.
void TInfosTransaction::MarquerCreation(TArticleXi_* AArticle)
{
  AArticle->FEstampille = FEstampille + 1;
  FCreations.insert(AArticle);
}

void TInfosTransaction::MarquerSauvegarde(TArticleXi_* AArticle, TArticleXi_* ABackup)
{
  // The backup remembers the former stamp as well as the content. An article modified in level 4
  // and then in level 8 has stamp 10 and a backup stamped 6, which the end of the inner level puts
  // back.
  ABackup->FEstampille = AArticle->FEstampille;
  AArticle->FEstampille = FEstampille + 2;
  ABackup->FArticleSauve = AArticle;
  FBackups.push_back(ABackup);
}

// An article modified and then deleted in the same level keeps its backup, so a rollback can
// restore its content too.
void TInfosTransaction::Liberer(TArticleXi_* AArticle)
{
  if (EstCree(AArticle)) {
    FCreations.erase(AArticle);
    FXi->FAllocArticles->LibererArticle(AArticle);
  } else
    FSuppressions.push_back(AArticle);
}

void TInfosTransaction::Valider()
{
  TInfosTransaction* P = Englobante();
  // Backups come before deletions: they point to articles that may be recycled below, and the
  // restored stamp decides what the enclosing level does with them. An article created in the
  // outer level, then modified and deleted in the inner one, gets stamp 5 back and is recycled at
  // once.
  for (TArticleXi_* b : FBackups) {
    TArticleXi_* a = b->FArticleSauve;
    a->FEstampille = b->FEstampille;
    // An enclosing level that already touched the article created it or holds an older backup, so
    // this one is surplus. Otherwise the backup moves up and serves that level's rollback.
    if (!P || P->EstTouche(a))
      FXi->FAllocBackups->LibererArticle(b);
    else {
      P->FBackups.push_back(b);
      a->FEstampille = P->FEstampille + 2;
    }
  }
  FBackups.clear();
  for (TArticleXi_* d : FSuppressions)
    if (P)
      P->Liberer(d);
    else
      FXi->FAllocArticles->LibererArticle(d);
  FSuppressions.clear();
  // A later outermost level starts at 4 again, so a stamp of 5 left here would pass for one of its
  // own creations and no backup would be taken. The value -2 matches no level.
  for (TArticleXi_* c : FCreations)
    if (P)
      P->MarquerCreation(c);
    else
      c->FEstampille = -2;
  FCreations.clear();
}

void TInfosTransaction::Annuler()
{
  // Restores content and stamp, also for articles deleted since, which are still alive in
  // FSuppressions. Articles both created and deleted in this level have already left FCreations,
  // so none is recycled twice.
  for (TArticleXi_* b : FBackups) {
    TArticleXi_* a = b->FArticleSauve;
    FXi->FBloc.Copier(FXi->ContenuDe(b), FXi->ContenuDe(a));
    a->FEstampille = b->FEstampille;
    FXi->FAllocBackups->LibererArticle(b);
  }
  FBackups.clear();
  for (TArticleXi_* c : FCreations)
    FXi->FAllocArticles->LibererArticle(c);
  FCreations.clear();
  // The deleted articles are still alive: the slot list's rollback puts them back.
  FSuppressions.clear();
}

void TCustomXi::LibererArticle(TArticleXi_* AArticle)
{
  if (FTransaction)
    FTransaction->Liberer(AArticle);
  else
    FAllocArticles->LibererArticle(AArticle);
}

void TCustomXi::SauverEtat(TInstantaneXi& AInstantane) const
{
  AInstantane.Base = FBase;
  AInstantane.Transaction = FTransaction;
  AInstantane.Nombre = FNombre;
  AInstantane.TransactionsEnAttente = FTransactionsEnAttente;
}

void TCustomXi::ReprendreEtat(const TInstantaneXi& AInstantane)
{
  FBase = AInstantane.Base;
  FTransaction = AInstantane.Transaction;
  FNombre = AInstantane.Nombre;
  FTransactionsEnAttente = AInstantane.TransactionsEnAttente;
}

// Folds all the pending levels into one real level. After two calls of DebuterTransaction the
// first change leaves 1 in the snapshot and 0 in the table: the first Valider only lowers the
// snapshot's count and the second ends the level. A first Annuler instead undoes the changes and
// restores 1, which the next call consumes.
void TCustomXi::OuvrirTransactionEnAttente()
{
  if (FTransactionsEnAttente <= 0)
    return;
  --FTransactionsEnAttente;
  std::unique_ptr<TInstantaneXi> LInstantane = NouvelInstantane();
  // Taken after the decrement and before FTransaction is replaced, so the snapshot holds the
  // levels still to close and the enclosing level.
  SauverEtat(*LInstantane);
  LInstantane->Hooks.reserve(FHooks.size());
  for (THookXi* LHook : TCopieHooks(FHooks))
    LInstantane->Hooks.push_back({LHook, LHook->DebutTransaction()});
  FLibres.InitTrans();
  FSlots.InitTrans();
  FTransaction = new TInfosTransaction(this, std::move(LInstantane));
  FTransactionsEnAttente = 0;
}

namespace
{
// Only the hooks still held by the table hear of the level's end: a hook removed meanwhile may
// be gone.
template <class F>
void TerminerHooks(const std::vector<THookXi*>& AHooks, std::vector<TInstantaneXi::THookDebut>& ADebuts, F AFin)
{
  for (TInstantaneXi::THookDebut& LDebut : ADebuts) {
    // The current list is searched at each turn, so a hook removed by an earlier call is skipped
    // too. What it returned at the start of the level is freed all the same.
    if (std::find(AHooks.begin(), AHooks.end(), LDebut.Hook) != AHooks.end())
      AFin(LDebut.Hook, LDebut.HookDebut);
    if (LDebut.HookDebut)
      LDebut.HookDebut->Free();
    LDebut.HookDebut = nullptr;
  }
}
}  // namespace

bool TCustomXi::FermerNiveauEnAttente()
{
  // A pending level is always the innermost one, and no change was made under it, so lowering the
  // count closes it for Valider and Annuler alike.
  if (FTransactionsEnAttente > 0) {
    --FTransactionsEnAttente;
    return true;
  }
  if (!FTransaction)
    throw EInvalidOperation(XiObj_RS_AucuneTransaction.Texte());
  return false;
}

void TCustomXi::Valider()
{
  if (FermerNiveauEnAttente())
    return;
  TInstantaneXi& LEtat = FTransaction->Instantane();
  // A level absorbed when this one was materialised closes first.
  if (LEtat.TransactionsEnAttente > 0) {
    --LEtat.TransactionsEnAttente;
    return;
  }
  std::unique_ptr<TInfosTransaction> LTransaction(FTransaction);
  LTransaction->Valider();
  // The snapshot is detached only after the merge, which reads the enclosing level through it, and
  // before the level is destroyed, because the hook list is needed below.
  std::unique_ptr<TInstantaneXi> LInstantane = LTransaction->DetacherInstantane();
  FTransaction = LInstantane->Transaction;
  LTransaction.reset();
  FLibres.Commit();
  FSlots.Commit();
  TerminerHooks(FHooks, LInstantane->Hooks, [](THookXi* h, THookXi* d) { h->ValidationTransaction(d); });
}

void TCustomXi::Annuler()
{
  if (FermerNiveauEnAttente())
    return;
  std::unique_ptr<TInfosTransaction> LTransaction(FTransaction);
  LTransaction->Annuler();
  std::unique_ptr<TInstantaneXi> LInstantane = LTransaction->DetacherInstantane();
  LTransaction.reset();
  // The hooks are called before the free numbers, the count and the slots go back, so at this
  // point the numbering is still that of the level's end.
  TerminerHooks(FHooks, LInstantane->Hooks, [](THookXi* h, THookXi* d) { h->AnnulationTransaction(d); });
  FLibres.Rollback();
  // Makes the enclosing level current again and restores the count of pending levels absorbed by
  // this one, which later calls must still close.
  ReprendreEtat(*LInstantane);
  FSlots.Rollback();
}
