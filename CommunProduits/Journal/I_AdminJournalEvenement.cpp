/*
 * Rebuilds an event object from its EVENT element: the named class is first checked in the
 * registry, then the element is deserialised.
 */
#include "CommunProduits/Journal/I_AdminJournalEvenement.h"

#include "CommunProduits/Fondation/ListeMetaInfo.h"

IPtr<IEvenementJournal> RecreerEvenementJournal(const xmlNode* AEvenement)
{
  std::string LNom = ValeurAttribut(AEvenement, AttributMetaInfo);
  if (LNom.empty())
    return nullptr;
  {
    // The lock's scope ends before the deserialisation starts.
    TVerrouMetaInfo LVerrou;
    IPtr<IMetaInfoClasse> LClasse = Comme<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(LNom));
    if (!LClasse || !LClasse->GetClasse() || !LClasse->GetClasse()->ChercherEntreeInterface(IEvenementJournal::IID))
      return nullptr;
  }
  try {
    return Comme<IEvenementJournal>(TFSSerialisationXml::DeserialiserDepuisXml(AEvenement));
  } catch (const Exception&) {
    return nullptr;
  }
}
