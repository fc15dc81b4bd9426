#pragma once
// Fields of every article that the table keeps up to date on request: the position of each
// article in an order (lists sort rows by it), and a Boolean computed for each article (is a
// tree row shown). Both write through ModifierArticle, so that indexes and hooks see the change.
//
//   IPtr<IChampTri> LTri = LXi->CreerChampTri("Rang", TComparaison(&LParNom));
//   IPtr<IMajChampBool> LVisible = CreerCalculChampBoolAvecParente(LXi, LChampVisible, LChampParent,
//                                                                  TCalculChampBool_(&EstVisible));
//   LTri->MettreAJour();   // an unchanged table costs one pass of comparisons
//
// Parent links (the number of the parent article, 0 for a root) should form a forest. An article
// whose parent does not exist, or that lies on a cycle of links, is taken as a root.

#include <cstdint>
#include <vector>

#include "CommunProduits/Fondation/ChampsRTTI.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Xi/XiObj.h"

struct IChampTri : IInterface
{
  VN_IID(IChampTri, "{B2AA5DAD-EEF1-4960-BDFF-1587D550BBC6}");
  virtual void MettreAJour() = 0;
};

struct IMajChampBool : IInterface
{
  VN_IID(IMajChampBool, "{E91F686F-54AF-44E2-A6E2-406450699C37}");
  virtual void MettreAJour() = 0;
};

// The Boolean of one article.
using TCalculChampBool_ = TDelegue<bool(uint32_t ANumero, const void* AContenu)>;

VN_RESOURCESTRING(XiChampTri_RS_ChampInexistant_S, "Champ \"%s\" inexistant dans la table");

// For each live article, slot by slot: the parent to follow, 0 for a root. Missing parents and
// the articles of a cycle give 0, so that walks up the links always end.
std::vector<uint32_t> ParentsEffectifs(const TCustomXi* AXi, int32_t AOffsetParent);

class TChampTri : public TObjetInterfacable, public IChampTri
{
  VN_CLASSE(TChampTri, TObjetInterfacable, IChampTri)
public:
  // The comparison sees two contents (level 0); AObjetPossede (its adapter, if any) is owned.
  TChampTri(TCustomXi* AXi, const TInfoChamp* AChamp, TComparateurContenu_ AComparaison, TObject* AObjetPossede = nullptr);

  void MettreAJour() override;
  const std::vector<uint32_t>& NumerosTries() const { return FNumeros; }

protected:
  void SetComparaison(TComparateurContenu_ AComparaison) { FComparaison = AComparaison; }

  TCustomXi* FXi;  // weak: the holder keeps the table alive
  const TInfoChamp* FChamp;
  TComparateurContenu_ FComparaison;
  std::vector<uint32_t> FNumeros;
  TObjetPossede<TObject> FObjetPossede;

private:
  bool DansLOrdre() const;
};

// Tree order: every article after its ancestors, siblings by the user comparison then by number,
// each subtree whole before the next sibling.
class TChampTriAvecParente : public TChampTri
{
  VN_CLASSE(TChampTriAvecParente, TChampTri)
public:
  TChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent, TComparateurContenu_ AComparaison,
                       TObject* AObjetPossede = nullptr);

  void MettreAJour() override;

private:
  int32_t ComparerHierarchie(const void* A, const void* B, int32_t ALevel);
  uint32_t Parent(uint32_t ANumero) const;
  // ANumero then its ancestors; true when AChercher is met on the way.
  bool Chaine(uint32_t ANumero, uint32_t AChercher, std::vector<uint32_t>& AChaine) const;

  TComparateurContenu_ FComparaisonUtilisateur;
  int32_t FOffsetParent;
  std::vector<uint32_t> FParents;  // of the update in progress
  std::vector<uint32_t> FChaineA;
  std::vector<uint32_t> FChaineB;
};

class TCalculChampBool : public TObjetInterfacable, public IMajChampBool
{
  VN_CLASSE(TCalculChampBool, TObjetInterfacable, IMajChampBool)
public:
  TCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChamp, TCalculChampBool_ ACalcul, TObject* AObjetPossede = nullptr);

  void MettreAJour() override;

protected:
  // Writes the article's Boolean when it changed.
  void Calculer(uint32_t ANumero);

  TCustomXi* FXi;  // weak
  const TInfoChamp* FChamp;
  TCalculChampBool_ FCalcul;
  void* FBuffer = nullptr;  // only during an update
  TObjetPossede<TObject> FObjetPossede;
};

// Each article is computed after its ancestors, so that the method can read the parent's
// updated field.
class TCalculChampBoolAvecParente : public TCalculChampBool
{
  VN_CLASSE(TCalculChampBoolAvecParente, TCalculChampBool)
public:
  TCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent, TCalculChampBool_ ACalcul,
                              TObject* AObjetPossede = nullptr);

  void MettreAJour() override;

private:
  const TInfoChamp* FChampParent;
};

IPtr<IChampTri> CreerChampTri(TCustomXi* AXi, const TInfoChamp* AChamp, TComparateurContenu_ AComparaison);
IPtr<IChampTri> CreerChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                         TComparateurContenu_ AComparaison);
IPtr<IMajChampBool> CreerCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChamp, TCalculChampBool_ ACalcul);
IPtr<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                                    TCalculChampBool_ ACalcul);

// The descriptor of a field of the table; raises EArgumentException when it has none of that name.
const TInfoChamp* ChampDeTable(TCustomXi* AXi, const std::string& ANom);
