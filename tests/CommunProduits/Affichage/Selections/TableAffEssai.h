#pragma once
// A small row record and its typed binder, shared by the tests of the Xi-based selection
// contents. Column 0 is the name, column 1 the amount (its computed sort value kept in CleMontant),
// column -1 the default order (the identifier). ValeurTri is the display table's sort position.
//
//   TTableAffLignesEssai LBinder;              // one key field: the reference is the identifier
//   uint32_t N = LBinder.Ligne("Durand", 3);   // name, amount, identifier = article number
//   LBinder.Rafraichir();

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Selections/TableAff.h"

struct TypeLigneAffEssai
{
  uint32_t Identifiant = 0;
  uint32_t Groupe = 0;
  std::string Nom;
  int32_t Montant = 0;
  uint32_t CleMontant = 0;
  uint32_t ValeurTri = 0;
  bool Deployable = false;
  bool Deploye = false;
  bool Visible = true;
  uint32_t Pere = 0;
};
VN_RECORD(TypeLigneAffEssai, VN_CHAMP(Identifiant), VN_CHAMP(Groupe), VN_CHAMP(Nom), VN_CHAMP(Montant), VN_CHAMP(CleMontant),
          VN_CHAMP(ValeurTri), VN_CHAMP(Deployable), VN_CHAMP(Deploye), VN_CHAMP(Visible), VN_CHAMP(Pere));

class TTableAffLignesEssai : public TTableAff<TypeLigneAffEssai>
{
  using TBase = TTableAff<TypeLigneAffEssai>;
  VN_CLASSE(TTableAffLignesEssai, TBase)
public:
  // The binder of the screens: sort value, no visible/parent/expanded field, one key field.
  explicit TTableAffLignesEssai(std::vector<std::string> ACles = {"Identifiant"}, TypeFiltre AFiltre = nullptr)
      : TBase("ValeurTri", "", "", "", "", ACles, std::move(AFiltre))
  {}
  // A tree binder: parent, expandable, expanded and visible fields bound.
  static TTableAffLignesEssai* CreerArbre(std::vector<std::string> ACles = {"Identifiant"})
  {
    return new TTableAffLignesEssai(std::move(ACles), 0);
  }

  // Adds a row; its identifier is its article number unless given.
  uint32_t Ligne(std::string ANom, int32_t AMontant = 0, uint32_t APere = 0, bool ADeploye = false, uint32_t AIdentifiant = 0,
                 uint32_t AGroupe = 0)
  {
    TypeLigneAffEssai L;
    L.Nom = std::move(ANom);
    L.Montant = AMontant;
    L.Pere = APere;
    L.Deploye = ADeploye;
    L.Groupe = AGroupe;
    L.Deployable = ADeploye;
    uint32_t N = FXiT->Ajouter(L);
    L.Identifiant = AIdentifiant ? AIdentifiant : N;
    (void)FXiT->Modifier(N, L);
    return N;
  }
  TypeLigneAffEssai Contenu(uint32_t N) { return FXiT->LireOuErreur(N); }
  void RendreDeployable(uint32_t N, bool ADeployable = true)
  {
    TypeLigneAffEssai L = Contenu(N);
    L.Deployable = ADeployable;
    (void)FXiT->Modifier(N, L);
  }

  int32_t ComparerSurColonne(const TypeLigneAffEssai& A, const TypeLigneAffEssai& B, int32_t ACol) override
  {
    Colonnes.push_back(ACol);
    switch (ACol) {
      case 0: return A.Nom < B.Nom ? -1 : (A.Nom == B.Nom ? 0 : 1);
      case 1: return A.CleMontant < B.CleMontant ? -1 : (A.CleMontant == B.CleMontant ? 0 : 1);
      case -1: return A.Identifiant < B.Identifiant ? -1 : (A.Identifiant == B.Identifiant ? 0 : 1);
      default: return 0;
    }
  }
  std::string GetTexte(uint32_t, const TypeLigneAffEssai& A, int32_t ACol) override
  {
    return ACol == 0 ? A.Nom : (ACol == 1 ? std::to_string(A.Montant) : std::string());
  }
  // The amount's sort value follows the amount (offset so that negatives order first).
  bool CalculerValeurTri(TypeLigneAffEssai& A, int32_t ACol) override
  {
    ++Recalculs;
    if (ACol != 1)
      return false;
    uint32_t LValeur = static_cast<uint32_t>(A.Montant + 1000000);
    if (A.CleMontant == LValeur)
      return false;
    A.CleMontant = LValeur;
    return true;
  }

  std::vector<int32_t> Colonnes;  // columns compared, in order
  int Recalculs = 0;

private:
  TTableAffLignesEssai(std::vector<std::string> ACles, int) : TBase("ValeurTri", "Visible", "Pere", "Deployable", "Deploye", ACles, nullptr)
  {}
};
