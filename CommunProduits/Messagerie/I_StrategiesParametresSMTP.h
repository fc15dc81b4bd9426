#pragma once
// Where this machine's SMTP settings and sender accounts are kept: one strategy per kind of data,
// so that the mail settings store is built on the registry or on a settings file alike.

#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "Plateforme/Systeme/Interface.h"

struct IStrategieConfigSmtp : IInterface
{
  VN_IID(IStrategieConfigSmtp, "{5561D608-289D-4256-887F-B3E94DF970DE}");
  // Never raises on reading: what cannot be read gives the defaults, not confirmed.
  virtual TypeConfigSmtp Lire() = 0;
  virtual void Ecrire(const TypeConfigSmtp& AConfig) = 0;
};

struct IStrategieComptesExpediteur : IInterface
{
  VN_IID(IStrategieComptesExpediteur, "{B9F4AF6A-ADEF-4E60-9D8F-17664A1ED5DD}");
  virtual TypeComptesExpediteur Lire() = 0;
  // Only the first account is kept.
  virtual void Ecrire(const TypeComptesExpediteur& AComptes) = 0;
};

// Whether the mail settings are those shared by the whole application rather than this
// machine's. The console has no shared mail settings and passes nil, which means not shared.
struct IInfosPorteeStockageParametresMessagerie : IInterface
{
  VN_IID(IInfosPorteeStockageParametresMessagerie, "{BEC6CBDE-E728-4656-B6CF-1E924792E5D6}");
  virtual bool EstPartage() = 0;
};
