/*
 * Binds the event to a new component, so it must not outlive AOwner.
 */
#include "CommunProduits/Affichage/Fiches/VnForwardEvent.h"

TNotifyEvent CreerNotifyEvent(TComponent* AOwner, std::function<void(TObject*)> AProc)
{
  auto* LRenvoi = Creer<TForwardNotifyEvent>(AOwner, std::move(AProc));
  return TNotifyEvent(LRenvoi, &TForwardNotifyEvent::Appeler);
}
