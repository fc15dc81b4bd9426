// The look of the connected-users page in a real window: the title panel over the list, with the
// mark of a server in exclusive-use mode. The connections carry no connection time, so that their
// duration ("-") does not depend on the day the test runs.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "tests/AdminServeur/Application/UtilisateursConnectesASEssai.h"

namespace
{
class TFicheCapturePage : public TVnSkinForm
{
  VN_CLASSE(TFicheCapturePage, TVnSkinForm)
public:
  TFicheCapturePage(TComponent* AOwner, const char* ACaption) : TVnSkinForm(AOwner, TSansRessource{}, ACaption, 1) {}
};

// Everything lives as long as the child process that draws it.
HWND PageDansFiche()
{
  static IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  static IPtr<TServiceInfosServeurEssai> LService(Creer<TServiceInfosServeurEssai>());
  static IPtr<TServeurInfosEssai> LServeur(Creer<TServeurInfosEssai>(nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                                     ApplicationAdministrationEssai(), false, "Icone", "Icone64",
                                                                     GAI_ServeurDonnees, nullptr));
  LService->ModeExclusif = true;
  LService->Lignes = {TServiceInfosServeurEssai::Client("POSTE-ACCUEIL", "Martin Claire", 0, 0),
                      TServiceInfosServeurEssai::Client("POSTE-CDI", "Bernard Luc", 1, 0),
                      TServiceInfosServeurEssai::Client("POSTE-VS", "Roux Inès", 2, 0)};
  LService->Lignes[1].Statut = AutoriseConsult;
  LServeur->Publier(IPtr<IServiceInfosServeur>(LService.get()));

  auto* f = Creer<TFicheCapturePage>(Application, "Utilisateurs connectés");
  f->SetBounds(40, 40, 860, 300);
  auto* LSkin = Creer<TVnSkinData>(f);
  LSkin->SetJeuCouleurs({0xF5E6D6, 0xE0B890, 0xB06A2C, 0x5A3210, "Bleu"});
  f->SetVnSkinData(LSkin);
  IPtr<IInstanciateurFrameAS> LInstanciateur(Creer<TInstanciateurUtilisateurConnectesAS>(LServeur.get(), nullptr));
  TControl* LPage = LInstanciateur->CreerFrame(f);
  LPage->SetParent(f);
  LPage->SetAlign(alClient);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesUtilisateursConnectesASDeathTest, TitreEnModeExclusifEtListe)
{
  VN_COMPARER_CAPTURE(
    "Application/PageUtilisateursConnectes", []() -> HWND { return PageDansFiche(); }, (TToleranceCapture{24, 0.002}));
}
