#pragma once
// The counts of a database's main data, side by side in up to three lists: "Ressources",
// "Données Klt" and "Données BREVANE", each list titled by its group and showing one row per kind
// that the console's product shows, with its count.
//
//   auto* LFrame = TVnSkinFrame::CreateAvecSkinData<TFrameDonneesQuantitatives>(LOwner, LSkinData);
//   LFrame->Parent = LPanneau;
//   LFrame->Initialiser(LFournisseur, LApplicationConsole, false);
//   int32_t LLargeur = LFrame->LargeurTotale();   // every list the widest one's width
//   int32_t LHauteur = LFrame->GetHauteurMax();
//
// A group without any row gets no list. The frame owns its lists and their contents.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Application/I_FournisseurDonneesQuantitativesBaseHlv.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Selections/ContenuSelecAff.h"
#include "CommunProduits/Affichage/Selections/TableAff.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"

class TListeSelec;
class TVnSkinPanel;

// One row: a kind with its name and its count.
struct TypeAffDonneeQuantitativeBase
{
  int32_t FValeurTri = 0;
  std::string NomDonnee;
  int32_t Donnee = 0;
  TypeDonneeQuantitativeBaseHlv TypeDonnee = DQ_Matieres;
};
VN_RECORD(TypeAffDonneeQuantitativeBase, VN_CHAMP(FValeurTri), VN_CHAMP(NomDonnee), VN_CHAMP(Donnee), VN_CHAMP(TypeDonnee));

// The rows of one group, in kind order. Column 0 is the name, column 1 the count.
class TTableAffHlvDonneesQuantitatives : public TTableAff<TypeAffDonneeQuantitativeBase>
{
  using TBase = TTableAff<TypeAffDonneeQuantitativeBase>;
  VN_CLASSE(TTableAffHlvDonneesQuantitatives, TBase)
public:
  // Without a provider every count is 0; without an identity only the merged display shows rows.
  TTableAffHlvDonneesQuantitatives(int32_t AGroupe, const IPtr<IFournisseurDonneesQuantitativesBaseHlv>& AFournisseur,
                                   const IPtr<IInformationApplication>& AApplication, bool AModeFusionne);

  int32_t GetGroupe() const { return FGroupe; }
  const std::string& GetTitre() const { return FTitre; }
  int32_t NombreLignes() const;
  // The rows in kind order.
  std::vector<TypeAffDonneeQuantitativeBase> Lignes() const;

  std::string GetTexte(uint32_t ANumero, const TypeAffDonneeQuantitativeBase& AContenu, int32_t ACol) override;
  int32_t ComparerSurColonne(const TypeAffDonneeQuantitativeBase& A, const TypeAffDonneeQuantitativeBase& B, int32_t ACol) override;

private:
  int32_t FGroupe;
  std::string FTitre;
};

// The list content of one group's table, which it owns; the list shows the group's title in its
// title row.
class TContenuAffHlvDonneesQuantitatives : public TContenuSelecAff<TypeAffDonneeQuantitativeBase>
{
  using TBase = TContenuSelecAff<TypeAffDonneeQuantitativeBase>;
  VN_CLASSE(TContenuAffHlvDonneesQuantitatives, TBase)
public:
  explicit TContenuAffHlvDonneesQuantitatives(TTableAffHlvDonneesQuantitatives* ATable);

  TTableAffHlvDonneesQuantitatives* GetTable() const;
  std::string GetTitre() const;

  std::string GetTitreColonne(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre) override;
  bool GetOptionsAffichageTitre(TListeSelec* AListe, TypeLigneTitre ALigneTitre, int32_t AColonne,
                                TypeOptionsAffichageTitre& AOptions) override;
  bool GetOptionsAffichageContenu(TListeSelec* AListe, uint32_t ANumero, TypeAffDonneeQuantitativeBase& AContenu, int32_t ACol,
                                  int32_t ALigne, TypeOptionsAffichageCellule& AOptions) override;
};

class TFrameDonneesQuantitatives : public TVnSkinFrame, public IContainerListeSelec
{
  VN_CLASSE(TFrameDonneesQuantitatives, TVnSkinFrame, IContainerListeSelec)
public:
  explicit TFrameDonneesQuantitatives(TComponent* AOwner = nullptr);
  ~TFrameDonneesQuantitatives() override;
  void BeforeDestruction() override;

  // Builds the lists of the groups 0, 1 and 2 in that order, those with rows only; a second call
  // replaces the lists of the first.
  void Initialiser(const IPtr<IFournisseurDonneesQuantitativesBaseHlv>& AFournisseur, const IPtr<IInformationApplication>& AApplication,
                   bool AModeFusionne);
  // Gives every list the widest one's width; the lists' widths with the gaps between them.
  int32_t LargeurTotale();

  TVnSkinPanel* PanelDonnees() const { return FPanelDonnees; }
  const std::vector<TListeSelec*>& Listes() const { return FListes; }
  const std::vector<TContenuAffHlvDonneesQuantitatives*>& Contenus() const { return FContenus; }
  // The largest width and height the lists asked for.
  int32_t GetLargeurMax() const { return FLargeurMax; }
  int32_t GetHauteurMax() const { return FHauteurMax; }

  // ---- IContainerListeSelec: only the wanted sizes matter here.
  void SurChangementSelection(IListeSelec*) override {}
  void SurValidation(IListeSelec*, TypeEtatValidation) override {}
  void SurModification(IListeSelec*, int32_t, int32_t) override {}
  void SurEdition(IListeSelec*, bool) override {}
  void Redimensionner(IListeSelec* AListe, int32_t ALargeur, int32_t AHauteur) override;

protected:
  void ConstruireFrame() override;

private:
  void LibererListes();

  TVnSkinPanel* FPanelDonnees = nullptr;
  std::vector<TListeSelec*> FListes;
  std::vector<TContenuAffHlvDonneesQuantitatives*> FContenus;
  int32_t FLargeurMax = 0;
  int32_t FHauteurMax = 0;
};
