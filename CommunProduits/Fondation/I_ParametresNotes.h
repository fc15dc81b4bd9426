#pragma once
// The grading settings of a database that grade cells and entries read: the general scale, the
// felicitations, the number of decimals a grade is entered with. The grading module of the
// product implements it; a list without it shows grades with zero settings.

#include <cstdint>

#include "CommunProduits/Fondation/Type_Note.h"
#include "Plateforme/Systeme/Interface.h"

struct IParametresNotes : IInterface
{
  VN_IID(IParametresNotes, "{5C7C1F44-943B-4771-897B-7CC61A41196B}");
  virtual TypeNote GetBaremeGeneral() = 0;
  virtual bool GetAvecFelicitations() = 0;
  virtual int32_t GetNbDecimalesASaisir() = 0;
};
