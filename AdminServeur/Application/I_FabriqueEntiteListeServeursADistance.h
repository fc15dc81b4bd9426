#pragma once
// The server-bar entity of the remote-servers list and its banner, as the product's console
// class asks for them. The managed servers' subsystem registers the factory in the extension
// registry when it holds the entity; while none is registered, an active remote-servers list
// has no entity of its own in the server bar.

#include <cstdint>
#include <functional>
#include <string>

#include "AdminServeur/Application/I_InstanciateurFrameAdminServeur.h"
#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "AdminServeur/Serveurs/I_VerrouillageAdministrationAuthentification.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(EntiteAdministrableListeServeursADistance_RS_GestionServeurDistants, "Gestion des serveurs distants");

class TEntiteAdministrable;

// What the entity of the remote-servers list is made of.
struct TypeParametresEntiteListeServeursADistance
{
  IPtr<IVerrouillageAdministrationAuthentification> Verrouillage;
  IPtr<IGestionTraitementDiffere> TraitementsDifferes;
  std::string Libelle;
  // The caption of the page's tab; empty for the default.
  std::string LibelleOnglet;
  std::string NomIcone;
  std::string NomIcone64;
  IPtr<IListeServeursAdministresADistance> ListeServeurs;
  // The TCP port the creation line proposes for a new server.
  uint16_t PortParDefaut = 0;
  // The title of the list and the caption of its creation line; empty for the defaults.
  std::string TitreListe;
  std::string LibelleLigneCreation;
};

// The entity of the remote-servers list in the server bar and its banner, made by the managed
// servers' subsystem.
struct IFabriqueEntiteListeServeursADistance : IInterface
{
  VN_IID(IFabriqueEntiteListeServeursADistance, "{8E2D5B17-3C94-4F6A-A1E0-9D47B2C36F58}");
  // The entity (owned by the managed servers once handed to them).
  virtual TEntiteAdministrable* CreerEntite(const TypeParametresEntiteListeServeursADistance& AParametres) = 0;
  // The banner of the entity; AAPropos shows the product's about dialog.
  virtual IPtr<IInstanciateurFrameAdminServeur> CreerInstanciateurFrameBandeau(const std::string& ATexte,
                                                                               const std::function<void()>& AAPropos) = 0;
};
