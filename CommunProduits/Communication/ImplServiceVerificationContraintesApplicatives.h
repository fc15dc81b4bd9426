#pragma once
// The service through which a peer that has loaded our proxies asks whether it is welcome:
// the subscribers of the interlocutor that serves it may refuse it with an exception, which
// travels back as the answer and makes the peer's loading fail.

#include "CommunProduits/Communication/ServiceVerificationContraintesApplicatives.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"

class TInterlocuteur;

class TServiceVerificationContraintesApplicatives : public TServiceInvocable, public IServiceVerificationContraintesApplicatives
{
  VN_CLASSE(TServiceVerificationContraintesApplicatives, TServiceInvocable, IServiceVerificationContraintesApplicatives)
public:
  TServiceVerificationContraintesApplicatives(TListeProxiesServicesInvocables* AListeProxies, const IPtr<IInterlocuteur>& AInterlocuteur)
      : TServiceInvocable(AListeProxies), FInterlocuteur(AInterlocuteur)
  {}
  void VerifierContraintesApplicatives() override;

protected:
  void DeclarerProxies() override;

private:
  IPtr<IInterlocuteur> FInterlocuteur;
};

// Its description, with the flag that every call of its method carries (callers build their
// proxies from it).
IPtr<IInfoServiceInvocable> DecrireServiceVerificationContraintesApplicatives();

[[nodiscard]] bool TryGetServiceVerificationContraintesApplicatives(const TListeProxiesServicesInvocables& AListe,
                                                                    IPtr<IServiceVerificationContraintesApplicatives>& AService);
