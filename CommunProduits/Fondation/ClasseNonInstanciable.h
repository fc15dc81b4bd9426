#pragma once
// Base of classes used only through their class-level operations and variables.

#include "Plateforme/Systeme/Objet.h"

class TClasseNonInstanciable : public TObject
{
  VN_CLASSE(TClasseNonInstanciable, TObject)
protected:
  TClasseNonInstanciable() = default;
};
