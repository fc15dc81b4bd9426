#include "AdminServeur/Fenetre/FrameParametresPublicationServeurHalvec.h"

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"

TFrameParametresPublicationServeurHalvec::TFrameParametresPublicationServeurHalvec(TComponent* AOwner, TEntiteAdministrable* AEntite)
    : TFrameParametresPublicationServeurAvecUDP(AOwner, AEntite, Frame_ParametresPublicationServeurHalvec_RS_AccesAutoServeur.Texte(),
                                                Frame_ParametresPublicationServeurHalvec_RS_CommentaireUDPServeur.Texte(),
                                                Frame_ParametresPublicationServeurHalvec_RS_AccesDirectServeur.Texte(),
                                                Frame_ParametresPublicationServeurHalvec_RS_CommentaireTCPServeur.Texte(),
                                                Frame_ParametresPublicationServeurHalvec_RS_LibelleIPv6.Texte())
{}

void TFrameParametresPublicationServeurHalvec::GetEtatModification(bool, std::string& AMessage, bool& AAfficherMessage, bool& AModifiable)
{
  AMessage.clear();
  AAfficherMessage = false;
  AModifiable = true;
}

TControl* TInstanciateurFrameParametresPublicationServeurHalvec::CreerFrame(TComponent* AOwner)
{
  return Creer<TFrameParametresPublicationServeurHalvec>(AOwner, FEntite);
}

IPtr<IInstanciateurFrameAS> CreerInstanciateurParametresPublication(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                    const TypeInstanciateurPageServeurAdministre&)
{
  return IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameParametresPublicationServeurHalvec>(AServeur));
}
