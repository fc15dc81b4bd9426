#pragma once
// The service that keeps local copies of remote files, one entry per GUID, fetches them again
// when asked and tells its subscribers how each fetch went. The console holds no such service of
// its own: the objects that use one take it as a collaborator, nil when none is given.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

struct IGestionnaireMiseAjourFichiers : IInterface
{
  VN_IID(IGestionnaireMiseAjourFichiers, "{5B0E7C21-94D3-4A6F-8E12-C7A93D46F0B8}");
  // The callers pass 0, 0, false and true for the four last values.
  virtual void AjouterEntree(const TGUID& AIdentifiant, const std::string& ANomFichier, const std::string& ADossier, uint32_t AFrequence,
                             uint32_t ADelai, bool AObligatoire, bool AAuDemarrage) = 0;
  virtual void SetUrlSource(const TGUID& AIdentifiant, const std::string& AUrl) = 0;
  // An empty list clears the entry's addresses.
  virtual void SetUrlsSources(const TGUID& AIdentifiant, const std::vector<std::string>& AUrls) = 0;
  // Empty while nothing is cached.
  virtual std::string CheminFichier(const TGUID& AIdentifiant) = 0;
  virtual void MettreAJourMaintenant(const TGUID& AIdentifiant) = 0;
  virtual void Abonner(const IPtr<INotifMiseAJourFichier>& AAbonne) = 0;
  virtual void Desabonner(const IPtr<INotifMiseAJourFichier>& AAbonne) = 0;
  // The entry and its address list are forgotten; the cached file stays for its owner to delete.
  virtual void SupprimerEntree(const TGUID& AIdentifiant) = 0;
};
