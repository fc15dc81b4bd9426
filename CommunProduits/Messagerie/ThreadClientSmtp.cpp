#include "CommunProduits/Messagerie/ThreadClientSmtp.h"

#include "CommunProduits/Fondation/I_Attente.h"

namespace
{
// The session's callback on the worker thread: every report goes to the main thread.
class TProxyCallBackClientSmtp : public TObjetInterfacable, public ICallBackClientSmtp
{
  VN_CLASSE(TProxyCallBackClientSmtp, TObjetInterfacable, ICallBackClientSmtp)
public:
  explicit TProxyCallBackClientSmtp(TThreadClientSmtp* AThread) : FThread(AThread) {}

  TypeCourriersSmtp DemanderApprovisionement() override { return FThread->DemanderApprovisionement(); }
  void TraiterTrace(const std::string& ATrace) override { FThread->Empiler(Creer<TParamTraiterTrace>(ATrace)); }
  void TraiterErreur(const std::string& AErreur) override { FThread->Empiler(Creer<TParamTraiterErreur>(AErreur)); }
  void TraiterEchecCourrierEnvoye(const std::string& AErreur, const TypeCourrierSmtp& ACourrier) override
  {
    FThread->Empiler(Creer<TParamTraiterEchecCourrierEnvoye>(AErreur, ACourrier));
  }
  void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) override
  {
    FThread->Empiler(Creer<TParamTraiterSuccesCourrierEnvoye>(ACourrier));
  }

private:
  TThreadClientSmtp* FThread;  // weak: the thread owns the session that holds this
};
}  // namespace

void TParamDemanderApprovisionement::InvoquerCallBack(ICallBackClientSmtp& ACallBack) { FThread->Approvisionner(ACallBack); }

TThreadClientSmtp::TThreadClientSmtp(IPtr<IReveilThread> AReveilThreadControle, const TypeConfigSmtp& AConfigSmtp, bool AModeDecouverte)
    : TVnThread(std::move(AReveilThreadControle), false)
{
  IPtr<ICallBackClientSmtp> LProxy(Creer<TProxyCallBackClientSmtp>(this));
  FClientSmtp = std::make_unique<TClientSmtp>(AConfigSmtp.Dupliquer(), LProxy, AModeDecouverte);
}

TThreadClientSmtp::~TThreadClientSmtp()
{
  // the session may wait for a supply: it must see the end
  DemanderInterruption(I_Attente_RS_ArretApplication.Texte());
  Arreter();
  FClientSmtp.reset();
}

void TThreadClientSmtp::Execute()
{
  // Said even when the session raises: the main thread's wait then ends and raises it again.
  struct TFinSession
  {
    TThreadClientSmtp* FThread;
    ~TFinSession()
    {
      {
        std::lock_guard LVerrou(FThread->FSectionCritique);
        FThread->FSessionTerminee = true;
      }
      FThread->ReveillerThreadPrincipal();
    }
  } LFin{this};
  ExecuterSession();
}

bool TThreadClientSmtp::GetSessionTerminee()
{
  std::lock_guard LVerrou(FSectionCritique);
  return FSessionTerminee;
}

void TThreadClientSmtp::Approvisionner(ICallBackClientSmtp& ACallBack)
{
  TypeCourriersSmtp LCourriers = ACallBack.DemanderApprovisionement();
  {
    std::lock_guard LVerrou(FSectionCritique);
    for (const TypeCourrierSmtp& LCourrier : LCourriers)
      FCourriers.push_back(LCourrier.Dupliquer());
    FApprovisionnementDemande = false;
  }
  FApprovisionnementRecu.notify_all();
}

TypeCourriersSmtp TThreadClientSmtp::DemanderApprovisionement()
{
  TypeCourriersSmtp LCourriers;
  {
    std::unique_lock LVerrou(FSectionCritique);
    FApprovisionnementRecu.wait(LVerrou, [this] { return !FApprovisionnementDemande || !FCourriers.empty() || FInterruptionDemandee; });
    LCourriers.swap(FCourriers);
  }
  // the next supply is fetched while the session sends these
  if (!LCourriers.empty()) {
    {
      std::lock_guard LVerrou(FSectionCritique);
      FApprovisionnementDemande = true;
    }
    Empiler(Creer<TParamDemanderApprovisionement>(this));
  }
  return LCourriers;
}

void TThreadClientSmtp::Empiler(TParamThreadClientSmtp* AParam)
{
  bool LEtaitVide;
  {
    std::lock_guard LVerrou(FSectionCritique);
    LEtaitVide = FPileParam.EstVide();
    FPileParam.Empiler(AParam);
  }
  if (LEtaitVide)
    ReveillerThreadPrincipal();
}

void TThreadClientSmtp::RecupererParam(TPileObjetsEmpilables& APileParam)
{
  std::lock_guard LVerrou(FSectionCritique);
  APileParam.TransfererDepuis(FPileParam);
}

void TThreadClientSmtp::DemanderInterruption(const std::string& ARaison)
{
  {
    std::lock_guard LVerrou(FSectionCritique);
    if (FInterruptionDemandee)
      return;
    FInterruptionDemandee = true;
  }
  FApprovisionnementRecu.notify_all();
  FClientSmtp->DemanderInterruption(ARaison);
}

bool TThreadClientSmtp::GetInterruptionDemandee()
{
  std::lock_guard LVerrou(FSectionCritique);
  return FInterruptionDemandee;
}
