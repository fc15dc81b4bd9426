/*
 * Reacts to a server's login events: a login opens a session in the sessions manager, a lock logs
 * out on the server, and a ready user base queues a new login. AfterConstruction subscribes, and
 * Detacher must run while the server still exists, because it goes through the server's invoker.
 * The queued job is asked for its state through GetEtatPourEntite, and ExecuterPourEntite then
 * logs in with the remembered credentials.
 */
#include "AdminServeur/Serveurs/GestionCreationSessionUtilisateur.h"

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"

TGestionCreationSessionUtilisateur::TGestionCreationSessionUtilisateur(TGestionServeurAdministre* AServeur,
                                                                       const IPtr<IGestionSessionsUtilisateurs>& AGestionSessions,
                                                                       const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes)
    : FServeur(AServeur), FGestionSessions(AGestionSessions), FGestionTraitementsDifferes(ATraitementsDifferes)
{}

void TGestionCreationSessionUtilisateur::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  if (FServeur && FServeur->GetInvocateurAbonnesLogin()) {
    FServeur->GetInvocateurAbonnesLogin()->Abonner(IPtr<IInterface>(static_cast<IAbonneEvenementLoginServeurAdministre*>(this)), false);
    // Set only when a subscription was really made, so Detacher does nothing for a server that had
    // no invoker.
    FAbonne = true;
  }
}

// The login invoker holds this object while it is subscribed: it goes only once detached, or
// with the server's invoker.
TGestionCreationSessionUtilisateur::~TGestionCreationSessionUtilisateur() = default;

void TGestionCreationSessionUtilisateur::Detacher()
{
  if (!FAbonne)
    return;
  // Cleared before unsubscribing, so that a second or nested call returns at the test above.
  FAbonne = false;
  // Kept alive while it leaves: the invoker may hold the last reference.
  IPtr<IInterface> LGarde(static_cast<IAbonneEvenementLoginServeurAdministre*>(this));
  FServeur->GetInvocateurAbonnesLogin()->Desabonner(IPtr<IInterface>(static_cast<IAbonneEvenementLoginServeurAdministre*>(this)));
}

void TGestionCreationSessionUtilisateur::SurServeurBaseUtilisateursPret()
{
  // The cast also covers a null server: it gives null for that as for a server of another class,
  // and no job is queued.
  auto* LServeur = dynamic_cast<TGestionServeurAdministreSignale*>(FServeur);
  if (!LServeur || !FGestionTraitementsDifferes)
    return;
  // Without this test, a locked server would be logged in again with the remembered credentials.
  if (!LServeur->GetEtat().Connecte || LServeur->GetVerrouille())
    return;
  (void)FGestionTraitementsDifferes->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereCreerSessionComplete>(LServeur)),
                                                       true);
}

void TGestionCreationSessionUtilisateur::SurReussiteLogin(const TypeLoginOffusque&, const TypeIdSession& AIdSession,
                                                          uint32_t AIdentUtilisateur)
{
  if (!FGestionSessions)
    return;
  // Product, kind and version come from the server's application information; without it no
  // session is opened. AIdSession is passed on as received, so that the manager works with the
  // identifier from the login event.
  IPtr<IInformationApplication> LApplication = FServeur ? FServeur->GetInformationApplication() : nullptr;
  if (!LApplication)
    return;
  (void)FGestionSessions->OuvrirSessionClientExecutable(
    LApplication->GetProduit(), LApplication->GetGenre(), LApplication->GetVersion(), "", false, TGUID{}, false, AIdSession,
    TGUID::Nouveau(), TGUID{}, 0, TypeIdentificationUtilisateurSession(3, 0, 0, static_cast<int32_t>(AIdentUtilisateur), 0),
    ML_ModeAdministratif, true, 0);
}

void TGestionCreationSessionUtilisateur::SurDeLogin(bool ASurVerrouillage)
{
  // A logout that does not come from a lock needs nothing here.
  if (!ASurVerrouillage || !FServeur)
    return;
  IPtr<IServiceASAuthentificationAsync> LAsync;
  if (FServeur->TryGetServiceType(LAsync) && LAsync)
    LAsync->SeDeloguer();
}

TTraitementDiffereCreerSessionComplete::TTraitementDiffereCreerSessionComplete(TGestionServeurAdministreSignale* AServeur)
    : TTraitementDiffereAbonneEntiteAdministrable(AServeur), FServeur(AServeur)
{}

TypeEtatTraitementDiffere TTraitementDiffereCreerSessionComplete::GetEtatPourEntite(bool AAbandonDemande)
{
  // Tested before any call to the server, so a job asked to give up ends even when the server does
  // not answer.
  if (AAbandonDemande)
    return etdAbandonner;
  // Covers the service lookup as well as the question, so a failure in either counts as not ready
  // yet and does not escape to the caller.
  try {
    IPtr<IServiceASAuthentification> LAuthentification;
    if (!FServeur->TryGetServiceASAuthentification(LAuthentification) || !LAuthentification)
      return etdPlusTard;
    switch (LAuthentification->BaseUtilisateursPrete()) {
      case EBUP_Prete: return etdExecuter;
      case EBUP_EnAttente: return etdPlusTard;
      default: return etdAbandonner;
    }
  } catch (const Exception&) {
    return etdPlusTard;
  }
}

bool TTraitementDiffereCreerSessionComplete::ExecuterPourEntite()
{
  TypeJetonLogin LJeton;
  uint32_t LIdentUtilisateur = 0;
  (void)FServeur->ReauthentifierAvecIdentifiantsMemorises(LJeton, LIdentUtilisateur, true);
  // The job is reported as done whatever the login answered, and the token and user number are
  // dropped. An exception from the login still passes through.
  return true;
}
