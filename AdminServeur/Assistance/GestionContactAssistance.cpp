#include "AdminServeur/Assistance/GestionContactAssistance.h"

#include <algorithm>
#include <cstdlib>

#include "AdminServeur/Assistance/SitesEditeur.h"
#include "CommunProduits/Fondation/JSONUtilitaire.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr const char* CheminService = "/assistance/v1/";
constexpr int32_t DelaiConnexionMs = 60000;
constexpr int32_t DelaiEnvoiMs = 30000;
constexpr int32_t DelaiReceptionMs = 30000;
// What an unexpected answer shows of its body.
constexpr size_t CaracteresReponseMontres = 200;

std::string AvecSlashFinal(std::string AUrl)
{
  if (!AUrl.empty() && AUrl.back() != '/')
    AUrl += '/';
  return AUrl;
}

// The body as a line of plain text: tags dropped, blanks collapsed, cut.
std::string DebutEnTexteBrut(const std::vector<uint8_t>& ACorps)
{
  const std::string LTexte = NettoyerUtf8(std::string_view(reinterpret_cast<const char*>(ACorps.data()), ACorps.size()));
  std::string LBrut;
  bool LDansBalise = false, LBlanc = false;
  for (char C : LTexte) {
    if (C == '<') {
      LDansBalise = true;
      LBlanc = true;
      continue;
    }
    if (LDansBalise) {
      LDansBalise = C != '>';
      continue;
    }
    if (static_cast<unsigned char>(C) <= ' ') {
      LBlanc = true;
      continue;
    }
    if (LBlanc && !LBrut.empty())
      LBrut += ' ';
    LBlanc = false;
    LBrut += C;
  }
  if (NombreCaracteres(LBrut) > CaracteresReponseMontres)
    LBrut = LBrut.substr(0, OctetDuCaractere(LBrut, CaracteresReponseMontres)) + "…";
  return LBrut;
}

std::string TexteCorps(const std::vector<uint8_t>& ACorps) { return {ACorps.begin(), ACorps.end()}; }

// The header lines as a trace shows them: the key and the cookie masked.
std::string EntetesPourTrace(const std::string& AEntetes)
{
  std::string LRes;
  size_t LDebut = 0;
  while (LDebut < AEntetes.size()) {
    size_t LFin = AEntetes.find("\r\n", LDebut);
    if (LFin == std::string::npos)
      LFin = AEntetes.size();
    const std::string LLigne = AEntetes.substr(LDebut, LFin - LDebut);
    const size_t LDeuxPoints = LLigne.find(':');
    LRes +=
      "  " + (EstEnteteDIdentite(LLigne) && LDeuxPoints != std::string::npos ? LLigne.substr(0, LDeuxPoints) + ": ***" : LLigne) + "\n";
    LDebut = LFin + 2;
  }
  return LRes;
}
}  // namespace

// ---- TResultatContactAssistance -------------------------------------------------------------

std::string TResultatContactAssistance::GetMessage()
{
  std::string LTexte = FMessage;
  if (FEnErreur || FPiecesEnErreur.empty())
    return LTexte;
  if (FPiecesEnErreur.size() == 1)
    return LTexte + "\r\n" + GestionContactAssistance_RS_PieceJointeNonEnvoyee.Texte() + "\r\n" + FPiecesEnErreur.front();
  LTexte += "\r\n" + GestionContactAssistance_RS_PiecesJointesNonEnvoyees.Texte();
  for (const std::string& L : FPiecesEnErreur)
    LTexte += "\r\n" + L;
  return LTexte;
}

void TResultatContactAssistance::SetSucces(const std::string& AMessage)
{
  FMessage = AMessage;
  FEnErreur = false;
}

void TResultatContactAssistance::SetEchec(const std::string& AMessage)
{
  FMessage = AMessage;
  FEnErreur = true;
}

void TResultatContactAssistance::AjouterPieceJointeEnErreur(const std::string& ANom, const std::string& ARaison)
{
  FPiecesEnErreur.push_back(Format("%0:s%1:s : %2:s", {"\t", ANom, ARaison}));
}

// ---- Reading the answers ----------------------------------------------------------------------

void LireReponsePieceJointe(TPieceJointeAssistance& APiece, const std::vector<uint8_t>& ACorps, TResultatContactAssistance& AResultat)
{
  std::unique_ptr<TJsonObject> LReponse = TJSONUtilitaire::Parse(TexteCorps(ACorps));
  int32_t LStatut = -1, LUpload = -1;
  if (!LReponse || !TJSONUtilitaire::GetInteger(LReponse.get(), "Statut", LStatut) || LStatut != 0) {
    AResultat.AjouterPieceJointeEnErreur(APiece.NomFichier(), "");
    return;
  }
  if (!TJSONUtilitaire::GetInteger(LReponse.get(), "UploadStatus", LUpload))
    LUpload = -1;
  if (LUpload == 0) {
    std::string LNom, LIdentifiant;
    if (TJSONUtilitaire::GetStringNative(LReponse.get(), "NomFichier", LNom) &&
        TJSONUtilitaire::GetStringNative(LReponse.get(), "IdentifiantFichier", LIdentifiant) && !LNom.empty() && !LIdentifiant.empty()) {
      APiece.SetNomFichier(LNom);
      APiece.SetIdentifiant(LIdentifiant);
    }
    return;
  }
  std::string LInfection;
  if (LUpload == 1 && !TJSONUtilitaire::GetStringNative(LReponse.get(), "NomInfection", LInfection))
    LInfection.clear();
  AResultat.AjouterPieceJointeEnErreur(APiece.NomFichier(), LInfection);
}

// A refusal names itself whatever the HTTP status; anything else but a 2xx answer holding a JSON
// object whose "Statut" is 0 or absent did not come from the service as it answers a request it
// took (a proxy's page, a server error), and says what came back.
void LireReponseCourrier(const TypeReponseAssistance& AReponse)
{
  std::unique_ptr<TJsonObject> LReponse = TJSONUtilitaire::Parse(TexteCorps(AReponse.Corps));
  int32_t LStatut = 0;
  bool LStatutLisible = true;
  if (LReponse && LReponse->contains("Statut"))
    LStatutLisible = TJSONUtilitaire::GetInteger(LReponse.get(), "Statut", LStatut);
  if (LReponse && LStatutLisible) {
    std::string LTexte;
    switch (LStatut) {
      case 1:
        if (!TJSONUtilitaire::GetStringNative(LReponse.get(), "Exception", LTexte))
          LTexte.clear();
        throw Exception(LTexte);
      case 2: throw Exception(GestionContactAssistance_RS_ConnexionBaseAssistance.Texte());
      case 3:
      case 4:
      case 5:
        if (!TJSONUtilitaire::GetStringNative(LReponse.get(), "Adresse", LTexte))
          LTexte.clear();
        throw Exception(GestionContactAssistance_RS_EnvoiCourrierAdresse_S, {LTexte});
      default: break;
    }
  }
  const bool LStatutHttp2xx = AReponse.Statut.size() == 3 && AReponse.Statut[0] == '2';
  if (LReponse && LStatutLisible && LStatut == 0 && LStatutHttp2xx)
    return;
  throw Exception(GestionContactAssistance_RS_ReponseInattendue_SS, {AReponse.Statut, DebutEnTexteBrut(AReponse.Corps)});
}

// ---- TGestionContactAssistance --------------------------------------------------------------

std::string TGestionContactAssistance::UrlParDefaut()
{
  const std::string LHote = ParametreMachineAssistance(NomHoteServiceAssistance);
  return LHote.empty() ? std::string() : "https://" + LHote + CheminService;
}

TGestionContactAssistance::TGestionContactAssistance(IPtr<ISessionsClientsHttp> ASessionsHttp, IPtr<IAttente> AAttente,
                                                     const std::string& AUrl)
    : FSessionsHttp(std::move(ASessionsHttp)), FAttente(std::move(AAttente))
{
  FUrl = AUrl.empty() ? UrlParDefaut() : AUrl;
  if (const char* LEnv = std::getenv(VariableUrlAssistance); LEnv && *LEnv)
    FUrl = LEnv;
  if (GOptionsCommunProduits.CourrierAssistance.urltestactive)
    FUrl = GOptionsCommunProduits.CourrierAssistance.urltest;
  FUrl = AvecSlashFinal(FUrl);
  FCleApi = ParametreMachineAssistance(NomCleApiServiceAssistance);
}

IPtr<IResultat> TGestionContactAssistance::EnvoyerAttente(TMailAssistance& AMail)
{
  if (FProgression && AMail.TailleTotale() > 0) {
    FProgression->SetOptions(FProgression->GetOptions().Exclure(VnPOInfinie));
    FProgression->SetValeurMin(0);
    FProgression->SetValeurMax(AMail.TailleTotale());
    FProgression->SetChangeTitre(GestionContactAssistance_RS_EnvoiEnCours.Texte());
  }
  FResultat = IPtr<TResultatContactAssistance>(Creer<TResultatContactAssistance>());
  try {
    Envoyer(AMail);
    FResultat->SetSucces(GestionContactAssistance_RS_EnvoiReussi.Texte());
  } catch (const std::exception& E) {
    FResultat->SetEchec(Format("%0:s%1:s%2:s", {GestionContactAssistance_RS_EnvoiEchoue.Texte(), "\r\n", E.what()}));
  }
  return IPtr<IResultat>(FResultat.get());
}

void TGestionContactAssistance::Envoyer(TMailAssistance& AMail)
{
  for (const auto& [LNom, LPiece] : AMail.ListePJ()) {
    // Released whatever the upload's outcome: a file is held no longer than its upload.
    struct TLiberation
    {
      TPieceJointeAssistance& Piece;
      ~TLiberation() { Piece.LibererFlux(); }
    } LLiberation{*LPiece};
    EnvoyerPieceJointe(*LPiece);
  }
  std::unique_ptr<TJsonObject> LJson = AMail.JSONValue();
  EnvoyerCourrier(*LJson);
}

void TGestionContactAssistance::EnvoyerPieceJointe(TPieceJointeAssistance& APiece)
{
  TStream& LFlux = APiece.FluxFichier();
  const std::string LNom = APiece.NomFichier();
  const int64_t LTaille = LFlux.GetSize();
  int64_t LOffset = LFlux.GetPosition();
  while (LOffset < LTaille) {
    SignalerProgression(LNom, LOffset, LTaille);
    const int64_t LNombre = std::min<int64_t>(TailleMorceauAssistance, LTaille - LOffset);
    EnvoyerMorceau(APiece, LFlux, LOffset, LNombre, LTaille);
    LOffset += LNombre;
  }
}

void TGestionContactAssistance::SignalerProgression(const std::string& ANom, int64_t AOffset, int64_t ATaille)
{
  if (!FProgression)
    return;
  FProgression->SetTexteInfo(ANom);
  FProgression->SetValeur(static_cast<int32_t>(AOffset));
  FProgression->SetValeurMax(static_cast<int32_t>(ATaille));
}

void TGestionContactAssistance::EnvoyerMorceau(TPieceJointeAssistance& APiece, TStream& AFlux, int64_t AOffset, int64_t ANombre,
                                               int64_t ATaille)
{
  std::string LEntetes = "Content-Type: application/octet-stream\r\n";
  LEntetes += "Api-Key: " + FCleApi + "\r\n";
  LEntetes += "X-Upload-Content-Name: " + APiece.NomFichier() + "\r\n";
  if (ANombre != ATaille)
    LEntetes += Format("Content-Range: bytes %0:d-%1:d/%2:d", {AOffset, AOffset + ANombre - 1, ATaille}) + "\r\n";
  LEntetes += LigneCookie();
  // The chunk is read when the transfer asks for it, from the offset it asks (a request sent
  // again asks from its start): the one copy of the file's bytes the client holds.
  auto LMorceau = [&AFlux, AOffset, ANombre](uint32_t ADepuis) {
    std::vector<uint8_t> LOctets(static_cast<size_t>(ANombre - std::min<int64_t>(ADepuis, ANombre)));
    AFlux.SetPosition(AOffset + ADepuis);
    AFlux.ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
    return LOctets;
  };
  const TypeReponseAssistance LReponse = ExecuterRequete("PUT", FUrl + "Upload", LEntetes, {}, static_cast<uint32_t>(ANombre), LMorceau);
  if (LReponse.Statut == "206")
    FCookie = LReponse.SetCookie;
  else
    LireReponsePieceJointe(APiece, LReponse.Corps, *FResultat);
}

void TGestionContactAssistance::EnvoyerCourrier(const TJsonObject& AJson)
{
  std::string LEntetes = "Content-Type: application/json; charset=utf-8\r\n";
  LEntetes += "Api-Key: " + FCleApi + "\r\n";
  LEntetes += LigneCookie();
  const std::string LTexte = TJSONUtilitaire::ToStr(&AJson);
  LireReponseCourrier(ExecuterRequete("POST", FUrl + "Mail", LEntetes, std::vector<uint8_t>(LTexte.begin(), LTexte.end())));
}

std::string TGestionContactAssistance::LigneCookie() const
{
  return FCookie.empty() ? std::string() : Format("Cookie: %0:s", {FCookie}) + "\r\n";
}

TypeReponseAssistance TGestionContactAssistance::ExecuterRequete(const std::string& AMethode, const std::string& AUrl,
                                                                 const std::string& AEntetes, const std::vector<uint8_t>& ACorps,
                                                                 uint32_t ATailleFlux, const TGetDonneesAEnvoyer& AMorceaux)
{
  IPtr<TClientHttp> LClient = GetClientHttp();
  TypeUrlDecomposee LUrl;
  LUrl.SetUrlComplete(AUrl);
  IPtr<TRequeteHttp> LRequete(
    Creer<TRequeteHttp>(LClient, FAttente, AMethode, LUrl.ParamUrl + LUrl.ExtraInfo, LUrl.Https, false, "HTTP/1.1"));
  LRequete->AffecterTimeOuts(0, DelaiConnexionMs, DelaiEnvoiMs, DelaiReceptionMs);
  TTraceSimple::Tracer(NomTraceContactAssistance, AMethode + " " + AUrl + "\n" + EntetesPourTrace(AEntetes), 1);
  LRequete->Executer(ACorps, AEntetes, true, ATailleFlux, AMorceaux);
  TypeReponseAssistance LReponse{LRequete->Reponse(), LRequete->TypeMimeReponse(), LRequete->StatutReponse(), LRequete->SetCookie()};
  TTraceSimple::Tracer(NomTraceContactAssistance, "  -> " + LReponse.Statut, 1);
  return LReponse;
}

IPtr<TClientHttp> TGestionContactAssistance::GetClientHttp()
{
  if (FClientHttp)
    return FClientHttp;
  if (FUrl.empty())
    throw Exception(GestionContactAssistance_RS_AdresseNonConfiguree.Texte());
  TypeUrlDecomposee LUrl;
  LUrl.SetUrlComplete(FUrl);
  IPtr<IClientHttp> LClient = FSessionsHttp->GetSessionAvecProxy()->CreerClient(LUrl.NomServeur, LUrl.PortTcp);
  // The sessions of this system make the HTTP client's own connections, whose requests take a
  // body chunk by chunk.
  FClientHttp = IPtr<TClientHttp>(dynamic_cast<TClientHttp*>(LClient.get()));
  if (!FClientHttp)
    throw EInvalidCast(GestionContactAssistance_RS_SessionInattendue.Texte());
  return FClientHttp;
}
