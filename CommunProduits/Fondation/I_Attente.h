#pragma once
// The blocking-wait service, found in the extension registry under its GUID: it keeps the
// application alive while the caller waits for a condition (window messages and idle steps in
// the graphical process, idle services in a console process, an event on a secondary thread).

#include <cstdint>

#include "CommunProduits/Fondation/I_ReveilThread.h"
#include "CommunProduits/Fondation/I_ServiceVarne.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(I_Attente_RS_ArretApplication, "Arrêt de l'application en cours...");

struct IAttente : IReveilThread
{
  VN_IID(IAttente, "{6D833844-7B19-415A-8A8E-41181CDF1B18}");
  // Returns when the condition is over; ADelaiMaxAvantVerif (ms, 0 = none) bounds the time
  // between two checks of the condition.
  virtual void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t ADelaiMaxAvantVerif) = 0;
  virtual bool AttenteEnCours() = 0;
  // The windows disabled for the wait (opaque; nil without windows), given back to ReactiverFenetres.
  virtual void* DesactiverFenetres() = 0;
  virtual void ReactiverFenetres(void* AFenetres) = 0;
};

// The silent abort raised by the waits that notice the application stop.
inline EAbort CreerExceptionArretApplication() { return EAbort(I_Attente_RS_ArretApplication.Texte()); }
