/*
 * Keeps one text formatter open on the last trace file asked for, and rebuilds it when the name
 * changes.
 */
#include "CommunProduits/Fondation/CacheFormateurFichierTexte.h"

#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/Fondation/FichierTrace.h"
#include "CommunProduits/Serialisation/FormateurTexte.h"

TCacheFormateurFichierTexte::~TCacheFormateurFichierTexte() = default;

IFormatter* TCacheFormateurFichierTexte::GetFormateur(const std::string& ANomFichier)
{
  if (ANomFichier != FNomFichier || !FFormateur) {
    FFormateur = nullptr;
    // The name is set again only at the end, so a creation that throws leaves the cache empty and
    // the next call starts over.
    FNomFichier.clear();
    TObjetPossede<TFluxFichierTrace> LFlux(Creer<TFluxFichierTrace>(ANomFichier));
    TFormateurTexte* LFormateur = Creer<TFormateurTexte>(&TEncoding::UTF8(), LFlux.get(), true, FEntete, "  ");
    LFlux.release();
    FFormateur = IPtr<IFormatter>(static_cast<IFormatter*>(LFormateur));
    FNomFichier = ANomFichier;
  }
  return FFormateur.get();
}
