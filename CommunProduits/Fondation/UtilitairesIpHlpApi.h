#pragma once
// Network identity of the machine: host and domain names, MAC addresses as text.

#include <cstdint>
#include <string>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(UtilitairesIpHlpApi_RS_EchecGetNetworkParams_DS, "Impossible d'accéder aux paramètres réseau (0x%.8x) : %s");

struct TypeParametresReseau
{
  std::string NomMachine;
  std::string NomDomaine;
};

// The host name and the DNS domain of the machine (from its canonical name); raises
// "Impossible d'accéder aux paramètres réseau" when the host name cannot be read.
TypeParametresReseau ParametresReseau();
// The host name, then "." and the domain when there is one.
std::string NomCompletMachine();
std::string NomCompletMachine(const TypeParametresReseau& AParametres);
// Six bytes as "xx:xx:xx:xx:xx:xx" in lower-case hexadecimal.
std::string TexteAdresseMac(const uint8_t AOctets[6]);
