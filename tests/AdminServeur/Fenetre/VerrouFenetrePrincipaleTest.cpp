// The main window's lock, its start button, its tray restore and the banner's menus, through the
// real window on the headless back end: no page frame lives while the console is locked, the lock
// waits for what was open to be put away, the lock button works both ways, and the banner's menus
// follow the entity shown.
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"

#include <gtest/gtest.h>

#include "AdminServeur/Application/BandeauBarreOutils.h"
#include "AdminServeur/Application/VerrouillageAdminAS.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"

#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/AdminServeur/Fenetre/EssaisFenetrePrincipale.h"

namespace
{
// An in-place editor that stays open until the entry is asked to end.
class TEditeurOuvertEssai : public TEdit, public IControleDynamiqueSaisie
{
  VN_CLASSE(TEditeurOuvertEssai, TEdit, IControleDynamiqueSaisie)
public:
  using TEdit::TEdit;
  bool EstEnSaisie() override { return TSingletonGestionSaisies::GetEtatSaisie() == esInit; }
  HWND GetHandleSaisie() override { return 0; }
  bool EstSaisieVide() override { return false; }
};

// The help sheets the start button shows.
class TFichesDemarrerEssai : public TObjetInterfacable, public IMonsieurFiche
{
  VN_CLASSE(TFichesDemarrerEssai, TObjetInterfacable, IMonsieurFiche)
public:
  int AfficherFiche(const std::string& AIdentifiant) override
  {
    Montrees.push_back(AIdentifiant);
    return mrOk;
  }
  std::string TitreFiche(const std::string& AIdentifiant) override { return "Fiche " + AIdentifiant; }
  std::vector<std::string> Montrees;
};

// A server whose login the test answers; an accepted login unlocks the console, as the login
// form of a managed server does.
class TServeurConnexionEssai : public TServeurFenetreEssai
{
  VN_CLASSE(TServeurConnexionEssai, TServeurFenetreEssai)
public:
  using TServeurFenetreEssai::TServeurFenetreEssai;
  bool Deverrouiller() override
  {
    ++Connexions;
    if (!Accepter)
      return false;
    DefinirVerrouille(false);
    if (Verrou) {
      Verrou->FVerrouille = false;
      Verrou->FAbonnes.Notifier(false);
    }
    return true;
  }
  bool Accepter = true;
  int Connexions = 0;
  TVerrouillageServeursEssai* Verrou = nullptr;  // weak: the fixture's
};

std::vector<std::string> Captions(const TMenuItem* AParent)
{
  std::vector<std::string> L;
  for (int i = 0; i < AParent->Count(); ++i)
    L.push_back(AParent->Items(i)->GetCaption() + "/" + std::to_string(AParent->Items(i)->GetGroupIndex()));
  return L;
}

void Rien(TObject*) {}

class VerrouFenetrePrincipale : public FenetrePrincipaleEssai
{
protected:
  void TearDown() override
  {
    for (TForm* f : FAutres)
      f->Free();
    FAutres.clear();
    FenetrePrincipaleEssai::TearDown();
  }
  // A server of class T under the console lock AVerrou (the fixture's double when nil).
  template <class T = TServeurFenetreEssai>
  T* ServeurSous(const std::string& ANom, IVerrouillageAdministrationAuthentification* AVerrou = nullptr)
  {
    if (!AVerrou)
      AVerrou = FVerrou.get();
    IPtr<T> L(Creer<T>(nullptr, false, "", IPtr<IVerrouillageAdministrationAuthentification>(AVerrou),
                       IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), nullptr, false, "Icone",
                       "Icone64", GAI_ServeurDonnees, nullptr, nullptr));
    L->SetNom(ANom);
    L->SetIdentifiantUnique("ID-" + ANom);
    L->DefinirVerrouille(false);
    FServeurs->FServeurs.push_back(L.get());
    FServeursCrees.push_back(IPtr<TServeurFenetreEssai>(L.get()));
    return L.get();
  }
  TServeurConnexionEssai* ServeurConnexion(const std::string& ANom)
  {
    TServeurConnexionEssai* L = ServeurSous<TServeurConnexionEssai>(ANom);
    L->Verrou = FVerrou.get();
    return L;
  }
  // The window under the console lock AVerrou, with the help sheets AFiches, shown.
  TFormePrincipaleAdminServeur* FenetreSous(IVerrouillageAdministrationAuthentification* AVerrou, const IPtr<IMonsieurFiche>& AFiches)
  {
    FFenetre = Creer<TFormePrincipaleAdminServeur>(Application);
    FFenetre->InitialiserServices(nullptr, nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), nullptr,
                                  IPtr<IVerrouillageAdministrationAuthentification>(AVerrou),
                                  IPtr<IGestionServeursAdministres>(FServeurs.get()), nullptr, ApplicationAdministrationEssai(), AFiches);
    FFenetre->InitialiserPersonnalisation(false, FPersonnalisation, IPtr<IInstanciateurFrameAdminServeur>(FBandeau.get()), nullptr);
    FFenetre->Show();
    return FFenetre;
  }
  // The console lock changes as the inactivity watch or the lock button make it change: the
  // shown server's flag, then the subscribers told.
  void Verrouiller(TServeurFenetreEssai* AServeur, bool AVerrouille)
  {
    FVerrou->FVerrouille = AVerrouille;
    AServeur->DefinirVerrouille(AVerrouille);
    FVerrou->FAbonnes.Notifier(AVerrouille);
  }
  bool EcranVerrouillage() const { return FFenetre->ZoneEcranVerrouillage()->GetVisible(); }
  TForm* AutreFenetre()
  {
    auto* f = Creer<TForm>(Application);
    f->SetBounds(10, 10, 200, 100);
    f->Show();
    FAutres.push_back(f);
    return f;
  }
  TAction* Action(const std::string& ACaption)
  {
    auto* a = Creer<TAction>(&FActionsBandeau);
    a->SetCaption(ACaption);
    a->OnExecute = TNotifyEvent(&Rien);
    return a;
  }

  std::vector<TForm*> FAutres;
  TComponent FActionsBandeau;  // the banner's actions outlive its menus
};

TEST_F(VerrouFenetrePrincipale, VerrouilleSansFrameDePagePuisLeDeverrouillageReactiveLaPage)
{
  TServeurFenetreEssai* a = Serveur("A");
  Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  FTraitements->Traiter();
  ASSERT_NE(nullptr, f->FramePage());
  ASSERT_FALSE(EcranVerrouillage());

  Verrouiller(a, true);
  EXPECT_EQ(nullptr, f->FramePage());
  EXPECT_EQ(0, TFramePageEssai::Vivantes);
  EXPECT_TRUE(EcranVerrouillage());
  EXPECT_FALSE(f->VnHtmlViewer()->GetVisible());
  EXPECT_EQ(alClient, f->SkinPanelArrondi()->GetAlign());
  // A page asked for while locked makes no frame either: the page's caption stands for it.
  f->ChangementPage(nullptr, a->PageAvecFrame);
  FTraitements->Traiter();
  EXPECT_EQ(nullptr, f->FramePage());
  EXPECT_EQ(1, a->Instanciateur->Creations);
  EXPECT_EQ("Accueil", f->SkinPanelArrondi()->GetCaption());

  // Unlocked: the lock screen goes and the current page is made again.
  Verrouiller(a, false);
  EXPECT_FALSE(EcranVerrouillage());
  FTraitements->Traiter();
  ASSERT_NE(nullptr, f->FramePage());
  EXPECT_EQ(1, TFramePageEssai::Vivantes);
  EXPECT_EQ(f->SkinPanelArrondi(), f->FramePage()->GetParent());
  EXPECT_EQ(2, a->Instanciateur->Creations);
}

TEST_F(VerrouFenetrePrincipale, LeVerrouAttendQueCeQuiEtaitOuvertSoitFerme)
{
  struct TCas
  {
    const char* Nom;
    bool Saisie;
    bool Fenetre;
  };
  const TCas LCas[] = {{"rien d'ouvert", false, false}, {"saisie", true, false}, {"fenêtre", false, true}, {"les deux", true, true}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TServeurFenetreEssai* a = Serveur("A");
    Serveur("B");
    TFormePrincipaleAdminServeur* f = Fenetre();
    Montrer(a);
    FTraitements->Traiter();
    ASSERT_NE(nullptr, f->FramePage());
    TForm* LAutre = C.Fenetre ? AutreFenetre() : nullptr;
    if (C.Saisie)
      TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(Creer<TEditeurOuvertEssai>(f));
    const bool LDiffere = C.Saisie || C.Fenetre;

    Verrouiller(a, true);
    // Both are put away, whichever was open; what was being typed is dropped.
    if (C.Saisie) {
      EXPECT_EQ(esAnnulation, TSingletonGestionSaisies::GetEtatSaisie());
    }
    if (LAutre) {
      EXPECT_FALSE(LAutre->GetVisible());
    }
    EXPECT_EQ(LDiffere, f->FramePage() != nullptr);
    EXPECT_EQ(!LDiffere, EcranVerrouillage());
    EXPECT_EQ(LDiffere ? 1 : 0, FTraitements->TraiterIdle());
    EXPECT_EQ(nullptr, f->FramePage());
    EXPECT_TRUE(EcranVerrouillage());

    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    FVerrou->FVerrouille = false;
    f->Free();
    FFenetre = nullptr;
    FTraitements->Vider();
    FServeurs->FServeurs.clear();
    FServeursCrees.clear();
  }
}

TEST_F(VerrouFenetrePrincipale, UnVerrouDiffereNeFaitRienUneFoisLaFenetreFermee)
{
  TServeurFenetreEssai* a = Serveur("A");
  Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  FTraitements->Traiter();
  AutreFenetre();
  Verrouiller(a, true);
  ASSERT_EQ(1u, FTraitements->FIdle.size());
  f->Free();
  FFenetre = nullptr;
  // The job outlives the window it was for: it runs and is dropped.
  EXPECT_EQ(1, FTraitements->TraiterIdle());
  EXPECT_TRUE(FTraitements->FIdle.empty());
}

TEST_F(VerrouFenetrePrincipale, UnVerrouDiffereSuitLEtatQuandIlPasse)
{
  // Unlocked again before the deferred lock runs: the job applies the state of the moment, the
  // page stays.
  TServeurFenetreEssai* a = Serveur("A");
  Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  FTraitements->Traiter();
  AutreFenetre();
  Verrouiller(a, true);
  ASSERT_EQ(1u, FTraitements->FIdle.size());
  Verrouiller(a, false);
  EXPECT_EQ(1, FTraitements->TraiterIdle());
  FTraitements->Traiter();
  EXPECT_FALSE(EcranVerrouillage());
  EXPECT_NE(nullptr, f->FramePage());
  EXPECT_EQ(1, TFramePageEssai::Vivantes);
}

TEST_F(VerrouFenetrePrincipale, LeBoutonDuVerrouVerrouilleEtDemandeLaConnexion)
{
  TServeurConnexionEssai* a = ServeurConnexion("A");
  Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  FTraitements->Traiter();
  ASSERT_TRUE(f->BtnVerrou()->GetVisible());

  // Unlocked, the button locks (through the console lock, which tells the window).
  f->BtnVerrouClick(f->BtnVerrou());
  EXPECT_TRUE(FVerrou->FVerrouille);
  EXPECT_EQ(1, FVerrou->FNombreChangements);
  EXPECT_EQ(0, a->Connexions);
  Verrouiller(a, true);
  ASSERT_TRUE(EcranVerrouillage());

  // Locked, it asks the shown server's login: refused, all stays locked.
  a->Accepter = false;
  f->BtnVerrouClick(f->BtnVerrou());
  EXPECT_EQ(1, a->Connexions);
  EXPECT_TRUE(FVerrou->FVerrouille);
  EXPECT_EQ(1, FVerrou->FNombreChangements);
  EXPECT_TRUE(EcranVerrouillage());
  EXPECT_EQ(nullptr, f->FramePage());

  // Accepted: the page comes back.
  a->Accepter = true;
  f->BtnVerrouClick(f->BtnVerrou());
  EXPECT_EQ(2, a->Connexions);
  EXPECT_FALSE(FVerrou->FVerrouille);
  EXPECT_FALSE(EcranVerrouillage());
  FTraitements->Traiter();
  EXPECT_NE(nullptr, f->FramePage());
}

TEST_F(VerrouFenetrePrincipale, AvecLeVerrouDeLaConsole)
{
  // The console's own lock, not a double: it follows the shown server, locks it and tells the
  // window, which it does not know.
  IPtr<TVerrouillageAdminAS> LVerrou(Creer<TVerrouillageAdminAS>(IPtr<IGestionServeursAdministres>(FServeurs.get()), nullptr, nullptr));
  TServeurFenetreEssai* a = ServeurSous("A", LVerrou.get());
  TServeurFenetreEssai* b = ServeurSous("B", LVerrou.get());
  TFormePrincipaleAdminServeur* f = FenetreSous(LVerrou.get(), nullptr);
  Oublier();
  Montrer(a);
  FTraitements->Traiter();
  ASSERT_NE(nullptr, f->FramePage());

  // The lock button locks the shown server; the window hears it from the lock.
  f->BtnVerrouClick(f->BtnVerrou());
  EXPECT_TRUE(LVerrou->GetVerrouille());
  EXPECT_TRUE(a->GetVerrouille());
  EXPECT_FALSE(b->GetVerrouille());
  EXPECT_TRUE(EcranVerrouillage());
  EXPECT_EQ(nullptr, f->FramePage());
  // Clicked again, the server's login is asked; the double's accepts without unlocking anything.
  f->BtnVerrouClick(f->BtnVerrou());
  EXPECT_TRUE(LVerrou->GetVerrouille());
  EXPECT_TRUE(EcranVerrouillage());

  // Another server shown: unlocked, its page shows; back to A, still locked, the lock screen.
  Montrer(b);
  FTraitements->Traiter();
  EXPECT_FALSE(EcranVerrouillage());
  EXPECT_NE(nullptr, f->FramePage());
  Montrer(a);
  FTraitements->Traiter();
  EXPECT_TRUE(EcranVerrouillage());
  EXPECT_EQ(nullptr, f->FramePage());

  // Unlocked as the login does: the page comes back.
  LVerrou->SetVerrouille(false);
  EXPECT_FALSE(a->GetVerrouille());
  EXPECT_FALSE(EcranVerrouillage());
  FTraitements->Traiter();
  EXPECT_NE(nullptr, f->FramePage());
  f->Free();
  FFenetre = nullptr;
  EXPECT_EQ(0u, LVerrou->GetAbonnes().Nombre());
}

TEST_F(VerrouFenetrePrincipale, UnServeurSansVerrouNeMontrePasLEcranDeVerrouillage)
{
  // A disconnected server has no lock button: the console's lock shows no lock screen over its
  // unreachable page.
  TServeurFenetreEssai* a = Serveur("A", false);
  Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  FTraitements->Traiter();
  EXPECT_FALSE(f->BtnVerrou()->GetVisible());
  FVerrou->FVerrouille = true;
  FVerrou->FAbonnes.Notifier(true);
  EXPECT_FALSE(EcranVerrouillage());
  EXPECT_TRUE(f->VnHtmlViewer()->GetVisible());
}

TEST_F(VerrouFenetrePrincipale, LeBoutonDemarrerSeulementSurLEcranDeVerrouillage)
{
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  struct TCas
  {
    const char* Nom;
    const char* Image;
    const char* Fiche;
    bool Bouton;
  };
  const TCas LCas[] = {
    {"image et fiche", "ConsoleListeServeur", "AideDemarrer", true},
    {"sans fiche", "ConsoleListeServeur", "", false},
    {"sans image", "", "AideDemarrer", false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<TFichesDemarrerEssai> LFiches(Creer<TFichesDemarrerEssai>());
    TServeurFenetreEssai* a = Serveur("A");
    Serveur("B");
    FPersonnalisation.NomImageBoutonDemarrer = C.Image;
    FPersonnalisation.IdentifiantMFicheDemarrer = C.Fiche;
    FenetreSous(FVerrou.get(), IPtr<IMonsieurFiche>(LFiches.get()));
    Montrer(a);
    FTraitements->Traiter();
    TVnFlatBoutonImage* LBouton = FFenetre->BoutonDemarrer();
    EXPECT_FALSE(LBouton->GetVisible());
    Verrouiller(a, true);
    EXPECT_EQ(C.Bouton, LBouton->GetVisible());
    FFenetre->BoutonDemarrerClick(LBouton);
    EXPECT_EQ(C.Bouton ? std::vector<std::string>{"AideDemarrer"} : std::vector<std::string>{}, LFiches->Montrees);
    Verrouiller(a, false);
    EXPECT_FALSE(LBouton->GetVisible());

    FFenetre->Free();
    FFenetre = nullptr;
    FTraitements->Vider();
    FServeurs->FServeurs.clear();
    FServeursCrees.clear();
  }
}

TEST_F(VerrouFenetrePrincipale, LaZoneDeNotificationRameneLaFenetre)
{
  struct TCas
  {
    const char* Nom;
    bool IconeVisible;
    bool Ramenee;
  };
  const TCas LCas[] = {{"icône montrée", true, true}, {"icône cachée", false, false}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FPersonnalisation.MinWidth = 1100;
    Serveur("A");
    TFormePrincipaleAdminServeur* f = Fenetre();
    f->SetWindowState(wsMinimized);
    f->SetBounds(f->GetLeft(), f->GetTop(), 700, f->GetHeight());
    f->TrayIcon()->SetVisible(C.IconeVisible);
    f->RamenerAuPremierPlan();
    EXPECT_FALSE(f->TrayIcon()->GetVisible());
    EXPECT_EQ(C.Ramenee ? wsNormal : wsMinimized, f->GetWindowState());
    // The personalisation's minimum size is given back with the window.
    if (C.Ramenee) {
      EXPECT_GE(f->GetWidth(), 1100);
    }
    EXPECT_TRUE(f->GetVisible());
    f->Free();
    FFenetre = nullptr;
    FServeurs->FServeurs.clear();
    FServeursCrees.clear();
  }
  // The tray menu's "Ouvrir ..." takes the same path.
  Serveur("A");
  TFormePrincipaleAdminServeur* f = Fenetre();
  f->SetWindowState(wsMinimized);
  f->TrayIcon()->SetVisible(true);
  EXPECT_EQ("Ouvrir ...", f->CmdOuvrir()->GetCaption());
  f->CmdOuvrir()->Click();
  EXPECT_FALSE(f->TrayIcon()->GetVisible());
  EXPECT_EQ(wsNormal, f->GetWindowState());
}

TEST_F(VerrouFenetrePrincipale, LesMenusDuBandeauSuiventLEntiteMontree)
{
  TServeurFenetreEssai* a = Serveur("A");
  TServeurFenetreEssai* b = Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  TMenuItem* LRacine = f->MainMenu()->Items();
  // B shown with a banner that adds nothing: the window's own menus, and one banner frame.
  Montrer(b);
  const std::vector<std::string> LAvant = Captions(LRacine);
  const std::vector<std::string> LFichierAvant = Captions(f->CmdFichier());
  const int LComposantsAvant = f->ComponentCount();

  // A's banner: a new menu after a line at group 20, and two commands in the file menu, the
  // second one after a line.
  FBandeau->Menus = {CreerInfosMenus({"Base"}, {true}, {20}, {Action("Sauvegarder"), Action("Restaurer")}, {{}, {}}),
                     CreerInfosMenus({"Fichier"}, {false}, {0}, {Action("Exporter")}, {{OFM_Break}})};
  Montrer(a);
  std::vector<std::string> LAttendu = LAvant;
  {
    // Base and its line go before the first top-level menu of a greater group.
    auto LIt =
      std::find_if(LAttendu.begin(), LAttendu.end(), [](const std::string& s) { return std::stoi(s.substr(s.rfind('/') + 1)) > 20; });
    LIt = LAttendu.insert(LIt, "Base/20");
    LAttendu.insert(LIt, "-/20");
  }
  EXPECT_EQ(LAttendu, Captions(LRacine));
  TMenuItem* LBase = LRacine->Find("Base");
  ASSERT_NE(nullptr, LBase);
  EXPECT_EQ((std::vector<std::string>{"Restaurer/0", "Sauvegarder/0"}), Captions(LBase));
  const std::vector<std::string> LFichierA = Captions(f->CmdFichier());
  ASSERT_EQ(LFichierAvant.size() + 2, LFichierA.size());
  EXPECT_EQ("-/0", LFichierA[0]);
  EXPECT_EQ("Exporter/0", LFichierA[1]);

  // B's banner: its own menu; A's are gone with A's banner.
  FBandeau->Menus = {CreerInfosMenus({"Outils"}, {false}, {30}, {Action("Vérifier")}, {{}})};
  Montrer(b);
  EXPECT_EQ(nullptr, LRacine->Find("Base"));
  EXPECT_EQ(LFichierAvant, Captions(f->CmdFichier()));
  ASSERT_NE(nullptr, LRacine->Find("Outils"));
  EXPECT_EQ(LAvant.size() + 1, Captions(LRacine).size());

  // A banner without menus: the menu bar is the window's own again, with nothing left behind.
  FBandeau->Menus.clear();
  Montrer(a);
  EXPECT_EQ(LAvant, Captions(LRacine));
  EXPECT_EQ(LFichierAvant, Captions(f->CmdFichier()));
  EXPECT_EQ(LComposantsAvant, f->ComponentCount());
}

TEST_F(VerrouFenetrePrincipale, LExceptionDuServeurDemandeUnServeurMontre)
{
  Serveur("A");
  TServeurFenetreEssai* b = Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  // Whatever the bar made current at first, gone: no server shown.
  if (TEntiteAdministrable* LCourante = f->EntiteCourante())
    f->SurSuppressionServeur(IPtr<IGestionServeurAdministre>(dynamic_cast<TServeurFenetreEssai*>(LCourante)));
  ASSERT_EQ(nullptr, f->EntiteCourante());
  f->CmdDeclenchementExceptionServeurUpdate(nullptr);
  EXPECT_FALSE(f->CmdDeclenchementExceptionServeur()->GetEnabled());
  Montrer(b);
  f->CmdDeclenchementExceptionServeurUpdate(nullptr);
  EXPECT_TRUE(f->CmdDeclenchementExceptionServeur()->GetEnabled());
}
}  // namespace

// The lock button of a server that uses it shows at its own size in the tool bar's buttons panel,
// inside the window, with the glyphs and hints of the lock; a server that does not use it hides it
// and the panel gives its room back.
TEST_F(VerrouFenetrePrincipale, LeBoutonDuVerrouSeVoitDansLaBarre)
{
  TServeurConnexionEssai* a = ServeurConnexion("A");
  TServeurConnexionEssai* b = ServeurConnexion("B");
  b->Connecte = false;
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  FTraitements->Traiter();
  TVnFlatBoutonImage* v = f->BtnVerrou();
  ASSERT_TRUE(v->GetVisible());
  ASSERT_EQ(f->PanelBoutons(), v->GetParent());
  EXPECT_EQ(20, v->GetWidth());
  EXPECT_EQ(20, v->GetHeight());
  EXPECT_GE(v->GetLeft(), 0);
  EXPECT_LE(v->GetLeft() + v->GetWidth(), f->PanelBoutons()->GetWidth());
  EXPECT_TRUE(f->PanelBoutons()->GetVisible());
  EXPECT_EQ(f->BorderPanel()->GetWidth(), f->PanelBoutons()->GetLeft() + f->PanelBoutons()->GetWidth());
  const int LLargeurAvecBouton = f->PanelBoutons()->GetWidth();

  Montrer(b);
  FTraitements->Traiter();
  EXPECT_FALSE(v->GetVisible());
  EXPECT_LT(f->PanelBoutons()->GetWidth(), LLargeurAvecBouton);
}
