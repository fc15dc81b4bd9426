/*
 * Finds a day name from a first day and an offset, wrapping once past 7: first day 7 and offset 2
 * give 9, hence 2, Monday.
 */
#include "CommunProduits/Fondation/UtilitaireFormatage.h"

std::string TUtilitaireJourSemaine::JourToStr(uint32_t APremierJourSemaine, uint32_t AIndice, bool ANomLong,
                                              const TFormatSettings& AReglages)
{
  // The 64-bit sum can't wrap round to a valid day when AIndice is huge.
  uint64_t LJour = uint64_t{APremierJourSemaine} + AIndice;
  if (LJour >= 8)
    LJour -= 7;
  if (LJour < 1 || LJour > 7)
    return {};
  return ANomLong ? AReglages.LongDayNames[LJour - 1] : AReglages.ShortDayNames[LJour - 1];
}
