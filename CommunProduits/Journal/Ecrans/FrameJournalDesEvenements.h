#pragma once
// The journal of one event source shown to the user: a frame with the date interval, the
// categories shown, the list of events (optionally under one row per category), a refresh button
// and a button that sends the journal to the support service; and the two windows that hold it.
//
//   AfficherJournalDesEvenements("Journal des envois", LSource, {"HIST", "SECURITE"}, TypeDescripteurArticle{},
//                                LInformation, LSessionsHttp, LAttente);
//
// Empty categories ask for every category. A descriptor that is not empty shows the source's
// extraction of that data item instead of its journals. Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"

// Shows the journal in a resizable dialog with a close button over the foremost window, modally;
// always true.
bool AfficherJournalDesEvenements(const std::string& ATitre, const IPtr<ISourceJournalEvenements>& ASource,
                                  const std::vector<std::string>& ACategories, const TypeDescripteurArticle& ADescripteur,
                                  const IPtr<IInformationApplication>& AInformationApplication,
                                  const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente);
