#pragma once
// A service communication whose "thread" is the test itself: the events a thread would report
// go through the real subscriber proxy and action queue, and two services can be joined by a
// byte pipe (what one writes on its channel arrives as received data on the other's).

#include <functional>
#include <mutex>
#include <vector>

#include "CommunProduits/Communication/ConnecteurServiceCommunication.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

class TServiceCommunicationEssai : public TServiceCommunication
{
  VN_CLASSE(TServiceCommunicationEssai, TServiceCommunication)
public:
  explicit TServiceCommunicationEssai(bool AReveilSurInactiviteLongue = false)
      : TServiceCommunication(AttenteConsoleDeTestInterface(), false, AReveilSurInactiviteLongue)
  {
    Thread = CreerProxyAbonneCommunication(GetDelegueAvecPileActions());
  }

  struct TEnvoi
  {
    uint64_t Canal;
    TBytes Donnees;
    int32_t IdEchange;
  };
  struct TFermeture
  {
    uint64_t Canal;
    std::string Raison;
    TypeGraviteErreurCommunication Gravite;
  };

  // What the thread reports, as a real one would (any thread).
  IPtr<IAbonneCommunication> Thread;
  // Reported by Demarrer instead of the activation.
  std::vector<std::string> ErreursDemarrage;
  // Demarrer reports the deactivation alone.
  bool DesactivationAuDemarrage = false;
  // A graceful stop is ignored; only a forced one ends the thread.
  bool ArretForceSeulement = false;
  int NombreDemarrages = 0;
  std::vector<bool> Arrets;  // AForcerFermeture of each request
  std::vector<TEnvoi> Envois;
  std::vector<TFermeture> Fermetures;
  // The far end of the byte pipe, weak, and the channel its data arrives on.
  TServiceCommunicationEssai* Pair = nullptr;
  uint64_t CanalChezPair = 0;

  void Demarrer() override
  {
    TServiceCommunication::Demarrer();
    ++NombreDemarrages;
    if (ErreursDemarrage.empty() && !DesactivationAuDemarrage) {
      Thread->TraiterActivation();
      return;
    }
    for (const std::string& LErreur : ErreursDemarrage)
      Thread->TraiterErreur(CanalCommunicationAucun, LErreur, gecPonctuelle);
    Thread->TraiterDesactivation();
  }
  using TServiceCommunication::SetDernierIdEchange;
  void DemanderArret(bool AForcerFermeture) override
  {
    Arrets.push_back(AForcerFermeture);
    if (AForcerFermeture || !ArretForceSeulement)
      Thread->TraiterDesactivation();
  }
  void DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange) override
  {
    TBytes LDonnees = std::move(ADonnees);
    ADonnees.clear();
    Envois.push_back({ACanal, LDonnees, AIdEchange});
    if (Pair) {
      TBytes LCopie = LDonnees;
      Pair->Thread->TraiterReceptionDonnees(CanalChezPair, LCopie);
    }
    if (AIdEchange != 0)
      Thread->TraiterEnvoiDonnees(ACanal, AIdEchange);
  }
  void DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison, TypeGraviteErreurCommunication AGravite) override
  {
    Fermetures.push_back({ACanal, ARaison, AGravite});
    Thread->TraiterFermetureCanal(ACanal);
    if (Pair)
      Pair->Thread->TraiterFermetureCanal(CanalChezPair);
  }
  void EmpilerActionAbonne(TActionAbonneCommunicationPossedee AAction) override
  {
    {
      std::lock_guard<std::mutex> LVerrou(FVerrou);
      FPileExterne.Empiler(AAction.release());
    }
    GetAttente()->Reveiller(this);
  }
  void TraiterActionsAbonne() override
  {
    {
      std::lock_guard<std::mutex> LVerrou(FVerrou);
      FPileInterne.TransfererDepuis(FPileExterne);
    }
    TObjetEmpilable* LObjet;
    while (FPileInterne.TryDepiler(LObjet)) {
      TActionAbonneCommunicationPossedee LAction(static_cast<TActionAbonneCommunication*>(LObjet));
      LAction->Executer(GetDelegueAbonne());
    }
  }
  bool ATraitementsEnAttente() override
  {
    std::lock_guard<std::mutex> LVerrou(FVerrou);
    return TServiceCommunication::ATraitementsEnAttente() || !FPileExterne.EstVide() || !FPileInterne.EstVide();
  }

private:
  std::mutex FVerrou;
  TPileObjetsEmpilables FPileExterne;
  TPileObjetsEmpilables FPileInterne;
};

// The message of the exception the action raises, empty when it raises none.
inline std::string MessageDe(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const Exception& E) {
    return E.Message;
  }
  return "";
}

// Runs the idle steps until every idle service is done (bounded, so that a fault cannot hang).
inline void PomperEtapesInactivite()
{
  for (int i = 0; i < 100 && !TServicesApplication::Invoquer(dsiIdle); ++i) {}
}

// Records what a connector tells its subscribers.
class TAbonneCommunicationEssai : public TObjetInterfacable, public IAbonneCommunication, public IAbonneServiceAvecDemandesDifferees
{
  VN_CLASSE(TAbonneCommunicationEssai, TObjetInterfacable, IAbonneCommunication, IAbonneServiceAvecDemandesDifferees)
public:
  std::vector<std::string> Evenements;
  // Taken from the received data when set.
  bool PrendreDonnees = false;
  std::vector<TBytes> Donnees;

  void TraiterActivation() override { Evenements.push_back("activation"); }
  void TraiterDesactivation() override { Evenements.push_back("desactivation"); }
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string& ANom) override
  {
    Evenements.push_back("ouverture " + std::to_string(ACanal) + " " + ANom);
  }
  void TraiterFermetureCanal(uint64_t ACanal) override { Evenements.push_back("fermeture " + std::to_string(ACanal)); }
  void TraiterEnvoiDonnees(uint64_t ACanal, int32_t AId) override
  {
    Evenements.push_back("envoi " + std::to_string(ACanal) + " " + std::to_string(AId));
  }
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees) override
  {
    Evenements.push_back("reception " + std::to_string(ACanal) + " " + std::to_string(ADonnees.size()));
    Donnees.push_back(ADonnees);
    if (PrendreDonnees)
      ADonnees.clear();
  }
  void TraiterErreur(uint64_t, const std::string& AMessage, TypeGraviteErreurCommunication AGravite) override
  {
    Evenements.push_back("erreur " + AMessage + " " + std::to_string(AGravite));
  }
  void TraiterTrace(const std::string& ATrace) override { Evenements.push_back("trace " + ATrace); }
  void ExecuterDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption) override
  {
    Evenements.push_back(AOption == oedExecuterAvantTraitements ? "avant" : "apres");
  }
  void VerifierInactivite() override { Evenements.push_back("inactivite"); }
};
