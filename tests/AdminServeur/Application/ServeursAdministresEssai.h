#pragma once
// The set of managed servers as the console's windows see it, and its remote-servers entity:
// doubles of the windows' tests, which fill the servers and the entity themselves.

#include <string>
#include <vector>

#include "AdminServeur/Serveurs/AbonnesGestionServeursAdministres.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleEssai.h"

class TEntiteListeEssai : public TEntiteAdministrable
{
  VN_CLASSE(TEntiteListeEssai, TEntiteAdministrable)
public:
  // ANom empty: the entity keeps the name it is made with.
  explicit TEntiteListeEssai(const std::string& ANom = {}, const std::string& AIcone = "Liste", const std::string& AIcone64 = "Liste64")
      : TEntiteAdministrable(nullptr, nullptr, AIcone, AIcone64)
  {
    if (!ANom.empty())
      SetNom(ANom);
  }
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override { return nullptr; }
  void SetVerrouille(bool A) override { SetVerrouilleChamp(A); }
  uint8_t GetGenre() override { return 1; }
  bool EstConnecte() override { return true; }
  std::string GetMessageHTML() override { return {}; }
  bool Deverrouiller() override { return true; }
};

class TServeursEssai : public TObjetInterfacable, public IGestionServeursAdministres
{
  VN_CLASSE(TServeursEssai, TObjetInterfacable, IGestionServeursAdministres)
public:
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() override { return FAbonnes; }
  std::vector<TGestionServeurAdministreSignale*> GetServeurs() override { return FServeurs; }
  bool ServeurExiste(const std::string&) override { return false; }
  TGestionServeurAdministre* GetServeur(const std::string&) override { return nullptr; }
  void Initialiser(TEntiteAdministrable*) override {}
  void SupprimerServeur(TGestionServeurAdministre*, bool) override {}
  bool AjoutServeurPossible() override { return false; }
  void AjouterServeur(const std::string&) override {}
  std::string GetTitreMenuAjoutServeur() override { return {}; }
  std::string GetCheminExecutableCompatible() override { return {}; }
  TypeEtatServeurAdministre GetEtatServeur(const std::string&) override { return {}; }
  TEntiteAdministrable* GetEntiteInstanciateurServeurs() override { return FListe; }
  void Finaliser() override {}
  // What the main window sends when it shows another entity.
  void Montrer(TEntiteAdministrable* AEntite)
  {
    FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(nullptr, IPtr<IInterface>(AEntite), false);
  }

  IPtr<TObjInvocateurMultipleInterface> FAbonnes{
    Creer<TObjInvocateurMultipleInterface>(DecrireService<IAbonneGestionServeursAdministres>(), geiPoursuivre)};
  std::vector<TGestionServeurAdministreSignale*> FServeurs;
  TEntiteAdministrable* FListe = nullptr;  // weak
};
