#pragma once
// The folder and the cache service that every delegation of the process reads its providers'
// files through, once for all protocols. Nothing sets them in the console; a server program sets
// them at start, and they are released at the end of the delegations' module.
//
//   TRessourcesDelegation::Cache() = LCache;   // before the first delegation is made

#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/GestionnaireMiseAjourFichiers.h"

struct TRessourcesDelegation
{
  static IPtr<IDossierSpecial>& Dossier();
  static IPtr<IGestionnaireMiseAjourFichiers>& Cache();
  static void Liberer();
};
