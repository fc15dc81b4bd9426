#include "AdminServeur/Delegation/AdresseServiceDelegation.h"

#include <cctype>

#include "CommunProduits/Securite/TestCertificatServeur.h"

namespace
{
bool CommenceParSansCasse(std::string_view ATexte, std::string_view APrefixe)
{
  if (ATexte.size() < APrefixe.size())
    return false;
  for (size_t I = 0; I < APrefixe.size(); ++I)
    if (std::toupper(static_cast<unsigned char>(ATexte[I])) != std::toupper(static_cast<unsigned char>(APrefixe[I])))
      return false;
  return true;
}
}  // namespace

bool CommenceParHttp(std::string_view ATexte) { return CommenceParSansCasse(ATexte, "http"); }

bool EstAdresseHttp(std::string_view AUrl) { return CommenceParSansCasse(AUrl, "http:") || CommenceParSansCasse(AUrl, "https:"); }

bool AccepterUrlServiceALaFermeture(const std::string& AUrl, IPtr<ICertificat>& ACertificat, const std::function<void()>& ASignalerFormat,
                                    const std::function<bool()>& AConfirmerAbandon, const std::function<void()>& ARestaurer)
{
  if (AUrl.empty())
    return true;
  if (!EstAdresseHttp(AUrl)) {
    ASignalerFormat();
    return false;
  }
  if (!ACertificat)
    return true;
  try {
    TesterCertificatPourUrl(AUrl, ACertificat);
  } catch (const std::exception&) {
    if (AConfirmerAbandon()) {
      ACertificat = nullptr;
      return true;
    }
    ARestaurer();
    return false;
  }
  return true;
}
