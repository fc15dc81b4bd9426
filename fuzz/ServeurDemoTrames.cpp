// What reaches the demonstration server's channel: a connection opens, bytes arrive, the
// connection closes. The bytes go through the server's own path (the channel intermediary's frame
// reader, transport blocks, message unpacking behind the ciphers, the declarations and the
// dispatch to its services). First byte even: the rest arrives as it is, cut in reads of the
// sizes the second byte gives. First byte odd: the rest is the content of one message (flags in
// bytes 1 to 4) that the target packs, enciphers with the shared cipher and frames, so that the
// checks behind the cipher are reached; too short for the flags, the channel opens and closes
// without a word, as a peer may do. Whatever comes in, the server keeps serving.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"
#include "tests/CommunProduits/Communication/ServiceCommunicationEssai.h"

namespace
{

struct TBanc
{
  TBanc() : Modules(ModulesPlateformeCommunProduitsEtAdminServeur())
  {
    DefinirClePartageeCommunication(TBytes(32, 0x5A));
    DefinirCleEchangeAutomatique(TBytes(32, 0x3C));
    std::string LModele = (std::filesystem::temp_directory_path() / "fuzz-serveurdemo-trames-XXXXXX").string();
    Dossier = mkdtemp(LModele.data());
    Serveur = std::make_unique<TServeurDemo>(Dossier);
    Service = IPtr<TServiceCommunicationEssai>(Creer<TServiceCommunicationEssai>(false));
    Connecteur = IPtr<TConnecteurServiceCommunication>(Creer<TConnecteurServiceCommunication>(
      IPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr)),
      ProtocoleCommunication));
    Connecteur->AttacherServiceCommunication(IPtr<IServiceCommunication>(Service));
    Interlocuteur = IPtr<TInterlocuteurServiceCommunication>(
      Creer<TInterlocuteurServiceCommunication>(2u, IPtr<IConnecteurServiceCommunication>(Connecteur), nullptr, false, nullptr, nullptr));
    Serveur->Servir(Interlocuteur.get());
    Interlocuteur->SetConnecteurActif(true);
    PomperEtapesInactivite();
  }
  ~TBanc()
  {
    Interlocuteur->Fermer();
    Connecteur->Detacher();
    std::filesystem::remove_all(Dossier);
  }
  TModulesDemarres Modules;
  std::string Dossier;
  std::unique_ptr<TServeurDemo> Serveur;
  IPtr<TServiceCommunicationEssai> Service;
  IPtr<TConnecteurServiceCommunication> Connecteur;
  IPtr<TInterlocuteurServiceCommunication> Interlocuteur;
  uint64_t Canal = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TBanc LBanc;
  if (ATaille < 2)
    return 0;
  const uint64_t LCanal = ++LBanc.Canal;
  LBanc.Service->Thread->TraiterOuvertureCanal(LCanal, R"({"type":"tcp","role":"server"})");
  PomperEtapesInactivite();
  try {
    if ((AData[0] & 1) && ATaille >= 5) {
      int32_t LAutorisations;
      std::memcpy(&LAutorisations, AData + 1, 4);
      TypeMessageCommunication LMessage;
      LMessage.Autorisations = LAutorisations | AutorisationChiffrementPartage;
      LMessage.IdSource = TGUID::Nouveau();
      LMessage.IdCible = LBanc.Interlocuteur->GetIdentifiant();
      LMessage.IdEchange = 1;
      LMessage.Contenu.assign(AData + 5, AData + ATaille);
      IPtr<IChiffreur> LPartage = CreerChiffreurPartage();
      TBytes LTrame =
        EncapsulerTrame(ConstruireBlocTransport(ProtocoleCommunication, {EmpaqueterMessage(LMessage, nullptr, LPartage.get())}));
      LBanc.Service->Thread->TraiterReceptionDonnees(LCanal, LTrame);
    } else if (!(AData[0] & 1)) {
      const size_t LLecture = size_t(AData[1]) + 1;
      for (size_t i = 2; i < ATaille; i += LLecture) {
        TBytes LMorceau(AData + i, AData + std::min(ATaille, i + LLecture));
        LBanc.Service->Thread->TraiterReceptionDonnees(LCanal, LMorceau);
      }
    }
    PomperEtapesInactivite();
  } catch (const Exception&) {}
  LBanc.Service->Thread->TraiterFermetureCanal(LCanal);
  PomperEtapesInactivite();
  // What the server wrote or closed is not kept from one input to the next.
  LBanc.Service->Envois.clear();
  LBanc.Service->Fermetures.clear();
  // A closed channel leaves nothing behind in the server: an entry that stays would pile up over
  // the run, each one more subscriber for every later event.
  if (!LBanc.Interlocuteur->GetIntermediairesEnAttente().empty())
    std::abort();
  return 0;
}
