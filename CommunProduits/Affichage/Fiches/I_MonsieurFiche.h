#pragma once
// The help-sheet service that the console registers in the extension registry: the help sheet
// or JSON-described message of an identifier, shown modally, and its title. Forms, title panels
// and message boxes use it when it is registered.

#include <string>

#include "Plateforme/Systeme/Interface.h"

struct IMonsieurFiche : IInterface
{
  VN_IID(IMonsieurFiche, "{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");
  // The modal result of the sheet.
  virtual int AfficherFiche(const std::string& AIdentifiant) = 0;
  virtual std::string TitreFiche(const std::string& AIdentifiant) = 0;
};
