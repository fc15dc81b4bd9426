// The look of the connected-users list in a real window: a relay with two clients under its group
// row in italics, the console's own row, the exclusive-use marks and the application pictures;
// then the same connections grouped by user kind.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Application/FrameUtilisateurConnecte.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Application/ListeUtilisateursConnectesEssai.h"

namespace
{
// Everything lives as long as the child process that draws it. The durations are whole minutes
// before the read, so that they do not move from one run to the next.
HWND ListeDansFiche(bool AParMode)
{
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID},
                                                      IPtr<IInterface>(static_cast<IGestionCacheImages*>(LCache.get())));
  static IPtr<TServiceInfosListeEssai> LService(Creer<TServiceInfosListeEssai>());
  static IPtr<TActionListeEssai> LAction(Creer<TActionListeEssai>());
  constexpr double Minute = 1.0 / 24 / 60;
  TypeAffUtilisateurConnecte LRelais = ConnexionEssai(4, GAI_Relais, "RELAIS-1 :10.0.0.2", "", 0, 3 * 60 * Minute + 25 * Minute);
  LRelais.IdentifiantPasserelle = TGUID{0x2000u, 0, 0, {0, 0, 0, 0, 0, 0, 0, 4}};
  LService->Connexions = {
    ConnexionEssai(1, GAI_AdminServeurDonnees, "PC-ADMIN :10.0.0.1", "Console d'administration", 0, 12 * Minute),
    ConnexionEssai(2, GAI_Client, "PC12 :10.0.0.4", "Martin Claire", 1, 40 * Minute),
    ConnexionEssai(3, GAI_Client, "SALLE-B :10.0.0.7", "Durand Paul", 2, 1 + 3 * 60 * Minute),
    LRelais,
    DerriereRelais(ConnexionEssai(5, GAI_Client, "PORTABLE-3", "Bernard Léa", 1, 95 * Minute), LRelais),
    DerriereRelais(ConnexionEssai(6, GAI_Client, "CDI-2", "Petit Hugo", 2, 7 * Minute, AutoriseConsult), LRelais),
    ConnexionEssai(7, GAI_ServeurHttp, "SRV-WEB :10.0.0.9", "", 0, 2 + 5 * 60 * Minute),
  };
  LService->Connexions[1].ModeExclusif = true;
  LService->Connexions[2].ModeExclusifVerrouille = true;
  LService->Connexions[2].StrBase = "";
  LService->Connexions[2].GenreBaseDemandee = GBD_BaseLocaleClient;
  LAction->SessionCourante = LService->Connexions[0].IdSession;

  // A plain form placed away from the screen's centre, where the X server's pointer rests: no
  // row is hovered.
  auto* f = Creer<TForm>(Application);
  f->SetCaption("Utilisateurs connectés");
  f->SetBounds(40, 40, 900, 330);
  auto* LFrame = Creer<TFrameUtilisateurConnecte>(f, IPtr<IServiceInfosServeur>(LService.get()));
  LFrame->SetAlign(alClient);
  LFrame->SetParent(f);
  LFrame->DefinirAction(IPtr<IActionAffichageUtilisateurConnecte>(LAction.get()));
  LFrame->DefinirGestionColonneApplication(IPtr<IGestionColonneApplication>(Creer<TGestionColonneApplicationHLV>()));
  if (AParMode) {
    LFrame->ListeConnections()->GetBoutonInterne(bCumulEnListe)->SetEnfonceSansClic(true);
    LFrame->DefinirOrdonnerParMode(true);
  }
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesUtilisateursConnectesDeathTest, RelaisEtLigneDeLaConsole)
{
  VN_COMPARER_CAPTURE(
    "Application/UtilisateursConnectes", []() -> HWND { return ListeDansFiche(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesUtilisateursConnectesDeathTest, OrdonneesParModeDeConnexion)
{
  VN_COMPARER_CAPTURE(
    "Application/UtilisateursConnectesParMode", []() -> HWND { return ListeDansFiche(true); }, (TToleranceCapture{24, 0.002}));
}
