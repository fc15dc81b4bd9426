#pragma once
// The base of the column descriptors of the console's client lists, and the widening rules that
// share a list's spare width among its columns.
//
// A descriptor is made and added to its list in one call, or takes its captions, width and flags
// from a column utility that knows the named columns of a screen:
//
//   class TColonneEleve : public TVnInfoColonneClientGraphique
//   {
//   public:
//     TColonneEleve(TVnSkinListe* AListe, const TObjetsParClasse& AObjets)
//     {
//       CreateTitre(AListe, AObjets, "Eleve", "Élève", "Nom de l'élève", 120, "", true, nullptr);
//     }
//   };
//
//   TTableElargissementsColonnes LElargissements;
//   LElargissements.DefinirElargissement("Eleve", 1, 0);
//   LElargissements.DefinirElargissement("Classe", 1, 40);
//   (void)LElargissements.Elargir(Liste, LLargeurLibre);

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Fondation/Generics.HashMap.h"
#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Systeme/Interface.h"

class TVnSkinListe;

// What a screen knows of its named columns: captions, widths and flags.
struct IUtilitaireAffichageColonneStr : IInterface
{
  VN_IID(IUtilitaireAffichageColonneStr, "{9D0F3E51-6C2B-4A7E-B8D4-1F5A2C7E90B3}");
  virtual std::string GetLibelleCourt(const std::string& ANom) = 0;
  virtual std::string GetLibelleLong(const std::string& ANom) = 0;
  virtual int32_t GetLargeur(const std::string& ANom) = 0;
  virtual std::string GetHint(const std::string& ANom) = 0;
  virtual bool EstToujoursVisible(const std::string& ANom) = 0;
  virtual bool EstEditable(const std::string& ANom) = 0;
  // Weak: the picture belongs to the utility.
  virtual TGraphic* GetImage(const std::string& ANom) = 0;
  virtual std::string GetChaineLargeurInitiale(const std::string& ANom) = 0;
};

// The interfaces a descriptor may pick what it needs from, by identifier.
using TInterfacesParIID = THashMap<TGUID, IPtr<IInterface>>;

class TVnInfoColonneClientGraphique : public TAbstractInfoColonne
{
  VN_CLASSE(TVnInfoColonneClientGraphique, TAbstractInfoColonne)
public:
  TVnInfoColonneClientGraphique() = default;

  using TAbstractInfoColonne::CreateNbChr;
  using TAbstractInfoColonne::CreateNom;
  using TAbstractInfoColonne::CreateTitre;

  // The constructors that add the column to the inner grid of AListe (the panel).
  virtual void CreateNom(TVnSkinListe* AListe, const TObjetsParClasse& AObjets, const std::string& ANom, int32_t ALargeur,
                         const std::string& ADefaultHintCelluleTitre);
  virtual void CreateTitre(TVnSkinListe* AListe, const TObjetsParClasse& AObjets, const std::string& ANom, const std::string& ATitreCourt,
                           const std::string& ATitreLong, int32_t ALargeur, const std::string& ADefaultHintCelluleTitre,
                           bool AToujoursVisible, TGraphic* AImage);
  virtual void CreateNbChr(TVnSkinListe* AListe, const TObjetsParClasse& AObjets, const std::string& ANom, const std::string& ATitreCourt,
                           const std::string& ATitreLong, const std::string& ADefaultHintCelluleTitre, int32_t ANombreDefaultChar,
                           bool AToujoursVisible, TGraphic* AImage);
  // Everything asked of AUtilitaireColonne for ANom; the column belongs to AListe (the grid
  // itself) but is not added to it: the caller adds it.
  virtual void CreateUtil(TVarneListe* AListe, const std::string& ANom, const IPtr<IUtilitaireAffichageColonneStr>& AUtilitaireColonne,
                          const TObjetsParClasse& AObjets);
  // A column without grid, described by the column utility found among AInterfaces.
  virtual void CreateIO(const std::string& ANom, const TObjetsParClasse& AObjets, const TInterfacesParIID& AInterfaces);
  virtual void RecupererInterfaces(const TInterfacesParIID& AInterfaces);

  // The panel found among AObjets lends its grid to a column that has none yet.
  void RecupererObjets(const TObjetsParClasse& AObjets) override;

  const IPtr<IUtilitaireAffichageColonneStr>& UtilitaireColonne() const { return FUtilColStr; }

protected:
  IPtr<IUtilitaireAffichageColonneStr> FUtilColStr;

private:
  // The grid of the panel before the inherited constructor runs; nil without a panel.
  void RattacherPanneau(TVnSkinListe* AListe);
  void AjouterALaGrille();
};

// The base of the client-list columns whose subclasses draw their cells and titles and edit their
// cells themselves; it only gives them one class to derive from.
class TVnInfoColonneSuppressionDefinirColonnesAEradiquer : public TVnInfoColonneClientGraphique
{
  VN_CLASSE(TVnInfoColonneSuppressionDefinirColonnesAEradiquer, TVnInfoColonneClientGraphique)
public:
  TVnInfoColonneSuppressionDefinirColonnesAEradiquer() = default;
};

// One widening rule: the column's share of the spare width and its largest extra width (0: no
// limit); Priorite is the spare width at which the column reaches its limit per share unit.
struct TypeElargissementColonne
{
  std::string Nom;
  int32_t Coeff = 0;
  int32_t Maximum = 0;
  double Priorite = std::numeric_limits<double>::infinity();
};

class TTableElargissementsColonnes
{
public:
  TTableElargissementsColonnes() { Clear(); }

  void Clear();
  // A rule for ANomColonne. Only a positive share is kept: a share of zero or less widens
  // nothing and would make the remaining shares sum to zero while the width is shared.
  void DefinirElargissement(const std::string& ANomColonne, int32_t ACoefficient, int32_t AMaximum);
  // Shares AEspaceDisponible among the shown columns of AListe that have a rule, the capped
  // columns first; the width actually given.
  int32_t Elargir(TVnSkinListe* AListe, int32_t AEspaceDisponible);

  int32_t Count() const { return FCount; }
  const TypeElargissementColonne& Regle(int32_t AIndex) const { return FColonnes.at(static_cast<size_t>(AIndex)); }

private:
  int32_t FCount = 0;
  std::vector<TypeElargissementColonne> FColonnes;
};
