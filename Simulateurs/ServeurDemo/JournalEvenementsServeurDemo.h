#pragma once
// The demonstration server's operations journal as the console's journal pages read it: a page
// of its journal files at a time, filtered by category, the history of one data item, and the
// journal of an annex server, which this server does not have.
//
//   ServirJournalEvenements(&LServeur, LInterlocuteur.get());   // from TServeurDemo::Servir

#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Parametres/Types_ConfigMajJournal.h"
#include "Simulateurs/ServeurDemo/JournalServeurDemo.h"

class TServeurDemo;

// The page of the events of the current file whose message names a value of the descriptor (an
// empty page when no field carries a value): the history of the item as its messages tell it.
std::string ExtractionJournal(const TFichierJournalDemo& AFichier, const TypeDescripteurArticle& ADescripteur);

// Writes the data folder's file ANom (atomically), then the event of the history; when the event
// cannot be written the file is put back as it was (or removed) and the failure raised, so that
// neither tells of a change that was not made.
void EcrireFichierJournalise(TServeurDemo& AServeur, const std::string& ANom, std::string_view AOctets, const std::string& ACategorie,
                             const std::string& AEvenement);

// Registers IServiceFournisseurJournalEvenements into the interlocutor's registry. Weak: the
// interlocutor must not outlive the server.
void ServirJournalEvenements(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur);
