/*
 * Gives tests two places to feed counts in. A test hands TFournisseurDonneesEssai straight to a
 * display table or frame, or publishes TFichierBaseHalvecQuantitesEssai as a server's service so
 * that a real provider fetches its table from it. Both keep their counts in a public table indexed
 * by kind, which the test can change at any time.
 */
#pragma once
// The doubles of the database quantities tests: counts given by the test, the console identity
// of a product, and the database service of a server that answers the counts or refuses.
#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Application/I_FournisseurDonneesQuantitativesBaseHlv.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

// Every kind counts its value times ten unless the test sets it.
class TFournisseurDonneesEssai : public TObjetInterfacable, public IFournisseurDonneesQuantitativesBaseHlv
{
  VN_CLASSE(TFournisseurDonneesEssai, TObjetInterfacable, IFournisseurDonneesQuantitativesBaseHlv)
public:
  TFournisseurDonneesEssai()
  {
    // The count follows the kind's number, so kind 6 gives 60 and a row tied to the wrong kind
    // shows up.
    for (int32_t i = 0; i < CNombreDonneesQuantitativesBaseHlv; ++i)
      Comptes[i] = i * 10;
  }
  // The kind is used as the index as it stands, so it must lie within the table.
  int32_t GetDonneeQuantitative(TypeDonneeQuantitativeBaseHlv ADonnee) override { return Comptes[static_cast<int32_t>(ADonnee)]; }
  TypeTableauDonneesQuantitativesBaseHlv Comptes{};
};

inline IPtr<IInformationApplication> ApplicationConsoleEssai(TypeProduitVarneth AProduit)
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("CONSOLE", AProduit, GAI_AdminServeurDonnees, TypeVersion{2024, 0x300, 5}, win64, FRANCE, seAucune));
}

class TFichierBaseHalvecQuantitesEssai : public TObjetInterfacable, public IServiceASFichierBaseHalvec
{
  VN_CLASSE(TFichierBaseHalvecQuantitesEssai, TObjetInterfacable, IServiceASFichierBaseHalvec)
public:
  void CreerBaseVide(const TypeParametresGrilleNouvelleBase&, const std::string&) override {}
  std::vector<uint8_t> FabriquerArchiveBase(const TypeFichiersAnnexesArchives&, int32_t) override { return {}; }
  bool DecompacterArchiveBase(const std::string&, const std::string&, const std::string&) override { return false; }
  std::string GetNomEtablissement() override { return {}; }
  std::string GetRneEtablissement() override { return {}; }
  // Leaves the output arguments as the caller set them.
  void GetInfosAProposBase(std::string&, TypeVersion&, TypeProduitVarneth&, std::string&, std::string&, TDateTime&, TEventsBase&, bool&,
                           TypeInfoParametresGrille&) override
  {}
  void ModifierCommentaireBase(const std::string&) override {}
  TypeTableauDonneesQuantitativesBaseHlv GetDonneesQuantitativesBaseHlv() override
  {
    // Counted before the refusal, so a refused call is counted too.
    ++Appels;
    if (Refus)
      Refus();
    // Returned by value: changing Comptes from 812 to 1 afterwards leaves 812 in a table already
    // fetched.
    return Comptes;
  }
  void FabriquerArchiveBaseLocale(const std::string&, const TypeFichiersAnnexesArchives&) override {}

  TypeTableauDonneesQuantitativesBaseHlv Comptes{};
  // Empty means the service answers; to refuse, the function must throw, since a plain return
  // still delivers the counts.
  std::function<void()> Refus;
  int Appels = 0;
};
