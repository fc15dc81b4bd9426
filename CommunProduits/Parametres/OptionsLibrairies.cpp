#include "CommunProduits/Parametres/OptionsLibrairies.h"

#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"

const TypeOptionsLibrairies OptionsLibrairiesParDefaut{};
TypeOptionsLibrairies GOptionsLibrairies;

void InitialiserOptionsLibrairies()
{
  GOptionsLibrairies = OptionsLibrairiesParDefaut;
  // The lower subsystems read these options through the readers they declare.
  InstallerSourceOptionsDeveloppeur({&GOptionsLibrairies.assertions, &GOptionsLibrairies.EspionStructureVarne});
  InstallerLecteurDelaiAttenteMax([] { return GOptionsLibrairies.Interlocuteur.DelaiAttenteMax; });
}

void FinaliserOptionsLibrairies()
{
  InstallerLecteurDelaiAttenteMax(nullptr);
  InstallerSourceOptionsDeveloppeur({});
  GOptionsLibrairies = TypeOptionsLibrairies{};
}
