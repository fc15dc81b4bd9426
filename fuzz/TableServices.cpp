// The machine's table of services may be damaged or written by hand: reading it must hold on
// any text, and what is read must be written back unchanged. The same holds for a unit file of
// systemd, and systemctl's answers are read whatever they say. A service's status line, which its
// program writes, once read writes a line that reads to itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Plateforme/Services/GestionnaireServices.h"
#include "Plateforme/Services/ServicesSystemd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TResultatLecture<std::vector<TypeEntreeService>> LEntrees = LireTableServices(LTexte);
  if (LEntrees) {
    std::string LEcrit = EcrireTableServices(LEntrees.Valeur());
    TResultatLecture<std::vector<TypeEntreeService>> LRelu = LireTableServices(LEcrit);
    if (!LRelu || EcrireTableServices(LRelu.Valeur()) != LEcrit)
      std::abort();
  } else if (LEntrees.Message().empty())
    std::abort();  // a refusal always says why
  TGestionnaireServices::NomValide(LTexte);
  TypeEntreeService LUnite;
  if (LireUniteSystemd(LTexte, "S", LUnite)) {
    TypeEntreeService LRelue;
    if (!LireUniteSystemd(UniteSystemd(LUnite), "S", LRelue) || UniteSystemd(LRelue) != UniteSystemd(LUnite))
      std::abort();
  }
  TypeStatutService LStatut;
  (void)LireReponseShow(LTexte, LStatut);
  TypeStatutEcritService LEcrit, LRelu;
  if (LireStatutEcritService(LTexte, LEcrit) &&
      (!LireStatutEcritService(TexteStatutEcritService(LEcrit), LRelu) ||
       TexteStatutEcritService(LRelu) != TexteStatutEcritService(LEcrit)))
    std::abort();
  return 0;
}
