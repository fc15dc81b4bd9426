// The token end point's answer is outside input: any status, content type and body. The reader
// never fails; it accepts only a "200" JSON answer, and what it accepts is exactly its access
// token, an expiry from now by whole seconds, and the refresh token given or the one held.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Fondation/JSONUtilitaire.h"
#include "AdminServeur/Messagerie/RecuperateurJetonOAuth2ClientGraphique.h"
#include "CommunProduits/Messagerie/ActualisationJetonsOAuthSmtp.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
// The console's readers of the same answers: the token answer of its sign-in, the device
// authorisation answer and the callback query that the relay hands back. They fail only with
// the system's exception, and nothing is written when they do.
void LireCommeLaConsole(const std::string& AStatut, const std::string& AType, const std::vector<uint8_t>& ACorps)
{
  for (bool LObligatoire : {false, true}) {
    bool LOk = true, LAvecJetons = false;
    TypeMotDePasseOffusque LAcces = TypeMotDePasseOffusque::Create("ancien");
    TypeMotDePasseOffusque LActualisation = TypeMotDePasseOffusque::Create("actualisation");
    int64_t LExpiration = 7;
    try {
      TRecuperateurJetonsOAuth2ClientGraphique::InterpreterReponse(AStatut, "Texte", AType, ACorps, LObligatoire, LOk, LAvecJetons, LAcces,
                                                                   LActualisation, LExpiration, 1000);
      if (!LOk || AStatut != "200" || !AType.starts_with("application/json") || LAvecJetons != LObligatoire)
        std::abort();
    } catch (const Exception&) {
      if (LOk || LAvecJetons || LExpiration != 7 || LAcces.ValeurEnClair() != "ancien" || LActualisation.ValeurEnClair() != "actualisation")
        std::abort();
    }
  }
  try {
    const TypeAutorisationPeripherique LAutorisation = LireAutorisationPeripherique(ACorps);
    if (LAutorisation.IntervalleMs < 1000 || LAutorisation.IntervalleMs > 3600000)
      std::abort();
  } catch (const Exception&) {}
  const std::string LTexte(ACorps.begin(), ACorps.end());
  if (std::optional<std::string> LCode = PartieCodeRappel(LTexte, "state=abc"))
    if (!LCode->starts_with("&code=") || LTexte.find("state=abc") == std::string::npos)
      std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille < 2)
    return 0;
  // the first byte chooses the status, the second the content type
  static const char* const Statuts[] = {"200", "201", "400", "401", "500", "", "2000", "20"};
  static const char* const Types[] = {"application/json", "application/json; charset=utf-8", "text/html", "", "application/jsonp",
                                      "APPLICATION/JSON"};
  const std::string LStatut = Statuts[AData[0] % std::size(Statuts)];
  const std::string LType = Types[AData[1] % std::size(Types)];
  const std::vector<uint8_t> LCorps(AData + 2, AData + ATaille);

  LireCommeLaConsole(LStatut, LType, LCorps);

  TypeConfigOAuthSmtp LConfig;
  LConfig.JetonAcces.AffecterValeur("ancien");
  LConfig.JetonActualisation.AffecterValeur("actualisation");
  const int64_t LMaintenant = 1000000000;
  const bool LLu = TraiterReponseJetons(LCorps, LStatut, LType, LConfig, LMaintenant);
  if (LLu && (LStatut != "200" || !LType.starts_with("application/json")))
    std::abort();
  if (!LLu)
    return 0;
  std::unique_ptr<TJsonObject> LObjet =
    TJSONUtilitaire::Parse(std::string_view(reinterpret_cast<const char*>(LCorps.data()), LCorps.size()));
  std::string LAcces, LActualisation;
  int32_t LDuree = 0;
  if (!LObjet || !TJSONUtilitaire::GetStringNative(LObjet.get(), "access_token", LAcces) ||
      !TJSONUtilitaire::GetInteger(LObjet.get(), "expires_in", LDuree))
    std::abort();
  if (!LConfig.AvecJetons || LConfig.ExpirationJetonAcces != LMaintenant + int64_t(LDuree) * 1000)
    std::abort();
  TypeMotDePasseOffusque LAttendu;
  LAttendu.AffecterValeur(LAcces);
  if (!LConfig.JetonAcces.MemeValeurQue(LAttendu))
    std::abort();
  if (!TJSONUtilitaire::GetStringNative(LObjet.get(), "refresh_token", LActualisation))
    LActualisation = "actualisation";
  LAttendu.AffecterValeur(LActualisation);
  if (!LConfig.JetonActualisation.MemeValeurQue(LAttendu))
    std::abort();
  return 0;
}
