/*
 * Probes the spell checker once and stores a failure as two flags, through a hook chained at
 * module start-up.
 */
#include "CommunProduits/Parametres/CorrecteurOrthographique.h"

#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"

void VerifierFabriqueCorrecteur()
{
  TypeRestrictionsApiWindows& LRestrictions = RestrictionsApiWindows();
  // A checker already marked missing is not probed again.
  if (LRestrictions.SpellCheckerFactoryNonRecense)
    return;
  IPtr<IRecensementCorrecteurs> LRecensement = TServiceInscrit<IRecensementCorrecteurs>::Courant();
  bool LEchec = !LRecensement;
  if (!LEchec) {
    try {
      LRecensement->VerifierFabrique();
    } catch (...) {
      // Catches everything, since an exception leaving a hook would make Initialiser fail.
      LEchec = true;
    }
  }
  if (LEchec) {
    LRestrictions.SpellCheckerFactoryNonRecense = true;
    LRestrictions.SpellCheckerFactoryErreurCOM = true;
  }
}

void ChainerVerificationFabriqueCorrecteur() { ChainerCrochetInitialisation(&VerifierFabriqueCorrecteur); }
