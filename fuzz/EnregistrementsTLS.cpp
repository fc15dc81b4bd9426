// Bytes received on a TLS connection come from the peer: cutting them into records and handing
// them to a client context after its hello must hold on anything, and end in a French error,
// never in a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <stdlib.h>

#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Securite/ContexteSecuriteTLS.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/MagasinsCertificatsEssais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  // Stores of the run's own, removed at exit.
  static std::string LDossier;
  static bool LPret = [] {
    char LModele[] = "/tmp/vn_fuzz_tlsXXXXXX";
    LDossier = mkdtemp(LModele);
    DefinirDossiersMagasinsCertificats(LDossier + "/machine", LDossier + "/utilisateur");
    DefinirFichierRacinesSysteme("");
    std::atexit([] { (void)SupprimerDossier(LDossier, true); });
    return true;
  }();
  (void)LPret;
  bool LInvalide = false;
  size_t LComplets = LongueurEnregistrementsTLSComplets(AData, ATaille, LInvalide);
  if (LComplets > ATaille)
    std::abort();
  static IPtr<IInfoIdentificationTLS> LIdentification =
    CreerIdentificationTLSClient("serveur.test", false, nullptr, CDrapeauxRequeteClientTLS);
  IPtr<IContexteSecuriteTLS> LClient = CreerContexteSecuriteTLS(LIdentification);
  try {
    LClient->Demarrer();
    LClient->ExtraireDonneesAEnvoyer();
    // In two pieces, so that a record cut between calls is exercised too.
    size_t LMilieu = ATaille / 2;
    LClient->TraiterDonneesRecues({AData, AData + LMilieu});
    LClient->TraiterDonneesRecues({AData + LMilieu, AData + ATaille});
  } catch (const Exception&) {
    if (LClient->Etat() != etlsEchec)
      std::abort();
  }
  return 0;
}
