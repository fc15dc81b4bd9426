#include "CommunProduits/Communication/SequenceurOperationsOverlapped.h"

#include "Plateforme/Systeme/Exception.h"

TSequenceurOperationsOverlapped::TSequenceurOperationsOverlapped()
{
  uint32_t LCode;
  FPortTerminaison = CreerPortTerminaison(LCode);
  if (FPortTerminaison == CHandleInvalide)
    LeverErreurWindows("CreateIoCompletionPort", LCode);
}

TSequenceurOperationsOverlapped::~TSequenceurOperationsOverlapped()
{
  if (FPortTerminaison != CHandleInvalide)
    FermerHandle(FPortTerminaison);
}

void TSequenceurOperationsOverlapped::AjouterParamOperation(TParamOperationOverlapped* AParam)
{
  if (!FDicParamOperations.emplace(AParam->PtrOverlapped(), AParam).second)
    throw EListError(Systeme_RS_DoublonsNonAutorises);
}

void TSequenceurOperationsOverlapped::EnleverParamOperation(TParamOperationOverlapped* AParam)
{
  FDicParamOperations.erase(AParam->PtrOverlapped());
}

void TSequenceurOperationsOverlapped::SignalerPtrOverlapped(TOverlapped* APtrOverlapped)
{
  PosterPaquet(FPortTerminaison, 0, 0, APtrOverlapped);
}

void TSequenceurOperationsOverlapped::SignalerParamOperation(TParamOperationOverlapped* AParam)
{
  SignalerPtrOverlapped(AParam->PtrOverlapped());
}

void TSequenceurOperationsOverlapped::SignalerCommandes() { SignalerParamOperation(FParamCommandes); }

void TSequenceurOperationsOverlapped::DetruireParamCommandes()
{
  if (FParamCommandes) {
    FParamCommandes->Free();
    FParamCommandes = nullptr;
  }
}

void TSequenceurOperationsOverlapped::TraiterFinOperationInconnue(TOverlapped*, uint32_t, uint32_t) {}

void TSequenceurOperationsOverlapped::TerminerOperation(TParamOperationOverlapped* AParam, uint32_t ACode, uint32_t ANbOctets)
{
  EnleverParamOperation(AParam);
  TObjetPossede<TParamOperationOverlapped> LParam(AParam);
  if (!AParam->GetOperationAnnulee())
    AParam->TraiterFinOperation(ACode, ANbOctets);
}

void TSequenceurOperationsOverlapped::Boucler()
{
  const int64_t LAttente = FAttenteMax > 0 ? FAttenteMax : -1;
  while (!FDicParamOperations.empty()) {
    TParamOperationOverlapped* LTermine = nullptr;
    for (const auto& [LPtr, LParam] : FDicParamOperations)
      if (LParam->GetCodeDebut() != CErreurESEnCours) {
        LTermine = LParam;
        break;
      }
    // An operation that ended at its start waits for the packets queued before it.
    TypePaquetTerminaison LPaquet;
    (void)AttendrePaquet(FPortTerminaison, LTermine ? 0 : LAttente, LPaquet);
    if (!LPaquet.Overlapped) {
      if (LPaquet.Code != CErreurDelaiAttente)
        LeverErreurWindows("GetQueuedCompletionStatus", LPaquet.Code);
      if (LTermine)
        TerminerOperation(LTermine, LTermine->GetCodeDebut(), LTermine->GetNbOctetsDebut());
      else if (FParamCommandes)
        FParamCommandes->TraiterFinOperation(CErreurDelaiAttente, LPaquet.NbOctets);
      continue;
    }
    auto LPosition = FDicParamOperations.find(LPaquet.Overlapped);
    if (LPosition != FDicParamOperations.end())
      TerminerOperation(LPosition->second, LPaquet.Code, LPaquet.NbOctets);
    else if (FParamCommandes && LPaquet.Overlapped == FParamCommandes->PtrOverlapped())
      FParamCommandes->TraiterFinOperation(LPaquet.Code, LPaquet.NbOctets);
    else
      TraiterFinOperationInconnue(LPaquet.Overlapped, LPaquet.Code, LPaquet.NbOctets);
  }
}
