#pragma once
// What an administrable entity needs of its pages and of the tab strip that shows them; the
// page engine of the main window implements both.

#include <cstdint>
#include <string>

#include "Plateforme/Systeme/Interface.h"

// One page (tab) of an entity.
struct IObjetAffichage : IInterface
{
  VN_IID(IObjetAffichage, "{F6C60986-CBB4-4322-8F0F-7A299C956367}");
  virtual std::string GetIdentifiant() = 0;
  virtual bool EstSelectionnable() = 0;
  virtual std::string GetAdresse() = 0;
};

struct ICollectionAffichage : IInterface
{
  VN_IID(ICollectionAffichage, "{E6023EAE-139F-42E8-B47B-978D68E6E237}");
  virtual IPtr<IObjetAffichage> GetObjetAffichageCourant() = 0;
  // Nil: no current page.
  virtual void SetObjetAffichageCourant(const IPtr<IObjetAffichage>& AObjet) = 0;
  // Case-insensitive; nil when none.
  virtual IPtr<IObjetAffichage> GetItemFromID(const std::string& AIdentifiant) = 0;
  virtual IPtr<IObjetAffichage> GetItemFromIndex(int32_t AIndex) = 0;
  virtual int32_t Nombre() = 0;
  // Re-evaluates the pages; AChangements tells whether the set of visible pages changed.
  virtual void Update(bool& AChangements) = 0;
};

// The tab strip of the main window while it shows an entity.
struct IControleCollectionAffichage : IInterface
{
  VN_IID(IControleCollectionAffichage, "{A2028D05-D7E2-45F7-B845-713AAC27C914}");
  virtual void OngletDeAdresse(const std::string& AAdresse) = 0;
  virtual void SetEnabled(bool AEnabled) = 0;
  virtual void Invalidate() = 0;
  virtual void ReconstruireOnglets() = 0;
};
