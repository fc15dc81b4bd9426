/*
 * Gives the start-up a single module, whose procedure asks the meta-information registry for
 * IFSSerialisableXml by identifier and name.
 */
#include "CommunProduits/Journal/ModulesJournal.h"

#include "CommunProduits/Fondation/ListeMetaInfo.h"
#include "CommunProduits/Journal/I_AdminJournalEvenement.h"

namespace
{
void DeclarerFormatEvenements() { TSingletonMetaInfo::GetMetaInfo(IFSSerialisableXml::IID, IFSSerialisableXml::NomInterface); }

const TModule GModules[] = {
  {"I_AdminJournalEvenement", &DeclarerFormatEvenements, nullptr},
};
}  // namespace

TListeModules ModulesJournal() { return GModules; }
