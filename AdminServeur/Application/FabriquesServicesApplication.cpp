/*
 * Creates services for the application object and later uses one of them to announce that the
 * application is ending. The registry from CreerGestionGlobaleEvenements leaves as a plain
 * IInterface, and NotifierFermetureApplication expects it back and queries it for its real
 * interface. With no manager or no subscriber, the announcement does nothing.
 */
#include "AdminServeur/Application/FabriquesServicesApplication.h"

#include "AdminServeur/Application/FermetureApplication.h"
#include "CommunProduits/Fondation/GestionIcu.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "CommunProduits/Serialisation/I_GestionGlobaleEvenements.h"

IPtr<IInterface> TFabriquesServicesApplicationVarne::CreerGestionIcu()
{
  // The option is read here, at start, once: changing it needs a restart.
  return IPtr<IInterface>(IPtr<IGestionIcu>(Creer<TGestionIcu>(GOptionsLibrairies.ComparaisonsParIcu)));
}

IPtr<IAttente> TFabriquesServicesApplicationVarne::CreerAttenteApplicationConsole()
{
  return IPtr<IAttente>(Creer<TAttenteApplicationConsole>());
}

IPtr<IInterface> TFabriquesServicesApplicationVarne::CreerGestionGlobaleEvenements()
{
  return IPtr<IInterface>(IPtr<IGestionGlobaleEvenements>(Creer<TGestionGlobaleEvenements>()));
}

void TFabriquesServicesApplicationVarne::NotifierFermetureApplication(const IPtr<IInterface>& AGestionGlobaleEvenements)
{
  IPtr<IGestionGlobaleEvenements> LEvenements = Interroger<IGestionGlobaleEvenements>(AGestionGlobaleEvenements);
  // A failed query leaves the manager nil too, so the single test below covers both cases.
  TGestionnaireInvocateursMultiples* LGestionnaire = LEvenements ? LEvenements->GetGestionnaireInvocateurs() : nullptr;
  if (!LGestionnaire)
    return;
  IPtr<TObjInvocateurMultipleInterface> LInvocateur = LGestionnaire->GetInvocateur<IAbonneFermetureApplication>();
  // The subscribers are counted first, so the invoker is not called for an empty list.
  if (LInvocateur && LInvocateur->NombreAbonnes() > 0)
    LInvocateur->Invocateur<IAbonneFermetureApplication>()->FermetureApplication();
}
