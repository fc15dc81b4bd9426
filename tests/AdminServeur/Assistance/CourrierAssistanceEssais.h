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
#include "Plateforme/Systeme/DossiersSysteme.h"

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

// A store that keeps the settings it is given and answers the sending chain of the test; the
// editor is the test's double of the workstation's mail form.
class TStockageEssai : public TObjetInterfacable, public IStockageParametresInternet
{
  VN_CLASSE(TStockageEssai, TObjetInterfacable, IStockageParametresInternet)
public:
  TypeParametresEmail GetParametresEmail() override
  {
    ++AppelsParametresEmail;
    if (ParametresIncomplets)
      throw EAbort(ParametresInternet_RS_ParametresIncomplets.Texte());
    return ParametresEmail;
  }
  TypeParametresSmtp LireParametresSmtp() override { return Parametres; }
  void EcrireParametresSmtp(const TypeParametresSmtp& AParametres) override { Parametres = AParametres; }
  TypeInfoExpediteurSmtp GetInfoExpediteur() override { return Parametres.GetInfoExpediteur(); }
  TypeComptesExpediteur LireComptesExpediteur() override { return Parametres.ComptesExpediteur; }
  void EcrireComptesExpediteur(const TypeComptesExpediteur& AComptes) override { Parametres.ComptesExpediteur = AComptes; }
  TypeConfigSmtp LireConfigSmtp() override { return Parametres.ConfigSmtp; }
  void EcrireConfigSmtp(const TypeConfigSmtp& AConfig) override { Parametres.ConfigSmtp = AConfig; }
  int32_t GetRevisionConfigSmtp() override { return 1; }
  uint8_t GetEtatMajJetonsOAuth() override { return EtatJetonsSansOAuth; }
  void SetStrategieComptesExpediteur(const IPtr<IStrategieComptesExpediteur>&) override {}
  void SetStrategieConfigSmtp(const IPtr<IStrategieConfigSmtp>&) override {}
  uint8_t GetOptions() override { return OptionStockageEnvoiDepuisLePoste; }
  void SetNotificationComptesExpediteur(const IPtr<IInterface>&) override {}
  IPtr<IGestionnaireMethodeEnvoiEMail> GetGestionnaireMethodeEnvoiEMail() override { return nullptr; }
  void SetGestionnaireMethodeEnvoiEMail(const IPtr<IGestionnaireMethodeEnvoiEMail>&) override {}
  IPtr<IEditeurParametresEMails> GetEditeurParametresEMails() override { return Editeur; }
  void SetEditeurParametresEMails(const IPtr<IEditeurParametresEMails>& AEditeur) override { Editeur = AEditeur; }
  IPtr<IInterface> GetContexteEditeur() override { return nullptr; }
  void SetContexteEditeur(const IPtr<IInterface>&) override {}
  uint8_t MettreAJourJetonsOAuth(bool) override { return EtatJetonsSansOAuth; }

  TypeParametresSmtp Parametres;
  TypeParametresEmail ParametresEmail;
  bool ParametresIncomplets = false;
  int AppelsParametresEmail = 0;
  IPtr<IEditeurParametresEMails> Editeur;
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
