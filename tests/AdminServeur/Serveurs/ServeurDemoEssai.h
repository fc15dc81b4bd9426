#pragma once
// What a console of the tests needs to take the demonstration server of another process as its
// managed server: the connector factory toward it and the version it runs.

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "tests/LancementServeurDemo.h"

// ATcp: its loopback TCP port; otherwise its local socket, named as the console names a pipe.
inline IPtr<IFabriqueConnecteursServicesCommunication> FabriqueVersServeurDemo(const TServeurDemoLance& ADemo, bool ATcp)
{
  if (ATcp) {
    sockaddr_storage LAdresse{};
    auto* L4 = reinterpret_cast<sockaddr_in*>(&LAdresse);
    L4->sin_family = AF_INET;
    L4->sin_port = htons(ADemo.PortTCP());
    L4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueConnecteursClientsSockets>(LAdresse));
  }
  std::string LTube = "\\\\.\\pipe\\" + ADemo.Tube();
  std::replace(LTube.begin() + 9, LTube.end(), '/', '\\');
  return IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueConnecteursClientsTubesNommes>(LTube));
}

// The version of its state document; false when it cannot be read.
inline bool VersionServeurDemo(const TServeurDemoLance& ADemo, TypeVersion& AVersion)
{
  nlohmann::json LEtat = nlohmann::json::parse(std::ifstream(ADemo.Dossier() + "/ServeurDemo.json"));
  return TypeVersion::TryDepuisChaine(LEtat.at("serveur").at("version").get<std::string>(), AVersion);
}
