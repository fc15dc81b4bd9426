#pragma once
// The display table behind the Xi-based selection contents. It keeps every behaviour of the
// list's display table but hands the row-level questions to a row binder (TTableAff_), which
// also binds four fields of the row record by name: expanded flag, reference, parent, visible.
//
//   LTable->SetTableAff(LBinder);
//   LBinder->DefinirChamps("Deploye", {"Ref"}, "Pere", "Visible", LTable);
//
// The table and its binder reference each other; the content that creates them frees both.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"

class TTableAff_;

class TXiTableAffListeSelec_ : public TXiTableAffListe_
{
  VN_CLASSE(TXiTableAffListeSelec_, TXiTableAffListe_)
public:
  explicit TXiTableAffListeSelec_(const TClasseArticleXi* AClasseArticle) : TXiTableAffListe_(AClasseArticle) {}

  // Once a binder is bound, expandability no longer derives from group-row information.
  void SetTableAff(TTableAff_* ATableAff);
  TTableAff_* GetTableAff() const { return FTableAff; }

  // Set by every clearing; the content resets it once it has reloaded its lines.
  bool Videe = false;

  void Vider() override;
  bool EstLigneAffichee(uint32_t ANumero) override;
  bool LigneFiltree(const void* AContenu) override;
  int32_t ComparerContenus(const void* AContenu1, const void* AContenu2) override;
  bool EstDeployable(uint32_t ANumero, const void* AContenu) override;
  void SurDeploiement(uint32_t ANumero, const void* AContenu, bool ADeploye) override;
  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override;
  void CalculerInfoCumul(TypeInfoCumul& AInfo, uint32_t ANumero, const void* AContenu) override;
  // The rows that changed are not reported: the list redraws everything after an expand-all.
  bool DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) override;
  // No per-column order: the table falls back on its default comparison.
  bool ComparerSurColonne(const void* AContenu1, const void* AContenu2, int32_t AColonne, int32_t& AResultat) override;
  bool EstToutDeploye() override;

  // The display table's own rules, for the binder's defaults and the typed binders.
  bool EstLigneAfficheeHeritee(uint32_t ANumero) { return TXiTableAffListe_::EstLigneAffichee(ANumero); }
  bool EstDeployableHerite(uint32_t ANumero, const void* AContenu) { return TXiTableAffListe_::EstDeployable(ANumero, AContenu); }
  bool DeployerToutHerite(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros)
  {
    return TXiTableAffListe_::DeployerTout(ADeploye, AContexte, ANumeros);
  }
  bool EstToutDeployeHerite() { return TXiTableAffListe_::EstToutDeploye(); }

  // The display table's binding, noting whether its group-row field is bound: group-row
  // information then follows the display table's own rule.
  bool AvecChampCumul() const { return FAvecChampCumul; }
  void DefinirChamps(const std::string& ANomNumeroPere, const std::string& ANomEstUnCumul, const std::string& ANomDeployable,
                     const std::string& ANomEstDeploye, const std::string& ANomValeurTri, const std::string& ANomVisible);

private:
  TTableAff_* FTableAff = nullptr;  // weak: the content owns the binder
  bool FAvecChampCumul = false;
};

// The untyped row binder: the typed binder (TTableAff<T>) answers the nine row-level questions.
class TTableAff_ : public TObject
{
  VN_CLASSE(TTableAff_, TObject)
public:
  // An empty name, an absent field or one of the wrong type stays unbound, silently. At most one
  // reference name is taken, whatever its type; several leave the reference unbound.
  void DefinirChamps(const std::string& ANomDeploiement, const std::vector<std::string>& ANomsRef, const std::string& ANomParent,
                     const std::string& ANomVisible, TXiTableAffListeSelec_* AXi);

  virtual bool EstLigneAffichee(uint32_t ANumero) = 0;
  virtual int32_t ComparerContenus(const void* AContenu1, const void* AContenu2) = 0;
  virtual bool FiltrerArticle(const void* AContenu) = 0;
  virtual bool EstDeployable(uint32_t ANumero, const void* AContenu) = 0;
  virtual void SurDeploiement(uint32_t ANumero, const void* AContenu, bool ADeploye) = 0;
  virtual bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) = 0;
  virtual TypeInfoCumul CreerInfoCumul(uint32_t ANumero, const void* AContenu) = 0;
  virtual bool EstCumulSelectionnable(const void* AContenu) = 0;
  virtual TTableauCardinaux GetListeArticles(const void* AContenu) = 0;
  virtual bool EstToutDeploye();
  // Whether anything changed.
  virtual bool ToutDeployer(bool ADeploye);

  // The article numbers under a row; only its direct children when AFilsDirects.
  TTableauCardinaux GetListeFils(uint32_t ARefPere, bool AFilsDirects) const;
  // A field left unbound reads 0 or false and ignores writes.
  uint32_t GetRef(const void* AContenu) const;
  void SetRef(void* AContenu, uint32_t ARef) const;
  uint32_t GetParent(const void* AContenu) const;
  bool GetDeploiement(const void* AContenu) const;
  bool GetVisible(const void* AContenu) const;

  const TInfoChamp* ChampDeploiement() const { return FChampDeploiement; }
  const TInfoChamp* ChampRef() const { return FChampRef; }
  const TInfoChamp* ChampParent() const { return FChampParent; }
  const TInfoChamp* ChampVisible() const { return FChampVisible; }
  TXiTableAffListeSelec_* Xi() const { return FXi; }

protected:
  const TInfoChamp* FChampDeploiement = nullptr;
  const TInfoChamp* FChampRef = nullptr;
  const TInfoChamp* FChampParent = nullptr;
  const TInfoChamp* FChampVisible = nullptr;
  TXiTableAffListeSelec_* FXi = nullptr;  // weak: the content owns the table
};

// Turns a row's group-display options into the group-row information the list draws; the
// drawing kind already in AInfo is kept through the creation.
void ConstruireInfoCumul(TXiTableAffListeSelec_* ATable, TypeInfoCumul& AInfo, uint32_t ANumero, const void* AContenu,
                         const TypeOptionsAffichageCumul& AOptions);
