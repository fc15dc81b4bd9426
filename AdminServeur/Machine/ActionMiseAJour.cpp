#include "AdminServeur/Machine/ActionMiseAJour.h"

#include "AdminServeur/Machine/FrameConfigMaj.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Vcl/Forms.h"

TVnBoiteDeDialogueGenerale* CreerBoiteConfigMaj(TComponent* AOwner, const IPtr<IClientSvcMaj>& AClient, TFrameConfigMaj*& AFrame)
{
  AFrame = Creer<TFrameConfigMaj>(nullptr);
  TVnBoiteDeDialogueGenerale* LBoite = nullptr;
  try {
    LBoite = TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(AOwner, {VnBFermer},
                                                                                  ActionMiseAJour_RS_TitreFicheConfigMaj.Texte(), AFrame);
  } catch (...) {
    AFrame->Free();
    throw;
  }
  AFrame->AffecterClient(AClient);
  LBoite->CalculerDimensions(true);
  return LBoite;
}

TAction_MiseAJour::TAction_MiseAJour(TComponent* AOwner) : TAction(AOwner)
{
  SetCaption(ActionMiseAJour_RS_CmdMiseAJour.Texte());
  OnExecute = TNotifyEvent(this, &TAction_MiseAJour::SurExecution);
}

void TAction_MiseAJour::SurExecution(TObject*)
{
  const IPtr<IClientSvcMaj> LClient = TSingletonDictionnaireExtensions::Get<IClientSvcMaj>();
  TFrameConfigMaj* LFrame = nullptr;
  TObjetPossede<TVnBoiteDeDialogueGenerale> LBoite(
    CreerBoiteConfigMaj(Application ? Application->GetMainForm() : nullptr, LClient, LFrame));
  (void)LBoite->ShowModal();
}
