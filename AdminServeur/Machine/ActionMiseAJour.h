#pragma once
// The menu command that opens the update settings of the process's own update client in a dialog.
//
//   auto* LAction = Creer<TAction_MiseAJour>(LMenuConfiguration);
//   LMenuConfiguration->AjouterActionConfiguration(SecteurAPropos, LAction, aLaSuite);

#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/ActnList.h"

class TFrameConfigMaj;
class TVnBoiteDeDialogueGenerale;

VN_RESOURCESTRING(ActionMiseAJour_RS_CmdMiseAJour, "Mise à jour ...");
VN_RESOURCESTRING(ActionMiseAJour_RS_TitreFicheConfigMaj, "Mise à jour");

// The dialog with the close button holding a settings frame bound to AClient, fitted to it, not
// shown; the frame is a child of the dialog and goes with it.
TVnBoiteDeDialogueGenerale* CreerBoiteConfigMaj(TComponent* AOwner, const IPtr<IClientSvcMaj>& AClient, TFrameConfigMaj*& AFrame);

class TAction_MiseAJour : public TAction
{
  VN_CLASSE(TAction_MiseAJour, TAction)
public:
  explicit TAction_MiseAJour(TComponent* AOwner = nullptr);

private:
  // The process-wide update client must be registered.
  void SurExecution(TObject* ASender);
};
