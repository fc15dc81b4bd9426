#include "CommunProduits/Langues/ModulesChangementLangue.h"

#include <memory>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "CommunProduits/Langues/ModuleDeRessources.h"
#include "CommunProduits/Langues/SourceTraductions.h"

namespace
{
// The translations of the program's module, which the first question attaches.
class TSourceTraductionsModule : public TObjetInterfacable, public ISourceTraductions
{
  VN_CLASSE(TSourceTraductionsModule, TObjetInterfacable, ISourceTraductions)
public:
  bool ModuleAttache() override { return ModuleRessourcesDuProgramme() != nullptr; }
  std::vector<uint16_t> LanguesChaines() override
  {
    IPtr<IModuleRessources> LModule = ModuleRessourcesDuProgramme();
    return LModule ? LModule->LanguesChaines() : std::vector<uint16_t>{};
  }
  std::optional<std::string> Chaines(uint16_t ALangue) override
  {
    std::string LTexte;
    if (IPtr<IModuleRessources> LModule = ModuleRessourcesDuProgramme(); LModule && LModule->TrouverChaines(ALangue, LTexte))
      return LTexte;
    return std::nullopt;
  }
  void LanguesTrouvees(const std::vector<uint16_t>& ALangues) override
  {
    try {
      ConstruireDefinitionsLangues(ALangues);
    } catch (const std::exception&) {
      // Without a language change no language is offered; the texts are still translated.
    }
  }
};

std::unique_ptr<TInscriptionService<ISourceTraductions>> GInscription;

void InscrireSourceTraductions()
{
  GInscription = std::make_unique<TInscriptionService<ISourceTraductions>>(Creer<TSourceTraductionsModule>());
}
void RetirerSourceTraductions()
{
  GInscription.reset();
  OublierModulesRessources();
  LibererChangementDeLangueCourant();
}

const TModule GModules[] = {
  {"SourceTraductionsModule", &InscrireSourceTraductions, &RetirerSourceTraductions},
};
}  // namespace

TListeModules ModulesChangementLangue() { return GModules; }
