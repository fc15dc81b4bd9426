// The language preferences of a call are read from a peer's frame: the count it announces is held
// against the bytes left, never trusted, and what is read is written back to the same bytes. The
// first byte is the call's options (bit 0x10: nothing to read).
#include <cstdint>
#include <cstdlib>

#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/GestionDonneesAnnexesComposee.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille == 0)
    return 0;
  const int32_t LOptions = AData[0];
  TBytesStream LFlux(std::vector<uint8_t>(AData + 1, AData + ATaille));
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  IPtr<IGestionDonneesAnnexes> LGestion(Creer<TGestionDonneesAnnexesPreferencesLinguistiques>());
  IPtr<ITransactionBackendServices> LTransaction;
  try {
    LGestion->LireDonneesAnnexes(LTransaction, LFormateur.CommeFormatter(), LOptions);
  } catch (const Exception&) {
    return 0;
  }
  if (LOptions & OptionSansPreferencesLinguistiques) {
    if (LTransaction || LFlux.GetPosition() != 0)
      std::abort();
    return 0;
  }
  auto* LLangues = dynamic_cast<TTransactionBackendServicesPreferencesLinguistiques*>(LTransaction.get());
  if (!LLangues || static_cast<int64_t>(LLangues->GetLangues().size()) > LFlux.GetSize())
    std::abort();
  // Written back through the same formatter, the languages give the bytes read.
  TBytesStream LEcrit;
  TBinaryFormatter LEcrivain(&TEncoding::UTF8(), &LEcrit, false);
  LEcrivain.EcrireCompte(static_cast<int32_t>(LLangues->GetLangues().size()));
  for (uint16_t L : LLangues->GetLangues())
    LEcrivain.EcrireWord(L);
  if (LEcrit.Bytes() != std::vector<uint8_t>(AData + 1, AData + 1 + LFlux.GetPosition()))
    std::abort();
  // The scope puts the thread's own list back.
  const TypeLangues LAvant = LanguesPrefereesThread();
  LTransaction->Commencer(nullptr);
  LTransaction->Terminer(true);
  if (LanguesPrefereesThread() != LAvant)
    std::abort();
  return 0;
}
