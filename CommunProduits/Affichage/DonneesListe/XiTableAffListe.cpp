/*
 * Keeps a table of articles ready for a list: which rows show, in what order, which are unfolded
 * and which are remembered as selected. The list talks to the interface object, which forwards to
 * the table until the table is destroyed. Fields are bound first; the key and parent indexes and
 * the computed visibility are then built on demand. Selected rows are remembered as keys of field
 * values, so that they can be found again after a sort or a fold. Methods share three scratch
 * buffers, so a nested call must not load another article into a buffer its caller still reads.
 */
#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"

#include <algorithm>
#include <set>

namespace
{
// Exact match of the type descriptor; a null field answers false, so the result of a failed name
// search can be passed directly.
bool EstDeType(const TInfoChamp* AChamp, const TTypeInfo* AType) { return AChamp && AChamp->GetTypeInfo() == AType; }

TTableauCardinaux EnTableau(const std::vector<uint32_t>& ANumeros) { return TTableauCardinaux(std::vector<uint32_t>(ANumeros)); }
}  // namespace

// ---- TSelectionManagerLigneRef ---------------------------------------------------------------

void TSelectionManagerLigneRef::Vider()
{
  FCles.clear();
  FTrie = true;
}

// Appends without looking for duplicates. FTrie stays true only while keys arrive in ascending
// order: after {1, 5}, adding {1, 3} clears it, adding {1, 7} does not.
void TSelectionManagerLigneRef::Ajouter(TypeCleLigne ACle)
{
  if (!FCles.empty() && ACle < FCles.back())
    FTrie = false;
  FCles.push_back(std::move(ACle));
}

// Replaces the remembered rows, whereas AjouterLignes adds to them.
void TSelectionManagerLigneRef::MemoriserSelection(const TTableauCardinaux& APositions)
{
  Vider();
  AjouterLignes(APositions);
}

void TSelectionManagerLigneRef::AjouterLignes(const TTableauCardinaux& APositions)
{
  for (uint32_t LPosition : APositions.Elements()) {
    TypeCleLigne LCle = FTable->CleDeLigne(static_cast<int32_t>(LPosition));
    // An empty key means that the row cannot be identified; storing it would leave an entry that
    // NumeroDepuisCle resolves to 0.
    if (!LCle.empty())
      Ajouter(std::move(LCle));
  }
}

void TSelectionManagerLigneRef::AjouterLigneMemorisee(uint32_t APosition)
{
  uint32_t LPosition = APosition;
  AjouterLignes(TTableauCardinaux(std::span<const uint32_t>(&LPosition, 1)));
}

void TSelectionManagerLigneRef::RetirerLigneMemorisee(uint32_t APosition)
{
  // The key is computed from the row now at that position, so this must run while the position
  // still designates the row to forget. Only the first equal key is removed; an unknown one
  // changes nothing.
  TypeCleLigne LCle = FTable->CleDeLigne(static_cast<int32_t>(APosition));
  auto it = std::find(FCles.begin(), FCles.end(), LCle);
  if (it != FCles.end())
    FCles.erase(it);
}

// Turns the remembered keys into the current ranks, distinct and ascending whatever the order of
// memorisation. In mode 2 a key without a rank is forgotten; in the other modes it stays, ready
// for a row that comes back.
TTableauCardinaux TSelectionManagerLigneRef::ListerPositions(int32_t AMode)
{
  std::set<uint32_t> LPositions;
  // Walks from the end because mode 2 erases on the way: removing entry i moves only the entries
  // after it, which are already handled.
  for (size_t i = FCles.size(); i-- > 0;) {
    int32_t LRang = FTable->GetRangArticle(FTable->NumeroDepuisCle(FCles[i]));
    if (LRang > 0)
      LPositions.insert(static_cast<uint32_t>(LRang));
    else if (AMode == 2)
      FCles.erase(FCles.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return TTableauCardinaux(std::vector<uint32_t>(LPositions.begin(), LPositions.end()));
}

// With AExistantes, keeps only the keys whose row has a rank in the display order; without it,
// returns them all, including those of rows hidden under a folded parent.
std::vector<TypeCleLigne> TSelectionManagerLigneRef::ListerCles(bool AExistantes) const
{
  if (!AExistantes)
    return FCles;
  std::vector<TypeCleLigne> LRes;
  for (const TypeCleLigne& LCle : FCles)
    if (FTable->GetRangArticle(FTable->NumeroDepuisCle(LCle)) > 0)
      LRes.push_back(LCle);
  return LRes;
}

// ---- TInterfaceurListe -----------------------------------------------------------------------

TInterfaceurListe::TInterfaceurListe(TXiTableAffListe_* ATable) : FTable(ATable), FNomClasse(ATable->ClassName()) {}

TCustomXi* TInterfaceurListe::GetCustomXi() { return FTable; }

void TInterfaceurListe::SetColonnesTri(const TypeColonnesTri& AColonnes)
{
  // Stored before the sort, since ComparerLignes reads the columns back from this object.
  FColonnesTri = AColonnes;
  if (FTable)
    FTable->Retrier();
}

bool TInterfaceurListe::GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) { return FTable && FTable->GetInfoCumul(ANumero, AInfo); }

bool TInterfaceurListe::DeployerLigne(uint32_t ANumero, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros)
{
  // Emptied first, so the caller gets no numbers from an earlier call when nothing is unfolded or
  // the table is gone.
  ANumeros = {};
  return FTable && FTable->DeployerLigne(ANumero, ADeploye, AContexte, ANumeros);
}

// ANumerosResultat is left as it was when no row changes state; only DeployerLigne empties its
// result first.
bool TInterfaceurListe::DeployerLignes(const TTableauCardinaux& ANumeros, bool ADeploye, bool& AContexte,
                                       TTableauCardinaux& ANumerosResultat)
{
  return FTable && FTable->DeployerLignes(ANumeros, ADeploye, AContexte, ANumerosResultat);
}

bool TInterfaceurListe::DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros)
{
  return FTable && FTable->DeployerTout(ADeploye, AContexte, ANumeros);
}

bool TInterfaceurListe::EstToutDeploye() { return FTable && FTable->EstToutDeploye(); }

TTableauCardinaux TInterfaceurListe::GetDescendants(uint32_t ANumero, bool AFilsDirectsSeulement, bool ATrier)
{
  return FTable ? FTable->GetDescendants(ANumero, AFilsDirectsSeulement, ATrier) : TTableauCardinaux{};
}

// 0 stands both for a row without a parent and for a table already gone.
uint32_t TInterfaceurListe::GetNumeroPere(uint32_t ANumero) { return FTable ? FTable->GetNumeroPere(ANumero) : 0; }

bool TInterfaceurListe::AFils(uint32_t ANumero) { return FTable && FTable->AFils(ANumero); }

bool TInterfaceurListe::ArticleExiste(uint32_t ANumero) { return FTable && FTable->ArticleExiste(ANumero); }

void TInterfaceurListe::MemoriserSelection(const TTableauCardinaux& APositions)
{
  if (FSelectionManager)
    FSelectionManager->MemoriserSelection(APositions);
}

void TInterfaceurListe::AjouterLigneMemorisee(uint32_t APosition)
{
  if (FSelectionManager)
    FSelectionManager->AjouterLigneMemorisee(APosition);
}

void TInterfaceurListe::RetirerLigneMemorisee(uint32_t APosition)
{
  if (FSelectionManager)
    FSelectionManager->RetirerLigneMemorisee(APosition);
}

// Mode 2: keys that no longer lead to a displayed row are forgotten on the way.
void TInterfaceurListe::RestaurerSelection()
{
  if (FTable)
    FTable->RestaurerSelection(2);
}

bool TInterfaceurListe::AvecReferencesLignes() { return FTable && FSelectionManager && FTable->AvecChampsCles(); }

// ---- THookXiModification ---------------------------------------------------------------------

void THookXiModification::Notifier(std::span<const uint32_t> ANumeros, int32_t AHigh, uint8_t AGenre)
{
  if (!FInterfaceur)
    return;
  // Works on a local copy of the handler, so the one tested is the one called.
  TSurModificationListe LHandler = FInterfaceur->GetSurModification();
  if (LHandler)
    LHandler(ANumeros, AHigh, AGenre);
}

// Never refuses: the question is used as the moment to announce the deletion while the articles
// can still be read. ADernier is the index of the last number, not a count.
bool THookXiModification::PeutSupprimer(std::span<const uint32_t> ANumeros, int32_t ADernier)
{
  if (FAvantSuppression)
    FAvantSuppression(ANumeros, ADernier);
  return true;
}

void THookXiModification::AvantVidage()
{
  // The numbers are listed before the table empties. For three articles the deletion callback gets
  // a last index of 2, and for an empty table -1; the change notice carries -1 in both cases, with
  // cmlVidage telling what happened.
  TTableauCardinaux LNumeros = Xi()->ListeNumeros();
  if (FAvantSuppression)
    FAvantSuppression(LNumeros.Elements(), LNumeros.Length() - 1);
  Notifier(LNumeros.Elements(), -1, cmlVidage);
}

// ---- TXiTableAffListe_ -----------------------------------------------------------------------

TXiTableAffListe_::TXiTableAffListe_(const TClasseArticleXi* AClasseArticle) : TCustomXi(AClasseArticle)
{
  FObjetInterfaceur = Creer<TInterfaceurListe>(this);
  // A counted reference is taken before the object is handed around; FObjetInterfaceur is a plain
  // pointer to the same object and is valid only while a reference lives.
  IPtr<IInterfaceurListe> LInterfaceur(FObjetInterfaceur);
  FSelectionManager = std::make_unique<TSelectionManagerLigneRef>(this);
  FObjetInterfaceur->SetSelectionManagerLigneRef(FSelectionManager.get());
  FObjetInterfaceur->SetSurChangementColonnes(TSurChangementColonnes(this, &TXiTableAffListe_::SurChangementColonnesVisibles));
  FInterfaceur = LInterfaceur;
  FHookModification = Creer<THookXiModification>(this, FInterfaceur.get(),
                                                 THookXiModification::TAvantSuppression(this, &TXiTableAffListe_::AvantSuppressionHook));
  AjouterHook(FHookModification);
  // Without article content the buffers are not allocated, which is why the methods test them for
  // null. EstLigneAffichee reads into the first, the grouping, counting and key searches into the
  // second, and the fold changes into the third; this split lets them call one another.
  if (BlocType().TailleContenu > 0) {
    FContenuTmp1 = AllouerBufferTmp();
    FContenuTmp2 = AllouerBufferTmp();
    FContenuTmp3 = AllouerBufferTmp();
  }
}

void TXiTableAffListe_::AfterConstruction()
{
  TCustomXi::AfterConstruction();
  // Set again once construction is complete: the name given to the interface object earlier was
  // read while the table was still being built.
  FObjetInterfaceur->SetNomClasse(ClassName());
}

// Runs its steps once, whether BeforeDestruction or the destructor comes first; the flag is raised
// before any handler is called, so a handler that leads back here returns at once.
void TXiTableAffListe_::AnnoncerDestruction()
{
  if (FDestructionAnnoncee)
    return;
  FDestructionAnnoncee = true;
  if (FInterfaceur) {
    TSurDestructionListe LSurDestruction = FInterfaceur->GetSurDestruction();
    if (LSurDestruction)
      LSurDestruction(this);
  }
  // The hook goes after the list has been told and before the articles are announced as deleted.
  // It holds a pointer to the interface object, so it must not outlive it.
  if (FHookModification) {
    RetirerHook(FHookModification);
    FHookModification->Free();
    FHookModification = nullptr;
  }
  TTableauCardinaux LNumeros = ListeNumeros();
  SurAvantSuppression(LNumeros.Elements(), LNumeros.Length() - 1);
}

void TXiTableAffListe_::BeforeDestruction()
{
  AnnoncerDestruction();
  TCustomXi::BeforeDestruction();
}

TXiTableAffListe_::~TXiTableAffListe_()
{
  // A table destroyed without Free: the list lets go before anything is freed all the same.
  AnnoncerDestruction();
  // These objects were created on this table and are released while it still exists.
  FCalculVisible = nullptr;
  FChampTri = nullptr;
  FChampTriHierarchique = nullptr;
  if (FInterfaceur) {
    // Others may still hold the interface object. Its links to the table and to the selection
    // manager are cut before either disappears; from then on its forwarding methods answer false,
    // 0 or an empty list.
    FInterfaceur->SetSurChangementColonnes(nullptr);
    FObjetInterfaceur->SetSelectionManagerLigneRef(nullptr);
    FObjetInterfaceur->OublierTable();
    FInterfaceur = nullptr;
  }
  FSelectionManager.reset();
  LibererBufferTmp(FContenuTmp1);
  LibererBufferTmp(FContenuTmp2);
  LibererBufferTmp(FContenuTmp3);
}

// Frees the index held in AIndex and stores the new one, or null. The index is taken off the
// table's hooks before it is freed, otherwise the table would keep calling it. ANouveau must not
// be the index already held.
void TXiTableAffListe_::RemplacerIndex(TIndexComparaison_*& AIndex, TIndexComparaison_* ANouveau)
{
  if (AIndex) {
    RetirerHook(AIndex);
    AIndex->Free();
  }
  AIndex = ANouveau;
}

TIndexComparaison_* TXiTableAffListe_::CreerIndexSurChamps(const std::vector<const TInfoChamp*>& AChamps, const TInfoChamp* AFiltre)
{
  TProcModeIndex_ LMode;
  TObject* LFiltre = nullptr;
  CreerFiltreChampBool(AFiltre ? AFiltre->NomChamp() : std::string(), false, LMode, LFiltre);
  // Owns the filter while the comparator is built, so an exception there does not leak it; both
  // are then handed over to the index.
  TObjetPossede<TObject> LGardeFiltre(LFiltre);
  auto LComparateur = TComparateurChamps::CreerDepuisInfosChamps(AChamps);
  return Creer<TIndexComparaison_>(this, LComparateur.release(), LMode, LGardeFiltre.release());
}

// Binds the fields by name and rebuilds what depends on them. An empty or unknown name, or a field
// of another type, leaves that role unbound, and the features resting on it answer false, 0 or
// nothing. It can be called again: the former indexes are dropped first.
void TXiTableAffListe_::DefinirChamps(const std::string& ANomNumeroPere, const std::string& ANomEstUnCumul,
                                      const std::string& ANomDeployable, const std::string& ANomEstDeploye,
                                      const std::string& ANomValeurTri, const std::string& ANomVisible)
{
  const TInfosChamps* LInfos = InfosChamps();
  auto Chercher = [&](const std::string& ANom, const TTypeInfo* AType) -> const TInfoChamp* {
    if (ANom.empty() || !LInfos)
      return nullptr;
    const TInfoChamp* LChamp = LInfos->GetInfoChamp(ANom);
    // A null AType accepts a field of whatever type, provided it has a type descriptor; the sort
    // value is searched this way.
    if (!LChamp || (AType && !EstDeType(LChamp, AType)) || (!AType && !LChamp->GetTypeInfo()))
      return nullptr;
    return LChamp;
  };
  FChampNumeroPere = Chercher(ANomNumeroPere, TypeInfo<uint32_t>());
  FChampEstUnCumul = Chercher(ANomEstUnCumul, TypeInfo<bool>());
  FChampDeployable = Chercher(ANomDeployable, TypeInfo<bool>());
  FChampEstDeploye = Chercher(ANomEstDeploye, TypeInfo<bool>());
  FChampValeurTri = Chercher(ANomValeurTri, nullptr);
  FChampVisible = Chercher(ANomVisible, TypeInfo<bool>());
  FAvecChampEstUnCumul = FChampEstUnCumul != nullptr;
  FInterfaceur->SetAffichageHierarchique(!ANomNumeroPere.empty());
  // Indexes and computed fields of a former binding name fields that may be unbound now.
  FCalculVisible = nullptr;
  RemplacerIndex(FClassementParNumeroPere, nullptr);
  RemplacerIndex(FClassementClesEtTri, nullptr);
  for (TIndexComparaison_*& LIndex : FClassementsCles)
    RemplacerIndex(LIndex, nullptr);
  FClassementsCles.clear();

  std::vector<const TInfoChamp*> LChampsTri;
  if (FChampValeurTri)
    LChampsTri.push_back(FChampValeurTri);
  // Detached before the replacement frees the former index, so the display order never points to a
  // freed object.
  SetClassementTri(nullptr);
  RemplacerIndex(FClassementTriPossede, CreerIndexSurChamps(LChampsTri, FChampVisible));
  SetClassementTri(FClassementTriPossede);

  TComparateurContenu_ LComparaison(this, &TXiTableAffListe_::ComparerContenusNiveau);
  FChampTri = FChampValeurTri ? CreerChampTriSurChamp(FChampValeurTri->NomChamp(), LComparaison) : nullptr;
  // The hierarchical sort needs both the sort value and the parent field; without it ChampTriActif
  // falls back to the flat one.
  if (!ANomNumeroPere.empty() && FChampValeurTri && FChampNumeroPere)
    FChampTriHierarchique = CreerChampTriAvecParenteSurChamps(FChampValeurTri->NomChamp(), FChampNumeroPere->NomChamp(), LComparaison);
  else
    FChampTriHierarchique = nullptr;
}

// The order of the names is the order of the values in a key, and NumeroDepuisCle expects the
// row's own identifier last. Names that are not uint32_t fields are skipped, which shortens the
// key.
void TXiTableAffListe_::DefinirChampsCles(const std::vector<std::string>& ANoms)
{
  FChampsCles.clear();
  RemplacerIndex(FClassementClesEtTri, nullptr);
  for (TIndexComparaison_*& LIndex : FClassementsCles)
    RemplacerIndex(LIndex, nullptr);
  FClassementsCles.clear();
  const TInfosChamps* LInfos = InfosChamps();
  for (const std::string& LNom : ANoms) {
    const TInfoChamp* LChamp = LInfos ? LInfos->GetInfoChamp(LNom) : nullptr;
    if (EstDeType(LChamp, TypeInfo<uint32_t>()))
      FChampsCles.push_back(LChamp);
  }
  // Keys remembered under the former fields would be read against the wrong ones.
  FSelectionManager->Vider();
}

IPtr<IChampTri> TXiTableAffListe_::CreerChampTriSurChamp(const std::string& ANomChamp, TComparateurContenu_ ACompare)
{
  return CreerChampTri(this, ChampDeTable(this, ANomChamp), ACompare);
}

IPtr<IChampTri> TXiTableAffListe_::CreerChampTriAvecParenteSurChamps(const std::string& ANomChamp, const std::string& ANomChampPere,
                                                                     TComparateurContenu_ ACompare)
{
  return CreerChampTriAvecParente(this, ChampDeTable(this, ANomChamp), ChampDeTable(this, ANomChampPere), ACompare);
}

IPtr<IChampTri> TXiTableAffListe_::ChampTriActif() const
{
  if (FChampTriHierarchique && FInterfaceur && FInterfaceur->GetAffichageHierarchique())
    return FChampTriHierarchique;
  return FChampTri;
}

// Level 2 takes the second sort direction; the other levels take the first.
int8_t TXiTableAffListe_::GetSensTri(int32_t ANiveau) const
{
  TypeSensTri LSens = FInterfaceur->GetSensTri();
  return ANiveau == 2 ? LSens[1] : LSens[0];
}

// Tries the two sort columns in turn, -1 meaning none. The first one ComparerSurColonne accepts
// gives the result, reversed when its direction is negative: with columns {3, -1} and directions
// {-1, 1}, a result of 1 on column 3 becomes -1. If neither decides, column -2 is asked, without a
// direction.
int32_t TXiTableAffListe_::ComparerLignes(const void* AContenu1, const void* AContenu2)
{
  TypeColonnesTri LColonnes = FInterfaceur->GetColonnesTri();
  TypeSensTri LSens = FInterfaceur->GetSensTri();
  int32_t LResultat = 0;
  for (size_t i = 0; i < 2; ++i)
    if (LColonnes[i] != -1 && ComparerSurColonne(AContenu1, AContenu2, LColonnes[i], LResultat))
      return LResultat * (LSens[i] < 0 ? -1 : 1);
  // Cleared because a comparison that returned false may have written to it.
  LResultat = 0;
  if (!ComparerSurColonne(AContenu1, AContenu2, -2, LResultat))
    LResultat = 0;
  return LResultat;
}

// Positions change with the sort, so the selection is put back from the keys. Mode 1 keeps the
// keys of rows that are not displayed now.
void TXiTableAffListe_::Retrier()
{
  if (IPtr<IChampTri> LTri = ChampTriActif()) {
    LTri->MettreAJour();
    RestaurerSelection(1);
  }
}

void TXiTableAffListe_::RafraichirClassementAffichage()
{
  // Built at the first refresh after a binding. With a parent field the variant that knows the
  // parent is used, because the visibility of a row depends on that of its parent.
  if (!FCalculVisible && FChampVisible) {
    TCalculChampBool_ LCalcul(this, &TXiTableAffListe_::CalculerVisible);
    FCalculVisible = FChampNumeroPere ? CreerCalculChampBoolAvecParente(this, FChampVisible, FChampNumeroPere, LCalcul)
                                      : CreerCalculChampBool(this, FChampVisible, LCalcul);
  }
  // EstLigneAffichee may have raised the flag during this pass. It is lowered even on failure,
  // otherwise later passes would no longer unfold the ancestors of the remembered rows.
  try {
    if (FCalculVisible)
      FCalculVisible->MettreAJour();
  } catch (...) {
    FEnRafraichissement = false;
    throw;
  }
  FEnRafraichissement = false;
}

// In a hierarchy a row shows if it passes the filter and its parent is both unfolded and visible.
// The parent's visibility must therefore be up to date first: with A over B over C, folding A
// hides B, and C follows B even if B is unfolded. A missing parent hides the row; a parent number
// of 0 marks a top row.
bool TXiTableAffListe_::EstLigneAffichee(uint32_t ANumero)
{
  if (!FCalculVisible)
    return true;
  bool LHierarchique = EstHierarchique();
  if (LHierarchique && !FEnRafraichissement) {
    // Raised before the unfolding, so that the ancestors are opened once per pass and a nested
    // call does not start over.
    FEnRafraichissement = true;
    DeplierAncetresSelection();
  }
  // Read after the ancestors are unfolded, since that step modifies articles, possibly this one.
  if (!FContenuTmp1 || !LireArticle(ANumero, FContenuTmp1) || !LigneFiltree(FContenuTmp1))
    return false;
  uint32_t LPere = FChampNumeroPere ? FChampNumeroPere->GetCardinal(FContenuTmp1) : 0;
  if (LPere == 0 || !LHierarchique)
    return true;
  const void* LContenuPere = ContenuParNumero(this, LPere);
  if (!ArticleExiste(LPere) || !LContenuPere)
    return false;
  return (!FChampEstDeploye || FChampEstDeploye->GetBoolean(LContenuPere)) && FChampVisible->GetBoolean(LContenuPere);
}

// The bound field decides when there is one. Otherwise a grouping row above the last level can be
// unfolded: level 1 of 2 can, level 2 of 2 cannot. This path loads the article into FContenuTmp2.
bool TXiTableAffListe_::EstDeployable(uint32_t ANumero, const void* AContenu)
{
  if (FChampDeployable)
    return FChampDeployable->GetBoolean(AContenu);
  if (FSansDeploiementParCumul)
    return false;
  TypeInfoCumul LInfo;
  return GetInfoCumul(ANumero, LInfo) && LInfo.FLevel != LInfo.FLevelMax;
}

// False leaves AInfo untouched. The article is loaded into FContenuTmp2, so a caller must not keep
// another article there.
bool TXiTableAffListe_::GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo)
{
  if (!FAvecChampEstUnCumul || !EstHierarchique() || !FContenuTmp2 || !LireArticle(ANumero, FContenuTmp2) ||
      !FChampEstUnCumul->GetBoolean(FContenuTmp2))
    return false;
  CalculerInfoCumul(AInfo, ANumero, FContenuTmp2);
  return true;
}

// Loads the article into the caller's buffer and writes it back only if its state really changes.
// False covers a missing article, a row that cannot be unfolded and one already in the requested
// state; the display is left to the caller to refresh.
bool TXiTableAffListe_::ChangerDeploiement(uint32_t ANumero, void* AContenu, bool ADeploye)
{
  if (!FChampEstDeploye || !LireArticle(ANumero, AContenu) || !EstDeployable(ANumero, AContenu) ||
      FChampEstDeploye->GetBoolean(AContenu) == ADeploye)
    return false;
  FChampEstDeploye->SetBoolean(AContenu, ADeploye);
  return ModifierArticle(ANumero, AContenu);
}

bool TXiTableAffListe_::DeployerLigne(uint32_t ANumero, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros)
{
  if (!ArticleExiste(ANumero) || !FChampEstDeploye || !FContenuTmp3)
    return false;
  bool LChange = ChangerDeploiement(ANumero, FContenuTmp3, ADeploye);
  if (LChange)
    RafraichirApresDeploiement(AContexte, ANumeros);
  (void)LireArticle(ANumero, FContenuTmp3);
  // Called even when the state did not change, unlike in DeployerLignes. The article is reread
  // just before, because the refresh may have modified it.
  SurDeploiement(ANumero, FContenuTmp3, ADeploye);
  return LChange;
}

bool TXiTableAffListe_::DeployerLignes(const TTableauCardinaux& ANumeros, bool ADeploye, bool& AContexte,
                                       TTableauCardinaux& ANumerosResultat)
{
  if (!FChampEstDeploye || !FContenuTmp3)
    return false;
  bool LChange = false;
  TTableauCardinaux LNumeros = ANumeros;
  for (uint32_t LNumero : LNumeros.Elements())
    if (ChangerDeploiement(LNumero, FContenuTmp3, ADeploye)) {
      LChange = true;
      SurDeploiement(LNumero, FContenuTmp3, ADeploye);
    }
  // One refresh for the whole batch, after the last row; visibility is stale until then.
  if (LChange)
    RafraichirApresDeploiement(AContexte, ANumerosResultat);
  return LChange;
}

bool TXiTableAffListe_::DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros)
{
  return DeployerLignes(ListeNumeros(), ADeploye, AContexte, ANumeros);
}

void TXiTableAffListe_::RafraichirApresDeploiement(bool& AContexte, TTableauCardinaux& ANumeros)
{
  if (FCalculVisible) {
    // Raised beforehand so that EstLigneAffichee does not unfold the ancestors of the remembered
    // rows in this pass: folding the parent of a selected row would otherwise be undone at once.
    FEnRafraichissement = true;
    try {
      FCalculVisible->MettreAJour();
    } catch (...) {
      FEnRafraichissement = false;
      throw;
    }
    FEnRafraichissement = false;
  }
  LignesApresDeploiement(AContexte, ANumeros);
}

// Built at the first request and kept until the fields are bound again; null when no parent field
// is bound.
TIndexComparaison_* TXiTableAffListe_::GetClassementParNumeroPere()
{
  if (!FClassementParNumeroPere && FChampNumeroPere) {
    FClassementParNumeroPere = CreerIndexSurChamps({FChampNumeroPere}, nullptr);
  }
  return FClassementParNumeroPere;
}

// Walks down depth first: if 1 has children 2 and 3, and 2 has child 4, the result is 2, 4, 3,
// before the optional sort in display order. The starting row is not in the result, even when
// parent links form a loop.
TTableauCardinaux TXiTableAffListe_::GetDescendants(uint32_t ANumero, bool AFilsDirectsSeulement, bool ATrier)
{
  TIndexComparaison_* LParPere = GetClassementParNumeroPere();
  if (!LParPere)
    return {};
  std::vector<uint32_t> LRes;
  std::set<uint32_t> LVus{ANumero};  // a cycle of parent links ends the walk
  // A buffer of its own, because the walk can call itself and the shared ones belong to other
  // methods.
  void* LCle = AllouerBufferTmp();
  auto Descendre = [&](auto& ASoi, uint32_t APere) -> void {
    FChampNumeroPere->SetCardinal(LCle, APere);
    // The children are listed before the recursion, which overwrites the parent number in the
    // shared key.
    TTableauCardinaux LFils = LParPere->NumerosCorrespondants(LCle, 1);
    for (uint32_t LFil : LFils.Elements()) {
      if (!LVus.insert(LFil).second)
        continue;
      LRes.push_back(LFil);
      if (!AFilsDirectsSeulement)
        ASoi(ASoi, LFil);
    }
  };
  try {
    Descendre(Descendre, ANumero);
  } catch (...) {
    LibererBufferTmp(LCle);
    throw;
  }
  LibererBufferTmp(LCle);
  if (ATrier && GetClassementTri())
    return GetClassementTri()->TrierNumeros(LRes, static_cast<int32_t>(LRes.size()) - 1, false);
  return EnTableau(LRes);
}

bool TXiTableAffListe_::AFils(uint32_t ANumero) { return NombreFils(ANumero) > 0; }

// Counts direct children only, and overwrites FContenuTmp2.
int32_t TXiTableAffListe_::NombreFils(uint32_t ANumero)
{
  TIndexComparaison_* LParPere = GetClassementParNumeroPere();
  if (!LParPere || !FContenuTmp2)
    return 0;
  InitialiserContenu(FContenuTmp2);
  FChampNumeroPere->SetCardinal(FContenuTmp2, ANumero);
  return LParPere->NombreCorrespondants(FContenuTmp2, 1);
}

uint32_t TXiTableAffListe_::GetNumeroPere(uint32_t ANumero)
{
  if (!FChampNumeroPere || !ArticleExiste(ANumero))
    return 0;
  return FChampNumeroPere->GetCardinal(ContenuParNumero(this, ANumero));
}

bool TXiTableAffListe_::EstHierarchique() { return FInterfaceur && FInterfaceur->GetAffichageHierarchique(); }

void TXiTableAffListe_::SetHierarchique(bool AValeur)
{
  // The mode comes first, since both following steps read it: visibility takes parents into
  // account or not, and ChampTriActif picks the sort to run.
  FInterfaceur->SetAffichageHierarchique(AValeur);
  if (FCalculVisible)
    RafraichirClassementAffichage();
  if (ChampTriActif())
    Retrier();
}

// True when no row that can be unfolded is still folded. Rows that cannot be unfolded do not
// count, so a flat table answers true, but an empty one answers false.
bool TXiTableAffListe_::EstToutDeploye()
{
  if (!FChampEstDeploye || !FContenuTmp2)
    return false;
  TTableauCardinaux LNumeros = ListeNumeros();
  // EstDeployable may reload FContenuTmp2, but with the same article, so the state read after it
  // is still the right one.
  for (uint32_t LNumero : LNumeros.Elements())
    if (LireArticle(LNumero, FContenuTmp2) && EstDeployable(LNumero, FContenuTmp2) && !FChampEstDeploye->GetBoolean(FContenuTmp2))
      return false;
  return NombreArticles() > 0;
}

bool TXiTableAffListe_::SupprimerArticles(std::span<const uint32_t> ANumeros, int32_t ADernier)
{
  bool LSupprime = TCustomXi::SupprimerArticles(ANumeros, ADernier);
  // Ranks have shifted, so the selection is rebuilt; mode 2 forgets the keys of the deleted rows.
  if (LSupprime)
    RestaurerSelection(2);
  return LSupprime;
}

// Ranks start at 1 in the display index; 0 is returned for a rank of 0 or below, or when there is
// no index.
uint32_t TXiTableAffListe_::GetNumeroArticleAuRang(int32_t APosition) const
{
  TIndexComparaison_* LIndex = FInterfaceur ? FInterfaceur->GetClassementTri() : nullptr;
  return LIndex && APosition > 0 ? LIndex->NumeroAuRang(APosition) : 0;
}

int32_t TXiTableAffListe_::GetRangArticle(uint32_t ANumero) const
{
  TIndexComparaison_* LIndex = FInterfaceur ? FInterfaceur->GetClassementTri() : nullptr;
  return LIndex && ANumero != 0 ? LIndex->RangDeNumero(ANumero) : 0;
}

int32_t TXiTableAffListe_::GetNombreLignes() const
{
  TIndexComparaison_* LIndex = FInterfaceur ? FInterfaceur->GetClassementTri() : nullptr;
  return LIndex ? LIndex->Nombre() : 0;
}

// ---- Row memory ------------------------------------------------------------------------------

TypeCleLigne TXiTableAffListe_::CleDuNumero(uint32_t ANumero)
{
  // An empty key means no key fields, or no such article; callers test for it.
  if (FChampsCles.empty() || ANumero == 0 || !ArticleExiste(ANumero))
    return {};
  const void* LContenu = ContenuParNumero(this, ANumero);
  TypeCleLigne LCle;
  LCle.reserve(FChampsCles.size());
  for (const TInfoChamp* LChamp : FChampsCles)
    LCle.push_back(LChamp->GetCardinal(LContenu));
  return LCle;
}

// Finds the article for a key, which may be shorter than the key fields: only the leading values
// given are compared. The whole key is tried first, then a single value. 0 means not found.
// Overwrites FContenuTmp2.
uint32_t TXiTableAffListe_::NumeroDepuisCle(const TypeCleLigne& ACle)
{
  if (FChampsCles.empty() || ACle.size() > FChampsCles.size() || ACle.empty() || !FContenuTmp2)
    return 0;
  InitialiserContenu(FContenuTmp2);
  for (size_t i = 0; i < ACle.size(); ++i)
    FChampsCles[i]->SetCardinal(FContenuTmp2, ACle[i]);
  if (!FClassementClesEtTri && FChampValeurTri) {
    std::vector<const TInfoChamp*> LChamps = FChampsCles;
    // The sort value comes after the key fields, so it only orders articles whose keys are equal;
    // the search compares at most the key part.
    LChamps.push_back(FChampValeurTri);
    FClassementClesEtTri = CreerIndexSurChamps(LChamps, nullptr);
  }
  if (FClassementClesEtTri)
    if (uint32_t LNumero = FClassementClesEtTri->NumeroCorrespondant(FContenuTmp2, static_cast<int32_t>(ACle.size())))
      return LNumero;
  if (FClassementsCles.empty())
    for (const TInfoChamp* LChamp : FChampsCles)
      FClassementsCles.push_back(CreerIndexSurChamps({LChamp}, nullptr));
  if (FClassementsCles.size() <= 1)
    return 0;
  // The row may have moved under another parent: its own identifier, the last value, finds it.
  for (size_t i = ACle.size(); i-- > 0;) {
    // Zero values are skipped, and only the last non-zero one is tried: {12, 45, 0} searches for
    // 45 in the second field and never for 12 alone, which would find a relative instead of the
    // row.
    if (ACle[i] == 0)
      continue;
    InitialiserContenu(FContenuTmp2);
    FChampsCles[i]->SetCardinal(FContenuTmp2, ACle[i]);
    TTableauCardinaux LCandidats = FClassementsCles[i]->NumerosCorrespondants(FContenuTmp2, 1);
    for (uint32_t LNumero : LCandidats.Elements())
      if (LigneFiltree(ContenuParNumero(this, LNumero)))
        return LNumero;
    return 0;
  }
  return 0;
}

void TXiTableAffListe_::RestaurerSelection(int32_t AMode)
{
  if (FChampsCles.empty() || !FInterfaceur)
    return;
  // Without a selection manager ListerPositions is not run, so mode 2 forgets nothing either.
  IPtr<ISelectionManagerListe> LSelection = FInterfaceur->GetSelectionManager();
  if (LSelection)
    LSelection->AjouterSelectionLignes(FSelectionManager->ListerPositions(AMode));
}

// Marks as unfolded the ancestors of the remembered rows that pass the filter. It does not refresh
// the display: EstLigneAffichee calls it at the start of a pass, which then computes visibility
// from the new states.
void TXiTableAffListe_::DeplierAncetresSelection()
{
  if (!FChampNumeroPere || FChampsCles.empty())
    return;
  std::set<uint32_t> LAncetres;
  // Asks for all the keys: a row under a folded parent has no rank, and it is precisely the one
  // whose ancestors must open.
  for (const TypeCleLigne& LCle : FSelectionManager->ListerCles(false)) {
    uint32_t LNumero = NumeroDepuisCle(LCle);
    if (LNumero == 0 || !LigneFiltree(ContenuParNumero(this, LNumero)))
      continue;
    // Stops at an ancestor already collected, since those above it were collected by the same
    // climb. Two rows under one parent climb the common part once, and a loop of parent links
    // ends.
    for (uint32_t LPere = GetNumeroPere(LNumero); LPere != 0 && ArticleExiste(LPere); LPere = GetNumeroPere(LPere))
      if (!LAncetres.insert(LPere).second)
        break;
  }
  if (!FChampEstDeploye || LAncetres.empty() || !FContenuTmp3)
    return;
  std::vector<uint32_t> LListe(LAncetres.begin(), LAncetres.end());
  // Orders the ancestors by parent number before changing them; the index exists here because the
  // parent field was tested on entry.
  TTableauCardinaux LOrdre = GetClassementParNumeroPere()->TrierNumeros(LListe, static_cast<int32_t>(LListe.size()) - 1, false);
  for (uint32_t LNumero : LOrdre.Elements())
    if (ChangerDeploiement(LNumero, FContenuTmp3, true))
      SurDeploiement(LNumero, FContenuTmp3, true);
}
