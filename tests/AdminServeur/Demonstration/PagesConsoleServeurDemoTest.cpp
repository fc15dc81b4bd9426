// Each page of the demonstration server, as a user meets it in the console: the first run on a
// fresh server creates its super-administrator, the window is made larger, and the page opens by
// its tab. The page shows what the server holds; the user changes one setting with the mouse or
// the keyboard; the server has it (its data folder and its journal); the page made again (another
// tab, then this one) shows it; and the window is compared with its reference. One test per page,
// each on a server of its own, so that CTest runs them side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "AdminServeur/Application/FrameUtilisateurConnecte.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/Delegation/FrameDelegationAuthentificationHalvec.h"
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeur.h"
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeurAS.h"
#include "AdminServeur/Fenetre/FrameASConfigurationEnvoiEmailServeur.h"
#include "AdminServeur/Fenetre/FrameConfigMajAS.h"
#include "AdminServeur/Fenetre/FrameGestionArchivageSauvegardeAS.h"
#include "AdminServeur/Fenetre/FrameJournalDesEvenementsAS.h"
#include "AdminServeur/Fenetre/FrameParametresPublicationServeurHalvec.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "Plateforme/Xml/Xml.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Demonstration/ConsoleDemoEssai.h"

namespace
{
// How the user changes the setting.
enum class TGeste { Cocher, Taper, FlecheDroite, FlecheBas, Aucun };

struct TCasPage
{
  const char* Nom;  // the test's name
  const char* Onglet;  // the tab's caption
  std::function<bool(TControl*)> EstLaPage;
  const char* Controle;  // the control's name on the page
  TGeste Geste;
  const char* Texte;  // what is typed (TGeste::Taper)
  // The file of the server's data folder that holds the setting, and what it holds once changed.
  const char* Fichier;
  const char* Attendu;
  // The journal's event of the change ("" when the server writes none).
  const char* Evenement;
  // The other tab that the user goes to and back from, so that the page is made again.
  const char* Ailleurs;
  const char* Reference;
  // The controls that show what differs from one run or one machine to the next.
  std::vector<const char*> Variables;
  // What the user does after (the security page's journal tab), or nothing.
  std::function<void()> Suite = {};
};

template <class F>
std::function<bool(TControl*)> Est()
{
  return [](TControl* c) { return dynamic_cast<F*>(c) != nullptr; };
}

void PrintTo(const TCasPage& ACas, std::ostream* AFlux) { *AFlux << ACas.Nom; }

TControl* ControleNomme(TWinControl* AParent, const std::string& ANom)
{
  for (int i = 0; i < AParent->ControlCount(); ++i) {
    TControl* c = AParent->Controls(i);
    if (c->GetName() == ANom)
      return c;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TControl* t = ControleNomme(w, ANom))
        return t;
  }
  return nullptr;
}

// The named control of the page shown; for a group box with a check box, its check box.
TControl* ControleDeLaPage(const char* ANom)
{
  auto* LPage = dynamic_cast<TWinControl*>(TUtilisateur::Fenetre()->FramePage());
  TControl* c = LPage ? ControleNomme(LPage, ANom) : nullptr;
  if (auto* g = dynamic_cast<TVnCustomCheckBoxGroupBox*>(c))
    return g->CheckBox();
  return c;
}

// The control is there for the user: shown, as every control around it, and enabled.
bool Accessible(TControl* AControle)
{
  for (TControl* c = AControle; c; c = c->GetParent())
    if (!c->GetVisible() || !c->GetEnabled())
      return false;
  return AControle != nullptr;
}

// What the control shows, as the user reads it.
std::string EtatControle(TControl* AControle)
{
  if (!AControle)
    return "(absent)";
  if (auto* c = dynamic_cast<TCustomCheckBox*>(AControle))
    return c->GetChecked() ? "coché" : "décoché";
  if (auto* t = dynamic_cast<TTrackBar*>(AControle))
    return "position " + std::to_string(t->GetPosition());
  return AControle->GetText();
}

std::string ContenuFichier(const std::filesystem::path& AChemin)
{
  std::ifstream LFlux(AChemin, std::ios::binary);
  std::ostringstream L;
  L << LFlux.rdbuf();
  return L.str();
}

// The messages of the server's current journal file.
std::vector<std::string> EvenementsJournal()
{
  std::vector<std::string> L;
  const std::filesystem::path LChemin = std::filesystem::path(TConsoleDemoEssai::DossierServeur()) / "Journal" / "JournalOperations.xml";
  if (!std::filesystem::exists(LChemin))
    return L;
  TDocumentXml LDocument = LireXmlFichier(LChemin.string());
  if (LDocument && LDocument.Racine())
    for (xmlNode* E : SelectionnerXPath(LDocument.Racine(), "/ROOT/EVENTS/EVENT/MESSAGE"))
      L.push_back(ContenuTexte(E));
  return L;
}

bool JournalContient(const std::string& AEvenement)
{
  const std::vector<std::string> L = EvenementsJournal();
  return std::any_of(L.begin(), L.end(), [&](const std::string& E) { return E.rfind(AEvenement, 0) == 0; });
}

std::string NomPoste()
{
  char L[256] = {};
  ::gethostname(L, sizeof(L) - 1);
  return L;
}

// A journal list's variable parts: the dates, and the messages that name this machine (the rows
// show the server's events newest first).
void PartiesJournal(TFormePrincipaleAdminServeur* AFenetre, TVnSkinListe* AListe, std::vector<TRect>& AParties)
{
  const TRect LListe = RectangleDansFenetre(AFenetre, AListe);
  const TRect LDate = AListe->CellRect(0, 0);
  AParties.push_back(Rect(LListe.Left + LDate.Left, LListe.Top, LListe.Left + LDate.Right, LListe.Bottom));
  const std::vector<std::string> LEvenements = EvenementsJournal();
  const std::string LPoste = "« " + NomPoste() + " »";
  if (static_cast<size_t>(AListe->RowCount() - 1) != LEvenements.size())
    return;
  for (int32_t r = 1; r < AListe->RowCount(); ++r)
    if (LEvenements[LEvenements.size() - static_cast<size_t>(r)].find(LPoste) != std::string::npos) {
      const TRect LCellule = AListe->CellRect(AListe->ColCount() - 1, r);
      AParties.push_back(
        Rect(LListe.Left + LCellule.Left, LListe.Top + LCellule.Top, LListe.Left + LCellule.Right, LListe.Top + LCellule.Bottom));
    }
}

// The page's variable parts, in the window's coordinates.
std::vector<TRect> PartiesPage(const std::vector<const char*>& ANoms)
{
  std::vector<TRect> L;
  TFormePrincipaleAdminServeur* f = TUtilisateur::Fenetre();
  auto* LPage = dynamic_cast<TWinControl*>(f->FramePage());
  for (const char* LNom : ANoms)
    for (TControl* c = LPage ? ControleNomme(LPage, LNom) : nullptr; c; c = nullptr) {
      bool LVisible = true;
      for (TControl* p = c; p; p = p->GetParent())
        LVisible = LVisible && p->GetVisible();
      if (!LVisible)
        continue;
      if (auto* LListe = dynamic_cast<TVnSkinListe*>(c))
        PartiesJournal(f, LListe, L);
      else
        L.push_back(RectangleDansFenetre(f, c));
    }
  return L;
}

// The user's gesture on the control.
void Faire(const TCasPage& ACas)
{
  TControl* LControle = nullptr;
  ASSERT_TRUE(TUtilisateur::Attendre([&] { return Accessible(LControle = ControleDeLaPage(ACas.Controle)); }, 10000))
    << ACas.Controle << " n'est pas accessible ; " << TUtilisateur::Etat();
  switch (ACas.Geste) {
    case TGeste::Cocher: TUtilisateur::Cliquer([&ACas] { return ControleDeLaPage(ACas.Controle); }); break;
    case TGeste::Taper:
      ASSERT_TRUE(TUtilisateur::Taper(static_cast<TWinControl*>(LControle), ACas.Texte)) << TUtilisateur::Etat();
      // Leaving the field sends it.
      TUtilisateur::Touche(VK_TAB);
      break;
    case TGeste::FlecheDroite:
    case TGeste::FlecheBas:
      Synchroniser([&] {
        if (auto* w = dynamic_cast<TWinControl*>(LControle))
          w->ParentForm()->FocusControl(w);
      });
      TUtilisateur::Touche(ACas.Geste == TGeste::FlecheDroite ? VK_RIGHT : VK_DOWN);
      break;
    case TGeste::Aucun: break;
  }
}

// The security page's journal tab, clicked as the user does: its list shows the server's events,
// the change of level among them.
void VoirJournalSecurite()
{
  auto* LPage = OuvrirOnglet<TFicheParametreSecuriteClientServeur>("Paramètres de sécurité");
  ASSERT_NE(LPage, nullptr);
  TUtilisateur::Cliquer([LPage]() -> TControl* {
    // The tab's middle, in the page control's coordinates, as a point of the screen.
    TPageControl* p = LPage->PageControl();
    for (int i = 0; i < p->PageCount(); ++i)
      if (p->Pages(i) == LPage->OngletJournal()) {
        const TRect R = p->TabRect(i);
        const TPoint P = p->ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
        InjecterSouris(WM_LBUTTONUP, P);
      }
    return nullptr;
  });
  ASSERT_TRUE(TUtilisateur::Attendre([LPage] { return LPage->PageControl()->GetActivePage() == LPage->OngletJournal(); }, 10000))
    << "l'onglet du journal ne s'ouvre pas ; " << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Attendre(
    [LPage] {
      auto* LListe = dynamic_cast<TVnSkinListe*>(ControleNomme(LPage->OngletJournal(), "ListeEvenements"));
      return LListe && LListe->RowCount() > 1;
    },
    10000))
    << "le journal de la page de sécurité reste vide";
  LaisserVenirLesPairs(500);
  ComparerFenetre("Demonstration/PageSecuriteJournal", [] { return PartiesPage({"DCDu", "DCAu", "ListeEvenements"}); });
}

class PagesConsoleServeurDemo : public ::testing::TestWithParam<TCasPage>
{};

void JouerPage(const TCasPage& ACas)
{
  ASSERT_NO_FATAL_FAILURE(CreerPremierSuperAdministrateur());
  ASSERT_NO_FATAL_FAILURE(Agrandir(1200, 800));
  const std::filesystem::path LFichier = std::filesystem::path(TConsoleDemoEssai::DossierServeur()) / ACas.Fichier;
  ASSERT_TRUE(OuvrirOngletPage(ACas.Onglet, ACas.EstLaPage));
  std::string LAvant;
  Synchroniser([&] { LAvant = EtatControle(ControleDeLaPage(ACas.Controle)); });
  const std::string LFichierAvant = ContenuFichier(LFichier);
  ASSERT_NO_FATAL_FAILURE(Faire(ACas));
  std::string LApres;
  ASSERT_TRUE(TUtilisateur::Attendre(
    [&] {
      LApres = EtatControle(ControleDeLaPage(ACas.Controle));
      return LApres != LAvant;
    },
    10000))
    << "le réglage ne change pas (« " << LAvant << " ») ; " << TUtilisateur::Etat();
  // The server has it.
  EXPECT_TRUE(TUtilisateur::Attendre(
    [&] {
      const std::string LContenu = ContenuFichier(LFichier);
      return LContenu != LFichierAvant && LContenu.find(ACas.Attendu) != std::string::npos;
    },
    10000))
    << LFichier << " : " << ContenuFichier(LFichier).substr(0, 3000);
  if (*ACas.Evenement) {
    EXPECT_TRUE(TUtilisateur::Attendre([&] { return JournalContient(ACas.Evenement); }, 10000))
      << ::testing::PrintToString(EvenementsJournal());
  }
  // The page made again shows what the server now holds.
  ASSERT_TRUE(OuvrirAutreOnglet(ACas.Ailleurs));
  ASSERT_TRUE(OuvrirOngletPage(ACas.Onglet, ACas.EstLaPage));
  EXPECT_TRUE(TUtilisateur::Attendre([&] { return EtatControle(ControleDeLaPage(ACas.Controle)) == LApres; }, 10000))
    << "la page refaite montre « " << EtatControle(ControleDeLaPage(ACas.Controle)) << " » au lieu de « " << LApres << " »";
  LaisserVenirLesPairs(500);
  ComparerFenetre(ACas.Reference, [&ACas] { return PartiesPage(ACas.Variables); });
  if (ACas.Suite)
    ACas.Suite();
}

TEST_P(PagesConsoleServeurDemo, LaPageLitLeServeurEtLuiEnvoieLeReglageChange)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  const TCasPage& LCas = GetParam();
  VN_DANS_UN_ENFANT(bfSDL, [&LCas] {
    EXPECT_EQ(ExecuterConsole(TConsoleDemoEssai::Port(), [&LCas] { JouerPage(LCas); }), 0);
    std::fflush(stdout);
  });
  if (LEssai.Serveur()) {
    EXPECT_TRUE(LEssai.Serveur()->EnVie());
  }
}

// The connected users: the user selects a session of the server's list with the mouse, deletes it
// with the keyboard and confirms; the server ends it, and the list no longer shows it.
int32_t RangDe(const std::string& AIdentite)
{
  auto* LPage = dynamic_cast<TFrameUtilisateursConnectesAS*>(TUtilisateur::Fenetre()->FramePage());
  if (!LPage)
    return 0;
  for (int32_t r = 1; const TypeAffUtilisateurConnecte* L = LPage->FrameListe()->LigneAuRang(r); ++r)
    if (L->StrIdentite == AIdentite)
      return r;
  return 0;
}

void JouerUtilisateursConnectes()
{
  const std::string CDurand = "Durand Paul";
  ASSERT_NO_FATAL_FAILURE(CreerPremierSuperAdministrateur());
  ASSERT_NO_FATAL_FAILURE(Agrandir(1200, 800));
  ASSERT_NO_FATAL_FAILURE(AttendreUtilisateursConnectes());
  const std::filesystem::path LEtat = std::filesystem::path(TConsoleDemoEssai::DossierServeur()) / "ServeurDemo.json";
  ASSERT_NE(ContenuFichier(LEtat).find(CDurand), std::string::npos);
  ASSERT_TRUE(TUtilisateur::Attendre([&] { return RangDe(CDurand) > 0; }, 10000)) << TUtilisateur::Etat();
  TUtilisateur::Cliquer([&]() -> TControl* {
    auto* LPage = dynamic_cast<TFrameUtilisateursConnectesAS*>(TUtilisateur::Fenetre()->FramePage());
    TVnSkinListe* LListe = LPage->FrameListe()->ListeConnections();
    const TRect R = LListe->CellRect(1, RangDe(CDurand));
    const TPoint P = LListe->ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
    InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, P);
    return nullptr;
  });
  LaisserVenirLesPairs(300);
  TUtilisateur::Touche(VK_DELETE);
  ASSERT_TRUE(TUtilisateur::Attendre([] { return TUtilisateur::SeuleFiche() == nullptr; }, 10000))
    << "pas de question avant la déconnexion ; " << TUtilisateur::Etat();
  for (int i = 0; i < 5 && !TUtilisateur::SeuleFiche(); ++i) {
    TUtilisateur::Attendre([] { return TUtilisateur::PretePourSaisie(Screen->GetActiveForm()); }, 2000);
    TUtilisateur::Touche(VK_RETURN);
    TUtilisateur::Attendre([] { return TUtilisateur::SeuleFiche() != nullptr; }, 2000);
  }
  EXPECT_TRUE(TUtilisateur::Attendre([&] { return ContenuFichier(LEtat).find(CDurand) == std::string::npos; }, 10000))
    << "le serveur garde la session de " << CDurand;
  // The other sessions stay.
  for (const char* LAutre : {"Martin Claire", "Petit Léa"})
    EXPECT_NE(ContenuFichier(LEtat).find(LAutre), std::string::npos) << LAutre;
  EXPECT_TRUE(TUtilisateur::Attendre([&] { return RangDe(CDurand) == 0; }, 15000)) << "la liste montre encore " << CDurand;
  // The page made again, its columns laid out for the rows that remain.
  ASSERT_TRUE(OuvrirAutreOnglet("Journal des opérations"));
  ASSERT_TRUE(OuvrirOnglet<TFrameUtilisateursConnectesAS>("Utilisateurs connectés"));
  ASSERT_NO_FATAL_FAILURE(AttendreUtilisateursConnectes());
  EXPECT_EQ(RangDe(CDurand), 0);
  ComparerFenetre("Demonstration/PageUtilisateursConnectes");
}

TEST(PagesConsoleServeurDemo, UtilisateursConnectesUneSessionFermeeParLUtilisateur)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  VN_DANS_UN_ENFANT(bfSDL, [] {
    EXPECT_EQ(ExecuterConsole(TConsoleDemoEssai::Port(), JouerUtilisateursConnectes), 0);
    std::fflush(stdout);
  });
}

// The delegated authentication: the page lists the protocols the server offers, one row each,
// with no configuration yet on a fresh server.
std::vector<std::string> LignesDelegation(TFrameDelegationAuthentificationHlv* APage)
{
  std::vector<std::string> L;
  TTableAffParametreDelegation* T = APage->Table();
  for (int32_t i = 1; T && i <= T->GetNombreLignes(); ++i) {
    TypeAffParametreDelegation R;
    (void)T->Lire(T->GetNumeroArticleAuRang(i), R);
    L.push_back((R.EstProtocole() ? "protocole " : "") + R.FNom);
  }
  return L;
}

TFrameDelegationAuthentificationHlv* PageDelegation()
{
  return dynamic_cast<TFrameDelegationAuthentificationHlv*>(TUtilisateur::Fenetre()->FramePage());
}

TEST(PagesConsoleServeurDemo, DelegationLesProtocolesDuServeur)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  VN_DANS_UN_ENFANT(bfSDL, [] {
    EXPECT_EQ(ExecuterConsole(
                TConsoleDemoEssai::Port(),
                [] {
                  ASSERT_NO_FATAL_FAILURE(CreerPremierSuperAdministrateur());
                  ASSERT_NO_FATAL_FAILURE(Agrandir(1200, 800));
                  ASSERT_NE(OuvrirOnglet<TFrameDelegationAuthentificationHlv>("Déléguer l'authentification"), nullptr);
                  std::vector<std::string> LLignes;
                  ASSERT_TRUE(TUtilisateur::Attendre([&] { return (LLignes = LignesDelegation(PageDelegation())).size() >= 2; }, 10000))
                    << TUtilisateur::Etat();
                  for (const std::string& L : LLignes)
                    EXPECT_EQ(L.rfind("protocole ", 0), 0u) << L;
                  LaisserVenirLesPairs(500);
                  ComparerFenetre("Demonstration/PageDelegation");
                }),
              0);
    std::fflush(stdout);
  });
}

INSTANTIATE_TEST_SUITE_P(Pages, PagesConsoleServeurDemo,
                         ::testing::Values(TCasPage{"Journal",
                                                    "Journal des opérations",
                                                    Est<TFrameJournalDesEvenementsAS>(),
                                                    "CaseRapportErreur",
                                                    TGeste::Cocher,
                                                    "",
                                                    "ServeurDemo.json",
                                                    "\"rapportErreurAuto\": true",
                                                    "L'envoi automatique des rapports d'erreur est activé.",
                                                    "Utilisateurs connectés",
                                                    "Demonstration/PageJournal",
                                                    {"DCDu", "DCAu", "ListeEvenements"}},
                                           TCasPage{"EnvoiEmails",
                                                    "Paramètres d'envoi des e-mails",
                                                    Est<TFrameASConfigurationEnvoiEmailServeur>(),
                                                    "grpConfigSMTP",
                                                    TGeste::Cocher,
                                                    "",
                                                    "Journal/JournalOperations.xml",
                                                    "Les paramètres d'envoi des e-mails ont été modifiés.",
                                                    "Les paramètres d'envoi des e-mails ont été modifiés.",
                                                    "Utilisateurs connectés",
                                                    "Demonstration/PageEnvoiEmails",
                                                    {}},
                                           TCasPage{"Securite",
                                                    "Paramètres de sécurité",
                                                    Est<TFicheParametreSecuriteClientServeur>(),
                                                    "CheckBoxAdresseApplication",
                                                    TGeste::Cocher,
                                                    "",
                                                    "ServeurDemo.json",
                                                    "\"filtrageApplications\": true",
                                                    "Règles de refus des adresses modifiées par",
                                                    "Utilisateurs connectés",
                                                    "Demonstration/PageSecurite",
                                                    {},
                                                    VoirJournalSecurite},
                                           TCasPage{"Sauvegardes",
                                                    "Sauvegardes et archives",
                                                    Est<TFrameGestionArchivageSauvegardeAS>(),
                                                    "CBPhotos",
                                                    TGeste::Cocher,
                                                    "",
                                                    "Journal/JournalOperations.xml",
                                                    "Les paramètres de l'archivage ont été modifiés.",
                                                    "Les paramètres de l'archivage ont été modifiés.",
                                                    "Utilisateurs connectés",
                                                    "Demonstration/PageSauvegardes",
                                                    {"EditRepertoireSauvegarde", "EditRepertoireArchivage"}},
                                           TCasPage{"MiseAJour",
                                                    "Mise à jour automatique",
                                                    Est<TFrameConfigMajAS>(),
                                                    "cbMajDesQuePossible",
                                                    TGeste::Cocher,
                                                    "",
                                                    "MiseAJour.xml",
                                                    "MajAutomatique=\"0\"",
                                                    "Les paramètres de mise à jour ont été modifiés.",
                                                    "Utilisateurs connectés",
                                                    "Demonstration/PageMiseAJour",
                                                    {}},
                                           TCasPage{"Publication",
                                                    "Paramètres de publication",
                                                    Est<TFrameParametresPublicationServeurHalvec>(),
                                                    "GBConfigurationUDP",
                                                    TGeste::Cocher,
                                                    "",
                                                    "ServeurDemo.json",
                                                    "\"udp\": false",
                                                    "",
                                                    "Utilisateurs connectés",
                                                    "Demonstration/PagePublication",
                                                    {"PanelSaisiePortDEcouteTCP", "PanelSaisiePortDEcouteUDP"}}),
                         [](const ::testing::TestParamInfo<TCasPage>& AInfo) { return std::string(AInfo.param.Nom); });
}  // namespace
