#pragma once
// The counts of the database a managed server holds, read once from the server when the provider
// is made; the dialog that shows them asks as often as it likes without another call.
//
//   IPtr<IFournisseurDonneesQuantitativesBaseHlv> LFournisseur(Creer<TFournisseurDonneesQuantitativesBaseHlvAS>(LServeur));
//
// The creation raises "Service non recensé %s" when the server does not offer the database
// service, and the server's own refusal when the call fails; nothing is kept then.

#include "AdminServeur/Application/I_FournisseurDonneesQuantitativesBaseHlv.h"

class TGestionServeurAdministre;

class TFournisseurDonneesQuantitativesBaseHlvAS : public TObjetInterfacable, public IFournisseurDonneesQuantitativesBaseHlv
{
  VN_CLASSE(TFournisseurDonneesQuantitativesBaseHlvAS, TObjetInterfacable, IFournisseurDonneesQuantitativesBaseHlv)
public:
  explicit TFournisseurDonneesQuantitativesBaseHlvAS(TGestionServeurAdministre* AServeur);

  // 0 for a value outside the kinds.
  int32_t GetDonneeQuantitative(TypeDonneeQuantitativeBaseHlv ADonnee) override;
  const TypeTableauDonneesQuantitativesBaseHlv& GetDonnees() const { return FDonnees; }

private:
  TypeTableauDonneesQuantitativesBaseHlv FDonnees{};
};
