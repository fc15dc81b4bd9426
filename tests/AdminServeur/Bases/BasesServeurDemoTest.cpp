// The database screens over the demonstration server in a process of its own: a manual backup
// made through the console's adapter is listed with the counts of its card, and putting it into
// service from the backups page's entry restarts the server, after which the console connects
// again and finds the base in service restored; the information dialog shows the history and,
// for a new base made through the grid dialog, its grid; a local archive of the base in service
// holds the product's annexes. Each scenario runs in a child process,
// with the window back end the dialogs need.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "AdminServeur/Bases/CarteIdentite.h"
#include "AdminServeur/Bases/FicheCPArchivageEtSauvegarde.h"
#include "AdminServeur/Bases/FicheRestaurationBase.h"
#include "AdminServeur/Bases/FicheConfigurationGrilleHoraire.h"
#include "AdminServeur/Bases/InformationBase.h"
#include "AdminServeur/Bases/RechercheFichiers.h"
#include "AdminServeur/Bases/FicheImportAutoKlt.h"
#include "AdminServeur/Bases/FrameCP_ExportParPartenaire.h"
#include "AdminServeur/Bases/FrameHlv_ExportBrevane.h"
#include "AdminServeur/Bases/FrameHlv_ExportKltVersENT.h"
#include "AdminServeur/Machine/DialogueTestAccesInternet.h"
#include "AdminServeur/Machine/SessionsClientsHttpAppGraphique.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "tests/CommunProduits/Securite/ProxyConfigTests.h"
#include "AdminServeur/Bases/FrameHlv_OptionsPourExportBrevane.h"
#include "AdminServeur/Bases/FrameNewParametresAutomatique.h"
#include "AdminServeur/Bases/GestionASInfosExportAutoVersENT.h"
#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Fondation/Zip.h"
#include "Plateforme/Systeme/Flux.h"
#include "AdminServeur/Application/FrameBandeauServeurHalvec.h"
#include "AdminServeur/Application/OuvertureFichierTrouve.h"
#include "AdminServeur/Application/FicheAProposBase.h"
#include "AdminServeur/Application/GestionAProposBaseAS.h"
#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Bases/DoublesServeurBases.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace fs = std::filesystem;

namespace
{
// The console connects again on its cycle once the server listens again, and logs in.
void Reconnecter(TServeurSignaleEssai& AServeur, THorlogeEssai& AHorloge)
{
  ASSERT_TRUE(PomperJusqua([&] { return !AServeur.EstConnecteAuServeur(); }, 10000));
  IPtr<IServiceVarne> LReconnexion = AServeur.GetServiceReconnexion();
  for (int I = 0; I < 20 && !AServeur.EstConnecteAuServeur(); ++I) {
    AHorloge.Avancer(CDelaiReconnexionServeurAdministre);
    LReconnexion->Executer();
    (void)PomperJusqua([&] { return AServeur.EstConnecteAuServeur(); }, 500);
  }
  ASSERT_TRUE(AServeur.EstConnecteAuServeur()) << AServeur.GetDerniereErreur();
  (void)SeLoguerSansCompte(AServeur);
}

// What each run starts from: the console's keys, a demonstration server of its own, a managed
// server toward it over TCP and a shown main form; Connecter() waits for the connection and logs
// in without account. The test clock is installed only for the runs that drive the reconnection.
class TConsoleSurDemo
{
  struct TPreparation
  {
    TPreparation()
    {
      Application->Reinitialiser();
      AttenteConsoleDeTest();
      DefinirClePartageeCommunication(CleCommunicationEssai());
      DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    }
  } FPreparation;

public:
  explicit TConsoleSurDemo(bool AHorlogeEssai) : Horloge(AHorlogeEssai ? std::make_unique<THorlogeEssai>() : nullptr)
  {
    Fiche->SetBounds(0, 0, 800, 600);
    Application->SetMainForm(Fiche);
    Fiche->Show();
  }

  ::testing::AssertionResult Connecter()
  {
    if (!PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000))
      return ::testing::AssertionFailure() << Serveur->GetDerniereErreur();
    (void)SeLoguerSansCompte(*Serveur);
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<THorlogeEssai> Horloge;
  TMessagesConsoleInstalles Messages;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo = std::make_unique<TServeurDemoLance>();
  IPtr<TServeurSignaleEssai> Serveur = CreerServeurSignaleVersDemo(*Demo, true, Verrouillage, Traitements, Client);
  TForm* Fiche = Creer<TForm>(Application);
};

void Jouer()
{
  TConsoleSurDemo C(true);
  ASSERT_TRUE(C.Connecter());
  // The backup settings are read while the server's base adapter says a base is loaded.
  auto* LBases =
    Creer<TGestionASFichierBase>(C.Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
  LBases->Actualiser();
  auto* LArchivage = Creer<TGestionASArchivageEtSauvegarde>(C.Serveur.get());
  auto* LExploitation = Creer<TGestionASExploitationArchive>(C.Serveur.get());
  LArchivage->Actualiser();
  ASSERT_FALSE(LArchivage->GetParametresSauvegarde().RepertoireSauvegarde.empty());
  IPtr<IServiceInfosFichiersServeur> LFichiers = C.Serveur->GetService<IServiceInfosFichiersServeur>();
  IPtr<IServiceRechercheSauvegardeArchivage> LRecherche = C.Serveur->GetService<IServiceRechercheSauvegardeArchivage>();
  const std::string LBase = LFichiers->NomCompletBaseEnMemoire();
  ASSERT_EQ(LBase, (fs::path(C.Demo->Dossier()) / "Bases" / "Demonstration.vnb").string());

  LArchivage->SauvegarderManuellement();
  ASSERT_TRUE(C.Messages.Boites().empty()) << C.Messages.Boites()[0].Texte;

  // "Informations sur la base" shows the server's history, the backup just made among it.
  {
    IPtr<IGestionAProposBaseHlv> LHistorique(Creer<TGestionAProposBaseAS>(C.Serveur.get()));
    const int32_t LOperations = LHistorique->GetNombreOperations();
    ASSERT_GT(LOperations, 0);
    const IPtr<IInformationApplication> LConsole(Creer<TInformationApplication>(
      "CONSOLE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2026, 0x100, 7}, TypePlateforme{}, FRANCE, seAucune));
    bool LAPropos = false;
    PendantDialogueModal<TFicheAProposBase>([&](TFicheAProposBase* f) {
      TFrameHlvInformationBase* LFrame = nullptr;
      for (int i = 0; i < f->PanelHistorique()->ControlCount(); ++i)
        if (auto* h = dynamic_cast<TFrameHlvInformationBase*>(f->PanelHistorique()->Controls(i)))
          LFrame = h;
      ASSERT_NE(LFrame, nullptr);
      LAPropos = true;
      EXPECT_EQ(LFrame->ListeOperations()->Grille()->RowCount(), LOperations + 1);
      f->SetModalResult(mrCancel);
    });
    (void)AfficherAProposBase(C.Fiche, LConsole, C.Serveur.get(), nullptr, nullptr);
    EXPECT_TRUE(LAPropos);
  }
  std::string LSauvegarde;
  for (const fs::directory_entry& E : fs::directory_iterator(fs::path(C.Demo->Dossier()) / "Sauvegardes"))
    if (E.path().extension() == ".sauv")
      LSauvegarde = E.path().string();
  ASSERT_FALSE(LSauvegarde.empty());
  // The server's card of the backup, read by the console's reader.
  std::string LTexteCarte;
  ASSERT_TRUE(LRecherche->GetInfosBase(LSauvegarde, "Demonstration", LTexteCarte));
  IPtr<TCarteIdentiteHlv> LCarte(Creer<TCarteIdentiteHlv>(false, true));
  LCarte->LireXML(LTexteCarte);
  ASSERT_GT(LCarte->Nombre(NCI_Eleves), 0);

  IPtr<TUtilFichierEssai> LEnregistrerSous(Creer<TUtilFichierEssai>());
  LEnregistrerSous->FNom = LBase;
  IPtr<THebergementEssai> LHebergement(Creer<THebergementEssai>());
  bool LVue = false;
  PendantDialogueModal<TFicheRestaurationBase>([&](TFicheRestaurationBase* f) {
    LVue = true;
    EXPECT_EQ(f->GetCaption(), "Sauvegardes et archives de Demonstration");
    int32_t LRang = 0;
    TypeAffichageRestaurationBase L;
    for (int32_t i = 1; f->LigneDeDonnee(i, L); ++i)
      if (L.StrNomFichierComplet == LSauvegarde)
        LRang = i;
    ASSERT_GT(LRang, 0);
    ASSERT_TRUE(f->LigneDeDonnee(LRang, L));
    EXPECT_EQ(L.StrTypeRestauration, "Sauvegarde");
    EXPECT_EQ(L.StrNbEleves, LCarte->TexteNombre(NCI_Eleves));
    EXPECT_EQ(L.StrNbProfs, LCarte->TexteNombre(NCI_Profs));
    EXPECT_EQ(L.StrNbClasses, LCarte->TexteNombre(NCI_Classes));
    EXPECT_EQ(L.StrNbNotes, LCarte->TexteNombre(NCI_Notes));
    EXPECT_EQ(L.DateHeure, LCarte->GetDateEcriture() != 0 ? LCarte->GetDateEcriture() : L.DateHeure);
    TVarneListe* G = f->ListeArchives()->Grille();
    G->SelectionnerLigneSeule({2, G->FixedRows() + LRang - 1});
    f->ListeArchivesSurSelection(nullptr);
    f->BtnRestauBaseClick(nullptr);
  });
  EXPECT_TRUE(ChoisirEtMettreEnService(IPtr<IGestionExploitationArchive>(LExploitation), LFichiers, LRecherche,
                                       IPtr<IAdminGestionArchivageSauvegarde>(LArchivage),
                                       IPtr<IIndicateurHebergementServeur>(LHebergement), IPtr<IASUtilFichier>(LEnregistrerSous),
                                       OptionsRestaurationMettreEnService, MALR_BVKlt));
  EXPECT_TRUE(LVue);
  // The console was the only one connected: the stop was asked and accepted.
  ASSERT_EQ(C.Messages.Boites().size(), 1u);
  EXPECT_EQ(C.Messages.Boites()[0].Genre, "question");

  // The server restarts on the backup; the console connects again and finds its base there.
  ASSERT_NO_FATAL_FAILURE(Reconnecter(*C.Serveur, *C.Horloge));
  IPtr<IServiceInfosFichiersServeur> LApres = C.Serveur->GetService<IServiceInfosFichiersServeur>();
  EXPECT_EQ(LApres->NomCompletBaseEnMemoire(), LBase);
  IPtr<TCarteIdentiteHlv> LCarteBase(Creer<TCarteIdentiteHlv>(false, true));
  LCarteBase->LireXML(LApres->CarteIdentiteBaseEnMemoire());
  EXPECT_EQ(LCarteBase->Nombre(NCI_Eleves), LCarte->Nombre(NCI_Eleves));
  // The base in service was saved first: a second backup is there.
  int LNombre = 0;
  for (const fs::directory_entry& E : fs::directory_iterator(fs::path(C.Demo->Dossier()) / "Sauvegardes"))
    LNombre += E.path().extension() == ".sauv";
  EXPECT_EQ(LNombre, 2);

  Application->SetMainForm(nullptr);
  C.Fiche->Free();
  Application->ProcessMessages();
  C.Serveur = nullptr;
  C.Traitements->Vider();
  C.Demo.reset();
}

// The server's file chooser, answering one name.
class TChoixNomEssai : public TObjetInterfacable, public IFabriqueChoixSystemeFichiers
{
  VN_CLASSE(TChoixNomEssai, TObjetInterfacable, IFabriqueChoixSystemeFichiers)
public:
  class TChoix : public TObjetInterfacable, public IGUIChoixFichier
  {
    VN_CLASSE(TChoix, TObjetInterfacable, IGUIChoixFichier)
  public:
    explicit TChoix(std::string ANom) : FNom(std::move(ANom)) {}
    bool ChoisirFichier(std::string&, bool, const std::string&, const std::string&, const std::string&, const std::string&,
                        const TypeDefinitionsFiltre&, bool) override
    {
      return false;
    }
    bool ChoisirFichierPourEnregistrer(std::string& ANom, bool, const std::string&, const std::string&, const std::string&,
                                       const std::string&, const TypeDefinitionsFiltre&) override
    {
      ANom = FNom;
      return true;
    }
    bool TesterAcces(const std::string&, bool) override { return false; }
    bool LireContenu(const std::string&, std::vector<uint8_t>&) override { return false; }
    bool EcrireContenu(const std::string&, const std::vector<uint8_t>&) override { return false; }

  private:
    std::string FNom;
  };
  explicit TChoixNomEssai(std::string ANom) : FNom(std::move(ANom)) {}
  IPtr<IGUIChoixFichier> CreerChoixFichier(bool, const IPtr<IInterface>&, const IPtr<IAttente>&, TOpenOptions) override
  {
    return IPtr<IGUIChoixFichier>(Creer<TChoix>(FNom));
  }
  IPtr<IGUIChoixRepertoire> CreerChoixRepertoire(bool, const IPtr<IInterface>&, const IPtr<IAttente>&, TOpenOptions) override
  {
    return nullptr;
  }

private:
  std::string FNom;
};

// A new empty base of a two-week cycle made by the server's new-base command through the
// registered grid dialog; the information dialog then shows that grid.
void JouerNouvelleBase()
{
  TConsoleSurDemo C(true);
  ASSERT_TRUE(C.Connecter());
  const std::string LNouvelle = (fs::path(C.Demo->Dossier()) / "Bases" / "Cycle.vnb").string();
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IFabriqueChoixSystemeFichiers::IID}, IPtr<IInterface>(static_cast<IFabriqueChoixSystemeFichiers*>(Creer<TChoixNomEssai>(LNouvelle))));
  auto* LBases =
    Creer<TGestionASFichierBase>(C.Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
  LBases->Actualiser();

  bool LGrilleVue = false;
  PendantDialogueModal<TFicheConfigurationGrilleHoraire>([&](TFicheConfigurationGrilleHoraire* f) {
    LGrilleVue = true;
    f->RBCyclePersonnalise()->SetChecked(true);
    f->RBCycleClcick(nullptr);
    f->ComboNBJoursCycles()->Choisir(7);  // ten working days
    f->OKBtnClick(nullptr);
  });
  LBases->CreerBase();
  EXPECT_TRUE(LGrilleVue);
  EXPECT_TRUE(C.Messages.Boites().empty()) << C.Messages.Boites()[0].Texte;
  ASSERT_EQ(C.Serveur->GetService<IServiceInfosFichiersServeur>()->NomCompletBaseEnMemoire(), LNouvelle);

  const IPtr<IInformationApplication> LConsole(Creer<TInformationApplication>(
    "CONSOLE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2026, 0x100, 7}, TypePlateforme{}, FRANCE, seAucune));
  bool LAPropos = false;
  PendantDialogueModal<TFicheAProposBase>([&](TFicheAProposBase* f) {
    TFrameInfoStructureGrille* LFrame = nullptr;
    for (int i = 0; i < f->PanelStructureBase()->ControlCount(); ++i)
      if (auto* g = dynamic_cast<TFrameInfoStructureGrille*>(f->PanelStructureBase()->Controls(i)))
        LFrame = g;
    ASSERT_NE(LFrame, nullptr);
    LAPropos = true;
    EXPECT_EQ(LFrame->Textes().Cycle, "Cycle personnalisé de 10 jours ouvrés");
    f->SetModalResult(mrCancel);
  });
  (void)AfficherAProposBase(C.Fiche, LConsole, C.Serveur.get(), nullptr, nullptr);
  EXPECT_TRUE(LAPropos);

  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueChoixSystemeFichiers::IID);
  Application->SetMainForm(nullptr);
  C.Fiche->Free();
  Application->ProcessMessages();
  C.Serveur = nullptr;
  C.Traitements->Vider();
  C.Demo.reset();
}

// The settings frame over the server's adapter: what it changes is what a new reading of the
// server finds.
void JouerParametres()
{
  TConsoleSurDemo C(false);
  ASSERT_TRUE(C.Connecter());
  auto* LBases =
    Creer<TGestionASFichierBase>(C.Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
  LBases->Actualiser();
  auto* LArchivage = Creer<TGestionASArchivageEtSauvegarde>(C.Serveur.get());
  LArchivage->Actualiser();

  auto* LFrame = Creer<TFicheCPArchivageEtSauvegarde>(C.Fiche);
  LFrame->SetParent(C.Fiche);
  LFrame->SetGestionArchivageSauvegarde(IPtr<IAdminGestionArchivageSauvegarde>(LArchivage));
  ASSERT_TRUE(LFrame->PanelSauvegarde()->GetVisible());
  LFrame->ComboBoxFrequenceSauvegardes()->Choisir(3);  // every 6 hours
  LFrame->ValiderHeureArchivage(9.5 / 24);
  LFrame->ValiderNombreArchives(12);
  EXPECT_TRUE(C.Messages.Boites().empty()) << C.Messages.Boites()[0].Texte;

  // The server's own answer, then the frame's refresh.
  TypeParametresArchivage LArchivageLu;
  TypeParametresSauvegarde LSauvegardeLue;
  bool LSAV = true;
  C.Serveur->GetService<IServiceASArchivageEtSauvegarde>()->GetInfos(LArchivageLu, LSauvegardeLue, LSAV);
  EXPECT_EQ(LSauvegardeLue.FrequenceSauvegarde, 4);
  EXPECT_NEAR(LArchivageLu.HeureArchivage, 9.5 / 24, 1e-6);
  EXPECT_EQ(LArchivageLu.NombreArchivesMax, 12);
  EXPECT_FALSE(LSAV);
  LArchivage->Actualiser();
  LFrame->Actualiser();
  TVnComboBox* c = LFrame->ComboBoxFrequenceSauvegardes();
  ASSERT_GE(c->GetItemIndex(), 0);
  EXPECT_EQ(c->GetItems()[static_cast<size_t>(c->GetItemIndex())], "Toutes les 6 heures");
  EXPECT_EQ(LFrame->PanelHoraireArchivage()->GetCaption(), "09h30");
  EXPECT_EQ(LFrame->PanelNbArchivesConservees()->GetCaption(), "12");

  Application->SetMainForm(nullptr);
  C.Fiche->Free();
  Application->ProcessMessages();
  C.Serveur = nullptr;
  C.Traitements->Vider();
  C.Demo.reset();
}

// The search walks the server's data folder of the console's machine, finds the backup just made
// and opens it: the server then has it loaded.
void JouerRecherche()
{
  TConsoleSurDemo C(false);
  // What asks the registry for the console's deferred jobs finds the test's.
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionTraitementDiffere::IID},
                                                      IPtr<IInterface>(static_cast<IGestionTraitementDiffere*>(C.Traitements.get())));
  ASSERT_TRUE(C.Connecter());
  auto* LBases =
    Creer<TGestionASFichierBase>(C.Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
  LBases->Actualiser();
  auto* LArchivage = Creer<TGestionASArchivageEtSauvegarde>(C.Serveur.get());
  LArchivage->Actualiser();
  LArchivage->SauvegarderManuellement();
  std::string LSauvegarde;
  for (const fs::directory_entry& E : fs::directory_iterator(fs::path(C.Demo->Dossier()) / "Sauvegardes"))
    if (E.path().extension() == ".sauv")
      LSauvegarde = E.path().string();
  ASSERT_FALSE(LSauvegarde.empty());

  bool LVue = false;
  PendantDialogueModal<TRechercheFichiers>([&](TRechercheFichiers* f) {
    LVue = true;
    f->ComboPath()->SetText(C.Demo->Dossier());
    f->ComboPathChange(nullptr);
    f->ComboRech()->SetItemIndex(f->ComboRech()->Count() - 1);
    f->ComboRechChange(nullptr);
    f->BtnRechercherClick(nullptr);
    int LLigne = -1;
    for (int i = 0; i < f->ListeRecherche()->Items().Count(); ++i)
      if (f->ListeRecherche()->Items()[i].SubItems[0] + f->ListeRecherche()->Items()[i].Caption == LSauvegarde)
        LLigne = i;
    ASSERT_GE(LLigne, 0) << f->PanelTrouve()->GetCaption();
    f->ListeRecherche()->SetItemIndex(LLigne);
    f->BtnOuvrirFichierClick(nullptr);
  });
  IPtr<IActionFichierTrouve> LAction(Creer<TGestionOuvertureFichierTrouveAdminServeur>(C.Serveur.get()));
  EXPECT_EQ(mrOk, TRechercheFichiers::Rechercher(CExtensionsRechercheBase, LAction, nullptr, nullptr));
  EXPECT_TRUE(LVue);
  // The opening waits for the dialog to be gone, then the server loads the backup.
  ASSERT_EQ(C.Traitements->FIdle.size(), 1u);
  IPtr<TTraitementDiffere> LOuverture = C.Traitements->FIdle.front();
  C.Traitements->FIdle.clear();
  ASSERT_EQ(LOuverture->GetEtat(false), etdExecuter);
  EXPECT_TRUE(LOuverture->Executer());
  EXPECT_TRUE(static_cast<TTraitementOuvertureBase*>(LOuverture.get())->GetResultat());
  IPtr<IServiceInfosFichiersServeur> LFichiers = C.Serveur->GetService<IServiceInfosFichiersServeur>();
  EXPECT_EQ(LFichiers->NomCompletBaseEnMemoire(), LSauvegarde);
  for (const auto& B : C.Messages.Boites())
    ADD_FAILURE() << B.Genre << ": " << B.Texte;

  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
  Application->SetMainForm(nullptr);
  C.Fiche->Free();
  Application->ProcessMessages();
  C.Serveur = nullptr;
  C.Traitements->Vider();
  C.Demo.reset();
}

// The folder chooser of the import dialog, played: the folder it answers.
class TChoixDossierImportEssai : public TObjetInterfacable, public IGUIChoixRepertoire
{
  VN_CLASSE(TChoixDossierImportEssai, TObjetInterfacable, IGUIChoixRepertoire)
public:
  TChoixDossierImportEssai() : TObjetInterfacable(true) {}
  bool ChoisirRepertoire(std::string& ARepertoire, bool, const std::string&, const std::string&) override
  {
    ARepertoire = Choix;
    return true;
  }
  bool TesterAcces(const std::string&, bool) override { return true; }
  void OuvrirExplorateur(const std::string&) override {}
  std::string Choix;
};

// The import switched on from the product banner's dialog: a folder the server cannot read is
// refused and the dialog stays open; the readable one is taken, read back by a new dialog and
// told in the server's journal.
void JouerImportAuto()
{
  TConsoleSurDemo C(false);
  ASSERT_TRUE(C.Connecter());
  const std::string LDossier = (fs::path(C.Demo->Dossier()) / "Klt").string();
  fs::create_directories(LDossier);
  IPtr<TChoixDossierImportEssai> LChoix(Creer<TChoixDossierImportEssai>());
  LChoix->Choix = (fs::path(C.Demo->Dossier()) / "Absent").string();

  const auto& LAfficher = ServicesBandeauServeurBrevane().AfficherImportAutoKlt;
  ASSERT_TRUE(static_cast<bool>(LAfficher)) << "registered by the database module list";
  bool LVue = false;
  PendantDialogueModal<TFicheImportAutoKlt>([&](TFicheImportAutoKlt* f) {
    LVue = true;
    EXPECT_FALSE(f->GBParametreImportAutoKlt()->GetCBChecked());
    f->GBParametreImportAutoKlt()->SetCBCheckedSansEvenement(true);
    f->CBActivationImportAutoClick(nullptr);
    f->BtnParcourirClick(nullptr);
    f->BtnValiderClick(nullptr);
    EXPECT_EQ(f->GetModalResult(), mrNone) << "refused: the dialog stays";
    ASSERT_EQ(C.Messages.Boites().size(), 1u);
    EXPECT_NE(C.Messages.Boites()[0].Texte.find("ne peut pas être lu"), std::string::npos) << C.Messages.Boites()[0].Texte;
    LChoix->Choix = LDossier;
    f->BtnParcourirClick(nullptr);
    f->BtnValiderClick(nullptr);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  });
  LAfficher(*C.Serveur, IPtr<IGUIChoixRepertoire>(LChoix.get()));
  EXPECT_TRUE(LVue);

  bool LRelue = false;
  PendantDialogueModal<TFicheImportAutoKlt>([&](TFicheImportAutoKlt* f) {
    LRelue = true;
    EXPECT_TRUE(f->GBParametreImportAutoKlt()->GetCBChecked());
    EXPECT_EQ(f->Parametres().FrequenceDActivation, FA_Jour);
    EXPECT_EQ(f->EditPath()->GetText(), LDossier);
    f->BtnAnnuler()->Click();
  });
  LAfficher(*C.Serveur, IPtr<IGUIChoixRepertoire>(LChoix.get()));
  EXPECT_TRUE(LRelue);
  const std::vector<uint8_t> LJournal = LireFichier((fs::path(C.Demo->Dossier()) / "Journal" / "JournalOperations.xml").string());
  EXPECT_NE(std::string(LJournal.begin(), LJournal.end()).find("L'import automatique des emplois du temps est activé (tous les jours à "),
            std::string::npos);
  EXPECT_EQ(C.Messages.Boites().size(), 1u);

  Application->SetMainForm(nullptr);
  C.Fiche->Free();
  Application->ProcessMessages();
  C.Serveur = nullptr;
  C.Traitements->Vider();
  C.Demo.reset();
}

// The demonstration server's export state: two establishments of the base, the main one second,
// and the answer its platform gives.
void EcrireExportsDemo(const std::string& ADossier, const char* AReponseSocle)
{
  const nlohmann::json LEtat = {{"principal", 2},
                                {"gestionSite", false},
                                {"gestionEleves", true},
                                {"reponseSocle", AReponseSocle},
                                {"etablissements",
                                 {{{"numero", 2}, {"nom", "Lycée Pasteur"}, {"rne", "0750002B"}, {"hebergement", ""}, {"chemin", ""}},
                                  {{"numero", 5}, {"nom", "Collège Curie"}, {"rne", "0750005E"}, {"hebergement", ""}, {"chemin", ""}}}},
                                {"declencheurs", nlohmann::json::array()},
                                {"exports", nlohmann::json::array()}};
  std::ofstream(fs::path(ADossier) / "ExportsAuto.json") << LEtat.dump();
}

// The platform's answer of the server's exports document changed, the rest kept.
void ReponseSocleDemo(const std::string& ADossier, const char* AReponse)
{
  const fs::path LChemin = fs::path(ADossier) / "ExportsAuto.json";
  std::ifstream LLu(LChemin);
  nlohmann::json LEtat = nlohmann::json::parse(LLu);
  LLu.close();
  LEtat["reponseSocle"] = AReponse;
  std::ofstream(LChemin) << LEtat.dump();
}

// The trigger and the data choice of one establishment, set in the trigger frame and written
// through the access object, are read back by a new one and told in the server's journal; a
// refused trigger write answers False and changes nothing; each platform answer reads back as
// its error.
void JouerExports()
{
  TConsoleSurDemo C(false);
  ASSERT_TRUE(C.Connecter());
  EcrireExportsDemo(C.Demo->Dossier(), "autorise");
  const std::string LSocle = "Monent";

  auto* LFrame = Creer<TFrameNewParametresAuto>(C.Fiche);
  LFrame->SetParent(C.Fiche);
  LFrame->Initialiser(false, {}, {}, {}, nullptr, {}, false, false, true);
  LFrame->SetActif(true);
  LFrame->SetHeure(9.25 / 24);
  LFrame->SetIntervalle(90);
  LFrame->SetFiltres({Std_KltAnnuel, ExpStd_KltOperationnel, ExpStd_Salles});
  TypeDeclencheurTacheAuto LDeclencheur{LFrame->Actif(), FE_IntervalleRegulier, LFrame->Heure(), LFrame->GetIntervalle(), "", false};
  {
    IPtr<IExportKltVersENT_Hlv> LExports(Creer<TInfosExportKltVersENTAS>(C.Serveur.get(), EG_ExportENT, false));
    EXPECT_EQ(LExports->GetNumeroEtablissementPrincipal(), 2u);
    EXPECT_EQ(LExports->GetNumerosEtablissements(), (std::vector<uint32_t>{2, 5}));
    EXPECT_TRUE(LExports->ModifierDeclencheur(5, LSocle, LDeclencheur));
    TypeExportationNewPourENT LExport = LExports->LireExportEtablissement(5, LSocle);
    LExport.Partenaire = LSocle;
    LExport.Automatique = true;
    LExport.ExportActif = true;
    LExport.GenreFiltres = LFrame->GetFiltres();
    EXPECT_TRUE(LExports->ModifierExportEtablissement(5, LExport));
  }
  IPtr<IExportKltVersENT_Hlv> LRelu(Creer<TInfosExportKltVersENTAS>(C.Serveur.get(), EG_ExportENT, false));
  const TypeDeclencheurTacheAuto LLu = LRelu->LireDeclencheur(5, LSocle);
  EXPECT_TRUE(LLu.Actif);
  EXPECT_EQ(LLu.Intervalle, 90) << "an interval of no table comes back as it was";
  EXPECT_DOUBLE_EQ(LLu.DateOuHeure, 9.25 / 24);
  EXPECT_EQ(LRelu->LireExportEtablissement(5, LSocle).GenreFiltres,
            (TypeFiltresImportExport{Std_KltAnnuel, ExpStd_KltOperationnel, ExpStd_Salles}));
  EXPECT_EQ(LRelu->RechercherSocleENTActif(ETA_Automatique), LSocle);
  EXPECT_FALSE(LRelu->LireDeclencheur(2, LSocle).Actif) << "the other establishment keeps its own";
  const std::vector<uint8_t> LOctets = LireFichier((fs::path(C.Demo->Dossier()) / "Journal" / "JournalOperations.xml").string());
  const std::string LJournal(LOctets.begin(), LOctets.end());
  EXPECT_NE(LJournal.find("Déclenchement de l'export automatique modifié (établissement 5, genre 2, sujet « Monent »)."),
            std::string::npos);
  EXPECT_NE(LJournal.find("Export automatique modifié (établissement 5, genre 2, partenaire « Monent »)."), std::string::npos);

  C.Demo->DefinirPanne("IServiceASParametresTacheAuto", "ModifierDeclencheurAuto", "refus");
  TypeDeclencheurTacheAuto LAutre = LLu;
  LAutre.Intervalle = 240;
  EXPECT_FALSE(LRelu->ModifierDeclencheur(5, LSocle, LAutre)) << "a refused write answers False";
  C.Demo->DefinirPanne("IServiceASParametresTacheAuto", "LireDeclencheurAuto", "refus");
  EXPECT_ANY_THROW((void)LRelu->LireDeclencheur(5, LSocle)) << "a refused read propagates";
  C.Demo->RetirerPannes();
  EXPECT_EQ(LRelu->LireDeclencheur(5, LSocle).Intervalle, 90) << "the refused write changed nothing";

  const std::pair<const char*, TypeErreurExportENT> LReponses[] = {
    {"autorise", EEE_OK}, {"nonAutorise", EEE_ENTNonAutorise}, {"echecCommunication", EEE_EchecCommunicationSweb}};
  for (const auto& [LReponse, LAttendu] : LReponses) {
    SCOPED_TRACE(LReponse);
    EcrireExportsDemo(C.Demo->Dossier(), LReponse);
    TypeInformationsSocleENT LInfos;
    std::string LMessage;
    EXPECT_EQ(LRelu->LireInformationSocle(LSocle, LInfos, LMessage), LAttendu);
    EXPECT_EQ(LMessage.empty(), LAttendu != EEE_EchecCommunicationSweb) << LMessage;
  }

  Application->SetMainForm(nullptr);
  C.Fiche->Free();
  Application->ProcessMessages();
  LRelu = nullptr;
  C.Serveur = nullptr;
  C.Traitements->Vider();
  C.Demo.reset();
}

// The copy for the school product set in its dialog frame: the hosting number and the trigger
// are read back by a new access object and told in the journal; a refused record leaves the
// trigger inactive on the server.
void JouerCopieBrevane()
{
  TConsoleSurDemo C(false);
  ASSERT_TRUE(C.Connecter());
  EcrireExportsDemo(C.Demo->Dossier(), "autorise");
  const auto Dialogue = [&] {
    IPtr<IExportKltVersENT_Hlv> LInfos(Creer<TInfosExportKltVersENTAS>(C.Serveur.get(), EG_Brevane, false));
    auto* f = Creer<TFrame_ExportBrevane>(C.Fiche);
    f->SetParent(C.Fiche);
    EXPECT_TRUE(f->Initialiser(LInfos, EG_Brevane, true));
    f->FrameAuto()->CheckBoxActiver()->SetChecked(true);
    f->RBHeberge()->SetChecked(true);
    f->OptionsHeberge()->Composants().REdit->SetText(" H-42 ");
    f->CheckBox(0)->SetChecked(true);
    return f;
  };
  TFrame_ExportBrevane* f = Dialogue();
  EXPECT_TRUE(f->BtnExporter()->GetEnabled());
  EXPECT_TRUE(f->Enregistrer());
  f->Free();

  IPtr<IExportKltVersENT_Hlv> LRelu(Creer<TInfosExportKltVersENTAS>(C.Serveur.get(), EG_Brevane, false));
  EXPECT_EQ(LRelu->LireCheminOuHebergement(2, EG_BrevaneHeberge), "H-42");
  EXPECT_TRUE(LRelu->LireDeclencheurClientServeur(2).Actif);
  EXPECT_EQ(LRelu->LireExportClientServeur(2).GenreFiltres, (TypeFiltresImportExport{Modif_Klt}));
  const std::vector<uint8_t> LOctets = LireFichier((fs::path(C.Demo->Dossier()) / "Journal" / "JournalOperations.xml").string());
  EXPECT_NE(std::string(LOctets.begin(), LOctets.end())
              .find("Export automatique modifié (établissement 2, genre 10, partenaire « ClientServeur »)."),
            std::string::npos);

  C.Demo->DefinirPanne("IServiceASParametresTacheAuto", "ModifierInfosEtablissementBaseNumero", "refus");
  f = Dialogue();
  EXPECT_FALSE(f->Enregistrer()) << "the dialog stays";
  f->Free();
  C.Demo->RetirerPannes();
  EXPECT_FALSE(LRelu->LireDeclencheurClientServeur(2).Actif) << "no active copy without its destination";

  Application->SetMainForm(nullptr);
  C.Fiche->Free();
  Application->ProcessMessages();
  LRelu = nullptr;
  C.Serveur = nullptr;
  C.Traitements->Vider();
  C.Demo.reset();
}

TEST(BasesServeurDemoDeathTest, LaCopiePourBrevaneSeReliteEtSeJournalise)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { JouerCopieBrevane(); });
}

TEST(BasesServeurDemoDeathTest, LesExportsAutomatiquesSeRelisentEtSeJournalisent)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { JouerExports(); });
}

// The console's HTTP sessions, whose test of the configuration reaches no address.
class TSessionsSansInternet : public TSessionsClientsHttpAppGraphique
{
  VN_CLASSE(TSessionsSansInternet, TSessionsClientsHttpAppGraphique)
public:
  using TSessionsClientsHttpAppGraphique::TSessionsClientsHttpAppGraphique;
  TypeTabResultatsTestsConfigClientsHttp TesterConfig(const IPtr<IAttente>&) override
  {
    TypeResultatTestConfigClientsHttp R;
    R.UrlTest = "https://integree.test/";
    R.Etat = etcErreurComm;
    return {R};
  }
  void ConfigurerClientsHttp(TWinControl*, const IPtr<IAttente>&, bool) override {}
};

// The digital-workspace export: the family banner's command opens it on the demonstration's own
// base; the platform, the address and the trigger set in the dialog are read back by a new one;
// the platform's service out of reach leads to the internet check, whose problem box says what
// to verify; a refused record keeps the dialog open with the server's reason.
void JouerExportENT()
{
  TConsoleSurDemo C(false);
  ASSERT_TRUE(C.Connecter());
  // The family banner's "Export automatisé ..." opens the dialog on the server's base as the
  // demonstration starts it: its school alone, no platform yet.
  const auto& LParametrer = ServicesBandeauServeurHlv().ParametrerExportAuto;
  ASSERT_TRUE(static_cast<bool>(LParametrer)) << "registered by the database module list";
  bool LVue = false;
  PendantDialogueModal<TVnBoiteDeDialogueGenerale>([&](TVnBoiteDeDialogueGenerale* b) {
    auto* LFrame = dynamic_cast<TFrameExportKltVersENT*>(b->Controle());
    ASSERT_NE(LFrame, nullptr);
    LVue = true;
    EXPECT_EQ(LFrame->Socle(), "Aucun");
    EXPECT_FALSE(LFrame->FrameDestination()->PlusieursEtablissements());
    LFrame->BtnAnnulerClick(nullptr);
  });
  LParametrer(*C.Serveur);
  EXPECT_TRUE(LVue);
  EXPECT_TRUE(C.Messages.Boites().empty()) << C.Messages.Boites()[0].Texte;
  EcrireExportsDemo(C.Demo->Dossier(), "autorise");
  // The platforms offered are the console's country's.
  IPtr<IInformationApplication> LIdentite(
    TInformationApplication::CreateExecutableCourant("Brevane", PVN_BREVANE, GAI_AdminServeurDonnees, FRANCE, seAucune));
  TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID}, IPtr<IInterface>(LIdentite.get()));
  const auto Nouveau = [&] {
    auto* f = Creer<TFrameExportKltVersENT>(C.Fiche);
    f->SetParent(C.Fiche);
    IPtr<IExportKltVersENT_Hlv> LInfos(Creer<TInfosExportKltVersENTAS>(C.Serveur.get(), EG_ExportENT, false));
    EXPECT_EQ(tec_Ok, f->Initialiser(LInfos, true).RetourErreur);
    return f;
  };
  TFrameExportKltVersENT* f = Nouveau();
  EXPECT_EQ(f->Socle(), "Aucun");
  for (size_t i = 0; i < f->Partenaires().size(); ++i)
    if (f->Partenaires()[i].SocleEntPartenaire == "KOSMOS")
      f->ComboBoxSocleENT()->Choisir(static_cast<int>(i));
  ASSERT_EQ(f->Socle(), "KOSMOS");
  EXPECT_FALSE(f->PasLesDroits());
  f->FrameAuto()->CheckBoxActiver()->SetChecked(true);
  f->FrameAuto()->SetIntervalle(60);
  f->FrameDestination()->RBVersURL()->SetChecked(true);
  // One address for both establishments.
  f->FrameDestination()->CBUneUrlParEtab()->SetChecked(false);
  f->FrameDestination()->EditURL()->SetText("https://kosmos.example.org/lycee");
  f->CheckBox(1)->SetChecked(true);
  ASSERT_TRUE(f->BtnExporter()->GetEnabled());
  f->BtnExporterClick(nullptr);
  EXPECT_EQ(f->Resultat(), reeExporter);
  EXPECT_TRUE(C.Messages.Boites().empty()) << C.Messages.Boites()[0].Texte;
  f->Free();

  f = Nouveau();
  EXPECT_EQ(f->Socle(), "KOSMOS") << "the platform of the automated export";
  EXPECT_TRUE(f->FrameAuto()->Actif());
  EXPECT_EQ(f->FrameAuto()->GetIntervalle(), 60);
  EXPECT_TRUE(f->CheckBox(1)->GetChecked());
  EXPECT_TRUE(f->FrameDestination()->URLChoisie());
  EXPECT_EQ(f->FrameDestination()->EditURL()->GetText(), "https://kosmos.example.org/lycee");
  f->Free();
  IPtr<IExportKltVersENT_Hlv> LRelu(Creer<TInfosExportKltVersENTAS>(C.Serveur.get(), EG_ExportENT, false));
  EXPECT_TRUE(LRelu->LireDeclencheur(5, "KOSMOS").Actif) << "every establishment's trigger";

  // The platform's service out of reach, and the internet with it.
  proxytest::TDossierConfig LDossier;
  IPtr<TSessionsSansInternet> LSessions(
    Creer<TSessionsSansInternet>(LDossier.Commun(), "Test/1.0", LDossier.Racine() + "ia.bin", LDossier.Racine() + "cle.bin"));
  TSingletonDictionnaireExtensions::AjouterExtensions({ISessionsClientsHttp::IID},
                                                      IPtr<IInterface>(static_cast<ISessionsClientsHttp*>(LSessions.get())));
  bool LBoiteInternet = false;
  PendantDialogueModal<TVnInformationProblemeInternet>([&](TVnInformationProblemeInternet* b) {
    LBoiteInternet = true;
    b->Close();
  });
  ReponseSocleDemo(C.Demo->Dossier(), "echecCommunication");
  f = Nouveau();
  EXPECT_TRUE(LBoiteInternet) << "the internet check's problem box";
  EXPECT_TRUE(f->PasLesDroits());
  EXPECT_EQ(f->LabelPasLesDroits()->GetCaption(), "Problème d'accès à internet ou au réseau.");
  f->Free();
  TSingletonDictionnaireExtensions::SupprimerExtension(ISessionsClientsHttp::IID);
  ReponseSocleDemo(C.Demo->Dossier(), "autorise");

  // A refused record: the dialog stays, with the server's reason.
  C.Demo->DefinirPanne("IServiceASParametresTacheAuto", "ModifierInfosEtablissementBaseNumero", "refus");
  bool LOuvert = false;
  PendantDialogueModal<TVnBoiteDeDialogueGenerale>([&](TVnBoiteDeDialogueGenerale* b) {
    auto* LFrame = static_cast<TFrameExportKltVersENT*>(b->Controle());
    LFrame->BtnExporterClick(nullptr);
    LOuvert = b->GetModalResult() == mrNone;
    LFrame->BtnAnnulerClick(nullptr);
  });
  LParametrer(*C.Serveur);
  EXPECT_TRUE(LOuvert);
  ASSERT_FALSE(C.Messages.Boites().empty());
  EXPECT_EQ(C.Messages.Boites().back().Texte, "Opération refusée par le serveur de démonstration");
  EXPECT_EQ(C.Messages.Boites().back().Titre, "Enregistrement impossible");
  C.Demo->RetirerPannes();

  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  Application->SetMainForm(nullptr);
  C.Fiche->Free();
  Application->ProcessMessages();
  LRelu = nullptr;
  C.Serveur = nullptr;
  C.Traitements->Vider();
  C.Demo.reset();
}

TEST(BasesServeurDemoDeathTest, LExportVersUnENTSeRelitDansUnNouveauDialogue)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { JouerExportENT(); });
}

// The save dialog of this machine: it records the request and answers AReponse.
class TDialogueEnregistrementEssai : public TObjetInterfacable, public IDialoguesFichiersLocaux
{
  VN_CLASSE(TDialogueEnregistrementEssai, TObjetInterfacable, IDialoguesFichiersLocaux)
public:
  explicit TDialogueEnregistrementEssai(std::string AReponse) : Reponse(std::move(AReponse)) {}
  bool Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix) override
  {
    Demandes.push_back(ADemande);
    AChoix = {Reponse};
    return true;
  }
  std::string Reponse;
  std::vector<TypeDemandeDialogueFichiers> Demandes;
};

// The family server's local archive through the chooser the databases' modules register: the
// name proposed after the base, the archive written by the server where the dialog said, with
// the base and, among the product's local annexes, the server's journal.
void JouerArchiveLocale()
{
  TConsoleSurDemo C(false);
  ASSERT_TRUE(C.Connecter());
  const std::string LArchive = (fs::path(C.Demo->Dossier()) / "Bases" / "Locale(vnb).zip").string();
  IPtr<TDialogueEnregistrementEssai> LDialogue(Creer<TDialogueEnregistrementEssai>(LArchive));
  TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesFichiersLocaux::IID},
                                                      IPtr<IInterface>(static_cast<IDialoguesFichiersLocaux*>(LDialogue.get())));
  auto* LBases =
    Creer<TGestionASFichierBase>(C.Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
  LBases->Actualiser();
  // No annex is offered to tick, so no box of check boxes comes first: the product adds its own.
  LBases->FabriquerArchiveLocale(true);
  EXPECT_TRUE(C.Messages.Boites().empty()) << C.Messages.Boites()[0].Texte;
  ASSERT_EQ(LDialogue->Demandes.size(), 1u);
  EXPECT_EQ(fs::path(LDialogue->Demandes[0].NomPropose).filename().string(), "Demonstration(vnb).zip");
  EXPECT_EQ(LDialogue->Demandes[0].Titre, "Sauvegarder votre archive sous...");
  EXPECT_EQ(LDialogue->Demandes[0].ExtensionDefaut, "zip");

  ASSERT_TRUE(fs::is_regular_file(LArchive));
  TZipFile LZip;
  LZip.Open(LArchive, zmRead);
  const std::vector<std::string> LNoms = LZip.FileNames();
  LZip.Close();
  EXPECT_NE(std::find(LNoms.begin(), LNoms.end(), "Base.bvn"), LNoms.end());
  EXPECT_NE(std::find(LNoms.begin(), LNoms.end(), "Journal/JournalOperations.xml"), LNoms.end()) << "the journal among the annexes";

  TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesFichiersLocaux::IID);
  Application->SetMainForm(nullptr);
  C.Fiche->Free();
  Application->ProcessMessages();
  C.Serveur = nullptr;
  C.Traitements->Vider();
  C.Demo.reset();
}

TEST(BasesServeurDemoDeathTest, UneArchiveLocaleEmporteLesAnnexesDuProduit)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { JouerArchiveLocale(); });
}

TEST(BasesServeurDemoDeathTest, LImportAutomatiqueActiveSeRelitEtSeJournalise)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { JouerImportAuto(); });
}

TEST(BasesServeurDemoDeathTest, LaRechercheOuvreUneSauvegardeSurLeServeur)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { JouerRecherche(); });
}

TEST(BasesServeurDemoDeathTest, LesParametresChangesDansLaFicheSontRelus)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { JouerParametres(); });
}

TEST(BasesServeurDemoDeathTest, UneNouvelleBaseGardeLaGrilleChoisie)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { JouerNouvelleBase(); });
}

TEST(BasesServeurDemoDeathTest, UneSauvegardeManuelleSeRestaureDepuisLaListe)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { Jouer(); });
}
}  // namespace
