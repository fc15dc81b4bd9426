// The remote-servers list entity and its page over a real persisted list in a temporary
// settings file: creation line, in-place edits and their limits, order, deletion with its
// question, "Administrer", the duplicate-name refusal; the banner and its later services.
#include "AdminServeur/Fenetre/FrameASListeServeursADistance.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <optional>

#include "AdminServeur/Application/GestionMenuConfiguration.h"
#include "AdminServeur/Application/GestionMenuConfigurationAdminServeur.h"
#include "AdminServeur/Fenetre/EntiteAdministrableListeServeursADistance.h"
#include "AdminServeur/Fenetre/FrameBandeauListeServeursADistance.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Serialisation/Resultat.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/AdminServeur/Application/FournisseurActionsAssistanceEssai.h"
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// The boxes answer Reponse; their titles are noted too.
class TMessagesReponseEssai : public TMessagesSimplesEssai
{
  VN_CLASSE(TMessagesReponseEssai, TMessagesSimplesEssai)
public:
  // The inherited method still records the box, but its answer is dropped in favour of Reponse,
  // which a test can change between two questions.
  int32_t Afficher(bool AModal, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage ABoutons,
                   TControl* AControle, bool A1, bool A2, TypeEmpilement AEmpilement, TypeOptionsMessage AOptions) override
  {
    (void)TMessagesSimplesEssai::Afficher(AModal, ATexte, ATitre, AGenre, ABoutons, AControle, A1, A2, AEmpilement, AOptions);
    Titres.push_back(ATitre);
    return Reponse;
  }
  int32_t Reponse = mrYes;
  std::vector<std::string> Titres;
};

// The in-place entry: each entry takes the next answer (nullopt: cancelled) and notes what it
// was offered.
class TSaisiesEssai : public TObjetInterfacable, public ISaisiesSurPlace
{
  // Replaces typing by a queue of answers. A test fills Reponses before the edit, and afterwards
  // reads which texts and length limits the list passed in.
  VN_CLASSE(TSaisiesEssai, TObjetInterfacable, ISaisiesSurPlace)
public:
  // ATexte works both ways: on entry it holds the text offered, on a true return the answer. On a
  // cancelled entry it is left untouched and false is returned.
  bool SaisirTexteDansRect(TControl*, const TRect&, int ALongueurMax, bool, bool, TypeFiltreToucheValidation,
                           TypeToucheDeValidation& AToucheFinale, std::string& ATexte, const TypeProcKeyOverride&, bool) override
  {
    // Noted before ATexte is overwritten, otherwise the answer would be recorded in place of the
    // offer.
    Proposes.push_back(ATexte);
    LongueursMax.push_back(ALongueurMax);
    AToucheFinale = tvRetour;
    // Two ways to cancel: no answer left, or a nullopt at the front, which is consumed so that the
    // following entry gets the next answer.
    if (Reponses.empty() || !Reponses.front()) {
      if (!Reponses.empty())
        Reponses.pop_front();
      return false;
    }
    ATexte = *Reponses.front();
    Reponses.pop_front();
    return true;
  }
  std::deque<std::optional<std::string>> Reponses;
  std::vector<std::string> Proposes;
  std::vector<int> LongueursMax;
};

// Receives the entity's action requests in place of the main window, and keeps the identifiers it
// is told to switch to.
class TAbonneActionsEssai : public TObjetInterfacable, public IAbonneDemandeActionSurEntiteAdministrable
{
  VN_CLASSE(TAbonneActionsEssai, TObjetInterfacable, IAbonneDemandeActionSurEntiteAdministrable)
public:
  void BasculerVers(const std::string& AIdentifiant) override { Bascules.push_back(AIdentifiant); }
  void Actualiser(const std::string&) override {}
  std::vector<std::string> Bascules;
};


// The list under test is real and writes to a file, while boxes, text entry, lock and deferred
// treatments are doubles. Usual order in a test: Ajouter, then Page, then the accessors below,
// which need a live page.
class ListeServeursADistanceTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(50, 50, 760, 420);
    char LModele[] = "/tmp/vn_page_distance_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    FFichier = FDossier + "/adminserveur.xcfg";
    FListe = Ouvrir();
  }
  // The page is built on the entity, so it is freed first. The form follows, and the folder with
  // the settings file goes last.
  void TearDown() override
  {
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    FEntite = nullptr;
    FicheEssai::TearDown();
    std::filesystem::remove_all(FDossier);
  }
  // Makes a new list on the same file. Tests use it after a change to check what was really saved,
  // independently of what FListe holds in memory. The four ports are those the list refuses.
  IPtr<TListeServeursAdministresADistance> Ouvrir()
  {
    return IPtr<TListeServeursAdministresADistance>(Creer<TListeServeursAdministresADistance>(
      IPtr<IPersistanceParametresApplicatif>(TPersistanceParametresApplicatif::CreateAvecVersion(FFichier, "1")),
      IPtr<IGestionTraitementDiffere>(static_cast<IGestionTraitementDiffere*>(FTraitements.get())),
      std::vector<uint16_t>{49300, 49400, 49500, 49600}));
  }
  std::string Ajouter(const std::string& ANom, const std::string& AAdresse = "serveur.lycee.fr", uint16_t APort = 8091)
  {
    TypeServeurAdministreADistance S;
    S.Nom = ANom;
    S.AdresseServeur = AAdresse;
    S.PortServeur = APort;
    S.Description = "description de " + ANom;
    // Derived from the name, so a description shown on the wrong row is noticed.
    return FListe->AjouterServeur(S);
  }
  // Without AListe the page works on the fixture's real list; a test that needs a refusing list
  // passes its own. FEntite keeps the entity alive, as the page receives only a raw pointer.
  TFrameASListeServeursADistance* Page(const IPtr<IListeServeursAdministresADistance>& AListe = nullptr)
  {
    FEntite = IPtr<TEntiteAdministrableListeServeursADistance>(Creer<TEntiteAdministrableListeServeursADistance>(
      IPtr<IVerrouillageAdministrationAuthentification>(FVerrou.get()), IPtr<IGestionTraitementDiffere>(FTraitements.get()),
      "Gestion des serveurs distants", "", "IconeAjouterServeur", "IconeServeur64",
      AListe ? AListe : IPtr<IListeServeursAdministresADistance>(FListe.get()), 8091, "", ""));
    FPage = Creer<TFrameASListeServeursADistance>(FFiche, FEntite.get(), 8091, "", "");
    FPage->SetParent(FFiche);
    FFiche->Show();
    // Lets the messages caused by showing the form run before the test reads rows or clicks.
    Application->ProcessMessages();
    return FPage;
  }
  TListeSelec* L() const { return FPage->ListeSelec(); }
  int32_t Lignes() const { return L()->GetNombreLignes(); }
  // The names of the rows, in the page's order.
  std::vector<std::string> Noms() const
  {
    // Read through the cell texts, so the result reflects the order and content shown and not
    // those of the stored list.
    std::vector<std::string> LNoms;
    for (int32_t i = 0; i < Lignes(); ++i)
      LNoms.push_back(L()->GetContenu()->GetTexteCellule(L(), ColonneServeurNom, i));
    return LNoms;
  }
  // A row that cannot be read fails the test without stopping it, and an empty description is
  // returned.
  TypeAffServeurADistance Ligne(int32_t ALigne) const
  {
    TypeAffServeurADistance LLigne;
    EXPECT_TRUE(FPage->Contenu()->LireLigneServeur(ALigne, LLigne));
    return LLigne;
  }
  // Sets the selection, then calls the page's handler explicitly, so the state of the button is up
  // to date when the test reads it.
  void Selectionner(const TypeLignesSelec& ALignes)
  {
    L()->SetLignesSelectionnees(ALignes);
    FPage->SurChangementSelection(L());
  }
  // Replaces whatever answers were left by this single one; nullopt plays a cancelled entry.
  // Returns what the list says of the edit: true when it was accepted.
  bool EditerCellule(int32_t ALigne, int32_t AColonne, std::optional<std::string> AReponse)
  {
    FSaisies->Reponses = {std::move(AReponse)};
    // The row is passed through a local copy, so the caller's number does not depend on what the
    // list does with it.
    int32_t LLigne = ALigne;
    return L()->EditerCellule(LLigne, AColonne, true);
  }

  std::string FDossier;
  std::string FFichier;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageEssai> FVerrou{Creer<TVerrouillageEssai>()};
  IPtr<TListeServeursAdministresADistance> FListe;
  IPtr<TEntiteAdministrableListeServeursADistance> FEntite;
  TFrameASListeServeursADistance* FPage = nullptr;
  IPtr<TMessagesReponseEssai> FMessages{Creer<TMessagesReponseEssai>()};
  // Declared after the double it registers. Members are destroyed in reverse order, so the
  // registration ends while the double still exists; the text entry service below follows the same
  // order.
  TInscriptionMessagesSimplesEssai FInscriptionMessages{IPtr<TMessagesSimplesEssai>(FMessages.get())};
  IPtr<TSaisiesEssai> FSaisies{Creer<TSaisiesEssai>()};
  TInscriptionService<ISaisiesSurPlace> FInscriptionSaisies{IPtr<ISaisiesSurPlace>(FSaisies.get())};
};
}  // namespace

TEST_F(ListeServeursADistanceTest, LaPageMontreLaListeTrieeParNomSansCasse)
{
  Ajouter("beta", "beta.lycee.fr", 49352);
  Ajouter("Alpha", "alpha.lycee.fr", 8091);
  Page();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Alpha", "beta"}));
  TContenuSelec* C = L()->GetContenu();
  EXPECT_EQ(C->GetTexteCellule(L(), ColonneServeurNomDomaine, 1), "beta.lycee.fr");
  EXPECT_EQ(C->GetTexteCellule(L(), ColonneServeurPort, 1), "49352");
  EXPECT_EQ(C->GetTexteCellule(L(), ColonneServeurDescription, 1), "description de beta");
  // The names were added in the reverse order, so row 1 of the page is entry 0 of the list. The
  // identifier must travel with the row and not be deduced from its position.
  EXPECT_EQ(Ligne(1).IdentifiantUnique, FListe->GetServeurs()[0].Identifiant);
  for (auto [c, t] : {std::pair{1, "Nom"}, {2, "Nom domaine"}, {3, "Port"}, {4, "Description"}, {5, ""}})
    EXPECT_EQ(C->GetTitreColonne(L(), c, 0), t);
  // The entity was given empty texts for the title and the creation line, which select these
  // default wordings.
  EXPECT_EQ(FPage->PanelTitreListe()->GetCaption(), "Liste des serveurs administrés à distance");
  EXPECT_EQ(L()->FLibelleNouveauLong, "Administrer un nouveau serveur");
  EXPECT_EQ(FPage->BtnAdministrer()->GetCaption(), "Administrer");
}

// Fills the three required cells of the creation line one after the other. Only the last edit
// passes true, and the server is in the file after it.
TEST_F(ListeServeursADistanceTest, LaLigneDeCreationProposeLePortParDefautEtEnregistreLeServeur)
{
  Page();
  FSaisies->Reponses = {"  Gamma ", "gamma.lycee.fr", "8091"};
  EXPECT_TRUE(L()->EditerCelluleCreation(ColonneServeurNom, false));
  EXPECT_TRUE(L()->EditerCelluleCreation(ColonneServeurNomDomaine, false));
  EXPECT_TRUE(L()->EditerCelluleCreation(ColonneServeurPort, true));
  // Name and domain start empty, while the port cell already offers the entity's default port.
  EXPECT_EQ(FSaisies->Proposes, (std::vector<std::string>{"", "", "8091"}));
  EXPECT_EQ(FSaisies->LongueursMax, (std::vector<int>{100, 255, 30}));

  // In the file, read again by another list.
  std::vector<TypeServeurAdministreADistance> LServeurs = Ouvrir()->GetServeurs();
  ASSERT_EQ(LServeurs.size(), 1u);
  // The blanks around the answer "  Gamma " are gone.
  EXPECT_EQ(LServeurs[0].Nom, "Gamma");
  EXPECT_EQ(LServeurs[0].AdresseServeur, "gamma.lycee.fr");
  EXPECT_EQ(LServeurs[0].PortServeur, 8091);
  ASSERT_EQ(Lignes(), 1);
  // The new row must carry the identifier given by the list, since later edits and deletions go by
  // it.
  EXPECT_EQ(Ligne(0).IdentifiantUnique, FListe->GetServeurs()[0].Identifiant);
  EXPECT_TRUE(FMessages->Textes.empty());
}

// A required column refuses an empty text or blanks; the description may be emptied; texts are
// trimmed; a cancelled entry changes nothing.
TEST_F(ListeServeursADistanceTest, LesColonnesObligatoiresRefusentUnTexteVide)
{
  Ajouter("Alpha");
  Page();
  // The cases run in order on the same row, so each expected text depends on the previous ones:
  // the name stays "Alpha" through three refusals, then becomes "Alpha 2".
  struct
  {
    int32_t Colonne;
    std::optional<std::string> Reponse;
    bool Accepte;
    std::string Attendu;
  } const LCas[] = {
    {ColonneServeurNom, "", false, "Alpha"},           {ColonneServeurNom, "   ", false, "Alpha"},
    {ColonneServeurNom, std::nullopt, false, "Alpha"}, {ColonneServeurNom, " Alpha 2 ", true, "Alpha 2"},
    {ColonneServeurDescription, "", true, ""},         {ColonneServeurDescription, " salle 12 ", true, "salle 12"},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(EditerCellule(0, C.Colonne, C.Reponse), C.Accepte) << C.Colonne << " « " << C.Reponse.value_or("(annulé)") << " »";
    // Both the saved file and the displayed cell are checked, since a refused text could survive
    // in one of them only.
    const TypeServeurAdministreADistance S = Ouvrir()->GetServeurs().at(0);
    EXPECT_EQ(C.Colonne == ColonneServeurNom ? S.Nom : S.Description, C.Attendu);
    EXPECT_EQ(L()->GetContenu()->GetTexteCellule(L(), C.Colonne, 0), C.Attendu);
  }
  // The last case edits the description, whose limit is 255 characters.
  EXPECT_EQ(FSaisies->LongueursMax.back(), 255);
  // Unlike a change of port, these edits leave nothing queued for later.
  EXPECT_TRUE(FTraitements->FBouclePrincipale.empty()) << "a name or description keeps the entry";
}

// A forbidden port is refused in its cell with the list's message; another port goes to the list,
// which gives the entry a new identifier: the page follows it.
TEST_F(ListeServeursADistanceTest, UnPortInterditEstRefuseDansSaCellule)
{
  Ajouter("Alpha");
  Page();
  // 49300 is one of the four ports given to the list in Ouvrir.
  EXPECT_FALSE(EditerCellule(0, ColonneServeurPort, "49300"));
  EXPECT_EQ(FMessages->Textes,
            std::vector<std::string>{std::to_string(gmInformation) + "|Le port 49300 n'est pas autorisé dans ce contexte"});
  EXPECT_EQ(Ouvrir()->GetServeurs().at(0).PortServeur, 8091);
  // Blanks count as an empty text here too, so the port keeps its value.
  EXPECT_FALSE(EditerCellule(0, ColonneServeurPort, "  "));

  // Cleared so that the next check on messages concerns port 80 alone.
  FMessages->Textes.clear();
  const std::string LAncien = Ligne(0).IdentifiantUnique;
  EXPECT_TRUE(EditerCellule(0, ColonneServeurPort, "80"));
  EXPECT_TRUE(FMessages->Textes.empty()) << "a reserved port is taken silently";
  (void)FTraitements->Traiter();
  // The page catches up when the deferred treatments have run. The entry with its new identifier
  // must replace the old row: still one row, not two.
  ASSERT_EQ(Lignes(), 1);
  EXPECT_EQ(Ligne(0).Port, 80);
  EXPECT_NE(Ligne(0).IdentifiantUnique, LAncien);
  EXPECT_EQ(Ligne(0).IdentifiantUnique, FListe->GetServeurs().at(0).Identifiant);
  // The row's new identifier is the one the next edit uses.
  EXPECT_TRUE(EditerCellule(0, ColonneServeurNom, "Alpha bis"));
  EXPECT_EQ(Ouvrir()->GetServeurs().at(0).Nom, "Alpha bis");
  EXPECT_EQ(Ouvrir()->GetServeurs().at(0).PortServeur, 80);
}

TEST_F(ListeServeursADistanceTest, LaSuppressionDemandeConfirmation)
{
  Ajouter("Alpha");
  Ajouter("Beta");
  Page();
  // Row 1 is "Beta".
  Selectionner(TypeLignesSelec{1});
  FMessages->Reponse = mrNo;
  L()->SupprimerSelection();
  EXPECT_EQ(FMessages->Textes,
            std::vector<std::string>{std::to_string(gmConfirmation) +
                                     "|Confirmez-vous la suppression de l'administration à distance de ce serveur ?"});
  // Answering no leaves both the file and the page as they were.
  EXPECT_EQ(Ouvrir()->GetServeurs().size(), 2u);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Alpha", "Beta"}));

  FMessages->Reponse = mrYes;
  // Selected again, so the second attempt does not depend on what the refused one did to the
  // selection.
  Selectionner(TypeLignesSelec{1});
  L()->SupprimerSelection();
  ASSERT_EQ(Ouvrir()->GetServeurs().size(), 1u);
  EXPECT_EQ(Ouvrir()->GetServeurs()[0].Nom, "Alpha");
  EXPECT_EQ(Noms(), std::vector<std::string>{"Alpha"});

  std::string LLibelle;
  // Authorisation needs exactly one row. When it is given, the last argument receives the server's
  // name.
  EXPECT_FALSE(FPage->Contenu()->AutoriserSuppression(L(), TypeLignesSelec{}, LLibelle));
  EXPECT_TRUE(FPage->Contenu()->AutoriserSuppression(L(), TypeLignesSelec{0}, LLibelle));
  EXPECT_EQ(LLibelle, "Alpha");
}

TEST_F(ListeServeursADistanceTest, PlusieursLignesOuUnServeurSansNomNeSeSupprimentPas)
{
  Ajouter("Alpha");
  Ajouter("Beta");
  Page();
  std::string LLibelle;
  // The refusal comes from the content itself, before any question is put to the user.
  EXPECT_FALSE(FPage->Contenu()->AutoriserSuppression(L(), TypeLignesSelec{0, 1}, LLibelle));
  TypeAffServeurADistance LSansNom;
  // This row is added to the page's content only, never to the list, which is why the list still
  // counts two servers at the end.
  LSansNom.IdentifiantUnique = "sans-nom";
  (void)FPage->Contenu()->GetXi()->Ajouter(LSansNom);
  (void)L()->Actualiser(true);
  // The empty name sorts first, which makes row 0 the nameless one for the check that follows.
  EXPECT_EQ(Noms().front(), "");
  EXPECT_FALSE(FPage->Contenu()->AutoriserSuppression(L(), TypeLignesSelec{0}, LLibelle)) << "a server without name";
  EXPECT_EQ(FListe->GetServeurs().size(), 2u);
}

TEST_F(ListeServeursADistanceTest, AdministrerBasculeVersLeServeurDeLaLigne)
{
  Ajouter("Alpha");
  // The identifier is kept because that is what the subscriber receives, not the name.
  const std::string LBeta = Ajouter("Beta");
  Page();
  IPtr<TAbonneActionsEssai> LAbonne(Creer<TAbonneActionsEssai>());
  FEntite->GetInvocateurDemandesAction()->Abonner(IPtr<IInterface>(static_cast<IAbonneDemandeActionSurEntiteAdministrable*>(LAbonne.get())),
                                                  false);
  EXPECT_FALSE(FPage->BtnAdministrer()->GetEnabled()) << "nothing selected";
  Selectionner(TypeLignesSelec{1});
  EXPECT_TRUE(FPage->BtnAdministrer()->GetEnabled());
  FPage->BtnAdministrer()->Click();
  EXPECT_EQ(LAbonne->Bascules, std::vector<std::string>{LBeta});

  // The pop-up menu offers both commands for one line, nothing otherwise.
  TPopupMenu LMenu(nullptr);
  // The rows are passed as an argument, so the menu is tested apart from the current selection.
  FPage->InitialiserPopupMenuListeServeurs(&LMenu, L(), TypeLignesSelec{1});
  ASSERT_EQ(LMenu.Items()->Count(), 2);
  EXPECT_EQ(LMenu.Items()->Items(0)->GetCaption(), "Administrer");
  EXPECT_EQ(LMenu.Items()->Items(1)->GetCaption(), "Supprimer l'administration à distance");
  LMenu.Items()->Items(0)->Click();
  // The menu command has made the same request as the button, bringing the count from 1 to 2.
  EXPECT_EQ(LAbonne->Bascules.size(), 2u);
  // The same menu object is reused with its two items still in it: preparing it must empty it
  // first, or they would remain offered for two rows.
  FPage->InitialiserPopupMenuListeServeurs(&LMenu, L(), TypeLignesSelec{0, 1});
  EXPECT_EQ(LMenu.Items()->Count(), 0);

  TypeOptionsListeSelec LOptions = L()->GetOptions();
  // Multiple selection is switched on here so that the list can hold two rows; the assertion below
  // makes sure it does before the button is judged.
  L()->SetOptions(LOptions.Inclure(cSelecAvecMultiSelection));
  Selectionner(TypeLignesSelec{0, 1});
  ASSERT_EQ(L()->GetLignesSelectionnees().Length(), 2);
  EXPECT_FALSE(FPage->BtnAdministrer()->GetEnabled()) << "two lines";
  Selectionner(TypeLignesSelec{});
  EXPECT_FALSE(FPage->BtnAdministrer()->GetEnabled());
  // Called directly, past the disabled button: with nothing selected it makes no request, so the
  // count stays at 2.
  FPage->Administrer();
  EXPECT_EQ(LAbonne->Bascules.size(), 2u);
}

// The list refuses (a name already used): a warning, and the page keeps its rows.
TEST_F(ListeServeursADistanceTest, UnNomDejaUtiliseEstSignale)
{
  IPtr<TListeServeursADistanceEssai> LListe(Creer<TListeServeursADistanceEssai>(
    std::vector<TypeServeurAdministreADistance>{{"id-alpha", "alpha.lycee.fr", 8091, "Alpha", "", {}}}));
  // From here the double refuses changes, whatever name is submitted. "Beta" below is therefore
  // refused although no other row bears it.
  LListe->Refuser = true;
  Page(IPtr<IListeServeursAdministresADistance>(LListe.get()));
  ASSERT_EQ(Lignes(), 1);
  FSaisies->Reponses = {"Alpha", "autre.lycee.fr", "8091"};
  EXPECT_TRUE(L()->EditerCelluleCreation(ColonneServeurNom, false));
  EXPECT_TRUE(L()->EditerCelluleCreation(ColonneServeurNomDomaine, false));
  (void)L()->EditerCelluleCreation(ColonneServeurPort, true);
  // Creation and renaming share the same warning, so the expected value is used twice.
  const std::vector<std::string> LAvertissement{std::to_string(gmAvertissement) + "|Ce nom est déjà utilisé dans la liste !"};
  EXPECT_EQ(FMessages->Textes, LAvertissement);
  EXPECT_EQ(FMessages->Titres, std::vector<std::string>{"Création impossible !"});
  // The refused creation must not leave a row behind.
  EXPECT_EQ(Lignes(), 1);

  FMessages->Textes.clear();
  // The edit reports failure and the cell returns to the old name.
  EXPECT_FALSE(EditerCellule(0, ColonneServeurNom, "Beta"));
  EXPECT_EQ(FMessages->Textes, LAvertissement);
  EXPECT_EQ(Noms(), std::vector<std::string>{"Alpha"});

  // Any other failure is not this content's.
  EXPECT_FALSE(FPage->Contenu()->TraiterException(cOperationSelecEdition, Exception("autre")));
}

TEST_F(ListeServeursADistanceTest, LEntiteEstToujoursConnecteeEtSansVerrou)
{
  // The identity is registered just for the making of the entity and removed before the first
  // assertion, so a failure cannot leave it behind. The label read below was therefore settled
  // while the entity was being built.
  TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID},
                                                      IPtr<IInterface>(ApplicationAdministrationEssai().get()));
  Page();
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  TEntiteAdministrableListeServeursADistance& E = *FEntite;
  EXPECT_EQ(E.GetNom(), "Gestion des serveurs distants");
  EXPECT_EQ(E.GetLibelle(), ApplicationAdministrationEssai()->LibelleVersion(4, olvNomComplet) + " - Administration à distance");
  EXPECT_EQ(E.GetGenre(), 1);
  EXPECT_TRUE(E.EstConnecte());
  EXPECT_TRUE(E.EstCommunicationActive());
  // The entity does not use locking, yet the flag can still be set and read back, and unlocking
  // still reaches the shared lock object, as the following lines check.
  EXPECT_FALSE(E.AvecVerrouillage());
  EXPECT_EQ(E.GetMessageHTML(), "");
  EXPECT_TRUE(E.GetLocal());
  EXPECT_EQ(E.GetNomIcone(), "IconeAjouterServeur");
  EXPECT_EQ(E.GetNomIcone64(), "IconeServeur64");
  E.SetVerrouille(true);
  EXPECT_TRUE(E.GetVerrouille());
  FVerrou->FVerrouille = true;
  EXPECT_TRUE(E.Deverrouiller());
  EXPECT_FALSE(FVerrou->FVerrouille);

  // One page, with its default caption; its instanciator makes the page.
  IPtr<ICollectionAffichage> LPages = E.GetCollectionAffichage();
  auto* LCollection = dynamic_cast<TCollectionAffichage*>(LPages.get());
  ASSERT_NE(LCollection, nullptr);
  ASSERT_EQ(LCollection->Nombre(), 1);
  auto* LOnglet = dynamic_cast<TOngletAS*>(LPages->GetItemFromIndex(0).get());
  ASSERT_NE(LOnglet, nullptr);
  EXPECT_EQ(LOnglet->GetIdentifiant(), "LISTESERVEURSADISTANCE");
  // The entity was given an empty tab label, which selects this default.
  EXPECT_EQ(LOnglet->Libelle, "Liste des serveurs");
  // Its icon, one square state of the bundle's strip.
  ASSERT_NE(LOnglet->GetImageNormale(), nullptr);
  EXPECT_EQ(LOnglet->GetImageNormale()->Width(), LOnglet->GetImageNormale()->Height());
  // Created without an owner, so nothing else would free this page; the test does it below.
  TControl* LFrame = LOnglet->Instanciateur->CreerFrame(nullptr);
  EXPECT_NE(dynamic_cast<TFrameASListeServeursADistance*>(LFrame), nullptr);
  LFrame->Free();
}

// The factory makes the entity with the application's arguments and the banner.
TEST_F(ListeServeursADistanceTest, LaFabriqueDonneLEntiteEtSonBandeau)
{
  IPtr<TFabriqueEntiteListeServeursADistance> LFabrique(Creer<TFabriqueEntiteListeServeursADistance>());
  // Each field gets a distinct value, so two arguments swapped on their way to the entity would
  // show.
  TypeParametresEntiteListeServeursADistance P;
  P.Verrouillage = IPtr<IVerrouillageAdministrationAuthentification>(FVerrou.get());
  P.TraitementsDifferes = IPtr<IGestionTraitementDiffere>(FTraitements.get());
  P.Libelle = "Serveurs";
  P.LibelleOnglet = "Onglet";
  P.NomIcone = "I";
  P.NomIcone64 = "I64";
  P.ListeServeurs = IPtr<IListeServeursAdministresADistance>(FListe.get());
  P.PortParDefaut = 8091;
  P.TitreListe = "Titre";
  P.LibelleLigneCreation = "Nouveau serveur";
  IPtr<TEntiteAdministrable> LEntite(LFabrique->CreerEntite(P));
  auto* E = dynamic_cast<TEntiteAdministrableListeServeursADistance*>(LEntite.get());
  ASSERT_NE(E, nullptr);
  EXPECT_EQ(E->GetNom(), "Serveurs");
  EXPECT_EQ(E->GetLibelleOnglet(), "Onglet");
  // Compares the object itself: the entity must work on the list it was given and not on a copy.
  EXPECT_EQ(E->GetListeServeurs().get(), static_cast<IListeServeursAdministresADistance*>(FListe.get()));
  EXPECT_EQ(E->GetPortParDefaut(), 8091);
  EXPECT_EQ(E->GetTitreListe(), "Titre");
  EXPECT_EQ(E->GetLibelleLigneCreation(), "Nouveau serveur");
  auto* LOnglet = dynamic_cast<TOngletAS*>(E->GetCollectionAffichage()->GetItemFromIndex(0).get());
  ASSERT_NE(LOnglet, nullptr);
  EXPECT_EQ(LOnglet->Libelle, "Onglet");
  auto* LPage = static_cast<TFrameASListeServeursADistance*>(LOnglet->Instanciateur->CreerFrame(FFiche));
  EXPECT_EQ(LPage->PanelTitreListe()->GetCaption(), "Titre");
  EXPECT_EQ(LPage->ListeSelec()->FLibelleNouveauCourt, "Nouveau serveur");
  LPage->Free();

  int LAPropos = 0;
  // The empty title selects the default caption checked further down.
  IPtr<IInstanciateurFrameAdminServeur> LBandeau = LFabrique->CreerInstanciateurFrameBandeau("", [&] { ++LAPropos; });
  ASSERT_NE(dynamic_cast<TInstanciateurFrameBandeauListeServeursADistance*>(LBandeau.get()), nullptr);
  // The menu list and the provider are deliberately filled before the call, so the checks can see
  // that the banner empties both. Started empty, they would prove nothing.
  std::vector<TypeInfosMenus> LMenus(1);
  IPtr<IFournisseurActionsAssistance> LFournisseur(Creer<TFournisseurActionsAssistanceEssai>());
  auto* LFrame = dynamic_cast<TFrameBandeauListeServeursADistance*>(
    LBandeau->CreerFrameBandeau(FFiche, nullptr, E, nullptr, clWhite, "texte", nullptr, LMenus, LFournisseur));
  ASSERT_NE(LFrame, nullptr);
  EXPECT_TRUE(LMenus.empty());
  EXPECT_FALSE(LFournisseur) << "no assistance before its subsystem";
  EXPECT_EQ(LFrame->LabelGestionDesPlannings()->GetCaption(), "Gestion des serveurs administrés à distance");
  EXPECT_EQ(LFrame->LabelGestionDesPlannings()->GetFont().GetSize(), 18);
  EXPECT_EQ(LFrame->GetConstraints().MinHeight, 80);
  EXPECT_EQ(LFrame->GetConstraints().MaxHeight, 240);
  EXPECT_EQ(LFrame->GetEntite(), E);
  LFrame->Free();
}

// The update command and the assistance come with later subsystems: registered, the banner places
// the command once in the "A propos" sector and hands the provider over; "A propos ..." runs the
// application's procedure while the banner lives.
TEST_F(ListeServeursADistanceTest, LeBandeauPrendLesServicesInscrits)
{
  // Called for the entity it creates; the page itself plays no further part.
  Page();
  int LAPropos = 0;
  std::vector<std::string> LAssistance;
  IPtr<IFournisseurActionsAssistance> LFourni(Creer<TFournisseurActionsAssistanceEssai>());
  TypeServicesBandeauListeServeursADistance LServices;
  // The action gets a caption but no name. The search at the end goes by name, so the name has to
  // be set when the command is placed in the menu.
  LServices.CreerActionMiseAJour = [](TComponent* AOwner) -> TContainedAction* {
    auto* a = Creer<TAction>(AOwner);
    a->SetCaption("Mise à jour ...");
    return a;
  };
  // Captures local variables by reference, so the registered services must be withdrawn before
  // this test returns.
  LServices.CreerFournisseurAssistance = [&](TEntiteAdministrable* AEntite, const std::string& ATexte) {
    LAssistance.push_back(AEntite->GetNom() + "|" + ATexte);
    return LFourni;
  };
  DefinirServicesBandeauListeServeursADistance(LServices);

  // One menu serves both turns of the loop. This is what lets the second banner reveal a command
  // placed twice.
  auto* LMenu = Creer<TGestionMenuConfigurationAdminServeur>(FFiche, FEntite.get(), nullptr, nullptr);
  TInstanciateurFrameBandeauListeServeursADistance LInstanciateur([&] { ++LAPropos; }, "Mes serveurs");
  for (int i = 0; i < 2; ++i) {
    std::vector<TypeInfosMenus> LMenus;
    IPtr<IFournisseurActionsAssistance> LFournisseur;
    auto* LFrame = static_cast<TFrameBandeauListeServeursADistance*>(
      LInstanciateur.CreerFrameBandeau(FFiche, nullptr, FEntite.get(), nullptr, clWhite, "texte", LMenu, LMenus, LFournisseur));
    EXPECT_EQ(LFournisseur.get(), LFourni.get());
    EXPECT_EQ(LFrame->LabelGestionDesPlannings()->GetCaption(), "Mes serveurs");
    ASSERT_NE(LMenu->Action_APropos, nullptr);
    (void)LMenu->Action_APropos->Execute();
    // Exactly one more per turn: the second banner must replace the procedure of the first, not
    // add to it.
    EXPECT_EQ(LAPropos, i + 1);
    LFrame->Free();
    // A freed banner must give the action its usual handler back; otherwise the command would keep
    // pointing at a destroyed object.
    EXPECT_EQ(LMenu->Action_APropos->OnExecute,
              TNotifyEvent(static_cast<TGestionMenuConfiguration*>(LMenu), &TGestionMenuConfiguration::Action_AProposExecute));
  }
  // The provider is asked for once per banner, with that banner's entity and text.
  EXPECT_EQ(LAssistance, (std::vector<std::string>{"Gestion des serveurs distants|texte", "Gestion des serveurs distants|texte"}));
  int LMisesAJour = 0;
  for (const TStructureMenu::TypeElement& El : LMenu->StructureMenu()->Elements())
    if (El.action && El.action->GetName() == NomActionMiseAJourListeServeursADistance) {
      ++LMisesAJour;
      // The element stores the index of its sector, which is resolved here to compare the label.
      EXPECT_EQ(LMenu->StructureMenu()->Secteurs().at(static_cast<size_t>(El.secteur)).libelle, SecteurAPropos);
    }
  EXPECT_EQ(LMisesAJour, 1);
  // Registers empty services, which undoes the registration for the following tests and drops the
  // references to this test's variables.
  DefinirServicesBandeauListeServeursADistance({});
  LMenu->Free();
}
