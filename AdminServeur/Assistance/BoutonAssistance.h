#pragma once
// The "Assistance" button of the main window's title panel: a text button in the colours of the
// skin's current set, which the main window shows while the current page offers assistance.
//
//   FBoutonAssistance = Creer<TBoutonAssistance>(FPanelBoutons, FGestionSkin);   // placed at once
//   FBoutonAssistance->OnClick = TNotifyEvent(this, &TFenetre::BoutonAssistanceClick);
//
// Main thread only.

#include "AdminServeur/Application/BandeauBarreOutils.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(BoutonAssistance_RS_Caption, "Assistance");

inline constexpr const char* NomBoutonAssistance = "BtnAssistanceAdminConnexionSrvEcranPri";

class TBoutonAssistance : public TBoutonSansImageEcranPrincipaux
{
  VN_CLASSE(TBoutonAssistance, TBoutonSansImageEcranPrincipaux)
public:
  // Owned by the title panel and placed in its right zone. The skin service may be nil (the
  // neutral colours then).
  TBoutonAssistance(TVnCustomPanelTitre* APanelTitre, const IPtr<IGestionSkin>& ASkin);

private:
  IPtr<IGestionSkin> FGestionSkin;
};
