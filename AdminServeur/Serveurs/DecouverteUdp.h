#pragma once
// The two datagrams of the server search on the local network: the request the console sends
// and the check an answer passes before its host announcement is read.
//
//   std::vector<uint8_t> LDemande = ConstruireDemandeUDP(InformationApplication());   // built once a search
//   std::vector<uint8_t> LAnnonce = VerifierEtExtraireReponseUDP(LRecus.data(), LNbRecus);
//   if (!LAnnonce.empty() && LHost.Deserialiser(LAnnonce)) ...
//
// An answer is only a hint: its check value tells a product server from stray traffic, not who
// sent it. Nothing read from an answer is trusted beyond showing it and offering to connect.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(DecouverteUdp_RS_DemandePresence_S, "Demande présence serveur depuis %s");

// 0x50 then the maker's seven bytes: the stream header's version byte 0xA0 is replaced, so that
// a discovery datagram is never taken for the start of a stream.
inline constexpr std::array<uint8_t, 8> CMagiqueDecouverteUDP = {0x50, 'V', 'a', 'r', 'n', 'e', 't', 'h'};
// Magic and check value.
inline constexpr size_t CTailleEnteteReponseUDP = 12;

// The answer seed and key, shared with whatever answers; tests give others
// (DecouverteUdpEssais.h).
struct TypeParametresDecouverteUDP
{
  uint32_t GraineReponse = 0x56B2E4A1;
  uint32_t ClefReponse = 0x3C91D07F;
};
TypeParametresDecouverteUDP ParametresDecouverteUDP();

// The check value of a payload under the current settings.
uint32_t ValeurControleReponseUDP(const uint8_t* APayload, size_t ATaille);

// The magic then the UTF-8 text of the request naming the console (display name and version with
// four numbers, the main window's title).
std::vector<uint8_t> ConstruireDemandeUDP(const std::string& ANomEtVersionConsole);
std::vector<uint8_t> ConstruireDemandeUDP(IInformationApplication* AInformation);

// The magic, the check value and a payload: the answer a server sends (the search's stand-in
// peers and the tests build theirs with it).
std::vector<uint8_t> ConstruireReponseUDP(const std::vector<uint8_t>& APayload);

// The payload of a well-formed answer; empty when the datagram is too short, does not start with
// the magic or fails its check value.
std::vector<uint8_t> VerifierEtExtraireReponseUDP(const uint8_t* ADatagramme, size_t ATaille);
std::vector<uint8_t> VerifierEtExtraireReponseUDP(const std::vector<uint8_t>& ADatagramme);
