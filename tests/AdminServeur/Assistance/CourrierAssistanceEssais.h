#pragma once
// What the support request tests share: a temporary home (user registry, machine settings,
// temporary folder) made and removed around each test, a mail settings store that answers what
// the test gives it, and the identity of a product.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AdminServeur/Assistance/CourrierAssistance.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/AdminServeur/Messagerie/StockageParametresInternetEssai.h"

namespace courrier_essai
{
inline IPtr<IInformationApplication> Identite(TypeProduitVarneth AProduit = PVN_BREVANE, TypePaysDistribution APays = FRANCE)
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("ESSAI", AProduit, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, APays, seAucune));
}

// The temporary folder tree of the tests: every folder is ARacine.
class TDossiersEssai : public TObjetInterfacable, public IDossierSpecial
{
  VN_CLASSE(TDossiersEssai, TObjetInterfacable, IDossierSpecial)
public:
  explicit TDossiersEssai(std::string ARacine) : FRacine(std::move(ARacine)) {}
  std::string Dossier(TypeBaseDossierSpecial, TypeNiveauDossierSpecial, TypeOptionsDossierSpecial, const std::string&) override
  {
    return FRacine;
  }
  std::string DossierPourApplication(const std::string&, TypeBaseDossierSpecial, TypeNiveauDossierSpecial, TypeOptionsDossierSpecial,
                                     const std::string&) override
  {
    return FRacine;
  }
  std::string DossierContexteExecution(const IPtr<IContexteExecution>&) override { return FRacine; }
  std::string GetDossierApplication() override { return FRacine; }
  bool SetDossierApplication(const std::string&) override { return false; }

private:
  std::string FRacine;
};

// The store of the mail settings tests, whose sending chain is the test's.
class TStockageEssai : public TStockageParametresInternetEssai
{
  VN_CLASSE(TStockageEssai, TStockageParametresInternetEssai)
public:
  TypeParametresEmail GetParametresEmail() override
  {
    ++AppelsGetParametresEmail;
    if (Parametres.ParametresIncomplets())
      throw EAbort(ParametresInternet_RS_ParametresIncomplets.Texte());
    return ParametresEmail;
  }
  TypeParametresEmail ParametresEmail;
};

// Each test in a home of its own, with the store registered and no sending strategy set.
class CourrierAssistanceEssai : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_courrier_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (FDossier + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (FDossier + "/donnees").c_str(), 1);
    // The boxes of the outcome belong to the main thread of a program with windows.
    InitialiserFenetres(bfHeadless);
    FTemporaire = FDossier + "/temp/";
    std::filesystem::create_directories(FTemporaire);
    TSingletonDictionnaireExtensions::AjouterExtensions(
      {IDossierSpecial::IID}, IPtr<IInterface>(static_cast<IDossierSpecial*>(Creer<TDossiersEssai>(FTemporaire))));
    FStockage = IPtr<TStockageEssai>(Creer<TStockageEssai>());
    TSingletonDictionnaireExtensions::AjouterExtensions({IStockageParametresInternet::IID},
                                                        IPtr<IInterface>(static_cast<IStockageParametresInternet*>(FStockage.get())));
    DefinirCalculateurStrategie(nullptr);
  }
  void TearDown() override
  {
    DefinirCalculateurStrategie(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresInternet::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IDossierSpecial::IID);
    FStockage = nullptr;
    Application->ProcessMessages();
    FinaliserFenetres();
    std::filesystem::remove_all(FDossier);
  }

  std::unique_ptr<TCourrierAssistance> Courrier(TypeStrategieMethodeEnvoiCA AStrategie = SME_Applicative,
                                                IPtr<IInformationApplication> AIdentite = Identite())
  {
    return CreerCourrierAssistance<TCourrierAssistance>(AIdentite, FSessions, FAttente, AStrategie);
  }
  std::string LireRetenue(const TCourrierAssistance& ACourrier, const char* ANom)
  {
    TRegistre LRegistre;
    return LRegistre.LireUserClef(ACourrier.ClefRegistre(), ANom);
  }
  void EcrireRetenue(const char* ANom, const std::string& AValeur)
  {
    TRegistre LRegistre;
    LRegistre.EcrireUserClef(CClef, ANom, AValeur);
  }

  static constexpr const char* CClef = "Software\\Varneth\\InfoCourrierAssistance\\BREVANE\\FR\\2024";
  std::string FDossier;
  std::string FTemporaire;
  IPtr<TStockageEssai> FStockage;
  IPtr<ISessionsClientsHttp> FSessions;
  IPtr<IAttente> FAttente;
};
}  // namespace courrier_essai
