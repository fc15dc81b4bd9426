#pragma once
// The service side of a process: whether it runs as a service of the machine, and the reporter
// that keeps a pending state alive while a service process starts or stops. The console never
// runs as a service: it holds no service state and never starts the reporter; the product's
// servers do.
//
//   auto LReporter = std::make_unique<TThreadSignalementStatusEnCours>(std::make_shared<TEmetteurStatutServiceNTSystemd>(),
//                                                                     LStatut, TickHorlogeMs() + 30000);
//   LReporter->Start();
//   ...                    // the long start
//   LReporter->Arreter();

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "AdminServeur/Serveurs/I_ServiceNTVarne.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Threads/Thread.h"

class TSingletonServiceNTVarne
{
public:
  TSingletonServiceNTVarne() = delete;
  // True when the command line holds "-svc" or "/svc", in any case.
  static bool EstLance();
  static void DeclarerServiceNTVarne();
  static void RetirerServiceNTVarne();
};

// What the process registers under IServiceNTVarne.
class TServiceNTVarne : public TObjetInterfacable, public IServiceNTVarne
{
  VN_CLASSE(TServiceNTVarne, TObjetInterfacable, IServiceNTVarne)
public:
  bool EstLance() override { return TSingletonServiceNTVarne::EstLance(); }
};

struct TypeStatutServiceNT
{
  uint32_t TypeService = 0;
  uint32_t EtatCourant = 0;
  uint32_t ControlesAcceptes = 0;
  uint32_t CodeSortieWin32 = 0;
  uint32_t CodeSortieSpecifique = 0;
  uint32_t PointControle = 0;
  uint32_t IndicationAttente = 0;
};

// Where a service process tells the machine its status; false when it could not.
class TEmetteurStatutServiceNT
{
public:
  virtual ~TEmetteurStatutServiceNT() = default;
  virtual bool Envoyer(const TypeStatutServiceNT& AStatut) = 0;
};

// systemd's notification socket ($NOTIFY_SOCKET, a path or "@" and an abstract name): one
// "STATUS=" datagram a status, the state's words and the check point.
class TEmetteurStatutServiceNTSystemd : public TEmetteurStatutServiceNT
{
public:
  bool Envoyer(const TypeStatutServiceNT& AStatut) override;
  static std::string TexteStatut(const TypeStatutServiceNT& AStatut);
};

// The machine's table of services (the file back end): the status file that its variable
// CVariableFichierStatutService names, rewritten whole at each status; this is how a service that
// ends tells its own exit code (1000, 1001, 1002), which no exit status of the machine holds.
class TEmetteurStatutServiceNTFichier : public TEmetteurStatutServiceNT
{
public:
  bool Envoyer(const TypeStatutServiceNT& AStatut) override;
};

// The sender of the service manager that started this process: systemd's when $NOTIFY_SOCKET is
// set, the table's when its status file is named, else none.
std::shared_ptr<TEmetteurStatutServiceNT> CreerEmetteurStatutServiceNT();

class TThreadSignalementStatusEnCours : public TThread
{
  VN_CLASSE(TThreadSignalementStatusEnCours, TThread)
public:
  // ATickcountMax: the program's clock (TickHorlogeMs) past which it gives up.
  TThreadSignalementStatusEnCours(std::shared_ptr<TEmetteurStatutServiceNT> AEmetteur, const TypeStatutServiceNT& AStatut,
                                  int64_t ATickcountMax);
  ~TThreadSignalementStatusEnCours() override;
  // The status last sent (its check point counts the sends).
  TypeStatutServiceNT GetStatut();

protected:
  void Execute() override;
  void TerminatedSet() override;

private:
  std::mutex FVerrou;
  std::condition_variable FEvenementFinSignalementStatusEnCours;
  bool FFin = false;
  std::shared_ptr<TEmetteurStatutServiceNT> FEmetteur;
  TypeStatutServiceNT FServiceStatus;
  int64_t FTickcountMax;
};
