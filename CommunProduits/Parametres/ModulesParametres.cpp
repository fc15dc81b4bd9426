#include "CommunProduits/Parametres/ModulesParametres.h"

#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Parametres/CorrecteurOrthographique.h"
#include "CommunProduits/Parametres/DelegationAuthentificationAS.h"
#include "CommunProduits/Parametres/JeuxOptions.h"
#include "CommunProduits/Parametres/LecteursOptionsLibrairies.h"
#include "CommunProduits/Parametres/OptionsAdminServeur.h"
#include "CommunProduits/Parametres/OptionsApplication.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/OptionsCommunProduitsFichiersInternet.h"
#include "CommunProduits/Parametres/OptionsHalvec.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Parametres/OptionsServeurHalvec.h"
#include "CommunProduits/Parametres/Type_AuthentificationAS.h"

namespace
{
const TModule GModules[] = {
  // The summaries arrive inside serialised answers and are created by class name.
  {"DelegationAuthentificationAS", &DeclarerClassesDelegationAuthentificationAS, nullptr},
  // Proxies and invokers of the managed servers' contracts are built from these declarations.
  {"ContratsServeursAdministres", &DeclarerServicesContratsServeursAdministres, nullptr},
  // The login's refusals come back from the servers as their own classes.
  {"Type_AuthentificationAS", &DeclarerExceptionsAuthentificationAS, nullptr},
  // The working option records take their declared defaults before anything reads them; the
  // start-up hook then overrides them from their files, and runs the spell-checker probe.
  {"OptionsParametrables", &InitialiserOptionsParametrables, nullptr},
  {"OptionsLibrairies", &InitialiserOptionsLibrairies, &FinaliserOptionsLibrairies},
  // The lower subsystems read these options through the readers they declare.
  {"LecteursOptionsLibrairies", &InitialiserLecteursOptionsLibrairies, &FinaliserLecteursOptionsLibrairies},
  // Two Booleans: nothing to release at shut-down.
  {"OptionsAdminServeur", &InitialiserJeuOptions<GOptionsAdminServeur, OptionsAdminServeurParDefaut>, nullptr},
  {"OptionsCommunProduits", &InitialiserJeuOptions<GOptionsCommunProduits, OptionsCommunProduitsParDefaut>,
   &FinaliserJeuOptions<GOptionsCommunProduits>},
  {"OptionsCommunProduitsFichiersInternet",
   &InitialiserJeuOptions<GOptionsCommunProduitsFichiersInternet, OptionsCommunProduitsFichiersInternetParDefaut>,
   &FinaliserJeuOptions<GOptionsCommunProduitsFichiersInternet>},
  {"OptionsServeurHalvec", &InitialiserJeuOptions<GOptionsServeurHalvec, OptionsServeurHalvecParDefaut>,
   &FinaliserJeuOptions<GOptionsServeurHalvec>},
  {"CorrecteurOrthographique", &ChainerVerificationFabriqueCorrecteur, nullptr},
  {"OptionsHalvec", &InitialiserJeuOptions<GOptionsHalvec, OptionsHalvecParDefaut>, &FinaliserJeuOptions<GOptionsHalvec>},
  {"OptionsApplication", &InitialiserJeuOptions<GOptionsApplication, OptionsApplicationParDefaut>,
   &FinaliserJeuOptions<GOptionsApplication>},
  {"EnregistrementOptions", &EnregistrerJeuxOptions, nullptr},
};
}  // namespace

TListeModules ModulesParametres() { return GModules; }
