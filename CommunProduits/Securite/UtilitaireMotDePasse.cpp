#include "CommunProduits/Securite/UtilitaireMotDePasse.h"

#include "CommunProduits/Fondation/Generics.Ensemble.h"

TypesPwdChar TUtilitaireMotDePasse::ClassesObligatoires(TypeOptionsGenerationMotDePasse AOptions)
{
  TypesPwdChar LRes;
  if (AOptions.Contient(OGMDP_AvecAuMoinsUneLettre))
    LRes.Inclure(tcLet);
  if (AOptions.Contient(OGMDP_AvecAuMoinsUnChiffre))
    LRes.Inclure(tcNum);
  if (AOptions.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial))
    LRes.Inclure(tcSpe);
  if (AOptions.Contient(OGMDP_AvecMelangeMinusculeMajuscule)) {
    LRes.Inclure(tcMin);
    LRes.Inclure(tcMaj);
  }
  return LRes;
}

bool TUtilitaireMotDePasse::VerifContrainte(int32_t ATailleMinMotDePasse, TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                            std::string_view AMotDePasse, const std::vector<std::string>& AChainesInterdites,
                                            bool AInterdireMDPIdentique, bool AMotDePasseIdentique, TypesPwdChar& AErrTypesManquants,
                                            bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines)
{
  TypeEnsemble<std::string> LInterdites;
  for (const std::string& S : AChainesInterdites)
    LInterdites.Inclure(S);
  std::vector<std::string> LTableau(LInterdites.begin(), LInterdites.end());
  bool LRes =
    TCustomCodage::VerifierString(AMotDePasse, ATailleMinMotDePasse, false, ClassesObligatoires(AOptionsGenerationMotDePasse), LTableau,
                                  OccurencesSansLimite, AErrTypesManquants, AErrTropCourt, AErrRepetitions, AErrChaines);
  if (AInterdireMDPIdentique && AMotDePasseIdentique)
    LRes = false;
  return LRes;
}
