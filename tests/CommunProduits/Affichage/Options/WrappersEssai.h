#pragma once
// Small option sets over records of the test's own, and a value editor that answers as told.

#include <string>
#include <vector>

#include "CommunProduits/Parametres/OptionsParametrables.h"

namespace
{
// Two sets share the path "Debug.Actif" and the texts of "Nom", each over a record of its own.
struct TypeOptionsEssai
{
  bool Actif = false;
  int32_t Niveau = 2;
  std::string Nom = "x";
};

class TWrapperEssai : public TOptionsWrapper
{
  VN_CLASSE(TWrapperEssai, TOptionsWrapper)
public:
  TWrapperEssai(std::string ANom, TypeOptionsEssai* ARecord) : FRecord(ARecord) { FNom = std::move(ANom); }
  void LierOptions(bool ARelire) override
  {
    AjouterGroupe("Debug");
    LierBoolean("Debug.Actif", &FRecord->Actif, &FDefauts.Actif, "actif", ARelire);
    LierInteger("Debug.Niveau", &FRecord->Niveau, &FDefauts.Niveau, "niveau", ARelire);
    LierString("Nom", &FRecord->Nom, &FDefauts.Nom, "nom du " + FNom, ARelire);
  }

private:
  TypeOptionsEssai* FRecord;
  TypeOptionsEssai FDefauts;
};

class TSaisiesEssai : public TObjetInterfacable, public IOptionSaisiesDiverses
{
  VN_CLASSE(TSaisiesEssai, TObjetInterfacable, IOptionSaisiesDiverses)
public:
  TSaisiesEssai() : TObjetInterfacable(true) {}
  bool SaisirValeur(TypeValeurProp& AValeur, const std::string& ATitre, TObject*, const std::vector<std::string>&, int32_t) override
  {
    Titres.push_back(ATitre);
    if (!Confirmer)
      return false;
    AValeur = Nouvelle;
    return true;
  }
  std::vector<std::string> Titres;
  bool Confirmer = true;
  TypeValeurProp Nouvelle;
};

}  // namespace
