// The look of the "Informations sur la base" dialog in a real window: a Brevane base with its
// picture, name, version, date, location and size, the main data tab showing the resources and
// the product's data side by side, and the comment under it.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Application/FicheAProposBase.h"
#include "AdminServeur/Application/FournisseurDonneesQuantitativesBaseHlvAS.h"
#include "AdminServeur/Application/GestionAProposBaseAS.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "tests/AdminServeur/Application/AProposBaseEssai.h"

TEST(CapturesAProposBaseDeathTest, UneBaseBrevaneEtSesDonneesPrincipales)
{
  VN_COMPARER_CAPTURE(
    "Application/AProposBase", ([]() -> HWND {
      // Everything lives as long as the child process that draws it.
      static TServeurAProposBaseEssai LServeur("/srv/donnees/Lycée Varne 2026.bvn");
      LServeur.Service->FCommentaire = "Base de l'année scolaire, reprise des emplois du temps de septembre.";
      const int32_t CQuantites[] = {48,   112, 36,  4,     61,   1024, 310,  28,   900, 0,    0,    0,   14, 220, 18, 36, 140, 12,
                                    2650, 35,  410, 18230, 7400, 960,  5120, 3300, 615, 4210, 1830, 190, 75, 9,   0,  40, 6,   2};
      for (int i = 0; i < CNombreDonneesQuantitativesBaseHlv; ++i)
        LServeur.Service->FQuantites[static_cast<size_t>(i)] = CQuantites[i];
      auto* f = Creer<TFicheAProposBase>(Application);
      f->Initialiser(
        ConsoleAProposBaseEssai(PVN_BREVANE), IPtr<IGestionAProposBaseHlv>(Creer<TGestionAProposBaseAS>(LServeur.Serveur.get())),
        IPtr<IFournisseurDonneesQuantitativesBaseHlv>(Creer<TFournisseurDonneesQuantitativesBaseHlvAS>(LServeur.Serveur.get())), nullptr,
        nullptr, nullptr);
      f->PageControlBase()->SetActivePage(f->TabDonnees());
      f->Show();
      f->SetLeft(40);
      f->SetTop(40);
      return f->Handle();
    }),
    (TToleranceCapture{24, 0.002}));
}
