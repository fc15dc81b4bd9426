#pragma once
// The banner instanciator: the main window asks it for the banner frame of the entity it shows,
// with the menus the banner wants in the menu bar. Each kind of entity brings its own (the
// product's managed servers, the list of remote servers).

#include <vector>

#include "AdminServeur/Application/ActionsAssistance.h"
#include "AdminServeur/Application/UtilitairesAffichageAdminServeur.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/Menus.h"

class TEntiteAdministrable;
class TGestionMenuConfigurationAdminServeur;
class TVnSkinData;

struct IInstanciateurFrameAdminServeur : IInterface
{
  VN_IID(IInstanciateurFrameAdminServeur, "{1B9F5E7F-DCD6-4EB0-B831-CA4DB276641A}");
  // The frame belongs to the caller. AMenus receives the groups of items to add under the main
  // menu; AFournisseurAssistance the provider of the entity's assistance actions, nil when the
  // banner offers none.
  virtual TCustomFrame* CreerFrameBandeau(TComponent* AOwner, TMainMenu* AMenuPrincipal, TEntiteAdministrable* AEntite,
                                          TVnSkinData* ASkinData, TColor ACouleurFond, const std::string& ALogoEnteteFicheAssistance,
                                          TGestionMenuConfigurationAdminServeur* AMenuConfiguration, std::vector<TypeInfosMenus>& AMenus,
                                          IPtr<IFournisseurActionsAssistance>& AFournisseurAssistance) = 0;
};
