#pragma once
// The security-parameters cache of one managed server: the cache of the security pages, reaching
// the server through the managed server's interlocutor of a given role. It registers itself among
// the server's adapters under TGestionCacheParametresSecurite, so that the pages find it by that
// class, and is re-read by the server's refresh service (priority list) while it is connected.
//
//   Creer<TGestionASCacheParametresSecurite>(LServeur, 2);      // owned by the server from then on
//   TGestionCacheParametresSecurite* LCache = LServeur->Get_<TGestionCacheParametresSecurite>();

#include <cstdint>

#include "AdminServeur/Serveurs/GestionCacheParametresSecurite.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"

class TGestionASCacheParametresSecurite : public TGestionCacheParametresSecurite
{
  VN_CLASSE(TGestionASCacheParametresSecurite, TGestionCacheParametresSecurite)
public:
  TGestionASCacheParametresSecurite(TGestionServeurAdministre* AEntite, int32_t ARole)
      : TGestionCacheParametresSecurite(false), FEntite(AEntite), FRole(ARole)
  {}
  void AfterConstruction() override;

  // The managed server's interlocutor of the role; false when it has none.
  bool GetInterlocuteur(IPtr<IInterlocuteur>& AInterlocuteur) override;

  int32_t GetRole() const { return FRole; }

private:
  TGestionServeurAdministre* FEntite;  // weak: the entity owns this adapter
  int32_t FRole;
};
