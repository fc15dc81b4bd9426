#pragma once
// The managed server as its subscribers and the main window reach it.

#include "CommunProduits/Serialisation/InvocateurMultiple.h"
#include "Plateforme/Systeme/Interface.h"

class TGestionServeurAdministre;
class TGestionOptionsDynamiques;

struct IGestionServeurAdministre : IInterface
{
  VN_IID(IGestionServeurAdministre, "{C3BF25EA-B84B-4C8A-83C9-A40FDB5EC8A8}");
  // The invoker of IAbonneGestionServeurAdministre (the main window subscribes while it shows the server).
  virtual IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() = 0;
  // A new object, owned by the caller; nil for a server without option sets.
  virtual TGestionOptionsDynamiques* CreerGestionOptionsDynamiques() = 0;
  virtual TGestionServeurAdministre* GetGestionServeurAdministre() = 0;
};
