#pragma once
// Events of a communication thread carried to the main thread. The thread is given a proxy
// subscriber whose every call becomes an action object handed to a queue; the main thread later
// executes the actions, in order, against the real subscriber. The queue and its lock belong to
// the service communication that owns the thread.
//
//   IPtr<IAbonneCommunication> LProxy = CreerProxyAbonneCommunication(LAvecPile);   // for the thread
//   LProxy->TraiterReceptionDonnees(LCanal, LTampon);     // queued; LTampon is left empty
//   ...                                                   // main thread:
//   LAction->Executer(LAbonne); LAction->Free();

#include <memory>
#include <string>

#include "CommunProduits/Communication/AbonneCommunication.h"
#include "CommunProduits/Fondation/ObjetEmpilable.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TActionAbonneCommunication : public TObjetEmpilable
{
  VN_CLASSE(TActionAbonneCommunication, TObjetEmpilable)
public:
  virtual void Executer(const IPtr<IAbonneCommunication>& AAbonne) = 0;
};

// Frees through Free, as every object of the system.
using TActionAbonneCommunicationPossedee = TObjetPossede<TActionAbonneCommunication>;

struct IAvecPileActionsAbonneCommunication : IInterface
{
  VN_IID(IAvecPileActionsAbonneCommunication, "{3BC6D91C-C638-40FE-82B7-E5975B530B39}");
  // Takes the action over and queues it; may be called from the communication thread.
  virtual void EmpilerAction(TActionAbonneCommunicationPossedee AAction) = 0;
};

class TActionTraiterActivation : public TActionAbonneCommunication
{
  VN_CLASSE(TActionTraiterActivation, TActionAbonneCommunication)
public:
  void Executer(const IPtr<IAbonneCommunication>& AAbonne) override { AAbonne->TraiterActivation(); }
};

class TActionTraiterDesactivation : public TActionAbonneCommunication
{
  VN_CLASSE(TActionTraiterDesactivation, TActionAbonneCommunication)
public:
  void Executer(const IPtr<IAbonneCommunication>& AAbonne) override { AAbonne->TraiterDesactivation(); }
};

class TActionTraiterOuvertureCanal : public TActionAbonneCommunication
{
  VN_CLASSE(TActionTraiterOuvertureCanal, TActionAbonneCommunication)
public:
  TActionTraiterOuvertureCanal(uint64_t ACanal, const std::string& ANomCanal);
  void Executer(const IPtr<IAbonneCommunication>& AAbonne) override { AAbonne->TraiterOuvertureCanal(FCanal, FNomCanal); }

private:
  uint64_t FCanal;
  std::string FNomCanal;
};

class TActionTraiterFermetureCanal : public TActionAbonneCommunication
{
  VN_CLASSE(TActionTraiterFermetureCanal, TActionAbonneCommunication)
public:
  explicit TActionTraiterFermetureCanal(uint64_t ACanal) : FCanal(ACanal) {}
  void Executer(const IPtr<IAbonneCommunication>& AAbonne) override { AAbonne->TraiterFermetureCanal(FCanal); }

private:
  uint64_t FCanal;
};

class TActionTraiterEnvoiDonnees : public TActionAbonneCommunication
{
  VN_CLASSE(TActionTraiterEnvoiDonnees, TActionAbonneCommunication)
public:
  TActionTraiterEnvoiDonnees(uint64_t ACanal, int32_t AIdEchange) : FCanal(ACanal), FIdEchange(AIdEchange) {}
  void Executer(const IPtr<IAbonneCommunication>& AAbonne) override { AAbonne->TraiterEnvoiDonnees(FCanal, FIdEchange); }

private:
  uint64_t FCanal;
  int32_t FIdEchange;
};

class TActionTraiterReceptionDonnees : public TActionAbonneCommunication
{
  VN_CLASSE(TActionTraiterReceptionDonnees, TActionAbonneCommunication)
public:
  // Takes the bytes and leaves ADonnees empty: the thread reuses its buffer at once.
  TActionTraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees);
  // The subscribers share the action's own array: one may take the data and empty it.
  void Executer(const IPtr<IAbonneCommunication>& AAbonne) override { AAbonne->TraiterReceptionDonnees(FCanal, FDonnees); }

private:
  uint64_t FCanal;
  TBytes FDonnees;
};

class TActionTraiterErreur : public TActionAbonneCommunication
{
  VN_CLASSE(TActionTraiterErreur, TActionAbonneCommunication)
public:
  TActionTraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite);
  void Executer(const IPtr<IAbonneCommunication>& AAbonne) override { AAbonne->TraiterErreur(FCanal, FMessage, FGravite); }

private:
  uint64_t FCanal;
  std::string FMessage;
  TypeGraviteErreurCommunication FGravite;
};

class TActionTraiterTrace : public TActionAbonneCommunication
{
  VN_CLASSE(TActionTraiterTrace, TActionAbonneCommunication)
public:
  explicit TActionTraiterTrace(const std::string& ATrace);
  void Executer(const IPtr<IAbonneCommunication>& AAbonne) override { AAbonne->TraiterTrace(FTrace); }

private:
  std::string FTrace;
};

// Every event becomes an action handed to AAvecPile; nothing of it runs on the calling thread.
class TProxyAbonneCommunication : public TObjetInterfacable, public IAbonneCommunication
{
  VN_CLASSE(TProxyAbonneCommunication, TObjetInterfacable, IAbonneCommunication)
public:
  explicit TProxyAbonneCommunication(const IPtr<IAvecPileActionsAbonneCommunication>& AAvecPile) : FAvecPile(AAvecPile) {}

  void TraiterActivation() override;
  void TraiterDesactivation() override;
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string& ANomCanal) override;
  void TraiterFermetureCanal(uint64_t ACanal) override;
  void TraiterEnvoiDonnees(uint64_t ACanal, int32_t AIdEchange) override;
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees) override;
  void TraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite) override;
  void TraiterTrace(const std::string& ATrace) override;

private:
  IPtr<IAvecPileActionsAbonneCommunication> FAvecPile;
};

IPtr<IAbonneCommunication> CreerProxyAbonneCommunication(const IPtr<IAvecPileActionsAbonneCommunication>& AAvecPile);
