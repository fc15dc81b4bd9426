// The request record another process sends to the console's message socket. An accepted record
// is exactly one record, and writes back to the very bytes it was read from.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "AdminServeur/Application/MessagesInterProcessus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  TDemandeInterProcessus LDemande;
  if (!LireDemandeInterProcessus(AData, ATaille, LDemande))
    return 0;
  if (ATaille != cTailleDemandeInterProcessus || LDemande.Numero < 0xC000u || LDemande.Numero > 0xFFFFu || LDemande.Emetteur != 0)
    std::abort();
  uint8_t LReecrit[cTailleDemandeInterProcessus];
  EcrireDemandeInterProcessus(LDemande, LReecrit);
  if (std::memcmp(LReecrit, AData, ATaille) != 0)
    std::abort();
  return 0;
}
