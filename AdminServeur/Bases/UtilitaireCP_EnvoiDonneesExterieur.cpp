#include "AdminServeur/Bases/UtilitaireCP_EnvoiDonneesExterieur.h"

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "Plateforme/Vcl/Forms.h"

std::string HTMLAvertissementEnvoiDonneesExterieur()
{
  return "<p><b><span style=\"color:#ff0000\">ATTENTION!</span> - Message interne - <span style=\"color:#ff0000\">ATTENTION!</span></b></p>"
         "<p>Vous vous appr&ecirc;tez &agrave; envoyer des donn&eacute;es client &agrave; l'ext&eacute;rieur d'Varneth.</p>"
         "<p>&Ecirc;tes vous s&ucirc;r de vouloir continuer ?</p>";
}

void TNotifyUpdateYesBtnState::OnCBConfirmationCheck(TObject*)
{
  FBoiteConfirmation->SetBoutonActif(VnBYes, FBoiteConfirmation->GetCheckBoxChecked(NomCaseConfirmationEnvoi));
}

TVnConfirmationNCheckBox* CreerBoiteEnvoiDonneesExterieur(TComponent* AOwner)
{
  auto* LBoite = Creer<TVnConfirmationNCheckBox>(AOwner, TVnBDBoutons{VnBYes, VnBNo});
  auto* LNotification = Creer<TNotifyUpdateYesBtnState>(LBoite, LBoite);
  LBoite->SetDisplayHTML(true);
  LBoite->SetTitreMessage("");
  LBoite->SetTitreQuestion("");
  LBoite->SetTexteQuestion("");
  LBoite->SetTexteMessage(HTMLAvertissementEnvoiDonneesExterieur());
  LBoite->AjouterUneCheckBox(UtilitaireCP_EnvoiDonneesExterieur_RS_Confirmation, 1, NomCaseConfirmationEnvoi, -1, false,
                             TNotifyEvent(LNotification, &TNotifyUpdateYesBtnState::OnCBConfirmationCheck));
  LBoite->SetBoutonActif(VnBYes, false);
  return LBoite;
}

bool ConfirmerEnvoiDonneesExterieur(bool AEstBaseClient)
{
  if (!AEstBaseClient)
    return true;
  TObjetPossede<TVnConfirmationNCheckBox> LBoite(CreerBoiteEnvoiDonneesExterieur(Application->GetMainForm()));
  LBoite->Afficher(true);
  return LBoite->BoutonEnfonce() == VnBYes && LBoite->GetCheckBoxChecked(NomCaseConfirmationEnvoi);
}
