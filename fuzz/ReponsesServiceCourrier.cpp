// The postal-mail service's answers come from the network: whatever arrives, each answer is either
// an identifier that fits a header and a manifest, or a refusal with a readable French message —
// never both, never neither, never a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportMailEvaHttp.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
void Verifier(bool ACondition, const char* AQuoi)
{
  if (!ACondition) {
    fprintf(stderr, "réponse du service mal lue : %s\n", AQuoi);
    abort();
  }
}

void VerifierReponse(const TypeReponseServiceCourrier& R)
{
  if (R.Acceptee()) {
    Verifier(R.Message.empty(), "un identifiant avec un message");
    Verifier(!R.Identifiant.empty() && R.Identifiant.size() <= TailleMaxIdentifiantPli, "taille de l'identifiant");
    for (const char c : R.Identifiant)
      Verifier(c > ' ' && c <= '~', "caractère de l'identifiant");
    return;
  }
  Verifier(R.Refus > remAucunRefus, "code de refus");
  Verifier(R.Identifiant.empty(), "un refus avec un identifiant");
  Verifier(!R.Message.empty() && EstUtf8Valide(R.Message), "message du refus");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
  // The first byte picks the HTTP status (the client hands it over as text), the rest is the body.
  static const char* const CStatuts[] = {"200", "201", "204", "302", "400", "422", "500", "503", "", "2", "2000", "abc"};
  const std::string LStatut = ASize ? CStatuts[AData[0] % std::size(CStatuts)] : "200";
  const std::vector<uint8_t> LCorps(ASize ? AData + 1 : AData, AData + ASize);

  // The letter's identifier, then the receipt of its manifest.
  const TypeReponseServiceCourrier LPli = LireReponseServiceCourrier(LStatut, LCorps);
  VerifierReponse(LPli);
  const TypeReponseServiceCourrier LManifeste = ReponsePourLePli(LPli, "PLI-1");
  VerifierReponse(LManifeste);
  Verifier(!LManifeste.Acceptee() || LManifeste.Identifiant == "PLI-1", "reçu d'un autre pli");
  return 0;
}
