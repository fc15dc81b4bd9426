// The look of the machine configuration screen in a real window: its three tabs over tables of
// the test (reservations with the filter's green, bindings of a fixed certificate, services in
// three states), the rights editor of a reservation, and the notice of the read-only screen.
#include "tests/Commun/ComparaisonCaptures.h"

#include <cstdlib>
#include <filesystem>

#include "AdminServeur/Machine/FicheDroitsReservation.h"
#include "AdminServeur/Machine/FrameConfigAdminWindows.h"
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "Plateforme/HttpSys/ConfigurationHttpSysEssais.h"
#include "Plateforme/Services/GestionnaireServicesEssais.h"
#include "tests/AdminServeur/Application/CertificatsEssai.h"
#include "tests/AdminServeur/Machine/ConfigAdminWindowsEssai.h"

namespace
{
using namespace config_admin_essai;

// The tables of the child that draws, in a folder of its own; the user an administrator.
void PreparerMachine(bool AAdministrateur)
{
  // These are static because the objects configured below must still be there once this function
  // has returned and the window is drawn. The initialiser of LAdministrateur runs once per
  // process, so AAdministrateur counts on the first call only.
  static TAdministrateurEssai LAdministrateur(AAdministrateur);
  static std::shared_ptr<TServicesScriptes> LServices = std::make_shared<TServicesScriptes>();
  // mkdtemp replaces the six X in place, which is why this is a writable array and not a pointer
  // to a literal. The folder is new on each run, so the tables start empty.
  char LModele[] = "/tmp/vn_captures_machineXXXXXX";
  const std::string LRacine = mkdtemp(LModele);
  // All the redirections come before the first reservation, certificate or service is created, so
  // that what follows is written under LRacine.
  DefinirDossiersMagasinsCertificats(LRacine + "/machine", LRacine + "/utilisateur");
  DefinirFichierRacinesSysteme("");
  DefinirDossierConfigurationHttpSys(LRacine + "/httpsys");
  DefinirDossierGestionnaireServices(LRacine + "/services");
  DefinirServicesMachine(LServices);

  TAdminConfigHttp LConfig;
  // Rights are given in SDDL: D: opens the access list, and (A;;GX;;;BU) allows generic execute to
  // the built-in users. Two of the three addresses contain "/brevane", the filter Ecran sets;
  // "/autre/" is the one that does not match.
  LConfig.CreerReservation({"http://+:80/brevane/", "D:(A;;GX;;;BU)"});
  LConfig.CreerReservation({"https://+:443/brevane/", "D:(A;;GX;;;NS)(A;;GA;;;BA)"});
  LConfig.CreerReservation({"http://+:8080/autre/", "D:(A;;GX;;;WD)"});
  IPtr<ICertificat> LCertificat = certificats_essai::CertificatFixe();
  OuvrirMagasinCertificats("MY", true)->Ajouter(LCertificat, "Serveur du lycée");
  // The first two bindings share port 443 and have no host name, and differ by address family; the
  // third is on another port and carries a host name. The family must agree with the text beside
  // it, since both go to TexteVersSockAddr.
  for (const auto& [LFamille, LAdresse, LHote] : {std::tuple{AF_INET, "0.0.0.0:443", ""}, std::tuple{AF_INET6, "[::]:443", ""},
                                                  std::tuple{AF_INET, "0.0.0.0:8443", "serveur.lycee.test"}}) {
    TypeLiaisonCertificat L;
    L.MasqueReseau = TexteVersSockAddr(LFamille, LAdresse);
    L.Hote = LHote;
    // A binding refers to its certificate by fingerprint and store name, not by the object. The
    // certificate was therefore added to "MY" above, and NomMagasin below has to name that same
    // store.
    L.EmpreinteCertificat = LCertificat->Empreinte(HandleAlgoSha1);
    L.AppId = *TGUID::Lire(CAppIdLiaisonsVarne);
    L.NomMagasin = "MY";
    LConfig.CreerLiaisonCertificat(L);
  }
  for (const auto& [LIdent, LTitre, LEtat] :
       {std::tuple{"ServeurKIRO20240Service1A2B3C4D", "Serveur KIRO 20240  (1A2B3C4D)", 4u},
        std::tuple{"MajVarnethService", "Service de mise à jour", 1u}, std::tuple{"ServeurHttpVarne", "Serveur HTTP BREVANE", 2u}}) {
    (void)TServiceControlManager::InstallerServiceNT(LIdent, LTitre, std::string("Service ") + LTitre, "/opt/brevane/serveur", "", "", "",
                                                     {}, true, false);
    // The state is filed under the identifier the service was just installed with; the two must be
    // equal for the row to show it. LServices was handed over earlier through
    // DefinirServicesMachine, and filling it now works because the pointer is shared.
    TypeStatutService S;
    S.Etat = LEtat;
    LServices->Statuts[LIdent] = S;
  }
}

// AOnglet is the page index: 0 for reservations, 1 for bindings, 2 for services. The form belongs
// to Application and the frame to the form, so both outlive this call and the returned handle
// stays valid for the capture.
HWND Ecran(int AOnglet)
{
  PreparerMachine(true);
  auto* f = Creer<TForm>(Application);
  f->SetCaption("Administration des paramètres Windows");
  f->SetBounds(40, 40, 820, 560);
  auto* LFrame = Creer<TFrameConfigAdminWindows>(f);
  LFrame->SetAlign(alClient);
  LFrame->SetParent(f);
  TypeParamConfigAdminWindows P;
  P.Affichages = {cawServeurHttp, cawServices};
  // The filter has to be in P before Initialiser, which is where the frame receives its
  // parameters.
  P.FiltreReservations = "/brevane";
  (void)LFrame->Initialiser(P, nullptr, nullptr);
  LFrame->Onglets()->SetActivePageIndex(AOnglet);
  // Only the services page gets a selected row. The refresh comes after the selection, so the
  // capture shows the list as a refresh leaves it with a row selected.
  if (AOnglet == 2)
    (void)LFrame->ListeServices()->SelectionnerLigne(1);
  LFrame->ActualiserServices();
  f->Show();
  return f->Handle();
}

// GoogleTest runs suites whose name ends in DeathTest ahead of the others, so keep the suffix when
// renaming.
TEST(CapturesConfigAdminWindowsDeathTest, OngletReservations)
{
  // The parentheses around the tolerance are required: the preprocessor does not treat braces as
  // grouping, and would split the argument at the comma.
  VN_COMPARER_CAPTURE(
    "Machine/ConfigReservations", []() -> HWND { return Ecran(0); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesConfigAdminWindowsDeathTest, OngletLiaisons)
{
  VN_COMPARER_CAPTURE(
    "Machine/ConfigLiaisons", []() -> HWND { return Ecran(1); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesConfigAdminWindowsDeathTest, OngletServices)
{
  VN_COMPARER_CAPTURE(
    "Machine/ConfigServices", []() -> HWND { return Ecran(2); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesConfigAdminWindowsDeathTest, EditeurDesDroits)
{
  VN_COMPARER_CAPTURE(
    "Machine/DroitsReservation",
    []() -> HWND {
      // No machine tables are needed, as the rights come straight from the SDDL text. It has two
      // allow entries, the second with two rights (GX and GW), and one deny entry for anonymous
      // users.
      auto* f = Creer<TFicheDroitsReservation>(Application, "https://+:443/brevane/",
                                               LireDroitsReservation("D:(A;;GX;;;NS)(A;;GXGW;;;BA)(D;;GX;;;AN)"));
      f->SetLeft(40);
      f->SetTop(40);
      f->Show();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

// The notice the read-only screen posts, in the box the skinned message service makes for it.
HWND AvisLectureSeule()
{
  // With a user who is not an administrator, the frame prepares its read-only notice. The form is
  // never shown, since only the text in MessageEnAttente is used.
  PreparerMachine(false);
  auto* f = Creer<TForm>(Application);
  auto* LFrame = Creer<TFrameConfigAdminWindows>(f);
  LFrame->SetParent(f);
  TypeParamConfigAdminWindows P;
  P.Affichages = {cawServeurHttp, cawServices};
  (void)LFrame->Initialiser(P, nullptr, nullptr);
  IPtr<IGestionMessageSimple> LSkin(Creer<TGestionMessageSimpleSkin>(true));
  (void)LSkin->Afficher(true, LFrame->MessageEnAttente(), "", gmAvertissement, {bmValider}, nullptr, true, false, emEmpile, {omHtml});
  // The window is not taken from the result of Afficher, so it is looked up among the components
  // of Application. The search runs from the last one to reach the newest box first, and the cast
  // skips the form created above.
  for (int i = Application->ComponentCount() - 1; i >= 0; --i)
    if (auto* LBoite = dynamic_cast<TVnCustomMessage*>(Application->Components(i))) {
      LBoite->SetLeft(40);
      LBoite->SetTop(40);
      LBoite->Show();
      return LBoite->Handle();
    }
  // Reached when no box was created; the capture then receives a null handle.
  return 0;
}

TEST(CapturesConfigAdminWindowsDeathTest, AvisLectureSeule)
{
  VN_COMPARER_CAPTURE(
    "Machine/AvisLectureSeule", []() -> HWND { return AvisLectureSeule(); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
