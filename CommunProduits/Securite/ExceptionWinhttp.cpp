/*
 * Turns libcurl results into WinHTTP error codes, and those codes into exceptions with a French
 * message. A check function does nothing on success; otherwise it throws, after a table lookup
 * when the result comes from libcurl, and the exception's constructor builds the text from the
 * code and the caller's detail. The tables are constant; the one changeable state is the domain
 * controller search, which can add a paragraph to a single kind of message. A send whose result
 * asks for a resend is repeated a bounded number of times before it counts as failed.
 */
#include "CommunProduits/Securite/ExceptionWinhttp.h"

#include "CommunProduits/Securite/ExceptionWinhttpEssais.h"
#include "CommunProduits/Securite/MessageProtectionPolicy.h"

// The platform's descriptions of the codes that the HTTP client reports.
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescHandleInvalide, "Le descripteur n'est pas valide.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescMemoireInsuffisante, "Mémoire insuffisante pour traiter cette commande.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescParametreIncorrect, "Paramètre incorrect.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescTimeout, "Le délai d'attente de l'opération est dépassé.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescErreurInterne, "Une erreur interne s'est produite.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescUrlInvalide, "L'URL n'est pas valide.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescSchemaNonReconnu, "Le protocole de l'URL n'est pas reconnu ou n'est pas pris en charge.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescNomNonResolu, "Le nom ou l'adresse du serveur n'a pas pu être résolu.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescOptionInvalide, "L'option demandée n'est pas valide.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescEchecLogin, "L'authentification auprès du serveur a échoué.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescOperationAnnulee, "L'opération a été annulée.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescEtatHandleIncorrect, "L'état du descripteur ne permet pas l'opération demandée.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescConnexionImpossible, "Impossible d'établir une connexion avec le serveur.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescErreurConnexion, "La connexion avec le serveur a été réinitialisée ou interrompue anormalement.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescRenvoyerRequete, "La requête doit être renvoyée.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescCertificatClientNecessaire, "Le serveur demande un certificat client pour s'authentifier.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescReponseServeurInvalide, "La réponse du serveur n'est pas valide.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescEchecRedirection, "La redirection a échoué.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_DescEchecSecurite,
                  "Une erreur de sécurité s'est produite lors de l'établissement de la connexion sécurisée.");

namespace
{
struct TDescription
{
  uint32_t Code;
  // A pointer to the resource, so the text is read when a message is built rather than when the
  // table is.
  const TChaineRessource* Texte;
};

// A code may be absent: DescriptionErreurWinhttp then answers nothing and
// ConstruireMessageErreurWinhttp picks another text. The first row found wins, so a second row for
// the same code would have no effect.
const TDescription CDescriptions[] = {
  {CErreurHandleInvalide, &ExceptionWinhttp_RS_DescHandleInvalide},
  {CErreurMemoireInsuffisante, &ExceptionWinhttp_RS_DescMemoireInsuffisante},
  {CErreurParametreIncorrect, &ExceptionWinhttp_RS_DescParametreIncorrect},
  {CErreurWinhttpTimeout, &ExceptionWinhttp_RS_DescTimeout},
  {CErreurWinhttpErreurInterne, &ExceptionWinhttp_RS_DescErreurInterne},
  {CErreurWinhttpUrlInvalide, &ExceptionWinhttp_RS_DescUrlInvalide},
  {CErreurWinhttpSchemaNonReconnu, &ExceptionWinhttp_RS_DescSchemaNonReconnu},
  {CErreurWinhttpNomNonResolu, &ExceptionWinhttp_RS_DescNomNonResolu},
  {CErreurWinhttpOptionInvalide, &ExceptionWinhttp_RS_DescOptionInvalide},
  {CErreurWinhttpEchecLogin, &ExceptionWinhttp_RS_DescEchecLogin},
  {CErreurWinhttpOperationAnnulee, &ExceptionWinhttp_RS_DescOperationAnnulee},
  {CErreurWinhttpEtatHandleIncorrect, &ExceptionWinhttp_RS_DescEtatHandleIncorrect},
  {CErreurWinhttpConnexionImpossible, &ExceptionWinhttp_RS_DescConnexionImpossible},
  {CErreurWinhttpErreurConnexion, &ExceptionWinhttp_RS_DescErreurConnexion},
  {CErreurWinhttpRenvoyerRequete, &ExceptionWinhttp_RS_DescRenvoyerRequete},
  {CErreurWinhttpCertificatClientNecessaire, &ExceptionWinhttp_RS_DescCertificatClientNecessaire},
  {CErreurWinhttpReponseServeurInvalide, &ExceptionWinhttp_RS_DescReponseServeurInvalide},
  {CErreurWinhttpEchecRedirection, &ExceptionWinhttp_RS_DescEchecRedirection},
  {CErreurWinhttpEchecSecurite, &ExceptionWinhttp_RS_DescEchecSecurite},
};

// Pairs a libcurl result with the code reported for it. Only CURLE_OK may carry 0: VerifierCurl
// throws on every other result, and a 0 there would give a message with neither number nor
// description.
struct TCorrespondanceCurl
{
  CURLcode Curl;
  uint32_t Code;
};

// Results that the client cannot meet (FTP, mail, file protocols...) fall to the internal error.
const TCorrespondanceCurl CCorrespondancesCurl[] = {
  {CURLE_OK, 0},
  {CURLE_UNSUPPORTED_PROTOCOL, CErreurWinhttpSchemaNonReconnu},
  {CURLE_FAILED_INIT, CErreurWinhttpErreurInterne},
  {CURLE_URL_MALFORMAT, CErreurWinhttpUrlInvalide},
  {CURLE_NOT_BUILT_IN, CErreurWinhttpOptionInvalide},
  {CURLE_COULDNT_RESOLVE_PROXY, CErreurWinhttpNomNonResolu},
  {CURLE_COULDNT_RESOLVE_HOST, CErreurWinhttpNomNonResolu},
  {CURLE_COULDNT_CONNECT, CErreurWinhttpConnexionImpossible},
  {CURLE_WEIRD_SERVER_REPLY, CErreurWinhttpReponseServeurInvalide},
  {CURLE_HTTP2, CErreurWinhttpReponseServeurInvalide},
  {CURLE_PARTIAL_FILE, CErreurWinhttpErreurConnexion},
  {CURLE_WRITE_ERROR, CErreurWinhttpOperationAnnulee},
  {CURLE_UPLOAD_FAILED, CErreurWinhttpErreurConnexion},
  {CURLE_READ_ERROR, CErreurWinhttpOperationAnnulee},
  {CURLE_OUT_OF_MEMORY, CErreurMemoireInsuffisante},
  {CURLE_OPERATION_TIMEDOUT, CErreurWinhttpTimeout},
  {CURLE_RANGE_ERROR, CErreurWinhttpReponseServeurInvalide},
  {CURLE_SSL_CONNECT_ERROR, CErreurWinhttpEchecSecurite},
  {CURLE_FUNCTION_NOT_FOUND, CErreurWinhttpErreurInterne},
  {CURLE_ABORTED_BY_CALLBACK, CErreurWinhttpOperationAnnulee},
  {CURLE_BAD_FUNCTION_ARGUMENT, CErreurParametreIncorrect},
  {CURLE_INTERFACE_FAILED, CErreurWinhttpConnexionImpossible},
  {CURLE_TOO_MANY_REDIRECTS, CErreurWinhttpEchecRedirection},
  {CURLE_UNKNOWN_OPTION, CErreurWinhttpOptionInvalide},
  {CURLE_SETOPT_OPTION_SYNTAX, CErreurParametreIncorrect},
  {CURLE_GOT_NOTHING, CErreurWinhttpReponseServeurInvalide},
  {CURLE_SSL_ENGINE_NOTFOUND, CErreurWinhttpEchecSecurite},
  {CURLE_SSL_ENGINE_SETFAILED, CErreurWinhttpEchecSecurite},
  {CURLE_SEND_ERROR, CErreurWinhttpErreurConnexion},
  {CURLE_RECV_ERROR, CErreurWinhttpErreurConnexion},
  // A client certificate whose key cannot be used.
  {CURLE_SSL_CERTPROBLEM, CErreurWinhttpCertClientSansClePrivee},
  {CURLE_SSL_CIPHER, CErreurWinhttpEchecSecurite},
  {CURLE_PEER_FAILED_VERIFICATION, CErreurWinhttpEchecSecurite},
  {CURLE_BAD_CONTENT_ENCODING, CErreurWinhttpReponseServeurInvalide},
  {CURLE_FILESIZE_EXCEEDED, CErreurWinhttpReponseServeurInvalide},
  {CURLE_USE_SSL_FAILED, CErreurWinhttpEchecSecurite},
  {CURLE_SEND_FAIL_REWIND, CErreurWinhttpErreurConnexion},
  {CURLE_SSL_ENGINE_INITFAILED, CErreurWinhttpEchecSecurite},
  {CURLE_LOGIN_DENIED, CErreurWinhttpEchecLogin},
  {CURLE_SSL_CACERT_BADFILE, CErreurWinhttpEchecSecurite},
  {CURLE_SSL_SHUTDOWN_FAILED, CErreurWinhttpErreurConnexion},
  {CURLE_AGAIN, CErreurWinhttpErreurConnexion},
  {CURLE_SSL_CRL_BADFILE, CErreurWinhttpEchecSecurite},
  {CURLE_SSL_ISSUER_ERROR, CErreurWinhttpEchecSecurite},
  {CURLE_CHUNK_FAILED, CErreurWinhttpOperationAnnulee},
  {CURLE_NO_CONNECTION_AVAILABLE, CErreurWinhttpConnexionImpossible},
  {CURLE_SSL_PINNEDPUBKEYNOTMATCH, CErreurWinhttpEchecSecurite},
  {CURLE_SSL_INVALIDCERTSTATUS, CErreurWinhttpEchecSecurite},
  {CURLE_HTTP2_STREAM, CErreurWinhttpReponseServeurInvalide},
  {CURLE_RECURSIVE_API_CALL, CErreurWinhttpEtatHandleIncorrect},
  {CURLE_AUTH_ERROR, CErreurWinhttpEchecLogin},
  {CURLE_HTTP3, CErreurWinhttpReponseServeurInvalide},
  {CURLE_QUIC_CONNECT_ERROR, CErreurWinhttpConnexionImpossible},
  // The proxy refused the tunnel or its handshake failed: the proxy could not be used.
  {CURLE_PROXY, CErreurWinhttpConnexionImpossible},
  // The server asked for a client certificate: the client sends again without one.
  {CURLE_SSL_CLIENTCERT, CErreurWinhttpCertificatClientNecessaire},
  {CURLE_UNRECOVERABLE_POLL, CErreurWinhttpErreurInterne},
};

// The multi interface has its own enumeration, whose numbers overlap those of CURLcode, hence a
// separate type and table.
struct TCorrespondanceCurlMulti
{
  CURLMcode Curl;
  uint32_t Code;
};

// Two rows carry 0: CURLM_CALL_MULTI_PERFORM merely asks for another call, so VerifierCurlMulti
// lets it pass like CURLM_OK.
const TCorrespondanceCurlMulti CCorrespondancesCurlMulti[] = {
  {CURLM_OK, 0},
  {CURLM_CALL_MULTI_PERFORM, 0},
  {CURLM_BAD_HANDLE, CErreurHandleInvalide},
  {CURLM_BAD_EASY_HANDLE, CErreurHandleInvalide},
  {CURLM_OUT_OF_MEMORY, CErreurMemoireInsuffisante},
  {CURLM_INTERNAL_ERROR, CErreurWinhttpErreurInterne},
  {CURLM_BAD_SOCKET, CErreurWinhttpErreurInterne},
  {CURLM_UNKNOWN_OPTION, CErreurWinhttpOptionInvalide},
  {CURLM_ADDED_ALREADY, CErreurWinhttpEtatHandleIncorrect},
  {CURLM_RECURSIVE_API_CALL, CErreurWinhttpEtatHandleIncorrect},
  {CURLM_WAKEUP_FAILURE, CErreurWinhttpErreurInterne},
  {CURLM_BAD_FUNCTION_ARGUMENT, CErreurParametreIncorrect},
  {CURLM_ABORTED_BY_CALLBACK, CErreurWinhttpOperationAnnulee},
  {CURLM_UNRECOVERABLE_POLL, CErreurWinhttpErreurInterne},
};

// The search used by default: it finds no controller and leaves its argument untouched, so no
// paragraph is added to the message.
bool PasDeControleurDomaine(TypeInfoControleurDomaine&) { return false; }

// Never null, since DefinirRechercheControleurDomaine replaces a null with the default; it is
// therefore called without a test. It is a plain variable with no lock: change it while no other
// thread is building a message.
TRechercheControleurDomaine GRechercheControleurDomaine = &PasDeControleurDomaine;
}  // namespace

// The whole text is built for the base class; the number is also kept apart, so that it need not
// be read back from the message.
EExceptionWinhttp::EExceptionWinhttp(uint32_t ACode, const std::string& AComplInfo)
    : Exception(ConstruireMessageErreurWinhttp(ACode, AComplInfo)), FCode(ACode)
{}

// Knows only the codes of CDescriptions. An empty optional tells the caller to choose a text
// itself, which an empty string would not show as clearly.
std::optional<std::string> DescriptionErreurWinhttp(uint32_t ACode)
{
  for (const TDescription& LDescription : CDescriptions)
    if (LDescription.Code == ACode)
      return LDescription.Texte->Texte();
  return std::nullopt;
}

// Puts the detail and the code in parentheses, then the description on a new line. With the detail
// "abc" and the code 12002, the general sentence is followed by " (abc - 0x00002ee2)", a line
// break and the description; without a detail the parentheses hold the code alone.
std::string ConstruireMessageErreurWinhttp(uint32_t ACode, const std::string& AComplInfo)
{
  std::string LMessage = ExceptionWinhttp_RS_EchecWinhttp.Texte();
  // Code 0 names no error, so neither number nor description is written, only the detail when
  // there is one.
  if (ACode == 0) {
    if (!AComplInfo.empty())
      LMessage += " (" + AComplInfo + ")";
    return LMessage;
  }
  std::optional<std::string> LDescription = DescriptionErreurWinhttp(ACode);
  // Four codes have a text of their own outside the table, and the default branch serves the rest.
  // LDescription therefore holds a value after this block, which the dereference below relies on.
  if (!LDescription) {
    switch (ACode) {
      case CErreurWinhttpEnteteInvalide: LDescription = ExceptionWinhttp_RS_WinHttpInvalidHeader.Texte(); break;
      case CErreurWinhttpServiceAutoProxy: LDescription = ExceptionWinhttp_RS_WinHttpAutoProxyServiceError.Texte(); break;
      case CErreurWinhttpCertClientSansClePrivee: LDescription = ExceptionWinhttp_RS_WinHttpClientCertNoPrivateKey.Texte(); break;
      case CErreurWinhttpCertClientClePriveeInaccessible:
        LDescription = ExceptionWinhttp_RS_WinHttpClientCertNoAccessPrivateKey.Texte();
        break;
      default: LDescription = ExceptionWinhttp_RS_AutreErreurWinHttp.Texte(); break;
    }
  }
  LMessage += " (";
  if (!AComplInfo.empty())
    LMessage += AComplInfo + " - ";
  LMessage += Format("0x%.8x", {ACode}) + ")\r\n" + *LDescription;
  // Only this code gets the paragraph about the domain controller, and the paragraph is empty when
  // the search finds none or finds a writable one.
  if (ACode == CErreurWinhttpCertClientClePriveeInaccessible)
    LMessage += MessageControleurDomaineLectureSeule();
  return LMessage;
}

// Passing null puts the default search back.
void DefinirRechercheControleurDomaine(TRechercheControleurDomaine ARecherche)
{
  GRechercheControleurDomaine = ARecherche ? ARecherche : &PasDeControleurDomaine;
}

// The result starts with its own line break, so it can be appended as it is. The search has to be
// called first in the test, because it fills LInfo; Modifiable and Nom are read only when it
// answers true.
std::string MessageControleurDomaineLectureSeule()
{
  TypeInfoControleurDomaine LInfo;
  if (!GRechercheControleurDomaine(LInfo) || LInfo.Modifiable)
    return {};
  return "\r\n" + MessageCtrlDomaineLectureSeule(LInfo.Nom);
}

// A result without a row becomes the internal error, never 0, so a value unknown to the table
// cannot pass for a success.
uint32_t CodeWinhttpDeCurl(CURLcode ACode)
{
  for (const TCorrespondanceCurl& LCorrespondance : CCorrespondancesCurl)
    if (LCorrespondance.Curl == ACode)
      return LCorrespondance.Code;
  return CErreurWinhttpErreurInterne;
}

// Same fallback as for CURLcode, but here a 0 can also come from a result other than CURLM_OK.
uint32_t CodeWinhttpDeCurlMulti(CURLMcode ACode)
{
  for (const TCorrespondanceCurlMulti& LCorrespondance : CCorrespondancesCurlMulti)
    if (LCorrespondance.Curl == ACode)
      return LCorrespondance.Code;
  return CErreurWinhttpErreurInterne;
}

// For codes already in WinHTTP form, which need no lookup.
void VerifierCodeWinhttp(uint32_t ACode, const std::string& AComplInfo)
{
  if (ACode != 0)
    throw EExceptionWinhttp(ACode, AComplInfo);
}

// Tests the libcurl result itself, as CURLE_OK is the only success; the table is searched only
// when an exception is due.
void VerifierCurl(CURLcode ACode, const std::string& AComplInfo)
{
  if (ACode != CURLE_OK)
    throw EExceptionWinhttp(CodeWinhttpDeCurl(ACode), AComplInfo);
}

// Tests the translated code, not the result: a comparison with CURLM_OK would throw on
// CURLM_CALL_MULTI_PERFORM, which the table counts as a success.
void VerifierCurlMulti(CURLMcode ACode, const std::string& AComplInfo)
{
  uint32_t LCode = CodeWinhttpDeCurlMulti(ACode);
  if (LCode != 0)
    throw EExceptionWinhttp(LCode, AComplInfo);
}

// Adds the option's number to the detail, so a failure on option 31 shows "WinHttpSetOption, 31"
// before the code.
void VerifierOptionCurl(CURLcode ACode, uint32_t AOption)
{
  if (ACode != CURLE_OK)
    throw EExceptionWinhttp(CodeWinhttpDeCurl(ACode), "WinHttpSetOption, " + std::to_string(AOption));
}

// Calls AEnvoyer until it answers 0, or throws. Since it may be called several times for one
// request, it must be able to send that request again from the start. The three lengths are not
// checked; they only fill the message of the buffer error.
void EnvoyerRequeteVerifiee(const std::function<uint32_t()>& AEnvoyer, uint32_t ALongueurEntetes, uint32_t ALongueurOptionnelle,
                            uint32_t ALongueurTotale)
{
  // Counts the resends, not the sends: with a limit of 3, AEnvoyer would run at most 4 times.
  for (int LRenvois = 0;; ++LRenvois) {
    uint32_t LCode = AEnvoyer();
    if (LCode == 0)
      return;
    // There is no pause between two attempts. Once the limit is reached, the resend code falls
    // through to the last throw and reaches the caller as an error.
    if (LCode == CErreurWinhttpRenvoyerRequete && LRenvois < CMaxRenvoisImmediats)
      continue;
    // Tested before the general throw, which would give only the name of the call and lose the
    // lengths.
    if (LCode == CErreurSecTamponTropPetit)
      throw EExceptionWinhttp(
        LCode, Format(ExceptionWinhttp_RS_ComplTamponTropPetit_DDD, {ALongueurEntetes, ALongueurOptionnelle, ALongueurTotale}));
    throw EExceptionWinhttp(LCode, CApiWinHttpSendRequest);
  }
}
