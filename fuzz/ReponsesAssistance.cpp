// The assistance web service's answers are outside input: any status and body, for an upload's
// final answer and for the request's. The readers never fail but by the system's exception, an
// attachment gets both a name and an identifier or neither changes, at most one failure line is
// added per answer, and a request is accepted only on a 2xx answer.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AdminServeur/Assistance/GestionContactAssistance.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille < 1)
    return 0;
  // the first byte chooses the status
  static const char* const Statuts[] = {"200", "201", "204", "206", "302", "400", "401", "407", "500", "", "2000", "20"};
  const std::string LStatut = Statuts[AData[0] % std::size(Statuts)];
  const std::vector<uint8_t> LCorps(AData + 1, AData + ATaille);

  auto LPiece = TPieceJointeAssistance::CreerPieceJointeAvecChemin("/x/f.bin");
  IPtr<TResultatContactAssistance> LResultat(Creer<TResultatContactAssistance>());
  LireReponsePieceJointe(*LPiece, LCorps, *LResultat);
  const bool LRenommee = LPiece->NomFichier() != "f.bin" || !LPiece->Identifiant().empty();
  if (LRenommee && (LPiece->NomFichier().empty() || LPiece->Identifiant().empty()))
    std::abort();
  if (LResultat->PiecesEnErreur().size() > (LRenommee ? 0u : 1u))
    std::abort();
  for (const std::string& L : LResultat->PiecesEnErreur())
    if (!L.starts_with("\tf.bin : "))
      std::abort();

  try {
    LireReponseCourrier({LCorps, "application/json", LStatut, ""});
    if (LStatut.size() != 3 || LStatut[0] != '2')
      std::abort();
  } catch (const Exception& E) {
    // What the user reads is text he can read.
    if (!EstUtf8Valide(E.Message))
      std::abort();
  }
  return 0;
}
