// The console's main window on the headless window back end: the bar's visibility, the change of
// current entity and its banner, the pages by the server's state, the ten-second refresh, the
// requests of the remote-servers list, closing during an entry and the stop request of another
// copy.
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "AdminServeur/Application/BarreServeursAdministrables.h"
#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/GestionMenuConfigurationAdminServeur.h"
#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Parametres/OptionsAdminServeur.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/AdminServeur/Fenetre/EssaisFenetrePrincipale.h"

namespace
{
// An in-place editor that stays open until the entry is asked to end.
class TEditeurEnSaisieEssai : public TEdit, public IControleDynamiqueSaisie
{
  VN_CLASSE(TEditeurEnSaisieEssai, TEdit, IControleDynamiqueSaisie)
public:
  using TEdit::TEdit;
  // The editor counts as open only while the entry state is esInit. A request to end the entry
  // moves the state on, so from then on this returns false and whoever was waiting for the entry
  // can go ahead.
  bool EstEnSaisie() override { return TSingletonGestionSaisies::GetEtatSaisie() == esInit; }
  HWND GetHandleSaisie() override { return 0; }
  bool EstSaisieVide() override { return false; }
};

class FormePrincipaleAdminServeur : public FenetrePrincipaleEssai
{
protected:
  void TearDown() override
  {
    // The option is a global that outlives the fixture. It is put back here so that a test which
    // stops halfway with the bar forced does not change the bar in the tests that follow.
    GOptionsAdminServeur.ForcerVisibiliteBarre = false;
    FenetrePrincipaleEssai::TearDown();
  }
  // Two servers in the set, A current with its page shown.
  TServeurFenetreEssai* ServeurMontreAvecSaPage()
  {
    TServeurFenetreEssai* a = Serveur("A");
    Serveur("B");
    (void)Fenetre();
    Montrer(a);
    // Montrer only queues the display job. The page frame exists after this pass over the queue,
    // which is why callers can test FramePage() straight away.
    FTraitements->Traiter();
    return a;
  }
};

TEST_F(FormePrincipaleAdminServeur, VisibiliteDeLaBarreEtLargeurDuClient)
{
  struct TCas
  {
    int Serveurs;
    bool AvecListe;
    bool Forcee;
    bool Visible;
  };
  // The bar shows when there are at least two servers, or a remote list, or the forced option. One
  // server alone gives false, the same server with the list gives true, and an empty set with the
  // list gives true as well.
  const TCas LCas[] = {
    {1, false, false, false}, {2, false, false, true}, {0, false, false, false},
    {1, true, false, true},   {1, false, true, true},  {0, true, false, true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.Serveurs) + (C.AvecListe ? " liste" : "") + (C.Forcee ? " forcée" : ""));
    for (int i = 0; i < C.Serveurs; ++i)
      Serveur("S" + std::to_string(i));
    FServeurs->FListe = C.AvecListe ? FListe.get() : nullptr;
    GOptionsAdminServeur.ForcerVisibiliteBarre = C.Forcee;
    // The window is built without being shown, so that both widths can be read before Show settles
    // whether the bar stays.
    TFormePrincipaleAdminServeur* f = Fenetre(false);
    const int LLargeur = f->ClientWidth();
    const int LBarre = f->PanelListeServeurs()->GetWidth();
    f->Show();
    EXPECT_EQ(C.Visible, f->PanelListeServeurs()->GetVisible());
    // The design width leaves the bar's room: a hidden bar gives it back.
    EXPECT_EQ(C.Visible ? LLargeur : LLargeur - LBarre, f->ClientWidth());
    // The window goes before the servers it was working with, and FFenetre is cleared because it
    // would otherwise point at a freed window when the next row builds its own.
    f->Free();
    FFenetre = nullptr;
    FServeurs->FServeurs.clear();
    FServeursCrees.clear();
    GOptionsAdminServeur.ForcerVisibiliteBarre = false;
  }
}

TEST_F(FormePrincipaleAdminServeur, UnDeuxiemeServeurMontreLaBarreEtSonDepartLaCache)
{
  TServeurFenetreEssai* a = Serveur("A");
  TFormePrincipaleAdminServeur* f = Fenetre();
  // This width, taken with the bar hidden, is the reference for both changes below: adding B must
  // widen the client area by exactly the bar's width, and B's departure must bring back this same
  // figure.
  const int LMasquee = f->ClientWidth();
  ASSERT_FALSE(f->PanelListeServeurs()->GetVisible());
  TServeurFenetreEssai* b = Serveur("B");
  f->SurAjoutServeur(IPtr<IGestionServeurAdministre>(b));
  EXPECT_TRUE(f->PanelListeServeurs()->GetVisible());
  EXPECT_EQ(LMasquee + f->PanelListeServeurs()->GetWidth(), f->ClientWidth());
  // Told before B leaves: B still counts in the set, but as leaving.
  f->SurSuppressionServeur(IPtr<IGestionServeurAdministre>(b));
  EXPECT_FALSE(f->PanelListeServeurs()->GetVisible());
  EXPECT_EQ(LMasquee, f->ClientWidth());
  (void)a;
}

TEST_F(FormePrincipaleAdminServeur, UneLargeurMinimaleGardeLaLargeurQuandLaBarreChange)
{
  // With a single server the hidden bar would normally take its width off the window. The minimum
  // has to win over that reduction, so the window is expected at exactly 1200 by 700 and not at
  // 1200 less the bar.
  FPersonnalisation.MinWidth = 1200;
  FPersonnalisation.MinHeight = 700;
  Serveur("A");
  TFormePrincipaleAdminServeur* f = Fenetre();
  EXPECT_FALSE(f->PanelListeServeurs()->GetVisible());
  EXPECT_EQ(1200, f->GetWidth());
  EXPECT_EQ(700, f->GetHeight());
  EXPECT_EQ(1200, f->GetConstraints().MinWidth);
  EXPECT_EQ(700, f->GetConstraints().MinHeight);
}

TEST_F(FormePrincipaleAdminServeur, ChangementDEntiteCreeLeBandeauAvecSesArguments)
{
  FPersonnalisation.CouleurFond = clTeal;
  FPersonnalisation.LogoEnteteFicheAssistance = "LogoAssistance";
  TServeurFenetreEssai* a = Serveur("A");
  a->SetDescriptif("Lycée du centre");
  TServeurFenetreEssai* b = Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  // One change of entity must lead to one banner request. The request recorded by the test factory
  // then shows what the window passed on: itself as owner, its main menu, the entity, the
  // customised colour and logo, and its own configuration menu.
  ASSERT_EQ(1u, FBandeau->Demandes.size());
  const TInstanciateurBandeauEssai::TDemande& D = FBandeau->Demandes[0];
  EXPECT_EQ(f, D.Owner);
  EXPECT_EQ(f->MainMenu(), D.Menu);
  EXPECT_EQ(a, D.Entite);
  EXPECT_EQ(clTeal, D.CouleurFond);
  EXPECT_EQ("LogoAssistance", D.Logo);
  ASSERT_NE(nullptr, D.MenuConfiguration);
  EXPECT_EQ(f->MenuConfiguration(), D.MenuConfiguration);
  EXPECT_EQ(a, f->MenuConfiguration()->GetEntite());

  ASSERT_EQ(FBandeau->Frames[0], f->FrameBandeau());
  EXPECT_EQ(f->PanelBandeauServeur(), f->FrameBandeau()->GetParent());
  EXPECT_EQ(alClient, f->FrameBandeau()->GetAlign());
  // The panel takes its height from the banner frame, while the frame fills the panel through
  // alClient. A banner of another height therefore changes the room left for the rest of the
  // window.
  EXPECT_EQ(FBandeau->HauteurFrame, f->PanelBandeauServeur()->GetHeight());
  EXPECT_TRUE(f->PanelBandeauServeur()->GetVisible());
  // The hint is the name, a blank line, then the description. When the description is empty the
  // separator goes too: B, which has none, gives just "B" further down.
  EXPECT_EQ("A\r\n\r\nLycée du centre", f->ImageBandeau()->GetHint());
  EXPECT_EQ(a->GetLibelle(), f->GetCaption());
  // Being shown and being refreshed go together: the window switches both on for the entity it
  // displays and, as checked after the change to B, switches both off for the one it leaves.
  EXPECT_TRUE(a->EstAffiche());
  EXPECT_TRUE(a->GetActualisationActive());
  ASSERT_NE(nullptr, f->ControleCollection()->GetCollection());
  EXPECT_EQ(2u, f->ControleCollection()->Onglets().size());

  // The next change frees the previous banner and the previous entity forgets the window.
  Montrer(b);
  ASSERT_EQ(2u, FBandeau->Demandes.size());
  EXPECT_EQ(b, FBandeau->Demandes[1].Entite);
  EXPECT_EQ(FBandeau->Frames[1], f->FrameBandeau());
  // The panel should hold two controls, the picture and one banner, so the count less one is 1. If
  // A's banner had stayed, there would be three controls and the result would be 2.
  EXPECT_EQ(1, f->PanelBandeauServeur()->ControlCount() - 1) << "the picture and the new banner only";
  EXPECT_FALSE(a->EstAffiche());
  EXPECT_FALSE(a->GetActualisationActive());
  EXPECT_EQ("B", f->ImageBandeau()->GetHint());
}

TEST_F(FormePrincipaleAdminServeur, LaListeDesServeursDistantsASonPropreBandeau)
{
  FServeurs->FListe = FListe.get();
  Serveur("A");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(FListe.get());
  // The remote list must not go through the servers' banner factory at all. The change of entity
  // picks the factory by the kind of entity, so the request is found in FBandeauListe instead.
  EXPECT_TRUE(FBandeau->Demandes.empty());
  ASSERT_EQ(1u, FBandeauListe->Demandes.size());
  EXPECT_EQ(FListe.get(), FBandeauListe->Demandes[0].Entite);
  EXPECT_EQ(FBandeauListe->Frames[0], f->FrameBandeau());
}

TEST_F(FormePrincipaleAdminServeur, SansInstanciateurDeBandeauLePanneauResteCache)
{
  TServeurFenetreEssai* a = Serveur("A");
  // The window is built by hand here, not through Fenetre(), so that it is left without a banner
  // factory.
  FFenetre = Creer<TFormePrincipaleAdminServeur>(Application);
  FFenetre->InitialiserServices(nullptr, nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), nullptr, nullptr,
                                IPtr<IGestionServeursAdministres>(FServeurs.get()), nullptr, ApplicationAdministrationEssai(), nullptr);
  FFenetre->InitialiserPersonnalisation(false, FPersonnalisation, nullptr, nullptr);
  FFenetre->Show();
  Montrer(a);
  // Having no banner must not stop the change of entity halfway: the entity becomes current and
  // the strip gets its collection, and only the banner panel stays hidden.
  EXPECT_EQ(a, FFenetre->EntiteCourante());
  EXPECT_EQ(nullptr, FFenetre->FrameBandeau());
  EXPECT_FALSE(FFenetre->PanelBandeauServeur()->GetVisible());
  EXPECT_NE(nullptr, FFenetre->ControleCollection()->GetCollection());
}

TEST_F(FormePrincipaleAdminServeur, SupprimerLeServeurCourantNeLaisseNiBandeauNiOngletsNiPage)
{
  TServeurFenetreEssai* a = ServeurMontreAvecSaPage();
  TFormePrincipaleAdminServeur* f = FFenetre;
  ASSERT_NE(nullptr, f->FramePage());
  // The notification is called directly on the window while A is still held by the fixture, so A
  // can be examined afterwards to see that it was released from display.
  f->SurSuppressionServeur(IPtr<IGestionServeurAdministre>(a));
  EXPECT_EQ(nullptr, f->EntiteCourante());
  EXPECT_EQ(nullptr, f->FrameBandeau());
  EXPECT_FALSE(f->PanelBandeauServeur()->GetVisible());
  EXPECT_EQ(nullptr, f->ControleCollection()->GetCollection());
  EXPECT_TRUE(f->ControleCollection()->Onglets().empty());
  EXPECT_EQ(nullptr, f->FramePage());
  // The counter follows the test page frames that are alive. Zero shows that the frame was
  // destroyed, whereas a null FramePage() alone could also mean that it was merely forgotten.
  EXPECT_EQ(0, TFramePageEssai::Vivantes);
  EXPECT_FALSE(a->EstAffiche());
  // With no entity to name, the title falls back to the application's own label with its version.
  EXPECT_EQ(ApplicationAdministrationEssai()->LibelleVersion(4, olvNomComplet), f->GetCaption());
}

TEST_F(FormePrincipaleAdminServeur, LaPageSelonLEtatDuServeur)
{
  struct TCas
  {
    const char* Nom;
    bool Connecte;
    bool Verrouille;
    bool PageAvecFrame;
    bool EchecCreation;
    bool Frame;
    bool Html;
    const char* CaptionPanneau;
  };
  // The rows cover the outcomes of a page change. A connected server gives its frame; a page with
  // no frame factory gives its own caption; a locked server gives the caption "Accueil" although
  // the page has a frame; a failed creation leaves an empty panel; an unreachable server gives the
  // HTML page and a disabled strip.
  const TCas LCas[] = {
    {"page", true, false, true, false, true, false, ""},
    {"sans instanciateur", true, false, false, false, false, false, "Résumé"},
    {"verrouillé", true, true, true, false, false, false, "Accueil"},
    {"échec", true, false, true, true, false, false, ""},
    {"injoignable", false, false, true, false, false, true, ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TServeurFenetreEssai* a = Serveur("A", C.Connecte);
    Serveur("B");
    // The lock and the creation failure are set before the window exists, so that they already
    // apply when the queued page is worked out.
    a->DefinirVerrouille(C.Verrouille);
    a->Instanciateur->Echec = C.EchecCreation;
    TFormePrincipaleAdminServeur* f = Fenetre();
    Montrer(a);
    // Montrer has already asked for the page with a frame. This second request comes before the
    // queue runs, and the later one must decide what is shown.
    if (!C.PageAvecFrame)
      f->ChangementPage(nullptr, a->PageSansFrame);
    FTraitements->Traiter();
    EXPECT_EQ(C.Frame, f->FramePage() != nullptr);
    EXPECT_EQ(C.Frame ? 1 : 0, TFramePageEssai::Vivantes);
    EXPECT_EQ(C.Html, f->VnHtmlViewer()->GetVisible());
    EXPECT_EQ(C.Connecte, f->ControleCollection()->GetEnabled());
    EXPECT_EQ(std::string(C.CaptionPanneau), f->SkinPanelArrondi()->GetCaption());
    // A page without frame says which page it is, over the whole page area.
    EXPECT_TRUE(f->SkinPanelArrondi()->GetShowCaption());
    if (*C.CaptionPanneau) {
      EXPECT_EQ(f->ScrollBoxContainer()->ClientWidth(), f->SkinPanelArrondi()->GetWidth());
      EXPECT_EQ(f->ScrollBoxContainer()->ClientHeight(), f->SkinPanelArrondi()->GetHeight());
    }
    if (C.Frame) {
      EXPECT_EQ(f->SkinPanelArrondi(), f->FramePage()->GetParent());
      EXPECT_TRUE(f->SkinPanelArrondi()->GetVisible());
      // These are lower bounds because 700 by 520 is the natural size of the test page, and the
      // panel grows beyond it when the container is larger.
      EXPECT_GE(f->SkinPanelArrondi()->GetWidth(), 700);
      EXPECT_GE(f->SkinPanelArrondi()->GetHeight(), 520);
    }
    // The flag marks a page change in progress. It must be down again on each path, including the
    // row where the creation of the frame fails, or the window would go on believing that a change
    // is under way.
    EXPECT_FALSE(f->GetChangementPageEnCours());
    f->Free();
    FFenetre = nullptr;
    // Jobs still queued may concern the server about to be dropped, and they would also run in the
    // next row's window. The queue is therefore emptied before the servers go.
    FTraitements->Vider();
    FServeurs->FServeurs.clear();
    FServeursCrees.clear();
  }
}

TEST_F(FormePrincipaleAdminServeur, UnServeurQuiSeDeconnecteMontreSaPageHtmlUneFoisLesFenetresFermees)
{
  TServeurFenetreEssai* a = ServeurMontreAvecSaPage();
  TFormePrincipaleAdminServeur* f = FFenetre;
  ASSERT_NE(nullptr, f->FramePage());
  // The server tells its subscribers as it reads its new state.
  a->Connecte = false;
  (void)a->GetEtat();
  // The off-line state waits on the idle queue for the other windows and the entry to end.
  EXPECT_EQ(1, FTraitements->Nombre<TTraitementDifferePassageALEtatEteint>(false));
  // Reading the new state must not tear the page down at once: the frame survives until the idle
  // job has run.
  EXPECT_NE(nullptr, f->FramePage());
  EXPECT_EQ(1, FTraitements->TraiterIdle());
  EXPECT_FALSE(f->ControleCollection()->GetEnabled());
  EXPECT_EQ(nullptr, f->FramePage());
  EXPECT_TRUE(f->VnHtmlViewer()->GetVisible());

  // Connected again: at once, the strip is given its collection back and the page returns.
  a->Connecte = true;
  (void)a->GetEtat();
  // Coming back differs from going off line: the strip is enabled as soon as the state is read,
  // with no idle job in between. The page itself still needs a pass over the queue.
  EXPECT_TRUE(f->ControleCollection()->GetEnabled());
  FTraitements->Traiter();
  EXPECT_NE(nullptr, f->FramePage());
  EXPECT_FALSE(f->VnHtmlViewer()->GetVisible());
}

// The caption of a page without frame does not stay under the unreachable server's page.
TEST_F(FormePrincipaleAdminServeur, LeLibelleDUnePageSansFrameCedeLaPlaceALaPageHtml)
{
  TServeurFenetreEssai* a = Serveur("A");
  Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  f->ChangementPage(nullptr, a->PageSansFrame);
  FTraitements->Traiter();
  // The caption has to be there first, otherwise the empty caption checked at the end would prove
  // nothing.
  ASSERT_EQ("Résumé", f->SkinPanelArrondi()->GetCaption());
  a->Connecte = false;
  (void)a->GetEtat();
  EXPECT_EQ(1, FTraitements->TraiterIdle());
  EXPECT_TRUE(f->VnHtmlViewer()->GetVisible());
  EXPECT_EQ("", f->SkinPanelArrondi()->GetCaption());
}

TEST_F(FormePrincipaleAdminServeur, UnePageEnAttenteAttendLaFinDeLaSaisie)
{
  TServeurFenetreEssai* a = Serveur("A");
  Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  ASSERT_EQ(1, FTraitements->Nombre<TTraitementDiffereChangementAffichage>(true));
  // An entry opens before the queued page runs.
  auto* LEditeur = Creer<TEditeurEnSaisieEssai>(f);
  // Registering the editor puts the singleton in the esInit state, which makes EstEnSaisie()
  // return true and so holds back the page job.
  TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(LEditeur);
  // The job asks the entry to end and waits one pass.
  FTraitements->Traiter();
  // The first pass creates no frame: the job finds the entry open, asks it to end, and stays
  // queued. The state has then left esInit, so the editor no longer reports an entry, and the
  // second pass shows the page and empties the queue of that job.
  EXPECT_EQ(nullptr, f->FramePage());
  EXPECT_EQ(esValidationParSortirSiEnSaisie, TSingletonGestionSaisies::GetEtatSaisie());
  EXPECT_EQ(1, FTraitements->Nombre<TTraitementDiffereChangementAffichage>(true));
  FTraitements->Traiter();
  EXPECT_NE(nullptr, f->FramePage());
  EXPECT_EQ(0, FTraitements->Nombre<TTraitementDiffereChangementAffichage>(true));
}

TEST_F(FormePrincipaleAdminServeur, UnePageDUnServeurDisparuNEstPasMontree)
{
  TServeurFenetreEssai* a = Serveur("A");
  TServeurFenetreEssai* b = Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  Montrer(b);
  // The jobs left by the two changes of entity are removed, so that the request for A's page just
  // after is what the pass has to deal with.
  FTraitements->FBouclePrincipale.clear();
  f->ChangementPage(nullptr, a->PageAvecFrame);
  // A goes, the set telling its subscribers first: its queued page forgets it.
  FServeurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurSuppressionServeur(IPtr<IGestionServeurAdministre>(a));
  // A is first in both lists because it was created first. Both entries are erased, the set's and
  // the fixture's, and only after the notification, since subscribers still need a live server
  // while they are being told.
  FServeurs->FServeurs.erase(FServeurs->FServeurs.begin());
  FServeursCrees.erase(FServeursCrees.begin());
  FTraitements->Traiter();
  EXPECT_EQ(nullptr, f->FramePage());
  EXPECT_EQ(0, TFramePageEssai::Vivantes);
}

TEST_F(FormePrincipaleAdminServeur, LaPageEnAttenteDeLEntitePrecedenteNEstPasMontree)
{
  TServeurFenetreEssai* a = Serveur("A");
  TServeurFenetreEssai* b = Serveur("B", false);
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(a);
  Montrer(b);
  // A's page waits ahead of B's state: it must not fill B's page area.
  ASSERT_GE(FTraitements->Nombre<TTraitementDiffereChangementAffichage>(true), 1);
  // Showing A may already have asked it for HTML. The counter restarts from zero so that the check
  // below counts just what the queue does once B is current.
  a->DemandesHtml = 0;
  FTraitements->Traiter();
  EXPECT_EQ(0, a->Instanciateur->Creations);
  EXPECT_EQ(0, a->DemandesHtml) << "B's area shows B's page";
  EXPECT_EQ(nullptr, f->FramePage());
  EXPECT_TRUE(f->VnHtmlViewer()->GetVisible());
}

TEST_F(FormePrincipaleAdminServeur, LActualisationDeDixSecondesNeFileQuUneActualisationDeBarre)
{
  Serveur("A");
  Serveur("B");
  Serveur("C");
  TFormePrincipaleAdminServeur* f = Fenetre();
  // Opening the window may queue jobs of its own. They are dropped so that the counts below come
  // from Actualiser alone.
  FTraitements->Vider();
  f->Actualiser();
  EXPECT_EQ(1, FTraitements->Nombre<TTraitementDiffereActualisationBarre>(true));
  f->Actualiser();
  // A refresh already waiting absorbs later calls, even one that names another server: the queued
  // job keeps ID-A and the request for "id-b" adds nothing. Without this, a slow pass would let
  // the periodic refreshes pile up.
  f->Actualiser("id-b");
  EXPECT_EQ(1, FTraitements->Nombre<TTraitementDiffereActualisationBarre>(true));
  auto* LJob = dynamic_cast<TTraitementDiffereActualisationBarre*>(FTraitements->FBouclePrincipale.front().get());
  ASSERT_NE(nullptr, LJob);
  EXPECT_EQ("ID-A", LJob->GetIdentifiantServeur()) << "the first server in list order";
  EXPECT_EQ(LibelleTraitementActualisationBarre, LJob->GetLibelle());
  FTraitements->Traiter();
  // Once the queue is free, a named server is accepted whatever the case of its identifier: "id-c"
  // finds the server, and the job carries "ID-C", the server's own spelling.
  f->Actualiser("id-c");
  ASSERT_EQ(1, FTraitements->Nombre<TTraitementDiffereActualisationBarre>(true));
  EXPECT_EQ("ID-C",
            dynamic_cast<TTraitementDiffereActualisationBarre*>(FTraitements->FBouclePrincipale.front().get())->GetIdentifiantServeur());
  // An unknown server asks for nothing.
  FTraitements->Vider();
  f->Actualiser("ID-Z");
  EXPECT_EQ(0, FTraitements->Nombre<TTraitementDiffereActualisationBarre>(true));
}

TEST_F(FormePrincipaleAdminServeur, LeLibelleDErreurSansServeurNiListe)
{
  struct TCas
  {
    int Serveurs;
    bool AvecListe;
    bool Visible;
  };
  // The error label shows only when there is nothing at all to administer. A remote list with no
  // server hides it, and so does a single server with no list.
  const TCas LCas[] = {{0, false, true}, {0, true, false}, {1, false, false}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.Serveurs) + (C.AvecListe ? " liste" : ""));
    for (int i = 0; i < C.Serveurs; ++i)
      Serveur("S" + std::to_string(i));
    FServeurs->FListe = C.AvecListe ? FListe.get() : nullptr;
    TFormePrincipaleAdminServeur* f = Fenetre();
    f->Actualiser();
    EXPECT_EQ(C.Visible, f->LabelErreur()->GetVisible());
    EXPECT_NE(std::string::npos, f->LabelErreur()->GetCaption().find(ApplicationAdministrationEssai()->GetNomProduit()));
    f->Free();
    FFenetre = nullptr;
    FTraitements->Vider();
    FServeurs->FServeurs.clear();
    FServeursCrees.clear();
  }
}

TEST_F(FormePrincipaleAdminServeur, BasculerVersUnServeurDeLaListeDistante)
{
  FServeurs->FListe = FListe.get();
  Serveur("A");
  TServeurFenetreEssai* b = Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(FListe.get());
  // The display job queued for the list is discarded, leaving the switch request as the work to be
  // followed.
  FTraitements->Vider();
  // The list's requests reach the window through the list entity's invoker.
  FListe->GetInvocateurDemandesAction()->Invocateur<IAbonneDemandeActionSurEntiteAdministrable>()->BasculerVers("id-b");
  ASSERT_EQ(1, FTraitements->Nombre<TTraitementDiffereChangementServeurAdministre>(true));
  // An identifier that matches no server is ignored, so the count stays at the one job queued for
  // B. That job alone performs the change: the request itself does not touch the current entity.
  FListe->GetInvocateurDemandesAction()->Invocateur<IAbonneDemandeActionSurEntiteAdministrable>()->BasculerVers("inconnu");
  EXPECT_EQ(1, FTraitements->Nombre<TTraitementDiffereChangementServeurAdministre>(true));
  FTraitements->Traiter();
  EXPECT_EQ(b, f->EntiteCourante());
  // The switch leaves an unlocking job behind it, still waiting after this pass, so the change of
  // server and the unlocking do not take place in the same pass.
  EXPECT_EQ(1, FTraitements->Nombre<TTraitementDiffereDeverrouillerGestionServeurAdministre>(true));
}

TEST_F(FormePrincipaleAdminServeur, FermerPendantUneSaisieLaTermineEtRefuseCetteFermeture)
{
  TFormePrincipaleAdminServeur* f = Fenetre();
  auto* LEditeur = Creer<TEditeurEnSaisieEssai>(f);
  TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(LEditeur);
  // The first attempt is refused but asks the entry to end, which changes the state. The editor
  // then reports no entry in progress, and the second attempt is accepted.
  EXPECT_FALSE(f->CloseQuery());
  EXPECT_EQ(esValidationParSortirSiEnSaisie, TSingletonGestionSaisies::GetEtatSaisie());
  EXPECT_TRUE(f->CloseQuery());
}

TEST_F(FormePrincipaleAdminServeur, LeConteneurDesPagesGardeLaTailleNaturelleDeLaPage)
{
  ServeurMontreAvecSaPage();
  TFormePrincipaleAdminServeur* f = FFenetre;
  ASSERT_NE(nullptr, f->FramePage());
  struct TCas
  {
    int Largeur, Hauteur, LargeurAttendue, HauteurAttendue;
  };
  // Each side is worked out separately as the larger of the container's size and the page's
  // natural 700 by 520. A container of 900 by 300 gives 900 by 520: the width follows the
  // container and the height stays at the page's minimum.
  const TCas LCas[] = {{500, 400, 700, 520}, {900, 300, 900, 520}, {600, 800, 700, 800}, {1000, 900, 1000, 900}};
  for (const TCas& C : LCas) {
    // The sizes are copied because the handler takes modifiable variables and the table is const.
    // LAccepte starts at false, so a true result has to come from the handler.
    int w = C.Largeur, h = C.Hauteur;
    bool LAccepte = false;
    f->ScrollBoxContainerCanResize(f->ScrollBoxContainer(), w, h, LAccepte);
    EXPECT_TRUE(LAccepte);
    EXPECT_EQ(C.LargeurAttendue, f->SkinPanelArrondi()->GetWidth());
    EXPECT_EQ(C.HauteurAttendue, f->SkinPanelArrondi()->GetHeight());
  }
}

TEST_F(FormePrincipaleAdminServeur, LaDemandeDArretDUneAutreCopieTermineLApplication)
{
  TFormePrincipaleAdminServeur* f = Fenetre();
  ASSERT_NE(0u, f->GetIdentifiantMessageArret());
  // The number is derived from the executable's path and the kind of request, so a second copy
  // started from the same file obtains the same number and can reach this window.
  EXPECT_EQ(EnregistrerMessageInterProcessus(CheminExecutableCourant(), OIP_ArretDemande).Numero, f->GetIdentifiantMessageArret());
  // A first pass with no request waiting checks that polling alone does not end the application.
  f->TraiterDemandesInterProcessus();
  Application->ProcessMessages();
  EXPECT_FALSE(Application->Terminated());
  // The test plays the other copy by posting the stop request to its own process.
  ASSERT_TRUE(EnvoyerMessageInterProcessus(EnregistrerMessageInterProcessus(CheminExecutableCourant(), OIP_ArretDemande), getpid(), false));
  f->TraiterDemandesInterProcessus();
  Application->ProcessMessages();
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormePrincipaleAdminServeur, MenuPrincipalEtLibelles)
{
  TFormePrincipaleAdminServeur* f = Fenetre();
  EXPECT_EQ("Fichier", f->CmdFichier()->GetCaption());
  EXPECT_EQ("Configuration", f->CmdConfiguration()->GetCaption());
  EXPECT_EQ("Quitter", f->CmdQuitter()->GetCaption());
  EXPECT_EQ("Ouvrir ...", f->CmdOuvrir()->GetCaption());
  EXPECT_EQ(f->MainMenu(), f->MainToolBar()->GetMenu());
  EXPECT_EQ(f->ActionAjoutServeur(), f->Ajouterunserveur()->GetAction());
  EXPECT_EQ(f->ActionQuitter(), f->CmdQuitter()->GetAction());
  struct TCas
  {
    TMenuItem* Item;
    int Groupe;
  };
  // In the VCL, GroupIndex decides where items go, and which ones are replaced, when menus are
  // merged. Changing one of these values can therefore move or remove commands once another menu
  // joins this one.
  const TCas LCas[] = {
    {f->CmdFichier(), 1},        {f->N3(), 190},         {f->Ajouterunserveur(), 190},           {f->N2(), 200}, {f->CmdQuitter(), 200},
    {f->CmdConfiguration(), 10}, {f->MenuVarne1(), 240}, {f->ExplorerOptionsdebugServeur(), 101}};
  for (const TCas& C : LCas)
    EXPECT_EQ(C.Groupe, C.Item->GetGroupIndex()) << C.Item->GetName();
  // Local mode: the server debug entries are offered.
  EXPECT_TRUE(f->CmdOptionsDebugServeur()->GetVisible());
  EXPECT_TRUE(f->GetOptionsMenuConfiguration().Contient(cawServices));
  EXPECT_FALSE(f->TrayIcon()->GetVisible());
  EXPECT_EQ(f->PopupMenuTrayIcon(), f->TrayIcon()->GetPopupMenu());
}

TEST_F(FormePrincipaleAdminServeur, ModeDistantSansEntreesDeDebogageDuServeur)
{
  FPersonnalisation.OptionsAdminConfigSuppl.Inclure(cawServeurHttp);
  FFenetre = Creer<TFormePrincipaleAdminServeur>(Application);
  FFenetre->InitialiserServices(nullptr, nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), nullptr, nullptr,
                                IPtr<IGestionServeursAdministres>(FServeurs.get()), nullptr, ApplicationAdministrationEssai(), nullptr);
  FFenetre->InitialiserPersonnalisation(true, FPersonnalisation, nullptr, nullptr);
  EXPECT_FALSE(FFenetre->CmdOptionsDebugServeur()->GetVisible());
  EXPECT_FALSE(FFenetre->ExplorerOptionsdebugServeur()->GetVisible());
  // An extra option was included in the customisation above, yet the set is empty: in remote mode
  // the configuration options are dropped, those added by the customisation included.
  EXPECT_TRUE(FFenetre->GetOptionsMenuConfiguration().EstVide());
}

TEST_F(FormePrincipaleAdminServeur, AjoutDUnServeurSelonLeJeu)
{
  TFormePrincipaleAdminServeur* f = Fenetre();
  // The update handler is called by hand, so the check does not depend on when the application
  // would refresh its actions.
  f->ActionAjoutServeurUpdate(f->ActionAjoutServeur());
  // The set of the tests refuses any new server.
  EXPECT_FALSE(f->ActionAjoutServeur()->GetVisible());
  EXPECT_FALSE(f->N3()->GetVisible());
}

// The menu bar as the user works it: Alt+F drops "Fichier" down with the window's own commands,
// End then Enter chooses "Quitter", whose action closes the window; Alt+C drops "Configuration".
TEST_F(FormePrincipaleAdminServeur, LesMenusDeLaBarreEtQuitter)
{
  TFormePrincipaleAdminServeur* f = Fenetre();
  Application->ProcessMessages();
  // Alt stays down while the letter is pressed and released, and the system-key messages are used
  // throughout, because that is how a menu shortcut reaches a window. Messages are pumped once,
  // after the whole sequence.
  auto LAltEt = [](WPARAM ALettre) {
    InjecterTouche(WM_SYSKEYDOWN, VK_MENU);
    InjecterTouche(WM_SYSKEYDOWN, ALettre);
    InjecterTouche(WM_SYSKEYUP, ALettre);
    InjecterTouche(WM_SYSKEYUP, VK_MENU);
    Application->ProcessMessages();
  };
  auto LTouche = [](WPARAM ATouche) {
    InjecterTouche(WM_KEYDOWN, ATouche);
    InjecterTouche(WM_KEYUP, ATouche);
    Application->ProcessMessages();
  };
  std::vector<std::string> LConfiguration;
  // This has to be set up before the keys are sent, since it must run while the menu is open: when
  // LAltEt returns, the menu is already closed again.
  Differer([&] {
    TMenuSurgissantOuvert* O = MenuSurgissantOuvert();
    // A failed ASSERT leaves just this lambda and not the test. The check that LConfiguration is
    // not empty, made after the menu closes, also fails if the lambda stopped here or never ran.
    ASSERT_NE(O, nullptr);
    EXPECT_EQ(O->Barre(), f->MainToolBar());
    for (TMenuItem* i : O->Niveau(0).Elements())
      LConfiguration.push_back(i->GetCaption());
    LTouche(VK_ESCAPE);
  });
  LAltEt('C');
  EXPECT_EQ(MenuSurgissantOuvert(), nullptr);
  EXPECT_FALSE(LConfiguration.empty()) << "the Configuration menu has its commands";

  Differer([&] {
    TMenuSurgissantOuvert* O = MenuSurgissantOuvert();
    ASSERT_NE(O, nullptr);
    EXPECT_EQ(O->Niveau(0).Parent(), f->CmdFichier());
    LTouche(VK_END);
    LTouche(VK_RETURN);
    EXPECT_FALSE(O->Ouvert());
  });
  LAltEt('F');
  EXPECT_EQ(MenuSurgissantOuvert(), nullptr);
  // One more pass lets the chosen command take effect before the window's visibility is read.
  Application->ProcessMessages();
  EXPECT_FALSE(f->GetVisible()) << "Quitter closed the window";
}
}  // namespace
