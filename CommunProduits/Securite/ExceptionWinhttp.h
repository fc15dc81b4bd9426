#pragma once
// Failures of the HTTP client. The client stands on libcurl, but its callers, its traces and
// its users know the error codes of the system's HTTP layer (12002 time-out, 12029 cannot
// connect, 12044 client certificate needed...): every libcurl result is turned into that code
// here, and the exception's message names the failed operation with the code in hexadecimal.
//
//   VerifierCurl(curl_easy_perform(LRequete), CApiWinHttpSendRequest);
//   // raises EExceptionWinhttp: "Échec de la requête http (WinHttpSendRequest - 0x00002EFD)\r\n..."

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(ExceptionWinhttp_RS_EchecWinhttp, "Échec de la requête http");
VN_RESOURCESTRING(ExceptionWinhttp_RS_WinHttpInvalidHeader, "Entête HTTP invalide.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_WinHttpAutoProxyServiceError, "Auncun proxy n'a pu être localisé pour l'URL spécifiée.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_WinHttpClientCertNoPrivateKey,
                  "Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_WinHttpClientCertNoAccessPrivateKey,
                  "L'application n'a pas les privilèges requis pour accéder à la clé privée associée au certificat client.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_AutreErreurWinHttp, "Erreur non précisée.");
VN_RESOURCESTRING(ExceptionWinhttp_RS_ComplTamponTropPetit_DDD,
                  "SEC_E_BUFFER_TOO_SMALL - WinHttpSendRequest dwHeadersLength=%0:d, dwOptionalLength=%1:d, "
                  "dwTotalLength=%2:d");

// Codes of the HTTP layer (and the few general ones it reports).
inline constexpr uint32_t CErreurHandleInvalide = 6;
inline constexpr uint32_t CErreurMemoireInsuffisante = 8;
inline constexpr uint32_t CErreurParametreIncorrect = 87;
inline constexpr uint32_t CErreurWinhttpTimeout = 12002;
inline constexpr uint32_t CErreurWinhttpErreurInterne = 12004;
inline constexpr uint32_t CErreurWinhttpUrlInvalide = 12005;
inline constexpr uint32_t CErreurWinhttpSchemaNonReconnu = 12006;
inline constexpr uint32_t CErreurWinhttpNomNonResolu = 12007;
inline constexpr uint32_t CErreurWinhttpOptionInvalide = 12009;
inline constexpr uint32_t CErreurWinhttpEchecLogin = 12015;
inline constexpr uint32_t CErreurWinhttpOperationAnnulee = 12017;
inline constexpr uint32_t CErreurWinhttpEtatHandleIncorrect = 12019;
inline constexpr uint32_t CErreurWinhttpConnexionImpossible = 12029;
inline constexpr uint32_t CErreurWinhttpErreurConnexion = 12030;
inline constexpr uint32_t CErreurWinhttpRenvoyerRequete = 12032;
inline constexpr uint32_t CErreurWinhttpCertificatClientNecessaire = 12044;
inline constexpr uint32_t CErreurWinhttpReponseServeurInvalide = 12152;
inline constexpr uint32_t CErreurWinhttpEnteteInvalide = 12153;
inline constexpr uint32_t CErreurWinhttpEchecRedirection = 12156;
inline constexpr uint32_t CErreurWinhttpEchecSecurite = 12175;
inline constexpr uint32_t CErreurWinhttpServiceAutoProxy = 12178;
inline constexpr uint32_t CErreurWinhttpCertClientSansClePrivee = 12185;
inline constexpr uint32_t CErreurWinhttpCertClientClePriveeInaccessible = 12186;
inline constexpr uint32_t CErreurSecTamponTropPetit = 0x80090321;

// Names of the operations that the messages give as complement.
inline constexpr const char* CApiWinHttpOpen = "WinHttpOpen";
inline constexpr const char* CApiWinHttpConnect = "WinHttpConnect";
inline constexpr const char* CApiWinHttpOpenRequest = "WinHttpOpenRequest";
inline constexpr const char* CApiWinHttpCloseHandle = "WinHttpCloseHandle";
inline constexpr const char* CApiWinHttpSetStatusCallback = "WinHttpSetStatusCallback";
inline constexpr const char* CApiWinHttpSetTimeouts = "WinHttpSetTimeouts";
inline constexpr const char* CApiWinHttpSetCredentials = "WinHttpSetCredentials";
inline constexpr const char* CApiWinHttpSendRequest = "WinHttpSendRequest";
inline constexpr const char* CApiWinHttpReceiveResponse = "WinHttpReceiveResponse";
inline constexpr const char* CApiWinHttpQueryDataAvailable = "WinHttpQueryDataAvailable";
inline constexpr const char* CApiWinHttpReadData = "WinHttpReadData";
inline constexpr const char* CApiWinHttpWriteData = "WinHttpWriteData";
inline constexpr const char* CApiWinHttpGetDefaultProxyConfiguration = "WinHttpGetDefaultProxyConfiguration";
inline constexpr const char* CApiWinHttpSetDefaultProxyConfiguration = "WinHttpSetDefaultProxyConfiguration";
inline constexpr const char* CApiWinHttpCrackUrl = "WinHttpCrackUrl";
inline constexpr const char* CApiWinHttpCreateUrl = "WinHttpCreateUrl";

class EExceptionWinhttp : public Exception
{
  VN_CLASSE(EExceptionWinhttp, Exception)
public:
  EExceptionWinhttp(uint32_t ACode, const std::string& AComplInfo);
  uint32_t Code() const { return FCode; }

private:
  uint32_t FCode = 0;
};

// "Échec de la requête http", the complement and the code in hexadecimal, then on a new line the
// description of the code.
std::string ConstruireMessageErreurWinhttp(uint32_t ACode, const std::string& AComplInfo);
// The platform's description of a code of the HTTP layer; none for a code it does not describe.
std::optional<std::string> DescriptionErreurWinhttp(uint32_t ACode);

// A Windows domain controller of the machine's domain, as the hint needs it.
struct TypeInfoControleurDomaine
{
  std::string Nom;
  bool Modifiable = true;
};
// Finds a controller of the machine's domain without contacting the network; false when the
// machine is not in a domain or no controller is known.
using TRechercheControleurDomaine = bool (*)(TypeInfoControleurDomaine& AInfo);

// CR LF and the advice about a read-only controller, or empty.
std::string MessageControleurDomaineLectureSeule();

// The code of the HTTP layer for a libcurl result (0 for success).
uint32_t CodeWinhttpDeCurl(CURLcode ACode);
uint32_t CodeWinhttpDeCurlMulti(CURLMcode ACode);

// Checking wrappers: raise EExceptionWinhttp with the mapped code when the call failed.
void VerifierCurl(CURLcode ACode, const std::string& AComplInfo);
void VerifierCurlMulti(CURLMcode ACode, const std::string& AComplInfo);
// An option that could not be set: the complement is "WinHttpSetOption, " and the option number.
void VerifierOptionCurl(CURLcode ACode, uint32_t AOption);
// Raises for a code of the HTTP layer other than 0.
void VerifierCodeWinhttp(uint32_t ACode, const std::string& AComplInfo);

// A request asked to be sent again (12032) is sent again at once, at most this many times; then
// the error is raised like any other, so that a peer that always asks cannot hold the caller.
inline constexpr int CMaxRenvoisImmediats = 5;

// Sends a request: AEnvoyer makes one attempt and returns 0 or the code of its failure.
void EnvoyerRequeteVerifiee(const std::function<uint32_t()>& AEnvoyer, uint32_t ALongueurEntetes, uint32_t ALongueurOptionnelle,
                            uint32_t ALongueurTotale);
