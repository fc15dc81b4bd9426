#pragma once
// The option editor as a managed server's dynamic options open it: registered in the extension
// registry at start-up by the programs with windows (ModulesOptionsAffichage), found there by
// the dynamic-options object.

#include <string>
#include <vector>

#include "CommunProduits/Parametres/OptionsParametrables.h"

// The option editor in server mode: true when the user confirmed, with the sorted names of the
// sets to save and of the sets whose saved files go.
struct IEditeurOptionsDynamiques : IInterface
{
  VN_IID(IEditeurOptionsDynamiques, "{C035CFD0-3911-4910-AB56-B2B014763444}");
  virtual bool Editer(const std::string& ATitre, const std::vector<TOptionsWrapper*>& AOptions,
                      std::vector<std::string>& AOptionsASauvegarder, std::vector<std::string>& AFichiersOptionsASupprimer) = 0;
};

// The editor over EditerOptionsServeur.
IPtr<IEditeurOptionsDynamiques> CreerEditeurOptionsDynamiques();
