#pragma once
// The pending-exchange watcher: it keeps the synchronous calls that wait for their answer, looks
// at them at every idle moment while there are some, and can interrupt them all with a message.
// The interruption travels as an answer to the far end and back, so that each waiting call ends
// with EInterruptionAttenteReponse. Descendants decide when to interrupt: TTimeoutInterlocuteur
// after a maximum duration, the console's wait dialog when the user asks.
//
//   IPtr<IGestionAttenteMaxInterlocuteur> LPatience(Creer<TTimeoutInterlocuteur>());  // the option's limit
//   IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(
//     Creer<TFabriqueInvocateursInterlocuteurs>(AOptions, LAttente, LPatience));       // calls watched
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_ServiceVarne.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

VN_RESOURCESTRING(GestionAttenteMaxInterlocuteur_RS_InterruptionEnCours, "Interruption en cours.");
VN_RESOURCESTRING(GestionAttenteMaxInterlocuteur_RS_DureeMaxDepassee, "La durée d'exécution maximale est dépassée.");

// The limit used when no reader is installed: the declared default of the option.
inline constexpr int32_t DelaiAttenteMaxParDefaut = 300000;

// The maximum wait of a TTimeoutInterlocuteur is a library option, held by the settings
// subsystem above this one, which registers its reader at start-up
// (TInscriptionService<ILecteurDelaiAttenteMax>).
struct ILecteurDelaiAttenteMax : IInterface
{
  VN_IID(ILecteurDelaiAttenteMax, "{4A897A8B-463B-4606-98C5-FB8088465C13}");
  // Milliseconds, 0 for no limit.
  virtual int32_t DelaiAttenteMax() = 0;
};
// The registered reader's value, DelaiAttenteMaxParDefaut while none is registered.
int32_t DelaiAttenteMaxInterlocuteur();

struct IInfoEchangeInterlocuteur : IInterface
{
  VN_IID(IInfoEchangeInterlocuteur, "{B587C50D-9D46-4CF5-85AA-19390BD7B5AA}");
  virtual IPtr<IInterlocuteur> GetInterlocuteur() = 0;
  virtual int32_t GetNumeroAppel() = 0;
  virtual void Interrompre(const std::string& AMessage) = 0;
};

class TInfoEchangeInterlocuteur : public TObjetInterfacable, public IInfoEchangeInterlocuteur
{
  VN_CLASSE(TInfoEchangeInterlocuteur, TObjetInterfacable, IInfoEchangeInterlocuteur)
public:
  TInfoEchangeInterlocuteur(const IPtr<IInterlocuteur>& AInterlocuteur, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
                            int32_t AAutorisations)
      : TObjetInterfacable(true),
        FInterlocuteur(AInterlocuteur),
        FIdSource(AIdSource),
        FIdCible(AIdCible),
        FNumeroAppel(ANumeroAppel),
        FAutorisations(AAutorisations)
  {}

  IPtr<IInterlocuteur> GetInterlocuteur() override { return FInterlocuteur; }
  int32_t GetNumeroAppel() override { return FNumeroAppel; }
  void Interrompre(const std::string& AMessage) override;

private:
  IPtr<IInterlocuteur> FInterlocuteur;
  TGUID FIdSource;
  TGUID FIdCible;
  int32_t FNumeroAppel;
  int32_t FAutorisations;
};

class TGestionAttenteMaxInterlocuteur : public TObjetInterfacable, public IGestionAttenteMaxInterlocuteur
{
  VN_CLASSE(TGestionAttenteMaxInterlocuteur, TObjetInterfacable, IGestionAttenteMaxInterlocuteur)
public:
  // Registers its idle service (off until an exchange starts).
  TGestionAttenteMaxInterlocuteur();
  ~TGestionAttenteMaxInterlocuteur() override;

  // Raises "Interruption en cours." while an interruption is in progress, recording nothing.
  void DebuterEchange(const IPtr<IInterlocuteur>& AInterlocuteur, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
                      int32_t AAutorisations) override;
  // Nothing when the exchange is not listed.
  void TerminerEchange(const IPtr<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) override;
  // Interrupts every exchange listed; new exchanges are refused until the list has emptied.
  void Interrompre(const std::string& AMessage);

  size_t NombreEchanges() const { return FEchanges.size(); }
  bool InterruptionEnCours() const { return FInterruptionEnCours; }
  bool ServiceActif() const;

  // Run at every idle moment while at least one exchange is listed.
  virtual void Surveiller() = 0;

protected:
  virtual void Activer();
  virtual void Desactiver();

private:
  std::vector<IPtr<IInfoEchangeInterlocuteur>> FEchanges;  // in start order
  IPtr<IServiceVarne> FService;
  bool FInterruptionEnCours = false;
};

// Interrupts the calls of a run of overlapping exchanges once the first of them has lasted
// longer than the maximum duration.
class TTimeoutInterlocuteur : public TGestionAttenteMaxInterlocuteur
{
  VN_CLASSE(TTimeoutInterlocuteur, TGestionAttenteMaxInterlocuteur)
public:
  // The maximum duration of the library option Interlocuteur.DelaiAttenteMax.
  TTimeoutInterlocuteur() : TTimeoutInterlocuteur(DelaiAttenteMaxInterlocuteur()) {}
  // ADureeMax in milliseconds, 0 for no limit.
  explicit TTimeoutInterlocuteur(int32_t ADureeMax) : FDureeMax(ADureeMax) {}

  int32_t GetDureeMax() const { return FDureeMax; }
  // Tick count in milliseconds; INT64_MAX when there is none.
  int64_t GetEcheance() const { return FEcheance; }

  void Surveiller() override;

protected:
  void Activer() override;

private:
  int32_t FDureeMax;
  int64_t FEcheance = INT64_MAX;
};
