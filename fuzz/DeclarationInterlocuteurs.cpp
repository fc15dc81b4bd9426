// Declarations of connected interlocutors received from a peer: the reader, then what a
// receiving interlocutor does with them (routes, images, answers through the channel).

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/ModulesCommunProduits.h"

namespace
{
// Swallows what the interlocutor sends back.
class TCanalMuet : public TObjetInterfacable, public IIntermediaire
{
  VN_CLASSE(TCanalMuet, TObjetInterfacable, IIntermediaire)
public:
  TCanalMuet() : TObjetInterfacable(true) {}
  IPtr<IRefJsonObject> GetInfoProtection() override { return nullptr; }
  void TransmettreMessage(const IPtr<IIntermediaire>&, const TGUID&, const TGUID&, int32_t, int32_t, const TBytes&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  TBytes LOctets(AData, AData + ATaille);
  try {
    auto LDeclaration = TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(LOctets);
    // What was read writes back to bytes that read again the same.
    TBytes LEcrits = LDeclaration.Serialiser();
    if (TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(LEcrits).Serialiser() != LEcrits)
      std::abort();
  } catch (const Exception&) {}
  IPtr<TInterlocuteur> LInterlocuteur(Creer<TInterlocuteur>(1024u, nullptr, nullptr, (ATaille & 1) != 0));
  IPtr<IIntermediaire> LCanal(Creer<TCanalMuet>());
  for (int32_t LDrapeaux : {AutorisationsDeclarationConnectes, AutorisationsDeclarationDeconnectes}) {
    try {
      LInterlocuteur->TransmettreMessage(LCanal, TGUID{}, IdCibleDeclarationsInterlocuteurs, 0, LDrapeaux, LOctets);
    } catch (const Exception&) {}
  }
  LInterlocuteur->Fermer();
  return 0;
}
