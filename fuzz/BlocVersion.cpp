// The version of a server's executable is read from the file's bytes (its version block), and
// the executable may be anything a package or a user put there. The block found does not depend
// on how the file is cut in reads (the first byte chooses a read size from 1 byte up, the rest is
// the file), always carries the signature, and the block written for a version reads back to it.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "CommunProduits/Fondation/Version.h"

namespace
{
bool Memes(const TInfosVersionFichier& A, const TInfosVersionFichier& B)
{
  return A.Signature == B.Signature && A.VersionStructure == B.VersionStructure && A.VersionFichierMS == B.VersionFichierMS &&
    A.VersionFichierLS == B.VersionFichierLS && A.VersionProduitMS == B.VersionProduitMS && A.VersionProduitLS == B.VersionProduitLS &&
    A.MasqueIndicateurs == B.MasqueIndicateurs && A.Indicateurs == B.Indicateurs && A.SystemeCible == B.SystemeCible &&
    A.TypeFichier == B.TypeFichier && A.SousTypeFichier == B.SousTypeFichier && A.DateMS == B.DateMS && A.DateLS == B.DateLS;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille < 1)
    return 0;
  const std::string LFichier(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  std::istringstream LEntier(LFichier), LMorcele(LFichier);
  const std::optional<TInfosVersionFichier> LTrouve = ChercherInfosVersion(LEntier);
  const std::optional<TInfosVersionFichier> LTrouveMorcele = ChercherInfosVersion(LMorcele, size_t{AData[0]} + 1);
  if (LTrouve.has_value() != LTrouveMorcele.has_value() || (LTrouve && !Memes(*LTrouve, *LTrouveMorcele)))
    std::abort();
  if (LTrouve && LTrouve->Signature != 0xFEEF04BD)
    std::abort();
  // The four file numbers the block names, written in a block of their own.
  if (LTrouve) {
    const TypeVersion LVersion = TypeVersion::Create({LTrouve->VersionFichierMS >> 16, LTrouve->VersionFichierMS & 0xFFFF,
                                                      LTrouve->VersionFichierLS >> 16, LTrouve->VersionFichierLS & 0xFFFF});
    const std::vector<uint8_t> LBloc = BlocVersionFichier(LVersion);
    std::istringstream LEcrit(std::string(LBloc.begin(), LBloc.end()));
    const std::optional<TInfosVersionFichier> LRelu = ChercherInfosVersion(LEcrit);
    if (!LRelu || LRelu->VersionFichierMS != LTrouve->VersionFichierMS || LRelu->VersionFichierLS != LTrouve->VersionFichierLS)
      std::abort();
  }
  return 0;
}
