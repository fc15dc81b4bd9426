#include "CommunProduits/Messagerie/AffichageResultat.h"

#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Serialisation/FormatageResultat.h"

std::string TexteResultatHtml(const std::string& ATexte)
{
  const std::string LEchappe = EchapperXml(ATexte, true);
  std::string LRes;
  LRes.reserve(LEchappe.size());
  for (size_t i = 0; i < LEchappe.size(); ++i) {
    const char c = LEchappe[i];
    if (c == '\r' || c == '\n') {
      // CR LF, a lone CR or a lone LF is one break
      if (c == '\r' && i + 1 < LEchappe.size() && LEchappe[i + 1] == '\n')
        ++i;
      LRes += "<br/>";
    } else
      LRes += c;
  }
  return LRes;
}

int32_t AfficherResultat(const IPtr<IResultat>& AResultat, const std::string& ATitre, bool AIgnorerAnnulation, bool AAjusterLargeur,
                         TypeEmpilement AEmpilement)
{
  if (AIgnorerAnnulation && AResultat && AResultat->EstAnnulation())
    return 1;
  const bool LErreur = AResultat && AResultat->EstErreur();
  return AfficherMessageSimple(true, TexteResultatHtml(TexteResultatAvecDetails(AResultat, 0)), ATitre,
                               LErreur ? gmInformation : gmAvertissement, BoutonsMessageDepuisValeur(8), nullptr, AAjusterLargeur, true,
                               AEmpilement, {omHtml});
}
