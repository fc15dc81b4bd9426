// A provider's discovery document is fetched from outside: any bytes. The reader raises only for a
// claim that is no text, says scs_Contacte or scs_Erreur, and learns nothing from what it refused.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "CommunProduits/Delegation/InterpreteurOidc.h"
#include "DossierFuzz.h"

namespace
{
struct TBanc
{
  TDossierFuzz Dossier{"fuzz-decouverte-oidc"};
  const std::string Fichier = Dossier.Fichier("oidc.json");
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TBanc Banc;
  std::ofstream(Banc.Fichier, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(AData), std::streamsize(ATaille));
  TypeResultatInterpretationWellKnown LResultat;
  try {
    LResultat = TInterpreteurOidc::InterpreterWellKnown(Banc.Fichier, "https://idp.test/.well-known/openid-configuration");
  } catch (const Exception& E) {
    if (E.Message != InterpreteurOidc_RS_ClaimNonTexte.Texte())
      std::abort();
    return 0;
  } catch (...) {
    std::abort();
  }
  if (LResultat.ServeurContacte == scs_Erreur &&
      !(LResultat.Issuer.empty() && LResultat.JwksUri.empty() && LResultat.UrlLogout.empty() && LResultat.UserInfoEndPoint.empty() &&
        LResultat.Claims.empty()))
    std::abort();
  if (LResultat.ServeurContacte != scs_Contacte && LResultat.ServeurContacte != scs_Erreur)
    std::abort();
  for (const std::string* LTexte : {&LResultat.Issuer, &LResultat.JwksUri, &LResultat.UrlLogout, &LResultat.UserInfoEndPoint})
    for (size_t i = 0; i < LTexte->size(); ++i)
      // every line break comes out as CR LF
      if (((*LTexte)[i] == '\n' && (i == 0 || (*LTexte)[i - 1] != '\r')) ||
          ((*LTexte)[i] == '\r' && (i + 1 == LTexte->size() || (*LTexte)[i + 1] != '\n')))
        std::abort();
  return 0;
}
