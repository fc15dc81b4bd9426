#include "AdminServeur/Application/MoteurAffichageAS.h"

#include "CommunProduits/Affichage/Dessin/VnGestionPngImage.h"

TAffichageAS::TAffichageAS(TCollectionAffichage* ACollection, const std::string& ACle, TEntiteAdministrable* AEntite)
    : TObjetAffichage(ACollection, ACle), FEntite(AEntite)
{
  SurDemandeActivation = TSurDemandeActivationObjetAffichage(this, &TAffichageAS::SurAvantActivation);
}

void TAffichageAS::SurAvantActivation(TObjetAffichage*, uint8_t AValeur, bool& AAutoriser)
{
  if (AValeur == ActivationUtilisateur && FEntite != nullptr)
    AAutoriser = FEntite->Deverrouiller();
}

TOngletAS::TOngletAS(TCollectionAffichage* ACollection, const std::string& ACle, TEntiteAdministrable* AEntite)
    : TAffichageAS(ACollection, ACle, AEntite)
{
  SetSousCollection(IPtr<TCollectionAffichage>(Creer<TCollectionAffichage>(this)));
}

void TOngletAS::SetIcone(const std::string& ANomRessource)
{
  FImageNormale.reset();
  FImageDesactivee.reset();
  FImageSelectionnee.reset();
  if (ANomRessource.empty())
    return;
  TVnPngImage LComplete;
  LComplete.LoadFromResourceNameNoDPI(ANomRessource);
  std::unique_ptr<TVnPngImage>* const LEtats[] = {&FImageNormale, &FImageDesactivee, &FImageSelectionnee};
  for (int I = 0; I < 3; ++I) {
    *LEtats[I] = std::make_unique<TVnPngImage>();
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(LEtats[I]->get(), &LComplete, I, 3);
  }
}
