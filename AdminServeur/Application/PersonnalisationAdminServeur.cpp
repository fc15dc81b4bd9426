/*
 * Resets a display customisation to its member defaults, then loads both removal questions from
 * resource strings, keeping no earlier value.
 */
#include "AdminServeur/Application/PersonnalisationAdminServeur.h"

void TypePersonnalisationAffichage::Init()
{
  *this = TypePersonnalisationAffichage{};
  MessageConfirmationSuppressionServeurSansSWin = PersonnalisationAdminServeur_RS_ConfirmationSuppressionSansSWin;
  MessageConfirmationSuppressionServeurAvecSWin = PersonnalisationAdminServeur_RS_ConfirmationSuppressionAvecSWin;
}
