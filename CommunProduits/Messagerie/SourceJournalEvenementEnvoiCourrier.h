#pragma once
// The sending journal of the managed server that sends this station's mails, as the journal
// screens read it: asked of the server's IServiceEnvoiMailServeur each time.
//
//   IPtr<ISourceJournalEvenements> LSource(Creer<TSourceJournalEvenementEnvoiCourrier>());
//   TDocumentXml LPage = LSource->GetDocumentJournal({"HIST", "SECURITE"}, 0);   // none: no journal
//
// Without a connection of the sending role, or a server without the service, or an empty
// answer, there is simply no journal: the screens show it empty, with no message. A remote
// exception reaches the caller.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(SourceJournalEvenementEnvoiCourrier_RS_ExtractionNonImplementee, "Extraction sur ce journal non implémentée");

// The role of the interlocutor that sends the mails, and the role through which a peer of it is
// looked for.
inline constexpr uint32_t RoleInterlocuteurEnvoiCourrier = 2;
inline constexpr uint32_t RoleInterlocuteurIntermediaireEnvoiCourrier = 1;

// The page of AInterlocuteur's sending journal; none without interlocutor, service or text. The
// text is read with the guarded reader: an answer that is not XML gives a document without root.
TDocumentXml DocumentJournalEnvoiCourrier(const IPtr<IInterlocuteur>& AInterlocuteur, const std::vector<std::string>& ACategories,
                                          int32_t AIndiceJournal);

class TSourceJournalEvenementEnvoiCourrier : public TObjetInterfacable, public ISourceJournalEvenements
{
  VN_CLASSE(TSourceJournalEvenementEnvoiCourrier, TObjetInterfacable, ISourceJournalEvenements)
public:
  TSourceJournalEvenementEnvoiCourrier() : TObjetInterfacable(true) {}
  // Of the interlocutor of the sending role, else of a peer of that role.
  TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override;
  // Always refused.
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle& ADescripteur) override;
};
