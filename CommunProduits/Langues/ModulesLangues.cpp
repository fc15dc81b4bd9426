#include "CommunProduits/Langues/ModulesLangues.h"

#include <memory>

#include "CommunProduits/Langues/DictionnaireTraductions.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"
#include "Plateforme/Systeme/TraducteurChaines.h"

namespace
{
// Every resource string asks the dictionary through the platform's translator slot.
class TTraducteurDictionnaire : public TObjetInterfacable, public ITraducteurChaines
{
  VN_CLASSE(TTraducteurDictionnaire, TObjetInterfacable, ITraducteurChaines)
public:
  TTraducteurDictionnaire() : TObjetInterfacable(true) {}
  bool Traduire(const char* ANom, std::string& ATexte) override
  {
    IPtr<TDictionnaireTraductions> LDictionnaire = GetDictionnaire();
    if (!LDictionnaire)
      return false;
    std::optional<TypeModuleEtIdRessource> LRessource = LDictionnaire->RessourceDuNom(ANom);
    if (!LRessource)
      return false;
    ATexte = LDictionnaire->TraductionParRessource(LRessource->Module, LRessource->IdRessource);
    return true;
  }
};

std::unique_ptr<TInscriptionService<ITraducteurChaines>> GInscriptionTraducteur;

void InstallerTraducteurDictionnaire()
{
  GInscriptionTraducteur =
    std::make_unique<TInscriptionService<ITraducteurChaines>>(IPtr<ITraducteurChaines>(Creer<TTraducteurDictionnaire>()));
  ChainerCrochetInitialisation(&VerifierDictionnaireTraductions);
}

void RetirerTraducteurDictionnaire() { GInscriptionTraducteur.reset(); }

const TModule GModules[] = {
  {"DictionnaireTraductions", &InstallerTraducteurDictionnaire, &RetirerTraducteurDictionnaire},
};
}  // namespace

TListeModules ModulesLangues() { return GModules; }
