#pragma once
// The connector stands between an interlocutor and one service communication. It owns the two
// subscriber lists through which the service reports channel events and asks for deferred
// work, forwards the interlocutor's requests to the attached service, and registers that
// service as an idle application service, so that the main loop drives it.
//
//   class TConnecteurEssai : public TConnecteurServiceCommunication {
//   public:
//     TConnecteurEssai(...) : TConnecteurServiceCommunication(LFabrique, ProtocoleCommunication) {
//       AttacherServiceCommunication(LService);     // from now on driven by the idle steps
//     }
//   };
//   LConnecteur->GetInvocateurAbonnes()->Abonner(LAbonne, false);
//   LConnecteur->SetActif(true);                    // waits until the end point is open
//
// Subscribers are called in list order; the failure of one is dropped and the next one is still
// called. Main thread only.

#include <sys/socket.h>

#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Communication/ServiceCommunication.h"

struct IConnecteurServiceCommunication : IConnecteurInterlocuteur
{
  VN_IID(IConnecteurServiceCommunication, "{0E55A671-575B-4BA6-82D0-55FEBD9D580E}");
  // The protocol number of the transport blocks: 17, or 3 on the update-service pipe.
  virtual uint32_t GetProtocole() = 0;
  // Of IAbonneCommunication.
  virtual IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() = 0;
  // Of IAbonneServiceAvecDemandesDifferees.
  virtual IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnesDemandesDifferees() = 0;
  virtual void Demarrer() = 0;
  virtual void DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange) = 0;
  virtual void DemanderExecutionDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption) = 0;
  virtual void DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison, TypeGraviteErreurCommunication AGravite) = 0;
  // Stops the attached service and lets it go.
  virtual void Detacher() = 0;
};

struct IConnecteurSockets : IConnecteurServiceCommunication
{
  VN_IID(IConnecteurSockets, "{6E4D8409-EA81-4706-8AFD-424C8D1A40E8}");
  virtual sockaddr_storage GetAdresse() = 0;
  virtual void SetAdresse(const sockaddr_storage& AAdresse) = 0;
};

class TConnecteurServiceCommunication : public TObjetInterfacable, public IConnecteurServiceCommunication
{
  VN_CLASSE(TConnecteurServiceCommunication, TObjetInterfacable, IConnecteurServiceCommunication, IConnecteurInterlocuteur)
public:
  TConnecteurServiceCommunication(const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs, uint32_t AProtocole);
  ~TConnecteurServiceCommunication() override;

  bool GetActif() override { return FService && FService->GetActifCommunication(); }
  void SetActif(bool AActif) override;
  IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return FFabriqueInvocateurs; }

  uint32_t GetProtocole() override { return FProtocole; }
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() override { return FInvocateurAbonnes; }
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnesDemandesDifferees() override { return FInvocateurDemandesDifferees; }
  void Demarrer() override;
  void DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange) override;
  void DemanderExecutionDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption) override;
  void DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison, TypeGraviteErreurCommunication AGravite) override;
  void Detacher() override { AttacherServiceCommunication(nullptr); }

  IPtr<IServiceCommunication> GetServiceCommunication() const { return FService; }
  // The previous service is stopped, unregistered and given back its loans; the new one gets the
  // queue and both invokers, and is registered on the idle trigger (not activated). Raises
  // "Arrêt de l'application en cours..." while the idle services are stopping.
  void AttacherServiceCommunication(const IPtr<IServiceCommunication>& AService);

private:
  IPtr<IFabriqueInvocateursInterlocuteurs> FFabriqueInvocateurs;
  uint32_t FProtocole;
  std::shared_ptr<TPileInvocationsMultiples> FPileInvocations;
  IPtr<TObjInvocateurMultipleInterface> FInvocateurAbonnes;
  IPtr<TObjInvocateurMultipleInterface> FInvocateurDemandesDifferees;
  IPtr<IServiceCommunication> FService;
};
