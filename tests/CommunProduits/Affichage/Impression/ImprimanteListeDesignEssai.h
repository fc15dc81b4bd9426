#pragma once
// What a host of the print setup panel does with it: shows the settings panel of the output kind
// chosen, and reads the page layout into the report options when the user prints.

#include <string>

#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"
#include "CommunProduits/Affichage/Impression/VnSkinImprimanteListeDesign.h"

enum class TSortieEssai { Imprimante, Email, PDF };

inline void ChoisirSortie(TVnSkinImprimanteListeDesign& P, TSortieEssai ASortie)
{
  P.RBSortieImprimante->SetChecked(ASortie == TSortieEssai::Imprimante);
  P.RBSortieEmail->SetChecked(ASortie == TSortieEssai::Email);
  P.RBSortiePDF->SetChecked(ASortie == TSortieEssai::PDF);
  P.PanelImprimante->SetVisible(ASortie == TSortieEssai::Imprimante);
  P.PanelEmail->SetVisible(ASortie == TSortieEssai::Email);
  P.PanelPDF->SetVisible(ASortie == TSortieEssai::PDF);
  P.PanelIcal->SetVisible(false);
  P.PanelMaileva->SetVisible(false);
}

// The page layout as the panel shows it, into the report options.
inline void LireMiseEnPage(TVnSkinImprimanteListeDesign& P, TOptionsRapport& AOptions)
{
  AOptions.Orientation = P.Paysage->GetChecked() ? poLandscape : poPortrait;
  AOptions.MargesPage = Impression::TMarges(P.EGauche->GetValue(), P.EHaut->GetValue(), P.EDroite->GetValue(), P.EBas->GetValue());
}
