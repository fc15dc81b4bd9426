// The look of the boxes the application frame shows: a start-up check that refuses, as the
// skinned handler of the message stack shows it, and the box of an exception that reached the
// loop, with and without its report button.
#include "AdminServeur/Application/ApplicationCommuneGraphique.h"
#include "AdminServeur/Application/GestionRapportErreur.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "EssaisApplication.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// Keeps what the start asked to show, to show it afterwards with the skinned handler: the
// application's end frees every form it owns, the box with them.
class TApplicationRefuseeEssai : public TApplicationCommuneGraphique
{
  VN_CLASSE(TApplicationRefuseeEssai, TApplicationCommuneGraphique)
public:
  TApplicationRefuseeEssai() : TApplicationCommuneGraphique(IdentiteConsoleEssai(), nullptr, false) {}
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};

protected:
  IPtr<IGestionMessageSimple> CreerGestionMessages() override
  {
    return IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get()));
  }
  // An older Windows: the second check refuses.
  uint32_t VersionMajeureWindows() override { return 6; }
  std::string DossierDonnees() override { return {}; }
  void Executer() override {}
};

HWND BoiteVerificationRefusee()
{
  std::vector<TMessagesSimplesEssai::TBoite> LBoites;
  {
    TObjetPossede<TApplicationRefuseeEssai> LApplication(Creer<TApplicationRefuseeEssai>());
    LApplication->Execute();
    LBoites = LApplication->FMessages->Boites;
  }
  if (LBoites.size() != 1)
    return 0;
  // Queued, not awaited: the box is made as for the start, and shown here without its modal loop.
  IPtr<IGestionMessageSimple> LSkin(Creer<TGestionMessageSimpleSkin>(true));
  const TMessagesSimplesEssai::TBoite& B = LBoites.front();
  (void)LSkin->Afficher(true, B.Texte, B.Titre, B.Genre, B.Boutons, nullptr, false, false, emEmpile, {});
  for (int i = Application->ComponentCount() - 1; i >= 0; --i)
    if (auto* LBoite = dynamic_cast<TVnCustomMessage*>(Application->Components(i))) {
      LBoite->Show();
      return LBoite->Handle();
    }
  return 0;
}
}  // namespace

TEST(CapturesApplicationDeathTest, VerificationDeDemarrageRefuseeDansSaBoite)
{
  VN_COMPARER_CAPTURE(
    "Application/VerificationDemarrageRefusee", []() -> HWND { return BoiteVerificationRefusee(); }, (TToleranceCapture{24, 0.002}));
}

namespace
{
class TRapportsCaptureEssai : public TGestionRapportErreurAppGraphique
{
  VN_CLASSE(TRapportsCaptureEssai, TGestionRapportErreurAppGraphique)
public:
  using TGestionRapportErreurAppGraphique::CreerBoite;
  using TGestionRapportErreurAppGraphique::TGestionRapportErreurAppGraphique;
};

class TServiceRapportMuet : public TObjetInterfacable, public IServiceRapportErreur
{
  VN_CLASSE(TServiceRapportMuet, TObjetInterfacable, IServiceRapportErreur)
public:
  void Envoyer(const TypeRapportErreur&) override {}
};

HWND BoiteErreur(bool AAvecRapport)
{
  auto* LFiche = Creer<TForm>(Application);
  LFiche->SetBounds(0, 0, 900, 700);
  Application->SetMainForm(LFiche);
  if (AAvecRapport) {
    FabriqueServiceRapportErreur() = [](const IPtr<ISessionsClientsHttp>&) {
      return IPtr<IServiceRapportErreur>(Creer<TServiceRapportMuet>());
    };
  }
  // The manager lives as long as the child that draws its box.
  static IPtr<TRapportsCaptureEssai> LGestion;
  LGestion = IPtr<TRapportsCaptureEssai>(
    Creer<TRapportsCaptureEssai>(nullptr, nullptr, nullptr, nullptr, TypeClassesExceptions{}, TypeClassesExceptions{}));
  auto* LBoite = LGestion->CreerBoite("Le fichier des sauvegardes « archives.zip » est verrouillé par un autre programme.");
  LBoite->Show();
  return LBoite->Handle();
}
}  // namespace

TEST(CapturesApplicationDeathTest, BoiteDErreurAvecBoutonDeRapport)
{
  VN_COMPARER_CAPTURE(
    "Application/BoiteErreurAvecRapport", []() -> HWND { return BoiteErreur(true); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesApplicationDeathTest, BoiteDErreurSansBoutonDeRapport)
{
  VN_COMPARER_CAPTURE(
    "Application/BoiteErreurSansRapport", []() -> HWND { return BoiteErreur(false); }, (TToleranceCapture{24, 0.002}));
}
