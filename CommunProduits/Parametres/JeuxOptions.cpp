/*
 * Registers the wrapper class of each option set, not a wrapper object: each call passes the
 * address of the class's static descriptor.
 */
#include "CommunProduits/Parametres/JeuxOptions.h"

#include "CommunProduits/Parametres/OptionsAdminServeur.h"
#include "CommunProduits/Parametres/OptionsApplication.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/OptionsCommunProduitsFichiersInternet.h"
#include "CommunProduits/Parametres/OptionsHalvec.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Parametres/OptionsServeurHalvec.h"

void EnregistrerJeuxOptions()
{
  // The calls follow the order given in the header. A set left out here still takes its defaults
  // at start-up, since another module entry does that.
  EnregistrerOptionsWrapper(&TOptionsWrapperLibrairies::ClasseStatique());
  EnregistrerOptionsWrapper(&TOptionsWrapperAdminServeur::ClasseStatique());
  EnregistrerOptionsWrapper(&TOptionsWrapperCommunProduits::ClasseStatique());
  EnregistrerOptionsWrapper(&TOptionsWrapperCommunProduitsFichiersInternet::ClasseStatique());
  // This wrapper is declared in OptionsApplication.h and works on GOptionsApplication.
  EnregistrerOptionsWrapper(&TOptionsWrapperBREVANE::ClasseStatique());
  EnregistrerOptionsWrapper(&TOptionsWrapperHalvec::ClasseStatique());
  EnregistrerOptionsWrapper(&TOptionsWrapperServeurHalvec::ClasseStatique());
}
