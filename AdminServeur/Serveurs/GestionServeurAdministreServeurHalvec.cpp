#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"

#include "AdminServeur/Serveurs/GestionASPublicationData.h"

void ActualiserActionMiseEnService(TAction& AAction, const TypeEtatMiseEnService& AEtat)
{
  const bool LPossible = AEtat.BaseChargee && AEtat.CommunicationActive;
  AAction.SetEnabled(LPossible);
  AAction.SetCaption(LPossible && AEtat.Publie ? GestionServeurAdministreServeurHalvec_RS_ArreterMiseEnService.Texte()
                                               : GestionServeurAdministreServeurHalvec_RS_MettreEnService.Texte());
}

void BasculerMiseEnService(TGestionServeurAdministre& AServeur)
{
  TGestionASPublicationData* LPublication = AServeur.Get_<TGestionASPublicationData>();
  if (!LPublication || !AServeur.Deverrouiller())
    return;
  if (LPublication->GetPublie())
    LPublication->Depublier();
  else
    LPublication->Publier();
}

std::string LibelleActionServiceWindowsServeurHalvec(uint8_t AGenre)
{
  switch (AGenre) {
    case 0: return GestionServeurAdministreServeurHalvec_RS_InstallerServiceWindows;
    case 1: return GestionServeurAdministreServeurHalvec_RS_DemarrerServiceWindows;
    case 2: return GestionServeurAdministreServeurHalvec_RS_ArreterServiceWindows;
    default: return {};
  }
}
