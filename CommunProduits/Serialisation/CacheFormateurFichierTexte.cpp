#include "CommunProduits/Serialisation/CacheFormateurFichierTexte.h"

#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/Fondation/FichierTrace.h"

TCacheFormateurFichierTexte::~TCacheFormateurFichierTexte() = default;

IFormatter* TCacheFormateurFichierTexte::GetFormateur(const std::string& ANomFichier)
{
  if (ANomFichier != FNomFichier || !FFormateur) {
    FFormateur.reset();
    FNomFichier.clear();
    TObjetPossede<TFluxFichierTrace> LFlux(Creer<TFluxFichierTrace>(ANomFichier));
    FFormateur.reset(Creer<TFormateurTexte>(&TEncoding::UTF8(), LFlux.get(), true, FEntete, "  "));
    LFlux.release();  // the formatter owns it now
    FNomFichier = ANomFichier;
  }
  return static_cast<IFormatter*>(FFormateur.get());
}
