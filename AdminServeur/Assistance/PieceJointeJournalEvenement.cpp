/*
 * Saves the journal document obtained from the source into the given stream, turning a missing
 * source, a missing document or a standard exception into false.
 */
#include "AdminServeur/Assistance/PieceJointeJournalEvenement.h"

#include "CommunProduits/Parametres/XMLUtils.h"

bool TPieceJointeJournalEvenement::EcrireDansFlux(TStream& AFlux)
{
  try {
    if (!FSource)
      return false;
    TDocumentXml LDocument = FSource->GetDocumentJournal({}, 0);
    if (!LDocument)
      return false;
    TXMLUtils::SauverDocument(LDocument.Get(), AFlux, false);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
