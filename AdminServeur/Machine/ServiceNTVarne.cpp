#include "AdminServeur/Machine/ServiceNTVarne.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "AdminServeur/Serveurs/ServiceControlManager.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Services/GestionnaireServices.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Horloge.h"

namespace
{
constexpr int64_t CPeriodeSignalement = 1000;

bool EstCommutateurSvc(const std::string& AParametre)
{
  if (AParametre.size() != 4 || (AParametre[0] != '-' && AParametre[0] != '/'))
    return false;
  for (size_t i = 1; i < 4; ++i)
    if (std::tolower(static_cast<unsigned char>(AParametre[i])) != "svc"[i - 1])
      return false;
  return true;
}
}  // namespace

bool TSingletonServiceNTVarne::EstLance()
{
  for (int i = 1; i <= TLigneDeCommande::ParamCount(); ++i)
    if (EstCommutateurSvc(TLigneDeCommande::ParamStr(i)))
      return true;
  return false;
}

void TSingletonServiceNTVarne::DeclarerServiceNTVarne()
{
  TSingletonDictionnaireExtensions::AjouterExtensions({IServiceNTVarne::IID},
                                                      IPtr<IInterface>(static_cast<IServiceNTVarne*>(Creer<TServiceNTVarne>())));
}

void TSingletonServiceNTVarne::RetirerServiceNTVarne() { TSingletonDictionnaireExtensions::SupprimerExtension(IServiceNTVarne::IID); }

std::string TEmetteurStatutServiceNTSystemd::TexteStatut(const TypeStatutServiceNT& AStatut)
{
  return "STATUS=" + LibelleEtatServiceNT(AStatut.EtatCourant) + " (" + std::to_string(AStatut.PointControle) + ")";
}

bool TEmetteurStatutServiceNTSystemd::Envoyer(const TypeStatutServiceNT& AStatut)
{
  const char* LChemin = std::getenv("NOTIFY_SOCKET");
  if (!LChemin || !*LChemin)
    return false;
  sockaddr_un LAdresse{};
  LAdresse.sun_family = AF_UNIX;
  const size_t LLongueur = std::strlen(LChemin);
  if (LLongueur >= sizeof(LAdresse.sun_path) || (LChemin[0] != '/' && LChemin[0] != '@'))
    return false;
  std::memcpy(LAdresse.sun_path, LChemin, LLongueur);
  if (LChemin[0] == '@')
    LAdresse.sun_path[0] = '\0';
  const int LSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (LSocket < 0)
    return false;
  const std::string LTexte = TexteStatut(AStatut);
  const ssize_t LEnvoye = ::sendto(LSocket, LTexte.data(), LTexte.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&LAdresse),
                                   static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + LLongueur));
  ::close(LSocket);
  return LEnvoye == static_cast<ssize_t>(LTexte.size());
}

bool TEmetteurStatutServiceNTFichier::Envoyer(const TypeStatutServiceNT& AStatut)
{
  const char* LChemin = std::getenv(CVariableFichierStatutService);
  if (!LChemin || LChemin[0] != '/')
    return false;
  const std::string LTexte =
    TexteStatutEcritService({AStatut.EtatCourant, AStatut.CodeSortieSpecifique, AStatut.PointControle, AStatut.IndicationAttente});
  return EssayerEcrireFichierAtomique(LChemin, LTexte, 0644) == 0;
}

std::shared_ptr<TEmetteurStatutServiceNT> CreerEmetteurStatutServiceNT()
{
  if (const char* L = std::getenv("NOTIFY_SOCKET"); L && *L)
    return std::make_shared<TEmetteurStatutServiceNTSystemd>();
  if (const char* L = std::getenv(CVariableFichierStatutService); L && *L)
    return std::make_shared<TEmetteurStatutServiceNTFichier>();
  return nullptr;
}

TThreadSignalementStatusEnCours::TThreadSignalementStatusEnCours(std::shared_ptr<TEmetteurStatutServiceNT> AEmetteur,
                                                                 const TypeStatutServiceNT& AStatut, int64_t ATickcountMax)
    : FEmetteur(std::move(AEmetteur)), FServiceStatus(AStatut), FTickcountMax(ATickcountMax)
{}

TThreadSignalementStatusEnCours::~TThreadSignalementStatusEnCours() { Arreter(); }

TypeStatutServiceNT TThreadSignalementStatusEnCours::GetStatut()
{
  std::lock_guard LVerrou(FVerrou);
  return FServiceStatus;
}

void TThreadSignalementStatusEnCours::TerminatedSet()
{
  {
    std::lock_guard LVerrou(FVerrou);
    FFin = true;
  }
  FEvenementFinSignalementStatusEnCours.notify_all();
}

void TThreadSignalementStatusEnCours::Execute()
{
  for (;;) {
    TypeStatutServiceNT LStatut;
    {
      std::unique_lock LVerrou(FVerrou);
      if (AttendreSelonHorloge(FEvenementFinSignalementStatusEnCours, LVerrou, CPeriodeSignalement, [this] { return FFin; }))
        return;
      if (TickHorlogeMs() > FTickcountMax)
        return;
      ++FServiceStatus.PointControle;
      LStatut = FServiceStatus;
    }
    if (!FEmetteur || !FEmetteur->Envoyer(LStatut))
      return;
  }
}
