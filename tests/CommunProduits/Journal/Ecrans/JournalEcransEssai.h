#pragma once
// A journal source of the tests: the pages of a journal written in a temporary folder, or fixed
// texts by page index, with the indexes asked in order.

#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"
#include "CommunProduits/Journal/Operations/ImplAdminServeur_JournalEvenement.h"
#include "CommunProduits/Parametres/XMLUtils.h"

// The journal as the screens read it, with the pages asked.
class TSourceJournalEssai : public TObjetInterfacable, public ISourceJournalEvenements
{
  VN_CLASSE(TSourceJournalEssai, TObjetInterfacable, ISourceJournalEvenements)
public:
  TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    Demandes.push_back(AIndiceJournal);
    if (Journal)
      return Journal->GetDocumentJournal(ACategories, AIndiceJournal);
    auto LPage = Pages.find(AIndiceJournal);
    return LPage == Pages.end() ? TDocumentXml() : TXMLUtils::ChargerTexteRecu(LPage->second);
  }
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle&) override { return {}; }

  IPtr<TAdminServeurJournalEvenement> Journal;
  std::map<int32_t, std::string> Pages;
  std::vector<int32_t> Demandes;
};

inline std::string Evenement(const std::string& ACategories, const std::string& AStatut, const std::string& AMessage,
                             const std::string& ADate)
{
  return "<EVENT>" + ACategories + "<STATUT>" + AStatut + "</STATUT><MESSAGE>" + AMessage + "</MESSAGE><DATE>" + ADate + "</DATE></EVENT>";
}
inline std::string Page(const std::string& AEvenements, bool ASuivant)
{
  return std::string("<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT><JOURNALSUIVANT>") + (ASuivant ? "true" : "false") +
    "</JOURNALSUIVANT><EVENTS>" + AEvenements + "</EVENTS></ROOT>";
}
