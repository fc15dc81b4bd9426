#pragma once
// The doubles of the languages' screens: a message service that records its texts, a
// translator that gives the English texts of a few names, the identity of the console.

#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/TraducteurChaines.h"

namespace langues_essai
{
class TMessagesEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string&, TypeGenreMessage AGenre, TypeBoutonsMessage, TControl*, bool, bool,
                   TypeEmpilement, TypeOptionsMessage) override
  {
    Textes.push_back(std::to_string(AGenre) + "|" + ATexte);
    return 1;
  }
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    return 1;
  }
  bool EstInteractif() override { return true; }
  std::vector<std::string> Textes;
};

// Registered for the test's life.
class TInscriptionMessagesEssai
{
public:
  explicit TInscriptionMessagesEssai(const IPtr<TMessagesEssai>& AMessages)
      : FPile(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(AMessages.get())))
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
  }
  ~TInscriptionMessagesEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }

private:
  IPtr<TPileGestionMessageSimple> FPile;
};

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
