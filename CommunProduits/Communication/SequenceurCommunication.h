#pragma once
// The overlapped-operations loop specialised for the channels of one end point, run by a
// communication thread: it opens the end point, keeps two channel openings pending (a pipe
// server so keeps two instances waiting), reads every open channel without pause, writes what
// it is asked to, frames and deframes byte streams, closes channels and reports everything to
// one subscriber (in practice the queuing proxy toward the main thread). Other threads reach it
// through TProxySequenceurCommunication, whose requests the thread executes between
// completions, and may write a frame themselves on a channel that has nothing of its own
// running (EssayerEcrireDirectement).
//
//   TSequenceurCommunication LSequenceur(LPointDAttache, LAbonne, true);
//   LSequenceur.Initialiser();  LSequenceur.Boucler();  LSequenceur.Finaliser();

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Communication/AbonneCommunication.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/I_PointDAttacheCanauxCommunication.h"
#include "CommunProduits/Communication/SequenceurOperationsOverlapped.h"
#include "CommunProduits/Fondation/ObjetEmpilable.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_RESOURCESTRING(SequenceurCommunication_RS_CanauxPlusieursThreads,
                  "Impossible d'accéder aux mêmes canaux de communication depuis plusieurs threads.");
VN_RESOURCESTRING(SequenceurCommunication_RS_CommunicationInterrompue, "La communication a dû être interrompue.");
VN_RESOURCESTRING(SequenceurCommunication_RS_CommunicationImpossible_DS, "Communication impossible (0x%0:.8x) : %1:s");
VN_RESOURCESTRING(SequenceurCommunication_RS_FinIncorrecte_DS, "La communication ne s'est pas terminée correctement (0x%0:.8x) : %1:s");
VN_RESOURCESTRING(SequenceurCommunication_RS_ErreurConnexion_DS, "Erreur de connexion (0x%0:.8x) : %1:s");
VN_RESOURCESTRING(SequenceurCommunication_RS_ErreurDeconnexion_DS, "Erreur de déconnexion (0x%0:.8x) : %1:s");
VN_RESOURCESTRING(SequenceurCommunication_RS_ErreurLecture_DS, "Erreur de lecture (ReadFile, 0x%0:.8x) : %1:s");
VN_RESOURCESTRING(SequenceurCommunication_RS_ErreurEcriture_DS, "Erreur d'écriture (WriteFile, 0x%0:.8x) : %1:s");
VN_RESOURCESTRING(SequenceurCommunication_RS_NbOctetsIncorrect, "Le nombre d'octets reçus n'est pas correct.");
VN_RESOURCESTRING(SequenceurCommunication_RS_CanalFerme, "Impossible d'accéder à un canal de communication fermé.");
VN_RESOURCESTRING(SequenceurCommunication_RS_FinOperationInattendue, "Signalement inattendu de fin d'opération overlapped");

class TSequenceurCommunication;

// An operation on one channel.
class TParamCommunication : public TParamOperationOverlapped
{
  VN_CLASSE(TParamCommunication, TParamOperationOverlapped)
public:
  TParamCommunication(TSequenceurCommunication* ASequenceur, uint64_t ACanal) : FSequenceur(ASequenceur), FCanal(ACanal) {}
  uint64_t GetCanal() const { return FCanal; }
  void SetCanal(uint64_t AValeur) { FCanal = AValeur; }
  // True when a pending operation of this kind keeps its channel open during a graceful stop.
  virtual bool EmpecheFermetureCanal() { return false; }

protected:
  TSequenceurCommunication* FSequenceur;  // weak: the sequencer outlives its operations
  uint64_t FCanal;
};

class TParamOuvertureCanal : public TParamCommunication
{
  VN_CLASSE(TParamOuvertureCanal, TParamCommunication)
public:
  using TParamCommunication::TParamCommunication;
  void TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) override;
  uint8_t* Tampon() { return FTampon.data(); }

private:
  TBytes FTampon = TBytes(TailleLectureCanal);
};

class TParamReadFile : public TParamCommunication
{
  VN_CLASSE(TParamReadFile, TParamCommunication)
public:
  TParamReadFile(TSequenceurCommunication* ASequenceur, uint64_t ACanal, TBytes ADonneesDejaRecues, size_t ATaille)
      : TParamCommunication(ASequenceur, ACanal),
        FDonneesDejaRecues(std::move(ADonneesDejaRecues)),
        FTampon(new uint8_t[ATaille]),
        FTaille(ATaille)
  {}
  void TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) override;
  uint8_t* Tampon() { return FTampon.get(); }
  size_t TailleTampon() const { return FTaille; }

private:
  TBytes FDonneesDejaRecues;
  // Not cleared: a large frame asks buffers of up to its missing size at every read, and only
  // the bytes read are ever looked at.
  std::unique_ptr<uint8_t[]> FTampon;
  size_t FTaille;
};

class TParamWriteFile : public TParamCommunication
{
  VN_CLASSE(TParamWriteFile, TParamCommunication)
public:
  TParamWriteFile(TSequenceurCommunication* ASequenceur, uint64_t ACanal, TBytes ADonnees, int32_t AIdEchange)
      : TParamCommunication(ASequenceur, ACanal), FDonnees(std::move(ADonnees)), FIdEchange(AIdEchange)
  {}
  bool EmpecheFermetureCanal() override { return true; }
  void TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) override;
  const uint8_t* GetPtrDonnees() const { return FDonnees.data(); }
  uint32_t GetTailleDonnees() const { return uint32_t(FDonnees.size()); }

private:
  TBytes FDonnees;
  int32_t FIdEchange;
};

class TSequenceurCommunication : public TSequenceurOperationsOverlapped
{
  VN_CLASSE(TSequenceurCommunication, TSequenceurOperationsOverlapped)
public:
  // Locks the end point; raises when another sequencer holds it.
  TSequenceurCommunication(const IPtr<IPointDAttacheCanauxCommunication>& APointDAttache, const IPtr<IAbonneCommunication>& AAbonne,
                           bool AEncapsulerMessagesEnModeFlux);
  ~TSequenceurCommunication() override;

  // Around Boucler, on the communication thread.
  void Initialiser();
  void Finaliser();

  // ADejaEncapsulees: the bytes are a framed stream already (the rest of a direct write).
  void DemanderEnvoiDonnees(uint64_t ACanal, const TBytes& ADonnees, int32_t AIdEchange, bool ADejaEncapsulees = false);
  void DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison, TypeGraviteErreurCommunication AGravite);
  void DemanderArret(bool AForcerFermeture);

  // Any thread, while no request waits for the loop (its owner sees to it): writes the bytes,
  // framed as the channel wants them, on the calling thread when the channel is open, no stop
  // was asked and none of its writes runs here, so that they overtake nothing of this loop.
  // False when refused (nothing written, ADonnees untouched). Otherwise ACode is the write's
  // code (CErreurESEnCours: only AEcrits bytes went out) and ADonnees holds the framed bytes.
  [[nodiscard]] bool EssayerEcrireDirectement(uint64_t ACanal, TBytes& ADonnees, uint32_t& ACode, uint32_t& AEcrits);

  bool GetEncapsulerMessages() const { return FEncapsulerMessages; }
  const std::vector<uint64_t>& Canaux() const { return FCanaux; }

  // The end handlers of the operations.
  void TerminerOuvertureCanal(uint64_t ACanal, uint32_t ACode);
  void TerminerLecture(uint64_t ACanal, TBytes& ADonneesDejaRecues, const uint8_t* ATampon, size_t ATailleTampon, uint32_t ACode,
                       uint32_t ANbOctets);
  void TerminerEcriture(uint64_t ACanal, uint32_t ACode, int32_t AIdEchange);
  // A direct write that failed, handled here as if this loop had started it.
  void TerminerEcritureDirecte(uint64_t ACanal, uint32_t ACode, int32_t AIdEchange);

protected:
  void TraiterFinOperationInconnue(TOverlapped* APtrOverlapped, uint32_t ACode, uint32_t ANbOctets) override;

private:
  std::string FormaterErreur(const TChaineRessource& AFormat, uint32_t ACode);
  TypeGraviteErreurCommunication GraviteErreur(uint32_t ACode);
  void SignalerErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite, bool AFermer);
  std::vector<TParamCommunication*> ParamsCanal(uint64_t ACanal);
  bool EstOuvert(uint64_t ACanal) const;
  void DemanderOuvertureCanal();
  void DemanderLecture(uint64_t ACanal, TBytes ADonneesDejaRecues, size_t ATailleTamponReception);
  void Ecrire(uint64_t ACanal, const TBytes& ADonnees, int32_t AIdEchange, bool ADejaEncapsulees);
  void FinirEcriture(uint64_t ACanal, uint32_t ACode, int32_t AIdEchange);
  // The channels that other threads may write on directly, kept under FVerrouEcrituresDirectes.
  void OuvrirEcrituresDirectes(uint64_t ACanal);
  void FermerEcrituresDirectes(uint64_t ACanal);
  void TerminerCanal(uint64_t ACanal, bool AForcer);
  void TerminerCanaux(bool AForcer);

  IPtr<IAbonneCommunication> FAbonne;
  IPtr<IPointDAttacheCanauxCommunication> FPointDAttache;
  bool FEncapsulerMessages;
  std::vector<uint64_t> FCanaux;
  bool FAVerrouille = false;
  // A graceful stop was asked: a channel that a write kept open closes once its last write ends.
  bool FArretDemande = false;
  // The frames being rebuilt, one reader per framed channel.
  std::map<uint64_t, TLecteurTrames> FLecteurs;
  // The writes of each channel that this loop has started and not yet finished.
  std::map<uint64_t, int> FEcrituresEnCours;
  std::mutex FVerrouEcrituresDirectes;
  // Open, no write of theirs here, no stop asked; guarded by FVerrouEcrituresDirectes.
  std::set<uint64_t> FCanauxEcritureDirecte;
};

// A request of another thread, executed by the communication thread between completions.
class TActionSequenceurCommunication : public TObjetEmpilable
{
  VN_CLASSE(TActionSequenceurCommunication, TObjetEmpilable)
public:
  virtual void Executer(TSequenceurCommunication& ASequenceur) = 0;
  // Instead of Executer, for a request that the thread never executed.
  virtual void Annuler(const IPtr<IAbonneCommunication>&) {}
};

class TActionDemanderEnvoiDonnees : public TActionSequenceurCommunication
{
  VN_CLASSE(TActionDemanderEnvoiDonnees, TActionSequenceurCommunication)
public:
  TActionDemanderEnvoiDonnees(uint64_t ACanal, TBytes ADonnees, int32_t AIdEchange, bool ADejaEncapsulees = false)
      : FCanal(ACanal), FDonnees(std::move(ADonnees)), FIdEchange(AIdEchange), FDejaEncapsulees(ADejaEncapsulees)
  {}
  void Executer(TSequenceurCommunication& ASequenceur) override
  {
    ASequenceur.DemanderEnvoiDonnees(FCanal, FDonnees, FIdEchange, FDejaEncapsulees);
  }
  // The sender of a tagged write waits for its end: it learns that none will come.
  void Annuler(const IPtr<IAbonneCommunication>& AAbonne) override;

private:
  uint64_t FCanal;
  TBytes FDonnees;
  int32_t FIdEchange;
  bool FDejaEncapsulees;
};

// A direct write that failed: its end is handled by the loop, as that of a write it started.
class TActionTerminerEcritureDirecte : public TActionSequenceurCommunication
{
  VN_CLASSE(TActionTerminerEcritureDirecte, TActionSequenceurCommunication)
public:
  TActionTerminerEcritureDirecte(uint64_t ACanal, uint32_t ACode, int32_t AIdEchange) : FCanal(ACanal), FCode(ACode), FIdEchange(AIdEchange)
  {}
  void Executer(TSequenceurCommunication& ASequenceur) override { ASequenceur.TerminerEcritureDirecte(FCanal, FCode, FIdEchange); }
  void Annuler(const IPtr<IAbonneCommunication>& AAbonne) override;

private:
  uint64_t FCanal;
  uint32_t FCode;
  int32_t FIdEchange;
};

class TActionDemanderFermetureCanal : public TActionSequenceurCommunication
{
  VN_CLASSE(TActionDemanderFermetureCanal, TActionSequenceurCommunication)
public:
  TActionDemanderFermetureCanal(uint64_t ACanal, std::string ARaison, TypeGraviteErreurCommunication AGravite)
      : FCanal(ACanal), FRaison(std::move(ARaison)), FGravite(AGravite)
  {}
  void Executer(TSequenceurCommunication& ASequenceur) override { ASequenceur.DemanderFermetureCanal(FCanal, FRaison, FGravite); }

private:
  uint64_t FCanal;
  std::string FRaison;
  TypeGraviteErreurCommunication FGravite;
};

class TActionDemanderArret : public TActionSequenceurCommunication
{
  VN_CLASSE(TActionDemanderArret, TActionSequenceurCommunication)
public:
  explicit TActionDemanderArret(bool AForcerFermeture) : FForcerFermeture(AForcerFermeture) {}
  void Executer(TSequenceurCommunication& ASequenceur) override { ASequenceur.DemanderArret(FForcerFermeture); }

private:
  bool FForcerFermeture;
};

struct IAvecPileActionsSequenceurCommunication : IInterface
{
  VN_IID(IAvecPileActionsSequenceurCommunication, "{8F3E2C61-5B0A-4D7E-9C14-2A6B7D90E5F3}");
  // Takes the action over, queues it under the thread's lock and wakes the sequencer.
  virtual void EmpilerAction(TActionSequenceurCommunication* AAction) = 0;
};

// How other threads ask the communication thread for work; every call returns at once.
class TProxySequenceurCommunication : public TObject
{
  VN_CLASSE(TProxySequenceurCommunication, TObject)
public:
  explicit TProxySequenceurCommunication(const IPtr<IAvecPileActionsSequenceurCommunication>& AAvecPile) : FAvecPile(AAvecPile) {}
  // The action takes the bytes over: the caller's array is left empty.
  void DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange);
  void DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison, TypeGraviteErreurCommunication AGravite);
  void DemanderArret(bool AForcerFermeture);

private:
  IPtr<IAvecPileActionsSequenceurCommunication> FAvecPile;
};
