#pragma once
// Whether this process runs as a service of the machine (started by the services manager, with
// nobody in front of the screen). The machine-configuration subsystem registers the answer in the
// extension registry; without it the process is an ordinary desktop program.

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

struct IServiceNTVarne : IInterface
{
  VN_IID(IServiceNTVarne, "{7C41E2A9-5B0D-4F36-8A1E-D92F60B34C58}");
  virtual bool EstLance() = 0;
};

inline bool ProcessusLanceCommeServiceNT()
{
  IPtr<IServiceNTVarne> LService = TSingletonDictionnaireExtensions::Get<IServiceNTVarne>(true);
  return LService && LService->EstLance();
}
