// The delegation page on the headless window back end, over the delegations adapter of a server
// double whose delegation service records what it is sent: what the certificate buttons and the
// grid allow, which protocols get a row and a column, the add button, the deletion question,
// the certificate choice and its refusals, the editing form, a refresh while the form is open,
// and the family's grid.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "AdminServeur/Delegation/FrameDelegationAuthentificationHalvec.h"
#include "AdminServeur/Delegation/ImplFournisseursInformationProtocoleDelegation.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/DelegationAuthentificationAS.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "tests/AdminServeur/Delegation/DoublesPageDelegation.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

namespace
{
// The page shows the two texts as one caption, joined by a line break, and the deletion question
// opens with this first text, so both tests build their expected strings from these constants.
const std::string Texte1 = "Les paramètres de délégations sont partagés.";
const std::string Texte2 = "Cochez celle(s) à activer.";

// The certificate chosen in the selection dialog (nil: cancelled).
class TDialoguesCertificatsEssai : public TObjetInterfacable, public IDialoguesCertificats
{
  VN_CLASSE(TDialoguesCertificatsEssai, TObjetInterfacable, IDialoguesCertificats)
public:
  // The import and display dialogs do nothing here, because the tests of this page go through the
  // selection dialog.
  void AssistantImportCertificat(void*, std::string_view, const IPtr<IMagasinCertificats>&, bool) override {}
  void AfficherCertificat(const IPtr<ICertificat>&, void*) override {}
  // Gives back Choix whatever store and parent it receives. A test sets Choix before it clicks the
  // button, and the null it starts with plays the cancelled dialog.
  IPtr<ICertificat> SelectionnerCertificatDansMagasin(const IPtr<IMagasinCertificats>&, void*) override { return Choix; }
  IPtr<ICertificat> Choix;
};

// Fixture that holds one page at a time over a server double. SetUp fills the service's
// descriptions, Page() builds the page on first use, and the tests then compare what the page
// shows with what FService recorded in Appels and Affectations. A test that needs other
// descriptions must change them before it calls Page(), or refresh the adapter itself.
class PageDelegation : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    // FTraitements is shared with the server, not handed over: the fixture keeps its own reference
    // to empty the queue in TearDown.
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    // Local by default, since the panel of the certificate buttons is hidden for a distant server.
    FServeur->DefinirLocal(true);
    // The service goes into the server's table under its interface identifier. The fixture keeps
    // its reference as well, so a test can read the calls after the page has made them.
    FServeur->FServices[IServiceASGestionDelegationsAuthentifications::IID] =
      IPtr<IInterface>(static_cast<IServiceASGestionDelegationsAuthentifications*>(FService.get()));
    // The providers are made from FComportement, which the tests go on changing after this point:
    // a refusal reason or a form result set later still takes effect.
    FDelegations = Creer<TGestionASDelegationsAuthentification>(FServeur.get(), InstanciateursPageEssai(FComportement));
    // CAS: two configurations, the second active; SAML: one; WS-Federation offers nothing.
    FService->Descriptions = {
      Description<TDelegationCASAS>(true, {ML_ModeAdministratif, ML_ModeEnseignant},
                                    {{IdA, "ENT Nord", false, {ML_ModeEnseignant}, {}, false}, {IdB, "ENT Sud", true, {}, {}, false}}),
      Description<TDelegationWsFedAS>(false, {}, {}),
      Description<TDelegationSamlAS>(false, {ML_VieScolaire}, {{IdC, "Idp", false, {}, {}, false}})};
    // The dictionary of extensions is a singleton that outlives the fixture, so the dialogs
    // registered here must be taken out in TearDown, or the next test would find the double of
    // this one.
    TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesCertificats::IID},
                                                        IPtr<IInterface>(static_cast<IDialoguesCertificats*>(FDialogues.get())));
  }
  // Undoes SetUp from the outside in: the page goes first because it was built on a raw pointer to
  // the server, then the dialogs, the server and the deferred work. The base fixture comes last,
  // as the page's parent FFiche belongs to it.
  void TearDown() override
  {
    // Still null in the tests that build their page without Page().
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesCertificats::IID);
    FServeur = nullptr;
    FTraitements->Vider();
    FichePrincipaleEssai::TearDown();
  }
  // Builds the page on the first call and returns the same one afterwards, so AModes counts only
  // when no page exists. To get a second page, a test frees FPage and sets it to null first. The
  // order of AModes is the order of the grid's rows: index 0 is the administrative mode, 1
  // teaching, 2 school life.
  TFrameASDelegationAuthentification* Page(std::vector<TypeModeDeLogin> AModes = {ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire})
  {
    if (!FPage) {
      // Loads the service's descriptions into the adapter before the page reads them.
      FDelegations->Actualiser();
      // The empty list of spaces leaves a grid made of connection modes alone.
      FPage = Creer<TFrameDelegationAuthentificationHlv>(FFiche, FServeur.get(), nullptr, nullptr, nullptr, AModes,
                                                         std::vector<TypeOrdinalEspace>{}, Texte1, Texte2);
      FPage->SetParent(FFiche);
      // Lets the messages posted while the page was being built run before a test looks at it.
      Application->ProcessMessages();
    }
    return FPage;
  }
  // The names of the list's rows in display order, protocol rows between brackets.
  std::string Lignes()
  {
    std::string L;
    TTableAffParametreDelegation* T = FPage->Table();
    // Ranks count from 1 up to and including the number of rows; the table turns a rank into an
    // article number, which is what Lire expects.
    for (int32_t i = 1; i <= T->GetNombreLignes(); ++i) {
      TypeAffParametreDelegation R;
      (void)T->Lire(T->GetNumeroArticleAuRang(i), R);
      // With the default descriptions the CAS row gives "[Protocole CAS+]", where the plus stands
      // for FAjoutPossible, and its first configuration follows a space as "ENT Nord".
      L += (L.empty() ? "" : " ") + (R.EstProtocole() ? "[" + R.FNom + (R.FAjoutPossible ? "+" : "") + "]" : R.FNom);
    }
    return L;
  }
  // False when the row cannot be selected (a protocol row).
  bool Selectionner(uint32_t AArticle)
  {
    TVarneListe* G = FPage->ListeParametresDelegations()->Grille();
    // Cleared first, so that a refused row leaves nothing selected instead of the previous row.
    // The deletion test relies on it when it passes from "ENT Nord" to the protocol row.
    G->ViderSelection();
    // The grid selects by rank while the callers hold article numbers, hence the conversion.
    return G->SelectionnerLigne(static_cast<uint32_t>(FPage->Table()->GetRangArticle(AArticle)));
  }
  // Finds a row by the exact name in its record, without the brackets that Lignes() adds. The
  // number is looked up again at each use because a refresh may change the rows.
  uint32_t ArticleDe(const std::string& ANom)
  {
    TTableAffParametreDelegation* T = FPage->Table();
    for (int32_t i = 1; i <= T->GetNombreLignes(); ++i) {
      TypeAffParametreDelegation R;
      (void)T->Lire(T->GetNumeroArticleAuRang(i), R);
      if (R.FNom == ANom)
        return T->GetNumeroArticleAuRang(i);
    }
    // No row has that name. The helper does not fail by itself, so a mistyped name reaches the
    // page as article 0.
    return 0;
  }
  // Modes of the first recorded entry for the protocol. An empty set has two readings, a protocol
  // sent without modes or one not sent at all, so the grid test also checks the number of entries.
  TypeModesDeLogin ModesEnvoyes(TypeDelegationAuthentification AProtocole) const
  {
    for (const TypeAffectationsProtocole& A : FService->Affectations)
      if (A.Protocole == AProtocole)
        return A.ModesDeLogin;
    return {};
  }
  // Texts of the recorded boxes in the order they appeared. Comparing the whole list checks the
  // number of boxes as well as their wording.
  std::vector<std::string> Textes() const
  {
    std::vector<std::string> L;
    for (const TBoiteEnregistree& B : FMessages.Boites())
      L.push_back(B.Texte);
    return L;
  }

  TMessagesConsoleInstalles FMessages;
  pki::TDossiersMagasins FMagasins;
  // Steers the provider doubles: RefusCertificat is the reason given against a certificate,
  // FormeValide the outcome of the editing form, PendantForme a callback run while that form is
  // open, and Formes counts the openings.
  TComportementFournisseurs FComportement;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TDelegationsPageEssai> FService{Creer<TDelegationsPageEssai>()};
  IPtr<TDialoguesCertificatsEssai> FDialogues{Creer<TDialoguesCertificatsEssai>()};
  IPtr<TServeurEssai> FServeur;
  TGestionASDelegationsAuthentification* FDelegations = nullptr;  // owned by the server
  // Freed by hand, in TearDown or by a test that wants a new page; such a test must also reset it
  // to null, since Page() and TearDown both test it.
  TFrameASDelegationAuthentification* FPage = nullptr;
};
}  // namespace

// Checks the page as first built, from the default descriptions: captions, rows, columns, and the
// link from a row to its button and configuration.
TEST_F(PageDelegation, LaPageMontreLesTextesLesProtocolesEtLeursConfigurations)
{
  auto* p = Page();
  EXPECT_EQ(p->LabelExplication()->GetCaption(), Texte1 + "\r\n" + Texte2);
  EXPECT_EQ(p->btnGestionCertificat()->GetCaption(), "Choisir un certificat");
  EXPECT_EQ(p->LabelModeLoginEspaces()->GetCaption(), "Choix de la délégation en fonction du mode de connexion");
  // WS-Federation allows neither a mode nor a space: no row, no column; several CAS
  // configurations keep their add button, the single SAML one loses it.
  EXPECT_EQ(Lignes(), "[Protocole CAS+] ENT Nord ENT Sud [Protocole SAML2] Idp");
  // The columns follow the protocols that offer something, in the order of the descriptions.
  EXPECT_EQ(p->ProtocolesColonnes(), (std::vector<TypeDelegationAuthentification>{daCAS, daSAML}));
  // Two protocol columns, plus the column of the modes before them and "Aucune" after them, make
  // 4.
  EXPECT_EQ(p->ListeAffectations()->Grille()->ColCount(), 4) << "modes, CAS, SAML2, Aucune";
  // The configure buttons keep their row's article.
  ASSERT_NE(p->BoutonDeLigne(ArticleDe("ENT Sud")), nullptr);
  // A protocol row has no configure button; its add button belongs to the group line and is tested
  // further down.
  EXPECT_EQ(p->BoutonDeLigne(ArticleDe("Protocole CAS")), nullptr);
  // A record left at its defaults points to no configuration, which is how the page tells a
  // protocol row.
  TypeAffParametreDelegation LLigne;
  EXPECT_EQ(p->ConfigurationDeLigne(LLigne), nullptr) << "a protocol row has no configuration";
  // The index alone turns it into a configuration row. It counts from 0, so with the other fields
  // at their defaults it leads to IdA, the first CAS configuration.
  LLigne.FIndice = 0;
  ASSERT_NE(p->ConfigurationDeLigne(LLigne), nullptr);
  EXPECT_EQ(p->ConfigurationDeLigne(LLigne)->IdParametres, IdA);
}

// The same CAS configuration is shown active, then inactive. One active configuration is enough to
// enable both certificate buttons and to open the CAS cell of an allowed mode.
TEST_F(PageDelegation, UneConfigurationActiveOuvreLesBoutonsDuCertificatEtLesCellulesDeSonProtocole)
{
  struct
  {
    bool CasActif;
    bool Boutons;
    bool CelluleCas;
  } LCas[] = {{true, true, true}, {false, false, false}};
  for (const auto& c : LCas) {
    // The page has to be rebuilt for the new description to show, as Page() returns an existing
    // page untouched.
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    // Replaces the CAS entry, at index 0 of the descriptions, before Page() refreshes the adapter.
    // The administrative mode is the only one allowed here, which is what refuses the cell of row
    // 1 even when CAS is active.
    FService->Descriptions[0] = Description<TDelegationCASAS>(true, {ML_ModeAdministratif}, {{IdA, "ENT Nord", c.CasActif, {}, {}, false}});
    auto* p = Page();
    EXPECT_EQ(p->btnGestionCertificat()->GetEnabled(), c.Boutons) << c.CasActif;
    EXPECT_EQ(p->btnImporterCertificat()->GetEnabled(), c.Boutons) << c.CasActif;
    EXPECT_EQ(p->EstCelluleAffectationEditable(0, daCAS), c.CelluleCas) << c.CasActif;
    EXPECT_FALSE(p->EstCelluleAffectationEditable(1, daCAS)) << "a mode the protocol does not allow";
    EXPECT_FALSE(p->EstCelluleAffectationEditable(0, daSAML)) << "SAML has no active configuration";
    // "Aucune" depends on no configuration, so a mode can be released even when its protocol has
    // become inactive.
    EXPECT_TRUE(p->EstCelluleAffectationEditable(0, daAucune));
  }
}

// The page is built once for a local server and once for a distant one. Only the panel of buttons
// follows the difference: the certificate's subject stays displayed, read-only, in both.
TEST_F(PageDelegation, UnServeurDistantCacheLesBoutonsDuCertificat)
{
  for (bool LLocal : {true, false}) {
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    FServeur->DefinirLocal(LLocal);
    auto* p = Page();
    EXPECT_EQ(p->pnlConteneurBoutonCertificat()->GetVisible(), LLocal);
    EXPECT_TRUE(p->EditObjetCertificat()->GetVisible());
    EXPECT_FALSE(p->EditObjetCertificat()->GetEnabled());
  }
}

// Runs the bin button over a configuration with both answers, then over a protocol row. The
// service must be called for the confirmed configuration alone.
TEST_F(PageDelegation, LaSuppressionDemandeConfirmationEtNeSupprimeQueLesConfigurations)
{
  const std::string LQuestion = Texte1 + "\r\n\r\nConfirmez-vous la suppression des paramètres de délégation \"ENT Nord\"?";
  struct
  {
    // The row to select, the answer given to any question, whether the grid accepts the selection,
    // then the boxes and service calls expected.
    const char* Ligne;
    int32_t Reponse;
    bool Selectionnable;
    std::vector<std::string> Textes;
    std::vector<std::string> Appels;
  } LCas[] = {
    {"ENT Nord", mrYes, true, {LQuestion}, {"SupprimerConfiguration " + IdA.Texte()}},
    {"ENT Nord", mrNo, true, {LQuestion}, {}},
    // The protocol row has no configuration behind it: not even the question.
    {"Protocole CAS", mrYes, false, {}, {}},
  };
  auto* p = Page();
  for (const auto& c : LCas) {
    // The recorders keep adding up, so they are emptied before each case. The double records a
    // deletion without removing the description: "ENT Nord" is still there for the second case.
    FService->Appels.clear();
    FMessages->FBoites.clear();
    FMessages->FReponse = c.Reponse;
    EXPECT_EQ(Selectionner(ArticleDe(c.Ligne)), c.Selectionnable) << c.Ligne;
    // Clicked even when the selection was refused. For the protocol row the answer would be yes,
    // so the empty lists show that the page stops before asking.
    p->ListeParametresDelegationsBoutonPoubelleClick(nullptr);
    EXPECT_EQ(Textes(), c.Textes) << c.Ligne;
    EXPECT_EQ(FService->Appels, c.Appels) << c.Ligne;
  }
  // Nothing selected: nothing asked.
  FMessages->FBoites.clear();
  p->ListeParametresDelegations()->Grille()->ViderSelection();
  // Calls the list's deletion handler directly, without the button, to check that it also copes
  // with an empty selection.
  p->ListeParametresDelegationsSurSuppression(nullptr);
  EXPECT_TRUE(Textes().empty());
}

// Takes one real certificate through the two refusals, then the acceptance, then a cancelled
// dialog. The refusals come first because they expect the subject edit to be still empty, and the
// accepted case fills it.
TEST_F(PageDelegation, LeChoixDuCertificatVerifieLeCertificatSaCleEtChaqueConfigurationActive)
{
  // The certificate is issued by a test authority, which is then added to the root store so that
  // the chain can be built.
  IPtr<ICertificat> LAutorite = pki::Autorite();
  pki::TDemande D;
  D.Sujet = "CN=brevane.college.fr";
  D.Emetteur = LAutorite.get();
  IPtr<ICertificat> LCertificat = pki::Certificat(D);
  (void)OuvrirMagasinCertificats(CMagasinRacines, true)->Ajouter(LAutorite, "");
  IPtr<IMagasinCertificats> LMy = OuvrirMagasinCertificats(CMagasinPersonnel, true);
  (void)LMy->Ajouter(LCertificat, "");
  const std::string LEmpreinte = TableauOctetsEnHexa(LCertificat->Empreinte(HandleAlgoSha1), true);
  // The personal store keeps the entry in a file named after its SHA-1 thumbprint. The same path
  // serves to change the file's rights and to build the expected message.
  const std::string LFichier = LMy->Dossier() + "/" + LEmpreinte + ".pem";
  struct
  {
    const char* Cas;
    // Reason returned by the provider double; empty, the certificate suits the configuration.
    std::string Refus;
    // Rights put on the key's file: 0600 leaves it to its owner, 0644 adds reading for the group
    // and the others, which the page must refuse.
    mode_t Mode;
    std::string Message;
  } LCas[] = {
    {"une url qui ne correspond pas", "nom différent", 0600,
     "Le certificat ne convient pas car il ne correspond pas à l'url de service : ENT Sud"},
    {"une clé lisible par tous", "", 0644,
     "La clé privée du certificat n'est pas protégée : le fichier \"" + LFichier +
       "\" peut être lu par d'autres comptes que son propriétaire."},
    {"un certificat qui convient", "", 0600, ""},
  };
  auto* p = Page();
  // The object comes from the store rather than from LCertificat, so the key it leads to is in the
  // file whose rights the cases change.
  FDialogues->Choix = LMy->ChercherParEmpreinte(LCertificat->Empreinte(HandleAlgoSha1));
  ASSERT_TRUE(FDialogues->Choix);
  for (const auto& c : LCas) {
    FService->Appels.clear();
    FMessages->FBoites.clear();
    // The double can refuse for any configuration, yet the expected message names "ENT Sud" alone:
    // the inactive "ENT Nord" and "Idp" are not consulted.
    FComportement.RefusCertificat = c.Refus;
    // A failed chmod would make the case meaningless, so it stops the test.
    ASSERT_EQ(::chmod(LFichier.c_str(), c.Mode), 0);
    p->btnGestionCertificatClick(nullptr);
    if (c.Message.empty()) {
      EXPECT_TRUE(Textes().empty()) << c.Cas;
      EXPECT_EQ(FService->Appels, std::vector<std::string>{"AffecterEmpreinteCertificat " + LEmpreinte}) << c.Cas;
      // The subject is computed from the certificate first created, which shows that the page
      // displays the one that was chosen.
      EXPECT_EQ(p->EditObjetCertificat()->GetText(), THlpCertificat::ObjetDeCertificat(LCertificat)) << c.Cas;
    } else {
      EXPECT_EQ(Textes(), std::vector<std::string>{c.Message}) << c.Cas;
      EXPECT_TRUE(FService->Appels.empty()) << c.Cas << ": the former certificate is kept";
      EXPECT_EQ(p->EditObjetCertificat()->GetText(), "") << c.Cas;
    }
  }
  // Cancelled: nothing.
  FService->Appels.clear();
  FDialogues->Choix = nullptr;
  p->btnGestionCertificatClick(nullptr);
  EXPECT_TRUE(FService->Appels.empty());
}

// Adding and modifying both pass through the editing form, and the service must hear of them only
// when the form is validated.
TEST_F(PageDelegation, UneFormeAbandonneeNeChangeRienSurLeServeur)
{
  auto* p = Page();
  FComportement.FormeValide = false;
  // Plays the click on the plus of the protocol row, identified by its article number, without
  // going through the mouse.
  p->ListeParametresDelegationsBoutonCumulClick(nullptr, ArticleDe("Protocole CAS"), bcPlus, {});
  EXPECT_EQ(TFormeEssai::Titre, "Définir une délégation Protocole CAS");
  p->ModifierConfiguration(ArticleDe("ENT Sud"));
  // One opening for the addition and one for the modification: the forms did open, so the empty
  // list of calls comes from their being abandoned.
  EXPECT_EQ(FComportement.Formes, 2);
  EXPECT_TRUE(FService->Appels.empty());
  // Validated, the same form creates, then modifies (the name is the record's, empty here).
  FComportement.FormeValide = true;
  p->ListeParametresDelegationsBoutonCumulClick(nullptr, ArticleDe("Protocole CAS"), bcPlus, {});
  p->ModifierConfiguration(ArticleDe("ENT Sud"));
  // Each entry is the call's name, a space, then the record's name; with an empty name the space
  // ends the string.
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{"CreerParametresCas ", "ModifierParametresCas "}));
}

// A refresh that rebuilt the rows while a form is open would pull the edited row from under it.
// The page must hold the refresh and run it once the form is closed.
TEST_F(PageDelegation, UnRafraichissementPendantLaFormeLaisseLaListeEnPlace)
{
  auto* p = Page();
  const std::string LAvant = Lignes();
  std::string LPendant;
  // Runs inside ModifierConfiguration, while the form is open. It captures locals by reference,
  // which holds because no form is opened after that call.
  FComportement.PendantForme = [&] {
    // The server changed meanwhile, and the entity's refresh service ran.
    FService->Descriptions[0] = Description<TDelegationCASAS>(true, {ML_ModeAdministratif}, {});
    FDelegations->Actualiser();
    p->Actualiser();
    LPendant = Lignes();
  };
  // Returns once the form is closed, so the callback has run and the held refresh too when the
  // next checks read the list.
  p->ModifierConfiguration(ArticleDe("ENT Nord"));
  EXPECT_EQ(LPendant, LAvant);
  // Closed, the held refresh runs.
  EXPECT_EQ(Lignes(), "[Protocole CAS+] [Protocole SAML2] Idp");
  // "ENT Nord" has gone from the server in the meantime, and no modification is sent for it.
  EXPECT_TRUE(FService->Appels.empty());
}

// The new state is the opposite of the stored one: inactive "ENT Nord" is sent "oui", active "ENT
// Sud" is sent "non". The protocol row has nothing to toggle, so three calls give two entries.
TEST_F(PageDelegation, LaCaseActifBasculeLaConfiguration)
{
  auto* p = Page();
  p->BasculerActif(ArticleDe("ENT Nord"));
  p->BasculerActif(ArticleDe("ENT Sud"));
  p->BasculerActif(ArticleDe("Protocole CAS"));
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{"AffecterActif oui " + IdA.Texte(), "AffecterActif non " + IdB.Texte()}));
}

// Follows the assignment of modes to protocols from the descriptions to the grid, then from an
// edited cell back to the service.
TEST_F(PageDelegation, LaGrilleDeLaFamilleATroisModesEtEnvoieDesEspacesVides)
{
  auto* p = Page();
  ASSERT_EQ(p->Affectations().size(), 3u);
  EXPECT_EQ(p->Affectations()[0].NomEspace, "Mode administratif");
  EXPECT_EQ(p->Affectations()[1].NomEspace, "Mode enseignant");
  EXPECT_EQ(p->Affectations()[2].NomEspace, "Mode vie scolaire");
  for (const TypeAffDelegationParEspace& A : p->Affectations())
    EXPECT_FALSE(A.EstUnEspace);
  // The first CAS configuration holds the teaching mode.
  EXPECT_EQ(p->Affectations()[1].TypeDelegation, daCAS);
  EXPECT_EQ(p->Affectations()[0].TypeDelegation, daAucune);

  // One edited cell sends the whole assignment, not the difference.
  p->AffecterCellule(0, daCAS);
  // Five entries, more than the two columns shown: protocols without a column are sent too, with
  // their empty sets.
  ASSERT_EQ(FService->Affectations.size(), 5u);
  for (const TypeAffectationsProtocole& A : FService->Affectations)
    EXPECT_EQ(A.Espaces, TypeOrdinauxEspaces{});
  // The administrative mode joins the teaching mode already held by CAS instead of replacing it.
  EXPECT_EQ(ModesEnvoyes(daCAS), (TypeModesDeLogin{ML_ModeAdministratif, ML_ModeEnseignant}));
  EXPECT_EQ(ModesEnvoyes(daSAML), TypeModesDeLogin{});
  // "Aucune": the mode belongs to no protocol.
  p->AffecterCellule(1, daAucune);
  EXPECT_EQ(ModesEnvoyes(daCAS), TypeModesDeLogin{ML_ModeAdministratif});
  // A cell that is not editable sends nothing.
  FService->Appels.clear();
  // Row 2 is school life, a mode that the CAS description does not allow.
  p->AffecterCellule(2, daCAS);
  EXPECT_TRUE(FService->Appels.empty());
}

// A known mode comes before the value 7, so the constructor has to check the whole list and not
// just its first entry.
TEST_F(PageDelegation, UnModeInconnuFaitEchouerLaConstruction)
{
  // Page() is not used here, so the adapter is refreshed by hand.
  FDelegations->Actualiser();
  try {
    (void)Creer<TFrameDelegationAuthentificationHlv>(FFiche, FServeur.get(), nullptr, nullptr, nullptr,
                                                     std::vector<TypeModeDeLogin>{ML_ModeEnseignant, static_cast<TypeModeDeLogin>(7)},
                                                     std::vector<TypeOrdinalEspace>{}, Texte1, Texte2);
    // Reached only if the constructor returned normally; FAIL then leaves the test at once.
    FAIL() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Mode de login inconnu");
  }
}
// A protocol row is a group line whose columns complete it by its article number: the number
// stays in the record the table fills, and only a protocol that allows several configurations
// keeps its add button.
TEST_F(PageDelegation, UneLigneDeProtocoleEstUnGroupeAvecSonBoutonDAjout)
{
  auto* p = Page();
  TVarneListe* G = p->ListeParametresDelegations()->Grille();
  struct
  {
    const char* Ligne;
    bool Groupe;
    std::vector<TypeBoutonCumul> Boutons;
  } LCas[] = {{"Protocole CAS", true, {bcPlus}}, {"Protocole SAML2", true, {}}, {"ENT Nord", false, {}}};
  for (const auto& c : LCas) {
    const uint32_t LArticle = ArticleDe(c.Ligne);
    // A fresh record for each row, so that no text or button remains from the previous one.
    TypeInfoCumul LCumul;
    LCumul.NumeroArticle = LArticle;
    // The result says whether the article is a group line; a configuration row answers false and
    // there is nothing more to read.
    EXPECT_EQ(p->Table()->Interfaceur()->GetInfoCumul(LArticle, LCumul), c.Groupe) << c.Ligne;
    if (!c.Groupe)
      continue;
    EXPECT_EQ(LCumul.NumeroArticle, LArticle) << c.Ligne;
    // Protocols stand at the first of two levels, above their configurations.
    EXPECT_EQ(LCumul.FLevel, 1);
    EXPECT_EQ(LCumul.FLevelMax, 2);
    TypeInfosCell LInfo;
    // This step adds the text and the buttons to the record, which so far holds the article number
    // and the levels.
    ASSERT_TRUE(G->CompleterCumulCellule(1, LCumul, LInfo)) << c.Ligne;
    EXPECT_EQ(LCumul.Texte, c.Ligne);
    EXPECT_EQ(LCumul.BoutonsCumul, c.Boutons) << c.Ligne;
  }
}

// The page engine's maker over the row that the product's server gives: the family's page with
// the server's texts and modes; an entity that is no managed server is refused.
TEST_F(PageDelegation, LeFabricantDonneLaPageDeLaFamilleDuServeurDuProduit)
{
  // A global registration, undone at the end of the test so that the following ones do not inherit
  // it.
  InscrireFabriqueInstanciateursDelegation();
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TGestionServeurAdministreServeurBrevane> LServeur(
    Creer<TGestionServeurAdministreServeurBrevane>(nullptr, "", nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                   ApplicationAdministrationEssai(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  // The row describes the page the server wants; the maker receives it along with the server and
  // builds the frame from both.
  const TypeInstanciateurPageServeurAdministre LLigne = LServeur->CreerInstanciateurFrameDelegation();
  EXPECT_EQ(LLigne.Page, psaDelegationAuthentification);
  IPtr<IInstanciateurFrameAS> LInstanciateur = CreerInstanciateurDelegationAuthentification(LServeur.get(), LLigne);
  // CreerFrame returns a general type, so the cast is what proves that the family's page was
  // built.
  auto* LPage = dynamic_cast<TFrameDelegationAuthentificationHlv*>(LInstanciateur->CreerFrame(FFiche));
  ASSERT_NE(LPage, nullptr);
  EXPECT_EQ(LPage->LabelExplication()->GetCaption(),
            "Les paramètres de délégations sont partagés entre le serveur BREVANE et BREVANE.net.\r\nCochez celle(s) à activer sur le "
            "serveur BREVANE afin de définir la délégation de chaque mode de connexion.");
  ASSERT_EQ(LPage->Affectations().size(), 3u);
  EXPECT_EQ(LPage->Affectations()[2].NomEspace, "Mode vie scolaire");
  // Freed before the server it was built on.
  LPage->Free();
  // The whole chain is inside the check: the refusal counts whether it comes when the maker is
  // created or when it builds the frame.
  EXPECT_THROW((void)CreerInstanciateurDelegationAuthentification(nullptr, LLigne)->CreerFrame(FFiche), EInvalidCast);
  DesinscrireFabriqueInstanciateursDelegation();
  // Same order as in TearDown: the server is released, then its deferred work emptied.
  LServeur = nullptr;
  LTraitements->Vider();
}

// The protocol row's add button, clicked with the mouse as the window system delivers it (the
// move, the press and the release, each turned by the loop): the form opens, once.
TEST_F(PageDelegation, UnClicDeLaSourisSurLePlusDuProtocoleOuvreLaForme)
{
  auto* p = Page();
  TVarneListe* G = p->ListeParametresDelegations()->Grille();
  // Painted once before the position of the button is asked for.
  G->PeindreImage();
  // Ranks start at 1 and grid rows at 0, with the fixed rows first: with one fixed row, rank 1
  // gives 1 + 1 - 1, row 1.
  const int32_t LLigne = G->FixedRows() + p->Table()->GetRangArticle(ArticleDe("Protocole CAS")) - 1;
  TypeInfoCumul LCumul;
  ASSERT_TRUE(G->InfosCumulLigne(LLigne, LCumul));
  const TRect R = G->CellRect(0, LLigne);
  // Aims at the middle of the button: with a left edge at 100, a size of 16 and a cell from 20 to
  // 40, the point is (108, 30), then converted to screen coordinates for the injection.
  const TPoint P = G->ClientToScreen({G->GaucheBoutonCumul(LCumul, bcPlus) + G->TailleBoutonCumul() / 2, (R.Top + R.Bottom) / 2});
  // The third item is the state of the buttons sent with the message: the left one is down for the
  // press and up again for the release.
  for (const auto& [LMessage, LTouches] : {std::pair<UINT, WPARAM>{WM_MOUSEMOVE, 0}, {WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}}) {
    InjecterSouris(LMessage, P, LTouches);
    Application->ProcessMessages();
  }
  // One form for the three messages, so the press and the release do not each open one.
  EXPECT_EQ(FComportement.Formes, 1);
  EXPECT_EQ(TFormeEssai::Titre, "Définir une délégation Protocole CAS");
}
