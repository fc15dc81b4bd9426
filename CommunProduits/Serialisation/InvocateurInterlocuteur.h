#pragma once
// The invokers that carry the calls of proxies through an interlocutor: a call that waits for
// its answer (or goes one way for proxies that allow it), and notifications to every connected
// peer.

#include "CommunProduits/Serialisation/I_GestionnaireReponsesServicesInvocables.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"

VN_RESOURCESTRING(InvocateurInterlocuteur_RS_AttenteInterrompue, "L'attente a été interrompue avant d'obtenir une réponse.");

class TAbonneReponseServiceInvocableSynchrone : public TObjetInterfacable,
                                                public IConditionFinDAttente,
                                                public IAbonneReponseServiceInvocableSynchrone
{
  VN_CLASSE(TAbonneReponseServiceInvocableSynchrone, TObjetInterfacable, IConditionFinDAttente, IAbonneReponseServiceInvocable,
            IAbonneReponseServiceInvocableSynchrone)
public:
  explicit TAbonneReponseServiceInvocableSynchrone(bool AInterruptible) : TObjetInterfacable(true), FInterruptible(AInterruptible) {}

  void SurReponse(int32_t AIndice, const IPtr<IContexteSerialisation>& AContexte, const TBytes& AOctets, int32_t AAutorisations) override
  {
    FReponse = AOctets;
  }
  void SurException(std::exception_ptr AException) override { FException = AException; }
  void SurFin(bool AAvecErreur, const std::string& AMessage) override;
  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;
  void Attendre(TBytes& AReponse, const IPtr<IAttente>& AAttente, int64_t ADelaiMaxAvantVerif) override;

private:
  bool FInterruptible;
  bool FInterrompue = false;
  bool FFinie = false;
  TBytes FReponse;
  std::exception_ptr FException;
};

class TInvocateurInterlocuteur : public TObjetInterfacable, public IInvocateurService
{
  VN_CLASSE(TInvocateurInterlocuteur, TObjetInterfacable, IInvocateurService)
public:
  TInvocateurInterlocuteur(const IPtr<IInterlocuteur>& AInterlocuteur, int32_t AOptions, bool ASansReponse)
      : TObjetInterfacable(true), FInterlocuteur(AInterlocuteur), FOptions(AOptions), FSansReponse(ASansReponse)
  {}

  int32_t GetTypeDeClient() override { return FOptions; }
  bool EstSansReponse() override { return FSansReponse; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FInterlocuteur->GetContexte(); }

protected:
  IPtr<IInterlocuteur> FInterlocuteur;
  int32_t FOptions;
  bool FSansReponse;
};

class TInvocateurServiceInterlocuteur : public TInvocateurInterlocuteur
{
  VN_CLASSE(TInvocateurServiceInterlocuteur, TInvocateurInterlocuteur)
public:
  // APatience may be nil.
  TInvocateurServiceInterlocuteur(const IPtr<IInterlocuteur>& AInterlocuteur, int32_t AOptions, const TGUID& AIdCible,
                                  const IPtr<IAttente>& AAttente, const IPtr<IGestionAttenteMaxInterlocuteur>& APatience)
      : TInvocateurInterlocuteur(AInterlocuteur, AOptions, false), FIdCible(AIdCible), FAttente(AAttente), FPatience(APatience)
  {}

  void Invoquer(TBytes& AReponse, const TGUID& AGuidService, int32_t AIndiceMethode, TBytes& AParametres, int32_t AAutorisations,
                bool AAsynchronePossible) override;

private:
  TGUID FIdCible;
  IPtr<IAttente> FAttente;
  IPtr<IGestionAttenteMaxInterlocuteur> FPatience;
};

class TInvocateurNotificationInterlocuteur : public TInvocateurInterlocuteur
{
  VN_CLASSE(TInvocateurNotificationInterlocuteur, TInvocateurInterlocuteur)
public:
  TInvocateurNotificationInterlocuteur(const IPtr<IInterlocuteur>& AInterlocuteur, int32_t AOptions)
      : TInvocateurInterlocuteur(AInterlocuteur, AOptions, true)
  {}

  void Invoquer(TBytes& AReponse, const TGUID& AGuidService, int32_t AIndiceMethode, TBytes& AParametres, int32_t AAutorisations,
                bool AAsynchronePossible) override;
};

class TInvocateurCallbackInterlocuteur;

// Flags its callback invoker when the peer that passed the callback disappears.
class TAbonneInterlocuteurPourCallback : public TObjetInterfacable, public IAbonneDisparitionPair
{
  VN_CLASSE(TAbonneInterlocuteurPourCallback, TObjetInterfacable, IAbonneDisparitionPair)
public:
  explicit TAbonneInterlocuteurPourCallback(TInvocateurCallbackInterlocuteur* AInvocateur)
      : TObjetInterfacable(true), FInvocateur(AInvocateur)
  {}
  void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) override;

private:
  TInvocateurCallbackInterlocuteur* FInvocateur;  // weak: it unsubscribes this one when it goes
};

// Calls back, under its call number, a callback object that the peer passed as a parameter;
// never waits. Its destruction tells the peer that the callback will not be called again.
class TInvocateurCallbackInterlocuteur : public TInvocateurInterlocuteur
{
  VN_CLASSE(TInvocateurCallbackInterlocuteur, TInvocateurInterlocuteur)
public:
  TInvocateurCallbackInterlocuteur(const IPtr<IInterlocuteur>& AInterlocuteur, int32_t AOptions, const TGUID& AIdCible,
                                   int32_t ANumeroAppel, int32_t AAutorisations);
  ~TInvocateurCallbackInterlocuteur() override;

  void Invoquer(TBytes& AReponse, const TGUID& AGuidService, int32_t AIndiceMethode, TBytes& AParametres, int32_t AAutorisations,
                bool AAsynchronePossible) override;
  // The peer's identifier disappeared: every later call is dropped.
  void SignalerPairDisparu() { FPairDisparu = true; }
  bool GetPairDisparu() const { return FPairDisparu; }
  TGUID GetIdCible() const { return FIdCible; }

private:
  TGUID FIdCible;
  int32_t FNumeroAppel;
  int32_t FDrapeaux;
  bool FPairDisparu = false;
  IPtr<IAvecAbonnesDisparitionPairs> FDisparitions;
  IPtr<IAbonneDisparitionPair> FAbonne;
};

class TFabriqueInvocateursInterlocuteurs : public TObjetInterfacable, public IFabriqueInvocateursInterlocuteurs
{
  VN_CLASSE(TFabriqueInvocateursInterlocuteurs, TObjetInterfacable, IFabriqueInvocateursInterlocuteurs)
public:
  TFabriqueInvocateursInterlocuteurs(int32_t AOptions, const IPtr<IAttente>& AAttente,
                                     const IPtr<IGestionAttenteMaxInterlocuteur>& APatience)
      : TObjetInterfacable(true), FOptions(AOptions), FAttente(AAttente), FPatience(APatience)
  {}
  // A call number gives a callback invoker; 0 a service invoker.
  IPtr<IInvocateurService> CreerInvocateur(const IPtr<IInterlocuteur>& AInterlocuteur, const TGUID& AIdCible, int32_t ANumeroAppel,
                                           int32_t AAutorisations) override;

private:
  int32_t FOptions;
  IPtr<IAttente> FAttente;
  IPtr<IGestionAttenteMaxInterlocuteur> FPatience;
};
