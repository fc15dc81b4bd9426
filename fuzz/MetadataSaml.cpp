// An identity provider's metadata document is fetched from outside: any bytes. The reader never
// raises, keeps no empty claim, and hands back the claims of a document it read whole in order.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "CommunProduits/Delegation/InterpreteurMetadataSaml.h"
#include "DossierFuzz.h"

namespace
{
struct TBanc
{
  TDossierFuzz Dossier{"fuzz-metadata-saml"};
  const std::string Fichier = Dossier.Fichier("saml.xml");
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TBanc Banc;
  std::ofstream(Banc.Fichier, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(AData), std::streamsize(ATaille));
  TResultatInterpretation LResultat;
  try {
    LResultat = TInterpreteurMetadataSaml::Interpreter(Banc.Fichier, "https://idp.test/metadata");
  } catch (...) {
    std::abort();
  }
  for (const IPtr<ICertificat>& LCertificat : LResultat.CertificatsSignature)
    if (!LCertificat)
      std::abort();
  if (LResultat.ServeurWsFedContacte == scs_Contacte &&
      !std::is_sorted(LResultat.Claims.begin(), LResultat.Claims.end(),
                      [](const TypeClaim& A, const TypeClaim& B) { return A.Description < B.Description; }))
    std::abort();
  if (LResultat.ServeurWsFedContacte != scs_Contacte && LResultat.ServeurWsFedContacte != scs_Erreur)
    std::abort();
  return 0;
}
