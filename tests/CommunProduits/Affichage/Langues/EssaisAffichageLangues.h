#pragma once
// The doubles of the languages' screens: a message service that records its texts, a
// translator that gives the English texts of a few names, the identity of the console.

#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/TraducteurChaines.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace langues_essai
{
using TMessagesEssai = TMessagesSimplesEssai;
using TInscriptionMessagesEssai = TInscriptionMessagesSimplesEssai;

class TTraducteurEssai : public TObjetInterfacable, public ITraducteurChaines
{
  VN_CLASSE(TTraducteurEssai, TObjetInterfacable, ITraducteurChaines)
public:
  explicit TTraducteurEssai(std::map<std::string, std::string> ATextes) : FTextes(std::move(ATextes)) {}
  bool Traduire(const char* ANom, std::string& ATexte) override
  {
    auto it = FTextes.find(ANom);
    if (it == FTextes.end())
      return false;
    ATexte = it->second;
    return true;
  }

private:
  std::map<std::string, std::string> FTextes;
};

inline IPtr<IInformationApplication> IdentiteConsole()
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
}
}  // namespace langues_essai
