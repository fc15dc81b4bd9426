#pragma once
// The display forms of durations, and the service that formats and reads durations in the
// form chosen for the database (the duration tool implements it).

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/Duree.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Interface.h"

VN_ENUMERATION(TypeFormatDureeEnChaine, fdcHeuresMinutes, fdcHeuresCentiemes, fdcSequences, fdcPersonnalise);

struct IOutilDureeCP : IInterface
{
  VN_IID(IOutilDureeCP, "{8F8B9F82-E1F4-4BDA-86F8-1B1E811AA1F9}");
  virtual std::string DureeEnChaine(TypeDuree ADuree) = 0;
  // False, with the duration NaN and AMessage saying what is wrong, when the text is not a
  // duration of the current form.
  [[nodiscard]] virtual bool TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) = 0;
  virtual std::string DureeEnChaineAuFormat(TypeDuree ADuree, TypeFormatDureeEnChaine AFormat) = 0;
};
