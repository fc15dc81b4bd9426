#pragma once
// The rows of the option editor: one hidden root row, one group row per option set and one row
// per option of that set, in a display table the skinned list reads. The table also holds what
// the editor does to a row (edit, reset, refresh from its wrapper), so that the form only routes
// the list's events here.
//
//   TTableAffOptions* LTable = Creer<TTableAffOptions>();
//   LTable->Remplir({LWrapperA, LWrapperB});    // trees rebuilt from the live records
//   LTable->EditerCellule(LNumero, colVal, true, LFiche);   // true: the live record follows at once
//   LTable->BasculerVue(LBoutonDeploye);        // grouped <-> flat: in the flat view every option sorts together
//
// The view flag, the sort column and the root row's number are the table's; the list's sort
// direction is read through its bridge.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"

VN_ENUMERATION(TypeColonneListe, colId, colProp, colDesc, colType, colVal, colDefault);

// The column names, as the list's columns are named, in the order of TypeColonneListe.
const std::array<std::string, 6>& NomsColonnesOptions();
// False when the name is none of the six (case ignored).
[[nodiscard]] bool ColonneOptionDepuisNom(const std::string& ANom, TypeColonneListe& AColonne);

struct TypeOption
{
  int32_t FChampTri = 0;
  bool FVisible = false;
  bool FRootCumul = false;
  uint32_t FPereBackup = 0;  // the group row (0 for group rows)
  uint32_t FNumeroPere = 0;  // the group row in the grouped view, the root row in the flat one
  bool FEstDeploye = false;
  std::array<std::string, 6> FInfos;  // one text per TypeColonneListe
  int32_t FIdxWrapper = 0;
  TOptionsWrapper* FWrapper = nullptr;  // the editor's, never freed by the table
  bool FDefault = false;
  bool FAffichee = false;  // computed by the display table

  bool EstGroupe() const { return !FRootCumul && FPereBackup == 0; }
  bool EstOption() const { return !FRootCumul && FPereBackup != 0; }
};
VN_RECORD(TypeOption, VN_CHAMP(FChampTri), VN_CHAMP(FVisible), VN_CHAMP(FRootCumul), VN_CHAMP(FPereBackup), VN_CHAMP(FNumeroPere),
          VN_CHAMP(FEstDeploye), VN_CHAMP_SANS_TYPE(FInfos), VN_CHAMP(FIdxWrapper), VN_CHAMP_SANS_TYPE(FWrapper), VN_CHAMP(FDefault),
          VN_CHAMP(FAffichee));

// What a cell shows; the look of bold text, shading and pictures is the list's.
struct TypeCelluleOption
{
  std::string Texte;
  std::string Image;  // "CocheVerte" in the default column of an option at its default
  bool Gras = false;
  bool Ombre = false;  // odd position below its parent
};

class TTableAffOptions : public TXiTableAffListe<TypeOption>
{
  VN_CLASSE(TTableAffOptions, TXiTableAffListe<TypeOption>)
public:
  TTableAffOptions();

  // Every row rebuilt: each wrapper is reset from its live record (Reinitialiser) and gets its
  // group row, expanded, and its option rows in the wrapper's numbering.
  void Remplir(const std::vector<TOptionsWrapper*>& AWrappers);

  bool EstVueGroupee() const { return FVueGroupee; }
  uint32_t NumeroRacine() const { return FNumeroRacine; }
  TypeColonneListe ColonneTri() const { return FColonneTri; }
  // False (and nothing changes) when the name is not a column's.
  bool ChoisirColonneTri(const std::string& ANomColonne);

  // The view is inverted; AGroupesDeployes is the list's expand button, which the group rows
  // take when they come back.
  void BasculerVue(bool AGroupesDeployes);
  // Selection caption: "%d / %d" over the option rows.
  int32_t NombreLignesOptions() const;
  std::string TexteSelection(int32_t ANombreSelectionnees) const;
  // The extraction caption: the set of the first displayed row; false when it is hidden (flat
  // view) and unchanged (AText kept) when nothing is displayed.
  bool TexteExtraction(std::string& ATexte);

  TypeCelluleOption Cellule(uint32_t ANumero, TypeColonneListe AColonne);
  std::string Indication(uint32_t ANumero);
  bool EstSelectionnable(uint32_t ANumero);

  // The column's edit action on an option row; ADebug: the live record takes the tree at once.
  // False when nothing was done (a group row, a default cell already at its default).
  bool EditerCellule(uint32_t ANumero, TypeColonneListe AColonne, bool ADebug, TObject* AFiche);
  // An option row to its default; false for any other row.
  bool RemettreParDefaut(uint32_t ANumero);
  // The given rows, then every option row of every set, in creation order; ADebug: each
  // wrapper then applies its tree to its live record.
  void RemettreLignesParDefaut(const std::vector<uint32_t>& ANumeros, bool ADebug);
  void RemettreToutParDefaut(bool ADebug);
  // The row's texts and default flag taken again from its wrapper.
  void RafraichirLigne(uint32_t ANumero);

  // Overrides of the display table.
  bool EstLigneAffichee(uint32_t ANumero) override;
  int32_t ComparerLignesT(const TypeOption& A, const TypeOption& B) override;
  bool EstDeployableT(uint32_t ANumero, const TypeOption& AContenu) override { return AContenu.EstGroupe() && FVueGroupee; }
  bool EstToutDeploye() override;

private:
  void Rafraichir();
  std::string NomDuGroupe(const TypeOption& ALigne);
  TypeOption LireLigne(uint32_t ANumero);
  void AppliquerWrappers();
  // Texts and default flag of an option row, from its wrapper.
  static void PrendreTextes(TypeOption& ALigne);

  bool FVueGroupee = true;
  uint32_t FNumeroRacine = 0;
  TypeColonneListe FColonneTri = colProp;
};

// The names of the sets to save and to delete that a managed server receives; each name is in
// one list at most, the last request wins.
struct TypeSauvegardesOptions
{
  TypeEnsemble<std::string> NomsASauver;
  TypeEnsemble<std::string> NomsASupprimer;

  void Sauver(const std::string& ANom);
  void Supprimer(const std::string& ANom);
};
