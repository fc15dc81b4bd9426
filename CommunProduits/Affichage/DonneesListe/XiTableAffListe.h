#pragma once
// The display table: an in-memory Xi table whose articles are the rows of a skinned list. The
// table owns the bridge that the list holds (IInterfaceurListe), tells the list of every change
// through its modification hook, keeps two computed fields in every row (visible, sort value)
// and gives the display order: the visible rows ordered by sort value.
//
//   struct TypeLigneStation { uint32_t Pere; bool Deploye; uint32_t ValeurTri; bool Visible; std::string Nom; };
//   VN_RECORD(TypeLigneStation, VN_CHAMP(Pere), ...);
//   class TTableStations : public TXiTableAffListe<TypeLigneStation> {
//   public:
//     TTableStations() { DefinirChamps("Pere", "", "", "Deploye", "ValeurTri", "Visible"); }
//   };
//   LTable->Ajouter(LLigne); ...
//   LTable->Retrier(); LTable->RafraichirClassementAffichage();   // after filling
//   LListe->SetInterfaceurListe(LTable->Interfaceur());
//
// A row may also be remembered by its key path (the values of its key fields, Cardinal fields
// bound by DefinirChampsCles): the selection then survives re-sorts, filters and refills.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/I_InterfaceurListe.h"
#include "CommunProduits/Xi/Xi.h"

class TXiTableAffListe_;

// The values of the key fields of one row, in their order.
using TypeCleLigne = std::vector<uint32_t>;

// The rows of one display table remembered by their key paths.
class TSelectionManagerLigneRef : public TObject
{
  VN_CLASSE(TSelectionManagerLigneRef, TObject)
public:
  explicit TSelectionManagerLigneRef(TXiTableAffListe_* ATable) : FTable(ATable) {}

  void MemoriserSelection(const TTableauCardinaux& APositions);
  // Appends the key path of each position that has one.
  void AjouterLignes(const TTableauCardinaux& APositions);
  void AjouterLigneMemorisee(uint32_t APosition);
  // The first remembered path equal to that of the position, when there is one, is forgotten.
  void RetirerLigneMemorisee(uint32_t APosition);
  // The positions of the remembered rows, ascending and without repeats. Mode 1 keeps the paths
  // of rows that have no position now (a refill may bring them back); mode 2 forgets them.
  TTableauCardinaux ListerPositions(int32_t AMode);
  // AExistantes: only the paths whose row has a position.
  std::vector<TypeCleLigne> ListerCles(bool AExistantes) const;
  int32_t Nombre() const { return static_cast<int32_t>(FCles.size()); }
  // False as soon as a path was appended below the one before it.
  bool EstTrie() const { return FTrie; }
  void Vider();

private:
  void Ajouter(TypeCleLigne ACle);

  TXiTableAffListe_* FTable;  // weak: the table owns this memory
  std::vector<TypeCleLigne> FCles;
  bool FTrie = true;
};

// The bridge the list holds: it forwards the list's questions to its table and keeps what the
// list gives it (handlers, managers). The table holds it as an interface; the list too.
class TInterfaceurListe : public TObjetInterfacable, public IInterfaceurListe, public IGetCustomXi
{
  VN_CLASSE(TInterfaceurListe, TObjetInterfacable, IInterfaceurListe, IGetCustomXi)
public:
  explicit TInterfaceurListe(TXiTableAffListe_* ATable);

  TCustomXi* GetCustomXi() override;

  TypeSensTri GetSensTri() override { return FSensTri; }
  void SetSensTri(const TypeSensTri& ASens) override { FSensTri = ASens; }
  TypeColonnesTri GetColonnesTri() override { return FColonnesTri; }
  void SetColonnesTri(const TypeColonnesTri& AColonnes) override;
  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override;
  bool DeployerLigne(uint32_t ANumero, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) override;
  bool DeployerLignes(const TTableauCardinaux& ANumeros, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumerosResultat) override;
  bool DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) override;
  bool EstToutDeploye() override;
  TTableauCardinaux GetDescendants(uint32_t ANumero, bool AFilsDirectsSeulement, bool ATrier) override;
  uint32_t GetNumeroPere(uint32_t ANumero) override;
  bool AFils(uint32_t ANumero) override;
  bool ArticleExiste(uint32_t ANumero) override;
  TIndexComparaison_* GetClassementTri() override { return FClassementTri; }
  void SetClassementTri(TIndexComparaison_* AClassement) override { FClassementTri = AClassement; }
  bool GetAffichageHierarchique() override { return FAffichageHierarchique; }
  void SetAffichageHierarchique(bool AValeur) override { FAffichageHierarchique = AValeur; }
  TSurModificationListe GetSurModification() override { return FSurModification; }
  void SetSurModification(const TSurModificationListe& AHandler) override { FSurModification = AHandler; }
  TSurDestructionListe GetSurDestruction() override { return FSurDestruction; }
  void SetSurDestruction(const TSurDestructionListe& AHandler) override { FSurDestruction = AHandler; }
  TSurChangementColonnes GetSurChangementColonnes() override { return FSurChangementColonnes; }
  void SetSurChangementColonnes(const TSurChangementColonnes& AHandler) override { FSurChangementColonnes = AHandler; }
  IPtr<IDrawControlManager> GetDrawControlManager() override { return FDrawControlManager; }
  void SetDrawControlManager(const IPtr<IDrawControlManager>& AManager) override { FDrawControlManager = AManager; }
  void MemoriserSelection(const TTableauCardinaux& APositions) override;
  void AjouterLigneMemorisee(uint32_t APosition) override;
  void RetirerLigneMemorisee(uint32_t APosition) override;
  void RestaurerSelection() override;
  IPtr<ISelectionManagerListe> GetSelectionManager() override { return FSelectionManagerListe; }
  void SetSelectionManager(const IPtr<ISelectionManagerListe>& AManager) override { FSelectionManagerListe = AManager; }
  bool AvecReferencesLignes() override;
  std::string GetNomClasseTable() override { return FNomClasse; }

  void SetSelectionManagerLigneRef(TSelectionManagerLigneRef* AManager) { FSelectionManager = AManager; }
  void SetNomClasse(std::string ANom) { FNomClasse = std::move(ANom); }
  // The table goes: nothing is forwarded to it any more.
  void OublierTable() { FTable = nullptr; }

private:
  TXiTableAffListe_* FTable;  // weak: the table holds this bridge
  TSurModificationListe FSurModification;
  TSurDestructionListe FSurDestruction;
  TSurChangementColonnes FSurChangementColonnes;
  std::string FNomClasse;
  TSelectionManagerLigneRef* FSelectionManager = nullptr;  // weak: the table's
  TIndexComparaison_* FClassementTri = nullptr;  // weak: a hook of the table
  bool FAffichageHierarchique = false;
  IPtr<IDrawControlManager> FDrawControlManager;
  IPtr<ISelectionManagerListe> FSelectionManagerListe;
  TypeSensTri FSensTri{1, 1};
  TypeColonnesTri FColonnesTri{-1, -1};
};

// Tells the list of every change of the table's rows.
class THookXiModification : public THookXi
{
  VN_CLASSE(THookXiModification, THookXi)
public:
  using TAvantSuppression = TDelegue<void(std::span<const uint32_t> ANumeros, int32_t AHigh)>;

  THookXiModification(TCustomXi* AXi, IInterfaceurListe* AInterfaceur, TAvantSuppression AAvantSuppression)
      : THookXi(AXi), FInterfaceur(AInterfaceur), FAvantSuppression(AAvantSuppression)
  {}

  void ApresAjout(uint32_t ANumero) override { Notifier(std::span<const uint32_t>(&ANumero, 1), 0, cmlAjout); }
  void ApresModification(uint32_t ANumero) override { Notifier(std::span<const uint32_t>(&ANumero, 1), 0, cmlModification); }
  bool PeutSupprimer(std::span<const uint32_t> ANumeros, int32_t ADernier) override;
  void ApresSuppression(std::span<const uint32_t> ANumeros, int32_t ADernier) override { Notifier(ANumeros, ADernier, cmlSuppression); }
  void AvantVidage() override;
  THookXi* DebutTransaction() override { return nullptr; }
  void AnnulationTransaction(THookXi*) override {}
  void ValidationTransaction(THookXi*) override {}

private:
  void Notifier(std::span<const uint32_t> ANumeros, int32_t AHigh, uint8_t AGenre);

  IInterfaceurListe* FInterfaceur;  // weak: the table holds it longer than this hook
  TAvantSuppression FAvantSuppression;
};

class TXiTableAffListe_ : public TCustomXi
{
  VN_CLASSE(TXiTableAffListe_, TCustomXi)
  friend class TSelectionManagerLigneRef;

public:
  explicit TXiTableAffListe_(const TClasseArticleXi* AClasseArticle);
  ~TXiTableAffListe_() override;
  // The class name the list shows is the final class's, known once constructed.
  void AfterConstruction() override;
  // The list hears of the destruction here, and the screen's SurAvantSuppression of every row,
  // while the whole object (the screen's part too) stands.
  void BeforeDestruction() override;

  IPtr<IInterfaceurListe> Interfaceur() const { return FInterfaceur; }
  TSelectionManagerLigneRef* SelectionManager() const { return FSelectionManager.get(); }

  // Overridable by screens, in this order.
  virtual void SurChangementColonnesVisibles(const std::string& ADescription) {}
  virtual void SurAvantSuppression(std::span<const uint32_t> ANumeros, int32_t AHigh) {}
  virtual bool EstLigneAffichee(uint32_t ANumero);
  virtual bool LigneFiltree(const void* AContenu) = 0;
  virtual int32_t ComparerContenus(const void* AContenu1, const void* AContenu2) = 0;
  virtual bool EstDeployable(uint32_t ANumero, const void* AContenu);
  virtual void SurDeploiement(uint32_t ANumero, const void* AContenu, bool ADeploye) {}
  virtual bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo);
  virtual void CalculerInfoCumul(TypeInfoCumul& AInfo, uint32_t ANumero, const void* AContenu) = 0;
  virtual bool DeployerLigne(uint32_t ANumero, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros);
  virtual bool DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros);
  virtual TTableauCardinaux GetDescendants(uint32_t ANumero, bool AFilsDirectsSeulement, bool ATrier);
  virtual bool AFils(uint32_t ANumero);
  virtual int32_t NombreFils(uint32_t ANumero);
  virtual uint32_t GetNumeroPere(uint32_t ANumero);
  virtual bool ComparerSurColonne(const void* AContenu1, const void* AContenu2, int32_t AColonne, int32_t& AResultat) = 0;
  virtual bool EstHierarchique();
  virtual void SetHierarchique(bool AValeur);
  virtual bool EstToutDeploye();
  virtual void LignesApresDeploiement(bool& AContexte, TTableauCardinaux& ANumeros) { ANumeros = {}; }
  virtual IPtr<IChampTri> CreerChampTriSurChamp(const std::string& ANomChamp, TComparateurContenu_ ACompare);
  virtual IPtr<IChampTri> CreerChampTriAvecParenteSurChamps(const std::string& ANomChamp, const std::string& ANomChampPere,
                                                            TComparateurContenu_ ACompare);

  [[nodiscard]] bool SupprimerArticles(std::span<const uint32_t> ANumeros, int32_t ADernier) override;
  using TCustomXi::SupprimerArticles;

  // Binds the fields that drive the display by name (case ignored); an empty name, an absent
  // field or one of the wrong type stays unbound.
  void DefinirChamps(const std::string& ANomNumeroPere, const std::string& ANomEstUnCumul, const std::string& ANomDeployable,
                     const std::string& ANomEstDeploye, const std::string& ANomValeurTri, const std::string& ANomVisible);
  // The key fields of the rows (Cardinal fields, in order); the rows are then remembered by
  // their key paths. Names that are absent or not Cardinal are left out.
  void DefinirChampsCles(const std::vector<std::string>& ANoms);

  int32_t ComparerLignes(const void* AContenu1, const void* AContenu2);
  void Retrier();
  void RafraichirClassementAffichage();
  void RestaurerSelection(int32_t AMode);
  bool DeployerLignes(const TTableauCardinaux& ANumeros, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumerosResultat);
  bool ChangerDeploiement(uint32_t ANumero, void* AContenu, bool ADeploye);
  void RafraichirApresDeploiement(bool& AContexte, TTableauCardinaux& ANumeros);

  TIndexComparaison_* GetClassementTri() const { return FInterfaceur->GetClassementTri(); }
  void SetClassementTri(TIndexComparaison_* AClassement) { FInterfaceur->SetClassementTri(AClassement); }
  TypeColonnesTri GetColonnesTri() const { return FInterfaceur->GetColonnesTri(); }
  void SetColonnesTri(const TypeColonnesTri& AColonnes) { FInterfaceur->SetColonnesTri(AColonnes); }
  // ANiveau 1 or 2.
  int8_t GetSensTri(int32_t ANiveau) const;
  TIndexComparaison_* GetClassementParNumeroPere();
  uint32_t GetNumeroArticleAuRang(int32_t APosition) const;
  int32_t GetRangArticle(uint32_t ANumero) const;
  int32_t GetNombreLignes() const;
  bool AvecInterfaceCourante() const { return static_cast<bool>(FCalculVisible); }
  bool AvecTri() const { return static_cast<bool>(ChampTriActif()); }

  // Row memory by key paths.
  TypeCleLigne CleDuNumero(uint32_t ANumero);
  TypeCleLigne CleDeLigne(int32_t APosition) { return CleDuNumero(GetNumeroArticleAuRang(APosition)); }
  uint32_t NumeroDepuisCle(const TypeCleLigne& ACle);
  void DeplierAncetresSelection();
  bool AvecChampsCles() const { return !FChampsCles.empty(); }

  const TInfoChamp* ChampNumeroPere() const { return FChampNumeroPere; }
  const TInfoChamp* ChampEstDeploye() const { return FChampEstDeploye; }
  const TInfoChamp* ChampVisible() const { return FChampVisible; }

protected:
  // When set, a row without a bound expandable field is never expandable.
  bool FSansDeploiementParCumul = false;

private:
  IPtr<IChampTri> ChampTriActif() const;
  int32_t ComparerContenusNiveau(const void* A, const void* B, int32_t ALevel) { return ComparerContenus(A, B); }
  bool CalculerVisible(uint32_t ANumero, const void* AContenu) { return EstLigneAffichee(ANumero); }
  void AvantSuppressionHook(std::span<const uint32_t> ANumeros, int32_t AHigh) { SurAvantSuppression(ANumeros, AHigh); }
  void RemplacerIndex(TIndexComparaison_*& AIndex, TIndexComparaison_* ANouveau);
  TIndexComparaison_* CreerIndexSurChamps(const std::vector<const TInfoChamp*>& AChamps, const TInfoChamp* AFiltre);

  IPtr<IInterfaceurListe> FInterfaceur;
  TInterfaceurListe* FObjetInterfaceur = nullptr;  // weak: the object behind FInterfaceur
  THookXiModification* FHookModification = nullptr;
  std::unique_ptr<TSelectionManagerLigneRef> FSelectionManager;
  IPtr<IMajChampBool> FCalculVisible;
  IPtr<IChampTri> FChampTri;
  IPtr<IChampTri> FChampTriHierarchique;
  const TInfoChamp* FChampNumeroPere = nullptr;
  const TInfoChamp* FChampDeployable = nullptr;
  const TInfoChamp* FChampEstDeploye = nullptr;
  const TInfoChamp* FChampEstUnCumul = nullptr;
  const TInfoChamp* FChampVisible = nullptr;
  const TInfoChamp* FChampValeurTri = nullptr;
  std::vector<const TInfoChamp*> FChampsCles;
  void* FContenuTmp1 = nullptr;
  void* FContenuTmp2 = nullptr;
  void* FContenuTmp3 = nullptr;
  // The indexes below and the sort index are hooks of the table, which frees them.
  TIndexComparaison_* FClassementParNumeroPere = nullptr;
  TIndexComparaison_* FClassementClesEtTri = nullptr;
  std::vector<TIndexComparaison_*> FClassementsCles;
  TIndexComparaison_* FClassementTriPossede = nullptr;
  bool FEnRafraichissement = false;
  bool FAvecChampEstUnCumul = false;
  bool FDestructionAnnoncee = false;

  void AnnoncerDestruction();
};

// The typed display table: screens derive from it and override the typed operations.
template <class T>
class TXiTableAffListe : public TXi<T, TXiTableAffListe_>
{
  using TBase = TXi<T, TXiTableAffListe_>;

public:
  using TypeMeta = typename TBase::TypeMeta;
  VN_CLASSE(TXiTableAffListe, TBase)
public:
  bool LigneFiltree(const void* AContenu) override { return LigneFiltreeT(*static_cast<const T*>(AContenu)); }
  int32_t ComparerContenus(const void* AContenu1, const void* AContenu2) override
  {
    return ComparerLignesT(*static_cast<const T*>(AContenu1), *static_cast<const T*>(AContenu2));
  }
  bool EstDeployable(uint32_t ANumero, const void* AContenu) override { return EstDeployableT(ANumero, *static_cast<const T*>(AContenu)); }
  void SurDeploiement(uint32_t ANumero, const void* AContenu, bool ADeploye) override
  {
    SurDeploiementT(ANumero, *static_cast<const T*>(AContenu), ADeploye);
  }
  void CalculerInfoCumul(TypeInfoCumul& AInfo, uint32_t ANumero, const void* AContenu) override
  {
    AInfo = GetInfoCumulT(ANumero, *static_cast<const T*>(AContenu));
  }
  bool ComparerSurColonne(const void* AContenu1, const void* AContenu2, int32_t AColonne, int32_t& AResultat) override
  {
    return ComparerSurColonneT(*static_cast<const T*>(AContenu1), *static_cast<const T*>(AContenu2), AColonne, AResultat);
  }

  virtual int32_t ComparerLignesT(const T& A, const T& B) { return this->ComparerLignes(&A, &B); }
  virtual TypeInfoCumul GetInfoCumulT(uint32_t ANumero, const T& AContenu) { return TypeInfoCumul{}; }
  virtual bool ComparerSurColonneT(const T& A, const T& B, int32_t AColonne, int32_t& AResultat)
  {
    AResultat = 0;
    return false;
  }
  virtual bool EstDeployableT(uint32_t ANumero, const T& AContenu) { return TXiTableAffListe_::EstDeployable(ANumero, &AContenu); }
  virtual void SurDeploiementT(uint32_t ANumero, const T& AContenu, bool ADeploye) {}
  virtual bool LigneFiltreeT(const T& AContenu) { return true; }

  uint32_t Ajouter(const T& AContenu) { return this->AjouterArticle(AContenu); }
  bool Modifier(uint32_t ANumero, const T& AContenu) { return this->ModifierArticle(ANumero, AContenu); }
  bool Lire(uint32_t ANumero, T& AContenu) { return this->LireArticle(ANumero, AContenu); }
  // The record inside the article (no copy); false when absent.
  bool TrouverArticle(uint32_t ANumero, T*& AContenu)
  {
    AContenu = this->GetArticle(ANumero, cModeArticleAucun);
    return AContenu != nullptr;
  }
};
