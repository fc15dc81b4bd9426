#pragma once
// SOAP calls over the HTTP client: the transport takes the envelope bytes that a SOAP client has
// built and the call's action, posts them through a session of the HTTP-client sessions service
// (its proxies, proxy credentials, client certificate and wait service), and hands back the
// answer's bytes. A SOAP fault, whatever its status, is an answer (the SOAP client raises it);
// any other answer than 200 raises EExceptionSoapWinhttp.
//
//   IPtr<TTransportSoapWinHTTP> T(Creer<TTransportSoapWinHTTP>("https://hote/service", LSession, LAttente,
//                                                             "", nullptr, false, nullptr, TypeTimeOutsSoap{}));
//   T->AvantExecution("urn:service#Operation");
//   std::vector<uint8_t> LReponse = T->Echanger(LEnveloppe);

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Securite/Certificats.h"
#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Systeme/Flux.h"

inline constexpr const char* CEspaceNomsEnveloppeSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* CEspaceNomsEnveloppeSoap12 = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr const char* CTypeContenuSoap11 = "text/xml; charset=utf-8";
inline constexpr const char* CTypeContenuSoap12 = "application/soap+xml; charset=utf-8";

// Bit 0 of the web-node options: the service speaks SOAP 1.2.
using TypeOptionsNoeudWeb = uint32_t;
inline constexpr TypeOptionsNoeudWeb wnoSoap12 = 1;

// An HTTP status of a call that failed without a SOAP fault.
class EExceptionSoapWinhttp : public Exception
{
  VN_CLASSE(EExceptionSoapWinhttp, Exception)
public:
  EExceptionSoapWinhttp(std::string AMessage, int32_t ACodeHttp) : Exception(std::move(AMessage)), FCodeHttp(ACodeHttp) {}
  int32_t CodeHttp() const { return FCodeHttp; }

private:
  int32_t FCodeHttp;
};

// Rewriting hooks of the exchanged bytes and of the action.
struct IFiltreEchangeSoap : IInterface
{
  VN_IID(IFiltreEchangeSoap, "{8E1D4C37-25A9-4F0B-B6E2-7C93A0F5D418}");
  virtual std::vector<uint8_t> FiltrerRequete(const std::vector<uint8_t>& ARequete) = 0;
  virtual std::vector<uint8_t> FiltrerReponse(const std::vector<uint8_t>& AReponse) = 0;
  virtual std::string FiltrerAction(const std::string& AAction) = 0;
};

// What a SOAP client needs of its transport.
struct IWebNode : IInterface
{
  VN_IID(IWebNode, "{5B0E9A61-3D7C-4F28-8A14-E6C2B907D35F}");
  // The call given as text (sent in UTF-8); the answer, when not empty, is written to AReponse.
  virtual void Executer(const std::string& ADonnees, TStream& AReponse) = 0;
  // Before a call: its action (as the service description gives it for the method).
  virtual void AvantExecution(const std::string& AActionSoap) = 0;
  // The request's bytes; AReponse's content is replaced by the answer.
  virtual void Executer(TStream& ARequete, TStream& AReponse) = 0;
  // The request's bytes; a new stream holds the answer.
  virtual TObjetPossede<TBytesStream> Executer(TStream& ARequete) = 0;
  virtual std::string GetMimeBoundary() = 0;
  virtual void SetMimeBoundary(const std::string& AValeur) = 0;
  virtual TypeOptionsNoeudWeb GetOptions() = 0;
  virtual void SetOptions(TypeOptionsNoeudWeb AValeur) = 0;
};

// Resolve, connect, send and receive time-outs (ms); 0: the client's defaults.
struct TypeTimeOutsSoap
{
  int32_t Resolution = 0;
  int32_t Connexion = 0;
  int32_t Envoi = 0;
  int32_t Reception = 0;
};

class TTransportSoapWinHTTP : public TObjetInterfacable, public IWebNode
{
  VN_CLASSE(TTransportSoapWinHTTP, TObjetInterfacable, IWebNode)
public:
  // Raises EExceptionWinhttp ("WinHttpCrackUrl") when AUrl is not an address.
  TTransportSoapWinHTTP(const std::string& AUrl, IPtr<TSessionClientsHttp> ASession, IPtr<IAttente> AAttente,
                        std::string AEntetesSupplementaires, IPtr<ICertificat> ACertificat, bool ADesactiverCookies,
                        IPtr<IFiltreEchangeSoap> AFiltre, const TypeTimeOutsSoap& ATimeOuts);

  // The exchange itself: request bytes to answer bytes.
  std::vector<uint8_t> Echanger(const std::vector<uint8_t>& ARequete);
  // The header lines sent with every call.
  std::string Entetes() const;
  // Whether the answer is a SOAP fault of the service's version.
  bool EstFauteSoap(const std::vector<uint8_t>& ACorps, const std::string& ATypeContenu) const;

  void Executer(const std::string& ADonnees, TStream& AReponse) override;
  void AvantExecution(const std::string& AActionSoap) override;
  void Executer(TStream& ARequete, TStream& AReponse) override;
  TObjetPossede<TBytesStream> Executer(TStream& ARequete) override;
  std::string GetMimeBoundary() override { return FMimeBoundary; }
  void SetMimeBoundary(const std::string& AValeur) override { FMimeBoundary = AValeur; }
  TypeOptionsNoeudWeb GetOptions() override { return FOptions; }
  void SetOptions(TypeOptionsNoeudWeb AValeur) override { FOptions = AValeur; }

private:
  bool Soap12() const { return (FOptions & wnoSoap12) != 0; }

  // Counted: the session is the service's; the transport keeps it while it lives.
  IPtr<TSessionClientsHttp> FSession;
  IPtr<IAttente> FAttente;
  std::string FSoapAction;
  std::string FMimeBoundary;
  TypeOptionsNoeudWeb FOptions = 0;
  TypeUrlDecomposee FUrl;
  std::string FEntetesSupplementaires;
  IPtr<ICertificat> FCertificat;
  bool FDesactiverCookies = false;
  IPtr<IFiltreEchangeSoap> FFiltre;
  TypeTimeOutsSoap FTimeOuts;
};
