/*
 * Checks how controls shown in list cells are put off while the list scrolls. A registered control
 * is initialised when the queued synchronisations run, is told then whether a scroll is under way,
 * and is realised by a later Actualiser once it is ready and the list shows. The cases run the
 * queue and call Actualiser themselves instead of waiting for the timer, so every step happens at
 * a known point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/Selections/ControleParesseux.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/DefilementListeSelec.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/ExtCtrls.h"

namespace
{
// Writes each call down as text, so that a case can compare order and arguments. Pret is set by
// hand to choose when the control may be realised.
class TControleJournal : public TControleParesseuxBase
{
  VN_CLASSE(TControleJournal, TControleParesseuxBase)
public:
  void Initialiser(TVarneListe* AGrille, intptr_t AValeur, bool ADefilement) override
  {
    (void)AGrille;
    Journal.push_back("Initialiser " + std::to_string(AValeur) + (ADefilement ? " defilement" : ""));
  }
  void SignalerDefilement(bool ADefilement) override { Journal.push_back(ADefilement ? "defilement" : "arret"); }
  bool EstPret() override { return Pret; }
  void Realiser() override { Journal.emplace_back("Realiser"); }
  bool Pret = false;
  std::vector<std::string> Journal;
};

// No window and no grid: the list's answers are two flags and a count.
class DefilementListeSelecTest : public testing::Test
{
protected:
  void SetUp() override { D.Brancher(nullptr, Timer.get()); }
  bool Visible = true;
  int32_t Realisations = 0;
  std::unique_ptr<TTimer> Timer = std::make_unique<TTimer>();
  // Declared last, so destroyed first: the timer it was given and the two members its callbacks
  // read are still alive at that moment.
  TDefilementListeSelec D{[this] { return Visible; }, [this] { ++Realisations; }};
};

TEST_F(DefilementListeSelecTest, UnControleInscritPendantLeDefilementLeSaitEtNEstRealiseQuePret)
{
  TControleJournal LControle;
  // The two coordinates differ, which counts as a scroll: it starts the timer and calls the
  // realisation callback a first time.
  D.SurPreTopLeft(nullptr, TListCoord{0, 1}, TListCoord{0, 2});
  EXPECT_TRUE(D.EnCours());
  EXPECT_TRUE(Timer->GetEnabled());
  D.Inscrire(&LControle, 4);
  EXPECT_FALSE(D.AvecControles()) << "registered on the next turn of the loop";
  (void)ExecuterSynchronisations();
  EXPECT_EQ(LControle.Journal, std::vector<std::string>{"Initialiser 4 defilement"});

  D.Actualiser();
  EXPECT_TRUE(D.AvecControles()) << "a control not ready waits";
  EXPECT_EQ(Realisations, 2) << "once as the scroll started, once now";
  LControle.Pret = true;
  Visible = false;
  D.Actualiser();
  EXPECT_TRUE(D.AvecControles()) << "nothing is realised while the list does not show";
  EXPECT_EQ(Realisations, 2);
  Visible = true;
  D.Actualiser();
  // The first call realises the control and drops it; this second one must find nothing left,
  // hence the single "Realiser" counted below.
  D.Actualiser();
  EXPECT_FALSE(D.AvecControles());
  EXPECT_EQ(LControle.Journal.back(), "Realiser");
  EXPECT_EQ(std::count(LControle.Journal.begin(), LControle.Journal.end(), "Realiser"), 1);
}

TEST_F(DefilementListeSelecTest, LeDefilementDejaEnCoursNeRegleQueLIntervalle)
{
  D.SurDebutDefilement(nullptr);
  EXPECT_EQ(Timer->GetInterval(), 500u);
  EXPECT_EQ(Realisations, 1) << "the ready controls are settled as the scroll starts";
  // The scroll already runs, so the interval goes from 500 to 50 and the realisation callback is
  // not called again: the count stays at 1.
  D.SurPreTopLeft(nullptr, TListCoord{0, 1}, TListCoord{0, 2});
  EXPECT_EQ(Timer->GetInterval(), 50u);
  EXPECT_EQ(Realisations, 1);
}

TEST_F(DefilementListeSelecTest, LesEtapesEnAttenteMeurentAvecLeDefilementEtUnControleLibereEstOublie)
{
  TControleJournal LPerdu;
  auto* LLibere = new TControleJournal;
  {
    // Destroyed at the end of this block, before the queue runs. Its two pending steps must then
    // do nothing, although LPerdu itself is still alive.
    TDefilementListeSelec LAutre([] { return true; }, {});
    LAutre.Inscrire(&LPerdu, 1);
    LAutre.Signaler(&LPerdu);
  }
  D.Inscrire(LLibere, 2);
  // The reverse situation: D lives on but the control is gone before its queued registration runs,
  // so that step must not touch it.
  LLibere->Free();
  (void)ExecuterSynchronisations();
  EXPECT_TRUE(LPerdu.Journal.empty());
  EXPECT_FALSE(D.AvecControles());
}
}  // namespace
