#pragma once
// The console's customisation as the product class hands it to the application object and the
// main window: what the main window shows, how managed servers and their banners are made, and
// the server-bar entity of the remote-servers list.
//
//   TypePersonnalisationAffichage LAffichage;
//   LAffichage.Init();                          // every field cleared, the two removal questions set
//   LAffichage.NomImageProduit = "LogoBrevane";

#include <cstdint>
#include <string>

#include "AdminServeur/Application/I_InstanciateurFrameAdminServeur.h"
#include "AdminServeur/Serveurs/I_InstanciateurGestionServeurAdministre.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Parametres/ParamConfigAdminWindows.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(PersonnalisationAdminServeur_RS_ConfirmationSuppressionSansSWin, "Confirmez-vous la suppression de ce serveur ?");
VN_RESOURCESTRING(PersonnalisationAdminServeur_RS_ConfirmationSuppressionAvecSWin,
                  "Confirmez-vous la suppression de ce serveur ainsi que le service windows associé ?");

class TEntiteAdministrable;

struct TypePersonnalisationAffichage
{
  std::string NomImageProduit;
  std::string NomImageVerrouillage;
  std::string LogoEnteteFicheAssistance;
  bool StrechImageVerrouillage = false;
  std::string NomImageBoutonDemarrer;
  std::string IdentifiantMFicheDemarrer;
  TJeuxCouleurs JeuxCouleursAffichage;
  TColor CouleurFond = 0;
  std::string TitreMenuAjoutServeur;
  std::string MessageConfirmationAjoutServeur;
  std::string MessageConfirmationSuppressionServeurSansSWin;
  std::string MessageConfirmationSuppressionServeurAvecSWin;
  TypeAffichagesConfigAdminWindows OptionsAdminConfigSuppl;
  int32_t MinHeight = 0;
  int32_t MinWidth = 0;
  bool OcculterModificationLibelles = false;

  // Clears every field, then sets the two removal questions.
  void Init();
};

struct TypePersonnalisationInstanciationServeursAdministres
{
  IPtr<IInstanciateurGestionServeurAdministre> Instanciateur;
  IPtr<IInstanciateurFrameAdminServeur> InstanciateurFrameBandeau;
  int32_t NombreMaximumServeurs = 0;
  bool SupporterAugmentationNombreMaximumServeurs = false;
};

struct TypePersonnalisationInstanciateurServeurs
{
  TEntiteAdministrable* EntiteInstanciateurServeurs = nullptr;  // weak; nil when there is no remote-servers list
  IPtr<IInstanciateurFrameAdminServeur> InstanciateurFrameBandeau;
};
