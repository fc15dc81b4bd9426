#include "CommunProduits/Serialisation/ServicesThreadSecondaire.h"

#include <chrono>
#include <thread>

#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Systeme/Horloge.h"

void ArreterThreadSansAttenteIllimitee(TObjetPossede<TThread> AThread, int64_t ADelaiMaxMs)
{
  if (!AThread)
    return;
  // A thread never started ends at once when the shut-down starts it with the flag set.
  if (AThread->GetStarted()) {
    AThread->Terminate();
    const int64_t LFin = TickHorloge() + ADelaiMaxMs;
    while (!AThread->GetFinished() && TickHorloge() < LFin)
      std::this_thread::sleep_for(std::chrono::milliseconds(TrancheAttenteMs(5)));
    if (!AThread->GetFinished()) {
      // Still in a call that ignores the request: it is freed where it ends, not here.
      std::thread([LThread = AThread.release()] { LThread->Free(); }).detach();
      return;
    }
  }
  AThread.reset();
}

TServiceTraitementLongBloquantThreadSecondaire::~TServiceTraitementLongBloquantThreadSecondaire()
{
  ArreterThreadSansAttenteIllimitee(std::move(FThread));
}

void TServiceTraitementLongBloquantThreadSecondaire::SetActif(bool AActif)
{
  if (AActif || !FThread)
    return;
  ArreterThreadSansAttenteIllimitee(std::move(FThread));
}

void TServiceTraitementLongBloquantThreadSecondaire::SurveillerThread()
{
  TServicesApplication::Ajouter(IPtr<IServiceVarne>(this), dsiIdle, psiIndifferent, true);
}

void TServiceTraitementLongBloquantThreadSecondaire::Lancer(TObjetPossede<TThread> AThread)
{
  ArreterThreadSansAttenteIllimitee(std::move(FThread));
  FThread = std::move(AThread);
  FThread->Start();
  SurveillerThread();
}

bool TServiceTraitementLongBloquantThreadSecondaire::Executer()
{
  if (!FThread || !FThread->GetFinished())
    return true;
  // Removing the service may drop the last reference to it.
  IPtr<IServiceVarne> LGarde(this);
  TServicesApplication::Enlever(LGarde);
  FThread->WaitFor();
  try {
    TraiterFinThread();
  } catch (...) {
    FThread.reset();
    throw;
  }
  FThread.reset();
  ApresTraitementFinThread();
  return true;
}

TThreadRequeteHttp::TThreadRequeteHttp(const IPtr<ISessionsClientsHttp>& ASessionsHttp, const std::string& AUrl,
                                       const std::string& AMethode, const std::string& AEntetes, const std::vector<uint8_t>& ARequete,
                                       const std::vector<std::string>& AEntetesReponsesSouhaitees, int32_t AnResolveTimeout,
                                       int32_t AnConnectTimeout, int32_t AnSendTimeout, int32_t AnReceiveTimeout)
    : FSessionsHttp(ASessionsHttp->CreerSessionsClientsPrivees()),
      FUrl(AUrl),
      FMethode(AMethode),
      FEntetes(AEntetes),
      FRequete(ARequete),
      FnResolveTimeout(AnResolveTimeout),
      FnConnectTimeout(AnConnectTimeout),
      FnSendTimeout(AnSendTimeout),
      FnReceiveTimeout(AnReceiveTimeout)
{
  for (const std::string& LNom : AEntetesReponsesSouhaitees)
    FEntetesReponse.push_back({LNom, ""});
}

TThreadRequeteHttp::~TThreadRequeteHttp() { Arreter(); }

void TThreadRequeteHttp::TerminatedSet()
{
  std::lock_guard LVerrou(FVerrouAttente);
  if (FAttente)
    FAttente->DemanderArret();
}

namespace
{
int32_t DelaiBorne(int32_t ADelai) { return ADelai > 0 ? ADelai : DelaiMaxRequeteHttpMs; }
}  // namespace

void TThreadRequeteHttp::Execute()
{
  {
    std::lock_guard LVerrou(FVerrouAttente);
    FAttente = IPtr<TAttenteBloquante>(Creer<TAttenteBloquante>());
    if (GetTerminated())
      return;
  }
  struct TFinRequete
  {
    TThreadRequeteHttp& FThread;
    ~TFinRequete()
    {
      {
        std::lock_guard LVerrou(FThread.FVerrouAttente);
        FThread.FAttente = nullptr;
      }
      // The answer is ready (or the failure): a main thread asleep in its wait looks at once,
      // rather than at whatever next wakes it.
      FThread.ReveillerThreadPrincipal();
    }
  } LFin{*this};

  const TypeUrlRequeteHttp LUrl = FSessionsHttp->DecomposerUrl(FUrl);
  IPtr<IClientHttp> LClient = FSessionsHttp->GetSessionAvecProxy()->CreerClient(LUrl.NomServeur, LUrl.PortTcp);
  IPtr<IRequeteHttp> LRequete =
    LClient->CreerRequete(IPtr<IAttente>(FAttente.get()), FMethode, LUrl.ParamUrl + LUrl.ExtraInfo, LUrl.Https, false, "HTTP/1.1");
  LRequete->AffecterTimeOuts(DelaiBorne(FnResolveTimeout), DelaiBorne(FnConnectTimeout), DelaiBorne(FnSendTimeout),
                             DelaiBorne(FnReceiveTimeout));
  if (!LUrl.AuthentificationBasique.empty()) {
    if (!FEntetes.empty())
      FEntetes += "\r\n";
    FEntetes += LUrl.AuthentificationBasique;
  }
  LRequete->Executer(FRequete, FEntetes, true, 0);

  FReponse = LRequete->GetReponse();
  FTypeMimeReponse = LRequete->GetEnteteHttp(WINHTTP_QUERY_CONTENT_TYPE);
  FSetCookieReponse = LRequete->GetEnteteHttp(WINHTTP_QUERY_SET_COOKIE);
  FStatutReponse = LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_CODE);
  FStrStatutReponse = LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_TEXT);
  for (TypeEnteteReponse& LEntete : FEntetesReponse)
    LEntete.Valeur = LRequete->GetEnteteHttpParNom(LEntete.Nom);
}

bool TServiceRequeteHttpThreadSecondaire::EstStatutSucces(const std::string& AStatut) { return AStatut.size() == 3 && AStatut[0] == '2'; }

void TServiceRequeteHttpThreadSecondaire::TraiterFinThread()
{
  auto* LThread = dynamic_cast<TThreadRequeteHttp*>(Thread());
  if (!LThread)
    LeverErreurInterne("le service d'une requête HTTP ne surveille pas un thread de requête HTTP");
  std::exception_ptr LException = LThread->GetExceptionNonGeree(true, false);
  TraiterReponseHttp(LThread->Reponse(), LThread->StatutReponse(), LThread->StrStatutReponse(), LThread->TypeMimeReponse(),
                     LThread->EntetesReponse(), LException);
}

void TServiceRequeteHttpThreadSecondaire::TraiterReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& AStatut,
                                                             const std::string& AStrStatut, const std::string& ATypeMime,
                                                             const std::vector<TypeEnteteReponse>& AEntetes, std::exception_ptr& AException)
{
  if (!AException && !EstStatutSucces(AStatut))
    AException = std::make_exception_ptr(Exception(AStrStatut));
  // Handed over: the callee keeps it as long as it wants.
  SurReponseHttp(AReponse, ATypeMime, AEntetes, std::exchange(AException, nullptr));
}

void TServiceRequeteHttpThreadSecondaire::SurReponseHttp(const std::vector<uint8_t>& /*AReponse*/, const std::string& /*ATypeMime*/,
                                                         const std::vector<TypeEnteteReponse>& /*AEntetes*/,
                                                         std::exception_ptr /*AException*/)
{}
