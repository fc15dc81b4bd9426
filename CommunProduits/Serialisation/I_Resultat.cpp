#include "CommunProduits/Serialisation/I_Resultat.h"

std::string ResultatEnTexte(const IPtr<IResultat>& AResultat, bool AAvecTitres, const std::string& ASeparateur)
{
  if (!AResultat)
    return {};
  std::string LTexte = AResultat->GetMessage();
  for (const IPtr<IResultat>& LSous : AResultat->GetTousSousResultats()) {
    LTexte += ASeparateur;
    IPtr<IResultatAvecTitre> LAvecTitre;
    if (AAvecTitres && Supports(LSous, LAvecTitre))
      LTexte += LAvecTitre->GetTitre() + "\r\n";
    LTexte += LSous->GetMessage();
  }
  return LTexte;
}
