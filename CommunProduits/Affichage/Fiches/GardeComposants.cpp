/*
 * Keeps raw component pointers that cannot dangle: Surveiller pairs each entry with a free
 * notification, and both Oublier and Notification take the entry out again.
 */
#include "CommunProduits/Affichage/Fiches/GardeComposants.h"

#include <algorithm>

TGardeComposants::TGardeComposants(std::function<void(TComponent*)> ASurLiberation) : FSurLiberation(std::move(ASurLiberation)) {}

void TGardeComposants::Surveiller(TComponent* AComponent)
{
  // A second call for the same component does nothing, so one Oublier is enough to undo it.
  if (!AComponent || Surveille(AComponent))
    return;
  FSurveilles.push_back(AComponent);
  FreeNotification(AComponent);
}

void TGardeComposants::Oublier(TComponent* AComponent)
{
  if (!Surveille(AComponent))
    return;
  std::erase(FSurveilles, AComponent);
  RemoveFreeNotification(AComponent);
}

bool TGardeComposants::Surveille(const TComponent* AComponent) const
{
  return AComponent && std::find(FSurveilles.begin(), FSurveilles.end(), AComponent) != FSurveilles.end();
}

void TGardeComposants::Notification(TComponent* AComponent, TOperation AOperation)
{
  TComponent::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove || !Surveille(AComponent))
    return;
  // Erased before the callback runs, so Surveille already answers false inside it; the pointer
  // passed on belongs to a component being removed.
  std::erase(FSurveilles, AComponent);
  if (FSurLiberation)
    FSurLiberation(AComponent);
}

void TLibererGardeComposants::operator()(TGardeComposants* AGarde) const
{
  if (AGarde)
    AGarde->Free();
}

TGardeComposantsPossedee NouvelleGardeComposants(std::function<void(TComponent*)> ASurLiberation)
{
  return TGardeComposantsPossedee(Creer<TGardeComposants>(std::move(ASurLiberation)));
}
