#pragma once
// The first time grid of a new database: working days, sequences, places and cycle mode by
// distribution country and product.

#include <array>
#include <cstdint>

#include "CommunProduits/Fondation/Duree.h"
#include "Plateforme/Rtti/Rtti.h"

// Declared with the application identity (one byte each); only their values are read here.
enum TypePaysDistribution : uint8_t;
enum TypeProduitVarneth : uint8_t;

VN_ENUMERATION(TypeModeGrillesKlt, TMG_CycleHebdomadaire, TMG_CycleAvecferies, TMG_CycleSansFeries);

// Position 0 is Monday ... 6 Sunday.
using TypeJoursOuvres = std::array<bool, 7>;

struct TypeParametresGrilleNouvelleBase
{
  TypeJoursOuvres JoursOuvres{};
  // 1 = Sunday, 2 = Monday.
  uint32_t PremierJourSemaine = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t SequencesParJour = 0;
  TypeDuree DureeSequence = 0;
  TypeModeGrillesKlt GrillesKltEnCycle = TMG_CycleHebdomadaire;
  uint32_t NbJoursOuvresParcycle = 0;
  int32_t SeuilFeriesAMasquer = 0;

  // The edition for the first school years works four days (no Wednesday) yet counts five per
  // cycle: the servers' grids rest on that count, so it stays.
  void InitSelonPays(TypePaysDistribution APaysDistribution, TypeProduitVarneth AProduitVarne);
};
// The grid travels to the server that creates the new base.
VN_RECORD(TypeParametresGrilleNouvelleBase, VN_CHAMP(JoursOuvres), VN_CHAMP(PremierJourSemaine), VN_CHAMP(PlacesParSequence),
          VN_CHAMP(SequencesParJour), VN_CHAMP_TYPE(DureeSequence, TTypeInfoDuree), VN_CHAMP(GrillesKltEnCycle),
          VN_CHAMP(NbJoursOuvresParcycle), VN_CHAMP(SeuilFeriesAMasquer));
