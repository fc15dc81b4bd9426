// Durations, times, dates and versions typed by users or read from settings and peers: any
// text gives a value or a refusal, never a fault; what is read writes back to the same value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Fondation/DateFormat.h"
#include "CommunProduits/Fondation/FormateurDuree.h"
#include "CommunProduits/Fondation/SaisieHoraire.h"
#include "CommunProduits/Fondation/Version.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
// Every parse must give a number or NaN with a message.
void Lire(TCustomFormateurDuree& AFormateur, const std::string& ATexte)
{
  TypeDuree LDuree = 0;
  std::string LMessage;
  if (!AFormateur.TryChaineEnDuree(ATexte, LDuree, LMessage) && (!std::isnan(LDuree) || LMessage.empty()))
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  const std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);

  TFormateurDureeEnHeuresEtMinutes LHeuresMinutes("h", "", "\u00A0");
  TFormateurDureeEnHeuresEtMinutesEtSecondes LSecondes("h", "mn", "s", " ");
  TFormateurDureeEnHeuresEtCentiemes LCentiemes(" ");
  TFormateurDureeEnSequences LSequences;
  LSequences.SetDureeSequence(55);
  TFormateurDureePourDebogage LDebogage;
  for (TCustomFormateurDuree* LFormateur :
       {static_cast<TCustomFormateurDuree*>(&LHeuresMinutes), static_cast<TCustomFormateurDuree*>(&LSecondes),
        static_cast<TCustomFormateurDuree*>(&LCentiemes), static_cast<TCustomFormateurDuree*>(&LSequences),
        static_cast<TCustomFormateurDuree*>(&LDebogage)})
    Lire(*LFormateur, LTexte);

  // Hours and minutes read back from their own text.
  TypeDuree LDuree = 0;
  std::string LMessage;
  if (LHeuresMinutes.TryChaineEnDuree(LTexte, LDuree, LMessage)) {
    const std::string LEcrit = LHeuresMinutes.DureeEnChaine(LDuree);
    TypeDuree LRelue = 0;
    if (!LHeuresMinutes.TryChaineEnDuree(LEcrit, LRelue, LMessage) || DureeEnUnites(LRelue, 1440) != DureeEnUnites(LDuree, 1440))
      std::abort();
  }

  TypeDuree LSaisie = 0;
  for (TypeOptionsSaisieDuree LOptions :
       {TypeOptionsSaisieDuree{}, TypeOptionsSaisieDuree{SD_EnCentieme}, TypeOptionsSaisieDuree{SD_EnSequence}})
    TSaisieHoraire::ValiderSaisie(LTexte, LOptions, -1, 1, 1.0 / 24, LSaisie);

  uint16_t LAnnee, LMois, LJour;
  DecomposerDateSaisie(LTexte, LAnnee, LMois, LJour);

  TypeVersion LVersion;
  if (TypeVersion::TryDepuisChaine(LTexte, LVersion)) {
    TypeVersion LRelue;
    if (!TypeVersion::TryDepuisChaine(LVersion.EnChaine(), LRelue) || LRelue != LVersion)
      std::abort();
  }
  try {
    const TypeVersion LDesOctets = TypeVersion::DepuisOctets(std::vector<uint8_t>(AData, AData + ATaille));
    if (TypeVersion::DepuisOctets(static_cast<std::vector<uint8_t>>(LDesOctets)) != LDesOctets)
      std::abort();
  } catch (const Exception&) {}
  return 0;
}
