#include "CommunProduits/Messagerie/SourceJournalEvenementEnvoiCourrier.h"

#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"
#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"
#include "Plateforme/Systeme/Exception.h"

TDocumentXml DocumentJournalEnvoiCourrier(const IPtr<IInterlocuteur>& AInterlocuteur, const std::vector<std::string>& ACategories,
                                          int32_t AIndiceJournal)
{
  if (!AInterlocuteur || !AInterlocuteur->GetListeProxies())
    return {};
  IPtr<IInterface> LTrouve;
  if (!AInterlocuteur->GetListeProxies()->TryGetServiceDeGuid(IServiceEnvoiMailServeur::IID, LTrouve))
    return {};
  IPtr<IServiceEnvoiMailServeur> LService = Interroger<IServiceEnvoiMailServeur>(LTrouve);
  if (!LService)
    return {};
  const std::string LTexte = LService->GetJournal(ACategories, AIndiceJournal);
  if (LTexte.empty())
    return {};
  return TXMLUtils::ChargerTexteRecu(LTexte);
}

TDocumentXml TSourceJournalEvenementEnvoiCourrier::GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal)
{
  IPtr<TInterlocuteur> LInterlocuteur =
    TrouverInterlocuteurDeRole(RoleInterlocuteurEnvoiCourrier, RoleInterlocuteurIntermediaireEnvoiCourrier);
  return DocumentJournalEnvoiCourrier(IPtr<IInterlocuteur>(LInterlocuteur.get()), ACategories, AIndiceJournal);
}

TDocumentXml TSourceJournalEvenementEnvoiCourrier::GetDocumentExtraction(const TypeDescripteurArticle&)
{
  throw Exception(SourceJournalEvenementEnvoiCourrier_RS_ExtractionNonImplementee.Texte());
}
