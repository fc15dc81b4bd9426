#pragma once
// Random strings drawn from classes of characters, and the check of a string against rules of
// the same kind (password rules). Every draw comes from the system's cryptographic random
// source, since the strings serve as passwords and secrets.
//
//   std::string LMotDePasse = TCustomCodage::GetRandomString(12, true, {tcLet}, {tcNum, tcMaj, tcSpe});

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_RESOURCESTRING(Codage_RS_CorpusInsuffisantSansDoublons,
                  "Le nombre de caractères demandé sans doublons (%d) dépasse l'ensemble des caractères disponibles (%d)");
VN_RESOURCESTRING(Codage_RS_NombreDeCaracteresInsuffisant,
                  "Le nombre de caractères demandé (%d) doit être supérieur ou égal aux nombres d'éléments obligatoires à insérer (%d)");

VN_ENUMERATION(TypePwdChar, tcNum, tcLet, tcMin, tcMaj, tcSpe);
using TypesPwdChar = TEnsemble<TypePwdChar>;
// Counts by class; -1 is no limit.
using TypeOccurences = std::array<int32_t, 5>;

inline constexpr TypeOccurences OccurencesSansLimite{-1, -1, -1, -1, -1};

class TCustomCodage : public TClasseNonInstanciable
{
  VN_CLASSE(TCustomCodage, TClasseNonInstanciable)
public:
  // Generation alphabets, without the look-alikes 0, 1, i, l, o, I, L, O.
  static std::string_view AlphabetGeneration(TypePwdChar AClasse);
  // Verification alphabets; tcSpe has none (any character of no other class).
  static std::string_view AlphabetVerification(TypePwdChar AClasse);

  // ANombreCaracteres characters of the classes APossibles and AObligatoires, one at least of
  // each mandatory class. Raises EArgumentOutOfRangeException when the classes cannot give the
  // length asked (without repetition, or for the mandatory classes).
  static std::string GetRandomString(int ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles, TypesPwdChar AObligatoires,
                                     const TypeOccurences& AOccurencesMax);
  static std::string GetRandomString(int ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles, TypesPwdChar AObligatoires)
  {
    return GetRandomString(ANombreCaracteres, ASansRepetition, APossibles, AObligatoires, OccurencesSansLimite);
  }

  // True when no rule failed; each failed rule sets its own flag. A class goes into
  // AErrTypesManquants when it is mandatory and absent, or when it occurs more often than its
  // count in AOccurencesMin (unless -1).
  [[nodiscard]] static bool VerifierString(std::string_view AString, int ANbCaracteresMin, bool ASansRepetition, TypesPwdChar AObligatoires,
                                           const std::vector<std::string>& AChainesInterdites, const TypeOccurences& AOccurencesMin,
                                           TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines);
};

// A uniform draw below ABorne (> 0) from the cryptographic random source.
uint32_t TirageAleatoire(uint32_t ABorne);
