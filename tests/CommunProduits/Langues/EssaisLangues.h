#pragma once
// The folder of one test of the languages: the machine and user folders (the registry), the
// command line, a program folder with its language file, language modules made on demand, and
// no proxy between the client and the local update server.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/VnZipFile.h"
#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "CommunProduits/Langues/ModuleDeRessources.h"
#include "CommunProduits/Securite/ClientHttpEssais.h"
#include "tests/CommunProduits/Parametres/OutilsTestsParametres.h"

class EssaiLangues : public TestParametres
{
protected:
  void SetUp() override
  {
    TestParametres::SetUp();
    // The update server is local: no proxy of the environment stands in between.
    DefinirLectureConfigProxyParDefaut([] { return TypeInfoProxyHttp{CAccesSansProxy, "", ""}; });
    FBin = FDossier + "/bin/";
    std::filesystem::create_directories(FBin);
    FEnvironnement.CheminExecutable = FBin + "adminserveur";
    FEnvironnement.DossierBin = FBin;
    FEnvironnement.VersionExecutable = TypeVersion{2024, 1, 0, 9};
    FEnvironnement.DefinirLanguesProcessus = [this](const std::vector<uint16_t>& L) { FLanguesProcessus = L; };
    EcrireFichier(FEnvironnement.CheminExecutable, "programme");
  }
  void TearDown() override
  {
    OublierModulesRessources();
    DefinirLectureConfigProxyParDefaut(nullptr);
    TestParametres::TearDown();
  }
  void EcrireLng(const std::string& ATexte) { EcrireFichier(FBin + "adminserveur.lng", ATexte); }

  // A module: its manifest (version and languages; no manifest with AVersion "-"), then entries.
  static std::vector<uint8_t> OctetsModule(const std::string& AVersion, const std::string& ALangues,
                                           const std::map<std::string, std::string>& AEntrees)
  {
    TBytesStream LFlux;
    {
      TVnZipFile LZip;
      LZip.Open(&LFlux, zmWrite);
      if (AVersion != "-")
        LZip.Add(Octets("[Module]\r\nVersion=" + AVersion + "\r\nLangues=" + ALangues + "\r\n"), EntreeManifesteModule, 8);
      for (const auto& [LNom, LContenu] : AEntrees)
        LZip.Add(Octets(LContenu), LNom, 8);
      LZip.Close();
    }
    return LFlux.Bytes();
  }
  void EcrireModule(const std::string& AChemin, const std::string& AVersion, const std::string& ALangues = "1036",
                    const std::map<std::string, std::string>& AEntrees = {{"CHAINES/1036", "<chaine numero=\"1\" cle=\"A\">a</chaine>"}})
  {
    const std::vector<uint8_t> LOctets = OctetsModule(AVersion, ALangues, AEntrees);
    EcrireFichier(AChemin, std::string(LOctets.begin(), LOctets.end()));
  }
  static TBytes Octets(const std::string& ATexte) { return TBytes(ATexte.begin(), ATexte.end()); }
  static std::string LireFichier(const std::string& AChemin)
  {
    std::ifstream f(AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }

  std::string FBin;
  TEnvironnementLangue FEnvironnement;
  std::vector<uint16_t> FLanguesProcessus;
};
