#include "AdminServeur/Application/AttenteApplicationVcl.h"

#include <algorithm>
#include <limits>

#include "Plateforme/Fenetres/Fenetres.h"

TAttenteApplicationVcl::TAttenteApplicationVcl()
    : FThreadPrincipal(ThreadCourant()),
      FTimer(CreerPossede<TTimer>()),
      FReveil(std::make_unique<TInscriptionReveilThreadPrincipal>(static_cast<IReveilThread*>(this)))
{
  // Stopped until a wait needs it; its tick only makes the blocked loop come back.
  FTimer->SetInterval(0);
  FTimer->SetOnTimer(TNotifyEvent(this, &TAttenteApplicationVcl::SurMinuterie));
}

TAttenteApplicationVcl::~TAttenteApplicationVcl()
{
  // Before anything else goes: a worker may be waking this very object.
  FReveil.reset();
}

void TAttenteApplicationVcl::Reveiller(TObject* /*AEmetteur*/) { ReveillerThread(FThreadPrincipal); }

void TAttenteApplicationVcl::ActiverReveilSurInactiviteLongue()
{
  if (++FCompteurActivationsReveilSurInactiviteLongue == 1)
    CalculerMinuterie();
}

void TAttenteApplicationVcl::DesactiverReveilSurInactiviteLongue()
{
  if (--FCompteurActivationsReveilSurInactiviteLongue == 0)
    CalculerMinuterie();
}

void TAttenteApplicationVcl::CalculerMinuterie()
{
  const int64_t LDelaiLong = DelaiReveilSurInactiviteLongue.load();
  int64_t LIntervalle;
  if (!Application || Application->Terminated())
    LIntervalle = 0;
  else if (FCompteurActivationsReveilSurInactiviteLongue <= 0)
    LIntervalle = FDelaiMaxAvantVerif;
  else
    LIntervalle = FDelaiMaxAvantVerif >= 1 && FDelaiMaxAvantVerif <= LDelaiLong ? FDelaiMaxAvantVerif : LDelaiLong;
  // A period beyond the timer's 32 bits waits as long as the timer can, never wraps to a short one.
  FTimer->SetInterval(static_cast<uint32_t>(std::clamp<int64_t>(LIntervalle, 0, std::numeric_limits<uint32_t>::max())));
}

void TAttenteApplicationVcl::Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t ADelaiMaxAvantVerif)
{
  const int64_t LDelaiPrecedent = FDelaiMaxAvantVerif;
  // A nested wait can only shorten the re-check period (a negative one counts as none).
  if (ADelaiMaxAvantVerif > 0 && (FDelaiMaxAvantVerif == 0 || FDelaiMaxAvantVerif > ADelaiMaxAvantVerif))
    FDelaiMaxAvantVerif = ADelaiMaxAvantVerif;
  CalculerMinuterie();
  ++FCompteurAttentesEnCours;
  struct TRestauration
  {
    TAttenteApplicationVcl& FAttente;
    int64_t FDelai;
    ~TRestauration()
    {
      --FAttente.FCompteurAttentesEnCours;
      FAttente.FDelaiMaxAvantVerif = FDelai;
      FAttente.CalculerMinuterie();
    }
  } LRestauration{*this, LDelaiPrecedent};

  TConditionBoucleAttente LCondition(ACondition);
  // One message, or the idle step, whose last question before it would block is the
  // condition's: a condition already met never blocks.
  while (!ACondition->EstFinie(Application->Terminated(), false))
    Application->HandleMessage(&LCondition);
}

void* TAttenteApplicationVcl::DesactiverFenetres()
{
  const HWND LApplication = Application ? Application->Handle() : 0;
  auto LDesactivees = std::make_unique<std::vector<HWND>>();
  for (HWND h : EnumererFenetres())
    if (h != LApplication && IsWindowEnabled(h)) {
      (void)EnableWindow(h, false);
      LDesactivees->push_back(h);
    }
  return LDesactivees.release();
}

void TAttenteApplicationVcl::ReactiverFenetres(void* AFenetres)
{
  std::unique_ptr<std::vector<HWND>> LFenetres(static_cast<std::vector<HWND>*>(AFenetres));
  if (!LFenetres)
    return;
  for (HWND h : *LFenetres)
    if (IsWindow(h))
      (void)EnableWindow(h, true);
}
