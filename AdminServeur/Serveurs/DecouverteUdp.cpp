#include "AdminServeur/Serveurs/DecouverteUdp.h"

#include <cstring>
#include <mutex>

#include "AdminServeur/Serveurs/DecouverteUdpEssais.h"
#include "CommunProduits/Fondation/Mathematique.h"
#include "Plateforme/Systeme/Format.h"

namespace
{

std::mutex& VerrouParametres()
{
  static std::mutex LVerrou;
  return LVerrou;
}

TypeParametresDecouverteUDP& ParametresCourants()
{
  static TypeParametresDecouverteUDP LParametres;
  return LParametres;
}

}  // namespace

TypeParametresDecouverteUDP ParametresDecouverteUDP()
{
  std::lock_guard<std::mutex> LGarde(VerrouParametres());
  return ParametresCourants();
}

void DefinirParametresDecouverteUDP(const TypeParametresDecouverteUDP& AParametres)
{
  std::lock_guard<std::mutex> LGarde(VerrouParametres());
  ParametresCourants() = AParametres;
}

uint32_t ValeurControleReponseUDP(const uint8_t* APayload, size_t ATaille)
{
  TypeParametresDecouverteUDP LParametres = ParametresDecouverteUDP();
  // A datagram never exceeds 64 KB, so the size always fits the checksum's 32-bit length.
  return TMethodesMathematique::Crc32(APayload, static_cast<int32_t>(ATaille), LParametres.GraineReponse) ^ LParametres.ClefReponse;
}

std::vector<uint8_t> ConstruireDemandeUDP(const std::string& ANomEtVersionConsole)
{
  std::string LTexte = Format(DecouverteUdp_RS_DemandePresence_S, {ANomEtVersionConsole});
  std::vector<uint8_t> LDemande(CMagiqueDecouverteUDP.begin(), CMagiqueDecouverteUDP.end());
  LDemande.insert(LDemande.end(), LTexte.begin(), LTexte.end());
  return LDemande;
}

std::vector<uint8_t> ConstruireDemandeUDP(IInformationApplication* AInformation)
{
  return ConstruireDemandeUDP(AInformation ? AInformation->LibelleVersion(4, olvNomComplet) : std::string());
}

std::vector<uint8_t> ConstruireReponseUDP(const std::vector<uint8_t>& APayload)
{
  std::vector<uint8_t> LReponse(CMagiqueDecouverteUDP.begin(), CMagiqueDecouverteUDP.end());
  uint32_t LControle = ValeurControleReponseUDP(APayload.data(), APayload.size());
  for (int i = 0; i < 4; ++i)
    LReponse.push_back(static_cast<uint8_t>(LControle >> (8 * i)));
  LReponse.insert(LReponse.end(), APayload.begin(), APayload.end());
  return LReponse;
}

std::vector<uint8_t> VerifierEtExtraireReponseUDP(const uint8_t* ADatagramme, size_t ATaille)
{
  if (ADatagramme == nullptr || ATaille <= CTailleEnteteReponseUDP)
    return {};
  if (std::memcmp(ADatagramme, CMagiqueDecouverteUDP.data(), CMagiqueDecouverteUDP.size()) != 0)
    return {};
  uint32_t LLu = 0;
  for (int i = 0; i < 4; ++i)
    LLu |= static_cast<uint32_t>(ADatagramme[8 + i]) << (8 * i);
  const uint8_t* LPayload = ADatagramme + CTailleEnteteReponseUDP;
  size_t LTaille = ATaille - CTailleEnteteReponseUDP;
  if (ValeurControleReponseUDP(LPayload, LTaille) != LLu)
    return {};
  return std::vector<uint8_t>(LPayload, LPayload + LTaille);
}

std::vector<uint8_t> VerifierEtExtraireReponseUDP(const std::vector<uint8_t>& ADatagramme)
{
  return VerifierEtExtraireReponseUDP(ADatagramme.data(), ADatagramme.size());
}
