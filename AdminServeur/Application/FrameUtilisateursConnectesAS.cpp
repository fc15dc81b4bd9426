#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"

IPtr<IServiceInfosServeur> ServiceInfosServeurEntite(TEntiteAdministrable* AEntite)
{
  auto* LServeur = dynamic_cast<TGestionServeurAdministre*>(AEntite);
  if (!LServeur)
    return nullptr;
  IPtr<IInterlocuteur> LInterlocuteur = Interroger<IInterlocuteur>(LServeur->GetInterlocuteurDeRole(CRoleAnnexeServeur));
  if (!LInterlocuteur || !LInterlocuteur->GetListeProxies())
    return nullptr;
  // A server that does not publish the service gives no proxy: the page then shows nothing and
  // offers no action, rather than failing at each refresh.
  IPtr<IInterface> LService;
  if (!LInterlocuteur->GetListeProxies()->TryGetServiceDeGuid(IServiceInfosServeur::IID, LService))
    return nullptr;
  return Interroger<IServiceInfosServeur>(LService);
}

// ---- The action -------------------------------------------------------------------------------

void TActionUtilisateursConnectesAS::DeconnecterSession(const TGUID& AIdSession, TypeModeDeconnexionApplicatif AMode)
{
  if (IPtr<IServiceInfosServeur> LService = GetServiceInfos())
    LService->DeconnecterClientConnecte(AIdSession, AMode);
  // Kept alive while it refreshes: the refresh may replace the subscriber.
  if (IPtr<IActualisable> LAbonne = FAbonne)
    LAbonne->Actualiser();
}

TGUID TActionUtilisateursConnectesAS::GetIdSessionCourante()
{
  // The console's session on this server is the one its login opened there, with the identifier
  // the server lists it under.
  auto* LServeur = dynamic_cast<TGestionServeurAdministre*>(FEntite);
  if (!LServeur || !LServeur->GetGestionSessions())
    return TGUID{};
  try {
    return LServeur->GetGestionSessions()->GetIdSessionCourante();
  } catch (const Exception&) {
    // No session to read (not logged in yet): no row is the console's own.
    return TGUID{};
  }
}

void TActionUtilisateursConnectesAS::DemanderInfosClients(const TypeSessionsClients& ASessions)
{
  if (IPtr<IServiceInfosServeur> LService = GetServiceInfos())
    LService->DemanderInfosClients(ASessions);
}

// ---- The page ---------------------------------------------------------------------------------

TFrameUtilisateursConnectesAS::TFrameUtilisateursConnectesAS(TComponent* AOwner, TEntiteAdministrable* AEntite,
                                                             const IPtr<IGestionColonneApplication>& AGestionColonneApplication)
    : TVnSkinFrame(AOwner), FEntite(AEntite), FGestionColonneApplication(AGestionColonneApplication)
{}

void TFrameUtilisateursConnectesAS::ConstruireFrame()
{
  SetName("FrameUtilisateursConnectesAS");
  SetBounds(0, 0, 640, 360);
  SetAlign(alClient);

  FPanelTitreConnections = Creer<TVnPanelTitre>(this);
  FPanelTitreConnections->SetName("PanelTitreConnections");
  FPanelTitreConnections->SetNiveauTitre(TT_Secondaire);
  FPanelTitreConnections->SetCaption(FrameUtilisateursConnectesAS_RS_ListeUtilisateursConnectesConception);
  FPanelTitreConnections->SetAlignWithMargins(true);
  FPanelTitreConnections->SetAlign(alTop);
  FPanelTitreConnections->SetParent(this);

  FFrameListe = Creer<TFrameUtilisateurConnecte>(this, ServiceInfosServeurEntite(FEntite));
  FFrameListe->SetName("FrameListeUtilisateurs");
  FFrameListe->DefinirAction(IPtr<IActionAffichageUtilisateurConnecte>(Creer<TActionUtilisateursConnectesAS>(FEntite)));
  FFrameListe->SetParent(this);
  FFrameListe->SetAlign(alClient);
  FFrameListe->DefinirGestionColonneApplication(FGestionColonneApplication);
  ActualiserTitre();

  if (FEntite) {
    FEntite->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
    FInscrit = true;
  }
}

void TFrameUtilisateursConnectesAS::BeforeDestruction()
{
  if (FInscrit && FEntite)
    FEntite->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = false;
  if (FFrameListe) {
    TFrameUtilisateurConnecte* LListe = FFrameListe;
    FFrameListe = nullptr;
    LListe->Free();
  }
  TVnSkinFrame::BeforeDestruction();
}

void TFrameUtilisateursConnectesAS::Actualiser()
{
  if (FFrameListe)
    FFrameListe->Actualiser();
  ActualiserTitre();
}

std::string TFrameUtilisateursConnectesAS::TitreAttendu() const
{
  std::string LTitre = FrameUtilisateursConnectesAS_RS_ListeUtilisateursConnectes;
  if (FFrameListe && FFrameListe->EstServeurEnModeExclusif())
    LTitre += std::string(FrameUtilisateursConnectesAS_RS_MarqueModeExclusif);
  return LTitre;
}

void TFrameUtilisateursConnectesAS::ActualiserTitre()
{
  if (FPanelTitreConnections)
    FPanelTitreConnections->SetCaption(TitreAttendu());
}

// ---- The instanciator -------------------------------------------------------------------------

TControl* TInstanciateurUtilisateurConnectesAS::CreerFrame(TComponent* AOwner)
{
  return Creer<TFrameUtilisateursConnectesAS>(AOwner, FEntite, FGestionColonneApplication);
}

IPtr<IInstanciateurFrameAS> CreerInstanciateurUtilisateursConnectes(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                    const TypeInstanciateurPageServeurAdministre&)
{
  return IPtr<IInstanciateurFrameAS>(
    Creer<TInstanciateurUtilisateurConnectesAS>(AServeur, IPtr<IGestionColonneApplication>(Creer<TGestionColonneApplicationHLV>())));
}
