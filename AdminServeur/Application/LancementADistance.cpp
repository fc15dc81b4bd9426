#include "AdminServeur/Application/LancementADistance.h"

#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"

TLancementADistance::TLancementADistance()
{
  FEstLanceSurDisqueDistant =
    TLigneDeCommande::ParametrePresent(cCommutateurDebugSimulerDistant) || TVnPartition::EstDisqueDistant(GetDossierBin(1));
  FEstInitialementLanceSurDisqueDistant = TLigneDeCommande::ParametrePresent(cCommutateurCopieLocale);
  std::string LExe;
  if (TLigneDeCommande::ValeurParam(cCommutateurExeOriginal, LExe))
    FExeOriginalDistant = LExe;
}

TLancementADistance& TSingletonLancementADistance::Instance()
{
  if (!FInstance) {
    FInstance = new TLancementADistance;
    EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
  }
  return *FInstance;
}

void TSingletonLancementADistance::Finaliser()
{
  delete FInstance;
  FInstance = nullptr;
}

bool TSingletonLancementADistance::EstLanceSurDisqueDistant() { return Instance().FEstLanceSurDisqueDistant; }

bool TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() { return Instance().FEstInitialementLanceSurDisqueDistant; }

std::string TSingletonLancementADistance::ExeOriginalDistant() { return Instance().FExeOriginalDistant; }

std::vector<std::string> TSingletonLancementADistance::ArgumentsLigneDeCommandeOriginale()
{
  std::vector<std::string> LArguments{Instance().FExeOriginalDistant};
  const int LNombre = TLigneDeCommande::ParamCount();
  for (int i = 1; i <= LNombre; ++i) {
    if (TLigneDeCommande::IemeParametreEst(i, cCommutateurCopieLocale))
      continue;
    if (TLigneDeCommande::IemeParametreEst(i, cCommutateurExeOriginal) || TLigneDeCommande::IemeParametreEst(i, cCommutateurContexte)) {
      ++i;  // its value goes with it
      continue;
    }
    LArguments.push_back(TLigneDeCommande::ParamStr(i));
  }
  return LArguments;
}

std::string ArgumentCite(const std::string& AArgument)
{
  if (AArgument.find_first_of(" \t\"") == std::string::npos)
    return AArgument;
  std::string LCite = "\"";
  size_t LBarres = 0;
  for (char c : AArgument) {
    if (c == '\\') {
      ++LBarres;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    LCite.append(c == '"' ? LBarres * 2 + 1 : LBarres, '\\');
    LBarres = 0;
    LCite += c;
  }
  // Backslashes before the closing quote are doubled.
  LCite.append(LBarres * 2, '\\');
  LCite += '"';
  return LCite;
}

std::string TSingletonLancementADistance::LigneDeCommandeOriginale()
{
  std::string LLigne;
  for (const std::string& LArgument : ArgumentsLigneDeCommandeOriginale())
    LLigne += ArgumentCite(LArgument) + " ";
  return LLigne;
}
