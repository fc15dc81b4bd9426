#pragma once
// The modal dialog that edits the name and the description of a managed server; the main
// window's subsystem implements it and registers it in the extension registry.

#include <string>

#include "Plateforme/Systeme/Interface.h"

struct ISaisieLibellesServeurAdministre : IInterface
{
  VN_IID(ISaisieLibellesServeurAdministre, "{EA229742-1559-457E-90E2-639AAAE0DAB8}");
  // True when the user confirmed; the texts are then the new ones.
  virtual bool Saisir(const std::string& ATitre, std::string& ANom, std::string& ADescriptif) = 0;
};
