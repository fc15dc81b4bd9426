// The operations journal page of a managed server on the headless window back end, over a test
// server whose interlocutor of role 2 holds a journal provider and whose administration service
// is a double: the categories asked with and without Shift and Ctrl, the role's journal, the
// missing provider, the error-report box read, sent, refused and restored by a refresh, and a
// server without its administration service.
#include "AdminServeur/Fenetre/FrameJournalDesEvenementsAS.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// Stands for the remote journal provider. It is registered in an interlocutor's proxy list by its
// constructor argument, and it notes each journal request so that tests can read what the page
// asked.
class TFournisseurEssai : public TServiceInvocable, public IServiceFournisseurJournalEvenements
{
  VN_CLASSE(TFournisseurEssai, TServiceInvocable, IServiceFournisseurJournalEvenements)
public:
  explicit TFournisseurEssai(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceFournisseurJournalEvenements>(), 128, false, nullptr));
  }
  // Answers a well-formed page with no events and neither a previous nor a next page, whatever the
  // index, so the table has something to parse but nothing to show.
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    Demandes.push_back({ACategories, AIndiceJournal});
    return "<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT><JOURNALSUIVANT>false</JOURNALSUIVANT><EVENTS/></ROOT>";
  }
  std::string GetExtractionJournal(const TypeDescripteurArticle&) override { return "<EXTRACTION/>"; }
  std::string GetJournalServeurAnnexe(TypeGenreApplicationVarne, const std::vector<std::string>&, int32_t) override { return {}; }

  std::vector<std::pair<std::vector<std::string>, int32_t>> Demandes;
};

// The server's setting; a lost connection makes every call raise.
class TAdministrationEssai : public TObjetInterfacable, public IServiceAdministrationApplicatifServeur
{
  VN_CLASSE(TAdministrationEssai, TObjetInterfacable, IServiceAdministrationApplicatifServeur)
public:
  void StopperApplication() override {}
  void AffecterLibelles(const std::string&, const std::string&) override {}
  bool GetConfigRapportErreur() override
  {
    Verifier();
    return RapportAuto;
  }
  // The connection is checked first: a send that raises leaves neither a trace in Envois nor a
  // changed value. The check box test relies on this after the lost connection.
  void SetConfigRapportErreur(bool AActiveAuto) override
  {
    Verifier();
    Envois.push_back(AActiveAuto);
    RapportAuto = AActiveAuto;
  }
  void GenererException() override {}
  void Verifier() const
  {
    if (Perdue)
      throw Exception("Connexion perdue");
  }
  bool RapportAuto = false;
  bool Perdue = false;
  std::vector<bool> Envois;
};

// The server's interlocutors by role.
class TServeurJournalEssai : public TServeurEssai
{
  VN_CLASSE(TServeurJournalEssai, TServeurEssai)
public:
  using TServeurEssai::TServeurEssai;
  // Gives null for a role without an interlocutor. The lookup uses find because operator[] would
  // insert an empty entry for the role.
  IPtr<IInterface> GetInterlocuteurDeRole(uint32_t ARole) override
  {
    auto it = Interlocuteurs.find(ARole);
    return it == Interlocuteurs.end() ? nullptr : IPtr<IInterface>(static_cast<IInterlocuteur*>(it->second.get()));
  }
  std::map<uint32_t, IPtr<TInterlocuteur>> Interlocuteurs;
};

// The interlocutor of role 2 carries the provider, and Page() asks for that same role. Tests alter
// the role map or the services to create the missing cases.
class FrameJournalDesEvenementsAS : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    DeclarerServicesContratsServeursAdministres();
    // Message boxes go to the double for as long as this object lives, so it is created before the
    // server and reset only after the page and the server are released.
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
    FServeur = Creer<TServeurJournalEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(),
                                           false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    FServeur->FServices[IServiceAdministrationApplicatifServeur::IID] =
      IPtr<IInterface>(static_cast<IServiceAdministrationApplicatifServeur*>(FAdministration.get()));
    FInterlocuteur = Creer<TInterlocuteur>(1024u, nullptr);
    FFournisseur = Creer<TFournisseurEssai>(FInterlocuteur->GetListeProxies());
    FServeur->Interlocuteurs[2] = FInterlocuteur;
  }
  // Releases in dependency order: the page, then the map's references, then the interlocutor,
  // which is closed before its last reference here is dropped.
  void TearDown() override
  {
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    // The noted key states do not belong to the fixture. A fatal assertion between press and
    // release would otherwise leave keys held for the next test.
    NoterEtatTouche(VK_SHIFT, false);
    NoterEtatTouche(VK_CONTROL, false);
    NoterEtatTouche(VK_MENU, false);
    FServeur->Interlocuteurs.clear();
    FInterlocuteur->Fermer();
    FInterlocuteur = nullptr;
    FServeur = nullptr;
    FTraitements->Vider();
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  // The page as its tab makes it, with the product's role.
  TFrameJournalDesEvenementsAS* Page()
  {
    FPage = dynamic_cast<TFrameJournalDesEvenementsAS*>(
      IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurJournalDesEvenements>(FServeur.get(), nullptr, nullptr, 2u))->CreerFrame(FFiche));
    EXPECT_NE(nullptr, FPage);
    FPage->SetParent(FFiche);
    return FPage;
  }

  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TAdministrationEssai> FAdministration{Creer<TAdministrationEssai>()};
  IPtr<TServeurJournalEssai> FServeur;
  IPtr<TInterlocuteur> FInterlocuteur;
  TFournisseurEssai* FFournisseur = nullptr;  // weak: the interlocutor's registry holds it
  TFrameJournalDesEvenementsAS* FPage = nullptr;
};
}  // namespace

// An empty category list asks for everything, and only Shift and Ctrl together, without Alt,
// produce it. Ctrl alone or the three keys together keep the "HIST" filter.
TEST_F(FrameJournalDesEvenementsAS, LesCategoriesDemandeesSuiventShiftEtCtrlTenusALaCreation)
{
  struct TCas
  {
    const char* Nom;
    std::vector<WPARAM> Touches;
    std::vector<std::string> Categories;
  };
  for (const TCas& c : {TCas{"aucune", {}, {"HIST"}}, TCas{"Shift et Ctrl", {VK_SHIFT, VK_CONTROL}, {}},
                        TCas{"Ctrl seul", {VK_CONTROL}, {"HIST"}}, TCas{"Shift, Ctrl et Alt", {VK_SHIFT, VK_CONTROL, VK_MENU}, {"HIST"}}}) {
    SCOPED_TRACE(c.Nom);
    // The keys have to be down before the page is made. They are released just after, so the
    // checks below also show that the choice is fixed at creation and does not follow the keyboard
    // later.
    for (WPARAM t : c.Touches)
      NoterEtatTouche(t, true);
    // The provider serves all four cases; clearing it makes front() the first request of this
    // page.
    FFournisseur->Demandes.clear();
    TFrameJournalDesEvenementsAS* p = Page();
    for (WPARAM t : c.Touches)
      NoterEtatTouche(t, false);
    EXPECT_EQ(c.Categories, p->Categories());
    EXPECT_EQ(c.Categories, p->Table()->Categories());
    ASSERT_FALSE(FFournisseur->Demandes.empty());
    // The server filters: the first page, with the categories as they are.
    EXPECT_EQ(c.Categories, FFournisseur->Demandes.front().first);
    EXPECT_EQ(0, FFournisseur->Demandes.front().second);
    EXPECT_EQ(2u, p->Role());
    FPage->Free();
    FPage = nullptr;
  }
}

TEST_F(FrameJournalDesEvenementsAS, LeJournalVientDeLInterlocuteurDuRoleEtSansFournisseurIlEstVide)
{
  TFrameJournalDesEvenementsAS* p = Page();
  // The page acts as its own journal source.
  EXPECT_EQ(static_cast<ISourceJournalEvenements*>(p), p->Source().get());
  TDocumentXml LPage = p->GetDocumentJournal({"HIST"}, 1);
  ASSERT_TRUE(LPage && LPage.Racine());
  // The last request is read, because making the page has already sent at least one. The index is
  // passed on unchanged.
  EXPECT_EQ(1, FFournisseur->Demandes.back().second);
  TDocumentXml LExtraction = p->GetDocumentExtraction({});
  ASSERT_TRUE(LExtraction && LExtraction.Racine());
  EXPECT_EQ("EXTRACTION", NomNoeud(LExtraction.Racine()));

  // Another role's interlocutor, then an interlocutor without the provider: no document, an
  // empty list.
  FServeur->Interlocuteurs[3] = FInterlocuteur;
  // Role 3 still reaches a working provider, so the missing document below shows that the page
  // looks up its own role at each call, with no fallback and no interlocutor kept from before.
  FServeur->Interlocuteurs.erase(2);
  EXPECT_FALSE(p->GetDocumentJournal({"HIST"}, 0));
  IPtr<TInterlocuteur> LSansFournisseur(Creer<TInterlocuteur>(1024u, nullptr));
  FServeur->Interlocuteurs[2] = LSansFournisseur;
  EXPECT_FALSE(p->GetDocumentJournal({"HIST"}, 0));
  EXPECT_FALSE(p->GetDocumentExtraction({}));
  // The page is made again while the provider is missing: creation must succeed and leave the
  // table empty, instead of raising.
  FPage->Free();
  FPage = Page();
  EXPECT_EQ(0, FPage->Table()->NombreEvenementsAffiches());
  // Taken out of the server's map before it is closed. TearDown closes only the fixture's own
  // interlocutor, so this one is closed here.
  FServeur->Interlocuteurs.erase(2);
  LSansFournisseur->Fermer();
}

TEST_F(FrameJournalDesEvenementsAS, LaCaseDesRapportsDErreurSuitLeServeur)
{
  // Set before the page exists, since the box takes its state from the server during creation.
  FAdministration->RapportAuto = true;
  TFrameJournalDesEvenementsAS* p = Page();
  TVnCheckBox* c = p->CaseRapportErreur();
  ASSERT_NE(nullptr, c);
  EXPECT_EQ("Envoyer automatiquement les rapports d'erreurs du service à VARNETH", c->GetCaption());
  EXPECT_EQ(alTop, c->GetAlign());
  EXPECT_TRUE(c->GetChecked());
  EXPECT_TRUE(FAdministration->Envois.empty()) << "the reading sends nothing";

  c->Click();
  EXPECT_FALSE(c->GetChecked());
  // The click turned true into false and sent that one value.
  EXPECT_EQ(std::vector<bool>{false}, FAdministration->Envois);
  EXPECT_TRUE(FMessages->Boites.empty());

  // Lost connection: the box says so and stays as clicked; a refresh pass with the connection
  // back puts the server's value again.
  FAdministration->Perdue = true;
  // The click ticks the box locally, then the send raises, so the server keeps false while the box
  // shows true.
  c->Click();
  ASSERT_EQ(1u, FMessages->Boites.size());
  // The text shown is the page's own and not the exception's "Connexion perdue".
  EXPECT_EQ("Connexion interrompue", FMessages->Boites[0].Texte);
  EXPECT_EQ(gmInformation, FMessages->Boites[0].Genre);
  EXPECT_TRUE(c->GetChecked());
  FAdministration->Perdue = false;
  ASSERT_NE(nullptr, FServeur->GetServiceActualisation());
  // Refreshing is enabled only at this point, so nothing could have re-read the setting earlier
  // and hidden the difference between box and server.
  FServeur->ActiverActualisation(true);
  FServeur->GetServiceActualisation()->Actualiser(false);  // the page is in the normal list
  EXPECT_FALSE(c->GetChecked());
  // Still the single value from the first click: neither the failed click nor the correction by
  // the refresh has sent anything.
  EXPECT_EQ(std::vector<bool>{false}, FAdministration->Envois);
}

// The missing service is noticed while the page is being created, so the caller gets the exception
// and no page.
TEST_F(FrameJournalDesEvenementsAS, SansServiceDAdministrationLaPageNeSeCreePas)
{
  FServeur->FServices.erase(IServiceAdministrationApplicatifServeur::IID);
  IPtr<IInstanciateurFrameAS> LInstanciateur(Creer<TInstanciateurJournalDesEvenements>(FServeur.get(), nullptr, nullptr, 2u));
  try {
    (void)LInstanciateur->CreerFrame(FFiche);
    FAIL() << "created";
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    EXPECT_EQ(0u, E.Message.rfind("Service non recensé", 0)) << E.Message;
  }
}
