#pragma once
// The check of a candidate password against the rules that a managed server imposes, rule by
// rule, so that the password-constraints viewer can tick or cross each line.
//
//   TypesPwdChar LManquants; bool LCourt, LRepet, LChaines;
//   bool LOk = TUtilitaireMotDePasse::VerifContrainte(8, {OGMDP_AvecAuMoinsUnChiffre}, LMdp, {}, false, false,
//                                                     LManquants, LCourt, LRepet, LChaines);

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "CommunProduits/Fondation/Codage.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_ENUMERATION(TypeOptionGenerationMotDePasse, OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial,
               OGMDP_AvecMelangeMinusculeMajuscule, OGMDP_AvecControleIdentifiantDifferent);
using TypeOptionsGenerationMotDePasse = TEnsemble<TypeOptionGenerationMotDePasse>;

class TUtilitaireMotDePasse : public TClasseNonInstanciable
{
  VN_CLASSE(TUtilitaireMotDePasse, TClasseNonInstanciable)
public:
  // The character classes that the options make mandatory.
  static TypesPwdChar ClassesObligatoires(TypeOptionsGenerationMotDePasse AOptions);

  // True when the password is acceptable. The identical-password rule (the caller compares with
  // the identifier) only changes the verdict, never the out values; AErrRepetitions is always
  // False since servers set no repetition rule.
  static bool VerifContrainte(int32_t ATailleMinMotDePasse, TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                              std::string_view AMotDePasse, const std::vector<std::string>& AChainesInterdites, bool AInterdireMDPIdentique,
                              bool AMotDePasseIdentique, TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt, bool& AErrRepetitions,
                              bool& AErrChaines);
};
