#pragma once
// What a delegation adds to the metadata document the product publishes to an identity
// provider, the addresses it publishes there, and the subscriber through which a delegation
// hears that its cached copy of the provider's metadata changed.

#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/GestionnaireMiseAjourFichiers.h"
#include "CommunProduits/Securite/Certificats.h"
#include "Plateforme/Xml/Xml.h"

struct IAlimentationMetadata : IInterface
{
  VN_IID(IAlimentationMetadata, "{D7A35E90-1C4B-4F82-9B6D-3E0F58A2C714}");
  // ACertificat may be nil: no encryption key is published then.
  virtual void AlimenterMetadata(xmlNode* AParent, ICertificat* ACertificat) = 0;
};

struct IFournisseurUrlSecondaires : IInterface
{
  VN_IID(IFournisseurUrlSecondaires, "{42F6B1D8-7E05-4C93-A1B7-D9C0E35F6A28}");
  virtual std::vector<std::string> GetUrlSecondaires() = 0;
};

// Attached to a delegation (as a delegated interface) by whoever knows the service's own address.
struct IExtensionUrlService : IInterface
{
  VN_IID(IExtensionUrlService, "{8C19E4A2-5D70-4B3F-96E8-0A7F2B1D5C63}");
  virtual std::string GetUrlService() = 0;
};

// Hands the notifications of one cache entry to its delegation while the delegation lives; the
// cache service may hold the subscriber longer than the delegation.
class TAbonneNotificationsMiseAJour : public TObjetInterfacable, public INotifMiseAJourFichier
{
  VN_CLASSE(TAbonneNotificationsMiseAJour, TObjetInterfacable, INotifMiseAJourFichier)
public:
  using TypeSurReponse = std::function<void(const TGUID&, bool)>;
  explicit TAbonneNotificationsMiseAJour(TypeSurReponse ASurReponse) : FSurReponse(std::move(ASurReponse)) {}
  void SurReponse(TGUID AIdentifiant, bool AAMettreAJour) override
  {
    if (FSurReponse)
      FSurReponse(AIdentifiant, AAMettreAJour);
  }
  void SurErreur(TGUID AIdentifiant, std::string AMessage) override {}
  void Detacher() { FSurReponse = nullptr; }

private:
  TypeSurReponse FSurReponse;
};

// A delegation's subscription to the metadata cache's notifications: the subscriber made and
// handed to the cache, then detached (no call reaches a delegation being destroyed) and withdrawn.
class TAbonnementMiseAJour
{
public:
  void Abonner(IPtr<IGestionnaireMiseAjourFichiers> ACache, TAbonneNotificationsMiseAJour::TypeSurReponse ASurReponse)
  {
    FCache = std::move(ACache);
    FAbonne = Creer<TAbonneNotificationsMiseAJour>(std::move(ASurReponse));
    FRefAbonne = IPtr<INotifMiseAJourFichier>(FAbonne);
    if (FCache)
      FCache->Abonner(FRefAbonne);
  }
  void Desabonner()
  {
    if (FAbonne)
      FAbonne->Detacher();
    if (FCache && FRefAbonne)
      FCache->Desabonner(FRefAbonne);
  }

private:
  IPtr<IGestionnaireMiseAjourFichiers> FCache;
  TAbonneNotificationsMiseAJour* FAbonne = nullptr;  // held by FRefAbonne
  IPtr<INotifMiseAJourFichier> FRefAbonne;
};

// Points a cache entry at its one source address and asks for it at once; an empty address leaves
// the entry without source. The cache may answer before this returns.
inline void DirigerEntreeCache(IGestionnaireMiseAjourFichiers& ACache, const TGUID& AEntree, const std::string& AUrl)
{
  if (AUrl.empty()) {
    ACache.SetUrlsSources(AEntree, {});
    return;
  }
  ACache.SetUrlsSources(AEntree, {AUrl});
  ACache.MettreAJourMaintenant(AEntree);
}

// The addresses at which the service is published: its own (when the delegation carries the
// extension), then the secondary ones in order.
std::vector<std::string> UrlsServicePubliees(IInterface* ADelegation, IFournisseurUrlSecondaires* ASecondaires);
