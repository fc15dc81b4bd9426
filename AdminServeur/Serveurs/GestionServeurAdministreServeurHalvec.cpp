#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"

#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "AdminServeur/Serveurs/GestionASPublicationData.h"
#include "AdminServeur/Serveurs/Qui.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/OptionsCommunProduitsFichiersInternet.h"
#include "CommunProduits/Parametres/OptionsHalvec.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Parametres/OptionsServeurHalvec.h"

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

TypeEtatMiseEnService EtatMiseEnServiceServeurHalvec(TGestionServeurAdministre& AServeur, bool ABaseChargee)
{
  TypeEtatMiseEnService LEtat;
  if (TGestionASConfCommunication* LConf = AServeur.Get_<TGestionASConfCommunication>())
    LEtat.CommunicationActive = LConf->GetEtatActivation().ActifTcp;
  LEtat.BaseChargee = ABaseChargee;
  if (TGestionASPublicationData* LPublication = AServeur.Get_<TGestionASPublicationData>())
    LEtat.Publie = LPublication->GetPublie();
  return LEtat;
}

TActionMiseEnServiceServeurHalvec::TActionMiseEnServiceServeurHalvec(TGestionServeurAdministre* AServeur,
                                                                     std::function<TypeEtatMiseEnService()> AEtat)
  : TAction(nullptr), FServeur(AServeur), FEtat(std::move(AEtat))
{
  SetCaption(GestionServeurAdministreServeurHalvec_RS_MettreEnService.Texte());
  OnUpdate = TNotifyEvent(this, &TActionMiseEnServiceServeurHalvec::SurUpdate);
  OnExecute = TNotifyEvent(this, &TActionMiseEnServiceServeurHalvec::SurExecute);
}

void TActionMiseEnServiceServeurHalvec::SurUpdate(TObject*)
{
  ActualiserActionMiseEnService(*this, FEtat ? FEtat() : TypeEtatMiseEnService());
}

void TActionMiseEnServiceServeurHalvec::SurExecute(TObject*)
{
  BasculerMiseEnService(*FServeur);
}

std::vector<TOptionsWrapper*> CreerOptionsWrappersServeurHalvec()
{
  return {Creer<TOptionsWrapperLibrairiesAS>(), Creer<TOptionsWrapperCommunProduitsAS>(), Creer<TOptionsWrapperCommunProduitsFichiersInternetAS>(),
          Creer<TOptionsWrapperHalvecAS>(), Creer<TOptionsWrapperServeurHalvecAS>()};
}

void InitialiserGestionSessionsServeurHalvec(IGestionSessionsUtilisateurs& ASessions)
{
  ASessions.AjouterInstanciateurQui(IPtr<IInstanciateurQui>(Creer<TInstanciateurQuiAdministratifAS>()));
  ASessions.AjouterRemplisseurSession(IPtr<IRemplisseurSessionUtilisateur>(Creer<TRemplisseurSessionAdministratifAS>()));
  ASessions.AjouterInstanciateurQui(IPtr<IInstanciateurQui>(Creer<TInstanciateurQuiAdminServeurPremiereConnexion>()));
  ASessions.AjouterRemplisseurSession(IPtr<IRemplisseurSessionUtilisateur>(Creer<TRemplisseurSessionAdminServeurPremiereConnexion>()));
}
