#pragma once
// The service communication of the application: its transport is a channel end point served
// by a communication thread. Start, stop and close become requests queued for the thread; a
// send is written by the main thread itself when nothing of its channel waits for the thread,
// and queued otherwise; the thread's events become actions queued here, executed on the main
// thread by the idle step; the finished thread is collected on the main thread after its last
// event.
//
//   IPtr<IServiceCommunication> LService = CreerServiceCommPointDAttache(LPointDAttache, LAttente, true);
//   LConnecteur->AttacherServiceCommunication(LService);

#include <mutex>

#include "CommunProduits/Communication/ServiceCommunication.h"
#include "CommunProduits/Communication/ThreadCommunication.h"

class TServiceCommPointDAttache : public TServiceCommunication
{
  VN_CLASSE(TServiceCommPointDAttache, TServiceCommunication)
public:
  TServiceCommPointDAttache(const IPtr<IPointDAttacheCanauxCommunication>& APointDAttache, const IPtr<IAttente>& AAttente,
                            bool AEncapsulerMessagesEnModeFlux);
  // A thread still running is stopped by force and collected; its last events go nowhere
  // (the connector detaches, and so stops, the service before letting it go).
  ~TServiceCommPointDAttache() override;

  void Demarrer() override;
  void DemanderArret(bool AForcerFermeture) override;
  // Without a thread the data are dropped.
  void DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange) override;
  void DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison, TypeGraviteErreurCommunication AGravite) override;
  void TraiterFinCommunication() override;
  void EmpilerActionAbonne(TActionAbonneCommunicationPossedee AAction) override;
  void TraiterActionsAbonne() override;
  bool ATraitementsEnAttente() override;

  bool AThread() const { return FThread != nullptr; }

private:
  IPtr<IPointDAttacheCanauxCommunication> FPointDAttache;
  bool FEncapsulerMessagesEnModeFlux;
  TThreadCommunication* FThread = nullptr;  // owned
  TPileObjetsEmpilables FPileInterne;
  TPileObjetsEmpilables FPileExterne;  // guarded by FSectionCritique
  std::mutex FSectionCritique;
  int FAucuneActionDepuisTraitement = -1;  // guarded by FSectionCritique
};

IPtr<IServiceCommunication> CreerServiceCommPointDAttache(const IPtr<IPointDAttacheCanauxCommunication>& APointDAttache,
                                                          const IPtr<IAttente>& AAttente, bool AEncapsulerMessagesEnModeFlux);
