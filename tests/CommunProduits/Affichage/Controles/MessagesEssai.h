#pragma once
// The form under the message boxes' tests, and the helpers that act on a box once its modal
// loop has started.

#include <functional>

#include "tests/Commun/FicheEssai.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "Plateforme/Threads/FileSynchronisations.h"

class MessagesEssai : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 800, 600);
    Application->SetMainForm(FFiche);
    FFiche->Show();
  }
  void TearDown() override
  {
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  TPanel* Corps(int ALargeur = 200, int AHauteur = 60)
  {
    auto* p = Creer<TPanel>(FFiche);
    p->SetBounds(0, 0, ALargeur, AHauteur);
    return p;
  }
  // AAction runs at the next message step (inside the modal loop that starts next).
  static void Ensuite(std::function<void()> AAction) { Differer(std::move(AAction)); }
  static void Echap(TVnCustomBoiteDeDialogue* ABoite)
  {
    WPARAM LTouche = VK_ESCAPE;
    ABoite->KeyDown(LTouche, {});
  }
  static void Cliquer(TVnCustomBoiteDeDialogue* ABoite, TVnBDBouton AGenre)
  {
    ASSERT_NE(ABoite->Bouton(AGenre), nullptr) << static_cast<int>(AGenre);
    ABoite->Bouton(AGenre)->Click();
  }
};
