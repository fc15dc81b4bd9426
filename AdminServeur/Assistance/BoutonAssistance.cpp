#include "AdminServeur/Assistance/BoutonAssistance.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"

namespace
{
// The zone of a title panel on its right, and the room between its controls.
constexpr int ZoneDroitePanelTitre = 1;
constexpr int EspacementPanelTitre = 5;
// Room on each side of the caption, at 96 DPI.
constexpr int MargeCaption = 12;

TJeuxCouleurs JeuCourant(const IPtr<IGestionSkin>& ASkin)
{
  if (ASkin)
    return ASkin->GetJeuxCouleursApplication();
  for (const TJeuxCouleurs& J : ListeJeuxCouleurs())
    if (J.Nom == NomJeuCouleursNeutre)
      return J;
  return {};
}

// The caption's width in the font the button takes from its parent.
int LargeurCaption(const std::string& ACaption)
{
  TFont LPolice;
  LPolice.SetName("Tahoma");
  LPolice.SetSize(9);
  LPolice.SetStyle({fsBold});
  return TailleTexteDPI(&LPolice, ACaption, PixelsPerInchEcran()).cx + 2 * AdapterAuDPICourant(MargeCaption);
}
}  // namespace

TBoutonAssistance::TBoutonAssistance(TVnCustomPanelTitre* APanelTitre, const IPtr<IGestionSkin>& ASkin)
    : TBoutonSansImageEcranPrincipaux(APanelTitre, BoutonAssistance_RS_Caption.Texte(), JeuCourant(ASkin).CouleurSombre,
                                      JeuCourant(ASkin).CouleurMoyen, JeuCourant(ASkin).CouleurSombre),
      FGestionSkin(ASkin)
{
  SetName(NomBoutonAssistance);
  SetCursor(crHandPoint);
  SetWidth(LargeurCaption(BoutonAssistance_RS_Caption.Texte()));
  if (APanelTitre)
    (void)APanelTitre->AjouterControle(this, ZoneDroitePanelTitre, EspacementPanelTitre);
}
