#include "CommunProduits/Securite/MessageProtectionPolicy.h"

#include "Plateforme/Systeme/Format.h"

namespace
{
std::string& Adresse()
{
  static std::string LAdresse = "https://www.varneth.fr/telechargements/ProtectionPolicy.zip";
  return LAdresse;
}
}  // namespace

const std::string& AdresseTelechargementProtectionPolicy() { return Adresse(); }

void DefinirAdresseTelechargementProtectionPolicy(std::string AAdresse) { Adresse() = std::move(AAdresse); }

std::string MessageCtrlDomaineLectureSeule(const std::string& ANomControleur)
{
  return Format(MessageProtectionPolicy_RS_CtrlDomaineLectureSeule_S, {ANomControleur, Adresse()});
}
