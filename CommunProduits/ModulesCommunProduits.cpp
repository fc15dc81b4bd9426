#include "CommunProduits/ModulesCommunProduits.h"

#include "CommunProduits/Affichage/Dessin/ModulesDessinAffichage.h"
#include "CommunProduits/Chiffrement/ModulesChiffrement.h"
#include "CommunProduits/Communication/ModulesCommunication.h"
#include "CommunProduits/Fondation/ModulesFondation.h"
#include "CommunProduits/Parametres/ModulesParametres.h"
#include "CommunProduits/Securite/ModulesSecurite.h"
#include "CommunProduits/Serialisation/ModulesSerialisation.h"
#include "CommunProduits/Serialisation/ModulesServicesApplication.h"
#include "CommunProduits/Xi/ModulesXi.h"
#include "Plateforme/ModulesPlateforme.h"

std::vector<TListeModules> ModulesCommunProduits()
{
  // In the order of the subsystems, one list a line.
  return {
    ModulesFondation(),           ModulesChiffrement(), ModulesSerialisation(),
    ModulesCommunication(),       ModulesSecurite(),    ModulesParametres(),
    ModulesServicesApplication(), ModulesXi(),          ModulesDessinAffichage(),
  };
}

std::vector<TListeModules> ModulesPlateformeEtCommunProduits()
{
  std::vector<TListeModules> LListes = ModulesPlateforme();
  for (TListeModules LListe : ModulesCommunProduits())
    LListes.push_back(LListe);
  return LListes;
}
