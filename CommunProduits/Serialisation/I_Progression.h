#pragma once
// Progress of long operations: the indicator that code drives (IProgression) and the factory
// of wait forms it forwards to, under the indicator's GUID. The factory has procedures only,
// so that it may be the proxy of a factory in another process; what needs an answer is asked
// of a local factory alone.

#include <cstdint>
#include <string>

#include "CommunProduits/Serialisation/FabriqueProgressionAsync.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Systeme/Interface.h"

struct IFabriqueProgressionAsyncLocale : IFabriqueProgressionAsync
{
  VN_IID(IFabriqueProgressionAsyncLocale, "{A16925AC-5AF5-4EB9-A1DC-C386ED34862B}");
  virtual bool Interruption(const TGUID& AIdentifiant) = 0;
  virtual void NettoyerInterruption(const TGUID& AIdentifiant) = 0;
  virtual TRect GetScreenRect(const TGUID& AIdentifiant) = 0;
};

struct IProgression : IInterface
{
  VN_IID(IProgression, "{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  virtual bool Interruption() = 0;
  virtual void NettoyerInterruption() = 0;
  virtual void SetChangeTitre(const std::string& ATexte) = 0;
  virtual void SetTexteInfo(const std::string& ATexte) = 0;
  virtual int32_t GetValeur() = 0;
  virtual void SetValeur(int32_t AValeur) = 0;
  virtual int32_t GetValeurMin() = 0;
  virtual void SetValeurMin(int32_t AValeurMin) = 0;
  virtual int32_t GetValeurMax() = 0;
  virtual void SetValeurMax(int32_t AValeurMax) = 0;
  virtual void Avancer(int32_t ADelta) = 0;
  virtual TVnPatienceOptions GetOptions() = 0;
  virtual void SetOptions(TVnPatienceOptions AOptions) = 0;
  virtual bool GetVisible() = 0;
  virtual TRect GetScreenRect() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

struct IFabriqueProgression : IInterface
{
  VN_IID(IFabriqueProgression, "{33FEF2AC-6559-4444-9872-F302E9D9EC63}");
  virtual IPtr<IFabriqueProgressionAsync> GetFabriqueAsync() = 0;
  virtual IPtr<IProgression> Creer(TVnPatienceOptions AOptions, const std::string& ACaption) = 0;
};
