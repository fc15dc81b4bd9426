#pragma once
// The connected-users page of a managed server: its instanciator for the page engine, the page
// frame (a title panel above the list of connections, refreshed with the entity every 10
// seconds) and the action object that disconnects a session or questions clients through the
// server's IServiceInfosServeur.
//
//   LConstructeur->DefinirCreateur(psaUtilisateursConnectes, CreerInstanciateurUtilisateursConnectes);
//   ...
//   TControl* LPage = LOnglet->Instanciateur->CreerFrame(LFenetre);   // a TFrameUtilisateursConnectesAS
//
// Without an interlocutor of the server's role the list stays empty and the actions do nothing.

#include <string>

#include "AdminServeur/Application/FrameUtilisateurConnecte.h"
#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TEntiteAdministrable;
class TGestionServeurAdministreServeurHalvec;
class TVnPanelTitre;

VN_RESOURCESTRING(FrameUtilisateursConnectesAS_RS_ListeUtilisateursConnectes, "Liste des utilisateurs connectés");
VN_RESOURCESTRING(FrameUtilisateursConnectesAS_RS_ListeUtilisateursConnectesConception, " Liste des utilisateurs connectés ");
VN_RESOURCESTRING(FrameUtilisateursConnectesAS_RS_MarqueModeExclusif, " (*)");

// The server's IServiceInfosServeur proxy, read from the registry of its interlocutor of the
// server role; nil when the entity is not a managed server or has no such interlocutor.
IPtr<IServiceInfosServeur> ServiceInfosServeurEntite(TEntiteAdministrable* AEntite);

// The list's actions on the managed server. Freed with its last reference (the list frame's).
class TActionUtilisateursConnectesAS : public TObjetInterfacable, public IActionAffichageUtilisateurConnecte
{
  VN_CLASSE(TActionUtilisateursConnectesAS, TObjetInterfacable, IActionAffichageUtilisateurConnecte)
public:
  explicit TActionUtilisateursConnectesAS(TEntiteAdministrable* AEntite) : FEntite(AEntite) {}

  // Closes the session on the server, then refreshes the subscriber at once.
  void DeconnecterSession(const TGUID& AIdSession, TypeModeDeconnexionApplicatif AMode) override;
  void SetAbonne(const IPtr<IActualisable>& AAbonne) override { FAbonne = AAbonne; }
  // The console's own session on that server (empty when none).
  TGUID GetIdSessionCourante() override;
  void DemanderInfosClients(const TypeSessionsClients& ASessions) override;
  // The server's information service can be reached.
  bool ServiceInfosDisponible() override { return GetServiceInfos() != nullptr; }

  IPtr<IServiceInfosServeur> GetServiceInfos() const { return ServiceInfosServeurEntite(FEntite); }
  IPtr<IActualisable> GetAbonne() const { return FAbonne; }

private:
  TEntiteAdministrable* FEntite;  // weak: the entity outlives its pages
  IPtr<IActualisable> FAbonne;
};

// The page: " Liste des utilisateurs connectés " as title, " (*)" added while the server runs in
// exclusive-use mode, and the list of connections below.
class TFrameUtilisateursConnectesAS : public TVnSkinFrame, public IActualisable
{
  VN_CLASSE(TFrameUtilisateursConnectesAS, TVnSkinFrame, IActualisable)
public:
  TFrameUtilisateursConnectesAS(TComponent* AOwner, TEntiteAdministrable* AEntite,
                                const IPtr<IGestionColonneApplication>& AGestionColonneApplication);
  void BeforeDestruction() override;

  // IActualisable: the list from the server, then the title.
  void Actualiser() override;

  TVnPanelTitre* PanelTitreConnections() const { return FPanelTitreConnections; }
  TFrameUtilisateurConnecte* FrameListe() const { return FFrameListe; }
  TEntiteAdministrable* GetEntite() const { return FEntite; }
  // "Liste des utilisateurs connectés", with " (*)" when the last read found the exclusive-use mode.
  std::string TitreAttendu() const;

protected:
  void ConstruireFrame() override;

private:
  void ActualiserTitre();

  TEntiteAdministrable* FEntite;  // weak
  IPtr<IGestionColonneApplication> FGestionColonneApplication;
  TVnPanelTitre* FPanelTitreConnections = nullptr;  // owned by the frame
  TFrameUtilisateurConnecte* FFrameListe = nullptr;  // owned by the frame
  bool FInscrit = false;  // in the entity's refresh list
};

// The page instanciator of the connected users.
class TInstanciateurUtilisateurConnectesAS : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurUtilisateurConnectesAS, TInstanciateurFrameAS)
public:
  TInstanciateurUtilisateurConnectesAS(TEntiteAdministrable* AServeur, const IPtr<IGestionColonneApplication>& AGestionColonneApplication)
      : TInstanciateurFrameAS(AServeur), FGestionColonneApplication(AGestionColonneApplication)
  {}
  // A new TFrameUtilisateursConnectesAS; the caller owns it.
  TControl* CreerFrame(TComponent* AOwner) override;
  IPtr<IGestionColonneApplication> GetGestionColonneApplication() const { return FGestionColonneApplication; }

private:
  IPtr<IGestionColonneApplication> FGestionColonneApplication;
};

// The maker the page engine gets for psaUtilisateursConnectes: the server with the family's
// application column.
IPtr<IInstanciateurFrameAS> CreerInstanciateurUtilisateursConnectes(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                    const TypeInstanciateurPageServeurAdministre& AArguments);
