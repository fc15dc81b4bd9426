#include "CommunProduits/Serialisation/CallbackAvecAttente.h"

#include <algorithm>

#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

namespace
{
// A short wait shows nothing: the indicator appears only when the wait lasts.
constexpr int64_t DelaiAffichageProgressionMs = 2000;
// The longest sleep of the wait between two checks of the outcome. A silent peer wakes nothing,
// and the time-out, the indicator's moment and its interruption are only seen at a check: without
// a bound, a wait that nothing wakes would never end.
constexpr int64_t PeriodeVerificationMs = 250;
}  // namespace

void TCallbackAvecAttente::SignalerSucces()
{
  FSucces = true;
  FEchec = false;
  FFait = true;
  FErreur.clear();
}

void TCallbackAvecAttente::SignalerEchec(const std::string& AErreur) { SignalerCodeEchec(CodeEchecSignale, AErreur); }

void TCallbackAvecAttente::SignalerCodeEchec(uint32_t ACode, const std::string& AErreur)
{
  FSucces = false;
  FEchec = true;
  FFait = true;
  FErreur = AErreur;
  FCodeErreur = ACode;
}

void TCallbackAvecAttente::SurEchecAppel(uint8_t /*AMotif*/, const std::string& AErreur)
{
  if (!FFait)
    SignalerCodeEchec(CodeEchecAppel, AErreur);
}

bool TCallbackAvecAttente::EstFinie(bool AArretApplication, bool /*AAvantBlocage*/)
{
  if (FFait)
    return true;
  if (AArretApplication) {
    SignalerCodeEchec(CodeEchecArretApplication, I_Attente_RS_ArretApplication.Texte());
    return true;
  }
  if (FProgression && FProgression->Interruption()) {
    FProgression->NettoyerInterruption();
    SignalerCodeEchec(CodeEchecInterruption, CallbackAvecAttente_RS_Interrupted.Texte());
  } else {
    const int64_t LMaintenant = TickHorloge();
    if (FEcheance < LMaintenant)
      SignalerCodeEchec(CodeEchecDelaiDepasse, CallbackAvecAttente_RS_Timeout.Texte());
    else if (FProgression && !FProgression->GetVisible() && LMaintenant >= FMomentAffichage)
      FProgression->Afficher();
  }
  return FFait;
}

void TCallbackAvecAttente::Attendre(const IPtr<IAttente>& AAttente, const IPtr<IProgression>& AProgression, int32_t ATimeOutMsec)
{
  const int64_t LMaintenant = TickHorloge();
  FEcheance = LMaintenant + ATimeOutMsec;
  FMomentAffichage = LMaintenant + DelaiAffichageProgressionMs;
  FProgression = AProgression;
  struct TMasquage
  {
    IPtr<IProgression>& FProgression;
    ~TMasquage()
    {
      if (!FProgression)
        return;
      IPtr<IProgression> LProgression = std::move(FProgression);
      try {
        LProgression->Masquer();
      } catch (const Exception&) {
        // Hiding a form that went away must not hide the outcome of the wait.
      }
    }
  } LMasquage{FProgression};

  // Held while the wait runs: the condition is this very object.
  IPtr<IConditionFinDAttente> LCondition(static_cast<IConditionFinDAttente*>(this));
  AAttente->Attendre(LCondition, std::clamp<int64_t>(static_cast<int64_t>(ATimeOutMsec) + 1, 1, PeriodeVerificationMs));
  if (FEchec)
    throw Exception(FErreur);
}

IPtr<ICallbackStatutOperationResult> CreerCallbackAvecAttente()
{
  return IPtr<ICallbackStatutOperationResult>(Creer<TCallbackAvecAttente>());
}
