#include "CommunProduits/Serialisation/AfficheurTrace.h"

#include "CommunProduits/Serialisation/FormatageResultat.h"

void TAfficheurTrace::AfficherTrace(const std::string& ATitre, const std::string& ATexte, const std::string& ACle, bool ASiChange,
                                    uint8_t AMode)
{
  if (FSuspension != 0)
    return;
  std::string LPrecedent;
  if (ASiChange) {
    auto LIt = FDerniersTextes.find(ACle);
    if (LIt != FDerniersTextes.end()) {
      if (LIt->second == ATexte)
        return;
      LPrecedent = LIt->second;
    }
  }
  FDerniersTextes[ACle] = ATexte;
  Afficher(ATitre, ATexte, LPrecedent, AMode);
}

void TAfficheurTrace::AfficherResultat(const std::string& ATitre, const IPtr<IResultat>& AResultat, const std::string& ACle, bool ASiChange,
                                       uint8_t AMode)
{
  AfficherTrace(ATitre, TexteResultatAvecDetails(AResultat, 0), ACle, ASiChange, AMode);
}
