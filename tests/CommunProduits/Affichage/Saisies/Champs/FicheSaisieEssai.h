#pragma once
// A shown, active form of the headless back end on one 96-DPI monitor, for the entries whose
// tips need a visible form, with the keys a user would give them.

#include <string>
#include <vector>

#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

class FicheSaisieEssai : public FicheEssai
{
protected:
  void SetUp() override
  {
    FMoniteurs = Moniteurs();
    const TRect LEcran = Rect(0, 0, 1024, 768);
    DefinirMoniteursHeadless({{LEcran, LEcran, 96, true}});
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Screen->DefinirFicheActive(FFiche);
  }
  void TearDown() override
  {
    for (WPARAM k : {VK_SHIFT, VK_CONTROL})
      NoterEtatTouche(k, false);
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless(FMoniteurs);
  }
  // Each character as the keyboard gives it.
  static void Taper(TWinControl* AControle, const std::string& ATexte)
  {
    for (char32_t c : VersPointsCode(ATexte)) {
      char16_t k = static_cast<char16_t>(c);
      AControle->KeyPress(k);
    }
  }
  // A key down, then its character when it has one (Backspace, Ctrl+V); whether the control
  // kept the key down for itself.
  static bool Touche(TWinControl* AControle, WPARAM AKey, TShiftState AShift = {}, char16_t ACaractere = 0)
  {
    WPARAM k = AKey;
    AControle->KeyDown(k, AShift);
    if (ACaractere)
      AControle->KeyPress(ACaractere);
    return k == 0;
  }
  std::vector<TMoniteur> FMoniteurs;
};
