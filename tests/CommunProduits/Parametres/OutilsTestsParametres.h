/*
 * Points the environment variables for settings folders at one fresh folder before a test and
 * deletes it afterwards. FDossier is empty until SetUp has run, so a derived fixture calls this
 * SetUp before it builds a path.
 */
#pragma once
// The machine folder, the user's folders and the command line of one test, in a temporary
// folder of its own, so that the tests run as any user.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "Plateforme/Registre/Registre.h"

class TestParametres : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp overwrites the X's in place, so the template has to be a writable array.
    char LModele[] = "/tmp/vn_parametres_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (FDossier + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (FDossier + "/donnees").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (FDossier + "/run").c_str(), 1);
    ::unsetenv("VN_ENVIRONNEMENT");
    LigneDeCommande({});
  }
  void TearDown() override
  {
    // The command line is shared by the whole process, so a test that replaced it must not pass it
    // on to the next one.
    LigneDeCommande({});
    std::filesystem::remove_all(FDossier);
  }
  static void LigneDeCommande(std::vector<std::string> AParametres)
  {
    // The program path takes first place, as in argv; default settings file names are derived from
    // it.
    AParametres.insert(AParametres.begin(), "/opt/varneth/bin/adminserveur");
    TLigneDeCommande::DefinirParametres(AParametres);
  }
  void EcrireFichier(const std::string& AChemin, const std::string& AContenu) { std::ofstream(AChemin, std::ios::binary) << AContenu; }
  static void EcrireValeurMachine(const std::string& AClef, const std::string& ANom, const std::string& AValeur)
  {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, AClef, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(ANom, AValeur), ERROR_SUCCESS);
  }

  std::string FDossier;
};
