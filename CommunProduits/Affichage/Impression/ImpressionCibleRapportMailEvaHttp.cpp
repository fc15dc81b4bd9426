/*
 * Talks to the letter service over HTTP in two rounds: GetIdentifiantPli posts a recipient to
 * obtain an identifier, then EnvoyerManifestes posts each manifest under its identifier. Both go
 * through Poster, which takes the address from the registry and turns exceptions into refusals,
 * and LireReponseServiceCourrier, which reduces a reply to an identifier or a refusal. A refused
 * identifier throws and stops the sending, whereas a refused manifest is recorded and the next one
 * is posted. DefinirClientHttp must have supplied the sessions before either round.
 */
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportMailEvaHttp.h"

#include "CommunProduits/Fondation/JSONUtilitaire.h"
#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Registre/Registre.h"

namespace
{
constexpr const char* ClefServiceCourrier = "Software\\Varneth\\Impression\\ServiceCourrier";
constexpr const char* ValeurAdresse = "Adresse";

TypeReponseServiceCourrier Refus(TypeRefusEnvoiVersMaileva ARefus, std::string AMessage)
{
  TypeReponseServiceCourrier R;
  R.Refus = ARefus;
  R.Message = std::move(AMessage);
  return R;
}

// An identifier goes into the manifest and into a header: printable ASCII only.
bool IdentifiantValide(const std::string& AIdentifiant)
{
  if (AIdentifiant.empty() || AIdentifiant.size() > TailleMaxIdentifiantPli)
    return false;
  // Spaces and control characters are refused because a CR or LF would end the header line built
  // in EnvoyerManifestes. Bytes above 127 fail whichever way char is signed: negative ones are
  // below the space, the others above '~'.
  for (const char c : AIdentifiant)
    if (c <= ' ' || c > '~')
      return false;
  return true;
}

class TContexteEnvoiHttp : public TObjetInterfacable, public IContexteEnvoiMaileva
{
  VN_CLASSE(TContexteEnvoiHttp, TObjetInterfacable, IContexteEnvoiMaileva)
public:
  // Looks only at whether an address is configured; the service is not contacted, so an
  // unreachable one shows up later, in Poster.
  bool VerifierContexte(std::string& AProbleme) override
  {
    if (!TCibleRapportMailEvaHttp::AdresseService().empty())
      return false;
    AProbleme = ImpressionCibleMailevaHttp_RS_AucuneAdresse.Texte();
    return true;
  }
};
}  // namespace

TypeReponseServiceCourrier LireReponseServiceCourrier(const std::string& AStatut, const std::vector<uint8_t>& ACorps)
{
  // The size is checked before parsing, so an oversized body is never given to the JSON reader.
  if (ACorps.size() > TailleMaxReponseServiceCourrier)
    return Refus(remReponseIllisible, ImpressionCibleMailevaHttp_RS_ReponseTropLongue.Texte());
  const std::unique_ptr<TJsonObject> LReponse =
    TJSONUtilitaire::Parse(std::string_view(reinterpret_cast<const char*>(ACorps.data()), ACorps.size()));
  // A refusal names itself whatever the HTTP status.
  int32_t LCode = 0;
  // Only codes above remAucunRefus (100) count as refusals: 101 is returned as one even with
  // status 200, while 0 or 100 falls through to the status test.
  if (LReponse && LReponse->contains("Refus") && TJSONUtilitaire::GetInteger(LReponse.get(), "Refus", LCode) && LCode > remAucunRefus) {
    std::string LMessage;
    if (!TJSONUtilitaire::GetStringNative(LReponse.get(), "Message", LMessage) || LMessage.empty())
      LMessage = Format(ImpressionCibleMailevaHttp_RS_Refus_D.Texte(), {LCode});
    return Refus(static_cast<TypeRefusEnvoiVersMaileva>(LCode), LMessage);
  }
  // The status is text, so it must have three characters and start with 2: "201" passes, "404" and
  // an empty status do not.
  if (AStatut.size() != 3 || AStatut[0] != '2')
    return Refus(remServiceInjoignable, Format(ImpressionCibleMailevaHttp_RS_ErreurHttp_S.Texte(), {AStatut}));
  TypeReponseServiceCourrier R;
  // A success status is not enough, as the identifier is reused in the manifest and its header; a
  // missing or invalid one makes the reply unreadable.
  if (!LReponse || !LReponse->contains("Identifiant") || !TJSONUtilitaire::GetStringNative(LReponse.get(), "Identifiant", R.Identifiant) ||
      !IdentifiantValide(R.Identifiant))
    return Refus(remReponseIllisible, ImpressionCibleMailevaHttp_RS_ReponseIllisible.Texte());
  return R;
}

// An acceptance counts only if it names the letter that was posted; a reply for another identifier
// becomes a refusal. Refusals pass through unchanged, with their code and message.
TypeReponseServiceCourrier ReponsePourLePli(const TypeReponseServiceCourrier& AReponse, const std::string& AIdentifiant)
{
  if (AReponse.Acceptee() && AReponse.Identifiant != AIdentifiant)
    return Refus(remReponseIllisible, ImpressionCibleMailevaHttp_RS_ReponseIllisible.Texte());
  return AReponse;
}

std::string TCibleRapportMailEvaHttp::AdresseService()
{
  TClefRegistre LClef;
  std::string LAdresse;
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefServiceCourrier, false, LClef) != ERROR_SUCCESS ||
      LClef.LireChaine(ValeurAdresse, LAdresse) != ERROR_SUCCESS || LAdresse.empty())
    return {};
  // Poster appends the path directly, so a value ending in "api" becomes "api/" and then
  // "api/plis".
  if (LAdresse.back() != '/')
    LAdresse += '/';
  return LAdresse;
}

void TCibleRapportMailEvaHttp::DefinirClientHttp(IPtr<ISessionsClientsHttp> ASessions, IPtr<IAttente> AAttente)
{
  FSessions = std::move(ASessions);
  FAttente = std::move(AAttente);
}

// Milliseconds, read by Poster at each request, so a change applies from the next one.
void TCibleRapportMailEvaHttp::DefinirDelais(int32_t AConnexion, int32_t AEnvoi, int32_t AReception)
{
  FDelaiConnexionMs = AConnexion;
  FDelaiEnvoiMs = AEnvoi;
  FDelaiReceptionMs = AReception;
}

void TCibleRapportMailEvaHttp::GetContexteEnvoi(IPtr<IContexteEnvoiMaileva>& AContexte)
{
  AContexte = IPtr<IContexteEnvoiMaileva>(Creer<TContexteEnvoiHttp>());
}

// Reports every standard exception as a refusal, which lets EnvoyerManifestes carry on with the
// remaining letters. The registry is read again at each call, so a new address needs no restart.
TypeReponseServiceCourrier TCibleRapportMailEvaHttp::Poster(const std::string& AChemin, const std::string& AEntetes,
                                                            const std::string& ACorps)
{
  const std::string LAdresse = AdresseService();
  if (LAdresse.empty() || !FSessions)
    return Refus(remServiceInjoignable, ImpressionCibleMailevaHttp_RS_AucuneAdresse.Texte());
  try {
    TypeUrlDecomposee LUrl;
    LUrl.SetUrlComplete(LAdresse + AChemin);
    IPtr<IClientHttp> LClient = FSessions->GetSessionAvecProxy()->CreerClient(LUrl.NomServeur, LUrl.PortTcp);
    // The request is built on the concrete client class, so a session that supplies another
    // implementation cannot be used and gives a refusal.
    IPtr<TClientHttp> LClientHttp(dynamic_cast<TClientHttp*>(LClient.get()));
    if (!LClientHttp)
      return Refus(remServiceInjoignable, ImpressionCibleMailevaHttp_RS_AucuneAdresse.Texte());
    IPtr<TRequeteHttp> LRequete(
      Creer<TRequeteHttp>(LClientHttp, FAttente, "POST", LUrl.ParamUrl + LUrl.ExtraInfo, LUrl.Https, false, "HTTP/1.1"));
    LRequete->AffecterTimeOuts(0, FDelaiConnexionMs, FDelaiEnvoiMs, FDelaiReceptionMs);
    LRequete->Executer(std::vector<uint8_t>(ACorps.begin(), ACorps.end()), AEntetes, true, 0, nullptr);
    return LireReponseServiceCourrier(LRequete->StatutReponse(), LRequete->Reponse());
  } catch (const std::exception& E) {
    return Refus(remServiceInjoignable, Format(ImpressionCibleMailevaHttp_RS_Injoignable_S.Texte(), {std::string(E.what())}));
  }
}

// Called by EnvoyerDocuments for accepted and refused recipients alike. The document's stream is
// not used: the name, first name and country are all the service receives here.
void TCibleRapportMailEvaHttp::GetIdentifiantPli(std::string& AIdentifiant, TStream&, const TypeDestinataireMaileva& AChamps)
{
  TJsonObject LCorps = TJsonObject::object();
  TJSONUtilitaire::SetString(&LCorps, "Nom", AChamps.Nom);
  TJSONUtilitaire::SetString(&LCorps, "Prenom", AChamps.Prenom);
  TJSONUtilitaire::SetString(&LCorps, "Pays", AChamps.Pays);
  const TypeReponseServiceCourrier R = Poster("plis", "Content-Type: application/json; charset=utf-8\r\n", TJSONUtilitaire::ToStr(&LCorps));
  // Without an identifier no manifest can be written: nothing has been posted yet, so the whole
  // sending stops and the user reads why.
  if (!R.Acceptee())
    throw EExceptionImpression(Format(ImpressionCibleMailevaHttp_RS_PliRefuse_S.Texte(), {R.Message}));
  AIdentifiant = R.Identifiant;
}

// FMessageRefus carries the service's text for one refusal only: EnvoyerManifestes sets it just
// before calling, and it is emptied after recording so that the next refusal does not inherit it.
void TCibleRapportMailEvaHttp::SignalerRefus(const std::string& AIdentifiant, TypeRefusEnvoiVersMaileva ARefus)
{
  // The refusals found before sending come without the service's text.
  if (FMessageRefus.empty() && ARefus == remPaysHorsAffranchissement)
    FMessageRefus = ImpressionCibleMailevaHttp_RS_PaysRefuse.Texte();
  FRefusSignales.push_back({AIdentifiant, ARefus, FMessageRefus});
  FMessageRefus.clear();
}

// Letters go out one by one in the order of their identifiers, and each ends up either in
// FPlisAcceptes or in FRefusSignales. Neither list is emptied here, so a second call adds to them.
void TCibleRapportMailEvaHttp::EnvoyerManifestes(std::map<std::string, std::vector<uint8_t>>& AManifestes)
{
  for (const auto& [LIdentifiant, LManifeste] : AManifestes) {
    const std::string LEntetes = "Content-Type: application/xml\r\nX-Identifiant-Pli: " + LIdentifiant + "\r\n";
    const TypeReponseServiceCourrier R =
      ReponsePourLePli(Poster("manifestes", LEntetes, std::string(LManifeste.begin(), LManifeste.end())), LIdentifiant);
    if (R.Acceptee()) {
      FPlisAcceptes.push_back(LIdentifiant);
      continue;
    }
    FMessageRefus = R.Message;
    SignalerRefus(LIdentifiant, R.Refus);
  }
}
