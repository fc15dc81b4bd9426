/*
 * Runs an overlapped operation sequencer through its loop and checks which operations finish, in
 * what order and with which code and byte count. Trial operations append their ending to a vector
 * owned by the test, so the order of its entries is the order in which the handlers ran. Number 0
 * is the commands operation, which outlives the loop and goes with DetruireParamCommandes, while
 * added operations are freed by the loop itself.
 */
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CommunProduits/Communication/SequenceurOperationsOverlapped.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{

struct TypeFin
{
  int Operation;
  uint32_t Code;
  uint32_t NbOctets;
};

class TOperationEssai : public TParamOperationOverlapped
{
public:
  TOperationEssai(int ANumero, std::vector<TypeFin>& AFins, int* ALiberees = nullptr, std::function<void()> AApres = nullptr)
      : FNumero(ANumero), FFins(AFins), FLiberees(ALiberees), FApres(std::move(AApres))
  {}
  // Makes the freeing observable: the counter rises once per destroyed operation, and is left out
  // when the test passes no pointer.
  ~TOperationEssai() override
  {
    if (FLiberees)
      ++*FLiberees;
  }
  void TraiterFinOperation(uint32_t ACode, uint32_t ANbOctets) override
  {
    // Recorded before FApres runs, so the callback can read its own ending with back(), and the
    // ending is kept even if the callback throws.
    FFins.push_back({FNumero, ACode, ANbOctets});
    if (FApres)
      FApres();
  }

private:
  int FNumero;
  // Borrowed: the vector must outlive the operations. The tests declare it before the sequencer,
  // so it is destroyed after it.
  std::vector<TypeFin>& FFins;
  int* FLiberees;
  std::function<void()> FApres;
};

class TSequenceurEssai : public TSequenceurOperationsOverlapped
{
public:
  std::vector<TOverlapped*> Inconnus;

protected:
  void TraiterFinOperationInconnue(TOverlapped* APtr, uint32_t, uint32_t) override { Inconnus.push_back(APtr); }
};

TEST(SequenceurOperationsOverlapped, SansOperationLaBoucleRendLaMainAussitot)
{
  std::vector<TypeFin> LFins;
  TSequenceurEssai LSequenceur;
  LSequenceur.SetParamCommandes(Creer<TOperationEssai>(0, LFins));
  LSequenceur.SignalerCommandes();
  LSequenceur.Boucler();
  EXPECT_TRUE(LFins.empty());
  // The command packet waited in the port for the next loop.
  auto* LOperation = Creer<TOperationEssai>(1, LFins);
  // Started and still running: the loop has to wait for a packet, which SignalerParamOperation
  // supplies below.
  LOperation->SetCodeDebut(CErreurESEnCours);
  LSequenceur.AjouterParamOperation(LOperation);
  LSequenceur.SignalerParamOperation(LOperation);
  LSequenceur.Boucler();
  ASSERT_EQ(LFins.size(), 2u);
  EXPECT_EQ(LFins[0].Operation, 0);
  EXPECT_EQ(LFins[1].Operation, 1);
  LSequenceur.DetruireParamCommandes();
}

TEST(SequenceurOperationsOverlapped, FinsImmediatesPaquetsEtAnnulations)
{
  std::vector<TypeFin> LFins;
  int LLiberees = 0;
  TSequenceurEssai LSequenceur;
  LSequenceur.SetParamCommandes(Creer<TOperationEssai>(0, LFins, &LLiberees));
  // Ended at its start, no packet: finished with its start code and count.
  auto* LImmediate = Creer<TOperationEssai>(1, LFins, &LLiberees);
  LSequenceur.AjouterParamOperation(LImmediate);
  LImmediate->SetCodeDebut(0);
  LImmediate->SetNbOctetsDebut(12);
  // Running, its packet already queued: served before the immediate end.
  auto* LEnCours = Creer<TOperationEssai>(2, LFins, &LLiberees);
  LSequenceur.AjouterParamOperation(LEnCours);
  LEnCours->SetCodeDebut(CErreurESEnCours);
  PosterPaquet(LSequenceur.GetPortTerminaison(), 5, 0, LEnCours->PtrOverlapped());
  // Cancelled before its packet: freed, never told.
  auto* LAnnulee = Creer<TOperationEssai>(3, LFins, &LLiberees);
  LSequenceur.AjouterParamOperation(LAnnulee);
  LAnnulee->SetCodeDebut(CErreurESEnCours);
  LAnnulee->SetOperationAnnulee(true);
  LSequenceur.SignalerParamOperation(LAnnulee);
  // A stray packet and a command packet in between end nothing.
  TOverlapped LEtranger;
  LSequenceur.SignalerPtrOverlapped(&LEtranger);
  LSequenceur.SignalerCommandes();
  EXPECT_THROW(LSequenceur.AjouterParamOperation(LEnCours), EListError);
  LSequenceur.Boucler();
  // Packets come out in posting order: 2, 3, the stray one, then the command. 3 is cancelled and
  // the stray one goes to Inconnus, so LFins receives 2, 0 and, last, the immediate 1.
  ASSERT_EQ(LFins.size(), 3u);
  EXPECT_EQ(LFins[0].Operation, 2);
  EXPECT_EQ(LFins[0].NbOctets, 5u);
  EXPECT_EQ(LFins[1].Operation, 0);
  EXPECT_EQ(LFins[2].Operation, 1);
  EXPECT_EQ(LFins[2].NbOctets, 12u);
  EXPECT_EQ(LSequenceur.Inconnus, std::vector<TOverlapped*>{&LEtranger});
  // The loop frees 1, 2 and the cancelled 3; the commands operation becomes the fourth when it is
  // destroyed explicitly.
  EXPECT_EQ(LLiberees, 3);
  LSequenceur.DetruireParamCommandes();
  EXPECT_EQ(LLiberees, 4);
}

TEST(SequenceurOperationsOverlapped, ReveilPeriodiqueEtCommandesDAutresThreads)
{
  std::vector<TypeFin> LFins;
  TSequenceurEssai LSequenceur;
  auto* LAttente = Creer<TOperationEssai>(1, LFins);
  LAttente->SetCodeDebut(CErreurESEnCours);
  int LReveils = 0;
  LSequenceur.SetParamCommandes(Creer<TOperationEssai>(0, LFins, nullptr, [&] {
    // A timed-out wait reaches the commands operation with CErreurDelaiAttente. The fourth one
    // completes LAttente, the sole added operation, which lets the loop end; the command sent by
    // the thread has code 0 and is not counted as a wake-up.
    if (LFins.back().Code == CErreurDelaiAttente && ++LReveils == 4)
      LSequenceur.SignalerParamOperation(LAttente);
  }));
  LSequenceur.SetAttenteMax(40);
  LSequenceur.AjouterParamOperation(LAttente);
  std::thread LAutre([&] { LSequenceur.SignalerCommandes(); });
  const auto LDebut = std::chrono::steady_clock::now();
  LSequenceur.Boucler();
  LAutre.join();
  const auto LDuree = std::chrono::steady_clock::now() - LDebut;
  // Four waits of 40 ms make 160 ms; the bound of 150 leaves some room for timer granularity.
  EXPECT_GE(LDuree, std::chrono::milliseconds(150));
  int LCommandes = 0;
  for (const TypeFin& LFin : LFins)
    LCommandes += LFin.Operation == 0 && LFin.Code == 0;
  EXPECT_EQ(LCommandes, 1);
  EXPECT_EQ(LReveils, 4);
  LSequenceur.DetruireParamCommandes();
}

TEST(SequenceurOperationsOverlapped, UnGestionnaireQuiLeveLibereSonOperation)
{
  std::vector<TypeFin> LFins;
  int LLiberees = 0;
  TSequenceurEssai LSequenceur;
  auto* LOperation = Creer<TOperationEssai>(1, LFins, &LLiberees, [] { throw std::runtime_error("fin"); });
  LSequenceur.AjouterParamOperation(LOperation);
  // The exception crosses Boucler and reaches the caller, but by then the operation has been freed
  // once and taken off the list.
  EXPECT_THROW(LSequenceur.Boucler(), std::runtime_error);
  EXPECT_EQ(LLiberees, 1);
  EXPECT_TRUE(LSequenceur.ParamOperations().empty());
}

}  // namespace
