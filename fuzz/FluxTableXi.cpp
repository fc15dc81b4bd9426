// Arbitrary bytes read as the stream of one database table: the header, the markers, stored
// records of a plain or an enciphered table, into an empty table or one that already holds an
// article; what was read is written again and read back. The first byte chooses the set-up.
#include <cstddef>
#include <cstdint>

#include "CommunProduits/ModulesCommunProduits.h"
#include "tests/CommunProduits/Xi/FixturesNetXi.h"

namespace
{
void Demarrer() { static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits()); }

class TChiffreurInverse : public TObjetInterfacable, public IChiffreurBase
{
  VN_CLASSE(TChiffreurInverse, TObjetInterfacable, IChiffreurBase)
public:
  TChiffreurInverse() : TObjetInterfacable(true) {}
  TBytes Dechiffrer(const TBytes& A, IInterface*, TypeSensibiliteDonnees) override { return TBytes(A.rbegin(), A.rend()); }
  TBytes Chiffrer(const TBytes& A, TypeSensibiliteDonnees) override { return TBytes(A.rbegin(), A.rend()); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
  Demarrer();
  if (ASize == 0)
    return 0;
  uint8_t LMode = AData[0];
  IPtr<IChiffreurBase> LChiffreur;
  if (LMode & 1)
    LChiffreur = IPtr<IChiffreurBase>(Creer<TChiffreurInverse>());
  TGardeNetArticles T(LChiffreur);
  if (LMode & 2)
    T.Ajouter(1, "present");
  int32_t LAvant = T.Xi()->NombreArticles();
  try {
    T.Lire(TBytes(AData + 1, AData + ASize));
  } catch (const std::exception&) {}
  // Whatever was read is a valid table: it writes, and reads back into an empty one.
  if (T.Xi()->NombreArticles() == LAvant)
    return 0;
  TBytes LEcrit;
  try {
    LEcrit = T.Ecrire();
  } catch (const EExceptionSerializationNetDonnee&) {
    return 0;  // local identifiers are never written
  }
  TGardeNetArticles L(LChiffreur);
  try {
    L.Lire(LEcrit);
  } catch (const EExceptionDeserializationNetDonnee&) {
    // Articles that convert with an error are read again with the same error; a damaged
    // stream would raise something else.
  }
  if (L.Xi()->NombreArticles() != T.Xi()->NombreArticles())
    __builtin_trap();
  return 0;
}
