#include "CommunProduits/Fondation/VnThread.h"

void TVnThread::ReveillerThreadPrincipal()
{
  if (FReveilThreadControle)
    FReveilThreadControle->Reveiller(this);
  else
    TThread::ReveillerThreadPrincipal();
}

void TVnThread::SignalerFinInitialisation()
{
  Signaler([this] { FInitialisationSignalee = true; });
}

void TVnThread::AttendreFinInitialisation()
{
  if (AttendreFinOu([this] { return FInitialisationSignalee; }))
    return;
  std::rethrow_exception(GetExceptionNonGeree(true, true));
}
