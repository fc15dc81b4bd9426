#include "CommunProduits/Securite/TraitementConfigClientsHttp.h"

#include "CommunProduits/Fondation/ComparaisonsTypees.h"

bool MemeTexteSansCasse(std::string_view A, std::string_view B)
{
  int32_t LResultat = 0;
  return !ComparerTexteSansCasse(A, B, LResultat);
}

void TTraitementConfigClientsHttp::Terminer()
{
  FAcheve.store(true, std::memory_order_release);
  if (FReveilThread)
    FReveilThread->Reveiller(this);
}

void TThreadTraitementConfigClientsHttp::Execute()
{
  try {
    Travailler();
  } catch (...) {}
  FTermine.store(true, std::memory_order_release);
  try {
    FThreadConfig->SignalerEvenement();
  } catch (...) {
    // The configuration thread is gone with its event: its waiters learn it from their wait.
  }
}

bool TConditionFinDAttenteTraitementConfigClientsHttp::ConditionRemplie()
{
  if (FThreadConfig->GetFinished())
    std::rethrow_exception(FThreadConfig->GetExceptionNonGeree(true, true));
  return FTraitement->EstAcheve();
}

void AttendreTraitement(TThreadConfigClientsHttp& AThreadConfig, const IPtr<ITraitementConfigClientsHttp>& ATraitement,
                        const IPtr<IAttente>& AAttente)
{
  AThreadConfig.AjouterTraitement(ATraitement);
  AAttente->Attendre(IPtr<IConditionFinDAttente>(Creer<TConditionFinDAttenteTraitementConfigClientsHttp>(&AThreadConfig, ATraitement)),
                     CDelaiVerificationTraitementConfigClientsHttpMs);
}
