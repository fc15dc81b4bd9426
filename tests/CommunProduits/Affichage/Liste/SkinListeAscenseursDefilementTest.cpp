// The scroll step of the list's bars, over an axis of items whose sizes the test gives: the grid
// moves by whole items, skips items of size 0, snaps the thumb and shows the last page full.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"

namespace
{
// One fixed item of 20 pixels, then the scrollable items; lines of 1 pixel between items.
constexpr int32_t Ligne = 1;

class DefilementAscenseur : public ::testing::Test
{
protected:
  // N scrollable items of 20 pixels after the fixed one; a page of APage whole items; the bar's
  // range as the list sets it.
  void Axe(int32_t N, int32_t APage)
  {
    FTailles.assign(static_cast<size_t>(N) + 1, 20);
    FLimite = 21 + APage * 21;
    FMaximum = TailleTotale();
    FPageBarre = std::min(FMaximum, FLimite - 21);
  }
  int32_t Taille(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(FTailles.size()) ? FTailles[static_cast<size_t>(i)] : 0; }
  int32_t TailleTotale() const
  {
    int32_t t = 0;
    for (size_t i = 1; i < FTailles.size(); ++i)
      if (FTailles[i] > 0)
        t += FTailles[i] + (i + 1 < FTailles.size() ? Ligne : 0);
    return t;
  }
  // The step from the first shown item ACourant; the position the bar keeps.
  int Defiler(TScrollCode ACode, int32_t ACourant, int APropose = 0)
  {
    FMontre = -1;
    int LPosition = APropose;
    const TPasDefilement LPas{ACode, 1, ACourant, static_cast<int32_t>(FTailles.size()), FLimite, Ligne, FMaximum, FPageBarre};
    DefilerParElements(
      LPas, LPosition, [this](int32_t i) { return Taille(i); }, [this] { return TailleTotale(); }, [this](int32_t i) { FMontre = i; });
    return LPosition;
  }
  std::vector<int32_t> FTailles;
  int32_t FLimite = 0, FMaximum = 0, FPageBarre = 0;
  int32_t FMontre = -1;  // the last item made the first shown
};
}  // namespace

TEST_F(DefilementAscenseur, ChaqueCodeAvanceParElementsEntiers)
{
  struct TCas
  {
    const char* Nom;
    TScrollCode Code;
    int32_t Courant;
    int Propose;
    int PositionAttendue;
    int32_t MontreAttendu;
  };
  // 30 items of 20 + 1 line, a page of 4 items (84 pixels): the last full page starts at 27.
  const int LFin = 629 - 84 + Ligne;
  const TCas LCas[] = {
    {"ligne suivante", scLineDown, 1, 0, 21, 2},
    {"ligne précédente", scLineUp, 5, 0, 63, 4},
    {"ligne précédente depuis le haut", scLineUp, 1, 50, 0, 1},
    {"page suivante", scPageDown, 1, 0, 105, 5},
    {"page précédente", scPageUp, 10, 0, 105, 6},
    {"page précédente près du haut", scPageUp, 3, 0, 0, 1},
    {"page suivante près de la fin", scPageDown, 26, 0, LFin, 27},
    {"haut", scTop, 12, 0, 0, 1},
    {"bas", scBottom, 1, 0, LFin, 27},
    {"pouce au milieu d'un élément", scTrack, 1, 30, 21, 2},
    {"pouce sur le premier élément", scTrack, 4, 5, 0, 1},
    {"pouce au-delà de la dernière page", scPosition, 1, 600, LFin, 27},
    {"fin de défilement", scEndScroll, 7, 33, 33, -1},
    {"code inconnu", static_cast<TScrollCode>(scEndScroll + 3), 7, 33, 33, -1},
  };
  Axe(30, 4);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Defiler(c.Code, c.Courant, c.Propose), c.PositionAttendue);
    EXPECT_EQ(FMontre, c.MontreAttendu);
  }
}

TEST_F(DefilementAscenseur, LesElementsDeTailleNulleSontSautes)
{
  Axe(30, 4);
  // Items 3 and 4 are filtered out by the row search.
  FTailles[3] = FTailles[4] = 0;
  // From item 3 the step starts at the next item that shows, 5: past it comes 6.
  EXPECT_EQ(Defiler(scLineDown, 3), 2 * 21 + 21);
  EXPECT_EQ(FMontre, 6);
  // Up from 5, the hidden items are passed over: 2 comes back.
  EXPECT_EQ(Defiler(scLineUp, 5), 2 * 21 - 21);
  EXPECT_EQ(FMontre, 2);
  // The thumb counts no pixel for them: at 43 it stands on item 5, right after item 2.
  EXPECT_EQ(Defiler(scTrack, 1, 43), 42);
  EXPECT_EQ(FMontre, 5);
}

TEST_F(DefilementAscenseur, UneListeQuiTientEntiereGardeSaPremiereLigne)
{
  Axe(3, 4);
  // The line and the page down ask for the end, where nothing needs to move.
  for (TScrollCode LCode : {scLineDown, scPageDown, scBottom}) {
    Defiler(LCode, 1);
    EXPECT_EQ(FMontre, -1);
  }
}

TEST_F(DefilementAscenseur, LesBordsDeLAxe)
{
  struct TCas
  {
    const char* Nom;
    std::vector<int32_t> Masques;  // items of size 0
    int32_t Grand;  // an item of 100 pixels, 0 when none
    TScrollCode Code;
    int32_t Courant;
    int Propose;
    int PositionAttendue;
    int32_t MontreAttendu;
  };
  const TCas LCas[] = {
    {"ligne suivante après le dernier élément", {}, 0, scLineDown, 31, 7, 7, -1},
    {"ligne précédente sur des éléments tous masqués", {1, 2, 3}, 0, scLineUp, 4, 9, 0, 1},
    {"page suivante sur un élément plus grand que la page", {}, 1, scPageDown, 1, 0, 101, 2},
    {"page précédente juste au-delà d'une page", {}, 0, scPageUp, 6, 0, 21, 2},
    {"pouce au-delà de tous les éléments", {28, 29, 30}, 0, scTrack, 1, 5000, 5000, -1},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Axe(30, 4);
    for (int32_t i : c.Masques)
      FTailles[static_cast<size_t>(i)] = 0;
    if (c.Grand)
      FTailles[static_cast<size_t>(c.Grand)] = 100;
    FMaximum = TailleTotale();
    FPageBarre = std::min(FMaximum, FLimite - 21);
    EXPECT_EQ(Defiler(c.Code, c.Courant, c.Propose), c.PositionAttendue);
    EXPECT_EQ(FMontre, c.MontreAttendu);
  }
}
