#pragma once
// A signalled managed server of the tests: the product's operations answer plain values, the
// unlock answers FDeverrouillage; and the console lock that locks it.

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "ServeurEssai.h"

class TServeurSignaleEssai : public TGestionServeurAdministreSignale
{
  VN_CLASSE(TServeurSignaleEssai, TGestionServeurAdministreSignale)
public:
  using TGestionServeurAdministreSignale::TGestionServeurAdministreSignale;
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override { return IPtr<ICollectionAffichage>(Creer<TCollectionEssai>()); }
  bool Deverrouiller() override { return FDeverrouillage; }
  TGestionOptionsDynamiques* CreerGestionOptionsDynamiques() override { return nullptr; }
  void InitialiserGestionSessions() override {}
  void ActionServeurUpdate(TObject*) override {}
  void ActionServeurExecute(TObject*) override {}
  TypeEtatMiseEnService GetEtatMiseEnService() override { return {}; }
  uint8_t GetGenreErreur() override { return 0; }
  uint8_t GetEtatComplementaire() override { return 0; }
  std::string GetMessageHTMLErreur() override { return {}; }
  std::string GetMessageHTMLServeurLocal() override { return {}; }
  std::string GetLibelleActionServiceWindows(uint8_t AGenre) override { return "service " + std::to_string(AGenre); }
  bool FDeverrouillage = true;
};

// The console lock of the tests, which locks and unlocks the server it is given.
class TVerrouillageServeursEssai : public TVerrouillageEssai
{
  VN_CLASSE(TVerrouillageServeursEssai, TVerrouillageEssai)
public:
  void VerrouillerServeur(TEntiteAdministrable* AServeur, bool AVerrouille) override
  {
    TVerrouillageEssai::VerrouillerServeur(AServeur, AVerrouille);
    AServeur->SetVerrouille(AVerrouille);
  }
};
