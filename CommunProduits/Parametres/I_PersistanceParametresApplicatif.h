#pragma once
// The settings document of the application, as the settings-files list sees it. The settings
// documents module adds the document operations (reading, writing, nodes) to this interface.

#include "CommunProduits/Parametres/DossierSpecial.h"

struct IPersistanceParametresApplicatif : IInterface
{
  VN_IID(IPersistanceParametresApplicatif, "{2D1B8C5E-7A43-4F6E-9C0B-8E5F1A3D6B72}");
  // The folder level the document was placed by (NDS_Societe for a document opened by path).
  virtual TypeNiveauDossierSpecial GetNiveauDossierSpecial() = 0;
};
