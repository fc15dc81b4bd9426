#pragma once
// The sending journal of the managed server that sends this station's mails, opened in the
// journal window:
//
//   AfficherJournalEnvoiCourrier(this, LInformation, LSessionsHttp, LAttente);
//
// The history and security categories, or every category with exactly Ctrl and Shift held.
// Without a connection of the sending role the window shows an empty journal. Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TComponent;

VN_RESOURCESTRING(JournalEnvoiCourrier_RS_Titre_S, "Journal d'envoi d'emails par le serveur %0:s");

// The window's title, after the identity's name.
std::string TitreJournalEnvoiCourrier(const IPtr<IInformationApplication>& AInformationApplication);
// Empty: every category.
std::vector<std::string> CategoriesJournalEnvoiCourrier(bool ATousLesCategories);

// Over the server's journal; the window shows over the foremost one, whatever AOwner.
void AfficherJournalEnvoiCourrier(TComponent* AOwner, const IPtr<IInformationApplication>& AInformationApplication,
                                  const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente);
// The same over a given source, the keyboard's state given.
void AfficherJournalEnvoiCourrier(const IPtr<ISourceJournalEvenements>& ASource, bool ATousLesCategories,
                                  const IPtr<IInformationApplication>& AInformationApplication,
                                  const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente);
