#pragma once
// The wait for a peer: while calls to a communication peer are pending, the hourglass shows;
// after three seconds a wait form does, whose "&Interrompre" (when the watcher was made
// interruptible) ends every pending call with "Appel interrompu sur demande de l'utilisateur".
//
//   IPtr<IGestionAttenteMaxInterlocuteur> LPatience(Creer<TPatienceInterlocuteur>(true));
//   IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(
//     Creer<TFabriqueInvocateursInterlocuteurs>(AOptions, LAttente, LPatience));       // calls watched
//
// Main thread only.

#include <cstdint>

#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(PatienceInterlocuteur_RS_AppelInterrompu, "Appel interrompu sur demande de l'utilisateur");

// How long a call may be pending before its wait form shows.
inline constexpr int64_t DelaiAffichagePatienceMs = 3000;

class TPatienceInterlocuteur : public TGestionAttenteMaxInterlocuteur
{
  VN_CLASSE(TPatienceInterlocuteur, TGestionAttenteMaxInterlocuteur)
public:
  explicit TPatienceInterlocuteur(bool AAvecInterruption);
  ~TPatienceInterlocuteur() override;

  bool AvecInterruption() const { return FAvecInterruption; }
  // The indicator of the pending calls; nil while none is pending.
  IProgression* Progression() const { return FProgression.get(); }
  IFabriqueProgression* Fabrique() const { return FFabrique.get(); }
  // Tick count in milliseconds after which the form may show.
  int64_t GetEcheance() const { return FEcheance; }

  void Surveiller() override;

protected:
  void Activer() override;
  void Desactiver() override;
  // Whether the form may show once the delay is over; a descendant may refuse.
  virtual bool AffichagePatienceAutorise() { return true; }

private:
  bool FAvecInterruption;
  IPtr<IFabriqueProgression> FFabrique;
  IPtr<IProgression> FProgression;
  int64_t FEcheance = INT64_MAX;
};
