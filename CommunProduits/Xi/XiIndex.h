#pragma once
// Comparison indexes of a table: the articles ordered by a key (then unique before non-unique,
// then by number), optionally refusing two unique articles with the same key, optionally
// leaving some articles out. An index is a hook of its table: its refusals are the table's
// refusals (DernierEtat -2 and -5).
//
//   TIndexComparaison<TypeStation>* LParNom = LStations.CreerIndex(true, {"Nom"}, "");
//   TIndexComparaison<TypeStation>* LActives = LStations.CreerIndex(false, {"Ville", "!Date"}, "Active");
//   uint32_t n = LParNom->NumeroCorrespondant(&LCle, 0);       // 0 when none
//   TIterateurXi it;
//   for (it.InitRecherche(LActives, &LCle, 1); it.Suivant() && it.Correspond(&LCle, 1);) ...
//
// Non-unique articles wait in a pending set and are merged into the ordered set, sorted once,
// at the next question: bulk loads cost one sort.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/BTree.h"
#include "CommunProduits/Fondation/ChampsRTTI.h"
#include "CommunProduits/Xi/XiObj.h"

// Mode methods that put every article in one mode.
class TAuxDeclIndex
{
public:
  static TypeModeIndexation DeclIndexUnique(const void* AContenuArticle);
  static TypeModeIndexation DeclIndexNonUnique(const void* AContenuArticle);
};

// The mode after a Boolean field of the content.
class TFiltreChampBool : public TObject
{
  VN_CLASSE(TFiltreChampBool, TObject)
public:
  TFiltreChampBool(const TInfoChamp* AChampBool, TypeModeIndexation AValFalse, TypeModeIndexation AValTrue);
  TypeModeIndexation Filtrer(const void* AContenuArticle) const
  {
    return FVals[static_cast<const uint8_t*>(AContenuArticle)[FOffset] != 0 ? 1 : 0];
  }

  int32_t FOffset;
  TypeModeIndexation FVals[2];
};

VN_RESOURCESTRING(XiIndex_RS_ErreurTri, "Erreur de tri !");
VN_RESOURCESTRING(XiIndex_RS_ErreurTriMode, "Erreur de tri (mode indexation) !");
VN_RESOURCESTRING(XiIndex_RS_ErreurTriDoublon, "Erreur de tri (doublon) !");
VN_RESOURCESTRING(XiIndex_RS_ErreurTriNumeros, "Erreur de tri (numéros articles sur tri non unique)");
VN_RESOURCESTRING(XiIndex_RS_ChampFiltreInexistant_S,
                  "Erreur lors de la création de l'index : champ booléen de filtre \"%s\" inexistant !");

class TIndexComparaison_ : public TIndexXi
{
  VN_CLASSE(TIndexComparaison_, TIndexXi)
public:
  // The ordered numbers; its change counter tells when kept positions are stale.
  class TListeTrieeParNumeros : public BTreeSet
  {
  public:
    using BTreeSet::BTreeSet;
    uint32_t Compteur() const { return FCompteur; }

  protected:
    void Changement() override { ++FCompteur; }

  private:
    uint32_t FCompteur = 0;
  };

  // Compares on the comparer's fields. The index owns the comparer and the mode object from
  // the call on, also when it fails (unless the mode object is the index).
  TIndexComparaison_(TCustomXi* AXi, TComparateurChamps* AComparateur, TProcModeIndex_ AProcMode, TObject* AObjetMode);
  TIndexComparaison_(TCustomXi* AXi, TObject* AObjetPossede, TComparateurContenu_ AComparateur, std::vector<const TInfoChamp*> AChamps,
                     TProcModeIndex_ AProcMode, TObject* AObjetMode);

  // The first article whose key equals AContenuCle at that level; ARef is its position (or the
  // position of the first article above the key).
  [[nodiscard]] bool ChercherPremier(const void* AContenuCle, int32_t ALevel, LeafNodeRef& ARef);
  int32_t NombreCorrespondants(const void* AContenuCle, int32_t ALevel);
  int32_t NombreCorrespondants(const void* AContenuCle, int32_t ALevel, LeafNodeRef& ARef);
  TTableauCardinaux NumerosCorrespondants(const void* AContenuCle, int32_t ALevel);
  uint32_t NumeroCorrespondant(const void* AContenuCle, int32_t ALevel);
  // The indexed ones among ANumeros[0..ADernier], in index order.
  TTableauCardinaux TrierNumeros(std::span<const uint32_t> ANumeros, int32_t ADernier, bool ASansDoublons);
  bool EstToujoursIndexe() const;
  // Raises when the ordered set is out of order.
  void VerifierTri();

  bool PeutAjouter(uint32_t ANumero, const void* AContenu) override;
  void ApresAjout(uint32_t ANumero) override;
  bool PeutModifier(uint32_t ANumero, const void* AContenuActuel, const void* ANouveauContenu) override;
  void ApresModification(uint32_t ANumero) override;
  void AvantSuppression(std::span<const uint32_t> ANumeros, int32_t ADernier) override;
  void AvantVidage() override;
  THookXi* DebutTransaction() override;
  void AnnulationTransaction(THookXi* AHookDebut) override;
  void ValidationTransaction(THookXi* AHookDebut) override;
  bool RendreAcceptable(void* AContenu) override;

  void Premier(TPositionIndexXi& APosition) override;
  void Suivant(TPositionIndexXi& APosition) override;
  uint32_t NumeroAuRang(int32_t ARang) override;
  int32_t RangDeNumero(uint32_t ANumero) override;
  TTableauCardinaux ListeNumeros() override;
  int32_t Nombre() override;

  const std::vector<const TInfoChamp*>& Champs() const { return FChamps; }
  const TListeTrieeParNumeros& ListeTriee() const { return FListe; }
  int32_t NombreEnAttente() const { return FEnAttente.Count(); }
  TypeModeIndexation Mode(const void* AContenu) const { return FModeFixe ? FModeConstant : FProcMode(AContenu); }

private:
  enum TypePlanRetrait : uint8_t { prAucun, prEnAttente, prNonIndexe, prDansListe };

  static int32_t ComparerNumerosCb(void* AContexte, uint32_t A, uint32_t B);
  // The index order of two live articles.
  int32_t ComparerNumeros(uint32_t A, uint32_t B) const;
  // The insertion point of a content not (or no longer) where the set holds it; AConflit tells
  // that a unique article with an equal key was met.
  LeafNodeRef ChercherInsertion(uint32_t ANumero, const void* AContenu, TypeModeIndexation AMode, bool& AConflit);
  void Initialiser();
  // The position of a live number in the ordered set (found false when it is not there).
  LeafNodeRef RefDeNumero(uint32_t ANumero) const;
  void IntegrerEnAttente();
  void InsererAuRang(int32_t ARang, bool AApresDernierInterne, uint32_t ANumero);
  void VerifierSiDemande();

  TObjetPossede<TObject> FObjetMode;  // first: owned from the constructor's first step
  TListeTrieeParNumeros FListe;
  std::vector<const TInfoChamp*> FChamps;
  TypeModeIndexation FModeCourant = modeNonIndexe;
  TypePlanRetrait FPlanRetrait = prAucun;
  TProcModeIndex_ FProcMode;
  // When the mode method is one of TAuxDeclIndex's, every article has that mode.
  bool FModeFixe = false;
  TypeModeIndexation FModeConstant = modeNonIndexe;
  // Rank cache
  int32_t FCacheRang = 0;
  LeafNodeRef FCacheRef;
  uint32_t FCacheNumero = 0;
  uint32_t FCacheCompteur = 0;
  // Addition memo
  LeafNodeRef FRefAjout;
  uint32_t FNumeroAjout = 0;
  uint32_t FCompteurAjout = 0;
  // Modification memo
  int32_t FAncienRang = 0;
  int32_t FNouveauRang = 0;
  bool FApresDernierInterne = false;
  BTreeSet FEnAttente;
};

// Keeps a typed comparison and exposes it in the untyped form.
template <class T>
class TWrapperCompare : public TObject
{
public:
  using TComparaisonTypee = TDelegue<int32_t(const T& A, const T& B, int32_t ALevel)>;
  explicit TWrapperCompare(TComparaisonTypee AMethode) : FMethodConstCopy(AMethode) {}
  int32_t Compare(const void* A, const void* B, int32_t ALevel) const
  {
    return FMethodConstCopy(*static_cast<const T*>(A), *static_cast<const T*>(B), ALevel);
  }
  TComparaisonTypee FMethodConstCopy;
};

template <class T>
class TWrapperModeIndex : public TObject
{
public:
  using TModeType = TDelegue<TypeModeIndexation(const T& AContenuArticle)>;
  explicit TWrapperModeIndex(TModeType AMethode) : FMethodConstCopy(AMethode) {}
  TypeModeIndexation Mode(const void* AContenuArticle) const { return FMethodConstCopy(*static_cast<const T*>(AContenuArticle)); }
  TModeType FMethodConstCopy;
};
