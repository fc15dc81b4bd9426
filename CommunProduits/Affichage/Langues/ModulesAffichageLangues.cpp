/*
 * Registers one object as a source of both pictures and HTML sheets, read from the program's
 * resource module. The module table pairs the function that creates the object and registers it
 * under its two interfaces with the one that ends both registrations. Each lookup asks for the
 * program's module again and answers false when there is none.
 */
#include "CommunProduits/Affichage/Langues/ModulesAffichageLangues.h"

#include <memory>

#include "CommunProduits/Affichage/Controles/RessourcesHtml.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Langues/ModuleDeRessources.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

namespace
{
const char* GenreImage(TypeRessourceImage AType)
{
  switch (AType) {
    case triJpeg: return GenreRessourceJpeg;
    case triBitmap: return GenreRessourceBitmap;
    // A type other than JPEG or bitmap is looked up as a PNG, so a new enumerator would land here.
    default: return GenreRessourcePng;
  }
}

// The resources of the program's module, which the first question attaches.
class TRessourcesModuleEnVigueur : public TObjetInterfacable, public ISourceRessourcesImages, public ISourceRessourcesHtml
{
  VN_CLASSE(TRessourcesModuleEnVigueur, TObjetInterfacable, ISourceRessourcesImages, ISourceRessourcesHtml)
public:
  bool TrouverRessourceImage(const std::string& ANom, TypeRessourceImage AType, std::vector<uint8_t>& AOctets) override
  {
    IPtr<IModuleRessources> LModule = ModuleRessourcesDuProgramme();
    return LModule && LModule->TrouverRessource(GenreImage(AType), ANom, AOctets);
  }
  bool TrouverRessourceHtml(const std::string& ANom, std::string& ATexte) override
  {
    std::vector<uint8_t> LOctets;
    IPtr<IModuleRessources> LModule = ModuleRessourcesDuProgramme();
    // A sheet above the size limit counts as not found. ATexte is assigned after this test, so a
    // failed lookup leaves it unchanged.
    if (!LModule || !LModule->TrouverRessource(GenreRessourceHtml, ANom, LOctets) || LOctets.size() > TailleMaxRessourceHtml)
      return false;
    ATexte.assign(LOctets.begin(), LOctets.end());
    return true;
  }
};

std::unique_ptr<TInscriptionService<ISourceRessourcesImages>> GImages;
std::unique_ptr<TInscriptionService<ISourceRessourcesHtml>> GHtml;

void InscrireRessourcesModule()
{
  IPtr<TRessourcesModuleEnVigueur> LSource = Creer<TRessourcesModuleEnVigueur>();
  GImages = std::make_unique<TInscriptionService<ISourceRessourcesImages>>(IPtr<ISourceRessourcesImages>(LSource));
  GHtml = std::make_unique<TInscriptionService<ISourceRessourcesHtml>>(IPtr<ISourceRessourcesHtml>(LSource));
}
void RetirerRessourcesModule()
{
  // Released in the reverse order of registration; resetting an empty pointer does nothing, so a
  // second call has no effect.
  GHtml.reset();
  GImages.reset();
}

const TModule GModules[] = {
  {"RessourcesModuleEnVigueur", &InscrireRessourcesModule, &RetirerRessourcesModule},
};
}  // namespace

TListeModules ModulesAffichageLangues() { return GModules; }
