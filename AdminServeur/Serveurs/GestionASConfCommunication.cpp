/*
 * Reads a managed server's network settings and sends changes to them. UDP changes are passed
 * straight on and their exceptions reach the caller. TCP port and IPv6 changes go through a shared
 * retry loop that asks the user when connected clients block the stop. No setter updates the kept
 * values: they change when Actualiser next runs.
 */
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"

#include "AdminServeur/Serveurs/ErreursActivationDesactivationServeur.h"
#include "AdminServeur/Serveurs/I_ServiceMessageSimple.h"

void TGestionASConfCommunication::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  FEntite->EnregistrerObjet(&TGestionASConfCommunication::ClasseStatique(), this, true, true, true);
}

void TGestionASConfCommunication::Actualiser()
{
  IPtr<IServiceASConfCommunication> LService;
  // Without the service, both kept structures stay as they were.
  if (FEntite->TryGetServiceType(LService))
    LService->GetInfos(FParametres, FEtatActivation);
}

void TGestionASConfCommunication::SetActiverUDP(bool AActiver)
{
  FEntite->GetService<IServiceASConfCommunication>()->SetActiverUDP(AActiver);
}

void TGestionASConfCommunication::SetPortUDP(uint16_t APort) { FEntite->GetService<IServiceASConfCommunication>()->SetPortUDP(APort); }

void TGestionASConfCommunication::SetAdresseGroupeMulticast(const std::vector<uint8_t>& AAdresse)
{
  FEntite->GetService<IServiceASConfCommunication>()->SetAdresseGroupeMulticast(AAdresse);
}

bool TGestionASConfCommunication::SetPortTCP(uint16_t APort)
{
  // Obtained before the retry loop, so a missing service raises to the caller and a second attempt
  // reuses the same proxy.
  IPtr<IServiceASConfCommunication> LService = FEntite->GetService<IServiceASConfCommunication>();
  return AppelerAvecConfirmationArret([&](const TypeContexteDepublication& C) { LService->SetPortTCP(APort, C); });
}

bool TGestionASConfCommunication::SetIPv6(bool AIPv6)
{
  IPtr<IServiceASConfCommunication> LService = FEntite->GetService<IServiceASConfCommunication>();
  return AppelerAvecConfirmationArret([&](const TypeContexteDepublication& C) { LService->SetIPv6(AIPv6, C); });
}

bool TGestionASConfCommunication::AppelerAvecConfirmationArret(const std::function<void(const TypeContexteDepublication&)>& AAppel)
{
  // Declared outside the loop so that a change made after a refusal carries into the next attempt.
  TypeContexteDepublication LContexte(MDA_ArretFonctionServeur, true, true);
  for (;;) {
    try {
      AAppel(LContexte);
      return true;
    } catch (const EErreurArretMiseEnServiceClientsConnectes& E) {
      if (AfficherMessageSimple(true, FMessageChangementPort + "\r\n" + E.Message, "", gmConfirmation, {bmOui, bmNon}, nullptr, true, true,
                                emDefaut, {}) == CResultatModalNon)
        return false;
      // With clients connected, the first pass is refused, a yes clears this check, and the second
      // pass sends the same change again; success then returns true.
      LContexte.VerifierClients = false;
    } catch (const EErreurActivationDesactivationServeur& E) {
      // A refused change must not look like one that was made.
      E.AfficherMessageDErreur();
      return false;
    } catch (const Exception& E) {
      (void)AfficherAvertissement(E.Message);
      return false;
    }
  }
}
