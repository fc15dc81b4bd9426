/*
 * Gives the inherited security cache its access to one managed server, asking for the interlocutor
 * anew at each request.
 */
#include "AdminServeur/Serveurs/GestionASCacheParametresSecurite.h"

void TGestionASCacheParametresSecurite::AfterConstruction()
{
  TGestionCacheParametresSecurite::AfterConstruction();
  FEntite->EnregistrerObjet(&TGestionCacheParametresSecurite::ClasseStatique(), this, true, true, true);
}

bool TGestionASCacheParametresSecurite::GetInterlocuteur(IPtr<IInterlocuteur>& AInterlocuteur)
{
  // Assigned even on failure, so a false answer leaves AInterlocuteur null.
  AInterlocuteur = Interroger<IInterlocuteur>(FEntite->GetInterlocuteurDeRole(static_cast<uint32_t>(FRole)));
  return AInterlocuteur != nullptr;
}
