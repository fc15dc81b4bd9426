#pragma once
// Asynchronous operations run to their end on one thread around one completion port. Each
// operation owns its OVERLAPPED block, whose address is its key; the loop takes the packets
// of the port one by one, finds their operation and lets it handle its end, and finishes in
// the same way the operations that ended (or failed) at their start, so that every end is
// handled in one place and in one order.
//
//   LSequenceur.SetParamCommandes(Creer<TParamCommandes>(...));   // woken by SignalerCommandes
//   TParamLecture* LParam = Creer<TParamLecture>(...);
//   LSequenceur.AjouterParamOperation(LParam);
//   LParam->SetCodeDebut(LireCanal(LCanal, ..., LParam->PtrOverlapped(), LNb));
//   LSequenceur.Boucler();   // returns when no operation is left
//   LSequenceur.DetruireParamCommandes();

#include <cstdint>
#include <unordered_map>

#include "Plateforme/Reseau/PortTerminaison.h"
#include "Plateforme/Systeme/Objet.h"

class TParamOperationOverlapped : public TObject
{
  VN_CLASSE(TParamOperationOverlapped, TObject)
public:
  TParamOperationOverlapped() : FPtrOverlapped(&FOverlapped) {}

  uint32_t GetCodeDebut() const { return FCodeDebut; }
  void SetCodeDebut(uint32_t AValeur) { FCodeDebut = AValeur; }
  uint32_t GetNbOctetsDebut() const { return FNbOctetsDebut; }
  void SetNbOctetsDebut(uint32_t AValeur) { FNbOctetsDebut = AValeur; }
  // An operation whose channel was closed is freed without its end handler.
  bool GetOperationAnnulee() const { return FOperationAnnulee; }
  void SetOperationAnnulee(bool AValeur) { FOperationAnnulee = AValeur; }
  TOverlapped* PtrOverlapped() const { return FPtrOverlapped; }

  // On the loop's thread: the operation's code (0 = success) and the bytes transferred.
  virtual void TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) = 0;

private:
  TOverlapped FOverlapped{};
  uint32_t FCodeDebut = 0;
  uint32_t FNbOctetsDebut = 0;
  bool FOperationAnnulee = false;
  TOverlapped* FPtrOverlapped;
};

class TSequenceurOperationsOverlapped : public TObject
{
  VN_CLASSE(TSequenceurOperationsOverlapped, TObject)
public:
  // Raises "Erreur interne (CreateIoCompletionPort, ...)" when no port can be made.
  TSequenceurOperationsOverlapped();
  // Frees neither the command operation nor operations still registered.
  ~TSequenceurOperationsOverlapped() override;

  uint64_t GetPortTerminaison() const { return FPortTerminaison; }
  // Never registered, never freed by the loop.
  TParamOperationOverlapped* GetParamCommandes() const { return FParamCommandes; }
  void SetParamCommandes(TParamOperationOverlapped* AValeur) { FParamCommandes = AValeur; }
  // Longest wait in ms while every operation runs, ending in a call of the command operation
  // with code 258; 0 or less: no limit. An owner that sets it sets ParamCommandes too.
  int64_t GetAttenteMax() const { return FAttenteMax; }
  void SetAttenteMax(int64_t AValeur) { FAttenteMax = AValeur; }

  // Before the call that starts the operation; raises on an address registered already.
  void AjouterParamOperation(TParamOperationOverlapped* AParam);
  void EnleverParamOperation(TParamOperationOverlapped* AParam);
  // These three may be called from any thread.
  void SignalerPtrOverlapped(TOverlapped* APtrOverlapped);
  void SignalerParamOperation(TParamOperationOverlapped* AParam);
  void SignalerCommandes();

  void Boucler();
  void DetruireParamCommandes();

  // For the owner's walks (channels' operations); the loop's thread only.
  const std::unordered_map<TOverlapped*, TParamOperationOverlapped*>& ParamOperations() const { return FDicParamOperations; }

protected:
  // A packet for an address that is neither registered nor the command operation's.
  virtual void TraiterFinOperationInconnue(TOverlapped* APtrOverlapped, uint32_t ACode, uint32_t ANbOctets);

private:
  void TerminerOperation(TParamOperationOverlapped* AParam, uint32_t ACode, uint32_t ANbOctets);

  uint64_t FPortTerminaison = CHandleInvalide;
  TParamOperationOverlapped* FParamCommandes = nullptr;
  int64_t FAttenteMax = 0;
  std::unordered_map<TOverlapped*, TParamOperationOverlapped*> FDicParamOperations;  // not owned
};
