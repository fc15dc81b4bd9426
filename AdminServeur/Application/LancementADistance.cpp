/*
 * Reads once from the command line and the disk whether the process is, or stands for, a remote
 * executable, then rebuilds the arguments that restart it. The answers live in one instance made
 * on first use and freed by the finalisation. The argument vector is the common source: the text
 * line quotes it for display, and the restart passes it on unquoted.
 */
#include "AdminServeur/Application/LancementADistance.h"

#include <cerrno>

#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"

namespace
{
// The path after ExeOriginal. A path here begins with "/", which the switch grammar takes for a
// switch: the following argument is the value unless it begins with "-" or is a "/" followed by
// a name alone (another switch, such as "/CopieLocale").
std::string CheminApresCommutateur(const char* ACommutateur)
{
  // The first occurrence of the switch decides: when it has no usable value, the result is empty
  // and no later occurrence is tried.
  const int LNombre = TLigneDeCommande::ParamCount();
  for (int i = 0; i <= LNombre; ++i) {
    if (!TLigneDeCommande::IemeParametreEst(i, ACommutateur))
      continue;
    if (i + 1 > LNombre)
      return {};
    const std::string LValeur = TLigneDeCommande::ParamStr(i + 1);
    if (LValeur.empty() || LValeur[0] == '-' || (LValeur[0] == '/' && LValeur.find('/', 1) == std::string::npos))
      return {};
    return LValeur;
  }
  return {};
}
}  // namespace

TLancementADistance::TLancementADistance()
{
  // The simulation switch is tested first, so the disk is not queried when it is present.
  FEstLanceSurDisqueDistant =
    TLigneDeCommande::ParametrePresent(cCommutateurDebugSimulerDistant) || TVnPartition::EstDisqueDistant(GetDossierBin(1));
  FEstInitialementLanceSurDisqueDistant = TLigneDeCommande::ParametrePresent(cCommutateurCopieLocale);
  FExeOriginalDistant = CheminApresCommutateur(cCommutateurExeOriginal);
}

TLancementADistance& TSingletonLancementADistance::Instance()
{
  if (!FInstance) {
    // Registered with each creation, so the finalisation has an instance to free only if one was
    // asked for.
    FInstance = new TLancementADistance;
    EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
  }
  return *FInstance;
}

void TSingletonLancementADistance::Finaliser()
{
  delete FInstance;
  // Back to nil, so that a later call makes a new instance instead of using a freed one.
  FInstance = nullptr;
}

bool TSingletonLancementADistance::EstLanceSurDisqueDistant() { return Instance().FEstLanceSurDisqueDistant; }

bool TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() { return Instance().FEstInitialementLanceSurDisqueDistant; }

std::string TSingletonLancementADistance::ExeOriginalDistant() { return Instance().FExeOriginalDistant; }

std::vector<std::string> TSingletonLancementADistance::ArgumentsLigneDeCommandeOriginale()
{
  // The remote path takes the place of parameter 0, hence the loop from 1. It is put in even when
  // empty, so the vector has at least one element. "-CopieLocale -ExeOriginal
  // /mnt/partage/adminserveur -Contexte 12 -AdminDistance" gives the path and "-AdminDistance".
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
  // Backslashes alone need no quotes; an empty argument does, or it would vanish from the line.
  if (!AArgument.empty() && AArgument.find_first_of(" \t\"") == std::string::npos)
    return AArgument;
  std::string LCite = "\"";
  size_t LBarres = 0;
  for (char c : AArgument) {
    if (c == '\\') {
      ++LBarres;
      // Held back until the next character shows whether they must be doubled. One backslash
      // before a quote gives 1 * 2 + 1 = 3 backslashes, then the quote; before a letter it stays
      // single.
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

std::shared_ptr<TProcessus> TSingletonLancementADistance::RelancerExeOriginal(int& ACodeErreur)
{
  std::vector<std::string> LArguments = ArgumentsLigneDeCommandeOriginale();
  if (LArguments.front().empty()) {
    ACodeErreur = ENOENT;
    return nullptr;
  }
  // Copied before the erase, which destroys the first element; the program is passed apart from
  // its arguments.
  const std::string LProgramme = LArguments.front();
  LArguments.erase(LArguments.begin());
  return TProcessus::Lancer(LProgramme, LArguments, "", ACodeErreur);
}
