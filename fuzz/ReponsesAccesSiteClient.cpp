// The answers of the maker's login end points are outside input: any body, after a success or a
// failure of the exchange. The reader never raises, makes at most one call to its user, shows
// only valid text, and hands on an address only from a "login" answer. The address check that
// guards the desktop is fed the same bytes: a host it accepts is the authority of an https
// address, in lower case, without user information.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "AdminServeur/Assistance/ServiceAccesSiteClient.h"
#include "AdminServeur/Assistance/SitesEditeur.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
class TExploitantFuzz : public TObjetInterfacable, public IExploitantReponseAccesSiteClient
{
  VN_CLASSE(TExploitantFuzz, TObjetInterfacable, IExploitantReponseAccesSiteClient)
public:
  // A refused address is told through AfficherErreur: that is the call counted.
  void OuvrirUrl(const std::string& AUrl) override
  {
    Adresse = AUrl;
    if (Refuser)
      throw Exception("refusée");
    ++Appels;
  }
  void AfficherErreur(const std::string& ATitre, const std::string& AMessage) override
  {
    ++Appels;
    if (ATitre.empty() || !EstUtf8Valide(ATitre) || !EstUtf8Valide(AMessage))
      std::abort();
  }
  int Appels = 0;
  bool Refuser = false;
  std::string Adresse;
};

std::string Minuscules(std::string A)
{
  for (char& C : A)
    if (C >= 'A' && C <= 'Z')
      C = static_cast<char>(C - 'A' + 'a');
  return A;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille < 1)
    return 0;
  // The first byte: failed exchange, forum or customer area, refusing user.
  const uint8_t LChoix = AData[0];
  const std::vector<uint8_t> LCorps(AData + 1, AData + ATaille);
  IPtr<TExploitantFuzz> LExploitant(Creer<TExploitantFuzz>());
  LExploitant->Refuser = LChoix & 4;
  IPtr<IExploitantReponseAccesSiteClient> LUtilisateur(LExploitant.get());
  IPtr<TServiceAccesSiteClient_Base> LService = LChoix & 2
    ? IPtr<TServiceAccesSiteClient_Base>(Creer<TServiceDemandeAccesForum>(nullptr, LUtilisateur))
    : IPtr<TServiceAccesSiteClient_Base>(Creer<TServiceAccesSiteClient>(nullptr, LUtilisateur));
  const std::exception_ptr LEchec = LChoix & 1 ? std::make_exception_ptr(Exception("Service Unavailable")) : std::exception_ptr();
  try {
    LService->ExploiterReponse(LCorps, "application/xml", "", LEchec);
  } catch (...) {
    std::abort();
  }
  if (LExploitant->Appels > 1 || (LEchec && LExploitant->Appels != 1) || (LEchec && !LExploitant->Adresse.empty()))
    std::abort();
  if (!LExploitant->Adresse.empty() && std::string(LCorps.begin(), LCorps.end()).find("login") == std::string::npos)
    std::abort();

  const std::string LTexte(LCorps.begin(), LCorps.end());
  std::string LHote;
  if (HoteAdresseHttps(LTexte, LHote)) {
    if (LHote.empty() || LHote != Minuscules(LHote) || LHote.find_first_of("@/?# ") != std::string::npos ||
        Minuscules(LTexte).rfind("https://" + LHote, 0) != 0)
      std::abort();
    const char LSuite = LTexte.size() > 8 + LHote.size() ? LTexte[8 + LHote.size()] : '/';
    if (LSuite != '/' && LSuite != ':' && LSuite != '?' && LSuite != '#')
      std::abort();
  }
  return 0;
}
