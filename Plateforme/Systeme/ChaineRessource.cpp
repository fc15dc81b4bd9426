#include "Plateforme/Systeme/ChaineRessource.h"

#include <atomic>

static std::atomic<TTraducteurChaines> GTraducteur{nullptr};

void InstallerTraducteurChaines(TTraducteurChaines ATraducteur)
{
  GTraducteur.store(ATraducteur, std::memory_order_release);
}

std::string TChaineRessource::Texte() const
{
  if (TTraducteurChaines LTraducteur = GTraducteur.load(std::memory_order_acquire)) {
    std::string LTexte;
    if (LTraducteur(Nom, LTexte))
      return LTexte;
  }
  return TexteParDefaut;
}
