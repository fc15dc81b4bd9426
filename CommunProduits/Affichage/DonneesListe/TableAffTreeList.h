#pragma once
// The display table behind every tree view: its articles are the tree's nodes (the article
// number is the node's identity), the root is a record held beside them (number 0). The table
// keeps the parent and child links, numbers the nodes in pre-order (the display key), computes
// which are shown, expands with lazy children, moves nodes, deletes whole branches and cascades
// check marks. The list reads it as any display table; ITreeTabAffList adds the tree operations.
//
//   LTable->DebutMiseAJour();
//   uint32_t LServeur = LTable->AjouterFils(0, 3, DefaultTreeNode("Serveur", nullptr));
//   LTable->AjouterFils(LServeur, 3, DefaultHtmlTreeNode("<b>Base</b>", LBase));
//   LTable->FinMiseAJour();   // one refresh: numbering, checks, visibility
//
// A node's HTML document is shared by the copies of its record, so that records copied in and
// out of articles never free it twice; the last copy frees it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Fondation/Generics.Liste.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Polices.h"

VN_ENUMERATION(TypeNodeCheck, ncNone, ncRadio, ncCheck, ncToggle);
VN_ENUMERATION(TypeChildCheckCtrl, ccDisableCascade, ccCheckedLink);
using TypeChildCheckCtrls = TEnsemble<TypeChildCheckCtrl>;
VN_ENUMERATION(TypeActionDropElement, adDropIn, adMovePos);
using TypeActionDrop = TEnsemble<TypeActionDropElement>;
VN_ENUMERATION(TypeIndexDropIn, idiAppendLast, idiInsertFirst);
VN_ENUMERATION(TypeDropKind, dkUp, dkBottom, dkInside);
VN_ENUMERATION(TypeCheckContext, ccUserAction, ccConstraints);

struct TypeTreeNode
{
  int32_t ChampTri = 0;  // rank in a pre-order walk of the whole tree, from 1
  bool Visible = false;
  uint32_t NumeroPere = 0;  // 0: a child of the root
  bool EstDeploye = false;
  int32_t Level = 0;  // 1 for the children of the root
  TypeListe<uint32_t> NumerosFils;
  int32_t NombreLignes = 1;
  TFontStyles FontStyles;
  TColor FontColor = 0;  // 0: the colour of the row's state
  TColor BkgColor = 0;  // 0: none
  int32_t FontSize = 8;
  std::string IdString;
  std::string ClassInfo;
  std::string ExtendedInfo;
  TObject* Data = nullptr;  // the screen's, never freed by the table
  int32_t Tag = 0;
  uint32_t NumeroData = 0;
  TypeListe<uint32_t> Numeros;
  int32_t CustomIdInteger = 0;
  int32_t CustomSortIndex = -1;
  bool HasCustomCheckCount = false;
  int32_t CustomCheckCount = 0;
  bool HasCustomChildCount = false;
  int32_t CustomChildCount = 0;
  std::shared_ptr<THtmlDocument> HtmlDocument;
  std::string Caption;
  bool Checked = false;
  bool Enabled = true;
  bool LockEnableCheck = false;
  TypeNodeCheck CheckType = ncNone;
  TypeChildCheckCtrls CheckCtrls;
  TypeNodeCheck AlignAsCheckType = ncNone;
  int32_t GroupIndex = -1;
  TypeListe<int32_t> LeftImageIndex;
  TypeListe<int32_t> LeftImageIndexExpanded;
  TypeListe<int32_t> RightImageIndex;
  bool HasChildren = false;  // children not loaded yet
  TypeActionDrop ActionDrop{adMovePos};
  TypeIndexDropIn IndexDropIn = idiAppendLast;

  void SetCheckOpts(bool AChecked, TypeNodeCheck AType, TypeChildCheckCtrls ACheckCtrls, int32_t AGroupIndex)
  {
    Checked = AChecked;
    CheckType = AType;
    CheckCtrls = ACheckCtrls;
    GroupIndex = AGroupIndex;
  }
};
VN_RECORD(TypeTreeNode, VN_CHAMP(ChampTri), VN_CHAMP(Visible), VN_CHAMP(NumeroPere), VN_CHAMP(EstDeploye), VN_CHAMP(Level),
          VN_CHAMP_SANS_TYPE(NumerosFils), VN_CHAMP(NombreLignes), VN_CHAMP_SANS_TYPE(FontStyles), VN_CHAMP(FontColor), VN_CHAMP(BkgColor),
          VN_CHAMP(FontSize), VN_CHAMP(IdString), VN_CHAMP(ClassInfo), VN_CHAMP(ExtendedInfo), VN_CHAMP_SANS_TYPE(Data), VN_CHAMP(Tag),
          VN_CHAMP(NumeroData), VN_CHAMP_SANS_TYPE(Numeros), VN_CHAMP(CustomIdInteger), VN_CHAMP(CustomSortIndex),
          VN_CHAMP(HasCustomCheckCount), VN_CHAMP(CustomCheckCount), VN_CHAMP(HasCustomChildCount), VN_CHAMP(CustomChildCount),
          VN_CHAMP_SANS_TYPE(HtmlDocument), VN_CHAMP(Caption), VN_CHAMP(Checked), VN_CHAMP(Enabled), VN_CHAMP(LockEnableCheck),
          VN_CHAMP(CheckType), VN_CHAMP_SANS_TYPE(CheckCtrls), VN_CHAMP(AlignAsCheckType), VN_CHAMP(GroupIndex),
          VN_CHAMP_SANS_TYPE(LeftImageIndex), VN_CHAMP_SANS_TYPE(LeftImageIndexExpanded), VN_CHAMP_SANS_TYPE(RightImageIndex),
          VN_CHAMP(HasChildren), VN_CHAMP_SANS_TYPE(ActionDrop), VN_CHAMP(IndexDropIn));

// A node with its caption and the screen's object; enabled, one row high, no group, moved by
// position only.
TypeTreeNode DefaultTreeNode(const std::string& ACaption, TObject* AData);
// The same, its caption drawn from a new HTML document of that text.
TypeTreeNode DefaultHtmlTreeNode(const std::string& AHTML, TObject* AData);

// Events shared with the tree view (the sender is the tree view).
using TProcNodeEvent = TDelegue<void(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode)>;
using TProcCheckNodeEvent = TDelegue<void(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, TypeCheckContext AContext)>;
using TProcAcceptNodeEvent = TDelegue<void(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, bool& AAccept)>;
using TProcAcceptEditingEvent =
  TDelegue<void(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, std::string& AText, bool& AAccept)>;
using TProcNodeStringEvent = TDelegue<void(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, std::string& AText)>;
using TProcDeletingEvent = TDelegue<void(TObject* ASender, const TTableauCardinaux& ANumeros, bool& AAccept)>;
using TProcEtatFlecheEvent = TDelegue<void(TObject* ASender, const TTableauCardinaux& ANumeros, bool& EtatFlecheBas, bool& EtatFlecheHaut)>;

// The tree operations of the tree display table, after those of the list's data interface.
struct ITreeTabAffList : IInterfaceurListe
{
  VN_IID(ITreeTabAffList, "{5C0E2B61-93D4-4F7A-A1C8-3E6B2D9F0A47}");
  // Position 2 first child, 3 last child; 0 when the parent is absent.
  virtual uint32_t AjouterFils(uint32_t ANumeroPere, uint8_t APosition, const TypeTreeNode& ANoeud) = 0;
  // Position 0 just before the reference, 1 just after, 2 first child of its parent, 3 last.
  virtual uint32_t AjouterNoeudRelatif(uint32_t ANumeroReference, uint8_t APosition, const TypeTreeNode& ANoeud) = 0;
  virtual uint32_t GetNumeroDeRang(int32_t ARang) = 0;
  virtual int32_t GetRangDeNumero(uint32_t ANumero) = 0;
  virtual void CustomSortNode(uint32_t ANumero, bool ARafraichir) = 0;
  virtual int32_t GetPositionDansPere(uint32_t ANumero) = 0;
  virtual int32_t GetNombreFils(uint32_t ANumero) = 0;
  virtual int32_t GetProfondeur(uint32_t ANumero) = 0;
  virtual uint32_t GetPremierFils(uint32_t ANumero) = 0;
  virtual uint32_t GetDernierFils(uint32_t ANumero) = 0;
  virtual uint32_t GetDernierNoeud() = 0;
  virtual uint32_t GetFrereSuivant(uint32_t ANumero) = 0;
  virtual uint32_t GetFrerePrecedent(uint32_t ANumero) = 0;
  virtual int32_t GetNombreNoeuds() = 0;
  virtual int32_t GetNombreLignesAffichees() = 0;
  virtual uint32_t GetPremierNoeud() = 0;
  virtual bool EstEnMiseAJour() = 0;
  virtual TTableauCardinaux GetTousLesNumeros() = 0;
  virtual uint32_t GetNumeroPereNoeud(uint32_t ANumero) = 0;
  virtual void ReplierNoeud(uint32_t ANumero, bool ARecursif) = 0;
  virtual void DeployerNoeud(uint32_t ANumero, bool ARecursif) = 0;
  virtual void DeployerAscendants(uint32_t ANumero) = 0;
  virtual void SetNoeudActif(uint32_t ANumero, bool AActif) = 0;
  virtual void SupprimerNoeuds(const TTableauCardinaux& ANumeros) = 0;
  virtual bool DebutMiseAJour() = 0;
  virtual bool FinMiseAJour() = 0;
  virtual void Vider() = 0;
  virtual bool DeplacerNoeud(uint32_t AOrigine, uint32_t ADestination, TypeDropKind AGenre) = 0;
  virtual bool MonterDescendre(uint32_t ANumero, int32_t ADirection) = 0;
  virtual void EtatMonterDescendre(uint32_t ANumero, bool& APeutDescendre, bool& APeutMonter) = 0;
  virtual bool AccepteDeploiement(uint32_t ANumero, const TypeTreeNode& ANoeud) = 0;
  virtual void CocherNoeud(uint32_t ANumero, bool ACoche, TypeCheckContext AContexte) = 0;
  virtual bool TrouverNoeud(uint32_t ANumero, TypeTreeNode& ANoeud) = 0;
  virtual bool EcrireNoeud(uint32_t ANumero, const TypeTreeNode& ANoeud) = 0;
  virtual TypeTreeNode GetRacine() = 0;
  virtual void SetRacine(const TypeTreeNode& ANoeud) = 0;
};

// Bits of a refresh.
enum : uint8_t { rafRenumeroter = 1, rafVisibilite = 2, rafCoches = 4, rafTout = 7 };

class TTableAffTreeList : public TXiTableAffListe<TypeTreeNode>, public ITreeTabAffList
{
  VN_CLASSE(TTableAffTreeList, TXiTableAffListe<TypeTreeNode>, TVia<IInterfaceurListe, ITreeTabAffList>, ITreeTabAffList)
public:
  TTableAffTreeList();

  // The list's data interface, as the bridge answers it.
  TypeSensTri GetSensTri() override { return Interfaceur()->GetSensTri(); }
  void SetSensTri(const TypeSensTri& ASens) override { Interfaceur()->SetSensTri(ASens); }
  TypeColonnesTri GetColonnesTri() override { return Interfaceur()->GetColonnesTri(); }
  void SetColonnesTri(const TypeColonnesTri& AColonnes) override { Interfaceur()->SetColonnesTri(AColonnes); }
  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override;
  bool DeployerLigne(uint32_t ANumero, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) override;
  bool DeployerLignes(const TTableauCardinaux& ANumeros, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumerosResultat) override;
  bool DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) override;
  bool EstToutDeploye() override;
  TTableauCardinaux GetDescendants(uint32_t ANumero, bool AFilsDirectsSeulement, bool ATrier) override;
  uint32_t GetNumeroPere(uint32_t ANumero) override;
  bool AFils(uint32_t ANumero) override { return GetDescendants(ANumero, true, false).Length() > 0; }
  bool ArticleExiste(uint32_t ANumero) override { return TCustomXi::ArticleExiste(ANumero); }
  TIndexComparaison_* GetClassementTri() override { return Interfaceur()->GetClassementTri(); }
  void SetClassementTri(TIndexComparaison_* AClassement) override { Interfaceur()->SetClassementTri(AClassement); }
  bool GetAffichageHierarchique() override { return Interfaceur()->GetAffichageHierarchique(); }
  void SetAffichageHierarchique(bool AValeur) override { Interfaceur()->SetAffichageHierarchique(AValeur); }
  TSurModificationListe GetSurModification() override { return Interfaceur()->GetSurModification(); }
  void SetSurModification(const TSurModificationListe& AHandler) override { Interfaceur()->SetSurModification(AHandler); }
  TSurDestructionListe GetSurDestruction() override { return Interfaceur()->GetSurDestruction(); }
  void SetSurDestruction(const TSurDestructionListe& AHandler) override { Interfaceur()->SetSurDestruction(AHandler); }
  TSurChangementColonnes GetSurChangementColonnes() override { return Interfaceur()->GetSurChangementColonnes(); }
  void SetSurChangementColonnes(const TSurChangementColonnes& AHandler) override { Interfaceur()->SetSurChangementColonnes(AHandler); }
  IPtr<IDrawControlManager> GetDrawControlManager() override { return Interfaceur()->GetDrawControlManager(); }
  void SetDrawControlManager(const IPtr<IDrawControlManager>& AManager) override { Interfaceur()->SetDrawControlManager(AManager); }
  void MemoriserSelection(const TTableauCardinaux& APositions) override { Interfaceur()->MemoriserSelection(APositions); }
  void AjouterLigneMemorisee(uint32_t APosition) override { Interfaceur()->AjouterLigneMemorisee(APosition); }
  void RetirerLigneMemorisee(uint32_t APosition) override { Interfaceur()->RetirerLigneMemorisee(APosition); }
  void RestaurerSelection() override { Interfaceur()->RestaurerSelection(); }
  using TXiTableAffListe_::RestaurerSelection;
  IPtr<ISelectionManagerListe> GetSelectionManager() override { return Interfaceur()->GetSelectionManager(); }
  void SetSelectionManager(const IPtr<ISelectionManagerListe>& AManager) override { Interfaceur()->SetSelectionManager(AManager); }
  bool AvecReferencesLignes() override { return Interfaceur()->AvecReferencesLignes(); }
  std::string GetNomClasseTable() override { return Interfaceur()->GetNomClasseTable(); }

  // The tree operations.
  uint32_t AjouterFils(uint32_t ANumeroPere, uint8_t APosition, const TypeTreeNode& ANoeud) override;
  uint32_t AjouterNoeudRelatif(uint32_t ANumeroReference, uint8_t APosition, const TypeTreeNode& ANoeud) override;
  uint32_t GetNumeroDeRang(int32_t ARang) override { return GetNumeroArticleAuRang(ARang); }
  int32_t GetRangDeNumero(uint32_t ANumero) override { return GetRangArticle(ANumero); }
  void CustomSortNode(uint32_t ANumero, bool ARafraichir) override;
  int32_t GetPositionDansPere(uint32_t ANumero) override;
  int32_t GetNombreFils(uint32_t ANumero) override;
  int32_t GetProfondeur(uint32_t ANumero) override;
  uint32_t GetPremierFils(uint32_t ANumero) override;
  uint32_t GetDernierFils(uint32_t ANumero) override;
  uint32_t GetDernierNoeud() override;
  uint32_t GetFrereSuivant(uint32_t ANumero) override { return Frere(ANumero, 1); }
  uint32_t GetFrerePrecedent(uint32_t ANumero) override { return Frere(ANumero, -1); }
  int32_t GetNombreNoeuds() override { return NombreArticles(); }
  int32_t GetNombreLignesAffichees() override { return GetNombreLignes(); }
  uint32_t GetPremierNoeud() override;
  bool EstEnMiseAJour() override { return FVerrouMiseAJour; }
  TTableauCardinaux GetTousLesNumeros() override { return ListeNumeros(); }
  uint32_t GetNumeroPereNoeud(uint32_t ANumero) override { return GetNumeroPere(ANumero); }
  void ReplierNoeud(uint32_t ANumero, bool ARecursif) override { ChangerNoeud(ANumero, false, ARecursif); }
  void DeployerNoeud(uint32_t ANumero, bool ARecursif) override { ChangerNoeud(ANumero, true, ARecursif); }
  void DeployerAscendants(uint32_t ANumero) override;
  void SetNoeudActif(uint32_t ANumero, bool AActif) override;
  void SupprimerNoeuds(const TTableauCardinaux& ANumeros) override;
  bool DebutMiseAJour() override;
  bool FinMiseAJour() override;
  void Vider() override;
  bool DeplacerNoeud(uint32_t AOrigine, uint32_t ADestination, TypeDropKind AGenre) override;
  bool MonterDescendre(uint32_t ANumero, int32_t ADirection) override;
  void EtatMonterDescendre(uint32_t ANumero, bool& APeutDescendre, bool& APeutMonter) override;
  bool AccepteDeploiement(uint32_t ANumero, const TypeTreeNode& ANoeud) override;
  void CocherNoeud(uint32_t ANumero, bool ACoche, TypeCheckContext AContexte) override;
  bool TrouverNoeud(uint32_t ANumero, TypeTreeNode& ANoeud) override { return Lire(ANumero, ANoeud); }
  bool EcrireNoeud(uint32_t ANumero, const TypeTreeNode& ANoeud) override { return Modifier(ANumero, ANoeud); }
  TypeTreeNode GetRacine() override { return FRacine; }
  void SetRacine(const TypeTreeNode& ANoeud) override { FRacine = ANoeud; }

  // AMasque: rafRenumeroter, rafVisibilite, rafCoches; nothing while the update lock is set.
  void Rafraichir(uint8_t AMasque);
  int32_t NombreMaxImages() const { return FNombreMaxImages; }
  int32_t NiveauMax() const { return FNiveauMax; }
  TIndexComparaison<TypeTreeNode>* IndexOrdre() const { return FIndexOrdre; }

  // The tree view's hooks; an unset hook accepts.
  TObject* Emetteur = nullptr;  // the sender the hooks receive
  TProcAcceptNodeEvent SurAccepterDeploiement;
  TProcAcceptNodeEvent SurAccepterRepliement;
  TProcCheckNodeEvent SurNoeudCoche;
  TProcAcceptNodeEvent SurReplierSiVide;
  TProcDeletingEvent SurSuppressionNoeuds;
  std::function<void()> SurRafraichissement;

private:
  // The root for 0, else the article; false when absent.
  bool LireNoeud(uint32_t ANumero, TypeTreeNode& ANoeud);
  void EcrireNoeudOuRacine(uint32_t ANumero, const TypeTreeNode& ANoeud);
  void EcrireEtNotifier(uint32_t ANumero, const TypeTreeNode& ANoeud, TypeCheckContext AContexte);
  bool CalculerVisibilite(uint32_t ANumero, const void* AContenu);
  void Renumeroter();
  void AppliquerContraintes(uint32_t ANumero, std::vector<bool>& AVus);
  void CascadeActif(uint32_t ANumero, bool AValeur, int32_t AProfondeur = 0);
  // The collapse-when-empty rule of a former parent (its record is changed, not written).
  void ReplierSiVide(uint32_t ANumero, TypeTreeNode& ANoeud);
  uint32_t Frere(uint32_t ANumero, int32_t ADecalage);
  void ChangerNoeud(uint32_t ANumero, bool ADeploye, bool ARecursif);
  // ANumero lies in the branch of ABranche (ABranche itself included).
  bool EstDansBranche(uint32_t ANumero, uint32_t ABranche);
  static bool Inserer(TypeListe<uint32_t>& AListe, int32_t AIndex, uint32_t AValeur);
  static void Retirer(TypeListe<uint32_t>& AListe, uint32_t AValeur);

  bool FVerrouMiseAJour = false;
  IPtr<IMajChampBool> FMajVisibilite;
  TIndexComparaison<TypeTreeNode>* FIndexOrdre = nullptr;  // hooks of the table
  TIndexComparaison<TypeTreeNode>* FIndexAffichage = nullptr;
  TypeTreeNode FRacine;
  int32_t FNombreMaxImages = 0;
  int32_t FNiveauMax = 1;
};
