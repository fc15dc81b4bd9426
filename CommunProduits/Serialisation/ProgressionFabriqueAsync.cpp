#include "CommunProduits/Serialisation/ProgressionFabriqueAsync.h"

#include <limits>

#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

namespace
{
constexpr int64_t IntervalleEnvoiValeurMs = 250;
}

TProgressionFabriqueAsync::TProgressionFabriqueAsync(IPtr<IFabriqueProgressionAsync> AFabrique, TVnPatienceOptions AOptions,
                                                     const std::string& ACaption)
    : FIdentifiant(TGUID::Nouveau()), FFabrique(std::move(AFabrique))
{
  FFabriqueLocale = Interroger<IFabriqueProgressionAsyncLocale>(FFabrique);
  FOptions = OptionsAdmises(AOptions);
  FFabrique->Instancier(FIdentifiant, FOptions, ACaption);
}

TProgressionFabriqueAsync::~TProgressionFabriqueAsync()
{
  try {
    FFabrique->Liberer(FIdentifiant);
  } catch (const Exception&) {
    // A remote factory already gone: its form went with it.
  }
}

TVnPatienceOptions TProgressionFabriqueAsync::OptionsAdmises(TVnPatienceOptions AOptions) const
{
  // An interruption would never be read back from a remote factory.
  if (!FFabriqueLocale)
    AOptions.Exclure(VnPOAvecInterruption);
  return AOptions;
}

bool TProgressionFabriqueAsync::Interruption() { return FVisible && FFabriqueLocale && FFabriqueLocale->Interruption(FIdentifiant); }

void TProgressionFabriqueAsync::NettoyerInterruption()
{
  if (FFabriqueLocale)
    FFabriqueLocale->NettoyerInterruption(FIdentifiant);
}

void TProgressionFabriqueAsync::SetChangeTitre(const std::string& ATexte) { FFabrique->SetChangeTitre(FIdentifiant, ATexte); }

void TProgressionFabriqueAsync::SetTexteInfo(const std::string& ATexte) { FFabrique->SetTexteInfo(FIdentifiant, ATexte); }

void TProgressionFabriqueAsync::SetValeur(int32_t AValeur)
{
  bool LForce = false;
  int32_t LValeur = AValeur;
  if (!FOptions.Contient(VnPOInfinie)) {
    if (AValeur <= FValeurMin) {
      LValeur = FValeurMin;
      LForce = true;
    } else if (AValeur >= FValeurMax) {
      LValeur = FValeurMax;
      LForce = true;
    }
  }
  FValeur = LValeur;
  if (FValeur == FValeurEnvoyee)
    return;
  const int64_t LMaintenant = TickHorloge();
  if (!LForce && LMaintenant < FProchainEnvoi)
    return;
  FProchainEnvoi = LMaintenant + IntervalleEnvoiValeurMs;
  FValeurEnvoyee = FValeur;
  FFabrique->SetValeur(FIdentifiant, FValeur);
}

int32_t TProgressionFabriqueAsync::GetValeurMin() { return FOptions.Contient(VnPOInfinie) ? 0 : FValeurMin; }

int32_t TProgressionFabriqueAsync::GetValeurMax()
{
  return FOptions.Contient(VnPOInfinie) ? std::numeric_limits<int32_t>::max() : FValeurMax;
}

void TProgressionFabriqueAsync::SetValeurMin(int32_t AValeurMin)
{
  if (AValeurMin == FValeurMin || FOptions.Contient(VnPOInfinie))
    return;
  FValeurMin = AValeurMin;
  if (FValeur < FValeurMin)
    FValeur = FValeurMin;
  FFabrique->SetValeurMin(FIdentifiant, FValeurMin);
}

void TProgressionFabriqueAsync::SetValeurMax(int32_t AValeurMax)
{
  if (AValeurMax == FValeurMax || FOptions.Contient(VnPOInfinie))
    return;
  FValeurMax = AValeurMax;
  if (FValeur > FValeurMax)
    FValeur = FValeurMax;
  FFabrique->SetValeurMax(FIdentifiant, FValeurMax);
}

void TProgressionFabriqueAsync::Avancer(int32_t ADelta)
{
  SetValeur(FOptions.Contient(VnPODecroissant) ? FValeur - ADelta : FValeur + ADelta);
}

void TProgressionFabriqueAsync::SetOptions(TVnPatienceOptions AOptions)
{
  AOptions = OptionsAdmises(AOptions);
  if (AOptions == FOptions)
    return;
  FOptions = AOptions;
  FFabrique->SetOptions(FIdentifiant, FOptions);
}

TRect TProgressionFabriqueAsync::GetScreenRect() { return FFabriqueLocale ? FFabriqueLocale->GetScreenRect(FIdentifiant) : TRect{}; }

void TProgressionFabriqueAsync::Afficher()
{
  if (FVisible)
    return;
  FVisible = true;
  FFabrique->Afficher(FIdentifiant);
}

void TProgressionFabriqueAsync::Masquer()
{
  if (!FVisible)
    return;
  FVisible = false;
  FFabrique->Masquer(FIdentifiant);
}

IPtr<IProgression> TFabriqueProgression::Creer(TVnPatienceOptions AOptions, const std::string& ACaption)
{
  return IPtr<IProgression>(::Creer<TProgressionFabriqueAsync>(FFabrique, AOptions, ACaption));
}

IPtr<IFabriqueProgression> CreerFabriqueProgression(IPtr<IFabriqueProgressionAsync> AFabrique)
{
  return IPtr<IFabriqueProgression>(Creer<TFabriqueProgression>(std::move(AFabrique)));
}
