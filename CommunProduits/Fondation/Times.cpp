#include "CommunProduits/Fondation/Times.h"

#include <cstdlib>

namespace
{
TUnitesTemps GUnites;

// A literal in front of a text (written out: g++ 12 warns wrongly on "x" + text).
std::string Devant(const char* APrefixe, const std::string& ATexte)
{
  std::string LTexte(APrefixe);
  LTexte += ATexte;
  return LTexte;
}

std::string DeuxChiffres(int64_t AValeur)
{
  std::string LTexte = std::to_string(AValeur);
  return LTexte.size() < 2 ? Devant("0", LTexte) : LTexte;
}

// |AValeur| without overflow for the smallest integer.
int64_t Absolu(int32_t AValeur) { return std::llabs(static_cast<int64_t>(AValeur)); }
}  // namespace

const TUnitesTemps& UnitesTemps() { return GUnites; }

void InitialiserUnitesTemps()
{
  GUnites = TUnitesTemps{};
  GUnites.SeparateurDecimal = FormatSettingsParDefaut().DecimalSeparator;
}

std::string TCustomTime::HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const std::string& CarSepar)
{
  std::string LSeparateur;
  if (Format)
    LSeparateur = EnCentiemes ? UnitesTemps().SeparateurDecimal : (CarSepar.empty() ? UnitesTemps().SeparateurHeure : CarSepar);
  const int64_t LValeur = Absolu(HeureCentieme);
  std::string LTexte = std::to_string(LValeur / 100) + LSeparateur;
  const int64_t LReste = LValeur % 100;
  LTexte += EnCentiemes ? DeuxChiffres(LReste) : DeuxChiffres((LReste * 6 + 5) / 10);
  return HeureCentieme < 0 ? Devant("-", LTexte) : LTexte;
}

std::string TCustomTime::MinuteToString(int32_t AMinutes, bool AAvecSepMilliers)
{
  const int64_t LValeur = Absolu(AMinutes);
  int64_t LHeures = LValeur / 60;
  std::string LTexte;
  if (AAvecSepMilliers) {
    while (LHeures >= 1000) {
      std::string LGroupe = std::to_string(LHeures % 1000);
      LTexte = Devant(" ", std::string(3 - LGroupe.size(), '0') + LGroupe + LTexte);
      LHeures /= 1000;
    }
  }
  LTexte = std::to_string(LHeures) + LTexte + UnitesTemps().SeparateurHeure + DeuxChiffres(LValeur % 60);
  return AMinutes < 0 ? Devant("-", LTexte) : LTexte;
}

int32_t TCustomTime::MinuteToCentihour(int32_t AMinutes)
{
  const int64_t LValeur = Absolu(AMinutes);
  const int64_t LCentiemes = LValeur / 60 * 100 + (LValeur % 60 * 100 + 30) / 60;
  return static_cast<int32_t>(AMinutes < 0 ? -LCentiemes : LCentiemes);
}

std::string TCustomTime::CentihourToString(int32_t ACentihours, bool Minimiser)
{
  const int64_t LValeur = Absolu(ACentihours);
  std::string LTexte = std::to_string(LValeur / 100);
  const int64_t LReste = LValeur % 100;
  if (!(Minimiser && LReste == 0))
    LTexte += UnitesTemps().SeparateurDecimal;
  if (LReste >= 10)
    LTexte += std::to_string(Minimiser && LReste % 10 == 0 ? LReste / 10 : LReste);
  else if (!(Minimiser && LReste == 0))
    LTexte += Devant("0", std::to_string(LReste));
  return ACentihours < 0 ? Devant("-", LTexte) : LTexte;
}

std::string TCustomTime::FormatHeure(TDateTime AHeure)
{
  TFormatSettings LReglages;
  LReglages.DecimalSeparator.clear();
  LReglages.ThousandSeparator.clear();
  LReglages.DateSeparator.clear();
  LReglages.TimeSeparator = UnitesTemps().SeparateurHeure;
  return FormatDateTime("hh:nn", AHeure, LReglages);
}
