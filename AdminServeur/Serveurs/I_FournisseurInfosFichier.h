#pragma once
// What a product says of its database files: their extension, the filters of the file
// choosers, and the annex files its archives carry.

#include <string>

#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/Interface.h"

struct IFournisseurInfosFichier : IInterface
{
  VN_IID(IFournisseurInfosFichier, "{E0F1058F-DB38-4F24-83DA-899441CD4A65}");
  virtual std::string GetExtension() = 0;
  virtual TypeDefinitionsFiltre GetDefinitionsFiltre(bool AParametre) = 0;
  // The annex files of an archive the server builds.
  virtual TypeFichiersAnnexesArchives GetFichiersAnnexesArchives() = 0;
  // Those added to every archive the server builds on its own machine.
  virtual TypeFichiersAnnexesArchives GetFichiersAnnexesArchivesLocales() = 0;
};
