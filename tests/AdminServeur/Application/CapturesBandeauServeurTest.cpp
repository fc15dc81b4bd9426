// The look of the family data-server banner in a real window: a connected server holding a
// database, a server out of reach, and a server whose publication has a problem.
#include "tests/Commun/ComparaisonCaptures.h"

#include <string>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "tests/AdminServeur/Application/BandeauServeurEssai.h"

namespace
{
// Builds one form holding a banner bound to a test server, and hands its window handle to the
// capture macro for comparison with the named reference. Each test supplies a TCasBandeau;
// BandeauDansFiche copies it into the test server and its database service first, refreshes the
// database manager, then creates the banner, binds it to the server and shows the form. The
// server, its service and its deferred jobs are static because only the handle leaves the function
// while the window still needs them.
class TFicheCapture : public TVnSkinForm
{
  VN_CLASSE(TFicheCapture, TVnSkinForm)
public:
  TFicheCapture(TComponent* AOwner, const char* ACaption) : TVnSkinForm(AOwner, TSansRessource{}, ACaption, 1) {}
};

struct TCasBandeau
{
  bool Connecte;
  bool EnService;
  bool Probleme;
  // Must not be null, since its first character is read; an empty string means that no database is
  // loaded.
  const char* Base;
};

// Everything lives as long as the child process that draws it.
HWND BandeauDansFiche(const TCasBandeau& ACas)
{
  static IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  static IPtr<TServiceBaseEssai> LService(Creer<TServiceBaseEssai>());
  static IPtr<TServeurBandeauEssai> LServeur(Creer<TServeurBandeauEssai>(nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                                         ApplicationAdministrationEssai(), false, "Icone", "Icone64",
                                                                         GAI_ServeurDonnees, nullptr));
  // Registered before the database manager is created and refreshed below, so that the server
  // already has this service to offer it.
  LServeur->FServices[IServiceASFichierBase::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBase*>(LService.get()));
  LServeur->SetLocal(false);
  LServeur->FConnecte = ACas.Connecte;
  // The middle value follows the path, not the connection: {false, false, false,
  // "/donnees/Lycee.bvn"} gives {false, true, false}.
  LServeur->FMiseEnService = {ACas.EnService, ACas.Base[0] != 0, ACas.EnService};
  LService->FInfos.BaseChargee = ACas.Base[0] != 0;
  LService->FInfos.NomFichier = ACas.Base;
  TGestionASFichierBase* LBase = Creer<TGestionASFichierBase>(LServeur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurEssai>()));
  LBase->Actualiser();

  auto* f = Creer<TFicheCapture>(Application, "Bandeau");
  f->SetBounds(40, 40, 800, 160);
  auto* LSkin = Creer<TVnSkinData>(f);
  LSkin->SetJeuCouleurs({0xF5E6D6, 0xE0B890, 0xB06A2C, 0x5A3210, "Bleu"});
  auto* b = TVnSkinFrame::CreateAvecSkinData<TBandeauEssai>(f, LSkin);
  b->FMiseEnService = Creer<TAction>(f);
  // The caption names the action opposite to the current state: a server in service offers to
  // stop.
  b->FMiseEnService->SetCaption(ACas.EnService ? "Arrêter la mise en service" : "Mettre en service");
  b->FProblemePublication = ACas.Probleme;
  b->Initialiser(0xF5E6D6, nullptr, nullptr);
  b->SetAlign(alTop);
  b->SetParent(f);
  b->LierServeur(LServeur.get());
  f->Show();
  return f->Handle();
}

TEST(CapturesBandeauServeurDeathTest, ServeurConnecteAvecUneBase)
{
  VN_COMPARER_CAPTURE(
    "Application/BandeauServeurConnecte",
    []() -> HWND {
      return BandeauDansFiche({true, false, false, "/donnees/Lycee Varne 2026.bvn"});
    },
    (TToleranceCapture{24, 0.002}));
}

// A path wider than the banner gives way in the middle: the file name stays whole.
TEST(CapturesBandeauServeurDeathTest, CheminLongCoupeAuMilieu)
{
  VN_COMPARER_CAPTURE(
    "Application/BandeauServeurCheminLong",
    []() -> HWND {
      return BandeauDansFiche(
        {true, false, false, "/home/demonstration/donnees du serveur/Serveur de démonstration/Bases/Lycee Varne 2026 - bis.bvn"});
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesBandeauServeurDeathTest, ServeurInaccessible)
{
  VN_COMPARER_CAPTURE(
    "Application/BandeauServeurInaccessible",
    []() -> HWND {
      // The path stays filled in although the server is not connected, so BaseChargee is true here
      // and the connection flag alone sets this case apart from a connected server.
      return BandeauDansFiche({false, false, false, "/donnees/Lycee.bvn"});
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesBandeauServeurDeathTest, LienDuProblemeDePublication)
{
  VN_COMPARER_CAPTURE(
    "Application/BandeauServeurProblemePublication",
    []() -> HWND {
      // The one case in service, so its action reads "Arrêter la mise en service" beside the
      // publication problem.
      return BandeauDansFiche({true, true, true, "/donnees/Lycee.bvn"});
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
