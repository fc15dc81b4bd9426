#pragma once
// What the column chooser decides, kept apart from its form: the columns of each side, their
// column order, the cumul levels and the rules that let a column change sides or move. The form
// mirrors the two sides in its transfer panel and asks these rules before each change, so the
// rules are exercised here without a window.
//
//   TEtatChoixColonne LEtat;
//   LEtat.Initialiser(LDescripteurs, 0, true, 2, 3, false);
//   if (LEtat.PeutDeplacer(2, 0, {2}))
//     (void)LEtat.Deplacer(2, 0, {2});
//   std::vector<TypeDescriptifColonne> LChoix = LEtat.GetDescripteurs();

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/Type_DescriptifColonne.h"
#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Fondation/Generics.HashMap.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_TitreGBDefinition, "Définition des cumuls");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_NombreCumuls, "Nombre de rubriques à cumuler :");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_Valider, "Valider");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_LargeursParDefaut, "Largeur par défaut des colonnes");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_DefinitionCumuls,
                  ": seules les colonnes marquées de ce symbole sont cumulables, leur ordre détermine leur niveau de cumul.");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_ColonnesAffichees, "Colonnes affichées");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_ColonnesDisponibles, "Colonnes cachées");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_Toutes, "Toutes");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_Aucune, "Aucune");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_ProblemeCumul, "Seules les colonnes marquées de (Σ) peuvent être cumulables");
VN_RESOURCESTRING(FicheCP_ChoixColonne_RS_ModificationImpossible, "Modification impossible");

inline constexpr const char* CFicheAideChoixColonne = "MFichePersonnaliserLaListe";
inline constexpr const char* CFicheAideChoixColonneSaufOrdre = "MFichePersoListeSaufOrdre";

// The pictures of the chooser's lines; a level picture is a strip of six states, of which the
// first is drawn.
inline constexpr const char* CImagePaletteDesCouleurs = "PaletteDesCouleurs";
inline constexpr const char* CImageSigma = "Sigma";
inline constexpr const char* CImageSigmaInactif = "SigmaInactif";
inline constexpr int32_t CEtatsImageNiveau = 6;
// "DeployerPourListe1".."DeployerPourListe9" for the levels 1 to 9, "CumulSans" for the tenth;
// empty outside 1..10.
std::string NomImageNiveauCumul(int32_t ANiveau);

// A family of columns whose number the user chooses in the chooser; the screens that have such
// columns supply it.
struct IUtilitaireAffichageColonneDynamique : IInterface
{
  VN_IID(IUtilitaireAffichageColonneDynamique, "{8D6A03CC-05DD-443D-A123-A89FD4DA1633}");
  // The label of the family's row; empty: no row.
  virtual std::string GetLibelle() = 0;
  virtual int32_t GetNombreMax() = 0;
  virtual int32_t GetNombre() = 0;
  // Sets the count; the names of the columns that appear or disappear.
  virtual std::vector<std::string> SetNombre(int32_t ANombre) = 0;
  virtual void Preparer() = 0;
  // Back to the count the chooser opened with.
  virtual void Annuler() = 0;
  virtual std::string GetLibelleCourt(const std::string& ANom) = 0;
  virtual std::string GetLibelleLong(const std::string& ANom) = 0;
  virtual std::string GetHint(const std::string& ANom) = 0;
  virtual bool EstVisible(const std::string& ANom) = 0;
};

// How a chooser line's caption is drawn.
struct TypeStyleLigneChoixColonne
{
  TColor Couleur = clBlack;
  bool Gras = false;
  bool CommeTotal = false;  // a right-fixed column, drawn as a total cell
  bool SansTexte = false;  // the palette column shows its picture only
  int32_t NiveauCumul = 0;  // 1..10, 0: not a cumul level
};

// The style of a column's line from its descriptor and its place among the cumul levels (-1:
// none), at data row ARow (0-based) of one side.
TypeStyleLigneChoixColonne StyleLigneChoixColonne(const TypeDescriptifColonne& ADescripteur, int32_t APositionCumul,
                                                  TypeListeSelection AZone, int32_t ARow, int32_t ANombreCumuls, bool ACumulsParMarquage);

class TEtatChoixColonne
{
public:
  // Every column name sorted by long caption; a column's element number is its position + 1.
  std::vector<std::string> ToutesColonnes;
  // Every column name in column order.
  std::vector<std::string> OrdreColonnes;
  // The cumul levels, level 1 first.
  std::vector<std::string> ColonnesCumulees;
  THashMap<std::string, TypeDescriptifColonne> Descripteurs;
  THashMap<int32_t, TypeDescriptifColonne> Surcolonnes;
  // The data rows of each side, top first.
  std::vector<std::string> Cachees;
  std::vector<std::string> Affichees;
  int32_t NombreCumuls = 0;
  int32_t NombreNiveauxMax = 0;
  bool AvecCumulZero = true;
  bool AvecColonneCumul = false;
  bool ToutesFixes = false;
  bool CumulsParMarquage = false;
  bool AvecSurcolonnes = false;

  // Stores the choices, loads the descriptors, fills both sides and applies the cumul count.
  void Initialiser(const std::vector<TypeDescriptifColonne>& ADescripteurs, int32_t ANombreMaxChoix, bool AAvecCumulZero,
                   int32_t ANombreCumuls, int32_t ANombreNiveauxMax, bool AAvecColonneCumul);
  void Reinitialiser();
  void SetSurcolonnes(const THashMap<int32_t, TypeDescriptifColonne>& ASurcolonnes, bool AAvecSurcolonnes);

  // Whether the cumul definition is offered at all.
  bool AvecDefinitionCumul() const { return NombreNiveauxMax > 0; }
  const char* FicheAide() const { return ToutesFixes ? CFicheAideChoixColonneSaufOrdre : CFicheAideChoixColonne; }

  // The entries of the cumul-count combo and the one that stands for the current count.
  std::vector<std::string> EntreesCombo() const { return FEntreesCombo; }
  int32_t IndexCombo() const;
  // The count an entry of the combo stands for.
  int32_t NombreDeLIndex(int32_t AIndex) const { return AIndex + (AvecCumulZero ? 0 : 1); }

  bool EstCumulValide(int32_t ANombre) const;
  // Applies a valid count; false (nothing changed) otherwise.
  bool AppliquerNombreCumuls(int32_t ANombre);
  void CalculerColonnesCumulees();
  bool EstNiveauCumul(const std::string& ANom) const;

  // May the column leave its side; ALignesChoisies are the selected rows of the shown side.
  bool PassageAutorise(const std::string& ANom, const std::vector<int32_t>& ALignesChoisies) const;
  // Moves the columns the passage rule lets go to the other side; returns those moved.
  std::vector<std::string> Transferer(TypeListeSelection AVers, const std::vector<std::string>& ANoms,
                                      const std::vector<int32_t>& ALignesChoisies);
  // May the selected shown rows move from AAncienne to ANouvelle (rows of the shown side).
  bool PeutDeplacer(int32_t AAncienne, int32_t ANouvelle, const std::vector<int32_t>& ALignesChoisies) const;
  // The panel's up and down buttons: the move rule from the first selected row one row up or
  // down; false without selection.
  bool PeutMonter(const std::vector<int32_t>& ALignesChoisies) const;
  bool PeutDescendre(const std::vector<int32_t>& ALignesChoisies) const;
  // The reorder of the shown side: false when refused.
  bool Deplacer(int32_t AAncienne, int32_t ANouvelle, const std::vector<int32_t>& ALignesChoisies);

  // Puts a family's column back on its side, known before or not; false when it is on a side.
  bool AjouterColonne(const TypeDescriptifColonne& ADescripteur);
  // A family's count changes: its columns appear on their side or leave both; the names of
  // those that appeared or left.
  std::vector<std::string> ChangerNombreFamille(IUtilitaireAffichageColonneDynamique& AFamille, int32_t ANombre);
  // Takes a column off both sides (a family of columns shrinks).
  void RetirerColonne(const std::string& ANom);

  int32_t NumeroElement(const std::string& ANom) const;
  // The name of an element number; empty outside.
  std::string NomElement(int32_t ANumero) const;
  // The sides as a transfer panel shows them, names in the order of its rows.
  void DefinirCotes(std::vector<std::string> ACachees, std::vector<std::string> AAffichees);
  // The column's place in the column order; -1 when unknown.
  int32_t PositionOrdre(const std::string& ANom) const;
  void MarquerVisible(const std::string& ANom, bool AVisible);
  std::string GetNomColonneLigne(TypeListeSelection AZone, int32_t ARow) const;
  int32_t GetResultat(TListePairesColonnes& AResultat) const;
  std::vector<TypeDescriptifColonne> GetDescripteurs() const;
  // The HTML caption a dragged line shows; empty outside the side's rows.
  std::string TexteDrag(TypeListeSelection AZone, int32_t ARow) const;
  // The caption style of the column at a data row (0-based) of one side.
  TypeStyleLigneChoixColonne StyleLigne(TypeListeSelection AZone, int32_t ARow) const;

private:
  std::vector<std::string> FEntreesCombo;
  void ChargerDescripteurs(const std::vector<TypeDescriptifColonne>& ADescripteurs);
  void RemplirCombo(int32_t ANombreMaxChoix);
  void TrierAffichees();
  bool EstAffichee(const std::string& ANom) const;
  TypeDescriptifColonne Descripteur(const std::string& ANom) const { return Descripteurs.GetItem(ANom); }
};
