// The security settings page on the headless window back end, over a cache whose server is a
// service double: what a read shows, what every change sends (the nine lists, the level, the
// options and the refusal word as the screen holds them), the panels of the kinds the server
// serves, the level texts, a refused change, the journal source, and the change made while the
// screen does not hold the current connection's values, which re-reads instead of sending.
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdminServeur/Fenetre/FicheAjoutePlageIP.h"
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeurAS.h"
#include "AdminServeur/Fenetre/FrameCP_PanneauControleSecuriteClientServeur.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "tests/CommunProduits/Journal/Ecrans/JournalEcransEssai.h"
#include "AdminServeur/Serveurs/I_ServiceSecuriteServeurTCP.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/AdminServeur/Serveurs/ServiceSecuriteEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
TypeBlocIp Bloc(const char* AAdresse, int ABits) { return TypeBlocIp::Create(TexteVersAdresseIP(AAdresse), ABits); }

// A cache whose server is an interlocutor of the test; replacing it is a reconnection.
class TCachePageSecuriteEssai : public TGestionCacheParametresSecurite
{
  VN_CLASSE(TCachePageSecuriteEssai, TGestionCacheParametresSecurite)
public:
  bool GetInterlocuteur(IPtr<IInterlocuteur>& AInterlocuteur) override
  {
    // Without an interlocutor the result is null and the method returns false, which is how the
    // page sees a closed connection. The pointer is read at each call, so replacing FInterlocuteur
    // takes effect at once.
    AInterlocuteur = FInterlocuteur ? IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(FInterlocuteur.get())) : nullptr;
    return AInterlocuteur != nullptr;
  }
  IPtr<TInterlocuteur> FInterlocuteur;
};

// The server's journal provider: the text it answers.
class TServiceJournalEssai : public TServiceInvocable, public IServiceFournisseurJournalEvenements
{
  VN_CLASSE(TServiceJournalEssai, TServiceInvocable, IServiceFournisseurJournalEvenements)
public:
  // The service keeps the two pointers and copies nothing, so a test changes the next answer by
  // assigning its own string and reads back the categories it was asked for.
  TServiceJournalEssai(TListeProxiesServicesInvocables* AListe, std::string* ATexte, std::vector<std::string>* ACategories)
      : TServiceInvocable(AListe), FTexte(ATexte), FCategories(ACategories)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceFournisseurJournalEvenements>(), 128, false, nullptr));
  }
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t) override
  {
    *FCategories = ACategories;
    // The text is read at the moment of the call, whatever it held when the service was created.
    return *FTexte;
  }
  std::string GetExtractionJournal(const TypeDescripteurArticle&) override { return *FTexte; }
  std::string GetJournalServeurAnnexe(TypeGenreApplicationVarne, const std::vector<std::string>&, int32_t) override { return {}; }

private:
  std::string* FTexte;  // the test's
  std::vector<std::string>* FCategories;  // the test's
};

// Values of the server that every list and flag tells apart.
TValeursSecuriteEssai ValeursServeur()
{
  TValeursSecuriteEssai V;
  V.Niveau = 2;
  V.Filtrage = true;
  V.ParInterdiction = false;
  // Four of the flags are set and 2 is left out: that one has no box on the page and would not
  // survive being sent back.
  V.Interdiction = 1 | 8 | 16 | 256;
  V.Consistant = true;
  const char* LAdresses[] = {"10.0.0.0", "10.1.0.0", "10.2.0.0", "10.3.0.0", "10.4.0.0", "10.5.0.0", "10.6.0.0", "10.7.0.0", "10.8.0.0"};
  for (int i = 0; i < TFicheParametreSecuriteClientServeur::NombreListes; ++i) {
    V.Blocs[static_cast<TypeParametreSecuriteClientServeur>(i)].push_back(Bloc(LAdresses[i], 16));
    if (i % 2 == 0)
      V.Blocs[static_cast<TypeParametreSecuriteClientServeur>(i)].push_back(Bloc("192.168.0.0", 24 + i / 2));
  }
  return V;
}

TypeGenresServis TousLesGenres()
{
  TypeGenresServis G;
  for (TypeGenreApplicationVarne g : {GAI_ServeurDonnees, GAI_ServeurHttp, GAI_Relais, GAI_ServiceWeb, GAI_ClientEchangeData})
    G.Inclure(g);
  return G;
}

// The calls of a complete send, in their order. Whatever the user changes, the page sends all
// four, so the tests compare with this one list; a refused call cuts the sequence short.
const std::vector<std::string> CEnvoi{"SetBlocsIpBlacklistage", "SetNiveauSecurite", "SetOptionsSecurite", "SetInterdictionApplication"};

// The double's state, FEtat, outlives the interlocutors: a reconnection publishes a new service
// over the same values, as a server keeps its settings between two connections.
class FicheParametreSecurite : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FFiche->SetBounds(0, 0, 1000, 680);
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
    // The values are in place before any page is created, because Page() already reads them.
    FEtat.Valeurs = ValeursServeur();
  }
  // The order matters: the page goes first since it was given the cache as a bare pointer, then
  // the interlocutor is closed, then the cache is released. The message recorder stays registered
  // until the page can no longer show anything.
  void TearDown() override
  {
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    Application->ProcessMessages();
    Fermer();
    FCache = nullptr;
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  // The server reached over a new interlocutor, as a connection gives it.
  void Connecter()
  {
    // The previous interlocutor is closed before the new one replaces it, so at most one of them
    // serves the cache.
    Fermer();
    FCache->FInterlocuteur = Creer<TInterlocuteur>(1024u, nullptr);
    // The service works directly on FEtat: what the page sends is found there, and what a test
    // writes there is what the next read returns.
    PublierServiceSecuriteEssai(FCache->FInterlocuteur->GetListeProxies(), &FEtat);
  }
  void Fermer()
  {
    // Nothing happens when there is no interlocutor, so a test may close the connection itself and
    // TearDown can still call this.
    if (FCache && FCache->FInterlocuteur) {
      FCache->FInterlocuteur->Fermer();
      FCache->FInterlocuteur = nullptr;
    }
  }
  // Creates the page as the administration window would, connected or not, and leaves it in FPage
  // for TearDown. A test that needs several pages must free the current one and reset FPage before
  // the next call.
  TFicheParametreSecuriteClientServeur* Page(TypeGenresServis AGenres = TousLesGenres(), bool AConnecte = true,
                                             IPtr<IInformationApplication> AIdentite = nullptr)
  {
    if (AConnecte)
      Connecter();
    FPage = Creer<TFicheParametreSecuriteClientServeur>(FFiche);
    FPage->SetParent(FFiche);
    FPage->Initialiser(FCache.get(), AIdentite ? AIdentite : ApplicationAdministrationEssai(), nullptr, nullptr, AGenres,
                       "MFicheParametresSecurite");
    Application->ProcessMessages();
    // The calls made by the first read are dropped, so a test sees only those caused by its own
    // actions.
    FEtat.Appels.clear();
    return FPage;
  }
  // Only the calls whose name begins with "Set" count as sends. A read such as GetParametres stays
  // out, so a change followed by a re-read still compares equal to CEnvoi.
  std::vector<std::string> Envois() const
  {
    std::vector<std::string> L;
    for (const std::string& a : FEtat.Appels)
      if (a.rfind("Set", 0) == 0)
        L.push_back(a);
    return L;
  }
  // The creation row belongs to the fixed rows, so it is not counted: an empty list gives 0.
  static int32_t LignesDeDonnees(TVnSkinListe* AListe) { return AListe->RowCount() - AListe->FixedRows(); }

  TEtatServiceSecuriteEssai FEtat;  // before the cache, whose interlocutor holds the service
  IPtr<TCachePageSecuriteEssai> FCache{Creer<TCachePageSecuriteEssai>()};
  // The form FFiche owns the page as its component, but the tests free it explicitly, while the
  // cache it uses still exists.
  TFicheParametreSecuriteClientServeur* FPage = nullptr;
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
};

TEST_F(FicheParametreSecurite, UneLectureMontreLesValeursDuServeur)
{
  TFicheParametreSecuriteClientServeur* p = Page();
  EXPECT_EQ(" Paramètres de sécurité", p->PanelTitre()->GetCaption());
  EXPECT_EQ("MFicheParametresSecurite", p->PanelTitre()->GetIdentifiantAide());
  EXPECT_EQ(p->OngletAdresses(), p->PageControl()->GetActivePage());
  EXPECT_EQ(2, p->TrackBarNiveau()->GetPosition());
  EXPECT_TRUE(p->CheckFiltrage()->GetChecked());
  // The flag reads the other way round from the button: ParInterdiction false means that every
  // address is forbidden except the listed ones, which is the "Interdire" choice.
  EXPECT_TRUE(p->RadioInterdire()->GetChecked());
  EXPECT_FALSE(p->RadioControler()->GetChecked());
  EXPECT_FALSE(p->LabelAvertissement()->GetVisible());
  EXPECT_TRUE(p->LectureCourante());
  // Every list with its own blocks, the second general one showing the controlled list.
  EXPECT_EQ(ParametreSecurite_AdresseControlee, p->ListeControleesOuInterdites()->Grille()->GetTag());
  EXPECT_EQ("Adresses contrôlées", p->LabelControlees()->GetCaption());
  EXPECT_EQ(ParametreSecurite_AdressePrivilegiee, p->ListePrivilegiees()->Grille()->GetTag());
  EXPECT_EQ(1, LignesDeDonnees(p->ListePrivilegiees()));
  EXPECT_EQ(2, LignesDeDonnees(p->ListeControleesOuInterdites()));
  // These are the lists that have a panel of their own for an application. Number 7 has none and
  // is skipped in every loop of this kind.
  for (int i : {3, 4, 5, 6, 8}) {
    ASSERT_NE(nullptr, p->ListeApplication(i)) << i;
    EXPECT_EQ(i, p->ListeApplication(i)->Grille()->GetTag()) << i;
    EXPECT_EQ(i % 2 == 0 ? 2 : 1, LignesDeDonnees(p->ListeApplication(i))) << i;
    EXPECT_TRUE(p->ListeApplication(i)->GetEnabled()) << i;
  }
  // The second name checks the prefix as well as the address: 24 + 8 / 2 gives the 28 shown here.
  EXPECT_EQ(std::vector<std::string>({"10.8.0.0/16", "192.168.0.0/28"}), p->Edition(8).NomsBlocsIp);
  EXPECT_EQ("Ajouter un bloc d'adresses IP", p->ListePrivilegiees()->GetLibelleCreationCourt());
  // Block texts in bold, by the list's colour.
  EXPECT_EQ(clBlue, TFicheParametreSecuriteClientServeur::CouleurListe(1));
  EXPECT_EQ(clRed, TFicheParametreSecuriteClientServeur::CouleurListe(2));
  for (int i : {0, 3, 4, 5, 6, 8})
    EXPECT_EQ(clGreen, TFicheParametreSecuriteClientServeur::CouleurListe(i)) << i;
  EXPECT_TRUE(Envois().empty()) << "a read sends nothing";
}

TEST_F(FicheParametreSecurite, TextesDesNiveaux)
{
  TFicheParametreSecuriteClientServeur* p = Page();
  struct TCas
  {
    int Niveau;
    const char* Titre;
    const char* Identifiants;
    const char* Journalisation;
    const char* Tentatives;
  };
  const TCas LCas[] = {
    {1, "Désactivé", "- Aucune protection des identifiants et mots de passe", "- Aucune journalisation de la saturation UDP du serveur",
     "- Aucune protection contre les tentatives de saturation UDP du serveur (dénis de service)"},
    {2, "Niveau faible", "- Protection des identifiants et mots de passe des utilisateurs (1 minute de blocage après 5 essais)",
     "- Journalisation de la saturation UDP du serveur et de la liste des dernières connexions TCP toutes les 30 minutes",
     "- Limitation du nombre de tentatives de connexion UDP par seconde (200)"},
    {3, "Niveau moyen", "- Protection des identifiants et mots de passe des utilisateurs (1 minute de blocage après 3 essais)",
     "- Journalisation de la saturation UDP du serveur et de la liste des dernières connexions TCP toutes les 30 minutes",
     "- Limitation du nombre de tentatives de connexion UDP par seconde (100)"},
    {4, "Niveau élevé", "- Protection des identifiants et mots de passe des utilisateurs (5 minutes de blocage après 3 essais)",
     "- Journalisation de la saturation UDP du serveur et de la liste des dernières connexions TCP toutes les 10 minutes",
     "- Limitation du nombre de tentatives de connexion UDP par seconde (50)"},
  };
  for (const TCas& C : LCas) {
    FEtat.Appels.clear();
    // The server starts at level 2 and the cases run 1, 2, 3, 4, so each assignment moves the
    // slider and triggers a send. A first case at 2 would change nothing.
    p->TrackBarNiveau()->SetPosition(C.Niveau);
    EXPECT_EQ(C.Titre, p->LabelTitreNiveau()->GetCaption()) << C.Niveau;
    EXPECT_EQ(C.Identifiants, p->LabelIdentifiants()->GetCaption()) << C.Niveau;
    EXPECT_EQ(C.Journalisation, p->LabelJournalisation()->GetCaption()) << C.Niveau;
    EXPECT_EQ(C.Tentatives, p->LabelTentatives()->GetCaption()) << C.Niveau;
    // All four labels are checked for each level, so a label left bold or red by the previous
    // level is caught. Red is used only for level 1, and only while it is the one selected.
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(n == C.Niveau, p->LabelNiveau(n)->GetFont().GetStyle().Contient(fsBold)) << C.Niveau << " " << n;
      EXPECT_EQ(n == 1 && C.Niveau == 1 ? clRed : clBlack, p->LabelNiveau(n)->GetFont().GetColor()) << C.Niveau << " " << n;
    }
    // The level goes to the server at once, which keeps it.
    EXPECT_EQ(CEnvoi, Envois()) << C.Niveau;
    EXPECT_EQ(C.Niveau, FEtat.Valeurs.Niveau);
  }
  // Levels outside 1 to 4 give empty texts, here just below and just above the range. Level 0 does
  // occur, when nothing has been read.
  EXPECT_EQ("", TextesNiveauSecurite(0).Titre);
  EXPECT_EQ("", TextesNiveauSecurite(5).Identifiants);
}

// The eight boxes and the flags of the refusal word, both ways; the flag that has no box (the
// relay refused on the data-server list) is written as 0.
TEST_F(FicheParametreSecurite, MotDInterdictionAllerEtRetour)
{
  TFicheParametreSecuriteClientServeur* p = Page();
  struct TCas
  {
    const char* Case;
    uint32_t Drapeau;
  };
  // Each box has one bit and together they make 509, that is all nine bits up to 256 except the 2
  // (511 - 2).
  const TCas LCas[] = {
    {"CheckBoxServeurInterdireServeurhttp", 1},   {"CheckBoxServeurInterdireServiceWeb", 4},   {"CheckBoxServeurInterdireClient", 8},
    {"CheckBoxServeurInterdireEchangeData", 128}, {"CheckBoxPointNetInterdireClient", 16},     {"CheckBoxRelaisInterdireClient", 32},
    {"CheckBoxServiceWebInterdireClient", 64},    {"CheckBoxEchangeDataInterdireClient", 256},
  };
  // The count guards the table: a ninth box on the page would fail here until it is given its flag
  // above.
  ASSERT_EQ(8u, p->CasesInterdiction().size());
  for (const TCas& C : LCas) {
    auto* LCase = dynamic_cast<TVnCheckBox*>(p->FindComponent(C.Case));
    ASSERT_NE(nullptr, LCase) << C.Case;
    // From the server: that box alone.
    FEtat.Valeurs.Interdiction = C.Drapeau | 2;
    p->Actualiser();
    for (TVnCheckBox* c : p->CasesInterdiction())
      EXPECT_EQ(c == LCase, c->GetChecked()) << C.Case << " / " << c->GetName();
    // The server's word was C.Drapeau | 2 and the word built from the boxes has lost the 2, since
    // no box can hold it.
    EXPECT_EQ(C.Drapeau, p->MotInterdiction()) << C.Case;
    // To the server: the box unticked, then ticked again.
    FEtat.Appels.clear();
    Cliquer(LCase);
    EXPECT_FALSE(LCase->GetChecked()) << C.Case;
    EXPECT_EQ(CEnvoi, Envois()) << C.Case;
    // The 2 that the server held is gone too: the word is rebuilt from the boxes and not merged
    // with the previous one. For the first case it goes from 3 to 0, then to 1 at the second
    // click.
    EXPECT_EQ(0u, FEtat.Valeurs.Interdiction) << C.Case;
    Cliquer(LCase);
    EXPECT_EQ(C.Drapeau, FEtat.Valeurs.Interdiction) << C.Case;
  }
}

TEST_F(FicheParametreSecurite, DecocherLeFiltrageGardeEtEnvoieLesListes)
{
  TFicheParametreSecuriteClientServeur* p = Page();
  // A copy taken before the click, because the send writes into FEtat.Valeurs.Blocs. Comparing
  // with the live value would compare it with itself.
  const TypeBlocsIpBlacklistage LAvant = FEtat.Valeurs.Blocs;
  Cliquer(p->CheckFiltrage());
  EXPECT_FALSE(p->CheckFiltrage()->GetChecked());
  EXPECT_EQ(CEnvoi, Envois());
  EXPECT_FALSE(FEtat.Valeurs.Filtrage);
  // The nine lists went back as they were, list 7 (which the page does not show) included.
  EXPECT_EQ(LAvant, FEtat.Valeurs.Blocs);
  EXPECT_EQ(LAvant[ParametreSecurite_AdresseClient], p->Edition(ParametreSecurite_AdresseClient).BlocsIp);
  // Disabled, not emptied.
  for (int i : {3, 4, 5, 6, 8}) {
    EXPECT_FALSE(p->ListeApplication(i)->GetEnabled()) << i;
    EXPECT_FALSE(p->LabelApplication(i)->GetEnabled()) << i;
    EXPECT_EQ(i % 2 == 0 ? 2 : 1, LignesDeDonnees(p->ListeApplication(i))) << i;
  }
  for (TVnCheckBox* c : p->CasesInterdiction())
    EXPECT_FALSE(c->GetEnabled()) << c->GetName();
  EXPECT_FALSE(p->LabelInterdirePour()->GetEnabled());
  // The privileged list is one of the general lists and applies whether or not the filtering by
  // application is on, so it stays enabled.
  EXPECT_TRUE(p->ListePrivilegiees()->GetEnabled());
}

TEST_F(FicheParametreSecurite, ChangerDeModeMontreLaListeInterditeEtEnvoieLesDeux)
{
  TFicheParametreSecuriteClientServeur* p = Page();
  const TypeBlocsIpBlacklistage LAvant = FEtat.Valeurs.Blocs;
  EXPECT_EQ("Toutes les adresses sont interdites sauf les adresses suivantes qui sont privilégiées ou contrôlées par le niveau défini :",
            p->LabelInfoMode()->GetCaption());
  Cliquer(p->RadioControler());
  EXPECT_TRUE(p->RadioControler()->GetChecked());
  EXPECT_FALSE(p->RadioInterdire()->GetChecked());
  EXPECT_EQ(CEnvoi, Envois());
  // Choosing "Contrôler" sets ParInterdiction: every address is then allowed under the level,
  // except those in the forbidden list, which takes the place of the controlled one on screen.
  EXPECT_TRUE(FEtat.Valeurs.ParInterdiction);
  EXPECT_EQ(LAvant, FEtat.Valeurs.Blocs) << "the controlled and the forbidden lists both go back";
  EXPECT_EQ(ParametreSecurite_AdresseInterdite, p->ListeControleesOuInterdites()->Grille()->GetTag());
  // Both lists that share this control hold two blocks, so the row count alone would not show the
  // switch; the tag checked just before does.
  EXPECT_EQ(2, LignesDeDonnees(p->ListeControleesOuInterdites()));
  EXPECT_EQ(
    "Toutes les adresses sont soumises au niveau de sécurité défini sauf les adresses suivantes qui sont privilégiées ou interdites :",
    p->LabelInfoMode()->GetCaption());
  EXPECT_EQ("Adresses interdites", p->LabelControlees()->GetCaption());
  EXPECT_EQ("Elles ne peuvent jamais se connecter", p->LabelInfoControleesOuInterdites()->GetCaption());
  // And back.
  Cliquer(p->RadioInterdire());
  EXPECT_FALSE(FEtat.Valeurs.ParInterdiction);
  EXPECT_EQ(ParametreSecurite_AdresseControlee, p->ListeControleesOuInterdites()->Grille()->GetTag());
  EXPECT_EQ("Elles sont contrôlées par le niveau défini", p->LabelInfoControleesOuInterdites()->GetCaption());
}

TEST_F(FicheParametreSecurite, SeulsLesGenresServisOntLeurPanneau)
{
  struct TCas
  {
    const char* Nom;
    std::vector<TypeGenreApplicationVarne> Genres;
    std::vector<int> Visibles;
  };
  // The first two rows share no panel and together cover the five, so each panel is seen both
  // shown and hidden. The last row has no kind at all and hides the whole group with its filtering
  // box.
  const TCas LCas[] = {
    {"ni serveur HTTP ni relais", {GAI_ServeurDonnees, GAI_ServiceWeb, GAI_ClientEchangeData}, {3, 6, 8}},
    {"le serveur Brevane", {GAI_Relais, GAI_ServeurHttp}, {4, 5}},
    {"aucun", {}, {}},
  };
  for (const TCas& C : LCas) {
    TypeGenresServis G;
    for (TypeGenreApplicationVarne g : C.Genres)
      G.Inclure(g);
    TFicheParametreSecuriteClientServeur* p = Page(G);
    for (int i : {3, 4, 5, 6, 8}) {
      const bool LVisible = std::find(C.Visibles.begin(), C.Visibles.end(), i) != C.Visibles.end();
      EXPECT_EQ(LVisible, p->PanelApplication(i)->GetVisible()) << C.Nom << " " << i;
      // For panels 4 and 5 the visibility of the list itself is checked as well as that of the
      // panel holding it.
      if (i == 4 || i == 5) {
        EXPECT_EQ(LVisible, p->ListeApplication(i)->GetVisible()) << C.Nom << " " << i;
      }
    }
    EXPECT_EQ(!C.Visibles.empty(), p->GroupBoxApplications()->GetVisible()) << C.Nom;
    EXPECT_EQ(!C.Visibles.empty(), p->CheckFiltrage()->GetVisible()) << C.Nom;
    FPage->Free();
    // The pointer is reset with the page gone, because TearDown frees whatever FPage still
    // designates.
    FPage = nullptr;
  }
  // The page table's option word of the Brevane server: the relay and the HTTP server.
  const TypeGenresServis LBrevane = GenresServisDOptions(24);
  EXPECT_TRUE(LBrevane.Contient(GAI_Relais));
  EXPECT_TRUE(LBrevane.Contient(GAI_ServeurHttp));
  EXPECT_FALSE(LBrevane.Contient(GAI_ServeurDonnees));
}

TEST_F(FicheParametreSecurite, LibellesSelonLEditionEtLeProduit)
{
  // An identity with another product name, to show that the panel titles are built from it and are
  // not fixed texts.
  IPtr<IInformationApplication> LSorvel(
    Creer<TInformationApplication>("BREVANE Sorvel", PVN_QX, GAI_ServeurDonnees, TypeVersion{2024, 0x300, 5}, win64, FRANCE, seAucune));
  TFicheParametreSecuriteClientServeur* p = Page(TousLesGenres(), true, LSorvel);
  EXPECT_EQ("Connecter Serveur BREVANE Sorvel uniquement depuis :", p->LabelApplication(3)->GetCaption());
  EXPECT_EQ("Connecter BREVANE Sorvel.net uniquement depuis :", p->LabelApplication(4)->GetCaption());
  // The expected title takes the name from the identity itself, since the relay's title uses the
  // product name as GetNomProduit returns it.
  EXPECT_EQ("Connecter le relais " + LSorvel->GetNomProduit() + " uniquement :", p->LabelApplication(5)->GetCaption());
  EXPECT_EQ("Connecter Service web BREVANE Sorvel uniquement depuis :", p->LabelApplication(6)->GetCaption());
  EXPECT_EQ("Connecter BREVANE Sorvel.data uniquement depuis :", p->LabelApplication(8)->GetCaption());
  FPage->Free();
  FPage = nullptr;
  // With the ordinary identity the same title loses the edition name: "BREVANE Sorvel.net" becomes
  // "BREVANE.net".
  p = Page(TousLesGenres(), true, ApplicationAdministrationEssai());
  EXPECT_EQ("Connecter BREVANE.net uniquement depuis :", p->LabelApplication(4)->GetCaption());
  EXPECT_EQ("Interdire ces adresses pour :", p->LabelInterdirePour()->GetCaption());
}

TEST_F(FicheParametreSecurite, UnChangementRefuseMontreLeMessageDuServeur)
{
  TFicheParametreSecuriteClientServeur* p = Page();
  // The double fails in the second of the four calls, so the test can see one step sent before the
  // refusal and two that must not follow.
  FEtat.MethodeEnEchec = "SetNiveauSecurite";
  FEtat.TexteEchec = "Niveau refusé par le serveur.";
  p->TrackBarNiveau()->SetPosition(4);
  ASSERT_EQ(1u, FMessages->Textes.size());
  // The search starts at the bar, so the text must follow it directly, with nothing added in front
  // of the server's message; the field before the bar is left open.
  EXPECT_NE(std::string::npos, FMessages->Textes[0].find("|Niveau refusé par le serveur.")) << FMessages->Textes[0];
  // The steps after the refused one are not sent; the screen keeps what the user set.
  EXPECT_EQ(std::vector<std::string>({"SetBlocsIpBlacklistage", "SetNiveauSecurite"}), Envois());
  EXPECT_EQ(4, p->TrackBarNiveau()->GetPosition());
  // The screen and the server now differ: 4 on the slider, 2 on the server. The page does not go
  // back to the old level by itself after a refusal.
  EXPECT_EQ(2, FEtat.Valeurs.Niveau);
}

TEST_F(FicheParametreSecurite, ParametresIncoherentsEnRouge)
{
  // Set before the page is created, so the warning comes from the first read and not from a
  // change.
  FEtat.Valeurs.Consistant = false;
  TFicheParametreSecuriteClientServeur* p = Page();
  EXPECT_TRUE(p->LabelAvertissement()->GetVisible());
  EXPECT_EQ("Attention ! Aucun client ne pourra se connecter avec ces paramètres.", p->LabelAvertissement()->GetCaption());
  EXPECT_EQ(clRed, p->LabelAvertissement()->GetFont().GetColor());
  // Still sent; the server's next answer lifts the warning.
  FEtat.Valeurs.Consistant = true;
  Cliquer(p->RadioControler());
  EXPECT_EQ(CEnvoi, Envois());
  EXPECT_FALSE(p->LabelAvertissement()->GetVisible());
}

// A page that shows no values of the current connection never sends what it shows: opened
// while the server was not reachable (empty lists, level 0), or read before a reconnection.
TEST_F(FicheParametreSecurite, SansLectureDeLaConnexionCouranteRelitSansEnvoyer)
{
  // No connection is made, so the first read finds no interlocutor and the page opens without
  // values.
  TFicheParametreSecuriteClientServeur* p = Page(TousLesGenres(), false);
  EXPECT_FALSE(p->LectureCourante());
  EXPECT_EQ(0, LignesDeDonnees(p->ListePrivilegiees()));
  EXPECT_EQ(1, p->TrackBarNiveau()->GetPosition()) << "level 0 shows the minimum";
  // Not connected: nothing to send to.
  Cliquer(p->RadioControler());
  EXPECT_TRUE(Envois().empty());

  // Connected, before the next refresh: the change brings the server's values back instead of
  // wiping its lists.
  const TValeursSecuriteEssai LServeur = FEtat.Valeurs;
  Connecter();
  // Connecting does not make the page read by itself. The list is emptied so that the next check
  // sees only the calls made by the click.
  FEtat.Appels.clear();
  Cliquer(p->CheckFiltrage());
  EXPECT_TRUE(Envois().empty());
  // Exactly one call: the page reads and gives up the user's change. Sending here would replace
  // the server's nine lists by the empty ones on screen.
  EXPECT_EQ(std::vector<std::string>({"GetParametres"}), FEtat.Appels);
  EXPECT_EQ(LServeur.Blocs, FEtat.Valeurs.Blocs);
  EXPECT_EQ(LServeur.Niveau, FEtat.Valeurs.Niveau);
  EXPECT_TRUE(p->LectureCourante());
  EXPECT_EQ(2, p->TrackBarNiveau()->GetPosition());
  // The box and the radio button show what the server holds, so both clicks made without a current
  // read are lost on purpose.
  EXPECT_TRUE(p->CheckFiltrage()->GetChecked());
  EXPECT_TRUE(p->RadioInterdire()->GetChecked());
  EXPECT_EQ(1, LignesDeDonnees(p->ListePrivilegiees()));
  // From then on a change goes.
  Cliquer(p->RadioControler());
  EXPECT_EQ(CEnvoi, Envois());
  EXPECT_TRUE(FEtat.Valeurs.ParInterdiction);
  EXPECT_EQ(LServeur.Blocs, FEtat.Valeurs.Blocs);

  // A reconnection (another interlocutor), another console having changed the server meanwhile.
  Connecter();
  FEtat.Valeurs.Niveau = 4;
  FEtat.Valeurs.Blocs[ParametreSecurite_AdressePrivilegiee].push_back(Bloc("172.16.0.0", 12));
  const TypeBlocsIpBlacklistage LAutreConsole = FEtat.Valeurs.Blocs;
  FEtat.Appels.clear();
  EXPECT_FALSE(p->LectureCourante());
  // The slider goes from 2 to 3, a real change, but ends at 4: the re-read replaces the user's
  // choice by the level set from the other console.
  p->TrackBarNiveau()->SetPosition(3);
  EXPECT_TRUE(Envois().empty());
  EXPECT_EQ(4, FEtat.Valeurs.Niveau);
  EXPECT_EQ(LAutreConsole, FEtat.Valeurs.Blocs);
  EXPECT_EQ(4, p->TrackBarNiveau()->GetPosition());
  EXPECT_EQ(2, LignesDeDonnees(p->ListePrivilegiees()));
}

TEST_F(FicheParametreSecurite, UnBlocAjouteOuSupprimeVaAuServeur)
{
  TFicheParametreSecuriteClientServeur* p = Page();
  TVnSkinListe* LListe = p->ListePrivilegiees();
  // The creation row opens the dialog with nothing; its block joins the list.
  PendantDialogueModal<TFicheAjoutePlageIP>([](TFicheAjoutePlageIP* f) {
    EXPECT_EQ("", f->ChampAdresseBloc()->GetCaption());
    f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "10.9.9.0");
    // The argument is not the prefix length: choosing 8 here gives the 24-bit block found in the
    // list sent below.
    f->ChoisirMasque(8);
    Cliquer(f->BtnOk());
  });
  // The creation row is the last fixed row, hence FixedRows() - 1; data rows start at FixedRows().
  // The callback above had to be set first, because this call returns only when the dialog has
  // closed.
  p->EditerBloc(LListe->Grille(), LListe->FixedRows() - 1);
  EXPECT_EQ(CEnvoi, Envois());
  EXPECT_EQ(std::vector<TypeBlocIp>({Bloc("10.1.0.0", 16), Bloc("10.9.9.0", 24)}),
            FEtat.Valeurs.Blocs[ParametreSecurite_AdressePrivilegiee]);
  EXPECT_EQ(2, LignesDeDonnees(LListe));
  // A data row opens its block; cancelling sends nothing.
  FEtat.Appels.clear();
  PendantDialogueModal<TFicheAjoutePlageIP>([](TFicheAjoutePlageIP* f) {
    EXPECT_EQ("10.9.9.0", f->ChampAdresseBloc()->GetCaption());
    Cliquer(f->BtnAnnuler());
  });
  // The second data row, which is the block just added: new blocks go to the end of the list.
  p->EditerBloc(LListe->Grille(), LListe->FixedRows() + 1);
  EXPECT_TRUE(Envois().empty());
  // The hint and the drag caption of a row.
  int32_t LLargeur = 0;
  EXPECT_EQ("Adresses IP de 10.9.9.0 à 10.9.9.255", LListe->SurAccederHint(LListe, 0, LListe->FixedRows() + 1, "BlocIp", LLargeur));
  EXPECT_TRUE(LListe->SurForcerHint(LListe, LListe->FixedRows(), "BlocIp"));
  EXPECT_EQ("10.1.0.0/16", LListe->OnDragTitle(LListe, 0, LListe->FixedRows()));
  // The list has two data rows, so this row does not exist. The title is then empty and no block
  // is looked up.
  EXPECT_EQ("", LListe->OnDragTitle(LListe, 0, LListe->FixedRows() + 5));
  // The deletion of the first selected row.
  LListe->Grille()->SelectionnerLigneSeule(TListCoord::Create(0, LListe->FixedRows() + 1));
  p->ListesSurSuppression(LListe);
  EXPECT_EQ(CEnvoi, Envois());
  EXPECT_EQ(std::vector<TypeBlocIp>({Bloc("10.1.0.0", 16)}), FEtat.Valeurs.Blocs[ParametreSecurite_AdressePrivilegiee]);
  EXPECT_EQ(1, LignesDeDonnees(LListe));
  // After the deletion no row is selected, so a second press cannot remove the block that moved up
  // or is left.
  EXPECT_TRUE(LListe->GetSelection().begin() == LListe->GetSelection().end());
}

// A page whose console the server sees from a known address.
class TPageConsoleConnueEssai : public TFicheParametreSecuriteClientServeur
{
  VN_CLASSE(TPageConsoleConnueEssai, TFicheParametreSecuriteClientServeur)
public:
  using TFicheParametreSecuriteClientServeur::TFicheParametreSecuriteClientServeur;
  // Set by the test for each case; left empty, it means that the address of the console is not
  // known.
  std::vector<uint8_t> Adresse;

protected:
  bool AdresseDeCetteConsole(std::vector<uint8_t>& AAdresse) override
  {
    AAdresse = Adresse;
    // False tells the page that it cannot know whether it would shut itself out, and then it asks
    // nothing.
    return !Adresse.empty();
  }
};

// The question comes exactly when the settings on screen would refuse the console's own address;
// No sends nothing and puts the server's values back on screen, Yes sends them.
TEST_F(FicheParametreSecurite, QuestionAvantDInterdireLaConsole)
{
  // Looked for inside the recorded text and not compared whole, so the field before the bar plays
  // no part.
  const std::string CQuestion = "Cette modification va interdire l'accès à cette console. Continuer ?";
  struct TCas
  {
    const char* Nom;
    bool AdresseConnue;
    int32_t Niveau;
    bool ParInterdiction;
    bool Filtrage;
    std::vector<std::pair<TypeParametreSecuriteClientServeur, const char*>> Blocs;  // blocks /24
    void (*Action)(TFicheParametreSecuriteClientServeur*);
    bool Question;
  };
  // These lambdas capture nothing, which lets them convert to the plain function pointer in TCas.
  // Each makes one change, starting from the state described by its row.
  auto Moyen = [](TFicheParametreSecuriteClientServeur* p) { p->TrackBarNiveau()->SetPosition(3); };
  auto Interdire = [](TFicheParametreSecuriteClientServeur* p) { Cliquer(p->RadioInterdire()); };
  auto Controler = [](TFicheParametreSecuriteClientServeur* p) { Cliquer(p->RadioControler()); };
  const TCas LCas[] = {
    {"all forbidden, another network privileged, level to medium",
     true,
     1,
     false,
     false,
     {{ParametreSecurite_AdressePrivilegiee, "10.9.9.0"}},
     Moyen,
     true},
    {"the same, the console's address unknown", false, 1, false, false, {{ParametreSecurite_AdressePrivilegiee, "10.9.9.0"}}, Moyen, false},
    {"the console privileged", true, 1, false, false, {{ParametreSecurite_AdressePrivilegiee, "192.168.1.0"}}, Moyen, false},
    {"the console controlled", true, 1, false, false, {{ParametreSecurite_AdresseControlee, "192.168.1.0"}}, Moyen, false},
    {"the console in an application list, filtering on",
     true,
     1,
     false,
     true,
     {{ParametreSecurite_AdresseServeur, "192.168.1.0"}},
     Moyen,
     false},
    {"every address controlled, forbidding all at the medium level",
     true,
     3,
     true,
     false,
     {{ParametreSecurite_AdressePrivilegiee, "10.9.9.0"}},
     Interdire,
     true},
    {"the level stays off while the mode changes", true, 1, true, false, {}, Interdire, false},
    {"controlling all, the console forbidden",
     true,
     3,
     false,
     false,
     {{ParametreSecurite_AdresseInterdite, "192.168.1.0"}},
     Controler,
     true},
    {"controlling all, another network forbidden",
     true,
     3,
     false,
     false,
     {{ParametreSecurite_AdresseInterdite, "10.0.66.0"}},
     Controler,
     false},
  };
  for (const TCas& C : LCas) {
    // Both answers are tried even where no question is expected: the change must then be sent
    // whatever the recorder would have answered.
    for (int32_t LReponse : {mrNo, mrYes}) {
      SCOPED_TRACE(std::string(C.Nom) + (LReponse == mrYes ? " (Oui)" : " (Non)"));
      // Each pass starts from empty values, so neither the blocks of the previous row nor a change
      // accepted with Yes remains.
      FEtat.Valeurs = TValeursSecuriteEssai();
      FEtat.Valeurs.Niveau = C.Niveau;
      FEtat.Valeurs.ParInterdiction = C.ParInterdiction;
      FEtat.Valeurs.Filtrage = C.Filtrage;
      for (const auto& [LListe, LAdresse] : C.Blocs)
        FEtat.Valeurs.Blocs[LListe].push_back(Bloc(LAdresse, 24));
      const TValeursSecuriteEssai LAvant = FEtat.Valeurs;
      Connecter();
      // This page stays in a local variable and is freed at the end of the pass, so TearDown,
      // which looks only at FPage, does not touch it.
      auto* p = Creer<TPageConsoleConnueEssai>(FFiche);
      if (C.AdresseConnue)
        p->Adresse = TexteVersAdresseIP("192.168.1.50");
      p->SetParent(FFiche);
      p->Initialiser(FCache.get(), ApplicationAdministrationEssai(), nullptr, nullptr, TousLesGenres(), "MFicheParametresSecurite");
      FEtat.Appels.clear();
      FMessages->Textes.clear();
      // The answer is set before the action, because the question is asked and answered within the
      // click or the slider move.
      FMessages->Reponse = LReponse;

      C.Action(p);
      const size_t LQuestions = std::count_if(FMessages->Textes.begin(), FMessages->Textes.end(),
                                              [&](const std::string& T) { return T.find(CQuestion) != std::string::npos; });
      // The count is exact: asking twice for one change fails as much as not asking.
      EXPECT_EQ(C.Question ? 1u : 0u, LQuestions);
      if (C.Question && LReponse == mrNo) {
        EXPECT_TRUE(Envois().empty());
        EXPECT_EQ(LAvant.Niveau, FEtat.Valeurs.Niveau);
        // After No the controls go back to the server's values. For the first row the slider
        // returns from 3 to 1.
        EXPECT_EQ(LAvant.Niveau, p->TrackBarNiveau()->GetPosition());
        EXPECT_EQ(LAvant.ParInterdiction, p->RadioControler()->GetChecked());
        EXPECT_EQ(!LAvant.ParInterdiction, p->RadioInterdire()->GetChecked());
      } else {
        // Reached when there was no question or when the answer was Yes; in both cases the full
        // sequence goes out.
        EXPECT_EQ(CEnvoi, Envois());
      }
      p->Free();
    }
  }
}

TEST_F(FicheParametreSecurite, OngletsMasquentLeNiveauEtLAide)
{
  // One workstation is given to the server before the page is created, so the connections panel
  // has a row to show.
  FEtat.Valeurs.Postes = {{{10, 0, 0, 5}, "PC-A", true, 1}};
  TFicheParametreSecuriteClientServeur* p = Page();
  FCache->Relire();
  ASSERT_NE(nullptr, p->PanneauConnexions());
  p->PageControl()->SetActivePage(p->OngletConnexions());
  // The handler is called directly after the page is selected, so the test does not depend on
  // SetActivePage raising the change event.
  p->PageControlSecuriteChange(p->PageControl());
  EXPECT_FALSE(p->GroupBoxNiveau()->GetVisible());
  EXPECT_FALSE(p->PanelTitre()->Bouton(btAide)->GetVisible());
  // The connections panel gets the level read by the page, 2 here, since the slider that shows it
  // is hidden on this tab.
  EXPECT_EQ(2, p->PanneauConnexions()->FNiveau);
  EXPECT_EQ(1, p->PanneauConnexions()->Postes()->NombreArticles());
  p->PageControl()->SetActivePage(p->OngletJournal());
  p->PageControlSecuriteChange(p->PageControl());
  EXPECT_FALSE(p->GroupBoxNiveau()->GetVisible());
  p->PageControl()->SetActivePage(p->OngletAdresses());
  p->PageControlSecuriteChange(p->PageControl());
  EXPECT_TRUE(p->GroupBoxNiveau()->GetVisible());
  EXPECT_TRUE(p->PanelTitre()->Bouton(btAide)->GetVisible());
  // The release of the suspended addresses asks the server and re-reads.
  FEtat.Appels.clear();
  p->PanneauConnexions()->VnbsSkinButtonViderListeIPSuspendues1Click(nullptr);
  // Only the first call is checked, as a read follows it. Using at(0) makes an empty list fail the
  // test with an exception instead of reading past the end.
  EXPECT_EQ("EffacerBlackList", FEtat.Appels.at(0));
  EXPECT_FALSE(FCache->GetListePostesConnectes().at(0).EnBlackListe);
}

TEST_F(FicheParametreSecurite, SourceDuJournalDeSecurite)
{
  TFicheParametreSecuriteClientServeur* p = Page();
  // No provider on the server: no document.
  EXPECT_FALSE(p->GetDocumentJournal({"SECURITE"}, 0));
  std::string LTexte;
  std::vector<std::string> LCategories;
  // The contracts are declared before the provider is created, since the provider publishes itself
  // through the description of its interface.
  DeclarerServicesContratsServeursAdministres();
  // The provider joins the list of the interlocutor already in use, so the page finds it without
  // reconnecting. It reads LTexte at each call, and the loop only has to assign it.
  Creer<TServiceJournalEssai>(FCache->FInterlocuteur->GetListeProxies(), &LTexte, &LCategories);
  struct TCas
  {
    const char* Nom;
    std::string Texte;
    const char* Racine;  // nullptr: an empty document
  };
  // Three answers are refused in the same way, as a document without a root: text that is not XML,
  // a document type declaring an external entity, and a text over the limit. The last one exceeds
  // TailleMaxTexteXmlRecu by 13 characters, the length of its two tags.
  const TCas LCas[] = {
    {"une page", "<ROOT><JOURNALSUIVANT>false</JOURNALSUIVANT><EVENTS/></ROOT>", "ROOT"},
    {"pas du XML", "pas du XML <", nullptr},
    {"une entité externe", "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><ROOT>&e;</ROOT>", nullptr},
    {"trop long", "<ROOT>" + std::string(TailleMaxTexteXmlRecu, 'x') + "</ROOT>", nullptr},
  };
  for (const TCas& C : LCas) {
    LTexte = C.Texte;
    TDocumentXml LDoc = p->GetDocumentJournal({"SECURITE"}, 0);
    // The document exists even when its content was refused. That separates an unusable answer
    // from the absence of a provider, which gives no document at all.
    ASSERT_TRUE(LDoc) << C.Nom;
    if (C.Racine)
      EXPECT_STREQ(C.Racine, reinterpret_cast<const char*>(LDoc.Racine()->name)) << C.Nom;
    else
      EXPECT_EQ(nullptr, LDoc.Racine()) << C.Nom;
  }
  // The categories reached the server unchanged through the page.
  EXPECT_EQ(std::vector<std::string>({"SECURITE"}), LCategories);
  LTexte = "<EXTRACTION/>";
  TDocumentXml LExtraction = p->GetDocumentExtraction({});
  ASSERT_TRUE(LExtraction && LExtraction.Racine());
  // Without an interlocutor: no document either.
  Fermer();
  // Both methods ask the cache for the interlocutor at each call, so closing the connection is
  // enough to get no document, although a provider answered just before.
  EXPECT_FALSE(p->GetDocumentJournal({}, 0));
  EXPECT_FALSE(p->GetDocumentExtraction({}));
}

// The journal tab shows the server's security events, read through the page, after a refresh.
TEST_F(FicheParametreSecurite, LOngletJournalMontreLesEvenementsDeSecuriteApresRafraichir)
{
  TFicheParametreSecuriteClientServeur* p = Page();
  TFrameJournalDesEvenements* LJournal = p->FrameJournal();
  ASSERT_NE(nullptr, LJournal);
  // The page is itself the source of its journal frame: the frame asks the page, and the page asks
  // the server.
  EXPECT_EQ(LJournal->Source().get(), static_cast<ISourceJournalEvenements*>(p));
  EXPECT_EQ(std::vector<std::string>({"SECURITE"}), LJournal->Table()->Categories());
  // Opening the page loads no event; they come with the refresh below.
  EXPECT_EQ(0, LJournal->Table()->NombreEvenementsAffiches());

  // The leading :: picks the helper that writes a journal page as XML; the fixture's own Page
  // member would hide it here.
  std::string LTexte =
    ::Page(Evenement("<CATEGORIE>SECURITE</CATEGORIE>", "1", "Niveau de sécurité changé : 4", "2026-12-01T10:00:00.000Z"), false);
  std::vector<std::string> LCategories;
  DeclarerServicesContratsServeursAdministres();
  Creer<TServiceJournalEssai>(FCache->FInterlocuteur->GetListeProxies(), &LTexte, &LCategories);
  LJournal->BtnRafraichirClick(nullptr);
  EXPECT_EQ(std::vector<std::string>({"SECURITE"}), LCategories);
  ASSERT_EQ(1, LJournal->Table()->NombreEvenementsAffiches());
  TypeAffEvenement LLigne;
  // Events are found by rank, counted from 1, and the rank is turned into the number that Lire
  // expects.
  ASSERT_TRUE(LJournal->Table()->Lire(LJournal->Table()->GetNumeroArticleAuRang(1), LLigne));
  EXPECT_EQ("Niveau de sécurité changé : 4", LLigne.Msg);
  EXPECT_EQ(neAvertissement, LLigne.Niveau);
}

// The page the page engine makes: the entity's cache and identity, in the entity's refresh.
TEST_F(FicheParametreSecurite, LaPageDeLEntiteSInscritEtLitSonCache)
{
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TServeurEssai> LServeur(Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                    ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees,
                                                    nullptr));
  TypeInstanciateurPageServeurAdministre LArguments;
  LArguments.Page = psaParametresSecurite;
  LArguments.Options = 24;
  LArguments.IdentifiantFiche = "MFicheParametresSecurite";
  auto* LInstanciateur = Creer<TInstanciateurFrameParametreSecuriteClientServeurAS>(LServeur.get(), nullptr, nullptr,
                                                                                    GenresServisDOptions(24), "MFicheParametresSecurite");
  // The creator is held by reference from here to the end of the test, so it is released even if
  // an assertion stops the test early.
  IPtr<IInstanciateurFrameAS> LGarde(LInstanciateur);
  auto* LPage = dynamic_cast<TFicheParametreSecuriteClientServeurAS*>(LInstanciateur->CreerFrame(FFiche));
  ASSERT_NE(nullptr, LPage);
  LPage->SetParent(FFiche);
  EXPECT_EQ(LServeur.get(), LPage->GetEntite());
  EXPECT_EQ("MFicheParametresSecurite", LPage->PanelTitre()->GetIdentifiantAide());
  // The option word 24 serves the relay and the HTTP server, so panel 4 is shown and panel 3, that
  // of the data server, is not.
  EXPECT_TRUE(LPage->PanelApplication(4)->GetVisible());
  EXPECT_FALSE(LPage->PanelApplication(3)->GetVisible());
  // A server without the security adapter: empty lists, nothing sent, no failure.
  EXPECT_EQ(nullptr, LPage->Cache());
  EXPECT_NO_THROW(LPage->Actualiser());
  // A change made without a cache has nowhere to go: the click must neither throw nor need a
  // connection.
  EXPECT_NO_THROW(Cliquer(LPage->RadioControler()));
  // The page is freed while its entity still exists, and the deferred work is emptied only
  // afterwards, when no page is left to refresh.
  LPage->Free();
  LTraitements->Vider();
}
}  // namespace
