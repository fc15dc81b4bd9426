// Bytes from an SMTP server: cut into reply lines however they arrive, and each line read as an
// EHLO capability. Every line ends with its only CR LF, nothing is lost or invented, and the
// capability reader never fails and only ever sets flags.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Messagerie/ClientSmtp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille == 0)
    return 0;
  // the first byte chooses the size of the receptions and the decoding
  size_t LMorceau = 1 + AData[0] % 17;
  bool LUtf8 = AData[0] & 0x80;
  TBytes LTampon;
  size_t LLignes = 0;
  TypeCapacitesSmtp LCapacites;
  for (size_t I = 1; I < ATaille; I += LMorceau) {
    LTampon.insert(LTampon.end(), AData + I, AData + std::min(ATaille, I + LMorceau));
    std::string LLigne;
    while (ExtraireLigneSmtp(LTampon, LUtf8, LLigne)) {
      if (!LLigne.ends_with("\r\n") || LLigne.find("\r\n") != LLigne.size() - 2)
        std::abort();
      ++LLignes;
      TypeCapacitesSmtp LAvant = LCapacites;
      int LTiret = PositionTiretReponse(LLigne);
      LireCapaciteEhlo(LTiret > 0 ? LLigne.substr(static_cast<size_t>(LTiret)) : LLigne.substr(std::min<size_t>(4, LLigne.size())), true,
                       LCapacites);
      if ((LAvant.PipeLining && !LCapacites.PipeLining) || (LAvant.StartTLS && !LCapacites.StartTLS) ||
          !(LAvant.MethodesAuth <= LCapacites.MethodesAuth))
        std::abort();
      (void)TexteVisibleSmtp(LLigne);
    }
  }
  // one line per CR LF of the input, none invented across the receptions' edges
  size_t LFinsDeLigne = 0;
  for (size_t I = 1; I + 1 < ATaille; ++I)
    LFinsDeLigne += AData[I] == '\r' && AData[I + 1] == '\n';
  if (LLignes != LFinsDeLigne)
    std::abort();
  for (size_t I = 0; I + 1 < LTampon.size(); ++I)
    if (LTampon[I] == '\r' && LTampon[I + 1] == '\n')
      std::abort();
  return 0;
}
