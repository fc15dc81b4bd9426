#include "AdminServeur/Application/FabriquesServicesApplication.h"

#include "CommunProduits/Fondation/GestionIcu.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"

IPtr<IInterface> TFabriquesServicesApplicationVarne::CreerGestionIcu()
{
  // The option is read here, at start, once: changing it needs a restart.
  return IPtr<IInterface>(IPtr<IGestionIcu>(Creer<TGestionIcu>(GOptionsLibrairies.ComparaisonsParIcu)));
}

IPtr<IAttente> TFabriquesServicesApplicationVarne::CreerAttenteApplicationConsole()
{
  return IPtr<IAttente>(Creer<TAttenteApplicationConsole>());
}
