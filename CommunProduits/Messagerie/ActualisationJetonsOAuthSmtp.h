#pragma once
// The refresh of the OAuth access token of the SMTP settings with their refresh token (the
// refresh grant of the token end point), synchronous for the settings test, or in the background
// by the service that the mail settings store owns and asks before any send.
//
//   IPtr<IServiceVarneActualisationJetonsOAuthSmtp> LService = CreerServiceActualisationJetonsOAuthSmtp();
//   uint8_t LEtat = LService->Actualiser(LStockage, LSessions);   // EtatJetons... of I_StockageParametresInternet.h
//
// The end point is outside input: its answer is read only as a bounded JSON object.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_ServiceVarne.h"
#include "CommunProduits/Messagerie/I_StockageParametresInternet.h"
#include "CommunProduits/Serialisation/ServicesThreadSecondaire.h"

// A token with less than this left is refreshed before it expires (ms).
inline constexpr int64_t MargeActualisationJetonOAuthMs = 300000;
// A request that failed in transport is sent again at the earliest after this (ms).
inline constexpr int64_t DelaiNouvelEssaiJetonOAuthMs = 600000;
// The request's time-outs: resolve (0: the system's), connect, send, receive (ms).
inline constexpr int32_t TimeOutResolutionJetonOAuthMs = 0;
inline constexpr int32_t TimeOutConnexionJetonOAuthMs = 60000;
inline constexpr int32_t TimeOutEnvoiJetonOAuthMs = 30000;
inline constexpr int32_t TimeOutReceptionJetonOAuthMs = 30000;
inline constexpr const char* EnteteCorpsFormulaire = "Content-Type: application/x-www-form-urlencoded";

struct IServiceVarneActualisationJetonsOAuthSmtp : IServiceVarne
{
  VN_IID(IServiceVarneActualisationJetonsOAuthSmtp, "{8D2F6A41-93C7-4B0E-A5D8-1E47C9B3F620}");
  // One of the EtatJetons... codes; starts a request when the token is about to expire.
  virtual uint8_t Actualiser(const IPtr<IStockageParametresInternet>& AStockage, const IPtr<ISessionsClientsHttp>& ASessions) = 0;
  // No request is started any more; the one under way goes on.
  virtual void DemanderArret() = 0;
};

// "grant_type=refresh_token&client_id=…&client_secret=…&refresh_token=…", form-encoded, in UTF-8.
std::vector<uint8_t> CorpsRequeteActualisation(const TypeConfigOAuthSmtp& AConfig);
// True only for a "200" JSON object with "access_token" and "expires_in" (whole seconds): the
// record then holds the new tokens, its expiry AMaintenant plus that delay, and its refresh token
// the new one when the answer gives one. On false the record may hold part of the answer:
// callers keep it only on true.
bool TraiterReponseJetons(const std::vector<uint8_t>& AReponse, const std::string& AStatut, const std::string& ATypeContenu,
                          TypeConfigOAuthSmtp& AConfig, int64_t AMaintenant);
bool TraiterReponseJetons(const std::vector<uint8_t>& AReponse, const std::string& AStatut, const std::string& ATypeContenu,
                          TypeConfigOAuthSmtp& AConfig);
// Waits through AAttente; false on any failure, the record then unchanged in its tokens or partly
// updated as TraiterReponseJetons says.
bool ActualiserJetonsOAuth(const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente, TypeConfigOAuthSmtp& AConfig);

// The clock of the service's decisions, TickCountMs by default.
using THorlogeJetonsOAuth = std::function<int64_t()>;
IPtr<IServiceVarneActualisationJetonsOAuthSmtp> CreerServiceActualisationJetonsOAuthSmtp(THorlogeJetonsOAuth AHorloge = nullptr);

class TServiceVarneActualisationJetonsOAuthSmtp : public TServiceRequeteHttpThreadSecondaire,
                                                  public IServiceVarneActualisationJetonsOAuthSmtp
{
  VN_CLASSE(TServiceVarneActualisationJetonsOAuthSmtp, TServiceRequeteHttpThreadSecondaire, IServiceVarneActualisationJetonsOAuthSmtp)
public:
  explicit TServiceVarneActualisationJetonsOAuthSmtp(THorlogeJetonsOAuth AHorloge = nullptr);

  bool GetActif() override { return TServiceRequeteHttpThreadSecondaire::GetActif(); }
  void SetActif(bool AActif) override { TServiceRequeteHttpThreadSecondaire::SetActif(AActif); }
  [[nodiscard]] bool Executer() override { return TServiceRequeteHttpThreadSecondaire::Executer(); }
  bool Entrer() override { return TServiceRequeteHttpThreadSecondaire::Entrer(); }
  void Sortir() override { TServiceRequeteHttpThreadSecondaire::Sortir(); }

  uint8_t Actualiser(const IPtr<IStockageParametresInternet>& AStockage, const IPtr<ISessionsClientsHttp>& ASessions) override;
  void DemanderArret() override { FArretDemande = true; }
  // The store goes: the request under way ends without it.
  void OublierStockage()
  {
    FStockage = nullptr;
    FSessions = nullptr;
  }

protected:
  void TraiterReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& AStatut, const std::string& AStrStatut,
                          const std::string& ATypeMime, const std::vector<TypeEnteteReponse>& AEntetes,
                          std::exception_ptr& AException) override;
  void ApresTraitementFinThread() override;

private:
  uint8_t DemarrerSiPermis(const TypeConfigOAuthSmtp& AConfig, int64_t AMaintenant);

  THorlogeJetonsOAuth FHorloge;
  // Not owned: the store owns this service and, before it goes, waits for the request's end.
  IStockageParametresInternet* FStockage = nullptr;
  IPtr<ISessionsClientsHttp> FSessions;
  bool FArretDemande = false;
  std::string FPointTermJeton;
  // Of the last body sent, so that its secrets are not kept.
  std::vector<uint8_t> FEmpreinteRequete;
  // Before it, the same request is not sent again; 0: no restriction, the largest value: never.
  int64_t FProchainEssai = 0;
};
