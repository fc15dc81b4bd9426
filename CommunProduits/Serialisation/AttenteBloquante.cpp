#include "CommunProduits/Serialisation/AttenteBloquante.h"

#include <chrono>
#include <mutex>
#include <system_error>

#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "CommunProduits/Serialisation/MinuteriesBouclePrincipale.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Systeme/Horloge.h"
#include "Plateforme/Threads/Thread.h"

std::atomic<int64_t> DelaiReveilSurInactiviteLongue{60000};

void TEvenementAutoReset::Declencher()
{
  {
    std::lock_guard LVerrou(FVerrou);
    FSignale = true;
  }
  FSignal.notify_one();
}

bool TEvenementAutoReset::Attendre(uint32_t ADelai)
{
  std::unique_lock LVerrou(FVerrou);
  if (ADelai == INFINITE)
    FSignal.wait(LVerrou, [this] { return FSignale; });
  else if (!AttendreSelonHorloge(FSignal, LVerrou, ADelai, [this] { return FSignale; }))
    return false;
  FSignale = false;
  return true;
}

TAttenteBloquante::TAttenteBloquante()
{
  try {
    FEvenement = std::make_unique<TEvenementAutoReset>();
  } catch (const std::system_error& E) {
    throw Exception(AttenteBloquante_RS_EchecCreateEvent_DS, {E.code().value(), std::string(E.what())});
  }
}

TAttenteBloquante::~TAttenteBloquante() = default;

void TAttenteBloquante::Reveiller(TObject* /*AEmetteur*/) { FEvenement->Declencher(); }

void TAttenteBloquante::DemanderArret()
{
  FArretDemande.store(true, std::memory_order_release);
  FEvenement->Declencher();
}

void TAttenteBloquante::Traiter(bool& APeutBloquer, bool& AAvantBlocage)
{
  APeutBloquer = true;
  AAvantBlocage = false;
}

void TAttenteBloquante::Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t ADelaiMaxAvantVerif)
{
  const int64_t LDelaiMaxPrecedent = FDelaiMaxAvantVerif;
  // Nested waits keep the smallest bound.
  if (ADelaiMaxAvantVerif != 0 && (FDelaiMaxAvantVerif == 0 || FDelaiMaxAvantVerif > ADelaiMaxAvantVerif))
    FDelaiMaxAvantVerif = ADelaiMaxAvantVerif;
  ++FCompteurAttentesEnCours;
  struct TRestauration
  {
    TAttenteBloquante& FAttente;
    int64_t FDelai;
    ~TRestauration()
    {
      --FAttente.FCompteurAttentesEnCours;
      FAttente.FDelaiMaxAvantVerif = FDelai;
    }
  } LRestauration{*this, LDelaiMaxPrecedent};

  while (!ACondition->EstFinie(ArretDemande(), false)) {
    bool LPeutBloquer = true;
    bool LAvantBlocage = false;
    Traiter(LPeutBloquer, LAvantBlocage);
    if (LAvantBlocage && ACondition->EstFinie(ArretDemande(), true))
      break;
    if (!LPeutBloquer)
      continue;
    int64_t LDelai = FDelaiMaxAvantVerif;
    const int64_t LDelaiLong = DelaiReveilSurInactiviteLongue.load();
    if (FCompteurActivationsReveilSurInactiviteLongue > 0 && (LDelai == 0 || LDelai > LDelaiLong))
      LDelai = LDelaiLong;
    const int64_t LEcheance = DelaiAvantProchaineEcheance();
    if (LEcheance == 0)
      continue;
    if (LEcheance > 0 && (LDelai == 0 || LDelai > LEcheance))
      LDelai = LEcheance;
    // Signalled or timed out, the condition is asked again.
    (void)FEvenement->Attendre(DelaiAttenteWin32(LDelai));
  }
}

namespace
{
// Registered in the wait's place, so that the slot's counted reference does not keep the wait
// alive; the wait cuts it before it goes, after the calls in progress have ended.
class TRelaisReveilAttente : public TObjetInterfacable, public IReveilThreadPrincipal
{
  VN_CLASSE(TRelaisReveilAttente, TObjetInterfacable, IReveilThreadPrincipal)
public:
  explicit TRelaisReveilAttente(IReveilThread* AAttente) : FAttente(AAttente) {}
  void ReveillerThreadPrincipal(TObject* AEmetteur) override
  {
    std::lock_guard LVerrou(FVerrou);
    if (FAttente)
      FAttente->Reveiller(AEmetteur);
  }
  void Couper()
  {
    std::lock_guard LVerrou(FVerrou);
    FAttente = nullptr;
  }

private:
  std::mutex FVerrou;
  IReveilThread* FAttente;  // weak
};
}  // namespace

struct TInscriptionReveilThreadPrincipal::TRelais
{
  explicit TRelais(IReveilThread* AAttente) : FRelais(Creer<TRelaisReveilAttente>(AAttente)), FInscription(FRelais) {}
  ~TRelais() { FRelais->Couper(); }
  IPtr<TRelaisReveilAttente> FRelais;
  TInscriptionService<IReveilThreadPrincipal> FInscription;
};

TInscriptionReveilThreadPrincipal::TInscriptionReveilThreadPrincipal(IReveilThread* AAttente) : FRelais(std::make_unique<TRelais>(AAttente))
{}

TInscriptionReveilThreadPrincipal::~TInscriptionReveilThreadPrincipal() = default;

TAttenteApplicationConsole::TAttenteApplicationConsole()
    : FReveil(std::make_unique<TInscriptionReveilThreadPrincipal>(static_cast<IReveilThread*>(this)))
{}

TAttenteApplicationConsole::~TAttenteApplicationConsole()
{
  TServicesApplication::Arreter(dsiIdle);
  FReveil.reset();
}

void TAttenteApplicationConsole::Traiter(bool& APeutBloquer, bool& AAvantBlocage)
{
  // The timers first: a task they run may give the idle services work.
  try {
    ExecuterMinuteriesEchues();
  } catch (const Exception&) {
    // As the application's loop does with a timer's error: the loop goes on.
  }
  const bool LFini = TServicesApplication::Invoquer(dsiIdle);
  APeutBloquer = LFini;
  AAvantBlocage = LFini;
}

int64_t TAttenteApplicationConsole::DelaiAvantProchaineEcheance()
{
  // Asked after the services ran: they may have set timers.
  return DelaiAvantProchaineMinuterie();
}

TConditionAttenteDelai::TConditionAttenteDelai(int64_t ADelai) : FEcheance(TickHorloge() + ADelai) {}

bool TConditionAttenteDelai::EstFinie(bool AArretApplication, bool /*AAvantBlocage*/)
{
  FFait = FFait || AArretApplication || TickHorloge() > FEcheance;
  return FFait;
}

void AttendreDelai(const IPtr<IAttente>& AAttente, int64_t ADelai, int64_t ADelaiMaxAvantVerif)
{
  if (ADelai == 0)
    return;
  AAttente->Attendre(IPtr<IConditionFinDAttente>(Creer<TConditionAttenteDelai>(ADelai)),
                     ADelaiMaxAvantVerif != 0 ? ADelaiMaxAvantVerif : ADelai);
}
