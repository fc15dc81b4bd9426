#include "CommunProduits/Fondation/Codage.h"

#include <algorithm>
#include <unordered_set>

#include "Plateforme/Systeme/Aleatoire.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr TypePwdChar Classes[] = {tcNum, tcLet, tcMin, tcMaj, tcSpe};

[[noreturn]] void LeverCorpusInsuffisant(int ADemande, size_t ADisponible)
{
  throw EArgumentOutOfRangeException(Codage_RS_CorpusInsuffisantSansDoublons, {ADemande, static_cast<int64_t>(ADisponible)});
}

char TirerDans(std::string& AAlphabet) { return AAlphabet[TirageAleatoire(static_cast<uint32_t>(AAlphabet.size()))]; }

// Without repetition a character drawn leaves every alphabet, since classes overlap (a lower-case
// letter is in tcLet and in tcMin).
void Retirer(std::string& AAlphabet, char c) { std::erase(AAlphabet, c); }
}  // namespace

uint32_t TirageAleatoire(uint32_t ABorne)
{
  // rejection of the values above the last whole multiple of the bound keeps the draw uniform
  const uint32_t LLimite = UINT32_MAX - UINT32_MAX % ABorne;
  uint32_t LValeur;
  do
    RemplirAleatoire(&LValeur, sizeof(LValeur));
  while (LValeur >= LLimite);
  return LValeur % ABorne;
}

std::string_view TCustomCodage::AlphabetGeneration(TypePwdChar AClasse)
{
  switch (AClasse) {
    case tcNum: return "23456789";
    case tcLet: return "abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ";
    case tcMin: return "abcdefghjkmnpqrstuvwxyz";
    case tcMaj: return "ABCDEFGHJKMNPQRSTUVWXYZ";
    case tcSpe: return "&$*%!?#@+=";
  }
  return {};
}

std::string_view TCustomCodage::AlphabetVerification(TypePwdChar AClasse)
{
  switch (AClasse) {
    case tcNum: return "0123456789";
    case tcLet: return "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case tcMin: return "abcdefghijklmnopqrstuvwxyz";
    case tcMaj: return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case tcSpe: return {};
  }
  return {};
}

std::string TCustomCodage::GetRandomString(int ANombreCaracteres, bool ASansRepetition, TypesPwdChar APossibles, TypesPwdChar AObligatoires,
                                           const TypeOccurences& AOccurencesMax)
{
  TypesPwdChar LCandidates = APossibles + AObligatoires;
  if (ASansRepetition) {
    size_t LDisponibles = 0;
    for (TypePwdChar c : Classes) {
      if (APossibles.Contient(c))
        LDisponibles += AlphabetGeneration(c).size();
      if (AObligatoires.Contient(c))
        LDisponibles += AlphabetGeneration(c).size();
    }
    if (LDisponibles < static_cast<size_t>(std::max(ANombreCaracteres, 0)))
      LeverCorpusInsuffisant(ANombreCaracteres, LDisponibles);
  }
  if (!AObligatoires.EstVide() && static_cast<int>(AObligatoires.Nombre()) > ANombreCaracteres)
    throw EArgumentOutOfRangeException(Codage_RS_NombreDeCaracteresInsuffisant,
                                       {ANombreCaracteres, static_cast<int64_t>(AObligatoires.Nombre())});
  std::string LRes;
  if (ANombreCaracteres <= 0)
    return LRes;
  LRes.reserve(static_cast<size_t>(ANombreCaracteres));

  if (AObligatoires.EstVide()) {
    std::string LAlphabet;
    for (TypePwdChar c : Classes)
      if (APossibles.Contient(c))
        LAlphabet += AlphabetGeneration(c);
    for (int i = 0; i < ANombreCaracteres; ++i) {
      if (LAlphabet.empty())
        LeverCorpusInsuffisant(ANombreCaracteres, LRes.size());
      char c = TirerDans(LAlphabet);
      LRes.push_back(c);
      if (ASansRepetition)
        Retirer(LAlphabet, c);
    }
    return LRes;
  }

  std::array<std::string, 5> LAlphabets;
  for (TypePwdChar c : Classes)
    LAlphabets[c] = AlphabetGeneration(c);
  TypeOccurences LRestants = AOccurencesMax;
  TypesPwdChar LDues = AObligatoires;
  auto LTirer = [&](TypePwdChar AClasse) {
    if (LAlphabets[AClasse].empty())
      LeverCorpusInsuffisant(ANombreCaracteres, LRes.size());
    char c = TirerDans(LAlphabets[AClasse]);
    LRes.push_back(c);
    if (ASansRepetition)
      for (std::string& LAlphabet : LAlphabets)
        Retirer(LAlphabet, c);
  };
  while (static_cast<int>(LRes.size()) < ANombreCaracteres) {
    size_t LPositionsRestantes = static_cast<size_t>(ANombreCaracteres) - LRes.size();
    if (LDues.Nombre() == LPositionsRestantes) {
      LDues.PourChaque(LTirer);
      break;
    }
    std::vector<TypePwdChar> LChoix;
    for (TypePwdChar c : Classes)
      if (LCandidates.Contient(c) && !LAlphabets[c].empty())
        LChoix.push_back(c);
    if (LChoix.empty())
      LeverCorpusInsuffisant(ANombreCaracteres, LRes.size());
    TypePwdChar LClasse = LChoix[TirageAleatoire(static_cast<uint32_t>(LChoix.size()))];
    LTirer(LClasse);
    LDues.Exclure(LClasse);
    if (LRestants[LClasse] != -1 && --LRestants[LClasse] <= 0)
      LCandidates.Exclure(LClasse);
  }
  return LRes;
}

bool TCustomCodage::VerifierString(std::string_view AString, int ANbCaracteresMin, bool ASansRepetition, TypesPwdChar AObligatoires,
                                   const std::vector<std::string>& AChainesInterdites, const TypeOccurences& AOccurencesMin,
                                   TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt, bool& AErrRepetitions, bool& AErrChaines)
{
  AErrTypesManquants = {};
  AErrTropCourt = AErrRepetitions = AErrChaines = false;
  TypeOccurences LNombres{0, 0, 0, 0, 0};
  std::u32string LCaracteres = Utf8VersUtf32(AString);

  if (ASansRepetition) {
    std::unordered_set<char32_t> LVus;
    for (char32_t c : LCaracteres)
      if (!LVus.insert(c).second)
        AErrRepetitions = true;
  }
  AErrTropCourt = static_cast<int64_t>(LCaracteres.size()) < ANbCaracteresMin;
  if (!AObligatoires.EstVide()) {
    for (char32_t c : LCaracteres) {
      bool LClasse = false;
      for (TypePwdChar t : {tcNum, tcLet, tcMin, tcMaj})
        if (c < 0x80 && AlphabetVerification(t).find(static_cast<char>(c)) != std::string_view::npos) {
          ++LNombres[t];
          LClasse = true;
        }
      if (!LClasse)
        ++LNombres[tcSpe];
    }
  }
  for (size_t i = 0; i < LNombres.size(); ++i) {
    auto t = static_cast<TypePwdChar>(i);
    if ((AObligatoires.Contient(t) && LNombres[i] == 0) || (AOccurencesMin[i] != -1 && LNombres[i] > AOccurencesMin[i]))
      AErrTypesManquants.Inclure(t);
  }
  std::string LMinuscules = MinusculesLocaleUtilisateur(AString);
  for (const std::string& LInterdite : AChainesInterdites)
    if (MinusculesLocaleUtilisateur(LInterdite) == LMinuscules)
      AErrChaines = true;
  return !AErrTropCourt && !AErrRepetitions && !AErrChaines && AErrTypesManquants.EstVide();
}
