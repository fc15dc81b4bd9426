/*
 * Builds the mail settings page of a managed server by binding the general frame to that server's
 * service, choosers and refresh list. The instanciator keeps the HTTP sessions and the wait object
 * and makes a page on request. The page registers itself with the server, whose refresh reaches it
 * through Actualiser, and withdraws before it is destroyed. It holds the server by a plain
 * pointer, so the server must outlive it.
 */
#include "AdminServeur/Fenetre/FrameASConfigurationEnvoiEmailServeur.h"

#include "AdminServeur/Serveurs/GestionASPublicationData.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Securite/Droits.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Vcl/Controls.h"

namespace
{
// The right is asked for only when archives are allowed. The call's result is ignored because a
// right left null already gives no archive sections.
uint8_t OptionsDuServeur(TGestionServeurAdministre* AServeur, bool AArchiveAutorisee)
{
  IPtr<IDroitAdministrationServeur> LDroit;
  if (AArchiveAutorisee)
    (void)AServeur->VerifierDroitAdministration(LDroit);
  return OptionsEnvoiEmailServeurAS(AArchiveAutorisee, LDroit);
}

TGestionServeurAdministre* ServeurExige(TGestionServeurAdministre* AServeur)
{
  // Hands the same pointer back, so that the check fits inside the constructor's initialiser list,
  // where no statement can stand.
  if (!AServeur)
    throw EArgumentException("Page d'envoi des e-mails sans serveur");
  return AServeur;
}
}  // namespace

uint8_t OptionsEnvoiEmailServeurAS(bool AArchiveAutorisee, const IPtr<IDroitAdministrationServeur>& ADroit)
{
  uint8_t LOptions = CfgEnvoiImmediat | CfgAvecTitre;
  if (AArchiveAutorisee && ADroit && ADroit->DroitBit0())
    LOptions |= CfgAvecArchives;
  return LOptions;
}

TFrameASConfigurationEnvoiEmailServeur::TFrameASConfigurationEnvoiEmailServeur(TComponent* AOwner,
                                                                               const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                                                               const IPtr<IAttente>& AAttente,
                                                                               TGestionServeurAdministre* AServeur, bool AArchiveAutorisee)
    : TFrameConfigurationEnvoiEmailServeur(AOwner, ServeurExige(AServeur)->GetInformationApplication(), ASessionsHttp, AAttente,
                                           AServeur->GetService<IServiceConfigurationSMTPServeur>(),
                                           OptionsDuServeur(AServeur, AArchiveAutorisee)),
      FServeur(AServeur),
      FOptions(OptionsDuServeur(AServeur, AArchiveAutorisee))
{
  // The cast picks the IActualisable part of the object; BeforeDestruction has to present the same
  // pointer to take the page off the list.
  FServeur->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = true;
  DefinirChoixRepertoire(FServeur->CreerChoixRepertoireServeur(false, {}));
  DefinirChoixFichier(FServeur->CreerChoixFichierServeur(false, {}));
  // Other keys may be held too.
  const TShiftState LTouches = EtatTouches();
  // The keys are read once, while the page is made: pressing them later changes nothing here.
  SetToujoursAfficherComptesPrecedents(LTouches.Contient(ssShift) && LTouches.Contient(ssCtrl));
}

void TFrameASConfigurationEnvoiEmailServeur::BeforeDestruction()
{
  // Withdrawn before the base tears the page down, so that a refresh pass cannot reach it half
  // destroyed; the flag keeps a second call from withdrawing twice.
  if (FInscrit)
    FServeur->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = false;
  TFrameConfigurationEnvoiEmailServeur::BeforeDestruction();
}

bool TFrameASConfigurationEnvoiEmailServeur::RecuperationComptesPrecedentsBloquee()
{
  if (!FServeur->EstConnecte())
    return false;
  // A connected server without publication data does not block the recovery either.
  const TGestionASPublicationData* LPublication = FServeur->Get_<TGestionASPublicationData>();
  return LPublication && LPublication->GetPublie();
}

// ---- The instanciator ---------------------------------------------------------------------------

TInstanciateurFrameConfigurationEnvoiEmailServeurHlv::TInstanciateurFrameConfigurationEnvoiEmailServeurHlv(
  TEntiteAdministrable* AEntite, const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente)
    : TInstanciateurFrameAS(AEntite), FSessionsHttp(ASessionsHttp), FAttente(AAttente)
{}

TControl* TInstanciateurFrameConfigurationEnvoiEmailServeurHlv::CreerFrame(TComponent* AOwner)
{
  // FEntite has the general entity type, hence the cast. Passing true only allows the archives:
  // OptionsEnvoiEmailServeurAS still wants the right.
  return Creer<TFrameASConfigurationEnvoiEmailServeur>(AOwner, FSessionsHttp, FAttente, dynamic_cast<TGestionServeurAdministre*>(FEntite),
                                                       true);
}

IPtr<IInstanciateurFrameAS> CreerInstanciateurConfigurationEnvoiEmail(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                      const TypeInstanciateurPageServeurAdministre&)
{
  // Fetched once here, then shared by the pages this instanciator makes.
  IPtr<ISessionsClientsHttp> LSessions = TSingletonDictionnaireExtensions::Get<ISessionsClientsHttp>(true);
  return IPtr<IInstanciateurFrameAS>(
    Creer<TInstanciateurFrameConfigurationEnvoiEmailServeurHlv>(AServeur, LSessions, AServeur ? AServeur->GetAttente() : nullptr));
}
