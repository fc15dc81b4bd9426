// The progress shown as the hourglass cursor alone.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/DonneesListe/ProgressionCurseurVcl.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
using ProgressionCurseur = FicheEssai;
}

// The cursor is put back to crDefault by hand between steps, so that finding the hourglass again
// proves that the step itself set it and not an earlier call.
TEST_F(ProgressionCurseur, LeSablierTantQueLaProgressionEstAffichee)
{
  IPtr<IProgression> p = CreerProgressionCurseur();
  EXPECT_FALSE(p->GetVisible());
  p->Afficher();
  EXPECT_TRUE(p->GetVisible());
  EXPECT_EQ(Screen->GetCursor(), crHourGlass);
  Screen->SetCursor(crDefault);
  p->Avancer(3);
  EXPECT_EQ(Screen->GetCursor(), crHourGlass) << "each step sets it again";
  Screen->SetCursor(crDefault);
  p->SetValeur(40);
  EXPECT_EQ(Screen->GetCursor(), crHourGlass);
  // Hiding gives the default cursor back, and later steps must leave it alone.
  p->Masquer();
  EXPECT_FALSE(p->GetVisible());
  EXPECT_EQ(Screen->GetCursor(), crDefault);
  p->Avancer(1);
  EXPECT_EQ(Screen->GetCursor(), crDefault) << "hidden, a step shows nothing";

  p->Afficher();
  // Dropping the last reference while shown must also restore the cursor, or the hourglass would
  // stay on screen with nobody left to remove it.
  p = nullptr;
  EXPECT_EQ(Screen->GetCursor(), crDefault) << "freed while shown";
}

// The setters store values without showing anything. There is no window, hence the empty
// rectangle, and no means to interrupt, so Interruption stays false before and after the reset.
TEST_F(ProgressionCurseur, LesValeursSontGardeesSansAffichageNiInterruption)
{
  IPtr<IProgression> p = CreerProgressionCurseur();
  p->SetValeurMin(5);
  p->SetValeurMax(90);
  p->SetValeur(12);
  p->SetOptions(TVnPatienceOptions{});
  p->SetChangeTitre("Sauvegarde");
  p->SetTexteInfo("Élèves");
  EXPECT_EQ(p->GetValeurMin(), 5);
  EXPECT_EQ(p->GetValeurMax(), 90);
  EXPECT_EQ(p->GetValeur(), 12);
  EXPECT_FALSE(p->Interruption());
  p->NettoyerInterruption();
  EXPECT_FALSE(p->Interruption());
  EXPECT_TRUE(p->GetScreenRect().IsEmpty());
  EXPECT_EQ(Screen->GetCursor(), crDefault) << "nothing is shown by the values";
}
