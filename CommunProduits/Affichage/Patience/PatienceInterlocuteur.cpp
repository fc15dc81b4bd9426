#include "CommunProduits/Affichage/Patience/PatienceInterlocuteur.h"

#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Vcl/Forms.h"

TPatienceInterlocuteur::TPatienceInterlocuteur(bool AAvecInterruption)
    : FAvecInterruption(AAvecInterruption), FFabrique(CreerFabriqueMerePatience(true))
{}

TPatienceInterlocuteur::~TPatienceInterlocuteur()
{
  FProgression = nullptr;
  if (FEcheance != INT64_MAX && Screen)
    Screen->SetCursor(crDefault);
}

void TPatienceInterlocuteur::Activer()
{
  TGestionAttenteMaxInterlocuteur::Activer();
  FEcheance = TickHorloge() + DelaiAffichagePatienceMs;
  // Deferred: nothing shows yet, but the windows are disabled from now on.
  TVnPatienceOptions LOptions{VnPOInfinie};
  if (FAvecInterruption)
    LOptions.Inclure(VnPOAvecInterruption);
  FProgression = FFabrique->Creer(LOptions, "");
  if (Screen)
    Screen->SetCursor(crHourGlass);
}

void TPatienceInterlocuteur::Desactiver()
{
  TGestionAttenteMaxInterlocuteur::Desactiver();
  if (Screen)
    Screen->SetCursor(crDefault);
  FEcheance = INT64_MAX;
  // The last reference: the form goes with it.
  FProgression = nullptr;
}

void TPatienceInterlocuteur::Surveiller()
{
  // Held: interrupting ends the calls, and the last one ending releases the indicator.
  IPtr<IProgression> LProgression = FProgression;
  if (!LProgression)
    return;
  if (LProgression->Interruption()) {
    Interrompre(PatienceInterlocuteur_RS_AppelInterrompu.Texte());
    return;
  }
  if (!LProgression->GetVisible() && TickHorloge() > FEcheance && AffichagePatienceAutorise())
    LProgression->Afficher();
}
