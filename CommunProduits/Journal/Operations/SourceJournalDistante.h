#pragma once
// A managed server's operations journal, read through its journal provider service: the pages
// and extractions that the server's journal gives, as the console's journal screens read them.
//
//   TDocumentXml LPage = DocumentJournalDistant(LInterlocuteur, {"SECURITE"}, 0);
//
// Every call asks the server again and waits for its answer (the proxy's wait keeps the screens
// alive); a remote exception reaches the caller.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"
#include "Plateforme/Xml/Xml.h"

// The proxy of the server's journal provider when the interlocutor's registry holds one.
[[nodiscard]] bool GetServiceFournisseurJournalEvenements(const TListeProxiesServicesInvocables* AListe,
                                                          IPtr<IServiceFournisseurJournalEvenements>& AService);
// No document without interlocutor or provider; an empty document (no root) for an answer that
// is not XML.
TDocumentXml DocumentJournalDistant(const IPtr<IInterlocuteur>& AInterlocuteur, const std::vector<std::string>& ACategories,
                                    int32_t AIndiceJournal);
TDocumentXml DocumentExtractionDistante(const IPtr<IInterlocuteur>& AInterlocuteur, const TypeDescripteurArticle& ADescripteur);
