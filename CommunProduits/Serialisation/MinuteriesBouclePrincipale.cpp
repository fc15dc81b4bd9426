#include "CommunProduits/Serialisation/MinuteriesBouclePrincipale.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

namespace
{
std::vector<TMinuterieBouclePrincipale*>& Minuteries()  // weak: each timer removes itself
{
  static std::vector<TMinuterieBouclePrincipale*> LMinuteries;
  return LMinuteries;
}

bool EstEnregistree(TMinuterieBouclePrincipale* AMinuterie)
{
  const auto& LMinuteries = Minuteries();
  return std::find(LMinuteries.begin(), LMinuteries.end(), AMinuterie) != LMinuteries.end();
}
}  // namespace

TMinuterieBouclePrincipale::TMinuterieBouclePrincipale(std::function<void()> ASurEcheance) : FSurEcheance(std::move(ASurEcheance))
{
  Minuteries().push_back(this);
}

TMinuterieBouclePrincipale::~TMinuterieBouclePrincipale() { std::erase(Minuteries(), this); }

void TMinuterieBouclePrincipale::Programmer() { FEcheance = TickHorloge() + FIntervalle; }

void TMinuterieBouclePrincipale::SetIntervalle(uint32_t AIntervalle)
{
  FIntervalle = AIntervalle;
  if (FActive)
    Programmer();
}

void TMinuterieBouclePrincipale::SetActive(bool AActive)
{
  FActive = AActive;
  if (FActive)
    Programmer();
}

int64_t ExecuterMinuteriesEchues()
{
  const int64_t LMaintenant = TickHorloge();
  std::vector<TMinuterieBouclePrincipale*> LEchues;
  for (TMinuterieBouclePrincipale* LMinuterie : Minuteries())
    if (LMinuterie->FActive && LMinuterie->FIntervalle > 0 && LMinuterie->FEcheance <= LMaintenant)
      LEchues.push_back(LMinuterie);
  std::stable_sort(LEchues.begin(), LEchues.end(), [](auto* A, auto* B) { return A->FEcheance < B->FEcheance; });

  std::exception_ptr LErreur;
  for (TMinuterieBouclePrincipale* LMinuterie : LEchues) {
    // An earlier action may have freed or stopped this one.
    if (!EstEnregistree(LMinuterie) || !LMinuterie->FActive)
      continue;
    // Programmed before the action, so that the action may program it otherwise.
    LMinuterie->FEcheance = LMaintenant + LMinuterie->FIntervalle;
    try {
      if (LMinuterie->FSurEcheance)
        LMinuterie->FSurEcheance();
    } catch (...) {
      if (!LErreur)
        LErreur = std::current_exception();
    }
  }
  if (LErreur)
    std::rethrow_exception(LErreur);

  return DelaiAvantProchaineMinuterie();
}

int64_t DelaiAvantProchaineMinuterie()
{
  const int64_t LMaintenant = TickHorloge();
  int64_t LDelai = -1;
  for (TMinuterieBouclePrincipale* LMinuterie : Minuteries())
    if (LMinuterie->GetActive() && LMinuterie->GetIntervalle() > 0) {
      const int64_t LReste = std::max<int64_t>(0, LMinuterie->GetEcheance() - LMaintenant);
      LDelai = LDelai < 0 ? LReste : std::min(LDelai, LReste);
    }
  return LDelai;
}
