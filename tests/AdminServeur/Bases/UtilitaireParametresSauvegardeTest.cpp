// The backup frequencies and their entries, the texts of the annex files, and the choice of an
// archive file with the annexes ticked in its box.
#include "AdminServeur/Bases/UtilitaireParametresSauvegarde.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

using U = TUtilitaireParametresSauvegarde;

TEST(UtilitaireParametresSauvegardeTest, LesFrequencesSeConvertissentDansLesDeuxSens)
{
  struct TCas
  {
    int32_t Entree, Frequence, Heures;
  };
  // The six entries: each entry stores its frequency and is found again from it and from its hours.
  const TCas LCas[] = {{0, 24, 1}, {1, 12, 2}, {2, 6, 4}, {3, 4, 6}, {4, 2, 12}, {5, 1, 24}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Entree);
    EXPECT_EQ(U::ConvertirItemIndexEnFrequenceSauvegarde(C.Entree), C.Frequence);
    EXPECT_EQ(U::ConvertirFrequenceSauvegardeEnItemIndex(C.Frequence), C.Entree);
    EXPECT_EQ(U::ConvertirNbHeureEnItemIndexFrequence(C.Heures), C.Entree);
    EXPECT_TRUE(U::EstFrequenceProposee(C.Frequence));
  }
  // Off the table, none selected, 0: the first entry, or no frequency at all.
  for (int32_t LHorsTable : {-1, 6, 99})
    EXPECT_EQ(U::ConvertirItemIndexEnFrequenceSauvegarde(LHorsTable), 0) << LHorsTable;
  for (int32_t LHorsTable : {0, 3, 8, 48}) {
    EXPECT_EQ(U::ConvertirFrequenceSauvegardeEnItemIndex(LHorsTable), 0) << LHorsTable;
    EXPECT_EQ(U::ConvertirNbHeureEnItemIndexFrequence(LHorsTable), 0) << LHorsTable;
    EXPECT_FALSE(U::EstFrequenceProposee(LHorsTable)) << LHorsTable;
  }
}

TEST(UtilitaireParametresSauvegardeTest, UneFrequenceHorsListeSeLitEnHeures)
{
  EXPECT_EQ(U::TexteFrequenceHorsListe(3), "Toutes les 8 heures");
  EXPECT_EQ(U::TexteFrequenceHorsListe(5), "Toutes les 4 heures");
  EXPECT_EQ(U::TexteFrequenceHorsListe(0), "Toutes les 24 heures");
  EXPECT_EQ(U::TexteFrequenceHorsListe(48), "Toutes les heures");
  GOptionsCommunProduits.sauvegardeserveur.enminutes = true;
  EXPECT_EQ(U::TexteFrequenceHorsListe(3), "8 min");
  GOptionsCommunProduits.sauvegardeserveur = {};
}

TEST(UtilitaireParametresSauvegardeTest, LesAnnexesOntLeursTextes)
{
  struct TCas
  {
    TypeFichierAnnexeArchive Fichier;
    const char* Texte;
  };
  const TCas LCas[] = {{FAA_Photos, "Photos"},
                       {FAA_LettresTypes, "Modèles de documents"},
                       {FAA_EnvoiDocumentArchive, "Historique des documents envoyés"},
                       {FAA_DocumentsJoints, "Documents joints"},
                       {FAA_JournalEvt, "Journal d'événements"},
                       {FAA_QCM, "QCM"},
                       {FAA_FormatImp, "Modèles d'impression"},
                       {FAA_FormatImpExp, "Paramètres d'import et d'export"},
                       {FAA_ImageFondEcran, "Images de fond des espaces"},
                       {FAA_ModelesDocuments, "Modèles de documents"}};
  for (const TCas& C : LCas)
    EXPECT_EQ(LibelleFichierAnnexeArchive(C.Fichier), C.Texte);
  // The kinds that no caller offers still read as something.
  for (int v = 0; v <= static_cast<int>(FAA_ImagePageEtablissement); ++v)
    EXPECT_FALSE(LibelleFichierAnnexeArchive(static_cast<TypeFichierAnnexeArchive>(v)).empty()) << v;
}

namespace
{
class ComboFrequencesTest : public FicheEssai
{};
}  // namespace

TEST_F(ComboFrequencesTest, LesSixEntreesEnHeuresOuEnMinutes)
{
  auto* c = Ajouter<TVnComboBox>(FFiche);
  c->AddItem("ancienne");
  U::RemplirComboBoxFrequenceSauvegardes(c);
  EXPECT_EQ(c->GetItems(),
            (std::vector<std::string>{"Toutes les heures", "Toutes les 2 heures", "Toutes les 4 heures", "Toutes les 6 heures",
                                      "Toutes les 12 heures", "Toutes les 24 heures"}));
  GOptionsCommunProduits.sauvegardeserveur.enminutes = true;
  U::RemplirComboBoxFrequenceSauvegardes(c);
  GOptionsCommunProduits.sauvegardeserveur = {};
  EXPECT_EQ(c->GetItems(), (std::vector<std::string>{"1 min", "2 min", "4 min", "6 min", "12 min", "24 min"}));
}

namespace
{
// The save dialog of this machine, recording each request and answering with Reponse (nothing
// when empty).
class TDialoguesEssai : public TObjetInterfacable, public IDialoguesFichiersLocaux
{
  VN_CLASSE(TDialoguesEssai, TObjetInterfacable, IDialoguesFichiersLocaux)
public:
  bool Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix) override
  {
    Demandes.push_back(ADemande);
    AChoix = Reponse;
    return !Reponse.empty();
  }
  std::vector<TypeDemandeDialogueFichiers> Demandes;
  std::vector<std::string> Reponse;
};

class ChoixArchiveAvecAnnexesTest : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesFichiersLocaux::IID},
                                                        IPtr<IInterface>(static_cast<IDialoguesFichiersLocaux*>(FDialogues.get())));
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesFichiersLocaux::IID);
    FichePrincipaleEssai::TearDown();
  }
  bool Choisir(TypeFichiersAnnexesArchives AProposes, TypeFichiersAnnexesArchives& AChoisis)
  {
    return ChoisirFichierArchiveAvecAnnexes(FNom, AProposes, AChoisis, FFiltres, ".archs", "/srv/archives", "Archiver sous",
                                            {ofOverwritePrompt}, FFiche);
  }
  // Inside the box: its check boxes' captions in order, then the ticks asked and the button.
  void RepondreBoite(const std::vector<std::string>& ACoches, TVnBDBouton ABouton)
  {
    PendantDialogueModal<TVnConfirmationNCheckBox>([this, ACoches, ABouton](TVnConfirmationNCheckBox* b) {
      FQuestion = b->GetTexteQuestion();
      for (const auto& [LNom, LControle] : b->FrameNCheck()->Liste()) {
        auto* LCase = dynamic_cast<TVnCheckBox*>(LControle);
        ASSERT_NE(LCase, nullptr);
        FCaptions.push_back(LCase->GetCaption());
        EXPECT_FALSE(LCase->GetChecked());
        for (const std::string& LCoche : ACoches)
          if (LCoche == LCase->GetCaption())
            LCase->SetChecked(true);
      }
      b->SetBoutonEnfonce(ABouton);
      b->SetModalResult(TVnCustomBoiteDeDialogue::ResultatDuBouton(ABouton));
    });
  }
  IPtr<TDialoguesEssai> FDialogues = Creer<TDialoguesEssai>();
  const TypeDefinitionsFiltre FFiltres{{{"Archives sécurisées", ".archs"}}, false};
  std::string FNom = "Lycee(bvn).archs";
  std::string FQuestion;
  std::vector<std::string> FCaptions;
};
}  // namespace

TEST_F(ChoixArchiveAvecAnnexesTest, SansAnnexeProposeeLaBoiteEstSautee)
{
  FDialogues->Reponse = {"/srv/archives/Lycee(bvn).archs"};
  TypeFichiersAnnexesArchives LChoisis{FAA_QCM};
  ASSERT_TRUE(Choisir({}, LChoisis));
  EXPECT_EQ(LChoisis, (TypeFichiersAnnexesArchives{FAA_QCM}));
  EXPECT_EQ(FNom, "/srv/archives/Lycee(bvn).archs");
  ASSERT_EQ(FDialogues->Demandes.size(), 1U);
  const TypeDemandeDialogueFichiers& D = FDialogues->Demandes[0];
  EXPECT_EQ(D.Genre, gdfEnregistrer);
  EXPECT_EQ(D.Titre, "Archiver sous");
  EXPECT_EQ(D.NomPropose, "Lycee(bvn).archs");
  EXPECT_EQ(D.RepertoireDefaut, "/srv/archives");
  EXPECT_EQ(D.ExtensionDefaut, "archs");
  EXPECT_TRUE(D.Options.Contient(fdoOverWritePrompt));
  EXPECT_TRUE(FCaptions.empty());
}

TEST_F(ChoixArchiveAvecAnnexesTest, LesAnnexesCocheesSontLesChoisies)
{
  FDialogues->Reponse = {"/srv/archives/Lycee(bvn).archs"};
  TypeFichiersAnnexesArchives LChoisis{FAA_Photos, FAA_JournalEvt};
  RepondreBoite({"QCM"}, VnBOK);
  ASSERT_TRUE(Choisir({FAA_QCM, FAA_Photos}, LChoisis));
  EXPECT_EQ(FQuestion, "Ajouter à l'archive les fichiers externes suivants :");
  EXPECT_EQ(FCaptions, (std::vector<std::string>{"Photos", "QCM"}));
  EXPECT_EQ(LChoisis, (TypeFichiersAnnexesArchives{FAA_QCM}));
  EXPECT_EQ(FDialogues->Demandes.size(), 1U);
}

TEST_F(ChoixArchiveAvecAnnexesTest, DeuxAnnexesDeMemeTexteSeDistinguent)
{
  FDialogues->Reponse = {"/srv/archives/a.archs"};
  TypeFichiersAnnexesArchives LChoisis;
  RepondreBoite({}, VnBOK);
  ASSERT_TRUE(Choisir({FAA_LettresTypes, FAA_ModelesDocuments}, LChoisis));
  EXPECT_EQ(FCaptions, (std::vector<std::string>{"Modèles de documents", "Modèles de documents"}));
  EXPECT_TRUE(LChoisis.EstVide());
}

TEST_F(ChoixArchiveAvecAnnexesTest, UneBoiteOuUnEnregistrementAnnuleRepondNon)
{
  FDialogues->Reponse = {"/srv/archives/a.archs"};
  TypeFichiersAnnexesArchives LChoisis{FAA_Photos};
  RepondreBoite({"Photos"}, VnBCancel);
  EXPECT_FALSE(Choisir({FAA_Photos}, LChoisis));
  EXPECT_TRUE(FDialogues->Demandes.empty()) << "the save dialog does not open after a cancelled box";
  EXPECT_EQ(FNom, "Lycee(bvn).archs");
  FDialogues->Reponse.clear();
  EXPECT_FALSE(Choisir({}, LChoisis));
  EXPECT_EQ(FNom, "Lycee(bvn).archs");
}

TEST_F(ChoixArchiveAvecAnnexesTest, LInscriptionRendLesAnnexesChoisiesParmiLesProposees)
{
  IPtr<IChoixFichierParametresSauvegarde> LChoix = TSingletonDictionnaireExtensions::Get<IChoixFichierParametresSauvegarde>(true);
  ASSERT_TRUE(LChoix);
  FDialogues->Reponse = {"/srv/archives/b.archs"};
  TypeFichiersAnnexesArchives LAnnexes{FAA_Photos, FAA_DocumentsJoints};
  RepondreBoite({"Documents joints"}, VnBOK);
  std::string LNom = "b.archs";
  ASSERT_TRUE(LChoix->ChoisirFichierParametresSauvegarde(LNom, 0, LAnnexes, FFiltres, ".archs", "Archiver", {}));
  EXPECT_EQ(LNom, "/srv/archives/b.archs");
  EXPECT_EQ(LAnnexes, (TypeFichiersAnnexesArchives{FAA_DocumentsJoints}));
}
