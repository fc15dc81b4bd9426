#pragma once
// The explicit confirmation asked before an export sends a customer's database outside: a warning
// whose Yes button stays disabled until the user ticks that the message was read.
//
//   if (!ConfirmerEnvoiDonneesExterieur(LEstBaseClient)) return;
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(UtilitaireCP_EnvoiDonneesExterieur_RS_Confirmation, "J'ai bien lu le message et confirme l'envoi");

inline constexpr const char* NomCaseConfirmationEnvoi = "confirmation";

// The warning's three paragraphs.
std::string HTMLAvertissementEnvoiDonneesExterieur();

// Keeps the box's Yes button enabled exactly while its confirmation is ticked.
class TNotifyUpdateYesBtnState : public TComponent
{
  VN_CLASSE(TNotifyUpdateYesBtnState, TComponent)
public:
  TNotifyUpdateYesBtnState(TComponent* AOwner, TVnConfirmationNCheckBox* ABoite) : TComponent(AOwner), FBoiteConfirmation(ABoite) {}
  void OnCBConfirmationCheck(TObject* ASender);

private:
  TVnConfirmationNCheckBox* FBoiteConfirmation;  // weak: the box owns this object
};

// The box, built and not shown, Yes disabled; owned by AOwner.
TVnConfirmationNCheckBox* CreerBoiteEnvoiDonneesExterieur(TComponent* AOwner);

// True when the export may go on: at once for a base that is not a customer's, else only after
// Yes with the confirmation ticked.
bool ConfirmerEnvoiDonneesExterieur(bool AEstBaseClient);
