#include "AdminServeur/Serveurs/NotifieursSession.h"

// A failing subscriber stops the call and reaches the caller: entering an impersonation section
// that cannot be entered must not look as if it had been.
TNotifieurChangementSession::TNotifieurChangementSession()
    : FInvocateur(Creer<TObjInvocateurMultipleInterface>(DecrireService<INotifSession>(), geiAbandonner))
{}

TNotifieurEventImpactantSession::TNotifieurEventImpactantSession()
    : FInvocateur(Creer<TObjInvocateurMultipleInterface>(DecrireService<INotifImpactSessionsUtilisateur>(), geiAbandonner))
{}
