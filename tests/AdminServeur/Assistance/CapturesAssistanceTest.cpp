// What the user sees of the error report and of the site logins: the box of an unexpected error
// with the report button that the support module's sender brings, and the box of a refused
// customer-area access, its message as its text and the kind's title as its title.
#include "AdminServeur/Application/GestionRapportErreur.h"
#include "AdminServeur/Assistance/ModulesAssistance.h"
#include "AdminServeur/Assistance/ServiceAccesSiteClient.h"
#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// The box that a refusal of the server asks the graphic user for.
HWND BoiteAccesRefuse()
{
  IPtr<TMessagesSimplesEssai> LRetenues(Creer<TMessagesSimplesEssai>());
  IPtr<TPileGestionMessageSimple> LPile(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(LRetenues.get())));
  TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                      IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(LPile.get())));
  {
    IPtr<TServiceAccesSiteClient> LService(Creer<TServiceAccesSiteClient>(
      nullptr, IPtr<IExploitantReponseAccesSiteClient>(Creer<TExploitationReponseAccesSiteClientGraphique>())));
    const std::string LReponse = "<erreur><code>404</code><message>Cet espace est en maintenance</message></erreur>";
    LService->ExploiterReponse(std::vector<uint8_t>(LReponse.begin(), LReponse.end()), "application/xml", "", nullptr);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  if (LRetenues->Boites.size() != 1 || LRetenues->Boites[0].Titre != "Accès à l'espace client impossible")
    return 0;
  IPtr<IGestionMessageSimple> LSkin(Creer<TGestionMessageSimpleSkin>(true));
  const TMessagesSimplesEssai::TBoite& B = LRetenues->Boites.front();
  (void)LSkin->Afficher(true, B.Texte, B.Titre, B.Genre, B.Boutons, nullptr, false, false, emEmpile, {});
  for (int i = Application->ComponentCount() - 1; i >= 0; --i)
    if (auto* LBoite = dynamic_cast<TVnCustomMessage*>(Application->Components(i))) {
      LBoite->Show();
      return LBoite->Handle();
    }
  return 0;
}

class TRapportsCaptureEssai : public TGestionRapportErreurAppGraphique
{
  VN_CLASSE(TRapportsCaptureEssai, TGestionRapportErreurAppGraphique)
public:
  using TGestionRapportErreurAppGraphique::CreerBoite;
  using TGestionRapportErreurAppGraphique::TGestionRapportErreurAppGraphique;
};

// The box of an unexpected error once the support module has started.
HWND BoiteErreurAvecRapport()
{
  for (const TModule& M : ModulesAssistance())
    if (M.Initialiser)
      M.Initialiser();
  if (!TGestionRapportErreur::EnvoiPossible())
    return 0;
  auto* LFiche = Creer<TForm>(Application);
  LFiche->SetBounds(0, 0, 900, 700);
  Application->SetMainForm(LFiche);
  // The manager lives as long as the child that draws its box.
  static IPtr<TRapportsCaptureEssai> LGestion;
  LGestion = IPtr<TRapportsCaptureEssai>(
    Creer<TRapportsCaptureEssai>(nullptr, nullptr, nullptr, nullptr, TypeClassesExceptions{}, TypeClassesExceptions{}));
  auto* LBoite = LGestion->CreerBoite("Violation d'accès à l'adresse 0x0000000000000010 pendant l'archivage des bases.");
  LBoite->Show();
  return LBoite->Handle();
}
}  // namespace

TEST(CapturesAssistanceDeathTest, BoiteDErreurAvecLeBoutonDuModuleAssistance)
{
  VN_COMPARER_CAPTURE(
    "Assistance/BoiteErreurAvecRapport", []() -> HWND { return BoiteErreurAvecRapport(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesAssistanceDeathTest, BoiteDAccesALEspaceClientRefuse)
{
  VN_COMPARER_CAPTURE(
    "Assistance/AccesEspaceClientRefuse", []() -> HWND { return BoiteAccesRefuse(); }, (TToleranceCapture{24, 0.002}));
}
