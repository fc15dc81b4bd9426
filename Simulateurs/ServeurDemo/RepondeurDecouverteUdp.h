#pragma once
// The demonstration server's answer to the console's search on the local network: a plain UDP
// socket whose thread answers every well-formed request with the host announcement.
//
//   TRepondeurDecouverteUdp LRepondeur(LServeur.Etat(), 0, "127.0.0.1");   // a free port
//   uint16_t LPort = LRepondeur.Port();

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Simulateurs/ServeurDemo/EtatServeurDemo.h"

// The whole announcement document of the state.
std::vector<uint8_t> AnnonceHostServeurDemo(const TEtatServeurDemo& AEtat);
// The datagram that answers ADemande; empty when it is not a search request.
std::vector<uint8_t> ReponseDecouverteUdp(const std::vector<uint8_t>& AReponse, const uint8_t* ADemande, size_t ATaille);

class TRepondeurDecouverteUdp
{
public:
  // The announcement is taken from the state once. APort nothing: the state's UDP port; 0: a
  // free one. Raises the system error when the socket cannot be bound.
  explicit TRepondeurDecouverteUdp(const TEtatServeurDemo& AEtat, std::optional<uint16_t> APort = {},
                                   const std::string& AAdresse = "0.0.0.0");
  ~TRepondeurDecouverteUdp();
  TRepondeurDecouverteUdp(const TRepondeurDecouverteUdp&) = delete;
  TRepondeurDecouverteUdp& operator=(const TRepondeurDecouverteUdp&) = delete;

  uint16_t Port() const { return FPort; }
  int32_t NombreReponses() const { return FReponses.load(); }

private:
  void Servir();

  int FSocket = -1;
  uint16_t FPort = 0;
  std::vector<uint8_t> FReponse;
  std::atomic<bool> FArret{false};
  std::atomic<int32_t> FReponses{0};
  std::thread FThread;
};
