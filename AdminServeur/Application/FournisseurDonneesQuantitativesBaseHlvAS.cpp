/*
 * Copies the whole table of counts from the server's database service at construction, then
 * answers queries from that copy, so the figures stay as they were at creation.
 */
#include "AdminServeur/Application/FournisseurDonneesQuantitativesBaseHlvAS.h"

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

TFournisseurDonneesQuantitativesBaseHlvAS::TFournisseurDonneesQuantitativesBaseHlvAS(TGestionServeurAdministre* AServeur)
    : TObjetInterfacable(true)
{
  // The server's proxy, or "Service non recensé" when it publishes no database service.
  IPtr<IServiceASFichierBaseHalvec> LService = AServeur->GetService<IServiceASFichierBaseHalvec>();
  FDonnees = LService->GetDonneesQuantitativesBaseHlv();
}

int32_t TFournisseurDonneesQuantitativesBaseHlvAS::GetDonneeQuantitative(TypeDonneeQuantitativeBaseHlv ADonnee)
{
  // Made signed so that a negative value fails the lower bound.
  const auto LIndice = static_cast<int32_t>(ADonnee);
  return LIndice >= 0 && LIndice < CNombreDonneesQuantitativesBaseHlv ? FDonnees[LIndice] : 0;
}
