#include "CommunProduits/Fondation/I_Handle.h"

#include <unistd.h>

TObjHandle::~TObjHandle() { SetHandle(HandleInvalide); }

void TObjHandle::SetHandle(int AHandle)
{
  if (AHandle == FHandle)
    return;
  if (FHandle != HandleInvalide)
    ::close(FHandle);
  FHandle = AHandle;
}

IPtr<IHandle> HandleEnInterface(int AHandle) { return IPtr<IHandle>(Creer<TObjHandle>(AHandle)); }
