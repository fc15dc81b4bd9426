// The developer tools that the graphic level puts in place for its life: the trace displayers'
// factory that the managed servers' adapters ask for, the HTML source memo of the component
// services, the reader of the library option "debug" that the HTML viewers ask, the reader of
// the structure inspection that JSON-described dialogs ask, and the inspector F11 opens.
#include <filesystem>
#include <fstream>

#include "AdminServeur/Application/ApplicationCommuneGraphique.h"
#include "CommunProduits/Affichage/Controles/RessourcesHtml.h"
#include "CommunProduits/Affichage/Controles/RessourcesHtmlEssais.h"
#include "CommunProduits/Affichage/Controles/VnTraductionEditeur.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "CommunProduits/Affichage/Debogage/VnEcranTrace.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "EssaisApplication.h"

namespace
{
// Stands in for the real console: the probes run inside Executer, while the tools are in place,
// and leave their results in public fields. The test copies those fields before the application is
// destroyed, so nothing here may assert on what remains afterwards.
class TApplicationOutilsEssai : public TApplicationCommuneGraphique
{
  VN_CLASSE(TApplicationOutilsEssai, TApplicationCommuneGraphique)
public:
  TApplicationOutilsEssai() : TApplicationCommuneGraphique(IdentiteConsoleEssai(), nullptr, false) {}
  IPtr<TMessagesEssai> FMessages{Creer<TMessagesEssai>()};
  bool FFabriqueTrace = false, FMemo = false, FDebugSuitLOption = false;
  std::vector<std::string> FTitresFiche;
  // F11 over a disabled button: handled, the inspector on that button; F11 again while it is
  // open: not handled.
  bool FF11Traite = false, FSecondF11Traite = true;
  std::string FControleInspecte;

protected:
  IPtr<IGestionMessageSimple> CreerGestionMessages() override
  {
    return IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get()));
  }
  uint32_t VersionMajeureWindows() override { return 10; }
  std::string DossierDonnees() override { return ::testing::TempDir(); }
  void Executer() override
  {
    IPtr<IFabriqueAfficheursTrace> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueAfficheursTrace>(true);
    // A missing factory leaves the flag false through the short circuit instead of dereferencing
    // null.
    FFabriqueTrace = LFabrique && LFabrique->CreerAfficheurTrace("Serveur") != nullptr;
    IPtr<IInstanciateursServicesComposants> LServices = InstanciateursServicesComposants();
    IPtr<IInstanciateurMemoDebugger> LMemo = LServices ? LServices->InstanciateurMemoDebugger() : nullptr;
    FMemo = LMemo != nullptr;
    IPtr<ILecteurOptionDebugHtml> LDebug = TServiceInscrit<ILecteurOptionDebugHtml>::Courant();
    // The reader is asked once with the option on and once with it off. Both answers must follow,
    // so a reader that kept the value seen at its creation would fail one of the two.
    if (LDebug) {
      GOptionsLibrairies.debug = true;
      const bool LAvec = LDebug->Debug();
      GOptionsLibrairies.debug = false;
      FDebugSuitLOption = LAvec && !LDebug->Debug();
    }
    // The same dialog is loaded with the option off, then on, so the titles are pushed in that
    // order. A dialog that fails to load pushes nothing, which shows up as a shorter list.
    for (bool LOption : {false, true}) {
      GOptionsLibrairies.EspionStructureVarne = LOption;
      TObjetPossede<TVnTraductionEditeur> LEditeur(Creer<TVnTraductionEditeur>());
      if (LEditeur->ChargerFiche("MFicheEssai"))
        FTitresFiche.push_back(LEditeur->Fiche().Titre);
    }
    // The loop has left EspionStructureVarne on, and F11 is tried in that state; the option is put
    // back off only afterwards.
    EssayerF11();
    GOptionsLibrairies.EspionStructureVarne = false;
  }
  void EssayerF11()
  {
    TObjetPossede<TForm> LFiche(Creer<TForm>(Application));
    LFiche->SetBounds(50, 50, 300, 200);
    auto* LPanneau = Creer<TPanel>(LFiche.get());
    LPanneau->SetBounds(10, 10, 200, 100);
    LPanneau->SetParent(LFiche.get());
    auto* LBouton = Creer<TButton>(LFiche.get());
    LBouton->SetName("BoutonInactif");
    LBouton->SetBounds(10, 10, 80, 25);
    LBouton->SetEnabled(false);
    LBouton->SetParent(LPanneau);
    LFiche->Show();
    Application->ProcessMessages();
    // The pointer is put over the disabled button, 5 pixels inside its corner, before F11 is sent.
    // The expected control is the button itself and not the panel that holds it, although a
    // disabled control takes no input.
    InjecterSouris(WM_MOUSEMOVE, LBouton->ClientToScreen({5, 5}));
    Application->ProcessMessages();
    TMsg LF11;
    // The key is sent as a release, with the Windows virtual key code of F11.
    LF11.message = WM_KEYUP;
    LF11.wParam = 0x7A;
    // inside the inspector's modal loop, once its tree is built
    std::function<void()> LEtape = [&] {
      TFicheEspionStructureF11* LEspion = nullptr;
      for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto* f = dynamic_cast<TFicheEspionStructureF11*>(Screen->Forms(i)))
          LEspion = f;
      // The inspector may not exist yet, or may still have an empty tree. The step then queues
      // itself again and leaves, so the checks below run just once, on a filled tree.
      if (!LEspion || LEspion->Arbre()->GetNombreNoeuds() == 0) {
        Differer(LEtape);
        return;
      }
      bool LTraite = false;
      // This second F11 is sent while the inspector is open; its answer must be read before the
      // inspector is closed below.
      SurMessageApplication(LF11, LTraite);
      FSecondF11Traite = LTraite;
      if (TControl* c = LEspion->ControleSelectionne())
        FControleInspecte = c->GetName();
      // Ends the modal loop, which lets the first F11 call return to EssayerF11.
      LEspion->SetModalResult(mrCancel);
    };
    // The step has to be queued before F11 is sent: the next call stays in the inspector's modal
    // loop until the step closes it. The step also refers to locals of this method, which that
    // blocked call keeps alive.
    Differer(LEtape);
    SurMessageApplication(LF11, FF11Traite);
  }
};
}  // namespace

TEST(OutilsDeveloppeur, LeNiveauGraphiqueLesInscritPourSaVie)
{
  InitialiserFenetres(bfHeadless);
  namespace fs = std::filesystem;
  const fs::path LDossier = fs::path(::testing::TempDir()) / "OutilsDeveloppeurFiches";
  fs::create_directories(LDossier);
  // The index gives the dialog's name, a tab, then the file that describes it; the name is the one
  // ChargerFiche asks for.
  std::ofstream(LDossier / "Index.txt") << "MFicheEssai\tEssai.json\n";
  std::ofstream(LDossier / "Essai.json") << R"({"type":1,"titre":"Supprimer le serveur","width":300,"html":{"_T":23,"V":"<p>Texte</p>"}})";
  DefinirDossierRessourcesHtml(LDossier.string());
  // Each result starts at the value that fails its check, hence true for the second F11, which is
  // expected not to be handled.
  bool LFabrique = false, LMemo = false, LDebug = false, LF11 = false, LSecondF11 = true;
  std::vector<std::string> LTitres;
  std::string LInspecte;
  {
    // The inner block bounds the application's life. The checks after it see both the copied
    // results and what the application left registered.
    TObjetPossede<TApplicationOutilsEssai> LApplication(Creer<TApplicationOutilsEssai>());
    LApplication->Execute();
    LFabrique = LApplication->FFabriqueTrace;
    LMemo = LApplication->FMemo;
    LDebug = LApplication->FDebugSuitLOption;
    LTitres = LApplication->FTitresFiche;
    LF11 = LApplication->FF11Traite;
    LSecondF11 = LApplication->FSecondF11Traite;
    LInspecte = LApplication->FControleInspecte;
  }
  DefinirDossierRessourcesHtml("");
  EXPECT_EQ(LTitres, (std::vector<std::string>{"Supprimer le serveur", "[MFicheEssai] Supprimer le serveur"}));
  EXPECT_TRUE(LF11);
  EXPECT_FALSE(LSecondF11);
  EXPECT_EQ(LInspecte, "BoutonInactif");
  // With the application gone its reader must be withdrawn too, as must the trace factory and the
  // debug reader checked below.
  EXPECT_EQ(TServiceInscrit<ILecteurInspectionStructure>::Courant(), nullptr);
  BouclePrincipaleDisponible = false;
  EXPECT_TRUE(LFabrique);
  EXPECT_TRUE(LMemo);
  EXPECT_TRUE(LDebug);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IFabriqueAfficheursTrace::IID));
  EXPECT_EQ(TServiceInscrit<ILecteurOptionDebugHtml>::Courant(), nullptr);
}
