#include "CommunProduits/Communication/ImplServiceVerificationContraintesApplicatives.h"

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"

IPtr<IInfoServiceInvocable> DecrireServiceVerificationContraintesApplicatives()
{
  IPtr<IInfoServiceInvocable> LInfo = DecrireService<IServiceVerificationContraintesApplicatives>();
  // Every call of it carries the flag that the peers' envelope expects of this check.
  LInfo->GetMethodeParNom("VerifierContraintesApplicatives")->AutorisationsSpeciales = 256;
  return LInfo;
}

void TServiceVerificationContraintesApplicatives::DeclarerProxies()
{
  AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireServiceVerificationContraintesApplicatives(), -1, false, nullptr));
}

void TServiceVerificationContraintesApplicatives::VerifierContraintesApplicatives()
{
  dynamic_cast<TInterlocuteur&>(*FInterlocuteur).VerifierContraintesApplicatives();
}

bool TryGetServiceVerificationContraintesApplicatives(const TListeProxiesServicesInvocables& AListe,
                                                      IPtr<IServiceVerificationContraintesApplicatives>& AService)
{
  IPtr<IInterface> LService;
  AService = nullptr;
  if (!AListe.TryGetServiceDeGuid(IServiceVerificationContraintesApplicatives::IID, LService))
    return false;
  AService = IPtr<IServiceVerificationContraintesApplicatives>(static_cast<IServiceVerificationContraintesApplicatives*>(LService.get()));
  return true;
}
