#pragma once
// The HTTP client as the secondary-thread services use it. The client itself lives in a higher
// layer, which implements these interfaces (over its sessions, connections and requests) and
// hands its process-wide sessions service to the code that starts requests.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_Attente.h"
#include "Plateforme/Systeme/Interface.h"

// What a request needs of a full URL; the client fills it from its own split form.
struct TypeUrlRequeteHttp
{
  bool Https = false;
  std::string NomServeur;
  uint16_t PortTcp = 0;
  std::string ParamUrl;  // the path
  std::string ExtraInfo;  // query and fragment
  // The "Authorization: Basic " header line of the URL's user, empty without a user; the
  // password itself stays with the client.
  std::string AuthentificationBasique;
};

// Query levels of the response headers the request thread reads.
inline constexpr uint32_t WINHTTP_QUERY_CONTENT_TYPE = 1;
inline constexpr uint32_t WINHTTP_QUERY_STATUS_CODE = 19;
inline constexpr uint32_t WINHTTP_QUERY_STATUS_TEXT = 20;
inline constexpr uint32_t WINHTTP_QUERY_SET_COOKIE = 43;

// One request; it waits for the answer through the wait object it was created with, so that a
// request is cancelled by asking that wait to stop.
struct IRequeteHttp : IInterface
{
  VN_IID(IRequeteHttp, "{7C0BCB35-24FB-41E1-B9ED-9621896F40CF}");
  // Resolve, connect, send and receive time-outs (ms).
  virtual void AffecterTimeOuts(int32_t AResolve, int32_t AConnect, int32_t ASend, int32_t AReceive) = 0;
  // Sends the request and reads the answer; raises the client's exceptions on failure.
  virtual void Executer(const std::vector<uint8_t>& ADonnees, const std::string& AEntetesSupplementaires, bool AVerifierVersionHttp,
                        int32_t ATailleTotale) = 0;
  // The response body, once Executer returned.
  virtual std::vector<uint8_t> GetReponse() = 0;
  // A response header by query level, or by name; empty when absent.
  virtual std::string GetEnteteHttp(uint32_t ANiveau) = 0;
  virtual std::string GetEnteteHttpParNom(const std::string& ANom) = 0;
};

// A connection to one server.
struct IClientHttp : IInterface
{
  VN_IID(IClientHttp, "{0E712FC7-8FB4-47A9-A0D4-954E17957983}");
  virtual IPtr<IRequeteHttp> CreerRequete(const IPtr<IAttente>& AAttente, const std::string& AMethode, const std::string& AParamUrl,
                                          bool AHttps, bool APragmaNoCache, const std::string& AVersionHttp) = 0;
};

// An HTTP session (with its proxy handling).
struct ISessionClientsHttp : IInterface
{
  VN_IID(ISessionClientsHttp, "{E20F7F75-AF3E-4EE5-9E2F-F02CBF88C3B7}");
  virtual IPtr<IClientHttp> CreerClient(const std::string& ANomServeur, uint16_t APortTcp) = 0;
};

// The HTTP client sessions service.
struct ISessionsClientsHttp : IInterface
{
  VN_IID(ISessionsClientsHttp, "{F830481E-3747-4FB2-AA63-615146DAA1E2}");
  // A new service with the same configuration (proxy, user agent, TLS versions), private to
  // the caller; called on the main thread.
  virtual IPtr<ISessionsClientsHttp> CreerSessionsClientsPrivees() = 0;
  // The session with proxy handling, created on first use.
  virtual IPtr<ISessionClientsHttp> GetSessionAvecProxy() = 0;
  // Splits a full URL; raises the client's error when it cannot.
  virtual TypeUrlRequeteHttp DecomposerUrl(const std::string& AUrl) = 0;
};
