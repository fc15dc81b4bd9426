/*
 * Fills the default grid in one call, starting from a reset record so that no earlier value
 * survives. Country and product together choose the places and sequences, while the product alone
 * chooses the working days.
 */
#include "CommunProduits/Fondation/Type_CritereMeilleurePlace.h"

namespace
{
// The values of the identity's enumerations that change the grid.
constexpr auto PaysFrance = static_cast<TypePaysDistribution>(0);
constexpr auto PaysItalie = static_cast<TypePaysDistribution>(1);
constexpr auto PaysAllemagne = static_cast<TypePaysDistribution>(5);
constexpr auto ProduitJunvel = static_cast<TypeProduitVarneth>(11);
}  // namespace

void TypeParametresGrilleNouvelleBase::InitSelonPays(TypePaysDistribution APaysDistribution, TypeProduitVarneth AProduitVarne)
{
  *this = TypeParametresGrilleNouvelleBase{};
  const bool LJunvel = AProduitVarne == ProduitJunvel;
  // France has its own grid only with ProduitJunvel; with other products it takes the last branch,
  // 2 places and 10 sequences.
  if (APaysDistribution == PaysFrance && LJunvel) {
    PlacesParSequence = 12;
    SequencesParJour = 8;
  } else if (APaysDistribution == PaysItalie) {
    PlacesParSequence = 1;
    SequencesParJour = 10;
  } else if (APaysDistribution == PaysAllemagne) {
    PlacesParSequence = 4;
    SequencesParJour = 8;
  } else {
    PlacesParSequence = 2;
    SequencesParJour = 10;
  }
  DureeSequence = 1.0 / 24;
  PremierJourSemaine = 2;
  GrillesKltEnCycle = TMG_CycleHebdomadaire;
  SeuilFeriesAMasquer = 1;
  NbJoursOuvresParcycle = LJunvel ? 5 : 6;
  const int LDernier = LJunvel ? 4 : 5;
  // With LJunvel, indices 0, 1, 3 and 4 are set; otherwise 0 to 5, Monday to Saturday.
  for (int I = 0; I <= LDernier; ++I)
    JoursOuvres[I] = !(LJunvel && I == 2);
}
