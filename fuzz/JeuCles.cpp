// A provider's key set is fetched from outside: any bytes, certificates and moduli of any size
// included. The reader raises only the system's exceptions; every key it keeps is whole, its blob
// laid out as the platform's import wants, and checking a signature with it raises or passes.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "CommunProduits/Delegation/InterpreteurOidc.h"
#include "DossierFuzz.h"

namespace
{
struct TBanc
{
  TDossierFuzz Dossier{"fuzz-jeu-cles"};
  const std::string Fichier = Dossier.Fichier("jwks.json");
};

uint32_t Mot(const std::vector<uint8_t>& ABlob, size_t APosition)
{
  return uint32_t(ABlob[APosition]) | uint32_t(ABlob[APosition + 1]) << 8 | uint32_t(ABlob[APosition + 2]) << 16 |
    uint32_t(ABlob[APosition + 3]) << 24;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TBanc Banc;
  std::ofstream(Banc.Fichier, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(AData), std::streamsize(ATaille));
  std::vector<IPtr<IJwk>> LCles;
  try {
    LCles = TInterpreteurOidc::InterpreterJwks(Banc.Fichier, "https://idp.test/jwks");
  } catch (const Exception&) {
    return 0;
  } catch (...) {
    std::abort();
  }
  const std::vector<uint8_t> LDonnees = {'j', 'e', 't', 'o', 'n'};
  const std::vector<uint8_t> LSignature(256, 0x5A);
  size_t LVerifiees = 0;
  for (const IPtr<IJwk>& LCle : LCles) {
    if (!LCle)
      std::abort();
    if (auto* LHandle = dynamic_cast<TJwkKeyHandle*>(LCle.get())) {
      const std::vector<uint8_t>& LBlob = LHandle->Cle().Blob();
      if (LBlob.size() < TailleEnteteBlobRsa || Mot(LBlob, 0) != MagicBlobRsaPublique || Mot(LBlob, 4) != Mot(LBlob, 12) * 8 ||
          TailleEnteteBlobRsa + Mot(LBlob, 8) + Mot(LBlob, 12) != LBlob.size() || !LHandle->Cle().Cle())
        std::abort();
    } else if (!dynamic_cast<TJwkCertificat*>(LCle.get()))
      std::abort();
    // a random signature never matches; a few checks per input keep the run fast
    if (LVerifiees++ < 4) {
      try {
        LCle->VerifierSignature(LDonnees, LSignature, HandleAlgoSha256);
        std::abort();
      } catch (const Exception&) {}
    }
  }
  return 0;
}
