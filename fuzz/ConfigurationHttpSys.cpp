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
  TResultatLecture<TypeConfigurationHttpSys> LConfiguration = LireConfigurationHttpSys(LTexte);
  if (LConfiguration) {
    std::string LEcrit = EcrireConfigurationHttpSys(LConfiguration.Valeur());
    TResultatLecture<TypeConfigurationHttpSys> LRelu = LireConfigurationHttpSys(LEcrit);
    if (!LRelu || EcrireConfigurationHttpSys(LRelu.Valeur()) != LEcrit)
      std::abort();
    for (const TypeReservationHttpSys& R : LConfiguration.Valeur().Reservations)
      TAdminConfigHttp::SddlEnClair(R.Sddl, true);
  } else if (LConfiguration.Message().empty())
    std::abort();  // a refusal always says why
  TResultatLecture<TypeDescripteurSddl> LDescripteur = LireSddl(LTexte);
  if (!LDescripteur && LDescripteur.Message().empty())
    std::abort();
  TAdminConfigHttp::SddlEnClair(LTexte, ATaille % 2 == 0);
  PrefixeUrlHttpSysValide(LTexte);
  SidDeTexte(LTexte);
  return 0;
}
