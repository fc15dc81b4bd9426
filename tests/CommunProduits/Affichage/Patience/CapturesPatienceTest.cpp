// The look of a wait form in a real window: the console's compact layout (the 3-squares gauge
// of the skin), a title with its secondary line, the percentage and the interrupt button, the
// gauge stopped on a fixed frame.
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "tests/Commun/ComparaisonCaptures.h"

TEST(CapturesPatienceDeathTest, FicheDAttenteCompacte)
{
  VN_COMPARER_CAPTURE(
    "Patience/FicheDAttente",
    []() -> HWND {
      static TVnSkinData LSkin(nullptr);
      LSkin.SetAnimation(at3CarresAdmin);
      static IPtr<TFabriqueMerePatience> LFabrique(Creer<TFabriqueMerePatience>(false));
      const TGUID LId = TGUID::Nouveau();
      LFabrique->Instancier(LId, {VnPOAvecInterruption, VnPOPourcentageProgression, VnPOInfoSecondaire}, "Sauvegarde de la base");
      TVnMerePatience* LForme = LFabrique->MerePatience(LId);
      LForme->SetVnSkinData(&LSkin);
      LForme->SetTexteInfo("Fichier 3 sur 4");
      LForme->SetValeur(40);
      LFabrique->Afficher(LId);
      LForme->SetLeft(40);
      LForme->SetTop(40);
      // A fixed frame: the animation stopped, the still frame keeps the value.
      LForme->Jauge()->Arreter();
      LForme->Jauge()->SetProgression(0, 100, 40);
      return LForme->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
