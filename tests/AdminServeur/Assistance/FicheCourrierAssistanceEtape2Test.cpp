// The second step of the support request wizard: the consent text and its documentation link,
// what the consent opens to the sender, the duration's bounds, the database chosen, and OK
// weighed: the connection first, then the database file; without consent the database stays.
#include <fstream>

#include "AdminServeur/Assistance/FicheCourrierAssistance_Etape2.h"
#include "AdminServeur/Assistance/Utilitaire_EnvoiCourrierAssistance.h"
#include "AdminServeur/Machine/DialogueTestAccesInternet.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "tests/AdminServeur/Assistance/ServiceAssistanceEssai.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

using namespace courrier_essai;

namespace
{
// The message recorder keeps each message as its kind, a bar and its text. This prefix lets a test
// check in one comparison that the text was shown as a warning.
const std::string Avertissement = std::to_string(gmAvertissement) + "|";

// The file dialog, installed for its life: each request kept, answered with Reponse (cancelled
// when empty).
class TDialoguesFichiersEssai : public TObjetInterfacable, public IDialoguesFichiersLocaux
{
  VN_CLASSE(TDialoguesFichiersEssai, TObjetInterfacable, IDialoguesFichiersLocaux)
public:
  // Building the object registers it under the dialog's interface, so the code under test finds it
  // in place of a real dialog. Nothing in this class undoes that by itself: the test has to call
  // Retirer, or later tests would still get this one.
  TDialoguesFichiersEssai()
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesFichiersLocaux::IID},
                                                        IPtr<IInterface>(static_cast<IDialoguesFichiersLocaux*>(this)));
  }
  void Retirer() { TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesFichiersLocaux::IID); }
  // The request is recorded before the answer is chosen, so a cancelled dialog is counted too. On
  // a cancel AChoix is left untouched; otherwise it is replaced by the single path in Reponse.
  bool Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix) override
  {
    Demandes.push_back(ADemande);
    if (Reponse.empty())
      return false;
    AChoix = {Reponse};
    return true;
  }
  std::vector<TypeDemandeDialogueFichiers> Demandes;
  std::string Reponse;
};

// Fixture of the wizard's second step: a database file that really exists, a request that names
// it, and a recorder for the message boxes. A test that needs another starting state replaces
// FCourrier before it creates the form.
class FicheCourrierAssistanceEtape2 : public CourrierAssistanceServiEssai
{
protected:
  void SetUp() override
  {
    // The base class goes first, since the steps below use the folder and the sessions of the
    // test.
    CourrierAssistanceServiEssai::SetUp();
    FCache = std::make_unique<TCacheImagesEssai>();
    FBase = FDossier + "/Ma Base.vnb";
    // The stream is a temporary, so the file is written and closed by the end of this statement
    // and exists when a form checks the path.
    std::ofstream(FBase) << "base";
    FCourrier = Courrier(FBase);
  }
  void TearDown() override
  {
    // Released in the reverse order of SetUp, and before the base class takes away what the
    // request was built on.
    FCourrier.reset();
    FCache.reset();
    CourrierAssistanceServiEssai::TearDown();
  }
  // Without sessions the connection check fails.
  std::unique_ptr<TCourrierAssistanceUtile> Courrier(const std::string& ABase, bool AAvecSessions = true)
  {
    auto C = CreerCourrierAssistance<TCourrierAssistanceUtile>(Identite(), AAvecSessions ? FSessions : nullptr, FAttente, nullptr,
                                                               TypePiecesJointesCourrierAssistance{});
    C->SetNomBase(ABase);
    C->SetAvecBase(true);
    // The blanks around the address are deliberate: the last test expects them to be gone once OK
    // is accepted.
    C->SetEmailContact("  support@editeur.fr ");
    return C;
  }
  // The form receives a plain pointer to the request, so FCourrier must stay in place until the
  // form is freed. The caller frees the form.
  TFicheEnvoiCourrierAssistance_Etape2* Fiche(TypeOptionBaseJointe AOption)
  {
    auto* f = Creer<TFicheEnvoiCourrierAssistance_Etape2>(nullptr);
    f->Initialiser(FCourrier.get(), AOption, Identite());
    return f;
  }
  // The form shown modally, AAction run in it, then OK weighed as the loop weighs it: mrOk when
  // it closed, mrAbort when it refused.
  TModalResult ValiderAvec(TypeOptionBaseJointe AOption, std::function<void(TFicheEnvoiCourrierAssistance_Etape2*)> AAction,
                           std::string* AFocusNom = nullptr)
  {
    // The callback is set up before ShowModal because that call blocks until the form closes; the
    // steps then run inside the modal loop.
    auto* f = Fiche(AOption);
    PendantDialogueModal<TFicheEnvoiCourrierAssistance_Etape2>([&](TFicheEnvoiCourrierAssistance_Etape2* g) {
      AAction(g);
      // The result is set before CloseQuery is asked, as a click on OK would leave it, so that the
      // form weighs an acceptance and not a cancel.
      g->SetModalResult(mrOk);
      const bool LFerme = g->CloseQuery();
      // The name is copied only when a field has the focus. Otherwise the caller's string keeps
      // its value, which the cases without a faulty field rely on by expecting an empty one.
      if (AFocusNom && g->ChampFocus())
        *AFocusNom = g->ChampFocus()->GetName();
      // A refusal is turned into mrAbort, another non-zero result, so that the modal loop ends.
      // Without it a refused OK would leave the form open and the test waiting.
      g->SetModalResult(LFerme ? mrOk : mrAbort);
    });
    const TModalResult LResultat = f->ShowModal();
    f->Free();
    return LResultat;
  }

  std::string FBase;
  std::unique_ptr<TCacheImagesEssai> FCache;
  std::unique_ptr<TCourrierAssistanceUtile> FCourrier;
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  // Declared after FMessages because it is built from it; members are initialised in the order of
  // their declaration. It is also destroyed first, while the recorder still exists.
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
};
}  // namespace

// Checks that the link in the consent text is made from the documentation address of the machine
// settings, and which addresses a click may open.
TEST_F(FicheCourrierAssistanceEtape2, LeTexteDuConsentementMeneALaDocumentation)
{
  TClefRegistre LClef;
  ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefContactsVarneth, LClef), ERROR_SUCCESS);
  // Written before the form is created, so that the text and the link expected below are both
  // built with this address.
  ASSERT_EQ(LClef.EcrireChaine(NomAdresseDocumentation, "https://aide.exemple.test"), ERROR_SUCCESS);
  auto* f = Fiche(objBaseJointeAChoisir);
  const std::string LLien = LienDocumentationApplication(Identite(), "consentement-cbc", "fr", "");
  ASSERT_NE(LLien.find("page=consentement-cbc"), std::string::npos) << LLien;
  ASSERT_NE(LLien.find("lg=fr"), std::string::npos) << LLien;
  // The link is searched for in its escaped form because it stands in an attribute of the markup:
  // an ampersand between two parameters appears there as an entity, and the raw link would not be
  // found.
  EXPECT_NE(f->TexteConsentement().find("<a href=\"" + EchapperXml(LLien, true) + "\">En savoir plus</a>"), std::string::npos)
    << f->TexteConsentement();
  // Searching backwards from position 0 can only match at the very start, so this checks how the
  // text begins.
  EXPECT_EQ(f->TexteConsentement().rfind("Pour traiter votre demande", 0), 0u);
  EXPECT_EQ(f->GetCaption(), "Poser une question au service d'assistance");
  EXPECT_EQ(f->BtnValider()->GetCaption(), "Envoyer");

  // Only a web address leaves for the browser.
  std::vector<std::string> LOuverts;
  f->SetOuvertureLien([&](const std::string& A) { LOuverts.push_back(A); });
  for (const std::string& A : {LLien, std::string("file:///etc/passwd"), std::string("javascript:alert(1)")})
    f->SurLien(A);
  // Three addresses were clicked and only the web one was passed on; the file and script ones were
  // dropped without reaching the opener.
  EXPECT_EQ(LOuverts, std::vector<std::string>{LLien});
  f->Free();
}

// One case a line: the option, the database path, the consent; then what the sender may touch.
TEST_F(FicheCourrierAssistanceEtape2, LeConsentementOuvreLaBase)
{
  struct TCas
  {
    const char* Nom;
    TypeOptionBaseJointe Option;
    bool AvecChemin;
    bool Consentement;
    // What is expected once the consent is set as the case says. The box can be checked and yet
    // disabled: without consent it still shows that a database is known, but the sender cannot
    // change it.
    bool CaseActive, CaseCochee, EditActif, ParcourirActif, ParcourirVisible;
    const char* Texte;  // "*": the full path
  };
  // With no path the box starts unchecked, so the edit and the browse button stay closed even with
  // consent. A database in memory shows its file name without the folder, and has nothing to
  // browse for.
  const TCas LCas[] = {
    {"fichier, sans consentement", objBaseJointeAChoisir, true, false, false, true, false, false, true, "*"},
    {"fichier, consentement", objBaseJointeAChoisir, true, true, true, true, true, true, true, "*"},
    {"fichier à choisir, consentement", objBaseJointeAChoisir, false, true, true, false, false, false, true, ""},
    {"mémoire, consentement", objBaseJointeEnMemoire, true, true, true, true, false, false, false, "Ma Base.vnb"},
    {"mémoire, sans consentement", objBaseJointeEnMemoire, true, false, false, true, false, false, false, "Ma Base.vnb"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // Replacing the request is only possible here because the previous case freed its form, which
    // pointed to the old one.
    FCourrier = Courrier(C.AvecChemin ? FBase : "");
    FCourrier->SetEnvoiBaseMemoire(C.Option == objBaseJointeEnMemoire);
    auto* f = Fiche(C.Option);
    PendantDialogueModal<TFicheEnvoiCourrierAssistance_Etape2>([&](TFicheEnvoiCourrierAssistance_Etape2* g) {
      // The form opens on the refusal in every case, so the consent always has to be a choice made
      // by the sender.
      EXPECT_TRUE(g->RBNonAutoriser()->GetChecked());
      EXPECT_FALSE(g->PanelAutorisation()->GetEnabled());
      if (C.Consentement)
        g->RBAutoriser()->SetChecked(true);
      EXPECT_EQ(g->PanelAutorisation()->GetEnabled(), C.Consentement);
      EXPECT_EQ(g->PanelEnvoiBase()->GetEnabled(), C.Consentement);
      EXPECT_EQ(g->CBAvecBase()->GetEnabled(), C.CaseActive);
      EXPECT_EQ(g->CBAvecBase()->GetChecked(), C.CaseCochee);
      EXPECT_EQ(g->EditNomFichier()->GetEnabled(), C.EditActif);
      EXPECT_EQ(g->BtnParcourir()->GetEnabled(), C.ParcourirActif);
      EXPECT_EQ(g->BtnParcourir()->GetVisible(), C.ParcourirVisible);
      EXPECT_EQ(g->EditNomFichier()->GetText(), std::string(C.Texte) == "*" ? FBase : C.Texte);
      // Back to the refusal: everything closes again.
      g->RBNonAutoriser()->SetChecked(true);
      EXPECT_FALSE(g->CBAvecBase()->GetEnabled());
      EXPECT_FALSE(g->EditNomFichier()->GetEnabled());
      EXPECT_FALSE(g->PanelAutorisation()->GetEnabled());
    });
    f->ShowModal();
    f->Free();
  }
}

TEST_F(FicheCourrierAssistanceEtape2, LaDureeVaDeUnADixJours)
{
  auto* f = Fiche(objBaseJointeAChoisir);
  EXPECT_EQ(f->GetNbJours(), 5);
  // The days are held between 1 and 10: 0 and -3 give 1, 11 gives 10, and values inside the range
  // come back unchanged.
  const std::pair<double, int32_t> LCas[] = {{0, 1}, {1, 1}, {7, 7}, {10, 10}, {11, 10}, {-3, 1}};
  for (const auto& [LValeur, LJours] : LCas) {
    f->EditNbJours()->SetValue(LValeur);
    EXPECT_EQ(f->GetNbJours(), LJours) << LValeur;
  }
  f->Free();
}

// Follows the path through its two entries, the file dialog and the typed text. Both end in the
// request's NomBase, but a typed path is taken only if it names an existing file.
TEST_F(FicheCourrierAssistanceEtape2, ParcourirChoisitLaBaseEtLaSortieDuCheminLaVerifie)
{
  IPtr<TDialoguesFichiersEssai> LDialogues(Creer<TDialoguesFichiersEssai>());
  const std::string LAutre = FDossier + "/Autre.vnb";
  std::ofstream(LAutre) << "autre";
  FCourrier = Courrier("");
  FCourrier->SetEmplacementBaseParDefaut(FDossier);
  FCourrier->SetFiltreRecherche("Bases|*.vnb");
  auto* f = Fiche(objBaseJointeAChoisir);
  PendantDialogueModal<TFicheEnvoiCourrierAssistance_Etape2>([&](TFicheEnvoiCourrierAssistance_Etape2* g) {
    g->RBAutoriser()->SetChecked(true);
    // The request has no path, so the box starts unchecked; checking it is what opens the browse
    // button.
    g->CBAvecBase()->SetChecked(true);
    EXPECT_TRUE(FCourrier->AvecBase());
    EXPECT_TRUE(g->BtnParcourir()->GetEnabled());
    // The answer is set before the click, because the dialog is run and its choice read during the
    // click itself.
    LDialogues->Reponse = LAutre;
    g->BtnParcourir()->Click();
    ASSERT_EQ(LDialogues->Demandes.size(), 1u);
    EXPECT_EQ(FCourrier->NomBase(), LAutre);
    EXPECT_EQ(g->EditNomFichier()->GetText(), LAutre);
    // A path that names nothing, left for another field: the warning, the path stays as it was.
    g->CBAvecBase()->SetFocus();
    g->EditNomFichier()->SetText(FDossier + "/Nulle part.vnb");
    // The exit handler is called directly. The focus was put on the box just before, so finding it
    // on the edit afterwards shows that the form brought the sender back to the faulty path.
    g->EditNomFichier()->OnExit(g->EditNomFichier());
    EXPECT_EQ(FMessages->Textes, std::vector<std::string>{Avertissement + "Vérifier le nom et le chemin d'accès de la base."});
    ASSERT_EQ(FMessages->Boites.size(), 1u);
    EXPECT_EQ(FMessages->Boites[0].Titre, "Base de données inexistante !");
    EXPECT_EQ(g->ChampFocus(), g->EditNomFichier());
    // The refused text did not reach the request, which still names the file chosen in the dialog.
    EXPECT_EQ(FCourrier->NomBase(), LAutre);
    // An existing one, typed with blanks around it, becomes the database.
    g->EditNomFichier()->SetText("  " + FBase + " ");
    g->EditNomFichier()->OnExit(g->EditNomFichier());
    EXPECT_EQ(FCourrier->NomBase(), FBase);
    // Still the single warning of the wrong path: the accepted one added none.
    EXPECT_EQ(FMessages->Textes.size(), 1u);
  });
  f->ShowModal();
  f->Free();
  LDialogues->Retirer();
}

// OK: the connection first (its own message), then the database chosen, then the consent.
TEST_F(FicheCourrierAssistanceEtape2, OKVerifieLaConnexionPuisLaBase)
{
  TServiceAssistanceDemoLance LService;
  // The cases with a connection need this service to answer. If it does not start the test stops
  // here, since each of them would otherwise fail for the wrong reason.
  ASSERT_NO_FATAL_FAILURE(Servir(LService));
  struct TCas
  {
    const char* Nom;
    bool Connexion;
    bool Consentement;
    const char* Chemin;  // typed in the edit; "*": the existing database
    std::vector<std::string> Messages;
    // Name of the field that must have the focus after a refusal, or empty when no field is at
    // fault.
    const char* Focus;
    bool AvecBase;
  };
  const std::string LSansConfig = std::to_string(gmInformation) + "|" + DialogueTestAccesInternet_RS_SessionsSansConfig.Texte();
  // The first case has a valid database, so only the connection can refuse it. In the fourth the
  // path is wrong but the consent is missing: there is no message, OK passes and the request ends
  // without a database.
  const TCas LCas[] = {
    {"connexion impossible", false, true, "*", {LSansConfig}, "", true},
    {"base absente",
     true,
     true,
     "/nulle/part.vnb",
     {Avertissement + "La base de données n'existe pas ou le chemin d'accès n'est pas correct."},
     "EditNomFichier",
     true},
    {"base non renseignée",
     true,
     true,
     "",
     {Avertissement + "Vous devez renseigner le nom de la base de données."},
     "EditNomFichier",
     true},
    {"base absente sans consentement", true, false, "/nulle/part.vnb", {}, "", false},
    {"consentement", true, true, "*", {}, "", true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The recorder is shared by all the cases, so it is emptied to keep one case's messages out of
    // the next comparison.
    FMessages->Textes.clear();
    FMessages->Boites.clear();
    FCourrier = Courrier(FBase, C.Connexion);
    std::string LFocus;
    const TModalResult LResultat = ValiderAvec(
      objBaseJointeAChoisir,
      [&](TFicheEnvoiCourrierAssistance_Etape2* f) {
        if (C.Consentement)
          f->RBAutoriser()->SetChecked(true);
        // The text is set without calling the exit handler, so the wrong path is left for OK to
        // find, with its own wording and not the one shown on leaving the field.
        f->EditNomFichier()->SetText(std::string(C.Chemin) == "*" ? FBase : C.Chemin);
      },
      &LFocus);
    EXPECT_EQ(FMessages->Textes, C.Messages);
    EXPECT_EQ(LFocus, C.Focus);
    // A refusal always comes with a message, so an empty list of messages stands for an accepted
    // OK.
    EXPECT_EQ(LResultat, C.Messages.empty() ? mrOk : mrAbort);
    EXPECT_EQ(FCourrier->AvecBase(), C.AvecBase);
    // Only the refusals about the database carry this title, so the connection's case is left out.
    // The list cannot be empty when its last box is read, since a message is expected.
    if (!C.Messages.empty() && C.Connexion) {
      EXPECT_EQ(FMessages->Boites.back().Titre, "Envoi impossible !");
    }
    if (C.Messages.empty()) {
      // The address was given with blanks on both sides, and an accepted OK leaves it trimmed in
      // the request.
      EXPECT_EQ(FCourrier->EmailContact(), "support@editeur.fr");
    }
  }
}
