#include "CommunProduits/Journal/Operations/SourceJournalDistante.h"

#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
IPtr<IServiceFournisseurJournalEvenements> Fournisseur(const IPtr<IInterlocuteur>& AInterlocuteur)
{
  IPtr<IServiceFournisseurJournalEvenements> LService;
  if (!AInterlocuteur || !GetServiceFournisseurJournalEvenements(AInterlocuteur->GetListeProxies(), LService))
    return nullptr;
  return LService;
}
}  // namespace

bool GetServiceFournisseurJournalEvenements(const TListeProxiesServicesInvocables* AListe,
                                            IPtr<IServiceFournisseurJournalEvenements>& AService)
{
  AService = nullptr;
  IPtr<IInterface> LService;
  if (AListe && AListe->TryGetServiceDeGuid(IServiceFournisseurJournalEvenements::IID, LService))
    AService = Interroger<IServiceFournisseurJournalEvenements>(LService);
  return AService != nullptr;
}

TDocumentXml DocumentJournalDistant(const IPtr<IInterlocuteur>& AInterlocuteur, const std::vector<std::string>& ACategories,
                                    int32_t AIndiceJournal)
{
  IPtr<IServiceFournisseurJournalEvenements> LService = Fournisseur(AInterlocuteur);
  if (!LService)
    return {};
  return TXMLUtils::ChargerTexteRecu(LService->GetJournal(ACategories, AIndiceJournal));
}

TDocumentXml DocumentExtractionDistante(const IPtr<IInterlocuteur>& AInterlocuteur, const TypeDescripteurArticle& ADescripteur)
{
  IPtr<IServiceFournisseurJournalEvenements> LService = Fournisseur(AInterlocuteur);
  if (!LService)
    return {};
  return TXMLUtils::ChargerTexteRecu(LService->GetExtractionJournal(ADescripteur));
}
