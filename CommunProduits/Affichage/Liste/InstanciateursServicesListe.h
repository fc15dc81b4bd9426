#pragma once
// The list services the application registers at start-up (I_ServicesListe.h): the factories of
// the column chooser, of the display-table viewer and of the statistics window. A factory stored
// in the set is handed out as it is; else each request makes a new one. The two dialogs belong to
// modules above this one: the application hands the set their makers when it creates it, and a
// factory without maker opens nothing.
//
//   auto LServices = IPtr<TInstanciateursServicesListe>(Creer<TInstanciateursServicesListe>());
//   LServices->DefinirCreateurFiche([](TWinControl* AOwner) { return CreerFicheChoixColonne(AOwner); });
//   TSingletonDictionnaireExtensions::AjouterExtensions({IInstanciateursServicesListe::IID},
//                                                       IPtr<IInterface>(static_cast<IInstanciateursServicesListe*>(LServices.get())));

#include <functional>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Graphiques/I_GenerationStatistiquesListe.h"
#include "CommunProduits/Affichage/Liste/FicheCPChoixColonne.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TCustomForm;
class TCustomXi;

VN_RESOURCESTRING(InstanciateursServicesListe_RS_SansInterfaceurListe,
                  "La table d'affichage de cette liste n'implémente pas IInterfaceurListe");
VN_RESOURCESTRING(InstanciateursServicesListe_RS_SansGetCustomXi, "La table d'affichage de cette liste n'implemente pas IGetCustomXi");
VN_RESOURCESTRING(InstanciateursServicesListe_RS_XiNonAssigne, "Attention ! FXi de l'interfaceur n'est pas assigné !");

// The makers of the column chooser, plain and with families of columns.
using TCreateurFicheChoixColonne = std::function<IPtr<IFicheCPChoixColonne>(TWinControl* AOwner)>;
using TCreateurFicheChoixColonneDynamique = std::function<IPtr<IFicheCPChoixColonne>(
  TWinControl* AOwner, const std::vector<IPtr<IUtilitaireAffichageColonneDynamique>>& AUtilitaires)>;
// The maker of the viewer of a display table, with the form it belongs to and the table itself.
using TCreateurVisualisateurTableAff = std::function<IPtr<IFicheVisuTableAff>(
  TCustomForm* AParent, const TRect& APosition, TCustomXi* AXi, const IPtr<IInterfaceurListe>& AInterfaceur,
  const IPtr<IHandlerEventFicheVisuTableAff>& AHandler, TVnSkinData* ASkinData, bool AOption)>;

// Makes the column chooser owned by the list's form.
class TInstanciateurFicheCPColonne : public TObjetInterfacable, public IInstanciateurFicheChoixColonne
{
  VN_CLASSE(TInstanciateurFicheCPColonne, TObjetInterfacable, IInstanciateurFicheChoixColonne)
public:
  TInstanciateurFicheCPColonne(TCreateurFicheChoixColonne ACreateur, TCreateurFicheChoixColonneDynamique ACreateurDynamique)
      : FCreateur(std::move(ACreateur)), FCreateurDynamique(std::move(ACreateurDynamique))
  {}
  // Nil without maker.
  IPtr<IFicheCPChoixColonne> CreerFiche(TWinControl* AOwner) override;
  IPtr<IFicheCPChoixColonne> CreerFicheDynamique(TWinControl* AOwner,
                                                 const std::vector<IPtr<IUtilitaireAffichageColonneDynamique>>& AUtilitaires) override;

private:
  TCreateurFicheChoixColonne FCreateur;
  TCreateurFicheChoixColonneDynamique FCreateurDynamique;
};

// Opens the developer viewer of the Xi table behind a list, in the list's form (the main form
// when the list has none). A table that cannot be shown is told in an information box and
// nothing opens.
class TInstanciateurVisualisateurTableAffXi : public TObjetInterfacable, public IInstanciateurVisuTableAff
{
  VN_CLASSE(TInstanciateurVisualisateurTableAffXi, TObjetInterfacable, IInstanciateurVisuTableAff)
public:
  explicit TInstanciateurVisualisateurTableAffXi(TCreateurVisualisateurTableAff ACreateur) : FCreateur(std::move(ACreateur)) {}
  IPtr<IFicheVisuTableAff> CreerVisualisateur(TControl* AListe, const TRect& APosition, const IPtr<IInterfaceurListe>& AInterfaceur,
                                              const IPtr<IHandlerEventFicheVisuTableAff>& AHandler, TVnSkinData* ASkinData,
                                              bool AOption) override;

private:
  TCreateurVisualisateurTableAff FCreateur;
};

class TInstanciateursServicesListe : public TObjetInterfacable, public IInstanciateursServicesListe
{
  VN_CLASSE(TInstanciateursServicesListe, TObjetInterfacable, IInstanciateursServicesListe)
public:
  // Factories handed out in place of new ones; nil gives the new ones back.
  void SetInstanciateurChoixColonne(const IPtr<IInstanciateurFicheChoixColonne>& A) { FInstanciateurChoixColonne = A; }
  void SetInstanciateurVisuTableAff(const IPtr<IInstanciateurVisuTableAff>& A) { FInstanciateurVisuTableAff = A; }
  void SetInstanciateurStatistiques(const IPtr<IInstanciateurStatistiquesListe>& A) { FInstanciateurStatistiques = A; }
  // The makers the new factories are given.
  void DefinirCreateurFiche(TCreateurFicheChoixColonne A) { FCreateurFiche = std::move(A); }
  void DefinirCreateurFicheDynamique(TCreateurFicheChoixColonneDynamique A) { FCreateurFicheDynamique = std::move(A); }
  void DefinirCreateurVisualisateur(TCreateurVisualisateurTableAff A) { FCreateurVisualisateur = std::move(A); }
  // The combo boxes of the chooser this module makes when no other maker was given.
  void DefinirCreateurCombo(TCreateurComboChoixColonne A) { FCreateurCombo = std::move(A); }

  IPtr<IInstanciateurFicheChoixColonne> GetInstanciateurChoixColonne() override;
  IPtr<IInstanciateurVisuTableAff> GetInstanciateurVisuTableAff() override;
  // The statistics window has no factory of its own yet: nil unless one is stored.
  IPtr<IInstanciateurStatistiquesListe> GetInstanciateurStatistiques() override;

private:
  IPtr<IInstanciateurFicheChoixColonne> FInstanciateurChoixColonne;
  IPtr<IInstanciateurVisuTableAff> FInstanciateurVisuTableAff;
  IPtr<IInstanciateurStatistiquesListe> FInstanciateurStatistiques;
  TCreateurFicheChoixColonne FCreateurFiche;
  TCreateurFicheChoixColonneDynamique FCreateurFicheDynamique;
  TCreateurVisualisateurTableAff FCreateurVisualisateur;
  TCreateurComboChoixColonne FCreateurCombo;
};
