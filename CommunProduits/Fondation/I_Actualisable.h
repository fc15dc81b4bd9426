#pragma once
// An object that a refresh service brings up to date periodically (pages, main window).

#include "Plateforme/Systeme/Interface.h"

struct IActualisable : IInterface
{
  VN_IID(IActualisable, "{4A9C3747-3532-4017-B1C4-A976183B9E78}");
  virtual void Actualiser() = 0;
};
