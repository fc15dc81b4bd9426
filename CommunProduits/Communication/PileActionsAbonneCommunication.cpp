/*
 * Turns each event raised on a communication thread into an action object that owns its data, then
 * hands it to the queue behind FAvecPile. The proxy's methods go through Empiler, which builds the
 * action on the calling thread before passing ownership on. Texts are copied and received bytes
 * are moved, so an action no longer depends on the caller's arguments once it is queued.
 */
#include "CommunProduits/Communication/PileActionsAbonneCommunication.h"

namespace
{
// A string whose buffer the caller's thread can no longer reach (a short string lives in the
// object anyway; a long one is copied into a buffer of its own).
std::string CopiePrivee(const std::string& ATexte) { return std::string(ATexte.data(), ATexte.size()); }

// The arguments are forwarded with their value category: an lvalue buffer reaches the action's
// constructor as the caller's own object, not as a copy.
template <class TAction, class... A>
void Empiler(const IPtr<IAvecPileActionsAbonneCommunication>& AAvecPile, A&&... AArguments)
{
  AAvecPile->EmpilerAction(TActionAbonneCommunicationPossedee(Creer<TAction>(std::forward<A>(AArguments)...)));
}
}  // namespace

TActionTraiterOuvertureCanal::TActionTraiterOuvertureCanal(uint64_t ACanal, const std::string& ANomCanal)
    : FCanal(ACanal), FNomCanal(CopiePrivee(ANomCanal))
{}

TActionTraiterReceptionDonnees::TActionTraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees)
    : FCanal(ACanal), FDonnees(std::move(ADonnees))
{
  // A move alone need not leave its source empty; clearing it guarantees that the thread gets back
  // an empty buffer.
  ADonnees.clear();
}

TActionTraiterErreur::TActionTraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite)
    : FCanal(ACanal), FMessage(CopiePrivee(AMessage)), FGravite(AGravite)
{}

TActionTraiterTrace::TActionTraiterTrace(const std::string& ATrace) : FTrace(CopiePrivee(ATrace)) {}

void TProxyAbonneCommunication::TraiterActivation() { Empiler<TActionTraiterActivation>(FAvecPile); }

void TProxyAbonneCommunication::TraiterDesactivation() { Empiler<TActionTraiterDesactivation>(FAvecPile); }

void TProxyAbonneCommunication::TraiterOuvertureCanal(uint64_t ACanal, const std::string& ANomCanal)
{
  Empiler<TActionTraiterOuvertureCanal>(FAvecPile, ACanal, ANomCanal);
}

void TProxyAbonneCommunication::TraiterFermetureCanal(uint64_t ACanal) { Empiler<TActionTraiterFermetureCanal>(FAvecPile, ACanal); }

void TProxyAbonneCommunication::TraiterEnvoiDonnees(uint64_t ACanal, int32_t AIdEchange)
{
  Empiler<TActionTraiterEnvoiDonnees>(FAvecPile, ACanal, AIdEchange);
}

void TProxyAbonneCommunication::TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees)
{
  // ADonnees is emptied here, before the action is queued, so the caller must not read the
  // received bytes after this call.
  Empiler<TActionTraiterReceptionDonnees>(FAvecPile, ACanal, ADonnees);
}

void TProxyAbonneCommunication::TraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite)
{
  Empiler<TActionTraiterErreur>(FAvecPile, ACanal, AMessage, AGravite);
}

void TProxyAbonneCommunication::TraiterTrace(const std::string& ATrace) { Empiler<TActionTraiterTrace>(FAvecPile, ATrace); }

IPtr<IAbonneCommunication> CreerProxyAbonneCommunication(const IPtr<IAvecPileActionsAbonneCommunication>& AAvecPile)
{
  return IPtr<IAbonneCommunication>(Creer<TProxyAbonneCommunication>(AAvecPile));
}
