// The database screens of the console on the demonstration server, as the administrator opens
// them from the menu bar by the keyboard: each reads the base's state from the server, changes
// one setting, sees the server keep it (its data folder, its journal), and shows it again when
// opened anew. Each screen is compared with its reference.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AdminServeur/Application/FicheAProposBase.h"
#include "AdminServeur/Bases/FicheImportAutoKlt.h"
#include "AdminServeur/Bases/FrameHlv_ExportKltVersENT.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "AdminServeur/Bases/FrameCP_ExportParPartenaire.h"
#include "AdminServeur/Bases/FrameNewParametresAutomatique.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Demonstration/ConsoleDemoEssai.h"

namespace
{
const std::string CCommentaire = "Base de l'année 2026";

std::string LireFichier(const std::filesystem::path& AChemin)
{
  std::ifstream L(AChemin);
  std::stringstream S;
  S << L.rdbuf();
  return S.str();
}

// A document of the server's data folder; an empty object while it has none (or a broken one).
nlohmann::json DocumentDuServeur(const std::string& AChemin)
{
  nlohmann::json L =
    nlohmann::json::parse(LireFichier(std::filesystem::path(TConsoleDemoEssai::DossierServeur()) / AChemin), nullptr, false);
  return L.is_object() ? L : nlohmann::json::object();
}
// The server's base in service and its journal of events, as its data folder keeps them.
std::string BaseDuServeur()
{
  return LireFichier(std::filesystem::path(TConsoleDemoEssai::DossierServeur()) / "Bases" / "Demonstration.vnb");
}
std::string JournalDuServeur()
{
  std::string L;
  for (const auto& f :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(TConsoleDemoEssai::DossierServeur()) / "Journal"))
    if (f.is_regular_file())
      L += LireFichier(f.path());
  return L;
}

TFicheAProposBase* OuvrirAProposDeLaBase()
{
  // The command names the server's base.
  if (!ChoisirDansMenu('C', {"A propos de Demonstration.vnb"})) {
    ADD_FAILURE() << "le menu Configuration n'offre pas le dialogue de la base ; " << TUtilisateur::Etat();
    return nullptr;
  }
  if (!TUtilisateur::Attendre(TUtilisateur::FichePrete<TFicheAProposBase>, 15000)) {
    ADD_FAILURE() << "le dialogue de la base ne s'ouvre pas ; " << TUtilisateur::Etat();
    return nullptr;
  }
  LaisserVenirLesPairs(300);
  TFicheAProposBase* f = nullptr;
  Synchroniser([&] { f = TUtilisateur::Active<TFicheAProposBase>(); });
  return f;
}

// What changes from one run to the next: the base's folder (a new temporary one), its last
// modification and its size, and the dates of its operations.
std::vector<TRect> PartiesVariablesAPropos(TCustomForm* AFiche)
{
  auto* f = static_cast<TFicheAProposBase*>(AFiche);
  std::vector<TRect> L{RectangleDansFiche(f, f->LabelValeurEmplacement()), RectangleDansFiche(f, f->LabelValeurDate()),
                       RectangleDansFiche(f, f->LabelValeurTaille())};
  if (TVnSkinListe* LOperations = ListeDans(f->PanelHistorique())) {
    TRect R = RectangleDansFiche(f, LOperations->Grille());
    const TRect LDate = LOperations->Grille()->CellRect(0, LOperations->Grille()->FixedRows());
    R.Top += LDate.Top;
    R.Right = R.Left + LDate.Right;
    L.push_back(R);
  }
  return L;
}

// The dialog shows the server's base; the comment typed is sent when it closes, kept in the
// base's file with its event in the journal, and shown at the next opening.
void AProposDeLaBase()
{
  TFicheAProposBase* f = OuvrirAProposDeLaBase();
  ASSERT_NE(f, nullptr);
  Synchroniser([&] {
    EXPECT_FALSE(f->LabelValeurBase()->GetCaption().empty()) << "le nom de la base";
    EXPECT_TRUE(f->MemoCommentaire()->GetEnabled()) << "l'administrateur peut commenter la base";
  });
  ComparerFiche([] { return TUtilisateur::Active<TFicheAProposBase>(); }, "Demonstration/AProposDeLaBase", PartiesVariablesAPropos);
  Synchroniser([&] {
    f->FocusControl(f->MemoCommentaire());
    f->MemoCommentaire()->SelectAll();
    InjecterTexte(CCommentaire);
  });
  ASSERT_TRUE(TUtilisateur::Attendre([f] { return f->MemoCommentaire()->GetTexte() == CCommentaire; }, 5000)) << TUtilisateur::Etat();
  TUtilisateur::Cliquer([f]() -> TControl* { return TUtilisateur::Active<TFicheAProposBase>() == f ? f->BtnFermer() : nullptr; });
  ASSERT_TRUE(TUtilisateur::Attendre([] { return TUtilisateur::Active<TFicheAProposBase>() == nullptr; }, 15000)) << TUtilisateur::Etat();

  EXPECT_TRUE(TUtilisateur::Attendre([] { return BaseDuServeur().find(CCommentaire) != std::string::npos; }, 10000))
    << "le serveur n'a pas gardé le commentaire";
  EXPECT_NE(JournalDuServeur().find("Le commentaire de la base a été modifié."), std::string::npos);

  f = OuvrirAProposDeLaBase();
  ASSERT_NE(f, nullptr);
  Synchroniser([&] { EXPECT_EQ(f->MemoCommentaire()->GetTexte(), CCommentaire); });
  TUtilisateur::Cliquer([f]() -> TControl* { return TUtilisateur::Active<TFicheAProposBase>() == f ? f->BtnFermer() : nullptr; });
  ASSERT_TRUE(TUtilisateur::Attendre([] { return TUtilisateur::Active<TFicheAProposBase>() == nullptr; }, 15000)) << TUtilisateur::Etat();
}

// The server's settings of the automatic import, as its data folder keeps them.
nlohmann::json ImportDuServeur() { return DocumentDuServeur("TachesAuto.json"); }

TFicheImportAutoKlt* OuvrirImportAutomatique()
{
  if (!ChoisirDansMenu('F', {"Klt", "Récupération automatique des données ..."})) {
    ADD_FAILURE() << "le menu Fichier n'offre pas l'import automatique ; " << TUtilisateur::Etat();
    return nullptr;
  }
  if (!TUtilisateur::Attendre(TUtilisateur::FichePrete<TFicheImportAutoKlt>, 15000)) {
    ADD_FAILURE() << "le dialogue de l'import automatique ne s'ouvre pas ; " << TUtilisateur::Etat();
    return nullptr;
  }
  LaisserVenirLesPairs(300);
  TFicheImportAutoKlt* f = nullptr;
  Synchroniser([&] { f = TUtilisateur::Active<TFicheImportAutoKlt>(); });
  return f;
}

// The import's dialog shows the server's settings, off on a fresh server; switched on without a
// folder to read, the server refuses it with its reason, and the dialog stays open as the user
// left it; cancelled, nothing reaches the server.
void ImportAutomatique()
{
  TFicheImportAutoKlt* f = OuvrirImportAutomatique();
  ASSERT_NE(f, nullptr);
  Synchroniser([&] {
    EXPECT_FALSE(f->GBParametreImportAutoKlt()->GetCBChecked()) << "l'import est arrêté sur un serveur neuf";
    EXPECT_TRUE(f->EditPath()->GetText().empty());
  });
  ComparerFiche([] { return TUtilisateur::Active<TFicheImportAutoKlt>(); }, "Demonstration/ImportAutomatique",
                [](TCustomForm* AFiche) {
                  // The time proposed for a daily import is the time of the run.
                  return std::vector<TRect>{RectangleDansFiche(AFiche, static_cast<TFicheImportAutoKlt*>(AFiche)->PanelHeureImport())};
                });
  TUtilisateur::Cliquer([f]() -> TControl* { return f->GBParametreImportAutoKlt()->CheckBox(); });
  ASSERT_TRUE(TUtilisateur::Attendre([f] { return f->RBHeureFixe()->GetEnabled(); }, 5000)) << "les réglages de l'import s'ouvrent";
  TUtilisateur::Cliquer([f]() -> TControl* { return TUtilisateur::Active<TFicheImportAutoKlt>() == f ? f->BtnValider() : nullptr; });
  ASSERT_TRUE(TUtilisateur::Attendre(
    [f] { return Screen->GetActiveForm() && Screen->GetActiveForm() != f && Screen->GetActiveForm() != TUtilisateur::Fenetre(); }, 15000))
    << "le refus du serveur ne s'affiche pas ; " << TUtilisateur::Etat();
  const std::string LMessage = TUtilisateur::Etat();
  EXPECT_NE(LMessage.find("Aucun dossier de lecture n'est indiqué pour l'import automatique."), std::string::npos) << LMessage;
  TUtilisateur::Touche(VK_RETURN);
  ASSERT_TRUE(TUtilisateur::Attendre([f] { return TUtilisateur::Active<TFicheImportAutoKlt>() == f; }, 10000)) << TUtilisateur::Etat();
  Synchroniser([&] { EXPECT_TRUE(f->GBParametreImportAutoKlt()->GetCBChecked()) << "ce que l'utilisateur a choisi reste"; });
  TUtilisateur::Cliquer([f]() -> TControl* { return TUtilisateur::Active<TFicheImportAutoKlt>() == f ? f->BtnAnnuler() : nullptr; });
  ASSERT_TRUE(TUtilisateur::Attendre([] { return TUtilisateur::Active<TFicheImportAutoKlt>() == nullptr; }, 15000)) << TUtilisateur::Etat();
  EXPECT_EQ(ImportDuServeur().value("frequence", 0), static_cast<int>(FA_Aucune)) << ImportDuServeur().dump();
}

// The export frame of the window shown, nil while none shows.
TFrameExportKltVersENT* FrameExport()
{
  TFrameExportKltVersENT* LFrame = nullptr;
  std::function<void(TWinControl*)> Chercher = [&](TWinControl* w) {
    for (int i = 0; i < w->ControlCount() && !LFrame; ++i) {
      LFrame = dynamic_cast<TFrameExportKltVersENT*>(w->Controls(i));
      if (auto* cw = dynamic_cast<TWinControl*>(w->Controls(i)); cw && !LFrame)
        Chercher(cw);
    }
  };
  if (TCustomForm* f = Screen->GetActiveForm(); f && f != TUtilisateur::Fenetre() && TUtilisateur::PretePourSaisie(f))
    Chercher(f);
  return LFrame;
}

TFrameExportKltVersENT* OuvrirExportAutomatise()
{
  if (!ChoisirDansMenu('F', {"Vers socle ENT", "Export automatisé ..."}))
    return nullptr;
  if (!TUtilisateur::Attendre([] { return FrameExport() != nullptr; }, 15000)) {
    ADD_FAILURE() << "l'export automatisé ne s'ouvre pas ; " << TUtilisateur::Etat();
    return nullptr;
  }
  LaisserVenirLesPairs(300);
  TFrameExportKltVersENT* f = nullptr;
  Synchroniser([&] { f = FrameExport(); });
  return f;
}

// The exports of the server's establishment, as its data folder keeps them.
nlohmann::json ExportsDuServeur() { return DocumentDuServeur("ExportsAuto.json"); }

// The automated export shows the server's platform, none on a fresh server, and where the files
// go; the next platform of the list, taken with the keyboard, shows its address, the automation
// switched on opens its schedule and conditions, a folder of the server is typed as the
// destination; cancelled, nothing reaches the server.
void ExportAutomatise()
{
  TFrameExportKltVersENT* f = OuvrirExportAutomatise();
  ASSERT_NE(f, nullptr);
  std::string LAvant;
  Synchroniser([&] {
    EXPECT_TRUE(f->Automatique());
    EXPECT_TRUE(f->FrameDestination() && f->FrameDestination()->GetVisible()) << "la destination des fichiers";
    LAvant = f->ComboBoxSocleENT()->GetText();
  });
  EXPECT_EQ(LAvant, "Aucun");
  ComparerFiche([] { return Screen->GetActiveForm(); }, "Demonstration/ExportAutomatise");
  const nlohmann::json LExportsAvant = ExportsDuServeur();
  Synchroniser([&] { (void)f->ComboBoxSocleENT()->ParentForm()->FocusControl(f->ComboBoxSocleENT()); });
  TUtilisateur::Touche(VK_DOWN);
  ASSERT_TRUE(TUtilisateur::Attendre([f, LAvant] { return f->ComboBoxSocleENT()->GetText() != LAvant; }, 5000)) << TUtilisateur::Etat();
  Synchroniser([&] { EXPECT_TRUE(f->FrameDestination()->RBVersURL()->GetVisible()) << "l'adresse du socle est proposée"; });
  // A click that only closed what the combo showed is lost: clicked again, as the user does.
  bool LActive = false;
  for (int i = 0; i < 3 && !LActive; ++i) {
    TUtilisateur::Cliquer(
      [f]() -> TControl* { return f->FrameAuto()->CheckBoxActiver()->GetChecked() ? nullptr : f->FrameAuto()->CheckBoxActiver(); });
    LActive = TUtilisateur::Attendre([f] { return f->FrameAuto()->CheckBoxActiver()->GetChecked(); }, 2000);
  }
  ASSERT_TRUE(LActive) << "l'automatisation ne s'active pas ; " << TUtilisateur::Etat();
  // The destination: a folder of the server's disk (its data folder's SystemeFichiers/C), which
  // its administrator made for the exports, named as the server names its paths.
  const std::string LDestination = "C:\\Exports";
  std::filesystem::create_directories(std::filesystem::path(TConsoleDemoEssai::DossierServeur()) / "SystemeFichiers" / "C" / "Exports");
  ASSERT_TRUE(TUtilisateur::Taper(f->FrameDestination()->EditPath(), LDestination)) << TUtilisateur::Etat();
  // Tab to the next control: the folder is checked with the server as the edit is left.
  TUtilisateur::Touche(VK_TAB);
  LaisserVenirLesPairs(300);
  ComparerFiche([] { return Screen->GetActiveForm(); }, "Demonstration/ExportAutomatiseActive");
  // Cancelled: nothing reaches the server.
  TUtilisateur::Cliquer([f]() -> TControl* { return FrameExport() == f ? f->BtnAnnuler() : nullptr; });
  ASSERT_TRUE(TUtilisateur::Attendre([] { return FrameExport() == nullptr && Screen->GetActiveForm() == TUtilisateur::Fenetre(); }, 15000))
    << TUtilisateur::Etat();
  EXPECT_EQ(ExportsDuServeur(), LExportsAvant);
}
}  // namespace

TEST(ConsoleDemoBase, AProposDeLaBaseImportEtExportAutomatiques)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  VN_DANS_UN_ENFANT(bfSDL, [] {
    EXPECT_EQ(ExecuterConsole(TConsoleDemoEssai::Port(),
                              [] {
                                ASSERT_NO_FATAL_FAILURE(CreerPremierSuperAdministrateur());
                                ASSERT_NO_FATAL_FAILURE(AttendreUtilisateursConnectes());
                                ASSERT_NO_FATAL_FAILURE(AProposDeLaBase());
                                ASSERT_NO_FATAL_FAILURE(ImportAutomatique());
                                ASSERT_NO_FATAL_FAILURE(ExportAutomatise());
                              }),
              0);
    std::fflush(stdout);
  });
}
