#pragma once
// The mail-sending page of a managed server ("Paramètres d'envoi des e-mails"): the server mail
// settings frame bound to the server's IServiceConfigurationSMTPServeur, with the server's own
// file and folder choosers, re-read at each refresh pass of the server.
//
//   LConstructeur->DefinirCreateur(psaConfigurationEnvoiEmail, CreerInstanciateurConfigurationEnvoiEmail);
//   ...
//   auto* LPage = Creer<TFrameASConfigurationEnvoiEmailServeur>(LFenetre, LSessions, LAttente, LServeur, true);
//
// The archive sections show only to a user with the server-administration right; a server
// without the SMTP service cannot show the page ("Service non recensé"). Main thread only.

#include <cstdint>

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Messagerie/FrameConfigurationEnvoiEmailServeur.h"
#include "CommunProduits/Fondation/I_Actualisable.h"

class TGestionServeurAdministre;
class TGestionServeurAdministreServeurHalvec;
struct IDroitAdministrationServeur;
struct TypeInstanciateurPageServeurAdministre;

// The frame's options: sent at once, with its title; the archive sections when they are allowed
// and the right's first operation grants them.
uint8_t OptionsEnvoiEmailServeurAS(bool AArchiveAutorisee, const IPtr<IDroitAdministrationServeur>& ADroit);

class TFrameASConfigurationEnvoiEmailServeur : public TFrameConfigurationEnvoiEmailServeur, public IActualisable
{
  VN_CLASSE(TFrameASConfigurationEnvoiEmailServeur, TFrameConfigurationEnvoiEmailServeur, IActualisable)
public:
  // AServeur is required. The page is in its refresh list while it lives.
  TFrameASConfigurationEnvoiEmailServeur(TComponent* AOwner, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                         const IPtr<IAttente>& AAttente, TGestionServeurAdministre* AServeur, bool AArchiveAutorisee);
  void BeforeDestruction() override;

  // IActualisable: the server's settings again.
  void Actualiser() override { Recharger(); }
  // A server in service (connected and its database published) keeps its previous accounts.
  bool RecuperationComptesPrecedentsBloquee() override;

  TGestionServeurAdministre* Serveur() const { return FServeur; }
  uint8_t Options() const { return FOptions; }

private:
  TGestionServeurAdministre* FServeur;  // weak: the entity outlives its pages
  uint8_t FOptions;
  bool FInscrit = false;
};

class TInstanciateurFrameConfigurationEnvoiEmailServeurHlv : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurFrameConfigurationEnvoiEmailServeurHlv, TInstanciateurFrameAS)
public:
  TInstanciateurFrameConfigurationEnvoiEmailServeurHlv(TEntiteAdministrable* AEntite, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                                       const IPtr<IAttente>& AAttente);
  // A new TFrameASConfigurationEnvoiEmailServeur, archives allowed; the caller owns it.
  TControl* CreerFrame(TComponent* AOwner) override;

private:
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
};

// The maker the page engine gets for psaConfigurationEnvoiEmail.
IPtr<IInstanciateurFrameAS> CreerInstanciateurConfigurationEnvoiEmail(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                      const TypeInstanciateurPageServeurAdministre& AArguments);
