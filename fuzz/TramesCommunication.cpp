// The bytes a peer puts on a channel: stream frames, transport blocks, messages (with their
// compression and ciphers) and legacy messages. The first byte chooses what the rest is: a
// stream cut into reads, a clear body that is enciphered here (so that the checks behind the
// cipher are reached), a legacy message likewise, or the fields of a message that a sender writes,
// which must pack and unpack to itself.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/FormatsCommunicationEssais.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"

namespace
{
struct TContexte
{
  TModulesDemarres Modules{ModulesPlateformeEtCommunProduits()};
  IPtr<IChiffreur> Partage;
  IPtr<IChiffreur> Canal;
  TContexte()
  {
    DefinirClePartageeCommunication(TBytes(32, 0x42));
    // A small bound keeps decompression bombs quick to refuse.
    DefinirLongueurMaxTrameCommunication(1 << 20);
    Partage = CreerChiffreurPartage();
    Canal = CreerChiffreurAesDepuisSecret(TBytes{'f', 'u', 'z', 'z'});
  }
};

uint32_t Entier(const uint8_t* AOctets)
{
  uint32_t L;
  std::memcpy(&L, AOctets, 4);
  return L;
}

void Depaqueter(TContexte& C, const TBytes& AOctets, bool AAvecCanal)
{
  try {
    DepaqueterDonnees(AOctets, AAvecCanal ? C.Canal.get() : nullptr, C.Partage.get(), [](TypeMessageCommunication& M) {
      if (M.Contenu.size() > (1u << 20))
        std::abort();
    });
  } catch (const Exception&) {}
  try {
    DepaqueterMessageHerite(AOctets, C.Partage.get());
  } catch (const Exception&) {}
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TContexte C;
  if (ATaille < 1)
    return 0;
  uint8_t LMode = AData[0] % 4;
  const uint8_t* LReste = AData + 1;
  size_t LTaille = ATaille - 1;
  switch (LMode) {
    case 0: {
      // A stream arriving in reads whose sizes the bytes themselves choose.
      TLecteurTrames LLecteur;
      std::string LErreur;
      TypeGraviteErreurCommunication LGravite;
      size_t LPosition = 0;
      while (LPosition < LTaille) {
        size_t LLecture = 1 + LReste[LPosition] % 64;
        LLecture = std::min(LLecture, LTaille - LPosition);
        if (!LLecteur.Ajouter(
              LReste + LPosition, LLecture, [&](TBytes& T) { Depaqueter(C, T, LPosition % 2 == 0); }, LErreur, LGravite)) {
          if (LErreur.empty() || LLecteur.NombreOctetsRetenus() != 0)
            std::abort();
          break;
        }
        LPosition += LLecture;
      }
      Depaqueter(C, TBytes(LReste, LReste + LTaille), true);
      break;
    }
    case 1: {
      // Autorisations, then a clear inner message enciphered with the shared cipher.
      if (LTaille < 4)
        return 0;
      uint32_t LAutorisations = Entier(LReste) | AutorisationChiffrementPartage;
      TBytes LMessage(LReste, LReste + 4);
      std::memcpy(LMessage.data(), &LAutorisations, 4);
      TBytes LCorps = C.Partage->Chiffrer(LReste + 4, LTaille - 4);
      LMessage.insert(LMessage.end(), LCorps.begin(), LCorps.end());
      Depaqueter(C, ConstruireBlocTransport(ProtocoleCommunication, {LMessage}), false);
      break;
    }
    case 2: {
      // A legacy header whose body is the rest, enciphered with the shared cipher.
      if (LTaille < 36)
        return 0;
      TBytes LCorps = C.Partage->Chiffrer(LReste + 36, LTaille - 36);
      TBytes LMessage(LReste, LReste + 36);
      uint32_t LEnTete[4] = {ProtocoleCommunicationHerite, Entier(LReste + 4), Entier(LReste + 8), static_cast<uint32_t>(LCorps.size())};
      std::memcpy(LMessage.data(), LEnTete, sizeof(LEnTete));
      LMessage.insert(LMessage.end(), LCorps.begin(), LCorps.end());
      Depaqueter(C, LMessage, false);
      break;
    }
    default: {
      // Whatever a sender writes unpacks to itself: never the reflection flag, and channel data
      // or a signal alone, with call number 0.
      if (LTaille < 40)
        return 0;
      TypeMessageCommunication LMessage;
      LMessage.Autorisations = static_cast<int32_t>(Entier(LReste)) & ~AutorisationRenvoiReponse;
      std::memcpy(&LMessage.IdSource, LReste + 4, 16);
      std::memcpy(&LMessage.IdCible, LReste + 20, 16);
      LMessage.IdEchange = static_cast<int32_t>(Entier(LReste + 36));
      if (LMessage.Autorisations & (AutorisationDonneesCanal | AutorisationSignalCanal)) {
        LMessage.Autorisations = (LMessage.Autorisations & AutorisationDonneesCanal) ? AutorisationDonneesCanal : AutorisationSignalCanal;
        LMessage.IdEchange = 0;
      }
      LMessage.Contenu.assign(LReste + 40, LReste + LTaille);
      TBytes LEmpaquete = EmpaqueterMessage(LMessage, C.Canal.get(), C.Partage.get());
      TBytes LTrame = EncapsulerTrame(ConstruireBlocTransport(ProtocoleCommunication, {LEmpaquete}));
      TLecteurTrames LLecteur;
      std::string LErreur;
      TypeGraviteErreurCommunication LGravite;
      int LNombre = 0;
      bool LLu = LLecteur.Ajouter(
        LTrame.data(), LTrame.size(),
        [&](TBytes& T) {
          DepaqueterDonnees(T, C.Canal.get(), C.Partage.get(), [&](TypeMessageCommunication& M) {
            ++LNombre;
            if (M.Autorisations != LMessage.Autorisations || !(M.IdSource == LMessage.IdSource) || !(M.IdCible == LMessage.IdCible) ||
                M.IdEchange != LMessage.IdEchange || M.Contenu != LMessage.Contenu)
              std::abort();
          });
        },
        LErreur, LGravite);
      // A frame of exactly the header stays held until more bytes come; any other is read.
      if (!LLu || LNombre != 1)
        std::abort();
      break;
    }
  }
  return 0;
}
