/*
 * Joins a result's message with those of its direct sub-results, one a line; deeper levels are not
 * visited, and a null sub-result leaves an empty line.
 */
#include "CommunProduits/Serialisation/FormatageResultat.h"

std::string TexteResultatAvecDetails(const IPtr<IResultat>& AResultat, uint8_t /*AOptions*/)
{
  if (!AResultat)
    return {};
  std::string LTexte = AResultat->GetMessage();
  if (AResultat->GetNombreSousResultats() > 0) {
    LTexte += "\r\n\r\n" + FormatageResultat_RS_Detail.Texte() + "\r\n";
    for (const IPtr<IResultat>& LSous : AResultat->GetSousResultats())
      LTexte += "\r\n" + (LSous ? LSous->GetMessage() : std::string());
  }
  return LTexte;
}
