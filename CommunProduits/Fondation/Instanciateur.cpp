#include "CommunProduits/Fondation/Instanciateur.h"

IPtr<IInterface> TCustomInstanciateur::InstancierInterface()
{
  TObject* LObjet = Instancier();
  if (!LObjet)
    return nullptr;
  IPtr<IInterface> LInterface;
  if (!LObjet->GetInterface(IInterface::IID, LInterface.Sortie())) {
    // Nobody could ever reach or free an object that has no interface: it goes now.
    LObjet->Free();
    return nullptr;
  }
  return LInterface;
}
