#pragma once
// The main-thread face of one communication thread. Registered by its connector as an idle
// application service, it replays at every idle step the events its thread queued, runs the
// deferred work of the intermediaries (batch flushes, reflected messages, inactivity checks) and
// tells the main loop whether anything is left. Switching it on or off waits through the
// application's wait service, which keeps the user interface alive.
//
//   LService->SetActifCommunication(true);    // the end point is open, or the thread's errors are raised
//   ...                                       // idle steps deliver the channel events
//   LService->SetActifCommunication(false);   // graceful stop, forced after 3000 ms
//
// TServiceCommunication is abstract: the service over an end point supplies the thread, the
// queue of its events and the requests it hands to the thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/Communication/AbonneCommunication.h"
#include "CommunProduits/Communication/PileActionsAbonneCommunication.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/I_ServiceVarne.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/InvocateurMultiple.h"

VN_RESOURCESTRING(ServiceCommunication_RS_EchecOuvertureCanal, "Échec de l'ouverture du canal de communication.");
VN_RESOURCESTRING(ServiceCommunication_RS_DelaiOuvertureDepasse,
                  "Le délai maximal pour l'ouverture du canal de communication est dépassé.");

// A graceful stop that takes longer than this is forced.
inline constexpr int64_t DelaiArretServiceCommunication = 3000;

struct IServiceCommunication : IServiceVarne
{
  VN_IID(IServiceCommunication, "{C1889DB8-5827-4BF3-9903-218C72D56BB0}");
  // Lent by the connector, which keeps them.
  virtual std::shared_ptr<TPileInvocationsMultiples> GetPileInvocations() = 0;
  virtual void SetPileInvocations(std::shared_ptr<TPileInvocationsMultiples> AValeur) = 0;
  virtual IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() = 0;
  virtual void SetInvocateurAbonnes(const IPtr<TObjInvocateurMultipleInterface>& AValeur) = 0;
  virtual IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnesDemandesDifferees() = 0;
  virtual void SetInvocateurAbonnesDemandesDifferees(const IPtr<TObjInvocateurMultipleInterface>& AValeur) = 0;
  // Whether the communication is on: from the thread's activation event to its deactivation.
  // (GetActif / SetActif are the application-service switch of IServiceVarne.)
  virtual bool GetActifCommunication() = 0;
  // Waits until the thread has opened its end point (raising the errors it reported otherwise),
  // or until it has stopped.
  virtual void SetActifCommunication(bool AActif) = 0;
  virtual void Demarrer() = 0;
  virtual void DemanderArret(bool AForcerFermeture) = 0;
  // ADonnees is taken over (left empty).
  virtual void DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange) = 0;
  virtual void DemanderExecutionDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption) = 0;
  virtual void DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison, TypeGraviteErreurCommunication AGravite) = 0;
  // 1, 2, ... 2147483647, then 1 again.
  virtual int32_t NouvelIdEchange() = 0;
};

class TServiceCommunication : public TObjetInterfacable, public IServiceCommunication
{
  VN_CLASSE(TServiceCommunication, TObjetInterfacable, IServiceCommunication, IServiceVarne)
public:
  // AActif is the descendant's starting state (off); AReveilSurInactiviteLongue also turns the
  // inactivity checks on (socket end points).
  TServiceCommunication(const IPtr<IAttente>& AAttente, bool AActif, bool AReveilSurInactiviteLongue);
  ~TServiceCommunication() override;

  // The application service.
  bool GetActif() override { return FActif || ATraitementsEnAttente(); }
  void SetActif(bool AActif) override;
  [[nodiscard]] bool Executer() override;
  // Nested steps are accepted: the waits of a switch run idle steps inside a step.
  bool Entrer() override
  {
    ++FProfondeur;
    return true;
  }
  void Sortir() override { --FProfondeur; }

  std::shared_ptr<TPileInvocationsMultiples> GetPileInvocations() override { return FPileInvocations; }
  void SetPileInvocations(std::shared_ptr<TPileInvocationsMultiples> AValeur) override { FPileInvocations = std::move(AValeur); }
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() override { return FInvocateurAbonnes; }
  void SetInvocateurAbonnes(const IPtr<TObjInvocateurMultipleInterface>& AValeur) override { FInvocateurAbonnes = AValeur; }
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnesDemandesDifferees() override { return FInvocateurDemandesDifferees; }
  void SetInvocateurAbonnesDemandesDifferees(const IPtr<TObjInvocateurMultipleInterface>& AValeur) override
  {
    FInvocateurDemandesDifferees = AValeur;
  }
  bool GetActifCommunication() override { return FActif; }
  void SetActifCommunication(bool AActif) override;
  // Raises "Arrêt de l'application en cours..." while the idle services are stopping.
  void Demarrer() override;
  void DemanderExecutionDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption) override;
  int32_t NouvelIdEchange() override;

  // The events of the thread, as the event delegate hands them: each one goes on to every
  // subscriber of the connector, in list order.
  void TraiterActivation();
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string& ANomCanal);
  void TraiterFermetureCanal(uint64_t ACanal);
  void TraiterEnvoiDonnees(uint64_t ACanal, int32_t AIdEchange);
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees);
  void TraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite);
  void TraiterTrace(const std::string& ATrace);

  // What the descendant executes the replayed actions on, and the queue it gives its thread's
  // subscriber proxy.
  IPtr<IAbonneCommunication> GetDelegueAbonne() const { return FDelegueAbonne; }
  IPtr<IAvecPileActionsAbonneCommunication> GetDelegueAvecPileActions() const { return FDelegueAvecPile; }
  IPtr<IAttente> GetAttente() const { return FAttente; }
  bool GetReveilSurInactiviteLongue() const { return FReveilSurInactiviteLongue; }

  // The deactivation event of the thread.
  virtual void TraiterFinCommunication();
  // Communication thread: queue one event and wake the main thread.
  virtual void EmpilerActionAbonne(TActionAbonneCommunicationPossedee AAction) = 0;
  // Main thread: execute the queued events with GetDelegueAbonne().
  virtual void TraiterActionsAbonne() = 0;
  virtual bool ATraitementsEnAttente();

protected:
  // The last value given by NouvelIdEchange (a descendant resuming a numbering).
  void SetDernierIdEchange(int32_t AValeur) { FIdEchange = AValeur; }

private:
  IPtr<IAttente> FAttente;
  bool FActif;
  bool FReveilSurInactiviteLongue;
  std::shared_ptr<TPileInvocationsMultiples> FPileInvocations;
  IPtr<TObjInvocateurMultipleInterface> FInvocateurAbonnes;
  IPtr<TObjInvocateurMultipleInterface> FInvocateurDemandesDifferees;
  int32_t FIdEchange = 0;
  int32_t FProfondeur = 0;
  bool FDemandesDifferees[2] = {false, false};
  IPtr<IAbonneCommunication> FDelegueAbonne;
  IPtr<IAvecPileActionsAbonneCommunication> FDelegueAvecPile;
};

// The collecting subscriber of a switch, with what the switch needs besides its condition.
struct IConditionAttenteActivationServiceCommunication : IInterface
{
  VN_IID(IConditionAttenteActivationServiceCommunication, "{6F2C8E41-93B7-4D0A-B5E8-2A7D19C4F360}");
  // 0: no deadline. Also starts the wait again (not done).
  virtual void SetDelai(int64_t ADelai) = 0;
  // Raises the errors collected, joined with CR LF, when there are any.
  virtual void LeverErreur() = 0;
};

class TConditionAttenteActivationServiceCommunication : public TObjetInterfacable,
                                                        public IConditionFinDAttente,
                                                        public IAbonneCommunication,
                                                        public IConditionAttenteActivationServiceCommunication
{
  VN_CLASSE(TConditionAttenteActivationServiceCommunication, TObjetInterfacable, IConditionFinDAttente, IAbonneCommunication,
            IConditionAttenteActivationServiceCommunication)
public:
  explicit TConditionAttenteActivationServiceCommunication(bool AActivationAttendue) : FActivationAttendue(AActivationAttendue) {}

  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;
  void SetDelai(int64_t ADelai) override;
  void LeverErreur() override;

  void TraiterActivation() override;
  void TraiterDesactivation() override;
  void TraiterOuvertureCanal(uint64_t, const std::string&) override {}
  void TraiterFermetureCanal(uint64_t) override {}
  void TraiterEnvoiDonnees(uint64_t, int32_t) override {}
  void TraiterReceptionDonnees(uint64_t, TBytes&) override {}
  void TraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite) override;
  void TraiterTrace(const std::string&) override {}

private:
  void AjouterErreur(const std::string& AMessage);

  bool FFini = false;
  bool FActivationAttendue;
  int64_t FEcheance = INT64_MAX;
  bool FErreur = false;
  std::string FTexteErreur;
};

// Over once the service has nothing left as an application service, or is switched on again.
class TConditionAttenteArretServiceCommunication : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionAttenteArretServiceCommunication, TObjetInterfacable, IConditionFinDAttente)
public:
  // Not counted: the condition lives within the service's own wait, which may run from its
  // owner's destruction.
  explicit TConditionAttenteArretServiceCommunication(IServiceCommunication* AService) : FService(AService) {}
  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;

private:
  IServiceCommunication* FService;  // weak
  bool FFini = false;
};
