/*
 * Gives each test fresh settings storage, redirecting the environment before it creates the
 * identity and folder objects, which the strategies then share. Tests write or read the raw
 * settings file on one side and go through strategies on the other, so both views of the same file
 * can be compared. The folder is deleted after each test, while the environment variables stay set
 * until the next SetUp replaces them.
 */
#pragma once
// The machine folder, the user's hive and the command line of one test in a temporary folder of
// its own, with the identity and the special folders that the mail settings stores are built on.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Messagerie/StrategiesParametresSMTP.h"
#include "Plateforme/Registre/Registre.h"

class TestStockageMessagerie : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp writes the chosen name over the X characters, so this must be a local array and not
    // a pointer to a literal.
    char LModele[] = "/tmp/vn_messagerie_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (FDossier + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (FDossier + "/donnees").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (FDossier + "/run").c_str(), 1);
    TLigneDeCommande::DefinirParametres({"/opt/varneth/bin/adminserveur"});
    FInfo = IPtr<IInformationApplication>(
      Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0}, win64, FRANCE, seAucune));
    FDossiers = IPtr<IDossierSpecial>(Creer<TDossierSpecial>(FInfo, nullptr, nullptr));
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }
  std::string DossierSociete() const { return FDossiers->Dossier(bdsDonneesCommunes, NDS_Societe, 0, ""); }
  std::string FichierConfig() const { return DossierSociete() + "Commun/Config.xcfg"; }
  void EcrireConfig(const std::string& AContenu)
  {
    std::filesystem::create_directories(DossierSociete() + "Commun");
    // The stream is a temporary, closed at the end of the statement, so the content is on disk
    // before a strategy reads it.
    std::ofstream(FichierConfig(), std::ios::binary) << AContenu;
  }
  std::string LireConfig() const
  {
    std::ifstream LFlux(FichierConfig(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(LFlux), {});
  }
  // A new object at each call: what is read after a write cannot come from fields kept by the
  // writer.
  IPtr<IStrategieConfigSmtp> ConfigXcfg() const
  {
    return IPtr<IStrategieConfigSmtp>(Creer<TStrategieConfigSMTPXCFG>(nullptr, FInfo, FDossiers, nullptr));
  }
  IPtr<IStrategieComptesExpediteur> ComptesXcfg() const
  {
    return IPtr<IStrategieComptesExpediteur>(Creer<TStrategieComptesExpediteurXCFG>(nullptr, FInfo, FDossiers, nullptr));
  }

  std::string FDossier;
  IPtr<IInformationApplication> FInfo;
  IPtr<IDossierSpecial> FDossiers;
};
