/*
 * Tracks whether a server's database is published and drives the calls that start or stop it.
 * Publier and Depublier repeat the service call until it succeeds, GererErreur declines another
 * attempt, or a different error occurs. Neither writes the published flag: they ask the entity for
 * a refresh, and the flag follows when Actualiser next reads the service.
 */
#include "AdminServeur/Serveurs/GestionASPublicationData.h"

#include "AdminServeur/Serveurs/ErreursActivationDesactivationServeur.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

void TGestionASPublicationData::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  FEntite->EnregistrerObjet(&TGestionASPublicationData::ClasseStatique(), this, true, true, true);
}

void TGestionASPublicationData::Actualiser()
{
  IPtr<IServiceASPublicationData> LService;
  if (FEntite->TryGetServiceType(LService))
    FPublie = LService->GetEstPublie();
}

void TGestionASPublicationData::OuvrirPage(const std::string& AIdPage)
{
  // A missing host, collection or page leaves the display as it is, with no message.
  IPtr<IControleCollectionAffichage> LHote = FEntite->GetHotePages();
  IPtr<ICollectionAffichage> LCollection = FEntite->GetCollectionAffichage();
  if (!LHote || !LCollection)
    return;
  if (IPtr<IObjetAffichage> LPage = LCollection->GetItemFromID(AIdPage))
    LHote->OngletDeAdresse(LPage->GetAdresse());
}

bool TGestionASPublicationData::Publier()
{
  // Stays the target after an ordinary exception; a refusal may replace it through GererErreur,
  // and success does so below.
  std::string LPage = IdPageParametresConnexion;
  IPtr<IServiceASPublicationData> LService = FEntite->GetService<IServiceASPublicationData>();
  // Built once outside the loop, so that what GererErreur changes in it carries over to the next
  // attempt.
  TypeContextePublication LContexte(true);
  bool LPublie = false;
  for (;;) {
    try {
      LService->Publier(LContexte);
      LPublie = true;
      LPage = IdPageUtilisateursConnectes;
      break;
    } catch (EErreurActivationServeur& E) {
      if (!E.GererErreur(LContexte, LPage))
        break;
    } catch (const Exception& E) {
      AfficherAvertissement(E.Message);
      break;
    }
  }
  OuvrirPage(LPage);
  FEntite->ForcerActualisation(true, 0, 0);
  return LPublie;
}

bool TGestionASPublicationData::Depublier()
{
  try {
    IPtr<IServiceASPublicationData> LService = FEntite->GetService<IServiceASPublicationData>();
    TypeContexteDepublication LContexte(MDA_ArretFonctionServeur, true, true);
    bool LArrete = false;
    for (;;) {
      try {
        LService->Depublier(LContexte);
        LArrete = true;
        break;
      } catch (EErreurDesactivationServeur& E) {
        // GererErreur needs somewhere to put a page, but a stop opens none, so the value is
        // dropped.
        std::string LPage;
        if (!E.GererErreur(LContexte, LPage))
          break;
      } catch (const Exception& E) {
        AfficherAvertissement(E.Message);
        break;
      }
    }
    FEntite->ForcerActualisation(true, 0, 0);
    return LArrete;
  } catch (const Exception& E) {
    // Without the service, or when the refresh cannot be queued, the stop did not happen: say so.
    AfficherAvertissement(E.Message);
    return false;
  }
}
