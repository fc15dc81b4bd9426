#include "CommunProduits/Fondation/SaisieHoraire.h"

#include "CommunProduits/Fondation/FormatDateHeure.h"

namespace
{
// The largest count a part may hold: beyond, the text is out of range rather than read.
constexpr int64_t ValeurMax = 35204649;

bool EstBlanc(char C) { return C == '\t' || C == '\n' || C == '\r' || C == ' '; }

bool EstChiffre(char C) { return C >= '0' && C <= '9'; }

// Reads digits at AP; false when the value passes the limit.
bool LireNombre(const std::string& ATexte, size_t& AP, int64_t& AValeur)
{
  AValeur = 0;
  while (AP < ATexte.size() && EstChiffre(ATexte[AP])) {
    AValeur = AValeur * 10 + (ATexte[AP++] - '0');
    if (AValeur > ValeurMax)
      return false;
  }
  return true;
}
}  // namespace

TSaisieHoraire::TypeErreurSaisieHoraire TSaisieHoraire::ValiderSaisie(const std::string& AChaine, TypeOptionsSaisieDuree AOptionSaisieDuree,
                                                                      TypeDuree ADureeMin, TypeDuree ADureeMax, TypeDuree ADureeSequence,
                                                                      TypeDuree& ADureeSaisie)
{
  ADureeSaisie = 0;
  size_t P = 0;
  while (P < AChaine.size() && EstBlanc(AChaine[P]))
    ++P;
  if (P >= AChaine.size() || !(AChaine[P] == '+' || AChaine[P] == '-' || EstChiffre(AChaine[P])))
    return esFormatInvalide;
  const bool LNegatif = AChaine[P] == '-';
  if (!EstChiffre(AChaine[P])) {
    ++P;
    while (P < AChaine.size() && EstBlanc(AChaine[P]))
      ++P;
    // A sign needs a number after it.
    if (P >= AChaine.size() || !EstChiffre(AChaine[P]))
      return esFormatInvalide;
  }
  const size_t LDebutNombre = P;
  int64_t LPremier = 0;
  if (!LireNombre(AChaine, P, LPremier))
    return esDureeHorsLimite;
  if (AOptionSaisieDuree.Contient(SD_EnCentieme) || AOptionSaisieDuree.Contient(SD_EnSequence)) {
    std::string LSeparateur = FormatSettingsParDefaut().DecimalSeparator;
    if (P < AChaine.size() && (AChaine[P] == '.' || AChaine[P] == ','))
      LSeparateur = std::string(1, AChaine[P]);
    double LValeur = 0;
    if (!TryTexteEnDouble(AChaine.substr(LDebutNombre), LValeur, LSeparateur))
      return esFormatInvalide;
    ADureeSaisie = AOptionSaisieDuree.Contient(SD_EnCentieme) ? LValeur / 24 : LValeur * ADureeSequence;
  } else {
    while (P < AChaine.size() && !EstChiffre(AChaine[P]))
      ++P;
    int64_t LHeures = 0, LMinutes = 0;
    if (P >= AChaine.size()) {
      if (AChaine[LDebutNombre] != '0' && (LPremier < 100 || LPremier < DureeEnUnites(ADureeMax, 24)))
        LHeures = LPremier;
      else {
        LHeures = LPremier / 100;
        LMinutes = LPremier % 100;
      }
    } else {
      LHeures = LPremier;
      if (!LireNombre(AChaine, P, LMinutes))
        return esDureeHorsLimite;
      while (P < AChaine.size() && !EstChiffre(AChaine[P]))
        ++P;
      if (P < AChaine.size())
        return esFormatInvalide;
    }
    if (LMinutes >= 60)
      return esFormatInvalide;
    ADureeSaisie = UnitesEnDuree(LMinutes + 60 * LHeures, 1440);
  }
  if (LNegatif)
    ADureeSaisie = -ADureeSaisie;
  if (ADureeSaisie >= ADureeMax || ADureeSaisie < ADureeMin)
    return esDureeHorsLimite;
  return esAucune;
}
