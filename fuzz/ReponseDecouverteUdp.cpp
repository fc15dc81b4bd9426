// Answers to a server search come from anyone on the local network. The bytes are tried both as
// a whole datagram and as the announcement a valid datagram would carry; an announcement that
// reads must write a document that reads again and writes the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "AdminServeur/Serveurs/DecouverteUdp.h"
#include "AdminServeur/Serveurs/EnvoiHost.h"

namespace
{

void EssayerAnnonce(const std::vector<uint8_t>& APayload)
{
  TEnvoiHostServeurAncien LHost;
  if (!LHost.Deserialiser(APayload))
    return;
  uint8_t LRaison = 0;
  CalculerCompatibiliteApplications(LHost.FVersion, LHost.FPaysDeDistribution, LHost.FGenreProduit, LHost.FGenreApplication, 2, 1, 1,
                                    TypeEnsembleProduitsVarneth::Tout(), TypeEnsembleGenresApplicationVarne::Tout(), LRaison,
                                    TypeVersion{2024, 1, 0, 5}, FRANCE);
  // Numbers from 2^31 are written unsigned but read as signed ones: the old servers' rule.
  for (uint32_t LNumero : LHost.FVersion.Numeros)
    if (LNumero > 0x7FFFFFFFu)
      return;
  std::vector<uint8_t> LEcrit = LHost.Serialiser();
  TEnvoiHostServeurAncien LRelu;
  if (!LRelu.Deserialiser(VerifierEtExtraireReponseUDP(ConstruireReponseUDP(LEcrit))))
    std::abort();
  if (LRelu.Serialiser() != LEcrit)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::vector<uint8_t> LPayload = VerifierEtExtraireReponseUDP(AData, ATaille);
  if (!LPayload.empty())
    EssayerAnnonce(LPayload);
  EssayerAnnonce(std::vector<uint8_t>(AData, AData + ATaille));
  return 0;
}
