#pragma once
// The publication page of the family's servers (page PARAMETRESCONNEXION): the base page with the
// family's captions, changes always allowed; and its instanciator for the page engine.
//
//   LConstructeur->DefinirCreateur(psaParametresPublication, CreerInstanciateurParametresPublication);

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Fenetre/FrameParametresPublicationServeurAvecUDP.h"
#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"

VN_RESOURCESTRING(Frame_ParametresPublicationServeurHalvec_RS_AccesAutoServeur, "Connexion par recherche automatique du serveur");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurHalvec_RS_CommentaireUDPServeur,
                  "A saisir dans les paramètres de connexion du client pour une recherche automatique des serveurs accessibles.");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurHalvec_RS_AccesDirectServeur, "Connexion directe au serveur");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurHalvec_RS_CommentaireTCPServeur,
                  "A saisir dans les paramètres de connexion du client pour une connexion directe au serveur.");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurHalvec_RS_LibelleIPv6, "Le serveur n'est pas accessible en IP v4, utiliser IP v6");

class TGestionServeurAdministreServeurHalvec;

class TFrameParametresPublicationServeurHalvec : public TFrameParametresPublicationServeurAvecUDP
{
  VN_CLASSE(TFrameParametresPublicationServeurHalvec, TFrameParametresPublicationServeurAvecUDP)
public:
  TFrameParametresPublicationServeurHalvec(TComponent* AOwner, TEntiteAdministrable* AEntite);

protected:
  // No message; changes allowed whatever the TCP state.
  void GetEtatModification(bool AActifTcp, std::string& AMessage, bool& AAfficherMessage, bool& AModifiable) override;
};

class TInstanciateurFrameParametresPublicationServeurHalvec : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurFrameParametresPublicationServeurHalvec, TInstanciateurFrameAS)
public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  // A new TFrameParametresPublicationServeurHalvec; the caller owns it. Raises when the entity is
  // not a managed server.
  TControl* CreerFrame(TComponent* AOwner) override;
};

// The maker the page engine gets for psaParametresPublication.
IPtr<IInstanciateurFrameAS> CreerInstanciateurParametresPublication(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                    const TypeInstanciateurPageServeurAdministre& AArguments);
