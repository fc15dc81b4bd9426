// The first step of the support request wizard: its set-up from the request's attachments and
// topics, the refusals of OK in their order, the user's files (dropped on the form, too big once
// zipped, taken back with Delete), the hidden change of the recipient, the edits' alignment, and
// Cancel, which sends nothing.
#include <fstream>
#include <random>

#include "AdminServeur/Assistance/FicheChangementAdresseContact.h"
#include "AdminServeur/Assistance/FicheCourrierAssistance.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/AdminServeur/Assistance/CourrierAssistanceEssais.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

using namespace courrier_essai;

namespace
{
// Attachment double with a tick box. One name serves as both label and file name, availability is
// fixed at construction, and writing to the stream puts nothing in it yet reports success.
class TCaseEssai : public TObjetInterfacable, public IPieceJointeCourrierAssistance
{
  VN_CLASSE(TCaseEssai, TObjetInterfacable, IPieceJointeCourrierAssistance)
public:
  explicit TCaseEssai(std::string ANom, bool ADisponible = true) : FNom(std::move(ANom)), FDisponible(ADisponible) {}
  bool GetJointe() override { return FJointe; }
  void SetJointe(bool A) override { FJointe = A; }
  bool EstDisponible() override { return FDisponible; }
  bool AvecCaseACocher() override { return true; }
  std::string GetLibelle() override { return FNom; }
  std::string GetNomFichier() override { return FNom; }
  bool EcrireDansFlux(TStream&) override { return true; }

private:
  std::string FNom;
  bool FDisponible;
  // Starts ticked, so an attachment found unticked after OK was changed by the form.
  bool FJointe = true;
};

// The message double records a box as its type number, a bar, then the text. This prefix lets a
// test check the kind of box and its wording in one comparison.
const std::string Avertissement = std::to_string(gmAvertissement) + "|";

// Fixture holding one request, already filled in, on which a test opens one or more forms. The
// forms work on FCourrier through a bare pointer, so the request has to outlive them.
class FicheCourrierAssistance : public CourrierAssistanceEssai
{
protected:
  void SetUp() override
  {
    CourrierAssistanceEssai::SetUp();
    FCache = std::make_unique<TCacheImagesEssai>();
    FCourrier =
      CreerCourrierAssistance<TCourrierAssistanceUtile>(Identite(), FSessions, FAttente, nullptr, TypePiecesJointesCourrierAssistance{});
    FCourrier->SetNumeroClient("0016335");
    FCourrier->SetNomExpediteur("Mme Martin");
    FCourrier->SetTelephone(TypeTelephone::Create("", "0123456789"));
    FCourrier->SetAdresseExpediteur("martin@lycee.fr");
    FCourrier->SetDescription({"Les sauvegardes échouent."});
    // No topics by default; the alignment test replaces this empty list with one topic to have the
    // topic row to measure.
    FCourrier->SetFonctionsDemandes({});
  }
  void TearDown() override
  {
    // Taken down in the reverse order of SetUp: the request goes first, then the image cache, and
    // the base fixture last.
    FCourrier.reset();
    FCache.reset();
    CourrierAssistanceEssai::TearDown();
  }
  // Builds a form without owner on the shared request. Nothing else frees it, so the caller must
  // call Free.
  TFicheEnvoiCourrierAssistance* Fiche()
  {
    auto* f = Creer<TFicheEnvoiCourrierAssistance>(nullptr);
    f->Initialiser(FCourrier.get(), false);
    return f;
  }
  // The form shown modally, AAction run in it, then OK weighed as the loop weighs it: mrOk when
  // the form closed, mrAbort when it refused (the test then ends the loop). AFocusNom: the field
  // the refusal went to.
  TModalResult ValiderAvec(std::function<void(TFicheEnvoiCourrierAssistance*)> AAction, std::string* AFocusNom = nullptr)
  {
    // The form is built and initialised here, before the loop starts, so anything that steers its
    // set-up (debug flag, attachments, recipient) must be in place before ValiderAvec is called.
    auto* f = Fiche();
    PendantDialogueModal<TFicheEnvoiCourrierAssistance>([&](TFicheEnvoiCourrierAssistance* g) {
      AAction(g);
      // The result is set before CloseQuery so that the form weighs an OK and not another way of
      // closing.
      g->SetModalResult(mrOk);
      const bool LFerme = g->CloseQuery();
      // Read after CloseQuery, since a refusal moves the focus. With no focused field the caller's
      // string stays as it was, which is why the accepted case of the order test expects an empty
      // name.
      if (AFocusNom && g->ChampFocus())
        *AFocusNom = g->ChampFocus()->GetName();
      g->SetModalResult(LFerme ? mrOk : mrAbort);
    });
    const TModalResult LResultat = f->ShowModal();
    f->Free();
    return LResultat;
  }
  // Writes a file of AOctets bytes in FDossier and returns its path. Random bytes hardly compress,
  // so the zipped size stays close to AOctets; a file of zeros would shrink to almost nothing and
  // never reach the size limit.
  std::string FichierAleatoire(const std::string& ANom, size_t AOctets)
  {
    std::string LContenu(AOctets, '\0');
    // A fixed seed gives the same bytes, hence the same zipped size, on each run.
    std::mt19937 LGenerateur(3);
    for (char& c : LContenu)
      c = static_cast<char>(LGenerateur());
    const std::string LChemin = FDossier + "/" + ANom;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out.
    std::ofstream(LChemin, std::ios::binary) << LContenu;
    return LChemin;
  }

  std::unique_ptr<TCacheImagesEssai> FCache;
  std::unique_ptr<TCourrierAssistanceUtile> FCourrier;
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  // Declared after FMessages because it is built from it; members are destroyed in reverse order,
  // so the registration ends before the fixture lets go of the double.
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
};
}  // namespace

TEST_F(FicheCourrierAssistance, LesPiecesJointesDecidentDesCasesEtDeLaHauteur)
{
  auto* LSans = Fiche();
  EXPECT_FALSE(LSans->PanelPiecesJointes()->GetVisible());
  // Height of a form with no attachment, the baseline for the growth measured on the second form.
  const int LHauteurSans = LSans->ClientHeight();

  // Three attachments for two boxes: one normal, one unavailable, and one too many.
  FCourrier->PiecesJointes() = {
    IPtr<IPieceJointeCourrierAssistance>(Creer<TCaseEssai>("Journal")),
    IPtr<IPieceJointeCourrierAssistance>(Creer<TCaseEssai>("Indisponible", false)),
    IPtr<IPieceJointeCourrierAssistance>(Creer<TCaseEssai>("Troisième")),
  };
  auto* LAvec = Fiche();
  EXPECT_TRUE(LAvec->PanelPiecesJointes()->GetVisible());
  // The form must grow by exactly the height of the panel it reveals, so the other controls lose
  // no room.
  EXPECT_EQ(LAvec->ClientHeight() - LHauteurSans, LAvec->PanelPiecesJointes()->GetHeight());
  EXPECT_EQ(LAvec->CBPieceJointe(0)->GetCaption(), "Journal");
  EXPECT_TRUE(LAvec->CBPieceJointe(0)->GetEnabled());
  EXPECT_EQ(LAvec->CBPieceJointe(1)->GetCaption(), "Indisponible");
  EXPECT_FALSE(LAvec->CBPieceJointe(1)->GetEnabled());
  // No user-files attachment: no paper clip.
  EXPECT_FALSE(LAvec->PanelPiecesJointesUtilisateur()->GetVisible());
  // The third gets no box, and OK sends the disabled one unticked.
  FCourrier->SetEmailContact("support@editeur.fr");
  LSans->Free();
  LAvec->Free();
  // The action does nothing, so the change seen on the second attachment comes from OK alone.
  EXPECT_EQ(ValiderAvec([](TFicheEnvoiCourrierAssistance*) {}), mrOk);
  EXPECT_TRUE(FCourrier->PiecesJointes()[0]->GetJointe());
  EXPECT_FALSE(FCourrier->PiecesJointes()[1]->GetJointe());
  // Without a box there is nothing to copy back, so this one keeps the ticked state it started
  // with.
  EXPECT_TRUE(FCourrier->PiecesJointes()[2]->GetJointe());
  EXPECT_EQ(FMessages->Textes, std::vector<std::string>{});
}

TEST_F(FicheCourrierAssistance, OKRefuseDansLOrdreEtMetLeFocusSurLeChamp)
{
  const std::string LTicket = Avertissement + "Le format du numéro de ticket est incorrect (exemple : 16335-A564 ou #12356 ou 12356).";
  struct TCas
  {
    const char* Nom;
    const char* Email;
    const char* Ticket;
    const char* Focus;
    std::vector<std::string> Messages;
  };
  // The first case has both fields wrong and expects the address message alone: the address is
  // weighed first and its refusal stops the checks. The second corrects the address so that the
  // ticket's turn comes.
  const TCas LCas[] = {
    {"adresse sans point avant le ticket",
     "martin@lycee",
     "abc",
     "EditEmail",
     {Avertissement + "Le format de votre adresse e-mail est incorrect."}},
    {"ticket abc", "martin@lycee.fr", "abc", "EditNumTicket", {LTicket}},
    {"complet", "martin@lycee.fr", "16335-A564", "", {}},
  };
  FCourrier->SetEmailContact("support@editeur.fr");
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The double and the request are shared by the three cases; without this, messages of an
    // earlier case would be compared again.
    FMessages->Textes.clear();
    std::string LFocus;
    const TModalResult LResultat = ValiderAvec(
      [&](TFicheEnvoiCourrierAssistance* f) {
        f->EditEmail()->SetText(C.Email);
        // Setting the text in code does not make the user leave the field, so the exit handler is
        // called by hand.
        f->EditEmail()->OnExit(f->EditEmail());
        f->EditNumTicket()->SetText(C.Ticket);
        f->EditNumTicket()->OnExit(f->EditNumTicket());
      },
      &LFocus);
    EXPECT_EQ(FMessages->Textes, C.Messages);
    EXPECT_EQ(LFocus, C.Focus);
    EXPECT_EQ(LResultat, C.Messages.empty() ? mrOk : mrAbort);
    // The address typed reaches the request even when OK is refused: after the first case it holds
    // "martin@lycee", no longer the address given in SetUp.
    EXPECT_EQ(FCourrier->AdresseExpediteur(), C.Email);
  }
}

TEST_F(FicheCourrierAssistance, LesFichiersDeposesRejoignentCeuxDeLUtilisateurEtLeurTailleEstBornee)
{
  FCourrier->SetEmailContact("support@editeur.fr");
  IPtr<IPieceJointeFichiersLibres> LLibres = CreerPieceJointeFichiersLibres();
  // The list gets its own reference to the same object, and LLibres keeps another, so the files
  // can still be counted once the form is gone.
  FCourrier->PiecesJointes() = {IPtr<IPieceJointeCourrierAssistance>(LLibres.get())};
  const std::string LPetit = FichierAleatoire("petit.pdf", 100);
  // Random content stays over 8 000 000 bytes once zipped, yet under 8 x 1 048 576 = 8 388 608, so
  // the way a megabyte is counted matters here.
  const std::string LGros = FichierAleatoire("gros.pdf", 8100000);
  std::string LTexteAvant, LTexteApres, LFocus;
  const TModalResult LResultat = ValiderAvec(
    [&](TFicheEnvoiCourrierAssistance* f) {
      LTexteAvant = f->TextePiecesJointes();
      InjecterFichiersDeposes(f->Handle(), {LPetit, LGros}, {30, 30});
      // Lets the pending messages run, so that the drop has been handled before the text is read.
      Application->ProcessMessages();
      LTexteApres = f->TextePiecesJointes();
    },
    &LFocus);
  EXPECT_EQ(LTexteAvant, "Glisser vos fichiers");
  EXPECT_EQ(LTexteApres, "petit.pdf; gros.pdf;");
  // The refusal removes nothing: both files remain, and it is up to the user to take some back.
  ASSERT_EQ(LLibres->PiecesJointes().size(), 2u);
  // Over 8 MB once zipped: the warning names 8, the form stays.
  EXPECT_EQ(FMessages->Textes,
            (std::vector<std::string>{Avertissement +
                                      "Taille des pièces jointes trop importante. La totalité des pièces jointes "
                                      "comprésées ne peut dépasser 8 Mo.\r\nVeuillez enlever des pièces jointes."}));
  EXPECT_EQ(LFocus, "VnEditPiecesJointes");
  EXPECT_EQ(LResultat, mrAbort);
}

TEST_F(FicheCourrierAssistance, AnnulerALaPremiereEtapeNEnvoieRien)
{
  TEtapesCourrierAssistanceFiches LEtapes;
  // Registered before Lancer, which opens the first form itself and does not return until the
  // wizard ends.
  PendantDialogueModal<TFicheEnvoiCourrierAssistance>([](TFicheEnvoiCourrierAssistance* f) {
    EXPECT_EQ(f->BtnValider()->GetCaption(), "Suivant");
    f->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(TCourrierAssistanceUtile::Lancer(Identite(), FSessions, FAttente, nullptr, {}, objBaseJointeAChoisir, &LEtapes));
  EXPECT_EQ(FMessages->Textes, std::vector<std::string>{});
}

// One case a line: the selection in "a.pdf; bé.pdf; c.pdf;" (start, length), the key; then what
// the edit shows.
TEST_F(FicheCourrierAssistance, SupprimerRetireLesFichiersQueLaSelectionTouche)
{
  // Positions count characters from 0: "a.pdf;" covers 0 to 5, "bé.pdf;" 7 to 13, "c.pdf;" 15 to
  // 20, with spaces at 6 and 14, and 21 is the end of the text.
  struct TCas
  {
    const char* Nom;
    int Debut, Longueur;
    WPARAM Touche;
    bool ToutSelectionner;
    const char* Reste;
  };
  // A bare cursor at 0 or 21 touches no file, while one at 6, just past the first semicolon,
  // already belongs to the second file. A selection from 4 of length 5 runs to 9, so it touches
  // the first two files and leaves "c.pdf;". A selection starting at 0 does remove the first file,
  // unlike the cursor alone.
  const TCas LCas[] = {
    {"curseur au début", 0, 0, VK_DELETE, false, "a.pdf; bé.pdf; c.pdf;"},
    {"curseur dans le premier", 3, 0, VK_BACK, false, "bé.pdf; c.pdf;"},
    {"curseur après le premier ;", 6, 0, VK_DELETE, false, "a.pdf; c.pdf;"},
    {"curseur dans le nom accentué", 9, 0, VK_DELETE, false, "a.pdf; c.pdf;"},
    {"curseur après le dernier ;", 21, 0, VK_BACK, false, "a.pdf; bé.pdf; c.pdf;"},
    {"curseur avant le dernier ;", 20, 0, VK_BACK, false, "a.pdf; bé.pdf;"},
    {"sélection sur deux fichiers", 4, 5, VK_DELETE, false, "c.pdf;"},
    {"sélection depuis le début", 0, 2, VK_BACK, false, "bé.pdf; c.pdf;"},
    {"double-clic puis Suppr", 3, 0, VK_DELETE, true, "Glisser vos fichiers"},
    {"autre touche", 3, 0, VK_LEFT, false, "a.pdf; bé.pdf; c.pdf;"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // A new list for each case, because the key removes files from it.
    IPtr<IPieceJointeFichiersLibres> LLibres = CreerPieceJointeFichiersLibres();
    FCourrier->PiecesJointes() = {IPtr<IPieceJointeCourrierAssistance>(LLibres.get())};
    auto* f = Fiche();
    f->AjouterFichiers({FichierAleatoire("a.pdf", 10), FichierAleatoire("bé.pdf", 10), FichierAleatoire("c.pdf", 10)});
    // The positions in the table mean nothing for another text, so the case stops here if it
    // differs.
    ASSERT_EQ(f->TextePiecesJointes(), "a.pdf; bé.pdf; c.pdf;");
    TVnEdit* e = f->VnEditPiecesJointes();
    e->SetSelStart(C.Debut);
    e->SetSelLength(C.Longueur);
    if (C.ToutSelectionner) {
      e->DblClick();
      // 21 is the length in characters; the accented letter counts once, though it takes two bytes
      // in UTF-8.
      EXPECT_EQ(e->GetSelLength(), 21);
    }
    WPARAM LTouche = C.Touche;
    e->KeyDown(LTouche, {});
    EXPECT_EQ(f->TextePiecesJointes(), C.Reste);
    f->Free();
  }
}

TEST_F(FicheCourrierAssistance, LeDestinataireChangeParUnDoubleClicAvecShiftEtCtrl)
{
  // The option is global to the program, so its value is kept here and put back once the dialog
  // has closed.
  const bool LDebug = GOptionsCommunProduits.debug;
  FCourrier->SetEmailContact("support@editeur.fr");
  auto* LSansDebug = Fiche();
  EXPECT_FALSE(LSansDebug->LabelAdresseDestinataire()->GetParent()->GetVisible());
  LSansDebug->Free();

  // Must come before ValiderAvec, which builds the form whose recipient line is expected to show.
  GOptionsCommunProduits.debug = true;
  const TModalResult LResultat = ValiderAvec([&](TFicheEnvoiCourrierAssistance* f) {
    TVnLabel* l = f->LabelAdresseDestinataire();
    EXPECT_TRUE(l->GetParent()->GetVisible());
    EXPECT_EQ(l->GetCaption(), "A support@editeur.fr");
    // Without both keys nothing opens.
    NoterEtatTouche(VK_SHIFT, true);
    // Shift alone is held: the address must stay unchanged, and no action is registered yet for a
    // second dialog.
    l->DblClick();
    EXPECT_EQ(FCourrier->EmailContact(), "support@editeur.fr");
    NoterEtatTouche(VK_CONTROL, true);
    // Registered just before the second double-click, which blocks until the address dialog
    // closes.
    PendantDialogueModal<TFicheChangementAdresseContact>([](TFicheChangementAdresseContact* g) {
      EXPECT_EQ(g->EdtEmailContact()->GetText(), "support@editeur.fr");
      g->EdtEmailContact()->SetText("essais@editeur.fr");
      g->SetModalResult(mrOk);
    });
    l->DblClick();
    // The noted key states outlast the form, so both keys are released before anything else can
    // read them.
    NoterEtatTouche(VK_SHIFT, false);
    NoterEtatTouche(VK_CONTROL, false);
    // The label follows at once, while the form is still open, and keeps its "A " prefix.
    EXPECT_EQ(l->GetCaption(), "A essais@editeur.fr");
  });
  GOptionsCommunProduits.debug = LDebug;
  EXPECT_EQ(LResultat, mrOk);
  EXPECT_EQ(FCourrier->EmailContact(), "essais@editeur.fr");
}

TEST_F(FicheCourrierAssistance, LesSaisiesSAlignentApresLeLibelleLePlusLargeEtLesLibellesSontGras)
{
  FCourrier->SetFonctionsDemandes({TypeFonctionDemandeWDI::Create(12, "Sauvegardes")});
  auto* f = Fiche();
  PendantDialogueModal<TFicheEnvoiCourrierAssistance>([](TFicheEnvoiCourrierAssistance* g) {
    const std::pair<const char*, TControl*> LLignes[] = {
      {"LabelNom", g->EditNom()},
      {"LabelEmail", g->EditEmail()},
      {"LabelNumTicket", g->EditNumTicket()},
      {"LabelObjet", g->EditObjet()},
      {"LabelFonctionDemande", g->ComboFonction()},
    };
    // First pass: finds the right edge of the label that reaches furthest. The second pass needs
    // it complete before it can judge the edits.
    int LPlusLarge = 0;
    for (const auto& [LNom, LSaisie] : LLignes) {
      auto* l = dynamic_cast<TVnLabel*>(g->FindComponent(LNom));
      // Inside a lambda, a failed ASSERT leaves the lambda and not the test; it still prevents the
      // null label from being read below.
      ASSERT_NE(l, nullptr) << LNom;
      EXPECT_TRUE(l->GetFont().GetStyle().Contient(fsBold)) << LNom;
      LPlusLarge = std::max(LPlusLarge, l->GetLeft() + l->GetWidth());
    }
    for (const auto& [LNom, LSaisie] : LLignes) {
      EXPECT_EQ(LSaisie->GetLeft(), g->EditNom()->GetLeft()) << LNom;
      EXPECT_GT(LSaisie->GetLeft(), LPlusLarge) << LNom;
      // With the check above, the gap is 1 to 19 pixels: if the widest label ends at 120, the
      // edits must start between 121 and 139.
      EXPECT_LT(LSaisie->GetLeft(), LPlusLarge + 20) << LNom;
    }
    EXPECT_TRUE(dynamic_cast<TVnLabel*>(g->FindComponent("LabelReference"))->GetFont().GetStyle().Contient(fsBold));
  });
  f->ShowModal();
  f->Free();
}
