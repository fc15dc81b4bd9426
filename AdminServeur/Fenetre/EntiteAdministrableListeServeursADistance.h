#pragma once
// The remote-servers list as an entity of the server bar: its one page shows the persisted list
// of the servers administered at a distance (FrameASListeServeursADistance.h). It is always
// connected, never asks for authentication and has no lock button.
//
//   auto* LEntite = Creer<TEntiteAdministrableListeServeursADistance>(LVerrou, LTraitements, "Gestion des serveurs distants", "",
//                                                                     "IconeAjouterServeur", "IconeServeur64", LListe, 8091, "", "");
//   LServeurs->Initialiser(LEntite);   // the set of managed servers holds it from then on
//
// The console's application object gets it through IFabriqueEntiteListeServeursADistance, which
// TFabriqueEntiteListeServeursADistance implements; the console level of the application object
// registers it.

#include <cstdint>
#include <functional>
#include <string>

#include "AdminServeur/Application/I_FabriqueEntiteListeServeursADistance.h"
#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(EntiteAdministrableListeServeursADistance_RS_AdministrationADistance, "Administration à distance");
VN_RESOURCESTRING(Const_AffichageAdministration_RS_AffListeServeursADistance, "Liste des serveurs");

// The key of the entity's one page and its icon.
inline constexpr const char* ClePageListeServeursADistance = "LISTESERVEURSADISTANCE";
inline constexpr const char* IconePageListeServeursADistance = "ConsoleListeServeur";

// The default TCP port of a new server when the application gives none.
inline constexpr uint16_t PortParDefautServeurADistance = 8091;

class TEntiteAdministrableListeServeursADistance : public TEntiteAdministrable
{
  VN_CLASSE(TEntiteAdministrableListeServeursADistance, TEntiteAdministrable)
public:
  // Empty texts give the defaults.
  TEntiteAdministrableListeServeursADistance(const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                                             const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes, const std::string& ANom,
                                             const std::string& ALibelleOnglet, const std::string& ANomIcone,
                                             const std::string& ANomIcone64, const IPtr<IListeServeursAdministresADistance>& AListe,
                                             uint16_t APortParDefaut, const std::string& ATitreListe,
                                             const std::string& ALibelleLigneCreation);

  const IPtr<IListeServeursAdministresADistance>& GetListeServeurs() const { return FListeServeurs; }
  const std::string& GetLibelleOnglet() const { return FLibelleOnglet; }
  uint16_t GetPortParDefaut() const { return FPortParDefaut; }
  const std::string& GetTitreListe() const { return FTitreListe; }
  const std::string& GetLibelleLigneCreation() const { return FLibelleLigneCreation; }

  IPtr<ICollectionAffichage> CreerCollectionAffichage() override;
  void SetVerrouille(bool AVerrouille) override { SetVerrouilleChamp(AVerrouille); }
  uint8_t GetGenre() override { return 1; }
  // "<the application's caption> - Administration à distance".
  std::string GetLibelle() override;
  bool EstCommunicationActive() override { return true; }
  bool EstConnecte() override { return true; }
  // Empty: the page is always shown.
  std::string GetMessageHTML() override { return {}; }
  // The console lock goes to the unlocked state: the list never asks for authentication.
  [[nodiscard]] bool Deverrouiller() override;
  bool AvecVerrouillage() override { return false; }

private:
  IPtr<IListeServeursAdministresADistance> FListeServeurs;
  std::string FLibelleOnglet;
  uint16_t FPortParDefaut;
  std::string FTitreListe;
  std::string FLibelleLigneCreation;
};

// What the application object asks for: the entity and its banner.
class TFabriqueEntiteListeServeursADistance : public TObjetInterfacable, public IFabriqueEntiteListeServeursADistance
{
  VN_CLASSE(TFabriqueEntiteListeServeursADistance, TObjetInterfacable, IFabriqueEntiteListeServeursADistance)
public:
  TEntiteAdministrable* CreerEntite(const TypeParametresEntiteListeServeursADistance& AParametres) override;
  IPtr<IInstanciateurFrameAdminServeur> CreerInstanciateurFrameBandeau(const std::string& ATexte,
                                                                       const std::function<void()>& AAPropos) override;
};
