/*
 * Checks how a chosen path is validated, how local files and folders are tested, read and written,
 * and how the requests to the system dialog are built and their answers used. Server rules run
 * against a small in-memory disk that records its questions, with a message service that records
 * texts and gives a preset reply. Local rules run in a temporary folder, with a dialog double that
 * keeps the requests and returns a preset answer. Both doubles are reached through the global
 * extension dictionary, so the fixtures register them on construction and remove them on
 * destruction.
 */
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Selections/ChoixFichierLocal.h"
#include "CommunProduits/Affichage/Selections/ControleCheminADistance.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

namespace fs = std::filesystem;

namespace
{

// A message service that records "kind|text" and answers the questions with AReponse.
class TMessagesEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  // The kind is stored as its number: the expected texts show "1" for the replace question. Only a
  // confirmation gets Reponse; other kinds are answered with mrOk, so changing Reponse affects
  // nothing else.
  int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage, TControl*, bool,
                   bool, TypeEmpilement, TypeOptionsMessage) override
  {
    Textes.push_back(std::to_string(AGenre) + "|" + ATexte);
    Titres.push_back(ATitre);
    return AGenre == gmConfirmation ? Reponse : mrOk;
  }
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    return mrOk;
  }
  bool EstInteractif() override { return true; }
  std::vector<std::string> Textes;
  std::vector<std::string> Titres;
  int32_t Reponse = mrYes;
};

// Keeps the message service registered for as long as this object lives. The service is wrapped in
// a stack because the dictionary is asked for the stack's interface, not for the service's own.
class TInscriptionMessages
{
public:
  explicit TInscriptionMessages(const IPtr<TMessagesEssai>& AMessages)
      : FPile(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(AMessages.get())))
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
  }
  ~TInscriptionMessages() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }

private:
  IPtr<TPileGestionMessageSimple> FPile;
};

// The disk of a server as the tests see it: existing folders and files, and the files it may
// write. Every question is recorded as "F|path|w" or "D|path|w".
struct TServeurEssai
{
  std::set<std::string> Dossiers;
  std::set<std::string> Fichiers;
  std::set<std::string> NonModifiables;
  // When it is not empty, each question is still recorded and then throws this text, as a server
  // that fails would.
  std::string Erreur;
  std::vector<std::string> Questions;
  std::vector<std::string> AvecProgression;  // the questions the user waits for with a cursor

  // The returned function works on this object through its pointer, so the server has to outlive
  // it; sets changed later are seen by testers already handed out.
  TTesteurAccesChemin Testeur()
  {
    return [this](const std::string& AChemin, bool AEstUnFichier, bool AEcriture, bool AProgression) {
      // Recorded before any answer or exception, so a question that fails is counted as well.
      Questions.push_back(std::string(AEstUnFichier ? "F|" : "D|") + AChemin + (AEcriture ? "|w" : "|"));
      if (AProgression)
        AvecProgression.push_back(Questions.back());
      if (!Erreur.empty())
        throw std::runtime_error(Erreur);
      // For a folder only its existence counts: the write flag is recorded but doesn't change the
      // answer.
      if (!AEstUnFichier)
        return Dossiers.contains(AChemin);
      // A file that doesn't exist is refused for reading and writing alike; NonModifiables matters
      // only when writing is asked.
      return Fichiers.contains(AChemin) && !(AEcriture && NonModifiables.contains(AChemin));
    };
  }
};

// Gives the server one folder with a writable and a read-only file, and answers yes to questions
// unless a test changes Reponse.
class ValidationCheminADistance : public ::testing::Test
{
protected:
  ValidationCheminADistance()
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    Serveur.Dossiers = {"D:\\Exports\\"};
    Serveur.Fichiers = {"D:\\Exports\\bilan.xml", "D:\\Exports\\fige.xml"};
    Serveur.NonModifiables = {"D:\\Exports\\fige.xml"};
  }
  ~ValidationCheminADistance() override { FinaliserFenetres(); }
  // AChemin goes in and out: it may come back with the default extension. The fixed arguments ask
  // for a file, not a folder, and exempt no path from the write test.
  bool Valider(std::string& AChemin, bool AEnregistrement, const std::string& AExtension = "")
  {
    return ValiderCheminChoisi(AChemin, "Choix", AExtension, true, AEnregistrement, {}, Serveur.Testeur());
  }
  TServeurEssai Serveur;
  IPtr<TMessagesEssai> Messages = Creer<TMessagesEssai>();
  // Declared after Messages because it is built from it; destruction runs the other way, so the
  // registration ends before this handle is released.
  TInscriptionMessages Inscription{Messages};
};

TEST(ExtensionParDefaut, AjouteeSeulementAUnNomSansExtension)
{
  struct TCas
  {
    const char* Chemin;
    const char* Extension;
    const char* Attendu;
  };
  // Only a dot inside the file name counts: the one in "Exp.orts" is ignored, and the leading dot
  // of ".profil" doesn't start an extension, so ".xml" is still added. A path ending with its
  // separator has no name and stays as it is.
  const TCas LCas[] = {
    {"D:\\Exports\\bilan", "xml", "D:\\Exports\\bilan.xml"},
    {"D:\\Exports\\bilan", ".xml", "D:\\Exports\\bilan.xml"},
    {"D:\\Exports\\bilan.csv", "xml", "D:\\Exports\\bilan.csv"},
    {"D:\\Exp.orts\\bilan", "xml", "D:\\Exp.orts\\bilan.xml"},
    {"D:\\Exports\\.profil", "xml", "D:\\Exports\\.profil.xml"},
    {"D:\\Exports\\bilan", "", "D:\\Exports\\bilan"},
    {"D:\\Exports\\", "xml", "D:\\Exports\\"},
    {"/srv/partage/bilan", "xml", "/srv/partage/bilan.xml"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Chemin);
    EXPECT_EQ(AjouterExtensionParDefaut(c.Chemin, c.Extension), c.Attendu);
  }
  // The folder part keeps its final separator, so folder and name put together give the path back;
  // for a path that is only a folder the name is empty.
  EXPECT_EQ(DossierCheminADistance("\\\\srv\\partage\\a.txt"), "\\\\srv\\partage\\");
  EXPECT_EQ(NomCheminADistance("D:\\Exports\\"), "");
}

TEST_F(ValidationCheminADistance, UnFichierIllisibleResteRefuseAvecSonMessage)
{
  std::string LChemin = "D:\\Exports\\absent.xml";
  EXPECT_FALSE(Valider(LChemin, false));
  ASSERT_EQ(Messages->Textes.size(), 1u);
  // The path, the reason and the advice are separated by "\r\n" within one message, and the
  // caller's title goes with it.
  EXPECT_EQ(Messages->Textes[0],
            "0|D:\\Exports\\absent.xml\r\nFichier inaccessible par le serveur\r\nVérifiez le nom du fichier et réessayez");
  EXPECT_EQ(Messages->Titres[0], "Choix");
}

TEST_F(ValidationCheminADistance, EnregistrementSelonLeFichierEtSonDossier)
{
  struct TCas
  {
    const char* Chemin;
    int32_t Reponse;
    bool Accepte;
    const char* Message;  // "" when none
  };
  // Follows the order of the checks. A new file in a known folder passes in silence, and an
  // existing one asks before it is replaced. The read-only file gives its refusal and no question,
  // although the reply would be yes: the write test comes before the confirmation.
  const TCas LCas[] = {
    {"D:\\Exports\\nouveau.xml", mrYes, true, ""},
    {"D:\\Exports\\bilan.xml", mrYes, true, "1|D:\\Exports\\bilan.xml\r\nVoulez-vous remplacer ce fichier ?"},
    {"D:\\Exports\\bilan.xml", mrNo, false, "1|D:\\Exports\\bilan.xml\r\nVoulez-vous remplacer ce fichier ?"},
    {"D:\\Exports\\", mrYes, false, "0|Vous devez fournir un nom de fichier"},
    {"D:\\Absent\\x.xml", mrYes, false,
     "0|D:\\Absent\\\r\nRépertoire inaccessible par le serveur\r\nVous devez sélectionner un répertoire existant"},
    {"D:\\Exports\\a?b.xml", mrYes, false, "3|Un nom de fichier ne peut pas contenir les caractères suivants : \\/:*?\"<>|"},
    {"D:\\Exports\\fige.xml", mrYes, false,
     "0|D:\\Exports\\fige.xml\r\nLe serveur ne peut pas écrire ce fichier\r\nChoisissez un autre nom"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Chemin);
    Messages->Textes.clear();
    // Set on every turn, since the same path is accepted with mrYes and refused with mrNo.
    Messages->Reponse = c.Reponse;
    std::string LChemin = c.Chemin;
    EXPECT_EQ(Valider(LChemin, true), c.Accepte);
    // An empty expected text means that no message may appear. Otherwise the whole list is
    // compared, so a second message would fail the test too.
    if (*c.Message)
      EXPECT_EQ(Messages->Textes, std::vector<std::string>{c.Message});
    else
      EXPECT_TRUE(Messages->Textes.empty());
  }
}

TEST_F(ValidationCheminADistance, LExtensionParDefautEstTesteeEtRendue)
{
  std::string LChemin = "D:\\Exports\\bilan";
  EXPECT_TRUE(Valider(LChemin, false, "xml"));
  EXPECT_EQ(LChemin, "D:\\Exports\\bilan.xml");
  // The server is asked about the completed name. Testing "bilan" and adding ".xml" afterwards
  // would check one file and return another.
  EXPECT_EQ(Serveur.Questions, std::vector<std::string>{"F|D:\\Exports\\bilan.xml|"});
}

TEST_F(ValidationCheminADistance, UnNomVideResteVideMalgreLExtensionParDefaut)
{
  std::string LChemin = "D:\\Exports\\";
  // The missing name has to be noticed in spite of the extension; with ".xml" added first, the
  // folder would turn into a file called ".xml" and pass.
  EXPECT_FALSE(Valider(LChemin, true, "xml"));
  EXPECT_EQ(Messages->Textes, std::vector<std::string>{"0|Vous devez fournir un nom de fichier"});
}

TEST_F(ValidationCheminADistance, UneErreurDuServeurSAfficheEtLaisseLeDialogueOuvert)
{
  // The tester throws, and the validation turns the exception into a message and a refusal.
  // Nothing may escape to the caller, or the dialog couldn't stay open for another try.
  Serveur.Erreur = "Délai d'attente dépassé";
  std::string LChemin = "D:\\Exports\\bilan.xml";
  EXPECT_FALSE(Valider(LChemin, true));
  EXPECT_EQ(Messages->Textes, std::vector<std::string>{"0|Délai d'attente dépassé"});
}

// Only the first test of the chosen file shows the progress cursor: the folder test and the
// write test that may follow do not, nor do the chooser's own access tests.
TEST_F(ValidationCheminADistance, SeulLePremierTestDuFichierMontreLeCurseur)
{
  // Each row lists the questions in order. When saving, a file that is absent leads to a question
  // about its folder, a file that exists to a second one about writing; when opening, one question
  // is enough.
  const struct
  {
    const char* Chemin;
    bool Enregistrement;
    std::vector<std::string> Questions;
  } LCas[] = {
    {"D:\\Exports\\neuf.xml", true, {"F|D:\\Exports\\neuf.xml|", "D|D:\\Exports\\|"}},
    {"D:\\Exports\\bilan.xml", true, {"F|D:\\Exports\\bilan.xml|", "F|D:\\Exports\\bilan.xml|w"}},
    {"D:\\Exports\\bilan.xml", false, {"F|D:\\Exports\\bilan.xml|"}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Chemin);
    Serveur.Questions.clear();
    Serveur.AvecProgression.clear();
    std::string LChemin = c.Chemin;
    (void)Valider(LChemin, c.Enregistrement);
    EXPECT_EQ(Serveur.Questions, c.Questions);
    // Compared with the first question alone, so a cursor on a later question, or on none, fails.
    EXPECT_EQ(Serveur.AvecProgression, std::vector<std::string>{c.Questions.front()});
  }
  Serveur.AvecProgression.clear();
  (void)TesterAccesFichierADistance(Serveur.Testeur(), "D:\\Exports\\neuf.xml", true);
  EXPECT_TRUE(Serveur.AvecProgression.empty());
}

TEST_F(ValidationCheminADistance, UnRepertoireEstAccepteSansQuestion)
{
  std::string LChemin = "D:\\Absent\\";
  EXPECT_TRUE(ValiderCheminChoisi(LChemin, "Choix", "", false, false, {}, Serveur.Testeur()));
  EXPECT_TRUE(Serveur.Questions.empty());
}

TEST_F(ValidationCheminADistance, UnCheminExempteNEstPasTesteEnEcriture)
{
  std::string LChemin = "D:\\Exports\\fige.xml";
  // The exempt path is written in lower case and still matches, so the comparison ignores case.
  // The file is asked for its existence, but the write question that would refuse fige.xml is left
  // out.
  EXPECT_TRUE(ValiderCheminChoisi(LChemin, "Choix", "", true, true, {"d:\\exports\\fige.xml"}, Serveur.Testeur()));
  EXPECT_EQ(Serveur.Questions, std::vector<std::string>{"F|D:\\Exports\\fige.xml|"});
}

// A file that exists is judged by its own rights: a read-only one is not writable even in a
// folder that takes new files.
TEST_F(ValidationCheminADistance, LeTestDEcritureRegardeLeFichierExistant)
{
  struct TCas
  {
    const char* Chemin;
    bool Ecriture;
    bool Attendu;
  };
  // The last two rows for writing differ in the folder alone: neuf.xml is accepted in D:\Exports\,
  // which exists, and refused in D:\Absent\, which doesn't.
  const TCas LCas[] = {
    {"D:\\Exports\\fige.xml", true, false}, {"D:\\Exports\\fige.xml", false, true},  {"D:\\Exports\\bilan.xml", true, true},
    {"D:\\Exports\\neuf.xml", true, true},  {"D:\\Exports\\neuf.xml", false, false}, {"D:\\Absent\\neuf.xml", true, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Chemin + std::string(c.Ecriture ? " w" : ""));
    EXPECT_EQ(TesterAccesFichierADistance(Serveur.Testeur(), c.Chemin, c.Ecriture), c.Attendu);
  }
}

// A folder of its own for each test, removed with everything in it.
class DossierEssai : public ::testing::Test
{
protected:
  DossierEssai()
  {
    // mkdtemp writes the final name over the X's, so the model has to be a local array that can be
    // modified, not a pointer to a literal.
    char LModele[] = "/tmp/choixfichiersXXXXXX";
    Dossier = mkdtemp(LModele);
  }
  ~DossierEssai() override
  {
    std::error_code LErreur;
    // The owner's rights are given back first, since a folder without them can't be emptied. Both
    // calls report through an error code because a destructor must not throw.
    fs::permissions(Dossier, fs::perms::owner_all, fs::perm_options::add, LErreur);
    fs::remove_all(Dossier, LErreur);
  }
  std::string Chemin(const std::string& ANom) const { return Dossier + "/" + ANom; }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk when the
  // next line of a test runs.
  void Ecrire(const std::string& ANom, const std::string& ATexte) const { std::ofstream(Chemin(ANom)) << ATexte; }
  std::string Dossier;
};

using ChoixFichierLocal = DossierEssai;

TEST_F(ChoixFichierLocal, TesterAccesSelonLeFichierEtSonDossier)
{
  Ecrire("libre.txt", "a");
  Ecrire("fige.txt", "a");
  // Mode 0444 leaves reading only. The link created next points to this file, so testing the link
  // for writing has to give the answer of its target.
  chmod(Chemin("fige.txt").c_str(), 0444);
  fs::create_symlink(Chemin("fige.txt"), Chemin("lien.txt"));
  IPtr<TGUIChoixFichierLocal> LChoix = Creer<TGUIChoixFichierLocal>(TOpenOptions{});
  struct TCas
  {
    std::string Chemin;
    bool Ecriture;
    bool Attendu;
  };
  // A missing file can be written when its folder exists: neuf.txt passes, x/neuf.txt doesn't
  // because there is no folder x. An empty path is refused.
  const TCas LCas[] = {
    {Chemin("libre.txt"), false, true}, {Chemin("libre.txt"), true, true},   {Chemin("fige.txt"), false, true},
    {Chemin("fige.txt"), true, false},  {Chemin("lien.txt"), true, false},   {Chemin("neuf.txt"), false, false},
    {Chemin("neuf.txt"), true, true},   {Chemin("x/neuf.txt"), true, false}, {"", false, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Chemin + (c.Ecriture ? " w" : ""));
    EXPECT_EQ(LChoix->TesterAcces(c.Chemin, c.Ecriture), c.Attendu);
  }
}

TEST_F(ChoixFichierLocal, LireEtEcrireLeContenu)
{
  IPtr<TGUIChoixFichierLocal> LChoix = Creer<TGUIChoixFichierLocal>(TOpenOptions{});
  std::vector<uint8_t> LContenu{1, 2, 3};
  // Neither "neuf" nor "neuf/sous" exists yet, so the write has to create the folders on the way.
  ASSERT_TRUE(LChoix->EcrireContenu(Chemin("neuf/sous/f.bin"), LContenu));
  std::vector<uint8_t> LLu;
  EXPECT_TRUE(LChoix->LireContenu(Chemin("neuf/sous/f.bin"), LLu));
  EXPECT_EQ(LLu, LContenu);
  // Writing nothing must empty the file; the three bytes written before may not remain.
  ASSERT_TRUE(LChoix->EcrireContenu(Chemin("neuf/sous/f.bin"), {}));
  EXPECT_TRUE(LChoix->LireContenu(Chemin("neuf/sous/f.bin"), LLu));
  EXPECT_TRUE(LLu.empty());
  // Filled beforehand to show that a failed read clears the buffer, so a caller never finds old
  // bytes in it.
  LLu = {9};
  EXPECT_FALSE(LChoix->LireContenu(Chemin("absent.bin"), LLu));
  EXPECT_TRUE(LLu.empty());
  EXPECT_FALSE(LChoix->LireContenu("", LLu));
  EXPECT_FALSE(LChoix->EcrireContenu("", LContenu));
}

TEST_F(ChoixFichierLocal, TesterAccesDUnRepertoire)
{
  Ecrire("f.txt", "a");
  IPtr<TGUIChoixRepertoireLocal> LChoix = Creer<TGUIChoixRepertoireLocal>(false);
  // Unlike a file, a folder has to exist: a plain file, a missing path and an empty one are
  // refused.
  EXPECT_TRUE(LChoix->TesterAcces(Dossier, true));
  EXPECT_FALSE(LChoix->TesterAcces(Chemin("f.txt"), false));
  EXPECT_FALSE(LChoix->TesterAcces(Chemin("absent"), false));
  EXPECT_FALSE(LChoix->TesterAcces("", false));
}

// The window of the choices, recording each request and answering with Reponse (nothing when
// empty).
class TDialoguesEssai : public TObjetInterfacable, public IDialoguesFichiersLocaux
{
  VN_CLASSE(TDialoguesEssai, TObjetInterfacable, IDialoguesFichiersLocaux)
public:
  // The request is recorded first, then AvantReponse runs while the dialog counts as open, then
  // the answer is given. An empty Reponse plays the cancel, and AChoix is emptied in that case
  // too.
  bool Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix) override
  {
    Demandes.push_back(ADemande);
    if (AvantReponse)
      AvantReponse(ADemande);
    AChoix = Reponse;
    return !Reponse.empty();
  }
  std::vector<TypeDemandeDialogueFichiers> Demandes;
  std::vector<std::string> Reponse;
  // Lets a test act on the disk between the opening of the dialog and its answer; left unset, it
  // is skipped.
  std::function<void(const TypeDemandeDialogueFichiers&)> AvantReponse;
};

// Adds the registered dialog to the temporary folder. Tests that need the case without a dialog
// must not use this fixture.
class DialogueFichiers : public DossierEssai
{
protected:
  DialogueFichiers()
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesFichiersLocaux::IID},
                                                        IPtr<IInterface>(static_cast<IDialoguesFichiersLocaux*>(Dialogues.get())));
  }
  ~DialogueFichiers() override { TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesFichiersLocaux::IID); }
  IPtr<TDialoguesEssai> Dialogues = Creer<TDialoguesEssai>();
};

TEST(DialogueFichiersOptions, ChaqueOptionClassiqueDonneSonOptionDeDialogue)
{
  struct TCas
  {
    TOpenOption Classique;
    TFileDialogOption Dialogue;
  };
  // Each option is converted alone and compared with a set of one, so an extra option in the
  // result fails as well.
  const TCas LCas[] = {
    {ofOverwritePrompt, fdoOverWritePrompt},
    {ofNoChangeDir, fdoNoChangeDir},
    {ofNoValidate, fdoNoValidate},
    {ofAllowMultiSelect, fdoAllowMultiSelect},
    {ofExtensionDifferent, fdoStrictFileTypes},
    {ofPathMustExist, fdoPathMustExist},
    {ofFileMustExist, fdoFileMustExist},
    {ofCreatePrompt, fdoCreatePrompt},
    {ofShareAware, fdoShareAware},
    {ofNoReadOnlyReturn, fdoNoReadOnlyReturn},
    {ofNoTestFileCreate, fdoNoTestFileCreate},
    {ofNoDereferenceLinks, fdoNoDereferenceLinks},
    {ofDontAddToRecent, fdoDontAddToRecent},
    {ofForceShowHidden, fdoForceShowHidden},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Classique));
    EXPECT_EQ(TVnDialogueFichiers::OptionsDialogue({c.Classique}), TFileDialogOptions{c.Dialogue});
  }
  // These four have no counterpart in the new dialog and disappear without an error.
  EXPECT_TRUE(TVnDialogueFichiers::OptionsDialogue({ofReadOnly, ofHideReadOnly, ofEnableSizing, ofShowHelp}).EstVide());
}

TEST(DialogueFichiersOptions, LeFiltreSeDecoupeEnCouplesNomMasque)
{
  using V = std::vector<TypeTypeFichierDialogue>;
  // The pieces between bars go in pairs, a name then its mask; a mask may hold several patterns
  // joined by ";", which stay together.
  EXPECT_EQ(TVnDialogueFichiers::DecouperFiltre("XML (*.xml)|*.xml|Textes|*.txt;*.log"),
            (V{{"XML (*.xml)", "*.xml"}, {"Textes", "*.txt;*.log"}}));
  // An odd number of pieces leaves the last one without a mask, so it serves as both: "*.bak"
  // becomes the pair "*.bak", "*.bak".
  EXPECT_EQ(TVnDialogueFichiers::DecouperFiltre("XML|*.xml|*.bak"), (V{{"XML", "*.xml"}, {"*.bak", "*.bak"}}));
  EXPECT_TRUE(TVnDialogueFichiers::DecouperFiltre("").empty());
}

TEST_F(DialogueFichiers, UnNomSeulSOuvreDansLeDossierInitial)
{
  Dialogues->Reponse = {Chemin("choisi.xml")};
  std::string LFichier = "rapport.xml";
  EXPECT_TRUE(TVnDialogueFichiers::ChoisirFichier(LFichier, "XML|*.xml", "xml", Dossier, "Titre", "Ouvrir", {ofShareAware}, nullptr));
  ASSERT_EQ(Dialogues->Demandes.size(), 1u);
  // Refers to an element of Demandes. The second ChoisirFichier below adds a request and may move
  // the elements, so the checks on LDemande have to stay above it.
  const TypeDemandeDialogueFichiers& LDemande = Dialogues->Demandes[0];
  EXPECT_EQ(LDemande.RepertoireDefaut, Dossier);
  EXPECT_EQ(LDemande.NomPropose, "rapport.xml");
  EXPECT_EQ(LDemande.Titre, "Titre");
  EXPECT_EQ(LDemande.LibelleBouton, "Ouvrir");
  EXPECT_TRUE(LDemande.AccepterViolationPartage);
  EXPECT_EQ(LFichier, Chemin("choisi.xml"));

  // A path that brings its own folder wins over the initial one: the dialog opens in /srv/donnees
  // and not in Dossier. As nothing is chosen, the path is then returned unchanged.
  LFichier = "/srv/donnees/rapport.xml";
  Dialogues->Reponse.clear();
  EXPECT_FALSE(TVnDialogueFichiers::ChoisirFichier(LFichier, "", "", Dossier, "", "", {}, nullptr));
  EXPECT_EQ(Dialogues->Demandes[1].RepertoireDefaut, "/srv/donnees");
  EXPECT_EQ(LFichier, "/srv/donnees/rapport.xml");
}

TEST_F(DialogueFichiers, LaSauvegardeProposeLExtensionSansSonPoint)
{
  std::string LFichier = "bilan";
  // No answer was prepared, so this is a cancel: the request is still recorded and can be
  // examined, while the name stays "bilan".
  EXPECT_FALSE(TVnDialogueFichiers::ChoisirFichierPourSauvegarde(LFichier, "XML|*.xml", ".xml", Dossier, "", "", {}, nullptr));
  ASSERT_EQ(Dialogues->Demandes.size(), 1u);
  EXPECT_EQ(Dialogues->Demandes[0].ExtensionDefaut, "xml");
  EXPECT_EQ(Dialogues->Demandes[0].Genre, gdfEnregistrer);
  EXPECT_EQ(LFichier, "bilan");
}

TEST_F(DialogueFichiers, UnRepertoireChoisiFinitParSonSeparateur)
{
  Dialogues->Reponse = {Dossier};
  std::string LDossier = "/srv";
  EXPECT_TRUE(TVnDialogueFichiers::ChoisirRepertoire(LDossier, "Titre", "", nullptr, false));
  // The dialog's answer has no final separator; it is added on return, so a caller can append a
  // file name directly.
  EXPECT_EQ(LDossier, Dossier + "/");
  EXPECT_EQ(Dialogues->Demandes[0].Options, (TFileDialogOptions{fdoPickFolders, fdoForceFileSystem, fdoPathMustExist}));
  EXPECT_EQ(Dialogues->Demandes[0].RepertoireDefaut, "/srv");
}

// The folder made for the choice goes away again unless something lies in it or the chosen file
// is to be written there.
TEST_F(DialogueFichiers, EnregistrerSousRetireLeDossierCreeSeulementVide)
{
  struct TCas
  {
    const char* Nom;
    bool FichierDepose;
    bool ChoixDansLeDossier;
    bool Annule;
    bool DossierReste;
  };
  // Only an empty folder that isn't the chosen destination is removed, both after a choice made
  // elsewhere and after a cancel. It stays when the chosen file goes into it, or when something
  // was put in it meanwhile.
  const TCas LCas[] = {
    {"ailleurs", false, false, false, false},
    {"annule", false, false, true, false},
    {"dedans", false, true, false, true},
    {"occupe", true, false, false, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::string LCree = Chemin(c.Nom);
    Dialogues->Reponse.clear();
    if (!c.Annule)
      Dialogues->Reponse = {c.ChoixDansLeDossier ? LCree + "/export.csv" : Chemin("export.csv")};
    // Writes into the folder while the dialog is open, which works only because the folder has
    // been created by then. The function captures this turn's variables by reference, so it is
    // replaced on every turn before it can be called again.
    Dialogues->AvantReponse = [&](const TypeDemandeDialogueFichiers&) {
      if (c.FichierDepose)
        std::ofstream(LCree + "/autre.csv") << "x";
    };
    std::string LRepertoire = LCree;
    std::string LFichier = "ex/port";
    bool LChoisi = TVnDialogueFichiers::EnregistrerLeFichierSous(LRepertoire, LFichier, true, "csv", ".csv");
    EXPECT_EQ(LChoisi, !c.Annule);
    EXPECT_EQ(fs::exists(LCree), c.DossierReste);
    const TypeDemandeDialogueFichiers& LDemande = Dialogues->Demandes.back();
    EXPECT_EQ(LDemande.TypesFichier, (std::vector<TypeTypeFichierDialogue>{{"Fichiers CSV", "*.csv"}}));
    EXPECT_EQ(LDemande.Titre, "Enregistrer les fichiers *.csv sous :");
    EXPECT_EQ(LDemande.ExtensionDefaut, "csv");
    // The new folder is where the dialog opens, given with a final "/" though LCree has none.
    EXPECT_EQ(LDemande.RepertoireDefaut, LCree + "/");
    EXPECT_TRUE(LDemande.Options.Contient(fdoOverWritePrompt));
    EXPECT_NE(LDemande.NomPropose.find('/'), 0u);
    if (c.Annule) {
      // A cancel empties the folder, which erases the path the caller had passed in.
      EXPECT_EQ(LRepertoire, "");
    } else {
      // After a choice the folder comes back without a final "/", and the file as a full path
      // without its extension: a choice of export.csv is returned as "export" behind its folder.
      std::string LDossierChoisi = c.ChoixDansLeDossier ? LCree : Dossier;
      EXPECT_EQ(LRepertoire, LDossierChoisi);
      EXPECT_EQ(LFichier, LDossierChoisi + "/export");
    }
  }
}

TEST_F(DialogueFichiers, SupprimerFichierExistant)
{
  Ecrire("f.txt", "a");
  EXPECT_TRUE(TVnDialogueFichiers::SupprimerFichierExistant(Chemin("f.txt")));
  EXPECT_FALSE(fs::exists(Chemin("f.txt")));
  // The second deletion finds nothing and answers false, as does a folder, which is left for other
  // means.
  EXPECT_FALSE(TVnDialogueFichiers::SupprimerFichierExistant(Chemin("f.txt")));
  EXPECT_FALSE(TVnDialogueFichiers::SupprimerFichierExistant(Dossier));
}

TEST(DialogueFichiersSansFenetre, RienNEstChoisi)
{
  std::string LFichier = "a.xml";
  // No dialog is registered here, since the test has no fixture. That must count as a cancel and
  // leave the name alone, not fail.
  EXPECT_FALSE(TVnDialogueFichiers::ChoisirFichier(LFichier, "", "", "/tmp", "", "", {}, nullptr));
  EXPECT_EQ(LFichier, "a.xml");
}

}  // namespace

// The choose button's caption reaches the system dialog; a choice outside any network share
// comes back unchanged with the universal form asked.
TEST_F(DialogueFichiers, LesChoixLocauxPassentLeLibelleDuBouton)
{
  IPtr<TGUIChoixFichierLocal> LFichier = Creer<TGUIChoixFichierLocal>(TOpenOptions{});
  IPtr<TGUIChoixRepertoireLocal> LRepertoire = Creer<TGUIChoixRepertoireLocal>(false);
  Dialogues->Reponse = {Chemin("choisi.xml")};
  std::string LNom = "bilan.xml";
  EXPECT_TRUE(LFichier->ChoisirFichier(LNom, false, "Ouvrir", "&Ouvrir", Dossier, "xml", {}, true));
  EXPECT_TRUE(LFichier->ChoisirFichierPourEnregistrer(LNom, false, "Enregistrer", "&Enregistrer", Dossier, "xml", {}));
  // The answer is changed from a file to a folder for the third choice. The three requests are
  // then read by index in the order of the calls.
  Dialogues->Reponse = {Dossier};
  std::string LDossier = Dossier;
  EXPECT_TRUE(LRepertoire->ChoisirRepertoire(LDossier, false, "Dossier", "&Valider"));
  ASSERT_EQ(Dialogues->Demandes.size(), 3u);
  EXPECT_EQ(Dialogues->Demandes[0].LibelleBouton, "&Ouvrir");
  EXPECT_EQ(Dialogues->Demandes[1].LibelleBouton, "&Enregistrer");
  EXPECT_EQ(Dialogues->Demandes[2].LibelleBouton, "&Valider");
}

TEST(ChoixFichierLocalUnc, UnCheminSousUnPartageMontePrendSaFormeUniverselle)
{
  // Written as a Linux mounts table: source, mount point, type and options. Handing the text over
  // makes the result independent of the machine running the test.
  const std::string LMontages = "/dev/sda1 / ext4 rw 0 0\n"
                                "//nas/public /mnt/nas cifs rw 0 0\n"
                                "//nas/public/classes /mnt/nas/classes cifs rw 0 0\n"
                                "srv:/export/home /home/partage nfs4 rw 0 0\n"
                                "tmpfs /tmp tmpfs rw 0 0\n";
  // For the CIFS share, "/mnt/nas" is replaced by "\\nas\public" and the rest follows with
  // backslashes; the NFS source "srv:/export/home" becomes "\\srv\export\home". Paths on ext4 or
  // tmpfs, and relative ones, come back unchanged, and a final separator is kept.
  const struct
  {
    const char* Chemin;
    const char* Attendu;
  } LCas[] = {
    {"/mnt/nas/bilan.xml", "\\\\nas\\public\\bilan.xml"},
    {"/mnt/nas", "\\\\nas\\public"},
    {"/mnt/nas/", "\\\\nas\\public\\"},
    // The deepest mount wins; a neighbour of the mount point is not in it.
    {"/mnt/nas/classes/6A/notes.csv", "\\\\nas\\public\\classes\\6A\\notes.csv"},
    {"/mnt/nas2/bilan.xml", "/mnt/nas2/bilan.xml"},
    {"/home/partage/anne/cv.odt", "\\\\srv\\export\\home\\anne\\cv.odt"},
    {"/tmp/bilan.xml", "/tmp/bilan.xml"},
    {"relatif.xml", "relatif.xml"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Chemin);
    EXPECT_EQ(CheminUniverselLocal(c.Chemin, LMontages), c.Attendu);
  }
}
