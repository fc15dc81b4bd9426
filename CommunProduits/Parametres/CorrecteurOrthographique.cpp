#include "CommunProduits/Parametres/CorrecteurOrthographique.h"

#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"

namespace
{
IPtr<IRecensementCorrecteurs>& Recensement()
{
  // Reachable until exit: the registry may be installed by a module shut down after this one.
  static IPtr<IRecensementCorrecteurs>* LRecensement = new IPtr<IRecensementCorrecteurs>();
  return *LRecensement;
}
}  // namespace

void InstallerRecensementCorrecteurs(const IPtr<IRecensementCorrecteurs>& ARecensement) { Recensement() = ARecensement; }

void VerifierFabriqueCorrecteur()
{
  TypeRestrictionsApiWindows& LRestrictions = RestrictionsApiWindows();
  if (LRestrictions.SpellCheckerFactoryNonRecense)
    return;
  bool LEchec = !Recensement();
  if (!LEchec) {
    try {
      Recensement()->VerifierFabrique();
    } catch (...) {
      LEchec = true;
    }
  }
  if (LEchec) {
    LRestrictions.SpellCheckerFactoryNonRecense = true;
    LRestrictions.SpellCheckerFactoryErreurCOM = true;
  }
}

void ChainerVerificationFabriqueCorrecteur() { ChainerCrochetInitialisation(&VerifierFabriqueCorrecteur); }
