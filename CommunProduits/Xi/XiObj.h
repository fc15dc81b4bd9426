#pragma once
// The in-memory table engine: a table holds articles, each one record of a single type, and
// names every article by a 32-bit number that it hands out itself. Callers handle numbers and
// content addresses, never article objects. Observers (hooks) are asked before each change and
// told after it; indexes are hooks.
//
//   TXi<TypeStation> LStations;                       // Xi.h: the typed form
//   uint32_t n = LStations.AjouterArticle(LStation);  // 0 when a hook refused it
//   if (!n) ... LStations.DernierEtat() == cEtatXiAjoutRefuse, LStations.HookRefus()
//   LStations.SupprimerArticle(n);
//
// Numbers run from the table's base + 1; freed numbers are handed out again, smallest first,
// before the range grows. Everything runs on the thread that owns the table; nothing is locked.
//
//   LStations.DebuterTransaction();   // nested levels; a level costs nothing until a change
//   LStations.ModifierArticle(n, &LStation);
//   LStations.Annuler();              // or Valider: keep

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "CommunProduits/Fondation/AllocateurObjets.h"
#include "CommunProduits/Fondation/BTree.h"
#include "CommunProduits/Fondation/ChampsRTTI.h"
#include "CommunProduits/Fondation/CollectionTransactionnelle.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/TriFusion.h"
#include "CommunProduits/Fondation/TypesUtiles.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "Plateforme/Systeme/Delegue.h"

VN_RESOURCESTRING(XiObj_RS_ArticleInexistant, "Article inexistant");
VN_RESOURCESTRING(XiObj_RS_AucuneTransaction, "Aucune transaction n'est ouverte sur la table");

// Last-state codes of a table (DernierEtat).
constexpr int32_t cEtatXiAjoute = 1;
constexpr int32_t cEtatXiModifie = 0;  // also: a deletion passed its number check
constexpr int32_t cEtatXiAjoutRefuse = -2;
constexpr int32_t cEtatXiSuppressionInexistant = -3;
constexpr int32_t cEtatXiModificationInexistant = -4;
constexpr int32_t cEtatXiModificationRefusee = -5;
constexpr int32_t cEtatXiSuppressionRefusee = -6;

// Access modes of ArticleParNumero.
constexpr int32_t cModeArticleAucun = 0;  // a missing article gives nothing
constexpr int32_t cModeArticleException = 1;  // raises EExceptionArticleInexistant
constexpr int32_t cModeArticleDefaut = 2;  // 2 and 3: the default article
constexpr int32_t cModeArticleDefautLecture = 3;

class TCustomXi;
class THookXi;
class TIndexXi;
class TIndexComparaison_;
class TInfosTransaction;
struct TClasseArticleXi;

// What a table knows of its record type.
struct TypeBlocTypeXi
{
  const TTypeInfo* TypeInfo = nullptr;
  bool Manage = false;  // the record holds texts, arrays or references
  bool Destructeurs = false;  // articles are recycled, never destroyed as objects
  int32_t OffsetContenu = 0;  // from the article's start to its content
  int32_t TailleContenu = 0;
  void (*Copier)(const void* ASource, void* ADestination) = nullptr;
  // Writes a default record (zeros, empty texts) over a live one.
  void (*Defaut)(void* ADestination) = nullptr;
  // A record must be built in raw memory and destroyed before the memory is reused: what Delphi
  // does by zero-filling and cleaning the managed fields.
  void (*Construire)(void* ADestination) = nullptr;
  void (*Detruire)(void* AContenu) = nullptr;
};

// The article class: what the table is given to build its articles.
struct TClasseArticleXi
{
  const char* Nom;
  void (*DecrireType)(TypeBlocTypeXi& ABloc);
};

// The header of every article; the content follows at the type block's offset.
struct TArticleXi_
{
  const TClasseArticleXi* FClasse;
  int32_t FEstampille;  // 0 never touched by a transaction; -1 once the article is released
  uint32_t FNumero;  // 0 in the default article
  TArticleXi_* FArticleSauve;  // backup copies only: the article whose content they save
};
static_assert(sizeof(TArticleXi_) == 24);

class EExceptionArticleInexistant : public Exception
{
  VN_CLASSE(EExceptionArticleInexistant, Exception)
public:
  EExceptionArticleInexistant(TCustomXi* AXi, uint32_t ANumero);
  TCustomXi* Xi = nullptr;  // weak
  uint32_t Numero = 0;
};

// Observer of one table, asked before each change and told after it. Created owned (not
// self-freeing); the table frees the hooks it holds.
class THookXi : public TObjetInterfacable
{
  VN_CLASSE(THookXi, TObjetInterfacable)
public:
  explicit THookXi(TCustomXi* AXi) : TObjetInterfacable(false), FXi(AXi) {}

  TCustomXi* Xi() const { return FXi; }

  virtual bool PeutAjouter(uint32_t ANumero, const void* AContenu);
  virtual void ApresAjout(uint32_t ANumero);
  virtual bool PeutModifier(uint32_t ANumero, const void* AContenuActuel, const void* ANouveauContenu);
  virtual void ApresModification(uint32_t ANumero);
  virtual bool PeutSupprimer(std::span<const uint32_t> ANumeros, int32_t ADernier);
  virtual void AvantSuppression(std::span<const uint32_t> ANumeros, int32_t ADernier);
  virtual void ApresSuppression(std::span<const uint32_t> ANumeros, int32_t ADernier);
  virtual void AvantVidage();
  // A transaction level is materialised: what to hand back at its end (none allowed).
  virtual THookXi* DebutTransaction() = 0;
  virtual void AnnulationTransaction(THookXi* AHookDebut) = 0;
  virtual void ValidationTransaction(THookXi* AHookDebut) = 0;
  // Called by a caller whose addition this hook refused: may change the content so that a
  // retry succeeds; true when it produced a content it accepts.
  virtual bool RendreAcceptable(void* AContenu);

protected:
  TCustomXi* FXi;  // weak: the table owns the hook
};

// Indexing mode of one article in an index.
VN_ENUMERATION(TypeModeIndexation, modeNonIndexe, modeUnique, modeNonUnique);

// Compares two contents on their first ALevel key parts (all when ALevel <= 0).
using TComparateurContenu_ = TDelegue<int32_t(const void* AContenu1, const void* AContenu2, int32_t ALevel)>;
// The indexing mode of a content.
using TProcModeIndex_ = TDelegue<TypeModeIndexation(const void* AContenuArticle)>;

// Where an iteration over an index stands.
struct TPositionIndexXi
{
  int32_t Position = 0;
  LeafNodeRef Ref;
  uint32_t Compteur = 0;  // the ordered set's change counter when Ref was taken
  uint32_t Numero = 0;
  // The number that followed it when it was taken: where to go on when the set changed and
  // the current article left it.
  uint32_t NumeroSuivant = 0;
};

// An ordering of some or all live articles.
class TIndexXi : public THookXi
{
  VN_CLASSE(TIndexXi, THookXi)
public:
  // Owns AObjetPossede (unless it is the index itself).
  TIndexXi(TCustomXi* AXi, TObject* AObjetPossede, TComparateurContenu_ AComparateur);

  // The class name, then a blank and the owned object's text when it has one.
  virtual std::string ToString() const;
  THookXi* DebutTransaction() override { return nullptr; }

  // Position 1 and the first number (0 when empty).
  virtual void Premier(TPositionIndexXi& APosition) = 0;
  // To the next number (0 at the end).
  virtual void Suivant(TPositionIndexXi& APosition) = 0;
  // The number at a rank from 1; 0 out of range.
  virtual uint32_t NumeroAuRang(int32_t ARang) = 0;
  // The rank from 1 of a number; 0 when it is not in the index.
  virtual int32_t RangDeNumero(uint32_t ANumero) = 0;
  virtual TTableauCardinaux ListeNumeros() = 0;
  virtual int32_t Nombre() = 0;

  const TComparateurContenu_& Comparateur() const { return FComparateur; }

protected:
  TObjetPossede<TObject> FObjetPossede;
  TComparateurContenu_ FComparateur;
};

// All live articles by ascending number: the table's own index, not a hook of its list.
class TIndexCreation_ : public TIndexXi
{
  VN_CLASSE(TIndexCreation_, TIndexXi)
public:
  explicit TIndexCreation_(TCustomXi* AXi);

  void AnnulationTransaction(THookXi*) override {}
  void ValidationTransaction(THookXi*) override {}
  void Premier(TPositionIndexXi& APosition) override;
  void Suivant(TPositionIndexXi& APosition) override;
  uint32_t NumeroAuRang(int32_t ARang) override;
  int32_t RangDeNumero(uint32_t ANumero) override;
  TTableauCardinaux ListeNumeros() override;
  int32_t Nombre() override;
};

// An iteration over an index: Suivant answers true for each number, in the index's order.
struct TIterateurXi
{
  enum TypeEtat : uint8_t { eiNonDemarre, eiEnCours, eiTermine };

  TypeEtat Etat = eiNonDemarre;
  TPositionIndexXi Position;
  TIndexXi* Index = nullptr;  // weak
  TCustomXi* Xi = nullptr;  // weak

  void Init(TIndexXi* AIndex);
  bool Suivant();
  uint32_t Numero() const { return Position.Numero; }
  // Starts at the first article whose key is not below AContenuCle at that level (the first
  // equal one when there is one); the result tells whether one is equal.
  bool InitRecherche(TIndexComparaison_* AIndex, const void* AContenuCle, int32_t ALevel);
  // The current article's key equals AContenuCle at that level.
  bool Correspond(const void* AContenuCle, int32_t ALevel) const;
};

// A walk over the live numbers, ascending.
class TParcoursXi
{
public:
  explicit TParcoursXi(const TCustomXi* AXi);
  bool Suivant();
  uint32_t Numero() const { return FNumero; }

private:
  const TCustomXi* FXi;  // weak
  uint32_t FNumero;
};

// The slots of a table: slot i holds the article numbered base + i + 1, or nothing.
class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*>
{
protected:
  [[nodiscard]] bool RetirerValeur(TArticleXi_* AValeur) override;
};

// Articles of one table, built and cleaned through the type block.
class TAllocateurArticlesXi : public TAllocateurParBloc
{
  VN_CLASSE(TAllocateurArticlesXi, TAllocateurParBloc)
public:
  TAllocateurArticlesXi(const TypeBlocTypeXi& ABloc, int32_t ANombrePremierBloc);
  ~TAllocateurArticlesXi() override;
  // A new article of AClasse with a default content, number 0, stamp 0.
  TArticleXi_* AllouerArticle(const TClasseArticleXi* AClasse);
  // Cleans the content, marks the article released (-1) and recycles it.
  void LibererArticle(TArticleXi_* AArticle);
  // Cleans every live article, then frees the blocks.
  void Clear() override;

private:
  const TypeBlocTypeXi* FBloc;  // weak: the table's
};

// What a rollback brings a table back to: the state when its level was materialised. Tables
// whose own state must come back too (the highest identifier of a client/server table) extend it.
class TInstantaneXi
{
public:
  virtual ~TInstantaneXi() = default;

  struct THookDebut
  {
    THookXi* Hook;  // weak: the table's
    THookXi* HookDebut;  // what its DebutTransaction returned, owned
  };

  uint32_t Base = 0;
  TInfosTransaction* Transaction = nullptr;  // the enclosing level, weak
  int32_t Nombre = 0;
  int32_t TransactionsEnAttente = 0;
  std::vector<THookDebut> Hooks;
};

// One materialised transaction level. An article's stamp tells what the level did to it:
// stamp + 1 created, stamp + 2 modified with its former content in a backup copy.
class TInfosTransaction : public TObject
{
  VN_CLASSE(TInfosTransaction, TObject)
public:
  TInfosTransaction(TCustomXi* AXi, std::unique_ptr<TInstantaneXi> AInstantane);

  void MarquerCreation(TArticleXi_* AArticle);
  void MarquerSauvegarde(TArticleXi_* AArticle, TArticleXi_* ABackup);
  bool EstTouche(const TArticleXi_* AArticle) const
  {
    return AArticle->FEstampille == FEstampille + 1 || AArticle->FEstampille == FEstampille + 2;
  }
  bool EstCree(const TArticleXi_* AArticle) const { return AArticle->FEstampille == FEstampille + 1; }
  // An article leaves the table: one created here is recycled at once, any other is kept alive
  // until the level ends (a rollback puts it back in its slot).
  void Liberer(TArticleXi_* AArticle);
  // Vider: the articles created here are all about to be released.
  void OublierCreations() { FCreations.clear(); }
  // Merges this level into the enclosing one, or ends it at the outermost.
  void Valider();
  // Restores the saved contents and recycles the articles created here.
  void Annuler();

  int32_t Estampille() const { return FEstampille; }
  TInfosTransaction* Englobante() const { return FInstantane->Transaction; }
  TInstantaneXi& Instantane() const { return *FInstantane; }
  std::unique_ptr<TInstantaneXi> DetacherInstantane() { return std::move(FInstantane); }
  int32_t NombreBackups() const { return static_cast<int32_t>(FBackups.size()); }
  int32_t NombreCreations() const { return static_cast<int32_t>(FCreations.size()); }
  int32_t NombreSuppressions() const { return static_cast<int32_t>(FSuppressions.size()); }

private:
  TCustomXi* FXi;  // weak
  std::unique_ptr<TInstantaneXi> FInstantane;
  int32_t FEstampille;
  std::vector<TArticleXi_*> FBackups;
  // Looked up at each deletion of an article created here: a hash set keeps a level of many
  // additions then deletions linear.
  std::unordered_set<TArticleXi_*> FCreations;
  std::vector<TArticleXi_*> FSuppressions;
};

// Sorts numbers of a table by any comparison of two contents; keeps, when given, only the
// articles the filter accepts.
using TFiltreArticleXi = TDelegue<bool(uint32_t ANumero, const void* AContenu)>;

class TCustomXi : public TObjetInterfacable
{
  VN_CLASSE(TCustomXi, TObjetInterfacable)
  friend class TInfosTransaction;

public:
  explicit TCustomXi(const TClasseArticleXi* AClasseArticle);
  ~TCustomXi() override;
  // Every level still open is rolled back before anything is freed.
  void BeforeDestruction() override;

  // Nested transactions. Opening a level only counts it; the first change made while one is
  // pending materialises a level that records what is needed to undo (Annuler) or keep
  // (Valider) everything done since. Each Valider or Annuler closes one level; with none open
  // they raise EInvalidOperation.
  virtual void DebuterTransaction() { ++FTransactionsEnAttente; }
  virtual void Valider();
  virtual void Annuler();
  // The state to come back to at a rollback, and its return.
  virtual std::unique_ptr<TInstantaneXi> NouvelInstantane() const { return std::make_unique<TInstantaneXi>(); }
  virtual void SauverEtat(TInstantaneXi& AInstantane) const;
  virtual void ReprendreEtat(const TInstantaneXi& AInstantane);
  bool EnTransaction() const { return FTransactionsEnAttente > 0 || FTransaction; }
  // Before a change: materialises a level when one is pending.
  void OuvrirTransactionEnAttente();
  TInfosTransaction* TransactionCourante() const { return FTransaction; }
  int32_t TransactionsEnAttente() const { return FTransactionsEnAttente; }
  // Live articles and backup copies held by the allocators (tests of rollbacks).
  int32_t ArticlesAlloues() const { return FAllocArticles->NombreElementsAlloues(); }
  int32_t BackupsAlloues() const { return FAllocBackups->NombreElementsAlloues(); }

  [[nodiscard]] virtual bool ModifierArticle(uint32_t ANumero, const void* ANouveauContenu);
  // Nothing here; the typed table writes a default record.
  virtual void ContenuParDefaut(void* AContenu);
  // Every field given (at most AMaximum when it is above 0 and below their count) holds a
  // readable value.
  virtual bool ContenuValide(const void* AContenu, std::span<const TInfoChamp* const> AChamps, int32_t ADernier, int32_t AMaximum);
  // Deletes the articles ANumeros[0..ADernier], all or none: false with DernierEtat -3 when one
  // of them does not exist, false with -6 and HookRefus when a hook refused the deletion.
  [[nodiscard]] virtual bool SupprimerArticles(std::span<const uint32_t> ANumeros, int32_t ADernier);
  virtual void Vider();

  // Adds a copy of the content; its number, or 0 when a hook refused it.
  uint32_t AjouterArticle(const void* AContenu);
  // Copies the content out; the default content and false when the article does not exist.
  [[nodiscard]] bool LireArticle(uint32_t ANumero, void* AContenu);
  TArticleXi_* ArticleParNumero(uint32_t ANumero, int32_t AMode);
  bool ArticleExiste(uint32_t ANumero) const;
  [[nodiscard]] bool SupprimerArticle(uint32_t ANumero);
  [[nodiscard]] bool SupprimerArticles(std::span<const uint32_t> ANumeros)
  {
    return SupprimerArticles(ANumeros, static_cast<int32_t>(ANumeros.size()) - 1);
  }
  int32_t NombreArticles() const { return FNombre; }
  static int32_t NombreArticles(const TCustomXi* AXi) { return AXi ? AXi->FNombre : 0; }
  uint32_t NumeroLibre() const;
  TTableauCardinaux ListeNumeros() const;
  TParcoursXi Parcourir() const { return TParcoursXi(this); }
  const TInfosChamps* InfosChamps();
  void AjouterHook(THookXi* AHook);
  void RetirerHook(THookXi* AHook);
  const std::vector<THookXi*>& Hooks() const { return FHooks; }
  // A buffer holding a default record (the zero-fill flag is kept for callers: a C++ record is
  // always built). Give it back with LibererBufferTmp.
  void* AllouerBufferTmp(bool AZero = true);
  // Cleans the buffer and gives it back (AReset writes a default record first); nil does nothing.
  void LibererBufferTmp(void* ABuffer, bool AReset = true);
  void CopierContenu(const void* ASource, void* ADestination) const { FBloc.Copier(ASource, ADestination); }
  void InitialiserContenu(void* AContenu) const { FBloc.Defaut(AContenu); }
  const void* ContenuDe(const TArticleXi_* AArticle) const { return reinterpret_cast<const char*>(AArticle) + FBloc.OffsetContenu; }
  void* ContenuDe(TArticleXi_* AArticle) const { return reinterpret_cast<char*>(AArticle) + FBloc.OffsetContenu; }
  uint32_t NumeroDuContenu(const void* AContenu) const
  {
    return reinterpret_cast<const TArticleXi_*>(static_cast<const char*>(AContenu) - FBloc.OffsetContenu)->FNumero;
  }
  // The content of a live article; nil for no table or no article.
  static const void* ContenuParNumero(TCustomXi* AXi, uint32_t ANumero);
  // The content of a number known to be live (indexes compare through it): no check.
  const void* ContenuVivant(uint32_t ANumero) const { return ContenuDe(FSlots.Element(static_cast<int32_t>(ANumero - FBase - 1))); }
  const void* ContenuDefaut() const { return ContenuDe(FArticleDefaut); }
  int32_t DernierEtat() const { return FDernierEtat; }
  THookXi* HookRefus() const { return FHookRefus; }
  uint32_t Base() const { return FBase; }
  const TypeBlocTypeXi& BlocType() const { return FBloc; }
  TIndexCreation_* IndexCreation() const { return FIndexCreation.get(); }
  // The relative numbers freed inside the range, ascending.
  const TEnsemble_Transactionnel& NumerosLibres() const { return FLibres; }

  // Sorts the existing articles among ANumeros[0..ADernier] by AComparer (then by number),
  // keeping those AFiltre accepts; with ASansDoublons a number given twice comes out once.
  TTableauCardinaux TrierNumeros(std::span<const uint32_t> ANumeros, int32_t ADernier, TComparateurContenu_ AComparer,
                                 TFiltreArticleXi AFiltre, bool ASansDoublons);

  // Helpers that build index modes and comparisons (comparison indexes).
  // With an empty name: no filter and every article in the given mode. Otherwise the named
  // Boolean field chooses: true indexes the article, false leaves it out; "!Nom" the reverse.
  // The filter object goes to the index, which owns it.
  void CreerFiltreChampBool(std::string ANomChamp, bool AUnique, TProcModeIndex_& AProcMode, TObject*& AFiltre);

protected:
  // For operations that refuse a change on their own checks.
  void SetDernierEtat(int32_t AEtat, THookXi* AHookRefus = nullptr)
  {
    FDernierEtat = AEtat;
    FHookRefus = AHookRefus;
  }

private:
  static uint32_t CalculerBase();
  // Checks the deletion's numbers, then deletes.
  void Supprimer(std::span<const uint32_t> ANumeros, int32_t ADernier);
  void StockerDansSlot(int32_t ASlot, TArticleXi_* AArticle);
  // Valider and Annuler close a pending level first (true); EInvalidOperation with none open.
  bool FermerNiveauEnAttente();
  // An article leaves the table: recycled, or kept by the current level.
  void LibererArticle(TArticleXi_* AArticle);

  uint32_t FBase = 0;
  TypeBlocTypeXi FBloc;
  std::unique_ptr<TAllocateurArticlesXi> FAllocArticles;
  std::unique_ptr<TAllocateurArticlesXi> FAllocBackups;
  std::unique_ptr<TAllocateurParBloc> FAllocBuffers;
  int32_t FNombre = 0;
  std::vector<THookXi*> FHooks;  // owned
  TListeArticlesXi FSlots;
  TArticleXi_* FArticleDefaut = nullptr;  // owned
  TEnsemble_Transactionnel FLibres;
  std::unique_ptr<TInfosChamps> FInfosChamps;
  TObjetPossede<TIndexCreation_> FIndexCreation;
  THookXi* FHookRefus = nullptr;  // weak
  int32_t FDernierEtat = 0;
  int32_t FTransactionsEnAttente = 0;
  TInfosTransaction* FTransaction = nullptr;  // owned, with the chain of enclosing levels
};

// Byte and 32-bit values at an offset of a content.
inline uint8_t LireOctetContenu(const void* AContenu, int32_t AOffset) { return static_cast<const uint8_t*>(AContenu)[AOffset]; }
inline void EcrireOctetContenu(void* AContenu, int32_t AOffset, uint8_t AValeur) { static_cast<uint8_t*>(AContenu)[AOffset] = AValeur; }
uint32_t LireCardinalContenu(const void* AContenu, int32_t AOffset);
void EcrireCardinalContenu(void* AContenu, int32_t AOffset, uint32_t AValeur);

// The kept numbers sorted stably by AComparer; with ASansDoublons a number given twice (next to
// itself once sorted) comes out once.
template <class C>
TTableauCardinaux TrierNumerosGardes(std::vector<uint32_t> AGardes, C AComparer, bool ASansDoublons)
{
  if (AGardes.size() > 1)
    TrierFusion(AGardes, AComparer);
  if (ASansDoublons)
    AGardes.erase(std::unique(AGardes.begin(), AGardes.end()), AGardes.end());
  return TTableauCardinaux(std::move(AGardes));
}
