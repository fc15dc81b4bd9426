/*
 * Connects the shared update screens to one managed server by passing their low-level calls to its
 * update service. Actualiser obtains that service and refills the local copies of parameters,
 * connection state and best version, which the getters return without a remote call. It has to run
 * before a forwarding method is used, since those go through FService unchecked. ConstruireFrame
 * subscribes, reads, then attaches the update client; BeforeDestruction undoes the subscription
 * and the attachment.
 */
#include "AdminServeur/Fenetre/FrameConfigMajAS.h"

#include "AdminServeur/Machine/ImplClientSvcMajGraphique.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"
#include "Plateforme/Vcl/Controls.h"

TFrameConfigMajAS::TFrameConfigMajAS(TComponent* AOwner, TGestionServeurAdministre* AEntite) : TFrameConfigMaj(AOwner), FEntite(AEntite) {}

void TFrameConfigMajAS::ConstruireFrame()
{
  TFrameConfigMaj::ConstruireFrame();
  SetName("FrameConfigMajAS");
  FEntite->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = true;
  // Must precede AffecterClient: the client created below works through this page, whose
  // forwarders need FService.
  Actualiser();
  SetAlign(alClient);
  AffecterClient(
    IPtr<IClientSvcMaj>(Creer<TClientSvcMajGraphique>(IPtr<IClientBasNiveauSvcMaj>(static_cast<IClientBasNiveauSvcMaj*>(this)))));
}

void TFrameConfigMajAS::BeforeDestruction()
{
  // Stays false when ConstruireFrame never got as far as subscribing, so there is nothing to
  // remove then.
  if (FInscrit)
    FEntite->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = false;
  // The update client holds the page as its low-level client: it goes before the page.
  AffecterClient(nullptr);
  TFrameConfigMaj::BeforeDestruction();
}

void TFrameConfigMajAS::Actualiser()
{
  FService = FEntite->GetService<IServiceASConfigMaj>();
  FService->GetInformations(FParam, FConnecte, FMeilleureVersion);
  // Once bound, the screen shows what the server says now.
  Reafficher();
}

IPtr<IInformationApplication> TFrameConfigMajAS::GetInformationApplication() { return FEntite->GetInformationApplication(); }

void TFrameConfigMajAS::SetParam(const TypeParamClientSvcMaj& AParam)
{
  // The server goes first: if the call throws, FParam keeps its previous value.
  FService->SetParam(AParam);
  FParam = AParam;
}

void TFrameConfigMajAS::SetMeilleureVersion(const TypeVersion& AVersion)
{
  FService->SetMeilleureVersion(AVersion);
  FMeilleureVersion = AVersion;
}

TypeVersion TFrameConfigMajAS::ChercherDerniereVersion(bool AForcerInterrogation)
{
  TypeVersion LVersion;
  // The version found is only returned; FMeilleureVersion changes through SetMeilleureVersion or
  // the next Actualiser.
  FService->ChercherDerniereVersionEx(AForcerInterrogation, LVersion);
  return LVersion;
}

// ---- The instanciator ---------------------------------------------------------------------------

TControl* TInstanciateurConfigMajAS::CreerFrame(TComponent* AOwner)
{
  return Creer<TFrameConfigMajAS>(AOwner, dynamic_cast<TGestionServeurAdministre*>(FEntite));
}

IPtr<IInstanciateurFrameAS> CreerInstanciateurConfigMaj(TGestionServeurAdministreServeurHalvec* AServeur,
                                                        const TypeInstanciateurPageServeurAdministre&)
{
  return IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurConfigMajAS>(AServeur));
}
