// The machine's HTTP server configuration file and the rights texts of its reservations may be
// damaged or written by hand: reading them must hold on any text, and what is read must be
// written back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Securite/AdminConfigHttp.h"
#include "Plateforme/HttpSys/ConfigurationHttpSys.h"
#include "Plateforme/HttpSys/Sddl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeConfigurationHttpSys LConfiguration;
  if (LireConfigurationHttpSys(LTexte, LConfiguration)) {
    std::string LEcrit = EcrireConfigurationHttpSys(LConfiguration);
    TypeConfigurationHttpSys LRelu;
    if (!LireConfigurationHttpSys(LEcrit, LRelu) || EcrireConfigurationHttpSys(LRelu) != LEcrit)
      std::abort();
    for (const TypeReservationHttpSys& R : LConfiguration.Reservations)
      TAdminConfigHttp::SddlEnClair(R.Sddl, true);
  }
  TypeDescripteurSddl LDescripteur;
  (void)LireSddl(LTexte, LDescripteur);
  TAdminConfigHttp::SddlEnClair(LTexte, ATaille % 2 == 0);
  PrefixeUrlHttpSysValide(LTexte);
  SidDeTexte(LTexte);
  return 0;
}
