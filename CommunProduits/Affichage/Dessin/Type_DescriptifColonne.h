#pragma once
// The light description of a list column that the skinned list and its column chooser
// exchange: names, captions, flags, title picture, rank, and the sub-columns of a super-column.
//
//   TypeDescriptifColonne LSur = TypeDescriptifColonne::CreateSurcol("Identité", LNom);
//   LSur.AjouterSouscolonne(LPrenom);
//   TUtilitaireDescriptifColonne::Trier(LDescriptifs.data(), int(LDescriptifs.size()));

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TGraphic;

VN_RESOURCESTRING(Type_DescriptifColonne_RS_NomSurcolonne_D, "Surcol_%d");
VN_RESOURCESTRING(Type_DescriptifColonne_RS_Jonction_SS, "%s / %s");

struct TypeDescriptifColonne
{
  std::string Nom;
  std::string LibelleCourt;
  std::string LibelleLong;
  std::string Hint;
  bool Visible = false;
  bool ToujoursVisible = false;
  bool Fixe = false;
  bool Cachee = false;  // kept out of the chooser
  bool Cumulable = false;
  bool Cumulee = false;
  bool AvecImgPaletteCouleur = false;
  bool FixedRight = false;
  bool EstAutogen = false;  // a super-column whose names are composed from its sub-columns'
  TGraphic* Image = nullptr;  // not owned
  TypeInfoChar InfoGlyvoFont;
  TColor Couleur = 0;
  int Rang = 0;
  int IndexSurcolonne = 0;
  std::vector<TypeDescriptifColonne> Souscolonnes;

  static TypeDescriptifColonne Create(const std::string& ANom, const std::string& ALibelleCourt, const std::string& ALibelleLong,
                                      const std::string& AHint, bool AVisible, bool AToujoursVisible, bool AFixe, int ARang,
                                      int AIndexSurcolonne);
  static TypeDescriptifColonne CreateSurcol(const std::string& ALibelle, const TypeDescriptifColonne& ASouscolonne);
  void AjouterSouscolonne(const TypeDescriptifColonne& ASouscolonne);
};

class TUtilitaireDescriptifColonne
{
public:
  // Right-fixed columns last, then by rank, then the visible ones first.
  static void Trier(TypeDescriptifColonne* ADescriptifs, int ACount);
  static void Trier(std::vector<TypeDescriptifColonne>& ADescriptifs) { Trier(ADescriptifs.data(), static_cast<int>(ADescriptifs.size())); }
};
