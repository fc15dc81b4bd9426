// The machine configuration screen on the headless window back end, over temporary HTTP server,
// certificate and service tables: the request's steps, the read-only screen, the reservations
// and their rights, the bindings, the service actions and their worded failures, the folder
// repair, and the close check.
#include "AdminServeur/Machine/FrameConfigAdminWindows.h"

#include <grp.h>
#include <sys/stat.h>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnEditEntier.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/Hexadecimal.h"
#include "tests/AdminServeur/Machine/ConfigAdminWindowsEssai.h"

namespace
{
using namespace config_admin_essai;

// Runs the machine configuration screen from requests built by Demande and started by Initialiser,
// whose result tells whether there is a screen to show. Messages posted by a request wait until
// TraiterMessages, and the recorded texts carry a number and a bar ahead of the wording. The
// frame, the recorded messages, the planted service states and the dialog answers are shared
// through the fixture. A test that starts another request therefore frees the frame, sets it to
// null and clears the texts first, or the old results would mix with the new ones.
class FrameConfigAdminWindowsTest : public ConfigAdminWindowsEssai
{};

TEST_F(FrameConfigAdminWindowsTest, AServiceRequestWithoutTabsDoesItsWorkAndShowsNoWindow)
{
  TypeParamConfigAdminWindows P = Demande({});
  P.ServiceWindows.Action = GASW_Creation;
  P.ServiceWindows.NomApplication = "Serveur BREVANE";
  P.ServiceWindows.Identifiant = "ServeurEssai";
  P.ServiceWindows.Titre = "Serveur d'essai";
  P.ServiceWindows.Executable = "/bin/true";
  // False because no tab was asked for. The installation is finished when the call returns, since
  // the service is found before the waiting messages are handled.
  EXPECT_FALSE(Initialiser(P));
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle("ServeurEssai"));
  TraiterMessages();
  EXPECT_EQ(Messages->Textes,
            (std::vector<std::string>{"3|Le service Windows Serveur BREVANE a bien été installé. Vous pouvez le démarrer."}));

  // Install and start: the start is that of the services tab; without success message.
  Frame->Free();
  // Cleared so that the fixture holds no freed pointer when the next request is started.
  Frame = nullptr;
  Messages->Textes.clear();
  // P keeps the application name, title and executable of the first request; only what differs is
  // set again.
  P.ServiceWindows.Action = GASW_CreationDemarrage;
  P.ServiceWindows.Identifiant = "ServeurDemarre";
  P.SansMessageReussite = true;
  EXPECT_FALSE(Initialiser(P));
  EXPECT_EQ(Services->Demarres, (std::vector<std::string>{"ServeurDemarre"}));
  EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(FrameConfigAdminWindowsTest, WithoutAdministratorRightsTheScreenIsReadOnlyAndSaysSoOnce)
{
  // Set before the request is started, because the rights decide how the screen is built: lists
  // without their edit options, disabled buttons and no service menu.
  Administrateur.Definir(false);
  EXPECT_TRUE(Initialiser(Demande({cawServeurHttp, cawServices})));
  EXPECT_FALSE(Frame->EstAdministrateur());
  EXPECT_TRUE(Frame->ListeReservations()->GetKltOptions().EstVide());
  // Unlike the reservations list, which loses all its options, this one keeps AvecModification
  // even when the screen is read-only.
  EXPECT_EQ(Frame->ListeLiaisons()->GetKltOptions(), TKltOptions{AvecModification});
  EXPECT_FALSE(Frame->BtnAssistantImportCertificats()->GetEnabled());
  EXPECT_FALSE(Frame->EdPortTcp()->GetEnabled());
  EXPECT_FALSE(Frame->BtnCreerLiaisons()->GetEnabled());
  EXPECT_EQ(Frame->MenuServices(), nullptr);
  // A second post while the first waits is dropped.
  Frame->PosterMessage("autre");
  // The waiting message is delivered here; only the notice about the missing rights must come out,
  // without the text posted just above.
  TraiterMessages();
  EXPECT_EQ(
    Messages->Textes,
    (std::vector<std::string>{"3|Il faut être administrateur Windows pour modifier ces paramètres, vous ne pourrez que les consulter."}));

  // A prefix to reserve: refused as the failure of the request, shown once.
  Frame->Free();
  Frame = nullptr;
  Messages->Textes.clear();
  TypeParamConfigAdminWindows P = Demande({cawServeurHttp});
  P.UrlAReserver = "http://+:8080/brevane/";
  // Still true: the reservation is refused, but the requested tab can be consulted.
  EXPECT_TRUE(Initialiser(P));
  TraiterMessages();
  EXPECT_EQ(
    Messages->Textes,
    (std::vector<std::string>{"0|Il faut être administrateur Windows pour modifier ces paramètres, vous ne pourrez que les consulter."}));
  EXPECT_TRUE(Frame->Reservations().empty());
}

TEST_F(FrameConfigAdminWindowsTest, ThePrefixOfTheRequestIsSelectedWhenReservedAndReservedOtherwise)
{
  Reserver("http://+:80/autre/");
  Reserver("https://+:8443/brevane/");
  TypeParamConfigAdminWindows P = Demande({cawServeurHttp});
  P.UrlAReserver = "https://+:8443/brevane/";
  EXPECT_TRUE(Initialiser(P));
  // Still two reservations: a prefix that already exists is not added a second time.
  ASSERT_EQ(Frame->Reservations().size(), 2u);
  ASSERT_EQ(Frame->ListeReservations()->NombreLignesSelectionnees(), 1);
  // LigneSelectionnee(1) gives the row of the first selected line, and TexteCellule then reads
  // that row. The test thus does not depend on where the list places the prefix.
  EXPECT_EQ(Frame->TexteCellule(CCAW_PrefixeUrl, static_cast<int32_t>(Frame->ListeReservations()->LigneSelectionnee(1))),
            "https://+:8443/brevane/");
  EXPECT_EQ(Frame->EdPortTcp()->GetValeur(), 8443);
  TraiterMessages();
  EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"3|Le préfixe d'URL https://+:8443/brevane/ est déjà réservé."}));

  Frame->Free();
  Frame = nullptr;
  Messages->Textes.clear();
  P.UrlAReserver = "http://+:8080/nouveau/";
  EXPECT_TRUE(Initialiser(P));
  ASSERT_EQ(Frame->Reservations().size(), 3u);
  // Only the prefix is given; the lookup below fills in the descriptor. It goes through a separate
  // TAdminConfigHttp, so it checks the HTTP tables and not merely the screen's own list.
  TypeReservationUrl LNouvelle("http://+:8080/nouveau/", "");
  TAdminConfigHttp LConfig;
  ASSERT_TRUE(LConfig.ChercherReservationParPrefixe(LNouvelle));
  // The descriptor given to a new reservation: the built-in users may listen, and nobody is
  // allowed to delegate.
  EXPECT_EQ(LNouvelle.Sddl, "D:(A;;GX;;;BU)");
  TraiterMessages();
  EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"3|Le préfixe d'URL http://+:8080/nouveau/ est maintenant réservé"}));
}

TEST_F(FrameConfigAdminWindowsTest, TheFilterColoursThePathsThatBeginWithItCaseSensitively)
{
  // The two paths differ only in the case of one letter, so a comparison that ignored case would
  // colour both rows.
  Reserver("http://+:80/Pro/");
  Reserver("http://+:81/pro/");
  TypeParamConfigAdminWindows P = Demande({cawServeurHttp});
  P.FiltreReservations = "/Pro";
  EXPECT_TRUE(Initialiser(P));
  ASSERT_EQ(Frame->Reservations().size(), 2u);
  // List rows count from 1 while Reservations() is a vector counted from 0. The prefix is read
  // from each row first, so the check holds whatever the order of the rows.
  for (int32_t r = 1; r <= 2; ++r) {
    const std::string LPrefixe = Frame->TexteCellule(CCAW_PrefixeUrl, r);
    EXPECT_EQ(Frame->FondReservation(r), LPrefixe == "http://+:80/Pro/" ? static_cast<TColor>(0xC0DCC0) : clNone) << LPrefixe;
  }
  EXPECT_NE(Frame->LabelExplicationReservations()->GetCaption().find("commence par \"/Pro\"."), std::string::npos);
  // The cell puts the descriptor into words and does not show its raw text.
  EXPECT_EQ(Frame->TexteCellule(CCAW_Sddl, 1), "BUILTIN\\Utilisateurs peut écouter");
  EXPECT_EQ(Frame->InfoFantomeReservation(1), Frame->TexteCellule(CCAW_PrefixeUrl, 1));
  // Every path begins with an empty text, so an empty filter needs its own rule: it matches
  // nothing, otherwise the whole list would be coloured.
  EXPECT_FALSE(ReservationFiltree(Frame->Reservations()[0], ""));
}

TEST_F(FrameConfigAdminWindowsTest, TwoTickedBindingKindsGiveTwoBindingsOfTheChosenCertificate)
{
  // The certificate that the replaced dialog hands back when the creation asks for one.
  Dialogues->Choix = ServeurDeConfiance();
  EXPECT_TRUE(Initialiser(Demande({cawServeurHttp})));
  // The box changes without its event, which is why SurChangementTypesLiaisons is called by hand
  // before the button's caption is read.
  CocherSansEvenement(Frame->CbDefautIpV6(), false);
  Frame->CbHote()->SetChecked(true);
  // Spaces and capitals are put in on purpose: the binding must be stored for serveur.test.
  Frame->EdHote()->SetText("  Serveur.Test ");
  CocherSansEvenement(Frame->CbDefautIpV4(), false);
  Frame->SurChangementTypesLiaisons(nullptr);
  // Only the host kind is ticked at this point, hence the singular; ticking the IPv4 default again
  // turns the caption to the plural.
  EXPECT_EQ(Frame->BtnCreerLiaisons()->GetCaption(), "Créer la liaison ...");
  CocherSansEvenement(Frame->CbDefautIpV4(), true);
  Frame->SurChangementTypesLiaisons(nullptr);
  EXPECT_EQ(Frame->BtnCreerLiaisons()->GetCaption(), "Créer les liaisons ...");
  Frame->EdPortTcp()->SetValeur(8443);
  // The servers' group named by the machine's setting: this process's own group.
  const group* LGroupe = getgrgid(getegid());
  // The process's own group is used because an unprivileged process may hand a file only to a
  // group it belongs to.
  ASSERT_NE(LGroupe, nullptr);
  {
    // The block ends the key's life before the click, which has to find the value already written.
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, CClefServicesMachine, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(CValeurGroupeServeurs, LGroupe->gr_name), ERROR_SUCCESS);
  }
  Frame->BtnCreerLiaisonsClick(nullptr);
  EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"0|Liaisons créées avec succès"}));
  struct stat LEtat;
  // The key file is found in the MY store's folder under the certificate's SHA-1 thumbprint in
  // hexadecimal.
  const std::string LFichierCle =
    OuvrirMagasinCertificats("MY", true)->Dossier() + "/" + EnHexadecimal(Dialogues->Choix->Empreinte(HandleAlgoSha1), true) + ".pem";
  ASSERT_EQ(stat(LFichierCle.c_str(), &LEtat), 0) << LFichierCle;
  // Owner reads and writes, group reads, others get nothing: the servers' group can use the
  // private key without opening it to every account.
  EXPECT_EQ(LEtat.st_mode & 0777, 0640u);
  EXPECT_EQ(LEtat.st_gid, LGroupe->gr_gid);
  ASSERT_EQ(Frame->Liaisons().size(), 2u);
  std::vector<std::string> LHotes;
  for (const TypeLiaisonCertificat& L : Frame->Liaisons()) {
    LHotes.push_back(L.Hote);
    EXPECT_EQ(L.StrPortTcp, "8443");
    EXPECT_EQ(L.NomMagasin, "MY");
    EXPECT_EQ(L.AppId.Texte(), "{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}");
    EXPECT_EQ(L.EmpreinteCertificat, Dialogues->Choix->Empreinte(HandleAlgoSha1));
  }
  // Sorted so that the check does not depend on the order in which the bindings are listed. The
  // empty host is the one of the IPv4 default binding.
  std::sort(LHotes.begin(), LHotes.end());
  EXPECT_EQ(LHotes, (std::vector<std::string>{"", "serveur.test"}));

  // A host the certificate does not name: refused before anything is created.
  Messages->Textes.clear();
  Frame->EdHote()->SetText("autre.test");
  Frame->BtnCreerLiaisonsClick(nullptr);
  EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"0|Ce certificat ne peut pas être utilisé pour identifier l'hôte autre.test."}));
  // The IPv4 default kind is still ticked, yet it was not created either: the host is checked
  // before the first binding is made.
  EXPECT_EQ(Frame->Liaisons().size(), 2u);
  // No host typed, or no certificate chosen.
  Messages->Textes.clear();
  // Once trimmed, a single space counts as no host, which gives the one message expected below.
  Frame->EdHote()->SetText(" ");
  Frame->BtnCreerLiaisonsClick(nullptr);
  // Without a chosen certificate the creation stops silently, so this second click adds no text to
  // the list.
  Dialogues->Choix = nullptr;
  Frame->EdHote()->SetText("serveur.test");
  Frame->BtnCreerLiaisonsClick(nullptr);
  EXPECT_EQ(Messages->Textes,
            (std::vector<std::string>{"0|Vous devez spécifier l'hôte pour lequel vous souhaitez créer une liaison avec un certificat."}));

  // The certificate cell shows the certificate, or says it is gone.
  Frame->AfficherCertificatLiaison(1);
  EXPECT_EQ(Dialogues->Affiches.size(), 1u);
  Frame->BtnAssistantImportCertificatsClick(nullptr);
  EXPECT_EQ(Dialogues->Imports, (std::vector<std::string>{"Import de certificats|ordinateur"}));
}

TEST_F(FrameConfigAdminWindowsTest, TheServiceActionsCountTheSelectedServicesInTheirStateAndStopAtTheFirstFailure)
{
  Installer("ServiceA", "Alpha");
  Installer("ServiceB", "Beta");
  Installer("ServiceC", "Gamma");
  EXPECT_TRUE(Initialiser(Demande({cawServices})));
  ASSERT_EQ(Frame->Services().size(), 3u);
  EXPECT_NE(Frame->MenuServices(), nullptr);
  std::string LCaption;
  // Nothing is selected yet, so no action is offered and the executable field stays disabled.
  EXPECT_FALSE(Frame->ActionServicesDisponible(ALS_Lancer, LCaption));
  EXPECT_FALSE(Frame->EditExecutable()->GetEnabled());

  (void)Frame->ListeServices()->SelectionnerLigne(1);
  // The details and the available actions are refreshed explicitly after each change of selection
  // made by the test.
  Frame->ActualiserServices();
  EXPECT_TRUE(Frame->EditExecutable()->GetEnabled());
  EXPECT_EQ(Frame->EditExecutable()->GetText(), "\"/bin/true\"  -svc");
  EXPECT_EQ(Frame->LabelContenuDescription()->GetCaption(), "Description de Alpha");
  EXPECT_TRUE(Frame->ActionServicesDisponible(ALS_Lancer, LCaption));
  EXPECT_EQ(LCaption, "Lancer le service");
  // Alpha is stopped, so it cannot be stopped again. The caption is filled in all the same, as a
  // menu needs it for a disabled entry.
  EXPECT_FALSE(Frame->ActionServicesDisponible(ALS_Arreter, LCaption));
  EXPECT_EQ(LCaption, "Arrêter le service");

  (void)Frame->ListeServices()->SelectionnerLigne(2);
  // The second row joins the first in the selection. A path or a description can belong to one
  // service only, so the field now shows the count and the description is emptied.
  Frame->ActualiserServices();
  EXPECT_FALSE(Frame->EditExecutable()->GetEnabled());
  EXPECT_EQ(Frame->EditExecutable()->GetText(), "2 services sélectionnés");
  EXPECT_EQ(Frame->LabelContenuDescription()->GetCaption(), "");
  EXPECT_TRUE(Frame->ActionServicesDisponible(ALS_Supprimer, LCaption));
  EXPECT_EQ(LCaption, "Supprimer les services");

  // Alpha stays stopped: Beta is never asked.
  TypeStatutService LArrete;
  LArrete.Etat = CEtatServiceArrete;
  // Alpha will report itself stopped even after being started, which makes the first of the two
  // starts fail.
  Services->Statuts["ServiceA"] = LArrete;
  Messages->Reponse = mrYes;
  Frame->ExecuterActionServices(ALS_Lancer);
  EXPECT_EQ(Services->Demarres, (std::vector<std::string>{"ServiceA"}));
  ASSERT_EQ(Messages->Textes.size(), 2u);
  EXPECT_EQ(Messages->Textes[0], "1|Voulez-vous vraiment démarrer les services ?");
  // The failure names the service by its displayed name, not by the ServiceA identifier used for
  // the calls.
  EXPECT_EQ(Messages->Textes[1], "3|L'opération sur le service Varne - Alpha n'a pas pu être effectuée !");
  // The selection survives the refresh.
  EXPECT_EQ(Frame->ListeServices()->NombreLignesSelectionnees(), 2);

  // Answered no: nothing happens.
  Messages->Textes.clear();
  Messages->Reponse = mrNo;
  Frame->ExecuterActionServices(ALS_Supprimer);
  // The refusal is checked on the list: with two services selected, a deletion carried out anyway
  // would leave one.
  EXPECT_EQ(Frame->Services().size(), 3u);
}

TEST_F(FrameConfigAdminWindowsTest, AFailedStartIsWordedByItsStateAndExitCode)
{
  Installer("ServiceA", "Alpha");
  EXPECT_TRUE(Initialiser(Demande({cawServices})));
  // The exit code is worded only for a service found stopped: 1000, 1001 and 1002 have their own
  // text, while another code such as 7 gets the general one. A start still in progress is reported
  // as slow, not as failed.
  struct
  {
    uint32_t Etat;
    uint32_t Code;
    const char* Message;
  } const CCas[] = {
    {CEtatServiceArrete, 1000, "3|L'application associée au service Varne - Alpha est en cours de mise à jour.\n\nVeuillez patienter"},
    {CEtatServiceArrete, 1001, "3|Le nombre maximum d'instances de cette application est atteint sur ce poste"},
    {CEtatServiceArrete, 1002, "3|Impossible de lancer 2 serveurs avec la même ligne de commande."},
    {CEtatServiceArrete, 7, "3|L'opération sur le service Varne - Alpha n'a pas pu être effectuée !"},
    {CEtatServiceDemarrageEnCours, 0,
     "3|L'opération sur le service Varne - Alpha tarde à être effectuée.\nPeut-être s'agit-il d'un message bloquant sur le service dans "
     "l'attente d'une réponse ?"},
  };
  for (const auto& C : CCas) {
    Messages->Textes.clear();
    TypeStatutService S;
    S.Etat = C.Etat;
    S.CodeSortieSpecifique = C.Code;
    // Planted before the call, so this is the state ChangerEtatService finds after asking for the
    // start. It differs from the wanted one in each case, hence the false result.
    Services->Statuts["ServiceA"] = S;
    EXPECT_FALSE(Frame->ChangerEtatService("ServiceA", "Varne - Alpha", CEtatServiceDemarre)) << C.Code;
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{C.Message})) << C.Code;
  }
  // A service that is not there: the call raises, its message follows.
  Messages->Textes.clear();
  EXPECT_FALSE(Frame->ChangerEtatService("Absent", "Absent", CEtatServiceDemarre));
  ASSERT_EQ(Messages->Textes.size(), 1u);
  // With 0 as position, rfind only looks at the beginning of the text. What follows the line break
  // is the exception's own message, which is not fixed here.
  EXPECT_EQ(Messages->Textes[0].rfind("3|L'opération sur le service Absent n'a pas pu être effectuée !\n", 0), 0u) << Messages->Textes[0];
}

TEST_F(FrameConfigAdminWindowsTest, EditingTheRightsOfAReservationMakesItAgainOrPutsTheFormerOneBack)
{
  Reserver("http://+:80/brevane/", "D:(A;;GA;;;BA)");
  EXPECT_TRUE(Initialiser(Demande({cawServeurHttp})));
  std::string LVu;
  // Stands in for the rights window: it notes what it was given, then returns other rights as if
  // the user had validated them.
  Frame->EditeurDroits = [&](const std::string& APrefixe, std::string& ASddl) {
    LVu = APrefixe + "|" + ASddl;
    ASddl = "D:AR(A;;GXGW;;;BA)(A;;GX;;;BU)";
    return true;
  };
  Frame->EditerDroitsReservation(1);
  // The reservation was stored with GA, but the editor receives it split into GXGW, the two rights
  // it deals with.
  EXPECT_EQ(LVu, "http://+:80/brevane/|D:(A;;GXGW;;;BA)");
  ASSERT_EQ(Frame->Reservations().size(), 1u);
  // On the way back the AR flag is dropped and GXGW for the administrators becomes GA again, while
  // the GX added for the users is kept as it is.
  EXPECT_EQ(Frame->Reservations()[0].Sddl, "D:(A;;GA;;;BA)(A;;GX;;;BU)");
  EXPECT_TRUE(Messages->Textes.empty());

  // The new rights are refused: the former reservation is back, and the failure is shown.
  Frame->EditeurDroits = [](const std::string&, std::string& ASddl) {
    // An empty descriptor is validated by the editor but refused when the reservation is made.
    ASddl.clear();
    return true;
  };
  Frame->EditerDroitsReservation(1);
  ASSERT_EQ(Frame->Reservations().size(), 1u);
  // New rights mean removing the reservation and making it again. Without the return to the former
  // one, a failure would leave the prefix with no reservation at all.
  EXPECT_EQ(Frame->Reservations()[0].Sddl, "D:(A;;GA;;;BA)(A;;GX;;;BU)");
  ASSERT_EQ(Messages->Textes.size(), 1u);
  EXPECT_EQ(Messages->Textes[0].rfind("0|La réservation du préfixe d'URL http://+:80/brevane/ a échoué", 0), 0u) << Messages->Textes[0];

  // An editor that cannot read the rights changes nothing and says why.
  Messages->Textes.clear();
  Frame->EditeurDroits = [](const std::string&, std::string&) -> bool { throw Exception("illisible"); };
  Frame->EditerDroitsReservation(1);
  // The exception does not leave EditerDroitsReservation; its text becomes the message shown.
  EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"0|illisible"}));
  EXPECT_EQ(Frame->Reservations().size(), 1u);

  // Deleted on yes, after the question.
  Messages->Textes.clear();
  Messages->Reponse = mrYes;
  (void)Frame->ListeReservations()->SelectionnerLigne(1);
  // Takes the selected row and not a parameter, so the selection above is required.
  Frame->SupprimerReservationSelectionnee();
  EXPECT_TRUE(Frame->Reservations().empty());
  EXPECT_EQ(Messages->Textes,
            (std::vector<std::string>{"1|Confirmez-vous la suppression de la réservation du préfixe d'URL http://+:80/brevane/ ?",
                                      "3|La réservation du préfixe d'URL http://+:80/brevane/ a été supprimée."}));
}

TEST_F(FrameConfigAdminWindowsTest, OnlyTheConsolesFoldersAreOpenedToEveryUser)
{
  const std::string LAutorise = FRacine + "/machine/donnees/partage";
  const std::string LDehors = FRacine + "/ailleurs";
  std::filesystem::create_directories(LDehors);
  // The link's own path lies under the machine folder while its target lies outside it.
  std::filesystem::create_symlink(LDehors, FRacine + "/machine/lien");
  // The last two paths begin with the machine folder but lead to LDehors. Comparing the text of
  // the path would accept them, so they show that the decision rests on the resolved folder.
  struct
  {
    std::string Dossier;
    const char* Message;
  } const CCas[] = {
    {LAutorise, "3|Les droits sur le dossier \"%s\" ont été modifiés avec succès"},
    {LDehors,
     "0|Le dossier \"%s\" n'est ni le dossier de données de la console ni un dossier de la machine VARNETH : ses droits ne sont pas "
     "modifiés."},
    {FRacine + "/machine/lien",
     "0|Le dossier \"%s\" n'est ni le dossier de données de la console ni un dossier de la machine VARNETH : ses "
     "droits ne sont pas modifiés."},
    {FRacine + "/machine/../ailleurs",
     "0|Le dossier \"%s\" n'est ni le dossier de données de la console ni un dossier de la machine "
     "VARNETH : ses droits ne sont pas modifiés."},
  };
  for (const auto& C : CCas) {
    // There is no frame yet on the first pass.
    if (Frame)
      Frame->Free();
    Frame = nullptr;
    Messages->Textes.clear();
    TypeParamConfigAdminWindows P = Demande({});
    P.DossierConfig = C.Dossier;
    EXPECT_FALSE(Initialiser(P));
    TraiterMessages();
    std::string LAttendu = C.Message;
    // The message quotes the folder as it was requested, not the place the link or the two dots
    // lead to.
    LAttendu.replace(LAttendu.find("%s"), 2, C.Dossier);
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{LAttendu})) << C.Dossier;
  }
  struct stat LEtat;
  ASSERT_EQ(stat(LAutorise.c_str(), &LEtat), 0);
  // Everyone may write in the folder, and the sticky bit keeps users from deleting each other's
  // files.
  EXPECT_EQ(LEtat.st_mode & 07777, 01777u);
  ASSERT_EQ(stat(LDehors.c_str(), &LEtat), 0);
  // The three refused paths all lead to this folder, so one look at its mode covers them all.
  EXPECT_NE(LEtat.st_mode & 07777, 01777u);
  // The console's data folder is itself accepted, and a final slash on one side only does not
  // matter.
  EXPECT_TRUE(DossierConfigAutorise(FRacine + "/donnees-console", FRacine + "/donnees-console/"));
  // The machine folder itself is refused, although a folder beneath it was accepted above.
  EXPECT_FALSE(DossierConfigAutorise(FRacine + "/machine", ""));
  // This name shares its first letters with the machine folder without being inside it, so the
  // comparison has to stop at a path separator.
  EXPECT_FALSE(DossierConfigAutorise(FRacine + "/machine-voisine/x", ""));
}

TEST_F(FrameConfigAdminWindowsTest, ClosingAfterReservingAnHttpsPrefixWithoutBindingAsks)
{
  TypeParamConfigAdminWindows P = Demande({cawServeurHttp});
  P.UrlAReserver = "https://+:8443/brevane/";
  EXPECT_TRUE(Initialiser(P));
  // The message about the new reservation is delivered first, so that clearing the texts leaves
  // only the question of the closing.
  TraiterMessages();
  Messages->Textes.clear();
  Messages->Reponse = mrNo;
  // Starts as true, so a false result can only come from the check.
  bool LFermer = true;
  Frame->VerifierFermeture(nullptr, LFermer);
  EXPECT_FALSE(LFermer);
  // Refusing to close leads the user to what is lacking: the bindings tab, with the port of the
  // reserved prefix already filled in.
  EXPECT_EQ(Frame->EdPortTcp()->GetValeur(), 8443);
  EXPECT_EQ(Frame->Onglets()->GetActivePage(), Frame->OngletLiaisons());
  EXPECT_EQ(Messages->Textes,
            (std::vector<std::string>{"1|Aucune liaison avec un certificat n'a été définie pour le port 8443.\nSouhaitez-vous "
                                      "malgré tout fermer cette fenêtre ?"}));
  Messages->Reponse = mrYes;
  // The previous call left it false, so it is set again before the second answer is tried.
  LFermer = true;
  Frame->VerifierFermeture(nullptr, LFermer);
  EXPECT_TRUE(LFermer);
  // Without a reservation to check, the window closes without a question.
  Messages->Textes.clear();
  Frame->Free();
  Frame = nullptr;
  EXPECT_TRUE(Initialiser(Demande({cawServeurHttp})));
  Frame->VerifierFermeture(nullptr, LFermer);
  EXPECT_TRUE(LFermer);
  EXPECT_TRUE(Messages->Textes.empty());
}

TEST(ConfigAdminWindows, StateColoursOfTheServiceList)
{
  // States 1 to 7 each have a colour; 0 and 8 test both sides of that range, where clNone leaves
  // the row uncoloured.
  const std::pair<uint32_t, TColor> CCas[] = {
    {1, static_cast<TColor>(255)},
    {7, static_cast<TColor>(255)},
    {2, static_cast<TColor>(32768)},
    {4, static_cast<TColor>(32768)},
    {3, static_cast<TColor>(33023)},
    {5, static_cast<TColor>(33023)},
    {6, static_cast<TColor>(33023)},
    {0, clNone},
    {8, clNone},
  };
  for (const auto& [LEtat, LCouleur] : CCas)
    EXPECT_EQ(CouleurEtatServiceNT(LEtat), LCouleur) << LEtat;
}
}  // namespace
