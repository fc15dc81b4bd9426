#pragma once
// The progress indicator that code drives, forwarded to a progress factory (the local wait
// forms, or the proxy of a caller's factory in another process), and the factory of such
// indicators.
//
//   IPtr<IFabriqueProgression> LFabrique = CreerFabriqueProgression(LFabriqueFormes);
//   IPtr<IProgression> LProgression = LFabrique->Creer({VnPOAvecInterruption}, "Copie");
//   LProgression->Afficher();
//   for (...) { LProgression->Avancer(1); if (LProgression->Interruption()) break; }
//
// Values are sent at most every 250 ms, so that a loop of thousands of steps does not flood
// the factory (or the network); reaching either bound is always sent at once.

#include <cstdint>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_Progression.h"

class TProgressionFabriqueAsync : public TObjetInterfacable, public IProgression
{
  VN_CLASSE(TProgressionFabriqueAsync, TObjetInterfacable, IProgression)
public:
  TProgressionFabriqueAsync(IPtr<IFabriqueProgressionAsync> AFabrique, TVnPatienceOptions AOptions, const std::string& ACaption);
  ~TProgressionFabriqueAsync() override;

  bool Interruption() override;
  void NettoyerInterruption() override;
  void SetChangeTitre(const std::string& ATexte) override;
  void SetTexteInfo(const std::string& ATexte) override;
  int32_t GetValeur() override { return FValeur; }
  void SetValeur(int32_t AValeur) override;
  int32_t GetValeurMin() override;
  void SetValeurMin(int32_t AValeurMin) override;
  int32_t GetValeurMax() override;
  void SetValeurMax(int32_t AValeurMax) override;
  void Avancer(int32_t ADelta) override;
  TVnPatienceOptions GetOptions() override { return FOptions; }
  void SetOptions(TVnPatienceOptions AOptions) override;
  bool GetVisible() override { return FVisible; }
  // Empty over a factory that is not local: only a local factory knows where its form is.
  TRect GetScreenRect() override;
  void Afficher() override;
  void Masquer() override;

  const TGUID& Identifiant() const { return FIdentifiant; }

private:
  TVnPatienceOptions OptionsAdmises(TVnPatienceOptions AOptions) const;

  TGUID FIdentifiant;
  IPtr<IFabriqueProgressionAsync> FFabrique;
  IPtr<IFabriqueProgressionAsyncLocale> FFabriqueLocale;  // nil over a remote factory
  int64_t FProchainEnvoi = 0;
  int32_t FValeur = 0;
  int32_t FValeurEnvoyee = 0;
  int32_t FValeurMin = 0;
  int32_t FValeurMax = 100;
  TVnPatienceOptions FOptions;
  bool FVisible = false;
};

class TFabriqueProgression : public TObjetInterfacable, public IFabriqueProgression
{
  VN_CLASSE(TFabriqueProgression, TObjetInterfacable, IFabriqueProgression)
public:
  explicit TFabriqueProgression(IPtr<IFabriqueProgressionAsync> AFabrique) : FFabrique(std::move(AFabrique)) {}
  IPtr<IFabriqueProgressionAsync> GetFabriqueAsync() override { return FFabrique; }
  IPtr<IProgression> Creer(TVnPatienceOptions AOptions, const std::string& ACaption) override;

private:
  IPtr<IFabriqueProgressionAsync> FFabrique;
};

IPtr<IFabriqueProgression> CreerFabriqueProgression(IPtr<IFabriqueProgressionAsync> AFabrique);
