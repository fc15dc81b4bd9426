/*
 * Converts the option set to and from its 32-bit stored integer by copying raw bits, and resets or
 * fills the record that describes a group line.
 */
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"

#include <cstring>

int32_t OptionsListeSelecEnEntier(const TypeOptionsListeSelec& AOptions)
{
  uint32_t LBits = 0;
  std::memcpy(&LBits, AOptions.Octets(), sizeof(LBits));
  return static_cast<int32_t>(LBits);
}

TypeOptionsListeSelec OptionsListeSelecDepuisEntier(int32_t AValeur)
{
  const uint32_t LBits = static_cast<uint32_t>(AValeur);
  return TypeOptionsListeSelec::DepuisOctets(&LBits);
}

void TypeOptionsAffichageCumul::Initialiser()
{
  *this = TypeOptionsAffichageCumul();
  FAvecCouleurs = true;
  FCustomColIndex = -1;
}

void TypeOptionsAffichageCumul::InitCumulLigne(bool AEstDeploye, bool AAvecDessinCustom, int32_t ANiveau, int32_t ANiveauMax)
{
  // The reset comes first so that buttons, indent and column left by an earlier use do not
  // survive.
  Initialiser();
  FEstUnCumul = true;
  FGenreCumul = AAvecDessinCustom ? dcLigneCustom : dcLigne;
  FNiveau = ANiveau;
  FNiveauMax = ANiveauMax;
  FEstDeploye = AEstDeploye;
  FPropagerCoche = true;
  FEstCheckCumul = true;
}
